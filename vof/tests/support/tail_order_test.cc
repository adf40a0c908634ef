// Ordering by reversed bytes: hand-written orders for the shapes a string
// table meets (tails, a tail of several strings, identical and empty texts,
// prefixes, zero bytes, ties longer than one 8-byte piece), and generated
// sets, small and large, against a byte-by-byte comparison from the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/support/tail_order.h"
#include "vof/support/work_split.h"

namespace {

using namespace std::string_literals;

std::vector<vof_tail_text> texts_of(const std::vector<std::string> &strings) {
  std::vector<vof_tail_text> texts;
  for (const std::string &s : strings)
    texts.push_back({reinterpret_cast<const uint8_t *>(s.data()), s.size()});
  return texts;
}

std::vector<std::string> ordered(const std::vector<std::string> &strings) {
  std::vector<std::string> out;
  for (size_t i : vof_order_by_tails(texts_of(strings))) out.push_back(strings[i]);
  return out;
}

// The order spelled out: bytes compared from the end as unsigned, the text
// that runs out first before the other, equal texts in their first order.
std::vector<size_t> reference_order(const std::vector<std::string> &strings) {
  std::vector<size_t> order(strings.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
    const std::string &a = strings[x];
    const std::string &b = strings[y];
    size_t i = a.size();
    size_t j = b.size();
    while (i > 0 && j > 0) {
      auto ca = static_cast<unsigned char>(a[--i]);
      auto cb = static_cast<unsigned char>(b[--j]);
      if (ca != cb) return ca < cb;
    }
    return i < j;
  });
  return order;
}

struct order_case {
  const char *name;
  std::vector<std::string> given;
  std::vector<std::string> expected;
};

class TailOrder : public testing::TestWithParam<order_case> {};

TEST_P(TailOrder, MatchesTheWrittenOrder) {
  const order_case &c = GetParam();
  EXPECT_EQ(ordered(c.given), c.expected);
}

