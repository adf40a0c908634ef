// The .debug_names reader over sections built here (big-endian, as for
// SPARC): the header checks and their warnings, bucket lookups, the entry
// iterator's filters and complaints, the units the CU list gives, and the
// .debug_aranges sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/index_names.h"
#include "zek/types/type_hooks.h"
#include "zek/tests/zek_test_env.h"

namespace {

struct bytes_out {
  std::vector<uint8_t> b;
  void be(uint64_t v, unsigned n) {
    for (unsigned i = n; i-- > 0;) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void uleb(uint64_t v) {
    do {
      uint8_t byte = v & 0x7f;
      v >>= 7;
      b.push_back(byte | (v != 0 ? 0x80 : 0));
    } while (v != 0);
  }
  void put_be(size_t at, uint64_t v, unsigned n) {
    for (unsigned i = 0; i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * (n - 1 - i)));
  }
};

// One name-index unit: names laid out by bucket, entries as the test gives
// them (raw bytes after each name's abbreviation codes).
struct names_builder {
  struct name {
    std::string text;
    std::vector<uint8_t> entries;  // ends with 0
    std::optional<uint32_t> stored_hash;
  };
  std::vector<uint64_t> cus{0, 0x40, 0x90};
  uint32_t tu_count = 1;
  uint32_t foreign = 0;
  uint16_t version = 5;
  uint16_t padding = 0;
  std::string augmentation{"ZEK\0", 4};
  std::vector<uint8_t> abbrevs;
  std::optional<uint32_t> abbrev_size;
  std::vector<name> names;
  std::vector<uint8_t> debug_str;

  // code: tag, CU index udata, external or internal flag.
  void add_abbrev(uint64_t code, uint64_t tag, uint64_t unit_idx, uint64_t flag_idx) {
    bytes_out o;
    o.uleb(code);
    o.uleb(tag);
    o.uleb(unit_idx);
    o.uleb(DW_FORM_udata);
    if (flag_idx != 0) {
      o.uleb(flag_idx);
      o.uleb(DW_FORM_flag_present);
    }
    o.uleb(0);
    o.uleb(0);
    abbrevs.insert(abbrevs.end(), o.b.begin(), o.b.end());
  }

