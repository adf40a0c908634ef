// Memory around the transfer entry point, over a scripted process target:
// the memory-map document, the data cache, flash writes, OS data, memory
// breakpoints, robust reads, strings and searches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/arch/regcache.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/observable.h"
#include "zek/target/dcache.h"
#include "zek/target/mem_break.h"
#include "zek/target/memattr.h"
#include "zek/target/osdata.h"
#include "zek/target/target.h"
#include "zek/target/target_flash.h"
#include "zek/tests/process_target_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/breakpoint/breakpoint_internal.h"

namespace zektest {
namespace {

// The fixture puts target_ on the target stack for the length of one test, with process 42 as the
// current thread. Tests reach the fake either directly, as the first argument of
// target_xfer_partial, or through the readers and writers that start from the top of the stack.
class TargetMemoryTest : public TypeTest {
 protected:
  // The regions are reset before the fake goes on the stack, so a map parsed for an earlier test
  // cannot decide which addresses this one may touch. inferior_ptid is set for each test because
  // one of them changes it to 43.
  void SetUp() override {
    TypeTest::SetUp();
    reset_memory_regions();
    inferior_ptid = ptid_t{42, 0, 0};
    top_ = std::make_unique<scoped_top_target>(&target_);
  }
  // The order matters. The fake leaves the stack first, while target_ is still alive, and only
  // then is the remembered state dropped, so nothing cached from the fake reaches the next test.
  void TearDown() override {
    top_.reset();
    target_state_changed();
    reset_memory_regions();
    TypeTest::TearDown();
  }
  fake_process_target target_;
  // Held by pointer so that TearDown can end the scope explicitly. A plain member would stay in
  // force until the fixture itself was destroyed, after TypeTest::TearDown had run.
  std::unique_ptr<scoped_top_target> top_;
};

std::string map_with(const char *memory) {
  return std::string("<memory-map>") + memory + "</memory-map>";
}

TEST_F(TargetMemoryTest, MemoryMapDocuments) {
  // A count of 0 in regions means that the document gave no usable map at all; one faulty region
  // is enough for that in these rows.
  struct row {
    const char *name;
    const char *memory;
    size_t regions;
  };
  // The two rows near the top of the address space differ in where they end. 0xffffffffffffff00 +
  // 0x100 is exactly 2^64, which wraps to 0 and is still accepted as "up to the top".
  // 0xfffffffffffff000 + 0x2000 passes the top by 0x1000 and is refused.
  const row rows[] = {
      {"ram and flash", R"(<memory type="ram" start="0x0" length="0x1000"/>
         <memory type="flash" start="0x10000" length="0x4000">
           <property name="blocksize">0x1000</property></memory>)",
       2},
      {"flash without block size", R"(<memory type="flash" start="0" length="0x100"/>)", 0},
      {"zero block size", R"(<memory type="flash" start="0" length="0x100">
           <property name="blocksize">0</property></memory>)",
       0},
      {"block size beyond 32 bits", R"(<memory type="flash" start="0" length="0x100">
           <property name="blocksize">0x100000000</property></memory>)",
       0},
      {"region wrapping the address space",
       R"(<memory type="ram" start="0xfffffffffffff000" length="0x2000"/>)", 0},
      {"unknown type", R"(<memory type="disk" start="0" length="0x100"/>)", 0},
      {"region ending at the top",
       R"(<memory type="rom" start="0xffffffffffffff00" length="0x100"/>)", 1},
  };
  for (const row &r : rows) {
    std::vector<memory_region> regions = parse_memory_map(map_with(r.memory));
    EXPECT_EQ(regions.size(), r.regions) << r.name;
  }
  std::vector<memory_region> ok = parse_memory_map(map_with(rows[0].memory));
  // An ASSERT, because the checks below index the second element and would read past the end of a
  // shorter vector.
  ASSERT_EQ(ok.size(), 2u);
  EXPECT_EQ(ok[1].attrib.mode, MEM_FLASH);
  EXPECT_EQ(ok[1].attrib.blocksize, 0x1000);
  // The upper bound is exclusive: 0x10000 + 0x4000 = 0x14000 is the first address after the flash.
  EXPECT_EQ(ok[1].hi, 0x14000u);
}

