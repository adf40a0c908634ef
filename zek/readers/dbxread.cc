// The stabs partial-symbol reader over an ELF file's .stab/.stabstr
// sections: the per-objfile record, the entry stream shared with the
// expansion, and the scan that makes one partial symtab per unit.
#include "zek/readers/dbxread.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "libmoru/obstack.h"
#include "libmoru/strutil.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/cp_support.h"
#include "zek/readers/dbxread_internal.h"
#include "zek/readers/stabsread.h"
#include "zek/support/registry.h"
#include "zek/support/warnings.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/zek_vof.h"
#include "zeksupport/errors.h"
#include "zek/symtab/filename_language.h"

namespace {

void free_file_info(void *, void *data) { delete static_cast<stabs_file_info *>(data); }
registry_data *file_info_key() {
  static registry_data *key =
      registry_register_data(&objfile_data_registry(), nullptr, free_file_info);
  return key;
}
[[maybe_unused]] registry_data *const file_info_key_made = file_info_key();

}  // namespace

stabs_file_info *objfile_stabs_info(objfile *of) {
  return static_cast<stabs_file_info *>(registry_data_get(&of->data, file_info_key()));
}

stab_stream &current_stab_stream() {
  static stab_stream stream;
  return stream;
}

bool read_stab_entry(stab_stream &s, stab_entry *e) {
  const stabs_file_info *info = s.info;
  if (info == nullptr || s.pos >= s.end || info->entry_size > s.end - s.pos) return false;
  vof_cursor c(info->entries + s.pos, info->entry_size, info->big_endian);
  e->strx = c.u32();
  e->type = c.u8();
  e->other = c.u8();
  e->desc = c.u16();
  const uint32_t v = c.u32();
  e->value =
      info->sign_extend ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v))) : v;
  s.pos += info->entry_size;
  return c.ok();
}

const char *stab_string_of(const stab_stream &s, const stab_entry &e) {
  const stabs_file_info *info = s.info;
  const uint64_t at = static_cast<uint64_t>(s.file_string_offset) + e.strx;
  if (info == nullptr || at >= info->string_size) {
    complaint("bad string table offset in symbol %d", stab_state().symnum);
    return "<bad string table offset>";
  }
  return info->strings + at;
}

const char *next_stab_string(objfile *) {
  stab_stream &s = current_stab_stream();
  stab_entry e;
  if (!read_stab_entry(s, &e)) raise_error("Premature end of file reading symbol table");
  ++stab_state().symnum;
  return stab_string_of(s, e);
}

uint64_t section_offset_or_zero(const objfile *of, int index) {
  return index >= 0 ? objfile_section_offset(of, index) : 0;
}

