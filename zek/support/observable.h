// Observers: each kind of event is an observable with a fixed argument
// list; listeners attach callbacks, the subsystem where the event happens
// notifies.  Tokens let a group of observers detach together.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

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

template <typename... T>
class observable {
 public:
  using func_type = std::function<void(T...)>;

  explicit observable(const char *name) : m_name(name) {}
  observable(const observable &) = delete;
  observable &operator=(const observable &) = delete;

  void add_observer(func_type f, const token *t = nullptr) {
    m_observers.emplace_back(t, std::move(f));
  }

  void remove_observer(const token &t) {
    std::erase_if(m_observers, [&](const auto &e) { return e.first == &t; });
  }

  // In attach order; an exception from one callback ends the notification.
  void notify(T... args) const {
    if (observer_debug) trace_notification(m_name);
    for (const auto &entry : m_observers) entry.second(args...);
  }

  const char *name() const { return m_name; }
  size_t size() const { return m_observers.size(); }

 private:
  std::vector<std::pair<const token *, func_type>> m_observers;
  const char *m_name;
};

// The observables whose arguments the command interpreter and the
// architecture fix.  The others are declared by the subsystems that
// notify them, with the same names.
extern observable<> command_error;
extern observable<const char *> before_prompt;
extern observable<> zek_datadir_changed;
extern observable<const char *, const char *> command_param_changed;
extern observable<> source_styling_changed;

}  // namespace zek::observers
