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
  char *const *envp = nullptr;  // null: the caller's environment
};

// The environment clang runs in: the run's, with a temporary folder of
// the run's own, so that whatever clang leaves there (the files of a
// crash report cut short by a signal) goes with the run, and with no
// symbolizer started for a crash report.
class clang_environment {
 public:
  clang_environment() = default;
  ~clang_environment();
  clang_environment(const clang_environment &) = delete;
  clang_environment &operator=(const clang_environment &) = delete;
  // Makes the folder from PATTERN (ending in XXXXXX); without one, clang
  // has the run's temporary folder.
  void make(std::string pattern);
  char *const *envp() { return pointers_.data(); }

 private:
  std::string folder_;
  std::vector<std::string> words_;
  std::vector<char *> pointers_;
};

// The pattern of the run's temporaries in TMPDIR (or /tmp), for mkostemp
// and mkdtemp.
std::string temporary_pattern();

// Runs in the vforked child: descriptors and exec only.
void run_clang_child(void *data);

// Runs clang with its standard output into text and its messages dropped;
// whether it ran and succeeded.
bool capture_clang(std::vector<std::string> &args, std::string &text);

#endif
