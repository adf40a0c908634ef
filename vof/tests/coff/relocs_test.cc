// SPARC COFF relocations: the howto table and its lookups, reading entries
// against the symbol cache (with bad symbol indexes and types), the
// in-memory records, and the special function of a relocatable link.
#include "tests/support/param_name.h"
#include "vof/tests/coff/coff_fixtures.h"

using namespace coff_test;

namespace {

// The type is signed so that -1 can mean that the code has no COFF row.
struct code_case {
  const char *name;
  vof_reloc_code code;
  int type;  // -1: none
};

class CoffHowtoByCode : public testing::TestWithParam<code_case> {};

TEST_P(CoffHowtoByCode, MapsToType) {
  // The lookup is called with a null file, so it must work from the code alone.
  const vof_reloc_howto *h = coff_sparc_howto_for_code(nullptr, GetParam().code);
  if (GetParam().type < 0) {
    EXPECT_EQ(h, nullptr);
  } else {
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(int(h->type), GetParam().type);
  }
}

// VOF_RELOC_NONE maps to a real row, type 0, and not to null. Two codes may share a row, as ctor
// and abs32 both give type 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoffHowtoByCode,
    testing::Values(code_case{"none", VOF_RELOC_NONE, 0}, code_case{"ctor", VOF_RELOC_CTOR, 3},
                    code_case{"abs32", VOF_RELOC_32, 3}, code_case{"abs16", VOF_RELOC_16, 2},
                    code_case{"pc8", VOF_RELOC_8_PCREL, 4},
                    code_case{"call", VOF_RELOC_32_PCREL_S2, 7},
                    code_case{"wdisp22", VOF_RELOC_SPARC_WDISP22, 8},
                    code_case{"hi22", VOF_RELOC_HI22, 9}, code_case{"lo10", VOF_RELOC_LO10, 12},
                    code_case{"relative", VOF_RELOC_SPARC_RELATIVE, 22},
                    code_case{"pc16_has_no_type", VOF_RELOC_16_PCREL, -1},
                    code_case{"ua32_has_no_code", VOF_RELOC_SPARC_UA32, -1}),
    testsupport::param_names(&code_case::name));

// Each row sits at the index equal to its type, which is what lets other tests here write
// coff_sparc_howto_table[7] for a call. A row inserted or moved would break such direct uses.
TEST(CoffHowto, TableRowsAsTheFormatDefines) {
  for (unsigned t = 0; t < COFF_SPARC_RELOC_TYPES; ++t) {
    const vof_reloc_howto &h = coff_sparc_howto_table[t];
    EXPECT_EQ(h.type, t);
    EXPECT_EQ(h.bit_position, 0u);
    // With no source mask and in_place off, the addend comes from the relocation entry and nothing
    // is taken from the section's bytes.
    EXPECT_EQ(h.src_mask, 0u);
    EXPECT_FALSE(h.in_place);
    EXPECT_TRUE(h.pc_offset);
    EXPECT_EQ(h.special_function, coff_sparc_reloc_hook);
  }
  const vof_reloc_howto &wdisp30 = coff_sparc_howto_table[7];
  // The field holds a word displacement: the byte distance is shifted right by 2 and kept in 30
  // bits, so the mask is thirty ones, 0x3fffffff. A signed 30-bit count of words reaches about 2
  // GiB either way.
  EXPECT_EQ(wdisp30.right_shift, 2u);
  EXPECT_EQ(wdisp30.bit_size, 30u);
  EXPECT_TRUE(wdisp30.pc_relative);
  EXPECT_EQ(wdisp30.overflow_check, OVERFLOW_SIGNED);
  EXPECT_EQ(wdisp30.dst_mask, 0x3fffffffu);
  EXPECT_EQ(vof_get_reloc_size(&wdisp30), 4u);
  // The shift of 10 drops the low bits that a matching lo10 relocation supplies, leaving the upper
  // 22 of a 32-bit address.
  EXPECT_EQ(coff_sparc_howto_table[9].right_shift, 10u);
  EXPECT_EQ(vof_get_reloc_size(&coff_sparc_howto_table[1]), 1u);
  // Type 0 changes no bytes, so its size is 0.
  EXPECT_EQ(vof_get_reloc_size(&coff_sparc_howto_table[0]), 0u);
}

TEST(CoffHowto, ByNameIgnoresCase) {
  const vof_reloc_howto *h = coff_sparc_howto_for_name(nullptr, "r_sparc_hi22");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->type, 9u);
  EXPECT_EQ(coff_sparc_howto_for_name(nullptr, "R_SPARC_DISP64"), nullptr);
}

// A type with no row gives null as well as a report, so a caller has to check the result before
// using it.
TEST(CoffHowto, TypeOutsideTableIsReported) {
  std::string reports = reports_of([] { EXPECT_EQ(coff_sparc_howto_for_type(24), nullptr); });
  EXPECT_NE(reports.find("coff-sparc"), std::string::npos) << reports;
}

