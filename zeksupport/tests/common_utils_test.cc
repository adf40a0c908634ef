// Formatting, scanning, number parsing, alignment, lists, the byte buffer,
// regular expressions and the final cleanups.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "libmoru/obstack.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/tests/test_handlers.h"

namespace {

using zekstest::ProblemTest;
using zekstest::raised;

TEST_F(ProblemTest, XsnprintfMustFit) {
  char buf[4];
  EXPECT_EQ(xsnprintf(buf, sizeof buf, "%s", "abc"), 3);
  EXPECT_STREQ(buf, "abc");
  EXPECT_NE(raised([&] { xsnprintf(buf, sizeof buf, "%s", "abcd"); }).find("ret < size"),
            std::string::npos);
}

TEST(Formatting, StringsAndHeap) {
  EXPECT_EQ(printf_to_string("%d-%s", 7, "x"), "7-x");
  EXPECT_EQ(printf_to_string("%s", ""), "");
  std::string s = "a";
  printf_append_to_string(s, "%03d", 5);
  EXPECT_EQ(s, "a005");
  char *h = heap_printf("%s%d", "n", 1);
  EXPECT_STREQ(h, "n1");
  std::free(h);
  char *c = copy_counted_string("a\0b", 3);
  EXPECT_EQ(std::memcmp(c, "a\0b\0", 4), 0);
  std::free(c);
}

struct UlongestCase {
  const char *name;
  const char *text;
  int base;
  uint64_t value;
  int consumed;  // -1: end not set
  int error;
};

TEST(StringToUlongest, Table) {
  const UlongestCase cases[] = {
      {"hex with blanks", "  0x1F", 0, 31, 6, 0},
      {"minus one", "-1", 10, ~uint64_t(0), 2, 0},
      {"octal by prefix", "0755", 0, 493, 4, 0},
      {"one past max", "18446744073709551616", 10, ~uint64_t(0), 19, ERANGE},
      {"max", "18446744073709551615", 10, ~uint64_t(0), 20, 0},
      {"base one", "12", 1, 0, -1, EINVAL},
      {"base 36", "zZ", 36, 35 * 36 + 35, 2, 0},
      {"stops at bad digit", "129", 8, 10, 2, 0},
      {"plus sign", "+42x", 0, 42, 3, 0},
      {"bare hex prefix is a zero", "0x", 0, 0, 1, 0},
      {"hex prefix without digit", "0xg", 16, 0, 1, 0},
      {"sign alone converts nothing", "-", 0, 0, 0, 0},
      {"blanks alone convert nothing", "  ", 10, 0, 0, 0},
  };
  for (const auto &c : cases) {
    errno = 0;
    const char *end = nullptr;
    EXPECT_EQ(string_to_ulongest(c.text, &end, c.base), c.value) << c.name;
    EXPECT_EQ(errno, c.error) << c.name;
    if (c.consumed >= 0)
      EXPECT_EQ(end - c.text, c.consumed) << c.name;
    else
      EXPECT_EQ(end, nullptr) << c.name;
  }
}

struct WordCase {
  const char *name;
  const char *text;
  const char *word;
  const char *rest;
};

TEST(ExtractMaybeQuotedWord, Table) {
  const WordCase cases[] = {
      {"single quotes", "'a b' c", "a b", " c"},
      {"escaped blank", "a\\ b", "a b", ""},
      {"double inside single", "'a\"b' x", "a\"b", " x"},
      {"leading blanks", "  w  z", "w", "  z"},
      {"empty", "", "", ""},
  };
  for (const auto &c : cases) {
    const char *p = c.text;
    EXPECT_EQ(extract_maybe_quoted_word(&p), c.word) << c.name;
    EXPECT_STREQ(p, c.rest) << c.name;
  }
}

TEST_F(ProblemTest, Alignment) {
  EXPECT_EQ(align_up(13, 8), 16u);
  EXPECT_EQ(align_down(13, 8), 8u);
  EXPECT_EQ(align_up(16, 8), 16u);
  EXPECT_NE(raised([] { align_up(13, 6); }).find("n && (n & (n-1)) == 0"), std::string::npos);
  EXPECT_NE(raised([] { align_down(1, 0); }), "");
}

TEST(SplitAndJoin, KeepEmptyFields) {
  std::vector<char *> v = split_directory_list(":a");
  ASSERT_EQ(v.size(), 2u);
  EXPECT_STREQ(v[0], "");
  EXPECT_STREQ(v[1], "a");
  split_delimited_append(v, "b,,c", ',');
  ASSERT_EQ(v.size(), 5u);
  EXPECT_STREQ(v[3], "");
  free_heap_string_vector(v);
  EXPECT_TRUE(v.empty());
  std::vector<char *> one = split_delimited("", ',');
  EXPECT_EQ(one.size(), 1u);
  free_heap_string_vector(one);

  char a[] = "a", b[] = "b";
  EXPECT_EQ(join_arguments({a, nullptr, b}), "a b");
  EXPECT_EQ(join_arguments({nullptr, a}), "");
  EXPECT_EQ(join_arguments({}), "");
}

TEST(SkipWhitespace, NullStaysNull) {
  EXPECT_EQ(skip_whitespace(nullptr), nullptr);
  EXPECT_EQ(skip_to_whitespace(static_cast<const char *>(nullptr)), nullptr);
  EXPECT_STREQ(skip_whitespace(" \t x"), "x");
  EXPECT_STREQ(skip_to_whitespace("ab cd"), " cd");
}

TEST(ByteBuffer, GrowsByDoubling) {
  byte_buffer b;
  byte_buffer_init(&b);
  byte_buffer_append(&b, "", 0);
  EXPECT_EQ(b.capacity, 0u);
  byte_buffer_append(&b, "12345", 5);
  EXPECT_EQ(b.capacity, 8u);
  byte_buffer_append(&b, "6789", 4);
  EXPECT_EQ(b.capacity, 16u);
  EXPECT_EQ(b.size, 9u);
  EXPECT_EQ(std::memcmp(b.data, "123456789", 9), 0);
  char *owned = byte_buffer_release(&b);
  EXPECT_EQ(b.data, nullptr);
  std::free(owned);
  byte_buffer_free(nullptr);
}

struct XmlPrintfCase {
  const char *name;
  std::string (*run)();
  const char *out;
};

std::string xml(void (*fill)(byte_buffer *)) {
  byte_buffer b;
  byte_buffer_init(&b);
  fill(&b);
  std::string out(b.data ? b.data : "", b.size);
  byte_buffer_free(&b);
  return out;
}

TEST(ByteBufferXmlPrintf, Table) {
  const XmlPrintfCase cases[] = {
      {"escaped string",
       [] { return xml([](byte_buffer *b) { byte_buffer_xml_printf(b, "<%s>", "a<b"); }); },
       "<a&lt;b>"},
      {"double percent",
       [] { return xml([](byte_buffer *b) { byte_buffer_xml_printf(b, "100%%"); }); }, "100%%"},
      {"numbers",
       [] {
         return xml([](byte_buffer *b) {
           byte_buffer_xml_printf(b, "%d %u %x %o %ld %llx", -1, 2u, 255u, 8u, -5L, 0x1234ULL);
         });
       },
       "-1 2 ff 10 -5 1234"},
      {"null string",
       [] { return xml([](byte_buffer *b) { byte_buffer_xml_printf(b, "[%s]", nullptr); }); },
       "[%s]"},
      {"unknown directive",
       [] { return xml([](byte_buffer *b) { byte_buffer_xml_printf(b, "%q%s", "&"); }); },
       "%q&amp;"},
  };
  for (const auto &c : cases) EXPECT_EQ(c.run(), c.out) << c.name;
}

TEST_F(ProblemTest, RegexMatcher) {
  regex_matcher re("^a+b", REG_EXTENDED, "bad pattern");
  regmatch_t m;
  EXPECT_EQ(re.match("aab", 1, &m, 0), 0);
  EXPECT_EQ(m.rm_eo, 3);
  EXPECT_NE(re.match("b", 1, &m, 0), 0);
  regex_matcher word("b+", REG_EXTENDED, "bad pattern");
  EXPECT_EQ(word.search("aabbc", 5, 0, 5, nullptr), 2);
  EXPECT_EQ(word.search("aaaa", 4, 0, 4, nullptr), -1);
  std::string message = raised([] { regex_matcher bad("(", REG_EXTENDED, "Invalid regexp"); });
  EXPECT_EQ(message.rfind("Invalid regexp: ", 0), 0u) << message;
}

TEST(FinalCleanups, NewestFirstAndReentrant) {
  static std::string order;
  order.clear();
  add_final_cleanup([](void *a) { order += static_cast<const char *>(a); },
                    const_cast<char *>("1"));
  add_final_cleanup(
      [](void *) {
        order += "2";
        // A cleanup that adds one sees a consistent chain.
        add_final_cleanup([](void *) { order += "3"; }, nullptr);
      },
      nullptr);
  run_final_cleanups();
  EXPECT_EQ(order, "231");
  run_final_cleanups();
  EXPECT_EQ(order, "231");
}

TEST(ObstackConcat, JoinsWithNul) {
  obstack ob;
  obstack_init(&ob);
  char *s = obstack_concat_strings(&ob, "ab", "", "cd", static_cast<char *>(nullptr));
  EXPECT_STREQ(s, "abcd");
  obstack_free(&ob, nullptr);
}

}  // namespace
