// Location-list lookup in the three entry formats, read through the
// bounded cursor, and the evaluation of dynamic properties of types.
#include "zek/dwarf/loclist.h"

#include <string>
#include <utility>

#include "vof/file.h"
#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/dwarf/llvm_sparc_slot_ranges.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loc_internal.h"
#include "zek/types/dyntype.h"
#include "zek/types/types.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/dwarf2loc";

namespace {

size_t span_of(const zek_byte *pos, const zek_byte *end) {
  return pos < end ? static_cast<size_t>(end - pos) : 0;
}

CORE_ADDR read_address(vof_cursor &r, unsigned addr_size, bool sign_extend) {
  return sign_extend ? static_cast<CORE_ADDR>(r.sval(addr_size)) : r.uval(addr_size);
}

}  // namespace

debug_loc_kind decode_loc_entry_v4(const zek_byte *pos, const zek_byte *end, const zek_byte **next,
                                   CORE_ADDR *low, CORE_ADDR *high, bool big_endian,
                                   unsigned addr_size, bool sign_extend) {
  vof_cursor r(pos, span_of(pos, end), big_endian);
  if (addr_size == 0 || addr_size > 8 || !r.has(2 * static_cast<size_t>(addr_size)))
    return DEBUG_LOC_BUFFER_OVERFLOW;
  *low = read_address(r, addr_size, sign_extend);
  *high = read_address(r, addr_size, sign_extend);
  *next = pos + r.pos();
  CORE_ADDR mask = addr_size == 8 ? ~CORE_ADDR{0} : (CORE_ADDR{1} << (8 * addr_size)) - 1;
  // A sign-extended all-ones start is all ones too, once masked.
  if ((*low & mask) == mask) return DEBUG_LOC_BASE_ADDRESS;
  if (*low == 0 && *high == 0) return DEBUG_LOC_END_OF_LIST;
  return DEBUG_LOC_START_END;
}

debug_loc_kind decode_loc_entry_split(dwarf2_per_cu_data *per_cu, const zek_byte *pos,
                                      const zek_byte *end, const zek_byte **next, CORE_ADDR *low,
                                      CORE_ADDR *high, bool big_endian) {
  vof_cursor r(pos, span_of(pos, end), big_endian);
  if (r.at_end()) return DEBUG_LOC_BUFFER_OVERFLOW;
  debug_loc_kind kind;
  switch (r.u8()) {
    case 0:  // DW_LLE_GNU_end_of_list_entry
      *next = pos + r.pos();
      return DEBUG_LOC_END_OF_LIST;
    case 1: {  // DW_LLE_GNU_base_address_selection_entry
      uint64_t index = r.uleb();
      if (r.failed()) return DEBUG_LOC_BUFFER_OVERFLOW;
      *high = unit_address_at_index(per_cu, static_cast<unsigned>(index));
      *low = 0;
      kind = DEBUG_LOC_BASE_ADDRESS;
      break;
    }
    case 2: {  // DW_LLE_GNU_start_end_entry
      uint64_t first = r.uleb();
      uint64_t second = r.uleb();
      if (r.failed()) return DEBUG_LOC_BUFFER_OVERFLOW;
      *low = unit_address_at_index(per_cu, static_cast<unsigned>(first));
      *high = unit_address_at_index(per_cu, static_cast<unsigned>(second));
      kind = DEBUG_LOC_START_END;
      break;
    }
    case 3: {  // DW_LLE_GNU_start_length_entry
      uint64_t first = r.uleb();
      if (r.failed()) return DEBUG_LOC_BUFFER_OVERFLOW;
      *low = unit_address_at_index(per_cu, static_cast<unsigned>(first));
      uint32_t length = r.u32();
      if (r.failed()) return DEBUG_LOC_BUFFER_OVERFLOW;
      *high = *low + length;
      kind = DEBUG_LOC_START_LENGTH;
      break;
    }
    default:
      return DEBUG_LOC_INVALID_ENTRY;
  }
  *next = pos + r.pos();
  return kind;
}

// ---------------------------------------------------------------------------
// The walk.

