// The expression compiler: every stack entry is a full-width integer, so
// only integer and pointer arithmetic compiles; floating point and
// convenience variables (other than trace state variables) are refused.
#include "zek/tracepoint/ax_compile.h"

#include <cctype>
#include <cstring>
#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/regcache.h"
#include "zek/dwarf/loc.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/user_regs.h"
#include "zek/value/frame_print.h"
#include "zek/value/c_chars.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/tracepoint/trace_state.h"
#include "zek/types/builtin_types.h"
#include "zek/types/language_record.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/expression.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab_lookup.h"

// Turns parsed expressions and symbols into agent bytecode for collecting data, evaluating values
// and printf calls. The compile_ functions create an agent_expr, emit code for their values and
// close it with aop_end. gen_expr walks the element array, operators before operands, through a
// shared pc index that moves past whatever has been consumed. Code is emitted at once, while an
// axs_value tracks for the compiler alone whether the result is a value on the stack, an address
// on the stack or a register not yet loaded, along with its type.
static const char zek_source_file[] = "zek/ax-zek";

namespace {

// Bundles what the emitters share for one compilation. exp is null when a bare symbol or static
// members are compiled, so code reached through gen_var_ref and gen_static_member must not read
// it.
struct compiler {
  expression *exp;
  agent_expr *ax;
  const builtin_types *bt;
};

// References count as pointers here, so dereferencing and member access treat a reference as the
// address it holds.
bool pointer_like(type *t) {
  int c = TYPE_CODE(t);
  return c == TYPE_CODE_PTR || c == TYPE_CODE_REF || c == TYPE_CODE_RVALUE_REF;
}

bool is_int(type *t) { return TYPE_CODE(t) == TYPE_CODE_INT; }

const char *type_name_or_empty(type *t) { return TYPE_NAME(t) != nullptr ? TYPE_NAME(t) : ""; }

LONGEST long_at(expression *exp, int i) { return exp->elts[i].longconst; }

// Stack entries are full width, so a conversion needs code only when the upper bits may be wrong
// for the new type. Narrowing cuts them off, a sign change at equal length extends them afresh,
// and widening to unsigned clears sign bits; widening to signed emits nothing. For example, int -1
// converted to a 4-byte unsigned int becomes 0xffffffff, while int to an 8-byte signed long is
// left as it is.
void gen_int_conversion(agent_expr *ax, type *from, type *to) {
  if (TYPE_LENGTH(from) > TYPE_LENGTH(to))
    gen_extend_to_type(ax, to);
  else if (TYPE_LENGTH(from) == TYPE_LENGTH(to)) {
    if (TYPE_UNSIGNED(from) != TYPE_UNSIGNED(to)) gen_extend_to_type(ax, to);
  } else if (TYPE_UNSIGNED(to)) {
    gen_extend_to_type(ax, to);
  }
}

// The longer type wins whatever its sign. At equal length an unsigned type wins, so int with
// unsigned int gives unsigned int.
type *wider_integer_type(type *a, type *b) {
  if (TYPE_LENGTH(a) > TYPE_LENGTH(b)) return a;
  if (TYPE_LENGTH(b) > TYPE_LENGTH(a)) return b;
  return TYPE_UNSIGNED(a) && !TYPE_UNSIGNED(b) ? a : b;
}

// Adds n to the top entry. Zero emits nothing, and a negative n is emitted as the subtraction of
// its magnitude: -8 gives const 8, sub.
void gen_add_offset(agent_expr *ax, LONGEST n) {
  if (n > 0) {
    ax_const_int(ax, n);
    ax_op(ax, aop_add);
  } else if (n < 0) {
    ax_const_int(ax, -n);
    ax_op(ax, aop_sub);
  }
}

// A positive n shifts left and a negative one shifts right, so -3 gives const 3, rsh_unsigned. The
// right shift fills with zeros, which gen_bitfield_ref needs because it later joins its fragments
// with bitwise or.
void gen_shift_by(agent_expr *ax, int n) {
  if (n > 0) {
    ax_const_int(ax, n);
    ax_op(ax, aop_lsh);
  } else if (n < 0) {
    ax_const_int(ax, -n);
    ax_op(ax, aop_rsh_unsigned);
  }
}

// Applies op with the element size to the top entry: multiplication turns an index into bytes,
// division turns a byte difference into elements. One-byte elements need no code.
void gen_element_scale(agent_expr *ax, agent_op op, type *pointer) {
  type *element = check_typedef(TYPE_TARGET_TYPE(pointer));
  if (TYPE_LENGTH(element) != 1) {
    ax_const_int(ax, static_cast<LONGEST>(TYPE_LENGTH(element)));
    ax_op(ax, op);
  }
}

void gen_frame_base_address(agent_expr *ax) {
  int reg = 0;
  LONGEST offset = 0;
  // The register and offset are asked for at the scope address, so the emitted code fits a frame
  // at that pc.
  zekarch_virtual_frame_pointer(ax->arch, ax->scope_address, &reg, &offset);
  ax_reg(ax, reg);
  gen_add_offset(ax, offset);
}

// Arrays and functions decay as in C: the address already on the stack becomes the pointer value,
// so only the type and kind change and no code is emitted. Structs and unions are left alone,
// because they do not fit in a stack entry. Everything else is loaded as an rvalue.
void gen_unary_promotion(agent_expr *ax, axs_value *v) {
  type *t = check_typedef(v->type);
  if (TYPE_CODE(t) == TYPE_CODE_FUNC) {
    v->type = pointer_type_of(v->type);
    v->kind = value_on_stack;
  } else if (TYPE_CODE(t) == TYPE_CODE_ARRAY) {
    v->type = pointer_type_of(TYPE_TARGET_TYPE(t));
    v->kind = value_on_stack;
  } else if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION) {
    gen_require_rvalue(ax, v);
  }
}

// Brings two integers to one type that is at least int: two chars become int, a char and an
// unsigned int become unsigned int. If either operand is not an integer nothing changes, which
// leaves pointer arithmetic to gen_expr_binop.
void gen_common_int_type(compiler &c, axs_value *v1, axs_value *v2) {
  type *t1 = check_typedef(v1->type), *t2 = check_typedef(v2->type);
  if (!is_int(t1) || !is_int(t2)) return;
  type *target = wider_integer_type(c.bt->bt_int, wider_integer_type(t1, t2));
  gen_int_conversion(c.ax, t2, target);
  // v2 lies on top of v1, so converting v1 takes a swap before and after. The conversion is first
  // tried on a scratch agent_expr, and the swaps are emitted only if it produced any code.
  agent_expr scratch(c.ax->arch, c.ax->scope_address);
  gen_int_conversion(&scratch, t1, target);
  if (scratch.length > 0) {
    ax_op(c.ax, aop_swap);
    gen_int_conversion(c.ax, t1, target);
    ax_op(c.ax, aop_swap);
  }
  v1->type = v2->type = target;
}

