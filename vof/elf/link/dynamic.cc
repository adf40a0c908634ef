// The dynamic sections of an ELF link: creating them in the dynamic-sections
// file, .dynamic entries, the per-section dynamic relocation sections, the
// relocation scan of each input, and the first sizing step that settles every
// symbol's flags (static links too) before the back end sizes its sections.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/link_internal.h"
#include "vof/elf/link/versions.h"

namespace {

// Returns null on failure, and the callers here turn that into a false result. The flags are
// passed on as given, so whatever a section needs must come from the caller. The alignment is a
// power of two: 3 asks for 8 bytes, 0 for none.
vof_section *make_linker_section(vof *file, const char *name, uint32_t flags,
                                 unsigned alignment_power) {
  vof_section *s = vof_new_section_always_with_flags(file, name, flags);
  if (!s) return nullptr;
  s->alignment_power = alignment_power;
  return s;
}

unsigned file_alignment(const vof *file) { return elf_backend(file)->size_info->log_file_align; }

// Returns null for a name outside the table, so a new caller with another suffix needs a new row
// first. With rela_plts_and_copies set, ".plt" gives ".rela.plt", otherwise ".rel.plt". The
// results are static strings and can be handed to a section without copying.
const char *rel_name(const vof_elf_backend *backend, const char *rest) {
  // The few names used here are literals, so both forms are too.
  static constexpr struct {
    const char *rest, *rela, *rel;
  } names[] = {{".got", ".rela.got", ".rel.got"},
               {".plt", ".rela.plt", ".rel.plt"},
               {".bss", ".rela.bss", ".rel.bss"},
               {".data.rel.ro", ".rela.data.rel.ro", ".rel.data.rel.ro"}};
  for (const auto &n : names)
    if (std::strcmp(n.rest, rest) == 0) return backend->rela_plts_and_copies ? n.rela : n.rel;
  return nullptr;
}

// A null section counts as discarded. So does one marked EXCLUDE, or one already mapped to the
// absolute output section, which is how a script's discard shows up. A section not yet mapped
// anywhere is still kept.
bool section_discarded(const vof_section *s) {
  return s == nullptr || (s->flags & EXCLUDE) != 0 ||
         (s->output_section != nullptr && vof_is_abs_section(s->output_section));
}

}  // namespace

// ---------------------------------------------------------------------------
// Creating the dynamic sections
// ---------------------------------------------------------------------------

bool _vof_elf_link_create_dynstr(vof *file, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return false;
  // The choice of dynamic_file is made once and holds for the whole link: sections created later
  // are looked up by name in that one file, so changing it afterwards would lose them.
  if (!table->dynamic_file) {
    vof *chosen = file;
    // A shared library or plug-in file is a poor home for linker-made sections, so the first
    // ordinary ELF input of the output's own kind is taken instead. Inputs read only for their
    // symbols are passed over too. If no input qualifies, the file passed in is used after all.
    if (elf_file_is_dynamic(file) || elf_file_is_plugin(file)) {
      for (vof *i = info->input_files; i; i = elf_next_input(i)) {
        if ((i->flags & (DYNAMIC | PLUGIN | LINKER_CREATED)) != 0 || !vof_is_elf(i)) continue;
        if (elf_data_of(i)->object_id != unsigned(table->target_data_kind)) continue;
        if (i->first_section && i->first_section->info_type == INFO_JUST_SYMS) continue;
        chosen = i;
        break;
      }
    }
    table->dynamic_file = chosen;
  }
  // Runs on every call, also when dynamic_file was already set, so a true result means that both
  // the file and the string table exist.
  return _vof_elf_ensure_dynamic_strings(table);
}

bool _vof_elf_create_got_section(vof *file, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return false;
  // Both the relocation scan of a back end and _vof_elf_create_dynamic_sections may ask for the
  // GOT; whoever comes second finds it made and changes nothing.
  if (table->got_section) return true;
  const vof_elf_backend *backend = elf_backend(file);
  uint32_t flags = backend->dynamic_section_flags;
  unsigned align = file_alignment(file);
  vof_section *rel = make_linker_section(file, rel_name(backend, ".got"), flags | READONLY, align);
  vof_section *got = make_linker_section(file, ".got", flags, align);
  if (!rel || !got) return false;
  table->got_reloc_section = rel;
  table->got_section = got;
  // The reserved header and _GLOBAL_OFFSET_TABLE_ go to the last section made: .got.plt when the
  // back end wants one, .got otherwise. With a 24-byte header and want_got_plt, .got.plt starts at
  // size 24 and .got at 0.
  vof_section *last = got;
  if (backend->want_got_plt) {
    vof_section *got_plt = make_linker_section(file, ".got.plt", flags, align);
    if (!got_plt) return false;
    table->got_plt_section = got_plt;
    last = got_plt;
  }
  // The header is added to the size before any entry is allocated, so the first real entry lands
  // behind it.
  last->size += backend->got_header_size;
  if (backend->want_got_symbol) {
    vof_elf_link_hash_entry *h =
        _vof_elf_define_linkage_symbol(file, info, last, "_GLOBAL_OFFSET_TABLE_");
    if (!h) return false;
    table->got_label = h;
  }
  return true;
}

bool _vof_elf_create_dynamic_sections(vof *file, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return false;
  const vof_elf_backend *backend = elf_backend(file);
  uint32_t flags = backend->dynamic_section_flags;
  unsigned align = file_alignment(file);
  // The PLT is loaded code by default. A back end with plt_not_loaded has LOAD, CODE and
  // HAS_CONTENTS taken away again but keeps ALLOC: the table still occupies addresses, with no
  // bytes for it in the file.
  uint32_t plt_flags = flags | ALLOC | LOAD | CODE;
  if (backend->plt_readonly) plt_flags |= READONLY;
  if (backend->plt_not_loaded) plt_flags &= ~uint32_t(LOAD | CODE | HAS_CONTENTS);
  vof_section *plt = make_linker_section(file, ".plt", plt_flags, backend->plt_alignment);
  if (!plt) return false;
  table->plt_section = plt;
  if (backend->want_plt_symbol) {
    table->plt_label = _vof_elf_define_linkage_symbol(file, info, plt, "_PROCEDURE_LINKAGE_TABLE_");
    if (!table->plt_label) return false;
  }
  vof_section *rel_plt =
      make_linker_section(file, rel_name(backend, ".plt"), flags | READONLY, align);
  if (!rel_plt) return false;
  table->plt_reloc_section = rel_plt;
  // The GOT may exist by now, in which case this does nothing. It still has to be called, since a
  // link whose inputs never asked for a GOT has none yet.
  if (!_vof_elf_create_got_section(file, info)) return false;
  // .dynbss holds the program's own copies of variables defined in shared libraries. It has
  // neither LOAD nor HAS_CONTENTS, because the dynamic loader fills it at startup. Its alignment
  // starts at 0 and is raised by _vof_elf_place_copied_symbol as symbols move in.
  if (backend->want_dynbss) {
    vof_section *dynbss = make_linker_section(file, ".dynbss", ALLOC | CREATED_BY_LINKER, 0);
    if (!dynbss) return false;
    table->dynbss_section = dynbss;
    // Copies of variables that are read-only after relocation go to a separate section, so that
    // they can be protected once the loader has filled them.
    if (backend->want_dynrelro) {
      vof_section *relro = make_linker_section(file, ".data.rel.ro", flags, 0);
      if (!relro) return false;
      table->relro_copy_section = relro;
    }
    // Copy relocations belong to executables, position independent or not. A shared library gets
    // the copy areas above but no relocation sections for them, so these table fields stay unset
    // there and must be tested before use.
    if (info->output_kind == output_executable || info->output_kind == output_pie) {
      vof_section *rel_bss =
          make_linker_section(file, rel_name(backend, ".bss"), flags | READONLY, align);
      if (!rel_bss) return false;
      table->dynbss_reloc_section = rel_bss;
      if (backend->want_dynrelro) {
        vof_section *rel_relro =
            make_linker_section(file, rel_name(backend, ".data.rel.ro"), flags | READONLY, align);
        if (!rel_relro) return false;
        table->relro_copy_reloc_section = rel_relro;
      }
    }
  }
  return true;
}

