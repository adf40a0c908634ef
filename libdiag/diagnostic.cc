// The diagnostic context: classification, counting, prefixes, include
// chains, caret lines and what happens after a message of each kind.
#include "libdiag/diagnostic.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "libbacktrace/backtrace.h"
#include "libmoru/alloc.h"
#include "libmoru/demangle.h"
#include "libmoru/strutil.h"

// The variadic reporting functions below all go through this one context. Its printer must be set
// up by init_diagnostic_context() before the first report; internal_abort() does that itself if
// needed.
diag_context global_diag_context;

namespace {

// Indexed by diag_kind in diagnostic_build_prefix(), so the order must follow the enum. If a kind
// is added without a text here, later entries shift and the last one becomes a null pointer.
constexpr const char *kind_text[DIAG_KIND_COUNT + 1] = {
    "",
    "",
    "fatal error: ",
    "internal compiler error: ",
    "error: ",
    "sorry, unimplemented: ",
    "warning: ",
    "anachronism: ",
    "note: ",
    "debug: ",
    "pedwarn: ",
    "permerror: ",
    "error: ",
    "must-not-happen",
};

// Formats twice, first to measure and then to write. The measuring pass uses a copy because
// vsnprintf consumes its va_list. The caller frees the result.
char *vformat_message(const char *format, va_list ap) {
  va_list copy;
  va_copy(copy, ap);
  int n = vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) n = 0;
  char *out = static_cast<char *>(checked_malloc(size_t(n) + 1));
  vsnprintf(out, size_t(n) + 1, format, ap);
  return out;
}

// Applies to warnings and pedwarns before they are classified. Without a line table the system
// header test cannot be made, and the location counts as user code.
bool warnings_reported_at(diag_context *context, source_loc location) {
  if (context->inhibit_warnings) return false;
  if (!context->warn_system_headers && context->line_table != nullptr &&
      location_in_system_header(context->line_table, location))
    return false;
  return true;
}

[[noreturn]] void diag_reentered(diag_context *context) {
  // The lock has not yet been raised for the current message, so a value of 1 or 2 means shallow
  // nesting. Deeper than that, flushing the printer could itself be what keeps failing, so it is
  // left alone.
  if (context->lock <= 2) pp_newline_flush(context->printer.get());
  print_notice(stderr, "Internal compiler error: Error reporting routines re-entered.\n");
  diagnostic_action_after_output(context, DIAG_ICE);
  abort();
}

// Step 6 of reporting: the kind an option's classification gives.
diag_kind classified_kind(diag_context *context, const diag_info *info, diag_kind kind) {
  diag_kind found = DIAG_UNSPECIFIED;
  // The history is walked from newest to oldest, so the latest change that precedes the message
  // decides. Changes located after the message are passed over.
  size_t i = context->history.size();
  while (i > 0) {
    const classification_change &change = context->history[i - 1];
    bool counts =
        context->line_table == nullptr
            ? change.location <= info->location
            : line_maps_compare(context->line_table, change.location, info->location) >= 0;
    if (counts) {
      if (change.kind == DIAG_POP) {
        // For a pop, option holds the history length at the matching push, so the walk jumps over
        // everything in between. With a push at length 2 and the pop stored at index 4, i goes
        // from 5 to 2 and index 1 is examined next. The bound of i - 1 guarantees that the loop
        // moves on.
        i = size_t(change.option) <= i - 1 ? size_t(change.option) : i - 1;
        continue;
      }
      // Option 0 in the history stands for every option. The first match ends the search even if
      // its kind is DIAG_UNSPECIFIED, and the choice then falls to the table below.
      if (change.option == 0 || change.option == info->option_index) {
        if (change.kind != DIAG_UNSPECIFIED) found = diag_kind(change.kind);
        break;
      }
    }
    i--;
  }
  if (found != DIAG_UNSPECIFIED) return found;
  // With no deciding change in the history, the setting for the whole run applies, and after that
  // the kind the caller passed in.
  if (info->option_index > 0 && info->option_index < context->option_count &&
      context->classify[size_t(info->option_index)] != DIAG_UNSPECIFIED)
    return context->classify[size_t(info->option_index)];
  return kind;
}

