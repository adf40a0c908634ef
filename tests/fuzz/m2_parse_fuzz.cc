// Fuzz entry point of the Modula-2 lexer and grammar (see lang_parse_fuzz.h).
#include "tests/fuzz/lang_parse_fuzz.h"
#include "zek/lang/m2/m2_lang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Naming the language's initialiser links its record in.
  static const bool linked = (_initialize_m2_language(), true);
  (void)linked;
  return lang_fuzz::run_one(language_m2, data, size);
}
