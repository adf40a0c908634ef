// Link-once sections (one copy kept, duplicates discarded with the reports
// their kind asks for), symbols moved out of excluded output sections, the
// version-script node of a symbol, and the byte-order check of inputs.
#include <fnmatch.h>

#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/dispatch.h"
#include "vof/tests/link/link_fixtures.h"

namespace {

using link_test::link_world;

class LinkOnceTest : public link_world {
 protected:
  void SetUp() override {
    link_world::SetUp();
    ASSERT_TRUE(vof_already_linked_table_setup());
  }
  void TearDown() override {
    vof_already_linked_table_release();
    link_world::TearDown();
  }
  vof_section *once(const char *file, const std::string &bytes, uint32_t kind) {
    vof *f = object(file);
    return section(f, ".gnu.linkonce.t.f", bytes, ALLOC | CODE | LINK_ONCE | kind);
  }
  bool linked(vof_section *s) { return vof_section_already_linked(s->owner, s, &info_); }
};

struct duplicate_case {
  const char *name;
  uint32_t kind;
  std::string first;
  std::string second;
  bool kept_by_plugin;
  std::vector<std::string> reports;
};

class DuplicateTest : public LinkOnceTest, public testing::WithParamInterface<duplicate_case> {};

TEST_P(DuplicateTest, SecondCopyIsDiscarded) {
  const duplicate_case &c = GetParam();
  vof_section *first = once("a", c.first, c.kind);
  if (c.kept_by_plugin) first->owner->flags |= PLUGIN;
  vof_section *second = once("b", c.second, c.kind);
  EXPECT_FALSE(linked(first));
  EXPECT_TRUE(linked(second));
  EXPECT_EQ(second->output_section, vof_abs_section_ptr);
  EXPECT_EQ(second->kept_section, first);
  EXPECT_EQ(first->output_section, nullptr);
  EXPECT_EQ(events_, c.reports);
}

const std::string ignoring = "report %pB: ignoring duplicate section `%pA' [b] [.gnu.linkonce.t.f]";
const std::string size_differs =
    "report %pB: duplicate section `%pA' has different size [b] [.gnu.linkonce.t.f]";
const std::string contents_differ =
    "report %pB: duplicate section `%pA' has different contents [b] [.gnu.linkonce.t.f]";

INSTANTIATE_TEST_SUITE_P(
    Kinds, DuplicateTest,
    testing::Values(
        duplicate_case{"discard", LINK_ONCE_DISCARD, "abcd", "xy", false, {}},
        duplicate_case{"one_only", LINK_ONCE_ONE_ONLY, "abcd", "abcd", false, {ignoring}},
        duplicate_case{"same_size_equal", LINK_ONCE_SAME_SIZE, "abcd", "wxyz", false, {}},
        duplicate_case{
            "same_size_differs", LINK_ONCE_SAME_SIZE, "abcd", "ab", false, {size_differs}},
        duplicate_case{"same_size_kept_by_plugin", LINK_ONCE_SAME_SIZE, "abcd", "ab", true, {}},
        duplicate_case{"same_contents_equal", LINK_ONCE_SAME_CONTENTS, "abcd", "abcd", false, {}},
        duplicate_case{"same_contents_differ",
                       LINK_ONCE_SAME_CONTENTS,
                       "abcd",
                       "abce",
                       false,
                       {contents_differ}},
        duplicate_case{"same_contents_size_differs",
                       LINK_ONCE_SAME_CONTENTS,
                       "abcd",
                       "abc",
                       false,
                       {size_differs}},
        duplicate_case{
            "same_contents_kept_by_plugin", LINK_ONCE_SAME_CONTENTS, "abcd", "abce", true, {}}),
    testsupport::param_names(&duplicate_case::name));

TEST_F(LinkOnceTest, UnreadableContentsAreReportedAndTheCopyStillGoes) {
  vof_section *first = once("a", "abcd", LINK_ONCE_SAME_CONTENTS);
  vof_section *second = once("b", "abcd", LINK_ONCE_SAME_CONTENTS);
  // Neither in memory nor behind a readable file.
  second->flags &= ~CONTENTS_IN_MEMORY;
  EXPECT_FALSE(linked(first));
  EXPECT_TRUE(linked(second));
  EXPECT_EQ(events_,
            (std::vector<std::string>{"report %pB: could not read contents of section `%pA' [b] "
                                      "[.gnu.linkonce.t.f]"}));
}

TEST_F(LinkOnceTest, OnlyLinkOnceSectionsOutsideGroupsTakePart) {
  vof *a = object("a");
  vof_section *plain = section(a, ".text", "abcd");
  vof_section *grouped = section(a, ".group", "abcd", LINK_ONCE | GROUP);
  vof *b = object("b");
  vof_section *plain2 = section(b, ".text", "abcd");
  vof_section *grouped2 = section(b, ".group", "abcd", LINK_ONCE | GROUP);
  for (vof_section *s : {plain, grouped, plain2, grouped2}) EXPECT_FALSE(linked(s)) << s->name;
  EXPECT_EQ(vof_already_linked_lookup(".text")->entry, nullptr);
}

TEST_F(LinkOnceTest, RealCodeReplacesThePluginsStandIn) {
  vof_section *stand_in = once("ir", "", LINK_ONCE_DISCARD);
  stand_in->owner->flags |= PLUGIN;
  vof_section *real = once("ltrans", "abcd", LINK_ONCE_DISCARD);
  real->owner->lto_output_file = 1;
  EXPECT_FALSE(linked(stand_in));
  EXPECT_FALSE(linked(real));
  EXPECT_EQ(vof_already_linked_lookup(".gnu.linkonce.t.f")->entry->section, real);
}

TEST_F(LinkOnceTest, TableListsWhatWasKept) {
  vof_section *f = once("a", "abcd", LINK_ONCE_DISCARD);
  vof *b = object("b");
  vof_section *g = section(b, ".gnu.linkonce.d.g", "x", ALLOC | LINK_ONCE);
  EXPECT_FALSE(linked(f));
  EXPECT_FALSE(linked(g));
  std::vector<std::string> names;
  vof_already_linked_for_each(
      [](vof_already_linked_entry *e, void *p) {
        static_cast<std::vector<std::string> *>(p)->push_back(e->root.string);
        return true;
      },
      &names);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".gnu.linkonce.d.g", ".gnu.linkonce.t.f"}));
}

