// Speed of the C expression parser: a 30-term expression (integers,
// convenience variables, a cast, a member access, a call, a subscript and
// most binary operators) parsed into prefix order N times.  Prints
// thousands of parses per second and the cost of one parse.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "zek/lang/language.h"
#include "zek/support/ui_file.h"
#include "zek/top/ui.h"
#include "zek/value/parse.h"

namespace {

// 30 terms: 0x10, $a, 3, $b.m, 5, (char) $c, 7, $d[2], 9, $e, 11, 12, $f (1, 2),
// 15, $g, 17, 18, $h, 20, 'x', 22, $i, 24, 25, $j, 27, 28.5, $k, 30, $l.
const char expression_text[] =
    "0x10 + $a * 3 - $b.m / 5 % (char) $c + 7 * $d[2] << 9 | $e & 11 ^ 12 && "
    "$f (1, 2) || 15 == $g != 17 < 18 > $h <= 20 >= 'x' + 22 - $i * 24 / 25 + $j - "
    "27 * 28.5 + $k - 30 + $l";

}  // namespace

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 200000;
  string_file out, err;
  ui console(stdin, stdout, stderr);
  console.m_zek_stdout = &out;
  console.m_zek_stderr = &err;
  console.m_zek_stdlog = &err;
  set_current_ui(&console);
  select_language(language_c);

  long elements = 0;
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < n; ++i) {
    expression_up exp = parse_whole_expression(expression_text);
    elements += exp->nelts;
  }
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("parses: %ld, %.1f k/s, %.2f us each, %ld elements each\n", n,
              double(n) / took.count() / 1e3, took.count() / double(n) * 1e6, elements / n);
  return 0;
}
