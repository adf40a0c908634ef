// A process with one thread in the current inferior for a scope, for the
// tests that read frames and registers: the thread is made current and,
// with the process it started, taken down again at the end; the target
// memory cache is emptied around it.
#pragma once

#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/target/target.h"

namespace zektest {

class scoped_fake_thread {
 public:
  explicit scoped_fake_thread(ptid_t ptid = ptid_t{42000, 1, 0}) {
    inferior *inf = current_inferior();
    if (inf->pid == 0) {
      set_inferior_process(inf, ptid.pid);
      m_started_process = true;
    }
    ptid.pid = inf->pid;
    m_thread = add_thread_silent(ptid);
    switch_to_thread(m_thread);
    // What was read for an earlier scenario's thread of the same id is stale.
    target_state_changed();
  }
  ~scoped_fake_thread() {
    target_state_changed();
    switch_to_no_thread();
    if (m_started_process)
      exit_inferior_quietly(current_inferior());
    else
      delete_thread_silent(m_thread);
  }
  scoped_fake_thread(const scoped_fake_thread &) = delete;
  scoped_fake_thread &operator=(const scoped_fake_thread &) = delete;
  thread_info *get() const { return m_thread; }

 private:
  thread_info *m_thread = nullptr;
  bool m_started_process = false;
};

}  // namespace zektest
