// Range lists of both DWARF generations read through the bounded cursor,
// pc bounds of DIEs built on them, block ranges for the builder, and the
// location batons of symbols and frame bases.
#include "zek/dwarf/ranges.h"

#include <vector>

#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "zek/dwarf/dwo.h"
#include "zek/dwarf/loc.h"
#include "zek/symtab/addrmap.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zeksupport/errors.h"

namespace {

// Turns the range-list and location attributes of DIEs into pc bounds, block ranges and symbol
// batons. dwarf_ranges_process picks the section by the unit's version and walks the list;
// range_walk checks and rebases each pair before the caller's callback sees it, and the bounds
// functions and record_block_ranges are such callers. Addresses stay unrelocated until
// record_block_ranges adds its base. A section has to go through dwarf2_read_section before its
// size is tested or its buffer is used. Bad list data ends in a complaint and a false result, with
// the callback already run for the entries before it.
const char zek_source_file[] = "zek/dwarf2/read";

// Range-list entry kinds of .debug_rnglists.
enum : uint8_t {
  // Kinds 1 to 3 name addresses by index, 4 holds offsets from the base, and 5 to 7 carry
  // addresses inline. The size check in walk_rnglists relies on 4 to 7 being consecutive.
  rle_end_of_list = 0,
  rle_base_addressx = 1,
  rle_startx_endx = 2,
  rle_startx_length = 3,
  rle_offset_pair = 4,
  rle_base_address = 5,
  rle_start_end = 6,
  rle_start_length = 7,
};

// High pc of a low/high pair: a constant is an offset from low in version
// 4 units and later.
uint64_t high_pc_value(const attribute *low, const attribute *high, dwarf2_cu *cu) {
  // With low 0x1000 and a constant high of 0x20, a version 4 unit gives 0x1020. In a version 3
  // unit, or with a high pc in an address form, the attribute's own address is the end.
  if (cu->header.version >= 4 && high->form_is_constant() && high->form != DW_FORM_data16)
    return low->u.addr + high->u.unsnd;
  return high->u.addr;
}

// State of one walk, filled by position in dwarf_ranges_process, so the order of the fields
// matters. The action is held by reference and must outlive the walk. The base starts as the
// unit's and is replaced by base entries as the list is read.
struct range_walk {
  dwarf2_cu *cu;
  const std::function<void(uint64_t, uint64_t)> &action;
  uint64_t base;
  bool base_found;
  uint64_t text_offset;
  bool section_at_zero;
  const char *section;  // for the messages: ".debug_ranges" or ".debug_rnglists"

  // Steps shared by both formats once an entry's pair is known; false
  // stops the walk.
  bool pair(uint64_t begin, uint64_t end, bool relative) {
    // An offset means nothing without a base, and later entries may depend on it too, so the walk
    // ends here.
    if (relative && !base_found) {
      complaint("Invalid %s data (no base address)", section);
      return false;
    }
    // The order is tested on the raw pair, before the base is added to both ends.
    if (begin > end) {
      complaint("Invalid %s data (inverted range)", section);
      return false;
    }
    // An empty pair is legal and skipped. Callbacks therefore get begin below end and may form the
    // inclusive end - 1. Testing it before the zero check also keeps an empty pair at 0 from
    // raising a complaint.
    if (begin == end) return true;
    // With base 0x400000 the pair (0x10, 0x30) becomes [0x400010, 0x400030).
    if (relative) {
      begin += base;
      end += base;
    }
    // A start that is 0 once the text offset is added counts as real only if some allocated
    // section lies at 0. Otherwise this one entry is dropped and the walk goes on, unlike the two
    // failures above.
    if (begin + text_offset == 0 && !section_at_zero) {
      complaint("%s entry has start address of zero [in module %s]", section,
                objfile_name(cu->of()));
      return true;
    }
    action(begin, end);
    return true;
  }
};

// An address of the unit's address table.
uint64_t address_at_index(dwarf2_cu *cu, uint64_t index) {
  return read_address_table_entry(cu->per_cu->per_objfile, index, cu->addr_base,
                                  cu->header.address_size);
}

void not_terminated(uint64_t offset) {
  complaint("Offset %d is not terminated for DW_AT_ranges attribute", int(offset));
}

// Each entry is two addresses of the unit's size: an end marker, a base selection, or a pair
// relative to the current base.
bool walk_debug_ranges(vof_cursor &in, uint64_t offset, range_walk &w) {
  const comp_unit_head &h = w.cu->header;
  unsigned size = h.address_size;
  // All ones in the unit's address width, 0xffffffff for 4-byte addresses. Width 8 is handled
  // apart because shifting a 64-bit value by 64 is undefined.
  uint64_t mask = size >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * size)) - 1;
  for (;;) {
    // Both addresses must fit before either is read, 16 bytes for 8-byte addresses, so a list cut
    // off by the section's end is reported instead of being read past it.
    if (!in.has(2 * size_t(size))) {
      not_terminated(offset);
      return false;
    }
    unsigned length;
    // Masking drops bits above the address width, so the comparison with the all-ones marker holds
    // even if the reader widened a short address by its sign.
    uint64_t begin = read_address(in, h, &length) & mask;
    uint64_t end = read_address(in, h, &length) & mask;
    if (begin == 0 && end == 0) return true;
    // A begin of all ones is no range: its second number becomes the base of the pairs that
    // follow, until the next such entry.
    if (begin == mask) {
      w.base = end;
      w.base_found = true;
      continue;
    }
    if (!w.pair(begin, end, true)) return false;
  }
}

