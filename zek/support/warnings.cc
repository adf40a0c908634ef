// The debugger's voice when something goes wrong: warnings, questions
// (answered automatically when nobody can answer), internal problems with
// their quit and core-dump decisions, interrupts and errno errors.
#include "zek/support/warnings.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "toolchain_config.h"
#include "vof/errors.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/installed_interface.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/support/session_flags.h"
#include "zek/support/support_hooks.h"
#include "zek/support/ui.h"
#include "libmoru/strutil.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/host.h"

namespace {

constexpr char zek_source_file[] = "zek/utils";

void internal_error_handler(const char *file, int line, const char *fmt, va_list args) {
  report_internal_problem(&zek_warnings.internal_error_record, file, line, fmt, args);
  raise_quit("Command aborted.");
}

void internal_warning_handler(const char *file, int line, const char *fmt, va_list args) {
  report_internal_problem(&zek_warnings.internal_warning_record, file, line, fmt, args);
}

void warning_handler(const char *fmt, va_list args) {
  if (zek_warnings.deprecated_warning_hook) {
    zek_warnings.deprecated_warning_hook(fmt, args);
    return;
  }
  if (pager_is_ready()) mark_wrap_point("");
  flush_stream(zek_stdout);
  if (zek_warnings.warning_pre_print) puts_unpaged(zek_warnings.warning_pre_print, zek_stderr);
  vprintf_unpaged(zek_stderr, fmt, args);
  puts_unpaged("\n", zek_stderr);
}

// The support library's problems, reported through this module.
class debugger_problem_handlers final : public zek_problem_handlers {
 public:
  void internal_error(const char *file, int line, const char *fmt, va_list args) override {
    internal_error_handler(file, line, fmt, args);
  }
  void internal_warning(const char *file, int line, const char *fmt, va_list args) override {
    internal_warning_handler(file, line, fmt, args);
  }
  void warning(const char *fmt, va_list args) override { warning_handler(fmt, args); }
};

// Question and decision: "ask" asks only when someone can answer.
bool decide(const char *setting, bool can_ask, const char *question, const std::string &message) {
  if (setting == internal_problem_ask)
    return can_ask ? ask_yes_no(question, message.c_str()) : true;
  if (setting == internal_problem_yes) return true;
  if (setting == internal_problem_no) return false;
  raise_internal_error(zek_source_file, __LINE__, "bad switch");
}

}  // namespace

const char internal_problem_ask[] = "ask";
const char internal_problem_yes[] = "yes";
const char internal_problem_no[] = "no";

internal_problem &internal_error_problem() { return zek_warnings.internal_error_record; }
internal_problem &internal_warning_problem() { return zek_warnings.internal_warning_record; }
internal_problem &demangler_warning_problem() { return zek_warnings.demangler_warning_record; }

void default_quit_handler_hook() {}

warning_state zek_warnings;

void install_problem_handlers() {
  static debugger_problem_handlers handlers;
  install_hooks<zek_problem_handlers>(handlers);
}

void reset_warning_state() { zek_warnings = warning_state(); }

