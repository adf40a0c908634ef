// Macro tables and expansion: visibility across the inclusion tree, the
// complaints of inconsistent debug information, the special macros, and
// the expander's substitution, stringification, pasting and errors.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "zek/cli/cli_decode.h"
#include "zek/commands/source_commands.h"
#include "zek/cli/cli_style.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/bcache.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/macroexp.h"
#include "zek/symtab/macrocmd.h"
#include "zek/symtab/macroscope.h"
#include "zek/symtab/macrotab.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/zek_test_env.h"
#include "zek/top/top.h"
#include "zeksupport/common_exceptions.h"
#include "zek/symtab/source_listing.h"

namespace {

// Runs every macro test on clean type hooks: they are reset after the base environment is up and
// again before it goes down, so a hook set by one test does not carry over into the next.
class MacroTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    zektest::UiTest::SetUp();
    reset_type_hooks();
  }
  void TearDown() override {
    reset_type_hooks();
    zektest::UiTest::TearDown();
  }
  // No unit has a directory unless a test says so.
  zektest::scoped_hooks<macro_compunit_dirs> no_dirs_{interface_defaults<macro_compunit_dirs>()};
};

// A table is freed through destroy_macro_table, not delete, and unique_ptr skips the call when it
// holds null. Where a table lives on an obstack, this must run before the obstack is freed.
struct table_deleter {
  void operator()(macro_table *t) const { destroy_macro_table(t); }
};
using table_ptr = std::unique_ptr<macro_table, table_deleter>;

// Null means that no definition is visible at the position, which keeps an undefined name apart
// from a macro with empty text, whose replacement is "". The text belongs to the definition and
// must not be freed here.
const char *replacement_at(macro_source_file *f, int line, const char *name) {
  const macro_definition *d = lookup_macro_at(f, line, name);
  return d != nullptr ? d->replacement : nullptr;
}

// a.c includes m.h at 3 and n.h at 7; X comes from m.h:1, goes at a.c:5 and
// comes back from n.h:2.
TEST_F(MacroTest, VisibilityFollowsTheInclusionTree) {
  // The two rounds differ only in where the table gets its storage; the same lookups must give the
  // same answers in both.
  for (bool on_obstack : {false, true}) {
    SCOPED_TRACE(on_obstack ? "obstack and byte cache" : "heap");
    obstack storage{};
    zek::bcache cache;
    if (on_obstack) obstack_init(&storage);
    table_ptr t(create_macro_table(on_obstack ? &storage : nullptr, on_obstack ? &cache : nullptr,
                                   nullptr));
    macro_source_file *a = macro_set_main(t.get(), "a.c");
    macro_source_file *m = add_included_file(a, 3, "m.h");
    macro_source_file *n = add_included_file(a, 7, "n.h");
    define_object_macro(m, 1, "X", "from_m");
    undefine_macro(a, 5, "X");
    define_object_macro(n, 2, "X", "from_n");
    // An inclusion takes effect after its own line: a.c:3 still sees nothing, while a.c:4 sees
    // what m.h:1 defined. An undef counts on its own line, so a.c:5 is already empty. n.h:1 lies
    // after that undef and before n.h:2, so it finds nothing either, and a.c:8 inherits the
    // definition left by n.h.
    const struct {
      macro_source_file *file;
      int line;
      const char *expected;
    } cases[] = {{a, 2, nullptr},  {a, 3, nullptr},  {m, 2, "from_m"},
                 {a, 4, "from_m"}, {a, 5, nullptr},  {a, 6, nullptr},
                 {n, 1, nullptr},  {n, 3, "from_n"}, {a, 8, "from_n"}};
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.file->file_name) + ":" + std::to_string(c.line));
      const char *got = replacement_at(c.file, c.line, "X");
      if (c.expected == nullptr)
        EXPECT_EQ(got, nullptr);
      else
        EXPECT_STREQ(got, c.expected);
    }
    EXPECT_EQ(replacement_at(a, 8, "Y"), nullptr);
    EXPECT_EQ(find_included_file(a, "n.h"), n);
    EXPECT_EQ(complaint_count(), 0u);
    // The table goes first because its memory lies in the obstack; freeing the storage before it
    // would leave the deleter walking released memory. The heap round has no obstack to release.
    t.reset();
    if (on_obstack) obstack_free(&storage, nullptr);
  }
}

