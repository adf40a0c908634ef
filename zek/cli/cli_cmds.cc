// The basic commands and the heads of the shared command lists.
#include "zek/cli/cli_cmds.h"

cli_command_lists cli_lists;

#include <fcntl.h>
#include <readline/tilde.h>
#include <regex.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/argv.h"
#include "libmoru/strutil.h"
#include "zek/cli/cli_script.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_hooks.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/support/command_line.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_out.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

extern char **environ;

static const char zek_source_file[] = "zek/cli/cli-cmds";

char *current_directory = nullptr;
static const char script_ext_off[] = "off";
static const char script_ext_soft[] = "soft";
static const char script_ext_strict[] = "strict";
static const char *const script_ext_enums[] = {script_ext_off, script_ext_soft, script_ext_strict,
                                               nullptr};
const char *script_ext_mode = script_ext_soft;

// The line editor's tilde expansion; a name it cannot expand stays as is.
static std::string tilde_expanded_name(const char *name) {
  char *expanded = tilde_expand(name);
  std::string result = expanded ? expanded : name;
  std::free(expanded);
  return result;
}

static const char *skip_white(const char *p) {
  while (*p == ' ' || *p == '\t' || *p == '\n') ++p;
  return p;
}

// ---------------------------------------------------------------------------
// Working directory.

static void pwd_command(const char *args, int) {
  if (args) raise_error("The \"pwd\" command does not take an argument: %s", args);
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof buf))
    raise_error("Error finding name of working directory: %s", std::strerror(errno));
  const char *cur = current_directory ? current_directory : "";
  if (std::strcmp(buf, cur) != 0)
    printf_unpaged(zek_stdout, "Working directory %s\n (canonically %s).\n", cur, buf);
  else
    printf_unpaged(zek_stdout, "Working directory %s.\n", cur);
}

// Removes "." and ".." components in place (leading "/.." stay).
static void normalize_directory(std::string &dir) {
  std::string out;
  bool found_real_path = false;
  size_t i = 0;
  out.reserve(dir.size());
  while (i < dir.size()) {
    if (dir[i] == '/' && i + 1 < dir.size() && dir[i + 1] == '.' &&
        (i + 2 == dir.size() || dir[i + 2] == '/')) {
      i += 2;
      continue;
    }
    if (dir[i] == '/' && i + 2 < dir.size() && dir[i + 1] == '.' && dir[i + 2] == '.' &&
        (i + 3 == dir.size() || dir[i + 3] == '/')) {
      if (found_real_path) {
        size_t slash = out.rfind('/');
        if (slash != std::string::npos) {
          out.erase(slash);
          i += 3;
          if (out.empty() && i == dir.size()) out = "/";
          continue;
        }
      }
      out.append(dir, i, 3);
      i += 3;
      continue;
    }
    if (dir[i] != '/') found_real_path = true;
    out += dir[i++];
  }
  if (out.empty()) out = "/";
  dir = out;
}

static void cd_command(const char *dir, int from_tty) {
  dont_repeat_command();
  std::string expanded = tilde_expanded_name(dir ? dir : "~");
  if (chdir(expanded.c_str()) < 0) raise_errno_error(expanded.c_str());
  if (expanded.size() > 1 && expanded.back() == '/') expanded.pop_back();
  std::string result;
  if (!expanded.empty() && expanded[0] == '/') {
    result = expanded;
  } else {
    result = current_directory ? current_directory : "";
    if (result.empty() || result.back() != '/') result += '/';
    result += expanded;
  }
  normalize_directory(result);
  std::free(current_directory);
  current_directory = checked_strdup(result.c_str());
  if (from_tty) pwd_command(nullptr, 1);
}

// ---------------------------------------------------------------------------
// echo, help, apropos, complete.

static void echo_command(const char *text, int) {
  if (text) {
    const char *p = text;
    while (*p) {
      int c = static_cast<unsigned char>(*p++);
      if (c == '\\') {
        if (*p == '\0') return;
        c = parse_c_escape(current_arch_hooks().current_architecture(), &p);
        if (c >= 0) stdout_printf_paged("%c", c);
      } else {
        stdout_printf_paged("%c", c);
      }
    }
  }
  reset_output_style(zek_stdout);
  mark_wrap_point("");
  flush_stream(zek_stdout);
}

static void help_command(const char *command, int) { print_help_for_text(command, zek_stdout); }

static void apropos_command(const char *arg, int) {
  bool verbose = arg && consume_argument_keyword(&arg, "-v", 2);
  if (!arg || !*arg) raise_error("REGEXP string is empty");
  regex_matcher pattern(arg, REG_ICASE, "Error in regular expression");
  apropos_in_list(zek_stdout, &cli_lists.cmdlist, verbose, pattern, "");
}

