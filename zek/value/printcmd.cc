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
#include "zek/value/display.h"
#include "zek/value/examine.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/printf_cmd.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_string.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/printcmd";

// The format of the last "print/F"; a fresh session has printed nothing.
char last_format = 0;

format_data decode_format(const char **text, int default_format, int default_size) {
  format_data val;
  val.format = '?';
  val.size = '?';
  const char *p = *text;

  if (*p == '-') {
    val.count = -1;
    ++p;
  }
  if (std::isdigit(static_cast<unsigned char>(*p))) {
    int n = 0;
    // A count past any memory only needs to stay large.
    while (std::isdigit(static_cast<unsigned char>(*p))) {
      if (n < 100000000) n = n * 10 + (*p - '0');
      ++p;
    }
    val.count *= n;
  }

  while (*p >= 'a' && *p <= 'z') {
    char c = *p++;
    if (c == 'b' || c == 'h' || c == 'w' || c == 'g')
      val.size = c;
    else if (c == 'r')
      val.raw = true;
    else
      val.format = c;
  }
  while (*p == ' ' || *p == '\t') ++p;
  *text = p;

  if (val.format == '?') {
    if (val.size == '?') {
      val.format = static_cast<char>(default_format);
      val.size = static_cast<char>(default_size);
    } else {
      val.format = static_cast<char>(default_format == 'i' ? 'x' : default_format);
    }
  } else if (val.size == '?') {
    switch (val.format) {
      case 'a':
        val.size = default_size ? 'a' : 0;
        break;
      case 'c':
        val.size = default_size ? 'b' : 0;
        break;
      case 'f':
        if (default_size == 'w' || default_size == 'g')
          val.size = static_cast<char>(default_size);
        else
          val.size = default_size ? 'g' : 0;
        break;
      case 's':
        val.size = 0;
        break;
      default:
        val.size = static_cast<char>(default_size);
        break;
    }
  }
  return val;
}

void validate_format(const format_data &fmt, const char *command) {
  if (fmt.size != 0) raise_error("Size letters are meaningless in \"%s\" command.", command);
  if (fmt.count != 1)
    raise_error("Item count other than 1 is meaningless in \"%s\" command.", command);
  if (fmt.format == 'i')
    raise_error("Format letter \"%c\" is meaningless in \"%s\" command.", fmt.format, command);
}

type *float_type_from_length(type *t) {
  const builtin_types *bt = arch_builtin_types(get_type_arch(t));
  auto length = TYPE_LENGTH(check_typedef(t));
  for (type *candidate : {bt->bt_float, bt->bt_double, bt->bt_long_double})
    if (TYPE_LENGTH(candidate) == length) return candidate;
  return t;
}

static int size_letter_length(int size) {
  switch (size) {
    case 'b':
      return 1;
    case 'h':
      return 2;
    case 'w':
      return 4;
    case 'g':
      return 8;
    default:
      raise_error("Undefined output size \"%c\".", size);
  }
}