// Expects v1 below v2 on the stack, both already of one type, since t1 alone picks the signed or
// unsigned operator and v1 gives the result type. may_overflow marks operators whose full-width
// result can exceed that type: for a 4-byte unsigned int, 0xffffffff + 1 leaves 0x100000000 on the
// stack, and the extension trims it to 0.
void gen_int_binop(agent_expr *ax, axs_value *v1, axs_value *v2, agent_op sop, agent_op uop,
                   bool may_overflow, const char *name, axs_value *out) {
  type *t1 = check_typedef(v1->type), *t2 = check_typedef(v2->type);
  if (!is_int(t1) || !is_int(t2)) raise_error("Invalid combination of types in %s.", name);
  ax_op(ax, TYPE_UNSIGNED(t1) ? uop : sop);
  if (may_overflow) gen_extend_to_type(ax, t1);
  out->kind = value_on_stack;
  out->type = v1->type;
}

// v1 is the pointer and must lie below the integer, because the scaling works on the top entry.
// With 4-byte elements, p + 3 first turns 3 into 12 and then adds it. The final extension wraps
// the result to the pointer's size.
void gen_ptradd(agent_expr *ax, axs_value *v1, axs_value *v2, agent_op op, axs_value *out) {
  zek_assert(pointer_like(check_typedef(v1->type)) && is_int(check_typedef(v2->type)));
  type *t1 = check_typedef(v1->type);
  gen_element_scale(ax, aop_mul, t1);
  ax_op(ax, op);
  gen_extend_to_type(ax, t1);
  out->kind = value_on_stack;
  out->type = v1->type;
}

// Emits no code: a loaded pointer and the address of its target are the same stack entry, so only
// the type and kind change. The caller must have loaded the pointer first. A function target stays
// value_on_stack, the same form gen_var_ref gives a function symbol.
void gen_deref(axs_value *v) {
  type *t = check_typedef(v->type);
  if (!pointer_like(t))
    raise_internal_error(zek_source_file, __LINE__, "gen_deref: expected a pointer");
  type *target = check_typedef(TYPE_TARGET_TYPE(t));
  if (TYPE_CODE(target) == TYPE_CODE_VOID) raise_error("Attempt to dereference a generic pointer.");
  v->type = target;
  v->kind = TYPE_CODE(target) == TYPE_CODE_FUNC ? value_on_stack : address_on_stack;
}

void gen_not(compiler &c, axs_value *v) {
  type *t = check_typedef(v->type);
  if (TYPE_CODE(t) != TYPE_CODE_INT && TYPE_CODE(t) != TYPE_CODE_PTR)
    raise_error("Invalid type of operand to `!'.");
  ax_op(c.ax, aop_log_not);
  v->type = c.bt->bt_int;
}

void gen_var_ref(compiler &c, symbol *var, axs_value *v);

// start and end are bit offsets from the struct address on the stack, end being exclusive. The
// range is rounded out to whole bytes and read in fragments, each the largest of 64, 32, 16 or 8
// bits that still fits. For start 5 and end 20 the range is 0 to 24, read as 16 bits at byte 0 and
// 8 bits at byte 2; on a little-endian target these are shifted right by 5 and left by 11 before
// being joined.
void gen_bitfield_ref(agent_expr *ax, type *t, int start, int end, axs_value *v) {
  if (end - start > 128)
    raise_internal_error(zek_source_file, __LINE__, "gen_bitfield_ref: bitfield too wide");
  static const int sizes[] = {64, 32, 16, 8};
  int bound_start = start & ~7, bound_end = (end + 7) & ~7;
  bool big = zekarch_byte_order(ax->arch) == ZEKARCH_BIG;
  int fragments = 0;
  for (int offset = bound_start; offset < bound_end;) {
    int size = 0;
    for (int s : sizes)
      if (offset + s <= bound_end) {
        size = s;
        break;
      }
    if (size == 0) size = 8;
    bool last = offset + size >= bound_end;
    // A fetch consumes the address, so every fragment but the last works on a copy. The swap after
    // the shift brings the kept address back above the finished fragment.
    if (!last) ax_op(ax, aop_dup);
    gen_add_offset(ax, offset / 8);
    // Must come before the fetch, while the address is still on top of the stack.
    if (ax->trace_fetches) ax_trace_quick(ax, size / 8);
    ax_op(ax, size == 8 ? aop_ref8 : size == 16 ? aop_ref16 : size == 32 ? aop_ref32 : aop_ref64);
    // On a big-endian target the low bits of the field sit at its far end, so the distance is
    // taken from end. In the example of 5 to 20, the 16-bit fragment moves left by 20 - 16 = 4 and
    // the 8-bit one right by 4.
    if (big)
      gen_shift_by(ax, end - (offset + size));
    else
      gen_shift_by(ax, offset - start);
    if (!last) ax_op(ax, aop_swap);
    ++fragments;
    offset += size;
  }
  // The fragments now lie next to each other on the stack, so n of them take n - 1 operations; a
  // single fragment takes none.
  for (int i = 1; i < fragments; ++i) ax_op(ax, aop_bit_or);
  // Bits of neighbouring fields may still stand above the field's width. Extending from that width
  // clears them or replaces them with copies of the sign bit.
  if (TYPE_UNSIGNED(t))
    ax_zero_extend(ax, end - start);
  else
    ax_sign_extend(ax, end - start);
  v->kind = value_on_stack;
  v->type = t;
}

// Uses the address when the debug info gives one, otherwise looks the physical name up as a symbol
// visible from the scope. A member that cannot be found is only marked in is_optimized_out,
// because the callers differ: gen_member_ref_in raises an error, while gen_collect_and_pop skips
// the member.
void gen_static_member(compiler &c, type *t, int i, axs_value *v) {
  if (TYPE_FIELD_LOC_KIND(t, i) == FIELD_LOC_KIND_PHYSADDR) {
    ax_const_int(c.ax, static_cast<LONGEST>(TYPE_FIELD(t, i).loc.physaddr));
    v->kind = address_on_stack;
    v->type = TYPE_FIELD_TYPE(t, i);
    v->is_optimized_out = 0;
    return;
  }
  const char *physname = TYPE_FIELD_LOC_KIND(t, i) == FIELD_LOC_KIND_PHYSNAME
                             ? TYPE_FIELD(t, i).loc.physname
                             : nullptr;
  block_symbol found{};
  if (physname != nullptr)
    found = lookup_symbol_in_scope(physname, block_at_pc(c.ax->scope_address), VAR_DOMAIN);
  if (found.sym == nullptr) {
    v->is_optimized_out = 1;
    return;
  }
  gen_var_ref(c, found.sym, v);
}

