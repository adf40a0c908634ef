// What the thread-aware targets need of the thread list until it exists:
// the current thread's ptid and a list of known threads that can be added
// to and searched.  The thread subsystem replaces the bodies and keeps the
// names.
#pragma once

#include <memory>
#include <vector>

#include "zek/infrun/thread_seam.h"
#include "zeksupport/ptid.h"

// The thread that commands and register reads apply to.
extern ptid_t inferior_ptid;

thread_info *find_thread_ptid(ptid_t ptid);
// Adds a thread for the ptid (which must not be listed yet).
thread_info *add_thread(ptid_t ptid);
const std::vector<std::unique_ptr<thread_info>> &all_threads();
// Forgets every thread and makes the current ptid null.
void init_thread_list();
