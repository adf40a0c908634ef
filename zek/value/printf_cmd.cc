// printf and eval: the format's pieces, every argument evaluated first,
// then each piece printed with the host's printf semantics, strings and
// wide characters read and converted, floats in the target's formats.
#include "zek/value/printf_cmd.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_script.h"
#include "zek/cli/cli_utils.h"
#include "zek/inferior/target_access.h"
#include "zek/types/builtin_types.h"
#include "zek/value/c_chars.h"
#include "zek/value/charset.h"
#include "zek/types/language_record.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/print_format.h"
#include "zek/value/target_float.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zeksupport/format.h"

static const char zek_source_file[] = "zek/printcmd";

namespace {

// Widths and precisions past this would make the host build text of that
// size for one piece.
constexpr long max_field_size = 100000;

void check_field_sizes(const char *piece) {
  for (const char *p = piece; *p; ++p) {
    if (!std::isdigit(static_cast<unsigned char>(*p))) continue;
    long n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
      if (n <= max_field_size) n = n * 10 + (*p - '0');
      ++p;
    }
    if (n > max_field_size)
      raise_error("Field width or precision too large in format string: \"%s\"", piece);
    if (!*p) break;
  }
}

// The piece printed with one argument, through the host's printf.
template <typename T>
std::string host_format(const char *piece, T arg) {
  char small[256];
  int n = std::snprintf(small, sizeof small, piece, arg);
  if (n < 0) raise_error("Bad format string: \"%s\"", piece);
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), piece, arg);
  big.resize(static_cast<size_t>(n));
  return big;
}

std::string host_format_literal(const char *piece) {
  // "%%" is the only conversion a literal piece holds.
  std::string out;
  for (const char *p = piece; *p; ++p) {
    if (p[0] == '%' && p[1] == '%') ++p;
    out += *p;
  }
  return out;
}

// A character array the debugger holds (a convenience variable, or a
// literal that never went to the target): its bytes.
bool held_string(value *v, std::string *out) {
  lval_type where = value_lval_const(v);
  if (where != lval_internalvar && where != not_lval) return false;
  type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY || !c_string_type_test(t)) return false;
  const zek_byte *bytes = value_get_contents(v);
  out->assign(reinterpret_cast<const char *>(bytes), TYPE_LENGTH(t));
  return true;
}

std::string read_c_string(value *v) {
  std::string s;
  if (held_string(v, &s)) return std::string(s.c_str());
  CORE_ADDR addr = value_to_address(v);
  if (addr == 0) return "";
  for (CORE_ADDR at = addr;; ++at) {
    check_quit();
    zek_byte c;
    read_memory_or_error(at, &c, 1);
    if (c == 0) break;
    s += static_cast<char>(c);
  }
  return s;
}

std::string wide_to_host(zekarch *arch, const zek_byte *bytes, size_t length, int width) {
  std::string out;
  convert_string_encoding(current_target_wide_charset(arch), current_host_charset(), bytes, length,
                          width, &out, translit_char);
  return out;
}

type *wchar_type(zekarch *arch) {
  type *t = language_primitive_type_by_name(current_language(), arch, "wchar_t");
  return t ? t : arch_builtin_types(arch)->bt_wchar;
}

std::string read_wide_string(zekarch *arch, value *v, bool *null) {
  type *wt = wchar_type(arch);
  int width = static_cast<int>(TYPE_LENGTH(check_typedef(wt)));
  zek_assert_as(width == 1 || width == 2 || width == 4, "width == 1 || width == 2 || width == 4");
  lval_type where = value_lval_const(v);
  type *t = check_typedef(value_type(v));
  if ((where == lval_internalvar || where == not_lval) && TYPE_CODE(t) == TYPE_CODE_ARRAY &&
      c_string_type_test(t)) {
    // Up to the first zero unit.
    const zek_byte *contents = value_get_contents(v);
    size_t length = 0;
    int order = type_byte_order(wt);
    while (length + static_cast<size_t>(width) <= TYPE_LENGTH(t) &&
           bytes_to_unsigned_integer(contents + length, static_cast<size_t>(width), order) != 0)
      length += static_cast<size_t>(width);
    return wide_to_host(arch, contents, length, width);
  }
  CORE_ADDR addr = value_to_address(v);
  *null = addr == 0;
  if (*null) return "";
  std::vector<zek_byte> units;
  int order = type_byte_order(wt);
  for (CORE_ADDR at = addr;; at += static_cast<CORE_ADDR>(width)) {
    check_quit();
    zek_byte unit[8];
    read_memory_or_error(at, unit, static_cast<size_t>(width));
    if (bytes_to_unsigned_integer(unit, static_cast<size_t>(width), order) == 0) break;
    units.insert(units.end(), unit, unit + width);
  }
  return wide_to_host(arch, units.data(), units.size(), width);
}

// The pointer piece without the host's "%p": "#" for non-zero values, the
// flags and width kept, then "llx" or "s" with "(nil)".
std::string format_pointer(const char *piece, value *v) {
  ULONGEST n = static_cast<ULONGEST>(value_to_longest(v));
  std::string fmt;
  const char *p = piece;
  for (; *p; ++p) {
    if (p[0] == '%' && p[1] == '%') {
      fmt += "%%";
      ++p;
      continue;
    }
    if (*p == '%') break;
    fmt += *p;
  }
  zek_assert(*p == '%');
  fmt += *p++;
  if (n != 0) fmt += '#';
  while (*p == '-' || std::isdigit(static_cast<unsigned char>(*p))) fmt += *p++;
  zek_assert_as(*p == 'p' && p[1] == 0, "*p == 'p'");
  if (n != 0) return host_format((fmt + "llx").c_str(), static_cast<unsigned long long>(n));
  return host_format((fmt + "s").c_str(), "(nil)");
}

