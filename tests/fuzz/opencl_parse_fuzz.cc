// Fuzz entry point of the OpenCL C lexer and grammar (see lang_parse_fuzz.h).
#include "tests/fuzz/lang_parse_fuzz.h"
#include "zek/lang/opencl/opencl_lang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Naming the language's initialiser links its record in.
  static const bool linked = (_initialize_opencl_language(), true);
  (void)linked;
  return lang_fuzz::run_one(language_opencl, data, size);
}
