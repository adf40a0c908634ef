// Command input over the current UI's input stream, and the history list.
#include "zek/top/command_input.h"

#include <readline/history.h>
#include <readline/readline.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "libmoru/written_file.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/support/command_line.h"
#include "zek/support/event_loop.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/warnings.h"
#include "zek/top/event_top.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

// Turns the current UI's input stream into command lines and keeps the readline history list and
// its file. Other floors reach read_line_from_ui through the reader that _install_command_input
// installs; it joins continued pieces, then expands and records history. The text it returns lives
// in one shared buffer that the next read overwrites. init_command_history loads the history file
// at start and save_command_history_on_exit writes it back, both using the settings kept in
// input_state. A termination signal just sets a flag, which is looked at around each read.
static const char zek_source_file[] = "zek/top";

namespace {

struct input_state {
  // The line being assembled from backslash-continued pieces.
  std::string assembly;
  // How many entries this session has to append to the history file on exit; removing a duplicate
  // has to lower it.
  int history_lines_added = 0;
  char *history_file_name = nullptr;
  // -2 means not set yet, -1 unlimited, and 0 or more is the size itself.
  int history_size_setting = -2;
  int history_duplicate_lookback = 0;
  bool save_history_on_exit = false;
  // Offset from history_base, not an entry number, of the first entry the next "+" listing shows.
  int show_commands_position = 0;
};

input_state &state() {
  static input_state s;
  return s;
}

// Set by the termination signal's handler; a fresh session has no request
// to leave pending.
volatile sig_atomic_t termination_requested = 0;

// Little more than storing a flag is allowed inside a signal handler, so leaving is left to
// check_termination.
void handle_termination(int) { termination_requested = 1; }

// Called where it is safe to leave: the quit path, as for "quit".
void check_termination() {
  if (termination_requested) quit_force(nullptr, 0);
}

// Readline calls this when a signal interrupts its wait for a key, so a request is honoured at an
// idle prompt.
int readline_signal_hook() {
  check_termination();
  return 0;
}

// Whether lines come from the user at a terminal through the line editor.
bool use_line_editor() {
  // A command file fails the stream comparison, because run_command_file_lines puts its own stream
  // in instream.
  return !zek_session.batch_flag && current_ui->instream &&
         current_ui->instream == current_ui->stdin_stream && current_ui->input_interactive_p() &&
         isatty(fileno(current_ui->instream));
}

// Reads one raw line from the UI's input stream (standard input when it has
// none); null at end of file with nothing read.
char *plain_read_line(const char *prompt) {
  if (prompt && *prompt) {
    stdout_puts_unpaged(prompt);
    // The prompt has no newline to push it out, so it is flushed before the read blocks.
    flush_stream(zek_stdout);
    zek_stdout->flush_output();
  }
  FILE *in = current_ui->instream ? current_ui->instream : stdin;
  std::string text;
  bool got_any = false;
  for (;;) {
    int c = std::fgetc(in);
    if (c == EOF) {
      // End of file after some characters still yields them, so a last line without a newline is
      // not lost.
      if (!got_any) return nullptr;
      break;
    }
    got_any = true;
    if (c == '\n') {
      // Text from a file with CR LF line ends loses the CR too: "run\r\n" gives "run".
      if (!text.empty() && text.back() == '\r') text.pop_back();
      break;
    }
    text += static_cast<char>(c);
  }
  // Comes from malloc because the caller releases it with free, just as it does a line from
  // readline.
  char *line = static_cast<char *>(std::malloc(text.size() + 1));
  if (!line) return nullptr;
  std::memcpy(line, text.c_str(), text.size() + 1);
  return line;
}

// The next complete line from the current UI, as every floor reads it
// through read_command_line.
const char *read_line_from_ui(const char *prompt, const char *) {
  input_state &s = state();
  bool from_tty = current_ui->instream == current_ui->stdin_stream;
  s.assembly.clear();
  // Kept in a local so that the guard below undoes exactly what was done here, even if job_control
  // changes during the read. The guard also covers the early null return and exceptions.
  bool route_stop = job_control != 0;
  if (route_stop) route_stop_signal(true);
  scope_exit routing([route_stop] {
    if (route_stop) route_stop_signal(false);
  });
  for (;;) {
    mark_wrap_point("");
    flush_stream(zek_stdout);
    zek_stderr->flush_output();
    // Counts physical lines: a command continued over three lines adds 3.
    if (!zek_session.source_file_name.empty()) ++zek_session.source_line_number;
    // Checked on both sides of the read: a request made earlier must not wait for input, and one
    // that arrives during the read must not run the line.
    check_termination();
    char *raw = use_line_editor() ? readline(prompt ? prompt : "") : plain_read_line(prompt);
    check_termination();
    if (!raw) return nullptr;
    size_t length = std::strlen(raw);
    // The backslash goes and the next piece follows with nothing in between: "pri\" and then "nt
    // 1" give "print 1". Clearing the prompt keeps it from being shown again for the rest.
    if (length > 0 && raw[length - 1] == '\\') {
      s.assembly.append(raw, length - 1);
      std::free(raw);
      prompt = nullptr;
      continue;
    }
    s.assembly.append(raw, length);
    std::free(raw);
    break;
  }
  // Returns before the history steps, so a "server " command is neither expanded nor recorded. The
  // 7 skips the prefix with its blank.
  if (s.assembly.compare(0, 7, "server ") == 0) {
    zek_session.server_command = true;
    return s.assembly.c_str() + 7;
  }
  zek_session.server_command = false;
  // Expansion comes first, so the list records the command that runs, not the "!!" that was typed.
  if (from_tty && current_ui->input_interactive_p()) expand_history_in_line(s.assembly);
  if (!s.assembly.empty() && from_tty && current_ui->input_interactive_p() &&
      !zek_session.batch_flag)
    add_line_to_history(s.assembly.c_str());
  return s.assembly.c_str();
}

class line_reader final : public command_reader_interface {
  const char *read_command_line(const char *prompt, const char *annotation_suffix) override {
    return read_line_from_ui(prompt, annotation_suffix);
  }
};

}  // namespace

