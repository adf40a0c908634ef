// The bounds-checked byte cursor: fixed-width reads at and past the end, the
// sticky error, LEB128 (overlong and truncated), strings without terminator,
// sub-cursors and windows, and both byte orders.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/support/bytes.h"

namespace {

using bytes = std::vector<uint8_t>;

// Big-endian unless a test says otherwise. The cursor gets just a pointer and a length, so the
// vector has to outlive it.
vof_cursor over(const bytes &b, bool big = true) { return vof_cursor(b.data(), b.size(), big); }

// One fixed-width read on a view of a given length, after skipping `skip`.
struct width_case {
  std::string name;
  unsigned width;
  size_t view;
  size_t skip;
  bool fits;
};

class CursorWidths : public testing::TestWithParam<width_case> {};

// The bytes are 0x5a rather than 0, so a successful read cannot be mistaken for the 0 that a
// refused one returns.
TEST_P(CursorWidths, ReadsInsideAndRefusesPastTheEnd) {
  const width_case &c = GetParam();
  bytes data(c.view, 0x5a);
  vof_cursor cur = over(data);
  ASSERT_TRUE(cur.skip(c.skip));
  uint64_t v = cur.uval(c.width);
  if (c.fits) {
    EXPECT_TRUE(cur.ok());
    EXPECT_EQ(cur.pos(), c.skip + c.width);
    EXPECT_NE(v, 0u);
  } else {
    EXPECT_TRUE(cur.failed());
    EXPECT_EQ(v, 0u);
    EXPECT_EQ(cur.pos(), c.skip) << "a failed read leaves the position alone";
  }
}

// Most failing rows leave fewer bytes than the width: "u24 one short" skips 2 of 4 and has two
// left. Widths 0 and 9 are refused although the view has room for them.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorWidths,
    testing::Values(
        width_case{"u8 last byte", 1, 4, 3, true}, width_case{"u8 at end", 1, 4, 4, false},
        width_case{"u16 exact", 2, 2, 0, true}, width_case{"u16 one short", 2, 3, 2, false},
        width_case{"u24 exact", 3, 5, 2, true}, width_case{"u24 one short", 3, 4, 2, false},
        width_case{"u32 exact", 4, 8, 4, true}, width_case{"u32 one short", 4, 7, 4, false},
        width_case{"u32 empty view", 4, 0, 0, false}, width_case{"u64 exact", 8, 8, 0, true},
        width_case{"u64 one short", 8, 7, 0, false}, width_case{"width 0", 0, 8, 0, false},
        width_case{"width 9", 9, 16, 0, false}),
    testsupport::param_names(&width_case::name));

// Six bytes hold one u32 and a half, so the second read fails at position 4. From then on even
// requests for nothing, such as skip(0) and has(0), are refused, and sub and window hand out
// failed cursors. A parser can thus read a run of fields and test once at the end.
TEST(Cursor, ErrorIsSticky) {
  bytes data{1, 2, 3, 4, 5, 6};
  vof_cursor c = over(data);
  EXPECT_EQ(c.u32(), 0x01020304u);
  EXPECT_EQ(c.u32(), 0u);
  ASSERT_TRUE(c.failed());
  // Two bytes remain, but nothing reads once the cursor has failed.
  EXPECT_EQ(c.u8(), 0u);
  EXPECT_EQ(c.u16(), 0u);
  EXPECT_EQ(c.uleb(), 0u);
  EXPECT_TRUE(c.cstr().empty());
  EXPECT_FALSE(c.skip(0));
  EXPECT_FALSE(c.seek(0));
  EXPECT_TRUE(c.bytes(0).empty());
  EXPECT_TRUE(c.sub(0).failed());
  EXPECT_TRUE(c.window(0, 1).failed());
  EXPECT_FALSE(c.has(0));
  EXPECT_EQ(c.pos(), 4u);
}

