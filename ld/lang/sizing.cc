// Sizing and address assignment.  The sizing walk moves the location counter
// over the statement list, placing output sections (in their regions),
// input sections (with padding for alignment) and data; the assignment walk
// evaluates the script's assignments with the addresses found.  Padding
// statements stay in the list and are resized on every pass.
#include "ld/lang/sizing.h"

#include <cstring>
#include <vector>

#include "ld/lang/mapping.h"
#include "ld/lang/regions.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/script/expressions.h"
#include "ld/script/tokens.h"
#include "libmoru/owned_state_make.h"
#include "vof/arch.h"
#include "vof/dispatch.h"
#include "vof/file.h"
#include "vof/reloc.h"
#include "vof/section.h"
#include "vof/target.h"

namespace {

// Two walks over the statement list settle the layout: the sizing walk gives sections their
// addresses, offsets and sizes, and the assignment walk replays the same movement of dot to
// evaluate symbols and data. Both recurse through nested lists and keep their progress in region
// cursors, section sizes and the shared expression state, so cursors and sizes must be reset
// before sizing is repeated. size_sections repeats a pass when the data segment has to move, and
// relax_sections alternates both walks until relaxation asks for no more. Dot counts address units
// while section sizes count octets, so compute_octets_per_byte must run before any conversion.
uint64_t to_address(uint64_t size) { return size >> the_link().sizing->octets_per_byte_shift; }
// With a shift of 1, 3 address units are 6 octets. The opposite conversion drops a remainder, so 7
// octets also count as 3 units.
uint64_t to_size(uint64_t address) { return address << the_link().sizing->octets_per_byte_shift; }

uint64_t align_power(uint64_t value, unsigned power) {
  // Shifting a 64-bit value by 64 or more is undefined in C++, so such a power is answered before
  // the mask is built.
  if (power >= 64) return 0;
  uint64_t mask = (uint64_t{1} << power) - 1;
  // 0x1001 with power 4 becomes 0x1010; an aligned value stays as it is.
  return (value + mask) & ~mask;
}

// .tbss: thread-local without contents to load.
bool is_tbss(const vof_section *s) { return (s->flags & (THREAD_LOCAL | LOAD)) == THREAD_LOCAL; }

bool output_is_elf() { return vof_flavour_of(the_link().link_info.output_file) == FLAVOUR_ELF; }

memory_region *default_memory_region() { return memory_region_get("*default*", false); }

// Reuses a padding statement of OUTPUT just before or at *SLOT, else links
// a new one in at *SLOT.
padding_statement *insert_padding(link_statement *previous, link_statement **slot,
                                  statement_list *list, fill_pattern *fill, uint64_t size,
                                  vof_section *output, uint64_t dot) {
  padding_statement *pad = nullptr;
  auto same_output_padding = [output](link_statement *s) {
    return s != nullptr && s->kind == statement_kind::padding &&
           static_cast<padding_statement *>(s)->output_section == output;
  };
  // Reusing a neighbour that belongs to the same output section keeps repeated passes from piling
  // up padding statements.
  if (same_output_padding(previous)) {
    pad = static_cast<padding_statement *>(previous);
  } else if (same_output_padding(*slot)) {
    pad = static_cast<padding_statement *>(*slot);
  } else {
    pad = statement_alloc<padding_statement>();
    pad->next = *slot;
    // If the new statement goes in at the end of the list, the tail must move to its next pointer;
    // otherwise the next append would overwrite the link to it.
    if (list->tail == slot) list->tail = &pad->next;
    *slot = pad;
    pad->output_section = output;
    // The fill is chosen at creation only; a reused statement keeps the one it has. Offset and
    // size are renewed in both cases.
    pad->fill = fill != nullptr ? fill : &the_link().sizing->empty_fill;
  }
  pad->output_offset = dot - output->vma;
  pad->size = size;
  // Computed from dot instead of being added to the old size: dot at offset 0x10 with 4 units of
  // padding gives a size of 0x14 units, in octets.
  output->size = to_size(dot + to_address(size) - output->vma);
  return pad;
}

uint64_t place_input_section(link_statement *previous, link_statement **slot, statement_list *list,
                             output_section_statement *os, fill_pattern *fill, uint64_t dot,
                             bool *relax_again) {
  // Fetched before padding is inserted, since *slot may point to the padding statement afterwards.
  vof_section *i = static_cast<input_section_statement *>(*slot)->section;
  vof_section *o = i->output_section;
  if (relax_again != nullptr && (i->flags & EXCLUDE) == 0 && i->info_type != INFO_JUST_SYMS) {
    bool again = false;
    if (!vof_relax_one_section(i->owner, i, &the_link().link_info, &again))
      ld_report("%P%F: can't relax section: %E\n");
    // The flag is only raised, so one section that wants another round is enough. The caller has
    // to clear it before each pass.
    if (again) *relax_again = true;
  }
  if (i->info_type == INFO_JUST_SYMS) {
    // Such a section keeps its own address: the offset is chosen so that the output address plus
    // the offset gives it back. It takes no room.
    i->output_offset = i->vma - o->vma;
    return dot;
  }
  if ((i->flags & EXCLUDE) != 0 || os->ignored) {
    // An excluded section gets a position at dot but moves nothing.
    i->output_offset = dot - o->vma;
    return dot;
  }
  // SUBALIGN replaces the input section's own alignment, whether that raises or lowers it.
  if (os->subsection_alignment != -1)
    i->alignment_power = static_cast<uint32_t>(os->subsection_alignment);
  // The output section takes the strictest alignment of its inputs. Its start was fixed before
  // they were walked, so an increase found here affects the start only in the next pass.
  if (o->alignment_power < i->alignment_power) o->alignment_power = i->alignment_power;
  // With dot at 0x1006 and power 3, 2 units are needed and the section starts at 0x1008.
  uint64_t needed = align_power(dot, i->alignment_power) - dot;
  if (needed != 0) {
    insert_padding(previous, slot, list, fill, to_size(needed), o, dot);
    dot += needed;
  }
  i->output_offset = dot - o->vma;
  dot += to_address(i->size);
  // Measured from the start of the output section, so gaps and padding so far are included.
  o->size = to_size(dot - o->vma);
  return dot;
}

void report_missing_region(output_section_statement *os) {
  // A positive mode makes this an error, a negative one does so except in a relocatable link, and
  // 0 leaves a warning.
  if (the_link().config.section_check_mode > 0 ||
      (the_link().config.section_check_mode < 0 && !vof_link_relocatable(&the_link().link_info)))
    ld_report("%P%F: error: no memory region specified for loadable section `%s'\n", os->name);
  else
    ld_report("%P: warning: no memory region specified for loadable section `%s'\n", os->name);
}

bool script_declared_regions() {
  memory_region *first = the_link().regions->memory_region_list.head;
  if (first == nullptr) return false;
  // A list holding nothing but the default region counts as no declaration, since that region can
  // come into being by a mere lookup.
  return std::strcmp(first->names.name, "*default*") != 0 || first->next != nullptr;
}

uint64_t size_output_section(output_section_statement *os, uint64_t dot, bool *relax_again,
                             bool check_regions) {
  link_run &link = the_link();
  evaluator_state &expressions = *link.expressions;
  // A statement with this constraint takes no part in the layout and leaves dot alone.
  if (os->constraint == -1) return dot;
  if (os->address != nullptr) {
    os->processed_vma = false;
    // The address is folded with a copy, so dot changes only through a valid result.
    uint64_t here = dot;
    fold_tree(os->address, vof_abs_section_ptr, &here);
    const expression_result &r = expressions.expression_state.result;
    // A section-relative result is made absolute: 0x10 in a section at 0x1000 gives 0x1010. In the
    // mark phase an unresolved address is tolerated and dot stays.
    if (r.valid)
      dot = r.value + (r.section != nullptr ? r.section->vma : 0);
    else if (expressions.expression_state.phase != phase_mark)
      ld_report("%F%S: non constant or forward reference address expression for section %s\n",
                os->address, os->name);
  }
  vof_section *s = os->section;
  // Comes after the address clause, so a statement without a section can still move dot.
  if (s == nullptr) return dot;

  uint64_t newdot = dot;
  int alignment = 0;
  uint64_t alignment_delta = 0;
  if (s == vof_abs_section_ptr) {
    if (s->vma != 0) ld_internal_error(__FILE__, __LINE__, "lang_size_sections_1");
  } else {
    if (os->address == nullptr) {
      memory_region *fallback = default_memory_region();
      // No region, or the default one for something allocated or loaded, leads to a choice by
      // attributes. The choice is stored in the statement and so is seen by later passes.
      if (os->region == nullptr || ((s->flags & (ALLOC | LOAD)) != 0 && os->region == fallback))
        os->region = default_region_for(s->flags);
      bool allocated = (s->flags & ALLOC) != 0 && !is_tbss(s);
      if (!os->ignored && allocated && !vof_link_relocatable(&link.link_info) && check_regions &&
          expressions.expression_state.phase != phase_mark &&
          std::strcmp(os->region->names.name, "*default*") == 0 && script_declared_regions())
        report_missing_region(os);
      // Without an address the section starts at the region's cursor, not at the incoming dot.
      newdot = os->region->current;
      alignment = static_cast<int>(s->alignment_power);
    } else {
      // An explicit address is moved only by an explicit ALIGN, not by the alignment of the
      // inputs. Without that clause the value is -1 and the rounding below is skipped.
      alignment = os->section_alignment;
    }
    if (alignment > 0) {
      uint64_t before = newdot;
      newdot = align_power(newdot, static_cast<unsigned>(alignment));
      if (newdot != before && expressions.expression_state.phase != phase_mark &&
          (link.config.warn_section_align || os->address != nullptr))
        ld_report("%P: warning: changing start of section %s by %lu bytes\n", os->name,
                  static_cast<unsigned long>(newdot - before));
      // Kept for ALIGN_WITH_INPUT, which shifts the load address by the same distance.
      alignment_delta = newdot - before;
    }
    // Must be set before the children are walked, because their offsets are measured from it. The
    // load address starts out equal and may be replaced below.
    s->vma = newdot;
    s->lma = newdot;
    s->vma_set_by_user = 1;
    s->output_offset = 0;
  }

  (void)lang_size_sections_1(&os->children, os, os->fill, newdot, relax_again, check_regions);
  os->processed_vma = true;

  if (s == vof_abs_section_ptr || os->ignored) {
    if (s->size != 0) ld_internal_error(__FILE__, __LINE__, "lang_size_sections_1");
  } else {
    dot = s->vma;
    uint64_t block = os->block_size > 0 ? os->block_size : 1;
    // Rounds the end address, not the size, up to the block; division works for blocks that are no
    // power of two. At 0x1000 with 0x13 units and block 8, the end is 0x1018 and the size 0x18.
    uint64_t after = (dot + to_address(s->size) + block - 1) / block * block;
    s->size = to_size(after - s->vma);
  }

  memory_region *r = os->region != nullptr ? os->region : default_memory_region();
  // The load address comes from the AT expression first, then from the load region, then from the
  // section placed before in the same region. If none applies it stays equal to the run address.
  if (os->load_address != nullptr) {
    s->lma = expression_abs_int(os->load_address, 0, "load base");
  } else if (os->load_region != nullptr) {
    uint64_t lma = os->load_region->current;
    if (os->align_lma_with_input) {
      lma += alignment_delta;
    } else {
      // With a separate load region only an explicit ALIGN counts there; if both regions are the
      // same, the alignment used for the run address is repeated.
      int lma_alignment = os->load_region != os->region ? os->section_alignment : alignment;
      if (lma_alignment > 0) lma = align_power(lma, static_cast<unsigned>(lma_alignment));
    }
    s->lma = lma;
  } else if (r->last_output_section != nullptr && (s->flags & ALLOC) != 0 &&
             r->last_output_section->section != nullptr) {
    vof_section *last = r->last_output_section->section;
    // The section lies wholly below the last one, so that one's load offset is not carried over.
    if (dot < last->vma && s->size != 0 && dot + to_address(s->size) <= last->vma) {
      if (last->vma != last->lma)
        ld_report("%P: warning: dot moved backwards before `%s'\n", os->name);
    } else {
      // A normal section keeps the distance of its predecessor: run address 0x2000 loaded at
      // 0x8000 makes dot 0x2100 load at 0x8100. Overlay members share a run address, so they are
      // loaded one behind the other instead.
      uint64_t lma = os->section_type == section_type_overlay ? last->lma + to_address(last->size)
                                                              : dot + last->lma - last->vma;
      if (alignment > 0) lma = align_power(lma, static_cast<unsigned>(alignment));
      s->lma = lma;
    }
  }
  os->processed_lma = true;
  if (s == vof_abs_section_ptr || os->ignored) return dot;

  // .tbss takes no room in the address space of a final link, so the next section may start at the
  // same address.
  uint64_t delta = !is_tbss(s) || vof_link_relocatable(&link.link_info) ? to_address(s->size) : 0;
  // Picks the section from which the next one derives its load address. An empty section qualifies
  // only if it opens the region with a load address of its own, or does not lie before the current
  // reference.
  if (!is_tbss(s) && (s->flags & ALLOC) != 0 && os->load_region == nullptr &&
      !vof_link_relocatable(&link.link_info) &&
      (s->size != 0 || (r->last_output_section == nullptr && s->vma != s->lma) ||
       (r->last_output_section != nullptr && r->last_output_section->section != nullptr &&
        dot >= r->last_output_section->section->vma)))
    r->last_output_section = os;
  dot += delta;
  // Runs after the section's own size is added and before the cursor is saved. That lets the last
  // overlay member move the region past the largest member.
  if (os->end_expression != nullptr) fold_tree(os->end_expression, vof_abs_section_ptr, &dot);
  if (os->region != nullptr && (s->flags & (ALLOC | LOAD)) != 0) {
    os->region->current = dot;
    if (check_regions) check_region_fit(os, os->region, os->address, s->vma);
    if (os->load_region != nullptr && os->load_region != os->region &&
        ((s->flags & LOAD) != 0 || os->align_lma_with_input)) {
      // The load region advances by the section's size from its load address, apart from the run
      // region.
      os->load_region->current = s->lma + delta;
      if (check_regions) check_region_fit(os, os->load_region, nullptr, s->lma);
    }
  }
  return dot;
}

// Records where DATA_SEGMENT_ALIGN / DATA_SEGMENT_RELRO_END were met; the
// first pass fixes them.  The data segment has one start and one relro end:
// a script that says either twice is refused at the second (EXPRESSION, the
// statement's, places the message).
void note_relro_marker(link_statement *s, const expression_tree *expression) {
  sizing_state &sizing = *the_link().sizing;
  // A reference, so the reset at the end clears the shared marker and the next expression starts
  // afresh.
  int &marker = the_link().expressions->expression_state.data_segment.relro;
  if (marker == 1) {
    // Later passes meet the same statement again, which is accepted; only a different statement is
    // a second use.
    if (sizing.relro_start_statement == nullptr)
      sizing.relro_start_statement = s;
    else if (sizing.relro_start_statement != s)
      ld_report("%F%S: DATA_SEGMENT_ALIGN used more than once\n", expression);
  } else if (marker == 2) {
    if (sizing.relro_end_statement == nullptr)
      sizing.relro_end_statement = s;
    else if (sizing.relro_end_statement != s)
      ld_report("%F%S: DATA_SEGMENT_RELRO_END used more than once\n", expression);
  }
  marker = 0;
}

bool is_assignment_to_symbol(const expression_tree *e) {
  // Asserts, null expressions and assignments to dot itself all give false.
  return e != nullptr && (e->kind == node_class::assignment || e->kind == node_class::provided) &&
         e->name != nullptr && std::strcmp(e->name, ".") != 0;
}

}  // namespace