// Each entry is a kind byte followed by operands whose number and encoding depend on the kind.
// Only offset pairs use the base; the other ranges are absolute.
bool walk_rnglists(vof_cursor &in, uint64_t offset, range_walk &w) {
  const comp_unit_head &h = w.cu->header;
  unsigned size = h.address_size;
  for (;;) {
    if (!in.has(1)) {
      not_terminated(offset);
      return false;
    }
    uint8_t kind = in.u8();
    uint64_t begin = 0, end = 0;
    unsigned length;
    bool relative = false;
    // Addresses are checked before they are read, LEB128 numbers by the
    // cursor as they are read.
    size_t addresses = kind == rle_start_end ? 2 : kind == rle_offset_pair ? 0 : 1;
    // Index kinds have no inline address and are checked through the cursor's failed state below;
    // unknown kinds fall through to the default case.
    if (kind >= rle_offset_pair && kind <= rle_start_length && !in.has(addresses * size)) {
      not_terminated(offset);
      return false;
    }
    switch (kind) {
      case rle_end_of_list:
        return true;
      case rle_base_addressx:
      case rle_startx_endx:
      case rle_startx_length: {
        // Only a unit with an address table can name addresses by index.
        if (!w.cu->dwo_unit && !w.cu->has_addr_base) {
          complaint("Invalid .debug_rnglists data (no base address)");
          return false;
        }
        // Both numbers are read before any index is looked up.
        uint64_t first = read_uleb128(in, &length);
        // A base entry has one operand; the other two index kinds have a second, which is an index
        // or a length.
        uint64_t second = kind == rle_base_addressx ? 0 : read_uleb128(in, &length);
        // A truncated number must not reach the address table as an index.
        if (in.failed()) {
          not_terminated(offset);
          return false;
        }
        begin = address_at_index(w.cu, first);
        if (kind == rle_base_addressx) {
          w.base = begin;
          w.base_found = true;
          continue;
        }
        // For startx_length the second number is a byte count: a begin of 0x1000 and 0x40 give an
        // end of 0x1040.
        end = kind == rle_startx_endx ? address_at_index(w.cu, second) : begin + second;
        break;
      }
      case rle_base_address:
        w.base = read_address(in, h, &length);
        w.base_found = true;
        continue;
      // Both numbers are offsets, so pair adds the base and refuses the entry if none is known
      // yet.
      case rle_offset_pair:
        begin = read_uleb128(in, &length);
        end = read_uleb128(in, &length);
        relative = true;
        break;
      case rle_start_end:
        begin = read_address(in, h, &length);
        end = read_address(in, h, &length);
        break;
      case rle_start_length:
        begin = read_address(in, h, &length);
        end = begin + read_uleb128(in, &length);
        break;
      // The operands of an unknown kind have an unknown length, so the next entry can't be found
      // and the walk has to stop.
      default:
        complaint("Invalid .debug_rnglists data (no base address)");
        return false;
    }
    // Catches LEB128 operands that ran off the section in the cases above, before their values are
    // used as a range.
    if (in.failed()) {
      not_terminated(offset);
      return false;
    }
    if (!w.pair(begin, end, relative)) return false;
  }
}

}  // namespace

