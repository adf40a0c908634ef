// The source cache (texts of the five files used last, line offsets of
// every file read) and the listing over it: line ranges, control
// characters, missing files, the search commands and "info source".
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/source_test_env.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

TEST(SourceLineOffsets, Forms) {
  const struct {
    const char *text;
    std::vector<int64_t> offsets;
  } cases[] = {
      {"", {0}}, {"a\n", {0}}, {"a\nbc\nd", {0, 2, 5}}, {"a\nbc\nd\n", {0, 2, 5}}, {"\n\n", {0, 1}},
  };
  for (const auto &c : cases) EXPECT_EQ(source_line_offsets(c.text), c.offsets) << c.text;
}

using SourceCache = SourceTest;

TEST_F(SourceCache, LinesOfAFile) {
  write_file("three.c", "one\ntwo\nthree");
  write_file("empty.c", "");
  source_unit three("three.c", dir_.string());
  source_unit empty("empty.c", dir_.string());
  std::string lines;
  EXPECT_TRUE(g_source_cache.get_lines(&three.st, 2, 3, &lines));
  EXPECT_EQ(lines, "two\nthree");
  // More lines than the file has: up to its end, no newline added.
  EXPECT_TRUE(g_source_cache.get_lines(&three.st, 3, 10, &lines));
  EXPECT_EQ(lines, "three");
  EXPECT_TRUE(g_source_cache.get_lines(&three.st, 1, 1, &lines));
  EXPECT_EQ(lines, "one\n");
  EXPECT_FALSE(g_source_cache.get_lines(&three.st, 4, 5, &lines));
  EXPECT_FALSE(g_source_cache.get_lines(&three.st, 0, 2, &lines));
  EXPECT_FALSE(g_source_cache.get_lines(&three.st, 3, 2, &lines));
  const std::vector<int64_t> *offsets = nullptr;
  ASSERT_TRUE(g_source_cache.get_line_charpos(&three.st, &offsets));
  EXPECT_EQ(*offsets, (std::vector<int64_t>{0, 4, 8}));

  EXPECT_FALSE(g_source_cache.get_lines(&empty.st, 1, 1, &lines));
  // A first line that would begin after the final newline.
  write_file("ended.c", "a\nb\n");
  source_unit ended("ended.c", dir_.string());
  EXPECT_FALSE(g_source_cache.get_lines(&ended.st, 3, 3, &lines));
  EXPECT_TRUE(g_source_cache.get_lines(&ended.st, 2, 9, &lines));
  EXPECT_EQ(lines, "b\n");
  ASSERT_TRUE(g_source_cache.get_line_charpos(&empty.st, &offsets));
  EXPECT_EQ(offsets->size(), 1u);

  source_unit missing("missing.c", dir_.string());
  EXPECT_FALSE(g_source_cache.get_line_charpos(&missing.st, &offsets));
  EXPECT_EQ(run("info source"), "No current source file.\n");
  try {
    g_source_cache.get_lines(&missing.st, 1, 2, &lines);
    ADD_FAILURE() << "reading a missing file succeeded";
  } catch (const zek_exception_error &ex) {
    EXPECT_STREQ(ex.what(), "missing.c: No such file or directory.");
  }
}

// Which texts the cache holds shows once their files are gone: a cached
// text is still listed, an evicted one is read again and fails.
TEST_F(SourceCache, KeepsTheFiveUsedLast) {
  std::vector<std::unique_ptr<source_unit>> units;
  for (const char *name : {"a.c", "b.c", "c.c", "d.c", "e.c", "f.c", "g.c"}) {
    write_file(name, std::string("text of ") + name + "\n");
    units.push_back(std::make_unique<source_unit>(name, dir_.string()));
  }
  auto use = [&](int i) {
    std::string lines;
    return g_source_cache.get_lines(&units[i]->st, 1, 1, &lines) &&
           lines == "text of " + units[i]->filename + "\n";
  };
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(use(i));
  // A B C D E, using B: A E C D B; reading F drops A: E C D B F.
  ASSERT_TRUE(use(1));
  ASSERT_TRUE(use(5));
  for (const char *name : {"a.c", "b.c", "c.c", "d.c", "e.c", "f.c"})
    std::filesystem::remove(dir_ / name);
  // A failed read adds nothing; G then drops the first, E (a cache that
  // moved B to the end would drop C instead).
  EXPECT_THROW(use(0), zek_exception_error);
  ASSERT_TRUE(use(6));
  EXPECT_THROW(use(4), zek_exception_error);
  for (int i : {1, 2, 3, 5, 6}) EXPECT_TRUE(use(i)) << units[i]->filename;
  const std::vector<int64_t> *offsets = nullptr;
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(g_source_cache.get_line_charpos(&units[i]->st, &offsets));
  g_source_cache.clear();
  EXPECT_FALSE(g_source_cache.get_line_charpos(&units[0]->st, &offsets));
}

