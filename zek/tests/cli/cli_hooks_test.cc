// The command tables' hooks as the floors above install them: expressions,
// convenience variables and the history, the architecture, the symbol and
// location completers.  Without the answering floor's hook each default of
// zek/cli/cli_hooks.h refuses in words.
#include "zek/cli/cli_hooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/location_completer.h"
#include "zek/cli/cli_utils.h"
#include "zek/cli/completer.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/internalvar.h"
#include "zeksupport/common_exceptions.h"

namespace {

// Checks the hooks that connect the command tables to the rest of the program, both as installed
// and as bare defaults. The first two cases go through the accessor functions and expect real
// answers from the expression evaluator, the convenience variables, the architecture and the
// completers. The last case creates the interface classes directly, which leaves the installed
// hooks alone, and expects each request to fail with its own message. Convenience variables are
// shared by the cases, so they are cleared after each one.
class CliHooksTest : public zektest::TypeTest {
 protected:
  void TearDown() override {
    // A variable left behind would be found by the next case; the one on fallbacks expects "count"
    // not to exist.
    clear_all_internalvars();
    TypeTest::TearDown();
  }
};

TEST_F(CliHooksTest, ValuesAnswerTheCommandTables) {
  EXPECT_EQ(cli_expression_hooks().parse_eval_to_long("6*7"), 42);
  EXPECT_TRUE(cli_expression_hooks().eval_condition("1 < 2"));
  EXPECT_FALSE(cli_expression_hooks().eval_condition("2 < 1"));

  convenience_variable_hooks().set_internalvar_integer("count", 5);
  // Reading "$count" as a number argument goes through the same variable that was set by its bare
  // name, without the dollar sign.
  const char *text = "$count";
  EXPECT_EQ(parse_number_argument(&text), 5);
  LONGEST v = 0;
  EXPECT_TRUE(convenience_variable_hooks().internalvar_integer("count", &v));
  EXPECT_EQ(v, 5);
  // Emptied, the variable has no integer; it is still there.
  convenience_variable_hooks().clear_internalvar("count");
  EXPECT_FALSE(convenience_variable_hooks().internalvar_integer("count", &v));
  // This lookup does not create a missing variable, so a non-null result proves that clearing
  // emptied the variable without removing it.
  EXPECT_NE(lookup_only_internalvar("count"), nullptr);
}

TEST_F(CliHooksTest, ArchitectureAndCompletersAnswer) {
  // The hook must give the same architecture as a direct call to the function it stands for.
  EXPECT_EQ(current_arch_hooks().current_architecture(), current_architecture());
  // The location completer finds its word itself.
  EXPECT_EQ(completer_brkchars_function(location_spec_completer), location_spec_completer_brkchars);
  EXPECT_EQ(completer_brkchars_function(filename_completer), filename_completer_brkchars);
  // A completer with no word-break function of its own gets the default one.
  EXPECT_EQ(completer_brkchars_function(null_completer), default_completer_brkchars);
}

// With nothing installed, every ask is refused in words: no floor of the
// program answers quietly for one missing.
TEST_F(CliHooksTest, FallbacksWithoutTheFloorsAbove) {
  command_loop_interface loop;
  cli_expression_interface expressions;
  convenience_variable_interface variables;
  current_arch_interface arch;
  script_breakpoint_interface breakpoints;
  symbol_completion_interface symbols;
  extension_script_interface scripts;
  compile_block_interface compile;
  completer_word_break_interface words;
  completion_tracker tracker;
  // `v`, `end` and the tracker only fill the parameters of the calls below; no call is expected to
  // get as far as using them.
  LONGEST v = 0;
  const char *end = nullptr;
  // Each row holds a name for failure messages, the call to make and the exact error expected. The
  // lambdas capture the interfaces by reference, which works because they are run while these
  // locals still exist.
  const struct {
    const char *ask;
    std::function<void()> run;
    const char *error;
  } refusals[] = {
      {"command file", [&] { loop.run_command_file_lines(nullptr); }, "No command loop."},
      {"integer", [&] { expressions.parse_eval_to_long("1"); }, "No expression evaluator."},
      {"condition", [&] { expressions.eval_condition("1"); }, "No expression evaluator."},
      {"variable", [&] { variables.internalvar_integer("count", &v); },
       "No convenience variables."},
      {"history", [&] { variables.history_integer("$1", &end, &v); }, "No convenience variables."},
      {"set variable", [&] { variables.set_internalvar_integer("count", 5); },
       "No convenience variables."},
      {"clear variable", [&] { variables.clear_internalvar("count"); },
       "No convenience variables."},
      {"architecture", [&] { arch.current_architecture(); }, "No architectures."},
      {"commands", [&] { breakpoints.commands_from_script("1", nullptr); }, "No breakpoints."},
      {"symbols", [&] { symbols.complete_symbols(tracker, "ma", "ma"); }, "No symbol tables."},
      {"expression", [&] { symbols.complete_expression(tracker, "ma", "ma"); },
       "No symbol tables."},
      {"location word", [&] { words.word_break_function(location_spec_completer); },
       "Completing a location is not supported by this build."},
      {"script block", [&] { scripts.eval_extension_block(nullptr); },
       "Python scripting is not supported in this copy of ZEK."},
      {"script file", [&] { scripts.source_extension_script(nullptr, "x.py"); },
       "Python scripting is not supported in this copy of ZEK."},
      {"compile block", [&] { compile.eval_compile_block(nullptr); },
       "Command not supported on this host."},
  };
  // All rows are run even if one fails, and the row's name tells which request gave a different
  // answer.
  for (const auto &r : refusals) EXPECT_EQ(error_of(r.run), r.error) << r.ask;
  // Refused before anything was made.
  EXPECT_EQ(lookup_only_internalvar("count"), nullptr);
  // The tracker was passed to both symbol completion calls, so it being empty shows that they
  // failed before adding a match.
  EXPECT_FALSE(tracker.have_completions());
}

}  // namespace