TEST_F(TargetMemoryTest, TargetRegionsClipAndRefuse) {
  target_.memory_map_text = map_with(R"(<memory type="ram" start="0x100" length="0x10"/>
      <memory type="rom" start="0x110" length="0x10"/>)");
  // The fill covers 0x100 to 0x12f, past the map's end at 0x120. The failure at 0x120 below
  // therefore comes from the map and not from missing bytes in the fake.
  target_.fill(0x100, 0x30, 0xab);
  zek_byte buf[0x20];
  // A read across the two regions is cut at the first one's end, then goes on.
  ULONGEST moved = 0;
  ASSERT_EQ(target_xfer_partial(&target_, TARGET_OBJECT_MEMORY, nullptr, buf, nullptr, 0x108, 0x10,
                                &moved),
            TARGET_XFER_MOVED);
  // The RAM region ends at 0x110, so of the 0x10 bytes asked for at 0x108 just 0x110 - 0x108 = 8
  // move in one transfer.
  EXPECT_EQ(moved, 8u);
  // The exact reader repeats partial transfers until it has everything, so the cut between the
  // regions is invisible to its callers.
  EXPECT_EQ(target_read_memory_exact(0x108, buf, 0x10), 0);
  // Outside every region of a map: inaccessible by default.
  EXPECT_EQ(target_read_memory_exact(0x120, buf, 1), -1);
  // Read-only refuses writes.
  EXPECT_EQ(target_write_memory_exact(0x110, buf, 1), -1);
  EXPECT_EQ(target_write_memory_exact(0x100, buf, 1), 0);
}

// Cache lines are 64 bytes, so 0x1004, 0x1010 and 0x1020 all share the line at 0x1000. The fake's
// count of reads tells whether an answer came from the cache or from the target.
TEST_F(TargetMemoryTest, CacheServesStackReadsAndFollowsWrites) {
  target_.fill(0x1000, 0x100, 0x11);
  zek_byte buf[8];
  ASSERT_EQ(target_read_stack_memory(0x1004, buf, 4), 0);
  int after_fill = target_.reads;
  ASSERT_EQ(target_read_stack_memory(0x1010, buf, 4), 0);
  EXPECT_EQ(target_.reads, after_fill) << "the line was cached";
  // A write goes to the target and into the cached line.
  const zek_byte two[2] = {0x22, 0x33};
  ASSERT_EQ(target_write_memory_exact(0x1010, two, 2), 0);
  ASSERT_EQ(target_read_stack_memory(0x1010, buf, 2), 0);
  EXPECT_EQ(buf[0], 0x22);
  EXPECT_EQ(target_.memory[0x1011], 0x33);
  // The count has not moved since the first fill, so the 0x22 came from the cached line. Had the
  // write merely dropped the line, this read would have cost a new one.
  EXPECT_EQ(target_.reads, after_fill);
  // A failed write drops the lines it touched.
  target_.read_only[0x1020] = true;
  EXPECT_EQ(target_write_memory_exact(0x1020, two, 2), -1);
  ASSERT_EQ(target_read_stack_memory(0x1020, buf, 1), 0);
  EXPECT_GT(target_.reads, after_fill);
  // Another thread's identity empties the cache.
  int before = target_.reads;
  inferior_ptid = ptid_t{43, 0, 0};
  ASSERT_EQ(target_read_stack_memory(0x1004, buf, 1), 0);
  EXPECT_GT(target_.reads, before);
}

// The state behind the target replaced: memory and registers are read
// afresh, and the change is announced with the target now on top.
TEST_F(TargetMemoryTest, AChangedTargetIsReadAfreshAndAnnounced) {
  target_.fill(0x1000, 0x100, 0x11);
  zek_byte buf[1];
  ASSERT_EQ(target_read_stack_memory(0x1004, buf, 1), 0);
  // Creates a register cache so that the count of zero checked after the change has something to
  // fall from.
  find_or_create_regcache_for_ptid(inferior_ptid, arch_.get(), nullptr);
  ASSERT_GT(live_regcache_count(), 0u);
  // This changes the fake's storage behind the cache's back, so the next read still returns the
  // old 0x11.
  target_.fill(0x1000, 0x100, 0x55);
  ASSERT_EQ(target_read_stack_memory(0x1004, buf, 1), 0);
  ASSERT_EQ(buf[0], 0x11) << "the line was cached";
  zek::observers::token observing;
  std::vector<target_ops *> announced;
  zek::observers::events.target_changed.add_observer([&](target_ops *t) { announced.push_back(t); },
                                                     &observing);
  target_state_changed();
  // The observer must go before the test returns: its lambda holds a reference to the local
  // vector, and TearDown calls target_state_changed again.
  zek::observers::events.target_changed.remove_observer(observing);
  // Comparing whole vectors checks the number of announcements as well as the target: exactly one,
  // for the fake.
  EXPECT_EQ(announced, std::vector<target_ops *>{&target_});
  EXPECT_EQ(live_regcache_count(), 0u);
  int before = target_.reads;
  ASSERT_EQ(target_read_stack_memory(0x1004, buf, 1), 0);
  EXPECT_EQ(buf[0], 0x55);
  EXPECT_GT(target_.reads, before);
}

