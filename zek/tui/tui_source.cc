// The code windows: filling, drawing with marks, following stops and
// scrolling, for the source and the disassembly window.
#include "zek/tui/tui_source.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "libmoru/strutil.h"
#include "zek/api/breakpoints.h"
#include "zek/api/handles.h"
#include "zek/api/source.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_style.h"
#include "zek/tui/tui_layout.h"
#include "zek/tui/tui_status.h"
// Curses last: its remaining macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

namespace {

// Fills and draws the source and disassembly windows. The show functions turn a frame, file line
// or address into a start position and hand it to tui_fill_code_window, which has the window's
// set_contents rebuild its rows and then draws text and marks; a refused position shows a message
// instead. Rows are marked as the execution point by comparing them with tui_status(), so that
// position has to be stored before a window is filled or told to follow a frame. The source window
// finds its file again through the listing position, which filling moves along when the file
// changes.
tui_source_window *src_win() { return static_cast<tui_source_window *>(tui_win(SRC_WIN)); }
tui_disasm_window *asm_win() { return static_cast<tui_disasm_window *>(tui_win(DISASSEM_WIN)); }

// A window that does not exist is skipped. The cast relies on these two slots holding windows
// derived from tui_source_window_base.
template <typename F>
void for_each_code_window(F f) {
  for (tui_win_type t : {SRC_WIN, DISASSEM_WIN})
    if (auto *w = static_cast<tui_source_window_base *>(tui_win(t))) f(w);
}

// An empty name or a null pointer matches nothing, so a window without a file never counts as
// showing the current one.
bool same_file(const std::string &a, const char *b) {
  return b && !a.empty() && file_name_compare(a.c_str(), b) == 0;
}

// The file the listing is in, else the one of the selected frame's pc.
source_file listed_or_frame_file() {
  source_file file = listing_position().file;
  if (file) return file;
  uint64_t pc = 0;
  // The pc lookup is a fallback for when nothing has been listed yet; with no known pc either, the
  // caller gets an empty file and has to test for it.
  if (frame_handle f = frame_handle::selected(); f && f.pc_if_known(&pc))
    return line_of_pc(pc).file;
  return file;
}

}  // namespace

// A hit outranks the plain state for the letter, and enabled outranks disabled for the sign when
// several breakpoints share a line. ENABLED with HIT at the execution point gives "B+>"; DISABLED
// with HARDWARE elsewhere gives "h- ". The conditional bit does not change the text.
std::string tui_mark_text(unsigned marks, bool exec_point) {
  std::string s = "   ";
  if (marks & BP_MARK_HIT)
    s[0] = marks & BP_MARK_HARDWARE ? 'H' : 'B';
  else if (marks & (BP_MARK_ENABLED | BP_MARK_DISABLED))
    s[0] = marks & BP_MARK_HARDWARE ? 'h' : 'b';
  if (marks & BP_MARK_ENABLED)
    s[1] = '+';
  else if (marks & BP_MARK_DISABLED)
    s[1] = '-';
  if (exec_point) s[2] = '>';
  return s;
}

