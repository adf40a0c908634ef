// Scope guards: a callable run when its scope ends, on a normal exit and
// while an exception unwinds, and a save/restore of one variable.  Cleanups
// of the debugger are these, never a catch-and-rethrow per exit path.
#pragma once

#include <type_traits>
#include <utility>

// Runs F when the scope ends unless release() was called.  A cleanup that
// throws is silenced: it may run while another exception unwinds, and the
// error that ended the scope is the one to report.
template <typename F>
class scope_exit {
 public:
  explicit scope_exit(F f) noexcept(std::is_nothrow_move_constructible_v<F>)
      : m_cleanup(std::move(f)) {}
  ~scope_exit() noexcept {
    if (!m_armed) return;
    try {
      m_cleanup();
    } catch (...) {
    }
  }
  scope_exit(const scope_exit &) = delete;
  scope_exit &operator=(const scope_exit &) = delete;

  // The cleanup will not run: the scope's work has succeeded.
  void release() noexcept { m_armed = false; }

 private:
  F m_cleanup;
  bool m_armed = true;
};

template <typename F>
scope_exit(F) -> scope_exit<F>;

// Saves VAR, optionally sets it, and puts the saved value back when the
// scope ends.
template <typename T>
class scoped_restore_value {
 public:
  explicit scoped_restore_value(T &var) : m_var(var), m_saved(var) {}
  scoped_restore_value(T &var, std::type_identity_t<T> value) : m_var(var), m_saved(var) {
    m_var = std::move(value);
  }
  ~scoped_restore_value() { m_var = std::move(m_saved); }
  scoped_restore_value(const scoped_restore_value &) = delete;
  scoped_restore_value &operator=(const scoped_restore_value &) = delete;

 private:
  T &m_var;
  T m_saved;
};
