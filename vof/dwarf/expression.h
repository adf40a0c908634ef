// DWARF expressions for every reader of them: the operand shapes of the
// DW_OP operations and their decoding, strict (an evaluator's reading: a
// cut-off operand fails) or lenient (the dumps' reading: short fields near
// the end, past it as 0).  Nothing is evaluated here.  Header-only, like the
// cursor, for the tools that do without the library.
#pragma once

#include <cstdint>
#include <span>

#include "libmoru/dwarf_constants.h"
#include "vof/dwarf/cfi.h"
#include "vof/support/bytes.h"

// The operands of one operation.
enum class dwarf_op_operand : uint8_t {
  none,
  u8,
  s8,
  u16,
  s16,
  u32,
  s32,
  u64,
  s64,
  uleb,
  sleb,
  address,     // the address size
  ref_addr,    // the address size in version 2, the offset size later
  block_uleb,  // a ULEB128 length, then that many bytes
  block_u8,    // a one-byte length, then that many bytes
  encoded,     // a pointer encoding byte, then a value in that encoding
};

struct dwarf_op_shape {
  bool known;
  dwarf_op_operand first, second;
};

constexpr dwarf_op_shape dwarf_op_shape_of(uint8_t op) {
  using O = dwarf_op_operand;
  if (op >= DW_OP_lit0 && op <= DW_OP_lit31) return {true, O::none, O::none};
  if (op >= DW_OP_reg0 && op <= DW_OP_reg31) return {true, O::none, O::none};
  if (op >= DW_OP_breg0 && op <= DW_OP_breg31) return {true, O::sleb, O::none};
  switch (op) {
    case DW_OP_addr:
      return {true, O::address, O::none};
    case DW_OP_const1u:
    case DW_OP_pick:
    case DW_OP_deref_size:
    case DW_OP_xderef_size:
      return {true, O::u8, O::none};
    case DW_OP_const1s:
      return {true, O::s8, O::none};
    case DW_OP_const2u:
    case DW_OP_call2:
      return {true, O::u16, O::none};
    case DW_OP_const2s:
    case DW_OP_skip:
    case DW_OP_bra:
      return {true, O::s16, O::none};
    case DW_OP_const4u:
    case DW_OP_call4:
    case DW_OP_GNU_parameter_ref:
      return {true, O::u32, O::none};
    case DW_OP_const4s:
      return {true, O::s32, O::none};
    case DW_OP_const8u:
      return {true, O::u64, O::none};
    case DW_OP_const8s:
      return {true, O::s64, O::none};
    case DW_OP_constu:
    case DW_OP_plus_uconst:
    case DW_OP_regx:
    case DW_OP_piece:
    case DW_OP_addrx:
    case DW_OP_constx:
    case DW_OP_convert:
    case DW_OP_reinterpret:
    case DW_OP_GNU_convert:
    case DW_OP_GNU_reinterpret:
    case DW_OP_GNU_addr_index:
    case DW_OP_GNU_const_index:
      return {true, O::uleb, O::none};
    case DW_OP_consts:
    case DW_OP_fbreg:
      return {true, O::sleb, O::none};
    case DW_OP_bregx:
      return {true, O::uleb, O::sleb};
    case DW_OP_bit_piece:
    case DW_OP_regval_type:
    case DW_OP_GNU_regval_type:
      return {true, O::uleb, O::uleb};
    case DW_OP_call_ref:
    case DW_OP_GNU_variable_value:
      return {true, O::ref_addr, O::none};
    case DW_OP_implicit_pointer:
    case DW_OP_GNU_implicit_pointer:
      return {true, O::ref_addr, O::sleb};
    case DW_OP_implicit_value:
    case DW_OP_entry_value:
    case DW_OP_GNU_entry_value:
      return {true, O::block_uleb, O::none};
    case DW_OP_const_type:
    case DW_OP_GNU_const_type:
      return {true, O::uleb, O::block_u8};
    case DW_OP_deref_type:
    case DW_OP_xderef_type:
    case DW_OP_GNU_deref_type:
      return {true, O::u8, O::uleb};
    case DW_OP_GNU_encoded_addr:
      return {true, O::encoded, O::none};
    case DW_OP_deref:
    case DW_OP_dup:
    case DW_OP_drop:
    case DW_OP_over:
    case DW_OP_swap:
    case DW_OP_rot:
    case DW_OP_xderef:
    case DW_OP_abs:
    case DW_OP_and:
    case DW_OP_div:
    case DW_OP_minus:
    case DW_OP_mod:
    case DW_OP_mul:
    case DW_OP_neg:
    case DW_OP_not:
    case DW_OP_or:
    case DW_OP_plus:
    case DW_OP_shl:
    case DW_OP_shr:
    case DW_OP_shra:
    case DW_OP_xor:
    case DW_OP_eq:
    case DW_OP_ge:
    case DW_OP_gt:
    case DW_OP_le:
    case DW_OP_lt:
    case DW_OP_ne:
    case DW_OP_nop:
    case DW_OP_push_object_address:
    case DW_OP_form_tls_address:
    case DW_OP_call_frame_cfa:
    case DW_OP_stack_value:
    case DW_OP_GNU_push_tls_address:
    case DW_OP_GNU_uninit:
      return {true, O::none, O::none};
    default:
      return {false, O::none, O::none};
  }
}

