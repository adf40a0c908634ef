// The maintenance prefixes, "maintenance with", and the test commands that
// exercise the option framework and every kind of setting.  The maintenance
// commands over symbols and values are with the commands of those floors.
#include "zek/cli/maint.h"

#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_option.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zek/support/ui.h"

// The prefix lists of "maintenance test-options" and "maintenance set/show
// test-settings" are behind maint_lists(), beside the commands that list
// them.

namespace {

// The name that the internal error, internal warning and demangler warning commands pass with
// __LINE__, so their reports show this fixed text and not the path the compiler was given.
const char maint_source_file[] = "zek/maint";

// Runs when the prefix is typed without a subcommand, and lists what could follow. The info,
// print, set and check handlers below work the same way on their own tables. The list and the
// prefix text, with its trailing blank, must match those given to add_prefix_command in
// _initialize_maint_cmds, or the help would show the commands under a wrong name.
void maintenance_command(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"maintenance\" must be followed by the name of a maintenance command.\n");
  print_help_list(&cli_lists.maintenancelist, "maintenance ", class_none, zek_stdout);
}

void maintenance_info_command(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"maintenance info\" must be followed by the name of an info command.\n");
  print_help_list(&cli_lists.maintenanceinfolist, "maintenance info ", class_none, zek_stdout);
}

void maintenance_print_command(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"maintenance print\" must be followed by the name of a print command.\n");
  print_help_list(&cli_lists.maintenanceprintlist, "maintenance print ", class_none, zek_stdout);
}

void maintenance_set_cmd(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"maintenance set\" must be followed by the name of a set command.\n");
  print_help_list(&cli_lists.maintenance_set_cmdlist, "maintenance set ", class_none, zek_stdout);
}

// Unlike the other prefixes, show without a subcommand is a request of its own: it shows the
// settings in its table instead of explaining what is absent.
void maintenance_show_cmd(const char *, int from_tty) {
  show_settings_list(&cli_lists.maintenance_show_cmdlist, from_tty, "");
}

void maintenance_check_command(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"maintenance check\" must be followed by the name of a check command.\n");
  print_help_list(&cli_lists.maintenancechecklist, "maintenance check ", class_none, zek_stdout);
}

void maintenance_dump_me(const char *, int) {
  if (ask_yes_no("Should ZEK dump core? ")) {
    // The signal ends the process before buffered output would be written.
    flush_stream(zek_stdout);
    flush_stream(zek_stderr);
    // The default action of SIGQUIT ends the process with a core dump, where the system allows
    // one. It is restored first, because a handler or an ignored signal would otherwise let the
    // process run on.
    signal(SIGQUIT, SIG_DFL);
    kill(getpid(), SIGQUIT);
  }
}

// The report's text holds the file and line it is raised from, which the
// users' scripts and the tests see: the call stays on its line, as do
// those of the warnings below.
void maintenance_internal_error(const char *args, int) {
  raise_internal_error(maint_source_file, __LINE__, "%s", args ? args : "");
}

void maintenance_internal_warning(const char *args, int) {
  report_internal_warning(maint_source_file, __LINE__, "%s", args ? args : "");
}

void maintenance_demangler_warning(const char *args, int) {
  report_demangler_warning(maint_source_file, __LINE__, "%s", args ? args : "");
}

// The old name only points to the new one and ignores its arguments; _initialize_maint_cmds also
// marks it as deprecated in favour of "demangle".
void maintenance_demangle(const char *, int) {
  printf_unpaged(zek_stdout, "This command has been moved to \"demangle\".\n");
}

// Serves both "maintenance selftest" and "maintenance info selftests", so running and listing give
// the same note.
void maintenance_selftest(const char *, int) {
  printf_unpaged(zek_stdout, "Selftests have been disabled for this build.\n");
}

