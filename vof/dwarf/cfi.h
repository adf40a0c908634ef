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
#include "vof/dwarf/reading.h"
#include "vof/dwarf/units.h"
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
  uint64_t block_length = 0;     // an expression's length as the bytes give it
  std::span<const uint8_t> block;
};

// How the decoding of one instruction ended.
enum class dwarf_cfa_status : uint8_t {
  ok,
  unknown_opcode,  // the cursor stands past the opcode byte
  no_address,      // set_loc without an address size: the caller reads it
  bad_block,       // a block longer than what is left; `block_length` says how long
  truncated,       // strict reading only: operands past the end
};

// Decodes the instruction at the cursor.  Strict reading fails the cursor
// on operands past the end; lenient reading (the dumps') takes what is
// there, so that the caller's walk stops at the end.  `address_size` is the
// size of set_loc's operand, 0 to leave it to the caller.
inline dwarf_cfa_status dwarf_decode_cfa(vof_cursor &c, unsigned address_size, dwarf_reading mode,
                                         dwarf_cfa_insn *insn) {
  using S = dwarf_cfa_status;
  const bool strict = mode == dwarf_reading::strict;
  *insn = dwarf_cfa_insn{};
  insn->byte = strict ? c.u8() : c.field_u8();
  if (c.failed()) return S::truncated;
  bool packed = (insn->byte & DW_CFA_high_mask) != 0;
  insn->opcode = packed ? uint8_t(insn->byte & DW_CFA_high_mask) : insn->byte;
  insn->low = packed ? uint8_t(insn->byte & DW_CFA_low_operand_mask) : 0;
  dwarf_cfa_shape shape = dwarf_cfa_shape_of(insn->byte);
  if (!shape.known) return S::unknown_opcode;
  dwarf_numbers numbers(c, mode);
  auto fixed = [&](unsigned n) { return strict ? c.uval(n) : c.field(n); };
  dwarf_cfa_operand kinds[2] = {shape.first, shape.second};
  for (unsigned i = 0; i < 2; ++i) {
    uint64_t &v = insn->operand[i];
    switch (kinds[i]) {
      case dwarf_cfa_operand::none:
        break;
      case dwarf_cfa_operand::uleb:
        v = strict ? c.uleb() : numbers.uleb();
        break;
      case dwarf_cfa_operand::sleb:
        v = static_cast<uint64_t>(strict ? c.sleb() : numbers.sleb());
        break;
      case dwarf_cfa_operand::u8:
        v = fixed(1);
        break;
      case dwarf_cfa_operand::u16:
        v = fixed(2);
        break;
      case dwarf_cfa_operand::u32:
        v = fixed(4);
        break;
      case dwarf_cfa_operand::u64:
        v = fixed(8);
        break;
      case dwarf_cfa_operand::address:
        if (address_size == 0) return S::no_address;
        insn->set_loc_at = c.pos();
        v = fixed(address_size);
        break;
      case dwarf_cfa_operand::block: {
        uint64_t length = strict ? c.uleb() : numbers.uleb();
        insn->block_length = length;
        if (c.failed()) return S::truncated;
        if (length > c.remaining()) {
          if (strict) c.fail();
          return S::bad_block;
        }
        if (length != 0) insn->block = {c.data() + c.pos(), size_t(length)};
        c.step(length);
        break;
      }
    }
  }
  return c.ok() ? S::ok : S::truncated;
}

// Strict decoding of the instruction at the cursor: false for an unknown
// opcode, a set_loc without a size, or operands past the end (the cursor
// has then failed or stands where the decoding stopped).
inline bool dwarf_decode_cfa_insn(vof_cursor &c, unsigned address_size, dwarf_cfa_insn *insn) {
  return dwarf_decode_cfa(c, address_size, dwarf_reading::strict, insn) == dwarf_cfa_status::ok;
}

// The register whose rule an instruction sets or restores, if it names one
// (the CFA's own register does not count).
inline bool dwarf_cfa_rule_register(const dwarf_cfa_insn &in, uint64_t *reg) {
  switch (in.opcode) {
    case DW_CFA_offset:
    case DW_CFA_restore:
      *reg = in.low;
      return true;
    case DW_CFA_offset_extended:
    case DW_CFA_val_offset:
    case DW_CFA_restore_extended:
    case DW_CFA_undefined:
    case DW_CFA_same_value:
    case DW_CFA_register:
    case DW_CFA_expression:
    case DW_CFA_val_expression:
    case DW_CFA_offset_extended_sf:
    case DW_CFA_val_offset_sf:
    case DW_CFA_GNU_negative_offset_extended:
      *reg = in.operand[0];
      return true;
    default:
      return false;
  }
}

// The fixed fields of a CIE after its CIE id, and what its augmentation
// data says.
struct dwarf_cie_fields {
  unsigned version = 0;
  std::string_view augmentation;
  unsigned address_size = 0;           // version 4
  unsigned segment_selector_size = 0;  // version 4
  uint64_t code_align = 0;
  int64_t data_align = 0;
  uint64_t ra_column = 0;
  // From a "z" augmentation's data.
  std::span<const uint8_t> augmentation_data;
  unsigned fde_encoding = 0;  // 'R'; 0 (absptr) when absent
  unsigned personality_encoding = 0;
  unsigned lsda_encoding = 0;
};

