// Sections: creation with and without duplicates, the standard sections,
// unique names, renaming, iteration order and the bounds of contents reads
// and writes.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "libmoru/obstack.h"
#include "tests/support/param_name.h"
#include "vof/target.h"
#include "vof/tests/core_fixtures.h"

namespace {

class Sections : public testing::Test {
 protected:
  void SetUp() override { file_ = vof_test::new_object(&binary_vec); }
  void TearDown() override { _vof_delete_file_object(file_); }
  vof *file_ = nullptr;
};

TEST_F(Sections, DuplicatesOnlyWhenAskedFor) {
  vof_section *first = vof_new_section(file_, ".text");
  ASSERT_NE(first, nullptr);
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_new_section(file_, ".text"), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_none);
  vof_section *second = vof_new_section_always(file_, ".text");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(vof_section_by_name(file_, ".text"), first);
  EXPECT_EQ(vof_next_section_with_same_name(nullptr, first), second);
  EXPECT_EQ(vof_next_section_with_same_name(nullptr, second), nullptr);
  EXPECT_EQ(vof_section_find_or_create(file_, ".text"), first);
  EXPECT_EQ(first->index, 0);
  EXPECT_EQ(second->index, 1);
  EXPECT_EQ(second->id, first->id + 1);
  ASSERT_NE(first->symbol, nullptr);
  EXPECT_EQ(first->symbol->flags, SYM_SECTION);
  EXPECT_EQ(first->symbol->section, first);
}

TEST_F(Sections, StandardNames) {
  EXPECT_EQ(vof_section_find_or_create(file_, "*UND*"), vof_und_section_ptr);
  EXPECT_EQ(vof_section_find_or_create(file_, "*COM*"), vof_com_section_ptr);
  EXPECT_EQ(vof_new_section(file_, "*ABS*"), nullptr);
  EXPECT_EQ(file_->section_count, 0u);
  EXPECT_STREQ(vof_abs_section_ptr->symbol->name, "*ABS*");
  EXPECT_EQ(vof_ind_section_ptr->output_section, vof_ind_section_ptr);
  EXPECT_EQ(*vof_und_section_ptr->symbol_slot, vof_und_section_ptr->symbol);
  EXPECT_TRUE(vof_com_section_ptr->flags & IS_COMMON);
}

// The standard sections are shared by every file: finding one through a file
// leaves it the symbol it had, not one in that file's memory.
TEST(StandardSections, KeepTheirSymbolsPastTheFileThatFoundThem) {
  asymbol *const before = vof_abs_section_ptr->symbol;
  vof *file = vof_test::new_object(&binary_vec);
  ASSERT_EQ(vof_section_find_or_create(file, "*ABS*"), vof_abs_section_ptr);
  _vof_delete_file_object(file);
  EXPECT_EQ(vof_abs_section_ptr->symbol, before);
  EXPECT_STREQ(vof_abs_section_ptr->symbol->name, "*ABS*");
  EXPECT_EQ(*vof_abs_section_ptr->symbol_slot, before);
}

TEST_F(Sections, UniqueNames) {
  vof_new_section(file_, ".foo.1");
  vof_new_section(file_, ".foo.2");
  char *name = vof_get_unique_section_name(file_, ".foo", nullptr);
  EXPECT_STREQ(name, ".foo.3");
  free(name);
  int counter = 5;
  name = vof_get_unique_section_name(file_, ".foo", &counter);
  EXPECT_STREQ(name, ".foo.5");
  EXPECT_EQ(counter, 6);
  free(name);
}

TEST_F(Sections, ManySectionsGrowTheTableAndKeepOrder) {
  std::vector<std::string> names;
  for (int i = 0; i < 200; ++i) names.push_back(".s" + std::to_string(i));
  for (const std::string &n : names) ASSERT_NE(vof_new_section(file_, n.c_str()), nullptr);
  EXPECT_GT(file_->section_table.bucket_count, 13u);
  std::vector<std::string> seen;
  vof_map_over_sections(
      file_,
      [](vof *, vof_section *s, void *data) {
        static_cast<std::vector<std::string> *>(data)->push_back(s->name);
      },
      &seen);
  EXPECT_EQ(seen, names);
  for (const std::string &n : names) EXPECT_NE(vof_section_by_name(file_, n.c_str()), nullptr);
}

TEST_F(Sections, RenameMovesTheEntry) {
  vof_section *s = vof_new_section(file_, ".old");
  vof_section_rename(s, ".new");
  EXPECT_EQ(vof_section_by_name(file_, ".old"), nullptr);
  EXPECT_EQ(vof_section_by_name(file_, ".new"), s);
}

TEST_F(Sections, NothingIsCreatedOrResizedOnceOutputStarted) {
  vof_section *s = vof_new_section(file_, ".a");
  EXPECT_TRUE(vof_set_section_size(s, 10));
  file_->output_started = 1;
  EXPECT_FALSE(vof_set_section_size(s, 20));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_EQ(vof_new_section(file_, ".b"), nullptr);
  EXPECT_EQ(vof_section_find_or_create(file_, ".c"), nullptr);
  EXPECT_EQ(s->size, 10u);
}

