// The breakpoint commands: breakpoints, dynamic printfs and tracepoints from
// options and a location, watchpoints, command lists and pass counts.  A
// breakpoint created while the command runs is its result.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zek/api/ada.h"
#include "zek/api/breakpoints.h"
#include "zek/api/handles.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/exceptions.h"
#include "zek/support/observable.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// Turns the words of a breakpoint command into a checked request and hands it to the breakpoint
// layer. The insert, watch and catch commands first read options in a loop around
// mi_getopt_strict, then judge the words left from oind on. The insert and catch commands take a
// breakpoint_reporting_guard just before they create anything; while it lives, an observer prints
// each new breakpoint as part of the result. The observer and the guard share one static state, so
// the guard has to be in place before the creating call.
struct reporting_state {
  int report_new_breakpoints = 0;
  bool attached = false;
};

// A function-local static, built on first use, so the observer, the guard and the reset callback
// see the same state whatever order static objects are initialized in.
reporting_state &reporting() {
  static reporting_state s;
  return s;
}

}  // namespace

// The reset goes in with the installers, which the unit tests run too.
void _install_mi_cmd_break() {
  // Only the flag goes back to zero. The attached mark stays, so the next guard does not register
  // the observer a second time, which would print a new breakpoint twice.
  register_session_reset([] { reporting().report_new_breakpoints = 0; });
}

namespace {

// Once attached, this observer is also called for breakpoints created outside a guard; the flag
// test keeps it silent for those.
void report_created_breakpoint(breakpoint_handle created) {
  if (!reporting().report_new_breakpoints) return;
  // The breakpoint already exists when this runs, so a failure to print it is reported on
  // zek_stderr and does not escape into the code that announced the creation.
  try {
    created.print();
  } catch (const zek_exception &ex) {
    report_exception(zek_stderr, ex);
  }
}

// Created breakpoints go into the result while the guard lives.
class breakpoint_reporting_guard {
 public:
  // Saves the old flag before raising it, and attaches the observer the first time any guard is
  // built. The observer is never detached here; later guards just switch the flag.
  breakpoint_reporting_guard() : m_saved(reporting().report_new_breakpoints) {
    if (!reporting().attached) {
      observe_breakpoints(breakpoint_change::created, report_created_breakpoint);
      reporting().attached = true;
    }
    reporting().report_new_breakpoints = 1;
  }
  // Puts back the saved value and not zero, so an inner guard that saved 1 leaves reporting on for
  // the outer one. As a destructor it also runs when the creating call raises.
  ~breakpoint_reporting_guard() { reporting().report_new_breakpoints = m_saved; }
  breakpoint_reporting_guard(const breakpoint_reporting_guard &) = delete;
  breakpoint_reporting_guard &operator=(const breakpoint_reporting_guard &) = delete;

