// The relocation engine: overflow checks, applying relocations for final and
// relocatable links, range checks, clearing fields of discarded symbols, and
// the relocation code names.
#include <cstring>

#include "tests/support/param_name.h"
#include "vof/arch.h"
#include "vof/byteorder.h"
#include "vof/target.h"
#include "vof/tests/core_fixtures.h"

namespace {

// One call of the overflow check and its expected status. Kind, bits, shift and value also form
// the test name, so no two cases may agree in all four: googletest requires unique names.
struct overflow_case {
  vof_overflow_check kind;
  unsigned bits;
  unsigned right_shift;
  vof_vma value;
  vof_reloc_status expected;
};

class Overflow : public testing::TestWithParam<overflow_case> {};

// The address size is fixed at 32, so value bits above bit 31 do not count. That is why
// 0x100000000 passes as an unsigned 32-bit value.
TEST_P(Overflow, On32BitAddresses) {
  const overflow_case &c = GetParam();
  EXPECT_EQ(vof_check_overflow(c.kind, c.bits, c.right_shift, 32, c.value), c.expected);
}

// The cases sit on both sides of each limit. A signed 16-bit field takes -0x8000 to 0x7FFF, so
// 0x8000 and -0x8001 fail. With 22 bits and a shift of 2, 0x7FFFFC >> 2 is 0x1FFFFF, the largest
// positive field value, while 0x800000 >> 2 is 0x200000 and overflows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Overflow,
    testing::Values(overflow_case{OVERFLOW_UNSIGNED, 16, 0, 0x10000, RELOC_OVERFLOW},
                    overflow_case{OVERFLOW_UNSIGNED, 16, 0, 0xFFFF, RELOC_OK},
                    overflow_case{OVERFLOW_SIGNED, 16, 0, 0x8000, RELOC_OVERFLOW},
                    overflow_case{OVERFLOW_SIGNED, 16, 0, static_cast<vof_vma>(-0x8000), RELOC_OK},
                    overflow_case{OVERFLOW_SIGNED, 16, 0, static_cast<vof_vma>(-0x8001),
                                  RELOC_OVERFLOW},
                    overflow_case{OVERFLOW_BITFIELD, 32, 0, ~vof_vma{0}, RELOC_OK},
                    overflow_case{OVERFLOW_UNSIGNED, 32, 0, 0x100000000ull, RELOC_OK},
                    overflow_case{OVERFLOW_SIGNED, 22, 2, 0x1000000, RELOC_OVERFLOW},
                    overflow_case{OVERFLOW_SIGNED, 22, 2, 0x7FFFFC, RELOC_OK},
                    overflow_case{OVERFLOW_SIGNED, 22, 2, 0x800000, RELOC_OVERFLOW},
                    overflow_case{OVERFLOW_SIGNED, 22, 2, static_cast<vof_vma>(-4), RELOC_OK},
                    overflow_case{OVERFLOW_NONE, 8, 0, 0x12345, RELOC_OK}),
    [](const testing::TestParamInfo<overflow_case> &p) {
      // Names are built from letters, digits and underscores because googletest rejects other
      // characters. The signed case with 22 bits, shift 2 and value 0x7FFFFC becomes
      // signed22_shift2_7ffffc.
      const char *kind = p.param.kind == OVERFLOW_SIGNED     ? "signed"
                         : p.param.kind == OVERFLOW_UNSIGNED ? "unsigned"
                         : p.param.kind == OVERFLOW_BITFIELD ? "bitfield"
                                                             : "none";
      char name[64];
      int n = std::snprintf(name, sizeof name, "%s%u_", kind, p.param.bits);
      if (p.param.right_shift != 0)
        n += std::snprintf(name + n, sizeof name - n, "shift%u_", p.param.right_shift);
      std::snprintf(name + n, sizeof name - n, "%llx", (unsigned long long)p.param.value);
      return std::string(name);
    });

