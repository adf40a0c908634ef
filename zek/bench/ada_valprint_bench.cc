// Printing an Ada packed array: 10 000 one-bit booleans, once with short
// runs (each element printed) and once all equal (one repeat marker), made
// in place and printed by the Ada value printer; prints printings per
// second (processor time).
#include <cstdio>
#include <ctime>
#include <vector>

#include "zek/ada/ada_lang.h"
#include "zek/arch/arch_utils.h"
#include "zek/bench/bench_debugger.h"
#include "zek/lang/language.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"

namespace {

double per_second(std::clock_t start, size_t ops) {
  double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  return seconds > 0 ? static_cast<double>(ops) / seconds : 0;
}

// Printings per second of a packed array whose bits are BYTES.
double measure(type *array, const std::vector<zek_byte> &bytes, size_t rounds, size_t *sink) {
  value_print_options options;
  copy_user_print_options(&options);
  options.max_elements = 20000;
  std::clock_t t0 = std::clock();
  for (size_t i = 0; i < rounds; i++) {
    scoped_value_mark mark;
    string_file out;
    ada_print_value_contents(array, 0, 0, &out, 0, value_from_bytes(array, bytes.data()),
                             &options);
    *sink += out.string().size();
  }
  return per_second(t0, rounds);
}

}  // namespace

int main() {
  start_bench_debugger();
  select_language(language_ada);
  zekarch *arch = current_architecture();
  const int count = 10000;
  type *boolean = arch_type_boolean(arch, 8, 1, "boolean");
  type *integer = arch_type_integer(arch, 32, 0, "integer");
  type *array = make_array_type(nullptr, boolean, make_constant_range_type(nullptr, integer, 1, count));
  // The decoded form of a packed array: one bit per element.
  TYPE_FIELD_BITSIZE(array, 0) = 1;
  TYPE_LENGTH(array) = (count + 7) / 8;
  std::vector<zek_byte> mixed(TYPE_LENGTH(array)), equal(TYPE_LENGTH(array), 0xff);
  for (size_t i = 0; i < mixed.size(); i++) mixed[i] = static_cast<zek_byte>(0x5a ^ (i * 37));
  size_t sink = 0;
  double each = measure(array, mixed, 10, &sink);
  double repeated = measure(array, equal, 100, &sink);
  std::printf("10000 mixed elements: printings/s %.1f\n10000 equal elements: printings/s %.1f\n"
              "(checksum %zu)\n",
              each, repeated, sink);
  return 0;
}
