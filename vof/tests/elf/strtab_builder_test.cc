// The ELF string-table builder: one copy of each string, tails stored inside
// longer strings, unreferenced strings dropped, slot growth and snapshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/core/libvof.h"
#include "vof/support/work_split.h"
#include "vof/tests/elf/write_fixtures.h"

namespace {

using elfwrite_test::diagnostics;

struct strtab_deleter {
  void operator()(vof_elf_strtab *t) const { vof_elf_strtab_free(t); }
};
using strtab_ptr = std::unique_ptr<vof_elf_strtab, strtab_deleter>;

// The bytes the builder emits, written to an in-memory output file.
std::string emitted(vof_elf_strtab *tab) {
  vof *file = vof_create_empty("strtab", nullptr);
  EXPECT_NE(file, nullptr);
  EXPECT_TRUE(vof_make_memory_writable(file));
  EXPECT_TRUE(vof_elf_strtab_emit(file, tab));
  auto *mem = static_cast<vof_memory_stream *>(file->stream);
  std::string out(reinterpret_cast<const char *>(mem->data), size_t(mem->size));
  vof_close_without_writing(file);
  return out;
}

struct strtab_case {
  const char *name;
  // In order; "-x" releases one reference to x, "=x" adds x as a name
  // given once (vof_elf_strtab_add_once).
  std::vector<std::string> added;
  std::map<std::string, uint64_t> offsets;
  std::string bytes;  // what is written, zeros included
};

class StrtabBuild : public testing::TestWithParam<strtab_case> {};

TEST_P(StrtabBuild, OffsetsAndBytes) {
  const strtab_case &c = GetParam();
  diagnostics quiet;
  strtab_ptr tab(vof_elf_strtab_new());
  ASSERT_NE(tab, nullptr);
  std::map<std::string, uint64_t> slots;
  std::map<std::string, unsigned> refs;
  for (const std::string &s : c.added) {
    if (s[0] == '-') {
      vof_elf_strtab_delref(tab.get(), slots[s.substr(1)]);
      --refs[s.substr(1)];
      continue;
    }
    // A string added again takes the slot it had.
    bool once = s[0] == '=';
    const char *text = s.c_str() + (once ? 1 : 0);
    uint64_t slot = once ? vof_elf_strtab_add_once(tab.get(), text, vof_hash_string(text))
                         : vof_elf_strtab_add(tab.get(), text, true);
    if (slots.count(text) != 0) EXPECT_EQ(slot, slots[text]) << s;
    slots[text] = slot;
    ++refs[text];
  }
  vof_elf_strtab_finalize(tab.get());
  for (const auto &[s, want] : c.offsets) {
    // Every reference must be consumed before the table is written.
    for (unsigned i = 0; i < refs[s]; ++i)
      EXPECT_EQ(vof_elf_strtab_offset(tab.get(), slots[s]), want) << s;
  }
  EXPECT_EQ(vof_elf_strtab_size(tab.get()), c.bytes.size());
  EXPECT_EQ(emitted(tab.get()), c.bytes);
  EXPECT_EQ(diagnostics::text(), "");
}

using namespace std::string_literals;

const strtab_case strtab_cases[] = {
    {"TailSharesBytes", {"foobar", "bar"}, {{"foobar", 1}, {"bar", 4}}, "\0foobar\0"s},
    {"DuplicateWrittenOnce", {"main", "main"}, {{"main", 1}}, "\0main\0"s},
    {"ReleasedStringTakesNoBytes", {"keep", "drop", "-drop"}, {{"keep", 1}}, "\0keep\0"s},
    {"TwoTailsOfOneString", {"ab", "b", "cab"}, {{"cab", 1}, {"ab", 2}, {"b", 3}}, "\0cab\0"s},
    {"NoSharingWithoutTail", {"xb", "ab"}, {{"xb", 1}, {"ab", 4}}, "\0xb\0ab\0"s},
    {"TailsOfSectionNames",
     {".text", ".rela.text", "t"},
     {{".rela.text", 1}, {".text", 6}, {"t", 10}},
     "\0.rela.text\0"s},
    // Names given once share with strings added before, and strings added
    // after them find them.
    {"OnceAfterPlain", {"main", "=main", "=exit"}, {{"main", 1}, {"exit", 6}}, "\0main\0exit\0"s},
    {"PlainAfterOnce",
     {"=foo", "=bar", "foo", "bar", "baz"},
     {{"foo", 1}, {"bar", 5}, {"baz", 9}},
     "\0foo\0bar\0baz\0"s},
    {"OnceTailShares",
     {"=foobar", "=bar", "=oobar"},
     {{"foobar", 1}, {"oobar", 2}, {"bar", 4}},
     "\0foobar\0"s},
    {"OnceReleased",
     {"=keep", "=drop", "-drop", "drop"},
     {{"keep", 1}, {"drop", 6}},
     "\0keep\0drop\0"s},
};

INSTANTIATE_TEST_SUITE_P(Cases, StrtabBuild, testing::ValuesIn(strtab_cases),
                         testsupport::param_names(&strtab_case::name));

// Every name added resolves to its own text in the written table, and the
// table is as small as sharing the tails makes it.
struct resolve_case {
  const char *name;
  std::vector<std::string> names;
  size_t size;  // of the written table
};

class StrtabResolve : public testing::TestWithParam<resolve_case> {};

// Adds `names` in order, fixes the table, and checks that each offset shows
// its name; returns the written bytes.
std::string resolve_all(const std::vector<std::string> &names,
                        std::map<std::string, uint64_t> *offsets = nullptr) {
  strtab_ptr tab(vof_elf_strtab_new());
  EXPECT_NE(tab, nullptr);
  std::vector<uint64_t> slots;
  for (const std::string &n : names)
    slots.push_back(vof_elf_strtab_add(tab.get(), n.c_str(), true));
  vof_elf_strtab_finalize(tab.get());
  std::vector<uint64_t> at;
  for (uint64_t slot : slots) at.push_back(vof_elf_strtab_offset(tab.get(), slot));
  std::string bytes = emitted(tab.get());
  EXPECT_EQ(bytes.size(), vof_elf_strtab_size(tab.get()));
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) {
      EXPECT_EQ(at[i], 0u);
      continue;
    }
    EXPECT_LT(at[i], bytes.size()) << names[i];
    if (at[i] >= bytes.size()) continue;
    EXPECT_EQ(std::string(bytes.c_str() + at[i]), names[i]);
    if (offsets) (*offsets)[names[i]] = at[i];
  }
  return bytes;
}

