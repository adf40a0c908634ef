// Ada arrays through their named interfaces, over the offline Ada fixture
// of tests/zek-ada (values.s, linked by our as and ld, its bytes served by
// the memory fake): bounds, lengths and elements of plain arrays, fat and
// thin descriptors, the dimension checks, strings, empty arrays, and the
// positions and encodings of scalars.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <string>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_components.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_scalars.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/tests/dwarf_test_env.h"
#include "zek/tests/linked_program.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/eval.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"

namespace zektest {
namespace {

class AdaArraysTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    set_target_zekarch(arch_.get());
    cli_styling = false;
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    dwarftest::ensure_dwarf_reading();
    reset_language_state();
    _initialize_ada_exp();
    select_language(language_ada);
    top_ = std::make_unique<scoped_top_target>(&mem_);
    std::string path =
        dwarftest::build_fixture(dir_, std::string(ZEK_ADA_DATA_DIR "/") + fixture());
    fixture_image image = read_image(path);
    ASSERT_EQ(image.error, "");
    for (const fixture_image::section &s : image.sections)
      for (size_t i = 0; i < s.bytes.size(); ++i) mem_.bytes[s.vma + i] = s.bytes[i];
    ASSERT_NE(add_symbol_file_by_name(path.c_str(), 0, nullptr, 0), nullptr);
  }
  void TearDown() override {
    top_.reset();
    free_all_objfiles();
    value_chain_release_all();
    reset_language_state();
    TypeTest::TearDown();
  }
  static std::string error_of(const std::function<void()> &call) {
    try {
      call();
    } catch (const zek_exception_error &e) {
      return e.what();
    }
    return "";
  }
  value *eval(const char *text) { return parse_eval_expression(text); }
  // The assembly of tests/zek-ada the program is built from.
  virtual const char *fixture() const { return "values.s"; }

  memory_fake mem_;
  std::unique_ptr<scoped_top_target> top_;
  testsupport::scratch_dir dir_{"zek-ada-arrays"};
};

// 'First, 'Last and 'Length of plain arrays and of both kinds of
// descriptor, and the errors for a dimension the array lacks and for a
// null descriptor.
TEST_F(AdaArraysTest, BoundsAndLengths) {
  struct bound_case {
    const char *array;
    int64_t first, last, length;
  } cases[] = {
      {"pck.arr0", 0, 2, 3},
      {"pck.arr1", 1, 3, 3},
      {"pck.fp", 2, 4, 3},
      {"pck.tp", 3, 5, 3},
  };
  for (const bound_case &c : cases) {
    value *v = eval(c.array);
    EXPECT_EQ(ada_array_bound_of_value(v, 1, 0), c.first) << c.array;
    EXPECT_EQ(ada_array_bound_of_value(v, 1, 1), c.last) << c.array;
    EXPECT_EQ(ada_array_length_of_value(v, 1), c.length) << c.array;
    EXPECT_EQ(error_of([&] { ada_array_length_of_value(v, 2); }),
              "invalid dimension number to 'length")
        << c.array;
  }
  type *arr1 = value_type(eval("pck.arr1"));
  EXPECT_EQ(ada_array_bound_of_type(arr1, 1, 0), 1);
  EXPECT_EQ(ada_array_bound_of_type(arr1, 1, 1), 3);
  // What is no array has the empty bounds 0 .. -1.
  EXPECT_EQ(ada_array_bound_of_type(value_type(eval("pck.x")), 1, 1), -1);
  EXPECT_EQ(error_of([&] { ada_array_bound_of_value(eval("pck.nfp"), 1, 0); }),
            "Bounds unavailable for null array pointer.");
  EXPECT_EQ(ada_descriptor_bound_bitsize(value_type(eval("pck.fp")), 1, 1), 32);
}

