// The SPARC relocation table: row layout, the three lookups and their edge
// numbers, codes and names, dynamic relocation classes and the instruction
// appliers of the odd rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/param_name.h"
#include "tests/support/vof_memory.h"
#include "vof/sparc/elf_sparc.h"

namespace {

void ignore_report(const char *, va_list) {}

// Scope guard: it swaps in the silent handler and puts the previous one back when the test ends,
// also when an ASSERT returns early.
class Quiet {
 public:
  Quiet() { previous_ = vof_install_error_handler(ignore_report); }
  ~Quiet() { vof_install_error_handler(previous_); }

 private:
  vof_error_handler previous_;
};

// Rows are reached by indexing the table with the relocation number, so a row out of place would
// apply the wrong field. A zero src_mask and a false in_place mean that the old contents of a
// field are not taken as an addend.
TEST(SparcHowto, EveryRowDescribesItsOwnNumberWithAddendsOutsideTheContents) {
  for (unsigned i = 0; i < 89; ++i) {
    const vof_reloc_howto &h = sparc_elf_howtos[i];
    EXPECT_EQ(h.type, i);
    EXPECT_EQ(std::strncmp(h.name, "R_SPARC_", 8), 0) << i;
    EXPECT_FALSE(h.in_place) << h.name;
    EXPECT_EQ(h.src_mask, 0u) << h.name;
    EXPECT_EQ(h.bit_position, 0u) << h.name;
  }
  EXPECT_STREQ(sparc_elf_howtos[R_SPARC_WDISP10].name, "R_SPARC_WDISP10");
  EXPECT_STREQ(sparc_elf_howtos[R_SPARC_UA16].name, "R_SPARC_UA16");
}

// One relocation of an object, read back and applied by the library's
// engine to the words of .text (at 0x4000): the field takes the value, the
// rest of the word stays, and an overflow is reported.  The symbol t is
// absolute, so S is its value; the place P is 0x4000 + offset.
struct ApplyCase {
  const char *name;
  unsigned type;
  uint32_t offset;
  // The eight bytes of .text as two big-endian words; offset counts bytes from the start and need
  // not be aligned.
  uint32_t before[2];
  uint32_t symbol;
  int32_t addend;
  // Expected contents also when the status is an error. An overflowing field still receives the
  // low bits of the value, as 0x12345 leaves 0x2345 in a half word, while a field out of range
  // leaves the bytes alone.
  uint32_t after[2];
  vof_reloc_status status;
};

class SparcApply : public testing::TestWithParam<ApplyCase> {};

// Takes the path of a real input: an object is built in memory, opened and identified, its symbols
// and single relocation are read, and the entry is applied to the section bytes in a local buffer.
// A misread record therefore shows up as well as wrong arithmetic.
TEST_P(SparcApply, SetsTheFieldFromSymbolAddendAndPlace) {
  const ApplyCase &c = GetParam();
  Quiet quiet;
  testsupport::ElfBuilder b;
  int text = b.add_progbits(".text", 6, testsupport::ElfBuilder::words({c.before[0], c.before[1]}));
  b.add_symbol({"t", c.symbol, 0, 1, 0, 0, 0xfff1});
  b.add_reloc(text, {c.offset, b.symbol_index("t"), uint8_t(c.type), c.addend});
  testsupport::ElfImage image = b.build();
  // The address is patched into the finished image. The expected words of the PC-relative rows are
  // worked out for this P and would not match another.
  image.set_shdr32(text, 12, 0x4000);  // sh_addr

  vof *file = testsupport::open_bytes(image.as_string(), "elf32-sparc");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_identify_format(file, vof_object, nullptr));
  vof_section *section = vof_section_by_name(file, ".text");
  ASSERT_NE(section, nullptr);
  std::vector<asymbol *> symbols(size_t(vof_symtab_size(file)) / sizeof(asymbol *) + 1);
  ASSERT_GT(vof_read_symtab(file, symbols.data()), 0);
  std::vector<vof_reloc_entry *> relocs(
      size_t(vof_reloc_vector_size(file, section)) / sizeof(vof_reloc_entry *) + 1);
  ASSERT_EQ(vof_read_section_relocs(file, section, relocs.data(), symbols.data()), 1);
  uint8_t data[8];
  ASSERT_TRUE(vof_get_section_contents(file, section, data, 0, sizeof data));

