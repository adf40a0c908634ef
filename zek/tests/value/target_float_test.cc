// Target floating-point images: SPARC's big-endian IEEE formats (computed
// in host extended precision), the host formats, the word-swapped and
// two-part formats, and big-endian decimal types.
#include "zek/value/target_float.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// Checks that floating-point images in target memory turn into text, host numbers and integers and
// back, and that rounding, arithmetic, comparison and negation come out as expected. Expected
// images are hex strings in memory order, which the two helpers turn into bytes and back, and the
// fixture maps short type names to formats so that tables can name them. Parameterised tables
// cover printing and storing, and the remaining tests take one operation at a time. Binary types
// come first; decimal types follow at the end because they raise errors in places where binary
// ones yield infinity, NaN or false.
std::vector<unsigned char> hex(const std::string &text) {
  std::vector<unsigned char> out;
  // Takes two digits at a time, so "3f80" gives 0x3f and 0x80; an odd digit at the end is dropped.
  for (size_t i = 0; i + 1 < text.size(); i += 2)
    out.push_back(static_cast<unsigned char>(std::stoi(text.substr(i, 2), nullptr, 16)));
  return out;
}

// Writes lower-case digits, so expected images must be lower case as well. The high half of a byte
// comes first: 0xc0 gives "c0".
std::string to_hex(const unsigned char *p, size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; i++) {
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

// target_float_binop takes its operator as a plain int, so these must agree with the numbers it
// tests for.
constexpr int BINOP_ADD = 1, BINOP_SUB = 2, BINOP_MUL = 3, BINOP_DIV = 4, BINOP_REM = 5,
              BINOP_EXP = 24, BINOP_MIN = 25, BINOP_MAX = 26;

class TargetFloatTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    // The types made here say ZEKARCH_LITTLE or ZEKARCH_BIG outright, while those taken from bt_
    // follow the big-endian target.
    host_single_ = init_type_float(of_.get(), 32, "hs", floatformats_ieee_single, ZEKARCH_LITTLE);
    host_double_ = init_type_float(of_.get(), 64, "hd", floatformats_ieee_double, ZEKARCH_LITTLE);
    // The x87 format has 80 bits in a 128-bit type, which leaves six bytes of padding that a store
    // must clear.
    host_ext_ = init_type_float(of_.get(), 128, "hx", floatformats_i387_ext, ZEKARCH_LITTLE);
    // The 32-bit half with the sign comes first, but the bytes in each half are reversed: 1.5 is
    // 3ff80000 00000000 in big-endian order and 0000f83f 00000000 here.
    swapped_ = init_type_float(of_.get(), 64, "lbbw", floatformats_ieee_double_littlebyte_bigword,
                               ZEKARCH_LITTLE);
    vax_d_ = init_type_float(of_.get(), 64, "vaxd", floatformats_vax_d, ZEKARCH_BIG);
    // The value is the sum of two doubles, the larger one first.
    ibm_ = init_type_float(of_.get(), 128, "ibm", floatformats_ibm_long_double, ZEKARCH_BIG);
  }

  // Turns a table's type name into a type. An unknown name records a test failure and gives null.
  type *named(const std::string &name) {
    if (name == "float") return bt_->bt_float;
    if (name == "double") return bt_->bt_double;
    if (name == "quad") return bt_->bt_long_double;
    if (name == "hs") return host_single_;
    if (name == "hd") return host_double_;
    if (name == "hx") return host_ext_;
    if (name == "lbbw") return swapped_;
    if (name == "vaxd") return vax_d_;
    if (name == "ibm") return ibm_;
    if (name == "d32") return bt_->bt_decfloat;
    if (name == "d64") return bt_->bt_decdouble;
    if (name == "d128") return bt_->bt_declong;
    ADD_FAILURE() << name;
    return nullptr;
  }

  // The image of TEXT parsed into T.
  std::vector<unsigned char> parsed(type *t, const std::string &text) {
    // Sized from the type, so the same helper serves the 4-, 8- and 16-byte formats.
    std::vector<unsigned char> buf(TYPE_LENGTH(t));
    EXPECT_TRUE(target_float_from_text(buf.data(), t, text)) << text;
    return buf;
  }

  // What the internal-error report printed, "" when the call went through.
  std::string internal_error_of(const std::function<void()> &call) {
    // Cleared first, so the returned text belongs to this call. The report is read from the error
    // stream, while the exception just carries the quit reason.
    err_.clear();
    try {
      call();
    } catch (const zek_exception &ex) {
      EXPECT_EQ(ex.reason, RETURN_QUIT);
      return err_.string();
    }
    return "";
  }

  // Allocated through of_, so the fixture does not free them itself.
  type *host_single_, *host_double_, *host_ext_, *swapped_, *vax_d_, *ibm_;
};

// Images printed without a format: specials by sign and payload, numbers
// at the format's full precision.
struct print_case {
  // A key understood by named().
  const char *type_name;
  // Hex digits in memory order, lowest address first.
  const char *image;
  const char *text;
};

