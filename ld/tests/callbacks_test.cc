// The link callbacks: how often an undefined reference or a relocation
// overflow is reported, multiple definitions and commons, traced symbols,
// retained symbols and the archive-member lines of the map file.
#include "ld/callbacks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"
#include "vof/vof.h"

namespace {

// Gives each test one small object, opened from memory as main.o, whose sections serve as the
// places that reports name. Tests call the callbacks directly and compare the captured text
// exactly, so a change in wording or line breaks shows up here.
class CallbacksTest : public testing::Test {
 protected:
  void SetUp() override {
    // The messages without an input file start with this name, as in "ld: warning: careful".
    program_name = "ld";
    layout_init();
    // The last argument is the file name that the expected messages show.
    file_ = testsupport::open_bytes(testsupport::make_call_object().as_string(), nullptr, "main.o");
    ASSERT_NE(file_, nullptr);
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use the file and its
    // sections without checking them.
    ASSERT_TRUE(vof_test_format(file_, vof_object));
    text_ = vof_section_by_name(file_, ".text");
    data_ = vof_section_by_name(file_, ".data");
    ASSERT_NE(text_, nullptr);
    ASSERT_NE(data_, nullptr);
  }

  void TearDown() override { (void)vof_close_without_writing(file_); }

  static std::string repeat(const std::string &line, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += line;
    return all;
  }

  // Builds a symbol outside the link's hash table. The braces zero the fields that are not set
  // here, so a callback does not see leftover values.
  vof_link_hash_entry defined_entry(const char *name, vof_section *section, vof_vma value) {
    vof_link_hash_entry entry{};
    entry.root.string = name;
    entry.type = link_hash_defined;
    entry.u.def.section = section;
    entry.u.def.value = value;
    return entry;
  }

  vof *file_ = nullptr;
  vof_section *text_ = nullptr;
  vof_section *data_ = nullptr;
};

// Without line information the function comes from the symbols, and with
// no source name to remember every report gets its "In function" line; the
// follow line (%D) never has one.
TEST_F(CallbacksTest, SevenReferencesGiveFiveReportsAndOneFollowLine) {
  testing::internal::CaptureStderr();
  // Calls 1 to 5 print in full, call 6 prints the follow line and call 7 prints nothing.
  for (int i = 0; i < 7; ++i)
    report_undefined_symbol(&the_link().link_info, "foo", file_, text_, 0, true);
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      repeat("main.o: In function `_start':\n(.text+0x0): undefined reference to `foo'\n", 5) +
          "main.o:(.text+0x0): more undefined references to `foo' follow\n");
  // The last argument, true, makes the report an error, and an error stops the output from being
  // made executable.
  EXPECT_FALSE(the_link().config.make_executable);
}

// The count belongs to the symbol reported last. "foo" is reported six times in all, but "bar"
// comes before the sixth, so that one is printed in full instead of as the follow line. With no
// section the place is just the file name.
TEST_F(CallbacksTest, AnotherSymbolRestartsTheCount) {
  testing::internal::CaptureStderr();
  for (int i = 0; i < 5; ++i)
    report_undefined_symbol(&the_link().link_info, "foo", file_, nullptr, 0, true);
  // False as the last argument turns the report into a warning.
  report_undefined_symbol(&the_link().link_info, "bar", file_, nullptr, 0, false);
  report_undefined_symbol(&the_link().link_info, "foo", file_, nullptr, 0, true);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            repeat("main.o: undefined reference to `foo'\n", 5) +
                "main.o: warning: undefined reference to `bar'\n"
                "main.o: undefined reference to `foo'\n");
}

// Three calls give one line: the second "once" is dropped by warn_once, and "quiet" is not
// reported even the first time.
TEST_F(CallbacksTest, WarnOnceAndIgnoredNamesAreQuiet) {
  the_link().config.warn_once = true;
  // The name has to be on the ignore list before its first report.
  add_ignored_undefined_symbol(&the_link().link_info, "quiet");
  testing::internal::CaptureStderr();
  report_undefined_symbol(&the_link().link_info, "once", file_, nullptr, 0, true);
  report_undefined_symbol(&the_link().link_info, "once", file_, nullptr, 0, true);
  report_undefined_symbol(&the_link().link_info, "quiet", file_, nullptr, 0, true);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "main.o: undefined reference to `once'\n");
}

