// Rust legacy names: which demangled texts count as Rust symbols (the hash
// and the characters of the path), and how the path is rewritten in place.
#include "libmoru/demangle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct rust_case {
  const char *text;
  const char *expected;  // null: not a Rust legacy symbol
};

const rust_case rust_cases[] = {
    {"foo::bar::h05af221e174051e9", "foo::bar"},
    {"_$LT$T$u20$as$u20$core..fmt..Debug$GT$::fmt::h0123456789abcdee",
     "<T as core::fmt::Debug>::fmt"},
    {"a..b::h05af221e174051e9", "a::b"},
    {"a.b::h05af221e174051e9", "a-b"},
    {"x$C$y$SP$z$BP$$RF$$LP$$RP$::h05af221e174051e9", "x,y@z*&()"},
    {"q$u22$$u27$$u2b$$u3b$$u5b$$u5d$$u7b$$u7d$$u7e$::h05af221e174051e9", "q\"'+;[]{}~"},
    // A '_' is dropped only where it shields an escape at a component start.
    {"a::_$LT$b$GT$::_c::h05af221e174051e9", "a::<b>::_c"},
    {"a.._$LT$b$GT$::h05af221e174051e9", "a::<b>"},
    {"a_$LT$b::h05af221e174051e9", "a_<b"},
    {"x::h0000011111222234", "x"},
    // 16 distinct digits, or fewer than 5, are no hash.
    {"core::fmt::write::h0123456789abcdef", nullptr},
    {"core::fmt::write::h0000111122223333", nullptr},
    {"a...b::h05af221e174051e9", nullptr},
    {"a$XX$b::h05af221e174051e9", nullptr},
    {"a$u21$b::h05af221e174051e9", nullptr},
    {"a b::h05af221e174051e9", nullptr},
    {"a<b>::h05af221e174051e9", nullptr},
    {"foo::bar::h05AF221e174051e9", nullptr},
    {"foo::bar::h05af221e174051e", nullptr},
    {"foo::bar:xh05af221e174051e9", nullptr},
    {"::h05af221e174051e9", nullptr},
    {"a::h05af221e174051e9g", nullptr},
    {"", nullptr},
};

TEST(RustDemangle, RecognisesAndRewrites) {
  for (const rust_case &c : rust_cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(is_rust_legacy_symbol(c.text), c.expected != nullptr);
    if (c.expected == nullptr) continue;
    std::string text = c.text;
    unescape_rust_symbol(text.data());
    EXPECT_STREQ(text.c_str(), c.expected);
  }
}

TEST(RustDemangle, NullIsHarmless) {
  EXPECT_EQ(is_rust_legacy_symbol(nullptr), 0);
  unescape_rust_symbol(nullptr);
}

TEST(RustDemangle, UnescapeOneAdvancesOnlyOnAMatch) {
  char buffer[8] = "zzzzzzz";
  const char *input = "$LT$x";
  const char *in = input;
  char *out = buffer;
  EXPECT_EQ(rust_unescape_one(&in, &out, "$GT$", '>'), 0);
  EXPECT_EQ(in, input);
  EXPECT_EQ(out, buffer);
  EXPECT_EQ(buffer[0], 'z');
  EXPECT_EQ(rust_unescape_one(&in, &out, "$LT$", '<'), 1);
  EXPECT_EQ(in, input + 4);
  EXPECT_EQ(out, buffer + 1);
  EXPECT_EQ(buffer[0], '<');
}

// An escape the recogniser did not vet ends the rewriting with '?'.
TEST(RustDemangle, UnknownEscapeEndsTheText) {
  std::string text = "ab$QQ$cd::h05af221e174051e9";
  unescape_rust_symbol(text.data());
  EXPECT_STREQ(text.c_str(), "ab?");
}

}  // namespace