TEST(Cursor, ByteOrders) {
  bytes data{0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xff};
  vof_cursor be = over(data, true);
  EXPECT_EQ(be.u16(), 0x8001u);
  EXPECT_EQ(be.u24(), 0x020304u);
  EXPECT_EQ(be.s16(), 0x0506);
  EXPECT_EQ(be.s8(), -1);
  vof_cursor le = over(data, false);
  EXPECT_EQ(le.u16(), 0x0180u);
  EXPECT_EQ(le.u24(), 0x040302u);
  EXPECT_EQ(le.s16(), 0x0605);
  EXPECT_EQ(over(data, true).u64(), 0x80010203040506ffull);
  EXPECT_EQ(over(data, false).u64(), 0xff06050403020180ull);
  EXPECT_EQ(over(data, true).s32(), int32_t(0x80010203u));
  EXPECT_EQ(over(data, false).s64(), int64_t(0xff06050403020180ull));
  // From an odd offset, where a wide value is not aligned in memory.
  for (bool big : {true, false}) {
    vof_cursor odd = over(data, big);
    ASSERT_TRUE(odd.skip(1));
    EXPECT_EQ(odd.u32(), big ? 0x01020304u : 0x04030201u);
    EXPECT_EQ(odd.u16(), big ? 0x0506u : 0x0605u);
  }
  // The order may change part way, as in files whose header names it.
  vof_cursor mixed = over(data, true);
  EXPECT_EQ(mixed.u16(), 0x8001u);
  // The switch keeps the position: the next two bytes, 02 03, now read as 0x0302.
  mixed.set_big_endian(false);
  EXPECT_EQ(mixed.u16(), 0x0302u);
  EXPECT_FALSE(mixed.big_endian());
}

// The sign is the top bit of the bytes read, whatever their number: ff fe 7f is 0xfffe7f with bit
// 23 set, which gives -385, while 7f ff ff has bit 23 clear and stays positive.
TEST(Cursor, SignedValuesOfAnyWidth) {
  bytes data{0xff, 0xfe, 0x7f, 0xff, 0xff};
  EXPECT_EQ(over(data).sval(1), -1);
  EXPECT_EQ(over(data).sval(2), -2);
  EXPECT_EQ(over(data).sval(3), int64_t(0xfffffffffffffe7fll));
  bytes positive{0x7f, 0xff, 0xff};
  EXPECT_EQ(over(positive).sval(3), 0x7fffff);
  vof_cursor short_view = over(positive);
  EXPECT_EQ(short_view.sval(4), 0);
  EXPECT_TRUE(short_view.failed());
}

// byteorder_test.cc has a different leb_case; both sit in unnamed namespaces, so they do not
// clash.
struct leb_case {
  std::string name;
  bytes encoding;
  bool is_signed;
  uint64_t value;
  size_t length;  // bytes consumed; 0 when the read fails
};

class CursorLeb : public testing::TestWithParam<leb_case> {};

// The cursor's length is that of the encoding, while the vector holds one byte more. A truncated
// case that read on would take in 0xaa, and the extra byte also gives the empty case a real
// pointer instead of a possibly null one.
TEST_P(CursorLeb, ValueAndLength) {
  const leb_case &c = GetParam();
  bytes data = c.encoding;
  data.push_back(0xaa);  // a byte after the encoding must stay unread
  vof_cursor cur(data.data(), c.encoding.size(), true);
  uint64_t v = c.is_signed ? uint64_t(cur.sleb()) : cur.uleb();
  EXPECT_EQ(v, c.value);
  // A failed read leaves the position at the start of the number, even when some of its bytes were
  // there.
  if (c.length == 0) {
    EXPECT_TRUE(cur.failed());
    EXPECT_EQ(cur.pos(), 0u);
  } else {
    EXPECT_TRUE(cur.ok());
    EXPECT_EQ(cur.pos(), c.length);
  }
}

