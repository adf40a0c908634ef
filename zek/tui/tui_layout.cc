// Placing the windows of a layout, switching layouts and the "layout"
// command.
#include "zek/tui/tui_layout.h"

#include <cstring>

#include "zek/api/commands.h"
#include "zek/api/handles.h"
#include "zek/tui/tui.h"
#include "zek/tui/tui_data.h"
#include "zek/tui/tui_regs.h"
#include "zek/tui/tui_source.h"
#include "zeksupport/errors.h"
// Curses last: its remaining macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

// Puts the windows of a layout on the terminal and switches between layouts. layout_command turns
// its word into a layout, turns the windows on and calls tui_set_layout, which notes the code
// address and the focus, has tui_show_layout replace the windows, then carries both over as far as
// the new windows allow. tui_show_layout gets the rows from tui_layout_geometry, and
// tui_apply_placements creates missing windows and places them. In the shared tui_state() record,
// current_layout names the layout asked for and laid_out tells whether the terminal had room for
// it.
static const char zek_source_file[] = "zek/tui/tui-layout";

namespace {

// Fills an empty slot, or returns the window already there. The slot keeps ownership; callers get
// a plain pointer.
tui_win_info *make_window(tui_win_type kind) {
  tui_state_record &s = tui_state();
  auto &slot = s.win_list[kind];
  if (!slot) {
    switch (kind) {
      case SRC_WIN:
        slot = std::make_unique<tui_source_window>();
        break;
      case DISASSEM_WIN:
        slot = std::make_unique<tui_disasm_window>();
        break;
      case DATA_WIN:
        slot = tui_make_data_window();
        break;
      case CMD_WIN:
        slot = std::make_unique<tui_cmd_window>();
        break;
      default:
        return nullptr;
    }
  }
  return slot.get();
}

// Whether a string is a leading part of WORD (the empty string is).
bool prefix_of(const char *arg, const char *word) {
  return std::strncmp(arg, word, std::strlen(arg)) == 0;
}

}  // namespace

void tui_apply_placements(const std::vector<tui_placement> &placements) {
  int w = tui_state().term_width;
  for (const tui_placement &p : placements) {
    // A placement without a row or a column is passed over, and its window keeps the place it had.
    if (p.height < 1 || w < 1) continue;
    // The locator has no slot in the window list, so it must not reach make_window.
    if (p.kind == LOCATOR_WIN) {
      tui_locator_win().place(p.height, w, 0, p.y);
      continue;
    }
    tui_win_info *win = make_window(p.kind);
    if (win) win->place(p.height, w, 0, p.y);
  }
}

tui_layout_heights tui_current_heights() {
  tui_state_record &s = tui_state();
  tui_layout_heights h;
  // A window that does not exist counts as 0 lines.
  auto height_of = [](tui_win_type t) { return tui_win(t) ? tui_win(t)->height : 0; };
  h.cmd = height_of(CMD_WIN);
  switch (s.current_layout) {
    case SRC_LAYOUT:
    case ASM_LAYOUT:
      h.first = height_of(tui_layout_code_window(s.current_layout));
      break;
    case SPLIT_LAYOUT:
      h.first = height_of(SRC_WIN);
      h.second = height_of(DISASSEM_WIN);
      break;
    case SRC_REGS_LAYOUT:
    case ASM_REGS_LAYOUT:
      h.first = height_of(DATA_WIN);
      h.second = height_of(tui_layout_code_window(s.current_layout));
      break;
    case UNDEFINED_LAYOUT:
      break;
  }
  return h;
}

void tui_show_layout(tui_layout_type layout) {
  tui_state_record &s = tui_state();
  // Hiding comes first, so that windows the new layout does not place are off the terminal.
  tui_hide_all_windows();
  tui_locator_win().set_visible(false);
  if (!tui_size_usable(s.term_height, s.term_width)) {
    // Too small for windows: the command window alone, over the terminal.
    // The hidden windows keep their contents for when the terminal grows.
    tui_apply_placements({{CMD_WIN, s.term_height, 0}});
    s.current_layout = layout;
    s.laid_out = false;
    return;
  }
  tui_cmd_window *cmd = tui_cmd_win();
  // While laid_out is false the command window may cover the whole terminal, so its height is no
  // guide and -1 is passed on instead.
  int cmd_height = cmd && s.laid_out ? cmd->height : -1;
  // The register layouts need a command window of their own height.
  if (cmd_height < 0 && (layout == SRC_REGS_LAYOUT || layout == ASM_REGS_LAYOUT)) {
    // The division rounds down: 24 lines give the command window 8, and the smallest usable
    // terminal, 9 lines, gives it 3.
    make_window(CMD_WIN)->height = s.term_height / 3;
    cmd_height = s.term_height / 3;
  }
  tui_apply_placements(tui_layout_geometry(layout, s.term_height, cmd_height));
  s.current_layout = layout;
  s.laid_out = true;
  // Comes after the placements, so a window that both layouts show is reused, not made anew.
  tui_delete_invisible_windows();
}

