// Target transfers: the partial-transfer entry point, the walk down the
// stack, the whole-or-error readers, whole objects and the transfer trace.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "zek/target/target.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/common_exceptions.h"

namespace zektest {
namespace {

// Memory that counts the transfers it is asked for.
class counting_memory : public memory_fake {
 public:
  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override {
    // Counted before anything is decided, so a transfer that ends at once or fails also counts. A
    // count of 0 therefore proves that the layer was not reached.
    ++calls;
    // This branch serves reads only and needs a non-null readbuf. An offset at the end of the text
    // gives TARGET_XFER_END, which tells a repeating reader to stop; an empty text gives it on the
    // first call.
    if (object != TARGET_OBJECT_MEMORY) {
      // A whole object: the text in `object_text`, read from its offset.
      if (offset >= object_text.size()) return TARGET_XFER_END;
      ULONGEST n = std::min<ULONGEST>(len, object_text.size() - offset);
      std::memcpy(readbuf, object_text.data() + offset, n);
      *xfered_len = n;
      return TARGET_XFER_MOVED;
    }
    return memory_fake::xfer_partial(object, annex, readbuf, writebuf, offset, len, xfered_len);
  }
  int calls = 0;
  std::string object_text;
};

// A layer at another stratum over the same kind of memory.
class stratum_memory : public counting_memory {
 public:
  // By default the layer does not claim all memory, which lets a failed read continue to the layer
  // beneath.
  explicit stratum_memory(strata s, bool all = false) : m_stratum(s), m_all(all) {}
  strata stratum() const override { return m_stratum; }
  bool supplies_all_memory() override { return m_all; }

