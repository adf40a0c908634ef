// Unit headers and attribute forms: the header fields of each version's
// layout, cut-off headers, and the value size of every form the readers
// share.
#include "vof/dwarf/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/param_name.h"

namespace {

using bytes = std::vector<uint8_t>;

// One unit header as raw bytes, with the values expected from reading it. The bytes are
// big-endian: {0, 0, 0, 0x20} is the length 0x20. The buffers stop at or before the end of the
// header, so the length always claims more than is present; reading the header must not depend on
// the unit's contents being there.
struct header_case {
  std::string name;
  bytes in;
  unsigned version;
  // Passed to the reader separately from the version number, so a row can pair version 5 with the
  // older field order.
  bool version5_layout;
  uint64_t length;
  unsigned offset_size;
  // The older layout stores no unit type, so rows using it expect DW_UT_compile.
  unsigned unit_type;
  uint64_t abbrev_offset;
  unsigned address_size;
  // Expected when the fields need more bytes than the buffer has, which shows as a cursor position
  // beyond the size.
  bool cut_off;
};

class UnitHeader : public testing::TestWithParam<header_case> {};

// The header is read in three steps whose order matters. The initial length comes first because it
// settles offset_size, which in turn sets the width of the abbreviation offset. The caller then
// reads the two-byte version itself, and the last call takes the remaining fields in the order the
// layout flag selects.
TEST_P(UnitHeader, ReadsEachLayout) {
  const header_case &c = GetParam();
  vof_cursor r(c.in.data(), c.in.size(), true);
  dwarf_unit_header h;
  dwarf_read_initial_length(r, h);
  h.version = unsigned(r.field(2));
  EXPECT_EQ(h.version, c.version);
  dwarf_read_unit_header_fields(r, h, c.version5_layout);
  EXPECT_EQ(h.length, c.length);
  EXPECT_EQ(h.offset_size, c.offset_size);
  // The 64-bit format spends four bytes of 0xff before its eight-byte length, hence 12; the 32-bit
  // format has only the four-byte length.
  EXPECT_EQ(h.initial_length_size, c.offset_size == 8 ? 12u : 4u);
  EXPECT_EQ(h.unit_type, c.unit_type);
  EXPECT_EQ(h.abbrev_offset, c.abbrev_offset);
  EXPECT_EQ(h.address_size, c.address_size);
  // A short header is noticed by position alone: the cursor moves on past the end while ok() stays
  // true, as the next check requires even of the cut-off row. Code that tests only ok() would miss
  // it.
  EXPECT_EQ(r.pos() > r.size(), c.cut_off);
  EXPECT_TRUE(r.ok());
}

// After the version, the older layout has the abbreviation offset and then the address size;
// version 5 has unit type, address size, then offset. Reading version 5 bytes in the older order
// therefore takes {1, 4, 0, 0} as the offset 0x01040000 and the following 0 as the address size.
// In the cut-off row two bytes remain after the version where the offset alone needs four.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnitHeader,
    testing::Values(
        header_case{"version 4",
                    {0, 0, 0, 0x20, 0, 4, 0, 0, 0, 0x10, 4},
                    4,
                    false,
                    0x20,
                    4,
                    DW_UT_compile,
                    0x10,
                    4,
                    false},
        header_case{"version 5",
                    {0, 0, 0, 0x20, 0, 5, DW_UT_partial, 8, 0, 0, 0, 0x10},
                    5,
                    true,
                    0x20,
                    4,
                    DW_UT_partial,
                    0x10,
                    8,
                    false},
        header_case{
            "64-bit",
            {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0, 0, 0, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 7, 2},
            3,
            false,
            0x100,
            8,
            DW_UT_compile,
            7,
            2,
            false},
        header_case{"version 5 read in the older layout",
                    {0, 0, 0, 0x20, 0, 5, 1, 4, 0, 0, 0},
                    5,
                    false,
                    0x20,
                    4,
                    DW_UT_compile,
                    0x01040000,
                    0,
                    false},
        header_case{
            "cut off", {0, 0, 0, 0x20, 0, 4, 0, 0}, 4, false, 0x20, 4, DW_UT_compile, 0, 0, true}),
    testsupport::param_names(&header_case::name));

