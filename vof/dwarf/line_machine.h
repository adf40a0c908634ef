// The DWARF line-number program for every reader of it: the fixed header
// fields, the state machine's registers and arithmetic, and the walk that
// decodes each opcode with its operands, applies it to the machine and
// tells a visitor.  The library's line lookup and the tools' raw and decoded
// line dumps are all visitors of this one walk; each keeps its own messages
// and its own reaction to a damaged program.  Header-only, like the cursor,
// so that the tools that do without the library can use it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "libmoru/dwarf_constants.h"
#include "vof/dwarf/reading.h"
#include "vof/support/bytes.h"

// The header fields that drive the machine.
struct dwarf_line_header {
  uint64_t unit_length = 0;
  unsigned offset_size = 4;
  unsigned version = 0;
  unsigned address_size = 0;           // version 5 only
  unsigned segment_selector_size = 0;  // version 5 only
  uint64_t header_length = 0;
  unsigned min_insn_length = 0;
  unsigned max_ops_per_insn = 1;
  unsigned default_is_stmt = 0;
  int line_base = 0;
  unsigned line_range = 0;
  unsigned opcode_base = 0;
};

// Reads the fields that follow the version, from the address and segment
// selector sizes of version 5 to the opcode base, with the cursor's lenient
// reads: a short header reads as zeros and leaves the cursor past its end,
// which the caller tests.  The maximum operations per instruction is 1
// before version 4.
inline void dwarf_read_line_header_fields(vof_cursor &r, dwarf_line_header &h);

// The machine's registers.  The line wraps at 32 bits, as the readers
// have always kept it.
struct dwarf_line_registers {
  uint64_t address = 0;
  unsigned op_index = 0;
  uint64_t file = 1;
  uint32_t line = 1;
  uint64_t column = 0;
  unsigned is_stmt = 0;
  bool basic_block = false;
  bool end_sequence = false;
  bool prologue_end = false;
  bool epilogue_begin = false;
  uint64_t isa = 0;
  uint64_t discriminator = 0;
};

class dwarf_line_machine {
 public:
  explicit dwarf_line_machine(const dwarf_line_header &h) : h_(h) { reset(); }
  const dwarf_line_header &header() const { return h_; }
  dwarf_line_registers regs;

  // The registers at the start of a sequence.
  void reset() {
    regs = dwarf_line_registers{};
    regs.is_stmt = h_.default_is_stmt;
  }
  // Moves by `operations` operations (instructions when there is one
  // operation per instruction).
  void advance(uint64_t operations) {
    if (h_.max_ops_per_insn <= 1) {
      regs.address += operations * h_.min_insn_length;
      return;
    }
    uint64_t total = regs.op_index + operations;
    regs.address += (total / h_.max_ops_per_insn) * h_.min_insn_length;
    regs.op_index = static_cast<unsigned>(total % h_.max_ops_per_insn);
  }
  void advance_line(int64_t delta) {
    regs.line = static_cast<uint32_t>(regs.line + static_cast<uint32_t>(delta));
  }
  // What a special opcode did; the line range must not be 0.
  struct special_step {
    unsigned adjusted;
    uint64_t operations;
    int line_advance;
  };
  special_step special(unsigned opcode) {
    special_step s;
    s.adjusted = opcode - h_.opcode_base;
    s.operations = s.adjusted / h_.line_range;
    s.line_advance = static_cast<int>(s.adjusted % h_.line_range) + h_.line_base;
    advance(s.operations);
    advance_line(s.line_advance);
    return s;
  }
  // The operations of special opcode 255; the line range must not be 0.
  uint64_t const_add_pc_operations() const { return (255u - h_.opcode_base) / h_.line_range; }
  void fixed_advance_pc(uint64_t delta) {
    regs.address += delta;
    regs.op_index = 0;
  }
  void set_address(uint64_t address) {
    regs.address = address;
    regs.op_index = 0;
  }
  // After a row is appended: the registers that last for one row.
  void row_done() {
    regs.discriminator = 0;
    regs.basic_block = regs.prologue_end = regs.epilogue_begin = false;
  }

 private:
  dwarf_line_header h_;
};

// What the walk tells.  Each call comes after the machine has applied the
// opcode.  Opcode 0 hands over the extended opcode's length, with the
// cursor just past it: the visitor reads the rest (the sub-opcode and its
// operands) and leaves the cursor where the walk goes on.
class dwarf_line_visitor {
 public:
  virtual ~dwarf_line_visitor() = default;
  // Before each opcode, at its offset.
  virtual void op_start(size_t) {}
  virtual void special(const dwarf_line_machine::special_step &) {}
  virtual void copy() {}
  virtual void advance_pc(uint64_t) {}
  virtual void advance_line(int64_t) {}
  virtual void set_file(uint64_t) {}
  virtual void set_column(uint64_t) {}
  virtual void negate_stmt() {}
  virtual void set_basic_block() {}
  virtual void const_add_pc(uint64_t) {}
  virtual void fixed_advance_pc(uint64_t) {}
  virtual void set_prologue_end() {}
  virtual void set_epilogue_begin() {}
  virtual void set_isa(uint64_t) {}
  // A standard opcode the walk does not know: the visitor reads (or skips)
  // its operands.
  virtual void unknown_standard(unsigned, vof_cursor &) {}
  // False stops the walk.
  virtual bool extended(uint64_t, unsigned, vof_cursor &) { return true; }
  // A special opcode or const_add_pc with a line range of 0; false stops.
  virtual bool zero_line_range() { return false; }
};