bool _vof_elf_link_create_dynamic_sections(vof *file, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return false;
  // The flag is set only at the very end, after each step has succeeded. Until then
  // vof_elf_size_dynamic_output does not treat the link as dynamic.
  if (table->dynamic_sections_made) return true;
  if (!_vof_elf_link_create_dynstr(file, info)) return false;
  // From here on dynobj replaces file: the two differ when the call came with a shared library,
  // and later lookups search dynobj only.
  vof *dynobj = table->dynamic_file;
  const vof_elf_backend *backend = elf_backend(dynobj);
  uint32_t flags = backend->dynamic_section_flags;
  unsigned align = file_alignment(dynobj);
  // Only an executable names its program interpreter. vof_elf_size_dynamic_output asserts this
  // same condition when it looks .interp up, so the two have to change together.
  if (elf_output_executable(info) && !info->no_interpreter &&
      !make_linker_section(dynobj, ".interp", flags | READONLY, 0))
    return false;
  // The version sections are made before it is known whether any symbol carries a version. Sizing
  // later marks .gnu.version EXCLUDE if it turns out not to be needed. Its alignment power is 1
  // because its entries are two bytes each.
  if (!make_linker_section(dynobj, ".gnu.version_d", flags | READONLY, align) ||
      !make_linker_section(dynobj, ".gnu.version", flags | READONLY, 1) ||
      !make_linker_section(dynobj, ".gnu.version_r", flags | READONLY, align))
    return false;
  vof_section *dynsym = make_linker_section(dynobj, ".dynsym", flags | READONLY, align);
  if (!dynsym) return false;
  table->dynsym_section = dynsym;
  vof_section *dynstr = make_linker_section(dynobj, ".dynstr", flags | READONLY, 0);
  vof_section *dynamic = make_linker_section(dynobj, ".dynamic", flags, align);
  if (!dynstr || !dynamic) return false;
  table->dynamic_label = _vof_elf_define_linkage_symbol(dynobj, info, dynamic, "_DYNAMIC");
  if (!table->dynamic_label) return false;
  if (info->make_sysv_hash) {
    vof_section *hash = make_linker_section(dynobj, ".hash", flags | READONLY, align);
    if (!hash) return false;
    hash->entry_size = backend->size_info->sizeof_hash_entry;
  }
  // A back end with record_hash_entry gets no .gnu.hash from here. The same test guards
  // DT_GNU_HASH in the sizing step; if they disagreed, .dynamic would point to a section that does
  // not exist.
  if (info->make_gnu_hash && !backend->record_hash_entry) {
    vof_section *gnu = make_linker_section(dynobj, ".gnu.hash", flags | READONLY, align);
    if (!gnu) return false;
    // In the 64-bit class the table mixes 8-byte filter words with 4-byte buckets and chains, so
    // no single entry size fits and 0 is recorded. In the 32-bit class every word is 4 bytes.
    gnu->entry_size = backend->size_info->elfclass == 2 ? 0 : 4;
  }
  // The hook is required: a back end without one makes the call fail, because the PLT, GOT and
  // copy sections are its part of the work.
  if (!backend->create_dynamic_sections || !backend->create_dynamic_sections(dynobj, info))
    return false;
  table->dynamic_sections_made = 1;
  return true;
}

bool _vof_elf_add_dynamic_entry(vof_link_info *info, uint64_t tag, uint64_t value) {
  return _vof_elf_add_dynamic_entries(info, tag, value, 1);
}

// The spare DT_NULL entries come in one piece: growing the section one
// entry at a time copies it once per entry.
bool _vof_elf_add_dynamic_entries(vof_link_info *info, uint64_t tag, uint64_t value,
                                  uint64_t count) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return false;
  // _vof_elf_renumber_dynsyms reads this flag: output sections get dynamic symbols of their own
  // only when there are dynamic relocations that could refer to them.
  if (tag == DT_RELA || tag == DT_REL) table->has_dynamic_relocs = 1;
  vof *dynobj = table->dynamic_file;
  vof_section *dynamic = dynobj ? vof_linker_created_section(dynobj, ".dynamic") : nullptr;
  // .dynamic must already exist, so _vof_elf_link_create_dynamic_sections has to run before the
  // first entry is added.
  VOF_ASSERT(dynamic != nullptr);
  if (!dynamic) return false;
  const vof_elf_size_info *si = elf_backend(dynobj)->size_info;
  uint64_t old_size = dynamic->size;
  // Dividing first keeps the product and the sum from wrapping. Past this test old_size + count *
  // sizeof_dyn fits in 64 bits; a count too large fails with .dynamic unchanged.
  if (count > (UINT64_MAX - old_size) / si->sizeof_dyn) return false;
  // With 16-byte entries, an old size of 32 and a count of 3, the new size is 80 and the loop
  // below writes at 32, 48 and 64.
  uint64_t new_size = old_size + count * si->sizeof_dyn;
  // Entries are few: a fresh arena block per call keeps ownership simple.
  auto *grown = static_cast<uint8_t *>(vof_arena_alloc(dynobj, new_size));
  if (!grown) return false;
  // Before the first entry the section has size 0 and perhaps no contents, and memcpy must not be
  // given a null pointer even for zero bytes.
  if (old_size) std::memcpy(grown, dynamic->contents, old_size);
  elf_dynamic_entry d{tag, value};
  for (uint64_t at = old_size; at < new_size; at += si->sizeof_dyn)
    si->swap_dyn_out(dynobj, &d, grown + at);
  // The contents move on every call. A pointer into .dynamic taken earlier still refers to the old
  // block, and writes through it no longer reach the output.
  dynamic->contents = grown;
  dynamic->flags |= CONTENTS_IN_MEMORY;
  dynamic->size = new_size;
  return true;
}