TEST_F(Sections, LinkerCreatedAndPredicateLookups) {
  vof_section *plain = vof_new_section(file_, ".got");
  vof_section *made = vof_new_section_always_with_flags(file_, ".got", CREATED_BY_LINKER);
  EXPECT_EQ(vof_linker_created_section(file_, ".got"), made);
  EXPECT_EQ(
      vof_section_by_name_matching(
          file_, ".got", [](vof *, vof_section *s, void *) { return s->index == 0; }, nullptr),
      plain);
}

struct range_case {
  int64_t offset;
  uint64_t count;
  bool ok;
};

class ContentsRange : public testing::TestWithParam<range_case> {};

TEST_P(ContentsRange, ReadsWithinTheSectionOnly) {
  vof *file = vof_test::new_object(&binary_vec);
  file->direction = read_direction;
  vof_section *s = vof_new_section_with_flags(file, ".data", HAS_CONTENTS | CONTENTS_IN_MEMORY);
  uint8_t bytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  s->contents = bytes;
  s->size = 10;
  uint8_t out[16] = {};
  vof_set_error(vof_error_none);
  const range_case &c = GetParam();
  EXPECT_EQ(vof_get_section_contents(file, s, out, c.offset, c.count), c.ok);
  if (!c.ok) {
    EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  } else if (c.count) {
    EXPECT_EQ(out[0], bytes[c.offset]);
  }
  _vof_delete_file_object(file);
}

INSTANTIATE_TEST_SUITE_P(Ranges, ContentsRange,
                         testing::Values(range_case{0, 10, true}, range_case{8, 2, true},
                                         range_case{10, 0, true}, range_case{8, 4, false},
                                         range_case{11, 0, false}, range_case{-1, 1, false},
                                         range_case{2, ~uint64_t{0}, false}),
                         [](const testing::TestParamInfo<range_case> &p) {
                           char name[64];
                           std::snprintf(name, sizeof name, "offset_%s%lld_count_%llx",
                                         p.param.offset < 0 ? "minus" : "",
                                         std::llabs((long long)p.param.offset),
                                         (unsigned long long)p.param.count);
                           return std::string(name);
                         });

TEST(SectionContents, NoContentsReadsZerosAndRawSizeBounds) {
  vof *file = vof_test::new_object(&binary_vec);
  file->direction = read_direction;
  vof_section *bss = vof_new_section_with_flags(file, ".bss", ALLOC);
  bss->size = 64;
  uint8_t out[8];
  memset(out, 0xaa, sizeof out);
  EXPECT_TRUE(vof_get_section_contents(file, bss, out, 56, 8));
  for (uint8_t b : out) EXPECT_EQ(b, 0);
  // A relaxed input section is read within its size before relaxation.
  bss->raw_size = 32;
  EXPECT_FALSE(vof_get_section_contents(file, bss, out, 30, 8));
  vof_section *data = vof_new_section_with_flags(file, ".d", HAS_CONTENTS | CONTENTS_IN_MEMORY);
  data->size = 4;
  EXPECT_FALSE(vof_get_section_contents(file, data, out, 0, 4));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_FALSE(data->flags & CONTENTS_IN_MEMORY);
  _vof_delete_file_object(file);
}

TEST(SectionContents, WritingNeedsContentsRangeAndDirection) {
  vof_test::temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  vof_section *empty = vof_new_section_with_flags(file, ".bss", ALLOC);
  EXPECT_FALSE(vof_set_section_contents(file, empty, "x", 0, 1));
  EXPECT_EQ(vof_last_error(), vof_error_no_contents);
  vof_section *s = vof_new_section_with_flags(file, ".data", HAS_CONTENTS | ALLOC | LOAD);
  ASSERT_TRUE(vof_set_section_size(s, 4));
  EXPECT_FALSE(vof_set_section_contents(file, s, "abcde", 0, 5));
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
  EXPECT_TRUE(vof_set_section_contents(file, s, "abcd", 0, 4));
  EXPECT_FALSE(vof_set_section_size(s, 8));
  EXPECT_TRUE(vof_close_file(file));
  EXPECT_EQ(f.read_all(), "abcd");
}

// ---------------------------------------------------------------------------
// Hash tables and string tables
// ---------------------------------------------------------------------------

TEST(HashTable, GrowsAtThreeQuartersAndKeepsEqualKeysTogether) {
  vof_hash_table table;
  ASSERT_TRUE(vof_hash_table_init_sized(&table, vof_hash_new_entry, sizeof(vof_hash_entry), 13));
  EXPECT_EQ(vof_hash_lookup(&table, "absent", false, false), nullptr);
  EXPECT_EQ(table.entry_count, 0u);
  std::vector<std::string> keys;
  for (int i = 0; i < 9; ++i) keys.push_back("k" + std::to_string(i));
  for (const std::string &k : keys)
    ASSERT_NE(vof_hash_lookup(&table, k.c_str(), true, true), nullptr);
  EXPECT_EQ(table.bucket_count, 13u);
  // Two entries under one key, inserted directly.
  vof_hash_entry *dup1 = vof_hash_insert(&table, "dup", vof_hash_string("dup"));
  EXPECT_EQ(table.bucket_count, 31u);
  vof_hash_entry *dup2 = vof_hash_insert(&table, "dup", vof_hash_string("dup"));
  for (int i = 9; i < 22; ++i) {
    keys.push_back("k" + std::to_string(i));
    vof_hash_lookup(&table, keys.back().c_str(), true, true);
  }
  EXPECT_EQ(table.entry_count, 24u);
  EXPECT_EQ(table.bucket_count, 61u);
  // The newer equal entry stays in front of the older one, adjacent.
  EXPECT_EQ(vof_hash_lookup(&table, "dup", false, false), dup2);
  EXPECT_EQ(vof_hash_chain_next(&table, dup2), dup1);
  for (const std::string &k : keys) {
    vof_hash_entry *e = vof_hash_lookup(&table, k.c_str(), false, false);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->string, k);
  }
  vof_hash_table_release(&table);
}

