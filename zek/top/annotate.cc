// Annotation markers.  Each prints on standard output, paged, unless noted;
// the once-only markers are unpaged.
#include "zek/top/annotate.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "zek/inferior/inferior_upcalls.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/top/event_top.h"
#include "zek/support/ui.h"
#include "zeksupport/attributes.h"

namespace {

// Writes the marker lines a front end picks out of the console text: a newline, two control-Z
// characters, a body and a newline. Most functions go through print_marker, which tests the
// annotation level first; the two "invalid" markers go through print_once, which keeps a flag for
// each. Static initializers at load register the flags' reset for a new session and hand the
// new-thread marker to the thread records.
struct annotation_flags {
  bool breakpoints_invalid_emitted = false;
  bool frames_invalid_emitted = false;
};

// Built on first use, so it is ready even for a call made during static initialization.
annotation_flags &flags() {
  static annotation_flags f;
  return f;
}

// '2' asks for level 2 exactly, while the other code, 'a', takes level 2 and up: at level 3
// "breakpoint 1" is printed and "field 1" is not.
bool marker_wanted(char when) { return when == '2' ? annotation_level == 2 : annotation_level > 1; }

void print_marker(char when, const char *fmt, ...) ZEK_PRINTF(2, 3);
void print_marker(char when, const char *fmt, ...) {
  if (!marker_wanted(when)) return;
  char body[256];
  va_list args;
  va_start(args, fmt);
  // Keeps at most 255 characters of the body; the markers around it are added afterwards and stay
  // whole.
  std::vsnprintf(body, sizeof body, fmt, args);
  va_end(args);
  std::string text = std::string("\n\032\032") + body + "\n";
  puts_paged(text.c_str(), zek_stdout);
}

void print_once(bool &emitted, const char *name) {
  if (annotation_level != 2) return;
  // A repeat is dropped just while the prompt is blocked; otherwise the marker is printed again.
  if (emitted && console_prompt_blocked()) return;
  stdout_printf_unpaged("\n\032\032%s\n", name);
  emitted = true;
}

}  // namespace

#define ZEK_DEFINE_ANNOTATION(suffix, text, when) \
  void annotation_##suffix() { print_marker(when, "%s", text); }
ZEK_ANNOTATION_MARKERS(ZEK_DEFINE_ANNOTATION)
#undef ZEK_DEFINE_ANNOTATION

void annotation_breakpoint(int number) { print_marker('a', "breakpoint %d", number); }
void annotation_catchpoint(int number) { print_marker('a', "catchpoint %d", number); }
void annotation_watchpoint(int number) { print_marker('a', "watchpoint %d", number); }
void annotation_exited(int status) { print_marker('a', "exited %d", status); }
void annotation_field(int number) { print_marker('2', "field %d", number); }
void annotation_elt_rep(unsigned repeats) { print_marker('2', "elt-rep %u", repeats); }

// Typedefs are resolved on both levels, so a typedef of int * gives "*", while void * gives "-".
const char *annotation_value_flags(type *t) {
  t = check_typedef(t);
  return TYPE_CODE(t) == TYPE_CODE_PTR &&
                 TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) != TYPE_CODE_VOID
             ? "*"
             : "-";
}

void annotation_field_begin(type *t) {
  print_marker('2', "field-begin %s", annotation_value_flags(t));
}
void annotation_arg_value(type *t) { print_marker('2', "arg-value %s", annotation_value_flags(t)); }
void annotation_array_section_begin(int first_index, type *element_type) {
  print_marker('2', "array-section-begin %d %s", first_index, annotation_value_flags(element_type));
}

void annotation_frame_begin(int level, const char *address_text) {
  print_marker('a', "frame-begin %d %s", level, address_text);
}

void annotation_thread_exited(int thread_number, int inferior_number) {
  print_marker('a', "thread-exited,id=\"%d\",group-id=\"i%d\"", thread_number, inferior_number);
}

void annotation_breakpoints_invalid() {
  print_once(flags().breakpoints_invalid_emitted, "breakpoints-invalid");
}

void annotation_frames_invalid() { print_once(flags().frames_invalid_emitted, "frames-invalid"); }

void reset_annotation_state() {
  flags().breakpoints_invalid_emitted = false;
  flags().frames_invalid_emitted = false;
}

// A new session starts with no marker printed.
const session_reset_registration annotation_reset(reset_annotation_state);

namespace {

// The thread records announce new threads.
const bool new_thread_annotation_installed = [] {
  inferior_upcall_hooks().annotate_new_thread = annotation_new_thread;
  return true;
}();

}  // namespace
