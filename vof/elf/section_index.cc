// Small queries over a file's sections: between ELF header indices and
// sections, group membership, relocation headers, section types for flags,
// and the names of compressed debugging sections.
#include <cstring>

#include "vof/elf/elf_vof.h"
#include "vof/elf/reader.h"

// Null covers a file without header data, an index out of range, and a header that no section was
// made from, such as an ordinary symbol table.
vof_section *vof_elf_section_of_index(vof *file, unsigned index) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t == nullptr || t->section_headers == nullptr || index >= t->section_count) return nullptr;
  elf_section_header *h = t->section_headers[index];
  return h != nullptr ? h->section : nullptr;
}

namespace {

// The index a standard section stands for in a symbol, -1 for another.
int standard_section_index(const vof_section *section) {
  if (vof_is_abs_section(section)) return int(SHN_ABS);
  if (vof_is_com_section(section)) return int(SHN_COMMON);
  if (vof_is_und_section(section)) return int(SHN_UNDEF);
  return -1;
}

}  // namespace

// Answers without setting an error or calling the back end. SHN_BAD therefore means only that the
// index is not known here, and vof_elf_section_index_of can still find one.
unsigned vof_elf_section_index_known(vof *file, vof_section *section) {
  if (!vof_is_const_section(section)) {
    vof_elf_section_data *d = elf_data_of(section);
    return d != nullptr && d->this_index != 0 ? d->this_index : SHN_BAD;
  }
  // A back end with a hook may map standard sections differently, so no answer is given in its
  // place.
  if (elf_backend(file)->section_index_of_section != nullptr) return SHN_BAD;
  int index = standard_section_index(section);
  return index != -1 ? unsigned(index) : SHN_BAD;
}

unsigned vof_elf_section_index_of(vof *file, vof_section *section) {
  vof_elf_section_data *d = vof_is_const_section(section) ? nullptr : elf_data_of(section);
  if (d != nullptr && d->this_index != 0) return d->this_index;
  const vof_elf_backend *backend = elf_backend(file);
  int index = standard_section_index(section);
  if (index != -1) {
    // The hook starts from the standard index and may overwrite it; its return value does not
    // matter here, unlike below, where it says whether an index was found.
    if (backend->section_index_of_section != nullptr)
      backend->section_index_of_section(file, section, &index);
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

// The name is given only once group_section is set, which _vof_elf_setup_sections does for the
// members of each sound group.
const char *vof_elf_group_name(vof *, const vof_section *sec) {
  vof_elf_section_data *d = elf_data_of(sec);
  return d != nullptr && d->group_section != nullptr ? d->group.name : nullptr;
}

elf_section_header *_vof_elf_single_reloc_header(vof_section *sec) {
  vof_elf_section_data *d = elf_data_of(sec);
  // Meant for sections with one kind of relocation table; with neither kind the result is null.
  if (d->rel.hdr != nullptr && d->rela.hdr != nullptr) VOF_FAIL();
  return d->rel.hdr != nullptr ? d->rel.hdr : d->rela.hdr;
}

uint32_t vof_elf_section_type_for_flags(uint32_t flags) {
  // Space that is allocated but has nothing to load, as in ".bss", becomes SHT_NOBITS.
  if ((flags & (ALLOC | IS_COMMON)) != 0 && (flags & (LOAD | HAS_CONTENTS)) == 0) return SHT_NOBITS;
  return SHT_PROGBITS;
}

vof_section *vof_elf_plt_reloc_target_section(vof *file, const char *name) {
  // With a separate ".got.plt", relocations named for ".plt" apply to that table; ".got" is the
  // fallback when it does not exist.
  if (elf_backend(file)->want_got_plt && std::strcmp(name, ".plt") == 0) {
    vof_section *sec = vof_section_by_name(file, ".got.plt");
    if (sec != nullptr) return sec;
    name = ".got";
  }
  return vof_section_by_name(file, name);
}

namespace {

// The name must begin with from, or the length of the rest would be wrong. For ".zdebug_info" the
// rest is 5 characters, so ".debug_info" takes 6 + 5 + 1 = 12 bytes, the terminator being copied
// along with the rest.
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

// Null means either that the prefix does not match or that the arena is out of memory.
char *_vof_elf_zdebug_to_debug_name(vof *file, const char *name) {
  if (!_vof_elf_starts_with(name, ".zdebug")) return nullptr;
  return replace_prefix(file, name, ".zdebug", ".debug");
}

char *_vof_elf_debug_to_zdebug_name(vof *file, const char *name) {
  if (!_vof_elf_starts_with(name, ".debug")) return nullptr;
  return replace_prefix(file, name, ".debug", ".zdebug");
}