 private:
  int m_saved;
};

// Fixed to base 10, so a leading zero does not mean octal: "010" gives 10.
long base10(const char *text) { return std::strtol(text, nullptr, 10); }

// The dprintf format as a C string literal, then the arguments.
std::string dprintf_text(char **argv, int first, int argc) {
  // The words n=%d and count + 1 become "n=%d",count + 1 with the quotes included. The format is
  // escaped so that its own quotes, backslashes and control characters cannot end or alter the
  // literal; the later words are joined with commas and left unescaped, because they stand outside
  // it.
  std::string text = "\"";
  for (const char *p = argv[first]; *p; ++p) {
    // Made unsigned so that bytes from 0x80 up stay positive; a negative char would be widened
    // with its sign and print as a long octal number.
    unsigned char c = static_cast<unsigned char>(*p);
    switch (c) {
      case '\a':
        text += "\\a";
        break;
      case '\b':
        text += "\\b";
        break;
      case '\t':
        text += "\\t";
        break;
      case '\n':
        text += "\\n";
        break;
      case '\v':
        text += "\\v";
        break;
      case '\f':
        text += "\\f";
        break;
      case '\r':
        text += "\\r";
        break;
      case '"':
        text += "\\\"";
        break;
      case '\\':
        text += "\\\\";
        break;
      default:
        if (c >= 0x20 && c < 0x7f) {
          text += static_cast<char>(c);
        } else {
          // A byte outside printable ASCII becomes an octal escape, as 0xe9 becomes \351. The
          // longest is a backslash, three digits and the terminating null, five bytes in all.
          char octal[8];
          std::snprintf(octal, sizeof octal, "\\%o", c);
          text += octal;
        }
    }
  }
  text += '"';
  for (int i = first + 1; i < argc; ++i) {
    text += ',';
    text += argv[i];
  }
  return text;
}

// Shared body of the two insert commands. Options fill the request first, then the remaining words
// are read as location, format and arguments depending on dprintf and is_explicit, and last the
// kind is chosen and the breakpoint created.
void insert_breakpoint_or_dprintf(bool dprintf, char **argv, int argc) {
  enum {
    HARDWARE,
    TEMP,
    COND,
    IGNORE,
    THREAD,
    PENDING,
    DISABLE,
    TRACEPOINT,
    SOURCE,
    FUNCTION,
    LABEL,
    LINE
  };
  static const mi_option opts[] = {{"h", HARDWARE, 0},     {"t", TEMP, 0},
                                   {"c", COND, 1},         {"i", IGNORE, 1},
                                   {"p", THREAD, 1},       {"f", PENDING, 0},
                                   {"d", DISABLE, 0},      {"a", TRACEPOINT, 0},
                                   {"-source", SOURCE, 1}, {"-function", FUNCTION, 1},
                                   {"-label", LABEL, 1},   {"-line", LINE, 1},
                                   {nullptr, 0, 0}};
  // is_explicit is set once a source, function, label or line option is seen. The location then
  // comes from those options, and no remaining word is taken as a linespec.
  bool hardware = false, tracepoint = false, is_explicit = false;
  breakpoint_request request;
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_strict("-break-insert", argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    switch (opt) {
      case HARDWARE:
        hardware = true;
        break;
      case TEMP:
        request.temporary = true;
        break;
      case COND:
        request.condition = oarg;
        break;
      case IGNORE:
        request.ignore_count = static_cast<int>(base10(oarg));
        break;
      case THREAD:
        request.thread = static_cast<int>(base10(oarg));
        break;
      case PENDING:
        request.keep_unresolved = true;
        break;
      case DISABLE:
        request.enabled = false;
        break;
      case TRACEPOINT:
        tracepoint = true;
        break;
      case SOURCE:
        request.source = oarg;
        is_explicit = true;
        break;
      case FUNCTION:
        request.function = oarg;
        is_explicit = true;
        break;
      case LABEL:
        request.label = oarg;
        is_explicit = true;
        break;
      case LINE:
        // The text is checked before it is stored, and it goes into the request as text, not as a
        // number.
        check_breakpoint_line(oarg);
        request.line = oarg;
        is_explicit = true;
        break;
    }
  }
  // Used in the error text below and also passed on to the creating call.
  const char *word = dprintf ? "dprintf" : "break";
  // No words are left. That is complete only for a plain breakpoint with an explicit location; a
  // dprintf would still need its format.
  if (oind >= argc) {
    if (!is_explicit) raise_error("-%s-insert: Missing <location>", word);
    if (dprintf) {
      if (hardware || tracepoint) raise_error("-dprintf-insert: does not support -h or -a");
      raise_error("-dprintf-insert: Missing <format>");
    }
  } else if (dprintf) {
    if (hardware || tracepoint) raise_error("-dprintf-insert: does not support -h or -a");
    // Without an explicit location the first word is the location and the format follows it. For
    // main, n=%d, n with oind 0, format_at is 1; with --function main given as an option, the
    // format is the word at oind itself.
    int format_at = oind;
    if (!is_explicit) {
      request.linespec = argv[oind];
      format_at = oind + 1;
    }
    if (format_at >= argc) raise_error("-dprintf-insert: Missing <format>");
    request.extra = dprintf_text(argv, format_at, argc);
  } else {
    // An explicit location leaves nothing more to read, so any further word is an error; otherwise
    // exactly one word, the linespec, may remain.
    if (is_explicit) raise_error("-break-insert: Garbage following explicit location");
    if (oind + 1 < argc) raise_error("-break-insert: Garbage following <location>");
    request.linespec = argv[oind];
  }

  // The hardware option has two meanings: with the tracepoint option it selects a fast tracepoint,
  // alone a hardware breakpoint. A dprintf with either option has already been refused above, so
  // neither is dropped here.
  if (tracepoint)
    request.kind =
        hardware ? breakpoint_request_kind::fast_tracepoint : breakpoint_request_kind::tracepoint;
  else if (dprintf)
    request.kind = breakpoint_request_kind::dprintf;
  else
    request.kind = hardware ? breakpoint_request_kind::hardware : breakpoint_request_kind::software;
  // Taken after the argument checks and held until the function returns, so the observer is active
  // throughout the creating call.
  breakpoint_reporting_guard guard;
  create_requested_breakpoint(request, word);
}

}  // namespace

