// The symbol searcher and symbol completion over units built by hand:
// results in file, block and name order under file headers, the kinds each
// search keeps, type patterns, result limits and file filters, the
// operator spelling of name patterns; completion candidates by mode and
// quoting, and source file names.
#include "zek/symtab/symtab_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/inferior/progspace.h"
#include "zek/top/top.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab_completion.h"
#include "zek/cli/completer.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// SetUp builds the units and TearDown undoes what was put in global state. Tests then print
// results directly through printed, run whole command lines through run, or use a searcher and
// compare its names.
class SymbolSearch : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    // Unlimited width and height keep line wrapping and paging out of the output, which the tests
    // compare character by character.
    set_screen_dimensions(UINT_MAX, UINT_MAX);
    // The program space gets a plain pointer while of_ keeps ownership, so TearDown has to take it
    // out again.
    current_program_space()->objfiles.push_back(of_.get());
    type *int_t = bt_->bt_int;
    type *two_ints[] = {int_t, int_t};
    type *add_t = lookup_function_type_with_arguments(int_t, 2, two_ints);
    // The argument count selects how much of two_ints is used: 2 gives add its (int, int), 1 gives
    // scale its (int).
    type *scale_t = lookup_function_type_with_arguments(int_t, 1, two_ints);
    type *main_t = lookup_function_type_with_arguments(int_t, 0, nullptr);
    // A prototyped function without parameters prints as "int main(void)". The function in the
    // Modules test lacks this mark and prints with empty parentheses.
    TYPE_PROTOTYPED(main_t) = 1;
    installed_.emplace(symbol_names_);
    type *colour = objfile_struct("colour", {field("RED", int_t)}, TYPE_CODE_ENUM);
    type *point = objfile_struct("point", {field("x", int_t), field("y", int_t, 32)});

    // b.c is built first: results still come in file-name order.
    {
      buildsym_compunit b(of_.get(), "b.c", "/src", language_c, 0x2000);
      function(b, "main", main_t, 7, 0x2000, 0x2040, true);
      global(b, "counter", int_t, 2, LOC_STATIC, true);
      b.end_symtab(0x2040, 0);
    }
    {
      buildsym_compunit b(of_.get(), "a.c", "/src", language_c, 0x1000);
      // scale is added before add and has the smaller line number, yet add is listed first: within
      // a file, results go by name.
      function(b, "scale", scale_t, 3, 0x1000, 0x1020, false);
      function(b, "add", add_t, 5, 0x1020, 0x1040, true);
      global(b, "g", int_t, 1, LOC_STATIC, true);
      global(b, "hidden", int_t, 2, LOC_STATIC, false);
      // RED and answer are both LOC_CONST and differ in type: RED's is an enum, which makes it an
      // enumerator and keeps it out of the variable listing.
      global(b, "RED", colour, 1, LOC_CONST, false);
      global(b, "answer", int_t, 4, LOC_CONST, true);
      global(b, "count_t", typedef_of("count_t", int_t), 9, LOC_TYPEDEF, false);
      // The symbol is moved to the tag domain after being appended. As a tag it prints as "struct
      // point;", while count_t, left in the default domain, prints as a typedef.
      global(b, "point", point, 10, LOC_TYPEDEF, false)->domain = STRUCT_DOMAIN;
      b.end_symtab(0x1040, 0);
    }
    // Units with lines and no symbols, for file-name completion.
    for (const char *file : {"sub/dir/d.c", "_globals_"}) {
      buildsym_compunit b(of_.get(), file, "/src", language_c, 0x3000);
      b.record_line(b.get_current_subfile(), 1, 0x3000);
      b.end_symtab(0x3004, 0);
    }
  }
  void TearDown() override {
    // This must come before the base TearDown, or the program space could be left with a pointer
    // to a released objfile.
    std::erase(current_program_space()->objfiles, of_.get());
    // The lists are global and outlive the fixture. Each new fixture starts with commands_ false
    // and registers again, so what run added has to be removed.
    for (cmd_list *list :
         {&cli_lists.cmdlist, &cli_lists.setlist, &cli_lists.showlist, &cli_lists.infolist})
      clear_command_list(list);
    // The pointer refers to builder_, which dies with the fixture.
    current_uiout = nullptr;
    installed_.reset();
    TypeTest::TearDown();
  }
  // The typedef printer asks the symbol's names through the type layer.
  struct symbol_names : type_lookup_interface {
    const char *symbol_linkage_name(const symbol *s) override { return s->linkage_name; }
    const char *symbol_print_name(const symbol *s) override { return symbol_source_name(s); }
    type *symbol_type(const symbol *s) override { return s->sym_type; }
  } symbol_names_;
  // Being declared after symbol_names_, this is destroyed before the hooks object it refers to.
  // TearDown resets it earlier still, ahead of the base class's own teardown.
  std::optional<zektest::scoped_hooks<type_lookup_interface>> installed_;

  // The search commands, registered once a test asks for them.
  std::string run(const char *line) {
    if (!commands_) {
      // The "info" prefix is added before the search commands, which are then reached beneath it,
      // as in "info sources".
      add_prefix_command("info", class_support, no_op_command_handler, "Info.", &cli_lists.infolist,
                         "info ", 0, &cli_lists.cmdlist);
      _initialize_symtab_search();
      builder_ = std::make_unique<cli_ui_out>(&out_, ui_out::source_list_output);
      current_uiout = builder_.get();
      commands_ = true;
    }
    // Clearing comes after registration, so the result holds the output of this command alone.
    out_.clear();
    err_.clear();
    try {
      execute_command(line, 0);
    } catch (const zek_exception &ex) {
      // Output written before the error is kept in front of the message. A test that expects
      // exactly "error: ..." therefore also checks that nothing was printed first.
      return out_.string() + "error: " + ex.what();
    }
    return out_.string() + err_.string();
  }
  bool commands_ = false;
  std::unique_ptr<cli_ui_out> builder_;

  symbol *make(const char *name, type *t, unsigned line, int aclass) {
    symbol *s = new_symbol(of_.get());
    // The name's pointer is stored without a copy, so the text must outlive the symbol. The tests
    // pass string literals.
    s->linkage_name = name;
    s->sym_type = t;
    s->set_aclass_index(aclass);
    s->line = line;
    return s;
  }
  symbol *global(buildsym_compunit &b, const char *name, type *t, unsigned line, int aclass,
                 bool external) {
    symbol *s = make(name, t, line, aclass);
    // The list chosen here is what later shows up as "static" in the printed declarations: hidden
    // is added with external false and prints as "static int hidden;".
    append_pending_symbol(s, external ? b.global_symbols() : b.file_symbols());
    return s;
  }
  void function(buildsym_compunit &b, const char *name, type *t, unsigned line, uint64_t start,
                uint64_t end, bool external) {
    symbol *fn = global(b, name, t, line, LOC_BLOCK, external);
    // The function needs a block with an address range but has no locals, so the context is pushed
    // and popped at once. finish_block then takes the name and the earlier block mark from the
    // popped context.
    context_stack *ctx = b.push_context(0, start);
    ctx->name = fn;
    context_stack popped = b.pop_context();
    b.finish_block(popped.name, popped.blocks_at_entry, nullptr, start, end);
    *b.local_symbols() = popped.locals;
  }

  std::string printed(search_domain kind, const char *regexp, const char *type_regexp = nullptr,
                      bool quiet = false) {
    out_.clear();
    try {
      // This calls the printer directly, without command parsing, so no command needs to be
      // registered. An error is returned as text in the same form as in run.
      print_symbol_search_results(quiet, false, regexp, kind, type_regexp);
    } catch (const zek_exception &ex) {
      return out_.string() + "error: " + ex.what();
    }
    return out_.string();
  }
  static std::vector<std::string> names(const std::vector<symbol_search> &results) {
    std::vector<std::string> out;
    // The order of the results is kept, so comparing with a list of names checks the sorting too.
    for (const symbol_search &r : results) out.emplace_back(symbol_source_name(r.sym));
    return out;
  }
};

