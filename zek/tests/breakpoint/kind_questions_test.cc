// What a breakpoint's kind and type answer: the named questions of the
// kinds' file, the location a kind makes, what an exec and a new inferior
// do to it, and what a stop at it asks of the stepping.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "zek/breakpoint/break_catch.h"
#include "zek/breakpoint/breakpoint_internal.h"

namespace zektest {
namespace {

// A catchpoint's kind: the questions read only that it is one.
struct test_catchpoint_kind final : breakpoint_ops {
  // The single override. Everything else the Catchpoint row expects, from bp_loc_other to
  // BPSTAT_WHAT_NOTHING when passed, comes from breakpoint_ops's own defaults, so a changed
  // default shows up in that row.
  bool is_catchpoint() const override { return true; }
};
// constinit makes the compiler refuse the object if it needed run-time initialization. The row
// tables keep only its address, so it has to have static lifetime.
constinit const test_catchpoint_kind test_catchpoint_ops{};

// The expected answers for one type. Rows are filled by position and eight of the fields are
// adjacent bools, so two swapped values still compile. In the Breakpoint row the fourth bool,
// code, is the only true one.
struct kind_row {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits and underscores, as gtest demands.
  const char *name;
  bptype type;
  // Not unique to a row. Until and StepResume share momentary_breakpoint_ops yet expect different
  // answers, so a kind has to look at the breakpoint's type as well.
  const breakpoint_ops *ops;
  // What the listing's Type column says.
  const char *description;
  // These follow the kind's role and not where the breakpoint sits. code is true for Breakpoint,
  // HardwareBreakpoint and Dprintf alone, although a momentary breakpoint such as Until also gets
  // a software breakpoint location.
  bool watchpoint, catchpoint, tracepoint, code, hardware, scope;
  // Two independent answers, and all four combinations occur: SingleStep expects both, Longjmp
  // only the exec, CallDummy only the new inferior, and Until neither.
  bool exec_deletes, new_inferior_deletes;
  // The loc_type that make_location must give. A software watchpoint expects bp_loc_other, while
  // the other three watchpoint types expect bp_loc_hardware_watchpoint.
  bp_loc_type location;
  // What stopping at it and passing it ask, and how a stop there marks
  // the longjmp and the dummy frame.
  bpstat_what_main_action stop, pass;
  // Tells longjmp from exception stops. Longjmp and Exception both ask
  // BPSTAT_WHAT_SET_LONGJMP_RESUME, and only this flag differs between them.
  bool is_longjmp;
  // Expected whether the breakpoint stops or is passed, unlike is_longjmp. Only CallDummy and
  // StdTerminate expect something other than DUMMY_STOP_NONE.
  dummy_stop_kind dummy;
};

// One row per type but bp_none, in the types' order.
const kind_row kind_rows[] = {
    {"Breakpoint", bp_breakpoint, &ordinary_breakpoint_ops, "breakpoint", false, false, false, true,
     false, false, false, false, bp_loc_software_breakpoint, BPSTAT_WHAT_STOP_NOISY,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"HardwareBreakpoint", bp_hardware_breakpoint, &ordinary_breakpoint_ops, "hw breakpoint", false,
     false, false, true, true, false, false, false, bp_loc_hardware_breakpoint,
     BPSTAT_WHAT_STOP_NOISY, BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"SingleStep", bp_single_step, &momentary_breakpoint_ops, "sw single-step", false, false, false,
     false, false, false, true, true, bp_loc_software_breakpoint, BPSTAT_WHAT_STOP_NOISY,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"Until", bp_until, &momentary_breakpoint_ops, "until", false, false, false, false, false,
     false, false, false, bp_loc_software_breakpoint, BPSTAT_WHAT_STOP_NOISY, BPSTAT_WHAT_SINGLE,
     false, DUMMY_STOP_NONE},
    {"Finish", bp_finish, &momentary_breakpoint_ops, "finish", false, false, false, false, false,
     false, false, false, bp_loc_software_breakpoint, BPSTAT_WHAT_STOP_NOISY, BPSTAT_WHAT_SINGLE,
     false, DUMMY_STOP_NONE},
    {"SoftwareWatchpoint", bp_watchpoint, &watchpoint_ops, "watchpoint", true, false, false, false,
     false, false, false, false, bp_loc_other, BPSTAT_WHAT_STOP_NOISY, BPSTAT_WHAT_NOTHING, false,
     DUMMY_STOP_NONE},
    {"HardwareWatchpoint", bp_hardware_watchpoint, &watchpoint_ops, "hw watchpoint", true, false,
     false, false, false, false, false, false, bp_loc_hardware_watchpoint, BPSTAT_WHAT_STOP_NOISY,
     BPSTAT_WHAT_NOTHING, false, DUMMY_STOP_NONE},
    {"ReadWatchpoint", bp_read_watchpoint, &watchpoint_ops, "read watchpoint", true, false, false,
     false, false, false, false, false, bp_loc_hardware_watchpoint, BPSTAT_WHAT_STOP_NOISY,
     BPSTAT_WHAT_NOTHING, false, DUMMY_STOP_NONE},
    {"AccessWatchpoint", bp_access_watchpoint, &watchpoint_ops, "acc watchpoint", true, false,
     false, false, false, false, false, false, bp_loc_hardware_watchpoint, BPSTAT_WHAT_STOP_NOISY,
     BPSTAT_WHAT_NOTHING, false, DUMMY_STOP_NONE},
    {"Longjmp", bp_longjmp, &momentary_breakpoint_ops, "longjmp", false, false, false, false, false,
     false, true, false, bp_loc_software_breakpoint, BPSTAT_WHAT_SET_LONGJMP_RESUME,
     BPSTAT_WHAT_SINGLE, true, DUMMY_STOP_NONE},
    {"LongjmpResume", bp_longjmp_resume, &momentary_breakpoint_ops, "longjmp resume", false, false,
     false, false, false, false, true, false, bp_loc_software_breakpoint,
     BPSTAT_WHAT_CLEAR_LONGJMP_RESUME, BPSTAT_WHAT_SINGLE, true, DUMMY_STOP_NONE},
    {"LongjmpCallDummy", bp_longjmp_call_dummy, &momentary_breakpoint_ops, "longjmp for call dummy",
     false, false, false, false, false, false, true, true, bp_loc_software_breakpoint,
     BPSTAT_WHAT_SET_LONGJMP_RESUME, BPSTAT_WHAT_SINGLE, true, DUMMY_STOP_NONE},
    {"Exception", bp_exception, &momentary_breakpoint_ops, "exception", false, false, false, false,
     false, false, true, false, bp_loc_software_breakpoint, BPSTAT_WHAT_SET_LONGJMP_RESUME,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"ExceptionResume", bp_exception_resume, &momentary_breakpoint_ops, "exception resume", false,
     false, false, false, false, false, true, false, bp_loc_software_breakpoint,
     BPSTAT_WHAT_CLEAR_LONGJMP_RESUME, BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"StepResume", bp_step_resume, &momentary_breakpoint_ops, "step resume", false, false, false,
     false, false, false, true, true, bp_loc_software_breakpoint, BPSTAT_WHAT_STEP_RESUME,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"HpStepResume", bp_hp_step_resume, &momentary_breakpoint_ops, "high-priority step resume",
     false, false, false, false, false, false, true, false, bp_loc_software_breakpoint,
     BPSTAT_WHAT_HP_STEP_RESUME, BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"WatchpointScope", bp_watchpoint_scope, &momentary_breakpoint_ops, "watchpoint scope", false,
     false, false, false, false, true, false, true, bp_loc_software_breakpoint, BPSTAT_WHAT_SINGLE,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"CallDummy", bp_call_dummy, &momentary_breakpoint_ops, "call dummy", false, false, false,
     false, false, false, false, true, bp_loc_software_breakpoint, BPSTAT_WHAT_STOP_SILENT,
     BPSTAT_WHAT_STOP_SILENT, false, DUMMY_STOP_CALL},
    {"StdTerminate", bp_std_terminate, &momentary_breakpoint_ops, "std::terminate", false, false,
     false, false, false, false, false, false, bp_loc_software_breakpoint, BPSTAT_WHAT_STOP_SILENT,
     BPSTAT_WHAT_STOP_SILENT, false, DUMMY_STOP_STD_TERMINATE},
    {"ShlibEvent", bp_shlib_event, &internal_breakpoint_ops, "shlib events", false, false, false,
     false, false, false, true, true, bp_loc_software_breakpoint, BPSTAT_WHAT_STOP_NOISY,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"ThreadEvent", bp_thread_event, &internal_breakpoint_ops, "thread events", false, false, false,
     false, false, false, true, false, bp_loc_software_breakpoint, BPSTAT_WHAT_SINGLE,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"OverlayEvent", bp_overlay_event, &internal_breakpoint_ops, "overlay events", false, false,
     false, false, false, false, true, false, bp_loc_software_breakpoint, BPSTAT_WHAT_SINGLE,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"LongjmpMaster", bp_longjmp_master, &internal_breakpoint_ops, "longjmp master", false, false,
     false, false, false, false, true, false, bp_loc_software_breakpoint, BPSTAT_WHAT_SINGLE,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"StdTerminateMaster", bp_std_terminate_master, &internal_breakpoint_ops,
     "std::terminate master", false, false, false, false, false, false, true, false,
     bp_loc_software_breakpoint, BPSTAT_WHAT_SINGLE, BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"ExceptionMaster", bp_exception_master, &internal_breakpoint_ops, "exception master", false,
     false, false, false, false, false, true, false, bp_loc_software_breakpoint, BPSTAT_WHAT_SINGLE,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"Catchpoint", bp_catchpoint, &test_catchpoint_ops, "catchpoint", false, true, false, false,
     false, false, false, false, bp_loc_other, BPSTAT_WHAT_STOP_NOISY, BPSTAT_WHAT_NOTHING, false,
     DUMMY_STOP_NONE},
    {"Tracepoint", bp_tracepoint, &tracepoint_ops, "tracepoint", false, false, true, false, false,
     false, false, false, bp_loc_other, BPSTAT_WHAT_NOTHING, BPSTAT_WHAT_NOTHING, false,
     DUMMY_STOP_NONE},
    {"FastTracepoint", bp_fast_tracepoint, &fast_tracepoint_ops, "fast tracepoint", false, false,
     true, false, false, false, false, false, bp_loc_other, BPSTAT_WHAT_NOTHING,
     BPSTAT_WHAT_NOTHING, false, DUMMY_STOP_NONE},
    {"StaticTracepoint", bp_static_tracepoint, &static_tracepoint_ops, "static tracepoint", false,
     false, true, false, false, false, false, false, bp_loc_other, BPSTAT_WHAT_NOTHING,
     BPSTAT_WHAT_NOTHING, false, DUMMY_STOP_NONE},
    {"Dprintf", bp_dprintf, &dprintf_breakpoint_ops, "dprintf", false, false, false, true, false,
     false, false, false, bp_loc_software_breakpoint, BPSTAT_WHAT_STOP_SILENT, BPSTAT_WHAT_SINGLE,
     false, DUMMY_STOP_NONE},
    {"JitEvent", bp_jit_event, &internal_breakpoint_ops, "jit events", false, false, false, false,
     false, false, true, false, bp_loc_software_breakpoint, BPSTAT_WHAT_SINGLE, BPSTAT_WHAT_SINGLE,
     false, DUMMY_STOP_NONE},
    {"IfuncResolver", bp_gnu_ifunc_resolver, &internal_breakpoint_ops, "STT_GNU_IFUNC resolver",
     false, false, false, false, false, false, false, false, bp_loc_software_breakpoint,
     BPSTAT_WHAT_SINGLE, BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
    {"IfuncResolverReturn", bp_gnu_ifunc_resolver_return, &momentary_breakpoint_ops,
     "STT_GNU_IFUNC resolver return", false, false, false, false, false, false, false, false,
     bp_loc_software_breakpoint, BPSTAT_WHAT_NOTHING, BPSTAT_WHAT_NOTHING, false, DUMMY_STOP_NONE},
    {"CallFault", bp_call_fault, &momentary_breakpoint_ops, "call fault", false, false, false,
     false, false, false, true, true, bp_loc_software_breakpoint, BPSTAT_WHAT_STOP_NOISY,
     BPSTAT_WHAT_SINGLE, false, DUMMY_STOP_NONE},
};

// A new type is a row of the types' table and a row here.
TEST(KindRowsTest, EveryTypeHasARow) {
  // An ASSERT, because the loop below indexes kind_rows up to bptype_count - 2 and would read past
  // the end of a shorter table. The one subtracted is bp_none, which has no row.
  ASSERT_EQ(std::size(kind_rows), static_cast<size_t>(bptype_count - 1));
  for (int i = 1; i < bptype_count; ++i) {
    // Row i - 1 must hold type i, so row 0 holds the type whose value is 1. A row added out of
    // order fails here under its own name.
    EXPECT_EQ(kind_rows[i - 1].type, i) << kind_rows[i - 1].name;
    // The same check on the types' table: the row found for a type must carry that very type.
    EXPECT_EQ(bptype_row_of(static_cast<bptype>(i)).type, i);
  }
}

// A deleted breakpoint: no location, nothing asked of a stop at it, and
// scripts see it as none.
TEST(KindRowsTest, TheDeletedType) {
  const bptype_row &row = bptype_row_of(bp_none);
  EXPECT_STREQ(row.description, "?deleted?");
  // The location is optional, so having none is distinct from bp_loc_other, which is a real answer
  // for catchpoints and tracepoints.
  EXPECT_FALSE(row.location.has_value());
  EXPECT_EQ(row.stop, bp_stop_rule::nothing);
  EXPECT_EQ(row.script_number, 0);
  // bptype_count is one past the last type, so this and the -1 below try both ends of the range.
  // The upper bound alone, compared as a signed number, would let -1 through.
  EXPECT_EQ(find_bptype_row(static_cast<bptype>(bptype_count)), nullptr);
  EXPECT_EQ(find_bptype_row(static_cast<bptype>(-1)), nullptr);
}

// Runs its tests once per kind_rows entry. Each test builds its own breakpoints through make(), so
// no state passes from one row to the next.
class KindQuestionsTest : public ::testing::TestWithParam<kind_row> {
 protected:
  // Builds a bare breakpoint for the row, owned by the caller. Type and ops are both set from the
  // row, so the pairing under test is the table's. ops is only borrowed and must point to a table
  // that outlives the breakpoint.
  std::unique_ptr<breakpoint> make() const {
    std::unique_ptr<breakpoint> b = allocate_breakpoint_of_type(GetParam().type);
    b->type = GetParam().type;
    b->ops = GetParam().ops;
    return b;
  }
};

// Puts each named question to a breakpoint of the row's type and kind, then has the kind make a
// location. All checks are EXPECTs, so one wrong answer does not hide the others.
TEST_P(KindQuestionsTest, TheKindAnswersWhatItIs) {
  const kind_row &row = GetParam();
  std::unique_ptr<breakpoint> b = make();
  EXPECT_EQ(is_watchpoint(b.get()), row.watchpoint);
  EXPECT_EQ(breakpoint_is_catchpoint(b.get()), row.catchpoint);
  EXPECT_EQ(breakpoint_is_tracepoint_kind(b.get()), row.tracepoint);
  EXPECT_EQ(is_code_breakpoint_kind(b.get()), row.code);
  EXPECT_EQ(is_hardware_breakpoint(b.get()), row.hardware);
  EXPECT_EQ(is_watchpoint_scope(b.get()), row.scope);
  EXPECT_EQ(exec_deletes(b.get()), row.exec_deletes);
  EXPECT_EQ(new_inferior_deletes(b.get()), row.new_inferior_deletes);
  // A constant and not a field of the row, since bp_none, the deleted type, is left out of the
  // table.
  EXPECT_FALSE(breakpoint_is_deleted(b.get()));
  EXPECT_STREQ(bptype_description(row.type), row.description);
  // make_location hands back a counted reference that the test must drop. The loc_type check is an
  // EXPECT, so a mismatch still reaches the decref below.
  bp_location *loc = b->ops->make_location(b.get());
  EXPECT_EQ(loc->loc_type, row.location);
  decref_bp_location(&loc);
}

// Asks stop_action for both outcomes of a hit. StepResume, for example, must give
// BPSTAT_WHAT_STEP_RESUME when it stops and BPSTAT_WHAT_SINGLE when it is passed. Tracepoint rows
// are skipped, so their stop and pass values are never compared.
TEST_P(KindQuestionsTest, AStopAsksTheKind) {
  const kind_row &row = GetParam();
  // A tracepoint is never hit: the target collects its data.
  if (breakpoint_is_tracepoint_kind(make().get())) GTEST_SKIP();
  // Breakpoint, bpstat and result are made anew for each outcome, so nothing the stopping round
  // writes can satisfy the passing round.
  for (bool stop : {true, false}) {
    std::unique_ptr<breakpoint> b = make();
    bpstat bs;
    // The bpstat holds a plain pointer to the breakpoint. b is declared first and so outlives bs.
    bs.breakpoint_at = b.get();
    bs.stop = stop;
    bpstat_action what;
    // The main action is the return value, and the two marks come back through what. The trailing
    // stop tells in a failure which outcome was being tried.
    EXPECT_EQ(b->ops->stop_action(&bs, &what), stop ? row.stop : row.pass) << stop;
    // Only a real stop marks a longjmp: for the Longjmp row the expected value is true when
    // stopping and false when passing.
    EXPECT_EQ(what.is_longjmp, stop && row.is_longjmp);
    // No condition on stop here: CallDummy must answer DUMMY_STOP_CALL even when it is passed.
    EXPECT_EQ(what.dummy_stop, row.dummy);
  }
}

// Every row runs as its own test, such as Rows/KindQuestionsTest.AStopAsksTheKind/StepResume, so a
// single type can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Rows, KindQuestionsTest, ::testing::ValuesIn(kind_rows),
                         [](const ::testing::TestParamInfo<kind_row> &info) {
                           return std::string(info.param.name);
                         });

// A kind derived from the exception catchpoints' answers as theirs.
struct test_exception_kind final : exception_catchpoint_kind {};
// An object of its own, so its address differs from that of exception_catchpoint_ops. A class test
// that compared addresses would fail the DerivedExceptionCatchpoint row.
constinit const test_exception_kind test_exception_ops{};

// The expected class of one kind table, whatever the breakpoint's type. At most one of the three
// bools is true in a row.
struct class_row {
  const char *name;
  const breakpoint_ops *ops;
  bool tracepoint, watchpoint, exception;
};

// Covers tables that kind_rows has no row for, such as probe_tracepoint_ops and
// masked_watchpoint_ops. The Catchpoint row is false throughout: being a catchpoint does not make
// a kind an exception catchpoint.
const class_row class_rows[] = {
    {"Ordinary", &ordinary_breakpoint_ops, false, false, false},
    {"Dprintf", &dprintf_breakpoint_ops, false, false, false},
    {"Momentary", &momentary_breakpoint_ops, false, false, false},
    {"Tracepoint", &tracepoint_ops, true, false, false},
    {"FastTracepoint", &fast_tracepoint_ops, true, false, false},
    {"StaticTracepoint", &static_tracepoint_ops, true, false, false},
    {"ProbeTracepoint", &probe_tracepoint_ops, true, false, false},
    {"Watchpoint", &watchpoint_ops, false, true, false},
    {"MaskedWatchpoint", &masked_watchpoint_ops, false, true, false},
    {"ExceptionCatchpoint", &exception_catchpoint_ops, false, false, true},
    {"DerivedExceptionCatchpoint", &test_exception_ops, false, false, true},
    {"Catchpoint", &test_catchpoint_ops, false, false, false},
};

// Parameterized by kind table and not by type, and so separate from KindQuestionsTest.
class KindClassTest : public ::testing::TestWithParam<class_row> {};

// The kind says which class it is, and the breakpoint's kind is then that
// very table taken as its class.
TEST_P(KindClassTest, TheKindSaysItsClass) {
  const class_row &row = GetParam();
  EXPECT_EQ(row.ops->is_tracepoint_kind(), row.tracepoint);
  EXPECT_EQ(row.ops->is_watchpoint_kind(), row.watchpoint);
  EXPECT_EQ(row.ops->is_exception_catchpoint_kind(), row.exception);
  // Only ops is set on this breakpoint, so the answers below have to come from the kind and not
  // from the type.
  breakpoint b;
  b.ops = row.ops;
  EXPECT_EQ(breakpoint_is_exception_catchpoint(&b), row.exception);
  // Asked only of tracepoint kinds, because the result is a reference to the more derived class.
  // Casting it back to breakpoint_ops lets the addresses be compared, which rules out a copy or
  // another tracepoint table.
  if (row.tracepoint)
    EXPECT_EQ(static_cast<const breakpoint_ops *>(&tracepoint_kind_of(&b)), row.ops);
  // For the MaskedWatchpoint row this must give masked_watchpoint_ops itself, not the plain
  // watchpoint table.
  if (row.watchpoint)
    EXPECT_EQ(static_cast<const breakpoint_ops *>(&watchpoint_kind_of(&b)), row.ops);
}

// One test per table, named by the row, so a failure tells which kind gave the wrong class.
INSTANTIATE_TEST_SUITE_P(Rows, KindClassTest, ::testing::ValuesIn(class_rows),
                         [](const ::testing::TestParamInfo<class_row> &info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zektest
