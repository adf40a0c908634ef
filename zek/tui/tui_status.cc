// The status line: its text, its window and the position it keeps.
#include "zek/tui/tui_status.h"

#include <algorithm>
#include <cstring>

#include "zek/api/execution.h"
#include "zek/api/commands.h"
#include "zek/api/handles.h"
#include "zek/support/command_line.h"
#include "zek/support/ui_file.h"
#include "zek/tui/tui_data.h"
#include "zek/tui/tui_source.h"
#include "zeksupport/print_utils.h"
// Curses last: its remaining macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

namespace {

// Composes the status line, draws it in its own window and keeps the position it shows, which the
// code windows read to find the execution point. tui_show_frame drives a stop: it derives file,
// function, line and pc from the frame, stores them, and moves the code windows only if something
// changed. The position and the window are single objects made on first use.
std::string cut_left(const std::string &text, int width) {
  std::string out = text.substr(0, static_cast<size_t>(std::max(width, 0)));
  out.resize(static_cast<size_t>(std::max(width, 0)), ' ');
  return out;
}

class tui_locator_window final : public tui_gen_win_info {
 public:
  tui_locator_window() : tui_gen_win_info(LOCATOR_WIN) {}
  void redraw_contents() override;
};

void tui_locator_window::redraw_contents() {
  if (!handle) return;
  tui_status_fields f;
  tui_status_position &pos = tui_status();
  f.process = current_process_label();
  f.target = top_target_short_name();
  f.single_key = tui_state().key_mode == 1;
  f.function = pos.function;
  f.line = pos.line;
  f.pc = tui_status_pc_text(pos.arch, pos.pc);
  std::string text = tui_status_line_text(f, width);
  // Without this, writing the last cell of the line could scroll the window.
  scrollok(handle, FALSE);
  wmove(handle, 0, 0);
  wattron(handle, A_STANDOUT);
  waddnstr(handle, text.c_str(), static_cast<int>(text.size()));
  // The rest of the row is cleared while standout is still on, and the cursor is then returned to
  // the start.
  wclrtoeol(handle);
  wattroff(handle, A_STANDOUT);
  wrefresh(handle);
  wmove(handle, 0, 0);
}

}  // namespace

std::string tui_status_pc_text(arch_handle arch, uint64_t pc) {
  return arch ? arch.address_text(pc) : "??";
}

// The function name gets the room the other fields leave. When that is too little, target,
// process, pc and line are dropped in that order and their room goes to the name. Width 80 with a
// target of 6, a process of 12, a pc of 14 and line "42" leaves 80 - 7 - 12 - 14 - 4 - 13 = 30. At
// width 60 that is 10, so the target goes and the name gets 17.
std::string tui_status_line_text(const tui_status_fields &f, int width) {
  if (width <= 0) return "";
  int process_width = std::min<int>(static_cast<int>(f.process.size()), 19);
  int target_width = std::min<int>(static_cast<int>(f.target.size()), 10);
  std::string line_text = f.line > 0 ? std::to_string(f.line) : "??";
  // At least 4 wide, so that the pc does not shift between short line numbers.
  int line_width = std::max<int>(static_cast<int>(line_text.size()), 4);
  int pc_width = static_cast<int>(f.pc.size());
  int fw = width - (target_width + 1) - process_width - pc_width - line_width - 13;
  // The length of "(SingleKey) " with its blank.
  if (f.single_key) fw -= 12;
  bool show_target = true, show_process = true, show_pc = true, show_line = true;
  if (fw < 12) {
    fw += target_width + 1;
    show_target = false;
  }
  if (fw < 12) {
    fw += process_width + 1;
    show_process = false;
  }
  if (fw <= 12) {
    fw += pc_width + 5;
    show_pc = false;
  }
  if (fw < 0) {
    fw += line_width + 2;
    show_line = false;
    if (fw < 0) fw = 0;
  }
  std::string out;
  if (show_target) out += cut_left(f.target, target_width) + " ";
  if (show_process) out += cut_left(f.process, process_width) + " ";
  if (f.single_key) out += "(SingleKey) ";
  if (fw > 0) {
    out += "In: ";
    // A name that is too long ends in a star: with room for 12, 11 characters and "*" are shown.
    if (static_cast<int>(f.function.size()) > fw)
      out += f.function.substr(0, static_cast<size_t>(fw - 1)) + "* ";
    else
      out += cut_left(f.function, fw) + " ";
  }
  if (show_line) out += "L" + cut_left(line_text, line_width) + " ";
  if (show_pc) out += "PC: " + f.pc;
  // Pads or cuts, so the result is exactly width characters long.
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

tui_gen_win_info &tui_locator_win() {
  static tui_locator_window w;
  return w;
}

tui_status_position &tui_status() {
  static tui_status_position p;
  return p;
}

void tui_redraw_status_line() { tui_locator_win().redraw_contents(); }

bool tui_set_status_position(arch_handle arch, const char *fullname, const char *function, int line,
                             uint64_t pc) {
  tui_status_position &p = tui_status();
  std::string file = fullname ? fullname : "";
  std::string fn = function ? function : "";
  // Compared before the fields are overwritten. The line is redrawn even without a change, because
  // process, target and key mode are not part of this position.
  bool changed =
      fn != p.function || line != p.line || pc != p.pc || arch != p.arch || file != p.fullname;
  p.fullname = file;
  p.function = fn;
  p.line = line;
  p.pc = pc;
  p.arch = arch;
  tui_redraw_status_line();
  return changed;
}

void tui_set_status_file(const char *fullname) {
  // Replaces the file alone, so a later tui_set_status_position with another file reports a
  // change.
  tui_status().fullname = fullname ? fullname : "";
  tui_redraw_status_line();
}

bool tui_show_frame(frame_handle frame) {
  if (!frame) {
    // A second call without a frame finds the position already empty and leaves the windows alone.
    if (!tui_set_status_position(arch_handle(), nullptr, nullptr, 0, 0)) return false;
    tui_code_windows_no_contents();
    return true;
  }
  source_line sal = frame.position();
  const char *fullname = sal.file ? sal.file.full_path() : nullptr;
  uint64_t pc = 0;
  bool changed;
  if (frame.pc_if_known(&pc)) {
    // Reduces the symbol text to the bare name: "<main+4>" loses "<", is cut at ">" and then at
    // "+", giving "main"; "<foo(int)+8>" is cut at "(" and gives "foo".
    std::string text = frame.arch().symbol_text(pc).substr(0, 255);
    if (!text.empty() && text[0] == '<') text.erase(0, 1);
    size_t cut = text.find('(');
    if (cut == std::string::npos) cut = text.find('>');
    if (cut != std::string::npos) text.resize(cut);
    cut = text.find('+');
    if (cut != std::string::npos) text.resize(cut);
    changed = tui_set_status_position(frame.arch(), fullname ? fullname : "??", text.c_str(),
                                      sal.line, pc);
  } else {
    changed = tui_set_status_position(frame.arch(), "??", "<unavailable>", sal.line, 0);
  }
  if (!changed) return false;
  // Comes after the position is stored, because the windows compare their rows with it.
  tui_code_windows_follow(frame, sal);
  return true;
}

namespace {

// Selecting frame 0 again brings the display back to the innermost frame.
void update_command(const char *, int from_tty) { execute_command("frame 0", from_tty); }

}  // namespace

void _initialize_tui_status() {
  add_command_to("update", command_category::text_windows, update_command,
                 "Update the source window and locator to display the current execution point.",
                 command_list_of(command_list_kind::top));
}