// Why a CIE's fields were refused.
enum class dwarf_cie_status : uint8_t {
  ok,
  no_terminator,     // the augmentation string runs to the end
  bad_address_size,  // version 4: 0 or more than 8
  bad_segment_size,  // version 4: more than 8, or with the address more than 8
  truncated,         // strict reading only
};

// Reads version, augmentation, (version 4) address and segment selector
// sizes, alignment factors and return-address column.  An "eh"
// augmentation is followed by a pointer of `eh_pointer_size` bytes, which
// is skipped (the dumps take only the plain "eh" as having one, the linker
// any augmentation opening with it).  Lenient reading takes missing fields
// as 0.
inline dwarf_cie_status dwarf_read_cie(vof_cursor &c, unsigned eh_pointer_size, dwarf_reading mode,
                                       dwarf_cie_fields *f) {
  using S = dwarf_cie_status;
  const bool strict = mode == dwarf_reading::strict;
  dwarf_numbers numbers(c, mode);
  if (strict) {
    f->version = c.u8();
    f->augmentation = c.cstr();
    if (c.failed()) return S::truncated;
  } else {
    f->version = c.field_u8();
    f->augmentation = c.string_field();
    if (c.pos() + f->augmentation.size() >= c.size()) return S::no_terminator;
    c.step(f->augmentation.size() + 1);
  }
  if (strict ? f->augmentation.starts_with("eh") : f->augmentation == "eh")
    strict ? static_cast<void>(c.skip(eh_pointer_size)) : c.step(eh_pointer_size);
  if (f->version >= 4) {
    f->address_size = strict ? c.u8() : c.field_u8();
    if (!strict && (f->address_size == 0 || f->address_size > 8)) return S::bad_address_size;
    f->segment_selector_size = strict ? c.u8() : c.field_u8();
    if (!strict && (f->segment_selector_size > 8 || f->segment_selector_size + f->address_size > 8))
      return S::bad_segment_size;
  }
  f->code_align = strict ? c.uleb() : numbers.uleb();
  f->data_align = strict ? c.sleb() : numbers.sleb();
  if (f->version == 1)
    f->ra_column = strict ? c.u8() : c.field_u8();
  else
    f->ra_column = strict ? c.uleb() : numbers.uleb();
  return c.ok() ? S::ok : S::truncated;
}

// Strict reading of the fixed fields; false when one is missing.
inline bool dwarf_read_cie_fields(vof_cursor &c, unsigned eh_pointer_size, dwarf_cie_fields *f) {
  return dwarf_read_cie(c, eh_pointer_size, dwarf_reading::strict, f) == dwarf_cie_status::ok;
}

// A "z" augmentation's data, read leniently as the dumps show it: its
// length, then the encodings its letters announce ('L', 'P' and its
// pointer, 'R'; 'S' has none; any other letter ends the reading).  A
// pointer of an encoding without a fixed size takes `pointer_size` bytes.
// False when the length runs past the entry, the cursor then unmoved but
// for the length.
inline bool dwarf_read_cie_augmentation(vof_cursor &c, unsigned pointer_size, uint64_t *length,
                                        dwarf_cie_fields *f) {
  *length = c.uleb_field();
  if (c.pos() > c.size() || *length > c.size() - c.pos()) return false;
  size_t n = size_t(*length);
  if (n != 0) f->augmentation_data = {c.data() + c.pos(), n};
  vof_cursor data = c.at(c.pos(), c.pos() + n);
  std::string_view letters = f->augmentation;
  for (size_t i = 1; i < letters.size() && data.more(); ++i) {
    char letter = letters[i];
    if (letter == 'L') {
      f->lsda_encoding = data.field_u8();
    } else if (letter == 'P') {
      f->personality_encoding = data.field_u8();
      unsigned size = dwarf_eh_pe_size(f->personality_encoding, pointer_size);
      data.step(size != 0 ? size : pointer_size);
    } else if (letter == 'R') {
      f->fde_encoding = data.field_u8();
    } else if (letter != 'S') {
      break;
    }
  }
  c.step(n);
  return true;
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
  bool cfa_is_expression = false;  // else register + offset
  std::span<const uint8_t> cfa_expression;
  std::vector<dwarf_cfa_rule> rules;  // by register number
};

// The row machine: applies decoded instructions to the current row, keeps
// the remember/restore stack and the CIE's initial row for the restore
// instructions.  Registers past `max_register` are refused.  The stack is
// the machine's own unless the caller lends one that outlives it (the dumps
// keep one for a whole section).  Factored offsets wrap as the target's
// arithmetic would.
class dwarf_cfa_machine {
 public:
  dwarf_cfa_machine(uint64_t code_align, int64_t data_align, uint64_t max_register,
                    std::vector<dwarf_cfa_row> *stack = nullptr)
      : code_align_(code_align),
        data_align_(data_align),
        max_register_(max_register),
        stack_(stack != nullptr ? stack : &own_stack_) {}
  dwarf_cfa_machine(const dwarf_cfa_machine &) = delete;
  dwarf_cfa_machine &operator=(const dwarf_cfa_machine &) = delete;

