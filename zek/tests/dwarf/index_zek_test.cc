// The .zek_index reader over bytes built here: the hashes, the version
// rules, hostile headers and pools refused with a warning, the bounded
// probe, the address area's complaints, the symbol iterator's filters and
// the name components.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "zek/dwarf/index_zek.h"
#include "zek/types/type_hooks.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/language_code.h"

namespace {

// Stores v in little-endian order over four existing bytes, so 0x11223344 becomes 44 33 22 11. It
// never grows the vector: at + 4 must not exceed its size. The tests also use it to overwrite
// fields of a finished index.
void put32(std::vector<uint8_t> &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void add32(std::vector<uint8_t> &b, uint32_t v) {
  b.resize(b.size() + 4);
  put32(b, b.size() - 4, v);
}
// The low half goes first, which makes the eight bytes one little-endian 64-bit value.
void add64(std::vector<uint8_t> &b, uint64_t v) {
  add32(b, static_cast<uint32_t>(v));
  add32(b, static_cast<uint32_t>(v >> 32));
}

// Lays an index out as the format fixes it: names placed by the probe
// sequence, vectors then names in slot order.
struct index_builder {
  uint32_t version = 8;
  // Must be a power of two, because build() uses slots - 1 as a mask, and at least the number of
  // names, or the probe for a free slot never ends. Zero works only with no names.
  uint32_t slots = 1024;
  std::vector<std::pair<uint64_t, uint64_t>> cus{{0, 0x40}, {0x40, 0x40}, {0x80, 0x40}};
  std::vector<std::array<uint64_t, 3>> tus;
  struct address {
    uint64_t low, high;
    uint32_t cu;
  };
  // Written out unchecked and in this order, so a test can include reversed ranges or unit numbers
  // that don't exist.
  std::vector<address> addresses;
  std::map<std::string, std::vector<uint32_t>> names;

  std::vector<uint8_t> build() const {
    std::vector<std::string> slot_name(slots);
    for (const auto &[name, words] : names) {
      uint32_t h = zek_index_name_hash(static_cast<int>(version), name.c_str());
      // The step is forced odd so that in a power-of-two table the probe visits every slot before
      // it repeats. For "abc" the hash 0xfffee375 gives slot 885 and step 709 with 1024 slots, so
      // the next slot tried is (885 + 709) & 1023 = 570.
      uint32_t mask = slots - 1, slot = h & mask, step = ((h * 17) & mask) | 1;
      while (!slot_name[slot].empty()) slot = (slot + step) & mask;
      slot_name[slot] = name;
    }
    std::vector<uint8_t> pool;
    std::map<std::vector<uint32_t>, uint32_t> vector_at;
    // An unused slot stays {0, 0}. A vector offset of 0 is valid, since the first vector sits
    // there, but a used slot never has name offset 0 because all vectors come before the names.
    std::vector<std::pair<uint32_t, uint32_t>> table(slots, {0, 0});
    for (uint32_t s = 0; s < slots; ++s) {
      if (slot_name[s].empty()) continue;
      const std::vector<uint32_t> &words = names.at(slot_name[s]);
      // The pool size is taken before anything is appended, so it is the offset the new vector
      // will get. For words seen before, the map keeps the earlier offset and nothing is added,
      // which makes the slots share one vector.
      auto [it, added] = vector_at.try_emplace(words, static_cast<uint32_t>(pool.size()));
      if (added) {
        add32(pool, static_cast<uint32_t>(words.size()));
        for (uint32_t w : words) add32(pool, w);
      }
      table[s].second = it->second;
    }
    // A second pass, because names may only start once all vectors are in the pool. It also makes
    // the NUL of the last name the final byte of the whole index, which the "name without its NUL"
    // case relies on.
    for (uint32_t s = 0; s < slots; ++s) {
      if (slot_name[s].empty()) continue;
      table[s].first = static_cast<uint32_t>(pool.size());
      pool.insert(pool.end(), slot_name[s].begin(), slot_name[s].end());
      pool.push_back(0);
    }
    // The header is six 32-bit words: the version, then the offsets of the unit list, type unit
    // list, address area, slot table and pool. Each offset is patched in when the area before it
    // has been appended. With the three default units, no type units and no addresses, the table
    // starts at 24 + 48 = 72 and the pool at 72 + 8192 = 8264.
    std::vector<uint8_t> b(24);
    put32(b, 0, version);
    put32(b, 4, 24);
    for (auto [off, len] : cus) add64(b, off), add64(b, len);
    put32(b, 8, static_cast<uint32_t>(b.size()));
    for (auto &t : tus) add64(b, t[0]), add64(b, t[1]), add64(b, t[2]);
    put32(b, 12, static_cast<uint32_t>(b.size()));
    for (const address &a : addresses) add64(b, a.low), add64(b, a.high), add32(b, a.cu);
    put32(b, 16, static_cast<uint32_t>(b.size()));
    for (auto [name, vec] : table) add32(b, name), add32(b, vec);
    put32(b, 20, static_cast<uint32_t>(b.size()));
    b.insert(b.end(), pool.begin(), pool.end());
    return b;
  }
};

// Unit in the low bits, kind from bit 28, and the top bit clear for global: unit 0 gives
// 0x30000000.
constexpr uint32_t function_global(uint32_t cu) {
  return cu | (ZEK_INDEX_SYMBOL_KIND_FUNCTION << 28);
}
constexpr uint32_t variable_static(uint32_t cu) {
  return cu | (ZEK_INDEX_SYMBOL_KIND_VARIABLE << 28) | 0x80000000u;
}

class ZekIndexTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_type_hooks();
    stop_whining() = 1;
    // Case sensitivity is global state that some tests switch off, so it is set here and put back
    // in TearDown.
    case_sensitivity = case_sensitive_on;
  }
  void TearDown() override {
    case_sensitivity = case_sensitive_on;
    reset_type_hooks();
    UiTest::TearDown();
  }
  // The warnings printed; a warning may first end a pending line.
  std::string warnings() {
    std::string s = err_.string();
    return !s.empty() && s[0] == '\n' ? s.substr(1) : s;
  }
  bool decode(const std::vector<uint8_t> &bytes, zek_index_contents *out, bool deprecated = false) {
    // Reports no .debug_types sections, so an index with type units is refused through this
    // helper. Tests that want them call decode_zek_index directly.
    return decode_zek_index("prog", bytes, deprecated, nullptr, std::nullopt, 0, out);
  }
};