// Looks at the class's own fields before its bases, so a member hides one of the same name further
// up. offset is the byte position of t inside the outermost object and grows with each base
// entered: a base at byte 16 with a field at bit 32 adds 16 + 4 = 20 to the address. Code is
// emitted only on a match, so a search that returns false leaves the bytecode unchanged.
bool gen_member_ref_in(compiler &c, axs_value *v, const char *name, LONGEST offset, type *t) {
  t = check_typedef(t);
  int bases = type_n_baseclasses(t);
  for (int i = TYPE_NFIELDS(t) - 1; i >= bases; --i) {
    const char *field = TYPE_FIELD_NAME(t, i);
    if (field == nullptr || std::strcmp(field, name) != 0) continue;
    if (field_is_static(&TYPE_FIELD(t, i))) {
      gen_static_member(c, t, i, v);
      if (v->is_optimized_out)
        raise_error("static field `%s' has been optimized out, cannot use", name);
      return true;
    }
    LONGEST bitpos = TYPE_FIELD_BITPOS(t, i);
    if (TYPE_FIELD_BITSIZE(t, i) != 0) {
      // gen_bitfield_ref counts in bits from the address on the stack, so the byte offset is
      // folded into start instead of being added to the address.
      int start = static_cast<int>(offset * 8 + bitpos);
      gen_bitfield_ref(c.ax, TYPE_FIELD_TYPE(t, i), start,
                       start + static_cast<int>(TYPE_FIELD_BITSIZE(t, i)), v);
      return true;
    }
    gen_add_offset(c.ax, offset + bitpos / 8);
    v->kind = address_on_stack;
    v->type = TYPE_FIELD_TYPE(t, i);
    return true;
  }
  for (int i = 0; i < bases; ++i)
    if (gen_member_ref_in(c, v, name, offset + TYPE_FIELD_BITPOS(t, i) / 8, TYPE_FIELD_TYPE(t, i)))
      return true;
  return false;
}

// Follows as many pointers and references as the operand has, so the two operators compile alike;
// op and word serve only the error texts. Each round loads the pointer before gen_deref relabels
// it as an address.
void gen_member_access(compiler &c, axs_value *v, const char *name, const char *op,
                       const char *word) {
  while (pointer_like(check_typedef(v->type))) {
    gen_require_rvalue(c.ax, v);
    gen_deref(v);
  }
  type *t = check_typedef(v->type);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)
    raise_error("The left operand of `%s' is not a %s.", op, word);
  // Members are reached by adding to an address, so a struct held in a register cannot be used.
  if (v->kind != address_on_stack) raise_error("Structure does not live in memory.");
  if (!gen_member_ref_in(c, v, name, 0, t))
    raise_error("Couldn't find member named `%s' in struct/union/class `%s'", name,
                type_name_or_empty(t));
}

// Describes the variable in the form its storage gives it, loading nothing it need not. An
// optimized-out variable raises no error here and may leave kind unset, so callers must test
// is_optimized_out before they use the value.
void gen_var_ref(compiler &c, symbol *var, axs_value *v) {
  agent_expr *ax = c.ax;
  v->type = check_typedef(symbol_type(var));
  v->is_optimized_out = 0;
  // Symbols with location operations generate their own code and never reach the switch, which is
  // why LOC_COMPUTED is an internal error there.
  if (const symbol_location_ops *ops = symbol_dwarf_location_ops(var)) {
    ops->compile_to_agent(var, ax, v);
    return;
  }
  const char *name = symbol_print_name(var);
  switch (var->aclass()) {
    case LOC_CONST:
      ax_const_int(ax, var->value.ivalue);
      v->kind = value_on_stack;
      break;
    case LOC_LABEL:
      ax_const_int(ax, static_cast<LONGEST>(var->value.address));
      v->kind = value_on_stack;
      break;
    case LOC_STATIC:
      ax_const_int(ax, static_cast<LONGEST>(var->value.address));
      v->kind = address_on_stack;
      break;
    case LOC_ARG:
    case LOC_LOCAL:
      gen_frame_base_address(ax);
      gen_add_offset(ax, var->value.ivalue);
      v->kind = address_on_stack;
      break;
    // The frame slot holds the argument's address rather than the argument, so one fetch is made
    // and its result is again an address.
    case LOC_REF_ARG:
      gen_frame_base_address(ax);
      gen_add_offset(ax, var->value.ivalue);
      gen_fetch(ax, c.bt->bt_data_ptr);
      v->kind = address_on_stack;
      break;
    // No code is emitted yet. The register is pushed only if its value is needed, and plain
    // collection merely notes its number.
    case LOC_REGISTER:
      v->register_number = var->impl().ops_register != nullptr
                               ? var->impl().ops_register->register_number(var, ax->arch)
                               : static_cast<int>(var->value.ivalue);
      v->kind = in_register;
      break;
    // Unlike LOC_REGISTER, the register holds the object's address, so its contents are pushed at
    // once and count as an address.
    case LOC_REGPARM_ADDR:
      ax_reg(ax, var->impl().ops_register != nullptr
                     ? var->impl().ops_register->register_number(var, ax->arch)
                     : static_cast<int>(var->value.ivalue));
      v->kind = address_on_stack;
      break;
    // A function is represented by its entry address as a value. Decay and unary & then only have
    // to change the type to a pointer.
    case LOC_BLOCK:
      ax_const_int(ax, static_cast<LONGEST>(block_entry_pc(var->value.blk)));
      v->kind = value_on_stack;
      break;
    // The address is not in the symbol itself, so it is taken from the minimal symbol of the same
    // linkage name.
    case LOC_UNRESOLVED: {
      bound_minimal_symbol m = lookup_minimal_symbol(var->linkage_name, nullptr, nullptr);
      if (m.minsym == nullptr) raise_error("Couldn't resolve symbol `%s'.", name);
      ax_const_int(ax, static_cast<LONGEST>(get_msymbol_address(m.of, m.minsym)));
      v->kind = address_on_stack;
      break;
    }
    case LOC_OPTIMIZED_OUT:
      v->is_optimized_out = 1;
      break;
    case LOC_TYPEDEF:
      raise_error("Cannot compute value of typedef `%s'.", name);
    case LOC_CONST_BYTES:
      raise_internal_error(zek_source_file, __LINE__,
                           "gen_var_ref: LOC_CONST_BYTES symbols are not supported");
    case LOC_COMPUTED:
      raise_internal_error(zek_source_file, __LINE__, "LOC_COMPUTED variable missing a method");
    default:
      raise_error("Cannot find value of botched symbol `%s'.", name);
  }
}

