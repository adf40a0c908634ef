// Building, checking and listing agent bytecode.
#include "zek/arch/ax.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/regcache.h"
#include "zek/support/ui_file.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/ax-general";

const aop_map_entry aop_map[aop_last] = {
    {nullptr, 0, 0, 0, 0},         {"float", 0, 0, 0, 0},       {"add", 0, 0, 2, 1},
    {"sub", 0, 0, 2, 1},           {"mul", 0, 0, 2, 1},         {"div_signed", 0, 0, 2, 1},
    {"div_unsigned", 0, 0, 2, 1},  {"rem_signed", 0, 0, 2, 1},  {"rem_unsigned", 0, 0, 2, 1},
    {"lsh", 0, 0, 2, 1},           {"rsh_signed", 0, 0, 2, 1},  {"rsh_unsigned", 0, 0, 2, 1},
    {"trace", 0, 0, 2, 0},         {"trace_quick", 1, 0, 1, 1}, {"log_not", 0, 0, 1, 1},
    {"bit_and", 0, 0, 2, 1},       {"bit_or", 0, 0, 2, 1},      {"bit_xor", 0, 0, 2, 1},
    {"bit_not", 0, 0, 1, 1},       {"equal", 0, 0, 2, 1},       {"less_signed", 0, 0, 2, 1},
    {"less_unsigned", 0, 0, 2, 1}, {"ext", 1, 0, 1, 1},         {"ref8", 0, 8, 1, 1},
    {"ref16", 0, 16, 1, 1},        {"ref32", 0, 32, 1, 1},      {"ref64", 0, 64, 1, 1},
    {"ref_float", 0, 0, 1, 1},     {"ref_double", 0, 0, 1, 1},  {"ref_long_double", 0, 0, 1, 1},
    {"l_to_d", 0, 0, 1, 1},        {"d_to_l", 0, 0, 1, 1},      {"if_goto", 2, 0, 1, 0},
    {"goto", 2, 0, 0, 0},          {"const8", 1, 8, 0, 1},      {"const16", 2, 16, 0, 1},
    {"const32", 4, 32, 0, 1},      {"const64", 8, 64, 0, 1},    {"reg", 2, 0, 0, 1},
    {"end", 0, 0, 0, 0},           {"dup", 0, 0, 1, 2},         {"pop", 0, 0, 1, 0},
    {"zero_ext", 1, 0, 1, 1},      {"swap", 0, 0, 2, 2},        {"getv", 2, 0, 0, 1},
    {"setv", 2, 0, 1, 1},          {"tracev", 2, 0, 0, 1},      {"tracenz", 0, 0, 2, 0},
    {"trace16", 2, 0, 1, 1},       {"invalid2", 0, 0, 0, 0},    {"pick", 1, 0, 0, 1},
    {"rot", 0, 0, 3, 3},           {"printf", 0, 0, 0, 0},
};

agent_expr::agent_expr(zekarch *arch_, CORE_ADDR scope)
    : bytes(new uint8_t[1]()),
      capacity(1),
      arch(arch_),
      scope_address(scope),
      needed_registers(1, 0) {}

void ax_reserve(agent_expr *ax, int n) {
  if (ax->length + n <= ax->capacity) return;
  int grown = ax->capacity * 2;
  if (grown < ax->length + n) grown = ax->length + n + 10;
  std::unique_ptr<uint8_t[]> fresh(new uint8_t[static_cast<size_t>(grown)]());
  if (ax->length > 0) std::memcpy(fresh.get(), ax->bytes.get(), static_cast<size_t>(ax->length));
  ax->bytes = std::move(fresh);
  ax->capacity = grown;
}

void ax_byte(agent_expr *ax, uint8_t value) {
  ax_reserve(ax, 1);
  ax->bytes[static_cast<size_t>(ax->length++)] = value;
}

void ax_op(agent_expr *ax, agent_op op) { ax_byte(ax, op); }

void ax_append_big_endian(agent_expr *ax, ULONGEST value, int n) {
  ax_reserve(ax, n);
  for (int i = n - 1; i >= 0; --i)
    ax->bytes[static_cast<size_t>(ax->length++)] = static_cast<uint8_t>(value >> (8 * i));
}

static void generic_ext(agent_expr *ax, agent_op op, int n) {
  if (n < 0 || n > 255) raise_error("ZEK bug: ax-general (generic_ext): bit count out of range");
  ax_op(ax, op);
  ax_byte(ax, static_cast<uint8_t>(n));
}