TEST_P(StrtabResolve, EveryNameFindsItsText) {
  const resolve_case &c = GetParam();
  diagnostics quiet;
  EXPECT_EQ(resolve_all(c.names).size(), c.size);
  EXPECT_EQ(diagnostics::text(), "");
}

const resolve_case resolve_cases[] = {
    {"SharedSuffixes", {"read_entry", "entry", "try"}, 1 + 11},
    {"SuffixOfSeveral", {"init", "buffer_init", "parser_init", "table_init"}, 1 + 12 + 12 + 11},
    {"NestedSuffixes", {"t", "it", "nit", "init", "_init", "x_init"}, 1 + 7},
    {"IdenticalNames", {"same", "same", "other", "same"}, 1 + 5 + 6},
    {"EmptyName", {"", "a", ""}, 1 + 2},
    {"OnlyEmptyNames", {"", ""}, 1},
    {"PrefixesAreNotShared", {"ab", "abc", "abcd"}, 1 + 3 + 4 + 5},
    {"TailsLongerThanEightBytes",
     {"handle_request_init", "buffer_handle_request_init", "parser_handle_request_init"},
     1 + 27 + 27},
};

INSTANTIATE_TEST_SUITE_P(Cases, StrtabResolve, testing::ValuesIn(resolve_cases),
                         testsupport::param_names(&resolve_case::name));

// The layout is the one of sorting whole names by their reversed text and
// walking back from the longest: each string goes inside the nearest later
// string in that order that it ends and that keeps its own bytes; strings
// with bytes of their own are written in the order they were first added.
std::map<std::string, uint64_t> reference_layout(const std::vector<std::string> &added) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const std::string &n : added)
    if (!n.empty() && seen.insert(n).second) names.push_back(n);
  std::vector<size_t> order(names.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
    return std::lexicographical_compare(
        names[x].rbegin(), names[x].rend(), names[y].rbegin(), names[y].rend(), [](char a, char b) {
          return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
        });
  });
  std::vector<size_t> container(names.size());
  for (size_t i = order.size(); i-- > 0;) {
    size_t me = order[i];
    container[me] = me;
    if (i + 1 == order.size()) continue;
    size_t c = container[order[i + 1]];
    const std::string &outer = names[c];
    if (outer.size() > names[me].size() &&
        outer.compare(outer.size() - names[me].size(), names[me].size(), names[me]) == 0)
      container[me] = c;
  }
  std::map<std::string, uint64_t> offsets;
  uint64_t at = 1;
  for (size_t i = 0; i < names.size(); ++i)
    if (container[i] == i) {
      offsets[names[i]] = at;
      at += names[i].size() + 1;
    }
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string &outer = names[container[i]];
    offsets[names[i]] = offsets[outer] + outer.size() - names[i].size();
  }
  return offsets;
}

