// Tests of the open-addressing hash table: the size table's remainders,
// growth and shrinking, deleted-slot reuse, walking, clearing, allocators
// and the ready-made hashes.
#include "libmoru/hashtab.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "tests/support/param_name.h"

namespace {

// Elements are small integers stored as pointers (never 0 or 1).
void *as_element(uintptr_t v) { return reinterpret_cast<void *>(v << 1 | 0x100); }
// Undoes the shift of as_element but keeps its marker bit, so the hash of v is v | 0x80: 3 gives
// 131, which is 5 modulo 7. Values below 128 stay distinct.
hashval_t int_hash(const void *e) {
  return static_cast<hashval_t>(reinterpret_cast<uintptr_t>(e) >> 1);
}
// Elements are numbers dressed as pointers, so they are compared as they are and must not be
// dereferenced.
int int_equal(const void *a, const void *b) { return a == b; }

// The delete callback receives nothing but the element, so the count is global. Tests that use it
// reset it first.
int deleted_calls = 0;
void count_delete(void *) { ++deleted_calls; }

TEST(HashSizes, RemaindersMatchDivisionForEveryRow) {
  std::mt19937 rng(12345);
  for (const htab_prime_row &row : htab_prime_table) {
    // The quotient steps from 0 to 1 at the divisor, so the values around prime and prime - 2 are
    // tried along with the ends of the 32-bit range.
    std::vector<uint32_t> samples = {
        0,          1,           row.prime - 1, row.prime,  row.prime + 1, row.prime - 2,
        0x7fffffff, 0x80000000u, 0xfffffffeu,   0xffffffffu};
    for (int i = 0; i < 2000; ++i) samples.push_back(rng());
    for (uint32_t x : samples) {
      ASSERT_EQ(htab_mod_by(x, row.prime, row.inverse, row.shift), x % row.prime)
          << row.prime << " " << x;
      // The second divisor has its own inverse but shares the shift of the row, so the one shift
      // has to be right for both.
      ASSERT_EQ(htab_mod_by(x, row.prime - 2, row.inverse_m2, row.shift), x % (row.prime - 2))
          << row.prime << " " << x;
    }
  }
}

TEST(HashSizes, CreationRoundsUpToAListedPrime) {
  // A size that is itself listed is kept, while one more moves to the next prime: 7 stays 7, 8
  // becomes 13.
  static const std::pair<size_t, size_t> cases[] = {{0, 7},  {1, 7},     {7, 7},
                                                    {8, 13}, {251, 251}, {252, 509}};
  for (auto [asked, got] : cases) {
    htab_t t = htab_new(asked, int_hash, int_equal, nullptr);
    EXPECT_EQ(htab_capacity(t), got) << asked;
    EXPECT_EQ(t->prime_index, higher_prime_index(asked));
    htab_destroy(t);
  }
  // 4294967291 is the last size that can be served, so its index is that of the last row.
  EXPECT_EQ(higher_prime_index(4294967291ul), 29u);
}

TEST(HashSizesDeathTest, BeyondTheLargestPrimeAborts) {
  EXPECT_DEATH(higher_prime_index(4294967292ul), "Cannot find prime bigger than 4294967292\n");
}

void insert(htab_t t, uintptr_t v) {
  // INSERT only reserves a slot; the caller has to store the element. The assertion leaves this
  // helper before a null slot is written.
  void **slot = htab_find_slot(t, as_element(v), INSERT);
  ASSERT_NE(slot, nullptr);
  *slot = as_element(v);
}

TEST(HashTable, GrowsAndShrinksThroughThePrimeList) {
  htab_t t = htab_new(0, int_hash, int_equal, nullptr);
  std::vector<std::pair<int, size_t>> growth;
  for (uintptr_t v = 1; v <= 100; ++v) {
    const size_t before = htab_capacity(t);
    insert(t, v);
    if (htab_capacity(t) != before) growth.emplace_back(int(v), htab_capacity(t));
  }
  // Growth comes before an insertion once used * 4 >= capacity * 3, and the new size is the
  // smallest listed prime of at least twice the live count. With 6 of 7 used, 24 >= 21, so the 7th
  // insertion grows to 13 (from 12). With 10 of 13 used, 40 >= 39, so the 11th grows to 31 (from
  // 20).
  const std::vector<std::pair<int, size_t>> expected = {
      {7, 13}, {11, 31}, {25, 61}, {47, 127}, {97, 251}};
  EXPECT_EQ(growth, expected);
  for (uintptr_t v = 1; v <= 100; ++v) ASSERT_EQ(htab_lookup(t, as_element(v)), as_element(v)) << v;

  // Removal leaves markers and does not resize, so the capacity is still 251 with ten elements
  // left. The compacting walk is what shrinks it.
  for (uintptr_t v = 11; v <= 100; ++v) htab_remove(t, as_element(v));
  EXPECT_EQ(htab_element_count(t), 10u);
  EXPECT_EQ(htab_capacity(t), 251u);
  int visited = 0;
  htab_walk_compacting(
      t,
      [](void **, void *n) {
        ++*static_cast<int *>(n);
        return 1;
      },
      &visited);
  EXPECT_EQ(visited, 10);
  EXPECT_EQ(htab_capacity(t), 31u);  // smallest prime >= 2 * 10
  EXPECT_EQ(t->deleted_count, 0u);

  // At 31 slots a compacting walk no longer shrinks, however empty.
  for (uintptr_t v = 2; v <= 10; ++v) htab_remove(t, as_element(v));
  htab_walk_compacting(
      t, [](void **, void *) { return 1; }, nullptr);
  EXPECT_EQ(htab_capacity(t), 31u);
  EXPECT_EQ(htab_lookup(t, as_element(1)), as_element(1));
  htab_destroy(t);
}

TEST(HashTable, ChurnOfDeletedMarkersShrinksOnInsert) {
  htab_t t = htab_new(251, int_hash, int_equal, nullptr);
  for (uintptr_t v = 1; v <= 10; ++v) insert(t, v);
  // Insert-and-remove leaves deleted markers that count as used; at 3/4 the
  // next insertion rebuilds the table for its 10 live elements.
  uintptr_t v = 1000;
  // The loop ends with the insertion that rebuilds the table, at 189 used slots of 251 (756 >=
  // 753). That element is not removed again, because the capacity has already changed.
  for (; v < 20000 && htab_capacity(t) == 251; ++v) {
    insert(t, v);
    if (htab_capacity(t) == 251) htab_remove(t, as_element(v));
  }
  EXPECT_EQ(htab_capacity(t), 31u);
  // Ten original elements plus the one whose insertion caused the rebuild.
  EXPECT_EQ(htab_element_count(t), 11u);
  EXPECT_EQ(t->deleted_count, 0u);
  for (uintptr_t w = 1; w <= 10; ++w) EXPECT_EQ(htab_lookup(t, as_element(w)), as_element(w));
  // The loop stepped v once more after its last insertion, so v - 1 is the element still present.
  EXPECT_EQ(htab_lookup(t, as_element(v - 1)), as_element(v - 1));
  htab_destroy(t);
}

// Slots filled in a table of 7, and the capacity expected after one more INSERT search.
struct RehashCase {
  int used;
  size_t capacity_after;
};

class InsertAtThreshold : public ::testing::TestWithParam<RehashCase> {};

TEST_P(InsertAtThreshold, RehashesBeforeSearchingEvenForPresentKeys) {
  htab_t t = htab_new(7, int_hash, int_equal, nullptr);
  // Direct slot fills keep the count below the check until the last one.
  for (int v = 1; v <= GetParam().used; ++v) insert(t, uintptr_t(v));
  ASSERT_EQ(htab_capacity(t), 7u);
  // Key 1 is already present and nothing is added, yet with 6 used the search still moves to 13
  // slots, because the load is tested first. Slot pointers taken earlier do not survive such a
  // call. With 5 used, 20 < 21 and the table stays.
  void **slot = htab_find_slot(t, as_element(1), INSERT);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(*slot, as_element(1));
  EXPECT_EQ(htab_capacity(t), GetParam().capacity_after);
  htab_destroy(t);
}

INSTANTIATE_TEST_SUITE_P(SevenSlots, InsertAtThreshold,
                         ::testing::Values(RehashCase{5, 7}, RehashCase{6, 13}),
                         [](const testing::TestParamInfo<RehashCase> &p) {
                           // googletest accepts only letters, digits and underscores in these
                           // names.
                           return "used_" + std::to_string(p.param.used);
                         });

TEST(HashTable, RemovedSlotIsReusedWithoutGrowingUsedCount) {
  deleted_calls = 0;
  htab_t t = htab_new(31, int_hash, int_equal, count_delete);
  for (uintptr_t v = 1; v <= 5; ++v) insert(t, v);
  // Kept across the removal to look at the slot itself. This works because no rebuild happens in
  // between: 5 of 31 is far below the limit.
  void **before = htab_find_slot(t, as_element(3), NO_INSERT);
  htab_remove(t, as_element(3));
  EXPECT_EQ(deleted_calls, 1);
  EXPECT_EQ(*before, HTAB_DELETED_SLOT);
  EXPECT_EQ(htab_element_count(t), 4u);
  const size_t used = t->used_count;
  // The search passes the deleted marker, finds no equal element behind it and returns the
  // marker's slot, reset to empty, instead of taking a fresh one.
  void **again = htab_find_slot(t, as_element(3), INSERT);
  EXPECT_EQ(again, before);
  EXPECT_EQ(*again, HTAB_EMPTY_SLOT);
  *again = as_element(3);
  // Deleted slots count as used, so taking one back changes the deleted count and not the used
  // count.
  EXPECT_EQ(t->used_count, used);
  EXPECT_EQ(t->deleted_count, 0u);
  htab_remove(t, as_element(77));  // absent: nothing happens
  EXPECT_EQ(deleted_calls, 1);
  htab_destroy(t);
  // One call from the removal and five from destroying the live elements.
  EXPECT_EQ(deleted_calls, 6);
}

TEST(HashTable, NoInsertOfAbsentKeyOnlyCountsTheSearch) {
  htab_t t = htab_new(7, int_hash, int_equal, nullptr);
  insert(t, 1);
  const size_t used = t->used_count;
  const uint32_t searches = t->search_count;
  EXPECT_EQ(htab_find_slot(t, as_element(2), NO_INSERT), nullptr);
  EXPECT_EQ(htab_lookup(t, as_element(2)), nullptr);
  EXPECT_EQ(t->used_count, used);
  // The failed find and the failed lookup count as one search each.
  EXPECT_EQ(t->search_count, searches + 2);
  EXPECT_GE(htab_collision_ratio(t), 0.0);
  htab_destroy(t);
  htab_t fresh = htab_new(7, int_hash, int_equal, nullptr);
  // No search has been made yet, so the ratio must be 0 and not a division by zero.
  EXPECT_EQ(htab_collision_ratio(fresh), 0.0);
  htab_destroy(fresh);
}

TEST(HashTable, WalkVisitsLiveSlotsInOrderAndStopsOnZero) {
  htab_t t = htab_new(7, int_hash, int_equal, nullptr);
  int calls = 0;
  htab_walk(
      t,
      [](void **, void *n) {
        ++*static_cast<int *>(n);
        return 1;
      },
      &calls);
  EXPECT_EQ(calls, 0);
  for (uintptr_t v = 1; v <= 4; ++v) insert(t, v);
  std::vector<void **> seen;
  htab_walk(
      t,
      [](void **slot, void *s) {
        static_cast<std::vector<void **> *>(s)->push_back(slot);
        return 1;
      },
      &seen);
  ASSERT_EQ(seen.size(), 4u);
  // All slots lie in one array, so rising addresses mean that the walk goes from front to back.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
  calls = 0;
  htab_walk(
      t,
      [](void **, void *n) {
        ++*static_cast<int *>(n);
        return 0;
      },
      &calls);
  EXPECT_EQ(calls, 1);
  htab_destroy(t);
}

// Requested size and the capacity left after clearing. 131071 is listed and kept; 131072 is
// rounded up to a larger prime, and that array is exchanged for one of 251 slots.
struct ClearCase {
  size_t size;
  size_t capacity_after;
};

class ClearTable : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearTable, LargeArraysAreReplacedSmallOnesZeroed) {
  deleted_calls = 0;
  htab_t t = htab_new(GetParam().size, int_hash, int_equal, count_delete);
  for (uintptr_t v = 1; v <= 50; ++v) insert(t, v);
  // Clearing resets the element counts but keeps the search statistics, so the value from before
  // is what must remain.
  const uint32_t searches = t->search_count;
  htab_clear(t);
  EXPECT_EQ(deleted_calls, 50);
  EXPECT_EQ(htab_capacity(t), GetParam().capacity_after);
  EXPECT_EQ(htab_element_count(t), 0u);
  EXPECT_EQ(t->used_count, 0u);
  EXPECT_EQ(t->search_count, searches);
  EXPECT_EQ(htab_lookup(t, as_element(5)), nullptr);
  // The cleared table has to stay usable, whether its array was zeroed or replaced.
  insert(t, 5);
  EXPECT_EQ(htab_lookup(t, as_element(5)), as_element(5));
  htab_destroy(t);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClearTable,
                         ::testing::Values(ClearCase{131071, 131071}, ClearCase{131072, 251},
                                           ClearCase{251, 251}),
                         [](const testing::TestParamInfo<ClearCase> &p) {
                           return "size_" + std::to_string(p.param.size);
                         });

