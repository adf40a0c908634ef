// Fuzz entry point of the Go lexer and grammar (see lang_parse_fuzz.h).
#include "tests/fuzz/lang_parse_fuzz.h"
#include "zek/lang/go/go_lang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Naming the language's initialiser links its record in.
  static const bool linked = (_initialize_go_language(), true);
  (void)linked;
  return lang_fuzz::run_one(language_go, data, size);
}