bool report_va(diag_kind kind, source_loc location, int option, const char *format, va_list *args) {
  diag_info info;
  diag_set_info(&info, format, args, location, kind);
  // A permerror becomes a warning or an error here, before diag_report() sees it. Its option is
  // replaced by permissive_option, which diag_report() exempts from classification, so the option
  // argument has no effect for this kind.
  if (kind == DIAG_PERMERROR)
    info.kind = global_diag_context.permissive ? DIAG_WARNING : DIAG_ERROR;
  info.option_index = kind == DIAG_PERMERROR ? global_diag_context.permissive_option : option;
  return diag_report(&global_diag_context, &info);
}

std::string vformat_plural(unsigned long count, const char *singular, const char *plural) {
  return choose_plural(singular, plural, count);
}

// The hook runs first and may return; exit() then ends the process with the same status.
[[noreturn]] void diag_exit(diag_context *context, int status) {
  if (context->exit_hook) context->exit_hook(status);
  exit(status);
}

const char *base_name(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// Errors of the backtrace reader; a missing debug section says nothing.
void diag_backtrace_error(void *, const char *msg, int errnum) {
  if (errnum < 0) return;
  // An errnum of zero means there is no system error to describe, so the colon and the strerror
  // text are left out.
  fprintf(stderr, "%s%s%s\n", msg, errnum == 0 ? "" : ": ", errnum == 0 ? "" : strerror(errnum));
}

// One frame; the counter in `data` limits the report to 20 frames, and the
// frames of this file (the reporting machinery) are left out.
int diag_backtrace_frame(void *data, uintptr_t pc, const char *filename, int lineno,
                         const char *function) {
  int *count = static_cast<int *>(data);
  if (!filename && !function) return 0;
  // Frames of this file are dropped only while nothing has been counted, that is, at the top of
  // the stack. Once another frame has been accepted, later ones from this file are printed.
  if (*count == 0 && filename && std::strcmp(base_name(filename), base_name(__FILE__)) == 0)
    return 0;
  // A nonzero result stops the unwinding.
  if (*count >= 20) return 1;
  ++*count;
  char *demangled = nullptr;
  if (function) {
    demangled = demangle_itanium_name(function, DEMANGLE_PARAMS | DEMANGLE_ANSI | DEMANGLE_VERBOSE);
    if (demangled) function = demangled;
    // The trace ends at these outer functions without printing them. Demangled names may carry
    // parameters, so a match must be followed by the end of the name or "(": "main(int, char**)"
    // matches, but "mainloop" does not.
    for (const char *top : {"main", "toplev_main", "execute_one_pass", "compile_file"}) {
      size_t n = std::strlen(top);
      if (std::strncmp(function, top, n) == 0 && (function[n] == '\0' || function[n] == '(')) {
        free(demangled);
        return 1;
      }
    }
  }
  fprintf(stderr, "0x%lx %s\n\t%s:%d\n", static_cast<unsigned long>(pc),
          function ? function : "???", filename ? filename : "???", lineno);
  // function may point into the demangled buffer, so the buffer can be released only after the
  // frame has been printed.
  free(demangled);
  return 0;
}

}  // namespace

// Resets the whole context apart from the program name, line table and bug report URL, which may
// be set beforehand. Hooks and flags set earlier are lost, so assign them after this call.
void init_diagnostic_context(diag_context *context, int option_count) {
  const char *program_name = context->program_name;
  line_maps *table = context->line_table;
  const char *bug_url = context->bug_report_url;
  *context = diag_context();
  context->program_name = program_name;
  context->line_table = table;
  context->bug_report_url = bug_url;
  context->printer = std::make_unique<pretty_printer>(nullptr, 0);
  context->option_count = option_count < 0 ? 0 : option_count;
  context->classify.assign(size_t(context->option_count), DIAG_UNSPECIFIED);
  // Needs the printer created above: its line cutoff is the value passed, and its stream is tested
  // for being a terminal when that value is 0.
  diag_set_caret_width(context, context->printer->wrapping.line_cutoff);
  context->starter = diag_default_starter;
  context->finalizer = diag_default_finalizer;
}

