// Fuzz entry point for target floating-point images: byte 0 picks two types
// among SPARC's, the host's, the word-swapped, two-part and decimal ones;
// then two images follow, and the rest is text to parse.  Every operation
// runs on them; user errors are expected, anything else is a finding.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "zek/arch/arch.h"
#include "zek/symtab/objfiles.h"
#include "zek/types/builtin_types.h"
#include "zek/types/type_hooks.h"
#include "zek/value/target_float.h"
#include "zeksupport/common_exceptions.h"

namespace {

// Runs the target_float operations on two fuzzed images, x in type a and y in type b, with both
// types drawn from a table built once per process. Queries on x come first; conversion, parsing,
// arithmetic and comparison follow inside guarded, so a zek_exception_error ends only the call
// that threw it.
struct fuzz_types {
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  objfile of{arch.get(), "fuzz"};
  type *all[12];
  fuzz_types() {
    const builtin_types *bt = arch_builtin_types(arch.get());
    type *list[] = {
        bt->bt_float,
        bt->bt_double,
        bt->bt_long_double,
        init_type_float(&of, 32, "hs", floatformats_ieee_single, ZEKARCH_LITTLE),
        init_type_float(&of, 64, "hd", floatformats_ieee_double, ZEKARCH_LITTLE),
        init_type_float(&of, 128, "hx", floatformats_i387_ext, ZEKARCH_LITTLE),
        init_type_float(&of, 64, "lbbw", floatformats_ieee_double_littlebyte_bigword,
                        ZEKARCH_LITTLE),
        init_type_float(&of, 64, "vaxd", floatformats_vax_d, ZEKARCH_BIG),
        init_type_float(&of, 128, "ibm", floatformats_ibm_long_double, ZEKARCH_BIG),
        bt->bt_decfloat,
        bt->bt_decdouble,
        bt->bt_declong,
    };
    // Copies exactly 12 pointers, so list, all and the % 12 in the entry point must change
    // together.
    std::memcpy(all, list, sizeof all);
  }
};

template <typename F>
void guarded(F &&f) {
  try {
    f();
  } catch (const zek_exception_error &) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static fuzz_types types;
  if (size < 1) return 0;
  // Nibbles 12 to 15 wrap to the first four types: 0xD9 gives a = all[9], bt_decfloat, and b =
  // all[1], bt_double.
  type *a = types.all[(data[0] & 15) % 12];
  type *b = types.all[(data[0] >> 4) % 12];
  data++, size--;
  // Zero-filled for short input: with 20 bytes left, x takes 16, y takes 4 plus 12 zeros, and text
  // is empty.
  unsigned char x[16] = {}, y[16] = {}, r[16];
  size_t take = size < 16 ? size : 16;
  std::memcpy(x, data, take);
  data += take, size -= take;
  take = size < 16 ? size : 16;
  std::memcpy(y, data, take);
  data += take, size -= take;
  std::string text(reinterpret_cast<const char *>(data), size);
  text = text.c_str();

  // The calls from here to target_float_as_longest are not guarded, so an exception from one
  // leaves the function and stops the run.
  bool decimal_a = TYPE_CODE(a) == TYPE_CODE_DECFLOAT;
  (void)target_float_is_valid(x, a);
  (void)target_float_is_zero(x, a);
  (void)target_float_to_text(x, a);
  if (!decimal_a) {
    (void)target_float_to_text(x, a, "%.3e");
    (void)target_float_as_host_double(x, a);
  }
  (void)target_float_as_longest(x, a);
  guarded([&] { target_float_convert_between(x, a, r, b); });
  guarded([&] { (void)target_float_from_text(r, a, text); });
  if (TYPE_CODE(a) == TYPE_CODE(b)) {
    for (int op : {1, 2, 3, 4, 24, 25, 26})
      guarded([&] { target_float_binop(op, x, a, y, b, r, b); });
    guarded([&] { (void)target_float_compare(x, a, y, b); });
  }
  // The mask keeps the shift below 64: x[0] = 3 and y[0] = 66 shift by 2 and give 12.
  guarded([&] { target_float_set_longest(r, a, static_cast<int64_t>(x[0]) << (y[0] & 63)); });
  return 0;
}