// A form with its expected layout and value size. The size is asked for under versions 2 and 4
// because one form in the table, ref_addr, changes between them.
struct form_case {
  std::string name;
  uint64_t form;
  dwarf_form_layout layout;
  unsigned size_v2;  // address size 8, offset size 4
  unsigned size_v4;
};

class FormShapes : public testing::TestWithParam<form_case> {};

// The arguments after the form are address size, offset size and version. Only the version differs
// between the two size checks, so a differing result can come from nothing else.
TEST_P(FormShapes, SizesByUnit) {
  const form_case &c = GetParam();
  EXPECT_EQ(dwarf_form_shape_of(c.form).layout, c.layout);
  EXPECT_EQ(dwarf_form_value_size(c.form, 8, 4, 2), c.size_v2);
  EXPECT_EQ(dwarf_form_value_size(c.form, 8, 4, 4), c.size_v4);
}

using L = dwarf_form_layout;
// DW_FORM_ref_addr is as wide as an address in version 2 (8) and as an offset in version 4 (4). A
// size of 0 has several meanings: the length must be found in the data (udata, string, block), the
// value takes no bytes there (flag_present, implicit_const), the real form comes first (indirect),
// or the form is unknown. Callers need the layout to tell these apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormShapes,
    testing::Values(form_case{"addr", DW_FORM_addr, L::address, 8, 8},
                    form_case{"ref_addr", DW_FORM_ref_addr, L::ref_addr, 8, 4},
                    form_case{"data1", DW_FORM_data1, L::fixed, 1, 1},
                    form_case{"flag", DW_FORM_flag, L::fixed, 1, 1},
                    form_case{"ref2", DW_FORM_ref2, L::fixed, 2, 2},
                    form_case{"strx3", DW_FORM_strx3, L::fixed, 3, 3},
                    form_case{"data4", DW_FORM_data4, L::fixed, 4, 4},
                    form_case{"ref_sig8", DW_FORM_ref_sig8, L::fixed, 8, 8},
                    form_case{"data16", DW_FORM_data16, L::fixed, 16, 16},
                    form_case{"strp", DW_FORM_strp, L::offset, 4, 4},
                    form_case{"line_strp", DW_FORM_line_strp, L::offset, 4, 4},
                    form_case{"alt strp", DW_FORM_GNU_strp_alt, L::offset, 4, 4},
                    form_case{"udata", DW_FORM_udata, L::uleb, 0, 0},
                    form_case{"sdata", DW_FORM_sdata, L::sleb, 0, 0},
                    form_case{"string", DW_FORM_string, L::string, 0, 0},
                    form_case{"block", DW_FORM_block, L::block, 0, 0},
                    form_case{"exprloc", DW_FORM_exprloc, L::block, 0, 0},
                    form_case{"flag_present", DW_FORM_flag_present, L::none, 0, 0},
                    form_case{"implicit_const", DW_FORM_implicit_const, L::implicit, 0, 0},
                    form_case{"indirect", DW_FORM_indirect, L::indirect, 0, 0},
                    form_case{"unknown", 0x7f, L::unknown, 0, 0}),
    testsupport::param_names(&form_case::name));

// The result is the width of the length field, not of the block. It is 0 for DW_FORM_block and
// DW_FORM_exprloc, whose length is a ULEB128 and so has no fixed width.
TEST(FormShapes, BlockLengthFields) {
  EXPECT_EQ(dwarf_block_length_size(DW_FORM_block1), 1u);
  EXPECT_EQ(dwarf_block_length_size(DW_FORM_block2), 2u);
  EXPECT_EQ(dwarf_block_length_size(DW_FORM_block4), 4u);
  EXPECT_EQ(dwarf_block_length_size(DW_FORM_block), 0u);
  EXPECT_EQ(dwarf_block_length_size(DW_FORM_exprloc), 0u);
}

