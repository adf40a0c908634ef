// Adding symbols to a link: how an incoming symbol meets the entry already
// there (definitions, weak symbols, commons, references), indirect and
// warning symbols, constructor names, notices, and the symbol slots of the
// generic vectors.
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/tests/link/link_fixtures.h"

namespace {

using link_test::data_of;
using link_test::link_world;

// Symbols reach the link by two roads: the merge and constructor tests hand one symbol at a time
// straight to _vof_generic_link_add_one_symbol, while the others build whole files in memory and
// pass them to add(). The tests then look at what is left behind: the hash entry, the undefined
// list, the stderr text or the event log filled by the recording callbacks. Table, log and files
// belong to the fixture object, so nothing carries over between tests, but within one test the
// order of additions decides the outcome. This fixture adds nothing to link_world; it gives the
// tests that need no extra builders a suite name.
class GenericLinkTest : public link_world {};

// One symbol "s" added by one of three files: U undefined, w undefined
// weak, D defined, W defined weak, C common of `value` bytes.
struct step {
  // Index into MergeBase::files and text_, so it must be 0, 1 or 2.
  int file;
  // D has no case of its own in add_step; it is what the defaults there give.
  char kind;
  // The table leaves it 0 for kinds other than C, so definitions sit at the start of their .text
  // section.
  vof_vma value = 0;
};

// The steps run in order against one fresh table, and the remaining fields describe the entry
// after the last step. Fields that do not apply to the final type are filled with 0 or false and
// are not compared.
struct merge_case {
  const char *name;
  std::vector<step> steps;
  vof_link_hash_type type;
  // Used as an index once the final type is a definition or a reference, so -1 is allowed only in
  // rows that end as a common.
  int owner;  // file of the definition or of the undefined reference, -1 none
  vof_size_type common_size;
  // Power of two of the alignment: 4 stands for 16 bytes.
  unsigned common_power;
  bool listed;      // on the undefined list (exactly once)
  // Compared only when the entry ends as a definition. Rows that end as a common or a reference
  // say false even where a U step came first.
  bool referenced;  // a definition that was referred to
  // The complete log in order; an empty list demands that no callback spoke.
  std::vector<std::string> events;
};

// Kept apart from MergeTest because GoogleTest does not let TEST_F use a value-parameterized
// fixture, and the test of the reset entry needs the same three files.
class MergeBase : public link_world {
 protected:
  void SetUp() override {
    // Must come first: object() hands out the address of vector_ and the base fills that vector
    // here.
    link_world::SetUp();
    for (const char *name : {"a", "b", "c"}) {
      vof *f = object(name);
      // text_ and files grow together, so one index names a file and its section.
      text_.push_back(section(f, ".text", std::string(16, '\0')));
      files.push_back(f);
    }
  }
  // Adds "s" to the link without going through a symbol table, which lets one step be exactly one
  // merge. Returns what the library returns.
  bool add_step(const step &s) {
    vof *f = files[size_t(s.file)];
    // These defaults describe a strong definition in the file's own .text; the cases below change
    // only what differs from that.
    vof_section *section = text_[size_t(s.file)];
    uint32_t flags = SYM_GLOBAL;
    switch (s.kind) {
      case 'U':
        section = vof_und_section_ptr;
        // A plain reference carries no flags at all; the undefined section alone marks it.
        flags = 0;
        break;
      case 'w':
        section = vof_und_section_ptr;
        flags = SYM_WEAK;
        break;
      case 'W':
        flags = SYM_WEAK;
        break;
      case 'C':
        // The flags stay SYM_GLOBAL, and s.value now means a size instead of an offset.
        section = vof_com_section_ptr;
        break;
    }
    // The entry handed back is dropped; the tests look it up by name after the last step.
    vof_link_hash_entry *h = nullptr;
    // The false before &h is the collect switch that ConstructorTest varies; here no constructor
    // names are looked for.
    return _vof_generic_link_add_one_symbol(&info_, f, "s", flags, section, s.value, nullptr, true,
                                            false, &h);
  }
  // Counts how often h turns up between the head and the tail of the undefined list. A plain "is
  // it there" test would miss an entry that was linked in twice.
  int listed_count(vof_link_hash_entry *h) {
    int n = 0, guard = 0;
    // The guard ends the walk after 100 entries, so a list that has become a cycle gives a failed
    // expectation instead of a hanging test.
    for (vof_link_hash_entry *e = table_->undefined_head; e && guard < 100; ++guard) {
      if (e == h) ++n;
      // Tested after the count so that the last entry is included, and before following next, so
      // the walk does not depend on what the tail's next holds.
      if (e == table_->undefined_tail) break;
      e = e->next;
    }
    return n;
  }
  // Holds a, b and c only. The inherited files_ starts with the output, so the two must not be
  // indexed alike.
  std::vector<vof *> files;
  std::vector<vof_section *> text_;
};

class MergeTest : public MergeBase, public testing::WithParamInterface<merge_case> {};

// Replays the steps of one row, then checks the entry in three ways: its type with the matching
// union member, its place on the undefined list, and the callback log.
TEST_P(MergeTest, EntryEndsAsExpected) {
  const merge_case &c = GetParam();
  // A refused step stops the test, since the later checks would describe a half-finished merge.
  for (const step &s : c.steps) ASSERT_TRUE(add_step(s));
  vof_link_hash_entry *h = entry("s");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->type, c.type);
  // The members of h->u belong to different types, so only the one that fits the current type may
  // be read.
  switch (h->type) {
    case link_hash_defined:
    case link_hash_defweak:
      // Each file has its own .text, so the section pointer tells which file's definition won.
      EXPECT_EQ(h->u.def.section, text_[size_t(c.owner)]);
      break;
    case link_hash_undefined:
    case link_hash_undefweak:
      EXPECT_EQ(h->u.undef.file, files[size_t(c.owner)]);
      break;
    case link_hash_common:
      EXPECT_EQ(h->u.common.size, c.common_size);
      EXPECT_EQ(h->u.common.info->alignment_power, c.common_power);
      // The step passed the shared common section, yet the entry has to name a section called
      // COMMON that takes up memory.
      EXPECT_STREQ(h->u.common.info->section->name, "COMMON");
      EXPECT_TRUE(h->u.common.info->section->flags & ALLOC);
      break;
    default:
      break;
  }
  // Exactly one or none: a count of 2 fails just as a missing entry does.
  EXPECT_EQ(listed_count(h), c.listed ? 1 : 0);
  if (h->type == link_hash_defined || h->type == link_hash_defweak) {
    // A non-null next marks an entry as referred to, but the tail may have a null next, hence the
    // second test. In the row W then U, the expected values are listed false and referenced true:
    // the mark is set although the walk from the head does not find the entry.
    EXPECT_EQ(h->next != nullptr || table_->undefined_tail == h, c.referenced);
  }
  EXPECT_EQ(events_, c.events);
}

