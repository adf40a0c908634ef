// Decoding locations over units built by hand: functions, file lines,
// labels, offsets, addresses and explicit options to code positions; the
// not-found errors; canonical forms and the choice among several places;
// and line location completion of function, file, label and keyword words.
#include "zek/breakpoint/line_location.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "zek/cli/completer.h"
#include "zek/inferior/progspace.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/hand_built_units.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/internalvar.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

// a.c: scale (line 3) and add (line 5) with the label "out" at line 8;
// line 7 has no code.  b.c: main and a global twin; c.c: a file-local twin.
class LinespecDecode : public TypeTest {
 protected:
  // The base fixture comes first, since the units are built on its objfile and built-in types. The
  // three units lie in separate address ranges from 0x1000, 0x2000 and 0x3000, which lets a pc
  // alone tell which file a result came from.
  void SetUp() override {
    TypeTest::SetUp();
    // Unlimited width and height keep line wrapping and page prompts out of the menu text that
    // LinespecMenu compares in full.
    set_screen_dimensions(UINT_MAX, UINT_MAX);
    reset_listing_state();
    // Lookups remembered from an earlier test, hits and misses alike, would otherwise answer for
    // symbols that are gone or hide the new ones.
    symbol_cache_flush(current_program_space());
    // The program space gets a plain pointer while of_ keeps ownership, so TearDown must take it
    // out again before the objfile goes away.
    current_program_space()->objfiles.push_back(of_.get());
    type *int_t = bt_->bt_int;
    type *fn_t = lookup_function_type_with_arguments(int_t, 0, nullptr);
    {
      buildsym_compunit b(of_.get(), "a.c", "/src", language_c, 0x1000);
      subfile *sf = b.get_current_subfile();
      // scale is file-local and add is external, so decoding by name has to search both kinds of
      // symbol.
      function(b, "scale", fn_t, 3, 0x1000, 0x1020, false, nullptr);
      function(b, "add", fn_t, 5, 0x1020, 0x1040, true, "out");
      for (auto [line, pc] :
           {std::pair{3, 0x1000}, {4, 0x1008}, {5, 0x1020}, {6, 0x1028}, {8, 0x1030}, {9, 0x1038}})
        b.record_line(sf, line, pc);
      b.record_line(sf, 0, 0x1040);
      b.end_symtab(0x1040, 0);
    }
    {
      buildsym_compunit b(of_.get(), "b.c", "/src", language_c, 0x2000);
      subfile *sf = b.get_current_subfile();
      function(b, "main", fn_t, 2, 0x2000, 0x2040, true, nullptr);
      function(b, "twin", fn_t, 10, 0x2040, 0x2060, true, nullptr);
      for (auto [line, pc] : {std::pair{2, 0x2000}, {3, 0x2010}, {10, 0x2040}, {11, 0x2050}})
        b.record_line(sf, line, pc);
      b.record_line(sf, 0, 0x2060);
      b.end_symtab(0x2060, 0);
    }
    {
      buildsym_compunit b(of_.get(), "c.c", "/src", language_c, 0x3000);
      subfile *sf = b.get_current_subfile();
      // Shares its name with the external twin in b.c but is file-local, so a bare "twin" has two
      // places and "c.c:twin" only this one.
      function(b, "twin", fn_t, 4, 0x3000, 0x3020, false, nullptr);
      b.record_line(sf, 4, 0x3000);
      b.record_line(sf, 0, 0x3020);
      b.end_symtab(0x3020, 0);
    }
  }
  // Undoes SetUp in reverse: the objfile leaves the list, then the cache is flushed so that no
  // entry still points to its symbols, and only then does the base fixture tear down.
  void TearDown() override {
    reset_listing_state();
    std::erase(current_program_space()->objfiles, of_.get());
    symbol_cache_flush(current_program_space());
    TypeTest::TearDown();
  }

  // A function over [start, end) with, when given, a label 0x10 into it.
  void function(buildsym_compunit &b, const char *name, type *t, unsigned line, uint64_t start,
                uint64_t end, bool external, const char *label) {
    hand_function(b, hand_symbol(of_.get(), name, t, line, LOC_BLOCK), start, end, external, label,
                  0x10, 3);
  }

