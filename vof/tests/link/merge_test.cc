// Mergeable sections: strings kept once and as tails of longer strings,
// constants, alignment of entries, offsets mapped back into the merged
// output, what is not merged, and references that match no entry.
#include <algorithm>
#include <string>
#include <vector>

#include "vof/tests/link/link_fixtures.h"

namespace {

using link_test::link_world;

class MergeSectionsTest : public link_world {
 protected:
  void SetUp() override {
    link_world::SetUp();
    out_ = vof_new_section_with_flags(output_, ".rodata", ALLOC | LOAD | HAS_CONTENTS);
    out_->contents = static_cast<uint8_t *>(vof_arena_zalloc(output_, 256));
    out_->size = 256;
  }
  void TearDown() override {
    _vof_merge_sections_free(groups_);
    link_world::TearDown();
  }
  // An input section of `bytes` to merge; strings unless `entry_size` says
  // constants of that size.
  vof_section *input(const std::string &bytes, unsigned align_power = 0, unsigned entry_size = 1,
                     bool strings = true) {
    vof *f = object(("in" + std::to_string(files_.size())).c_str());
    vof_section *s = section(f, ".rodata.str", bytes,
                             ALLOC | LOAD | READONLY | MERGE | (strings ? uint32_t(STRINGS) : 0u));
    s->entry_size = entry_size;
    s->alignment_power = align_power;
    s->output_section = out_;
    return s;
  }
  void *add_merge(vof_section *s) {
    records_.push_back(nullptr);
    void **slot = &records_.back();
    EXPECT_TRUE(_vof_add_merge_section(output_, &groups_, s, slot));
    return *slot;
  }
  bool merge() { return _vof_merge_sections(output_, &info_, groups_, nullptr); }
  // Where `offset` of `s` ends up: "section name+offset".
  std::string where(vof_section *s, void *record, vof_vma offset) {
    vof_section *target = s;
    vof_vma at = _vof_merged_section_offset(output_, &target, record, offset);
    return target->owner->file_name + std::string("+") + std::to_string(at);
  }
  std::string written(vof_section *s, void *record) {
    memset(out_->contents, '#', out_->size);
    s->output_offset = 0;
    EXPECT_TRUE(_vof_write_merged_section(output_, s, record));
    return std::string(reinterpret_cast<char *>(out_->contents), s->size);
  }