// In the common rows the larger size wins and sets the alignment: 8 then 16 ends as 16 with power
// 4, while 4 then 2 stays 4 with power 2. A size of 64 still stops at power 4. The logged kind and
// size are those of the newcomer: 5 with its size for a common, 3 with size 0 for a definition. A
// common is listed even without a reference, and a definition that replaces it leaves it listed.
// After two strong definitions the first stays and the second file is named.
INSTANTIATE_TEST_SUITE_P(Cases, MergeTest,
                         testing::Values(merge_case{"reference_then_weak_definition",
                                                    {{0, 'U'}, {1, 'W'}},
                                                    link_hash_defweak,
                                                    1,
                                                    0,
                                                    0,
                                                    true,
                                                    true,
                                                    {}},
                                         merge_case{"reference_to_weak_definition_keeps_it",
                                                    {{0, 'W'}, {1, 'U'}},
                                                    link_hash_defweak,
                                                    0,
                                                    0,
                                                    0,
                                                    false,
                                                    true,
                                                    {}},
                                         merge_case{"strong_over_weak_is_silent",
                                                    {{0, 'W'}, {1, 'D'}},
                                                    link_hash_defined,
                                                    1,
                                                    0,
                                                    0,
                                                    false,
                                                    false,
                                                    {}},
                                         merge_case{"second_strong_definition",
                                                    {{0, 'D'}, {1, 'D'}},
                                                    link_hash_defined,
                                                    0,
                                                    0,
                                                    0,
                                                    false,
                                                    false,
                                                    {"multiple definition of s in b"}},
                                         merge_case{"weak_after_strong_is_ignored",
                                                    {{0, 'D'}, {1, 'W'}},
                                                    link_hash_defined,
                                                    0,
                                                    0,
                                                    0,
                                                    false,
                                                    false,
                                                    {}},
                                         merge_case{"commons_8_then_16",
                                                    {{0, 'C', 8}, {1, 'C', 16}},
                                                    link_hash_common,
                                                    -1,
                                                    16,
                                                    4,
                                                    true,
                                                    false,
                                                    {"multiple common s in b kind 5 size 16"}},
                                         merge_case{"commons_4_then_2",
                                                    {{0, 'C', 4}, {1, 'C', 2}},
                                                    link_hash_common,
                                                    -1,
                                                    4,
                                                    2,
                                                    true,
                                                    false,
                                                    {"multiple common s in b kind 5 size 2"}},
                                         merge_case{"common_alignment_at_most_16",
                                                    {{0, 'C', 64}},
                                                    link_hash_common,
                                                    -1,
                                                    64,
                                                    4,
                                                    true,
                                                    false,
                                                    {}},
                                         merge_case{"definition_over_common",
                                                    {{0, 'C', 8}, {1, 'D'}},
                                                    link_hash_defined,
                                                    1,
                                                    0,
                                                    0,
                                                    true,
                                                    true,
                                                    {"multiple common s in b kind 3 size 0"}},
                                         merge_case{"common_after_definition_keeps_it",
                                                    {{0, 'D'}, {1, 'C', 8}},
                                                    link_hash_defined,
                                                    0,
                                                    0,
                                                    0,
                                                    false,
                                                    false,
                                                    {"multiple common s in b kind 5 size 8"}},
                                         merge_case{"weak_reference_stays_off_the_list",
                                                    {{0, 'w'}},
                                                    link_hash_undefweak,
                                                    0,
                                                    0,
                                                    0,
                                                    false,
                                                    false,
                                                    {}},
                                         merge_case{"weak_then_strong_reference",
                                                    {{0, 'w'}, {1, 'U'}},
                                                    link_hash_undefined,
                                                    1,
                                                    0,
                                                    0,
                                                    true,
                                                    false,
                                                    {}},
                                         merge_case{"reference_then_common",
                                                    {{0, 'U'}, {1, 'C', 4}},
                                                    link_hash_common,
                                                    -1,
                                                    4,
                                                    2,
                                                    true,
                                                    false,
                                                    {}},
                                         merge_case{"repeated_reference_listed_once",
                                                    {{0, 'U'}, {1, 'U'}, {2, 'U'}},
                                                    link_hash_undefined,
                                                    0,
                                                    0,
                                                    0,
                                                    true,
                                                    false,
                                                    {}}),
                         testsupport::param_names(&merge_case::name));

