// Call-frame information for every reader and writer of it: the sizes of
// pointer encodings, the operand shapes of the call-frame instructions and
// a decoder of one instruction, the fixed fields of a CIE, and the row
// machine that turns instructions into the rule table.  The linker's
// .eh_frame editor, the dumps' frame display and the assembler's encoder
// all take their sizes and shapes from here.  Header-only, like the
// cursor, for the tools that do without the library.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "vof/support/bytes.h"

// The size of a value in a pointer encoding: the address size for
// DW_EH_PE_absptr, 2, 4 or 8 for the fixed formats (signed or not), and 0
// where the bytes decide (LEB128) or the format is no DWARF one.  Each user
// keeps its own answer for 0.
constexpr unsigned dwarf_eh_pe_size(unsigned encoding, unsigned address_size) {
  switch (encoding & 0x07) {
    case DW_EH_PE_absptr:
      return address_size;
    case DW_EH_PE_udata2:
      return 2;
    case DW_EH_PE_udata4:
      return 4;
    case DW_EH_PE_udata8:
      return 8;
    default:
      return 0;
  }
}

// The operands of one call-frame instruction.
enum class dwarf_cfa_operand : uint8_t {
  none,
  uleb,
  sleb,
  u8,
  u16,
  u32,
  u64,
  address,  // DW_CFA_set_loc: an address in the CIE's pointer encoding
  block,    // a ULEB128 length, then that many bytes (an expression)
};

struct dwarf_cfa_shape {
  bool known;
  dwarf_cfa_operand first, second;
};

// The shape of an instruction by its opcode byte; the three whose operand
// sits in the low six bits (advance_loc, offset, restore) by their high two.
constexpr dwarf_cfa_shape dwarf_cfa_shape_of(uint8_t op) {
  using O = dwarf_cfa_operand;
  switch (op & DW_CFA_high_mask) {
    case DW_CFA_advance_loc:
    case DW_CFA_restore:
      return {true, O::none, O::none};
    case DW_CFA_offset:
      return {true, O::uleb, O::none};
    default:
      break;
  }
  switch (op) {
    case DW_CFA_nop:
    case DW_CFA_remember_state:
    case DW_CFA_restore_state:
    case DW_CFA_GNU_window_save:
      return {true, O::none, O::none};
    case DW_CFA_set_loc:
      return {true, O::address, O::none};
    case DW_CFA_advance_loc1:
      return {true, O::u8, O::none};
    case DW_CFA_advance_loc2:
      return {true, O::u16, O::none};
    case DW_CFA_advance_loc4:
      return {true, O::u32, O::none};
    case DW_CFA_MIPS_advance_loc8:
      return {true, O::u64, O::none};
    case DW_CFA_restore_extended:
    case DW_CFA_undefined:
    case DW_CFA_same_value:
    case DW_CFA_def_cfa_register:
    case DW_CFA_def_cfa_offset:
    case DW_CFA_GNU_args_size:
      return {true, O::uleb, O::none};
    case DW_CFA_def_cfa_offset_sf:
      return {true, O::sleb, O::none};
    case DW_CFA_offset_extended:
    case DW_CFA_register:
    case DW_CFA_def_cfa:
    case DW_CFA_val_offset:
    case DW_CFA_GNU_negative_offset_extended:
      return {true, O::uleb, O::uleb};
    case DW_CFA_offset_extended_sf:
    case DW_CFA_def_cfa_sf:
    case DW_CFA_val_offset_sf:
      return {true, O::uleb, O::sleb};
    case DW_CFA_def_cfa_expression:
      return {true, O::block, O::none};
    case DW_CFA_expression:
    case DW_CFA_val_expression:
      return {true, O::uleb, O::block};
    default:
      return {false, O::none, O::none};
  }
}

// One decoded instruction.  `opcode` is the byte with the low six bits of
// advance_loc, offset and restore cleared; `low` holds those bits.
struct dwarf_cfa_insn {
  uint8_t byte = 0;
  uint8_t opcode = 0;
  uint8_t low = 0;
  uint64_t operand[2] = {0, 0};  // sleb operands as their two's complement
  size_t set_loc_at = 0;         // where set_loc's address lies
  std::span<const uint8_t> block;
};

