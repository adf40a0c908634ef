// What the frame layer needs of threads: the current thread, its state and
// its register cache.  Until the thread list exists there is no current
// thread unless a test or fake target installs one; the thread layer
// replaces this file and keeps the names.
#pragma once

#include "zeksupport/ptid.h"

class regcache;

enum thread_state { THREAD_STOPPED = 0, THREAD_RUNNING = 1, THREAD_EXITED = 2 };

struct thread_info {
  ptid_t ptid;
  int global_num = 0;
  thread_state state = THREAD_STOPPED;
  bool executing = false;
};

// The current thread, or null when there is none.
thread_info *inferior_thread();
// Makes a thread current (null for none); returns the previous one.
thread_info *switch_to_thread_seam(thread_info *thread);
// "No thread selected.", "The current thread has terminated" or "Selected
// thread is running." when the current thread's registers cannot be read.
void check_registers_accessible();
regcache *thread_regcache(thread_info *thread);