TEST_F(TargetMemoryTest, CacheEvictsTheLineFilledFirst) {
  target_.fill(0, 4097 * 64, 0x5a);
  zek_byte b;
  // The cache holds 4096 lines, so the 4097th read, at 4096 * 64, has to push one out.
  for (int i = 0; i < 4097; ++i) ASSERT_EQ(target_read_stack_memory(i * 64, &b, 1), 0);
  int before = target_.reads;
  ASSERT_EQ(target_read_stack_memory(64, &b, 1), 0);  // second line: still there
  EXPECT_EQ(target_.reads, before);
  ASSERT_EQ(target_read_stack_memory(0, &b, 1), 0);  // first line: evicted
  EXPECT_GT(target_.reads, before);
}

TEST_F(TargetMemoryTest, CacheFirstByteFailureFallsToTheTarget) {
  // Eight bytes out of the 64 that the line at 0x2000 needs.
  target_.fill(0x2000, 8, 1);
  zek_byte buf[8];
  // The line holding 0x2000 cannot be filled whole: the uncached path
  // still reads what is there.
  ULONGEST moved = 0;
  EXPECT_EQ(target_xfer_partial(&target_, TARGET_OBJECT_STACK_MEMORY, nullptr, buf, nullptr, 0x2000,
                                8, &moved),
            TARGET_XFER_MOVED);
  EXPECT_EQ(moved, 8u);
}

// The request spans eight lines, of which the first seven can be read, so 7 * 64 = 448 of the 512
// bytes move. The limit of 3 reads is what separates filling a run in one go from filling it line
// by line, which would take at least seven.
TEST_F(TargetMemoryTest, CacheFillsARunOfMissingLinesTogether) {
  // Seven lines' worth of readable memory, then none.
  target_.fill(0x3000, 7 * 64, 0x44);
  std::vector<zek_byte> buf(8 * 64);
  int before = target_.reads;
  ULONGEST moved = 0;
  EXPECT_EQ(target_xfer_partial(&target_, TARGET_OBJECT_STACK_MEMORY, nullptr, buf.data(), nullptr,
                                0x3000, buf.size(), &moved),
            TARGET_XFER_MOVED);
  EXPECT_EQ(moved, 7u * 64);
  EXPECT_EQ(buf[7 * 64 - 1], 0x44);
  // The run, its refused rest, and the last line on its own: not a read
  // per line.
  EXPECT_LE(target_.reads - before, 3);
  int after = target_.reads;
  // Asks for exactly the seven lines that were filled; an unchanged read count shows that the
  // partial result was cached as well as returned.
  ASSERT_EQ(target_read_stack_memory(0x3000, buf.data(), 7 * 64), 0);
  EXPECT_EQ(target_.reads, after) << "every whole line read was kept";
  // The line that could not be read is not cached: asking again asks the target.
  EXPECT_EQ(target_read_stack_memory(0x3000 + 7 * 64, buf.data(), 1), -1);
  EXPECT_GT(target_.reads, after);
}

// A fill that raises an error leaves no line behind: the next read asks the
// target again and gets its bytes, in a cache that is full and in one that
// is not.
TEST_F(TargetMemoryTest, CacheKeepsNothingOfAFillThatThrew) {
  // Both states are tried because a full cache has to give up an old line for the new one, while
  // an empty cache does not.
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full cache" : "empty cache");
    // Empties the cache between rounds, so the second one does not start with the line that the
    // first ended by caching.
    invalidate_target_memory_cache();
    target_.fill(0, 4096 * 64, 0x66);
    const CORE_ADDR at = 4096 * 64 + 8;
    // A different value from the 0x66 of the other lines, so old contents left in a reused line
    // would show up in buf.
    target_.fill(at - 8, 64, 0x77);
    zek_byte buf[4] = {};
    if (full)
      for (int i = 0; i < 4096; ++i) ASSERT_EQ(target_read_stack_memory(i * 64, buf, 1), 0);
    // One read throws and the next goes through, so the retry below succeeds if the target is
    // really asked again.
    target_.reads_that_throw = 1;
    EXPECT_THROW((void)target_read_stack_memory(at, buf, 4), zek_exception_error);
    int before = target_.reads;
    ASSERT_EQ(target_read_stack_memory(at, buf, 4), 0);
    EXPECT_GT(target_.reads, before) << "the line was read again";
    EXPECT_EQ(buf[0], 0x77);
    EXPECT_EQ(buf[3], 0x77);
  }
}

