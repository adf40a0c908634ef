// The statement list: input statements and their names and flags, the list
// stack, output names and formats, script features, and the wild statement
// and output section records the grammar makes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ld/lang/inputs.h"
#include "ld/lang/mapping.h"
#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/script/expressions.h"
#include "ld/tests/lang/layout_test_support.h"
#include "ld/tests/script/script_test_support.h"
#include "tests/support/param_name.h"

namespace {

using ldtest::run_capturing;

class statement_list_test : public ldtest::script_test {};

// Other tests build on this order. The first statement of a script is head->next->next, and the
// input chain begins with an entry that has no file name.
TEST_F(statement_list_test, init_makes_startup_then_absolute_section) {
  ASSERT_NE(the_link().statements->statement_list_main.head, nullptr);
  EXPECT_EQ(the_link().statements->statement_list_main.head, the_link().statements->startup_input);
  EXPECT_EQ(the_link().statements->startup_input->filename, nullptr);
  EXPECT_EQ(the_link().statements->statement_list_main.head->next,
            the_link().statements->absolute_output_section);
  EXPECT_STREQ(the_link().statements->absolute_output_section->name, "*ABS*");
  // Output sections are also linked in a list of their own, and *ABS* is at the head of that one,
  // with no input statement before it.
  EXPECT_EQ(the_link().statements->output_section_list.head,
            the_link().statements->absolute_output_section);
}

struct input_case {
  const char *name;
  const char *arg;
  int kind;
  const char *filename;
  const char *local_name;
  // The flags that follow from the kind and the form of the name. The test adds whole_archive
  // itself, as that comes from the current flags.
  uint16_t flags;
};

class input_statements : public ldtest::script_test,
                         public ::testing::WithParamInterface<input_case> {};

TEST_P(input_statements, names_and_flags) {
  const input_case &c = GetParam();
  // A new input takes over the flags in force when it is made. Setting two of them shows that one
  // is passed on and the other held back.
  the_link().current_input_flags.bits = input_flag_whole_archive | input_flag_reload;
  input_statement *s = make_input_statement(c.arg, c.kind, nullptr, true);
  EXPECT_STREQ(s->filename, c.filename);
  EXPECT_STREQ(s->local_name, c.local_name);
  EXPECT_EQ(s->flags, c.flags | input_flag_whole_archive);  // reload is not copied
  EXPECT_TRUE(the_link().has_input_file);
  // tail points at the link field where the next input will be stored, so it must refer to a null
  // pointer. Together with the null next_input this shows that the new statement is the last one.
  EXPECT_EQ(*the_link().statements->input_statement_chain.tail, nullptr);
  EXPECT_EQ(s->next_input, nullptr);
}

// A leading colon marks a full library name: ":libx.a" loses the colon in filename, keeps it in
// local_name and sets full_name. The placeholder is the one kind here without input_flag_real, and
// a file given by path gets no search_dirs.
const input_case input_cases[] = {
    {"library", "m", input_kind_library, "m", "-lm",
     input_flag_library | input_flag_search_dirs | input_flag_real},
    {"library_full_name", ":libx.a", input_kind_library, "libx.a", "-l:libx.a",
     input_flag_library | input_flag_full_name | input_flag_search_dirs | input_flag_real},
    {"just_symbols", "sym.o", input_kind_just_symbols, "sym.o", "sym.o",
     input_flag_just_syms | input_flag_real},
    {"search_file", "a.o", input_kind_search_file, "a.o", "a.o",
     input_flag_search_dirs | input_flag_real},
    {"file_by_path", "/x/a.o", input_kind_file, "/x/a.o", "/x/a.o", input_flag_real},
    {"placeholder", "p", input_kind_placeholder, "p", "p", 0},
};

INSTANTIATE_TEST_SUITE_P(statements, input_statements, ::testing::ValuesIn(input_cases),
                         testsupport::param_names(&input_case::name));

TEST_F(statement_list_test, sysroot_prefix_replaces_equals_and_is_not_sysrooted) {
  the_link().sysroot = "/sr";
  // Set beforehand so that the test can tell the two apart: the flag is dropped from the new
  // statement but stays in the current flags for the inputs that follow.
  the_link().current_input_flags.bits = input_flag_sysrooted;
  input_statement *s = lang_new_input("=/lib/crt0.o", input_kind_search_file, nullptr);
  // Cleared before the name is checked, so the prefix must have been put in when the statement was
  // made: "=" gives way to "/sr", and "/lib/crt0.o" follows it.
  the_link().sysroot.clear();
  EXPECT_STREQ(s->filename, "/sr/lib/crt0.o");
  EXPECT_FALSE(s->has(input_flag_sysrooted));
  EXPECT_EQ(the_link().current_input_flags.bits, input_flag_sysrooted);
}

TEST_F(statement_list_test, inputs_chain_in_creation_order) {
  lang_new_input("a.o", input_kind_search_file, nullptr);
  // The last argument decides whether the statement joins the main list. The input chain takes it
  // either way.
  make_input_statement("b.o", input_kind_search_file, nullptr, false);
  std::string names;
  // Inputs are linked twice, through next in a statement list and through next_input here, so this
  // loop also finds inputs that are in no list.
  for (input_statement *s = the_link().statements->input_statement_chain.head; s != nullptr;
       s = s->next_input)
    names += std::string(s->filename != nullptr ? s->filename : "-") + " ";
  EXPECT_EQ(names, "- a.o b.o ");  // startup_input first; b.o not in the main list
  // The dump leaves out the startup input and *ABS*, which are in the list before the first input.
  EXPECT_EQ(ldtest::dump_script_statements(), "input a.o\n");
}

TEST_F(statement_list_test, groups_collect_their_children) {
  // Between begin_group and end_group new statements go to the group's children. After end_group
  // the outer list is current again, so b.o stands beside the group and not in it.
  begin_group();
  lang_new_input("a.o", input_kind_search_file, nullptr);
  end_group();
  lang_new_input("b.o", input_kind_search_file, nullptr);
  EXPECT_EQ(ldtest::dump_script_statements(), "group\n  input a.o\ninput b.o\n");
}

TEST_F(statement_list_test, list_stack_holds_ten) {
  // One list more than the stack can hold. The stack keeps pointers to these locals, so it has to
  // be empty again before they go out of scope.
  statement_list lists[11];
  for (int i = 0; i < 10; ++i) push_stat_ptr(&lists[i]);
  // run_capturing turns the fatal exit into a result, which lets the test go on after the abort.
  auto r = run_capturing([&] { push_stat_ptr(&lists[10]); });
  EXPECT_TRUE(r.fatal);
  EXPECT_NE(r.err.find("internal error: aborting at"), std::string::npos) << r.err;
  // Exactly ten pops succeed, so the refused push left the depth unchanged. The next pop finds the
  // stack empty and is fatal like the push onto a full one.
  for (int i = 0; i < 10; ++i) pop_stat_ptr();
  r = run_capturing([] { pop_stat_ptr(); });
  EXPECT_TRUE(r.fatal);
}

TEST_F(statement_list_test, output_format_follows_endianness) {
  the_link().command_line.endian = endian_big;
  // The three names are the default, the big-endian and the little-endian format. With endian_big
  // the second is taken.
  set_output_format("elf32-sparc", "elf32-big", "elf32-little", true);
  EXPECT_STREQ(the_link().statements->output_target, "elf32-big");
  set_output_format("other", nullptr, nullptr, true);  // a script does not override
  EXPECT_STREQ(the_link().statements->output_target, "elf32-big");
}

TEST_F(statement_list_test, script_features) {
  // The names are separated by a comma, and the blank after it does not become part of the second
  // name. The known feature takes effect although the other one is an error.
  auto r = run_capturing([] { enable_script_features("SANE_EXPR, bogus"); });
  EXPECT_TRUE(the_link().expressions->expression_state.sane_expressions);
  EXPECT_EQ(r.err, "ld: unknown feature `bogus'\n");
  EXPECT_FALSE(the_link().config.make_executable);
}

TEST_F(statement_list_test, export_excluded_libraries_split_at_commas_and_colons) {
  add_export_excluded_libraries("libfoo.a:libbar,ALL");
  std::string names;
  for (name_node *n = the_link().statements->export_excluded_libraries; n != nullptr; n = n->next)
    names += std::string(n->name) + " ";
  // Each name is put at the front of the list, so the order is the reverse of the argument.
  EXPECT_EQ(names, "ALL libbar libfoo.a ");
}

TEST_F(statement_list_test, walk_visits_children) {
  ASSERT_FALSE(
      ldtest::parse_script_string("SECTIONS { .t : { *(.t) x = 1; } } GROUP(a.o) y = 2;").fatal);
  std::string kinds;
  // The walk takes a plain function pointer, so the lambda captures nothing and reaches the result
  // string through data.
  for_each_statement(
      [](link_statement *s, void *data) {
        *static_cast<std::string *>(data) += std::to_string(static_cast<int>(s->kind)) + " ";
      },
      &kinds);
  // startup, *ABS*, .t with its wild and assignment, group with its input, y.
  EXPECT_EQ(kinds, "2 0 0 4 1 13 2 1 ");
}

struct scanner_case {
  const char *name;
  const char *patterns;
  const char *scanner;
};

class wild_scanners : public ldtest::script_test,
                      public ::testing::WithParamInterface<scanner_case> {};

TEST_P(wild_scanners, chosen_by_pattern_shape) {
  auto r = ldtest::parse_script_string(std::string("SECTIONS { .o : { *(") + GetParam().patterns +
                                       ") } }");
  ASSERT_FALSE(r.fatal) << r.err;
  // Skips the startup input and *ABS* to reach .o, the first statement the script made.
  auto *os = static_cast<output_section_statement *>(
      the_link().statements->statement_list_main.head->next->next);
  // All patterns inside one pair of parentheses belong to a single wild statement, so the first
  // child holds the whole pattern list.
  auto *w = static_cast<wild_statement *>(os->children.head);
  EXPECT_STREQ(wild_scanner_name(w), GetParam().scanner);
}

// In the numbered names the first figure is the count of patterns and the second the count of
// prefix patterns: ".data .data.* .sdata.*" gives 3_2. The general scanner takes shapes without a
// special one, such as two exact names, a prefix as short as ".t", a wildcard other than a final
// star, and patterns that can match the same section name.
const scanner_case scanner_cases[] = {
    {"one_exact", ".text", "scan_sections_1_exact"},
    {"one_prefix", ".text.*", "scan_sections_1_prefix"},
    {"short_prefix", ".t*", "scan_sections_general"},
    {"exact_and_prefix", ".text .text.*", "scan_sections_2_1"},
    {"two_exact", ".a .b", "scan_sections_general"},
    {"three_two", ".data .data.* .sdata.*", "scan_sections_3_2"},
    {"four_two", ".data .data.* .rodata .rodata.*", "scan_sections_4_2"},
    {"overlapping", ".text .text", "scan_sections_general"},
    {"inner_wildcard", ".te?t", "scan_sections_general"},
};

INSTANTIATE_TEST_SUITE_P(statements, wild_scanners, ::testing::ValuesIn(scanner_cases),
                         testsupport::param_names(&scanner_case::name));

TEST_F(statement_list_test, output_sections_by_name_and_constraint) {
  output_section_statement *a = output_section_get(".a", 0, true);
  EXPECT_EQ(output_section_get(".a", 0, true), a);
  // Name and constraint together form the key, so a lookup with a constraint does not settle for
  // the unconstrained .a.
  EXPECT_EQ(output_section_get(".a", tok::ONLY_IF_RO, false), nullptr);
  output_section_statement *ro = output_section_get(".a", tok::ONLY_IF_RO, true);
  EXPECT_NE(ro, a);
  EXPECT_STREQ(ro->name, a->name);
  // prev_output follows the order of creation, whatever the names are.
  EXPECT_EQ(ro->prev_output, a);
  output_section_statement *special = output_section_get(".a", tok::SPECIAL, true);
  // The search from a passes over ro, which has the same name but another constraint.
  EXPECT_EQ(next_same_name_output_section(a, tok::SPECIAL), special);
  EXPECT_EQ(output_section_get(".b", 0, false), nullptr);
}

TEST_F(statement_list_test, wild_file_name_counts_as_input) {
  // Reset first, so that what is seen afterwards comes from the scripts parsed here.
  the_link().has_input_file = false;
  // "*" and "x*.o" are wildcards and may match no file, so they do not count as an input. A plain
  // name such as foo.o does.
  ASSERT_FALSE(ldtest::parse_script_string("SECTIONS { .o : { *(.a) x*.o(.b) } }").fatal);
  EXPECT_FALSE(the_link().has_input_file);
  ASSERT_FALSE(ldtest::parse_script_string("SECTIONS { .p : { foo.o(.c) } }").fatal);
  EXPECT_TRUE(the_link().has_input_file);
}

}  // namespace