namespace {

// Names of minimal symbols from stab entries of linker kinds.
void record_minimal_symbol(minimal_symbol_reader &reader, objfile *of, const stab_entry &e,
                           const char *name, uint64_t *lowest_text) {
  minimal_symbol_type kind = mst_unknown;
  int section = -1;
  switch (e.type) {
    case 0x05:
      kind = mst_text;
      section = of->sect_index_text;
      break;
    case 0x07:
    case 0x1d:
      kind = mst_data;
      section = of->sect_index_data;
      break;
    case 0x09:
      kind = mst_bss;
      section = of->sect_index_bss;
      break;
    case 0x03:
      kind = mst_abs;
      break;
    case N_TEXT:
    case N_FN_SEQ:
    case N_FN:
    case 0xf0:
      kind = mst_file_text;
      section = of->sect_index_text;
      break;
    case N_DATA: {
      kind = mst_file_data;
      section = of->sect_index_data;
      const char leading = of->ovof != nullptr ? vof_leading_char(of->ovof) : 0;
      const char *bare = leading != 0 && name[0] == leading ? name + 1 : name;
      if (std::strcmp(name, "__DYNAMIC") == 0 ||
          (current_cp_abi.is_vtable_name != nullptr && is_vtable_name(bare)))
        kind = mst_data;
      break;
    }
    case N_BSS:
      kind = mst_file_bss;
      section = of->sect_index_bss;
      break;
    default:
      break;
  }
  reader.record_symbol(name, std::strlen(name), true, e.value, kind, section);
  if ((kind == mst_text || kind == mst_file_text) && e.value < *lowest_text) *lowest_text = e.value;
}

struct include_marker {
  std::string name;
  int32_t instance;
  partial_symtab *pst;
};

// State of one scan.
struct scan_state {
  objfile *of = nullptr;
  stabs_file_info *info = nullptr;
  minimal_symbol_reader *reader = nullptr;
  partial_symtab *pst = nullptr;
  std::vector<const char *> includes;
  std::vector<partial_symtab *> dependencies;
  std::vector<include_marker> bincl_list;
  bool text_low_pending = true;
  bool past_first_source = false;
  bool unit_has_lines = false;
  uint64_t lowest_text = UINT64_MAX;
  uint64_t last_function_start = 0;
  int64_t previous_so = -10;
  int64_t first_so = 0;
  std::string pending_directory;
  bool has_pending_directory = false;
  language lang = language_unknown;
  int data_section = -1;
  uint32_t next_string_base = 0;
};

stabs_unit_locator *locator_of(partial_symtab *pst) {
  return psymtab_record<stabs_unit_locator>(pst);
}

partial_symtab *end_stabs_partial_symtab(scan_state &s, int64_t capping_offset,
                                         uint64_t capping_text) {
  objfile *of = s.of;
  partial_symtab *pst = s.pst;
  stabs_unit_locator *loc = locator_of(pst);
  if (capping_offset != -1 && capping_offset >= loc->offset)
    loc->length = static_cast<uint32_t>(capping_offset - loc->offset);
  psymtab_set_text_high(pst, capping_text);
  if (zekarch_sofun_address_maybe_missing(objfile_architecture(of))) {
    if (s.text_low_pending) {
      pst->raw_text_low = pst->raw_text_high;
    } else {
      for (partial_symtab *p = objfile_psymtabs(of).psymtabs; p; p = p->next)
        if (p != pst && p->text_low_valid && !p->text_high_valid)
          psymtab_set_text_high(p, pst->raw_text_low);
    }
  }
  finish_partial_symtab(of, pst);
  psymtab_storage &storage = objfile_psymtabs(of);
  if (!s.dependencies.empty()) {
    pst->dependencies = static_cast<partial_symtab **>(
        obstack_alloc(storage.get_obstack(), sizeof(partial_symtab *) * s.dependencies.size()));
    std::memcpy(static_cast<void *>(pst->dependencies), s.dependencies.data(),
                sizeof(partial_symtab *) * s.dependencies.size());
    pst->dependency_count = static_cast<int>(s.dependencies.size());
  }
  // Looking up a header's name reads the unit that included it.
  for (const char *name : s.includes) {
    partial_symtab *sub = new_psymtab_record(name, of);
    auto *sub_loc = new (obstack_alloc(&of->objfile_obstack, sizeof(stabs_unit_locator)))
        stabs_unit_locator(*loc);
    sub_loc->offset = 0;
    sub_loc->length = 0;
    sub->read_in_data = sub_loc;
    sub->reader = &stabs_debug_reader;
    sub->dependencies = static_cast<partial_symtab **>(
        obstack_alloc(storage.get_obstack(), sizeof(partial_symtab *)));
    sub->dependencies[0] = pst;
    sub->dependency_count = 1;
    sub->user = pst;
  }
  const bool empty = s.includes.empty() && s.dependencies.empty() && pst->global_count == 0 &&
                     pst->static_count == 0 && !s.unit_has_lines;
  s.pst = nullptr;
  s.includes.clear();
  s.dependencies.clear();
  s.unit_has_lines = false;
  if (empty) {
    recycle_psymtab(&storage, pst);
    return nullptr;
  }
  return pst;
}

void source_file(scan_state &s, const stab_entry &e, const char *name, int64_t symnum) {
  zekarch *arch = objfile_architecture(s.of);
  s.text_low_pending = e.value == 0 && zekarch_sofun_address_maybe_missing(arch);
  s.past_first_source = true;
  const uint32_t entry_size = s.info->entry_size;
  if (s.previous_so != symnum - 1) {
    s.first_so = symnum;
    if (s.pst != nullptr)
      end_stabs_partial_symtab(s, symnum * entry_size,
                               std::max<uint64_t>(e.value, s.pst->raw_text_high));
  }
  s.previous_so = symnum;
  if (*name == '\0') return;
  const size_t len = std::strlen(name);
  if (name[len - 1] == '/') {
    s.pending_directory = name;
    s.has_pending_directory = true;
    return;
  }
  if (s.pst != nullptr) return;
  s.pst = begin_partial_symtab(s.of, name, e.value);
  s.lang = language_from_file_name(name);
  auto *loc = new (obstack_alloc(&s.of->objfile_obstack, sizeof(stabs_unit_locator)))
      stabs_unit_locator{{},
                         static_cast<uint32_t>(s.first_so * entry_size),
                         0,
                         entry_size,
                         static_cast<uint32_t>(s.info->table_offset),
                         0,
                         current_stab_stream().file_string_offset,
                         static_cast<uint32_t>(s.lang)};
  s.pst->read_in_data = loc;
  s.pst->reader = &stabs_debug_reader;
  if (s.has_pending_directory) {
    s.pst->dirname = static_cast<const char *>(obstack_copy0(
        &s.of->objfile_obstack, s.pending_directory.data(), s.pending_directory.size()));
    s.has_pending_directory = false;
  }
}

void note_header_language(scan_state &s, const char *name) {
  const language l = language_from_file_name(name);
  if (l != language_unknown && !(l == language_c && s.lang == language_cplus)) s.lang = l;
}

bool already_included(const scan_state &s, const char *name) {
  if (s.pst != nullptr && file_name_compare(name, s.pst->filename) == 0) return true;
  for (const char *inc : s.includes)
    if (file_name_compare(name, inc) == 0) return true;
  return false;
}

const char *copy_name(objfile *of, const char *text, size_t len) {
  return static_cast<const char *>(obstack_copy0(&of->objfile_obstack, text, len));
}

// The enumerators of a type definition "t" or "T" become partial
// constants.
void add_enumerators(scan_state &s, const char *p) {
  while (*p != '\0' && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '(' || *p == ')' ||
                        *p == ',' || *p == '='))
    ++p;
  if (*p != 'e') return;
  ++p;
  if (*p == '-') {
    while (*p != '\0' && *p != ':') ++p;
    if (*p == ':') ++p;
  }
  while (*p != '\0' && *p != ';' && *p != ',') {
    stabs_continue(&p, s.of);
    const char *q = p;
    while (*q != '\0' && *q != ':') ++q;
    append_partial_symbol(std::string_view(p, static_cast<size_t>(q - p)), true, VAR_DOMAIN,
                          LOC_CONST, -1, SCOPE_STATIC, 0, s.lang, s.of);
    p = q;
    while (*p != '\0' && *p != ',') ++p;
    if (*p == ',') ++p;
  }
}

