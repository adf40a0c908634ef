// The inferior's terminal and its setting, its arguments, and attaching.
#include "zek/infrun/infcmd.h"

#include <cstdlib>
#include <string>

#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/infrun/inferior.h"
#include "zek/support/pager.h"
#include "zeksupport/errors.h"

namespace {

// The text the setting stores before its hook hands it to the current
// inferior.
char *tty_setting_text = nullptr;

void set_inferior_tty_command(const char *, int, cmd_list_element *) {
  set_inferior_terminal(tty_setting_text);
}

void show_inferior_tty_command(ui_file *file, int, cmd_list_element *, const char *) {
  const char *tty = get_inferior_terminal();
  printf_paged(file, "Terminal for future runs of program being debugged is \"%s\".\n",
               tty ? tty : "");
}

}  // namespace

void set_inferior_terminal(const char *name) {
  inferior *inf = current_inferior();
  if (name != nullptr && *name != '\0')
    inf->tty_name = name;
  else
    inf->tty_name.reset();
}

void set_inferior_argument_vector(int argc, char **argv) {
  std::string args;
  for (int i = 0; i < argc; ++i) {
    if (i) args += ' ';
    args += argv[i];
  }
  current_inferior()->run_arguments = std::move(args);
}

const char *get_inferior_arguments() {
  const std::optional<std::string> &args = current_inferior()->run_arguments;
  return args ? args->c_str() : "";
}

void attach_command(const char *, int) {
  raise_error("Don't know how to %s.  Try \"help target\".", "attach");
}

const char *get_inferior_terminal() {
  const std::optional<std::string> &tty = current_inferior()->tty_name;
  return tty ? tty->c_str() : nullptr;
}

void _initialize_infcmd() {
  add_setshow_optional_filename_setting(
      "inferior-tty", class_running, &tty_setting_text,
      "Set terminal for future runs of program being debugged.",
      "Show terminal for future runs of program being debugged.",
      "Usage: set inferior-tty [TTY]\n\nIf TTY is omitted, the default behavior of using the "
      "same terminal as ZEK\nis restored.",
      set_inferior_tty_command, show_inferior_tty_command, &setlist, &showlist);
  const char *name = "inferior-tty";
  cmd_list_element *set = lookup_command(&name, &setlist, "", 1, 1);
  add_alias_cmd("tty", set, class_aliases, 0, &cmdlist);
}
