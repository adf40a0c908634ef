// The source cursor, printing ranges of source lines from the source
// cache and the "listsize" setting.
#include "zek/symtab/source_listing.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/inferior/progspace.h"
#include "zek/arch/arch_utils.h"
#include "zek/lang/language.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui_out.h"
#include "zek/support/ui_style.h"
#include "zek/support/warnings.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_cache.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab.h"

namespace {

// One program space until execution control owns several.
struct source_cursor {
  symtab *st = nullptr;
  int line = 0;
};

struct listing_state {
  source_cursor cursor;
  int first_listed_line = 0;
  int last_listed_line = 0;
  int list_size = 10;
  symtab *last_opened_source = nullptr;
  bool last_open_failed = false;
};

listing_state &state() {
  static listing_state s;
  return s;
}

// A symbol table whose file a default listing skips: headers and the C++
// namespace table.
bool is_header_like(const char *name) {
  size_t n = std::strlen(name);
  if (n <= 2) return false;
  return std::strcmp(name + n - 2, ".h") == 0 || std::strcmp(name, "<<C++-namespaces>>") == 0;
}

// The printed form of one line (without its end): control characters as
// "^X", "^?" for 127, style sequences kept whole.
void append_visible_line(std::string &out, const char *p, const char *end, const char **next) {
  while (p < end) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (c == '\033') {
      int n = 0;
      if (ansi_escape_length(p, &n) && n > 0 && p + n <= end) {
        out.append(p, static_cast<size_t>(n));
        p += n;
        continue;
      }
    }
    if (c == '\r') {
      ++p;
      if (p < end && *p == '\n') ++p;
      break;
    }
    if (c == '\n') {
      ++p;
      break;
    }
    if ((c < 32 && c != '\t') || c == 127) {
      char buf[3] = {'^', c == 127 ? '?' : static_cast<char>(c + 64), '\0'};
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
    ++p;
  }
  *next = p;
}

void print_location_fields(ui_out *uiout, symtab *st, int line) {
  bool lists_source = uiout->test_flags(ui_out::source_list_output) != 0;
  bool mi_like = uiout->is_mi_like_p();
  uiout->signed_field("line", line);
  uiout->output_text("\tin ");
  if (mi_like || lists_source)
    uiout->string_field("file", symtab_display_file_name(st), file_name_style().style());
  if (mi_like || !lists_source) {
    // Emitting the field may recompute the table's full name.
    std::string fullname = symtab_full_path(st);
    uiout->string_field("fullname", fullname.c_str());
  }
  uiout->output_text("\n");
}

enum class source_access { shown, as_fields, reported };

// Whether the file can be shown; a missing file is reported once.
source_access source_file_access(ui_out *uiout, symtab *st, int line, int flags) {
  listing_state &s = state();
  if (!uiout->test_flags(ui_out::source_list_output)) return source_access::as_fields;
  if (st == s.last_opened_source)
    return s.last_open_failed ? source_access::as_fields : source_access::shown;
  s.last_opened_source = st;
  int fd = open_symtab_source(st);
  int error = errno;
  if (fd >= 0) close(fd);
  s.last_open_failed = fd < 0;
  if (fd >= 0) return source_access::shown;
  if (flags & SOURCE_PRINT_QUIET) return source_access::as_fields;
  std::string text = std::to_string(line) + "\t" + symtab_display_file_name(st);
  print_errno_message(text.c_str(), error);
  return source_access::reported;
}

int line_count_of(symtab *st) {
  const std::vector<int64_t> *offsets = nullptr;
  return g_source_cache.get_line_charpos(st, &offsets) ? static_cast<int>(offsets->size()) : 0;
}

void show_list_size(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Number of source lines zek will list by default is %s.\n", value);
}

}  // namespace

bool listing_symbols_loaded() {
  return any_objfile_has_full_symbols() || any_objfile_has_partial_symbols() ||
         listing_hooks().symbols_loaded();
}

void choose_default_source_symtab() {
  if (state().cursor.st) return;
  listing_hooks().select_default_source();
}

void listing_interface::select_default_source() {
  listing_state &s = state();
  if (const char *main_name = program_main_function_name()) {
    block_symbol bs = lookup_symbol_in_scope(main_name, nullptr, VAR_DOMAIN);
    if (bs.sym && bs.sym->aclass() == LOC_BLOCK) {
      symtab_and_line sal = function_start_line_of_symbol(bs.sym, true);
      if (sal.st) {
        s.cursor = {sal.st, moved_line(sal.line, -(int64_t(s.list_size) - 1))};
        return;
      }
    }
  }
  symtab *candidate = nullptr;
  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cu = of->compunits; cu; cu = cu->next)
      for (symtab *st = cu->filetabs; st; st = st->next)
        if (!is_header_like(st->filename)) candidate = st;
  s.cursor.line = 1;
  if (candidate) {
    s.cursor.st = candidate;
    return;
  }
  for (objfile *of : current_program_space()->objfiles)
    if (symtab *st = of->debug_reader()->find_last_source_symtab(of)) candidate = st;
  if (candidate) {
    s.cursor.st = candidate;
    return;
  }
  raise_error("Can't find a default source file");
}

void ensure_default_source_position() {
  if (!listing_symbols_loaded())
    raise_error("No symbol table is loaded.  Use the \"file\" command.");
  if (!state().cursor.st) choose_default_source_symtab();
}

