// The ELF symbol reader: walks the regular, dynamic and synthetic symbol
// tables into minimal symbols (kinds by section and binding, default
// versions, PLT trampolines), then has the debug-information readers
// registered above it read the file's DWARF, stabs or CTF and install
// their own reader.
#include "zek/symtab/elfread.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vof/elf_info.h"
#include "vof/vof.h"
#include "zek/arch/arch.h"
#include "zek/symtab/build_id.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/separate_debug.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab_hooks.h"
#include "zek/symtab/zek_vof.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

enum symbol_origin { ST_REGULAR = 0, ST_DYNAMIC = 1, ST_SYNTHETIC = 2 };

// The file's stabs, read by the stabs reader: their reader, or null when
// there are none.
const debug_info_reader *read_elf_stabs(objfile *of) {
  return debug_reader_for(debug_info_kind::stabs).read_elf_debug_info(of);
}

// The probes of a file, kept with its handle so that every objfile of the
// file shares them; the key is registered once, at start-up or on first
// use, and fixed from then.
using probe_list = std::vector<std::unique_ptr<probe>>;

registry_data *probe_key() {
  static registry_data *const key = register_vof_data_key(nullptr, [](void *, void *value) {
    probe_reader_hooks().free_probes(static_cast<probe_list *>(value));
  });
  return key;
}

const probe_list &elf_probes_of(objfile *of) {
  auto *probes = static_cast<probe_list *>(fetch_vof_data(of->ovof, probe_key()));
  if (probes == nullptr) {
    probes = probe_reader_hooks().read_probes(of);
    if (probes == nullptr) {
      static const probe_list *const none = new probe_list;
      return *none;
    }
    store_vof_data(of->ovof, probe_key(), probes);
  }
  return *probes;
}

void record_elf_msymbol(minimal_symbol_reader &reader, objfile *of, const char *name, size_t length,
                        bool copy, uint64_t address, minimal_symbol_type kind,
                        const vof_section *section, minimal_symbol **out) {
  if ((kind == mst_text || kind == mst_text_gnu_ifunc || kind == mst_file_text) && of->arch)
    address = zekarch_addr_bits_remove(of->arch, address);
  int index = section_index_with_specials(of->ovof, section);
  minimal_symbol *m = reader.record_symbol(name, length, copy, address, kind, index);
  if (m && !(of->flags & OBJF_MAINLINE) && (kind == mst_data || kind == mst_bss))
    m->maybe_copied = true;
  *out = m;
}

void finish_symbol(objfile *of, asymbol *sym, minimal_symbol *m, const char *file_name) {
  m->filename = file_name;
  if (of->arch && zekarch_elf_make_msymbol_special_p(of->arch))
    zekarch_elf_make_msymbol_special(of->arch, sym, m);
}

bool has_plt(vof *handle) { return vof_section_by_name(handle, ".plt") != nullptr; }