void compute_octets_per_byte() {
  sizing_state &sizing = *the_link().sizing;
  unsigned opb = vof_octets_per_byte(the_link().link_info.output_file);
  // Conversions are shifts, so the value must be a power of two: 4 & 3 is 0 and passes, 6 & 5 is 4
  // and is refused. The loop then finds shift 0 for 1, 1 for 2 and 2 for 4.
  if (opb == 0 || (opb & (opb - 1)) != 0)
    ld_internal_error(__FILE__, __LINE__, "compute_octets_per_byte");
  sizing.octets_per_byte_shift = 0;
  while ((1u << sizing.octets_per_byte_shift) < opb) ++sizing.octets_per_byte_shift;
}

void advance_layout_pass() {
  ++the_link().sizing->layout_pass_counter;
  // Takes the low bit of the counter, so its value differs between any two consecutive passes of
  // either walk.
  the_link().expressions->definedness_iteration = (the_link().sizing->layout_pass_counter & 1) != 0;
}

uint64_t lang_size_sections_1(statement_list *list, output_section_statement *os,
                              fill_pattern *fill, uint64_t dot, bool *relax_again,
                              bool check_regions) {
  link_run &link = the_link();
  link_statement *previous = nullptr;
  // Walks by the address of each link, which lets padding be put in front of the current statement
  // without a second search.
  for (link_statement **slot = &list->head; *slot != nullptr;
       previous = *slot, slot = &(*slot)->next) {
    link_statement *s = *slot;
    switch (s->kind) {
      case statement_kind::output_section:
        dot = size_output_section(static_cast<output_section_statement *>(s), dot, relax_again,
                                  check_regions);
        break;
      case statement_kind::constructors:
        dot = lang_size_sections_1(&link.statements->constructor_list, os, fill, dot, relax_again,
                                   check_regions);
        break;
      case statement_kind::wild:
        dot = lang_size_sections_1(&static_cast<wild_statement *>(s)->children, os, fill, dot,
                                   relax_again, check_regions);
        break;
      case statement_kind::group:
        dot = lang_size_sections_1(&static_cast<group_statement *>(s)->children, os, fill, dot,
                                   relax_again, check_regions);
        break;
      case statement_kind::object_symbols:
        link.link_info.object_symbols_section = os->section;
        break;
      case statement_kind::fill: {
        auto *f = static_cast<fill_statement *>(s);
        f->output_section = os->section;
        // Applies to the rest of this list and the lists nested in it. The parameter is a copy, so
        // the enclosing list keeps its own fill.
        fill = f->fill;
        break;
      }
      case statement_kind::data: {
        auto *d = static_cast<data_statement *>(s);
        vof_section *o = os->section;
        if (o == nullptr) break;
        d->output_offset = dot - o->vma;
        d->output_section = o;
        uint64_t here = dot;
        fold_tree(d->expression, vof_abs_section_ptr, &here);
        uint64_t size = data_statement_size(d->type, "data_size");
        uint64_t octets = uint64_t{1} << link.sizing->octets_per_byte_shift;
        // Data takes at least one whole address unit: with two octets per unit, a single byte
        // occupies 2 octets.
        if (size < octets) size = octets;
        dot += to_address(size);
        o->size = to_size(dot - o->vma);
        break;
      }
      case statement_kind::reloc: {
        auto *r = static_cast<reloc_statement *>(s);
        vof_section *o = os->section;
        if (o == nullptr) break;
        r->output_offset = dot - o->vma;
        r->output_section = o;
        dot += to_address(r->howto != nullptr ? vof_get_reloc_size(r->howto) : 0);
        o->size = to_size(dot - o->vma);
        break;
      }
      case statement_kind::input_section:
        dot = place_input_section(previous, slot, list, os, fill, dot, relax_again);
        // A padding statement may now sit in front of the input section.
        while ((*slot)->kind == statement_kind::padding) {
          previous = *slot;
          // Leaves slot at the input section itself. Otherwise the loop step would arrive at that
          // section again and place it twice.
          slot = &(*slot)->next;
        }
        break;
      case statement_kind::assignment: {
        auto *a = static_cast<assignment_statement *>(s);
        uint64_t newdot = dot;
        // Cleared before folding, so a marker found afterwards comes from this very expression.
        link.expressions->expression_state.data_segment.relro = 0;
        fold_tree(a->expression, os->section, &newdot);
        note_relro_marker(s, a->expression);
        if (is_assignment_to_symbol(a->expression)) os->dot_relative = true;
        if (os->ignored) break;
        if (os == link.statements->absolute_output_section) {
          // An assignment to dot outside output sections moves the default region's cursor, which
          // is where a section in that region starts next.
          default_memory_region()->current = newdot;
        } else if (newdot != dot && os->section != nullptr) {
          // The padding goes right after the assignment (it may use dot)
          // and the walk goes on after it.
          (void)insert_padding(s, &s->next, list, fill, to_size(newdot - dot), os->section, dot);
          // Slot now points to the padding, so the loop step passes over it. Visiting it in this
          // pass would set its size back to 0.
          slot = &s->next;
          // A gap made by moving dot needs room in memory even if no input does. Unallocated
          // sections are left alone, and NOLOAD ones gain the flag only in ELF output.
          if (os->section_type != section_type_noalloc &&
              (os->section_type != section_type_noload || output_is_elf()))
            os->section->flags |= ALLOC;
        }
        dot = newdot;
        break;
      }
      case statement_kind::padding: {
        auto *pad = static_cast<padding_statement *>(s);
        // Padding from an earlier pass starts at 0 and is given a size again only if the gap is
        // still there.
        pad->size = 0;
        if (os->section != nullptr) pad->output_offset = dot - os->section->vma;
        break;
      }
      case statement_kind::input:
      case statement_kind::address:
      case statement_kind::target:
      case statement_kind::output:
      case statement_kind::insert:
        break;
    }
  }
  return dot;
}

