// The COFF symbol-file reader: one pass over the symbol table in file order
// builds full symtabs directly (minimal symbols, typed symbols, function
// and lexical blocks from the .bf/.ef and .bb/.eb markers, line numbers
// from each function's line entries), then hands any ".stab" sections to
// the stabs reader, reads DWARF and its call-frame information, a PE
// image's exports, or a separate debug file.  Every offset the table gives
// (names, line pointers, counts) is checked against the bytes read.
#include "zek/readers/coffread.h"

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "vof/coff_symbols.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/frame.h"
#include "zek/dwarf/psymbols.h"
#include "zek/dwarf/psymbols_deferred.h"
#include "zek/dwarf/read.h"
#include "zek/readers/coff_pe_read.h"
#include "zek/readers/coffread_syms.h"
#include "zek/readers/dbxread.h"
#include "zek/support/scope_exit.h"
#include "zek/symtab/build_id.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/separate_debug.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/zek_vof.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"

// Turns a COFF symbol table into symtabs and minimal symbols, then adds what other debug formats
// provide. coff_symfile_read loads the symbol, line and string tables into a coff_read on its own
// stack and publishes it through current_read, so that the type reader's callback can fetch
// entries too. The main pass and that callback advance the same symbol number in coff_state(),
// which keeps them in step. Minimal symbols must be installed before import stubs are matched
// against them. Stabs, DWARF and the search for a separate debug file follow in that order, and a
// scope guard clears the shared state even when an error ends the read.
static const char zek_source_file[] = "zek/coffread";

