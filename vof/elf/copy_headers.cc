// Program headers of an ELF executable or shared library being copied: kept
// one for one when every section came through unchanged, otherwise rebuilt
// by assigning the output sections to the input's segments anew.
#include <cstring>
#include <vector>

#include "vof/elf/write_internal.h"

using namespace elf_write;

namespace {

elf_section_header *this_hdr(vof_section *s) { return &elf_data_of(s)->this_header; }

// The alignment must be a power of two for the mask to work; 0 and 1 return the value unchanged.
// For example, 0x1234 aligned to 0x1000 gives 0x2000.
vof_vma align_up(vof_vma value, vof_vma align) {
  return align <= 1 ? value : (value + align - 1) & ~(align - 1);
}

// Uses the larger of file and memory size, so a segment whose p_memsz is zero still has an extent.
// The start is a parameter because callers measure from virtual, physical or tentative addresses.
uint64_t segment_end(const elf_program_header *p, vof_vma start) {
  return start + (p->p_filesz > p->p_memsz ? p->p_filesz : p->p_memsz);
}

// Thread-local data without contents takes up room only in PT_TLS. In other segments it counts as
// size 0, otherwise it would appear to overlap the sections that follow it.
uint64_t size_in(const vof_section *s, const elf_program_header *p) {
  bool tbss = (s->flags & THREAD_LOCAL) != 0 && (s->flags & HAS_CONTENTS) == 0;
  return tbss && p->p_type != PT_TLS ? 0 : s->size;
}

bool contained_by_vma(const vof_section *s, const elf_program_header *p) {
  return s->vma >= p->p_vaddr && s->vma + size_in(s, p) <= segment_end(p, p->p_vaddr);
}

// The base is passed in so that a section can be tested against an address the segment has not
// been given yet. The end >= s->lma test rejects a section whose end wraps around the address
// space.
bool contained_by_lma(const vof_section *s, const elf_program_header *p, vof_vma base) {
  vof_vma end = s->lma + size_in(s, p);
  return s->lma >= base && end >= s->lma && end <= segment_end(p, base);
}

// Notes are matched by file offset rather than by address, so a note section that is not allocated
// can still belong to a PT_NOTE segment.
bool is_note(vof_section *s, const elf_program_header *p) {
  const elf_section_header *h = this_hdr(s);
  return p->p_type == PT_NOTE && h->sh_type == SHT_NOTE && h->sh_offset >= 0 &&
         uint64_t(h->sh_offset) >= p->p_offset &&
         uint64_t(h->sh_offset) + h->sh_size <= p->p_offset + p->p_filesz;
}

bool is_core_note(vof *ibfd, vof_section *s, const elf_program_header *p) {
  return vof_format_of(ibfd) == vof_core && s->vma == 0 && s->lma == 0 && is_note(s, p);
}

// Decides whether an input section belongs to an input segment during a rebuild. Containment by
// address is only the start; the checks after it remove sections that fit by address but do not
// belong to this kind of segment.
bool in_input_segment(vof *ibfd, vof_section *s, const elf_program_header *p) {
  bool contained = p->p_paddr != 0 ? contained_by_lma(s, p, p->p_paddr) : contained_by_vma(s, p);
  if (!((contained && (s->flags & ALLOC) != 0) || is_note(s, p))) return false;
  (void)ibfd;
  if (p->p_type == PT_GNU_STACK) return false;
  bool tls = (s->flags & THREAD_LOCAL) != 0;
  if (p->p_type == PT_TLS && !tls) return false;
  // Thread-local sections belong only to PT_LOAD and PT_TLS, so they are kept out of, say, a
  // PT_NOTE that covers the same addresses.
  if (tls && p->p_type != PT_LOAD && p->p_type != PT_TLS) return false;
  // An empty section sitting at the very start of PT_DYNAMIC is a neighbour that merely shares the
  // address, unless it is .dynamic itself.
  if (p->p_type == PT_DYNAMIC && size_in(s, p) == 0) {
    bool at_start = p->p_paddr != 0 ? s->lma == p->p_paddr : s->vma == p->p_vaddr;
    if (at_start && std::strcmp(s->name, ".dynamic") != 0) return false;
  }
  // The mark is set in the splitting loop of rebuild_program_headers. It stops a later PT_LOAD
  // from taking a section that loop has already placed.
  if (p->p_type == PT_LOAD && s->segment_mark) return false;
  return true;
}

uint64_t header_bytes(const elf_segment_map *m, const elf_file_header *ih) {
  return (m->includes_filehdr ? ih->e_ehsize : 0) +
         (m->includes_phdrs ? uint64_t(ih->e_phnum) * ih->e_phentsize : 0);
}

void set_header_flags(elf_segment_map *m, const elf_program_header *p, const elf_file_header *ih,
                      bool *phdr_included) {
  m->includes_filehdr = p->p_offset == 0 && p->p_filesz >= ih->e_ehsize;
  // The first PT_LOAD that covers the program header table claims it, and later PT_LOADs do not
  // get the flag set here. Other types, such as PT_PHDR, are still tested each time.
  if (!*phdr_included || p->p_type != PT_LOAD) {
    m->includes_phdrs =
        p->p_offset <= ih->e_phoff &&
        p->p_offset + p->p_filesz >= ih->e_phoff + uint64_t(ih->e_phnum) * ih->e_phentsize;
    if (p->p_type == PT_LOAD && m->includes_phdrs) *phdr_included = true;
  }
}

// If every p_paddr is zero, the field is taken as unused, and the new segments are not marked as
// having valid physical addresses.
bool any_physical_address(vof *ibfd) {
  vof_elf_file_data *it = elf_data_of(ibfd);
  for (uint32_t i = 0; i < it->header.e_phnum; ++i)
    if (it->program_headers[i].p_paddr != 0) return true;
  return false;
}

// Decides between copying and rebuilding. The segment marks on output sections are scratch space
// here: they record which outputs some input section feeds, so an output section with no input
// source also counts as a change.
bool sections_unchanged(vof *ibfd, vof *obfd) {
  vof_elf_file_data *it = elf_data_of(ibfd);
  for (vof_section *s = obfd->first_section; s != nullptr; s = s->next) s->segment_mark = 0;
  bool same = true;
  for (uint32_t i = 0; i < it->header.e_phnum && same; ++i) {
    const elf_program_header *p = &it->program_headers[i];
    // Such a header has no usable address, so it goes to the rebuild, where
    // normalise_input_segments can give a PT_INTERP one.
    if ((p->p_type == PT_DYNAMIC || p->p_type == PT_INTERP) && p->p_paddr == 0 && p->p_memsz == 0)
      return false;
    for (vof_section *s = ibfd->first_section; s != nullptr; s = s->next) {
      vof_section *o = s->output_section;
      // Marked before the segment test, so that sections outside all segments, such as debug data,
      // do not look newly added in the final loop.
      if (o != nullptr && !vof_is_const_section(o)) o->segment_mark = 1;
      if (!_vof_elf_section_in_segment(this_hdr(s), p, true)) continue;
      if (o == nullptr || vof_is_const_section(o) || o->flags != s->flags || o->vma != s->vma ||
          o->lma != s->lma || o->size != s->size || o->raw_size != s->raw_size ||
          o->alignment_power != s->alignment_power)
        same = false;
    }
  }
  for (vof_section *s = obfd->first_section; s != nullptr; s = s->next) {
    if (!s->segment_mark) same = false;
    s->segment_mark = 0;
  }
  return same;
}

// Builds one map per input header, in the same order, with input sections replaced by their output
// sections. The list is attached to the output only when complete, so a failed allocation leaves
// segment_map as it was.
bool copy_program_headers(vof *ibfd, vof *obfd) {
  vof_elf_file_data *it = elf_data_of(ibfd);
  const elf_file_header *ih = &it->header;
  bool paddr_valid = any_physical_address(ibfd);
  bool phdr_included = false;
  elf_segment_map *first = nullptr, **tail = &first;
  for (uint32_t i = 0; i < ih->e_phnum; ++i) {
    const elf_program_header *p = &it->program_headers[i];
    std::vector<vof_section *> in;
    for (vof_section *s = ibfd->first_section; s != nullptr; s = s->next)
      if (s->output_section != nullptr && _vof_elf_section_in_segment(this_hdr(s), p, true))
        in.push_back(s);
    elf_segment_map *m = _vof_elf_new_segment_map(obfd, unsigned(in.size()));
    if (m == nullptr) return false;
    m->p_type = p->p_type;
    m->p_flags = p->p_flags;
    m->p_flags_valid = 1;
    m->p_paddr = p->p_paddr;
    m->p_paddr_valid = paddr_valid;
    m->p_align = p->p_align;
    // An alignment that is not a power of two is no alignment: the layout
    // works one out from the sections instead of scattering the file.
    m->p_align_valid = (p->p_align & (p->p_align - 1)) == 0;
    // These sizes are carried over explicitly rather than worked out from sections; a PT_GNU_STACK
    // normally has none.
    if (p->p_type == PT_GNU_STACK || p->p_type == PT_GNU_RELRO) {
      m->p_size = p->p_memsz;
      m->p_size_valid = 1;
    }
    set_header_flags(m, p, ih, &phdr_included);
    vof_section *lowest = nullptr;
    for (unsigned k = 0; k < in.size(); ++k) {
      vof_section *s = in[k];
      m->sections[k] = s->output_section;
      if ((s->flags & ALLOC) == 0) continue;
      if (lowest == nullptr || s->lma < lowest->lma) lowest = s;
      // A section's distance into the segment must be the same in the file (or in memory, if not
      // loaded) as in physical addresses. With p_offset 0x1000 and p_paddr 0x8000, a loaded
      // section at file offset 0x1100 needs lma 0x8100; otherwise p_paddr is not trusted.
      uint64_t seg_offset =
          (s->flags & LOAD) != 0 ? uint64_t(s->file_offset) - p->p_offset : s->vma - p->p_vaddr;
      if (s->lma - p->p_paddr != seg_offset) m->p_paddr_valid = 0;
    }
    // The offset compares where the headers end with where the lowest section starts. With 0x200
    // header bytes, p_paddr 0x8000 and a lowest lma of 0x8200 it is 0. An empty segment has no
    // section to derive an address from, so it stores p_vaddr itself.
    if (m->count != 0 && m->p_paddr_valid)
      m->p_vaddr_offset = header_bytes(m, ih) + m->p_paddr - (lowest != nullptr ? lowest->lma : 0);
    else if (m->count == 0)
      m->p_vaddr_offset = p->p_vaddr;
    *tail = m;
    tail = &m->next;
  }
  elf_data_of(obfd)->output->segment_map = first;
  return true;
}

// First pass of a rebuild: merged PT_LOADs, no RELRO, an address for a
// PT_INTERP that lacks one.
void normalise_input_segments(vof *ibfd) {
  // The changes are made to the input file's own program headers in memory, so whatever reads them
  // later sees the merged and nulled entries.
  vof_elf_file_data *it = elf_data_of(ibfd);
  elf_program_header *ph = it->program_headers;
  uint32_t n = it->header.e_phnum;
  // Segments must overlap in both virtual and physical addresses to be merged. Sharing only one of
  // the two keeps them apart.
  auto overlaps = [](const elf_program_header *a, const elf_program_header *b) {
    return a->p_vaddr < segment_end(b, b->p_vaddr) && b->p_vaddr < segment_end(a, a->p_vaddr) &&
           a->p_paddr < segment_end(b, b->p_paddr) && b->p_paddr < segment_end(a, a->p_paddr);
  };
  for (uint32_t i = 0; i < n; ++i) {
    elf_program_header *p = &ph[i];
    if (p->p_type == PT_INTERP && p->p_vaddr == 0 && p->p_paddr == 0 && p->p_memsz == 0 &&
        p->p_filesz != 0) {
      for (vof_section *s = ibfd->first_section; s != nullptr; s = s->next) {
        if ((s->flags & HAS_CONTENTS) == 0 || s->size == 0 || s->file_offset < 0) continue;
        if (uint64_t(s->file_offset) >= p->p_offset &&
            uint64_t(s->file_offset) + s->size <= p->p_offset + p->p_filesz) {
          // The first section with contents lying wholly inside the segment's file range supplies
          // the address.
          p->p_vaddr = s->vma;
          break;
        }
      }
    }
    // PT_NULL entries are skipped by the rebuild, so the output gets no RELRO segment from this
    // path.
    if (p->p_type == PT_GNU_RELRO) p->p_type = PT_NULL;
  }
  for (uint32_t i = 0; i < n; ++i) {
    elf_program_header *p = &ph[i];
    if (p->p_type != PT_LOAD) continue;
    for (uint32_t j = 0; j < i; ++j) {
      elf_program_header *q = &ph[j];
      if (q->p_type != PT_LOAD || !overlaps(p, q)) continue;
      // The segment that starts lower survives and is stretched to the further end. If q spans
      // 0x1000 to 0x3000 and p 0x2000 to 0x4000, q grows by 0x1000 and p is dropped.
      if (q->p_vaddr < p->p_vaddr) {
        int64_t extra = int64_t(segment_end(p, p->p_vaddr) - segment_end(q, q->p_vaddr));
        if (extra > 0) {
          q->p_memsz += uint64_t(extra);
          q->p_filesz += uint64_t(extra);
        }
        p->p_type = PT_NULL;
        // q has grown, so segments already compared with it may overlap it now. The loop increment
        // resumes at 1, which is enough because entry 0 has no predecessor.
        i = 0;  // restart after the removal
        break;
      }
      int64_t extra = int64_t(segment_end(q, q->p_vaddr) - segment_end(p, p->p_vaddr));
      if (extra > 0) {
        p->p_memsz += uint64_t(extra);
        p->p_filesz += uint64_t(extra);
      }
      q->p_type = PT_NULL;
    }
  }
}

// For each remaining input segment, collects its surviving sections and tries to fit their output
// sections into one map at the original address. If some no longer fit, the segment is moved to a
// new address and split into as many maps as needed. A layout it cannot express fails with
// vof_error_sorry.
bool rebuild_program_headers(vof *ibfd, vof *obfd) {
  vof_elf_file_data *it = elf_data_of(ibfd);
  const elf_file_header *ih = &it->header;
  const vof_elf_backend *obed = elf_backend(obfd);
  bool zero_phys = obed->zero_physical_addresses;
  vof_vma page = obed->max_page_size != 0 ? obed->max_page_size : 1;
  bool paddr_valid = any_physical_address(ibfd);
  for (vof_section *s = ibfd->first_section; s != nullptr; s = s->next) s->segment_mark = 0;
  normalise_input_segments(ibfd);

  bool phdr_included = false;
  elf_segment_map *first = nullptr, **tail = &first;
  elf_segment_map *phdr_adjust_seg = nullptr;
  uint64_t phdr_adjust_num = 0;
  for (uint32_t i = 0; i < ih->e_phnum; ++i) {
    const elf_program_header *p = &it->program_headers[i];
    if (p->p_type == PT_NULL) continue;
    std::vector<vof_section *> work;
    vof_section *first_in = nullptr;
    for (vof_section *s = ibfd->first_section; s != nullptr; s = s->next) {
      if (!in_input_segment(ibfd, s, p)) continue;
      // The first section is noted even if it is being removed, because its removal decides below
      // whether the old p_paddr is kept.
      if (first_in == nullptr) first_in = s;
      if (s->output_section != nullptr && !vof_is_const_section(s->output_section))
        work.push_back(s);
    }
    unsigned count = unsigned(work.size());
    elf_segment_map *m = _vof_elf_new_segment_map(obfd, count);
    if (m == nullptr) return false;
    m->p_type = p->p_type;
    m->p_flags = p->p_flags;
    m->p_flags_valid = 1;
    // When the segment's first section is dropped, the old physical start no longer describes what
    // remains, so p_paddr is not marked valid.
    if (first_in == nullptr || first_in->output_section != nullptr) {
      m->p_paddr = p->p_paddr;
      m->p_paddr_valid = paddr_valid;
    }
    set_header_flags(m, p, ih, &phdr_included);
    if (count == 0) {
      // A segment with memory but no file bytes is ordinary zero-filled space and raises no
      // warning.
      if (p->p_type == PT_LOAD && (p->p_filesz > 0 || p->p_memsz == 0))
        _vof_report_error(
            "%pB: warning: empty loadable segment detected at vaddr=%#lx, is this "
            "intentional?",
            ibfd, (unsigned long)p->p_vaddr);
      m->p_vaddr_offset = p->p_vaddr;
      m->count = 0;
      *tail = m;
      tail = &m->next;
      continue;
    }

    // The map was allocated with count slots; from here on the field counts the slots filled.
    m->count = 0;
    vof_section *match = nullptr, *suggestion = nullptr;
    for (vof_section *s : work) {
      vof_section *o = s->output_section;
      // Without valid physical addresses, p_vaddr stands in if the first section directly follows
      // the headers. With p_vaddr 0x400000, 0x238 header bytes and 16-byte alignment, the section
      // must have vma 0x400240.
      if (!m->p_paddr_valid && p->p_vaddr != 0 && !zero_phys && m->count == 0 && o->lma != 0 &&
          align_up(p->p_vaddr + header_bytes(m, ih), vof_vma(1) << o->alignment_power) == o->vma)
        m->p_paddr = p->p_vaddr;
      if (contained_by_lma(o, p, m->p_paddr) || is_core_note(ibfd, s, p) ||
          (zero_phys && contained_by_vma(o, p))) {
        m->sections[m->count++] = o;
        if (match == nullptr || o->lma < match->lma) match = o;
      } else if (suggestion == nullptr) {
        suggestion = o;
      }
    }
    // Everything fits, so one map is enough. Here count is nonzero, which means match has been
    // set.
    if (m->count == count) {
      if (m->p_paddr_valid && !zero_phys)
        m->p_vaddr_offset = m->p_paddr + header_bytes(m, ih) - match->lma;
      *tail = m;
      tail = &m->next;
      continue;
    }

    // Starts again from the lowest section that fitted, or from the first that did not. One of the
    // two exists because count is nonzero.
    vof_section *anchor = match != nullptr ? match : suggestion;
    m->p_paddr = anchor->lma;
    // Moves the start down to leave room for the headers. With an anchor at 0x400240, eight
    // 56-byte program headers and a 64-byte file header, the start is 0x400240 - 0x1c0 - 0x40 =
    // 0x400040, already aligned to 16.
    if (m->includes_phdrs) {
      m->p_paddr -= uint64_t(ih->e_phnum) * ih->e_phentsize;
      phdr_adjust_seg = m;
      phdr_adjust_num = ih->e_phnum;
    }
    if (m->includes_filehdr) {
      vof_vma align = vof_vma(1) << anchor->alignment_power;
      if (p->p_align != 0 && p->p_align < align) align = p->p_align;
      m->p_paddr -= ih->e_ehsize;
      m->p_paddr &= ~(align - 1);
    }

    std::vector<bool> placed(count, false);
    unsigned left = count;
    // Each round fills one map from the sections still unplaced. Those that do not fit wait for
    // the next round, whose map starts at the first one left over.
    for (;;) {
      m->count = 0;
      suggestion = nullptr;
      for (unsigned k = 0; k < count; ++k) {
        if (placed[k]) continue;
        vof_section *s = work[k];
        vof_section *o = s->output_section;
        if (!(contained_by_lma(o, p, m->p_paddr) || is_core_note(ibfd, s, p))) {
          if (suggestion == nullptr) suggestion = o;
          continue;
        }
        // The first section must sit exactly where the headers end once aligned, since nothing in
        // the map could describe a gap there.
        if (m->count == 0) {
          if (o->lma !=
              align_up(m->p_paddr + header_bytes(m, ih), vof_vma(1) << o->alignment_power)) {
            vof_set_error(vof_error_sorry);
            return false;
          }
        } else {
          vof_section *prev = m->sections[m->count - 1];
          // A section leaves this map if it overlaps the previous one or the gap reaches into
          // another page. With 0x1000 pages and a previous end of 0x1800, a section at 0x1900
          // stays (both round to 0x2000), but one at 0x2100 goes to a new map.
          if (align_up(prev->lma + prev->size, page) < align_up(o->lma, page) ||
              prev->lma + prev->size > o->lma) {
            if (suggestion == nullptr) suggestion = o;
            continue;
          }
        }
        m->sections[m->count++] = o;
        placed[k] = true;
        --left;
        if (p->p_type == PT_LOAD) s->segment_mark = 1;
      }
      // A round that places nothing would repeat for ever, so it is an error.
      if (m->count == 0) {
        vof_set_error(vof_error_sorry);
        return false;
      }
      *tail = m;
      tail = &m->next;
      if (left == 0 || suggestion == nullptr) break;
      elf_segment_map *next = _vof_elf_new_segment_map(obfd, left);
      if (next == nullptr) return false;
      next->p_type = p->p_type;
      next->p_flags = p->p_flags;
      next->p_flags_valid = 1;
      next->p_paddr = suggestion->lma;
      next->p_paddr_valid = paddr_valid;
      m = next;
    }
    if (left != 0) {
      vof_set_error(vof_error_sorry);
      return false;
    }
  }

  elf_data_of(obfd)->output->segment_map = first;
  // Splitting can produce more maps than the input had program headers, while the start was chosen
  // for the old table size. Going from 8 to 10 maps with 56-byte entries lowers the address by
  // 112. This must wait until the whole list exists.
  if (phdr_adjust_seg != nullptr) {
    uint64_t maps = 0;
    for (elf_segment_map *m = first; m != nullptr; m = m->next) ++maps;
    if (maps > phdr_adjust_num)
      phdr_adjust_seg->p_paddr -= (maps - phdr_adjust_num) * ih->e_phentsize;
    // PT_PHDR has to follow the table to its final address, which lies after the file header when
    // that shares the segment.
    for (elf_segment_map *m = first; m != nullptr; m = m->next) {
      if (m->p_type != PT_PHDR) continue;
      m->p_paddr =
          phdr_adjust_seg->p_paddr + (phdr_adjust_seg->includes_filehdr ? ih->e_ehsize : 0);
      break;
    }
  }
  return true;
}

}  // namespace