loclist_walker::loclist_walker(const dwarf2_loclist_baton *baton)
    : m_baton(baton), m_pos(baton->data), m_end(baton->data + baton->size) {
  objfile *of = per_cu_objfile(baton->per_cu);
  zekarch *arch = objfile_architecture(of);
  m_big_endian = zekarch_byte_order(arch) == ZEKARCH_BIG;
  m_addr_size = static_cast<unsigned>(per_cu_addr_size(baton->per_cu));
  m_sign_extend = of->ovof != nullptr && vof_sign_extends_vma(of->ovof) != 0;
  m_base_offset = per_cu_text_offset(baton->per_cu);
  m_base = baton->base_address + m_base_offset;
  m_version = per_cu_version(baton->per_cu);
}

loclist_entry loclist_walker::next(const char *corrupt_message) {
  loclist_entry e;
  e.start = m_pos;
  const zek_byte *after = m_pos;
  CORE_ADDR low = 0, high = 0;
  debug_loc_kind kind;
  // Entries naming their addresses whole, not as offsets from the base.
  bool absolute = false;
  if (m_baton->from_dwo) {
    kind = decode_loc_entry_split(m_baton->per_cu, m_pos, m_end, &after, &low, &high, m_big_endian);
  } else if (m_version > 4) {
    vof_cursor r(m_pos, span_of(m_pos, m_end), m_big_endian);
    if (r.at_end()) {
      kind = DEBUG_LOC_BUFFER_OVERFLOW;
    } else {
      uint8_t which = r.u8();
      switch (which) {
        case 0:  // DW_LLE_end_of_list
          kind = DEBUG_LOC_END_OF_LIST;
          break;
        case 1: {  // DW_LLE_base_addressx
          uint64_t index = r.uleb();
          if (r.failed()) {
            kind = DEBUG_LOC_BUFFER_OVERFLOW;
            break;
          }
          high = unit_address_at_index(m_baton->per_cu, static_cast<unsigned>(index));
          kind = DEBUG_LOC_BASE_ADDRESS;
          break;
        }
        case 2:    // DW_LLE_startx_endx
        case 3: {  // DW_LLE_startx_length
          uint64_t first = r.uleb();
          uint64_t second = r.uleb();
          if (r.failed()) {
            kind = DEBUG_LOC_BUFFER_OVERFLOW;
            break;
          }
          low = unit_address_at_index(m_baton->per_cu, static_cast<unsigned>(first));
          high = which == 2 ? unit_address_at_index(m_baton->per_cu, static_cast<unsigned>(second))
                            : low + second;
          kind = which == 2 ? DEBUG_LOC_START_END : DEBUG_LOC_START_LENGTH;
          absolute = true;
          break;
        }
        case 4:  // DW_LLE_offset_pair
          low = r.uleb();
          high = r.uleb();
          kind = r.ok() ? DEBUG_LOC_START_END : DEBUG_LOC_BUFFER_OVERFLOW;
          break;
        case 6:  // DW_LLE_base_address
          if (!r.has(m_addr_size) || m_addr_size == 0 || m_addr_size > 8) {
            kind = DEBUG_LOC_BUFFER_OVERFLOW;
            break;
          }
          high = read_address(r, m_addr_size, m_sign_extend);
          kind = DEBUG_LOC_BASE_ADDRESS;
          break;
        case 7:    // DW_LLE_start_end
        case 8: {  // DW_LLE_start_length
          if (!r.has(m_addr_size) || m_addr_size == 0 || m_addr_size > 8) {
            kind = DEBUG_LOC_BUFFER_OVERFLOW;
            break;
          }
          low = read_address(r, m_addr_size, m_sign_extend);
          if (which == 7 && !r.has(m_addr_size)) {
            kind = DEBUG_LOC_BUFFER_OVERFLOW;
            break;
          }
          high = which == 7 ? read_address(r, m_addr_size, m_sign_extend) : low + r.uleb();
          kind = r.ok() ? (which == 7 ? DEBUG_LOC_START_END : DEBUG_LOC_START_LENGTH)
                        : DEBUG_LOC_BUFFER_OVERFLOW;
          absolute = true;
          break;
        }
        default:
          kind = DEBUG_LOC_INVALID_ENTRY;
          break;
      }
      after = m_pos + r.pos();
    }
  } else {
    kind = decode_loc_entry_v4(m_pos, m_end, &after, &low, &high, m_big_endian, m_addr_size,
                               m_sign_extend);
  }

  switch (kind) {
    case DEBUG_LOC_BUFFER_OVERFLOW:
    case DEBUG_LOC_INVALID_ENTRY:
      raise_error("%s", corrupt_message);
    case DEBUG_LOC_END_OF_LIST:
      m_pos = after;
      e.kind = kind;
      e.end = after;
      return e;
    case DEBUG_LOC_BASE_ADDRESS:
      m_base = high + m_base_offset;
      m_pos = after;
      e.kind = kind;
      e.low = m_base;
      e.end = after;
      return e;
    case DEBUG_LOC_START_END:
    case DEBUG_LOC_START_LENGTH:
      break;
    default:
      zek_assert_not_reached("bad debug_loc_kind");
  }

  if (m_baton->from_dwo || absolute) {
    low += m_base_offset;
    high += m_base_offset;
  } else {
    low += m_base;
    high += m_base;
  }
  // The expression's length and bytes must lie inside the list.
  vof_cursor r(after, span_of(after, m_end), m_big_endian);
  uint64_t length = m_version > 4 ? r.uleb() : r.u16();
  if (r.failed() || length > r.remaining()) raise_error("%s", corrupt_message);
  e.kind = kind;
  e.low = low;
  e.high = high;
  e.expr = after + r.pos();
  e.expr_length = static_cast<size_t>(length);
  e.length_field = after;
  m_pos = e.end = e.expr + e.expr_length;
  return e;
}