// Thousands of names of the shapes symbol tables hold, so that the sort
// takes its path for large tables; each lands where the reference puts it.
TEST(StrtabBuilder, LargeTableKeepsTheReferenceLayout) {
  const char *subjects[] = {"buffer", "parser", "table", "queue", "stream", "read"};
  const char *verbs[] = {"init", "free", "read", "write", "get", "set", "lookup"};
  std::vector<std::string> names;
  for (int k = 0; k < 6000; ++k) {
    std::string name = std::string(subjects[k % 6]) + std::to_string(k / 40) + "_" + verbs[k % 7];
    names.push_back(k % 5 == 2 ? name.substr(name.find('_')) : name);
    if (k % 11 == 3) names.push_back(verbs[k % 7]);
    if (k % 13 == 4) names.push_back("__" + name + "_entry");
  }
  diagnostics quiet;
  std::map<std::string, uint64_t> offsets;
  resolve_all(names, &offsets);
  EXPECT_EQ(offsets, reference_layout(names));
  EXPECT_EQ(diagnostics::text(), "");
}

// Names announced ahead (vof_elf_strtab_expect) and added at their
// positions: the table fixed from the helper's order matches the one fixed
// without it, and each name lands where the reference layout puts it.
struct expected_case {
  const char *name;
  size_t announced;
  // Steps, in order: "p:x" adds x plainly, "o:x" as a name given once,
  // "a:K" adds announced name K at its position, "w:K" adds announced name
  // K at the position after its own, "-:K" releases one reference to
  // announced name K, "save" and "restore" take and put back the counts,
  // "expect" announces the names there rather than first.
  std::vector<std::string> (*steps)(const std::vector<std::string> &names);
  const char *prefix = "";  // of most announced names
  // Other names than announced_names gives, when set.
  std::vector<std::string> (*make_names)(size_t count) = nullptr;
};

// The announced names: symbol names with tails among them, some sharing
// tails longer than one 8-byte piece.
std::vector<std::string> announced_names(size_t count, const char *prefix) {
  const char *subjects[] = {"buffer", "parser", "table", "queue", "stream", "read"};
  const char *verbs[] = {"init", "free", "read", "write", "get", "set", "handle_request"};
  // Link table names: each once.
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (size_t k = 0; names.size() < count; ++k) {
    std::string name =
        prefix + std::string(subjects[k % 6]) + std::to_string(k / 40) + "_" + verbs[k % 7];
    if (k % 5 == 2) name = name.substr(name.find('_') - 1);
    if (seen.insert(name).second) names.push_back(name);
  }
  return names;
}

struct fixed_table {
  std::string bytes;
  std::map<std::string, uint64_t> offsets;
  std::vector<std::string> added;  // in the order of first adds, for the reference
};

// How the names are announced: not at all, plainly, or with their order
// worked out ahead in another arrangement and then given their places
// rightly, wrongly (two swapped) or not at all.
enum class announcing { no, plainly, ahead, ahead_misplaced, ahead_unplaced };

// The names in an arrangement of their own (every 7th of them in turn from
// the 3rd on, wrapping round: all of them while n is no multiple of 7), as
// nodes 1 to n, and each one's place plus one.
vof_elf_tails_ahead *start_ahead(const std::vector<std::string> &names, announcing how) {
  size_t n = names.size();
  std::vector<vof_hash_node> nodes(n + 1);
  std::vector<uint32_t> places(n);
  for (size_t i = 0; i < n; ++i) {
    size_t k = (3 + i * 7) % n;
    nodes[i + 1].string = names[k].c_str();
    places[i] = uint32_t(k + 1);
  }
  if (how == announcing::ahead_misplaced) std::swap(places[1], places[n / 2]);
  vof_elf_tails_ahead *ahead = vof_elf_tails_ahead_start(nodes.data(), uint32_t(n));
  EXPECT_NE(ahead, nullptr);
  if (ahead != nullptr && how != announcing::ahead_unplaced)
    vof_elf_tails_ahead_place(ahead, places.data());
  return ahead;
}