// A bucket array the table outgrew goes back to the arena (a large table's
// old arrays added up to the size of its last), unless a saved copy of the
// table is to put it back: then it stays whole, as it was.
bool arena_holds_chunk_of(const chunk_arena *arena, const void *block) {
  for (const chunk_arena_chunk *c = arena->chunk_list; c != nullptr; c = c->next)
    if (reinterpret_cast<const char *>(c + 1) == block) return true;
  return false;
}

// Blocks too large for a chunk of small ones each have a chunk of their
// own.  Counted, not looked up by address: a freed array's address may come
// back from malloc for a later chunk.
int large_chunks(const chunk_arena *arena) {
  int n = 0;
  for (const chunk_arena_chunk *c = arena->chunk_list; c != nullptr; c = c->next)
    n += c->saved_cursor != nullptr;
  return n;
}

// The chains as a plain linked table keeps them: each new entry in front of
// its chain, growth moving each run of equal hashes, bucket by bucket, to the
// front of its new chain.  A walk (and so the order of a link's symbols)
// must come out as this model says, whatever the table's own layout.
struct chain_model {
  std::vector<std::vector<vof_hash_entry *>> buckets;
  explicit chain_model(uint32_t count) : buckets(count) {}
  std::vector<vof_hash_entry *> &chain_of(uint64_t hash) { return buckets[hash % buckets.size()]; }
  void grow(uint32_t count) {
    std::vector<std::vector<vof_hash_entry *>> fresh(count);
    for (auto &chain : buckets)
      for (size_t i = 0; i < chain.size();) {
        size_t end = i + 1;
        while (end < chain.size() && chain[end]->hash == chain[i]->hash) ++end;
        auto &to = fresh[chain[i]->hash % count];
        to.insert(to.begin(), chain.begin() + long(i), chain.begin() + long(end));
        i = end;
      }
    buckets = std::move(fresh);
  }
  std::vector<vof_hash_entry *> walk() const {
    std::vector<vof_hash_entry *> order;
    for (const auto &chain : buckets) order.insert(order.end(), chain.begin(), chain.end());
    return order;
  }
};

std::vector<vof_hash_entry *> walk_of(vof_hash_table *table) {
  std::vector<vof_hash_entry *> order;
  vof_hash_for_each(
      table,
      [](vof_hash_entry *e, void *data) {
        static_cast<std::vector<vof_hash_entry *> *>(data)->push_back(e);
        return true;
      },
      &order);
  return order;
}

// An empty table given more buckets afterwards grows and walks as one made
// with them; once it holds an entry, or asked for the count it has, it
// keeps its buckets.
TEST(HashTable, EmptyTableSizedLaterIsAsMadeWithTheSize) {
  vof_hash_table made, later;
  ASSERT_TRUE(vof_hash_table_init_sized(&made, vof_hash_new_entry, sizeof(vof_hash_entry), 509));
  ASSERT_TRUE(vof_hash_table_init_sized(&later, vof_hash_new_entry, sizeof(vof_hash_entry), 13));
  ASSERT_TRUE(vof_hash_size_empty(&later, 509));
  EXPECT_EQ(later.bucket_count, 509u);
  std::vector<std::string> keys;
  for (int i = 0; i < 2000; ++i) keys.push_back("s" + std::to_string(i * 7));
  for (const std::string &key : keys) {
    ASSERT_NE(vof_hash_lookup(&made, key.c_str(), true, false), nullptr);
    ASSERT_NE(vof_hash_lookup(&later, key.c_str(), true, false), nullptr);
  }
  EXPECT_EQ(later.bucket_count, made.bucket_count);
  std::vector<std::string> made_walk, later_walk;
  for (vof_hash_entry *e : walk_of(&made)) made_walk.push_back(e->string);
  for (vof_hash_entry *e : walk_of(&later)) later_walk.push_back(e->string);
  EXPECT_EQ(later_walk, made_walk);
  uint32_t buckets = later.bucket_count;
  ASSERT_TRUE(vof_hash_size_empty(&later, 13));
  EXPECT_EQ(later.bucket_count, buckets);
  vof_hash_table_release(&made);
  vof_hash_table_release(&later);
}

