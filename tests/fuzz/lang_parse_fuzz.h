// The body of the fuzz entry points of the other languages' parsers: the
// first byte chooses whether the parse is for completion, the rest is the
// expression text, parsed in the language the including file names.  What
// parses is printed back, dumped and evaluated for its type only (no side
// effects).  Errors of the user's kind are expected; an internal error, a
// crash, a host stack overflow or a sanitizer report is a finding.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "zek/lang/fortran/f_lang.h"
#include "zek/lang/language.h"
#include "zek/lang/pascal/p_lang.h"
#include "zek/lang/rust/rust_exp.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zeksupport/common_exceptions.h"

namespace lang_fuzz {

struct fuzz_ui {
  string_file out, err;
  ui console{stdin, stdout, stderr};
  fuzz_ui() {
    console.m_zek_stdout = &out;
    console.m_zek_stderr = &err;
    console.m_zek_stdlog = &err;
    set_current_ui(&console);
    main_ui = &console;
    // The type printers mark wrap points: the pager is set up as in batch
    // mode, with unlimited lines.
    batch_flag = true;
    init_screen_size();
    // The records register at load; naming their units links them in.
    _initialize_rust_exp();
    _initialize_f_language();
    if (language_by_code(language_pascal) != &pascal_language_defn) __builtin_trap();
  }
};

inline int run_one(language lang, const uint8_t *data, size_t size) {
  static fuzz_ui *ui_state = new fuzz_ui;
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
    if (exp && exp->nelts > 0) {
      string_file printed;
      try {
        print_expression(exp.get(), &printed);
      } catch (const zek_exception_error &) {
      }
      dump_prefix_expression(exp.get(), &printed);
      scoped_value_mark mark;
      try {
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

}  // namespace lang_fuzz