// Returns -1 on failure, 1 when .dynamic already has a DT_NEEDED for this name, and 0 otherwise.
// With really_add false, 0 means that the name is absent and nothing was added, so callers can
// probe first.
int _vof_elf_add_needed_entry(vof *file, vof_link_info *info, const char *name, bool really_add) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || !_vof_elf_link_create_dynstr(file, info)) return -1;
  uint64_t slot = vof_elf_strtab_add(table->dynamic_strings, name, false);
  if (slot == ~uint64_t{0}) return -1;
  // Adding the string has just taken a reference. A count of 1 means that nobody else uses the
  // text, so no DT_NEEDED can hold it and the search is skipped. A higher count proves little, as
  // the string may serve as a symbol name or soname, so the entries themselves are read.
  if (vof_elf_strtab_refcount(table->dynamic_strings, slot) != 1) {
    vof *dynobj = table->dynamic_file;
    vof_section *dynamic = dynobj ? vof_linker_created_section(dynobj, ".dynamic") : nullptr;
    if (dynamic && dynamic->contents) {
      const vof_elf_size_info *si = elf_backend(dynobj)->size_info;
      for (uint64_t at = 0; at + si->sizeof_dyn <= dynamic->size; at += si->sizeof_dyn) {
        elf_dynamic_entry d;
        si->swap_dyn_in(dynobj, dynamic->contents + at, &d);
        // At this stage d_val holds the string's slot in the table, and equal strings share a
        // slot, so comparing numbers is enough.
        if (d.d_tag == DT_NEEDED && d.d_val == slot) {
          // The existing entry holds its own reference. The one taken by this call is given back,
          // or the count would stay one too high.
          vof_elf_strtab_delref(table->dynamic_strings, slot);
          return 1;
        }
      }
    }
  }
  if (!really_add) {
    vof_elf_strtab_delref(table->dynamic_strings, slot);
    return 0;
  }
  // Makes the sections at the first needed library if they are not there yet; without .dynamic the
  // next call would fail. The string table already exists, so the slot stays valid.
  if (!_vof_elf_link_create_dynamic_sections(file, info)) return -1;
  if (!_vof_elf_add_dynamic_entry(info, DT_NEEDED, slot)) return -1;
  return 0;
}

