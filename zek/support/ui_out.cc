// The builder's shared bookkeeping: the level stack, the pending table and
// its headers, field numbering, and vmessage with the format extensions.
#include "zek/support/ui_out.h"

#include <cstring>

#include "zek/support/ui_style.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/format.h"

namespace {

constexpr char zek_source_file[] = "zek/ui-out";

// Being noreturn, this lets callers use the table right after their check without an else branch.
// The line reported is the one here, so the message text is what tells one misuse from another.
[[noreturn]] void protocol_error(const char *message) {
  raise_internal_error(zek_source_file, __LINE__, "%s", message);
}

}  // namespace

// Headers are numbered from 1 in the order they arrive, so a header's number is its index plus
// one; query_field relies on that. The column count is not checked here but in start_body, so a
// surplus header is accepted at this point and reported at table_body.
void ui_out_table::append_header(int width, ui_alignment alignment, const std::string &name,
                                 const std::string &header) {
  if (m_state != HEADERS)
    protocol_error("table header must be specified after table_begin and before table_body.");
  int number = static_cast<int>(m_headers.size()) + 1;
  m_headers.push_back(std::make_unique<ui_out_hdr>(number, width, alignment, name, header));
}

void ui_out_table::start_body() {
  if (m_state != HEADERS)
    protocol_error(
        "extra table_body call not allowed; there must be only one table_body after a "
        "table_begin and before a table_end.");
  // Compares the headers given with the column count promised to table_begin. With nr_cols 3 and
  // two table_header calls, this raises before the builder's do_table_body runs.
  if (static_cast<int>(m_headers.size()) != m_nr_cols)
    protocol_error("number of headers differ from number of table columns.");
  // The change is one-way: no method goes back to HEADERS, so a new set of headers takes a new
  // table.
  m_state = BODY;
  m_next = 0;
}

// Hands out headers left to right and advances the cursor. Once the row has used them all it
// returns false and leaves the outputs untouched, so the caller must fill in its own values.
bool ui_out_table::get_next_header(int *number, int *width, ui_alignment *alignment) {
  if (m_next >= m_headers.size()) return false;
  const ui_out_hdr &hdr = *m_headers[m_next++];
  *number = hdr.number();
  *width = hdr.min_width();
  *alignment = hdr.alignment();
  return true;
}

// Random access by 1-based column number, which does not move the row cursor. The name returned
// points into the header's own string, so it must not be used after table_end destroys the table.
bool ui_out_table::query_field(int colno, int *width, ui_alignment *alignment,
                               const char **name) const {
  if (colno < 1 || colno > static_cast<int>(m_headers.size())) return false;
  const ui_out_hdr &hdr = *m_headers[static_cast<size_t>(colno - 1)];
  zek_assert_as(colno == hdr.number(), "colno == hdr->number ()");
  *width = hdr.min_width();
  *alignment = hdr.alignment();
  *name = hdr.name().c_str();
  return true;
}

// The stack starts with one tuple level that no caller opened, so fields can be written at once
// and current_level() has something to return. level() is therefore 1, not 0, on a fresh builder.
ui_out::ui_out(int flags) : m_flags(flags) {
  m_levels.push_back(std::make_unique<ui_out_level>(ui_out_type_tuple));
}

ui_out::~ui_out() = default;

void ui_out::table_begin(int nr_cols, int nr_rows, const std::string &tblid) {
  // There is a single table slot, so a second table has to wait for table_end, even when it would
  // sit inside a deeper level.
  if (m_table_up)
    protocol_error("tables cannot be nested; table_begin found before previous table_end.");
  // Rows are the levels opened directly inside the level where the table begins. For a table begun
  // at level 1 the entry level is 2, so a tuple opened next is a row, while a list inside that
  // tuple is level 3 and takes no headers.
  m_table_up = std::make_unique<ui_out_table>(level() + 1, nr_cols, tblid);
  do_table_begin(nr_cols, nr_rows, tblid.c_str());
}