std::string format_float(zekarch *arch, const printf_piece &piece, value *v) {
  const builtin_types *bt = arch_builtin_types(arch);
  type *fmt_type;
  switch (piece.argclass) {
    case double_arg:
      fmt_type = bt->bt_double;
      break;
    case long_double_arg:
      fmt_type = bt->bt_long_double;
      break;
    case dec32float_arg:
      fmt_type = bt->bt_decfloat;
      break;
    case dec64float_arg:
      fmt_type = bt->bt_decdouble;
      break;
    default:
      fmt_type = bt->bt_declong;
      break;
  }
  if (TYPE_CODE(fmt_type) == TYPE_CODE_FLT) {
    // An integer of a float's size prints as the float with those bits.
    type *t = check_typedef(value_type(v));
    type *ft = float_type_from_length(t);
    if (ft != t && TYPE_CODE(ft) == TYPE_CODE_FLT) v = value_from_bytes(ft, value_get_contents(v));
  }
  v = value_cast(fmt_type, v);
  return target_float_to_string(value_get_contents(v), fmt_type, piece.string);
}

std::string format_piece(zekarch *arch, const printf_piece &piece, value *v) {
  switch (piece.argclass) {
    case literal_text:
      return host_format_literal(piece.string);
    case int_arg:
      return host_format(piece.string, static_cast<int>(value_to_longest(v)));
    case long_arg:
      return host_format(piece.string, static_cast<long>(value_to_longest(v)));
    case long_long_arg:
      return host_format(piece.string, static_cast<long long>(value_to_longest(v)));
    case size_arg:
      return host_format(piece.string, static_cast<size_t>(value_to_longest(v)));
    case pointer_arg:
      return format_pointer(piece.string, v);
    case string_arg: {
      std::string s;
      if (!held_string(v, &s) && value_to_address(v) == 0)
        return host_format(piece.string, "(null)");
      s = read_c_string(v);
      return host_format(piece.string, s.c_str());
    }
    case wide_string_arg: {
      bool null = false;
      std::string s = read_wide_string(arch, v, &null);
      return host_format(piece.string, null ? "(null)" : s.c_str());
    }
    case wide_char_arg: {
      type *wt = check_typedef(wchar_type(arch));
      type *t = check_typedef(value_type(v));
      if (TYPE_CODE(t) != TYPE_CODE_INT || TYPE_LENGTH(t) != TYPE_LENGTH(wt))
        raise_error("expected wchar_t argument for %%lc");
      std::string s = wide_to_host(arch, value_get_contents(v), TYPE_LENGTH(t),
                                   static_cast<int>(TYPE_LENGTH(t)));
      return host_format(piece.string, s.c_str());
    }
    case double_arg:
    case long_double_arg:
    case dec32float_arg:
    case dec64float_arg:
    case dec128float_arg:
      return format_float(arch, piece, v);
    default:
      raise_internal_error(zek_source_file, __LINE__, "failed internal consistency check");
  }
}

}  // namespace

void format_and_print(const char *args, ui_file *stream) {
  if (!args || !*args) error_argument_required("format-control string and values to print");
  const char *s = args;
  while (*s == ' ' || *s == '\t') ++s;
  if (*s != '"') raise_error("Bad format string, missing '\"'.");
  ++s;
  printf_pieces pieces(&s, false);
  if (*s != '"') raise_error("Bad format string, non-terminated '\"'.");
  ++s;
  while (*s == ' ' || *s == '\t') ++s;
  if (*s != ',' && *s != 0) raise_error("Invalid argument syntax");
  if (*s == ',') ++s;
  while (*s == ' ' || *s == '\t') ++s;

  size_t wanted = 0;
  for (const printf_piece &piece : pieces) {
    if (piece.argclass != literal_text) ++wanted;
    check_field_sizes(piece.string);
  }

  scoped_value_mark mark;
  std::vector<value *> values;
  while (*s) {
    values.push_back(parse_eval_up_to_comma(&s));
    if (*s == ',') ++s;
  }
  if (values.size() != wanted) raise_error("Wrong number of arguments for specified format-string");

  zekarch *arch = current_architecture();
  size_t next = 0;
  for (const printf_piece &piece : pieces) {
    value *v = piece.argclass == literal_text ? nullptr : values[next++];
    puts_paged(format_piece(arch, piece, v).c_str(), stream);
  }
}

static void printf_command(const char *args, int) {
  format_and_print(args, zek_stdout);
  reset_output_style(zek_stdout);
  mark_wrap_point("");
  flush_stream(zek_stdout);
}

static void eval_command(const char *args, int from_tty) {
  string_file stb;
  format_and_print(args, &stb);
  std::string expanded = expand_user_args(stb.c_str());
  execute_command(expanded.c_str(), from_tty);
}

void _initialize_printf() {
  add_top_command("printf", class_data, printf_command,
                  "Formatted printing, like the C \"printf\" function.\nUsage: printf \"format "
                  "string\", ARG1, ARG2, ARG3, ..., ARGN\nThis supports most C printf format "
                  "conversions, like %s, %d, etc.");
  add_top_command("eval", class_none, eval_command,
                  "Construct a ZEK command and then evaluate it.\nUsage: eval \"format string\", "
                  "ARG1, ARG2, ARG3, ..., ARGN\nConvert the arguments to a string as \"printf\" "
                  "would, but then\ntreat this string as a command line, and evaluate it.");
}