  // Null when no file matches, and the first match when there are several.
  symtab *file(const char *name) {
    std::vector<symtab *> found = gather_symtabs_for_file_name(name, nullptr);
    return found.empty() ? nullptr : found.front();
  }

  // "pc line" of each position of the text decoded against the default
  // file a.c at line 5.
  std::string decoded(const char *text, int flags = 0) {
    // Parsing advances the pointer it is given, so it works on a copy and text stays whole.
    const char *p = text;
    event_location_up location = parse_event_location(&p, current_language());
    std::vector<symtab_and_line> sals =
        decode_location_lines(location.get(), flags, nullptr, file("a.c"), 5);
    std::string out;
    for (const symtab_and_line &sal : sals) {
      // The longest entry is a separator of 2, "0x", 16 hex digits, a blank and an 11-character
      // int: 32 characters and the terminator, well inside 64.
      char buf[64];
      std::snprintf(buf, sizeof buf, "%s0x%llx %d", out.empty() ? "" : ", ",
                    static_cast<unsigned long long>(sal.pc), sal.line);
      out += buf;
    }
    // Empty when nothing was decoded, which no expected text in the tables matches.
    return out;
  }
};

struct decode_case {
  const char *name;
  const char *text;
  int flags;
  // Positions as decoded() prints them: hex pc, blank, line, with ", " between places.
  const char *positions;
};

// Takes the parameter through WithParamInterface, so the plain LinespecDecode tests can share the
// same units without being parameterized.
class LinespecDecodeTable : public LinespecDecode,
                            public ::testing::WithParamInterface<decode_case> {};

// Comparing the whole string pins the number of places and their order as well as each pc and
// line.
TEST_P(LinespecDecodeTable, Positions) {
  EXPECT_EQ(decoded(GetParam().text, GetParam().flags), GetParam().positions);
}

const decode_case decode_cases[] = {
    {"function", "add", 0, "0x1020 5"},
    {"file_function", "a.c:add", 0, "0x1020 5"},
    {"file_line", "a.c:6", 0, "0x1028 6"},
    {"quoted_file_line", "'a.c':6", 0, "0x1028 6"},
    {"line_without_code", "a.c:7", 0, "0x1030 8"},
    {"default_file_line", "4", 0, "0x1008 4"},
    {"plus_offset", "+1", 0, "0x1028 6"},
    {"minus_offset", "-1", 0, "0x1008 4"},
    {"label", "add:out", 0, "0x1030 8"},
    {"line_after_label", "add:out:9", 0, "0x1030 8"},
    // A line after a function is kept but the function places it.
    {"line_after_function", "add:9", 0, "0x1020 5"},
    {"address", "*0x1024", 0, "0x1024 5"},
    {"explicit_source_line", "-source a.c -line 6", 0, "0x1028 6"},
    {"explicit_function", "-function add", 0, "0x1020 5"},
    {"explicit_function_line", "-function add -line 2", 0, "0x1020 5"},
    {"explicit_label", "-function add -label out", 0, "0x1030 8"},
    {"both_twins", "twin", 0, "0x2040 10, 0x3000 4"},
    {"twin_of_one_file", "c.c:twin", 0, "0x3000 4"},
    {"condition_ends_it", "add if x > 2", 0, "0x1020 5"},
    {"wrapped_in_quotes", "'add' if x", 0, "0x1020 5"},
    // Functions and their first lines move past the prologue; labels and
    // addresses stay.
    {"function_body", "add", DECODE_LINE_FUNFIRSTLINE, "0x1028 6"},
    {"first_line_to_body", "a.c:5", DECODE_LINE_FUNFIRSTLINE, "0x1028 6"},
    {"label_stays", "add:out", DECODE_LINE_FUNFIRSTLINE, "0x1030 8"},
    {"address_stays", "*0x1020", DECODE_LINE_FUNFIRSTLINE, "0x1020 5"},
    {"list_mode_line", "b.c:3", DECODE_LINE_LIST_MODE, "0x0 3"},
    {"list_mode_line_past_end", "b.c:99", DECODE_LINE_LIST_MODE, "0x0 99"},
};