void size_sections_pass(bool *relax_again, bool check_regions) {
  advance_layout_pass();
  (void)lang_size_sections_1(&the_link().statements->statement_list_main,
                             the_link().statements->absolute_output_section, nullptr, 0,
                             relax_again, check_regions);
}

// Must run between two sizing passes: cursors would otherwise start where the last pass ended, and
// old sizes would remain in sections that no longer grow.
void reset_regions_and_sizes() {
  for (memory_region *r = the_link().regions->memory_region_list.head; r != nullptr; r = r->next) {
    r->current = r->origin;
    r->last_output_section = nullptr;
  }
  for (output_section_statement *os = the_link().statements->output_section_list.head;
       os != nullptr; os = os->next_output) {
    os->processed_vma = false;
    os->processed_lma = false;
  }
  for (vof_section *s = the_link().link_info.output_file->first_section; s != nullptr;
       s = s->next) {
    // The size from the previous pass stays readable here while the new one is built up from 0.
    s->raw_size = s->size;
    s->size = 0;
  }
}

void size_sections(bool *relax_again, bool check_regions) {
  link_run &link = the_link();
  data_segment_state &ds = link.expressions->expression_state.data_segment;
  link.expressions->expression_state.phase = phase_allocating;
  ds.phase = segment_none;
  size_sections_pass(relax_again, check_regions);
  // A page size of 1 makes the masks below 0, so an unset page size rounds nothing. The masks need
  // a power of two.
  uint64_t page = ds.pagesize != 0 ? ds.pagesize : 1;
  if (ds.phase == segment_end_seen && link.link_extra.relro && ds.relro_end != 0) {
    // With relro_end 0x3480 and pages of 0x1000 this is 0x4000, the boundary at which the
    // protected area has to end.
    uint64_t rounded_end = (ds.relro_end + page - 1) & ~(page - 1);
    uint64_t desired_end = rounded_end - ds.relro_offset;
    // Works backwards from that boundary to find the start from which the sections end there. With
    // end 0x4000, a last section of 0x20 (power 3) starts at 0x3fe0, and one of 0x100 (power 4)
    // before it at 0x3ee0, which becomes the base.
    for (vof_section *s = link.link_info.output_file->last_section; s != nullptr; s = s->prev) {
      if ((s->flags & ALLOC) == 0) continue;
      if (s->vma < ds.base || s->vma >= ds.relro_end - ds.relro_offset) continue;
      // .tbss takes no address space, so it moves the start only through its alignment.
      uint64_t size = is_tbss(s) ? 0 : to_address(s->size);
      uint64_t start = desired_end - size;
      if (s->alignment_power < 64) start &= ~((uint64_t{1} << s->alignment_power) - 1);
      desired_end = start;
    }
    ds.phase = segment_relro_adjust;
    if (desired_end < ds.base) ld_internal_error(__FILE__, __LINE__, "size_sections");
    uint64_t old_base = ds.base;
    ds.base = desired_end;
    reset_regions_and_sizes();
    size_sections_pass(relax_again, check_regions);
    // If the end still lies beyond the boundary after the move, the old base is restored and the
    // layout is made once more.
    if (ds.relro_end > rounded_end) {
      ds.base = old_base;
      reset_regions_and_sizes();
      size_sections_pass(relax_again, check_regions);
    }
    link.sizing->relro_area_start = ds.base;
    link.sizing->relro_area_end = ds.relro_end;
  } else if (ds.phase == segment_end_seen) {
    // Counts the part page before the first boundary and the part page after the last one. Base
    // 0x1e00 and end 0x3100 with pages of 0x1000 give 0x200 and 0x100; together they fit one page,
    // so a second pass runs in the adjusting phase.
    uint64_t first = (0 - ds.base) & (page - 1);
    uint64_t last = ds.end & (page - 1);
    if (first != 0 && last != 0 && (ds.base & ~(page - 1)) != (ds.end & ~(page - 1)) &&
        first + last <= page) {
      ds.phase = segment_adjust;
      reset_regions_and_sizes();
      size_sections_pass(relax_again, check_regions);
    } else {
      ds.phase = segment_done;
    }
  } else {
    ds.phase = segment_done;
  }
}