TEST(OverflowDeath, UnknownKindAborts) {
  // 7 matches none of the kinds used above. The check must end the process with status 1 and name
  // itself, not return some status.
  auto unknown = static_cast<vof_overflow_check>(7);
  EXPECT_EXIT(static_cast<void>(vof_check_overflow(unknown, 8, 0, 32, 0)),
              testing::ExitedWithCode(1), "in vof_check_overflow");
}

// A big-endian SPARC-like file with a .text section whose bytes the test
// owns, and a symbol in a .data section at 0x2000.
class Relocation : public testing::Test {
 protected:
  // Each section is its own output section at offset 0, so input and output addresses agree unless
  // a test changes them. The symbol then resolves to 0x2000 + 0x10 = 0x2010.
  void SetUp() override {
    file_ = vof_test::new_object(&binary_vec);
    file_->direction = read_direction;
    file_->architecture = &vof_sparc_arch;
    text_ = vof_new_section_with_flags(file_, ".text", CODE | HAS_CONTENTS);
    // The size comes from the test buffer, so the range checks guard exactly the bytes that
    // contents_ holds.
    text_->size = sizeof contents_;
    text_->vma = 0x1000;
    text_->output_section = text_;
    data_ = vof_new_section_with_flags(file_, ".data", DATA | HAS_CONTENTS);
    data_->vma = 0x2000;
    data_->output_section = data_;
    symbol_ = asymbol{file_, "sym", 0x10, SYM_GLOBAL, data_, {}};
    symbol_ptr_ = &symbol_;
  }
  void TearDown() override { _vof_delete_file_object(file_); }

  // Entries reach the symbol through symbol_ptr_, so a test may change symbol_ after it has made
  // an entry and the entry sees the change.
  vof_reloc_entry entry(vof_vma address, vof_vma addend, const vof_reloc_howto *howto) {
    return vof_reloc_entry{&symbol_ptr_, address, addend, howto};
  }

  vof *file_ = nullptr;
  vof_section *text_ = nullptr;
  vof_section *data_ = nullptr;
  asymbol symbol_{};
  asymbol *symbol_ptr_ = nullptr;
  uint8_t contents_[16] = {};
};

// Puts the value shifted right by 10 into the low 22 bits of a four-byte word (size code 2). The
// source mask is 0, so bits already in the field do not count as an addend.
const vof_reloc_howto hi22 = vof_make_howto(9, 10, 2, 22, false, 0, OVERFLOW_NONE, nullptr,
                                            "R_HI22", false, 0, 0x3fffff, false);
// A plain four-byte field with no shift, used wherever a test is about something other than the
// field's layout.
const vof_reloc_howto word32 = vof_make_howto(3, 0, 2, 32, false, 0, OVERFLOW_BITFIELD, nullptr,
                                              "R_32", false, 0, 0xffffffff, false);
// A PC-relative displacement counted in words: the byte distance is shifted right by 2 and stored
// in the low 30 bits.
const vof_reloc_howto disp30 = vof_make_howto(7, 2, 2, 30, true, 0, OVERFLOW_SIGNED, nullptr,
                                              "R_WDISP30", false, 0, 0x3fffffff, true);
// A two-byte field (size code 1) relocated in place: the source mask 0xffff makes the bits already
// there part of the sum.
const vof_reloc_howto in_place16 = vof_make_howto(2, 0, 1, 16, false, 0, OVERFLOW_UNSIGNED, nullptr,
                                                  "R_16", true, 0xffff, 0xffff, false);

TEST_F(Relocation, HighPartKeepsTheOpcodeBits) {
  vof_put_be32(0x03000000, contents_ + 4);  // sethi with rd set
  // The section address is taken off here because the engine adds it back. The full value is
  // 0x12345678, and 0x12345678 >> 10 is 0x48D15. The bits of 0x03000000 lie outside the 22-bit
  // mask and must survive.
  symbol_.value = 0x12345678 - 0x2000;
  vof_reloc_entry e = entry(4, 0, &hi22);
  EXPECT_EQ(vof_perform_relocation(file_, &e, contents_, text_, nullptr, nullptr), RELOC_OK);
  EXPECT_EQ(vof_get_be32(contents_ + 4), 0x03000000u | 0x48D15u);
}