TEST_F(SymbolSearch, FunctionsUnderFileHeaders) {
  EXPECT_EQ(printed(FUNCTIONS_DOMAIN, nullptr),
            "All defined functions:\n"
            "\nFile a.c:\n"
            "5:\tint add(int, int);\n"
            "3:\tstatic int scale(int);\n"
            "\nFile b.c:\n"
            "7:\tint main(void);\n");
  EXPECT_EQ(printed(FUNCTIONS_DOMAIN, "^ad"),
            "All functions matching regular expression \"^ad\":\n"
            "\nFile a.c:\n"
            "5:\tint add(int, int);\n");
  // Plain parentheses are literal characters in basic regular expressions. The name pattern "a"
  // matches add, scale and main, but "(int)" does not occur in a type taking (int, int) or (void),
  // which leaves scale. The quiet argument drops the heading line.
  EXPECT_EQ(printed(FUNCTIONS_DOMAIN, "a", "(int)", true),
            "\nFile a.c:\n3:\tstatic int scale(int);\n");
}

// Enumerators are not variables; other constants are.  Types print as the
// typedef or the tag; no kind lists another kind's symbols.
TEST_F(SymbolSearch, KindsKeepTheirSymbols) {
  EXPECT_EQ(printed(VARIABLES_DOMAIN, nullptr),
            "All defined variables:\n"
            "\nFile a.c:\n"
            "4:\tint answer;\n"
            "1:\tint g;\n"
            "2:\tstatic int hidden;\n"
            "\nFile b.c:\n"
            "2:\tint counter;\n");
  EXPECT_EQ(printed(TYPES_DOMAIN, nullptr),
            "All defined types:\n"
            "\nFile a.c:\n"
            "9:\ttypedef int count_t;\n"
            "10:\tstruct point;\n");
  // The anchors make the pattern cover the whole type name. The heading names the type pattern
  // even though no name pattern was given.
  EXPECT_EQ(printed(VARIABLES_DOMAIN, nullptr, "^int$"),
            "All defined variables with type matching regular expression \"^int$\" :\n"
            "\nFile a.c:\n"
            "4:\tint answer;\n"
            "1:\tint g;\n"
            "2:\tstatic int hidden;\n"
            "\nFile b.c:\n"
            "2:\tint counter;\n");
}