TEST(HashTable, WalkOrderFollowsTheChainsThroughGrowth) {
  vof_hash_table table;
  ASSERT_TRUE(vof_hash_table_init_sized(&table, vof_hash_new_entry, sizeof(vof_hash_entry), 13));
  chain_model model(13);
  std::vector<std::string> keys;
  for (int i = 0; i < 3000; ++i) keys.push_back("k" + std::to_string(i));
  std::vector<vof_hash_entry *> made;
  int growths = 0;
  for (int i = 0; i < 3000; ++i) {
    // Few distinct hashes among the first keys, so that equal hashes meet
    // in runs and apart; then spread ones.
    uint64_t hash = i < 600 ? uint64_t(i % 40) * 7919 : vof_hash_string(keys[size_t(i)].c_str());
    vof_hash_entry *e = vof_hash_insert(&table, keys[size_t(i)].c_str(), hash);
    ASSERT_NE(e, nullptr);
    auto &chain = model.chain_of(hash);
    chain.insert(chain.begin(), e);
    made.push_back(e);
    if (table.bucket_count != model.buckets.size()) {
      model.grow(table.bucket_count);
      ++growths;
      std::vector<vof_hash_entry *> order = walk_of(&table);
      ASSERT_EQ(order, model.walk()) << "after growing to " << table.bucket_count;
      // Right after growing, the nodes lie in the order of the walk.
      for (uint32_t n = 1; n <= table.entry_count; ++n)
        ASSERT_EQ(table.nodes[n].entry, order[n - 1]) << n;
    }
    if (i % 500 == 250) {
      // A renamed entry goes to the front of its new chain.
      vof_hash_entry *moved = made[size_t(i / 2)];
      auto &from = model.chain_of(moved->hash);
      from.erase(std::find(from.begin(), from.end(), moved));
      vof_hash_rename(&table, keys[size_t(i / 3)].c_str(), moved);
      auto &to = model.chain_of(moved->hash);
      to.insert(to.begin(), moved);
    }
  }
  EXPECT_GE(growths, 5);
  EXPECT_EQ(walk_of(&table), model.walk());
  // An entry put right after another, and the chain read from either.
  vof_hash_entry *existing = made[1234];
  auto *after = static_cast<vof_hash_entry *>(vof_hash_allocate(&table, sizeof(vof_hash_entry)));
  ASSERT_NE(after, nullptr);
  after->string = existing->string;
  after->hash = existing->hash;
  ASSERT_TRUE(vof_hash_insert_after(&table, existing, after));
  auto &chain = model.chain_of(existing->hash);
  auto at = std::find(chain.begin(), chain.end(), existing);
  vof_hash_entry *old_next = at + 1 == chain.end() ? nullptr : *(at + 1);
  chain.insert(at + 1, after);
  EXPECT_EQ(vof_hash_chain_next(&table, existing), after);
  EXPECT_EQ(vof_hash_chain_next(&table, after), old_next);
  EXPECT_EQ(walk_of(&table), model.walk());
  for (vof_hash_entry *e : made) {
    if (e->hash != vof_hash_string(e->string)) continue;
    vof_hash_entry *found = vof_hash_lookup(&table, e->string, false, false);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->string, e->string);
  }
  vof_hash_table_release(&table);
}

// A table whose chains are built only when first needed: every walk,
// bucket count and lookup is the one a table that built them as it went
// would give, whenever the first walk comes (before any growth, right at
// one, after many), with equal hashes in runs and apart, and with entries
// made, renamed and doubled after the chains were built; with keys that
// begin alike too, so that equal hashes also probe the slots alike.
struct deferred_case {
  const char *name;
  int first_walk_at;         // entries made before the first walk
  int equal_hashes;          // the first entries share `shared` hashes
  int expect_at = -1;        // entries made before room is made for more
  int expect_more = 0;       // how many more
  int total = 2500;          // entries made in all
  const char *head = "sym";  // every key's first bytes
  int shared = 40;
};

class DeferredChains : public ::testing::TestWithParam<deferred_case> {};

std::vector<std::string> keys_of(const std::vector<vof_hash_entry *> &walk) {
  std::vector<std::string> keys;
  for (vof_hash_entry *e : walk) keys.push_back(e->string);
  return keys;
}