// A literal, a constant symbol, or the negation of one: its value now.
bool fold_constant(expression *exp, int pc, LONGEST *value, type **t, int *end) {
  switch (exp->elts[pc].opcode) {
    case OP_LONG:
      *value = long_at(exp, pc + 2);
      *t = exp->elts[pc + 1].type;
      *end = pc + 4;
      return true;
    case OP_VAR_VALUE: {
      symbol *s = exp->elts[pc + 2].symbol;
      // Only these two classes have a value that is known now. For others the function returns
      // false with its outputs unwritten, and gen_expr then compiles the element from the same pc.
      if (s->aclass() == LOC_CONST)
        *value = s->value.ivalue;
      else if (s->aclass() == LOC_LABEL)
        *value = static_cast<LONGEST>(s->value.address);
      else
        return false;
      *t = symbol_type(s);
      *end = pc + 4;
      return true;
    }
    case UNOP_NEG:
      // Recurses past the operator, so a doubled minus folds too. The negation below is done in
      // unsigned arithmetic because negating the smallest LONGEST would overflow a signed type.
      if (!fold_constant(exp, pc + 1, value, t, end)) return false;
      *value = static_cast<LONGEST>(0 - static_cast<ULONGEST>(*value));
      return true;
    default:
      return false;
  }
}

const char *internalvar_group_name(expression *exp, int pc) {
  return internalvar_name(exp->elts[pc + 1].internalvar);
}

// The trace state variable an assignment names, after its checks.
int assigned_tsv(expression *exp, int pc) {
  // Looks at pc without moving it; the callers step over the variable's three elements themselves.
  if (exp->elts[pc].opcode != OP_INTERNALVAR)
    raise_error("May only assign to trace state variables");
  const char *name = internalvar_group_name(exp, pc);
  trace_state_variable *tsv = lookup_tsv_by_name(name);
  if (tsv == nullptr) raise_error("$%s is not a trace state variable, may not assign to it", name);
  return tsv->number;
}

void gen_expr_binop(compiler &c, exp_opcode op, axs_value *v1, axs_value *v2, axs_value *out);

// A plain symbol operand is compiled here rather than through gen_expr, which raises an error for
// a symbol of unknown type. In a cast the target type fills that gap, so (int) sym reads an int at
// sym's address.
void gen_cast(compiler &c, int *pc, type *to, axs_value *v) {
  exp_opcode inner = c.exp->elts[*pc].opcode;
  if (inner == OP_VAR_VALUE) {
    symbol *s = c.exp->elts[*pc + 2].symbol;
    *pc += 4;
    gen_var_ref(c, s, v);
    if (v->is_optimized_out)
      raise_error("`%s' has been optimized out, cannot use", symbol_print_name(s));
    if (TYPE_CODE(check_typedef(v->type)) == TYPE_CODE_ERROR) v->type = to;
  } else if (inner == OP_VAR_MSYM_VALUE) {
    objfile *of = c.exp->elts[*pc + 1].objfile;
    minimal_symbol *m = c.exp->elts[*pc + 2].msymbol;
    *pc += 4;
    ax_const_int(c.ax, static_cast<LONGEST>(get_msymbol_address(of, m)));
    v->kind = address_on_stack;
    v->type = to;
  } else {
    gen_expr(c.exp, pc, c.ax, v);
  }
  // Must happen while v still has its source type, because that type decides how many bytes are
  // fetched and how they are extended.
  gen_require_rvalue(c.ax, v);
  type *t = check_typedef(to);
  switch (TYPE_CODE(t)) {
    // These targets emit no code: the loaded entry stays and only its type changes. Even a cast to
    // void keeps the entry, so the caller still has one value to pop.
    case TYPE_CODE_PTR:
    case TYPE_CODE_REF:
    case TYPE_CODE_RVALUE_REF:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_BOOL:
    case TYPE_CODE_VOID:
      break;
    case TYPE_CODE_INT:
      gen_int_conversion(c.ax, check_typedef(v->type), t);
      break;
    case TYPE_CODE_ARRAY:
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
    case TYPE_CODE_FUNC:
      raise_error("Invalid type cast: intended type must be scalar.");
    default:
      raise_error("Casts to requested type are not yet implemented.");
  }
  v->type = to;
}