void _install_command_input() {
  register_session_reset([] { termination_requested = 0; });
  // The floors beneath read a line through it.
  static line_reader answers;
  // The reader is static because it is used long after this function returns.
  install_hooks<command_reader_interface>(answers);
}

void expand_history_in_line(std::string &line) {
  if (!zek_session.history_expansion_p) return;
  char *expansion = nullptr;
  int expanded = history_expand(line.data(), &expansion);
  // A negative result means failure, with readline's message in the expansion: it is printed and
  // the line stays as typed.
  if (expanded != 0 && expansion) {
    stdout_printf_unpaged("%s\n", expansion);
    if (expanded > 0) line = expansion;
  }
  // The expansion is allocated by history_expand and belongs to the caller whatever the result.
  std::free(expansion);
}

void command_handler(const char *line) {
  const char *p = line;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '#') return;
  // Lines from a command file run with from_tty 0, since their stream is not the UI's standard
  // input.
  execute_command(line, current_ui->instream == current_ui->stdin_stream);
}

void run_command_file_lines(FILE *stream) {
  ui *u = current_ui;
  // Puts the old stream back even when a command throws.
  scoped_restore_value restore_input(u->instream, stream);
  // The stream is looked at anew on each turn, so a command that clears it ends the loop.
  while (u->instream && !std::feof(u->instream)) {
    const char *line = read_line_from_ui(nullptr, nullptr);
    if (!line) break;
    // The text lives in the assembly buffer, which a nested read reuses.
    std::string copy(line);
    command_handler(copy.c_str());
  }
}

void add_line_to_history(const char *line) {
  input_state &s = state();
  ++s.history_lines_added;
  if (s.history_duplicate_lookback != 0) {
    int lookbehind =
        s.history_duplicate_lookback == -1 || s.history_duplicate_lookback > s.history_lines_added
            ? s.history_lines_added
            : s.history_duplicate_lookback;
    // Walks from the newest entry back and stops at the first match. With a limit of 2 and a, b, c
    // typed in this session, a new "a" is compared with c and b, and the old "a" stays.
    for (int i = history_length - 1; i >= 0 && lookbehind > 0; --i, --lookbehind) {
      // history_get wants a number counted from history_base, while remove_history below wants the
      // bare offset.
      HIST_ENTRY *entry = history_get(history_base + i);
      if (entry && std::strcmp(entry->line, line) == 0) {
        // remove_history unlinks the entry and leaves freeing it to the caller.
        free_history_entry(remove_history(i));
        --s.history_lines_added;
        break;
      }
    }
  }
  add_history(line);
}

void set_readline_history_size(int history_size) {
  // The "not set yet" value -2 must have been resolved before this is called.
  zek_assert(history_size >= -1);
  if (history_size == -1)
    unstifle_history();
  else
    stifle_history(history_size);
}