  dwarf_cfa_row row;
  // The row after the CIE's initial instructions, which restore goes back to.
  void set_initial() { initial_ = row; }
  const dwarf_cfa_row &initial() const { return initial_; }
  // True when a restore_state has a row to go back to.
  bool remembered() const { return !stack_->empty(); }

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
        return set(in.low, dwarf_cfa_rule::offset, factored(in.operand[0]));
      case DW_CFA_offset_extended:
      case DW_CFA_offset_extended_sf:
        return set(in.operand[0], dwarf_cfa_rule::offset, factored(in.operand[1]));
      case DW_CFA_GNU_negative_offset_extended:
        return set(in.operand[0], dwarf_cfa_rule::offset, factored(0 - in.operand[1]));
      case DW_CFA_val_offset:
      case DW_CFA_val_offset_sf:
        return set(in.operand[0], dwarf_cfa_rule::val_offset, factored(in.operand[1]));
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
        stack_->push_back(row);
        return true;
      case DW_CFA_restore_state: {
        if (stack_->empty()) return false;
        uint64_t location = row.location;
        row = std::move(stack_->back());
        row.location = location;
        stack_->pop_back();
        return true;
      }
      case DW_CFA_def_cfa:
      case DW_CFA_def_cfa_sf:
        row.cfa_register = in.operand[0];
        row.cfa_offset =
            in.opcode == DW_CFA_def_cfa ? int64_t(in.operand[1]) : factored(in.operand[1]);
        set_cfa_expression(false, {});
        return true;
      case DW_CFA_def_cfa_register:
        row.cfa_register = in.operand[0];
        set_cfa_expression(false, {});
        return true;
      case DW_CFA_def_cfa_offset:
        row.cfa_offset = int64_t(in.operand[0]);
        return true;
      case DW_CFA_def_cfa_offset_sf:
        row.cfa_offset = factored(in.operand[0]);
        return true;
      case DW_CFA_def_cfa_expression:
        set_cfa_expression(true, in.block);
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
  int64_t factored(uint64_t n) const { return int64_t(n * uint64_t(data_align_)); }
  void set_cfa_expression(bool is_expression, std::span<const uint8_t> expr) {
    row.cfa_is_expression = is_expression;
    row.cfa_expression = expr;
  }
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
  std::vector<dwarf_cfa_row> own_stack_;
  std::vector<dwarf_cfa_row> *stack_;
};

// The head of one entry of .debug_frame or .eh_frame.
struct dwarf_cfi_entry_head {
  size_t start = 0;
  uint64_t length = 0;
  bool terminator = false;  // a length of 0; nothing more was read
  unsigned offset_size = 4;
  size_t id_at = 0;  // where the CIE id or pointer lies
  uint64_t id = 0;
  bool is_cie = false;
};

// A CIE as the readers of a section keep it for its FDEs: where it stands,
// its fields, and the row its initial instructions leave.
struct dwarf_cie_record {
  size_t offset = 0;
  dwarf_cie_fields fields;
  dwarf_cfa_row row;
};

// What a walk over one .debug_frame or .eh_frame keeps from entry to
// entry: the CIEs met so far (those read ahead of their place, for an FDE
// pointing forward, apart), and a remember_state stack for the readers
// that let it outlive an entry.  One per section and walk.
struct dwarf_cfi_section {
  explicit dwarf_cfi_section(bool eh) : is_eh(eh) {}
  bool is_eh;  // CIE ids are 0 and FDEs point back to their CIE
  std::vector<dwarf_cie_record> cies, forward_cies;
  std::vector<dwarf_cfa_row> remembered;

  // Reads an entry's length (with the 64-bit escape) and, unless it is a
  // terminator, its CIE id, leniently.
  dwarf_cfi_entry_head read_head(vof_cursor &r) const {
    dwarf_cfi_entry_head h;
    h.start = r.pos();
    dwarf_initial_length l = dwarf_read_initial_length(r);
    h.length = l.length;
    h.offset_size = l.offset_size;
    h.terminator = l.size == 4 && l.length == 0;
    if (h.terminator) return h;
    h.id_at = r.pos();
    h.id = r.field(h.offset_size);
    uint64_t cie_mark = h.offset_size == 8 ? ~uint64_t{0} : 0xffffffff;
    h.is_cie = is_eh ? h.id == 0 : h.id == cie_mark;
    return h;
  }

  // The CIE at `offset`, among those met before an entry at `here` or
  // those read ahead; null when none is known.
  dwarf_cie_record *find(uint64_t offset, size_t here) {
    auto &list = offset <= here ? cies : forward_cies;
    for (dwarf_cie_record &c : list)
      if (c.offset == offset) return &c;
    return nullptr;
  }
};
