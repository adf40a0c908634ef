// The generic ELF layer: per-file and per-section data, sections made from
// section headers and section groups, string tables, raw symbol access, the
// vector slots shared by every ELF vector, symbol versions and printing, and
// the generic "elf32-big"/"elf32-little" vectors.
#include <cerrno>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "vof/elf/elf_vof.h"

namespace {

bool read_at(vof *file, file_ptr offset, void *buffer, vof_size_type size) {
  if (vof_set_file_position(file, offset, SEEK_SET) != 0) return false;
  return vof_read_bytes(buffer, int64_t(size), file) == int64_t(size);
}

unsigned align_power_of(uint64_t align) { return align <= 1 ? 0 : vof_ceil_log2(align); }

bool starts_with(const char *s, const char *prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Per-file and per-section data
// ---------------------------------------------------------------------------

bool vof_elf_alloc_file_data(vof *file, size_t size, int object_id) {
  VOF_ASSERT(size >= sizeof(vof_elf_file_data));
  auto *t = static_cast<vof_elf_file_data *>(vof_arena_zalloc(file, size));
  if (t == nullptr) return false;
  t->object_id = unsigned(object_id) & 0x3f;
  if (file->direction != read_direction) {
    t->output = static_cast<vof_elf_output_data *>(
        vof_arena_zalloc(file, sizeof(vof_elf_output_data)));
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
  const vof_elf_backend *backend = elf_backend(file);
  vof_elf_section_data *sdata = elf_data_of(sec);
  if (sdata == nullptr) {
    sdata = static_cast<vof_elf_section_data *>(
        vof_arena_zalloc(file, sizeof(vof_elf_section_data)));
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

// ---------------------------------------------------------------------------
// Special sections
// ---------------------------------------------------------------------------

namespace {

constexpr uint64_t A = SHF_ALLOC, W = SHF_WRITE, X = SHF_EXECINSTR, T = SHF_TLS,
                   E = SHF_EXCLUDE;

#define SS(name, suffix, type, flags) {name, sizeof(name) - 1, suffix, type, flags}
#define SS_END {nullptr, 0, 0, 0, 0}

constexpr vof_elf_special_section special_b[] = {SS(".bss", -2, SHT_NOBITS, A | W), SS_END};
constexpr vof_elf_special_section special_c[] = {SS(".comment", 0, SHT_PROGBITS, 0),
                                                 SS(".ctf", 0, SHT_PROGBITS, 0), SS_END};
constexpr vof_elf_special_section special_d[] = {
    SS(".data", -2, SHT_PROGBITS, A | W),       SS(".data1", 0, SHT_PROGBITS, A | W),
    SS(".debug", 0, SHT_PROGBITS, 0),           SS(".debug_line", 0, SHT_PROGBITS, 0),
    SS(".debug_info", 0, SHT_PROGBITS, 0),      SS(".debug_abbrev", 0, SHT_PROGBITS, 0),
    SS(".debug_aranges", 0, SHT_PROGBITS, 0),   SS(".dynamic", 0, SHT_DYNAMIC, A),
    SS(".dynstr", 0, SHT_STRTAB, A),            SS(".dynsym", 0, SHT_DYNSYM, A),
    SS_END};
constexpr vof_elf_special_section special_f[] = {SS(".fini", 0, SHT_PROGBITS, A | X),
                                                 SS(".fini_array", -2, SHT_FINI_ARRAY, A | W),
                                                 SS_END};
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
constexpr vof_elf_special_section special_p[] = {
    SS(".preinit_array", -2, SHT_PREINIT_ARRAY, A | W), SS(".plt", 0, SHT_PROGBITS, A | X),
    SS_END};
constexpr vof_elf_special_section special_r[] = {
    SS(".rodata", -2, SHT_PROGBITS, A), SS(".rodata1", 0, SHT_PROGBITS, A),
    SS(".rela", -1, SHT_RELA, 0), SS(".rel", -1, SHT_REL, 0), SS_END};
constexpr vof_elf_special_section special_s[] = {
    SS(".shstrtab", 0, SHT_STRTAB, 0), SS(".strtab", 0, SHT_STRTAB, 0),
    SS(".symtab", 0, SHT_SYMTAB, 0), {".stabstr", 5, 3, SHT_STRTAB, 0}, SS_END};
constexpr vof_elf_special_section special_t[] = {SS(".text", -2, SHT_PROGBITS, A | X),
                                                 SS(".tbss", -2, SHT_NOBITS, A | W | T),
                                                 SS(".data", -2, SHT_PROGBITS, A | W | T),
                                                 SS_END};
constexpr vof_elf_special_section special_z[] = {
    SS(".zdebug_line", 0, SHT_PROGBITS, 0), SS(".zdebug_info", 0, SHT_PROGBITS, 0),
    SS(".zdebug_abbrev", 0, SHT_PROGBITS, 0), SS(".zdebug_aranges", 0, SHT_PROGBITS, 0),
    SS_END};

#undef SS
#undef SS_END

}  // namespace

const vof_elf_special_section *const vof_elf_special_sections_by_letter[25] = {
    special_b, special_c, special_d, nullptr,   special_f, special_g, special_h,
    special_i, nullptr,   nullptr,   special_l, nullptr,   special_n, nullptr,
    special_p, nullptr,   special_r, special_s, special_t, nullptr,   nullptr,
    nullptr,   nullptr,   nullptr,   special_z};

const char *const vof_elf_section_type_names[12] = {
    "SHT_NULL", "SHT_PROGBITS", "SHT_SYMTAB", "SHT_STRTAB", "SHT_RELA",   "SHT_HASH",
    "SHT_DYNAMIC", "SHT_NOTE", "SHT_NOBITS", "SHT_REL", "SHT_SHLIB", "SHT_DYNSYM"};

const vof_elf_special_section *_vof_elf_find_special_section(const char *name,
                                                              const vof_elf_special_section *spec,
                                                              bool rela) {
  size_t len = std::strlen(name);
  for (int i = 0; spec[i].prefix != nullptr; ++i) {
    int suffix_len;
    int prefix_len = int(spec[i].prefix_length);
    if (len < size_t(prefix_len)) continue;
    if (std::memcmp(name, spec[i].prefix, prefix_len) != 0) continue;
    suffix_len = spec[i].suffix_length;
    if (suffix_len <= 0) {
      if (name[prefix_len] != 0) {
        if (suffix_len == 0) continue;
        if (name[prefix_len] != '.' &&
            (suffix_len == -2 || (rela && spec[i].type == SHT_REL)))
          continue;
      }
    } else {
      if (len < size_t(prefix_len + suffix_len)) continue;
      if (std::memcmp(name + len - suffix_len, spec[i].prefix + prefix_len, suffix_len) != 0)
        continue;
    }
    return &spec[i];
  }
  return nullptr;
}

const vof_elf_special_section *_vof_elf_special_section_of(vof *file, vof_section *sec) {
  if (sec->name == nullptr) return nullptr;
  const vof_elf_backend *backend = elf_backend(file);
  if (backend->special_sections != nullptr) {
    const vof_elf_special_section *spec =
        _vof_elf_find_special_section(sec->name, backend->special_sections, sec->uses_rela);
    if (spec != nullptr) return spec;
  }
  if (sec->name[0] != '.') return nullptr;
  int i = sec->name[1] - 'b';
  if (i < 0 || i > 'z' - 'b') return nullptr;
  const vof_elf_special_section *spec = vof_elf_special_sections_by_letter[i];
  if (spec == nullptr) return nullptr;
  return _vof_elf_find_special_section(sec->name, spec, sec->uses_rela);
}

// ---------------------------------------------------------------------------
// String tables
// ---------------------------------------------------------------------------

unsigned char *vof_elf_load_string_section(vof *file, unsigned index) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->section_headers == nullptr || index >= t->section_count) return nullptr;
  elf_section_header *hdr = t->section_headers[index];
  if (hdr == nullptr) return nullptr;
  if (hdr->contents != nullptr) return hdr->contents;
  uint64_t size = hdr->sh_size;
  uint64_t filesize = vof_effective_file_size(file);
  if (size == 0 || size == ~uint64_t(0) || (filesize != 0 && size > filesize) ||
      vof_set_file_position(file, hdr->sh_offset, SEEK_SET) != 0)
    return nullptr;
  auto *contents = static_cast<unsigned char *>(vof_arena_alloc(file, size + 1));
  if (contents == nullptr) return nullptr;
  if (vof_read_bytes(contents, int64_t(size), file) != int64_t(size)) {
    if (vof_last_error() != vof_error_system_call) vof_set_error(vof_error_file_truncated);
    vof_arena_release(file, contents);
    hdr->sh_size = 0;
    return nullptr;
  }
  contents[size] = 0;
  hdr->contents = contents;
  return contents;
}

const char *vof_elf_string_from_section(vof *file, unsigned index, unsigned strindex) {
  if (strindex == 0) return "";
  vof_elf_file_data *t = elf_data_of(file);
  if (t->section_headers == nullptr || index >= t->section_count) return nullptr;
  elf_section_header *hdr = t->section_headers[index];
  if (hdr == nullptr) return nullptr;
  if (hdr->contents == nullptr) {
    if (hdr->sh_type != SHT_STRTAB && hdr->sh_type < SHT_LOOS) {
      _vof_report_error("%pB: attempt to load strings from a non-string section (number %d)",
                        file, int(index));
      return nullptr;
    }
    if (vof_elf_load_string_section(file, index) == nullptr) return nullptr;
  } else if (hdr->sh_size == 0 || hdr->contents[hdr->sh_size - 1] != 0) {
    return nullptr;
  }
  if (strindex >= hdr->sh_size) {
    unsigned shstrndx = t->header.e_shstrndx;
    const char *name;
    if (index == shstrndx && strindex == hdr->sh_name)
      name = ".shstrtab";
    else
      name = vof_elf_string_from_section(file, shstrndx, hdr->sh_name);
    _vof_report_error("%pB: invalid string offset %u >= %lu for section `%s'", file, strindex,
                      (unsigned long)hdr->sh_size, name != nullptr ? name : "");
    return nullptr;
  }
  return reinterpret_cast<const char *>(hdr->contents) + strindex;
}

// ---------------------------------------------------------------------------
// Index mappings and small queries
// ---------------------------------------------------------------------------

vof_section *vof_elf_section_of_index(vof *file, unsigned index) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t == nullptr || t->section_headers == nullptr || index >= t->section_count)
    return nullptr;
  elf_section_header *h = t->section_headers[index];
  return h != nullptr ? h->section : nullptr;
}

unsigned vof_elf_section_index_of(vof *file, vof_section *section) {
  vof_elf_section_data *d = vof_is_const_section(section) ? nullptr : elf_data_of(section);
  if (d != nullptr && d->this_index != 0) return d->this_index;
  const vof_elf_backend *backend = elf_backend(file);
  int index;
  if (vof_is_abs_section(section)) index = int(SHN_ABS);
  else if (vof_is_com_section(section)) index = int(SHN_COMMON);
  else if (vof_is_und_section(section)) index = int(SHN_UNDEF);
  else index = -1;
  if (index != -1) {
    if (backend->section_index_of_section != nullptr) backend->section_index_of_section(file, section, &index);
    return unsigned(index);
  }
  index = int(SHN_BAD);
  if (backend->section_index_of_section != nullptr &&
      backend->section_index_of_section(file, section, &index))
    return unsigned(index);
  vof_set_error(vof_error_nonrepresentable_section);
  return SHN_BAD;
}

bool vof_elf_is_group_section(vof *, const vof_section *sec) {
  vof_elf_section_data *d = elf_data_of(sec);
  return d != nullptr && d->next_in_group != nullptr;
}

const char *vof_elf_group_name(vof *, const vof_section *sec) {
  vof_elf_section_data *d = elf_data_of(sec);
  return d != nullptr && d->group_section != nullptr ? d->group.name : nullptr;
}

elf_section_header *_vof_elf_single_reloc_header(vof_section *sec) {
  vof_elf_section_data *d = elf_data_of(sec);
  if (d->rel.hdr != nullptr && d->rela.hdr != nullptr) VOF_FAIL();
  return d->rel.hdr != nullptr ? d->rel.hdr : d->rela.hdr;
}

uint32_t vof_elf_section_type_for_flags(uint32_t flags) {
  if ((flags & (ALLOC | IS_COMMON)) != 0 && (flags & (LOAD | HAS_CONTENTS)) == 0)
    return SHT_NOBITS;
  return SHT_PROGBITS;
}

vof_section *vof_elf_plt_reloc_target_section(vof *file, const char *name) {
  if (elf_backend(file)->want_got_plt && std::strcmp(name, ".plt") == 0) {
    vof_section *sec = vof_section_by_name(file, ".got.plt");
    if (sec != nullptr) return sec;
    name = ".got";
  }
  return vof_section_by_name(file, name);
}

namespace {

char *replace_prefix(vof *file, const char *name, const char *from, const char *to) {
  size_t from_len = std::strlen(from), to_len = std::strlen(to);
  size_t rest = std::strlen(name) - from_len;
  auto *out = static_cast<char *>(vof_arena_alloc(file, to_len + rest + 1));
  if (out == nullptr) return nullptr;
  std::memcpy(out, to, to_len);
  std::memcpy(out + to_len, name + from_len, rest + 1);
  return out;
}

}  // namespace

char *_vof_elf_zdebug_to_debug_name(vof *file, const char *name) {
  if (!starts_with(name, ".zdebug")) return nullptr;
  return replace_prefix(file, name, ".zdebug", ".debug");
}

char *_vof_elf_debug_to_zdebug_name(vof *file, const char *name) {
  if (!starts_with(name, ".debug")) return nullptr;
  return replace_prefix(file, name, ".debug", ".zdebug");
}

// ---------------------------------------------------------------------------
// Section groups
// ---------------------------------------------------------------------------

namespace {

const char *group_signature(vof *file, elf_section_header *ghdr) {
  vof_elf_file_data *t = elf_data_of(file);
  if (ghdr->sh_link >= t->section_count) return nullptr;
  elf_section_header *hdr = t->section_headers[ghdr->sh_link];
  if (hdr == nullptr || hdr->sh_type != SHT_SYMTAB) return nullptr;
  if (hdr != &t->symtab_header && t->symtab_index == ghdr->sh_link) hdr = &t->symtab_header;
  if (!vof_elf_section_from_header(file, ghdr->sh_link)) return nullptr;
  if (uint64_t(ghdr->sh_info) >= hdr->sh_size / elf::SYM_SIZE) return nullptr;
  elf_symbol_record isym{};
  unsigned char esym[elf::SYM_SIZE];
  unsigned char eshndx[4];
  if (vof_elf_get_elf_syms(file, hdr, 1, ghdr->sh_info, &isym, esym, eshndx) == nullptr)
    return nullptr;
  return vof_elf_symbol_name(file, hdr, &isym, nullptr);
}

bool join_group(vof *file, elf_section_header *hdr, vof_section *section) {
  vof_elf_file_data *t = elf_data_of(file);
  unsigned num_group = t->group_count;
  if (num_group == 0) {
    unsigned shnum = t->section_count;
    num_group = 0;
    for (unsigned i = 0; i < shnum; ++i) {
      elf_section_header *sh = t->section_headers[i];
      if (sh != nullptr && sh->sh_type == SHT_GROUP && sh->sh_size >= 8 &&
          sh->sh_entsize == 4 && sh->sh_size % 4 == 0)
        ++num_group;
    }
    if (num_group == 0) {
      num_group = ~0u;
      t->group_count = num_group;
    } else {
      t->group_headers = static_cast<elf_section_header **>(
          vof_arena_zalloc_array(file, num_group, sizeof(elf_section_header *)));
      if (t->group_headers == nullptr) return false;
      unsigned kept = 0;
      for (unsigned i = 0; i < shnum; ++i) {
        elf_section_header *shdr = t->section_headers[i];
        if (shdr == nullptr || shdr->sh_type != SHT_GROUP || shdr->sh_size < 8 ||
            shdr->sh_entsize != 4 || shdr->sh_size % 4 != 0)
          continue;
        if (!vof_elf_section_from_header(file, i)) return false;
        uint64_t nslots = shdr->sh_size / 4;
        auto *slots = _vof_elf_size_fits_file(file, uint64_t(shdr->sh_offset), shdr->sh_size)
                          ? static_cast<elf_section_header **>(
                                vof_arena_zalloc_array(file, nslots, sizeof(void *)))
                          : nullptr;
        if (slots == nullptr) {
          _vof_report_error("%pB: corrupt size field in group section header: %#lx", file,
                            (unsigned long)shdr->sh_size);
          vof_set_error(vof_error_bad_value);
          continue;
        }
        unsigned char *raw = reinterpret_cast<unsigned char *>(slots);
        if (!read_at(file, shdr->sh_offset, raw, shdr->sh_size)) {
          _vof_report_error("%pB: invalid size field in group section header: %#lx", file,
                            (unsigned long)shdr->sh_size);
          vof_set_error(vof_error_bad_value);
          std::memset(slots, 0, nslots * sizeof(void *));
          continue;
        }
        // Convert in place from the last word down: slot j lies beyond word j.
        for (uint64_t j = nslots; j-- > 0;) {
          unsigned idx = unsigned(file->vector->header_get32(raw + j * 4));
          if (j == 0) {
            uintptr_t flagword = idx;
            std::memcpy(&slots[0], &flagword, sizeof flagword);
            if ((idx & GRP_COMDAT) != 0 && shdr->section != nullptr)
              shdr->section->flags |= LINK_ONCE | LINK_ONCE_DISCARD;
            break;
          }
          if (idx < shnum && t->section_headers[idx] != nullptr &&
              t->section_headers[idx]->sh_type != SHT_GROUP) {
            slots[j] = t->section_headers[idx];
            slots[j]->sh_flags |= SHF_GROUP;
          } else {
            _vof_report_error("%pB: invalid entry in SHT_GROUP section [%u]", file, i);
            slots[j] = nullptr;
          }
        }
        shdr->contents = reinterpret_cast<unsigned char *>(slots);
        t->group_headers[kept++] = shdr;
      }
      if (kept != num_group) {
        num_group = kept;
        t->group_count = kept;
        if (kept == 0) {
          _vof_report_error("%pB: no valid group sections found", file);
          vof_set_error(vof_error_bad_value);
          t->group_count = ~0u;
        }
      }
      t->group_count = kept == 0 ? ~0u : kept;
      num_group = t->group_count;
    }
  }

  vof_elf_section_data *nd = elf_data_of(section);
  if (num_group != ~0u) {
    unsigned search = t->group_search_start;
    for (unsigned k = 0; k < num_group; ++k) {
      unsigned i = (search + k) % num_group;
      elf_section_header *shdr = t->group_headers[i];
      if (shdr == nullptr) continue;
      if (shdr->contents == nullptr || shdr->sh_size < 4) {
        _vof_report_error("%pB: group section '%pA' has no contents", file, shdr->section);
        vof_set_error(vof_error_bad_value);
        t->group_headers[i] = nullptr;
        return false;
      }
      auto *slots = reinterpret_cast<elf_section_header **>(shdr->contents);
      uint64_t n = shdr->sh_size / 4;
      for (uint64_t j = 1; j < n; ++j) {
        if (slots[j] != hdr) continue;
        // Join an existing member's chain, or start one named by the signature.
        vof_section *s = nullptr;
        for (uint64_t m = 1; m < n; ++m) {
          elf_section_header *member = slots[m];
          if (member != nullptr && member->section != nullptr &&
              member->section != section &&
              elf_data_of(member->section)->next_in_group != nullptr) {
            s = member->section;
            break;
          }
        }
        if (s != nullptr) {
          vof_elf_section_data *sd = elf_data_of(s);
          nd->next_in_group = sd->next_in_group;
          sd->next_in_group = section;
          nd->group.name = sd->group.name;
        } else {
          const char *gname = group_signature(file, shdr);
          if (gname == nullptr) return false;
          nd->group.name = gname;
          nd->next_in_group = section;
        }
        if (shdr->section != nullptr) elf_data_of(shdr->section)->next_in_group = section;
        t->group_search_start = i;
        i = num_group - 1;
        break;
      }
      if (nd->group.name != nullptr) break;
    }
  }
  if (nd->group.name == nullptr) {
    _vof_report_error("%pB: no group info for section '%pA'", file, section);
    return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Sections from headers
// ---------------------------------------------------------------------------

bool _vof_elf_make_section_from_header(vof *file, elf_section_header *hdr, const char *name,
                                       int index) {
  if (hdr->section != nullptr) return true;
  const vof_elf_backend *backend = elf_backend(file);
  vof_section *section = vof_new_section_always(file, name);
  if (section == nullptr) return false;
  hdr->section = section;
  vof_elf_section_data *d = elf_data_of(section);
  if (d == nullptr) return false;
  d->this_header = *hdr;
  d->this_index = unsigned(index);
  section->file_offset = hdr->sh_offset;
  section->vma = hdr->sh_addr;
  section->lma = hdr->sh_addr;
  section->vma_set_by_user = 1;
  section->size = hdr->sh_size;
  section->alignment_power = align_power_of(hdr->sh_addralign);

  uint32_t flags = 0;
  if (hdr->sh_type != SHT_NOBITS) flags |= HAS_CONTENTS;
  if (hdr->sh_type == SHT_GROUP) flags |= GROUP;
  if ((hdr->sh_flags & SHF_ALLOC) != 0) {
    flags |= ALLOC;
    if (hdr->sh_type != SHT_NOBITS) flags |= LOAD;
  }
  if ((hdr->sh_flags & SHF_WRITE) == 0) flags |= READONLY;
  if ((hdr->sh_flags & SHF_EXECINSTR) != 0) flags |= CODE;
  else if ((flags & LOAD) != 0) flags |= DATA;
  if ((hdr->sh_flags & SHF_MERGE) != 0) {
    flags |= MERGE;
    section->entry_size = uint32_t(hdr->sh_entsize);
  }
  if ((hdr->sh_flags & SHF_STRINGS) != 0) flags |= STRINGS;
  section->flags = flags;
  if ((hdr->sh_flags & SHF_GROUP) != 0 && !join_group(file, hdr, section)) return false;
  if ((hdr->sh_flags & SHF_TLS) != 0) flags |= THREAD_LOCAL;
  if ((hdr->sh_flags & SHF_EXCLUDE) != 0) flags |= EXCLUDE;
  unsigned char osabi = elf_data_of(file)->header.e_ident[elf::EI_OSABI];
  if ((osabi == 0 || osabi == 3 || osabi == 9) && (hdr->sh_flags & SHF_GNU_MBIND) != 0)
    elf_data_of(file)->uses_mbind = 1;

  if ((flags & ALLOC) == 0 && name[0] == '.') {
    if (starts_with(name, ".debug") || starts_with(name, ".gnu.linkonce.wi.") ||
        starts_with(name, ".zdebug"))
      flags |= DEBUGGING | OCTETS;
    else if (starts_with(name, ".gnu.build.attributes") || starts_with(name, ".note.gnu"))
      flags |= OCTETS;
    else if (starts_with(name, ".line") || starts_with(name, ".stab") ||
             std::strcmp(name, ".zek_index") == 0)
      flags |= DEBUGGING;
  }
  if (starts_with(name, ".gnu.linkonce") && d->group.name == nullptr)
    flags |= LINK_ONCE | LINK_ONCE_DISCARD;

  if (backend->section_flags_from_header != nullptr &&
      !backend->section_flags_from_header(&flags, hdr))
    return false;
  section->flags = flags | (section->flags & (LINK_ONCE | GROUP));

  if (hdr->sh_type == SHT_NOTE && hdr->sh_size != 0) {
    if (!_vof_elf_size_fits_file(file, uint64_t(hdr->sh_offset), hdr->sh_size) ||
        !_vof_elf_within_file_budget(file, &elf_data_of(file)->note_bytes_read, hdr->sh_size))
      return false;
    uint8_t *contents = nullptr;
    if (!vof_read_section_into_new_buffer(file, section, &contents)) return false;
    _vof_elf_parse_notes(file, reinterpret_cast<char *>(contents), hdr->sh_size,
                         hdr->sh_offset, hdr->sh_addralign);
    std::free(contents);
  }

  vof_elf_file_data *t = elf_data_of(file);
  if ((flags & ALLOC) != 0 && t->program_headers != nullptr) {
    // Whether any segment has a physical address, and whether at most one
    // loadable segment has memory, is worked out once per file.
    if (!t->segments_summarised) {
      unsigned nload = 0;
      bool any_paddr = false;
      for (unsigned i = 0; i < t->header.e_phnum; ++i) {
        const elf_program_header &p = t->program_headers[i];
        if (p.p_paddr != 0) any_paddr = true;
        if (p.p_type == PT_LOAD && p.p_memsz != 0) ++nload;
      }
      t->segments_summarised = 1;
      t->lma_from_segments = any_paddr || nload <= 1;
    }
    if (t->lma_from_segments) {
      for (unsigned i = 0; i < t->header.e_phnum; ++i) {
        const elf_program_header &p = t->program_headers[i];
        bool tls = (hdr->sh_flags & SHF_TLS) != 0;
        if (!((p.p_type == PT_LOAD && !tls) || (p.p_type == PT_TLS && tls))) continue;
        bool in_file = hdr->sh_type == SHT_NOBITS ||
                       (uint64_t(hdr->sh_offset) >= p.p_offset &&
                        uint64_t(hdr->sh_offset) - p.p_offset + hdr->sh_size <= p.p_filesz);
        bool in_mem = hdr->sh_addr >= p.p_vaddr &&
                      hdr->sh_addr - p.p_vaddr + hdr->sh_size <= p.p_memsz;
        if (!in_file || !in_mem) continue;
        if ((flags & LOAD) != 0)
          section->lma = p.p_paddr + uint64_t(hdr->sh_offset) - p.p_offset;
        else
          section->lma = p.p_paddr + hdr->sh_addr - p.p_vaddr;
        if (hdr->sh_addr >= p.p_vaddr && hdr->sh_addr + hdr->sh_size <= p.p_vaddr + p.p_memsz)
          break;
      }
    }
  }

  if ((flags & DEBUGGING) != 0 &&
      ((name[1] == 'd' && std::strlen(name) > 6 && name[6] == '_') ||
       (name[1] == 'z' && std::strlen(name) > 7 && name[7] == '_'))) {
    int header_size = -1;
    vof_size_type uncompressed = 0;
    unsigned align_power = 0;
    bool compressed = vof_is_section_compressed_with_header(file, section, &header_size,
                                                            &uncompressed, &align_power);
    bool action = false;
    if (compressed && (file->flags & DECOMPRESS) != 0) {
      if (!vof_init_section_decompress_status(file, section)) {
        _vof_report_error("%pB: unable to initialize decompress status for section %s", file,
                          name);
        return false;
      }
      action = true;
    } else if (section->size != 0 && (file->flags & COMPRESS) != 0 && header_size >= 0 &&
               uncompressed != 0 &&
               (!compressed ||
                (header_size == 12) != ((file->flags & COMPRESS_ELF_HEADER) != 0))) {
      if (!vof_prepare_section_compression(file, section)) {
        _vof_report_error("%pB: unable to initialize compress status for section %s", file,
                          name);
        return false;
      }
      action = (file->flags & COMPRESS_ELF_HEADER) != 0;
    }
    if (action && name[1] == 'z') {
      if (file->linker_input) {
        char *new_name = _vof_elf_zdebug_to_debug_name(file, name);
        if (new_name == nullptr) return false;
        vof_section_rename(section, new_name);
      } else {
        section->flags |= BLOCK;
      }
    }
  }

  if (starts_with(name, ".gnu.lto_.lto.")) {
    unsigned char lto[8];
    if (vof_get_section_contents(file, section, lto, 0, sizeof lto)) file->lto_slim = lto[4] != 0;
  }
  return true;
}

namespace {

// Nesting guard against headers whose links form a cycle.
unsigned nesting_depth = 0;
vof *guard_owner = nullptr;
unsigned char *guard_flags = nullptr;

// Beyond this depth a chain of dependencies is treated like a loop: no sound
// file nests its tables more than a few levels deep.
constexpr unsigned kDeepestNesting = 256;

// Indices computed once per file, so that files with very many headers are
// read in linear time: the first header linking to each index, and the one
// symbol table when there is exactly one.
bool index_headers(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->first_linker != nullptr) return true;
  t->first_linker =
      static_cast<uint32_t *>(vof_arena_zalloc_array(file, t->section_count, sizeof(uint32_t)));
  if (t->first_linker == nullptr) return false;
  unsigned found = 0, count = 0;
  for (unsigned i = t->section_count; i-- > 1;) {
    const elf_section_header *h = t->section_headers[i];
    if (h->sh_type == SHT_SYMTAB || h->sh_type == SHT_DYNSYM) {
      ++count;
      found = i;
    }
    if (h->sh_link < t->section_count) t->first_linker[h->sh_link] = i;
  }
  t->only_symbol_table = count == 1 ? found : 0;
  return true;
}

unsigned first_header_linking_to(vof *file, unsigned index) {
  return index_headers(file) ? elf_data_of(file)->first_linker[index] : 0;
}

unsigned only_symbol_table(vof *file) {
  return index_headers(file) ? elf_data_of(file)->only_symbol_table : 0;
}

struct LoopGuard {
  vof *file;
  unsigned index;
  bool flagged = false;
  bool loop = false;
  LoopGuard(vof *f, unsigned i) : file(f), index(i) {
    if (++nesting_depth > kDeepestNesting) {
      _vof_report_error("%pB: warning: loop in section dependencies detected", file);
      loop = true;
    } else if (nesting_depth > 3) {
      if (guard_owner != file || guard_flags == nullptr) {
        guard_flags = static_cast<unsigned char *>(
            vof_arena_zalloc(file, elf_data_of(file)->section_count));
        guard_owner = file;
      }
      if (guard_flags != nullptr) {
        if (guard_flags[index]) {
          _vof_report_error("%pB: warning: loop in section dependencies detected", file);
          loop = true;
        } else {
          guard_flags[index] = 1;
          flagged = true;
        }
      }
    }
  }
  ~LoopGuard() {
    if (flagged && guard_owner == file && guard_flags != nullptr) guard_flags[index] = 0;
    if (--nesting_depth == 0) {
      guard_owner = nullptr;
      guard_flags = nullptr;
    }
  }
};

}  // namespace

bool vof_elf_section_from_header(vof *file, unsigned index) {
  vof_elf_file_data *t = elf_data_of(file);
  if (index >= t->section_count) return false;
  LoopGuard guard(file, index);
  if (guard.loop) return false;

  elf_section_header *hdr = t->section_headers[index];
  const vof_elf_backend *backend = elf_backend(file);
  const char *name = hdr->sh_name == 0 ? ""
                                        : vof_elf_string_from_section(file, t->header.e_shstrndx,
                                                                      hdr->sh_name);
  if (name == nullptr) return false;

  switch (hdr->sh_type) {
    case SHT_NULL:
    case SHT_SHLIB:
      return true;
    case SHT_PROGBITS:
    case SHT_HASH:
    case SHT_NOTE:
    case SHT_NOBITS:
    case SHT_INIT_ARRAY:
    case SHT_FINI_ARRAY:
    case SHT_PREINIT_ARRAY:
    case SHT_GNU_HASH:
    case SHT_GNU_LIBLIST:
      return _vof_elf_make_section_from_header(file, hdr, name, int(index));

    case SHT_DYNAMIC: {
      if (!_vof_elf_make_section_from_header(file, hdr, name, int(index))) return false;
      if (hdr->sh_link >= t->section_count) {
        vof_architecture arch = vof_arch_of(file);
        return (arch == vof_arch_sparc) && (hdr->sh_link == 0xff00 || hdr->sh_link == 0xff01);
      }
      elf_section_header *linked = t->section_headers[hdr->sh_link];
      if (linked == nullptr) return false;
      if (linked->sh_type != SHT_STRTAB) {
        unsigned dynsymcount = t->dynsymtab_index;
        unsigned newlink = 0;
        if (dynsymcount != 0) {
          newlink = t->dynsymtab_header.sh_link;
        } else {
          for (unsigned i = 1; i < t->section_count; ++i)
            if (t->section_headers[i]->sh_type == SHT_DYNSYM) {
              newlink = t->section_headers[i]->sh_link;
              break;
            }
        }
        hdr->sh_link = newlink;
        elf_data_of(hdr->section)->this_header.sh_link = newlink;
      }
      return true;
    }

    case SHT_SYMTAB: {
      if (t->symtab_index == index) return true;
      if (hdr->sh_entsize != elf::SYM_SIZE) return false;
      if (uint64_t(hdr->sh_info) * hdr->sh_entsize > hdr->sh_size) {
        if (hdr->sh_size != 0) return false;
        hdr->sh_info = 0;
        return true;
      }
      if (t->symtab_index != 0) {
        _vof_report_error(
            "%pB: warning: multiple symbol tables detected - ignoring the table in section %u",
            file, index);
        return true;
      }
      t->symtab_index = index;
      t->symtab_header = *hdr;
      t->section_headers[index] = hdr = &t->symtab_header;
      file->flags |= HAS_SYMS;
      if ((hdr->sh_flags & SHF_ALLOC) != 0 && (file->flags & DYNAMIC) != 0 &&
          !_vof_elf_make_section_from_header(file, hdr, name, int(index)))
        return false;
      for (vof_elf_section_list *e = t->symtab_shndx_list; e != nullptr; e = e->next)
        if (e->hdr.sh_link == index) return true;
      for (unsigned i = index + 1; i < t->section_count; ++i) {
        elf_section_header *h = t->section_headers[i];
        if (h->sh_type == SHT_SYMTAB_SHNDX && h->sh_link == index)
          return vof_elf_section_from_header(file, i);
      }
      for (unsigned i = 1; i < index; ++i) {
        elf_section_header *h = t->section_headers[i];
        if (h->sh_type == SHT_SYMTAB_SHNDX && h->sh_link == index)
          return vof_elf_section_from_header(file, i);
      }
      return true;
    }

    case SHT_DYNSYM: {
      if (t->dynsymtab_index == index) return true;
      if (hdr->sh_entsize != elf::SYM_SIZE) return false;
      if (uint64_t(hdr->sh_info) * hdr->sh_entsize > hdr->sh_size) {
        if (hdr->sh_size != 0) return false;
        hdr->sh_info = 0;
        return true;
      }
      if (t->dynsymtab_index != 0) {
        _vof_report_error("%pB: warning: multiple dynamic symbol tables detected - ignoring the "
                          "table in section %u",
                          file, index);
        return true;
      }
      t->dynsymtab_index = index;
      t->dynsymtab_header = *hdr;
      t->section_headers[index] = hdr = &t->dynsymtab_header;
      file->flags |= HAS_SYMS;
      return _vof_elf_make_section_from_header(file, hdr, name, int(index));
    }

    case SHT_SYMTAB_SHNDX: {
      for (vof_elf_section_list *e = t->symtab_shndx_list; e != nullptr; e = e->next)
        if (e->index == index) return true;
      auto *entry = static_cast<vof_elf_section_list *>(
          vof_arena_zalloc(file, sizeof(vof_elf_section_list)));
      if (entry == nullptr) return false;
      entry->hdr = *hdr;
      entry->index = index;
      entry->next = t->symtab_shndx_list;
      t->symtab_shndx_list = entry;
      t->section_headers[index] = &entry->hdr;
      return true;
    }

    case SHT_STRTAB: {
      if (hdr->section != nullptr) return true;
      if (t->header.e_shstrndx == index) {
        t->shstrtab_header = *hdr;
        t->section_headers[index] = &t->shstrtab_header;
        return true;
      }
      if (t->symtab_index != 0 && t->symtab_header.sh_link == index) {
        t->strtab_header = *hdr;
        t->section_headers[index] = &t->strtab_header;
        return true;
      }
      if (t->dynsymtab_index != 0 && t->dynsymtab_header.sh_link == index) {
        t->dynstrtab_header = *hdr;
        t->section_headers[index] = hdr = &t->dynstrtab_header;
        return _vof_elf_make_section_from_header(file, hdr, name, int(index));
      }
      if ((t->symtab_index == 0 || t->dynsymtab_index == 0) && t->section_count > 1) {
        // The header that links to this table decides what it is.
        unsigned i = first_header_linking_to(file, index);
        if (i == index) return false;
        if (i != 0) {
          if (!vof_elf_section_from_header(file, i)) return false;
          if (t->symtab_index == i) {
            t->strtab_header = *hdr;
            t->section_headers[index] = &t->strtab_header;
            return true;
          }
          if (t->dynsymtab_index == i) {
            t->dynstrtab_header = *hdr;
            t->section_headers[index] = hdr = &t->dynstrtab_header;
            return _vof_elf_make_section_from_header(file, hdr, name, int(index));
          }
        }
      }
      return _vof_elf_make_section_from_header(file, hdr, name, int(index));
    }

    case SHT_REL:
    case SHT_RELA: {
      if (hdr->sh_entsize != (hdr->sh_type == SHT_REL ? elf::REL_SIZE : elf::RELA_SIZE))
        return false;
      if (hdr->sh_link >= t->section_count) {
        _vof_report_error("%pB: invalid link %u for reloc section %s (index %u)", file,
                          hdr->sh_link, name, index);
        return _vof_elf_make_section_from_header(file, hdr, name, int(index));
      }
      if ((file->flags & (DYNAMIC | EXEC_P)) == 0 &&
          t->section_headers[hdr->sh_link]->sh_type != SHT_SYMTAB &&
          t->section_headers[hdr->sh_link]->sh_type != SHT_DYNSYM) {
        unsigned only = only_symbol_table(file);
        if (only != 0) hdr->sh_link = only;
      }
      if ((t->section_headers[hdr->sh_link]->sh_type == SHT_SYMTAB ||
           t->section_headers[hdr->sh_link]->sh_type == SHT_DYNSYM) &&
          !vof_elf_section_from_header(file, hdr->sh_link))
        return false;
      if (((file->flags & (DYNAMIC | EXEC_P)) != 0 && (hdr->sh_flags & SHF_ALLOC) != 0) ||
          hdr->sh_link == 0 || hdr->sh_link != t->symtab_index || hdr->sh_info == 0 ||
          hdr->sh_info >= t->section_count ||
          t->section_headers[hdr->sh_info]->sh_type == SHT_REL ||
          t->section_headers[hdr->sh_info]->sh_type == SHT_RELA)
        return _vof_elf_make_section_from_header(file, hdr, name, int(index));
      if (!vof_elf_section_from_header(file, hdr->sh_info)) return false;
      vof_section *target_sect = vof_elf_section_of_index(file, hdr->sh_info);
      if (target_sect == nullptr) return false;
      vof_elf_section_data *target_data = elf_data_of(target_sect);
      elf_section_header **slot = hdr->sh_type == SHT_RELA ? &target_data->rela.hdr : &target_data->rel.hdr;
      if (*slot != nullptr) {
        _vof_report_error("%pB: warning: multiple relocation sections for section %pA found - "
                          "ignoring all but the first",
                          file, target_sect);
        return true;
      }
      auto *copy = static_cast<elf_section_header *>(
          vof_arena_alloc(file, sizeof(elf_section_header)));
      if (copy == nullptr) return false;
      *copy = *hdr;
      *slot = copy;
      t->section_headers[index] = copy;
      uint64_t n = hdr->sh_entsize != 0 ? hdr->sh_size / hdr->sh_entsize : 0;
      target_sect->reloc_count += uint32_t(n * backend->size_info->int_rels_per_ext_rel);
      target_sect->flags |= RELOC;
      target_sect->relocs = nullptr;
      target_sect->reloc_file_offset = hdr->sh_offset;
      if (hdr->sh_type == SHT_RELA && hdr->sh_size != 0) target_sect->uses_rela = 1;
      file->flags |= HAS_RELOC;
      return true;
    }

    case SHT_GNU_verdef:
      t->verdef_index = index;
      t->verdef_header = *hdr;
      return _vof_elf_make_section_from_header(file, hdr, name, int(index));
    case SHT_GNU_verneed:
      t->verneed_index = index;
      t->verneed_header = *hdr;
      return _vof_elf_make_section_from_header(file, hdr, name, int(index));
    case SHT_GNU_versym:
      if (hdr->sh_entsize != 2) return false;
      t->versym_index = index;
      t->versym_header = *hdr;
      return _vof_elf_make_section_from_header(file, hdr, name, int(index));

    case SHT_GROUP:
      if (hdr->sh_size < 4 || hdr->sh_entsize != 4 || hdr->sh_size % 4 != 0) return false;
      return _vof_elf_make_section_from_header(file, hdr, name, int(index));

    default:
      break;
  }

  if (hdr->sh_type == backend->attributes_section_type) {
    if (!_vof_elf_make_section_from_header(file, hdr, name, int(index))) return false;
    _vof_elf_parse_attributes(file, hdr);
    return true;
  }
  if (backend->section_from_header != nullptr &&
      backend->section_from_header(file, hdr, name, int(index)))
    return true;
  if (hdr->sh_type >= SHT_LOPROC && (hdr->sh_flags & SHF_ALLOC) == 0)
    return _vof_elf_make_section_from_header(file, hdr, name, int(index));
  if (hdr->sh_type >= SHT_LOOS && hdr->sh_type <= SHT_HIOS &&
      (hdr->sh_flags & SHF_OS_NONCONFORMING) == 0)
    return _vof_elf_make_section_from_header(file, hdr, name, int(index));
  _vof_report_error("%pB: unknown type [%#x] section `%s'", file, hdr->sh_type, name);
  return false;
}

bool _vof_elf_setup_sections(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  bool result = true;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    vof_elf_section_data *d = elf_data_of(s);
    if (d == nullptr) continue;
    const elf_section_header &h = d->this_header;
    if ((h.sh_flags & SHF_LINK_ORDER) != 0) {
      if (h.sh_link != 0) {
        vof_section *linked = vof_elf_section_of_index(file, h.sh_link);
        if (linked == nullptr) {
          _vof_report_error("%pB: sh_link [%d] in section `%pA' is incorrect", file,
                            int(h.sh_link), s);
          result = false;
        } else {
          d->linked_to = linked;
        }
      } else {
        elf_backend(file)->link_order_error("%pB: warning: sh_link not set for section `%pA'",
                                            file, s);
      }
    }
    if (h.sh_type == SHT_GROUP && d->next_in_group == nullptr) {
      _vof_report_error("%pB: SHT_GROUP section [index %d] has no SHF_GROUP sections", file,
                        int(d->this_index));
      result = false;
    }
  }
  if (t->group_count != 0 && t->group_count != ~0u) {
    for (unsigned i = 0; i < t->group_count; ++i) {
      elf_section_header *shdr = t->group_headers[i];
      if (shdr == nullptr || shdr->section == nullptr || shdr->contents == nullptr) {
        _vof_report_error("%pB: section group entry number %u is corrupt", file, i);
        result = false;
        continue;
      }
      auto *slots = reinterpret_cast<elf_section_header **>(shdr->contents);
      uint64_t n = shdr->sh_size / 4;
      for (uint64_t j = 1; j < n; ++j) {
        elf_section_header *m = slots[j];
        if (m == nullptr) continue;
        if (m->section != nullptr) {
          elf_data_of(m->section)->group_section = shdr->section;
        } else if (m->sh_type != SHT_RELA && m->sh_type != SHT_REL) {
          const char *mname =
              vof_elf_string_from_section(file, t->header.e_shstrndx, m->sh_name);
          _vof_report_error("%pB: unknown type [%#x] section `%s' in group [%pA]", file,
                            m->sh_type, mname != nullptr ? mname : "", shdr->section);
          result = false;
        }
      }
    }
  }
  return result;
}

bool _vof_elf_make_section_from_segment(vof *file, elf_program_header *hdr, int hdr_index,
                                        const char *type_name) {
  if (hdr->p_memsz == 0 && hdr->p_filesz == 0) return true;
  bool split = hdr->p_memsz > hdr->p_filesz;
  auto make_name = [&](const char *suffix) -> char * {
    char namebuf[64];
    std::snprintf(namebuf, sizeof namebuf, "%s%d%s", type_name, hdr_index, suffix);
    size_t len = std::strlen(namebuf) + 1;
    auto *name = static_cast<char *>(vof_arena_alloc(file, len));
    if (name != nullptr) std::memcpy(name, namebuf, len);
    return name;
  };
  if (hdr->p_filesz > 0) {
    char *name = make_name(split ? "a" : "");
    if (name == nullptr) return false;
    vof_section *section = vof_new_section(file, name);
    if (section == nullptr) return false;
    section->vma = hdr->p_vaddr;
    section->lma = hdr->p_paddr;
    section->size = hdr->p_filesz;
    section->file_offset = file_ptr(hdr->p_offset);
    section->flags |= HAS_CONTENTS;
    section->alignment_power = align_power_of(hdr->p_align);
    if (hdr->p_type == PT_LOAD) {
      section->flags |= ALLOC | LOAD;
      if ((hdr->p_flags & PF_X) != 0) section->flags |= CODE;
    }
    if ((hdr->p_flags & PF_W) == 0) section->flags |= READONLY;
  }
  if (split) {
    char *name = make_name(hdr->p_filesz > 0 ? "b" : "");
    if (name == nullptr) return false;
    vof_section *section = vof_new_section(file, name);
    if (section == nullptr) return false;
    section->vma = hdr->p_vaddr + hdr->p_filesz;
    section->lma = hdr->p_paddr + hdr->p_filesz;
    section->size = hdr->p_memsz - hdr->p_filesz;
    section->file_offset = file_ptr(hdr->p_offset + hdr->p_filesz);
    unsigned power = 0;
    vof_vma addr = section->vma;
    while (power < 63 && ((addr >> power) & 1) == 0 && (uint64_t(1) << (power + 1)) <= hdr->p_align)
      ++power;
    if (addr == 0) power = align_power_of(hdr->p_align);
    section->alignment_power = power;
    if (hdr->p_type == PT_LOAD) {
      section->flags |= ALLOC;
      if (vof_format_of(file) == vof_core) section->size = 0;
      if ((hdr->p_flags & PF_X) != 0) section->flags |= CODE;
    }
    if ((hdr->p_flags & PF_W) == 0) section->flags |= READONLY;
  }
  return true;
}

namespace {

bool headers_match(const elf_section_header *a, const elf_section_header *b) {
  if (a->sh_type != b->sh_type ||
      (a->sh_flags & ~SHF_INFO_LINK) != (b->sh_flags & ~SHF_INFO_LINK) ||
      a->sh_addralign != b->sh_addralign || a->sh_entsize != b->sh_entsize)
    return false;
  return a->sh_type == SHT_SYMTAB || a->sh_type == SHT_STRTAB || a->sh_size == b->sh_size;
}

// The output index of the header matching input header `index`, or 0.
unsigned find_matching_output_header(vof *input, vof *output, unsigned index) {
  vof_elf_file_data *in = elf_data_of(input);
  vof_elf_file_data *out = elf_data_of(output);
  const elf_section_header *iheader = in->section_headers[index];
  if (index < out->section_count && out->section_headers[index] != nullptr &&
      headers_match(out->section_headers[index], iheader))
    return index;
  for (unsigned i = 1; i < out->section_count; ++i)
    if (out->section_headers[i] != nullptr && headers_match(out->section_headers[i], iheader))
      return i;
  return 0;
}

bool copy_linked_fields(vof *input, vof *output, const elf_section_header *iheader,
                                 elf_section_header *oheader, unsigned secnum) {
  if (oheader->sh_type == SHT_NOBITS) {
    if (oheader->sh_link == 0) oheader->sh_link = iheader->sh_link;
    if (oheader->sh_info == 0) oheader->sh_info = iheader->sh_info;
    return true;
  }
  const vof_elf_backend *backend = elf_backend(output);
  if (backend->copy_special_section_fields != nullptr &&
      backend->copy_special_section_fields(input, output, iheader, oheader))
    return true;
  bool changed = false;
  unsigned in_count = elf_data_of(input)->section_count;
  if (iheader->sh_link != 0) {
    if (iheader->sh_link >= in_count) {
      _vof_report_error("%pB: invalid sh_link field (%d) in section number %d", input,
                        int(iheader->sh_link), int(secnum));
      return false;
    }
    unsigned link = find_matching_output_header(input, output, iheader->sh_link);
    if (link != 0) {
      oheader->sh_link = link;
      changed = true;
    } else {
      _vof_report_error("%pB: failed to find link section for section %d", output, int(secnum));
    }
  }
  if (iheader->sh_info != 0) {
    if ((iheader->sh_flags & SHF_INFO_LINK) != 0) {
      unsigned info = iheader->sh_info < in_count
                          ? find_matching_output_header(input, output, iheader->sh_info)
                          : 0;
      if (info != 0) {
        oheader->sh_info = info;
        oheader->sh_flags |= SHF_INFO_LINK;
        changed = true;
      } else {
        _vof_report_error("%pB: failed to find info section for section %d", output,
                          int(secnum));
      }
    } else {
      oheader->sh_info = iheader->sh_info;
      changed = true;
    }
  }
  return changed;
}

}  // namespace

bool vof_elf_copy_private_file_data(vof *input, vof *output) {
  if (!vof_is_elf(input) || !vof_is_elf(output)) return true;
  vof_elf_file_data *it = elf_data_of(input);
  vof_elf_file_data *ot = elf_data_of(output);
  if (ot->output != nullptr && !ot->output->header_flags_set) {
    ot->header.e_flags = it->header.e_flags;
    ot->output->header_flags_set = true;
  }
  ot->gp = it->gp;
  ot->header.e_ident[elf::EI_OSABI] = it->header.e_ident[elf::EI_OSABI];
  if (it->header.e_ident[elf::EI_ABIVERSION] != 0)
    ot->header.e_ident[elf::EI_ABIVERSION] = it->header.e_ident[elf::EI_ABIVERSION];
  _vof_elf_copy_obj_attributes(input, output);

  vof_elf_file_data *in = elf_data_of(input);
  vof_elf_file_data *out = elf_data_of(output);
  if (in->section_headers == nullptr || out->section_headers == nullptr) return true;
  const vof_elf_backend *backend = elf_backend(output);
  for (unsigned i = 1; i < out->section_count; ++i) {
    elf_section_header *oheader = out->section_headers[i];
    if (oheader == nullptr) continue;
    if ((oheader->sh_type != SHT_NOBITS && oheader->sh_type < SHT_LOOS) ||
        oheader->sh_size == 0 || (oheader->sh_info != 0 && oheader->sh_link != 0))
      continue;
    bool done = false;
    // Direct mapping: the input header whose section went to this one.
    for (unsigned j = 1; j < in->section_count && !done; ++j) {
      elf_section_header *iheader = in->section_headers[j];
      if (iheader == nullptr || iheader->section == nullptr ||
          iheader->section->output_section == nullptr ||
          iheader->section->output_section != oheader->section)
        continue;
      done = copy_linked_fields(input, output, iheader, oheader, i);
      break;
    }
    // Otherwise deduce it from the header's shape.
    for (unsigned j = 1; j < in->section_count && !done; ++j) {
      elf_section_header *iheader = in->section_headers[j];
      if (iheader == nullptr) continue;
      if (oheader->sh_type != SHT_NOBITS && iheader->sh_type != oheader->sh_type) continue;
      if ((iheader->sh_flags & ~SHF_INFO_LINK) != (oheader->sh_flags & ~SHF_INFO_LINK) ||
          iheader->sh_addralign != oheader->sh_addralign ||
          iheader->sh_entsize != oheader->sh_entsize || iheader->sh_size != oheader->sh_size ||
          iheader->sh_addr != oheader->sh_addr ||
          (iheader->sh_info == oheader->sh_info && iheader->sh_link == oheader->sh_link))
        continue;
      done = copy_linked_fields(input, output, iheader, oheader, i);
    }
    if (!done && oheader->sh_type >= SHT_LOOS && backend->copy_special_section_fields != nullptr)
      backend->copy_special_section_fields(input, output, nullptr, oheader);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Raw symbols
// ---------------------------------------------------------------------------

elf_symbol_record *vof_elf_get_elf_syms(vof *input, elf_section_header *symtab,
                                        size_t count, size_t first,
                                        elf_symbol_record *record_buffer, void *raw_buffer,
                                        unsigned char *raw_shndx) {
  if (input->vector->format_family != FLAVOUR_ELF || elf_data_of(input) == nullptr)
    VOF_ABORT("vof_elf_get_elf_syms");
  if (count == 0) return record_buffer;
  vof_elf_file_data *t = elf_data_of(input);
  const vof_elf_backend *backend = elf_backend(input);

  elf_section_header *shndx_header = nullptr;
  if (t->symtab_shndx_list != nullptr) {
    for (vof_elf_section_list *e = t->symtab_shndx_list; e != nullptr; e = e->next)
      if (e->hdr.sh_link < t->section_count &&
          t->section_headers[e->hdr.sh_link] == symtab) {
        shndx_header = &e->hdr;
        break;
      }
    if (shndx_header == nullptr && symtab == &t->symtab_header)
      shndx_header = &t->symtab_shndx_list->hdr;
  }

  uint64_t amt = uint64_t(count) * elf::SYM_SIZE;
  uint64_t pos = uint64_t(symtab->sh_offset) + uint64_t(first) * elf::SYM_SIZE;
  if (count > (uint64_t(1) << 40) || !_vof_elf_size_fits_file(input, pos, amt)) {
    vof_set_error(vof_error_file_truncated);
    return nullptr;
  }
  void *alloc_ext = nullptr;
  void *alloc_extshndx = nullptr;
  elf_symbol_record *alloc_intsym = nullptr;
  elf_symbol_record *result = nullptr;
  auto cleanup = [&] {
    std::free(alloc_ext);
    std::free(alloc_extshndx);
  };
  if (raw_buffer == nullptr) {
    alloc_ext = vof_allocate(amt);
    raw_buffer = alloc_ext;
    if (raw_buffer == nullptr) return nullptr;
  }
  if (!read_at(input, file_ptr(pos), raw_buffer, amt)) {
    cleanup();
    return nullptr;
  }
  if (shndx_header != nullptr && shndx_header->sh_size != 0) {
    uint64_t samt = uint64_t(count) * 4;
    uint64_t spos = uint64_t(shndx_header->sh_offset) + uint64_t(first) * 4;
    if (!_vof_elf_size_fits_file(input, spos, samt)) {
      vof_set_error(vof_error_file_truncated);
      cleanup();
      return nullptr;
    }
    if (raw_shndx == nullptr) {
      alloc_extshndx = vof_allocate(samt);
      raw_shndx = static_cast<unsigned char *>(alloc_extshndx);
      if (raw_shndx == nullptr) {
        cleanup();
        return nullptr;
      }
    }
    if (!read_at(input, file_ptr(spos), raw_shndx, samt)) {
      cleanup();
      return nullptr;
    }
  } else {
    raw_shndx = nullptr;
  }
  if (record_buffer == nullptr) {
    alloc_intsym = static_cast<elf_symbol_record *>(
        vof_allocate_array(count, sizeof(elf_symbol_record)));
    record_buffer = alloc_intsym;
    if (record_buffer == nullptr) {
      cleanup();
      return nullptr;
    }
  }
  result = record_buffer;
  auto *esym = static_cast<const unsigned char *>(raw_buffer);
  for (size_t i = 0; i < count; ++i) {
    const unsigned char *shndx = raw_shndx != nullptr ? raw_shndx + i * 4 : nullptr;
    if (!backend->size_info->swap_symbol_in(input, esym + i * elf::SYM_SIZE, shndx, &record_buffer[i])) {
      _vof_report_error("%pB symbol number %lu references nonexistent SHT_SYMTAB_SHNDX section",
                        input, (unsigned long)(first + i));
      std::free(alloc_intsym);
      result = nullptr;
      break;
    }
  }
  cleanup();
  return result;
}

const char *vof_elf_symbol_name(vof *file, const elf_section_header *symtab,
                                const elf_symbol_record *isym, vof_section *sym_sec) {
  vof_elf_file_data *t = elf_data_of(file);
  unsigned iname = unsigned(isym->st_name);
  unsigned index = symtab->sh_link;
  if (iname == 0 && elf_st_type(isym->st_info) == STT_SECTION &&
      isym->st_shndx < t->section_count) {
    iname = t->section_headers[isym->st_shndx]->sh_name;
    index = t->header.e_shstrndx;
  }
  const char *name = isym->st_name > 0xffffffffu
                         ? nullptr
                         : vof_elf_string_from_section(file, index, iname);
  if (name == nullptr) name = "(null)";
  else if (sym_sec != nullptr && *name == 0) name = sym_sec->name;
  return name;
}

elf_symbol_record *vof_elf_sym_from_index(vof_elf_sym_cache *cache, vof *file, uint64_t index) {
  unsigned ent = unsigned(index % 32);
  if (cache->owner == file && cache->indices[ent] == index) return &cache->records[ent];
  unsigned char esym[elf::SYM_SIZE];
  unsigned char eshndx[4];
  if (cache->owner != file) {
    for (unsigned i = 0; i < 32; ++i) cache->indices[i] = ~uint64_t(0);
    cache->owner = file;
  }
  if (vof_elf_get_elf_syms(file, &elf_data_of(file)->symtab_header, 1, index, &cache->records[ent],
                           esym, eshndx) == nullptr) {
    cache->indices[ent] = ~uint64_t(0);
    return nullptr;
  }
  cache->indices[ent] = index;
  return &cache->records[ent];
}

bool _vof_elf_symbol_is_global(vof *file, asymbol *sym) {
  const vof_elf_backend *backend = elf_backend(file);
  if (backend->symbol_is_global != nullptr) return backend->symbol_is_global(file, sym);
  return (sym->flags & (SYM_GLOBAL | SYM_WEAK | SYM_UNIQUE)) != 0 ||
         vof_is_und_section(sym->section) || vof_is_com_section(sym->section);
}

bool _vof_elf_ignore_section_symbol(vof *file, asymbol *sym) {
  if (sym->section == nullptr) return true;
  if (sym->owner != nullptr && vof_is_elf(sym->owner)) {
    auto *esym = reinterpret_cast<vof_elf_symbol *>(sym);
    if (esym->elf_record.st_shndx != 0 && vof_is_abs_section(sym->section)) return true;
  }
  vof_section *sec = sym->section;
  if (sec->owner == file) return false;
  if (sec->output_section != nullptr && sec->output_section->owner == file &&
      sec->output_offset == 0)
    return false;
  return !vof_is_abs_section(sec);
}

uint32_t vof_elf_hash(const char *namearg) {
  auto *name = reinterpret_cast<const unsigned char *>(namearg);
  uint32_t h = 0;
  for (unsigned char ch; (ch = *name++) != 0;) {
    h = (h << 4) + ch;
    uint32_t g = h & 0xf0000000u;
    if (g != 0) {
      h ^= g >> 24;
      h ^= g;
    }
  }
  return h;
}

uint32_t vof_elf_mul33_hash(const char *namearg) {
  auto *name = reinterpret_cast<const unsigned char *>(namearg);
  uint32_t h = 5381;
  for (unsigned char ch; (ch = *name++) != 0;) h = h * 33 + ch;
  return h;
}

vof_reloc_status vof_elf_generic_reloc(vof *, vof_reloc_entry *reloc_entry, asymbol *symbol,
                                       void *, vof_section *input_section, vof *output,
                                       char **) {
  if (output != nullptr && (symbol->flags & SYM_SECTION) == 0 &&
      (!reloc_entry->howto->in_place || reloc_entry->addend == 0)) {
    reloc_entry->address += input_section->output_offset;
    return RELOC_OK;
  }
  return RELOC_CONTINUE;
}

// ---------------------------------------------------------------------------
// Vector slots
// ---------------------------------------------------------------------------

namespace {

constexpr uint64_t kTooMany = 0x0FFFFFFFFFFFFFFFull;

int64_t symtab_bytes(vof *file, const elf_section_header *hdr) {
  uint64_t count = hdr->sh_size / elf_backend(file)->size_info->sizeof_sym;
  if (count >= kTooMany / sizeof(asymbol *)) {
    vof_set_error(vof_error_file_too_big);
    return -1;
  }
  // The null symbol is not returned, but the vector is terminated.
  return int64_t(count == 0 ? sizeof(asymbol *) : count * sizeof(asymbol *));
}

}  // namespace

int64_t _vof_elf_symtab_size(vof *file) { return symtab_bytes(file, &elf_data_of(file)->symtab_header); }

int64_t _vof_elf_read_symtab(vof *file, asymbol **allocation) {
  int64_t count = elf_backend(file)->size_info->read_symbols(file, allocation, false);
  if (count >= 0) file->symbol_count = uint32_t(count);
  return count;
}

int64_t _vof_elf_dynamic_symtab_size(vof *file) {
  if (elf_data_of(file)->dynsymtab_index == 0) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  return symtab_bytes(file, &elf_data_of(file)->dynsymtab_header);
}

int64_t _vof_elf_read_dynamic_symtab(vof *file, asymbol **allocation) {
  int64_t count = elf_backend(file)->size_info->read_symbols(file, allocation, true);
  if (count >= 0) file->dynamic_symbol_count = uint32_t(count);
  return count;
}

int64_t _vof_elf_reloc_vector_size(vof *, vof_section *section) {
  return int64_t((uint64_t(section->reloc_count) + 1) * sizeof(vof_reloc_entry *));
}

int64_t _vof_elf_read_relocs(vof *file, vof_section *section, vof_reloc_entry **relptr,
                             asymbol **symbols) {
  if (!elf_backend(file)->size_info->read_relocs(file, section, symbols, false)) return -1;
  vof_reloc_entry *tblptr = section->relocs;
  for (unsigned i = 0; i < section->reloc_count; ++i) *relptr++ = tblptr++;
  *relptr = nullptr;
  return section->reloc_count;
}

int64_t _vof_elf_dynamic_reloc_size(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->dynsymtab_index == 0) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  uint64_t count = 1;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    vof_elf_section_data *d = elf_data_of(s);
    if (d == nullptr) continue;
    const elf_section_header &h = d->this_header;
    if (h.sh_link == t->dynsymtab_index && (h.sh_type == SHT_REL || h.sh_type == SHT_RELA) &&
        h.sh_entsize != 0) {
      count += h.sh_size / h.sh_entsize;
      if (count > kTooMany / sizeof(vof_reloc_entry *)) {
        vof_set_error(vof_error_file_too_big);
        return -1;
      }
    }
  }
  return int64_t(count * sizeof(vof_reloc_entry *));
}

int64_t _vof_elf_read_dynamic_relocs(vof *file, vof_reloc_entry **storage, asymbol **syms) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->dynsymtab_index == 0) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  int64_t ret = 0;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    vof_elf_section_data *d = elf_data_of(s);
    if (d == nullptr) continue;
    const elf_section_header &h = d->this_header;
    if (h.sh_link != t->dynsymtab_index || (h.sh_type != SHT_REL && h.sh_type != SHT_RELA) ||
        h.sh_entsize == 0)
      continue;
    if (!elf_backend(file)->size_info->read_relocs(file, s, syms, true)) return -1;
    uint64_t n = h.sh_size / h.sh_entsize;
    vof_reloc_entry *p = s->relocs;
    for (uint64_t i = 0; p != nullptr && i < n; ++i) *storage++ = p++;
    ret += int64_t(n);
  }
  *storage = nullptr;
  return ret;
}