static void complete_command(const char *arg, int) {
  dont_repeat_command();
  if (max_completions == 0) {
    if (!current_uiout || !current_uiout->is_mi_like_p())
      printf_unpaged(zek_stdout, "max-completions is zero, completion is disabled.\n");
    return;
  }
  if (!arg) arg = "";
  const char *word = nullptr;
  int quote_char = 0;
  completion_result result = complete_command_line(arg, &word, &quote_char);
  if (result.number_matches == 0) return;
  std::string prefix(arg, static_cast<size_t>(word - arg));
  if (result.number_matches == 1) {
    printf_unpaged(zek_stdout, "%s%s\n", prefix.c_str(), result.match_list[0]);
  } else {
    result.sort_match_list();
    for (size_t i = 0; i < result.number_matches; ++i) {
      printf_unpaged(zek_stdout, "%s%s", prefix.c_str(), result.match_list[i + 1]);
      if (quote_char) printf_unpaged(zek_stdout, "%c", quote_char);
      printf_unpaged(zek_stdout, "\n");
    }
  }
  if (max_completions > 0 && result.number_matches == static_cast<size_t>(max_completions))
    printf_unpaged(zek_stdout, "%s%s %s\n", prefix.c_str(), word,
                   max_completions_reached_message());
}

bool is_complete_listing_command(const cmd_list_element *c) {
  return command_has_handler(c, complete_command);
}

// ---------------------------------------------------------------------------
// Prefixes without subcommand.

static void info_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"info\" must be followed by the name of an info command.\n");
  print_help_list(&cli_lists.infolist, "info ", class_none, zek_stdout);
}

static void show_command(const char *, int from_tty) {
  show_settings_list(&cli_lists.showlist, from_tty, "");
}
static void info_set_command(const char *, int from_tty) {
  show_settings_list(&cli_lists.showlist, from_tty, "");
}

static void set_debug(const char *, int) {
  printf_unpaged(zek_stdout, "\"set debug\" must be followed by the name of a debug subcommand.\n");
  print_help_list(&cli_lists.setdebuglist, "set debug ", class_none, zek_stdout);
}

static void show_debug(const char *, int from_tty) {
  show_settings_list(&cli_lists.showdebuglist, from_tty, "");
}

static void set_history(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"set history\" must be followed by the name of a history subcommand.\n");
  print_help_list(&cli_lists.sethistlist, "set history ", class_none, zek_stdout);
}

static void show_history(const char *, int from_tty) {
  show_settings_list(&cli_lists.showhistlist, from_tty, "history ");
}

// ---------------------------------------------------------------------------
// with.

void with_command_1(const char *set_cmd_prefix, cmd_list *setlist_arg, const char *args,
                    int from_tty) {
  if (!args) raise_error("Missing arguments.");
  const char *delim = std::strstr(args, "--");
  const char *nested_cmd = nullptr;
  if (delim == args) raise_error("Missing setting before '--' delimiter");
  if (!delim || !*skip_white(delim + 2)) nested_cmd = repeat_previous_command();

  const char *p = args;
  cmd_list_element *set_cmd = lookup_command(&p, setlist_arg, set_cmd_prefix, 0, 1);
  if (!set_cmd->var) raise_error("Cannot use this setting with the \"with\" command");

  std::string temp_value = delim ? std::string(p, static_cast<size_t>(delim - p)) : p;
  std::string nested = nested_cmd ? std::string(nested_cmd) : std::string(skip_white(delim + 2));

  std::string org_value = get_setshow_command_value_string(set_cmd);
  // Strings are shown with escapes; set them back through the same parser.
  do_set_command(temp_value.c_str(), from_tty, set_cmd);
  scope_exit restore_on_error([&] {
    try {
      do_set_command(org_value.c_str(), from_tty, set_cmd);
    } catch (const zek_exception &ex2) {
      report_warning("Couldn't restore setting: %s", ex2.what());
    }
  });
  execute_command(nested.c_str(), from_tty);
  restore_on_error.release();
  do_set_command(org_value.c_str(), from_tty, set_cmd);
}

static void with_command(const char *args, int from_tty) {
  with_command_1("set ", &cli_lists.setlist, args, from_tty);
}

void with_command_completer_text(const char *set_cmd_prefix, completion_tracker &tracker,
                                 const char *text) {
  tracker.set_use_custom_word_point(true);
  const char *delim = std::strstr(text, "--");
  // Before the delimiter the words are those of a "set" command.
  if (!delim || delim == text || (delim[-1] != ' ' && delim[-1] != '\t') ||
      !(delim[2] == ' ' || delim[2] == '\t' || delim[2] == '\0')) {
    std::string nested = std::string(set_cmd_prefix) + text;
    tracker.advance_custom_word_point_by(-static_cast<int>(std::strlen(set_cmd_prefix)));
    complete_nested_command_line(tracker, nested.c_str());
    return;
  }
  const char *nested_cmd = skip_white(delim + 2);
  tracker.advance_custom_word_point_by(static_cast<int>(nested_cmd - text));
  complete_nested_command_line(tracker, nested_cmd);
}