TEST_F(Relocation, PcRelativeCallDisplacement) {
  vof_put_be32(0x40000000, contents_ + 8);  // call
  // The entry sits at offset 8 of a section at 0x1000, so the place is 0x1008. The distance to
  // 0x2010 is 0x1008 bytes, or 0x402 words.
  vof_reloc_entry e = entry(8, 0, &disp30);
  EXPECT_EQ(vof_perform_relocation(file_, &e, contents_, text_, nullptr, nullptr), RELOC_OK);
  // Target 0x2010 from 0x1008: (0x1008 >> 2) words forward.
  EXPECT_EQ(vof_get_be32(contents_ + 8), 0x40000000u | (0x1008u >> 2));
}

TEST_F(Relocation, FieldPastTheEndIsOutOfRangeAndUntouched) {
  memset(contents_, 0x5a, sizeof contents_);
  // Four bytes at offset 14 would end at 18, past the 16 bytes of the section. The fill pattern
  // shows up even a partial write.
  vof_reloc_entry e = entry(14, 0, &word32);
  EXPECT_EQ(vof_perform_relocation(file_, &e, contents_, text_, nullptr, nullptr),
            RELOC_OUT_OF_RANGE);
  for (uint8_t b : contents_) EXPECT_EQ(b, 0x5a);
}

TEST_F(Relocation, UndefinedStrongAndWeak) {
  // Moving the symbol to the undefined section makes it a strong reference with no definition,
  // which must be reported.
  symbol_.section = vof_und_section_ptr;
  symbol_.value = 0;
  vof_reloc_entry e = entry(0, 4, &word32);
  EXPECT_EQ(vof_perform_relocation(file_, &e, contents_, text_, nullptr, nullptr), RELOC_UNDEFINED);
  // A weak undefined symbol counts as zero instead of failing, so the field receives just the
  // addend, 4.
  symbol_.flags = SYM_WEAK;
  e = entry(0, 4, &word32);
  EXPECT_EQ(vof_perform_relocation(file_, &e, contents_, text_, nullptr, nullptr), RELOC_OK);
  EXPECT_EQ(vof_get_be32(contents_), 4u);
}

TEST_F(Relocation, RelocatableLinkMovesAddressAndKeepsContents) {
  vof *output = vof_test::new_object(&binary_vec, "out");
  // The offset is non-zero so that the test can tell a moved address from an unchanged one.
  text_->output_offset = 0x40;
  memset(contents_, 0x11, sizeof contents_);
  vof_reloc_entry e = entry(4, 8, &word32);
  // Passing an output file selects the relocatable link, where the entry is rewritten and the
  // section bytes stay as they are.
  EXPECT_EQ(vof_perform_relocation(file_, &e, contents_, text_, output, nullptr), RELOC_OK);
  for (uint8_t b : contents_) EXPECT_EQ(b, 0x11);
  // The address is now relative to the output section: 4 + 0x40.
  EXPECT_EQ(e.address, 0x44u);
  // Not in place: the value (without the output section address) is the addend.
  EXPECT_EQ(e.addend, 0x10u + 8u);
  _vof_delete_file_object(output);
}

TEST_F(Relocation, InPlaceAddsTheFieldAndChecksOverflow) {
  vof_put_be16(0x0001, contents_);
  symbol_.value = 0;
  // An absolute symbol of value 0 leaves only the addend and the old field in the sum.
  symbol_.section = vof_abs_section_ptr;
  vof_reloc_entry e = entry(0, 0xFFFE, &in_place16);
  EXPECT_EQ(vof_perform_relocation(file_, &e, contents_, text_, nullptr, nullptr), RELOC_OK);
  // 0x0001 from the field plus 0xFFFE gives 0xFFFF, the largest unsigned 16-bit value, so this is
  // the last sum that passes.
  EXPECT_EQ(vof_get_be16(contents_), 0xFFFFu);
  // 0x10000 needs 17 bits and overflows whatever the field holds.
  vof_reloc_entry big = entry(2, 0x10000, &in_place16);
  EXPECT_EQ(vof_perform_relocation(file_, &big, contents_, text_, nullptr, nullptr),
            RELOC_OVERFLOW);
}

