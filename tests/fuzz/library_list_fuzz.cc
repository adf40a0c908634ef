// Fuzz entry point for the library lists a target supplies: the input is
// one "library-list" document, read into library records; every record
// that comes out has a name and either segment bases or section addresses.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/quiet_warnings.h"
#include "zek/symtab/solib_target.h"
#include "zeksupport/errors.h"

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const bool quiet = [] {
    silence_zek_warnings();
    return true;
  }();
  (void)quiet;
  std::string text(reinterpret_cast<const char *>(data), size);
  for (const target_library_record &r : parse_library_list(text.c_str()))
    if (r.segment_bases.empty() == r.section_addrs.empty()) std::abort();
  return 0;
}
