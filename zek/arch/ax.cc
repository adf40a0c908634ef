// The agent-expression emitters: each appends its bytecode to the buffer.
#include "zek/arch/ax.h"

#include "zek/arch/arch.h"
#include "zek/arch/regcache.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"

void agent_emit_op(agent_expr *ax, agent_op op) { ax->buf.push_back(op); }

static void append_big_endian(agent_expr *ax, ULONGEST v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) ax->buf.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void agent_emit_const(agent_expr *ax, LONGEST value) {
  static const struct {
    agent_op op;
    int bits;
  } widths[] = {{aop_const8, 8}, {aop_const16, 16}, {aop_const32, 32}};
  for (const auto &w : widths) {
    LONGEST low = -(LONGEST{1} << (w.bits - 1)), high = (LONGEST{1} << (w.bits - 1)) - 1;
    if (value >= low && value <= high) {
      agent_emit_op(ax, w.op);
      append_big_endian(ax, static_cast<ULONGEST>(value), w.bits / 8);
      if (value < 0) agent_emit_sign_extend(ax, w.bits);
      return;
    }
  }
  agent_emit_op(ax, aop_const64);
  append_big_endian(ax, static_cast<ULONGEST>(value), 8);
}

size_t agent_emit_goto(agent_expr *ax, agent_op op) {
  agent_emit_op(ax, op);
  size_t at = ax->buf.size();
  append_big_endian(ax, 0, 2);
  return at;
}

void agent_patch_label(agent_expr *ax, size_t from, size_t target) {
  if (target > 0xfffe) raise_error("Agent expression jump target %zu is too far.", target);
  ax->buf[from] = static_cast<uint8_t>(target >> 8);
  ax->buf[from + 1] = static_cast<uint8_t>(target);
}

void agent_emit_pick(agent_expr *ax, int depth) {
  if (depth < 0 || depth > 255)
    raise_error("Agent expression pick depth %d is out of range.", depth);
  agent_emit_op(ax, aop_pick);
  ax->buf.push_back(static_cast<uint8_t>(depth));
}

void agent_emit_reg(agent_expr *ax, int regnum) {
  if (ax->arch != nullptr && regnum >= zekarch_num_regs(ax->arch)) {
    const char *name = zekarch_register_name(ax->arch, regnum);
    if (!zekarch_ax_pseudo_register_push_stack_p(ax->arch))
      raise_error("'%s' is a pseudo-register; ZEK cannot yet trace its contents.", name);
    if (zekarch_ax_pseudo_register_push_stack(ax->arch, ax, regnum))
      raise_error("Trace '%s' failed.", name);
    return;
  }
  agent_emit_op(ax, aop_reg);
  append_big_endian(ax, static_cast<ULONGEST>(regnum), 2);
}

void agent_emit_sign_extend(agent_expr *ax, int bits) {
  agent_emit_op(ax, aop_ext);
  ax->buf.push_back(static_cast<uint8_t>(bits));
}

void agent_emit_zero_extend(agent_expr *ax, int bits) {
  agent_emit_op(ax, aop_zero_ext);
  ax->buf.push_back(static_cast<uint8_t>(bits));
}

void agent_emit_trace_quick(agent_expr *ax, int size) {
  if (size < 0 || size > 255)
    raise_error("Agent expression trace_quick size %d is out of range.", size);
  agent_emit_op(ax, aop_trace_quick);
  ax->buf.push_back(static_cast<uint8_t>(size));
}

void agent_require_rvalue(agent_expr *ax, axs_value *value) {
  if (value->kind == axs_rvalue) return;
  type *t = value->t ? check_typedef(value->t) : nullptr;
  int code = t ? TYPE_CODE(t) : TYPE_CODE_INT;
  if (code == TYPE_CODE_ARRAY || code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION ||
      code == TYPE_CODE_FUNC)
    raise_error("Value not scalar: cannot be an rvalue.");
  int length = t ? static_cast<int>(TYPE_LENGTH(t)) : 4;
  bool is_unsigned = t != nullptr && TYPE_UNSIGNED(t);
  if (value->kind == axs_lvalue_memory) {
    if (ax->tracing) agent_emit_trace_quick(ax, length);
    agent_emit_op(ax, length <= 1   ? aop_ref8
                      : length <= 2 ? aop_ref16
                      : length <= 4 ? aop_ref32
                                    : aop_ref64);
  } else {
    agent_emit_reg(ax, value->reg);
  }
  if (length < 8) {
    if (is_unsigned)
      agent_emit_zero_extend(ax, 8 * length);
    else
      agent_emit_sign_extend(ax, 8 * length);
  }
  value->kind = axs_rvalue;
}
