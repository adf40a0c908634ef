// Call groups: the callee and arguments of plain, method, member-pointer,
// scoped and argument-dependent calls, handed to the program or to a
// convenience function; and the method type TYPE_INSTANCE builds.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbols.h"
#include "zek/types/builtin_types.h"
#include "zek/value/cxx_abi.h"
#include "zek/value/cxx_lookup.h"
#include "zek/types/language_record.h"
#include "zek/types/types.h"
#include "zek/value/demangle_flags.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/overload.h"
#include "zek/value/value_access.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zek/value/value_hooks.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Evaluates a call in three stages that share one argument vector. The walk first reads the callee
// group and sets up slot 0, and slot 1 when there is an object. It then evaluates the remaining
// arguments in expression order, and only afterwards settles a callee whose choice depends on the
// argument types. The finished vector goes to a dispatcher that either makes the call or, in
// type-only mode, just produces a value of the return type. The position must end past the whole
// call group in every mode, so skipping still walks all operands. A separate small class builds a
// method type from a bare parameter list.
static const char zek_source_file[] = "zek/eval";

// ---- the stand-alone method type

struct fake_method::storage {
  type the_type{};
  type_main_record main{};
  std::vector<type_field> fields;
};

// The type points into the same heap block that holds its main record and fields, so the block
// must stay where it is until the destructor frees it. Until the final release the unique_ptr owns
// it, so a failed assertion or a throwing typedef lookup leaks nothing.
fake_method::fake_method(unsigned instance_flags, int num_types, type **param_types)
    : m_storage(nullptr) {
  auto owned = std::make_unique<storage>();
  type *t = &owned->the_type;
  t->main_type = &owned->main;
  t->length = 1;
  t->instance_flags = instance_flags & 0x1ff;
  // The type is its own chain: a ring with one member.
  t->type_chain = t;
  TYPE_CODE(t) = TYPE_CODE_METHOD;
  if (num_types > 0) {
    // A trailing null marks variable arguments and is not itself a parameter: {int, null} gives
    // one field with the varargs flag set. A lone void gives no fields and the prototyped flag,
    // while {int, void} fails the assertion.
    if (param_types[num_types - 1] == nullptr) {
      --num_types;
      TYPE_VARARGS(t) = 1;
    } else if (TYPE_CODE(check_typedef(param_types[num_types - 1])) == TYPE_CODE_VOID) {
      --num_types;
      // A parameter list of just (void).
      zek_assert_as(num_types == 0, "num_types == 0");
      TYPE_PROTOTYPED(t) = 1;
    }
  }
  owned->fields.assign(static_cast<size_t>(num_types), type_field{});
  for (int i = 0; i < num_types; ++i) owned->fields[i].field_type = param_types[i];
  TYPE_NFIELDS(t) = static_cast<short>(num_types);
  // Taken only after the vector has its final size, since growing it later would leave this
  // pointer dangling.
  TYPE_FIELDS(t) = owned->fields.empty() ? nullptr : owned->fields.data();
  m_storage = owned.release();
}

fake_method::~fake_method() { delete m_storage; }

// The pointer is borrowed and dies with this object.
type *fake_method::method_type() { return &m_storage->the_type; }

// ---- calls

namespace {

bool in_cplus(expression *exp) { return exp->language->la_language == language_cplus; }

// Null when there is no frame to select, so lookups then run without a block.
const block *selected_block() {
  frame_info *frame = selected_frame_if_frames();
  return frame ? get_frame_block(frame, nullptr) : nullptr;
}

const char *group_text(expression *exp, int len_pos) { return exp->elts[len_pos + 1].string; }

// Counts the text with its terminating null, plus four elements for the rest of the group. Groups
// that carry extra operands before the length add those at the call site.
int text_group_length(int length) { return 4 + bytes_to_exp_elem(length + 1); }

// Copies slots 1 to nargs, leaving out the callee. For a method call slot 1 is the object, so it
// is included and must be counted in nargs.
std::vector<value *> arguments_of(value **argvec, int nargs) {
  return std::vector<value *>(argvec + 1, argvec + 1 + nargs);
}

}  // namespace