// Stores pointers to the format and the argument list, so both must stay valid until the report is
// done. errno is captured here, before later work can change it.
void diag_set_info(diag_info *info, const char *format, va_list *args, source_loc location,
                   diag_kind kind) {
  *info = diag_info();
  info->message.format = format;
  info->message.args = args;
  info->message.err_no = errno;
  info->location = location;
  info->kind = kind;
}

// Filters the message, settles its kind, counts it, prints it and then acts on the kind. Returns
// false when the message was suppressed. For fatal kinds, or once an error limit is reached, the
// call does not return.
bool diag_report(diag_context *context, diag_info *info) {
  diag_kind initial = info->kind;
  if ((info->kind == DIAG_WARNING || info->kind == DIAG_PEDWARN) &&
      !warnings_reported_at(context, info->location))
    return false;
  // initial is updated as well, so a pedwarn raised to an error by pedantic_errors is not taken
  // below for a warning that was promoted.
  if (info->kind == DIAG_PEDWARN) {
    info->kind = context->pedantic_errors ? DIAG_ERROR : DIAG_WARNING;
    initial = info->kind;
  }
  if (info->kind == DIAG_NOTE && context->inhibit_notes) return false;
  // One case of nesting is allowed: an internal error raised while a single report is in progress.
  // The partial output is flushed and the new message goes ahead; anything else ends the process.
  if (context->lock > 0) {
    if (info->kind == DIAG_ICE && context->lock == 1)
      pp_newline_flush(context->printer.get());
    else
      diag_reentered(context);
  }
  // Done before classification, so a setting for the option itself has the last word. An option
  // classified as DIAG_WARNING stays a warning even when all warnings are requested as errors.
  if (context->warning_as_error_requested && info->kind == DIAG_WARNING) info->kind = DIAG_ERROR;
  if (info->option_index != 0 && info->option_index != context->permissive_option) {
    if (context->option_enabled != nullptr &&
        context->option_enabled(info->option_index, context->option_state) == 0)
      return false;
    info->kind = classified_kind(context, info, info->kind);
    if (info->kind == DIAG_IGNORED) return false;
  }
  // Raised only after the last early return. A suppressed message must leave the lock as it was,
  // or the next report would look like a re-entry.
  context->lock++;
  if (info->kind == DIAG_ICE) {
    // An internal error after ordinary errors is put down to those errors, so a short notice and
    // exit status 4 replace the full report. With abort_on_error set, the full report is kept.
    if ((context->counters[DIAG_ERROR] > 0 || context->counters[DIAG_SORRY] > 0) &&
        !context->abort_on_error) {
      location_parts parts = expand_to_expansion_point(info->location);
      print_notice(stderr, "%s:%d: confused by earlier errors, bailing out\n",
                   parts.file ? parts.file : context->program_name, parts.line);
      diag_exit(context, 4);
    }
    if (context->internal_error_hook)
      context->internal_error_hook(context, info->message.format, info->message.args);
  }
  // A promoted warning is counted under DIAG_WERROR and not DIAG_ERROR, so it adds nothing to
  // diag_errors_seen() or the max_errors limit. The flag makes diag_finish() print its closing
  // line.
  if (initial == DIAG_WARNING && info->kind == DIAG_ERROR) {
    context->some_warnings_are_errors = true;
    context->counters[DIAG_WERROR]++;
  } else if (info->kind < DIAG_KIND_COUNT) {
    context->counters[info->kind]++;
  }
  const char *saved_format = info->message.format;
  char *extended_format = nullptr;
  if (context->show_option_requested && context->option_name != nullptr) {
    // The callback gets both the initial and the final kind, so its text can reflect a promotion.
    // A format "x is unused" with the name "-Wunused" becomes "x is unused [-Wunused]". The name
    // joins the format string, so a percent sign in it would be read as a directive.
    char *name = context->option_name(context, info->option_index, initial, info->kind);
    if (name) {
      extended_format = concat_strings(saved_format, " ", "[", name, "]", nullptr);
      info->message.format = extended_format;
      free(name);
    }
  }
  info->message.locus = &info->location;
  info->message.data = nullptr;
  pretty_printer *pp = context->printer.get();
  // Formatting comes first and the text is held back. The starter can then write the include chain
  // and set the prefix before the text is output.
  pp_format(pp, &info->message);
  context->starter(context, info);
  pp_output_formatted_text(pp);
  diag_show_caret(context, info->location);
  context->finalizer(context, info);
  pp_free_line_prefix(pp);
  // Must come before the action below, which may exit or write notices straight to stderr; the
  // message would otherwise be lost or appear out of order.
  pp_newline_flush(pp);
  diagnostic_action_after_output(context, info->kind);
  // Gives the caller's info its own format back before the extended one is freed.
  info->message.format = saved_format;
  free(extended_format);
  context->lock--;
  return true;
}

