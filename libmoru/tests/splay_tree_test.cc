// Tests of the splay-tree map: splaying to the root, replacement with the
// delete callbacks, removal, neighbours, ordered walks and degenerate trees.
#include "libmoru/splay_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/support/param_name.h"

namespace {

// Drives an ordered map of integer words through its C-style interface and reads map->root and the
// child links directly to check the shape of the tree. The delete callbacks note_key and
// note_value append to two vectors shared by the tests, so a test can see what the map released
// and how often. SetUp clears these vectors for the fixture's tests; a test outside the fixture
// that reads them has to clear them itself. keys_in_order turns the map into a plain list, which
// must stay sorted however the nodes were rotated.
std::vector<splay_map_key> deleted_keys;
std::vector<splay_map_value> deleted_values;
void note_key(splay_map_key k) { deleted_keys.push_back(k); }
void note_value(splay_map_value v) { deleted_values.push_back(v); }

std::vector<splay_map_key> keys_in_order(splay_map *map) {
  std::vector<splay_map_key> keys;
  // The callback captures nothing, so it converts to a plain function pointer; the vector reaches
  // it through the void pointer. Its result 0 keeps the walk going.
  splay_map_foreach(
      map,
      [](splay_map_node *n, void *d) {
        static_cast<std::vector<splay_map_key> *>(d)->push_back(n->key);
        return 0;
      },
      &keys);
  return keys;
}

class SplayMap : public ::testing::Test {
 protected:
  void SetUp() override {
    // Deleting a map also runs the callbacks, so the TearDown of an earlier test leaves its keys
    // and values here.
    deleted_keys.clear();
    deleted_values.clear();
    map_ = splay_map_new(splay_map_compare_ints, note_key, note_value);
  }
  void TearDown() override {
    if (map_ != nullptr) splay_map_delete(map_);
  }
  splay_map *map_;
};

TEST_F(SplayMap, EveryLookupBringsItsNodeToTheRoot) {
  for (splay_map_key k = 1; k <= 5; ++k) splay_map_insert(map_, k, k * 10);
  // The order jumps between both ends (1, 5), visits the middle, and asks twice running for 1,
  // which is then already the root. Rotations may change the shape but not the sorted list.
  for (splay_map_key k : {1, 5, 3, 2, 4, 1, 1, 5}) {
    splay_map_node *n = splay_map_lookup(map_, k);
    ASSERT_NE(n, nullptr) << k;
    EXPECT_EQ(n->value, k * 10);
    EXPECT_EQ(map_->root, n);
    EXPECT_EQ(keys_in_order(map_), (std::vector<splay_map_key>{1, 2, 3, 4, 5}));
  }
  EXPECT_EQ(splay_map_lookup(map_, 6), nullptr);
  EXPECT_EQ(splay_map_lookup(map_, 0), nullptr);
}

TEST_F(SplayMap, ReinsertingAKeyReleasesTheOldWordsOnce) {
  splay_map_insert(map_, 7, 70);
  splay_map_insert(map_, 8, 80);
  // Key 7 is no longer the latest insertion, so this must find the old node, bring it to the root
  // and swap 70 for 71. Both key words are 7, so the check counts releases and cannot tell which
  // of the two words was released.
  splay_map_node *n = splay_map_insert(map_, 7, 71);
  EXPECT_EQ(map_->root, n);
  EXPECT_EQ(n->value, 71u);
  EXPECT_EQ(deleted_keys, (std::vector<splay_map_key>{7}));
  EXPECT_EQ(deleted_values, (std::vector<splay_map_value>{70}));
  EXPECT_EQ(keys_in_order(map_).size(), 2u);
}

TEST_F(SplayMap, RemovingARootWithTwoSubtreesKeepsTheRest) {
  for (splay_map_key k : {50, 20, 80, 10, 30, 70, 90, 60}) splay_map_insert(map_, k, k);
  // The lookup splays 50 to the root, with 10, 20 and 30 on its left and the larger keys on its
  // right, so the removal has to join two non-empty subtrees.
  splay_map_lookup(map_, 50);
  ASSERT_NE(map_->root->left, nullptr);
  ASSERT_NE(map_->root->right, nullptr);
  splay_map_remove(map_, 50);
  EXPECT_EQ(deleted_keys, (std::vector<splay_map_key>{50}));
  EXPECT_EQ(keys_in_order(map_), (std::vector<splay_map_key>{10, 20, 30, 60, 70, 80, 90}));
  // The walk above proves order; these lookups prove that each remaining key can also be reached
  // by comparison from the root.
  for (splay_map_key k : {10, 20, 30, 60, 70, 80, 90})
    EXPECT_NE(splay_map_lookup(map_, k), nullptr) << k;
  splay_map_remove(map_, 55);  // absent: nothing happens
  EXPECT_EQ(deleted_keys.size(), 1u);
  for (splay_map_key k : {10, 20, 30, 60, 70, 80, 90}) splay_map_remove(map_, k);
  EXPECT_EQ(map_->root, nullptr);
}

// The expected neighbours are int to leave room for a negative marker. The stored keys run from 10
// to 40, so the casts to int in the test lose nothing.
struct NeighbourCase {
  splay_map_key key;
  int predecessor;  // -1: none
  int successor;
};

class Neighbours : public ::testing::TestWithParam<NeighbourCase> {};

// Neighbours are strict: the stored key 30 gives 20 and 40, not itself, while the absent key 25
// gives 20 and 30.
TEST_P(Neighbours, OfStoredAndAbsentKeys) {
  splay_map *map = splay_map_new(splay_map_compare_ints, nullptr, nullptr);
  for (splay_map_key k : {10, 20, 30, 40}) splay_map_insert(map, k, 0);
  const NeighbourCase c = GetParam();
  splay_map_node *p = splay_map_predecessor(map, c.key);
  splay_map_node *s = splay_map_successor(map, c.key);
  // p and s point into the map, so they are read before it is deleted.
  EXPECT_EQ(p == nullptr ? -1 : int(p->key), c.predecessor);
  EXPECT_EQ(s == nullptr ? -1 : int(s->key), c.successor);
  splay_map_delete(map);
}

INSTANTIATE_TEST_SUITE_P(Keys, Neighbours,
                         ::testing::Values(NeighbourCase{5, -1, 10}, NeighbourCase{10, -1, 20},
                                           NeighbourCase{25, 20, 30}, NeighbourCase{30, 20, 40},
                                           NeighbourCase{40, 30, -1}, NeighbourCase{45, 40, -1}),
                         [](const testing::TestParamInfo<NeighbourCase> &p) {
                           // Test names may hold only letters, digits and underscores and must
                           // differ, which holds as no key occurs twice.
                           return "key_" + std::to_string(p.param.key);
                         });

TEST(SplayMapEmpty, QueriesOfAnEmptyMap) {
  splay_map *map = splay_map_new(splay_map_compare_pointers, nullptr, nullptr);
  EXPECT_EQ(splay_map_predecessor(map, 1), nullptr);
  EXPECT_EQ(splay_map_successor(map, 1), nullptr);
  EXPECT_EQ(splay_map_min(map), nullptr);
  EXPECT_EQ(splay_map_max(map), nullptr);
  EXPECT_EQ(splay_map_lookup(map, 1), nullptr);
  // The callback would return 1, so a result of 0 shows that it was not called.
  EXPECT_EQ(splay_map_foreach(
                map, [](splay_map_node *, void *) { return 1; }, nullptr),
            0);
  splay_map_delete(map);
}

TEST_F(SplayMap, ForeachStopsAtTheFirstNonzeroResult) {
  for (splay_map_key k = 1; k <= 10; ++k) splay_map_insert(map_, k, 0);
  std::vector<splay_map_key> seen;
  const int result = splay_map_foreach(
      map_,
      [](splay_map_node *n, void *d) {
        // The key is noted before the result is chosen, so 4, the node that stops the walk, is
        // itself in the list.
        static_cast<std::vector<splay_map_key> *>(d)->push_back(n->key);
        return n->key == 4 ? 42 : 0;
      },
      &seen);
  EXPECT_EQ(result, 42);
  EXPECT_EQ(seen, (std::vector<splay_map_key>{1, 2, 3, 4}));
  EXPECT_EQ(splay_map_min(map_)->key, 1u);
  EXPECT_EQ(splay_map_max(map_)->key, 10u);
}

TEST(SplayMapComparisons, ReadyMadeCallbacks) {
  EXPECT_EQ(splay_map_compare_ints(0xffffffffu, 1), -1);    // -1 < 1 as signed
  EXPECT_EQ(splay_map_compare_ints(0x100000005ull, 5), 0);  // high half ignored
  EXPECT_EQ(splay_map_compare_ints(3, 2), 1);
  // The same words as in the first check order the other way here, because pointers compare
  // unsigned.
  EXPECT_EQ(splay_map_compare_pointers(0xffffffffu, 1), 1);
  EXPECT_EQ(splay_map_compare_pointers(2, 2), 0);
  const char *a = "abc", *b = "abd";
  // Only the sign is checked, as a string comparison promises no particular magnitude.
  EXPECT_LT(
      splay_map_compare_strings(reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b)), 0);
}