  // Relocated in place, as a tool relocates a section it reads: the section
  // is its own output, at the address it has in the file.
  section->output_section = section;
  // The null output file selects a final link, in which the field is filled in, rather than a
  // relocatable one.
  EXPECT_EQ(vof_perform_relocation(file, relocs[0], data, section, nullptr, nullptr), c.status);
  EXPECT_EQ(uint32_t(vof_get_be32(data)), c.after[0]) << std::hex << vof_get_be32(data);
  EXPECT_EQ(uint32_t(vof_get_be32(data + 4)), c.after[1]) << std::hex << vof_get_be32(data + 4);
  EXPECT_TRUE(vof_close_file(file));
}

// The expected words can be checked by hand. call_forward: 0x5000 - 4 - 0x4004 = 0xff8, and 0xff8
// / 4 = 0x3fe fills the low 30 bits. branch_out_of_reach: (0x804000 - 0x4000) / 4 = 0x200000, one
// more than a signed 22-bit field holds, yet the bits are stored. wdisp16_split_field: 0x10 / 4 =
// 4 goes to the low 14 bits and zeros to bits 21:20. Of 0x12345678, h44 takes bits 22 and up
// (0x48), m44 bits 21:12 (0x345) and l44 bits 11:0 (0x678).
INSTANTIATE_TEST_SUITE_P(
    Types, SparcApply,
    testing::Values(
        ApplyCase{"word",
                  R_SPARC_32,
                  4,
                  {0x01000000, 0xdeadbeef},
                  0x12345678,
                  4,
                  {0x01000000, 0x1234567c},
                  RELOC_OK},
        ApplyCase{
            "word_past_the_end", R_SPARC_32, 6, {1, 2}, 0x12345678, 0, {1, 2}, RELOC_OUT_OF_RANGE},
        ApplyCase{"half_negative_fits",
                  R_SPARC_16,
                  2,
                  {0xaaaaaaaa, 0},
                  0xffff8000,
                  0,
                  {0xaaaa8000, 0},
                  RELOC_OK},
        ApplyCase{"half_overflows",
                  R_SPARC_16,
                  2,
                  {0xaaaaaaaa, 0},
                  0x12345,
                  0,
                  {0xaaaa2345, 0},
                  RELOC_OVERFLOW},
        ApplyCase{"byte", R_SPARC_8, 1, {0x11223344, 0}, 0x7f, 0, {0x117f3344, 0}, RELOC_OK},
        ApplyCase{"unaligned_word",
                  R_SPARC_UA32,
                  2,
                  {0xaaaaaaaa, 0xbbbbbbbb},
                  0x12345678,
                  0,
                  {0xaaaa1234, 0x5678bbbb},
                  RELOC_OK},
        ApplyCase{"unaligned_half",
                  R_SPARC_UA16,
                  1,
                  {0xaaaaaaaa, 0},
                  0x1234,
                  0,
                  {0xaa1234aa, 0},
                  RELOC_OK},
        // PC-relative data: S + A - P.
        ApplyCase{
            "disp32_backwards", R_SPARC_DISP32, 4, {0, 0}, 0x4000, 0, {0, 0xfffffffc}, RELOC_OK},
        ApplyCase{"disp16_overflows",
                  R_SPARC_DISP16,
                  2,
                  {0xaaaaaaaa, 0},
                  0xc002,
                  0,
                  {0xaaaa8000, 0},
                  RELOC_OVERFLOW},
        ApplyCase{"disp8_farthest_back",
                  R_SPARC_DISP8,
                  3,
                  {0xaaaaaaaa, 0},
                  0x3f83,
                  0,
                  {0xaaaaaa80, 0},
                  RELOC_OK},
        // call: a word displacement that reaches the whole address space.
        ApplyCase{"call_forward",
                  R_SPARC_WDISP30,
                  4,
                  {0, 0x40000000},
                  0x5000,
                  -4,
                  {0, 0x400003fe},
                  RELOC_OK},
        ApplyCase{"call_backward",
                  R_SPARC_WDISP30,
                  4,
                  {0, 0x40000000},
                  0x3000,
                  0,
                  {0, 0x7ffffbff},
                  RELOC_OK},
        ApplyCase{"call_halfway_round",
                  R_SPARC_WDISP30,
                  0,
                  {0x40000000, 0},
                  0x80004000,
                  0,
                  {0x60000000, 0},
                  RELOC_OK},
        // Branches: 22 bits of words, plus or minus 8 MB.
        ApplyCase{"branch_backward",
                  R_SPARC_WDISP22,
                  4,
                  {0, 0x10800000},
                  0x3ffc,
                  0,
                  {0, 0x10bffffe},
                  RELOC_OK},
        ApplyCase{"branch_farthest_forward",
                  R_SPARC_WDISP22,
                  0,
                  {0x10800000, 0},
                  0x803ffc,
                  0,
                  {0x109fffff, 0},
                  RELOC_OK},
        ApplyCase{"branch_out_of_reach",
                  R_SPARC_WDISP22,
                  0,
                  {0x10800000, 0},
                  0x804000,
                  0,
                  {0x10a00000, 0},
                  RELOC_OVERFLOW},
        ApplyCase{
            "wdisp19", R_SPARC_WDISP19, 4, {0, 0xfff80000}, 0x4000, 0, {0, 0xffffffff}, RELOC_OK},
        ApplyCase{"wdisp16_split_field",
                  R_SPARC_WDISP16,
                  4,
                  {0, 0xffffffff},
                  0x4014,
                  0,
                  {0, 0xffcfc004},
                  RELOC_OK},
        // sethi and or: the field comes from S + A alone, never from the word.
        ApplyCase{"sethi_hi22",
                  R_SPARC_HI22,
                  0,
                  {0x033fffff, 0},
                  0x12345000,
                  0x678,
                  {0x03048d15, 0},
                  RELOC_OK},
        ApplyCase{"or_lo10_keeps_upper_immediate_bits",
                  R_SPARC_LO10,
                  4,
                  {0, 0x82107c00},
                  0x12345678,
                  0,
                  {0, 0x82107e78},
                  RELOC_OK},
        ApplyCase{
            "pc22", R_SPARC_PC22, 0, {0x03000000, 0}, 0x12349678, 0, {0x03048d15, 0}, RELOC_OK},
        ApplyCase{"pc10", R_SPARC_PC10, 4, {0, 0x82106000}, 0x4527, 0, {0, 0x82106123}, RELOC_OK},
        // Immediate fields: a bit field takes signed or unsigned values.
        ApplyCase{"simm13_negative_fits",
                  R_SPARC_13,
                  4,
                  {0, 0x90102000},
                  0xfffff000,
                  0,
                  {0, 0x90103000},
                  RELOC_OK},
        ApplyCase{"simm13_overflows",
                  R_SPARC_13,
                  4,
                  {0, 0x90102000},
                  0x2000,
                  0,
                  {0, 0x90102000},
                  RELOC_OVERFLOW},
        ApplyCase{
            "imm22_fits", R_SPARC_22, 0, {0x03000000, 0}, 0x3fffff, 0, {0x033fffff, 0}, RELOC_OK},
        ApplyCase{"imm22_overflows",
                  R_SPARC_22,
                  0,
                  {0x03000000, 0},
                  0x400000,
                  0,
                  {0x03000000, 0},
                  RELOC_OVERFLOW},
        ApplyCase{"shift_count", R_SPARC_5, 4, {0, 0x912a2000}, 31, 0, {0, 0x912a201f}, RELOC_OK},
        ApplyCase{"shift_count_overflows",
                  R_SPARC_5,
                  4,
                  {0, 0x912a2000},
                  32,
                  0,
                  {0, 0x912a2000},
                  RELOC_OVERFLOW},
        // The 44-bit code model splits an address in three.
        ApplyCase{"h44", R_SPARC_H44, 0, {0x03000000, 0}, 0x12345678, 0, {0x03000048, 0}, RELOC_OK},
        ApplyCase{"m44", R_SPARC_M44, 4, {0, 0x82106000}, 0x12345678, 0, {0, 0x82106345}, RELOC_OK},
        ApplyCase{"l44", R_SPARC_L44, 4, {0, 0x82106000}, 0x12345678, 0, {0, 0x82106678}, RELOC_OK},
        // Markers change nothing.
        ApplyCase{
            "none", R_SPARC_NONE, 0, {0x12345678, 0}, 0xffffffff, 0, {0x12345678, 0}, RELOC_OK},
        ApplyCase{
            "copy", R_SPARC_COPY, 0, {0x12345678, 0}, 0xffffffff, 0, {0x12345678, 0}, RELOC_OK}),
    testsupport::param_names(&ApplyCase::name));