// "s 64" takes two bytes because bit 6 of the last byte is the sign: a single 0x40 would mean -64.
// In "u bits past 64 dropped" the last byte belongs at bit 77 and falls away, so only the 1 of the
// first byte remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorLeb,
    testing::Values(
        leb_case{"u zero", {0x00}, false, 0, 1},
        leb_case{"u 624485", {0xe5, 0x8e, 0x26}, false, 624485, 3},
        leb_case{"u 128", {0x80, 0x01}, false, 128, 2},
        leb_case{"u overlong zero", {0x80, 0x80, 0x80, 0x00}, false, 0, 4},
        leb_case{"u max 64 bits",
                 {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01},
                 false,
                 ~uint64_t{0},
                 10},
        leb_case{"u bits past 64 dropped",
                 {0x81, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x7f},
                 false,
                 1,
                 12},
        leb_case{"u truncated", {0x80, 0x80}, false, 0, 0}, leb_case{"u empty", {}, false, 0, 0},
        leb_case{"s minus one", {0x7f}, true, ~uint64_t{0}, 1},
        leb_case{"s minus 123456", {0xc0, 0xbb, 0x78}, true, uint64_t(int64_t{-123456}), 3},
        leb_case{"s 63", {0x3f}, true, 63, 1}, leb_case{"s 64", {0xc0, 0x00}, true, 64, 2},
        leb_case{"s min 64 bits",
                 {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x7f},
                 true,
                 uint64_t{1} << 63,
                 10},
        leb_case{"s overlong minus one",
                 {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
                 true,
                 ~uint64_t{0},
                 11},
        leb_case{"s truncated", {0xff}, true, 0, 0}),
    testsupport::param_names(&leb_case::name));

// The one decoder, as every LEB128 reader sees it: value, bytes read, whether
// a last byte was found, and whether set bits fell past the 64th.
struct decode_case {
  std::string name;
  bytes in;
  bool is_signed;
  size_t max_length;
  // Also defined for incomplete input, as the bits gathered before the end.
  uint64_t value;
  unsigned length;
  bool complete;
  bool overflow;
};

class LebDecoder : public testing::TestWithParam<decode_case> {};

// Checks the one-call decoder first and then feeds the same bytes to the incremental one. add
// returns true on the last byte of a number, which ends the loop; the length limit is applied by
// the loop itself in that form.
TEST_P(LebDecoder, ReportsValueLengthAndEnd) {
  const decode_case &c = GetParam();
  vof_leb128 r = vof_decode_leb128(c.in, c.is_signed, c.max_length);
  EXPECT_EQ(r.value, c.value);
  EXPECT_EQ(r.length, c.length);
  EXPECT_EQ(r.complete, c.complete);
  EXPECT_EQ(r.overflow, c.overflow);
  // Byte by byte, the same answer.
  vof_leb128_decoder d(c.is_signed);
  for (size_t i = 0; i < c.in.size() && i < c.max_length; ++i)
    if (d.add(c.in[i])) break;
  vof_leb128 again = d.result();
  EXPECT_EQ(again.value, r.value);
  EXPECT_EQ(again.length, r.length);
}

constexpr size_t all = SIZE_MAX;

// Overflow separates lost information from harmless padding. Ten bytes reach bit 69, and 0x02 in
// the tenth is bit 64, which is lost. In signed numbers the bits above 63 may repeat the sign, so
// a tenth byte 0x7f is fine, while 0x3f sets bits 63 to 68 but leaves the sign bit 69 clear and
// overflows. A truncated 0xff read as signed still has its sign extended, to -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LebDecoder,
    testing::Values(
        decode_case{"empty", {}, false, all, 0, 0, false, false},
        decode_case{"one byte", {0x7f}, false, all, 127, 1, true, false},
        decode_case{"two bytes", {0x80, 0x01}, false, all, 128, 2, true, false},
        decode_case{"stops at last byte", {0x01, 0x80}, false, all, 1, 1, true, false},
        decode_case{"truncated keeps bits read", {0x81, 0x81}, false, all, 0x81, 2, false, false},
        decode_case{"truncated signed extends", {0xff}, true, all, ~uint64_t{0}, 1, false, false},
        decode_case{"overlong zero", {0x80, 0x80, 0x80, 0x80, 0x00}, false, all, 0, 5, true, false},
        decode_case{"max unsigned",
                    {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01},
                    false,
                    all,
                    ~uint64_t{0},
                    10,
                    true,
                    false},
        decode_case{"unsigned 2^64 overflows",
                    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x02},
                    false,
                    all,
                    0,
                    10,
                    true,
                    true},
        decode_case{"eleventh byte overflows",
                    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
                    false,
                    all,
                    0,
                    11,
                    true,
                    true},
        decode_case{"signed min",
                    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x7f},
                    true,
                    all,
                    uint64_t{1} << 63,
                    10,
                    true,
                    false},
        decode_case{"signed minus one, ten bytes",
                    {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
                    true,
                    all,
                    ~uint64_t{0},
                    10,
                    true,
                    false},
        decode_case{"signed past 64 bits",
                    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x3f},
                    true,
                    all,
                    uint64_t{1} << 63,
                    10,
                    true,
                    true},
        decode_case{"length limit stops",
                    {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
                    false,
                    10,
                    0,
                    10,
                    false,
                    false}),
    testsupport::param_names(&decode_case::name));