// The name member of each case becomes the test's name, so it must be unique and free of blanks
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, LinespecDecodeTable, ::testing::ValuesIn(decode_cases),
                         testsupport::param_names(&decode_case::name));

struct failure_case {
  const char *name;
  const char *text;
  // ERRCODE_NOT_FOUND is for well-formed text that names something absent, ERRCODE_GENERIC for
  // text that does not parse.
  zek_error_code code;
  const char *message;
};

class LinespecFailures : public LinespecDecode,
                         public ::testing::WithParamInterface<failure_case> {};

TEST_P(LinespecFailures, MessageAndCode) {
  // Caught by hand and not through error_of, because the error code is checked along with the
  // message.
  try {
    decoded(GetParam().text);
    // Without this a text that decodes after all would pass the test silently.
    ADD_FAILURE() << "no error";
  } catch (const zek_exception &ex) {
    EXPECT_EQ(ex.reason, RETURN_ERROR);
    EXPECT_STREQ(ex.what(), GetParam().message);
    EXPECT_EQ(ex.error, GetParam().code);
  }
}

// The messages quote a file only when the text named one; otherwise they say "the current file".
// For huge_offset, 5 + 111111111110 does not fit an int, so the line is held at 2147483647 and
// then reported as missing.
const failure_case failure_cases[] = {
    {"no_function", "nosuch", ERRCODE_NOT_FOUND, "Function \"nosuch\" not defined."},
    {"no_function_in_file", "a.c:nosuch", ERRCODE_NOT_FOUND,
     "Function \"nosuch\" not defined in \"a.c\"."},
    {"no_file", "nofile.c:3", ERRCODE_NOT_FOUND, "No source file named nofile.c."},
    {"no_file_function", "nofile.c:add", ERRCODE_NOT_FOUND, "No source file named nofile.c."},
    {"no_line", "a.c:999", ERRCODE_NOT_FOUND, "No line 999 in file \"a.c\"."},
    {"no_line_default", "999", ERRCODE_NOT_FOUND, "No line 999 in the current file."},
    // Far past the default line: no wrap-around to a small line.
    {"huge_offset", "+111111111110", ERRCODE_NOT_FOUND, "No line 2147483647 in the current file."},
    {"no_label", "add:nolab", ERRCODE_NOT_FOUND, "No label \"nolab\" defined in function \"add\"."},
    {"no_variable", "$nosuch", ERRCODE_NOT_FOUND,
     "Undefined convenience variable or function \"$nosuch\" not defined."},
    {"trailing_word", "3 foo", ERRCODE_GENERIC,
     "malformed linespec error: unexpected string, \"foo\""},
    {"colon_after_line", "add:3:bar", ERRCODE_GENERIC,
     "malformed linespec error: unexpected colon"},
    {"nothing", "", ERRCODE_GENERIC, "malformed linespec error: unexpected end of input"},
    {"explicit_no_file", "-source nofile.c -line 3", ERRCODE_NOT_FOUND,
     "No source file named nofile.c."},
    {"explicit_no_function", "-function nosuch", ERRCODE_NOT_FOUND,
     "Function \"nosuch\" not defined."},
};

INSTANTIATE_TEST_SUITE_P(Cases, LinespecFailures, ::testing::ValuesIn(failure_cases),
                         testsupport::param_names(&failure_case::name));

TEST_F(LinespecDecode, ProgramSpaceIsRestoredAfterAnError) {
  program_space *before = current_program_space();
  // The error has to be seen first: had decoding succeeded, the comparison below would say nothing
  // about the error path.
  EXPECT_NE(error_of([&] { decoded("nosuch"); }), "");
  EXPECT_EQ(current_program_space(), before);
}

// ---------------------------------------------------------------------------
// Canonical forms and the choice among several places.

