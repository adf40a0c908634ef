// Fuzz entry point of Objective-C: the text as a method name such as
// "-[Foo bar:]", as a bare selector, as a method symbol to demangle, and as an
// expression of the language (message expressions among them; see
// lang_parse_fuzz.h).
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/fuzz/lang_parse_fuzz.h"
#include "zek/lang/objc/objc_lang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Naming the language's initialiser links its record in.
  static const bool linked = (_initialize_objc_language(), true);
  (void)linked;
  std::vector<char> text(data, data + size);
  text.push_back('\0');
  std::vector<char> copy = text;
  objc_method_spec spec;
  objc_parse_method_spec(copy.data(), &spec);
  copy = text;
  char *selector = nullptr;
  objc_parse_selector_spec(copy.data(), &selector);
  if (char *demangled = objc_demangle_name(text.data(), 0)) std::free(demangled);
  return lang_fuzz::run_one(language_objc, data, size);
}
