// Print formats ("/FMT") and their scalar printing, the value-history
// line, and the print, call, output and set variable commands, which parse
// an expression in the current language, evaluate it and print it.
#include "zek/value/printcmd.h"

#include <cctype>
#include <cstring>
#include <string>

#include "zek/arch/arch_utils.h"
#include "zek/arch/disasm.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_option.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/support/session_reset.h"
#include "zek/types/builtin_types.h"
#include "zek/types/language_record.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_file.h"
#include "zek/support/annotate.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/address_info.h"
#include "zek/value/display.h"
#include "zek/value/examine.h"
#include "zek/value/format_state.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/printf_cmd.h"
#include "zek/value/radix_cmds.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"

// The format of the last "print/F"; a fresh session has printed nothing.
char last_format = 0;

void print_value_with_history(value *val, const value_print_options *options) {
  int histindex = value_history_append(val);
  stdout_printf_paged("$%d = ", histindex);
  annotation_value_history_value();
  print_formatted(val, 0, options, zek_stdout);
  stdout_printf_paged("\n");
  annotation_value_history_end();
}

void print_variable_and_value(const char *name, symbol *var, frame_info *frame, ui_file *stream,
                              int indent) {
  if (!name) name = symbol_source_name(var);
  spaces_paged(2 * indent, stream);
  puts_styled_paged(name, variable_name_style().style(), stream);
  puts_paged(" = ", stream);
  try {
    value *val = read_var_value(var, nullptr, frame);
    value_print_options opts;
    copy_user_print_options(&opts);
    opts.deref_refs = true;
    value_print_common(val, stream, indent, &opts, current_language());
  } catch (const zek_exception_error &e) {
    printf_styled_paged(stream, metadata_style().style(), "<error reading variable %s (%s)>", name,
                        e.what());
  }
  puts_paged("\n", stream);
}

// ---- the commands

namespace {

// Leading options (only with "--"), then "/FMT": the options to print with.
value_print_options print_command_parse_format(const char **args, const char *command) {
  value_print_options opts;
  copy_user_print_options(&opts);
  auto group = make_value_print_options_def_group(&opts);
  zek::option::process_command_options(args, zek::option::PROCESS_OPTIONS_REQUIRE_DELIMITER,
                                       {group});
  const char *exp = *args;
  if (exp && *exp == '/') {
    ++exp;
    format_data fmt = decode_format(&exp, last_format, 0);
    validate_format(fmt, command);
    last_format = fmt.format;
    opts.format = fmt.format;
    opts.raw = opts.raw || fmt.raw;
  } else {
    opts.format = 0;
  }
  *args = exp;
  return opts;
}

void print_command_common(const char *args, bool voidprint) {
  value_print_options opts = print_command_parse_format(&args, "print");
  value *result;
  if (args && *args)
    result = parse_eval_expression(args);
  else
    result = value_history_entry(0);
  if (voidprint ||
      (value_type(result) && TYPE_CODE(check_typedef(value_type(result))) != TYPE_CODE_VOID))
    print_value_with_history(result, &opts);
}

void print_command(const char *args, int) { print_command_common(args, true); }

void call_command(const char *args, int) { print_command_common(args, false); }

void output_command(const char *args, int) {
  format_data fmt;
  fmt.format = 0;
  fmt.size = 0;
  if (args && *args == '/') {
    ++args;
    fmt = decode_format(&args, 0, 0);
    validate_format(fmt, "output");
  }
  value *val = parse_eval_expression(args ? args : "");
  value_print_options opts;
  copy_user_print_options(&opts);
  opts.format = fmt.format;
  opts.raw = fmt.raw;
  print_formatted(val, fmt.size, &opts, zek_stdout);
  annotation_value_end();
  mark_wrap_point("");
  flush_stream(zek_stdout);
}

void set_command(const char *args, int) {
  expression_up exp = parse_whole_expression(args ? args : "");
  if (exp->nelts > 0) {
    switch (exp->elts[0].opcode) {
      case BINOP_ASSIGN:
      case BINOP_COMMA:
      case BINOP_ASSIGN_MODIFY:
      case UNOP_PREINCREMENT:
      case UNOP_POSTINCREMENT:
      case UNOP_PREDECREMENT:
      case UNOP_POSTDECREMENT:
        break;
      default:
        report_warning("Expression is not an assignment (and might have no effect)");
    }
  }
  evaluate_full_expression(exp.get());
}

}  // namespace

void print_command_completer(cmd_list_element *c, completion_tracker &tracker, const char *text,
                             const char *) {
  auto group = make_value_print_options_def_group(nullptr);
  if (zek::option::complete_command_options(
          tracker, &text, zek::option::PROCESS_OPTIONS_REQUIRE_DELIMITER, {group}))
    return;
  const char *word = advance_to_expression_word(tracker, text);
  expression_text_completer(c, tracker, text, word);
}

