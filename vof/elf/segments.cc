// The segment map of ELF executables, shared libraries and core files: the
// allocated sections sorted by load address and cut into PT_LOAD segments,
// the special segments beside them, and the room their program headers need.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "vof/elf/write_internal.h"

using namespace elf_write;

namespace {

// Turns the allocated sections of an ELF output into a linked list of segment maps, one per
// program header, and keeps the byte size of those headers in step with the list.
// _vof_elf_build_segment_map is the centre: with no map recorded it has build_map sort the
// sections, cut them into loadable segments and append the special ones, then it prunes the list,
// lets the backend alter it and stores the header size. Before a map exists,
// get_program_header_size estimates that size, because the room taken by the headers decides where
// the first segment can begin. The list and the size live in the file's output data, where a size
// of all ones means not yet known.
constexpr uint64_t PT_GNU_PROPERTY = 0x6474e553;
constexpr uint64_t PT_GNU_MBIND_LO = 0x6474e555;
// Highest sh_info accepted, inclusive. The header count and the segment map both test against it,
// so a section refused by one is refused by the other.
constexpr uint32_t mbind_info_limit = 4096;

elf_section_header *this_hdr(vof_section *s) { return &elf_data_of(s)->this_header; }

// A TLS section that takes no room outside its PT_TLS (.tbss).
bool is_tbss(const vof_section *s) {
  return (s->flags & THREAD_LOCAL) != 0 && (s->flags & LOAD) == 0;
}

// Builds the mask from its top bit, since shifting a 64-bit one by 64 would be undefined. For 32
// bits, half is 0x80000000 and adding 0x7fffffff gives 0xffffffff. A size of zero or less is taken
// as 32.
vof_vma address_mask(vof *file) {
  unsigned bits = vof_arch_size(file) > 0 ? unsigned(vof_arch_size(file)) : 32;
  vof_vma half = vof_vma(1) << (bits - 1);
  return half + (half - 1);
}

// Needs a power of two: 0x1234 with 0x1000 gives 0x2000, and 0x2000 stays put. An alignment of 1
// changes nothing, which is what callers rely on when the backend has no page size.
vof_vma align_up(vof_vma value, vof_vma align) { return (value + align - 1) & ~(align - 1); }

vof_vma page_down(vof_vma value, vof_vma page) { return value & ~(page - 1); }

// The tail is the address of the link to fill next, passed by reference so that it moves on for
// the caller too. Entries thus keep the order of the calls, and the first one needs no special
// case.
void append(elf_segment_map **&tail, elf_segment_map *m) {
  *tail = m;
  tail = &m->next;
}

}  // namespace

// The entry and its section array come zeroed from the file's arena, so every validity bit starts
// off, next is null, and nothing is freed singly. With a count of 0 the array stays null. Callers
// must treat null as failure.
elf_segment_map *_vof_elf_new_segment_map(vof *file, unsigned count) {
  auto *m = static_cast<elf_segment_map *>(vof_arena_zalloc(file, sizeof(elf_segment_map)));
  if (m == nullptr) return nullptr;
  if (count != 0) {
    m->sections =
        static_cast<vof_section **>(vof_arena_zalloc_array(file, count, sizeof(vof_section *)));
    if (m->sections == nullptr) return nullptr;
  }
  m->count = count;
  return m;
}

// Types without a name here, PT_GNU_PROPERTY and the mbind range among them, give null, so callers
// need a fallback.
const char *vof_elf_segment_type_name(uint64_t type) {
  switch (type) {
    case PT_NULL:
      return "NULL";
    case PT_LOAD:
      return "LOAD";
    case PT_DYNAMIC:
      return "DYNAMIC";
    case PT_INTERP:
      return "INTERP";
    case PT_NOTE:
      return "NOTE";
    case PT_SHLIB:
      return "SHLIB";
    case PT_PHDR:
      return "PHDR";
    case PT_TLS:
      return "TLS";
    case PT_GNU_EH_FRAME:
      return "EH_FRAME";
    case PT_GNU_STACK:
      return "STACK";
    case PT_GNU_RELRO:
      return "RELRO";
    default:
      return nullptr;
  }
}

