// The report's field helpers print what the printf conversions they stand
// for print, on values around every rounding and width edge; and a buffer
// counts what it wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "sampo/sampo.h"

namespace {

// What BUILD adds to a buffer writing into a memory stream.
template <typename F>
std::string written(F &&build) {
  char *data = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&data, &size);
  {
    sampo::report_buffer out(stream);
    build(out);
  }
  std::fclose(stream);
  std::string text(data, size);
  std::free(data);
  return text;
}

std::string printed(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char *format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

TEST(ReportBuffer, FixedAsPrintf) {
  const double values[] = {0.0,
                           -0.0,
                           0.005,
                           0.015,
                           0.025,
                           0.125,
                           1.0 / 3,
                           2.675,
                           9.995,
                           99.995,
                           999.9951,
                           1234567.8,
                           1e-300,
                           -3.14159,
                           1e20,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::nan("")};
  for (double v : values)
    for (int width : {5, 7, 11})
      for (int precision : {1, 2}) {
        EXPECT_EQ(written([&](sampo::report_buffer &out) { out.add_fixed(v, width, precision); }),
                  printed("%*.*f", width, precision, v))
            << v << " " << width << " " << precision;
      }
}

TEST(ReportBuffer, IntegersAndFieldsAsPrintf) {
  for (unsigned long v : {0ul, 7ul, 1234567ul, 12345678ul, 18446744073709551615ul}) {
    EXPECT_EQ(written([&](sampo::report_buffer &out) { out.add_unsigned(v, 7); }),
              printed("%7lu", v));
    EXPECT_EQ(written([&](sampo::report_buffer &out) { out.add_unsigned(v, 7, true); }),
              printed("%-7lu", v));
  }
  for (int v : {0, -1, 42, 2147483647, -2147483647 - 1})
    EXPECT_EQ(written([&](sampo::report_buffer &out) { out.add_int(v); }), printed("%d", v));
  for (const char *text : {"", "[1]", "[12345]", "[1234567]"}) {
    EXPECT_EQ(written([&](sampo::report_buffer &out) { out.add_field(text, 6, true); }),
              printed("%-6.6s", text));
    EXPECT_EQ(written([&](sampo::report_buffer &out) { out.add_field(text, 6); }),
              printed("%6.6s", text));
  }
}

TEST(ReportBuffer, CountsWhatItWrote) {
  std::string text = written([](sampo::report_buffer &out) {
    std::string line(1000, 'x');
    for (int i = 0; i < 100; ++i) out.add_text(line.c_str());
    EXPECT_EQ(out.size(), 100000u);
    out.add_spaces(3);
    EXPECT_EQ(out.size(), 100003u);
  });
  EXPECT_EQ(text.size(), 100003u);
}

}  // namespace

// The index sorts names by packed keys; every pair must come out in the
// order strcmp gives, around the eight bytes the key packs.
TEST(NameKey, OrdersAsStrcmp) {
  const char *names[] = {"",         "a",           "ab",        "abcdefg",
                         "abcdefgh", "abcdefgh",    "abcdefghi", "abcdefghj",
                         "abcdefgi", "abcdefg\x80", "abcdefgz",  "abcdefghi\x01",
                         "\xff",     "_Z3foov",     "f12",       "f120",
                         "f1200000", "f12000000",   "f2"};
  for (const char *l : names)
    for (const char *r : names) {
      bool want = std::strcmp(l, r) < 0;
      EXPECT_EQ(sampo::name_before(sampo::name_key_of(l), sampo::name_key_of(r)), want)
          << "\"" << l << "\" before \"" << r << "\"";
    }
}
