// Observers: each kind of event is an observable with a fixed argument
// list; listeners attach callbacks, the subsystem where the event happens
// notifies.  Tokens let a group of observers detach together.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "zeksupport/common_types.h"
#include "zeksupport/signals.h"

// Target addresses and bytes, as every subsystem names them.
using zek_byte = unsigned char;

// Records of later subsystems that events carry by address.
struct bpstat;
struct breakpoint;
struct frame_info;
struct inferior;
struct objfile;
struct ptid_t;
struct so_list;
class target_ops;
struct thread_info;
struct trace_state_variable;
class zekarch;

// What a selection change touched: a set of these bits.
enum user_selected_what_flag : unsigned {
  USER_SELECTED_INFERIOR = 2,
  USER_SELECTED_THREAD = 4,
  USER_SELECTED_FRAME = 8,
};
using user_selected_what = unsigned;

namespace zek::observers {

// Non-zero: every notification is traced to the log stream.
extern unsigned int observer_debug;
// Prints the trace line of one notification.
void trace_notification(const char *name);

struct token {
  token() = default;
  token(const token &) = delete;
  token &operator=(const token &) = delete;
};

// Every attachment takes the next place in one process-wide sequence, so a
// subsystem brought up late (the interpreter, on first use) can attach at
// the place it reserved at start-up.
uint64_t reserve_attach_place();
// The place observers attached now take: the next one, or the one held by
// a scoped_attach_place.
uint64_t attach_place_for_new_observer();

class scoped_attach_place {
 public:
  explicit scoped_attach_place(uint64_t place);
  ~scoped_attach_place();
  scoped_attach_place(const scoped_attach_place &) = delete;
  scoped_attach_place &operator=(const scoped_attach_place &) = delete;

 private:
  uint64_t m_saved;
};

template <typename... T>
class observable {
 public:
  using func_type = std::function<void(T...)>;

  explicit observable(const char *name) : m_name(name) {}
  observable(const observable &) = delete;
  observable &operator=(const observable &) = delete;

  void add_observer(func_type f, const token *t = nullptr) {
    uint64_t place = attach_place_for_new_observer();
    auto at = m_observers.end();
    while (at != m_observers.begin() && at[-1].place > place) --at;
    m_observers.insert(at, entry{t, place, std::move(f)});
  }

  void remove_observer(const token &t) {
    std::erase_if(m_observers, [&](const entry &e) { return e.owner == &t; });
  }

  // In attach order; an exception from one callback ends the notification.
  void notify(T... args) const {
    if (observer_debug) trace_notification(m_name);
    for (const entry &e : m_observers) e.callback(args...);
  }

  const char *name() const { return m_name; }
  size_t size() const { return m_observers.size(); }

 private:
  struct entry {
    const token *owner;
    uint64_t place;
    func_type callback;
  };
  std::vector<entry> m_observers;
  const char *m_name;
};

// The observables, in creation order, with the arguments their notifiers
// pass.  The records they carry belong to later subsystems and are only
// named here.  Their observer lists are filled at start-up as modules
// attach (and by a subsystem brought up later); a session reset leaves
// them alone.
struct event_table {
  observable<bpstat *, int> normal_stop{"normal_stop"};
  observable<zek_signal> signal_received{"signal_received"};
  observable<> end_stepping_range{"end_stepping_range"};
  observable<zek_signal> signal_exited{"signal_exited"};
  observable<int> exited{"exited"};
  observable<> no_history{"no_history"};
  observable<> sync_execution_done{"sync_execution_done"};
  observable<> command_error{"command_error"};
  observable<target_ops *> target_changed{"target_changed"};
  observable<> executable_changed{"executable_changed"};
  observable<target_ops *, int> inferior_created{"inferior_created"};
  observable<inferior *, int, const char *, const char *> record_changed{"record_changed"};
  observable<so_list *> solib_loaded{"solib_loaded"};
  observable<so_list *> solib_unloaded{"solib_unloaded"};
  observable<objfile *> new_objfile{"new_objfile"};
  observable<objfile *> free_objfile{"free_objfile"};
  observable<thread_info *> new_thread{"new_thread"};
  observable<thread_info *, int> thread_exit{"thread_exit"};
  observable<const ptid_t &> thread_stop_requested{"thread_stop_requested"};
  observable<const ptid_t &> target_resumed{"target_resumed"};
  observable<> about_to_proceed{"about_to_proceed"};
  observable<breakpoint *> breakpoint_created{"breakpoint_created"};
  observable<breakpoint *> breakpoint_deleted{"breakpoint_deleted"};
  observable<breakpoint *> breakpoint_modified{"breakpoint_modified"};
  observable<int, int> traceframe_changed{"traceframe_changed"};
  observable<zekarch *> architecture_changed{"architecture_changed"};
  observable<const ptid_t &, const ptid_t &> thread_ptid_changed{"thread_ptid_changed"};
  observable<inferior *> inferior_added{"inferior_added"};
  observable<inferior *> inferior_appeared{"inferior_appeared"};
  observable<inferior *> inferior_exit{"inferior_exit"};
  observable<inferior *> inferior_removed{"inferior_removed"};
  observable<inferior *, CORE_ADDR, ssize_t, const zek_byte *> memory_changed{"memory_changed"};
  observable<const char *> before_prompt{"before_prompt"};
  observable<> zek_datadir_changed{"zek_datadir_changed"};
  observable<const char *, const char *> command_param_changed{"command_param_changed"};
  observable<const trace_state_variable *> tsv_created{"tsv_created"};
  observable<const trace_state_variable *> tsv_deleted{"tsv_deleted"};
  observable<const trace_state_variable *> tsv_modified{"tsv_modified"};
  observable<const ptid_t &, CORE_ADDR> inferior_call_pre{"inferior_call_pre"};
  observable<const ptid_t &, CORE_ADDR> inferior_call_post{"inferior_call_post"};
  observable<frame_info *, int> register_changed{"register_changed"};
  observable<user_selected_what> user_selected_context_changed{"user_selected_context_changed"};
  observable<> source_styling_changed{"source_styling_changed"};
  // The source paths' start-up ran: what they list with starts up in it.
  observable<> source_paths_initialised{"source_paths_initialised"};
  // The sources' locations and texts were forgotten (a new search path,
  // a new program): what remembers a source it opened forgets it too.
  observable<> source_locations_forgotten{"source_locations_forgotten"};
  // A stop in all-stop mode made another thread current (its ptid); each
  // interpreter tells its users.
  observable<const ptid_t &> stop_thread_switched{"stop_thread_switched"};
  // The target reported that no thread is left resumed to wait for.
  observable<> no_resumed{"no_resumed"};
};

// The one table of events.
extern event_table events;

}  // namespace zek::observers
