// The text windows' arithmetic as tables: where the layouts put their
// windows, how a size change and "winheight" re-share the lines, the line
// formatter of the code windows, the status line's fields, the register
// grid, border titles and marks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/tui/tui_data.h"
#include "zek/tui/tui_geometry.h"
#include "zek/tui/tui_regs.h"
#include "zek/tui/tui_source.h"
#include "zek/tui/tui_status.h"
#include "zek/arch/arch_handles.h"

namespace {

using rows = std::vector<tui_placement>;

// The rows of a placement list in a fixed order (kind), for comparison.
rows sorted(rows r) {
  std::sort(r.begin(), r.end(),
            [](const tui_placement &a, const tui_placement &b) { return a.kind < b.kind; });
  return r;
}

struct layout_case {
  const char *name;
  tui_layout_type layout;
  int h, cmd;
  rows expected;
};

TEST(TuiGeometry, LayoutsOn24Lines) {
  const layout_case cases[] = {
      {"src-first", SRC_LAYOUT, 24, -1, {{SRC_WIN, 15, 0}, {CMD_WIN, 8, 16}, {LOCATOR_WIN, 1, 15}}},
      {"asm-first",
       ASM_LAYOUT,
       24,
       -1,
       {{DISASSEM_WIN, 15, 0}, {CMD_WIN, 8, 16}, {LOCATOR_WIN, 1, 15}}},
      {"split",
       SPLIT_LAYOUT,
       24,
       8,
       {{SRC_WIN, 8, 0}, {DISASSEM_WIN, 8, 7}, {CMD_WIN, 8, 16}, {LOCATOR_WIN, 1, 15}}},
      {"src-regs",
       SRC_REGS_LAYOUT,
       24,
       8,
       {{SRC_WIN, 8, 7}, {DATA_WIN, 8, 0}, {CMD_WIN, 8, 16}, {LOCATOR_WIN, 1, 15}}},
      {"asm-regs",
       ASM_REGS_LAYOUT,
       24,
       8,
       {{DISASSEM_WIN, 8, 7}, {DATA_WIN, 8, 0}, {CMD_WIN, 8, 16}, {LOCATOR_WIN, 1, 15}}},
      // A register layout needs its command window.
      {"regs-no-cmd", SRC_REGS_LAYOUT, 24, -1, {}},
  };
  for (const layout_case &c : cases)
    EXPECT_EQ(sorted(tui_layout_geometry(c.layout, c.h, c.cmd)), sorted(c.expected)) << c.name;
}

struct resize_case {
  const char *name;
  tui_layout_type layout;
  int r, old_h;
  tui_layout_heights now;
  rows expected;
};

TEST(TuiGeometry, ResizeReSharesLines) {
  const resize_case cases[] = {
      {"src-grow",
       SRC_LAYOUT,
       30,
       24,
       {15, 0, 8},
       {{SRC_WIN, 18, 0}, {LOCATOR_WIN, 1, 18}, {CMD_WIN, 11, 19}}},
      {"src-same-height",
       SRC_LAYOUT,
       24,
       24,
       {15, 0, 8},
       {{SRC_WIN, 15, 0}, {LOCATOR_WIN, 1, 15}, {CMD_WIN, 8, 16}}},
      // The code window never takes more than the terminal less four lines.
      {"src-shrink-clamped",
       SRC_LAYOUT,
       10,
       24,
       {15, 0, 8},
       {{SRC_WIN, 6, 0}, {LOCATOR_WIN, 1, 6}, {CMD_WIN, 3, 7}}},
      // Heights that would overflow: (25 - 4) / 2, plus one as 25 is odd.
      {"split-overflow-odd",
       SPLIT_LAYOUT,
       25,
       24,
       {14, 14, 0},
       {{SRC_WIN, 10, 0}, {DISASSEM_WIN, 11, 9}, {LOCATOR_WIN, 1, 20}, {CMD_WIN, 4, 21}}},
      {"split-grow",
       SPLIT_LAYOUT,
       30,
       24,
       {8, 8, 8},
       {{SRC_WIN, 10, 0}, {DISASSEM_WIN, 10, 9}, {LOCATOR_WIN, 1, 19}, {CMD_WIN, 10, 20}}},
      {"regs-width-only",
       ASM_REGS_LAYOUT,
       24,
       24,
       {8, 8, 8},
       {{DATA_WIN, 8, 0}, {DISASSEM_WIN, 8, 7}, {LOCATOR_WIN, 1, 15}, {CMD_WIN, 8, 16}}},
  };
  for (const resize_case &c : cases)
    EXPECT_EQ(sorted(tui_resize_geometry(c.layout, c.r, c.old_h, c.now)), sorted(c.expected))
        << c.name;
}

struct height_case {
  const char *name;
  tui_layout_type layout;
  tui_win_type p;
  int v;
  tui_layout_heights now;
  bool allowed;
  rows expected;
};

TEST(TuiGeometry, WinheightChecksAndSpreads) {
  // 24 lines: max_height of a code window 22, of the command window 20.
  const height_case cases[] = {
      {"src-minus-2",
       SRC_LAYOUT,
       SRC_WIN,
       13,
       {15, 0, 8},
       true,
       {{SRC_WIN, 13, 0}, {LOCATOR_WIN, 1, 13}, {CMD_WIN, 10, 14}}},
      {"src-below-3", SRC_LAYOUT, SRC_WIN, 2, {15, 0, 8}, false, {}},
      {"src-too-tall", SRC_LAYOUT, SRC_WIN, 24, {15, 0, 8}, false, {}},
      {"cmd-grows",
       SRC_LAYOUT,
       CMD_WIN,
       10,
       {15, 0, 8},
       true,
       {{SRC_WIN, 13, 0}, {LOCATOR_WIN, 1, 13}, {CMD_WIN, 10, 14}}},
      {"split-src-plus-3",
       SPLIT_LAYOUT,
       SRC_WIN,
       11,
       {8, 8, 8},
       true,
       {{SRC_WIN, 11, 0}, {DISASSEM_WIN, 8, 10}, {LOCATOR_WIN, 1, 18}, {CMD_WIN, 5, 19}}},
      // An odd change of the command window: the extra line to the taller.
      {"split-cmd-odd",
       SPLIT_LAYOUT,
       CMD_WIN,
       5,
       {9, 7, 8},
       true,
       {{SRC_WIN, 11, 0}, {DISASSEM_WIN, 8, 10}, {LOCATOR_WIN, 1, 18}, {CMD_WIN, 5, 19}}},
      // Shrinking the command window never leaves a code window below 3.
      {"split-cmd-grows-floor",
       SPLIT_LAYOUT,
       CMD_WIN,
       12,
       {4, 12, 8},
       true,
       {{SRC_WIN, 3, 0}, {DISASSEM_WIN, 9, 2}, {LOCATOR_WIN, 1, 11}, {CMD_WIN, 12, 12}}},
      {"split-cmd-too-tall", SPLIT_LAYOUT, CMD_WIN, 14, {5, 5, 8}, false, {}},
      // The command window would drop below one line: the other window pays.
      {"split-src-takes-cmd",
       SPLIT_LAYOUT,
       SRC_WIN,
       14,
       {8, 12, 4},
       true,
       {{SRC_WIN, 14, 0}, {DISASSEM_WIN, 9, 13}, {LOCATOR_WIN, 1, 22}, {CMD_WIN, 1, 23}}},
      {"split-src-other-too-small", SPLIT_LAYOUT, SRC_WIN, 17, {8, 8, 8}, false, {}},
      {"regs-below-3", SRC_REGS_LAYOUT, DATA_WIN, 2, {8, 8, 8}, false, {}},
  };
  for (const height_case &c : cases) {
    int max = c.p == CMD_WIN ? 20 : 22;
    auto got = tui_height_change(c.layout, 24, c.p, c.v, c.now, max);
    ASSERT_EQ(got.has_value(), c.allowed) << c.name;
    if (got) {
      EXPECT_EQ(sorted(*got), sorted(c.expected)) << c.name;
    }
  }
}

TEST(TuiGeometry, LayoutWordsAndRotations) {
  EXPECT_EQ(tui_next_layout(ASM_REGS_LAYOUT), SRC_LAYOUT);
  EXPECT_EQ(tui_next_layout(UNDEFINED_LAYOUT), SRC_LAYOUT);
  EXPECT_EQ(tui_next_layout(SRC_LAYOUT), ASM_LAYOUT);
  EXPECT_EQ(tui_prev_layout(SRC_LAYOUT), ASM_REGS_LAYOUT);
  EXPECT_EQ(tui_prev_layout(UNDEFINED_LAYOUT), ASM_REGS_LAYOUT);
  EXPECT_EQ(tui_register_layout_rule(ASM_LAYOUT), ASM_REGS_LAYOUT);
  EXPECT_EQ(tui_register_layout_rule(SRC_LAYOUT), SRC_REGS_LAYOUT);
  EXPECT_EQ(tui_register_layout_rule(SPLIT_LAYOUT), ASM_REGS_LAYOUT);
  EXPECT_EQ(tui_change_windows_rotation(SRC_LAYOUT), SPLIT_LAYOUT);
  EXPECT_EQ(tui_change_windows_rotation(SPLIT_LAYOUT), ASM_REGS_LAYOUT);
  EXPECT_EQ(tui_change_windows_rotation(ASM_REGS_LAYOUT), SRC_REGS_LAYOUT);
  EXPECT_EQ(tui_one_window_rule(ASM_REGS_LAYOUT), ASM_LAYOUT);
  EXPECT_EQ(tui_one_window_rule(SPLIT_LAYOUT), SRC_LAYOUT);
  EXPECT_EQ(tui_layout_with_window(ASM_REGS_LAYOUT, SRC_WIN), SRC_REGS_LAYOUT);
  EXPECT_EQ(tui_layout_with_window(SPLIT_LAYOUT, SRC_WIN), SPLIT_LAYOUT);
  EXPECT_EQ(tui_layout_with_window(SRC_REGS_LAYOUT, DISASSEM_WIN), ASM_REGS_LAYOUT);
  EXPECT_EQ(tui_layout_with_window(ASM_LAYOUT, DATA_WIN), ASM_REGS_LAYOUT);
  EXPECT_EQ(tui_layout_with_window(SPLIT_LAYOUT, DATA_WIN), SRC_REGS_LAYOUT);
}

TEST(TuiGeometry, TinyTerminalsAreNotLaidOut) {
  EXPECT_FALSE(tui_size_usable(1, 1));
  EXPECT_FALSE(tui_size_usable(3, 10));
  EXPECT_FALSE(tui_size_usable(24, 5));
  EXPECT_TRUE(tui_size_usable(24, 80));
  // A resize whose arithmetic would not fit starts the layout afresh.
  for (const tui_placement &p : tui_resize_geometry(SPLIT_LAYOUT, 9, 100, {40, 40, 19})) {
    EXPECT_GE(p.height, 1);
    EXPECT_LE(p.y + p.height, 9);
  }
}

struct format_case {
  const char *name;
  const char *text;
  int line, first, width, digits, tab;
  const char *expected;
  const char *rest;  // what is left after the line
};

TEST(TuiFormat, CodeLines) {
  const format_case cases[] = {
      {"number-6-wide-tab-8", "x", 12, 0, 70, 0, 8, "12          x", ""},
      {"number-3-digits", "x", 7, 0, 70, 3, 8, "  7 x", ""},
      {"tab-width-4", "a\tb", 0, 0, 70, 0, 4, "a   b", ""},
      {"offset-2-tab-straddles", "a\tb", 0, 2, 70, 0, 8, "      b", ""},
      {"offset-drops-columns", "abcdef", 0, 2, 70, 0, 8, "cdef", ""},
      {"cut-at-width", "abcdef", 0, 0, 3, 0, 8, "abc", ""},
      {"control-chars",
       "a\x01\x7f"
       "b",
       0, 0, 70, 0, 8, "a^A^?b", ""},
      {"bad-escape",
       "a\x1b"
       "b",
       0, 0, 70, 0, 8, "a^[b", ""},
      {"style-escape-not-counted", "\x1b[31mab\x1b[m", 0, 0, 1, 0, 8, "\x1b[31ma\x1b[m", ""},
      {"crlf-ends", "ab\r\ncd", 0, 0, 70, 0, 8, "ab", "cd"},
      {"newline-ends", "ab\ncd", 0, 0, 70, 0, 8, "ab", "cd"},
      {"invalid-utf8-kept-bytes", "\xff\xfe", 0, 0, 70, 0, 8, "\xff\xfe", ""},
      // A tab never runs past the visible end.
      {"tab-at-edge", "\t\tx", 0, 0, 5, 0, 8, "     ", ""},
      {"negative-width", "abc", 0, 0, -7, 0, 8, "", ""},
  };
  for (const format_case &c : cases) {
    const char *p = c.text;
    EXPECT_EQ(tui_format_code_line(&p, c.line, c.first, c.width, c.digits, c.tab), c.expected)
        << c.name;
    EXPECT_STREQ(p, c.rest) << c.name;
  }
}

TEST(TuiFormat, MarkColumn) {
  EXPECT_EQ(tui_mark_text(BP_MARK_HIT | BP_MARK_HARDWARE | BP_MARK_ENABLED, false), "H+ ");
  EXPECT_EQ(tui_mark_text(BP_MARK_DISABLED, false), "b- ");
  EXPECT_EQ(tui_mark_text(BP_MARK_DISABLED, true), "b->");
  EXPECT_EQ(tui_mark_text(BP_MARK_ENABLED | BP_MARK_HIT, true), "B+>");
  EXPECT_EQ(tui_mark_text(0, true), "  >");
}

TEST(TuiFormat, BorderTitles) {
  std::string title(77, 't');
  title.back() = 'z';
  // One longer than width - 4: "..." and the last width - 7 characters.
  EXPECT_EQ(tui_border_title(title, 80), "..." + title.substr(title.size() - 73));
  EXPECT_EQ(tui_border_title("prog.c", 80), "prog.c");
  // Narrow windows get no title, never a negative count.
  EXPECT_EQ(tui_border_title("prog.c", 4), "");
  EXPECT_EQ(tui_border_title("prog.c", 6), "..");
  EXPECT_EQ(tui_border_title("prog.c", 1), "");
}

TEST(TuiFormat, BorderModes) {
  EXPECT_EQ(tui_border_mode_attrs("half-standout"), 0x110000);
  EXPECT_EQ(tui_border_mode_attrs("bold-standout"), 0x210000);
  EXPECT_EQ(tui_border_mode_attrs("reverse"), 0x40000);
  EXPECT_EQ(tui_border_mode_attrs("sparkle"), 0);
}

struct status_case {
  const char *name;
  tui_status_fields fields;
  int width;
  const char *expected;
};

// The pc is written as an address of the frame's architecture: a 32-bit
// target never shows the bits above its width.
TEST(TuiStatus, PcInTheArchitecturesAddressFormat) {
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  EXPECT_EQ(tui_status_pc_text(handle_of(arch.get()), 0xffffffff40001228ull), "0x40001228");
  EXPECT_EQ(tui_status_pc_text(handle_of(arch.get()), 0x40001228), "0x40001228");
  EXPECT_EQ(tui_status_pc_text(arch_handle(), 0x40001228), "??");
}

TEST(TuiStatus, FieldsFitTheWidth) {
  const status_case cases[] = {
      // 80 - 7 - 8 - 10 - 4 - 13: a function field of 38.
      {"eighty", {"remote", "Thread 1", false, "main", 12, "0x40001228"}, 80, nullptr},
      {"no-process-no-line",
       {"exec", "No process", false, "", 0, "??"},
       80,
       "exec No process In:                                                L??   PC: ??"},
      {"long-function-starred",
       {"remote", "Thread 1", false, std::string(50, 'f'), 12, "0x4000"},
       60,
       nullptr},
      // Narrow: the target and process fields go first, then the pc.
      {"forty",
       {"remote", "Thread 1", false, "main", 12, "0x40001228"},
       40,
       "In: main           L12   PC: 0x40001228 "},
      {"thirty",
       {"remote", "Thread 1", false, "main", 12, "0x40001228"},
       30,
       "In: main                L12   "},
      {"single-key", {"exec", "No process", true, "main", 3, "??"}, 80, nullptr},
  };
  for (const status_case &c : cases) {
    std::string text = tui_status_line_text(c.fields, c.width);
    EXPECT_EQ(static_cast<int>(text.size()), c.width) << c.name;
    if (c.expected) {
      std::string want = c.expected;
      want.resize(static_cast<size_t>(c.width), ' ');
      EXPECT_EQ(text, want) << c.name;
    }
  }
  // The function field of 38 columns.
  EXPECT_EQ(tui_status_line_text(cases[0].fields, 80),
            "remote Thread 1 In: main" + std::string(34, ' ') + " L12   PC: 0x40001228 ");
  std::string starred = tui_status_line_text(cases[2].fields, 60);
  EXPECT_NE(starred.find("f* L12"), std::string::npos) << starred;
  EXPECT_NE(tui_status_line_text(cases[5].fields, 80).find("(SingleKey) In: main"),
            std::string::npos);
  EXPECT_EQ(tui_status_line_text(cases[0].fields, 0), "");
  EXPECT_EQ(tui_status_line_text(cases[0].fields, 3).size(), 3u);
}

TEST(TuiRegs, GridColumns) {
  struct {
    int width, longest, columns, cell;
  } cases[] = {
      {50, 19, 2, 24},  // 48 usable, 20-wide values: two columns of 24
      {50, 60, 1, 48},  // wider than the window: one column of width - 2
      {80, 0, 78, 1},   // no text yet
      {2, 10, 1, 0},    // no room: one column, nothing drawn
  };
  for (const auto &c : cases) {
    int columns = 0, cell = 0;
    tui_register_grid(c.width, c.longest, &columns, &cell);
    EXPECT_EQ(columns, c.columns) << c.width << " " << c.longest;
    EXPECT_EQ(cell, c.cell) << c.width << " " << c.longest;
  }
}

}  // namespace