TEST(CoffRelocs, ReadAgainstSymbols) {
  opened f(sample_object().build());
  ASSERT_TRUE(f.read_symbols());
  vof_section *text = f.section(".text");
  // The vector needs room for one relocation and the closing null, so the caller's array must hold
  // two pointers. The count returned leaves the null out.
  ASSERT_EQ(vof_reloc_vector_size(f.file(), text), int64_t(2 * sizeof(vof_reloc_entry *)));
  vof_reloc_entry *read[2];
  ASSERT_EQ(vof_read_section_relocs(f.file(), text, read, f.symbols().data()), 1);
  EXPECT_EQ(read[1], nullptr);
  EXPECT_EQ(*read[0]->symbol_ref, f.symbol("printf"));
  // Type 7 is the call displacement, the usual kind for a call to an undefined function such as
  // printf.
  EXPECT_EQ(read[0]->howto->type, 7u);
  vof_section *data = f.section(".data");
  ASSERT_EQ(vof_read_section_relocs(f.file(), data, read, f.symbols().data()), 1);
  // The address is relative to the section, which starts at 0x20.
  EXPECT_EQ(read[0]->address, 4u);
  EXPECT_EQ(read[0]->addend, 4u);
  EXPECT_EQ(*read[0]->symbol_ref, f.symbol("counter"));
}

// The last field tells whether the index should cause a message. The relocation itself is kept in
// either case.
struct index_case {
  const char *name;
  int32_t index;
  bool reported;
};

class CoffRelocIndex : public testing::TestWithParam<index_case> {};

// The only relocation of .data is replaced by one of type 3 with the index under test. A bad index
// does not fail the read: the entry is tied to the absolute section's symbol and keeps its addend
// of 0x77.
TEST_P(CoffRelocIndex, FallsBackToAbsolute) {
  image img = sample_object();
  img.sections[1].relocs = {{0x20, GetParam().index, 3, 0x77}};
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  vof_reloc_entry *read[2];
  std::string reports = reports_of([&] {
    ASSERT_EQ(vof_read_section_relocs(f.file(), f.section(".data"), read, f.symbols().data()), 1);
  });
  EXPECT_EQ(*read[0]->symbol_ref, vof_abs_section_ptr->symbol);
  EXPECT_EQ(read[0]->addend, 0x77u);
  EXPECT_EQ(reports.find("illegal symbol index") != std::string::npos, GetParam().reported)
      << reports;
}

// An index of -1 means no symbol and passes silently. The sample's entries are 0 to 12, so 13 is
// the first past the end, and 3 is in range but belongs to main's auxiliary entry.
INSTANTIATE_TEST_SUITE_P(Cases, CoffRelocIndex,
                         testing::Values(index_case{"none", -1, false},
                                         index_case{"negative", -5, true},
                                         index_case{"past_table", 13, true},
                                         index_case{"auxiliary_entry", 3, true}),
                         testsupport::param_names(&index_case::name));

// The records keep what the file holds: the raw symbol index 10 and the address 0x24, not yet made
// relative to the section. No symbols need to be read first.
TEST(CoffRelocs, InternalRecordsCachedWhenAsked) {
  opened f(sample_object().build());
  vof_section *data = f.section(".data");
  coff_reloc_record *first =
      _vof_coff_internal_relocs(f.file(), data, true, nullptr, false, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first[0].symbol_index, 10);
  EXPECT_EQ(first[0].addend, 4);
  // The first call asked for caching, so a later call gets the same array back even though it does
  // not ask for caching itself.
  EXPECT_EQ(_vof_coff_internal_relocs(f.file(), data, false, nullptr, false, nullptr), first);
  coff_reloc_record copy{};
  // When the caller insists on its own buffer, the records are copied there despite the cache, so
  // changes to the copy leave the cached ones alone.
  EXPECT_EQ(_vof_coff_internal_relocs(f.file(), data, false, nullptr, true, &copy), &copy);
  EXPECT_EQ(copy.address, 0x24u);
}

TEST(CoffRelocs, HookMovesEntryInRelocatableLink) {
  vof_section input{};
  input.output_offset = 0x40;
  asymbol named{};
  vof_reloc_entry entry{nullptr, 8, 0, &coff_sparc_howto_table[3]};
  vof out{};
  // With an output file and an ordinary symbol, the entry just moves with its section: 8 + 0x40 =
  // 0x48. RELOC_OK tells the caller that nothing is left to do.
  EXPECT_EQ(coff_sparc_reloc_hook(nullptr, &entry, &named, nullptr, &input, &out, nullptr),
            RELOC_OK);
  EXPECT_EQ(entry.address, 0x48u);
  asymbol section_symbol{};
  section_symbol.flags = SYM_SECTION;
  // A section symbol, or a null output file as in a final link, hands the work back to the general
  // code. The address must not move in these cases; a second move would give 0x88.
  EXPECT_EQ(coff_sparc_reloc_hook(nullptr, &entry, &section_symbol, nullptr, &input, &out, nullptr),
            RELOC_CONTINUE);
  EXPECT_EQ(coff_sparc_reloc_hook(nullptr, &entry, &named, nullptr, &input, nullptr, nullptr),
            RELOC_CONTINUE);
  EXPECT_EQ(entry.address, 0x48u);
}

}  // namespace