// The same cut-off number is read in two ways. uleb fails the cursor and leaves it at 1, in front
// of the number. leb128 consumes the two bytes, reports complete as false and leaves the cursor
// usable.
TEST(Cursor, TruncatedLebLeavesTheStrictCursorAndMovesTheLeb128Read) {
  bytes data{0x05, 0x80, 0x80};
  vof_cursor strict = over(data);
  EXPECT_EQ(strict.uleb(), 5u);
  EXPECT_EQ(strict.uleb(), 0u);
  EXPECT_TRUE(strict.failed());
  EXPECT_EQ(strict.pos(), 1u);
  vof_cursor told = over(data);
  told.skip(1);
  vof_leb128 r = told.leb128(false);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(r.length, 2u);
  EXPECT_TRUE(told.ok()) << "the caller reports the cut-off number itself";
  EXPECT_TRUE(told.at_end());
}

// The dumps' lenient mode: a field near the end is read short, past it as 0,
// and the position still moves by the field's width.
struct lenient_case {
  std::string name;
  size_t start;
  unsigned width;
  bool big;
  uint64_t value;
  // Extended from the bytes that were there: f4 85 in a four-byte field becomes int16_t(0xf485).
  int64_t signed_value;
};

class CursorLenient : public testing::TestWithParam<lenient_case> {};

TEST_P(CursorLenient, ShortFieldsNearTheEnd) {
  const lenient_case &c = GetParam();
  bytes data{0x01, 0x02, 0x03, 0xf4, 0x85};
  vof_cursor cur = over(data, c.big);
  // set_pos accepts a position past the end, such as 9 of 5, which seek would refuse.
  cur.set_pos(c.start);
  // Peeking first and reading the same value after it shows that the peek did not move.
  EXPECT_EQ(cur.peek_field(c.width), c.value);
  EXPECT_EQ(cur.field(c.width), c.value);
  EXPECT_EQ(cur.pos(), c.start + c.width);
  cur.set_pos(c.start);
  EXPECT_EQ(cur.sfield(c.width), c.signed_value);
  EXPECT_EQ(cur.more(), c.start + c.width < data.size());
  EXPECT_TRUE(cur.ok()) << "lenient reads never fail the cursor";
}

// "short big" asks for four bytes at 3 where two are left: the value is built from f4 85 alone,
// 0xf485, not padded to 0xf4850000. The position still moves to 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, CursorLenient,
    testing::Values(lenient_case{"whole big", 0, 2, true, 0x0102, 0x0102},
                    lenient_case{"whole little", 0, 2, false, 0x0201, 0x0201},
                    lenient_case{"short big", 3, 4, true, 0xf485, int16_t(0xf485)},
                    lenient_case{"short little", 3, 4, false, 0x85f4, int16_t(0x85f4)},
                    lenient_case{"at end", 5, 4, true, 0, 0},
                    lenient_case{"past end", 9, 2, true, 0, 0},
                    lenient_case{"five bytes not extended", 0, 8, true, 0x010203f485,
                                 0x010203f485}),
    testsupport::param_names(&lenient_case::name));