namespace {

const char set_doc_head[] = "Evaluate expression EXP and assign result to variable VAR.\n";
const char set_doc_body[] =
    "This uses assignment syntax appropriate for the current language\n(VAR = EXP or VAR := EXP "
    "for example).\nVAR may be a debugger \"convenience\" variable (names starting\nwith $), a "
    "register (a few standard names starting with $), or an actual\nvariable in the program "
    "being debugged.  EXP is any valid expression.\n";
const char set_doc_tail[] =
    "Use \"set variable\" for variables with names identical to set subcommands.\n\nWith a "
    "subcommand, this command modifies parts of the zek environment.\nYou can see these "
    "environment settings with the \"show\" command.";

}  // namespace

void _initialize_printcmd() {
  static const std::string set_doc =
      std::string(set_doc_head) + "Usage: set VAR = EXP\n" + set_doc_body + set_doc_tail;
  static const std::string set_var_doc = std::string(set_doc_head) +
                                         "Usage: set variable VAR = EXP\n" + set_doc_body +
                                         "This may usually be abbreviated to simply \"set\".";

  add_prefix_command("set", class_data, set_command, set_doc.c_str(), &cli_lists.setlist, "set ", 1,
                     &cli_lists.cmdlist);
  cmd_list_element *c =
      add_command("variable", class_data, set_command, set_var_doc.c_str(), &cli_lists.setlist);
  add_alias_cmd("var", c, class_data, 0, &cli_lists.setlist);
  if (zek_session.dbx_commands) {
    static const std::string assign_doc =
        std::string(set_doc_head) + "Usage: assign VAR = EXP\n" + set_doc_body + set_doc_tail;
    add_top_command("assign", class_data, set_command, assign_doc.c_str());
  }

  c = add_top_command("call", class_data, call_command,
                      "Call a function in the program.\nUsage: call EXP\nThe argument is the "
                      "function name and arguments, in the notation of the\ncurrent working "
                      "language.  The result is printed and saved in the value\nhistory, if it "
                      "is not void.");
  set_command_completer(c, print_command_completer);
  set_command_completer_brkchars(c, print_command_completer);

  static const std::string print_doc = zek::option::expand_options_help(
      "Print value of expression EXP.\nUsage: print [[OPTION]... --] [/FMT] [EXP]\n\nOptions:\n"
      "%OPTIONS%\n\nNote: because this command accepts arbitrary expressions, if you\nspecify "
      "any command option, you must use a double dash (\"--\")\nto mark the end of option "
      "processing.  E.g.: \"print -o -- myobj\".\n\nVariables accessible are those of the "
      "lexical environment of the selected\nstack frame, plus all those whose scope is global "
      "or an entire file.\n\n$NUM gets previous value number NUM.  $ and $$ are the last two "
      "values.\n$$NUM refers to NUM'th value back from the last one.\nNames starting with $ "
      "refer to registers (with the values they would have\nif the program were to return to "
      "the stack frame now selected, restoring\nall registers saved by frames farther in) or "
      "else to debugger\n\"convenience\" variables (any such name not a known register).\nUse "
      "assignment expressions to give values to convenience variables.\n\n{TYPE}ADREXP refers "
      "to a datum of data type TYPE, located at address ADREXP.\n@ is a binary operator for "
      "treating consecutive data objects\nanywhere in memory as an array.  FOO@NUM gives an "
      "array whose first\nelement is FOO, whose second element is stored in the space "
      "following\nwhere FOO is stored, etc.  FOO must be an expression whose value\nresides in "
      "memory.\n\nEXP may be preceded with /FMT, where FMT is a format letter\nbut no count or "
      "size letter (see \"x\" command).",
      {make_value_print_options_def_group(nullptr)});
  c = add_top_command("print", class_data, print_command, print_doc.c_str());
  set_command_completer(c, print_command_completer);
  set_command_completer_brkchars(c, print_command_completer);
  add_top_alias("p", "print", class_data, 1);
  add_top_alias("inspect", "print", class_data, 1);

  add_top_command("output", class_data, output_command,
                  "Like \"print\" but don't put in value history and don't print newline.\n"
                  "Usage: output EXP\nThis is useful in user-defined commands.");

  _initialize_radix_commands();
  _initialize_examine();
  _initialize_display();
  _initialize_printf();
  _initialize_address_info();
  _initialize_symbolic_address();
}

void _install_printcmd() {
  register_session_reset([] { last_format = 0; });
}
