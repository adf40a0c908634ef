// Location expressions: DW_OP programs printed operation by operation,
// operands bounded by the expression's end.  Nothing is evaluated.
#include <cinttypes>
#include <cstdio>

#include "kitra/dwarf/dwarf_units.h"
#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "vof/dwarf/expression.h"

namespace {

// Prints a DWARF location expression as text on stdout. show_location_expression walks the bytes
// through its own bounded cursor and hands each opcode to show_operation, which reads the
// operands, prints them and says whether the walk can go on. DW_OP_GNU_entry_value holds an
// expression of its own, so the two functions call each other. A version of -1 marks an expression
// from frame info, where operations that need a unit's offset size end the walk. The result tells
// the caller whether DW_OP_fbreg occurred, at the top or inside an entry value.
const char *hex(uint64_t v) { return dwarf_value_text('x', v, 0); }
const char *udec(uint64_t v) { return dwarf_value_text('u', v, 0); }
const char *sdec(int64_t v) { return dwarf_value_text('d', static_cast<uint64_t>(v), 0); }

// The operands of `op` as the shared table shapes them, read leniently.
struct operands {
  uint64_t a = 0, b = 0;
};
operands read_operands(vof_cursor &r, unsigned op, unsigned pointer_size, unsigned offset_size,
                       int version) {
  dwarf_op_context cx;
  cx.address_size = pointer_size;
  cx.offset_size = offset_size;
  cx.version = version;
  cx.lenient = true;
  dwarf_op_shape shape = dwarf_op_shape_of(static_cast<uint8_t>(op));
  operands o;
  // Each read moves the cursor, so the first operand has to be taken in a statement before the
  // second.
  o.a = dwarf_read_op_operand(r, shape.first, cx);
  o.b = dwarf_read_op_operand(r, shape.second, cx);
  return o;
}

// Only reinterprets the 64 bits, so a narrow operand must already be sign-extended: all ones gives
// -1, but 0xff gives 255.
int64_t as_signed(uint64_t v) { return static_cast<int64_t>(v); }

// Prints one operation; false when the decoding must stop here.
bool show_operation(vof_cursor &r, unsigned op, unsigned pointer_size, unsigned offset_size,
                    int version, uint64_t unit_offset, const dwarf_loaded_section *sec,
                    int *frame_base, unsigned depth) {
  // Every call consumes operand bytes from `r`. A case that needs both operands, or one operand
  // twice, calls it once and keeps the result.
  auto read = [&] { return read_operands(r, op, pointer_size, offset_size, version); };
  // The opcode itself carries the value and no operand follows: DW_OP_lit0 is 0x30, so 0x35 prints
  // DW_OP_lit5.
  if (op >= DW_OP_lit0 && op <= DW_OP_lit31) {
    std::printf("DW_OP_lit%d", op - DW_OP_lit0);
    return true;
  }
  if (op >= DW_OP_reg0 && op <= DW_OP_reg31) {
    std::printf("DW_OP_reg%d (%s)", op - DW_OP_reg0, dwarf_register_name(op - DW_OP_reg0, true));
    return true;
  }
  // The register is in the opcode and a signed LEB128 offset follows: the bytes 0x76 0x70 are
  // DW_OP_breg6 with offset -16.
  if (op >= DW_OP_breg0 && op <= DW_OP_breg31) {
    int64_t offset = as_signed(read().a);
    std::printf("DW_OP_breg%d (%s): %s", op - DW_OP_breg0,
                dwarf_register_name(op - DW_OP_breg0, true), sdec(offset));
    return true;
  }
  switch (op) {
    case DW_OP_addr:
      std::printf("DW_OP_addr: %s", hex(read().a));
      return true;
    case DW_OP_const1u:
      std::printf("DW_OP_const1u: %" PRIu64, read().a);
      return true;
    case DW_OP_const1s:
      std::printf("DW_OP_const1s: %" PRId64, as_signed(read().a));
      return true;
    case DW_OP_const2u:
      std::printf("DW_OP_const2u: %" PRIu64, read().a);
      return true;
    case DW_OP_const2s:
      std::printf("DW_OP_const2s: %" PRId64, as_signed(read().a));
      return true;
    case DW_OP_const4u:
      std::printf("DW_OP_const4u: %" PRIu64, read().a);
      return true;
    case DW_OP_const4s:
      std::printf("DW_OP_const4s: %" PRId64, as_signed(read().a));
      return true;
    case DW_OP_const8u: {
      // Shown as its two 4-byte words.
      uint64_t a = r.field(4);
      // The words come in file order, so the value 1 shows as "1 0" in a little-endian file and as
      // "0 1" in a big-endian one.
      uint64_t b = r.field(4);
      std::printf("DW_OP_const8u: %" PRIu64 " %" PRIu64, a, b);
      return true;
    }
    case DW_OP_const8s: {
      // Each half is sign-extended by itself: -1 shows as "-1 -1".
      int64_t a = r.sfield(4);
      int64_t b = r.sfield(4);
      std::printf("DW_OP_const8s: %" PRId64 " %" PRId64, a, b);
      return true;
    }
    case DW_OP_constu:
      std::printf("DW_OP_constu: %s", udec(read().a));
      return true;
    case DW_OP_consts:
      std::printf("DW_OP_consts: %s", sdec(as_signed(read().a)));
      return true;
    case DW_OP_pick:
      std::printf("DW_OP_pick: %" PRId64, as_signed(read().a));
      return true;
    case DW_OP_plus_uconst:
      std::printf("DW_OP_plus_uconst: %s", udec(read().a));
      return true;
    // The distance is printed, not followed; the next operation shown is the one that comes next
    // in the bytes.
    case DW_OP_bra:
      std::printf("DW_OP_bra: %" PRId64, as_signed(read().a));
      return true;
    case DW_OP_skip:
      std::printf("DW_OP_skip: %" PRId64, as_signed(read().a));
      return true;
    case DW_OP_regx: {
      uint64_t reg = read().a;
      std::printf("DW_OP_regx: %s (%s)", udec(reg), dwarf_register_name(reg, true));
      return true;
    }
    case DW_OP_fbreg:
      *frame_base = 1;
      // The flag is set here and not cleared by any other operation, so one DW_OP_fbreg marks the
      // whole expression.
      std::printf("DW_OP_fbreg: %s", sdec(as_signed(read().a)));
      return true;
    case DW_OP_bregx: {
      // Read once into a variable, because the order in which printf's arguments are evaluated is
      // not fixed and two reads could swap register and offset.
      operands o = read();
      std::printf("DW_OP_bregx: %s (%s) %s", udec(o.a), dwarf_register_name(o.a, true),
                  sdec(as_signed(o.b)));
      return true;
    }
    case DW_OP_piece:
      std::printf("DW_OP_piece: %s", udec(read().a));
      return true;
    case DW_OP_deref_size:
      std::printf("DW_OP_deref_size: %" PRId64, as_signed(read().a));
      return true;
    case DW_OP_xderef_size:
      std::printf("DW_OP_xderef_size: %" PRId64, as_signed(read().a));
      return true;
    // The operand is relative to the unit, so the unit's offset is added: in a unit at 0x100,
    // 0x0010 shows as 0x110 and 0xfff0, taken as -16, as 0xf0.
    case DW_OP_call2:
      // The offset is shown sign-extended from its two bytes.
      std::printf("DW_OP_call2: <0x%s>", hex(static_cast<uint64_t>(r.sfield(2)) + unit_offset));
      return true;
    case DW_OP_call4:
      std::printf("DW_OP_call4: <0x%s>", hex(static_cast<uint64_t>(r.sfield(4)) + unit_offset));
      return true;
    case DW_OP_call_ref:
      // Frame info passes an offset size of 0, so the operand's width is unknown and nothing after
      // it could be decoded in step.
      if (version == -1) {
        std::printf("(DW_OP_call_ref in frame info)");
        return false;
      }
      // This operand is already an offset in the whole section, unlike that of DW_OP_call2 and
      // DW_OP_call4, so no unit offset is added.
      std::printf("DW_OP_call_ref: <0x%s>", hex(read().a));
      return true;
    case DW_OP_bit_piece: {
      operands o = read();
      std::printf("DW_OP_bit_piece: size: %s offset: %s ", udec(o.a), udec(o.b));
      return true;
    }
    case DW_OP_implicit_value: {
      uint64_t length = r.uleb_field();
      std::printf("DW_OP_implicit_value");
      // The block is data, not operations; decoding resumes at the position show_block_bytes
      // returns.
      r.set_pos(show_block_bytes(r, r.pos(), length));
      return true;
    }
    case DW_OP_GNU_push_tls_address:
      std::printf("DW_OP_GNU_push_tls_address or DW_OP_HP_unknown");
      return true;
    case DW_OP_GNU_encoded_addr: {
      // An encoding byte missing at the end counts as 0, the absolute pointer form.
      unsigned encoding = r.more() ? r.field_u8() : 0;
      uint64_t addr = read_encoded_value(r, encoding, sec);
      std::printf("DW_OP_GNU_encoded_addr: fmt:%02x addr:", encoding);
      print_dwarf_value(addr, pointer_size);
      return true;
    }
    case DW_OP_GNU_implicit_pointer: {
      if (version == -1) {
        std::printf("(DW_OP_GNU_implicit_pointer in frame info)");
        return false;
      }
      operands o = read();
      std::printf("DW_OP_GNU_implicit_pointer: <0x%s> %s", hex(o.a), sdec(as_signed(o.b)));
      return true;
    }
    case DW_OP_GNU_entry_value: {
      uint64_t length = r.uleb_field();
      if (length > r.left()) length = r.left();
      // The outermost expression runs at depth 1. An entry value met at depth 64 is shown as empty
      // parentheses, which keeps the recursion finite on the stack.
      std::printf("DW_OP_GNU_entry_value: (");
      // Nesting is bounded by the bytes: each level takes at least two.
      if (depth < 64 && show_location_expression(r, r.pos(), pointer_size, offset_size, version,
                                                 length, unit_offset, sec))
        *frame_base = 1;
      std::printf(")");
      // The nested call worked on its own cursor, so this one still stands at the block's start
      // and must step over it, even when the depth limit left it unshown.
      r.step(length);
      return true;
    }
    case DW_OP_GNU_const_type: {
      uint64_t type = r.uleb_field();
      // The length is a single byte here, not LEB128 as in DW_OP_implicit_value, so a constant has
      // at most 255 bytes.
      uint64_t length = r.field(1);
      std::printf("DW_OP_GNU_const_type: <0x%s> ", hex(unit_offset + type));
      r.set_pos(show_block_bytes(r, r.pos(), length));
      return true;
    }
    case DW_OP_GNU_regval_type: {
      operands o = read();
      std::printf("DW_OP_GNU_regval_type: %s (%s)", udec(o.a), dwarf_register_name(o.a, true));
      std::printf(" <0x%s>", hex(unit_offset + o.b));
      return true;
    }
    case DW_OP_GNU_deref_type: {
      operands o = read();
      std::printf("DW_OP_GNU_deref_type: %" PRId64, as_signed(o.a));
      std::printf(" <0x%s>", hex(unit_offset + o.b));
      return true;
    }
    case DW_OP_GNU_convert:
    case DW_OP_GNU_reinterpret: {
      // Type 0 stands for the generic type and must stay 0: in a unit at 0x200, operand 0x2a shows
      // as 0x22a but operand 0 as 0.
      uint64_t type = read().a;
      std::printf("%s <0x%s>",
                  op == DW_OP_GNU_convert ? "DW_OP_GNU_convert" : "DW_OP_GNU_reinterpret",
                  hex(type ? unit_offset + type : 0));
      return true;
    }
    case DW_OP_GNU_parameter_ref:
      std::printf("DW_OP_GNU_parameter_ref: <0x%s>", hex(unit_offset + read().a));
      return true;
    case DW_OP_GNU_addr_index:
      std::printf("DW_OP_GNU_addr_index <0x%s>", hex(read().a));
      return true;
    case DW_OP_GNU_const_index:
      std::printf("DW_OP_GNU_const_index <0x%s>", hex(read().a));
      return true;
    // The gaps between the ranges tested below are operations with operands, such as DW_OP_pick
    // and DW_OP_plus_uconst, which have cases above.
    default:
      break;
  }
  // Operations shown by their name alone.
  bool plain = op == DW_OP_deref || (op >= DW_OP_dup && op <= DW_OP_over) ||
               (op >= DW_OP_swap && op <= DW_OP_plus) || (op >= DW_OP_shl && op <= DW_OP_xor) ||
               (op >= DW_OP_eq && op <= DW_OP_ne) ||
               (op >= DW_OP_nop && op <= DW_OP_push_object_address) ||
               op == DW_OP_form_tls_address || op == DW_OP_call_frame_cfa ||
               op == DW_OP_stack_value || (op >= DW_OP_HP_is_value && op <= DW_OP_HP_tls) ||
               op == DW_OP_GNU_uninit || op == DW_OP_PGI_omp_thread_num;
  const char *name = plain ? dwarf_op_name(op) : nullptr;
  if (name != nullptr) {
    std::printf("%s", name);
    return true;
  }
  // The operand length of an operation not known here cannot be told, so the walk stops rather
  // than take operand bytes for opcodes.
  std::printf(op >= DW_OP_lo_user ? "(User defined location op)" : "(Unknown location op)");
  return false;
}

}  // namespace

// Returns 1 when DW_OP_fbreg occurred, else 0. `start` is a position in `whole`, whose own
// position does not move; an empty expression prints nothing.
int show_location_expression(const vof_cursor &whole, size_t start, unsigned pointer_size,
                             unsigned offset_size, int version, uint64_t length,
                             uint64_t unit_offset, const dwarf_loaded_section *sec) {
  // Shared by the nested calls, so every exit from the loop must reach the decrement below; that
  // is why a stop is a break and not a return.
  static unsigned depth;
  int frame_base = 0;
  // Compares `length` with the room left instead of adding first, so a huge length cannot wrap:
  // with 100 bytes, start 90 and length 20 give end 100.
  size_t end = start >= whole.whole() || length > whole.whole() - start ? whole.whole()
                                                                        : start + size_t(length);
  vof_cursor r = whole.at(start, end);
  ++depth;
  while (r.more()) {
    unsigned op = r.field_u8();
    if (!show_operation(r, op, pointer_size, offset_size, version, unit_offset, sec, &frame_base,
                        depth))
      break;
    // Tested after the operation has taken its operands, so no separator trails the last one.
    if (r.more()) std::printf("; ");
  }
  --depth;
  return frame_base;
}