TEST_P(DeferredChains, WalkAndLookUpAsBuiltChainsDo) {
  const deferred_case &c = GetParam();
  const int total = c.total;
  vof_hash_table plain, deferred;
  ASSERT_TRUE(vof_hash_table_init_sized(&plain, vof_hash_new_entry, sizeof(vof_hash_entry), 13));
  ASSERT_TRUE(vof_hash_table_init_sized(&deferred, vof_hash_new_entry, sizeof(vof_hash_entry), 13));
  vof_hash_defer_chains(&deferred);
  ASSERT_TRUE(deferred.chains_deferred);
  std::vector<std::string> keys;
  for (int i = 0; i < total; ++i) keys.push_back(c.head + std::to_string(i * 7));
  auto hash_of = [&](int i) {
    return i < c.equal_hashes ? uint64_t(i % c.shared) * 7919
                              : vof_hash_string(keys[size_t(i)].c_str());
  };
  for (int i = 0; i < total; ++i) {
    if (i == c.first_walk_at) {
      ASSERT_EQ(keys_of(walk_of(&deferred)), keys_of(walk_of(&plain))) << "first walk at " << i;
      EXPECT_FALSE(deferred.chains_deferred);
      // Every entry so far, in the order made, until another comes; a
      // table that built its chains as it went does not know that order.
      vof_hash_entry *const *made = vof_hash_made_order(&deferred);
      if (i > 0) ASSERT_NE(made, nullptr);
      for (int j = 0; j < i; ++j) ASSERT_STREQ(made[j]->string, keys[size_t(j)].c_str()) << j;
      EXPECT_EQ(vof_hash_made_order(&plain), nullptr);
      // And each one's node, where the walk meets it.
      const uint32_t *made_nodes = vof_hash_made_nodes(&deferred);
      if (i > 0) ASSERT_NE(made_nodes, nullptr);
      for (int j = 0; j < i; ++j) ASSERT_EQ(deferred.nodes[made_nodes[j]].entry, made[j]) << j;
      if (i > 0) {
        std::vector<vof_hash_entry *> walk;
        for (uint32_t b = 0; b < deferred.bucket_count; ++b)
          for (uint32_t n = deferred.buckets[b]; n != 0; n = deferred.nodes[n].next)
            walk.push_back(deferred.nodes[n].entry);
        for (int j = 0; j < i; ++j) ASSERT_EQ(walk[made_nodes[j] - 1], made[j]) << j;
      }
    }
    if (i == c.expect_at) {
      uint32_t buckets = deferred.bucket_count;
      vof_hash_expect(&deferred, uint64_t(c.expect_more));
      EXPECT_EQ(deferred.bucket_count, buckets);
      EXPECT_EQ(deferred.entry_count, uint32_t(i));
      if (deferred.chains_deferred) {
        // Room for them all: neither array grows while they come.
        uint64_t room = uint64_t(i) + uint64_t(c.expect_more);
        EXPECT_GE(uint64_t(deferred.slot_mask) + 1, room * 2);
        EXPECT_GE(uint64_t(deferred.node_capacity), room + 2);
      }
      // What was there before is still found (by its own hash).
      for (int j = 0; j < i; ++j)
        if (hash_of(j) == vof_hash_string(keys[size_t(j)].c_str()))
          ASSERT_NE(vof_hash_lookup(&deferred, keys[size_t(j)].c_str(), false, false), nullptr)
              << j;
    }
    const char *key = keys[size_t(i)].c_str();
    if (hash_of(i) == vof_hash_string(key)) {
      ASSERT_NE(vof_hash_lookup(&plain, key, true, false), nullptr);
      ASSERT_NE(vof_hash_lookup(&deferred, key, true, false), nullptr);
    } else {
      ASSERT_NE(vof_hash_insert(&plain, key, hash_of(i)), nullptr);
      ASSERT_NE(vof_hash_insert(&deferred, key, hash_of(i)), nullptr);
    }
    ASSERT_EQ(deferred.bucket_count, plain.bucket_count) << i;
    if (deferred.chains_deferred) {
      // Every node within the array and the slots at most half full.
      ASSERT_LT(deferred.entry_count, deferred.node_capacity) << i;
      ASSERT_LE(uint64_t(deferred.entry_count) * 2, uint64_t(deferred.slot_mask) + 1) << i;
    }
    if (i > c.first_walk_at && i % 700 == 0) {
      // Renamed after the chains are built: to the front of its new chain.
      vof_hash_entry *p = vof_hash_lookup(&plain, keys[size_t(i / 2)].c_str(), false, false);
      vof_hash_entry *d = vof_hash_lookup(&deferred, keys[size_t(i / 2)].c_str(), false, false);
      if (p && d) {
        vof_hash_rename(&plain, keys[size_t(i / 3)].c_str(), p);
        vof_hash_rename(&deferred, keys[size_t(i / 3)].c_str(), d);
      }
    }
  }
  if (c.first_walk_at < total) EXPECT_EQ(vof_hash_made_order(&deferred), nullptr);
  // A second entry of a key already there: a lookup finds the one the
  // chains put first.
  const char *twice = keys[size_t(total / 2)].c_str();
  vof_hash_entry *p2 = vof_hash_insert(&plain, twice, vof_hash_string(twice));
  vof_hash_entry *d2 = vof_hash_insert(&deferred, twice, vof_hash_string(twice));
  ASSERT_NE(p2, nullptr);
  ASSERT_NE(d2, nullptr);
  EXPECT_FALSE(deferred.chains_deferred);
  EXPECT_EQ(vof_hash_lookup(&plain, twice, false, false) == p2,
            vof_hash_lookup(&deferred, twice, false, false) == d2);
  EXPECT_EQ(keys_of(walk_of(&deferred)), keys_of(walk_of(&plain)));
  EXPECT_EQ(deferred.bucket_count, plain.bucket_count);
  for (int i = 0; i < total; ++i) {
    const char *key = keys[size_t(i)].c_str();
    vof_hash_entry *p = vof_hash_lookup(&plain, key, false, false);
    vof_hash_entry *d = vof_hash_lookup(&deferred, key, false, false);
    ASSERT_EQ(p == nullptr, d == nullptr) << key;
    if (p) EXPECT_STREQ(p->string, d->string);
  }
  vof_hash_table_release(&plain);
  vof_hash_table_release(&deferred);
}