void symbol_definition(scan_state &s, const stab_entry &e, const char *name) {
  objfile *of = s.of;
  if (s.pst != nullptr && e.type == N_FUN && *name == '\0') {
    const uint64_t end = e.value + s.last_function_start;
    if (s.pst->raw_text_high == 0 || end > s.pst->raw_text_high) psymtab_set_text_high(s.pst, end);
    return;
  }
  const char *colon = std::strchr(name, ':');
  if (colon == nullptr) return;
  std::string sym_name(name, static_cast<size_t>(colon - name));
  if (s.lang == language_cplus) {
    std::string canonical = cp_canonical_name_string(sym_name.c_str());
    if (!canonical.empty()) sym_name = std::move(canonical);
  }
  const char descriptor = colon[1];
  switch (descriptor) {
    case 'S':
    case 'G':
      append_partial_symbol(sym_name, true, VAR_DOMAIN, LOC_STATIC,
                            static_cast<short>(s.data_section),
                            descriptor == 'G' ? SCOPE_GLOBAL : SCOPE_STATIC, e.value, s.lang, of);
      return;
    case 'T':
      if (sym_name.size() >= 2 || (sym_name.size() == 1 && sym_name[0] != ' ')) {
        append_partial_symbol(sym_name, true, STRUCT_DOMAIN, LOC_TYPEDEF, -1, SCOPE_STATIC, 0,
                              s.lang, of);
        if (colon[2] == 't')
          append_partial_symbol(sym_name, true, VAR_DOMAIN, LOC_TYPEDEF, -1, SCOPE_STATIC, 0,
                                s.lang, of);
      }
      add_enumerators(s, colon + 2);
      return;
    case 't':
      if (!sym_name.empty())
        append_partial_symbol(sym_name, true, VAR_DOMAIN, LOC_TYPEDEF, -1, SCOPE_STATIC, e.value,
                              s.lang, of);
      add_enumerators(s, colon + 2);
      return;
    case 'c':
      append_partial_symbol(sym_name, true, VAR_DOMAIN, LOC_CONST, -1, SCOPE_STATIC, 0, s.lang, of);
      return;
    case 'f':
    case 'F': {
      if (s.pst == nullptr) {
        complaint("function `%s' appears to be defined outside of all compilation units",
                  sym_name.c_str());
        return;
      }
      uint64_t value = e.value;
      if (value == 0 && zekarch_sofun_address_maybe_missing(objfile_architecture(of))) {
        bound_minimal_symbol m = stab_function_minimal_symbol(name, s.pst->filename, of);
        if (m.minsym != nullptr) value = m.minsym->address;
      }
      if (s.text_low_pending || (value != 0 && value < s.pst->raw_text_low)) {
        s.pst->raw_text_low = value;
        s.text_low_pending = false;
      }
      s.last_function_start = value;
      append_partial_symbol(sym_name, true, VAR_DOMAIN, LOC_BLOCK,
                            static_cast<short>(of->sect_index_text),
                            descriptor == 'F' ? SCOPE_GLOBAL : SCOPE_STATIC, value, s.lang, of);
      return;
    }
    case 'V':
    case '(':
    case '-':
    case '#':
    case ':':
      return;
    default:
      if (std::isdigit(static_cast<unsigned char>(descriptor))) return;
      complaint("unknown symbol descriptor `%c'", descriptor);
      return;
  }
}