// Sets or clears both deprecation bits of a command, or of the alias named.
void deprecate_or_undeprecate(const char *text, bool deprecate) {
  // The two callers print their usage text and then still call this function, so a command typed
  // without an argument arrives here as null and must stop before the lookup.
  if (!text) return;
  cmd_list_element *alias = nullptr, *prefix_cmd = nullptr, *cmd = nullptr;
  if (!lookup_command_composition(text, &alias, &prefix_cmd, &cmd)) {
    printf_unpaged(zek_stdout, "Can't find command '%s' to deprecate.\n", text);
    return;
  }
  const char *replacement = nullptr;
  if (deprecate) {
    // The replacement is whatever lies between the first and the last double quote: foo "bar baz"
    // gives bar baz. With no quote, or with a single one, where first equals last, it stays null
    // and the command is deprecated without a replacement.
    const char *first = std::strchr(text, '"');
    const char *last = first ? std::strrchr(text, '"') : nullptr;
    if (first && last && last > first)
      replacement = checked_strdup(std::string(first + 1, last).c_str());
  }
  // When the text names an alias, only the alias is marked; the command behind it keeps its own
  // state and stays usable without a warning under its full name.
  cmd_list_element *target = alias ? alias : cmd;
  // A replacement that is not marked as owned may be a string literal given at registration, so
  // only an owned one may be freed. This has to happen before the pointer is overwritten below, or
  // the old copy would be lost.
  if (target->replacement_owned) std::free(const_cast<char *>(target->rare().replacement));
  target->deprecated = deprecate;
  target->warn_on_use = deprecate;
  target->rare_for_write().replacement = replacement;
  // The replacement is now a checked_strdup copy or null, and free accepts both, so the mark is
  // right in either case. Undeprecating passes through here too, and thereby drops the earlier
  // replacement.
  target->replacement_owned = 1;
}

void maintenance_deprecate(const char *args, int) {
  if (!args || !*args)
    printf_unpaged(zek_stdout,
                   "\"maintenance deprecate\" takes an argument,\nthe command you want to "
                   "deprecate, and optionally the replacement command\nenclosed in quotes.\n");
  deprecate_or_undeprecate(args, true);
}

void maintenance_undeprecate(const char *args, int) {
  if (!args || !*args)
    printf_unpaged(zek_stdout,
                   "\"maintenance undeprecate\" takes an argument, \nthe command you want to "
                   "undeprecate.\n");
  deprecate_or_undeprecate(args, false);
}

// The static is created on the first call and keeps its address until the program ends. The
// "profile" setting is registered with that address, so a local or movable variable would not do.
bool &profiling_requested() {
  static bool requested = false;
  return requested;
}

void show_maintenance_profile(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Internal profiling is %s.\n", value);
}

// The prefix text and the table must belong together, as SETTING is looked up among the
// "maintenance set" commands. The completer below passes the same prefix, so that completion
// offers the settings this command accepts.
void maintenance_with_cmd(const char *args, int from_tty) {
  with_command_1("maintenance set ", &cli_lists.maintenance_set_cmdlist, args, from_tty);
}

void maintenance_with_cmd_completer(cmd_list_element *, completion_tracker &tracker,
                                    const char *text, const char *) {
  with_command_completer_text("maintenance set ", tracker, text);
}

// ---------------------------------------------------------------------------
// maintenance test-options.

const char *const test_options_enum_values[] = {"xxx", "yyy", "zzz", nullptr};

// Holds the values of one run of the option framework, starting from the defaults given here. The
// object owns string, which must come from malloc, and frees it even when option processing
// throws; copying is deleted because two copies would free the same pointer. enumeration is not
// owned: it points at an entry of test_options_enum_values.
struct test_option_values {
  bool flag = false;
  bool xx1 = false;
  bool xx2 = false;
  bool boolean = false;
  const char *enumeration = test_options_enum_values[0];
  unsigned int uinteger = 0;
  int zuinteger_unlimited = 0;
  char *string = nullptr;

