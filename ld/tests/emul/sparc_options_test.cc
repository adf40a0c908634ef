// The SPARC emulation's options: -z keywords, the long options it adds to
// the parser, their errors, and the joined audit lists.
#include <getopt.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ld/emul/emulation.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "tests/support/param_name.h"

namespace {

// Options are fed to sparc_handle_extra_option the way getopt would do it: the argument in the
// global optarg, the option as a code. handle_z passes the letter z, while handle_long first asks
// long_code for the value that sparc_extra_options registers under a name. The effects are then
// read back from the_link(), where several options may act on the same field, so their order
// counts. Options that end the program run in a child process instead.
void handle_z(const char *keyword) {
  optarg = const_cast<char *>(keyword);
  // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper; the
  // calling test goes on.
  ASSERT_TRUE(sparc_handle_extra_option('z'));
}

// The code the parser would hand over for a long option.
int long_code(const char *name) {
  std::string shorts;
  std::vector<option> longs, two_dash;
  sparc_extra_options(shorts, longs, two_dash);
  // Entries without a name are passed over, because a std::string cannot be made from a null
  // pointer.
  for (const option &o : longs)
    if (o.name != nullptr && std::string(o.name) == name) return o.val;
  return -1;
}

// A null argument stands for an optional one that was left out, which is how getopt_long reports
// it.
void handle_long(const char *name, const char *argument) {
  optarg = const_cast<char *>(argument);
  ASSERT_TRUE(sparc_handle_extra_option(long_code(name)));
}

struct z_case {
  const char *keywords;  // blank separated
  // Called after the keywords have been applied, so it sees their combined effect.
  std::function<bool()> holds;
};

class ZKeywords : public testing::TestWithParam<z_case> {};

TEST_P(ZKeywords, Apply) {
  std::string words = GetParam().keywords;
  // Applies the words from left to right. For "now lazy" the first pass takes 0 to 3 and sets
  // start to 4; the second finds no blank, ends at 8 and sets start to 9, which stops the loop.
  for (size_t start = 0; start < words.size();) {
    size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    // The temporary string lives until the end of this statement, so optarg is valid only while
    // handle_z runs.
    handle_z(words.substr(start, end - start).c_str());
    start = end + 1;
  }
  EXPECT_TRUE(GetParam().holds());
}

// A stack size of 0 is stored as -1, which keeps it apart from the 0 of a link where none was
// given. In the rows with opposite keywords the last one wins. Rows that compare whole flag words
// count on those words being zero before the first keyword.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZKeywords,
    testing::Values(
        z_case{"max-page-size=0x10000", [] { return the_link().config.maxpagesize == 65536; }},
        z_case{"max-page-size=0", [] { return the_link().config.maxpagesize == 0; }},
        z_case{"common-page-size=4096", [] { return the_link().config.commonpagesize == 4096; }},
        z_case{"stack-size=0", [] { return the_link().link_info.stack_size == -1; }},
        z_case{"stack-size=8192", [] { return the_link().link_info.stack_size == 8192; }},
        z_case{"now lazy",
               [] {
                 return the_link().link_info.dynamic_flags == 0 &&
                        the_link().link_info.dynamic_flags_1 == 0;
               }},
        z_case{"now origin",
               [] {
                 // Both keywords have a bit in each of the two words, so a handler that set just
                 // one word would fail here.
                 return the_link().link_info.dynamic_flags == (DF_BIND_NOW | DF_ORIGIN) &&
                        the_link().link_info.dynamic_flags_1 == (DF_1_NOW | DF_1_ORIGIN);
               }},
        z_case{"nodelete nodlopen nodump",
               [] {
                 return the_link().link_info.dynamic_flags_1 ==
                        (DF_1_NODELETE | DF_1_NOOPEN | DF_1_NODUMP);
               }},
        z_case{"execstack noexecstack",
               [] {
                 return the_link().link_info.stack_noexec == 1 &&
                        the_link().link_info.stack_exec == 0;
               }},
        z_case{"nocombreloc", [] { return the_link().link_info.combine_relocs == 0; }},
        z_case{"relro norelro relro", [] { return the_link().link_extra.relro; }},
        z_case{"defs",
               [] { return the_link().link_info.unresolved_in_objects == unresolved_error; }},
        z_case{"muldefs", [] { return the_link().link_extra.allow_multiple_definition; }},
        z_case{"text notext", [] { return the_link().link_info.text_relocs_fatal == 0; }}),
    [](const testing::TestParamInfo<z_case> &p) {
      // The keywords double as the test name, so they must differ between rows. They go through
      // param_name because gtest takes only letters, digits and underscores.
      return testsupport::param_name(p.param.keywords);
    });