// In 7fc00001 the exponent bits are all ones and the 23 fraction bits are 0x400001, which is
// printed as the NaN's payload. 3dcccccd shows nine digits because a float needs that many to be
// read back unchanged. For vaxd, c040 is the 16-bit word 0x40c0 stored low byte first: exponent
// 129 and mantissa 0.11 in binary, so 0.75 * 2^(129 - 128) = 1.5. In the ibm row, 3ff0... is 1 and
// 3ca0... is 2^-53, and the printed number is their sum.
const print_case print_cases[] = {
    {"float", "7f800000", "inf"},
    {"float", "ff800000", "-inf"},
    {"float", "7fc00001", "nan(0x400001)"},
    {"float", "ffc00000", "-nan(0x400000)"},
    {"float", "3f800000", "1"},
    {"float", "3dcccccd", "0.100000001"},
    {"float", "80000000", "-0"},
    {"float", "00000001", "1.40129846e-45"},
    {"double", "3ff8000000000000", "1.5"},
    {"double", "3fb999999999999a", "0.10000000000000001"},
    {"double", "7ff0000000000001", "nan(0x000000001)"},
    {"quad", "3fff0000000000000000000000000000", "1"},
    {"quad", "c0000000000000000000000000000000", "-2"},
    {"hs", "0000c03f", "1.5"},
    {"hd", "000000000000f83f", "1.5"},
    {"hx", "0000000000000080ff3f000000000000", "1"},
    // An x87 image with its integer bit clear and a normal exponent.
    {"hx", "0000000000000000ff3f000000000000", "<invalid float value>"},
    {"lbbw", "0000f83f00000000", "1.5"},
    {"vaxd", "c040000000000000", "1.5"},
    {"vaxd", "8040000000000000", "1"},
    {"ibm", "3ff00000000000003ca0000000000000", "1.00000000000000011102230246251565"},
};

class TargetFloatPrint : public TargetFloatTest,
                         public ::testing::WithParamInterface<print_case> {};

TEST_P(TargetFloatPrint, Text) {
  const print_case &c = GetParam();
  type *t = named(c.type_name);
  std::vector<unsigned char> image = hex(c.image);
  // Guarantees that the buffer covers the whole type, padding included, even for an image written
  // short.
  image.resize(TYPE_LENGTH(t));
  EXPECT_EQ(target_float_to_text(image.data(), t), c.text);
}

INSTANTIATE_TEST_SUITE_P(Images, TargetFloatPrint, ::testing::ValuesIn(print_cases),
                         [](const auto &p) {
                           // Type and image together must be unique, as test names may not repeat.
                           return std::string(p.param.type_name) + "_" + p.param.image;
                         });

// Values written from host doubles: foreign formats are built field by
// field and rounded as a C conversion rounds: to nearest, ties to even,
// below the smallest normal number into subnormal numbers, beyond the
// largest finite number to an infinity; a zero keeps its sign.
struct store_case {
  const char *type_name;
  double value;
  const char *image;
};

// Floats above 2^24 = 16777216 lie 2 apart. 16777217 is midway between 2^24 and 2^24 + 2 and goes
// down to the even 4b800000; 16777219 goes up and 16777221 down, both to 2^24 + 4 = 4b800002.
// Subnormal floats count in units of 2^-149: 1e-40 is about 71362.4 units and is stored as 71362 =
// 0x116c2. Half a unit is a tie and goes to zero, but the next double above it already rounds up
// to one unit.
const store_case store_cases[] = {
    {"float", -0.0, "80000000"},
    {"float", 0.0, "00000000"},
    {"float", 1e300, "7f800000"},
    {"float", -1e300, "ff800000"},
    {"float", 1e-50, "00000000"},
    {"float", -1e-50, "80000000"},
    {"float", 1.0 / 3, "3eaaaaab"},
    {"float", -1.0 / 3, "beaaaaab"},
    // Halfway between two floats: to the even one, down and up.
    {"float", 16777217.0, "4b800000"},
    {"float", 16777219.0, "4b800002"},
    {"float", 16777221.0, "4b800002"},
    // Subnormal numbers: the largest, one rounded from 1e-40, the smallest,
    // half of it (a tie, to zero) and a little more than half.
    {"float", 1.1754942106924411e-38, "007fffff"},
    {"float", 1e-40, "000116c2"},
    {"float", 1.401298464324817e-45, "00000001"},
    {"float", 7.006492321624085e-46, "00000000"},
    {"float", 7.006492321624087e-46, "00000001"},
    // Halfway between the largest subnormal and the smallest normal number.
    {"float", 1.1754942807573643e-38, "00800000"},
    // The largest float, the largest double that rounds to it, and the
    // halfway point above it, which overflows.
    {"float", 3.4028234663852886e38, "7f7fffff"},
    {"float", 3.4028235677973362e38, "7f7fffff"},
    {"float", 3.4028235677973366e38, "7f800000"},
    {"double", 1e-310, "000012688b70e62b"},
    {"double", 5e-324, "0000000000000001"},
    {"double", 2.2250738585072014e-308 / 2, "0008000000000000"},
    {"double", -0.0, "8000000000000000"},
    // A NaN is stored quiet, with its sign.
    {"float", NAN, "7fc00000"},
    {"float", -NAN, "ffc00000"},
    {"double", NAN, "7ff8000000000000"},
    {"hx", NAN, "00000000000000c0ff7f000000000000"},
    {"float", 1.5, "3fc00000"},
    {"float", 0.1, "3dcccccd"},
    {"double", 0.1, "3fb999999999999a"},
    {"double", -2.5, "c004000000000000"},
    {"quad", 1.5, "3fff8000000000000000000000000000"},
    {"lbbw", 1.5, "0000f83f00000000"},
    {"vaxd", 1.5, "c040000000000000"},
    {"hd", 1.5, "000000000000f83f"},
    {"hx", -1.0, "0000000000000080ffbf000000000000"},
    {"ibm", 1.5, "3ff80000000000000000000000000000"},
};

