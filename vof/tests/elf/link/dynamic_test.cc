// Dynamic sections of an ELF link: creation, .dynamic entries, DT_NEEDED
// bookkeeping, bucket counts and the bloom filter shape of the hash
// sections, and the sizing of .dynsym, .hash and .dynstr for a shared
// library with many exported symbols.
#include <string>
#include <vector>

#include "vof/elf/link/dynamic.h"
#include "vof/elf/link/link_internal.h"
#include "vof/tests/elf/link/elf_link_fixtures.h"

namespace elf_link_test {
namespace {

// ---------------------------------------------------------------- bucket counts

struct bucket_case {
  const char *name;
  // Also the hash values: the test hands in 0 to symbols - 1, so no two symbols share a hash.
  unsigned symbols;
  bool gnu;
  bool optimize;
  uint64_t expected;
};

// Without optimizing, the expected size steps through a fixed table. 16 symbols still get 3
// buckets and 17 get 17, so the pair pins the boundary from both sides. 100000 symbols get 32771.
const bucket_case bucket_cases[] = {
    {"forty_symbols", 40, false, false, 37},  // the largest table size not above 40
    {"sixteen_symbols", 16, false, false, 3},
    {"seventeen_symbols", 17, false, false, 17},
    {"two_symbols", 2, false, false, 1},
    {"two_symbols_gnu", 2, true, false, 2},  // .gnu.hash never has one bucket
    {"no_symbols", 0, false, false, 1},
    {"many_symbols", 100000, false, false, 32771},
    // Optimising: distinct hashes 0..7 fill 8 buckets one each, the first
    // size of least cost.
    {"optimized_eight", 8, false, true, 8},
    {"optimized_eight_gnu", 8, true, true, 8},
};

class BucketCount : public testing::TestWithParam<bucket_case> {};

TEST_P(BucketCount, FollowsTheTableOrTheCost) {
  const bucket_case &c = GetParam();
  // With zero symbols this is an empty vector, and the chooser must still answer one bucket.
  std::vector<uint32_t> hashes(c.symbols);
  for (unsigned i = 0; i < c.symbols; ++i) hashes[i] = i;
  vof_link_info info{};
  info.optimize = c.optimize;
  // The third argument is one more than the number of hashes, because .dynsym also holds the null
  // entry, which has no hash.
  EXPECT_EQ(_vof_elf_choose_bucket_count(&info, hashes, c.symbols + 1, 4, c.gnu), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Hash, BucketCount, testing::ValuesIn(bucket_cases),
                         [](const testing::TestParamInfo<bucket_case> &p) {
                           // googletest appends this to the test name, so case names must be
                           // unique within a table and hold just letters, digits and underscores.
                           return std::string(p.param.name);
                         });

struct bloom_case {
  const char *name;
  uint64_t symbols;
  bool elf64;
  unsigned shift1, shift2;
  // In each case this is 2^(shift2 - shift1): the filter has 2^shift2 bits and a word has
  // 2^shift1. Shifts 5 and 6 give 64 / 32 = 2 words.
  uint64_t words;
};

// The sum for a hundred: 100 takes 7 bits and its bit 5 is set, so shift2 is 7 + 3 = 10. That is
// 1024 bits, or 32 words of 32 bits. For ELF64 the smallest filter is one 64-bit word, hence 6 and
// 6.
const bloom_case bloom_cases[] = {
    {"one", 1, false, 5, 5, 1},         {"four", 4, false, 5, 5, 1},  // bit 1 of 4 is clear: 3 + 2
    {"six", 6, false, 5, 6, 2},                                       // bit 1 of 6 is set: 3 + 3
    {"hundred", 100, false, 5, 10, 32}, {"one_elf64", 1, true, 6, 6, 1},
};

class BloomShape : public testing::TestWithParam<bloom_case> {};

TEST_P(BloomShape, GrowsWithTheSymbolCount) {
  const bloom_case &c = GetParam();
  vof_elf_bloom_shape shape = _vof_elf_gnu_hash_bloom_shape(c.symbols, c.elf64);
  EXPECT_EQ(shape.shift1, c.shift1);
  EXPECT_EQ(shape.shift2, c.shift2);
  EXPECT_EQ(shape.words, c.words);
}

INSTANTIATE_TEST_SUITE_P(GnuHash, BloomShape, testing::ValuesIn(bloom_cases),
                         [](const testing::TestParamInfo<bloom_case> &p) {
                           return std::string(p.param.name);
                         });

// ---------------------------------------------------------------- sections

class dynamic_link : public elf_link {
 protected:
  // Call this before add_object: for a shared output, adding the first object is what creates the
  // dynamic sections, so the kind must be set by then. It also asks for .hash; tests that want
  // .gnu.hash alone set the fields themselves.
  void link_as(vof_output_kind kind) {
    info_.output_kind = kind;
    info_.make_sysv_hash = 1;
  }
  // Null both when the link has no dynamic file yet and when that file has no linker-created
  // section of this name, so callers can probe for absence without checking the link first.
  vof_section *made(const char *name) {
    return table_->dynamic_file ? vof_linker_created_section(table_->dynamic_file, name) : nullptr;
  }
  // Decodes .dynamic as it stands now, into a copy. Entries added or values settled later show up
  // only after another call. The result is empty when there is no section or it has no contents
  // yet.
  std::vector<elf_dynamic_entry> dynamic_entries() {
    std::vector<elf_dynamic_entry> all;
    vof_section *d = made(".dynamic");
    if (!d || !d->contents) return all;
    const vof_elf_size_info *si = elf_backend(output_)->size_info;
    // The bound is on the end of the entry, so a partial entry at the tail would be left out
    // rather than read past the contents.
    for (uint64_t at = 0; at + si->sizeof_dyn <= d->size; at += si->sizeof_dyn) {
      elf_dynamic_entry e;
      si->swap_dyn_in(output_, d->contents + at, &e);
      all.push_back(e);
    }
    return all;
  }
  // Reads the index-th 32-bit word, most significant byte first, whatever the host's byte order.
  // The index counts words, not bytes, and is not checked against the section size.
  static uint32_t word(const vof_section *s, uint64_t index) {
    const uint8_t *p = s->contents + 4 * index;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  }
  // Runs both sizing steps in their required order: the first settles symbols and adds .dynamic
  // entries, the second fixes the .dynsym, .hash and .dynstr sizes. If the first fails, the second
  // is skipped. The interpreter section is dropped here, so a test that wants it must call the
  // first step itself.
  bool size_all(const char *soname = nullptr) {
    vof_section *interp = nullptr;
    // The filter list is empty: just its terminating null.
    const char *no_filters[] = {nullptr};
    return vof_elf_size_dynamic_output(output_, soname, nullptr, nullptr, nullptr, nullptr,
                                       no_filters, &info_, &interp) &&
           vof_elf_size_dynsym_hash_dynstr(output_, &info_);
  }
};

TEST_F(dynamic_link, SharedOutputMakesTheDynamicSectionsInTheFirstObject) {
  link_as(output_shared);
  vof *first = add_object("a.o", {{"f"}});
  // Nothing here asked for the sections explicitly; adding the object to a shared link was enough.
  ASSERT_TRUE(table_->dynamic_sections_made) << diagnostics_;
  EXPECT_EQ(table_->dynamic_file, first);
  for (const char *name :
       {".gnu.version_d", ".gnu.version", ".gnu.version_r", ".dynsym", ".dynstr", ".dynamic",
        ".hash", ".plt", ".rela.plt", ".got", ".rela.got", ".dynbss", ".data.rel.ro"})
    EXPECT_NE(made(name), nullptr) << name;
  // A library has no interpreter and no copy relocations.
  EXPECT_EQ(made(".interp"), nullptr);
  EXPECT_EQ(made(".rela.bss"), nullptr);
  // The table keeps its own pointer to .dynsym, which must agree with the lookup by name.
  EXPECT_EQ(table_->dynsym_section, made(".dynsym"));
  vof_elf_link_hash_entry *d = entry("_DYNAMIC");
  ASSERT_NE(d, nullptr);
  // The linker defines this symbol itself, as it does the GOT symbol below; the object supplies
  // just f.
  EXPECT_EQ(d->link_entry.u.def.section, made(".dynamic"));
  vof_elf_link_hash_entry *got = entry("_GLOBAL_OFFSET_TABLE_");
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->link_entry.u.def.section, made(".got"));
  EXPECT_EQ(made(".got")->size, 4u);  // the back end's GOT header word
}

TEST_F(dynamic_link, ExecutableWithoutInterpreterOptionGetsInterp) {
  info_.output_kind = output_executable;
  add_object("a.o", {{"f"}});
  // Unlike the shared case, the executable asks for the sections explicitly after the object is
  // added.
  ASSERT_TRUE(_vof_elf_link_create_dynamic_sections(inputs_[0], &info_)) << diagnostics_;
  EXPECT_NE(made(".interp"), nullptr);
  EXPECT_NE(made(".rela.bss"), nullptr);
  EXPECT_NE(made(".rela.data.rel.ro"), nullptr);
  // Made once.
  EXPECT_TRUE(_vof_elf_link_create_dynamic_sections(inputs_[0], &info_));
  int count = 0;
  for (vof_section *s = inputs_[0]->first_section; s; s = s->next)
    if (std::strcmp(s->name, ".dynamic") == 0) ++count;
  EXPECT_EQ(count, 1);
}

TEST_F(dynamic_link, NeededEntryIsAddedOnce) {
  link_as(output_shared);
  vof *first = add_object("a.o", {{"f"}});
  // The result tells new from known: 0 when the name had no entry yet, 1 when a DT_NEEDED for it
  // is already there.
  EXPECT_EQ(_vof_elf_add_needed_entry(first, &info_, "libc.so", true), 0);
  EXPECT_EQ(_vof_elf_add_needed_entry(first, &info_, "libc.so", true), 1);
  // With the last argument false the name is looked up but no entry is written. The answer is 0,
  // as for a new name, yet the count below stays at 1.
  EXPECT_EQ(_vof_elf_add_needed_entry(first, &info_, "libm.so", false), 0);
  int needed = 0;
  for (const elf_dynamic_entry &e : dynamic_entries()) needed += e.d_tag == DT_NEEDED;
  EXPECT_EQ(needed, 1);
}

TEST_F(dynamic_link, DynamicEntryNeedsTheDynamicSection) {
  // No dynamic sections: the entry cannot be added (and nothing crashes).
  add_object("a.o", {{"f"}});
  EXPECT_FALSE(_vof_elf_add_dynamic_entry(&info_, DT_DEBUG, 0));
}

TEST_F(dynamic_link, DynamicRelocSectionIsNamedAfterTheSectionAndRemembered) {
  link_as(output_shared);
  vof *first = add_object("a.o", {{"f"}});
  vof_section *text = section_of(first, ".text");
  // The arguments 2 and true ask for 4-byte alignment and the RELA form, which decides both the
  // .rela prefix and the SHT_RELA type.
  vof_section *rel = _vof_elf_make_dynamic_reloc_section(text, first, 2, true);
  ASSERT_NE(rel, nullptr);
  EXPECT_STREQ(rel->name, ".rela.text");
  EXPECT_EQ(rel->alignment_power, 2u);
  EXPECT_EQ(elf_data_of(rel)->this_header.sh_type, SHT_RELA);
  EXPECT_NE(rel->flags & ALLOC, 0u);
  // Asking again returns the same section instead of a second .rela.text, and the plain getter
  // finds it too. Callers can therefore ask once per relocation.
  EXPECT_EQ(_vof_elf_make_dynamic_reloc_section(text, first, 2, true), rel);
  EXPECT_EQ(_vof_elf_get_dynamic_reloc_section(first, text, true), rel);
}

TEST_F(dynamic_link, FortyExportsGetThirtySevenHashBuckets) {
  link_as(output_shared);
  std::vector<symbol_spec> symbols;
  for (int i = 0; i < 40; ++i) symbols.push_back({"export" + std::to_string(i)});
  add_object("a.o", symbols);
  ASSERT_TRUE(size_all("libt.so")) << diagnostics_;
  EXPECT_EQ(table_->dynamic_symbol_count, 41u);  // the 40 and the null entry
  EXPECT_EQ(table_->hash_bucket_count, 37u);
  vof_section *hash = made(".hash");
  ASSERT_NE(hash, nullptr);
  // A SysV hash table is two header words, one word per bucket and one chain word per dynamic
  // symbol, the null entry included: 4 * (2 + 37 + 41) = 320 bytes.
  EXPECT_EQ(hash->size, 4u * (37 + 41 + 2));
  // Word 0 is the bucket count and word 1 the chain count, which equals the number of .dynsym
  // entries.
  EXPECT_EQ(word(hash, 0), 37u);
  EXPECT_EQ(word(hash, 1), 41u);
  // An ELF32 symbol takes 16 bytes, so 656 bytes in all.
  EXPECT_EQ(made(".dynsym")->size, 16u * 41);
  // Every dynamic index from 1 to 40 is used once.
  std::vector<int> seen(41, 0);
  for (int i = 0; i < 40; ++i) {
    vof_elf_link_hash_entry *h = entry(("export" + std::to_string(i)).c_str());
    ASSERT_NE(h, nullptr);
    // These two must be assertions that stop the test: the index is used below to address a vector
    // of 41, and a symbol left out of .dynsym has index -1.
    ASSERT_GE(h->peek().dynamic_index, 1);
    ASSERT_LE(h->peek().dynamic_index, 40);
    ++seen[size_t(h->peek().dynamic_index)];
  }
  // Slot 0 belongs to the null entry and is skipped. Forty symbols filling forty slots once each
  // means no gaps and no duplicates.
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(seen[size_t(i)], 1) << i;
}

TEST_F(dynamic_link, SharedLibraryDynamicEntriesInOrder) {
  link_as(output_shared);
  add_object("a.o", {{"f"}});
  ASSERT_TRUE(size_all("libt.so")) << diagnostics_;
  std::vector<uint64_t> tags;
  for (const elf_dynamic_entry &e : dynamic_entries()) tags.push_back(e.d_tag);
  // SONAME, the tables, the SPARC relocation entries, then the end.
  std::vector<uint64_t> expected = {DT_SONAME, DT_HASH, DT_STRTAB, DT_SYMTAB,  DT_STRSZ,
                                    DT_SYMENT, DT_RELA, DT_RELASZ, DT_RELAENT, DT_NULL};
  // The whole list is compared, so an extra, missing or moved tag fails here. The checks by
  // position below rely on this order.
  EXPECT_EQ(tags, expected);
  std::vector<elf_dynamic_entry> all = dynamic_entries();
  // The soname's index is final: "libt.so" sits at that offset of .dynstr.
  vof_section *dynstr = made(".dynstr");
  ASSERT_NE(dynstr, nullptr);
  // The string table's size is known only after the second sizing step, so this also shows that
  // the entry was updated then.
  EXPECT_EQ(all[4].d_val, dynstr->size);  // DT_STRSZ
  EXPECT_EQ(all[5].d_val, 16u);           // DT_SYMENT
  EXPECT_EQ(all[8].d_val, 12u);           // DT_RELAENT
  EXPECT_LT(all[0].d_val, dynstr->size);
  // Neither version definitions nor needs: the version sections go.
  EXPECT_NE(made(".gnu.version")->flags & EXCLUDE, 0u);
  EXPECT_NE(made(".gnu.version_d")->flags & EXCLUDE, 0u);
  EXPECT_NE(made(".gnu.version_r")->flags & EXCLUDE, 0u);
}

TEST_F(dynamic_link, GnuHashPlacesHashedSymbolsLastBucketByBucket) {
  info_.output_kind = output_shared;
  // link_as is not used here because it would ask for .hash as well.
  info_.make_gnu_hash = 1;
  const char *names[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta"};
  std::vector<symbol_spec> symbols;
  for (const char *n : names) symbols.push_back({n});
  vof *a = add_object("a.o", symbols);
  // Only symbols of sections that reach the output are hashed; the output
  // .text also takes .dynsym index 1 as a section symbol.
  vof_section *text = vof_new_section_with_flags(output_, ".text", ALLOC | LOAD | CODE);
  // This must come before sizing, which decides what to hash by looking at each symbol's output
  // section.
  section_of(a, ".text")->output_section = text;
  ASSERT_TRUE(size_all()) << diagnostics_;
  // The null entry, the .text section symbol and the six names.
  EXPECT_EQ(table_->dynamic_symbol_count, 8u);
  EXPECT_EQ(elf_data_of(text)->dynamic_index, 1);
  vof_section *g = made(".gnu.hash");
  ASSERT_NE(g, nullptr);
  // Six names: 3 buckets, hashed symbols from index 2, two bloom words and
  // a second shift of 6.
  ASSERT_EQ(g->size, 4u * (4 + 3 + 6) + 2 * 4);
  EXPECT_EQ(word(g, 0), 3u);
  EXPECT_EQ(word(g, 1), 2u);
  EXPECT_EQ(word(g, 2), 2u);
  EXPECT_EQ(word(g, 3), 6u);
  // Both are indexed by .dynsym index. Slots 0 and 1, the null entry and the section symbol, are
  // not hashed and stay unused.
  std::vector<uint32_t> bucket_of(8, 0), hash_of(8, 0);
  for (const char *n : names) {
    vof_elf_link_hash_entry *h = entry(n);
    ASSERT_GE(h->peek().dynamic_index, 2);
    ASSERT_LE(h->peek().dynamic_index, 7);
    hash_of[size_t(h->peek().dynamic_index)] = vof_elf_mul33_hash(n);
    bucket_of[size_t(h->peek().dynamic_index)] = vof_elf_mul33_hash(n) % 3;
  }
  for (size_t i = 2; i <= 7; ++i) {
    // Indices run bucket by bucket; a bucket names its first index.
    if (i > 2) {
      EXPECT_LE(bucket_of[i - 1], bucket_of[i]);
    }
    // Index i opens a new bucket when it is the first hashed symbol or its predecessor lies in
    // another bucket.
    if (i == 2 || bucket_of[i - 1] != bucket_of[i]) {
      EXPECT_EQ(word(g, 6 + bucket_of[i]), i);
    }
    // The test for 7 must come first: at the last symbol bucket_of[8] would be past the end of the
    // vector.
    bool last = i == 7 || bucket_of[i + 1] != bucket_of[i];
    // A chain word is the symbol's hash with its lowest bit replaced by an end-of-bucket mark.
    // Chains have no words for unhashed symbols, so index i sits at i - 2.
    EXPECT_EQ(word(g, 6 + 3 + (i - 2)), (hash_of[i] & ~1u) | (last ? 1u : 0u)) << i;
  }
  bool tag = false;
  for (const elf_dynamic_entry &e : dynamic_entries()) tag |= e.d_tag == DT_GNU_HASH;
  EXPECT_TRUE(tag);
}

struct assignment_case {
  const char *name;
  vof_output_kind kind;
  bool provide, hidden;
  bool referenced;  // the object refers to the name
  bool exists;      // an entry exists afterwards
  bool dynamic;     // it has a .dynsym index
};

// Hidden visibility or an executable output each keep the symbol out of .dynsym, though it is
// defined all the same.
const assignment_case assignment_cases[] = {
    {"shared_assignment_is_exported", output_shared, false, false, true, true, true},
    {"shared_hidden_assignment_is_not", output_shared, false, true, true, true, false},
    {"provide_of_unknown_name_adds_nothing", output_shared, true, false, false, false, false},
    {"executable_assignment_stays_static", output_executable, false, false, true, true, false},
};

// dynamic_link is already a googletest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class Assignment : public dynamic_link, public testing::WithParamInterface<assignment_case> {};

TEST_P(Assignment, DefinesRegularlyAndExportsAsTheOutputNeeds) {
  const assignment_case &c = GetParam();
  info_.output_kind = c.kind;
  std::vector<symbol_spec> symbols = {{"f"}};
  if (c.referenced) symbols.push_back({"sym", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0});
  add_object("a.o", symbols);
  // The call succeeds even when a provide has nothing to do; the missing entry below is what tells
  // the cases apart.
  ASSERT_TRUE(vof_elf_record_link_assignment(output_, &info_, "sym", c.provide, c.hidden))
      << diagnostics_;
  vof_elf_link_hash_entry *h = entry("sym");
  ASSERT_EQ(h != nullptr, c.exists);
  if (!h) return;
  EXPECT_TRUE(h->defined_regular);
  // An index of -1 means the symbol has no place in .dynsym.
  EXPECT_EQ(h->peek().dynamic_index != -1, c.dynamic);
  if (c.hidden) {
    EXPECT_EQ(elf_visibility(h->st_other), unsigned(STV_HIDDEN));
  }
}

INSTANTIATE_TEST_SUITE_P(Script, Assignment, testing::ValuesIn(assignment_cases),
                         [](const testing::TestParamInfo<assignment_case> &p) {
                           return std::string(p.param.name);
                         });

TEST_F(dynamic_link, StackSizeDefinesAnUndefinedSymbol) {
  add_object("a.o", {{"f"}, {"__stack_size", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0}});
  ASSERT_TRUE(vof_elf_set_stack_segment_size(output_, &info_, "__stack_size", 0x4000));
  EXPECT_EQ(info_.stack_size, 0x4000);
  vof_elf_link_hash_entry *h = entry("__stack_size");
  ASSERT_NE(h, nullptr);
  // The reference becomes an absolute definition whose value is the stack size, and its type
  // changes from NOTYPE to OBJECT.
  EXPECT_EQ(h->link_entry.type, link_hash_defined);
  EXPECT_EQ(h->link_entry.u.def.section, vof_abs_section_ptr);
  EXPECT_EQ(h->link_entry.u.def.value, 0x4000u);
  EXPECT_EQ(h->elf_type, STT_OBJECT);
}

TEST_F(dynamic_link, StackSizeFromARelocatableSymbolIsRefused) {
  // Defined in .text, not absolute: reported, the default stays.
  add_object("a.o", {{"__stack_size", BIND_GLOBAL, TYPE_OBJECT}});
  // The call still returns true; the problem shows only in the diagnostics, and the size passed in
  // is used.
  ASSERT_TRUE(vof_elf_set_stack_segment_size(output_, &info_, "__stack_size", 0x2000));
  EXPECT_NE(diagnostics_.find("__stack_size not absolute"), std::string::npos) << diagnostics_;
  EXPECT_EQ(info_.stack_size, 0x2000);
}

TEST_F(dynamic_link, StaticLinkStillSettlesSymbolFlags) {
  // No dynamic sections: sizing runs the flag fix-up over every entry and
  // succeeds without touching anything dynamic.
  add_object("a.o", {{"f"}, {"g", BIND_GLOBAL, TYPE_FUNC, INDEX_UNDEF}});
  ASSERT_TRUE(size_all()) << diagnostics_;
  EXPECT_FALSE(table_->dynamic_sections_made);
  EXPECT_EQ(table_->hash_bucket_count, 0u);
}

// Enough entries that the walk fetches ahead: each is settled, a hidden
// weak reference made local, a script definition taken as regular, whether
// the walk may take the entries in any order (plain names) or must follow
// the chains (a versioned name in the input, which may make entries that
// reach others).
struct static_settle_case {
  const char *name;
  const char *versioned;  // a further definition, or null
  // The expected answer of _vof_elf_entries_settle_alone: true when entries can be settled
  // independently of one another. Either form of versioned name, @ or @@, makes it false.
  bool any_order;
};

class StaticSettle : public dynamic_link, public testing::WithParamInterface<static_settle_case> {};

TEST_P(StaticSettle, EveryEntryIsSettled) {
  const static_settle_case &c = GetParam();
  std::vector<symbol_spec> symbols;
  for (int i = 0; i < 300; ++i) symbols.push_back({"fill" + std::to_string(i)});
  // The final 2 is the hidden visibility, STV_HIDDEN.
  symbols.push_back({"w", BIND_WEAK, TYPE_NOTYPE, INDEX_UNDEF, 0, 0, 2});
  if (c.versioned) symbols.push_back({c.versioned});
  add_object("a.o", symbols);
  // The entry is created by lookup rather than read from an object, which leaves from_non_elf set,
  // as for a symbol that a linker script defines. Settling must then turn it into a regular
  // definition.
  vof_elf_link_hash_entry *script = vof_elf_link_hash_lookup(table_, "s", true, true, false);
  ASSERT_NE(script, nullptr);
  script->link_entry.type = link_hash_defined;
  script->link_entry.u.def.section = vof_abs_section_ptr;
  script->link_entry.u.def.value = 0x40;
  ASSERT_TRUE(script->from_non_elf);
  // Asked before sizing, once the input and the script entry are in the table, so it reflects the
  // names the walk will meet.
  EXPECT_EQ(_vof_elf_entries_settle_alone(&info_), c.any_order);
  ASSERT_TRUE(size_all()) << diagnostics_;
  EXPECT_FALSE(table_->dynamic_sections_made);
  EXPECT_TRUE(script->defined_regular);
  EXPECT_FALSE(script->made_local);
  vof_elf_link_hash_entry *w = entry("w");
  ASSERT_NE(w, nullptr);
  // Becoming local does not define the symbol: it stays an undefined weak one.
  EXPECT_EQ(w->link_entry.type, link_hash_undefweak);
  EXPECT_TRUE(w->made_local);
  for (int i = 0; i < 300; ++i) {
    vof_elf_link_hash_entry *f = entry(("fill" + std::to_string(i)).c_str());
    ASSERT_NE(f, nullptr) << i;
    EXPECT_TRUE(f->defined_regular) << i;
    EXPECT_FALSE(f->made_local) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Names, StaticSettle,
                         testing::Values(static_settle_case{"plain_names", nullptr, true},
                                         static_settle_case{"a_default_version", "vers@@V1", false},
                                         static_settle_case{"a_hidden_version", "vers@V1", false}),
                         [](const testing::TestParamInfo<static_settle_case> &p) {
                           return std::string(p.param.name);
                         });

TEST_F(dynamic_link, ExecutableGetsInterpreterAndDebugEntry) {
  info_.output_kind = output_executable;
  info_.make_sysv_hash = 1;
  add_object("a.o", {{"f"}});
  ASSERT_TRUE(_vof_elf_link_create_dynamic_sections(inputs_[0], &info_)) << diagnostics_;
  vof_section *interp = nullptr;
  const char *no_filters[] = {nullptr};
  // Called directly rather than through size_all, because the test needs the interpreter section
  // that is handed back. The second sizing step is not needed for the checks below.
  ASSERT_TRUE(vof_elf_size_dynamic_output(output_, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          no_filters, &info_, &interp))
      << diagnostics_;
  ASSERT_NE(interp, nullptr);
  // Sixteen characters and the terminating null, which the string conversion below depends on.
  ASSERT_EQ(interp->size, 17u);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(interp->contents)), "/usr/lib/ld.so.1");
  std::vector<elf_dynamic_entry> all = dynamic_entries();
  ASSERT_FALSE(all.empty());
  // No soname was given, so no DT_SONAME comes before the tables.
  EXPECT_EQ(all.front().d_tag, DT_HASH);
  bool debug = false;
  for (const elf_dynamic_entry &e : all) debug |= e.d_tag == DT_DEBUG;
  EXPECT_TRUE(debug);
}

}  // namespace
}  // namespace elf_link_test