void scan_entry(scan_state &s, const stab_entry &e, int64_t symnum) {
  stab_stream &stream = current_stab_stream();
  switch (e.type) {
    case N_UNDF:
      if (s.info->per_file_strings && e.strx == 1) {
        const uint32_t base = s.next_string_base;
        stream.file_string_offset = base;
        s.next_string_base += static_cast<uint32_t>(e.value);
        if (s.next_string_base < base)
          raise_error("string table offset backs up at %d", static_cast<int>(symnum));
        s.past_first_source = true;
      }
      return;
    case 0x05:
    case 0x07:
    case 0x09:
    case 0x03:
    case 0x1d:
    case N_DATA:
    case N_BSS:
    case 0xf1:
    case 0xf3:
    case 0xf5:
      record_minimal_symbol(*s.reader, s.of, e, stab_string_of(stream, e), &s.lowest_text);
      return;
    case N_TEXT:
    case N_FN_SEQ:
    case N_FN:
    case 0xf0: {
      const char *name = stab_string_of(stream, e);
      const size_t len = std::strlen(name);
      if ((name[0] == '-' && name[1] == 'l') ||
          (len > 2 && std::strcmp(name + len - 2, ".o") == 0)) {
        if (s.past_first_source && s.pst != nullptr && e.value >= s.pst->raw_text_low)
          end_stabs_partial_symtab(s, symnum * s.info->entry_size,
                                   std::max<uint64_t>(e.value, s.pst->raw_text_high));
        else
          s.past_first_source = true;
        return;
      }
      record_minimal_symbol(*s.reader, s.of, e, name, &s.lowest_text);
      return;
    }
    case N_SO:
      source_file(s, e, stab_string_of(stream, e), symnum);
      return;
    case N_BINCL: {
      const char *name = stab_string_of(stream, e);
      note_header_language(s, name);
      if (s.pst == nullptr) {
        complaint("N_BINCL %s not in entries for any file, at symtab pos %d", name,
                  static_cast<int>(symnum));
        return;
      }
      s.bincl_list.push_back({name, static_cast<int32_t>(e.value), s.pst});
      s.includes.push_back(copy_name(s.of, name, std::strlen(name)));
      return;
    }
    case N_SOL: {
      const char *name = stab_string_of(stream, e);
      note_header_language(s, name);
      if (s.pst == nullptr || already_included(s, name)) return;
      s.includes.push_back(copy_name(s.of, name, std::strlen(name)));
      return;
    }
    case N_EXCL: {
      const char *name = stab_string_of(stream, e);
      const int32_t instance = static_cast<int32_t>(e.value);
      for (const include_marker &m : s.bincl_list) {
        if (m.instance != instance || file_name_compare(m.name.c_str(), name) != 0) continue;
        if (m.pst != s.pst &&
            std::find(s.dependencies.begin(), s.dependencies.end(), m.pst) == s.dependencies.end())
          s.dependencies.push_back(m.pst);
        return;
      }
      complaint("\"repeated\" header file %s not previously seen, at symtab pos %d", name,
                static_cast<int>(symnum));
      return;
    }
    case N_ENDM:
      if (s.pst != nullptr && zekarch_sofun_address_maybe_missing(objfile_architecture(s.of)))
        end_stabs_partial_symtab(s, symnum * s.info->entry_size, 0);
      return;
    case N_GSYM:
    case N_FUN:
    case N_STSYM:
    case N_LCSYM:
    case N_ROSYM:
    case N_PC:
    case N_M2C:
    case N_LSYM:
    case N_SCOPE:
    case 0xf6:
    case 0xf8:
      symbol_definition(s, e, stab_string_of(stream, e));
      return;
    case 0x01:
    case 0x02:
    case 0x0a:
    case 0x0b:
    case 0x14:
    case 0x15:
    case 0x16:
    case 0x17:
    case 0x18:
    case 0x19:
    case 0x1a:
    case 0x1b:
    case 0x1c:
    case N_FNAME:
    case N_MAIN:
    case N_BNSYM:
    case N_NSYMS:
    case N_OBJ:
    case N_OPT:
    case N_RSYM:
    case N_DSLINE:
    case N_BSLINE:
    case N_DEFD:
    case N_ENSYM:
    case N_EHDECL:
    case N_CATCH:
    case N_SSYM:
    case N_ALIAS:
    case N_PSYM:
    case N_EINCL:
    case N_ENTRY:
    case N_LBRAC:
    case N_PATCH:
    case N_RBRAC:
    case N_BCOMM:
    case N_ECOMM:
    case N_ECOML:
    case 0xf2:
    case 0xf4:
    case N_LENG:
      return;
    default: {
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%x", e.type);
      complaint("unknown symbol type %s", hex);
      return;
    }
  }
}

