// The inferior's terminal and its setting, its arguments, and attaching.
#include "zek/infrun/infcmd.h"

#include <cstdlib>
#include <string>

#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zeksupport/errors.h"

namespace {

// The one inferior's terminal, and the text the setting stores before its
// hook hands it to the inferior.
struct inferior_terminal_state {
  std::string tty_name;
  bool has_tty = false;
  char *setting_text = nullptr;
  std::string arguments;
};

inferior_terminal_state &terminal_state() {
  static inferior_terminal_state state;
  return state;
}

void set_inferior_tty_command(const char *, int, cmd_list_element *) {
  set_inferior_terminal(terminal_state().setting_text);
}

void show_inferior_tty_command(ui_file *file, int, cmd_list_element *, const char *) {
  const char *tty = get_inferior_terminal();
  printf_paged(file, "Terminal for future runs of program being debugged is \"%s\".\n",
               tty ? tty : "");
}

}  // namespace

void set_inferior_terminal(const char *name) {
  inferior_terminal_state &s = terminal_state();
  s.has_tty = name && *name;
  s.tty_name = s.has_tty ? name : "";
}

void set_inferior_argument_vector(int argc, char **argv) {
  std::string &args = terminal_state().arguments;
  args.clear();
  for (int i = 0; i < argc; ++i) {
    if (i) args += ' ';
    args += argv[i];
  }
}

const char *get_inferior_arguments() { return terminal_state().arguments.c_str(); }

void attach_command(const char *, int) {
  raise_error("Don't know how to %s.  Try \"help target\".", "attach");
}

const char *get_inferior_terminal() {
  const inferior_terminal_state &s = terminal_state();
  return s.has_tty ? s.tty_name.c_str() : nullptr;
}

void _initialize_infcmd() {
  add_setshow_optional_filename_setting(
      "inferior-tty", class_running, &terminal_state().setting_text,
      "Set terminal for future runs of program being debugged.",
      "Show terminal for future runs of program being debugged.",
      "Usage: set inferior-tty [TTY]\n\nIf TTY is omitted, the default behavior of using the "
      "same terminal as ZEK\nis restored.",
      set_inferior_tty_command, show_inferior_tty_command, &setlist, &showlist);
  const char *name = "inferior-tty";
  cmd_list_element *set = lookup_command(&name, &setlist, "", 1, 1);
  add_alias_cmd("tty", set, class_aliases, 0, &cmdlist);
}
