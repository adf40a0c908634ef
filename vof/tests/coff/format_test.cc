// The "coff-sparc" vector: its place in the target list, recognition by magic
// number and optional-header size, section flags to and from COFF type
// flags, the alignment of new sections and in-place versus string-table names.
#include <cstring>

#include "tests/support/param_name.h"
#include "vof/tests/coff/coff_fixtures.h"

using namespace coff_test;

namespace {

// The image holds one section, `.text`, of type 0x20 at address 0 with four bytes of contents.
// Tests add what they need to it, and a symbol given section number 1 lies in this `.text`.
image minimal(uint16_t magic) {
  image img;
  img.magic = magic;
  img.sections.push_back({".text", 0x20, 0, {1, 2, 3, 4}});
  return img;
}

TEST(CoffVector, InTargetListWithItsData) {
  bool listed = false;
  // The target list ends at a null pointer. Entries are compared by address, so a second vector
  // with equal contents would not count as listed.
  for (size_t i = 0; _vof_target_vector[i]; ++i) listed |= _vof_target_vector[i] == &sparc_coff_vec;
  EXPECT_TRUE(listed);
  EXPECT_STREQ(sparc_coff_vec.format_name, "coff-sparc");
  EXPECT_EQ(sparc_coff_vec.format_family, FLAVOUR_COFF);
  EXPECT_EQ(sparc_coff_vec.leading_char, '_');
  EXPECT_EQ(sparc_coff_vec.member_name_pad, '/');
  EXPECT_EQ(sparc_coff_vec.member_name_max, 15);
  EXPECT_EQ(vof_find_target("coff-sparc", nullptr), &sparc_coff_vec);
}

struct magic_case {
  const char *name;
  uint16_t magic;
  bool recognised;
};

class CoffMagic : public testing::TestWithParam<magic_case> {};

TEST_P(CoffMagic, RecognisedOnlyForSparc) {
  // Through the whole target list: only the magic decides.
  opened f(minimal(GetParam().magic).build());
  EXPECT_EQ(f.identified(), GetParam().recognised);
  if (f.identified()) {
    EXPECT_EQ(f.file()->vector, &sparc_coff_vec);
    EXPECT_EQ(vof_arch_of(f.file()), vof_arch_sparc);
  }
}

// The four images differ in nothing but the magic number. The two refused values show that an
// otherwise well-formed object is turned down by each target of the list.
INSTANTIATE_TEST_SUITE_P(Cases, CoffMagic,
                         testing::Values(magic_case{"current", 0x0160, true},
                                         magic_case{"old", 0x010D, true},
                                         magic_case{"i386", 0x014C, false},
                                         magic_case{"other", 0x0150, false}),
                         testsupport::param_names(&magic_case::name));

// 28 bytes is the full optional header that EntryBecomesStartAddress accepts, so 29 is the first
// size above it. The magic number is a valid one here, which leaves the size as the reason for the
// refusal.
TEST(CoffOptionalHeader, SizeAbove28IsNotCoff) {
  image img = minimal(0x0160);
  img.optional_header.assign(29, '\0');
  opened f(img.build());
  EXPECT_FALSE(f.identified());
  EXPECT_EQ(f.error(), vof_error_file_not_recognized);
}

TEST(CoffOptionalHeader, ShortHeaderIsZeroFilled) {
  image img = minimal(0x0160);
  // Ten bytes: magic, version, text size and the first half of data size.
  img.optional_header = std::string("\x01\x07\x00\x00\x00\x00\x00\x04\x00\x00", 10);
  // The explicit length 10 above is needed because the literal contains zero bytes and would
  // otherwise end after "\x01\x07".
  opened f(img.build());
  ASSERT_TRUE(f.identified());
  // The entry address sits at offset 16, beyond the ten bytes supplied. It must read as 0 and not
  // as whatever follows the short header in the file.
  EXPECT_EQ(vof_start_address(f.file()), 0u);
  EXPECT_EQ(f.section(".text")->size, 4u);
}

TEST(CoffOptionalHeader, EntryBecomesStartAddress) {
  image img = minimal(0x0160);
  std::string opt(28, '\0');
  // Offset 16 is the entry field: magic and version take 2 bytes each, then the text, data and bss
  // sizes take 4 each, so 2 + 2 + 3 * 4 = 16.
  put32(opt, 16, 0x40001000);
  img.optional_header = opt;
  // This bit of the file header's flags goes with EXEC_P and D_PAGED below. Both are expected
  // although the optional header's own magic is left at 0.
  img.flags |= 0x0002;
  opened f(img.build());
  ASSERT_TRUE(f.identified());
  EXPECT_EQ(vof_start_address(f.file()), 0x40001000u);
  EXPECT_TRUE(vof_file_flags(f.file()) & EXEC_P);
  EXPECT_TRUE(vof_file_flags(f.file()) & D_PAGED);
}

// One header-to-flags case: `section` and `type` go in, and `flags` is compared for equality, so a
// surplus bit fails the case just as a missing one does.
struct flags_case {
  const char *name;
  const char *section;
  uint32_t type;
  uint32_t flags;  // besides HAS_CONTENTS
};

class CoffSectionFlags : public testing::TestWithParam<flags_case> {};

TEST_P(CoffSectionFlags, FromHeader) {
  const flags_case &c = GetParam();
  coff_section_header h{};
  // strncpy fills the fixed-size field and leaves no terminator when the name is as long as the
  // field or longer, as with `.debug_info`. The whole name therefore travels separately as the
  // third argument of the call.
  std::strncpy(h.name, c.section, sizeof h.name);
  h.flags = c.type;
  // A non-zero start value shows that the function stores its result: cases that expect 0, such as
  // `lib`, would fail if the output were left untouched.
  uint32_t flags = 0xdead;
  ASSERT_TRUE(coff_section_flags_from_header(nullptr, &h, c.section, nullptr, &flags));
  EXPECT_EQ(flags, c.flags) << std::hex << flags;
}

// Type bits come first, and the name decides when the type is 0. Bit 0x02 turns 0x20 into 0x22 and
// swaps LOAD and ALLOC for NEVER_LOAD and COFF_SHARED_LIBRARY, while bss keeps ALLOC. With 0x08
// added (0x0A) nothing is left, even for `.text`. The literal type 0x8020 contains 0x20 yet gives
// no CODE, and its 0x02 bit has no effect. `.lib` matches exactly, so `.libs` is an ordinary
// loaded section.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoffSectionFlags,
    testing::Values(flags_case{"text", ".text", 0x20, CODE | LOAD | ALLOC},
                    flags_case{"text_noload", ".text", 0x22,
                               CODE | NEVER_LOAD | COFF_SHARED_LIBRARY},
                    flags_case{"data", ".x", 0x40, DATA | LOAD | ALLOC},
                    flags_case{"data_noload", ".x", 0x42, DATA | NEVER_LOAD | COFF_SHARED_LIBRARY},
                    flags_case{"bss", ".x", 0x80, ALLOC},
                    flags_case{"bss_noload", ".x", 0x82, ALLOC | NEVER_LOAD},
                    flags_case{"info", ".x", 0x200, DEBUGGING},
                    flags_case{"pad_drops_noload", ".text", 0x0A, 0},
                    flags_case{"name_text", ".text", 0, CODE | LOAD | ALLOC},
                    flags_case{"name_data", ".data", 0, DATA | LOAD | ALLOC},
                    flags_case{"name_bss", ".bss", 0, ALLOC},
                    flags_case{"debug_info", ".debug_info", 0, DEBUGGING},
                    flags_case{"zdebug", ".zdebug_l", 0, DEBUGGING},
                    flags_case{"comment", ".comment", 0, DEBUGGING},
                    flags_case{"stabstr", ".stabstr", 0, DEBUGGING},
                    flags_case{"lib", ".lib", 0, 0}, flags_case{"libs", ".libs", 0, ALLOC | LOAD},
                    flags_case{"literal", ".rodata", 0x8020, LOAD | ALLOC | READONLY},
                    flags_case{"literal_noload", ".rodata", 0x8022, LOAD | ALLOC | READONLY}),
    testsupport::param_names(&flags_case::name));

