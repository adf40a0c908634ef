// Ranged breakpoints against the scripted process target, which offers
// hardware breakpoints: the mention, listing and script of break-range,
// its errors, the one-byte range, and hits inside and just outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/tests/run/run_fixture.h"

namespace zektest {
namespace {

class BreakRange : public RunControl {
 protected:
  // The base set-up runs first because row_of and main_rows read the program it prepares. One
  // ranged register against two hardware slots leaves room for the ranges the tests make.
  void SetUp() override {
    RunControl::SetUp();
    fake_.ranged_registers = 1;
    fake_.hw_breakpoint_slots = 2;
    start_ = row_of(31);
    // Line 32's first row runs up to the row after it.
    std::vector<std::pair<CORE_ADDR, int>> rows = main_rows();
    for (size_t i = 0; i + 1 < rows.size(); ++i)
      if (rows[i].second == 32) {
        end_ = rows[i + 1].first - 1;
        break;
      }
    ASSERT_NE(start_, 0u);
    ASSERT_GT(end_, start_);
  }
  CORE_ADDR start_ = 0, end_ = 0;
};

TEST_F(BreakRange, MentionListingAndScriptNameTheWholeRange) {
  const std::string range = address_text(start_) + " to " + address_text(end_);
  EXPECT_EQ(run("break-range prog.c:31, prog.c:32"),
            "Hardware assisted ranged breakpoint 1 from " + range + ".\n");
  // The end counts from the start's line.
  EXPECT_EQ(run("break-range prog.c:31, +1"),
            "Hardware assisted ranged breakpoint 2 from " + range + ".\n");
  breakpoint *b = breakpoint_by_number(1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->type, bp_hardware_breakpoint);
  // Both ends belong to the range, hence the added one: 0x1000 to 0x1017 has length 0x18.
  EXPECT_EQ(b->loc->length, static_cast<int>(end_ - start_ + 1));

  const std::string detail =
      "\taddress range: [" + address_text(start_) + ", " + address_text(end_) + "]\n";
  EXPECT_EQ(run("info breakpoints 1"),
            "Num     Type           Disp Enb Address    What\n"
            "1       hw breakpoint  keep y              in main at prog.c:31\n" +
                detail);

  debugger &d = debugger::get();
  const std::string script = d.dir.file("range.cmd");
  run(("save breakpoints " + script).c_str());
  // The script keeps each range as it was typed, so "+1" stays relative although both breakpoints
  // cover the same addresses.
  EXPECT_EQ(file_text(script), "break-range prog.c:31, prog.c:32\nbreak-range prog.c:31, +1\n");
}

TEST_F(BreakRange, ErrorsMakeNothing) {
  struct row {
    int ranged_registers;
    const char *args;
    const char *error;
  };
  // The register count picks the stage that fails: -1 stands for a target without ranges, 3 is
  // more than the two slots from SetUp, and 1 fits, so those rows get as far as their arguments.
  const row rows[] = {
      {-1, "prog.c:31, prog.c:32", "This target does not support hardware ranged breakpoints."},
      {3, "prog.c:31, prog.c:32", "Hardware breakpoints used exceeds limit."},
      {1, "", "No address range specified."},
      {1, "prog.c:31", "Too few arguments."},
      {1, "prog.c:33, prog.c:31", "Invalid address range, end precedes start."},
      {1, "nosuch, prog.c:31", "Function \"nosuch\" not defined."},
      {1, "prog.c:31, nosuch", "Function \"nosuch\" not defined."},
  };
  for (const row &r : rows) {
    fake_.ranged_registers = r.ranged_registers;
    EXPECT_EQ(run((std::string("break-range ") + r.args).c_str()), std::string("error: ") + r.error)
        << r.args;
    EXPECT_EQ(all_breakpoints(), nullptr) << r.args;
  }
}

TEST_F(BreakRange, OneByteRangeIsAnOrdinaryHardwareBreakpoint) {
  // The same address at both ends gives a length of one.
  const std::string at = "*" + address_text(start_);
  EXPECT_EQ(
      run(("break-range " + at + ", " + at).c_str()),
      "Hardware assisted breakpoint 1 at " + address_text(start_) + ": file prog.c, line 31.\n");
  breakpoint *b = breakpoint_by_number(1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->ops, &ordinary_breakpoint_ops);
  EXPECT_EQ(b->location_range_end, nullptr);
}

TEST_F(BreakRange, HitsCoverTheRangeAndNothingAround) {
  run("break-range prog.c:31, prog.c:32");
  breakpoint *b = breakpoint_by_number(1);
  ASSERT_NE(b, nullptr);
  target_waitstatus trap;
  trap.kind = TARGET_WAITKIND_STOPPED;
  trap.value = ZEK_SIGNAL_TRAP;
  target_waitstatus segv = trap;
  segv.value = ZEK_SIGNAL_SEGV;
  const address_space *space = location_address_space(b->loc);
  struct row {
    CORE_ADDR pc;
    const target_waitstatus *ws;
    int hit;
  };
  // The last row repeats an address inside the range with SIGSEGV, so the miss there comes from
  // the signal and not from the address.
  const row rows[] = {{start_, &trap, 1},
                      {end_, &trap, 1},
                      {end_ + 1, &trap, 0},
                      {start_ - 1, &trap, 0},
                      {end_, &segv, 0}};
  for (const row &r : rows)
    EXPECT_EQ(b->ops->breakpoint_hit(b->loc, space, r.pc, *r.ws), r.hit) << std::hex << r.pc;

  fake_.start(row_of(28));
  // The stop is at the last address, where no breakpoint was inserted: the log shows the insertion
  // at start_.
  fake_.events = {stop_at(end_)};
  const std::string report = resume_all();
  EXPECT_EQ(report.rfind("\nRanged breakpoint 1, ", 0), 0u) << report;
  EXPECT_EQ(b->hit_count, 1);
  EXPECT_EQ(fake_.log.front(), "hw insert " + hex(start_));
}

}  // namespace
}  // namespace zektest