std::string linespec_text(const linespec_result &result) {
  // Either the location or its text may be null. Both become "(none)", since building a
  // std::string from a null pointer is undefined. The result is a copy and does not depend on the
  // linespec_result staying alive.
  event_location *location = result.location.get();
  const char *text = location ? event_location_to_string(location) : nullptr;
  return text ? text : "(none)";
}

TEST_F(LinespecDecode, CanonicalTexts) {
  // Text that names its place keeps its form. A bare "4" gains the full path of the default file,
  // so it still means the same line once the default has changed. Only the label form sets
  // special_display.
  const struct {
    const char *text, *canonical;
    bool special;
  } cases[] = {
      {"add", "add", false},         {"a.c:6", "a.c:6", false},
      {"4", "/src/a.c:4", false},    {"add:out", "add:out", true},
      {"add:9", "add:9", false},     {"-function add -line 2", "-function add -line 2", false},
      {"*0x1024", "*0x1024", false},
  };
  for (const auto &c : cases) {
    // A fresh result for each case, so groups from one text are not counted for the next.
    linespec_result result;
    const char *p = c.text;
    event_location_up location = parse_event_location(&p, current_language());
    // Decoded to the function body, yet the canonical text must still be the place as it was
    // written.
    decode_line_full(location.get(), DECODE_LINE_FUNFIRSTLINE, nullptr, file("a.c"), 5, &result,
                     multiple_symbols_all, nullptr);
    EXPECT_EQ(linespec_text(result), c.canonical) << c.text;
    EXPECT_EQ(result.special_display, c.special) << c.text;
    EXPECT_TRUE(result.pre_expanded) << c.text;
    // An ASSERT, since the next check reads the first group.
    ASSERT_EQ(result.lsals.size(), 1u) << c.text;
    // With pre_expanded set, the text in result.location stands for all places together and the
    // group needs none of its own.
    EXPECT_EQ(result.lsals[0].canonical, nullptr) << c.text;
  }
}

// One parsed location is decoded three times here, so decode_line_full must leave it fit for use
// again.
TEST_F(LinespecDecode, SeveralPlacesByMode) {
  const char *p = "twin";
  event_location_up location = parse_event_location(&p, current_language());
  linespec_result all;
  // With mode all and no filter, both twins share a single group.
  decode_line_full(location.get(), 0, nullptr, nullptr, 0, &all, multiple_symbols_all, nullptr);
  ASSERT_EQ(all.lsals.size(), 1u);
  EXPECT_EQ(all.lsals[0].sals.size(), 2u);
  EXPECT_TRUE(all.pre_expanded);

  linespec_result filtered;
  // The filter is matched against the full canonical form, path included, and leaves only the
  // place at 0x3000. The group then carries that text itself and pre_expanded is false, the
  // reverse of the unfiltered result.
  decode_line_full(location.get(), 0, nullptr, nullptr, 0, &filtered, multiple_symbols_all,
                   "/src/c.c:twin");
  ASSERT_EQ(filtered.lsals.size(), 1u);
  EXPECT_STREQ(filtered.lsals[0].canonical.get(), "/src/c.c:twin");
  ASSERT_EQ(filtered.lsals[0].sals.size(), 1u);
  EXPECT_EQ(filtered.lsals[0].sals[0].pc, 0x3000u);
  EXPECT_FALSE(filtered.pre_expanded);

  linespec_result canceled;
  EXPECT_EQ(error_of([&] {
              // In this mode two places are an error, not a choice, and nobody is asked.
              decode_line_full(location.get(), 0, nullptr, nullptr, 0, &canceled,
                               multiple_symbols_cancel, nullptr);
            }),
            "canceled because the command is ambiguous\nSee set/show multiple-symbol.");

  // One distinct place is no ambiguity.
  const char *q = "add";
  event_location_up one = parse_event_location(&q, current_language());
  linespec_result single;
  decode_line_full(one.get(), 0, nullptr, nullptr, 0, &single, multiple_symbols_cancel, nullptr);
  ASSERT_EQ(single.lsals.size(), 1u);
}