int ask_with_default(const char *fmt, int defchar, va_list args) {
  const char *y_text = "y", *n_text = "n";
  int def_value = 1;
  char def_answer = 'Y', not_def_answer = 'N';
  if (defchar == 'y') {
    y_text = "[y]";
  } else if (defchar == 'n') {
    n_text = "[n]";
    def_value = 0;
    def_answer = 'N';
    not_def_answer = 'Y';
  }
  if (!zek_session.confirm || zek_session.server_command) return def_value;

  if (current_ui->instream != current_ui->stdin_stream || !current_ui->input_interactive_p() ||
      current_ui != main_ui) {
    if (pager_is_ready()) mark_wrap_point("");
    vprintf_paged(zek_stdout, fmt, args);
    printf_paged(zek_stdout, "(%s or %s) [answered %c; input not from terminal]\n", y_text, n_text,
                 def_answer);
    return def_value;
  }
  if (zek_warnings.deprecated_query_hook) return zek_warnings.deprecated_query_hook(fmt, args);

  std::string question = vprintf_to_string(fmt, args);
  std::string prompt = printf_to_string(
      "%s%s(%s or %s) %s", zek_session.annotation_level > 1 ? "\n\032\032pre-query\n" : "",
      question.c_str(), y_text, n_text,
      zek_session.annotation_level > 1 ? "\n\032\032query\n" : "");
  auto start = std::chrono::steady_clock::now();
  int answer;
  for (;;) {
    flush_stream(zek_stdout);
    char *line = zek_readline_wrapper(prompt.c_str(), false);
    if (!line) {
      printf_paged(zek_stdout, "EOF [assumed %c]\n", def_answer);
      answer = def_value;
      break;
    }
    int c = static_cast<unsigned char>(line[0]);
    std::free(line);
    if (c >= 'a') c = std::toupper(c);
    if (c == not_def_answer) {
      answer = !def_value;
      break;
    }
    if (c == def_answer || (c == 0 && defchar != 0)) {
      answer = def_value;
      break;
    }
    printf_paged(zek_stdout, "Please answer %s or %s.\n", y_text, n_text);
  }
  add_page_prompt_wait_time(std::chrono::steady_clock::now() - start);
  if (zek_session.annotation_level > 1) printf_paged(zek_stdout, "\n\032\032post-query\n");
  return answer;
}

int ask_yes_no(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  int r = ask_with_default(fmt, 0, args);
  va_end(args);
  return r;
}

int ask_default_no(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  int r = ask_with_default(fmt, 'n', args);
  va_end(args);
  return r;
}

int ask_default_yes(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  int r = ask_with_default(fmt, 'y', args);
  va_end(args);
  return r;
}

void abort_with_message_text(const char *text) {
  if (current_ui)
    puts_unpaged(text, zek_stderr);
  else
    std::fputs(text, stderr);
  abort_sparing_core_file();
}

bool core_dump_allowed(int which) {
  rlimit limit;
  if (getrlimit(RLIMIT_CORE, &limit) != 0) return true;
  return (which == 0 ? limit.rlim_cur : limit.rlim_max) != 0;
}

bool core_file_name_taken() {
  struct stat st;
  return lstat("core", &st) == 0;
}

void abort_sparing_core_file() {
  // A core goes to "core" in the working directory; a file already there
  // is the user's, so lower the limit (always allowed) rather than write.
  rlimit limit;
  if (core_file_name_taken() && getrlimit(RLIMIT_CORE, &limit) == 0) {
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_CORE, &limit);
  }
  std::abort();
}

void dump_core_and_abort() {
  // The limits stay as the user set them: a lowered one is a choice.
  abort_sparing_core_file();
}

void report_core_dump_impossible(const char *message) {
  printf_unpaged(zek_stderr,
                 "%s\nUnable to dump core, use `ulimit -c unlimited' before executing ZEK next "
                 "time.\n",
                 message);
}

namespace {

// Whether a core may be written now, saying why not when it may not.
bool core_dump_possible(const char *message) {
  if (!core_dump_allowed(0)) {
    report_core_dump_impossible(message);
    return false;
  }
  if (core_file_name_taken()) {
    printf_unpaged(zek_stderr,
                   "%s\nUnable to dump core, a file named `core' is in the working directory.\n",
                   message);
    return false;
  }
  return true;
}

}  // namespace

