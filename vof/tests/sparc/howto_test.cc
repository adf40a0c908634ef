// The SPARC relocation table: row layout, the three lookups and their edge
// numbers, codes and names, dynamic relocation classes and the instruction
// appliers of the odd rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vof/sparc/elf_sparc.h"

namespace {

void ignore_report(const char *, va_list) {}

class Quiet {
 public:
  Quiet() { previous_ = vof_install_error_handler(ignore_report); }
  ~Quiet() { vof_install_error_handler(previous_); }

 private:
  vof_error_handler previous_;
};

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

struct RowCase {
  unsigned type;
  unsigned size_code, bit_size, right_shift;
  vof_overflow_check overflow;
  bool pc_relative, pc_offset;
  uint64_t dst_mask;
};

class SparcRow : public testing::TestWithParam<RowCase> {};

TEST_P(SparcRow, MatchesTheTable) {
  const RowCase &c = GetParam();
  Quiet quiet;
  const vof_reloc_howto *h = _vof_sparc_elf_howto_for_type(nullptr, c.type);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->type, c.type);
  EXPECT_EQ(h->size_code, c.size_code) << h->name;
  EXPECT_EQ(h->bit_size, c.bit_size) << h->name;
  EXPECT_EQ(h->right_shift, c.right_shift) << h->name;
  EXPECT_EQ(h->overflow_check, c.overflow) << h->name;
  EXPECT_EQ(bool(h->pc_relative), c.pc_relative) << h->name;
  EXPECT_EQ(bool(h->pc_offset), c.pc_offset) << h->name;
  EXPECT_EQ(h->dst_mask, c.dst_mask) << h->name;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SparcRow,
    testing::Values(
        RowCase{R_SPARC_NONE, 3, 0, 0, OVERFLOW_NONE, false, true, 0},
        RowCase{R_SPARC_32, 2, 32, 0, OVERFLOW_BITFIELD, false, true, 0xffffffff},
        RowCase{R_SPARC_DISP16, 1, 16, 0, OVERFLOW_SIGNED, true, true, 0xffff},
        RowCase{R_SPARC_WDISP30, 2, 30, 2, OVERFLOW_SIGNED, true, true, 0x3fffffff},
        RowCase{R_SPARC_WDISP22, 2, 22, 2, OVERFLOW_SIGNED, true, true, 0x3fffff},
        RowCase{R_SPARC_HI22, 2, 22, 10, OVERFLOW_NONE, false, true, 0x3fffff},
        RowCase{R_SPARC_PC22, 2, 22, 10, OVERFLOW_BITFIELD, true, true, 0x3fffff},
        RowCase{R_SPARC_LO10, 2, 10, 0, OVERFLOW_NONE, false, true, 0x3ff},
        RowCase{R_SPARC_GOT13, 2, 13, 0, OVERFLOW_SIGNED, false, true, 0x1fff},
        RowCase{R_SPARC_HH22, 2, 22, 42, OVERFLOW_UNSIGNED, false, true, 0x3fffff},
        RowCase{R_SPARC_HM10, 2, 10, 32, OVERFLOW_NONE, false, true, 0x3ff},
        RowCase{R_SPARC_L44, 2, 13, 0, OVERFLOW_NONE, false, false, 0xfff},
        RowCase{R_SPARC_H34, 2, 22, 12, OVERFLOW_UNSIGNED, false, false, 0x3fffff},
        RowCase{R_SPARC_5, 2, 5, 0, OVERFLOW_BITFIELD, false, true, 0x1f},
        RowCase{R_SPARC_6, 2, 6, 0, OVERFLOW_BITFIELD, false, true, 0x3f},
        RowCase{R_SPARC_7, 2, 7, 0, OVERFLOW_BITFIELD, false, true, 0x7f},
        RowCase{R_SPARC_HIX22, 4, 0, 0, OVERFLOW_BITFIELD, false, false, ~uint64_t(0)},
        RowCase{R_SPARC_TLS_LE_LOX10, 2, 0, 0, OVERFLOW_NONE, false, false, 0x3ff},
        RowCase{R_SPARC_WDISP16, 2, 16, 2, OVERFLOW_SIGNED, true, true, 0},
        RowCase{R_SPARC_COPY, 0, 0, 0, OVERFLOW_NONE, false, true, 0},
        RowCase{R_SPARC_REV32, 2, 32, 0, OVERFLOW_BITFIELD, false, true, 0xffffffff},
        RowCase{R_SPARC_GNU_VTENTRY, 2, 0, 0, OVERFLOW_NONE, false, false, 0}));

