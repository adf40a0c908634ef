// Byte-order accessors, whole-byte bit fields, LEB128 readers, ceil_log2 and
// the allocation wrappers that record "memory exhausted".
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tests/support/param_name.h"
#include "vof/byteorder.h"
#include "vof/tests/core_fixtures.h"

namespace {

// The plain getters do not extend the sign, while the signed ones do: ff fe reads as 65534 and as
// -2.
TEST(ByteOrder, GettersSignAndWidth) {
  const uint8_t fffe[] = {0xff, 0xfe};
  EXPECT_EQ(vof_get_be16(fffe), 65534u);
  EXPECT_EQ(vof_get_signed_be16(fffe), -2);
  EXPECT_EQ(vof_get_le16(fffe), 0xfeffu);
  const uint8_t word[] = {0x80, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05};
  EXPECT_EQ(vof_get_be32(word), 0x80000001u);
  EXPECT_EQ(vof_get_signed_be32(word), -0x7fffffff);
  EXPECT_EQ(vof_get_le32(word), 0x01000080u);
  EXPECT_EQ(vof_get_be24(word + 3), 0x010203u);
  EXPECT_EQ(vof_get_le24(word + 3), 0x030201u);
  EXPECT_EQ(vof_get_be64(word), 0x8000000102030405ull);
  EXPECT_EQ(vof_get_le64(word), 0x0504030201000080ull);
}

// Bits above the stored width are dropped without an error. 0x1122334455 as four little-endian
// bytes gives 55 44 33 22, which the big-endian getter then reads as 0x55443322.
TEST(ByteOrder, PuttersStoreLowBits) {
  uint8_t b[8] = {};
  vof_put_be16(0x12345, b);
  EXPECT_EQ(b[0], 0x23);
  EXPECT_EQ(b[1], 0x45);
  vof_put_le32(0x1122334455ull, b);
  EXPECT_EQ(vof_get_be32(b), 0x55443322u);
  vof_put_be24(0xaabbccdd, b);
  EXPECT_EQ(b[0], 0xbb);
  EXPECT_EQ(b[2], 0xdd);
  vof_put_le64(0x0102030405060708ull, b);
  EXPECT_EQ(b[0], 0x08);
  EXPECT_EQ(b[7], 0x01);
}

TEST(ByteOrder, PutAndGetBits) {
  uint8_t b[3];
  vof_put_bits(0x112233, b, 24, true);
  EXPECT_EQ(memcmp(b, "\x11\x22\x33", 3), 0);
  EXPECT_EQ(vof_get_bits(b, 24, true), 0x112233u);
  vof_put_bits(0x112233, b, 24, false);
  EXPECT_EQ(memcmp(b, "\x33\x22\x11", 3), 0);
  EXPECT_EQ(vof_get_bits(b, 24, false), 0x112233u);
  // A width that is not a whole number of bytes ends the process with status 1. EXPECT_EXIT runs
  // the call in a child process, so the remaining tests go on.
  EXPECT_EXIT(vof_put_bits(0, b, 12, true), testing::ExitedWithCode(1), "in vof_put_bits");
}

struct leb_case {
  std::vector<uint8_t> bytes;
  bool is_signed;
  // Unsigned results are compared through the same signed type, so -1 can also mean all 64 bits
  // set.
  int64_t value;
  unsigned length;
};

class Leb128 : public testing::TestWithParam<leb_case> {};

// The plain readers and the bounded one must agree. Only the bounded reader is told where the
// bytes end, so a new case has to finish with a byte below 0x80.
TEST_P(Leb128, ReadsValueAndLength) {
  const leb_case &c = GetParam();
  unsigned length = 0;
  uint64_t v = c.is_signed
                   ? static_cast<uint64_t>(vof_read_signed_leb128(nullptr, c.bytes.data(), &length))
                   : vof_read_unsigned_leb128(nullptr, c.bytes.data(), &length);
  EXPECT_EQ(static_cast<int64_t>(v), c.value);
  EXPECT_EQ(length, c.length);
  unsigned safe_length = 0;
  uint64_t safe = vof_safe_read_leb128(nullptr, c.bytes.data(), &safe_length, c.is_signed,
                                       c.bytes.data() + c.bytes.size());
  EXPECT_EQ(static_cast<int64_t>(safe), c.value);
  EXPECT_EQ(safe_length, c.length);
}

// Seven bits come from each byte, lowest first: e5 8e 26 is 0x65 + (0x0e << 7) + (0x26 << 14) =
// 624485. In the ten-byte case nine bytes fill bits 0 to 62, which leaves room for a single bit of
// the last.
INSTANTIATE_TEST_SUITE_P(
    Cases, Leb128,
    testing::Values(
        leb_case{{0xe5, 0x8e, 0x26}, false, 624485, 3},
        leb_case{{0xc0, 0xbb, 0x78}, true, -123456, 3}, leb_case{{0x7f}, true, -1, 1},
        leb_case{{0x7f}, false, 127, 1}, leb_case{{0x80, 0x01}, false, 128, 2},
        // Ten bytes: bits past the 64th are dropped.
        leb_case{{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f}, false, -1, 10}),
    [](const testing::TestParamInfo<leb_case> &p) {
      // 7f occurs both signed and unsigned, so the prefix is needed to keep the test names
      // distinct.
      std::string name = p.param.is_signed ? "signed_" : "unsigned_";
      for (uint8_t byte : p.param.bytes) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        name += hex;
      }
      return name;
    });