namespace {

// Storage classes this reader names that the object-file layer does not;
// a PE image reuses 104 and 105 for its section and weak symbols.
enum : uint8_t {
  C_EXTDEF = 5,
  C_ULABEL = 7,
  C_USTATIC = 14,
  C_LINE = 104,
  C_ALIAS = 105,
  // Shares its value with C_LINE, as C_PE_WEAK does with C_ALIAS, so one switch can list only one
  // name of each pair. read_one uses the PE names, behind its test for a PE image; the symbol pass
  // uses the others.
  C_SECTION = 104,
  C_PE_WEAK = 105,
};

// What the reader keeps of an objfile between the passes of one read.
struct coff_symfile_info {
  uint64_t min_lineno_offset = 0;
  uint64_t max_lineno_offset = 0;
  // Address of the section named exactly ".text", whereas textsize adds up the sections whose
  // names begin with ".text".
  uint64_t textaddr = 0;
  uint32_t textsize = 0;
  // Pointers to the handle's own sections; nothing here frees them.
  std::vector<vof_section *> stabsects;
  vof_section *stabstrsect = nullptr;
};

void free_symfile_info(void *, void *data) { delete static_cast<coff_symfile_info *>(data); }
// The key is registered on the first call and reused afterwards. _initialize_coffread makes that
// first call at start-up.
registry_data *coff_symfile_info_key() {
  static registry_data *key =
      registry_register_data(&objfile_data_registry(), nullptr, free_symfile_info);
  return key;
}

// Null until coff_symfile_init has attached a record to this objfile.
coff_symfile_info *symfile_info(objfile *of) {
  return static_cast<coff_symfile_info *>(registry_data_get(&of->data, coff_symfile_info_key()));
}

// The state of one read.
struct coff_read {
  objfile *of = nullptr;
  vof *handle = nullptr;
  vof_coff_layout layout{};
  bool pe = false;
  // The symbol table's bytes as far as the file holds them.
  std::vector<uint8_t> symbols;
  // Counts table entries, auxiliary ones included, which is why the symbol number moves on by one
  // plus the auxiliary count.
  uint64_t nsyms = 0;
  // The line-number table with one zeroed entry past its end.
  std::vector<uint8_t> linetab;
  // File position of the first byte held in linetab. The line pointers in function symbols are
  // file positions and are reduced by this.
  uint64_t linetab_offset = 0;
  // Leaves out the extra zeroed entry, so it is one line entry less than linetab.size().
  uint64_t linetab_size = 0;
  // The string table, its length field included; empty when none.
  std::vector<char> strings;
  // Names made from in-place name bytes, alive for the read.
  std::deque<std::string> short_names;
  // The source file being completed.
  std::string last_source_file;
  uint64_t cur_src_start_addr = 0;
  uint64_t cur_src_end_addr = 0;
};

// Returns a reference so the same function serves to set and to read the pointer. It is null when
// no read is under way.
coff_read *&current_read() {
  static coff_read *read = nullptr;
  return read;
}

// Offsets count from the start of the table, and its first four bytes are the length field: in a
// 20-byte table 4 to 19 are valid. A bad offset yields an empty string, never null, so callers can
// use the result directly.
const char *string_at(coff_read &r, uint64_t offset, int symnum) {
  if (offset < 4 || offset >= r.strings.size()) {
    complaint("bad string table offset %lu in symbol %d", static_cast<unsigned long>(offset),
              symnum);
    return "";
  }
  // The table ends in a NUL (checked when it was read).
  return r.strings.data() + offset;
}

const char *symbol_name(coff_read &r, const coff_symbol_entry &entry, int symnum) {
  if (entry.name_is_offset) return string_at(r, entry.name_offset, symnum);
  // An in-place name that fills its field has no NUL, hence the bounded length. The copy goes into
  // a deque because appending there does not move earlier elements; in a vector, growth could
  // invalidate the c_str() pointers already handed out.
  r.short_names.emplace_back(entry.short_name, strnlen(entry.short_name, sizeof entry.short_name));
  return r.short_names.back().c_str();
}

// The base name of a file symbol's auxiliary name.
std::string file_name_of(coff_read &r, const coff_aux_entry &aux, int symnum) {
  std::string name;
  if (aux.file_name_is_offset) {
    const char *text = string_at(r, aux.file_name_offset, symnum);
    if (std::strlen(text) >= 8192)
      raise_internal_error(zek_source_file, __LINE__, "coff file name too long");
    name = text;
  } else {
    name.assign(aux.file_name, strnlen(aux.file_name, sizeof aux.file_name));
  }
  // Keeps what follows the last '/', so "/src/lib/foo.c" becomes "foo.c".
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// A type whose only set bits lie outside both masks counts as no type. read_one then stores 0, and
// the later tests of c_type against 0 depend on that.
bool has_coff_type(const coff_read &r, unsigned type) {
  return (type & (r.layout.base_type_mask | r.layout.derived_type_mask)) != 0;
}

// Looks at the first derivation only. With four base-type bits and a derived mask of 0x30, type
// 0x24 masks to 0x20, which is COFF_DT_FCN (2) shifted by four, so it is a function.
bool is_function_type(const coff_read &r, unsigned type) {
  return (type & r.layout.derived_type_mask) == (unsigned(COFF_DT_FCN) << r.layout.base_type_bits);
}

// Gives 0 when the text index is unset or beyond the offsets, so callers can add the result
// without a test.
uint64_t text_offset(objfile *of) {
  return of->sect_index_text >= 0 &&
                 static_cast<size_t>(of->sect_index_text) < of->section_offsets.size()
             ? of->section_offsets[static_cast<size_t>(of->sect_index_text)]
             : 0;
}

// Reads the entry at r's symbol number with its first auxiliary; the raw
// entry and the auxiliary go to the caller's records.
void read_one(coff_read &r, coff_symbol *cs, coff_symbol_entry *raw, coff_aux_entry *aux) {
  coff_reader_state &st = coff_state();
  const uint64_t symesz = r.layout.symbol_size;
  // The product cannot overflow: both callers check the symbol number against nsyms, and
  // coff_symfile_read has checked nsyms times the entry size.
  const uint64_t at = static_cast<uint64_t>(st.symnum) * symesz;
  if (at + symesz > r.symbols.size()) raise_error("%s: error reading symbols", objfile_name(r.of));
  vof_coff_swap_symbol_in(r.handle, r.symbols.data() + at, raw);
  *aux = coff_aux_entry{};
  // With 18-byte entries, symbol 10 and two auxiliaries, bytes 180 to 233 must be present. Without
  // an auxiliary the record stays zeroed, so its line pointer, sizes and line number read as 0.
  if (raw->aux_count > 0) {
    // Every auxiliary entry must be in the file; only the first is used.
    if (at + symesz * (1 + uint64_t(raw->aux_count)) > r.symbols.size())
      raise_error("%s: error reading symbols", objfile_name(r.of));
    vof_coff_swap_aux_in(r.handle, r.symbols.data() + at + symesz, raw->type, raw->storage_class, 0,
                         raw->aux_count, aux);
  }
  // Must be taken before the counter moves on below; a file symbol's link to the next one is
  // compared with this number.
  cs->c_symnum = st.symnum;
  cs->c_name = symbol_name(r, *raw, st.symnum);
  cs->c_naux = raw->aux_count;
  cs->c_value = raw->value;
  cs->c_sclass = raw->storage_class;
  cs->c_secnum = raw->section_number;
  cs->c_type = has_coff_type(r, raw->type) ? raw->type : 0;
  st.symnum += 1 + raw->aux_count;
  // In a PE image these symbols hold offsets from their section, so the section's address is
  // added: value 0x20 in a section at 0x401000 becomes 0x401020. Undefined symbols have no section
  // and keep their value.
  if (!r.pe || cs->c_secnum == 0) return;
  switch (cs->c_sclass) {
    case COFF_C_EXT:
    case COFF_C_THUMBEXT:
    case COFF_C_THUMBEXTFUNC:
    case C_SECTION:
    case C_PE_WEAK:
    case COFF_C_STAT:
    case COFF_C_THUMBSTAT:
    case COFF_C_THUMBSTATFUNC:
    case COFF_C_LABEL:
    case COFF_C_THUMBLABEL:
    case COFF_C_BLOCK:
    case COFF_C_FCN:
    case COFF_C_EFCN:
      for (vof_section *s = vof_first_section(r.handle); s; s = s->next)
        if (s->target_index == cs->c_secnum) {
          cs->c_value += s->vma;
          break;
        }
      break;
    default:
      break;
  }
}

// Installed as st.read_one_symbol. It reads from the shared position, so entries taken through it
// are not seen again by the main loop. False means the table has ended or no read is active.
bool read_next_for_types(coff_symbol *cs, coff_aux_entry *aux) {
  coff_read *r = current_read();
  if (r == nullptr || uint64_t(coff_state().symnum) >= r->nsyms) return false;
  coff_symbol_entry raw{};
  read_one(*r, cs, &raw, aux);
  return true;
}

// Returns null for a name that is filtered out, so callers must test the result before using it.
minimal_symbol *record_minimal_symbol(minimal_symbol_reader &reader, const coff_symbol *cs,
                                      uint64_t address, minimal_symbol_type kind, int section) {
  const char *name = cs->c_name;
  if (name[0] == '@') return nullptr;
  // Import fix-up symbols: "__fu", digits, "__".
  if (kind == mst_text && !is_function_type(*current_read(), cs->c_type) &&
      std::strncmp(name, "__fu", 4) == 0) {
    const char *p = name + 4;
    if (*p >= '0' && *p <= '9') {
      while (*p >= '0' && *p <= '9') ++p;
      if (std::strcmp(p, "__") == 0) return nullptr;
    }
  }
  return reader.record_symbol(name, std::strlen(name), true, address, kind, section);
}

void coff_start_symtab(objfile *of, const char *name) {
  coff_state().within_function = 0;
  start_symtab(of, name, nullptr, 0, language_unknown);
  set_debug_format_text("COFF");
}

// The name is stored in r first, so the pointer handed on stays valid after the caller's string is
// gone. Setting it also makes current_source_file_name() non-null, which the symbol pass takes to
// mean that a unit needs closing.
void complete_source_file(coff_read &r, const std::string &name, uint64_t start, uint64_t size) {
  r.last_source_file = name;
  set_last_source_file(r.last_source_file.c_str());
  r.cur_src_start_addr = start;
  r.cur_src_end_addr = start + size;
}

// The start address has to be set before end_symtab closes the unit. Clearing the name afterwards
// tells the symbol pass that no unit is waiting to be closed.
void coff_end_symtab(coff_read &r) {
  set_last_source_start_addr(r.cur_src_start_addr);
  end_symtab(r.cur_src_end_addr, r.of->sect_index_text);
  set_last_source_file(nullptr);
}

// The line numbers of the function whose entries start at LINE_POINTER.
void enter_linenos(coff_read &r, uint64_t line_pointer, int first_line, int last_line) {
  if (r.linetab.empty()) return;
  uint64_t offset;
  // A pointer below the table's start is taken as an offset into the table. With the table at
  // 5000, pointer 5060 gives offset 60, and pointer 60 gives a complaint and also offset 60.
  if (line_pointer < r.linetab_offset) {
    complaint("Line number pointer %ld lower than start of line numbers",
              static_cast<long>(line_pointer));
    if (line_pointer > r.linetab_size) return;
    offset = line_pointer;
  } else {
    offset = line_pointer - r.linetab_offset;
  }
  const uint64_t linesz = r.layout.line_size;
  zekarch *arch = r.of->arch;
  // The function's own entry comes first.
  for (uint64_t at = offset + linesz; at + linesz <= r.linetab.size(); at += linesz) {
    vof_coff_line line{};
    vof_coff_swap_line_in(r.handle, r.linetab.data() + at, &line);
    if (line.line == 0 || int64_t(line.line) > last_line) break;
    record_line(get_current_subfile(), first_line + int(line.line) - 1,
                zekarch_addr_bits_remove(arch, line.address + text_offset(r.of)));
  }
}

// Gives -1 and a null section when no section has the symbol's number. Callers decide whether that
// is an error.
int section_index_for(coff_read &r, const coff_symbol *cs, vof_section **found) {
  *found = nullptr;
  for (vof_section *s = vof_first_section(r.handle); s; s = s->next)
    if (s->target_index == cs->c_secnum) {
      *found = s;
      return section_index_with_specials(r.handle, s);
    }
  return -1;
}

// An external or static object: its minimal symbol, and its symbol when
// it has a COFF type.
void external_or_static(coff_read &r, minimal_symbol_reader &reader, coff_symbol *cs,
                        coff_aux_entry *aux) {
  // An undefined symbol is only a reference; its definition elsewhere supplies the address.
  if (cs->c_secnum == COFF_N_UNDEF) return;
  objfile *of = r.of;
  const bool external = cs->c_sclass == COFF_C_EXT || cs->c_sclass == COFF_C_THUMBEXT ||
                        cs->c_sclass == COFF_C_THUMBEXTFUNC;
  uint64_t address = cs->c_value;
  uint64_t offset = 0;
  int sec;
  minimal_symbol_type kind;
  if (cs->c_secnum == COFF_N_ABS) {
    kind = mst_abs;
    sec = coff_symbol_section_index(cs, of);
  } else {
    vof_section *section = nullptr;
    sec = section_index_for(r, cs, &section);
    // For these symbols a missing section is an internal error. A static outside a PE image skips
    // this block, so its offset stays 0.
    if (external || (cs->c_sclass == COFF_C_STAT && r.pe)) {
      if (sec == -1)
        raise_internal_error(zek_source_file, __LINE__, "Section index is uninitialized");
      offset = static_cast<size_t>(sec) < of->section_offsets.size()
                   ? of->section_offsets[static_cast<size_t>(sec)]
                   : 0;
    }
    // Leaves out COFF_C_THUMBEXTFUNC, which counts as external for code but takes the file-local
    // kind in data and bss sections.
    const bool ext_or_thumb = cs->c_sclass == COFF_C_EXT || cs->c_sclass == COFF_C_THUMBEXT;
    // The order matters: code sections are normally allocated and loaded too, so testing for data
    // first would claim them. A section that is allocated but not loaded is bss.
    if (section != nullptr && (section->flags & CODE)) {
      kind = external ? mst_text : mst_file_text;
      address = zekarch_addr_bits_remove(of->arch, address);
    } else if (section != nullptr && (section->flags & ALLOC) && (section->flags & LOAD)) {
      kind = ext_or_thumb ? mst_data : mst_file_data;
    } else if (section != nullptr && (section->flags & ALLOC)) {
      kind = ext_or_thumb ? mst_bss : mst_file_bss;
    } else {
      kind = mst_unknown;
    }
  }
  if (minimal_symbol *m = record_minimal_symbol(reader, cs, address, kind, sec))
    zekarch_coff_make_msymbol_special(of->arch, cs->c_sclass, m);
  if (cs->c_type != 0) {
    if (symbol *sym = coff_process_symbol(cs, aux, of)) {
      // The section offset is added only to the full symbol. The minimal symbol above was recorded
      // with the address before that offset.
      sym->value.address = address + offset;
      sym->section_index = sec;
    }
  }
}

// The symbol pass over the whole table.
void read_coff_symtab(coff_read &r, minimal_symbol_reader &reader) {
  objfile *of = r.of;
  coff_reader_state &st = coff_state();
  set_last_source_file(nullptr);
  coff_reset_types();
  coff_start_symtab(of, "");
  st.symnum = 0;
  st.coffread_objfile = of;
  st.nlist_nsyms = int(r.nsyms);
  st.read_one_symbol = read_next_for_types;
  st.leading_char = vof_leading_char(r.handle);
  // No symbol has number -1, so the comparison in the loop cannot match before the first file
  // symbol sets a real value.
  int64_t next_file_symnum = -1;
  // True from a file symbol until its ".text" section symbol arrives, so that only the first one
  // sets the unit's address range.
  bool in_source_file = false;
  std::string filestring;
  int depth = 0;
  // The function whose .bf comes next.
  coff_symbol fcn_cs_saved{};
  coff_symbol_entry fcn_sym_saved{};
  coff_aux_entry fcn_aux_saved{};
  bool have_function = false;
  // Kept from the function symbol and its .bf until the .ef, where the line numbers and the block
  // are finished.
  uint64_t fcn_line_ptr = 0, fcn_start_addr = 0, fcn_first_line_addr = 0;
  int fcn_first_line = 0;
  const uint64_t text_off = text_offset(of);

  while (uint64_t(st.symnum) < r.nsyms) {
    check_quit();
    coff_symbol cs_storage{};
    coff_symbol *cs = &cs_storage;
    coff_symbol_entry raw{};
    coff_aux_entry aux{};
    read_one(r, cs, &raw, &aux);

    // A file symbol's value is the number of the next file symbol, and the last one points at the
    // first global symbol. Reaching that number at a symbol of another class therefore means the
    // files are done, and the globals get a unit of their own.
    if (next_file_symnum == cs->c_symnum && cs->c_sclass != COFF_C_FILE) {
      if (current_source_file_name() != nullptr) coff_end_symtab(r);
      coff_start_symtab(of, "_globals_");
      if (subfile *sf = get_current_subfile()) sf->lang = language_minimal;
      complete_source_file(r, "_globals_", 0, 0);
    }
    // Type symbols can come before the file's ".text" symbol, and they need a named unit. The
    // empty range given here is replaced when ".text" is seen.
    if (current_source_file_name() == nullptr && cs->c_type != 0 && cs->c_secnum == COFF_N_DEBUG)
      complete_source_file(r, filestring, 0, 0);

    // A typedef of a function type is excluded, since it defines no code. For a real function only
    // the minimal symbol is made here; the full one waits for .bf, and the entry is saved until
    // then.
    if (is_function_type(r, cs->c_type) && cs->c_sclass != COFF_C_TPDEF) {
      // A value of 0 without a real section is a mere reference to a function defined elsewhere,
      // so no minimal symbol is made.
      if (!(cs->c_secnum <= 0 && cs->c_value == 0))
        record_minimal_symbol(reader, cs, cs->c_value, mst_text, coff_symbol_section_index(cs, of));
      fcn_line_ptr = aux.line_pointer;
      fcn_start_addr = cs->c_value;
      fcn_cs_saved = *cs;
      fcn_sym_saved = raw;
      fcn_aux_saved = aux;
      have_function = true;
      continue;
    }

    switch (cs->c_sclass) {
      case COFF_C_EFCN:
      case C_EXTDEF:
      case C_ULABEL:
      case C_USTATIC:
      case C_LINE:
      case C_ALIAS:
      case COFF_C_HIDDEN:
        complaint("Bad n_sclass for symbol %s", cs->c_name);
        break;
      case COFF_C_FILE:
        next_file_symnum = int64_t(cs->c_value);
        filestring = cs->c_naux > 0 ? file_name_of(r, aux, cs->c_symnum) : "";
        // Ends the previous file's unit. For the first file symbol there is usually none to end,
        // and the unit opened before the loop goes on being used.
        if (current_source_file_name() != nullptr) {
          coff_end_symtab(r);
          coff_start_symtab(of, filestring.c_str());
        }
        in_source_file = true;
        break;
      case COFF_C_LABEL:
        // Labels inside a function are left out. Elsewhere they are handled like statics, which is
        // what the fallthrough is for.
        if (st.within_function) break;
        [[fallthrough]];
      case COFF_C_STAT:
      case COFF_C_THUMBLABEL:
      case COFF_C_THUMBSTAT:
      case COFF_C_THUMBSTATFUNC:
        if (cs->c_name[0] == '.') {
          if (std::strcmp(cs->c_name, ".text") == 0 && in_source_file) {
            // The section symbol's auxiliary holds the section's length. Value 0x1000, length
            // 0x200 and a text offset of 0x400000 give the range 0x401000 to 0x401200.
            complete_source_file(r, filestring, cs->c_value + text_off, aux.section_length);
            in_source_file = false;
          }
          break;
        }
        if (cs->c_type == 0) {
          static const char *const prefixes[] = {"LI%",  "LF%",  "LC%",  "LP%",
                                                 "LPB%", "LBB%", "LBE%", "LPBX%"};
          bool compiler_label = false;
          for (const char *prefix : prefixes)
            if (std::strncmp(cs->c_name, prefix, std::strlen(prefix)) == 0) compiler_label = true;
          if (compiler_label) break;
        }
        external_or_static(r, reader, cs, &aux);
        break;
      case COFF_C_EXT:
      case COFF_C_THUMBEXT:
      case COFF_C_THUMBEXTFUNC:
        external_or_static(r, reader, cs, &aux);
        break;
      case COFF_C_FCN:
        if (std::strcmp(cs->c_name, ".bf") == 0) {
          st.within_function = 1;
          if (cs->c_naux != 1) complaint("`.bf' symbol %d has no aux entry", cs->c_symnum);
          // The absolute source line of the function's start, to which the relative numbers in its
          // line entries are added.
          fcn_first_line = aux.declaration_line;
          fcn_first_line_addr = cs->c_value;
          depth = 0;
          // The block starts at the function symbol's address, not at the value of .bf, which is
          // kept for the line of a one-line function.
          context_stack *newobj = push_context(depth, fcn_start_addr + text_off);
          if (have_function) {
            fcn_cs_saved.c_name = symbol_name(r, fcn_sym_saved, fcn_cs_saved.c_symnum);
            // The function's symbol is stored in the context so that .ef can find it as cstk.name.
            // A .bf without a preceding function leaves the name null, and its .ef is then
            // rejected.
            newobj->name = coff_process_symbol(&fcn_cs_saved, &fcn_aux_saved, of);
          }
        } else if (std::strcmp(cs->c_name, ".ef") == 0) {
          // Raises an error that ends the whole read, unlike the mismatches below, which only
          // complain and go on.
          if (!st.within_function) raise_error("Bad coff function information.");
          if (outermost_context_p()) {
            complaint("`.ef' symbol without matching `.bf' symbol ignored starting at symnum %d",
                      cs->c_symnum);
            st.within_function = 0;
            break;
          }
          context_stack cstk = pop_context();
          // After the function's context is popped nothing may be left on the stack. A remaining
          // context means that a .bb inside the function was never closed.
          if (!outermost_context_p() || cstk.name == nullptr) {
            complaint("Unmatched .ef symbol(s) ignored starting at symnum %d", cs->c_symnum);
            st.within_function = 0;
            break;
          }
          int fcn_last_line;
          if (cs->c_naux != 1) {
            complaint("`.ef' symbol %d has no aux entry", cs->c_symnum);
            // With no last line known, the largest int lets enter_linenos run until a zero line or
            // the table's end stops it.
            fcn_last_line = 0x7fffffff;
          } else {
            fcn_last_line = aux.declaration_line;
          }
          // The last line is relative as well, so 1 means the whole function is on one source
          // line, and a single entry at the .bf address is enough.
          if (fcn_last_line == 1)
            record_line(get_current_subfile(), fcn_first_line,
                        zekarch_addr_bits_remove(of->arch, fcn_first_line_addr + text_off));
          else
            enter_linenos(r, fcn_line_ptr, fcn_first_line, fcn_last_line);
          // The end comes from the size in the function's saved auxiliary: start 0x1000 and size
          // 0x40 give an end of 0x1040 before the text offset is added.
          finish_block(cstk.name, cstk.blocks_at_entry, nullptr, cstk.start_addr,
                       fcn_cs_saved.c_value + fcn_aux_saved.function_size + text_off);
          st.within_function = 0;
        }
        break;
      case COFF_C_BLOCK:
        if (std::strcmp(cs->c_name, ".bb") == 0) {
          // The depth is raised before the push, so the outermost .bb gets 1 and 0 remains the
          // function's own context.
          push_context(++depth, cs->c_value + text_off);
        } else if (std::strcmp(cs->c_name, ".eb") == 0) {
          if (outermost_context_p()) {
            complaint("`.eb' symbol without matching `.bb' symbol ignored starting at symnum %d",
                      cs->c_symnum);
            break;
          }
          context_stack cstk = pop_context();
          // The popped context must carry the current depth. An .eb that meets the function's
          // context, at depth 0, after a stray count shows up here and makes no block.
          if (depth-- != cstk.depth) {
            complaint("Mismatched .eb symbol ignored starting at symnum %d", st.symnum);
            // The outer block's symbols went with its context.
            free_pending_list(&cstk.locals);
            break;
          }
          // A block without local symbols is not recorded. Either way the enclosing scope's list
          // is put back afterwards, so later symbols join the right scope.
          if (*get_local_symbols() != nullptr && !outermost_context_p())
            finish_block(nullptr, cstk.blocks_at_entry, nullptr, cstk.start_addr,
                         cs->c_value + text_off);
          else
            // No block takes them (a block outside any function).
            free_pending_list(get_local_symbols());
          *get_local_symbols() = cstk.locals;
        }
        break;
      // Whatever is left, such as tags, typedefs, arguments and locals, goes to the type reader,
      // which can take further entries through the callback.
      default:
        coff_process_symbol(cs, &aux, of);
        break;
    }
  }

  // A PE image stripped of its symbol table may still export names, and those are then the names
  // this pass can supply.
  if (r.nsyms == 0 && r.pe) read_pe_exported_symbols(reader, of);
  if (current_source_file_name() != nullptr) coff_end_symtab(r);
  // Has to wait until the last unit is closed, as an opaque type in one unit may be defined in a
  // later one.
  for (compunit_symtab *cust = of->compunits; cust; cust = cust->next)
    coff_patch_opaque_types(cust);
  st.coffread_objfile = nullptr;
}

// Reads [position, position + size) of the file, or fails with MESSAGE.
bool read_region(vof *handle, uint64_t position, uint64_t size, void *out) {
  // Succeeds without looking at the position, so an empty region is fine anywhere.
  if (size == 0) return true;
  // The position is tested first so that the subtraction cannot wrap, and adding position and
  // size, which could overflow, is avoided.
  if (position > vof_effective_file_size(handle) ||
      size > vof_effective_file_size(handle) - position)
    return false;
  if (vof_set_file_position(handle, static_cast<file_ptr>(position), SEEK_SET) != 0) return false;
  return vof_read_bytes(out, static_cast<int64_t>(size), handle) == static_cast<int64_t>(size);
}

// Loads one span covering the line entries of all sections, gaps included. With 6-byte entries, 10
// at 5000 and 5 at 5100 give the span 5000 to 5130, which is 130 bytes.
void read_line_numbers(coff_read &r, coff_symfile_info *info) {
  vof *handle = r.handle;
  info->min_lineno_offset = 0;
  info->max_lineno_offset = 0;
  for (vof_section *s = vof_first_section(handle); s; s = s->next) {
    if (s->line_count == 0) continue;
    const uint64_t start = uint64_t(s->line_file_offset);
    const uint64_t end = start + uint64_t(s->line_count) * r.layout.line_size;
    // Zero stands for "none seen yet" in the minimum.
    if (info->min_lineno_offset == 0 || start < info->min_lineno_offset)
      info->min_lineno_offset = start;
    if (end > info->max_lineno_offset) info->max_lineno_offset = end;
  }
  // No section has line numbers. linetab stays empty, and enter_linenos then returns at once.
  if (info->max_lineno_offset <= info->min_lineno_offset) return;
  const uint64_t size = info->max_lineno_offset - info->min_lineno_offset;
  // Checked before the allocation, so a bad count cannot ask for more memory than the file's size.
  if (size > vof_effective_file_size(handle))
    raise_error("\"%s\": error reading line numbers.", vof_file_name(handle));
  r.linetab.assign(size + r.layout.line_size, 0);
  if (!read_region(handle, info->min_lineno_offset, size, r.linetab.data()))
    raise_error("\"%s\": error reading line numbers.", vof_file_name(handle));
  r.linetab_offset = info->min_lineno_offset;
  r.linetab_size = size;
}

// Leaves r.strings empty when there is no table, and string_at then rejects whatever offset it is
// given. A table that claims more than the file holds is an error instead.
void read_string_table(coff_read &r, uint64_t position) {
  if (position == 0) return;
  vof *handle = r.handle;
  uint8_t length_bytes[4];
  // Fewer than four bytes there: no string table.
  if (!read_region(handle, position, 4, length_bytes)) return;
  const bool big = vof_header_big_endian(handle);
  const uint32_t length = big ? uint32_t(length_bytes[0]) << 24 | uint32_t(length_bytes[1]) << 16 |
                                    uint32_t(length_bytes[2]) << 8 | length_bytes[3]
                              : uint32_t(length_bytes[3]) << 24 | uint32_t(length_bytes[2]) << 16 |
                                    uint32_t(length_bytes[1]) << 8 | length_bytes[0];
  // The length counts its own four bytes, so a smaller value cannot describe a table.
  if (length < 4) return;
  if (length > vof_effective_file_size(handle) - position)
    raise_error("\"%s\": can't get string table", vof_file_name(handle));
  r.strings.assign(length, '\0');
  // The length field is kept in place so that the offsets stored in symbols index the buffer
  // directly.
  std::memcpy(r.strings.data(), length_bytes, 4);
  if (length == 4) return;
  // The final NUL is required because string_at returns bare pointers; without it a scan of the
  // last name would run off the buffer.
  if (!read_region(handle, position + 4, length - 4, r.strings.data() + 4) ||
      r.strings.back() != '\0')
    raise_error("\"%s\": can't get string table", vof_file_name(handle));
}

// Sections the later passes need: the text range, the stab sections.
void locate_sections(vof *handle, coff_symfile_info *info) {
  for (vof_section *s = vof_first_section(handle); s; s = s->next) {
    const char *name = s->name;
    if (std::strcmp(name, ".text") == 0) {
      info->textaddr = s->vma;
      info->textsize += uint32_t(s->size);
    } else if (std::strncmp(name, ".text", 5) == 0) {
      info->textsize += uint32_t(s->size);
    } else if (std::strcmp(name, ".stabstr") == 0) {
      info->stabstrsect = s;
    } else if (std::strncmp(name, ".stab", 5) == 0) {
      const char *p = name + 5;
      while (*p >= '0' && *p <= '9') ++p;
      // Only digits may follow the prefix: ".stab" and ".stab12" are taken, ".stab.excl" is not.
      if (*p == '\0') info->stabsects.push_back(s);
    }
  }
}

void coff_symfile_init(objfile *of) {
  // The registry owns the record from here on and releases it through free_symfile_info.
  registry_set_data(&of->data, coff_symfile_info_key(), new coff_symfile_info());
  of->flags |= OBJF_UNORDERED_FUNCS;
}

// PE import stubs "_imp_NAME"/"__imp_NAME" make NAME's code a trampoline.
void mark_import_trampolines(objfile *of) {
  const char lead = vof_leading_char(of->ovof);
  for (minimal_symbol &msym : of->shared_data->msymbols) {
    minimal_symbol *m = &msym;
    // The import symbol itself is the data slot that holds the address. The code symbol with the
    // bare name is the one that gets retyped.
    if (m->type != mst_data) continue;
    const char *name = m->linkage_name;
    const char *rest = nullptr;
    if (std::strncmp(name, "__imp_", 6) == 0)
      rest = name + 6;
    else if (std::strncmp(name, "_imp_", 5) == 0)
      rest = name + 5;
    if (rest == nullptr) continue;
    // With '_' as the leading character, "__imp__Foo" leaves "_Foo" after the prefix and "Foo"
    // after this step.
    if (lead != 0 && *rest == lead) ++rest;
    bound_minimal_symbol found = lookup_minimal_symbol(rest, nullptr, of);
    if (found.minsym != nullptr && found.minsym->type == mst_text)
      found.minsym->type = mst_solib_trampoline;
  }
}

void coff_symfile_read(objfile *of, unsigned symfile_flags) {
  coff_symfile_info *info = symfile_info(of);
  if (info == nullptr) {
    coff_symfile_init(of);
    info = symfile_info(of);
  }
  vof *handle = of->ovof;
  // The record outlives a single read, so old results are cleared; otherwise a second read would
  // list the stab sections twice.
  info->stabsects.clear();
  info->stabstrsect = nullptr;
  info->textaddr = 0;
  info->textsize = 0;
  coff_read r;
  r.of = of;
  r.handle = handle;
  if (!vof_coff_layout_of(handle, &r.layout))
    raise_error("%s: %s", vof_file_name(handle), vof_error_text(vof_last_error()));
  const char *target = vof_vector_name(handle);
  r.pe = std::strncmp(target, "pe", 2) == 0 || std::strncmp(target, "epoc-pe", 7) == 0;
  r.nsyms = r.layout.entry_count;
  const uint64_t symtab = uint64_t(r.layout.symtab_position);
  const uint64_t file_size = vof_effective_file_size(handle);
  // The table's bytes as far as the file holds them: an entry past them
  // fails as a short read when the pass reaches it.
  const uint64_t wanted = r.nsyms * r.layout.symbol_size;
  // Dividing back detects a product that overflowed. Later code relies on this when it multiplies
  // symbol numbers by the entry size.
  if (r.nsyms != 0 && wanted / r.nsyms != r.layout.symbol_size)
    raise_error("%s: error reading symbols", objfile_name(of));
  // With the table at 1000, 1800 bytes wanted and a file of 2000, the 1000 bytes present are
  // loaded.
  const uint64_t present = symtab < file_size ? std::min(wanted, file_size - symtab) : 0;
  r.symbols.resize(present);
  if (present != 0 && !read_region(handle, symtab, present, r.symbols.data()))
    raise_error("%s: error reading symbols", objfile_name(of));
  if (r.nsyms != 0) read_line_numbers(r, info);
  // The string table directly follows the symbol table, so its position uses the full size wanted,
  // not the part present. Position 0 means there is no symbol table and hence no strings.
  read_string_table(r, symtab == 0 ? 0 : symtab + wanted);

  // Must be set before the pass starts, since record_minimal_symbol and the type reader's callback
  // both use it. The guard below clears it again, because r dies with this function.
  current_read() = &r;
  scope_exit reset_read([] {
    // A read ended by an error leaves its unit open.
    discard_current_builder();
    current_read() = nullptr;
    coff_state().read_one_symbol = nullptr;
    coff_state().coffread_objfile = nullptr;
  });
  {
    minimal_symbol_reader reader(of);
    read_coff_symtab(r, reader);
    // The trampoline search after this block looks names up in the objfile, so the symbols have to
    // be installed first.
    reader.install();
  }
  if (r.pe) mark_import_trampolines(of);

  // This flag holds back only the stabs; the DWARF test below does not depend on it.
  if (!(of->flags & OBJF_SKIP_DEBUG_INFO)) {
    locate_sections(handle, info);
    if (!info->stabsects.empty()) {
      // Stab entries keep their text in the string section, so they cannot be read without it.
      if (info->stabstrsect == nullptr)
        raise_error(
            "The debugging information in `%s' is corrupted.\nThe file has a `.stabs' "
            "section, but no `.stabstr' section.",
            vof_file_name(handle));
      stabs_in_coff_build(of, info->textaddr, info->textsize, info->stabsects, info->stabstrsect);
    }
  }
  if (dwarf_objfile_has_info(of, nullptr, false)) {
    dwarf_build_partial_symtabs(of);
    build_fde_table(of);
  }
  const bool has_partial_symbols =
      of->partial_symtabs != nullptr && of->partial_symtabs->psymtabs != nullptr;
  // The backlink test keeps a file that is itself a separate debug file from searching for another
  // one.
  if (!has_partial_symbols && !of->separate_debug_objfile && !of->separate_debug_objfile_backlink) {
    // The build ID is tried first, and the debug link only when that finds nothing.
    std::string debug_file = separate_debug_file_by_build_id(of);
    if (debug_file.empty()) debug_file = find_debuglink_file(of);
    if (!debug_file.empty()) {
      // The reference is held until the debug file has been added, and the local one is dropped at
      // the end of this block.
      zek_vof_ref_ptr debug_handle(open_symbol_file_handle(debug_file.c_str()));
      add_separate_debug_symbol_file(debug_handle.get(), debug_file.c_str(), symfile_flags, of);
    }
  }
}

// Its partial symtabs come from stabs and DWARF alike, each expanded by
// the reader that built it.
class coff_reader final : public object_file_reader {
 public:
  void init(objfile *of) const override { coff_symfile_init(of); }
  const debug_info_reader *read(objfile *of, unsigned symfile_flags) const override {
    coff_symfile_read(of, symfile_flags);
    return &psym_reader;
  }
};

// Registered by address, so it needs static lifetime. It has no data members, so one object serves
// all objfiles.
const coff_reader coff_symbols;

}  // namespace

void _initialize_coffread() {
  static_cast<void>(coff_symfile_info_key());
  register_symbol_reader(FLAVOUR_COFF, &coff_symbols);
  register_coff_symbol_impls();
}