const order_case order_cases[] = {
    {"Empty", {}, {}},
    {"One", {"main"}, {"main"}},
    {"TailBeforeItsString", {"foobar", "bar"}, {"bar", "foobar"}},
    {"TailOfSeveral",
     {"xinit", "module_init", "init", "yinit"},
     {"init", "module_init", "xinit", "yinit"}},
    {"ChainOfTails", {"abc", "c", "zabc", "bc"}, {"c", "bc", "abc", "zabc"}},
    {"IdenticalTogether", {"same", "other", "same"}, {"same", "same", "other"}},
    {"EmptyTextFirst", {"a", "", "b"}, {"", "a", "b"}},
    {"PrefixesAreNotTails", {"ab", "abc", "abcd"}, {"ab", "abc", "abcd"}},
    {"LastByteDecidesFirst", {"za", "ab", "b"}, {"za", "b", "ab"}},
    {"HighBytesAreUnsigned", {"\xff"s, "a", "\x80x"s}, {"a", "\x80x"s, "\xff"s}},
    {"ZeroBytesAreNotTheEnd", {"\0a"s, "a", "\0\0a"s}, {"a", "\0a"s, "\0\0a"s}},
    {"TiedPastOnePiece",
     {"parser12_handle_init", "buffer12_handle_init", "handle_init", "r12_handle_init"},
     {"handle_init", "r12_handle_init", "buffer12_handle_init", "parser12_handle_init"}},
    {"ExactlyOnePieceAndLonger",
     {"x12345678", "12345678", "y12345678", "2345678"},
     {"2345678", "12345678", "x12345678", "y12345678"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TailOrder, testing::ValuesIn(order_cases),
                         testsupport::param_names(&order_case::name));

// Generated sets: few letters so that texts tie for several pieces, zero
// bytes among them, and sizes on both sides of the switch to a radix sort.
struct generated_case {
  const char *name;
  size_t count;
  size_t longest;
  int letters;
  char first;
};

class TailOrderGenerated : public testing::TestWithParam<generated_case> {};

TEST_P(TailOrderGenerated, MatchesAComparisonFromTheEnd) {
  const generated_case &c = GetParam();
  std::mt19937 random(unsigned(c.count * 31 + c.longest));
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> strings;
    for (size_t i = 0; i < c.count; ++i) {
      std::string s(random() % (c.longest + 1), ' ');
      for (char &ch : s) ch = char(c.first + int(random() % unsigned(c.letters)));
      strings.push_back(s);
    }
    ASSERT_EQ(vof_order_by_tails(texts_of(strings)), reference_order(strings)) << round;
  }
}

const generated_case generated_cases[] = {
    {"FewShort", 12, 4, 2, 'a'},
    {"ManyLongTies", 300, 40, 2, 'a'},
    {"ZeroBytes", 300, 20, 3, '\0'},
    {"AboveRadixSwitch", 3000, 24, 3, 'a'},
    {"AboveRadixSwitchZeroBytes", 3000, 12, 2, '\0'},
};

INSTANTIATE_TEST_SUITE_P(Cases, TailOrderGenerated, testing::ValuesIn(generated_cases),
                         testsupport::param_names(&generated_case::name));

// Symbol names as a link meets them, in the order a table collects them.
TEST(TailOrderNames, LargeSetOfSymbolNames) {
  const char *subjects[] = {"buffer", "parser", "table", "queue", "stream"};
  const char *verbs[] = {"init", "free", "read", "write", "get", "set", "lookup"};
  std::vector<std::string> names;
  for (int k = 0; k < 20000; ++k) {
    std::string name = std::string(subjects[k % 5]) + std::to_string(k / 35) + "_" + verbs[k % 7];
    if (k % 3 == 1) name = "__" + name + "_entry";
    names.push_back(name);
  }
  EXPECT_EQ(vof_order_by_tails(texts_of(names)), reference_order(names));
}

// A set large enough to be split into ranges of keys and ordered on
// several threads: the ranges join in the order of one pass, identical
// texts among them (tie broken by first position) and empty texts.
TEST(TailOrderNames, LargeSetSplitByLastByte) {
  std::mt19937 random(7);
  std::vector<std::string> names;
  for (int k = 0; k < 140000; ++k) {
    std::string s(random() % 14, ' ');
    for (char &ch : s) ch = "ab_\0z\xff"[random() % 6];
    names.push_back(s);
  }
  EXPECT_EQ(vof_order_by_tails(texts_of(names)), reference_order(names));
}

// The bytes two texts end alike with, counted one by one.
size_t alike_by_bytes(const std::string &a, const std::string &b) {
  size_t k = 0;
  while (k < a.size() && k < b.size() && a[a.size() - 1 - k] == b[b.size() - 1 - k]) ++k;
  return k;
}

struct shared_case {
  const char *name;
  size_t count;
  // The k-th text: its index and a random number given.
  std::string (*text)(size_t k, unsigned random);
};

class TailOrderInto : public testing::TestWithParam<shared_case> {};

// The order into an array, with and without the first keys given (then in
// the caller's room, filled with junk first), and the bytes each neighbour
// pair ends alike with, against the spelled-out order and a byte-by-byte
// count.
TEST_P(TailOrderInto, OrderAndSharedTails) {
  const shared_case &c = GetParam();
  std::mt19937 random(11);
  std::vector<std::string> strings;
  for (size_t k = 0; k < c.count; ++k) strings.push_back(c.text(k, unsigned(random())));
  std::vector<vof_tail_text> texts = texts_of(strings);
  std::vector<size_t> want = reference_order(strings);
  std::vector<uint64_t> keys;
  for (const vof_tail_text &t : texts) keys.push_back(vof_tail_first_key(t));
  std::vector<const char *> names;
  std::vector<uint32_t> lengths;
  for (const std::string &s : strings) {
    names.push_back(s.c_str());
    lengths.push_back(uint32_t(s.size() + 1));
  }
  // On one thread and on several, the large sets split in chunks of either
  // size.
  struct worker_limit {
    explicit worker_limit(unsigned n) { vof_limit_workers(n); }
    ~worker_limit() { vof_limit_workers(0); }
  };
  for (unsigned workers : {1u, 3u, 8u})
    for (bool keyed : {false, true}) {
      worker_limit limit(workers);
      std::vector<uint32_t> order(c.count), shared(c.count, 99);
      std::vector<uint64_t> room(keyed ? c.count * vof_tail_room_per_text / 8 : 0, ~uint64_t(0));
      vof_order_by_tails_into(texts, keyed ? keys.data() : nullptr, order.data(), shared.data(),
                              keyed ? room.data() : nullptr);
      ASSERT_TRUE(std::equal(order.begin(), order.end(), want.begin(), want.end()))
          << keyed << " on " << workers;
      // The same order and the same neighbours from the names and their
      // lengths.
      std::vector<uint32_t> by_name(c.count), by_name_shared(c.count, 99);
      std::fill(room.begin(), room.end(), ~uint64_t(0));
      // The names' order writes over the keys it is given.
      std::vector<uint64_t> spent_keys = keys;
      vof_order_names_by_tails_into(names.data(), lengths.data(), c.count,
                                    keyed ? spent_keys.data() : nullptr, by_name.data(),
                                    by_name_shared.data(), keyed ? room.data() : nullptr);
      EXPECT_EQ(by_name, order) << keyed << " on " << workers;
      EXPECT_EQ(by_name_shared, shared) << keyed << " on " << workers;
      size_t wrong = 0;
      for (size_t i = 0; i < c.count; ++i) {
        size_t alike = i + 1 < c.count ? alike_by_bytes(strings[want[i]], strings[want[i + 1]]) : 0;
        if (shared[i] != alike && wrong++ < 5)
          ADD_FAILURE() << "at " << i << ": " << shared[i] << " for " << alike << ", keyed "
                        << keyed << " on " << workers << " between "
                        << testing::PrintToString(strings[want[i]]) << " and "
                        << testing::PrintToString(strings[want[i + 1]]);
      }
      EXPECT_EQ(wrong, 0u);
    }
}

const shared_case shared_cases[] = {
    {"Few", 40,
     [](size_t, unsigned r) {
       std::string s(r % 20, ' ');
       for (char &ch : s) ch = "ab"[(r = r * 1103515245 + 12345) >> 16 & 1];
       return s;
     }},
    // Ties past one piece and texts that are tails of others.
    {"SymbolNames", 5000,
     [](size_t k, unsigned) {
       std::string name = "p" + std::to_string(k / 30) + "_handle_" + "init"s.substr(k % 4);
       return k % 7 == 3 ? name.substr(name.find('_')) : name;
     }},
    // Split into ranges: random short texts, empty and identical ones among
    // them (no zero bytes: the counts are for C strings).
    {"LargeRandom", 140000,
     [](size_t, unsigned r) {
       std::string s(r % 14, ' ');
       for (char &ch : s) ch = "ab_yz\xff"[((r = r * 1103515245 + 12345) >> 16) % 6];
       return s;
     }},
    // A third end in eight bytes or more of all ones, the largest first
    // key there is: they go in the last range.
    {"LargeAllOnesEnds", 140000,
     [](size_t k, unsigned r) {
       if (k % 3 == 0) return std::to_string(r % 1000) + std::string(8 + r % 3, '\xff');
       std::string s(r % 14, ' ');
       for (char &ch : s) ch = "ab_yz\xff"[((r = r * 1103515245 + 12345) >> 16) % 6];
       return s;
     }},
    // Every text ends alike: the ranges still split them.
    {"LargeOneEnding", 140000,
     [](size_t k, unsigned) { return "s" + std::to_string(k * 7919 % 140000) + "_init"; }},
    // One first piece for all, then one long run whose keys differ in
    // three bytes: split in place before the parts are sorted.
    {"LargeOneRunSplitInPlace", 140000,
     [](size_t k, unsigned) { return std::to_string(k * 7919 % 140000) + "_hand_request"; }},
    // Whole first pieces equal across ranges' worth of texts.
    {"LargeLongTies", 140000,
     [](size_t k, unsigned r) {
       return std::string(1, char('a' + r % 3)) + std::to_string(k % 5000) + "_handle_request";
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, TailOrderInto, testing::ValuesIn(shared_cases),
                         testsupport::param_names(&shared_case::name));

// An order worked out for early names, refitted to the final ones: some
// early names dropped, a few late ones put in; the result is the full
// order of the final names, or a refusal when it cannot be shown to be.
struct refit_case {
  const char *name;
  std::vector<std::string> early;
  // Early names by number, or late texts (prefixed "+").
  std::vector<std::string> final;
  size_t most_late;
  bool fits;
};

// The names in one block, zero-terminated, so that [lo, hi) holds them all.
struct name_block {
  std::string bytes;
  std::vector<const char *> names;
  explicit name_block(const std::vector<std::string> &strings) {
    std::vector<size_t> at;
    for (const std::string &s : strings) {
      at.push_back(bytes.size());
      bytes += s;
      bytes += '\0';
    }
    for (size_t a : at) names.push_back(bytes.data() + a);
  }
};

class TailRefit : public testing::TestWithParam<refit_case> {};

void order_of(const std::vector<const char *> &names, std::vector<uint32_t> &order,
              std::vector<uint32_t> &shared, std::vector<uint32_t> &lengths) {
  size_t n = names.size();
  std::vector<uint64_t> keys(n);
  lengths.resize(n);
  order.assign(n, 0);
  shared.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    lengths[i] = uint32_t(std::strlen(names[i]) + 1);
    keys[i] = vof_tail_first_key({reinterpret_cast<const uint8_t *>(names[i]), lengths[i] - 1u});
  }
  vof_order_names_by_tails_into(names.data(), lengths.data(), n, keys.data(), order.data(),
                                shared.data());
}

TEST_P(TailRefit, GivesTheFullOrderOrRefuses) {
  const refit_case &c = GetParam();
  name_block block(c.early);
  std::vector<std::string> late_texts;
  late_texts.reserve(c.final.size());
  std::vector<const char *> final;
  for (const std::string &f : c.final) {
    if (f[0] == '+') {
      late_texts.push_back(f.substr(1));
      final.push_back(late_texts.back().c_str());
    } else {
      final.push_back(block.names[std::stoul(f)]);
    }
  }
  std::vector<uint32_t> early_order, early_shared, early_lengths;
  order_of(block.names, early_order, early_shared, early_lengths);
  size_t m = final.size();
  std::vector<uint32_t> order(m), shared(m), lengths(m);
  std::vector<uint32_t> room(vof_tail_refit_room(block.names.size(), m));
  const char *lo = block.bytes.data(), *hi = lo + block.bytes.size();
  bool fits =
      vof_tail_refit_order(block.names.data(), early_lengths.data(), early_order.data(),
                           early_shared.data(), block.names.size(), final.data(), m, lo, hi,
                           c.most_late, order.data(), shared.data(), lengths.data(), room.data());
  ASSERT_EQ(fits, c.fits);
  if (!fits) return;
  std::vector<uint32_t> want_order, want_shared, want_lengths;
  order_of(final, want_order, want_shared, want_lengths);
  EXPECT_EQ(order, want_order);
  EXPECT_EQ(shared, want_shared);
  EXPECT_EQ(lengths, want_lengths);
}

const std::vector<std::string> refit_names = {"buffer0_init", "abc_init", "x_end",   "zeta",
                                              "start",        "bss",      "q_start", "tail_edata"};

const refit_case refit_cases[] = {
    {"NothingLate", refit_names, {"0", "1", "2", "3", "4", "5", "6", "7"}, 4, true},
    {"LateFirst", refit_names, {"0", "1", "2", "+", "3", "4", "5", "6", "7"}, 4, true},
    {"LateLast", refit_names, {"0", "1", "+\x7f\x7f", "2", "3", "4", "5", "6", "7"}, 4, true},
    {"LateBetween", refit_names, {"+__bss_start", "0", "1", "2", "3", "4", "5", "6", "7"}, 4, true},
    {"LateEqualToAName", refit_names, {"0", "1", "2", "3", "4", "5", "6", "7", "+zeta"}, 4, true},
    {"LateTailOfAName", refit_names, {"0", "1", "2", "3", "4", "5", "6", "7", "+_end"}, 4, true},
    {"LateEndsWithAName",
     refit_names,
     {"0", "1", "2", "3", "4", "5", "6", "7", "+_start"},
     4,
     true},
    {"LateTailOfTheNext",
     refit_names,
     {"+edata", "0", "1", "2", "3", "4", "5", "6", "7", "+_edata"},
     4,
     true},
    {"EarlyOnesDropped", refit_names, {"1", "+buffer0_init", "3", "6", "+_end"}, 4, true},
    {"OnlyLate", refit_names, {"+b", "+a"}, 4, true},
    {"TooManyLate", refit_names, {"0", "+a", "+b", "+c"}, 2, false},
    {"EarlyOutOfOrder", refit_names, {"0", "2", "1"}, 4, false},
    {"EarlyTwice", refit_names, {"0", "2", "2"}, 4, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, TailRefit, testing::ValuesIn(refit_cases),
                         testsupport::param_names(&refit_case::name));

// Large: most names early, some dropped, a few late among them.
TEST(TailRefitLarge, GivesTheFullOrder) {
  std::vector<std::string> early;
  for (size_t k = 0; k < 100000; ++k)
    early.push_back("s" + std::to_string(k * 7919 % 100000) + "_init");
  name_block block(early);
  std::vector<std::string> late = {"_end", "s5_init", "__bss_start", "1_init", "zz"};
  std::vector<const char *> final;
  for (const std::string &l : late) final.push_back(l.c_str());
  for (size_t k = 0; k < early.size(); ++k)
    if (k % 97 != 3) final.push_back(block.names[k]);
  std::vector<uint32_t> early_order, early_shared, early_lengths;
  order_of(block.names, early_order, early_shared, early_lengths);
  size_t m = final.size();
  std::vector<uint32_t> order(m), shared(m), lengths(m);
  std::vector<uint32_t> room(vof_tail_refit_room(early.size(), m));
  const char *lo = block.bytes.data(), *hi = lo + block.bytes.size();
  ASSERT_TRUE(vof_tail_refit_order(block.names.data(), early_lengths.data(), early_order.data(),
                                   early_shared.data(), early.size(), final.data(), m, lo, hi, 8,
                                   order.data(), shared.data(), lengths.data(), room.data()));
  std::vector<uint32_t> want_order, want_shared, want_lengths;
  order_of(final, want_order, want_shared, want_lengths);
  EXPECT_EQ(order, want_order);
  EXPECT_EQ(shared, want_shared);
}

}  // namespace