void relax_sections(bool need_layout) {
  // The cast sends negative states to large values, so only 0 and 1 enter the loop.
  if (static_cast<unsigned>(the_link().link_extra.relax_state) <= 1) {
    for (int pass = 0; pass < the_link().link_extra.relax_pass; ++pass) {
      bool again = true;
      while (again) {
        // Symbols are evaluated from the last layout before sections are relaxed against it, and
        // this has to precede the reset, which clears the sizes it reads.
        run_assignments(phase_assigning);
        reset_regions_and_sizes();
        // Sizing only ever sets the flag, so without this the loop would not end.
        again = false;
        size_sections(&again, false);
      }
    }
    // The relaxing passes skip the region checks, so a last full layout is needed in any case.
    need_layout = true;
  }
  if (need_layout) {
    run_assignments(phase_assigning);
    reset_regions_and_sizes();
    // No relaxation in this pass, and the checks are on, so overflow messages describe the settled
    // sizes.
    size_sections(nullptr, true);
  }
}

// ------------------------------------------------------------- assignments

uint64_t lang_do_assignments_1(statement_list *list, output_section_statement *os,
                               fill_pattern *fill, uint64_t dot, bool *found_end) {
  link_run &link = the_link();
  evaluator_state &expressions = *link.expressions;
  sizing_state &sizing = *link.sizing;
  for (link_statement *s = list->head; s != nullptr; s = s->next) {
    switch (s->kind) {
      case statement_kind::output_section: {
        auto *o = static_cast<output_section_statement *>(s);
        // Records whether a symbol for the end of the program was assigned earlier in the script;
        // section_for_assignment uses it to keep symbols out of later sections.
        o->after_end = *found_end;
        if (o->section == nullptr || o->ignored) break;
        if ((o->section->flags & ALLOC) != 0) {
          sizing.current_assignment_output = o;
          sizing.prefer_next_section = false;
        }
        (void)lang_do_assignments_1(&o->children, o, o->fill, o->section->vma, found_end);
        // Dot goes on from the section's address and size, not from what the walk over its
        // children returned.
        dot = o->section->vma;
        if (!is_tbss(o->section) || vof_link_relocatable(&link.link_info))
          dot += to_address(o->section->size);
        if (o->end_expression != nullptr) fold_tree(o->end_expression, vof_abs_section_ptr, &dot);
        break;
      }
      case statement_kind::constructors:
        dot = lang_do_assignments_1(&link.statements->constructor_list, os, fill, dot, found_end);
        break;
      case statement_kind::wild:
        dot = lang_do_assignments_1(&static_cast<wild_statement *>(s)->children, os, fill, dot,
                                    found_end);
        break;
      case statement_kind::group:
        dot = lang_do_assignments_1(&static_cast<group_statement *>(s)->children, os, fill, dot,
                                    found_end);
        break;
      case statement_kind::assignment: {
        auto *a = static_cast<assignment_statement *>(s);
        sizing.current_assignment = a;
        expression_tree *e = a->expression;
        if (e != nullptr && e->kind != node_class::assert_node && e->name != nullptr) {
          const char *p = e->name;
          // After dot is moved between output sections, following symbols belong with the section
          // to come rather than the one just finished.
          if (os == link.statements->absolute_output_section && std::strcmp(p, ".") == 0)
            sizing.prefer_next_section = true;
          while (*p == '_') ++p;
          // Leading underscores are skipped, so end, _end and __end all count.
          if (std::strcmp(p, "end") == 0) *found_end = true;
        }
        // Outside a section the expression is folded against the undefined section. Dot is passed
        // itself, not a copy, as the assignment may change it.
        fold_tree(e, os->section != nullptr ? os->section : vof_und_section_ptr, &dot);
        break;
      }
      case statement_kind::input_section: {
        vof_section *in = static_cast<input_section_statement *>(s)->section;
        if ((in->flags & EXCLUDE) == 0) dot += to_address(in->size);
        break;
      }
      case statement_kind::padding:
        // Padding must count as it did in sizing, or symbols after it would get addresses that are
        // too low.
        dot += to_address(static_cast<padding_statement *>(s)->size);
        break;
      case statement_kind::fill:
        fill = static_cast<fill_statement *>(s)->fill;
        break;
      case statement_kind::data: {
        auto *d = static_cast<data_statement *>(s);
        uint64_t here = dot;
        fold_tree(d->expression, vof_abs_section_ptr, &here);
        const expression_result &r = expressions.expression_state.result;
        // The value is stored as an absolute address. An unresolved expression may settle in a
        // later pass and is fatal only in the final phase.
        if (r.valid)
          d->value = r.value + (r.section != nullptr ? r.section->vma : 0);
        else if (expressions.expression_state.phase == phase_final)
          ld_report("%F%P: invalid data statement\n");
        uint64_t size = data_statement_size(d->type, "data_size");
        uint64_t octets = uint64_t{1} << sizing.octets_per_byte_shift;
        dot += to_address(size < octets ? octets : size);
        break;
      }
      case statement_kind::reloc: {
        auto *r = static_cast<reloc_statement *>(s);
        uint64_t here = dot;
        fold_tree(r->addend_expression, vof_abs_section_ptr, &here);
        if (expressions.expression_state.result.valid)
          r->addend_value = expressions.expression_state.result.value;
        else if (expressions.expression_state.phase == phase_final)
          ld_report("%F%P: invalid reloc statement\n");
        dot += to_address(r->howto != nullptr ? vof_get_reloc_size(r->howto) : 0);
        break;
      }
      case statement_kind::object_symbols:
      case statement_kind::input:
      case statement_kind::address:
      case statement_kind::target:
      case statement_kind::output:
      case statement_kind::insert:
        break;
    }
  }
  return dot;
}

