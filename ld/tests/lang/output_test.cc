// Link orders: data statements in the output's byte order, NOLOAD inputs
// as zeros, padding with the architecture's fill; and the names of split
// sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ld/lang/output.h"
#include "ld/link_run.h"
#include "ld/tests/lang/layout_test_support.h"

namespace {

using ldtest::layout_test;

constexpr uint32_t data = ALLOC | LOAD | HAS_CONTENTS | DATA;

class link_orders : public layout_test {
 protected:
  // Mapping, one allocation pass, the final assignments and the orders.
  void build() {
    // Each step needs the one before: sizing works on the mapped inputs, and the final assignments
    // need the addresses that sizing gives. Data statements may use those symbols, so the orders
    // come last.
    map();
    size();
    run_assignments(phase_final);
    // The orders are hung from map_head, so the list has to be emptied before the first one is
    // added.
    clear_output_section_maps();
    for_each_statement(build_link_order, nullptr);
  }

  // Call this after build() and only for a section that exists in the output, as neither the
  // statement nor its section is checked for null.
  static std::vector<vof_link_order *> orders(const char *name) {
    std::vector<vof_link_order *> out;
    vof_section *s = output_section_get(name, 0, false)->section;
    for (auto *p = static_cast<vof_link_order *>(s->map_head); p != nullptr; p = p->next)
      out.push_back(p);
    return out;
  }

  // Prints the order's byte pattern in hex. u.data.size is the length of that pattern and can be
  // smaller than the order's own size, which is the space it fills.
  static std::string bytes(const vof_link_order *p) {
    std::string out;
    char b[4];
    for (unsigned i = 0; i < p->u.data.size; ++i) {
      std::snprintf(b, sizeof b, "%02x", p->u.data.contents[i]);
      out += b;
    }
    return out;
  }
};

TEST_F(link_orders, DataStatementsAreBigEndianInSparcOutput) {
  parse(
      "SECTIONS { .data 0x100 : { LONG(0x1234) SHORT(0x5678) BYTE(0x9a) QUAD(0x1122334455667788) } "
      "}");
  build();
  std::vector<vof_link_order *> o = orders(".data");
  ASSERT_EQ(o.size(), 4u);
  EXPECT_EQ(bytes(o[0]), "00001234");
  EXPECT_EQ(o[0]->offset, 0u);
  EXPECT_EQ(bytes(o[1]), "5678");
  EXPECT_EQ(o[1]->offset, 4u);
  EXPECT_EQ(bytes(o[2]), "9a");
  EXPECT_EQ(bytes(o[3]), "1122334455667788");
  // Data statements are packed without alignment: LONG takes 0 to 3, SHORT 4 and 5, BYTE 6, so
  // QUAD starts at 7.
  EXPECT_EQ(o[3]->offset, 7u);
}

TEST_F(link_orders, DataStatementsUseSymbolValues) {
  add_input("a.o", {{".data", data, 4, 2}});
  parse("SECTIONS { .data 0x200 : { *(.data) here = .; LONG(here + 1) } }");
  build();
  std::vector<vof_link_order *> o = orders(".data");
  // The input section and the LONG give one order each; the assignment gives none.
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[0]->kind, link_order_indirect);
  // The input covers 0x200 to 0x203, so here is 0x204 and the stored value 0x205.
  EXPECT_EQ(bytes(o[1]), "00000205");
}

TEST_F(link_orders, NoLoadInputInALoadedSectionIsZeros) {
  input_statement *a = add_input("a.o", {{".data", data, 4, 2}, {".zeros", data, 8, 2}});
  // The flag is added to the input section alone; the output section around it is still loaded.
  vof_section_by_name(a->the_file, ".zeros")->flags |= NEVER_LOAD;
  parse("SECTIONS { .data 0x300 : { *(.data) *(.zeros) } }");
  build();
  std::vector<vof_link_order *> o = orders(".data");
  ASSERT_EQ(o.size(), 2u);
  EXPECT_EQ(o[1]->kind, link_order_data);
  EXPECT_EQ(o[1]->size, 8u);
  // The pattern is a single zero byte, repeated to fill the 8 bytes.
  EXPECT_EQ(bytes(o[1]), "00");
}

TEST_F(link_orders, PaddingWithoutFillLeavesThePatternToTheLibrary) {
  // .text ends at 0x402 and .text2 needs a 4-byte boundary, so two bytes of padding lie between
  // them and the section takes three orders.
  add_input("a.o", {{".text", data, 2, 0}, {".text2", data, 4, 2}});
  parse("SECTIONS { .text 0x400 : { *(.text) *(.text2) } }");
  build();
  std::vector<vof_link_order *> o = orders(".text");
  ASSERT_EQ(o.size(), 3u);
  EXPECT_EQ(o[1]->kind, link_order_data);
  EXPECT_EQ(o[1]->offset, 2u);
  EXPECT_EQ(o[1]->size, 2u);
  // An empty pattern means that the script set no fill.
  EXPECT_EQ(o[1]->u.data.size, 0u);
}

TEST_F(link_orders, SectionsWithoutContentsTakeNoOrders) {
  // ALLOC without HAS_CONTENTS takes up memory but has no bytes in the file, so there is nothing
  // to order.
  add_input("a.o", {{".bss", ALLOC, 16, 2}});
  parse("SECTIONS { .bss 0x500 : { *(.bss) } }");
  build();
  EXPECT_TRUE(orders(".bss").empty());
}

struct unsplittable_case {
  const char *name;
  bool unsplittable;
};

class Unsplittable : public ::testing::TestWithParam<unsplittable_case> {};

TEST_P(Unsplittable, ByName) {
  EXPECT_EQ(unsplittable_section_name(GetParam().name), GetParam().unsplittable);
}

// .stab and .strtab are near misses: the first lacks the "str" ending, the second does not start
// with ".stab".
const unsplittable_case unsplittable_cases[] = {
    {".stabstr", true}, {".stab.indexstr", true}, {"$ZEK_STRINGS$", true},
    {".stab", false},   {".text", false},         {".strtab", false},
};

INSTANTIATE_TEST_SUITE_P(Names, Unsplittable, ::testing::ValuesIn(unsplittable_cases),
                         [](const auto &p) {
                           // gtest does not allow dots or dollar signs in these names, so each
                           // becomes an underscore: ".stab" gives "_stab". The results must stay
                           // distinct.
                           std::string n;
                           for (const char *c = p.param.name; *c != '\0'; ++c)
                             n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return n;
                         });

TEST_F(layout_test, SplitSectionNamesCountFromTheBaseName) {
  vof_section *text = vof_new_section_always_with_flags(output_, ".text", data);
  text->vma = 0x1000;
  // Both calls share the counter, so the second goes on from the number the first one reached.
  int counter = 0;
  vof_section *first = clone_split_section(output_, text, ".text", &counter);
  // The name passed in already has a suffix. It is cut back to .text before the new number is
  // added, so the result is .text.2 and not .text.1.1.
  vof_section *second = clone_split_section(output_, text, ".text.1", &counter);
  EXPECT_STREQ(first->name, ".text.1");
  EXPECT_STREQ(second->name, ".text.2");
  EXPECT_EQ(first->flags, text->flags);
  // The clone is a section of the output file, so it is its own output section.
  EXPECT_EQ(first->output_section, first);
  // Cloning also defines a symbol with the new section's name. The lookup creates nothing, so
  // finding an entry proves that the clone made it.
  vof_link_hash_entry *h =
      vof_link_hash_lookup(the_link().link_info.hash, ".text.1", false, false, false);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->u.def.section, first);
}

}  // namespace