TEST(HashTableDeathTest, FreeSlotOfForeignOrEmptySlotAborts) {
  htab_t t = htab_new(7, int_hash, int_equal, nullptr);
  void *outside = nullptr;
  // The address lies outside the slot array. The next call uses a real slot that holds no element.
  // Both abort in a child process, so the table here stays intact.
  EXPECT_DEATH(htab_free_slot(t, &outside), "");
  EXPECT_DEATH(htab_free_slot(t, &t->slots[0]), "");
  insert(t, 1);
  void **slot = htab_find_slot(t, as_element(1), NO_INSERT);
  htab_free_slot(t, slot);
  EXPECT_EQ(htab_element_count(t), 0u);
  htab_destroy(t);
}

// A context allocator that counts blocks and can be told to fail.
struct Pool {
  int live = 0;
  // -1 means no limit. A positive number counts down with each allocation, and at 0 the next ones
  // return null.
  int fail_after = -1;  // allocations allowed before failing
};

void *pool_alloc(void *context, size_t count, size_t size) {
  auto *pool = static_cast<Pool *>(context);
  // Refused before live is raised, so a failed request does not look like a leaked block.
  if (pool->fail_after == 0) return nullptr;
  if (pool->fail_after > 0) --pool->fail_after;
  ++pool->live;
  return std::calloc(count, size);
}