TEST_F(ZekIndexTest, Hashes) {
  // Starting from 0, each byte gives r * 67 + byte - 113. For "abc" that runs -16, -1087, -72843,
  // and the last is 0xfffee375 in 32 bits. Letter case is folded in version 5 but not in version
  // 4.
  EXPECT_EQ(zek_index_name_hash(4, "abc"), 0xfffee375u);
  EXPECT_EQ(zek_index_name_hash(8, "abc"), 0xfffee375u);
  EXPECT_EQ(zek_index_name_hash(5, "ABC"), 0xfffee375u);
  EXPECT_NE(zek_index_name_hash(4, "ABC"), 0xfffee375u);
  EXPECT_EQ(zek_index_name_hash(8, ""), 0u);
  // The byte counts as unsigned, 233 - 113 = 120. Taken as a signed char it would give a negative
  // value and another slot.
  EXPECT_EQ(zek_index_name_hash(8, "\xe9"), 0xe9u - 113u);
  // This hash starts at 5381 and takes r * 33 + byte: 177670, 5863208, 193485963 for "abc", the
  // last being 0x0b885c8b. Case is folded here too.
  EXPECT_EQ(debug_names_name_hash("abc"), 0x0b885c8bu);
  EXPECT_EQ(debug_names_name_hash("ABC"), 0x0b885c8bu);
  EXPECT_EQ(debug_names_name_hash(""), 5381u);
}

TEST_F(ZekIndexTest, LoadsAndFindsNames) {
  index_builder ib;
  ib.tus.push_back({0x10, 0x1d, 0x1122334455667788});
  ib.names["f"] = {function_global(0)};
  ib.names["g"] = {function_global(0)};  // shares f's vector
  ib.names["v"] = {function_global(0), variable_static(2)};
  std::vector<uint8_t> bytes = ib.build();
  zek_index_contents c;
  // Type units need one .debug_types section.
  EXPECT_FALSE(decode(bytes, &c));
  ASSERT_TRUE(decode_zek_index("prog", bytes, false, nullptr, std::nullopt, 1, &c));
  ASSERT_EQ(c.comp_units.size(), 3u);
  EXPECT_EQ(c.comp_units[1].offset, 0x40u);
  EXPECT_EQ(c.comp_units[2].length, 0x40u);
  ASSERT_EQ(c.type_units.size(), 1u);
  EXPECT_EQ(c.type_units[0].signature, 0x1122334455667788u);
  EXPECT_EQ(c.index->symbol_count(), 1024u);

  auto f = find_zek_index_slot(*c.index, "f");
  ASSERT_TRUE(f.has_value());
  ASSERT_EQ(f->size(), 1u);
  EXPECT_EQ((*f)[0], 0x30000000u);
  auto v = find_zek_index_slot(*c.index, "v");
  ASSERT_TRUE(v.has_value());
  ASSERT_EQ(v->size(), 2u);
  EXPECT_EQ((*v)[1], 0xa0000002u);
  EXPECT_EQ(find_zek_index_slot(*c.index, "g")->words.data(), f->words.data());
  EXPECT_FALSE(find_zek_index_slot(*c.index, "nosuch").has_value());
  // In version 8 "F" and "f" have the same hash, so the probe does reach f's slot. It is the
  // comparison of the names that rejects it, and that is what the setting below changes.
  EXPECT_FALSE(find_zek_index_slot(*c.index, "F").has_value());
  case_sensitivity = case_sensitive_off;
  EXPECT_TRUE(find_zek_index_slot(*c.index, "F").has_value());
}