TEST_F(CallbacksTest, TenOverflowsInFullThenOneOmissionLine) {
  testing::internal::CaptureStderr();
  // Calls 1 to 10 print in full, call 11 prints the omission line with its place, and call 12 is
  // silent.
  for (int i = 0; i < 12; ++i)
    reloc_overflow(&the_link().link_info, nullptr, "sym", "R_SPARC_13", 4, file_, text_, 8);
  // Offset 8 of .text lies in `foo', while the tests that use offsets 0 and 4 get `_start'.
  std::string place = "main.o: In function `foo':\n(.text+0x8):";
  // Without a hash entry the message has just the symbol's name, followed by the addend 4.
  std::string full = place + " relocation truncated to fit: R_SPARC_13 against `sym'+4\n";
  EXPECT_EQ(
      testing::internal::GetCapturedStderr(),
      repeat(full, 10) + place + " additional relocation overflows omitted from the output\n");
  EXPECT_FALSE(the_link().config.make_executable);
}

TEST_F(CallbacksTest, VerboseReportsEveryOverflow) {
  // With this budget the twelve reports all appear, where the test above stops after ten.
  the_link().callbacks->reloc_overflow_budget = -2;
  testing::internal::CaptureStderr();
  // A defined entry lets the message add the section and file of the definition. The addend is 0
  // here and is left out of the text.
  vof_link_hash_entry entry = defined_entry("target", data_, 0);
  for (int i = 0; i < 12; ++i)
    reloc_overflow(&the_link().link_info, &entry, "target", "R_SPARC_WDISP22", 0, file_, text_, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            repeat("main.o: In function `_start':\n(.text+0x0): relocation truncated to fit: "
                   "R_SPARC_WDISP22 against symbol `target' defined in .data section in main.o\n",
                   12));
}

TEST_F(CallbacksTest, MultipleDefinitionNamesBothPlaces) {
  // The first definition is at .data+0 and the second, passed to the callback, at .text+4. The
  // report leads with the second and then points back to the first.
  vof_link_hash_entry entry = defined_entry("x", data_, 0);
  // Starts from a state other than 2, so that both the change to 2 and the message about
  // relaxation can be seen.
  the_link().link_extra.relax_state = 0;
  testing::internal::CaptureStderr();
  multiple_definition(&the_link().link_info, &entry, file_, text_, 4);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "main.o: In function `_start':\n(.text+0x4): multiple definition of `x'\n"
            "main.o:(.data+0x0): first defined here\n"
            "ld: Disabling relaxation: it will not work with multiple definitions\n");
  EXPECT_EQ(the_link().link_extra.relax_state, 2);
  EXPECT_FALSE(the_link().config.make_executable);
}

// Three repeated definitions that must stay silent and leave the link successful: an absolute
// symbol given the same value twice, a definition in a discarded section, and one permitted by
// allow_multiple_definition.
TEST_F(CallbacksTest, MultipleDefinitionsThatDoNotCount) {
  testing::internal::CaptureStderr();
  vof_link_hash_entry absolute = defined_entry("a", vof_abs_section_ptr, 5);
  multiple_definition(&the_link().link_info, &absolute, file_, vof_abs_section_ptr, 5);
  vof_link_hash_entry discarded = defined_entry("d", data_, 0);
  vof_section *saved = text_->output_section;
  // An input section whose output section is the absolute section counts as discarded, so its
  // definition does not clash with the kept one.
  text_->output_section = vof_abs_section_ptr;
  multiple_definition(&the_link().link_info, &discarded, file_, text_, 0);
  // Restored before the last call; otherwise the discarded section would still silence it and the
  // option would not be tested.
  text_->output_section = saved;
  the_link().link_extra.allow_multiple_definition = true;
  multiple_definition(&the_link().link_info, &discarded, file_, text_, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(the_link().config.make_executable);
}

TEST_F(CallbacksTest, CommonWarningsOnlyWithWarnCommon) {
  // The entry points at this object instead of holding it, so it must live as long as the calls
  // below.
  vof_link_common info{2, data_};
  vof_link_hash_entry entry{};
  entry.root.string = "c";
  entry.type = link_hash_common;
  entry.u.common.info = &info;
  // The sizes passed below are compared with this 8: 16 reports a smaller common being overridden,
  // and an equal 8 reports a multiple common.
  entry.u.common.size = 8;
  testing::internal::CaptureStderr();
  // Made before warn_common is set, this call prints nothing; the other three give two lines each.
  report_multiple_common(&the_link().link_info, &entry, file_, link_hash_defined, 0);
  the_link().config.warn_common = true;
  report_multiple_common(&the_link().link_info, &entry, file_, link_hash_defined, 0);
  report_multiple_common(&the_link().link_info, &entry, file_, link_hash_common, 16);
  report_multiple_common(&the_link().link_info, &entry, file_, link_hash_common, 8);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "main.o: warning: definition of `c' overriding common\n"
            "main.o: warning: common is here\n"
            "main.o: warning: common of `c' overriding smaller common\n"
            "main.o: warning: smaller common is here\n"
            "main.o: warning: multiple common of `c'\n"
            "main.o: warning: previous common is here\n");
}

