// Link hash tables: creation on an output, lookups following indirect and
// warning entries, symbol wrapping, traversal and the undefined list.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/link.h"
#include "vof/target.h"
#include "vof/tests/core_fixtures.h"

namespace {

class LinkTable : public testing::Test {
 protected:
  void SetUp() override {
    vector_ = vof_test::toy_vector("underscored");
    vector_.leading_char = '_';
    output_ = vof_test::new_object(&vector_, "out");
    table_ = vof_generic_link_hash_table_create(output_);
    ASSERT_NE(table_, nullptr);
    info_.hash = table_;
    info_.output_file = output_;
  }
  void TearDown() override {
    if (wrap_.arena) vof_hash_table_release(&wrap_);
    if (output_->link_slot) table_->free_function(output_);
    _vof_delete_file_object(output_);
  }
  vof_link_hash_entry *add(const char *name) {
    return vof_link_hash_lookup(table_, name, true, true, false);
  }
  void wrap(const char *name) {
    if (!wrap_.arena) {
      ASSERT_TRUE(vof_hash_table_init(&wrap_, vof_hash_new_entry, sizeof(vof_hash_entry)));
      info_.wrap_hash = &wrap_;
    }
    vof_hash_lookup(&wrap_, name, true, true);
  }

  vof_format_vector vector_{};
  vof *output_ = nullptr;
  vof_link_hash_table *table_ = nullptr;
  vof_link_info info_{};
  vof_hash_table wrap_{};
};

TEST_F(LinkTable, OutputIsMarkedAndFreed) {
  EXPECT_TRUE(output_->linker_output);
  EXPECT_EQ(output_->link_slot, table_);
  table_->free_function(output_);
  EXPECT_FALSE(output_->linker_output);
  EXPECT_EQ(output_->link_slot, nullptr);
}

TEST_F(LinkTable, NewEntriesAreBlank) {
  auto *e = reinterpret_cast<vof_generic_link_hash_entry *>(add("sym"));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->root.type, link_hash_new);
  EXPECT_EQ(e->root.next, nullptr);
  EXPECT_EQ(e->written, 0);
  EXPECT_EQ(e->symbol, nullptr);
  EXPECT_EQ(vof_link_hash_lookup(table_, "sym", false, false, false), &e->root);
  EXPECT_EQ(vof_link_hash_lookup(table_, nullptr, true, true, false), nullptr);
  EXPECT_EQ(vof_link_hash_lookup(nullptr, "sym", true, true, false), nullptr);
}

TEST_F(LinkTable, FollowingPassesIndirectAndWarningEntries) {
  vof_link_hash_entry *a = add("a");
  vof_link_hash_entry *b = add("b");
  vof_link_hash_entry *c = add("c");
  a->type = link_hash_indirect;
  a->u.indirect.link = b;
  b->type = link_hash_warning;
  b->u.indirect.link = c;
  c->type = link_hash_defined;
  EXPECT_EQ(vof_link_hash_lookup(table_, "a", false, false, true), c);
  EXPECT_EQ(vof_link_hash_lookup(table_, "a", false, false, false), a);
}

TEST_F(LinkTable, TraversalSeesWarningEntryAsItsTarget) {
  vof_link_hash_entry *w = add("w");
  vof_link_hash_entry *real = add("real");
  w->type = link_hash_warning;
  w->u.indirect.link = real;
  std::vector<std::string> seen;
  vof_link_hash_for_each(
      table_,
      [](vof_link_hash_entry *e, void *data) {
        static_cast<std::vector<std::string> *>(data)->push_back(e->root.string);
        return true;
      },
      &seen);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "real");
  EXPECT_EQ(seen[1], "real");
}

// A walk that fetches only part of each entry ahead visits what the whole
// walk does, in its order, warnings followed, and stops where it is told.
struct partial_case {
  std::string name;
  size_t bytes;
};

class PartialTraversal : public LinkTable, public testing::WithParamInterface<partial_case> {};