const zek_byte *dwarf2_find_location_expression(const dwarf2_loclist_baton *baton, size_t *length,
                                                CORE_ADDR pc) {
  static const char corrupt[] = "dwarf2_find_location_expression: Corrupted DWARF expression.";
  loclist_walker walk(baton);
  // The range entry before, for the mending of LLVM's ranges.
  loclist_entry before;
  for (;;) {
    loclist_entry e = walk.next(corrupt);
    if (e.kind == DEBUG_LOC_END_OF_LIST) {
      *length = 0;
      return nullptr;
    }
    if (e.kind == DEBUG_LOC_BASE_ADDRESS) continue;
    if (e.low == e.high && pc == e.low) {
      // An empty range at a function's entry holds at the entry pc only.
      const block *bl = block_at_pc(pc);
      symbol *fn = bl ? block_containing_function(bl) : nullptr;
      if (fn != nullptr && fn->value.blk != nullptr && block_entry_pc(fn->value.blk) == pc) {
        *length = e.expr_length;
        return e.expr;
      }
    }
    if (pc >= e.low && pc < e.high &&
        (!baton->llvm_sparc_slot_ranges ||
         llvm_sparc_slot_entry_holds(baton, e, before.expr ? &before : nullptr, pc))) {
      *length = e.expr_length;
      return e.expr;
    }
    before = e;
  }
}

// ---------------------------------------------------------------------------
// Dynamic properties.

