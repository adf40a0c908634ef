// The index writer's layouts read back by the readers: slots and shared
// vectors of .zek_index, table growth, the address area, and the
// .debug_names buckets, abbreviations, entries and companion strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/index_names.h"
#include "zek/dwarf/index_write.h"
#include "zek/dwarf/index_zek.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace {

// Fixture for both index writers. A test fills a mapped_symtab or a debug_names, turns it into
// section bytes through zek_index or write_names, and hands those bytes to the reader. Most
// expectations are on what the reader returns, so a layout change has to be made on both sides at
// once.
class IndexWriteTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The hooks are reset after the base set-up and again before the base tear-down, so hooks left
    // by an earlier test don't reach this one and this one leaves none behind.
    reset_type_hooks();
    stop_whining() = 1;
  }
  void TearDown() override {
    reset_type_hooks();
    UiTest::TearDown();
  }
  // A .zek_index of the table and units given.
  std::vector<uint8_t> zek_index(mapped_symtab &table, size_t units,
                                 const data_buf &addresses = {}) {
    data_buf cu_list, tu_list, symbols, pool, out;
    // Unit i becomes an offset and length pair, so three units give (0, 0x40), (0x40, 0x40) and
    // (0x80, 0x40). Entries refer to units by their position in this list, so the count passed in
    // has to exceed the highest unit number put in the table.
    for (size_t i = 0; i < units; ++i) {
      cu_list.append_uint(8, false, 0x40 * i);
      cu_list.append_uint(8, false, 0x40);
    }
    // This fills the slot table and the pool together and has to run before write_zekindex_1,
    // which only joins areas that are already complete.
    table.write_hash_table(&symbols, &pool);
    write_zekindex_1(&out, cu_list, tu_list, addresses, symbols, pool);
    return out.bytes();
  }
};

// The two mappings are checked side by side because they don't move together. A label in
// VAR_DOMAIN is of kind OTHER yet still gets the variable tag, and LOC_TYPEDEF keeps kind TYPE in
// both domains while its tag changes from typedef to structure type.
TEST_F(IndexWriteTest, Classification) {
  const struct {
    int domain, aclass;
    zek_index_symbol_kind kind;
    uint32_t tag;
  } cases[] = {
      {VAR_DOMAIN, LOC_BLOCK, ZEK_INDEX_SYMBOL_KIND_FUNCTION, DW_TAG_subprogram},
      {VAR_DOMAIN, LOC_TYPEDEF, ZEK_INDEX_SYMBOL_KIND_TYPE, DW_TAG_typedef},
      {VAR_DOMAIN, LOC_STATIC, ZEK_INDEX_SYMBOL_KIND_VARIABLE, DW_TAG_variable},
      {VAR_DOMAIN, LOC_COMPUTED, ZEK_INDEX_SYMBOL_KIND_VARIABLE, DW_TAG_variable},
      {VAR_DOMAIN, LOC_LABEL, ZEK_INDEX_SYMBOL_KIND_OTHER, DW_TAG_variable},
      {STRUCT_DOMAIN, LOC_TYPEDEF, ZEK_INDEX_SYMBOL_KIND_TYPE, DW_TAG_structure_type},
      {3, LOC_STATIC, ZEK_INDEX_SYMBOL_KIND_OTHER, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.domain) + "/" + std::to_string(c.aclass));
    EXPECT_EQ(zek_index_kind_for(c.domain, c.aclass), c.kind);
    EXPECT_EQ(debug_names_tag_for(c.domain, c.aclass), c.tag);
  }
}

