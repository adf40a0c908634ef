// The "macro" commands and "info macro": expanding text, the user's own
// definitions, and showing where a macro was defined.
#include "zek/symtab/macrocmd.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/symtab/macroscope.h"
#include "zeksupport/errors.h"

namespace {

// A prefix command's list, filled at start-up: a command table, not
// session state.
static cmd_list &macrolist() {
  // Built on first use, so the list exists whenever start-up code first adds a command to it.
  static cmd_list list;
  return list;
}

bool is_macro_whitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f';
}

// The terminating null is not whitespace, so the scan stops at the end of the text at the latest.
const char *skip_macro_whitespace(const char *p) {
  while (is_macro_whitespace(*p)) ++p;
  return p;
}

// Prints the place and then, one per line, the chain of includes that led to it: "a.h:3", then "
// included at main.c:10".
void print_macro_position(macro_source_file *file, int line) {
  puts_styled_paged(macro_file_full_name(file).c_str(), file_name_style().style(), zek_stdout);
  stdout_printf_paged(":%d\n", line);
  // The line of each include is stored in the included file, so the parent's name is paired with
  // f->parent_line. The chain ends at the file without a parent.
  for (macro_source_file *f = file; f->parent != nullptr; f = f->parent) {
    stdout_puts_paged("  included at ");
    puts_styled_paged(macro_file_full_name(f->parent).c_str(), file_name_style().style(),
                      zek_stdout);
    stdout_printf_paged(":%d\n", f->parent_line);
  }
}

// A function-like macro without parameters still gets "()", which tells it apart from an
// object-like one.
std::string parameter_list(const macro_definition *d) {
  std::string text = "(";
  for (unsigned i = 0; i < d->param_count; ++i) {
    if (i > 0) text += ", ";
    text += d->param_names[i];
  }
  return text + ")";
}

}  // namespace

void show_macro_definition(const char *name, const macro_definition *d, macro_source_file *file,
                           int line) {
  stdout_puts_paged("Defined at ");
  print_macro_position(file, line);
  // Line 0 is the compiler's command line.
  std::string text = line != 0 ? std::string("#define ") + name : std::string("-D") + name;
  if (d->kind == macro_function_like) text += parameter_list(d);
  text += line != 0 ? " " : "=";
  text += d->replacement;
  text += "\n";
  // The text is put out as it is and not used as a format, since a replacement may contain percent
  // signs.
  stdout_puts_paged(text.c_str());
}

namespace {

// Reached when no subcommand follows; it lists the available ones and raises no error.
void macro_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"macro\" must be followed by the name of a macro command.\n");
  print_help_list(&macrolist(), "macro ", class_none, zek_stdout);
}

void macro_expand_command(const char *exp, int) {
  if (exp == nullptr || *exp == '\0')
    raise_error(
        "You must follow the `macro expand' command with the expression you\n"
        "want to expand.");
  // Expansion depends on which definitions are visible, so the scope is found first. Both the
  // scope and the expanded text are owned here and freed on return, also when an error is raised.
  std::unique_ptr<macro_lookup_scope> scope = default_scope_for_macros();
  std::unique_ptr<char[]> expanded(expand_all_macros(exp, standard_macro_lookup, scope.get()));
  std::string line = std::string("expands to: ") + expanded.get() + "\n";
  stdout_puts_paged(line.c_str());
}

void macro_expand_once_command(const char *exp, int) {
  if (exp == nullptr || *exp == '\0')
    raise_error(
        "You must follow the `macro expand-once' command with the expression\n"
        "you want to expand.");
  std::unique_ptr<macro_lookup_scope> scope = default_scope_for_macros();
  expand_macros_once(exp, standard_macro_lookup, scope.get());
}

// An identifier at *P, moving past it; in parameter mode also "..." and a
// name directly followed by "...".  Empty when there is none.
std::string read_macro_identifier(const char **p, bool is_parameter) {
  const char *start = *p;
  const char *q = start;
  if (is_parameter && std::strncmp(q, "...", 3) == 0) {
    q += 3;
  } else if (*q == '_' || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z')) {
    ++q;
    while (*q == '_' || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') ||
           (*q >= '0' && *q <= '9'))
      ++q;
    // Takes the GNU form "args..." as a single parameter name, dots included.
    if (is_parameter && std::strncmp(q, "...", 3) == 0) q += 3;
  }
  *p = q;
  // When nothing matched, *p has not moved and the text is empty, which callers treat as a syntax
  // error.
  return std::string(start, static_cast<size_t>(q - start));
}