TEST_F(Relocation, RelocateContentsSignExtendsTheExistingAddend) {
  const vof_reloc_howto field = vof_make_howto(1, 0, 1, 16, false, 0, OVERFLOW_BITFIELD, nullptr,
                                               "F16", true, 0xffff, 0xffff, false);
  vof_put_be16(0xFFFF, contents_);  // -1 already in the field
  EXPECT_EQ(_vof_relocate_contents(&field, file_, 0x8000, contents_), RELOC_OK);
  // The old 0xFFFF is read as -1, so the sum is 0x8000 - 1 = 0x7FFF. Read as unsigned it would be
  // 0x17FFF, which does not fit.
  EXPECT_EQ(vof_get_be16(contents_), 0x7FFFu);
  vof_put_be16(0x7FFF, contents_);
  EXPECT_EQ(_vof_relocate_contents(&field, file_, 0x10000, contents_), RELOC_OVERFLOW);
}

TEST_F(Relocation, ApplyFinalRelocIsPcRelativeToTheOutput) {
  // The value is an address, 0x1100, and the place is 0x1000 + 0. The distance of 0x100 bytes
  // makes 0x40 words.
  EXPECT_EQ(_vof_apply_final_reloc(&disp30, file_, text_, contents_, 0, 0x1100, 0), RELOC_OK);
  EXPECT_EQ(vof_get_be32(contents_), 0x40u);
  // Offset 16 is the section's size, so no byte of the field lies inside it.
  EXPECT_EQ(_vof_apply_final_reloc(&disp30, file_, text_, contents_, 16, 0x1100, 0),
            RELOC_OUT_OF_RANGE);
}

TEST_F(Relocation, ClearedFieldKeepsRangeListsAlive) {
  memset(contents_, 0xff, sizeof contents_);
  EXPECT_EQ(_vof_clear_contents(&word32, file_, text_, contents_, 0), RELOC_OK);
  EXPECT_EQ(vof_get_be32(contents_), 0u);
  // In .debug_ranges a pair of zeros ends the list, so a cleared field gets 1 there. Otherwise a
  // reader would stop early and miss the entries that follow.
  vof_section *ranges = vof_new_section_with_flags(file_, ".debug_ranges", HAS_CONTENTS);
  ranges->size = 8;
  // Offset 4 plus four bytes ends exactly at the size of 8 and is accepted; offset 6 would end at
  // 10 and is refused.
  EXPECT_EQ(_vof_clear_contents(&word32, file_, ranges, contents_, 4), RELOC_OK);
  EXPECT_EQ(vof_get_be32(contents_ + 4), 1u);
  EXPECT_EQ(_vof_clear_contents(&word32, file_, ranges, contents_, 6), RELOC_OUT_OF_RANGE);
}

TEST(RelocSize, CodesAndAbort) {
  // Indexed by size code. The codes are not in order of size: 3 stands for an empty field, 4 for
  // eight bytes and 5 for three bytes.
  const unsigned sizes[] = {1, 2, 4, 0, 8, 3};
  for (unsigned code = 0; code < 6; ++code) {
    vof_reloc_howto h{};
    h.size_code = code;
    EXPECT_EQ(vof_get_reloc_size(&h), sizes[code]);
  }
  vof_reloc_howto bad{};
  // The first code past the table ends the process, so a bad howto cannot pass as some field size.
  bad.size_code = 6;
  EXPECT_EXIT(vof_get_reloc_size(&bad), testing::ExitedWithCode(1), "in vof_get_reloc_size");
}

