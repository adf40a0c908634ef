// Section mapping: sort orders, the scanners' fall-back, EXCLUDE_FILE,
// ONLY_IF_RO / ONLY_IF_RW, the flag rules of attaching an input section,
// and --sort-section.
#include <gtest/gtest.h>

#include <string>

#include "ld/lang/orphans.h"
#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/tests/lang/layout_test_support.h"
#include "tests/support/param_name.h"

namespace {

using ldtest::layout_test;
using ldtest::section_spec;

// The three flag sets used below. data and rodata differ only in READONLY, the flag that decides
// the ONLY_IF_RO and ONLY_IF_RW cases.
constexpr uint32_t text = ALLOC | LOAD | HAS_CONTENTS | READONLY | CODE;
constexpr uint32_t data = ALLOC | LOAD | HAS_CONTENTS | DATA;
constexpr uint32_t rodata = ALLOC | LOAD | HAS_CONTENTS | READONLY | DATA;

struct priority_case {
  const char *label;
  const char *name;
  unsigned long priority;
};

class InitPriority : public ::testing::TestWithParam<priority_case> {};

TEST_P(InitPriority, FromTheName) {
  EXPECT_EQ(init_priority_of(GetParam().name), GetParam().priority);
}

// .init_array and .fini_array numbers count as they stand, while .ctors and .dtors numbers count
// down from 65535, so .ctors.65435 gives 65535 - 65435 = 100. The result is 0 when the number is
// absent, empty or followed by other text, or when the name is of another kind.
const priority_case priority_cases[] = {
    {"init_array", ".init_array.00100", 100}, {"fini_array", ".fini_array.65535", 65535},
    {"ctors_reversed", ".ctors.65435", 100},  {"dtors_reversed", ".dtors.00000", 65535},
    {"no_number", ".init_array", 0},          {"trailing_text", ".init_array.100x", 0},
    {"empty_number", ".ctors.", 0},           {"other_name", ".text.100", 0},
};

// gtest allows only letters, digits and underscores in these names, so the label is used and not
// the dotted section name.
INSTANTIATE_TEST_SUITE_P(Names, InitPriority, ::testing::ValuesIn(priority_cases),
                         [](const auto &p) { return std::string(p.param.label); });

TEST(CompareSection, KindsOrderAsDocumented) {
  // Both sections start zeroed; just the name and the alignment are filled in, which is all these
  // comparisons need.
  vof_section a{}, b{};
  a.name = ".b";
  a.alignment_power = 2;
  b.name = ".a";
  b.alignment_power = 4;
  EXPECT_GT(compare_section(sort_by_name, &a, &b), 0);
  // The larger alignment goes first.
  EXPECT_GT(compare_section(sort_by_alignment, &a, &b), 0);
  // The names differ, so they decide before the alignment is looked at. In the next check the
  // alignment decides first, with the same result.
  EXPECT_GT(compare_section(sort_by_name_alignment, &a, &b), 0);
  EXPECT_GT(compare_section(sort_by_alignment_name, &a, &b), 0);
  // With equal names the alignment breaks the tie: b has power 4 against 2, so a still goes
  // second.
  b.name = ".b";
  EXPECT_GT(compare_section(sort_by_name_alignment, &a, &b), 0);
  b.alignment_power = 2;
  EXPECT_EQ(compare_section(sort_by_alignment_name, &a, &b), 0);
  // Priorities first, names when a priority is missing.
  a.name = ".init_array.00200";
  b.name = ".init_array.00100";
  EXPECT_GT(compare_section(sort_by_init_priority, &a, &b), 0);
  a.name = ".ctors.65435";  // 100
  // By name, .ctors.65435 would sort after .ctors.65335. The negative result shows that the
  // priorities 100 and 200 are compared, not the text.
  b.name = ".ctors.65335";  // 200
  EXPECT_LT(compare_section(sort_by_init_priority, &a, &b), 0);
  // a has no priority, so plain name order applies, and a name that is a prefix of the other sorts
  // first.
  a.name = ".init_array";
  b.name = ".init_array.00100";
  EXPECT_LT(compare_section(sort_by_init_priority, &a, &b), 0);
}

TEST(MatchPrefixStar, NeedsTheLiteralPrefix) {
  EXPECT_TRUE(match_prefix_star(".text.*", ".text.hot"));
  // The star may match nothing, but the dot before it belongs to the prefix, so plain .text fails
  // in the next check.
  EXPECT_TRUE(match_prefix_star(".text.*", ".text."));
  EXPECT_FALSE(match_prefix_star(".text.*", ".text"));
  EXPECT_FALSE(match_prefix_star(".text.*", ".data.x"));
}

TEST_F(layout_test, ExactNamesComeBeforeWildcardsInScannerData) {
  // The script puts the wildcard first on purpose: handler_data must come out with the exact name
  // in front whatever the script's order. The scanner expected is the one for two patterns of
  // which one is a wildcard.
  parse("SECTIONS { .text : { *(.text.* .text) } }");
  link_statement *s = output_section_get(".text", 0, false)->children.head;
  ASSERT_EQ(s->kind, statement_kind::wild);
  auto *w = static_cast<wild_statement *>(s);
  EXPECT_STREQ(wild_scanner_name(w), "scan_sections_2_1");
  EXPECT_STREQ(w->handler_data[0]->spec.name, ".text");
  EXPECT_STREQ(w->handler_data[1]->spec.name, ".text.*");
}

TEST_F(layout_test, TwoSectionsOfOneNameFallBackToTheGeneralScan) {
  // A lookup by name alone would yield one .text, so both must be found by walking all sections.
  // .text.x matches no pattern and stays out.
  add_input("a.o", {{".text", text, 4, 2}, {".text.x", text, 4, 2}, {".text", text, 8, 2}});
  parse("SECTIONS { .text : { *(.text) } }");
  map();
  EXPECT_EQ(inputs_of(".text"), "a.o:.text a.o:.text");
}

TEST_F(layout_test, SpecialisedScannerKeepsFileOrder) {
  // Within one wild statement the order follows the input's sections, not the patterns: .text.b
  // comes before .text although the script names .text first.
  add_input("a.o", {{".text.b", text, 4, 2}, {".text", text, 4, 2}, {".text.a", text, 4, 2}});
  add_input("b.o", {{".text", text, 4, 2}});
  parse("SECTIONS { .text : { *(.text .text.*) } }");
  map();
  EXPECT_EQ(inputs_of(".text"), "a.o:.text.b a.o:.text a.o:.text.a b.o:.text");
}

TEST_F(layout_test, SortByNameUsesTheTreeAcrossFiles) {
  // The sorted names alternate between the files. Sorting each file by itself would give a, c, b.
  add_input("a.o", {{".text.c", text, 4, 2}, {".text.a", text, 4, 2}});
  add_input("b.o", {{".text.b", text, 4, 2}});
  parse("SECTIONS { .text : { *(SORT(.text.*)) } }");
  map();
  EXPECT_EQ(inputs_of(".text"), "a.o:.text.a b.o:.text.b a.o:.text.c");
}

TEST_F(layout_test, SortByInitPriority) {
  add_input("a.o", {{".init_array.00200", data, 4, 2},
                    {".init_array", data, 4, 2},
                    {".init_array.00100", data, 4, 2}});
  // The sort belongs to the first pattern only. Plain .init_array matches the second, unsorted
  // pattern and lands behind the sorted ones, although by name it would come first.
  parse("SECTIONS { .init_array : { *(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array) } }");
  map();
  EXPECT_EQ(inputs_of(".init_array"),
            "a.o:.init_array.00100 a.o:.init_array.00200 a.o:.init_array");
}

TEST_F(layout_test, SortedFileNamesOrderTheFilesFirst) {
  // b.o is added first, so only the sort on file names can put a.o in front.
  add_input("b.o", {{".data", data, 4, 2}});
  add_input("a.o", {{".data", data, 4, 2}});
  parse("SECTIONS { .data : { SORT(*)(.data) } }");
  map();
  EXPECT_EQ(inputs_of(".data"), "a.o:.data b.o:.data");
}

TEST_F(layout_test, ExcludeFileDropsTheFilesSections) {
  add_input("crtbegin.o", {{".ctors", data, 4, 2}});
  add_input("crtend.o", {{".ctors", data, 4, 2}});
  add_input("x.o", {{".ctors", data, 4, 2}});
  // The leading star lets the pattern match whether or not a directory stands before crtend.o.
  parse("SECTIONS { .ctors : { *(EXCLUDE_FILE(*crtend.o) .ctors) } }");
  map();
  EXPECT_EQ(inputs_of(".ctors"), "crtbegin.o:.ctors x.o:.ctors");
}

TEST_F(layout_test, OnlyIfReadOnlyGivesWayToOnlyIfReadWrite) {
  add_input("a.o", {{".data", rodata, 4, 2}});
  add_input("b.o", {{".data", data, 4, 2}});
  // Both statements match both files. b.o's .data is writable, so the ONLY_IF_RO statement fails
  // as a whole and the second one takes both inputs, a.o's read-only section included.
  parse("SECTIONS { .data : ONLY_IF_RO { *(.data) } .data : ONLY_IF_RW { *(.data) } }");
  map();
  // Two statements share the name .data, so the constraint is needed to tell them apart in the
  // lookup.
  output_section_statement *ro = output_section_get(".data", tok::ONLY_IF_RO, false);
  output_section_statement *rw = output_section_get(".data", tok::ONLY_IF_RW, false);
  ASSERT_NE(rw, nullptr);
  EXPECT_EQ(ro, nullptr);  // dropped: its constraint is now -1
  EXPECT_EQ(section_of(the_link().statements->loaded_file_chain.head, ".data")->output_section,
            rw->section);
  EXPECT_EQ((rw->section->flags & READONLY), 0u);
}

TEST_F(layout_test, DiscardGivesTheAbsoluteSectionUnlessAlreadyPlaced) {
  input_statement *a = add_input("a.o", {{".text", text, 4, 2}, {".comment", HAS_CONTENTS, 4, 0}});
  // .text matches both statements. The first one to match keeps it, so /DISCARD/ gets only
  // .comment.
  parse("SECTIONS { .text : { *(.text) } /DISCARD/ : { *(.text) *(.comment) } }");
  map();
  EXPECT_EQ(section_of(a, ".comment")->output_section, vof_abs_section_ptr);
  EXPECT_STREQ(section_of(a, ".text")->output_section->name, ".text");
}

TEST_F(layout_test, AttachingJoinsFlagsAndKeepsTheLargestAlignment) {
  add_input("a.o", {{".rodata", rodata | MERGE, 8, 2}});
  add_input("b.o", {{".rodata", rodata | MERGE, 8, 3}});
  add_input("c.o", {{".rodata", data, 4, 1}});
  // section_spec has no entry size, so it is set on the sections by hand, before map() attaches
  // them.
  vof_section_by_name(the_link().statements->loaded_file_chain.head->the_file, ".rodata")
      ->entry_size = 1;
  vof_section_by_name(the_link().statements->loaded_file_chain.head->next_loaded->the_file,
                      ".rodata")
      ->entry_size = 4;
  parse("SECTIONS { .rodata : { *(.rodata) } }");
  map();
  vof_section *out = output_section_get(".rodata", 0, false)->section;
  ASSERT_NE(out, nullptr);
  // A merged section needs a single entry size. a.o and b.o disagree, and c.o does not ask for
  // merging at all.
  EXPECT_EQ(out->flags & (MERGE | STRINGS), 0u);  // entry sizes 1 and 4
  EXPECT_EQ(out->flags & READONLY, 0u);           // c.o is writable
  // The powers are 2, 3 and 1, so the result is the largest and not the last one attached.
  EXPECT_EQ(out->alignment_power, 3u);
  EXPECT_NE(out->flags & DATA, 0u);
}

TEST_F(layout_test, NoLoadSectionLosesContentsInElf) {
  add_input("a.o", {{".stack", data, 64, 3}});
  parse("SECTIONS { .stack (NOLOAD) : { *(.stack) } }");
  map();
  vof_section *out = output_section_get(".stack", 0, false)->section;
  ASSERT_NE(out, nullptr);
  // The input has both flags, but the NOLOAD output section drops them. ALLOC stays, so the
  // section still takes up address space.
  EXPECT_EQ(out->flags & (LOAD | HAS_CONTENTS), 0u);
  EXPECT_NE(out->flags & ALLOC, 0u);
}

TEST_F(layout_test, FirstCommonPatternIsTheHomeOfCommons) {
  // COMMON appears in both .bss and .x, and the earlier statement wins. .sbss comes before them
  // but has no COMMON pattern. No input file is needed.
  parse("SECTIONS { .sbss : { *(.sbss) } .bss : { *(.bss) *(COMMON) } .x : { *(COMMON) } }");
  map();
  ASSERT_NE(the_link().orphans->default_common_output, nullptr);
  EXPECT_STREQ(the_link().orphans->default_common_output->name, ".bss");
}

struct sort_option_case {
  const char *label;
  int option;
  const char *script;
  int expected;
};

// layout_test already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SortSectionOption : public layout_test,
                          public ::testing::WithParamInterface<sort_option_case> {};

TEST_P(SortSectionOption, ChangesOnlyWhatItMay) {
  parse(GetParam().script);
  the_link().config.sort_section = GetParam().option;
  // The option works on the parsed statements, so it is applied after parse(), and no mapping has
  // to run.
  apply_sort_section_option(the_link().statements->statement_list_main.head);
  output_section_statement *os = the_link().statements->absolute_output_section->next_output;
  ASSERT_NE(os, nullptr);
  // The cast is unchecked: each script in the table must have a file pattern as the first thing in
  // its section.
  auto *w = static_cast<wild_statement *>(os->children.head);
  EXPECT_EQ(w->section_list->spec.sorted, GetParam().expected);
}

// A pattern without a sort takes the option's. A sort written in the script stays the first key
// and the option becomes the second, so SORT with the alignment option gives name, then alignment.
// SORT_NONE, .init and .fini keep what they had.
const sort_option_case sort_option_cases[] = {
    {"none_by_name", section_sort_by_name, "SECTIONS { .t : { *(.t) } }", sort_by_name},
    {"none_by_alignment", section_sort_by_alignment, "SECTIONS { .t : { *(.t) } }",
     sort_by_alignment},
    {"name_with_alignment", section_sort_by_alignment, "SECTIONS { .t : { *(SORT(.t)) } }",
     sort_by_name_alignment},
    {"alignment_with_name", section_sort_by_name, "SECTIONS { .t : { *(SORT_BY_ALIGNMENT(.t)) } }",
     sort_by_alignment_name},
    {"sort_none_stays", section_sort_by_name, "SECTIONS { .t : { KEEP(*(SORT_NONE(.t))) } }",
     sort_explicitly_none},
    {"init_untouched", section_sort_by_name, "SECTIONS { .init : { *(.init) } }", sort_none},
    {"fini_untouched", section_sort_by_alignment, "SECTIONS { .fini : { *(.fini) } }", sort_none},
};

INSTANTIATE_TEST_SUITE_P(Kinds, SortSectionOption, ::testing::ValuesIn(sort_option_cases),
                         [](const auto &p) { return std::string(p.param.label); });

}  // namespace