static void with_command_completer(cmd_list_element *, completion_tracker &tracker,
                                   const char *text, const char * /*word*/) {
  with_command_completer_text("set ", tracker, text);
}

// ---------------------------------------------------------------------------
// shell, make, pipe.

// Records a child's wait status in $_shell_exitcode / $_shell_exitsignal.
static void exit_status_set_internal_vars(int status) {
  convenience_variable_hooks().clear_internalvar("_shell_exitcode");
  convenience_variable_hooks().clear_internalvar("_shell_exitsignal");
  if (WIFEXITED(status))
    convenience_variable_hooks().set_internalvar_integer("_shell_exitcode", WEXITSTATUS(status));
  else if (WIFSIGNALED(status))
    convenience_variable_hooks().set_internalvar_integer("_shell_exitsignal", WTERMSIG(status));
  else
    report_warning("unexpected shell command exit status %d", status);
}

// Everything the shell's child needs is prepared here: between fork and
// exec it only sets signal dispositions back, closes descriptors, calls
// execv, write and _exit.  A failed exec sends its error number back
// through a close-on-exec pipe, so the parent reports it.
void run_shell_command_line(const char *arg) {
  const char *shell = std::getenv("SHELL");
  if (!shell || !*shell) shell = "/bin/sh";
  const char *base = std::strrchr(shell, '/');
  base = base ? base + 1 : shell;

  std::vector<int> to_close = collect_descriptors_to_close();
  std::string arg0(base);
  std::string command = arg ? arg : "";
  char *argv[4] = {arg0.data(), nullptr, nullptr, nullptr};
  char dash_c[] = "-c";
  if (arg) {
    argv[1] = dash_c;
    argv[2] = command.data();
  }
  int exec_error[2];
  if (pipe_close_on_exec(exec_error) != 0) raise_error("Fork failed");
  flush_stream(zek_stdout);
  zek_stdout->flush_output();
  zek_stderr->flush_output();
  pid_t pid = fork();
  if (pid == 0) {
    restore_initial_signal_state_in_child();
    close_most_descriptors(to_close);
    execv(shell, argv);
    int err = errno;
    ssize_t ignored = write(exec_error[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  close(exec_error[1]);
  if (pid < 0) {
    close(exec_error[0]);
    raise_error("Fork failed");
  }
  int err = 0;
  ssize_t got;
  do {
    got = read(exec_error[0], &err, sizeof err);
  } while (got < 0 && errno == EINTR);
  close(exec_error[0]);
  if (got == sizeof err)
    printf_unpaged(zek_stderr, "Cannot execute %s: %s\n", shell, std::strerror(err));
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      status = 0;
      break;
    }
  }
  exit_status_set_internal_vars(status);
}

static void shell_command(const char *arg, int) { run_shell_command_line(arg); }

static void make_command(const char *arg, int) {
  std::string cmd = arg ? std::string("make ") + arg : std::string("make");
  run_shell_command_line(cmd.c_str());
}

// The "-d DELIM" option, then the command before the delimiter as a nested
// command line; nothing after the delimiter.
static void pipe_command_completer(cmd_list_element *, completion_tracker &tracker,
                                   const char *text, const char * /*word*/) {
  tracker.set_use_custom_word_point(true);
  const char *p = text;
  std::string delimiter = "|";
  if (*p == '-') {
    const char *end = p;
    while (*end && *end != ' ' && *end != '\t') ++end;
    if (*end == '\0') {
      if (std::strncmp("-d", p, static_cast<size_t>(end - p)) == 0)
        tracker.add_completion_text("-d");
      return;
    }
    if (end - p == 2 && p[1] == 'd') {
      const char *value = skip_white(end);
      const char *value_end = value;
      while (*value_end && *value_end != ' ' && *value_end != '\t') ++value_end;
      // Still inside the option's value.
      if (*value_end == '\0') return;
      delimiter.assign(value, static_cast<size_t>(value_end - value));
      p = skip_white(value_end);
    }
  }
  const char *delim = std::strstr(p, delimiter.c_str());
  if (delim && delim != p) return;
  tracker.advance_custom_word_point_by(static_cast<int>(p - text));
  complete_nested_command_line(tracker, p);
}

static void pipe_command(const char *arg, int from_tty) {
  std::string delimiter;
  const char *p = arg ? skip_white(arg) : nullptr;
  // The one option, "-d DELIM"; anything else is the command.
  if (p && std::strncmp(p, "-d", 2) == 0 && (p[2] == ' ' || p[2] == '\t')) {
    const char *q = skip_white(p + 2);
    const char *end = q;
    while (*end && *end != ' ' && *end != '\t') ++end;
    delimiter.assign(q, static_cast<size_t>(end - q));
    p = skip_white(end);
  }
  if (!p || !*p) raise_error("Missing COMMAND");
  if (delimiter.empty()) delimiter = "|";
  const char *found = std::strstr(p, delimiter.c_str());
  if (!found) raise_error("Missing delimiter before SHELL_COMMAND");
  std::string zek_cmd(p, static_cast<size_t>(found - p));
  const char *shell_command = skip_white(found + delimiter.size());
  if (zek_cmd.find_first_not_of(" \t") == std::string::npos) zek_cmd = repeat_previous_command();
  if (!*shell_command) raise_error("Missing SHELL_COMMAND");

  flush_stream(zek_stdout);
  zek_stdout->flush_output();
  FILE *to_shell = popen(shell_command, "w");
  if (!to_shell) raise_error("Error launching \"%s\"", shell_command);
  {
    stdio_file pipe_file(to_shell);
    scope_exit close_on_error([&] {
      pipe_file.flush_output();
      pclose(to_shell);
    });
    execute_command_into_file(&pipe_file, zek_cmd.c_str(), from_tty);
    close_on_error.release();
    pipe_file.flush_output();
  }
  int status = pclose(to_shell);
  if (status < 0)
    raise_error("shell command \"%s\" failed: %s", shell_command, std::strerror(errno));
  exit_status_set_internal_vars(status);
}

// ---------------------------------------------------------------------------
// alias.

static void alias_usage_error() { raise_error("Usage: alias [-a] [--] ALIAS = COMMAND"); }

static std::vector<std::string> split_words(const std::string &text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i == text.size()) break;
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    words.push_back(text.substr(start, i - start));
  }
  return words;
}

