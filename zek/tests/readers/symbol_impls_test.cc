// The address-class implementation table: the plain classes, what the
// registrations refuse, the last free slot, and symbols that take their
// class and operations from their entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "zek/dwarf/loc.h"
#include "zek/readers/coffread_syms.h"
#include "zek/readers/stabsread.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/zek_test_env.h"

namespace {

value *no_value(symbol *, frame_info *) { return nullptr; }
symbol_needs_kind no_needs(symbol *) { return NEEDS_NOTHING; }
void no_description(symbol *, uint64_t, ui_file *) {}
int no_register(symbol *, zekarch *) { return 0; }
uint64_t no_frame_base(symbol *, frame_info *) { return 0; }
void no_frame_base_location(symbol *, uint64_t, const uint8_t **, size_t *) {}

const symbol_computed_ops complete_computed = {no_value, no_needs, no_description, nullptr};
const symbol_register_ops register_ops = {no_register};
const symbol_block_ops complete_block = {no_frame_base, no_frame_base_location};

class SymbolImplsTest : public zektest::UiTest {};

TEST_F(SymbolImplsTest, PlainClassesAreTheFirstEntries) {
  for (int i = 0; i < LOC_CLASS_COUNT; ++i) {
    const symbol_impl &e = symbol_impls()[i];
    EXPECT_EQ(e.aclass, i);
    EXPECT_EQ(e.ops_computed, nullptr) << i;
    EXPECT_EQ(e.ops_block, nullptr) << i;
    EXPECT_EQ(e.ops_register, nullptr) << i;
  }
  symbol sym;
  EXPECT_EQ(sym.aclass(), LOC_UNDEF);
  sym.set_aclass_index(LOC_TYPEDEF);
  EXPECT_EQ(sym.aclass(), LOC_TYPEDEF);
}

// Each refusal is checked before a slot is taken, so none uses one up.
TEST_F(SymbolImplsTest, RegistrationsRefuseWrongClassesAndIncompleteTables) {
  const symbol_computed_ops no_describe = {no_value, no_needs, nullptr, nullptr};
  const symbol_computed_ops no_read = {nullptr, no_needs, no_description, nullptr};
  const symbol_computed_ops no_read_needs = {no_value, nullptr, no_description, nullptr};
  const symbol_block_ops no_location = {no_frame_base, nullptr};
  const struct {
    std::function<void()> call;
    const char *condition;
  } cases[] = {
      {[] { register_symbol_computed_impl(LOC_STATIC, &complete_computed); },
       "aclass == LOC_COMPUTED"},
      {[] { register_symbol_computed_impl(LOC_COMPUTED, nullptr); }, "ops != NULL"},
      {[&] { register_symbol_computed_impl(LOC_COMPUTED, &no_describe); },
       "ops->describe_location != NULL"},
      {[&] { register_symbol_computed_impl(LOC_COMPUTED, &no_read_needs); },
       "ops->get_symbol_read_needs != NULL"},
      {[&] { register_symbol_computed_impl(LOC_COMPUTED, &no_read); },
       "ops->read_variable != NULL"},
      {[] { register_symbol_block_impl(LOC_COMPUTED, &complete_block); }, "aclass == LOC_BLOCK"},
      {[] { register_symbol_block_impl(LOC_BLOCK, nullptr); }, "ops != NULL"},
      {[&] { register_symbol_block_impl(LOC_BLOCK, &no_location); },
       "ops->find_frame_base_location != NULL"},
      {[] { register_symbol_register_impl(LOC_ARG, &register_ops); },
       "aclass == LOC_REGISTER || aclass == LOC_REGPARM_ADDR"},
  };
  for (const auto &c : cases)
    EXPECT_NE(
        internal_error_of(c.call).find(std::string("Assertion `") + c.condition + "' failed."),
        std::string::npos)
        << c.condition;
}

// Another reader's tables say they are none of DWARF's, so they are never
// taken as its.  The table may be full here, so a child puts them in the
// plain entries of its own copy.
TEST_F(SymbolImplsTest, OnlyDwarfsOwnTablesAreTakenAsDwarfs) {
  auto ask = [] {
    symbol_impl_table &table = symbol_impl_record();
    table.entries[LOC_COMPUTED].ops_computed = &complete_computed;
    table.entries[LOC_BLOCK].ops_block = &complete_block;
    symbol sym;
    sym.set_aclass_index(LOC_COMPUTED);
    if (symbol_dwarf_location_ops(&sym) != nullptr) std::_Exit(1);
    sym.set_aclass_index(LOC_BLOCK);
    if (symbol_dwarf_frame_base_ops(&sym) != nullptr) std::_Exit(2);
    std::_Exit(0);
  };
  EXPECT_EXIT(ask(), ::testing::ExitedWithCode(0), "");
}

// The readers' own registrations run first, as at start-up; whatever is
// left is filled in a child, whose next registration must be refused.
TEST_F(SymbolImplsTest, RegistrationPastTheLastSlotIsAnInternalError) {
  auto fill_the_table = [this] {
    register_dwarf_symbol_impls();
    register_stab_symbol_impls();
    register_coff_symbol_impls();
    int last = -1;
    std::string problem = internal_error_of([&] {
      for (int i = 0; i <= MAX_SYMBOL_IMPLS; ++i) {
        int index = i % 2 == 0 ? register_symbol_computed_impl(LOC_COMPUTED, &complete_computed)
                               : register_symbol_register_impl(LOC_REGPARM_ADDR, &register_ops);
        if (last >= 0 && index != last + 1) std::_Exit(3);
        last = index;
      }
    });
    if (problem.find("Assertion `result < MAX_SYMBOL_IMPLS' failed.") == std::string::npos)
      std::_Exit(4);
    // Every slot was given out, the last one being the table's last.
    std::_Exit(last == MAX_SYMBOL_IMPLS - 1 ? 0 : 5);
  };
  EXPECT_EXIT(fill_the_table(), ::testing::ExitedWithCode(0), "");
}

TEST_F(SymbolImplsTest, SymbolsTakeClassAndOperationsFromTheirEntry) {
  register_dwarf_symbol_impls();
  const struct {
    int index;
    address_class aclass;
    const void *computed, *block;
  } cases[] = {
      {dwarf_symbol_impls().locexpr, LOC_COMPUTED, &dwarf2_locexpr_funcs, nullptr},
      {dwarf_symbol_impls().loclist, LOC_COMPUTED, &dwarf2_loclist_funcs, nullptr},
      {dwarf_symbol_impls().locexpr_block, LOC_BLOCK, nullptr,
       &dwarf2_block_frame_base_locexpr_funcs},
      {dwarf_symbol_impls().loclist_block, LOC_BLOCK, nullptr,
       &dwarf2_block_frame_base_loclist_funcs},
      {LOC_COMPUTED, LOC_COMPUTED, nullptr, nullptr},
      {LOC_BLOCK, LOC_BLOCK, nullptr, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_GE(c.index, 0);
    symbol sym;
    sym.set_aclass_index(c.index);
    EXPECT_EQ(sym.aclass(), c.aclass);
    EXPECT_EQ(static_cast<const void *>(sym.impl().ops_computed), c.computed);
    EXPECT_EQ(static_cast<const void *>(sym.impl().ops_block), c.block);
    EXPECT_EQ(static_cast<const void *>(symbol_dwarf_location_ops(&sym)), c.computed);
    EXPECT_EQ(static_cast<const void *>(symbol_dwarf_frame_base_ops(&sym)), c.block);
  }
  // Registered once, however often the reader starts.
  int before = dwarf_symbol_impls().locexpr;
  register_dwarf_symbol_impls();
  EXPECT_EQ(dwarf_symbol_impls().locexpr, before);
}

}  // namespace