void init_command_history() {
  input_state &s = state();
  if (const char *tmpenv = std::getenv("ZEKHISTSIZE")) {
    const char *p = tmpenv;
    while (*p == ' ' || *p == '\t') ++p;
    char *endptr = nullptr;
    // strtol sets errno on failure but does not clear it, so an old ERANGE would be misread below.
    errno = 0;
    long var = std::strtol(p, &endptr, 10);
    const char *q = endptr;
    while (*q == ' ' || *q == '\t') ++q;
    // Blanks after the number are fine; other text, as in "100x", makes the variable count for
    // nothing.
    if (*q == '\0') {
      // Empty, negative and too large values mean unlimited: "" and "-5" give -1, "500" gives 500.
      // The ERANGE test tells a real INT_MAX from an overflow where long is no wider than int.
      if (*p == '\0' || var < 0 || var > INT_MAX || (var == INT_MAX && errno == ERANGE))
        s.history_size_setting = -1;
      else
        s.history_size_setting = static_cast<int>(var);
    }
  }
  // The default applies when neither the environment nor an earlier setting gave a size.
  if (s.history_size_setting == -2) s.history_size_setting = 256;
  set_readline_history_size(s.history_size_setting);
  if (const char *env_name = std::getenv("ZEKHISTFILE")) {
    std::free(s.history_file_name);
    s.history_file_name = checked_strdup(env_name);
  } else if (!s.history_file_name) {
    // Includes the start-up directory when it is known, so a later change of directory does not
    // move the file.
    std::string name = std::string(current_directory ? current_directory : ".") + "/.zek_history";
    s.history_file_name = checked_strdup(name.c_str());
  }
  // Only a regular file holds a history to read: a FIFO would wait for a
  // writer, a device has none.
  if (!written_in_place(s.history_file_name)) read_history(s.history_file_name);
}

void save_command_history_on_exit() {
  input_state &s = state();
  // An empty file name turns saving off, just as a null one does.
  if (!s.save_history_on_exit || !s.history_file_name || !*s.history_file_name) return;
  if (zek_session.batch_flag || !main_ui || !main_ui->input_interactive_p()) return;
  // A device or FIFO (/dev/null) is appended to in place: renaming it would
  // move the node itself.
  if (written_in_place(s.history_file_name)) {
    append_history(s.history_lines_added, s.history_file_name);
    return;
  }
  // The file is moved to a name of this process's own, extended there and moved back, so two
  // sessions ending together do not write into the same file. Process 41 uses
  // ".zek_history-zek41~".
  std::string local = std::string(s.history_file_name) + "-zek" + std::to_string(getpid()) + "~";
  int ret = std::rename(s.history_file_name, local.c_str());
  // Saved at once, because building the warning's arguments may change errno.
  int saved_errno = errno;
  if (ret < 0 && saved_errno != ENOENT) {
    report_warning("Could not rename %s to %s: %s", s.history_file_name, local.c_str(),
                   std::strerror(saved_errno));
    return;
  }
  // Here the file did not exist, so there is nothing to extend and the whole list is written, not
  // just this session's lines.
  if (ret < 0) {
    write_history(local.c_str());
  } else {
    append_history(s.history_lines_added, local.c_str());
    // Appending can take the file past the size limit, so it is cut back when there is one.
    if (history_is_stifled()) history_truncate_file(local.c_str(), history_max_entries);
  }
  if (std::rename(local.c_str(), s.history_file_name) < 0 && errno != EEXIST)
    report_warning("Could not rename %s to %s: %s", local.c_str(), s.history_file_name,
                   std::strerror(errno));
}

void note_termination_request() { termination_requested = 1; }

// Control-O: accept the line and start the next one with the history entry
// after it.  The history position to come back to, -1 when none.
static int &operate_saved_history() {
  static int position = -1;
  return position;
}

// Runs when the next line is being read. The position then stands at the end of the list, so the
// difference is the number of steps back: from 11 to a saved 5 is 6. It then unhooks itself, so
// later lines start empty.
static void operate_and_get_next_hook() {
  int delta = where_history() - operate_saved_history();
  rl_get_previous_history(delta, 0);
  operate_saved_history() = -1;
  rl_redisplay();
  after_char_processing_hook = nullptr;
  rl_pre_input_hook = nullptr;
}

static int operate_and_get_next(int, int key) {
  after_char_processing_hook = operate_and_get_next_hook;
  int where = where_history();
  // The next entry is normally at where + 1. In a full list, adding the accepted line drops the
  // oldest entry and shifts the rest down by one, so it ends up at where; on the last entry there
  // is none to move to.
  if ((history_is_stifled() && history_length >= history_max_entries) ||
      where >= history_length - 1)
    operate_saved_history() = where;
  else
    operate_saved_history() = where + 1;
  return rl_newline(1, key);
}

void install_termination_handler() {
  struct sigaction sa;
  // Zeroed flags leave SA_RESTART off, so a blocking read is interrupted by the signal and the
  // request is seen promptly.
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = handle_termination;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  rl_signal_event_hook = readline_signal_hook;
  install_completion_hooks();
  // The name that "$if" sections in the user's inputrc are matched against.
  rl_readline_name = "zek";
  rl_terminal_name = std::getenv("TERM");
  rl_add_defun("operate-and-get-next", operate_and_get_next, 15);
}

