// Sizing: addresses from dot and alignment, padding for input alignment and
// for assignments to dot (reused on later passes), thread-local sections
// without contents, regions, and the warnings the pass gives.
#include <gtest/gtest.h>

#include <string>

#include "ld/link_run.h"
#include "ld/tests/lang/layout_test_support.h"

namespace {

using ldtest::layout_test;

constexpr uint32_t text = ALLOC | LOAD | HAS_CONTENTS | READONLY | CODE;
constexpr uint32_t data = ALLOC | LOAD | HAS_CONTENTS | DATA;

// Looks the statement up without creating it. The script must therefore declare the name, because
// the lookup gives null for an unknown one. The section itself can still be null if the statement
// received none.
vof_section *out(const char *name) { return output_section_get(name, 0, false)->section; }

// Counts one list and does not go down into children. Padding between input sections sits in the
// wild statement's list, padding from an assignment to dot in the output section's own list, so
// the caller picks the list.
int padding_count(statement_list *list) {
  int n = 0;
  for (link_statement *s = list->head; s != nullptr; s = s->next)
    if (s->kind == statement_kind::padding) ++n;
  return n;
}

TEST_F(layout_test, InputAlignmentInsertsPadding) {
  // After the name and the flags come the size in bytes and the alignment as a power of two: 2
  // bytes with alignment 1 here, 4 bytes with alignment 4 for b.o.
  input_statement *a = add_input("a.o", {{".text", text, 2, 0}});
  input_statement *b = add_input("b.o", {{".text", text, 4, 2}});
  parse("SECTIONS { . = 0x1000; .text : { *(.text) } }");
  // map() comes first, as it gives the output sections their input sections; size() then works out
  // addresses and offsets from them.
  map();
  size();
  EXPECT_EQ(out(".text")->vma, 0x1000u);
  EXPECT_EQ(section_of(a, ".text")->output_offset, 0u);
  // a.o ends at offset 2, and alignment 4 moves b.o up to 4. The section is then 4 + 4 = 8 bytes
  // long and takes over the stricter alignment power, 2.
  EXPECT_EQ(section_of(b, ".text")->output_offset, 4u);
  EXPECT_EQ(out(".text")->size, 8u);
  EXPECT_EQ(out(".text")->alignment_power, 2u);
  auto *wild = static_cast<wild_statement *>(output_section_get(".text", 0, false)->children.head);
  EXPECT_EQ(padding_count(&wild->children), 1);
}

TEST_F(layout_test, AssignmentToDotPadsAndThePaddingIsReused) {
  add_input("a.o", {{".data", data, 4, 2}});
  parse("SECTIONS { . = 0x2000; .data : { *(.data) . = . + 0x100; end_of_data = .; } }");
  map();
  size();
  // The second pass must find the padding statement of the first and set it again. A new one for
  // each pass would make the count 2. The size stays 4 + 0x100 = 0x104.
  size();
  output_section_statement *os = output_section_get(".data", 0, false);
  EXPECT_EQ(padding_count(&os->children), 1);
  EXPECT_EQ(os->section->size, 0x104u);
  EXPECT_TRUE(os->dot_relative);
}

TEST_F(layout_test, AssignmentToDotAllocatesNoLoadOnlyInElf) {
  // No input section goes into .stack, so its 4 bytes and its ALLOC flag come from moving dot
  // alone.
  parse("SECTIONS { .stack (NOLOAD) : { . = . + 4; } }");
  map();
  size();
  vof_section *stack = out(".stack");
  // Asserted before the flags are read, because an empty output section may be left without a
  // section.
  ASSERT_NE(stack, nullptr);
  EXPECT_NE(stack->flags & ALLOC, 0u);
  EXPECT_EQ(stack->size, 4u);
}

struct align_case {
  const char *label;
  // Changes the message and not the address: both cases expect .data at 0x1010.
  bool warn_section_align;
  const char *err;
};

class SectionAlignment : public layout_test, public ::testing::WithParamInterface<align_case> {};

TEST_P(SectionAlignment, MovesTheStartAndWarnsWhenAsked) {
  add_input("a.o", {{".data", data, 4, 2}});
  // Dot is 0x1004 and ALIGN(16) rounds it up to 0x1010, a move of 12 bytes, the number in the
  // warning.
  parse("SECTIONS { . = 0x1004; .data : ALIGN(16) { *(.data) } }");
  the_link().config.warn_section_align = GetParam().warn_section_align;
  map();
  ldtest::run_result r = ldtest::run_capturing([&] { size(); });
  EXPECT_EQ(out(".data")->vma, 0x1010u);
  EXPECT_EQ(r.err, GetParam().err);
}

const align_case align_cases[] = {
    {"quiet", false, ""},
    {"warned", true, "ld: warning: changing start of section .data by 12 bytes\n"},
};

INSTANTIATE_TEST_SUITE_P(Warnings, SectionAlignment, ::testing::ValuesIn(align_cases),
                         [](const auto &p) { return std::string(p.param.label); });

TEST_F(layout_test, AddressExpressionAlignmentWarnsAlways) {
  add_input("a.o", {{".data", data, 4, 2}});
  // The address is written in the script and contradicts the alignment, so the move from 0x1004 to
  // 0x1010 is reported although warn_section_align is not set here.
  parse("SECTIONS { .data 0x1004 : ALIGN(16) { *(.data) } }");
  map();
  ldtest::run_result r = ldtest::run_capturing([&] { size(); });
  EXPECT_EQ(out(".data")->vma, 0x1010u);
  EXPECT_EQ(r.err, "ld: warning: changing start of section .data by 12 bytes\n");
}

struct tbss_case {
  const char *label;
  vof_output_kind kind;
  uint64_t after;
};

class ThreadLocalBss : public layout_test, public ::testing::WithParamInterface<tbss_case> {};

TEST_P(ThreadLocalBss, TakesRoomOnlyInRelocatableLinks) {
  // .tbss has neither LOAD nor HAS_CONTENTS, which makes it thread-local space without contents.
  // Its 16 bytes are what .after may or may not be pushed up by.
  add_input("a.o", {{".tbss", ALLOC | THREAD_LOCAL, 16, 2}, {".after", data, 4, 2}});
  parse("SECTIONS { . = 0x3000; .tbss : { *(.tbss) } .after : { *(.after) } }");
  the_link().link_info.output_kind = GetParam().kind;
  map();
  size();
  EXPECT_EQ(out(".after")->vma, GetParam().after);
}

// In the executable .tbss does not advance dot, so .after starts at 0x3000 too. In a relocatable
// output it counts as any other section, giving 0x3000 + 16 = 0x3010.
const tbss_case tbss_cases[] = {
    {"final", output_executable, 0x3000},
    {"relocatable", output_relocatable, 0x3010},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ThreadLocalBss, ::testing::ValuesIn(tbss_cases),
                         [](const auto &p) { return std::string(p.param.label); });

struct region_case {
  const char *label;
  int check_mode;
  bool fatal;
  const char *err;
};

class MissingRegion : public layout_test, public ::testing::WithParamInterface<region_case> {};

TEST_P(MissingRegion, IsAnErrorOnlyWithSectionChecks) {
  add_input("a.o", {{".text", text, 4, 2}});
  // Neither region has attributes and .text names no region, so nothing assigns it to ROM or RAM.
  // That matters because the script does declare regions.
  parse(
      "MEMORY { ROM : ORIGIN = 0, LENGTH = 64K RAM : ORIGIN = 0x40000000, LENGTH = 16K }"
      " SECTIONS { .text : { *(.text) } }");
  the_link().config.section_check_mode = GetParam().check_mode;
  map();
  ldtest::run_result r = ldtest::run_capturing([&] { size(); });
  EXPECT_EQ(r.fatal, GetParam().fatal);
  EXPECT_EQ(r.err, GetParam().err);
}

// The check mode decides between a fatal error and a warning; the rest of the message is the same.
const region_case region_cases[] = {
    {"checked", 1, true, "ld: error: no memory region specified for loadable section `.text'\n"},
    {"unchecked", 0, false,
     "ld: warning: no memory region specified for loadable section `.text'\n"},
};

INSTANTIATE_TEST_SUITE_P(Modes, MissingRegion, ::testing::ValuesIn(region_cases),
                         [](const auto &p) { return std::string(p.param.label); });

TEST_F(layout_test, RegionsTakeSectionsByAttributes) {
  // The .rodata flags are those of code without CODE. READONLY remains, and that alone matches
  // rom's r attribute.
  input_statement *a = add_input(
      "a.o", {{".text", text, 8, 2}, {".data", data, 4, 2}, {".rodata", text & ~CODE, 4, 2}});
  parse(
      "MEMORY { rom (rx) : ORIGIN = 0, LENGTH = 64K  ram (!rx) : ORIGIN = 0x40000000,"
      " LENGTH = 16K } SECTIONS { .text : { *(.text) } .rodata : { *(.rodata) }"
      " .data : { *(.data) } }");
  // The region origins become section addresses in size(), so they must be evaluated before it.
  evaluate_region_bounds();
  map();
  size();
  EXPECT_EQ(out(".text")->vma, 0u);
  // Sections of one region follow each other: .text fills 0 to 7, and 8 already meets the 4-byte
  // alignment. .data starts afresh at the origin of ram.
  EXPECT_EQ(out(".rodata")->vma, 8u);
  EXPECT_EQ(out(".data")->vma, 0x40000000u);
  EXPECT_EQ(section_of(a, ".data")->output_offset, 0u);
}

TEST_F(layout_test, RegionOverflowIsReportedOnce) {
  add_input("a.o", {{".a", data, 8, 2}, {".b", data, 8, 2}});
  // .a alone needs 8 bytes of a 4-byte region. .b starts beyond the end as well, but the region
  // has already been reported.
  parse(
      "MEMORY { small : ORIGIN = 0x100, LENGTH = 4 }"
      " SECTIONS { .a : { *(.a) } > small .b : { *(.b) } > small }");
  evaluate_region_bounds();
  map();
  ldtest::run_result r = ldtest::run_capturing([&] { size(); });
  // The overflow does not stop the pass. It clears make_executable, so several problems can be
  // reported in one run.
  EXPECT_FALSE(r.fatal);
  EXPECT_NE(r.err.find("section `.a' will not fit in region `small'"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("`.b'"), std::string::npos) << r.err;
  EXPECT_FALSE(the_link().config.make_executable);
}

TEST_F(layout_test, AssignmentsSeeFinalAddresses) {
  add_input("a.o", {{".text", text, 12, 2}});
  parse(
      "SECTIONS { . = 0x4000; .text : { start_text = .; *(.text) end_text = .; }"
      " text_size = SIZEOF(.text); }");
  map();
  size();
  // The final phase runs after sizing, since end_text and SIZEOF(.text) depend on the sizes found
  // there.
  run_assignments(phase_final);
  vof_link_hash_entry *end =
      vof_link_hash_lookup(the_link().link_info.hash, "end_text", false, false, true);
  vof_link_hash_entry *size_entry =
      vof_link_hash_lookup(the_link().link_info.hash, "text_size", false, false, true);
  ASSERT_NE(end, nullptr);
  ASSERT_NE(size_entry, nullptr);
  // end_text is set inside .text, so its value is relative to that section and the section's
  // address is added: 0x4000 + 12 = 0x400c. SIZEOF gives a plain number, which is read as it
  // stands.
  EXPECT_EQ(end->u.def.value + end->u.def.section->vma, 0x400cu);
  EXPECT_EQ(size_entry->u.def.value, 12u);
}

}  // namespace
