// Static tracepoints against the scripted process target, which knows a
// few markers: one tracepoint per marker of a "-m" id, the marker found at
// a location, unknown ids, and the listing, script and re-set of them.
#include <gtest/gtest.h>

#include <string>

#include "zek/tests/run/run_fixture.h"

namespace zektest {
namespace {

class StaticTracepoint : public RunControl {
 protected:
  void SetUp() override {
    RunControl::SetUp();
    fake_.markers = {{"m1", row_of(30), ""}, {"m2", row_of(31), ""}, {"m1", row_of(32), ""}};
  }
  void TearDown() override {
    fake_.markers.clear();
    RunControl::TearDown();
  }
};

TEST_F(StaticTracepoint, MarkerIdMakesOneTracepointPerMarker) {
  EXPECT_EQ(run("strace -m m1"),
            "Probed static tracepoint marker \"m1\"\n"
            "Static tracepoint 1 at " +
                address_text(row_of(30)) +
                ": file prog.c, line 30.\n"
                "Probed static tracepoint marker \"m1\"\n"
                "Static tracepoint 2 at " +
                address_text(row_of(32)) + ": file prog.c, line 32.\n");
  auto *second = static_cast<tracepoint *>(breakpoint_by_number(2));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->static_trace_marker_id, "m1");
  EXPECT_EQ(second->static_trace_marker_id_idx, 1);
  EXPECT_EQ(run("info tracepoints 2"),
            "Num     Type              Disp Enb Address    What\n"
            // A marker's position is its source line alone: no function.
            "2       static tracepoint keep y   " +
                address_text(row_of(32)) +
                " prog.c:32\n"
                "\tmarker id is m1\n"
                "\tnot installed on target\n");

  // A re-set finds each tracepoint's own marker again.
  reset_all_breakpoint_locations();
  EXPECT_EQ(breakpoint_address(1), row_of(30));
  EXPECT_EQ(breakpoint_address(2), row_of(32));

  debugger &d = debugger::get();
  const std::string script = d.dir.file("markers.cmd");
  run(("save tracepoints " + script).c_str());
  EXPECT_EQ(file_text(script), "strace -m m1\nstrace -m m1\n");
}

TEST_F(StaticTracepoint, ConditionFollowsTheMarkerId) {
  EXPECT_EQ(run("strace -m m2 if i > 1"),
            "Probed static tracepoint marker \"m2\"\n"
            "Static tracepoint 1 at " +
                address_text(row_of(31)) + ": file prog.c, line 31.\n");
  breakpoint *b = breakpoint_by_number(1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->cond_string, "i > 1");
  // Shown with its match type; written as typed.
  EXPECT_EQ(breakpoint_location_text(b), std::string("-qualified -m m2"));
}

TEST_F(StaticTracepoint, LocationProbesTheMarkerThereOrWarns) {
  EXPECT_EQ(run("strace prog.c:31"),
            "Probed static tracepoint marker \"m2\"\n"
            "Static tracepoint 1 at " +
                address_text(row_of(31)) + ": file prog.c, line 31.\n");
  debugger::get().err.clear();
  const std::string made = run("strace add");
  EXPECT_EQ(made, "Static tracepoint 2 at " + address_text(breakpoint_address(2)) +
                      ": file prog.c, line 13.\n");
  EXPECT_NE(
      debugger::get().err.string().find("Couldn't determine the static tracepoint marker to probe"),
      std::string::npos)
      << debugger::get().err.string();
}

TEST_F(StaticTracepoint, UnknownMarkerIdMakesNothing) {
  EXPECT_EQ(run("strace -m nosuch"), "error: No known static tracepoint marker named nosuch");
  EXPECT_EQ(all_breakpoints(), nullptr);
}

}  // namespace
}  // namespace zektest