// A name reset to new by a later linker pass is still listed: adding it
// again must not put it on the list twice (that would close a cycle).
TEST_F(MergeBase, EntryResetToNewIsNotListedTwice) {
  // Puts the entry on the undefined list with file a as its owner.
  ASSERT_TRUE(add_step({0, 'U'}));
  vof_link_hash_entry *h = entry("s");
  // Only the type is reset; the entry's links in the undefined list stay as they were.
  h->type = link_hash_new;
  ASSERT_TRUE(add_step({1, 'U'}));
  EXPECT_EQ(listed_count(h), 1);
  // The owner moves to file b because the entry counted as new. Without the reset the first file
  // stays the owner, as the row repeated_reference_listed_once shows.
  EXPECT_EQ(h->u.undef.file, files[1]);
}

// Fixture for names that stand for other names.
class IndirectTest : public link_world {
 protected:
  // A file whose only symbols make `from` an indirect name for `to`.
  vof *indirect_file(const char *file, const char *from, const char *to) {
    vof *f = object(file);
    // The name `to` appears only in the second symbol, so the two calls belong together in this
    // order.
    symbol(f, from, vof_ind_section_ptr, 0, SYM_INDIRECT | SYM_GLOBAL);
    symbol(f, to, vof_und_section_ptr, 0, 0);
    return f;
  }
};

// With a standing for b, making b stand for a would leave neither name with an end to reach. The
// second file has to be refused and the link told why.
TEST_F(IndirectTest, LoopOfTwoIsRefused) {
  ASSERT_TRUE(add(indirect_file("x", "a", "b")));
  // Built before the capture starts, so that the captured text comes from add() alone.
  vof *y = indirect_file("y", "b", "a");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(add(y));
  std::string report = testing::internal::GetCapturedStderr();
  // The report is streamed into the failure message, because the captured text is printed nowhere
  // else.
  EXPECT_NE(report.find("y: indirect symbol `b' to `a' is a loop"), std::string::npos) << report;
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
}