bool diag_errors_seen() {
  return global_diag_context.counters[DIAG_ERROR] != 0 ||
         global_diag_context.counters[DIAG_SORRY] != 0;
}

// Builds the text before the message, such as "a.c:3:7: error: " with columns shown. Without a
// file the program name stands in, and "<built-in>" gets no line number. The result is allocated,
// and the caller must see to its release.
char *diagnostic_build_prefix(diag_context *context, const diag_info *info) {
  if (info->kind >= DIAG_KIND_COUNT) internal_abort(__FILE__, __LINE__, "diagnostic_build_prefix");
  const char *text = kind_text[info->kind];
  location_parts parts = expand_to_spelling_point(info->location);
  // Zero means no override, so column 0 cannot be forced this way.
  if (info->override_column) parts.column = int(info->override_column);
  if (parts.file == nullptr)
    return diag_make_message("%s%s:%s %s%s%s", "", context->program_name, "", "", text, "");
  if (strcmp(parts.file, "<built-in>") == 0)
    return diag_make_message("%s%s:%s %s%s%s", "", parts.file, "", "", text, "");
  if (context->show_column)
    return diag_make_message("%s%s:%u:%d:%s %s%s%s", "", parts.file, unsigned(parts.line),
                             parts.column, "", "", text, "");
  // Lines are unsigned: #line may name lines past INT_MAX.
  return diag_make_message("%s%s:%u:%s %s%s%s", "", parts.file, unsigned(parts.line), "", "", text,
                           "");
}

void diag_default_starter(diag_context *context, diag_info *info) {
  // The chain has to be written before the prefix is set, as it belongs to no single message.
  diag_report_include_chain(context, info->location);
  pp_set_line_prefix(context->printer.get(), diagnostic_build_prefix(context, info));
}

void diag_default_finalizer(diag_context *, diag_info *) {}

void diag_report_include_chain(diag_context *context, source_loc location) {
  pretty_printer *pp = context->printer.get();
  // Ends a line still pending from earlier output, so the chain starts on a line of its own.
  if (pp->need_newline) {
    pp_put_newline(pp);
    pp->need_newline = false;
  }
  if (location < RESERVED_LOCATION_COUNT || context->line_table == nullptr) return;
  line_maps *set = context->line_table;
  const line_map *map;
  line_maps_resolve(set, location, RESOLVE_DEFINITION, &map);
  // last_module remembers the map of the previous message, so consecutive messages from one file
  // show the chain once. Macro maps have no includer of their own to report.
  if (map == nullptr || map_is_macro(map) || map == context->last_module) return;
  context->last_module = map;
  const line_map *includer = line_maps_includer(set, map);
  if (includer == nullptr) return;
  bool first = true;
  for (; includer != nullptr; includer = line_maps_includer(set, includer)) {
    // The includer's map stops where the other file was entered, so its highest location gives the
    // line of the include.
    source_loc highest = ordinary_map_highest_location(set, includer);
    location_parts parts = line_maps_expand(set, includer, highest);
    if (first) {
      if (context->show_column)
        pp_verbatim_printf(pp, "In file included from %r%s:%d:%d%R", "locus", parts.file,
                           parts.line, 0);
      else
        pp_verbatim_printf(pp, "In file included from %r%s:%d%R", "locus", parts.file, parts.line);
      first = false;
    } else {
      // The 17 spaces match the length of "In file included ", which lines up each "from" with the
      // one above.
      pp_verbatim_printf(pp, ",\n                 from %r%s:%d%R", "locus", parts.file, parts.line);
    }
  }
  pp_verbatim_printf(pp, ":");
  pp_put_newline(pp);
}