// A rename moves a node to another chain: the made order still holds every
// entry, but its nodes no longer stand for places in the walk.
TEST(HashTable, RenameDropsTheMadeOrdersNodes) {
  vof_hash_table table;
  ASSERT_TRUE(vof_hash_table_init_sized(&table, vof_hash_new_entry, sizeof(vof_hash_entry), 13));
  vof_hash_defer_chains(&table);
  std::vector<std::string> keys;
  for (int i = 0; i < 50; ++i) keys.push_back("k" + std::to_string(i));
  for (const std::string &k : keys)
    ASSERT_NE(vof_hash_lookup(&table, k.c_str(), true, false), nullptr);
  ASSERT_TRUE(vof_hash_build_chains(&table));
  ASSERT_NE(vof_hash_made_nodes(&table), nullptr);
  vof_hash_rename(&table, "renamed", vof_hash_lookup(&table, "k7", false, false));
  EXPECT_NE(vof_hash_made_order(&table), nullptr);
  EXPECT_EQ(vof_hash_made_nodes(&table), nullptr);
  vof_hash_table_release(&table);
}

// 13 buckets grow after the 10th entry, 31 after the 24th.
INSTANTIATE_TEST_SUITE_P(
    FirstWalks, DeferredChains,
    ::testing::Values(
        deferred_case{"before_any_entry", 0, 600}, deferred_case{"before_growing", 9, 600},
        deferred_case{"right_at_growing", 10, 600}, deferred_case{"right_after_growing", 11, 600},
        deferred_case{"after_two_growths", 25, 600}, deferred_case{"after_many_growths", 2000, 600},
        deferred_case{"spread_hashes_only", 2000, 0},
        deferred_case{"equal_hashes_throughout", 2400, 2500},
        deferred_case{"never_before_the_end", 2500, 600},
        deferred_case{"room_for_all_up_front", 2500, 600, 0, 2500},
        deferred_case{"room_made_midway", 2000, 600, 1500, 20000},
        deferred_case{"room_for_fewer_than_come", 2500, 0, 300, 100},
        deferred_case{"room_asked_after_the_walk", 25, 600, 100, 5000},
        // 8,192 slots double for the 4,097th entry.
        deferred_case{"past_the_slots_doubling", 5000, 600, -1, 0, 5000},
        deferred_case{"past_two_slot_doublings", 9000, 600, 8999, 1, 9000},
        deferred_case{"walk_right_after_the_slots_doubled", 4097, 600, -1, 0, 5000},
        deferred_case{"room_made_just_before_the_slots_double", 5000, 0, 4096, 1, 5000},
        deferred_case{"equal_hashes_and_heads", 5000, 2500, -1, 0, 5000, "symbol_name_"},
        deferred_case{"equal_heads_own_hashes", 5000, 0, -1, 0, 5000, "symbol_name_"},
        // Runs as long as the walk, or of two hashes taking turns, through
        // every growth.
        deferred_case{"one_hash_for_all", 2400, 2500, -1, 0, 2500, "sym", 1},
        deferred_case{"two_hashes_in_turn", 2400, 2500, -1, 0, 2500, "sym", 2},
        deferred_case{"one_hash_then_spread", 3000, 1500, -1, 0, 3000, "sym", 1}),
    testsupport::param_names(&deferred_case::name));

TEST(HashTable, OutgrownBucketArraysGoBackUnlessHeld) {
  for (bool held : {false, true}) {
    SCOPED_TRACE(held);
    vof_hash_table table;
    // 1043 buckets: too large for a chunk of small blocks.
    ASSERT_TRUE(
        vof_hash_table_init_sized(&table, vof_hash_new_entry, sizeof(vof_hash_entry), 1043));
    uint32_t *first = table.buckets;
    ASSERT_TRUE(arena_holds_chunk_of(table.arena, first));
    ASSERT_EQ(large_chunks(table.arena), 1);
    vof_hash_entry *one = vof_hash_lookup(&table, "one", true, true);
    table.old_buckets_held = held;
    std::vector<std::string> keys;
    for (int i = 0; i < 900; ++i) keys.push_back("key" + std::to_string(i));
    for (const std::string &k : keys)
      ASSERT_NE(vof_hash_lookup(&table, k.c_str(), true, true), nullptr);
    ASSERT_GT(table.bucket_count, 1043u);
    // The array in use, and the outgrown ones only when held.
    EXPECT_TRUE(arena_holds_chunk_of(table.arena, table.buckets));
    if (held)
      EXPECT_GT(large_chunks(table.arena), 1);
    else
      EXPECT_EQ(large_chunks(table.arena), 1);
    if (held) {
      EXPECT_TRUE(arena_holds_chunk_of(table.arena, first));
      // Still whole, for the copy that puts it back (read under the sanitizer).
      EXPECT_GT(std::count_if(first, first + 1043, [](uint32_t n) { return n != 0; }), 0);
    }
    EXPECT_EQ(vof_hash_lookup(&table, "one", false, false), one);
    for (const std::string &k : keys)
      EXPECT_NE(vof_hash_lookup(&table, k.c_str(), false, false), nullptr);
    vof_hash_table_release(&table);
  }
}