void print_scalar_formatted(const zek_byte *bytes, type *t, const value_print_options *options,
                            int size, ui_file *stream) {
  zekarch *arch = get_type_arch(t);
  int format = options->format;
  zek_assert_as(format != 's', "options->format != 's'");

  t = check_typedef(t);
  size_t len = TYPE_LENGTH(t);
  if (TYPE_CODE(t) == TYPE_CODE_PTR) len = static_cast<size_t>(zekarch_addr_bit(arch) / 8);
  int byte_order = type_byte_order(t);

  if (format != 'c' && (format != 'd' || TYPE_UNSIGNED(t))) {
    if (len < TYPE_LENGTH(t) && byte_order == ZEKARCH_BIG) bytes += TYPE_LENGTH(t) - len;
  }

  if (size != 0 && (format == 'x' || format == 't')) {
    size_t new_len = static_cast<size_t>(size_letter_length(size));
    if (new_len < len && byte_order == ZEKARCH_BIG) bytes += len - new_len;
    len = new_len;
  }

  // Integer formats of floats and biased ranges print the integer value.
  zek_byte converted[16];
  bool is_float = TYPE_CODE(t) == TYPE_CODE_FLT;
  bool biased = TYPE_CODE(t) == TYPE_CODE_RANGE && TYPE_RANGE_DATA(t) && TYPE_RANGE_DATA(t)->bias;
  if ((is_float && std::strchr("oxtzdu", format) && format) || biased) {
    LONGEST n = unpack_as_longest(t, bytes);
    size_t n_len = TYPE_LENGTH(t) < sizeof converted ? TYPE_LENGTH(t) : sizeof converted;
    signed_integer_to_bytes(converted, n_len > 8 ? 8 : n_len, byte_order, n);
    bytes = converted;
    if (len > 8) len = 8;
    is_float = false;
  }

  if (format == 'f' && TYPE_CODE(t) != TYPE_CODE_FLT) {
    type *ft = float_type_from_length(t);
    if (TYPE_CODE(ft) != TYPE_CODE_FLT) format = 0;
  }

  switch (format) {
    case 'o':
      print_bytes_as_octal(stream, bytes, len, byte_order);
      break;
    case 'd':
      print_bytes_as_decimal(stream, bytes, len, byte_order, true);
      break;
    case 'u':
      print_bytes_as_decimal(stream, bytes, len, byte_order, false);
      break;
    case 0:
      if (!is_float) {
        print_bytes_as_decimal(stream, bytes, len, byte_order, !TYPE_UNSIGNED(t));
        break;
      }
      [[fallthrough]];
    case 'f':
      print_floating(bytes, float_type_from_length(t), stream);
      break;
    case 't':
      print_bytes_as_binary(stream, bytes, len, byte_order, size != 0);
      break;
    case 'x':
      print_bytes_as_hex(stream, bytes, len, byte_order, size != 0);
      break;
    case 'z':
      print_bytes_as_hex(stream, bytes, len, byte_order, true);
      break;
    case 'c': {
      value_print_options opts = *options;
      LONGEST n = unpack_as_longest(t, bytes);
      opts.format = 0;
      const builtin_types *bt = arch_builtin_types(arch);
      type *char_type = TYPE_UNSIGNED(t) ? bt->bt_true_unsigned_char : bt->bt_true_char;
      print_value_top_level(value_from_integer(char_type, n), stream, &opts);
      break;
    }
    case 'a': {
      CORE_ADDR addr = unpack_as_pointer(t, bytes);
      print_address_with_symbol(arch, addr, stream);
      break;
    }
    default:
      raise_error("Undefined output format \"%c\".", format);
  }
}

void print_formatted(value *val, int size, const value_print_options *options, ui_file *stream) {
  type *t = check_typedef(value_type(val));
  int len = static_cast<int>(TYPE_LENGTH(t));

  if (value_lval_const(val) == lval_memory)
    examine_at.next_address = value_address(val) + static_cast<CORE_ADDR>(len);

  if (size) {
    switch (options->format) {
      case 's': {
        type *elttype = value_type(val);
        CORE_ADDR addr = value_address(val);
        int printed = print_inferior_string(elttype, nullptr, addr, -1, stream, options);
        examine_at.next_address =
            addr + static_cast<CORE_ADDR>(printed) * static_cast<CORE_ADDR>(len);
        return;
      }
      case 'i': {
        mark_wrap_point("    ");
        CORE_ADDR addr = value_address(val);
        int delay = 0;
        int length = print_one_instruction(get_type_arch(value_type(val)), addr, stream, &delay);
        examine_at.next_address = addr + static_cast<CORE_ADDR>(length);
        examine_at.branch_delay_insns = delay;
        return;
      }
      default:
        break;
    }
  }

  int code = TYPE_CODE(t);
  if (options->format == 0 || options->format == 's' || code == TYPE_CODE_VOID ||
      code == TYPE_CODE_REF || code == TYPE_CODE_ARRAY || code == TYPE_CODE_STRING ||
      code == TYPE_CODE_STRUCT || code == TYPE_CODE_UNION || code == TYPE_CODE_NAMESPACE)
    print_value_top_level(val, stream, options);
  else
    val_print_scalar_formatted(t, value_get_embedded_offset(val), val, options, size, stream);
}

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

  _initialize_examine();
  _initialize_display();
  _initialize_printf();
  _initialize_symbolic_address();
}

void _install_printcmd() {
  register_session_reset([] { last_format = 0; });
}