// Two stretches of numbers have rows: 0 to 88, and a separate group from which 248, 250 and 252
// are tried. The numbers just outside, 89, 247 and 253, must be refused, and 0x1ff checks one
// wider than a byte.
TEST(SparcHowto, NumbersOutsideTheTableAreUnsupported) {
  struct {
    unsigned type;
    bool found;
  } cases[] = {{88, true},  {89, false}, {247, false}, {248, true},
               {250, true}, {252, true}, {253, false}, {0x1ff, false}};
  Quiet quiet;
  for (auto c : cases) {
    // Cleared each round, so the check below shows that a successful lookup leaves the error
    // untouched and a failed one sets it.
    vof_set_error(vof_error_none);
    const vof_reloc_howto *h = _vof_sparc_elf_howto_for_type(nullptr, c.type);
    EXPECT_EQ(h != nullptr, c.found) << c.type;
    EXPECT_EQ(vof_last_error(), c.found ? vof_error_none : vof_error_bad_value) << c.type;
    if (h != nullptr) {
      EXPECT_EQ(h->type, c.type);
    }
  }
}

// A generic code is independent of the target and is translated to a SPARC row. Codes without a
// row return null and set bad_value, as BASE13 does despite its SPARC name.
TEST(SparcHowto, GenericCodesMapToTheirRows) {
  struct {
    vof_reloc_code code;
    int type;  // -1: no row
  } cases[] = {
      {VOF_RELOC_32_PCREL, R_SPARC_DISP32},
      {VOF_RELOC_32_PCREL_S2, R_SPARC_WDISP30},
      {VOF_RELOC_NONE, R_SPARC_NONE},
      {VOF_RELOC_64, R_SPARC_64},
      {VOF_RELOC_HI22, R_SPARC_HI22},
      {VOF_RELOC_SPARC13, R_SPARC_13},
      {VOF_RELOC_SPARC22, R_SPARC_22},
      {VOF_RELOC_SPARC_GOT10, R_SPARC_GOT10},
      {VOF_RELOC_SPARC_UA16, R_SPARC_UA16},
      {VOF_RELOC_SPARC_5, R_SPARC_5},
      {VOF_RELOC_SPARC_IRELATIVE, R_SPARC_IRELATIVE},
      {VOF_RELOC_SPARC_REV32, R_SPARC_REV32},
      {VOF_RELOC_SPARC_TLS_TPOFF64, R_SPARC_TLS_TPOFF64},
      {VOF_RELOC_VTABLE_ENTRY, R_SPARC_GNU_VTENTRY},
      {VOF_RELOC_SPARC_BASE13, -1},
      {VOF_RELOC_24, -1},
      {VOF_RELOC_CTOR, -1},
  };
  Quiet quiet;
  for (auto c : cases) {
    const vof_reloc_howto *h = _vof_sparc_elf_howto_for_code(nullptr, c.code);
    if (c.type < 0) {
      EXPECT_EQ(h, nullptr) << c.code;
      EXPECT_EQ(vof_last_error(), vof_error_bad_value);
    } else {
      ASSERT_NE(h, nullptr) << c.code;
      EXPECT_EQ(int(h->type), c.type) << c.code;
    }
  }
  // No code reaches the PLT markers of the old ABI.
  for (const sparc_reloc_map &m : sparc_reloc_code_map) {
    EXPECT_NE(m.type, unsigned(R_SPARC_HIPLT22));
    EXPECT_NE(m.type, unsigned(R_SPARC_UNUSED_42));
  }
}