TEST(HashTable, TraversalStopsWhenAsked) {
  vof_hash_table table;
  ASSERT_TRUE(vof_hash_table_init(&table, vof_hash_new_entry, sizeof(vof_hash_entry)));
  for (const char *k : {"a", "b", "c", "d"}) vof_hash_lookup(&table, k, true, false);
  int visits = 0;
  vof_hash_for_each(
      &table, [](vof_hash_entry *, void *data) { return ++*static_cast<int *>(data) < 2; },
      &visits);
  EXPECT_EQ(visits, 2);
  EXPECT_FALSE(table.frozen);
  vof_hash_table_release(&table);
}

// A caller that hashed a key ahead hands the hash to the next lookup of
// that very string: the lookup must find (or make) the same entry as
// without the hint, ignore a hint for another string, and use it once only.
TEST(HashTable, HintedHashIsUsedOnceAndOnlyForItsKey) {
  vof_hash_table table;
  ASSERT_TRUE(vof_hash_table_init(&table, vof_hash_new_entry, sizeof(vof_hash_entry)));
  const char *keys[] = {"buffer0_init", "parser3_read_entry", "x"};
  for (const char *k : keys) ASSERT_NE(vof_hash_lookup(&table, k, true, false), nullptr);

  // The right hash for the string looked up: its entry.
  std::string probe = "parser3_read_entry";
  vof_hash_hint(&table, probe.c_str(), vof_hash_string(probe.c_str()));
  vof_hash_entry *found = vof_hash_lookup(&table, probe.c_str(), false, false);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->string, keys[1]);
  EXPECT_EQ(table.hinted_key, nullptr);

  // A hint for another string (even of the same text) is dropped unused.
  std::string other = "buffer0_init";
  vof_hash_hint(&table, probe.c_str(), 12345);
  EXPECT_EQ(vof_hash_lookup(&table, other.c_str(), false, false)->string, keys[0]);
  EXPECT_EQ(table.hinted_key, nullptr);
  // ...so that a wrong hash left for `probe` no longer misleads its lookup.
  EXPECT_EQ(vof_hash_lookup(&table, probe.c_str(), false, false), found);

  // An entry made under a hint copies the whole key and keeps its true hash.
  std::string fresh = "stream12_flush_state";
  vof_hash_hint(&table, fresh.c_str(), vof_hash_string(fresh.c_str()));
  vof_hash_entry *made = vof_hash_lookup(&table, fresh.c_str(), true, true);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->string, fresh.c_str());
  EXPECT_STREQ(made->string, "stream12_flush_state");
  EXPECT_EQ(made->hash, vof_hash_string("stream12_flush_state"));
  fresh.assign(fresh.size(), '?');
  EXPECT_EQ(vof_hash_lookup(&table, "stream12_flush_state", false, false), made);
  vof_hash_table_release(&table);
}

// The one pass that hashes a key and gathers its first bytes gives what
// the two separate computations give, for keys shorter than, as long as and
// longer than the bytes a probe reads.
TEST(HashTable, HashAndProbeInOnePassMatchTheSeparateOnes) {
  for (const char *key : {"", "a", "abcdefg", "abcdefgh", "abcdefghi", "parser3_read_entry",
                          "\xff\x80@x", "task833_insert_slot_with_a_long_tail"}) {
    uint32_t probe = 0;
    uint64_t hash = vof_hash_string_probe(key, &probe);
    EXPECT_EQ(hash, vof_hash_string(key)) << key;
    EXPECT_EQ(probe, vof_hash_probe(key, hash)) << key;
  }
}

