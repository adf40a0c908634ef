// The breakpoints' questions to the scripts, as the front end's answers
// see them: each reaches the installed answers with the breakpoint asked
// about, and each answer comes back to the breakpoints unchanged.
#include <gtest/gtest.h>

#include <string>

#include "zek/api/breakpoints.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/tests/installed_hooks.h"
#include "zeksupport/errors.h"

namespace zektest {
namespace {

class recorded_answers : public breakpoint_script_answers {
 public:
  bool stops(breakpoint_handle b) override {
    asked = b;
    return stop;
  }
  const char *stop_method_title(breakpoint_handle b) override {
    asked = b;
    return title;
  }
  void release(breakpoint_handle b) override { released = b; }
  breakpoint_handle asked, released;
  bool stop = false;
  const char *title = nullptr;
};

breakpoint_handle handle_of(const breakpoint *b) {
  return breakpoint_handle::identified(b->identity);
}

TEST(BreakpointScriptsApi, EachQuestionReachesTheInstalledAnswers) {
  recorded_answers answers;
  scoped_hooks<breakpoint_script_answers> installed(answers);
  breakpoint hit, freed;
  breakpoint_script_interface &scripts = breakpoint_script_hooks();

  EXPECT_FALSE(scripts.stops(&hit));
  EXPECT_EQ(answers.asked, handle_of(&hit));
  answers.stop = true;
  EXPECT_TRUE(scripts.stops(&hit));

  breakpoint_release_hooks().release(&freed);
  EXPECT_EQ(answers.released, handle_of(&freed));

  // A condition is refused only beside a stop method, named by its
  // language's title.
  answers.asked = breakpoint_handle();
  EXPECT_NO_THROW(refuse_condition_beside_stop_method(&hit));
  EXPECT_EQ(answers.asked, handle_of(&hit));
  answers.title = "Python";
  std::string message;
  try {
    refuse_condition_beside_stop_method(&hit);
  } catch (const zek_exception_error &e) {
    message = e.what();
  }
  EXPECT_EQ(message,
            "Only one stop condition allowed.  There is currently a Python stop condition "
            "defined for this breakpoint.");
}

// Without a front end's answers a hit stops and nothing holds a method.
TEST(BreakpointScriptsApi, DefaultsLetEveryHitStop) {
  scoped_hooks<breakpoint_script_answers> none(interface_defaults<breakpoint_script_answers>());
  breakpoint hit;
  EXPECT_TRUE(breakpoint_script_hooks().stops(&hit));
  EXPECT_NO_THROW(refuse_condition_beside_stop_method(&hit));
  EXPECT_NO_THROW(breakpoint_release_hooks().release(&hit));
}

// A handle is there while its breakpoint is, and gone once the breakpoint
// is deleted (its kind cleared) or freed.
TEST(BreakpointScriptsApi, HandleIsGoneWithItsBreakpoint) {
  breakpoint_handle kept;
  {
    breakpoint b;
    b.type = bp_breakpoint;
    b.number = 7;
    kept = handle_of(&b);
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept.number(), 7);
    b.number = 0;  // hidden: the number changes, the identity does not
    EXPECT_TRUE(kept);
    EXPECT_FALSE(kept.user());
    b.type = bp_none;
    EXPECT_FALSE(kept);
    b.type = bp_breakpoint;
  }
  EXPECT_FALSE(kept);
  std::string message;
  try {
    kept.number();
  } catch (const zek_exception_error &e) {
    message = e.what();
  }
  EXPECT_EQ(message, "Breakpoint no longer exists.");
  breakpoint other;
  EXPECT_NE(handle_of(&other), kept);
}

}  // namespace
}  // namespace zektest
