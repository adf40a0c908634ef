// The value object: bit ranges, the size limit, counts and the chain,
// copies, target integers and bit fields, fetching through a memory fake,
// components, casts, assignment and arithmetic.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <cstring>
#include <map>

#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/arch/frame.h"
#include "zek/arch/frame_base.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/arch_defaults.h"
#include "zek/tests/frame_fake.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/support/pager.h"
#include "zek/target/target.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/symbol_impl_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/tests/memory_fake.h"
#include "zek/value/internalvar.h"
#include "zek/value/printcmd.h"
#include "zek/value/exp_opcode.h"
#include "zek/value/internalvar.h"
#include "zek/value/target_float.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/convenience_cmds.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

// Base fixture for the tests that build values. Values sit on a global chain, and convenience
// variables, the size limit and the current language are global as well, so SetUp puts the limit
// and language into a known state and TearDown clears what a test left behind. A derived fixture
// has to call both in the usual nesting: base SetUp first, base TearDown last.
class ValueTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    // The size tests count on exactly this number: an array of 65536 chars is accepted and one of
    // 65537 is refused.
    max_value_size() = 65536;
    // Expressions are read as C, as at start-up.
    reset_language_state();
    // The language is chosen after the reset, since a reset that came later would undo the choice.
    select_language(language_c);
  }
  void TearDown() override {
    // Variables and chained values go before the base teardown, because values hold pointers to
    // types that belong to the running test's environment.
    clear_all_internalvars();
    value_chain_release_all();
    max_value_size() = 65536;
    reset_language_state();
    TypeTest::TearDown();
  }
  // Both bounds are inclusive, so array_of(char, 0, 65535) has 65536 elements and a length of
  // 65536 bytes.
  type *array_of(type *element, int64_t low, int64_t high) {
    return array_type_for_range(element, low, high);
  }
  // An int-typed value of n.
  value *num(LONGEST n, type *t = nullptr) { return value_from_integer(t ? t : bt_->bt_int, n); }
  // Returns the bytes of the value's own type, not of a larger enclosing type. Asking for the
  // contents fetches a lazy value first and raises an error if a byte is unavailable or optimized
  // out, so call it only on values that can be read completely. Typedefs are stripped before the
  // length is taken.
  static std::vector<uint8_t> bytes_of(value *v) {
    const zek_byte *b = value_get_contents(v);
    return std::vector<uint8_t>(b, b + TYPE_LENGTH(check_typedef(value_type(v))));
  }
};

// ---- bit ranges

struct range_case {
  // Also becomes the suffix of the generated test's name, so it must be unique in the table and
  // hold only letters, digits and underscores.
  const char *name;
  // Ranges before the insertion, sorted by offset and not overlapping. Offsets and lengths are in
  // bits, as {offset, length}.
  std::vector<bit_range> start;
  bit_range insert;
  std::vector<bit_range> expect;
};

// A range {offset, length} covers [offset, offset + length). Touching ranges merge: [0, 8) and [8,
// 16) become [0, 16). One uncovered bit keeps them apart: [0, 4) and [5, 6) leave bit 4 free. In
// "swallows_several" the new [0, 100) absorbs [10, 15) and [20, 25), while [200, 205) remains an
// entry of its own.
const range_case range_cases[] = {
    {"touching_merge", {{0, 8}}, {8, 8}, {{0, 16}}},
    {"inside_unchanged", {{0, 16}}, {4, 2}, {{0, 16}}},
    {"swallows_several", {{10, 5}, {20, 5}, {200, 5}}, {0, 100}, {{0, 100}, {200, 5}}},
    {"gap_kept", {{0, 4}}, {5, 1}, {{0, 4}, {5, 1}}},
    {"before_touching", {{8, 8}}, {0, 8}, {{0, 16}}},
    {"bridges_two", {{0, 4}, {8, 4}}, {4, 4}, {{0, 12}}},
};

class RangeInsert : public ::testing::TestWithParam<range_case> {};

TEST_P(RangeInsert, Merges) {
  // The insertion changes the vector in place and the parameter is const, so the test works on a
  // copy.
  std::vector<bit_range> v = GetParam().start;
  range_vector_insert(v, GetParam().insert.offset, GetParam().insert.length);
  EXPECT_EQ(v, GetParam().expect);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeInsert, ::testing::ValuesIn(range_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(RangeVector, OverlapsAndCopyShifted) {
  std::vector<bit_range> v{{8, 8}, {32, 4}};
  // Bit 15 is the last bit of [8, 16), so a window of a single bit there still overlaps.
  EXPECT_TRUE(range_vector_overlaps(v, 15, 1));
  // The window [16, 32) fills the gap between the two ranges exactly. It shares no bit with
  // either, because range ends are exclusive.
  EXPECT_FALSE(range_vector_overlaps(v, 16, 16));
  EXPECT_TRUE(range_vector_overlaps(v, 0, 33));
  // The window [20, 40) misses [8, 16) and meets [32, 36), which is entry 1 of the vector.
  EXPECT_EQ(first_overlapping_range(v, 0, 20, 20), 1);
  // No range reaches bit 40, and -1 reports that nothing overlaps.
  EXPECT_EQ(first_overlapping_range(v, 0, 40, 4), -1);
  std::vector<bit_range> d;
  // Each range is clipped to the window and then moved so that bit 12 lands on bit 100. [8, 16) is
  // cut to [12, 16) and becomes {100, 4}; [32, 36) is cut to [32, 34) and becomes {100 + 20, 2}.
  range_vector_copy_shifted(d, 100, v, 12, 22);  // window [12, 34)
  EXPECT_EQ(d, (std::vector<bit_range>{{100, 4}, {120, 2}}));
}

// ---- the size limit

TEST_F(ValueTest, SizeLimitAllowsExactlyTheLimit) {
  // 65536 elements of one byte equal the limit, and the limit itself is still allowed.
  type *ok = array_of(bt_->bt_char, 0, 65535);
  EXPECT_EQ(error_of([&] { new_value(ok); }), "");
  type *big = array_of(bt_->bt_char, 0, 65536);
  // A type with a name is named in the message. MaxValueSizeSetting shows the wording for a type
  // without one.
  TYPE_NAME(big) = "big_t";
  EXPECT_EQ(error_of([&] { new_value(big); }),
            "value of type `big_t' requires 65537 bytes, which is more than max-value-size");
  // -1 switches the limit off; "set max-value-size unlimited" stores the same number.
  max_value_size() = -1;
  EXPECT_EQ(error_of([&] { new_value(big); }), "");
}

TEST_F(ValueTest, SizeLimitPrintsSixtyFourBitLengthsWhole) {
  // 2^32 + 5 bytes: a 32-bit print would show 5.
  type *huge = array_of(bt_->bt_char, 0, (int64_t{1} << 32) + 4);
  // Making a lazy value needs no buffer, so even this type passes here. The limit applies when the
  // contents are allocated.
  value *v = new_lazy_value(huge);
  EXPECT_EQ(error_of([&] { allocate_value_contents_checked(v); }),
            "value requires 4294967301 bytes, which is more than max-value-size");
  // The check comes before the allocation, so a refused value is left without a buffer.
  EXPECT_EQ(v->contents, nullptr);
}

// ---- counts and the chain

TEST_F(ValueTest, ReleaseToMarkFreesOnlyLaterValues) {
  value *kept = num(1);
  // The mark is simply the newest value on the chain, here the one just made. It does not add an
  // entry of its own.
  value *mark = value_chain_mark();
  size_t before = value_chain_length();
  // The results can be dropped because the chain holds the count that keeps each new value alive.
  num(2);
  num(3);
  EXPECT_EQ(value_chain_length(), before + 2);
  // Frees the values made after the mark. The marked value stays and is the newest again, which
  // the last check confirms.
  value_chain_release_to_mark(mark);
  EXPECT_EQ(value_chain_length(), before);
  EXPECT_EQ(value_chain_mark(), kept);
}

TEST_F(ValueTest, MarkNoLongerInChainEmptiesIt) {
  value *gone = num(1);
  // Detaching hands the chain's count to the returned holder, so the value is no longer found on
  // the chain but keeps a count of one.
  value_counted_ref held = value_detach_from_chain(gone);
  num(2);
  // The release walks the chain looking for the mark. As this one was detached it is never met,
  // and the walk frees everything, including the value 2 made afterwards.
  value_chain_release_to_mark(gone);
  EXPECT_EQ(value_chain_length(), 0u);
  // The detached value lives on with its holder's count.
  EXPECT_EQ(held->reference_count, 1);
  EXPECT_EQ(value_to_longest(held.get()), 1);
}

TEST_F(ValueTest, DetachedValueSurvivesAndTakeAfterMarkIsNewestFirst) {
  value *mark = num(0);
  value *a = num(1);
  value *b = num(2);
  value_counted_ref keep = value_detach_from_chain(a);
  // The chain now holds the mark and b, since a was detached. Only b is newer than the mark, so
  // one value comes back, and the vector now owns its count.
  std::vector<value_counted_ref> taken = value_chain_take_after_mark(mark);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].get(), b);
  value_chain_release_all();
  EXPECT_EQ(value_to_longest(keep.get()), 1);
}

TEST_F(ValueTest, ParentHeldByBitfield) {
  value *whole = num(0x12345678);
  // The child is detached so that releasing the chain below cannot free it along with the rest.
  value_counted_ref child = value_detach_from_chain(new_lazy_value(bt_->bt_int));
  // Setting a parent takes a count on it. Without that count the release below would free the
  // whole value while the child still pointed to it.
  value_set_parent(child.get(), whole);
  value_chain_release_all();
  EXPECT_EQ(whole->reference_count, 1);  // the child's count only
  // Dropping the child also gives up the last count on its parent, so the parent must not be
  // touched after this line.
  child.reset();
}

// ---- copies and accessors

TEST_F(ValueTest, DuplicateOfLazyStaysLazyAndKeepsMarks) {
  value *lazy = new_lazy_value(bt_->bt_int);
  // The location is filled in by hand, so no target is needed: nothing in this test reads address
  // 0x40.
  lazy->lval = lval_memory;
  lazy->location.address = 0x40;
  value *copy = value_duplicate(lazy);
  EXPECT_TRUE(value_lazy(copy));
  EXPECT_EQ(copy->contents, nullptr);
  EXPECT_EQ(value_address(copy), 0x40u);

  value *fetched = num(7);
  // Marking is done in bytes but recorded in bits: two bytes from byte 1 become offset 8, length
  // 16.
  value_mark_bytes_unavailable(fetched, 1, 2);
  value *copy2 = value_duplicate(fetched);
  EXPECT_EQ(copy2->unavailable, (std::vector<bit_range>{{8, 16}}));
}

TEST_F(ValueTest, GrowingEnclosingTypeKeepsBytes) {
  value *v = num(0x01020304);
  // The value's own type stays a 4-byte int while its buffer grows to the 8 bytes of the enclosing
  // type. The old bytes keep their place at the front and the added ones read as zero.
  value_set_enclosing_type(v, bt_->bt_long_long);
  // This accessor covers the whole enclosing type; value_get_contents would give only the value's
  // own type.
  const zek_byte *b = value_get_all_raw_contents(v);
  EXPECT_EQ(std::vector<uint8_t>(b, b + 8), (std::vector<uint8_t>{1, 2, 3, 4, 0, 0, 0, 0}));
}