void run_assignments(int phase) {
  link_run &link = the_link();
  // Both are cleared so that nothing remembered from the previous walk influences the sections
  // chosen for symbols in this one.
  link.sizing->current_assignment_output = nullptr;
  link.sizing->prefer_next_section = false;
  link.expressions->expression_state.phase = phase;
  advance_layout_pass();
  bool found_end = false;
  (void)lang_do_assignments_1(&link.statements->statement_list_main,
                              link.statements->absolute_output_section, nullptr, 0, &found_end);
}

namespace {

bool usable_for_symbol(const vof_section *s) {
  // Thread-local sections are ruled out along with unallocated ones, so an ordinary symbol is not
  // tied to them.
  return (s->flags & ALLOC) != 0 && (s->flags & THREAD_LOCAL) == 0;
}

bool gone(const vof_section *s) { return (s->flags & EXCLUDE) != 0; }

// The output section statement after the current assignment at its level.
output_section_statement *next_output_statement() {
  // Starts at the assignment and goes forward in its own list; an assignment inside a section
  // therefore does not see the output sections outside.
  for (link_statement *s = the_link().sizing->current_assignment; s != nullptr; s = s->next)
    if (s->kind == statement_kind::output_section)
      return static_cast<output_section_statement *>(s);
  return nullptr;
}

}  // namespace