  test_option_values() = default;
  ~test_option_values() { std::free(string); }
  test_option_values(const test_option_values &) = delete;
  test_option_values &operator=(const test_option_values &) = delete;
};

// Makes one plain function for each member, which finds that member in an object known only at run
// time. This lets the option table be constant while each run brings its own values. The cast is
// unchecked, so ctx must point to a test_option_values.
template <auto Member>
void *member_address(void *ctx) {
  return &(static_cast<test_option_values *>(ctx)->*Member);
}

// Two spellings of var_boolean appear here: the fifth field is false for the flags and true for
// "bool" and the other options. "xx1" and "xx2" differ only in their last character, so "xx" alone
// fits both. An option added here also needs a member in test_option_values and a place in
// options_line, or its value will not be seen in the output.
const zek::option::option_def test_options[] = {
    {"flag", var_boolean, member_address<&test_option_values::flag>, nullptr, false, nullptr,
     "A flag option.", nullptr, nullptr},
    {"xx1", var_boolean, member_address<&test_option_values::xx1>, nullptr, false, nullptr,
     "A flag option.", nullptr, nullptr},
    {"xx2", var_boolean, member_address<&test_option_values::xx2>, nullptr, false, nullptr,
     "A flag option.", nullptr, nullptr},
    {"bool", var_boolean, member_address<&test_option_values::boolean>, nullptr, true, nullptr,
     "A boolean option.", nullptr, nullptr},
    {"enum", var_enum, member_address<&test_option_values::enumeration>, test_options_enum_values,
     true, nullptr, "An enum option.", nullptr, nullptr},
    {"uinteger", var_uinteger, member_address<&test_option_values::uinteger>, nullptr, true,
     nullptr, "A uinteger option.", nullptr, "A help doc that spawns\nmultiple lines."},
    {"zuinteger-unlimited", var_zuinteger_unlimited,
     member_address<&test_option_values::zuinteger_unlimited>, nullptr, true, nullptr,
     "A zuinteger-unlimited option.", nullptr, nullptr},
    {"string", var_string, member_address<&test_option_values::string>, nullptr, true, nullptr,
     "A string option.", nullptr, nullptr},
};

// Joins the constant table with the object that receives the values. The group holds only the
// pointer, so ctx must outlive the processing call. It is null where the table is used for help
// text alone and there are no values to store.
std::vector<zek::option::option_def_group> test_group(test_option_values *ctx) {
  return {{test_options, sizeof test_options / sizeof test_options[0], ctx}};
}

// Shared by the three completers, which write it, and "maintenance show
// test-options-completion-result", which prints it. It has to outlast the completion, since the
// result is read by a later command; each completion replaces the earlier text.
std::string &completion_result_text() {
  static std::string text;
  return text;
}

std::string options_line(const test_option_values &v, const char *rest) {
  // The largest unsigned value and, for the other type, -1 stand for no limit and are printed as a
  // word, while 0 is printed as a number.
  std::string uint_text = v.uinteger == UINT32_MAX ? "unlimited" : std::to_string(v.uinteger);
  std::string zu_text =
      v.zuinteger_unlimited == -1 ? "unlimited" : std::to_string(v.zuinteger_unlimited);
  // With the defaults and the rest "foo" the line reads: -flag 0 -xx1 0 -xx2 0 -bool 0 -enum xxx
  // -uint 0 -zuint-unl 0 -string '' -- foo. The booleans print as 0 or 1, and a string that was
  // never set is null and prints as empty, because a null pointer must not be added to a
  // std::string.
  std::string out = "-flag " + std::to_string(v.flag) + " -xx1 " + std::to_string(v.xx1) +
                    " -xx2 " + std::to_string(v.xx2) + " -bool " + std::to_string(v.boolean) +
                    " -enum " + v.enumeration + " -uint " + uint_text + " -zuint-unl " + zu_text +
                    " -string '" + (v.string ? v.string : "") + "' -- " + rest + "\n";
  return out;
}

