// The machine interface's output: the builder that writes fields, tuples,
// lists and tables in the MI syntax, and the console file that turns free
// text into quoted stream records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"

// Appends TEXT[0..LENGTH) to OUT with the MI escapes; QUOTE (0 for none) and
// the backslash get a backslash before them.
void mi_escape_into(std::string &out, const char *text, size_t length, int quote);

class mi_ui_out final : public ui_out {
 public:
  explicit mi_ui_out(int version);
  ~mi_ui_out() override;

  bool supports_style_escapes() const override { return false; }
  int version() const { return m_version; }
  // The builder's own stream; never asked for while output is redirected.
  string_file *main_stream();

 protected:
  void do_table_begin(int nbrofcols, int nr_rows, const char *tblid) override;
  void do_table_body() override;
  void do_table_end() override;
  void do_table_header(int width, ui_alignment align, const std::string &col_name,
                       const std::string &col_hdr) override;
  void do_open_level(ui_out_type type, const char *id) override;
  void do_close_level(ui_out_type type) override;
  void do_signed_field(int fldno, int width, ui_alignment align, const char *fldname,
                       int64_t value) override;
  void do_unsigned_field(int fldno, int width, ui_alignment align, const char *fldname,
                         uint64_t value) override;
  void do_skipped_field(int, int, ui_alignment, const char *) override {}
  void do_string_field(int fldno, int width, ui_alignment align, const char *fldname,
                       const char *string, const ui_file_style &style) override;
  void do_formatted_field(int fldno, int width, ui_alignment align, const char *fldname,
                          const ui_file_style &style, const char *format, va_list args) override
      ZEK_PRINTF(7, 0);
  void do_output_spaces(int) override {}
  void do_output_text(const char *) override {}
  void do_print_message(const ui_file_style &, const char *, va_list) override {}
  void do_wrap_point_hint(const char *indent) override;
  void do_flush_output() override;
  void do_redirect_output(ui_file *outstream) override;
  bool do_is_mi_like_p() const override { return true; }

 private:
  void field_separator();
  void write(const std::string &text) { write(text.data(), text.size()); }
  void write(const char *text, size_t length);
  void write(const char *text);

  bool m_no_comma_next = false;
  int m_version;
  std::unique_ptr<string_file> m_main;
  std::vector<ui_file *> m_streams;
};

// A builder for an interpreter name: "mi" and "mi3" version 3, "mi2" 2,
// "mi1" 1; null for any other name.
std::unique_ptr<mi_ui_out> mi_make_output_builder(const char *name);
// The builder as an MI one (an internal error when it is not).
mi_ui_out *as_mi_ui_out(ui_out *uiout);
int mi_output_version(ui_out *uiout);
// Everything collected goes to STREAM in one write; the builder is emptied.
void mi_write_output(ui_out *uiout, ui_file *stream);
void mi_discard_output(ui_out *uiout);

// Free text as records: the prefix ("~", "&", "@" or "="), then the pending
// text quoted (or, without a quote character, only escaped), on a line of
// its own.  A record goes out at each newline or flush.
class mi_console_file final : public ui_file {
 public:
  mi_console_file(ui_file *destination, const char *prefix, char quote);

  void write_bytes(const char *buf, long length) override;
  void write_async_safe(const char *buf, long length) override;
  void flush_output() override;
  void set_destination(ui_file *destination) { m_destination = destination; }

 private:
  ui_file *m_destination;
  std::string m_pending;
  const char *m_record_prefix;
  char m_quote_char;
};
