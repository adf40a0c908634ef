// The expression block, the standard element layout (group lengths and
// argument counts), the reordering of postfix output into prefix order, the
// opcode names and the walk that finds which object files an expression
// names.
#include "zek/value/expression.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

#include "libmoru/alloc.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/value/c_eval.h"
#include "zek/types/language_record.h"
#include "zek/support/scope_exit.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/expression";

namespace {
// The header is padded so that the elements start 16-byte aligned.
constexpr size_t header_size = (sizeof(expression) + 15) & ~size_t{15};
}  // namespace

expression *allocate_expression(const language_defn *lang, zekarch *arch, int nelts, bool zeroed) {
  size_t bytes = header_size + sizeof(expression_element) * static_cast<size_t>(nelts);
  auto *exp = static_cast<expression *>(zeroed ? checked_calloc(1, bytes) : checked_malloc(bytes));
  exp->language = lang;
  exp->arch = arch;
  exp->nelts = nelts;
  exp->elts = reinterpret_cast<expression_element *>(reinterpret_cast<char *>(exp) + header_size);
  return exp;
}

expression *reallocate_expression(expression *exp, int nelts) {
  size_t bytes = header_size + sizeof(expression_element) * static_cast<size_t>(nelts);
  exp = static_cast<expression *>(checked_realloc(exp, bytes));
  exp->elts = reinterpret_cast<expression_element *>(reinterpret_cast<char *>(exp) + header_size);
  return exp;
}

void free_expression(expression *exp) { std::free(exp); }

void operator_length_standard(const expression *exp, int end, int *oplenp, int *argsp) {
  if (end < 1) raise_error("?error in operator_length_standard");
  const expression_element *elts = exp->elts;
  int oplen = 1;
  int args = 0;
  int i = elts[end - 1].opcode;
  switch (i) {
    case TYPE_INSTANCE:
      oplen = 5 + static_cast<int>(elts[end - 2].longconst);
      args = 1;
      break;
    case BINOP_ASSIGN_MODIFY:
      oplen = 3;
      args = 2;
      break;
    case BINOP_VAL:
    case UNOP_CAST:
    case UNOP_MEMVAL:
      oplen = 3;
      args = 1;
      break;
    case TERNOP_COND:
    case TERNOP_SLICE:
      args = 3;
      break;
    case MULTI_SUBSCRIPT:
      oplen = 3;
      args = 1 + static_cast<int>(elts[end - 2].longconst);
      break;
    case OP_LONG:
    case OP_FLOAT:
    case OP_VAR_VALUE:
      oplen = 4;
      break;
    case OP_VAR_ENTRY_VALUE:
    case OP_LAST:
    case OP_INTERNALVAR:
    case OP_TYPE:
    case OP_BOOL:
      oplen = 3;
      break;
    case OP_VAR_MSYM_VALUE:
      oplen = 4;
      break;
    case OP_FUNCALL:
    case OP_F77_UNDETERMINED_ARGLIST:
      oplen = 3;
      args = 1 + static_cast<int>(elts[end - 2].longconst);
      break;
    case OP_OBJC_MSGCALL:
      oplen = 4;
      args = 1 + static_cast<int>(elts[end - 2].longconst);
      break;
    case OP_COMPLEX:
      oplen = 3;
      args = 2;
      break;
    case OP_ARRAY:
      oplen = 4;
      args = static_cast<int>(elts[end - 2].longconst - elts[end - 3].longconst + 1);
      break;
    case UNOP_CAST_TYPE:
    case UNOP_DYNAMIC_CAST:
    case UNOP_REINTERPRET_CAST:
    case UNOP_MEMVAL_TYPE:
      args = 2;
      break;
    case UNOP_MAX:
    case UNOP_MIN:
      oplen = 3;
      break;
    case OP_REGISTER:
    case OP_STRING:
    case OP_M2_STRING:
    case OP_OBJC_SELECTOR:
    case OP_NAME:
    case OP_OBJC_NSSTRING:
      oplen = 4 + bytes_to_exp_elem(static_cast<int>(elts[end - 2].longconst) + 1);
      break;
    case STRUCTOP_STRUCT:
    case STRUCTOP_PTR:
    case OP_FUNC_STATIC_VAR:
      oplen = 4 + bytes_to_exp_elem(static_cast<int>(elts[end - 2].longconst) + 1);
      args = 1;
      break;
    case OP_THIS:
      oplen = 2;
      break;
    case OP_SCOPE:
      oplen = 5 + bytes_to_exp_elem(static_cast<int>(elts[end - 2].longconst) + 1);
      break;
    case OP_RANGE:
      oplen = 3;
      switch (elts[end - 2].longconst) {
        case LOW_BOUND_DEFAULT:
        case HIGH_BOUND_DEFAULT:
        case LOW_BOUND_DEFAULT_EXCLUSIVE:
          args = 1;
          break;
        case NONE_BOUND_DEFAULT:
        case NONE_BOUND_DEFAULT_EXCLUSIVE:
          args = 2;
          break;
        default:
          args = 0;
          break;
      }
      break;
    case OP_ADL_FUNC:
      oplen = 6 + bytes_to_exp_elem(static_cast<int>(elts[end - 2].longconst) + 1);
      break;
    case UNOP_CAP:
    case UNOP_CHR:
    case UNOP_ORD:
    case UNOP_ABS:
    case UNOP_FLOAT:
    case UNOP_HIGH:
    case UNOP_ODD:
    case UNOP_TRUNC:
    case OP_TYPEOF:
    case OP_DECLTYPE:
    case OP_TYPEID:
      args = 1;
      break;
    default:
      args = i < BINOP_END ? 2 : 1;
      break;
  }
  *oplenp = oplen;
  *argsp = args;
}

