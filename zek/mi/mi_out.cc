// The MI output syntax: c-strings, tuples, lists and results, written into
// the builder's stream; stream records from free text.
#include "zek/mi/mi_out.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/mi/mi-out";

namespace {

// One byte with its escape into OUT (at most four characters); the count.
size_t escape_char(int c, int quote, char *out) {
  if (c < 32 || (c >= 127 && c < 160) || (sevenbit_strings && c >= 128)) {
    out[0] = '\\';
    char letter = 0;
    switch (c) {
      case '\n':
        letter = 'n';
        break;
      case '\b':
        letter = 'b';
        break;
      case '\t':
        letter = 't';
        break;
      case '\f':
        letter = 'f';
        break;
      case '\r':
        letter = 'r';
        break;
      case 27:
        letter = 'e';
        break;
      case 7:
        letter = 'a';
        break;
      default:
        break;
    }
    if (letter) {
      out[1] = letter;
      return 2;
    }
    out[1] = static_cast<char>('0' + ((c >> 6) & 7));
    out[2] = static_cast<char>('0' + ((c >> 3) & 7));
    out[3] = static_cast<char>('0' + (c & 7));
    return 4;
  }
  size_t n = 0;
  if (quote != 0 && (c == '\\' || c == quote)) out[n++] = '\\';
  out[n++] = static_cast<char>(c);
  return n;
}

}  // namespace

void mi_escape_into(std::string &out, const char *text, size_t length, int quote) {
  char one[4];
  for (size_t i = 0; i < length; ++i)
    out.append(one, escape_char(static_cast<unsigned char>(text[i]), quote, one));
}

mi_ui_out::mi_ui_out(int version)
    : ui_out(version >= 3 ? fix_multi_location_breakpoint_output : 0),
      m_version(version),
      m_main(std::make_unique<string_file>()) {
  m_streams.push_back(m_main.get());
}

mi_ui_out::~mi_ui_out() = default;

void mi_ui_out::write(const char *text, size_t length) {
  m_streams.back()->write_bytes(text, static_cast<long>(length));
}

void mi_ui_out::write(const char *text) { write(text, std::strlen(text)); }

void mi_ui_out::field_separator() {
  if (m_no_comma_next)
    m_no_comma_next = false;
  else
    write(",", 1);
}

void mi_ui_out::do_open_level(ui_out_type type, const char *id) {
  field_separator();
  m_no_comma_next = true;
  std::string text;
  if (id) {
    text = id;
    text += '=';
  }
  switch (type) {
    case ui_out_type_tuple:
      text += '{';
      break;
    case ui_out_type_list:
      text += '[';
      break;
    default:
      raise_internal_error(zek_source_file, __LINE__, "bad switch");
  }
  write(text);
}

void mi_ui_out::do_close_level(ui_out_type type) {
  switch (type) {
    case ui_out_type_tuple:
      write("}", 1);
      break;
    case ui_out_type_list:
      write("]", 1);
      break;
    default:
      raise_internal_error(zek_source_file, __LINE__, "bad switch");
  }
  m_no_comma_next = false;
}

void mi_ui_out::do_table_begin(int nbrofcols, int nr_rows, const char *tblid) {
  do_open_level(ui_out_type_tuple, tblid);
  do_signed_field(0, 0, align_center, "nr_rows", nr_rows);
  do_signed_field(0, 0, align_center, "nr_cols", nbrofcols);
  do_open_level(ui_out_type_list, "hdr");
}

void mi_ui_out::do_table_body() {
  write("]", 1);
  m_no_comma_next = false;
  do_open_level(ui_out_type_list, "body");
}

void mi_ui_out::do_table_end() {
  write("]", 1);
  m_no_comma_next = false;
  write("}", 1);
  m_no_comma_next = false;
}

void mi_ui_out::do_table_header(int width, ui_alignment align, const std::string &col_name,
                                const std::string &col_hdr) {
  do_open_level(ui_out_type_tuple, nullptr);
  do_signed_field(0, 0, align_center, "width", width);
  do_signed_field(0, 0, align_center, "alignment", align);
  do_string_field(0, 0, align_center, "col_name", col_name.c_str(), ui_file_style());
  do_string_field(0, 0, align_center, "colhdr", col_hdr.c_str(), ui_file_style());
  write("}", 1);
  m_no_comma_next = false;
}