// Dimensions, element and index types, strings and the simple array a
// descriptor stands for.
TEST_F(AdaArraysTest, ShapesOfArrayTypes) {
  type *fp = value_type(eval("pck.fp"));
  type *arr1 = value_type(eval("pck.arr1"));
  type *str = value_type(eval("pck.str"));
  type *integer = value_type(eval("pck.x"));
  EXPECT_EQ(ada_array_dimensions(fp), 1);
  EXPECT_EQ(ada_array_dimensions(arr1), 1);
  EXPECT_EQ(ada_array_dimensions(integer), 0);
  EXPECT_EQ(check_typedef(ada_array_element_type_of(fp, -1)), check_typedef(integer));
  EXPECT_EQ(check_typedef(ada_array_element_type_of(arr1, 1)), check_typedef(integer));
  EXPECT_EQ(ada_array_element_type_of(integer, 1), nullptr);
  EXPECT_EQ(TYPE_CODE(check_typedef(ada_simple_array_type_of(fp))), TYPE_CODE_ARRAY);
  EXPECT_EQ(ada_simple_array_type_of(arr1), arr1);
  ASSERT_NE(ada_array_index_type(fp, 1, "first"), nullptr);
  EXPECT_EQ(TYPE_CODE(check_typedef(ada_array_index_type(arr1, 1, "first"))), TYPE_CODE_INT);
  EXPECT_EQ(error_of([&] { ada_array_index_type(arr1, 3, "last"); }),
            "invalid dimension number to 'last");
  EXPECT_EQ(error_of([&] { ada_array_index_type(integer, 1, "range"); }),
            "invalid dimension number to 'range");
  EXPECT_TRUE(ada_is_string(str));
  EXPECT_FALSE(ada_is_string(arr1));
  EXPECT_FALSE(ada_is_string(pointer_type_of(str)));

  value *empty = ada_empty_array_value(arr1, 5, 2);
  EXPECT_EQ(TYPE_LENGTH(check_typedef(value_type(empty))), 0u);
  EXPECT_EQ(ada_array_bound_of_value(empty, 1, 0), 5);
  EXPECT_EQ(ada_array_bound_of_value(empty, 1, 1), 4);
  EXPECT_EQ(ada_array_length_of_value(ada_empty_array_value(arr1, 7, 8), 1), 2);
}

// Elements by index from each kind of array; one index too many.
TEST_F(AdaArraysTest, Subscripts) {
  struct subscript_case {
    const char *array;
    int64_t index, element;
  } cases[] = {
      {"pck.arr0", 0, 1},
      {"pck.arr1", 3, 3},
      {"pck.fp", 3, 20},
      {"pck.tp", 5, 9},
  };
  type *integer = value_type(eval("pck.x"));
  for (const subscript_case &c : cases) {
    value *index = value_from_integer(integer, c.index);
    EXPECT_EQ(value_to_longest(ada_subscript_value(eval(c.array), 1, &index)), c.element)
        << c.array;
  }
  value *two[] = {value_from_integer(integer, 1), value_from_integer(integer, 1)};
  EXPECT_EQ(error_of([&] { ada_subscript_value(eval("pck.arr1"), 2, two); }),
            "too many subscripts (1 expected)");
}

// A descriptor whose bounds do not fit an int is refused, however few
// elements they give.
TEST_F(AdaArraysTest, BoundsOutsideTheIntRange) {
  type *integer = value_type(eval("pck.x"));
  type *wide = init_type_integer(of_.get(), 64, 0, "long_long_integer");
  type *data = make_array_type(nullptr, integer, make_constant_range_type(nullptr, integer, 1, 1));
  type *bounds = objfile_struct("pck__w___XUB", {field("LB0", wide, 0), field("UB0", wide, 64)});
  TYPE_LENGTH(bounds) = 16;
  type *fat = objfile_struct("pck__w", {field("P_ARRAY", pointer_type_of(data), 0),
                                        field("P_BOUNDS", pointer_type_of(bounds), 32)});
  TYPE_LENGTH(fat) = 8;
  ASSERT_TRUE(ada_is_array_descriptor(fat));
  mem_.put_words(0x7000, {0x7100, 0x7200});
  mem_.put_words(0x7100, {7, 8});
  mem_.put_words(0x7200, {1, 0, 1, 1});
  EXPECT_EQ(error_of([&] { ada_array_to_simple_pointer(value_lazy_at(fat, 0x7000)); }),
            "Value out of range.");
  mem_.put_words(0x7200, {0, 1, 0, 2});
  value *p = ada_array_to_simple_pointer(value_lazy_at(fat, 0x7000));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(ada_array_length_of_value(p, 1), 2);
}