void mi_break_insert_handler(const char *, char **argv, int argc) {
  insert_breakpoint_or_dprintf(false, argv, argc);
}

void mi_dprintf_insert_handler(const char *, char **argv, int argc) {
  insert_breakpoint_or_dprintf(true, argv, argc);
}

void mi_break_watch_handler(const char *, char **argv, int argc) {
  enum { READ, ACCESS };
  static const mi_option opts[] = {{"r", READ, 0}, {"a", ACCESS, 0}, {nullptr, 0, 0}};
  // Without an option the watchpoint triggers on writes. Each option overwrites kind, so the last
  // one given wins: -r -a ends as access.
  watch_access kind = watch_access::write;
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_strict("-break-watch", argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    kind = opt == READ ? watch_access::read : watch_access::access;
  }
  // Exactly one word must remain, so an expression containing spaces has to arrive as a single
  // argument.
  if (oind >= argc) raise_error("-break-watch: Missing <expression>");
  if (oind + 1 < argc) raise_error("-break-watch: Garbage following <expression>");
  create_watchpoint(argv[oind], kind);
}

void mi_break_commands_handler(const char *command, char **argv, int argc) {
  if (argc < 1) raise_error("USAGE: %s <BKPT> [<COMMAND> [<COMMAND>...]]", command);
  char *end = nullptr;
  errno = 0;
  // Base 0 accepts prefixes, so 0x10 is 16 and 010 is 8. The end pointer then separates text with
  // no number at all from a number with something after it.
  long number = std::strtol(argv[0], &end, 0);
  if (end == argv[0]) raise_error("breakpoint number argument \"%s\" is not a number.", argv[0]);
  if (*end != '\0') raise_error("junk at the end of breakpoint number argument \"%s\".", argv[0]);
  // Checked before narrowing to int: where long has 64 bits, 4294967297 would otherwise narrow to
  // 1 and select breakpoint 1. An out-of-range number takes the empty handle and so the not-found
  // error.
  breakpoint_handle b = (number < INT_MIN || number > INT_MAX)
                            ? breakpoint_handle()
                            : breakpoint_handle::numbered(static_cast<int>(number));
  if (!b) raise_error("breakpoint %d not found.", static_cast<int>(number));
  // Starts after the breakpoint number. The callback yields one command per call and null at the
  // end, so with no commands its first call returns null. It refers to local variables and is
  // valid only during this handler.
  int next = 1;
  b.set_commands([&]() -> const char * { return next < argc ? argv[next++] : nullptr; });
}

void mi_break_passcount_handler(const char *, char **argv, int argc) {
  if (argc != 2) raise_error("Usage: tracepoint-number passcount");
  int number = static_cast<int>(base10(argv[0]));
  int count = static_cast<int>(base10(argv[1]));
  if (!set_tracepoint_pass_count(number, count))
    raise_error("Could not find tracepoint %d", number);
}

// ---------------------------------------------------------------------------
// Catchpoints: the new catchpoint's tuple is the result, as for breakpoints.

