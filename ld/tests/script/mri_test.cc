// MRI command files: the commands collect section information, and the end
// of the file turns it into output section statements.
#include <gtest/gtest.h>

#include <string>

#include "ld/lang/statements.h"
#include "ld/lang/symbols.h"
#include "ld/link_run.h"
#include "ld/script/mri.h"
#include "ld/tests/script/script_test_support.h"
#include "tests/support/param_name.h"

namespace {

ldtest::run_result parse_mri(const std::string &text) {
  return ldtest::run_capturing([&] { parse_script_text(text, "cmd.mri", script_input_mri); });
}

struct mri_case {
  const char *name;
  const char *text;
  const char *dump;
};

class mri_commands : public ldtest::script_test, public ::testing::WithParamInterface<mri_case> {};

TEST_P(mri_commands, build_statements) {
  auto r = parse_mri(GetParam().text);
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_EQ(ldtest::dump_script_statements(), GetParam().dump);
}

const mri_case mri_cases[] = {
    {"last_sect_wins", "SECT .text 0x1000\nSECT .text 0x2000\n",
     "section .text addr=0x2000 region=*default*\n  wild (none) (.text)\n"},
    {"order_with_one_address", "ORDER .data .text\nSECT .text 0x100\n",
     "section .data addr=. region=*default*\n  wild (none) (.data)\n"
     "section .text addr=0x100 region=*default*\n  wild (none) (.text)\n"},
    {"base_applies_to_first_only", "BASE 0x4000\nORDER .data, .text\n",
     "section .data addr=0x4000 region=*default*\n  wild (none) (.data)\n"
     "section .text addr=. region=*default*\n  wild (none) (.text)\n"},
    {"sect_forms", "sect .a = 1\nSECT .b, 2\n",
     "section .a addr=0x1 region=*default*\n  wild (none) (.a)\n"
     "section .b addr=0x2 region=*default*\n  wild (none) (.b)\n"},
    {"absolute_makes_the_rest_noload", "ABSOLUTE .text\nORDER .text .data\n",
     "section .text addr=. region=*default*\n  wild (none) (.text)\n"
     "section .data addr=. type=2 region=*default*\n  wild (none) (.data)\n"},
    {"alias_by_name", "ALIAS .text,.code\nORDER .text\n",
     "section .text addr=. region=*default*\n  wild (none) (.text)\n  wild (none) (.code)\n"},
    {"alias_by_number", "ALIAS .text,2\nORDER .text\n",
     "section .text addr=. region=*default*\n  wild (none) (.text)\n  wild (none) (2)\n"},
    {"alignment", "ALIGN .text = 8\nALIGNMOD .text, 4\nORDER .text\n",
     "section .text addr=. align=3 subalign=2 region=*default*\n  wild (none) (.text)\n"},
    {"load_and_public", "LOAD a.o, b.o\nPUBLIC foo = 0x10\nPUBLIC bar 4\n",
     "input a.o\ninput b.o\nassign foo = 0x10\nassign bar = 0x4\n"},
    {"ignored_commands", "TRUNCATE 8\nCHIP 68000\nCASE a, b\nEND\n\n* comment\n", ""},
};

INSTANTIATE_TEST_SUITE_P(mri, mri_commands, ::testing::ValuesIn(mri_cases),
                         testsupport::param_names(&mri_case::name));

class mri_script : public ldtest::script_test {};

TEST_F(mri_script, format_names) {
  ASSERT_FALSE(parse_mri("FORMAT S\n").fatal);
  EXPECT_STREQ(the_link().statements->output_target, "srec");
  auto r = parse_mri("FORMAT elf\n");
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "ld: unknown format type elf\n");
}

TEST_F(mri_script, unknown_word_is_fatal) {
  auto r = parse_mri("Sect .text 4\n");
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "ld: unrecognised keyword in MRI style script 'Sect'\n");
}

TEST_F(mri_script, hash_comment_joins_the_next_line) {
  auto r = parse_mri("SECT .text 0x1000 # first\nSECT .data 0x2000\n");
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "ld:cmd.mri:2: syntax error in MRI style script\n");
}

TEST_F(mri_script, list_start_and_name) {
  auto r = parse_mri("LIST everything\nSTART main\nNAME prog\n");
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_STREQ(the_link().config.map_filename, "-");
  EXPECT_STREQ(the_link().symbols->entry_symbol, "main");
  EXPECT_EQ(the_link().output_filename, "prog");
}

TEST_F(mri_script, statements_are_built_once) {
  ASSERT_FALSE(parse_mri("SECT .a 1\n").fatal);
  mri_build_statements();
  EXPECT_EQ(ldtest::dump_script_statements(),
            "section .a addr=0x1 region=*default*\n  wild (none) (.a)\n");
}

}  // namespace
