// Printing a list of completion candidates in columns, page by page, with
// the question asked before a long list and the note that the list may have
// been cut at max-completions; and the console's terminal functions for it.
#include <readline/readline.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zek/cli/completer.h"
#include "zek/support/pager.h"
#include "zeksupport/errors.h"

// Lays out completion candidates in columns and prints them through a match_list_displayer, which
// holds the terminal functions and the screen size, so the layout code does not depend on the
// console. Readline calls the hook set by install_match_list_display; the hook fills a displayer
// for the console and passes it to zek_display_match_list. That function may first ask about a
// long list, then works out the columns and prints row by row, until the names run out or a page
// prompt is answered with no. Readline's variables steer details such as sorting, directory marks
// and the shortened common prefix.
static const char zek_source_file[] = "zek/completer";

namespace {

enum class answer { no = 0, yes = 1, one_line = 2 };

// A readline variable as an integer; off/on read as 0/1.
int readline_variable_int(const char *name, int fallback) {
  // Null means that readline does not know the variable. Text that is neither on, off nor a number
  // reads as 0.
  const char *value = rl_variable_value(name);
  if (!value) return fallback;
  if (std::strcmp(value, "on") == 0) return 1;
  if (std::strcmp(value, "off") == 0) return 0;
  return std::atoi(value);
}

void abort_line(const match_list_displayer *d) {
  d->erase_entire_line(const_cast<match_list_displayer *>(d));
  // Readline expects the partial line state to be freed before its signal cleanup restores the
  // terminal.
  rl_free_line_state();
  rl_cleanup_after_signal();
}

// A yes/no key; in the pager, newline asks for one more line and q means no.
answer get_y_or_n(const match_list_displayer *d, bool for_pager) {
  auto *md = const_cast<match_list_displayer *>(d);
  for (;;) {
    RL_SETSTATE(RL_STATE_MOREINPUT);
    int c = d->read_key(md);
    RL_UNSETSTATE(RL_STATE_MOREINPUT);
    if (c == 'y' || c == 'Y' || c == ' ') return answer::yes;
    if (c == 'n' || c == 'N' || c == 127) return answer::no;
    // 7 is Ctrl-G, and a negative value means that no key could be read. Both give up the line
    // being edited as well as the list; a key with no meaning here beeps and is asked for again.
    if (c == 7 || c < 0) {
      abort_line(d);
      return answer::no;
    }
    if (for_pager && (c == '\n' || c == '\r')) return answer::one_line;
    if (for_pager && (c == 'q' || c == 'Q')) return answer::no;
    d->beep(md);
  }
}

answer more_prompt(const match_list_displayer *d) {
  auto *md = const_cast<match_list_displayer *>(d);
  d->puts(md, "--More--");
  d->flush(md);
  answer a = get_y_or_n(d, true);
  d->erase_entire_line(md);
  return a;
}

// Must count exactly what put_text_visibly prints, where a control byte takes two columns, as in
// "^A" or "^?"; otherwise the padding of the columns shifts.
int printable_width(const char *text) {
  int width = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p)
    width += (*p < 32 || *p == 127) ? 2 : 1;
  return width;
}

const char *after_last_slash(const char *name) {
  const char *slash = std::strrchr(name, '/');
  if (!slash) return name;
  // "dir/" shows its last component with the slash.
  if (slash[1] == '\0') {
    // For "a/b/" this steps back to the "b" and gives "b/"; "/" alone is returned whole.
    const char *p = slash;
    while (p > name && p[-1] != '/') --p;
    return p;
  }
  return slash + 1;
}

void put_text_visibly(const match_list_displayer *d, const char *text) {
  auto *md = const_cast<match_list_displayer *>(d);
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
    if (*p == 127) {
      d->putch(md, '^');
      d->putch(md, '?');
    } else if (*p < 32) {
      d->putch(md, '^');
      d->putch(md, std::toupper(*p + 64));
    } else {
      d->putch(md, *p);
    }
  }
}

bool is_directory(const char *name) {
  // A candidate may still begin with a tilde, which stat does not understand.
  char *expanded = tilde_expand(name);
  std::string path = expanded ? expanded : name;
  std::free(expanded);
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Prints one name; returns its printed width.
int print_name(const match_list_displayer *d, const char *name, int prefix_bytes) {
  auto *md = const_cast<match_list_displayer *>(d);
  const char *shown = rl_filename_completion_desired ? after_last_slash(name) : name;
  int width = 0;
  // A name no longer than the prefix is printed whole, as nothing would follow the ellipsis. When
  // the next character is a dot, underscores are used, since three dots would run into it.
  if (prefix_bytes > 0 && static_cast<int>(std::strlen(shown)) > prefix_bytes) {
    const char *ellipsis = shown[prefix_bytes] == '.' ? "___" : "...";
    d->puts(md, ellipsis);
    width += 3;
    shown += prefix_bytes;
  }
  put_text_visibly(d, shown);
  width += printable_width(shown);
  if (rl_filename_completion_desired && readline_variable_int("mark-directories", 1) &&
      is_directory(name) && shown[0] && shown[std::strlen(shown) - 1] != '/') {
    d->putch(md, '/');
    ++width;
  }
  return width;
}

}  // namespace