// Places of one name come in address order, not in the order their symbols
// were allocated: d.c's twin is made last but lies first.
TEST_F(LinespecDecode, PlacesOfOneNameFollowTheirAddresses) {
  type *fn_t = lookup_function_type_with_arguments(bt_->bt_int, 0, nullptr);
  // A fourth unit below the other three, built last, so allocation order and address order
  // disagree.
  buildsym_compunit b(of_.get(), "d.c", "/src", language_c, 0x800);
  subfile *sf = b.get_current_subfile();
  function(b, "twin", fn_t, 7, 0x800, 0x820, true, nullptr);
  b.record_line(sf, 7, 0x800);
  b.record_line(sf, 0, 0x820);
  b.end_symtab(0x820, 0);
  // This unit came after SetUp's flush, so any lookup cached since then would not know of its
  // twin.
  symbol_cache_flush(current_program_space());
  EXPECT_EQ(decoded("twin"), "0x800 7, 0x2040 10, 0x3000 4");
}

// The menu for "twin" in b.c and c.c, answered with one line of input.
struct menu_case {
  const char *name;
  const char *answer;
  // Follows "> " directly in the expected output, because the answer is read from a stream and not
  // echoed.
  const char *printed_after_menu;
  std::vector<std::string> groups;  // canonical texts; "(all)" for every place
  // The error's message, or empty when the choice is accepted.
  const char *error;
};

class LinespecMenu : public LinespecDecode, public ::testing::WithParamInterface<menu_case> {};

TEST_P(LinespecMenu, Choice) {
  const menu_case &c = GetParam();
  // fmemopen reads from this buffer in place, so the string has to be writable and outlive the
  // stream.
  std::string input = c.answer;
  // Some C libraries refuse a buffer of size zero. For an empty answer the stream is opened over
  // the string's terminating null, one byte, and the fgetc below uses that byte up so that the
  // menu meets end of file at once.
  FILE *in = fmemopen(input.data(), input.size() ? input.size() : 1, "r");
  ASSERT_NE(in, nullptr);
  if (input.empty()) std::fgetc(in);
  console_->instream = in;
  // PS2 replaces the menu's prompt, so a value in the caller's environment would change the text
  // compared below.
  unsetenv("PS2");
  const char *p = "twin";
  event_location_up location = parse_event_location(&p, current_language());
  linespec_result result;
  // error_of catches the error and returns its message, so the stream is detached and closed even
  // for the canceled cases.
  std::string error = error_of([&] {
    decode_line_full(location.get(), 0, nullptr, nullptr, 0, &result, multiple_symbols_ask,
                     nullptr);
  });
  // Detached before the close, so the console never holds a closed stream.
  console_->instream = nullptr;
  std::fclose(in);
  EXPECT_EQ(error, c.error);
  // Places are numbered from 2, after cancel and all, and shown with the short file name, while
  // the groups below carry the full path.
  EXPECT_EQ(out_.string(), std::string("[0] cancel\n[1] all\n[2] b.c:twin\n[3] c.c:twin\n> ") +
                               c.printed_after_menu);
  std::vector<std::string> groups;
  for (const linespec_sal_group &g : result.lsals)
    groups.push_back(g.canonical ? g.canonical.get() : "(all)");
  EXPECT_EQ(groups, c.groups);
}

// "1" gives one group for every place, while "2-3" gives a group for each. A repeated or unknown
// number only prints a note and the rest of the answer counts: "9 2" still picks b.c. An empty
// line and end of input give the same error.
const menu_case menu_cases[] = {
    {"second_item", "3\n", "", {"/src/c.c:twin"}, ""},
    {"all", "1\n", "", {"(all)"}, ""},
    {"range", "2-3\n", "", {"/src/b.c:twin", "/src/c.c:twin"}, ""},
    {"duplicate", "2 2\n", "duplicate request for 2 ignored.\n", {"/src/b.c:twin"}, ""},
    {"out_of_range", "9 2\n", "No choice number 9.\n", {"/src/b.c:twin"}, ""},
    {"cancel", "0\n", "", {}, "canceled"},
    {"empty", "\n", "", {}, "Argument required (one or more choice numbers)."},
    {"no_input", "", "", {}, "Argument required (one or more choice numbers)."},
};

