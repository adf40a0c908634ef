// Constructor sets and cross references: the priority of constructor
// names, the table a set becomes (sorted or in arrival order), sets the
// objects define themselves, the --cref listing and the as-needed
// snapshots of the reference table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ld/lang/cref.h"
#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/script/grammar.h"
#include "ld/tests/lang/layout_test_support.h"
#include "tests/support/param_name.h"

namespace {

// Constructor names, constructor sets and cross references are each driven through the linker's
// own functions and checked by the text or state they leave. The set tests add elements to a hash
// entry with add_set_element, turn them into statements with build_constructor_sets, and read
// constructor_list back as text. The cross reference tests record symbols with add_cross_reference
// and compare the printed listing, before and after a snapshot is restored. Both fixtures build on
// layout_test, which supplies the input files.
struct priority_case {
  const char *name;
  int priority;
};

const priority_case priority_cases[] = {
    {"_GLOBAL_.I.00100", 100},
    {"__GLOBAL_$D$65535", 65535},
    {"_GLOBAL_.I.7x", 7},
    {"GLOBAL_.I.1", 1},
    {"_GLOBAL_.X.1", -1},
    {"_GLOBAL_.I$1", -1},
    {"_GLOBAL_.I.", -1},
    {"_GLOBAL_", -1},
    {"main", -1},
    {"", -1},
};

class priorities : public ::testing::TestWithParam<priority_case> {};

TEST_P(priorities, Value) { EXPECT_EQ(constructor_priority(GetParam().name), GetParam().priority); }

INSTANTIATE_TEST_SUITE_P(ld, priorities, ::testing::ValuesIn(priority_cases), [](const auto &c) {
  // gtest does not accept an empty test name, so the row with the empty string needs one of its
  // own.
  return c.param.name[0] == '\0' ? std::string("empty") : testsupport::param_name(c.param.name);
});

class constructor_sets : public ldtest::layout_test {
 protected:
  void SetUp() override {
    // The override hides the base version, so it has to be called here, ahead of the lines that
    // add an input.
    layout_test::SetUp();
    input = add_input("ctors.o", {{".text", ALLOC | LOAD | CODE | HAS_CONTENTS, 64, 2}});
    text = section_of(input, ".text");
    set = vof_link_hash_lookup(the_link().link_info.hash, "__CTOR_LIST__", true, true, false);
    ASSERT_NE(set, nullptr);
  }

  // The statements the sets became, one per line.
  static std::string table() {
    std::string out;
    for (link_statement *s = the_link().statements->constructor_list.head; s != nullptr;
         s = s->next) {
      if (s->kind == statement_kind::assignment)
        out += expression_text(static_cast<assignment_statement *>(s)->expression);
      else if (s->kind == statement_kind::data)
        out += std::string(expression_token_text(static_cast<data_statement *>(s)->type)) + " " +
               expression_text(static_cast<data_statement *>(s)->expression);
      // Written for every statement, so one of a kind not handled above shows up as an empty line
      // instead of vanishing.
      out += "\n";
    }
    return out;
  }