symtab_and_line current_source_position() {
  symtab_and_line sal;
  sal.st = state().cursor.st;
  sal.line = state().cursor.line;
  return sal;
}

symtab_and_line set_source_cursor(const symtab_and_line &sal) {
  symtab_and_line previous = current_source_position();
  state().cursor = {sal.st, sal.line};
  state().first_listed_line = 0;
  state().last_listed_line = 0;
  return previous;
}

void set_current_source_position(symtab *st, int line) {
  symtab_and_line sal;
  sal.st = st;
  sal.line = line;
  set_source_cursor(sal);
}

void set_current_source_symtab_and_line(const symtab_and_line &sal) { set_source_cursor(sal); }

void clear_source_cursor() { state().cursor = {}; }

void select_listing_symtab(symtab *st) {
  if (st) {
    state().cursor = {st, 1};
    return;
  }
  choose_default_source_symtab();
}

int last_listing_first_line() { return state().first_listed_line; }
int last_listed_line() { return state().last_listed_line; }
void set_last_listed_line(int line) { state().last_listed_line = line; }
void move_source_cursor_line(int line) { state().cursor.line = line; }

int list_size_value() { return state().list_size; }
void set_list_size_value(int lines) { state().list_size = lines; }

int moved_line(int line, int64_t delta) {
  return int(std::clamp<int64_t>(int64_t(line) + delta, 1, INT_MAX));
}

source_lines_range make_line_range(int line, bool forward) {
  int size = list_size_value();
  source_lines_range range;
  if (forward) {
    range.first = line;
    range.stop = moved_line(line, size);
  } else {
    range.first = moved_line(line, -int64_t(size));
    range.stop = line;
  }
  return range;
}

void print_source_line_range(symtab *st, int line, int stop, int flags) {
  listing_state &s = state();
  s.cursor = {st, line};
  s.first_listed_line = line;
  ui_out *uiout = current_uiout;
  switch (source_file_access(uiout, st, line, flags)) {
    case source_access::shown:
      break;
    case source_access::as_fields:
      print_location_fields(uiout, st, line);
      return;
    case source_access::reported:
      return;
  }
  if (stop <= line) return;

  std::string lines;
  if (!g_source_cache.get_lines(st, line, stop - 1, &lines))
    raise_error("Line number %d out of range; %s has %d lines.", line, symtab_display_file_name(st),
                line_count_of(st));

  const char *p = lines.c_str();
  const char *end = p + lines.size();
  std::string out;
  for (int n = 0; n < stop - line && p < end; ++n) {
    s.last_listed_line = s.cursor.line;
    out.clear();
    if (flags & SOURCE_PRINT_FILE_NAME) {
      out += symtab_display_file_name(st);
      out += ':';
    }
    out += std::to_string(s.cursor.line);
    out += '\t';
    ++s.cursor.line;
    append_visible_line(out, p, end, &p);
    out += '\n';
    uiout->output_text(out.c_str());
  }
}

int listing_interface::print_source_lines(symtab *st, int first, int stop, int flags) {
  print_source_line_range(st, first, stop, flags);
  return state().cursor.line;
}

int print_source_lines(symtab *st, int first, int stop, int flags) {
  // Lines printed by installed answers leave the cursor as the listing's
  // own printing does (where it stays the same).
  int next = listing_hooks().print_source_lines(st, first, stop, flags);
  state().cursor = {st, next};
  state().first_listed_line = first;
  if (next > first) state().last_listed_line = next - 1;
  return next;
}

void print_line_range(symtab *st, source_lines_range range, int flags) {
  print_source_lines(st, range.first, range.stop, flags);
}

void reset_listing_state() { state() = listing_state{}; }

void forget_last_opened_source() { state().last_opened_source = nullptr; }

const char *symtab_file_name(symtab *st) { return st ? symtab_display_file_name(st) : nullptr; }
const char *symtab_fullname(symtab *st) { return symtab_full_path(st); }
const char *symtab_dirname(symtab *st) {
  return st && st->compunit ? st->compunit->dirname : nullptr;
}
language symtab_language(symtab *st) { return st ? st->lang : language_unknown; }

const char *solib_name_from_address(program_space *, uint64_t) { return nullptr; }

void _initialize_source_listing() {
  // The position points into its objfile's tables: it goes with them (an
  // objfile of registered JIT code goes while the program runs).
  static zek::observers::token token;
  zek::observers::events.free_objfile.add_observer(
      [](objfile *of) {
        symtab *st = state().cursor.st;
        if (st != nullptr && st->compunit != nullptr && st->compunit->objfile_owner == of)
          clear_source_cursor();
      },
      &token);
  add_setshow_integer_setting(
      "listsize", class_support, &state().list_size,
      "Set number of source lines zek will list by default.",
      "Show number of source lines zek will list by default.",
      "Use this to choose how many source lines the \"list\" displays (unless\nthe \"list\" "
      "argument explicitly specifies some other number).\nA value of \"unlimited\", or zero, "
      "means there's no limit.",
      nullptr, show_list_size, &cli_lists.setlist, &cli_lists.showlist);
}

// The listing starts up within the source paths' start-up, and forgets
// the source it opened with their locations.
void _install_source_listing() {
  zek::observers::events.source_paths_initialised.add_observer(_initialize_source_listing);
  zek::observers::events.source_locations_forgotten.add_observer(forget_last_opened_source);
}