void report_internal_problem(internal_problem *problem, const char *file, int line, const char *fmt,
                             va_list args) {
  if (zek_warnings.internal_problem_depth == 0) {
    zek_warnings.internal_problem_depth = 1;
  } else if (zek_warnings.internal_problem_depth == 1) {
    zek_warnings.internal_problem_depth = 2;
    abort_with_message_text("Recursive internal problem.\n");
  } else {
    zek_warnings.internal_problem_depth = 3;
    static const char text[] = "Recursive internal problem.\n";
    if (write(2, text, sizeof text - 1) != static_cast<ssize_t>(sizeof text - 1)) std::abort();
    std::exit(1);
  }
  // The counter goes back to 0 however this ends (a quit from a question).
  scope_exit reset([] { zek_warnings.internal_problem_depth = 0; });

  std::string reason = vprintf_to_string(fmt, args);
  std::string message = printf_to_string(
      "%s:%d: %s: %s\nA problem internal to ZEK has been detected,\nfurther debugging may prove "
      "unreliable.",
      file, line, problem->name, reason.c_str());
  if (!current_ui) {
    std::fputs(message.c_str(), stderr);
    abort_with_message_text("\n");
  }
  if (pager_is_ready() && pager_current_column() != 0) stdout_puts_paged("\n");
  bool can_ask = zek_session.confirm && pager_is_ready();
  if (!(problem->should_quit == internal_problem_ask && can_ask))
    printf_unpaged(zek_stderr, "%s\n", message.c_str());

  bool quit = decide(problem->should_quit, can_ask, "%s\nQuit this debugging session? ", message);

  puts_unpaged("\nThis is a bug, please report it.", zek_stderr);
  printf_unpaged(zek_stderr, "  For instructions, see:\n%s.", TOOLCHAIN_BUG_URL);
  puts_unpaged("\n\n", zek_stderr);

  bool dump = false;
  if (problem->should_dump_core == internal_problem_ask) {
    if (core_dump_possible(message.c_str()))
      dump = !pager_is_ready() || ask_yes_no("%s\nCreate a core file of ZEK? ", message.c_str());
  } else if (problem->should_dump_core == internal_problem_yes) {
    dump = core_dump_possible(message.c_str());
  } else if (problem->should_dump_core != internal_problem_no) {
    raise_internal_error(zek_source_file, __LINE__, "bad switch");
  }

  if (quit) {
    if (dump) dump_core_and_abort();
    std::exit(1);
  }
  if (dump && fork() == 0) dump_core_and_abort();
}

void report_demangler_warning_va(const char *file, int line, const char *fmt, va_list args) {
  report_internal_problem(&zek_warnings.demangler_warning_record, file, line, fmt, args);
}

void report_demangler_warning(const char *file, int line, const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  report_demangler_warning_va(file, line, fmt, args);
  va_end(args);
}

void check_quit() {
  if (zek_warnings.sync_quit_force_run) quit_now();
  zek_warnings.quit_handler();
}

void quit_now() {
  if (zek_warnings.sync_quit_force_run) {
    zek_warnings.sync_quit_force_run = false;
    quit_hooks().quit_debugger();
  }
  // The dummy target never hands the terminal back, so no signal note.
  raise_quit("Quit");
}

std::string errno_message_text(const char *prefix) {
  return std::string(prefix) + ": " + safe_errno_text(errno);
}

void raise_errno_error_with_code(zek_error_code code, const char *prefix) {
  std::string text = errno_message_text(prefix);
  vof_set_error(vof_error_none);
  errno = 0;
  raise_error_with_code(code, "%s.", text.c_str());
}

void raise_errno_error(const char *prefix) { raise_errno_error_with_code(ERRCODE_GENERIC, prefix); }

void report_errno_warning(const char *prefix) {
  std::string text = errno_message_text(prefix);
  report_warning("%s", text.c_str());
}

void print_errno_message(const char *prefix, int errnum) {
  flush_stream(zek_stdout);
  printf_unpaged(zek_stderr, "%s: %s.\n", prefix, safe_errno_text(errnum));
}

void raise_error_from_stream(string_file &stream) { raise_error("%s", stream.c_str()); }

std::string vof_error_message_text(int code, char **matching) {
  std::string text = vof_error_text(static_cast<vof_error_code>(code));
  if (code == vof_error_file_ambiguously_recognized && matching) {
    text += ".\nMatching formats:";
    for (char **p = matching; *p; ++p) {
      text += ' ';
      text += *p;
    }
    text += ".\nUse \"set tolktarget format-name\" to specify the format.";
  }
  std::free(matching);
  return text;
}

void _install_warnings() { register_session_snapshot(zek_warnings); }