// Does nothing for a non-ELF pair. An existing segment map is kept, so program headers are set up
// once per output, but group sections are shrunk on every ELF call.
bool _vof_elf_copy_header_data(vof *ibfd, vof *obfd) {
  if (!vof_is_elf(ibfd) || !vof_is_elf(obfd)) return true;
  vof_elf_file_data *it = elf_data_of(ibfd);
  vof_elf_output_data *out = elf_data_of(obfd)->output;
  if (out != nullptr && out->segment_map == nullptr && it->program_headers != nullptr &&
      it->header.e_phnum != 0) {
    bool same_vector = ibfd->vector == obfd->vector;
    // One-for-one copying needs the same target vector, a backend that keeps physical addresses,
    // and unchanged sections. The costly section comparison comes last.
    bool copy = same_vector && !elf_backend(obfd)->zero_physical_addresses &&
                sections_unchanged(ibfd, obfd);
    if (copy) {
      if (!copy_program_headers(ibfd, obfd)) return false;
    } else {
      if (same_vector) {
        // Takes the largest usable PT_LOAD alignment as the page size: 0x1000 and 0x200000 give
        // 0x200000. This precedes the rebuild, which reads max_page_size to decide where to split.
        vof_vma page = 0;
        for (uint32_t i = 0; i < it->header.e_phnum; ++i) {
          const elf_program_header *p = &it->program_headers[i];
          if (p->p_type != PT_LOAD) continue;
          if (p->p_align > (vof_vma(1) << 62)) {
            _vof_report_error("%pB: warning: segment alignment of %#lx is too large", ibfd,
                              (unsigned long)p->p_align);
            continue;
          }
          // Not a page size at all: taking it would scatter the layout
          // over gigabytes of file.
          if ((p->p_align & (p->p_align - 1)) != 0) {
            _vof_report_error("%pB: warning: segment alignment of %#lx is not a power of two", ibfd,
                              (unsigned long)p->p_align);
            continue;
          }
          if (p->p_align > page) page = p->p_align;
        }
        if (page != 0 && page != elf_backend(obfd)->max_page_size)
          vof_set_emulation_max_page_size(vof_vector_name(obfd), page);
      }
      if (!rebuild_program_headers(ibfd, obfd)) return false;
    }
  }
  return _vof_elf_shrink_group_sections(ibfd, nullptr);
}
