// What a program is started with: its terminal, arguments, environment,
// working directory and executable search path, with their settings and
// commands, and the registration of every execution command.
#include "zek/infrun/infcmd.h"
#include "zek/support/session_reset.h"
#include "zek/target/target.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "libmoru/alloc.h"
#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/inferior/inferior.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/symtab/source.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// Keeps the launch settings of the current inferior: its terminal, arguments, working directory
// and environment. A "set" command for the first three leaves its text in one of the static
// variables below, and its hook passes that text to the inferior through the public setters; the
// "show" hooks read back from the inferior, so the answer follows a change of inferior. Arguments
// can also arrive as a start-up vector, which stays unjoined until inferior_args_string is asked
// for the string. The environment and path commands edit the inferior's environment object
// directly.
constexpr const char *zek_source_file = "zek/infcmd";

// The texts the settings store before their hooks hand them to the
// current inferior.
char *tty_setting_text = nullptr;
char *args_setting_text = nullptr;
char *cwd_setting_text = nullptr;

void set_inferior_tty_command(const char *, int, cmd_list_element *) {
  set_inferior_tty(tty_setting_text);
}

void show_inferior_tty_command(ui_file *file, int, cmd_list_element *, const char *) {
  const char *tty = inferior_tty();
  printf_paged(file, "Terminal for future runs of program being debugged is \"%s\".\n",
               tty ? tty : "");
}

void set_args_command(const char *, int, cmd_list_element *) {
  set_inferior_args_string(args_setting_text);
}

// The text passed in is ignored, because the inferior may hold arguments of its own or a start-up
// vector not yet joined. Asking inferior_args_string does that joining, so merely showing the
// setting can convert the vector.
void show_args_command(ui_file *file, int from_tty, cmd_list_element *c, const char *) {
  show_setting_value(file, from_tty, c, inferior_args_string());
}

// An empty text becomes null here because set_inferior_cwd clears the directory only on null; an
// empty string passed on would be stored as a directory name.
void set_cwd_command(const char *, int, cmd_list_element *) {
  set_inferior_cwd(cwd_setting_text != nullptr && *cwd_setting_text != '\0' ? cwd_setting_text
                                                                            : nullptr);
}

void show_cwd_command(ui_file *file, int, cmd_list_element *, const char *) {
  const char *cwd = inferior_cwd();
  if (cwd == nullptr)
    printf_paged(file,
                 "You have not set the inferior's current working directory.\nThe inferior will "
                 "inherit ZEK's cwd if native debugging, or the remote\nserver's cwd if remote "
                 "debugging.\n");
  else
    printf_paged(file,
                 "Current working directory that will be used when starting the inferior is "
                 "\"%s\".\n",
                 cwd);
}

