// Warnings, yes/no questions, internal problems, interrupts and errors made
// from errno.  The handlers here are what the support library's
// raise_internal_error and report_warning end in once installed.
#pragma once

#include <cstdarg>
#include <string>

#include "zeksupport/attributes.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

class string_file;

// One kind of internal problem and what to do about it ("ask", "yes", "no").
struct internal_problem {
  const char *name;
  bool user_settable_should_quit;
  const char *should_quit;
  bool user_settable_should_dump_core;
  const char *should_dump_core;
};

extern const char internal_problem_ask[];
extern const char internal_problem_yes[];
extern const char internal_problem_no[];

internal_problem &internal_error_problem();
internal_problem &internal_warning_problem();
internal_problem &demangler_warning_problem();

using warning_hook_fn = void (*)(const char *fmt, va_list args);
using query_hook_fn = int (*)(const char *fmt, va_list args);

// Routes the support library's warnings and internal problems here.
void install_problem_handlers();
// Puts this module's records (problem settings, hooks, recursion counter)
// back to their built-in values.
void reset_warning_state();

int ask_yes_no(const char *fmt, ...) ZEK_PRINTF(1, 2);
int ask_default_no(const char *fmt, ...) ZEK_PRINTF(1, 2);
int ask_default_yes(const char *fmt, ...) ZEK_PRINTF(1, 2);
int ask_with_default(const char *fmt, int defchar, va_list args) ZEK_PRINTF(1, 0);

void report_internal_problem(internal_problem *problem, const char *file, int line, const char *fmt,
                             va_list args) ZEK_PRINTF(4, 0);
void report_demangler_warning_va(const char *file, int line, const char *fmt, va_list args)
    ZEK_PRINTF(3, 0);
void report_demangler_warning(const char *file, int line, const char *fmt, ...) ZEK_PRINTF(3, 4);
[[noreturn]] void abort_with_message_text(const char *text);
bool core_dump_allowed(int which);
// Whether a file named "core" is in the working directory.
bool core_file_name_taken();
// abort, with no core written over a file named "core".
[[noreturn]] void abort_sparing_core_file();
[[noreturn]] void dump_core_and_abort();
void report_core_dump_impossible(const char *message);

// Interrupts.
using quit_handler_fn = void (*)();
// The quit handler no front end replaced: nothing more to do.
void default_quit_handler_hook();

// The module's records: the internal problems' settings, how deep the
// problem handler has been re-entered (0: not), the text before every
// warning ("\nwarning: " unless start-up changes it), the front ends'
// hooks, a forced quit pending, and the quit handler.  A fresh session has
// those start-up left.
struct warning_state {
  internal_problem internal_error_record = {"internal-error", true, internal_problem_ask, true,
                                            internal_problem_ask};
  internal_problem internal_warning_record = {"internal-warning", true, internal_problem_ask, true,
                                              internal_problem_ask};
  internal_problem demangler_warning_record = {"demangler-warning", true, internal_problem_ask,
                                               false, internal_problem_no};
  int internal_problem_depth = 0;
  const char *warning_pre_print = "\nwarning: ";
  warning_hook_fn deprecated_warning_hook = nullptr;
  query_hook_fn deprecated_query_hook = nullptr;
  bool sync_quit_force_run = false;
  quit_handler_fn quit_handler = default_quit_handler_hook;
};
extern warning_state zek_warnings;
void check_quit();
[[noreturn]] void quit_now();

std::string errno_message_text(const char *prefix);
[[noreturn]] void raise_errno_error_with_code(zek_error_code code, const char *prefix);
[[noreturn]] void raise_errno_error(const char *prefix);
void report_errno_warning(const char *prefix);
void print_errno_message(const char *prefix, int errnum);
[[noreturn]] void raise_error_from_stream(string_file &stream);
// The object-file library's message for code; for an ambiguous format,
// the matching format names too.  matching (a null-ended array) is freed.
std::string vof_error_message_text(int code, char **matching);