void run_test_options(const char *args, zek::option::process_options_mode mode) {
  test_option_values opts;
  // args goes in by address, so that the call can move it past the options it has used; what is
  // left is the operand text. A null args counts as an empty rest, and leading blanks are dropped
  // so that the output does not depend on the spacing.
  zek::option::process_command_options(&args, mode, test_group(&opts));
  const char *rest = args ? args : "";
  while (*rest == ' ' || *rest == '\t') ++rest;
  puts_unpaged(options_line(opts, rest).c_str(), zek_stdout);
}

// Completes the options and records how it went, as the candidates alone do not show what was
// parsed. "1 " is followed by the values parsed so far and the text left at p; "0 " is followed by
// that text alone, when the framework reports that it did not handle the completion.
void complete_test_options(completion_tracker &tracker, const char *text,
                           zek::option::process_options_mode mode) {
  test_option_values opts;
  const char *p = text;
  try {
    bool res = zek::option::complete_command_options(tracker, &p, mode, test_group(&opts));
    completion_result_text() = res ? "1 " + options_line(opts, p) : std::string("0 ") + p + "\n";
  } catch (...) {
    // An error may leave p anywhere, so the record uses the original text. The error is raised
    // again because its handling belongs to the caller, for instance when the completion limit is
    // reached.
    completion_result_text() = "1 " + options_line(opts, text);
    throw;
  }
}

// The three commands differ only in the mode they pass, and so do the three completers below. A
// command and its completer must use the same mode, or completion would treat the line differently
// from execution.
void require_delimiter_cmd(const char *args, int) {
  run_test_options(args, zek::option::PROCESS_OPTIONS_REQUIRE_DELIMITER);
}
void unknown_is_error_cmd(const char *args, int) {
  run_test_options(args, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR);
}
void unknown_is_operand_cmd(const char *args, int) {
  run_test_options(args, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND);
}
// The word argument is ignored in the option completers: the framework works from the whole
// argument text and finds the word itself.
void require_delimiter_completer(cmd_list_element *, completion_tracker &t, const char *text,
                                 const char *) {
  complete_test_options(t, text, zek::option::PROCESS_OPTIONS_REQUIRE_DELIMITER);
}
void unknown_is_error_completer(cmd_list_element *, completion_tracker &t, const char *text,
                                const char *) {
  complete_test_options(t, text, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR);
}
void unknown_is_operand_completer(cmd_list_element *, completion_tracker &t, const char *text,
                                  const char *) {
  complete_test_options(t, text, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_OPERAND);
}

// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct maint_command_lists {
  cmd_list maintenance_test_options_list;
  cmd_list maintenance_set_test_settings_list;
  cmd_list maintenance_show_test_settings_list;
};
// Created on the first call, so the tables exist whichever initializer runs first. The prefix
// commands are registered with the addresses of these lists, which therefore must stay in place
// for the whole run.
static maint_command_lists &maint_lists() {
  static maint_command_lists record;
  return record;
}

void test_options_prefix_cmd(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"maintenance test-options\" must be followed by the name of a subcommand.\n");
  print_help_list(&maint_lists().maintenance_test_options_list, "maintenance test-options ",
                  class_none, zek_stdout);
}

// Prints the record of the latest completion unchanged; before the first one the text is empty.
void show_completion_result(const char *, int) {
  stdout_puts_paged(completion_result_text().c_str());
}

// ---------------------------------------------------------------------------
// maintenance set/show test-settings.

struct test_settings {
  bool boolean = false;
  auto_boolean auto_bool = AUTO_BOOLEAN_AUTO;
  unsigned int uinteger = 0;
  int integer = 0;
  char *string = nullptr;
  char *string_noescape = nullptr;
  char *optional_filename = nullptr;
  char *filename = nullptr;
  int zinteger = 0;
  unsigned int zuinteger = 0;
  int zuinteger_unlimited = 0;
  const char *enumeration = test_options_enum_values[0];
};

