// Annotation markers.  Each prints on standard output, paged, unless noted;
// the once-only markers are unpaged.
#include "zek/support/annotate.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "zek/support/installed_interface.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"

namespace {

// Writes markers framed by a newline and two \032 bytes in front and a newline behind. Ordinary
// markers go through print_annotation_marker, which filters by annotation level and prints paged.
// The two invalidation markers go through print_once, which holds the terminal while printing and
// records the fact in these shared flags, until a session reset clears them.
struct annotation_flags {
  bool breakpoints_invalid_emitted = false;
  bool frames_invalid_emitted = false;
};

annotation_flags &flags() {
  static annotation_flags f;
  return f;
}

// Gives the terminal back as it was found, on every way out.
class terminal_for_marker {
 public:
  // Members initialise in declaration order, so m_terminal must stay declared ahead of m_saved,
  // whose take() call uses it.
  terminal_for_marker() : m_terminal(annotation_terminal_hooks()), m_saved(m_terminal.take()) {}
  ~terminal_for_marker() { m_terminal.restore(m_saved); }
  terminal_for_marker(const terminal_for_marker &) = delete;
  terminal_for_marker &operator=(const terminal_for_marker &) = delete;

 private:
  annotation_terminal_interface &m_terminal;
  int m_saved;
};

// '2' demands level 2 exactly; other letters accept 2 and above. At level 3, "breakpoint 4" ('a')
// still prints but "field 4" ('2') does not.
bool marker_wanted(char when) {
  return when == '2' ? zek_session.annotation_level == 2 : zek_session.annotation_level > 1;
}

void print_once(bool &emitted, const char *name) {
  if (zek_session.annotation_level != 2) return;
  // A repeat is dropped only while the prompt is blocked; otherwise the marker prints again.
  if (emitted && console_prompt_blocked()) return;
  terminal_for_marker terminal;
  stdout_printf_unpaged("\n\032\032%s\n", name);
  emitted = true;
}

}  // namespace

void print_annotation_marker(char when, const char *fmt, ...) {
  if (!marker_wanted(when)) return;
  char body[256];
  va_list args;
  va_start(args, fmt);
  // Cuts the body to 255 characters; the framing is added afterwards, so a long address text
  // cannot push out the closing newline.
  std::vsnprintf(body, sizeof body, fmt, args);
  va_end(args);
  std::string text = std::string("\n\032\032") + body + "\n";
  puts_paged(text.c_str(), zek_stdout);
}

// The text is passed as an argument to "%s", so a percent sign in it prints literally.
#define ZEK_DEFINE_ANNOTATION(suffix, text, when) \
  void annotation_##suffix() { print_annotation_marker(when, "%s", text); }
ZEK_ANNOTATION_MARKERS(ZEK_DEFINE_ANNOTATION)
#undef ZEK_DEFINE_ANNOTATION

void annotation_breakpoint(int number) { print_annotation_marker('a', "breakpoint %d", number); }
void annotation_catchpoint(int number) { print_annotation_marker('a', "catchpoint %d", number); }
void annotation_watchpoint(int number) { print_annotation_marker('a', "watchpoint %d", number); }
void annotation_exited(int status) { print_annotation_marker('a', "exited %d", status); }
void annotation_field(int number) { print_annotation_marker('2', "field %d", number); }
void annotation_elt_rep(unsigned repeats) { print_annotation_marker('2', "elt-rep %u", repeats); }

void annotation_frame_begin(int level, const char *address_text) {
  print_annotation_marker('a', "frame-begin %d %s", level, address_text);
}

void annotation_thread_exited(int thread_number, int inferior_number) {
  // Thread 3 of inferior 1 gives thread-exited,id="3",group-id="i1".
  print_annotation_marker('a', "thread-exited,id=\"%d\",group-id=\"i%d\"", thread_number,
                          inferior_number);
}

void annotation_breakpoints_invalid() {
  print_once(flags().breakpoints_invalid_emitted, "breakpoints-invalid");
}

void annotation_frames_invalid() { print_once(flags().frames_invalid_emitted, "frames-invalid"); }

void reset_annotation_state() {
  flags().breakpoints_invalid_emitted = false;
  flags().frames_invalid_emitted = false;
}

// With this default and the empty restore(), the guard in print_once leaves the terminal
// untouched.
int annotation_terminal_interface::take() { return 0; }

annotation_terminal_interface &annotation_terminal_hooks() {
  return *installed_interface<annotation_terminal_interface>();
}
void annotation_terminal_interface::restore(int) {}

void _install_annotate() {
  // A new session starts with no marker printed.
  register_session_reset(reset_annotation_state);
}