value *call_function_value(expression *exp, noside mode, int nargs, value **argvec,
                           const char *function_name, type *default_return_type) {
  if (argvec[0] == nullptr) raise_error("Cannot evaluate function -- may be inlined");
  type *ftype = check_typedef(value_type(argvec[0]));
  // Type-only mode must not run anything, so each kind of callee yields just a value of its result
  // type; for an internal function that is taken to be int.
  if (mode == NOSIDE_AVOID_SIDE_EFFECTS) {
    switch (TYPE_CODE(ftype)) {
      case TYPE_CODE_INTERNAL_FUNCTION:
        return value_zeroed(arch_builtin_types(exp->arch)->bt_int, not_lval);
      case TYPE_CODE_XMETHOD: {
        type *rt = result_type_of_xmethod(argvec[0], arguments_of(argvec, nargs));
        if (!rt) raise_error("Xmethod is missing return type.");
        return value_zeroed(rt, not_lval);
      }
      case TYPE_CODE_FUNC:
      case TYPE_CODE_METHOD: {
        // An indirect function's target is known only to a running
        // program's resolver; its own type stands until then.
        type *return_type = TYPE_TARGET_TYPE(ftype);
        // The function's own return type wins over the caller's expected type, which serves only
        // when the function has none. With neither, the call is refused.
        if (!return_type) return_type = default_return_type;
        if (!return_type) error_unknown_return_type(function_name);
        return new_value(return_type);
      }
      default:
        raise_error("Expression of type other than \"Function returning ...\" used as function");
    }
  }
  switch (TYPE_CODE(ftype)) {
    case TYPE_CODE_INTERNAL_FUNCTION:
      return call_internal_function(exp->arch, exp->language, argvec[0], nargs, argvec + 1);
    case TYPE_CODE_XMETHOD:
      return call_xmethod(argvec[0], arguments_of(argvec, nargs));
    default:
      return call_function_in_inferior(argvec[0], default_return_type, arguments_of(argvec, nargs));
  }
}

