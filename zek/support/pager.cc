// The pager: one routine, emit_through_pager, through which all counted
// text flows, the page prompt, wrap points, styles and the screen size.
#include "zek/support/pager.h"

#include <readline/readline.h>
#include <termcap.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "zek/support/cli_out.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/support_hooks.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/support/ui_builders.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Counts the columns and lines of text bound for zek_stdout so that it can break long lines at a
// chosen point and stop for a key when a page is full. The print functions here format their text
// and mostly end in emit_through_pager, which either writes straight through or holds text in
// pager.pending_output until a newline, a wrap point or a flush. Limits live in pager_config and
// the running position in pager, and both are shared by every caller. A size must have been set
// through init_screen_size or width_setting_changed before a wrap point is marked, since
// mark_wrap_point raises an internal error otherwise.
constexpr char zek_source_file[] = "zek/utils";

// The pager's process-wide record (main thread only).
struct pager_state {
  // Columns used on the current line. Escape sequences add nothing, and a tab jumps to the next
  // multiple of 8.
  unsigned int pager_column = 0;
  // Lines finished since the last reset_page_counters, with lines the terminal wrapped by itself
  // counted too.
  unsigned int pager_line = 0;
  // Text already counted but not yet written. Holding it back lets line_overflow put a newline in
  // front of it when the line turns out too long.
  std::string pending_output;
  // Column of the wrap point. Zero means there is none, so a point marked at column 0 has no
  // effect.
  int wrap_point_column = 0;
  const char *wrap_point_indent = "";
  ui_file_style wrap_point_style;
  ui_file_style current_output_style;
  bool pager_ready = false;
  // Set by a "c" answer at the page prompt and cleared by the next reset_page_counters.
  bool paging_off_for_command = false;
  std::chrono::steady_clock::duration page_prompt_wait_time{};
  // Owns the indentation text wrap_point_indent points at.
  std::string wrap_indent_storage;
};

pager_state pager;

// What the line editor has heard of the screen size.  Told a size, it
// first reads the terminal's description, files of the terminal database;
// batch mode edits no line, so there the size waits until something asks
// the editor (sync_line_editor_screen_size).  Process-wide like the editor.
struct line_editor_size {
  // True once the line editor has its terminal description, after which apply_screen_size no
  // longer defers a size in batch mode.
  bool told = false;
  // True while rows and cols hold a size the editor has not been given.
  bool pending = false;
  int rows = 0;
  int cols = 0;
};

// A function-local static is built on first use, so this also works when called from another
// global's initialiser.
line_editor_size &line_editor() {
  static line_editor_size record;
  return record;
}

void tell_line_editor(int rows, int cols) {
  line_editor().told = true;
  line_editor().pending = false;
  rl_set_screen_size(rows, cols);
}

// Decides between counting and plain writing. Counting goes on if either limit is set: with
// unlimited lines but 80 columns, lines still wrap although no prompt comes.
bool output_is_paged_for(ui_file *stream) {
  if (!current_ui || stream != zek_stdout) return false;
  if (!pager_config.pagination_enabled || pager.paging_off_for_command || zek_session.batch_flag)
    return false;
  if (pager_config.lines_per_page == UNLIMITED_SIZE &&
      pager_config.chars_per_line == UNLIMITED_SIZE)
    return false;
  if (!current_uiout || current_uiout->is_mi_like_p()) return false;
  return true;
}

void page_break_prompt() {
  auto start = std::chrono::steady_clock::now();
  // Saved because reset_page_counters below clears the flag; the saved value, or a "c" answer,
  // goes back in after the second reset.
  bool off_for_command = pager.paging_off_for_command;
  if (zek_stdout->supports_style_escapes()) apply_output_style(ui_file_style(), zek_stdout);
  std::string prompt = "--Type <RET> for more, q to quit, c to continue without paging--";
  if (zek_session.annotation_level > 1) {
    stdout_printf_unpaged("\n\032\032pre-prompt-for-continue\n");
    prompt += "\n\032\032prompt-for-continue\n";
  }
  // Zeroed before the prompt is shown, so that the full page does not make another prompt due
  // while this one waits.
  reset_page_counters();
  char *line = zek_readline_wrapper(prompt.c_str(), true);
  pager.page_prompt_wait_time += std::chrono::steady_clock::now() - start;
  if (zek_session.annotation_level > 1)
    stdout_printf_unpaged("\n\032\032post-prompt-for-continue\n");
  bool quit = false;
  // A null line counts as a plain continue. Otherwise only the first character after blanks
  // matters, so "quit" acts like "q".
  if (line) {
    const char *p = line;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == 'q') quit = true;
    if (*p == 'c') off_for_command = true;
  }
  // The returned line belongs to this function and is released before raise_quit can leave it.
  std::free(line);
  reset_page_counters();
  // The answer is the pager's own: an empty line after the command still
  // repeats it, as when no page prompt came.
  pager.paging_off_for_command = off_for_command;
  if (quit) raise_quit("Quit");
}