// Decodes the instruction at the cursor (strict reads); `address_size`
// is the size of set_loc's operand, 0 when the encoding has none.  False
// for an unknown opcode, a set_loc without a size, or operands past the
// end (the cursor has then failed or stands where the decoding stopped).
inline bool dwarf_decode_cfa_insn(vof_cursor &c, unsigned address_size, dwarf_cfa_insn *insn) {
  *insn = dwarf_cfa_insn{};
  insn->byte = c.u8();
  if (c.failed()) return false;
  bool packed = (insn->byte & DW_CFA_high_mask) != 0;
  insn->opcode = packed ? uint8_t(insn->byte & DW_CFA_high_mask) : insn->byte;
  insn->low = packed ? uint8_t(insn->byte & DW_CFA_low_operand_mask) : 0;
  dwarf_cfa_shape shape = dwarf_cfa_shape_of(insn->byte);
  if (!shape.known) return false;
  dwarf_cfa_operand kinds[2] = {shape.first, shape.second};
  for (unsigned i = 0; i < 2; ++i) {
    uint64_t &v = insn->operand[i];
    switch (kinds[i]) {
      case dwarf_cfa_operand::none:
        break;
      case dwarf_cfa_operand::uleb:
        v = c.uleb();
        break;
      case dwarf_cfa_operand::sleb:
        v = static_cast<uint64_t>(c.sleb());
        break;
      case dwarf_cfa_operand::u8:
        v = c.u8();
        break;
      case dwarf_cfa_operand::u16:
        v = c.u16();
        break;
      case dwarf_cfa_operand::u32:
        v = c.u32();
        break;
      case dwarf_cfa_operand::u64:
        v = c.u64();
        break;
      case dwarf_cfa_operand::address:
        if (address_size == 0) return false;
        insn->set_loc_at = c.pos();
        v = c.uval(address_size);
        break;
      case dwarf_cfa_operand::block: {
        uint64_t length = c.uleb();
        if (c.failed() || length > c.remaining()) {
          c.fail();
          return false;
        }
        insn->block = c.bytes(size_t(length));
        break;
      }
    }
  }
  return c.ok();
}

// The fixed fields of a CIE after its CIE id.
struct dwarf_cie_fields {
  unsigned version = 0;
  std::string_view augmentation;
  unsigned address_size = 0;           // version 4
  unsigned segment_selector_size = 0;  // version 4
  uint64_t code_align = 0;
  int64_t data_align = 0;
  uint64_t ra_column = 0;
};

// Reads version, augmentation, (version 4) address and segment selector
// sizes, alignment factors and return-address column, strictly.  An "eh"
// augmentation is followed by a pointer of `eh_pointer_size` bytes, which
// is skipped.  False when a field is missing.
inline bool dwarf_read_cie_fields(vof_cursor &c, unsigned eh_pointer_size, dwarf_cie_fields *f) {
  f->version = c.u8();
  f->augmentation = c.cstr();
  if (c.failed()) return false;
  if (f->augmentation.starts_with("eh")) c.skip(eh_pointer_size);
  if (f->version >= 4) {
    f->address_size = c.u8();
    f->segment_selector_size = c.u8();
  }
  f->code_align = c.uleb();
  f->data_align = c.sleb();
  f->ra_column = f->version == 1 ? c.u8() : c.uleb();
  return c.ok();
}

// The rule of one register or of the CFA in a row of the table.
struct dwarf_cfa_rule {
  enum kind_t : uint8_t {
    unset,  // no instruction named the register
    undefined,
    same_value,
    offset,      // saved at CFA + value
    val_offset,  // the value is CFA + value
    reg,         // in register `value`
    expression,  // saved at the address the expression computes
    val_expression,
  } kind = unset;
  int64_t value = 0;
  std::span<const uint8_t> expr;
};

// One row: from `location` on, the CFA is register + offset (or an
// expression) and each register has its rule.
struct dwarf_cfa_row {
  uint64_t location = 0;
  uint64_t cfa_register = 0;
  int64_t cfa_offset = 0;
  std::span<const uint8_t> cfa_expression;  // empty: register + offset
  std::vector<dwarf_cfa_rule> rules;        // by register number
};

// The row machine: applies decoded instructions to the current row, keeps
// the remember/restore stack and the CIE's initial row for the restore
// instructions.  Registers past `max_register` are refused.
class dwarf_cfa_machine {
 public:
  dwarf_cfa_machine(uint64_t code_align, int64_t data_align, uint64_t max_register)
      : code_align_(code_align), data_align_(data_align), max_register_(max_register) {}

  dwarf_cfa_row row;
  // The row after the CIE's initial instructions, which restore goes back to.
  void set_initial() { initial_ = row; }