// Both bytes carry the continuation bit, so the reader runs into the end and reports the two bytes
// it used. With the end at the start it reads nothing. length begins at 99 so that a missing store
// would show.
TEST(Leb128Safe, StopsAtEnd) {
  const uint8_t cut[] = {0x80, 0x80};
  unsigned length = 99;
  EXPECT_EQ(vof_safe_read_leb128(nullptr, cut, &length, false, cut + 2), 0u);
  EXPECT_EQ(length, 2u);
  EXPECT_EQ(vof_safe_read_leb128(nullptr, cut, &length, false, cut), 0u);
  EXPECT_EQ(length, 0u);
}

// The result is the smallest n with 2^n >= x, as 5 needs 8 = 2^3. 0 has no logarithm and is given
// 0, like 1.
TEST(CeilLog2, SmallestCoveringPower) {
  const std::pair<uint64_t, unsigned> cases[] = {{0, 0}, {1, 0}, {2, 1},          {5, 3},
                                                 {8, 3}, {9, 4}, {1ull << 63, 63}};
  for (auto [x, n] : cases) EXPECT_EQ(vof_ceil_log2(x), n) << x;
}

TEST(Allocation, HugeRequestsFailWithoutAllocating) {
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_allocate(1ull << 63), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_no_memory);
  vof_set_error(vof_error_none);
  // The product 2^64 wraps to 0 in 64 bits, so the wrapper has to notice the overflow instead of
  // asking for an empty block.
  EXPECT_EQ(vof_allocate_array(1ull << 32, 1ull << 32), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_no_memory);
  vof_set_error(vof_error_none);
  EXPECT_EQ(vof_allocate_zeroed_array(3, 1ull << 62), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_no_memory);
  void *block = vof_allocate(16);
  ASSERT_NE(block, nullptr);
  vof_set_error(vof_error_none);
  // A failed resize leaves the old block valid and still owned by the caller, hence the free
  // below.
  EXPECT_EQ(vof_reallocate_array(block, 1ull << 33, 1ull << 33), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_no_memory);
  free(block);
}

TEST(Allocation, ZeroedArrayIsCleared) {
  auto *p = static_cast<uint32_t *>(vof_allocate_zeroed_array(8, sizeof(uint32_t)));
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], 0u);
  p = static_cast<uint32_t *>(vof_reallocate_or_free(p, 64 * sizeof(uint32_t)));
  ASSERT_NE(p, nullptr);
  free(p);
}

}  // namespace

namespace {

// Two separate arrays, because the warning tells callers apart by the bits of their addresses.
const char caller_a[] = "caller_a";
const char caller_b[] = "caller_b";

TEST(Deprecated, WarnsOncePerFunction) {
  const char *a = caller_a;
  const char *b = caller_b;
  testing::internal::CaptureStderr();
  _vof_warn_deprecated("old_call", "x.cc", 3, a);
  _vof_warn_deprecated("old_call", "x.cc", 3, a);
  std::string first = testing::internal::GetCapturedStderr();
  EXPECT_EQ(first, std::string("Deprecated old_call called at x.cc line 3 in ") + a + "\n");
  testing::internal::CaptureStderr();
  // No output is acceptable too: whether the address of b has a bit that a lacks depends on where
  // the arrays were placed.
  _vof_warn_deprecated("old_call", "x.cc", 4, b);
  _vof_warn_deprecated("old_call", "x.cc", 4, b);
  std::string second = testing::internal::GetCapturedStderr();
  // A second function warns unless its bits are already covered by the mask.
  EXPECT_LE(std::count(second.begin(), second.end(), '\n'), 1);
}

}  // namespace