void ax_sign_extend(agent_expr *ax, int n) { generic_ext(ax, aop_ext, n); }
void ax_zero_extend(agent_expr *ax, int n) { generic_ext(ax, aop_zero_ext, n); }

void ax_pick(agent_expr *ax, int depth) {
  if (depth < 0 || depth > 255)
    raise_error("ZEK bug: ax-general (ax_pick): stack depth out of range");
  ax_op(ax, aop_pick);
  ax_byte(ax, static_cast<uint8_t>(depth));
}

void ax_trace_quick(agent_expr *ax, int n) {
  if (n < 0 || n > 255)
    raise_error("ZEK bug: ax-general (ax_trace_quick): size out of range for trace_quick");
  ax_op(ax, aop_trace_quick);
  ax_byte(ax, static_cast<uint8_t>(n));
}

int ax_jump(agent_expr *ax, agent_op op) {
  ax_op(ax, op);
  int patch = ax->length;
  ax_append_big_endian(ax, 0xffff, 2);
  return patch;
}

void ax_label(agent_expr *ax, int patch, int target) {
  if (target < 0 || target >= 0xffff)
    raise_error("ZEK bug: ax-general (ax_label): label target out of range");
  zek_assert(patch >= 0 && patch + 2 <= ax->length);
  ax->bytes[static_cast<size_t>(patch)] = static_cast<uint8_t>(target >> 8);
  ax->bytes[static_cast<size_t>(patch) + 1] = static_cast<uint8_t>(target);
}

void ax_const_int(agent_expr *ax, LONGEST value) {
  static const struct {
    agent_op op;
    int bits;
  } widths[] = {{aop_const8, 8}, {aop_const16, 16}, {aop_const32, 32}};
  for (const auto &w : widths) {
    LONGEST low = -(LONGEST{1} << (w.bits - 1)), high = (LONGEST{1} << (w.bits - 1)) - 1;
    if (value >= low && value <= high) {
      ax_op(ax, w.op);
      ax_append_big_endian(ax, static_cast<ULONGEST>(value), w.bits / 8);
      if (value < 0) ax_sign_extend(ax, w.bits);
      return;
    }
  }
  ax_op(ax, aop_const64);
  ax_append_big_endian(ax, static_cast<ULONGEST>(value), 8);
}

void ax_const_d(agent_expr *, LONGEST) {
  raise_error("ZEK bug: ax-general (ax_const_d): floating point not supported yet");
}

// The remote number of raw register REG, checked for the two-byte operand.
static int remote_number(agent_expr *ax, int reg) {
  int number = ax->arch != nullptr ? zekarch_remote_register_number(ax->arch, reg) : reg;
  if (number < 0 || number > 0xffff)
    raise_error("ZEK bug: ax-general (ax_reg): register number out of range");
  return number;
}

static bool is_pseudo(agent_expr *ax, int reg) {
  return ax->arch != nullptr && reg >= zekarch_num_regs(ax->arch);
}

void ax_reg(agent_expr *ax, int reg) {
  if (is_pseudo(ax, reg)) {
    const char *name = zekarch_register_name(ax->arch, reg);
    if (!zekarch_ax_pseudo_register_push_stack_p(ax->arch))
      raise_error("'%s' is a pseudo-register; ZEK cannot yet trace its contents.", name);
    if (zekarch_ax_pseudo_register_push_stack(ax->arch, ax, reg) != 0)
      raise_error("Trace '%s' failed.", name);
    return;
  }
  int number = remote_number(ax, reg);
  ax_op(ax, aop_reg);
  ax_append_big_endian(ax, static_cast<ULONGEST>(number), 2);
}

void ax_reg_mask_set(agent_expr *ax, int number) {
  size_t byte = static_cast<size_t>(number) / 8;
  if (byte >= ax->needed_registers.size()) ax->needed_registers.resize(byte + 1, 0);
  ax->needed_registers[byte] |= static_cast<uint8_t>(1u << (number % 8));
}

