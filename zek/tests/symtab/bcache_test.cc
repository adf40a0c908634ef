// The byte cache: one copy per distinct block, the half-hash filter, the
// growth schedule and the statistics report.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zek/symtab/bcache.h"
#include "zek/tests/zek_test_env.h"

namespace {

uint64_t constant_hash(const void *, size_t) { return 0x12345678; }

class BcacheTest : public zektest::UiTest {};

TEST_F(BcacheTest, EqualBlocksShareOneCopy) {
  zek::bcache cache;
  bool added = false;
  char first[] = "main";
  const void *a = cache.insert(first, 4, &added);
  EXPECT_TRUE(added);
  std::strcpy(first, "xxxx");  // the cache keeps its own copy
  const void *b = cache.insert("main", 4, &added);
  EXPECT_FALSE(added);
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::memcmp(a, "main", 4), 0);
  EXPECT_EQ(cache.unique_count(), 1u);
  EXPECT_EQ(cache.insert_count(), 2u);
  // A prefix is a different block.
  EXPECT_NE(cache.insert("mai", 3), a);
}

TEST_F(BcacheTest, EqualHashesAreSeparatedByTheComparison) {
  zek::bcache cache(constant_hash);
  const void *a = cache.insert("abcd", 4);
  const void *b = cache.insert("wxyz", 4);
  EXPECT_NE(a, b);
  EXPECT_EQ(cache.half_hash_misses(), 1u);
  EXPECT_EQ(cache.insert("wxyz", 4), b);
}