int64_t _vof_elf_synthetic_symbols(vof *file, int64_t, asymbol **, int64_t dynsymcount,
                                   asymbol **dynsyms, asymbol **ret) {
  *ret = nullptr;
  const vof_elf_backend *backend = elf_backend(file);
  if ((file->flags & (DYNAMIC | EXEC_P)) == 0 || dynsymcount <= 0 ||
      backend->plt_symbol_value == nullptr)
    return 0;
  const char *relplt_name = backend->plt_reloc_section_name;
  if (relplt_name == nullptr) relplt_name = backend->rela_plts_and_copies ? ".rela.plt" : ".rel.plt";
  vof_section *relplt = vof_section_by_name(file, relplt_name);
  if (relplt == nullptr) return 0;
  const elf_section_header &hdr = elf_data_of(relplt)->this_header;
  if (hdr.sh_link != elf_data_of(file)->dynsymtab_index ||
      (hdr.sh_type != SHT_REL && hdr.sh_type != SHT_RELA) || hdr.sh_entsize == 0)
    return 0;
  vof_section *plt = vof_section_by_name(file, ".plt");
  if (plt == nullptr) return 0;
  if (!backend->size_info->read_relocs(file, relplt, dynsyms, true)) return -1;
  uint64_t count = hdr.sh_size / hdr.sh_entsize;
  uint64_t size = count * sizeof(asymbol);
  vof_reloc_entry *p = relplt->relocs;
  for (uint64_t i = 0; i < count; ++i, p += backend->size_info->int_rels_per_ext_rel) {
    size += std::strlen((*p->symbol_ref)->name) + sizeof("@plt");
    if (p->addend != 0) size += sizeof("+0x") - 1 + 8;
  }
  auto *s = static_cast<asymbol *>(vof_allocate(size));
  if (s == nullptr) return -1;
  char *names = reinterpret_cast<char *>(s + count);
  asymbol *out = s;
  int64_t n = 0;
  p = relplt->relocs;
  for (uint64_t i = 0; i < count; ++i, p += backend->size_info->int_rels_per_ext_rel) {
    vof_vma addr = backend->plt_symbol_value(i, plt, p);
    if (addr == ~vof_vma(0)) continue;
    *out = **p->symbol_ref;
    if ((out->flags & SYM_LOCAL) == 0) out->flags |= SYM_GLOBAL;
    out->flags |= SYM_SYNTHETIC;
    out->section = plt;
    out->value = addr - plt->vma;
    out->client_data.p = nullptr;
    out->name = names;
    size_t len = std::strlen((*p->symbol_ref)->name);
    std::memcpy(names, (*p->symbol_ref)->name, len);
    names += len;
    if (p->addend != 0) {
      char buf[32];
      int w = std::snprintf(buf, sizeof buf, "+0x%" PRIx64, uint64_t(p->addend));
      std::memcpy(names, buf, size_t(w));
      names += w;
    }
    std::memcpy(names, "@plt", sizeof "@plt");
    names += sizeof "@plt";
    ++out;
    ++n;
  }
  *ret = s;
  return n;
}