// ".text" becomes ".rela.text" or ".rel.text". The copy is allocated in the file's arena, because
// a section keeps the pointer it is given while the std::string dies on return.
const char *_vof_elf_dynamic_reloc_section_name(vof *file, vof_section *section, bool rela) {
  if (!section || !section->name) return nullptr;
  std::string name = std::string(rela ? ".rela" : ".rel") + section->name;
  auto *copy = static_cast<char *>(vof_arena_alloc(file, name.size() + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, name.c_str(), name.size() + 1);
  return copy;
}

vof_section *_vof_elf_get_dynamic_reloc_section(vof *file, vof_section *section, bool rela) {
  vof_elf_section_data *d = elf_data_of(section);
  // The answer is cached on the section that the relocations apply to. Only a hit is final: a miss
  // stores null, so the next call searches by name again and finds a section made in the meantime.
  if (d->dynamic_reloc_section) return d->dynamic_reloc_section;
  const char *name = _vof_elf_dynamic_reloc_section_name(file, section, rela);
  if (!name) return nullptr;
  d->dynamic_reloc_section = vof_linker_created_section(file, name);
  return d->dynamic_reloc_section;
}

vof_section *_vof_elf_make_dynamic_reloc_section(vof_section *section, vof *file,
                                                 unsigned alignment_power, bool rela) {
  // Sections of the same name from different inputs share one relocation section: the first call
  // creates it in file, and the later ones find it there by name. The alignment passed by those
  // later calls is ignored.
  vof_section *found = _vof_elf_get_dynamic_reloc_section(file, section, rela);
  if (found) return found;
  const char *name = _vof_elf_dynamic_reloc_section_name(file, section, rela);
  if (!name) return nullptr;
  uint32_t flags = HAS_CONTENTS | READONLY | CONTENTS_IN_MEMORY | CREATED_BY_LINKER;
  // Relocations of a section that is not in memory at run time need not be loaded either, so ALLOC
  // and LOAD follow the target section.
  if (section->flags & ALLOC) flags |= ALLOC | LOAD;
  vof_section *s = make_linker_section(file, name, flags, alignment_power);
  if (!s) return nullptr;
  // The type is set outright, so that the header does not depend on a guess from the section's
  // name.
  elf_data_of(s)->this_header.sh_type = rela ? SHT_RELA : SHT_REL;
  elf_data_of(section)->dynamic_reloc_section = s;
  return s;
}

// ---------------------------------------------------------------------------
// The relocation scan
// ---------------------------------------------------------------------------

bool _vof_elf_link_check_relocs(vof *input, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || elf_file_is_dynamic(input) || !vof_is_elf(input)) return true;
  const vof_elf_backend *backend = elf_backend(input);
  vof *output = info->output_file;
  if (!backend->check_relocs || elf_data_of(input)->object_id != unsigned(table->target_data_kind))
    return true;
  if (backend->relocs_compatible && !backend->relocs_compatible(input->vector, output->vector))
    return true;
  for (vof_section *s = input->first_section; s; s = s->next) {
    if (!(s->flags & RELOC) || (s->flags & EXCLUDE) || s->reloc_count == 0) continue;
    // Debug sections that will be stripped are not scanned, since their references would otherwise
    // count as uses of symbols that the output does not contain.
    if ((s->flags & DEBUGGING) && (info->strip == strip_debugger || info->strip == strip_all))
      continue;
    if (elf_section_discarded(s)) continue;
    elf_reloc_record *relocs = nullptr;
    uint64_t count = 0;
    if (!_vof_elf_read_section_relocs(input, s, info, info->cache_relocs, &relocs, &count))
      return false;
    bool ok = backend->check_relocs(input, info, s, relocs, count);
    // The array is freed whatever the back end answered, so check_relocs must copy anything it
    // wants to keep.
    std::free(relocs);
    if (!ok) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Index sections and the numbering of .dynsym
// ---------------------------------------------------------------------------

bool _vof_elf_no_dynsym_for_section(vof *output, vof_link_info *info, vof_section *section) {
  (void)output;
  vof_elf_link_hash_table *table = elf_hash_table(info);
  vof_elf_section_data *d = elf_data_of(section);
  uint32_t type = d ? d->this_header.sh_type : SHT_NULL;
  // Only sections with ordinary contents can be the target of a section-relative dynamic
  // relocation. SHT_NULL is let through as well, since the type may not have been settled when
  // this is asked.
  if (type != SHT_PROGBITS && type != SHT_NOBITS && type != SHT_NULL) return true;
  if (table && (table->text_index_section || table->data_index_section))
    return section != table->text_index_section && section != table->data_index_section;
  if (!table || !table->dynamic_file) return false;
  // Before any index section is chosen, an output section that received the linker's own section
  // of the same name, such as .got, is left out: input relocations do not refer to it.
  vof_section *own = vof_linker_created_section(table->dynamic_file, section->name);
  return own && own->output_section == section;
}

bool _vof_elf_no_dynsym_for_any_section(vof *, vof_link_info *, vof_section *) { return true; }

namespace {

bool omitted(vof *output, vof_link_info *info, vof_section *s) {
  const vof_elf_backend *backend = elf_backend(output);
  return backend->omit_section_dynsym ? backend->omit_section_dynsym(output, info, s)
                                      : _vof_elf_no_dynsym_for_section(output, info, s);
}

// The first allocated, kept, not omitted output section passing `wanted`;
// a thread-local one only when nothing else qualifies.
vof_section *first_index_candidate(vof *output, vof_link_info *info,
                                   bool (*wanted)(const vof_section *)) {
  vof_section *tls = nullptr;
  for (vof_section *s = output->first_section; s; s = s->next) {
    // Tests two flags at once: the masked value equals ALLOC only if ALLOC is set and EXCLUDE is
    // clear.
    if ((s->flags & (ALLOC | EXCLUDE)) != ALLOC || !wanted(s)) continue;
    if (omitted(output, info, s)) continue;
    if (!(s->flags & THREAD_LOCAL)) return s;
    if (!tls) tls = s;
  }
  return tls;
}

}  // namespace

void _vof_elf_pick_index_section(vof *output, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return;
  table->text_index_section =
      first_index_candidate(output, info, [](const vof_section *) { return true; });
}

void _vof_elf_pick_index_sections_by_kind(vof *output, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return;
  table->data_index_section = first_index_candidate(
      output, info, [](const vof_section *s) { return (s->flags & READONLY) == 0; });
  vof_section *text = first_index_candidate(
      output, info, [](const vof_section *s) { return (s->flags & READONLY) != 0; });
  table->text_index_section = text ? text : table->data_index_section;
}

// Numbers .dynsym in the order ELF demands, locals before globals: section symbols, entries made
// local, recorded local symbols, then the globals. With two sections, one made-local entry, one
// local and three globals, the indices are 1-2, 3, 4 and 5-7, and the result is 8. Indices are
// overwritten each time, so it may be run again after symbols change.
uint64_t _vof_elf_renumber_dynsyms(vof *output, vof_link_info *info, uint64_t *section_count) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return 0;
  struct counter {
    uint64_t next;
  } c{0};
  if (elf_output_pic(info) || table->relocatable_executable) {
    for (vof_section *s = output->first_section; s; s = s->next) {
      bool numbered = (s->flags & (ALLOC | EXCLUDE)) == ALLOC && table->has_dynamic_relocs &&
                      !omitted(output, info, s);
      if (numbered) ++c.next;
      vof_elf_section_data *d = elf_data_of(s);
      // Without section_count the sections are still counted, so that the total is right, but
      // their stored indices are left alone.
      if (section_count && d) d->dynamic_index = numbered ? int64_t(c.next) : 0;
    }
  }
  if (section_count) *section_count = c.next;
  vof_elf_link_hash_for_each(
      table,
      [](vof_elf_link_hash_entry *h, void *data) {
        // An index of -1 means that the symbol is not in .dynsym. Any other value only says that
        // it wants a place, and is replaced by the real one here.
        if (h->made_local && h->peek().dynamic_index != -1)
          h->dyn().dynamic_index = int64_t(++static_cast<counter *>(data)->next);
        return true;
      },
      &c);
  for (elf_local_dynamic_entry *e = table->local_dynamic_symbols; e; e = e->next)
    e->dynamic_index = int64_t(++c.next);
  // This count leaves out the null symbol at index 0, while dynamic_symbol_count below includes
  // it. An otherwise empty table therefore gives 1, not 0.
  table->local_dynamic_symbol_count = c.next;
  vof_elf_link_hash_for_each(
      table,
      [](vof_elf_link_hash_entry *h, void *data) {
        if (!h->made_local && h->peek().dynamic_index != -1)
          h->dyn().dynamic_index = int64_t(++static_cast<counter *>(data)->next);
        return true;
      },
      &c);
  table->dynamic_symbol_count = c.next + 1;
  return table->dynamic_symbol_count;
}

// ---------------------------------------------------------------------------
// Sizing: symbol flags, versions, .dynamic entries
// ---------------------------------------------------------------------------

namespace {

// Returning false from a callback ends the walk, but the walk's caller learns of an error only
// through failed, so a callback must set it before it stops.
struct sizing_walk {
  vof_link_info *info;
  bool failed;
};

bool export_dynamic(vof_elf_link_hash_entry *h, void *data) {
  auto *walk = static_cast<sizing_walk *>(data);
  vof_link_info *info = walk->info;
  if (h->link_entry.type == link_hash_indirect || h->peek().dynamic_index != -1) return true;
  // A symbol that only shared libraries mention is not this output's to export.
  if (!h->defined_regular && !h->referenced_regular) return true;
  // Unless everything is exported, only names picked by the dynamic list go on.
  if (!info->export_all_dynamic && !h->export_listed) return true;
  if (info->version_script && vof_version_for_symbol(info->version_script, elf_entry_name(h)))
    return true;
  if (!vof_elf_record_dynamic_symbol(info, h)) {
    walk->failed = true;
    return false;
  }
  return true;
}

[[nodiscard]] bool add_string_entry(vof_link_info *info, uint64_t tag, const char *text) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  uint64_t slot = vof_elf_strtab_add(table->dynamic_strings, text, true);
  // A slot of all ones means that the string table could not take the text; it must not reach
  // .dynamic as a value.
  return slot != ~uint64_t{0} && _vof_elf_add_dynamic_entry(info, tag, slot);
}

vof_section *output_with_input(vof *output, const char *name) {
  vof_section *s = vof_section_by_name(output, name);
  // An output section can exist with no input mapped to it, for instance because the script names
  // it. Such a section must not cause array entries in .dynamic.
  return s && s->map_head ? s : nullptr;
}

[[nodiscard]] bool add_array_entries(vof *output, vof_link_info *info) {
  if (vof_section *s = output_with_input(output, ".preinit_array")) {
    (void)s;
    // ELF allows .preinit_array only in an executable. For other outputs each offending input is
    // named once, and the link fails after the whole list has been read, so that the user sees all
    // of them in one run.
    if (!elf_output_executable(info)) {
      bool reported = false;
      for (vof *f = info->input_files; f; f = elf_next_input(f)) {
        if (!vof_is_elf(f) || !f->first_section || f->first_section->info_type == INFO_JUST_SYMS)
          continue;
        for (vof_section *i = f->first_section; i; i = i->next)
          if (elf_data_of(i)->this_header.sh_type == SHT_PREINIT_ARRAY) {
            _vof_report_error("%pB: .preinit_array section is not allowed in DSO", f);
            reported = true;
            break;
          }
      }
      if (reported) {
        vof_set_error(vof_error_nonrepresentable_section);
        return false;
      }
    } else if (!_vof_elf_add_dynamic_entry(info, DT_PREINIT_ARRAY, 0) ||
               !_vof_elf_add_dynamic_entry(info, DT_PREINIT_ARRAYSZ, 0)) {
      return false;
    }
  }
  if (output_with_input(output, ".init_array") &&
      (!_vof_elf_add_dynamic_entry(info, DT_INIT_ARRAY, 0) ||
       !_vof_elf_add_dynamic_entry(info, DT_INIT_ARRAYSZ, 0)))
    return false;
  if (output_with_input(output, ".fini_array") &&
      (!_vof_elf_add_dynamic_entry(info, DT_FINI_ARRAY, 0) ||
       !_vof_elf_add_dynamic_entry(info, DT_FINI_ARRAYSZ, 0)))
    return false;
  return true;
}

bool referenced_or_defined(vof_elf_link_hash_table *table, const char *name) {
  if (!name) return false;
  // The lookup creates nothing, so asking about an initialisation function that no input mentions
  // leaves the table as it was. A mention by a shared library alone does not count.
  vof_elf_link_hash_entry *h = vof_elf_link_hash_lookup(table, name, false, false, false);
  return h && (h->referenced_regular || h->defined_regular);
}

// An explicit request decides alone, stack_exec being tested first. Otherwise the inputs'
// .note.GNU-stack sections do: one note marked CODE makes the whole stack executable, giving 7,
// and notes without it give 6.
void settle_stack_flags(vof *output, vof_link_info *info) {
  vof_elf_output_data *out = elf_data_of(output)->output;
  if (!out) return;
  constexpr uint32_t R = 4, W = 2, X = 1;  // PF_R, PF_W, PF_X
  if (info->stack_exec) {
    out->stack_flags = R | W | X;
    return;
  }
  if (info->stack_noexec) {
    out->stack_flags = R | W;
    return;
  }
  bool note_seen = false, exec = false;
  for (vof *f = info->input_files; f; f = elf_next_input(f)) {
    if ((f->flags & (DYNAMIC | EXEC_P | PLUGIN | LINKER_CREATED)) != 0) continue;
    if (f->first_section && f->first_section->info_type == INFO_JUST_SYMS) continue;
    vof_section *note = vof_section_by_name(f, ".note.GNU-stack");
    if (note) {
      note_seen = true;
      if (note->flags & CODE) exec = true;
    }
  }
  // With no note in any input and no positive stack size the flags are left untouched, so that
  // "nothing said" stays distinct from "not executable".
  if (note_seen || info->stack_size > 0) out->stack_flags = R | W | (exec ? X : 0);
}

}  // namespace