// Output sections .text (code), .gone (excluded), .data, laid out in
// that order; .gone is then taken out of the list.
class ExcludedTest : public link_world {
 protected:
  void SetUp() override {
    link_world::SetUp();
    text_ = out("text", ALLOC | LOAD | CODE | READONLY, 0x1000);
    gone_ = out("gone", ALLOC | LOAD | READONLY, 0x1100);
    data_ = out("data", ALLOC | LOAD | DATA, 0x2000);
  }
  vof_section *out(const char *name, uint32_t flags, vof_vma address) {
    vof_section *s = vof_new_section_with_flags(output_, name, flags);
    s->vma = address;
    return s;
  }
  void remove(vof_section *s) {
    s->flags |= EXCLUDE;
    if (s->prev)
      s->prev->next = s->next;
    else
      output_->first_section = s->next;
    if (s->next)
      s->next->prev = s->prev;
    else
      output_->last_section = s->prev;
  }
  vof_section *text_ = nullptr, *gone_ = nullptr, *data_ = nullptr;
};

TEST_F(ExcludedTest, SymbolMovesToANearbySectionKeepingItsAddress) {
  vof *a = object("a");
  vof_section *in = section(a, ".rodata.x", "abcdefgh", ALLOC | LOAD | READONLY);
  in->output_section = gone_;
  in->output_offset = 0x10;
  symbol(a, "x", in, 4, SYM_GLOBAL);
  ASSERT_TRUE(add(a));
  remove(gone_);
  _vof_fix_symbols_in_excluded_sections(output_, &info_);
  vof_link_hash_entry *h = entry("x");
  // Read-only like .text, unlike .data: the earlier neighbour.
  EXPECT_EQ(h->u.def.section, text_);
  EXPECT_EQ(h->u.def.section->vma + h->u.def.value, 0x1114u);
}

