// Where every byte of an ELF output goes: relocatable objects pack their
// sections after the file header; loaded files turn the segment map into
// program headers with offsets congruent to addresses modulo the page, then
// place what no segment covers.  The late step places what only write time
// sizes (relocations, compressed sections, the section-name table).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "vof/elf/write_internal.h"

using namespace elf_write;

namespace {

elf_section_header *this_hdr(vof_section *s) { return &elf_data_of(s)->this_header; }

// (vma - off) mod align, the padding that makes an offset congruent to an
// address; unsigned arithmetic as the addresses wrap.
vof_vma page_bias(vof_vma vma, file_ptr off, vof_vma align) {
  if (align <= 1) return 0;
  return (vma - vof_vma(off)) % align;
}

bool is_tls_nobits(const elf_section_header *h) {
  return (h->sh_flags & SHF_TLS) != 0 && h->sh_type == SHT_NOBITS;
}

// Size of a section within a segment: a .tbss outside PT_TLS takes none.
uint64_t size_in_segment(const elf_section_header *h, const elf_program_header *p) {
  return is_tls_nobits(h) && p->p_type != PT_TLS ? 0 : h->sh_size;
}

bool header_is(vof_elf_file_data *t, elf_section_header *h, uint32_t index) {
  return index != 0 && index < t->header.e_shnum && t->section_headers[index] == h;
}

// Headers whose offset waits for write time.
bool placed_late(vof *file, elf_section_header *h) {
  vof_elf_file_data *t = elf_data_of(file);
  if ((h->sh_type == SHT_REL || h->sh_type == SHT_RELA) && h->section == nullptr) return true;
  if (h->section != nullptr && (h->section->flags & SHARED) != 0) return true;
  if (h->section != nullptr && is_ctf_name(h->section->name) && file->linker_output) return true;
  return header_is(t, h, t->symtab_index) ||
         (t->symtab_shndx_list != nullptr && header_is(t, h, t->symtab_shndx_list->index)) ||
         header_is(t, h, t->output->strtab_index) || header_is(t, h, t->output->shstrtab_index);
}

bool lay_out_relocatable(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  file_ptr off = file_ptr(t->header.e_ehsize);
  for (uint32_t i = 1; i < t->header.e_shnum; ++i) {
    elf_section_header *h = t->section_headers[i];
    if (placed_late(file, h))
      h->sh_offset = -1;
    else
      off = _vof_elf_assign_file_position(h, off, true);
    if (off < 0) {
      vof_set_error(vof_error_file_too_big);
      return false;
    }
  }
  t->output->next_file_position = off;
  t->output->program_header_size = 0;
  return true;
}

// Writes a run of zero bytes: file room for SHT_NOBITS sections that a
// section with contents follows in one segment.
bool write_zeros(vof *file, file_ptr off, uint64_t count) {
  static const char zeros[4096] = {};
  if (vof_set_file_position(file, off, SEEK_SET) != 0) return false;
  while (count != 0) {
    uint64_t n = count < sizeof zeros ? count : sizeof zeros;
    if (vof_write_bytes(zeros, int64_t(n), file) != int64_t(n)) return false;
    count -= n;
  }
  return true;
}

void print_segment_map(const elf_segment_map *m) {
  std::string line;
  const char *name = vof_elf_segment_type_name(m->p_type);
  char buf[32];
  if (name == nullptr) {
    if (m->p_type >= 0x70000000 && m->p_type <= 0x7fffffff)
      std::snprintf(buf, sizeof buf, "LOPROC+%7.7x", unsigned(m->p_type - 0x70000000));
    else if (m->p_type >= 0x60000000 && m->p_type <= 0x6fffffff)
      std::snprintf(buf, sizeof buf, "LOOS+%7.7x", unsigned(m->p_type - 0x60000000));
    else
      std::snprintf(buf, sizeof buf, "%8.8x", unsigned(m->p_type));
    name = buf;
  }
  line += name;
  line += ':';
  for (unsigned i = 0; i < m->count; ++i) {
    line += ' ';
    line += m->sections[i]->name;
  }
  line += '\n';
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// Places the sections of one segment and sizes it.
bool place_segment_sections(vof *file, elf_segment_map *m, elf_program_header *p, file_ptr *offp) {
  file_ptr off = *offp;
  bool core = vof_format_of(file) == vof_core;
  for (unsigned i = 0; i < m->count; ++i) {
    vof_section *sec = m->sections[i];
    elf_section_header *h = this_hdr(sec);
    vof_vma align = vof_vma(1) << sec->alignment_power;
    bool loadish = p->p_type == PT_LOAD || p->p_type == PT_TLS;
    if (loadish &&
        (h->sh_type != SHT_NOBITS || ((h->sh_flags & SHF_ALLOC) != 0 &&
                                      ((h->sh_flags & SHF_TLS) == 0 || p->p_type == PT_TLS)))) {
      vof_vma p_start = p->p_paddr;
      vof_vma p_end = p_start + p->p_memsz;
      vof_vma gap = sec->lma - p_end;
      if (gap != 0 && (sec->lma < p_end || p_end < p_start)) {
        _vof_report_error("%pB: section %pA lma %#lx adjusted to %#lx", file, sec,
                          (unsigned long)sec->lma, (unsigned long)p_end);
        gap = 0;
        sec->lma = p_end;
      }
      p->p_memsz += gap;
      if (h->sh_type != SHT_NOBITS) {
        if (p->p_type == PT_TLS) {
          p->p_filesz += gap;
        } else if (p->p_filesz + gap >= p->p_memsz) {
          p->p_filesz += gap;
          off += file_ptr(gap);
        } else {
          // Contents after SHT_NOBITS sections: the gap takes file room.
          uint64_t fill = p->p_memsz - p->p_filesz;
          if (!write_zeros(file, off, fill)) return false;
          off += file_ptr(fill);
          p->p_filesz = p->p_memsz;
        }
      }
    }
    if (p->p_type == PT_NOTE && core) {
      if (i == 0) {
        h->sh_offset = sec->file_offset = off;
        off += file_ptr(h->sh_size);
        p->p_filesz = h->sh_size;
        p->p_memsz = 0;
        p->p_align = 1;
      } else {
        sec->file_offset = 0;
        sec->size = 0;
        sec->flags = 0;
        continue;
      }
    } else {
      if (p->p_type == PT_LOAD) {
        h->sh_offset = sec->file_offset = off;
        if (h->sh_type != SHT_NOBITS) off += file_ptr(h->sh_size);
      } else if (is_tls_nobits(h) && h->sh_offset == 0) {
        h->sh_offset = sec->file_offset = off + file_ptr(page_bias(h->sh_addr, off, align));
      }
      if (h->sh_type != SHT_NOBITS) {
        p->p_filesz += h->sh_size;
        if ((h->sh_flags & SHF_ALLOC) != 0) p->p_memsz += h->sh_size;
      } else if ((h->sh_flags & SHF_ALLOC) != 0) {
        if (p->p_type == PT_TLS || (h->sh_flags & SHF_TLS) == 0) p->p_memsz += h->sh_size;
      }
      if (align > p->p_align && !m->p_align_valid &&
          (p->p_type != PT_LOAD || (file->flags & D_PAGED) == 0))
        p->p_align = align;
    }
    if (!m->p_flags_valid) {
      p->p_flags |= PF_R;
      if ((h->sh_flags & SHF_EXECINSTR) != 0) p->p_flags |= PF_X;
      if ((h->sh_flags & SHF_WRITE) != 0) p->p_flags |= PF_W;
    }
  }
  *offp = off;
  return true;
}

// Reports sections a PT_LOAD does not really hold.
void check_load_segment(vof *file, elf_segment_map *m, const elf_program_header *p, unsigned j) {
  bool check_vma = true;
  for (unsigned i = 1; i < m->count; ++i) {
    const elf_section_header *a = this_hdr(m->sections[i - 1]);
    const elf_section_header *b = this_hdr(m->sections[i]);
    if (m->sections[i]->vma == m->sections[i - 1]->vma && size_in_segment(a, p) != 0 &&
        size_in_segment(b, p) != 0) {
      check_vma = false;  // overlays
      break;
    }
  }
  for (unsigned i = 0; i < m->count; ++i) {
    const elf_section_header *h = this_hdr(m->sections[i]);
    if (_vof_elf_section_in_segment(h, p, check_vma)) continue;
    if (is_tls_nobits(h) && p->p_type != PT_TLS) continue;
    _vof_report_error("%pB: section `%pA' can't be allocated in segment %d", file, m->sections[i],
                      int(j));
    print_segment_map(m);
  }
}

void define_ehdr_start(vof *file, vof_link_info *info, elf_segment_map *header_segment,
                       const elf_program_header *phdrs) {
  if (info == nullptr || info->hash == nullptr || header_segment == nullptr ||
      !header_segment->includes_filehdr)
    return;
  vof_link_hash_entry *h = vof_link_hash_lookup(info->hash, "__ehdr_start", false, false, true);
  if (h == nullptr) return;
  if (h->type != link_hash_new && h->type != link_hash_undefined &&
      h->type != link_hash_undefweak && h->type != link_hash_common)
    return;
  const elf_program_header *p = &phdrs[header_segment->idx];
  vof_section *sec = header_segment->count != 0 ? header_segment->sections[0] : nullptr;
  if (sec == nullptr) {
    for (elf_segment_map *m = elf_data_of(file)->output->segment_map; m != nullptr; m = m->next)
      if (m->p_type == PT_LOAD && m->count != 0) {
        sec = m->sections[0];
        break;
      }
  }
  h->type = link_hash_defined;
  if (sec != nullptr) {
    h->u.def.value = p->p_vaddr - sec->vma;
    h->u.def.section = sec;
  } else {
    h->u.def.value = p->p_vaddr;
    h->u.def.section = vof_abs_section_ptr;
  }
}

// The file header and program headers at the start of a segment: flags,
// sizes, and the addresses moved down to cover them.
bool account_headers(vof *file, elf_segment_map *m, elf_program_header *p,
                     const std::vector<elf_segment_map *> &sorted, elf_segment_map *phdr_load_seg,
                     elf_program_header *phdrs, uint64_t phdr_bytes, file_ptr off,
                     bool no_contents) {
  vof_elf_file_data *t = elf_data_of(file);
  const vof_elf_size_info *si = size_info(file);
  if (m->includes_filehdr) {
    if (!m->p_flags_valid) p->p_flags |= PF_R;
    p->p_filesz = p->p_memsz = si->sizeof_ehdr;
    if (p->p_type == PT_LOAD) {
      if (m->count > 0) {
        if (p->p_vaddr < vof_vma(off) || (!m->p_paddr_valid && p->p_paddr < vof_vma(off))) {
          _vof_report_error("%pB: not enough room for program headers, try linking with -N", file);
          vof_set_error(vof_error_bad_value);
          return false;
        }
        p->p_vaddr -= vof_vma(off);
        if (!m->p_paddr_valid) p->p_paddr -= vof_vma(off);
      }
    } else if (sorted[0]->includes_filehdr) {
      const elf_program_header *first = &phdrs[sorted[0]->idx];
      p->p_vaddr = first->p_vaddr;
      if (!m->p_paddr_valid) p->p_paddr = first->p_paddr;
    }
  }
  if (m->includes_phdrs) {
    if (!m->p_flags_valid) p->p_flags |= PF_R;
    p->p_filesz += phdr_bytes;
    p->p_memsz += phdr_bytes;
    if (!m->includes_filehdr) {
      if (p->p_type == PT_LOAD) {
        t->header.e_phoff = p->p_offset;
        if (m->count > 0) {
          p->p_vaddr -= vof_vma(off) - p->p_offset;
          if (!m->p_paddr_valid) p->p_paddr -= vof_vma(off) - p->p_offset;
        }
      } else if (phdr_load_seg != nullptr) {
        const elf_program_header *hp = &phdrs[phdr_load_seg->idx];
        uint64_t skip = phdr_load_seg->includes_filehdr ? si->sizeof_ehdr : 0;
        p->p_vaddr = hp->p_vaddr + skip;
        if (!m->p_paddr_valid) p->p_paddr = hp->p_paddr + skip;
        p->p_offset = hp->p_offset + skip;
      } else {
        p->p_offset = si->sizeof_ehdr;
      }
    }
  }

  if (p->p_type == PT_LOAD || (p->p_type == PT_NOTE && vof_format_of(file) == vof_core)) {
    if (!m->includes_filehdr && !m->includes_phdrs) {
      p->p_offset = uint64_t(off);
    } else {
      uint64_t adjust = uint64_t(off) - (p->p_offset + p->p_filesz);
      if (!no_contents) p->p_filesz += adjust;
      p->p_memsz += adjust;
    }
  }
  return true;
}

bool lay_out_loaded(vof *file, vof_link_info *info) {
  vof_elf_file_data *t = elf_data_of(file);
  vof_elf_output_data *out = t->output;
  const vof_elf_backend *bed = elf_backend(file);
  const vof_elf_size_info *si = bed->size_info;
  if (info == nullptr && !_vof_elf_build_segment_map(file, info)) return false;

  unsigned alloc = 0;
  for (elf_segment_map *m = out->segment_map; m != nullptr; m = m->next) m->idx = alloc++;
  t->header.e_phoff = alloc != 0 ? si->sizeof_ehdr : 0;
  t->header.e_phentsize = alloc != 0 ? si->sizeof_phdr : 0;
  t->header.e_phnum = alloc;
  uint64_t actual;
  if (out->program_header_size == ~uint64_t(0)) {
    actual = alloc;
    out->program_header_size = uint64_t(alloc) * si->sizeof_phdr;
  } else {
    actual = out->program_header_size / si->sizeof_phdr;
    VOF_ASSERT(actual * si->sizeof_phdr == out->program_header_size);
    VOF_ASSERT(actual >= alloc);
    // Fewer reserved headers than segments would index past the table.
    if (actual < alloc) actual = alloc;
  }
  if (alloc == 0) {
    out->next_file_position = si->sizeof_ehdr;
    return true;
  }

  auto *phdrs = static_cast<elf_program_header *>(
      vof_arena_zalloc_array(file, actual, sizeof(elf_program_header)));
  if (phdrs == nullptr) return false;
  t->program_headers = phdrs;
  std::vector<elf_segment_map *> sorted;
  sorted.reserve(alloc);
  for (elf_segment_map *m = out->segment_map; m != nullptr; m = m->next) {
    sorted.push_back(m);
    if (m->count > 1 && !(m->p_type == PT_NOTE && t->header.e_type == ET_CORE)) {
      for (unsigned i = 0; i < m->count; ++i) m->sections[i]->target_index = int32_t(i);
      std::stable_sort(m->sections, m->sections + m->count, _vof_elf_sort_sections);
    }
  }
  std::stable_sort(sorted.begin(), sorted.end(), _vof_elf_sort_segments);

  bool paged = (file->flags & D_PAGED) != 0;
  vof_vma page = paged ? bed->max_page_size : 1;
  if (page == 0) page = 1;
  uint64_t phdr_bytes = actual * si->sizeof_phdr;
  file_ptr off = si->sizeof_ehdr;
  elf_segment_map *phdr_load_seg = nullptr;
  for (elf_segment_map *m : sorted) {
    if (m->p_type != PT_LOAD) break;
    if (m->includes_phdrs) {
      phdr_load_seg = m;
      break;
    }
  }
  if (phdr_load_seg == nullptr) off += file_ptr(phdr_bytes);

  for (unsigned j = 0; j < alloc; ++j) {
    elf_segment_map *m = sorted[j];
    elf_program_header *p = &phdrs[m->idx];
    p->p_type = m->p_type;
    p->p_flags = m->p_flags;
    p->p_vaddr = m->count == 0 ? m->p_vaddr_offset : m->sections[0]->vma + m->p_vaddr_offset;
    if (m->p_paddr_valid)
      p->p_paddr = m->p_paddr;
    else
      p->p_paddr = m->count == 0 ? 0 : m->sections[0]->lma + m->p_vaddr_offset;

    if (p->p_type == PT_LOAD && paged) {
      if (m->p_align_valid) page = m->p_align;
      p->p_align = page;
    } else if (m->p_align_valid) {
      p->p_align = m->p_align;
    } else if (m->count == 0) {
      p->p_align = uint64_t(1) << si->log_file_align;
    }

    if (m == phdr_load_seg) {
      if (!m->includes_filehdr) p->p_offset = uint64_t(off);
      off += file_ptr(phdr_bytes);
    }

    bool no_contents = false;
    file_ptr off_adjust = 0;
    if (p->p_type == PT_LOAD && m->count > 0) {
      vof_vma align;
      if (m->p_align_valid) {
        align = p->p_align;
      } else {
        unsigned power = 0;
        for (unsigned i = 0; i < m->count; ++i)
          if (m->sections[i]->alignment_power > power) power = m->sections[i]->alignment_power;
        align = vof_vma(1) << power;
        if (align < page) align = page;
      }
      no_contents = true;
      for (unsigned i = 0; i < m->count; ++i) {
        if ((m->sections[i]->flags & (LOAD | HAS_CONTENTS)) == 0)
          this_hdr(m->sections[i])->sh_type = SHT_NOBITS;
        if (this_hdr(m->sections[i])->sh_type != SHT_NOBITS) no_contents = false;
      }
      off_adjust = file_ptr(page_bias(p->p_vaddr, off, align));
      if (j != 0 && paged && bed->no_page_alias && (vof_vma(off) & (page - 1)) != 0 &&
          (vof_vma(off) & ~(page - 1)) == (vof_vma(off + off_adjust) & ~(page - 1)))
        off_adjust += file_ptr(page);
      off += off_adjust;
      if (!no_contents) off_adjust = 0;
    } else if (p->p_type == PT_DYNAMIC && m->count > 1 &&
               std::strcmp(m->sections[0]->name, ".dynamic") != 0) {
      _vof_report_error(
          "%pB: The first section in the PT_DYNAMIC segment is not the .dynamic "
          "section",
          file);
      vof_set_error(vof_error_bad_value);
      return false;
    } else if (p->p_type == PT_NOTE) {
      for (unsigned i = 0; i < m->count; ++i) this_hdr(m->sections[i])->sh_type = SHT_NOTE;
    }

    if (!account_headers(file, m, p, sorted, phdr_load_seg, phdrs, phdr_bytes, off, no_contents))
      return false;
    if (!place_segment_sections(file, m, p, &off)) return false;
    off -= off_adjust;

    if (p->p_type == PT_PHDR && phdr_load_seg == nullptr &&
        (bed->accept_uncovered_phdr == nullptr ||
         !bed->accept_uncovered_phdr(file, phdrs, alloc))) {
      _vof_report_error("%pB: error: PHDR segment not covered by LOAD segment", file);
      return false;
    }
    if (p->p_type == PT_LOAD && vof_format_of(file) != vof_core) check_load_segment(file, m, p, j);
  }
  out->next_file_position = off;
  define_ehdr_start(file, info, phdr_load_seg, phdrs);
  return true;
}

// The first PT_LOAD with sections that a RELRO range falls in, and its first
// section in range.
bool find_relro(vof *file, vof_vma start, vof_vma end, elf_program_header **load_out,
                vof_section **sec_out) {
  vof_elf_file_data *t = elf_data_of(file);
  for (elf_segment_map *m = t->output->segment_map; m != nullptr; m = m->next) {
    if (m->p_type != PT_LOAD || m->count == 0) continue;
    vof_section *last = m->sections[m->count - 1];
    vof_vma last_end =
        last->vma + (m->count == 1 && is_tls_nobits(this_hdr(last)) ? 0 : last->size);
    if (!(last_end > start && m->sections[0]->vma < end)) continue;
    for (unsigned i = 0; i < m->count; ++i) {
      vof_section *s = m->sections[i];
      if (s->vma >= start && s->vma < end && s->size != 0) {
        *load_out = &t->program_headers[m->idx];
        *sec_out = s;
        return true;
      }
    }
  }
  return false;
}

bool finish_non_load_segments(vof *file, vof_link_info *info) {
  vof_elf_file_data *t = elf_data_of(file);
  for (elf_segment_map *m = t->output->segment_map; m != nullptr; m = m->next) {
    elf_program_header *p = &t->program_headers[m->idx];
    if (p->p_type == PT_GNU_RELRO) {
      vof_vma start = 0, end = 0;
      if (info == nullptr && m->count != 0) {
        // A map given without the segment's extent has no range to cover.
        if (!m->p_size_valid)
          VOF_FAIL();
        else {
          start = m->sections[0]->vma;
          end = start + m->p_size;
        }
      }
      elf_program_header *load = nullptr;
      vof_section *sec = nullptr;
      if (start < end && find_relro(file, start, end, &load, &sec)) {
        p->p_vaddr = sec->vma;
        p->p_paddr = sec->lma;
        p->p_offset = uint64_t(sec->file_offset);
        p->p_memsz = end - p->p_vaddr;
        uint64_t in_file = load->p_vaddr + load->p_filesz - p->p_vaddr;
        p->p_filesz = p->p_memsz < in_file ? p->p_memsz : in_file;
        if (!m->p_align_valid) p->p_align = 1;
        if (!m->p_flags_valid) p->p_flags = PF_R;
      } else {
        if (info != nullptr) VOF_FAIL();
        *p = elf_program_header{};
      }
    } else if (p->p_type == PT_GNU_STACK) {
      if (m->p_size_valid) p->p_memsz = m->p_size;
    } else if (m->count != 0 && p->p_type != PT_LOAD &&
               (p->p_type != PT_NOTE || vof_format_of(file) != vof_core)) {
      if (p->p_type == PT_PHDR) {
        m->count = 0;
        continue;
      }
      if (m->includes_filehdr || m->includes_phdrs) {
        _vof_report_error(
            "%pB: error: non-load segment %d includes file header and/or program "
            "header",
            file, int(m->idx));
        return false;
      }
      p->p_filesz = 0;
      p->p_offset = uint64_t(m->sections[0]->file_offset);
      for (unsigned i = m->count; i-- != 0;) {
        vof_section *s = m->sections[i];
        elf_section_header *h = this_hdr(s);
        if (h->sh_type != SHT_NOBITS) {
          p->p_filesz = uint64_t(s->file_offset) - p->p_offset + h->sh_size;
          break;
        }
      }
    }
  }
  return true;
}

bool lay_out_non_load(vof *file, vof_link_info *info) {
  vof_elf_file_data *t = elf_data_of(file);
  const vof_elf_backend *bed = elf_backend(file);
  file_ptr off = t->output->next_file_position;
  bool paged = (file->flags & D_PAGED) != 0;
  vof_vma page = paged && bed->max_page_size != 0 ? bed->max_page_size : 1;
  bool debug_file = _vof_elf_only_notes_and_nobits_allocated(file);
  for (uint32_t i = 1; i < t->header.e_shnum; ++i) {
    elf_section_header *h = t->section_headers[i];
    vof_section *sec = h->section;
    if (sec != nullptr &&
        (sec->file_offset != 0 || (h->sh_type == SHT_NOBITS && h->contents == nullptr))) {
      VOF_ASSERT(h->sh_offset == sec->file_offset);
    } else if ((h->sh_flags & SHF_ALLOC) != 0) {
      if (h->sh_size != 0 && !debug_file)
        _vof_report_error("%pB: warning: allocated section `%s' not in segment", file,
                          sec != nullptr ? sec->name : "*unknown*");
      off +=
          file_ptr(page_bias(h->sh_addr, off, h->sh_size != 0 && paged ? page : h->sh_addralign));
      off = _vof_elf_assign_file_position(h, off, false);
    } else if (placed_late(file, h)) {
      h->sh_offset = -1;
    } else {
      off = _vof_elf_assign_file_position(h, off, true);
    }
    if (off < 0) {
      vof_set_error(vof_error_file_too_big);
      return false;
    }
  }
  t->output->next_file_position = off;
  return finish_non_load_segments(file, info);
}

}  // namespace

file_ptr _vof_elf_assign_file_position(elf_section_header *h, file_ptr offset, bool align) {
  if (offset < 0) return -1;
  if (align && h->sh_addralign > 1) {
    uint64_t a = h->sh_addralign;
    uint64_t rounded = (uint64_t(offset) + a - 1) & ~(a - 1);
    if (rounded < uint64_t(offset) || rounded > uint64_t(INT64_MAX)) return -1;
    offset = file_ptr(rounded);
  }
  h->sh_offset = offset;
  if (h->section != nullptr) h->section->file_offset = offset;
  if (h->sh_type == SHT_NOBITS) return offset;
  if (h->sh_size > uint64_t(INT64_MAX) - uint64_t(offset)) return -1;
  return offset + file_ptr(h->sh_size);
}

bool vof_elf_is_debug_info_file(vof *file) {
  if (file == nullptr || !vof_is_elf(file)) return false;
  return _vof_elf_only_notes_and_nobits_allocated(file);
}

bool _vof_elf_assign_file_positions(vof *file, vof_link_info *info) {
  if ((file->flags & (EXEC_P | DYNAMIC)) == 0 && vof_format_of(file) != vof_core)
    return lay_out_relocatable(file);
  return lay_out_loaded(file, info) && lay_out_non_load(file, info);
}

bool _vof_elf_assign_file_positions_for_non_load(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  vof_elf_output_data *out = t->output;
  file_ptr off = out->next_file_position;
  for (uint32_t i = 1; i < t->header.e_shnum; ++i) {
    elf_section_header *h = t->section_headers[i];
    if (h->sh_offset != -1) continue;
    vof_section *sec = h->section;
    bool reloc = h->sh_type == SHT_REL || h->sh_type == SHT_RELA;
    if (!reloc) {
      if (sec == nullptr) continue;
      if (is_ctf_name(sec->name)) {
        h->sh_size = sec->size;
        h->contents = sec->contents;
      } else if ((sec->flags & SHARED) != 0) {
        if (h->contents == nullptr || !vof_compress_section(file, sec, h->contents)) return false;
        if (sec->compress_status == COMPRESS_DONE && (file->flags & COMPRESS_ELF_HEADER) == 0 &&
            name_starts(sec->name, ".debug")) {
          size_t len = std::strlen(sec->name);
          auto *renamed = static_cast<char *>(vof_arena_alloc(file, len + 2));
          if (renamed == nullptr) return false;
          std::snprintf(renamed, len + 2, ".z%s", sec->name + 1);
          sec->name = renamed;
        }
        VOF_ASSERT(h->sh_name == ~0u);
        uint64_t slot = vof_elf_strtab_add(out->shstrtab_builder, sec->name, false);
        if (slot >= 0xffffffffu) return false;
        h->sh_name = uint32_t(slot);
        vof_elf_section_data *d = elf_data_of(sec);
        if (d->rel.hdr != nullptr &&
            !_vof_elf_set_reloc_section_name(file, d->rel.hdr, sec->name, false))
          return false;
        if (d->rela.hdr != nullptr &&
            !_vof_elf_set_reloc_section_name(file, d->rela.hdr, sec->name, true))
          return false;
        h->sh_size = sec->size;
        h->contents = sec->contents;
        sec->contents = nullptr;
      } else {
        continue;
      }
    }
    off = _vof_elf_assign_file_position(h, off, true);
    if (off < 0) {
      vof_set_error(vof_error_file_too_big);
      return false;
    }
  }
  vof_elf_strtab_finalize(out->shstrtab_builder);
  t->shstrtab_header.sh_size = vof_elf_strtab_size(out->shstrtab_builder);
  off = _vof_elf_assign_file_position(&t->shstrtab_header, off, true);
  if (off < 0) {
    vof_set_error(vof_error_file_too_big);
    return false;
  }
  file_ptr align = file_alignment(file);
  t->header.e_shoff = uint64_t((off + align - 1) & ~(align - 1));
  out->next_file_position =
      file_ptr(t->header.e_shoff + uint64_t(t->header.e_shnum) * t->header.e_shentsize);
  return true;
}

bool _vof_elf_section_in_segment(const elf_section_header *h, const elf_program_header *p,
                                 bool check_vma) {
  bool tls = (h->sh_flags & SHF_TLS) != 0;
  if (tls && p->p_type != PT_TLS && p->p_type != PT_GNU_RELRO && p->p_type != PT_LOAD) return false;
  if (!tls && (p->p_type == PT_TLS || p->p_type == PT_PHDR)) return false;
  if ((h->sh_flags & SHF_ALLOC) == 0 &&
      (p->p_type == PT_LOAD || p->p_type == PT_DYNAMIC || p->p_type == PT_GNU_EH_FRAME ||
       p->p_type == PT_GNU_STACK || p->p_type == PT_GNU_RELRO ||
       (p->p_type >= 0x6474e555 && p->p_type < 0x6474e555 + 4096)))
    return false;
  uint64_t size = size_in_segment(h, p);
  if (h->sh_type != SHT_NOBITS) {
    if (h->sh_offset < 0 || uint64_t(h->sh_offset) < p->p_offset) return false;
    uint64_t rel = uint64_t(h->sh_offset) - p->p_offset;
    if (rel > p->p_filesz || size > p->p_filesz - rel) return false;
  }
  if (check_vma && (h->sh_flags & SHF_ALLOC) != 0) {
    if (h->sh_addr < p->p_vaddr) return false;
    uint64_t rel = h->sh_addr - p->p_vaddr;
    if (rel > p->p_memsz || size > p->p_memsz - rel) return false;
  }
  if ((p->p_type == PT_DYNAMIC || p->p_type == PT_NOTE) && size == 0 && p->p_memsz != 0) {
    bool in_file = h->sh_type == SHT_NOBITS || (uint64_t(h->sh_offset) > p->p_offset &&
                                                uint64_t(h->sh_offset) - p->p_offset < p->p_filesz);
    bool in_memory = (h->sh_flags & SHF_ALLOC) == 0 ||
                     (h->sh_addr > p->p_vaddr && h->sh_addr - p->p_vaddr < p->p_memsz);
    if (!(in_file && in_memory)) return false;
  }
  return true;
}
