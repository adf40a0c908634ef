// Speed of the parsers of the languages on the roof: a 200-token
// expression of literals and operators in each language's syntax parsed
// into prefix order N times (thousands per second and the cost of one),
// then the printing of a 10 000-element Fortran integer array in Fortran
// and of a Modula-2 SET of 4 096 elements, every other one present.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "zek/arch/arch_utils.h"
#include "zek/lang/d/d_lang.h"
#include "zek/lang/fortran/f_lang.h"
#include "zek/lang/go/go_lang.h"
#include "zek/lang/language.h"
#include "zek/lang/m2/m2_lang.h"
#include "zek/lang/objc/objc_lang.h"
#include "zek/lang/opencl/opencl_lang.h"
#include "zek/lang/pascal/p_lang.h"
#include "zek/lang/rust/rust_exp.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/parse.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zeksupport/errors.h"

namespace {

// 100 literals joined by 99 binary operators, inside one pair of
// parentheses: 201 tokens.
std::string expression_of(const char *const ops[], int nops) {
  std::string text = "(";
  for (int i = 0; i < 100; ++i) {
    if (i) {
      text += ' ';
      text += ops[i % nops];
      text += ' ';
    }
    text += std::to_string(i % 9 + 1);
  }
  return text + ")";
}

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int run(int argc, char **argv);

int main(int argc, char **argv) {
  try {
    return run(argc, argv);
  } catch (const zek_exception_error &e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

int run(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 20000;
  string_file out, err;
  ui console(stdin, stdout, stderr);
  console.m_zek_stdout = &out;
  console.m_zek_stderr = &err;
  console.m_zek_stdlog = &err;
  set_current_ui(&console);
  // The records register at load; naming their units links them in.
  _initialize_rust_exp();
  _initialize_f_language();
  _initialize_d_language();
  _initialize_go_language();
  _initialize_m2_language();
  _initialize_opencl_language();
  if (language_by_code(language_objc) != &objc_language_defn) return 1;
  if (language_by_code(language_pascal) != &pascal_language_defn) return 1;

  static const char *const rust_ops[] = {"+", "*", "-", "<<", "&", "^", "/", "%"};
  static const char *const fortran_ops[] = {"+", "*", "-", "**", "/"};
  static const char *const pascal_ops[] = {"+", "*", "-", "div", "mod", "and", "or", "shl"};
  static const char *const d_ops[] = {"+", "*", "-", "<<", "&", "^^", "/", "%"};
  static const char *const go_ops[] = {"+", "*", "-", "<<", "&", "^", "/", "%"};
  static const char *const m2_ops[] = {"+", "*", "-", "DIV", "MOD", "AND", "OR", "/"};
  static const char *const c_ops[] = {"+", "*", "-", "<<", "&", "^", "/", "%"};
  struct row {
    const char *name;
    language lang;
    std::string text;
  } rows[] = {{"rust", language_rust, expression_of(rust_ops, 8)},
              {"fortran", language_fortran, expression_of(fortran_ops, 5)},
              {"pascal", language_pascal, expression_of(pascal_ops, 8)},
              {"d", language_d, expression_of(d_ops, 8)},
              {"go", language_go, expression_of(go_ops, 8)},
              {"modula-2", language_m2, expression_of(m2_ops, 8)},
              {"opencl", language_opencl, expression_of(c_ops, 8)},
              {"objc", language_objc, expression_of(c_ops, 8)}};
  for (const row &r : rows) {
    select_language(r.lang);
    long elements = 0;
    auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < n; ++i) elements += parse_whole_expression(r.text.c_str())->nelts;
    double took = seconds_since(start);
    std::printf("%-9s parses: %ld, %.1f k/s, %.2f us each, %ld elements each\n", r.name, n,
                double(n) / took / 1e3, took / double(n) * 1e6, elements / n);
  }

  select_language(language_fortran);
  type *array =
      array_type_for_range(f_builtin_types(current_architecture())->builtin_integer, 1, 10000);
  value *v = new_value(array);
  value_print_options options;
  copy_user_print_options(&options);
  options.max_elements = 10000;
  long rounds = argc > 2 ? std::atol(argv[2]) : 50;
  size_t length = 0;
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < rounds; ++i) {
    string_file text;
    print_value_top_level(v, &text, &options);
    length = text.size();
  }
  double took = seconds_since(start);
  std::printf("fortran print of 10000 elements: %ld, %.2f ms each, %zu bytes each\n", rounds,
              took / double(rounds) * 1e3, length);

  select_language(language_m2);
  type *domain = make_constant_range_type(
      nullptr, arch_builtin_types(current_architecture())->bt_int, 0, 4095);
  value *set = new_value(make_set_type(nullptr, domain));
  zek_byte *bits = value_get_writable_contents(set);
  for (size_t i = 0; i < 4096 / 8; ++i) bits[i] = 0x55;
  start = std::chrono::steady_clock::now();
  for (long i = 0; i < rounds; ++i) {
    string_file text;
    print_value_top_level(set, &text, &options);
    length = text.size();
  }
  took = seconds_since(start);
  std::printf("modula-2 print of a 4096-element set: %ld, %.2f ms each, %zu bytes each\n", rounds,
              took / double(rounds) * 1e3, length);
  return 0;
}