std::string tui_format_code_line(const char **pp, int line_no, int first_col, int line_width,
                                 int ndigits, int tab_width) {
  // The tab width is a divisor below, so it must be at least 1.
  if (tab_width < 1) tab_width = 1;
  if (first_col < 0) first_col = 0;
  if (line_width < 0) line_width = 0;
  std::string out;
  // The number is written outside the column count, so it stays in view when the text is scrolled
  // sideways and takes nothing from line_width.
  if (line_no > 0) {
    char buf[32];
    if (ndigits > 0) {
      std::snprintf(buf, sizeof buf, "%*d ", std::min(ndigits, 12), line_no);
      out += buf;
    } else {
      int n = std::snprintf(buf, sizeof buf, "%-6d", line_no);
      out += buf;
      out.append(static_cast<size_t>(n % tab_width), ' ');
    }
  }
  const char *p = *pp;
  long column = 0;
  // Columns count from 1 and this is the last visible one: first_col 10 with line_width 20 keeps
  // columns 11 to 30.
  const long last = static_cast<long>(first_col) + line_width;
  while (*p && *p != '\n' && *p != '\r') {
    unsigned char c = static_cast<unsigned char>(*p);
    // Escapes are copied even left of the visible part, because a style begun there still applies
    // to the text in view. An escape that is not recognised falls through and is shown as "^[".
    if (c == 27) {
      int n = 0;
      if (ansi_escape_length(p, &n) && n > 0) {
        out.append(p, static_cast<size_t>(n));
        p += n;
        continue;
      }
    }
    ++column;
    if (c == '\t') {
      // From column - 1 up to the next stop, never past the visible end.
      for (long col = column - 1; col < last;) {
        if (col >= first_col) out += ' ';
        ++col;
        if (col % tab_width == 0) break;
      }
      // The column moves to the tab stop even where no blank was written, so later text keeps its
      // place. With tab width 8, a tab after "ab" comes in as column 3, adds 6 blanks and leaves
      // column at 8; the next character is column 9.
      column = (column - 1) + (tab_width - (column - 1) % tab_width);
      ++p;
      continue;
    }
    if (column > first_col && column <= last) {
      if (c < 32) {
        out += '^';
        out += static_cast<char>(c + 64);
      } else if (c == 127) {
        out += "^?";
      } else {
        out += static_cast<char>(c);
      }
    }
    ++p;
  }
  // "\r\n" counts as one line end. At the terminating null the pointer stays put, which lets a
  // caller filling several rows see that the text has run out.
  if (*p == '\r' && p[1] == '\n')
    p += 2;
  else if (*p)
    ++p;
  *pp = p;
  return out;
}

// ---------------------------------------------------------------------------
// The base.

tui_source_window_base::tui_source_window_base(tui_win_type t) : tui_win_info(t) {}

// A window with content is rebuilt from its own start position, while an empty one is placed from
// the selected frame. The offset is reset before the fill because set_contents cuts the text by
// it.
void tui_source_window_base::redraw_contents() {
  if (!handle) return;
  if (!content.empty()) {
    horizontal_offset = 0;
    tui_fill_code_window(this, arch, listing_position().file, start_line_or_addr);
    return;
  }
  frame_handle frame = frame_handle::selected();
  if (!frame) {
    show_no_contents();
    return;
  }
  arch_handle a = frame.arch();
  uint64_t pc = 0;
  // An unknown pc stays 0. The disassembly window refuses that address, so the fill ends in the
  // no-contents message.
  frame.pc_if_known(&pc);
  source_line sal = line_of_pc(pc);
  tui_line_or_address pos;
  if (type == DISASSEM_WIN) {
    pos.loa = LOA_ADDRESS;
    pos.addr = pc;
  } else {
    pos.loa = LOA_LINE;
    pos.line = sal.line > 0 ? sal.line : 1;
  }
  horizontal_offset = 0;
  tui_fill_code_window(this, a, sal.file, pos);
}

void tui_source_window_base::scroll_columns(int n) {
  if (content.empty()) return;
  // The stored rows hold just the visible columns, so a new offset needs a refill from the file or
  // from memory, not a mere redraw. The offset has no upper limit; far to the right the rows turn
  // blank.
  horizontal_offset = std::max(0, horizontal_offset + n);
  tui_refill(this);
}

// Tabs are already expanded in the stored rows, so the text has to be built anew for the new
// width.
void tui_source_window_base::tab_width_changed() {
  if (handle) werase(handle);
  redraw_contents();
}

void tui_source_window_base::show_no_contents() {
  // Cleared even without a curses window: empty content is what makes scrolling and tui_refill do
  // nothing afterwards.
  content.clear();
  if (!handle) return;
  werase(handle);
  tui_show_border_state(this);
  std::string msg = no_contents_text();
  int half = (width - 2) / 2;
  int len = static_cast<int>(msg.size());
  // At width 80 half is 39, so a message of 23 characters starts at column 16. One too long for
  // the left half starts at column 1, just inside the border, and is cut before the right border.
  int col = len < half ? half - len : 1;
  if (height >= 3 && width >= 3)
    mvwaddnstr(handle, height / 2, col, msg.c_str(), std::max(0, width - 1 - col));
  wrefresh(handle);
}

