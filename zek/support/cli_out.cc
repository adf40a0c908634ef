// Console rendering of builder output: a left-aligned field is padded
// after, a right-aligned one before, a centred one on both sides; fields in
// columns are followed by one blank.
#include "zek/support/cli_out.h"

#include <cstring>
#include <string>

#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/cli-out";

cli_ui_out::cli_ui_out(ui_file *stream, int flags) : ui_out(flags) {
  zek_assert_as(stream != nullptr, "stream != NULL");
  m_streams.push_back(stream);
}

ui_file *cli_ui_out::set_stream(ui_file *stream) {
  ui_file *old = m_streams.back();
  m_streams.back() = stream;
  return old;
}

cli_ui_out *new_cli_ui_out(ui_file *stream) {
  return new cli_ui_out(stream, ui_out::source_list_output);
}

ui_file *cli_ui_out_set_stream(cli_ui_out *builder, ui_file *stream) {
  return builder->set_stream(stream);
}

bool cli_ui_out::supports_style_escapes() const {
  return current_stream()->supports_style_escapes();
}

void cli_ui_out::puts_text(const char *text, const ui_file_style &style) {
  if (m_suppress_output) return;
  if (paged())
    puts_styled_paged(text, style, current_stream());
  else
    puts_styled_unpaged(text, style, current_stream());
}

void cli_ui_out::do_table_begin(int, int nr_rows, const char *) {
  // An empty table prints nothing of its body or headers.
  m_suppress_output = nr_rows == 0;
}

void cli_ui_out::do_table_body() { puts_text("\n"); }

void cli_ui_out::do_table_end() { m_suppress_output = false; }

void cli_ui_out::do_table_header(int width, ui_alignment align, const std::string &,
                                 const std::string &col_hdr) {
  do_string_field(0, width, align, nullptr, col_hdr.c_str(), ui_file_style());
}

void cli_ui_out::do_signed_field(int fldno, int width, ui_alignment align, const char *fldname,
                                 int64_t value) {
  std::string text = std::to_string(value);
  do_string_field(fldno, width, align, fldname, text.c_str(), ui_file_style());
}

void cli_ui_out::do_unsigned_field(int fldno, int width, ui_alignment align, const char *fldname,
                                   uint64_t value) {
  std::string text = std::to_string(value);
  do_string_field(fldno, width, align, fldname, text.c_str(), ui_file_style());
}

void cli_ui_out::do_skipped_field(int fldno, int width, ui_alignment align, const char *fldname) {
  do_string_field(fldno, width, align, fldname, "", ui_file_style());
}

void cli_ui_out::do_string_field(int, int width, ui_alignment align, const char *,
                                 const char *string, const ui_file_style &style) {
  int pad = width - static_cast<int>(std::strlen(string));
  int before = 0, after = 0;
  if (pad > 0) {
    if (align == align_right)
      before = pad;
    else if (align == align_left)
      after = pad;
    else if (align == align_center) {
      after = pad / 2;
      before = pad - after;
    }
  }
  if (before) do_output_spaces(before);
  if (*string) puts_text(string, style);
  if (after) do_output_spaces(after);
  if (align != align_none) puts_text(" ");
}

void cli_ui_out::do_formatted_field(int fldno, int width, ui_alignment align, const char *fldname,
                                    const ui_file_style &style, const char *format, va_list args) {
  std::string text = vprintf_to_string(format, args);
  do_string_field(fldno, width, align, fldname, text.c_str(), style);
}

void cli_ui_out::do_output_spaces(int count) {
  if (m_suppress_output) return;
  if (paged())
    spaces_paged(count, current_stream());
  else
    spaces_unpaged(count, current_stream());
}

void cli_ui_out::do_output_text(const char *text) { puts_text(text); }

void cli_ui_out::do_print_message(const ui_file_style &style, const char *format, va_list args) {
  if (m_suppress_output) return;
  vprintf_styled_plain_format(current_stream(), style, paged(), format, args);
}

void cli_ui_out::do_wrap_point_hint(const char *indent) {
  if (!m_suppress_output) mark_wrap_point(indent);
}

void cli_ui_out::do_flush_output() { flush_stream(current_stream()); }

void cli_ui_out::do_redirect_output(ui_file *outstream) {
  if (outstream)
    m_streams.push_back(outstream);
  else if (m_streams.size() > 1)
    m_streams.pop_back();
}
