// DWARF locations as agent bytecode: each operation maps to a short
// sequence of agent operations leaving the variable's address, register
// or value for the bytecode that follows.
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/arch/ax.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loc_agent.h"
#include "zek/dwarf/loc_internal.h"
#include "zek/dwarf/loclist.h"
#include "zek/support/scope_exit.h"
#include "zek/symtab/objfiles.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

// Translates a DWARF location expression into agent bytecode by walking its operations once and
// appending to one agent_expr. The two compile_to_agent entry points pick a symbol's expression
// bytes, by pc for a location list, and hand them to a translator. Its run loop calls itself for
// frame bases, CFA expressions and called DIEs, so nested expressions share the bytecode, the
// agent stack and the axs_value. That axs_value says at each moment whether the result is an
// address, a register or a value, and pieces and frame bases act on it. Jumps are patched once the
// whole expression has been translated.
static const char zek_source_file[] = "zek/dwarf2loc";

// Replaces the address on top of the agent stack with nbits of memory, where nbits runs from 1 to
// 64. The load is wider than an odd-sized field, so surplus bits are removed: for 12 bits, ref16
// loads 16, then big-endian shifts right by 4 and little-endian zero-extends from bit 12.
void access_memory(zekarch *arch, agent_expr *ax, int nbits) {
  int nbytes = (nbits + 7) / 8;
  zek_assert_as(nbytes > 0 && nbytes <= 8, "nbytes > 0 && nbytes <= sizeof (LONGEST)");
  // Tracing has to come before the load, since the ref operation consumes the address it needs.
  if (ax->trace_fetches) ax_trace_quick(ax, nbytes);
  ax_op(ax, nbits <= 8 ? aop_ref8 : nbits <= 16 ? aop_ref16 : nbits <= 32 ? aop_ref32 : aop_ref64);
  if (8 * nbytes != nbits) {
    if (zekarch_byte_order(arch) == ZEKARCH_BIG) {
      ax_const_int(ax, 8 * nbytes - nbits);
      ax_op(ax, aop_rsh_unsigned);
    } else {
      ax_zero_extend(ax, nbits);
    }
  }
}

namespace {

// Opcodes with a known name are reported by it, the others by their hex value; either way the
// translation is abandoned.
[[noreturn]] void unimplemented_op(uint8_t op) {
  if (const char *name = dwarf_op_name(op))
    raise_error("DWARF operator %s cannot be translated to an agent expression", name);
  raise_error("Unknown DWARF operator 0x%02x cannot be translated to an agent expression", op);
}

// Adds to the top of the stack. A zero offset emits nothing, which keeps the bytecode short.
void add_offset(agent_expr *ax, LONGEST off) {
  if (off == 0) return;
  ax_const_int(ax, off);
  ax_op(ax, aop_add);
}

// State for one translation. Nested runs use the same object, so depth counts across them and loc
// carries the inner result back to the outer expression.
struct translator {
  agent_expr *ax;
  axs_value *loc;
  unsigned addr_size;
  dwarf2_per_cu_data *per_cu;
  zekarch *arch;
  int depth = 0;

