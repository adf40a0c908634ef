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
// named here.
extern observable<bpstat *, int> normal_stop;
extern observable<zek_signal> signal_received;
extern observable<> end_stepping_range;
extern observable<zek_signal> signal_exited;
extern observable<int> exited;
extern observable<> no_history;
extern observable<> sync_execution_done;
extern observable<> command_error;
extern observable<target_ops *> target_changed;
extern observable<> executable_changed;
extern observable<target_ops *, int> inferior_created;
extern observable<inferior *, int, const char *, const char *> record_changed;
extern observable<so_list *> solib_loaded;
extern observable<so_list *> solib_unloaded;
extern observable<objfile *> new_objfile;
extern observable<objfile *> free_objfile;
extern observable<thread_info *> new_thread;
extern observable<thread_info *, int> thread_exit;
extern observable<const ptid_t &> thread_stop_requested;
extern observable<const ptid_t &> target_resumed;
extern observable<> about_to_proceed;
extern observable<breakpoint *> breakpoint_created;
extern observable<breakpoint *> breakpoint_deleted;
extern observable<breakpoint *> breakpoint_modified;
extern observable<int, int> traceframe_changed;
extern observable<zekarch *> architecture_changed;
extern observable<const ptid_t &, const ptid_t &> thread_ptid_changed;
extern observable<inferior *> inferior_added;
extern observable<inferior *> inferior_appeared;
extern observable<inferior *> inferior_exit;
extern observable<inferior *> inferior_removed;
extern observable<inferior *, CORE_ADDR, ssize_t, const zek_byte *> memory_changed;
extern observable<const char *> before_prompt;
extern observable<> zek_datadir_changed;
extern observable<const char *, const char *> command_param_changed;
extern observable<const trace_state_variable *> tsv_created;
extern observable<const trace_state_variable *> tsv_deleted;
extern observable<const trace_state_variable *> tsv_modified;
extern observable<const ptid_t &, CORE_ADDR> inferior_call_pre;
extern observable<const ptid_t &, CORE_ADDR> inferior_call_post;
extern observable<frame_info *, int> register_changed;
extern observable<user_selected_what> user_selected_context_changed;
extern observable<> source_styling_changed;
// A stop in all-stop mode made another thread current (its ptid); each
// interpreter tells its users.
extern observable<const ptid_t &> stop_thread_switched;
// The target reported that no thread is left resumed to wait for.
extern observable<> no_resumed;

}  // namespace zek::observers