TEST_F(SymbolSearch, LimitsAndFiles) {
  global_symbol_searcher limited(VARIABLES_DOMAIN, nullptr);
  limited.exclude_minsyms = true;
  // Four variables would match, answer, g, hidden and counter, so the limit of 2 really cuts the
  // result. Which two remain is not checked.
  limited.max_search_results = 2;
  EXPECT_EQ(limited.search().size(), 2u);

  global_symbol_searcher in_b(FUNCTIONS_DOMAIN, nullptr);
  // One searcher is used for three searches, so a search must not carry results over from the one
  // before. A file can be given by its bare name or its full path, and an unknown one gives an
  // empty result, not an error.
  in_b.filenames = {"b.c"};
  EXPECT_EQ(names(in_b.search()), std::vector<std::string>{"main"});
  in_b.filenames = {"/src/a.c"};
  EXPECT_EQ(names(in_b.search()), (std::vector<std::string>{"add", "scale"}));
  in_b.filenames = {"c.c"};
  EXPECT_TRUE(in_b.search().empty());

  // In basic syntax "\(" opens a group, and here it is not closed, so the pattern cannot be
  // compiled.
  EXPECT_EQ(printed(FUNCTIONS_DOMAIN, "\\("), "error: Invalid regexp");
}

// The word being completed is the last WORD_LENGTH characters of TEXT.
std::vector<std::string> completions(complete_symbol_mode mode, const char *text,
                                     size_t word_length) {
  completion_tracker tracker;
  // The word has to point into text, not at a copy, so that its position shows what comes before
  // it. For "x + co" with length 2 it is text + 4, the start of "co".
  const char *word = text + std::strlen(text) - word_length;
  default_symbol_completion_break_on(tracker, mode, symbol_name_match_expression, text, word, "",
                                     TYPE_CODE_UNDEF);
  std::vector<std::string> got = tracker.matches();
  // Sorting makes the comparison independent of the order in which the tracker returns its
  // matches.
  std::sort(got.begin(), got.end());
  return got;
}

