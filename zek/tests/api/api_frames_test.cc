// The front ends' one rule for which symbols a frame's variable lists show:
// every address class, listed or not.
#include <gtest/gtest.h>

#include <set>

#include "zek/api/symbol_handles.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_handles.h"

namespace zektest {
namespace {

TEST(FrameListsSymbol, OnlyTheClassesWithAValueInTheFrame) {
  const std::set<int> listed = {LOC_STATIC,       LOC_REGISTER, LOC_ARG,     LOC_REF_ARG,
                                LOC_REGPARM_ADDR, LOC_LOCAL,    LOC_COMPUTED};
  for (int c = 0; c < LOC_CLASS_COUNT; ++c) {
    symbol sym;
    sym.set_aclass_index(c);
    EXPECT_EQ(handle_of(&sym).listed_by_frames(), listed.count(c) == 1) << "address class " << c;
  }
}

}  // namespace
}  // namespace zektest