// Rows count from 1 because row 0 is the top border; row 1 shows content[0]. Rows on or beyond the
// bottom border are ignored.
void tui_source_window_base::show_source_line(int row) {
  if (!handle || row < 1 || row > static_cast<int>(content.size()) || row >= height - 1) return;
  const tui_source_element &e = content[static_cast<size_t>(row - 1)];
  if (e.is_exec_point) tui_set_reverse_video(handle, true);
  // Columns 1 to 3 belong to the marks that draw_marks writes.
  wmove(handle, row, 4);
  // Never past the right border.
  int room = width - 5;
  if (room > 0) {
    int saved_x = 0;
    tui_emit(e.text, handle);
    saved_x = getcurx(handle);
    // If the text ran over onto another row, the cursor goes to the last column of this one, so
    // that the padding loop below ends at once.
    if (getcury(handle) != row) wmove(handle, row, width - 1);
    (void)saved_x;
  }
  // Reverse video ends before the padding, so the highlight covers the text alone. The blanks
  // overwrite what a longer line left behind and stop one column before the right border.
  if (e.is_exec_point) tui_set_reverse_video(handle, false);
  while (getcury(handle) == row && getcurx(handle) + 1 < width) waddch(handle, ' ');
}

void tui_source_window_base::show_source_content() {
  for (int i = 1; i <= static_cast<int>(content.size()); ++i) show_source_line(i);
  tui_show_border_state(this);
  wrefresh(handle);
}

// Both the row that loses the execution point and the row that gains it are flipped and redrawn.
// The refill at the end recomputes the flags from tui_status(), so pos must agree with the
// position stored there or the change is undone.
void tui_source_window_base::set_is_exec_point_at(tui_line_or_address pos) {
  bool changed = false;
  for (size_t i = 0; i < content.size(); ++i) {
    bool now = content[i].line_or_addr == pos;
    if (now != content[i].is_exec_point) {
      content[i].is_exec_point = now;
      show_source_line(static_cast<int>(i) + 1);
      changed = true;
    }
  }
  if (changed) tui_refill(this);
}

// Recomputes the marks from the current breakpoints and reports whether a row changed, leaving the
// drawing to the caller. With current_only just the execution point's row is looked at.
bool tui_source_window_base::update_breakpoint_info(breakpoint_handle being_deleted,
                                                    bool current_only) {
  bool changed = false;
  const std::vector<breakpoint_place> places = breakpoint_places(being_deleted);
  for (size_t i = 0; i < content.size(); ++i) {
    tui_source_element &line = content[i];
    if (current_only && !line.is_exec_point) continue;
    unsigned marks = 0;
    for (const breakpoint_place &place : places) {
      if (!location_on_line(place, i)) continue;
      // Bits from every place on the row are combined, so an enabled and a disabled breakpoint on
      // one line set both bits. Any state other than disabled counts as enabled.
      marks |= place.state == breakpoint_state::disabled ? BP_MARK_DISABLED : BP_MARK_ENABLED;
      if (place.hit) marks |= BP_MARK_HIT;
      if (place.conditional) marks |= BP_MARK_CONDITIONAL;
      if (place.hardware) marks |= BP_MARK_HARDWARE;
    }
    if (marks != line.bp_marks) {
      line.bp_marks = marks;
      changed = true;
    }
  }
  return changed;
}

void tui_source_window_base::draw_marks() {
  if (!handle) return;
  // Brings the current line's marks up to date first, as a stop may have changed them since the
  // window was filled.
  update_breakpoint_info(breakpoint_handle(), true);
  // The bound keeps marks off the bottom border if there are more rows of content than the window
  // has room for.
  for (size_t i = 0; i < content.size() && static_cast<int>(i) + 1 < height - 1; ++i) {
    std::string m = tui_mark_text(content[i].bp_marks, content[i].is_exec_point);
    if (width > 4) mvwaddnstr(handle, static_cast<int>(i) + 1, 1, m.c_str(), 3);
  }
  wrefresh(handle);
}