TEST(RelocField, ThreeByteFieldsFollowTheDataOrder) {
  vof_format_vector little = vof_test::toy_vector("little");
  // Only the data byte order is set, since that is the one the field access has to follow.
  little.data_byte_order = ENDIAN_LITTLE;
  vof *file = vof_test::new_object(&little);
  vof_reloc_howto h{};
  h.size_code = 5;
  uint8_t b[3] = {};
  write_reloc(file, 0x010203, b, &h);
  // Little-endian order puts the lowest byte of 0x010203 first. Reading the field back must give
  // all three bytes again.
  EXPECT_EQ(b[0], 0x03);
  EXPECT_EQ(read_reloc(file, b, &h), 0x010203u);
  _vof_delete_file_object(file);
}

TEST(RelocCodeName, TableEnds) {
  // Names from several places in the table are compared, so a table that is out of step with the
  // codes shows up. Codes 0 and 2354 are the end markers.
  EXPECT_STREQ(vof_reloc_code_name(0), "@@uninitialized@@");
  EXPECT_STREQ(vof_reloc_code_name(VOF_RELOC_32), "VOF_RELOC_32");
  EXPECT_STREQ(vof_reloc_code_name(VOF_RELOC_SPARC_WDISP22), "VOF_RELOC_SPARC_WDISP22");
  EXPECT_STREQ(vof_reloc_code_name(VOF_RELOC_SPARC_TLS_TPOFF64), "VOF_RELOC_SPARC_TLS_TPOFF64");
  EXPECT_STREQ(vof_reloc_code_name(VOF_RELOC_CTOR), "VOF_RELOC_CTOR");
  EXPECT_STREQ(vof_reloc_code_name(2354), "@@overflow: VOF_RELOC_UNUSED@@");
  // The first code after the closing marker and a negative code are both outside the table and
  // give null.
  EXPECT_EQ(vof_reloc_code_name(2355), nullptr);
  EXPECT_EQ(vof_reloc_code_name(-1), nullptr);
  EXPECT_NE(vof_reloc_code_name(1000), nullptr);
}

TEST(DefaultHowto, ConstructorRelocationOn32Bits) {
  vof *file = vof_test::new_object(&binary_vec);
  // The constructor code is the one tried here that has a default, and only while addresses are 32
  // bits wide. With the 64-bit SPARC architecture the same code gives null.
  EXPECT_EQ(vof_default_howto_for_code(file, VOF_RELOC_CTOR), &vof_howto_vrt32);
  EXPECT_EQ(vof_default_howto_for_code(file, VOF_RELOC_32), nullptr);
  file->architecture = vof_find_arch_info(vof_arch_sparc, vof_mach_sparc_v9);
  EXPECT_EQ(vof_default_howto_for_code(file, VOF_RELOC_CTOR), nullptr);
  _vof_delete_file_object(file);
}

}  // namespace

// ---------------------------------------------------------------------------
// Relocating one section's contents for a link order
// ---------------------------------------------------------------------------

