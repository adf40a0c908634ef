// The console's output builder: fields as plain text, padded to their
// table column, messages in their style through the pager.
#pragma once

#include <vector>

#include "zek/support/ui_out.h"

class cli_ui_out : public ui_out {
 public:
  explicit cli_ui_out(ui_file *stream, int flags = 0);

  bool supports_style_escapes() const override;
  ui_file *current_stream() const { return m_streams.back(); }
  // Replaces the top stream; returns the one it replaced.
  ui_file *set_stream(ui_file *stream);

 protected:
  // Inside an empty table nothing of its body is printed.
  bool output_suppressed() const { return m_suppress_output; }
  void do_table_begin(int nbrofcols, int nr_rows, const char *tblid) override;
  void do_table_body() override;
  void do_table_end() override;
  void do_table_header(int width, ui_alignment align, const std::string &col_name,
                       const std::string &col_hdr) override;
  void do_open_level(ui_out_type, const char *) override {}
  void do_close_level(ui_out_type) override {}
  void do_signed_field(int fldno, int width, ui_alignment align, const char *fldname,
                       int64_t value) override;
  void do_unsigned_field(int fldno, int width, ui_alignment align, const char *fldname,
                         uint64_t value) override;
  void do_skipped_field(int fldno, int width, ui_alignment align, const char *fldname) override;
  void do_string_field(int fldno, int width, ui_alignment align, const char *fldname,
                       const char *string, const ui_file_style &style) override;
  void do_formatted_field(int fldno, int width, ui_alignment align, const char *fldname,
                          const ui_file_style &style, const char *format, va_list args) override
      ZEK_PRINTF(7, 0);
  void do_output_spaces(int count) override;
  void do_output_text(const char *text) override;
  void do_print_message(const ui_file_style &style, const char *format, va_list args) override
      ZEK_PRINTF(3, 0);
  void do_wrap_point_hint(const char *indent) override;
  void do_flush_output() override;
  void do_redirect_output(ui_file *outstream) override;

 private:
  bool paged() const { return !test_flags(unpaged_output); }
  void puts_text(const char *text, const ui_file_style &style = ui_file_style());

  std::vector<ui_file *> m_streams;
  bool m_suppress_output = false;
};

// The builder a console interpreter owns: source listings allowed.
cli_ui_out *new_cli_ui_out(ui_file *stream);
ui_file *cli_ui_out_set_stream(cli_ui_out *builder, ui_file *stream);