void operator_length_at_start(const expression *exp, int pos, int *oplenp, int *argsp) {
  if (pos < 0 || pos >= exp->nelts) raise_error("Invalid expression");
  const expression_element *elts = exp->elts;
  // The counts a group carries sit at fixed places after its opcode too.
  auto count_at = [&](int offset) -> int64_t {
    if (pos + offset >= exp->nelts) raise_error("Invalid expression");
    return elts[pos + offset].longconst;
  };
  int oplen = 1, args = 0;
  switch (elts[pos].opcode) {
    case TYPE_INSTANCE:
      oplen = 5 + static_cast<int>(count_at(2));
      args = 1;
      break;
    case MULTI_SUBSCRIPT:
    case OP_FUNCALL:
    case OP_F77_UNDETERMINED_ARGLIST:
      oplen = 3;
      args = 1 + static_cast<int>(count_at(1));
      break;
    case OP_OBJC_MSGCALL:
      oplen = 4;
      args = 1 + static_cast<int>(count_at(2));
      break;
    case OP_ARRAY:
      oplen = 4;
      args = static_cast<int>(count_at(2) - count_at(1) + 1);
      break;
    case OP_REGISTER:
    case OP_STRING:
    case OP_M2_STRING:
    case OP_OBJC_SELECTOR:
    case OP_NAME:
    case OP_OBJC_NSSTRING:
    case STRUCTOP_STRUCT:
    case STRUCTOP_PTR:
    case OP_FUNC_STATIC_VAR: {
      int64_t len = count_at(1);
      if (len < 0 || len > 16 * static_cast<int64_t>(exp->nelts)) raise_error("Invalid expression");
      oplen = 4 + bytes_to_exp_elem(static_cast<int>(len) + 1);
      int op = elts[pos].opcode;
      args = op == STRUCTOP_STRUCT || op == STRUCTOP_PTR || op == OP_FUNC_STATIC_VAR ? 1 : 0;
      break;
    }
    case OP_SCOPE:
    case OP_ADL_FUNC: {
      bool scope = elts[pos].opcode == OP_SCOPE;
      int64_t len = count_at(scope ? 2 : 3);
      if (len < 0 || len > 16 * static_cast<int64_t>(exp->nelts)) raise_error("Invalid expression");
      oplen = (scope ? 5 : 6) + bytes_to_exp_elem(static_cast<int>(len) + 1);
      break;
    }
    default: {
      // The other layouts have their counts at fixed places; measure the
      // group by the rule for its end, read where its end would be.
      static const struct {
        exp_opcode op;
        int oplen;
      } fixed[] = {
          {BINOP_ASSIGN_MODIFY, 3},
          {BINOP_VAL, 3},
          {UNOP_CAST, 3},
          {UNOP_MEMVAL, 3},
          {OP_LONG, 4},
          {OP_FLOAT, 4},
          {OP_VAR_VALUE, 4},
          {OP_VAR_MSYM_VALUE, 4},
          {OP_VAR_ENTRY_VALUE, 3},
          {OP_LAST, 3},
          {OP_INTERNALVAR, 3},
          {OP_COMPLEX, 3},
          {UNOP_MAX, 3},
          {UNOP_MIN, 3},
          {OP_BOOL, 3},
          {OP_THIS, 2},
          {OP_TYPE, 3},
          {OP_RANGE, 3},
      };
      for (const auto &f : fixed)
        if (f.op == elts[pos].opcode) oplen = f.oplen;
      break;
    }
  }
  if (oplen <= 0 || pos + oplen > exp->nelts) raise_error("Invalid expression");
  if (args == 0 && oplen > 0) {
    // The argument count of fixed and default layouts comes from the rule
    // for the group's end.
    int op = elts[pos].opcode;
    if (op != TYPE_INSTANCE && op != MULTI_SUBSCRIPT && op != OP_FUNCALL &&
        op != OP_F77_UNDETERMINED_ARGLIST && op != OP_OBJC_MSGCALL && op != OP_ARRAY) {
      int len2;
      operator_length_standard(exp, pos + oplen, &len2, &args);
      if (len2 != oplen) raise_error("Invalid expression");
    }
  }
  if (args < 0 || args > exp->nelts) raise_error("Invalid expression");
  *oplenp = oplen;
  *argsp = args;
}