// The section decides the wording: the undefined section makes a reference, .text a definition.
// "bar" was not added as a traced symbol and prints nothing. The callback returns true in each
// case, so tracing does not stop the link.
TEST_F(CallbacksTest, TracedSymbolsPrintReferencesAndDefinitions) {
  add_traced_symbol("foo");
  vof_link_hash_entry entry = defined_entry("foo", text_, 0);
  vof_link_hash_entry other = defined_entry("bar", text_, 0);
  // Traces go to standard output, unlike the errors and warnings in the other tests.
  testing::internal::CaptureStdout();
  EXPECT_TRUE(
      notice_symbol(&the_link().link_info, &entry, nullptr, file_, vof_und_section_ptr, 0, 0));
  EXPECT_TRUE(notice_symbol(&the_link().link_info, &entry, nullptr, file_, text_, 4, 0));
  EXPECT_TRUE(notice_symbol(&the_link().link_info, &other, nullptr, file_, text_, 4, 0));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "main.o: reference to foo\nmain.o: definition of foo\n");
}

TEST_F(CallbacksTest, RetainedSymbolsOverrideStripping) {
  // mkstemp writes the final name into this array, so it cannot be a string literal pointer.
  char name[] = "/tmp/ld-retain-XXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read. Two spaces, and a newline followed by a tab, separate the words.
  std::ofstream(name) << "alpha  beta\n\tgamma_with_a_name_longer_than_the_first_buffer_of_"
                         "one_hundred_bytes_so_that_the_word_reader_has_to_grow_it_more_than_"
                         "once_to_hold_it\n";
  // Set before the file is read, since the override message is about a strip option already in
  // force.
  the_link().link_info.strip = strip_all;
  testing::internal::CaptureStderr();
  read_retain_symbols_file(name);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ld: `-retain-symbols-file' overrides `-s' and `-S'\n");
  EXPECT_EQ(the_link().link_info.strip, strip_some);
  ASSERT_NE(the_link().link_info.keep_hash, nullptr);
  // Three words and no empty ones: a run of blanks counts as one separator.
  EXPECT_EQ(the_link().link_info.keep_hash->entry_count, 3u);
  EXPECT_NE(vof_hash_lookup(the_link().link_info.keep_hash, "beta", false, false), nullptr);
  testing::internal::CaptureStderr();
  // A second file is an error even when it is the same one, and the override message is not
  // printed again.
  read_retain_symbols_file(name);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ld: error: duplicate retain-symbols-file\n");
  EXPECT_FALSE(the_link().config.make_executable);
  std::remove(name);
}

TEST_F(CallbacksTest, MissingRetainFileFailsTheLink) {
  testing::internal::CaptureStderr();
  read_retain_symbols_file("/nonexistent/keep.txt");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ld: /nonexistent/keep.txt: No such file or directory\n");
  EXPECT_FALSE(the_link().config.make_executable);
  // A file that cannot be opened must not switch stripping to strip_some, the state a successful
  // read leaves.
  EXPECT_EQ(the_link().link_info.strip, strip_none);
}