// Registration takes the address of each member, so the single object is static and is never
// replaced.
test_settings &settings() {
  static test_settings s;
  return s;
}

// Prints the bare value without a sentence around it, so the output shows just how the framework
// turned the value into text.
void show_test_setting(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "%s\n", value);
}

void set_test_settings_cmd(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"maintenance set test-settings\" must be followed by the name of a set "
                 "command.\n");
  print_help_list(&maint_lists().maintenance_set_test_settings_list,
                  "maintenance set test-settings ", class_none, zek_stdout);
}

void show_test_settings_cmd(const char *, int from_tty) {
  show_settings_list(&maint_lists().maintenance_show_test_settings_list, from_tty, "");
}

}  // namespace

void _initialize_maint_cmds() {
  // The prefix comes first because its returned element is needed for the alias "mt". The commands
  // after it go into maintenancelist, the table this call ties to the name "maintenance", and
  // those of the nested prefixes into tables tied in the same way.
  cmd_list_element *maint = add_prefix_command(
      "maintenance", class_internals, maintenance_command,
      "Commands for use by ZEK maintainers.\nIncludes commands to dump specific internal ZEK "
      "structures in\na human readable form, to cause ZEK to deliberately dump core, etc.",
      &cli_lists.maintenancelist, "maintenance ", 0, &cli_lists.cmdlist);
  add_alias_cmd("mt", maint, class_internals, 1, &cli_lists.cmdlist);
  cmd_list_element *info = add_prefix_command(
      "info", class_internals, maintenance_info_command,
      "Commands for showing internal info about the program being debugged.",
      &cli_lists.maintenanceinfolist, "maintenance info ", 0, &cli_lists.maintenancelist);
  add_alias_cmd("i", info, class_internals, 1, &cli_lists.maintenancelist);
  add_prefix_command("print", class_internals, maintenance_print_command,
                     "Maintenance command for printing ZEK internal state.",
                     &cli_lists.maintenanceprintlist, "maintenance print ", 0,
                     &cli_lists.maintenancelist);
  add_prefix_command("set", class_internals, maintenance_set_cmd,
                     "Set ZEK internal variables used by the ZEK maintainer.\nConfigure "
                     "variables internal to ZEK that aid in ZEK's maintenance",
                     &cli_lists.maintenance_set_cmdlist, "maintenance set ", 0,
                     &cli_lists.maintenancelist);
  add_prefix_command("show", class_internals, maintenance_show_cmd,
                     "Show ZEK internal variables used by the ZEK maintainer.\nConfigure "
                     "variables internal to ZEK that aid in ZEK's maintenance",
                     &cli_lists.maintenance_show_cmdlist, "maintenance show ", 0,
                     &cli_lists.maintenancelist);
  cmd_list_element *with_cmd = add_command(
      "with", class_internals, maintenance_with_cmd,
      "Like \"with\", but works with \"maintenance set\" variables.\nUsage: maintenance "
      "with SETTING [VALUE] [-- COMMAND]\nWith no COMMAND, repeats the last executed "
      "command.\nSETTING is any setting you can change with the \"maintenance set\"\n"
      "subcommands.",
      &cli_lists.maintenancelist);
  // Installed as the word-break function, so it runs while the word is still being looked for:
  // where the word starts depends on the setting and command typed after "with".
  set_command_completer_brkchars(with_cmd, maintenance_with_cmd_completer);
  add_command("dump-me", class_internals, maintenance_dump_me,
              "Get fatal error; make debugger dump its core.", &cli_lists.maintenancelist);
  add_command("internal-error", class_internals, maintenance_internal_error,
              "Give ZEK an internal error.", &cli_lists.maintenancelist);
  add_command("internal-warning", class_internals, maintenance_internal_warning,
              "Give ZEK an internal warning.", &cli_lists.maintenancelist);
  add_command("demangler-warning", class_internals, maintenance_demangler_warning,
              "Give ZEK a demangler warning.", &cli_lists.maintenancelist);
  // Still registered, so that old scripts get the note about the move instead of an unknown
  // command.
  deprecate_command(
      add_command("demangle", class_internals, maintenance_demangle,
                  "This command has been moved to \"demangle\".", &cli_lists.maintenancelist),
      "demangle");
  add_prefix_command("check", class_internals, maintenance_check_command,
                     "Commands for checking internal zek state.", &cli_lists.maintenancechecklist,
                     "maintenance check ", 0, &cli_lists.maintenancelist);
  add_command("deprecate", class_internals, maintenance_deprecate,
              "Deprecate a command (for testing purposes).", &cli_lists.maintenancelist);
  add_command("undeprecate", class_internals, maintenance_undeprecate,
              "Undeprecate a command (for testing purposes).", &cli_lists.maintenancelist);
  add_command("selftest", class_internals, maintenance_selftest, "Run zek's unit tests.",
              &cli_lists.maintenancelist);
  add_command("selftests", class_internals, maintenance_selftest, "List the registered selftests.",
              &cli_lists.maintenanceinfolist);
  // The C library's profiler is not built in: the switch records its state.
  add_setshow_boolean_setting("profile", class_internals, &profiling_requested(),
                              "Set internal profiling.", "Show internal profiling.", nullptr,
                              nullptr, show_maintenance_profile, &cli_lists.maintenance_set_cmdlist,
                              &cli_lists.maintenance_show_cmdlist);
}

