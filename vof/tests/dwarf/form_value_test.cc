// The shared attribute-value decoder: each form's value and the bytes it
// takes, every cut-off prefix of each refused as truncated without a read
// past it (the prefixes are copies of their own size, so a sanitizer build
// catches any), unknown forms, the indirection bound and the address sizes.
#include "vof/dwarf/form_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/param_name.h"

namespace {

using bytes = std::vector<uint8_t>;

// The fields are address size, offset size and version, in that order.
constexpr dwarf_form_unit unit32{4, 4, 5};
constexpr dwarf_form_unit unit64{8, 8, 5};
// An address size of 2 beside an offset size of 4 shows which one ref_addr follows: in version 2
// it is the address size, so the ref_addr_v2 case takes two bytes.
constexpr dwarf_form_unit unit_v2{2, 4, 2};

// One form and its expected reading. `u` holds a block's length but stays 0 for strings and
// data16, whose contents are in `data`; `consumed` includes length prefixes and a string's NUL,
// which `data` leaves out.
struct value_case {
  std::string name;
  uint64_t form;
  bytes in;
  uint64_t u;
  int64_t s = 0;
  size_t consumed;
  bytes data = {};            // the block, data16 or string bytes
  // Set for the indirect cases, where the value must report the form found in the input and not
  // DW_FORM_indirect.
  uint64_t decoded_form = 0;  // 0: the form itself
  dwarf_form_unit unit = unit32;
  bool big_endian = true;
  int64_t implicit_const = 0;
};

class FormValue : public testing::TestWithParam<value_case> {};

TEST_P(FormValue, ValueAndSize) {
  const value_case &c = GetParam();
  vof_cursor in(c.in.data(), c.in.size(), c.big_endian);
  dwarf_form_value v;
  ASSERT_EQ(dwarf_read_form_value(in, c.form, c.implicit_const, c.unit, dwarf_reading::strict, &v),
            dwarf_form_status::ok);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(v.form, c.decoded_form != 0 ? c.decoded_form : c.form);
  EXPECT_EQ(v.u, c.u);
  EXPECT_EQ(v.s, c.s);
  // Compares contents, so a string is expected without its NUL: 'a' 'b' 0 consumes 3 bytes and
  // yields 2.
  EXPECT_EQ(bytes(v.bytes.begin(), v.bytes.end()), c.data);
  EXPECT_EQ(in.pos(), c.consumed);
  EXPECT_FALSE(v.overflow);

  // The dumps' reading gives the same value from whole bytes.
  vof_cursor lenient(c.in.data(), c.in.size(), c.big_endian);
  dwarf_form_value l;
  EXPECT_EQ(
      dwarf_read_form_value(lenient, c.form, c.implicit_const, c.unit, dwarf_reading::lenient, &l),
      dwarf_form_status::ok);
  EXPECT_EQ(l.u, c.u);
  EXPECT_EQ(l.s, c.s);
  EXPECT_EQ(lenient.pos(), c.consumed);
}

TEST_P(FormValue, EveryCutOffPrefixIsTruncated) {
  const value_case &c = GetParam();
  // Forms that take no bytes, flag_present and implicit_const, have no shorter prefix, and the
  // loop does not run for them.
  for (size_t n = 0; n < c.consumed; ++n) {
    SCOPED_TRACE("prefix of " + std::to_string(n) + " bytes");
    // A heap copy of exactly n bytes: a read past it is a sanitizer report.
    std::vector<uint8_t> prefix(c.in.begin(), c.in.begin() + long(n));
    vof_cursor in(prefix.data(), prefix.size(), c.big_endian);
    dwarf_form_value v;
    EXPECT_EQ(
        dwarf_read_form_value(in, c.form, c.implicit_const, c.unit, dwarf_reading::strict, &v),
        dwarf_form_status::truncated);
    EXPECT_TRUE(in.failed());
    // Nothing half-read is left in the value. A block1 of length 2 cut after its first data byte
    // has had its length read, yet `u` is still 0.
    EXPECT_EQ(v.u, 0u);
    EXPECT_TRUE(v.bytes.empty());
    // A strict cursor may stop after a length it could read, but not beyond the bytes given; the
    // lenient one is not held to this.
    EXPECT_LE(in.pos(), n);

    // Lenient reading reports the cut as well. What it puts in `u` is left open here, since a
    // short field gives the bytes present; only the view it hands out must lie inside the prefix.
    vof_cursor lenient(prefix.data(), prefix.size(), c.big_endian);
    dwarf_form_value l;
    EXPECT_EQ(dwarf_read_form_value(lenient, c.form, c.implicit_const, c.unit,
                                    dwarf_reading::lenient, &l),
              dwarf_form_status::truncated);
    EXPECT_TRUE(l.bytes.empty() || (l.bytes.data() >= prefix.data() &&
                                    l.bytes.data() + l.bytes.size() <= prefix.data() + n));
  }
}

// Skipping passes over what reading takes, and stops on the same cut-off
// prefixes where reading does.
TEST_P(FormValue, SkipTakesWhatReadingTakes) {
  // Skipping is given neither the implicit constant nor a reading mode, as it makes no value. It
  // still needs the unit, because addresses and offsets take their width from it.
  const value_case &c = GetParam();
  vof_cursor in(c.in.data(), c.in.size(), c.big_endian);
  EXPECT_EQ(dwarf_skip_form_value(in, c.form, c.unit), dwarf_form_status::ok);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.pos(), c.consumed);
  for (size_t n = 0; n < c.consumed; ++n) {
    SCOPED_TRACE("prefix of " + std::to_string(n) + " bytes");
    std::vector<uint8_t> prefix(c.in.begin(), c.in.begin() + long(n));
    vof_cursor skipped(prefix.data(), prefix.size(), c.big_endian);
    vof_cursor read(prefix.data(), prefix.size(), c.big_endian);
    dwarf_form_value v;
    EXPECT_EQ(dwarf_skip_form_value(skipped, c.form, c.unit), dwarf_form_status::truncated);
    // Only the place where the cursor stops is wanted from this read; its status is checked in
    // EveryCutOffPrefixIsTruncated.
    static_cast<void>(
        dwarf_read_form_value(read, c.form, c.implicit_const, c.unit, dwarf_reading::strict, &v));
    EXPECT_TRUE(skipped.failed());
    // Equal positions matter on failure too: both must stop after a block's length when the block
    // itself is missing, not one before it and one after.
    EXPECT_EQ(skipped.pos(), read.pos());
  }
}