 private:
  strata m_stratum;
  bool m_all;
};

class TargetXferTest : public UiTest {
 protected:
  void TearDown() override {
    target_config.target_debug_level = 0;
    // The permission is a global setting that two tests switch off. Without this line every later
    // write in the same run would be refused.
    target_permission.may_write_memory = true;
    UiTest::TearDown();
  }
  scoped_restore_target_stack restore_;
};

// Permission is off and tracing is on, so a zero length has to be handled before both: otherwise
// the call would raise an error or leave a line in the log.
TEST_F(TargetXferTest, ZeroLengthMovesNothingAndAsksNoLayer) {
  counting_memory mem;
  scoped_top_target top(&mem);
  target_permission.may_write_memory = false;
  target_config.target_debug_level = 1;
  zek_byte b = 0;
  // An arbitrary starting value; still finding 77 afterwards shows that the count is not written
  // when nothing moves.
  ULONGEST moved = 77;
  EXPECT_EQ(target_xfer_partial(&mem, TARGET_OBJECT_MEMORY, nullptr, nullptr, &b, 0x10, 0, &moved),
            TARGET_XFER_END);
  EXPECT_EQ(moved, 77u);
  EXPECT_EQ(mem.calls, 0);
  EXPECT_EQ(log_.string(), "");
}

TEST_F(TargetXferTest, WritesWithoutPermissionAreRefusedForEveryObject) {
  counting_memory mem;
  mem.put(0x10, {1, 2, 3, 4});
  scoped_top_target top(&mem);
  target_permission.may_write_memory = false;
  const zek_byte bytes[4] = {9, 9, 9, 9};
  for (target_object object : {TARGET_OBJECT_MEMORY, TARGET_OBJECT_FLASH, TARGET_OBJECT_AUXV}) {
    ULONGEST moved = 0;
    EXPECT_EQ(error_of([&] {
                target_xfer_partial(&mem, object, nullptr, nullptr, bytes, 0x10, 4, &moved);
              }),
              "Writing to memory is not allowed (addr 0x10, len 4)");
  }
  // The refusal comes before the stack is asked, whatever the object, so no layer sees the write.
  EXPECT_EQ(mem.calls, 0);
  EXPECT_EQ(mem.bytes[0x10], 1);
}

TEST_F(TargetXferTest, ReadErrorNamesTheFirstUnreadableAddress) {
  counting_memory mem;
  // Bytes exist from 0x100 to 0x104, so an 8-byte read first fails at 0x105 and the message names
  // that address, not the start of the request.
  mem.put(0x100, {1, 2, 3, 4, 5});
  // Marks the byte as known to be uncollected, which gives the "unavailable" message in place of
  // "Cannot access".
  mem.unavailable[0x205] = true;
  mem.put(0x200, {1, 2, 3, 4, 5});
  scoped_top_target top(&mem);
  zek_byte buf[8];
  EXPECT_EQ(error_of([&] { read_memory_or_error(0x100, buf, 8); }),
            "Cannot access memory at address 0x105");
  EXPECT_EQ(error_of([&] { read_memory_or_error(0x200, buf, 8); }),
            "Memory at address 0x205 unavailable.");
  // A failed write is reported at the start of the request, 0x103, although bytes are present at
  // 0x103 and 0x104.
  EXPECT_EQ(error_of([&] { write_memory_or_error(0x103, buf, 4); }),
            "Cannot access memory at address 0x103");
  EXPECT_EQ(target_read_memory_exact(0x100, buf, 5), 0);
  EXPECT_EQ(target_read_memory_exact(0x100, buf, 6), -1);
  LONGEST v = 0;
  // The two bytes at 0x104 need 0x105, which is missing. The function returns false and leaves v
  // as it was, so a caller may keep a default there.
  EXPECT_FALSE(try_read_memory_signed(0x104, 2, 0, &v));
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(try_read_memory_signed(0x100, 2, 0, &v));
  // Bytes 1 and 2 give 0x0102: with this byte order argument the first byte is the most
  // significant.
  EXPECT_EQ(v, 0x0102);
  EXPECT_EQ(error_of([&] { read_memory_unsigned(0x100, 9, 0); }),
            "That operation is not available on integers of more than 8 bytes.");
}

TEST_F(TargetXferTest, MemoryTextStopsAtNulOrLength) {
  counting_memory mem;
  mem.put(0x10, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'});
  mem.put(0x20, {'x', 'y', 0, 'z', 'z', 'z', 'z', 'z'});  // read 8 at a time
  mem.chunk = 100;
  scoped_top_target top(&mem);
  char buf[16];
  std::memset(buf, '#', sizeof buf);
  read_memory_text(0x10, buf, 5);
  // No null is found within the length, so four characters are kept and the fifth place takes the
  // terminator.
  EXPECT_EQ(std::string(buf, 5), std::string("abcd\0", 5));
  // The length allows 16 bytes but only 8 exist. The null in the first 8 has to end the reading
  // before missing memory is asked for.
  read_memory_text(0x20, buf, 16);
  EXPECT_STREQ(buf, "xy");
}

TEST_F(TargetXferTest, MissingMemoryFallsToTheLayerBeneathUnlessAllIsSupplied) {
  stratum_memory exec(executable_stratum), core(process_stratum);
  exec.put(0x1000, {0xaa, 0xbb});
  core.put(0x2000, {0x11});
  push_target_onto_stack(&exec);
  push_target_onto_stack(&core);
  zek_byte b[2];
  // core is on top but has nothing at 0x1000, so the read moves down to exec.
  ASSERT_EQ(target_read_memory_exact(0x1000, b, 2), 0);
  EXPECT_EQ(b[1], 0xbb);
  ASSERT_EQ(target_read_memory_exact(0x2000, b, 1), 0);
  EXPECT_EQ(b[0], 0x11);

  stratum_memory live(process_stratum, true);
  // live takes the place of core in the process stratum. It claims all memory, so its failure is
  // final and the bytes that exec still holds at 0x1000 are not consulted.
  push_target_onto_stack(&live);
  EXPECT_EQ(target_read_memory_exact(0x1000, b, 2), -1);
}

TEST_F(TargetXferTest, WholeObjectsAsText) {
  counting_memory mem;
  scoped_top_target top(&mem);
  mem.object_text = "";
  std::optional<std::string> text = target_read_object_text(&mem, TARGET_OBJECT_OSDATA, "x");
  // An empty object is a present but empty string; a missing value is kept for a failed read.
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "");
  mem.object_text = std::string("ab\0\0", 4);
  // Nulls at the end are padding and are dropped silently. A null with text after it, as in the
  // next case, cuts the text at "ab" and also warns.
  EXPECT_EQ(*target_read_object_text(&mem, TARGET_OBJECT_OSDATA, nullptr), "ab");
  EXPECT_EQ(err_.string(), "");
  mem.object_text = std::string("ab\0cd", 5);
  EXPECT_EQ(*target_read_object_text(&mem, TARGET_OBJECT_OSDATA, nullptr), "ab");
  EXPECT_NE(err_.string().find("target object 14, annex (none), contained unexpected null "
                               "characters"),
            std::string::npos);
  mem.object_text = std::string(5000, 'z');
  std::optional<std::vector<zek_byte>> bytes =
      target_read_object_bytes(&mem, TARGET_OBJECT_AUXV, nullptr);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->size(), 5000u);
}

TEST_F(TargetXferTest, TraceShowsBytesToTheFirstBoundaryAtLevelOne) {
  counting_memory mem;
  mem.chunk = 64;
  for (int i = 0; i < 32; ++i) mem.bytes[0x40 + i] = static_cast<uint8_t>(i);
  scoped_top_target top(&mem);
  // The dump breaks its rows where the host address of the buffer reaches a multiple of 16.
  // Without the alignment the first row could be shorter than the 16 bytes expected below.
  alignas(16) zek_byte buf[32];
  ULONGEST moved = 0;
  target_config.target_debug_level = 1;
  ASSERT_EQ(
      target_xfer_partial(&mem, TARGET_OBJECT_MEMORY, nullptr, buf, nullptr, 0x40, 32, &moved),
      TARGET_XFER_MOVED);
  std::string line = log_.string();
  // The buffer's address changes from run to run, so the line is matched in two parts around it.
  // rfind with position 0 tests for a prefix.
  EXPECT_EQ(line.rfind("test:target_xfer_partial (1, (null), 0x", 0), 0u) << line;
  EXPECT_NE(line.find(", 0x0, 0x40, 32) = 1, 32, bytes =\n 00 01 02 03 04 05 06 07 08 09 0a 0b "
                      "0c 0d 0e 0f ...\n"),
            std::string::npos)
      << line;
  log_.clear();
  target_config.target_debug_level = 2;
  target_xfer_partial(&mem, TARGET_OBJECT_MEMORY, nullptr, buf, nullptr, 0x40, 32, &moved);
  // Level 2 prints both rows of 16 in full, where level 1 stopped after the first and wrote "...".
  EXPECT_NE(log_.string().find("bytes =\n 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f\n 10 "
                               "11 12 13 14 15 16 17 18 19 1a 1b 1c 1d 1e 1f\n"),
            std::string::npos)
      << log_.string();
}

}  // namespace
}  // namespace zektest