asymbol *_vof_elf_new_symbol(vof *file) {
  auto *newsym = static_cast<vof_elf_symbol *>(vof_arena_zalloc(file, sizeof(vof_elf_symbol)));
  if (newsym == nullptr) return nullptr;
  newsym->symbol.owner = file;
  return &newsym->symbol;
}

void _vof_elf_symbol_info(vof *, asymbol *symbol, vof_symbol_info *ret) {
  vof_fill_symbol_info(symbol, ret);
}

bool _vof_elf_local_label_test(vof *, const char *name) {
  if (name[0] == '.' && (name[1] == 'L' || name[1] == '.')) return true;
  if (name[0] == '_' && name[1] == '.' && name[2] == 'L' && name[3] == '_') return true;
  if (name[0] == 'L' && name[1] >= '0' && name[1] <= '9' && name[2] == 1) return true;
  return false;
}

vof_line_number *_vof_elf_get_lineno(vof *, asymbol *) { VOF_ABORT("_vof_elf_get_lineno"); }

bool _vof_elf_choose_arch_mach(vof *file, vof_architecture arch, unsigned long machine) {
  const vof_elf_backend *backend = elf_backend(file);
  if (backend->architecture != vof_arch_unknown && arch != vof_arch_unknown &&
      arch != backend->architecture)
    return false;
  return vof_default_set_arch_and_mach(file, arch, machine);
}