// Version 4 hashed names as they stand; with case-sensitive off it is
// probed with the folded hash and compared without case.
TEST_F(ZekIndexTest, VersionFourWithoutCase) {
  index_builder ib;
  ib.version = 4;
  // The stored name is already in lower case, so the slot it was placed in is the one the folded
  // hash of "ABC" leads to.
  ib.names["abc"] = {0};
  std::vector<uint8_t> bytes = ib.build();
  zek_index_contents c;
  ASSERT_TRUE(decode(bytes, &c, true));
  EXPECT_TRUE(find_zek_index_slot(*c.index, "abc").has_value());
  EXPECT_FALSE(find_zek_index_slot(*c.index, "ABC").has_value());
  case_sensitivity = case_sensitive_off;
  EXPECT_TRUE(find_zek_index_slot(*c.index, "ABC").has_value());
}

TEST_F(ZekIndexTest, VersionRules) {
  index_builder ib;
  ib.names["f"] = {function_global(0)};
  zek_index_contents c;
  ib.version = 3;
  EXPECT_FALSE(decode(ib.build(), &c));
  // Decoded twice, yet the output below must hold a single line: the obsolete warning isn't
  // repeated.
  EXPECT_FALSE(decode(ib.build(), &c));
  EXPECT_EQ(warnings(), "warning: Skipping obsolete .zek_index section in prog.\n");
  err_.clear();
  // A version above 8 is refused without a word, unlike an obsolete one.
  ib.version = 9;
  EXPECT_FALSE(decode(ib.build(), &c));
  EXPECT_EQ(err_.string(), "");
  ib.version = 5;
  EXPECT_FALSE(decode(ib.build(), &c));
  EXPECT_NE(err_.string().find("Skipping deprecated .zek_index section in prog."),
            std::string::npos);
  // The bytes are a temporary that is gone after the call, so only the result is checked and
  // c.index must not be used.
  EXPECT_TRUE(decode(ib.build(), &c, true));
  ib.version = 6;
  EXPECT_TRUE(decode(ib.build(), &c));
  // No slots: not used, silently.
  err_.clear();
  ib.slots = 0;
  // The names have to go as well, since build() has no slot to put them in when the count is zero.
  ib.names.clear();
  EXPECT_FALSE(decode(ib.build(), &c));
  EXPECT_EQ(err_.string(), "");
}