void ui_out::table_header(int width, ui_alignment alignment, const std::string &col_name,
                          const std::string &col_hdr) {
  if (!m_table_up)
    protocol_error(
        "table_header outside a table is not valid; it must be after a table_begin and before "
        "a table_body.");
  // The table checks its state and records the header before the builder's hook sees it, so a
  // misplaced call raises without any output from the hook.
  m_table_up->append_header(width, alignment, col_name, col_hdr);
  do_table_header(width, alignment, col_name, col_hdr);
}

void ui_out::table_body() {
  if (!m_table_up)
    protocol_error(
        "table_body outside a table is not valid; it must be after a table_begin and before a "
        "table_end.");
  m_table_up->start_body();
  do_table_body();
}

void ui_out::table_end() {
  if (!m_table_up) protocol_error("misplaced table_end or missing table_begin.");
  // The hook runs while the table still exists, so a builder can still call table_column_info from
  // do_table_end. Dropping the table afterwards is what allows the next table_begin. The state is
  // not checked, so a table can end before its body has started.
  do_table_end();
  m_table_up.reset();
}

// Counts the new level as a field of its parent, pushes it, rewinds the headers if it is a table
// row, then tells the builder. By the time do_open_level runs, level() already includes the new
// level.
void ui_out::open_level(ui_out_type type, const char *id) {
  int fldno, width;
  ui_alignment align;
  // This must come before the push, or the new level would be counted as its own first field. The
  // results are dropped; only the counting, the header step and the check for a missing table_body
  // matter here.
  next_field_slot(&fldno, &width, &align);
  m_levels.push_back(std::make_unique<ui_out_level>(type));
  // The test needs the depth after the push. Each row starts again at the first header; without
  // this the second row would find the headers used up and its fields would lose their widths and
  // alignments.
  if (m_table_up && m_table_up->current_state() == ui_out_table::BODY &&
      m_table_up->entry_level() == level())
    m_table_up->start_row();
  do_open_level(type, id);
}

// The caller must name the type it opened, so a list closed as a tuple trips the assertion instead
// of silently unbalancing the stack.
void ui_out::pop_level(ui_out_type type) {
  zek_assert_as(m_levels.size() > 0, "m_levels.size () > 0");
  zek_assert_as(current_level()->type() == type, "current_level ()->type () == type");
  m_levels.pop_back();
}

// The level is popped before the hook runs, so in do_close_level level() is already that of the
// parent, one less than do_open_level saw.
void ui_out::close_level(ui_out_type type) {
  pop_level(type);
  do_close_level(type);
}

// Every field method goes through here once per field, directly or through another field method.
// It counts the field in the current level and chooses its number, width and alignment: from the
// next header for a field directly in a table row, otherwise width 0, align_none and the plain
// count.
void ui_out::next_field_slot(int *fldno, int *width, ui_alignment *align) {
  ui_out_level *current = current_level();
  current->inc_field_count();
  if (m_table_up && m_table_up->current_state() == ui_out_table::HEADERS)
    protocol_error(
        "table_body missing; table fields must be specified after table_body and inside a "
        "list.");
  // The order of the tests matters: get_next_header moves the cursor, so it may run only when the
  // field really belongs to a row. When a row has more fields than headers it returns false and
  // the extra fields fall through to the defaults below.
  if (m_table_up && m_table_up->current_state() == ui_out_table::BODY &&
      m_table_up->entry_level() == level() && m_table_up->get_next_header(fldno, width, align)) {
    // The row's field count and the header number advance together, both starting afresh when the
    // row opens. The third field of a row must get header 3; anything else means that the two have
    // drifted apart.
    if (*fldno != current->field_count())
      protocol_error("ui-out internal error in handling headers.");
    return;
  }
  *width = 0;
  *align = align_none;
  *fldno = current->field_count();
}

void ui_out::signed_field(const char *name, int64_t value) {
  int fldno, width;
  ui_alignment align;
  next_field_slot(&fldno, &width, &align);
  do_signed_field(fldno, width, align, name, value);
}

void ui_out::signed_field_aligned(int width, ui_alignment alignment, const char *name,
                                  int64_t value) {
  int fldno, slot_width;
  ui_alignment slot_align;
  // The slot is still taken, so numbering and the header cursor stay in step, but its width and
  // alignment are replaced by the caller's.
  next_field_slot(&fldno, &slot_width, &slot_align);
  do_signed_field(fldno, width, alignment, name, value);
}