namespace {

// Creates the file and returns its path. The file stays until the caller removes it. The text must
// not contain a null byte, because fputs stops there.
std::string write_temp(const std::string &text) {
  // An array and not a pointer to a literal, since mkstemp writes the chosen name over the X
  // characters.
  char path[] = "/tmp/ld_input_XXXXXX";
  int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  // The stream takes over the descriptor, so fclose closes both.
  FILE *stream = fdopen(fd, "w");
  std::fputs(text.c_str(), stream);
  std::fclose(stream);
  return path;
}

// An input that no object format takes is read as a script: its statements
// follow its own input statement, unless it makes output sections; then
// they go to the end, with a warning.
TEST_F(statement_list_test, text_inputs_are_read_as_scripts) {
  std::string with_sections = write_temp("SECTIONS { .x : { } }\n");
  std::string plain = write_temp("x = 1;\n");
  lang_new_input(with_sections.c_str(), input_kind_file, nullptr);
  lang_new_input(plain.c_str(), input_kind_file, nullptr);
  // A marker behind both files. It shows the difference in the dump: the assignment from the plain
  // script stays before it, while section .x is moved past it to the end.
  lang_new_input(nullptr, input_kind_placeholder, nullptr);
  auto r = run_capturing(
      [] { open_statement_inputs(the_link().statements->statement_list_main.head, open_normal); });
  // The files are removed before the first assertion, which could otherwise leave the test early
  // and keep them on disk.
  std::remove(with_sections.c_str());
  std::remove(plain.c_str());
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_EQ(r.err,
            "ld: warning: " + with_sections + " contains output sections; did you forget -T?\n");
  EXPECT_EQ(ldtest::dump_script_statements(), "input " + with_sections + "\ninput " + plain +
                                                  "\nassign x = 0x1\ninput (none)\n" +
                                                  "section .x region=*default*\n");
}

TEST_F(statement_list_test, unknown_binary_input_is_not_recognized) {
  // The two control characters keep the content from being taken for a script, so the file is
  // rejected with no attempt to parse it. The second escape ends before "junk" because j is no hex
  // digit.
  std::string bad = write_temp("\x01\x02junk");
  lang_new_input(bad.c_str(), input_kind_file, nullptr);
  auto r = run_capturing(
      [] { open_statement_inputs(the_link().statements->statement_list_main.head, open_normal); });
  std::remove(bad.c_str());
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, bad + ": file not recognized: file format not recognized\n");
}

