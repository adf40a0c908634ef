// What the lower floors ask of the text windows, as the windows install it:
// the pager's size, the disassemble command's listing, the frame printer's
// source line, and the activation checks that come before any terminal is
// touched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zek/arch/arch_utils.h"
#include "zek/value/frame_print.h"
#include "zek/commands/cli_listing.h"
#include "zek/support/support_hooks.h"
#include "zek/support/ui_file.h"
#include "zek/support/cli_out.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/zek_test_env.h"
#include "zek/tui/tui.h"

namespace {

class TuiHooks : public zektest::UiTest {
 protected:
  zektest::kept_hooks<text_window_listing_interface> kept_listing_;
};

TEST_F(TuiHooks, WindowsOffLeaveTheCoreAlone) {
  ASSERT_TRUE(zektest::hooks_installed<text_window_interface>());
  int w = -1, h = -1;
  EXPECT_FALSE(text_window_hooks().command_size(&w, &h));
  EXPECT_EQ(w, -1);
  // Answers are the console's to read.
  char *line = nullptr;
  EXPECT_FALSE(text_window_hooks().read_line("(y or n) ", false, &line));
  EXPECT_EQ(line, nullptr);
  // The windows' listing answers, which hand nothing on while no window
  // is shown.
  ASSERT_TRUE(zektest::hooks_installed<text_window_listing_interface>());
  EXPECT_FALSE(text_window_listing_hooks().show_code(current_architecture(), 0x40001228));
  EXPECT_EQ(text_window_listing_hooks().code_start(current_architecture(), 0x40001228, 0x40001240),
            0x40001228u);
  EXPECT_FALSE(frame_source_hooks().shown_elsewhere());
}

TEST_F(TuiHooks, FramePrinterHookFollowsTheWindows) {
  tui_attach_hooks();
  EXPECT_TRUE(frame_source_hooks().shown_elsewhere());
  tui_detach_hooks();
  EXPECT_FALSE(frame_source_hooks().shown_elsewhere());
}

// While the disassembly window is shown, "disassemble" hands it the range's
// start and prints nothing.
struct shown_code {
  uint64_t address = 0;
  int calls = 0;
};
shown_code &shown() {
  static shown_code s;
  return s;
}

TEST_F(TuiHooks, DisassemblyGoesToTheWindowWhenShown) {
  shown() = {};
  struct showing : text_window_listing_interface {
    bool show_code(zekarch *, uint64_t address) override {
      shown().address = address;
      ++shown().calls;
      return true;
    }
  } window;
  zektest::scoped_hooks<text_window_listing_interface> installed(window);
  print_disassembly_range(current_architecture(), "main", 0x40001228, 0x40001280, nullptr, 0);
  EXPECT_EQ(shown().calls, 1);
  EXPECT_EQ(shown().address, 0x40001228u);
  EXPECT_EQ(out_.string(), "");
}

TEST_F(TuiHooks, ActivationNamesTheInterpreter) {
  struct named : tui_interpreter_interface {
    const char *name = nullptr;
    const char *top_level_interpreter_name() override { return name; }
  } top;
  zektest::scoped_hooks<tui_interpreter_interface> installed(top);
  const struct {
    const char *interpreter;
    const char *error;
  } cases[] = {
      {"mi3", "Cannot enable the TUI when the interpreter is 'mi3'"},
      {nullptr, "Cannot enable the TUI when the interpreter is ''"},
      // The text-window interpreter passes; output here is no terminal.
      {"tui", "Cannot enable the TUI when output is not a terminal"},
  };
  for (const auto &c : cases) {
    top.name = c.interpreter;
    EXPECT_EQ(error_of([] { tui_enable(); }), c.error) << (c.interpreter ? c.interpreter : "none");
    EXPECT_FALSE(tui_active());
  }
}

// A burst of editor output larger than the pipe holds neither blocks nor
// fails: the full pipe is drained (and, with the windows off, dropped).
TEST_F(TuiHooks, EditorOutputBurstDoesNotBlock) {
  FILE *stream = tui_readline_stream();
  ASSERT_NE(stream, nullptr);
  std::string burst(256 * 1024, 'x');
  for (size_t i = 0; i < burst.size(); i += 81) burst[i] = '\n';
  EXPECT_EQ(std::fwrite(burst.data(), 1, burst.size(), stream), burst.size());
  EXPECT_EQ(std::fflush(stream), 0);
}

// The windows' builder keeps a printed "line" field back for the source
// window; a field inside an empty table prints nothing and keeps nothing
// back, so the text after the table is printed.
TEST_F(TuiHooks, BuilderKeepsNothingBackFromAnEmptyTable) {
  struct step {
    int rows;  // -1: no table
    const char *expected;
  } cases[] = {{-1, "shown\n"}, {0, "after\nshown\n"}};
  for (const step &c : cases) {
    string_file text;
    std::unique_ptr<cli_ui_out> b = tui_make_output_builder(&text);
    if (c.rows >= 0) {
      b->table_begin(1, c.rows, "t");
      b->table_header(4, align_left, "line", "Line");
      b->table_body();
      b->output_text("\n");  // ends the header line
    }
    b->signed_field("line", 12);
    if (c.rows >= 0) {
      b->table_end();
      b->output_text("after\n");
    } else {
      b->output_text("\tin\n");
    }
    b->output_text("shown\n");
    EXPECT_EQ(text.string(), c.expected) << c.rows;
  }
}

}  // namespace
