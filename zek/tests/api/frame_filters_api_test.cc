// The stack listings' frame-filter requests as the installed filters see
// them: each flag and value style arrives as its own field, and each answer
// goes back as the listing's status.  Unset, no filter is registered.
#include <gtest/gtest.h>

#include "zek/api/frame_filters.h"
#include "zek/commands/frame_filters.h"

namespace zektest {
namespace {

// Records the request and frame range that apply_frame_filters passes to the installed filters,
// and returns an answer the test has chosen. The fixture installs this recorder around each test,
// so a test calls apply_frame_filters with raw flags and then reads what arrived, or sets the
// answer first and checks the status that comes back. The recorder holds only the latest call, so
// a test must look at it before making the next one.
class seen_filters : public frame_filter_interface {
 public:
  frame_filter_answer run(frame_handle, const frame_filter_request &request, ui_out *,
                          int frame_low, int frame_high) override {
    seen = request;
    low = frame_low;
    high = frame_high;
    return answer;
  }
  frame_filter_request seen;
  int low = 0, high = 0;
  frame_filter_answer answer = frame_filter_answer::printed;
};

class FrameFilterApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hooks in place are noted before the recorder replaces them. In the other order TearDown
    // would put back filters_, which is destroyed with the fixture.
    previous_ = &frame_filter_hooks();
    install_frame_filter_api(&filters_);
  }
  void TearDown() override { install_frame_filter_api(previous_); }
  seen_filters filters_;
  frame_filter_interface *previous_ = nullptr;
};

TEST_F(FrameFilterApiTest, EachFlagAndValueStyleArrivesAlone) {
  const struct {
    int flags;
    int args_type;
    frame_filter_request expected;
  } cases[] = {
      {PRINT_FRAME_LEVEL, NO_VALUES, {true, false, false, false, false, false, frame_values::none}},
      {PRINT_FRAME_LOCATION,
       MI_PRINT_ALL_VALUES,
       {false, true, false, false, false, false, frame_values::mi_all}},
      {PRINT_FRAME_ARGS,
       MI_PRINT_SIMPLE_VALUES,
       {false, false, true, false, false, false, frame_values::mi_simple}},
      {PRINT_FRAME_LOCALS,
       CLI_SCALAR_VALUES,
       {false, false, false, true, false, false, frame_values::cli_scalars}},
      {PRINT_MORE_FRAMES,
       CLI_ALL_VALUES,
       {false, false, false, false, true, false, frame_values::cli_all}},
      {PRINT_HIDE_ELIDED,
       CLI_PRESENCE,
       {false, false, false, false, false, true, frame_values::cli_presence}},
  };
  // Each row sets one flag and a value style no other row uses, so a crossed mapping shows up as a
  // true in the wrong field. PRINT_FRAME_ARGS with MI_PRINT_SIMPLE_VALUES, for instance, must give
  // args alone and mi_simple. The bounds 2 and 7 differ so that swapping them would be noticed.
  for (const auto &c : cases) {
    EXPECT_EQ(apply_frame_filters(nullptr, c.flags, c.args_type, nullptr, 2, 7), EXT_LANG_BT_OK);
    const frame_filter_request &r = filters_.seen;
    EXPECT_EQ(r.level, c.expected.level) << c.flags;
    EXPECT_EQ(r.location, c.expected.location) << c.flags;
    EXPECT_EQ(r.args, c.expected.args) << c.flags;
    EXPECT_EQ(r.locals, c.expected.locals) << c.flags;
    EXPECT_EQ(r.more_frames, c.expected.more_frames) << c.flags;
    EXPECT_EQ(r.hide_elided, c.expected.hide_elided) << c.flags;
    EXPECT_EQ(r.values, c.expected.values) << c.args_type;
    EXPECT_EQ(filters_.low, 2);
    EXPECT_EQ(filters_.high, 7);
  }
}

TEST_F(FrameFilterApiTest, AnswersComeBackAsTheListingsStatus) {
  filters_.answer = frame_filter_answer::error;
  EXPECT_EQ(apply_frame_filters(nullptr, 0, NO_VALUES, nullptr, 0, -1), EXT_LANG_BT_ERROR);
  filters_.answer = frame_filter_answer::no_filters;
  EXPECT_EQ(apply_frame_filters(nullptr, 0, NO_VALUES, nullptr, 0, -1), EXT_LANG_BT_NO_FILTERS);
  // The plain base class stands for a front end that supplies no filters: its own run must report
  // no_filters, even when a flag is set.
  frame_filter_interface none;
  install_frame_filter_api(&none);
  EXPECT_EQ(apply_frame_filters(nullptr, PRINT_FRAME_LEVEL, NO_VALUES, nullptr, 0, -1),
            EXT_LANG_BT_NO_FILTERS);
}

}  // namespace
}  // namespace zektest