TEST_F(MacroTest, IncludedPositionsSitBetweenTheirLines) {
  table_ptr t(create_macro_table(nullptr, nullptr, nullptr));
  macro_source_file *a = macro_set_main(t.get(), "a.c");
  macro_source_file *h = add_included_file(a, 10, "h.h");
  macro_source_file *deep = add_included_file(h, 4, "deep.h");
  // Positions are ordered as the preprocessor reads them. All of h.h, included at a.c:10, falls
  // after a.c:10 and before a.c:11, whatever the line numbers inside it.
  EXPECT_GT(compare_locations(h, 1, a, 10), 0);
  EXPECT_LT(compare_locations(h, 1, a, 11), 0);
  EXPECT_LT(compare_locations(a, 10, deep, 99), 0);
  EXPECT_GT(compare_locations(deep, 1, h, 4), 0);
  EXPECT_EQ(compare_locations(a, 3, a, 3), 0);
  // A null file is the end of the unit.
  EXPECT_GT(compare_locations(nullptr, 0, deep, 1), 0);
  // With both files null the lines are ignored: 0 and 5 compare as equal.
  EXPECT_EQ(compare_locations(nullptr, 0, nullptr, 5), 0);
  // Files of separate tables share no root, so there is no order to report and the comparison
  // throws.
  table_ptr other(create_macro_table(nullptr, nullptr, nullptr));
  macro_source_file *b = macro_set_main(other.get(), "b.c");
  EXPECT_THROW(compare_locations(a, 1, b, 1), zek_exception);
}

TEST_F(MacroTest, TwoFilesAtOneLineMoveTheSecond) {
  stop_whining() = 1;
  table_ptr t(create_macro_table(nullptr, nullptr, nullptr));
  macro_source_file *a = macro_set_main(t.get(), "a.c");
  add_included_file(a, 3, "one.h");
  add_included_file(a, 4, "two.h");
  macro_source_file *three = add_included_file(a, 3, "three.h");
  EXPECT_EQ(three->parent_line, 5);
  EXPECT_EQ(complaint_count(), 1u);
  EXPECT_EQ(err_.string(),
            "During symbol reading: both `three.h' and `one.h' allegedly #included at a.c:3\n");
  // Children stay sorted by line.
  EXPECT_STREQ(a->first_child->next_sibling->next_sibling->file_name, "three.h");
  // The match nearest the root wins.
  macro_source_file *inner = add_included_file(a->first_child, 1, "two.h");
  EXPECT_NE(find_included_file(a, "two.h"), inner);
  EXPECT_EQ(find_included_file(a->first_child, "two.h"), inner);
  EXPECT_EQ(find_included_file(a, "none.h"), nullptr);
}

TEST_F(MacroTest, RedefinitionsAndRepeatedUndefs) {
  stop_whining() = 1;
  table_ptr t(create_macro_table(nullptr, nullptr, nullptr));
  macro_source_file *a = macro_set_main(t.get(), "a.c");
  define_object_macro(a, 2, "X", "1");
  // A second definition at an occupied position cannot be ordered against the first, so the first
  // text "1" stays and one complaint is counted.
  define_object_macro(a, 2, "X", "2");  // the same position: dropped
  EXPECT_STREQ(replacement_at(a, 3, "X"), "1");
  EXPECT_EQ(complaint_count(), 1u);
  define_object_macro(a, 6, "X", "3");
  EXPECT_EQ(complaint_count(), 2u);
  EXPECT_STREQ(replacement_at(a, 5, "X"), "1");
  EXPECT_STREQ(replacement_at(a, 7, "X"), "3");
  // An identical definition is no redefinition.
  define_object_macro(a, 9, "X", "3");
  EXPECT_EQ(complaint_count(), 2u);
  const char *params[] = {"p", "q"};
  define_function_macro(a, 20, "F", 2, params, "p+q");
  define_function_macro(a, 21, "F", 2, params, "p+q");
  EXPECT_EQ(complaint_count(), 2u);
  const char *other[] = {"p", "r"};
  define_function_macro(a, 22, "F", 2, other, "p+q");
  EXPECT_EQ(complaint_count(), 3u);

  undefine_macro(a, 30, "Y");  // never defined: ignored
  define_object_macro(a, 31, "Y", "y");
  // The undefs arrive out of order, 40 and then 35. The definition ends at the earlier one, so Y
  // is visible at 34 and gone at 36, and the pair adds the fourth complaint.
  undefine_macro(a, 40, "Y");
  undefine_macro(a, 35, "Y");
  EXPECT_EQ(complaint_count(), 4u);
  EXPECT_EQ(replacement_at(a, 36, "Y"), nullptr);
  EXPECT_STREQ(replacement_at(a, 34, "Y"), "y");
  // A define and an undef at one position cancel out.
  define_object_macro(a, 50, "Z", "z");
  undefine_macro(a, 50, "Z");
  EXPECT_EQ(replacement_at(a, 51, "Z"), nullptr);
  EXPECT_NE(err_.string().find("macro `X' redefined at a.c:2; original definition at a.c:2\n"),
            std::string::npos);
  EXPECT_NE(err_.string().find("macro 'Y' is #undefined twice, at a.c:35 and a.c:40\n"),
            std::string::npos);
}