// Asking for the layout already current changes nothing; UNDEFINED_LAYOUT is an internal error.
void tui_set_layout(tui_layout_type layout) {
  if (layout == UNDEFINED_LAYOUT)
    raise_internal_error(zek_source_file, __LINE__, "layout_type != UNDEFINED_LAYOUT");
  tui_state_record &s = tui_state();
  tui_layout_type previous = s.current_layout;
  // Only compared below, never dereferenced, since tui_show_layout may remove the window it points
  // to.
  tui_win_info *focus = tui_focused_window();
  arch_handle arch = arch_handle::selected();
  uint64_t addr = 0;
  // The position is read before tui_show_layout runs, while the old windows still exist. Coming
  // from UNDEFINED_LAYOUT, the address stays 0 and the selected architecture is used.
  if (previous == ASM_LAYOUT || previous == SPLIT_LAYOUT || previous == ASM_REGS_LAYOUT) {
    if (auto *w = static_cast<tui_source_window_base *>(tui_win(DISASSEM_WIN))) {
      arch = w->arch ? w->arch : arch;
      addr = w->start_line_or_addr.addr;
    }
  } else if (previous == SRC_LAYOUT || previous == SRC_REGS_LAYOUT) {
    if (auto *w = static_cast<tui_source_window_base *>(tui_win(SRC_WIN))) {
      arch = w->arch ? w->arch : arch;
      // A source window holds a line, not an address, so its first line is converted; a line that
      // yields no address leaves 0.
      source_file file = listing_position().file;
      if (file && w->start_line_or_addr.loa == LOA_LINE &&
          !file.line_start(w->start_line_or_addr.line, &addr))
        addr = 0;
    }
  }
  if (layout == previous) return;
  tui_show_layout(layout);
  // On a terminal too small for the layout, no code window is shown that could take the focus or
  // the code.
  if (!s.laid_out) return;
  // A focus on the command window survives the switch. The null test keeps a missing focus from
  // matching a missing window.
  bool from_cmd = focus && focus == tui_win(CMD_WIN);
  // Hands over both variables by address, so they may change before tui_show_code_at_address uses
  // them. Called below only for the layouts with a disassembly window.
  auto initial = [&] { tui_initial_code_address(&arch, &addr); };
  if (!from_cmd) {
    switch (layout) {
      case SRC_LAYOUT:
        tui_focus_window(tui_win(SRC_WIN));
        break;
      case ASM_LAYOUT:
        initial();
        tui_focus_window(tui_win(DISASSEM_WIN));
        break;
      case SPLIT_LAYOUT:
        initial();
        // The source window keeps the focus if it had it; otherwise the disassembly gets it.
        tui_focus_window(focus == tui_win(SRC_WIN) && focus ? tui_win(SRC_WIN)
                                                            : tui_win(DISASSEM_WIN));
        break;
      case SRC_REGS_LAYOUT:
        tui_focus_window(focus && focus == tui_win(DATA_WIN) ? tui_win(DATA_WIN)
                                                             : tui_win(SRC_WIN));
        break;
      case ASM_REGS_LAYOUT:
        initial();
        tui_focus_window(focus && focus == tui_win(DATA_WIN) ? tui_win(DATA_WIN)
                                                             : tui_win(DISASSEM_WIN));
        break;
      case UNDEFINED_LAYOUT:
        break;
    }
  }
  // A focus lost with its window goes to the first window shown.
  if (!tui_focused_window()) tui_focus_window(tui_win(tui_layout_code_window(layout)));
  tui_show_code_at_address(arch, addr);
  if (layout == SRC_REGS_LAYOUT || layout == ASM_REGS_LAYOUT) tui_show_registers_current();
}

// Goes straight to tui_show_layout, so unlike tui_set_layout it neither picks a focus nor shows
// the code position again.
void tui_add_window_to_layout(tui_win_type kind) {
  tui_layout_type now = tui_state().current_layout;
  tui_layout_type next = tui_layout_with_window(now, kind);
  if (next != now) tui_show_layout(next);
}

// Words may be shortened and are tried in turn: "a" gives asm, while "sp" fails on src and gives
// split.
tui_layout_type tui_parse_layout_argument(const char *arg, tui_layout_type current) {
  if (!arg || !*arg) raise_error("Usage: layout prev | next | LAYOUT-NAME");
  // A lone "s" begins both src and split; without this test it would be taken as src.
  if (std::strcmp(arg, "s") == 0) raise_error("Ambiguous command input.");
  if (prefix_of(arg, "src")) return SRC_LAYOUT;
  if (prefix_of(arg, "asm")) return ASM_LAYOUT;
  if (prefix_of(arg, "split")) return SPLIT_LAYOUT;
  if (prefix_of(arg, "regs")) return tui_register_layout_rule(current);
  if (prefix_of(arg, "next")) return tui_next_layout(current);
  if (prefix_of(arg, "prev")) return tui_prev_layout(current);
  raise_error("Unrecognized layout: %s", arg);
}

namespace {

void layout_command(const char *arg, int) {
  // A null argument becomes empty text and so gets the usage error. Trailing blanks have to go
  // because "src " is not a leading part of "src".
  std::string text = arg ? arg : "";
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  // Parsed before tui_enable, so a wrong word raises its error without turning the windows on.
  tui_layout_type layout = tui_parse_layout_argument(text.c_str(), tui_state().current_layout);
  tui_enable();
  tui_set_layout(layout);
}

void layout_completer(command_ref, completion_tracker &tracker, const char *text,
                      const char *word) {
  // These are the words tui_parse_layout_argument accepts, and the two lists must change together.
  // The null ends the list.
  static const char *const names[] = {"src", "asm", "split", "regs", "next", "prev", nullptr};
  offer_matching_words(tracker, names, text, word);
}

}  // namespace

void _initialize_tui_layout() {
  command_ref c = add_command_to(
      "layout", command_category::text_windows, layout_command,
      "Change the layout of windows.\nUsage: layout prev | next | LAYOUT-NAME\nLayout names "
      "are:\n   src   : Displays source and command windows.\n   asm   : Displays disassembly "
      "and command windows.\n   split : Displays source, disassembly and command windows.\n   "
      "regs  : Displays register window. If existing layout\n           is source/command or "
      "assembly/command, the \n           register window is displayed. If the\n           "
      "source/assembly/command (split) is displayed, \n           the register window is "
      "displayed with \n           the window that has current logical focus.",
      command_list_of(command_list_kind::top));
  set_command_completion(c, layout_completer);
}
