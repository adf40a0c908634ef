// The code windows: the source and the disassembly window over one base
// that holds their lines, draws the mark column (breakpoints and the
// execution point), scrolls sideways and follows stops; and the line
// formatter both use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zek/api/breakpoints.h"
#include "zek/api/handles.h"
#include "zek/tui/tui_data.h"

enum tui_loa_kind : int { LOA_LINE = 0, LOA_ADDRESS = 1 };

struct tui_line_or_address {
  tui_loa_kind loa = LOA_ADDRESS;
  int line = 0;
  uint64_t addr = 0;
  bool operator==(const tui_line_or_address &o) const {
    return loa == o.loa && (loa == LOA_LINE ? line == o.line : addr == o.addr);
  }
};

enum tui_bp_mark : unsigned {
  BP_MARK_ENABLED = 1,
  BP_MARK_DISABLED = 2,
  BP_MARK_HIT = 4,
  BP_MARK_CONDITIONAL = 8,
  BP_MARK_HARDWARE = 0x10,
};

struct tui_source_element {
  std::string text;
  tui_line_or_address line_or_addr;
  bool is_exec_point = false;
  unsigned bp_marks = 0;
};

// The three characters of the mark column for MARKS and the execution point.
std::string tui_mark_text(unsigned marks, bool exec_point);

// One line of text from *P (moved past the line's end): a line number
// first when LINE_NO > 0 (NDIGITS wide, or the 6-wide left-aligned field
// and the tab's rest), tabs expanded to TAB_WIDTH, control characters shown
// as ^X, only columns FIRST_COL + 1 to FIRST_COL + LINE_WIDTH kept, style
// escapes copied without counting.
std::string tui_format_code_line(const char **p, int line_no, int first_col, int line_width,
                                 int ndigits, int tab_width);

class tui_source_window_base : public tui_win_info {
 public:
  explicit tui_source_window_base(tui_win_type t);
  void redraw_contents() override;
  void scroll_columns(int n) override;
  void tab_width_changed() override;

  virtual bool set_contents(arch_handle arch, source_file file, tui_line_or_address pos) = 0;
  virtual bool location_on_line(const breakpoint_place &place, size_t index) const = 0;
  virtual void follow_frame(frame_handle frame, const source_line &sal) = 0;
  virtual const char *no_contents_text() const = 0;

  void show_no_contents();
  void show_source_content();
  void show_source_line(int row);
  void set_is_exec_point_at(tui_line_or_address pos);
  bool update_breakpoint_info(breakpoint_handle being_deleted, bool current_only);
  void draw_marks();

  int horizontal_offset = 0;
  tui_line_or_address start_line_or_addr;
  arch_handle arch;
  std::vector<tui_source_element> content;
};

class tui_source_window final : public tui_source_window_base {
 public:
  tui_source_window() : tui_source_window_base(SRC_WIN) {}
  const char *window_name() const override { return "src"; }
  void scroll_lines(int n) override;
  bool set_contents(arch_handle arch, source_file file, tui_line_or_address pos) override;
  bool location_on_line(const breakpoint_place &place, size_t index) const override;
  void follow_frame(frame_handle frame, const source_line &sal) override;
  const char *no_contents_text() const override { return "[ No Source Available ]"; }
  bool line_shown(int line) const;

  std::string source_fullname;
};

class tui_disasm_window final : public tui_source_window_base {
 public:
  tui_disasm_window() : tui_source_window_base(DISASSEM_WIN) {}
  const char *window_name() const override { return "asm"; }
  void scroll_lines(int n) override;
  bool set_contents(arch_handle arch, source_file file, tui_line_or_address pos) override;
  bool location_on_line(const breakpoint_place &place, size_t index) const override;
  void follow_frame(frame_handle frame, const source_line &sal) override;
  const char *no_contents_text() const override { return "[ No Assembly Available ]"; }
  bool address_shown(uint64_t addr) const;
};

void tui_show_code_window(tui_source_window_base *w, arch_handle arch, source_file file,
                          tui_line_or_address pos);
void tui_fill_code_window(tui_source_window_base *w, arch_handle arch, source_file file,
                          tui_line_or_address pos);
void tui_refill(tui_source_window_base *w);
void tui_update_all_breakpoint_marks(breakpoint_handle being_deleted);
void tui_show_code_at_address(arch_handle arch, uint64_t addr);
void tui_show_code_at_line(source_file file, int line);
void tui_show_source_line(const char *fullname, int line);
void tui_show_assembly_at(arch_handle arch, uint64_t addr);
bool tui_window_shown(tui_win_type kind);
void tui_show_main_position();
void tui_initial_code_address(arch_handle *arch, uint64_t *addr);
uint64_t tui_disassembly_start_for(arch_handle arch, uint64_t low, uint64_t pc);
// For n > 1 the address n - 1 instructions after pc; for n < -1 the start
// of the run of -n instructions ending with the one holding pc; else pc.
uint64_t tui_step_disassembly(arch_handle arch, uint64_t pc, int n);
void tui_show_disassem(arch_handle arch, uint64_t addr);
// The code windows after a stop, or with nothing to show.
void tui_code_windows_follow(frame_handle frame, const source_line &sal);
void tui_code_windows_no_contents();