bool _vof_elf_close_cleanup(vof *) { return true; }

int64_t vof_elf_program_header_bound(vof *file) {
  if (!vof_is_elf(file)) {
    vof_set_error(vof_error_wrong_format);
    return -1;
  }
  return int64_t(elf_data_of(file)->header.e_phnum) * int64_t(sizeof(elf_program_header));
}

int vof_elf_copy_program_headers(vof *file, elf_program_header *dest) {
  if (!vof_is_elf(file)) {
    vof_set_error(vof_error_wrong_format);
    return -1;
  }
  vof_elf_file_data *t = elf_data_of(file);
  unsigned n = t->header.e_phnum;
  if (n != 0 && t->program_headers != nullptr)
    std::memcpy(dest, t->program_headers, n * sizeof(elf_program_header));
  return int(n);
}

vof *vof_elf_file_from_remote_memory(vof *templ, vof_vma header_address, vof_size_type size,
                                     vof_vma *load_base_out,
                                     int (*read_memory)(vof_vma, uint8_t *, vof_size_type)) {
  return elf_backend(templ)->image_from_memory(templ, header_address, size, load_base_out, read_memory);
}

bool _vof_elf_adapt_foreign_reloc(vof *file, vof_reloc_entry *reloc) {
  asymbol *sym = reloc->symbol_ref != nullptr ? *reloc->symbol_ref : nullptr;
  if (sym == nullptr || sym->owner == nullptr || sym->owner->vector == file->vector) return true;
  const vof_reloc_howto *old = reloc->howto;
  vof_reloc_code code = VOF_RELOC_UNINITIALIZED;
  if (old != nullptr && old->pc_relative) {
    switch (old->bit_size) {
      case 8: code = VOF_RELOC_8_PCREL; break;
      case 12: code = VOF_RELOC_12_PCREL; break;
      case 16: code = VOF_RELOC_16_PCREL; break;
      case 24: code = VOF_RELOC_24_PCREL; break;
      case 32: code = VOF_RELOC_32_PCREL; break;
      case 64: code = VOF_RELOC_64_PCREL; break;
      default: break;
    }
  } else if (old != nullptr) {
    switch (old->bit_size) {
      case 8: code = VOF_RELOC_8; break;
      case 14: code = VOF_RELOC_14; break;
      case 16: code = VOF_RELOC_16; break;
      case 26: code = VOF_RELOC_26; break;
      case 32: code = VOF_RELOC_32; break;
      case 64: code = VOF_RELOC_64; break;
      default: break;
    }
  }
  const vof_reloc_howto *howto =
      code != VOF_RELOC_UNINITIALIZED ? file->vector->op_howto_by_code(file, code) : nullptr;
  if (howto == nullptr) {
    _vof_report_error("%pB: %s unsupported", file, old != nullptr && old->name ? old->name : "");
    vof_set_error(vof_error_sorry);
    return false;
  }
  if (old->pc_relative && howto->pc_offset != old->pc_offset) {
    if (howto->pc_offset) reloc->addend += reloc->address;
    else reloc->addend -= reloc->address;
  }
  reloc->howto = howto;
  return true;
}

