// Fuzz target for the assembler's input scrubber, the first stage every
// byte of input goes through: arbitrary text is scrubbed, and the result is
// scrubbed again as pushed-back input would be.  Output is discarded; a
// crash, a hang or a runaway allocation is a finding.
#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/assembly.h"
#include "assembler/scrub.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  new_assembly();  // the scrubber's warnings are counted in it
  std::string_view text(reinterpret_cast<const char *>(data), size);
  std::string once = scrub_text(text);
  (void)scrub_text(once);
  return 0;
}