TEST_F(IndexWriteTest, ZekIndexReadsBack) {
  mapped_symtab table;
  table.add_index_entry("f", false, ZEK_INDEX_SYMBOL_KIND_FUNCTION, 0);
  // The static entry of unit 2 goes in before the global one of unit 0, and the global one goes in
  // twice. The vector read back must still be two words in ascending order, 0x30000000 and then
  // 0xa0000002.
  table.add_index_entry("v", true, ZEK_INDEX_SYMBOL_KIND_VARIABLE, 2);
  table.add_index_entry("v", false, ZEK_INDEX_SYMBOL_KIND_FUNCTION, 0);
  table.add_index_entry("v", false, ZEK_INDEX_SYMBOL_KIND_FUNCTION, 0);  // repeated
  table.add_index_entry("g", false, ZEK_INDEX_SYMBOL_KIND_FUNCTION, 0);
  data_buf addresses;
  // An address without a unit closes the range before it and opens a hole. Unit 0 covers 0x1000 to
  // 0x1100, nothing is written for 0x1100 to 0x2000, and the last range, with no successor, runs
  // to the highest 64-bit address.
  write_address_area(&addresses, {{0x1000, 0}, {0x1100, std::nullopt}, {0x2000, 2}});
  std::vector<uint8_t> bytes = zek_index(table, 3, addresses);
  zek_index_contents c;
  ASSERT_TRUE(decode_zek_index("prog", bytes, false, nullptr, std::nullopt, 0, &c))
      << err_.string();
  EXPECT_EQ(c.index->symbol_count(), 1024u);
  EXPECT_EQ(c.comp_units.size(), 3u);
  auto f = find_zek_index_slot(*c.index, "f");
  ASSERT_TRUE(f.has_value());
  ASSERT_EQ(f->size(), 1u);
  // A word holds the unit in its low bits, the kind from bit 28 up and the static flag in bit 31.
  // Function is kind 3, so a global function in unit 0 is 0x30000000.
  EXPECT_EQ((*f)[0], 0x30000000u);
  // f's slot is where its hash puts it.
  uint32_t f_slot = zek_index_name_hash(8, "f") & 1023;
  EXPECT_STREQ(c.index->name_in_slot(f_slot), "f");
  auto v = find_zek_index_slot(*c.index, "v");
  ASSERT_TRUE(v.has_value());
  ASSERT_EQ(v->size(), 2u);
  EXPECT_EQ((*v)[0], 0x30000000u);
  // Static flag 0x80000000, variable kind 2 << 28 and unit 2 add up to 0xa0000002.
  EXPECT_EQ((*v)[1], 0xa0000002u);
  // Identical vectors are stored once.
  EXPECT_EQ(find_zek_index_slot(*c.index, "g")->words.data(), f->words.data());
  std::vector<std::string> ranges;
  read_zek_index_address_table(*c.index, 3, [&](uint64_t lo, uint64_t hi, uint32_t cu) {
    ranges.push_back(std::to_string(lo) + "-" + std::to_string(hi) + ":" + std::to_string(cu));
  });
  EXPECT_EQ(ranges, (std::vector<std::string>{"4096-4352:0", "8192-18446744073709551615:2"}));
}

TEST_F(IndexWriteTest, TableGrowsAndKeepsEveryName) {
  mapped_symtab table;
  std::vector<std::string> names;
  for (int i = 0; i < 2000; ++i) names.push_back("name" + std::to_string(i));
  for (const std::string &n : names)
    table.add_index_entry(n.c_str(), false, ZEK_INDEX_SYMBOL_KIND_VARIABLE, 1);
  // 2000 names would still fit in 2048 slots, so 4096 shows that the table grows before it is
  // full. Each growth changes the mask and with it the slots, which is why every name is looked up
  // again below.
  EXPECT_EQ(table.slot_count(), 4096u);
  std::vector<uint8_t> bytes = zek_index(table, 2);
  zek_index_contents c;
  ASSERT_TRUE(decode_zek_index("prog", bytes, false, nullptr, std::nullopt, 0, &c));
  for (const std::string &n : names) {
    auto vec = find_zek_index_slot(*c.index, n.c_str());
    ASSERT_TRUE(vec.has_value()) << n;
    EXPECT_EQ((*vec)[0], 0x20000001u);
  }
}

// str holds only the strings the writer had to add, not a whole string section. Offsets in the
// index count from the start of the strings given to the debug_names constructor, so a reader
// needs those strings followed by str.
struct written_names {
  std::vector<uint8_t> index;
  std::vector<uint8_t> str;
};