static std::string join_words(const std::vector<std::string> &words, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    if (i) out += ' ';
    out += words[i];
  }
  return out;
}

// Whether text names exactly one command, with nothing left over.
static bool valid_command_p(const char *command) {
  const char *p = command;
  cmd_list_element *c = lookup_command_1(&p, &cli_lists.cmdlist, nullptr, 1);
  if (!c || c == CMD_LIST_AMBIGUOUS) return false;
  return *skip_white(p) == '\0';
}

static void alias_command(const char *args, int) {
  if (!args) alias_usage_error();
  const char *equals = std::strchr(args, '=');
  if (!equals) alias_usage_error();
  std::vector<std::string> alias_words =
      split_words(std::string(args, static_cast<size_t>(equals - args)));
  std::vector<std::string> command_words = split_words(equals + 1);
  bool abbrev = false;
  size_t first = 0;
  while (first < alias_words.size()) {
    if (alias_words[first] == "-a") {
      abbrev = true;
      ++first;
    } else if (alias_words[first] == "--") {
      ++first;
      break;
    } else {
      break;
    }
  }
  alias_words.erase(alias_words.begin(), alias_words.begin() + static_cast<long>(first));
  if (alias_words.empty() || command_words.empty() || alias_words[0].empty() ||
      command_words[0].empty())
    alias_usage_error();
  for (size_t i = 0; i < alias_words.size(); ++i) {
    if (!valid_user_defined_command_name(alias_words[i].c_str())) {
      if (i == 0) raise_error("Invalid command name: %s", alias_words[i].c_str());
      raise_error("Invalid command element name: %s", alias_words[i].c_str());
    }
  }
  std::string command = join_words(command_words, command_words.size());
  std::string alias = join_words(alias_words, alias_words.size());
  if (!valid_command_p(command.c_str()))
    raise_error("Invalid command to alias to: %s", command.c_str());
  if (valid_command_p(alias.c_str())) raise_error("Alias already exists: %s", alias.c_str());

  if (alias_words.size() == 1) {
    add_alias_of(checked_strdup(alias.c_str()), command.c_str(), class_aliases, abbrev,
                 &cli_lists.cmdlist)
        ->name_owned = 1;
    return;
  }
  if (alias_words.size() != command_words.size())
    raise_error("Mismatched command length between ALIAS and COMMAND.");
  std::string alias_prefix = join_words(alias_words, alias_words.size() - 1);
  std::string command_prefix = join_words(command_words, command_words.size() - 1);
  const char *ap = alias_prefix.c_str();
  const char *cp = command_prefix.c_str();
  cmd_list_element *c_alias = lookup_command(&ap, &cli_lists.cmdlist, "", 1, 1);
  cmd_list_element *c_command = lookup_command(&cp, &cli_lists.cmdlist, "", 1, 1);
  if (!c_alias || c_alias != c_command || !c_command->prefixlist)
    raise_error("ALIAS and COMMAND prefixes do not match.");
  add_alias_of(checked_strdup(alias_words.back().c_str()), command_words.back().c_str(),
               class_aliases, abbrev, c_command->prefixlist)
      ->name_owned = 1;
}