// Strict ordering for std::sort, which isn't stable; target_index settles full ties and keeps the
// result repeatable. Load address decides first because segments are cut by it.
bool _vof_elf_sort_sections(const vof_section *a, const vof_section *b) {
  if (a->lma != b->lma) return a->lma < b->lma;
  if (a->vma != b->vma) return a->vma < b->vma;
  bool a_loaded = (a->flags & (LOAD | THREAD_LOCAL)) != 0;
  bool b_loaded = (b->flags & (LOAD | THREAD_LOCAL)) != 0;
  // At one address, sections with file contents or TLS come before plain zero-fill ones, so a
  // segment's file image isn't interrupted.
  if (a_loaded != b_loaded) return a_loaded;
  // Among those, an empty section goes ahead of one with bytes. Put after it, the empty one would
  // start below the other's end and look like an overlap to map_loadable.
  vof_size_type a_size = (a->flags & LOAD) != 0 ? a->size : 0;
  vof_size_type b_size = (b->flags & LOAD) != 0 ? b->size : 0;
  if (a_size != b_size) return a_size < b_size;
  return a->target_index < b->target_index;
}

namespace {

// A recorded physical address wins. Otherwise the first section's load address is used, shifted by
// the map's offset, and an entry with neither sorts as 0.
vof_vma sort_lma(const elf_segment_map *m) {
  if (m->p_paddr_valid) return m->p_paddr;
  return m->count != 0 ? m->sections[0]->lma + m->p_vaddr_offset : 0;
}

}  // namespace

// PT_NULL entries sink to the end and other types go by number. Within a type, the entry holding
// the file header leads, then those that opted out of address sorting, then loadable ones by
// address. Ties fall back to idx, so idx must be set before sorting.
bool _vof_elf_sort_segments(const elf_segment_map *a, const elf_segment_map *b) {
  if (a->p_type != b->p_type) {
    if (a->p_type == PT_NULL) return false;
    if (b->p_type == PT_NULL) return true;
    return a->p_type < b->p_type;
  }
  if (a->includes_filehdr != b->includes_filehdr) return a->includes_filehdr;
  if (a->no_sort_lma != b->no_sort_lma) return a->no_sort_lma;
  if (a->p_type == PT_LOAD && !a->no_sort_lma) {
    vof_vma la = sort_lma(a), lb = sort_lma(b);
    if (la != lb) return la < lb;
  }
  return a->idx < b->idx;
}

// Covers the half-open range from..to of the sorted array, so from 2 to 5 takes sections 2, 3 and
// 4. Headers are granted just to a range starting at section 0, whatever the caller passes.
elf_segment_map *_vof_elf_make_mapping(vof *file, vof_section **sections, unsigned from,
                                       unsigned to, bool include_headers) {
  elf_segment_map *m = _vof_elf_new_segment_map(file, to - from);
  if (m == nullptr) return nullptr;
  m->p_type = PT_LOAD;
  std::copy(sections + from, sections + to, m->sections);
  if (from == 0 && include_headers) {
    m->includes_filehdr = 1;
    m->includes_phdrs = 1;
  }
  return m;
}

elf_segment_map *_vof_elf_make_dynamic_segment(vof *file, vof_section *dynsec) {
  elf_segment_map *m = _vof_elf_new_segment_map(file, 1);
  if (m == nullptr) return nullptr;
  m->p_type = PT_DYNAMIC;
  m->sections[0] = dynsec;
  return m;
}

// The header is looked up by the map's idx, not by its place in the list, and idx is checked
// against e_phnum first. A section may sit in several segments, such as PT_LOAD and PT_TLS; the
// first in list order is returned.
elf_program_header *_vof_elf_find_segment_containing_section(vof *file, vof_section *section) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->output == nullptr || t->program_headers == nullptr) return nullptr;
  for (elf_segment_map *m = t->output->segment_map; m != nullptr; m = m->next)
    for (unsigned i = 0; i < m->count; ++i)
      if (m->sections[i] == section && m->idx < t->header.e_phnum)
        return &t->program_headers[m->idx];
  return nullptr;
}

