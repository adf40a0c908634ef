// Breakpoints made by scripts against the scripted process target: a
// thread's own breakpoint outlives neither its thread nor its object's
// binding.
#include <gtest/gtest.h>

#include <string>

#include "zek/tests/run/run_fixture.h"

namespace zektest {
namespace {

// Hidden when its thread ends and deleted at the next stop, with no
// deletion notice: its object must not stay bound to the freed breakpoint.
TEST_F(RunControl, AScriptsThreadBreakpointDeletedAfterItsThreadEndsLeavesItsObjectInvalid) {
  fake_.start(row_of(28));
  thread_info *other = add_thread_silent(ptid_t{42, 43, 0});
  run("python import _zek");
  run(("python bp = _zek.Breakpoint('add'); bp.thread = " + std::to_string(other->global_num))
          .c_str());
  ASSERT_EQ(run("python _zek.write('%s %d\\n' % (bp.is_valid(), bp.number))"), "True 1\n");
  debugger &d = debugger::get();
  d.out.clear();
  mark_thread_exited(other, false);
  EXPECT_EQ(d.out.string(),
            "Thread-specific breakpoint 1 deleted - thread 2 no longer in the thread list.\n");
  // Hidden, not yet deleted.
  EXPECT_EQ(run("python _zek.write('%s\\n' % bp.is_valid())"), "True\n");
  fake_.events = {stop_at(row_of(30), ZEK_SIGNAL_SEGV)};
  resume_all();
  EXPECT_EQ(all_breakpoints(), nullptr);
  EXPECT_EQ(run("python _zek.write('%s %s\\n' % (bp.is_valid(), _zek.breakpoints()))"),
            "False ()\n");
  EXPECT_EQ(
      run("python exec(\"try:\\n bp.location\\nexcept RuntimeError as e:\\n _zek.write(str(e))\")"),
      "Breakpoint 1 is invalid.");
  run("python del bp");
}

}  // namespace
}  // namespace zektest