// A file read again keeps the offsets first recorded for it.
TEST_F(SourceCache, OffsetsOutliveTheText) {
  std::vector<std::unique_ptr<source_unit>> units;
  for (int i = 0; i < 6; ++i) {
    std::string name = "f" + std::to_string(i) + ".c";
    write_file(name, "x\ny\n");
    units.push_back(std::make_unique<source_unit>(name, dir_.string()));
  }
  std::string lines;
  for (auto &u : units) ASSERT_TRUE(g_source_cache.get_lines(&u->st, 1, 1, &lines));
  write_file("f0.c", "1\n2\n3\n4\n");
  ASSERT_TRUE(g_source_cache.get_lines(&units[0]->st, 1, 4, &lines));
  EXPECT_EQ(lines, "1\n2\n3\n4\n");
  const std::vector<int64_t> *offsets = nullptr;
  ASSERT_TRUE(g_source_cache.get_line_charpos(&units[0]->st, &offsets));
  EXPECT_EQ(*offsets, (std::vector<int64_t>{0, 2}));
}

class Listing : public SourceTest {
 protected:
  void SetUp() override {
    SourceTest::SetUp();
    write_file("t.c", numbered_lines(20));
    unit_ = std::make_unique<source_unit>("t.c", dir_.string(), "clang 14");
  }
  void TearDown() override {
    unit_.reset();
    SourceTest::TearDown();
  }
  symtab *st() { return &unit_->st; }
  std::string listed(int first, int stop, int flags = 0) {
    out_.clear();
    err_.clear();
    try {
      print_source_line_range(st(), first, stop, flags);
    } catch (const zek_exception &ex) {
      return out_.string() + err_.string() + "error: " + ex.what();
    }
    return out_.string() + err_.string();
  }
  long long dollar_underscore() {
    return value_to_longest(internalvar_value(nullptr, lookup_internalvar("_")));
  }
  std::unique_ptr<source_unit> unit_;
};

TEST_F(Listing, RangeMovesTheCursor) {
  EXPECT_EQ(listed(5, 15),
            "5\tline 5\n6\tline 6\n7\tline 7\n8\tline 8\n9\tline 9\n10\tline 10\n11\tline 11\n"
            "12\tline 12\n13\tline 13\n14\tline 14\n");
  EXPECT_EQ(current_source_position().st, st());
  EXPECT_EQ(current_source_position().line, 15);
  EXPECT_EQ(last_listing_first_line(), 5);
  EXPECT_EQ(last_listed_line(), 14);
  // Past the end: the lines there are.
  EXPECT_EQ(listed(19, 30, SOURCE_PRINT_FILE_NAME), "t.c:19\tline 19\nt.c:20\tline 20\n");
  EXPECT_EQ(current_source_position().line, 21);
  EXPECT_EQ(listed(30, 40), "error: Line number 30 out of range; t.c has 20 lines.");
  EXPECT_EQ(listed(7, 7), "");
  EXPECT_EQ(current_source_position().line, 7);
}

TEST_F(Listing, ControlCharacters) {
  write_file("ctl.c", "a\x07z\tx\x7f\r\nlone\rnext\n\x1b[1mbold\x1b[m \x1b!\x80\xff\n");
  source_unit ctl("ctl.c", dir_.string());
  out_.clear();
  print_source_line_range(&ctl.st, 1, 10, 0);
  EXPECT_EQ(out_.string(), "1\ta^Gz\tx^?\n2\tlone\n3\tnext\n4\t\x1b[1mbold\x1b[m ^[!\x80\xff\n");
}