// ---------------------------------------------------------------------------
// source.

void source_script_file(const char *file, int from_tty) {
  std::string expanded = tilde_expanded_name(file);
  FILE *stream = std::fopen(expanded.c_str(), "re");
  if (!stream) {
    if (from_tty) raise_errno_error(file);
    report_errno_warning(file);
    return;
  }
  scope_exit closer([stream] { std::fclose(stream); });
  // With extension recognition a script language's suffix picks its runner.
  if (script_ext_mode != script_ext_off &&
      extension_script_hooks().source_extension_script(stream, file))
    return;
  run_script_file(stream, file);
}

static void source_command(const char *args, int from_tty) {
  scoped_restore_value restore_verbose(script_config.source_verbose);
  const char *file = args;
  if (file) {
    for (;;) {
      file = skip_white(file);
      if (file[0] == '-' && file[1] == 'v' && (file[2] == ' ' || file[2] == '\t')) {
        script_config.source_verbose = 1;
        file += 3;
      } else if (file[0] == '-' && file[1] == 's' && (file[2] == ' ' || file[2] == '\t')) {
        file += 3;
      } else {
        break;
      }
    }
    file = skip_white(file);
  }
  if (!file || !*file) raise_error("source command requires file name of file to source.");
  source_script_file(file, from_tty);
}

// ---------------------------------------------------------------------------
// show user.

static void show_user(const char *args, int) {
  if (args) {
    const char *comname = args;
    cmd_list_element *c = lookup_command(&comname, &cli_lists.cmdlist, "", 0, 1);
    if (!is_user_defined_command(c)) raise_error("Not a user command.");
    show_user_definition(c, "", args, zek_stdout);
    return;
  }
  for (cmd_list_element *c = cli_lists.cmdlist.first; c; c = c->next)
    if (is_user_defined_command(c) || c->prefixlist)
      show_user_definition(c, "", c->name, zek_stdout);
}

// ---------------------------------------------------------------------------
// Settings' show printers.

static void show_info_verbose(ui_file *file, int, cmd_list_element *, const char *value) {
  if (zek_session.info_verbose)
    printf_paged(file, "Verbose printing of informational messages is %s.\n", value);
  else
    printf_paged(file, "Verbosity is %s.\n", value);
}

static void show_history_expansion(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "History expansion on command input is %s.\n", value);
}

static void show_remote_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Debugging of remote protocol is %s.\n", value);
}

static void show_remote_timeout(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Timeout limit to wait for target to respond is %s.\n", value);
}

static void show_max_user_call_depth(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The max call depth for user-defined commands is %s.\n", value);
}

static void show_script_ext_mode(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Script filename extension recognition is \"%s\".\n", value);
}

static void set_verbose(const char *, int, cmd_list_element *c) {
  const char *p = "verbose";
  cmd_list_element *showcmd = lookup_command_1(&p, &cli_lists.showlist, nullptr, 1);
  zek_assert_as(showcmd != nullptr && showcmd != CMD_LIST_AMBIGUOUS,
                "showcmd != NULL && showcmd != CMD_LIST_AMBIGUOUS");
  set_command_doc(c,
                  zek_session.info_verbose ? "Set verbose printing of informational messages."
                                           : "Set verbosity.",
                  false);
  set_command_doc(showcmd,
                  zek_session.info_verbose ? "Show verbose printing of informational messages."
                                           : "Show verbosity.",
                  false);
}

static char *source_help_text() {
  std::string text =
      "Read commands from a file named FILE.\n\nUsage: source [-s] [-v] FILE\n-s: search for "
      "the script in the source search path,\n    even if FILE contains directories.\n-v: each "
      "command in FILE is echoed as it is executed.\n\nNote that the file \"";
  text += ".zekinit";
  text += "\" is read automatically in this way\nwhen ZEK is started.";
  return checked_strdup(text.c_str());
}

