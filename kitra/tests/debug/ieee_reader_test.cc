// The IEEE-695 debugging reader on byte buffers: hostile and truncated
// records give one clean message and a failure; the records it accepts
// build the units, functions, blocks, variables and types they describe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitra/debug/ieee_reader.h"
#include "kitra/tests/debug/ieee_test_util.h"
#include "tests/support/param_name.h"

namespace {

using ieee_test::bytes;

struct bad_case {
  const char *name;
  bytes data;
  // The message without its common prefix. A leading hex number is the byte offset of the problem
  // from the start of data, and the number in parentheses is the byte found there.
  const char *message;
};

// None of the seventeen blocks is closed. The overflow is met before the end of the data, so the
// message differs from that of block_left_open.
bytes deep_blocks() {
  bytes b;
  for (int i = 0; i < 17; ++i) b.bb(3, "");
  return b;
}

// Offsets count the setup records too, so changing one shifts the expected offsets after it. In
// ty_unknown_code the name record fills bytes 0 to 3 and the type record starts at 4, which puts
// its code q, 0x71, at 0xa. In expression_overflow the values 1 to 11 sit at 0x7 to 0x11: ten fit
// on the stack, and the eleventh, 0xb, is reported.
const bad_case bad_cases[] = {
    {"bb_cut_after_code", bytes().raw({0xF8}), "unexpected end of debugging information"},
    {"number_as_record", bytes().raw({0x05}), "0x0: unexpected number (0x5)"},
    {"unknown_record", bytes().raw({0xF3}), "0x0: unexpected record type (0xf3)"},
    {"unknown_bb_kind", bytes().raw({0xF8, 0x07, 0x00, 0x00}), "0x1: unknown BB type (0x7)"},
    {"be_without_bb", bytes().be(), "0x0: stack underflow (0xf9)"},
    {"block_left_open", bytes().bb(3, "m"), "blocks left on stack at end"},
    {"block_stack_overflow", deep_blocks(), "stack overflow"},
    {"nn_low_index", bytes().nn(5, "a"), "0x1: illegal variable index (0x5)"},
    {"nn_bad_length", bytes().raw({0xF0, 0x20, 0xE0}), "0x2: invalid string length (0xe0)"},
    {"nn_name_cut", bytes().raw({0xF0, 0x20, 0x05, 'a'}),
     "unexpected end of debugging information"},
    {"nn_huge_index",
     bytes().raw({0xF0, 0x88, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}),
     "0x1: illegal variable index (0x88)"},
    {"ty_without_name", bytes().ty(256, 32, 'V'), "0x5: undefined variable in TY (0x20)"},
    {"ty_low_index", bytes().nn(32, "t").ty(255, 32, 'V'), "0x5: illegal type index (0x81)"},
    {"ty_huge_index",
     bytes().nn(32, "t").raw({0xF2, 0x88, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xCE}),
     "0x5: illegal type index (0x88)"},
    {"ty_without_ce", bytes().nn(32, "t").raw({0xF2, 0x82, 0x01, 0x00, 0x20}),
     "0x8: unknown TY code (0x20)"},
    {"ty_unknown_code", bytes().nn(32, "t").ty(256, 32, 'q'), "0xa: unknown TY code (0x71)"},
    {"ty_pascal_file", bytes().nn(32, "t").ty(256, 32, 'f'),
     "0xa: Pascal file name not supported (0x66)"},
    {"ty_bad_qualifier", bytes().nn(32, "t").ty(256, 32, 'n').num(3).num(0),
     "0xb: unsupported qualifier (0x3)"},
    {"ty_operand_cut", bytes().nn(32, "t").ty(256, 32, 'P'),
     "unexpected end of debugging information"},
    {"expression_underflow", bytes().bb(4, "f").num(0).num(0).raw({0xA5}),
     "0x7: expression stack underflow (0xa5)"},
    {"expression_overflow",
     bytes().bb(4, "f").num(0).num(0).raw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
     "0x11: expression stack overflow (0xb)"},
    {"expression_mismatch", bytes().bb(4, "f").num(0).num(0).raw({1, 2, 0x90}),
     "0x7: expression stack mismatch (0x1)"},
    {"expression_unknown_section", bytes().bb(4, "f").num(0).num(0).raw({0xD2, 0x01}),
     "0x7: unknown section (0xd2)"},
    {"bcd_float", bytes().atn(0, 25, 1), "0x3: BCD float type not supported (0x19)"},
    {"unknown_builtin", bytes().atn(0, 30, 1), "0x3: unknown builtin type (0x1e)"},
    {"pointer_to_unknown_builtin", bytes().atn(0, 62, 1), "0x3: unknown builtin type (0x3e)"},
    {"atn_unknown_code", bytes().atn(0, 0, 99), "0x4: unknown ATN type (0x63)"},
    {"atn_low_index", bytes().atn(5, 0, 1), "0x2: illegal variable index (0x5)"},
    {"atn_undefined_var", bytes().atn(32, 0, 1), "0x2: undefined variable in ATN (0x20)"},
    {"atn_missing_asn", bytes().atn(0, 0, 8).num(0), "0x5: missing required ASN (0x0)"},
    {"misc_bad_item", bytes().atn(0, 0, 63).num(1).num(1).raw({0xF8}),
     "0x7: bad misc record (0xf8)"},
    {"misc_bad_atn65",
     bytes().atn(0, 0, 63).num(1).num(1).raw({0xF1, 0xCE, 0x20, 0x00, 0x40, 0x00}),
     "0x7: bad ATN65 record (0xf1)"},
    {"cxx_misc_with_name", bytes().atn(32, 0, 62).num(80).num(1).name(""),
     "0x4: unexpected string in C++ misc (0x3e)"},
    {"cxx_unknown_category", bytes().atn(32, 0, 62).num(80).num(1).asn(32, 'X'),
     "0x7: unrecognized C++ misc record (0xe2)"},
    {"cxx_undefined_class",
     bytes().atn(32, 0, 62).num(80).num(3).asn(32, 'T').asn(32, 'o').atn65(32, "nope"),
     "0x7: undefined C++ object (0xe2)"},
    {"cxx_defaults_outside_function", bytes().atn(32, 0, 62).num(80).num(3).asn(32, 'B'),
     "0x7: C++ default values not in a function (0xe2)"},
};

class IeeeReaderBad : public ::testing::TestWithParam<bad_case> {};

TEST_P(IeeeReaderBad, FailsWithOneMessage) {
  const bad_case &c = GetParam();
  auto model = debug_model_new();
  testing::internal::CaptureStderr();
  bool ok = parse_ieee695_debug_info(model.get(), nullptr, c.data.v.data(), c.data.v.size());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(ok);
  // Comparing the whole captured text also rejects a second message after the first.
  EXPECT_EQ(err, std::string("*debug*: ") + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Records, IeeeReaderBad, ::testing::ValuesIn(bad_cases),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

// Every prefix of a valid record stream fails cleanly, except the empty
// one and the one cut after the first block, where no block is open.
TEST(IeeeReader, EveryTruncationIsClean) {
  bytes b;
  b.bb(1, "m")
      .nn(32, "pt")
      .ty(256, 32, 'S')
      .num(8)
      .name("x")
      .num(16)
      .num(0)
      .name("y")
      .num(16)
      .num(4)
      .be()
      .bb(3, "m")
      .nn(33, "v")
      .atn(33, 256, 8)
      .asn(33, 0x2000)
      .bb(4, "f")
      .num(0)
      .num(16)
      .num(0x100)
      .atn(0, 0, 7)
      .num(3)
      .num(0)
      .asn(0, 0x104)
      .be()
      .num(0x11F)
      .be();
  // The loop stops one byte short of the whole stream, which is read on its own afterwards. Each
  // prefix gets a new model, so nothing built by a failed read reaches the next.
  for (size_t n = 0; n < b.v.size(); ++n) {
    auto model = debug_model_new();
    testing::internal::CaptureStderr();
    bool ok = parse_ieee695_debug_info(model.get(), nullptr, b.v.data(), n);
    std::string err = testing::internal::GetCapturedStderr();
    // The first block is 27 bytes long: 5 for its start, 5 for the name pt, 7 for the type record
    // up to S, 9 for the size and two fields, 1 for the end. Editing that block changes this
    // number.
    EXPECT_EQ(ok, n == 0 || n == 27) << "prefix " << n;
    EXPECT_EQ(err.empty(), ok) << "prefix " << n;
  }
  auto model = debug_model_new();
  EXPECT_TRUE(parse_ieee695_debug_info(model.get(), nullptr, b.v.data(), b.v.size()));
}

// Returns one string to compare. A warning printed during a successful read comes before the
// listing and so breaks the comparison; a failed read returns its message in place of the listing.
std::string read_and_print(const bytes &b) {
  auto model = debug_model_new();
  testing::internal::CaptureStderr();
  bool ok = parse_ieee695_debug_info(model.get(), nullptr, b.v.data(), b.v.size());
  std::string err = testing::internal::GetCapturedStderr();
  if (!ok) return "READ FAILED: " + err;
  return err + ieee_test::print_c(model.get());
}

TEST(IeeeReader, TypeUsedBeforeItsRecordResolves) {
  bytes b;
  // p refers to type 256, but the record that defines 256 comes after p's block has closed. The
  // reader has to keep the reference open and fill it in later, here with a pointer to builtin 16,
  // the int.
  b.bb(1, "m")
      .bb(3, "m")
      .nn(32, "p")
      .atn(32, 256, 8)
      .asn(32, 0x40)
      .be()
      .nn(33, "")
      .ty(256, 33, 'P')
      .num(16)
      .be();
  EXPECT_EQ(read_and_print(b),
            "m:\n"
            "int32 *p /* 0x40 */;\n"
            "typedef int32 int;\n");
}

TEST(IeeeReader, ExpressionsAndLexicalBlocks) {
  // Start 5 - 3, a lexical block from 4 + 4, ends at the values plus one.
  bytes b;
  // The operator follows its operands: 5, 3, 0xA6 leaves 2, and 4, 4, 0xA5 leaves 8. The ends
  // given as 9 and 0x1F print as 0xa and 0x20. The kind 6 block has an empty name and stands
  // inside f, so it becomes a lexical block and not a function.
  b.bb(1, "m")
      .be()
      .bb(3, "m")
      .bb(4, "f")
      .num(0)
      .num(0)
      .raw({5, 3, 0xA6})
      .bb(6, "")
      .num(0)
      .num(0)
      .raw({4, 4, 0xA5})
      .atn(0, 0, 7)
      .num(9)
      .num(0)
      .asn(0, 8)
      .nn(32, "i")
      .atn(32, 16, 1)
      .num(0x1C)
      .be()
      .num(9)
      .be()
      .num(0x1F)
      .be();
  EXPECT_EQ(read_and_print(b),
            "m:\n"
            "void f ()\n"
            "{ /* 0x2 */\n"
            "  { /* 0x8 */\n"
            "    int32 i /* 0x1c */;\n"
            "    /* file m line 9 addr 0x8 */\n"
            "  } /* 0xa */\n"
            "} /* 0x20 */\n"
            "typedef int32 int;\n");
}

TEST(IeeeReader, StaticInFunctionIsLocalStatic) {
  bytes b;
  // a and b have the same attribute code, 3, and their place decides: b is read while g is open
  // and is listed in its body, a at file level. The kind 6 block has a name here, which makes it a
  // static function.
  b.bb(1, "m")
      .be()
      .bb(3, "m")
      .nn(32, "a")
      .atn(32, 16, 3)
      .asn(32, 0x100)
      .bb(6, "g")
      .num(0)
      .num(0)
      .num(0x200)
      .nn(33, "b")
      .atn(33, 16, 3)
      .asn(33, 0x300)
      .be()
      .num(0x20F)
      .be();
  EXPECT_EQ(read_and_print(b),
            "m:\n"
            "typedef int32 int;\n"
            "static int a /* 0x100 */;\n"
            "static void g ()\n"
            "{ /* 0x200 */\n"
            "  static int b /* 0x300 */;\n"
            "} /* 0x210 */\n");
}

TEST(IeeeReader, EnumsKeepNamedEntries) {
  bytes b;
  // N gives a value with each name, E gives names alone, numbered from 0. The printed value
  // appears where it breaks the count: red is the expected 0, while blue would be 1 and so needs
  // its 5.
  b.bb(1, "m")
      .nn(32, "color")
      .ty(256, 32, 'N')
      .name("")
      .num(4)
      .name("red")
      .num(0)
      .name("blue")
      .num(5)
      .nn(33, "dir")
      .ty(257, 33, 'E')
      .num(4)
      .name("up")
      .name("down")
      .be();
  EXPECT_EQ(read_and_print(b),
            "m:\n"
            "enum color { red, blue = 5 };\n"
            "enum dir { up, down };\n");
}

TEST(IeeeReader, NestedSourceBlockMakesOuterFileCurrentAgain) {
  bytes b;
  b.bb(1, "m")
      .be()
      .bb(5, "m.c")
      .nn(32, "")
      .bb(5, "h.h")
      .nn(33, "")
      .atn(33, 0, 7)
      .num(3)
      .num(0)
      .asn(33, 0x10)
      .be()
      .atn(32, 0, 7)
      .num(9)
      .num(0)
      .asn(32, 0x20)
      .be();
  EXPECT_EQ(read_and_print(b),
            "m:\n"
            " m.c:\n"
            " h.h:\n"
            "/* file h.h line 3 addr 0x10 */\n"
            "/* file m.c line 9 addr 0x20 */\n");
}

TEST(IeeeReader, AttributesWithoutAName) {
  bytes b;
  // Name index 0 means no name here, and type 0 prints as void. Codes 1, 2 and 3 still give one
  // entry each: plain, register and static.
  b.bb(1, "m")
      .be()
      .bb(3, "m")
      .atn(0, 0, 1)
      .num(4)
      .atn(0, 0, 2)
      .num(3)
      .atn(0, 0, 3)
      .asn(0, 0x10)
      .be();
  EXPECT_EQ(read_and_print(b),
            "m:\n"
            "void /* 0x4 */;\n"
            "register void /* 0x3 */;\n"
            "static void /* 0x10 */;\n");
}

// A second class record for a tag sees the fields of the class the first
// one made, more than the struct had: no slot is made past the first ones.
TEST(IeeeReader, SecondClassRecordWithMoreFields) {
  bytes b;
  b.bb(1, "m")
      .nn(32, "S")
      .ty(256, 32, 'S')
      .num(8)
      .name("p")
      .num(33)
      .num(0)
      .name("q")
      .num(33)
      .num(4)
      .be();
  b.bb(3, "m").nn(34, "s_var").atn(34, 33, 8).asn(34, 0x100);
  // The number after 80 counts the records that follow: 15 is three for the class and four for
  // each of p, q and s; the later 7 is three plus four for t alone. Adding or removing a record
  // means changing its count. The second class record names s, which lies past the struct's own
  // two fields.
  b.nn(33, "").atn(33, 0, 62).num(80).num(15).asn(33, 'T').asn(33, 'o').atn65(33, "S");
  b.asn(33, 'd').asn(33, 0).atn65(33, "p").atn65(33, "p");
  b.asn(33, 'd').asn(33, 0).atn65(33, "q").atn65(33, "q");
  b.asn(33, 'd').asn(33, 4).atn65(33, "s").atn65(33, "s_var");
  b.nn(35, "").atn(35, 0, 62).num(80).num(7).asn(35, 'T').asn(35, 'o').atn65(35, "S");
  b.asn(35, 'd').asn(35, 0).atn65(35, "t").atn65(35, "s").be();
  auto model = debug_model_new();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(parse_ieee695_debug_info(model.get(), nullptr, b.v.data(), b.v.size()));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("bad C++ field bit pos or size"),
            std::string::npos);
}

TEST(IeeeReader, LifetimeWithSmallIndexIsAccepted) {
  bytes b;
  // atn_low_index shows index 5 refused with code 1. With code 9 the same index is accepted, the
  // operand is consumed and nothing is added to the listing.
  b.bb(1, "m").be().bb(3, "m").atn(5, 0, 9).num(1).be();
  EXPECT_EQ(read_and_print(b), "m:\n");
}

TEST(IeeeReader, StructsAndBitFields) {
  bytes b;
  // Type 256 is a 3-bit type over builtin 18, unsigned int. The width belongs to the type, so b
  // gets its bitsize from there, and its 37 is a position in bits, five into the second 32-bit
  // word. Typedefs come out in order of first use, so unsigned int precedes int.
  b.bb(1, "m")
      .nn(32, "")
      .ty(256, 32, 'g')
      .num(0)
      .num(3)
      .num(18)
      .nn(33, "s")
      .ty(257, 33, 'S')
      .num(8)
      .name("a")
      .num(16)
      .num(0)
      .name("b")
      .num(256)
      .num(37)
      .be();
  EXPECT_EQ(read_and_print(b),
            "m:\n"
            "typedef uint32 unsigned int;\n"
            "typedef int32 int;\n"
            "struct s { /* size 8 id 1 */\n"
            "  int a; /* bitpos 0 */\n"
            "  unsigned int b; /* bitsize 3, bitpos 37 */\n"
            "};\n");
}

}  // namespace
