// The SPARC dynamic-link hooks: the relocation scan's GOT, PLT and TLS
// bookkeeping with its errors, PLT sizing and the 32-bit PLT entry, the
// dynamic relocations a shared library needs, and .got's first word.
#include <string>
#include <vector>

#include "vof/elf/link/dynamic.h"
#include "vof/sparc/elf32_sparc_dynamic.h"
#include "vof/sparc/elf_sparc.h"
#include "vof/tests/elf/link/elf_link_fixtures.h"

namespace elf_link_test {
namespace {

// Assembles a big-endian word byte by byte, so the host's byte order does not matter: bytes 03 00
// 00 30 give 0x03000030. The casts come before the shifts because a byte of 0x80 or more, promoted
// to int, would overflow when shifted by 24.
uint32_t be32(const uint8_t *p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

struct reloc_spec {
  std::string section;  // ".text" or ".data"
  uint32_t offset;
  std::string symbol;
  unsigned type;
};

// .text and .data of two words each; "local_var" a local object in .data,
// the globals as given.
ElfImage object_with_relocs(const std::vector<symbol_spec> &globals,
                            const std::vector<reloc_spec> &relocs) {
  // Symbols go in before relocations because each relocation looks up its symbol's index by name.
  // The section order also matters: callers pass 1 for .text and 2 for .data as a global's section
  // index.
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0x40000000, 0x01000000}));
  int data = b.add_progbits(".data", SHF_WRITE_ALLOC, ElfBuilder::words({0, 0}));
  b.add_symbol({"local_var", 0, 4, BIND_LOCAL, TYPE_OBJECT, 0, uint16_t(data)});
  for (const symbol_spec &s : globals)
    b.add_symbol({s.name, s.value, s.size, s.bind, s.type, s.other, s.shndx});
  // Any section name other than ".text" ends up in .data, so a misspelled name is not reported.
  for (const reloc_spec &r : relocs)
    b.add_reloc(r.section == ".text" ? text : data,
                {r.offset, b.symbol_index(r.symbol), uint8_t(r.type), 0});
  return b.build();
}

class sparc_dynamic : public elf_link {
 protected:
  // Builds, adds and scans one object. Failures are recorded without stopping the test, and
  // expect_ok false makes a rejected scan the passing result. The return is null when the input
  // could not be opened.
  vof *scan(const std::vector<symbol_spec> &globals, const std::vector<reloc_spec> &relocs,
            bool expect_ok = true) {
    vof *file = input("a.o", object_with_relocs(globals, relocs));
    EXPECT_TRUE(file && add(file)) << diagnostics_;
    if (!file) return nullptr;
    bool ok = vof_link_check_relocs(file, &info_);
    EXPECT_EQ(ok, expect_ok) << diagnostics_;
    return file;
  }
  // Null when the table has no entry of that name, so a misspelled symbol shows up as a null
  // pointer.
  sparc_elf_link_hash_entry *sparc(const char *name) {
    vof_elf_link_hash_entry *h = entry(name, true);
    return h ? sparc_entry(h) : nullptr;
  }
  // Null as long as the link has no dynamic file. Tests that read a section's contents or size
  // should assert the pointer first.
  vof_section *made(const char *name) {
    return table_->dynamic_file ? vof_linker_created_section(table_->dynamic_file, name) : nullptr;
  }
  // Runs the two sizing steps in order, the second only if the first succeeds. Slot offsets and
  // section sizes are read after this, reference counts before it.
  bool size_all() {
    vof_section *interp = nullptr;
    const char *no_filters[] = {nullptr};
    return vof_elf_size_dynamic_output(output_, "libt.so", nullptr, nullptr, nullptr, nullptr,
                                       no_filters, &info_, &interp) &&
           vof_elf_size_dynsym_hash_dynstr(output_, &info_);
  }
};

TEST_F(sparc_dynamic, TableIsTheSparcOne) {
  ASSERT_NE(sparc_hash_table(&info_), nullptr);
  // The header takes the room of four 12-byte entries, so entry n starts at 48 + 12 * n. A
  // relocation record is three words: offset, info and addend.
  EXPECT_EQ(sparc_hash_table(&info_)->plt_header_size, 48u);
  EXPECT_EQ(sparc_hash_table(&info_)->bytes_per_rela, 12u);
}