TEST_F(Listing, MissingFileReportedOnce) {
  source_unit missing("gone.c", "/zek-missing");
  out_.clear();
  err_.clear();
  print_source_line_range(&missing.st, 3, 5, 0);
  EXPECT_EQ(err_.string(), "3\tgone.c: No such file or directory.\n");
  EXPECT_EQ(out_.string(), "");
  err_.clear();
  print_source_line_range(&missing.st, 4, 5, 0);
  EXPECT_EQ(err_.string(), "");
  EXPECT_EQ(out_.string(), "4\tin gone.c\n");
  // Quiet: the fields at once.
  source_unit other("other.c", "/zek-missing");
  out_.clear();
  print_source_line_range(&other.st, 8, 9, SOURCE_PRINT_QUIET);
  EXPECT_EQ(out_.string(), "8\tin other.c\n");
  EXPECT_EQ(err_.string(), "");
  EXPECT_EQ(current_source_position().line, 8);
  // A builder that does not list source names the full path.
  cli_ui_out plain(&out_);
  current_uiout = &plain;
  out_.clear();
  print_source_line_range(&missing.st, 2, 3, 0);
  EXPECT_EQ(out_.string(), "2\tin /zek-missing/gone.c\n");
  current_uiout = builder_.get();
}

TEST_F(Listing, Search) {
  set_current_source_position(st(), 1);
  // Nothing listed: the search starts at line 1.
  EXPECT_EQ(run("forward-search line 3$"), "3\tline 3\n");
  EXPECT_EQ(dollar_underscore(), 3);
  EXPECT_EQ(current_source_position().line, 1);
  EXPECT_EQ(run("search line 1[0-9]"), "10\tline 10\n");
  EXPECT_EQ(current_source_position().line, 5);
  EXPECT_EQ(run("reverse-search ^line [4-6]$"), "6\tline 6\n");
  EXPECT_EQ(run("fo nosuch"), "Expression not found\n");
  EXPECT_EQ(current_source_position().line, 1);
  EXPECT_EQ(last_listed_line(), 6);
  EXPECT_EQ(run("rev nosuch"), "Expression not found\n");
  EXPECT_EQ(run("forward-search \\("), "error: Unmatched ( or \\(");

  listed(1, 2);
  EXPECT_EQ(run("reverse-search line"), "error: Expression not found");
  listed(20, 21);
  EXPECT_EQ(run("forward-search line"), "error: Expression not found");
}

TEST_F(Listing, SearchSetsTheCursorAroundTheMatch) {
  write_file("long.c", numbered_lines(50));
  source_unit long_file("long.c", dir_.string());
  set_current_source_position(&long_file.st, 1);
  EXPECT_EQ(run("forward-search line 40"), "40\tline 40\n");
  EXPECT_EQ(current_source_position().line, 35);
  write_file("crlf.c", "a\r\nb\r\n");
  source_unit crlf("crlf.c", dir_.string());
  set_current_source_position(&crlf.st, 1);
  EXPECT_EQ(run("forward-search ^b$"), "2\tb\n");
}

TEST_F(Listing, InfoSource) {
  EXPECT_EQ(run("info source"), "No current source file.\n");
  // Listing finds the file: its place is known.
  listed(1, 2);
  EXPECT_EQ(run("info source"),
            "Current source file is t.c\n"
            "Compilation directory is " +
                dir_.string() +
                "\n"
                "Located in " +
                dir_.string() +
                "/t.c\n"
                "Contains 20 lines.\n"
                "Source language is unknown.\n"
                "Producer is clang 14.\n"
                "Compiled with unknown debugging format.\n"
                "Does not include preprocessor macro info.\n");
  write_file("one.c", "only\n");
  source_unit one("one.c", "");
  set_current_source_position(&one.st, 1);
  EXPECT_EQ(run("info source"),
            "Current source file is one.c\n"
            "Contains 1 line.\n"
            "Source language is unknown.\n"
            "Producer is unknown.\n"
            "Compiled with unknown debugging format.\n"
            "Does not include preprocessor macro info.\n");
}

TEST_F(Listing, ListSizeSetting) {
  EXPECT_EQ(run("show listsize"), "Number of source lines zek will list by default is 10.\n");
  EXPECT_EQ(run("set listsize unlimited"), "");
  EXPECT_EQ(list_size_value(), INT_MAX);
  EXPECT_EQ(run("show listsize"),
            "Number of source lines zek will list by default is unlimited.\n");
}

// The default file: the main function's, else the last that is not a
// header; none is an error.
TEST_F(Listing, DefaultSourceFile) {
  objfile of(nullptr, "prog");
  current_program_space()->objfiles.push_back(&of);
  source_unit header("defs.h", dir_.string());
  source_unit ns("<<C++-namespaces>>", dir_.string());
  EXPECT_EQ(run("forward-search x"), "error: Can't find a default source file");
  of.compunits = &header.cu;
  header.cu.next = &unit_->cu;
  unit_->cu.next = &ns.cu;
  choose_default_source_symtab();
  EXPECT_EQ(current_source_position().st, st());
  EXPECT_EQ(current_source_position().line, 1);
  clear_source_cursor();
  unit_->cu.next = nullptr;
  header.cu.next = nullptr;
  of.compunits = &ns.cu;
  ns.cu.next = &header.cu;
  EXPECT_THROW(choose_default_source_symtab(), zek_exception_error);
  of.compunits = nullptr;
  current_program_space()->objfiles.pop_back();
}

}  // namespace
}  // namespace zektest