TEST(SparcOptions, UnknownKeywordOnlyWarns) {
  program_name = "ld";
  uint32_t flags_1 = static_cast<uint32_t>(the_link().link_info.dynamic_flags_1);
  testing::internal::CaptureStderr();
  // handle_z also requires the handler to return true: an unknown -z keyword still counts as
  // handled.
  handle_z("stacksize=4096");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ld: warning: -z stacksize=4096 ignored.\n");
  EXPECT_EQ(the_link().link_info.dynamic_flags_1, flags_1);
  EXPECT_EQ(the_link().link_info.stack_size, 0);
}

struct fatal_case {
  const char *name;
  char code_letter;  // 'z', or 0 for a long option
  const char *long_name;
  const char *argument;
  const char *message;
};

class SparcOptionErrors : public testing::TestWithParam<fatal_case> {};

TEST_P(SparcOptionErrors, StopTheLink) {
  const fatal_case &c = GetParam();
  program_name = "ld";
  optarg = const_cast<char *>(c.argument);
  // Looked up before EXPECT_EXIT, so the exit being tested can only come from the handler.
  int code = c.code_letter != 0 ? c.code_letter : long_code(c.long_name);
  EXPECT_EXIT(sparc_handle_extra_option(code), testing::ExitedWithCode(1), c.message);
}

// Numbers must be used up to their last character: in "4k" and "16k" the k is left over and the
// value is refused. A page size must also be a power of two, which 3000 is not. Hash styles are
// matched with their case, so "SYSV" fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, SparcOptionErrors,
    testing::Values(fatal_case{"max page not power of two", 'z', nullptr, "max-page-size=3000",
                               "^ld: invalid maxium page size `3000'\n$"},
                    fatal_case{"common page trailing", 'z', nullptr, "common-page-size=4k",
                               "^ld: invalid common page size `4k'\n$"},
                    fatal_case{"stack size trailing", 'z', nullptr, "stack-size=16k",
                               "^ld: invalid stack size `16k'\n$"},
                    fatal_case{"hash style case", 0, "hash-style", "SYSV",
                               "^ld: invalid hash style `SYSV'\n$"},
                    fatal_case{"compress unknown", 0, "compress-debug-sections", "lzma",
                               "^ld: invalid --compress-debug-sections option: `lzma'\n$"}),
    testsupport::param_names(&fatal_case::name));

TEST(SparcOptions, LongOptions) {
  handle_long("build-id", "md5");
  // "none" has to undo the style set just before, leaving it empty, while a missing argument
  // selects sha1.
  handle_long("build-id", "none");
  EXPECT_EQ(the_link().emulation->build_id_style, "");
  handle_long("build-id", nullptr);
  EXPECT_EQ(the_link().emulation->build_id_style, "sha1");
  handle_long("hash-style", "both");
  EXPECT_TRUE(the_link().link_info.make_sysv_hash && the_link().link_info.make_gnu_hash);
  // Each style sets both flags, so "gnu" after "both" must also switch the sysv table off.
  handle_long("hash-style", "gnu");
  EXPECT_TRUE(!the_link().link_info.make_sysv_hash && the_link().link_info.make_gnu_hash);
  // Unlike the hash style, this name is accepted in upper case.
  handle_long("compress-debug-sections", "ZLIB");
  EXPECT_EQ(the_link().link_extra.compress_debug, 5);
  handle_long("compress-debug-sections", "zlib-gnu");
  EXPECT_EQ(the_link().link_extra.compress_debug, 3);
  handle_long("Bgroup", nullptr);
  EXPECT_NE(the_link().link_info.dynamic_flags_1 & DF_1_GROUP, 0u);
  EXPECT_EQ(the_link().link_info.unresolved_in_libraries, unresolved_error);
  handle_long("eh-frame-hdr", nullptr);
  EXPECT_EQ(the_link().link_info.unwind_index_kind, 1u);
  // False tells the caller that the code is not one of this emulation's options.
  EXPECT_FALSE(sparc_handle_extra_option('q'));
}

TEST(SparcOptions, AuditListsKeepEachNameOnce) {
  handle_long("audit", "a.so");
  handle_long("audit", "b.so");
  handle_long("audit", "a.so");
  EXPECT_EQ(the_link().emulation->audit_list, "a.so:b.so");
  std::string list = "liba.so:libab.so";
  // "liba" is the beginning of both names already listed but equal to neither, so it must be
  // added. A plain substring search would wrongly take it as present.
  append_to_path_list(list, "liba");
  EXPECT_EQ(list, "liba.so:libab.so:liba");
  append_to_path_list(list, "libab.so");
  EXPECT_EQ(list, "liba.so:libab.so:liba");
}

TEST(SparcOptions, ShortOptionsAndTenLongOnes) {
  std::string shorts = "-ab";
  std::vector<option> longs, two_dash;
  sparc_extra_options(shorts, longs, two_dash);
  // The emulation appends to the caller's string and must keep what is there. The colon after a
  // letter tells getopt that the option takes an argument.
  EXPECT_EQ(shorts, "-abz:P:");
  EXPECT_EQ(longs.size(), 10u);
  EXPECT_TRUE(two_dash.empty());
}

}  // namespace