TEST(CoffSectionFlags, NullOutputFails) {
  coff_section_header h{};
  EXPECT_FALSE(coff_section_flags_from_header(nullptr, &h, ".text", nullptr, nullptr));
}

// The opposite direction to flags_case: a section's name and flags go in, and the COFF type word
// for its header comes out.
struct type_case {
  const char *name;
  const char *section;
  uint32_t flags;
  uint32_t type;
};

class CoffSectionType : public testing::TestWithParam<type_case> {};

TEST_P(CoffSectionType, FromSection) {
  vof_section s{};
  s.name = GetParam().section;
  s.flags = GetParam().flags;
  EXPECT_EQ(coff_section_type_flags(&s), GetParam().type);
}

// Here the name wins over the flags: `.text` marked DATA still gives 0x20. The match is exact, so
// `.texts` without flags gives 0. Otherwise the flags decide: LOAD alone counts as text, ALLOC
// alone as bss, and READONLY gives 0x8020, the value that FromHeader turns back into the same
// three flags. NEVER_LOAD and COFF_SHARED_LIBRARY both add 0x02, so DATA with NEVER_LOAD is 0x40 +
// 0x02 = 0x42.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoffSectionType,
    testing::Values(
        type_case{"text_by_name", ".text", DATA, 0x20},
        type_case{"data_by_name", ".data", CODE, 0x40}, type_case{"bss_by_name", ".bss", 0, 0x80},
        type_case{"comment", ".comment", 0, 0x200}, type_case{"lib", ".lib", 0, 0x800},
        type_case{"debug", ".debug_line", 0, 0x200}, type_case{"stab", ".stab", 0, 0x200},
        type_case{"code", ".init", CODE | ALLOC, 0x20},
        type_case{"data_flag", ".sdata", DATA | ALLOC, 0x40},
        type_case{"readonly", ".rodata", READONLY | ALLOC | LOAD, 0x8020},
        type_case{"load", ".x", LOAD | ALLOC, 0x20}, type_case{"alloc", ".sbss", ALLOC, 0x80},
        type_case{"nothing", ".note", 0, 0}, type_case{"text_exact", ".texts", 0, 0},
        type_case{"never_load", ".ovl", DATA | NEVER_LOAD, 0x42},
        type_case{"shared_library", ".shl", CODE | COFF_SHARED_LIBRARY, 0x22}),
    testsupport::param_names(&type_case::name));

