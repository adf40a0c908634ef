// The assembler's string hash: insertion, replacement, lookups of a key's
// prefix, move-to-front and the bucket hash itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assembler/hash.h"
#include "tests/support/param_name.h"

namespace {

int one = 1, two = 2, three = 3;

TEST(Hash, AddKeepsTheFirstValuePutReplacesIt) {
  hash_table_ptr t = hash_make_sized(7);
  EXPECT_EQ(hash_add(t.get(), "x", &one), nullptr);
  EXPECT_STREQ(hash_add(t.get(), "x", &two), "exists");
  EXPECT_EQ(hash_get(t.get(), "x"), &one);
  hash_put(t.get(), "x", &two);
  EXPECT_EQ(hash_get(t.get(), "x"), &two);
}

TEST(Hash, ChangeOnlyReplaces) {
  hash_table_ptr t = hash_make_sized(7);
  EXPECT_EQ(hash_change(t.get(), "k", &one), nullptr);
  EXPECT_EQ(hash_get(t.get(), "k"), nullptr);
  hash_put(t.get(), "k", &one);
  EXPECT_EQ(hash_change(t.get(), "k", &two), &one);
  EXPECT_EQ(hash_get(t.get(), "k"), &two);
}

TEST(Hash, GetNMatchesTheWholeStoredKey) {
  hash_table_ptr t = hash_make_sized(7);
  const char *key = "xyz";
  hash_put(t.get(), std::string_view(key, 2), &one);
  EXPECT_EQ(hash_get_n(t.get(), "xyz", 2), &one);
  EXPECT_EQ(hash_get(t.get(), "xyz"), nullptr);
  EXPECT_EQ(hash_get(t.get(), "x"), nullptr);
}

TEST(Hash, FoundKeyMovesToTheBucketHead) {
  hash_table_ptr t = hash_make_sized(1);  // one bucket: every key chains
  hash_put(t.get(), "a", &one);
  hash_put(t.get(), "b", &two);
  hash_put(t.get(), "c", &three);
  ASSERT_EQ(t->head(0)->value, &three);
  EXPECT_EQ(hash_get(t.get(), "a"), &one);
  EXPECT_EQ(t->head(0)->value, &one);
  EXPECT_EQ(t->head(0)->next->value, &three);
}

TEST(Hash, DeleteUnlinksAndReturnsTheValue) {
  hash_table_ptr t = hash_make_sized(1);
  hash_put(t.get(), "a", &one);
  hash_put(t.get(), "b", &two);
  EXPECT_EQ(hash_delete(t.get(), "a", false), &one);
  EXPECT_EQ(hash_get(t.get(), "a"), nullptr);
  EXPECT_EQ(hash_get(t.get(), "b"), &two);
  EXPECT_EQ(hash_delete(t.get(), "a", false), nullptr);
}

TEST(Hash, EmptyKeyIsValid) {
  EXPECT_EQ(hash_string(""), 0u);
  hash_table_ptr t = hash_make_sized(7);
  EXPECT_EQ(hash_add(t.get(), "", &one), nullptr);
  EXPECT_EQ(hash_get(t.get(), ""), &one);
}

TEST(Hash, WalkVisitsEveryEntry) {
  hash_table_ptr t = hash_make_sized(3);
  const char *keys[] = {"alpha", "beta", "gamma", "delta"};
  for (const char *k : keys) hash_put(t.get(), k, &one);
  int seen = 0;
  hash_walk(
      t.get(), [](const char *, size_t, void *, void *data) { ++*static_cast<int *>(data); },
      &seen);
  EXPECT_EQ(seen, 4);
}

// A full-sized table makes its buckets' storage as names arrive: every name
// is found, walked once in bucket order, counted and deleted wherever its
// bucket lies, the last bucket included.
TEST(Hash, FullSizedTableFindsWalksAndDeletesEveryName) {
  hash_table_ptr t = hash_make_sized(65537);
  std::vector<std::string> keys;
  for (int i = 0; i < 3000; ++i) keys.push_back("name" + std::to_string(i));
  for (const std::string &k : keys) ASSERT_EQ(hash_add(t.get(), k, &one), nullptr);
  for (const std::string &k : keys) ASSERT_EQ(hash_get(t.get(), k), &one) << k;
  EXPECT_EQ(hash_get(t.get(), "absent"), nullptr);
  struct walk {
    std::vector<uint32_t> buckets;
  } w;
  hash_walk(
      t.get(),
      [](const char *key, size_t length, void *, void *data) {
        static_cast<walk *>(data)->buckets.push_back(
            uint32_t(hash_string(std::string_view(key, length)) % 65537));
      },
      &w);
  ASSERT_EQ(w.buckets.size(), keys.size());
  EXPECT_TRUE(std::is_sorted(w.buckets.begin(), w.buckets.end()));
  // The last bucket sits in a chunk that reaches past the table's end.
  std::string last;
  for (int i = 0; last.empty(); ++i)
    if (hash_string("k" + std::to_string(i)) % 65537 == 65536) last = "k" + std::to_string(i);
  hash_put(t.get(), last, &two);
  EXPECT_EQ(t->head(65536)->value, &two);
  char *text = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&text, &size);
  hash_print_statistics(stream, "test", t.get());
  std::fclose(stream);
  EXPECT_NE(std::string(text).find("\t3001 elements\n\t65537 table size\n"), std::string::npos)
      << text;
  std::free(text);
  for (const std::string &k : keys) ASSERT_EQ(hash_delete(t.get(), k, false), &one) << k;
  EXPECT_EQ(hash_get(t.get(), keys[0]), nullptr);
  EXPECT_EQ(hash_get(t.get(), last), &two);
}

// Bucket hashes worked out by hand from the mixing steps: each character
// (as a signed byte) times 2^17 + 1, folded with h ^= h >> 2, then the
// length the same way.
struct HashCase {
  const char *name;
  std::string key;
  uint64_t hash;
};

const HashCase hash_cases[] = {
    {"one_letter", "a", 0xc9a064},
    {"two_letters", "ab", 0x1a8e8d4},
    {"high_byte_is_signed", "\xff", 0xf005a001},
};

class HashValue : public testing::TestWithParam<HashCase> {};

TEST_P(HashValue, Mixing) { EXPECT_EQ(hash_string(GetParam().key), GetParam().hash); }

INSTANTIATE_TEST_SUITE_P(Cases, HashValue, testing::ValuesIn(hash_cases),
                         [](const testing::TestParamInfo<HashCase> &p) {
                           return testsupport::param_name(p.param.name);
                         });

}  // namespace