// Reports the header size on both sides of a mapping, so a caller can see whether the room set
// aside has changed. Unless the recorded map is kept, it is dropped to force a fresh build. The
// size before may be the all-ones marker, and both outputs are written even on failure.
bool vof_elf_map_sections_to_segments(vof *output, vof_link_info *info, bool keep_recorded_map,
                                      uint64_t *headers_before, uint64_t *headers_after) {
  vof_elf_output_data *out = elf_data_of(output)->output;
  *headers_before = out->program_header_size;
  if (!keep_recorded_map) out->segment_map = nullptr;
  bool done = _vof_elf_build_segment_map(output, info);
  *headers_after = out->program_header_size;
  return done;
}

// Passing all ones marks the size as unknown, which makes the next query work it out again.
void vof_elf_set_program_header_size(vof *output, uint64_t size) {
  elf_data_of(output)->output->program_header_size = size;
}

void vof_elf_set_eh_frame_hdr_section(vof *output, vof_section *section) {
  elf_data_of(output)->output->eh_frame_hdr = section;
}

// A relocatable link counts the ELF header alone and leaves the stored size untouched. Otherwise
// an unknown size is taken from the map, or estimated when there is no map, and stored so that
// later calls agree. With ELF64 sizes and three entries this gives 64 + 3 * 56 = 232.
int _vof_elf_sizeof_headers(vof *file, vof_link_info *info) {
  const vof_elf_backend *bed = elf_backend(file);
  uint64_t size = bed->size_info->sizeof_ehdr;
  if (info != nullptr && vof_link_relocatable(info)) return static_cast<int>(size);
  vof_elf_output_data *out = elf_data_of(file)->output;
  uint64_t headers = out->program_header_size;
  if (headers == ~uint64_t(0)) {
    headers = 0;
    for (elf_segment_map *m = out->segment_map; m != nullptr; m = m->next)
      headers += bed->size_info->sizeof_phdr;
    if (headers == 0) headers = get_program_header_size(file, info);
  }
  out->program_header_size = headers;
  return static_cast<int>(size + headers);
}

// Predicts the header room before segments are cut, starting from two loadable ones. The backend's
// extra entries are added last.
vof_size_type get_program_header_size(vof *file, vof_link_info *info) {
  vof_elf_file_data *t = elf_data_of(file);
  const vof_elf_backend *bed = elf_backend(file);
  uint64_t segs = 2;
  vof_section *s = vof_section_by_name(file, ".interp");
  // A loaded interpreter brings two entries, PT_PHDR and PT_INTERP, under the same test that
  // build_map applies.
  if (s != nullptr && (s->flags & LOAD) != 0 && s->size != 0) segs += 2;
  if (vof_section_by_name(file, ".dynamic") != nullptr) ++segs;
  if (info != nullptr && wants_relro(info)) ++segs;
  if (t->output->eh_frame_hdr != nullptr) ++segs;
  if (t->output->stack_flags != 0) ++segs;
  s = vof_section_by_name(file, ".note.gnu.property");
  if (s != nullptr && s->size != 0) ++segs;
  for (s = file->first_section; s != nullptr; s = s->next) {
    if ((s->flags & LOAD) == 0 || this_hdr(s)->sh_type != SHT_NOTE) continue;
    ++segs;
    // Neighbouring loaded notes of equal alignment share one PT_NOTE, so the run is skipped after
    // being counted once.
    unsigned power = s->alignment_power;
    while (s->next != nullptr && s->next->alignment_power == power &&
           (s->next->flags & LOAD) != 0 && this_hdr(s->next)->sh_type == SHT_NOTE)
      s = s->next;
  }
  // A single PT_TLS covers all thread-local sections, so the search stops at the first.
  for (s = file->first_section; s != nullptr; s = s->next) {
    if ((s->flags & THREAD_LOCAL) != 0) {
      ++segs;
      break;
    }
  }
  if ((file->flags & D_PAGED) != 0 && t->uses_mbind) {
    for (s = file->first_section; s != nullptr; s = s->next) {
      elf_section_header *h = this_hdr(s);
      if ((h->sh_flags & SHF_GNU_MBIND) == 0) continue;
      if (h->sh_info > mbind_info_limit) {
        _vof_report_error("%pB: GNU_MBIND section `%pA' has invalid sh_info field: %d", file, s,
                          int(h->sh_info));
        continue;
      }
      // Counting also has a side effect: the section's alignment is raised to the common page
      // size, for example to power 12 for 4096 bytes. It is never lowered, so a second call
      // changes nothing more.
      unsigned power = bed->common_page_size > 1 ? vof_ceil_log2(bed->common_page_size) : 0;
      if (s->alignment_power < power) s->alignment_power = power;
      ++segs;
    }
  }
  if (bed->additional_program_headers != nullptr) {
    int extra = bed->additional_program_headers(file, info);
    if (extra == -1) VOF_ABORT("get_program_header_size");
    segs += unsigned(extra);
  }
  return segs * bed->size_info->sizeof_phdr;
}

