// a.out relocations: howto selection from standard flag bytes and extended
// types, where local, external and out-of-range records point, the
// round trip of a local data relocation, and the lookups by code and name.
#include <gtest/gtest.h>

#include "tests/support/param_name.h"
#include "vof/tests/aout/aout_fixtures.h"

namespace {

using aout_test::image;
using aout_test::opened;

// Pairs the flag byte of an 8-byte standard record with the howto it should select. The bits are
// 0x80 pc-relative, 0x60 the length as a power of two, 0x10 external, 0x08 base-relative, 0x04
// jump table and 0x02 relative.
struct std_case {
  const char *name;
  uint8_t flags;
  const char *howto;  // null: no howto
  bool external;
};

class StdFlags : public testing::TestWithParam<std_case> {};

TEST_P(StdFlags, SelectTheRow) {
  const std_case &c = GetParam();
  std::string record = aout_test::std_reloc(0, 0, c.flags);
  aout_raw_reloc r = aout_decode_std_reloc(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t *>(record.data()), 8), true);
  const vof_reloc_howto *howto = aout_std_howto(r);
  // Some flag combinations have no row, such as 0x24, length 1 with the jump-table bit. Returning
  // here keeps the name check from dereferencing null.
  if (!c.howto) {
    EXPECT_EQ(howto, nullptr);
    return;
  }
  ASSERT_NE(howto, nullptr);
  EXPECT_STREQ(howto->name, c.howto);
  // Base-relative records count as external even with the external bit clear: 0x48 is length 2
  // plus base-relative, without 0x10.
  EXPECT_EQ(r.external || r.baserel, c.external);
}

INSTANTIATE_TEST_SUITE_P(Aout, StdFlags,
                         testing::Values(std_case{"baserel_length2", 0x48, "BASE32", true},
                                         std_case{"pcrel_external_byte", 0x90, "DISP8", true},
                                         std_case{"word", 0x40, "32", false},
                                         std_case{"jmptable_half_is_empty", 0x24, nullptr, false},
                                         std_case{"relative", 0x02, "RELATIVE", false}),
                         [](const auto &p) { return testsupport::param_name(p.param.name); });

TEST(AoutRelocs, ExtendedTypesPastTheTableHaveNoHowto) {
  // 27 is the first type past the table, and 31 is the largest the five-bit type field can hold.
  EXPECT_EQ(aout_ext_howto(27), nullptr);
  EXPECT_EQ(aout_ext_howto(31), nullptr);
  ASSERT_NE(aout_ext_howto(24), nullptr);
  EXPECT_STREQ(aout_ext_howto(24)->name, "R_SPARC_NONE");
  EXPECT_STREQ(aout_ext_howto(25)->name, "R_SPARC_NONE");
  // Row 25 carries type 0, so a howto's type is not always its position in the table.
  EXPECT_EQ(aout_ext_howto(25)->type, 0u);
}

// Text 0x10 bytes at 0, data at 0x10 (OMAGIC), one global symbol.
std::string relocated_image(const std::string &drel) {
  image im;
  im.text = std::string(0x10, '\0');
  im.data = std::string(0x20, '\0');
  aout_test::strtab names({"_g"});
  // _g takes index 0, so an external record with any higher index is out of range.
  im.syms = aout_test::nlist(names.offsets[0], N_UNDF | N_EXT, 0);
  im.strings = names.bytes;
  im.drel = drel;
  return im.bytes();
}

TEST(AoutRelocs, LocalDataRelocationIsSectionRelative) {
  // With the external flag false, the index is a section type, not a symbol number. The record's
  // addend 0x18 is an address; reading takes off the data section's 0x10 and leaves 8, relative to
  // the section's own symbol.
  opened f(relocated_image(aout_test::ext_reloc(4, N_DATA, false, 2, 0x18)));
  ASSERT_TRUE(f);
  auto syms = f.symbols();
  vof_section *data = aout_data(f.file)->data;
  ASSERT_EQ(data->vma, 0x10u);
  vof_reloc_entry *relocs[4];
  ASSERT_EQ(vof_read_relocs(f.file, data, relocs, syms.data()), 1);
  EXPECT_EQ(relocs[0]->address, 4u);
  EXPECT_EQ(*relocs[0]->symbol_ref, data->symbol);
  EXPECT_EQ(relocs[0]->addend, 8u);
  EXPECT_STREQ(relocs[0]->howto->name, "32");

  // Written back: index 6, the section's address added to the addend.
  uint8_t out[12];
  ASSERT_TRUE(aout_32_swap_ext_reloc_out(f.file, relocs[0], out));
  aout_raw_reloc r = aout_decode_ext_reloc(std::span<const uint8_t>(out, 12), true);
  EXPECT_EQ(r.index, unsigned(N_DATA));
  EXPECT_FALSE(r.external);
  EXPECT_EQ(r.addend, 0x18);
}

TEST(AoutRelocs, ExternalIndexPastTheSymbolsIsAbsolute) {
  // Index 0 is _g and index 1 is one too far. Reading keeps such a record and ties it to the
  // absolute symbol, whereas the linker fails on a bad index, as BadRelocationsFailTheLink shows.
  opened f(relocated_image(aout_test::ext_reloc(0, 0, true, 2, 5) +
                           aout_test::ext_reloc(4, 1, true, 2, 6)));
  ASSERT_TRUE(f);
  auto syms = f.symbols();
  ASSERT_EQ(syms.size(), 1u);
  vof_reloc_entry *relocs[4];
  ASSERT_EQ(vof_read_relocs(f.file, aout_data(f.file)->data, relocs, syms.data()), 2);
  EXPECT_EQ(*relocs[0]->symbol_ref, syms[0]);
  EXPECT_EQ(*relocs[1]->symbol_ref, vof_abs_section_ptr->symbol);
  EXPECT_EQ(relocs[1]->addend, 6u);
}

