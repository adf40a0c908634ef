// Ada names: decoding the compiler's encoded names, encoding what users
// type, and the small name tests lookup and type fixing rely on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/ada/ada_lookup.h"
#include "zek/ada/ada_names.h"
#include "zeksupport/errors.h"

namespace {

// Runs the Ada name helpers on literal inputs and compares what comes back. Larger groups of cases
// are tables: a loop passes the rows to a function and prints the row's input on failure, so a
// broken row can be found. The same row type serves the decoding table and the enumeral display
// table, although different functions produce the results. The renaming parser and the small
// predicates are called directly, and the closing test runs two matchers side by side on the same
// symbol and pattern. No test needs a fixture or a loaded program.
struct decode_case {
  const char *encoded;
  const char *decoded;
};

// An expected result in angle brackets means the input was not accepted as an encoding and comes
// back verbatim: "Pck" has a capital, and "pck__Oaddx" runs on past the operator name. A name
// already in brackets gets no second pair. Markers can vanish from the middle too:
// "pck__t__B_12__inner" loses "B_12" and becomes "pck.t.inner".
const decode_case decode_cases[] = {
    {"pck__do_nothing", "pck.do_nothing"},
    {"_ada_main", "main"},
    {"__velk_debug_raise_exception", "<__velk_debug_raise_exception>"},
    {"Pck", "<Pck>"},
    {"pck__Oadd", "pck.\"+\""},
    {"pck__Oaddx", "<pck__Oaddx>"},
    {"pck__Ole", "pck.\"<=\""},
    {"pck__Osubtract__2", "pck.\"-\""},
    {"pck__proc__2", "pck.proc"},
    {"pck__proc$3", "pck.proc"},
    {"pck__proc___XVE", "pck.proc"},
    {"pck__proc___abc", "<pck__proc___abc>"},
    {"taskTKB", "task"},
    {"pck__tTB", "pck.t"},
    {"pck__t__B_12__inner", "pck.t.inner"},
    {"pck__f__1_2", "pck.f"},
    {"pck__protN", "pck.prot"},
    {"pck__objN__op", "pck.obj.op"},
    {"pck__tskTK__entry", "pck.tsk.entry"},
    {"pck__e_E12b", "pck.e"},
    {"pck__xXbn", "pck.x"},
    {"pck__xXbnq", "<pck__xXbnq>"},
    {".pck__x", "pck.x"},
    {"<pck__Proc>", "<pck__Proc>"},
    {"pck__x.12", "pck.x"},
};

TEST(AdaNames, DecodeTable) {
  for (const decode_case &c : decode_cases)
    EXPECT_EQ(ada_decode_name(c.encoded), c.decoded) << c.encoded;
}

// Decoding never reads past the name, whatever its end looks like.
TEST(AdaNames, DecodeEdgesOfTheText) {
  // These inputs stop where a decoder would want to look further: after a separator, an operator's
  // "O", or a suffix letter with no digits or text behind it.
  const char *edges[] = {"",       "_",    "<",    "O", "x__", "x___",
                         "a__B_1", "a_E1", "aN__", "X", "1",   "$1"};
  // The limit leaves room for the bracketed form, which adds two characters: a one-letter name in
  // brackets has three, against a limit of four.
  for (const char *e : edges) EXPECT_LE(ada_decode_name(e).size(), 2 * std::strlen(e) + 2) << e;
}

TEST(AdaNames, SniffMarksOnlyDecodableEncodings) {
  // Starts as a non-null marker that is never dereferenced, so the null check below proves that
  // the call stored something.
  char *out = reinterpret_cast<char *>(1);
  EXPECT_TRUE(ada_sniff_encoded_name("pck__proc", &out));
  EXPECT_EQ(out, nullptr);
  // "main" has nothing to decode, and "Pck" would decode only to its bracketed form, so neither
  // counts as an encoded name.
  EXPECT_FALSE(ada_sniff_encoded_name("main", &out));
  EXPECT_FALSE(ada_sniff_encoded_name("Pck", &out));
  char *copy = ada_demangle_copy("_ada_main", 0);
  EXPECT_STREQ(copy, "main");
  // The copy belongs to the caller and is released with free, not delete.
  std::free(copy);
}

TEST(AdaNames, Encode) {
  // Encoding keeps the letters' case; only the dot turns into "__".
  EXPECT_STREQ(ada_encode_name("Pck.Proc", true), "Pck__Proc");
  EXPECT_STREQ(ada_encode_name("\"<=\"", true), "Ole");
  EXPECT_STREQ(ada_encode_name("pck.\"+\"", true), "pck__Oadd");
  EXPECT_STREQ(ada_encode_name("\"abs\"", true), "Oabs");
  EXPECT_EQ(ada_encode_name(nullptr, true), nullptr);
  // With false as second argument an unknown operator gives null, while the strict variant below
  // throws.
  EXPECT_EQ(ada_encode_name("\"?\"", false), nullptr);
  try {
    ada_encode_strict("pck.\"?\"");
    // Reached only if the call returned normally; without it a missing exception would pass
    // unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const zek_exception &ex) {
    // The message quotes the operator alone, without the "pck." before it.
    EXPECT_STREQ(ex.what(), "invalid Ada operator name: \"?\"");
  }
}

TEST(AdaNames, EnumeralDisplay) {
  // "QU41" is hexadecimal 41, the letter A; 07 has no printable form and stays as bracketed
  // digits. "Qab" fits neither character form, so it is left as it is. For ordinary literals the
  // package prefix and a trailing number are dropped.
  const decode_case cases[] = {
      {"QU41", "'A'"},      {"QU07", "[\"07\"]"}, {"QW2019", "[\"2019\"]"}, {"pck__red", "red"},
      {"Qa", "'a'"},        {"Qab", "Qab"},       {"pck.blue", "blue"},     {"green__2", "green"},
      {"pck__QU42", "'B'"}, {"red$1", "red"},     {"plain", "plain"},
  };
  for (const decode_case &c : cases)
    EXPECT_STREQ(ada_enumeral_display_name(c.encoded), c.decoded) << c.encoded;
}

TEST(AdaNames, IgnorableSuffixes) {
  struct row {
    const char *tail;
    bool ignorable;
  };
  // A tail is what remains of a symbol once the wanted name has matched. Near misses sit beside
  // accepted forms: "_E12b" passes but "_E12x" does not, and "__2" passes but "__2_3" does not.
  // Suffixes may stack, as in "__12___XD".
  const row rows[] = {
      {"", true},          {".12", true},    {"$3", true},      {"___7", true},   {"TKB", true},
      {"_E12b", true},     {"_E12x", false}, {"__2", true},     {"__2_3", false}, {"X", true},
      {"Xbn", true},       {"Xq", false},    {"___XF_1", true}, {"___XR", true},  {"___XRT", false},
      {"___JM", true},     {"___LJM", true}, {"___XV", false},  {"__x", false},   {"abc", false},
      {"__12___XD", true},
  };
  for (const row &r : rows) EXPECT_EQ(ada_is_ignorable_suffix(r.tail), r.ignorable) << r.tail;
}

TEST(AdaNames, SmallTests) {
  // "___XVN" is the exception among the suffixes a field name may carry; "___XVL" still matches.
  EXPECT_FALSE(ada_field_name_matches("x___XVN", "x"));
  EXPECT_TRUE(ada_field_name_matches("x___XVL", "x"));
  EXPECT_TRUE(ada_field_name_matches("x", "x"));
  EXPECT_FALSE(ada_field_name_matches("xy", "x"));
  EXPECT_EQ(ada_name_prefix_length("abc___XVE"), 3u);
  EXPECT_EQ(ada_name_prefix_length("abc"), 3u);
  EXPECT_EQ(ada_name_prefix_length(nullptr), 0u);
  EXPECT_FALSE(ada_name_ends_with(nullptr, "x"));
  size_t len = std::strlen("pck__f__12");
  ada_strip_numeric_suffix("pck__f__12", &len);
  // The ten characters shrink by the four of "__12". Only the length changes, as the text is a
  // constant.
  EXPECT_EQ(len, 6u);
  len = 3;
  ada_strip_numeric_suffix("abc", &len);
  EXPECT_EQ(len, 3u);
  // The discriminant stands between the last separator, "___" or a dot, and the closing "___XVN".
  // Names without that ending give an empty string, not null.
  EXPECT_STREQ(ada_discriminant_name_of_variant_name("pck__rec___disc___XVN"), "disc");
  EXPECT_STREQ(ada_discriminant_name_of_variant_name("pck.disc___XVN"), "disc");
  EXPECT_STREQ(ada_discriminant_name_of_variant_name("short"), "");
  EXPECT_STREQ(ada_discriminant_name_of_variant_name("plain_name"), "");
}

TEST(AdaNames, Renamings) {
  const char *entity = nullptr, *expr = nullptr;
  int length = 0;
  EXPECT_EQ(ada_parse_renaming_name("pck__r___XR_pck__obj___XEXA", &entity, &length, &expr),
            ADA_OBJECT_RENAMING);
  // The entity is delimited by its length, not by a terminator, so both outputs must be used
  // together.
  EXPECT_EQ(std::string(entity, length), "pck__obj");
  EXPECT_STREQ(expr, "XA");
  EXPECT_EQ(ada_parse_renaming_name("p___XRP_pck__inner___XE", &entity, &length, nullptr),
            ADA_PACKAGE_RENAMING);
  EXPECT_EQ(std::string(entity, length), "pck__inner");
  // The three outputs may be null when only the kind of renaming is wanted.
  EXPECT_EQ(ada_parse_renaming_name("p___XRS_f___XE", nullptr, nullptr, nullptr),
            ADA_SUBPROGRAM_RENAMING);
  EXPECT_EQ(ada_parse_renaming_name("p___XRE_e___XE", nullptr, nullptr, nullptr),
            ADA_EXCEPTION_RENAMING);
  // Here "___XE" follows the opening marker at once, so the entity is empty and the name is
  // refused. The next two fail on an unknown kind letter and on the absent "___XE".
  EXPECT_EQ(ada_parse_renaming_name("p___XR____XE", nullptr, nullptr, nullptr), ADA_NOT_RENAMING);
  EXPECT_EQ(ada_parse_renaming_name("p___XRQ_x___XE", nullptr, nullptr, nullptr), ADA_NOT_RENAMING);
  EXPECT_EQ(ada_parse_renaming_name("p___XR_x", nullptr, nullptr, nullptr), ADA_NOT_RENAMING);
}

}  // namespace