bool _vof_elf_no_info_to_howto(vof *, vof_reloc_entry *, const elf_reloc_record *) {
  VOF_ABORT("_vof_elf_no_info_to_howto");
}

vof_reloc_status _vof_elf_vtable_reloc_fn(vof *, vof_reloc_entry *, asymbol *, void *,
                                          vof_section *, vof *, char **) {
  return RELOC_OK;
}

int _vof_elf_reloc_type_class_default(vof_link_info *, vof_section *, const elf_reloc_record *) {
  return 0;
}

namespace {

const vof_reloc_howto generic_howto =
    vof_make_howto(0, 0, 3, 0, false, 0, OVERFLOW_NONE, nullptr, "UNKNOWN", false, 0, 0, false);

}  // namespace

bool _vof_elf_generic_reloc_to_howto(vof *, vof_reloc_entry *entry, const elf_reloc_record *) {
  entry->howto = &generic_howto;
  return true;
}

int32_t _vof_elf_output_symbol_index(vof *file, asymbol **symbol_slot) {
  asymbol *symbol = *symbol_slot;
  int64_t idx = int64_t(symbol->client_data.i);
  vof_elf_output_data *out = elf_data_of(file)->output;
  if (idx == 0 && (symbol->flags & SYM_SECTION) != 0 && symbol->section != nullptr &&
      out != nullptr) {
    vof_section *sec = symbol->section;
    if (sec->owner != file && sec->output_section != nullptr) sec = sec->output_section;
    if (sec->owner == file && sec->index >= 0 && sec->index < out->section_symbol_count &&
        out->section_symbols != nullptr && out->section_symbols[sec->index] != nullptr)
      idx = int64_t(out->section_symbols[sec->index]->client_data.i);
  }
  if (idx == 0) {
    _vof_report_error("%pB: symbol `%s' required but not present", file,
                      symbol->name != nullptr ? symbol->name : "");
    vof_set_error(vof_error_no_symbols);
    return -1;
  }
  return int32_t(idx);
}