// Misuse of a table is a programming error, reported as the assertion.
TEST_F(MacroTest, MisuseIsAnInternalError) {
  // A table needs its main file set exactly once: asking for it before that fails one assertion,
  // and setting it again fails another.
  table_ptr t(create_macro_table(nullptr, nullptr, nullptr));
  EXPECT_NE(internal_error_of([&] { macro_main(t.get()); }).find("`t->main_source' failed."),
            std::string::npos);
  macro_set_main(t.get(), "a.c");
  EXPECT_NE(
      internal_error_of([&] { macro_set_main(t.get(), "b.c"); }).find("`! t->main_source' failed."),
      std::string::npos);
  obstack storage{};
  obstack_init(&storage);
  {
    // The inner scope destroys the table before obstack_free releases the memory under it.
    // Redefinitions are refused for a table kept on an obstack.
    table_ptr on_obstack(create_macro_table(&storage, nullptr, nullptr));
    EXPECT_NE(internal_error_of([&] {
                macro_allow_redefinitions(on_obstack.get());
              }).find("`! t->obstack' failed."),
              std::string::npos);
  }
  obstack_free(&storage, nullptr);
}

// Only the pointer's value matters: src_dirs compares it and does not read through it, so no
// object has to exist at that address.
compunit_symtab *const fake_compunit = reinterpret_cast<compunit_symtab *>(0x10);
// The fake unit was compiled in /src.
class src_dirs final : public macro_compunit_dirs {
 public:
  // Any other unit, null included, gets null, meaning that no directory is known.
  const char *dirname(compunit_symtab *cu) override {
    return cu == fake_compunit ? "/src" : nullptr;
  }
};

TEST_F(MacroTest, SpecialMacrosFillInThePosition) {
  // dirs is declared before the hook that refers to it, so it is destroyed after the hook is taken
  // out.
  src_dirs dirs;
  zektest::scoped_hooks<macro_compunit_dirs> dirs_installed(dirs);
  table_ptr t(create_macro_table(nullptr, nullptr, fake_compunit));
  macro_source_file *a = macro_set_main(t.get(), "a.c");
  // An absolute name with a space and quotes in it, so that both the joining with /src and the
  // escaping are exercised.
  macro_source_file *abs = add_included_file(a, 2, "/usr/include/x \"q\".h");
  define_special_macros(t.get());
  // The text of these macros is worked out for the position of the lookup. The relative a.c is
  // joined to the unit's directory, the absolute name is left alone, and quotes gain backslashes
  // so that __FILE__ stays one valid string literal. macro_file_full_name gives the same path
  // without quoting.
  EXPECT_STREQ(replacement_at(a, 42, "__LINE__"), "42");
  EXPECT_STREQ(replacement_at(a, 42, "__FILE__"), "\"/src/a.c\"");
  EXPECT_STREQ(replacement_at(abs, 1, "__FILE__"), "\"/usr/include/x \\\"q\\\".h\"");
  EXPECT_EQ(macro_file_full_name(abs), "/usr/include/x \"q\".h");
  int line = 0;
  EXPECT_EQ(macro_definition_start(a, 5, "__LINE__", &line), a);
  EXPECT_EQ(line, -1);
  std::string visible;
  // The walk fills in the special macros as a lookup does: __LINE__ arrives as 7, the line passed
  // in, and not as the -1 of its definition.
  walk_macros_visible_at(
      a, 7, [&](const char *name, const macro_definition *d, macro_source_file *, int) {
        visible += std::string(name) + "=" + d->replacement + ";";
      });
  EXPECT_EQ(visible, "__FILE__=\"/src/a.c\";__LINE__=7;");
}