int subexpression_end_prefix(const expression *exp, int pos) {
  int pending = 1;
  while (pending > 0) {
    int oplen, args;
    operator_length_at_start(exp, pos, &oplen, &args);
    pos += oplen;
    pending += args - 1;
    if (pending > 0 && pos >= exp->nelts) raise_error("Invalid expression");
  }
  return pos;
}

void operator_length_dispatch(const expression *exp, int end, int *oplen, int *args) {
  exp->language->la_expression_ops->element_length(exp, end, oplen, args);
}

namespace {
// A group whose counts point outside the array means the array is broken.
void check_group(const expression *exp, int end, int oplen, int args) {
  if (oplen <= 0 || oplen > end || args < 0 || args > exp->nelts) raise_error("Invalid expression");
}
}  // namespace

int subexpression_length(const expression *exp, int endpos) {
  // Walks backwards with an explicit count of operands still to measure, so
  // that deep nesting costs no host stack.
  int end = endpos;
  int pending = 1;
  while (pending > 0) {
    int oplen, args;
    operator_length_dispatch(exp, end, &oplen, &args);
    check_group(exp, end, oplen, args);
    end -= oplen;
    pending += args - 1;
    if (pending > 0 && end <= 0) raise_error("Invalid expression");
  }
  return endpos - end;
}

namespace {

struct prefix_task {
  int inend;   // end (exclusive) of the postfix sub-expression
  int outbeg;  // where its prefix form starts
};

// One pass over the groups of a postfix array: for each group end, where
// its whole sub-expression starts, and the depth of the deepest one.  The
// groups are found walking back by their lengths, then combined in source
// order with a stack of operand starts, so the cost is linear.
struct subexp_map {
  struct at_end {
    int start = -1;  // -1 where no group ends
    int oplen = 0, args = 0;
  };
  std::vector<at_end> at;  // indexed by group end
  int depth = 0;
};

subexp_map map_subexpressions(const expression *in) {
  subexp_map map;
  map.at.assign(static_cast<size_t>(in->nelts) + 1, subexp_map::at_end{});
  struct group {
    int end, oplen, args;
  };
  std::vector<group> groups;
  // Most groups take two elements or more: room for them all at once.
  groups.reserve(static_cast<size_t>(in->nelts) / 2 + 1);
  for (int end = in->nelts; end > 0;) {
    int oplen, args;
    operator_length_dispatch(in, end, &oplen, &args);
    check_group(in, end, oplen, args);
    groups.push_back({end, oplen, args});
    end -= oplen;
  }
  struct operand {
    int start, depth;
  };
  std::vector<operand> stack;
  stack.reserve(groups.size());
  for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
    if (stack.size() < static_cast<size_t>(g->args)) raise_error("Invalid expression");
    operand whole{g->end - g->oplen, 1};
    for (int i = 0; i < g->args; ++i) {
      whole.start = stack.back().start;
      whole.depth = std::max(whole.depth, stack.back().depth + 1);
      stack.pop_back();
    }
    map.at[g->end] = {whole.start, g->oplen, g->args};
    map.depth = std::max(map.depth, whole.depth);
    stack.push_back(whole);
  }
  return map;
}