written_names write_names(debug_names &dn, size_t cus) {
  // build() comes before write() and before the added strings are taken. The unit offsets follow
  // the same 0x40 spacing as in zek_index, and cus must cover each unit number inserted.
  dn.build();
  data_buf out;
  std::vector<uint64_t> offsets;
  for (size_t i = 0; i < cus; ++i) offsets.push_back(0x40 * i);
  dn.write(&out, offsets, {});
  return {out.bytes(), dn.added_strings().bytes()};
}

TEST_F(IndexWriteTest, BucketCounts) {
  const struct {
    int names;
    // The count is not simply the next power of two at or above the number of names: 3 names get 4
    // buckets, but 7 get 16 rather than 8.
    uint32_t buckets;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {7, 16}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.names);
    debug_names dn(true, false, {}, "prog");
    std::vector<std::string> names;
    for (int i = 0; i < c.names; ++i) names.push_back("n" + std::to_string(i));
    // All names are stored before the first c_str() is taken. Growing the vector moves its
    // strings, which would leave pointers to short ones dangling.
    for (const std::string &n : names)
      dn.insert(n.c_str(), DW_TAG_variable, 0, false, unit_kind::compile);
    written_names w = write_names(dn, 1);
    EXPECT_EQ(dn.bucket_count(), c.buckets);
    // With no names there are no abbreviations to describe, so the table is just its one-byte zero
    // terminator.
    if (c.names == 0) {
      EXPECT_EQ(dn.abbrev_table_bytes(), 1u);
    }
    mapped_debug_names map;
    // The writer was given no existing strings, so the added ones start at offset 0 and can stand
    // alone as the string section.
    ASSERT_TRUE(read_debug_names_section("prog", w.index, true, w.str, &map)) << err_.string();
    EXPECT_EQ(map.bucket_count, c.buckets);
    for (const std::string &n : names)
      EXPECT_TRUE(find_debug_names_entries(map, n.c_str()).has_value()) << n;
  }
}

TEST_F(IndexWriteTest, DebugNamesReadsBack) {
  // "main" is already in the objfile's strings; "helper" is added.
  const char existing[] = "\0main\0int";
  // sizeof counts the literal's closing NUL, which ends "int". The section is therefore 10 bytes,
  // with main at offset 1, int at 6 and the first added string at 10.
  std::span<const uint8_t> str(reinterpret_cast<const uint8_t *>(existing), sizeof existing);
  debug_names dn(true, false, str, "prog");
  dn.insert("main", DW_TAG_subprogram, 0, true, unit_kind::compile);
  dn.insert("main", DW_TAG_subprogram, 0, false, unit_kind::compile);
  dn.insert("helper", DW_TAG_variable, 1, true, unit_kind::compile);
  written_names w = write_names(dn, 2);
  // The explicit length keeps the NUL in the comparison. The absence of "main" here shows that its
  // existing copy was reused.
  EXPECT_EQ(std::string(w.str.begin(), w.str.end()), std::string("helper\0", 7));
  // The global entry comes first and takes code 1 when main is laid out
  // first; the static one code 2.
  std::vector<uint8_t> section_str(str.begin(), str.end());
  // helper's offset is 10, which only resolves when the added strings directly follow the existing
  // ones.
  section_str.insert(section_str.end(), w.str.begin(), w.str.end());
  mapped_debug_names map;
  ASSERT_TRUE(read_debug_names_section("prog", w.index, true, section_str, &map)) << err_.string();
  EXPECT_TRUE(map.augmentation_is_ours);
  // One abbreviation per distinct pair of tag and linkage: global subprogram, static subprogram
  // and static variable.
  EXPECT_EQ(map.abbrev_map.size(), 3u);
  // Joins the unit numbers of the entries that pass the block filter, in the order the iterator
  // yields them. "00" therefore means two entries, both in unit 0, not one unit numbered 00.
  auto units = [&](const char *name, index_block block) {
    debug_names_iterator it(map, find_debug_names_entries(map, name), nullptr, block,
                            index_var_domain, index_all_domain);
    std::string s;
    while (auto u = it.next()) s += std::to_string(u->index);
    return s;
  };
  EXPECT_EQ(units("main", index_block::any), "00");
  EXPECT_EQ(units("main", index_block::global), "0");
  EXPECT_EQ(units("helper", index_block::static_block), "1");
  EXPECT_EQ(units("helper", index_block::global), "");
  auto main_pos = find_debug_names_entries(map, "main");
  ASSERT_TRUE(main_pos.has_value());
  // The string offsets: main reused at 1, helper after the section.
  for (uint32_t i = 0; i < map.name_count; ++i) {
    // The slot order follows the hashes, so the loop identifies each slot by its name instead of
    // assuming that main comes first.
    std::string name = map.name_in_slot(i);
    uint64_t off = map.offset_entry(map.string_offsets, i);
    EXPECT_EQ(off, name == "main" ? 1u : sizeof existing) << name;
  }
}