TEST_F(SymbolSearch, CompletionByModeAndQuote) {
  using v = std::vector<std::string>;
  EXPECT_EQ(completions(complete_symbol_mode::expression, "a", 1), (v{"add", "answer"}));
  // Locations offer functions only.
  EXPECT_EQ(completions(complete_symbol_mode::linespec, "a", 1), v{"add"});
  // Just the last word is completed, not the expression before it. count_t sorts ahead of counter
  // because '_' comes before 'e' in ASCII.
  EXPECT_EQ(completions(complete_symbol_mode::expression, "x + co", 2), (v{"count_t", "counter"}));
  EXPECT_EQ(completions(complete_symbol_mode::expression, "'sc", 2), v{"scale"});
  // Text after an open double quote is a string, so it gets no symbol names, while the open single
  // quote above still completes to scale.
  EXPECT_EQ(completions(complete_symbol_mode::expression, "\"sc", 2), v{});
  // A closed quote: the word after it.
  EXPECT_EQ(completions(complete_symbol_mode::expression, "'x' + m", 1), v{"main"});

  completion_tracker tags;
  // The type code narrows the candidates to struct tags.
  collect_symbol_completion_matches_type(tags, "p", "p", TYPE_CODE_STRUCT);
  EXPECT_EQ(tags.matches(), v{"point"});
}

TEST_F(SymbolSearch, SourceFileNames) {
  using v = std::vector<std::string>;
  // The recorded path, and its base name for a text that only the base
  // name begins with.
  EXPECT_EQ(source_file_name_completions("sub/", "sub/"), v{"sub/dir/d.c"});
  EXPECT_EQ(source_file_name_completions("d", "d"), v{"d.c"});
  EXPECT_EQ(source_file_name_completions("a", "a"), v{"a.c"});
  // SetUp does build a unit named "_globals_", so the empty result shows that this name is held
  // back and not merely absent.
  EXPECT_EQ(source_file_name_completions("_g", "_g"), v{});
  // Relative to the word being completed.
  const char *typed = "sub/dir/";
  // The word starts four characters into the typed text, after "sub/". The same four characters
  // are cut from the candidate, so "sub/dir/d.c" is returned as "dir/d.c" and can replace the word
  // directly.
  EXPECT_EQ(source_file_name_completions(typed, typed + 4), v{"dir/d.c"});
}

