// The simple location evaluator: a fixed stack of 64 slots over the
// expression's bytes, read through the bounded cursor, with complaints for
// what a static reader cannot know.
#include "zek/dwarf/simple_location.h"

#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "zek/dwarf/read.h"
#include "zek/dwarf/units.h"
#include "zek/symtab/complaints.h"

// Interprets the expression's bytes one operation at a time on a small array, without registers or
// memory, and hands back the top slot as the result. The data carries no byte order of its own, so
// it is taken from the section of the unit, whose header also gives the width of an address. After
// each operation the loop checks that the cursor did not run off the data and that the stack index
// is within its limits; either failure ends the evaluation with 0. An empty expression also gives
// 0.
uint64_t decode_simple_location(const uint8_t *data, size_t size, dwarf2_cu *cu) {
  constexpr int slots = 64;
  uint64_t stack[slots] = {};
  // Two zero slots lie under the first push, so an offset expression works as if a base of 0 were
  // already there: DW_OP_plus_uconst 8 alone gives 8, and DW_OP_lit4 with DW_OP_plus adds 4 to
  // slot 1 and gives 4.
  int top = 1;
  bool big = section_cursor(cu->per_cu->section).big_endian();
  vof_cursor in(data, size, big);
  auto push = [&](uint64_t v) { stack[++top] = v; };
  auto complain_unless_last = [&] {
    if (!in.at_end()) complaint("location expression too complex");
  };
  while (!in.at_end()) {
    unsigned op = in.u8();
    // The operand is part of the opcode itself: DW_OP_lit5 pushes 5, and below DW_OP_reg5 gives
    // the register's number 5, not its contents.
    if (op >= DW_OP_lit0 && op <= DW_OP_lit31) {
      push(op - DW_OP_lit0);
    } else if (op >= DW_OP_reg0 && op <= DW_OP_reg31) {
      push(op - DW_OP_reg0);
      complain_unless_last();
    } else {
      switch (op) {
        case DW_OP_regx:
          push(in.uleb());
          complain_unless_last();
          break;
        case DW_OP_addr: {
          unsigned length = 0;
          push(read_address(in, cu->header, &length));
          break;
        }
        case DW_OP_const1u:
          push(in.uval(1));
          break;
        case DW_OP_const1s:
          push(uint64_t(in.sval(1)));
          break;
        case DW_OP_const2u:
          push(in.uval(2));
          break;
        case DW_OP_const2s:
          push(uint64_t(in.sval(2)));
          break;
        case DW_OP_const4u:
          push(in.uval(4));
          break;
        case DW_OP_const4s:
          push(uint64_t(in.sval(4)));
          break;
        case DW_OP_const8u:
          push(in.uval(8));
          break;
        case DW_OP_constu:
          push(in.uleb());
          break;
        case DW_OP_consts:
          push(uint64_t(in.sleb()));
          break;
        case DW_OP_dup:
          push(stack[top]);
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
          stack[top] += in.uleb();
          break;
        case DW_OP_deref:
          // Memory cannot be read here, so the address stays on the stack unchanged as the result;
          // more operations after it draw the complaint.
          complain_unless_last();
          break;
        case DW_OP_form_tls_address:
        case DW_OP_GNU_push_tls_address:
          complain_unless_last();
          // Not 0: a thread-local variable must not look like one at 0.
          stack[top]++;
          break;
        case DW_OP_GNU_uninit:
          break;
        default:
          // Address indexes need the unit's .debug_addr table, which this
          // reader does not read.
          if (const char *name = dwarf_op_name(op))
            complaint("unsupported stack op: '%s'", name);
          else
            complaint("unsupported stack op: '%02x'", op);
          // Ends with the value built so far: the length of an unknown operation's operands is
          // unknown, so the bytes after it cannot be decoded.
          return stack[top];
      }
    }
    if (in.failed()) {
      complaint("location expression too complex");
      return 0;
    }
    // No operation pushes more than one value, so entering an operation with top at 62 or less
    // keeps the push within slot 63.
    if (top >= slots - 1) {
      complaint("location description stack overflow");
      return 0;
    }
    // Reached when more values are combined than were pushed: DW_OP_plus on the starting stack
    // takes top from 1 to 0, while slot 0 is still a valid place to write.
    if (top <= 0) {
      complaint("location description stack underflow");
      return 0;
    }
  }
  return stack[top];
}