TEST_F(IndexWriteTest, GlobalEntryFirst) {
  debug_names dn(true, false, {}, "prog");
  // The static entry is inserted first on purpose, so the order found below must come from build()
  // and not from insertion. With a single name the abbreviation codes don't depend on how names
  // are laid out.
  dn.insert("f", DW_TAG_subprogram, 0, true, unit_kind::compile);
  dn.insert("f", DW_TAG_subprogram, 0, false, unit_kind::compile);
  written_names w = write_names(dn, 1);
  mapped_debug_names map;
  ASSERT_TRUE(read_debug_names_section("prog", w.index, true, w.str, &map));
  ASSERT_EQ(map.abbrev_map.size(), 2u);
  // Linkage is the second attribute and takes no bytes in an entry. That is why each entry in the
  // pool below is just two bytes, its code and its unit.
  EXPECT_EQ(map.abbrev_map.at(1).attributes.at(1).index_code, DW_IDX_GNU_external);
  EXPECT_EQ(map.abbrev_map.at(2).attributes.at(1).index_code, DW_IDX_GNU_internal);
  // Entries: code 1 unit 0, code 2 unit 0, end.
  EXPECT_EQ(std::vector<uint8_t>(map.entry_pool.begin(), map.entry_pool.end()),
            (std::vector<uint8_t>{1, 0, 2, 0, 0}));
}

TEST_F(IndexWriteTest, DuplicateStringComplaint) {
  const char existing[] = "\0dup\0dup";
  debug_names dn(true, false, {reinterpret_cast<const uint8_t *>(existing), sizeof existing},
                 "prog");
  // The complaint is compared before anything is inserted, so it comes from the constructor's scan
  // of the existing strings.
  EXPECT_EQ(err_.string(),
            "During symbol reading: Duplicate string \"dup\" in .debug_str section [in module "
            "prog]\n");
  dn.insert("dup", DW_TAG_variable, 0, false, unit_kind::compile);
  written_names w = write_names(dn, 1);
  EXPECT_TRUE(w.str.empty());
}

}  // namespace