TEST_F(SymbolSearch, InfoSources) {
  // The units here are already built, so nothing waits to be read and the second section is an
  // empty list between its blank lines.
  const char *on_demand = "Source files for which symbols will be read in on demand:\n\n\n";
  // Units are listed newest first; missing files by where they were
  // looked for.
  EXPECT_EQ(run("info sources"),
            std::string("Source files for which symbols have been read in:\n\n"
                        "/src/_globals_, /src/sub/dir/d.c, /src/a.c, /src/b.c\n\n") +
                on_demand);
  // The pattern is tried on the last path component: a.c and b.c match, d.c and _globals_ do not.
  // Without -basename the paths' leading "/src/" would keep "^[ab]" from matching.
  EXPECT_EQ(run("info sources -basename ^[ab]"),
            std::string("Source files for which symbols have been read in:\n"
                        "(basename matching regular expression \"^[ab]\")\n"
                        "/src/a.c, /src/b.c\n\n"
                        "Source files for which symbols will be read in on demand:\n"
                        "(basename matching regular expression \"^[ab]\")\n\n"));
  // Here the directory part is tested, so "dir$" matches "/src/sub/dir" and not "/src".
  EXPECT_EQ(run("info sources -dirname dir$"),
            std::string("Source files for which symbols have been read in:\n"
                        "(dirname matching regular expression \"dir$\")\n"
                        "/src/sub/dir/d.c\n\n"
                        "Source files for which symbols will be read in on demand:\n"
                        "(dirname matching regular expression \"dir$\")\n\n"));
  EXPECT_EQ(run("info sources -basename"), "error: Missing REGEXP for 'info sources'.");
  EXPECT_EQ(run("info sources -basename -dirname x"),
            "error: You cannot give both -basename and -dirname to 'info sources'.");
  EXPECT_EQ(run("info sources \\("), "error: Invalid regexp");
  EXPECT_NE(run("info sources -x").find("error: "), std::string::npos);
}

// A Fortran module and what it holds: the module commands group them.
TEST_F(SymbolSearch, Modules) {
  type *int_t = bt_->bt_int;
  {
    buildsym_compunit b(of_.get(), "m.f90", "/src", language_c, 0x4000);
    // A module symbol carries no type, hence the null. Its domain is what makes it a module to the
    // search.
    global(b, "mod", nullptr, 1, LOC_TYPEDEF, true)->domain = MODULE_DOMAIN;
    global(b, "other", nullptr, 30, LOC_TYPEDEF, true)->domain = MODULE_DOMAIN;
    // The "mod::" prefix of the name ties a symbol to its module; the unit and the symbols hold no
    // other link between them.
    function(b, "mod::work", lookup_function_type_with_arguments(int_t, 0, nullptr), 3, 0x4000,
             0x4010, true);
    global(b, "mod::state", int_t, 2, LOC_STATIC, true);
    global(b, "other::level", int_t, 31, LOC_STATIC, true);
    b.end_symtab(0x4010, 0);
  }
  EXPECT_EQ(run("info modules"), "All defined modules:\n\nFile m.f90:\n1:\tmod\n30:\tother\n");
  EXPECT_EQ(run("info modules -q ^o"), "\nFile m.f90:\n30:\tother\n");
  EXPECT_EQ(run("info module variables"),
            "All variables in all modules:\n"
            "\nModule \"mod\":\n\nFile m.f90:\n2:\tint mod::state;\n"
            "\nModule \"other\":\n\nFile m.f90:\n31:\tint other::level;\n");
  // The three patterns filter separately: -m the module name, -t the type and the remaining word
  // the symbol name. The heading lists them in the order name, type, module.
  EXPECT_EQ(run("info module variables -m ^o -t int lev"),
            "All variables matching regular expression \"lev\",\n"
            "\twith type matching regular expression \"int\",\n"
            "\tin all modules matching regular expression \"^o\":\n"
            "\nModule \"other\":\n\nFile m.f90:\n31:\tint other::level;\n");
  // Module "other" has no functions and so gets no heading. The functions from SetUp belong to no
  // module and are left out.
  EXPECT_EQ(run("info module functions -q"),
            "\nModule \"mod\":\n\nFile m.f90:\n3:\tint mod::work();\n");
}