// Expansion with definitions made in the user's style of table.
class MacroExpandTest : public MacroTest {
 protected:
  void SetUp() override {
    MacroTest::SetUp();
    table_.reset(create_macro_table(nullptr, nullptr, nullptr));
    main_ = macro_set_main(table_.get(), "t.c");
    macro_allow_redefinitions(table_.get());
    object("A", "A B");
    object("B", "2");
    object("PL", "+");
    object("EMPTY", "");
    function("F", {"x"}, "[x]");
    function("F2", {"x", "y"}, "x+y");
    function("NONE", {}, "none");
    function("S", {"x"}, "#x");
    function("P", {"a", "b"}, "a##b");
    function("E", {"fmt", "..."}, "f(fmt, ## __VA_ARGS__)");
    function("N", {"fmt", "args..."}, "g(fmt, ## args)");
    function("V", {"a", "..."}, "h(a __VA_OPT__(, (__VA_ARGS__)))");
    function("MAX", {"a", "b"}, "((a) > (b) ? (a) : (b))");
    function("SELF", {"x"}, "SELF(x) + F(x)");
  }
  void object(const char *name, const char *text) { define_object_macro(main_, 1, name, text); }
  // The names are copied to get a plain array for the call. An empty list passes a count of 0,
  // which still makes a function macro: NONE needs its parentheses.
  void function(const char *name, std::initializer_list<const char *> params, const char *text) {
    std::vector<const char *> v(params);
    define_function_macro(main_, 1, name, static_cast<int>(v.size()), v.data(), text);
  }
  static const macro_definition *lookup(const char *name, void *arg) {
    return lookup_macro_at(static_cast<macro_source_file *>(arg), 2, name);
  }
  // The expander returns a new array that the caller owns, so it is held in a unique_ptr while it
  // is copied. Expansion errors pass through to the test.
  std::string expand(const char *text) {
    std::unique_ptr<char[]> out(expand_all_macros(text, lookup, main_));
    return out.get();
  }
  table_ptr table_;
  macro_source_file *main_ = nullptr;
};

// A macro is not expanded again inside its own expansion: A gives "A B", then B gives 2, and the
// inner A stays. In F(A) the argument first becomes "A 2"; the rescan of "[A 2]" is a new context
// where A expands once more, giving "[A 2 2]". SELF stops for the same reason, while F beside it
// is still expanded. F without an argument list is left as it is.
TEST_F(MacroExpandTest, Expansions) {
  // Operands of ## are used as written, so P(x, B) gives xB and not x2. With # the ends are
  // trimmed, inner blanks shrink to one space, and quotes and backslashes are escaped. A comma
  // before ## goes away when the variable arguments are absent: E(x) gives f(x). __VA_OPT__ drops
  // its contents in that case, so V(1) gives h(1).
  const struct {
    const char *text;
    const char *expected;
  } cases[] = {
      {"F + 1", "F + 1"},
      {"A", "A 2"},
      // The argument is expanded, then the whole replacement is rescanned.
      {"F(A)", "[A 2 2]"},
      {"F((1,2))", "[(1,2)]"},
      {"F2(1, 2) * 3", "1+2 * 3"},
      {"NONE()", "none"},
      {"S(  a   b\t \"q\\\\\"  )", "\"a b \\\"q\\\\\\\\\\\"\""},
      {"E(x)", "f(x)"},
      {"E(x, 1, 2)", "f(x,1, 2)"},
      {"N(x)", "g(x)"},
      {"N(x, 3)", "g(x,3)"},
      {"V(1)", "h(1)"},
      {"V(1, 2)", "h(1, (2))"},
      {"P(+, +)", "++"},
      {"P(x, B)", "xB"},
      {"x+PL", "x+ +"},
      {"-PL-", "-+-"},
      {"/PL", "/+"},
      {"SELF(1)", "SELF(1) + [1]"},
      {"MAX(1,2)", "((1) > (2) ? (1) : (2))"},
      {"F(/* c */ 1 /* d */ + 2 /* e */)", "[1 /* d */ + 2]"},
      {"EMPTY+EMPTY", "+"},
      {"'A' \"F(1)\" 1.5e+F", "'A' \"F(1)\" 1.5e+F"},
      {"  F(1)  ", "  [1]  "},
  };
  // Spaces are added only where two neighbours would otherwise merge into a different token:
  // "x+PL" becomes "x+ +", while "-PL-" needs none. Comments at the ends of an argument are
  // dropped and inner ones kept. Literals are copied whole, and "1.5e+F" is a single number token,
  // so the F in it is not looked up.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(expand(c.text), c.expected);
  }
}