// Flash can be written only after an erase, and an erase takes whole blocks. The writer therefore
// gathers the requests, erases each touched block once, writes the pieces and finishes with a
// single "done". The fake's log records the flash steps in order.
TEST_F(TargetMemoryTest, FlashWritesEraseWholeBlocksOnce) {
  target_.memory_map_text = map_with(R"(<memory type="ram" start="0" length="0x1000"/>
      <memory type="flash" start="0x1000" length="0x4000">
        <property name="blocksize">0x1000</property></memory>)");
  target_.fill(0x1000, 0x4000, 0xff);
  target_.fill(0, 0x1000, 0);
  std::vector<zek_byte> data(0x20, 0x42);
  // The requests are deliberately out of address order. The log below shows the flash pieces
  // written in ascending order.
  std::vector<memory_write_request> reqs = {
      {0x1100, 0x1110, data.data(), nullptr},
      {0x0ff0, 0x1008, data.data(), nullptr},  // straddles RAM and flash
      {0x2000, 0x2001, data.data(), nullptr},  // one byte at a block start
  };
  ASSERT_EQ(target_write_memory_blocks(reqs, discard_flash, nullptr), 0);
  // The blocks at 0x1000 and 0x2000 adjoin, so they are erased in one step of 2 * 4096 = 8192
  // bytes. The straddling request is split at 0x1000: 16 bytes go to RAM, which leaves no log
  // entry, and 8 to flash.
  EXPECT_EQ(target_.log, (std::vector<std::string>{"erase 0x1000 8192", "write 0x1000 8",
                                                   "write 0x1100 16", "write 0x2000 1", "done"}));
  EXPECT_EQ(target_.memory[0x0ff0], 0x42);

  target_.log.clear();
  target_.fill(0x3000, 0x1000, 0x77);
  std::vector<memory_write_request> one = {{0x3010, 0x3020, data.data(), nullptr}};
  ASSERT_EQ(target_write_memory_blocks(one, preserve_flash, nullptr), 0);
  // With preserve_flash the rest of the erased block is written back around the new data: 16 bytes
  // before it, 16 new ones, and 0x4000 - 0x3020 = 4064 after it, 4096 in all.
  EXPECT_EQ(target_.log,
            (std::vector<std::string>{"erase 0x3000 4096", "write 0x3000 16", "write 0x3010 16",
                                      "write 0x3020 4064", "done"}));
  CORE_ADDR begin = 0, end = 0;
  // The last byte of a block still belongs to that block. The end is exclusive, so 0x2fff gives
  // 0x2000 to 0x3000.
  block_boundaries(0x2fff, &begin, &end);
  EXPECT_EQ(begin, 0x2000u);
  EXPECT_EQ(end, 0x3000u);
}

TEST_F(TargetMemoryTest, FlashNotTouchedWithoutFlashRegions) {
  target_.fill(0, 0x100, 0);
  std::vector<zek_byte> data(4, 9);
  ASSERT_EQ(
      target_write_memory_blocks({{0x10, 0x14, data.data(), nullptr}}, discard_flash, nullptr), 0);
  // An empty log means neither an erase nor a closing "done" was sent: the bytes took the ordinary
  // memory path.
  EXPECT_TRUE(target_.log.empty());
}

TEST_F(TargetMemoryTest, OsDataTables) {
  target_.os_data[""] =
      R"(<osdata type="types"><item><column name="Type">processes</column>
         <column name="Description">Listing of all processes</column>
         <column name="Title">Processes</column></item></osdata>)";
  target_.os_data["empty"] = "";
  std::unique_ptr<os_data_set> set = fetch_os_data("");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->type, "types");
  ASSERT_EQ(set->items.size(), 1u);
  EXPECT_EQ(*os_data_column_value(set->items[0], "Description"), "Listing of all processes");
  // A missing column gives a null pointer, so a caller has to check before dereferencing as the
  // line above does.
  EXPECT_EQ(os_data_column_value(set->items[0], "Nope"), nullptr);
  EXPECT_EQ(error_of([] { fetch_os_data("empty"); }), "Can not fetch data now.");
  EXPECT_EQ(error_of([] { fetch_os_data("missing"); }), "Can not fetch data now.");
  // Two root elements are not one well-formed document. The parser refuses the whole text and does
  // not return the first table.
  EXPECT_EQ(parse_os_data("<osdata type=\"a\"></osdata><osdata type=\"b\"></osdata>"), nullptr);
}

