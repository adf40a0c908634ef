// The default diagnostic handler: a printf-style format with at most nine
// arguments, positional and star arguments, and the directives %pA (a section,
// with its group when its format keeps one) and %pB (a file or archive member).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vof/core/libvof.h"

namespace {

// The prefix of every message; "VOF" when no program has named itself.
const char *error_program_name = nullptr;

// Bounds the type and value arrays. scan_format aborts on an argument index of 9 or more, so
// print_format can index the values without a check of its own.
constexpr int max_args = 9;

enum arg_type : uint8_t { A_UNSET, A_INT, A_LONG, A_LONGLONG, A_DOUBLE, A_LONGDOUBLE, A_PTR };

union arg_value {
  int i;
  int64_t l;
  double d;
  long double ld;
  void *p;
};

// strchr also finds the terminating zero of its string, so the test of c keeps the format's end
// from counting as a flag.
bool is_flag(char c) { return c && strchr("-+ #0'I", c) != nullptr; }
// Takes one digit, so positions run from 1$ to 9$; in %10$d the 10 is read as a width and the $ as
// the conversion, which aborts.
bool is_position(const char *p) { return *p >= '1' && *p <= '9' && p[1] == '$'; }

// Walks one directive after its '%'.  Records each argument slot through
// note(index, type) and returns the position after the directive.
struct directive {
  int index = -1;  // explicit position, or -1
  std::string flags;
  int width_star = -2;  // -2 none, -1 next argument, else position
  std::string width;
  bool has_precision = false;
  int precision_star = -2;
  std::string precision;
  bool is_short = false;
  int long_count = 0;
  char conversion = 0;
  char extension = 0;  // 'A' or 'B' after 'p'
};

// Reads in printf order: position, flags, width, precision, length, conversion. In %08x the 0 goes
// to the flags and the 8 to the width, since flags are taken first.
const char *parse_directive(const char *p, directive &d) {
  if (is_position(p)) {
    d.index = *p - '1';
    p += 2;
  }
  while (is_flag(*p)) d.flags += *p++;
  if (*p == '*') {
    ++p;
    if (is_position(p)) {
      d.width_star = *p - '1';
      p += 2;
    } else {
      d.width_star = -1;
    }
  } else {
    while (*p >= '0' && *p <= '9') d.width += *p++;
  }
  if (*p == '.') {
    ++p;
    d.has_precision = true;
    if (*p == '*') {
      ++p;
      if (is_position(p)) {
        d.precision_star = *p - '1';
        p += 2;
      } else {
        d.precision_star = -1;
      }
    } else {
      while (*p >= '0' && *p <= '9') d.precision += *p++;
    }
  }
  for (;; ++p) {
    if (*p == 'h')
      d.is_short = true;
    else if (*p == 'l')
      ++d.long_count;
    else if (*p == 'L')
      d.long_count = 2;
    else
      break;
  }
  d.conversion = *p;
  // At the end of the format p stays on the terminating zero instead of stepping past it; the zero
  // conversion then aborts in directive_type.
  if (*p) ++p;
  if (d.conversion == 'p' && (*p == 'A' || *p == 'B')) d.extension = *p++;
  return p;
}

// Used by both passes, so the type an argument is fetched as and the type it is printed as agree.
// Char and short values have the int type because C promotes them when they pass through an
// ellipsis.
arg_type directive_type(const directive &d, const char *who) {
  switch (d.conversion) {
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
    case 'c':
      if (d.long_count == 0) return A_INT;
      return d.long_count == 1 ? A_LONG : A_LONGLONG;
    case 'e':
    case 'f':
    case 'g':
    case 'E':
    case 'G':
      return d.long_count ? A_LONGDOUBLE : A_DOUBLE;
    case 's':
    case 'p':
      return A_PTR;
    default:
      VOF_ABORT(who);
  }
}

// Step 1: the type of every argument slot; returns the slot count.
int scan_format(const char *format, arg_type types[max_args]) {
  int counter = 0;
  for (const char *p = format; *p;) {
    if (*p != '%') {
      ++p;
      continue;
    }
    if (p[1] == '%') {
      p += 2;
      continue;
    }
    directive d;
    p = parse_directive(p + 1, d);
    // Star arguments come before the value, width first, as printf takes them: %*.*f gives slots 0
    // and 1 to int, slot 2 to double, and a count of 3.
    for (int star : {d.width_star, d.precision_star}) {
      if (star == -2) continue;
      int index = star >= 0 ? star : counter;
      if (index >= max_args) VOF_ABORT("_vof_doprnt_scan");
      types[index] = A_INT;
      // Counts even an explicit position; print_format advances in the same way, and the two must
      // stay in step.
      ++counter;
    }
    int index = d.index >= 0 ? d.index : counter;
    if (index >= max_args) VOF_ABORT("_vof_doprnt_scan");
    types[index] = directive_type(d, "_vof_doprnt_scan");
    ++counter;
  }
  return counter;
}

// The result points either at the section's own name or into buffer, so buffer must outlive its
// use. Section .text in group f gives .text[f]; a section flagged GROUP itself is not asked for a
// group.
const char *section_print_name(const vof_section *section, std::string &buffer) {
  const vof *owner = section->owner;
  const vof_format_hooks *hooks = owner ? _vof_format_hooks_of(owner->vector) : nullptr;
  const char *group = nullptr;
  if (hooks && hooks->section_group_name && !(section->flags & GROUP))
    group = hooks->section_group_name(section);
  if (!group) return section->name;
  buffer = std::string(section->name ? section->name : "") + "[" + group + "]";
  return buffer.c_str();
}

// Step 3: prints the format with the fetched arguments.
void print_format(const char *format, const arg_value *args) {
  int counter = 0;
  for (const char *p = format; *p;) {
    if (*p != '%') {
      const char *end = strchr(p, '%');
      int n;
      if (end) {
        n = fprintf(stderr, "%.*s", static_cast<int>(end - p), p);
        p = end;
      } else {
        n = fprintf(stderr, "%s", p);
        p += strlen(p);
      }
      if (n == -1) return;
      continue;
    }
    if (p[1] == '%') {
      if (fputc('%', stderr) == EOF) return;
      p += 2;
      continue;
    }
    directive d;
    p = parse_directive(p + 1, d);
    // The directive is rebuilt without positions and with star values written as digits, so the
    // fprintf below takes one argument: %2$-*1$d with a first argument of 6 becomes %-6d, printed
    // with the second.
    std::string directive_text = "%" + d.flags;
    if (d.width_star != -2) {
      int index = d.width_star >= 0 ? d.width_star : counter;
      ++counter;
      directive_text += std::to_string(std::abs(static_cast<long>(args[index].i)));
    } else {
      directive_text += d.width;
    }
    if (d.has_precision) {
      directive_text += ".";
      if (d.precision_star != -2) {
        int index = d.precision_star >= 0 ? d.precision_star : counter;
        ++counter;
        directive_text += std::to_string(std::abs(static_cast<long>(args[index].i)));
      } else {
        directive_text += d.precision;
      }
    }
    int index = d.index >= 0 ? d.index : counter;
    ++counter;
    const arg_value &arg = args[index];
    int n = 0;
    switch (directive_type(d, "_vof_doprnt")) {
      case A_INT:
        directive_text += d.is_short ? "h" : "";
        directive_text += d.conversion;
        n = fprintf(stderr, directive_text.c_str(), arg.i);
        break;
      case A_LONG:
      case A_LONGLONG:
        // The value was fetched as int64_t whatever the number of l's, so ll is printed even for a
        // single l, where long may be 32 bits wide.
        directive_text += "ll";
        directive_text += d.conversion;
        n = fprintf(stderr, directive_text.c_str(), static_cast<long long>(arg.l));
        break;
      case A_DOUBLE:
        directive_text += d.conversion;
        n = fprintf(stderr, directive_text.c_str(), arg.d);
        break;
      case A_LONGDOUBLE:
        directive_text += "L";
        directive_text += d.conversion;
        n = fprintf(stderr, directive_text.c_str(), arg.ld);
        break;
      case A_PTR:
        if (d.extension == 'A') {
          if (!arg.p) VOF_ABORT("_vof_doprnt");
          std::string buffer;
          n = fprintf(stderr, "%s",
                      section_print_name(static_cast<const vof_section *>(arg.p), buffer));
        } else if (d.extension == 'B') {
          if (!arg.p) VOF_ABORT("_vof_doprnt");
          const vof *file = static_cast<const vof *>(arg.p);
          const vof *archive = file->containing_archive;
          // A member of an ordinary archive prints as lib.a(x.o); a thin archive's member is a
          // file of its own, so its name alone is printed.
          if (archive && !archive->thin_archive)
            n = fprintf(stderr, "%s(%s)", archive->file_name ? archive->file_name : "",
                        file->file_name ? file->file_name : "");
          else
            n = fprintf(stderr, "%s", file->file_name ? file->file_name : "");
        } else {
          directive_text += d.conversion;
          n = fprintf(stderr, directive_text.c_str(), arg.p);
        }
        break;
      default:
        VOF_ABORT("_vof_doprnt");
    }
    if (n == -1) return;
  }
}

}  // namespace