namespace {

TEST(AdaLookup, Matchers) {
  const struct {
    const char *symbol;
    const char *pattern;
    // A wild match may start at a later component, whereas a full match must cover the symbol from
    // its start, apart from "_ada_" and ignorable suffixes. A single underscore is no component
    // boundary, so "proc" does not match "pck__my_proc".
    bool wild, full;
  } cases[] = {
      {"pck__proc", "proc", true, false},
      {"pck__proc", "pck__proc", true, true},
      {"pck__proc__2", "proc", true, false},
      {"pck__proc__2", "pck__proc", true, true},
      {"pck__proc___XVE", "pck__proc", false, false},
      {"pck__proc___XF_1_10", "pck__proc", true, true},
      {"pck__procx", "proc", false, false},
      {"pck__inner__proc", "proc", true, false},
      {"pck__inner__proc", "inner__proc", true, false},
      {"_ada_main", "main", true, true},
      {"pck__Proc", "proc", false, false},
      {"proc", "proc", true, true},
      {"pck__my_proc", "proc", false, false},
      {"pck__my_proc", "my_proc", true, false},
      // The walk resumes after a failed comparison, also at a library
      // unit's first letter.
      {"_ada_main", "message", false, false},
      {"_ada_mains", "main", false, false},
      {"ab__abc", "abc", true, false},
  };
  for (const auto &c : cases) {
    // The sign in the failure text tells which matcher disagreed: "~" for wild, "=" for full.
    EXPECT_EQ(ada_wild_match(c.symbol, c.pattern), c.wild) << c.symbol << " ~ " << c.pattern;
    EXPECT_EQ(ada_full_match(c.symbol, c.pattern), c.full) << c.symbol << " = " << c.pattern;
  }
}

}  // namespace
