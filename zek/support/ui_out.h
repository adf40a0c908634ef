// The structured output builder: commands describe results as fields,
// tuples, lists and tables; each front end derives a builder that renders
// them.  The base keeps the level stack and the pending table and checks
// the calling order.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zek/support/ui_style.h"
#include "zeksupport/attributes.h"

// Forward declarations are enough because this header uses both types only through pointers and
// references; code that writes to a stream includes ui_file.h itself.
class ui_file;
class string_file;

enum ui_out_type { ui_out_type_tuple = 0, ui_out_type_list = 1 };

// align_none goes with width 0 and is what a field gets when no table header applies to it.
enum ui_alignment { align_left = -1, align_center = 0, align_right = 1, align_none = 2 };

// Arguments of the "%pF" and "%ps" extensions of vmessage.
struct ui_out_field_arg {
  enum kind { SIGNED = 0, STRING = 1 };
  const char *name;
  // Selects the union member that vmessage reads: val_int for SIGNED, str for STRING. Setting one
  // member with the other kind would make it read an integer as a pointer or the reverse.
  int kind;
  union {
    int64_t val_int;
    const char *str;
  };
};

// The style is held by value but str is only a pointer, so the text must stay alive until the
// message has been printed.
struct ui_out_styled_string {
  ui_file_style style;
  const char *str;
};

// One open tuple or list. The count covers its direct children: a nested level adds one to its
// parent, however many fields it holds itself.
class ui_out_level {
 public:
  explicit ui_out_level(ui_out_type type) : m_type(type) {}
  ui_out_type type() const { return m_type; }
  int field_count() const { return m_field_count; }
  void inc_field_count() { ++m_field_count; }

 private:
  ui_out_type m_type;
  int m_field_count = 0;
};

// One column's description. It has no setters, so what table_header gave stays fixed until the
// table is destroyed.
class ui_out_hdr {
 public:
  ui_out_hdr(int number, int min_width, ui_alignment alignment, std::string name,
             std::string header)
      : m_number(number),
        m_min_width(min_width),
        m_alignment(alignment),
        m_name(std::move(name)),
        m_header(std::move(header)) {}
  int number() const { return m_number; }
  int min_width() const { return m_min_width; }
  ui_alignment alignment() const { return m_alignment; }
  const std::string &name() const { return m_name; }
  const std::string &header() const { return m_header; }

 private:
  int m_number;
  int m_min_width;
  ui_alignment m_alignment;
  std::string m_name;
  std::string m_header;
};

// The table being built, which moves from collecting headers to matching them with row fields. It
// knows nothing of the level stack; ui_out compares depths and calls start_row when a row opens.
class ui_out_table {
 public:
  enum state { HEADERS = 0, BODY = 1 };
  ui_out_table(int entry_level, int nr_cols, std::string id)
      : m_entry_level(entry_level), m_nr_cols(nr_cols), m_id(std::move(id)) {}

  void append_header(int width, ui_alignment alignment, const std::string &name,
                     const std::string &header);
  void start_body();
  void start_row() { m_next = 0; }
  // The next column's header for a field, or false when none is left.
  bool get_next_header(int *number, int *width, ui_alignment *alignment);
  bool query_field(int colno, int *width, ui_alignment *alignment, const char **name) const;
  state current_state() const { return m_state; }
  int entry_level() const { return m_entry_level; }

 private:
  state m_state = HEADERS;
  // The depth a level must have to count as a row, compared with ui_out::level() once that level
  // is on the stack.
  int m_entry_level;
  int m_nr_cols;
  std::string m_id;
  std::vector<std::unique_ptr<ui_out_hdr>> m_headers;
  // Index of the header for the row's next field, from 0 up to m_headers.size(), where the row has
  // none left.
  size_t m_next = 0;
};

class ui_out {
 public:
  // Separate bits, so they can be combined with | in the constructor. disallow_ui_out_field makes
  // vmessage assert when it meets a "%pF".
  enum flag {
    source_list_output = 1,
    fix_multi_location_breakpoint_output = 2,
    unpaged_output = 4,
    disallow_ui_out_field = 8,
  };

  explicit ui_out(int flags = 0);
  virtual ~ui_out();
  ui_out(const ui_out &) = delete;
  ui_out &operator=(const ui_out &) = delete;

  // The order is table_begin, one table_header per column, table_body, then the rows, then
  // table_end. No field or level may be started between table_begin and table_body; that raises an
  // internal error.
  void table_begin(int nr_cols, int nr_rows, const std::string &tblid);
  void table_header(int width, ui_alignment alignment, const std::string &col_name,
                    const std::string &col_hdr);
  void table_body();
  void table_end();

  void begin(ui_out_type type, const char *id) { open_level(type, id); }
  void end(ui_out_type type) { close_level(type); }
  // Each open_level needs a close_level of the same type, innermost first. The ui_out_emit_type
  // guards below do this pairing by scope.
  void open_level(ui_out_type type, const char *id);
  void close_level(ui_out_type type);

  void signed_field(const char *name, int64_t value);
  void signed_field_aligned(int width, ui_alignment alignment, const char *name, int64_t value);
  void unsigned_field(const char *name, uint64_t value);
  void skipped_field(const char *name);
  void string_field(const char *name, const char *text,
                    const ui_file_style &style = ui_file_style());
  void string_field_plain(const char *name, const std::string &text);
  // The address as "0x" and 8 (or 16, for addr_bit over 32) hex digits.
  void address_field(const char *name, int addr_bit, uint64_t address);
  // Empties the stream in all cases, so its text can't be read back after the call.
  void stream_field(const char *name, string_file &stream,
                    const ui_file_style &style = ui_file_style());
  void formatted_field(const char *name, const char *fmt, ...) ZEK_PRINTF(3, 4);
  void formatted_field_styled(const char *name, const ui_file_style &style, const char *fmt, ...)
      ZEK_PRINTF(4, 5);

