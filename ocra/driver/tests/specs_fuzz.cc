// Fuzz entry point for the driver's specs-file reader: the input is a specs
// file.  A bad file ends the driver with a fatal error, so each input is read
// in a child process; the parent turns a child that died of a signal or of
// a sanitizer report into a crash of its own, which the fuzzer records.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ocra/driver/driver.h"
#include "tests/fuzz/fuzz_target.h"

// The C flavour's hooks, which the driver's library leaves to the program.
const int lang_specific_extra_outfiles = 0;
void lang_specific_driver(std::vector<decoded_option> &, int *) {}
int lang_specific_pre_link() { return 0; }

extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

constexpr int sanitizer_status = 77;

void sanitizer_death() { _exit(sanitizer_status); }

void read_in_child(const std::string &path) {
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(sanitizer_death);
  // Messages of bad inputs are expected; keep the fuzzer's output readable.
  if (!freopen("/dev/null", "w", stderr)) _exit(1);
  driver_state &d = driver();
  d = driver_state();
  init_diagnostic_context(&global_diag_context, 0);
  init_spec();
  read_specs(path.c_str(), false, true);
  exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const char *tmp = getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/specs-fuzz-XXXXXX";
  int fd = mkstemp(path.data());
  if (fd < 0) return 0;
  bool written = write(fd, data, size) == ssize_t(size);
  close(fd);
  if (written) {
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) read_in_child(path);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    unlink(path.c_str());
    if (pid > 0 &&
        (WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == sanitizer_status))) {
      fprintf(stderr, "specs reader died: %s %d\n", WIFSIGNALED(status) ? "signal" : "status",
              WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
      abort();
    }
    return 0;
  }
  unlink(path.c_str());
  return 0;
}