void mi_ui_out::do_signed_field(int fldno, int width, ui_alignment align, const char *fldname,
                                int64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%" PRId64, value);
  do_string_field(fldno, width, align, fldname, text, ui_file_style());
}

void mi_ui_out::do_unsigned_field(int fldno, int width, ui_alignment align, const char *fldname,
                                  uint64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%" PRIu64, value);
  do_string_field(fldno, width, align, fldname, text, ui_file_style());
}

void mi_ui_out::do_string_field(int, int, ui_alignment, const char *fldname, const char *string,
                                const ui_file_style &) {
  field_separator();
  std::string text;
  if (fldname) {
    text = fldname;
    text += '=';
  }
  text += '"';
  if (string) mi_escape_into(text, string, std::strlen(string), '"');
  text += '"';
  write(text);
}

void mi_ui_out::do_formatted_field(int, int, ui_alignment, const char *fldname,
                                   const ui_file_style &, const char *format, va_list args) {
  field_separator();
  std::string text;
  if (fldname) {
    text = fldname;
    text += '=';
  }
  text += '"';
  text += vprintf_to_string(format, args);
  text += '"';
  write(text);
}

void mi_ui_out::do_wrap_point_hint(const char *indent) { mark_wrap_point(indent); }

void mi_ui_out::do_flush_output() { flush_stream(m_streams.back()); }

void mi_ui_out::do_redirect_output(ui_file *outstream) {
  if (outstream)
    m_streams.push_back(outstream);
  else if (m_streams.size() > 1)
    m_streams.pop_back();
}

string_file *mi_ui_out::main_stream() {
  zek_assert_as(m_streams.size() == 1, "m_streams.size () == 1");
  return m_main.get();
}

std::unique_ptr<mi_ui_out> mi_make_output_builder(const char *name) {
  int version = 0;
  if (std::strcmp(name, "mi") == 0 || std::strcmp(name, "mi3") == 0)
    version = 3;
  else if (std::strcmp(name, "mi2") == 0)
    version = 2;
  else if (std::strcmp(name, "mi1") == 0)
    version = 1;
  if (version == 0) return nullptr;
  return std::make_unique<mi_ui_out>(version);
}

mi_ui_out *as_mi_ui_out(ui_out *uiout) {
  auto *mi = dynamic_cast<mi_ui_out *>(uiout);
  zek_assert_as(mi != nullptr, "mi_uiout != NULL");
  return mi;
}

int mi_output_version(ui_out *uiout) { return as_mi_ui_out(uiout)->version(); }

void mi_write_output(ui_out *uiout, ui_file *stream) {
  string_file *main = as_mi_ui_out(uiout)->main_stream();
  if (!main->empty()) stream->write_bytes(main->c_str(), static_cast<long>(main->size()));
  main->clear();
}

void mi_discard_output(ui_out *uiout) { as_mi_ui_out(uiout)->main_stream()->clear(); }

// ---------------------------------------------------------------------------

mi_console_file::mi_console_file(ui_file *destination, const char *prefix, char quote)
    : m_destination(destination), m_record_prefix(prefix), m_quote_char(quote) {}

void mi_console_file::write_bytes(const char *buf, long length) {
  if (length <= 0) return;
  m_pending.append(buf, static_cast<size_t>(length));
  if (std::memchr(buf, '\n', static_cast<size_t>(length)) != nullptr) flush_output();
}

void mi_console_file::flush_output() {
  if (m_pending.empty()) return;
  std::string record = m_record_prefix;
  if (m_quote_char) record += m_quote_char;
  mi_escape_into(record, m_pending.data(), m_pending.size(), m_quote_char);
  if (m_quote_char) record += m_quote_char;
  record += '\n';
  m_pending.clear();
  m_destination->write_bytes(record.data(), static_cast<long>(record.size()));
  m_destination->flush_output();
}

void mi_console_file::write_async_safe(const char *buf, long length) {
  m_destination->write_async_safe(m_record_prefix, static_cast<long>(std::strlen(m_record_prefix)));
  if (m_quote_char) m_destination->write_async_safe(&m_quote_char, 1);
  char one[4];
  for (long i = 0; i < length; ++i) {
    size_t n = escape_char(static_cast<unsigned char>(buf[i]), m_quote_char, one);
    m_destination->write_async_safe(one, static_cast<long>(n));
  }
  if (m_quote_char) m_destination->write_async_safe(&m_quote_char, 1);
  m_destination->write_async_safe("\n", 1);
}
