// Per-file and per-section ELF data, made when a file is opened or a section
// created, and the table of special sections whose names give a new section
// its ELF type and flags.
#include <cstring>

#include "vof/elf/elf_vof.h"
#include "vof/target.h"

bool vof_elf_alloc_file_data(vof *file, size_t size, int object_id) {
  VOF_ASSERT(size >= sizeof(vof_elf_file_data));
  auto *t = static_cast<vof_elf_file_data *>(vof_arena_zalloc(file, size));
  if (t == nullptr) return false;
  t->object_id = unsigned(object_id) & 0x3f;
  if (file->direction != read_direction) {
    t->output =
        static_cast<vof_elf_output_data *>(vof_arena_zalloc(file, sizeof(vof_elf_output_data)));
    if (t->output == nullptr) return false;
    t->output->program_header_size = ~uint64_t(0);
  }
  file->format_data = t;
  return true;
}

bool vof_elf_start_object(vof *file) {
  return vof_elf_alloc_file_data(file, sizeof(vof_elf_file_data), elf_backend(file)->target_id);
}

bool vof_elf_start_core(vof *file) {
  if (!file->vector->op_start_format[vof_object](file)) return false;
  auto *core =
      static_cast<vof_elf_core_record *>(vof_arena_zalloc(file, sizeof(vof_elf_core_record)));
  if (core == nullptr) return false;
  elf_data_of(file)->core = core;
  return true;
}

bool vof_elf_new_section_hook(vof *file, vof_section *sec) {
  // The standard sections are shared by every file: nothing of this file's
  // arena may hang from them.
  if (vof_is_const_section(sec)) return true;
  const vof_elf_backend *backend = elf_backend(file);
  vof_elf_section_data *sdata = elf_data_of(sec);
  if (sdata == nullptr) {
    sdata =
        static_cast<vof_elf_section_data *>(vof_arena_zalloc(file, sizeof(vof_elf_section_data)));
    if (sdata == nullptr) return false;
    sec->format_data = sdata;
  }
  sec->uses_rela = backend->default_use_rela;
  if (file->direction != read_direction || (sec->flags & CREATED_BY_LINKER) != 0) {
    const vof_elf_special_section *ssect = backend->special_section_lookup(file, sec);
    if (ssect != nullptr) {
      if (sec->flags == 0 || (sec->flags & CREATED_BY_LINKER) != 0 ||
          ssect->type == SHT_INIT_ARRAY || ssect->type == SHT_FINI_ARRAY) {
        sdata->this_header.sh_type = ssect->type;
        sdata->this_header.sh_flags = ssect->attributes;
      }
    }
  }
  return _vof_generic_section_created(file, sec);
}