vof_section *section_for_assignment() {
  sizing_state &sizing = *the_link().sizing;
  vof *out = the_link().link_info.output_file;
  // Before the first allocated section, or after a move of dot, the search looks ahead. For ". =
  // ALIGN(8); __bss_start = .;" in front of .bss, it picks .bss.
  if (sizing.current_assignment_output == nullptr || sizing.prefer_next_section) {
    output_section_statement *os = next_output_statement();
    while (os != nullptr && !os->after_end && (os->section == nullptr || gone(os->section)))
      os = os->next_output;
    // If the next section comes after the end symbol while a current one exists, the current one
    // is used below. With no section ahead, the last usable one in the file is taken.
    if (sizing.current_assignment_output == nullptr || os == nullptr || !os->after_end) {
      vof_section *s = os != nullptr ? os->section : out->last_section;
      while (s != nullptr && !usable_for_symbol(s)) s = s->prev;
      return s != nullptr ? s : vof_abs_section_ptr;
    }
  }
  // Goes back from the current section to one that is kept and usable, then forward from the first
  // of the file, and settles for the absolute section if neither finds any.
  vof_section *s = sizing.current_assignment_output->section;
  while (s != nullptr && (gone(s) || !usable_for_symbol(s))) s = s->prev;
  if (s == nullptr) s = out->first_section;
  while (s != nullptr && !usable_for_symbol(s)) s = s->next;
  return s != nullptr ? s : vof_abs_section_ptr;
}