void pool_free(void *context, void *block) {
  --static_cast<Pool *>(context)->live;
  std::free(block);
}

TEST(HashAllocators, ContextAllocatorPairsEveryBlock) {
  Pool pool;
  htab_t t = htab_create_with_arg(0, int_hash, int_equal, nullptr, &pool, pool_alloc, pool_free);
  ASSERT_NE(t, nullptr);
  for (uintptr_t v = 1; v <= 40; ++v) insert(t, v);
  // The header and the current slot array. Forty insertions grow the table three times (13, 31,
  // 61), and each growth must release the array it replaces.
  EXPECT_EQ(pool.live, 2);
  htab_destroy(t);
  EXPECT_EQ(pool.live, 0);

  Pool failing;
  failing.fail_after = 1;  // header yes, slots no
  EXPECT_EQ(htab_create_with_arg(0, int_hash, int_equal, nullptr, &failing, pool_alloc, pool_free),
            nullptr);
  // When the slots cannot be allocated, the header that was already obtained has to be given back.
  EXPECT_EQ(failing.live, 0);
}

TEST(HashAllocators, FailedGrowthLeavesTheTableIntact) {
  Pool pool;
  htab_t t = htab_create_with_arg(7, int_hash, int_equal, nullptr, &pool, pool_alloc, pool_free);
  for (uintptr_t v = 1; v <= 6; ++v) insert(t, v);
  pool.fail_after = 0;
  // With 6 of 7 used this insertion must grow first, so the failed allocation shows up as a null
  // slot. The old array may be released only after a new one exists.
  EXPECT_EQ(htab_find_slot(t, as_element(9), INSERT), nullptr);
  EXPECT_EQ(htab_capacity(t), 7u);
  for (uintptr_t v = 1; v <= 6; ++v) EXPECT_EQ(htab_lookup(t, as_element(v)), as_element(v));
  pool.fail_after = -1;
  htab_destroy(t);
  EXPECT_EQ(pool.live, 0);
}