// A machine interface's front end never answers a page prompt, whatever
// builder the command writing writes through (a console command under MI).
bool under_machine_interface() {
  ui_out *top = current_ui ? ui_top_level_builder(current_ui) : nullptr;
  return top && top->is_mi_like_p();
}

// One line is kept for the prompt itself: with 24 lines per page it falls due once 23 lines are
// counted.
bool prompt_due() {
  return !under_machine_interface() && pager_config.lines_per_page != UNLIMITED_SIZE &&
         pager.pager_line + 1 >= pager_config.lines_per_page && !pager.paging_off_for_command;
}

// The line is full: break it at the wrap point, or count the terminal's own wrap.
void line_overflow(ui_file *stream) {
  // Kept because the column is zeroed next, and again by the prompt's counter reset, while the
  // wrapped case still needs it.
  unsigned int reached = pager.pager_column;
  ++pager.pager_line;
  pager.pager_column = 0;
  bool wrapped = pager.wrap_point_column != 0;
  ui_file_style saved;
  if (wrapped) {
    saved = pager.wrap_point_style;
    // The style is dropped before the break so that the newline and the indentation are not
    // styled. This goes directly to the stream, ahead of the held text, which is what must move to
    // the next line.
    if (stream->supports_style_escapes()) apply_output_style(ui_file_style(), stream);
    stream->write_bytes("\n", 1);
  } else {
    saved = pager.current_output_style;
    // With no wrap point nothing can move to the next line, so the held text goes out and the
    // terminal wraps it.
    flush_pending_output(stream);
  }
  bool prompted = false;
  if (prompt_due()) {
    page_break_prompt();
    prompted = true;
  }
  if (wrapped) {
    stream->write_string(pager.wrap_point_indent);
    if (stream->supports_style_escapes()) apply_output_style(saved, stream);
    // The new column is the indentation plus what was printed after the wrap point. With a width
    // of 80, a point at 70 and an indentation of 4, it is 4 + 80 - 70 = 14. It is set after the
    // prompt, whose reset would wipe it.
    pager.pager_column = static_cast<unsigned int>(std::strlen(pager.wrap_point_indent)) + reached -
                         static_cast<unsigned int>(pager.wrap_point_column);
    pager.wrap_point_column = 0;
  } else if (prompted && stream->supports_style_escapes()) {
    apply_output_style(saved, stream);
  }
}

}  // namespace

pager_settings pager_config;

// Also clears pager_ready, so a screen size has to be set again before the next wrap point or
// counted newline.
void reset_pager_state() {
  pager = pager_state();
  pager_config.lines_per_page = UNLIMITED_SIZE;
  pager_config.chars_per_line = UNLIMITED_SIZE;
  pager_config.pagination_enabled = true;
  pager_config.debug_timestamps_enabled = false;
}

unsigned int pager_current_column() { return pager.pager_column; }
unsigned int pager_current_line() { return pager.pager_line; }

// The held text belongs to zek_stdout, so for another stream this does nothing.
void flush_pending_output(ui_file *stream) {
  if (current_ui && stream == zek_stdout && !pager.pending_output.empty()) {
    // Emptied only once written: a write that throws keeps the text for
    // the next flush.
    std::string text = pager.pending_output;
    stream->write_string(text.c_str());
    // Removes just the part that was written, so text added to the buffer during the write
    // survives.
    pager.pending_output.erase(0, text.size());
  }
}

void flush_stream(ui_file *stream) {
  flush_pending_output(stream);
  stream->flush_output();
}