// Both the input and the expected bytes of the data16 case; 16 bytes do not fit in `u`, which
// stays 0.
const bytes sixteen = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Takes the case by value and changes one field, so an entry of the table can set its unit without
// spelling out the defaults that come before it.
value_case with_unit(value_case c, dwarf_form_unit unit) {
  c.unit = unit;
  return c;
}

// The abbreviation's constant of DW_FORM_implicit_const.
value_case with_constant(value_case c, int64_t constant) {
  c.implicit_const = constant;
  return c;
}

// Signed forms fill both numbers: sdata 0x7f gives s = -1 and the same bits in `u`. The LEB128
// cases of two bytes show the carry: 0x90 0x01 is 0x10 + (1 << 7) = 0x90. Behind DW_FORM_indirect,
// implicit_const takes its constant from the input, where 0x7e is -2, and not from the
// abbreviation's, which is 0 in that case.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormValue,
    testing::Values(
        value_case{"addr", DW_FORM_addr, {0x12, 0x34, 0x56, 0x78}, 0x12345678, 0, 4},
        with_unit({"addr_64", DW_FORM_addr, {0, 0, 0, 1, 0, 0, 0, 2}, 0x100000002, 0, 8}, unit64),
        value_case{"data1", DW_FORM_data1, {0xff}, 0xff, 0, 1},
        value_case{"data2", DW_FORM_data2, {0x01, 0x02}, 0x102, 0, 2},
        value_case{"data2_little", DW_FORM_data2, {0x01, 0x02}, 0x201, 0, 2, {}, 0, unit32, false},
        value_case{"data4", DW_FORM_data4, {0, 0, 1, 0}, 0x100, 0, 4},
        value_case{"data8", DW_FORM_data8, {0, 0, 0, 0, 0, 0, 0, 9}, 9, 0, 8},
        value_case{"data16", DW_FORM_data16, sixteen, 0, 0, 16, sixteen},
        value_case{"flag", DW_FORM_flag, {1}, 1, 0, 1},
        value_case{"flag_present", DW_FORM_flag_present, {}, 1, 0, 0},
        value_case{"sdata", DW_FORM_sdata, {0x7f}, uint64_t(-1), -1, 1},
        value_case{"sdata_two_bytes", DW_FORM_sdata, {0x80, 0x7f}, uint64_t(-128), -128, 2},
        value_case{"udata", DW_FORM_udata, {0xe5, 0x8e, 0x26}, 624485, 0, 3},
        with_constant({"implicit_const", DW_FORM_implicit_const, {}, uint64_t(-5), -5, 0}, -5),
        value_case{"string", DW_FORM_string, {'a', 'b', 0}, 0, 0, 3, {'a', 'b'}},
        value_case{"string_empty", DW_FORM_string, {0}, 0, 0, 1},
        value_case{"strp", DW_FORM_strp, {0, 0, 0, 0x10}, 0x10, 0, 4},
        with_unit({"strp_64", DW_FORM_strp, {0, 0, 0, 1, 0, 0, 0, 0}, 0x100000000, 0, 8}, unit64),
        value_case{"line_strp", DW_FORM_line_strp, {0, 0, 0, 0x20}, 0x20, 0, 4},
        value_case{"strp_sup", DW_FORM_strp_sup, {0, 0, 0, 0x30}, 0x30, 0, 4},
        value_case{"GNU_strp_alt", DW_FORM_GNU_strp_alt, {0, 0, 0, 0x40}, 0x40, 0, 4},
        value_case{"sec_offset", DW_FORM_sec_offset, {0, 0, 1, 1}, 0x101, 0, 4},
        with_unit({"sec_offset_64", DW_FORM_sec_offset, {0, 0, 0, 0, 0, 0, 0, 7}, 7, 0, 8}, unit64),
        with_unit({"ref_addr_v2", DW_FORM_ref_addr, {0x12, 0x34}, 0x1234, 0, 2}, unit_v2),
        value_case{"ref_addr", DW_FORM_ref_addr, {0, 0, 0x12, 0x34}, 0x1234, 0, 4},
        value_case{"ref1", DW_FORM_ref1, {0x10}, 0x10, 0, 1},
        value_case{"ref2", DW_FORM_ref2, {0, 0x10}, 0x10, 0, 2},
        value_case{"ref4", DW_FORM_ref4, {0, 0, 0, 0x10}, 0x10, 0, 4},
        value_case{"ref8", DW_FORM_ref8, {0, 0, 0, 0, 0, 0, 0, 0x10}, 0x10, 0, 8},
        value_case{"ref_udata", DW_FORM_ref_udata, {0x90, 0x01}, 0x90, 0, 2},
        value_case{
            "ref_sig8", DW_FORM_ref_sig8, {1, 2, 3, 4, 5, 6, 7, 8}, 0x0102030405060708, 0, 8},
        value_case{"ref_sup4", DW_FORM_ref_sup4, {0, 0, 0, 5}, 5, 0, 4},
        value_case{"ref_sup8", DW_FORM_ref_sup8, {0, 0, 0, 0, 0, 0, 0, 6}, 6, 0, 8},
        value_case{"GNU_ref_alt", DW_FORM_GNU_ref_alt, {0, 0, 0, 7}, 7, 0, 4},
        value_case{"strx", DW_FORM_strx, {0x81, 0x01}, 0x81, 0, 2},
        value_case{"strx1", DW_FORM_strx1, {3}, 3, 0, 1},
        value_case{"strx2", DW_FORM_strx2, {1, 2}, 0x102, 0, 2},
        value_case{"strx3", DW_FORM_strx3, {1, 2, 3}, 0x10203, 0, 3},
        value_case{"strx3_little", DW_FORM_strx3, {1, 2, 3}, 0x30201, 0, 3, {}, 0, unit32, false},
        value_case{"strx4", DW_FORM_strx4, {0, 1, 0, 0}, 0x10000, 0, 4},
        value_case{"GNU_str_index", DW_FORM_GNU_str_index, {5}, 5, 0, 1},
        value_case{"addrx", DW_FORM_addrx, {0x7f}, 0x7f, 0, 1},
        value_case{"addrx1", DW_FORM_addrx1, {4}, 4, 0, 1},
        value_case{"addrx2", DW_FORM_addrx2, {0, 4}, 4, 0, 2},
        value_case{"addrx3", DW_FORM_addrx3, {0, 0, 4}, 4, 0, 3},
        value_case{"addrx4", DW_FORM_addrx4, {0, 0, 0, 4}, 4, 0, 4},
        value_case{"GNU_addr_index", DW_FORM_GNU_addr_index, {0x80, 0x02}, 0x100, 0, 2},
        value_case{"loclistx", DW_FORM_loclistx, {2}, 2, 0, 1},
        value_case{"rnglistx", DW_FORM_rnglistx, {3}, 3, 0, 1},
        value_case{"block1", DW_FORM_block1, {2, 0xaa, 0xbb}, 2, 0, 3, {0xaa, 0xbb}},
        value_case{"block2", DW_FORM_block2, {0, 1, 0xcc}, 1, 0, 3, {0xcc}},
        value_case{"block4", DW_FORM_block4, {0, 0, 0, 1, 0xdd}, 1, 0, 5, {0xdd}},
        value_case{"block", DW_FORM_block, {1, 0xee}, 1, 0, 2, {0xee}},
        value_case{"block_empty", DW_FORM_block, {0}, 0, 0, 1},
        value_case{"exprloc", DW_FORM_exprloc, {1, 0x9c}, 1, 0, 2, {0x9c}},
        value_case{"indirect_data1",
                   DW_FORM_indirect,
                   {DW_FORM_data1, 0x2a},
                   0x2a,
                   0,
                   2,
                   {},
                   DW_FORM_data1},
        value_case{"indirect_implicit_const",
                   DW_FORM_indirect,
                   {DW_FORM_implicit_const, 0x7e},
                   uint64_t(-2),
                   -2,
                   2,
                   {},
                   DW_FORM_implicit_const}),
    testsupport::param_names(&value_case::name));

