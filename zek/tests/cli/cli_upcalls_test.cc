// The command tables' hooks as the floors above install them: expressions,
// convenience variables and the history, the architecture, the symbol and
// location completers.  Without the answering floor's hook the fallback of
// zek/cli/cli_upcalls.h runs, and each test sees it.
#include "zek/cli/cli_upcalls.h"

#include <gtest/gtest.h>

#include <string>

#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/location_completer.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/internalvar.h"
#include "zeksupport/common_exceptions.h"

namespace {

class CliUpcallsTest : public zektest::TypeTest {
 protected:
  void TearDown() override {
    cli_upcall_hooks() = saved_;
    clear_all_internalvars();
    TypeTest::TearDown();
  }
  // The error text FN raises, or "" when it raises none.
  template <typename Fn>
  static std::string error_of(Fn fn) {
    try {
      fn();
    } catch (const zek_exception &ex) {
      return ex.what();
    }
    return "";
  }
  cli_upcalls saved_ = cli_upcall_hooks();
};

TEST_F(CliUpcallsTest, ValuesAnswerTheCommandTables) {
  EXPECT_EQ(cli_parse_eval_to_long("6*7"), 42);
  EXPECT_TRUE(cli_eval_condition("1 < 2"));
  EXPECT_FALSE(cli_eval_condition("2 < 1"));

  cli_set_internalvar_integer("count", 5);
  const char *text = "$count";
  EXPECT_EQ(parse_number_argument(&text), 5);
  LONGEST v = 0;
  EXPECT_TRUE(cli_internalvar_integer("count", &v));
  EXPECT_EQ(v, 5);
  // Emptied, the variable has no integer; it is still there.
  cli_clear_internalvar("count");
  EXPECT_FALSE(cli_internalvar_integer("count", &v));
  EXPECT_NE(lookup_only_internalvar("count"), nullptr);
}

TEST_F(CliUpcallsTest, ArchitectureAndCompletersAnswer) {
  EXPECT_EQ(cli_current_architecture(), current_architecture());
  // The location completer finds its word itself.
  EXPECT_EQ(completer_brkchars_function(location_spec_completer), location_spec_completer_brkchars);
  EXPECT_EQ(completer_brkchars_function(filename_completer), filename_completer_brkchars);
  EXPECT_EQ(completer_brkchars_function(null_completer), default_completer_brkchars);
}

// With nothing installed, running or evaluating is refused in words and the
// rest answers nothing.
TEST_F(CliUpcallsTest, FallbacksWithoutTheFloorsAbove) {
  cli_upcall_hooks() = cli_upcalls();
  EXPECT_EQ(error_of([] { cli_run_command_file_lines(nullptr); }), "No command loop.");
  EXPECT_EQ(error_of([] { cli_parse_eval_to_long("1"); }), "No expression evaluator.");
  EXPECT_EQ(error_of([] { cli_eval_condition("1"); }), "No expression evaluator.");
  EXPECT_EQ(error_of([] { cli_commands_from_script("1", nullptr); }), "No breakpoints.");
  EXPECT_EQ(cli_current_architecture(), nullptr);
  LONGEST v = 0;
  EXPECT_FALSE(cli_internalvar_integer("count", &v));
  const char *end = nullptr;
  EXPECT_FALSE(cli_history_integer("$1", &end, &v));
  // Setting a variable makes none.
  cli_set_internalvar_integer("count", 5);
  EXPECT_EQ(lookup_only_internalvar("count"), nullptr);
  completion_tracker tracker;
  symbol_completer(nullptr, tracker, "ma", "ma");
  expression_text_completer(nullptr, tracker, "ma", "ma");
  EXPECT_FALSE(tracker.have_completions());
}

}  // namespace
