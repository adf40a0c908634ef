// The driver's diagnostics library: the pretty printer's directives and
// wrapping, the line maps' location arithmetic, the diagnostic context's
// prefixes, include chains, promotions and endings, and the source-line
// cache.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "libdiag/diagnostic.h"
#include "tests/support/scratch_dir.h"

namespace {

// Checks the diagnostics library through exact output text, counters and exit statuses. The
// printer tests render into a printer's own buffer, and the line map tests each build a local
// line_maps set, while the diagnostics fixture points the shared global_diag_context at a
// temporary file and reads it back. The death tests turn that printer to stderr again, because
// EXPECT_EXIT matches what the child process writes there. The helper here runs pp_format and then
// pp_output_formatted_text, which must both come before the text is copied out, and fixes err_no
// so that %m has a known result.
std::string format(const char *fmt, ...) {
  pretty_printer pp(nullptr, 0);
  va_list ap;
  va_start(ap, fmt);
  format_text text;
  text.format = fmt;
  text.args = &ap;
  text.err_no = ENOENT;
  pp_format(&pp, &text);
  pp_output_formatted_text(&pp);
  va_end(ap);
  return pp.buffer.formatted;
}

TEST(pretty_printer, directives) {
  EXPECT_EQ(format("100%%"), "100%");
  EXPECT_EQ(format("%<x%> and %qs", "a"), "'x' and 'a'");
  EXPECT_EQ(format("%.*s|", 3, "abcdef"), "abc|");
  EXPECT_EQ(format("%.2s|", "abcdef"), "ab|");
  EXPECT_EQ(format("%1$d %2$s", 5, "x"), "5 x");
  // The precision comes from argument 1 and the string from argument 2, so 3 and "abcdef" give
  // "abc".
  EXPECT_EQ(format("[%2$.*1$s]", 3, "abcdef"), "[abc]");
  // The values need more than 32 bits, so reading any of the last two as an int would show up
  // here.
  EXPECT_EQ(format("%lld %llu %llx", -5LL, 18446744073709551615ULL, 0x1234567890ULL),
            "-5 18446744073709551615 1234567890");
  EXPECT_EQ(format("%wx %lx", 255UL, 255UL), "0xff ff");
  // Without separators the pieces are z, -1, 2, 3 and octal 10 for 8.
  EXPECT_EQ(format("%c%d%i%u%o", 'z', -1, 2, 3u, 8u), "z-12310");
  EXPECT_EQ(format("%m"), "No such file or directory");
  // %r takes its colour name from the arguments even though colour is off; if it did not, %s would
  // print "locus".
  EXPECT_EQ(format("%r%s%R", "locus", "plain"), "plain");
}

TEST(pretty_printer, effective_width_and_wrapping) {
  pretty_printer pp(nullptr, 20);
  pp_set_prefixing_rule(&pp, PREFIX_EVERY_LINE);
  pp_set_line_prefix(&pp, strdup("123456789012345"));
  // The 15-character prefix leaves just 5 of the 20 columns for text; the limit expected is the
  // cutoff plus 32, 20 + 32 = 52.
  EXPECT_EQ(pp.maximum_length, 52);

  pretty_printer wrapped(nullptr, 10);
  pp_put_string(&wrapped, "aaaa bbbb cccc");
  // "aaaa bbbb " fills the 10 columns exactly, so the break comes before "cccc" and the blank in
  // front of it stays.
  EXPECT_EQ(wrapped.buffer.formatted, "aaaa bbbb \ncccc");

  pretty_printer once(nullptr, 0);
  pp_set_line_prefix(&once, strdup("p: "));
  pp_put_string(&once, "one");
  pp_put_newline(&once);
  pp_put_string(&once, "two");
  // Continuation lines get three blanks instead of the prefix.
  EXPECT_EQ(once.buffer.formatted, "p: one\n   two");
}

TEST(pretty_printer, identifiers_and_plurals) {
  char *greek = identifier_for_output("\xce\xb1x");
  // The bytes ce b1 decode to (0x0e << 6) | 0x31 = 0x3b1, written with eight hex digits.
  EXPECT_STREQ(greek, "\\U000003b1x");
  free(greek);
  char *control = identifier_for_output("a\x01\xce\xb1");
  // With a control character in the text, the valid UTF-8 pair is no longer written as one code
  // point: each byte becomes three octal digits, 0xce as 316 and 0xb1 as 261.
  EXPECT_STREQ(control, "a\\001\\316\\261");
  free(control);
  const char *plain = "plain";
  // Text that needs no change comes back as the same pointer, not a copy, so a caller must compare
  // the pointers before freeing the result.
  EXPECT_EQ(identifier_for_output(plain), plain);
  uint32_t c;
  // An overlong form of '/' and then the surrogate U+D800 are both refused with length 0, though
  // their bit patterns look like UTF-8.
  EXPECT_EQ(decode_utf8(reinterpret_cast<const unsigned char *>("\xc0\xaf"), 2, &c), 0);
  EXPECT_EQ(decode_utf8(reinterpret_cast<const unsigned char *>("\xed\xa0\x80"), 3, &c), 0);
  EXPECT_EQ(decode_utf8(reinterpret_cast<const unsigned char *>("\xf0\x9f\x98\x80"), 4, &c), 4);
  EXPECT_EQ(c, 0x1F600u);
  EXPECT_STREQ(choose_plural("one", "many", 1), "one");
  // Zero takes the plural; 1 alone takes the singular.
  EXPECT_STREQ(choose_plural("one", "many", 0), "many");
  EXPECT_STREQ(choose_plural("one", "many", 2), "many");
}

TEST(line_maps, columns_lines_and_new_maps) {
  line_maps set;
  line_maps_init(&set);
  const line_map *map = line_maps_add(&set, LC_ENTER, 0, "a.c", 1);
  ASSERT_NE(map, nullptr);
  source_loc line1 = line_maps_start_line(&set, 1, 127);
  // Columns up to 127 fit in 7 bits. The column sits in the low bits of a location, which is why
  // column 5 is the line's start plus 5 below.
  EXPECT_EQ(set.ordinary.back().column_bits, 7);
  source_loc col5 = line_maps_column_location(&set, 5);
  location_parts parts = line_maps_expand(&set, line_maps_lookup(&set, col5), col5);
  EXPECT_STREQ(parts.file, "a.c");
  EXPECT_EQ(parts.line, 1);
  EXPECT_EQ(parts.column, 5);
  EXPECT_EQ(col5 - line1, 5u);
  // A jump of 11 to 142 lines stays in the map; 143 or more opens another.
  line_maps_start_line(&set, 143, 0);
  EXPECT_EQ(set.ordinary.size(), 1u);
  line_maps_start_line(&set, 143 + 143, 0);
  EXPECT_EQ(set.ordinary.size(), 2u);
  source_loc far = line_maps_start_line(&set, 400, 0);
  EXPECT_EQ(location_source_line(&set, far), 400u);
  // A column hint of 128 needs more column bits.
  line_maps_start_line(&set, 401, 200);
  EXPECT_GE(set.ordinary.back().column_bits, 8);
}

TEST(line_maps, include_and_leave) {
  line_maps set;
  line_maps_init(&set);
  line_maps_add(&set, LC_ENTER, 0, "main.c", 1);
  line_maps_start_line(&set, 1, 127);
  line_maps_start_line(&set, 2, 0);
  source_loc include_line = line_maps_column_location(&set, 10);
  line_maps_start_line(&set, 3, 0);
  set.highest_location--;  // the included file takes the next line's place
  const line_map *entered = line_maps_add(&set, LC_ENTER, 0, "", 1);
  EXPECT_STREQ(entered->file, "<stdin>");
  EXPECT_EQ(set.depth, 2u);
  line_maps_start_line(&set, 1, 127);
  line_maps_start_line(&set, 2, 0);
  const line_map *left = line_maps_add(&set, LC_LEAVE, 0, nullptr, 0);
  ASSERT_NE(left, nullptr);
  EXPECT_STREQ(left->file, "main.c");
  EXPECT_EQ(left->first_line, 3u);
  EXPECT_EQ(set.depth, 1u);
  EXPECT_EQ(location_source_line(&set, include_line), 2u);
  // A positive result means that the first location comes before the second.
  EXPECT_GT(line_maps_compare(&set, include_line, set.highest_location), 0);
  // main.c is the outermost file, so there is nothing to return to and no map is made.
  EXPECT_EQ(line_maps_add(&set, LC_LEAVE, 0, nullptr, 0), nullptr);
}

TEST(line_maps, macro_maps_resolve) {
  line_maps set;
  line_maps_init(&set);
  line_maps_add(&set, LC_ENTER, 0, "m.c", 1);
  line_maps_start_line(&set, 1, 127);
  source_loc definition = line_maps_column_location(&set, 9);
  line_maps_start_line(&set, 2, 0);
  source_loc expansion = line_maps_column_location(&set, 1);
  static const char *const name = "M";
  const line_map *macro = line_maps_enter_macro(&set, &name, expansion, 2);
  ASSERT_NE(macro, nullptr);
  source_loc virt = macro_map_set_token(&set, macro, 1, definition, definition);
  EXPECT_TRUE(location_from_macro_expansion(&set, virt));
  EXPECT_STREQ(macro_map_name(line_maps_lookup(&set, virt)), "M");
  EXPECT_EQ(line_maps_resolve(&set, virt, RESOLVE_SPELLING, nullptr), definition);
  EXPECT_EQ(line_maps_resolve(&set, virt, RESOLVE_EXPANSION_POINT, nullptr), expansion);
  EXPECT_EQ(location_source_line(&set, virt), 2u);
  // The address of the set serves merely as a recognisable data pointer. Combining the same locus
  // and data again must return the same location, not a new one.
  source_loc adhoc = line_maps_combine_adhoc(&set, expansion, &set);
  EXPECT_TRUE(is_adhoc_location(adhoc));
  EXPECT_EQ(adhoc_locus_of(&set, adhoc), expansion);
  EXPECT_EQ(adhoc_data_of(&set, adhoc), &set);
  EXPECT_EQ(line_maps_combine_adhoc(&set, expansion, &set), adhoc);
}

// Runs the diagnostics into a temporary stream and returns what they wrote.
class diagnostics : public testing::Test {
 protected:
  // The tests share one context yet expect exact counts and default flags, so each starts by
  // initialising it again; the stream is replaced afterwards, on the printer then in place.
  void SetUp() override {
    global_diag_context.program_name = "prog";
    global_diag_context.line_table = nullptr;
    init_diagnostic_context(&global_diag_context, 0);
    stream_ = tmpfile();
    global_diag_context.printer->buffer.stream = stream_;
  }
  // The printer must let go of the stream before it is closed, and the line table may point to a
  // test's local set, which is already destroyed by now.
  void TearDown() override {
    global_diag_context.printer->buffer.stream = stderr;
    global_diag_context.line_table = nullptr;
    fclose(stream_);
  }
  // Rewinding makes this return everything written since SetUp, not just what is new since an
  // earlier call.
  std::string written() {
    fflush(stream_);
    rewind(stream_);
    std::string text;
    char block[256];
    size_t n;
    while ((n = fread(block, 1, sizeof block, stream_)) > 0) text.append(block, n);
    return text;
  }
  FILE *stream_ = nullptr;
};

TEST_F(diagnostics, without_location_names_the_program) {
  EXPECT_TRUE(diag_error("bad %s", "thing"));
  EXPECT_TRUE(diag_warning(0, "careful"));
  EXPECT_TRUE(diag_note(0, "see %qs", "here"));
  EXPECT_EQ(written(), "prog: error: bad thing\nprog: warning: careful\nprog: note: see 'here'\n");
  EXPECT_TRUE(diag_errors_seen());
  EXPECT_EQ(global_diag_context.counters[DIAG_ERROR], 1);
}

TEST_F(diagnostics, located_in_an_included_file) {
  line_maps set;
  line_maps_init(&set);
  global_diag_context.line_table = &set;
  line_maps_add(&set, LC_ENTER, 0, "main.c", 1);
  line_maps_start_line(&set, 1, 127);
  line_maps_start_line(&set, 4, 0);
  line_maps_start_line(&set, 5, 0);
  set.highest_location--;
  line_maps_add(&set, LC_ENTER, 0, "inc.h", 1);
  line_maps_start_line(&set, 1, 127);
  source_loc where = line_maps_start_line(&set, 2, 0);
  diag_error_at(where, "broken");
  diag_warning_at(where, 0, "again");
  EXPECT_EQ(written(),
            "In file included from main.c:4:\ninc.h:2: error: broken\n"
            "inc.h:2: warning: again\n");
}

TEST_F(diagnostics, warnings_as_errors_and_inhibited_warnings) {
  global_diag_context.warning_as_error_requested = true;
  diag_warning(0, "promoted");
  // A promoted warning prints as "error:" but is counted apart from real errors.
  EXPECT_EQ(global_diag_context.counters[DIAG_WERROR], 1);
  EXPECT_EQ(global_diag_context.counters[DIAG_ERROR], 0);
  EXPECT_TRUE(global_diag_context.some_warnings_are_errors);
  global_diag_context.inhibit_warnings = true;
  // False tells the caller that nothing was written, so a note that belongs to the warning can be
  // left out too.
  EXPECT_FALSE(diag_warning(0, "dropped"));
  EXPECT_FALSE(diag_pedwarn(0, 0, "dropped too"));
  EXPECT_EQ(written(), "prog: error: promoted\n");
  EXPECT_EQ(diag_classify_option(&global_diag_context, 3, DIAG_ERROR, 0), DIAG_UNSPECIFIED);
}

TEST_F(diagnostics, pedantic_errors) {
  global_diag_context.pedantic_errors = true;
  diag_pedwarn(0, 0, "strict");
  // Unlike a promoted warning, a pedantic one made an error counts as a real error.
  EXPECT_EQ(global_diag_context.counters[DIAG_ERROR], 1);
  EXPECT_EQ(global_diag_context.counters[DIAG_WERROR], 0);
  EXPECT_EQ(written(), "prog: error: strict\n");
}

using diagnostics_death = diagnostics;

TEST_F(diagnostics_death, fatal_error_ends_with_status_1) {
  global_diag_context.printer->buffer.stream = stderr;
  // The expected text is a regular expression searched for within the child's stderr, so a dot
  // matches any character and surrounding output does not matter.
  EXPECT_EXIT(fatal_error("no input files"), testing::ExitedWithCode(1),
              "prog: fatal error: no input files\ncompilation terminated.\n");
}

TEST_F(diagnostics_death, error_limit) {
  global_diag_context.printer->buffer.stream = stderr;
  global_diag_context.max_errors = 2;
  // The warning between the errors leaves the count at 1; the second error reaches the limit and
  // ends the child itself.
  EXPECT_EXIT(
      {
        diag_error("one");
        diag_warning(0, "not counted");
        diag_error("two");
      },
      testing::ExitedWithCode(1), "compilation terminated due to -fmax-errors=2.\n");
}

TEST_F(diagnostics_death, warnings_treated_as_errors_before_a_fatal_end) {
  global_diag_context.printer->buffer.stream = stderr;
  global_diag_context.warning_as_error_requested = true;
  // The promoted warning makes the fatal end add its extra line, after the fatal message and
  // before the termination notice.
  EXPECT_EXIT(
      {
        diag_warning(0, "w");
        fatal_error("stop");
      },
      testing::ExitedWithCode(1),
      "prog: error: w\nprog: fatal error: stop\nprog: all warnings being treated as "
      "errors\ncompilation terminated.\n");
}

TEST_F(diagnostics_death, internal_error_ends_with_status_4) {
  global_diag_context.printer->buffer.stream = stderr;
  global_diag_context.bug_report_url = "<url>";
  // Status 4 sets an internal error apart from the status 1 of the fatal errors above.
  EXPECT_EXIT(internal_error("broken %d", 7), testing::ExitedWithCode(4),
              "prog: internal compiler error: broken 7\nPlease submit a full bug report,\nwith "
              "preprocessed source if appropriate.\nSee <url> for instructions.\n");
}

TEST(source_lines, cache_reads_lines_and_the_last_without_newline) {
  testsupport::scratch_dir dir("diag");
  std::string path = dir.file("lines.c");
  FILE *f = fopen(path.c_str(), "w");
  for (int i = 1; i <= 250; i++) fprintf(f, "line %d\n", i);
  fputs("tail", f);
  fclose(f);
  int length = 0;
  const char *text = source_line_for_location(path.c_str(), 200, &length);
  ASSERT_NE(text, nullptr);
  // The length comes back separately, so the text is cut by it and not by a terminator.
  EXPECT_EQ(std::string(text, size_t(length)), "line 200");
  text = source_line_for_location(path.c_str(), 3, &length);
  EXPECT_EQ(std::string(text, size_t(length)), "line 3");
  text = source_line_for_location(path.c_str(), 251, &length);
  EXPECT_EQ(std::string(text, size_t(length)), "tail");
  EXPECT_EQ(source_line_for_location(path.c_str(), 252, &length), nullptr);
  EXPECT_EQ(source_line_for_location(path.c_str(), 0, &length), nullptr);
  EXPECT_EQ(source_line_for_location(dir.file("absent.c").c_str(), 1, &length), nullptr);
  file_cache_release();
  // A reserved location expands without any line map being set up in this test.
  location_parts builtin = expand_to_spelling_point(BUILTINS_LOCATION);
  EXPECT_STREQ(builtin.file, "<built-in>");
  EXPECT_EQ(builtin.line, 0);
}

}  // namespace