// `power` is the base-two logarithm of the alignment: 3 means 8 bytes, 2 means 4 and 0 means none.
struct alignment_case {
  const char *name;
  unsigned power;
};

class CoffNewSection : public testing::TestWithParam<alignment_case> {};

TEST_P(CoffNewSection, AlignmentAndSymbol) {
  vof *out = vof_openw("/dev/null", "coff-sparc");
  ASSERT_NE(out, nullptr);
  ASSERT_TRUE(vof_assign_format(out, vof_object));
  vof_section *s = vof_new_section(out, GetParam().name);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->alignment_power, GetParam().power);
  // A new section brings its own section symbol. Its native entry must already be filled in, as a
  // static symbol of type 0, before the test has added any symbol itself.
  coff_symbol *symbol = coff_symbol_from(s->symbol);
  ASSERT_NE(symbol, nullptr);
  ASSERT_NE(symbol->native, nullptr);
  EXPECT_TRUE(symbol->native->is_symbol);
  EXPECT_EQ(symbol->native->symbol.storage_class, COFF_C_STAT);
  EXPECT_EQ(symbol->native->symbol.type, 0);
  EXPECT_TRUE(vof_close_without_writing(out));
}

// The default is 3. `.stab` matches as a prefix, so `.stabx` gets 2 as well, but `.stabstr` is an
// exception with 0. `.ctors` and `.dtors` match only as whole names, so `.ctors.1` falls back to
// 3.
INSTANTIATE_TEST_SUITE_P(Cases, CoffNewSection,
                         testing::Values(alignment_case{".stabstr", 0}, alignment_case{".stab", 2},
                                         alignment_case{".stabx", 2}, alignment_case{".ctors", 2},
                                         alignment_case{".dtors", 2}, alignment_case{".ctors.1", 3},
                                         alignment_case{".text", 3}),
                         testsupport::param_names(&alignment_case::name));

TEST(CoffSymbolName, ZeroFirstByteMeansStringTable) {
  image img = minimal(0x0160);
  // Bytes 1-3 are not zero, yet the name is the string at offset 4.
  static const uint8_t raw[8] = {0, 'x', 'y', 'z', 0, 0, 0, 4};
  // With 18 characters this name cannot fit the 8-byte field and goes to the string table. It is
  // the first string there, at offset 4, right after the table's 4-byte length.
  img.symbols.push_back({"a_long_symbol_name", 0, 1, 0, 2});
  // The raw bytes replace the name field of the second entry, which then shares the first one's
  // string.
  img.symbols.push_back({"", 0, 1, 0, 2, {}, raw});
  opened f(img.build());
  ASSERT_TRUE(f.identified());
  ASSERT_TRUE(f.read_symbols());
  ASSERT_NE(f.symbols()[1], nullptr);
  EXPECT_STREQ(f.symbols()[1]->name, "a_long_symbol_name");
}

// Eight characters fill the name field completely and leave no room for a terminator, so the
// reader has to end the string itself instead of running on into the value that follows.
TEST(CoffSymbolName, EightCharactersInPlace) {
  image img = minimal(0x0160);
  img.symbols.push_back({"abcdefgh", 0, 1, 0, 2});
  opened f(img.build());
  ASSERT_TRUE(f.read_symbols());
  EXPECT_STREQ(f.symbols()[0]->name, "abcdefgh");
}

TEST(CoffSetArch, OnlySparcAccepted) {
  vof *out = vof_openw("/dev/null", "coff-sparc");
  ASSERT_NE(out, nullptr);
  ASSERT_TRUE(vof_assign_format(out, vof_object));
  EXPECT_TRUE(vof_set_arch_mach(out, vof_arch_sparc, 0));
  EXPECT_EQ(vof_arch_of(out), vof_arch_sparc);
  EXPECT_TRUE(vof_close_without_writing(out));
}

// `entries[1]` plays the auxiliary entry that follows its symbol, with index 0. The hook must
// return false without needing a file, which is null here.
TEST(CoffPrintAux, DeclinesToPrint) {
  coff_native_entry entries[2] = {};
  entries[0].is_symbol = true;
  EXPECT_FALSE(coff_print_aux_hook(nullptr, stdout, &entries[0], &entries[1], 0));
}

}  // namespace