namespace {

// Shared body of the load and unload commands: one library name is required, and the event chooses
// the option prefix and the catchpoint.
void catch_library_event(library_event event, char **argv, int argc) {
  enum { TEMP, DISABLED };
  static const mi_option opts[] = {{"t", TEMP, 0}, {"d", DISABLED, 0}, {nullptr, 0, 0}};
  const char *prefix = event == library_event::load ? "-catch-load" : "-catch-unload";
  bool temp = false, enabled = true;
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_strict(prefix, argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    if (opt == TEMP) temp = true;
    if (opt == DISABLED) enabled = false;
  }
  if (oind >= argc) raise_error("-catch-load/unload: Missing <library name>");
  if (oind + 1 < argc) raise_error("-catch-load/unload: Garbage following the <library name>");
  breakpoint_reporting_guard guard;
  create_library_event_catchpoint(argv[oind], event, temp, enabled);
}

void catch_cxx_event(const char *command, exception_event event, char **argv, int argc) {
  enum { TEMP, REGEX };
  static const mi_option opts[] = {{"t", TEMP, 0}, {"r", REGEX, 1}, {nullptr, 0, 0}};
  bool temp = false;
  // Stays null without -r, which is how the creating call learns that no pattern was given.
  // Otherwise it points at the option's argument.
  const char *regex = nullptr;
  int oind = 0;
  char *oarg = nullptr;
  // Built from the command's own name so the three callers need not pass a prefix; the string must
  // outlive the option loop, which uses its c_str().
  std::string prefix = std::string("-") + command;
  for (;;) {
    int opt = mi_getopt_strict(prefix.c_str(), argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    if (opt == TEMP) temp = true;
    if (opt == REGEX) regex = oarg;
  }
  breakpoint_reporting_guard guard;
  create_exception_catchpoint(event, regex, temp);
}

void catch_ada_event(const char *prefix, ada_catch_kind kind, char **argv, int argc) {
  enum { CONDITION, DISABLED, EXCEPTION, TEMP, UNHANDLED };
  static const mi_option assert_opts[] = {
      {"c", CONDITION, 1}, {"d", DISABLED, 0}, {"t", TEMP, 0}, {nullptr, 0, 0}};
  static const mi_option handlers_opts[] = {{"c", CONDITION, 1},
                                            {"d", DISABLED, 0},
                                            {"e", EXCEPTION, 1},
                                            {"t", TEMP, 0},
                                            {nullptr, 0, 0}};
  static const mi_option exception_opts[] = {{"c", CONDITION, 1}, {"d", DISABLED, 0},
                                             {"e", EXCEPTION, 1}, {"t", TEMP, 0},
                                             {"u", UNHANDLED, 0}, {nullptr, 0, 0}};
  // The kind decides which options exist: assertions take neither -e nor -u, handlers take -e, and
  // the remaining kind takes both.
  const mi_option *opts = kind == ada_catch_kind::assertion  ? assert_opts
                          : kind == ada_catch_kind::handlers ? handlers_opts
                                                             : exception_opts;
  std::string condition, exception_name;
  bool temp = false, enabled = true, unhandled = false;
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_strict(prefix, argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    if (opt == CONDITION) condition = oarg;
    if (opt == DISABLED) enabled = false;
    if (opt == EXCEPTION) exception_name = oarg;
    if (opt == TEMP) temp = true;
    if (opt == UNHANDLED) unhandled = true;
  }
  // Everything is given through options here, so any remaining word is an error.
  if (oind < argc) raise_error("Invalid argument: %s", argv[oind]);
  if (unhandled && !exception_name.empty()) raise_error("\"-e\" and \"-u\" are mutually exclusive");
  // Only the exception command's table offers -u, so this turns just the raised kind into
  // unhandled.
  if (unhandled) kind = ada_catch_kind::unhandled;
  breakpoint_reporting_guard guard;
  ada_hooks().new_exception_catchpoint(arch_handle::selected(), kind, exception_name, condition,
                                       temp, enabled);
}

}  // namespace

void mi_catch_load_handler(const char *, char **argv, int argc) {
  catch_library_event(library_event::load, argv, argc);
}
void mi_catch_unload_handler(const char *, char **argv, int argc) {
  catch_library_event(library_event::unload, argv, argc);
}
void mi_catch_throw_handler(const char *command, char **argv, int argc) {
  catch_cxx_event(command, exception_event::thrown, argv, argc);
}
void mi_catch_rethrow_handler(const char *command, char **argv, int argc) {
  catch_cxx_event(command, exception_event::rethrown, argv, argc);
}
void mi_catch_catch_handler(const char *command, char **argv, int argc) {
  catch_cxx_event(command, exception_event::caught, argv, argc);
}
void mi_catch_assert_handler(const char *, char **argv, int argc) {
  catch_ada_event("-catch-assert", ada_catch_kind::assertion, argv, argc);
}
void mi_catch_exception_handler(const char *, char **argv, int argc) {
  catch_ada_event("-catch-exception", ada_catch_kind::raised, argv, argc);
}
void mi_catch_handlers_handler(const char *, char **argv, int argc) {
  catch_ada_event("-catch-handlers", ada_catch_kind::handlers, argv, argc);
}
