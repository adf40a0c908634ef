// What the expression parsers' fuzz targets share: a console whose streams
// go to strings, the checks run on whatever parses, and the clean-up
// between inputs.
#pragma once

#include <cstdio>

#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/target/target_stack_access.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zeksupport/common_exceptions.h"

namespace expression_fuzz {

struct fuzz_ui {
  string_file out, err;
  ui console{stdin, stdout, stderr};
  fuzz_ui() {
    install_target_stack_access();
    console.m_zek_stdout = &out;
    console.m_zek_stderr = &err;
    console.m_zek_stdlog = &err;
    set_current_ui(&console);
    main_ui = &console;
  }
};

// Prints back, dumps and evaluates what parsed: for its type only (no side
// effects) unless FULL.  Errors of the user's kind are expected.
inline void exercise(expression *exp, bool full = false) {
  if (!exp || exp->nelts <= 0) return;
  string_file printed;
  try {
    print_expression(exp, &printed);
  } catch (const zek_exception_error &) {
  }
  dump_prefix_expression(exp, &printed);
  scoped_value_mark mark;
  try {
    if (full)
      evaluate_full_expression(exp);
    else
      evaluate_expression_type(exp);
  } catch (const zek_exception_error &) {
  }
}

// "$name" makes a convenience variable: forget them, and the output,
// between inputs.
inline void end_input(fuzz_ui &ui) {
  clear_all_internalvars();
  ui.out.clear();
  ui.err.clear();
}

}  // namespace expression_fuzz