// The bare prefix must not match, so a partial name is not enough. R_SPARC_IRELATIVE cannot be
// found by name, although its generic code reaches a row.
TEST(SparcHowto, NamesAreFoundWithoutRegardToCase) {
  struct {
    const char *name;
    int type;
  } cases[] = {{"r_sparc_hi22", R_SPARC_HI22},
               {"R_SPARC_WDISP30", R_SPARC_WDISP30},
               {"R_SPARC_GNU_VTINHERIT", R_SPARC_GNU_VTINHERIT},
               {"r_sparc_rev32", R_SPARC_REV32},
               {"R_SPARC_IRELATIVE", -1},
               {"R_SPARC_JMP_IREL", -1},
               {"R_SPARC_", -1}};
  for (auto c : cases) {
    vof_set_error(vof_error_none);
    const vof_reloc_howto *h = _vof_sparc_elf_howto_for_name(nullptr, c.name);
    EXPECT_EQ(h == nullptr ? -1 : int(h->type), c.type) << c.name;
    // Unlike the lookups by number and by code, a failed search by name sets no error.
    EXPECT_EQ(vof_last_error(), vof_error_none);
  }
}

// The first two arguments are null, so the answer can rest on nothing but the record. Relocations
// without a special class, such as GLOB_DAT, count as normal.
TEST(SparcHowto, DynamicRelocationClassComesFromTheNumber) {
  struct {
    unsigned type;
    int klass;
  } cases[] = {{R_SPARC_RELATIVE, reloc_class_relative}, {R_SPARC_COPY, reloc_class_copy},
               {R_SPARC_JMP_SLOT, reloc_class_plt},      {R_SPARC_IRELATIVE, reloc_class_ifunc},
               {R_SPARC_32, reloc_class_normal},         {R_SPARC_GLOB_DAT, reloc_class_normal}};
  for (auto c : cases) {
    elf_reloc_record r{0, vof_elf32_make_r_info(0, c.type), 0};
    EXPECT_EQ(elf32_sparc_reloc_type_class(nullptr, nullptr, &r), c.klass) << c.type;
  }
}

