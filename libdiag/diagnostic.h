// The diagnostic context: every message of the driver (and of the clients of
// the preprocessor library) is classified, counted, prefixed with its file,
// line and kind, printed through the pretty printer and may end the process.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "libdiag/line_map.h"
#include "libdiag/pretty_print.h"

enum diag_kind {
  DIAG_UNSPECIFIED = 0,
  DIAG_IGNORED = 1,
  DIAG_FATAL = 2,
  DIAG_ICE = 3,
  DIAG_ERROR = 4,
  DIAG_SORRY = 5,
  DIAG_WARNING = 6,
  DIAG_ANACHRONISM = 7,
  DIAG_NOTE = 8,
  DIAG_DEBUG = 9,
  DIAG_PEDWARN = 10,
  DIAG_PERMERROR = 11,
  DIAG_WERROR = 12,
  DIAG_KIND_COUNT = 13,
  DIAG_POP = 14,
};

struct diag_info {
  format_text message;
  source_loc location = 0;
  unsigned override_column = 0;
  void *data = nullptr;
  diag_kind kind = DIAG_UNSPECIFIED;
  int option_index = 0;
};

struct classification_change {
  source_loc location;
  int option;
  int kind;
};

// One open source file of the source-line cache.
struct file_cache_entry {
  unsigned use_count = 0;
  const char *path = nullptr;  // the line maps' name, not copied
  std::string data;
  std::vector<size_t> line_starts;  // offsets of the lines found so far
  bool complete = false;
};

struct diag_context;
typedef void (*diag_starter_fn)(diag_context *, diag_info *);
typedef void (*diag_finalizer_fn)(diag_context *, diag_info *);
typedef void (*diag_internal_error_fn)(diag_context *, const char *, va_list *);
typedef int (*diag_option_enabled_fn)(int, void *);
typedef char *(*diag_option_name_fn)(diag_context *, int, diag_kind, diag_kind);
// Walks the program's own stack for an internal error; returns the number of
// frames printed.  Unset until the backtrace reader is linked in.
typedef int (*diag_backtrace_fn)(diag_context *);
// The walk programs install there: the program's own frames, with files and
// lines, on standard error.
int diag_print_backtrace(diag_context *context);

struct diag_context {
  std::unique_ptr<pretty_printer> printer;
  int counters[DIAG_KIND_COUNT] = {};
  bool some_warnings_are_errors = false;
  bool warning_as_error_requested = false;
  int option_count = 0;
  std::vector<diag_kind> classify;
  std::vector<classification_change> history;
  std::vector<int> push_stack;
  bool show_caret = false;
  int caret_max_width = 0;
  bool show_option_requested = false;
  bool abort_on_error = false;
  bool show_column = false;
  bool pedantic_errors = false;
  bool permissive = false;
  int permissive_option = 0;
  bool fatal_errors = false;
  bool inhibit_warnings = false;
  bool warn_system_headers = false;
  unsigned max_errors = 0;
  diag_starter_fn starter = nullptr;
  diag_finalizer_fn finalizer = nullptr;
  diag_internal_error_fn internal_error_hook = nullptr;
  diag_option_enabled_fn option_enabled = nullptr;
  void *option_state = nullptr;
  diag_option_name_fn option_name = nullptr;
  diag_backtrace_fn backtrace = nullptr;
  // Called with the status before a fatal, limit or internal error ends the
  // process; a harness that must outlive one (a fuzz target) throws from it.
  void (*exit_hook)(int status) = nullptr;
  void *extension_data = nullptr;
  source_loc last_location = 0;
  const line_map *last_module = nullptr;
  int lock = 0;
  bool inhibit_notes = false;

  // What the program sets up around the context: its name for prefixes,
  // the line maps (none in the driver), the current input location (always
  // 0 in the driver) and the address named in bug reports.
  const char *program_name = "ocra";
  line_maps *line_table = nullptr;
  source_loc input_location = 0;
  const char *bug_report_url = "";
  // The source-line cache of caret lines (16 files at most).
  std::vector<file_cache_entry> file_cache;
  std::string line_buffer;
};

// The process's one context.
extern diag_context global_diag_context;

void init_diagnostic_context(diag_context *context, int option_count);
void diag_set_info(diag_info *info, const char *format, va_list *args, source_loc location,
                   diag_kind kind);
bool diag_report(diag_context *context, diag_info *info);
bool diag_errors_seen();
char *diagnostic_build_prefix(diag_context *context, const diag_info *info);
void diag_default_starter(diag_context *context, diag_info *info);
void diag_default_finalizer(diag_context *context, diag_info *info);
void diag_report_include_chain(diag_context *context, source_loc location);
void diag_show_caret(diag_context *context, source_loc location);
void diag_set_caret_width(diag_context *context, int value);
void diagnostic_action_after_output(diag_context *context, diag_kind kind);
void diag_finish(diag_context *context);
diag_kind diag_classify_option(diag_context *context, int option, diag_kind kind,
                               source_loc location);
void diag_push_classification(diag_context *context);
void diag_pop_classification(diag_context *context, source_loc location);
const char *diag_trim_path(const char *path);

// The reporting formats take the pretty printer's directives, which printf
// checking does not know.
#define DIAG_PRINTF(f, a)
bool diag_error(const char *format, ...) DIAG_PRINTF(1, 2);
bool diag_error_at(source_loc location, const char *format, ...) DIAG_PRINTF(2, 3);
bool diag_error_n(source_loc location, unsigned long count, const char *singular,
                  const char *plural, ...);
bool diag_warning(int option, const char *format, ...) DIAG_PRINTF(2, 3);
bool diag_warning_at(source_loc location, int option, const char *format, ...) DIAG_PRINTF(3, 4);
bool diag_pedwarn(source_loc location, int option, const char *format, ...) DIAG_PRINTF(3, 4);
bool diag_permerror(source_loc location, const char *format, ...) DIAG_PRINTF(2, 3);
bool diag_note(source_loc location, const char *format, ...) DIAG_PRINTF(2, 3);
bool diag_note_n(source_loc location, unsigned long count, const char *singular, const char *plural,
                 ...);
bool diag_sorry(const char *format, ...) DIAG_PRINTF(1, 2);
bool diag_emit(diag_kind kind, source_loc location, int option, const char *format, ...)
    DIAG_PRINTF(4, 5);
bool diag_emit_va(diag_kind kind, source_loc location, int option, const char *format,
                  va_list *args);
[[noreturn]] void fatal_error(const char *format, ...) DIAG_PRINTF(1, 2);
[[noreturn]] void internal_error(const char *format, ...) DIAG_PRINTF(1, 2);
[[noreturn]] void internal_abort(const char *file, int line, const char *function);
void diag_verbatim(const char *format, ...) DIAG_PRINTF(1, 2);
void print_notice(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
char *diag_make_message(const char *format, ...) __attribute__((format(printf, 1, 2)));
char *diag_file_name_prefix(diag_context *context, const char *file);
void diag_append_note(diag_context *context, source_loc location, const char *format, ...)
    DIAG_PRINTF(3, 4);

// Location expansion and the source-line cache.
location_parts expand_to_expansion_point(source_loc location);
location_parts expand_to_spelling_point(source_loc location);
source_loc location_if_in_system_header(source_loc location);
const char *source_line_for_location(const char *file, int line, int *length);
void file_cache_release();
void dump_line_table_stats();