namespace {

// The PT_LOAD segments, cut from the allocated sections sorted by address.
bool map_loadable(vof *file, vof_link_info *info, std::vector<vof_section *> &sections,
                  vof_vma wrap_to, bool phdr_in_segment, elf_segment_map **&tail) {
  const vof_elf_backend *bed = elf_backend(file);
  vof_vma mask = address_mask(file);
  vof_vma page = bed->max_page_size != 0 ? bed->max_page_size : 1;
  // Must be the same figure that build_map used, ELF header included, or the two would disagree on
  // whether the headers fit.
  vof_size_type phdr_size = elf_data_of(file)->output->program_header_size;
  if (phdr_size == ~uint64_t(0)) phdr_size = get_program_header_size(file, info);
  phdr_size += bed->size_info->sizeof_ehdr;
  bool paged = (file->flags & D_PAGED) != 0;
  unsigned count = unsigned(sections.size());

  if (!paged) {
    phdr_in_segment = false;
  } else if (count != 0 && phdr_in_segment) {
    // The headers would start at the page holding first - phdr_size. With first 0x400238, size
    // 0x238 and 4K pages that is 0x400000, and they fit. With first 0x100 the subtraction wraps to
    // a huge address, which the comparisons with first reject. Nor may the headers start below
    // wrap_to, where a wrapped section ends.
    vof_vma first = sections[0]->lma & mask;
    vof_vma phdr_lma = page_down((first - phdr_size) & mask, page);
    bool headers_fit = first >= phdr_lma && phdr_lma >= wrap_to && first >= phdr_size;
    bool plain_test = true;
    if (info != nullptr && separate_code(info) && (sections[0]->flags & CODE) != 0) {
      // Code must not share a page with the headers here. With first 0x401238 and size 0x238 both
      // fall in page 0x401000, so the headers move down to 0x400000. If there is no lower page,
      // the ordinary fit test decides instead.
      bool give_up = false;
      if (page_down(phdr_lma + phdr_size - 1, page) == page_down(first, page)) {
        if (phdr_lma >= page)
          phdr_lma -= page;
        else
          give_up = true;
      }
      if (!give_up) {
        // Headers apart from the code: a PT_LOAD of their own.
        if (first >= phdr_lma && phdr_lma >= wrap_to && first >= phdr_size) {
          elf_segment_map *m = _vof_elf_new_segment_map(file, 0);
          if (m == nullptr) return false;
          m->p_type = PT_LOAD;
          m->includes_filehdr = m->includes_phdrs = 1;
          // This segment has no sections to take addresses from, so its physical address and
          // virtual offset are spelled out.
          m->p_paddr = phdr_lma;
          m->p_paddr_valid = 1;
          m->p_vaddr_offset = page_down((sections[0]->vma - phdr_size) & mask, page);
          append(tail, m);
        }
        // Cleared so that the segment of the first section doesn't claim the headers as well.
        phdr_in_segment = false;
        plain_test = false;
      }
    }
    if (plain_test && !headers_fit) phdr_in_segment = false;
  }

  // The open segment runs from start up to the section before i. The tests below are ordered: the
  // first that matches decides, so the address rules outrank the page rules, and those outrank
  // permissions.
  vof_section *last = nullptr;
  vof_size_type last_size = 0;
  unsigned start = 0;
  bool writable = false, executable = false;
  unsigned i = 0;
  for (; i < count; ++i) {
    vof_section *hdr = sections[i];
    bool new_segment;
    if (last == nullptr) {
      new_segment = false;
    } else if (last->lma - last->vma != hdr->lma - hdr->vma) {
      // One program header holds a single pair of virtual and physical addresses, so the distance
      // between the two must be constant across a segment.
      new_segment = true;
    } else if (hdr->lma < last->lma + last_size || last->lma + last_size < last->lma) {
      // Either the sections overlap or the previous one runs past the top of the address space.
      new_segment = true;
    } else if (paged && page_down(last->lma + last_size - 1, page) == page_down(hdr->lma, page)) {
      // A page can't be mapped with two sets of permissions, so sharing one joins the sections
      // even if one is writable and the other isn't. An end at 0x401800 and a start at 0x401900
      // stay together.
      new_segment = false;
    } else if (align_up(last->lma + last_size, page) + page > last->lma &&
               align_up(last->lma + last_size, page) + page <= hdr->lma) {
      // A whole unused page lies between them. With an end at 0x401800, rounding up and adding a
      // page gives 0x403000, so a start there or higher splits. The first comparison guards
      // against the sum wrapping.
      new_segment = true;
    } else if ((last->flags & (LOAD | THREAD_LOCAL)) == 0 &&
               (hdr->flags & (LOAD | THREAD_LOCAL)) != 0) {
      // File contents can't follow zero-fill memory in one segment without the zeros being written
      // out to the file.
      new_segment = true;
    } else if (!paged) {
      // Without paging, permissions don't split segments.
      new_segment = false;
    } else if (info != nullptr && separate_code(info) && executable != ((hdr->flags & CODE) != 0)) {
      new_segment = true;
    } else {
      // The first writable section after read-only ones opens a segment. Once a segment is
      // writable, later read-only sections stay in it.
      new_segment = !writable && (hdr->flags & READONLY) == 0;
    }
    // The callback sees the decision made so far and has the last word. It isn't asked about the
    // first section, which has no predecessor.
    if (last != nullptr && info != nullptr && info->callbacks != nullptr &&
        info->callbacks->override_segment != nullptr)
      new_segment = info->callbacks->override_segment(info, file, hdr, last, new_segment);
    if (new_segment) {
      // Closes the segment just before this section, which then opens the next one. The permission
      // flags restart before this section's own are added.
      elf_segment_map *m = _vof_elf_make_mapping(file, sections.data(), start, i, phdr_in_segment);
      if (m == nullptr) return false;
      append(tail, m);
      writable = executable = false;
      start = i;
      phdr_in_segment = false;
    }
    if ((hdr->flags & READONLY) == 0) writable = true;
    if ((hdr->flags & CODE) != 0) executable = true;
    last = hdr;
    // A .tbss counts as empty because the section after it may have the same address. With its
    // real size, that neighbour would look like an overlap and force a split.
    last_size = is_tbss(hdr) ? 0 : hdr->size;
  }
  // Flushes the last open segment, unless it would hold nothing but a .tbss, which needs no
  // loadable memory of its own.
  if (last != nullptr && (i - start != 1 || !is_tbss(last))) {
    elf_segment_map *m = _vof_elf_make_mapping(file, sections.data(), start, i, phdr_in_segment);
    if (m == nullptr) return false;
    append(tail, m);
  }
  return true;
}

// The segments beside the loadable ones, in the order they are listed.
bool map_special(vof *file, vof_link_info *info, vof_section *dynsec, elf_segment_map **&tail) {
  vof_elf_file_data *t = elf_data_of(file);
  const vof_elf_backend *bed = elf_backend(file);
  if (dynsec != nullptr) {
    elf_segment_map *m = _vof_elf_make_dynamic_segment(file, dynsec);
    if (m == nullptr) return false;
    append(tail, m);
  }

  unsigned tls_count = 0;
  vof_section *first_tls = nullptr, *first_mbind = nullptr;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    if ((s->flags & LOAD) != 0 && this_hdr(s)->sh_type == SHT_NOTE) {
      // A run of notes needs equal alignment and no gaps beyond padding, since a reader steps
      // through the segment by one alignment. A note at 0x338 of size 0x1e with power 3 ends at
      // 0x356, so the next must start at 0x358.
      unsigned power = s->alignment_power;
      unsigned count = 1;
      for (vof_section *s2 = s; s2->next != nullptr; s2 = s2->next, ++count) {
        vof_section *n = s2->next;
        if (n->alignment_power != power || (n->flags & LOAD) == 0 ||
            this_hdr(n)->sh_type != SHT_NOTE ||
            align_up(s2->lma + s2->size, vof_vma(1) << power) != n->lma)
          break;
      }
      elf_segment_map *m = _vof_elf_new_segment_map(file, count);
      if (m == nullptr) return false;
      m->p_type = PT_NOTE;
      for (unsigned k = 0; k < count; ++k) {
        // The outer loop resumes after the run, so thread-local notes inside it would be missed by
        // the TLS count below.
        VOF_ASSERT((s->flags & THREAD_LOCAL) == 0);
        m->sections[k] = s;
        // Leaves s on the last note of the run, so the outer loop neither repeats the run nor
        // skips its successor.
        if (k + 1 < count) s = s->next;
      }
      append(tail, m);
    }
    if ((s->flags & THREAD_LOCAL) != 0) {
      if (tls_count++ == 0) first_tls = s;
    }
    if (first_mbind == nullptr && (this_hdr(s)->sh_flags & SHF_GNU_MBIND) != 0) first_mbind = s;
  }