void diag_show_caret(diag_context *context, source_loc location) {
  if (!context->show_caret || location < RESERVED_LOCATION_COUNT ||
      location == context->last_location)
    return;
  // Recorded before the source is read, so a second message at the same location shows no caret,
  // whether or not the line could be found.
  context->last_location = location;
  location_parts parts = expand_to_spelling_point(location);
  int length;
  const char *line = source_line_for_location(parts.file, parts.line, &length);
  if (line == nullptr) return;
  int max = context->caret_max_width;
  int column = parts.column;
  // Keeps up to 10 characters visible to the right of the caret. With max 80, length 100 and
  // column 90, the margin is 70, so the line is shifted by 20, leaving length 80 and the caret at
  // column 70.
  int right_margin = max - (length - column < 10 ? length - column : 10);
  if (length >= max && column > right_margin) {
    line += column - right_margin;
    length -= column - right_margin;
    column = right_margin;
  }
  pretty_printer *pp = context->printer.get();
  pp_put_newline(pp);
  char *saved_prefix = pp->prefix;
  // The source and caret lines must not carry the message prefix. The pointer is saved and put
  // back below, so ownership does not change.
  pp->prefix = nullptr;
  std::string shown = " ";
  // Each byte yields exactly one character, which keeps the caret aligned. A tab would widen the
  // line, and a NUL would cut it short at c_str().
  for (int i = 0; i < length && i < max; i++)
    shown += line[i] == '\t' || line[i] == '\0' ? ' ' : line[i];
  pp_put_string(pp, shown.c_str());
  pp_put_newline(pp);
  std::string caret = " ";
  // Both lines start with one space, so column 1 needs no padding. Column 0 also puts the caret
  // under the first character.
  if (column > 1) caret.append(size_t(column - 1), ' ');
  caret += '^';
  pp_put_string(pp, caret.c_str());
  pp->prefix = saved_prefix;
}

void diag_set_caret_width(diag_context *context, int value) {
  int width;
  if (value != 0) {
    // One column is given up to the leading space of the source line, so a width of 80 leaves 79.
    width = value - 1;
  } else if (!isatty(fileno(context->printer->buffer.stream))) {
    width = INT_MAX;
  } else {
    const char *columns = getenv("COLUMNS");
    long n = columns ? strtol(columns, nullptr, 10) : 0;
    width = n > 0 ? int(n - 1) : INT_MAX - 1;
  }
  // A width of zero or less, as from a value of 1, is treated as unlimited.
  context->caret_max_width = width <= 0 ? INT_MAX : width;
}

// Runs once the message is out. Warnings and notes return, errors return unless a limit is met,
// and fatal and internal errors end the process. Exit status 1 marks errors, and 4 an internal
// error.
void diagnostic_action_after_output(diag_context *context, diag_kind kind) {
  switch (kind) {
    case DIAG_WARNING:
    case DIAG_ANACHRONISM:
    case DIAG_NOTE:
    case DIAG_DEBUG:
      return;
    case DIAG_ERROR:
    case DIAG_SORRY:
      if (context->abort_on_error) abort();
      if (context->fatal_errors) {
        print_notice(stderr, "compilation terminated due to -Wfatal-errors.\n");
        diag_finish(context);
        diag_exit(context, 1);
      }
      // A max_errors of 0 means no limit. Errors and sorries are added together, so with a limit
      // of 5, three errors and two sorries stop the run.
      if (context->max_errors != 0 &&
          unsigned(context->counters[DIAG_ERROR] + context->counters[DIAG_SORRY]) >=
              context->max_errors) {
        print_notice(stderr, "compilation terminated due to -fmax-errors=%u.\n",
                     context->max_errors);
        diag_finish(context);
        diag_exit(context, 1);
      }
      return;
    case DIAG_FATAL:
      if (context->abort_on_error) abort();
      diag_finish(context);
      print_notice(stderr, "compilation terminated.\n");
      diag_exit(context, 1);
    case DIAG_ICE: {
      // Taken before the abort check, so the trace is printed whichever way the process ends.
      int frames = context->backtrace ? context->backtrace(context) : 0;
      if (context->abort_on_error) abort();
      print_notice(stderr,
                   "Please submit a full bug report,\nwith preprocessed source if "
                   "appropriate.\n");
      if (frames > 0)
        print_notice(stderr, "Please include the complete backtrace with any bug report.\n");
      print_notice(stderr, "See %s for instructions.\n", context->bug_report_url);
      diag_exit(context, 4);
    }
    default:
      // Kinds such as DIAG_PEDWARN must have been turned into a warning or an error by now.
      internal_abort(__FILE__, __LINE__, "diagnostic_action_after_output");
  }
}

