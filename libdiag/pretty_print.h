// The pretty printer: printf-like formatting in three phases (split the
// format into chunks, render each directive, output with wrapping and a
// line prefix) into a buffer that is then written to its stream.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "libdiag/line_map.h"

enum prefixing_rule { PREFIX_ONCE = 0, PREFIX_NEVER = 1, PREFIX_EVERY_LINE = 2 };

enum pp_padding { pp_none, pp_before, pp_after };

struct format_text {
  const char *format = nullptr;
  va_list *args = nullptr;
  int err_no = 0;
  source_loc *locus = nullptr;
  void *data = nullptr;
};

struct pp_wrapping_mode {
  prefixing_rule rule = PREFIX_ONCE;
  int line_cutoff = 0;
};

struct output_buffer {
  std::string formatted;                              // text of the message being built
  std::vector<std::vector<std::string>> chunk_stack;  // one array per nested pp_format
  std::string *current = nullptr;                     // where text goes
  FILE *stream = stderr;
  int line_length = 0;
};

class pretty_printer;
// Renders a directive the printer does not know; returns false when it
// cannot either.
typedef bool (*pp_format_decoder)(pretty_printer *pp, format_text *text, const char *spec,
                                  std::string *out);

class pretty_printer {
 public:
  pretty_printer(const char *prefix, int cutoff);
  virtual ~pretty_printer();
  pretty_printer(const pretty_printer &) = delete;
  pretty_printer &operator=(const pretty_printer &) = delete;

  output_buffer buffer;
  char *prefix = nullptr;
  pp_padding padding = pp_none;
  int maximum_length = 0;
  int indent_skip = 0;
  pp_wrapping_mode wrapping;
  pp_format_decoder format_decoder = nullptr;
  bool emitted_prefix = false;
  bool need_newline = false;
  bool translate_identifiers = true;
  bool show_color = false;
};

extern const char *const quote_open_text;
extern const char *const quote_close_text;

void pp_set_line_prefix(pretty_printer *pp, const char *text);  // takes ownership (malloc'd)
void pp_free_line_prefix(pretty_printer *pp);
void pp_set_line_cutoff(pretty_printer *pp, int cutoff);
void pp_set_prefixing_rule(pretty_printer *pp, prefixing_rule rule);
void pp_put_string(pretty_printer *pp, const char *text);
void pp_put_char(pretty_printer *pp, int c);
void pp_put_newline(pretty_printer *pp);
void pp_append_range(pretty_printer *pp, const char *start, const char *end);
void pp_indent_spaces(pretty_printer *pp);
void pp_newline_indent(pretty_printer *pp, int n);
void pp_char_and_space(pretty_printer *pp, int c);
void pp_space_if_pending(pretty_printer *pp);
const char *pp_text(pretty_printer *pp);
const char *pp_last_char_position(pretty_printer *pp);
int pp_remaining_width(const pretty_printer *pp);
void pp_clear_area(pretty_printer *pp);
void pp_write_to_stream(pretty_printer *pp);
void pp_flush_to_stream(pretty_printer *pp);
void pp_newline_flush(pretty_printer *pp);
void pp_emit_prefix(pretty_printer *pp);
void pp_write_dot_label(pretty_printer *pp, bool for_record);
void pp_format(pretty_printer *pp, format_text *text);
void pp_output_formatted_text(pretty_printer *pp);
void pp_format_unwrapped(pretty_printer *pp, format_text *text);
// The formats take the printer's own directives (%q, %<, %r ...).
void pp_verbatim_printf(pretty_printer *pp, const char *format, ...);
void pp_printf_text(pretty_printer *pp, const char *format, ...);
// Newly allocated (malloc) texts.
char *identifier_for_output(const char *text);
int decode_utf8(const unsigned char *bytes, size_t available, uint32_t *code_point);
const char *choose_plural(const char *singular, const char *plural, unsigned long n);
char *spaces_like(const char *text);