// How operands are read (vof/dwarf/reading.h); a strict walk also leaves a
// fixed_advance_pc without room for its operand undone.
using dwarf_line_operands = dwarf_reading;

struct dwarf_line_walk {
  dwarf_line_operands operands = dwarf_line_operands::lenient;
  // The highest standard opcode the walk decodes itself (9 for DWARF 2,
  // 12 for DWARF 3 on); higher ones below the opcode base go to
  // `unknown_standard`.
  unsigned last_standard_opcode = 12;
};

// Runs the opcodes from the cursor's position to its end (or until the
// visitor stops it).  False when stopped.
inline bool dwarf_walk_line_program(vof_cursor &r, dwarf_line_machine &m, dwarf_line_visitor &v,
                                    const dwarf_line_walk &how);

// ---------------------------------------------------------------------------
// Implementation (inline: the ELF displayer uses this layer without linking
// the library).
// ---------------------------------------------------------------------------

inline void dwarf_read_line_header_fields(vof_cursor &r, dwarf_line_header &h) {
  if (h.version >= 5) {
    h.address_size = r.field_u8();
    h.segment_selector_size = r.field_u8();
  }
  h.header_length = r.field(h.offset_size);
  h.min_insn_length = r.field_u8();
  h.max_ops_per_insn = h.version >= 4 ? r.field_u8() : 1;
  h.default_is_stmt = r.field_u8();
  h.line_base = static_cast<int>(r.sfield(1));
  h.line_range = r.field_u8();
  h.opcode_base = r.field_u8();
}

inline bool dwarf_walk_line_program(vof_cursor &r, dwarf_line_machine &m, dwarf_line_visitor &v,
                                    const dwarf_line_walk &how) {
  const dwarf_line_header &h = m.header();
  dwarf_numbers in(r, how.operands);
  while (r.more() && r.ok()) {
    v.op_start(r.pos());
    unsigned op = r.field_u8();
    if (op >= h.opcode_base) {
      if (h.line_range == 0) {
        if (!v.zero_line_range()) return false;
        continue;
      }
      v.special(m.special(op));
      continue;
    }
    if (op > how.last_standard_opcode) {
      v.unknown_standard(op, r);
      continue;
    }
    switch (op) {
      case DW_LNS_extended_op: {
        unsigned count = 0;
        uint64_t length;
        if (how.operands == dwarf_line_operands::lenient) {
          length = r.uleb_field(&count);
        } else {
          size_t before = r.pos();
          length = in.uleb();
          count = static_cast<unsigned>(r.pos() - before);
        }
        if (!v.extended(length, count, r)) return false;
        break;
      }
      case DW_LNS_copy:
        v.copy();
        break;
      case DW_LNS_advance_pc: {
        uint64_t n = in.uleb();
        m.advance(n);
        v.advance_pc(n);
        break;
      }
      case DW_LNS_advance_line: {
        int64_t n = in.sleb();
        m.advance_line(n);
        v.advance_line(n);
        break;
      }
      case DW_LNS_set_file: {
        uint64_t n = in.uleb();
        m.regs.file = n;
        v.set_file(n);
        break;
      }
      case DW_LNS_set_column: {
        uint64_t n = in.uleb();
        m.regs.column = n;
        v.set_column(n);
        break;
      }
      case DW_LNS_negate_stmt:
        m.regs.is_stmt = !m.regs.is_stmt;
        v.negate_stmt();
        break;
      case DW_LNS_set_basic_block:
        m.regs.basic_block = true;
        v.set_basic_block();
        break;
      case DW_LNS_const_add_pc: {
        if (h.line_range == 0) {
          if (!v.zero_line_range()) return false;
          break;
        }
        uint64_t n = m.const_add_pc_operations();
        m.advance(n);
        v.const_add_pc(n);
        break;
      }
      case DW_LNS_fixed_advance_pc: {
        uint64_t n;
        if (in.fixed(2, &n)) {
          m.fixed_advance_pc(n);
          v.fixed_advance_pc(n);
        }
        break;
      }
      case DW_LNS_set_prologue_end:
        m.regs.prologue_end = true;
        v.set_prologue_end();
        break;
      case DW_LNS_set_epilogue_begin:
        m.regs.epilogue_begin = true;
        v.set_epilogue_begin();
        break;
      case DW_LNS_set_isa: {
        uint64_t n = in.uleb();
        m.regs.isa = n;
        v.set_isa(n);
        break;
      }
    }
  }
  return true;
}