// A null text is ignored. The paged argument governs the prompt at the start of a line;
// line_overflow asks prompt_due on its own. Text without a final newline stays in pending_output
// until a later newline, wrap point or flush.
void emit_through_pager(const char *text, ui_file *stream, bool paged) {
  if (!text) return;
  if (!output_is_paged_for(stream)) {
    flush_pending_output(stream);
    stream->write_string(text);
    return;
  }
  const char *p = text;
  for (;;) {
    // Tested before the end of the text, so a newline that fills the page brings the prompt at
    // once, even when nothing follows it.
    if (paged && prompt_due()) page_break_prompt();
    if (!*p) return;
    // The rest of this line.
    while (*p && *p != '\n') {
      if (*p == '\t') {
        pager.pending_output += '\t';
        // Integer division finds the next tab stop: column 5 gives 8, and column 8 gives 16.
        pager.pager_column = pager.pager_column / 8 * 8 + 8;
        ++p;
      } else {
        int n_read;
        // A recognised escape sequence is copied whole and takes no column, so styled text wraps
        // where plain text would.
        if (*p == '\033' && ansi_escape_length(p, &n_read)) {
          pager.pending_output.append(p, static_cast<size_t>(n_read));
          p += n_read;
        } else {
          pager.pending_output += *p++;
          ++pager.pager_column;
        }
      }
      // Checked after each character or sequence, so a line overflows as soon as its last column
      // is filled.
      if (pager.pager_column >= pager_config.chars_per_line) line_overflow(stream);
    }
    if (!*p) return;
    pager.pager_column = 0;
    // Writes out the held text and drops the wrap point, which belonged to the line now ending. It
    // has to come before the direct newline write below, or the newline would overtake the text.
    mark_wrap_point(nullptr);
    ++pager.pager_line;
    stream->write_bytes("\n", 1);
    ++p;
  }
}

// Flushing first is what makes the point work: everything before it is out, so pending_output
// holds just the text that may move to the next line. A null indent cancels the point, while an
// empty one allows a break without indentation.
void mark_wrap_point(const char *indent) {
  if (!pager.pager_ready)
    raise_internal_error(zek_source_file, __LINE__, "failed internal consistency check");
  flush_pending_output(zek_stdout);
  if (pager_config.chars_per_line == UNLIMITED_SIZE) {
    pager.wrap_point_column = 0;
  } else if (!indent) {
    pager.wrap_point_column = 0;
  } else if (pager.pager_column >= pager_config.chars_per_line) {
    // The line is already full, so the break happens now. The old point is cleared first so the
    // newline is not printed with it still in force.
    pager.wrap_point_column = 0;
    stdout_puts_paged("\n");
    if (*indent) stdout_puts_paged(indent);
  } else {
    pager.wrap_point_column = static_cast<int>(pager.pager_column);
    // The indentation is copied, so the caller's string need not outlive this call.
    pager.wrap_indent_storage = indent;
    pager.wrap_point_indent = pager.wrap_indent_storage.c_str();
    pager.wrap_point_style = pager.current_output_style;
  }
}

// With extensions, cli_ui_out interprets the format, starting from the current style; without
// them, the text is formatted plainly and handed to emit_through_pager.
void vprintf_maybe_paged(ui_file *stream, const char *fmt, va_list args, bool paged,
                         bool extensions) {
  if (extensions) {
    int flags = ui_out::disallow_ui_out_field;
    if (!paged) flags |= ui_out::unpaged_output;
    cli_ui_out builder(stream, flags);
    builder.vmessage(pager.current_output_style, fmt, args);
  } else {
    std::string text = vprintf_to_string(fmt, args);
    emit_through_pager(text.c_str(), stream, paged);
  }
}

void puts_paged(const char *text, ui_file *stream) { emit_through_pager(text, stream, true); }
void stdout_puts_paged(const char *text) { puts_paged(text, zek_stdout); }
void puts_unpaged(const char *text, ui_file *stream) { emit_through_pager(text, stream, false); }
void stdout_puts_unpaged(const char *text) { puts_unpaged(text, zek_stdout); }

void vprintf_paged(ui_file *stream, const char *fmt, va_list args) {
  vprintf_maybe_paged(stream, fmt, args, true, true);
}

void printf_paged(ui_file *stream, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vprintf_paged(stream, fmt, args);
  va_end(args);
}

void stdout_printf_paged(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vprintf_paged(zek_stdout, fmt, args);
  va_end(args);
}

void stdout_vprintf_paged_plain(const char *fmt, va_list args) {
  vprintf_maybe_paged(zek_stdout, fmt, args, true, false);
}