  if (tls_count != 0) {
    elf_segment_map *m = _vof_elf_new_segment_map(file, tls_count);
    if (m == nullptr) return false;
    m->p_type = PT_TLS;
    m->p_flags = PF_R;
    m->p_flags_valid = 1;
    // The count covers the whole file, so walking that many sections from the first must meet
    // thread-local ones only. A stranger in between means they can't form one segment.
    vof_section *s = first_tls;
    for (unsigned i = 0; i < tls_count; ++i, s = s->next) {
      if (s == nullptr || (s->flags & THREAD_LOCAL) == 0) {
        _vof_report_error("%pB: TLS sections are not adjacent:", file);
        // Lists the sections from the first TLS one until all have been seen, which shows the user
        // the ones in the way.
        unsigned seen = 0;
        for (s = first_tls; s != nullptr && seen < tls_count; s = s->next) {
          if ((s->flags & THREAD_LOCAL) != 0) {
            _vof_report_error("\t    TLS: %pA", s);
            ++seen;
          } else {
            _vof_report_error("\tnon-TLS: %pA", s);
          }
        }
        vof_set_error(vof_error_bad_value);
        return false;
      }
      m->sections[i] = s;
    }
    append(tail, m);
  }

  if (first_mbind != nullptr && (file->flags & D_PAGED) != 0 && t->uses_mbind) {
    for (vof_section *s = first_mbind; s != nullptr; s = s->next) {
      elf_section_header *h = this_hdr(s);
      if ((h->sh_flags & SHF_GNU_MBIND) == 0 || h->sh_info > mbind_info_limit) continue;
      elf_segment_map *m = _vof_elf_new_segment_map(file, 1);
      if (m == nullptr) return false;
      // Each section gets its own entry, with sh_info encoded in the type: 3 gives the base plus
      // 3. The permissions come from the section's flags.
      m->p_type = PT_GNU_MBIND_LO + h->sh_info;
      m->p_flags =
          PF_R | ((s->flags & READONLY) == 0 ? PF_W : 0) | ((s->flags & CODE) != 0 ? PF_X : 0);
      m->p_flags_valid = 1;
      m->sections[0] = s;
      append(tail, m);
    }
  }