// The unit DIE's list offset is not rebased.
uint64_t ranges_offset(die_info *die, const attribute *attr, dwarf2_cu *cu) {
  // An index form's offset is already that of the list in its section.
  if (attr->form == DW_FORM_rnglistx) return attr->u.unsnd;
  // With a ranges_base of 0x40, an offset of 0x10 on a subprogram means 0x50 in the section, while
  // on the compile unit DIE it stays 0x10.
  return attr->u.unsnd + (die->tag == DW_TAG_compile_unit ? 0 : cu->ranges_base);
}

bool dwarf_ranges_process(uint64_t offset, dwarf2_cu *cu,
                          const std::function<void(uint64_t, uint64_t)> &action) {
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  objfile *of = cu->of();
  bool v5 = cu->header.version >= 5;
  dwarf2_section_info *section = v5 ? &state->rnglists : &state->ranges;
  dwarf2_read_section(of, section);
  range_walk w{cu,
               action,
               cu->base_address,
               cu->base_address_known,
               dwarf_unit_text_offset(cu->per_cu),
               state->section_at_zero,
               v5 ? ".debug_rnglists" : ".debug_ranges"};
  // Tested after the read, because reading can change the size: a section that can't be mapped
  // ends with size 0, and then every offset is out of bounds.
  if (offset >= section->size) {
    complaint("Offset %d out of bounds for DW_AT_ranges attribute", int(offset));
    return false;
  }
  vof_cursor in = section_cursor(section);
  if (!in.seek(size_t(offset))) {
    complaint("Offset %d out of bounds for DW_AT_ranges attribute", int(offset));
    return false;
  }
  return v5 ? walk_rnglists(in, offset, w) : walk_debug_ranges(in, offset, w);
}

bool read_ranges_bounds(uint64_t offset, uint64_t *low, uint64_t *high, dwarf2_cu *cu,
                        partial_symtab *pst) {
  objfile *of = cu->of();
  // The map is optional: without a partial symtab, or when the objfile has no partial symtabs,
  // only the bounds are computed.
  addrmap *map = pst && of->partial_symtabs ? of->partial_symtabs->psymtabs_addrmap : nullptr;
  bool seen = false;
  uint64_t lo = 0, hi = 0;
  bool ok = dwarf_ranges_process(offset, cu, [&](uint64_t begin, uint64_t end) {
    // The map takes an inclusive end. Entries go in as they are met, so those before a bad entry
    // stay in the map even when the result is false.
    if (map) addrmap_set_empty(map, begin, end - 1, pst);
    // The first range sets both ends and later ones widen them: [0x100, 0x120) and [0x80, 0x90)
    // give low 0x80 and high 0x120. Gaps between ranges are lost.
    if (!seen || begin < lo) lo = begin;
    if (!seen || end > hi) hi = end;
    seen = true;
  });
  if (!ok || !seen) return false;
  *low = lo;
  if (high) *high = hi;
  return true;
}