void environment_info(const char *var, int) {
  inferior_environment &env = current_inferior()->environment;
  if (var != nullptr) {
    const char *value = env.lookup(var);
    if (value != nullptr)
      printf_paged(zek_stdout, "%s = %s\n", var, value);
    else
      printf_paged(zek_stdout, "Environment variable \"%s\" not defined.\n", var);
    return;
  }
  for (char **entry = env.as_envp(); *entry != nullptr; ++entry)
    printf_paged(zek_stdout, "%s\n", *entry);
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Splits ARG into a name and a value. "FOO=1", "FOO 1" and "FOO = 1" all set FOO to "1", "FOO
// BAR=1" sets FOO to "BAR=1", and "FOO" alone sets it to the empty string.
void set_environment_command(const char *arg, int) {
  if (arg == nullptr) error_argument_required("environment variable and value");
  const char *equals = std::strchr(arg, '=');
  const char *space = std::strchr(arg, ' ');
  const char *separator = nullptr;  // the end of the name
  const char *value_start = nullptr;
  if (equals != nullptr && space != nullptr && space < equals) {
    // NAME VALUE=X: the run of blanks ends the name when a value starts
    // before the "=".
    const char *after = space;
    while (*after == ' ') ++after;
    // With two spaces between FOO and BAR=1, the separator is the second space and the value
    // starts at the B. For "FOO = 1" the skip stops on the "=" itself, so the else branch splits
    // there.
    const char *last_space = after - 1;
    if (after < equals) {
      separator = last_space;
      value_start = last_space + 1;
    } else {
      separator = equals;
      value_start = equals + 1;
    }
  } else if (equals != nullptr) {
    separator = equals;
    value_start = equals + 1;
  } else if (space != nullptr) {
    separator = space;
    value_start = space + 1;
  }
  if (separator == arg) error_argument_required("environment variable to set");

  // Blanks before the separator belong to neither part: in "FOO = 1" the separator is the "=", and
  // the trim backs over the space to leave "FOO".
  const char *name_end = separator != nullptr ? separator : arg + std::strlen(arg);
  while (name_end > arg && is_blank(name_end[-1])) --name_end;
  std::string name(arg, name_end);
  if (value_start != nullptr)
    while (is_blank(*value_start)) ++value_start;
  inferior_environment &env = current_inferior()->environment;
  // A name without a value defines the variable as empty instead of removing it; removal is left
  // to unset_environment_command.
  if (value_start == nullptr || *value_start == '\0') {
    printf_paged(zek_stdout, "Setting environment variable \"%s\" to null value.\n", name.c_str());
    env.set_variable(name.c_str(), "");
    return;
  }
  env.set_variable(name.c_str(), value_start);
}

// With no name this clears the whole environment, and asks first only when FROM_TTY is set.
void unset_environment_command(const char *var, int from_tty) {
  inferior_environment &env = current_inferior()->environment;
  if (var != nullptr) {
    env.unset_variable(var);
    return;
  }
  if (!from_tty || ask_yes_no("Delete all environment variables? ")) env.clear_all();
}

void unset_command(const char *, int) {
  printf_paged(zek_stdout, "\"unset\" must be followed by the name of an unset subcommand.\n");
  print_help_list(&cli_lists.unsetlist, "unset ", class_none, zek_stdout);
}

void show_path_value() {
  const char *path = current_inferior()->environment.lookup("PATH");
  printf_paged(zek_stdout, "Executable and object file path: %s\n", path ? path : "");
}

void path_info(const char *, int) { show_path_value(); }

void path_command(const char *dirname, int from_tty) {
  dont_repeat_command();
  inferior_environment &env = current_inferior()->environment;
  const char *old = env.lookup("PATH");
  // The looked-up text belongs to the environment, so prepend_path_list gets a heap copy that it
  // can change through the pointer. An unset PATH starts as an empty string.
  char *path = checked_strdup(old != nullptr ? old : "");
  prepend_path_list(dirname, &path);
  env.set_variable("PATH", path);
  std::free(path);
  if (from_tty) show_path_value();
}

// strchr also finds the terminating zero, so a zero byte would count as special; the caller's loop
// ends before passing one.
bool needs_shell_escape(char c) {
  return std::strchr("\"!#$&*()\\|[]{}<>?'`~^; \t\n", c) != nullptr;
}

}  // namespace

void attach_detach_hooks::attached() {}
void attach_detach_hooks::detached() {}

void set_inferior_tty(const char *name) {
  inferior *inf = current_inferior();
  if (name != nullptr && *name != '\0')
    inf->tty_name = name;
  else
    inf->tty_name.reset();
}

const char *inferior_tty() {
  const std::optional<std::string> &tty = current_inferior()->tty_name;
  return tty ? tty->c_str() : nullptr;
}

void set_inferior_args_string(const char *text) {
  inferior *inf = current_inferior();
  if (text != nullptr)
    inf->run_arguments = text;
  else
    inf->run_arguments.reset();
  // Dropping the vector matters: while startup_argc is non-zero, inferior_args_string rebuilds the
  // string from it and would overwrite the text just set.
  inf->startup_argc = 0;
  inf->startup_argv = nullptr;
}

// Keeps the pointer and not a copy, so ARGV must stay valid until inferior_args_string has joined
// it or set_inferior_args_string has dropped it. An ARGC of 0 counts as no vector, and a string
// set earlier then stays in force.
void set_inferior_args_vector(int argc, char **argv) {
  inferior *inf = current_inferior();
  inf->startup_argc = argc;
  inf->startup_argv = argv;
}

std::string construct_inferior_arguments(int argc, char *const *argv, bool through_shell) {
  std::string result;
  for (int i = 0; i < argc; ++i) {
    if (i) result += ' ';
    const char *arg = argv[i];
    if (!through_shell) {
      if (std::strpbrk(arg, " \t\n") != nullptr)
        raise_error("can't handle command-line argument containing whitespace");
      result += arg;
      continue;
    }
    if (*arg == '\0') {
      result += "''";
      continue;
    }
    for (const char *p = arg; *p != '\0'; ++p) {
      // A shell removes a backslash followed by a newline as a line continuation, so a newline
      // goes into single quotes instead. This test must come before the escape below, whose set
      // also holds the newline.
      if (*p == '\n') {
        result += "'\n'";
        continue;
      }
      if (needs_shell_escape(*p)) result += '\\';
      result += *p;
    }
  }
  return result;
}

const char *inferior_args_string() {
  inferior *inf = current_inferior();
  if (inf->startup_argc != 0) {
    // The join happens once, with the startup_with_shell value of that moment; changing the
    // setting later does not requote the stored string. The vector is cleared only afterwards, so
    // when the join raises an error it is still there for the next call.
    inf->run_arguments = construct_inferior_arguments(inf->startup_argc, inf->startup_argv,
                                                      target_config.startup_with_shell);
    inf->startup_argc = 0;
    inf->startup_argv = nullptr;
  }
  // Filling in an empty string keeps the returned pointer from being null. It points into the
  // inferior's own string and can go stale when the arguments are set again.
  if (!inf->run_arguments) inf->run_arguments = "";
  return inf->run_arguments->c_str();
}

