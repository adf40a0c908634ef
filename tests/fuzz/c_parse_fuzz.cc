// Fuzz entry point for the C-family expression parser and evaluator: the
// first byte picks the language (C or C++) and whether the parse is for
// completion; the rest is the expression text.  What parses is printed
// back, dumped into memory and evaluated for its type (no side effects).
// Errors of the user's kind are expected; an internal error, a crash or a
// sanitizer report is a finding.
#include <cstdint>
#include <string>

#include "tests/fuzz/expression_fuzz.h"
#include "tests/fuzz/fuzz_target.h"
#include "zek/lang/language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static expression_fuzz::fuzz_ui *ui_state = new expression_fuzz::fuzz_ui;
  if (size == 0) return 0;
  unsigned mode = data[0];
  std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
  select_language((mode & 1) ? language_cplus : language_c);
  try {
    expression_up exp;
    if (mode & 2) {
      const char *cursor = text.c_str();
      expression_completion_state state;
      int subexp = -1;
      exp = parse_expression_core(&cursor, 0, nullptr, 0, &subexp, nullptr, &state);
    } else {
      exp = parse_whole_expression(text.c_str());
    }
    expression_fuzz::exercise(exp.get());
  } catch (const zek_exception_error &) {
  }
  expression_fuzz::end_input(*ui_state);
  return 0;
}