class TargetFloatStore : public TargetFloatTest,
                         public ::testing::WithParamInterface<store_case> {};

TEST_P(TargetFloatStore, Image) {
  const store_case &c = GetParam();
  type *t = named(c.type_name);
  // Filled with 0xaa so that a byte the store fails to write shows up in the comparison.
  std::vector<unsigned char> buf(TYPE_LENGTH(t), 0xaa);
  target_float_set_host_double(buf.data(), t, c.value);
  // Compares as many digits as the row gives; the loop below deals with what lies past the format.
  EXPECT_EQ(to_hex(buf.data(), buf.size()).substr(0, std::string(c.image).size()), c.image);
  // Padding past the format is cleared.
  for (size_t i = (floatformat_from_type(t)->totalsize + 7) / 8; i < buf.size(); i++)
    EXPECT_EQ(buf[i], 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Values, TargetFloatStore, ::testing::ValuesIn(store_cases),
                         [](const auto &p) {
                           // Named by index, since a value such as -0.1 holds characters that are
                           // not allowed in a test name.
                           return std::string(p.param.type_name) + "_" + std::to_string(p.index);
                         });

TEST_F(TargetFloatTest, FormatsPrintAtFullPrecision) {
  // The digit count is 1 + mantissa bits * log10(2), rounded up, which is enough to read the same
  // number back. A float's 24 bits give 1 + 7.22, so 9; a double's 53 bits give 1 + 15.95, so 17;
  // x87's 64 bits give 21.
  EXPECT_EQ(floatformat_printf_format(&floatformat_ieee_single_big, nullptr, ""), "%.9g");
  EXPECT_EQ(floatformat_printf_format(&floatformat_ieee_double_big, nullptr, "L"), "%.17Lg");
  EXPECT_EQ(floatformat_printf_format(&floatformat_i387_ext, nullptr, "L"), "%.21Lg");
  EXPECT_EQ(floatformat_printf_format(&floatformat_ia64_quad_big, nullptr, "L"), "%.36Lg");
  EXPECT_EQ(floatformat_printf_format(&floatformat_ibm_long_double_big, nullptr, "L"), "%.33Lg");
  // A format from the caller keeps its width and precision, and the L it already has is not
  // doubled.
  EXPECT_EQ(floatformat_printf_format(&floatformat_ieee_double_big, "%10.3Le", "L"), "%10.3Le");
  EXPECT_EQ(floatformat_printf_format(&floatformat_ieee_double_big, "%g", ""), "%g");
  std::vector<unsigned char> img = hex("3ff8000000000000");
  EXPECT_EQ(target_float_to_text(img.data(), bt_->bt_double, "%.3f"), "1.500");
  // The finished string goes to a printf-style call with a floating argument, so an integer
  // conversion such as %d must be refused before it gets there.
  EXPECT_TRUE(asserts([&] { floatformat_printf_format(&floatformat_ieee_double_big, "%d", ""); },
                      "conversion == 'e' || conversion == 'f' || conversion == 'g' || "
                      "conversion == 'E' || conversion == 'G'"));
  // A lone letter without its percent sign fails the length check.
  EXPECT_TRUE(asserts([&] { floatformat_printf_format(&floatformat_ieee_double_big, "g", ""); },
                      "len > 1"));
}

TEST_F(TargetFloatTest, ClassifiesImages) {
  struct {
    const char *image;
    float_kind kind;
  } cases[] = {{"00000000", FK_ZERO},   {"80000000", FK_ZERO},     {"00000001", FK_SUBNORMAL},
               {"3f800000", FK_NORMAL}, {"7f800000", FK_INFINITE}, {"ff800001", FK_NAN}};
  // With exponent bits zero, the fraction decides between zero and subnormal; with exponent bits
  // all ones, it decides between infinity and NaN. The sign plays no part.
  for (const auto &c : cases) {
    std::vector<unsigned char> img = hex(c.image);
    EXPECT_EQ(floatformat_classify(&floatformat_ieee_single_big, img.data()), c.kind) << c.image;
  }
  // x87's explicit integer bit alone is a zero mantissa: exponent max gives infinity.
  std::vector<unsigned char> inf = hex("0000000000000080ff7f");
  EXPECT_EQ(floatformat_classify(&floatformat_i387_ext, inf.data()), FK_INFINITE);
  // This is 1.0: its fraction is zero but its exponent is not, so a test of the fraction alone
  // would call it zero.
  std::vector<unsigned char> quad = hex("3fff0000000000000000000000000000");
  EXPECT_TRUE(target_float_is_zero(hex("80000000").data(), bt_->bt_float));
  EXPECT_FALSE(target_float_is_zero(quad.data(), bt_->bt_long_double));
  // VAX has no NaN exponent: 1.0 has a zero mantissa but is no zero.
  EXPECT_FALSE(target_float_is_zero(hex("8040000000000000").data(), vax_d_));
  EXPECT_TRUE(target_float_is_zero(hex("0000000000000000").data(), vax_d_));
  EXPECT_EQ(floatformat_is_negative(&floatformat_ieee_single_big, hex("80000000").data()), 1);
}

TEST_F(TargetFloatTest, AsLongestSaturates) {
  struct {
    const char *text;
    int64_t expected;
  } cases[] = {{"1e30", INT64_MAX},  {"-1e30", INT64_MIN}, {"nan", INT64_MAX},
               {"2.9", 2},           {"-2.9", -2},         {"-9223372036854775808", INT64_MIN},
               {"9.3e18", INT64_MAX}};
  // Out-of-range values stop at the nearest limit and NaN gives the maximum. 9.3e18 is just above
  // 2^63, about 9.22e18. Values in range lose their fraction toward zero, so -2.9 gives -2 and not
  // -3.
  for (const auto &c : cases) {
    std::vector<unsigned char> img = parsed(bt_->bt_double, c.text);
    EXPECT_EQ(target_float_as_longest(img.data(), bt_->bt_double), c.expected) << c.text;
  }
}

TEST_F(TargetFloatTest, ParsingNeedsTheWholeText) {
  std::vector<unsigned char> buf(8);
  // Trailing text, empty text and text without a number are reported by returning false; no error
  // is thrown for binary types.
  EXPECT_FALSE(target_float_from_text(buf.data(), bt_->bt_double, "1.5x"));
  EXPECT_FALSE(target_float_from_text(buf.data(), bt_->bt_double, ""));
  EXPECT_FALSE(target_float_from_text(buf.data(), bt_->bt_double, "abc"));
  EXPECT_TRUE(target_float_from_text(buf.data(), bt_->bt_double, "1.5"));
  EXPECT_EQ(to_hex(buf.data(), 8), "3ff8000000000000");
  EXPECT_TRUE(target_float_from_string(buf.data(), host_single_, "-2"));
  // -2 is c0000000 in big-endian order and is reversed here. Four bytes are looked at because the
  // type is a 32-bit float.
  EXPECT_EQ(to_hex(buf.data(), 4), "000000c0");
}

TEST_F(TargetFloatTest, IntegersAndConversions) {
  std::vector<unsigned char> a(16), b(16);
  target_float_set_longest(a.data(), bt_->bt_float, -3);
  EXPECT_EQ(to_hex(a.data(), 4), "c0400000");
  // 2^64 - 1 needs 64 mantissa bits and a double has 53, so it becomes 2^64: exponent 0x43f =
  // 1087, and 1087 - 1023 = 64.
  target_float_set_ulongest(a.data(), bt_->bt_double, UINT64_MAX);
  // Rounded to the nearest double, as the host's double does.
  EXPECT_EQ(to_hex(a.data(), 8), "43f0000000000000");
  // The nearest double to 0.1; double to quad and back keeps the value.
  a = parsed(bt_->bt_double, "0.1");
  EXPECT_EQ(to_hex(a.data(), 8), "3fb999999999999a");
  target_float_convert_between(a.data(), bt_->bt_double, b.data(), bt_->bt_long_double);
  // The exponent is rebased and the fraction extended with zeros: 0x3fb - 1023 = -4 and 0x3ffb -
  // 16383 = -4. Nothing is rounded, so the way back gives the same double.
  EXPECT_EQ(to_hex(b.data(), 16), "3ffb999999999999a000000000000000");
  std::vector<unsigned char> c(8);
  target_float_convert_between(b.data(), bt_->bt_long_double, c.data(), bt_->bt_double);
  EXPECT_EQ(to_hex(c.data(), 8), "3fb999999999999a");
  // Same format: a copy.
  target_float_convert_between(a.data(), bt_->bt_double, c.data(), bt_->bt_double);
  EXPECT_EQ(to_hex(c.data(), 8), "3fb999999999999a");
  // Host double to SPARC double.
  std::vector<unsigned char> h = hex("000000000000f83f");
  // Same format in the other byte order, so the conversion amounts to reversing the bytes.
  target_float_convert_between(h.data(), host_double_, c.data(), bt_->bt_double);
  EXPECT_EQ(to_hex(c.data(), 8), "3ff8000000000000");
  EXPECT_EQ(target_float_as_host_double(c.data(), bt_->bt_double), 1.5);
  // A two-part number keeps what a double cannot.
  std::vector<unsigned char> ibm(16);
  // Just above 2^60 doubles lie 256 apart, so one double would lose the 1. The first half holds
  // 2^60 (0x43b - 1023 = 60) and the second holds 1.0.
  target_float_set_longest(ibm.data(), ibm_, (int64_t{1} << 60) + 1);
  EXPECT_EQ(to_hex(ibm.data(), 16), "43b00000000000003ff0000000000000");
  EXPECT_EQ(target_float_as_longest(ibm.data(), ibm_), (int64_t{1} << 60) + 1);
}

// Conversions between the target's formats and from integers round to
// nearest even too, and keep subnormal results.
TEST_F(TargetFloatTest, ConversionsRound) {
  // 3800000000000000 is 2^-127, too small for a normal float, and becomes 0x400000 units of
  // 2^-149. 47effffff0000000 is midway between the largest float and 2^128 and overflows, while
  // the double just below it still rounds to 7f7fffff. The quads ending in 08... and 18... are 1 +
  // 2^-53 and 1 + 2^-52 + 2^-53, both ties in double; the first goes down to 1, the second up to 1
  // + 2^-51. Quad exponent 3bcd is -1074, the smallest subnormal double.
  struct {
    const char *from_type, *from_image, *to_type, *to_image;
  } const rows[] = {
      {"double", "3fb999999999999a", "float", "3dcccccd"},
      {"double", "3fd5555555555555", "float", "3eaaaaab"},
      {"double", "bfd5555555555555", "float", "beaaaaab"},
      {"double", "3800000000000000", "float", "00400000"},
      {"double", "8000000000000000", "float", "80000000"},
      {"double", "47efffffe0000000", "float", "7f7fffff"},
      {"double", "47efffffefffffff", "float", "7f7fffff"},
      {"double", "47effffff0000000", "float", "7f800000"},
      {"quad", "3c00fffffffffffff800000000000000", "double", "0010000000000000"},
      {"quad", "3fff0000000000000800000000000000", "double", "3ff0000000000000"},
      {"quad", "3fff0000000000001800000000000000", "double", "3ff0000000000002"},
      {"quad", "3bcd0000000000000000000000000000", "double", "0000000000000001"},
  };
  for (const auto &row : rows) {
    type *from = named(row.from_type), *to = named(row.to_type);
    std::vector<unsigned char> in = hex(row.from_image), out(TYPE_LENGTH(to));
    target_float_convert_between(in.data(), from, out.data(), to);
    EXPECT_EQ(to_hex(out.data(), out.size()), row.to_image) << row.from_image;
  }
  std::vector<unsigned char> f(4);
  // The same tie as in the store table, now starting from an integer: up to 2^24 + 4.
  target_float_set_longest(f.data(), bt_->bt_float, 16777219);
  EXPECT_EQ(to_hex(f.data(), 4), "4b800002");
  target_float_set_ulongest(f.data(), bt_->bt_float, UINT64_MAX);
  // 2^64 - 1 rounds up to 2^64: exponent field 0xbf = 191, and 191 - 127 = 64.
  EXPECT_EQ(to_hex(f.data(), 4), "5f800000");
  target_float_set_longest(f.data(), bt_->bt_float, -16777221);
  // Ties go to even by magnitude, so the sign changes nothing but the top bit.
  EXPECT_EQ(to_hex(f.data(), 4), "cb800002");
}

TEST_F(TargetFloatTest, BinaryArithmetic) {
  type *d = bt_->bt_double;
  std::vector<unsigned char> x = parsed(d, "1.5"), y = parsed(d, "2.25"), r(8);
  struct {
    int op;
    const char *expected;
  } cases[] = {{BINOP_ADD, "3.75"},  {BINOP_SUB, "-0.75"},
               {BINOP_MUL, "3.375"}, {BINOP_DIV, "0.66666666666666663"},
               {BINOP_MIN, "1.5"},   {BINOP_MAX, "2.25"}};
  for (const auto &c : cases) {
    // Operands and result each come with their own type; here the three are the same.
    target_float_binop(c.op, x.data(), d, y.data(), d, r.data(), d);
    EXPECT_EQ(target_float_to_text(r.data(), d), c.expected) << c.op;
  }
  // Rounded once: in long double then to double, 10 / 3 would end in ...0.
  std::vector<unsigned char> ten = parsed(d, "10"), three = parsed(d, "3");
  target_float_binop(BINOP_DIV, ten.data(), d, three.data(), d, r.data(), d);
  EXPECT_EQ(target_float_to_text(r.data(), d), "3.3333333333333335");
  // Mixed formats compute in the wider; the result may be an operand.
  std::vector<unsigned char> f = parsed(bt_->bt_float, "0.5");
  // The result goes into x, so the function must have read both operands before it writes. From
  // here on x is 0.5 + 1.5 = 2, which the exponent check below relies on.
  target_float_binop(BINOP_ADD, f.data(), bt_->bt_float, x.data(), d, x.data(), d);
  EXPECT_EQ(target_float_to_text(x.data(), d), "2");
  std::vector<unsigned char> zero = parsed(d, "0");
  // Dividing 2.25 by zero is no error for binary types and gives infinity.
  target_float_binop(BINOP_DIV, y.data(), d, zero.data(), d, r.data(), d);
  EXPECT_EQ(target_float_to_text(r.data(), d), "inf");
  // Remainder is refused for floating types before a result is worked out.
  EXPECT_EQ(error_of([&] { target_float_binop(BINOP_REM, x.data(), d, y.data(), d, r.data(), d); }),
            "Integer-only operation on floating point number.");
  std::vector<unsigned char> two = parsed(d, "2");
  // 2 to the power 2.
  target_float_binop(BINOP_EXP, x.data(), d, two.data(), d, r.data(), d);
  EXPECT_EQ(target_float_to_text(r.data(), d), "4");
  std::vector<unsigned char> neg = parsed(d, "-8"), third = parsed(d, "0.5");
  // A negative base with exponent 0.5 has no real result, so the host's math error is turned into
  // an error and not stored as a NaN.
  EXPECT_EQ(
      error_of([&] { target_float_binop(BINOP_EXP, neg.data(), d, third.data(), d, r.data(), d); }),
      "Cannot perform exponentiation: Numerical argument out of domain");
}

// 0/0 and inf - inf give the positive quiet NaN, whatever sign the host
// gives its own.
TEST_F(TargetFloatTest, InvalidOperationsGiveThePositiveQuietNaN) {
  type *d = bt_->bt_double;
  std::vector<unsigned char> zero = parsed(d, "0"), inf(8), r(8);
  target_float_binop(BINOP_DIV, zero.data(), d, zero.data(), d, r.data(), d);
  // The exact bytes are compared because a NaN does not compare equal to itself and its text could
  // hide a difference in the image.
  EXPECT_EQ(to_hex(r.data(), 8), "7ff8000000000000");
  target_float_set_host_double(inf.data(), d, INFINITY);
  target_float_binop(BINOP_SUB, inf.data(), d, inf.data(), d, r.data(), d);
  EXPECT_EQ(to_hex(r.data(), 8), "7ff8000000000000");
}

// Negation flips the sign bit alone, in every byte order.
TEST_F(TargetFloatTest, NegationFlipsTheSignBit) {
  // The sign sits in byte 0 for big-endian types and ibm, byte 3 for lbbw, byte 7 for hd and byte
  // 9 for hx. The zero rows show why this is no subtraction from zero, since 0 - 0 is +0 and not
  // -0. The NaN row keeps its payload. In the ibm row the second half is zero and stays as it is.
  struct {
    const char *type_name, *image, *negated;
  } cases[] = {
      {"double", "0000000000000000", "8000000000000000"},
      {"double", "8000000000000000", "0000000000000000"},
      {"double", "7ff8000000000001", "fff8000000000001"},
      {"float", "7f800000", "ff800000"},
      {"hd", "0000000000000000", "0000000000000080"},
      {"lbbw", "0000f83f00000000", "0000f8bf00000000"},
      {"hx", "0000000000000080ffbf000000000000", "0000000000000080ff3f000000000000"},
      {"ibm", "3ff80000000000000000000000000000", "bff80000000000000000000000000000"},
  };
  for (const auto &c : cases) {
    type *t = named(c.type_name);
    std::vector<unsigned char> buf = hex(c.image);
    buf.resize(TYPE_LENGTH(t), 0);
    target_float_negate(buf.data(), t);
    EXPECT_EQ(to_hex(buf.data(), buf.size()).substr(0, std::string(c.negated).size()), c.negated)
        << c.type_name << " " << c.image;
  }
}

TEST_F(TargetFloatTest, Comparison) {
  type *d = bt_->bt_double;
  std::vector<unsigned char> one = parsed(d, "1"), two = parsed(d, "2"), nan = parsed(d, "nan");
  EXPECT_EQ(target_float_compare(one.data(), d, two.data(), d), -1);
  EXPECT_EQ(target_float_compare(two.data(), d, one.data(), d), 1);
  EXPECT_EQ(target_float_compare(one.data(), d, one.data(), d), 0);
  // NaN is unordered, and the result is 1 whichever side it is on. A 1 therefore does not prove
  // that the first operand is greater, and swapping operands does not always flip the sign.
  EXPECT_EQ(target_float_compare(nan.data(), d, one.data(), d), 1);
  EXPECT_EQ(target_float_compare(one.data(), d, nan.data(), d), 1);
  std::vector<unsigned char> dec(8);
  // Binary and decimal operands cannot be mixed: the check fails before the bytes are read. A
  // caller has to convert one side first.
  EXPECT_TRUE(asserts([&] { target_float_compare(one.data(), d, dec.data(), bt_->bt_decdouble); },
                      "target_float_same_category_p (type_x, type_y)"));
  // The result type is held to the same rule, even when both operands agree.
  EXPECT_TRUE(asserts(
      [&] {
        target_float_binop(BINOP_ADD, one.data(), d, one.data(), d, dec.data(), bt_->bt_decdouble);
      },
      "target_float_same_category_p (type_x, type_res)"));
  // A type that is not floating at all is an internal error, so its text is looked for in the
  // report and not in an ordinary error message.
  EXPECT_NE(internal_error_of([&] {
              target_float_to_text(one.data(), bt_->bt_int);
            }).find("unexpected type code"),
            std::string::npos);
}

TEST_F(TargetFloatTest, DecimalTextAndImages) {
  struct {
    const char *type_name;
    const char *text;
    const char *printed;
  } cases[] = {{"d32", "7.5", "7.5"},      {"d64", "1.23E+7", "1.23E+7"},
               {"d64", "-0", "-0"},        {"d128", "1e-7", "1E-7"},
               {"d64", "inf", "Infinity"}, {"d32", "12345678", "1.234568E+7"}};
  // The decimal formats keep sign and exponent as written where they can, so -0 stays -0.
  // _Decimal32 holds seven digits, so 12345678 is rounded to 1.234568E+7.
  for (const auto &c : cases) {
    type *t = named(c.type_name);
    std::vector<unsigned char> img = parsed(t, c.text);
    EXPECT_EQ(target_float_to_text(img.data(), t), c.printed) << c.text;
  }
  // The target is big-endian: the sign is in the first byte.
  std::vector<unsigned char> neg = parsed(bt_->bt_decdouble, "-1");
  EXPECT_EQ(neg[0] & 0x80, 0x80);
  // Unlike the binary parser, the decimal one throws on bad text and does not return false.
  EXPECT_EQ(error_of([&] { parsed(bt_->bt_decdouble, "1.5q"); }),
            "Cannot perform operation: Conversion syntax");
  // A decimal zero may carry an exponent, so its image need not be all zero bytes; the check must
  // look at the coefficient.
  EXPECT_TRUE(target_float_is_zero(parsed(bt_->bt_decfloat, "0E+3").data(), bt_->bt_decfloat));
  EXPECT_TRUE(target_float_is_valid(neg.data(), bt_->bt_decdouble));
  // The fraction is cut off toward zero, as for binary types.
  EXPECT_EQ(target_float_as_longest(parsed(bt_->bt_decdouble, "-42.9").data(), bt_->bt_decdouble),
            -42);
}

TEST_F(TargetFloatTest, DecimalIntegersArithmeticAndComparison) {
  type *d = bt_->bt_decdouble;
  std::vector<unsigned char> x(8), y(8), r(8);
  // Integers reach a decimal type as 32-bit numbers. 2^40 does not fit as signed, and 2^32 is one
  // more than the largest unsigned; both are refused and not cut short.
  EXPECT_EQ(error_of([&] { target_float_set_longest(x.data(), d, int64_t{1} << 40); }),
            "Conversion of large integer to a decimal floating type is not supported.");
  EXPECT_EQ(error_of([&] { target_float_set_ulongest(x.data(), d, uint64_t{1} << 32); }),
            "Conversion of large integer to a decimal floating type is not supported.");
  // Above the signed 32-bit maximum of 2147483647 but below 2^32, so the unsigned route has to
  // accept it.
  target_float_set_ulongest(x.data(), d, 4000000000u);
  EXPECT_EQ(target_float_to_text(x.data(), d), "4000000000");
  target_float_set_longest(x.data(), d, -7);
  target_float_set_longest(y.data(), d, 2);
  struct {
    int op;
    const char *expected;
  } cases[] = {{BINOP_ADD, "-5"},
               {BINOP_SUB, "-9"},
               {BINOP_MUL, "-14"},
               {BINOP_DIV, "-3.5"},
               {BINOP_EXP, "49"}};
  // x stays -7 and y stays 2 throughout, as the result has its own buffer; the later checks use
  // both again.
  for (const auto &c : cases) {
    target_float_binop(c.op, x.data(), d, y.data(), d, r.data(), d);
    EXPECT_EQ(target_float_to_text(r.data(), d), c.expected) << c.op;
  }
  // Minimum and maximum work for binary types but not for decimal ones.
  EXPECT_EQ(error_of([&] { target_float_binop(BINOP_MAX, x.data(), d, y.data(), d, r.data(), d); }),
            "Operation not valid for decimal floating point number.");
  // Division by zero is not an invalid operation; 0/0 is.
  std::vector<unsigned char> zero = parsed(d, "0");
  // A non-zero number over zero gives an infinity with the sign of the operands: -7 / 0 is
  // -Infinity.
  target_float_binop(BINOP_DIV, x.data(), d, zero.data(), d, r.data(), d);
  EXPECT_EQ(target_float_to_text(r.data(), d), "-Infinity");
  // Binary types give a quiet NaN for 0/0; the decimal library's invalid-operation status is
  // raised as an error here.
  EXPECT_EQ(
      error_of([&] { target_float_binop(BINOP_DIV, zero.data(), d, zero.data(), d, r.data(), d); }),
      "Cannot perform operation: Division undefined");
  std::vector<unsigned char> nan = parsed(d, "NaN"), small(4);
  target_float_set_longest(small.data(), bt_->bt_decfloat, 3);
  EXPECT_EQ(target_float_compare(x.data(), d, y.data(), d), -1);
  // Decimal sizes may differ between operands: 3 as _Decimal32 against 2 as _Decimal64.
  EXPECT_EQ(target_float_compare(small.data(), bt_->bt_decfloat, y.data(), d), 1);
  EXPECT_EQ(target_float_compare(y.data(), d, y.data(), d), 0);
  // Also unlike binary types, where a comparison with NaN returns 1.
  EXPECT_EQ(error_of([&] { target_float_compare(nan.data(), d, y.data(), d); }),
            "Comparison with an invalid number (NaN).");
  // There is no direct way from a decimal image to a host double, so asking for one is an internal
  // error. Callers convert to a binary type first.
  EXPECT_NE(internal_error_of([&] {
              target_float_as_host_double(x.data(), d);
            }).find("invalid operation on decimal float"),
            std::string::npos);
}

TEST_F(TargetFloatTest, DecimalAndBinaryConvertThroughText) {
  // 1.25 is exact in both decimal and binary, so the round trip can be compared for equality; 0.1
  // would pick up a binary rounding error.
  std::vector<unsigned char> dec = parsed(bt_->bt_decdouble, "1.25"), bin(8), back(8);
  target_float_convert_between(dec.data(), bt_->bt_decdouble, bin.data(), bt_->bt_double);
  EXPECT_EQ(to_hex(bin.data(), 8), "3ff4000000000000");
  target_float_convert_between(bin.data(), bt_->bt_double, back.data(), bt_->bt_decdouble);
  EXPECT_EQ(target_float_to_text(back.data(), bt_->bt_decdouble), "1.25");
  // Decimal sizes convert by decoding and encoding.
  std::vector<unsigned char> wide(16);
  target_float_convert_between(dec.data(), bt_->bt_decdouble, wide.data(), bt_->bt_declong);
  EXPECT_EQ(target_float_to_text(wide.data(), bt_->bt_declong), "1.25");
}

TEST_F(TargetFloatTest, KindsAndUnknownDecimalSize) {
  // The target's big-endian single and double compute as the host's.
  EXPECT_EQ(get_target_float_ops_kind(bt_->bt_double), KIND_HOST_DOUBLE);
  EXPECT_EQ(get_target_float_ops_kind(bt_->bt_float), KIND_HOST_SINGLE);
  // The 128-bit quad matches none of the host formats, so it takes the slower general route
  // through field-by-field conversion.
  EXPECT_EQ(get_target_float_ops_kind(bt_->bt_long_double), KIND_OTHER_BINARY);
  EXPECT_EQ(get_target_float_ops_kind(host_single_), KIND_HOST_SINGLE);
  EXPECT_EQ(get_target_float_ops_kind(host_double_), KIND_HOST_DOUBLE);
  EXPECT_EQ(get_target_float_ops_kind(host_ext_), KIND_HOST_EXTENDED);
  EXPECT_EQ(get_target_float_ops_kind(bt_->bt_decfloat), KIND_DECIMAL);
  // For two types the operations come from the more capable kind: single with double computes as
  // double, and quad with double uses the general binary route.
  EXPECT_EQ(get_target_float_ops(host_single_, bt_->bt_double),
            target_float_ops_for_kind(KIND_HOST_DOUBLE));
  EXPECT_EQ(get_target_float_ops(bt_->bt_long_double, bt_->bt_double),
            target_float_ops_for_kind(KIND_OTHER_BINARY));
  // 48 bits is not one of the three decimal sizes, 32, 64 and 128. The type itself can be made;
  // the error comes when a value of it is first encoded.
  type *odd = arch_type_decfloat(arch_.get(), 48, "_Decimal48");
  std::vector<unsigned char> buf(6);
  EXPECT_EQ(error_of([&] { target_float_from_text(buf.data(), odd, "1"); }),
            "Unknown decimal floating point type.");
}

}  // namespace
}  // namespace zektest
