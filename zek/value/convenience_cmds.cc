// The commands over the convenience variables and the value history
// ("show convenience", "show values", "init-if-undefined") and the built-in
// convenience functions, over the store of internalvar.cc.
#include "zek/value/convenience_cmds.h"

#include <cstring>

#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_hooks.h"
#include "zek/cli/cli_style.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/overload.h"
#include "zek/value/parse.h"
#include "zek/value/setting_functions.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"

// Lets the user list convenience variables and history values, set a variable only when it is
// empty, and call small functions on values from expressions. init_values_module registers the
// commands and functions, and _initialize_values runs it among the value module's other start-up
// steps. Each function handler checks its own argument count and returns a new value. The commands
// print through the user's print options; "show values" also remembers its position between calls.
static value *isvoid_internal_fn(zekarch *arch, const language_defn *, void *, int argc,
                                 value **argv) {
  if (argc != 1) raise_error("You must provide one argument for $_isvoid.");
  bool is_void = TYPE_CODE(value_type(argv[0])) == TYPE_CODE_VOID;
  return value_from_integer(arch_builtin_types(arch)->bt_int, is_void ? 1 : 0);
}

// The real (offset 0) or imaginary part of a complex argument.
static value *complex_part(int argc, value **argv, const char *name, bool imaginary) {
  // NAME serves only this message, so the two callers can share the code and still report their
  // own names.
  if (argc != 1) raise_error("You must provide one argument for $%s.", name);
  // Typedefs are resolved first, so a typedef of a complex type is accepted.
  type *t = check_typedef(value_type(argv[0]));
  if (TYPE_CODE(t) != TYPE_CODE_COMPLEX) raise_error("expected a complex number");
  type *part = TYPE_TARGET_TYPE(t);
  // The imaginary part directly follows the real one, so its offset is the length of one
  // component: 8 for a complex type made of 8-byte doubles.
  return value_component_at(argv[0], part, imaginary ? TYPE_LENGTH(check_typedef(part)) : 0);
}

static value *creal_internal_fn(zekarch *, const language_defn *, void *, int argc, value **argv) {
  return complex_part(argc, argv, "_creal", false);
}

static value *cimag_internal_fn(zekarch *, const language_defn *, void *, int argc, value **argv) {
  return complex_part(argc, argv, "_cimag", true);
}

// Shows up to ten entries. With 25 in the history, no argument shows 16 to 25; "12" shows 7 to 16,
// and "+" after that shows 17 to 25. The static start carries the position from one call to the
// next.
static void show_values_handler(const char *args, int from_tty) {
  static int start = 1;
  int length = value_history_length();
  if (args == nullptr || !*args)
    start = length - 9;
  else if (std::strcmp(args, "+") != 0)
    start = static_cast<int>(parse_eval_to_long(args)) - 5;
  // A short history or a small index gives a start below 1: with 4 entries, 4 - 9 is -5, and the
  // listing begins at 1.
  if (start < 1) start = 1;
  for (int i = start; i < start + 10 && i <= length; ++i) {
    scoped_value_mark mark;
    stdout_printf_paged("$%d = ", i);
    value_print_options opts;
    copy_user_print_options(&opts);
    print_value_top_level(value_history_entry(i), zek_stdout, &opts);
    stdout_printf_paged("\n");
  }
  // Moves on by a full ten even when fewer entries were shown, which is where "+" continues.
  start += 10;
  // Repeating a command that had an argument continues with "+" instead of showing the same
  // entries again. Without an argument nothing is changed here.
  if (from_tty && args && *args) set_command_repeat_arguments("+");
}