TEST(FormValueErrors, UnknownFormReadsNothing) {
  const bytes in = {1, 2, 3, 4};
  // Numbers inside the standard range as well as outside it. The last does not fit in 32 bits, so
  // a form narrowed on the way would fail the check of v.form.
  for (uint64_t form :
       {uint64_t{0}, uint64_t{0x02}, uint64_t{0x7f}, uint64_t{0x1f22}, uint64_t{1} << 40}) {
    SCOPED_TRACE(form);
    for (dwarf_reading mode : {dwarf_reading::strict, dwarf_reading::lenient}) {
      vof_cursor r(in.data(), in.size(), true);
      dwarf_form_value v;
      EXPECT_EQ(dwarf_read_form_value(r, form, 0, unit32, mode, &v),
                dwarf_form_status::unknown_form);
      EXPECT_EQ(v.form, form);
      EXPECT_EQ(r.pos(), 0u);
      // The cursor is neither moved nor failed, so the status alone carries the refusal. A caller
      // cannot go on to the next attribute, since the width of this one is not known.
      EXPECT_TRUE(r.ok());
    }
  }
}

// A chain of DW_FORM_indirect is followed only as far as the caller allows,
// so a run of them ends however long it is.
TEST(FormValueErrors, IndirectionIsBounded) {
  // The first DW_FORM_indirect is the form argument and the second is the first byte of the input,
  // so two steps lie before data1.
  const bytes in = {DW_FORM_indirect, DW_FORM_data1, 0x11};
  vof_cursor r(in.data(), in.size(), true);
  dwarf_form_value v;
  // A limit of 1 is used up by the argument itself, and the second indirect found in the input is
  // refused.
  EXPECT_EQ(dwarf_read_form_value(r, DW_FORM_indirect, 0, unit32, dwarf_reading::strict, &v, 1),
            dwarf_form_status::indirect_too_deep);
  // One more step reaches data1, which reads 0x11; the cursor ends at 3 after two form numbers and
  // the value.
  vof_cursor again(in.data(), in.size(), true);
  EXPECT_EQ(dwarf_read_form_value(again, DW_FORM_indirect, 0, unit32, dwarf_reading::strict, &v, 2),
            dwarf_form_status::ok);
  EXPECT_EQ(v.u, 0x11u);
  EXPECT_EQ(again.pos(), 3u);
  // With a limit of 0 even the first step is refused, before a byte is read.
  vof_cursor none(in.data(), in.size(), true);
  EXPECT_EQ(dwarf_read_form_value(none, DW_FORM_indirect, 0, unit32, dwarf_reading::strict, &v, 0),
            dwarf_form_status::indirect_too_deep);
  EXPECT_EQ(none.pos(), 0u);
}