// A file whose vector supplies the byte order, with one 16-byte section.
struct Applier : testing::Test {
  // A private copy of the target vector. It is a member so that it lives as long as the file that
  // points to it.
  vof_format_vector vector = sparc_elf32_vec;
  vof file{};
  vof_section section{};
  vof_section output{};
  asymbol symbol{};
  uint8_t data[16] = {};
  // Members not set here keep their zero initial values, among them the section's address and its
  // offset in the output. The symbol's address is then its plain value and the place is the
  // relocation's address, so tests can pass displacements directly.
  void SetUp() override {
    file.vector = &vector;
    section.size = sizeof data;
    section.output_section = &output;
    symbol.section = &section;
  }
  // Calls an applier directly, without the engine that runs the SparcApply cases. The addend is 0,
  // and a null out means a final link. The entry is a local, so a change to its address is lost; a
  // test that needs it builds its own.
  vof_reloc_status apply(vof_reloc_special_fn fn, unsigned type, vof_vma address, vof_vma sym_value,
                         vof *out = nullptr) {
    symbol.value = sym_value;
    asymbol *sp = &symbol;
    vof_reloc_entry e{&sp, address, 0, &sparc_elf_howtos[type]};
    return fn(&file, &e, &symbol, data, &section, out, nullptr);
  }
  uint32_t word(unsigned at) { return uint32_t(vof_get_be32(data + at)); }
};

// The sixteen-bit word displacement is split: its top two bits go to 21:20 and the other fourteen
// to 13:0. 0x3fffc / 4 = 0xffff sets both parts. 0x40000 / 4 = 0x10000 needs a seventeenth bit and
// overflows, but its sixteen low zeros are still stored, leaving 0xffcfc000.
TEST_F(Applier, Wdisp16KeepsOtherBitsAndChecksTheRange) {
  struct {
    vof_vma value;  // byte displacement from the field
    vof_reloc_status status;
    uint32_t insn;
  } cases[] = {
      {0x3fffc, RELOC_OK, 0xffffffff},
      {0x40000, RELOC_OVERFLOW, 0xffcfc000},
      {vof_vma(-8), RELOC_OK, 0xfffffffe},
      {0x10, RELOC_OK, 0xffcfc004},
  };
  for (auto c : cases) {
    // Starting from all ones shows that the field is cleared before it is filled and that the bits
    // around it survive.
    vof_put_be32(0xffffffff, data + 4);
    EXPECT_EQ(apply(sparc_reloc_wdisp16_apply, R_SPARC_WDISP16, 4, 4 + c.value), c.status)
        << std::hex << c.value;
    EXPECT_EQ(word(4), c.insn) << std::hex << c.value;
  }
}