// ---------------------------------------------------------------------------
// The generic back end and the "elf32-big" / "elf32-little" vectors
// ---------------------------------------------------------------------------

// The generic vectors know no relocations: an input carrying some cannot be
// linked through them.  Adding the symbols themselves comes with the ELF linker.
bool _vof_elf32_generic_link_add_symbols(vof *file, vof_link_info *) {
  bool failed = false;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    if ((s->flags & RELOC) == 0) continue;
    _vof_report_error("%pB: relocations in generic ELF (EM: %d)", file,
                      int(elf_data_of(file)->header.e_machine));
    vof_set_error(vof_error_wrong_format);
    failed = true;
  }
  if (failed) return false;
  vof_set_error(vof_error_invalid_operation);
  return false;
}

namespace {

// Back-end records name only the members they set; the rest stay empty.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const vof_elf_backend elf32_generic_backend = {
    .architecture = vof_arch_unknown,
    .target_id = GENERIC_ELF_DATA,
    .machine_code = int(EM_NONE),
    .os_abi = 0,
    .max_page_size = 1,
    .min_page_size = 1,
    .common_page_size = 1,
    .relro_page_size = 1,
    .dynamic_section_flags = 0x104103,
    .reloc_to_howto = _vof_elf_generic_reloc_to_howto,
    .rel_to_howto = _vof_elf_generic_reloc_to_howto,
    .section_from_header = _vof_elf_make_section_from_header,
    .special_section_lookup = _vof_elf_special_section_of,
    .section_from_segment = _vof_elf_make_section_from_segment,
    .reloc_type_class = _vof_elf_reloc_type_class_default,
    .image_from_memory = vof_elf32_image_from_memory,
    .core_find_build_id = vof_elf32_core_find_build_id,
    .reloc_target_section = vof_elf_plt_reloc_target_section,
    .link_order_error = _vof_report_error,
    .machine_alt1 = 0,
    .machine_alt2 = 0,
    .size_info = &_vof_elf32_size_info,
    .got_header_size = 0,
    .attributes_section_type = SHT_GNU_ATTRIBUTES,
    .static_tls_alignment = 1,
    .stack_align = 16,
    .may_use_rela = 1,
    .default_use_rela = 1,
    .rela_plts_and_copies = 1,
    .plt_alignment = 2,
    .want_got_symbol = 1,
    .want_dynbss = 1,
    .default_execstack = 1,
};
#pragma GCC diagnostic pop