// Whether each entry's settling in a static link reads and changes that
// entry alone (and counts that only go down), so that the entries may come
// in any order.  An entry reaches others only when it is indirect, a weak
// alias of a library's symbol or one a library refers to: those come from
// shared libraries, plug-ins, inputs of other formats and versioned names
// ("@") in symbol tables, so every input is checked for them, its names by
// a scan for an "@" (a local's name may hold one too: then no).
bool _vof_elf_entries_settle_alone(vof_link_info *info) {
  for (vof *f = info->input_files; f; f = elf_next_input(f)) {
    if (!vof_is_elf(f) || elf_file_is_dynamic(f) || elf_file_is_plugin(f)) return false;
    const vof_elf_file_data *t = elf_data_of(f);
    // An input without a symbol table brings no names and cannot spoil the answer.
    if (t->symtab_header.sh_size == 0) continue;
    uint32_t link = t->symtab_header.sh_link;
    if (t->section_headers == nullptr || link >= t->section_count) return false;
    const elf_section_header *names = t->section_headers[link];
    // The string table is only inspected if it is already in memory. Any doubt gives false, which
    // merely costs the ordered walk; a wrong true would let entries settle in an order that
    // changes the result.
    if (names == nullptr || names->contents == nullptr) return false;
    if (std::memchr(names->contents, '@', names->sh_size) != nullptr) return false;
  }
  return true;
}