// Called before the normal exits for errors. The closing line says "all" when every warning was
// asked to be an error, and "some" when single options were raised.
void diag_finish(diag_context *context) {
  if (context->some_warnings_are_errors) {
    pretty_printer *pp = context->printer.get();
    pp_verbatim_printf(pp,
                       context->warning_as_error_requested
                           ? "%s: all warnings being treated as errors"
                           : "%s: some warnings being treated as errors",
                       context->program_name);
    pp_newline_flush(pp);
  }
  file_cache_release();
}

diag_kind diag_classify_option(diag_context *context, int option, diag_kind kind,
                               source_loc location) {
  if (option < 0 || option >= context->option_count || kind >= DIAG_KIND_COUNT)
    return DIAG_UNSPECIFIED;
  // Location 0 changes the setting for the whole run. Any other location adds to the history and
  // takes effect from that point in the source.
  if (location == 0) {
    diag_kind old = context->classify[size_t(option)];
    context->classify[size_t(option)] = kind;
    return old;
  }
  diag_kind previous = context->classify[size_t(option)];
  for (size_t i = context->history.size(); i-- > 0;)
    if (context->history[i].option == option) {
      previous = diag_kind(context->history[i].kind);
      break;
    }
  // Entries must be added in source order, because classified_kind() takes the newest one that
  // applies.
  context->history.push_back({location, option, kind});
  return previous;
}

void diag_push_classification(diag_context *context) {
  // Saves the history length, to which the matching pop returns.
  context->push_stack.push_back(int(context->history.size()));
}

void diag_pop_classification(diag_context *context, source_loc location) {
  // A pop without a push keeps length 0, which sends the search past all earlier changes to the
  // settings for the whole run.
  int length = 0;
  if (!context->push_stack.empty()) {
    length = context->push_stack.back();
    context->push_stack.pop_back();
  }
  context->history.push_back({location, length, DIAG_POP});
}

// Drops the directories that path shares with this source file. If this file is
// "src/libdiag/diagnostic.cc", then "src/libctf/open.cc" matches up to "src/lib", is cut back to
// the slash and gives "libctf/open.cc". The result points into path.
const char *diag_trim_path(const char *path) {
  const char *own = __FILE__;
  while (strncmp(path, "../", 3) == 0) path += 3;
  while (strncmp(own, "../", 3) == 0) own += 3;
  size_t common = 0;
  while (path[common] && path[common] == own[common]) common++;
  while (common > 0 && path[common - 1] != '/') common--;
  return path + common;
}

// As in the functions below, va_end must wait until report_va() returns, because the report holds
// a pointer to ap. The result tells whether the message was shown.
bool diag_error(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = report_va(DIAG_ERROR, global_diag_context.input_location, 0, format, &ap);
  va_end(ap);
  return shown;
}

bool diag_error_at(source_loc location, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = report_va(DIAG_ERROR, location, 0, format, &ap);
  va_end(ap);
  return shown;
}

// count merely selects the wording. To print the number, pass it again among the arguments, and
// let both wordings take the same arguments.
bool diag_error_n(source_loc location, unsigned long count, const char *singular,
                  const char *plural, ...) {
  va_list ap;
  va_start(ap, plural);
  std::string format = vformat_plural(count, singular, plural);
  bool shown = report_va(DIAG_ERROR, location, 0, format.c_str(), &ap);
  va_end(ap);
  return shown;
}

// Option 0 ties the warning to no option, so it skips the enabled check and the classification.
bool diag_warning(int option, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = report_va(DIAG_WARNING, global_diag_context.input_location, option, format, &ap);
  va_end(ap);
  return shown;
}

bool diag_warning_at(source_loc location, int option, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = report_va(DIAG_WARNING, location, option, format, &ap);
  va_end(ap);
  return shown;
}