pc_range_status dwarf_pc_bounds(die_info *die, uint64_t *low, uint64_t *high, dwarf2_cu *cu,
                                partial_symtab *pst) {
  uint64_t lo = 0, hi = 0;
  pc_range_status status;
  // A high pc takes precedence over a range list. A low pc alone counts as no bounds, whereas a
  // high pc alone is invalid.
  if (attribute *high_attr = die_attr(die, DW_AT_high_pc, cu)) {
    attribute *low_attr = die_attr(die, DW_AT_low_pc, cu);
    if (!low_attr) return PC_BOUNDS_INVALID;
    lo = low_attr->u.addr;
    hi = high_pc_value(low_attr, high_attr, cu);
    status = PC_BOUNDS_HIGH_LOW;
  } else if (attribute *ranges = die_attr(die, DW_AT_ranges, cu)) {
    // A list without any non-empty range is invalid here, just like a malformed one.
    if (!read_ranges_bounds(ranges_offset(die, ranges, cu), &lo, &hi, cu, pst))
      return PC_BOUNDS_INVALID;
    status = PC_BOUNDS_RANGES;
  } else {
    return PC_BOUNDS_NOT_PRESENT;
  }
  // Rejects empty and inverted pairs, so callers that get a usable status can rely on low being
  // below high.
  if (hi <= lo) return PC_BOUNDS_INVALID;
  // Code at 0 in a program without a section there was discarded by the linker.
  if (lo == 0 && !cu->per_cu->per_objfile->section_at_zero) return PC_BOUNDS_INVALID;
  *low = lo;
  if (high) *high = hi;
  return status;
}

// Only widens what the caller passes in, so *low and *high must be set beforehand;
// dwarf_scope_pc_bounds starts them at all ones and 0.
void dwarf_subprogram_pc_bounds(die_info *die, uint64_t *low, uint64_t *high, dwarf2_cu *cu) {
  uint64_t lo, hi;
  if (dwarf_pc_bounds(die, &lo, &hi, cu, nullptr) >= PC_BOUNDS_RANGES) {
    if (lo < *low) *low = lo;
    if (hi > *high) *high = hi;
  }
  // In Ada, a nested subprogram's code may lie outside its parent's range, so its children are
  // searched too. Other languages stop at the DIE's own bounds.
  if (cu->lang != language_ada) return;
  for (die_info *c = die->child; c && c->tag != 0; c = c->sibling)
    if (c->tag == DW_TAG_subprogram || c->tag == DW_TAG_lexical_block)
      dwarf_subprogram_pc_bounds(c, low, high, cu);
}

// Usable bounds on the scope itself are final and its children are not looked at. Otherwise the
// result is the span of its functions and of nested namespaces and modules, found by recursion.
void dwarf_scope_pc_bounds(die_info *die, uint64_t *low, uint64_t *high, dwarf2_cu *cu) {
  uint64_t lo, hi;
  if (dwarf_pc_bounds(die, &lo, &hi, cu, nullptr) >= PC_BOUNDS_RANGES) {
    *low = lo;
    *high = hi;
    return;
  }
  // Start values that the first range found replaces on both sides; if they survive, they tell the
  // caller that nothing was found.
  lo = ~uint64_t(0);
  hi = 0;
  for (die_info *c = die->child; c && c->tag != 0; c = c->sibling) {
    if (c->tag == DW_TAG_subprogram) {
      dwarf_subprogram_pc_bounds(c, &lo, &hi, cu);
    } else if (c->tag == DW_TAG_namespace || c->tag == DW_TAG_module) {
      uint64_t clo, chi;
      dwarf_scope_pc_bounds(c, &clo, &chi, cu);
      if (clo != ~uint64_t(0)) {
        if (clo < lo) lo = clo;
        if (chi > hi) hi = chi;
      }
    }
  }
  *low = lo;
  *high = hi;
}

// The DIE may have a low/high pair, a range list or both, and each is recorded. The base is added
// on top of the unit's base address, which the range walk has already applied.
void record_block_ranges(die_info *die, block *blk, uint64_t base, dwarf2_cu *cu) {
  buildsym_compunit *builder = cu->get_builder();
  attribute *high = die_attr(die, DW_AT_high_pc, cu);
  if (high) {
    if (attribute *low = die_attr(die, DW_AT_low_pc, cu)) {
      uint64_t lo = low->u.addr + base;
      uint64_t hi = high_pc_value(low, high, cu) + base;
      // An empty pair records nothing: its inclusive end would wrap.
      if (hi > lo) builder->record_block_range(blk, lo, hi - 1);
    }
  }
  attribute *ranges = die_attr(die, DW_AT_ranges, cu);
  if (!ranges) return;
  std::vector<block_range> collected;
  // The result is ignored on purpose of keeping what was read: ranges before a bad entry remain on
  // the block.
  dwarf_ranges_process(ranges_offset(die, ranges, cu), cu, [&](uint64_t begin, uint64_t end) {
    begin += base;
    end += base;
    // The builder takes an inclusive end, while the block's own list stays half-open. With base
    // 0x1000, [0x10, 0x20) is recorded as 0x1010 to 0x101f and stored as {0x1010, 0x1020}.
    builder->record_block_range(blk, begin, end - 1);
    collected.push_back({begin, end});
  });
  blk->ranges = std::move(collected);
}