fixed_table run_steps(const std::vector<std::string> &names, const std::vector<std::string> &steps,
                      announcing how) {
  fixed_table out;
  strtab_ptr tab(vof_elf_strtab_new_sized(uint32_t(names.size())));
  EXPECT_NE(tab, nullptr);
  bool announce = how != announcing::no;
  auto announce_names = [&] {
    vof_elf_tails_ahead *ahead = how == announcing::plainly ? nullptr : start_ahead(names, how);
    const char **places =
        vof_elf_strtab_expect(tab.get(), uint32_t(names.size()), ahead == nullptr);
    EXPECT_NE(places, nullptr);
    for (size_t k = 0; k < names.size(); ++k) places[k] = names[k].c_str();
    vof_elf_strtab_expect_start(tab.get(), true, ahead);
  };
  bool announce_later = std::find(steps.begin(), steps.end(), "expect") != steps.end();
  if (announce && !announce_later) announce_names();
  std::vector<std::string> texts;  // plain and once strings, kept alive
  texts.reserve(steps.size());
  std::map<std::string, uint64_t> slots;
  std::map<std::string, unsigned> refs;
  std::set<std::string> added;
  std::unique_ptr<vof_elf_strtab_saved_counts, decltype(&std::free)> saved(nullptr, &std::free);
  std::map<std::string, unsigned> saved_refs;
  for (const std::string &step : steps) {
    if (step == "expect") {
      if (announce) announce_names();
      continue;
    }
    if (step == "save") {
      saved.reset(vof_elf_strtab_save(tab.get()));
      saved_refs = refs;
      continue;
    }
    if (step == "restore") {
      vof_elf_strtab_restore(tab.get(), saved.get());
      for (auto &[text, n] : refs)
        if (saved_refs.count(text) == 0) n = 0;
      refs = saved_refs;
      continue;
    }
    char kind = step[0];
    std::string arg = step.substr(2);
    if (kind == '-') {
      const std::string &text = names[std::stoul(arg)];
      vof_elf_strtab_delref(tab.get(), slots[text]);
      --refs[text];
      continue;
    }
    const char *text;
    uint64_t slot;
    if (kind == 'a' || kind == 'w') {
      size_t k = std::stoul(arg);
      text = names[k].c_str();
      uint64_t hash = vof_hash_string(text);
      slot = announce ? vof_elf_strtab_add_expected(tab.get(), text, hash,
                                                    uint32_t(kind == 'a' ? k : k + 1))
                      : vof_elf_strtab_add_once(tab.get(), text, hash);
    } else {
      texts.push_back(arg);
      text = texts.back().c_str();
      slot = kind == 'o' ? vof_elf_strtab_add_once(tab.get(), text, vof_hash_string(text))
                         : vof_elf_strtab_add(tab.get(), text, false);
    }
    if (refs[text] == 0 && added.insert(text).second) out.added.push_back(text);
    slots[text] = slot;
    ++refs[text];
  }
  vof_elf_strtab_finalize(tab.get());
  // Laid out by the helper, the offsets are also at hand in one array.
  const uint32_t *laid_out = vof_elf_strtab_laid_out_offsets(tab.get());
  for (const auto &[text, n] : refs)
    for (unsigned i = 0; i < n; ++i) {
      uint64_t at = vof_elf_strtab_offset(tab.get(), slots[text]);
      if (laid_out != nullptr && slots[text] != 0) EXPECT_EQ(laid_out[slots[text] - 1], at);
      if (i == 0) out.offsets[text] = at;
    }
  out.bytes = emitted(tab.get());
  EXPECT_EQ(out.bytes.size(), vof_elf_strtab_size(tab.get()));
  for (const auto &[text, at] : out.offsets)
    if (at < out.bytes.size()) EXPECT_EQ(std::string(out.bytes.c_str() + at), text);
  return out;
}

class StrtabExpected : public testing::TestWithParam<expected_case> {};

// The helper on one thread and on several, its layout split in chunks of
// either size.
struct worker_limit {
  explicit worker_limit(unsigned n) { vof_limit_workers(n); }
  ~worker_limit() { vof_limit_workers(0); }
};