TEST(AoutRelocs, RunPastTheFileFails) {
  std::string bytes = relocated_image(aout_test::ext_reloc(0, 0, true, 2, 5));
  // Claim two more records than the file holds: refused at open.
  vof_put_be32(36, bytes.data() + 28);
  // Byte 28 of the header is a_drsize, and 36 stands for three 12-byte records where one is
  // present. The patch has to come before this open, which is where the size is refused.
  opened f(bytes);
  EXPECT_FALSE(f);
}

TEST(AoutRelocs, LookupByNameAndCode) {
  image ext;
  ext.text = std::string(8, '\0');
  opened f(ext.bytes());
  ASSERT_TRUE(f);
  // Names match regardless of case: "wdisp30" works here, and "relative" below finds the standard
  // row named RELATIVE.
  const vof_reloc_howto *h = vof_howto_for_reloc_name(f.file, "wdisp30");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h, &aout_32_ext_howto_table[6]);
  EXPECT_EQ(vof_howto_for_reloc_name(f.file, "RELATIVE"), &aout_32_ext_howto_table[23]);
  // A constructor entry is a plain 32-bit address, so it maps to row 2 in this table and in the
  // standard one.
  EXPECT_EQ(vof_howto_for_reloc_code(f.file, VOF_RELOC_CTOR), &aout_32_ext_howto_table[2]);
  EXPECT_EQ(vof_howto_for_reloc_code(f.file, VOF_RELOC_SPARC_WPLT30), &aout_32_ext_howto_table[19]);
  EXPECT_EQ(vof_howto_for_reloc_code(f.file, VOF_RELOC_SPARC_TLS_GD_HI22), nullptr);

  // The standard table answers for a file of 8-byte records.
  aout_data(f.file)->reloc_entry_size = AOUT_STD_RELOC_SIZE;
  // The file is still the same open one, so the table is picked at each lookup from the record
  // size.
  EXPECT_EQ(vof_howto_for_reloc_name(f.file, "relative"), &aout_32_std_howto_table[32]);
  EXPECT_EQ(vof_howto_for_reloc_code(f.file, VOF_RELOC_CTOR), &aout_32_std_howto_table[2]);
  // Row 10 is length 2 plus 8 for base-relative, the BASE32 row that flag byte 0x48 selects in
  // StdFlags.
  EXPECT_EQ(vof_howto_for_reloc_code(f.file, VOF_RELOC_32_BASEREL), &aout_32_std_howto_table[10]);
}

TEST(AoutRelocs, ElfHowtosAreWrittenAsTheirAoutRows) {
  opened f(relocated_image(""));
  ASSERT_TRUE(f);
  auto syms = f.symbols();
  syms[0]->client_data.i = 0;
  // The copy lies outside the table and gets a different type number, so neither its address nor
  // its type leads to row 8; the name has to.
  vof_reloc_howto elf_style = aout_32_ext_howto_table[8];
  elf_style.type = 9;  // R_SPARC_HI22's own number
  elf_style.name = "R_SPARC_HI22";
  vof_reloc_entry entry{&syms[0], 0, 0, &elf_style};
  uint8_t out[12];
  ASSERT_TRUE(aout_32_swap_ext_reloc_out(f.file, &entry, out));
  // Byte 7 joins the external bit 0x80 with the type. Passing the ELF number through would give
  // 0x89 instead of 0x88.
  EXPECT_EQ(out[7], 0x80 | 8);

  // The type is still 9 but the name has no a.out row, so writing must fail and not fall back on
  // the number.
  vof_reloc_howto foreign = elf_style;
  foreign.name = "R_SPARC_TLS_GD_HI22";
  entry.howto = &foreign;
  // Capturing has to start before the call that prints the message; GetCapturedStderr ends it.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(aout_32_swap_ext_reloc_out(f.file, &entry, out));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("can not represent relocation"),
            std::string::npos);
}

// ELF's call relocation subtracts the field's offset itself; a.out's keeps
// minus the offset in the addend, so a copied call still reaches its target.
TEST(AoutRelocs, ElfCallsKeepTheirTarget) {
  opened f(relocated_image(""));
  ASSERT_TRUE(f);
  auto syms = f.symbols();
  syms[0]->client_data.i = 0;
  vof_reloc_howto elf_call = aout_32_ext_howto_table[6];
  elf_call.type = 7;  // R_SPARC_WDISP30's own number
  elf_call.name = "R_SPARC_WDISP30";
  elf_call.pc_offset = true;
  vof_reloc_entry entry{&syms[0], 0xc, 4, &elf_call};
  uint8_t out[12];
  ASSERT_TRUE(aout_32_swap_ext_reloc_out(f.file, &entry, out));
  aout_raw_reloc r = aout_decode_ext_reloc(std::span<const uint8_t>(out, 12), true);
  EXPECT_EQ(r.type, 6u);
  // The field's offset 0xc is taken off the addend: 4 - 12 = -8.
  EXPECT_EQ(r.addend, 4 - 0xc);

  // An a.out row is written as it stands.
  entry.howto = &aout_32_ext_howto_table[6];
  // Address and addend are unchanged, but the howto is now the table's own row, whose addend is
  // already in a.out form. Subtracting here too would move the target by 12 bytes.
  ASSERT_TRUE(aout_32_swap_ext_reloc_out(f.file, &entry, out));
  EXPECT_EQ(aout_decode_ext_reloc(std::span<const uint8_t>(out, 12), true).addend, 4);
}

}  // namespace