namespace {

dwarf2_section_info *loclist_section(dwarf2_cu *cu) {
  dwarf2_per_objfile *state = cu->per_cu->per_objfile;
  return cu->header.version >= 5 ? &state->loclists : &state->loc;
}

template <typename T>
T *objfile_new(objfile *of) {
  // Memory comes from the objfile's obstack and is released with it, without a destructor call, so
  // T must not own anything that needs one.
  return new (obstack_alloc(&of->objfile_obstack, sizeof(T))) T();
}

}  // namespace

bool attr_is_location_list(const attribute *attr, dwarf2_cu *cu) {
  // The section is read first so that its final size is compared. An offset equal to the size is
  // already outside, and the attribute then counts as no list.
  dwarf2_section_info *section = loclist_section(cu);
  dwarf2_read_section(cu->of(), section);
  return form_is_list_offset(attr->form) && attr->u.unsnd < section->size;
}

void fill_in_loclist_baton(dwarf2_cu *cu, dwarf2_loclist_baton *baton, const attribute *attr) {
  dwarf2_section_info *section = loclist_section(cu);
  dwarf2_read_section(cu->of(), section);
  baton->per_cu = cu->per_cu;
  zek_assert_as(baton->per_cu, "baton->per_cu");
  // The caller has checked the offset against the section's size.
  baton->data = section->buffer + attr->u.unsnd;
  // The list's own length isn't known here, so the baton reaches to the section's end: offset 0x40
  // in a section of 0x100 bytes gives 0xc0.
  baton->size = size_t(section->size - attr->u.unsnd);
  baton->base_address = cu->base_address;
  baton->from_dwo = false;
  baton->llvm_sparc_slot_ranges =
      llvm_sparc32_unit_writes(cu, llvm_sparc_output::ranges_across_delay_slots);
}

void dwarf2_symbol_mark_computed(const attribute *attr, symbol *sym, dwarf2_cu *cu, bool is_block) {
  objfile *of = cu->of();
  if (attr_is_location_list(attr, cu)) {
    auto *baton = objfile_new<dwarf2_loclist_baton>(of);
    fill_in_loclist_baton(cu, baton, attr);
    if (!cu->base_address_known)
      complaint("Location list used without specifying the CU base address.");
    sym->set_aclass_index(is_block ? dwarf_symbol_impls().loclist_block
                                   : dwarf_symbol_impls().loclist);
    sym->location_baton = baton;
    cu->uses_location_lists = true;
    return;
  }
  auto *baton = objfile_new<dwarf2_locexpr_baton>(of);
  baton->per_cu = cu->per_cu;
  zek_assert_as(baton->per_cu, "baton->per_cu");
  if (attr->form_is_block()) {
    // The baton points at the attribute's bytes without copying them, so the block must live as
    // long as the symbol.
    baton->data = attr->u.blk->data;
    baton->size = attr->u.blk->size;
  } else {
    complaint("invalid attribute class or form for '%s' in '%s'", "location description",
              symbol_source_name(sym));
    // The symbol still gets an expression baton, an empty one, so its class and baton agree even
    // after a bad attribute.
    baton->data = nullptr;
    baton->size = 0;
  }
  sym->set_aclass_index(is_block ? dwarf_symbol_impls().locexpr_block
                                 : dwarf_symbol_impls().locexpr);
  sym->location_baton = baton;
}