void build_stabs_partial_symtabs(objfile *of, stabs_file_info *info,
                                 minimal_symbol_reader &reader) {
  scan_state s;
  s.of = of;
  s.info = info;
  s.reader = &reader;
  s.data_section = of->sect_index_data >= 0  ? of->sect_index_data
                   : of->sect_index_bss >= 0 ? of->sect_index_bss
                                             : of->sect_index_rodata;
  stab_stream &stream = current_stab_stream();
  stream = {info, 0, static_cast<size_t>(info->entry_count) * info->entry_size, 0};
  stab_state().next_symbol_text_func = next_stab_string;
  for (int64_t symnum = 0; symnum < info->entry_count; ++symnum) {
    check_quit();
    stab_state().symnum = static_cast<int>(symnum);
    stream.pos = static_cast<size_t>(symnum) * info->entry_size;
    // Line entries are the most frequent: only their type is looked at.
    if (info->entries[stream.pos + 4] == N_SLINE) {
      s.unit_has_lines = true;
      continue;
    }
    stab_entry e;
    if (!read_stab_entry(stream, &e)) break;
    scan_entry(s, e, symnum);
    // A continued string consumed entries of its own.
    symnum = std::max<int64_t>(symnum, stab_state().symnum);
  }
  if (s.pst != nullptr) {
    const uint64_t low = s.lowest_text != UINT64_MAX ? s.lowest_text : info->text_start;
    end_stabs_partial_symtab(s, static_cast<int64_t>(info->entry_count) * info->entry_size,
                             std::max<uint64_t>(s.pst->raw_text_high, low + info->text_size));
  }
}

}  // namespace

bound_minimal_symbol stab_function_minimal_symbol(const char *string, const char *filename,
                                                  objfile *of) {
  const char *colon = std::strchr(string, ':');
  const std::string name(
      string, colon != nullptr ? static_cast<size_t>(colon - string) : std::strlen(string));
  for (const char *file : {filename, static_cast<const char *>(nullptr)}) {
    if (file == nullptr && filename == nullptr) continue;
    bound_minimal_symbol m = lookup_minimal_symbol(name.c_str(), file, of);
    if (m.minsym == nullptr) m = lookup_minimal_symbol((name + "_").c_str(), file, of);
    if (m.minsym != nullptr) return m;
    if (filename == nullptr) break;
  }
  return {};
}