// The chain is a to b to c before c to a arrives. Comparing the new name with its direct target's
// target would stop at b and c, so the check has to follow the chain to its end.
TEST_F(IndirectTest, LongerLoopIsRefused) {
  ASSERT_TRUE(add(indirect_file("x", "a", "b")));
  ASSERT_TRUE(add(indirect_file("y", "b", "c")));
  vof *z = indirect_file("z", "c", "a");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(add(z));
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("indirect symbol `c' to `a' is a loop"), std::string::npos) << report;
}

// A reference made under the old name must end at the entry of the new one, and a definition of
// the new name must then serve both.
TEST_F(IndirectTest, ReferencesPassToTheTarget) {
  vof *a = object("a");
  symbol(a, "old", vof_und_section_ptr, 0, 0);
  ASSERT_TRUE(add(a));
  ASSERT_TRUE(add(indirect_file("b", "old", "new")));
  vof_link_hash_entry *target = entry("new");
  ASSERT_NE(target, nullptr);
  // entry() does not follow links, so it shows the indirect entry itself.
  EXPECT_EQ(entry("old")->type, link_hash_indirect);
  EXPECT_EQ(target->type, link_hash_undefined);
  vof *c = object("c");
  vof_section *text = section(c, ".text", "abcd");
  symbol(c, "new", text, 2, SYM_GLOBAL);
  ASSERT_TRUE(add(c));
  // The last argument is true here, which makes the lookup go on from the indirect entry to its
  // target.
  vof_link_hash_entry *resolved = vof_link_hash_lookup(table_, "old", false, false, true);
  EXPECT_EQ(resolved, target);
  EXPECT_EQ(resolved->type, link_hash_defined);
  // The value is the symbol's offset in .text, unchanged by the way through the old name.
  EXPECT_EQ(resolved->u.def.value, 2u);
}

// Repeating a to b is silent. Pointing a at c is a conflict that is reported against z, yet the
// add still succeeds: it is up to the callback to treat the report as an error.
TEST_F(IndirectTest, SameIndirectTwiceIsNoConflict) {
  ASSERT_TRUE(add(indirect_file("x", "a", "b")));
  ASSERT_TRUE(add(indirect_file("y", "a", "b")));
  ASSERT_TRUE(add(indirect_file("z", "a", "c")));
  EXPECT_EQ(events_, (std::vector<std::string>{"multiple definition of a in z"}));
}

// Fixture for symbols whose use is to be reported to the user.
class WarningTest : public link_world {
 protected:
  // A warning symbol (its name is the text) followed by the symbol it is for.
  vof *warning_file(const char *file, const char *text, const char *name) {
    vof *f = object(file);
    // The pair must stay in this order: the text first, then the name it speaks about.
    symbol(f, text, vof_und_section_ptr, 0, SYM_WARNING | SYM_GLOBAL);
    symbol(f, name, vof_und_section_ptr, 0, 0);
    return f;
  }
  // A file whose single symbol is an undefined reference to `name`.
  vof *reference_file(const char *file, const char *name) {
    vof *f = object(file);
    symbol(f, name, vof_und_section_ptr, 0, 0);
    return f;
  }
};

// The reference came first, so the warning is due as soon as its text is known. It names file a,
// where the reference is, and not w, which brought the text.
TEST_F(WarningTest, WarningForReferencedSymbolWarnsAtOnce) {
  ASSERT_TRUE(add(reference_file("a", "gets")));
  ASSERT_TRUE(add(warning_file("w", "gets is dangerous", "gets")));
  EXPECT_EQ(events_, (std::vector<std::string>{"warning gets is dangerous for gets in a"}));
}