TEST_F(ExcludedTest, SectionStillListedIsLeftAlone) {
  vof *a = object("a");
  vof_section *in = section(a, ".rodata.x", "abcd", ALLOC | LOAD | READONLY);
  in->output_section = gone_;
  symbol(a, "x", in, 4, SYM_GLOBAL);
  ASSERT_TRUE(add(a));
  gone_->flags |= EXCLUDE;
  _vof_fix_symbols_in_excluded_sections(output_, &info_);
  EXPECT_EQ(entry("x")->u.def.section, in);
}

struct nearby_case {
  const char *name;
  uint32_t previous;
  uint32_t next;
  uint32_t section;
  vof_vma address;
  bool previous_chosen;
};

class NearbyTest : public ExcludedTest, public testing::WithParamInterface<nearby_case> {};

TEST_P(NearbyTest, Choice) {
  const nearby_case &c = GetParam();
  text_->flags = c.previous;
  data_->flags = c.next;
  gone_->flags = c.section;
  remove(gone_);
  EXPECT_EQ(_vof_nearby_section(output_, gone_, c.address), c.previous_chosen ? text_ : data_);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearbyTest,
    testing::Values(
        nearby_case{"next_not_allocated", ALLOC, 0, ALLOC, 0x1800, true},
        nearby_case{"previous_not_allocated", 0, ALLOC, ALLOC, 0x1000, false},
        nearby_case{"only_previous_loaded", ALLOC | LOAD, ALLOC, ALLOC, 0x1800, true},
        nearby_case{"read_only_like_previous", ALLOC | READONLY, ALLOC, ALLOC | READONLY, 0x1800,
                    true},
        nearby_case{"writable_like_next", ALLOC | READONLY, ALLOC, ALLOC, 0x1000, false},
        nearby_case{"code_like_previous", ALLOC | CODE, ALLOC, ALLOC | CODE, 0x1800, true},
        nearby_case{"same_kind_below_next", ALLOC, ALLOC, ALLOC, 0x1fff, true},
        nearby_case{"same_kind_at_next", ALLOC, ALLOC, ALLOC, 0x2000, false}),
    testsupport::param_names(&nearby_case::name));

TEST_F(ExcludedTest, NoNeighbourMeansAbsolute) {
  remove(text_);
  remove(data_);
  remove(gone_);
  EXPECT_EQ(_vof_nearby_section(output_, gone_, 0), vof_abs_section_ptr);
}

// Version nodes: patterns are literal names or shell wildcards.
vof_version_pattern *match(vof_version_pattern_head *head, vof_version_pattern *previous,
                           const char *name) {
  for (vof_version_pattern *p = previous ? previous->next : head->list; p; p = p->next)
    if (p->literal ? strcmp(p->pattern, name) == 0 : fnmatch(p->pattern, name, 0) == 0) return p;
  return nullptr;
}

struct script {
  std::deque<vof_version_pattern> patterns;
  std::deque<vof_version_node> nodes;