static void show_command_history(const char *args, int from_tty) {
  input_state &s = state();
  constexpr int num_to_show = 10;
  if (args) {
    if (args[0] == '+' && args[1] == '\0') {
      // Continue where the last listing stopped.
    } else {
      // Centres the window on the given number: 50 with a base of 1 gives offset 44, which lists
      // entries 45 to 54.
      s.show_commands_position =
          static_cast<int>(parse_eval_to_long(args)) - history_base - num_to_show / 2;
    }
  } else {
    s.show_commands_position = history_length - num_to_show;
  }
  if (s.show_commands_position < 0) s.show_commands_position = 0;
  // Near the end the window slides back to stay full: with 30 entries, asking for 28 lists 21 to
  // 30. A "+" past the end shows the last ten again.
  if (history_length - s.show_commands_position < num_to_show) {
    s.show_commands_position = history_length - num_to_show;
    if (s.show_commands_position < 0) s.show_commands_position = 0;
  }
  for (int offset = s.show_commands_position;
       offset < s.show_commands_position + num_to_show && offset < history_length; ++offset) {
    HIST_ENTRY *entry = history_get(history_base + offset);
    if (entry) stdout_printf_paged("%5d  %s\n", history_base + offset, entry->line);
  }
  s.show_commands_position += num_to_show;
  // Repeating the command with an empty line then continues the listing instead of showing the
  // same entries.
  if (from_tty && args) set_command_repeat_arguments("+");
}

static void set_history_size_command(const char *, int, cmd_list_element *) {
  set_readline_history_size(state().history_size_setting);
}

static void set_history_filename(const char *, int, cmd_list_element *) {
  input_state &s = state();
  // A relative name is made absolute, so a later change of directory does not redirect the saving:
  // "log" set in /tmp becomes "/tmp/log". An empty name is kept, as it means no saving.
  if (s.history_file_name && *s.history_file_name && s.history_file_name[0] != '/') {
    std::string full =
        std::string(current_directory ? current_directory : ".") + "/" + s.history_file_name;
    std::free(s.history_file_name);
    s.history_file_name = checked_strdup(full.c_str());
  }
}

static void show_history_save(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Saving of the history record on exit is %s.\n", value);
}
static void show_history_size(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The size of the command history is %s.\n", value);
}
static void show_history_remove_duplicates(ui_file *file, int, cmd_list_element *,
                                           const char *value) {
  printf_paged(file, "The number of history entries to look back at for duplicates is %s.\n",
               value);
}
static void show_history_filename(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The filename in which to record the command history is \"%s\".\n", value);
}

void _initialize_command_input() {
  // The settings below keep pointers into this record, which works because it lasts as long as the
  // process.
  input_state &s = state();
  add_setshow_boolean_setting(
      "save", class_none, &s.save_history_on_exit, "Set saving of the history record on exit.",
      "Show saving of the history record on exit.",
      "Use \"on\" to enable the saving, and \"off\" to disable it.\n"
      "Without an argument, saving is enabled.",
      nullptr, show_history_save, &cli_lists.sethistlist, &cli_lists.showhistlist);
  add_setshow_zuinteger_unlimited_setting(
      "size", class_none, &s.history_size_setting, "Set the size of the command history.",
      "Show the size of the command history.",
      "This is the number of previous commands to keep a record of.\nIf set to \"unlimited\", "
      "the number of commands kept in the history\nlist is unlimited.  This defaults to the "
      "value of the environment\nvariable \"ZEKHISTSIZE\", or to 256 if this variable is not "
      "set.",
      set_history_size_command, show_history_size, &cli_lists.sethistlist, &cli_lists.showhistlist);
  add_setshow_zuinteger_unlimited_setting(
      "remove-duplicates", class_none, &s.history_duplicate_lookback,
      "Set how far back in history to look for and remove duplicate entries.",
      "Show how far back in history to look for and remove duplicate entries.",
      "If set to a nonzero value N, ZEK will look back at the last N history entries\nand "
      "remove the first history entry that is a duplicate of the most recent\nentry, each time "
      "a new history entry is added.\nIf set to \"unlimited\", this lookbehind is "
      "unbounded.\nOnly history entries added during this session are considered for "
      "removal.\nIf set to 0, removal of duplicate history entries is disabled.\nBy default "
      "this option is set to 0.",
      nullptr, show_history_remove_duplicates, &cli_lists.sethistlist, &cli_lists.showhistlist);
  add_setshow_optional_filename_setting(
      "filename", class_none, &s.history_file_name,
      "Set the filename in which to record the command history.",
      "Show the filename in which to record the command history.",
      "(the list of previous commands of which a record is kept).", set_history_filename,
      show_history_filename, &cli_lists.sethistlist, &cli_lists.showhistlist);
  add_command("commands", class_show_only, show_command_history,
              "Show the history of commands you typed.\nYou can supply a command number to start "
              "with, or a `+' to start after\nthe previous command number shown.",
              &cli_lists.showlist);
}
