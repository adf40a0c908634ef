// The source-listing seam: the listing state (current file and line, first
// line of the last listing) and the hooks behind which source files and
// list-mode locations sit until the symbol and location layers exist.
#include "zek/symtab/listing_seam.h"

#include <climits>

#include "zeksupport/errors.h"

namespace {

listing_seam_hooks &hooks() {
  static listing_seam_hooks h;
  return h;
}

struct listing_state {
  symtab *file = nullptr;
  int line = 0;
  int first_listed = 0;
  int list_size = 10;
};

listing_state &state() {
  static listing_state s;
  return s;
}

}  // namespace

listing_seam_hooks set_listing_seam_hooks(const listing_seam_hooks &h) {
  listing_seam_hooks old = hooks();
  hooks() = h;
  return old;
}

bool listing_symbols_loaded() {
  return any_objfile_has_full_symbols() || any_objfile_has_partial_symbols() ||
         (hooks().symbols_loaded && hooks().symbols_loaded());
}

void ensure_default_source_position() {
  if (!listing_symbols_loaded())
    raise_error("No symbol table is loaded.  Use the \"file\" command.");
  if (!state().file && hooks().select_default_source) hooks().select_default_source();
}

symtab_and_line current_source_position() {
  symtab_and_line sal;
  sal.st = state().file;
  sal.line = state().line;
  return sal;
}

void set_current_source_position(symtab *st, int line) {
  state().file = st;
  state().line = line;
  state().first_listed = 0;
}

int last_listing_first_line() { return state().first_listed; }

int list_size_value() { return state().list_size; }
void set_list_size_value(int lines) { state().list_size = lines; }

source_lines_range make_line_range(int line, bool forward) {
  int size = list_size_value();
  source_lines_range range;
  if (forward) {
    range.first = line;
    range.stop = line > INT_MAX - size ? INT_MAX : line + size;
  } else {
    range.first = line - size > 1 ? line - size : 1;
    range.stop = line;
  }
  return range;
}

void print_line_range(symtab *st, source_lines_range range, int flags) {
  int next = print_source_lines(st, range.first, range.stop, flags);
  state().file = st;
  state().first_listed = range.first;
  state().line = next;
}

std::vector<symtab_and_line> decode_list_location(const char **text, symtab *default_file,
                                                  int default_line) {
  if (!hooks().decode_list_location) {
    if (!listing_symbols_loaded())
      raise_error("No symbol table is loaded.  Use the \"file\" command.");
    raise_error("not supported");
  }
  return hooks().decode_list_location(text, default_file, default_line);
}

const char *symtab_file_name(symtab *st) {
  return hooks().file_name ? hooks().file_name(st) : nullptr;
}
const char *symtab_full_path(symtab *st) {
  return hooks().full_path ? hooks().full_path(st) : nullptr;
}
const char *symtab_dirname(symtab *st) { return hooks().dirname ? hooks().dirname(st) : nullptr; }

const linetable *symtab_linetable(symtab *st) {
  return st && hooks().linetable_of ? hooks().linetable_of(st) : nullptr;
}

symtab_and_line source_line_at_pc(uint64_t pc, int notcurrent) {
  if (hooks().line_at_pc) return hooks().line_at_pc(pc, notcurrent);
  return find_line_at_pc_in_section(pc, nullptr, notcurrent);
}

int print_source_lines(symtab *st, int first, int stop, int flags) {
  if (!hooks().print_source_lines) raise_error("not supported");
  return hooks().print_source_lines(st, first, stop, flags);
}

void reset_listing_state() { state() = listing_state{}; }
