// Map-file lines: common symbols and their columns, input sections with
// long names and relaxed sizes, region attributes, and assignments whose
// value comes from the symbol table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ld/lang/map_file.h"
#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/tests/lang/layout_test_support.h"

namespace {

// Sends the map file to a memory stream, so that a test can call single printing functions and
// compare the exact text.
class map_lines : public ldtest::layout_test {
 protected:
  // The base class goes first because its start_link sets up the link state that receives the
  // stream.
  void SetUp() override {
    layout_test::SetUp();
    the_link().config.map_file = open_memstream(&buffer_, &size_);
  }
  void TearDown() override {
    // Closing comes before freeing, as fclose may still write to the buffer and move it. The
    // stream never frees the buffer itself.
    std::fclose(the_link().config.map_file);
    std::free(buffer_);
    layout_test::TearDown();
  }
  std::string text() {
    // buffer_ and size_ are only up to date after a flush or a close. The text covers everything
    // printed since SetUp.
    std::fflush(the_link().config.map_file);
    return std::string(buffer_, size_);
  }

 private:
  char *buffer_ = nullptr;
  size_t size_ = 0;
};

TEST_F(map_lines, CommonSymbolColumns) {
  input_statement *in = add_input("data.o", {{".bss", ALLOC, 0, 2}});
  map_print_common_symbol("small", 4, in->the_file);
  // The size is 2 to the power 32, the first value that does not fit in 8 hex digits.
  map_print_common_symbol("a_name_of_nineteen_", uint64_t{1} << 32, in->the_file);
  std::string t = text();
  std::string header =
      "\nAllocating common symbols\nCommon symbol       size              file\n\n";
  ASSERT_EQ(t.substr(0, header.size()), header);
  std::string rest = t.substr(header.size());
  // The file name starts at column 38 after a 32-bit size.
  std::string first = rest.substr(0, rest.find('\n'));
  EXPECT_EQ(first.find("0x4"), 20u);
  // The path is absolute, so its first slash marks where it begins. Column 38 is also where "file"
  // stands in the header.
  EXPECT_EQ(first.find('/'), 38u) << first;
  // A name of 19 characters gets a line of its own; a size past 32 bits
  // has 16 digits.
  EXPECT_NE(rest.find("a_name_of_nineteen_\n" + std::string(20, ' ') + "0x0000000100000000"),
            std::string::npos)
      << rest;
}

TEST_F(map_lines, LongInputSectionNameBreaksTheLine) {
  input_statement *in =
      add_input("f.o", {{".text.very_long_function_name", ALLOC | CODE | HAS_CONTENTS, 8, 2}});
  vof_section *s = section_of(in, ".text.very_long_function_name");
  map_print_input_section(s, true);
  std::string t = text();
  EXPECT_EQ(t.substr(0, t.find('\n') + 1), " .text.very_long_function_name\n");
  std::string second = t.substr(t.find('\n') + 1);
  // With its leading blank the name takes 30 columns and runs past column 16, where the address
  // belongs. The address therefore moves to a new line, padded to that same column.
  EXPECT_EQ(second.find("0x"), 16u) << second;
}

TEST_F(map_lines, RelaxedSectionShowsItsSizeBefore) {
  input_statement *in = add_input("r.o", {{".text", ALLOC | CODE | HAS_CONTENTS, 8, 2}});
  vof_section *s = section_of(in, ".text");
  // size stays 8 while raw_size becomes 12, so the two differ and the old size is printed as 0xc.
  s->raw_size = 12;
  map_print_input_section(s, true);
  std::string t = text();
  EXPECT_NE(t.find("\n" + std::string(35, ' ') + "       0xc (size before relaxing)\n"),
            std::string::npos)
      << t;
}

TEST_F(map_lines, RegionAttributesInFixedOrder) {
  print_region_attributes(READONLY | CODE);
  print_region_attributes(LOAD | DATA | ALLOC | CODE | READONLY);
  // The two calls print "xr" and "axrwl" with nothing between them.
  EXPECT_EQ(text(), "xraxrwl");
}

TEST_F(map_lines, UnusedProvideAndSelfReference) {
  // The final value of foo is 8 + 4 = 0xc. Working out foo + 4 again while printing would give
  // 0x10, so the expected 0xc shows that the value is read from the symbol. Nothing refers to bar,
  // so its PROVIDE defines nothing.
  parse("foo = 8; foo = foo + 4; PROVIDE(bar = 1);");
  run_assignments(phase_final);
  advance_layout_pass();  // as the map walk does: a new pass
  for (link_statement *s = the_link().statements->statement_list_main.head; s != nullptr;
       s = s->next)
    if (s->kind == statement_kind::assignment)
      map_print_statement(s, the_link().statements->absolute_output_section);
  std::string t = text();
  std::string blank(16, ' ');
  EXPECT_NE(t.find(blank + "[0x000000000000000c]" + blank + "foo = (foo + 0x4)\n"),
            std::string::npos)
      << t;
  // "[!provide]" has 10 characters and 8 blanks follow, which makes 18, the width of 0x with 16
  // digits.
  EXPECT_NE(t.find(blank + "[!provide]" + std::string(8, ' ') + blank + "PROVIDE (bar, 0x1)\n"),
            std::string::npos)
      << t;
}

}  // namespace
