// The execution commands: starting, attaching to and ending programs,
// resuming and signalling them, their arguments, environment, working
// directory and terminal, and the register and process displays.
#pragma once

#include <optional>
#include <string>

#include "zeksupport/common_types.h"
#include "zeksupport/ptid.h"

class target_ops;
class ui_file;
class zekarch;
struct frame_info;
struct thread_info;

// Stores a copy of NAME as the current inferior's terminal; null or empty
// clears it.
void set_inferior_tty(const char *name);
// The current inferior's terminal, or null when none is set.
const char *inferior_tty();

// The argument string (null clears it; the vector is dropped), a vector
// given at start-up, and the string the next run uses (built from the
// vector on first use, "" when there is none).
void set_inferior_args_string(const char *text);
void set_inferior_args_vector(int argc, char **argv);
const char *inferior_args_string();
// The arguments joined for start-up through a shell (quoted) or without
// one (refused when one holds a blank).
std::string construct_inferior_arguments(int argc, char *const *argv, bool through_shell);
void set_inferior_cwd(const char *text);
const char *inferior_cwd();

// The common prologue of the execution commands.
void ensure_not_tfind_mode();
void ensure_valid_thread();
void ensure_not_running();
void error_is_running();
// TEXT without a trailing "&" (and the blanks before it), null when
// nothing is left; *BACKGROUND tells whether there was one.
std::optional<std::string> strip_background_suffix(const char *text, bool *background);
void prepare_execution(target_ops *target, bool background);

// What follows a new process or core image, and the steps after an attach.
void after_inferior_created(target_ops *target, int from_tty);
void finish_attach_setup(int from_tty);
enum attach_post_wait_mode {
  ATTACH_POST_WAIT_NOTHING,
  ATTACH_POST_WAIT_RESUME,
  ATTACH_POST_WAIT_STOP
};
void complete_attach(const char *args, int from_tty, attach_post_wait_mode mode);
void adopt_new_inferior(thread_info *thread, bool leave_running, int from_tty);

void continue_threads(bool all_threads);
void interrupt_threads(bool all_threads);

// The commands other modules run.
void attach_command(const char *args, int from_tty);
void detach_command(const char *args, int from_tty);
void kill_command(const char *args, int from_tty);

// What is told after an attach and after a detach or disconnect: by
// default nobody; tests put in their own for a scope.
class attach_detach_hooks {
 public:
  virtual ~attach_detach_hooks() = default;
  virtual void attached();
  virtual void detached();
};

void _initialize_infcmd();
// Registration of the command groups, each in its own file.
void init_run_commands();
void init_resume_commands();
void init_register_commands();