// A quoted name finds itself alone: not the decoy a group, an interval or
// an unquoted dot would also match, and never an invalid expression.
TEST_F(SymbolSearch, LiteralNamePatterns) {
  // Several names are decoys for a neighbour. In basic syntax a backslash gives braces and
  // parentheses their special meaning, so escaping all punctuation would turn "w{2}" into an
  // interval matching "ww", and the parentheses of "(i32, u8)" into a group matching the name
  // without them.
  const char *names_in_unit[] = {
      "h::Holder<(i32, u8)>::get",
      "h::Holder<i32, u8>::get",
      "h::Holder<h::main::{closure_env#0}>::get",
      "a.b[2]*c^$",
      "aXb[2]*c^$",
      "x+y?|z",
      "x\\y",
      "w{2}",
      "ww",
  };
  {
    buildsym_compunit b(of_.get(), "r.rs", "/src", language_c, 0x4000);
    type *fn_t = lookup_function_type_with_arguments(bt_->bt_int, 0, nullptr);
    // The functions take consecutive ranges of 0x10 bytes. Nine of them bring at to 0x4090, which
    // then serves as the end of the unit.
    uint64_t at = 0x4000;
    for (const char *name : names_in_unit) {
      function(b, name, fn_t, 1, at, at + 0x10, true);
      at += 0x10;
    }
    b.end_symtab(at, 0);
  }
  for (const char *name : {"h::Holder<(i32, u8)>::get", "h::Holder<h::main::{closure_env#0}>::get",
                           "a.b[2]*c^$", "x+y?|z", "x\\y", "w{2}"}) {
    // The anchors are added outside the quoted part, so they keep their meaning while a "^" or "$"
    // within the name is literal. The string is a named local because the searcher is handed a
    // bare character pointer.
    std::string pattern = "^" + literal_name_pattern(name) + "$";
    global_symbol_searcher searcher(FUNCTIONS_DOMAIN, pattern.c_str());
    searcher.exclude_minsyms = true;
    EXPECT_EQ(names(searcher.search()), std::vector<std::string>{name}) << pattern;
  }
}

TEST(OperatorPattern, Spelling) {
  // Blanks after "operator" are dropped before a symbol, while before a word they shrink to a
  // single space, as in "operator int". A pattern that does not begin with the keyword, or has
  // nothing after it, is left as it is.
  const struct {
    const char *pattern, *searched;
  } cases[] = {
      {"operator==", "operator=="},
      {"operator ==", "operator=="},
      {"operator  <", "operator<"},
      {"operator int", "operator int"},
      {"operator  int", "operator int"},
      {"operator\tint", "operator int"},
      {"operatorint", "operatorint"},
      {"operator_x", "operator_x"},
      {"operator", "operator"},
      {"operator ()", "operator()"},
      {"operator \\[\\]", "operator\\[\\]"},
      {"operator \\*", "operator\\*"},
      {"operator ", "operator "},
      {"xoperator ==", "xoperator =="},
  };
  for (const auto &c : cases) EXPECT_EQ(normalise_operator_pattern(c.pattern), c.searched);
}

TEST(OperatorPattern, Errors) {
  // Whitespace inside "()", "?:" or "[]" is rejected, not removed. For brackets the quoting of
  // both sides must agree: "\[]" escapes just the first and is a mismatch, while "\[x" fails
  // because something other than the closing bracket follows.
  const struct {
    const char *pattern, *message;
  } cases[] = {
      {"operator ( )", "`operator ()' must be specified without whitespace in `()'"},
      {"operator ? :", "`operator ?:' must be specified without whitespace in `?:'"},
      {"operator [ ]", "`operator []' must be specified without whitespace in `[]'"},
      {"operator \\[]", "mismatched quoting on brackets, try 'operator\\[\\]'"},
      {"operator \\[x", "nothing is allowed between '[' and ']'"},
      {"operator @", "`operator @' not supported"},
  };
  for (const auto &c : cases) {
    try {
      normalise_operator_pattern(c.pattern);
      // Reached when no error was thrown. The failure is recorded without leaving the loop, so the
      // remaining patterns are still tried.
      ADD_FAILURE() << c.pattern << " accepted";
    } catch (const zek_exception_error &ex) {
      EXPECT_STREQ(ex.what(), c.message) << c.pattern;
    }
  }
}

}  // namespace
}  // namespace zektest