bool diag_pedwarn(source_loc location, int option, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = report_va(DIAG_PEDWARN, location, option, format, &ap);
  va_end(ap);
  return shown;
}

bool diag_permerror(source_loc location, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = report_va(DIAG_PERMERROR, location, 0, format, &ap);
  va_end(ap);
  return shown;
}

bool diag_note(source_loc location, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = report_va(DIAG_NOTE, location, 0, format, &ap);
  va_end(ap);
  return shown;
}

bool diag_note_n(source_loc location, unsigned long count, const char *singular, const char *plural,
                 ...) {
  va_list ap;
  va_start(ap, plural);
  std::string format = vformat_plural(count, singular, plural);
  bool shown = report_va(DIAG_NOTE, location, 0, format.c_str(), &ap);
  va_end(ap);
  return shown;
}

bool diag_sorry(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = report_va(DIAG_SORRY, global_diag_context.input_location, 0, format, &ap);
  va_end(ap);
  return shown;
}

bool diag_emit(diag_kind kind, source_loc location, int option, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  bool shown = report_va(kind, location, option, format, &ap);
  va_end(ap);
  return shown;
}

// The caller keeps ownership of args and calls va_end itself.
bool diag_emit_va(diag_kind kind, source_loc location, int option, const char *format,
                  va_list *args) {
  return report_va(kind, location, option, format, args);
}

void fatal_error(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  report_va(DIAG_FATAL, global_diag_context.input_location, 0, format, &ap);
  va_end(ap);
  // The report ends the process for DIAG_FATAL, so control gets here only if that ever changes,
  // and then it becomes an internal error.
  internal_abort(__FILE__, __LINE__, "fatal_error");
}

void internal_error(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  report_va(DIAG_ICE, global_diag_context.input_location, 0, format, &ap);
  va_end(ap);
  abort();
}

void internal_abort(const char *file, int line, const char *function) {
  // Lets a failure be reported even before the context was initialized, when there is no printer
  // yet.
  if (global_diag_context.printer == nullptr) init_diagnostic_context(&global_diag_context, 0);
  internal_error("in %s, at %s:%d", function, diag_trim_path(file), line);
}

// Prints without prefix, counting or the re-entry lock, so it does not affect the outcome of the
// run.
void diag_verbatim(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  format_text text;
  text.format = format;
  text.args = &ap;
  text.err_no = errno;
  pretty_printer *pp = global_diag_context.printer.get();
  pp_format_unwrapped(pp, &text);
  pp_newline_flush(pp);
  va_end(ap);
}

// Skips the innermost 2 frames. The count goes back to diagnostic_action_after_output(), which
// asks for the backtrace in the bug report only if it is above zero.
int diag_print_backtrace(diag_context *) {
  int count = 0;
  bt_state *state = bt_create_state(nullptr, 0, diag_backtrace_error, nullptr);
  if (state) bt_full(state, 2, diag_backtrace_frame, diag_backtrace_error, &count);
  return count;
}

// Writes directly to the stream and bypasses the printer, so it works when the printer cannot be
// used. Flush the printer first if the order matters.
void print_notice(FILE *stream, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  vfprintf(stream, format, ap);
  va_end(ap);
}

char *diag_make_message(const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  char *out = vformat_message(format, ap);
  va_end(ap);
  return out;
}

char *diag_file_name_prefix(diag_context *, const char *file) {
  return diag_make_message("%s%s:%s ", "", file, "");
}

// Adds a note to a message that is still open, without going through diag_report(): no lock is
// taken and nothing is counted, so it can run inside a report.
void diag_append_note(diag_context *context, source_loc location, const char *format, ...) {
  if (context->inhibit_notes) return;
  va_list ap;
  va_start(ap, format);
  diag_info info;
  diag_set_info(&info, format, &ap, location, DIAG_NOTE);
  pretty_printer *pp = context->printer.get();
  char *saved_prefix = pp->prefix;
  pp->prefix = diagnostic_build_prefix(context, &info);
  pp_put_newline(pp);
  pp_format(pp, &info.message);
  pp_output_formatted_text(pp);
  // The note's own prefix is freed here, and the enclosing message gets its prefix back untouched.
  free(pp->prefix);
  pp->prefix = saved_prefix;
  diag_show_caret(context, location);
  va_end(ap);
}
