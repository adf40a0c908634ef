// What the front ends on the roof ask of the console's top level: its
// input on the event loop and the quit path.  The top floor installs its
// answers at load; unset, each says that it is missing.
#pragma once

class console_interface {
 public:
  virtual ~console_interface() = default;
  // Reads the current UI's input on the event loop, through the line
  // editor when EDITING allows it; the second stops reading it.
  virtual void attach_input(bool editing);
  virtual void detach_input();
  // Shows the primary prompt.
  virtual void show_prompt();
  // Final cleanups, then exit with *EXIT_ARG (null: the default status).
  [[noreturn]] virtual void quit(int *exit_arg, int from_tty);
};

// The installed answers, or the defaults (installed with install_hooks).
console_interface &console_hooks();