INSTANTIATE_TEST_SUITE_P(Cases, LinespecMenu, ::testing::ValuesIn(menu_cases),
                         testsupport::param_names(&menu_case::name));

TEST_F(LinespecDecode, FilterNeedsModeAll) {
  const char *p = "add";
  event_location_up location = parse_event_location(&p, current_language());
  linespec_result result;
  // The condition is on the arguments alone, so "add", which has a single place and would need no
  // menu, trips it too. The text must match the asserted expression exactly.
  EXPECT_TRUE(asserts(
      [&] {
        decode_line_full(location.get(), 0, nullptr, nullptr, 0, &result, multiple_symbols_ask,
                         "add");
      },
      "filter == NULL || select_mode == multiple_symbols_all"));
}

TEST_F(LinespecDecode, TextEntryPoints) {
  // Gives the text entry points a default file, which the other tests pass in directly. "6" is
  // then a.c:6 at 0x1028.
  set_current_source_position(file("a.c"), 5);
  EXPECT_EQ(decode_line_with_current_source("6", 0).at(0).pc, 0x1028u);
  // A comma ends the location, so the entry point finds the rest left over and complains. In "6
  // junk" below, the stray word is still part of the linespec and its parser refuses it.
  EXPECT_EQ(error_of([] { decode_line_with_current_source("6, 8", 0); }),
            "Junk at end of line location: , 8");
  EXPECT_EQ(error_of([] { decode_line_with_current_source("6 junk", 0); }),
            "malformed linespec error: unexpected string, \"junk\"");
  EXPECT_EQ(error_of([] { decode_line_with_current_source(nullptr, 0); }), "Empty line location.");
  // A function name needs no default line, so this works although the test has displayed nothing.
  EXPECT_EQ(decode_line_with_last_displayed("add", 0).at(0).pc, 0x1020u);
}

// "$" names: history entries and convenience variables holding integers
// are lines of the default file; a name that is neither is a function.
TEST_F(LinespecDecode, VariablesAsLines) {
  // Convenience variables are shared state, so they are cleared before the test and again after
  // it; a leftover would be found by other texts starting with "$".
  clear_all_internalvars();
  set_internalvar_integer(lookup_internalvar("n"), 6);
  EXPECT_EQ(decoded("$n"), "0x1028 6");
  // The first value appended is $1, so the history has to be empty here. After the second, "$" is
  // 8, the newest, and "$$1" is the one before it, 4.
  value_history_append(value_from_integer(bt_->bt_int, 4));
  value_history_append(value_from_integer(bt_->bt_int, 8));
  EXPECT_EQ(decoded("$1"), "0x1008 4");
  EXPECT_EQ(decoded("$"), "0x1030 8");
  EXPECT_EQ(decoded("$$1"), "0x1008 4");
  // A value that is there but not an integer has its own error and does not fall back to a
  // function name, unlike "$nosuch" in the failure table.
  value_history_append(value_from_host_double(bt_->bt_double, 1.5));
  EXPECT_EQ(error_of([&] { decoded("$"); }),
            "History values used in line specs must have integer values.");
  internalvar_set_string(lookup_internalvar("s"), "text");
  EXPECT_EQ(error_of([&] { decoded("$s"); }),
            "Convenience variables used in line specs must have integer values.");
  clear_all_internalvars();
}

