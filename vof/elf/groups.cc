// Section groups of an input file: the group sections' member lists, read
// once per file, and the joining of a member section to its group's chain
// under the group's signature.
#include <cstring>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/elf/reader.h"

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

bool is_group_header(const elf_section_header *h) {
  return h != nullptr && h->sh_type == SHT_GROUP && h->sh_size >= 8 && h->sh_entsize == 4 &&
         h->sh_size % 4 == 0;
}

enum class members_read { ok, skipped, failed };

// The member list of group section `index`, kept as the header's contents:
// slot 0 holds the flag word, slot j the header of member j (null when the
// entry names nothing that can be a member).
members_read read_group_members(vof *file, unsigned index) {
  vof_elf_file_data *t = elf_data_of(file);
  elf_section_header *shdr = t->section_headers[index];
  if (!vof_elf_section_from_header(file, index)) return members_read::failed;
  uint64_t nslots = shdr->sh_size / 4;
  auto *slots =
      _vof_elf_size_fits_file(file, uint64_t(shdr->sh_offset), shdr->sh_size)
          ? static_cast<elf_section_header **>(vof_arena_zalloc_array(file, nslots, sizeof(void *)))
          : nullptr;
  if (slots == nullptr) {
    _vof_report_error("%pB: corrupt size field in group section header: %#lx", file,
                      (unsigned long)shdr->sh_size);
    vof_set_error(vof_error_bad_value);
    return members_read::skipped;
  }
  std::vector<uint8_t> raw;
  if (!_vof_read_range(file, shdr->sh_offset, shdr->sh_size, raw)) {
    _vof_report_error("%pB: invalid size field in group section header: %#lx", file,
                      (unsigned long)shdr->sh_size);
    vof_set_error(vof_error_bad_value);
    return members_read::skipped;
  }
  vof_cursor words(raw.data(), raw.size(), vof_header_big_endian(file));
  // Members are checked from the last one down, which orders the messages.
  for (uint64_t j = nslots; j-- > 1;) {
    unsigned idx = unsigned(words.window(size_t(j) * 4, 4).u32());
    if (idx < t->section_count && t->section_headers[idx] != nullptr &&
        t->section_headers[idx]->sh_type != SHT_GROUP) {
      slots[j] = t->section_headers[idx];
      slots[j]->sh_flags |= SHF_GROUP;
    } else {
      _vof_report_error("%pB: invalid entry in SHT_GROUP section [%u]", file, index);
      slots[j] = nullptr;
    }
  }
  uint32_t flagword = words.u32();
  uintptr_t word = flagword;
  std::memcpy(&slots[0], &word, sizeof word);
  if ((flagword & GRP_COMDAT) != 0 && shdr->section != nullptr)
    shdr->section->flags |= LINK_ONCE | LINK_ONCE_DISCARD;
  shdr->contents = reinterpret_cast<unsigned char *>(slots);
  return members_read::ok;
}

// Reads every group section of the file once; false when one of them cannot
// be made into a section.
bool read_groups(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  unsigned num_group = 0;
  for (unsigned i = 0; i < t->section_count; ++i)
    if (is_group_header(t->section_headers[i])) ++num_group;
  if (num_group == 0) {
    t->group_count = ~0u;
    return true;
  }
  t->group_headers = static_cast<elf_section_header **>(
      vof_arena_zalloc_array(file, num_group, sizeof(elf_section_header *)));
  if (t->group_headers == nullptr) return false;
  unsigned kept = 0;
  for (unsigned i = 0; i < t->section_count; ++i) {
    if (!is_group_header(t->section_headers[i])) continue;
    members_read r = read_group_members(file, i);
    if (r == members_read::failed) return false;
    if (r == members_read::ok) t->group_headers[kept++] = t->section_headers[i];
  }
  if (kept == 0) {
    _vof_report_error("%pB: no valid group sections found", file);
    vof_set_error(vof_error_bad_value);
  }
  t->group_count = kept == 0 ? ~0u : kept;
  return true;
}

}  // namespace

bool _vof_elf_join_group(vof *file, elf_section_header *hdr, vof_section *section) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->group_count == 0 && !read_groups(file)) return false;
  unsigned num_group = t->group_count;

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
          if (member != nullptr && member->section != nullptr && member->section != section &&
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