// The order of the steps matters: exported symbols, versions and flags, garbage collection,
// version needs, back-end sizing, symbol adjustment, and last the .dynamic entries that depend on
// them. Static links pass through the shared steps and skip those under dynamic. A false result
// can leave .dynamic partly filled.
bool vof_elf_size_dynamic_output(vof *output, const char *soname, const char *rpath,
                                 const char *filter_name, const char *audit,
                                 const char *dependency_audit, const char *const *auxiliary_filters,
                                 vof_link_info *info, vof_section **interpreter) {
  if (interpreter) *interpreter = nullptr;
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table || !vof_is_elf(output)) return true;
  const vof_elf_backend *backend = elf_backend(output);
  bool dynamic = table->dynamic_file && table->dynamic_sections_made;
  sizing_walk walk{info, false};
  uint64_t soname_slot = 0;

  if (dynamic) {
    // Exporting comes before the version walk, so that symbols made dynamic here are given
    // versions along with the rest.
    if (info->export_all_dynamic || (elf_output_executable(info) && info->has_dynamic_list)) {
      vof_elf_link_hash_for_each(table, export_dynamic, &walk);
      if (walk.failed) return false;
    }
    if (soname) {
      // The slot is kept because the version definitions sized below are given it again.
      soname_slot = vof_elf_strtab_add(table->dynamic_strings, soname, true);
      if (soname_slot == ~uint64_t{0} || !_vof_elf_add_dynamic_entry(info, DT_SONAME, soname_slot))
        return false;
    }
    _vof_elf_mark_versioned_patterns(output, info);
  }
  // Every link settles its symbols' flags here, static ones too; only a
  // dynamic one gives versioned names their versions.
  vof_elf_version_walk versions{info, dynamic, false};
  if (!dynamic && !info->version_script) {
    // Then the walk reads no name without an "@" and no version node, only
    // the link head, the indices, type, visibility and flags, which end
    // before the back end's bytes: the rest of each entry is not fetched.
    auto assign = [](vof_link_hash_entry *entry, void *data) {
      return _vof_elf_assign_symbol_version(elf_entry(entry), data);
    };
    constexpr size_t read = offsetof(vof_elf_link_hash_entry, target_bytes);
    if (_vof_elf_entries_settle_alone(info)) {
      _vof_elf_order_tails_ahead(table);
      vof_link_hash_for_each_unordered(&table->link_table, read, assign, &versions);
    } else {
      vof_link_hash_for_each_reading(&table->link_table, read, assign, &versions);
    }
  } else {
    vof_elf_link_hash_for_each(table, _vof_elf_assign_symbol_version, &versions);
  }
  if (versions.failed) return false;

  if (dynamic) {
    if (!_vof_elf_check_undefined_versions(info)) return false;
    if (!_vof_elf_size_version_definitions(output, info, soname, soname_slot)) return false;
  }

  // The sweep is handed elf_hide_symbol and can take symbols out of the dynamic table, so it runs
  // before the version needs are sized.
  if (info->collect_garbage && backend->can_gc_sections) {
    vof_elf_sweep_record sweep{info, elf_hide_symbol};
    vof_elf_link_hash_for_each(table, _vof_elf_gc_sweep_symbol, &sweep);
  }

  if (dynamic && !_vof_elf_size_version_needs(output, info)) return false;

  // From here the initial values are the sized ones, the same sized_plt that
  // _vof_elf_adjust_dynamic_symbol gives to a symbol that needs no PLT entry.
  table->initial_got = table->sized_got;
  table->initial_plt = table->sized_plt;
  if (backend->always_size_sections && !backend->always_size_sections(output, info)) return false;
  settle_stack_flags(output, info);

  // Without a dynamic file there are no linker-made sections to size. A static link that has one,
  // for example for its GOT, goes on and still reaches the back end's size_dynamic_sections below.
  if (!table->dynamic_file) return _vof_elf_drop_unneeded_eh_frame_hdr(info);

  if (dynamic) {
    vof *dynobj = table->dynamic_file;
    vof_section *interp = vof_linker_created_section(dynobj, ".interp");
    VOF_ASSERT(interp != nullptr || !elf_output_executable(info) || info->no_interpreter);
    if (interpreter) *interpreter = interp;
    // The request is recorded twice: as the old DT_SYMBOLIC entry and as a bit that goes into
    // DT_FLAGS if that entry is written.
    if (info->bind_symbolic) {
      if (!_vof_elf_add_dynamic_entry(info, DT_SYMBOLIC, 0)) return false;
      info->dynamic_flags |= 2;  // DF_SYMBOLIC
    }
    if (rpath && !add_string_entry(info, info->new_dynamic_tags ? DT_RUNPATH : DT_RPATH, rpath))
      return false;
    if (filter_name && !add_string_entry(info, DT_FILTER, filter_name)) return false;
    // A library can be an auxiliary filter for several others, so each name gets its own entry.
    // The list ends with a null pointer and may itself be null.
    for (const char *const *a = auxiliary_filters; a && *a; ++a)
      if (!add_string_entry(info, DT_AUXILIARY, *a)) return false;
    if (audit && !add_string_entry(info, DT_AUDIT, audit)) return false;
    if (dependency_audit && !add_string_entry(info, DT_DEPAUDIT, dependency_audit)) return false;

    // Each symbol is adjusted before the back end sizes its sections, since this is where PLT
    // entries and copied variables are decided.
    vof_elf_adjust_record adjust{info, false};
    vof_elf_link_hash_for_each(
        table,
        [](vof_elf_link_hash_entry *h, void *data) {
          return _vof_elf_adjust_dynamic_symbol(h, data);
        },
        &adjust);
    if (adjust.failed) return false;

    if (referenced_or_defined(table, info->init_name) &&
        !_vof_elf_add_dynamic_entry(info, DT_INIT, 0))
      return false;
    if (referenced_or_defined(table, info->fini_name) &&
        !_vof_elf_add_dynamic_entry(info, DT_FINI, 0))
      return false;
    if (!add_array_entries(output, info)) return false;

    vof_section *dynstr = vof_linker_created_section(dynobj, ".dynstr");
    // If the script discarded .dynstr, the entries describing the symbol and string tables are
    // left out as well, as there is nothing for them to point to.
    if (dynstr && !section_discarded(dynstr)) {
      if (info->make_sysv_hash && !_vof_elf_add_dynamic_entry(info, DT_HASH, 0)) return false;
      if (info->make_gnu_hash && !backend->record_hash_entry &&
          !_vof_elf_add_dynamic_entry(info, DT_GNU_HASH, 0))
        return false;
      if (!_vof_elf_add_dynamic_entry(info, DT_STRTAB, 0) ||
          !_vof_elf_add_dynamic_entry(info, DT_SYMTAB, 0) ||
          !_vof_elf_add_dynamic_entry(info, DT_STRSZ,
                                      vof_elf_strtab_size(table->dynamic_strings)) ||
          !_vof_elf_add_dynamic_entry(info, DT_SYMENT, backend->size_info->sizeof_sym))
        return false;
    }
  }

  if (!_vof_elf_drop_unneeded_eh_frame_hdr(info)) return false;
  if (backend->size_dynamic_sections && !backend->size_dynamic_sections(output, info)) return false;

  if (dynamic) {
    const vof_elf_file_data *out = elf_data_of(output);
    if (out->version_definition_count != 0 &&
        (!_vof_elf_add_dynamic_entry(info, vof_dt_verdef, 0) ||
         !_vof_elf_add_dynamic_entry(info, vof_dt_verdefnum, out->version_definition_count)))
      return false;
    uint64_t flags = info->dynamic_flags;
    // Flags of 8 without new tags give a lone DT_BIND_NOW, while with new tags they give DT_FLAGS
    // with value 8. DF_STATIC_TLS has no old-style entry, so it forces DT_FLAGS in either mode.
    if ((info->new_dynamic_tags && flags != 0) || (flags & DF_STATIC_TLS)) {
      if (!_vof_elf_add_dynamic_entry(info, DT_FLAGS, flags)) return false;
    } else if ((flags & 8) && !_vof_elf_add_dynamic_entry(info, DT_BIND_NOW, 0)) {
      return false;
    }
    uint64_t flags_1 = info->dynamic_flags_1;
    // The test comes before the mask, so an executable whose flags are 0x48 still gets a
    // DT_FLAGS_1 entry, with value 0.
    if (flags_1 != 0) {
      if (elf_output_executable(info)) flags_1 &= ~uint64_t{0x68};
      if (!_vof_elf_add_dynamic_entry(info, DT_FLAGS_1, flags_1)) return false;
    }
    if (out->version_need_count != 0 &&
        (!_vof_elf_add_dynamic_entry(info, vof_dt_verneed, 0) ||
         !_vof_elf_add_dynamic_entry(info, vof_dt_verneednum, out->version_need_count)))
      return false;
    // Neither definitions nor needs, or no dynamic symbol: no .gnu.version.
    if ((out->version_definition_count == 0 && out->version_need_count == 0) ||
        _vof_elf_renumber_dynsyms(output, info, nullptr) <= 1) {
      vof_section *versym = vof_linker_created_section(table->dynamic_file, ".gnu.version");
      // The section already exists, so it is excluded rather than removed. The renumbering in the
      // condition runs only when some version is defined or needed.
      if (versym) versym->flags |= EXCLUDE;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Adjusting dynamic symbols and copy relocations
// ---------------------------------------------------------------------------

namespace {

// Follows the alias links to the entry that is not itself a weak alias; an ordinary symbol is its
// own answer. The step limit ends the walk on a ring without such an entry, and the result is then
// still an alias. It can also be null or h, so callers check for both.
vof_elf_link_hash_entry *weak_definition(vof_elf_link_hash_entry *h) {
  vof_elf_link_hash_entry *d = h;
  for (unsigned steps = 0; d && d->weak_alias && steps < 1u << 20; ++steps)
    d = d->peek().alias_link.next;
  return d;
}

}  // namespace

// Decides whether a symbol needs the back end's attention, namely a PLT entry or a copy in the
// program. It is called by the walk over all entries and by itself for weak aliases. A false
// return always comes with failed set in the record.
bool _vof_elf_adjust_dynamic_symbol(vof_elf_link_hash_entry *h, void *data) {
  auto *record = static_cast<vof_elf_adjust_record *>(data);
  vof_link_info *info = record->info;
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) {
    record->failed = true;
    return false;
  }
  if (h->link_entry.type == link_hash_indirect) return true;
  // The flags must be settled first: each decision below reads who defines and who references the
  // symbol.
  vof_elf_settle_record settle{info, false};
  if (!_vof_elf_settle_symbol_flags(h, &settle)) {
    record->failed = true;
    return false;
  }
  if (h->link_entry.type == link_hash_undefweak) {
    // Zero hides undefined weak symbols, so that they resolve to 0 at link time. A positive value
    // makes those with default visibility dynamic, so that the loader may still find a definition.
    // A negative value leaves them as they are.
    if (info->weak_undefined_dynamic == 0) {
      elf_hide_symbol(info, h, true);
    } else if (info->weak_undefined_dynamic > 0 && h->referenced_regular &&
               elf_visibility(h->st_other) == STV_DEFAULT &&
               !(info->version_script &&
                 vof_version_for_symbol(info->version_script, elf_entry_name(h))) &&
               !vof_elf_record_dynamic_symbol(info, h)) {
      record->failed = true;
      return false;
    }
  }
  // Nothing is needed for a symbol that this output defines, that no library defines, or that no
  // regular object uses. An unused weak alias still goes on if its real definition is dynamic,
  // because both names must end up at the same address. PLT users and indirect functions go on in
  // any case.
  if (!h->wants_plt && h->elf_type != STT_GNU_IFUNC &&
      (h->defined_regular || !h->defined_dynamic ||
       (!h->referenced_regular && !(h->weak_alias && weak_definition(h) &&
                                    weak_definition(h)->peek().dynamic_index != -1)))) {
    h->plt_slot = table->sized_plt;
    return true;
  }
  if (h->dynamic_done) return true;
  // Set before the recursion below, so that a second visit, from the walk or through an alias,
  // returns at once.
  h->dynamic_done = 1;
  if (h->weak_alias) {
    vof_elf_link_hash_entry *d = weak_definition(h);
    if (d && d != h) {
      // The real definition is adjusted before its alias, so that the back end can give the alias
      // the same place. Marking it as referenced gets it past the test above even if the program
      // used only the alias.
      d->referenced_regular = 1;
      if (!_vof_elf_adjust_dynamic_symbol(d, data)) return false;
    }
  }
  if (h->size == 0 && h->elf_type == STT_NOTYPE && !h->wants_plt)
    _vof_report_error("warning: type and size of dynamic symbol `%s' are not defined",
                      elf_entry_name(h));
  // Needs a dynamic file, so this function belongs to dynamic links only.
  const vof_elf_backend *backend = elf_backend(table->dynamic_file);
  if (backend->adjust_dynamic_symbol && !backend->adjust_dynamic_symbol(info, h)) {
    record->failed = true;
    return false;
  }
  return true;
}

// Moves a library variable into the program's copy area. The old section and value are read first,
// because the entry is redefined below and they are the only hint of the alignment needed.
bool _vof_elf_place_copied_symbol(vof_link_info *info, vof_elf_link_hash_entry *h,
                                  vof_section *dynbss) {
  vof_section *section = h->link_entry.u.def.section;
  vof_vma value = h->link_entry.u.def.value;
  // The section's alignment is an upper bound, lowered until the address fits it. With power 4 and
  // value 0x1008 the low four bits are 8, so it drops to 3. A .dynbss of size 20 then places the
  // symbol at 24.
  unsigned power = section ? section->alignment_power : 0;
  while (power > 0 && (value & ((vof_vma{1} << power) - 1)) != 0) --power;
  // Only ever raised: symbols placed earlier rely on the alignment they were given.
  if (dynbss->alignment_power < power) dynbss->alignment_power = power;
  vof_vma align = vof_vma{1} << power;
  vof_vma place = dynbss->size + (align - 1);
  // If rounding up would wrap, the place becomes the highest address instead of a small one that
  // overlaps earlier copies.
  place = place < dynbss->size ? ~vof_vma{0} : place & ~(align - 1);
  h->link_entry.u.def.section = dynbss;
  h->link_entry.u.def.value = place;
  dynbss->size = place + h->size;
  // A library binds its protected variable to its own copy, so it and the program could see
  // different values. This is reported through the callback, but the symbol is placed all the
  // same.
  if (h->protected_in_library && dynbss->owner &&
      (info->protected_data_external == 0 ||
       (info->protected_data_external < 0 && !elf_backend(dynbss->owner)->extern_protected_data)) &&
      info->callbacks && info->callbacks->report_error)
    info->callbacks->report_error(info, "%P: copy reloc against protected `%pT' is dangerous\n",
                                  elf_entry_name(h));
  return true;
}

// ---------------------------------------------------------------------------
// Script assignments, stack size, TLS segment
// ---------------------------------------------------------------------------

bool vof_elf_record_link_assignment(vof *output, vof_link_info *info, const char *name,
                                    bool provide, bool hidden) {
  (void)output;
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return true;
  // A plain assignment creates the symbol if needed; PROVIDE only looks. A provided name that
  // nobody mentions is thus no error and defines nothing, while a failed creation returns false.
  vof_elf_link_hash_entry *h = vof_elf_link_hash_lookup(table, name, !provide, true, false);
  if (!h) return provide;
  if (h->link_entry.type == link_hash_warning) h = elf_entry(h->link_entry.u.indirect.link);
  if (h->version_state == VSTATE_UNKNOWN) {
    // Taking the last "@" tells the forms apart: "foo" has no version, "foo@@V1" has an "@" just
    // before it and is the default, and "foo@V1" is hidden.
    const char *at = std::strrchr(name, '@');
    h->version_state = !at                             ? VSTATE_NONE
                       : (at == name || at[-1] == '@') ? VSTATE_DEFAULT
                                                       : VSTATE_HIDDEN;
  }
  if (h->from_non_elf) {
    vof_elf_mark_dynamic_symbol(info, h, nullptr);
    h->from_non_elf = 0;
  }
  switch (h->link_entry.type) {
    case link_hash_undefined:
    case link_hash_undefweak:
      // A script definition replaces the reference; the list is repaired.
      if (elf_on_undefined_list(info, h)) {
        h->link_entry.type = link_hash_new;
        vof_link_repair_undefined_list(info->hash);
      } else {
        h->link_entry.type = link_hash_new;
      }
      break;
    case link_hash_indirect: {
      // A versioned library symbol: the name becomes the real one.
      vof_elf_link_hash_entry *real = elf_follow_links(h);
      h->link_entry.type = link_hash_undefined;
      h->link_entry.u.undef.file = nullptr;
      real->link_entry.type = link_hash_indirect;
      real->link_entry.u.indirect.link = &h->link_entry;
      elf_copy_indirect(info, h, real);
      break;
    }
    case link_hash_warning:
      VOF_FAIL();
      return false;
    default:
      break;
  }
  // A shared library's definition does not satisfy PROVIDE. The symbol is made undefined again, so
  // that the script's value is used.
  if (provide && h->defined_dynamic && !h->defined_regular)
    h->link_entry.type = link_hash_undefined;
  // The library's version record must not be read as the version-script
  // node of the regular definition the script makes (the two share a slot).
  if (h->defined_dynamic && !h->defined_regular) h->dyn().version_info.verdef = nullptr;
  // Garbage collection must not sweep a symbol that the script defines, even if no input refers to
  // it.
  h->gc_marked = 1;
  h->defined_regular = 1;
  if (hidden) {
    // Internal visibility is stricter than hidden and must not be loosened.
    if (elf_visibility(h->st_other) != STV_INTERNAL) elf_set_visibility(h, STV_HIDDEN);
    elf_hide_symbol(info, h, true);
  }
  unsigned visibility = elf_visibility(h->st_other);
  // A hidden symbol that already has a dynamic index keeps its place but becomes local, so
  // _vof_elf_renumber_dynsyms puts it ahead of the globals.
  if (!vof_link_relocatable(info) && h->peek().dynamic_index != -1 &&
      (visibility == STV_INTERNAL || visibility == STV_HIDDEN))
    h->made_local = 1;
  // A library that defines or refers to the name must find the script's definition at run time, so
  // it becomes dynamic. For a weak alias the real definition is recorded as well, to keep the pair
  // together.
  if (h->peek().dynamic_index == -1 && !h->made_local &&
      (h->defined_dynamic || h->referenced_dynamic || elf_output_shared(info) ||
       table->relocatable_executable)) {
    if (!vof_elf_record_dynamic_symbol(info, h)) return false;
    if (h->weak_alias) {
      vof_elf_link_hash_entry *d = weak_definition(h);
      if (d && d->peek().dynamic_index == -1 && !vof_elf_record_dynamic_symbol(info, d))
        return false;
    }
  }
  return true;
}

// The stack size comes from an earlier setting, else from the named absolute symbol, else from the
// default. If both of the first two are present, the earlier setting stays and an error is
// reported, but the function still returns true.
bool vof_elf_set_stack_segment_size(vof *output, vof_link_info *info, const char *name,
                                    vof_vma default_size) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  if (!table) return true;
  vof_elf_link_hash_entry *h =
      name ? vof_elf_link_hash_lookup(table, name, false, false, false) : nullptr;
  if (h && elf_defined(h) && h->defined_regular &&
      (h->elf_type == STT_NOTYPE || h->elf_type == STT_OBJECT)) {
    h->elf_type = STT_OBJECT;
    vof_section *section = h->link_entry.u.def.section;
    if (info->stack_size != 0)
      _vof_report_error("%pB: stack size specified and %s set", output, name);
    else if (!section || !vof_is_abs_section(section))
      _vof_report_error("%pB: %s not absolute", output, name);
    else
      info->stack_size = int64_t(h->link_entry.u.def.value);
  }
  // Only 0 means unset. A negative size survives the default and is shown as 0 in the symbol
  // defined below.
  if (info->stack_size == 0) info->stack_size = int64_t(default_size);
  // Code may refer to the symbol without defining it. It is then defined as an absolute object
  // holding the size chosen, so that the program can read the value.
  if (h && elf_undefined(h)) {
    vof_link_hash_entry *added = &h->link_entry;
    vof_vma value = info->stack_size < 0 ? 0 : vof_vma(info->stack_size);
    if (!_vof_generic_link_add_one_symbol(info, output, name, SYM_GLOBAL, vof_abs_section_ptr,
                                          value, nullptr, false, false, &added))
      return false;
    h = elf_entry(added);
    h->defined_regular = 1;
    h->elf_type = STT_OBJECT;
  }
  return true;
}