// One attribute/form pair from an abbreviation declaration, read on its own.
struct spec_case {
  std::string name;
  bytes in;
  dwarf_reading mode;
  // Whether a constant follows DW_FORM_implicit_const in the bytes; when false the reader leaves
  // it unread and reports 0.
  bool implicit_consts;
  uint64_t attribute, form;
  int64_t implicit_const;
  // Cursor position afterwards, which shows how many bytes the pair used.
  size_t end;
};

class AttrSpec : public testing::TestWithParam<spec_case> {};

TEST_P(AttrSpec, ReadsEachMode) {
  const spec_case &c = GetParam();
  vof_cursor r(c.in.data(), c.in.size(), true);
  dwarf_attr_spec spec = dwarf_read_attr_spec(r, c.mode, c.implicit_consts);
  EXPECT_EQ(spec.attribute, c.attribute);
  EXPECT_EQ(spec.form, c.form);
  EXPECT_EQ(spec.implicit_const, c.implicit_const);
  EXPECT_EQ(r.pos(), c.end);
  EXPECT_TRUE(r.ok()) << "a cut-off attribute/form pair leaves no failed cursor";
}

// ULEB128 holds seven bits a byte, low bits first: {0x87, 0x40} is 7 + (0x40 << 7) = 0x2007. The
// implicit constant is signed, so 0x7f reads as -1; with constants turned off the same bytes end
// at 2 instead of 3. In the cut-off rows the form's last byte announces another that is not there.
// The lenient row keeps the bits already read, so 0x81 gives form 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttrSpec,
    testing::Values(spec_case{"plain",
                              {DW_AT_name, DW_FORM_strp},
                              dwarf_reading::strict,
                              true,
                              DW_AT_name,
                              DW_FORM_strp,
                              0,
                              2},
                    spec_case{"two-byte attribute",
                              {0x87, 0x40, DW_FORM_data1},
                              dwarf_reading::lenient,
                              false,
                              0x2007,
                              DW_FORM_data1,
                              0,
                              3},
                    spec_case{"implicit constant",
                              {DW_AT_decl_file, DW_FORM_implicit_const, 0x7f},
                              dwarf_reading::strict,
                              true,
                              DW_AT_decl_file,
                              DW_FORM_implicit_const,
                              -1,
                              3},
                    spec_case{"implicit constant not read before version 5",
                              {DW_AT_decl_file, DW_FORM_implicit_const, 0x7f},
                              dwarf_reading::lenient,
                              false,
                              DW_AT_decl_file,
                              DW_FORM_implicit_const,
                              0,
                              2},
                    spec_case{"end of list", {0, 0}, dwarf_reading::strict, true, 0, 0, 0, 2},
                    spec_case{"cut off, strict",
                              {DW_AT_name, 0x80},
                              dwarf_reading::strict,
                              true,
                              DW_AT_name,
                              0,
                              0,
                              2},
                    spec_case{"cut off, lenient",
                              {DW_AT_name, 0x81},
                              dwarf_reading::lenient,
                              true,
                              DW_AT_name,
                              1,
                              0,
                              2}),
    testsupport::param_names(&spec_case::name));

// Abbreviation tables through the one reader: what each reading mode
// makes of a table that ends, is cut off, or repeats a number.
struct abbrev_case {
  std::string name;
  std::vector<uint8_t> in;
  dwarf_reading mode;
  dwarf_abbrev_end end;
  // The 0/0 pair that closes a list appears in the text when the reader passes it on, so its
  // absence is checked too.
  std::string decls;  // "number:tag:children:attribute/form[=const],..." per declaration
  size_t pos;
};

class AbbrevTable : public testing::TestWithParam<abbrev_case> {};