void gen_expr_op(compiler &c, int *pc, axs_value *v) {
  expression *exp = c.exp;
  agent_expr *ax = c.ax;
  // Remembers the operator's own index, because pc moves on while subexpressions are compiled and
  // some operands are stored beside the operator.
  int at = *pc;
  exp_opcode op = exp->elts[at].opcode;
  switch (op) {
    case BINOP_ADD:
    case BINOP_SUB:
    case BINOP_MUL:
    case BINOP_DIV:
    case BINOP_REM:
    case BINOP_LSH:
    case BINOP_RSH:
    case BINOP_BITWISE_AND:
    case BINOP_BITWISE_IOR:
    case BINOP_BITWISE_XOR:
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
    case BINOP_LESS:
    case BINOP_GTR:
    case BINOP_LEQ:
    case BINOP_GEQ:
    case BINOP_SUBSCRIPT: {
      ++*pc;
      axs_value v1, v2;
      gen_expr(exp, pc, ax, &v1);
      // Loads the first operand while it is still on top of the stack. Once the second is
      // compiled, v1 lies below v2, the order gen_int_binop and gen_ptradd rely on.
      gen_unary_promotion(ax, &v1);
      gen_expr(exp, pc, ax, &v2);
      gen_unary_promotion(ax, &v2);
      gen_common_int_type(c, &v1, &v2);
      gen_expr_binop(c, op, &v1, &v2, v);
      return;
    }
    case BINOP_LOGICAL_AND: {
      ++*pc;
      axs_value a, b;
      gen_expr(exp, pc, ax, &a);
      gen_unary_promotion(ax, &a);
      // if_goto jumps on a non-zero value, so j1 leads over the goto to the right operand. A zero
      // on either side takes j2 or j4 to const 0; two non-zero operands take j3 to const 1, and j5
      // then skips the 0. The right operand therefore does not run when the left is zero. Each
      // ax_jump returns a place that ax_label fills in once the target is known.
      int j1 = ax_jump(ax, aop_if_goto);
      int j2 = ax_jump(ax, aop_goto);
      ax_label(ax, j1, ax->length);
      gen_expr(exp, pc, ax, &b);
      gen_unary_promotion(ax, &b);
      int j3 = ax_jump(ax, aop_if_goto);
      int j4 = ax_jump(ax, aop_goto);
      ax_label(ax, j3, ax->length);
      ax_const_int(ax, 1);
      int j5 = ax_jump(ax, aop_goto);
      ax_label(ax, j2, ax->length);
      ax_label(ax, j4, ax->length);
      ax_const_int(ax, 0);
      ax_label(ax, j5, ax->length);
      v->kind = value_on_stack;
      v->type = c.bt->bt_int;
      return;
    }
    case BINOP_LOGICAL_OR: {
      ++*pc;
      axs_value a, b;
      gen_expr(exp, pc, ax, &a);
      gen_unary_promotion(ax, &a);
      // A non-zero operand jumps straight to const 1, so the right operand runs only when the left
      // is zero. With 0 || 5, j1 is not taken, j2 is, and the result is 1; two zeros fall through
      // to const 0.
      int j1 = ax_jump(ax, aop_if_goto);
      gen_expr(exp, pc, ax, &b);
      gen_unary_promotion(ax, &b);
      int j2 = ax_jump(ax, aop_if_goto);
      ax_const_int(ax, 0);
      int j3 = ax_jump(ax, aop_goto);
      ax_label(ax, j1, ax->length);
      ax_label(ax, j2, ax->length);
      ax_const_int(ax, 1);
      ax_label(ax, j3, ax->length);
      v->kind = value_on_stack;
      v->type = c.bt->bt_int;
      return;
    }
    case TERNOP_COND: {
      ++*pc;
      axs_value a, b, d;
      gen_expr(exp, pc, ax, &a);
      gen_unary_promotion(ax, &a);
      // if_goto jumps on non-zero, so the condition is inverted: a true condition falls through
      // into the second operand and a false one jumps to the third.
      gen_not(c, &a);
      int j1 = ax_jump(ax, aop_if_goto);
      gen_expr(exp, pc, ax, &b);
      gen_unary_promotion(ax, &b);
      int j2 = ax_jump(ax, aop_goto);
      ax_label(ax, j1, ax->length);
      gen_expr(exp, pc, ax, &d);
      gen_unary_promotion(ax, &d);
      // Both arms meet here with their result in the same stack slot, and the result is described
      // by the second operand's type and kind.
      ax_label(ax, j2, ax->length);
      *v = b;
      return;
    }
    case BINOP_REPEAT: {
      ++*pc;
      axs_value a;
      gen_expr(exp, pc, ax, &a);
      // The operator only puts an array type over an address already on the stack and emits no
      // code of its own, so the operand must be in memory.
      if (a.kind != address_on_stack)
        raise_error("Left operand of `@' must be an object in memory.");
      LONGEST n = 0;
      type *nt = nullptr;
      int end = 0;
      // The count becomes part of the array type, so it must be known now and cannot be computed
      // in the target. x@4 gives the index range 0 to 3.
      if (!fold_constant(exp, *pc, &n, &nt, &end))
        raise_error("Right operand of `@' must be a constant, in agent expressions.");
      if (!is_int(check_typedef(nt))) raise_error("Right operand of `@' must be an integer.");
      if (n <= 0) raise_error("Right operand of `@' must be positive.");
      *pc = end;
      v->kind = address_on_stack;
      v->type = array_type_for_range(a.type, 0, n - 1);
      return;
    }
    case BINOP_COMMA: {
      ++*pc;
      axs_value a;
      gen_expr(exp, pc, ax, &a);
      // The left side is still recorded when fetches are traced, then taken off so that only the
      // right side's result remains.
      gen_collect_and_pop(ax, &a);
      gen_expr(exp, pc, ax, v);
      return;
    }
    case OP_VAR_VALUE: {
      symbol *s = exp->elts[at + 2].symbol;
      *pc += 4;
      gen_var_ref(c, s, v);
      if (v->is_optimized_out)
        raise_error("`%s' has been optimized out, cannot use", symbol_print_name(s));
      if (TYPE_CODE(check_typedef(v->type)) == TYPE_CODE_ERROR)
        raise_error("'%s' has unknown type; cast it to its declared type", symbol_print_name(s));
      return;
    }
    case OP_THIS: {
      // A member named without "this->": the parser wrote this->member.
      *pc += 2;
      const char *this_name = exp->language->la_this_name;
      block_symbol self = lookup_language_this(this_name, block_at_pc(ax->scope_address));
      if (self.sym == nullptr) raise_error("no `%s' found", this_name ? this_name : "this");
      gen_var_ref(c, self.sym, v);
      if (v->is_optimized_out)
        raise_error("`%s' has been optimized out, cannot use", symbol_print_name(self.sym));
      return;
    }
    case OP_VAR_MSYM_VALUE: {
      objfile *of = exp->elts[at + 1].objfile;
      minimal_symbol *m = exp->elts[at + 2].msymbol;
      *pc += 4;
      // Evaluated at the operator's own index for its type alone. Without a type there would be no
      // size to read, hence the request for a cast.
      value *mv = evaluate_type_at(exp, at);
      type *t = mv != nullptr ? value_type(mv) : nullptr;
      if (t == nullptr || TYPE_CODE(t) == TYPE_CODE_ERROR)
        raise_error("'%s' has unknown type; cast it to its declared type", m->linkage_name);
      ax_const_int(ax, static_cast<LONGEST>(get_msymbol_address(of, m)));
      v->kind = address_on_stack;
      v->type = t;
      return;
    }
    case OP_REGISTER: {
      int len = 0;
      // len does not count the terminator, so the operator spans four elements plus those that
      // hold len + 1 bytes.
      const char *name = element_string(exp, at, &len);
      *pc += (4 + bytes_to_exp_elem(len + 1));
      int reg = register_number_by_name(ax->arch, name, len);
      std::string text(name, static_cast<size_t>(len));
      if (reg < 0)
        raise_internal_error(zek_source_file, __LINE__, "Register $%s not available", text.c_str());
      if (reg >= zekarch_num_cooked_regs(ax->arch))
        raise_error("'%s' is a user-register; ZEK cannot yet trace user-register contents.",
                    text.c_str());
      v->kind = in_register;
      v->register_number = reg;
      v->type = register_type(ax->arch, reg);
      return;
    }
    case OP_INTERNALVAR: {
      internalvar *var = exp->elts[at + 1].internalvar;
      *pc += 3;
      const char *name = internalvar_name(var);
      // Trace state variables are tried first, so one hides a convenience variable of the same
      // name.
      if (trace_state_variable *tsv = lookup_tsv_by_name(name)) {
        ax_tsv(ax, aop_getv, tsv->number);
        if (ax->trace_fetches) ax_tsv(ax, aop_tracev, tsv->number);
        v->kind = value_on_stack;
        v->type = c.bt->bt_long_long;
        return;
      }
      if (!internalvar_compile_to_agent(var, ax, v))
        raise_error(
            "$%s is not a trace state variable; ZEK agent expressions cannot use convenience "
            "variables.",
            name);
      return;
    }
    case BINOP_ASSIGN: {
      ++*pc;
      // The target is checked before any code is emitted for the right side. Its elements are then
      // skipped rather than compiled, so a plain assignment does not read the old value.
      int number = assigned_tsv(exp, *pc);
      *pc += 3;
      gen_expr(exp, pc, ax, v);
      ax_tsv(ax, aop_setv, number);
      // Traced after setv, so the recorded value is the new one.
      if (ax->trace_fetches) ax_tsv(ax, aop_tracev, number);
      return;
    }
    case BINOP_ASSIGN_MODIFY: {
      // The operator to combine with is stored beside the assignment, and the target variable
      // follows three elements on.
      exp_opcode modify = exp->elts[at + 1].opcode;
      *pc += 3;
      int number = assigned_tsv(exp, *pc);
      *pc += 3;
      axs_value v1, v2;
      ax_tsv(ax, aop_getv, number);
      // Here the old value is read, so it is recorded as well as the new one that is traced after
      // setv.
      if (ax->trace_fetches) ax_tsv(ax, aop_tracev, number);
      v1.kind = value_on_stack;
      v1.type = c.bt->bt_long_long;
      gen_expr(exp, pc, ax, &v2);
      gen_unary_promotion(ax, &v2);
      gen_common_int_type(c, &v1, &v2);
      gen_expr_binop(c, modify, &v1, &v2, v);
      ax_tsv(ax, aop_setv, number);
      if (ax->trace_fetches) ax_tsv(ax, aop_tracev, number);
      return;
    }
    case UNOP_CAST: {
      type *to = exp->elts[at + 1].type;
      *pc += 3;
      gen_cast(c, pc, to, v);
      return;
    }
    case UNOP_CAST_TYPE: {
      ++*pc;
      // Only the type of the result is used. The evaluation also moves pc past the type operand,
      // leaving it at the expression to be cast.
      value *tv = evaluate_subexpression(nullptr, exp, pc, NOSIDE_AVOID_SIDE_EFFECTS);
      gen_cast(c, pc, value_type(tv), v);
      return;
    }
    case UNOP_MEMVAL:
    case UNOP_MEMVAL_TYPE: {
      type *to = nullptr;
      if (op == UNOP_MEMVAL) {
        to = exp->elts[at + 1].type;
        *pc += 3;
      } else {
        ++*pc;
        to = value_type(evaluate_subexpression(nullptr, exp, pc, NOSIDE_AVOID_SIDE_EFFECTS));
      }
      axs_value operand;
      gen_expr(exp, pc, ax, &operand);
      // A register operand has no stack entry until it is loaded, and the result needs one to
      // serve as its address.
      if (operand.kind == in_register) gen_require_rvalue(ax, &operand);
      v->kind = address_on_stack;
      v->type = to;
      return;
    }
    case UNOP_NEG: {
      ++*pc;
      axs_value zero, operand;
      // Negation is compiled as 0 - x, and the zero goes first because subtraction takes the top
      // entry from the one below. Being an int, it also makes gen_common_int_type promote a
      // smaller operand, so a char is negated as an int.
      ax_const_int(ax, 0);
      zero.kind = value_on_stack;
      zero.type = c.bt->bt_int;
      gen_unary_promotion(ax, &zero);
      gen_expr(exp, pc, ax, &operand);
      gen_unary_promotion(ax, &operand);
      gen_common_int_type(c, &zero, &operand);
      gen_int_binop(ax, &zero, &operand, aop_sub, aop_sub, true, "negation", v);
      return;
    }
    case UNOP_LOGICAL_NOT:
      ++*pc;
      gen_expr(exp, pc, ax, v);
      gen_unary_promotion(ax, v);
      gen_not(c, v);
      return;
    case UNOP_COMPLEMENT: {
      ++*pc;
      gen_expr(exp, pc, ax, v);
      gen_unary_promotion(ax, v);
      type *t = check_typedef(v->type);
      type *promoted = t;
      if (is_int(t)) {
        auto wider = [](type *a, type *b) {
          return TYPE_LENGTH(a) > TYPE_LENGTH(b) ||
                 (TYPE_LENGTH(a) == TYPE_LENGTH(b) && TYPE_UNSIGNED(a) && !TYPE_UNSIGNED(b));
        };
        // Integer promotion: a type no wider than int becomes int, unsigned int stays unsigned,
        // and longer types are kept. Thus ~ on an unsigned char holding 0 gives int -1, not 255.
        if (!wider(t, c.bt->bt_int))
          promoted = c.bt->bt_int;
        else if (!wider(t, c.bt->bt_unsigned_int))
          promoted = c.bt->bt_unsigned_int;
        gen_int_conversion(ax, t, promoted);
        v->type = promoted;
      }
      if (!is_int(check_typedef(v->type))) raise_error("Invalid type of operand to `~'.");
      ax_op(ax, aop_bit_not);
      // bit_not flips the upper bits of the full-width entry too. For a 4-byte unsigned 0 the
      // extension turns the all-ones entry into 0xffffffff.
      gen_extend_to_type(ax, check_typedef(v->type));
      return;
    }
    case UNOP_IND:
      ++*pc;
      gen_expr(exp, pc, ax, v);
      gen_unary_promotion(ax, v);
      if (!pointer_like(check_typedef(v->type)))
        raise_error("Argument of unary `*' is not a pointer.");
      gen_deref(v);
      return;
    case UNOP_ADDR:
      ++*pc;
      gen_expr(exp, pc, ax, v);
      // Tested first because a function already counts as value_on_stack and would be refused as
      // an rvalue below.
      if (TYPE_CODE(check_typedef(v->type)) == TYPE_CODE_FUNC) {
        v->type = pointer_type_of(v->type);
        v->kind = value_on_stack;
        return;
      }
      if (v->kind == value_on_stack)
        raise_error("Operand of `&' is an rvalue, which has no address.");
      if (v->kind == in_register)
        raise_error("Operand of `&' is in a register, and has no address.");
      // The address is already on the stack, so taking it only changes what the entry is called.
      v->kind = value_on_stack;
      v->type = pointer_type_of(v->type);
      return;
    case UNOP_SIZEOF: {
      ++*pc;
      // The operand is compiled just to learn its type and move pc past it. Setting length back
      // drops that code, so the operand is not evaluated in the target.
      int before = ax->length;
      axs_value operand;
      gen_expr(exp, pc, ax, &operand);
      ax->length = before;
      ax_const_int(ax, static_cast<LONGEST>(TYPE_LENGTH(check_typedef(operand.type))));
      v->kind = value_on_stack;
      v->type = c.bt->bt_int;
      return;
    }
    case UNOP_PLUS:
      ++*pc;
      gen_expr(exp, pc, ax, v);
      gen_unary_promotion(ax, v);
      return;
    case STRUCTOP_STRUCT:
    case STRUCTOP_PTR: {
      int len = 0;
      const char *name = element_string(exp, at, &len);
      std::string field(name, static_cast<size_t>(len));
      *pc += (4 + bytes_to_exp_elem(len + 1));
      gen_expr(exp, pc, ax, v);
      if (op == STRUCTOP_STRUCT)
        gen_member_access(c, v, field.c_str(), ".", "structure or union");
      else
        gen_member_access(c, v, field.c_str(), "->", "pointer to a structure or union");
      return;
    }
    case OP_TYPE:
    case OP_TYPEOF:
    case OP_DECLTYPE:
      raise_error("Attempt to use a type name as an expression.");
    default:
      raise_error("Unsupported operator %s (%d) in expression.", op_name_standard(op),
                  static_cast<int>(op));
  }
}