// Converts the sub-expression ending at `inend` of `in` into prefix order at
// `outbeg` of `out`.  An explicit work list stands in for recursion.
int prefixify_subexp(const expression *in, expression *out, const subexp_map &map, int inend0,
                     int outbeg0, int last_struct) {
  std::vector<prefix_task> work{{inend0, outbeg0}};
  std::vector<prefix_task> children;
  // Once the marked group is copied, only its own operands are still
  // converted: the rest may be a partial expression.
  int result = -1;
  size_t stop_at = 0;
  while (work.size() > stop_at) {
    prefix_task task = work.back();
    work.pop_back();
    // Every task ends a group the map has measured.
    const int oplen = map.at[task.inend].oplen, args = map.at[task.inend].args;
    int opbeg = task.inend - oplen;
    std::memcpy(&out->elts[task.outbeg], &in->elts[opbeg], oplen * sizeof(expression_element));
    if (last_struct == opbeg && result == -1) {
      result = task.outbeg;
      stop_at = work.size();
    }
    // The arguments lie before the group, last one nearest.  Their prefix
    // forms follow the group in source order; queue them last to first so
    // that the first is converted next and a marked group inside an earlier
    // argument is found before later ones are converted.
    children.clear();
    int inend = opbeg;
    for (int i = 0; i < args; ++i) {
      int argstart = inend > 0 ? map.at[inend].start : -1;
      if (argstart < 0) raise_error("Invalid expression");
      children.push_back({inend, argstart});  // outbeg holds the start for now
      inend = argstart;
    }
    int outpos = task.outbeg + oplen;
    for (int i = args - 1; i >= 0; --i) {
      int len = children[i].inend - children[i].outbeg;
      children[i].outbeg = outpos;
      outpos += len;
    }
    for (prefix_task &child : children) work.push_back(child);
  }
  return result;
}

}  // namespace

int prefixify_expression(expression *expr, int last_struct, int *depth) {
  zek_assert_as(expr->nelts > 0, "expr->nelts > 0");
  size_t bytes = sizeof(expression_element) * static_cast<size_t>(expr->nelts);
  // Every element is copied in: no zeroing first.
  expression *temp = allocate_expression(expr->language, expr->arch, expr->nelts, false);
  std::memcpy(temp->elts, expr->elts, bytes);
  scope_exit free_temp([temp] { free_expression(temp); });
  subexp_map map = map_subexpressions(temp);
  if (depth) *depth = map.depth;
  return prefixify_subexp(temp, expr, map, expr->nelts, 0, last_struct);
}

namespace {
const char *const standard_op_names[] = {
    "OP_NULL",
    "BINOP_ADD",
    "BINOP_SUB",
    "BINOP_MUL",
    "BINOP_DIV",
    "BINOP_REM",
    "BINOP_MOD",
    "BINOP_LSH",
    "BINOP_RSH",
    "BINOP_LOGICAL_AND",
    "BINOP_LOGICAL_OR",
    "BINOP_BITWISE_AND",
    "BINOP_BITWISE_IOR",
    "BINOP_BITWISE_XOR",
    "BINOP_EQUAL",
    "BINOP_NOTEQUAL",
    "BINOP_LESS",
    "BINOP_GTR",
    "BINOP_LEQ",
    "BINOP_GEQ",
    "BINOP_REPEAT",
    "BINOP_ASSIGN",
    "BINOP_COMMA",
    "BINOP_SUBSCRIPT",
    "BINOP_EXP",
    "BINOP_MIN",
    "BINOP_MAX",
    "STRUCTOP_MEMBER",
    "STRUCTOP_MPTR",
    "TYPE_INSTANCE",
    "BINOP_INTDIV",
    "BINOP_ASSIGN_MODIFY",
    "BINOP_VAL",
    "BINOP_CONCAT",
    "BINOP_END",
    "TERNOP_COND",
    "TERNOP_SLICE",
    "MULTI_SUBSCRIPT",
    "OP_LONG",
    "OP_FLOAT",
    "OP_VAR_VALUE",
    "OP_VAR_ENTRY_VALUE",
    "OP_VAR_MSYM_VALUE",
    "OP_LAST",
    "OP_REGISTER",
    "OP_INTERNALVAR",
    "OP_FUNCALL",
    "OP_OBJC_MSGCALL",
    "OP_F77_UNDETERMINED_ARGLIST",
    "OP_COMPLEX",
    "OP_STRING",
    "OP_ARRAY",
    "UNOP_CAST",
    "UNOP_CAST_TYPE",
    "UNOP_DYNAMIC_CAST",
    "UNOP_REINTERPRET_CAST",
    "UNOP_MEMVAL",
    "UNOP_MEMVAL_TYPE",
    "UNOP_NEG",
    "UNOP_LOGICAL_NOT",
    "UNOP_COMPLEMENT",
    "UNOP_IND",
    "UNOP_ADDR",
    "UNOP_PREINCREMENT",
    "UNOP_POSTINCREMENT",
    "UNOP_PREDECREMENT",
    "UNOP_POSTDECREMENT",
    "UNOP_SIZEOF",
    "UNOP_ALIGNOF",
    "UNOP_PLUS",
    "UNOP_CAP",
    "UNOP_CHR",
    "UNOP_ORD",
    "UNOP_ABS",
    "UNOP_FLOAT",
    "UNOP_HIGH",
    "UNOP_MAX",
    "UNOP_MIN",
    "UNOP_ODD",
    "UNOP_TRUNC",
    "OP_BOOL",
    "OP_M2_STRING",
    "STRUCTOP_STRUCT",
    "STRUCTOP_PTR",
    "STRUCTOP_ANONYMOUS",
    "OP_THIS",
    "OP_OBJC_SELECTOR",
    "OP_SCOPE",
    "OP_FUNC_STATIC_VAR",
    "OP_TYPE",
    "OP_NAME",
    "OP_OBJC_NSSTRING",
    "OP_RANGE",
    "OP_ADL_FUNC",
    "OP_TYPEOF",
    "OP_DECLTYPE",
    "OP_TYPEID",
    "OP_RUST_ARRAY",
    "OP_EXTENDED0",
};
static_assert(sizeof(standard_op_names) / sizeof(standard_op_names[0]) == OP_EXTENDED0 + 1);
}  // namespace