constexpr vof_elf32_vector_parts generic_parts(const char *name, vof_endian order,
                                               const vof_format_vector *alternate) {
  return {
      .name = name,
      .byte_order = order,
      .match_rank = 2,
      .backend = &elf32_generic_backend,
      .alternate = alternate,
      .start_object = vof_elf_start_object,
      .section_created = vof_elf_new_section_hook,
      .merge_private_file_data = _vof_true<bool, vof *, vof_link_info *>,
      .howto_by_code = vof_default_howto_for_code,
      .howto_by_name = _vof_no_howto_by_name,
      .relax_section = _vof_generic_relax_section,
      .link_add_symbols = _vof_elf32_generic_link_add_symbols,
  };
}

}  // namespace

extern const vof_format_vector elf32_be_vec;
extern const vof_format_vector elf32_le_vec;
constexpr vof_format_vector elf32_be_vec =
    vof_elf32_make_vector(generic_parts("elf32-big", ENDIAN_BIG, &elf32_le_vec));
constexpr vof_format_vector elf32_le_vec =
    vof_elf32_make_vector(generic_parts("elf32-little", ENDIAN_LITTLE, &elf32_be_vec));

// ---------------------------------------------------------------------------
// Symbol versions
// ---------------------------------------------------------------------------

namespace {

bool version_fail(vof *file, const char *message) {
  _vof_report_error(message, file);
  vof_set_error(vof_error_bad_value);
  return false;
}

unsigned char *read_whole_section(vof *file, const elf_section_header *hdr) {
  if (!_vof_elf_size_fits_file(file, uint64_t(hdr->sh_offset), hdr->sh_size)) return nullptr;
  auto *buf = static_cast<unsigned char *>(vof_allocate(hdr->sh_size ? hdr->sh_size : 1));
  if (buf == nullptr) return nullptr;
  if (!read_at(file, hdr->sh_offset, buf, hdr->sh_size)) {
    std::free(buf);
    return nullptr;
  }
  return buf;
}

bool read_verneed(vof *file, unsigned *freeidx) {
  vof_elf_file_data *t = elf_data_of(file);
  elf_section_header *hdr = &t->verneed_header;
  const char *bad = "%pB: .gnu.version_r invalid entry";
  if (hdr->sh_info == 0 || hdr->sh_size / elf::VERNEED_SIZE < hdr->sh_info)
    return version_fail(file, bad);
  uint64_t filesize = vof_effective_file_size(file);
  if (filesize != 0 && filesize < hdr->sh_size) {
    vof_set_error(vof_error_no_memory);
    _vof_report_error("error: %pB version reference section is too large (%#lx bytes)", file,
                      (unsigned long)hdr->sh_size);
    return false;
  }
  unsigned char *contents = read_whole_section(file, hdr);
  if (contents == nullptr) return false;
  auto *records = static_cast<elf_verneed_record *>(
      vof_arena_zalloc_array(file, hdr->sh_info, sizeof(elf_verneed_record)));
  if (records == nullptr) {
    std::free(contents);
    return false;
  }
  t->version_needs = records;
  uint64_t size = hdr->sh_size;
  uint64_t off = 0;
  unsigned count = hdr->sh_info;
  unsigned i = 0;
  bool ok = true;
  for (; i < count; ++i) {
    elf_verneed_record *v = &records[i];
    vof_elf_swap_verneed_in(file, contents + off, v);
    v->vn_owner = file;
    v->vn_file_text = v->vn_file == 0 ? ""
                                      : vof_elf_string_from_section(file, hdr->sh_link,
                                                                    unsigned(v->vn_file));
    if (v->vn_file_text == nullptr || v->vn_file > 0xffffffffu) { ok = false; break; }
    if (v->vn_cnt > 0) {
      v->vn_aux_records = static_cast<elf_vernaux_record *>(
          vof_arena_zalloc_array(file, v->vn_cnt, sizeof(elf_vernaux_record)));
      if (v->vn_aux_records == nullptr) {
        std::free(contents);
        return false;
      }
    }
    if (v->vn_aux > (size - elf::VERNEED_SIZE) - off) { ok = false; break; }
    uint64_t aoff = off + v->vn_aux;
    for (unsigned j = 0; j < v->vn_cnt; ++j) {
      if (aoff > size - elf::VERNAUX_SIZE) { ok = false; break; }
      elf_vernaux_record *a = &v->vn_aux_records[j];
      vof_elf_swap_vernaux_in(file, contents + aoff, a);
      a->vna_name_text = a->vna_name == 0 ? ""
                                          : vof_elf_string_from_section(file, hdr->sh_link,
                                                                        unsigned(a->vna_name));
      if (a->vna_name_text == nullptr || a->vna_name > 0xffffffffu) { ok = false; break; }
      if (a->vna_other > *freeidx) *freeidx = a->vna_other;
      if (a->vna_next == 0) {
        v->vn_cnt = uint16_t(j + 1);
        break;
      }
      if (j + 1 < v->vn_cnt) a->vna_next_record = a + 1;
      if (a->vna_next > size - elf::VERNAUX_SIZE - aoff) { ok = false; break; }
      aoff += a->vna_next;
    }
    if (!ok) break;
    if (v->vn_next == 0) {
      ++i;
      break;
    }
    if (i + 1 < count) v->vn_next_record = v + 1;
    if (v->vn_next > (size - elf::VERNEED_SIZE) - off) { ok = false; break; }
    off += v->vn_next;
  }
  std::free(contents);
  if (!ok) return version_fail(file, bad);
  t->version_need_count = i;
  return true;
}

bool read_verdef(vof *file, unsigned *freeidx, bool default_imported_symver) {
  vof_elf_file_data *t = elf_data_of(file);
  elf_section_header *hdr = &t->verdef_header;
  const char *bad = "%pB: .gnu.version_d invalid entry";
  if (hdr->sh_info == 0 || hdr->sh_size < elf::VERDEF_SIZE) return version_fail(file, bad);
  unsigned char *contents = read_whole_section(file, hdr);
  if (contents == nullptr) return false;
  uint64_t size = hdr->sh_size;
  unsigned maxidx = 0;
  uint64_t off = 0;
  for (unsigned i = 0; i < hdr->sh_info; ++i) {
    elf_verdef_record d{};
    vof_elf_swap_verdef_in(file, contents + off, &d);
    if ((d.vd_ndx & 0x7fff) == 0) {
      std::free(contents);
      return version_fail(file, bad);
    }
    if ((d.vd_ndx & 0x7fffu) > maxidx) maxidx = d.vd_ndx & 0x7fff;
    if (d.vd_next == 0) break;
    if (d.vd_next > (size - elf::VERDEF_SIZE) - off) {
      std::free(contents);
      return version_fail(file, bad);
    }
    off += d.vd_next;
  }
  if (default_imported_symver) {
    if (*freeidx > maxidx) maxidx = ++*freeidx;
    else *freeidx = ++maxidx;
  }
  auto *defs = static_cast<elf_verdef_record *>(
      vof_arena_zalloc_array(file, maxidx, sizeof(elf_verdef_record)));
  if (defs == nullptr) {
    std::free(contents);
    return false;
  }
  t->version_definitions = defs;
  t->version_definition_count = maxidx;
  off = 0;
  bool ok = true;
  for (unsigned i = 0; i < hdr->sh_info; ++i) {
    elf_verdef_record d{};
    vof_elf_swap_verdef_in(file, contents + off, &d);
    unsigned ndx = d.vd_ndx & 0x7fff;
    if (ndx == 0 || ndx > maxidx) { ok = false; break; }
    elf_verdef_record *v = &defs[ndx - 1];
    *v = d;
    v->vd_owner = file;
    if (v->vd_cnt > 0) {
      v->vd_aux_records = static_cast<elf_verdaux_record *>(
          vof_arena_zalloc_array(file, v->vd_cnt, sizeof(elf_verdaux_record)));
      if (v->vd_aux_records == nullptr) {
        std::free(contents);
        return false;
      }
    }
    if (v->vd_aux > (size - elf::VERDAUX_SIZE) - off) { ok = false; break; }
    uint64_t aoff = off + v->vd_aux;
    for (unsigned j = 0; j < v->vd_cnt; ++j) {
      if (aoff > size - elf::VERDAUX_SIZE) { ok = false; break; }
      elf_verdaux_record *a = &v->vd_aux_records[j];
      vof_elf_swap_verdaux_in(file, contents + aoff, a);
      a->vda_name_text = a->vda_name == 0 ? ""
                                          : vof_elf_string_from_section(file, hdr->sh_link,
                                                                        unsigned(a->vda_name));
      if (a->vda_name_text == nullptr) { ok = false; break; }
      if (a->vda_next == 0) {
        v->vd_cnt = uint16_t(j + 1);
        break;
      }
      if (j + 1 < v->vd_cnt) a->vda_next_record = a + 1;
      if (a->vda_next > size - elf::VERDAUX_SIZE - aoff) { ok = false; break; }
      aoff += a->vda_next;
    }
    if (!ok) break;
    v->vd_name_text = v->vd_cnt != 0 ? v->vd_aux_records[0].vda_name_text : nullptr;
    if (d.vd_next == 0) break;
    if (ndx < maxidx) v->vd_next_record = &defs[ndx];
    if (d.vd_next > (size - elf::VERDEF_SIZE) - off) { ok = false; break; }
    off += d.vd_next;
  }
  std::free(contents);
  if (!ok) return version_fail(file, bad);
  return true;
}

}  // namespace

const char *vof_elf_soname(vof *file) {
  vof_section *dyn = vof_section_by_name(file, ".dynamic");
  if (dyn == nullptr) return nullptr;
  uint8_t *contents = nullptr;
  if (!vof_read_section_into_new_buffer(file, dyn, &contents)) return nullptr;
  const char *result = nullptr;
  unsigned link = elf_data_of(dyn)->this_header.sh_link;
  for (uint64_t off = 0; off + elf::DYN_SIZE <= dyn->size; off += elf::DYN_SIZE) {
    elf_dynamic_entry e{};
    vof_elf32_swap_dyn_in(file, contents + off, &e);
    if (e.d_tag == DT_NULL) break;
    if (e.d_tag == DT_SONAME && e.d_val <= 0xffffffffu) {
      result = vof_elf_string_from_section(file, link, unsigned(e.d_val));
      break;
    }
  }
  std::free(contents);
  return result;
}

bool _vof_elf_read_version_tables(vof *file, bool default_imported_symver) {
  vof_elf_file_data *t = elf_data_of(file);
  unsigned freeidx = 0;
  auto reset = [t] {
    t->version_needs = nullptr;
    t->version_need_count = 0;
    t->version_definitions = nullptr;
    t->version_definition_count = 0;
    return false;
  };
  if (t->verneed_index != 0 && !read_verneed(file, &freeidx)) return reset();
  if (t->verdef_index != 0) {
    if (!read_verdef(file, &freeidx, default_imported_symver)) return reset();
  } else if (default_imported_symver) {
    freeidx = freeidx < 3 ? 3 : freeidx + 1;
    t->version_definitions = static_cast<elf_verdef_record *>(
        vof_arena_zalloc_array(file, freeidx, sizeof(elf_verdef_record)));
    if (t->version_definitions == nullptr) return reset();
    t->version_definition_count = freeidx;
  }
  if (default_imported_symver) {
    elf_verdef_record *v = &t->version_definitions[freeidx - 1];
    v->vd_version = 1;
    v->vd_ndx = uint16_t(freeidx);
    v->vd_cnt = 1;
    v->vd_owner = file;
    v->vd_name_text = vof_elf_soname(file);
    if (v->vd_name_text == nullptr) return reset();
    v->vd_next_record = nullptr;
    v->vd_aux_records = static_cast<elf_verdaux_record *>(
        vof_arena_zalloc(file, sizeof(elf_verdaux_record)));
    if (v->vd_aux_records == nullptr) return reset();
    v->vd_aux_records->vda_name_text = v->vd_name_text;
  }
  return true;
}