// Keeps the pointer, not a copy: the string must live as long as messages may be reported.
void vof_set_program_name_for_errors(const char *name) { error_program_name = name; }

// The arguments have to be read in order and with the right types, so the format is scanned for
// types first, then the values are fetched into slots, and printing can take them in whatever
// order the positions ask.
void error_handler_internal(const char *format, va_list ap) {
  arg_type types[max_args] = {};
  arg_value args[max_args] = {};
  int count = scan_format(format, types);
  va_list copy;
  va_copy(copy, ap);
  for (int i = 0; i < count; ++i) {
    switch (types[i]) {
      case A_INT:
        args[i].i = va_arg(copy, int);
        break;
      case A_LONG:
      case A_LONGLONG:
        args[i].l = va_arg(copy, int64_t);
        break;
      case A_PTR:
        args[i].p = va_arg(copy, void *);
        break;
      case A_DOUBLE:
        args[i].d = va_arg(copy, double);
        break;
      case A_LONGDOUBLE:
        args[i].ld = va_arg(copy, long double);
        break;
      // A slot below the count that no directive named has no known type and cannot be skipped
      // over: %2$s alone counts one slot and leaves slot 0 unset.
      default:
        va_end(copy);
        VOF_ABORT("error_handler_internal");
    }
  }
  va_end(copy);

  fflush(stdout);
  if (error_program_name)
    fprintf(stderr, "%s: ", error_program_name);
  else
    fprintf(stderr, "VOF: ");
  print_format(format, args);
  fputc('\n', stderr);
  fflush(stderr);
}