namespace {

// Shared by all levels of the recursion: either flag ends the search everywhere, but only found
// means that an input was met.
struct relro_search {
  bool found = false;
  bool done = false;
};

void note_relro_input(wild_statement *, section_pattern *, vof_section *section,
                      section_flag_info *, input_statement *, void *data) {
  auto *search = static_cast<relro_search *>(data);
  vof_section *o = section->output_section;
  // An input not mapped into this output does not count; nor do, below, those whose output section
  // is dropped, unallocated or .tbss, or those that are empty.
  if (o == nullptr || o->owner != the_link().link_info.output_file) return;
  if ((o->flags & EXCLUDE) != 0 || (o->flags & ALLOC) == 0 || is_tbss(o)) return;
  if (section->size != 0) search->found = true;
}

void search_relro(link_statement *s, relro_search *search) {
  for (; s != nullptr && !search->found && !search->done; s = s->next) {
    // The marker is recorded by the sizing walk. If none was seen it is null, and the search runs
    // to the end of the list.
    if (s == the_link().sizing->relro_end_statement) {
      search->done = true;
      return;
    }
    switch (s->kind) {
      case statement_kind::wild:
        walk_wild_statement(static_cast<wild_statement *>(s), note_relro_input, search);
        break;
      case statement_kind::output_section:
        search_relro(static_cast<output_section_statement *>(s)->children.head, search);
        break;
      case statement_kind::group:
        search_relro(static_cast<group_statement *>(s)->children.head, search);
        break;
      case statement_kind::constructors:
        search_relro(the_link().statements->constructor_list.head, search);
        break;
      default:
        break;
    }
  }
}

}  // namespace

// Searches from the given statement through its following siblings and their nested lists; a null
// start gives false.
bool find_relro_inputs(link_statement *first) {
  relro_search search;
  search_relro(first, &search);
  return search.found;
}

// Explicit instantiation places the code that makes and deletes a sizing_state in this translation
// unit.
template struct state_deleter<sizing_state>;
template owned_state<sizing_state> make_state<sizing_state>();