void macro_define_command(const char *exp, int) {
  if (exp == nullptr) raise_error("usage: macro define NAME[(ARGUMENT-LIST)] [REPLACEMENT-LIST]");
  const char *p = skip_macro_whitespace(exp);
  std::string name = read_macro_identifier(&p, false);
  if (name.empty()) raise_error("Invalid macro name.");
  // The table of user macros is made on first need; each command that uses it makes the same check
  // before touching it.
  if (macro_user_macros == nullptr) reset_user_macros();
  macro_source_file *user = macro_main(macro_user_macros);
  // The parenthesis must follow the name directly, as in C. "F(x) x" defines a function-like
  // macro, while "F (x) x" defines an object-like one whose replacement is "(x) x".
  if (*p == '(') {
    std::vector<std::string> params;
    params.reserve(5);
    p = skip_macro_whitespace(p + 1);
    // After a comma another parameter must follow.
    bool need_parameter = false;
    // For "()" the loop is never entered. For "(x,)" the comma sets need_parameter, so the closing
    // parenthesis is not accepted and the empty name read there raises the error.
    while (need_parameter || *p != ')') {
      std::string param = read_macro_identifier(&p, true);
      if (param.empty()) raise_error("Macro is missing an argument.");
      // Parameter names must differ, or a use in the replacement could not be tied to one
      // argument. The check runs before the name is added.
      for (const std::string &earlier : params)
        if (earlier == param) raise_error("Two macro arguments with identical names.");
      params.push_back(param);
      p = skip_macro_whitespace(p);
      need_parameter = *p == ',';
      if (*p == ',') {
        p = skip_macro_whitespace(p + 1);
      } else if (*p != ')') {
        // Also catches input that ends inside the list, since the terminating null is neither a
        // comma nor a parenthesis.
        raise_error("',' or ')' expected at end of macro arguments.");
      }
    }
    p = skip_macro_whitespace(p + 1);
    // These pointers lead into the strings of params, so they are taken only once that list is
    // complete, and params must outlive the call below.
    std::vector<const char *> names;
    for (const std::string &param : params) names.push_back(param.c_str());
    define_function_macro(user, -1, name.c_str(), static_cast<int>(names.size()), names.data(), p);
  } else {
    // Whatever follows the name becomes the replacement; with nothing left it is empty, as for
    // "macro define FOO".
    p = skip_macro_whitespace(p);
    define_object_macro(user, -1, name.c_str(), p);
  }
}

void macro_undef_command(const char *exp, int) {
  if (exp == nullptr) raise_error("usage: macro undef NAME");
  const char *p = skip_macro_whitespace(exp);
  std::string name = read_macro_identifier(&p, false);
  if (name.empty()) raise_error("Invalid macro name.");
  if (macro_user_macros == nullptr) reset_user_macros();
  // Uses the same file and the same line, -1, that macro_define_command gives its definitions.
  undefine_macro(macro_main(macro_user_macros), -1, name.c_str());
}

void macro_list_command(const char *, int) {
  // Makes sure there is a table to walk; before the first definition the command simply prints
  // nothing.
  if (macro_user_macros == nullptr) reset_user_macros();
  walk_macros(macro_user_macros,
              [](const char *name, const macro_definition *d, macro_source_file *, int) {
                // Each macro is printed as the command that would define it again, such as "macro
                // define MIN(x, y) ...".
                std::string text = std::string("macro define ") + name;
                if (d->kind == macro_function_like) text += parameter_list(d);
                text += std::string(" ") + d->replacement + "\n";
                stdout_puts_paged(text.c_str());
              });
}

