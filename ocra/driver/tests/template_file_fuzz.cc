// Fuzz entry point for the driver's command-template file reader: the input
// is a template file, read as a user's -specs= file.  A bad file ends the
// driver with a fatal error; here the diagnostics' exit hook throws instead,
// so that the run goes on in the same process and the fuzzer sees its
// coverage.  An internal error (status 4) is a finding.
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

namespace {

struct driver_exit {
  int status;
};

void throw_exit(int status) {
  if (status == 4) abort();
  throw driver_exit{status};
}

// The messages of bad inputs go nowhere unless a finding is looked at.
FILE *message_stream() {
  static FILE *sink = getenv("SPECS_FUZZ_VERBOSE") ? stderr : fopen("/dev/null", "w");
  return sink ? sink : stderr;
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
    driver_state &d = driver();
    d = driver_state();
    init_diagnostic_context(&global_diag_context, 0);
    global_diag_context.printer->buffer.stream = message_stream();
    global_diag_context.exit_hook = throw_exit;
    try {
      init_builtin_specs();
      read_spec_file(path.c_str(), false, true);
    } catch (const driver_exit &) {
    }
    d = driver_state();
    options_store_clear();
  }
  unlink(path.c_str());
  return 0;
}