// With the text known before any use, the entry waits as a warning entry. The first reference sets
// it off and the second finds it spent.
TEST_F(WarningTest, LaterReferenceWarnsOnce) {
  ASSERT_TRUE(add(warning_file("w", "gets is dangerous", "gets")));
  // The second symbol of the warning file has the same name but does not count as a use.
  EXPECT_TRUE(events_.empty());
  vof_link_hash_entry *w = entry("gets");
  // The lookup without following stops at the warning entry in front of the real one.
  ASSERT_EQ(w->type, link_hash_warning);
  vof *b = reference_file("b", "gets");
  ASSERT_TRUE(add(b));
  ASSERT_TRUE(add(reference_file("c", "gets")));
  EXPECT_EQ(events_, (std::vector<std::string>{"warning gets is dangerous for gets in b"}));
  // Following leads to the entry behind the warning, which holds the state of the symbol:
  // undefined, first asked for by b.
  vof_link_hash_entry *real = vof_link_hash_lookup(table_, "gets", false, false, true);
  EXPECT_EQ(real->type, link_hash_undefined);
  EXPECT_EQ(real->u.undef.file, b);
  // The traversal sees the real entry, not the warning one.
  std::vector<vof_link_hash_entry *> seen;
  vof_link_hash_for_each(
      table_,
      [](vof_link_hash_entry *e, void *p) {
        static_cast<std::vector<vof_link_hash_entry *> *>(p)->push_back(e);
        return true;
      },
      &seen);
  // The name has a warning entry and a real one, but the traversal must visit it once.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], real);
}

// One name offered as a strong definition, and the log line it should cause.
struct constructor_case {
  const char *name;
  // Passed on as the collect switch; when false even a well-formed name is not reported.
  bool collect;
  const char *event;  // null: none
};

class ConstructorTest : public link_world, public testing::WithParamInterface<constructor_case> {};

