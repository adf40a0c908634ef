// Fuzz entry point of the D lexer and grammar (see lang_parse_fuzz.h).
#include "tests/fuzz/lang_parse_fuzz.h"
#include "zek/lang/d/d_lang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Naming the language's initialiser links its record in.
  static const bool linked = (_initialize_d_language(), true);
  (void)linked;
  return lang_fuzz::run_one(language_d, data, size);
}