TEST_F(MacroExpandTest, Errors) {
  // Defining these succeeds; the text of a macro is checked only when it is expanded, so the
  // errors appear in the loop below.
  function("HASH", {"x"}, "# y");
  function("HASHEND", {"x"}, "x #");
  function("STRAY", {"x"}, "## x");
  function("PASTEEND", {"x"}, "x ##");
  function("VANOT", {"x"}, "__VA_OPT__(x)");
  function("VAPAREN", {"..."}, "__VA_OPT__ x");
  function("VANEST", {"..."}, "__VA_OPT__(__VA_OPT__(1))");
  function("VAOPEN", {"..."}, "__VA_OPT__(1");
  // The last rows use no macro at all: plain text is split into tokens under the same rules, so an
  // open comment or quote fails there too.
  const struct {
    const char *text;
    const char *message;
  } cases[] = {
      {"F2(1)", "Wrong number of arguments to macro `F2' (expected 2, got 1)."},
      {"NONE(1)", "Wrong number of arguments to macro `NONE' (expected 0, got 1)."},
      {"F(1", "Malformed argument list for macro `F'."},
      {"HASH(1)", "Argument to stringification operator must name a macro parameter."},
      {"HASHEND(1)", "Stringification operator requires an argument."},
      {"STRAY(1)", "Stray splicing operator"},
      {"PASTEEND(1)", "Splicing operator at end of macro"},
      {"VANOT(1)", "__VA_OPT__ is only valid in a variadic macro"},
      {"VAPAREN(1)", "__VA_OPT__ must be followed by an open parenthesis"},
      {"VANEST(1)", "__VA_OPT__ cannot appear inside __VA_OPT__"},
      {"VAOPEN(1)", "Unterminated __VA_OPT__"},
      {"1 /* open", "Unterminated comment in macro expansion."},
      {"'a", "Unmatched single quote."},
      {"'", "Unmatched single quote."},
      {"''", "A character constant must contain at least one character."},
      {"\"abc", "Unterminated string in expression."},
      {"\"a\nb\"", "Newline characters may not appear in string constants."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    try {
      expand(c.text);
      // Reached only when the expansion returned normally. Without it, a case that stopped failing
      // would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const zek_exception &e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(MacroExpandTest, NextTokenMovesPastTheInvocation) {
  const char *text = "F2(1, 2) * B";
  const char *p = text;
  // One invocation is consumed: p ends just after the closing parenthesis, and the B that follows
  // is left unexpanded for the next call.
  std::unique_ptr<char[]> out(expand_next_macro_token(&p, lookup, main_));
  ASSERT_NE(out, nullptr);
  EXPECT_STREQ(out.get(), "1+2");
  EXPECT_STREQ(p, " * B");
  const char *q = "F + 1";
  // Null says that the next token is not a macro use, and the pointer then stays where it was. F
  // without parentheses counts as such a token.
  EXPECT_EQ(expand_next_macro_token(&q, lookup, main_), nullptr);
  EXPECT_STREQ(q, "F + 1");
  // Only the first token is considered, so the B after nomacro or + is not reached. Character
  // literals and the number 1B hide the B inside them. The pointer does not move even over leading
  // blanks.
  for (const char *none : {"'B'", "L'B'", "1B", "  nomacro B", "", "+B"}) {
    const char *r = none;
    EXPECT_EQ(expand_next_macro_token(&r, lookup, main_), nullptr) << none;
    EXPECT_EQ(r, none);
  }
  // When the next token is a macro, the blanks and comment before it are skipped and are not part
  // of the result.
  const char *commented = " /* c */ B + 1";
  std::unique_ptr<char[]> b(expand_next_macro_token(&commented, lookup, main_));
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(b.get(), "2");
  EXPECT_STREQ(commented, " + 1");
  // Ends are trimmed, the backslash is doubled and quotes are put around the text.
  std::unique_ptr<char[]> s(stringify_text("  a \\ b  "));
  EXPECT_STREQ(s.get(), "\"a \\\\ b\"");
  // Expanding a single level throws even for A, which full expansion handles.
  EXPECT_THROW(expand_macros_once("A", lookup, main_), zek_exception);
}

// Debug information can define macros that double at each level or chain
// without end; the expansion stops with an error instead of exhausting
// memory or the stack.
TEST_F(MacroExpandTest, HostileDefinitionsEndWithAnError) {
  // D0 is "x x" and each level doubles the one before, so D39 would hold 2^40 copies of x. Forty
  // levels are too few to meet the depth limit, so the size limit must stop it.
  std::string prev = "x";
  for (int i = 0; i < 40; ++i) {
    std::string name = "D" + std::to_string(i);
    define_object_macro(main_, 1, name.c_str(), (prev + " " + prev).c_str());
    prev = name;
  }
  try {
    expand(prev.c_str());
    ADD_FAILURE() << "no error";
  } catch (const zek_exception &e) {
    EXPECT_STREQ(e.what(), "Macro expansion too large.");
  }
  // The opposite shape: C0 leads to C1 and on to C5000, which has no definition. The text is one
  // short name at each step, so the size stays small and only the depth limit can end it.
  for (int i = 0; i < 5000; ++i) {
    std::string name = "C" + std::to_string(i);
    define_object_macro(main_, 1, name.c_str(), ("C" + std::to_string(i + 1)).c_str());
  }
  try {
    expand("C0");
    ADD_FAILURE() << "no error";
  } catch (const zek_exception &e) {
    EXPECT_STREQ(e.what(), "Macro expansion too deep.");
  }
}

// Text made of random pieces of C and macro syntax either expands or
// fails with an ordinary error; never a crash or an internal error.
TEST_F(MacroExpandTest, RandomTextEndsCleanly) {
  function("CAT", {"a", "b"}, "a ## b");
  function("STR", {"x"}, "#x CAT(x, 1)");
  function("OPT", {"a", "..."}, "a __VA_OPT__(+ __VA_ARGS__) , ## __VA_ARGS__");
  const char *pieces[] = {"F",   "F2",  "A",           "B",     "CAT", "STR", "OPT", "E",
                          "N",   "V",   "(",           ")",     ",",   "+",   "##",  "#",
                          "'a'", "\"",  "\"x\"",       "1.5e+", "/*",  "*/",  "//",  " ",
                          "\t",  "...", "__VA_ARGS__", "'",     "x",   "\n"};
  // A fixed seed gives the same 3000 texts on every run, so a failure can be reproduced.
  uint32_t seed = 99;
  // A linear congruential generator that relies on unsigned wraparound. The low 8 bits are dropped
  // because with a power-of-two modulus they repeat after short periods, and the uses below take
  // remainders.
  auto rnd = [&] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // Joins 0 to 11 pieces, so the empty text is among the inputs.
    for (int n = rnd() % 12; n > 0; --n) text += pieces[rnd() % std::size(pieces)];
    try {
      std::unique_ptr<char[]> out(expand_all_macros(text.c_str(), lookup, main_));
    } catch (const zek_exception &e) {
      // An ordinary error is a fine outcome for broken text; another reason fails and prints the
      // text that led to it.
      ASSERT_EQ(e.reason, RETURN_ERROR) << text << ": " << e.what();
    }
  }
}

// Scopes from source positions: a symtab whose unit has macro information
// finds its file in the inclusion tree; one the tree lacks falls back to
// the main file with a complaint; no information at all leaves the user's
// macros.
macro_table *scope_table = nullptr;
// These stand for source positions and are told apart by address; the hooks below decide which
// table and name each one has.
symtab covered_file{.filename = "inc/h.h"};
symtab uncovered_file{.filename = "other.c"};
symtab no_macros_file{.filename = "plain.c"};
symtab *const covered = &covered_file;
symtab *const uncovered = &uncovered_file;
symtab *const no_macros = &no_macros_file;
// Reads scope_table at the time of the call, so a test must set it before a lookup and clear it
// once its table is gone.
macro_table *table_of(symtab *st) { return st == no_macros ? nullptr : scope_table; }
const char *recorded_name(symtab *st) { return st == covered ? "inc/h.h" : "other.c"; }

// The scope table for every file but no_macros, and the files' names.
struct fake_macro_scopes : macro_scope_interface {
  // A pointer, so that a test can give the files other names without a new class.
  const char *(*name_of)(symtab *st) = recorded_name;
  macro_table *symtab_macro_table(symtab *st) override { return table_of(st); }
  const char *symtab_recorded_name(symtab *st) override { return name_of(st); }
};

TEST_F(MacroTest, ScopesFollowTheSourcePosition) {
  stop_whining() = 1;
  // The user's macros and the listing position are global, so they are cleared here and again at
  // the end of the test.
  reset_user_macros();
  reset_listing_state();
  table_ptr t(create_macro_table(nullptr, nullptr, nullptr));
  scope_table = t.get();
  macro_source_file *a = macro_set_main(t.get(), "a.c");
  macro_source_file *h = add_included_file(a, 2, "inc/h.h");
  define_object_macro(h, 1, "M", "unit");
  fake_macro_scopes scopes;
  // Held in an optional so that the hooks can be removed before the locals they depend on are
  // destroyed.
  std::optional<zektest::scoped_hooks<macro_scope_interface>> installed(std::in_place, scopes);

  auto scope = macro_scope_for_position(symtab_and_line{.st = covered, .line = 5});
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->file, h);
  EXPECT_EQ(scope->line, 5);
  EXPECT_STREQ(lookup_user_then_scope("M", scope.get())->replacement, "unit");
  // The user's macros come first.
  define_object_macro(macro_main(macro_user_macros), -1, "M", "user");
  EXPECT_STREQ(lookup_user_then_scope("M", scope.get())->replacement, "user");

  scope = macro_scope_for_position(symtab_and_line{.st = uncovered, .line = 5});
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->file, a);
  EXPECT_EQ(scope->line, -1);
  EXPECT_EQ(complaint_count(), 1u);
  // A file without a table and a position without a symtab both give no scope, and neither adds a
  // complaint.
  EXPECT_EQ(macro_scope_for_position(symtab_and_line{.st = no_macros, .line = 5}), nullptr);
  EXPECT_EQ(macro_scope_for_position(symtab_and_line{}), nullptr);

  // Without frames the listing position decides.
  set_current_source_position(covered, 9);
  // The listing position supplies the scope when it can; for a file without macro information the
  // default becomes the main file of the user's table, so callers still get a scope.
  EXPECT_EQ(default_scope_for_macros()->file, h);
  set_current_source_position(no_macros, 9);
  EXPECT_EQ(default_scope_for_macros()->file, macro_main(macro_user_macros));

  installed.reset();
  reset_listing_state();
  reset_user_macros();
  scope_table = nullptr;
}

}  // namespace

