// Fuzz target for the whole assembler: arbitrary source text goes through
// the same start-up, statement reader, directives, encoder and object
// writer as `as` runs them, into a temporary object that is then removed.
// Every run ends with `assembler_reset`, so runs do not see each other; a
// fatal error ends the run (not the process) through the exit hook.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "assembler/frags.h"
#include "assembler/read.h"
#include "assembler/reset.h"
#include "libmoru/exit_cleanup.h"
#include "tests/fuzz/fuzz_target.h"
#include "vof/vof.h"

namespace {

struct fatal_exit {};

void throw_fatal() { throw fatal_exit{}; }

std::string temp_name(const char *suffix) {
  return "/tmp/as_whole_fuzz." + std::to_string(getpid()) + suffix;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string source = temp_name(".s"), object = temp_name(".o");
  FILE *f = std::fopen(source.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  _xexit_cleanup = throw_fatal;
  bool finished = false;
  try {
    if (assembler_begin(object)) {
      assemble_source_file(source);
      assembler_finish(true);
      finished = true;
    }
  } catch (const fatal_exit &) {
  }
  _xexit_cleanup = nullptr;
  if (!finished) assembler_finish(false);
  unlink(object.c_str());
  unlink(source.c_str());
  assembler_reset();
  return 0;
}