// Each accessor belongs to one kind of location and checks for it. A plain number has no location,
// so all three calls stop on their assertion, and the expected text is the asserted condition
// itself.
TEST_F(ValueTest, WrongKindAccessorsAreInternalErrors) {
  value *v = num(1);
  EXPECT_TRUE(asserts([&] { value_computed_closure(v); }, "v->lval == lval_computed"));
  EXPECT_TRUE(asserts([&] { deprecated_value_regnum_hack(v); }, "value->lval == lval_register"));
  EXPECT_TRUE(asserts([&] { set_value_address(v, 1); }, "value->lval == lval_memory"));
}

// ---- target integers

struct int_case {
  const char *name;
  // The integer as it lies in target memory, lowest address first. Its size is the integer's
  // width.
  std::vector<uint8_t> bytes;
  int order;
  // The same bytes read as two's complement, while as_unsigned is the plain magnitude. Widths with
  // the top bit set give two different numbers.
  LONGEST as_signed;
  ULONGEST as_unsigned;
};

// Two bytes ff fe in big-endian order are 0xfffe, which is 65534 unsigned and 65534 - 65536 = -2
// signed. Little-endian needs the bytes the other way round for the same number. Three bytes work
// too: 0x010203 is 66051. No bytes at all read as 0.
const int_case int_cases[] = {
    {"be_minus_two", {0xff, 0xfe}, ZEKARCH_BIG, -2, 0xfffe},
    {"le_minus_two", {0xfe, 0xff}, ZEKARCH_LITTLE, -2, 0xfffe},
    {"be_three_bytes", {0x01, 0x02, 0x03}, ZEKARCH_BIG, 66051, 66051},
    {"empty", {}, ZEKARCH_BIG, 0, 0},
    {"be_eight", {0x80, 0, 0, 0, 0, 0, 0, 1}, ZEKARCH_BIG, INT64_MIN + 1, 0x8000000000000001u},
};

class TargetInteger : public ::testing::TestWithParam<int_case> {};

