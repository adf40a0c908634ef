// Orphan placement by the SPARC emulation's classes, the statement and
// section order it produces, INSERT, and the removal of empty sections.
#include <gtest/gtest.h>

#include <string>

#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/tests/lang/layout_test_support.h"

namespace {

using ldtest::layout_test;

constexpr uint32_t text = ALLOC | LOAD | HAS_CONTENTS | READONLY | CODE;
constexpr uint32_t data = ALLOC | LOAD | HAS_CONTENTS | DATA;
constexpr uint32_t rodata = ALLOC | LOAD | HAS_CONTENTS | READONLY | DATA;

// The script's statements after *ABS*, one line per output section or
// top-level assignment.
std::string top_level() {
  std::string out;
  // Starts behind *ABS*, the absolute section's statement. Kinds other than output sections and
  // assignments are left out of the text.
  for (link_statement *s = the_link().statements->absolute_output_section->next; s != nullptr;
       s = s->next) {
    if (s->kind == statement_kind::output_section)
      out += std::string(static_cast<output_section_statement *>(s)->name) + "\n";
    else if (s->kind == statement_kind::assignment)
      out += expression_text(static_cast<assignment_statement *>(s)->expression) + "\n";
  }
  return out;
}

class orphans : public layout_test {
 protected:
  // The order matters. Mapping comes first, since only what no pattern took is an orphan. INSERT
  // is then applied so that orphans are placed against the script's final order of statements.
  void place() {
    map();
    apply_insert_statements();
    place_orphans();
  }
};

TEST_F(orphans, ReadOnlyDataFollowsRodataBeforeTheAssignmentToDot) {
  add_input("a.o", {{".text", text, 8, 2},
                    {".rodata", rodata, 4, 2},
                    {".rodata.cst8", rodata | MERGE, 8, 3},
                    {".data", data, 4, 2}});
  // The pattern .rodata is exact, so .rodata.cst8 is an orphan. It goes before the assignment to
  // dot, so the alignment to 16 still acts on .data, the section it was written for.
  parse(
      "SECTIONS { .text : { *(.text) } .rodata : { *(.rodata) } . = ALIGN(16);"
      " .data : { *(.data) } }");
  place();
  EXPECT_EQ(output_sections(), ".text .rodata .rodata.cst8 .data");
  EXPECT_EQ(top_level(), ".text\n.rodata\n.rodata.cst8\n. = ALIGN (0x10)\n.data\n");
}

TEST_F(orphans, SameClassOrphansKeepInputOrder) {
  add_input("a.o", {{".data", data, 4, 2}, {".mine1", data, 4, 2}});
  add_input("b.o", {{".mine2", data, 4, 2}});
  parse("SECTIONS { .data : { *(.data) } .bss : { *(.bss) } }");
  place();
  // .mine2 goes after .mine1, not straight after .data, which would reverse them. .bss has no
  // input and so no section in the file, but its statement still shows in the next check.
  EXPECT_EQ(output_sections(), ".data .mine1 .mine2");
  EXPECT_EQ(top_level(), ".data\n.mine1\n.mine2\n.bss\n");
}

TEST_F(orphans, ThreadLocalDataStopsBeforeTbss) {
  add_input("a.o", {{".data", data, 4, 2},
                    {".tbss", ALLOC | THREAD_LOCAL, 4, 2},
                    {".tdata.x", data | THREAD_LOCAL, 4, 2}});
  parse("SECTIONS { .data : { *(.data) } .tbss : { *(.tbss) } }");
  // Only mapping runs here, because the test asks the search directly which statement the orphan
  // would follow.
  map();
  vof_section *tdata =
      vof_section_by_name(the_link().statements->loaded_file_chain.head->the_file, ".tdata.x");
  output_section_statement *found =
      find_output_section_by_flags(tdata, tdata->flags, nullptr, nullptr);
  ASSERT_NE(found, nullptr);
  // Initialised thread-local data has to come before the zero-filled part, so the search stops at
  // .data, in front of .tbss.
  EXPECT_STREQ(found->name, ".data");
}

TEST_F(orphans, AllocatedOnlyGoesAfterBssAndUnallocatedAfterComment) {
  add_input("a.o",
            {{".text", text, 4, 2}, {".noinit", ALLOC, 16, 2}, {".notes.x", HAS_CONTENTS, 4, 0}});
  parse(
      "SECTIONS { .text : { *(.text) } .bss : { *(.bss) } .data : { *(.data) }"
      " .comment 0 : { *(.comment) } .debug_info 0 : { *(.debug_info) } }");
  // Adding a file after parsing works because mapping does not run until place(). It gives .bss
  // and .comment an input each.
  add_input("b.o", {{".bss", ALLOC, 4, 2}, {".comment", HAS_CONTENTS, 4, 0}});
  place();
  // .noinit follows .bss although .data comes later, and .notes.x follows .comment and not the
  // last debug section. So the class picks the place, not the end of the script.
  EXPECT_EQ(top_level(), ".text\n.bss\n.noinit\n.data\n.comment\n.notes.x\n.debug_info\n");
}

TEST_F(orphans, DiscardHandlingDropsOrphans) {
  input_statement *a = add_input("a.o", {{".text", text, 4, 2}, {".comment", HAS_CONTENTS, 4, 0}});
  parse("SECTIONS { .text : { *(.text) } }");
  the_link().config.orphan_handling = orphan_handling_discard;
  place();
  // A dropped orphan is marked like an input to /DISCARD/: its output section is the absolute
  // section.
  EXPECT_EQ(vof_section_by_name(a->the_file, ".comment")->output_section, vof_abs_section_ptr);
  EXPECT_EQ(output_sections(), ".text");
}

TEST_F(orphans, ErrorHandlingNamesEveryOrphanAndFailsTheLink) {
  add_input("a.o", {{".one", data, 4, 2}, {".two", data, 4, 2}});
  parse("SECTIONS { .data : { *(.data) } }");
  the_link().config.orphan_handling = orphan_handling_error;
  // The error is not fatal, so place() runs to its end and reports both orphans in one go. The
  // failure is recorded by clearing make_executable, and the orphans still get output sections.
  ldtest::run_result r = ldtest::run_capturing([&] { place(); });
  EXPECT_FALSE(r.fatal);
  EXPECT_EQ(
      r.err,
      "ld: error: unplaced orphan section `.one' from `" +
          std::string(vof_file_name(the_link().statements->loaded_file_chain.head->the_file)) +
          "'.\nld: error: unplaced orphan section `.two' from `" +
          vof_file_name(the_link().statements->loaded_file_chain.head->the_file) + "'.\n");
  EXPECT_FALSE(the_link().config.make_executable);
  EXPECT_EQ(output_sections(), ".one .two");
}

TEST_F(orphans, IdentifierNamesGetStartAndStopSymbols) {
  // my_sec is a valid C identifier and an orphan, so it gets both symbols. .my.sec is an orphan
  // too, but its dots rule out a symbol name. PROVIDE defines the symbols only if something refers
  // to them.
  add_input("a.o", {{".data", data, 4, 2}, {"my_sec", data, 4, 2}, {".my.sec", data, 4, 2}});
  parse("SECTIONS { .data : { *(.data) } }");
  place();
  std::string all = ldtest::dump_script_statements();
  EXPECT_NE(all.find("PROVIDE (__start_my_sec, .)"), std::string::npos) << all;
  EXPECT_NE(all.find("PROVIDE (__stop_my_sec, .)"), std::string::npos) << all;
  EXPECT_EQ(all.find("__start_.my"), std::string::npos) << all;
}

TEST_F(orphans, InsertAfterPutsTheScriptsSectionsAfterTheTarget) {
  add_input("a.o", {{".text", text, 4, 2}, {".mine", data, 4, 2}, {".data", data, 4, 2}});
  // The INSERT script is parsed before .text exists. That works because the target is looked up in
  // apply_insert_statements(), once both scripts have been read.
  parse("SECTIONS { .mine : { *(.mine) } } INSERT AFTER .text;");
  parse("SECTIONS { .text : { *(.text) } . = ALIGN(0x100); .data : { *(.data) } }");
  place();
  // .mine goes directly after .text and so in front of the assignment to dot, which still applies
  // to .data.
  EXPECT_EQ(top_level(), ".text\n.mine\n. = ALIGN (0x100)\n.data\n");
  EXPECT_EQ(output_sections(), ".text .mine .data");
}

TEST_F(orphans, InsertWithoutTargetStops) {
  parse("SECTIONS { .mine : { *(.mine) } } INSERT BEFORE .nowhere;");
  // Called without mapping or inputs, since the missing target alone must end the link.
  ldtest::run_result r = ldtest::run_capturing([] { apply_insert_statements(); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "ld: .nowhere not found for insert\n");
}

TEST_F(orphans, EmptySectionsGoUnlessKeptOrAssigning) {
  add_input("a.o", {{".text", text, 4, 2}, {".empty", data, 0, 2}, {".marked", data, 0, 2}});
  // Both sections have inputs of size zero. They differ only in the assignment to marker, which
  // needs its section's address.
  parse(
      "SECTIONS { .text : { *(.text) } .empty : { *(.empty) }"
      " .marked : { *(.marked) marker = .; } }");
  place();
  strip_empty_output_sections();
  EXPECT_EQ(output_sections(), ".text");
  EXPECT_TRUE(output_section_get(".empty", 0, false)->ignored);
  output_section_statement *marked = output_section_get(".marked", 0, false);
  // The statement stays in use so that marker can get its value, while EXCLUDE keeps the empty
  // section out of the output file. The .empty statement is ignored altogether.
  EXPECT_FALSE(marked->ignored);
  EXPECT_NE(marked->section->flags & EXCLUDE, 0u);
}

}  // namespace
