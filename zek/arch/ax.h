// Agent expressions: the bytecode the target side runs for tracepoint
// collections, target-side conditions and commands, and dynamic printf.
// The buffer, its register mask, the emitters, the requirements analysis
// and the listing live here, beneath the DWARF location and probe
// translators and the architecture hooks that emit through them; the
// expression compiler and the tracepoints build on top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "zeksupport/common_types.h"

class zekarch;
struct type;
class ui_file;

enum agent_op : uint8_t {
  aop_float = 0x01,
  aop_add = 0x02,
  aop_sub = 0x03,
  aop_mul = 0x04,
  aop_div_signed = 0x05,
  aop_div_unsigned = 0x06,
  aop_rem_signed = 0x07,
  aop_rem_unsigned = 0x08,
  aop_lsh = 0x09,
  aop_rsh_signed = 0x0a,
  aop_rsh_unsigned = 0x0b,
  aop_trace = 0x0c,
  aop_trace_quick = 0x0d,
  aop_log_not = 0x0e,
  aop_bit_and = 0x0f,
  aop_bit_or = 0x10,
  aop_bit_xor = 0x11,
  aop_bit_not = 0x12,
  aop_equal = 0x13,
  aop_less_signed = 0x14,
  aop_less_unsigned = 0x15,
  aop_ext = 0x16,
  aop_ref8 = 0x17,
  aop_ref16 = 0x18,
  aop_ref32 = 0x19,
  aop_ref64 = 0x1a,
  aop_ref_float = 0x1b,
  aop_ref_double = 0x1c,
  aop_ref_long_double = 0x1d,
  aop_l_to_d = 0x1e,
  aop_d_to_l = 0x1f,
  aop_if_goto = 0x20,
  aop_goto = 0x21,
  aop_const8 = 0x22,
  aop_const16 = 0x23,
  aop_const32 = 0x24,
  aop_const64 = 0x25,
  aop_reg = 0x26,
  aop_end = 0x27,
  aop_dup = 0x28,
  aop_pop = 0x29,
  aop_zero_ext = 0x2a,
  aop_swap = 0x2b,
  aop_getv = 0x2c,
  aop_setv = 0x2d,
  aop_tracev = 0x2e,
  aop_tracenz = 0x2f,
  aop_trace16 = 0x30,
  aop_invalid2 = 0x31,
  aop_pick = 0x32,
  aop_rot = 0x33,
  aop_printf = 0x34,
  aop_last
};

// One row of the opcode table.
struct aop_map_entry {
  const char *name;
  int op_size;
  int data_size;
  int consumed;
  int produced;
};
extern const aop_map_entry aop_map[aop_last];

enum ax_flaw {
  agent_flaw_none = 0,
  agent_flaw_bad_instruction = 1,
  agent_flaw_incomplete_instruction = 2,
  agent_flaw_bad_jump = 3,
  agent_flaw_height_mismatch = 4,
  agent_flaw_hole = 5,
};

struct agent_expr {
  agent_expr(zekarch *arch_, CORE_ADDR scope);
  agent_expr() : agent_expr(nullptr, 0) {}
  agent_expr(const agent_expr &) = delete;
  agent_expr &operator=(const agent_expr &) = delete;

  std::unique_ptr<uint8_t[]> bytes;
  int length = 0;
  int capacity = 0;
  zekarch *arch = nullptr;
  CORE_ADDR scope_address = 0;
  ax_flaw analysis_flaw = agent_flaw_none;
  int final_depth = 0;
  int max_depth = 0;
  int min_depth = 0;
  int max_data_bits = 0;
  // Bit r mod 8 of byte r / 8 marks remote register r as needed.
  std::vector<uint8_t> needed_registers;
  bool trace_fetches = false;
  int trace_string = 0;

  std::vector<uint8_t> code() const { return {bytes.get(), bytes.get() + length}; }
};
using agent_expr_up = std::unique_ptr<agent_expr>;

void ax_reserve(agent_expr *ax, int n);
void ax_op(agent_expr *ax, agent_op op);
void ax_byte(agent_expr *ax, uint8_t value);
void ax_append_big_endian(agent_expr *ax, ULONGEST value, int n);
void ax_sign_extend(agent_expr *ax, int n);
void ax_zero_extend(agent_expr *ax, int n);
void ax_pick(agent_expr *ax, int depth);
void ax_trace_quick(agent_expr *ax, int n);
// Appends the jump with the 0xffff placeholder; answers where to patch.
int ax_jump(agent_expr *ax, agent_op op);
void ax_label(agent_expr *ax, int patch, int target);
void ax_const_int(agent_expr *ax, LONGEST value);
[[noreturn]] void ax_const_d(agent_expr *ax, LONGEST value);
// REG is an architecture register number; raw ones travel by their remote
// number, pseudo ones go through the architecture's hooks.
void ax_reg(agent_expr *ax, int reg);
void ax_note_register(agent_expr *ax, int reg);
// Sets the mask bit of remote register NUMBER, growing the mask as needed.
void ax_reg_mask_set(agent_expr *ax, int number);
void ax_tsv(agent_expr *ax, agent_op op, int number);
void ax_string(agent_expr *ax, const char *text, int length);
void ax_analyse(agent_expr *ax);
void ax_print_listing(ui_file *stream, agent_expr *ax);

// The compiler's description of a compiled sub-expression.
enum axs_value_kind { value_on_stack = 0, address_on_stack = 1, in_register = 2 };

struct axs_value {
  axs_value_kind kind = value_on_stack;
  struct type *type = nullptr;
  int is_optimized_out = 0;
  int register_number = 0;
};

// Conversions shared by the expression compiler and the translators.
void gen_extend_to_type(agent_expr *ax, struct type *t);
void gen_fetch(agent_expr *ax, struct type *t);
void gen_require_rvalue(agent_expr *ax, axs_value *value);