// A length field is never trusted past the view, and nothing is made of it.
TEST(FormValueErrors, HugeBlockLengthIsTruncated) {
  // Claims a block of 0xffffffff bytes where two are present. A check that added the length to the
  // position could wrap on a narrow type; the length has to be held against what remains.
  const bytes in = {0xff, 0xff, 0xff, 0xff, 1, 2};
  vof_cursor r(in.data(), in.size(), true);
  dwarf_form_value v;
  EXPECT_EQ(dwarf_read_form_value(r, DW_FORM_block4, 0, unit32, dwarf_reading::strict, &v),
            dwarf_form_status::truncated);
  EXPECT_EQ(r.pos(), 4u);  // after the length whose bytes are missing
  EXPECT_TRUE(v.bytes.empty());

  // Eleven bytes of seven one-bits make 77 bits, more than 64 can hold. The number is still read
  // to its last byte, and the block it announces is then missing.
  const bytes leb = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f, 0};
  vof_cursor l(leb.data(), leb.size(), true);
  EXPECT_EQ(dwarf_read_form_value(l, DW_FORM_block, 0, unit32, dwarf_reading::strict, &v),
            dwarf_form_status::truncated);
  // Overflow is told apart from the status: the result is truncated because of the missing block,
  // and the flag says that the length itself did not fit.
  EXPECT_TRUE(v.overflow);
}