  // Spaces, text and wrap hints go straight to the builder without taking a field slot, so they
  // may come between the fields of a row without shifting its columns.
  void output_spaces(int count) { do_output_spaces(count); }
  void output_text(const char *text) { do_output_text(text); }
  void print_message(const char *fmt, ...) ZEK_PRINTF(2, 3);
  // Consumes args, so the caller must not read from it afterwards, and it remains the caller's job
  // to call va_end.
  void vmessage(const ui_file_style &style, const char *fmt, va_list args) ZEK_PRINTF(3, 0);
  void wrap_point_hint(const char *indent) { do_wrap_point_hint(indent); }
  void flush_output() { do_flush_output(); }
  void redirect_output(ui_file *stream) { do_redirect_output(stream); }

  // Returns the matching bits themselves, not 0 or 1: testing for unpaged_output gives 4 when it
  // is set. Use the result as a condition rather than comparing it with 1.
  int test_flags(int mask) const { return m_flags & mask; }
  bool is_mi_like_p() const { return do_is_mi_like_p(); }
  // Returns false with the outputs unset when no table is open or colno is outside 1 to the number
  // of headers so far. It works while headers are still being added.
  bool table_column_info(int colno, int *width, ui_alignment *alignment,
                         const char **col_name) const;

  int level() const { return static_cast<int>(m_levels.size()); }
  // Borrowed from the stack. Opening deeper levels does not move the object, but closing this
  // level destroys it.
  ui_out_level *current_level() const { return m_levels.back().get(); }

  virtual bool supports_style_escapes() const = 0;

 protected:
  // The builder's side of the public calls. The base checks the order and works out number, width
  // and alignment first, so an implementation only has to render what it receives.
  virtual void do_table_begin(int nbrofcols, int nr_rows, const char *tblid) = 0;
  virtual void do_table_body() = 0;
  virtual void do_table_end() = 0;
  virtual void do_table_header(int width, ui_alignment align, const std::string &col_name,
                               const std::string &col_hdr) = 0;
  virtual void do_open_level(ui_out_type type, const char *id) = 0;
  virtual void do_close_level(ui_out_type type) = 0;
  virtual void do_signed_field(int fldno, int width, ui_alignment align, const char *fldname,
                               int64_t value) = 0;
  virtual void do_unsigned_field(int fldno, int width, ui_alignment align, const char *fldname,
                                 uint64_t value) = 0;
  virtual void do_skipped_field(int fldno, int width, ui_alignment align, const char *fldname) = 0;
  virtual void do_string_field(int fldno, int width, ui_alignment align, const char *fldname,
                               const char *string, const ui_file_style &style) = 0;
  // The va_list is still unread on arrival and can be walked once; an implementation that needs
  // two passes must va_copy it first.
  virtual void do_formatted_field(int fldno, int width, ui_alignment align, const char *fldname,
                                  const ui_file_style &style, const char *format, va_list args) = 0;
  virtual void do_output_spaces(int count) = 0;
  virtual void do_output_text(const char *text) = 0;
  // May be called many times for one message, each time with a single piece of the format and the
  // style for that piece, so one call is not a whole line.
  virtual void do_print_message(const ui_file_style &style, const char *format, va_list args) = 0;
  virtual void do_wrap_point_hint(const char *indent) = 0;
  virtual void do_flush_output() = 0;
  virtual void do_redirect_output(ui_file *outstream) = 0;
  virtual bool do_is_mi_like_p() const { return false; }

 private:
  void next_field_slot(int *fldno, int *width, ui_alignment *align);
  void pop_level(ui_out_type type);
  void call_do_print_message(const ui_file_style &style, const char *format, ...);

  int m_flags;
  std::vector<std::unique_ptr<ui_out_level>> m_levels;
  // Non-null exactly between table_begin and table_end; the table methods use this to detect
  // misplaced calls.
  std::unique_ptr<ui_out_table> m_table_up;
};

// Opens a level of the type for the scope's life.
template <ui_out_type Type>
class ui_out_emit_type {
 public:
  // Keeps a borrowed pointer, so the builder must outlive the guard.
  explicit ui_out_emit_type(ui_out *uiout, const char *id = nullptr) : m_uiout(uiout) {
    uiout->begin(Type, id);
  }
  // Closes with the same Type it opened, so the type check in pop_level holds as long as guards
  // are destroyed in reverse order, which block scope ensures. It also runs when an exception
  // leaves the block.
  ~ui_out_emit_type() { m_uiout->end(Type); }
  ui_out_emit_type(const ui_out_emit_type &) = delete;
  ui_out_emit_type &operator=(const ui_out_emit_type &) = delete;

 private:
  ui_out *m_uiout;
};

using ui_out_emit_tuple = ui_out_emit_type<ui_out_type_tuple>;
using ui_out_emit_list = ui_out_emit_type<ui_out_type_list>;

// A table for the scope's life: table_begin now, table_end at the end.
class ui_out_emit_table {
 public:
  // Only the begin and end are paired here; the caller still has to give the headers and call
  // table_body before the first row.
  ui_out_emit_table(ui_out *uiout, int nr_cols, int nr_rows, const char *tblid) : m_uiout(uiout) {
    uiout->table_begin(nr_cols, nr_rows, tblid);
  }
  ~ui_out_emit_table() { m_uiout->table_end(); }
  ui_out_emit_table(const ui_out_emit_table &) = delete;
  ui_out_emit_table &operator=(const ui_out_emit_table &) = delete;

 private:
  ui_out *m_uiout;
};
