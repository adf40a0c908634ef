// Interpreters: what a user interface speaks.  Factories registered by
// name make instances per UI on first use; each UI has a top-level, a
// current and (while "interpreter-exec" runs one) a command interpreter.
// The front ends on the roof register theirs here.
#pragma once

#include <memory>
#include <string>

#include "zek/support/ui_file.h"

#include "zeksupport/common_exceptions.h"

class ui_out;
struct ui;

class interp {
 public:
  explicit interp(const char *name) : m_name(name) {}
  virtual ~interp() = default;
  interp(const interp &) = delete;
  interp &operator=(const interp &) = delete;

  const char *name() const { return m_name.c_str(); }

  virtual void init(bool) {}
  virtual void activate() = 0;
  virtual void deactivate() = 0;
  // Runs one command; the error it raised, if any, is printed and returned.
  virtual zek_exception run_command(const char *command) = 0;
  virtual ui_out *output_builder() = 0;
  // Starts logging to the stream (the interpreter takes it over) or, with
  // null, stops it; the flags say whether output and debug output go only
  // to the log.
  virtual void redirect_logging(ui_file_up logfile, bool logging_redirect, bool debug_redirect) = 0;
  virtual void pre_command_loop() {}
  virtual bool allows_line_editing() { return false; }

  interp *next = nullptr;
  bool initialized = false;

 private:
  std::string m_name;
};

using interp_factory_func = interp *(*)(const char *name);

void register_interpreter_factory(const char *name, interp_factory_func factory);
interp *interp_lookup_existing(ui *u, const char *name);
void interp_add(ui *u, interp *i);
interp *find_interpreter(ui *u, const char *name);
void interp_set(interp *i, bool top_level);
// Installs the named interpreter as the top-level one; raises
// "Interpreter `%s' unrecognized" for a name not registered.
void install_top_level_interpreter(const char *name);
interp *ui_current_interpreter();
interp *ui_top_level_interpreter();
bool current_interp_named(const char *name);
zek_exception interp_exec_as_current(interp *i, const char *command);
bool interp_allows_line_editing(interp *i);
// Completes the names of the registered interpreters.
class completion_tracker;
void complete_interpreter_name(completion_tracker &tracker, const char *text, const char *word);
// Drops a UI's interpreters when the UI ends.
void forget_ui_interpreters(const ui *u);
// Hands logging to the current interpreter (null stops it).
void redirect_current_interp_logging(ui_file_up logfile, bool logging_redirect,
                                     bool debug_redirect);

// Whether the console prints a normal stop of THREAD: not when another
// interpreter ran the command that finished, which reports it itself.
class thread_handle;
bool stop_printed_to_console(interp *console, thread_handle thread);

const char *top_level_interpreter_name();
bool interpreter_registered(const char *name);

// Registers "interpreter-exec".
void _initialize_interps();
