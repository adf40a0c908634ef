// Fuzz entry point of the Pascal lexer and grammar (see lang_parse_fuzz.h).
#include "tests/fuzz/lang_parse_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  return lang_fuzz::run_one(language_pascal, data, size);
}