// Inserting first saves the original bytes in the shadow and then writes the breakpoint
// instruction over them. Removing writes the shadow back, so the shadow has to be complete before
// memory is changed.
TEST_F(TargetMemoryTest, MemoryBreakpointsKeepTheShadow) {
  target_.put(0x4000, {1, 2, 3, 4});
  bp_target_info bp;
  bp.placed_address = 0x4000;
  bp.kind = 4;
  ASSERT_EQ(zekarch_memory_insert_breakpoint(arch_.get(), &bp), 0);
  EXPECT_EQ(bp.shadow_len, 4);
  EXPECT_EQ(bp.shadow_contents[2], 3);
  EXPECT_NE(target_.memory[0x4000], 1);
  // The answer depends on what memory holds now: true while the instruction is in place, false
  // once the original bytes are back.
  EXPECT_TRUE(breakpoint_still_in_memory(arch_.get(), &bp));
  ASSERT_EQ(zekarch_memory_remove_breakpoint(arch_.get(), &bp), 0);
  EXPECT_EQ(target_.memory[0x4000], 1);
  EXPECT_FALSE(breakpoint_still_in_memory(arch_.get(), &bp));
  // Unreadable: the read's result, and the shadow untouched.
  bp_target_info far;
  far.placed_address = 0x9000;
  far.kind = 4;
  EXPECT_NE(zekarch_memory_insert_breakpoint(arch_.get(), &far), 0);
  EXPECT_EQ(far.shadow_len, 0);
}

// The reader keeps what it can get from one end of the range. With 0x500 to 0x502 present the head
// is kept; with 0x605 to 0x607 present the tail is. Ends are exclusive, hence 0x503 and 0x608.
TEST_F(TargetMemoryTest, RobustReadsKeepTheReadableEnds) {
  target_.fill(0x500, 3, 7);
  std::vector<memory_read_result> r = read_memory_robust(&target_, 0x500, 8);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].begin, 0x500u);
  EXPECT_EQ(r[0].end, 0x503u);
  target_.memory.clear();
  target_.fill(0x605, 3, 7);
  r = read_memory_robust(&target_, 0x600, 8);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].begin, 0x605u);
  EXPECT_EQ(r[0].end, 0x608u);
  // Neither end can be read here, and the result is an empty list and not an error.
  EXPECT_TRUE(read_memory_robust(&target_, 0x700, 8).empty());
}

TEST_F(TargetMemoryTest, StringsReadByWordsThenBytes) {
  // The odd address makes the string start off a word boundary. The count of 3 returned below
  // includes the terminating null.
  target_.put(0x801, {'h', 'i', 0});
  std::unique_ptr<char[]> s;
  // Starts at a nonzero value so that the 0 checked below must have been written by the call.
  int err = 1;
  EXPECT_EQ(target_read_string(0x801, &s, 10, &err), 3);
  EXPECT_EQ(err, 0);
  EXPECT_STREQ(s.get(), "hi");
  target_.put(0x901, {'a', 'b'});
  // No terminator comes before memory ends, so the two bytes read are returned together with an
  // error. A caller has to look at both the count and err.
  EXPECT_EQ(target_read_string(0x901, &s, 10, &err), 2);
  EXPECT_EQ(err, -1);
  EXPECT_EQ(target_read_string(0x901, &s, 0, &err), 0);
}

TEST_F(TargetMemoryTest, SearchFindsAMatchAcrossAChunkBoundary) {
  target_.fill(0x10000, 40000, 0);
  // The pattern takes offsets 15998 to 16001 and so straddles offset 16000. A search that carried
  // no tail over from one chunk to the next would miss it.
  target_.put(0x10000 + 16000 - 2, {'x', 'y', 'z', 'w'});
  const zek_byte pattern[] = {'x', 'y', 'z', 'w'};
  CORE_ADDR found = 0;
  EXPECT_EQ(simple_search_memory(&target_, 0x10000, 40000, pattern, 4, &found), 1);
  EXPECT_EQ(found, 0x10000u + 16000 - 2);
  const zek_byte absent[] = {'q'};
  EXPECT_EQ(simple_search_memory(&target_, 0x10000, 40000, absent, 1, &found), 0);
  // Three outcomes are kept apart: 1 for found, 0 for searched without a match, and -1 for memory
  // that could not be read.
  EXPECT_EQ(simple_search_memory(&target_, 0x90000, 100, absent, 1, &found), -1);
}

}  // namespace
}  // namespace zektest