  vof_section *prop = vof_section_by_name(file, ".note.gnu.property");
  if (prop != nullptr && prop->size != 0) {
    elf_segment_map *m = _vof_elf_new_segment_map(file, 1);
    if (m == nullptr) return false;
    m->p_type = PT_GNU_PROPERTY;
    m->p_flags = PF_R;
    m->p_flags_valid = 1;
    m->sections[0] = prop;
    append(tail, m);
  }

  vof_section *eh = t->output->eh_frame_hdr;
  if (eh != nullptr && eh->output_section != nullptr && (eh->output_section->flags & LOAD) != 0) {
    elf_segment_map *m = _vof_elf_new_segment_map(file, 1);
    if (m == nullptr) return false;
    m->p_type = PT_GNU_EH_FRAME;
    // The recorded section is an input to the link; the map holds the output section it was placed
    // in.
    m->sections[0] = eh->output_section;
    append(tail, m);
  }

  // Zero flags mean no stack entry is wanted. The entry has no sections, so flags, alignment and
  // size are set by hand, the last two just when they are nonzero.
  if (t->output->stack_flags != 0) {
    elf_segment_map *m = _vof_elf_new_segment_map(file, 0);
    if (m == nullptr) return false;
    m->p_type = PT_GNU_STACK;
    m->p_flags = t->output->stack_flags;
    m->p_flags_valid = 1;
    m->p_align = bed->stack_align;
    m->p_align_valid = bed->stack_align != 0;
    if (info != nullptr && stack_size(info) > 0) {
      m->p_size = uint64_t(stack_size(info));
      m->p_size_valid = 1;
    }
    append(tail, m);
  }
  // PT_GNU_RELRO comes from a link that asks for it, with the range it set.
  return true;
}