// What the operands are read against.
struct dwarf_op_context {
  unsigned address_size = 4;
  unsigned offset_size = 4;
  int version = 4;
  bool lenient = false;
};

// One operand.  Signed kinds come back as their two's complement; a block
// comes back as its length, its bytes in `block`.
inline uint64_t dwarf_read_op_operand(vof_cursor &r, dwarf_op_operand kind,
                                      const dwarf_op_context &cx,
                                      std::span<const uint8_t> *block = nullptr) {
  auto fixed = [&](unsigned n) { return cx.lenient ? r.field(n) : r.uval(n); };
  auto sfixed = [&](unsigned n) {
    return static_cast<uint64_t>(cx.lenient ? r.sfield(n) : r.sval(n));
  };
  switch (kind) {
    case dwarf_op_operand::none:
      return 0;
    case dwarf_op_operand::u8:
      return fixed(1);
    case dwarf_op_operand::s8:
      return sfixed(1);
    case dwarf_op_operand::u16:
      return fixed(2);
    case dwarf_op_operand::s16:
      return sfixed(2);
    case dwarf_op_operand::u32:
      return fixed(4);
    case dwarf_op_operand::s32:
      return sfixed(4);
    case dwarf_op_operand::u64:
      return fixed(8);
    case dwarf_op_operand::s64:
      return sfixed(8);
    case dwarf_op_operand::uleb:
      return cx.lenient ? r.uleb_field() : r.uleb();
    case dwarf_op_operand::sleb:
      return static_cast<uint64_t>(cx.lenient ? r.sleb_field() : r.sleb());
    case dwarf_op_operand::address:
      return fixed(cx.address_size);
    case dwarf_op_operand::ref_addr:
      return fixed(cx.version == 2 ? cx.address_size : cx.offset_size);
    case dwarf_op_operand::block_uleb:
    case dwarf_op_operand::block_u8: {
      uint64_t length = kind == dwarf_op_operand::block_u8 ? fixed(1)
                        : cx.lenient                       ? r.uleb_field()
                                                           : r.uleb();
      uint64_t room = r.left();
      std::span<const uint8_t> bytes;
      if (cx.lenient) {
        size_t take = size_t(length < room ? length : room);
        bytes = {r.here(), take};
        r.step(length);
      } else if (length > room) {
        r.fail();
      } else {
        bytes = r.bytes(size_t(length));
      }
      if (block != nullptr) *block = bytes;
      return length;
    }
    case dwarf_op_operand::encoded: {
      unsigned encoding = cx.lenient ? (r.more() ? r.field_u8() : 0) : r.u8();
      unsigned size = dwarf_eh_pe_size(encoding, cx.address_size);
      if (size == 0) size = cx.address_size;
      return (encoding & DW_EH_PE_signed) ? sfixed(size) : fixed(size);
    }
  }
  return 0;
}

// One decoded operation.
struct dwarf_op {
  uint8_t opcode = 0;
  size_t offset = 0;
  uint64_t operand[2] = {0, 0};
  std::span<const uint8_t> block;
};

// Decodes the operation at the cursor.  False for an unknown opcode or, in
// strict reading, an operand past the end.
inline bool dwarf_decode_op(vof_cursor &r, const dwarf_op_context &cx, dwarf_op *op) {
  *op = dwarf_op{};
  op->offset = r.pos();
  op->opcode = cx.lenient ? r.field_u8() : r.u8();
  if (r.failed()) return false;
  dwarf_op_shape shape = dwarf_op_shape_of(op->opcode);
  if (!shape.known) return false;
  op->operand[0] = dwarf_read_op_operand(r, shape.first, cx, &op->block);
  op->operand[1] = dwarf_read_op_operand(r, shape.second, cx, &op->block);
  return r.ok();
}
