// The statement being read: the cursor into it, where its line ends, the
// nesting and line numbers of the input it comes from, and the helpers
// with which every directive reads its operands and ends its statement.
#include "assembler/read.h"

#include <cctype>

#include "assembler/assembly.h"
#include "assembler/expr.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"

namespace {

// Looked up through as_run() on each call, so the helpers below work on the state of whichever
// assembly is current.
statement_reader_state &run_state() { return *as_run().reader; }

}  // namespace

// The cursor must already stand on a terminator, because whatever character is there is stepped
// over. A NUL is left in place, so repeated calls at the end of the text cannot run past it.
void consume_terminator() {
  reader_state *&reader = run_state().reader;
  char *&line_cursor = run_state().line_cursor;
  char c = *line_cursor;
  if (c == 0) return;
  ++line_cursor;
  if (c != '\n') return;
  // Only a newline clears the label. After `foo: nop; nop` is read up to the ";", the second
  // statement still sees foo as the label of its line.
  run_state().statement_label = nullptr;
  if (reader != nullptr && reader->counts_lines) run_state().newline_pending = true;
}

// P must start outside a string, since the first quote met is taken as an opening one. In `"a\";b"
// ; nop` the escaped quote does not close the string, so the first ";" is text and the second ends
// the statement. The text itself is not changed.
char *find_end_of_statement(char *p) {
  bool in_string = false;
  while (*p != 0) {
    if (in_string) {
      // A newline ends the statement even inside a string, so a missing quote costs one line and
      // not the rest of the input.
      if (*p == '\n') break;
      // The escaped character is skipped with its backslash, except a NUL or newline, which the
      // loop itself must see in order to stop.
      if (*p == '\\' && p[1] != 0 && p[1] != '\n')
        ++p;
      else if (*p == '"')
        in_string = false;
    } else {
      if (is_end_of_statement(*p)) break;
      if (*p == '"') in_string = true;
    }
    ++p;
  }
  if (in_string) as_warning("missing closing `%c'", '"');
  return p;
}

int input_nesting_depth() {
  reader_state *&reader = run_state().reader;
  return reader == nullptr ? 0 : reader->depth;
}

int macro_nesting_level() { return run_state().pushed_depth; }

source_location current_physical_location() {
  reader_state *&reader = run_state().reader;
  source_location where;
  // Between inputs there is no physical position, so the location used for messages stands in.
  if (reader == nullptr) return current_source_location();
  where.file = reader->physical_file;
  where.line = reader->physical_line;
  where.known = true;
  return where;
}

// Called once a directive has read its operands. Both outcomes leave the terminator consumed, so
// the caller must not consume it again.
void demand_empty_rest_of_line() {
  char *&line_cursor = run_state().line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  if (is_end_of_statement(*line_cursor)) {
    consume_terminator();
    return;
  }
  // std::isprint needs a value in the unsigned char range; a plain char above 127 could be
  // negative.
  unsigned char c = (unsigned char)*line_cursor;
  if (std::isprint(c))
    as_error("junk at end of line, first unrecognized character is `%c'", c);
  else
    as_error("junk at end of line, first unrecognized character valued 0x%x", c);
  ignore_rest_of_line();
}

// Also consumes the terminator, and warns if the skipped text holds an unclosed string.
void ignore_rest_of_line() {
  char *&line_cursor = run_state().line_cursor;
  line_cursor = find_end_of_statement(line_cursor);
  consume_terminator();
}

void s_skip_statement(int) { ignore_rest_of_line(); }

void mri_comment_end(char *stop, char saved) {
  as_assert(as_run().settings->mri_mode);
  *stop = saved;
  run_state().line_cursor = stop;
}

void s_mri_sect_unsupported() {
  as_error("MRI mode not supported for this target");
  ignore_rest_of_line();
}

void skip_space() {
  char *&line_cursor = run_state().line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
}

// An absent expression gives 0 silently and a non-constant one gives 0 after an error, so the
// caller cannot tell either from a written 0.
int64_t read_absolute_expression() {
  expression_value e;
  expr(0, &e);
  if (e.op == expr_op::constant) return e.add_number;
  if (e.op != expr_op::absent) as_error("bad or irreducible absolute expression");
  return 0;
}

// On failure the whole line has been consumed and OUT is untouched, so the caller should return
// without reading further.
bool read_quoted_string(std::string *out) {
  char *&line_cursor = run_state().line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  if (*line_cursor != '"') {
    as_error("missing string");
    ignore_rest_of_line();
    return false;
  }
  ++line_cursor;
  // c is an int so that the end mark 256 stays distinct from all byte values, including 0 and 255.
  out->clear();
  // The same escapes as the string data directives.
  for (int c; (c = next_string_char()) != 256;) out->push_back(char(c));
  return true;
}

// A nonzero APPLINE reads a line number only and keeps the current file name.
void s_linefile(int appline) {
  reader_state *&reader = run_state().reader;
  char *&line_cursor = run_state().line_cursor;
  if (*line_cursor == ' ') ++line_cursor;
  // .linefile wants a decimal line number; anything else (a "#" comment
  // line that starts with a digit) is skipped without effect.
  if (!appline && !(*line_cursor >= '0' && *line_cursor <= '9')) {
    ignore_rest_of_line();
    return;
  }
  int64_t line = read_absolute_expression();
  // Rejects numbers below 0; 0 itself passes and is stored as 0 further down.
  if (line - 1 < -1) {
    as_warning("line numbers must be positive; line number %d rejected", int(line));
    ignore_rest_of_line();
    return;
  }
  std::string file;
  bool has_file = false;
  if (!appline) {
    if (*line_cursor == ' ') ++line_cursor;
    if (*line_cursor == '"') {
      if (!read_quoted_string(&file)) return;
      has_file = true;
      // The last 1 or 2 met, as these two exclude each other. The flags lead to warnings at most
      // and are not stored.
      int seen = 0;
      for (;;) {
        if (*line_cursor == ' ') ++line_cursor;
        if (!(*line_cursor >= '0' && *line_cursor <= '9')) break;
        int flag = 0;
        // The bound keeps the number from overflowing: `12345` stops at 1234, and the 5 is then
        // read as a flag of its own.
        while (*line_cursor >= '0' && *line_cursor <= '9' && flag < 1000)
          flag = flag * 10 + (*line_cursor++ - '0');
        if (flag == 1 || flag == 2) {
          if (seen != 0 && seen != flag) as_warning("incompatible flag %i in line directive", flag);
          seen = flag;
        } else if (flag != 3 && flag != 4) {
          as_warning("unsupported flag %i in line directive", flag);
        }
      }
    }
    // Only a complete marker (number, file and flags, nothing more) counts.
    if (!has_file || !is_end_of_statement(*line_cursor)) {
      ignore_rest_of_line();
      return;
    }
  }
  // The newline consumed here is counted only when the next statement starts. For `.linefile 10
  // "a.c"` the reader therefore stores 9, and the line that follows becomes 10.
  ignore_rest_of_line();
  if (reader != nullptr) {
    // The line after this statement gets the given number.
    reader->line = unsigned(line > 0 ? line - 1 : 0);
    if (has_file) reader->file = file;
    set_source_location(reader->file, reader->line);
  }
}

// Changes the logical line only; the file name and the physical position stay as they are. Without
// an open input it does nothing.
void set_logical_line(unsigned line) {
  reader_state *&reader = run_state().reader;
  if (reader == nullptr) return;
  reader->line = line;
  set_source_location(reader->file, reader->line);
}

template struct state_deleter<statement_reader_state>;
template owned_state<statement_reader_state> make_state<statement_reader_state>();
