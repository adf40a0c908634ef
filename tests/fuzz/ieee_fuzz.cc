// Fuzz target for the IEEE-695 debugging reader: the input is a record
// stream as a ".debug" section would hold it.  A model read from it is
// printed as C declarations, written back as IEEE-695 records, and those
// records are read again, so that the writer sees every model the reader
// can build.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "kitra/debug/ieee_reader.h"
#include "kitra/debug/ieee_writer.h"
#include "kitra/debug/print_c.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static FILE *sink = std::fopen("/dev/null", "w");
  std::unique_ptr<debug_model> m = debug_model_new();
  if (!parse_ieee695_debug_info(m.get(), nullptr, data, size)) return 0;
  if (sink != nullptr && !print_generic_debug_info(sink, m.get(), nullptr, nullptr, nullptr, false))
    return 0;
  std::vector<uint8_t> written;
  if (!ieee695_debug_bytes(nullptr, m.get(), &written)) return 0;
  std::unique_ptr<debug_model> again = debug_model_new();
  (void)parse_ieee695_debug_info(again.get(), nullptr, written.data(), written.size());
  return 0;
}
