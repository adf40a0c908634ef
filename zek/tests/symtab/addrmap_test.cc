// Address maps: gaps filled without replacing what is mapped, merging of
// equal neighbours, the fixed copy's search and relocation, and walking.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "libmoru/obstack.h"
#include "zek/symtab/addrmap.h"

namespace {

class AddrmapTest : public ::testing::Test {
 protected:
  void SetUp() override { obstack_init(&ob_); }
  void TearDown() override { obstack_free(&ob_, nullptr); }
  std::vector<std::pair<uint64_t, void *>> transitions(const addrmap *map) {
    std::vector<std::pair<uint64_t, void *>> out;
    addrmap_walk(
        map,
        [](void *data, uint64_t start, void *obj) {
          static_cast<std::vector<std::pair<uint64_t, void *>> *>(data)->emplace_back(start, obj);
          return 0;
        },
        &out);
    return out;
  }
  obstack ob_;
  int a_ = 0, b_ = 0;
};

TEST_F(AddrmapTest, EmptyMapFindsNothing) {
  addrmap *fixed = addrmap_create_fixed(addrmap_create_mutable(&ob_), &ob_);
  for (uint64_t addr : {uint64_t{0}, uint64_t{0x1000}, UINT64_MAX})
    EXPECT_EQ(addrmap_find(fixed, addr), nullptr);
}

TEST_F(AddrmapTest, LaterRangesOnlyFillGaps) {
  addrmap *map = addrmap_create_mutable(&ob_);
  addrmap_set_empty(map, 0x1000, 0x1fff, &a_);
  addrmap_set_empty(map, 0x1800, 0x27ff, &b_);
  using T = std::vector<std::pair<uint64_t, void *>>;
  EXPECT_EQ(transitions(map), (T{{0x1000, &a_}, {0x2000, &b_}, {0x2800, nullptr}}));
  addrmap *fixed = addrmap_create_fixed(map, &ob_);
  const struct {
    uint64_t addr;
    void *want;
  } cases[] = {{0xfff, nullptr}, {0x1000, &a_}, {0x1800, &a_},    {0x1fff, &a_},
               {0x2000, &b_},    {0x27ff, &b_}, {0x2800, nullptr}};
  for (const auto &c : cases) EXPECT_EQ(addrmap_find(fixed, c.addr), c.want) << c.addr;
}

TEST_F(AddrmapTest, WholeRangeHasNoEndTransition) {
  addrmap *map = addrmap_create_mutable(&ob_);
  addrmap_set_empty(map, 0, UINT64_MAX, &a_);
  using T = std::vector<std::pair<uint64_t, void *>>;
  EXPECT_EQ(transitions(map), (T{{0, &a_}}));
  addrmap *fixed = addrmap_create_fixed(map, &ob_);
  EXPECT_EQ(transitions(fixed), (T{{0, nullptr}, {0, &a_}}));
  for (uint64_t addr : {uint64_t{0}, uint64_t{77}, UINT64_MAX})
    EXPECT_EQ(addrmap_find(fixed, addr), &a_);
}

TEST_F(AddrmapTest, AdjacentRangesOfOneObjectMerge) {
  addrmap *map = addrmap_create_mutable(&ob_);
  addrmap_set_empty(map, 0x100, 0x1ff, &a_);
  addrmap_set_empty(map, 0x200, 0x2ff, &a_);
  using T = std::vector<std::pair<uint64_t, void *>>;
  EXPECT_EQ(transitions(map), (T{{0x100, &a_}, {0x300, nullptr}}));
}

TEST_F(AddrmapTest, RelocationMovesEveryTransition) {
  addrmap *map = addrmap_create_mutable(&ob_);
  addrmap_set_empty(map, 0x1000, 0x1fff, &a_);
  addrmap *fixed = addrmap_create_fixed(map, &ob_);
  addrmap_relocate(fixed, 0x100);
  EXPECT_EQ(addrmap_find(fixed, 0x1000), nullptr);
  EXPECT_EQ(addrmap_find(fixed, 0x1100), &a_);
  EXPECT_EQ(addrmap_find(fixed, 0x20ff), &a_);
  EXPECT_EQ(addrmap_find(fixed, 0x2100), nullptr);
  EXPECT_EQ(addrmap_find(fixed, 0x50), nullptr);
}

TEST_F(AddrmapTest, WalkStopsAtTheFirstNonZeroResult) {
  addrmap *map = addrmap_create_mutable(&ob_);
  addrmap_set_empty(map, 0x10, 0x1f, &a_);
  addrmap_set_empty(map, 0x30, 0x3f, &b_);
  int calls = 0;
  int result = addrmap_walk(
      map,
      [](void *data, uint64_t start, void *) {
        ++*static_cast<int *>(data);
        return start == 0x20 ? 7 : 0;
      },
      &calls);
  EXPECT_EQ(result, 7);
  EXPECT_EQ(calls, 2);
}

}  // namespace