// The reader gets two callbacks: one asks whether a number is already known, the other receives
// each finished declaration. They share `seen`, which the second fills, so a number counts as
// known only once its declaration has been delivered.
TEST_P(AbbrevTable, DeclarationsAndEnd) {
  const abbrev_case &c = GetParam();
  vof_cursor r(c.in.data(), c.in.size(), true);
  std::vector<uint64_t> seen;
  std::string decls;
  dwarf_abbrev_end end = dwarf_read_abbrev_table(
      r, c.mode, true,
      [&](uint64_t n) { return std::find(seen.begin(), seen.end(), n) != seen.end(); },
      [&](dwarf_abbrev_decl &&d) {
        seen.push_back(d.number);
        decls += std::to_string(d.number) + ":" + std::to_string(d.tag) + ":" +
                 std::to_string(d.children);
        for (const dwarf_attr_spec &s : d.specs) {
          decls += " " + std::to_string(s.attribute) + "/" + std::to_string(s.form);
          // The constant is printed for this form alone, so rows with other forms make no claim
          // about that field.
          if (s.form == DW_FORM_implicit_const) decls += "=" + std::to_string(s.implicit_const);
        }
        decls += ";";
      });
  EXPECT_EQ(end, c.end);
  EXPECT_EQ(decls, c.decls);
  EXPECT_EQ(r.pos(), c.pos);
}

const auto strict = dwarf_reading::strict;
const auto lenient = dwarf_reading::lenient;

// The terminated row stops at 13, leaving 0x55 unread. A repeated number ends reading just after
// the number itself (position 6), and its declaration is not delivered. Strict reading fills a
// cut-off declaration with zeros, giving 3/0 and then 0/0. Lenient reading delivers the pairs it
// completed, without 0/0, but nothing if the head is incomplete. It also reports cut_off_head when
// the terminating 0 is the last byte of the data, although the declaration before it was
// delivered.
INSTANTIATE_TEST_SUITE_P(Cases, AbbrevTable,
                         testing::Values(abbrev_case{"terminated",
                                                     {1, 0x11, 1, 0x03, 0x08, 0, 0, 2, 0x2e, 0, 0,
                                                      0, 0, 0x55},
                                                     strict,
                                                     dwarf_abbrev_end::terminator,
                                                     "1:17:1 3/8 0/0;2:46:0 0/0;",
                                                     13},
                                         abbrev_case{"implicit constant",
                                                     {1, 0x34, 0, 0x3b, 0x21, 0x7f, 0, 0, 0},
                                                     strict,
                                                     dwarf_abbrev_end::terminator,
                                                     "1:52:0 59/33=-1 0/0;",
                                                     9},
                                         abbrev_case{"repeated number",
                                                     {1, 0x11, 0, 0, 0, 1, 0x2e, 0, 0, 0},
                                                     strict,
                                                     dwarf_abbrev_end::known_number,
                                                     "1:17:0 0/0;",
                                                     6},
                                         abbrev_case{"strict cut-off reads zeros",
                                                     {1, 0x11, 1, 0x03},
                                                     strict,
                                                     dwarf_abbrev_end::data_end,
                                                     "1:17:1 3/0 0/0;",
                                                     4},
                                         abbrev_case{"lenient cut-off in specs",
                                                     {1, 0x11, 1, 0x03, 0x08, 0},
                                                     lenient,
                                                     dwarf_abbrev_end::cut_off_pairs,
                                                     "1:17:1 3/8;",
                                                     6},
                                         abbrev_case{"lenient cut-off in the head",
                                                     {1, 0x11},
                                                     lenient,
                                                     dwarf_abbrev_end::cut_off_head,
                                                     "",
                                                     2},
                                         abbrev_case{"lenient terminator as the last byte",
                                                     {1, 0x11, 0, 0, 0, 0},
                                                     lenient,
                                                     dwarf_abbrev_end::cut_off_head,
                                                     "1:17:0 0/0;",
                                                     6}),
                         testsupport::param_names(&abbrev_case::name));

}  // namespace
