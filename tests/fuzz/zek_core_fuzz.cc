// Fuzz target for the debugger's core files: the input is the whole core
// file.  Each round opens it as the core target with no program file, reads
// what a user would (the target's sections, the stack, the registers, the
// auxiliary vector) and closes it again; errors end a command quietly.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_symbol_file_fuzz.h"
#include "zek/top/top.h"
#include "zeksupport/common_exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static symbol_file_fuzz_session debugger;
  if (!debugger.start_round(std::string(reinterpret_cast<const char *>(data), size))) return 0;
  const std::string open = "core-file " + debugger.path;
  for (const char *command : {open.c_str(), "info files", "info registers", "bt 8", "x/4xw $sp",
                              "info auxv", "info threads", "core-file"}) {
    try {
      execute_command(command, 0);
    } catch (const zek_exception &) {
    }
  }
  return 0;
}