namespace {

// The listing's line goes below the window's last lines, so that the next
// "list" goes on from there.
void continue_listing_below(tui_source_window_base *w, source_file file) {
  if (!file || w->content.empty()) return;
  set_listing_position(
      {file, w->start_line_or_addr.line + static_cast<int>(w->content.size()) - 2});
}

}  // namespace

// Used for going to a new place, which starts at the left edge; tui_fill_code_window by itself
// keeps the sideways offset, as scrolling needs.
void tui_show_code_window(tui_source_window_base *w, arch_handle arch, source_file file,
                          tui_line_or_address pos) {
  w->horizontal_offset = 0;
  tui_fill_code_window(w, arch, file, pos);
}

void tui_fill_code_window(tui_source_window_base *w, arch_handle arch, source_file file,
                          tui_line_or_address pos) {
  if (!w->handle) return;
  // A refusal and an empty result are treated alike: the rows are dropped and the message takes
  // their place.
  if (!w->set_contents(arch, file, pos) || w->content.empty()) {
    w->show_no_contents();
    return;
  }
  werase(w->handle);
  // set_contents has just reset every row's marks to 0, so all rows are computed here, not just
  // the current one.
  w->update_breakpoint_info(breakpoint_handle(), false);
  w->show_source_content();
  w->draw_marks();
  if (w->type == SRC_WIN && file) {
    // The listing follows the window to another file, so that a refill
    // finds the file again; within the file, scrolling and following a
    // frame leave the listing's line alone, which "info line" describes.
    if (listing_position().file != file) continue_listing_below(w, file);
    // Outside the split layout the focus follows from the disassembly to the source window; in the
    // split layout it stays where the user put it.
    if (tui_focused_window() == tui_win(DISASSEM_WIN) && tui_state().current_layout != SPLIT_LAYOUT)
      tui_focus_window(w);
  }
}

void tui_refill(tui_source_window_base *w) {
  if (w->content.empty()) return;
  source_file file = w->type == SRC_WIN ? listed_or_frame_file() : source_file();
  // The position is passed by value, which matters here: the fill reassigns content, and a
  // reference to its first element would not survive that.
  tui_fill_code_window(w, w->arch, file, w->content.front().line_or_addr);
}

// A window is redrawn only if one of its marks changed.
void tui_update_all_breakpoint_marks(breakpoint_handle being_deleted) {
  for_each_code_window([being_deleted](tui_source_window_base *w) {
    if (w->update_breakpoint_info(being_deleted, false)) w->draw_marks();
  });
}

// ---------------------------------------------------------------------------
// The source window.

bool tui_source_window::set_contents(arch_handle a, source_file file, tui_line_or_address pos) {
  if (!file || pos.loa != LOA_LINE) return false;
  int n = height - 2;
  if (n < 1) return false;
  // Lines below 1 are raised to 1, the first line of a file.
  int first = pos.line < 1 ? 1 : pos.line;
  std::string text;
  size_t lines = 0;
  try {
    if (!file.line_count(&lines)) return false;
    // Failing to read the text still gives a window of blank rows, whereas a failing line count or
    // an exception refuses the fill.
    if (!file.read_lines(first, first + n, &text)) text.clear();
  } catch (...) {
    return false;
  }
  // The window's own fields change after the reads have succeeded, so a failed read leaves name,
  // arch and start position as they were.
  title = file.display_name();
  source_fullname = file.full_path();
  arch = a ? a : file.arch();
  start_line_or_addr = {LOA_LINE, first, 0};
  int digits = 0;
  // 250 lines give log10 of about 2.4 and so 3 digits; 1000 lines give 4. Zero lines are kept out
  // because they have no logarithm. Zero digits selects the formatter's 6-wide field.
  if (tui_state().compact_source && lines > 0)
    digits = static_cast<int>(std::log10(static_cast<double>(lines))) + 1;
  content.assign(static_cast<size_t>(n), {});
  const char *p = text.c_str();
  const tui_status_position &status = tui_status();
  for (int i = 0; i < n; ++i) {
    tui_source_element &e = content[static_cast<size_t>(i)];
    // Rows past the end of the text stay blank and show no number, though they still carry a line
    // number in line_or_addr.
    if (*p)
      e.text = tui_format_code_line(&p, first + i, horizontal_offset, width - 5, digits,
                                    tui_state().tab_width);
    e.line_or_addr = {LOA_LINE, first + i, 0};
    e.is_exec_point =
        same_file(status.fullname, source_fullname.c_str()) && status.line == first + i;
  }
  return true;
}