// 'POS by literal index, refused for characters; moduli; range encodings.
TEST_F(AdaArraysTest, ScalarPositionsAndEncodings) {
  type *integer = value_type(eval("pck.x"));
  type *gaps = objfile_struct("pck__gaps", {}, TYPE_CODE_ENUM);
  TYPE_LENGTH(gaps) = 1;
  TYPE_NFIELDS(gaps) = 3;
  TYPE_FIELDS(gaps) = static_cast<type_field *>(type_obstack_zalloc(gaps, 3 * sizeof(type_field)));
  const char *names[] = {"pck__a", "pck__b", "pck__d"};
  for (int i = 0; i < 3; i++) {
    TYPE_FIELD(gaps, i).name = names[i];
    TYPE_FIELD(gaps, i).loc.enumval = int64_t{1} << i;
  }
  for (int i = 0; i < 3; i++)
    EXPECT_EQ(ada_position_of(value_from_integer(gaps, int64_t{1} << i)), i);
  EXPECT_EQ(error_of([&] { ada_position_of(value_from_integer(gaps, 3)); }),
            "enumeration value is invalid: can't find 'POS");
  EXPECT_EQ(ada_position_of(value_from_integer(integer, -4)), -4);
  EXPECT_EQ(error_of([&] { ada_position_of(eval("pck.str")); }),
            "'POS only defined on discrete types");
  EXPECT_EQ(ada_modulus_of(value_type(eval("pck.b"))), 256u);

  EXPECT_TRUE(ada_name_has_range_encoding("pck__t___XDLU_1__10"));
  EXPECT_FALSE(ada_name_has_range_encoding("pck__t___XF_1_10"));
  EXPECT_FALSE(ada_name_has_range_encoding(nullptr));

  // Discriminant-named bounds: the name runs to the next "__".
  type *r = objfile_struct("pck__r", {field("n", integer, 0), field("m", integer, 32)});
  TYPE_LENGTH(r) = 8;
  const zek_byte bytes[8] = {0, 0, 0, 5, 0, 0, 0, 9};
  ada_record_context d{r, bytes, sizeof bytes};
  size_t pos = 0;
  int64_t bound = 0;
  ASSERT_TRUE(ada_scan_discriminant_bound("m__n", &pos, &d, &bound));
  EXPECT_EQ(bound, 9);
  EXPECT_EQ(pos, 1u);
  pos = 3;
  ASSERT_TRUE(ada_scan_discriminant_bound("m__n", &pos, &d, &bound));
  EXPECT_EQ(bound, 5);
  pos = 0;
  EXPECT_FALSE(ada_scan_discriminant_bound("q", &pos, &d, &bound));
  EXPECT_FALSE(ada_scan_discriminant_bound("m", &pos, nullptr, &bound));
  EXPECT_FALSE(ada_scan_discriminant_bound("", &pos, &d, &bound));
}

// The values printed for descriptors are their arrays; others are fixed.
TEST_F(AdaArraysTest, DecodedValues) {
  value *fp = ada_decoded_value(eval("pck.fp"));
  ASSERT_EQ(TYPE_CODE(check_typedef(value_type(fp))), TYPE_CODE_ARRAY);
  EXPECT_EQ(ada_array_bound_of_value(fp, 1, 0), 2);
  EXPECT_EQ(value_to_longest(value_element_at(fp, 4, 2)), 30);
  EXPECT_EQ(value_to_longest(ada_decoded_value(eval("pck.x"))), value_to_longest(eval("pck.x")));
  EXPECT_EQ(error_of([&] { ada_decoded_value(eval("pck.nfp")); }),
            "Bounds unavailable for null array pointer.");
  type *arr1 = value_type(eval("pck.arr1"));
  EXPECT_EQ(ada_decoded_type(arr1), arr1);
}

