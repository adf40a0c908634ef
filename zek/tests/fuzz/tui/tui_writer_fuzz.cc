// Fuzz target for the text windows' text paths: the first two bytes pick
// the size of a curses window over a fake terminal (a screen on /dev/null),
// the third a tab width and a first column; the rest goes through the
// source-line formatter and then the command-window writer (escapes,
// control-Z annotations, tabs, invalid bytes) into that window.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "zek/tui/tui_source.h"
// Curses last: its macros must not reach the headers above.
#include "zek/tui/tui_curses.h"

namespace {

struct fake_terminal {
  FILE *out = std::fopen("/dev/null", "w");
  FILE *in = std::fopen("/dev/null", "r");
  SCREEN *screen = out && in ? newterm("xterm-256color", out, in) : nullptr;
  fake_terminal() {
    if (screen) {
      start_color();
      use_default_colors();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static fake_terminal term;
  if (!term.screen || size < 3) return 0;
  int height = 1 + data[0] % 40, width = 1 + data[1] % 200;
  int tab = data[2] % 17, first = data[2] / 17;
  std::string text(reinterpret_cast<const char *>(data + 3), size - 3);
  const char *p = text.c_str();
  const char *end = p + text.size();
  std::string formatted;
  for (int line = 1; p < end && *p; ++line) {
    const char *before = p;
    formatted += tui_format_code_line(&p, line, first, width - 5, line % 4, tab);
    if (p == before) break;
  }
  WINDOW *w = newwin(height, width, 0, 0);
  if (!w) return 0;
  scrollok(w, TRUE);
  int lines = 0;
  tui_emit_to_window(w, text, &lines);
  tui_set_reverse_video(w, true);
  tui_emit_to_window(w, formatted, &lines);
  tui_set_reverse_video(w, false);
  delwin(w);
  tui_reset_colours();
  return 0;
}