void gen_expr_binop(compiler &c, exp_opcode op, axs_value *v1, axs_value *v2, axs_value *out) {
  agent_expr *ax = c.ax;
  type *t1 = check_typedef(v1->type), *t2 = check_typedef(v2->type);
  switch (op) {
    case BINOP_ADD:
      // gen_ptradd needs the integer on top, so 3 + p is swapped first while p + 3 is already in
      // order.
      if (is_int(t1) && pointer_like(t2)) {
        ax_op(ax, aop_swap);
        gen_ptradd(ax, v2, v1, aop_add, out);
      } else if (pointer_like(t1) && is_int(t2)) {
        gen_ptradd(ax, v1, v2, aop_add, out);
      } else {
        gen_int_binop(ax, v1, v2, aop_add, aop_add, true, "addition", out);
      }
      return;
    case BINOP_SUB:
      if (pointer_like(t1) && is_int(t2)) {
        gen_ptradd(ax, v1, v2, aop_sub, out);
      } else if (pointer_like(t1) && pointer_like(t2)) {
        // Only the element sizes are compared, not the types themselves, because the size is what
        // the division needs.
        if (TYPE_LENGTH(check_typedef(TYPE_TARGET_TYPE(t1))) !=
            TYPE_LENGTH(check_typedef(TYPE_TARGET_TYPE(t2))))
          raise_error(
              "First argument of `-' is a pointer, but second argument is neither\nan integer "
              "nor a pointer of the same type.");
        ax_op(ax, aop_sub);
        // The division is signed so that a negative distance survives: with 4-byte elements, a
        // byte difference of -8 gives -2.
        gen_element_scale(ax, aop_div_signed, t1);
        out->kind = value_on_stack;
        out->type = c.bt->bt_long;
      } else {
        gen_int_binop(ax, v1, v2, aop_sub, aop_sub, true, "subtraction", out);
      }
      return;
    case BINOP_MUL:
      return gen_int_binop(ax, v1, v2, aop_mul, aop_mul, true, "multiplication", out);
    case BINOP_DIV:
      return gen_int_binop(ax, v1, v2, aop_div_signed, aop_div_unsigned, true, "division", out);
    case BINOP_REM:
      return gen_int_binop(ax, v1, v2, aop_rem_signed, aop_rem_unsigned, true, "remainder", out);
    case BINOP_LSH:
      return gen_int_binop(ax, v1, v2, aop_lsh, aop_lsh, true, "left shift", out);
    case BINOP_RSH:
      return gen_int_binop(ax, v1, v2, aop_rsh_signed, aop_rsh_unsigned, true, "right shift", out);
    // Bitwise operators on two operands already extended to the same type give a result that is
    // extended too, so these pass false and need no further code.
    case BINOP_BITWISE_AND:
      return gen_int_binop(ax, v1, v2, aop_bit_and, aop_bit_and, false, "bitwise and", out);
    case BINOP_BITWISE_IOR:
      return gen_int_binop(ax, v1, v2, aop_bit_or, aop_bit_or, false, "bitwise or", out);
    case BINOP_BITWISE_XOR:
      return gen_int_binop(ax, v1, v2, aop_bit_xor, aop_bit_xor, false, "bitwise exclusive-or",
                           out);
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
      // Pointers take the bare operator because gen_int_binop refuses anything but integers.
      if (pointer_like(t1) || pointer_like(t2))
        ax_op(ax, aop_equal);
      else
        gen_int_binop(ax, v1, v2, aop_equal, aop_equal, false, "equal", out);
      out->kind = value_on_stack;
      out->type = c.bt->bt_int;
      if (op == BINOP_NOTEQUAL) gen_not(c, out);
      return;
    case BINOP_LESS:
    case BINOP_GTR:
    case BINOP_LEQ:
    case BINOP_GEQ:
      // The bytecode used here has only less-than, so the rest are derived from it: a > b is b <
      // a, a <= b is !(b < a), and a >= b is !(a < b). Swapping integer operands is harmless to
      // the choice of sign, since both already have one type. Pointers compare as unsigned
      // addresses.
      if (op == BINOP_GTR || op == BINOP_LEQ) ax_op(ax, aop_swap);
      if (pointer_like(t1) || pointer_like(t2))
        ax_op(ax, aop_less_unsigned);
      else
        gen_int_binop(ax, v1, v2, aop_less_signed, aop_less_unsigned, false, "less than", out);
      out->kind = value_on_stack;
      out->type = c.bt->bt_int;
      if (op == BINOP_LEQ || op == BINOP_GEQ) gen_not(c, out);
      return;
    case BINOP_SUBSCRIPT: {
      int c1 = TYPE_CODE(t1);
      // Arrays have normally been turned into pointers by gen_unary_promotion by now. References
      // are refused here, although pointer_like accepts them.
      if (c1 != TYPE_CODE_ARRAY && c1 != TYPE_CODE_PTR) {
        if (TYPE_NAME(t1) != nullptr)
          raise_error("cannot subscript something of type `%s'", TYPE_NAME(t1));
        raise_error("cannot subscript requested type");
      }
      if (!is_int(t2)) raise_error("Argument to arithmetic operation not a number or boolean.");
      // a[i] is compiled as *(a + i): the address is computed first, then relabelled as an element
      // in memory without being fetched.
      gen_ptradd(ax, v1, v2, aop_add, out);
      gen_deref(out);
      return;
    }
    default:
      raise_internal_error(zek_source_file, __LINE__, "gen_expr: op case sets don't match");
  }
}

}  // namespace

