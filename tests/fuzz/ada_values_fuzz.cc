// Fuzz entry point for fixing and printing Ada objects over target memory
// the input fills: a fat pointer with whatever bounds the memory holds, a
// variant record with whatever discriminant, a tagged record with whatever
// tag, packed bit fields at any offset and size, and a record whose
// aligner component, of any size, holds an access.  The first byte picks
// the object, the next two its parameters, the rest is memory at 0x1000.
// Errors of the user's kind are expected; an internal error, a crash, a
// huge allocation or a sanitizer report is a finding.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/expression_fuzz.h"
#include "tests/fuzz/fuzz_target.h"
#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_packed.h"
#include "zek/ada/ada_tags.h"
#include "zek/arch/arch_utils.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/tests/memory_fake.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"

namespace {

constexpr uint64_t base_address = 0x1000;

struct fixture {
  zekarch *arch = current_architecture();
  type *integer = arch_type_integer(arch, 32, 0, "integer");
  type *fat = nullptr, *variant = nullptr, *tagged = nullptr, *aligner = nullptr,
       *aligned_record = nullptr;

  fixture() {
    _initialize_ada_exp();
    // Array printing marks wrap points.
    width_setting_changed();
    type *range = make_constant_range_type(nullptr, integer, 1, 1);
    type *array = make_array_type(nullptr, integer, range);
    type *bounds = arch_composite_type(arch, "pck__t___XUB", TYPE_CODE_STRUCT);
    append_composite_type_field(bounds, "LB0", integer);
    append_composite_type_field(bounds, "UB0", integer);
    fat = arch_composite_type(arch, "pck__t___XUP", TYPE_CODE_STRUCT);
    append_composite_type_field(fat, "P_ARRAY", pointer_type_of(array));
    append_composite_type_field(fat, "P_BOUNDS", pointer_type_of(bounds));

    type *one = arch_composite_type(arch, "pck__v__b1", TYPE_CODE_STRUCT);
    append_composite_type_field(one, "one", integer);
    type *two = arch_composite_type(arch, "pck__v__b2", TYPE_CODE_STRUCT);
    append_composite_type_field(two, "two", integer);
    type *variants = arch_composite_type(arch, "pck__v___discr___XVN", TYPE_CODE_UNION);
    append_composite_type_field(variants, "S1", one);
    append_composite_type_field(variants, "R2T5", two);
    variant = arch_composite_type(arch, "pck__v", TYPE_CODE_STRUCT);
    append_composite_type_field(variant, "discr", integer);
    append_composite_type_field(variant, "variants", variants);
    allocate_vaza_aux(variant);

    type *table = arch_composite_type(arch, "ada__tags__dispatch_table", TYPE_CODE_STRUCT);
    append_composite_type_field(table, "prims_ptr", integer);
    tagged = arch_composite_type(arch, "pck__parent", TYPE_CODE_STRUCT);
    append_composite_type_field(tagged, "_tag", pointer_type_of(table));
    append_composite_type_field(tagged, "x", integer);

    aligner = arch_composite_type(arch, "pck__ap___PAD", TYPE_CODE_STRUCT);
    append_composite_type_field(aligner, "F", pointer_type_of(integer));
    aligned_record = arch_composite_type(arch, "pck__aprec", TYPE_CODE_STRUCT);
    append_composite_type_field(aligned_record, "f", aligner);
  }
};

void print(value *v) {
  string_file out;
  value_print_options options;
  copy_user_print_options(&options);
  value_print_common(v, &out, 0, &options, current_language());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static expression_fuzz::fuzz_ui *ui_state = new expression_fuzz::fuzz_ui;
  static fixture *f = new fixture;
  if (size < 3) return 0;
  select_language(language_ada);
  zektest::memory_fake memory;
  for (size_t i = 3; i < size; i++) memory.bytes[base_address + i - 3] = data[i];
  scoped_top_target top(&memory);
  unsigned a = data[1], b = data[2];
  try {
    scoped_value_mark mark;
    switch (data[0] % 5) {
      case 0: {
        value *v = value_lazy_at(f->fat, base_address);
        print(v);
        print(ada_array_to_simple(v));
        break;
      }
      case 1:
        print(ada_fixed_value_of(value_lazy_at(f->variant, base_address + a % 16)));
        break;
      case 2:
        print(ada_fixed_value_of(value_lazy_at(f->tagged, base_address + a % 16)));
        break;
      case 3: {
        std::vector<uint8_t> bytes(data + 3, data + size);
        print(ada_packed_component_value(nullptr, bytes.data(), bytes.size(), a % 8, b % 8,
                                         static_cast<int>(b), f->integer));
        break;
      }
      default:
        // Damaged debug information may make the aligner smaller than the
        // access it holds.
        TYPE_LENGTH(f->aligner) = TYPE_LENGTH(f->aligned_record) = a % 8;
        print(value_lazy_at(f->aligned_record, base_address));
        break;
    }
  } catch (const zek_exception_error &) {
  }
  expression_fuzz::end_input(*ui_state);
  return 0;
}