// FILE_NAME is the name of the last file symbol before SYMBOLS: the local
// symbols after it are that file's.
void elf_read_symbol_table(minimal_symbol_reader &reader, objfile *of, symbol_origin origin,
                           int64_t count, asymbol **symbols, bool copy_names,
                           const char *&file_name) {
  vof *handle = of->ovof;
  objfile_shared_data *d = of->shared_data;
  bool stripped = vof_symbol_count(handle) == 0;
  for (int64_t i = 0; i < count; ++i) {
    asymbol *sym = symbols[i];
    if (!sym || !sym->name || !*sym->name) continue;
    if (handle->vector->op_is_special_symbol && handle->vector->op_is_special_symbol(handle, sym)) {
      if (of->arch && zekarch_record_special_symbol_p(of->arch))
        zekarch_record_special_symbol(of->arch, of, sym);
      continue;
    }
    vof_section *section = sym->section;
    if (!section) continue;
    std::string_view name(sym->name);
    minimal_symbol *m = nullptr;
    if (origin == ST_DYNAMIC && vof_is_und_section(section) && (sym->flags & SYM_FUNCTION)) {
      if (sym->value == 0) continue;
      vof_section *holder = nullptr;
      for (vof_section *s = vof_first_section(handle); s; s = s->next)
        if ((s->flags & ALLOC) && s->vma <= sym->value && sym->value < s->vma + s->size) {
          holder = s;
          break;
        }
      if (!holder || (std::strncmp(holder->name, ".plt", 4) != 0 && has_plt(handle))) continue;
      record_elf_msymbol(reader, of, sym->name, name.size(), copy_names, sym->value,
                         mst_solib_trampoline, holder, &m);
      if (m) finish_symbol(of, sym, m, file_name);
      continue;
    }
    if (origin == ST_DYNAMIC && !stripped) continue;
    if (sym->flags & SYM_FILE) {
      file_name = d->file_name_cache.insert_string(sym->name, name.size() + 1);
      continue;
    }
    if (sym->flags & SYM_SECTION) continue;
    bool global = sym->flags & (SYM_GLOBAL | SYM_WEAK | SYM_UNIQUE);
    if (!global && !(sym->flags & SYM_LOCAL)) continue;

    uint64_t address = sym->value + section->vma;
    minimal_symbol_type kind;
    if (vof_is_abs_section(section)) {
      kind = mst_abs;
    } else if (section->flags & CODE) {
      if (global) {
        kind = (sym->flags & SYM_INDIRECT_FUNCTION) ? mst_text_gnu_ifunc : mst_text;
      } else {
        if ((name.starts_with(".L") && !(sym->flags & SYM_SYNTHETIC)) || name.starts_with("$L"))
          continue;
        kind = mst_file_text;
      }
    } else if (section->flags & ALLOC) {
      bool loaded = section->flags & LOAD;
      if (global)
        kind = (sym->flags & SYM_INDIRECT_FUNCTION) ? mst_data_gnu_ifunc
               : loaded                             ? mst_data
                                                    : mst_bss;
      else if (sym->flags & SYM_LOCAL)
        kind = loaded ? mst_file_data : mst_file_bss;
      else
        kind = mst_unknown;
    } else {
      continue;
    }
    record_elf_msymbol(reader, of, sym->name, name.size(), copy_names, address, kind, section, &m);
    if (m) {
      if (origin != ST_SYNTHETIC && vof_is_elf_symbol(sym)) {
        m->size = vof_elf_symbol_size(sym);
        m->has_size = true;
      }
      finish_symbol(of, sym, m, file_name);
      // foo@@VER is also foo, the default version.
      size_t at = name.find('@');
      if (at != std::string_view::npos && at > 0 && at + 1 < name.size() && name[at + 1] == '@') {
        minimal_symbol *stem = nullptr;
        record_elf_msymbol(reader, of, sym->name, at, true, address, kind, section, &stem);
        if (stem) finish_symbol(of, sym, stem, file_name);
      }
    }
    if (origin == ST_SYNTHETIC && kind == mst_text && name.size() > 4 && name.ends_with("@plt")) {
      minimal_symbol *tramp = nullptr;
      record_elf_msymbol(reader, of, sym->name, name.size() - 4, true, address,
                         mst_solib_trampoline, section, &tramp);
      if (tramp) {
        if (m) {
          tramp->size = m->size;
          tramp->has_size = true;
        }
        tramp->made_by_reader = true;
        finish_symbol(of, sym, tramp, file_name);
      }
    }
  }
}

