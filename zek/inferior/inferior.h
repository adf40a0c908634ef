// Inferiors: one debugged program instance each, with or without a
// process; the inferior list and its numbering, the current inferior, the
// life-cycle operations and per-inferior registry data.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "zek/support/registry.h"
#include "zeksupport/environ.h"
#include "zeksupport/ptid.h"

struct address_space;
struct program_space;
struct thread_info;
class ui_out;
class zekarch;

// A count of the references that keep an object alive; never negative.
class refcounted_object {
 public:
  void incref() { ++m_refcount; }
  void decref();
  int refcount() const { return m_refcount; }

 private:
  int m_refcount = 0;
};

// How stops are treated while an inferior is started, attached or
// connected.
enum stop_kind : int32_t {
  NO_STOP_QUIETLY = 0,
  STOP_QUIETLY = 1,
  STOP_QUIETLY_REMOTE = 2,
  STOP_QUIETLY_NO_SIGSTOP = 3,
};

// Who held the terminal at this inferior's last terminal switch.
enum inferior_terminal_state : int32_t {
  TERMINAL_IS_INFERIOR = 0,
  TERMINAL_OURS_FOR_OUTPUT = 1,
  TERMINAL_OURS = 2,
};

// A connection's own data on an inferior.
class private_inferior {
 public:
  virtual ~private_inferior() = 0;
};

// Work left for after a stop of the inferior.
struct inferior_continuation {
  virtual ~inferior_continuation() = default;
};

struct inferior : refcounted_object {
  explicit inferior(int pid);
  ~inferior();
  inferior(const inferior &) = delete;
  inferior &operator=(const inferior &) = delete;

  // This inferior's threads in creation order (exited ones still
  // referenced included).
  std::vector<thread_info *> threads;
  // The first of threads with each ptid, so that looking one up does not
  // walk them all; kept up while threads are only added, rebuilt at the
  // next lookup after one is removed or renamed.
  struct ptid_hash {
    size_t operator()(const ptid_t &ptid) const {
      return (static_cast<size_t>(ptid.lwp) * 31 + static_cast<size_t>(ptid.tid)) * 31 +
             static_cast<size_t>(ptid.pid);
    }
  };
  std::unordered_map<ptid_t, thread_info *, ptid_hash> thread_index;
  bool thread_index_valid = false;

  int number = 0;
  // Tells it apart from every other inferior this process has made: the
  // numbers start again with a new session, this never does.
  const unsigned long identity;
  int pid = 0;
  bool pid_is_invented = false;
  int last_thread_number = 0;
  stop_kind stop_soon = NO_STOP_QUIETLY;
  bool auto_remove = false;
  address_space *aspace = nullptr;
  program_space *pspace = nullptr;
  std::optional<std::string> run_arguments;
  int startup_argc = 0;
  char **startup_argv = nullptr;
  std::optional<std::string> working_directory;
  std::optional<std::string> tty_name;
  inferior_terminal_state terminal_state = TERMINAL_OURS;
  // Starts as the debugger's own environment.
  inferior_environment environment;
  bool was_attached = false;
  inferior *vfork_parent = nullptr;
  inferior *vfork_child = nullptr;
  bool detach_after_vfork = false;
  bool awaiting_vfork_done = false;
  bool detach_in_progress = false;
  std::vector<std::unique_ptr<inferior_continuation>> continuations;
  bool needs_setup = false;
  std::unique_ptr<private_inferior> target_data;
  bool exit_code_valid = false;
  int64_t exit_code = 0;
  int symbol_load_flags = 0;
  // The inferior's architecture as its connection sees it.
  zekarch *arch = nullptr;
  std::vector<unsigned char> displaced_step_buffer;
  registry_fields registry;
};

// The inferior list in creation order.
const std::vector<inferior *> &all_inferiors();
inferior *create_inferior_object(int pid);
inferior *add_inferior_announced(int pid);
void set_inferior_process(inferior *inf, int pid);
void exit_inferior(inferior *inf);
void exit_inferior_quietly(inferior *inf);
void detach_inferior(inferior *inf);
void discard_all_inferiors();
void delete_inferior(inferior *inf);
void prune_inferiors();

// The current inferior: never null (made on first use when start-up has
// not run).
inferior *current_inferior();
void set_current_inferior(inferior *inf);
inferior *find_inferior_by_number(int number);
// The inferior with IDENTITY until it is freed; null after.
inferior *inferior_with_identity(unsigned long identity);
inferior *find_inferior_pid(int pid);
inferior *find_inferior_of_ptid(ptid_t ptid);
inferior *inferior_of_program_space(program_space *pspace);
// The predicate may delete the inferior it is given.
inferior *first_inferior_matching(int (*predicate)(inferior *, void *), void *data);
bool any_inferior_has_process();
int count_inferiors();
// The target's text for a pid, "<null>" for 0.
std::string inferior_pid_text(int pid);
// "[Switching to inferior N [PID] (EXEC)]".
void announce_selected_inferior(ui_out *uiout);

registry_data *register_inferior_data_key(void (*save)(inferior *, void *),
                                          void (*free)(inferior *, void *));
void store_inferior_data(inferior *inf, registry_data *key, void *value);
void *fetch_inferior_data(inferior *inf, registry_data *key);
void clear_inferior_data(inferior *inf);

// The "print inferior-events" setting.
// Whether inferiors' and threads' comings and goings are printed.  A fresh
// session has those start-up left.
struct inferior_event_settings {
  bool print_inferior_events = true;
  bool print_thread_events = true;
};
extern inferior_event_settings event_printing;

// Start-up: the first inferior, current and bound to the current program
// space.
void setup_initial_inferior();

// ---------------------------------------------------------------------------
// Defined by execution control (infrun/inferior_cmds.cc) over the records,
// which call none of them.

// A new inferior on a new program space, with the default architecture.
inferior *add_inferior_with_spaces();
// The inferiors with a process the target executes and a live thread.
int count_live_inferiors();
bool any_live_inferior();

// The body of "info inferiors": the inferiors the list of numbers names
// (all without one).
void print_inferior_table(ui_out *uiout, const char *requested);
// The inferior and program-space commands, settings and variables.
void init_inferior_commands();
