// The temporaries a tool removes when SIGINT, SIGTERM, SIGHUP, SIGQUIT or
// SIGPIPE ends it: their paths are kept where a signal handler may read
// them, and the handler removes them, newest first, before the signal ends
// the process as it would have.  The children that write such files get
// the signal first and are waited for.  A signal ignored when the first
// path is remembered stays ignored.  Paths are remembered and forgotten on
// the thread that takes the signals, the main thread unless it holds them
// for one doing the run's work; other threads are started with the signals
// held.
#pragma once

#include <signal.h>
#include <sys/types.h>

// Holds the ending signals back on this thread for its scope: around making
// a temporary and remembering it, so that no signal comes between the two,
// and around starting a thread, which keeps them held for its life.
class ending_signals_held {
 public:
  ending_signals_held();
  ~ending_signals_held();
  ending_signals_held(const ending_signals_held &) = delete;
  ending_signals_held &operator=(const ending_signals_held &) = delete;
  // The mask before the hold.
  const sigset_t &saved() const { return saved_; }

 private:
  sigset_t saved_;
};

// Adds PATH to what an ending signal removes (a directory is removed once
// the files remembered in it are).  A name no file can have yet (in a
// directory of the run's own) may be remembered before its file is made;
// any other is remembered in the hold that makes it.
void remember_pending_path(const char *path);
// Adds PATH, a file a child may write, as it is now (or its absence):
// removed only when it is then a regular file other than it was.
void remember_pending_output(const char *path);
// Whether the file remembered so would be removed now (true for a path
// not remembered so).
bool pending_output_changed(const char *path);
// Takes PATH off again, once it is renamed, removed or to be kept.
void forget_pending_path(const char *path);
// Adds a running child, which an ending signal is passed on to and waited
// for before any path is removed; false when too many are remembered.
bool remember_pending_child(pid_t child);
// Takes CHILD off again, once it is waited for.
void forget_pending_child(pid_t child);
// Removes the file at PATH and takes it off.
void remove_pending_path(const char *path);
// Removes every path still remembered, newest first, as an ending signal
// would, and forgets them: for a run that ends on an error with a
// temporary directory holding files.
void remove_pending_paths();
// Removes every path still remembered and ends the process at once with
// STATUS, from any thread: for a run that cannot go on (no memory left),
// where unwinding or exit handlers could need what is not there.
[[noreturn]] void end_removing_pending_paths(int status);

// mkstemp and mkdtemp, the result remembered in the same hold; on failure
// nothing is remembered and errno is set.
int make_pending_temporary(char *name_template);
char *make_pending_directory(char *name_template);
// mkdtemp for a directory a child fills with files of its own choosing (a
// compiler's temporary folder): an ending signal, and remove_pending_path,
// remove the files in it with it.
char *make_pending_scratch_directory(char *name_template);
