// Speed of the C expression parser and evaluator: a 30-term expression
// (integers, convenience variables, a cast, a member access, a call, a
// subscript and most binary operators) parsed into prefix order N times,
// then parsed and evaluated N times with its variables set.  Prints
// thousands per second and the cost of one of each.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <memory>

#include "zek/arch/arch_utils.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/symtab/objfiles.h"
#include "zek/target/target_stack_access.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"

namespace {

// 30 terms: 0x10, $a, 3, $b.m, 5, (char) $c, 7, $d[2], 9, $e, 11, 12, $f (1, 2),
// 15, $g, 17, 18, $h, 20, 'x', 22, $i, 24, 25, $j, 27, 28.5, $k, 30, $l.
const char expression_text[] =
    "0x10 + $a * 3 - $b.m / 5 % (char) $c + 7 * $d[2] << 9 | $e & 11 ^ 12 && "
    "$f (1, 2) || 15 == $g != 17 < 18 > $h <= 20 >= 'x' + 22 - $i * 24 / 25 + $j - "
    "27 * 28.5 + $k - 30 + $l";

value *sum_arguments(zekarch *arch, const language_defn *, void *, int argc, value **argv) {
  LONGEST sum = 0;
  for (int i = 0; i < argc; ++i) sum += value_to_longest(argv[i]);
  return value_from_integer(arch_builtin_types(arch)->bt_int, sum);
}

// Every variable the expression names: ints, $b a struct with member m,
// $d an int array and $f a convenience function.
void set_variables(objfile *of) {
  const builtin_types *bt = arch_builtin_types(current_architecture());
  for (const char *name : {"a", "c", "e", "g", "h", "i", "j", "k", "l"})
    set_internalvar_integer(lookup_internalvar(name), 3);
  type *s = alloc_type(of);
  type_set_code(s, TYPE_CODE_STRUCT);
  TYPE_NAME(s) = "holder";
  TYPE_LENGTH(s) = 4;
  TYPE_NFIELDS(s) = 1;
  TYPE_FIELDS(s) = static_cast<type_field *>(type_obstack_zalloc(s, sizeof(type_field)));
  TYPE_FIELD(s, 0).name = "m";
  TYPE_FIELD(s, 0).field_type = bt->bt_int;
  {
    scoped_value_mark mark;
    set_internalvar(lookup_internalvar("b"), value_zeroed(s, not_lval));
    evaluate_full_expression(parse_whole_expression("$b.m = 40").get());
    evaluate_full_expression(parse_whole_expression("$d = {1, 2, 3}").get());
  }
  register_internal_function("f", "Sums its arguments.", sum_arguments, nullptr);
}

}  // namespace

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 200000;
  string_file out, err;
  ui console(stdin, stdout, stderr);
  console.m_zek_stdout = &out;
  console.m_zek_stderr = &err;
  console.m_zek_stdlog = &err;
  set_current_ui(&console);
  // The expression entry points ask the target stack through its
  // installed answers.
  install_target_stack_access();
  select_language(language_c);

  long elements = 0;
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) {
    expression_up exp = parse_whole_expression(expression_text);
    elements += exp->nelts;
  }
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("parses: %ld, %.1f k/s, %.2f us each, %ld elements each\n", n,
              double(n) / took.count() / 1e3, took.count() / double(n) * 1e6, elements / n);

  objfile of(current_architecture(), "bench");
  set_variables(&of);
  LONGEST check = 0;
  start = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) {
    scoped_value_mark mark;
    expression_up exp = parse_whole_expression(expression_text);
    check += value_to_longest(evaluate_full_expression(exp.get()));
  }
  took = std::chrono::steady_clock::now() - start;
  std::printf("parse and evaluate: %ld, %.1f k/s, %.2f us each, result %lld\n", n,
              double(n) / took.count() / 1e3, took.count() / double(n) * 1e6,
              static_cast<long long>(check / n));
  return 0;
}