static void show_convenience_handler(const char *, int) {
  value_print_options opts;
  copy_user_print_options(&opts);
  // Distinguishes an empty list, which gets the explanatory text at the end.
  bool any = false;
  for (internalvar *var = internalvar_list(); var; var = internalvar_next(var)) {
    any = true;
    stdout_printf_paged("$%s = ", internalvar_name(var));
    // The handler sits inside the loop so that a variable whose value cannot be computed or
    // printed shows its error after the "=" already written, and the list goes on. Only
    // zek_exception_error is handled; other exceptions end the command.
    try {
      scoped_value_mark mark;
      print_value_top_level(internalvar_value(current_architecture(), var), zek_stdout, &opts);
    } catch (const zek_exception_error &e) {
      printf_styled_paged(zek_stdout, metadata_style().style(), "<error: %s>", e.what());
    }
    stdout_printf_paged("\n");
  }
  if (!any)
    stdout_printf_paged(
        "No debugger convenience variables now defined.\nConvenience variables have names "
        "starting with \"$\";\nuse \"set\" as in \"set $foo = 5\" to define them.\n");
}

// Inspects the parsed expression before evaluating anything. The operator comes first, then the
// left operand: "$x = 5" passes, "$x == 5" fails the first test and "x = 5" the second.
static void init_if_undefined_handler(const char *args, int) {
  expression_up exp = parse_whole_expression(args ? args : "");
  if (exp->nelts < 1 || exp->elts[0].opcode != BINOP_ASSIGN)
    raise_error("Init-if-undefined requires an assignment expression.");
  if (exp->nelts < 2 || exp->elts[1].opcode != OP_INTERNALVAR)
    raise_error("The first parameter to init-if-undefined should be a ZEK variable.");
  // Element 2 holds the variable only because element 1 was found to be OP_INTERNALVAR, so this
  // read must stay after that test.
  internalvar *var = exp->elts[2].internalvar;
  // Evaluating the whole expression performs the assignment. For a variable that already has a
  // value it is skipped, so side effects on the right-hand side do not happen either.
  if (internalvar_get_kind(var) == IVAR_EMPTY) {
    scoped_value_mark mark;
    evaluate_full_expression(exp.get());
  }
}

void init_values_module() {
  cmd_list_element *c = add_command(
      "convenience", class_none, show_convenience_handler,
      "Debugger convenience (\"$foo\") variables and functions.\nConvenience variables are "
      "created when you assign them values;\nthus, \"set $foo=1\" gives \"$foo\" the value 1.  "
      "Values may be any type.\n\nA few convenience variables are given values "
      "automatically:\n\"$_\"holds the last address examined with \"x\" or \"info lines\",\n"
      "\"$__\" holds the contents of the last address examined with \"x\".\n\nConvenience "
      "functions are defined via the Python API.",
      &cli_lists.showlist);
  // Takes the command created above, so "conv" has to be registered after it.
  add_alias_cmd("conv", c, class_none, 1, &cli_lists.showlist);
  add_command("values", class_show_only, show_values_handler,
              "Elements of value history around item number IDX (or last ten).",
              &cli_lists.showlist);
  add_top_command("init-if-undefined", class_data, init_if_undefined_handler,
                  "Initialize a convenience variable if necessary.\ninit-if-undefined VARIABLE = "
                  "EXPRESSION\nSet an internal VARIABLE to the result of the EXPRESSION if it "
                  "does not\nexist or does not contain a value.  The EXPRESSION is not evaluated "
                  "if the\nVARIABLE is already initialized.");
  add_function_prefix_command();

  // Names are given without the "$" the user types. The final null is the data pointer, which
  // these three handlers ignore.
  define_internal_function("_isvoid",
                           "Check whether an expression is void.\nUsage: $_isvoid (expression)\n"
                           "Return 1 if the expression is void, zero otherwise.",
                           isvoid_internal_fn, nullptr);
  define_internal_function(
      "_creal",
      "Extract the real part of a complex number.\nUsage: $_creal (expression)\nReturn the real "
      "part of a complex number, the type depends on the\ntype of a complex number.",
      creal_internal_fn, nullptr);
  define_internal_function(
      "_cimag",
      "Extract the imaginary part of a complex number.\nUsage: $_cimag (expression)\nReturn the "
      "imaginary part of a complex number, the type depends on the\ntype of a complex number.",
      cimag_internal_fn, nullptr);
}

void _initialize_values() {
  _initialize_value_object();
  valops_settings_init();
  init_values_module();
  _initialize_setting_functions();
}