TEST(FormValueErrors, AddressSizes) {
  const bytes in = {1, 2, 3, 4};
  // Version 2 is needed for both forms to meet the odd size of 3; from version 3 on, ref_addr
  // takes the offset size, which is a valid 4 here.
  const dwarf_form_unit odd{3, 4, 2};
  for (uint64_t form : {uint64_t{DW_FORM_addr}, uint64_t{DW_FORM_ref_addr}}) {
    vof_cursor r(in.data(), in.size(), true);
    dwarf_form_value v;
    EXPECT_EQ(dwarf_read_form_value(r, form, 0, odd, dwarf_reading::strict, &v),
              dwarf_form_status::bad_address_size);
    // The size is refused before the read, so the cursor has not moved.
    EXPECT_EQ(r.pos(), 0u);
    // The dumps show what such a unit holds.
    vof_cursor lenient(in.data(), in.size(), true);
    EXPECT_EQ(dwarf_read_form_value(lenient, form, 0, odd, dwarf_reading::lenient, &v),
              dwarf_form_status::ok);
    // Three bytes are taken as a big-endian number, 01 02 03, and the fourth is left alone.
    EXPECT_EQ(v.u, 0x10203u);
  }
}

// Lenient reading takes a short field as the bytes there are and moves on
// by its width, as the dumps always have.
TEST(FormValueErrors, LenientShortField) {
  const bytes in = {0xab, 0xcd};
  vof_cursor r(in.data(), in.size(), true);
  dwarf_form_value v;
  EXPECT_EQ(dwarf_read_form_value(r, DW_FORM_data4, 0, unit32, dwarf_reading::lenient, &v),
            dwarf_form_status::truncated);
  // The two bytes present form the number, with no zeros put in for the missing two; a strict read
  // of the same input leaves `u` at 0.
  EXPECT_EQ(v.u, 0xabcdu);
  // Past the end of the 2-byte input, so a lenient caller must not use the position as an index
  // without a bounds check.
  EXPECT_EQ(r.pos(), 4u);
}

// Zero is a true size, for forms whose value lies outside the entry, and -1 means that there is no
// fixed size. Callers must test for a negative result and not for zero. An unknown form such as
// 0x7f gives -1 too, so this answer alone does not tell it from a variable-length one.
TEST(FormValueErrors, FixedSizeTable) {
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_addr, unit64), 8);
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_ref_addr, unit_v2), 2);
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_strp, unit64), 8);
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_data16, unit32), 16);
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_strx3, unit32), 3);
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_flag_present, unit32), 0);
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_implicit_const, unit32), 0);
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_udata, unit32), -1);
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_string, unit32), -1);
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_block1, unit32), -1);
  EXPECT_EQ(dwarf_form_fixed_size(DW_FORM_indirect, unit32), -1);
  EXPECT_EQ(dwarf_form_fixed_size(0x7f, unit32), -1);
}