  // Applies one instruction; the location moves by advance instructions
  // (set_loc's operand is taken as the new location).  False for a register
  // past the limit, a restore_state with nothing remembered, or an opcode
  // the machine does not apply.
  bool apply(const dwarf_cfa_insn &in) {
    switch (in.opcode) {
      case DW_CFA_advance_loc:
        row.location += in.low * code_align_;
        return true;
      case DW_CFA_advance_loc1:
      case DW_CFA_advance_loc2:
      case DW_CFA_advance_loc4:
      case DW_CFA_MIPS_advance_loc8:
        row.location += in.operand[0] * code_align_;
        return true;
      case DW_CFA_set_loc:
        row.location = in.operand[0];
        return true;
      case DW_CFA_offset:
        return set(in.low, dwarf_cfa_rule::offset, int64_t(in.operand[0]) * data_align_);
      case DW_CFA_offset_extended:
        return set(in.operand[0], dwarf_cfa_rule::offset, int64_t(in.operand[1]) * data_align_);
      case DW_CFA_offset_extended_sf:
        return set(in.operand[0], dwarf_cfa_rule::offset, int64_t(in.operand[1]) * data_align_);
      case DW_CFA_GNU_negative_offset_extended:
        return set(in.operand[0], dwarf_cfa_rule::offset, -int64_t(in.operand[1]) * data_align_);
      case DW_CFA_val_offset:
      case DW_CFA_val_offset_sf:
        return set(in.operand[0], dwarf_cfa_rule::val_offset, int64_t(in.operand[1]) * data_align_);
      case DW_CFA_restore:
        return restore(in.low);
      case DW_CFA_restore_extended:
        return restore(in.operand[0]);
      case DW_CFA_undefined:
        return set(in.operand[0], dwarf_cfa_rule::undefined, 0);
      case DW_CFA_same_value:
        return set(in.operand[0], dwarf_cfa_rule::same_value, 0);
      case DW_CFA_register:
        return set(in.operand[0], dwarf_cfa_rule::reg, int64_t(in.operand[1]));
      case DW_CFA_expression:
      case DW_CFA_val_expression:
        if (!set(in.operand[0],
                 in.opcode == DW_CFA_expression ? dwarf_cfa_rule::expression
                                                : dwarf_cfa_rule::val_expression,
                 0))
          return false;
        row.rules[size_t(in.operand[0])].expr = in.block;
        return true;
      case DW_CFA_remember_state:
        stack_.push_back(row);
        return true;
      case DW_CFA_restore_state: {
        if (stack_.empty()) return false;
        uint64_t location = row.location;
        row = stack_.back();
        row.location = location;
        stack_.pop_back();
        return true;
      }
      case DW_CFA_def_cfa:
        row.cfa_register = in.operand[0];
        row.cfa_offset = int64_t(in.operand[1]);
        row.cfa_expression = {};
        return true;
      case DW_CFA_def_cfa_sf:
        row.cfa_register = in.operand[0];
        row.cfa_offset = int64_t(in.operand[1]) * data_align_;
        row.cfa_expression = {};
        return true;
      case DW_CFA_def_cfa_register:
        row.cfa_register = in.operand[0];
        row.cfa_expression = {};
        return true;
      case DW_CFA_def_cfa_offset:
        row.cfa_offset = int64_t(in.operand[0]);
        return true;
      case DW_CFA_def_cfa_offset_sf:
        row.cfa_offset = int64_t(in.operand[0]) * data_align_;
        return true;
      case DW_CFA_def_cfa_expression:
        row.cfa_expression = in.block;
        return true;
      case DW_CFA_nop:
      case DW_CFA_GNU_args_size:
      case DW_CFA_GNU_window_save:
        return true;
      default:
        return false;
    }
  }

 private:
  bool set(uint64_t reg, dwarf_cfa_rule::kind_t kind, int64_t value) {
    if (reg > max_register_) return false;
    if (row.rules.size() <= reg) row.rules.resize(size_t(reg) + 1);
    row.rules[size_t(reg)] = {kind, value, {}};
    return true;
  }
  bool restore(uint64_t reg) {
    if (reg > max_register_) return false;
    dwarf_cfa_rule rule;
    if (reg < initial_.rules.size()) rule = initial_.rules[size_t(reg)];
    if (row.rules.size() <= reg) row.rules.resize(size_t(reg) + 1);
    row.rules[size_t(reg)] = rule;
    return true;
  }

  uint64_t code_align_;
  int64_t data_align_;
  uint64_t max_register_;
  dwarf_cfa_row initial_;
  std::vector<dwarf_cfa_row> stack_;
};