TEST(SparcHowto, NumbersOutsideTheTableAreUnsupported) {
  struct {
    unsigned type;
    bool found;
  } cases[] = {{88, true}, {89, false}, {247, false}, {248, true},
               {250, true}, {252, true}, {253, false}, {0x1ff, false}};
  Quiet quiet;
  for (auto c : cases) {
    vof_set_error(vof_error_none);
    const vof_reloc_howto *h = _vof_sparc_elf_howto_for_type(nullptr, c.type);
    EXPECT_EQ(h != nullptr, c.found) << c.type;
    EXPECT_EQ(vof_last_error(), c.found ? vof_error_none : vof_error_bad_value) << c.type;
    if (h != nullptr) {
      EXPECT_EQ(h->type, c.type);
    }
  }
}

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
    EXPECT_EQ(vof_last_error(), vof_error_none);
  }
}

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
  vof_format_vector vector = sparc_elf32_vec;
  vof file{};
  vof_section section{};
  vof_section output{};
  asymbol symbol{};
  uint8_t data[16] = {};
  void SetUp() override {
    file.vector = &vector;
    section.size = sizeof data;
    section.output_section = &output;
    symbol.section = &section;
  }
  vof_reloc_status apply(vof_reloc_special_fn fn, unsigned type, vof_vma address,
                         vof_vma sym_value, vof *out = nullptr) {
    symbol.value = sym_value;
    asymbol *sp = &symbol;
    vof_reloc_entry e{&sp, address, 0, &sparc_elf_howtos[type]};
    return fn(&file, &e, &symbol, data, &section, out, nullptr);
  }
  uint32_t word(unsigned at) { return uint32_t(vof_get_be32(data + at)); }
};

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
  EXPECT_EQ(apply(sparc_reloc_wdisp10_apply, R_SPARC_WDISP10, 0, 0x1000), RELOC_OVERFLOW);
}

TEST_F(Applier, Hix22AndLox10SplitTheComplement) {
  vof_put_be32(0x03000000, data);
  vof_put_be32(0x82186000, data + 4);
  EXPECT_EQ(apply(sparc_reloc_hix22_apply, R_SPARC_HIX22, 0, vof_vma(-0x12345678)), RELOC_OK);
  EXPECT_EQ(word(0), 0x03000000u | ((0x12345677u >> 10) & 0x3fffff));
  EXPECT_EQ(apply(sparc_reloc_lox10_apply, R_SPARC_LOX10, 4, vof_vma(-0x12345678)), RELOC_OK);
  EXPECT_EQ(word(4), 0x82186000u | 0x1c00 | (0xedcba988u & 0x3ff));
  EXPECT_EQ(apply(sparc_reloc_hix22_apply, R_SPARC_HIX22, 0, 0x12345678), RELOC_OVERFLOW);
}

TEST_F(Applier, FieldsOutsideTheSectionAreOutOfRange) {
  EXPECT_EQ(apply(sparc_reloc_lox10_apply, R_SPARC_LOX10, 12, 0), RELOC_OK);
  EXPECT_EQ(apply(sparc_reloc_lox10_apply, R_SPARC_LOX10, 13, 0), RELOC_OUT_OF_RANGE);
  EXPECT_EQ(apply(sparc_reloc_lox10_apply, R_SPARC_LOX10, 16, 0), RELOC_OUT_OF_RANGE);
  EXPECT_EQ(apply(sparc_reloc_lox10_apply, R_SPARC_LOX10, 17, 0), RELOC_OUT_OF_RANGE);
}

TEST_F(Applier, RelocatableLinkMovesAllButSectionSymbols) {
  vof out{};
  section.output_offset = 0x20;
  asymbol *sp = &symbol;
  vof_reloc_entry e{&sp, 4, 0, &sparc_elf_howtos[R_SPARC_32]};
  EXPECT_EQ(vof_elf_generic_reloc(&file, &e, &symbol, data, &section, &out, nullptr), RELOC_OK);
  EXPECT_EQ(e.address, 0x24u);
  symbol.flags = SYM_SECTION;
  e.address = 4;
  EXPECT_EQ(vof_elf_generic_reloc(&file, &e, &symbol, data, &section, &out, nullptr),
            RELOC_CONTINUE);
  EXPECT_EQ(e.address, 4u);
  EXPECT_EQ(vof_elf_generic_reloc(&file, &e, &symbol, data, &section, nullptr, nullptr),
            RELOC_CONTINUE);
}

}  // namespace
