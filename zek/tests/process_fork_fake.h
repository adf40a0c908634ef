// A layer for the scripted process target that accepts the requests of
// event catchpoints (fork, vfork and exec reports, system-call catching)
// and detaches, and logs each into the process target's log; everything
// else goes to the process target beneath.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "zek/inferior/inferior.h"
#include "zek/target/target.h"

namespace zektest {

class catch_events_layer final : public target_ops {
 public:
  explicit catch_events_layer(std::vector<std::string> *log) : m_log(log) {}

  strata stratum() const override { return threads_stratum; }
  const target_identity &identity() const override {
    static const target_identity id{"catch-events", "Event catchpoint requests", ""};
    return id;
  }

  int insert_fork_catchpoint(int pid) override { return note("insert fork", pid); }
  int remove_fork_catchpoint(int pid) override { return note("remove fork", pid); }
  int insert_vfork_catchpoint(int pid) override { return note("insert vfork", pid); }
  int remove_vfork_catchpoint(int pid) override { return note("remove vfork", pid); }
  int insert_exec_catchpoint(int pid) override { return note("insert exec", pid); }
  int remove_exec_catchpoint(int pid) override { return note("remove exec", pid); }
  int set_syscall_catchpoint(int pid, bool needed, int any_count,
                             std::span<const int> counts) override {
    std::string line = "syscalls " + std::to_string(pid) + (needed ? " needed" : " not needed") +
                       " any=" + std::to_string(any_count) + " counts=";
    for (size_t i = 0; i < counts.size(); ++i) line += (i ? "," : "") + std::to_string(counts[i]);
    m_log->push_back(line);
    return answer;
  }

  // A detached process leaves its inferior empty.
  void detach(inferior *inf, int) override {
    m_log->push_back("detach " + std::to_string(inf->pid));
    detach_inferior(inf);
  }

  // What every request answers: 0 accepted, 1 not supported.
  int answer = 0;

 private:
  int note(const char *what, int pid) {
    m_log->push_back(std::string(what) + " " + std::to_string(pid));
    return answer;
  }
  std::vector<std::string> *m_log;
};

}  // namespace zektest