void info_macro_command(const char *args, int) {
  bool show_all = false;
  // A missing argument is treated as empty text and ends in the error about the missing name.
  const char *p = args != nullptr ? skip_macro_whitespace(args) : "";
  while (*p == '-') {
    const char *word_end = p;
    while (*word_end != '\0' && !is_macro_whitespace(*word_end)) ++word_end;
    std::string word(p, static_cast<size_t>(word_end - p));
    // Ends the options, so the text after it is taken as the name even if it starts with a dash.
    if (word == "--") {
      p = skip_macro_whitespace(word_end);
      break;
    }
    if (word == "-" || word == "-a" || word == "-al" || word == "-all")
      show_all = true;
    else
      error_unrecognized_option("info macro", p);
    // Moves to the next word, so several options may come before the name.
    p = skip_macro_whitespace(word_end);
  }
  if (*p == '\0')
    raise_error(
        "You must follow the `info macro' command with the name of the macro\n"
        "whose definition you want to see.");
  // The rest of the line is the name. Trailing blanks are removed because names are compared
  // exactly, and "FOO " would match nothing.
  std::string name = p;
  while (!name.empty() && is_macro_whitespace(name.back())) name.pop_back();
  std::unique_ptr<macro_lookup_scope> scope = default_scope_for_macros();
  if (show_all) {
    // Walks the whole table of the scope's unit and shows each definition with this name, whether
    // or not it is in force at the current line.
    walk_macros(scope->file->table, [&](const char *macro_name, const macro_definition *d,
                                        macro_source_file *file, int line) {
      if (name == macro_name) show_macro_definition(macro_name, d, file, line);
    });
    return;
  }
  // Without the option only the definition in force at the scope's file and line counts; a second
  // lookup then finds where that definition was made.
  if (const macro_definition *d = lookup_macro_at(scope->file, scope->line, name.c_str())) {
    int line = 0;
    macro_source_file *file = macro_definition_start(scope->file, scope->line, name.c_str(), &line);
    show_macro_definition(name.c_str(), d, file, line);
    return;
  }
  // An undefined name is an ordinary answer and no error. The position tells the user where the
  // lookup was made, since the macro may be defined elsewhere.
  stdout_printf_paged("The symbol `%s' has no definition as a C/C++ preprocessor macro\nat ",
                      name.c_str());
  print_macro_position(scope->file, scope->line);
}

}  // namespace

void _initialize_macrocmd() {
  // Ties the "macro" prefix to macrolist(), the list that receives the subcommands below and that
  // macro_command prints.
  add_prefix_command("macro", class_status, macro_command,
                     "Prefix for commands dealing with C preprocessor macros.", &macrolist(),
                     "macro ", 0, &cli_lists.cmdlist);
  cmd_list_element *expand =
      add_command("expand", class_none, macro_expand_command,
                  "Fully expand any C/C++ preprocessor macro invocations in EXPRESSION.\n"
                  "Show the expanded expression.",
                  &macrolist());
  // The alias needs the element returned by add_command, so the command has to be added first.
  add_alias_cmd("exp", expand, class_none, 1, &macrolist());
  cmd_list_element *expand_once =
      add_command("expand-once", class_none, macro_expand_once_command,
                  "Expand C/C++ preprocessor macro invocations appearing directly in EXPRESSION.\n"
                  "Show the expanded expression.\n\n"
                  "This command differs from `macro expand' in that it only expands macro\n"
                  "invocations that appear directly in EXPRESSION; if expanding a macro\n"
                  "introduces further macro invocations, those are left unexpanded.\n\n"
                  "`macro expand-once' helps you see how a particular macro expands,\n"
                  "whereas `macro expand' shows you how all the macros involved in an\n"
                  "expression work together to yield a pre-processed expression.",
                  &macrolist());
  add_alias_cmd("exp1", expand_once, class_none, 1, &macrolist());
  add_command("define", class_none, macro_define_command,
              "Define a new C/C++ preprocessor macro.\n"
              "The ZEK command `macro define DEFINITION' is equivalent to placing a\n"
              "preprocessor directive of the form `#define DEFINITION' such that the\n"
              "definition is visible in all the inferior's source files.\n"
              "For example:\n"
              "  (zek) macro define PI (3.1415926)\n"
              "  (zek) macro define MIN(x,y) ((x) < (y) ? (x) : (y))",
              &macrolist());
  add_command("undef", class_none, macro_undef_command,
              "Remove the definition of the C/C++ preprocessor macro with the given name.",
              &macrolist());
  add_command("list", class_none, macro_list_command,
              "List all the macros defined using the `macro define' command.", &macrolist());
  // Goes into the "info" commands and not into the "macro" list, so "info macro" is separate from
  // the prefix above.
  add_info_command("macro", info_macro_command,
                   "Show the definition of MACRO, and it's source location.\n"
                   "Usage: info macro [-a|-all] [--] MACRO\n"
                   "Options: \n"
                   "  -a, --all    Output all definitions of MACRO in the current compilation "
                   "unit.\n"
                   "  --           Specify the end of arguments and the beginning of the MACRO.");
}