void ui_out::unsigned_field(const char *name, uint64_t value) {
  int fldno, width;
  ui_alignment align;
  next_field_slot(&fldno, &width, &align);
  do_unsigned_field(fldno, width, align, name, value);
}

void ui_out::skipped_field(const char *name) {
  int fldno, width;
  ui_alignment align;
  next_field_slot(&fldno, &width, &align);
  do_skipped_field(fldno, width, align, name);
}

void ui_out::string_field(const char *name, const char *text, const ui_file_style &style) {
  int fldno, width;
  ui_alignment align;
  next_field_slot(&fldno, &width, &align);
  do_string_field(fldno, width, align, name, text, style);
}

void ui_out::string_field_plain(const char *name, const std::string &text) {
  // Only the pointer is passed on, not the length, so text after an embedded NUL is not seen as
  // part of the field.
  string_field(name, text.c_str());
}

void ui_out::address_field(const char *name, int addr_bit, uint64_t address) {
  // Takes no slot itself because string_field does; taking one here as well would count the
  // address twice.
  string_field(name, padded_target_address_string(addr_bit, address), address_style());
}

// An empty stream becomes a skipped field rather than an empty string. Either way one slot is
// used, so the later columns of a row stay under their headers.
void ui_out::stream_field(const char *name, string_file &stream, const ui_file_style &style) {
  if (!stream.empty())
    string_field(name, stream.c_str(), style);
  else
    skipped_field(name);
  // Clearing comes after the field is written because string_field was given a pointer into the
  // stream's buffer. The caller can then reuse the same stream for its next field.
  stream.clear();
}

void ui_out::formatted_field(const char *name, const char *fmt, ...) {
  int fldno, width;
  ui_alignment align;
  next_field_slot(&fldno, &width, &align);
  va_list args;
  va_start(args, fmt);
  do_formatted_field(fldno, width, align, name, ui_file_style(), fmt, args);
  va_end(args);
}

void ui_out::formatted_field_styled(const char *name, const ui_file_style &style, const char *fmt,
                                    ...) {
  int fldno, width;
  ui_alignment align;
  next_field_slot(&fldno, &width, &align);
  va_list args;
  va_start(args, fmt);
  do_formatted_field(fldno, width, align, name, style, fmt, args);
  va_end(args);
}

void ui_out::print_message(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vmessage(ui_file_style(), fmt, args);
  va_end(args);
}

bool ui_out::table_column_info(int colno, int *width, ui_alignment *alignment,
                               const char **col_name) const {
  if (!m_table_up) return false;
  return m_table_up->query_field(colno, width, alignment, col_name);
}

// Turns a plain argument list into the va_list that do_print_message takes, so vmessage can send
// each piece with just its own arguments.
void ui_out::call_do_print_message(const ui_file_style &style, const char *format, ...) {
  va_list args;
  va_start(args, format);
  do_print_message(style, format, args);
  va_end(args);
}