namespace zektest {
namespace {

// "info line" over a unit built by hand: lines 3, 4 and 6 have code, 5
// none; its locations go through the breakpoints' location parser in list
// mode: line numbers of t.c, "*N" an address in no file.
class InfoLine : public SourceTest {
 protected:
  void SetUp() override {
    SourceTest::SetUp();
    register_language_file_extensions();
    old_language_ = select_language(language_c);
    write_file("t.c", numbered_lines(20));
    arch_ = zekarch_create_sparc32();
    of_ = std::make_unique<objfile>(arch_.get(), "prog");
    current_program_space()->objfiles.push_back(of_.get());
    buildsym_compunit b(of_.get(), "t.c", dir_.c_str(), language_c, 0x1000);
    for (auto [line, pc] : {std::pair{3, 0x1000}, {4, 0x1008}, {6, 0x1010}, {0, 0x1020}})
      b.record_line(b.get_current_subfile(), line, static_cast<uint64_t>(pc));
    unit_ = b.end_symtab(0x1020, 0);
  }
  void TearDown() override {
    std::erase(current_program_space()->objfiles, of_.get());
    of_.reset();
    arch_.reset();
    select_language(old_language_);
    SourceTest::TearDown();
  }
  language old_language_ = language_c;
  std::unique_ptr<zekarch> arch_;
  std::unique_ptr<objfile> of_;
  compunit_symtab *unit_ = nullptr;
};

TEST_F(InfoLine, DescribesLines) {
  ASSERT_NE(unit_, nullptr);
  out_.clear();
  print_source_line_range(unit_->filetabs, 3, 5, 0);
  // The last line listed, then the next one on each repetition.
  EXPECT_EQ(run("info line"), "Line 4 of \"t.c\" starts at address 0x1008 and ends at 0x1010.\n");
  EXPECT_EQ(run("info line"), "Line 5 of \"t.c\" is at address 0x1010 but contains no code.\n");
  EXPECT_EQ(run("info line"), "Line 6 of \"t.c\" starts at address 0x1010 and ends at 0x1020.\n");
  EXPECT_EQ(run("info line 3"), "Line 3 of \"t.c\" starts at address 0x1000 and ends at 0x1008.\n");
  EXPECT_EQ(value_to_longest(internalvar_value(nullptr, lookup_internalvar("_"))), 0x1000);
  EXPECT_EQ(run("info line 30"), "Line number 30 is out of range for \"t.c\".\n");
  EXPECT_EQ(run("info line *0x3000"), "No line number information available for address 0x3000\n");
}

// Without a current file the listing starts at the main function, so
// that its line is the last of the first listing.
TEST_F(InfoLine, DefaultIsAroundMain) {
  objfile other(arch_.get(), "main-prog");
  current_program_space()->objfiles.push_back(&other);
  buildsym_compunit b(&other, "m.c", dir_.c_str(), language_c, 0x2000);
  symbol *fn = new_symbol(&other);
  fn->linkage_name = "main";
  fn->set_aclass_index(LOC_BLOCK);
  append_pending_symbol(fn, b.global_symbols());
  context_stack *ctx = b.push_context(0, 0x2000);
  ctx->name = fn;
  context_stack popped = b.pop_context();
  b.finish_block(popped.name, popped.blocks_at_entry, nullptr, 0x2000, 0x2010);
  for (auto [line, pc] : {std::pair{15, 0x2000}, {16, 0x2008}, {0, 0x2010}})
    b.record_line(b.get_current_subfile(), line, static_cast<uint64_t>(pc));
  compunit_symtab *cu = b.end_symtab(0x2010, 0);
  ASSERT_NE(cu, nullptr);
  // Objfiles added by hand: no observer flushes what earlier lookups cached.
  symbol_cache_flush(current_program_space());
  set_program_main_name("main", language_c);
  clear_source_cursor();
  choose_default_source_symtab();
  EXPECT_EQ(current_source_position().st, cu->filetabs);
  EXPECT_EQ(current_source_position().line, 7);  // 16 - (10 - 1)
  std::erase(current_program_space()->objfiles, &other);
}

}  // namespace
}  // namespace zektest