bool build_map(vof *file, vof_link_info *info) {
  const vof_elf_backend *bed = elf_backend(file);
  vof_vma mask = address_mask(file);
  std::vector<vof_section *> sections;
  sections.reserve(file->section_count);
  vof_vma wrap_to = 0;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    if ((s->flags & ALLOC) == 0) continue;
    // Numbers the sections in file order before sorting, as the comparison uses this index to
    // break ties.
    s->target_index = int32_t(sections.size());
    sections.push_back(s);
    // An end below the start means the section wraps. On 32 bits, 0xfffff000 with size 0x2000 ends
    // at 0x1000, and the headers must stay above that. An end exactly at the top becomes 0 and
    // restricts nothing.
    vof_vma end = (s->lma + s->size) & mask;
    if (end < (s->lma & mask)) wrap_to = end;
  }
  VOF_ASSERT(sections.size() <= file->section_count);
  std::sort(sections.begin(), sections.end(), _vof_elf_sort_sections);

  vof_vma page = bed->max_page_size != 0 ? bed->max_page_size : 1;
  vof_size_type phdr_size = elf_data_of(file)->output->program_header_size;
  if (phdr_size == ~uint64_t(0)) phdr_size = get_program_header_size(file, info);
  phdr_size += bed->size_info->sizeof_ehdr;
  bool phdr_in_segment = info != nullptr && loads_program_headers(info);
  // The headers fit in front of the first section within its page when its page offset is large
  // enough: 0x400238 leaves room for 0x238 bytes, 0x400000 doesn't. map_loadable may still
  // withdraw this.
  if (!sections.empty() && ((sections[0]->lma & mask) % page) >= (phdr_size % page))
    phdr_in_segment = true;

  elf_segment_map *first = nullptr;
  elf_segment_map **tail = &first;
  vof_section *interp = vof_section_by_name(file, ".interp");
  if (interp != nullptr && (interp->flags & LOAD) != 0 && interp->size != 0) {
    // ELF wants PT_PHDR and PT_INTERP ahead of any loadable entry, so both are appended before the
    // sections are cut.
    elf_segment_map *m = _vof_elf_new_segment_map(file, 0);
    if (m == nullptr) return false;
    m->p_type = PT_PHDR;
    m->p_flags = PF_R;
    m->p_flags_valid = 1;
    m->includes_phdrs = 1;
    append(tail, m);
    m = _vof_elf_new_segment_map(file, 1);
    if (m == nullptr) return false;
    m->p_type = PT_INTERP;
    m->sections[0] = interp;
    append(tail, m);
    // PT_PHDR describes the headers in memory, so a loadable segment is asked to include them.
    phdr_in_segment = true;
  }
  vof_section *dynsec = vof_section_by_name(file, ".dynamic");
  if (dynsec != nullptr && (dynsec->flags & LOAD) == 0) dynsec = nullptr;

  if (!map_loadable(file, info, sections, wrap_to, phdr_in_segment, tail)) return false;
  if (!map_special(file, info, dynsec, tail)) return false;
  // Stored after both steps succeed, so a failure leaves no half-built map behind.
  elf_data_of(file)->output->segment_map = first;
  return true;
}

}  // namespace