TEST_F(sparc_dynamic, SharedLibraryCallToImportedFunctionGetsOnePltEntry) {
  info_.output_kind = output_shared;
  info_.make_sysv_hash = 1;
  scan({{"ext", BIND_GLOBAL, TYPE_NOTYPE, INDEX_UNDEF, 0, 0}},
       {{".text", 0, "ext", R_SPARC_WPLT30}});
  sparc_elf_link_hash_entry *ext = sparc("ext");
  ASSERT_NE(ext, nullptr);
  EXPECT_TRUE(ext->elf.wants_plt);
  EXPECT_TRUE(sparc_has_got_reloc(ext));
  ASSERT_TRUE(size_all()) << diagnostics_;
  vof_section *plt = made(".plt");
  ASSERT_NE(plt, nullptr);
  EXPECT_EQ(plt->size, 48u + 12 + 4);  // header, one entry, closing nop
  EXPECT_EQ(ext->elf.plt_slot.offset, 48u);
  vof_section *rela_plt = made(".rela.plt");
  ASSERT_NE(rela_plt, nullptr);
  EXPECT_EQ(rela_plt->size, 12u);
  // The index is checked here because it is shifted into r_info below, where -1 would give a
  // meaningless expected value.
  ASSERT_NE(ext->elf.peek().dynamic_index, -1);

  ASSERT_TRUE(_vof_sparc_elf_finish_dynamic_symbol(output_, &info_, &ext->elf, nullptr));
  ASSERT_TRUE(_vof_sparc_elf_finish_dynamic_sections(output_, &info_));
  // A sethi whose immediate is the entry's own offset, 0x30 = 48.
  EXPECT_EQ(be32(plt->contents + 48), 0x03000030u);
  // An annulled branch to the start of .plt, with its displacement in words: the branch sits at
  // 52, so (0 - 52) / 4 = -13, which is 0x3ffff3 in 22 bits.
  EXPECT_EQ(be32(plt->contents + 52), 0x30bffff3u);
  EXPECT_EQ(be32(plt->contents + 56), 0x01000000u);
  EXPECT_EQ(be32(plt->contents + 60), 0x01000000u);  // trailer
  for (unsigned i = 0; i < 48; i += 4) EXPECT_EQ(be32(plt->contents + i), 0u) << i;
  // Slot 0 of .rela.plt: R_SPARC_JMP_SLOT at the entry against the symbol.
  elf_reloc_record r;
  elf_backend(output_)->size_info->swap_reloca_in(output_, rela_plt->contents, &r);
  EXPECT_EQ(r.r_offset, 48u);  // no addresses assigned in this test
  EXPECT_EQ(r.r_info, (uint64_t(ext->elf.peek().dynamic_index) << 8) | R_SPARC_JMP_SLOT);
  EXPECT_EQ(r.r_addend, 0);
}

// Calls the entry builder directly on a hand-made section with room for the header, three entries
// and a closing word, 88 bytes in all. Offset 72 is the third entry, (72 - 48) / 12 = 2, and that
// index is the return value. No link state is set up beyond the fixture's.
TEST_F(sparc_dynamic, PltEntryWordsForLaterSlots) {
  std::vector<uint8_t> contents(48 + 3 * 12 + 4, 0);
  vof_section plt{};
  plt.contents = contents.data();
  plt.size = contents.size();
  vof_vma at = 0;
  EXPECT_EQ(sparc_build_plt_entry32(output_, &plt, 72, plt.size, &at), 2u);
  EXPECT_EQ(at, 72u);
  EXPECT_EQ(be32(contents.data() + 72), 0x03000048u);
  // ba,a back to offset 0: (-4 - 72) / 4 = -19.
  EXPECT_EQ(be32(contents.data() + 76), 0x30800000u + (uint32_t(-19) & 0x3fffff));
}

TEST_F(sparc_dynamic, DataRelocationInSharedLibraryNeedsDynamicRelocation) {
  info_.output_kind = output_shared;
  info_.make_sysv_hash = 1;
  scan({{"var", BIND_GLOBAL, TYPE_OBJECT, 2, 4, 4}},
       {{".data", 0, "var", R_SPARC_32}, {".data", 4, "local_var", R_SPARC_32}});
  vof_section *data = section_of(inputs_[0], ".data");
  vof_section *rel = _vof_elf_get_dynamic_reloc_section(table_->dynamic_file, data, true);
  ASSERT_NE(rel, nullptr);
  EXPECT_STREQ(rel->name, ".rela.data");
  sparc_elf_link_hash_entry *var = sparc("var");
  ASSERT_NE(var->dyn_relocs, nullptr);
  // Only the global's own reference is listed on its entry. The one to local_var has no hash entry
  // and shows up just in the section size below.
  EXPECT_EQ(var->dyn_relocs->count, 1u);
  ASSERT_TRUE(size_all()) << diagnostics_;
  // One for the global (dynamic in a library), one for the local.
  EXPECT_EQ(rel->size, 24u);
}