TEST_P(StrtabExpected, SameTableAsWithoutTheHelper) {
  const expected_case &c = GetParam();
  diagnostics quiet;
  std::vector<std::string> names =
      c.make_names != nullptr ? c.make_names(c.announced) : announced_names(c.announced, c.prefix);
  std::vector<std::string> steps = c.steps(names);
  fixed_table without = run_steps(names, steps, announcing::no);
  fixed_table with;
  for (unsigned workers : {1u, 3u, 8u}) {
    worker_limit limit(workers);
    with = run_steps(names, steps, announcing::plainly);
    EXPECT_EQ(with.offsets, without.offsets) << workers;
    EXPECT_TRUE(with.bytes == without.bytes) << workers;
  }
  for (announcing how :
       {announcing::ahead, announcing::ahead_misplaced, announcing::ahead_unplaced}) {
    fixed_table ahead = run_steps(names, steps, how);
    EXPECT_EQ(ahead.offsets, without.offsets) << int(how);
    EXPECT_TRUE(ahead.bytes == without.bytes) << int(how);
  }
  // Without releases, every string kept is where the reference puts it.
  if (std::none_of(steps.begin(), steps.end(),
                   [](const std::string &s) { return s[0] == '-' || s[0] == 'r'; }))
    EXPECT_EQ(with.offsets, reference_layout(with.added));
  EXPECT_EQ(diagnostics::text(), "");
}

std::vector<std::string> all_in_order(const std::vector<std::string> &names) {
  std::vector<std::string> steps;
  for (size_t k = 0; k < names.size(); ++k) steps.push_back("a:" + std::to_string(k));
  return steps;
}