namespace {

// A section's bytes: mapped, or for a relocatable object read as they are
// in the file (their relocations are not applied).
const uint8_t *section_bytes(objfile *of, vof_section *section, vof_size_type *size) {
  *size = 0;
  if (section->size == 0) return nullptr;
  if (!(section->flags & RELOC)) {
    const uint8_t *bytes = zek_vof_map_section(section, size);
    if (bytes == nullptr)
      raise_error("%s: %s", vof_file_name(of->ovof), vof_error_text(vof_last_error()));
    return bytes;
  }
  auto *bytes = static_cast<uint8_t *>(
      obstack_alloc(&of->objfile_obstack, static_cast<size_t>(section->size)));
  if (!vof_get_section_contents(of->ovof, section, bytes, 0, section->size))
    raise_error("%s: %s", vof_file_name(of->ovof), vof_error_text(vof_last_error()));
  *size = section->size;
  return bytes;
}

// The stab section of an ELF object, relocated when the object is
// relocatable: its function and file entries hold their addresses in the
// relocations' addends, the words in the section being zero.
const uint8_t *relocated_section_bytes(objfile *of, vof_section *section, vof_size_type *size) {
  if (section->size == 0 || !(section->flags & RELOC) || !of->has_reader())
    return section_bytes(of, section, size);
  auto *buffer = static_cast<uint8_t *>(
      obstack_alloc(&of->objfile_obstack, static_cast<size_t>(section->size)));
  uint8_t *relocated = symfile_relocate_debug_section(of, section, buffer);
  if (relocated == nullptr) return section_bytes(of, section, size);
  *size = section->size;
  return relocated;
}

}  // namespace

namespace {

// Whether the section's bytes lie within the file: a mapping past its end
// faults when read.
bool section_within_file(const vof_section *section, uint64_t file_size) {
  if (section->size > file_size) return false;
  if (section->compress_status != COMPRESS_NONE || section->file_offset < 0) return true;
  return static_cast<uint64_t>(section->file_offset) <= file_size - section->size;
}

// The string table is checked before the entries are read.
void check_string_table_size(objfile *of, const vof_section *string_section) {
  if (string_section->size > vof_effective_file_size(of->ovof))
    raise_error("ridiculous string table size: %d bytes", static_cast<int>(string_section->size));
  if (!section_within_file(string_section, vof_effective_file_size(of->ovof)))
    raise_error("%s: %s", vof_file_name(of->ovof), vof_error_text(vof_error_file_truncated));
}

// What both formats share once the entries are in hand: the string table
// with one NUL past its end, and the partial symtabs.
void build_from_entries(objfile *of, std::unique_ptr<stabs_file_info> owned,
                        vof_section *string_section) {
  stabs_file_info *info = owned.get();
  vof_size_type size = 0;
  const uint8_t *strings = section_bytes(of, string_section, &size);
  auto *copy = static_cast<char *>(obstack_alloc(&of->objfile_obstack, size + 1));
  if (size != 0) std::memcpy(copy, strings, size);
  copy[size] = '\0';
  info->strings = copy;
  info->string_size = static_cast<uint32_t>(size);
  install_stabs_file_info(of, std::move(owned));
  build_stabs_from_file_info(of);
}

}  // namespace

void install_stabs_file_info(objfile *of, std::unique_ptr<stabs_file_info> info) {
  delete objfile_stabs_info(of);
  registry_set_data(&of->data, file_info_key(), info.release());
}

void build_stabs_from_file_info(objfile *of) {
  stabs_file_info *info = objfile_stabs_info(of);
  info->big_endian = vof_big_endian(of->ovof);
  info->sign_extend = vof_sign_extends_vma(of->ovof) != 0;
  info->entry_count = static_cast<uint32_t>(info->entries_size / info->entry_size);
  clear_global_symbol_chain();
  reset_stab_types();
  reserve_psymbol_lists(of, info->entry_count);
  minimal_symbol_reader reader(of);
  build_stabs_partial_symtabs(of, info, reader);
  reader.install();
}