TEST(Cursor, LenientLebStringsAndNarrowing) {
  bytes data{0x41, 0x42, 0x00, 0x80, 0x80, 0x80, 0x80, 0x80,
             0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x43};
  vof_cursor whole = over(data);
  // at takes a start and an end in the whole view, not a length. The narrowed cursor stops at 3,
  // yet remembers the full sixteen bytes, so that it can be widened later.
  vof_cursor r = whole.at(0, 3);
  EXPECT_EQ(r.size(), 3u);
  EXPECT_EQ(r.whole(), data.size());
  EXPECT_EQ(r.skip_string_field(), "AB");
  EXPECT_EQ(r.pos(), 3u);
  EXPECT_FALSE(r.more());
  // Widened again to the whole view, positions stay offsets into it.
  vof_cursor w = r.at(r.pos(), 100);
  EXPECT_EQ(w.size(), data.size());
  unsigned count = 0;
  // Eleven continuation bytes start at 3, so the limit of ten is reached before the number ends
  // and reading stops at 13.
  EXPECT_EQ(w.uleb_field(&count), 0u);
  EXPECT_EQ(count, 10u) << "a lenient LEB128 stops after ten bytes";
  EXPECT_EQ(w.pos(), 13u);
  // A string without its NUL runs to the end, and skipping it stops there.
  vof_cursor tail = whole.at(15, 16);
  EXPECT_EQ(tail.skip_string_field(), "C");
  EXPECT_EQ(tail.pos(), 16u);
  // Past the end: every read is 0 or empty, and stepping saturates.
  tail.step(UINT64_MAX);
  // Without saturation 16 + UINT64_MAX would wrap to 15, back inside the data.
  EXPECT_EQ(tail.pos(), SIZE_MAX);
  EXPECT_EQ(tail.field(4), 0u);
  EXPECT_EQ(tail.string_field(), "");
  EXPECT_EQ(tail.uleb_field(), 0u);
  EXPECT_EQ(tail.remaining(), 0u);
  EXPECT_TRUE(tail.rest().empty());
  EXPECT_FALSE(tail.has(0)) << "strict reads past the end still refuse";
  uint64_t high = 1, low = 1;
  bytes eight_bytes{1, 2, 3, 4, 5, 6, 7, 8};
  vof_cursor eight = over(eight_bytes, false);
  eight.field64(&high, &low);
  EXPECT_EQ(high, 0x08070605u);
  EXPECT_EQ(low, 0x04030201u);
  // Starts at the end of the data: high becomes 0 and the position moves on by eight all the same.
  eight.field64(&high, &low);
  EXPECT_EQ(high, 0u);
  EXPECT_EQ(eight.pos(), 16u);
}

// An empty result has two meanings: an empty string that is present consumes its NUL, moving from
// 3 to 4, while a missing terminator fails the cursor. Callers have to ask failed() to tell them
// apart.
TEST(Cursor, StringsNeedTheirTerminator) {
  bytes data{'a', 'b', 0, 0, 'x', 'y'};
  vof_cursor c = over(data);
  EXPECT_EQ(c.cstr(), "ab");
  EXPECT_EQ(c.cstr(), "");
  EXPECT_EQ(c.pos(), 4u);
  EXPECT_TRUE(c.cstr().empty());
  EXPECT_TRUE(c.failed());
  EXPECT_EQ(c.pos(), 4u) << "an unterminated string is not consumed";
  // A terminator just past the view does not count.
  vof_cursor shorter(data.data(), 2, true);
  EXPECT_TRUE(shorter.cstr().empty());
  EXPECT_TRUE(shorter.failed());
  vof_cursor at_end(data.data(), 0, true);
  at_end.cstr();
  EXPECT_TRUE(at_end.failed());
}

// sub moves the parent past the whole child at once, 2 + 4 = 6, however much of the child is read.
// Damage inside one record therefore does not stop the parent from going on to the next.
TEST(Cursor, SubCursorsAdvanceTheParentAndStayInside) {
  bytes data{1, 2, 3, 4, 5, 6, 7, 8};
  vof_cursor c = over(data);
  c.skip(2);
  vof_cursor child = c.sub(4);
  EXPECT_EQ(c.pos(), 6u);
  EXPECT_EQ(child.size(), 4u);
  EXPECT_EQ(child.u16(), 0x0304u);
  EXPECT_EQ(child.u32(), 0u) << "only two bytes are left in the child";
  EXPECT_TRUE(child.failed());
  EXPECT_TRUE(c.ok()) << "a child's failure does not reach the parent";
  EXPECT_EQ(c.u16(), 0x0708u);
  // A child that does not fit fails both cursors, whereas a bad window leaves its parent usable.
  vof_cursor past = c.sub(1);
  EXPECT_TRUE(past.failed());
  EXPECT_TRUE(c.failed());
}