  void run(const zek_byte *start, const zek_byte *end);
  void frame_base(LONGEST offset);
  void call_frame_cfa();
};

// Callback giving die_location_at_unit_offset the pc to resolve a DIE at. The baton must be the
// agent_expr itself.
CORE_ADDR agent_scope_pc(void *baton) { return static_cast<agent_expr *>(baton)->scope_address; }

// Leaves frame base plus offset on the stack as an address. The base comes from the function
// enclosing the scope address, found through its block, and is translated by a nested run that
// overwrites loc->kind.
void translator::frame_base(LONGEST offset) {
  const block *b = block_at_pc(ax->scope_address);
  if (b == nullptr) raise_error("No block found for address");
  symbol *fn = block_containing_function(b);
  if (fn == nullptr) raise_error("No function found for block");
  const zek_byte *base = nullptr;
  size_t length = 0;
  function_frame_base_expression(fn, ax->scope_address, &base, &length);
  run(base, base + length);
  if (loc->kind == in_register) {
    // The base register extends to the variable's type; an aggregate has
    // no such width, so its base keeps the register's own type.
    type *variable_type = loc->type;
    if (variable_type && !is_scalar_type(variable_type)) loc->type = nullptr;
    // A base held in a register has pushed nothing yet, so its contents must be fetched here
    // before the offset can be added.
    gen_require_rvalue(ax, loc);
    loc->type = variable_type;
  }
  add_offset(ax, offset);
  // The nested run may have ended as a register or a value; with the offset added, the stack top
  // is the variable's address whichever it was.
  loc->kind = address_on_stack;
}

// Pushes the canonical frame address. A true return means register plus offset, with regnum given
// straight to ax_reg, so no DWARF mapping is applied. Otherwise start and end delimit an
// expression, which expects the text offset already on the stack.
void translator::call_frame_cfa() {
  int regnum;
  LONGEST off;
  CORE_ADDR text_offset;
  const zek_byte *start, *end;
  if (dwarf2_cfa_rule_for_pc(arch, ax->scope_address, &regnum, &off, &text_offset, &start, &end)) {
    ax_reg(ax, regnum);
    add_offset(ax, off);
  } else {
    ax_const_int(ax, static_cast<LONGEST>(text_offset));
    run(start, end);
  }
  loc->kind = address_on_stack;
}

// Translates one expression, appending to ax. It leaves loc->kind describing the result, and an
// expression that never says otherwise yields an address.
void translator::run(const zek_byte *start, const zek_byte *end) {
  // Frame bases and DW_OP_call2/4 nest; a DIE that calls itself must not
  // exhaust the native stack.
  if (depth > 256) raise_error("DWARF-2 expression error: Loop detected (%d).", depth);
  ++depth;
  // The guard lowers depth on every way out, so sibling calls don't add up towards the limit.
  scope_exit unnest([this] { --depth; });
  bool big = zekarch_byte_order(arch) == ZEKARCH_BIG;
  int A = static_cast<int>(8 * addr_size);
  size_t size = static_cast<size_t>(end - start);
  vof_cursor r(start, size, big);
  // Maps each DWARF byte position to the bytecode position of the operation starting there, -1
  // where none starts. The extra entry stands for the end of the expression, a legal jump target.
  std::vector<long> offsets(size + 1, -1);
  std::vector<std::pair<size_t, int>> patches;  // DWARF target, bytecode position
  // Position just past the last piece operation, or 0 before the first; a piece found exactly
  // there has no location in front of it.
  size_t previous_piece = 0;
  int bits_collected = 0;
  loc->kind = address_on_stack;

  auto uleb = [&]() {
    uint64_t v = r.uleb();
    if (r.failed())
      raise_error("DWARF expression error: ran off end of buffer reading uleb128 value");
    return v;
  };
  auto sleb = [&]() {
    int64_t v = r.sleb();
    if (r.failed())
      raise_error("DWARF expression error: ran off end of buffer reading sleb128 value");
    return v;
  };
  auto fixed = [&](unsigned n, bool is_signed) -> LONGEST {
    LONGEST v = is_signed ? r.sval(n) : static_cast<LONGEST>(r.uval(n));
    if (r.failed())
      raise_error("DWARF expression error: ran off end of buffer reading %u-byte operand", n);
    return v;
  };
  auto map_reg = [&](uint64_t dwarf_reg) {
    return dwarf_register_to_regnum_strict(arch, dwarf_reg);
  };

  while (!r.at_end()) {
    size_t op_pos = r.pos();
    // ax->length is used as it stands because ax may already hold bytecode from an outer
    // expression, and labels count from the start of ax.
    offsets[op_pos] = static_cast<long>(ax->length);
    uint8_t op = r.u8();
    const zek_byte *here = start + op_pos;
    if (op >= DW_OP_lit0 && op <= DW_OP_lit31) {
      ax_const_int(ax, op - DW_OP_lit0);
      continue;
    }
    if ((op >= DW_OP_reg0 && op <= DW_OP_reg31) || op == DW_OP_regx) {
      uint64_t reg = op == DW_OP_regx ? uleb() : op - DW_OP_reg0;
      require_alone_or_pieced(start + r.pos(), end, "DW_OP_regx");
      // No bytecode is emitted for a register location. The number waits in loc until a piece, a
      // frame base or the caller fetches the register.
      loc->kind = in_register;
      loc->register_number = map_reg(reg);
      continue;
    }
    if ((op >= DW_OP_breg0 && op <= DW_OP_breg31) || op == DW_OP_bregx) {
      uint64_t reg = op == DW_OP_bregx ? uleb() : op - DW_OP_breg0;
      LONGEST off = sleb();
      ax_reg(ax, map_reg(reg));
      add_offset(ax, off);
      continue;
    }
    switch (op) {
      case DW_OP_addr: {
        LONGEST a = fixed(addr_size, false);
        // An operand followed by the TLS operation is not a plain address and stays unrelocated;
        // that next operation then reaches the default case and raises an error.
        if (r.at_end() || start[r.pos()] != DW_OP_GNU_push_tls_address)
          a += static_cast<LONGEST>(per_cu_text_offset(per_cu));
        ax_const_int(ax, a);
        break;
      }
      case DW_OP_deref:
      case DW_OP_deref_size: {
        int n = op == DW_OP_deref ? static_cast<int>(addr_size) : static_cast<int>(fixed(1, false));
        if (n != 1 && n != 2 && n != 4 && n != 8)
          raise_error("Unsupported size %d in %s", n, dwarf_op_name(op));
        access_memory(arch, ax, 8 * n);
        break;
      }
      case DW_OP_const1u:
      case DW_OP_const1s:
      case DW_OP_const2u:
      case DW_OP_const2s:
      case DW_OP_const4u:
      case DW_OP_const4s:
      case DW_OP_const8u:
      case DW_OP_const8s: {
        unsigned n = op <= DW_OP_const1s   ? 1
                     : op <= DW_OP_const2s ? 2
                     : op <= DW_OP_const4s ? 4
                                           : 8;
        // The opcodes alternate unsigned and signed from const1u, so an odd distance means signed:
        // const2s is 3 away and reads two bytes with sign extension.
        ax_const_int(ax, fixed(n, (op - DW_OP_const1u) % 2 == 1));
        break;
      }
      case DW_OP_constu:
        ax_const_int(ax, static_cast<LONGEST>(uleb()));
        break;
      case DW_OP_consts:
        ax_const_int(ax, sleb());
        break;
      case DW_OP_dup:
        ax_op(ax, aop_dup);
        break;
      case DW_OP_drop:
        ax_op(ax, aop_pop);
        break;
      case DW_OP_swap:
        ax_op(ax, aop_swap);
        break;
      case DW_OP_rot:
        ax_op(ax, aop_rot);
        break;
      case DW_OP_over:
        ax_pick(ax, 1);
        break;
      case DW_OP_pick:
        ax_pick(ax, static_cast<int>(fixed(1, false)));
        break;
      case DW_OP_abs: {
        // The comparison consumes its operand, hence the dup. With -5 the less test gives 1 and
        // log_not 0, so no jump is taken and 0 - (-5) leaves 5; with 5 the jump skips the
        // negation.
        ax_sign_extend(ax, A);
        ax_op(ax, aop_dup);
        ax_const_int(ax, 0);
        ax_op(ax, aop_less_signed);
        ax_op(ax, aop_log_not);
        int label = ax_jump(ax, aop_if_goto);
        ax_const_int(ax, 0);
        ax_op(ax, aop_swap);
        ax_op(ax, aop_sub);
        ax_label(ax, label, ax->length);
        break;
      }
      case DW_OP_neg:
        ax_const_int(ax, 0);
        ax_op(ax, aop_swap);
        ax_op(ax, aop_sub);
        break;
      case DW_OP_not:
        ax_sign_extend(ax, A);
        ax_op(ax, aop_bit_not);
        break;
      case DW_OP_and:
        ax_op(ax, aop_bit_and);
        break;
      case DW_OP_or:
        ax_op(ax, aop_bit_or);
        break;
      case DW_OP_xor:
        ax_op(ax, aop_bit_xor);
        break;
      case DW_OP_plus:
        ax_op(ax, aop_add);
        break;
      case DW_OP_minus:
        ax_op(ax, aop_sub);
        break;
      case DW_OP_mul:
        ax_op(ax, aop_mul);
        break;
      case DW_OP_mod:
        ax_op(ax, aop_rem_unsigned);
        break;
      case DW_OP_shl:
        ax_op(ax, aop_lsh);
        break;
      case DW_OP_shr:
        ax_op(ax, aop_rsh_unsigned);
        break;
      case DW_OP_shra:
        ax_op(ax, aop_rsh_signed);
        break;
      case DW_OP_div:
        // Agent stack entries are wider than a 4-byte DWARF value, so 0xffffffff must be extended
        // to count as -1. ax_sign_extend reaches only the top entry, hence the swaps; the second
        // one restores the operand order that division depends on.
        ax_sign_extend(ax, A);
        ax_op(ax, aop_swap);
        ax_sign_extend(ax, A);
        ax_op(ax, aop_swap);
        ax_op(ax, aop_div_signed);
        break;
      case DW_OP_eq:
      case DW_OP_ne:
        // Equality is symmetric, so the operands can stay swapped after extension.
        ax_sign_extend(ax, A);
        ax_op(ax, aop_swap);
        ax_sign_extend(ax, A);
        ax_op(ax, aop_equal);
        if (op == DW_OP_ne) ax_op(ax, aop_log_not);
        break;
      case DW_OP_lt:
      case DW_OP_ge:
        ax_sign_extend(ax, A);
        ax_op(ax, aop_swap);
        ax_sign_extend(ax, A);
        ax_op(ax, aop_swap);
        ax_op(ax, aop_less_signed);
        if (op == DW_OP_ge) ax_op(ax, aop_log_not);
        break;
      case DW_OP_gt:
      case DW_OP_le:
        // The operands stay swapped on purpose: less_signed then tests b < a, which is a > b, and
        // le is its negation.
        ax_sign_extend(ax, A);
        ax_op(ax, aop_swap);
        ax_sign_extend(ax, A);
        ax_op(ax, aop_less_signed);
        if (op == DW_OP_le) ax_op(ax, aop_log_not);
        break;
      case DW_OP_plus_uconst:
        add_offset(ax, static_cast<LONGEST>(uleb()));
        break;
      case DW_OP_skip:
      case DW_OP_bra: {
        LONGEST off = fixed(2, true);
        // Only the address-sized bits may decide the branch. With 4-byte addresses, 0xffffffff
        // plus 1 is 0x100000000 on the agent stack, nonzero there but zero to DWARF.
        if (op == DW_OP_bra) ax_zero_extend(ax, A);
        int label = ax_jump(ax, op == DW_OP_bra ? aop_if_goto : aop_goto);
        // The offset counts from the end of the operand: a skip at position 0 with offset 2
        // targets 3 + 2 = 5. A forward target has no bytecode position yet, so the jump is
        // recorded and patched after the loop.
        LONGEST target = static_cast<LONGEST>(r.pos()) + off;
        // Targets are the expression's own operations or its end.
        if (target < 0 || static_cast<size_t>(target) > size)
          raise_error("DWARF expression error: %s target outside the expression",
                      dwarf_op_name(op));
        patches.emplace_back(static_cast<size_t>(target), label);
        break;
      }
      case DW_OP_fbreg:
        frame_base(sleb());
        break;
      case DW_OP_call_frame_cfa:
        call_frame_cfa();
        break;
      case DW_OP_call2:
      case DW_OP_call4: {
        uint32_t die = static_cast<uint32_t>(fixed(op == DW_OP_call2 ? 2 : 4, false));
        dwarf2_locexpr_baton block = die_location_at_unit_offset(die, per_cu, agent_scope_pc, ax);
        // The nested run keeps using this translator's unit and address size, so the called DIE
        // must belong to the same unit.
        zek_assert_as(block.per_cu == per_cu, "block.per_cu == per_cu");
        run(block.data, block.data + block.size);
        break;
      }
      case DW_OP_implicit_value: {
        uint64_t n = uleb();
        // Checked before the bytes are read, and before n is narrowed to size_t. Values over 8
        // bytes are refused next because they don't fit one stack entry.
        if (n > r.remaining()) raise_error("DW_OP_implicit_value: too few bytes available.");
        if (n > 8)
          raise_error("Cannot translate DW_OP_implicit_value of %d bytes", static_cast<int>(n));
        ULONGEST v = n == 0 ? 0
                            : bytes_to_unsigned_integer(start + r.pos(), static_cast<size_t>(n),
                                                        zekarch_byte_order(arch));
        r.skip(static_cast<size_t>(n));
        ax_const_int(ax, static_cast<LONGEST>(v));
        require_alone_or_pieced(start + r.pos(), end, "DW_OP_implicit_value");
        loc->kind = value_on_stack;
        break;
      }
      case DW_OP_stack_value:
        require_alone_or_pieced(start + r.pos(), end, "DW_OP_stack_value");
        loc->kind = value_on_stack;
        break;
      case DW_OP_piece:
      case DW_OP_bit_piece: {
        uint64_t size_bits, offset_bits = 0;
        if (here == start + previous_piece)
          raise_error("Cannot translate empty pieces to agent expressions");
        if (op == DW_OP_piece) {
          uint64_t n = uleb();
          // Clamping keeps 8 * n from wrapping for a huge n; 128 is simply large enough to fail
          // the 64-bit test below.
          size_bits = n > 8 ? 128 : 8 * n;
        } else {
          size_bits = uleb();
          offset_bits = uleb();
        }
        previous_piece = r.pos();
        // The first test guards the cast in the second. Two 4-byte pieces fit, two 8-byte pieces
        // do not.
        if (size_bits > 64 || bits_collected + static_cast<int>(size_bits) > 64)
          raise_error("Expression pieces exceed word size");
        // Each piece must become a value on the stack before it can be merged, so registers and
        // memory are fetched here.
        switch (loc->kind) {
          case in_register:
            ax_reg(ax, loc->register_number);
            break;
          case address_on_stack:
            if (offset_bits >= 8) add_offset(ax, static_cast<LONGEST>(offset_bits / 8));
            access_memory(arch, ax, static_cast<int>(size_bits));
            break;
          case value_on_stack:
            break;
        }
        if (bits_collected > 0) {
          // On big-endian targets earlier pieces are more significant, so the swap brings them to
          // the top to be shifted: bytes 0x12 then 0x34 give 0x1234.
          if (big) ax_op(ax, aop_swap);
          ax_const_int(ax, static_cast<LONGEST>(size_bits));
          ax_op(ax, aop_lsh);
          ax_op(ax, aop_bit_or);
        }
        bits_collected += static_cast<int>(size_bits);
        loc->kind = value_on_stack;
        break;
      }
      case DW_OP_nop:
        break;
      default:
        unimplemented_op(op);
    }
  }
  offsets[size] = static_cast<long>(ax->length);
  for (const auto &[target, label] : patches) {
    long at = offsets[target];
    // A target still at -1 lies inside some operation's operands, where no bytecode begins.
    if (at < 0) zek_assert_not_reached("invalid label");
    ax_label(ax, label, static_cast<int>(at));
  }
}

}  // namespace