// The line is compared before the file names, since most places fail there. The file must match
// too, as other files have the same line numbers.
bool tui_source_window::location_on_line(const breakpoint_place &place, size_t index) const {
  if (index >= content.size()) return false;
  const tui_source_element &e = content[index];
  return e.line_or_addr.loa == LOA_LINE && place.line == e.line_or_addr.line && place.file &&
         same_file(source_fullname, place.file.full_path());
}

// The last two rows do not count as shown, so a stop there moves the window and leaves some lines
// visible below. The test is written as i + 2 because size() - 2 would wrap around for fewer than
// two rows.
bool tui_source_window::line_shown(int line) const {
  for (size_t i = 0; i + 2 < content.size(); ++i)
    if (content[i].line_or_addr.loa == LOA_LINE && content[i].line_or_addr.line == line)
      return true;
  return false;
}

void tui_source_window::follow_frame(frame_handle frame, const source_line &sal) {
  int start = sal.line < inner_height / 2 ? 1 : sal.line - inner_height / 2 + 1;
  // The frame's file is read from the status position, which the caller has already updated. If
  // the line is in view the text stays still and just the marker moves.
  if (sal.file && !content.empty() && same_file(source_fullname, tui_status().fullname.c_str()) &&
      line_shown(sal.line)) {
    set_is_exec_point_at({LOA_LINE, sal.line, 0});
    return;
  }
  tui_show_code_window(this, frame.arch(), sal.file, {LOA_LINE, start < 1 ? 1 : start, 0});
}

void tui_source_window::scroll_lines(int n) {
  if (content.empty()) return;
  source_file file = listed_or_frame_file();
  if (!file) return;
  int first = content.front().line_or_addr.line;
  int target = first + n;
  size_t lines = 0;
  if (file.line_count(&lines) && static_cast<long>(lines) < target) target = first;
  if (target < 1) target = 1;
  tui_fill_code_window(this, arch, file, {LOA_LINE, target, 0});
}

// ---------------------------------------------------------------------------
// The disassembly window.