TEST(HashFunctions, StringHash) {
  EXPECT_EQ(htab_string_hash(""), 0u);
  EXPECT_EQ(htab_string_hash("a"), 4294967280u);
  // Each step is h * 67 + c - 113 in 32 bits. "a" alone gives 97 - 113 = -16, which wraps to
  // 4294967280.
  EXPECT_EQ(htab_string_hash("ab"), (97u - 113u) * 67u + 98u - 113u);
  // Bytes count as unsigned: 0xff adds 255, not -1, whatever the signedness of char.
  EXPECT_EQ(htab_string_hash("\xff"), 255u - 113u);
}

TEST(HashFunctions, JenkinsHashIgnoresAlignmentAndSeesEveryByte) {
  unsigned char buffer[64];
  for (int i = 0; i < 64; ++i) buffer[i] = static_cast<unsigned char>(i * 37 + 5);
  for (uint32_t length = 0; length <= 30; ++length) {
    const hashval_t base = jenkins_hash(buffer + 8, length, 7);
    // Bytes of shifted outside the copied range stay uninitialised, so a hash that reads beyond
    // its length could differ from base.
    unsigned char shifted[64];
    std::memcpy(shifted + 3, buffer + 8, length);
    EXPECT_EQ(jenkins_hash(shifted + 3, length, 7), base) << length;
    // A different starting value must change the hash, even for length 0.
    EXPECT_NE(jenkins_hash(buffer + 8, length, 8), base) << length;
    for (uint32_t i = 0; i < length; ++i) {
      shifted[3 + i] ^= 1;
      EXPECT_NE(jenkins_hash(shifted + 3, length, 7), base) << length << " byte " << i;
      // Restores the byte, so that each round differs from the base in one bit only.
      shifted[3 + i] ^= 1;
    }
  }
}

TEST(HashFunctions, PointerCallbacks) {
  static int a, b;
  EXPECT_EQ(htab_hash_pointer(&a), pointer_hash(&a));
  EXPECT_NE(pointer_hash(&a), pointer_hash(&b));
  EXPECT_TRUE(htab_eq_pointer(&a, &a));
  EXPECT_FALSE(htab_eq_pointer(&a, &b));
  htab_t t = htab_new(7, htab_hash_pointer, htab_eq_pointer, nullptr);
  *htab_find_slot(t, &a, INSERT) = &a;
  EXPECT_EQ(htab_lookup(t, &a), &a);
  EXPECT_EQ(htab_lookup(t, &b), nullptr);
  htab_destroy(t);
}

}  // namespace
