// Agent expressions in their least form: a bytecode buffer that records
// what the translators emit, the result description, and the emitters.
// It lies beneath the DWARF location and probe translators that fill it.
// Nothing runs the bytecode until tracepoints exist; the tracepoint
// module keeps these names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zeksupport/common_types.h"

class zekarch;
struct type;

// The agent bytecodes the translators emit.
enum agent_op : uint8_t {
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
  aop_pick = 0x32,
  aop_rot = 0x33,
};

struct agent_expr {
  std::vector<uint8_t> buf;
  CORE_ADDR scope = 0;
  bool tracing = false;
  zekarch *arch = nullptr;
};

enum axs_lvalue_kind { axs_rvalue = 0, axs_lvalue_memory = 1, axs_lvalue_register = 2 };

struct axs_value {
  axs_lvalue_kind kind = axs_rvalue;
  type *t = nullptr;
  bool optimized_out = false;
  int reg = 0;
};

void agent_emit_op(agent_expr *ax, agent_op op);
void agent_emit_const(agent_expr *ax, LONGEST value);
// Appends the jump and a two-byte placeholder; returns its position.
size_t agent_emit_goto(agent_expr *ax, agent_op op);
void agent_patch_label(agent_expr *ax, size_t from, size_t target);
void agent_emit_pick(agent_expr *ax, int depth);
void agent_emit_reg(agent_expr *ax, int regnum);
void agent_emit_sign_extend(agent_expr *ax, int bits);
void agent_emit_zero_extend(agent_expr *ax, int bits);
void agent_emit_trace_quick(agent_expr *ax, int size);
void agent_require_rvalue(agent_expr *ax, axs_value *value);