void zek_display_match_list(char **matches, int count, int longest,
                            const match_list_displayer *displayer) {
  auto *md = const_cast<match_list_displayer *>(displayer);
  zek_assert_as(max_completions != 0, "max_completions != 0");
  if (max_completions > 0) zek_assert_as(count <= max_completions, "len <= max_completions");

  if (rl_completion_query_items > 0 && count >= rl_completion_query_items) {
    char question[100];
    std::snprintf(question, sizeof question, "Display all %d possibilities? (y or n)", count);
    displayer->crlf(md);
    displayer->puts(md, question);
    displayer->flush(md);
    if (get_y_or_n(displayer, false) == answer::no) {
      displayer->crlf(md);
      return;
    }
  }

  bool paging = displayer->height != INT_MAX && pager_config.pagination_enabled;

  // The shared part of the names, shown as an ellipsis when long.
  int prefix_bytes = 0;
  int prefix_display = readline_variable_int("completion-prefix-display-length", 0);
  if (prefix_display > 0 && matches[0]) {
    const char *common = rl_filename_completion_desired ? after_last_slash(matches[0]) : matches[0];
    int width = printable_width(common);
    if (width > prefix_display && width > 3) {
      prefix_bytes = static_cast<int>(std::strlen(common));
      // The prefix now takes three columns instead of its own width: a prefix 10 wide makes the
      // longest name 7 shorter.
      longest -= width - 3;
    }
  }

  // Two blanks separate the columns. With width 80 and longest 18 a column takes 20, and four
  // would fill the line to its edge, so three are used; 7 names then need (7 + 2) / 3 = 3 rows.
  int column_width = longest + 2;
  int columns = displayer->width / column_width;
  if (displayer->width % column_width == 0 && columns > 1) --columns;
  if (columns < 1) columns = 1;
  int rows = (count + columns - 1) / columns;

  // Only the pointers are copied and sorted, so the caller's array keeps its order.
  std::vector<char *> names(matches + 1, matches + 1 + count);
  if (!rl_ignore_completion_duplicates && rl_sort_completion_matches)
    std::sort(names.begin(), names.end(),
              [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
  displayer->crlf(md);

  int lines = 0;
  bool stopped = false;
  auto end_row = [&](int rows_left) {
    displayer->crlf(md);
    ++lines;
    // One screen line is kept free for the prompt. A yes starts a new page at 0, while newline
    // sets the count to height - 2, so that the next row prompts again.
    if (paging && rows_left > 0 && lines >= displayer->height - 1) {
      answer a = more_prompt(displayer);
      if (a == answer::no) return false;
      lines = a == answer::one_line ? displayer->height - 2 : 0;
    }
    return true;
  };

  if (!readline_variable_int("print-completions-horizontally", 0)) {
    for (int row = 0; row < rows && !stopped; ++row) {
      for (int col = 0; col < columns; ++col) {
        // Names run down the columns: with 7 names in 3 rows, row 0 holds names 0, 3 and 6, and
        // row 1 holds 1 and 4, because index 7 is past the end.
        int index = row + col * rows;
        if (index >= count) break;
        int printed = print_name(displayer, names[index], prefix_bytes);
        if (col + 1 < columns && row + (col + 1) * rows < count)
          for (int pad = printed; pad < column_width; ++pad) displayer->putch(md, ' ');
      }
      if (!end_row(rows - row - 1)) stopped = true;
    }
  } else {
    for (int i = 0; i < count && !stopped; ++i) {
      int printed = print_name(displayer, names[i], prefix_bytes);
      bool row_end = (i + 1) % columns == 0 || i + 1 == count;
      if (!row_end) {
        for (int pad = printed; pad < column_width; ++pad) displayer->putch(md, ' ');
      } else if (!end_row(count - i - 1)) {
        stopped = true;
      }
    }
  }

  // Reaching the limit exactly is the only sign that the list may have been cut. An unlimited
  // setting, -1, never equals the count.
  if (!stopped && count == max_completions) {
    displayer->puts(md, max_completions_reached_message());
    displayer->crlf(md);
  }
}

// The console's terminal functions: the line editor's output stream, its
// screen size, its keyboard.
namespace {

FILE *editor_output() { return rl_outstream ? rl_outstream : stdout; }
void console_crlf(match_list_displayer *) { std::fputc('\n', editor_output()); }
void console_putch(match_list_displayer *, int ch) { std::fputc(ch, editor_output()); }
void console_puts(match_list_displayer *, const char *text) { std::fputs(text, editor_output()); }
void console_flush(match_list_displayer *) { std::fflush(editor_output()); }
void console_erase_entire_line(match_list_displayer *d) {
  std::fputc('\r', editor_output());
  // One column less than the width, so that the cursor does not wrap to the next line.
  for (int i = 0; i + 1 < d->width; ++i) std::fputc(' ', editor_output());
  std::fputc('\r', editor_output());
}
void console_beep(match_list_displayer *) { rl_ding(); }
int console_read_key(match_list_displayer *) { return rl_read_key(); }

void cli_display_match_list(char **matches, int count, int longest) {
  match_list_displayer d;
  int height = 0;
  int width = 0;
  sync_line_editor_screen_size();
  rl_get_screen_size(&height, &width);
  // Readline supplies only the width; the page height is the pager's, where 0 and UINT_MAX become
  // the INT_MAX that turns paging off.
  d.height = pager_config.lines_per_page == UINT_MAX || pager_config.lines_per_page == 0
                 ? INT_MAX
                 : static_cast<int>(pager_config.lines_per_page);
  d.width = width > 0 ? width : 80;
  d.crlf = console_crlf;
  d.putch = console_putch;
  d.puts = console_puts;
  d.flush = console_flush;
  d.erase_entire_line = console_erase_entire_line;
  d.beep = console_beep;
  d.read_key = console_read_key;
  zek_display_match_list(matches, count, longest, &d);
  // The list was printed below the line being edited, so readline must draw the prompt and the
  // line again.
  rl_forced_update_display();
}

}  // namespace

void install_match_list_display() { rl_completion_display_matches_hook = cli_display_match_list; }