namespace {

// The macro commands over a unit's table: where definitions were made
// (the command line, an included file), what is visible at the listing
// position, and expansion in that scope.
class MacroCommandTest : public MacroTest {
 protected:
  // Declared ahead of the hook that refers to it. Being members of the derived class, both come
  // after no_dirs_, so /src is in force here and is withdrawn first.
  src_dirs dirs_;
  zektest::scoped_hooks<macro_compunit_dirs> dirs_installed_{dirs_};
  void SetUp() override {
    MacroTest::SetUp();
    // Styling is off so that output can be compared as plain text.
    cli_styling = false;
    reset_user_macros();
    reset_listing_state();
    // The "info" prefix has to exist before the initializers below add their subcommands to its
    // list.
    add_prefix_command("info", class_status, no_op_command_handler, "Info.", &cli_lists.infolist,
                       "info ", 0, &cli_lists.cmdlist);
    _initialize_macrocmd();
    _initialize_source_commands();
    table_.reset(create_macro_table(nullptr, nullptr, fake_compunit));
    scope_table = table_.get();
    macro_source_file *a = macro_set_main(table_.get(), "a.c");
    macro_source_file *h = add_included_file(a, 3, "h.h");
    define_object_macro(a, 0, "CMD", "7");
    define_object_macro(h, 1, "DX", "1");
    const char *params[] = {"p", "q"};
    define_function_macro(a, 5, "F", 2, params, "p*q");
    define_object_macro(a, 20, "LATER", "0");
    // The listing position uses the covered symtab; naming it a.c places the scope in the main
    // file.
    scopes_.name_of = [](symtab *) -> const char * { return "a.c"; };
    installed_.emplace(scopes_);
    set_current_source_position(covered, 9);
  }
  void TearDown() override {
    // The hooks go before the table they lead to. Emptying both command lists lets the next SetUp
    // add the same commands afresh.
    installed_.reset();
    reset_listing_state();
    reset_user_macros();
    scope_table = nullptr;
    table_.reset();
    for (cmd_list *l : {&cli_lists.cmdlist, &cli_lists.infolist}) clear_command_list(l);
    MacroTest::TearDown();
  }
  // Gives what one command printed; if it fails, the message follows any output already made, so
  // both can be checked in one string.
  std::string run(const char *line) {
    out_.clear();
    try {
      execute_command(line, 0);
    } catch (const zek_exception &ex) {
      return out_.string() + "error: " + ex.what();
    }
    return out_.string();
  }
  table_ptr table_;
  fake_macro_scopes scopes_;
  std::optional<zektest::scoped_hooks<macro_scope_interface>> installed_;
};

TEST_F(MacroCommandTest, DefinitionsOfTheUnit) {
  EXPECT_EQ(run("info macro CMD"), "Defined at /src/a.c:0\n-DCMD=7\n");
  EXPECT_EQ(run("info macro DX"),
            "Defined at /src/h.h:1\n  included at /src/a.c:3\n#define DX 1\n");
  EXPECT_EQ(run("info macro -all F"), "Defined at /src/a.c:5\n#define F(p, q) p*q\n");
  // A name without a visible definition is answered with ordinary output that gives the position
  // searched, not with an error.
  EXPECT_EQ(run("info macro LATER"),
            "The symbol `LATER' has no definition as a C/C++ preprocessor macro\n"
            "at /src/a.c:9\n");
  // __FILE__ and __LINE__ are not listed because SetUp does not add the special macros to this
  // table.
  EXPECT_EQ(run("info macros"),
            "Defined at /src/a.c:0\n-DCMD=7\n"
            "Defined at /src/h.h:1\n  included at /src/a.c:3\n#define DX 1\n"
            "Defined at /src/a.c:5\n#define F(p, q) p*q\n");
  EXPECT_EQ(run("macro expand F(CMD, DX) + LATER"), "expands to: 7*1 + LATER\n");
  // The user's macros come first in expansion, not in "info macro".
  run("macro define CMD 8");
  EXPECT_EQ(run("macro expand CMD"), "expands to: 8\n");
  EXPECT_EQ(run("info macro CMD"), "Defined at /src/a.c:0\n-DCMD=7\n");
}

// A location names the place whose macros are listed: a line of the
// current file, decoded like a list location; nothing is decoded before
// symbols are loaded.
TEST_F(MacroCommandTest, ALocationChoosesThePlace) {
  EXPECT_EQ(run("info macros 4"), "error: No symbol table is loaded.  Use the \"file\" command.");
  struct with_symbols : listing_interface {
    bool symbols_loaded() override { return true; }
  } loaded;
  // Replaces the listing hooks for the rest of the test, so that a location is decoded and no
  // longer refused.
  zektest::scoped_hooks<listing_interface> installed(loaded);
  EXPECT_EQ(run("info macros 4"),
            "Defined at /src/a.c:0\n-DCMD=7\n"
            "Defined at /src/h.h:1\n  included at /src/a.c:3\n#define DX 1\n");
  EXPECT_EQ(run("info macros 30"),
            "Defined at /src/a.c:0\n-DCMD=7\n"
            "Defined at /src/h.h:1\n  included at /src/a.c:3\n#define DX 1\n"
            "Defined at /src/a.c:5\n#define F(p, q) p*q\n"
            "Defined at /src/a.c:20\n#define LATER 0\n");
}

}  // namespace