namespace {

// Whatever a damaged index holds, reading it and walking every name ends
// cleanly: a refusal, complaints or errors of the user's kind, never a
// crash, hang or read outside the bytes (the sanitizers watch).
void exercise_zek_index(const std::vector<uint8_t> &bytes) {
  zek_index_contents c;
  // Deprecated versions are let through and one .debug_types section is reported, so damage to the
  // version field or the type unit list reaches as much of the reader as possible.
  if (!decode_zek_index("prog", bytes, true, nullptr, std::nullopt, 1, &c)) return;
  read_zek_index_address_table(*c.index, c.comp_units.size(), [](uint64_t, uint64_t, uint32_t) {});
  for (uint32_t slot = 0; slot < c.index->symbol_count(); ++slot) {
    if (c.index->is_empty_slot(slot)) continue;
    const char *name = c.index->name_in_slot(slot);
    // A fatal assertion only leaves this helper, so the calling loop has to check
    // HasFatalFailure() itself.
    ASSERT_NE(name, nullptr);
    zek_index_symbol_iterator it(c.index.get(), c.comp_units.size(), c.type_units.size(), "prog",
                                 nullptr, index_block::any, index_var_domain, name);
    while (it.next()) {
    }
  }
  // The components must be built before bounds can be looked up in them.
  c.index->build_name_components();
  c.index->name_components_bounds("f", true);
}

void exercise_debug_names(const std::vector<uint8_t> &bytes, const std::vector<uint8_t> &str) {
  mapped_debug_names map;
  if (!read_debug_names_section("prog", bytes, true, str, &map)) return;
  std::vector<std::pair<uint64_t, uint64_t>> cus;
  debug_names_comp_units(map, 0x1000, &cus);
  for (uint32_t i = 0; i < map.name_count; ++i) {
    // The try sits inside the loop so that one unreadable name doesn't keep the remaining slots
    // from being walked.
    try {
      std::string name = map.name_in_slot(i);
      debug_names_iterator it(map, find_debug_names_entries(map, name.c_str()), nullptr,
                              index_block::static_block, index_var_domain, index_all_domain);
      while (it.next()) {
      }
    } catch (const zek_exception &) {
      // A string offset outside .debug_str.
    }
    // Lookup by slot number needs no string, so it runs even when the name threw. It is outside
    // the try, so an exception here fails the test.
    debug_names_iterator by_index(map, find_debug_names_entries_by_index(map, i), nullptr,
                                  index_block::any, index_all_domain, index_all_domain);
    while (by_index.next()) {
    }
  }
}

TEST_F(IndexWriteTest, DamagedIndexesEndCleanly) {
  mapped_symtab table;
  const char *names[] = {"main", "ns::f(int)", "a__b", "counter", "x"};
  // Slots 1 and 3 of the array are static, and the units run 0, 1, 2, 0, 1, so the undamaged index
  // mixes both linkages and uses all three units.
  for (uint32_t i = 0; i < 5; ++i)
    table.add_index_entry(names[i], i % 2 == 1, ZEK_INDEX_SYMBOL_KIND_FUNCTION, i % 3);
  data_buf cu_list, tu_list, addresses, symbols, pool, zek_out;
  for (int i = 0; i < 3; ++i)
    cu_list.append_uint(8, false, 0x40 * i), cu_list.append_uint(8, false, 0x40);
  for (uint64_t v : {0x10, 0x1d, 0x99}) tu_list.append_uint(8, false, v);
  write_address_area(&addresses, {{0x1000, 0}, {0x2000, 2}});
  table.write_hash_table(&symbols, &pool);
  write_zekindex_1(&zek_out, cu_list, tu_list, addresses, symbols, pool);

  debug_names dn(true, false, {}, "prog");
  for (uint32_t i = 0; i < 5; ++i)
    dn.insert(names[i], DW_TAG_subprogram, i % 3, i % 2 == 1, unit_kind::compile);
  dn.build();
  data_buf names_out;
  dn.write(&names_out, {0, 0x40, 0x80}, {});
  std::vector<uint8_t> str(1, 0);
  str.insert(str.end(), dn.added_strings().bytes().begin(), dn.added_strings().bytes().end());

  uint32_t seed = 12345;
  // The seed is fixed, so each run damages the same bytes and a failing round can be repeated. The
  // shift drops the low bits, which have very short cycles in a generator of this kind and would
  // make rnd() % 4 nearly regular.
  auto rnd = [&] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
  for (int round = 0; round < 3000; ++round) {
    // Each round starts from fresh copies, so damage doesn't pile up until nothing gets past the
    // header checks.
    std::vector<uint8_t> z = zek_out.bytes();
    std::vector<uint8_t> d = names_out.bytes();
    for (int flips = 1 + rnd() % 4; flips > 0; --flips) {
      z[rnd() % z.size()] = static_cast<uint8_t>(rnd());
      d[rnd() % d.size()] = static_cast<uint8_t>(rnd());
    }
    // The remainder is below the current size, so this always shortens the section, possibly to
    // nothing. Round 0 and each multiple of 77 cut both.
    if (round % 7 == 0) z.resize(rnd() % z.size());
    if (round % 11 == 0) d.resize(rnd() % d.size());
    err_.clear();
    exercise_zek_index(z);
    exercise_debug_names(d, str);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