const expected_case expected_cases[] = {
    {"AllAnnounced", 6000, all_in_order},
    // A few strings of their own first (a local's, tails of announced names
    // and strings that end in them), one added after, and one announced
    // name added plainly before its turn.
    {"FewOthersAmongThem", 6000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps = {"p:init",  "p:_handle_request", "p:x_buffer3_init",
                                         "p:quest", "o:zz_free",         "p:" + names[10],
                                         "p:ead",   "p:zzzz_set"};
       for (size_t k = 0; k < names.size(); k += 2) steps.push_back("a:" + std::to_string(k));
       steps.push_back("p:request");
       return steps;
     }},
    // Every name in its place, some referenced again: the helper's own
    // layout serves.  Then one name fewer, one released, or a plain string
    // first: it does not, and the table is fixed from the order alone.
    {"AllAnnouncedSomeTwice", 6000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps = all_in_order(names);
       for (size_t k : {0, 7, 2999, 5999}) steps.push_back("p:" + names[k]);
       return steps;
     }},
    // Names longer than the room each had for its bytes in the sort.
    {"AllAnnouncedLong", 6000, all_in_order, "averyveryverylongnamespacebeforethesymbol"},
    // More names than are written in one batch.
    {"AllAnnouncedPastOneBatch", 270000, all_in_order},
    // Runs of names each the tail of the next, longer than a chunk of the
    // layout: whole chunks are tails of a name in a later one.
    {"AllAnnouncedTailChains", 6000, all_in_order, "",
     [](size_t count) {
       std::vector<std::string> names;
       for (char end : {'x', 'y'}) {
         std::string base(1500, end);
         for (size_t i = 0; i + 1 < base.size(); ++i) base[i] = char('a' + i * 7 % 19);
         for (size_t length = 1; length <= base.size(); ++length)
           names.push_back(base.substr(base.size() - length));
       }
       std::vector<std::string> rest = announced_names(count - names.size(), "");
       names.insert(names.end(), rest.begin(), rest.end());
       return names;
     }},
    // Tails where one batch ends and the next begins: each batch's bytes
    // run from its first name that keeps them.
    {"TailsAcrossTheBatches", 270000, all_in_order, "",
     [](size_t count) {
       std::vector<std::string> names = announced_names(count, "");
       const std::string whole = "qz_tail_holder_of_the_batches";
       for (size_t k = 0; k < 12; ++k) names[262138 + k] = whole.substr(k + 1);
       names[262160] = whole;
       return names;
     }},
    {"AllButTheLast", 6000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps = all_in_order(names);
       steps.pop_back();
       return steps;
     }},
    {"AllAnnouncedOneReleased", 6000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps = all_in_order(names);
       steps.push_back("-:1234");
       return steps;
     }},
    {"AllAnnouncedAfterAPlainOne", 6000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps = all_in_order(names);
       steps.insert(steps.begin(), "p:handle_request");
       return steps;
     }},
    // Strings taken before the names are announced (a local's, one that is
    // the tail of a name, one given once): they keep their slots before
    // the names' and the helper's layout serves.  Then a string that holds
    // a name as its tail, and two of which one is the other's tail: the
    // table is fixed from the order.
    {"LeadBeforeTheNames", 6000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps = {"p:zz_local.c", "p:init", "o:q_only_once", "p:ead",
                                         "expect"};
       std::vector<std::string> rest = all_in_order(names);
       steps.insert(steps.end(), rest.begin(), rest.end());
       return steps;
     }},
    {"LeadHoldingAName", 6000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps = {"p:zz_local.c", "p:x" + names[40], "expect"};
       std::vector<std::string> rest = all_in_order(names);
       steps.insert(steps.end(), rest.begin(), rest.end());
       return steps;
     }},
    {"LeadTailOfLead", 6000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps = {"p:qq_local.c", "p:local.c", "expect"};
       std::vector<std::string> rest = all_in_order(names);
       steps.insert(steps.end(), rest.begin(), rest.end());
       return steps;
     }},
    // More strings of their own than the helper's order takes: fixed the
    // plain way.
    {"ManyOthers", 3000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps;
       for (size_t k = 0; k < 400; ++k) steps.push_back("p:local" + std::to_string(k) + "_init");
       for (size_t k = 0; k < names.size(); ++k) steps.push_back("a:" + std::to_string(k));
       return steps;
     }},
    // Released names take no bytes; a name given at a wrong position is an
    // ordinary one.
    {"ReleasedAndMisplaced", 6000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps;
       for (size_t k = 0; k < names.size(); ++k)
         steps.push_back((k % 97 == 5 ? "w:" : "a:") + std::to_string(k));
       for (size_t k = 0; k < names.size(); k += 3) steps.push_back("-:" + std::to_string(k));
       return steps;
     }},
    // Slots given back by a restore no longer hold their names; those added
    // again take new ones.
    {"RestoredAndAddedAgain", 6000,
     [](const std::vector<std::string> &names) {
       std::vector<std::string> steps;
       for (size_t k = 0; k < names.size() / 2; ++k) steps.push_back("a:" + std::to_string(k));
       steps.push_back("save");
       for (size_t k = names.size() / 2; k < names.size(); ++k)
         steps.push_back("a:" + std::to_string(k));
       steps.push_back("restore");
       steps.push_back("p:other_init");
       for (size_t k = names.size() - 1; k >= names.size() / 2 + 100; k -= 2)
         steps.push_back("a:" + std::to_string(k));
       return steps;
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, StrtabExpected, testing::ValuesIn(expected_cases),
                         testsupport::param_names(&expected_case::name));

// Adding the names of a walk's nodes at once gives the slots, the counts
// and the table that adding them one by one at their places gives: a
// string that is in the table already keeps its slot, a node whose text is
// not the one announced goes the ordinary way, and an announced empty name
// takes no slot.
struct nodes_case {
  const char *name;
  size_t announced;
  std::vector<std::string> plain_first;  // added before the names
  size_t misplaced_every;                // 0 for none
  size_t skipped_every;                  // nodes not written, 0 for none
  size_t parts;                          // calls the names are added in
  bool empty_name;                       // announced name 3 is empty
  std::vector<std::string> plain_after;  // added after the names
  size_t released_every;                 // names given back after, 0 for none
  bool saved_and_restored;               // a snapshot taken before the plain ones, restored
};

struct nodes_table {
  std::vector<uint64_t> slots;
  uint64_t count = 0;
  std::vector<uint64_t> offsets;
  std::string bytes;
};

nodes_table add_nodes(const nodes_case &c, bool at_once) {
  std::vector<std::string> names = announced_names(c.announced, "");
  if (c.empty_name) names[3].clear();
  std::vector<std::string> others(names.size());
  std::vector<vof_hash_node> nodes(names.size() + 1);
  std::vector<uint32_t> numbers;
  for (size_t k = 0; k < names.size(); ++k) {
    const std::string *text = &names[k];
    if (c.misplaced_every != 0 && k % c.misplaced_every == 1) {
      others[k] = names[k];
      text = &others[k];
    }
    nodes[k + 1] = {nullptr, text->c_str(), vof_hash_string(text->c_str()), 0, 0};
    if (c.skipped_every == 0 || k % c.skipped_every != 2) numbers.push_back(uint32_t(k + 1));
  }
  strtab_ptr tab(vof_elf_strtab_new_sized(uint32_t(names.size())));
  EXPECT_NE(tab, nullptr);
  const char **places = vof_elf_strtab_expect(tab.get(), uint32_t(names.size()));
  EXPECT_NE(places, nullptr);
  for (size_t k = 0; k < names.size(); ++k) places[k] = names[k].c_str();
  vof_elf_strtab_expect_start(tab.get(), true);
  std::vector<uint64_t> plain_slots;
  for (const std::string &plain : c.plain_first)
    plain_slots.push_back(vof_elf_strtab_add(tab.get(), plain.c_str(), true));
  nodes_table out;
  if (at_once) {
    std::vector<uint32_t> slots(numbers.size(), 0xdead);
    size_t part = (numbers.size() + c.parts - 1) / c.parts;
    for (size_t from = 0; from < numbers.size(); from += part) {
      size_t n = std::min(part, numbers.size() - from);
      EXPECT_EQ(vof_elf_strtab_add_expected_nodes(tab.get(), nodes.data(), numbers.data() + from, n,
                                                  slots.data() + from),
                n);
    }
    out.slots.assign(slots.begin(), slots.end());
  } else {
    for (uint32_t n : numbers)
      out.slots.push_back(
          vof_elf_strtab_add_expected(tab.get(), nodes[n].string, nodes[n].hash, n - 1));
  }
  // What follows the names: the table asked for what only entries give.
  for (size_t k = 0; c.released_every != 0 && k < out.slots.size(); k += c.released_every)
    vof_elf_strtab_delref(tab.get(), out.slots[k]);
  vof_elf_strtab_saved_counts *saved =
      c.saved_and_restored ? vof_elf_strtab_save(tab.get()) : nullptr;
  for (const std::string &plain : c.plain_after)
    plain_slots.push_back(vof_elf_strtab_add(tab.get(), plain.c_str(), true));
  if (saved != nullptr) {
    vof_elf_strtab_restore(tab.get(), saved);
    std::free(saved);
    plain_slots.resize(c.plain_first.size());
  }
  out.count = vof_elf_strtab_count(tab.get());
  vof_elf_strtab_finalize(tab.get());
  for (size_t k = 0; k < out.slots.size(); ++k)
    if (c.released_every == 0 || k % c.released_every != 0)
      out.offsets.push_back(vof_elf_strtab_offset(tab.get(), out.slots[k]));
  for (uint64_t slot : plain_slots) out.offsets.push_back(vof_elf_strtab_offset(tab.get(), slot));
  out.bytes = emitted(tab.get());
  return out;
}

class StrtabNodes : public testing::TestWithParam<nodes_case> {};

TEST_P(StrtabNodes, AsAddedOneByOne) {
  const nodes_case &c = GetParam();
  diagnostics quiet;
  nodes_table one_by_one = add_nodes(c, false);
  nodes_table at_once = add_nodes(c, true);
  EXPECT_EQ(at_once.slots, one_by_one.slots);
  EXPECT_EQ(at_once.count, one_by_one.count);
  EXPECT_EQ(at_once.offsets, one_by_one.offsets);
  EXPECT_TRUE(at_once.bytes == one_by_one.bytes);
  EXPECT_GT(one_by_one.bytes.size(), c.announced);
  EXPECT_EQ(diagnostics::text(), "");
}

const nodes_case nodes_cases[] = {
    {"AllNew", 6000, {}, 0, 0, 1, false, {}, 0, false},
    {"InParts", 6000, {}, 0, 0, 7, false, {}, 0, false},
    {"SomeNotWritten", 6000, {}, 0, 5, 3, false, {}, 0, false},
    {"SomeMisplaced", 6000, {}, 97, 0, 2, false, {}, 0, false},
    {"EmptyName", 6000, {}, 0, 0, 1, true, {}, 0, false},
    {"AfterLocalsOfTheirNames", 6000, {"table0_read", "_init", "x"}, 0, 0, 2, false, {}, 0, false},
    {"Few", 5, {}, 0, 0, 1, false, {}, 0, false},
    // Names that took slots without entries, then a string that is one of
    // them, strings given back, a snapshot put back.
    {"ThenPlain", 6000, {}, 0, 0, 2, false, {"buffer0_init", "zz_new"}, 0, false},
    {"ThenReleased", 6000, {}, 0, 0, 3, false, {}, 7, false},
    {"ThenRestored", 6000, {}, 0, 0, 1, false, {"buffer0_init", "zz_new"}, 0, true},
    {"MisplacedThenPlain", 6000, {"x"}, 53, 4, 2, false, {"zz_new"}, 11, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, StrtabNodes, testing::ValuesIn(nodes_cases),
                         testsupport::param_names(&nodes_case::name));

TEST(StrtabBuilder, EmptyStringIsSlotZero) {
  strtab_ptr tab(vof_elf_strtab_new());
  EXPECT_EQ(vof_elf_strtab_add(tab.get(), "", false), 0u);
  EXPECT_EQ(vof_elf_strtab_count(tab.get()), 1u);
  vof_elf_strtab_finalize(tab.get());
  EXPECT_EQ(vof_elf_strtab_offset(tab.get(), 0), 0u);
  EXPECT_EQ(vof_elf_strtab_str(tab.get(), 0, nullptr), nullptr);
  EXPECT_EQ(emitted(tab.get()), std::string(1, '\0'));
}

TEST(StrtabBuilder, RepeatedAddCountsReferences) {
  strtab_ptr tab(vof_elf_strtab_new());
  uint64_t a = vof_elf_strtab_add(tab.get(), "sym", false);
  EXPECT_EQ(vof_elf_strtab_add(tab.get(), "sym", false), a);
  EXPECT_EQ(vof_elf_strtab_refcount(tab.get(), a), 2u);
  EXPECT_EQ(vof_elf_strtab_count(tab.get()), 2u);
}

TEST(StrtabBuilder, SlotArrayDoublesWhenFull) {
  strtab_ptr tab(vof_elf_strtab_new());
  EXPECT_EQ(tab->capacity, 64u);
  for (int i = 0; i < 65; ++i) {
    std::string s = "s" + std::to_string(i);
    EXPECT_EQ(vof_elf_strtab_add(tab.get(), s.c_str(), true), uint64_t(i + 1));
  }
  EXPECT_EQ(tab->capacity, 128u);
  EXPECT_EQ(vof_elf_strtab_count(tab.get()), 66u);
}

TEST(StrtabBuilder, RestoreDropsLaterStringsAndReaddingGivesNewSlot) {
  diagnostics quiet;
  strtab_ptr tab(vof_elf_strtab_new());
  uint64_t kept = vof_elf_strtab_add(tab.get(), "kept", false);
  std::unique_ptr<vof_elf_strtab_saved_counts, decltype(&std::free)> saved(
      vof_elf_strtab_save(tab.get()), &std::free);
  ASSERT_NE(saved, nullptr);
  vof_elf_strtab_add(tab.get(), "alpha", false);
  uint64_t beta = vof_elf_strtab_add(tab.get(), "beta", false);
  EXPECT_EQ(beta, 3u);
  vof_elf_strtab_addref(tab.get(), kept);
  vof_elf_strtab_restore(tab.get(), saved.get());
  EXPECT_EQ(vof_elf_strtab_refcount(tab.get(), kept), 1u);
  EXPECT_EQ(vof_elf_strtab_count(tab.get()), 2u);
  uint64_t again = vof_elf_strtab_add(tab.get(), "beta", false);
  EXPECT_EQ(again, 2u);
  uint64_t other = vof_elf_strtab_add(tab.get(), "other", false);
  EXPECT_EQ(other, 3u);
  vof_elf_strtab_finalize(tab.get());
  EXPECT_EQ(vof_elf_strtab_offset(tab.get(), kept), 1u);
  EXPECT_EQ(vof_elf_strtab_offset(tab.get(), again), 6u);
  EXPECT_EQ(vof_elf_strtab_offset(tab.get(), other), 11u);
  // "alpha" went with the snapshot and is not written.
  EXPECT_EQ(emitted(tab.get()), "\0kept\0beta\0other\0"s);
  EXPECT_EQ(diagnostics::text(), "");
}

TEST(StrtabBuilder, MisuseIsReportedNotFatal) {
  diagnostics quiet;
  strtab_ptr tab(vof_elf_strtab_new());
  vof_elf_strtab_addref(tab.get(), 5);  // no such slot
  uint64_t dropped = vof_elf_strtab_add(tab.get(), "gone", false);
  vof_elf_strtab_delref(tab.get(), dropped);
  vof_elf_strtab_finalize(tab.get());
  EXPECT_EQ(vof_elf_strtab_offset(tab.get(), dropped), 0u);  // has no bytes
  EXPECT_NE(diagnostics::text().find("assertion"), std::string::npos);
}

}  // namespace