TEST_F(CallbacksTest, WarningsFindTheirPlace) {
  testing::internal::CaptureStderr();
  // This text prints nothing here: five calls give four reports, and the first line expected
  // belongs to the next call.
  report_link_warning(&the_link().link_info, "using multiple gp values", nullptr, file_, nullptr,
                      0);
  // With no file to name, the program name leads the line. The calls that follow add a file and
  // section, then a file alone.
  report_link_warning(&the_link().link_info, "careful", nullptr, nullptr, nullptr, 0);
  report_link_warning(&the_link().link_info, "careful", nullptr, file_, text_, 4);
  report_link_warning(&the_link().link_info, "careful", nullptr, file_, nullptr, 0);
  // foo is named by relocations of main.o: the first one gives the place.
  report_link_warning(&the_link().link_info, "foo is old", "foo", file_, nullptr, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ld: warning: careful\n"
            "main.o: In function `_start':\n(.text+0x4): warning: careful\n"
            "main.o: warning: careful\n"
            "main.o: In function `_start':\n(.text+0x0): warning: foo is old\n");
}

// An archive member joins the link: the map file names it, padded to
// column 30, with the file and symbol that pulled it in.
TEST_F(CallbacksTest, ArchiveMembersAreListedInTheMap) {
  // No driver runs here, so the test itself puts this table, the output file and the symbol hash
  // table in place before a member is included, and undoes them at the end.
  ASSERT_TRUE(vof_already_linked_table_setup());
  the_link().link_info.output_file = file_;
  the_link().link_info.hash = vof_generic_link_hash_table_create(file_);
  ASSERT_NE(the_link().link_info.hash, nullptr);
  vof_link_hash_entry *wanted =
      vof_link_hash_lookup(the_link().link_info.hash, "sym", true, true, false);
  // Makes "sym" a pending reference from main.o, which the map then names as the reason for the
  // first member. "other" has no entry, so its member is listed as "ld generated".
  wanted->type = link_hash_undefined;
  wanted->u.undef.file = file_;
  // A bare object that supplies the archive's name for the "lib.a(m.o)" form.
  vof archive{};
  archive.file_name = const_cast<char *>("lib.a");
  std::string bytes = testsupport::make_call_object().as_string();
  vof *member = testsupport::open_bytes(bytes, nullptr, "m.o");
  vof *long_member = testsupport::open_bytes(bytes, nullptr, "a_member_with_a_long_name.o");
  ASSERT_TRUE(vof_test_format(member, vof_object));
  ASSERT_TRUE(vof_test_format(long_member, vof_object));
  member->containing_archive = &archive;
  long_member->containing_archive = &archive;

  char *buffer = nullptr;
  size_t size = 0;
  // The buffer and size are reliable once the stream is flushed or closed, so the map is read
  // after fclose. The buffer then belongs to the test, which frees it.
  the_link().config.map_file = open_memstream(&buffer, &size);
  // The callback may put another file in place of the member through this pointer; here it must
  // leave it alone.
  vof *substitute = member;
  EXPECT_TRUE(include_archive_member(&the_link().link_info, member, "sym", &substitute));
  EXPECT_EQ(substitute, member);
  substitute = long_member;
  EXPECT_TRUE(include_archive_member(&the_link().link_info, long_member, "other", &substitute));
  std::fclose(the_link().config.map_file);
  the_link().config.map_file = nullptr;
  std::string map(buffer, size);
  std::free(buffer);
  // "lib.a(m.o)" has 10 characters and gets 20 spaces. The long name has 34, past column 30, so
  // the reference moves to a line of its own with 30 spaces. The heading appears once, before the
  // first member.
  EXPECT_EQ(map,
            "Archive member included to satisfy reference by file (symbol)\n\n"
            "lib.a(m.o)                    main.o (sym)\n"
            "lib.a(a_member_with_a_long_name.o)\n"
            "                              ld generated (other)\n");
  // Inclusion also adds the member to the link's loaded files, in order, so the first one is at
  // the head.
  ASSERT_NE(the_link().statements->loaded_file_chain.head, nullptr);
  EXPECT_EQ(the_link().statements->loaded_file_chain.head->the_file, member);

  the_link().link_info.output_file = nullptr;
  the_link().link_info.input_files = nullptr;
  // Has to happen while file_ is still open, since the table is freed through it; TearDown closes
  // the file afterwards.
  the_link().link_info.hash->free_function(file_);
  the_link().link_info.hash = nullptr;
  vof_already_linked_table_release();
  // The archive is a local object and not an opened file, so the members are detached from it
  // before they are closed.
  member->containing_archive = nullptr;
  long_member->containing_archive = nullptr;
  (void)vof_close_without_writing(member);
  (void)vof_close_without_writing(long_member);
}

}  // namespace