void set_inferior_cwd(const char *text) {
  inferior *inf = current_inferior();
  zek_assert_as(inf != nullptr, "inf != NULL");
  if (text != nullptr)
    inf->working_directory = text;
  else
    inf->working_directory.reset();
}

const char *inferior_cwd() {
  const std::optional<std::string> &cwd = current_inferior()->working_directory;
  return cwd ? cwd->c_str() : nullptr;
}

void _initialize_infcmd() {
  add_setshow_optional_filename_setting(
      "inferior-tty", class_running, &tty_setting_text,
      "Set terminal for future runs of program being debugged.",
      "Show terminal for future runs of program being debugged.",
      "Usage: set inferior-tty [TTY]\n\nIf TTY is omitted, the default behavior of using the "
      "same terminal as ZEK\nis restored.",
      set_inferior_tty_command, show_inferior_tty_command, &cli_lists.setlist, &cli_lists.showlist);
  // The "set inferior-tty" element is looked up so that the top-level "tty" can be an alias of it
  // and run the same hook.
  const char *name = "inferior-tty";
  cmd_list_element *set = lookup_command(&name, &cli_lists.setlist, "", 1, 1);
  add_alias_cmd("tty", set, class_aliases, 0, &cli_lists.cmdlist);

  cmd_list_element *c = add_setshow_string_noescape_setting(
      "args", class_running, &args_setting_text,
      "Set argument list to give program being debugged when it is started.",
      "Show argument list to give program being debugged when it is started.",
      "Follow this command with any number of args, to be passed to the program.", set_args_command,
      show_args_command, &cli_lists.setlist, &cli_lists.showlist);
  set_command_completer(c, filename_completer);

  c = add_setshow_string_noescape_setting(
      "cwd", class_running, &cwd_setting_text,
      "Set the current working directory to be used when the inferior is started.\nChanging this "
      "setting does not have any effect on inferiors that are\nalready running.",
      "Show the current working directory that is used when the inferior is started.",
      "Use this command to change the current working directory that will be used\nwhen the "
      "inferior is started.  This setting does not affect ZEK's current\nworking directory.",
      set_cwd_command, show_cwd_command, &cli_lists.setlist, &cli_lists.showlist);
  set_command_completer(c, filename_completer);

  // The word "environment" is registered three times, in the show, unset and set lists, each with
  // its own handler; the list passed last decides which one a command line reaches.
  add_command("environment", class_none, environment_info,
              "The environment to give the program, or one variable's value.\nWith an argument "
              "VAR, prints the value of environment variable VAR to\ngive the program being "
              "debugged.  With no arguments, prints the entire\nenvironment to be given to the "
              "program.",
              &cli_lists.showlist);
  add_prefix_command("unset", class_none, unset_command, "Complement to certain \"set\" commands.",
                     &cli_lists.unsetlist, "unset ", 0, &cli_lists.cmdlist);
  add_command("environment", class_running, unset_environment_command,
              "Cancel environment variable VAR for the program.\nThis does not affect the program "
              "until the next \"run\" command.",
              &cli_lists.unsetlist);
  add_command("environment", class_running, set_environment_command,
              "Set environment variable value to give the program.\nArguments are VAR VALUE where "
              "VAR is variable name and VALUE is value.\nVALUES of environment variables are "
              "uninterpreted strings.\nThis does not affect the program until the next \"run\" "
              "command.",
              &cli_lists.setlist);
  static const char path_explanation[] =
      "$cwd in the path means the current working directory.\nThis path is equivalent to the "
      "$PATH shell variable.  It is a list of\ndirectories, separated by colons.  These "
      "directories are searched to find\nfully linked executable files and separately compiled "
      "object files as needed.";
  // These texts are static because add_command is given only a c_str() pointer; a local string
  // would be destroyed on return while the command could still point at it.
  static const std::string path_doc =
      std::string("Add directory DIR(s) to beginning of search path for object files.\n") +
      path_explanation;
  static const std::string paths_doc =
      std::string("Current search path for finding object files.\n") + path_explanation;
  c = add_command("path", class_files, path_command, path_doc.c_str(), &cli_lists.cmdlist);
  set_command_completer(c, filename_completer);
  add_command("paths", class_none, path_info, paths_doc.c_str(), &cli_lists.showlist);

  init_run_commands();
  init_resume_commands();
  init_register_commands();
}

// A fresh session has the settings' texts start-up left.
void _install_infcmd() {
  for (char **text : {&tty_setting_text, &args_setting_text, &cwd_setting_text})
    register_session_text_snapshot(*text);
}
