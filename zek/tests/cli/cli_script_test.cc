// Command scripts run through the command tables: what a loop keeps while
// it turns.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/cli/cli_script.h"
#include "zek/support/pager.h"
#include "zek/tests/type_test_env.h"
#include "zek/top/top.h"
#include "zek/value/internalvar.h"
#include "zek/value/printcmd.h"
#include "zek/value/value.h"
#include "zek/value/convenience_cmds.h"

namespace {

// Filled by the note-values command. It lives outside the fixture because a command handler is a
// plain function, and SetUp empties it for each test.
std::vector<size_t> chain_lengths;

void note_chain_length(const char *, int) { chain_lengths.push_back(value_chain_length()); }

class ScriptTest : public zektest::TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    init_screen_size();
    // Without size limits the pager has no reason to stop the output and wait for a key.
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    add_prefix_command("show", class_support, no_op_command_handler, "Show.", &cli_lists.showlist,
                       "show ", 0, &cli_lists.cmdlist);
    _initialize_values();
    _initialize_printcmd();
    _initialize_cli_script();
    add_command("note-values", class_support, note_chain_length, "Note the chain.",
                &cli_lists.cmdlist);
    chain_lengths.clear();
  }
  void TearDown() override {
    for (cmd_list *l : {&cli_lists.setlist, &cli_lists.showlist, &cli_lists.cmdlist})
      clear_command_list(l);
    current_uiout = nullptr;
    clear_all_internalvars();
    // Drops values still on the chain, so that the next test counts from an empty one.
    value_chain_release_all();
    TypeTest::TearDown();
  }
  void run_script(std::string text) {
    // The stream reads the string's own buffer, so text must stay alive until fclose. Taking it by
    // value gives writable data.
    FILE *stream = fmemopen(text.data(), text.size(), "r");
    ASSERT_NE(stream, nullptr);
    // An error is turned into a test failure here, so that the stream is still closed.
    try {
      run_script_file(stream, "loop.zek");
    } catch (const zek_exception &ex) {
      ADD_FAILURE() << ex.what() << err_.string();
    }
    std::fclose(stream);
  }
  std::unique_ptr<cli_ui_out> builder_;
};

// The values of a while condition are freed at each turn, and so are an
// if's once its arm is chosen.
TEST_F(ScriptTest, LoopConditionsKeepNoValues) {
  // The if condition holds for any $i, so note-values runs on each turn, for $i from 0 to 19.
  run_script(
      "set $i = 0\n"
      "while $i + 0 < 20 * 1\n"
      "  if $i * 1 == $i + 0\n"
      "    note-values\n"
      "  end\n"
      "  set $i = $i + 1\n"
      "end\n");
  ASSERT_EQ(chain_lengths.size(), 20u);
  // Equal first and last lengths show that 20 turns add nothing to the chain; the zero below shows
  // nothing stays behind afterwards.
  EXPECT_EQ(chain_lengths.front(), chain_lengths.back());
  EXPECT_EQ(value_chain_length(), 0u);
}

}  // namespace