// Symbols a linker plug-in reports carry an ELF visibility but come from a
// file of no format: the front end merges it into the entry itself.
void vof_elf_merge_link_visibility(vof_link_info *info, vof_link_hash_entry *entry,
                                   unsigned visibility) {
  if (!elf_hash_table(info) || !entry) return;
  elf_symbol_record record{};
  // Visibility takes up the low two bits of st_other; the rest of the plug-in's value must not
  // leak into the entry's other bits.
  record.st_other = uint8_t(visibility & 3u);
  _vof_elf_merge_visibility(info, nullptr, elf_entry(entry), &record, nullptr, true, false);
}

unsigned vof_elf_link_visibility(vof_link_info *info, const vof_link_hash_entry *entry) {
  if (!elf_hash_table(info) || !entry) return STV_DEFAULT;
  // The cast is only there because elf_entry takes a non-const pointer; the entry is not changed.
  return elf_visibility(elf_entry(const_cast<vof_link_hash_entry *>(entry))->st_other);
}

// Records the first thread-local section and gives it the largest alignment in the run that starts
// there, since the TLS segment begins at that section. With .tdata at power 3 and .tbss at 5,
// .tdata becomes 5. Without any such section the table's field is set to null.
vof_section *_vof_elf_tls_section_setup(vof *output, vof_link_info *info) {
  vof_elf_link_hash_table *table = elf_hash_table(info);
  vof_section *first = nullptr;
  for (vof_section *s = output->first_section; s; s = s->next)
    if (s->flags & THREAD_LOCAL) {
      first = s;
      break;
    }
  if (first) {
    unsigned align = first->alignment_power;
    // The run ends at the first section that is not thread-local, so the thread-local sections
    // must already be adjacent in the output.
    for (vof_section *s = first->next; s && (s->flags & THREAD_LOCAL); s = s->next)
      if (s->alignment_power > align) align = s->alignment_power;
    first->alignment_power = align;
  }
  if (table) table->tls_section = first;
  return first;
}