// Reading and then writing the result in the same width and order must restore the bytes, through
// the signed pair as well as the unsigned pair. For the empty row every size is zero, so the
// pointers passed along must not be dereferenced.
TEST_P(TargetInteger, ReadsAndWritesBack) {
  const int_case &c = GetParam();
  EXPECT_EQ(bytes_to_signed_integer(c.bytes.data(), c.bytes.size(), c.order), c.as_signed);
  EXPECT_EQ(bytes_to_unsigned_integer(c.bytes.data(), c.bytes.size(), c.order), c.as_unsigned);
  std::vector<uint8_t> out(c.bytes.size());
  signed_integer_to_bytes(out.data(), out.size(), c.order, c.as_signed);
  EXPECT_EQ(out, c.bytes);
  unsigned_integer_to_bytes(out.data(), out.size(), c.order, c.as_unsigned);
  EXPECT_EQ(out, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Scalars, TargetInteger, ::testing::ValuesIn(int_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(TargetIntegerLimits, NineBytesRefused) {
  uint8_t b[9] = {};
  try {
    bytes_to_signed_integer(b, 9, ZEKARCH_BIG);
    // Reached only if the read did not raise. FAIL returns from the test, so the store checks
    // below are then skipped.
    FAIL();
  } catch (const zek_exception &ex) {
    EXPECT_STREQ(ex.what(), "That operation is not available on integers of more than 8 bytes.");
  }
  // Past eight bytes a store repeats the sign (signed) or zero (unsigned).
  signed_integer_to_bytes(b, 9, ZEKARCH_BIG, -1);
  // In big-endian order byte 0 of nine lies above the eight bytes the number fills, so it holds
  // only the extension: 0xff for -1 when signed.
  EXPECT_EQ(b[0], 0xff);
  unsigned_integer_to_bytes(b, 9, ZEKARCH_BIG, ~0ull);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[1], 0xff);
}

struct resize_case {
  const char *name;
  // The source is fixed at two bytes in the test body, so 4 widens and 1 narrows.
  size_t dest_size;
  bool is_signed;
  int order;
  std::vector<uint8_t> expect;
};

// The source bytes are 80 01. Big-endian they are 0x8001, negative when signed, so widening adds
// ff ff in front, or 00 00 when unsigned. Little-endian they are 0x0180 = 384, positive, so even
// the signed case adds zeros at the end. Narrowing keeps the low-order byte, which is the last one
// in big-endian order and the first in little-endian.
const resize_case resize_cases[] = {
    {"be_signed_wider", 4, true, ZEKARCH_BIG, {0xff, 0xff, 0x80, 0x01}},
    {"be_unsigned_wider", 4, false, ZEKARCH_BIG, {0x00, 0x00, 0x80, 0x01}},
    {"be_narrower", 1, true, ZEKARCH_BIG, {0x01}},
    {"le_signed_wider", 4, true, ZEKARCH_LITTLE, {0x80, 0x01, 0x00, 0x00}},
    {"le_narrower", 1, true, ZEKARCH_LITTLE, {0x80}},
};

class ResizeInteger : public ::testing::TestWithParam<resize_case> {};

TEST_P(ResizeInteger, FillsHighBytes) {
  const resize_case &c = GetParam();
  const uint8_t source[2] = {0x80, 0x01};
  // The buffer starts as 0xaa, which appears in no expected result, so a byte the function fails
  // to write is noticed.
  std::vector<uint8_t> out(c.dest_size, 0xaa);
  resize_integer_bytes(out.data(), out.size(), source, 2, c.is_signed, c.order);
  EXPECT_EQ(out, c.expect);
}

INSTANTIATE_TEST_SUITE_P(Scalars, ResizeInteger, ::testing::ValuesIn(resize_cases),
                         [](const auto &p) { return std::string(p.param.name); });

// ---- bit fields and scalars of types

TEST_F(ValueTest, ExtractBitFieldSignedAndUnsigned) {
  const uint8_t bytes[4] = {0x00, 0x07, 0x00, 0x00};  // bits 13..15 set (big-endian)
  // The last two arguments are bit position and size. Three set bits are 111, which is -1 in a
  // signed type and 7 in an unsigned one.
  EXPECT_EQ(extract_bit_field(bt_->bt_int, bytes, 4, 13, 3), -1);
  EXPECT_EQ(extract_bit_field(bt_->bt_unsigned_int, bytes, 4, 13, 3), 7);
  // A size of zero means the field is not a bit field, and the whole type is read.
  EXPECT_EQ(extract_bit_field(bt_->bt_int, bytes, 4, 0, 0), 0x00070000);
}

// Damaged debug information: a field past the bytes it is read from, a
// whole field of a type of no length (a type holding itself), a negative
// position.
TEST_F(ValueTest, ExtractBitFieldOutsideItsBytesIsRefused) {
  const uint8_t bytes[4] = {1, 2, 3, 4};
  // Bits 30 to 32 are wanted but four bytes end at bit 31.
  EXPECT_THROW(extract_bit_field(bt_->bt_int, bytes, 4, 30, 3), zek_exception_error);
  // A whole int starting at bit 8 would run to bit 39, past the 32 bits given.
  EXPECT_THROW(extract_bit_field(bt_->bt_int, bytes, 4, 8, 0), zek_exception_error);
  // The type needs four bytes but the caller offers two, so the buffer size has to be checked and
  // not just the type's length.
  EXPECT_THROW(extract_bit_field(bt_->bt_int, bytes, 2, 0, 0), zek_exception_error);
  // No length is ever set for this type, so it stays at zero.
  type *empty = arch_composite_type(arch_.get(), "holds_itself", TYPE_CODE_STRUCT);
  EXPECT_THROW(extract_bit_field(empty, bytes, 4, 0, 0), zek_exception_error);
  EXPECT_THROW(extract_bit_field(bt_->bt_int, bytes, 4, -8, 4), zek_exception_error);
  // The accepted limit: bits 29 to 31 end exactly with the buffer. The last byte is 0x04, whose
  // low three bits are 100, so the result is 4.
  EXPECT_EQ(extract_bit_field(bt_->bt_unsigned_int, bytes, 4, 29, 3), 4);
}

// A type of no bytes (damaged debug information) comes with no buffer.
TEST_F(ValueTest, ValueOfNoBytesNeedsNoBuffer) {
  type *empty = arch_composite_type(arch_.get(), "no_bytes", TYPE_CODE_STRUCT);
  std::vector<zek_byte> none;
  // data() of an empty vector may be null, so nothing may be read through it when the length is
  // zero.
  value *v = value_from_bytes(empty, none.data());
  EXPECT_EQ(TYPE_LENGTH(check_typedef(value_type(v))), 0u);
}

TEST_F(ValueTest, StoreBitFieldTruncatesWithWarning) {
  uint8_t buf[2] = {0xff, 0xff};
  // -1 fits in four signed bits as 1111. The nibble was already all ones, so the buffer does not
  // change and no warning appears.
  store_bit_field(bt_->bt_int, buf, -1, 4, 4);
  EXPECT_EQ(err_.string(), "");
  EXPECT_EQ(buf[0], 0xff);
  // 17 is binary 10001. Only the low four bits, 0001, are stored, and the loss is reported as a
  // warning and not as an error, so the store still happens.
  store_bit_field(bt_->bt_int, buf, 17, 4, 4);
  EXPECT_NE(err_.string().find("Value does not fit in 4 bits."), std::string::npos);
  // Big-endian: bits 4..7 from the top are the low nibble of byte 0.
  EXPECT_EQ(buf[0], 0xf1);
  EXPECT_EQ(buf[1], 0xff);
}

TEST_F(ValueTest, RangeBiasAppliesToSignedPackingOnly) {
  type *range = make_constant_range_type(nullptr, bt_->bt_unsigned_char, 10, 20);
  // With a bias the stored number is the distance from it. Unpacking adds 10 to the stored 5 and
  // gives 15, and value_from_integer subtracts it again. value_from_unsigned_integer skips that
  // step and stores 15 itself, so the two are not interchangeable for a biased range.
  TYPE_RANGE_DATA(range)->bias = 10;
  const uint8_t five = 5;
  EXPECT_EQ(unpack_as_longest(range, &five), 15);
  EXPECT_EQ(bytes_of(value_from_integer(range, 15)), (std::vector<uint8_t>{5}));
  EXPECT_EQ(bytes_of(value_from_unsigned_integer(range, 15)), (std::vector<uint8_t>{15}));
}

TEST_F(ValueTest, ScalarErrorsName) {
  type *s = objfile_struct("s", {field("a", bt_->bt_int, 0)});
  // The tests set a struct's length by hand to agree with the fields they place in it.
  TYPE_LENGTH(s) = 4;
  const uint8_t b[4] = {};
  EXPECT_EQ(error_of([&] { unpack_as_longest(s, b); }), "Value can't be converted to integer.");
  uint8_t out[4];
  EXPECT_EQ(error_of([&] { pack_as_longest(out, s, 1); }),
            "Unexpected type (3) encountered for integer constant.");
}

TEST_F(ValueTest, PointersAreBigEndianAddresses) {
  type *p = pointer_type_of(bt_->bt_int);
  value *v = value_from_target_address(p, 0x4000a0b0);
  // Pointers of this architecture take four bytes, most significant first.
  EXPECT_EQ(bytes_of(v), (std::vector<uint8_t>{0x40, 0x00, 0xa0, 0xb0}));
  EXPECT_EQ(value_to_address(v), 0x4000a0b0u);
}

// ---- fetching through target memory

TEST_F(ValueTest, LazyMemoryValueReadsOnFirstUse) {
  memory_fake mem;
  mem.put(0x100, {0x00, 0x00, 0x01, 0x02, 0xff});
  // Puts the fake on top of the target stack for this scope. It is declared after the fake so that
  // it is destroyed first and the stack never refers to a dead target.
  scoped_top_target top(&mem);
  // Starts one byte into the data, so the int is 00 01 02 ff. No memory is read until its number
  // is asked for on the lines below.
  value *v = value_lazy_at(bt_->bt_int, 0x101);
  EXPECT_TRUE(value_lazy(v));
  EXPECT_EQ(value_to_longest(v), 0x000102ff);
  EXPECT_FALSE(value_lazy(v));
}

TEST_F(ValueTest, UnreadableAndUnavailableMemory) {
  memory_fake mem;
  mem.put(0x200, {1, 2, 3, 4});
  // This byte exists but may not be shown. That is a different case from an address with nothing
  // behind it, which is tried below at 0x9000.
  mem.unavailable[0x202] = true;
  scoped_top_target top(&mem);
  value *v = value_lazy_at(bt_->bt_int, 0x200);
  EXPECT_EQ(error_of([&] { value_get_contents(v); }), "value is not available");
  // The fetch itself went through and recorded which part is missing: byte 2 is bits 16 to 23.
  // Only the request for the complete contents raises the error.
  EXPECT_EQ(v->unavailable, (std::vector<bit_range>{{16, 8}}));
  // Availability is asked in bytes, while the marks above are kept in bits.
  EXPECT_FALSE(value_bytes_available(v, 2, 1));
  EXPECT_TRUE(value_bytes_available(v, 3, 1));

  value *bad = value_lazy_at(bt_->bt_int, 0x9000);
  EXPECT_EQ(error_of([&] { value_to_longest(bad); }), "Cannot access memory at address 0x9000");
  // A failed read leaves the value lazy, so its contents are never mistaken for fetched data.
  EXPECT_TRUE(value_lazy(bad));
  // Unreadable is not optimized out, and asking does not raise.
  EXPECT_FALSE(value_is_optimized_out(bad));
}

TEST_F(ValueTest, OptimizedOutMessagesByKind) {
  value *mem = new_optimized_out_value(bt_->bt_int);
  EXPECT_EQ(error_of([&] { value_get_contents(mem); }), "value has been optimized out");
  EXPECT_TRUE(value_fully_optimized_out(mem));
  value *reg = new_value(bt_->bt_int);
  // Both values carry the same kind of mark. The message is chosen by location: for a register, a
  // missing value means the frame did not save it.
  reg->lval = lval_register;
  value_mark_bytes_optimized_out(reg, 0, 4);
  EXPECT_EQ(error_of([&] { value_get_contents(reg); }), "register has not been saved in frame");
}

// ---- components

TEST_F(ValueTest, BitfieldPositionsFollowTheContainer) {
  // Field positions count bits from the start of the struct, most significant first. Bits 13 to 15
  // lie within the first int, whereas a field of three bits at 30 crosses into the next one.
  type_field f13 = field("a", bt_->bt_int, 13);
  f13.bitsize = 3;
  type_field f30 = field("b", bt_->bt_int, 30);
  f30.bitsize = 3;
  type *s = objfile_struct("bits", {f13, f30});
  TYPE_LENGTH(s) = 8;
  memory_fake mem;
  // Byte 1 is 07, which sets bits 13 to 15. Byte 3 is 03, which sets bits 30 and 31, and byte 4 is
  // 80, which sets bit 32.
  mem.put(0x300, {0x00, 0x07, 0x00, 0x03, 0x80, 0, 0, 0});
  scoped_top_target top(&mem);
  value *whole = value_lazy_at(s, 0x300);
  value *a = value_member_at(whole, 0);
  value *b = value_member_at(whole, 1);
  // The field fits in the int at offset 0, so its position needs no adjustment: 13 + 3 is at most
  // 32.
  EXPECT_EQ(value_get_bitpos(a), 13);
  EXPECT_EQ(value_offset(a), 0);
  // From offset 0 this field would end at 30 + 3 = 33, beyond a 32-bit container. The container
  // therefore starts at the byte that holds the first bit: 30 / 8 = 3, leaving 30 - 24 = 6 as the
  // position inside it.
  EXPECT_EQ(value_get_bitpos(b), 6);
  EXPECT_EQ(value_offset(b), 3);
  EXPECT_EQ(value_to_longest(a), -1);
  EXPECT_EQ(value_to_longest(b), -1);  // bits 30..32: 1,1,1
  EXPECT_EQ(value_address(b), 0x303u);
}

TEST_F(ValueTest, MemberOfLazyStructStaysLazy) {
  type *s = objfile_struct("pair", {field("x", bt_->bt_int, 0), field("y", bt_->bt_short, 32)});
  TYPE_LENGTH(s) = 8;
  memory_fake mem;
  mem.put(0x400, {0, 0, 0, 5, 0xff, 0xfe, 0, 0});
  scoped_top_target top(&mem);
  value *whole = value_lazy_at(s, 0x400);
  // Selecting a member only works out an address, 0x400 + 32 / 8 = 0x404. Neither the member nor
  // the struct is read, which keeps access to one field of a large object cheap.
  value *y = value_member_at(whole, 1);
  EXPECT_TRUE(value_lazy(y));
  EXPECT_TRUE(value_lazy(whole));
  EXPECT_EQ(value_address(y), 0x404u);
  // The two bytes ff fe are a signed short, so the result is -2.
  EXPECT_EQ(value_to_longest(y), -2);
  value **obj = &whole;
  EXPECT_EQ(value_to_longest(value_struct_member(obj, nullptr, "x", nullptr, "structure")), 5);
  EXPECT_EQ(error_of([&] { value_struct_member(obj, nullptr, "z", nullptr, "structure"); }),
            "There is no member named z.");
  value *n = num(1);
  EXPECT_EQ(error_of([&] { value_struct_member(&n, nullptr, "x", nullptr, "structure"); }),
            "Attempt to extract a component of a value that is not a structure.");
}

TEST_F(ValueTest, FieldsOutsideTheirObjectAreErrors) {
  // Debug information that places members past the end of their struct.
  type_field far = field("far", bt_->bt_int, 64);
  type_field bits = field("bits", bt_->bt_int, 40);
  bits.bitsize = 4;
  type_field neg = field("neg", bt_->bt_short, -16);
  type *s = objfile_struct("bad", {far, bits, neg});
  TYPE_LENGTH(s) = 4;
  value *whole = value_zeroed(s, not_lval);
  // Bit 64 is byte 8, and a 4-byte int there cannot lie within a struct of 4 bytes.
  EXPECT_EQ(error_of([&] { value_member_at(whole, 0); }),
            "Component of a value lies outside the value (offset 8, length 4, size 4).");
  EXPECT_EQ(error_of([&] { value_member_at(whole, 1); }),
            "Bit field lies outside its value (bit 40, 4 bits, of 32).");
  // Bit -16 lies before the struct. Only the presence of an error is checked, not its text.
  EXPECT_NE(error_of([&] { value_member_at(whole, 2); }), "");
  memory_fake mem;
  mem.put(0xa00, {1, 2, 3, 4});
  scoped_top_target top(&mem);
  value *lazy = value_lazy_at(s, 0xa00);
  // The member is created and read in the same call, so the check holds whether the error comes
  // when the field is selected or when it is fetched.
  EXPECT_EQ(error_of([&] { value_to_longest(value_member_at(lazy, 1)); }),
            "Bit field lies outside its value (bit 40, 4 bits, of 32).");
}

struct bits_eq_case {
  const char *name;
  // Unavailable ranges given to the two values, in bits. {8, 8} is byte 1, the byte in which their
  // contents differ.
  std::vector<bit_range> unavail1, unavail2;
  bool equal;
};

// Unavailable bytes are equal if both sides lack them, whatever their buffers hold. With {8, 8}
// against {8, 16}, byte 2 is known on one side only, so the values count as different although the
// stored bytes there agree.
const bits_eq_case bits_eq_cases[] = {
    {"same_marks", {{8, 8}}, {{8, 8}}, true},
    {"different_lengths", {{8, 8}}, {{8, 16}}, false},
    {"one_sided", {{8, 8}}, {}, false},
    {"none", {}, {}, true},
};

// ValueTest already derives from the test base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class ContentsEqual : public ValueTest, public ::testing::WithParamInterface<bits_eq_case> {};

TEST_P(ContentsEqual, RespectsMarks) {
  value *a = num(0x01020304);
  value *b = num(0x01ff0304);  // differs only in the byte marked in "same_marks"
  a->unavailable = GetParam().unavail1;
  b->unavailable = GetParam().unavail2;
  // Without marks the differing byte would be compared, so this row gets an identical second value
  // in order to test the plain equal case.
  if (GetParam().unavail1.empty() && GetParam().unavail2.empty()) b = num(0x01020304);
  EXPECT_EQ(value_byte_ranges_equal(a, 0, b, 0, 4), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(Fetch, ContentsEqual, ::testing::ValuesIn(bits_eq_cases),
                         [](const auto &p) { return std::string(p.param.name); });

// ---- operations

TEST_F(ValueTest, RepeatAndSliceErrors) {
  value *n = num(1);
  // Repeating means reading the neighbours that follow in memory, and a plain number has no
  // neighbours.
  EXPECT_EQ(error_of([&] { value_repeated_in_memory(n, 2); }),
            "Only values in memory can be extended with '@'.");
  memory_fake mem;
  mem.put(0x500, {0, 0, 0, 1, 0, 0, 0, 2});
  scoped_top_target top(&mem);
  value *m = value_lazy_at(bt_->bt_int, 0x500);
  EXPECT_EQ(error_of([&] { value_repeated_in_memory(m, 0); }), "Invalid number 0 of repetitions.");
  // Two ints from 0x500 on; index 1 is therefore the int at 0x504.
  value *arr = value_repeated_in_memory(m, 2);
  EXPECT_EQ(value_to_longest(value_index_array(arr, 1)), 2);
  // The arguments are the first index and the count. Elements 1 and 2 are wanted, but the array
  // ends at index 1.
  EXPECT_EQ(error_of([&] { value_subrange(arr, 1, 2); }), "slice out of range");
  // A slice keeps the numbering of its array: one that starts at element 1 has its first element
  // at index 1, not 0.
  EXPECT_EQ(value_to_longest(value_index_array(value_subrange(arr, 1, 1), 1)), 2);
}

TEST_F(ValueTest, CastsOfScalarsAndPointers) {
  type *p = pointer_type_of(bt_->bt_int);
  EXPECT_EQ(value_to_address(value_cast(p, num(0x1000))), 0x1000u);
  EXPECT_EQ(err_.string(), "");
  // 2^33 does not fit in a 4-byte pointer. The cast goes ahead and only warns, so the test looks
  // at the warning stream and not for an exception.
  value_cast(p, num(int64_t{1} << 33, bt_->bt_long_long));
  EXPECT_NE(err_.string().find("value truncated"), std::string::npos);
  // Narrowing keeps the low byte: 0x141 becomes 0x41. A cast to bool instead tests for nonzero, so
  // 5 becomes 1 and not its low bit pattern.
  EXPECT_EQ(value_to_longest(value_cast(bt_->bt_char, num(0x141))), 0x41);
  EXPECT_EQ(value_to_longest(value_cast(bt_->bt_bool, num(5))), 1);
  type *mp = memberptr_type_of(bt_->bt_int, objfile_struct("k", {}));
  // A null pointer to data member is stored as -1, because 0 is the offset of a real first member.
  EXPECT_EQ(value_to_longest(value_cast(mp, num(0))), -1);
  type *s2 = objfile_struct(nullptr, {field("a", bt_->bt_short, 0)});
  TYPE_LENGTH(s2) = 2;
  EXPECT_EQ(error_of([&] { value_cast(s2, num(1)); }), "Invalid cast.");
}

TEST_F(ValueTest, AssignToSignedBitfieldReadsBackNegative) {
  type_field f = field("f", bt_->bt_int, 4);
  f.bitsize = 3;
  type *s = objfile_struct("b", {f});
  TYPE_LENGTH(s) = 4;
  memory_fake mem;
  mem.put(0x600, {0xff, 0xff, 0xff, 0xff});
  scoped_top_target top(&mem);
  // The field covers bits 4 to 6 counted from the top of the first byte, and memory starts with
  // every bit set.
  value *field_value = value_member_at(value_lazy_at(s, 0x600), 0);
  value *result = value_assign(field_value, num(7));
  // The result shows what the field now holds and not what was assigned: 7 is stored as 111, which
  // a signed field of three bits reads as -1.
  EXPECT_EQ(value_to_longest(result), -1);
  // A fresh lazy value is built so that the number comes from memory and not from contents fetched
  // earlier.
  value *again = value_member_at(value_lazy_at(s, 0x600), 0);
  EXPECT_EQ(value_to_longest(again), -1);
  EXPECT_EQ(mem.bytes[0x600], 0xff);
  value_assign(value_member_at(value_lazy_at(s, 0x600), 0), num(0));
  // 1111 000 1: only the three bits of the field change, and the neighbours on both sides survive
  // the read, change and write.
  EXPECT_EQ(mem.bytes[0x600], 0xf1);  // bits 4..6 from the top cleared
}

TEST_F(ValueTest, AssignToConvenienceVariableAndNonLvalue) {
  internalvar *var = lookup_internalvar("v");
  // This value is tied to the variable it came from, which is what lets the assignment below reach
  // the variable itself.
  value *target = internalvar_value(arch_.get(), var);
  value_assign(target, num(42));
  LONGEST n = 0;
  ASSERT_TRUE(get_internalvar_integer(var, &n));
  EXPECT_EQ(n, 42);
  value_chain_release_all();  // the variable keeps its own copy
  ASSERT_TRUE(get_internalvar_integer(var, &n));
  EXPECT_EQ(n, 42);
  EXPECT_EQ(error_of([&] { value_assign(num(1), num(2)); }),
            "Left operand of assignment is not an lvalue.");
}

// ---- arithmetic

struct arith_case {
  const char *name;
  exp_opcode op;
  // Operands, both turned into int values by the test.
  LONGEST a, b;
  // When this is set, result is not looked at.
  const char *error;  // null when the operation succeeds
  LONGEST result;
};

// Remainder and modulus differ for negative operands: REM follows C, so -7 rem 2 is -1, while MOD
// floors the quotient to -4 and gives -7 + 8 = 1. MOD by zero returns its left operand, although
// REM and DIV raise an error. 2 to the power -1 is cut to 0. A shift count beyond the width wraps
// around, so shifting by 65 acts like shifting by 1.
const arith_case arith_cases[] = {
    {"rem_negative", BINOP_REM, -7, 2, nullptr, -1},
    {"mod_floored", BINOP_MOD, -7, 2, nullptr, 1},
    {"mod_by_zero", BINOP_MOD, 7, 0, nullptr, 7},
    {"div_by_zero", BINOP_DIV, 7, 0, "Division by zero", 0},
    {"rem_by_zero", BINOP_REM, 7, 0, "Division by zero", 0},
    {"div_truncates", BINOP_DIV, -7, 2, nullptr, -3},
    {"exp", BINOP_EXP, 2, 10, nullptr, 1024},
    {"exp_negative", BINOP_EXP, 2, -1, nullptr, 0},
    {"zero_negative_power", BINOP_EXP, 0, -1, "Attempt to raise 0 to negative power.", 0},
    {"wraps_int", BINOP_ADD, 0x7fffffff, 1, nullptr, INT32_MIN},
    {"shift_modulo", BINOP_LSH, 1, 65, nullptr, 2},
    {"arith_right", BINOP_RSH, -8, 1, nullptr, -4},
    {"min", BINOP_MIN, 3, -4, nullptr, -4},
    {"logical_or", BINOP_LOGICAL_OR, 0, 5, nullptr, 1},
    {"less", BINOP_LESS, -1, 0, nullptr, 1},
    {"invalid", BINOP_COMMA, 1, 1, "Invalid binary operation on numbers.", 0},
};

class IntegerArithmetic : public ValueTest, public ::testing::WithParamInterface<arith_case> {};

TEST_P(IntegerArithmetic, ComputesInIntType) {
  const arith_case &c = GetParam();
  // Filled in from inside the lambda, and still null if the operation raises.
  value *r = nullptr;
  std::string error = error_of([&] { r = value_binary_op(num(c.a), num(c.b), c.op); });
  if (c.error) {
    EXPECT_EQ(error, c.error);
  } else {
    // Must be fatal: after an unexpected error the result is null and the checks below would
    // dereference it.
    ASSERT_EQ(error, "");
    EXPECT_EQ(value_type(r), bt_->bt_int);
    EXPECT_EQ(value_to_longest(r), c.result);
  }
}

INSTANTIATE_TEST_SUITE_P(Arith, IntegerArithmetic, ::testing::ValuesIn(arith_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(ValueTest, PromotionPicksTheResultType) {
  // With an unsigned operand the int is converted as well: 1 + (2^32 - 2) = 0xffffffff, which
  // stays positive in the result.
  value *r = value_binary_op(num(1, bt_->bt_unsigned_int), num(-2), BINOP_ADD);
  EXPECT_EQ(value_type(r), bt_->bt_unsigned_int);
  EXPECT_EQ(value_to_longest(r), 0xffffffff);
  EXPECT_EQ(value_type(value_binary_op(num(1, bt_->bt_char), num(1, bt_->bt_long_long), BINOP_ADD)),
            bt_->bt_long_long);
  // A shift takes the type of its left operand alone, so the long count does not widen the char.
  EXPECT_EQ(value_type(value_binary_op(num(1, bt_->bt_char), num(3, bt_->bt_long), BINOP_LSH)),
            bt_->bt_char);
  // Unsigned comparison: -1 as unsigned is large.
  EXPECT_EQ(value_to_longest(value_binary_op(num(-1, bt_->bt_unsigned_int), num(1), BINOP_LESS)),
            0);
  // Arithmetic on a bool with an int is refused, yet the same pair may be compared, as the last
  // check shows.
  EXPECT_EQ(error_of([&] { value_binary_op(num(1, bt_->bt_bool), num(1), BINOP_ADD); }),
            "Invalid operation on booleans.");
  EXPECT_EQ(value_to_longest(value_binary_op(num(1, bt_->bt_bool), num(1), BINOP_EQUAL)), 1);
}

TEST_F(ValueTest, UnaryOperatorsAndComparisons) {
  EXPECT_EQ(value_to_longest(value_negate(num(5))), -5);
  EXPECT_EQ(value_to_longest(value_bitwise_complement(num(0))), -1);
  EXPECT_EQ(value_to_longest(value_unary_plus(num(3))), 3);
  type *s = objfile_struct("s", {field("a", bt_->bt_int, 0)});
  TYPE_LENGTH(s) = 4;
  value *sv = value_zeroed(s, not_lval);
  EXPECT_EQ(error_of([&] { value_negate(sv); }), "Argument to negate operation not a number.");
  EXPECT_EQ(error_of([&] { value_bitwise_complement(sv); }),
            "Argument to complement operation not an integer, boolean.");
  EXPECT_EQ(error_of([&] { value_binary_op(sv, num(1), BINOP_ADD); }),
            "Argument to arithmetic operation not a number or boolean.");
  // Equal structs compare by their bytes.
  EXPECT_TRUE(values_compare_equal(sv, value_zeroed(s, not_lval)));
  EXPECT_TRUE(value_less_than(num(-3), num(2)));
  EXPECT_TRUE(value_is_false(num(0)));
  EXPECT_FALSE(value_is_false(num(2)));
  // Equality is defined for structs by their bytes, but there is no order among them, not even
  // between a struct and itself.
  EXPECT_EQ(error_of([&] { value_less_than(sv, sv); }),
            "Invalid type combination in ordering comparison.");
}

TEST_F(ValueTest, VectorsWidenScalarsElementwise) {
  type *vec = new_vector_type(bt_->bt_int, 4);
  value *v = value_zeroed(vec, not_lval);
  // The scalar is first spread over all four elements and then added to each, so every element
  // ends up as 0 + 1.
  value *r = value_binary_op(v, num(1), BINOP_ADD);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(value_to_longest(value_index_array(r, i)), 1);
  type *vshort = new_vector_type(bt_->bt_short, 4);
  // The number of elements agrees and only the element type differs. Vector operands are not
  // promoted to a common type the way scalars are.
  EXPECT_EQ(error_of([&] { value_binary_op(v, value_zeroed(vshort, not_lval), BINOP_ADD); }),
            "Cannot perform operation on vectors with different types");
}

TEST_F(ValueTest, PointerArithmetic) {
  type *p = pointer_type_of(bt_->bt_int);
  value *ptr = value_from_target_address(p, 0x1000);
  // The integer counts elements: 3 ints of 4 bytes move the address by 12, and 0x1000 + 12 is
  // 0x100c. A difference divides by the same size, 0x10 / 4 = 4.
  EXPECT_EQ(value_to_address(value_pointer_add(ptr, 3)), 0x100cu);
  EXPECT_EQ(value_ptrdiff(value_from_target_address(p, 0x1010), ptr), 4);
  // No length was given to this struct, so there is no element size to scale by and the arithmetic
  // is refused.
  type *po = pointer_type_of(objfile_struct("opaque", {}));
  EXPECT_EQ(error_of([&] { value_pointer_add(value_from_target_address(po, 0), 1); }),
            "Cannot perform pointer math on incomplete type \"opaque\", try casting to a known "
            "type, or void *.");
}

TEST_F(ValueTest, FloatingOperandsPickTheFloatType) {
  // Decodes the bytes by the value's own type, so float and double results can be compared with
  // host numbers in the same way.
  auto as_double = [](value *v) {
    return target_float_as_host_double(value_get_contents(v), check_typedef(value_type(v)));
  };
  value *f = value_from_host_double(bt_->bt_float, 1.5);
  value *d = value_from_host_double(bt_->bt_double, 3.0);
  // An int combined with a float takes the float's type and is not widened to double. 2 + 1.5 is
  // exact in either format, so the comparison needs no tolerance.
  value *r = value_binary_op(num(2), f, BINOP_ADD);
  EXPECT_EQ(value_type(r), bt_->bt_float);
  EXPECT_EQ(as_double(r), 3.5);
  // Float and double combine in the longer type.
  r = value_binary_op(d, f, BINOP_MUL);
  EXPECT_EQ(value_type(r), bt_->bt_double);
  EXPECT_EQ(as_double(r), 4.5);
  EXPECT_DOUBLE_EQ(as_double(value_binary_op(num(10), d, BINOP_DIV)), 10.0 / 3.0);
  value *dec = value_zeroed(bt_->bt_decdouble, not_lval);
  // Binary and decimal formats have no common type here, so the operation fails before anything is
  // computed.
  EXPECT_EQ(error_of([&] { value_binary_op(dec, d, BINOP_ADD); }),
            "Mixing decimal floating types with other floating types is not allowed.");
  EXPECT_TRUE(values_compare_equal(value_from_host_double(bt_->bt_double, 2.0), num(2)));
  EXPECT_TRUE(value_less_than(num(1), f));
  EXPECT_TRUE(value_is_false(value_from_host_double(bt_->bt_double, 0.0)));
  // Conversion to int drops the fraction and does not round: -2.75 becomes -2, not -3.
  EXPECT_EQ(
      value_to_longest(value_cast(bt_->bt_int, value_from_host_double(bt_->bt_double, -2.75))), -2);
  // -3 in one unsigned byte is 256 - 3 = 253, and that is the number converted.
  EXPECT_EQ(as_double(value_cast(bt_->bt_double, num(-3, bt_->bt_unsigned_char))), 253.0);
  EXPECT_EQ(as_double(value_negate(f)), -1.5);
}

// ---- variables and registers

struct needs_case {
  int aclass;
  symbol_needs_kind needs;
};

// Storage that depends on a call, such as registers, arguments and locals, needs a frame;
// constants, statics and code do not. LOC_COMPUTED has no row because its answer comes from the
// symbol's own operations, as ComputedVariableNeedingRegisters shows.
const needs_case needs_cases[] = {
    {LOC_UNDEF, NEEDS_NOTHING},      {LOC_CONST, NEEDS_NOTHING},
    {LOC_STATIC, NEEDS_NOTHING},     {LOC_REGISTER, NEEDS_FRAME},
    {LOC_ARG, NEEDS_FRAME},          {LOC_REF_ARG, NEEDS_FRAME},
    {LOC_REGPARM_ADDR, NEEDS_FRAME}, {LOC_LOCAL, NEEDS_FRAME},
    {LOC_TYPEDEF, NEEDS_NOTHING},    {LOC_LABEL, NEEDS_NOTHING},
    {LOC_BLOCK, NEEDS_NOTHING},      {LOC_CONST_BYTES, NEEDS_NOTHING},
    {LOC_UNRESOLVED, NEEDS_NOTHING}, {LOC_OPTIMIZED_OUT, NEEDS_NOTHING},
    {LOC_COMMON_BLOCK, NEEDS_FRAME},
};

class SymbolNeeds : public ::testing::TestWithParam<needs_case> {};

TEST_P(SymbolNeeds, ByAddressClass) {
  symbol sym;
  // Only the class is set. No name, type or location is needed to decide what reading the symbol
  // requires.
  sym.set_aclass_index(GetParam().aclass);
  EXPECT_EQ(symbol_read_needs(&sym), GetParam().needs);
}

// The rows have no name field, so the class number makes the test name, and each class may
// therefore appear only once.
INSTANTIATE_TEST_SUITE_P(Access, SymbolNeeds, ::testing::ValuesIn(needs_cases),
                         [](const auto &p) { return "class" + std::to_string(p.param.aclass); });

TEST_F(ValueTest, VariablesWithoutFramesByClass) {
  // One symbol is reused for every class. Before each read the class is set, along with whatever
  // location that class uses.
  symbol sym;
  sym.source_name = "g";
  sym.sym_type = bt_->bt_int;

  sym.set_aclass_index(LOC_CONST);
  sym.value.ivalue = -42;
  value *c = read_var_value(&sym, nullptr, nullptr);
  EXPECT_EQ(value_lval_const(c), not_lval);
  EXPECT_EQ(value_to_longest(c), -42);

  static const unsigned char raw[4] = {0, 0, 1, 0};
  sym.set_aclass_index(LOC_CONST_BYTES);
  sym.value.bytes = raw;
  // The bytes 0, 0, 1, 0 are taken from the symbol itself, with no target memory in place yet, and
  // read as 0x100 = 256.
  EXPECT_EQ(value_to_longest(read_var_value(&sym, nullptr, nullptr)), 256);

  memory_fake mem;
  mem.put(0x700, {0, 0, 0, 9});
  scoped_top_target top(&mem);
  sym.set_aclass_index(LOC_STATIC);
  sym.value.address = 0x700;
  value *st = read_var_value(&sym, nullptr, nullptr);
  // A static is bound to its address without being read; the memory access happens when its number
  // is asked for.
  EXPECT_TRUE(value_lazy(st));
  EXPECT_EQ(value_address(st), 0x700u);
  EXPECT_EQ(value_to_longest(st), 9);

  sym.set_aclass_index(LOC_OPTIMIZED_OUT);
  EXPECT_EQ(error_of([&] { value_to_longest(read_var_value(&sym, nullptr, nullptr)); }),
            "value has been optimized out");
  sym.set_aclass_index(LOC_TYPEDEF);
  EXPECT_EQ(error_of([&] { read_var_value(&sym, nullptr, nullptr); }),
            "Cannot look up value of a typedef `g'.");
  sym.set_aclass_index(LOC_UNDEF);
  EXPECT_EQ(error_of([&] { read_var_value(&sym, nullptr, nullptr); }),
            "Cannot look up value of a botched symbol `g'.");
  sym.set_aclass_index(LOC_LOCAL);
  // Reading a local without a frame is a mistake of the caller and not of the user, so it is an
  // assertion and not an ordinary error.
  EXPECT_TRUE(asserts([&] { read_var_value(&sym, nullptr, nullptr); }, "frame != NULL"));
  sym.set_aclass_index(LOC_COMPUTED);
  // The text of an internal error goes to the error stream while the exception carries only a
  // quit. The stream is emptied first so that the search below sees nothing older.
  err_.clear();
  try {
    read_var_value(&sym, nullptr, nullptr);
    ADD_FAILURE();
  } catch (const zek_exception &ex) {
    EXPECT_EQ(ex.reason, RETURN_QUIT);
  }
  EXPECT_NE(err_.string().find("LOC_COMPUTED variable missing a method"), std::string::npos);
}

TEST_F(ValueTest, FunctionValueAddressIsItsLocation) {
  block body;
  body.start = 0x40001000;
  symbol fn;
  fn.source_name = "main";
  fn.sym_type = function_type_returning(bt_->bt_int);
  fn.set_aclass_index(LOC_BLOCK);
  fn.value.blk = &body;
  value *f = read_var_value(&fn, nullptr, nullptr);
  // A function's value sits at the start of its block, so its address is known from the symbol
  // alone.
  EXPECT_EQ(value_to_address(f), 0x40001000u);  // no memory is read
  value *p = value_take_address(f);
  EXPECT_EQ(value_to_address(p), 0x40001000u);
}

TEST_F(ValueTest, ComputedVariableNeedingRegisters) {
  static const symbol_computed_ops ops = {
      [](symbol *, frame_info *) -> value * { return nullptr; },
      [](symbol *) { return NEEDS_REGISTERS; },
  };
  symbol sym;
  sym.source_name = "r";
  sym.sym_type = bt_->bt_int;
  set_fake_computed_ops(&sym, &ops);
  EXPECT_EQ(error_of([&] { read_var_value(&sym, nullptr, nullptr); }),
            "Cannot read `r' without registers");
}

// The architecture is big-endian, so a value narrower than its register lies in the last bytes: 4
// - 2 = offset 2 for a short. A value wider than the register starts at offset 0 and runs on into
// the registers that follow.
TEST_F(ValueTest, ShortBigEndianValueSitsAtRegisterEnd) {
  arch_->num_regs = 4;
  arch_->num_pseudo_regs = 0;
  arch_->register_type = [](zekarch *a, int) { return arch_builtin_types(a)->bt_int; };
  value *v = default_register_value_of_type(arch_.get(), bt_->bt_short, 2, null_frame_id);
  EXPECT_EQ(value_lval_const(v), lval_register);
  EXPECT_EQ(deprecated_value_regnum_hack(v), 2);
  EXPECT_EQ(value_offset(v), 2);
  EXPECT_EQ(value_offset(
                default_register_value_of_type(arch_.get(), bt_->bt_long_long, 2, null_frame_id)),
            0);
}

// ---- registers of frames

// Two frames over the thread's registers: frame 0 (innermost) and frame 1,
// with 4-byte registers; register r of frame 0 holds 0x10*r+1 .. 0x10*r+4,
// frame 1's are saved in memory with the top bit set in every byte.
class RegisterTest : public ValueTest {
 protected:
  // Where frame 0 saved its caller's registers. Register r of frame 1 is found at save0 + 4 * r.
  static constexpr CORE_ADDR save0 = 0x9000;
  void SetUp() override {
    ValueTest::SetUp();
    arch_->num_regs = 8;
    arch_->num_pseudo_regs = 0;
    arch_->register_type = [](zekarch *a, int) { return arch_builtin_types(a)->bt_int; };
    arch_->pc_regnum = 7;
    arch_->sp_regnum = 6;
    // Ahead of the SPARC unwinder, which accepts every frame.
    prepend_frame_unwinder(arch_.get(), &fake_unwind);
    // Static, so the table still exists after SetUp returns and the frame code comes to use it.
    static const frame_base_methods base = {nullptr, fake_locals, fake_locals, fake_locals};
    set_default_frame_base(arch_.get(), &base);
    // Each row describes one frame, innermost first. The third field is the save area for the next
    // frame out. The last field of the first row, 0x800, is the base of its locals: an offset of
    // 0x10 is read from 0x810 in LocalsByFrameAndBlock.
    stack_.levels = {{0x1000, 0x40, save0, 0x800}, {0x2000, 0x80, 0x9100, 0}};
    // Every byte tells which register and position it came from. Register 3 holds 31 32 33 34 in
    // frame 0, and its saved copy at 0x900c holds b1 b2 b3 b4, so a test can tell a wrong frame
    // from a wrong register or offset.
    for (int r = 0; r < 8; ++r) {
      target_.set(r, 0);
      for (int i = 0; i < 4; ++i) {
        target_.raw[static_cast<size_t>(r)].b[i] = static_cast<uint8_t>(0x10 * r + i + 1);
        target_.bytes[save0 + 4 * static_cast<CORE_ADDR>(r) + static_cast<CORE_ADDR>(i)] =
            static_cast<uint8_t>(0x10 * r + i + 1 + 0x80);
      }
    }
    // Frame 1's own save area, 8 registers of 4 bytes. It is filled with zeros so that looking
    // beyond frame 1 finds memory there.
    for (int i = 0; i < 32; ++i) target_.bytes[0x9100 + static_cast<CORE_ADDR>(i)] = 0;
    // Installed last, once the registers, the memory and the levels it is given pointers to are
    // complete.
    frames_ = std::make_unique<scoped_fake_frames>(arch_.get(), &target_, &stack_);
  }
  void TearDown() override {
    // Values may refer to frames, so they are released while the frames are still installed; the
    // frames follow, and the base teardown comes last.
    value_chain_release_all();
    frames_.reset();
    ValueTest::TearDown();
  }
  frame_info *frame0() { return get_current_frame(); }
  frame_info *frame1() { return get_prev_frame(frame0()); }
  register_target target_;
  fake_stack stack_;
  // Declared after the target and the stack it points to, so that it is also destroyed before
  // them.
  std::unique_ptr<scoped_fake_frames> frames_;
};

TEST_F(RegisterTest, InnermostRegisterRecordsSentinelId) {
  value *v = value_of_register_lazy(frame0(), 3);
  EXPECT_TRUE(value_lazy(v));
  // A register value records the next inner frame, the one it has to be unwound from. Nothing is
  // inside frame 0, so its place is taken by the sentinel.
  EXPECT_TRUE(frame_id_eq(deprecated_value_next_frame_id_hack(v), sentinel_frame_id));
  EXPECT_EQ(value_to_longest(v), 0x31323334);
  EXPECT_EQ(value_to_longest(register_value_in_frame(3, frame1())),
            static_cast<LONGEST>(static_cast<int32_t>(0xb1b2b3b4)));
}

TEST_F(RegisterTest, ShortVariableReadsTheRegistersLastBytes) {
  // Stands for a variable that the symbol reader places in register 2, whose bytes are 21 22 23
  // 24.
  static const symbol_register_ops reg_ops = {[](symbol *, zekarch *) { return 2; }};
  symbol sym;
  sym.source_name = "s";
  sym.sym_type = bt_->bt_short;
  set_fake_register_ops(&sym, &reg_ops);
  value *v = read_var_value(&sym, nullptr, frame0());
  EXPECT_EQ(bytes_of(v), (std::vector<uint8_t>{0x23, 0x24}));
}

TEST_F(RegisterTest, WideValueSpansConsecutiveRegisters) {
  // 16 bytes starting at register 1 need four registers of 4 bytes, so registers 1 to 4 are read
  // in turn and joined in order.
  value *v = typed_value_from_register(array_of(bt_->bt_char, 0, 15), 1, frame0());
  std::vector<uint8_t> expect;
  for (int r = 1; r <= 4; ++r)
    for (int i = 1; i <= 4; ++i) expect.push_back(static_cast<uint8_t>(0x10 * r + i));
  EXPECT_EQ(bytes_of(v), expect);
}

TEST_F(RegisterTest, UnwinderReturningTheSameLazyRegisterIsAnInternalError) {
  value *v = value_of_register_lazy(frame1(), 1);
  // From now on the fake unwinder answers with the very register that was asked for, still lazy.
  // Following such answers would never end, so the fetch has to notice the repetition and stop.
  stack_.loop = true;
  err_.clear();
  try {
    value_fetch_lazy(v);
    ADD_FAILURE();
  } catch (const zek_exception &ex) {
    EXPECT_EQ(ex.reason, RETURN_QUIT);
  }
  EXPECT_NE(err_.string().find("infinite loop while fetching a register"), std::string::npos);
}

TEST_F(RegisterTest, AddressInRegister) {
  EXPECT_EQ(address_in_register(5, frame0()), 0x51525354u);
  // There are 8 registers and no pseudo registers, so 7 is the last valid number. Both ends are
  // checked before any frame is consulted.
  EXPECT_EQ(error_of([&] { address_in_register(8, frame0()); }),
            "Invalid register #8, expecting 0 <= # < 8");
  EXPECT_EQ(error_of([&] { address_in_register(-1, frame0()); }),
            "Invalid register #-1, expecting 0 <= # < 8");
}

// Kept at namespace scope because the block lookup below is a lambda that captures nothing and
// cannot reach a local of the test.
const block *frame0_block = nullptr;

TEST_F(RegisterTest, LocalsByFrameAndBlock) {
  // The local is found at the frame's base 0x800 plus its offset 0x10.
  target_.put(0x810, {0, 0, 0, 77});
  symbol fn;
  fn.source_name = "compute";
  block body;
  body.function = &fn;
  symbol local;
  local.source_name = "n";
  local.sym_type = bt_->bt_int;
  local.set_aclass_index(LOC_LOCAL);
  local.value.ivalue = 0x10;
  // Frame 0 runs at its pc (register 7) in the function's body.
  frame0_block = &body;
  zektest::scoped_symbol_tables tables;
  // Only frame 0's pc, the bytes 71 72 73 74 of register 7, maps to a block. Every other pc
  // belongs to no block.
  tables.blocks = [](uint64_t pc) { return pc == 0x71727374 ? frame0_block : nullptr; };
  EXPECT_EQ(value_to_longest(read_var_value(&local, &body, frame0())), 77);
  // Not on the stack: no frame runs the function's block.
  block other;
  symbol other_fn;
  other_fn.source_name = "elsewhere";
  other.function = &other_fn;
  // The lookup starts from the given frame and searches for one that runs the block's function.
  // The error names that function.
  EXPECT_EQ(error_of([&] { read_var_value(&local, &other, frame0()); }),
            "No frame is currently executing in block elsewhere.");
}

TEST_F(RegisterTest, AssignmentWritesTheFramesRegister) {
  value *v = value_of_register_lazy(frame1(), 2);
  value *r = value_assign(v, num(0x01020304));
  EXPECT_EQ(value_to_longest(r), 0x01020304);
  // Frame 1's register lives in frame 0's save area.
  EXPECT_EQ(target_.bytes[save0 + 8], 0x01);
  EXPECT_EQ(target_.bytes[save0 + 11], 0x04);
  EXPECT_EQ(target_.raw[2].b[0], 0x21);  // the inner frame's copy is untouched
  value *gone = value_of_register_lazy(frame0(), 1);
  // An id that matches no frame stands for a frame that has since been popped. The assignment
  // looks the frame up again by its id, so it cannot write into some other frame's register.
  gone->location.reg.next_frame_id = make_frame_id(9, 9);
  EXPECT_EQ(error_of([&] { value_assign(gone, num(1)); }),
            "Value being assigned to is no longer active.");
}

TEST_F(ValueTest, CastToArrayOfUnknownBound) {
  type *ten = array_of(bt_->bt_char, 0, 9);
  // Value-initialised, so the constant low bound is 0; only the kinds are set below.
  dynamic_prop low{}, high{};
  low.kind = PROP_CONST;
  // An undefined high bound makes the array open, so the cast has to work out the bound from the
  // size of the operand.
  high.kind = PROP_UNDEFINED;
  type *range = create_range_type(nullptr, bt_->bt_int, &low, &high, 0);
  type *open_array = make_array_type(nullptr, bt_->bt_int, range);
  // The operand has 10 bytes and an int has 4, so 10 / 4 = 2 elements fit and two bytes are left
  // over, which causes the warning. The resulting bounds are 0 to 1.
  value *v = value_cast(open_array, value_zeroed(ten, not_lval));
  EXPECT_NE(err_.string().find("array element type size does not divide object size in cast"),
            std::string::npos);
  int64_t lo, hi;
  // The bounds are uninitialised until this call fills them in, so a failure here has to end the
  // test before they are compared.
  ASSERT_GE(array_type_bounds(check_typedef(value_type(v)), &lo, &hi), 0);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 1);
}

TEST_F(ValueTest, ReinterpretDynamicAndComplexCasts) {
  type *p = pointer_type_of(bt_->bt_int);
  EXPECT_EQ(value_to_address(value_cast_reinterpret(p, num(0x20))), 0x20u);
  type *s = objfile_struct("S", {field("a", bt_->bt_int, 0)});
  TYPE_LENGTH(s) = 4;
  EXPECT_EQ(error_of([&] { value_cast_reinterpret(bt_->bt_int, value_zeroed(s, not_lval)); }),
            "Invalid reinterpret_cast");
  EXPECT_EQ(error_of([&] { value_cast_dynamic(bt_->bt_int, num(0)); }),
            "Argument to dynamic_cast must be a pointer or reference type");
  EXPECT_EQ(error_of([&] { value_cast_dynamic(p, num(0)); }),
            "Argument to dynamic_cast must be pointer to class or `void *'");
  type *ps = pointer_type_of(s);
  // A null operand passes the checks on the operand's type and gives a null pointer of the target
  // type. The nonzero number below is refused because it is not a pointer.
  value *null = value_cast_dynamic(ps, num(0));
  EXPECT_EQ(value_type(null), ps);
  EXPECT_EQ(value_to_address(null), 0u);
  EXPECT_EQ(error_of([&] { value_cast_dynamic(ps, num(1)); }),
            "Argument to dynamic_cast does not have pointer type");
  EXPECT_EQ(error_of([&] { value_cast_dynamic(ps, value_from_target_address(p, 8)); }),
            "Argument to dynamic_cast does not have pointer to class type");

  value *c = value_cast(bt_->bt_double_complex, num(3));
  const zek_byte *bytes = value_get_contents(c);
  EXPECT_EQ(target_float_as_host_double(bytes, bt_->bt_double), 3.0);
  // A complex value is two floats in a row, real part first. A double has 8 bytes, so the
  // imaginary part starts at byte 8, and a real operand leaves it zero.
  EXPECT_EQ(target_float_as_host_double(bytes + 8, bt_->bt_double), 0.0);
  EXPECT_EQ(error_of([&] { value_cast(bt_->bt_double_complex, value_zeroed(s, not_lval)); }),
            "cannot cast non-number to complex");
}

TEST_F(ValueTest, StructCastsByLength) {
  type *a = objfile_struct("A", {field("x", bt_->bt_int, 0)});
  TYPE_LENGTH(a) = 4;
  type *b = objfile_struct("B", {field("y", bt_->bt_short, 0), field("z", bt_->bt_short, 16)});
  TYPE_LENGTH(b) = 4;
  type *wide = objfile_struct("W", {field("w", bt_->bt_long_long, 0)});
  TYPE_LENGTH(wide) = 8;
  value *av = value_from_bytes(a, std::vector<uint8_t>{0x00, 0x01, 0x00, 0x02}.data());
  value *bv = value_cast(b, av);  // same length, unrelated: the bytes reinterpreted
  // Field z starts at bit 16, so it reads the last two bytes, 00 02, of what was the int x.
  EXPECT_EQ(value_to_longest(value_member_at(bv, 1)), 2);
  memory_fake mem;
  mem.put(0xb00, {0, 0, 0, 1, 0, 0, 0, 2});
  scoped_top_target top(&mem);
  // The target is longer than the operand, so the missing four bytes must come from memory: 1 and
  // 2 together read as 0x0000000100000002.
  value *wv = value_cast(wide, value_lazy_at(a, 0xb00));  // re-read at the address
  EXPECT_EQ(value_to_longest(value_member_at(wv, 0)), 0x0000000100000002);
  // This operand was built from bytes and has no address, so there is nowhere to take the extra
  // four bytes from.
  EXPECT_EQ(error_of([&] { value_cast(wide, av); }), "Invalid cast.");
}

TEST_F(ValueTest, AddressOfAReferenceIsTheObjectsAddress) {
  memory_fake mem;
  mem.put(0xc00, {0, 0, 0x0d, 0x00});  // the reference: holds 0xd00
  mem.put(0xd00, {0, 0, 0, 42});
  scoped_top_target top(&mem);
  type *ref = lvalue_reference_type_of(bt_->bt_int);
  value *r = value_lazy_at(ref, 0xc00);
  // Taking the address of a reference gives the address of the object it refers to, 0xd00, and a
  // pointer type in place of the reference type.
  value *p = value_take_address(r);
  EXPECT_EQ(TYPE_CODE(value_type(p)), TYPE_CODE_PTR);
  EXPECT_EQ(value_to_address(p), 0xd00u);
  // The pointer keeps the reference's location: its address is where the
  // reference is stored.
  EXPECT_EQ(value_address(p), 0xc00u);
  EXPECT_EQ(value_to_longest(value_dereference(p)), 42);
  EXPECT_EQ(value_to_longest(r), 42);  // used as a number, a reference is its object
}

TEST_F(ValueTest, IndexPastTheEndReadsThroughPointerArithmetic) {
  memory_fake mem;
  // 48 bytes hold 12 ints, two more than the array type declares, so index 10 still finds memory.
  for (int i = 0; i < 48; ++i) mem.bytes[0xe00 + i] = static_cast<uint8_t>(i);
  scoped_top_target top(&mem);
  value *arr = value_lazy_at(array_of(bt_->bt_int, 0, 9), 0xe00);
  // Outside the declared bounds the element is located like a pointer plus 10: byte 40 onwards,
  // which holds 28 29 2a 2b.
  EXPECT_EQ(value_to_longest(value_index_array(arr, 10)), 0x28292a2b);
  EXPECT_EQ(err_.string(), "");  // C indexes without a warning
  EXPECT_EQ(value_address(value_index_array(arr, 3)), 0xe0cu);
}

TEST_F(ValueTest, StringsSetsAndPointerDifferences) {
  type *str = string_type_for_range(bt_->bt_char, 0, 2);
  value *abc = value_from_bytes(str, reinterpret_cast<const zek_byte *>("abc"));
  value *ab = value_from_bytes(string_type_for_range(bt_->bt_char, 0, 1),
                               reinterpret_cast<const zek_byte *>("ab"));
  // The strings agree as far as the shorter one goes, and then the shorter one sorts first.
  EXPECT_EQ(value_string_compare(ab, abc), -1);
  EXPECT_EQ(value_string_compare(abc, abc), 0);
  // A single character may be appended to a string, which grows by one element to length 4.
  value *cat = value_concatenate(abc, value_from_integer(bt_->bt_true_char, 'd'));
  EXPECT_EQ(TYPE_LENGTH(value_type(cat)), 4u);
  EXPECT_EQ(std::memcmp(value_get_contents(cat), "abcd", 4), 0);
  // An integer on the left is a repeat count, so 3 and 'x' give "xxx". This works only if the
  // right side is a character or string, as the next check shows.
  value *rep = value_concatenate(num(3), value_from_integer(bt_->bt_true_char, 'x'));
  EXPECT_EQ(std::memcmp(value_get_contents(rep), "xxx", 3), 0);
  EXPECT_EQ(error_of([&] { value_concatenate(num(1), num(2)); }),
            "can't repeat values of that type");
  EXPECT_EQ(error_of([&] { value_concatenate(abc, num(2)); }),
            "Strings can only be concatenated with other strings.");

  type *set = make_set_type(nullptr, make_constant_range_type(nullptr, bt_->bt_int, 0, 15));
  // A set over 0 to 15 has one bit per member. 80 sets the first bit and 01 sets the last, so the
  // members are 0 and 15.
  value *sv = value_from_bytes(set, std::vector<uint8_t>{0x80, 0x01}.data());
  EXPECT_EQ(value_set_contains(num(0), sv), 1);  // big-endian: bit 0 is the top bit
  EXPECT_EQ(value_set_contains(num(15), sv), 1);
  EXPECT_EQ(value_set_contains(num(1), sv), 0);
  // A number outside the set's range is an error and not merely absent, which would give 0.
  EXPECT_EQ(error_of([&] { value_set_contains(num(16), sv); }),
            "First argument of 'IN' not in range");
  EXPECT_EQ(error_of([&] { value_set_contains(num(1), num(1)); }),
            "Second argument of 'IN' has wrong type");

  type *ps = pointer_type_of(bt_->bt_short);
  type *pi = pointer_type_of(bt_->bt_int);
  EXPECT_EQ(
      value_ptrdiff(value_from_target_address(ps, 0x108), value_from_target_address(ps, 0x100)), 4);
  EXPECT_EQ(error_of([&] {
              value_ptrdiff(value_from_target_address(ps, 8), value_from_target_address(pi, 0));
            }),
            "First argument of `-' is a pointer and second argument is neither\nan integer nor a "
            "pointer of the same type.");
}

// ---- commands: the chain released at each command's end, the setting

class ValueCommandTest : public ValueTest {
 protected:
  void SetUp() override {
    ValueTest::SetUp();
    // Output is compared as plain text, so styling must not add escape sequences.
    cli_styling = false;
    builder_ = std::make_unique<cli_ui_out>(&out_);
    // Commands print through this global, which now leads to the buffer that run reads.
    current_uiout = builder_.get();
    // The prefix connects the show list to the top-level list, so that "show max-value-size" can
    // be found when it is run as a command line.
    add_prefix_command("show", class_support, no_op_command_handler, "Show.", &cli_lists.showlist,
                       "show ", 0, &cli_lists.cmdlist);
    _initialize_values();
    _initialize_printcmd();
  }
  void TearDown() override {
    for (cmd_list *l : {&cli_lists.setlist, &cli_lists.showlist, &cli_lists.cmdlist})
      clear_command_list(l);
    // Cleared while the object still exists; it is destroyed with the fixture, after this
    // function.
    current_uiout = nullptr;
    ValueTest::TearDown();
  }
  // Runs one command line and returns what it printed, or "error: " and the message if it raised.
  // Output printed before an error is dropped, and warnings on the error stream are not included.
  std::string run(const char *line) {
    out_.clear();
    try {
      execute_command(line, 1);
    } catch (const zek_exception &ex) {
      return std::string("error: ") + ex.what();
    }
    return out_.string();
  }
  std::unique_ptr<cli_ui_out> builder_;
};

TEST_F(ValueCommandTest, CommandsFreeTheirValues) {
  value *before = num(5);
  size_t kept = value_chain_length();
  EXPECT_EQ(run("set $x = 1 + 2 * 3"), "");
  // The failed command must leave x alone, which is checked as 7 below, and must release its
  // temporary values just as a successful one does.
  EXPECT_EQ(run("set $x = 1 / 0"), "error: Division by zero");
  EXPECT_EQ(value_chain_length(), kept);
  // Only the values a command made are released. One that was on the chain before stays, and is
  // the newest again.
  EXPECT_EQ(value_chain_mark(), before);
  LONGEST n = 0;
  ASSERT_TRUE(get_internalvar_integer(lookup_internalvar("x"), &n));
  EXPECT_EQ(n, 7);
}

TEST_F(ValueCommandTest, MaxValueSizeSetting) {
  EXPECT_EQ(run("show max-value-size"), "Maximum value size is 65536 bytes.\n");
  // A number below 16 is reported as an error and still changes the setting, to 16.
  EXPECT_EQ(run("set max-value-size 15"),
            "error: max-value-size set too low, increasing to 16 bytes");
  EXPECT_EQ(max_value_size(), 16);
  EXPECT_EQ(run("set max-value-size 16"), "");
  EXPECT_EQ(run("set max-value-size unlimited"), "");
  EXPECT_EQ(max_value_size(), -1);
  EXPECT_EQ(run("show max-value-size"), "Maximum value size is unlimited.\n");
  EXPECT_EQ(run("set max-value-size 100"), "");
  // No name is set on this type, so the message leaves out the "of type" part. Index 100 makes it
  // 101 bytes, one over the new limit.
  type *big = array_of(bt_->bt_char, 0, 100);
  EXPECT_EQ(error_of([&] { new_value(big); }),
            "value requires 101 bytes, which is more than max-value-size");
}

// ---- class members

class MemberTest : public ValueTest {
 protected:
  // A class with the given base classes (first) and members.
  type *cxx_class(const char *name, std::initializer_list<type_field> fields, int nbases,
                  uint64_t length) {
    type *t = objfile_struct(name, fields);
    TYPE_LENGTH(t) = length;
    // Has to come before the next line, which writes into the C++ part of the type.
    attach_cplus_specific_data(t);
    // The first nbases fields are taken as base classes and the rest as members, so callers must
    // list the bases first.
    TYPE_CPLUS_SPECIFIC(t)->n_baseclasses = static_cast<short>(nbases);
    return t;
  }
  // Gives the class one method name with count overloads. The class must come from cxx_class,
  // because the C++ part is written to directly. The list replaces any that was set earlier, so
  // one call per type is what this supports.
  void add_methods(type *t, const char *name, int count) {
    auto *list = static_cast<fn_fieldlist *>(type_obstack_zalloc(t, sizeof(fn_fieldlist)));
    list->name = name;
    list->length = count;
    list->fn_fields = static_cast<fn_field *>(type_obstack_zalloc(t, sizeof(fn_field) * count));
    for (int i = 0; i < count; ++i) {
      // All overloads share one linkage name, and the tests define no function for it. That gives
      // a method which is declared but has no code whose address could be taken.
      list->fn_fields[i].physname = "_ZN1C1mEv";
      list->fn_fields[i].fn_type = function_type_returning(bt_->bt_int);
    }
    TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists = list;
    TYPE_CPLUS_SPECIFIC(t)->nfn_fields = 1;
  }
  value *zero_of(type *t) { return value_zeroed(t, not_lval); }
};

TEST_F(MemberTest, AnonymousUnionMemberIsFoundByName) {
  type *u = objfile_struct(nullptr, {field("i", bt_->bt_int, 0), field("c", bt_->bt_char, 0)},
                           TYPE_CODE_UNION);
  TYPE_LENGTH(u) = 4;
  // The field at bit 32 has no name, so a search by name has to look inside its type as well.
  type *s = objfile_struct("s", {field("tag", bt_->bt_int, 0), field(nullptr, u, 32)});
  TYPE_LENGTH(s) = 8;
  value *v = value_from_bytes(s, std::vector<uint8_t>{0, 0, 0, 1, 0x7f, 0, 0, 2}.data());
  // The union starts at byte 4, and both of its members start there: c is the byte 7f, and i is
  // all four bytes, 7f 00 00 02.
  EXPECT_EQ(value_to_longest(value_struct_member(&v, nullptr, "c", nullptr, "structure")), 0x7f);
  EXPECT_EQ(value_to_longest(value_struct_member(&v, nullptr, "i", nullptr, "structure")),
            0x7f000002);
}

TEST_F(MemberTest, BaseMemberKeepsTheWholeObject) {
  type *base = cxx_class("B", {field("b", bt_->bt_int, 0)}, 0, 4);
  type *derived = cxx_class("D", {field("B", base, 32), field("d", bt_->bt_int, 0)}, 1, 8);
  value *v = value_from_bytes(derived, std::vector<uint8_t>{0, 0, 0, 1, 0, 0, 0, 2}.data());
  value *b = value_member_at(v, 0);
  // The base part still carries the complete derived object. Its own type is the base, and the
  // embedded offset of 4 (bit 32) tells where that part begins in the shared bytes.
  EXPECT_EQ(value_get_enclosing_type(b), derived);
  EXPECT_EQ(value_type(b), base);
  EXPECT_EQ(value_get_embedded_offset(b), 4);
  // The derived class has no field of this name, so the search goes on in the base and finds bytes
  // 4 to 7.
  EXPECT_EQ(value_to_longest(value_struct_member(&v, nullptr, "b", nullptr, "structure")), 2);
}

TEST_F(MemberTest, BaseReachedTwiceIsAmbiguousOnlyAtDifferentOffsets) {
  type *a = cxx_class("A", {field("x", bt_->bt_int, 0)}, 0, 4);
  type *l = cxx_class("L", {field("A", a, 0)}, 1, 4);
  type *r = cxx_class("R", {field("A", a, 0)}, 1, 4);
  // The common base is reached at byte 0 through the first parent and at byte 4 through the
  // second, so there are two separate objects and the cast cannot choose between them.
  type *bottom = cxx_class("Bottom", {field("L", l, 0), field("R", r, 32)}, 2, 8);
  value *v = zero_of(bottom);
  EXPECT_EQ(error_of([&] { value_cast_structs(a, v); }),
            "base class 'A' is ambiguous in type 'Bottom'");
  // The same base at the same offset through two paths is one base.
  type *r0 = cxx_class("R0", {field("A", a, 0)}, 1, 4);
  type *both = cxx_class("Both", {field("L", l, 0), field("R0", r0, 0)}, 2, 4);
  EXPECT_EQ(error_of([&] { value_cast_structs(a, zero_of(both)); }), "");
}

TEST_F(MemberTest, MethodsWithoutCodeOrArguments) {
  type *c = cxx_class("C", {field("x", bt_->bt_int, 0)}, 0, 4);
  add_methods(c, "m", 1);
  value *v = zero_of(c);
  // The name is found, but with no code there is no function value to return. A name that is not
  // found gives another message, below.
  EXPECT_EQ(error_of([&] { value_struct_member(&v, nullptr, "m", nullptr, "structure"); }),
            "Cannot take address of method m.");
  EXPECT_EQ(error_of([&] { value_struct_member(&v, nullptr, "q", nullptr, "structure"); }),
            "There is no member or method named q.");
  type *c2 = cxx_class("C2", {field("x", bt_->bt_int, 0)}, 0, 4);
  add_methods(c2, "m", 2);
  value *v2 = zero_of(c2);
  // With two candidates and no argument list there is nothing to choose by, so the name alone is
  // not enough.
  EXPECT_EQ(error_of([&] { value_struct_member(&v2, nullptr, "m", nullptr, "structure"); }),
            "cannot resolve overloaded method `m': no arguments supplied");
  // The object itself is the first argument, as the implicit "this".
  std::vector<value *> args{v2};
  try {
    value_struct_member(&v2, &args, "nosuch", nullptr, "structure");
    ADD_FAILURE();
  } catch (const zek_exception &ex) {
    // Tested through the error code as well as the text, so that a caller can tell "no such
    // member" from other failures.
    EXPECT_EQ(ex.error, ERRCODE_NOT_FOUND);
    EXPECT_STREQ(ex.what(), "Structure has no component named nosuch.");
  }
}

TEST_F(MemberTest, MemberPointersAndBitfields) {
  type_field bf = field("bits", bt_->bt_int, 40);
  bf.bitsize = 3;
  type *c = cxx_class("K", {field("a", bt_->bt_int, 0), field("b", bt_->bt_short, 32), bf}, 0, 8);
  // With the fourth argument set, the result is a pointer to member: the offset in bytes, 32 / 8 =
  // 4, and no object is needed.
  value *mp = value_aggregate_elt(c, "b", nullptr, 1, NOSIDE_NORMAL);
  EXPECT_EQ(TYPE_CODE(value_type(mp)), TYPE_CODE_MEMBERPTR);
  EXPECT_EQ(value_to_longest(mp), 4);
  // A pointer to member holds a byte offset, which cannot express a position within a byte.
  EXPECT_EQ(error_of([&] { value_aggregate_elt(c, "bits", nullptr, 1, NOSIDE_NORMAL); }),
            "pointers to bitfield members not allowed");
  // When side effects are to be avoided only the type matters, so a member without an object is
  // accepted. Under normal evaluation the same request fails, since there is nothing to read.
  EXPECT_EQ(value_type(value_aggregate_elt(c, "a", nullptr, 0, NOSIDE_AVOID_SIDE_EFFECTS)),
            bt_->bt_int);
  EXPECT_EQ(error_of([&] { value_aggregate_elt(c, "a", nullptr, 0, NOSIDE_NORMAL); }),
            "Cannot reference non-static field \"a\"");
  value *obj = zero_of(c);
  // Position and type must both match: bit 32 holds a short, so asking for an int at the same
  // position finds nothing.
  EXPECT_EQ(value_to_longest(value_struct_member_at_bitpos(&obj, 32, bt_->bt_short, "structure")),
            0);
  EXPECT_EQ(error_of([&] { value_struct_member_at_bitpos(&obj, 32, bt_->bt_int, "structure"); }),
            "No field with matching bitpos and type.");
}

TEST_F(MemberTest, ScopedEnumConstantsByQualifiedName) {
  type_field a = field("E::A", nullptr);
  a.loc_kind = FIELD_LOC_KIND_ENUMVAL;
  a.loc.enumval = 3;
  type_field bb = field("E::BB", nullptr);
  bb.loc_kind = FIELD_LOC_KIND_ENUMVAL;
  bb.loc.enumval = 9;
  type *e = objfile_struct("E", {a, bb}, TYPE_CODE_ENUM);
  TYPE_LENGTH(e) = 4;
  // Marks the enum as scoped, so its constants are looked up by the part after "E::" while the
  // stored names stay qualified.
  TYPE_DECLARED_CLASS(e) = 1;
  EXPECT_EQ(value_to_longest(value_aggregate_elt(e, "A", nullptr, 0, NOSIDE_NORMAL)), 3);
  EXPECT_EQ(value_to_longest(value_aggregate_elt(e, "BB", nullptr, 0, NOSIDE_NORMAL)), 9);
  // "B" is the end of "E::BB" but not the whole name after the "::", so a comparison of endings
  // alone would wrongly accept it.
  EXPECT_EQ(error_of([&] { value_aggregate_elt(e, "B", nullptr, 0, NOSIDE_NORMAL); }),
            "no constant named \"B\" in enum \"E\"");
  EXPECT_EQ(error_of([&] { value_aggregate_elt(e, "E::A", nullptr, 0, NOSIDE_NORMAL); }),
            "no constant named \"E::A\" in enum \"E\"");
}

TEST_F(MemberTest, DestructorNamesIgnoreTemplateArguments) {
  type *t = cxx_class("Tmpl<int>", {}, 0, 1);
  EXPECT_TRUE(destructor_name_matches("~Tmpl", t));
  // Without a leading "~" the name is no destructor, and the answer is simply false. With "~" and
  // a wrong class name it is an error.
  EXPECT_FALSE(destructor_name_matches("Tmpl", t));
  // The class name is compared only up to its "<", so a name that repeats the template arguments
  // does not match.
  EXPECT_EQ(error_of([&] { destructor_name_matches("~Tmpl<int>", t); }),
            "name of destructor must equal name of class");
  EXPECT_EQ(error_of([&] { destructor_name_matches("~Other", t); }),
            "name of destructor must equal name of class");
}

TEST_F(MemberTest, UserDefinedOperatorsNeedAClassAndAMember) {
  EXPECT_EQ(error_of([&] { value_x_binop(num(1), num(2), BINOP_ADD, OP_NULL, NOSIDE_NORMAL); }),
            "Can't do that binary op on that type");
  EXPECT_EQ(error_of([&] { value_x_unop(num(1), UNOP_NEG, NOSIDE_NORMAL); }),
            "Can't do that unary op on that type");
  type *c = cxx_class("C", {field("x", bt_->bt_int, 0)}, 0, 4);
  memory_fake mem;
  mem.put(0x900, {0, 0, 0, 1});
  scoped_top_target top(&mem);
  value *obj = value_lazy_at(c, 0x900);
  try {
    value_x_binop(obj, num(2), BINOP_ADD, OP_NULL, NOSIDE_NORMAL);
    ADD_FAILURE();
  } catch (const zek_exception &ex) {
    EXPECT_EQ(ex.error, ERRCODE_NOT_FOUND);
    // The operator becomes a member function name, which is then looked up in the class of the
    // left operand. The test checks the code as well, since "not found" is its own kind of error.
    EXPECT_STREQ(ex.what(), "member function operator+ not found");
  }
  // The comma has no operator function name here, so it is refused before any lookup.
  EXPECT_EQ(error_of([&] { value_x_binop(obj, num(2), BINOP_COMMA, OP_NULL, NOSIDE_NORMAL); }),
            "Invalid binary operation specified.");
  EXPECT_EQ(
      error_of([&] { value_x_binop(obj, num(2), BINOP_ASSIGN_MODIFY, BINOP_LSH, NOSIDE_NORMAL); }),
      "Invalid binary operation specified.");
  EXPECT_EQ(
      error_of([&] { value_x_binop(obj, num(2), BINOP_ASSIGN_MODIFY, BINOP_ADD, NOSIDE_NORMAL); }),
      "member function operator+= not found");
  EXPECT_EQ(error_of([&] { value_x_unop(obj, UNOP_SIZEOF, NOSIDE_NORMAL); }),
            "Invalid unary operation specified.");
  EXPECT_EQ(error_of([&] { value_x_unop(obj, UNOP_POSTINCREMENT, NOSIDE_NORMAL); }),
            "member function operator++ not found");
  // One class operand is enough for the operator to count as user-defined.
  EXPECT_TRUE(binop_operands_are_user_defined(BINOP_ADD, obj, num(1)));
  // Plain assignment, and taking an address below, keep their built-in meaning even for a class
  // object.
  EXPECT_FALSE(binop_operands_are_user_defined(BINOP_ASSIGN, obj, num(1)));
  EXPECT_FALSE(unop_operand_is_user_defined(UNOP_ADDR, obj));
  EXPECT_TRUE(unop_operand_is_user_defined(UNOP_NEG, obj));
}

}  // namespace
}  // namespace zektest