TEST_P(PartialTraversal, VisitsWhatTheWholeWalkDoes) {
  for (int i = 0; i < 300; ++i)
    ASSERT_NE(add(("s" + std::to_string(i * 7919 % 1000)).c_str()), nullptr);
  vof_link_hash_entry *w = vof_link_hash_lookup(table_, "s919", false, false, false);
  vof_link_hash_entry *real = vof_link_hash_lookup(table_, "s838", false, false, false);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(real, nullptr);
  w->type = link_hash_warning;
  w->u.indirect.link = real;
  struct visit {
    std::vector<std::string> seen;
    size_t stop_after;
  };
  auto record = [](vof_link_hash_entry *e, void *data) {
    auto *v = static_cast<visit *>(data);
    v->seen.push_back(e->root.string);
    return v->seen.size() < v->stop_after;
  };
  visit whole{{}, ~size_t(0)};
  vof_link_hash_for_each(table_, record, &whole);
  ASSERT_EQ(whole.seen.size(), 300u);
  EXPECT_EQ(std::count(whole.seen.begin(), whole.seen.end(), "s838"), 2);
  visit part{{}, ~size_t(0)};
  vof_link_hash_for_each_reading(table_, GetParam().bytes, record, &part);
  EXPECT_EQ(part.seen, whole.seen);
  visit stopped{{}, 120};
  vof_link_hash_for_each_reading(table_, GetParam().bytes, record, &stopped);
  EXPECT_EQ(stopped.seen, std::vector<std::string>(whole.seen.begin(), whole.seen.begin() + 120));
}

INSTANTIATE_TEST_SUITE_P(Bytes, PartialTraversal,
                         testing::Values(partial_case{"none", 0}, partial_case{"one", 1},
                                         partial_case{"link_head", sizeof(vof_link_hash_entry)},
                                         partial_case{"whole_entry",
                                                      sizeof(vof_generic_link_hash_entry)},
                                         partial_case{"past_the_entry", size_t{1} << 20}),
                         testsupport::param_names(&partial_case::name));

// A walk in any order visits every entry once, warnings followed: in the
// order the entries were made while the table knows it, else in the
// walk's order (an entry added or replaced since the chains were built),
// and it stops where it is told.
struct unordered_case {
  std::string name;
  int change;  // 0 none, 1 an entry added after the chains, 2 one replaced
  size_t stop_after;
};

class UnorderedTraversal : public LinkTable, public testing::WithParamInterface<unordered_case> {};

TEST_P(UnorderedTraversal, VisitsEveryEntryOnce) {
  const unordered_case &c = GetParam();
  std::vector<vof_link_hash_entry *> made;
  for (int i = 0; i < 3000; ++i) {
    made.push_back(add(("s" + std::to_string(i * 7919 % 10000)).c_str()));
    ASSERT_NE(made.back(), nullptr);
  }
  made[5]->type = link_hash_warning;
  made[5]->u.indirect.link = made[7];
  made[5] = made[7];
  ASSERT_TRUE(vof_hash_build_chains(&table_->table));
  if (c.change == 1) {
    made.push_back(add("late"));
    ASSERT_NE(made.back(), nullptr);
  } else if (c.change == 2) {
    vof_link_hash_entry *old = made[11];
    auto *fresh = reinterpret_cast<vof_link_hash_entry *>(
        table_->table.new_entry(nullptr, &table_->table, old->root.string));
    ASSERT_NE(fresh, nullptr);
    fresh->root = old->root;
    vof_hash_replace(&table_->table, &old->root, &fresh->root);
    made[11] = fresh;
  }
  struct visit {
    std::vector<vof_link_hash_entry *> seen;
    size_t stop_after;
  };
  auto record = [](vof_link_hash_entry *e, void *data) {
    auto *v = static_cast<visit *>(data);
    v->seen.push_back(e);
    return v->seen.size() < v->stop_after;
  };
  visit whole{{}, ~size_t(0)};
  vof_link_hash_for_each(table_, record, &whole);
  visit any{{}, c.stop_after};
  vof_link_hash_for_each_unordered(table_, sizeof(vof_link_hash_entry), record, &any);
  const std::vector<vof_link_hash_entry *> &expected = c.change == 0 ? made : whole.seen;
  size_t visited = std::min(c.stop_after, expected.size());
  EXPECT_EQ(any.seen,
            std::vector<vof_link_hash_entry *>(expected.begin(), expected.begin() + long(visited)));
  // The whole walk sees the same entries, replaced ones as they are now.
  std::sort(whole.seen.begin(), whole.seen.end());
  std::sort(made.begin(), made.end());
  EXPECT_EQ(whole.seen, made);
}

INSTANTIATE_TEST_SUITE_P(Changes, UnorderedTraversal,
                         testing::Values(unordered_case{"as_made", 0, ~size_t(0)},
                                         unordered_case{"stopped", 0, 1200},
                                         unordered_case{"entry_added", 1, ~size_t(0)},
                                         unordered_case{"entry_replaced", 2, ~size_t(0)},
                                         unordered_case{"replaced_and_stopped", 2, 700}),
                         testsupport::param_names(&unordered_case::name));