void vprintf_unpaged(ui_file *stream, const char *fmt, va_list args) {
  if (pager_config.debug_timestamps_enabled && current_ui && stream == zek_stdlog) {
    // The message is formatted into a string first, so the time and the text go out in a single
    // write. The inner block ends the builder before the string is read.
    string_file sfile;
    {
      cli_ui_out builder(&sfile, ui_out::disallow_ui_out_field | ui_out::unpaged_output);
      builder.vmessage(ui_file_style(), fmt, args);
    }
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    const std::string &message = sfile.string();
    // A message lacking a final newline gets one, and so does not share its line with the next; an
    // empty message gets none.
    bool need_nl = !message.empty() && message.back() != '\n';
    // Seconds and microseconds of the steady clock, not the time of day: 12345678901 ns prints as
    // 12.345678.
    std::string line = printf_to_string("%ld.%06ld %s%s", static_cast<long>(ns / 1000000000),
                                        static_cast<long>(ns / 1000 % 1000000), message.c_str(),
                                        need_nl ? "\n" : "");
    puts_unpaged(line.c_str(), stream);
    return;
  }
  vprintf_maybe_paged(stream, fmt, args, false, true);
}

void printf_unpaged(ui_file *stream, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vprintf_unpaged(stream, fmt, args);
  va_end(args);
}

void stdout_printf_unpaged(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vprintf_unpaged(zek_stdout, fmt, args);
  va_end(args);
}

void stdout_vprintf_unpaged(const char *fmt, va_list args) {
  vprintf_unpaged(zek_stdout, fmt, args);
}

int putc_paged(int c, ui_file *stream) {
  // emit_through_pager takes a terminated string, so a zero character prints nothing here.
  char text[2] = {static_cast<char>(c), '\0'};
  puts_paged(text, stream);
  return c;
}

int stdout_putc_paged(int c) { return putc_paged(c, zek_stdout); }

// Hands over one byte with its length, not a string to emit_through_pager, so a zero byte is
// passed on as a byte.
int putc_unpaged(int c, ui_file *stream) {
  char byte = static_cast<char>(c);
  ui_file_write(stream, &byte, 1);
  return c;
}

int stdout_putc_unpaged(int c) { return putc_unpaged(c, zek_stdout); }

void spaces_paged(int n, ui_file *stream) { puts_paged(spaces_string(n), stream); }
void spaces_unpaged(int n, ui_file *stream) { puts_unpaged(spaces_string(n), stream); }

void printf_indented_paged(int spaces, ui_file *stream, const char *fmt, ...) {
  spaces_paged(spaces, stream);
  va_list args;
  va_start(args, fmt);
  vprintf_maybe_paged(stream, fmt, args, true, true);
  va_end(args);
}

void stdout_printf_indented_paged(int spaces, const char *fmt, ...) {
  spaces_paged(spaces, zek_stdout);
  va_list args;
  va_start(args, fmt);
  vprintf_maybe_paged(zek_stdout, fmt, args, true, true);
  va_end(args);
}

namespace {
// Afterwards the style becomes the default one, not the one in force before the call, so styled
// calls do not nest.
void puts_styled(const char *text, const ui_file_style &style, ui_file *stream, bool paged) {
  if (style.is_default()) {
    emit_through_pager(text, stream, paged);
    return;
  }
  switch_output_style(stream, style);
  emit_through_pager(text, stream, paged);
  switch_output_style(stream, ui_file_style());
}
}  // namespace

void puts_styled_paged(const char *text, const ui_file_style &style, ui_file *stream) {
  puts_styled(text, style, stream, true);
}

void puts_styled_unpaged(const char *text, const ui_file_style &style, ui_file *stream) {
  puts_styled(text, style, stream, false);
}

void vprintf_styled_paged(ui_file *stream, const ui_file_style &style, const char *fmt,
                          va_list args) {
  switch_output_style(stream, style);
  vprintf_maybe_paged(stream, fmt, args, true, true);
  switch_output_style(stream, ui_file_style());
}

void printf_styled_paged(ui_file *stream, const ui_file_style &style, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vprintf_styled_paged(stream, style, fmt, args);
  va_end(args);
}

void vprintf_styled_plain_format(ui_file *stream, const ui_file_style &style, bool paged,
                                 const char *fmt, va_list args) {
  std::string text = vprintf_to_string(fmt, args);
  // Returning here keeps an empty result from emitting a pair of style sequences around nothing.
  if (text.empty()) return;
  puts_styled(text.c_str(), style, stream, paged);
}

void print_host_pointer(const void *ptr, ui_file *stream) {
  printf_paged(stream, "%s", host_pointer_string(ptr));
}