// A name@got.plt symbol for each dynamic relocation that fills a slot of
// the GOT (or, where the PLT is itself the table, of the PLT), so that an
// indirect function's resolved target can be read from its slot.  A
// separate debug file has no slots of its own.
void elf_got_plt_slot_symbols(minimal_symbol_reader &reader, objfile *of, asymbol **dynamic) {
  if (of->separate_debug_objfile_backlink != nullptr || of->arch == nullptr) return;
  vof *handle = of->ovof;
  vof_section *got = vof_section_by_name(handle, ".got.plt");
  if (got == nullptr) got = vof_section_by_name(handle, ".got");
  if (got == nullptr) return;
  vof_section *plt = vof_section_by_name(handle, ".plt");
  int64_t size = vof_dynamic_reloc_size(handle);
  if (size <= 0) return;
  std::vector<vof_reloc_entry *> relocs(static_cast<size_t>(size) / sizeof(vof_reloc_entry *) + 1);
  int64_t count = vof_read_dynamic_relocs(handle, relocs.data(), dynamic);
  if (count < 0 || static_cast<size_t>(count) > relocs.size()) return;
  const uint64_t slot_size = static_cast<uint64_t>(zekarch_ptr_bit(of->arch)) / 8;
  auto holds = [](const vof_section *s, uint64_t address) {
    return s != nullptr && s->vma <= address && address - s->vma < s->size;
  };
  for (int64_t i = 0; i < count; ++i) {
    const vof_reloc_entry *r = relocs[static_cast<size_t>(i)];
    if (r == nullptr || r->symbol_ref == nullptr || *r->symbol_ref == nullptr) continue;
    const asymbol *sym = *r->symbol_ref;
    if (sym->name == nullptr || *sym->name == '\0' || (sym->flags & SYM_SECTION)) continue;
    vof_section *section = holds(got, r->address) ? got : holds(plt, r->address) ? plt : nullptr;
    if (section == nullptr) continue;
    std::string name = std::string(sym->name) + "@got.plt";
    minimal_symbol *m = nullptr;
    record_elf_msymbol(reader, of, name.c_str(), name.size(), true, r->address, mst_slot_got_plt,
                       section, &m);
    if (m) {
      m->size = slot_size;
      m->has_size = true;
    }
  }
}

[[noreturn]] void cannot_read(vof *handle) {
  raise_error("Can't read symbols from %s: %s", vof_file_name(handle),
              vof_error_text(vof_last_error()));
}

struct symbol_table_visit {
  minimal_symbol_reader *reader;
  objfile *of;
  const char *file_name = "";
};

void record_symbol_bunch(void *arg, asymbol **symbols, size_t count) {
  auto *visit = static_cast<symbol_table_visit *>(arg);
  elf_read_symbol_table(*visit->reader, visit->of, ST_REGULAR, int64_t(count), symbols, false,
                        visit->file_name);
}

void read_minimal_symbols(objfile *of) {
  vof *handle = of->ovof;
  minimal_symbol_reader reader(of);
  asymbol **symbols = nullptr;
  int64_t count = 0;
  int64_t size = vof_symtab_size(handle);
  if (size < 0) cannot_read(handle);
  int64_t dynamic_size = vof_dynamic_symtab_size(handle);
  // One record a symbol, mostly: the table is recorded into the block that
  // becomes the installed one.
  reader.reserve(static_cast<size_t>(size) / sizeof(asymbol *) +
                 (dynamic_size > 0 ? static_cast<size_t>(dynamic_size) / sizeof(asymbol *) : 0));
  vof *synth_handle =
      of->separate_debug_objfile_backlink ? of->separate_debug_objfile_backlink->ovof : handle;
  const char *file_name = "";
  if (size > 0) {
    // A bunch of symbols at a time, not a table as large as the records
    // made of it: only the ELF synthetic table, which never reads the
    // regular one, would need it.
    symbol_table_visit visit{&reader, of};
    bool visited = false;
    if (vof_elf_machine(synth_handle) != 0) {
      count = vof_elf_visit_symbols(handle, false, record_symbol_bunch, &visit);
      if (count < 0 && vof_last_error() != vof_error_invalid_operation) cannot_read(handle);
      visited = count >= 0;
    }
    if (!visited) {
      symbols = static_cast<asymbol **>(vof_arena_alloc(handle, static_cast<vof_size_type>(size)));
      if (!symbols) cannot_read(handle);
      count = vof_read_symtab(handle, symbols);
      if (count < 0) cannot_read(handle);
      if (count > 0)
        elf_read_symbol_table(reader, of, ST_REGULAR, count, symbols, false, file_name);
    }
  }
  asymbol **dynamic = nullptr;
  int64_t dynamic_count = 0;
  if (dynamic_size > 0) {
    dynamic =
        static_cast<asymbol **>(vof_arena_alloc(handle, static_cast<vof_size_type>(dynamic_size)));
    if (!dynamic) cannot_read(handle);
    dynamic_count = vof_read_dynamic_symtab(handle, dynamic);
    if (dynamic_count < 0) cannot_read(handle);
    file_name = "";
    elf_read_symbol_table(reader, of, ST_DYNAMIC, dynamic_count, dynamic, false, file_name);
    elf_got_plt_slot_symbols(reader, of, dynamic);
  }
  asymbol *synthetic = nullptr;
  // A visited table was handed over a bunch at a time: none is held whole.
  int64_t synthetic_count = vof_synthetic_symtab(synth_handle, symbols ? count : 0, symbols,
                                                 dynamic_count, dynamic, &synthetic);
  if (synthetic_count > 0) {
    std::unique_ptr<asymbol *[]> pointers(new asymbol *[static_cast<size_t>(synthetic_count)]);
    for (int64_t i = 0; i < synthetic_count; ++i) pointers[static_cast<size_t>(i)] = &synthetic[i];
    file_name = "";
    elf_read_symbol_table(reader, of, ST_SYNTHETIC, synthetic_count, pointers.get(), true,
                          file_name);
  }
  std::free(synthetic);
  reader.install();
  if (symtab_create_debug()) zek_stdlog->print_formatted("Done reading minimal symbols.\n");
}

}  // namespace

