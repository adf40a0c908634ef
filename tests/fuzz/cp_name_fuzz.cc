// Fuzz entry point for the C++ name parser and the name utilities over it:
// the input, cut at its first NUL, is parsed and a tree it accepts printed
// back; then it is split into scope components, hashed and canonicalised.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "zek/lang/cp_name_parser.h"
#include "zek/lang/cp_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  std::string error;
  std::unique_ptr<demangle_parse_record> record = cp_parse_demangled_name(text.c_str(), &error);
  if (record) std::free(cp_components_to_string(record->tree, static_cast<int>(text.size())));
  const char *name = text.c_str();
  unsigned first = cp_first_component_length(name);
  if (first > std::strlen(name)) std::abort();
  if (cp_entire_prefix_len(name) > first + std::strlen(name + first)) std::abort();
  (void)cxx_search_name_hash(name);
  (void)cp_canonical_name_string(name);
  std::free(cp_strip_parameter_list(name));
  (void)cp_unqualified_function_name(name);
  return 0;
}
