// Curses for the text interface's own files (never its public headers):
// the wide-character library without its function-like macros, which
// would collide with member names, and the command-window writer and the
// style-to-colour translation every window draws with.
#pragma once

#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>

#include <string_view>

#include "zek/support/ui_style.h"

class tui_gen_win_info;

// Writes TEXT into W (the command window's curses window when null):
// readline's invisible-text markers dropped, escapes turned into styles,
// the rest through the character writer.  LINES, when given, counts the
// rows the text wrapped onto.
void tui_emit_to_window(WINDOW *w, std::string_view text, int *lines = nullptr);
void tui_emit(std::string_view text, WINDOW *w = nullptr);
void tui_emit_char(int c);
// One character through the annotation filter and the tab stops of 8.
void tui_write_char(WINDOW *w, int c);
void tui_set_reverse_video(WINDOW *w, bool on);
void tui_apply_style(WINDOW *w, const ui_file_style &style);
void tui_reset_colours();

// The status line: one window for the program.
tui_gen_win_info &tui_locator_win();