TEST_F(sparc_dynamic, GotReferencesCountPerSymbolAndTakeSlots) {
  info_.output_kind = output_shared;
  info_.make_sysv_hash = 1;
  scan({{"var", BIND_GLOBAL, TYPE_OBJECT, 2, 4, 4}}, {{".text", 0, "var", R_SPARC_GOT13},
                                                      {".text", 4, "var", R_SPARC_GOT13},
                                                      {".text", 4, "local_var", R_SPARC_GOT10}});
  sparc_elf_link_hash_entry *var = sparc("var");
  // The two GOT13 references share one slot, so the count is 2 while .got grows by a single word.
  // The GOT10 reference belongs to local_var and is not counted here.
  EXPECT_EQ(var->elf.peek().got_slot.refcount, 2);
  EXPECT_EQ(sparc_tls_type(var), SPARC_GOT_NORMAL);
  EXPECT_TRUE(sparc_has_old_style_got_reloc(var));
  ASSERT_NE(made(".got"), nullptr);
  ASSERT_TRUE(size_all()) << diagnostics_;
  // Word 0 is the header; the local and the global get one word each.
  EXPECT_EQ(made(".got")->size, 12u);
  EXPECT_NE(var->elf.peek().got_slot.offset, ~uint64_t{0});
  // Two records of 12 bytes: in a shared library the local's slot needs one as well as the
  // global's.
  EXPECT_EQ(made(".rela.got")->size, 24u);
}

struct tls_case {
  const char *name;
  std::vector<unsigned> types;
  bool ok;
  // The kind left on the symbol after the scan. For a conflict this is the kind seen first, as the
  // failing relocation does not replace it.
  uint8_t tls_type;
};

const tls_case tls_cases[] = {
    {"gd_then_ie",
     {R_SPARC_TLS_GD_HI22, R_SPARC_TLS_GD_LO10, R_SPARC_TLS_IE_HI22},
     true,
     SPARC_GOT_TLS_IE},
    {"ie_then_gd",
     {R_SPARC_TLS_IE_HI22, R_SPARC_TLS_GD_HI22, R_SPARC_TLS_GD_LO10},
     true,
     SPARC_GOT_TLS_IE},
    {"normal_and_tls", {R_SPARC_GOT10, R_SPARC_TLS_IE_HI22}, false, SPARC_GOT_NORMAL},
    // A lone GD_HI22 with no other GD relocation after it is ignored.
    {"lone_gd_hi22", {R_SPARC_TLS_GD_HI22}, true, SPARC_GOT_UNKNOWN},
};

class SparcTls : public sparc_dynamic, public testing::WithParamInterface<tls_case> {};

TEST_P(SparcTls, KindsMergeOrConflict) {
  const tls_case &c = GetParam();
  info_.output_kind = output_shared;
  std::vector<reloc_spec> relocs;
  uint32_t at = 0;
  // Offsets alternate between 0 and 4 to stay inside the two-word .text, so a third relocation
  // lands on 0 again. The order of the list is kept, since the cases depend on which kind comes
  // first.
  for (unsigned type : c.types) relocs.push_back({".text", (at++ % 2) * 4, "tv", type});
  scan({{"tv", BIND_GLOBAL, TYPE_TLS, INDEX_UNDEF, 0, 0}}, relocs, c.ok);
  EXPECT_EQ(sparc_tls_type(sparc("tv")), c.tls_type);
  if (!c.ok) {
    EXPECT_NE(diagnostics_.find("a.o: `tv' accessed both as normal and thread local symbol"),
              std::string::npos)
        << diagnostics_;
  }
}

INSTANTIATE_TEST_SUITE_P(Scan, SparcTls, testing::ValuesIn(tls_cases),
                         [](const testing::TestParamInfo<tls_case> &p) {
                           // The case name becomes part of the test's name, so it must be unique
                           // and use only letters, digits and underscores.
                           return std::string(p.param.name);
                         });