TEST(SplayMapOwnership, StringKeysFreedByTheCallbacks) {
  splay_map *map =
      splay_map_new(splay_map_compare_strings, splay_map_free_pointer, splay_map_free_pointer);
  // Each insertion hands over two fresh heap copies. The second "apple" replaces the first, so the
  // words it displaces must be freed by the callbacks too.
  for (const char *word : {"pear", "apple", "fig", "apple"})
    splay_map_insert(map, reinterpret_cast<uintptr_t>(strdup(word)),
                     reinterpret_cast<uintptr_t>(strdup(word)));
  const char *probe = "fig";
  splay_map_node *n = splay_map_lookup(map, reinterpret_cast<uintptr_t>(probe));
  ASSERT_NE(n, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char *>(n->value), "fig");
  // The probe is a string literal that matches by its text. The callback must receive the key
  // stored in the node, since freeing the probe would be invalid.
  splay_map_remove(map, reinterpret_cast<uintptr_t>(probe));
  splay_map_delete(map);  // the leak checker sees anything left behind
}

// An allocator that counts its blocks, so the map's own release is visible.
int live_blocks = 0;
// The counter arrives through the data pointer given when the map was made, and the matching free
// function gets the same pointer.
void *counting_allocate(size_t size, void *data) {
  ++*static_cast<int *>(data);
  return std::malloc(size);
}
void counting_free(void *block, void *data) {
  --*static_cast<int *>(data);
  std::free(block);
}