  std::vector<uint8_t> build() {
    uint32_t buckets = names.empty() ? 0 : 4;
    // Names sorted by bucket.
    std::stable_sort(names.begin(), names.end(), [&](const name &a, const name &b) {
      return hash_of(a) % buckets < hash_of(b) % buckets;
    });
    std::vector<uint32_t> bucket_first(buckets, 0);
    for (size_t i = names.size(); i-- > 0;)
      bucket_first[hash_of(names[i]) % buckets] = static_cast<uint32_t>(i + 1);
    debug_str.assign(1, 0);
    bytes_out o;
    o.be(0, 4);
    o.be(version, 2);
    o.be(padding, 2);
    o.be(cus.size(), 4);
    o.be(tu_count, 4);
    o.be(foreign, 4);
    o.be(buckets, 4);
    o.be(names.size(), 4);
    std::vector<uint8_t> abbrev_table = abbrevs;
    abbrev_table.push_back(0);
    o.be(abbrev_size.value_or(static_cast<uint32_t>(abbrev_table.size())), 4);
    o.be(augmentation.size(), 4);
    o.b.insert(o.b.end(), augmentation.begin(), augmentation.end());
    while (o.b.size() % 4 != 0) o.b.push_back(0);
    for (uint64_t cu : cus) o.be(cu, 4);
    for (uint32_t i = 0; i < tu_count; ++i) o.be(0x1000 * (i + 1), 4);
    for (uint32_t f : bucket_first) o.be(f, 4);
    for (const name &n : names) o.be(hash_of(n), 4);
    for (const name &n : names) {
      o.be(debug_str.size(), 4);
      debug_str.insert(debug_str.end(), n.text.begin(), n.text.end());
      debug_str.push_back(0);
    }
    uint64_t entry_offset = 0;
    for (const name &n : names) {
      o.be(entry_offset, 4);
      entry_offset += n.entries.size();
    }
    o.b.insert(o.b.end(), abbrev_table.begin(), abbrev_table.end());
    for (const name &n : names) o.b.insert(o.b.end(), n.entries.begin(), n.entries.end());
    o.put_be(0, o.b.size() - 4, 4);
    return o.b;
  }
  static uint32_t hash_of(const name &n) {
    return n.stored_hash.value_or(debug_names_name_hash(n.text.c_str()));
  }
};

class DebugNamesTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    reset_type_hooks();
    stop_whining() = 1;
    // 1: global function of a CU; 2: static variable of a CU; 3: global
    // structure of a TU.
    nb.add_abbrev(1, DW_TAG_subprogram, DW_IDX_compile_unit, DW_IDX_GNU_external);
    nb.add_abbrev(2, DW_TAG_variable, DW_IDX_compile_unit, DW_IDX_GNU_internal);
    nb.add_abbrev(3, DW_TAG_structure_type, DW_IDX_type_unit, DW_IDX_GNU_external);
    nb.names = {
        {"main", {1, 0, 0}, {}}, {"counter", {1, 1, 2, 2, 0}, {}}, {"point", {3, 0, 0}, {}}};
  }
  void TearDown() override {
    reset_type_hooks();
    UiTest::TearDown();
  }
  std::string warnings() {
    std::string s = err_.string();
    return !s.empty() && s[0] == '\n' ? s.substr(1) : s;
  }
  bool load() {
    section = nb.build();
    return read_debug_names_section("prog", section, true, nb.debug_str, &map);
  }
  std::string units(const char *name, index_block block, int domain, int search,
                    debug_names_iterator::expanded_fn expanded = nullptr) {
    debug_names_iterator it(map, find_debug_names_entries(map, name), expanded, block, domain,
                            search);
    std::string s;
    while (auto u = it.next()) s += (u->is_type_unit ? "T" : "C") + std::to_string(u->index);
    return s;
  }
  names_builder nb;
  std::vector<uint8_t> section;
  mapped_debug_names map;
};

TEST_F(DebugNamesTest, LooksNamesUpAndFiltersEntries) {
  ASSERT_TRUE(load()) << warnings();
  EXPECT_TRUE(map.augmentation_is_ours);
  EXPECT_EQ(map.symbol_count(), 3u);
  EXPECT_EQ(units("main", index_block::any, index_var_domain, index_all_domain), "C0");
  EXPECT_EQ(units("counter", index_block::any, index_var_domain, index_all_domain), "C1C2");
  EXPECT_EQ(units("counter", index_block::static_block, index_var_domain, index_all_domain), "C2");
  EXPECT_EQ(units("counter", index_block::global, index_var_domain, index_functions_domain), "C1");
  EXPECT_EQ(units("counter", index_block::any, index_var_domain, index_variables_domain), "C2");
  EXPECT_EQ(units("point", index_block::any, index_struct_domain, index_types_domain), "T0");
  EXPECT_EQ(units("point", index_block::any, index_module_domain, index_all_domain), "");
  auto skip_c1 = [](const debug_names_unit &u) { return !u.is_type_unit && u.index == 1; };
  EXPECT_EQ(units("counter", index_block::any, index_var_domain, index_all_domain, skip_c1), "C2");
  EXPECT_EQ(units("nosuch", index_block::any, index_var_domain, index_all_domain), "");
  EXPECT_EQ(err_.string(), "");
}

// Another producer's augmentation: the internal/external marks are not
// believed, so no block filtering.
TEST_F(DebugNamesTest, ForeignAugmentationIgnoresBlockMarks) {
  nb.augmentation = "LLVM0700";
  ASSERT_TRUE(load()) << warnings();
  EXPECT_FALSE(map.augmentation_is_ours);
  EXPECT_EQ(units("counter", index_block::static_block, index_var_domain, index_all_domain),
            "C1C2");
}