namespace {

// Relocations a toy vector hands out, set by each test.
std::vector<vof_reloc_entry *> toy_relocs;

// Gives the size in bytes, not a count, with one extra slot for the null that toy_read_relocs
// stores last.
int64_t toy_reloc_size(vof *, vof_section *) {
  return static_cast<int64_t>((toy_relocs.size() + 1) * sizeof(vof_reloc_entry *));
}

// The array must have the room that toy_reloc_size asks for. The returned count leaves out the
// final null. The tests' own entries are handed out, not copies, so a test can see whether the
// engine changed them.
int64_t toy_read_relocs(vof *, vof_section *, vof_reloc_entry **array, asymbol **) {
  for (size_t i = 0; i < toy_relocs.size(); ++i) array[i] = toy_relocs[i];
  array[toy_relocs.size()] = nullptr;
  return static_cast<int64_t>(toy_relocs.size());
}

// Collects what both callbacks report, in order, so a test can compare or search the text.
std::string link_messages;

// Keeps the format string and ignores the arguments, so tests can look only for the fixed words of
// a message.
void record_error(vof_link_info *, const char *format, ...) { link_messages += format; }
void record_undefined(vof_link_info *, const char *name, vof *, vof_section *, vof_vma, bool) {
  link_messages += std::string("undefined ") + name + "\n";
}

// Runs a whole section through the engine, with a toy vector supplying the relocations and
// callbacks recording the reports. Three symbols cover the cases: defined, in a discarded section,
// and undefined.
class RelocatedContents : public testing::Test {
 protected:
  void SetUp() override {
    vector_ = vof_test::toy_vector("toy");
    vector_.op_reloc_vector_size = toy_reloc_size;
    vector_.op_read_relocs = toy_read_relocs;
    input_ = vof_test::new_object(&vector_, "in.o");
    input_->direction = read_direction;
    input_->architecture = &vof_sparc_arch;
    output_ = vof_test::new_object(&vector_, "out");
    // The contents are in memory, so no file is read. The section name matters too: it makes a
    // cleared field become 1 instead of 0.
    debug_ = vof_new_section_with_flags(input_, ".debug_ranges",
                                        HAS_CONTENTS | CONTENTS_IN_MEMORY | DEBUGGING);
    memset(bytes_, 0xee, sizeof bytes_);
    debug_->contents = bytes_;
    debug_->size = sizeof bytes_;
    debug_->output_section = debug_;
    text_ = vof_new_section_with_flags(input_, ".text", HAS_CONTENTS | CODE);
    // The kept symbol, with value 0x20, therefore resolves to 0x4020.
    text_->vma = 0x4000;
    text_->output_section = text_;
    gone_ = vof_new_section_with_flags(input_, ".text.gone", HAS_CONTENTS | CODE);
    // An input section whose output is the absolute section counts as discarded, so relocations
    // against its symbols are cleared.
    gone_->output_section = vof_abs_section_ptr;
    kept_ = asymbol{input_, "kept", 0x20, SYM_GLOBAL, text_, {}};
    dropped_ = asymbol{input_, "dropped", 0x20, SYM_GLOBAL, gone_, {}};
    undefined_ = asymbol{input_, "nowhere", 0, SYM_GLOBAL, vof_und_section_ptr, {}};
    kept_ptr_ = &kept_;
    dropped_ptr_ = &dropped_;
    undefined_ptr_ = &undefined_;
    callbacks_.report_error = record_error;
    callbacks_.on_undefined = record_undefined;
    info_.callbacks = &callbacks_;
    // The link order names the input section whose relocated contents are asked for.
    order_.kind = link_order_indirect;
    order_.u.indirect.section = debug_;
    // The text is global, so messages from an earlier test have to go before this one starts.
    link_messages.clear();
  }
  void TearDown() override {
    // The list points at entries local to the test body, which are gone by now. It is emptied so
    // that no later test is handed them.
    toy_relocs.clear();
    _vof_delete_file_object(input_);
    _vof_delete_file_object(output_);
  }