TEST_F(sparc_dynamic, BadSymbolIndexFailsTheScan) {
  ElfBuilder b;
  int text = b.add_progbits(".text", SHF_ALLOC_EXEC, ElfBuilder::words({0, 0}));
  b.add_symbol({"f", 0, 4, BIND_GLOBAL, TYPE_FUNC, 0, uint16_t(text)});
  // The index is given as a number instead of through symbol_index, since 99 must lie beyond the
  // object's few symbols.
  b.add_reloc(text, {0, 99, R_SPARC_32, 0});
  vof *file = input("bad.o", b.build());
  ASSERT_TRUE(file && add(file)) << diagnostics_;
  EXPECT_FALSE(vof_link_check_relocs(file, &info_));
  EXPECT_NE(diagnostics_.find("bad.o: bad symbol index: 99"), std::string::npos) << diagnostics_;
}

TEST_F(sparc_dynamic, StaticExecutableMakesNoDynamicRelocations) {
  info_.output_kind = output_executable;
  scan({{"f", BIND_GLOBAL, TYPE_FUNC, 1, 0, 4}},
       {{".text", 0, "f", R_SPARC_WDISP30}, {".data", 0, "f", R_SPARC_32}});
  EXPECT_EQ(sparc("f")->dyn_relocs, nullptr);
  ASSERT_TRUE(size_all()) << diagnostics_;
  // The indirect-function PLT sections made by the scan stay empty and go.
  vof_section *iplt = made(".iplt");
  ASSERT_NE(iplt, nullptr);
  EXPECT_NE(iplt->flags & EXCLUDE, 0u);
  EXPECT_NE(made(".rela.iplt")->flags & EXCLUDE, 0u);
  // All ones marks a symbol without a PLT entry; the direct call to a function defined in the link
  // needs none.
  EXPECT_EQ(sparc("f")->elf.plt_slot.offset, ~uint64_t{0});
}

struct got_size_case {
  const char *name;
  unsigned symbols;
  vof_vma label;
};

class GotLabel : public sparc_dynamic, public testing::WithParamInterface<got_size_case> {};

// A .got that reaches 0x1000 bytes moves _GLOBAL_OFFSET_TABLE_ to 0x1000,
// so that 13-bit signed offsets reach both ways.
TEST_P(GotLabel, MovesOnceTheGotReachesFourKilobytes) {
  const got_size_case &c = GetParam();
  info_.output_kind = output_shared;
  std::vector<symbol_spec> globals;
  std::vector<reloc_spec> relocs;
  for (unsigned i = 0; i < c.symbols; ++i) {
    std::string name = "v" + std::to_string(i);
    // Distinct names give each symbol a slot of its own. Repeating one name would only raise its
    // reference count and leave .got small.
    globals.push_back({name, BIND_GLOBAL, TYPE_OBJECT, 2, 0, 4});
    relocs.push_back({".text", 0, name, R_SPARC_GOT13});
  }
  scan(globals, relocs);
  ASSERT_TRUE(size_all()) << diagnostics_;
  EXPECT_EQ(made(".got")->size, 4u + 4 * c.symbols);
  // With 1022 symbols .got is 4 + 4088 = 4092 bytes and the label stays at 0. One more makes 4096,
  // and from a label at 0x1000 the first word is at -4096, the lowest 13-bit signed offset.
  EXPECT_EQ(entry("_GLOBAL_OFFSET_TABLE_")->link_entry.u.def.value, c.label);
}

INSTANTIATE_TEST_SUITE_P(Size, GotLabel,
                         testing::Values(got_size_case{"just_below", 1022, 0},
                                         got_size_case{"exactly_4k", 1023, 0x1000}),
                         [](const testing::TestParamInfo<got_size_case> &p) {
                           return std::string(p.param.name);
                         });

TEST_F(sparc_dynamic, GotWordZeroIsZeroWithoutDynamic) {
  info_.output_kind = output_executable;
  scan({{"var", BIND_GLOBAL, TYPE_OBJECT, 2, 4, 4}}, {{".text", 0, "var", R_SPARC_GOT13}});
  ASSERT_TRUE(size_all()) << diagnostics_;
  vof_section *got = made(".got");
  ASSERT_NE(got, nullptr);
  ASSERT_EQ(got->size, 8u);
  // Dirties the header word first, so the zero read back must have been stored by the finishing
  // step and cannot be left over from allocation.
  got->contents[0] = 0xff;
  ASSERT_TRUE(_vof_sparc_elf_finish_dynamic_sections(output_, &info_));
  EXPECT_EQ(be32(got->contents), 0u);
}

}  // namespace
}  // namespace elf_link_test
