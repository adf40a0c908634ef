// Starting a child process: the one start that the pipelines and every
// program running another directly go through.  A start the system
// refuses for the moment (no process slot or memory under load) is tried
// again after a pause.
#pragma once

#include <string>
#include <sys/types.h>

// Runs in the child, which shares the parent's memory until it execs: it
// touches only its own locals and descriptors, and execs or leaves with
// _exit.
using pex_child_fn = void (*)(void *data);

// The system's side of a start; tests replace it to make the system refuse.
class pex_starter {
 public:
  virtual ~pex_starter() = default;
  // vfork, then CHILD(DATA) in the child: the pid, or -1 with errno set.
  virtual pid_t start(pex_child_fn child, void *data);
  virtual void pause(unsigned seconds);
};

pex_starter &pex_system_starter();

// Starts CHILD(DATA), trying up to 4 times with pauses of 1, 2, 4 and 8
// seconds after the failures: the pid, or -1 with errno set.
pid_t pex_start_process(pex_child_fn child, void *data,
                        pex_starter &starter = pex_system_starter());

// "cannot start PROGRAM: REASON", for a start that failed with ERROR.
std::string pex_start_failure(const char *program, int error);