  input_statement *input = nullptr;
  vof_section *text = nullptr;
  vof_link_hash_entry *set = nullptr;
};

TEST_F(constructor_sets, ThreeElementsMakeCountEntriesAndEnd) {
  add_set_element(set, VOF_RELOC_32, "a", text, 0);
  add_set_element(set, VOF_RELOC_32, "b", text, 8);
  add_set_element(set, VOF_RELOC_32, "c", text, 16);
  build_constructor_sets();
  std::string t = table();
  EXPECT_EQ(t.substr(0, t.find("LONG")), ". = ALIGN (0x4)\n__CTOR_LIST__ = .\n");
  EXPECT_NE(t.find("LONG 0x3\n"), std::string::npos) << t;
  // With fewer than 9 characters the subtraction below would wrap around and substr would throw.
  ASSERT_GE(t.size(), 9u);
  EXPECT_EQ(t.substr(t.size() - 9), "LONG 0x0\n") << t;
  size_t entries = 0;
  // Stepping on by one after a match keeps find from returning the same place again. Five entries
  // are the count, the three elements and the closing zero.
  for (size_t at = 0; (at = t.find("LONG", at)) != std::string::npos; ++at) ++entries;
  EXPECT_EQ(entries, 5u) << t;
  EXPECT_NE(text->flags & KEEP, 0u);
}

TEST_F(constructor_sets, SortPutsTheHighestPriorityFirst) {
  add_set_element(set, VOF_RELOC_32, "_GLOBAL_.I.00100", text, 0);
  // Added after the lower priority, so plain arrival order would print the two lines the other way
  // round.
  add_set_element(set, VOF_RELOC_32, "_GLOBAL_.I.65535", text, 4);
  the_link().grammar->sort_constructors = true;
  ::testing::internal::CaptureStdout();
  FILE *map = std::tmpfile();
  the_link().config.map_file = map;
  build_constructor_sets();
  // Cleared before the file is closed, so that the link does not keep a pointer to a closed
  // stream.
  the_link().config.map_file = nullptr;
  ::testing::internal::GetCapturedStdout();
  std::rewind(map);
  char buffer[512] = {};
  size_t got = std::fread(buffer, 1, sizeof buffer - 1, map);
  std::fclose(map);
  EXPECT_EQ(std::string(buffer, got),
            "\nSet                 Symbol\n\n"
            "__CTOR_LIST__       _GLOBAL_.I.65535\n"
            "__CTOR_LIST__       _GLOBAL_.I.00100\n");
}

TEST_F(constructor_sets, SetDefinedByAnObjectMakesNoTable) {
  add_set_element(set, VOF_RELOC_32, "a", text, 0);
  // The type tells which member of the union u is in use, so it is set together with u.def.
  set->type = link_hash_defined;
  set->u.def.section = text;
  set->u.def.value = 0;
  build_constructor_sets();
  EXPECT_EQ(the_link().statements->constructor_list.head, nullptr);
}

TEST_F(constructor_sets, DifferentRelocsFailTheLink) {
  add_set_element(set, VOF_RELOC_32, "a", text, 0);
  // The first element fixes the relocation for the whole set, so a 16-bit entry cannot join a
  // 32-bit one.
  auto r = ldtest::run_capturing([&] { add_set_element(set, VOF_RELOC_16, "b", text, 0); });
  EXPECT_EQ(r.err, "ld: Different relocs used in set __CTOR_LIST__\n");
  // The error does not end the program: the call returns, and the failure is kept in this flag.
  EXPECT_FALSE(the_link().config.make_executable);
}

// SPARC ELF has no constructor relocation: the set is reported and skipped.
TEST_F(constructor_sets, UnsupportedRelocationSkipsTheSet) {
  // The relocation is accepted when the element is added; the error appears only when the table is
  // built.
  add_set_element(set, VOF_RELOC_CTOR, "a", text, 0);
  auto r = ldtest::run_capturing([] { build_constructor_sets(); });
  EXPECT_NE(
      r.err.find("ld: elf32-sparc does not support reloc VOF_RELOC_CTOR for set __CTOR_LIST__\n"),
      std::string::npos)
      << r.err;
  EXPECT_EQ(the_link().statements->constructor_list.head, nullptr);
  EXPECT_FALSE(the_link().config.make_executable);
}

TEST_F(constructor_sets, BuiltOnlyOnce) {
  add_set_element(set, VOF_RELOC_32, "a", text, 0);
  build_constructor_sets();
  std::string first = table();
  // A second call that added the statements again would make the text longer than the first.
  build_constructor_sets();
  EXPECT_EQ(table(), first);
}

class cross_references : public ldtest::layout_test {
 protected:
  static std::string listing() {
    FILE *f = std::tmpfile();
    print_cross_references(f);
    // A stream must be repositioned between writing and reading, and the reading has to start at
    // the beginning.
    std::rewind(f);
    std::string out;
    char buffer[256];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, got);
    std::fclose(f);
    return out;
  }
};

TEST_F(cross_references, NothingRecordedSaysNoSymbols) {
  // The headings are printed even for an empty table. "Symbol" and 44 blanks put "File" at column
  // 50, counted from zero.
  EXPECT_EQ(listing(),
            "\nCross Reference Table\n\nSymbol" + std::string(44, ' ') + "File\nNo symbols\n");
}

TEST_F(cross_references, SnapshotRestoresTheTableOfAnUnneededLibrary) {
  input_statement *a = add_input("a.o", {{".text", ALLOC | CODE | HAS_CONTENTS, 4, 2}});
  input_statement *lib = add_input("lib.so", {{".text", ALLOC | CODE | HAS_CONTENTS, 4, 2}});
  add_cross_reference("foo", a->the_file, vof_und_section_ptr, 0);
  // Mode 0 saves the table and mode 1 brings it back, so what is recorded between the two calls is
  // what gets dropped.
  EXPECT_TRUE(cref_as_needed_snapshot(lib->the_file, 0));
  add_cross_reference("foo", lib->the_file, section_of(lib, ".text"), 0);
  add_cross_reference("bar", lib->the_file, section_of(lib, ".text"), 0);
  std::string with_library = listing();
  // Shows that "bar" did get in, without which its absence after the restore would prove nothing.
  EXPECT_NE(with_library.find("bar"), std::string::npos);
  EXPECT_TRUE(cref_as_needed_snapshot(lib->the_file, 1));
  std::string restored = listing();
  EXPECT_EQ(restored.find("bar"), std::string::npos) << restored;
  // The library must also be gone from "foo", a symbol that was in the table before the snapshot.
  EXPECT_EQ(restored.find("lib.so"), std::string::npos) << restored;
  // Any mode other than those it knows is refused; 3 stands for them here.
  EXPECT_FALSE(cref_as_needed_snapshot(lib->the_file, 3));
}

TEST_F(cross_references, TableMadeAfterTheSnapshotGoesAway) {
  input_statement *lib = add_input("lib.so", {{".text", ALLOC | CODE | HAS_CONTENTS, 4, 2}});
  // Nothing has been recorded yet, so the snapshot is of an empty state and restoring it must lead
  // back to "No symbols".
  EXPECT_TRUE(cref_as_needed_snapshot(lib->the_file, 0));
  add_cross_reference("bar", lib->the_file, section_of(lib, ".text"), 0);
  EXPECT_TRUE(cref_as_needed_snapshot(lib->the_file, 1));
  EXPECT_NE(listing().find("No symbols"), std::string::npos);
}

}  // namespace