// The values read in line are the full path's to the byte: every form,
// over units of every shape, whole and cut-off inputs, in both byte orders,
// from a cursor already failed too; skipping agrees on the status and where
// the cursor stops.
TEST(FormValueErrors, InLineReadsAreTheFullPaths) {
  // Starts that mean different things to different forms: a LEB128 of three bytes, one too long
  // for 64 bits, a block4 of 3 with all its bytes, a block1 of 2 with one missing, a string
  // without its NUL, and 0x40, which is 64 unsigned and -64 signed.
  const std::vector<bytes> inputs = {
      {0x05, 0x00, 'x', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
      {0x81, 0x80, 0x01, 0xaa, 0xbb, 0xcc, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
      {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f, 0},
      {0x00, 0x00, 0x00, 0x03, 1, 2, 3},
      {0x02, 0xaa},
      {'a', 'b'},
      {0x40},
  };
  // Sizes such as 3 for an address and 2 for an offset are here on purpose: the two paths must
  // agree on refusing or reading them as well.
  const dwarf_form_unit units[] = {unit32,    unit64,    unit_v2,  {3, 4, 2},
                                   {8, 4, 3}, {4, 2, 5}, {1, 8, 2}};
  std::vector<uint64_t> forms;
  // Runs over the unassigned numbers too, such as 0 and 0x02, so unknown forms are compared as
  // well as known ones. The GNU forms lie far above this run and are added by name.
  for (uint64_t f = 0; f <= 0x2d; ++f) forms.push_back(f);
  for (uint64_t f :
       {DW_FORM_GNU_addr_index, DW_FORM_GNU_str_index, DW_FORM_GNU_ref_alt, DW_FORM_GNU_strp_alt})
    forms.push_back(f);
  for (uint64_t form : forms) {
    for (const dwarf_form_unit &unit : units) {
      for (const bytes &input : inputs) {
        // Includes n of 0 and the whole input, so each form is met with nothing to read and with
        // the bytes as listed.
        for (size_t n = 0; n <= input.size(); ++n) {
          for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(testing::Message()
                         << "form " << form << ", unit " << unit.address_size << "/"
                         << unit.offset_size << "/v" << unit.version << ", input "
                         << &input - inputs.data() << ", " << n << " bytes, variant " << variant);
            std::vector<uint8_t> prefix(input.begin(), input.begin() + long(n));
            // Variant 0 is big-endian, 1 is little-endian, and 2 is big-endian with the cursor
            // failed before the read.
            bool big = variant != 1;
            vof_cursor a(prefix.data(), prefix.size(), big);
            if (variant == 2) a.fail();
            // Copied after the possible fail(), so that all three cursors start in the same state
            // and over the same bytes.
            vof_cursor b = a, c = a;
            dwarf_form_value in_line, full;
            dwarf_form_status got =
                dwarf_read_form_value(a, form, -3, unit, dwarf_reading::strict, &in_line);
            dwarf_form_status want =
                dwarf_form_detail::read_any(b, form, -3, unit, dwarf_reading::strict, &full, 1);
            // Ends the whole test at the first difference in status, as comparing the values would
            // then say little.
            ASSERT_EQ(got, want);
            EXPECT_EQ(in_line.form, full.form);
            EXPECT_EQ(in_line.u, full.u);
            EXPECT_EQ(in_line.s, full.s);
            // Compares addresses, not contents: both views must point at the same place in
            // `prefix`, and an empty view must match in its pointer too.
            EXPECT_EQ(in_line.bytes.data(), full.bytes.data());
            EXPECT_EQ(in_line.bytes.size(), full.bytes.size());
            EXPECT_EQ(in_line.data_pos, full.data_pos);
            EXPECT_EQ(in_line.overflow, full.overflow);
            EXPECT_EQ(a.pos(), b.pos());
            EXPECT_EQ(a.failed(), b.failed());
            // The skip is held to the full path's status and stop even from a failed cursor, so a
            // caller can swap a read whose value it does not want for a skip.
            EXPECT_EQ(dwarf_skip_form_value(c, form, unit), want);
            EXPECT_EQ(c.pos(), b.pos());
            EXPECT_EQ(c.failed(), b.failed());
          }
        }
      }
    }
  }
}

}  // namespace
