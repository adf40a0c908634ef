// A thread's identity as the target names it: process, lightweight process
// and thread ids.  The minus-one ptid stands for every thread, a ptid with
// only a process id for every thread of that process.
#pragma once

struct ptid_t {
  int pid = 0;
  long lwp = 0;
  long tid = 0;

  bool operator==(const ptid_t &) const = default;
  bool is_pid() const { return pid != 0 && lwp == 0 && tid == 0; }
  // Whether this ptid falls under a filter (itself, every thread, or its
  // whole process).
  bool matches(const ptid_t &filter) const;
};

inline constexpr ptid_t null_ptid{0, 0, 0};
inline constexpr ptid_t minus_one_ptid{-1, 0, 0};

inline bool ptid_t::matches(const ptid_t &filter) const {
  if (*this == filter || filter == minus_one_ptid) return true;
  return filter.is_pid() && filter.pid == pid;
}