void stabs_in_elf_build(objfile *of, vof_section *stab_section, vof_section *string_section) {
  vof *handle = of->ovof;
  clear_global_symbol_chain();
  auto owned = std::make_unique<stabs_file_info>();
  stabs_file_info *info = owned.get();
  uint64_t low = UINT64_MAX, high = 0;
  for (vof_section *sec = vof_first_section(handle); sec != nullptr; sec = sec->next) {
    if (!(sec->flags & CODE)) continue;
    low = std::min<uint64_t>(low, sec->vma);
    high = std::max<uint64_t>(high, sec->vma + sec->size);
  }
  if (low == UINT64_MAX) raise_error("Can't find any code sections in symbol file");
  // Functions and lines are placed relative to the text section.
  if (of->sect_index_text < 0) raise_error("Can't find .text section in symbol file");
  info->text_start = low;
  info->text_size = static_cast<uint32_t>(high - low);
  info->entry_size = 12;
  check_string_table_size(of, string_section);
  if (!section_within_file(stab_section, vof_effective_file_size(handle)))
    raise_error("%s: %s", vof_file_name(handle), vof_error_text(vof_error_file_truncated));
  vof_size_type stab_size = 0;
  info->entries = relocated_section_bytes(of, stab_section, &stab_size);
  info->entries_size = stab_size;
  info->table_offset = static_cast<uint64_t>(stab_section->file_offset);
  info->stab_section = stab_section;
  build_from_entries(of, std::move(owned), string_section);
}

namespace {

// The stabs reader, registered for ELF files: partial symtabs are built
// while the file is read.
class stabs_reader final : public psymbol_reader {
 public:
  // Stabs in ".stab" with their strings in ".stabstr".
  const debug_info_reader *read_elf_debug_info(objfile *of) const override {
    if (of->flags & OBJF_SKIP_DEBUG_INFO) return nullptr;
    vof_section *stab = vof_section_by_name(of->ovof, ".stab");
    vof_section *strings = vof_section_by_name(of->ovof, ".stabstr");
    if (stab == nullptr || strings == nullptr) return nullptr;
    stabs_in_elf_build(of, stab, strings);
    return this;
  }
  void expand_psymtab(partial_symtab *pst, objfile *of) const override { read_stabs_unit(pst, of); }
};

const stabs_reader elf_stabs;

}  // namespace

// Before any objfile is read: ELF files hand their stabs to it.
void _install_dbxread() { register_debug_reader(debug_info_kind::stabs, &elf_stabs); }

const debug_info_reader &stabs_debug_reader = elf_stabs;

void stabs_in_coff_build(objfile *of, uint64_t text_address, uint32_t text_size,
                         const std::vector<vof_section *> &stab_sections,
                         vof_section *string_section) {
  vof *handle = of->ovof;
  clear_global_symbol_chain();
  auto owned = std::make_unique<stabs_file_info>();
  stabs_file_info *info = owned.get();
  info->text_start = text_address;
  info->text_size = text_size;
  info->entry_size = 12;
  check_string_table_size(of, string_section);
  const uint64_t file_size = vof_effective_file_size(handle);
  uint64_t total = 0;
  for (vof_section *sec : stab_sections) {
    if (!section_within_file(sec, file_size) || total + sec->size > file_size)
      raise_error("%s: %s", vof_file_name(handle), vof_error_text(vof_error_file_truncated));
    total += sec->size;
  }
  if (stab_sections.size() == 1) {
    vof_size_type stab_size = 0;
    info->entries = section_bytes(of, stab_sections[0], &stab_size);
    info->entries_size = stab_size;
  } else {
    // Several sections read as one table, each within its own size.
    auto *joined = static_cast<uint8_t *>(obstack_alloc(&of->objfile_obstack, total + 1));
    size_t at = 0;
    for (vof_section *sec : stab_sections) {
      vof_size_type size = 0;
      const uint8_t *bytes = section_bytes(of, sec, &size);
      if (size != 0) std::memcpy(joined + at, bytes, size);
      at += size;
    }
    info->entries = joined;
    info->entries_size = at;
  }
  info->table_offset =
      stab_sections.empty() ? 0 : static_cast<uint64_t>(stab_sections[0]->file_offset);
  info->stab_section = stab_sections.empty() ? nullptr : stab_sections[0];
  build_from_entries(of, std::move(owned), string_section);
}