TEST_F(BcacheTest, EmptyBlockIsStoredOnce) {
  zek::bcache cache;
  EXPECT_EQ(cache.storage_bytes_used(), 0u);
  const void *a = cache.insert("", 0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(cache.insert("", 0), a);
  EXPECT_EQ(cache.unique_count(), 1u);
  EXPECT_GT(cache.storage_bytes_used(), 0u);
}

TEST_F(BcacheTest, GrowsAfterFiveEntriesABucket) {
  zek::bcache cache;
  cache.insert("x", 1);
  EXPECT_EQ(cache.bucket_count(), 1021u);
  std::vector<const void *> kept;
  for (int i = 1; i < 5 * 1021; ++i) {
    std::string s = "name" + std::to_string(i);
    kept.push_back(cache.insert(s.data(), s.size()));
  }
  EXPECT_EQ(cache.unique_count(), 5105u);
  EXPECT_EQ(cache.bucket_count(), 1021u);
  // The next insertion, a duplicate too, first grows the table; stored
  // copies do not move.
  EXPECT_EQ(cache.insert("x", 1), cache.insert("x", 1));
  EXPECT_EQ(cache.bucket_count(), 2053u);
  EXPECT_EQ(cache.insert("name7", 5), kept[6]);
}

// Hashes that differ only below the half hash's bits, and hashes wider
// than 32 bits, whose high bits place a block after the table grows.
// (Two blocks 1021 apart: one bucket of the first table, one half hash.)
uint64_t low_bits_hash(const void *bytes, size_t length) {
  return 0x12340000u | (length && static_cast<const unsigned char *>(bytes)[0] == 'a' ? 0 : 1021);
}
uint64_t wide_hash(const void *bytes, size_t length) {
  uint64_t h = 0;
  for (size_t i = 0; i < length; ++i) h = h * 131 + static_cast<const unsigned char *>(bytes)[i];
  return h << 32 | (h & 0xffff);
}

TEST_F(BcacheTest, HashesBelowTheHalfHashStillCountAMiss) {
  zek::bcache cache(low_bits_hash);
  const void *a = cache.insert("abcd", 4);
  const void *b = cache.insert("wxyz", 4);
  EXPECT_NE(a, b);
  EXPECT_EQ(cache.half_hash_misses(), 1u);
  EXPECT_EQ(cache.insert("abcd", 4), a);
  EXPECT_EQ(cache.insert("wxyz", 4), b);
  EXPECT_EQ(cache.half_hash_misses(), 2u);
}

TEST_F(BcacheTest, WideHashesFindTheirBlocksAfterGrowing) {
  zek::bcache cache(wide_hash);
  std::vector<const void *> kept;
  for (int i = 0; i < 3 * 5 * 1021; ++i) {
    std::string s = "name" + std::to_string(i);
    kept.push_back(cache.insert(s.data(), s.size()));
  }
  EXPECT_GT(cache.bucket_count(), 2053u);
  for (int i = 0; i < 3 * 5 * 1021; ++i) {
    std::string s = "name" + std::to_string(i);
    bool added = true;
    ASSERT_EQ(cache.insert(s.data(), s.size(), &added), kept[size_t(i)]) << s;
    EXPECT_FALSE(added);
  }
}

// One chain for every block: a lookup walks it newest first and counts a
// miss for each entry it passes; growing the table moves the entries one by
// one to the head of their chain, which turns the chain round.
TEST_F(BcacheTest, ChainsAreWalkedNewestFirstAndTurnedRoundByGrowth) {
  zek::bcache cache(constant_hash);
  const int count = 5 * 1021 - 1;
  std::vector<const void *> kept;
  for (int i = 0; i < count; ++i) {
    std::string s = "n" + std::to_string(i);
    kept.push_back(cache.insert(s.data(), s.size()));
  }
  uint64_t misses = uint64_t(count) * (count - 1) / 2;
  EXPECT_EQ(cache.half_hash_misses(), misses);
  // Before growing, the newest is met first, the oldest last.
  EXPECT_EQ(cache.insert("n5103", 5), kept[5103]);
  EXPECT_EQ(cache.half_hash_misses(), misses);
  EXPECT_EQ(cache.insert("n3", 2), kept[3]);
  EXPECT_EQ(cache.half_hash_misses(), misses += 5100);
  const void *last = cache.insert("last", 4);
  EXPECT_EQ(cache.half_hash_misses(), misses += 5104);
  EXPECT_EQ(cache.bucket_count(), 1021u);
  // This lookup grows the table first: now the oldest leads.
  EXPECT_EQ(cache.insert("n0", 2), kept[0]);
  EXPECT_EQ(cache.bucket_count(), 2053u);
  EXPECT_EQ(cache.half_hash_misses(), misses);
  EXPECT_EQ(cache.insert("n5103", 5), kept[5103]);
  EXPECT_EQ(cache.half_hash_misses(), misses += 5103);
  EXPECT_EQ(cache.insert("last", 4), last);
  EXPECT_EQ(cache.half_hash_misses(), misses += 5104);
  // A new block passes every entry and then leads the chain.
  const void *added = cache.insert("new", 3);
  EXPECT_EQ(cache.half_hash_misses(), misses += 5105);
  EXPECT_EQ(cache.insert("new", 3), added);
  EXPECT_EQ(cache.half_hash_misses(), misses);
}

TEST_F(BcacheTest, StatisticsOfAnEmptyCache) {
  zek::bcache cache;
  cache.print_statistics("empty");
  const std::string text = out_.string();
  EXPECT_NE(text.find("  M_Cached 'empty' statistics:\n"), std::string::npos);
  EXPECT_NE(text.find("    Percentage of duplicates, by count: (not applicable)\n"),
            std::string::npos);
  EXPECT_NE(text.find("    Average entry size: (not applicable)\n"), std::string::npos);
  EXPECT_NE(text.find("    Average hash chain length: (not applicable)\n"), std::string::npos);
  EXPECT_NE(text.find("    Hash table size:             0\n"), std::string::npos);
}

TEST_F(BcacheTest, StatisticsCountDuplicates) {
  zek::bcache cache;
  cache.insert("abcd", 4);
  cache.insert("abcd", 4);
  cache.print_statistics("names");
  const std::string text = out_.string();
  EXPECT_NE(text.find("    Total object count:  2\n"), std::string::npos);
  EXPECT_NE(text.find("    Unique object count: 1\n"), std::string::npos);
  EXPECT_NE(text.find("    Percentage of duplicates, by count:  50%\n"), std::string::npos);
  EXPECT_NE(text.find("    Max entry size:     4\n"), std::string::npos);
}

}  // namespace