// The name goes straight to the add function, so the outcome depends on its spelling and the
// collect switch alone.
TEST_P(ConstructorTest, CollectedNamesAreReported) {
  const constructor_case &c = GetParam();
  vof *f = object("a");
  vof_section *text = section(f, ".text", "abcd");
  vof_link_hash_entry *h = nullptr;
  ASSERT_TRUE(_vof_generic_link_add_one_symbol(&info_, f, c.name, SYM_GLOBAL, text, 0, nullptr,
                                               true, c.collect, &h));
  // Stays empty for a null event, so the comparison then demands an empty log.
  std::vector<std::string> expected;
  if (c.event) expected.push_back(c.event);
  EXPECT_EQ(events_, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ConstructorTest,
    testing::Values(constructor_case{"_GLOBAL_.I.main", true, "constructor _GLOBAL_.I.main"},
                    constructor_case{"__GLOBAL_$D$x", true, "destructor __GLOBAL_$D$x"},
                    constructor_case{"_GLOBAL_.I$main", true, nullptr},
                    constructor_case{"_GLOBAL_.X.main", true, nullptr},
                    constructor_case{"_GLOBAL_.", true, nullptr},
                    constructor_case{"GLOBAL_.I.main", true, nullptr},
                    constructor_case{"_GLOBAL_.I.main_", false, nullptr}),
    [](const testing::TestParamInfo<constructor_case> &p) {
      // GoogleTest takes only letters, digits and underscores in these names, so the dots and
      // dollar signs go through param_name. The suffix sets apart the row that does not collect.
      return testsupport::param_name(p.param.name) + (p.param.collect ? "" : "_not_collecting");
    });

// A symbol flagged as a constructor becomes an element of a set named after it: the link reports
// its value, here 4, and goes on.
TEST_F(GenericLinkTest, SetElementIsReported) {
  vof *f = object("a");
  vof_section *text = section(f, ".ctors", "abcd");
  symbol(f, "__CTOR_LIST__", text, 4, SYM_CONSTRUCTOR | SYM_GLOBAL);
  ASSERT_TRUE(add(f));
  // 586 is the relocation code printed as a plain number by cb_set_element, so renumbering that
  // enum changes this line.
  EXPECT_EQ(events_, (std::vector<std::string>{"set element __CTOR_LIST__ code 586 value 4"}));
  // A constructor symbol the link did not take has no entry recorded.
  EXPECT_EQ(data_of(f)->symbols[0]->client_data.p, nullptr);
}

// The marker is a common symbol with a special name. It draws a message on stderr, but the file is
// still added.
TEST_F(GenericLinkTest, LtoMarkerCommonNeedsThePlugin) {
  vof *f = object("slim.o");
  symbol(f, "__tolk_lto_slim", vof_com_section_ptr, 1, SYM_GLOBAL);
  testing::internal::CaptureStderr();
  ASSERT_TRUE(add(f));
  EXPECT_NE(
      testing::internal::GetCapturedStderr().find("slim.o: plugin needed to handle lto object"),
      std::string::npos);
  // Switched between the two files, because a relocatable link must accept such a marker without a
  // word.
  info_.output_kind = output_relocatable;
  vof *g = object("slim2.o");
  symbol(g, "___tolk_lto_slim", vof_com_section_ptr, 1, SYM_GLOBAL);
  // The first capture was ended by GetCapturedStderr above; GoogleTest allows one stderr capture
  // at a time.
  testing::internal::CaptureStderr();
  ASSERT_TRUE(add(g));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// No name was singled out for notice, and a bare reference is enough to be reported.
TEST_F(GenericLinkTest, NoticeAllReportsEveryAddition) {
  info_.notice_all = 1;
  vof *f = object("a");
  symbol(f, "x", vof_und_section_ptr, 0, 0);
  ASSERT_TRUE(add(f));
  EXPECT_EQ(events_, (std::vector<std::string>{"notice x in a"}));
}

// A reference gives way to a common and a common to a definition, so after each file the entry
// points at the most telling symbol so far.
TEST_F(GenericLinkTest, EntryKeepsTheSymbolThatDescribesItBest) {
  vof *a = object("a");
  asymbol *ref = symbol(a, "s", vof_und_section_ptr, 0, 0);
  vof *b = object("b");
  asymbol *common = symbol(b, "s", vof_com_section_ptr, 8, SYM_GLOBAL);
  vof *c = object("c");
  asymbol *def = symbol(c, "s", section(c, ".data", "12345678"), 0, SYM_GLOBAL);
  // Looks the entry up anew at each use. The cast holds because the table was made by
  // vof_generic_link_hash_table_create, whose entries are of the generic type.
  auto g = [&] { return reinterpret_cast<vof_generic_link_hash_entry *>(entry("s")); };
  ASSERT_TRUE(add(a));
  EXPECT_EQ(g()->symbol, ref);
  // The tie runs both ways: the entry knows its symbol and the symbol's client_data leads back to
  // the entry.
  EXPECT_EQ(ref->client_data.p, entry("s"));
  ASSERT_TRUE(add(b));
  EXPECT_EQ(g()->symbol, common);
  // The flag remembers that the symbol was a common, whatever the entry becomes later.
  EXPECT_TRUE(common->flags & SYM_OLD_COMMON);
  ASSERT_TRUE(add(c));
  EXPECT_EQ(g()->symbol, def);
}

// Space is handed out in the order of the calls: small takes 0 to 2, odd is rounded up from 2 to 4
// and ends at 7, big is rounded up from 7 to 8 and ends at 16.
TEST_F(GenericLinkTest, CommonsAreDefinedInTheirSection) {
  vof *a = object("a");
  symbol(a, "big", vof_com_section_ptr, 8, SYM_GLOBAL);
  symbol(a, "small", vof_com_section_ptr, 2, SYM_GLOBAL);
  symbol(a, "odd", vof_com_section_ptr, 3, SYM_GLOBAL);
  ASSERT_TRUE(add(a));
  // Not the order of the symbol table. With big first, the offsets would be 0 for big, 8 for small
  // and 12 for odd.
  for (const char *name : {"small", "odd", "big"})
    ASSERT_TRUE(vof_define_common(output_, &info_, entry(name))) << name;
  vof_section *common = vof_section_by_name(a, "COMMON");
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(entry("small")->u.def.value, 0u);
  EXPECT_EQ(entry("odd")->u.def.value, 4u);  // 3 bytes ask for 4-byte alignment
  EXPECT_EQ(entry("big")->u.def.value, 8u);
  EXPECT_EQ(common->size, 16u);
  // The section takes the strictest alignment among its members, the 8 bytes of big.
  EXPECT_EQ(common->alignment_power, 3u);
  // Once it holds defined symbols the section is ordinary zero-filled memory: it is allocated, no
  // longer common, and has no bytes in the file.
  EXPECT_EQ(common->flags & (ALLOC | IS_COMMON | HAS_CONTENTS), uint32_t(ALLOC));
  EXPECT_EQ(entry("big")->type, link_hash_defined);
}

// The call defines a name only where somebody asks for it and nobody provides it; in the other
// cases it returns null.
TEST_F(GenericLinkTest, StartAndStopSymbolsDefineOnlyUndefinedNames) {
  vof *a = object("a");
  symbol(a, "__start_set", vof_und_section_ptr, 0, 0);
  symbol(a, "__stop_set", vof_und_section_ptr, 0, SYM_WEAK);
  vof_section *data = section(a, "set", "1234");
  // Already defined, so the call for it below has to leave it alone.
  symbol(a, "taken", data, 0, SYM_GLOBAL);
  ASSERT_TRUE(add(a));
  vof_section *out = vof_new_section_with_flags(output_, "set", ALLOC);
  vof_link_hash_entry *start = vof_define_start_stop(&info_, "__start_set", out);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->type, link_hash_defined);
  // The definition lies in the output section given to the call, not in the input section of the
  // same name.
  EXPECT_EQ(start->u.def.section, out);
  EXPECT_EQ(start->u.def.value, 0u);
  // The reference to __stop_set is weak, and that is enough for it to be defined.
  EXPECT_NE(vof_define_start_stop(&info_, "__stop_set", out), nullptr);
  EXPECT_EQ(vof_define_start_stop(&info_, "taken", out), nullptr);
  EXPECT_EQ(vof_define_start_stop(&info_, "absent", out), nullptr);
}

// Such a section lends its symbols to the link but is not copied, so its symbols must keep the
// addresses they have.
TEST_F(GenericLinkTest, JustSymbolsSectionSitsAtItsAddress) {
  vof *a = object("a");
  vof_section *s = section(a, ".text", "1234");
  s->vma = 0x4000;
  a->vector->op_link_just_symbols(s, &info_);
  EXPECT_EQ(s->info_type, unsigned(INFO_JUST_SYMS));
  EXPECT_EQ(s->output_section, vof_abs_section_ptr);
  // The absolute section starts at 0, so an offset equal to the vma of 0x4000 leaves each symbol
  // at its own address.
  EXPECT_EQ(s->output_offset, 0x4000u);
}

// A core file has no symbols to offer a link, so the format decides before any symbol is read.
TEST_F(GenericLinkTest, OtherFormatsAreRefused) {
  vof *a = object("core");
  a->format = vof_core;
  EXPECT_FALSE(add(a));
  EXPECT_EQ(vof_last_error(), vof_error_wrong_format);
}

// A null section is neither a definition nor a reference. The link reports it on stderr and fails
// with an error instead of going on with the pointer.
TEST_F(GenericLinkTest, SymbolWithoutSectionIsRefused) {
  vof *a = object("a");
  symbol(a, "lost", nullptr, 0, SYM_GLOBAL);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(add(a));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("assertion fail"), std::string::npos);
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

// These formats have no linker of their own, so their slots must hold the shared functions.
// Comparing addresses proves it without running a link.
TEST(GenericVectors, LinkSlotsAreTheGenericLinker) {
  for (const vof_format_vector *v :
       {&binary_vec, &ihex_vec, &srec_vec, &symbolsrec_vec, &tekhex_vec, &plugin_vec}) {
    // Names the format in a failure, since the expectations in the loop look alike for all six
    // vectors.
    SCOPED_TRACE(v->format_name);
    EXPECT_EQ(v->op_new_link_hash_table, &vof_generic_link_hash_table_create);
    EXPECT_EQ(v->op_link_add_symbols, &_vof_generic_link_add_symbols);
    EXPECT_EQ(v->op_final_link, &_vof_generic_final_link);
    EXPECT_EQ(v->op_section_already_linked, &_vof_generic_section_already_linked);
    EXPECT_EQ(v->op_define_common, &vof_generic_define_common);
    EXPECT_EQ(v->op_define_start_stop, &vof_generic_define_start_stop);
    EXPECT_EQ(v->op_link_just_symbols, &_vof_generic_link_just_symbols);
  }
  // Verilog output cannot take part in a link.
  vof_link_info info{};
  // Called with a null file: the slot must refuse without looking at its arguments.
  EXPECT_FALSE(verilog_vec.op_final_link(nullptr, &info));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_EQ(verilog_vec.op_define_start_stop(&info, "x", nullptr), nullptr);
  // Has nothing to check, so it reports success even though the link itself is refused.
  EXPECT_TRUE(verilog_vec.op_link_check_relocs(nullptr, &info));
  vof_section s{};
  verilog_vec.op_link_just_symbols(&s, &info);
  // The section is untouched, where the generic slot would have placed it in the absolute section
  // and marked it INFO_JUST_SYMS.
  EXPECT_EQ(s.output_section, nullptr);
  EXPECT_EQ(s.info_type, unsigned(INFO_NONE));
}

}  // namespace