TEST(SplayMapOwnership, CallerAllocatorGetsEveryBlockBack) {
  splay_map *map = splay_map_new_with_allocator(splay_map_compare_ints, nullptr, nullptr,
                                                counting_allocate, counting_free, &live_blocks);
  // 37 and 50 share no factor, so the keys 0, 37, 24, 11 and so on are 50 distinct values in mixed
  // order, with no replacement to disturb the count.
  for (splay_map_key k = 0; k < 50; ++k) splay_map_insert(map, (k * 37) % 50, k);
  // One block for each of the 50 nodes and one for the map itself.
  EXPECT_EQ(live_blocks, 51);
  splay_map_delete(map);
  EXPECT_EQ(live_blocks, 0);
}

TEST(SplayMapDegenerate, HundredThousandAscendingKeysWalkAndDelete) {
  // This test does not use the fixture, so it drops keys left by earlier tests before it counts
  // its own.
  deleted_keys.clear();
  splay_map *map = splay_map_new(splay_map_compare_pointers, note_key, nullptr);
  constexpr splay_map_key count = 100000;
  for (splay_map_key k = 0; k < count; ++k)
    splay_map_insert(map, k, k);  // each insertion hangs the old root to the left: a list
  splay_map_key expected = 0;
  bool ordered = true;
  // The walk passes on a single void pointer, so this bundles the addresses of both locals.
  struct Walk {
    splay_map_key *expected;
    bool *ordered;
  } walk{&expected, &ordered};
  // With the tree one long list, a walk or deletion that recursed once per level would need about
  // 100000 stack frames.
  EXPECT_EQ(splay_map_foreach(
                map,
                [](splay_map_node *n, void *d) {
                  auto *w = static_cast<Walk *>(d);
                  // The expected key advances on a mismatch too, so at the end it equals the
                  // number of nodes visited.
                  if (n->key != (*w->expected)++) *w->ordered = false;
                  return 0;
                },
                &walk),
            0);
  EXPECT_TRUE(ordered);
  EXPECT_EQ(expected, count);
  splay_map_delete(map);
  EXPECT_EQ(deleted_keys.size(), count);
}

}  // namespace