TEST_F(DebugNamesTest, BucketChains) {
  // Same stored hash as "main", other text: the walk goes on in the bucket.
  nb.names.push_back({"decoy", {1, 2, 0}, debug_names_name_hash("main")});
  ASSERT_TRUE(load()) << warnings();
  EXPECT_EQ(units("main", index_block::any, index_var_domain, index_all_domain), "C0");
  EXPECT_EQ(units("decoy", index_block::any, index_var_domain, index_all_domain), "");
  EXPECT_FALSE(find_debug_names_entries_by_index(map, 9).has_value());
  EXPECT_EQ(err_.string(),
            "During symbol reading: Wrong .debug_names with name index 9 but name_count=4 [in "
            "module prog]\n");
}

TEST_F(DebugNamesTest, EntryComplaints) {
  nb.add_abbrev(4, DW_TAG_variable, DW_IDX_compile_unit, 0);
  // A data4 index the reader does not take.
  nb.abbrevs.insert(nb.abbrevs.end(),
                    {5, DW_TAG_variable, DW_IDX_compile_unit, DW_FORM_data4, 0, 0});
  const struct {
    std::vector<uint8_t> entries;
    const char *units;
    const char *complaint;
  } cases[] = {
      {{9, 0}, "", "Wrong .debug_names undefined abbrev code 9 [in module prog]"},
      {{5, 0, 0, 0, 1, 0}, "", "Unsupported .debug_names form DW_FORM_data4 [in module prog]"},
      {{4, 3, 0}, "", ".debug_names entry has bad CU index 3 [in module prog]"},
      {{3, 1, 0}, "", ".debug_names entry has bad TU index 1 [in module prog]"},
      {{4, 2, 4}, "C2", nullptr},  // runs off the pool after one entry
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.units);
    nb.names = {{"x", c.entries, {}}};
    err_.clear();
    ASSERT_TRUE(load()) << warnings();
    EXPECT_EQ(units("x", index_block::any, index_var_domain, index_all_domain), c.units);
    if (c.complaint != nullptr)
      EXPECT_EQ(err_.string(), std::string("During symbol reading: ") + c.complaint + "\n");
    else
      EXPECT_EQ(err_.string(), "");
  }
}

