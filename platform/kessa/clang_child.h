// Starting clang from the compiler proper: through the one retrying
// process start, with its output where the caller wants it.
#ifndef KESSA_CLANG_CHILD_H
#define KESSA_CLANG_CHILD_H

#include <string>
#include <vector>

#include <signal.h>

// clang in a child process: its standard output and error on the given
// descriptors (-1: error output dropped), one descriptor closed, started
// with MASK as its signal mask (null: the caller's).
struct clang_child {
  char *const *argv;
  int out, err, toclose;
  const sigset_t *mask = nullptr;
};

// Runs in the vforked child: descriptors and exec only.
void run_clang_child(void *data);

// Runs clang with its standard output into text and its messages dropped;
// whether it ran and succeeded.
bool capture_clang(std::vector<std::string> &args, std::string &text);

#endif