  vof_format_vector vector_{};
  vof *input_ = nullptr;
  vof *output_ = nullptr;
  vof_section *debug_ = nullptr, *text_ = nullptr, *gone_ = nullptr;
  // Room for three four-byte fields, at offsets 0, 4 and 8.
  uint8_t bytes_[12];
  asymbol kept_{}, dropped_{}, undefined_{};
  asymbol *kept_ptr_ = nullptr, *dropped_ptr_ = nullptr, *undefined_ptr_ = nullptr;
  vof_link_callbacks callbacks_{};
  vof_link_info info_{};
  vof_link_order order_{};
};

TEST_F(RelocatedContents, AppliesClearsAndReports) {
  vof_reloc_entry applied{&kept_ptr_, 0, 4, &word32};
  vof_reloc_entry cleared{&dropped_ptr_, 4, 0, &word32};
  vof_reloc_entry missing{&undefined_ptr_, 8, 0, &word32};
  toy_relocs = {&applied, &cleared, &missing};
  // A null buffer makes the function allocate the result, which the test must free.
  uint8_t *result =
      vof_get_relocated_section_contents(output_, &info_, &order_, nullptr, false, nullptr);
  ASSERT_NE(result, nullptr);
  // 0x4000 for the section, 0x20 for the symbol and 4 for the addend.
  EXPECT_EQ(vof_get_be32(result), 0x4024u);
  EXPECT_EQ(vof_get_be32(result + 4), 1u);  // a range list keeps its non-zero mark
  // The section keeps its relocation as read, for the next reading.
  EXPECT_EQ(cleared.howto, &word32);
  EXPECT_EQ(cleared.symbol_ref, &dropped_ptr_);
  // An undefined symbol is passed to the callback but does not make the call fail, so the result
  // is still returned.
  EXPECT_EQ(link_messages, "undefined nowhere\n");
  EXPECT_EQ(bytes_[0], 0xee);  // the section's own bytes are not touched
  uint8_t *again =
      vof_get_relocated_section_contents(output_, &info_, &order_, nullptr, false, nullptr);
  ASSERT_NE(again, nullptr);
  // The second pass must match the first, which it could not do if the first had left changes in
  // the entries or in the section.
  EXPECT_EQ(memcmp(result, again, sizeof bytes_), 0);
  free(again);
  free(result);
}

// A relocation that goes into a relocatable output is the cleared one.
TEST_F(RelocatedContents, ClearedRelocationGoesOutUnused) {
  vof_reloc_entry cleared{&dropped_ptr_, 4, 0, &word32};
  toy_relocs = {&cleared};
  // The true argument asks for relocatable output. The entry itself is then changed, unlike in the
  // final link above.
  uint8_t *result =
      vof_get_relocated_section_contents(output_, &info_, &order_, nullptr, true, nullptr);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(vof_get_be32(result + 4), 1u);
  EXPECT_EQ(cleared.howto, &vof_howto_unused);
  // The entry now refers to the absolute section's symbol, so the output does not depend on the
  // discarded one.
  EXPECT_EQ(*cleared.symbol_ref, vof_abs_section_ptr->symbol);
  EXPECT_EQ(cleared.addend, 0u);
  free(result);
}

TEST_F(RelocatedContents, RelocationWithoutSymbolFails) {
  // The entry has no symbol reference at all, which is an error and not the same as an undefined
  // symbol. The call gives null and reports it.
  vof_reloc_entry nothing{nullptr, 0, 0, &word32};
  toy_relocs = {&nothing};
  EXPECT_EQ(vof_get_relocated_section_contents(output_, &info_, &order_, nullptr, false, nullptr),
            nullptr);
  EXPECT_NE(link_messages.find("has no value"), std::string::npos);
}

TEST_F(RelocatedContents, OutOfRangeFieldFails) {
  // Four bytes at offset 10 would end at 14, past the 12 bytes of the section.
  vof_reloc_entry past{&kept_ptr_, 10, 0, &word32};
  toy_relocs = {&past};
  // With the caller's own buffer the failure is still shown by a null result, and the test has
  // nothing to free.
  uint8_t buffer[12];
  EXPECT_EQ(vof_get_relocated_section_contents(output_, &info_, &order_, buffer, false, nullptr),
            nullptr);
  EXPECT_NE(link_messages.find("goes out of range"), std::string::npos);
}

TEST_F(RelocatedContents, NoRelocationsGivesTheContents) {
  uint8_t *result =
      vof_get_relocated_section_contents(output_, &info_, &order_, nullptr, false, nullptr);
  ASSERT_NE(result, nullptr);
  // The result is a separate copy: it is freed here, while bytes_ belongs to the fixture.
  EXPECT_EQ(memcmp(result, bytes_, sizeof bytes_), 0);
  free(result);
}

}  // namespace
