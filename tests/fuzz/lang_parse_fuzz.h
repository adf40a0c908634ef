// The body of the fuzz entry points of the other languages' parsers: the
// first byte chooses whether the parse is for completion, the rest is the
// expression text, parsed in the language the including file names.  What
// parses is printed back, dumped and evaluated for its type only (no side
// effects).  Errors of the user's kind are expected; an internal error, a
// crash, a host stack overflow or a sanitizer report is a finding.
#pragma once

#include <cstdint>
#include <string>

#include "tests/fuzz/expression_fuzz.h"
#include "tests/fuzz/fuzz_target.h"
#include "zek/lang/fortran/f_lang.h"
#include "zek/lang/language.h"
#include "zek/lang/pascal/p_lang.h"
#include "zek/lang/rust/rust_exp.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"

namespace lang_fuzz {

struct lang_fuzz_ui : expression_fuzz::fuzz_ui {
  lang_fuzz_ui() {
    // The type printers mark wrap points: the pager is set up as in batch
    // mode, with unlimited lines.
    zek_session.batch_flag = true;
    init_screen_size();
    // The records register at load; naming their units links them in.
    _initialize_rust_exp();
    _initialize_f_language();
    if (language_by_code(language_pascal) != &pascal_language_defn) __builtin_trap();
  }
};

inline int run_one(language lang, const uint8_t *data, size_t size) {
  static lang_fuzz_ui *ui_state = new lang_fuzz_ui;
  if (size == 0) return 0;
  unsigned mode = data[0];
  std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
  select_language(lang);
  try {
    expression_up exp;
    if (mode & 1) {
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

}  // namespace lang_fuzz
