// The pager and the print family.  Text for the current standard output is
// counted, held back since the last wrap point, wrapped at the screen width
// and stopped at each screenful with the page prompt.
#pragma once

#include <chrono>
#include <cstdarg>

#include "zek/support/ui_style.h"
#include "zeksupport/attributes.h"

class ui_file;
class regex_matcher;

constexpr unsigned int UNLIMITED_SIZE = ~0u;

// Settings of the pager ("width", "height", "pagination", "debug timestamp").
// A fresh session has those start-up left.
struct pager_settings {
  unsigned int lines_per_page = UNLIMITED_SIZE;
  unsigned int chars_per_line = UNLIMITED_SIZE;
  bool pagination_enabled = true;
  bool debug_timestamps_enabled = false;
};
extern pager_settings pager_config;

void emit_through_pager(const char *text, ui_file *stream, bool paged);
void vprintf_maybe_paged(ui_file *stream, const char *fmt, va_list args, bool paged,
                         bool extensions) ZEK_PRINTF(2, 0);
void flush_pending_output(ui_file *stream);
void flush_stream(ui_file *stream);

void puts_paged(const char *text, ui_file *stream);
void stdout_puts_paged(const char *text);
void puts_unpaged(const char *text, ui_file *stream);
void stdout_puts_unpaged(const char *text);
void printf_paged(ui_file *stream, const char *fmt, ...) ZEK_PRINTF(2, 3);
void vprintf_paged(ui_file *stream, const char *fmt, va_list args) ZEK_PRINTF(2, 0);
void stdout_printf_paged(const char *fmt, ...) ZEK_PRINTF(1, 2);
void stdout_vprintf_paged_plain(const char *fmt, va_list args) ZEK_PRINTF(1, 0);
void printf_unpaged(ui_file *stream, const char *fmt, ...) ZEK_PRINTF(2, 3);
void vprintf_unpaged(ui_file *stream, const char *fmt, va_list args) ZEK_PRINTF(2, 0);
void stdout_printf_unpaged(const char *fmt, ...) ZEK_PRINTF(1, 2);
void stdout_vprintf_unpaged(const char *fmt, va_list args) ZEK_PRINTF(1, 0);
int putc_paged(int c, ui_file *stream);
int stdout_putc_paged(int c);
int putc_unpaged(int c, ui_file *stream);
int stdout_putc_unpaged(int c);
void spaces_paged(int n, ui_file *stream);
void spaces_unpaged(int n, ui_file *stream);
void printf_indented_paged(int spaces, ui_file *stream, const char *fmt, ...) ZEK_PRINTF(3, 4);
void stdout_printf_indented_paged(int spaces, const char *fmt, ...) ZEK_PRINTF(2, 3);
void puts_styled_paged(const char *text, const ui_file_style &style, ui_file *stream);
void puts_styled_unpaged(const char *text, const ui_file_style &style, ui_file *stream);
void printf_styled_paged(ui_file *stream, const ui_file_style &style, const char *fmt, ...)
    ZEK_PRINTF(3, 4);
void vprintf_styled_paged(ui_file *stream, const ui_file_style &style, const char *fmt,
                          va_list args) ZEK_PRINTF(3, 0);
void vprintf_styled_plain_format(ui_file *stream, const ui_file_style &style, bool paged,
                                 const char *fmt, va_list args) ZEK_PRINTF(4, 0);
void print_host_pointer(const void *ptr, ui_file *stream);
void puts_highlighted_paged(const char *text, const regex_matcher &pattern, ui_file *stream);
void puts_filtered_tabular(const char *text, int width, bool right);
void ensure_line_start();

void apply_output_style(const ui_file_style &style, ui_file *stream);
void switch_output_style(ui_file *stream, const ui_file_style &style);
void reset_output_style(ui_file *stream);

// Marks where the current line may be broken; null only flushes.
void mark_wrap_point(const char *indent);

void init_screen_size();
void apply_screen_size();
// Gives the line editor a size batch mode kept back; before reading its size.
void sync_line_editor_screen_size();
void width_setting_changed();
void height_setting_changed();
void set_screen_dimensions(unsigned int lines, unsigned int chars);
bool pager_is_ready();
void reset_page_counters();
void reset_page_prompt_wait_time();
std::chrono::steady_clock::duration get_page_prompt_wait_time();
void add_page_prompt_wait_time(std::chrono::steady_clock::duration waited);

// Unlimited screen and the batch flag for the scope's life.
class batch_mode_scope {
 public:
  batch_mode_scope();
  ~batch_mode_scope();
  batch_mode_scope(const batch_mode_scope &) = delete;
  batch_mode_scope &operator=(const batch_mode_scope &) = delete;

 private:
  unsigned int m_lines, m_chars;
  bool m_batch;
};

// What the pager has counted, for tests and the console builder.
unsigned int pager_current_column();
unsigned int pager_current_line();
// Puts every pager record back to its start-up value.
void reset_pager_state();