void gen_expr(expression *exp, int *pc, agent_expr *ax, axs_value *value) {
  compiler c{exp, ax, arch_builtin_types(ax->arch)};
  LONGEST folded = 0;
  type *t = nullptr;
  int end = 0;
  // Constants are tried first, so -5 becomes a single constant instead of a subtraction from 0. pc
  // moves only when folding succeeds; otherwise gen_expr_op starts at the same element.
  if (fold_constant(exp, *pc, &folded, &t, &end)) {
    ax_const_int(ax, folded);
    value->kind = value_on_stack;
    value->type = check_typedef(t);
    *pc = end;
    return;
  }
  gen_expr_op(c, pc, value);
}

// Finishes with a value: its data is recorded if fetches are traced, and its stack entry is
// consumed. The work depends on where the value lives, since memory is traced by address and
// length and registers are only noted.
void gen_collect_and_pop(agent_expr *ax, axs_value *v) {
  type *t = v->type != nullptr ? check_typedef(v->type) : nullptr;
  // String mode applies only to pointers to text characters. A trace_string of 0 turns it off;
  // otherwise the number is the length limit passed to tracenz.
  bool string_mode = ax->trace_string != 0 && t != nullptr && TYPE_CODE(t) == TYPE_CODE_PTR &&
                     c_textual_element_type(check_typedef(TYPE_TARGET_TYPE(t)), 's');
  if (!ax->trace_fetches) {
    ax_op(ax, aop_pop);
    return;
  }
  switch (v->kind) {
    case value_on_stack:
      // A computed value has no memory of its own to record, so it is dropped unless it points to
      // a string.
      if (string_mode) {
        ax_const_int(ax, ax->trace_string);
        ax_op(ax, aop_tracenz);
      } else {
        ax_op(ax, aop_pop);
      }
      break;
    case address_on_stack:
      if (string_mode) {
        // The entry is the address of the pointer, not of the text, so the pointer has to be
        // loaded before tracenz can use it.
        gen_fetch(ax, t);
        ax_const_int(ax, ax->trace_string);
        ax_op(ax, aop_tracenz);
      } else {
        ax_const_int(ax, static_cast<LONGEST>(TYPE_LENGTH(t)));
        ax_op(ax, aop_trace);
      }
      break;
    case in_register:
      // The register is collected through this note and not by bytecode, so there is nothing to
      // pop. For a string the register is pushed as well, because it holds the address of the
      // text.
      ax_note_register(ax, v->register_number);
      if (string_mode) {
        ax_reg(ax, v->register_number);
        ax_const_int(ax, ax->trace_string);
        ax_op(ax, aop_tracenz);
      }
      break;
  }
  // Static members lie outside the object's own bytes, so the trace above does not cover them and
  // each is recorded separately.
  if (t != nullptr && (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION)) {
    compiler c{nullptr, ax, arch_builtin_types(ax->arch)};
    for (int i = TYPE_NFIELDS(t) - 1; i >= type_n_baseclasses(t); --i) {
      if (!field_is_static(&TYPE_FIELD(t, i))) continue;
      axs_value member;
      gen_static_member(c, t, i, &member);
      if (member.is_optimized_out) continue;
      if (member.kind == address_on_stack) {
        ax_const_int(ax, static_cast<LONGEST>(TYPE_LENGTH(check_typedef(member.type))));
        ax_op(ax, aop_trace);
      } else if (member.kind == in_register) {
        ax_note_register(ax, member.register_number);
      }
    }
  }
}