namespace {

struct disasm_line {
  uint64_t addr = 0;
  std::string addr_string;
  // Counts visible characters of addr_string, without its style escapes, so that columns can be
  // aligned.
  int addr_size = 0;
  std::string insn;
};

// Decodes count instructions into lines from index first and returns the address after the last
// one. At a word that cannot be decoded the vector ends with that line and its own address is
// returned, so a result equal to the last line's address means no progress. max_width may be null;
// otherwise it is raised, not reset.
uint64_t disassemble_lines(arch_handle arch, std::vector<disasm_line> &lines, uint64_t pc,
                           size_t first, size_t count, int *max_width) {
  if (lines.size() < first + count) lines.resize(first + count);
  for (size_t i = first; i < first + count; ++i) {
    disasm_line &l = lines[i];
    l.addr = pc;
    l.addr_string = arch.code_address_text(pc);
    int visible = 0;
    for (const char *p = l.addr_string.c_str(); *p;) {
      int n = 0;
      if (*p == 27 && ansi_escape_length(p, &n) && n > 0) {
        p += n;
        continue;
      }
      ++visible;
      ++p;
    }
    l.addr_size = visible;
    if (max_width) *max_width = std::max(*max_width, visible);
    string_file insn_text;
    int len = 0;
    try {
      len = arch.print_instruction(pc, &insn_text);
    } catch (...) {
      // An exception counts as length 0 and ends the run below; text printed before it is kept.
      len = 0;
    }
    l.insn = insn_text.string();
    if (len <= 0) {
      // An unreadable word: stop where it is.
      lines.resize(i + 1);
      return pc;
    }
    pc += static_cast<uint64_t>(len);
  }
  return pc;
}

// Instructions cannot be decoded backwards: decoding restarts at a symbol
// far enough before pc and walks forward, keeping the last M in a ring.
uint64_t step_disassembly(arch_handle arch, uint64_t pc, int n) {
  int m = n < 0 ? -n : n;
  // The count includes the instruction at pc, so 1, 0 and -1 all mean no movement.
  if (m <= 1) return pc;
  const size_t count = static_cast<size_t>(m);
  std::vector<disasm_line> lines;
  if (n > 0) {
    // With 4-byte instructions, n = 3 from 0x100 decodes 0x100, 0x104 and 0x108 and returns 0x108.
    // An undecodable word ends the walk early at its own address.
    disassemble_lines(arch, lines, pc, 0, count, nullptr);
    return lines.empty() ? pc : lines.back().addr;
  }
  uint64_t start = pc;
  uint64_t last = pc;
  for (;;) {
    // Clamped at 0, since the unsigned subtraction would wrap for low addresses.
    uint64_t probe = start > count ? start - count : 0;
    uint64_t at = start;
    // A symbol that does not lie further back ends the search.
    bool found = code_symbol_at_or_before(probe, &at) && at < start;
    if (found) start = at;
    lines.clear();
    disassemble_lines(arch, lines, start, 0, count, nullptr);
    last = lines.back().addr;
    // Goes back symbol by symbol until count instructions from start no longer run beyond pc. Each
    // accepted symbol lies lower than the one before, so the search ends.
    if (last <= pc || !found) break;
  }
  if (last < pc && lines.size() == count) {
    size_t k = count - 1;
    for (;;) {
      k = (k + 1) % count;
      std::vector<disasm_line> one;
      uint64_t next = disassemble_lines(arch, one, last, 0, 1, nullptr);
      lines[k] = one.front();
      if (next <= last || next > pc) break;
      last = next;
    }
    return lines[(k + 1) % count].addr;
  }
  // If no earlier symbol was found at all, start is still pc and the address comes back unchanged.
  return lines.front().addr;
}

}  // namespace

bool tui_disasm_window::set_contents(arch_handle a, source_file, tui_line_or_address pos) {
  // Address 0 means that no address is known. The file argument is not used by this window.
  if (pos.loa != LOA_ADDRESS || pos.addr == 0 || !a) return false;
  int n = height - 2;
  if (n < 1) return false;
  arch = a;
  start_line_or_addr = pos;
  uint64_t exec_pc = tui_status().pc;
  std::vector<disasm_line> lines;
  int max_width = 0;
  disassemble_lines(a, lines, pos.addr, 0, static_cast<size_t>(n), &max_width);
  int tab = tui_state().tab_width;
  // The instructions start at the first tab stop beyond the widest address, leaving at least one
  // blank: with tab width 8, widths 16 and 18 both give column 24.
  int column = tab * (max_width / tab + 1);
  content.assign(static_cast<size_t>(n), {});
  for (size_t i = 0; i < content.size(); ++i) {
    tui_source_element &e = content[i];
    if (i < lines.size()) {
      std::string text = lines[i].addr_string;
      // Padded by visible width; the string's own length would also count style escapes, which
      // take no room on the screen.
      text.append(static_cast<size_t>(std::max(0, column - lines[i].addr_size)), ' ');
      text += lines[i].insn;
      const char *p = text.c_str();
      e.text = tui_format_code_line(&p, 0, horizontal_offset, width - 6, 0, tab);
      e.line_or_addr = {LOA_ADDRESS, 0, lines[i].addr};
      e.is_exec_point = lines[i].addr == exec_pc;
    } else {
      // Rows after decoding stopped get address 0, which location_on_line rejects, so no
      // breakpoint is marked on them.
      e.line_or_addr = {LOA_ADDRESS, 0, 0};
    }
  }
  return true;
}