// Splits the format into pieces and sends each to the builder with the arguments it consumes,
// taken from args strictly in order. Each branch must read exactly the type its piece names, or
// all later arguments would be misread. Structured extensions become real fields rather than
// printed text.
void ui_out::vmessage(const ui_file_style &in_style, const char *format, va_list args) {
  const char *text = format;
  printf_pieces fpieces(&text, true);
  // A working copy, because the style extensions change it for the pieces that follow while the
  // caller's style stays as it was.
  ui_file_style style = in_style;
  constexpr const char *fn =
      "void ui_out::vmessage(const ui_file_style&, const char*, __va_list_tag*)";

  for (const printf_piece &piece : fpieces) {
    const char *current_substring = piece.string;
    zek_assert(piece.n_int_args >= 0 && piece.n_int_args <= 2);
    // Star arguments are accepted just for string, int and long pieces. The long long, double and
    // pointer branches pass no width, so a star there would leave the format one argument short.
    zek_assert(piece.n_int_args == 0 || piece.argclass == string_arg || piece.argclass == int_arg ||
               piece.argclass == long_arg);
    int intvals[2] = {0, 0};
    // These must be read before the value. For "%*d" with 5 and 42, intvals[0] becomes 5, and the
    // value read next is 42.
    for (int i = 0; i < piece.n_int_args; ++i) intvals[i] = va_arg(args, int);

    // Width and precision arguments come before the value.
    auto emit = [&](auto value) {
      if (piece.n_int_args == 0)
        call_do_print_message(style, current_substring, value);
      else if (piece.n_int_args == 1)
        call_do_print_message(style, current_substring, intvals[0], value);
      else
        call_do_print_message(style, current_substring, intvals[0], intvals[1], value);
    };

    switch (piece.argclass) {
      case literal_text:
        call_do_print_message(style, current_substring);
        break;
      case int_arg:
        emit(va_arg(args, int));
        break;
      case long_arg:
        emit(va_arg(args, long));
        break;
      case size_arg:
        emit(va_arg(args, size_t));
        break;
      case string_arg:
        emit(va_arg(args, const char *));
        break;
      case long_long_arg:
        call_do_print_message(style, current_substring, va_arg(args, long long));
        break;
      case double_arg:
        call_do_print_message(style, current_substring, va_arg(args, double));
        break;
      case pointer_arg:
        // The character after 'p' selects the extension. A piece that ends at the 'p' gives the
        // terminating NUL here and so goes to the default branch as an ordinary pointer.
        switch (std::strchr(current_substring, 'p')[1]) {
          case 'F': {
            zek_assert_as(!test_flags(disallow_ui_out_field),
                          "!test_flags (disallow_ui_out_field)");
            auto *field = va_arg(args, ui_out_field_arg *);
            // The field goes through the ordinary field methods, so it takes a slot in the current
            // level and is written in their default style, not the running one. A kind other than
            // these two consumes its argument and writes nothing.
            if (field->kind == ui_out_field_arg::SIGNED)
              signed_field(field->name, field->val_int);
            else if (field->kind == ui_out_field_arg::STRING)
              string_field(field->name, field->str);
            break;
          }
          case '[':
            // Copied, so the running style does not depend on the caller's object after this. It
            // stays in force until the next style change or the end of the message.
            style = *va_arg(args, const ui_file_style *);
            break;
          case ']': {
            // The closing mark carries a null argument that has to be read even though it holds
            // nothing; left in place, it would be taken as the next piece's value.
            void *arg = va_arg(args, void *);
            zek_assert(arg == nullptr);
            // Goes back to the default style, not to in_style and not to an enclosing "%p[", so
            // style spans do not nest.
            style = ui_file_style();
            break;
          }
          case 's': {
            auto *str = va_arg(args, const ui_out_styled_string *);
            // Uses the string's own style for this piece alone and leaves the running style
            // unchanged. The text is passed as an argument, so a percent sign in it is not read as
            // a format.
            call_do_print_message(str->style, "%s", str->str);
            break;
          }
          default:
            call_do_print_message(style, current_substring, va_arg(args, void *));
            break;
        }
        break;
      case wide_string_arg:
        // This kind and those below raise instead of being skipped, since an argument left unread
        // would shift all the later ones.
        raise_internal_error(zek_source_file, __LINE__, "%s: %s", fn,
                             "wide_string_arg not supported in vmessage");
      case wide_char_arg:
        raise_internal_error(zek_source_file, __LINE__, "%s: %s", fn,
                             "wide_char_arg not supported in vmessage");
      case long_double_arg:
        raise_internal_error(zek_source_file, __LINE__, "%s: %s", fn,
                             "long_double_arg not supported in vmessage");
      case dec32float_arg:
        raise_internal_error(zek_source_file, __LINE__, "%s: %s", fn,
                             "dec32float_arg not supported in vmessage");
      case dec64float_arg:
        raise_internal_error(zek_source_file, __LINE__, "%s: %s", fn,
                             "dec64float_arg not supported in vmessage");
      case dec128float_arg:
        raise_internal_error(zek_source_file, __LINE__, "%s: %s", fn,
                             "dec128float_arg not supported in vmessage");
      default:
        raise_internal_error(zek_source_file, __LINE__, "failed internal consistency check");
    }
  }
}