const char *op_name_standard(int opcode) {
  if (opcode >= 0 && opcode <= OP_EXTENDED0) return standard_op_names[opcode];
  // One buffer, overwritten by the next such call.
  static char buf[30];
  std::snprintf(buf, sizeof buf, "<unknown %d>", opcode);
  return buf;
}

int operator_check_standard(expression *exp, int pos, int (*callback)(objfile *of, void *data),
                            void *data) {
  const expression_element *elts = &exp->elts[pos];
  type *t = nullptr;
  objfile *of = nullptr;
  zek_assert_as(elts[0].opcode < OP_EXTENDED0, "elts[pos].opcode < OP_EXTENDED0");
  switch (elts[0].opcode) {
    case BINOP_VAL:
    case OP_COMPLEX:
    case OP_FLOAT:
    case OP_LONG:
    case OP_SCOPE:
    case OP_TYPE:
    case UNOP_CAST:
    case UNOP_MAX:
    case UNOP_MEMVAL:
    case UNOP_MIN:
      t = elts[1].type;
      break;
    case TYPE_INSTANCE: {
      int len = static_cast<int>(elts[2].longconst);
      for (int arg = 0; arg < len; ++arg) {
        type *at = elts[3 + arg].type;
        if (at && TYPE_OBJFILE(at) && callback(TYPE_OBJFILE(at), data)) return 1;
      }
      break;
    }
    case OP_VAR_MSYM_VALUE:
      of = elts[1].objfile;
      break;
    case OP_VAR_VALUE: {
      // The variable's own file, and the file of the code naming it.
      const symbol *sym = elts[2].symbol;
      objfile *home = sym->owner;
      if (!home && sym->sym_symtab && sym->sym_symtab->compunit)
        home = sym->sym_symtab->compunit->objfile_owner;
      if (home && callback(home, data)) return 1;
      if (elts[1].block) of = symbol_lookup_hooks().objfile_of_block(elts[1].block);
      t = symbol_type(sym);
      break;
    }
    default:
      break;
  }
  if (of && callback(of, data)) return 1;
  if (t && TYPE_OBJFILE(t) && callback(TYPE_OBJFILE(t), data)) return 1;
  return 0;
}

bool exp_uses_objfile(expression *exp, objfile *of) {
  struct match {
    objfile *wanted;
  } m{of};
  int (*same)(objfile *, void *) = [](objfile *candidate, void *data) {
    return candidate == static_cast<match *>(data)->wanted ? 1 : 0;
  };
  int endpos = exp->nelts;
  while (endpos > 0) {
    int oplen, args;
    operator_length_dispatch(exp, endpos, &oplen, &args);
    zek_assert_as(oplen > 0, "oplen > 0");
    int pos = endpos - oplen;
    if (exp->language->la_expression_ops->operator_check(exp, pos, same, &m)) return true;
    endpos = pos;
  }
  return false;
}

const exp_descriptor exp_descriptor_standard = {
    print_element_standard, operator_length_standard,   operator_check_standard,
    op_name_standard,       dump_element_body_standard, evaluate_subexp_standard,
};

const exp_descriptor exp_descriptor_c = {
    print_element_standard, operator_length_standard,   operator_check_standard,
    op_name_standard,       dump_element_body_standard, c_evaluate_element,
};

const char *element_string(const expression *exp, int pos, int *length) {
  *length = static_cast<int>(exp->elts[pos + 1].longconst);
  return exp->elts[pos + 2].string;
}