// Entries added while the walk goes are visited when they land in a bucket
// it has not reached yet, as a walk reading each bucket as it comes to it
// would: the link walk and the plain table walk see the same entries.
struct adding_visit {
  vof_link_hash_table *table;
  std::vector<std::string> seen;
  int added = 0;
};

// Every fifth entry visited adds three more, until 150 are added.
bool visit_and_add(adding_visit *v, const char *name) {
  v->seen.push_back(name);
  if (v->seen.size() % 5 != 0 || v->added >= 150) return true;
  for (int k = 0; k < 3; ++k) {
    std::string fresh = "added" + std::to_string(v->added++);
    if (!vof_link_hash_lookup(v->table, fresh.c_str(), true, true, false)) return false;
  }
  return true;
}

TEST_F(LinkTable, WalkSeesEntriesAddedAheadOfIt) {
  vof *other_output = vof_test::new_object(&vector_, "other");
  vof_link_hash_table *other = vof_generic_link_hash_table_create(other_output);
  ASSERT_NE(other, nullptr);
  for (int i = 0; i < 300; ++i) {
    std::string name = "s" + std::to_string(i * 7919 % 1000);
    ASSERT_NE(add(name.c_str()), nullptr);
    ASSERT_NE(vof_link_hash_lookup(other, name.c_str(), true, true, false), nullptr);
  }
  adding_visit linked{table_, {}, 0};
  vof_link_hash_for_each(
      table_,
      [](vof_link_hash_entry *e, void *data) {
        return visit_and_add(static_cast<adding_visit *>(data), e->root.string);
      },
      &linked);
  adding_visit plain{other, {}, 0};
  vof_hash_for_each(
      &other->table,
      [](vof_hash_entry *e, void *data) {
        return visit_and_add(static_cast<adding_visit *>(data), e->string);
      },
      &plain);
  EXPECT_EQ(linked.added, 150);
  EXPECT_GT(linked.seen.size(), 300u);
  EXPECT_LT(linked.seen.size(), 450u);
  EXPECT_EQ(linked.seen, plain.seen);
  other->free_function(other_output);
  _vof_delete_file_object(other_output);
}

struct wrap_case {
  const char *name;
  const char *found;
};

class Wrapping : public LinkTable, public testing::WithParamInterface<wrap_case> {};

TEST_P(Wrapping, LooksUpTheWrappedName) {
  wrap("f");
  vof_link_hash_entry *e =
      vof_link_hash_lookup_wrapped(output_, &info_, GetParam().name, true, true, false);
  ASSERT_NE(e, nullptr);
  EXPECT_STREQ(e->root.string, GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Names, Wrapping,
                         testing::Values(wrap_case{"_f", "___wrap_f"}, wrap_case{"___real_f", "_f"},
                                         wrap_case{"__real_g", "__real_g"}, wrap_case{"_g", "_g"},
                                         wrap_case{"f", "__wrap_f"}),
                         testsupport::param_names(&wrap_case::name));

TEST_F(LinkTable, UnwrapFindsTheRealEntry) {
  wrap("f");
  vof_link_hash_entry *real = add("_f");
  vof_link_hash_entry *wrapper = add("___wrap_f");
  vof_link_hash_entry *other = add("___wrap_g");
  EXPECT_EQ(vof_link_unwrap_lookup(&info_, output_, wrapper), real);
  EXPECT_EQ(vof_link_unwrap_lookup(&info_, output_, other), other);
}

TEST_F(LinkTable, UndefinedListRepair) {
  vof_link_hash_entry *a = add("a");
  vof_link_hash_entry *b = add("b");
  vof_link_hash_entry *c = add("c");
  for (vof_link_hash_entry *e : {a, b, c}) {
    e->type = link_hash_undefined;
    vof_link_append_undefined(table_, e);
  }
  EXPECT_EQ(table_->undefined_head, a);
  EXPECT_EQ(table_->undefined_tail, c);
  b->type = link_hash_new;
  c->type = link_hash_undefweak;
  vof_link_repair_undefined_list(table_);
  EXPECT_EQ(table_->undefined_head, a);
  EXPECT_EQ(a->next, nullptr);
  EXPECT_EQ(b->next, nullptr);
  EXPECT_EQ(table_->undefined_tail, a);
}

}  // namespace