namespace {

bool evaluate_locexpr_property(const dwarf2_locexpr_baton *baton, frame_info *frame,
                               CORE_ADDR object_addr, CORE_ADDR *out) {
  if (baton == nullptr || baton->size == 0) return false;
  dwarf_evaluate_loc_desc ctx;
  ctx.frame = frame;
  ctx.per_cu = baton->per_cu;
  ctx.object_addr = object_addr;
  ctx.configure_from_unit(baton->per_cu);
  scoped_value_mark mark;
  try {
    ctx.eval(baton->data, baton->size);
  } catch (const zek_exception_error &ex) {
    if (ex.error == ERRCODE_UNAVAILABLE) return false;
    if (ex.error == ERRCODE_NO_ENTRY_VALUE) {
      note_no_entry_value(ex);
      return false;
    }
    throw;
  }
  switch (ctx.result_kind) {
    case EXPR_LOC_MEMORY:
    case EXPR_LOC_STACK:
      *out = ctx.address_at_depth(0);
      return true;
    case EXPR_LOC_REGISTER: {
      if (frame == nullptr)
        raise_error("A DWARF register location requires a frame, and there is none.");
      CORE_ADDR dwarf_regnum = ctx.address_at_depth(0);
      int regnum = dwarf_register_to_regnum_strict(get_frame_arch(frame), dwarf_regnum);
      *out = address_in_register(regnum, frame);
      return true;
    }
    case EXPR_LOC_LITERAL:
      if (ctx.result_length == 0 || ctx.result_length > 8)
        raise_error("DWARF expression error: a %s-byte literal is no property value",
                    std::to_string(ctx.result_length).c_str());
      *out = static_cast<CORE_ADDR>(bytes_to_signed_integer(
          ctx.result_data, static_cast<size_t>(ctx.result_length), zekarch_byte_order(ctx.arch)));
      return true;
    default:
      return false;
  }
}

}  // namespace

bool dwarf2_evaluate_property_value(const dynamic_prop *prop, frame_info *frame,
                                    const property_addr_info *addr_stack, uint64_t *value_out) {
  if (prop == nullptr) return false;
  if (frame == nullptr && frames_available()) frame = get_selected_frame();
  switch (prop->kind) {
    case PROP_CONST:
      *value_out = static_cast<uint64_t>(prop->data.const_val);
      return true;
    case PROP_ADDR_OFFSET: {
      auto *baton = static_cast<const dwarf2_property_baton *>(prop->data.baton);
      const property_addr_info *entry = addr_stack;
      for (; entry != nullptr; entry = entry->next)
        if (entry->obj_type->main_type == baton->property_type->main_type) break;
      if (entry == nullptr) raise_error("cannot find reference address for offset property");
      type *t = baton->offset_info.offset_type;
      scoped_value_mark mark;
      value *v =
          entry->valaddr != nullptr
              ? value_from_bytes(t, entry->valaddr + baton->offset_info.offset)
              : value_fetch_at(t, entry->addr + static_cast<CORE_ADDR>(baton->offset_info.offset));
      *value_out = value_to_address(v);
      return true;
    }
    case PROP_LOCEXPR: {
      auto *baton = static_cast<const dwarf2_property_baton *>(prop->data.baton);
      zek_assert_as(baton->property_type != nullptr, "baton->property_type != NULL");
      CORE_ADDR object = addr_stack ? addr_stack->addr : 0;
      if (!evaluate_locexpr_property(&baton->locexpr, frame, object, value_out)) return false;
      if (baton->locexpr.is_reference) {
        scoped_value_mark mark;
        *value_out = value_to_address(value_fetch_at(baton->property_type, *value_out));
      } else {
        type *pt = check_typedef(baton->property_type);
        int addr_bits = 8 * per_cu_addr_size(baton->locexpr.per_cu);
        if (TYPE_LENGTH(pt) < 8 && !TYPE_UNSIGNED(pt) && addr_bits > 0 && addr_bits < 64) {
          uint64_t sign = uint64_t{1} << (addr_bits - 1);
          uint64_t low = *value_out & ((sign << 1) - 1);
          *value_out = (low ^ sign) - sign;
        }
      }
      return true;
    }
    case PROP_LOCLIST: {
      auto *baton = static_cast<const dwarf2_property_baton *>(prop->data.baton);
      if (frame == nullptr) return false;
      size_t size = 0;
      const zek_byte *data =
          dwarf2_find_location_expression(&baton->loclist, &size, frame_block_lookup_pc(frame));
      if (data == nullptr) return false;
      scoped_value_mark mark;
      value *v = evaluate_location(baton->property_type, frame, data, size, baton->loclist.per_cu);
      if (value_is_optimized_out(v)) return false;
      *value_out = value_to_address(v);
      return true;
    }
    default:
      return false;
  }
}