uint64_t decode_simple_location(const uint8_t *data, size_t size, dwarf2_cu *cu) {
  constexpr int depth = 64;
  uint64_t stack[depth] = {};
  // Slot 0 is a spare: an empty expression returns the 0 in slot 1, and reaching top 0 counts as
  // underflow. For an address 0x1000 followed by plus_uconst 8, slot 2 gets 0x1000, then 0x1008,
  // which is returned.
  int top = 1;
  const comp_unit_head &h = cu->header;
  // The bytes come without a byte order, so it is taken from the unit's section.
  vof_cursor in(data, size, section_cursor(cu->per_cu->section).big_endian());
  // Only complains; decoding continues with the bytes that follow.
  auto must_be_last = [&] {
    if (!in.at_end()) complaint("location expression too complex");
  };
  while (!in.at_end()) {
    uint8_t op = in.u8();
    unsigned length;
    if (op >= DW_OP_lit0 && op <= DW_OP_lit31) {
      stack[++top] = op - DW_OP_lit0;
    } else if (op >= DW_OP_reg0 && op <= DW_OP_reg31) {
      stack[++top] = op - DW_OP_reg0;
      must_be_last();
    } else {
      switch (op) {
        case DW_OP_regx:
          stack[++top] = read_uleb128(in, &length);
          must_be_last();
          break;
        case DW_OP_addr:
          stack[++top] = read_address(in, h, &length);
          break;
        case DW_OP_const1u:
          stack[++top] = in.u8();
          break;
        case DW_OP_const1s:
          // Widened by sign, so 0xff becomes -1 as 64 ones and a later plus subtracts 1 through
          // wraparound.
          stack[++top] = uint64_t(int64_t(in.s8()));
          break;
        case DW_OP_const2u:
          stack[++top] = in.u16();
          break;
        case DW_OP_const2s:
          stack[++top] = uint64_t(int64_t(in.s16()));
          break;
        case DW_OP_const4u:
          stack[++top] = in.u32();
          break;
        case DW_OP_const4s:
          stack[++top] = uint64_t(int64_t(in.s32()));
          break;
        case DW_OP_const8u:
          stack[++top] = in.u64();
          break;
        case DW_OP_constu:
          stack[++top] = read_uleb128(in, &length);
          break;
        case DW_OP_consts:
          stack[++top] = uint64_t(read_sleb128(in, &length));
          break;
        case DW_OP_dup:
          stack[top + 1] = stack[top];
          ++top;
          break;
        case DW_OP_plus:
          stack[top - 1] += stack[top];
          --top;
          break;
        case DW_OP_minus:
          stack[top - 1] -= stack[top];
          --top;
          break;
        case DW_OP_plus_uconst:
          stack[top] += read_uleb128(in, &length);
          break;
        // Nothing can be loaded here, so the address stays on the stack as the result.
        case DW_OP_deref:
          must_be_last();
          break;
        case DW_OP_form_tls_address:
        case DW_OP_GNU_push_tls_address:
          must_be_last();
          // A thread-local variable never looks like one at address 0.
          stack[top]++;
          break;
        case DW_OP_GNU_uninit:
          break;
        case DW_OP_addrx:
        case DW_OP_GNU_addr_index:
        case DW_OP_GNU_const_index: {
          uint64_t index = read_uleb128(in, &length);
          // Leaves the switch only; the failure test below the switch then returns 0 without
          // looking up a truncated index.
          if (in.failed()) break;
          stack[++top] = unit_address_at_index(cu->per_cu, unsigned(index));
          break;
        }
        default:
          if (const char *name = dwarf_op_name(op))
            complaint("unsupported stack op: '%s'", name);
          else
            complaint("unsupported stack op: '%02x'", op);
          // The operand length of an unknown operation is unknown, so decoding ends with the value
          // reached so far.
          return stack[top];
      }
    }
    if (in.failed()) {
      // An operand past the block's end.
      section_overflow_complaint(cu->per_cu->section);
      return 0;
    }
    // Tested after each operation, which pushes at most one value, so the next push lands in slot
    // 63 at most.
    if (top >= depth - 1) {
      complaint("location description stack overflow");
      return 0;
    }
    // A binary operation lowers top by one at most, so stopping at 0 keeps the next one from
    // indexing below the array.
    if (top <= 0) {
      complaint("location description stack underflow");
      return 0;
    }
  }
  return stack[top];
}