bool tui_disasm_window::location_on_line(const breakpoint_place &place, size_t index) const {
  return index < content.size() && content[index].line_or_addr.loa == LOA_ADDRESS &&
         content[index].line_or_addr.addr != 0 && content[index].line_or_addr.addr == place.address;
}

bool tui_disasm_window::address_shown(uint64_t addr) const {
  for (size_t i = 0; i + 2 < content.size(); ++i)
    if (content[i].line_or_addr.loa == LOA_ADDRESS && content[i].line_or_addr.addr == addr)
      return true;
  return false;
}

void tui_disasm_window::follow_frame(frame_handle frame, const source_line &sal) {
  uint64_t pc = 0;
  frame.pc_if_known(&pc);
  uint64_t fn = 0;
  uint64_t start = pc;
  // Starts some instructions before pc for context, but not before the function. Where no function
  // is known the window starts at pc itself.
  if (function_start_of(pc, &fn)) start = tui_disassembly_start_for(frame.arch(), fn, pc);
  if (address_shown(pc)) {
    set_is_exec_point_at({LOA_ADDRESS, 0, pc});
    return;
  }
  tui_show_code_window(this, frame.arch(), sal.file, {LOA_ADDRESS, 0, start});
}

void tui_disasm_window::scroll_lines(int n) {
  if (content.empty()) return;
  // step_disassembly counts the starting instruction, so the distance is widened by one: down 1
  // passes 2, up 1 passes -2, and 0 passes 1, which stays in place.
  int steps = n >= 0 ? n + 1 : n - 1;
  uint64_t addr = step_disassembly(arch, content.front().line_or_addr.addr, steps);
  tui_fill_code_window(this, arch, source_file(), {LOA_ADDRESS, 0, addr});
}

uint64_t tui_step_disassembly(arch_handle arch, uint64_t pc, int n) {
  return step_disassembly(arch, pc, n);
}

uint64_t tui_disassembly_start_for(arch_handle arch, uint64_t low, uint64_t pc) {
  tui_state_record &s = tui_state();
  // The window may not exist yet; its height is then estimated from the terminal and, if there is
  // one, the command window.
  int p;
  if (tui_win_info *w = tui_win(DISASSEM_WIN))
    p = w->height;
  else if (!tui_cmd_win())
    p = s.term_height / 2 - 2;
  else
    p = s.term_height - tui_cmd_win()->height - 2;
  // Takes off the two border rows and halves the rest: a height of 22 gives 10, and the start is
  // sought with -10.
  p = (p - 2) / 2;
  uint64_t start = step_disassembly(arch, pc, -p);
  // Keeps the window from opening in code that lies before low.
  return start < low ? low : start;
}

void tui_initial_code_address(arch_handle *arch, uint64_t *addr) {
  const tui_status_position &s = tui_status();
  // A known current position wins over the program's entry symbols, which are tried in the order
  // given.
  if (s.pc != 0 && s.arch) {
    *arch = s.arch;
    *addr = s.pc;
    return;
  }
  *arch = arch_handle::selected();
  *addr = 0;
  for (const char *name : {"main", "MAIN", "_start"})
    if (code_symbol_address(name, addr)) return;
}

void tui_show_disassem(arch_handle arch, uint64_t addr) {
  tui_disasm_window *w = asm_win();
  if (!w || !w->is_visible()) return;
  tui_win_info *f = tui_focused_window();
  tui_show_code_window(w, arch, line_of_pc(addr).file, {LOA_ADDRESS, 0, addr});
  // Outside the split layout the focus moves along from the source window, the counterpart of what
  // filling the source window does.
  if (tui_state().current_layout != SPLIT_LAYOUT && f == tui_win(SRC_WIN)) tui_focus_window(w);
}

