// Location expressions: DW_OP programs printed operation by operation,
// operands bounded by the expression's end.  Nothing is evaluated.
#include <cinttypes>
#include <cstdio>

#include "kitra/dwarf/dwarf_units.h"
#include "libmoru/dwarf_names.h"

namespace {

const char *hex(uint64_t v) { return dwarf_value_text('x', v, 0); }
const char *udec(uint64_t v) { return dwarf_value_text('u', v, 0); }
const char *sdec(int64_t v) { return dwarf_value_text('d', static_cast<uint64_t>(v), 0); }

// Prints one operation; false when the decoding must stop here.
bool show_operation(vof_cursor &r, unsigned op, unsigned pointer_size, unsigned offset_size,
                    int version, uint64_t unit_offset, const dwarf_loaded_section *sec,
                    int *frame_base, unsigned depth) {
  if (op >= 0x30 && op <= 0x4f) {
    std::printf("DW_OP_lit%d", op - 0x30);
    return true;
  }
  if (op >= 0x50 && op <= 0x6f) {
    std::printf("DW_OP_reg%d (%s)", op - 0x50, dwarf_register_name(op - 0x50, true));
    return true;
  }
  if (op >= 0x70 && op <= 0x8f) {
    int64_t offset = r.sleb_field();
    std::printf("DW_OP_breg%d (%s): %s", op - 0x70, dwarf_register_name(op - 0x70, true),
                sdec(offset));
    return true;
  }
  switch (op) {
    case 0x03:
      std::printf("DW_OP_addr: %s", hex(r.field(pointer_size)));
      return true;
    case 0x08:
      std::printf("DW_OP_const1u: %" PRIu64, r.field(1));
      return true;
    case 0x09:
      std::printf("DW_OP_const1s: %" PRId64, r.sfield(1));
      return true;
    case 0x0a:
      std::printf("DW_OP_const2u: %" PRIu64, r.field(2));
      return true;
    case 0x0b:
      std::printf("DW_OP_const2s: %" PRId64, r.sfield(2));
      return true;
    case 0x0c:
      std::printf("DW_OP_const4u: %" PRIu64, r.field(4));
      return true;
    case 0x0d:
      std::printf("DW_OP_const4s: %" PRId64, r.sfield(4));
      return true;
    case 0x0e: {
      uint64_t a = r.field(4);
      uint64_t b = r.field(4);
      std::printf("DW_OP_const8u: %" PRIu64 " %" PRIu64, a, b);
      return true;
    }
    case 0x0f: {
      int64_t a = r.sfield(4);
      int64_t b = r.sfield(4);
      std::printf("DW_OP_const8s: %" PRId64 " %" PRId64, a, b);
      return true;
    }
    case 0x10:
      std::printf("DW_OP_constu: %s", udec(r.uleb_field()));
      return true;
    case 0x11:
      std::printf("DW_OP_consts: %s", sdec(r.sleb_field()));
      return true;
    case 0x15:
      std::printf("DW_OP_pick: %" PRId64, static_cast<int64_t>(r.field(1)));
      return true;
    case 0x23:
      std::printf("DW_OP_plus_uconst: %s", udec(r.uleb_field()));
      return true;
    case 0x28:
      std::printf("DW_OP_bra: %" PRId64, r.sfield(2));
      return true;
    case 0x2f:
      std::printf("DW_OP_skip: %" PRId64, r.sfield(2));
      return true;
    case 0x90: {
      uint64_t reg = r.uleb_field();
      std::printf("DW_OP_regx: %s (%s)", udec(reg), dwarf_register_name(reg, true));
      return true;
    }
    case 0x91:
      *frame_base = 1;
      std::printf("DW_OP_fbreg: %s", sdec(r.sleb_field()));
      return true;
    case 0x92: {
      uint64_t reg = r.uleb_field();
      int64_t offset = r.sleb_field();
      std::printf("DW_OP_bregx: %s (%s) %s", udec(reg), dwarf_register_name(reg, true),
                  sdec(offset));
      return true;
    }
    case 0x93:
      std::printf("DW_OP_piece: %s", udec(r.uleb_field()));
      return true;
    case 0x94:
      std::printf("DW_OP_deref_size: %" PRId64, static_cast<int64_t>(r.field(1)));
      return true;
    case 0x95:
      std::printf("DW_OP_xderef_size: %" PRId64, static_cast<int64_t>(r.field(1)));
      return true;
    case 0x98:
      std::printf("DW_OP_call2: <0x%s>", hex(static_cast<uint64_t>(r.sfield(2)) + unit_offset));
      return true;
    case 0x99:
      std::printf("DW_OP_call4: <0x%s>", hex(static_cast<uint64_t>(r.sfield(4)) + unit_offset));
      return true;
    case 0x9a:
      if (version == -1) {
        std::printf("(DW_OP_call_ref in frame info)");
        return false;
      }
      std::printf("DW_OP_call_ref: <0x%s>",
                  hex(r.field(version == 2 ? pointer_size : offset_size)));
      return true;
    case 0x9d: {
      uint64_t size = r.uleb_field();
      uint64_t offset = r.uleb_field();
      std::printf("DW_OP_bit_piece: size: %s offset: %s ", udec(size), udec(offset));
      return true;
    }
    case 0x9e: {
      uint64_t length = r.uleb_field();
      std::printf("DW_OP_implicit_value");
      r.set_pos(show_block_bytes(r, r.pos(), length));
      return true;
    }
    case 0xe0:
      std::printf("DW_OP_GNU_push_tls_address or DW_OP_HP_unknown");
      return true;
    case 0xf1: {
      unsigned encoding = r.more() ? r.field_u8() : 0;
      uint64_t addr = read_encoded_value(r, encoding, sec);
      std::printf("DW_OP_GNU_encoded_addr: fmt:%02x addr:", encoding);
      print_dwarf_value(addr, pointer_size);
      return true;
    }
    case 0xf2: {
      if (version == -1) {
        std::printf("(DW_OP_GNU_implicit_pointer in frame info)");
        return false;
      }
      uint64_t ref = r.field(version == 2 ? pointer_size : offset_size);
      int64_t offset = r.sleb_field();
      std::printf("DW_OP_GNU_implicit_pointer: <0x%s> %s", hex(ref), sdec(offset));
      return true;
    }
    case 0xf3: {
      uint64_t length = r.uleb_field();
      if (length > r.left()) length = r.left();
      std::printf("DW_OP_GNU_entry_value: (");
      // Nesting is bounded by the bytes: each level takes at least two.
      if (depth < 64 && show_location_expression(r, r.pos(), pointer_size, offset_size, version,
                                                 length, unit_offset, sec))
        *frame_base = 1;
      std::printf(")");
      r.step(length);
      return true;
    }
    case 0xf4: {
      uint64_t type = r.uleb_field();
      uint64_t length = r.field(1);
      std::printf("DW_OP_GNU_const_type: <0x%s> ", hex(unit_offset + type));
      r.set_pos(show_block_bytes(r, r.pos(), length));
      return true;
    }
    case 0xf5: {
      uint64_t reg = r.uleb_field();
      uint64_t type = r.uleb_field();
      std::printf("DW_OP_GNU_regval_type: %s (%s)", udec(reg), dwarf_register_name(reg, true));
      std::printf(" <0x%s>", hex(unit_offset + type));
      return true;
    }
    case 0xf6: {
      int64_t size = static_cast<int64_t>(r.field(1));
      uint64_t type = r.uleb_field();
      std::printf("DW_OP_GNU_deref_type: %" PRId64, size);
      std::printf(" <0x%s>", hex(unit_offset + type));
      return true;
    }
    case 0xf7:
    case 0xf9: {
      uint64_t type = r.uleb_field();
      std::printf("%s <0x%s>", op == 0xf7 ? "DW_OP_GNU_convert" : "DW_OP_GNU_reinterpret",
                  hex(type ? unit_offset + type : 0));
      return true;
    }
    case 0xfa:
      std::printf("DW_OP_GNU_parameter_ref: <0x%s>", hex(unit_offset + r.field(4)));
      return true;
    case 0xfb:
      std::printf("DW_OP_GNU_addr_index <0x%s>", hex(r.uleb_field()));
      return true;
    case 0xfc:
      std::printf("DW_OP_GNU_const_index <0x%s>", hex(r.uleb_field()));
      return true;
    default:
      break;
  }
  bool plain = op == 0x06 || (op >= 0x12 && op <= 0x14) || (op >= 0x16 && op <= 0x22) ||
               (op >= 0x24 && op <= 0x27) || (op >= 0x29 && op <= 0x2e) ||
               (op >= 0x96 && op <= 0x97) || op == 0x9b || op == 0x9c || op == 0x9f ||
               (op >= 0xe1 && op <= 0xe6) || op == 0xf0 || op == 0xf8;
  const char *name = plain ? dwarf_op_name(op) : nullptr;
  if (name != nullptr) {
    std::printf("%s", name);
    return true;
  }
  std::printf(op >= 0xe0 ? "(User defined location op)" : "(Unknown location op)");
  return false;
}

}  // namespace

int show_location_expression(const vof_cursor &whole, size_t start, unsigned pointer_size,
                             unsigned offset_size, int version, uint64_t length,
                             uint64_t unit_offset, const dwarf_loaded_section *sec) {
  static unsigned depth;
  int frame_base = 0;
  size_t end = start >= whole.whole() || length > whole.whole() - start ? whole.whole()
                                                                        : start + size_t(length);
  vof_cursor r = whole.at(start, end);
  ++depth;
  while (r.more()) {
    unsigned op = r.field_u8();
    if (!show_operation(r, op, pointer_size, offset_size, version, unit_offset, sec, &frame_base,
                        depth))
      break;
    if (r.more()) std::printf("; ");
  }
  --depth;
  return frame_base;
}