const char *_vof_elf_symbol_version_string(vof *file, asymbol *symbol, bool *hidden) {
  vof_elf_file_data *t = elf_data_of(file);
  *hidden = false;
  if (t->versym_index == 0 || (t->verdef_index == 0 && t->verneed_index == 0)) return nullptr;
  auto *esym = reinterpret_cast<vof_elf_symbol *>(symbol);
  unsigned vernum = esym->version & 0x7fff;
  *hidden = (esym->version & 0x8000) != 0;
  if (vernum == 0) return "";
  if (vernum == 1 && (t->version_definition_count == 0 || t->version_definitions[0].vd_flags == 1)) return "Base";
  if (vernum <= t->version_definition_count && t->version_definitions != nullptr) {
    const char *name = t->version_definitions[vernum - 1].vd_name_text;
    return name != nullptr ? name : "<corrupt>";
  }
  const char *result = "<corrupt>";
  for (unsigned i = 0; t->version_needs != nullptr && i < t->version_need_count; ++i)
    for (elf_vernaux_record *a = t->version_needs[i].vn_aux_records; a != nullptr;
         a = a->vna_next_record)
      if (a->vna_other == vernum && a->vna_name_text != nullptr) result = a->vna_name_text;
  return result;
}

// ---------------------------------------------------------------------------
// Printing
// ---------------------------------------------------------------------------

namespace {

struct dtag_name {
  uint64_t tag;
  const char *name;
  bool string;
};

constexpr dtag_name dtag_names[] = {
    {1, "NEEDED", true},        {2, "PLTRELSZ", false},      {3, "PLTGOT", false},
    {4, "HASH", false},         {5, "STRTAB", false},        {6, "SYMTAB", false},
    {7, "RELA", false},         {8, "RELASZ", false},        {9, "RELAENT", false},
    {10, "STRSZ", false},       {11, "SYMENT", false},       {12, "INIT", false},
    {13, "FINI", false},        {14, "SONAME", true},        {15, "RPATH", true},
    {16, "SYMBOLIC", false},    {17, "REL", false},          {18, "RELSZ", false},
    {19, "RELENT", false},      {20, "PLTREL", false},       {21, "DEBUG", false},
    {22, "TEXTREL", false},     {23, "JMPREL", false},       {24, "BIND_NOW", false},
    {25, "INIT_ARRAY", false},  {26, "FINI_ARRAY", false},   {27, "INIT_ARRAYSZ", false},
    {28, "FINI_ARRAYSZ", false}, {29, "RUNPATH", true},      {30, "FLAGS", false},
    {32, "PREINIT_ARRAY", false}, {33, "PREINIT_ARRAYSZ", false},
    {0x6ffffdf8, "CHECKSUM", false}, {0x6ffffdf9, "PLTPADSZ", false},
    {0x6ffffdfa, "MOVEENT", false},  {0x6ffffdfb, "MOVESZ", false},
    {0x6ffffdfc, "FEATURE", false},  {0x6ffffdfd, "POSFLAG_1", false},
    {0x6ffffdfe, "SYMINSZ", false},  {0x6ffffdff, "SYMINENT", false},
    {0x6ffffef5, "GNU_HASH", false}, {0x6ffffefa, "CONFIG", true},
    {0x6ffffefb, "DEPAUDIT", true},  {0x6ffffefc, "AUDIT", true},
    {0x6ffffefd, "PLTPAD", false},   {0x6ffffefe, "MOVETAB", false},
    {0x6ffffeff, "SYMINFO", false},  {0x6ffffff0, "VERSYM", false},
    {0x6ffffff9, "RELACOUNT", false}, {0x6ffffffa, "RELCOUNT", false},
    {0x6ffffffb, "FLAGS_1", false},  {0x6ffffffc, "VERDEF", false},
    {0x6ffffffd, "VERDEFNUM", false}, {0x6ffffffe, "VERNEED", false},
    {0x6fffffff, "VERNEEDNUM", false}, {0x7ffffffd, "AUXILIARY", true},
    {0x7ffffffe, "USED", false},     {0x7fffffff, "FILTER", true},
};

const char *segment_type_name(uint64_t type) {
  switch (type) {
    case PT_NULL: return "NULL";
    case PT_LOAD: return "LOAD";
    case PT_DYNAMIC: return "DYNAMIC";
    case PT_INTERP: return "INTERP";
    case PT_NOTE: return "NOTE";
    case PT_SHLIB: return "SHLIB";
    case PT_PHDR: return "PHDR";
    case PT_TLS: return "TLS";
    case PT_GNU_EH_FRAME: return "EH_FRAME";
    case PT_GNU_STACK: return "STACK";
    case PT_GNU_RELRO: return "RELRO";
    default: return nullptr;
  }
}

}  // namespace

bool _vof_elf_print_private_data(vof *file, FILE *f) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->program_headers != nullptr) {
    std::fprintf(f, "\nProgram Header:\n");
    for (unsigned i = 0; i < t->header.e_phnum; ++i) {
      const elf_program_header &p = t->program_headers[i];
      char buf[20];
      const char *pt = segment_type_name(p.p_type);
      if (pt == nullptr) {
        std::snprintf(buf, sizeof buf, "0x%lx", (unsigned long)p.p_type);
        pt = buf;
      }
      std::fprintf(f, "%8s off    0x", pt);
      vof_print_vma(file, f, p.p_offset);
      std::fprintf(f, " vaddr 0x");
      vof_print_vma(file, f, p.p_vaddr);
      std::fprintf(f, " paddr 0x");
      vof_print_vma(file, f, p.p_paddr);
      std::fprintf(f, " align 2**%u\n", align_power_of(p.p_align));
      std::fprintf(f, "         filesz 0x");
      vof_print_vma(file, f, p.p_filesz);
      std::fprintf(f, " memsz 0x");
      vof_print_vma(file, f, p.p_memsz);
      std::fprintf(f, " flags %c%c%c", (p.p_flags & PF_R) ? 'r' : '-',
                   (p.p_flags & PF_W) ? 'w' : '-', (p.p_flags & PF_X) ? 'x' : '-');
      if ((p.p_flags & 0xffffffffu & ~uint64_t(7)) != 0)
        std::fprintf(f, " %lx", (unsigned long)(p.p_flags & 0xffffffffu & ~uint64_t(7)));
      std::fprintf(f, "\n");
    }
  }
  if (vof_section *s = vof_section_by_name(file, ".dynamic"); s != nullptr) {
    std::fprintf(f, "\nDynamic Section:\n");
    unsigned elfsec = vof_elf_section_index_of(file, s);
    if (elfsec == SHN_BAD || s->size < elf::DYN_SIZE) return false;
    uint8_t *dynbuf = nullptr;
    if (!vof_read_section_into_new_buffer(file, s, &dynbuf)) return false;
    unsigned link = t->section_headers[elfsec]->sh_link;
    const vof_elf_backend *backend = elf_backend(file);
    for (uint64_t off = 0; off + elf::DYN_SIZE <= s->size; off += elf::DYN_SIZE) {
      elf_dynamic_entry dyn{};
      vof_elf32_swap_dyn_in(file, dynbuf + off, &dyn);
      if (dyn.d_tag == DT_NULL) break;
      const char *label = nullptr;
      bool stringp = false;
      char ab[20];
      for (const dtag_name &d : dtag_names)
        if (d.tag == dyn.d_tag) {
          label = d.name;
          stringp = d.string;
          break;
        }
      if (label == nullptr && backend->target_dtag_name != nullptr) {
        label = backend->target_dtag_name(file, dyn.d_tag);
        if (label != nullptr && *label == 0) label = nullptr;
      }
      if (label == nullptr) {
        std::snprintf(ab, sizeof ab, "%#lx", (unsigned long)dyn.d_tag);
        label = ab;
      }
      std::fprintf(f, "  %-20s ", label);
      if (!stringp) {
        std::fprintf(f, "0x");
        vof_print_vma(file, f, dyn.d_val);
      } else {
        const char *string = dyn.d_val > 0xffffffffu
                                 ? nullptr
                                 : vof_elf_string_from_section(file, link, unsigned(dyn.d_val));
        if (string == nullptr) {
          std::free(dynbuf);
          return false;
        }
        std::fprintf(f, "%s", string);
      }
      std::fprintf(f, "\n");
    }
    std::free(dynbuf);
  }
  if ((t->verdef_index != 0 && t->version_definitions == nullptr) ||
      (t->verneed_index != 0 && t->version_needs == nullptr)) {
    if (!_vof_elf_read_version_tables(file, false)) return false;
  }
  if (t->verdef_index != 0 && t->version_definitions != nullptr) {
    std::fprintf(f, "\nVersion definitions:\n");
    for (elf_verdef_record *d = t->version_definitions; d != nullptr; d = d->vd_next_record) {
      std::fprintf(f, "%d 0x%2.2x 0x%8.8lx %s\n", d->vd_ndx, d->vd_flags,
                   (unsigned long)d->vd_hash, d->vd_name_text ? d->vd_name_text : "<corrupt>");
      if (d->vd_aux_records != nullptr && d->vd_aux_records->vda_next_record != nullptr) {
        std::fprintf(f, "\t");
        for (elf_verdaux_record *a = d->vd_aux_records->vda_next_record; a != nullptr;
             a = a->vda_next_record)
          std::fprintf(f, "%s ", a->vda_name_text ? a->vda_name_text : "<corrupt>");
        std::fprintf(f, "\n");
      }
    }
  }
  if (t->verneed_index != 0 && t->version_needs != nullptr) {
    std::fprintf(f, "\nVersion References:\n");
    for (elf_verneed_record *n = t->version_needs; n != nullptr; n = n->vn_next_record) {
      std::fprintf(f, "  required from %s:\n", n->vn_file_text ? n->vn_file_text : "<corrupt>");
      for (elf_vernaux_record *a = n->vn_aux_records; a != nullptr; a = a->vna_next_record)
        std::fprintf(f, "    0x%8.8lx 0x%2.2x %2.2d %s\n", (unsigned long)a->vna_hash,
                     a->vna_flags, a->vna_other, a->vna_name_text ? a->vna_name_text : "<corrupt>");
    }
  }
  return true;
}

void _vof_elf_print_symbol(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how) {
  const char *name = symbol->name != nullptr ? symbol->name : "";
  switch (how) {
    case vof_print_symbol_name:
      std::fprintf(stream, "%s", name);
      break;
    case vof_print_symbol_more:
      std::fprintf(stream, "elf ");
      vof_print_vma(file, stream, symbol->value);
      std::fprintf(stream, " %x", unsigned(symbol->flags));
      break;
    case vof_print_symbol_all: {
      const vof_elf_backend *backend = elf_backend(file);
      const char *section_name = symbol->section != nullptr ? symbol->section->name : "(*none*)";
      const char *printed = nullptr;
      if (backend->print_symbol_extra != nullptr) printed = backend->print_symbol_extra(file, stream, symbol);
      if (printed == nullptr) {
        printed = name;
        vof_print_symbol_value_and_flags(file, stream, symbol);
      }
      std::fprintf(stream, " %s\t", section_name);
      auto *esym = reinterpret_cast<vof_elf_symbol *>(symbol);
      if (symbol->section != nullptr && vof_is_com_section(symbol->section))
        vof_print_vma(file, stream, esym->elf_record.st_value);
      else
        vof_print_vma(file, stream, esym->elf_record.st_size);
      bool hidden = false;
      const char *version = _vof_elf_symbol_version_string(file, symbol, &hidden);
      if (version != nullptr) {
        if (!hidden) {
          std::fprintf(stream, "  %-11s", version);
        } else {
          std::fprintf(stream, " (%s)", version);
          for (int i = 10 - int(std::strlen(version)); i > 0; --i) std::putc(' ', stream);
        }
      }
      switch (esym->elf_record.st_other) {
        case 0: break;
        case STV_INTERNAL: std::fprintf(stream, " .internal"); break;
        case STV_HIDDEN: std::fprintf(stream, " .hidden"); break;
        case STV_PROTECTED: std::fprintf(stream, " .protected"); break;
        default: std::fprintf(stream, " 0x%02x", unsigned(esym->elf_record.st_other)); break;
      }
      std::fprintf(stream, " %s", printed);
      break;
    }
  }
}