// The layout decides which windows are filled: the two assembly layouts show disassembly alone,
// the split layout shows both, and the others show the source. Address 0 empties both windows.
void tui_show_code_at_address(arch_handle arch, uint64_t addr) {
  tui_layout_type layout = tui_state().current_layout;
  if (addr == 0) {
    tui_code_windows_no_contents();
    return;
  }
  if (layout == ASM_LAYOUT || layout == ASM_REGS_LAYOUT) {
    tui_show_disassem(arch, addr);
    return;
  }
  if (layout == SPLIT_LAYOUT) tui_show_disassem(arch, addr);
  source_line sal = line_of_pc(addr);
  if (tui_source_window *w = src_win()) {
    tui_show_code_window(w, arch, sal.file, {LOA_LINE, sal.line > 0 ? sal.line : 1, 0});
    if (layout == SPLIT_LAYOUT) tui_set_status_file(sal.file ? sal.file.full_path() : "?");
  }
}

void tui_show_code_at_line(source_file file, int line) {
  if (!file) return;
  arch_handle arch = file.arch();
  if (!arch) arch = arch_handle::selected();
  tui_layout_type layout = tui_state().current_layout;
  uint64_t pc = 0;
  if (layout == ASM_LAYOUT || layout == ASM_REGS_LAYOUT) {
    // A line without code leaves pc at 0, which makes the next call empty the code windows.
    if (!file.line_start(line, &pc)) pc = 0;
    tui_show_code_at_address(arch, pc);
    return;
  }
  if (tui_source_window *w = src_win()) tui_show_code_window(w, arch, file, {LOA_LINE, line, 0});
  // In the split layout a line without code still appears in the source window, and the
  // disassembly stays where it was.
  if (layout == SPLIT_LAYOUT && file.line_start(line, &pc)) tui_show_disassem(arch, pc);
}

void tui_show_source_line(const char *fullname, int line) {
  // Lines listed after a frame was shown are what the window keeps.
  (void)take_frame_line_for_windows();
  // The layout is changed first, so that the window is there to be filled. The file then comes
  // from the listing position; fullname is used for the status line alone.
  tui_add_window_to_layout(SRC_WIN);
  source_file file = listing_position().file;
  tui_show_code_at_line(file, line);
  // Lines listed into the window: the next "list" goes on below them.
  if (tui_source_window *w = src_win(); w && w->is_visible()) continue_listing_below(w, file);
  tui_set_status_file(fullname);
}

void tui_show_assembly_at(arch_handle arch, uint64_t addr) {
  tui_add_window_to_layout(DISASSEM_WIN);
  tui_show_code_at_address(arch, addr);
}

bool tui_window_shown(tui_win_type kind) {
  tui_win_info *w = tui_win(kind);
  return tui_is_active() && w && w->is_visible();
}

void tui_show_main_position() {
  if (!tui_win(SRC_WIN) && !tui_win(DISASSEM_WIN)) return;
  arch_handle arch;
  uint64_t addr = 0;
  tui_initial_code_address(&arch, &addr);
  // With neither a position nor an entry symbol the windows are left as they are.
  if (addr == 0) return;
  tui_show_code_at_address(arch, addr);
  source_line sal = line_of_pc(addr);
  tui_set_status_file(sal.file ? sal.file.full_path() : "??");
}

// The status position must already describe this frame, since both windows read it to place the
// marker. Drawing the marks afterwards also covers a stop on the same line, where nothing was
// refilled but a breakpoint may have been hit.
void tui_code_windows_follow(frame_handle frame, const source_line &sal) {
  for_each_code_window([&](tui_source_window_base *w) {
    if (!w->handle) return;
    w->follow_frame(frame, sal);
    w->draw_marks();
  });
}

void tui_code_windows_no_contents() {
  for_each_code_window([](tui_source_window_base *w) {
    w->show_no_contents();
    w->draw_marks();
  });
}