void puts_highlighted_paged(const char *text, const regex_matcher &pattern, ui_file *stream) {
  while (*text) {
    regmatch_t m;
    // Offsets count from the current text, which moves past each match. For "abcabc" and a pattern
    // "bc", the match is 1 to 3: "a" goes out plain, "bc" highlighted, and the scan resumes at the
    // second "a". When nothing matches, the rest is printed plain.
    if (pattern.match(text, 1, &m, 0) != 0) {
      puts_paged(text, stream);
      return;
    }
    for (regoff_t i = 0; i < m.rm_so; ++i) putc_paged(text[i], stream);
    if (m.rm_eo == m.rm_so) {
      // An empty match highlights nothing; the scan moves on by one.
      if (!text[m.rm_so]) return;
      putc_paged(text[m.rm_so], stream);
      text += m.rm_so + 1;
      continue;
    }
    switch_output_style(stream, highlight_style());
    for (regoff_t i = m.rm_so; i < m.rm_eo; ++i) putc_paged(text[i], stream);
    switch_output_style(stream, ui_file_style());
    text += m.rm_eo;
  }
}

// Prints one cell of a table with columns of the given width, which must be above zero because it
// is used as a divisor. Without a line limit, each text gets its own line.
void puts_filtered_tabular(const char *text, int width, bool right) {
  zek_assert(pager_config.chars_per_line > 0);
  if (pager_config.chars_per_line == UNLIMITED_SIZE) {
    stdout_puts_paged(text);
    stdout_puts_paged("\n");
    return;
  }
  auto w = static_cast<unsigned int>(width);
  // Starts a new line unless the next cell ends before the right edge. With 80 columns and a width
  // of 20, column 25 gives (24 / 20 + 2) * 20 = 60 and stays, while column 45 gives 80 and breaks.
  if (((pager.pager_column - 1) / w + 2) * w >= pager_config.chars_per_line)
    stdout_puts_paged("\n");
  if (w >= pager_config.chars_per_line) w = pager_config.chars_per_line - 1;
  int spaces = 0;
  // Padding up to the next cell: at column 25 with a width of 20 it is 20 - 4 - 1 = 15, which
  // leads to column 40. At column 0 the cell has already begun.
  if (pager.pager_column > 0) spaces = static_cast<int>(w - ((pager.pager_column - 1) % w) - 1);
  if (right) spaces += static_cast<int>(w) - static_cast<int>(std::strlen(text));
  // A right-aligned text wider than the column gets no padding.
  if (spaces > 0) stdout_puts_paged(spaces_string(spaces));
  stdout_puts_paged(text);
}

void ensure_line_start() {
  if (pager.pager_column != 0) stdout_puts_paged("\n");
}

// Given a stream, the sequence is written at once, ahead of any held text; given null, it queues
// behind that text. The style is recorded in both cases, for wrap points and line breaks to
// restore.
void apply_output_style(const ui_file_style &style, ui_file *stream) {
  pager.current_output_style = style;
  std::string sequence = style.to_sgr_sequence();
  if (stream)
    stream->write_string(sequence.c_str());
  else
    pager.pending_output += sequence;
}

void switch_output_style(ui_file *stream, const ui_file_style &style) {
  if (!stream->supports_style_escapes()) return;
  // Held text for zek_stdout has not been written yet, so its style change must queue with it, or
  // the new style would colour earlier text.
  apply_output_style(style, current_ui && stream == zek_stdout ? nullptr : stream);
}

void reset_output_style(ui_file *stream) {
  if (!stream->supports_style_escapes()) return;
  pager.current_output_style = ui_file_style();
  pager.pending_output += ui_file_style().to_sgr_sequence();
}

// Turns the settings into sizes the line editor accepts. Zero, a value that turns negative as an
// int, or one above 32767 becomes 32767 for the editor and UNLIMITED_SIZE in the settings; 24
// lines stay 24 in both.
void apply_screen_size() {
  int rows = static_cast<int>(pager_config.lines_per_page);
  int cols = static_cast<int>(pager_config.chars_per_line);
  if (pager_config.lines_per_page == 0 || rows <= 0 || rows > 32767) {
    rows = 32767;
    pager_config.lines_per_page = UNLIMITED_SIZE;
  }
  if (pager_config.chars_per_line == 0 || cols <= 0 || cols > 32767) {
    cols = 32767;
    pager_config.chars_per_line = UNLIMITED_SIZE;
  }
  if (zek_session.batch_flag && !line_editor().told) {
    line_editor() = {false, true, rows, cols};
    return;
  }
  tell_line_editor(rows, cols);
}