TEST_F(DebugNamesTest, RejectedSections) {
  const struct {
    const char *what;
    std::function<void(names_builder &, std::vector<uint8_t> &)> damage;
    const char *warning;
  } cases[] = {
      {"two indexes in one section",
       [](auto &, auto &s) {
         if (!s.empty()) s.insert(s.end(), {0, 0, 0, 0});
       },
       "Section .debug_names in prog length 147 does not match section length 151, ignoring "
       ".debug_names."},
      {"version 4", [](auto &n, auto &) { n.version = 4; },
       "Section .debug_names in prog has unsupported version 4, ignoring .debug_names."},
      {"padding", [](auto &n, auto &) { n.padding = 1; },
       "Section .debug_names in prog has unsupported padding 1, ignoring .debug_names."},
      {"foreign type units", [](auto &n, auto &) { n.foreign = 2; },
       "Section .debug_names in prog has unsupported 2 foreign TUs, ignoring .debug_names."},
      {"duplicate abbreviation",
       [](auto &n, auto &) { n.add_abbrev(2, DW_TAG_variable, DW_IDX_compile_unit, 0); },
       "Section .debug_names in prog has duplicate index 2, ignoring .debug_names."},
      {"abbreviation table size", [](auto &n, auto &) { n.abbrev_size = 3; },
       "Section .debug_names in prog has abbreviation_table of size 28 vs. written as 3, "
       "ignoring .debug_names."},
      {"counts past the section",
       [](auto &, auto &s) {
         if (!s.empty()) s[27] = 0xff;  // name_count
       },
       "Section .debug_names in prog is too short for its tables, ignoring .debug_names."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    names_builder b = nb;
    std::vector<uint8_t> none;  // the first call changes the builder only
    c.damage(b, none);
    section = b.build();
    c.damage(b, section);
    err_.clear();
    mapped_debug_names m;
    EXPECT_FALSE(read_debug_names_section("prog", section, true, b.debug_str, &m));
    EXPECT_EQ(warnings(), std::string("warning: ") + c.warning + "\n");
  }
  EXPECT_FALSE(read_debug_names_section("prog", {}, true, {}, &map));
}

TEST_F(DebugNamesTest, CompileUnitsTileTheInfoSection) {
  ASSERT_TRUE(load());
  std::vector<std::pair<uint64_t, uint64_t>> cus;
  ASSERT_TRUE(debug_names_comp_units(map, 0x100, &cus));
  EXPECT_EQ(cus,
            (std::vector<std::pair<uint64_t, uint64_t>>{{0, 0x40}, {0x40, 0x50}, {0x90, 0x70}}));
  err_.clear();
  EXPECT_FALSE(debug_names_comp_units(map, 0x80, &cus));
  EXPECT_TRUE(cus.empty());
  EXPECT_EQ(warnings(),
            "warning: Section .debug_names in prog has a CU list out of order, "
            "ignoring .debug_names.\n");
}

// One set per unit: version, unit offset, address size 4, no segments,
// padding to 8, then the pairs.
std::vector<uint8_t> aranges_set(uint64_t info, std::vector<std::pair<uint32_t, uint32_t>> pairs,
                                 bool terminate = true, uint16_t version = 2,
                                 uint8_t address_size = 4, uint8_t pad = 0) {
  bytes_out o;
  o.be(0, 4);
  o.be(version, 2);
  o.be(info, 4);
  o.b.push_back(address_size);
  o.b.push_back(0);
  o.be(pad, 4);
  for (auto [start, len] : pairs) o.be(start, 4), o.be(len, 4);
  if (terminate) o.be(0, 8);
  o.put_be(0, o.b.size() - 4, 4);
  return o.b;
}

TEST_F(DebugNamesTest, Aranges) {
  const std::vector<uint64_t> offsets{0, 0x40};
  auto run = [&](const std::vector<uint8_t> &sec, bool at_zero = false) {
    std::string s;
    err_.clear();
    bool ok = read_debug_aranges(
        "prog", sec, true, offsets, at_zero, [&](uint64_t lo, uint64_t hi, size_t unit) {
          s += std::to_string(lo) + "-" + std::to_string(hi) + ":" + std::to_string(unit) + ";";
        });
    return (ok ? "" : "rejected ") + s;
  };
  std::vector<uint8_t> two = aranges_set(0x40, {{0x100, 0x10}, {0, 4}});
  std::vector<uint8_t> one = aranges_set(0, {{0x200, 8}});
  two.insert(two.end(), one.begin(), one.end());
  EXPECT_EQ(run(two), "256-272:1;512-520:0;");
  EXPECT_EQ(run(two, true), "256-272:1;0-4:1;512-520:0;");
  const struct {
    std::vector<uint8_t> section;
    const char *warning;
  } cases[] = {
      {aranges_set(0, {{0x100, 4}}, false),
       "entry at offset 0 address list is not properly terminated"},
      {aranges_set(0, {}, true, 3), "entry at offset 0 has unsupported version 3"},
      {aranges_set(0x20, {}), "entry at offset 0 debug_info_offset 32 does not exists"},
      {aranges_set(0, {}, true, 2, 9), "entry at offset 0 address_size 9 is invalid"},
      {aranges_set(0, {}, true, 2, 4, 1), "entry at offset 0 padding is not zero"},
      {std::vector<uint8_t>{0, 0, 1, 0, 0, 2},
       "entry at offset 0 length 256 exceeds section "
       "length 6"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.warning);
    EXPECT_EQ(run(c.section), "rejected ");
    EXPECT_EQ(warnings(), std::string("warning: Section .debug_aranges in prog ") + c.warning +
                              ", ignoring .debug_aranges.\n");
  }
  err_.clear();
  EXPECT_FALSE(read_debug_aranges("prog", one, true, {0x40, 0x40}, false,
                                  [](uint64_t, uint64_t, size_t) {}));
  EXPECT_EQ(warnings(),
            "warning: Section .debug_aranges in prog has duplicate debug_info_offset "
            "0x40, ignoring .debug_aranges.\n");
}

}  // namespace
