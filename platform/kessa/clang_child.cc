// Starting clang from the compiler proper (see clang_child.h).
#include "platform/kessa/clang_child.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

#include "libmoru/pex_start.h"
#include "libmoru/signal_cleanup.h"

// Runs a program in a child process and collects its standard output through a pipe. capture_clang
// builds the argument and environment arrays, starts run_clang_child through pex_start_process,
// reads to the end of the output and then waits for the exit status. The environment object lives
// until capture_clang returns, when its destructor removes the scratch folder.
std::string temporary_pattern() {
  const char *tmpdir = getenv("TMPDIR");
  return std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/kessaXXXXXX";
}

void run_clang_child(void *data) {
  const auto *c = static_cast<const clang_child *>(data);
  if (c->mask != nullptr) sigprocmask(SIG_SETMASK, c->mask, nullptr);
  if (c->out != 1) dup2(c->out, 1);
  if (c->err < 0) {
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, 2);
  } else if (c->err != 2) {
    dup2(c->err, 2);
  }
  if (c->toclose >= 0) close(c->toclose);
  if (c->out != 1) close(c->out);
  if (c->envp != nullptr)
    execve(c->argv[0], c->argv, c->envp);
  else
    execv(c->argv[0], c->argv);
  // Reached only when exec fails. _exit skips the exit handlers and stdio flushing inherited from
  // the parent, and the nonzero status makes capture_clang return false.
  _exit(127);
}

void clang_environment::make(std::string pattern) {
  if (make_pending_scratch_directory(pattern.data()) != nullptr) folder_ = pattern;
  for (char **e = environ; *e != nullptr; ++e) {
    const std::string_view word(*e);
    if (word.starts_with("TMPDIR=") || word.starts_with("LLVM_DISABLE_SYMBOLIZATION=")) continue;
    words_.emplace_back(word);
  }
  if (!folder_.empty()) words_.push_back("TMPDIR=" + folder_);
  words_.push_back("LLVM_DISABLE_SYMBOLIZATION=1");
  // Pointers are taken once words_ is complete, because a growing vector may move its strings and
  // leave earlier pointers dangling.
  for (std::string &w : words_) pointers_.push_back(w.data());
  pointers_.push_back(nullptr);
}

clang_environment::~clang_environment() {
  if (!folder_.empty()) remove_pending_path(folder_.c_str());
}

bool capture_clang(std::vector<std::string> &args, std::string &text) {
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return false;
  clang_environment environment;
  environment.make(temporary_pattern());
  clang_child child{argv.data(), fds[1], -1, fds[0], nullptr, environment.envp()};
  pid_t pid = pex_start_process(run_clang_child, &child);
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  // While the parent holds a write end, read cannot report end of file and the loop below would
  // hang.
  close(fds[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
  close(fds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