// Registers "maintenance test-options" with one subcommand for each way of treating text that is
// not a known option, and the show command that reads back what the last completion recorded.
void _initialize_maint_test_options() {
  add_prefix_command("test-options", class_none, test_options_prefix_cmd,
                     "Generic command for testing the options infrastructure.",
                     &maint_lists().maintenance_test_options_list, "maintenance test-options ", 0,
                     &cli_lists.maintenancelist);
  // The framework puts the option descriptions in place of %OPTIONS%. The three texts are static
  // because add_command receives their c_str() pointers, which must stay valid after this function
  // returns.
  static const std::string require_help = zek::option::expand_options_help(
      "Command used for testing options processing.\nUsage: maint test-options "
      "require-delimiter [[OPTION]... --] [OPERAND]...\n\nOptions:\n%OPTIONS%\n\nIf you specify "
      "any command option, you must use a double dash (\"--\")\nto mark the end of option "
      "processing.",
      test_group(nullptr));
  static const std::string error_help = zek::option::expand_options_help(
      "Command used for testing options processing.\nUsage: maint test-options "
      "unknown-is-error [OPTION]... [OPERAND]...\n\nOptions:\n%OPTIONS%",
      test_group(nullptr));
  static const std::string operand_help = zek::option::expand_options_help(
      "Command used for testing options processing.\nUsage: maint test-options "
      "unknown-is-operand [OPTION]... [OPERAND]...\n\nOptions:\n%OPTIONS%",
      test_group(nullptr));
  // The option completion chooses its own word point, so it runs when the
  // word is being found.
  struct {
    const char *name;
    cmd_simple_func handler;
    const std::string *help;
    completer_func completer;
  } const subcommands[] = {
      {"require-delimiter", require_delimiter_cmd, &require_help, require_delimiter_completer},
      {"unknown-is-error", unknown_is_error_cmd, &error_help, unknown_is_error_completer},
      {"unknown-is-operand", unknown_is_operand_cmd, &operand_help, unknown_is_operand_completer},
  };
  // Each completer is set twice, as the ordinary completer and as the word-break function, so the
  // same function serves both steps of a completion.
  for (const auto &sub : subcommands) {
    cmd_list_element *c = add_command(sub.name, class_internals, sub.handler, sub.help->c_str(),
                                      &maint_lists().maintenance_test_options_list);
    set_command_completer(c, sub.completer);
    set_command_completer_brkchars(c, sub.completer);
  }
  // Goes into the "maintenance show" table and not beside the three subcommands, so reading the
  // result does not itself pass through option processing.
  add_command("test-options-completion-result", class_internals, show_completion_result,
              "Show maintenance test-options completion result.\nShows the results of "
              "completing\n\"maint test-options require-delimiter\",\n\"maint test-options "
              "unknown-is-error\", or\n\"maint test-options unknown-is-operand\".",
              &cli_lists.maintenance_show_cmdlist);
}