void ax_note_register(agent_expr *ax, int reg) {
  if (is_pseudo(ax, reg)) {
    const char *name = zekarch_register_name(ax->arch, reg);
    if (!zekarch_ax_pseudo_register_collect_p(ax->arch))
      raise_error("'%s' is a pseudo-register; ZEK cannot yet trace its contents.", name);
    if (zekarch_ax_pseudo_register_collect(ax->arch, ax, reg) != 0)
      raise_error("Trace '%s' failed.", name);
    return;
  }
  ax_reg_mask_set(ax, remote_number(ax, reg));
}

void ax_tsv(agent_expr *ax, agent_op op, int number) {
  if (number < 0 || number > 0xffff)
    raise_internal_error(zek_source_file, __LINE__,
                         "ax-general (ax_tsv): variable number is %d, out of range", number);
  ax_op(ax, op);
  ax_append_big_endian(ax, static_cast<ULONGEST>(number), 2);
}

void ax_string(agent_expr *ax, const char *text, int length) {
  if (length < 0 || length >= 0xffff)
    raise_internal_error(zek_source_file, __LINE__,
                         "ax-general (ax_string): string length is %d, out of allowed range",
                         length);
  ax_append_big_endian(ax, static_cast<ULONGEST>(length + 1), 2);
  ax_reserve(ax, length + 1);
  if (length > 0) std::memcpy(ax->bytes.get() + ax->length, text, static_cast<size_t>(length));
  ax->length += length;
  ax->bytes[static_cast<size_t>(ax->length++)] = 0;
}

static bool known_opcode(uint8_t op) { return op < aop_last && aop_map[op].name != nullptr; }

static ULONGEST read_operand(const agent_expr *ax, int at, int size) {
  ULONGEST v = 0;
  for (int i = 0; i < size; ++i) v = (v << 8) | ax->bytes[static_cast<size_t>(at + i)];
  return v;
}

void ax_analyse(agent_expr *ax) {
  int n = ax->length;
  std::vector<char> targets(static_cast<size_t>(n), 0), boundary(static_cast<size_t>(n), 0);
  std::vector<int> heights(static_cast<size_t>(n), 0);
  ax->max_depth = ax->min_depth = ax->max_data_bits = 0;
  ax->analysis_flaw = agent_flaw_none;
  int depth = 0;
  auto flaw = [ax](ax_flaw f) { ax->analysis_flaw = f; };
  int i = 0;
  for (; i < n;) {
    uint8_t op = ax->bytes[static_cast<size_t>(i)];
    if (!known_opcode(op)) return flaw(agent_flaw_bad_instruction);
    const aop_map_entry &row = aop_map[op];
    if (i + 1 + row.op_size > n) return flaw(agent_flaw_incomplete_instruction);
    size_t at = static_cast<size_t>(i);
    if (targets[at] && heights[at] != depth) return flaw(agent_flaw_height_mismatch);
    boundary[at] = 1;
    heights[at] = depth;
    depth -= row.consumed;
    if (depth < ax->min_depth) ax->min_depth = depth;
    depth += row.produced;
    if (depth > ax->max_depth) ax->max_depth = depth;
    if (row.data_size > ax->max_data_bits) ax->max_data_bits = row.data_size;
    int next = i + 1 + row.op_size;
    if (op == aop_goto || op == aop_if_goto) {
      int target = static_cast<int>(read_operand(ax, i + 1, 2));
      if (target >= n) return flaw(agent_flaw_bad_jump);
      size_t t = static_cast<size_t>(target);
      if ((targets[t] || boundary[t]) && heights[t] != depth)
        return flaw(agent_flaw_height_mismatch);
      targets[t] = 1;
      heights[t] = depth;
    }
    if (op == aop_goto && next < n) {
      size_t t = static_cast<size_t>(next);
      if (!targets[t]) return flaw(agent_flaw_hole);
      depth = heights[t];
    }
    if (op == aop_reg) ax_reg_mask_set(ax, static_cast<int>(read_operand(ax, i + 1, 2)));
    i = next;
  }
  for (int k = 0; k < n; ++k)
    if (targets[static_cast<size_t>(k)] && !boundary[static_cast<size_t>(k)])
      return flaw(agent_flaw_bad_jump);
  ax->final_depth = depth;
}