agent_expr_up compile_variable_collection(CORE_ADDR scope, zekarch *arch, symbol *var,
                                          int string_limit) {
  agent_expr_up ax = std::make_unique<agent_expr>(arch, scope);
  // Set before any code is generated, because the emitters test these fields as they go and cannot
  // add tracing afterwards.
  ax->trace_fetches = true;
  ax->trace_string = string_limit;
  compiler c{nullptr, ax.get(), arch_builtin_types(arch)};
  axs_value v;
  gen_var_ref(c, var, &v);
  // Returns null for an optimized-out variable, so callers must check the result.
  // compile_expression_collection raises an error for such a variable instead.
  if (v.is_optimized_out) return nullptr;
  gen_collect_and_pop(ax.get(), &v);
  ax_op(ax.get(), aop_end);
  return ax;
}

agent_expr_up compile_expression_collection(CORE_ADDR scope, expression *exp, int string_limit) {
  agent_expr_up ax = std::make_unique<agent_expr>(exp->arch, scope);
  ax->trace_fetches = true;
  ax->trace_string = string_limit;
  int pc = 0;
  axs_value v;
  gen_expr(exp, &pc, ax.get(), &v);
  gen_collect_and_pop(ax.get(), &v);
  ax_op(ax.get(), aop_end);
  return ax;
}

agent_expr_up compile_expression_evaluation(CORE_ADDR scope, expression *exp) {
  agent_expr_up ax = std::make_unique<agent_expr>(exp->arch, scope);
  int pc = 0;
  axs_value v;
  gen_expr(exp, &pc, ax.get(), &v);
  // The result has to remain on the stack for whoever runs the bytecode, so an address or a
  // register is turned into its value. Nothing is popped, unlike in the collection functions.
  gen_require_rvalue(ax.get(), &v);
  ax_op(ax.get(), aop_end);
  return ax;
}

agent_expr_up compile_return_address_collection(CORE_ADDR scope, zekarch *arch, int string_limit) {
  agent_expr_up ax = std::make_unique<agent_expr>(arch, scope);
  ax->trace_fetches = true;
  ax->trace_string = string_limit;
  axs_value v;
  // The architecture emits the code and fills in v, so the return address may be in memory, on the
  // stack or in a register; gen_collect_and_pop handles each.
  zekarch_gen_return_address(arch, ax.get(), &v, scope);
  gen_collect_and_pop(ax.get(), &v);
  ax_op(ax.get(), aop_end);
  return ax;
}

agent_expr_up compile_printf_call(CORE_ADDR scope, zekarch *arch, CORE_ADDR function,
                                  LONGEST channel, const char *format, int format_length,
                                  const std::vector<expression *> &args) {
  agent_expr_up ax = std::make_unique<agent_expr>(arch, scope);
  // Arguments are pushed last to first, which leaves the first nearest the top, below the channel
  // and the function. For two arguments a and b the order is b, a, channel, function. The test
  // compares before it decrements, so the unsigned index ends correctly at 0 and an empty list is
  // skipped.
  for (size_t i = args.size(); i-- > 0;) {
    int pc = 0;
    axs_value v;
    gen_expr(args[i], &pc, ax.get(), &v);
    // Each argument must occupy exactly one stack entry as a value, since the opcode is followed
    // only by a count.
    gen_require_rvalue(ax.get(), &v);
  }
  ax_const_int(ax.get(), channel);
  ax_const_int(ax.get(), static_cast<LONGEST>(function));
  ax_op(ax.get(), aop_printf);
  // The count and the format text follow the opcode in the bytecode itself and are not pushed on
  // the stack.
  ax_byte(ax.get(), static_cast<uint8_t>(args.size()));
  ax_string(ax.get(), format, format_length);
  ax_op(ax.get(), aop_end);
  return ax;
}

const char *parse_collect_modifiers(const char *text, int *limit) {
  *limit = 0;
  // Text without a modifier comes back unchanged with the limit at 0, which leaves string
  // collection off.
  if (*text != '/') return text;
  ++text;
  if (*text != 's') raise_error("Undefined collection format \"%c\".", *text);
  // Checked while parsing, so an unsupported modifier fails before any bytecode is built.
  if (!top_of_target_stack()->supports_string_tracing())
    raise_error("Target does not support \"/s\" option for string tracing.");
  *limit = static_cast<int>(user_print_options.max_elements);
  ++text;
  // An explicit number replaces the default taken from the print settings: "/s80 name" sets the
  // limit to 80 and returns the text from "name" on.
  if (std::isdigit(static_cast<unsigned char>(*text))) {
    long n = 0;
    while (std::isdigit(static_cast<unsigned char>(*text))) n = n * 10 + (*text++ - '0');
    *limit = static_cast<int>(n);
  }
  while (*text == ' ' || *text == '\t') ++text;
  return text;
}