// The offset counts from the start of the view, not from the position: with the cursor at 5,
// window(2, 4) covers the bytes 03 04 05 06. An empty window at the very end is valid; one byte
// further it is not.
TEST(Cursor, WindowsAreCheckedAndLeaveTheParentAlone) {
  bytes data{1, 2, 3, 4, 5, 6, 7, 8};
  vof_cursor c = over(data, false);
  c.skip(5);
  vof_cursor w = c.window(2, 4);
  EXPECT_EQ(w.u32(), 0x06050403u) << "windows keep the byte order";
  EXPECT_EQ(c.pos(), 5u);
  EXPECT_TRUE(c.window(8, 0).ok());
  EXPECT_TRUE(c.window(7, 2).failed());
  EXPECT_TRUE(c.window(9, 0).failed());
  // 4 + SIZE_MAX wraps to 3, which a check on the sum would accept.
  EXPECT_TRUE(c.window(4, SIZE_MAX).failed()) << "no wrap-around";
  EXPECT_TRUE(c.window(SIZE_MAX, 2).failed());
  EXPECT_TRUE(c.ok());
}

// Alignment rounds the position up: 3 goes to 4, and 4 stays. From 9 the next multiple of 8 is 16,
// beyond the ten bytes. Seeking to 10, the end itself, is still allowed.
TEST(Cursor, SkipSeekAndAlign) {
  bytes data(10, 0);
  vof_cursor c = over(data);
  EXPECT_TRUE(c.skip(3));
  EXPECT_TRUE(c.align_to(4));
  EXPECT_EQ(c.pos(), 4u);
  EXPECT_TRUE(c.align_to(4));
  EXPECT_EQ(c.pos(), 4u);
  EXPECT_TRUE(c.align_to(1));
  EXPECT_TRUE(c.align_to(0)) << "alignment 0 means none, as in ELF headers";
  EXPECT_EQ(c.pos(), 4u);
  EXPECT_TRUE(c.seek(9));
  EXPECT_FALSE(c.align_to(8)) << "padding past the end";
  EXPECT_TRUE(c.failed());

  vof_cursor d = over(data);
  EXPECT_FALSE(d.skip(SIZE_MAX));
  EXPECT_EQ(d.pos(), 0u);
  vof_cursor e = over(data);
  EXPECT_TRUE(e.seek(10));
  EXPECT_TRUE(e.at_end());
  EXPECT_FALSE(e.seek(11));
}

// bytes advances past the two bytes it hands out, so copy goes on with 7 and 6 and the next copy
// finds nothing left.
TEST(Cursor, BytesAndCopy) {
  bytes data{9, 8, 7, 6};
  vof_cursor c = over(data);
  auto two = c.bytes(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1], 8);
  uint8_t out[2] = {};
  EXPECT_TRUE(c.copy(out, 2));
  EXPECT_EQ(out[0], 7);
  EXPECT_FALSE(c.copy(out, 1));
  EXPECT_TRUE(c.failed());
  EXPECT_EQ(c.rest().size(), 0u);
}

// A default cursor is empty but has not failed, which separates "nothing there" from "something
// went wrong"; failed_cursor gives the second state directly.
TEST(Cursor, EmptyAndFailedViews) {
  vof_cursor none(nullptr, 16, true);
  EXPECT_EQ(none.size(), 0u) << "no data means no bytes, whatever the size says";
  EXPECT_EQ(none.u8(), 0u);
  EXPECT_TRUE(none.failed());
  vof_cursor failed = vof_cursor::failed_cursor();
  EXPECT_TRUE(failed.failed());
  EXPECT_EQ(failed.remaining(), 0u);
  vof_cursor def;
  EXPECT_TRUE(def.ok());
  EXPECT_TRUE(def.at_end());
}

}  // namespace