TEST_F(Applier, Wdisp10PlacesBothFields) {
  vof_put_be32(0, data);
  EXPECT_EQ(apply(sparc_reloc_wdisp10_apply, R_SPARC_WDISP10, 0, 0x3fc), RELOC_OK);
  // 0x3fc / 4 = 0xff: bits 9:8 are 0, bits 7:0 go to 12:5.
  EXPECT_EQ(word(0), 0xffu << 5);
  // 0x1000 / 4 = 0x400 takes eleven bits, one more than the two fields hold together.
  EXPECT_EQ(apply(sparc_reloc_wdisp10_apply, R_SPARC_WDISP10, 0, 0x1000), RELOC_OVERFLOW);
}

// The pair builds a negative value with sethi and xor. HIX22 stores the upper 22 bits of the
// complement, ~(-0x12345678) = 0x12345677. LOX10 stores the low ten bits of the value itself,
// 0x188, and sets 0x1c00, so that the immediate sign-extends to ones above and the xor turns the
// complement back. A positive value is refused.
TEST_F(Applier, Hix22AndLox10SplitTheComplement) {
  vof_put_be32(0x03000000, data);
  vof_put_be32(0x82186000, data + 4);
  EXPECT_EQ(apply(sparc_reloc_hix22_apply, R_SPARC_HIX22, 0, vof_vma(-0x12345678)), RELOC_OK);
  EXPECT_EQ(word(0), 0x03000000u | ((0x12345677u >> 10) & 0x3fffff));
  EXPECT_EQ(apply(sparc_reloc_lox10_apply, R_SPARC_LOX10, 4, vof_vma(-0x12345678)), RELOC_OK);
  EXPECT_EQ(word(4), 0x82186000u | 0x1c00 | (0xedcba988u & 0x3ff));
  EXPECT_EQ(apply(sparc_reloc_hix22_apply, R_SPARC_HIX22, 0, 0x12345678), RELOC_OVERFLOW);
}

// A four-byte field in a sixteen-byte section can start at 12 at the latest. Address 13 runs over
// the end and 16 is the end itself. At 17 an unsigned 16 - 17 would wrap to a huge remainder, so a
// check by subtraction alone would let it through.
TEST_F(Applier, FieldsOutsideTheSectionAreOutOfRange) {
  EXPECT_EQ(apply(sparc_reloc_lox10_apply, R_SPARC_LOX10, 12, 0), RELOC_OK);
  EXPECT_EQ(apply(sparc_reloc_lox10_apply, R_SPARC_LOX10, 13, 0), RELOC_OUT_OF_RANGE);
  EXPECT_EQ(apply(sparc_reloc_lox10_apply, R_SPARC_LOX10, 16, 0), RELOC_OUT_OF_RANGE);
  EXPECT_EQ(apply(sparc_reloc_lox10_apply, R_SPARC_LOX10, 17, 0), RELOC_OUT_OF_RANGE);
}

// With an output file given, the entry is kept for a later link and only its address moves: 4 +
// 0x20 = 0x24. For a section symbol, or without an output file, the function returns
// RELOC_CONTINUE and leaves the work to the general engine.
TEST_F(Applier, RelocatableLinkMovesAllButSectionSymbols) {
  vof out{};
  section.output_offset = 0x20;
  asymbol *sp = &symbol;
  vof_reloc_entry e{&sp, 4, 0, &sparc_elf_howtos[R_SPARC_32]};
  EXPECT_EQ(vof_elf_generic_reloc(&file, &e, &symbol, data, &section, &out, nullptr), RELOC_OK);
  EXPECT_EQ(e.address, 0x24u);
  symbol.flags = SYM_SECTION;
  // Undoes the move made by the first call, so that an unchanged 4 afterwards means the entry was
  // left alone.
  e.address = 4;
  EXPECT_EQ(vof_elf_generic_reloc(&file, &e, &symbol, data, &section, &out, nullptr),
            RELOC_CONTINUE);
  EXPECT_EQ(e.address, 4u);
  EXPECT_EQ(vof_elf_generic_reloc(&file, &e, &symbol, data, &section, nullptr, nullptr),
            RELOC_CONTINUE);
}

}  // namespace