TEST_F(statement_list_test, text_input_with_syntax_error_says_it_was_treated_as_script) {
  std::string bad = write_temp("this is not a script\n");
  lang_new_input(bad.c_str(), input_kind_file, nullptr);
  auto r = run_capturing(
      [] { open_statement_inputs(the_link().statements->statement_list_main.head, open_normal); });
  std::remove(bad.c_str());
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "ld:" + bad + ": file format not recognized; treating as linker script\n" +
                       "ld:" + bad + ":1: syntax error\n");
}

class loaded_files_test : public ldtest::layout_test {
 protected:
  // Builds the record by hand, without lang_new_input, so the entry is in no statement list or
  // input chain and register_loaded_file is the one function under test.
  input_statement *entry_for(const char *name) {
    auto *input = statement_alloc<input_statement>();
    // Copied, because callers may pass the text of a string that ends with the current loop round.
    input->filename = statement_strdup(name);
    input->the_file = open_writable(name);
    EXPECT_NE(input->the_file, nullptr);
    return input;
  }
  // The list runs through link_slot of the files themselves, an untyped pointer, hence the cast. A
  // null slot ends it.
  static std::vector<vof *> input_files() {
    std::vector<vof *> out;
    for (vof *f = the_link().link_info.input_files; f != nullptr;
         f = static_cast<vof *>(f->link_slot))
      out.push_back(f);
    return out;
  }
  // Empties the list before the base fixture cleans up, so that its teardown and the next test do
  // not start from files of this one.
  void TearDown() override {
    the_link().link_info.input_files = nullptr;
    ldtest::layout_test::TearDown();
  }
};