TEST_F(ZekIndexTest, HostileIndexesAreRefused) {
  index_builder ib;
  ib.names["f"] = {function_global(0)};
  const std::vector<uint8_t> good = ib.build();
  // Two bytes of each offset are enough because the index is small: the table is at 72 and the
  // pool at 8264. The first pool word is the count of f's vector.
  const uint32_t pool = good[20] | good[21] << 8;
  const uint32_t table = good[16] | good[17] << 8;
  uint32_t f_slot = zek_index_name_hash(8, "f") & 1023;
  // Each case breaks one field of a valid index. Moving the table by 8 bytes leaves 1023 slots.
  // The count 0x40000000 times four bytes is exactly 2^32, which would wrap to 0 in 32-bit
  // arithmetic, and the offset 0xfffffff0 would wrap when added to the pool's start, so both test
  // that the bounds checks don't overflow.
  const struct {
    const char *what;
    std::function<void(std::vector<uint8_t> &)> damage;
  } cases[] = {
      {"truncated header", [](auto &b) { b.resize(10); }},
      {"cu list inside the header", [](auto &b) { put32(b, 4, 16); }},
      {"tu list before cu list", [](auto &b) { put32(b, 8, 20); }},
      {"address area before tu list", [&](auto &b) { put32(b, 12, 30); }},
      {"pool past the end", [&](auto &b) { put32(b, 20, static_cast<uint32_t>(b.size() + 1)); }},
      {"slot count not a power of two", [&](auto &b) { put32(b, 16, table + 8); }},
      {"name offset outside the pool",
       [&](auto &b) { put32(b, table + f_slot * 8, static_cast<uint32_t>(b.size())); }},
      {"name without its NUL", [&](auto &b) { b.pop_back(); }},
      {"vector count past the pool", [&](auto &b) { put32(b, pool, 0x40000000); }},
      {"vector offset past the pool",
       [&](auto &b) { put32(b, table + f_slot * 8 + 4, 0xfffffff0u); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    err_.clear();
    zek_index_contents contents;
    EXPECT_FALSE(decode(bytes, &contents));
    EXPECT_EQ(warnings(), "warning: Skipping corrupt .zek_index section in prog.\n");
    EXPECT_EQ(contents.index, nullptr);
  }
}

// Every slot taken and the name absent: the probe ends after one round.
TEST_F(ZekIndexTest, FullTableEndsTheProbe) {
  index_builder ib;
  ib.slots = 2;
  ib.names["a"] = {function_global(0)};
  // With two slots "a" lands in slot 0 and "b" in slot 1. "c" starts at slot 0 with step 1, finds
  // both taken by other names and meets no empty slot that would stop it.
  ib.names["b"] = {function_global(1)};
  zek_index_contents c;
  std::vector<uint8_t> bytes = ib.build();  // the index is used in place
  ASSERT_TRUE(decode(bytes, &c));
  EXPECT_TRUE(find_zek_index_slot(*c.index, "b").has_value());
  EXPECT_FALSE(find_zek_index_slot(*c.index, "c").has_value());
}

TEST_F(ZekIndexTest, AddressAreaComplaints) {
  index_builder ib;
  ib.names["f"] = {function_global(0)};
  ib.addresses = {
      {0x1000, 0x2000, 0}, {0x2000, 0x1000, 1}, {0x3000, 0x3100, 7}, {0x4000, ~uint64_t{0}, 2}};
  zek_index_contents c;
  std::vector<uint8_t> bytes = ib.build();
  ASSERT_TRUE(decode(bytes, &c));
  // Only the first and last rows may arrive. The reversed range and unit 7 of 3 are skipped, and
  // neither ends the walk.
  std::vector<std::string> got;
  read_zek_index_address_table(
      *c.index, c.comp_units.size(), [&](uint64_t low, uint64_t high, uint32_t cu) {
        got.push_back(std::to_string(low) + "-" + std::to_string(high) + ":" + std::to_string(cu));
      });
  EXPECT_EQ(got, (std::vector<std::string>{"4096-8192:0", "16384-18446744073709551615:2"}));
  EXPECT_EQ(err_.string(),
            "During symbol reading: .zek_index address table has invalid range (0x2000 - "
            "0x1000)\n"
            "During symbol reading: .zek_index address table has invalid CU number 7\n");
}

TEST_F(ZekIndexTest, SymbolIteratorFilters) {
  const uint32_t type_global_1 = 1 | (ZEK_INDEX_SYMBOL_KIND_TYPE << 28);
  index_builder ib;
  // In order: a global function in unit 0, a static variable in unit 2, a global type in unit 1,
  // and a word with no kind whose unit 9 is beyond the three units.
  ib.names["x"] = {function_global(0), variable_static(2), type_global_1, 9};
  auto units = [&](uint32_t version, index_block block, int domain,
                   std::function<bool(size_t)> expanded = nullptr) {
    ib.version = version;
    zek_index_contents c;
    std::vector<uint8_t> bytes = ib.build();
    EXPECT_TRUE(decode(bytes, &c, true));
    zek_index_symbol_iterator it(c.index.get(), 3, 0, "prog", expanded, block, domain, "x");
    // The units are appended as digits, which stays unambiguous only while they are below 10.
    std::string seen;
    while (auto u = it.next()) seen += std::to_string(*u);
    return seen;
  };
  // Before version 7 the kind and static bits are not believed.
  EXPECT_EQ(units(6, index_block::global, index_var_domain), "021");
  // Only the first global entry; the static one too.
  EXPECT_EQ(units(8, index_block::any, index_var_domain), "02");
  // The block filter leaves only the entry with the static bit.
  EXPECT_EQ(units(8, index_block::static_block, index_var_domain), "2");
  // The function's global entry counts as the first one even though its kind doesn't match, so the
  // type that would match is dropped as a later global.
  EXPECT_EQ(units(8, index_block::any, index_struct_domain), "");
  EXPECT_EQ(units(8, index_block::any, index_module_domain), "");
  // The callback marks unit 0 as expanded. Its entry is skipped without counting as the first
  // global, so the type in unit 1 now comes through. This also shows that types are accepted for
  // index_var_domain.
  EXPECT_EQ(units(8, index_block::any, index_var_domain, [](size_t u) { return u == 0; }), "21");
  EXPECT_NE(err_.string().find(".zek_index entry has bad CU index [in module prog]"),
            std::string::npos);

  ib.version = 8;
  zek_index_contents c;
  std::vector<uint8_t> bytes = ib.build();
  ASSERT_TRUE(decode(bytes, &c));
  auto vec = find_zek_index_slot(*c.index, "x");
  ASSERT_TRUE(vec.has_value());
  std::string search;
  zek_index_units_for_search(*c.index, *vec, index_types_domain, 3, "prog",
                             [&](size_t u) { search += std::to_string(u); });
  // The function's global entry came first, so the type's is skipped.
  EXPECT_EQ(search, "");
  // search is still empty here, so it needs no clearing. Under all domains the result is again
  // units 0 and 2, without the later global type.
  zek_index_units_for_search(*c.index, *vec, index_all_domain, 3, "prog",
                             [&](size_t u) { search += std::to_string(u); });
  EXPECT_EQ(search, "02");
}

// Names in slots given by a test table.
class fixed_names final : public mapped_index_base {
 public:
  explicit fixed_names(std::vector<std::string> n) : names(std::move(n)) {}
  size_t symbol_count() const override { return names.size(); }
  // The pointer refers to the stored string, so names must not change while components are in use.
  const char *name_in_slot(uint32_t slot) const override { return names[slot].c_str(); }
  bool is_empty_slot(uint32_t slot) const override { return names[slot].empty(); }
  std::vector<std::string> names;
};

TEST_F(ZekIndexTest, NameComponents) {
  fixed_names idx(
      {"ns::cls<int>::f(int)", "", "pkg__sub__proc", "fun", "fuo", "fun2", "a\xff", "b"});
  idx.build_name_components();
  std::map<uint32_t, std::vector<uint32_t>> offsets;
  for (const auto &c : idx.name_components) offsets[c.idx].push_back(c.name_offset);
  // The components are ordered by their text, not by position, so the offsets of one name are
  // sorted before they are compared. Slot 0 gives 0, 4 and 14: the "::" separators split it, while
  // the template argument and the parameter list add no components.
  for (auto &[slot, v] : offsets) std::sort(v.begin(), v.end());
  EXPECT_EQ(offsets[0], (std::vector<uint32_t>{0, 4, 14}));
  EXPECT_EQ(offsets[2], (std::vector<uint32_t>{0, 5, 10}));
  // count() is used because offsets[1] would create the entry whose absence is being checked.
  EXPECT_EQ(offsets.count(1), 0u);

  // The bounds are half open. Each component is shown as the name from its offset to the end,
  // which is the text it is sorted by, so "sub" finds "sub__proc".
  auto texts = [&](std::pair<size_t, size_t> r) {
    std::string s;
    for (size_t i = r.first; i < r.second; ++i) {
      const auto &c = idx.name_components[i];
      s += std::string(idx.name_in_slot(c.idx) + c.name_offset) + ";";
    }
    return s;
  };
  EXPECT_EQ(texts(idx.name_components_bounds("fun", false)), "fun;");
  // Completion ends at the first component not below the prefix with its last byte raised by one:
  // "fun" gives "fuo". That name is in the table to show that the end is exclusive.
  EXPECT_EQ(texts(idx.name_components_bounds("fun", true)), "fun;fun2;");
  EXPECT_EQ(texts(idx.name_components_bounds("f", true)), "f(int);fun;fun2;fuo;");
  EXPECT_EQ(texts(idx.name_components_bounds("sub", true)), "sub__proc;");
  // A form ending in 0xff: its successor is "b".
  EXPECT_EQ(texts(idx.name_components_bounds("a\xff", true)), "a\xff;");
  // Neither an empty form nor one made only of 0xff bytes has a successor, so the range runs to
  // the end of the components.
  EXPECT_EQ(idx.name_components_bounds("", true).second, idx.name_components.size());
  EXPECT_EQ(idx.name_components_bounds("\xff", true).second, idx.name_components.size());
}

}  // namespace