// Arguments as their formal parameters need them; what would need the
// program to allocate memory is refused without a process.
TEST_F(AdaArraysTest, ActualArguments) {
  value *x = eval("pck.x");
  type *integer = value_type(x);
  CORE_ADDR x_address = value_address(x);
  EXPECT_EQ(ada_target_pointer_bits(x, pointer_type_of(integer)), x_address);
  EXPECT_EQ(ada_force_to_memory(x), x);
  EXPECT_EQ(ada_convert_actual_argument(x, pointer_type_of(integer)), x);
  value *by_reference = ada_convert_actual_argument(x, reference_type_of(integer, TYPE_CODE_REF));
  EXPECT_EQ(TYPE_CODE(value_type(by_reference)), TYPE_CODE_REF);
  EXPECT_EQ(value_address(value_strip_reference(by_reference)), x_address);
  EXPECT_EQ(ada_convert_actual_argument(x, integer), x);

  // A descriptor passed for an access to a plain array: its data.
  value *fp = eval("pck.fp");
  type *arr1 = value_type(eval("pck.arr1"));
  value *data = ada_convert_actual_argument(fp, pointer_type_of(arr1));
  EXPECT_EQ(value_to_address(data), value_address(eval("pck.fp(2)")));

  // An aligner gets the object at its field's place.
  type *aligner = objfile_struct("pck__al", {field("F", integer, 32)});
  TYPE_LENGTH(aligner) = 8;
  value *wrapped = ada_convert_actual_argument(value_from_integer(integer, 7), aligner);
  const zek_byte *bytes = value_get_contents(wrapped);
  EXPECT_EQ(std::string(bytes, bytes + 8), std::string("\0\0\0\0\0\0\0\7", 8));

  std::string refused = error_of([&] { ada_force_to_memory(value_from_integer(integer, 1)); });
  EXPECT_EQ(refused, "evaluation of this expression requires the target program to be active");
  EXPECT_EQ(error_of([&] { ada_convert_actual_argument(eval("pck.arr1"), value_type(fp)); }),
            refused);
}

// A descriptor of packed data: the array it gives has the packed
// element size, and only the bytes those bits take.
TEST_F(AdaArraysTest, PackedDataBehindADescriptor) {
  type *integer = value_type(eval("pck.x"));
  type *boolean = init_type_boolean(of_.get(), 8, 1, "boolean");
  type *data = make_array_type(nullptr, boolean, make_constant_range_type(nullptr, integer, 1, 1));
  type *bounds =
      objfile_struct("pck__pb___XUB", {field("LB0", integer, 0), field("UB0", integer, 32)});
  TYPE_LENGTH(bounds) = 8;
  type *fat = objfile_struct("pck__pb___XP1", {field("P_ARRAY", pointer_type_of(data), 0),
                                               field("P_BOUNDS", pointer_type_of(bounds), 32)});
  TYPE_LENGTH(fat) = 8;
  mem_.put_words(0x7000, {0x7100, 0x7200});
  mem_.put(0x7100, {0xa0, 0xff, 0xff, 0xff});
  mem_.put_words(0x7200, {1, 4});
  value *array = ada_array_to_simple(value_lazy_at(fat, 0x7000));
  EXPECT_EQ(TYPE_LENGTH(check_typedef(value_type(array))), 1u);
  const int expected[] = {1, 0, 1, 0};
  for (int i = 1; i <= 4; i++) {
    value *index = value_from_integer(integer, i);
    EXPECT_EQ(value_to_longest(ada_subscript_value(array, 1, &index)), expected[i - 1]) << i;
  }
}