void _initialize_cli_cmds() {
  add_command_without_handler("internals", class_internals,
                              "Maintenance commands.\nSome zek "
                              "commands are provided just for use by zek maintainers.\nThese "
                              "commands are subject to frequent change, and may not be as\n"
                              "well documented as user commands.",
                              &cli_lists.cmdlist);
  add_command_without_handler("obscure", class_obscure, "Obscure features.", &cli_lists.cmdlist);
  add_command_without_handler("aliases", class_aliases, "Aliases of other commands.",
                              &cli_lists.cmdlist);
  add_command_without_handler("user-defined", class_user_defined,
                              "User-defined commands.\nThe commands in this class are those "
                              "defined by the user.\nUse the \"define\" command to define a "
                              "command.",
                              &cli_lists.cmdlist);
  add_command_without_handler("support", class_support, "Support facilities.", &cli_lists.cmdlist);
  // In dbx mode "status" is the breakpoint listing instead.
  if (!zek_session.dbx_commands)
    add_command_without_handler("status", class_status, "Status inquiries.", &cli_lists.cmdlist);
  add_command_without_handler("files", class_files, "Specifying and examining files.",
                              &cli_lists.cmdlist);
  add_command_without_handler("breakpoints", class_breakpoints,
                              "Making program stop at certain points.", &cli_lists.cmdlist);
  add_command_without_handler("data", class_data, "Examining data.", &cli_lists.cmdlist);
  add_command_without_handler("stack", class_stack,
                              "Examining the stack.\nThe stack is made up of stack frames.",
                              &cli_lists.cmdlist);
  add_command_without_handler("running", class_running, "Running the program.", &cli_lists.cmdlist);

  add_command("pwd", class_files, pwd_command,
              "Print working directory.\nUsage: pwd\nThis is used for your program as well.",
              &cli_lists.cmdlist);
  set_command_completer(
      add_command("cd", class_files, cd_command,
                  "Set working directory to DIR for debugger.\nThe debugger's current working "
                  "directory specifies where scripts and other files\nthat can be loaded by "
                  "ZEK are located.\nIn order to change the inferior's current working "
                  "directory, the recommended\nway is to use the \"set cwd\" command.",
                  &cli_lists.cmdlist),
      filename_completer);
  add_command("echo", class_support, echo_command,
              "Print a constant string.  Give string as argument.\nC escape sequences may be "
              "used in the argument.\nNo newline is added at the end of the argument;\nuse "
              "\"\\n\" if you want a newline to be printed.\nSince leading and trailing "
              "whitespace are ignored in command arguments,\nif you want to print some you "
              "must use \"\\\" before leading whitespace\nto be printed or after trailing "
              "whitespace.",
              &cli_lists.cmdlist);
  add_setshow_enum_setting(
      "script-extension", class_support, script_ext_enums, &script_ext_mode,
      "Set mode for script filename extension recognition.",
      "Show mode for script filename extension recognition.",
      "off  == no filename extension recognition (all sourced files are ZEK scripts)\nsoft == "
      "evaluate script according to filename extension, fallback to ZEK script\nstrict == "
      "evaluate script according to filename extension, error if not supported",
      nullptr, show_script_ext_mode, &cli_lists.setlist, &cli_lists.showlist);

  cmd_list_element *help_cmd =
      add_command("help", class_support, help_command,
                  "Print list of commands.\nUsage: help [COMMAND]\nWith a command name as "
                  "argument, print documentation on that command.",
                  &cli_lists.cmdlist);
  set_command_completer(help_cmd, command_name_completer);
  add_alias_cmd("h", help_cmd, class_support, 1, &cli_lists.cmdlist);

  add_setshow_boolean_setting("verbose", class_support, &zek_session.info_verbose, "Set verbosity.",
                              "Show verbosity.", nullptr, set_verbose, show_info_verbose,
                              &cli_lists.setlist, &cli_lists.showlist);

  add_prefix_command("history", class_support, set_history,
                     "Generic command for setting command history parameters.",
                     &cli_lists.sethistlist, "set history ", 0, &cli_lists.setlist);
  add_prefix_command("history", class_support, show_history,
                     "Generic command for showing command history parameters.",
                     &cli_lists.showhistlist, "show history ", 0, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "expansion", class_none, &zek_session.history_expansion_p,
      "Set history expansion on command input.", "Show history expansion on command input.",
      "Without an argument, history expansion is enabled.", nullptr, show_history_expansion,
      &cli_lists.sethistlist, &cli_lists.showhistlist);

  cmd_list_element *info_cmd =
      add_prefix_command("info", class_status, info_command,
                         "Generic command for showing things about the program being debugged.",
                         &cli_lists.infolist, "info ", 0, &cli_lists.cmdlist);
  add_alias_cmd("i", info_cmd, class_status, 1, &cli_lists.cmdlist);
  add_alias_cmd("inf", info_cmd, class_status, 1, &cli_lists.cmdlist);

  add_command("complete", class_obscure, complete_command,
              "List the completions for the rest of the line as a command.", &cli_lists.cmdlist);
  add_prefix_command("show", class_status, show_command,
                     "Generic command for showing things about the debugger.", &cli_lists.showlist,
                     "show ", 0, &cli_lists.cmdlist);
  add_command("set", class_status, info_set_command, "Show all ZEK settings.", &cli_lists.infolist);

  cmd_list_element *with_cmd = add_command(
      "with", class_data, with_command,
      "Temporarily set SETTING to VALUE, run COMMAND, and restore SETTING.\nUsage: with "
      "SETTING [VALUE] [-- COMMAND]\nUsage: w SETTING [VALUE] [-- COMMAND]\nWith no COMMAND, "
      "repeats the last executed command.\n\nSETTING is any setting you can change with the "
      "\"set\" subcommands.\nE.g.:\n  with language pascal -- print obj\n  with print "
      "elements unlimited -- print obj\n\nYou can change multiple settings using nested with, "
      "and use\nabbreviations for commands and/or values.  E.g.:\n  w la p -- w p el u -- p "
      "obj",
      &cli_lists.cmdlist);
  set_command_completer_brkchars(with_cmd, with_command_completer);
  add_alias_cmd("w", with_cmd, class_data, 1, &cli_lists.cmdlist);

  add_setshow_zinteger_setting(
      "remote", class_none, &zek_session.remote_debug, "Set debugging of remote protocol.",
      "Show debugging of remote protocol.",
      "When enabled, each packet sent or received with the remote "
      "target\nis displayed.",
      nullptr, show_remote_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_zuinteger_unlimited_setting(
      "remotetimeout", class_none, &zek_session.remote_timeout,
      "Set timeout limit to wait for target to respond.",
      "Show timeout limit to wait for target to respond.",
      "This value is used to set the time limit for zek to wait for a response\nfrom the "
      "target.",
      nullptr, show_remote_timeout, &cli_lists.setlist, &cli_lists.showlist);
  add_prefix_command("debug", class_none, set_debug,
                     "Generic command for setting zek debugging flags.", &cli_lists.setdebuglist,
                     "set debug ", 0, &cli_lists.setlist);
  add_prefix_command("debug", class_none, show_debug,
                     "Generic command for showing zek debugging flags.", &cli_lists.showdebuglist,
                     "show debug ", 0, &cli_lists.showlist);

  cmd_list_element *shell_cmd = add_command(
      "shell", class_support, shell_command,
      "Execute the rest of the line as a shell command.\nWith no arguments, run an inferior "
      "shell.",
      &cli_lists.cmdlist);
  set_command_completer(shell_cmd, filename_completer);
  add_alias_cmd("!", shell_cmd, class_support, 0, &cli_lists.cmdlist);

  cmd_list_element *pipe_cmd = add_command(
      "pipe", class_support, pipe_command,
      "Send the output of a zek command to a shell command.\nUsage: | [COMMAND] | "
      "SHELL_COMMAND\nUsage: | -d DELIM COMMAND DELIM SHELL_COMMAND\nUsage: pipe [COMMAND] | "
      "SHELL_COMMAND\nUsage: pipe -d DELIM COMMAND DELIM SHELL_COMMAND\n\nExecutes COMMAND "
      "and sends its output to SHELL_COMMAND.\n\nThe -d option indicates to use the string "
      "DELIM to separate COMMAND\nfrom SHELL_COMMAND, in alternative to |.  This is useful in\n"
      "case COMMAND contains a | character.\n\nWith no COMMAND, repeat the last executed "
      "command\nand send its output to SHELL_COMMAND.",
      &cli_lists.cmdlist);
  set_command_completer_brkchars(pipe_cmd, pipe_command_completer);
  add_alias_cmd("|", pipe_cmd, class_support, 0, &cli_lists.cmdlist);

  set_command_completer(
      add_command("make", class_support, make_command,
                  "Run the ``make'' program using the rest of the line as arguments.",
                  &cli_lists.cmdlist),
      filename_completer);
  add_command("user", class_none, show_user,
              "Show definitions of non-python/scheme user defined commands.\nArgument is the "
              "name of the user defined command.\nWith no argument, show definitions of all "
              "user defined commands.",
              &cli_lists.showlist);
  add_command("apropos", class_support, apropos_command,
              "Search for commands matching a REGEXP.\nUsage: apropos [-v] REGEXP\nFlag -v "
              "indicates to produce a verbose output, showing full documentation\nof the "
              "matching commands.",
              &cli_lists.cmdlist);
  add_setshow_uinteger_setting(
      "max-user-call-depth", class_none, &script_config.max_user_call_depth,
      "Set the max call depth for non-python/scheme user-defined commands.",
      "Show the max call depth for non-python/scheme user-defined commands.", nullptr, nullptr,
      show_max_user_call_depth, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting("trace-commands", class_none, &script_config.trace_commands,
                              "Set tracing of ZEK CLI commands.",
                              "Show state of ZEK CLI command tracing.",
                              "When 'on', each command is displayed as it is executed.", nullptr,
                              nullptr, &cli_lists.setlist, &cli_lists.showlist);
  add_command("alias", class_support, alias_command,
              "Define a new command that is an alias of an existing command.\nUsage: alias "
              "[-a] [--] ALIAS = COMMAND",
              &cli_lists.cmdlist);
  cmd_list_element *source_cmd =
      add_command("source", class_support, source_command, source_help_text(), &cli_lists.cmdlist);
  source_cmd->doc_owned = 1;
  set_command_completer(source_cmd, filename_completer);
}

char *argv_to_string(char **argv, int n) {
  zek_assert_as(argv != nullptr, "argv != NULL");
  int count = 0;
  while (argv[count]) ++count;
  zek_assert_as(n >= 0 && n <= count, "n >= 0 && n <= countargv (argv)");
  std::string out;
  for (int i = 0; i < n; ++i) {
    if (i) out += ' ';
    out += argv[i];
  }
  return checked_strdup(out.c_str());
}

// ---------------------------------------------------------------------------
// Licence commands.  The text is the distribution's licence; the warranty
// commands print its sections from the disclaimer of warranty on.

namespace {

constexpr const char *licence_lines[] = {
    "                       THE TOLK PROJECT LICENCE",
    "",
    "        Terms and conditions for copying, changing and distributing",
    "",
    "  0. Definitions.  \"The Program\" is the TOLK toolchain, of which ZEK is",
    "a part, in source or in object form.  \"You\" is each person or body that",
    "receives a copy of the Program.",
    "",
    "  1. Copying.  You may make and hand on exact copies of the Program, in",
    "any medium, provided that every copy carries the copyright notice and",
    "this licence unchanged.",
    "",
    "  2. Changes.  You may change your copy of the Program, or any part of",
    "it, and hand on the changed version under section 1, provided that each",
    "changed file says plainly that you changed it, and when.",
    "",
    "  3. Object form.  You may hand on the Program in object or executable",
    "form under sections 1 and 2, provided that the recipients can obtain the",
    "source from which it was built on the same terms.",
    "",
    "  4. End of rights.  Copying, changing or handing on the Program other",
    "than as this licence allows is void and ends your rights under it.",
    "Those who received copies from you keep their rights as long as they",
    "keep to these terms.",
    "",
    "  5. No further conditions.  Whoever receives the Program from you",
    "receives this licence from its authors; you may not add conditions that",
    "narrow the rights it gives.",
    "",
    "                            NO WARRANTY",
    "",
    "  6. Disclaimer of warranty.  As far as the law allows, the Program comes",
    "as it is, with no warranty of any kind, stated or implied, including any",
    "warranty that it can be sold or that it serves a particular purpose.",
    "You bear the whole risk as to its quality and its behaviour; should it",
    "prove faulty, you bear the cost of every service, repair or correction.",
    "",
    "  7. Limitation of liability.  Unless the law requires it or they agreed",
    "to it in writing, neither the holders of the copyright nor anyone who",
    "changes or hands on the Program as allowed above is liable to you for",
    "any damage, general, special, incidental or consequential, that comes of",
    "using the Program or of being unable to use it, even when told that such",
    "damage could happen.",
    "",
    "  8. Reading sections 6 and 7.  Where local law does not let sections 6",
    "and 7 take effect as written, they are to be read as the fullest waiver",
    "of liability for the Program that local law allows.",
    "",
    "                    END OF TERMS AND CONDITIONS",
};

// The line where the warranty sections begin.
constexpr size_t warranty_first_line = 29;

void print_licence_lines(size_t first) {
  for (size_t i = first; i < std::size(licence_lines); ++i) {
    stdout_puts_paged(licence_lines[i]);
    stdout_puts_paged("\n");
  }
}

void show_copying_command(const char *, int) { print_licence_lines(0); }

void show_warranty_command(const char *, int) { print_licence_lines(warranty_first_line); }

}  // namespace

void _initialize_copying() {
  static_assert(warranty_first_line < std::size(licence_lines));
  add_command("copying", class_show_only, show_copying_command,
              "Conditions for redistributing copies of ZEK.", &cli_lists.showlist);
  add_command("warranty", class_show_only, show_warranty_command,
              "Various kinds of warranty you do not have.", &cli_lists.showlist);
  add_info_command("copying", show_copying_command, "Conditions for redistributing copies of ZEK.");
  add_info_command("warranty", show_warranty_command, "Various kinds of warranty you do not have.");
}

void _install_cli_cmds() {
  register_session_snapshot(script_ext_mode);
  // A fresh session is back in the directory start-up chose.
  register_session_text_snapshot(current_directory);
}
