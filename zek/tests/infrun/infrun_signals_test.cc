// Signal dispositions: the start-up tables, the silent-pass flags derived
// from them (signal catchpoints included), what the target is told, and
// the whole "info signals" table.
#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "zek/infrun/infrun.h"
#include "zek/support/pager.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"

namespace zektest {
namespace {

// Records the tables the target is given.
class signals_layer : public test_layer {
 public:
  // The span is a view of the caller's storage, so the flags are copied to stay readable after the
  // call.
  void pass_signals(std::span<const unsigned char> flags) override {
    passed.assign(flags.begin(), flags.end());
  }
  void program_signals(std::span<const unsigned char> flags) override {
    programmed.assign(flags.begin(), flags.end());
  }
  // Empty until the first call, which lets a test tell "nothing was sent" from "all flags are
  // zero".
  std::vector<unsigned char> passed, programmed;
};

// Puts the recording target on top of the stack for each test. The tables are reset before it goes
// on and after it comes off, so neither reset shows up in what it recorded.
class SignalTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    init_screen_size();
    // Without limits on width and height, the long signal table comes out with no page prompts or
    // wrapping.
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    reset_signal_tables();
    top_ = std::make_unique<scoped_top_target>(&target_);
  }
  void TearDown() override {
    top_.reset();
    reset_signal_tables();
    UiTest::TearDown();
  }
  signals_layer target_;
  std::unique_ptr<scoped_top_target> top_;
};

// The silent column follows from the other three: it is 1 just where a signal neither stops nor
// prints but is passed. SIGALRM (0, 0, 1) gives 1, SIGINT (1, 1, 0) gives 0.
TEST_F(SignalTest, StartUpTables) {
  const struct {
    zek_signal sig;
    int stop, print, program, silent;
  } cases[] = {
      {ZEK_SIGNAL_SEGV, 1, 1, 1, 0},  {ZEK_SIGNAL_INT, 1, 1, 0, 0},  {ZEK_SIGNAL_TRAP, 1, 1, 0, 0},
      {ZEK_SIGNAL_ALRM, 0, 0, 1, 1},  {ZEK_SIGNAL_CHLD, 0, 0, 1, 1}, {ZEK_SIGNAL_PROF, 0, 0, 1, 1},
      {ZEK_SIGNAL_LIBRT, 0, 0, 1, 1}, {ZEK_SIGNAL_USR1, 1, 1, 1, 0},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(get_signal_stop(c.sig), c.stop) << c.sig;
    EXPECT_EQ(get_signal_print(c.sig), c.print) << c.sig;
    EXPECT_EQ(get_signal_program(c.sig), c.program) << c.sig;
    EXPECT_EQ(get_signal_silent_pass(c.sig), c.silent) << c.sig;
  }
}

TEST_F(SignalTest, SilentPassFollowsEveryTable) {
  // The setter returns the previous value, here the start-up 1.
  EXPECT_EQ(set_signal_stop(ZEK_SIGNAL_USR1, 0), 1);
  EXPECT_EQ(get_signal_silent_pass(ZEK_SIGNAL_USR1), 0) << "still printed";
  set_signal_print(ZEK_SIGNAL_USR1, 0);
  EXPECT_EQ(get_signal_silent_pass(ZEK_SIGNAL_USR1), 1);
  set_signal_program(ZEK_SIGNAL_USR1, 0);
  EXPECT_EQ(get_signal_silent_pass(ZEK_SIGNAL_USR1), 0) << "not passed at all";
  // A catchpoint on SIGALRM makes the target report it.
  std::vector<int> catches(ZEK_SIGNAL_LAST, 0);
  // SIGALRM starts out silent, so the nonzero catch count alone has to turn its flag off. SIGCHLD,
  // left at 0, keeps its flag.
  catches[ZEK_SIGNAL_ALRM] = 7;
  set_signal_catch_flags(catches);
  EXPECT_EQ(get_signal_silent_pass(ZEK_SIGNAL_ALRM), 0);
  // The table has one flag per signal number; the size is asserted first because the next lines
  // index into it.
  ASSERT_EQ(target_.passed.size(), size_t{ZEK_SIGNAL_LAST});
  EXPECT_EQ(target_.passed[ZEK_SIGNAL_ALRM], 0);
  EXPECT_EQ(target_.passed[ZEK_SIGNAL_CHLD], 1);
}

TEST_F(SignalTest, HandleTellsTheTarget) {
  // The second argument, 0, says the command was not typed at the prompt.
  handle_command("SIGUSR2 nostop noprint", 0);
  EXPECT_EQ(out_.string(), "") << "the table is shown only at the prompt";
  ASSERT_EQ(target_.passed.size(), size_t{ZEK_SIGNAL_LAST});
  EXPECT_EQ(target_.passed[ZEK_SIGNAL_USR2], 1);
  ASSERT_EQ(target_.programmed.size(), size_t{ZEK_SIGNAL_LAST});
  // SIGINT was not named in the command: the target gets the whole table, with SIGINT's start-up 0
  // in it.
  EXPECT_EQ(target_.programmed[ZEK_SIGNAL_INT], 0);
  EXPECT_EQ(target_.programmed[ZEK_SIGNAL_USR2], 1);
  // A bad word after good ones: the earlier actions stay, nothing is sent.
  target_.passed.clear();
  // Words are applied from left to right, so "nostop" has changed SIGHUP by the time "bogus"
  // raises the error, and the error comes before the target is told.
  EXPECT_EQ(error_of([] { handle_command("SIGHUP nostop bogus", 0); }),
            "Unrecognized or ambiguous flag word: \"bogus\".");
  EXPECT_EQ(get_signal_stop(ZEK_SIGNAL_HUP), 0);
  EXPECT_TRUE(target_.passed.empty());
}

TEST_F(SignalTest, NumericSignals) {
  EXPECT_EQ(numeric_signal_from_command(15), ZEK_SIGNAL_TERM);
  // 0 and 16 lie just outside the two ends of the range 1-15.
  for (int bad : {0, 16, -1})
    EXPECT_EQ(error_of([bad] { numeric_signal_from_command(bad); }),
              "Only signals 1-15 are valid as numeric signals.\n"
              "Use \"info signals\" for a list of symbolic signals.");
}

TEST_F(SignalTest, TheWholeTable) {
  info_signals_command(nullptr, 0);
  std::istringstream lines(out_.string());
  std::vector<std::string> rows;
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  // Guards the fixed indexes below, at both the front and the back of the list.
  ASSERT_GT(rows.size(), 4u);
  EXPECT_EQ(rows[0], "Signal        Stop\tPrint\tPass to program\tDescription");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "SIGHUP        Yes\tYes\tYes\t\tHangup");
  EXPECT_EQ(rows[rows.size() - 2], "");
  EXPECT_EQ(rows.back(), "Use the \"handle\" command to change these tables.");
  // Signals 1 to 151 but the unknown and default entries.
  EXPECT_EQ(rows.size(), 2 + (151 - 2) + 2);
  bool chld = false;
  for (const std::string &r : rows) {
    EXPECT_NE(r.rfind("?", 0), 0u) << r;
    EXPECT_EQ(r.find("Unknown signal"), std::string::npos) << r;
    // The blank in the pattern ends the name, so a longer name with the same beginning would not
    // match.
    if (r.rfind("SIGCHLD ", 0) == 0) {
      EXPECT_EQ(r, "SIGCHLD       No\tNo\tYes\t\tChild status changed");
      chld = true;
    }
  }
  // Without this the SIGCHLD check would pass unnoticed if the row were absent.
  EXPECT_TRUE(chld);
}

}  // namespace
}  // namespace zektest