// Each call starts a fresh translator at depth 0. The caller may set loc->type beforehand;
// frame_base consults it when the base is in a register, and null is accepted.
void dwarf2_compile_expr_to_ax(agent_expr *ax, axs_value *loc, unsigned addr_size,
                               const zek_byte *start, const zek_byte *end,
                               dwarf2_per_cu_data *per_cu) {
  translator t{ax, loc, addr_size, per_cu, per_cu_arch(per_cu)};
  t.run(start, end);
}

// Needs a symbol with a location baton. An empty expression is reported as optimized out, with no
// bytecode emitted and loc->kind left alone.
void locexpr_compile_to_agent(symbol *sym, agent_expr *ax, axs_value *loc) {
  dwarf2_locexpr_baton *b = symbol_locexpr_baton(sym);
  if (b->size == 0) {
    loc->is_optimized_out = 1;
    return;
  }
  dwarf2_compile_expr_to_ax(ax, loc, static_cast<unsigned>(per_cu_addr_size(b->per_cu)), b->data,
                            b->data + b->size, b->per_cu);
}

void loclist_compile_to_agent(symbol *sym, agent_expr *ax, axs_value *loc) {
  dwarf2_loclist_baton *b = symbol_loclist_baton(sym);
  size_t size = 0;
  // The list entry is chosen for the scope address, so the bytecode is meant for that pc. A zero
  // size is treated like an empty expression.
  const zek_byte *data = dwarf2_find_location_expression(b, &size, ax->scope_address);
  if (size == 0) {
    loc->is_optimized_out = 1;
    return;
  }
  dwarf2_compile_expr_to_ax(ax, loc, static_cast<unsigned>(per_cu_addr_size(b->per_cu)), data,
                            data + size, b->per_cu);
}