void ax_print_listing(ui_file *stream, agent_expr *ax) {
  stream->print_formatted("Scope: %s\n", address_string(ax->scope_address));
  std::string mask = "Reg mask:";
  for (uint8_t b : ax->needed_registers) {
    char cell[8];
    std::snprintf(cell, sizeof cell, " %02x", b);
    mask += cell;
  }
  stream->print_formatted("%s\n", mask.c_str());
  for (int i = 0; i < ax->length;) {
    uint8_t op = ax->bytes[static_cast<size_t>(i)];
    if (!known_opcode(op)) {
      stream->print_formatted("%3d  <bad opcode %02x>\n", i, op);
      ++i;
      continue;
    }
    const aop_map_entry &row = aop_map[op];
    if (i + 1 + row.op_size > ax->length) {
      stream->print_formatted("%3d  <incomplete opcode %s>\n", i, row.name);
      return;
    }
    std::string line = std::string(row.name);
    char cell[48];
    std::snprintf(cell, sizeof cell, "%3d  ", i);
    line.insert(0, cell);
    int next = i + 1 + row.op_size;
    if (row.op_size > 0) {
      ULONGEST v = read_operand(ax, i + 1, row.op_size);
      std::snprintf(cell, sizeof cell, " %lld", static_cast<long long>(static_cast<LONGEST>(v)));
      line += cell;
    }
    if (op == aop_printf) {
      // Argument count, format length with its NUL, the format bytes.
      if (i + 4 > ax->length) {
        stream->print_formatted("%3d  <incomplete opcode %s>\n", i, row.name);
        return;
      }
      int nargs = ax->bytes[static_cast<size_t>(i + 1)];
      int slen = static_cast<int>(read_operand(ax, i + 2, 2));
      if (slen < 1 || i + 4 + slen > ax->length) {
        stream->print_formatted("%3d  <incomplete opcode %s>\n", i, row.name);
        return;
      }
      std::string format(reinterpret_cast<const char *>(ax->bytes.get()) + i + 4,
                         static_cast<size_t>(slen - 1));
      line += " \"" + format + "\", " + std::to_string(nargs) + " args";
      next = i + 4 + slen;
    }
    stream->print_formatted("%s\n", line.c_str());
    i = next;
  }
}

void gen_extend_to_type(agent_expr *ax, struct type *t) {
  int bits = static_cast<int>(TYPE_LENGTH(t)) * 8;
  if (TYPE_UNSIGNED(t))
    ax_zero_extend(ax, bits);
  else
    ax_sign_extend(ax, bits);
}

void gen_fetch(agent_expr *ax, struct type *t) {
  if (ax->trace_fetches) ax_trace_quick(ax, static_cast<int>(TYPE_LENGTH(t)));
  if (TYPE_CODE(t) == TYPE_CODE_RANGE) t = TYPE_TARGET_TYPE(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_PTR:
    case TYPE_CODE_REF:
    case TYPE_CODE_RVALUE_REF:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_INT:
    case TYPE_CODE_CHAR:
    case TYPE_CODE_BOOL:
      switch (TYPE_LENGTH(t)) {
        case 1:
          ax_op(ax, aop_ref8);
          break;
        case 2:
          ax_op(ax, aop_ref16);
          break;
        case 4:
          ax_op(ax, aop_ref32);
          break;
        case 8:
          ax_op(ax, aop_ref64);
          break;
        default:
          raise_internal_error(zek_source_file, __LINE__, "gen_fetch: strange size");
      }
      if (!TYPE_UNSIGNED(t)) gen_extend_to_type(ax, t);
      break;
    default:
      raise_error("gen_fetch: Unsupported type code `%s'.",
                  TYPE_NAME(t) != nullptr ? TYPE_NAME(t) : "");
  }
}

void gen_require_rvalue(agent_expr *ax, axs_value *value) {
  struct type *t = value->type != nullptr ? check_typedef(value->type) : nullptr;
  if (t != nullptr) {
    int code = TYPE_CODE(t);
    if (code == TYPE_CODE_ARRAY || code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION ||
        code == TYPE_CODE_FUNC)
      raise_error("Value not scalar: cannot be an rvalue.");
  }
  switch (value->kind) {
    case value_on_stack:
      break;
    case address_on_stack:
      zek_assert(t != nullptr);
      gen_fetch(ax, t);
      break;
    case in_register:
      ax_reg(ax, value->register_number);
      // A location without a type (a frame base) has its register's.
      if (t == nullptr && ax->arch != nullptr) t = register_type(ax->arch, value->register_number);
      if (t != nullptr) gen_extend_to_type(ax, t);
      break;
  }
  value->kind = value_on_stack;
}