// A table whose chains are deferred takes a hinted probe with the hash: the
// lookups find and make the entries they do unhinted, and a plain hint
// after a probe hint does not carry the old probe over to its key.
TEST(HashTable, HintedProbeFindsTheEntriesOfTheUnhintedLookup) {
  vof_hash_table table;
  ASSERT_TRUE(vof_hash_table_init(&table, vof_hash_new_entry, sizeof(vof_hash_entry)));
  vof_hash_defer_chains(&table);
  ASSERT_TRUE(table.chains_deferred);
  std::vector<std::string> keys;
  for (int i = 0; i < 3000; ++i) keys.push_back("sym" + std::to_string(i) + "_global_name");
  std::vector<vof_hash_entry *> made;
  for (const std::string &k : keys) {
    uint32_t probe = 0;
    uint64_t hash = vof_hash_string_probe(k.c_str(), &probe);
    vof_hash_hint_probe(&table, k.c_str(), hash, probe);
    made.push_back(vof_hash_lookup(&table, k.c_str(), true, false));
    ASSERT_NE(made.back(), nullptr);
  }
  for (size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(vof_hash_lookup(&table, keys[i].c_str(), false, false), made[i]) << keys[i];
  uint32_t probe = 0;
  uint64_t hash = vof_hash_string_probe(keys[7].c_str(), &probe);
  vof_hash_hint_probe(&table, keys[9].c_str(), hash, probe);
  vof_hash_hint(&table, keys[9].c_str(), vof_hash_string(keys[9].c_str()));
  EXPECT_EQ(vof_hash_lookup(&table, keys[9].c_str(), false, false), made[9]);
  vof_hash_table_release(&table);
}

// The walk inverted where it lies, when the chains' build has no memory for
// a second array: the inverse of every permutation, whatever its cycles.
TEST(HashTable, PlacesInvertedInPlace) {
  std::mt19937 random(135);
  for (uint32_t count : {0u, 1u, 2u, 7u, 1000u, 65537u}) {
    for (int shape = 0; shape < 3; ++shape) {
      std::vector<uint32_t> places(count);
      for (uint32_t p = 0; p < count; ++p) places[p] = p + 1;
      if (shape == 1) std::shuffle(places.begin(), places.end(), random);
      if (shape == 2 && count > 1) std::rotate(places.begin(), places.begin() + 1, places.end());
      std::vector<uint32_t> inverse(count);
      for (uint32_t p = 0; p < count; ++p) inverse[places[p] - 1] = p + 1;
      vof_hash_invert_places(places.data(), count);
      EXPECT_EQ(places, inverse) << count << " " << shape;
    }
  }
}

TEST(HashTable, ArenaOutOfMemorySetsTheError) {
  vof_hash_table table;
  ASSERT_TRUE(vof_hash_table_init_sized(&table, vof_hash_new_entry, sizeof(vof_hash_entry), 13));
  for (size_t size : {SIZE_MAX, SIZE_MAX - 7, SIZE_MAX - 15}) {
    vof_set_error(vof_error_none);
    EXPECT_EQ(vof_hash_allocate(&table, size), nullptr) << size;
    EXPECT_EQ(vof_last_error(), vof_error_no_memory) << size;
  }
  // A block of no bytes is still a block, and no error.
  vof_set_error(vof_error_none);
  EXPECT_NE(vof_hash_allocate(&table, 0), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_none);
  vof_hash_table_release(&table);
}

TEST(HashTable, DefaultSizes) {
  const std::pair<size_t, unsigned> cases[] = {{4000, 4091}, {100000, 65537}, {0, 31}, {32, 61}};
  for (auto [request, expected] : cases) {
    vof_hash_choose_default_size(request);
    vof_hash_table table;
    ASSERT_TRUE(vof_hash_table_init(&table, vof_hash_new_entry, sizeof(vof_hash_entry)));
    EXPECT_EQ(table.bucket_count, expected) << request;
    vof_hash_table_release(&table);
  }
  vof_hash_choose_default_size(4051);
}

TEST(HashTableDeath, RenamingAStrangerAborts) {
  vof_hash_table table;
  ASSERT_TRUE(vof_hash_table_init_sized(&table, vof_hash_new_entry, sizeof(vof_hash_entry), 13));
  vof_hash_entry stranger{0, "x", vof_hash_string("x")};
  EXPECT_EXIT(vof_hash_rename(&table, "y", &stranger), testing::ExitedWithCode(1),
              "in vof_hash_rename");
  vof_hash_table_release(&table);
}

TEST(StringTable, SharedUnsharedAndPrefixed) {
  vof_string_table *shared = _vof_string_table_create();
  EXPECT_EQ(_vof_string_table_add(shared, "abc", true, true), 0u);
  EXPECT_EQ(_vof_string_table_add(shared, "abc", true, true), 0u);
  EXPECT_EQ(_vof_string_table_size(shared), 4u);
  EXPECT_EQ(_vof_string_table_add(shared, "abc", false, false), 4u);
  EXPECT_EQ(_vof_string_table_size(shared), 8u);
  _vof_string_table_release(shared);

  vof_string_table *prefixed = _vof_string_table_create_prefixed();
  EXPECT_EQ(_vof_string_table_add(prefixed, "abc", true, false), 2u);
  EXPECT_EQ(_vof_string_table_add(prefixed, "de", true, false), 8u);
  EXPECT_EQ(_vof_string_table_size(prefixed), 11u);

  vof *file = vof_create_empty("mem", nullptr);
  ASSERT_TRUE(vof_make_memory_writable(file));
  file->vector = &sparc_elf32_vec;
  ASSERT_TRUE(_vof_string_table_write(file, prefixed));
  auto *m = static_cast<vof_memory_stream *>(file->stream);
  ASSERT_EQ(m->size, 11u);
  EXPECT_EQ(memcmp(m->data, "\0\4abc\0\0\3de\0", 11), 0);
  _vof_string_table_release(prefixed);
  EXPECT_TRUE(vof_close_without_writing(file));
}

}  // namespace

namespace {

TEST(SameName, ContinuesIntoLaterLinkInputs) {
  vof *first = vof_test::new_object(&binary_vec, "a.o");
  vof *second = vof_test::new_object(&binary_vec, "b.o");
  vof *third = vof_test::new_object(&binary_vec, "c.o");
  first->link_slot = second;
  second->link_slot = third;
  vof_section *a = vof_new_section(first, ".ctors");
  vof_new_section(second, ".dtors");
  vof_section *c = vof_new_section(third, ".ctors");
  EXPECT_EQ(vof_next_section_with_same_name(first, a), c);
  EXPECT_EQ(vof_next_section_with_same_name(nullptr, a), nullptr);
  for (vof *f : {first, second, third}) _vof_delete_file_object(f);
}

}  // namespace
