// What a wait on the target reports: the kind of event and its details.
// The thread record keeps one for its pending stop, so it sits below the
// target stack that produces it.
#pragma once

#include <string>

#include "zeksupport/ptid.h"

enum target_waitkind : int {
  TARGET_WAITKIND_EXITED,
  TARGET_WAITKIND_STOPPED,
  TARGET_WAITKIND_SIGNALLED,
  TARGET_WAITKIND_LOADED,
  TARGET_WAITKIND_FORKED,
  TARGET_WAITKIND_VFORKED,
  TARGET_WAITKIND_EXECD,
  TARGET_WAITKIND_VFORK_DONE,
  TARGET_WAITKIND_ENTERED_SYSCALL,
  TARGET_WAITKIND_EXITED_SYSCALL,
  TARGET_WAITKIND_SPURIOUS,
  TARGET_WAITKIND_IGNORE,
  TARGET_WAITKIND_NO_HISTORY,
  TARGET_WAITKIND_NO_RESUMED,
  TARGET_WAITKIND_THREAD_CREATED,
  TARGET_WAITKIND_THREAD_EXITED,
};

struct target_waitstatus {
  target_waitstatus() = default;
  target_waitstatus(target_waitkind k, int v) : kind(k), value(v) {}

  target_waitkind kind = TARGET_WAITKIND_IGNORE;
  int value = 0;                   // exit status, signal, or system-call number
  ptid_t related_pid = null_ptid;  // the child of a fork
  std::string exec_pathname;       // the program an exec started
};