value *evaluate_funcall(type *expect_type, expression *exp, int *pos, noside mode) {
  const int pc = *pos;
  int nargs = static_cast<int>(exp->elts[pc + 1].longconst);
  // The count comes from the expression and sizes the vector below, so it is bounded first by the
  // number of elements.
  if (nargs < 0 || nargs > exp->nelts) raise_error("Invalid expression");
  *pos += 3;
  const int callee_pos = *pos;
  const exp_opcode op = exp->elts[callee_pos].opcode;

  // Slot 0 the callee, slot 1 perhaps the object, then the arguments and
  // a null.
  std::vector<value *> storage(static_cast<size_t>(nargs) + 3, nullptr);
  // Kept apart from the storage because a static member call later advances it by one slot.
  value **argvec = storage.data();
  value *arg1 = nullptr;
  int tem = 1;
  const char *method_name = nullptr;
  std::string method_name_copy;
  const char *function_name = nullptr;
  symbol *function = nullptr;
  // Where the callee's symbol group starts when its choice waits for the arguments; -1 means it
  // was not deferred.
  int save_pos1 = -1;
  type *scope_type = nullptr;
  bool scope_is_namespace = false;

  if (op == STRUCTOP_MEMBER || op == STRUCTOP_MPTR) {
    (*pos)++;
    arg1 = op == STRUCTOP_MEMBER ? evaluate_for_address(exp, pos, mode)
                                 : evaluate_subexpression(nullptr, exp, pos, mode);
    value *member = evaluate_subexpression(nullptr, exp, pos, mode);
    if (mode == NOSIDE_SKIP) {
      tem = 1;
    } else {
      type *mt = check_typedef(value_type(member));
      if (TYPE_CODE(mt) == TYPE_CODE_METHODPTR) {
        // The type-only result needs just the method type. The real lookup takes the object by
        // address and may change it, so slot 1 is filled only afterwards.
        if (mode == NOSIDE_AVOID_SIDE_EFFECTS)
          argvec[0] = value_zeroed(TYPE_TARGET_TYPE(mt), not_lval);
        else
          argvec[0] = cxx_abi_method_pointer_to_value(&arg1, member);
        argvec[1] = arg1;
        ++nargs;
        tem = 2;
      } else if (TYPE_CODE(mt) == TYPE_CODE_MEMBERPTR) {
        type *self = internal_type_self_type(mt);
        // The member's offset counts from the class that declares it, so the object pointer is
        // converted to that class first. With the object at 0x1000 and an offset of 8, the callee
        // is read from 0x1008. The object only locates the callee and is not passed as an
        // argument.
        arg1 = value_cast(pointer_type_of(self), arg1);
        LONGEST at = value_to_longest(arg1) + value_to_longest(member);
        argvec[0] =
            value_dereference(value_from_integer(pointer_type_of(TYPE_TARGET_TYPE(mt)), at));
        tem = 1;
      } else {
        raise_error("Non-pointer-to-member value used in pointer-to-member construct");
      }
    }
  } else if (op == STRUCTOP_STRUCT || op == STRUCTOP_PTR) {
    ++nargs;
    int len = static_cast<int>(exp->elts[callee_pos + 1].longconst);
    method_name = exp->elts[callee_pos + 2].string;
    *pos += text_group_length(len);
    if (op == STRUCTOP_STRUCT) {
      arg1 = evaluate_for_address(exp, pos, mode);
    } else {
      arg1 = evaluate_subexpression(nullptr, exp, pos, mode);
      if (mode != NOSIDE_SKIP) {
        // Applies operator-> again and again, as C++ does, until a plain pointer remains. A class
        // without the operator ends the loop with the value reached so far; other errors pass on.
        while (unop_operand_is_user_defined(STRUCTOP_PTR, arg1)) {
          try {
            arg1 = value_x_unop(arg1, STRUCTOP_PTR, mode);
          } catch (const zek_exception_error &ex) {
            if (ex.error == ERRCODE_NOT_FOUND) break;
            throw;
          }
        }
      }
    }
    tem = 2;
  } else if (op == OP_SCOPE && overload_resolution() && in_cplus(exp)) {
    int len = static_cast<int>(exp->elts[callee_pos + 2].longconst);
    scope_type = expression_group_type(exp, callee_pos + 1);
    const char *name = group_text(exp, callee_pos + 2);
    *pos += text_group_length(len) + 1;
    type *st = check_typedef(scope_type);
    if (TYPE_CODE(st) == TYPE_CODE_NAMESPACE) {
      scope_is_namespace = true;
      function = cxx_name_lookup_hooks()
                     .symbol_in_namespace(TYPE_NAME(st), name, selected_block(), VAR_DOMAIN)
                     .sym;
      if (!function) raise_error("No symbol \"%s\" in namespace \"%s\".", name, TYPE_NAME(st));
      tem = 1;
    } else {
      zek_assert_as(TYPE_CODE(st) == TYPE_CODE_STRUCT || TYPE_CODE(st) == TYPE_CODE_UNION,
                    "TYPE_CODE (type) == TYPE_CODE_STRUCT || TYPE_CODE (type) == TYPE_CODE_UNION");
      method_name = name;
      // Passed like the object of obj.f(): by address, so that the
      // ranking meets `this' and only the static check decides.
      arg1 = value_take_address(value_zeroed(scope_type, lval_memory));
      ++nargs;
      tem = 2;
    }
  } else if (op == OP_ADL_FUNC) {
    // Only the position moves here: which function the name means depends on the argument types,
    // which are not known yet.
    save_pos1 = *pos;
    int len = static_cast<int>(exp->elts[callee_pos + 3].longconst);
    *pos += text_group_length(len) + 2;
    tem = 1;
  } else {
    if (op == OP_VAR_VALUE) {
      symbol *sym = exp->elts[callee_pos + 2].symbol;
      function_name = demangle() ? symbol_source_name(sym) : sym->linkage_name;
    }
    if (op == OP_VAR_VALUE && in_cplus(exp) && overload_resolution()) {
      // Resolved once the arguments' types are known.
      save_pos1 = *pos;
      *pos += 4;
    } else {
      // Evaluated before the arguments so that each one can be evaluated with its declared
      // parameter type as the expected type. For two parameters and three arguments, slots 1 and 2
      // are filled here and slot 3 by the general loop below.
      argvec[0] = evaluate_with_coercion(exp, pos, mode);
      type *ft = value_type(argvec[0]);
      if (TYPE_CODE(ft) == TYPE_CODE_PTR) ft = TYPE_TARGET_TYPE(ft);
      if (ft && TYPE_CODE(ft) == TYPE_CODE_FUNC) {
        for (; tem <= nargs && tem <= TYPE_NFIELDS(ft); ++tem)
          argvec[tem] = evaluate_subexpression(TYPE_FIELD_TYPE(ft, tem - 1), exp, pos, mode);
      }
    }
    tem = tem < 1 ? 1 : tem;
  }

  for (; tem <= nargs; ++tem) argvec[tem] = evaluate_with_coercion(exp, pos, mode);
  // By now tem is nargs + 1, which the three spare slots allow for even when an object was added.
  argvec[tem] = nullptr;

  // Returning only now leaves the position past every argument, where the enclosing expression
  // continues.
  if (mode == NOSIDE_SKIP) return skipped_value(exp);

  if (op == OP_ADL_FUNC) {
    int len = static_cast<int>(exp->elts[callee_pos + 3].longconst);
    std::string name(group_text(exp, callee_pos + 3), static_cast<size_t>(len));
    symbol *chosen = nullptr;
    find_overload_match(arguments_of(argvec, nargs), name.c_str(), OLOAD_FUNCTION, nullptr, nullptr,
                        nullptr, &chosen, nullptr, false, mode);
    // Later evaluations start from the chosen symbol.
    exp->elts[save_pos1 + 2].symbol = chosen;
    // A copy, so that evaluating the callee again does not pull the caller's position back from
    // the end of the call.
    int p = save_pos1;
    argvec[0] = evaluate_with_coercion(exp, &p, mode);
  } else if (method_name) {
    // Placed before matching so that the object is ranked as the first argument. Matching may
    // adjust arg1, so the slot is written again afterwards.
    argvec[1] = arg1;
    int static_memfunc = 0;
    if (overload_resolution() && in_cplus(exp)) {
      value *valp = nullptr;
      find_overload_match(arguments_of(argvec, nargs), method_name, OLOAD_METHOD, &arg1, nullptr,
                          &valp, nullptr, &static_memfunc, false, mode);
      argvec[1] = arg1;
      argvec[0] = valp;
    } else {
      value *temp = arg1;
      std::vector<value *> args = arguments_of(argvec, nargs);
      argvec[0] = value_struct_member(&temp, &args, method_name, &static_memfunc,
                                      op == STRUCTOP_STRUCT ? "structure" : "structure pointer");
      // Rebuilds the object pointer from the value the lookup left in temp: an object at 0x1000
      // with an embedded offset of 8 is passed as 0x1008.
      argvec[1] = value_from_target_address(
          pointer_type_of(value_type(temp)),
          value_address(temp) + static_cast<CORE_ADDR>(value_get_embedded_offset(temp)));
    }
    // The object of a scoped call is only a zeroed placeholder, so a function that needs a real
    // one cannot be called this way.
    if (op == OP_SCOPE && !static_memfunc)
      raise_error("Call to overloaded function %s requires `this' pointer", method_name);
    if (static_memfunc) {
      // A static member function does not receive the object.
      argvec[1] = argvec[0];
      --nargs;
      ++argvec;
    }
  } else if (op == STRUCTOP_MEMBER || op == STRUCTOP_MPTR) {
    // The callee was found with its object.
  } else if ((op == OP_VAR_VALUE && save_pos1 >= 0) || (op == OP_SCOPE && scope_is_namespace)) {
    symbol *fsym = op == OP_VAR_VALUE ? exp->elts[save_pos1 + 2].symbol : function;
    symbol *chosen = nullptr;
    find_overload_match(arguments_of(argvec, nargs), nullptr, OLOAD_FUNCTION, nullptr, fsym,
                        nullptr, &chosen, nullptr, op == OP_SCOPE, mode);
    if (op == OP_VAR_VALUE) {
      exp->elts[save_pos1 + 2].symbol = chosen;
      int p = save_pos1;
      argvec[0] = evaluate_with_coercion(exp, &p, mode);
    } else {
      // A scope group holds a type and a name but no symbol to overwrite, so the choice is used
      // directly and made afresh at each evaluation.
      argvec[0] = variable_value_in_block(chosen, selected_block());
    }
  }

  return call_function_value(exp, mode, nargs, argvec, function_name, expect_type);
}