// Delivers a size deferred in batch mode. With nothing pending it does nothing, so it can be
// called repeatedly.
void sync_line_editor_screen_size() {
  if (line_editor().pending) tell_line_editor(line_editor().rows, line_editor().cols);
}

// Takes the size from the first source that applies: unlimited in batch mode, then the text
// windows' command window, then the terminal as the line editor sees it.
void init_screen_size() {
  if (zek_session.batch_flag) {
    pager_config.lines_per_page = UNLIMITED_SIZE;
    pager_config.chars_per_line = UNLIMITED_SIZE;
  } else if (int w = 0, h = 0; text_window_hooks().command_size(&w, &h)) {
    pager_config.lines_per_page = static_cast<unsigned int>(h);
    pager_config.chars_per_line = static_cast<unsigned int>(w);
  } else {
    rl_reset_terminal(nullptr);
    // Resetting the terminal has already made the editor read its description, so deferring a
    // later size would save nothing.
    line_editor().told = true;
    int rows = 0, cols = 0;
    rl_get_screen_size(&rows, &cols);
    pager_config.lines_per_page = static_cast<unsigned int>(rows);
    pager_config.chars_per_line = static_cast<unsigned int>(cols);
    char li[] = "li";
    // Paging is turned off when the terminal gives no line count, and inside Emacs, which scrolls
    // its own buffer.
    if ((rows <= 0 && tgetnum(li) < 0) || std::getenv("EMACS") || std::getenv("INSIDE_EMACS"))
      pager_config.lines_per_page = UNLIMITED_SIZE;
    if (current_ui && !zek_stdout->is_terminal()) pager_config.lines_per_page = UNLIMITED_SIZE;
  }
  // Keeps readline from installing its own handler for window size changes.
  rl_catch_sigwinch = 0;
  // The size stays ours: exported, it would reach the program's environment.
  rl_change_environment = 0;
  apply_screen_size();
  if (pager_config.chars_per_line == 0) init_screen_size();
  pager.pending_output.clear();
  // From here on mark_wrap_point, and so each counted newline, can run.
  pager.pager_ready = true;
}

void width_setting_changed() {
  apply_screen_size();
  if (pager_config.chars_per_line == 0) init_screen_size();
  pager.pending_output.clear();
  pager.pager_ready = true;
}

// Unlike a width change, this leaves the held text and the ready flag alone.
void height_setting_changed() { apply_screen_size(); }

void set_screen_dimensions(unsigned int lines, unsigned int chars) {
  pager_config.lines_per_page = lines;
  pager_config.chars_per_line = chars;
  width_setting_changed();
}

bool pager_is_ready() { return pager.pager_ready; }

// Also takes back a "c" answer, so paging resumes afterwards; page_break_prompt saves the flag for
// that reason.
void reset_page_counters() {
  pager.pager_line = 0;
  pager.pager_column = 0;
  pager.paging_off_for_command = false;
}

void reset_page_prompt_wait_time() { pager.page_prompt_wait_time = {}; }

std::chrono::steady_clock::duration get_page_prompt_wait_time() {
  return pager.page_prompt_wait_time;
}

void add_page_prompt_wait_time(std::chrono::steady_clock::duration waited) {
  pager.page_prompt_wait_time += waited;
}

// The old limits and flag are saved in the initialisers, before init_screen_size overwrites the
// limits with unlimited ones.
batch_mode_scope::batch_mode_scope()
    : m_lines(pager_config.lines_per_page),
      m_chars(pager_config.chars_per_line),
      m_batch(zek_session.batch_flag) {
  zek_session.batch_flag = true;
  init_screen_size();
}

batch_mode_scope::~batch_mode_scope() {
  pager_config.lines_per_page = m_lines;
  pager_config.chars_per_line = m_chars;
  // Restored before the size is applied, because apply_screen_size reads this flag to decide
  // whether to tell the line editor now or defer.
  zek_session.batch_flag = m_batch;
  width_setting_changed();
}

void _install_pager() {
  register_session_snapshot(pager_config);
  // The screen size goes back through its setter, so the line editor learns it.
  register_session_reset(
      [start = std::optional<std::pair<unsigned int, unsigned int>>()]() mutable {
        // The first call finds nothing stored and records the current size; later calls put that
        // size back.
        if (start)
          set_screen_dimensions(start->first, start->second);
        else
          start.emplace(pager_config.lines_per_page, pager_config.chars_per_line);
      });
}