// A map already recorded is used as it stands instead of being built, but it goes through the same
// pruning, backend hook and size update.
bool _vof_elf_build_segment_map(vof *file, vof_link_info *info) {
  vof_elf_file_data *t = elf_data_of(file);
  const vof_elf_backend *bed = elf_backend(file);
  bool built = false;
  if (t->output->segment_map == nullptr && file->section_count != 0) {
    if (!build_map(file, info)) return false;
    built = true;
  }
  // Excluded sections leave every segment, unallocated ones the loadable ones.
  for (elf_segment_map **link = &t->output->segment_map; *link != nullptr;) {
    elf_segment_map *m = *link;
    unsigned kept = 0;
    for (unsigned i = 0; i < m->count; ++i) {
      vof_section *s = m->sections[i];
      if ((s->flags & EXCLUDE) != 0 || (m->p_type == PT_LOAD && (s->flags & ALLOC) == 0)) continue;
      // Compacts the array in place, keeping the order; the entry's count then shrinks to match.
      m->sections[kept++] = s;
    }
    m->count = kept;
    // Empty loadable entries are dropped just from a map built here, and a recorded one keeps
    // those its maker asked for. An entry holding the program headers stays even without sections.
    // After unlinking, link isn't advanced, as it already leads to the next entry.
    if (built && m->p_type == PT_LOAD && m->count == 0 && !m->includes_phdrs) {
      *link = m->next;
      continue;
    }
    link = &m->next;
  }
  if (bed->modify_segment_map != nullptr && !bed->modify_segment_map(file, info)) return false;
  // Counted after the backend hook so that entries it adds or removes are included. This replaces
  // any earlier estimate.
  uint64_t segments = 0;
  for (elf_segment_map *m = t->output->segment_map; m != nullptr; m = m->next) ++segments;
  t->output->program_header_size = segments * bed->size_info->sizeof_phdr;
  return true;
}

// Appends to the map, so segments keep the order of the calls, and once one exists no automatic
// map is built. The section pointers are copied, leaving the caller's array free for reuse. For a
// file that isn't ELF or has no output data, it does nothing and reports success.
bool _vof_elf_record_segment(vof *file, unsigned long type, bool flags_valid, uint32_t flags,
                             bool address_valid, vof_vma physical_address,
                             bool includes_file_header, bool includes_program_headers,
                             unsigned count, vof_section **sections) {
  if (!vof_is_elf(file) || elf_data_of(file)->output == nullptr) return true;
  elf_segment_map *m = _vof_elf_new_segment_map(file, count);
  if (m == nullptr) return false;
  m->p_type = type;
  m->p_flags = flags;
  m->p_flags_valid = flags_valid;
  m->p_paddr = physical_address;
  m->p_paddr_valid = address_valid;
  m->includes_filehdr = includes_file_header;
  m->includes_phdrs = includes_program_headers;
  if (count != 0) std::copy(sections, sections + count, m->sections);
  elf_segment_map **tail = &elf_data_of(file)->output->segment_map;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = m;
  return true;
}