namespace {

constexpr uint64_t A = SHF_ALLOC, W = SHF_WRITE, X = SHF_EXECINSTR, T = SHF_TLS, E = SHF_EXCLUDE;

#define SS(name, suffix, type, flags) \
  { name, sizeof(name) - 1, suffix, type, flags }
#define SS_END \
  { nullptr, 0, 0, 0, 0 }

constexpr vof_elf_special_section special_b[] = {SS(".bss", -2, SHT_NOBITS, A | W), SS_END};
constexpr vof_elf_special_section special_c[] = {SS(".comment", 0, SHT_PROGBITS, 0),
                                                 SS(".ctf", 0, SHT_PROGBITS, 0), SS_END};
constexpr vof_elf_special_section special_d[] = {SS(".data", -2, SHT_PROGBITS, A | W),
                                                 SS(".data1", 0, SHT_PROGBITS, A | W),
                                                 SS(".debug", 0, SHT_PROGBITS, 0),
                                                 SS(".debug_line", 0, SHT_PROGBITS, 0),
                                                 SS(".debug_info", 0, SHT_PROGBITS, 0),
                                                 SS(".debug_abbrev", 0, SHT_PROGBITS, 0),
                                                 SS(".debug_aranges", 0, SHT_PROGBITS, 0),
                                                 SS(".dynamic", 0, SHT_DYNAMIC, A),
                                                 SS(".dynstr", 0, SHT_STRTAB, A),
                                                 SS(".dynsym", 0, SHT_DYNSYM, A),
                                                 SS_END};
constexpr vof_elf_special_section special_f[] = {
    SS(".fini", 0, SHT_PROGBITS, A | X), SS(".fini_array", -2, SHT_FINI_ARRAY, A | W), SS_END};
constexpr vof_elf_special_section special_g[] = {
    SS(".gnu.linkonce.b", -2, SHT_NOBITS, A | W), SS(".gnu.lto_", -1, SHT_PROGBITS, E),
    SS(".got", 0, SHT_PROGBITS, A | W),           SS(".gnu.version", 0, SHT_GNU_versym, 0),
    SS(".gnu.version_d", 0, SHT_GNU_verdef, 0),   SS(".gnu.version_r", 0, SHT_GNU_verneed, 0),
    SS(".gnu.liblist", 0, SHT_GNU_LIBLIST, A),    SS(".gnu.conflict", 0, SHT_RELA, A),
    SS(".gnu.hash", 0, SHT_GNU_HASH, A),          SS_END};
constexpr vof_elf_special_section special_h[] = {SS(".hash", 0, SHT_HASH, A), SS_END};
constexpr vof_elf_special_section special_i[] = {SS(".init", 0, SHT_PROGBITS, A | X),
                                                 SS(".init_array", -2, SHT_INIT_ARRAY, A | W),
                                                 SS(".interp", 0, SHT_PROGBITS, 0), SS_END};
constexpr vof_elf_special_section special_l[] = {SS(".line", 0, SHT_PROGBITS, 0), SS_END};
constexpr vof_elf_special_section special_n[] = {SS(".note.GNU-stack", 0, SHT_PROGBITS, 0),
                                                 SS(".note", -1, SHT_NOTE, 0), SS_END};
constexpr vof_elf_special_section special_p[] = {SS(".preinit_array", -2, SHT_PREINIT_ARRAY, A | W),
                                                 SS(".plt", 0, SHT_PROGBITS, A | X), SS_END};
constexpr vof_elf_special_section special_r[] = {
    SS(".rodata", -2, SHT_PROGBITS, A), SS(".rodata1", 0, SHT_PROGBITS, A),
    SS(".rela", -1, SHT_RELA, 0), SS(".rel", -1, SHT_REL, 0), SS_END};
constexpr vof_elf_special_section special_s[] = {SS(".shstrtab", 0, SHT_STRTAB, 0),
                                                 SS(".strtab", 0, SHT_STRTAB, 0),
                                                 SS(".symtab", 0, SHT_SYMTAB, 0),
                                                 {".stabstr", 5, 3, SHT_STRTAB, 0},
                                                 SS_END};
constexpr vof_elf_special_section special_t[] = {SS(".text", -2, SHT_PROGBITS, A | X),
                                                 SS(".tbss", -2, SHT_NOBITS, A | W | T),
                                                 SS(".data", -2, SHT_PROGBITS, A | W | T), SS_END};
constexpr vof_elf_special_section special_z[] = {
    SS(".zdebug_line", 0, SHT_PROGBITS, 0), SS(".zdebug_info", 0, SHT_PROGBITS, 0),
    SS(".zdebug_abbrev", 0, SHT_PROGBITS, 0), SS(".zdebug_aranges", 0, SHT_PROGBITS, 0), SS_END};

#undef SS
#undef SS_END

}  // namespace

const vof_elf_special_section *const vof_elf_special_sections_by_letter[25] = {
    special_b, special_c, special_d, nullptr,   special_f, special_g, special_h,
    special_i, nullptr,   nullptr,   special_l, nullptr,   special_n, nullptr,
    special_p, nullptr,   special_r, special_s, special_t, nullptr,   nullptr,
    nullptr,   nullptr,   nullptr,   special_z};

const char *const vof_elf_section_type_names[12] = {
    "SHT_NULL",    "SHT_PROGBITS", "SHT_SYMTAB", "SHT_STRTAB", "SHT_RELA",  "SHT_HASH",
    "SHT_DYNAMIC", "SHT_NOTE",     "SHT_NOBITS", "SHT_REL",    "SHT_SHLIB", "SHT_DYNSYM"};

const vof_elf_special_section *_vof_elf_find_special_section(const char *name,
                                                             const vof_elf_special_section *special,
                                                             bool rela) {
  size_t len = std::strlen(name);
  for (int i = 0; special[i].prefix != nullptr; ++i) {
    int suffix_len;
    int prefix_len = int(special[i].prefix_length);
    if (len < size_t(prefix_len)) continue;
    if (std::memcmp(name, special[i].prefix, prefix_len) != 0) continue;
    suffix_len = special[i].suffix_length;
    if (suffix_len <= 0) {
      if (name[prefix_len] != 0) {
        if (suffix_len == 0) continue;
        if (name[prefix_len] != '.' && (suffix_len == -2 || (rela && special[i].type == SHT_REL)))
          continue;
      }
    } else {
      if (len < size_t(prefix_len + suffix_len)) continue;
      if (std::memcmp(name + len - suffix_len, special[i].prefix + prefix_len, suffix_len) != 0)
        continue;
    }
    return &special[i];
  }
  return nullptr;
}

const vof_elf_special_section *_vof_elf_special_section_of(vof *file, vof_section *sec) {
  if (sec->name == nullptr) return nullptr;
  const vof_elf_backend *backend = elf_backend(file);
  if (backend->special_sections != nullptr) {
    const vof_elf_special_section *special =
        _vof_elf_find_special_section(sec->name, backend->special_sections, sec->uses_rela);
    if (special != nullptr) return special;
  }
  if (sec->name[0] != '.') return nullptr;
  int i = sec->name[1] - 'b';
  if (i < 0 || i > 'z' - 'b') return nullptr;
  const vof_elf_special_section *special = vof_elf_special_sections_by_letter[i];
  if (special == nullptr) return nullptr;
  return _vof_elf_find_special_section(sec->name, special, sec->uses_rela);
}