  vof_version_node *node(const char *name, std::vector<const char *> global,
                         std::vector<const char *> local) {
    vof_version_node &n = nodes.emplace_back();
    n.name = name;
    n.match = match;
    n.global.list = chain(global);
    n.local.list = chain(local);
    if (nodes.size() > 1) nodes[nodes.size() - 2].next = &n;
    return &n;
  }
  // "@" before a pattern marks it versioned.
  vof_version_pattern *chain(const std::vector<const char *> &texts) {
    vof_version_pattern *first = nullptr, *last = nullptr;
    for (const char *t : texts) {
      vof_version_pattern &p = patterns.emplace_back();
      p.versioned = t[0] == '@';
      p.pattern = t + (t[0] == '@');
      p.literal = strpbrk(p.pattern, "*?[") == nullptr;
      (last ? last->next : first) = &p;
      last = &p;
    }
    return first;
  }
};

TEST(VersionNode, LiteralLocalBeatsWildcardGlobal) {
  script s;
  vof_version_node *v1 = s.node("V1", {"*"}, {"f"});
  bool hide = false;
  EXPECT_EQ(vof_find_version_node(v1, "f", &hide), v1);
  EXPECT_TRUE(hide);
  EXPECT_TRUE(vof_version_for_symbol(v1, "f"));
  EXPECT_FALSE(vof_version_for_symbol(v1, "g"));
  EXPECT_TRUE(s.patterns[0].used_by_script);
}

TEST(VersionNode, LiteralGlobalEndsTheSearch) {
  script s;
  vof_version_node *v1 = s.node("V1", {"f"}, {});
  s.node("V2", {}, {"f"});
  bool hide = true;
  EXPECT_EQ(vof_find_version_node(v1, "f", &hide), v1);
  EXPECT_FALSE(hide);
}

TEST(VersionNode, NamedPatternBeatsWildcardInALaterNode) {
  script s;
  vof_version_node *v1 = s.node("V1", {"*"}, {});
  vof_version_node *v2 = s.node("V2", {"f?o"}, {});
  bool hide = true;
  EXPECT_EQ(vof_find_version_node(v1, "foo", &hide), v2);
  EXPECT_FALSE(hide);
  EXPECT_EQ(vof_find_version_node(v1, "bar", &hide), v1);
}

TEST(VersionNode, VersionedPatternHides) {
  script s;
  vof_version_node *v1 = s.node("V1", {"@foo"}, {});
  bool hide = false;
  EXPECT_EQ(vof_find_version_node(v1, "foo", &hide), v1);
  EXPECT_TRUE(hide);
}

TEST(VersionNode, WildcardLocalHidesAndNoMatchLeavesHideAlone) {
  script s;
  vof_version_node *v1 = s.node("V1", {"keep_*"}, {"*"});
  bool hide = false;
  EXPECT_EQ(vof_find_version_node(v1, "other", &hide), v1);
  EXPECT_TRUE(hide);
  script t;
  vof_version_node *w = t.node("W", {"a"}, {"b"});
  hide = true;
  EXPECT_EQ(vof_find_version_node(w, "c", &hide), nullptr);
  EXPECT_TRUE(hide);
}

TEST_F(LinkOnceTest, ByteOrdersMustAgree) {
  vof_format_vector big = link_test::make_toy_vector("big");
  big.data_byte_order = ENDIAN_BIG;
  vof_format_vector little = link_test::make_toy_vector("little");
  little.data_byte_order = ENDIAN_LITTLE;
  vof_format_vector unknown = link_test::make_toy_vector("unknown");
  unknown.data_byte_order = ENDIAN_UNKNOWN;
  vof *out = object("out.le", &little);
  info_.output_file = out;
  EXPECT_TRUE(_vof_verify_endian_match(object("same", &little), &info_));
  EXPECT_TRUE(_vof_verify_endian_match(object("any", &unknown), &info_));
  vof *be = object("be.o", &big);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(_vof_verify_endian_match(be, &info_));
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "be.o: compiled for a big endian system and target is little endian"),
            std::string::npos);
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
  info_.output_file = be;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(_vof_verify_endian_match(out, &info_));
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                "out.le: compiled for a little endian system and target is big endian"),
            std::string::npos);
  info_.output_file = output_;
}

}  // namespace
