// The ELF directives assembled in process: what each .section form gives
// the section (type, attributes, entity size, group), what .type, the
// visibility lists and .symver give a symbol, and that `new_assembly`
// makes one run independent of the one before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "assembler/assembly.h"
#include "assembler/config/elf_directives.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/run.h"
#include "assembler/statements.h"
#include "assembler/symbols.h"
#include "tests/support/param_name.h"
#include "tests/support/scratch_dir.h"

namespace {

// Assembles TEXT without writing the object; the state stays inspectable
// until the fixture's reset.
class ElfDirectives : public testing::Test {
 protected:
  // assembler_finish(false) comes first because it works on the state that new_assembly() then
  // throws away. Only the source file is removed here, since no object has been written.
  void TearDown() override {
    assembler_finish(false);
    new_assembly();
    std::remove(source_.c_str());
  }

  // The ASSERT lines leave only this helper, so the calling test carries on after a failure here.
  // assembler_begin() has to succeed before the source is read.
  void assemble(const std::string &text) {
    FILE *f = std::fopen(source_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
    ASSERT_TRUE(assembler_begin(object_));
    assemble_source_file(source_);
  }

  // Both names are the same for each test of the process; assemble() opens the source with "w", so
  // a later text replaces the earlier one.
  std::string source_ = testsupport::process_scratch_dir().file("elfdir_test.s");
  std::string object_ = testsupport::process_scratch_dir().file("elfdir_test.o");
};

// Name and group must both match, so the default group "" finds only a section that is in no
// group. Gives null when there is none.
section_info *section_named(const std::string &name, const std::string &group = "") {
  for (section_info *s : all_sections())
    if (s->name == name && s->group_name == group) return s;
  return nullptr;
}

// One .section line and what it must produce. A flag bit in neither flags_set nor flags_clear is
// not checked, so a mask of 0 checks nothing.
struct section_case {
  const char *label;
  const char *line;
  // The section type number of the ELF format: 1 is progbits, 7 note, 8 nobits, 14 init_array.
  unsigned elf_type;
  uint32_t flags_set, flags_clear;
  unsigned entsize;
  int warnings;
};

// What an allocated section with contents carries. The nobits rows expect ALLOC alone and list
// LOAD among the clear bits, as such a section has no bytes to load from the file.
constexpr uint32_t any_alloc = ALLOC | LOAD;
// Bad input costs a warning, not an error, and a fallback takes over: @bogus gives type 1, and
// "aM" with no size or with -2 loses MERGE and keeps entsize 0. For special names the built-in
// type wins, so .init_array stays 14 although the line says @progbits.
const section_case section_cases[] = {
    {"code", ".section .s,\"ax\",@progbits", 1, any_alloc | CODE | READONLY, DATA, 0, 0},
    {"data_words", ".section .s,#alloc,#write", 1, any_alloc | DATA, READONLY, 0, 0},
    {"nobits", ".section .s,\"aw\",@nobits", 8, ALLOC, LOAD | READONLY, 0, 0},
    {"quoted_type", ".section .s,\"a\",\"note\"", 7, any_alloc | READONLY, 0, 0, 0},
    {"percent_type", ".section .s,\"a\",%init_array", 14, any_alloc, 0, 0, 0},
    {"merge_strings", ".section .s,\"aMS\",@progbits,1", 1, MERGE | STRINGS, 0, 1, 0},
    {"merge_short", ".section .s,\"am\",@progbits,4", 1, MERGE, STRINGS, 4, 0},
    {"merge_no_size", ".section .s,\"aM\",@progbits", 1, ALLOC, MERGE, 0, 1},
    {"merge_negative", ".section .s,\"aM\",@progbits,-2", 1, ALLOC, MERGE, 0, 1},
    {"tls", ".section .s,\"awT\",@progbits", 1, THREAD_LOCAL | DATA, 0, 0, 0},
    {"exclude", ".section .s,\"e\"", 1, EXCLUDE | READONLY, ALLOC, 0, 0},
    {"unknown_type", ".section .s,\"a\",@bogus", 1, any_alloc, 0, 0, 1},
    {"unknown_word", ".section .s,#alloc,#bogus", 1, any_alloc, 0, 0, 1},
    {"special_bss", ".section .bss.x", 8, ALLOC, LOAD | READONLY, 0, 0},
    {"special_text_merge", ".section .text.x,\"axMS\",@progbits,1", 1, CODE | MERGE, 0, 1, 0},
    {"special_wrong_type", ".section .init_array,\"aw\",@progbits", 14, any_alloc, 0, 0, 1},
    {"special_extra_attr", ".section .rodata,\"aw\"", 1, any_alloc, READONLY, 0, 1},
    {"group_no_name", ".section .s,\"aG\",@progbits", 1, any_alloc, 0, 0, 1},
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class SectionForms : public ElfDirectives, public testing::WithParamInterface<section_case> {};

// The directive is the whole source, so the section it selects is still the current one when the
// state is read.
TEST_P(SectionForms, GiveTheSection) {
  const section_case &c = GetParam();
  assemble(std::string("\t") + c.line + "\n");
  section_info *s = as_run().frags->now_section;
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->elf_type, c.elf_type);
  // Masking first lets the section carry further flags without failing the case.
  EXPECT_EQ(s->flags & c.flags_set, c.flags_set);
  EXPECT_EQ(s->flags & c.flags_clear, 0u);
  EXPECT_EQ(s->entsize, c.entsize);
  EXPECT_EQ(as_warning_count(), c.warnings);
  EXPECT_EQ(as_error_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, SectionForms, testing::ValuesIn(section_cases),
                         [](const testing::TestParamInfo<section_case> &p) {
                           return testsupport::param_name(p.param.label);
                         });

// The third line returns to group "one" only so that "?" on the fourth has that group to copy;
// after the second line it would have copied "two", which has no comdat.
TEST_F(ElfDirectives, GroupsKeepSameNamedSectionsApart) {
  assemble(
      "\t.section .text.f,\"axG\",@progbits,one,comdat\n"
      "\t.section .text.f,\"axG\",@progbits,two\n"
      "\t.section .text.f,\"axG\",@progbits,one,comdat\n"
      "\t.section .data.f,\"a?\"\n");
  // Had the sections been told apart by name only, one of these two lookups would come back null.
  section_info *one = section_named(".text.f", "one");
  section_info *two = section_named(".text.f", "two");
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_NE(one, two);
  EXPECT_TRUE(one->link_once);
  EXPECT_FALSE(two->link_once);
  // "?" takes the current section's group and its COMDAT state.
  section_info *cloned = section_named(".data.f", "one");
  // The lookup asked for group "one", so finding the section already proves that the group was
  // copied.
  ASSERT_NE(cloned, nullptr);
  EXPECT_TRUE(cloned->link_once);
  EXPECT_EQ(as_warning_count(), 0);
}

// The run starts in .text. The .section makes .a current with .text as previous, the push moves to
// .data subsection 4, the pop restores both .a and its previous, and .previous then returns to
// .text.
TEST_F(ElfDirectives, PushSubsectionPopAndPrevious) {
  assemble(
      "\t.section .a,\"a\"\n"
      "\t.pushsection .data, 4\n"
      "\t.popsection\n"
      "\t.previous\n");
  // .previous after the pop refers to what was previous before the push.
  EXPECT_EQ(as_run().frags->now_section->name, ".text");
  // The 4 given to .pushsection must not stay behind after the pop.
  EXPECT_EQ(as_run().frags->now_subsection, 0);
  EXPECT_EQ(as_warning_count(), 0);
}

// The flags here are the complete expected value, compared for equality and not through a mask.
struct type_case {
  const char *spelling;
  uint32_t flags;
};
// One type may be spelled with a @, % or # prefix, in quotes, bare, as an STT_ name or as its ELF
// number: "2" means the same as @function, and "10" is the indirect function type.
const type_case type_cases[] = {
    {"@function", SYM_FUNCTION},
    {"2", SYM_FUNCTION},
    {"STT_FUNC", SYM_FUNCTION},
    {"%object", SYM_OBJECT},
    {"#tls_object", SYM_OBJECT | SYM_THREAD_LOCAL},
    {"\"notype\"", 0},
    {"10", SYM_FUNCTION | SYM_INDIRECT_FUNCTION},
    {"tolk_unique_object", SYM_OBJECT | SYM_UNIQUE},
};

class SymbolTypes : public ElfDirectives, public testing::WithParamInterface<type_case> {};

TEST_P(SymbolTypes, SetFlags) {
  assemble(std::string("\t.type s, ") + GetParam().spelling + "\n");
  asm_symbol *s = symbol_find("s");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->elf_flags, GetParam().flags);
  EXPECT_EQ(as_error_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Spellings, SymbolTypes, testing::ValuesIn(type_cases),
                         [](const testing::TestParamInfo<type_case> &p) {
                           // The prefix keeps spellings that are only digits, such as "2" and
                           // "10", recognizable as test names.
                           return "type_" + testsupport::param_name(p.param.spelling);
                         });

// The values are the ELF visibility numbers: 1 internal, 2 hidden, 3 protected. Symbol a is first
// hidden (2) and then internal, so the later directive decides and it ends at 1. The comma that
// ends the .protected list is accepted without an error.
TEST_F(ElfDirectives, VisibilityKeepsOtherBits) {
  assemble("\t.hidden a, b\n\t.protected c,\n\t.internal a\n");
  EXPECT_EQ(symbol_find("a")->visibility, 1u);
  EXPECT_EQ(symbol_find("b")->visibility, 2u);
  EXPECT_EQ(symbol_find("c")->visibility, 3u);
  EXPECT_EQ(as_error_count(), 0);
}

// Repeating f@V1 is silent. The one error comes from the third line, whose f@V2 conflicts, and the
// name set first stays.
TEST_F(ElfDirectives, SymverSameNameTwiceIsAccepted) {
  assemble("\t.symver f, f@V1\n\t.symver f, f@V1\n\t.symver f, f@V2\n");
  EXPECT_EQ(symbol_find("f")->versioned_name, "f@V1");
  EXPECT_EQ(as_error_count(), 1);
}

// Both w and used are weak, but only used is referenced, by the .word; v has nothing but a version
// name. Pruning must run before the chain is walked, as it is what takes the symbols out.
TEST_F(ElfDirectives, PruneDropsUnusedWeakAndVersioned) {
  assemble("\t.weak w, used\n\t.symver v, v@V\n\t.word used\n");
  elf_prune_symbols();
  bool has_w = false, has_v = false, has_used = false;
  for (asm_symbol *s : symbol_chain()) {
    has_w |= s->name == "w";
    has_v |= s->name == "v";
    has_used |= s->name == "used";
  }
  EXPECT_FALSE(has_w);
  EXPECT_FALSE(has_v);
  EXPECT_TRUE(has_used);
}

// A label defined in one run is unknown to the next: nothing is carried.
TEST_F(ElfDirectives, ResetMakesRunsIndependent) {
  // The source leaves a section pushed and an .ident recorded, besides defining x. If the label
  // survived into the second run, defining it again would show up in the error count.
  for (int run = 0; run < 2; ++run) {
    assemble("x:\t.word 1\n\t.pushsection .a\n\t.ident \"i\"\n");
    EXPECT_EQ(as_error_count(), 0) << "run " << run;
    EXPECT_EQ(as_warning_count(), 0) << "run " << run;
    // The same steps as in TearDown(), which runs once more after the loop, so both calls must
    // also work on a state that has just been reset.
    assembler_finish(false);
    new_assembly();
    EXPECT_EQ(symbol_find("x"), nullptr);
    EXPECT_TRUE(all_sections().empty());
  }
}

}  // namespace