// Both are not-found errors, so that a breakpoint can be left pending.
TEST_F(LinespecDecode, NothingLoaded) {
  // Takes away the only objfile that holds the units. The default file passed below is therefore
  // null, not a symtab of a.c.
  std::erase(current_program_space()->objfiles, of_.get());
  // A function, a line and an offset each take a different way through decoding, and all must end
  // in the same error.
  for (const char *text : {"nosuch", "3", "+2"}) {
    const char *p = text;
    event_location_up location = parse_event_location(&p, current_language());
    try {
      decode_location_lines(location.get(), 0, nullptr, nullptr, 0);
      ADD_FAILURE() << text;
    } catch (const zek_exception &ex) {
      EXPECT_STREQ(ex.what(), "No symbol table is loaded.  Use the \"file\" command.") << text;
      EXPECT_EQ(ex.error, ERRCODE_NOT_FOUND) << text;
    }
  }
  // Restores the list as SetUp left it. TearDown removes the pointer by value, so it would also
  // cope with a missing one.
  current_program_space()->objfiles.push_back(of_.get());
}

// ---------------------------------------------------------------------------
// Completion.

struct completion_case {
  const char *name;
  const char *text;
  // In sorted order, since the test sorts what the tracker returns.
  std::vector<std::string> candidates;
  // Offset in the text where the word being completed starts: 4 for "b.c:tw", just after the
  // colon, and 1 for "'add'", just after the opening quote.
  int word_point;
};

class LinespecCompletion : public LinespecDecode,
                           public ::testing::WithParamInterface<completion_case> {};

TEST_P(LinespecCompletion, CandidatesAndWordPoint) {
  completion_tracker tracker;
  // Turned on before completing, so that the completer can move the word point past a file or
  // function that is already typed.
  tracker.set_use_custom_word_point(true);
  complete_linespec(tracker, GetParam().text, symbol_name_match_wild);
  std::vector<std::string> got = tracker.matches();
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, GetParam().candidates);
  EXPECT_EQ(tracker.custom_word_point(), GetParam().word_point);
}

