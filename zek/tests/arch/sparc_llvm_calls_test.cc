// Where code built by LLVM's SPARC back end and by rustc passes and
// returns values: vectors element by element, rustc's pairs in two
// registers, its small records in registers, and what stays unknown.
#include "zek/arch/sparc_llvm_calls.h"

#include <gtest/gtest.h>

#include <vector>

#include "zek/arch/regcache.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/tests/type_test_env.h"
#include "zek/types/builtin_types.h"
#include "zek/value/value_scalar.h"
#include "zek/value_record/value_contents.h"
#include "zek/value_record/value_record.h"
#include "zeksupport/common_exceptions.h"

using zektest::TypeTest;

namespace {

class SparcLlvmCallsTest : public TypeTest {
 protected:
  // The values are let go first, while the types and the architecture that the base fixture holds
  // are still there.
  void TearDown() override {
    value_chain_release_all();
    TypeTest::TearDown();
  }
  // LENGTH is stored over whatever objfile_struct worked out, so it must cover the last field: Six
  // ends with a two-byte field at bit 32, which makes 6 bytes.
  type *record(const char *name, std::initializer_list<type_field> fields, uint64_t length) {
    type *t = objfile_struct(name, fields);
    TYPE_LENGTH(t) = length;
    return t;
  }
  // A Rust enum of LENGTH bytes whose one variant holds FIELD.
  type *rust_enum(type *payload, int64_t bitpos, uint64_t length) {
    // Both variants take the whole enum's length, and the payload sits at BITPOS inside it. A
    // four-byte pointer at bit 0 of 4 bytes leaves no room for a tag; a byte at bit 8 of 2 bytes
    // leaves byte 0 for one.
    type *some = record("Some", {field("__0", payload, bitpos)}, length);
    type *none = record("None", {}, length);
    type *variants =
        objfile_struct("", {field("None", none), field("Some", some)}, TYPE_CODE_UNION);
    TYPE_LENGTH(variants) = length;
    // Without this flag the union would look like a plain C union and not like an enum's variants.
    variants->main_type->flag_discriminated_union = 1;
    return record("Option", {field("", variants)}, length);
  }
  // BYTES are in target order, most significant first, and are copied with no length check, so
  // there must be no more of them than the type is long.
  value *of_bytes(type *t, std::vector<zek_byte> bytes) {
    value *v = new_value(t);
    std::copy(bytes.begin(), bytes.end(), value_get_raw_contents(v));
    return v;
  }
};

TEST_F(SparcLlvmCallsTest, WhereResultsComeBack) {
  const builtin_types &bt = *bt_;
  type *v4si = new_vector_type(bt.bt_int, 4);
  type *v8si = new_vector_type(bt.bt_int, 8);
  type *pair = record("Span", {field("lo", bt.bt_int, 0), field("hi", bt.bt_int, 32)}, 8);
  type *big = record(
      "Big", {field("a", bt.bt_int, 0), field("b", bt.bt_int, 32), field("c", bt.bt_int, 64)}, 12);
  // The payload fills all 4 bytes, so None has to be told by the pointer's own value and the enum
  // is a single word. option_byte has a tag byte beside its payload, and its place is expected to
  // be unknown.
  type *option_ref = rust_enum(pointer_type_of(bt.bt_int), 0, 4);
  type *option_byte = rust_enum(bt.bt_unsigned_char, 8, 2);
  // Byte 3 is padding, since the short starts at byte 4. Four scalars in more than one word are no
  // pair, so the result is expected in memory; Tri3 below has three scalars but fits in a word and
  // uses registers.
  type *six = record("Six",
                     {field("a", bt.bt_unsigned_char, 0), field("b", bt.bt_unsigned_char, 8),
                      field("c", bt.bt_unsigned_char, 16), field("e", bt.bt_short, 32)},
                     6);
  type *bytes3 = record("Tri3",
                        {field("a", bt.bt_unsigned_char, 0), field("b", bt.bt_unsigned_char, 8),
                         field("c", bt.bt_unsigned_char, 16)},
                        3);
  // Two scalars, but four words, which is over the two-word limit. Arr2 is within the limit at 8
  // bytes, yet holds one array instead of two scalars.
  type *doubles = record("FF", {field("x", bt.bt_double, 0), field("y", bt.bt_double, 64)}, 16);
  type *arr2 = record("Arr2", {field("v", array_type_for_range(bt.bt_int, 0, 1), 0)}, 8);
  type *int3 = new_vector_type(bt.bt_int, 3);
  // Three four-byte elements fill 12 bytes; the length of 16 adds a padding word, which must not
  // count as an element.
  TYPE_LENGTH(int3) = 16;
  struct row {
    const char *what;
    sparc_convention conv;
    type *t;
    sparc_result_place want;
  } rows[] = {
      {"a vector from svr4 code", sparc_convention::svr4, v4si, sparc_result_place::standard},
      {"a vector from LLVM code", sparc_convention::llvm, v4si, sparc_result_place::registers},
      {"a vector past four words", sparc_convention::llvm, v8si, sparc_result_place::unknown},
      {"a record from clang's C", sparc_convention::llvm, pair, sparc_result_place::standard},
      {"a pair from rustc", sparc_convention::rust, pair, sparc_result_place::registers},
      {"a larger record from rustc", sparc_convention::rust, big, sparc_result_place::memory},
      {"an Option of a reference", sparc_convention::rust, option_ref,
       sparc_result_place::registers},
      {"an Option with its own tag", sparc_convention::rust, option_byte,
       sparc_result_place::unknown},
      {"an integer from rustc", sparc_convention::rust, bt.bt_int, sparc_result_place::standard},
      // rustc's rule: past a word, only a pair of at most two words and
      // one scalar come back in registers.
      {"six bytes from rustc", sparc_convention::rust, six, sparc_result_place::memory},
      {"three bytes from rustc", sparc_convention::rust, bytes3, sparc_result_place::registers},
      {"a pair of doubles from rustc", sparc_convention::rust, doubles, sparc_result_place::memory},
      {"a record of an array from rustc", sparc_convention::rust, arr2, sparc_result_place::memory},
      {"a pair from rustc's extern C", sparc_convention::rust_c, pair,
       sparc_result_place::standard},
      {"an int3 from LLVM code", sparc_convention::llvm, int3, sparc_result_place::registers},
  };
  for (const row &r : rows) EXPECT_EQ(sparc_llvm_result_place(r.conv, r.t), r.want) << r.what;
}

TEST_F(SparcLlvmCallsTest, ResultsReadFromTheirRegisters) {
  const builtin_types &bt = *bt_;
  regcache regs(arch_.get(), nullptr);
  auto set = [&](int regnum, uint32_t v) {
    const zek_byte w[4] = {zek_byte(v >> 24), zek_byte(v >> 16), zek_byte(v >> 8), zek_byte(v)};
    regs.supply_raw_register(regnum, w);
  };
  // Distinct small values in %o0 to %o3 show which register each element came from; %f0 and %f1
  // get 1.5 and 2.5 as single floats.
  for (int i = 0; i < 4; ++i) set(SPARC_O0_REGNUM + i, 0x10u + static_cast<uint32_t>(i));
  set(SPARC_F0_REGNUM, 0x3fc00000);
  set(SPARC_F0_REGNUM + 1, 0x40200000);
  // The buffer is reused by all three transfers and is not cleared between them, so each check
  // covers just the bytes its own type has written.
  zek_byte got[16] = {};
  sparc_llvm_transfer_result(sparc_convention::llvm, new_vector_type(bt.bt_int, 4), &regs, got,
                             nullptr);
  EXPECT_EQ(std::vector<zek_byte>(got, got + 16),
            (std::vector<zek_byte>{0, 0, 0, 0x10, 0, 0, 0, 0x11, 0, 0, 0, 0x12, 0, 0, 0, 0x13}));
  sparc_llvm_transfer_result(sparc_convention::llvm, new_vector_type(bt.bt_float, 2), &regs, got,
                             nullptr);
  EXPECT_EQ(std::vector<zek_byte>(got, got + 8),
            (std::vector<zek_byte>{0x3f, 0xc0, 0, 0, 0x40, 0x20, 0, 0}));
  // A pair of a byte and a word: each in its own register's low end.
  type *mixed =
      record("Mixed", {field("flag", bt.bt_unsigned_char, 0), field("n", bt.bt_int, 32)}, 8);
  // %o0 holds 00 00 00 10, and its last byte goes to offset 0 of the record. Copying the whole
  // word would leave 0 there. Bytes 1 to 3 are padding and are not checked.
  sparc_llvm_transfer_result(sparc_convention::rust, mixed, &regs, got, nullptr);
  EXPECT_EQ(got[0], 0x10);
  EXPECT_EQ(std::vector<zek_byte>(got + 4, got + 8), (std::vector<zek_byte>{0, 0, 0, 0x11}));
}

TEST_F(SparcLlvmCallsTest, ArgumentsInPieces) {
  const builtin_types &bt = *bt_;
  type *pair = record("Span", {field("lo", bt.bt_int, 0), field("hi", bt.bt_int, 32)}, 8);
  type *shorts = record("Two",
                        {field("a", bt.bt_short, 0), field("b", bt.bt_unsigned_char, 16),
                         field("c", bt.bt_unsigned_char, 24)},
                        4);
  type *v2si = new_vector_type(bt.bt_int, 2);
  std::vector<value *> args = {of_bytes(pair, {0, 0, 0, 3, 0, 0, 0, 9}),
                               of_bytes(shorts, {1, 2, 3, 4}),
                               of_bytes(v2si, {0, 0, 0, 5, 0, 0, 0, 6})};
  // Five pieces come from three arguments: Span gives its two words, Two fits in one word and
  // stays whole, and the vector gives one piece per element.
  std::vector<value *> rust = sparc_llvm_argument_pieces(arch_.get(), sparc_convention::rust, args);
  ASSERT_EQ(rust.size(), 5u);
  EXPECT_EQ(value_to_longest(rust[0]), 3);
  EXPECT_EQ(value_to_longest(rust[1]), 9);
  EXPECT_EQ(value_to_longest(rust[2]), 0x01020304);
  EXPECT_EQ(value_to_longest(rust[3]), 5);
  EXPECT_EQ(value_to_longest(rust[4]), 6);
  // clang's C passes records its usual way; only the vector is split.
  EXPECT_EQ(sparc_llvm_argument_pieces(arch_.get(), sparc_convention::llvm, args).size(), 4u);
  // svr4 code leaves all three arguments as they were; LLVM's count of four is two records and two
  // vector elements.
  EXPECT_EQ(sparc_llvm_argument_pieces(arch_.get(), sparc_convention::svr4, args).size(), 3u);
  // rustc's extern "C" functions take records as their words, the last
  // one's bytes at its low-order end, an eight-byte aligned one from an
  // even word (the result's address counted as the first); an int3 is
  // three elements.
  type *halves = record("Sm", {field("a", bt.bt_short, 0), field("b", bt.bt_short, 16)}, 4);
  type *odd = record("Odd", {field("a", bt.bt_short, 0), field("b", bt.bt_unsigned_char, 16)}, 3);
  type *dbl = record("D", {field("d", bt.bt_double, 0)}, 8);
  type *int3 = new_vector_type(bt.bt_int, 3);
  TYPE_LENGTH(int3) = 16;
  std::vector<value *> c_args = {
      of_bytes(dbl, {1, 2, 3, 4, 5, 6, 7, 8}), of_bytes(halves, {0, 1, 0, 2}),
      of_bytes(odd, {0, 3, 4}),
      of_bytes(int3, {0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9, 0xee, 0xee, 0xee, 0xee})};
  std::vector<value *> words =
      sparc_llvm_argument_pieces(arch_.get(), sparc_convention::rust_c, c_args);
  std::vector<LONGEST> got;
  // The first 0 is filler: with the result's address as word 0, word 1 is odd, so the double
  // starts at word 2. Sm is then one word, Odd's bytes 00 03 04 become 0x0304, and the int3 gives
  // 7, 8 and 9 without its 0xee padding.
  for (value *w : words) got.push_back(value_to_longest(w));
  EXPECT_EQ(got, (std::vector<LONGEST>{0, 0x01020304, 0x05060708, 0x00010002, 0x0304, 7, 8, 9}));
  // An enum whose tag is a register of its own is refused, not guessed.
  std::vector<value *> tagged = {of_bytes(rust_enum(bt.bt_unsigned_char, 8, 2), {1, 7})};
  try {
    sparc_llvm_argument_pieces(arch_.get(), sparc_convention::rust, tagged);
    ADD_FAILURE() << "no error";
  } catch (const zek_exception_error &ex) {
    EXPECT_STREQ(ex.what(),
                 "Cannot pass Option to a function: how its compiler passes it is not known.");
  }
}

}  // namespace
