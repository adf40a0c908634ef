// Callbacks into user code (extension-language stop methods, event
// handlers, printers, unwinders, auto-loaded scripts) run inside operations
// that hold symbols, frames and threads.  While such a callback runs, the
// commands that would free what the operation holds refuse; and objects a
// callback deletes that a walk may still reach stay allocated until the
// outermost walk ends.
#pragma once

#include <functional>

// Marks a callback running inside an operation; HOLDER names the callback
// in the refusal ("a Python stop method").
class scoped_callback_hold {
 public:
  // ANY_COMMAND: the callback runs in the middle of building a frame (an
  // unwinder), where every command would reach the frame being built.
  explicit scoped_callback_hold(const char *holder, bool any_command = false);
  ~scoped_callback_hold();
  scoped_callback_hold(const scoped_callback_hold &) = delete;
  scoped_callback_hold &operator=(const scoped_callback_hold &) = delete;

 private:
  const char *m_saved;
  bool m_saved_any;
};

// The innermost running callback's name, or null when none runs.
const char *callback_holder();

// Raises "Cannot run "COMMAND" while HOLDER runs." when a callback holds the
// session; COMMAND frees symbols, frames or threads.
void refuse_while_callback_runs(const char *command);

// The same for a command line about to run: NAME is the command's full
// name.  Refused are the commands that resume or step the program, drop
// the frames and registers, load symbols or remove inferiors (the table in
// callback_hold.cc), and every command under an unwinder.
void refuse_command_while_callback_runs(const char *name);

// While one of these lives, releases passed to release_when_unheld wait
// for the outermost one to end.
class scoped_deferred_release {
 public:
  scoped_deferred_release();
  ~scoped_deferred_release();
  scoped_deferred_release(const scoped_deferred_release &) = delete;
  scoped_deferred_release &operator=(const scoped_deferred_release &) = delete;
};

// Runs RELEASE now, or when the outermost scoped_deferred_release ends.
void release_when_unheld(std::function<void()> release);