// The link's input files are in the order they were loaded, however many;
// a file loaded twice, the last or an earlier one, is an internal error;
// a list emptied by its owner starts again from its head.
TEST_F(loaded_files_test, files_are_listed_in_loading_order) {
  the_link().link_info.input_files = nullptr;
  std::vector<input_statement *> entries;
  std::vector<vof *> files;
  for (int i = 0; i < 50; ++i) {
    std::string name = "in" + std::to_string(i) + ".o";
    entries.push_back(entry_for(name.c_str()));
    files.push_back(entries.back()->the_file);
    register_loaded_file(entries.back());
  }
  EXPECT_EQ(input_files(), files);
  // The last file is the harder case: its link_slot is null, just like that of a file not yet
  // registered, so a test of the slot alone would not find the duplicate. The first file has a
  // successor.
  for (input_statement *again : {entries.back(), entries.front()}) {
    auto r = ldtest::run_capturing([&] { register_loaded_file(again); });
    EXPECT_TRUE(r.fatal);
    EXPECT_NE(r.err.find("internal error"), std::string::npos) << r.err;
    // The failed attempt left the list as it was.
    EXPECT_EQ(input_files(), files);
  }
  // Only the head is reset here. If the tail from the 50 files were still used, fresh.o would be
  // linked behind in49.o and the head would stay null.
  the_link().link_info.input_files = nullptr;
  input_statement *fresh = entry_for("fresh.o");
  register_loaded_file(fresh);
  EXPECT_EQ(input_files(), std::vector<vof *>{fresh->the_file});
}

}  // namespace