void elf_symbol_reader::init(objfile *of) const { of->flags |= OBJF_UNORDERED_FUNCS; }

bool elf_symbol_reader::has_probes() const { return true; }

const std::vector<std::unique_ptr<probe>> &elf_symbol_reader::get_probes(objfile *of) const {
  return elf_probes_of(of);
}

const debug_info_reader *elf_symbol_reader::read(objfile *of, unsigned add_flags) const {
  bool debug_sections = false;
  bool ctf_section = false;
  if (!(of->flags & OBJF_SKIP_DEBUG_INFO)) {
    for (const char *name : {".stab", ".mdebug", ".ctf"})
      if (vof_section_by_name(of->ovof, name)) debug_sections = true;
    ctf_section = vof_section_by_name(of->ovof, ".ctf") != nullptr;
  }
  if (symtab_create_debug())
    zek_stdlog->print_formatted("Reading minimal symbols of objfile %s ...\n", objfile_name(of));
  if (of->shared_data->msymbols_loaded && !debug_sections) {
    if (symtab_create_debug()) zek_stdlog->print_formatted("... minimal symbols previously read\n");
  } else {
    read_minimal_symbols(of);
  }
  // No ELF back end of ours supplies ECOFF swap data, so a .mdebug
  // section is noted and left unread.  DWARF comes before stabs when a
  // file has both.
  const debug_info_reader *stabs = read_elf_stabs(of);
  if (const debug_info_reader *dwarf =
          debug_reader_for(debug_info_kind::dwarf).read_elf_debug_info(of))
    return dwarf;
  if (stabs) return stabs;
  if (!objfile_has_quick_symbols(of) && !of->separate_debug_objfile &&
      !of->separate_debug_objfile_backlink) {
    std::string debug_file = separate_debug_file_by_build_id(of);
    if (debug_file.empty()) debug_file = find_debuglink_file(of);
    if (!debug_file.empty()) {
      zek_vof_ref_ptr debug_handle(open_symbol_file_handle(debug_file.c_str()));
      add_separate_debug_symbol_file(debug_handle.get(), debug_file.c_str(), add_flags, of);
    } else if (ctf_section) {
      // CTF is read only when there is neither DWARF nor a separate file.
      if (const debug_info_reader *ctf =
              debug_reader_for(debug_info_kind::ctf).read_elf_debug_info(of))
        return ctf;
    }
  }
  return &psym_reader;
}

const elf_symbol_reader elf_reader;

void _initialize_elfread() {
  // Tests run the start-up of this module more than once: the key is
  // registered the first time only.
  (void)probe_key();
  register_symbol_reader(FLAVOUR_ELF, &elf_reader);
  install_minimal_symbol_names();
}
