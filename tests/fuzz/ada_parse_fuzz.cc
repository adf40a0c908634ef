// Fuzz entry point for the Ada expression scanner, parser and evaluator
// without a program: the first byte picks evaluation for the type only or
// in full and whether a comma ends the expression; the rest is the text.
// What parses is printed back and dumped.  Errors of the user's kind are
// expected; an internal error, a crash or a sanitizer report is a finding.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "zek/ada/ada_lang.h"
#include "zek/lang/language.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zeksupport/common_exceptions.h"

namespace {

struct fuzz_ui {
  string_file out, err;
  ui console{stdin, stdout, stderr};
  fuzz_ui() {
    console.m_zek_stdout = &out;
    console.m_zek_stderr = &err;
    console.m_zek_stdlog = &err;
    set_current_ui(&console);
    main_ui = &console;
    _initialize_ada_exp();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static fuzz_ui *ui_state = new fuzz_ui;
  if (size == 0) return 0;
  unsigned mode = data[0];
  std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
  select_language(language_ada);
  try {
    const char *cursor = text.c_str();
    expression_up exp = parse_expression_prefix(&cursor, 0, nullptr, (mode & 2) ? 1 : 0);
    if (exp && exp->nelts > 0) {
      string_file printed;
      try {
        print_expression(exp.get(), &printed);
      } catch (const zek_exception_error &) {
      }
      dump_prefix_expression(exp.get(), &printed);
      scoped_value_mark mark;
      try {
        if (mode & 1)
          evaluate_full_expression(exp.get());
        else
          evaluate_expression_type(exp.get());
      } catch (const zek_exception_error &) {
      }
    }
  } catch (const zek_exception_error &) {
  }
  clear_all_internalvars();
  ui_state->out.clear();
  ui_state->err.clear();
  return 0;
}