// The program of packed arrays and records laid out by discriminants.
class AdaFixedArraysTest : public AdaArraysTest {
 protected:
  const char *fixture() const override { return "objects.s"; }
  // The bounds of an array type's first index.
  static std::pair<int64_t, int64_t> bounds_of(type *array) {
    int64_t low = 0, high = 0;
    EXPECT_GE(discrete_type_bounds(check_typedef(TYPE_INDEX_TYPE(array)), &low, &high), 0);
    return {low, high};
  }
};

// A packed array is fixed as the array its bits stand for: its elements
// keep their bit size and its length counts bits, not elements.
TEST_F(AdaFixedArraysTest, PackedArraysAreDecoded) {
  struct packed_case {
    const char *object;
    unsigned bits;
    uint64_t length;
    int64_t low, high;
  } cases[] = {
      {"pck.flags", 1, 2, 1, 10},
      {"pck.tri", 3, 2, 1, 4},
      {"pck.dyn", 2, 1, 1, 4},
  };
  for (const packed_case &c : cases) {
    type *storage = value_type(eval(c.object));
    type *fixed = ada_fix_array_type(storage);
    ASSERT_NE(fixed, check_typedef(storage)) << c.object;
    ASSERT_EQ(TYPE_CODE(fixed), TYPE_CODE_ARRAY) << c.object;
    EXPECT_EQ(TYPE_FIELD_BITSIZE(fixed, 0), c.bits) << c.object;
    EXPECT_EQ(TYPE_LENGTH(fixed), c.length) << c.object;
    EXPECT_EQ(bounds_of(fixed), std::make_pair(c.low, c.high)) << c.object;
    EXPECT_TRUE(TYPE_FIXED_INSTANCE(fixed)) << c.object;
    EXPECT_EQ(ada_fix_array_type(fixed), fixed) << c.object;
  }
  // Without its shadow type the storage stays as it is.
  type *lost = value_type(eval("pck.lost"));
  EXPECT_EQ(ada_fix_array_type(lost), check_typedef(lost));
}

// A component's bounds come from the discriminants of the record holding
// it, read where the record laid out so far puts them: packed flags as
// many as n (their bytes counted from bits), a string as long as the
// second of two discriminants.
TEST_F(AdaFixedArraysTest, ComponentBoundsFromDiscriminants) {
  struct flags_case {
    int n;
    uint64_t flag_bytes, record_length;
  } cases[] = {
      {10, 2, 8},
      {20, 3, 8},
      {33, 5, 12},
      {0, 0, 4},
  };
  // The declared types: an object's value is fixed already.
  type *pd = ada_find_type_by_name("pck__pdrec");
  ASSERT_NE(pd, nullptr);
  for (const flags_case &c : cases) {
    zek_byte bytes[16] = {};
    bytes[3] = static_cast<zek_byte>(c.n);
    type *fixed = ada_fixed_type_of(pd, bytes, sizeof bytes);
    ASSERT_EQ(TYPE_NFIELDS(fixed), 2) << c.n;
    type *flags = check_typedef(TYPE_FIELD_TYPE(fixed, 1));
    EXPECT_EQ(TYPE_FIELD_BITSIZE(flags, 0), 1u) << c.n;
    EXPECT_EQ(TYPE_LENGTH(flags), c.flag_bytes) << c.n;
    EXPECT_EQ(bounds_of(flags), std::make_pair(int64_t{1}, int64_t{c.n})) << c.n;
    EXPECT_EQ(TYPE_LENGTH(fixed), c.record_length) << c.n;
  }
  // a = 5, b = 2.
  zek_byte two[16] = {0, 0, 0, 5, 0, 0, 0, 2, 'x', 'y'};
  type *td = ada_fixed_type_of(ada_find_type_by_name("pck__tdrec"), two, sizeof two);
  ASSERT_EQ(TYPE_NFIELDS(td), 3);
  EXPECT_EQ(TYPE_FIELD_BITPOS(td, 2), 64);
  EXPECT_EQ(bounds_of(check_typedef(TYPE_FIELD_TYPE(td, 2))),
            std::make_pair(int64_t{1}, int64_t{2}));
  EXPECT_EQ(TYPE_LENGTH(td), 12u);
}

}  // namespace
}  // namespace zektest
