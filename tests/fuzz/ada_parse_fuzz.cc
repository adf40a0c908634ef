// Fuzz entry point for the Ada expression scanner, parser and evaluator
// without a program: the first byte picks evaluation for the type only or
// in full and whether a comma ends the expression; the rest is the text.
// What parses is printed back and dumped.  Errors of the user's kind are
// expected; an internal error, a crash or a sanitizer report is a finding.
#include <cstdint>
#include <string>

#include "tests/fuzz/expression_fuzz.h"
#include "tests/fuzz/fuzz_target.h"
#include "zek/ada/ada_lang.h"
#include "zek/lang/language.h"

namespace {

struct ada_fuzz_ui : expression_fuzz::fuzz_ui {
  ada_fuzz_ui() { _initialize_ada_exp(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static ada_fuzz_ui *ui_state = new ada_fuzz_ui;
  if (size == 0) return 0;
  unsigned mode = data[0];
  std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
  select_language(language_ada);
  try {
    const char *cursor = text.c_str();
    expression_up exp = parse_expression_prefix(&cursor, 0, nullptr, (mode & 2) ? 1 : 0);
    expression_fuzz::exercise(exp.get(), (mode & 1) != 0);
  } catch (const zek_exception_error &) {
  }
  expression_fuzz::end_input(*ui_state);
  return 0;
}