  vof_section *out_ = nullptr;
  vof_merge_group *groups_ = nullptr;
  std::deque<void *> records_;
};

TEST_F(MergeSectionsTest, TailOfAnotherStringIsStoredOnce) {
  vof_section *hello = input(std::string("hello\0", 6));
  vof_section *lo = input(std::string("lo\0", 3));
  void *r1 = add_merge(hello);
  void *r2 = add_merge(lo);
  ASSERT_TRUE(r1 && r2);
  ASSERT_TRUE(merge());
  EXPECT_EQ(hello->size, 6u);
  EXPECT_EQ(written(hello, r1), std::string("hello\0", 6));
  EXPECT_EQ(lo->flags & (EXCLUDE | KEEP), uint32_t(EXCLUDE | KEEP));
  EXPECT_EQ(where(lo, r2, 0), "in1+3");
  EXPECT_EQ(where(lo, r2, 1), "in1+4");
  EXPECT_TRUE(_vof_write_merged_section(output_, lo, r2));
}

TEST_F(MergeSectionsTest, StringsAreSharedAcrossSections) {
  vof_section *a = input(std::string("abc\0xyz\0", 8));
  vof_section *b = input(std::string("xyz\0bc\0q\0", 9));
  void *ra = add_merge(a);
  void *rb = add_merge(b);
  ASSERT_TRUE(merge());
  EXPECT_EQ(written(a, ra), std::string("abc\0xyz\0", 8));
  EXPECT_EQ(written(b, rb), std::string("q\0", 2));
  EXPECT_EQ(where(b, rb, 0), "in1+4");  // xyz
  EXPECT_EQ(where(b, rb, 4), "in1+1");  // bc, the tail of abc
  EXPECT_EQ(where(b, rb, 5), "in1+2");  // inside bc
  EXPECT_EQ(where(b, rb, 7), "in2+0");  // q
  EXPECT_EQ(where(a, ra, 6), "in1+6");
}

TEST_F(MergeSectionsTest, BetterAlignedCopyReplacesAnEarlierOne) {
  // ab sits at offset 2 in the first section (alignment 2) and at offset 0
  // in the second (alignment 4): the second's copy is the one kept.
  vof_section *first = input(std::string("c\0ab\0\0\0\0", 8), 2);
  vof_section *second = input(std::string("ab\0\0", 4), 2);
  void *r1 = add_merge(first);
  void *r2 = add_merge(second);
  ASSERT_TRUE(merge());
  EXPECT_EQ(where(first, r1, 2), "in2+0");
  EXPECT_EQ(where(second, r2, 0), "in2+0");
  EXPECT_EQ(where(first, r1, 0), "in1+0");
  EXPECT_EQ(written(first, r1), std::string("c\0", 2));
}

TEST_F(MergeSectionsTest, AlignedCopyFirstIsKeptForBoth) {
  vof_section *first = input(std::string("ab\0\0", 4), 2);
  vof_section *second = input(std::string("c\0ab\0\0\0\0", 8), 2);
  ASSERT_NE(add_merge(first), nullptr);
  void *r2 = add_merge(second);
  ASSERT_TRUE(merge());
  EXPECT_EQ(where(second, r2, 2), "in1+0");
  EXPECT_EQ(where(second, r2, 0), "in2+0");
}

TEST_F(MergeSectionsTest, WideStringTailsAreShared) {
  vof_section *hi = input(std::string("\0h\0i\0\0", 6), 1, 2);
  vof_section *i = input(std::string("\0i\0\0", 4), 1, 2);
  void *r1 = add_merge(hi);
  void *r2 = add_merge(i);
  ASSERT_TRUE(merge());
  EXPECT_EQ(where(i, r2, 0), "in1+2");
  EXPECT_EQ(where(hi, r1, 3), "in1+3");
  EXPECT_TRUE(i->flags & EXCLUDE);
}

TEST_F(MergeSectionsTest, ConstantsAreKeptOnce) {
  vof_section *a = input("AAAABBBB", 0, 4, false);
  vof_section *b = input("BBBBCCCC", 0, 4, false);
  void *ra = add_merge(a);
  void *rb = add_merge(b);
  ASSERT_TRUE(merge());
  EXPECT_EQ(written(a, ra), "AAAABBBB");
  EXPECT_EQ(written(b, rb), "CCCC");
  EXPECT_EQ(where(b, rb, 0), "in1+4");
  EXPECT_EQ(where(b, rb, 6), "in2+2");
}

TEST_F(MergeSectionsTest, LastStringWithoutTerminatorGetsOne) {
  vof_section *s = input("abc");
  void *r = add_merge(s);
  ASSERT_TRUE(merge());
  EXPECT_EQ(s->raw_size, 3u);
  EXPECT_EQ(s->size, 4u);
  EXPECT_EQ(written(s, r), std::string("abc\0", 4));
}

TEST_F(MergeSectionsTest, OffsetAtAndPastTheEnd) {
  vof_section *s = input(std::string("ab\0cd\0", 6));
  vof_section *dup = input(std::string("cd\0", 3));
  void *r = add_merge(s);
  void *rd = add_merge(dup);
  ASSERT_TRUE(merge());
  EXPECT_EQ(where(s, r, 6), "in1+6");
  testing::internal::CaptureStderr();
  EXPECT_EQ(where(s, r, 9), "in1+6");
  EXPECT_NE(
      testing::internal::GetCapturedStderr().find("in1: access beyond end of merged section (9)"),
      std::string::npos);
  // A section whose every entry went elsewhere ends at 0.
  EXPECT_EQ(where(dup, rd, 3), "in2+0");
}

// A reference into zero bytes that hold no string of their own goes to the
// terminator of a kept string rather than ending the program.
TEST_F(MergeSectionsTest, ReferenceIntoPaddingFindsATerminator) {
  vof_section *s = input(std::string("ab\0\0", 4), 2);
  void *r = add_merge(s);
  ASSERT_TRUE(merge());
  EXPECT_EQ(where(s, r, 3), "in1+2");
  EXPECT_EQ(written(s, r).substr(0, 3), std::string("ab\0", 3));
}

TEST_F(MergeSectionsTest, ReferenceMatchingNothingIsAnError) {
  vof_section *s = input(std::string("ab\0", 3));
  void *r = add_merge(s);
  // Excluded after it was registered: the merge gives it no entries.
  s->flags |= EXCLUDE;
  std::vector<vof_section *> removed;
  static std::vector<vof_section *> *seen;
  seen = &removed;
  ASSERT_TRUE(_vof_merge_sections(output_, &info_, groups_,
                                  [](vof *, vof_section *gone) { seen->push_back(gone); }));
  EXPECT_EQ(removed, (std::vector<vof_section *>{s}));
  EXPECT_EQ(records_.back(), nullptr);
  vof_section *target = s;
  testing::internal::CaptureStderr();
  EXPECT_EQ(_vof_merged_section_offset(output_, &target, r, 1), ~vof_vma{0});
  EXPECT_NE(testing::internal::GetCapturedStderr().find("matches no entry"), std::string::npos);
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

// Many sections of many strings: every reference, at a string's start and
// inside it, lands on the same text in the merged output, and a string
// that ends another takes no bytes of its own.
TEST_F(MergeSectionsTest, ManyStringsResolveToTheirText) {
  const char *subjects[] = {"buffer", "parser", "table", "queue", "stream"};
  const char *verbs[] = {"init", "free", "read", "write", "get", "set", "lookup"};
  std::vector<std::vector<std::string>> per_section;
  std::vector<std::string> all;
  for (int f = 0; f < 40; ++f) {
    std::vector<std::string> strings;
    for (int k = 0; k < 30; ++k) {
      int n = f * 30 + k;
      std::string text =
          std::string(subjects[n % 5]) + std::to_string(n % 37) + ": " + verbs[n % 7];
      if (n % 4 == 1) text = verbs[n % 7];
      if (n % 9 == 2) text = std::to_string(n % 37) + ": " + verbs[n % 7];
      strings.push_back(text);
      all.push_back(text);
    }
    per_section.push_back(strings);
  }
  std::vector<vof_section *> sections;
  std::vector<void *> records;
  for (const auto &strings : per_section) {
    std::string bytes;
    for (const std::string &t : strings) bytes += t + '\0';
    sections.push_back(input(bytes));
    records.push_back(add_merge(sections.back()));
    ASSERT_NE(records.back(), nullptr);
  }
  ASSERT_TRUE(merge());

  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  size_t expected = 0;
  for (const std::string &t : all) {
    bool tail = std::any_of(all.begin(), all.end(), [&](const std::string &o) {
      return o.size() > t.size() && o.compare(o.size() - t.size(), t.size(), t) == 0;
    });
    if (!tail) expected += t.size() + 1;
  }
  vof_size_type total = 0;
  for (vof_section *s : sections) {
    s->output_offset = total;
    if (!(s->flags & EXCLUDE)) total += s->size;
  }
  EXPECT_EQ(total, expected);
  out_->contents = static_cast<uint8_t *>(vof_arena_zalloc(output_, total + 1));
  out_->size = total;
  for (size_t i = 0; i < sections.size(); ++i)
    ASSERT_TRUE(_vof_write_merged_section(output_, sections[i], records[i]));
  const char *merged = reinterpret_cast<const char *>(out_->contents);
  for (size_t i = 0; i < sections.size(); ++i) {
    vof_vma at = 0;
    for (const std::string &t : per_section[i]) {
      for (vof_vma inside : {vof_vma{0}, vof_vma{t.size() / 2}, vof_vma{t.size()}}) {
        vof_section *target = sections[i];
        vof_vma to = _vof_merged_section_offset(output_, &target, records[i], at + inside);
        ASSERT_LT(target->output_offset + to, total + 1);
        EXPECT_EQ(std::string(merged + target->output_offset + to), t.substr(inside))
            << "section " << i << " offset " << at + inside;
      }
      at += t.size() + 1;
    }
  }
}

struct unmerged_case {
  const char *name;
  std::string bytes;
  unsigned align_power;
  unsigned entry_size;
  bool strings;
  uint32_t extra_flags;
};

class UnmergedTest : public MergeSectionsTest, public testing::WithParamInterface<unmerged_case> {};

TEST_P(UnmergedTest, SectionIsLinkedAsItIs) {
  const unmerged_case &c = GetParam();
  vof_section *s = input(c.bytes, c.align_power, c.entry_size, c.strings);
  s->flags |= c.extra_flags;
  EXPECT_EQ(add_merge(s), nullptr);
  EXPECT_EQ(groups_, nullptr);
  vof_section *target = s;
  EXPECT_EQ(_vof_merged_section_offset(output_, &target, nullptr, 2), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnmergedTest,
    testing::Values(unmerged_case{"with_relocations", "ab\0", 0, 1, true, RELOC},
                    unmerged_case{"size_not_a_multiple", "abc", 0, 2, true, 0},
                    unmerged_case{"no_entry_size", "ab", 0, 0, true, 0},
                    unmerged_case{"empty", "", 0, 1, true, 0},
                    unmerged_case{"excluded", "ab", 0, 1, true, EXCLUDE},
                    unmerged_case{"entry_not_power_of_two", "abcabc", 3, 3, true, 0},
                    unmerged_case{"constants_below_alignment", "abcd", 2, 2, false, 0},
                    unmerged_case{"entry_not_multiple_of_alignment", "abcdef", 2, 6, false, 0}),
    [](const testing::TestParamInfo<unmerged_case> &p) { return std::string(p.param.name); });

TEST_F(MergeSectionsTest, SharedLibrarySectionIsNotMerged) {
  vof_section *s = input(std::string("ab\0", 3));
  s->owner->flags |= DYNAMIC;
  testing::internal::CaptureStderr();
  EXPECT_EQ(add_merge(s), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("assertion fail"), std::string::npos);
}

TEST_F(MergeSectionsTest, SectionsOfDifferentKindsAreGroupedApart) {
  vof_section *a = input(std::string("ab\0", 3));
  vof_section *b = input(std::string("ab\0", 3), 1);
  vof_section *c = input("abab", 0, 2, false);
  add_merge(a);
  add_merge(b);
  add_merge(c);
  int groups = 0;
  for (vof_merge_group *g = groups_; g; g = g->next_group) ++groups;
  EXPECT_EQ(groups, 3);
  ASSERT_TRUE(merge());
  EXPECT_FALSE(b->flags & EXCLUDE);
}

}  // namespace
