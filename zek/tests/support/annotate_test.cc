// Annotation markers: which levels print each kind, the marker texts with
// their arguments, and the once-only markers between prompts.
#include <functional>
#include <string>

#include "zek/tests/installed_hooks.h"
#include "zek/tests/zek_test_env.h"
#include "zek/support/annotate.h"
#include "zek/top/event_top.h"

namespace {

// The table of markers drives the first test, which emits each entry at levels 0 to 3 and compares
// the captured output with the expected text. The later tests set the level by hand to check
// repeated invalidation markers, the terminal hook and the error stream. The level is session-wide
// state, so both fixtures put it back to 0 and reset the annotation state before the base fixture
// is torn down.
struct marker_case {
  const char *name;
  std::function<void()> emit;
  const char *text;  // after the two control-Z bytes
  bool exactly_two;  // printed at level 2 only, else above level 1
};

// The arguments probe formatting: -1 must keep its sign, and 4000000000 is above 2147483647, so it
// would come out negative if printed as a 32-bit signed int.
const marker_case marker_cases[] = {
    {"starting", [] { annotation_starting(); }, "starting", false},
    {"quit", [] { annotation_quit(); }, "quit", false},
    {"breakpoint", [] { annotation_breakpoint(3); }, "breakpoint 3", false},
    {"exited", [] { annotation_exited(-1); }, "exited -1", false},
    {"frame_begin", [] { annotation_frame_begin(0, "0x40001000"); }, "frame-begin 0 0x40001000",
     false},
    {"thread_exited", [] { annotation_thread_exited(2, 1); },
     "thread-exited,id=\"2\",group-id=\"i1\"", false},
    {"field", [] { annotation_field(4); }, "field 4", true},
    {"elt_rep", [] { annotation_elt_rep(4000000000u); }, "elt-rep 4000000000", true},
    {"frame_source_file_end", [] { annotation_frame_source_file_end(); }, "frame-source-file-end",
     true},
    {"breakpoints_table_end", [] { annotation_breakpoints_table_end(); }, "breakpoints-table-end",
     true},
};

class AnnotateTest : public zektest::UiTest, public ::testing::WithParamInterface<marker_case> {
 protected:
  void TearDown() override {
    zek_session.annotation_level = 0;
    reset_annotation_state();
    UiTest::TearDown();
  }
};

TEST_P(AnnotateTest, PrintedAtItsLevels) {
  const marker_case &c = GetParam();
  for (int level = 0; level <= 3; ++level) {
    zek_session.annotation_level = level;
    out_.clear();
    c.emit();
    // At level 3 the two groups part: entries with exactly_two unset still print, the others fall
    // silent.
    bool wanted = c.exactly_two ? level == 2 : level > 1;
    EXPECT_EQ(out_.string(), wanted ? std::string("\n\032\032") + c.text + "\n" : "")
        << "level " << level;
  }
}

// The name field becomes part of the test's name, where googletest accepts only letters, digits
// and underscores and wants no duplicates; hence frame_begin here beside the marker text
// frame-begin.
INSTANTIATE_TEST_SUITE_P(Markers, AnnotateTest, ::testing::ValuesIn(marker_cases),
                         [](const auto &p) { return std::string(p.param.name); });

class AnnotateOnceTest : public zektest::UiTest {
 protected:
  void TearDown() override {
    zek_session.annotation_level = 0;
    reset_annotation_state();
    reset_event_top_state();
    UiTest::TearDown();
  }
};

TEST_F(AnnotateOnceTest, OncePerPromptWhileACommandHoldsTheConsole) {
  const std::string marker = "\n\032\032breakpoints-invalid\n";
  zek_session.annotation_level = 2;
  annotation_breakpoints_invalid();
  annotation_breakpoints_invalid();
  EXPECT_EQ(out_.string(), marker + marker);
  out_.clear();
  // The marker has already been printed by now, so both breakpoint calls below add nothing. The
  // frames marker is tracked separately and still appears.
  disable_console_input();
  annotation_breakpoints_invalid();
  annotation_breakpoints_invalid();
  annotation_frames_invalid();
  EXPECT_EQ(out_.string(), "\n\032\032frames-invalid\n");
  out_.clear();
  // Forgetting what was printed is enough to let the marker out again; the console input is still
  // disabled here.
  reset_annotation_state();
  annotation_breakpoints_invalid();
  EXPECT_EQ(out_.string(), marker);
}

TEST_F(AnnotateOnceTest, NotAtLevelThree) {
  zek_session.annotation_level = 3;
  annotation_breakpoints_invalid();
  annotation_frames_invalid();
  zek_session.annotation_level = 1;
  annotation_frames_invalid();
  EXPECT_EQ(out_.string(), "");
}

// The terminal is taken for output around the marker and given back in the
// state it was found in.
TEST_F(AnnotateOnceTest, TerminalTakenForTheMarkerAndGivenBack) {
  // Declared outside the inner block so that it outlives the hook installed there. The 7 is
  // arbitrary: it only has to come back unchanged in restore.
  struct logged : annotation_terminal_interface {
    std::string log;
    int take() override {
      log += "take;";
      return 7;
    }
    void restore(int state) override { log += "restore " + std::to_string(state) + ";"; }
  } terminal;
  {
    zektest::scoped_hooks<annotation_terminal_interface> taken(terminal);
    zek_session.annotation_level = 2;
    annotation_frames_invalid();
    annotation_breakpoint(1);
  }
  // Two markers were printed but only one take and restore pair is logged: the breakpoint marker
  // does not go through the terminal hook.
  EXPECT_EQ(terminal.log, "take;restore 7;");
  EXPECT_EQ(out_.string(), "\n\032\032frames-invalid\n\n\032\032breakpoint 1\n");
}

TEST_F(AnnotateOnceTest, ErrorBeginGoesToTheErrorStream) {
  zek_session.annotation_level = 2;
  annotation_error_begin();
  EXPECT_EQ(out_.string(), "");
  EXPECT_EQ(err_.string(), "\n\032\032error-begin\n");
}

}  // namespace