// Registers a set and a show command for every member of test_settings. Both prefixes are named
// "test-settings" but go into different parent tables, "maintenance set" and "maintenance show",
// each with a list of its own from maint_lists().
void _initialize_maint_test_settings() {
  test_settings &s = settings();
  // Gives this setting a value other than null from the start. It is a heap copy, as filename is a
  // plain char pointer and must not refer to a literal.
  s.filename = checked_strdup("/foo/bar");
  add_prefix_command("test-settings", class_internals, set_test_settings_cmd,
                     "Set ZEK internal variables used for set/show command infrastructure "
                     "testing.",
                     &maint_lists().maintenance_set_test_settings_list,
                     "maintenance set test-settings ", 0, &cli_lists.maintenance_set_cmdlist);
  add_prefix_command("test-settings", class_internals, show_test_settings_cmd,
                     "Show ZEK internal variables used for set/show command infrastructure "
                     "testing.",
                     &maint_lists().maintenance_show_test_settings_list,
                     "maintenance show test-settings ", 0, &cli_lists.maintenance_show_cmdlist);
  // One text serves as both the set and the show description of each setting; it is static, so the
  // pointer stays valid after registration.
  static const char doc[] = "command used for internal testing.";
  cmd_list *set = &maint_lists().maintenance_set_test_settings_list;
  cmd_list *show = &maint_lists().maintenance_show_test_settings_list;
  add_setshow_boolean_setting("boolean", class_internals, &s.boolean, doc, doc, nullptr, nullptr,
                              show_test_setting, set, show);
  add_setshow_auto_boolean_setting("auto-boolean", class_internals, &s.auto_bool, doc, doc, nullptr,
                                   nullptr, show_test_setting, set, show);
  add_setshow_uinteger_setting("uinteger", class_internals, &s.uinteger, doc, doc, nullptr, nullptr,
                               show_test_setting, set, show);
  add_setshow_integer_setting("integer", class_internals, &s.integer, doc, doc, nullptr, nullptr,
                              show_test_setting, set, show);
  add_setshow_string_setting("string", class_internals, &s.string, doc, doc, nullptr, nullptr,
                             show_test_setting, set, show);
  add_setshow_string_noescape_setting("string-noescape", class_internals, &s.string_noescape, doc,
                                      doc, nullptr, nullptr, show_test_setting, set, show);
  add_setshow_optional_filename_setting("optional-filename", class_internals, &s.optional_filename,
                                        doc, doc, nullptr, nullptr, show_test_setting, set, show);
  add_setshow_filename_setting("filename", class_internals, &s.filename, doc, doc, nullptr, nullptr,
                               show_test_setting, set, show);
  add_setshow_zinteger_setting("zinteger", class_internals, &s.zinteger, doc, doc, nullptr, nullptr,
                               show_test_setting, set, show);
  add_setshow_zuinteger_setting("zuinteger", class_internals, &s.zuinteger, doc, doc, nullptr,
                                nullptr, show_test_setting, set, show);
  add_setshow_zuinteger_unlimited_setting("zuinteger-unlimited", class_internals,
                                          &s.zuinteger_unlimited, doc, doc, nullptr, nullptr,
                                          show_test_setting, set, show);
  // The null entry that ends test_options_enum_values marks the end of the allowed words. The
  // initial value must be one of the table's own pointers, which the default in test_settings
  // ensures.
  add_setshow_enum_setting("enum", class_internals, test_options_enum_values, &s.enumeration, doc,
                           doc, nullptr, nullptr, show_test_setting, set, show);
}
