// Fuzz entry point for the C++ name parser: the input, cut at its first NUL,
// is parsed, and a tree it accepts is printed back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "zek/lang/cp_name_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  std::string error;
  std::unique_ptr<demangle_parse_record> record = cp_parse_demangled_name(text.c_str(), &error);
  if (record) std::free(cp_components_to_string(record->tree, static_cast<int>(text.size())));
  return 0;
}