// A colon after a file leads to its functions, and after a function to its labels. A blank ends
// the location and leaves the keywords, even after an unknown name. A lone sign starts a numeric
// offset, so there is nothing to offer.
const completion_case completion_cases[] = {
    {"function_prefix", "ad", {"add"}, 0},
    {"functions_and_file", "s", {"scale"}, 0},
    {"one_file", "c.", {"c.c:"}, 0},
    {"functions_of_a_file", "a.c:", {"add", "scale"}, 4},
    {"function_of_a_file", "b.c:tw", {"twin"}, 4},
    {"labels", "add:", {"out"}, 4},
    {"label_prefix", "add:o", {"out"}, 4},
    {"complete_function_then_keywords", "add ", {"if", "task", "thread"}, 4},
    {"keyword_prefix", "add th", {"thread"}, 4},
    {"unknown_then_blank", "nosuch ", {"if", "task", "thread"}, 7},
    {"after_line", "a.c:6 ", {"if", "task", "thread"}, 6},
    {"lone_plus", "+", {}, 0},
    {"lone_minus", "-", {}, 0},
    {"closed_quote", "'add'", {"add'"}, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, LinespecCompletion, ::testing::ValuesIn(completion_cases),
                         testsupport::param_names(&completion_case::name));

TEST_F(LinespecDecode, OneFileCompletesWithoutABlank) {
  completion_tracker tracker;
  complete_linespec(tracker, "c.", symbol_name_match_wild);
  // The match "c.c:" ends in a colon, and a function or line has to follow it directly; a blank
  // would end the location.
  EXPECT_TRUE(tracker.suppress_append_ws());
}

TEST_F(LinespecDecode, ExplicitLabelCompletion) {
  completion_tracker tracker;
  // Labels are looked up inside the named function, so the prefix "o" gives "out" from add.
  complete_linespec_label(tracker, "", "add", symbol_name_match_wild, "o");
  EXPECT_EQ(tracker.matches(), std::vector<std::string>{"out"});
  completion_tracker none;
  complete_linespec_label(none, "", "nosuch", symbol_name_match_wild, "");
  // An unknown function yields no candidates and no error, since completion runs while the user is
  // still typing.
  EXPECT_FALSE(none.have_completions());
}

// Derived::method where only Base defines method: the direct search finds
// nothing and the base class's method is found through the class.
class LinespecClassMethods : public TypeTest {
 protected:
  // Builds by hand the class data that a symbol reader would supply: Base with one method, Derived
  // with Base as its only base class, a symbol for each class, and code for Base::method alone.
  void SetUp() override {
    TypeTest::SetUp();
    symbol_cache_flush(current_program_space());
    current_program_space()->objfiles.push_back(of_.get());
    type *int_t = bt_->bt_int;
    type *base = objfile_struct("Base", {});
    // Each class needs C++ data of its own before the counts and lists below are written into it.
    attach_cplus_specific_data(base);
    // Allocated on the type's obstack, so it lives as long as the type and is never freed
    // separately. The memory is zeroed, so members not set here read as zero.
    auto *overload = static_cast<fn_field *>(type_obstack_zalloc(base, sizeof(fn_field)));
    // Must equal the name of the function symbol made below, since that name ties the method in
    // the class to its code.
    overload->physname = "Base::method()";
    overload->fn_type = lookup_function_type_with_arguments(int_t, 0, nullptr);
    cplus_struct_info *c = TYPE_CPLUS_SPECIFIC(base);
    c->nfn_fields = 1;
    c->fn_fieldlists = static_cast<fn_fieldlist *>(type_obstack_zalloc(base, sizeof(fn_fieldlist)));
    // The list has the bare method name and one overload, in step with nfn_fields of 1.
    c->fn_fieldlists[0] = {"method", 1, overload};
    type *derived = objfile_struct("Derived", {field("Base", base)});
    attach_cplus_specific_data(derived);
    // Base classes come first among a struct's fields, so a count of 1 makes the field "Base" a
    // base class and not an ordinary member.
    TYPE_CPLUS_SPECIFIC(derived)->n_baseclasses = 1;

    buildsym_compunit b(of_.get(), "m.cc", "/src", language_cplus, 0x5000);
    // Class names go into STRUCT_DOMAIN as typedef-class symbols, so that the part before "::" can
    // be looked up as a class.
    for (auto [name, t] : {std::pair{"Base", base}, {"Derived", derived}}) {
      symbol *s = hand_symbol(of_.get(), name, t, 1, LOC_TYPEDEF, language_cplus);
      s->domain = STRUCT_DOMAIN;
      append_pending_symbol(s, b.file_symbols());
    }
    // The only function in the unit. Nothing is named Derived::method, which forces the search
    // through the base class.
    hand_function(
        b,
        hand_symbol(of_.get(), "Base::method()", overload->fn_type, 3, LOC_BLOCK, language_cplus),
        0x5000, 0x5010, true);
    b.record_line(b.get_current_subfile(), 3, 0x5000);
    b.record_line(b.get_current_subfile(), 0, 0x5010);
    b.end_symtab(0x5010, 0);
  }
  // Same order as in LinespecDecode: out of the list, flush the cache, then the base fixture.
  void TearDown() override {
    std::erase(current_program_space()->objfiles, of_.get());
    symbol_cache_flush(current_program_space());
    TypeTest::TearDown();
  }
};

TEST_F(LinespecClassMethods, MethodOfABaseClass) {
  // Parsing uses the current language, and "::" is to be read as C++ scope, matching the language
  // of the symbols.
  select_language(language_cplus);
  for (const char *text : {"Base::method", "Derived::method"}) {
    const char *p = text;
    event_location_up location = parse_event_location(&p, current_language());
    std::vector<symtab_and_line> sals =
        decode_location_lines(location.get(), 0, nullptr, nullptr, 0);
    ASSERT_EQ(sals.size(), 1u) << text;
    // Both spellings lead to the same code, as Derived has no method of its own.
    EXPECT_EQ(sals[0].pc, 0x5000u) << text;
  }
  // The walk through the base classes must end in the ordinary error, with the name as typed and
  // not the last class searched.
  EXPECT_EQ(error_of([] {
              const char *p = "Derived::nosuch";
              event_location_up location = parse_event_location(&p, current_language());
              decode_location_lines(location.get(), 0, nullptr, nullptr, 0);
            }),
            "Function \"Derived::nosuch\" not defined.");
}

}  // namespace
}  // namespace zektest
