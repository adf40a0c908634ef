// Cutting an input line up: token, "-name", the general options, then the
// arguments split at white space with C escapes inside double quotes.
#include "zek/mi/mi_parse.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "zek/api/language_choice.h"
#include "zek/mi/mi_cmds.h"
#include "zek/support/warnings.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/mi/mi-parse";

namespace {

bool is_space(char c) { return c != '\0' && std::isspace(static_cast<unsigned char>(c)); }

const char *skip_space(const char *p) {
  while (is_space(*p)) ++p;
  return p;
}

// The escape after a backslash at *P (the backslash passed); P moves past
// it.  0 at the end of the text (P stays), -2 for a newline.
int unescape_char(const char **p) {
  int c = static_cast<unsigned char>(**p);
  if (c == '\0') return 0;
  ++*p;
  switch (c) {
    case 'a':
      return 7;
    case 'b':
      return 8;
    case 'f':
      return 12;
    case 'n':
      return 10;
    case 'r':
      return 13;
    case 't':
      return 9;
    case 'v':
      return 11;
    case '\n':
      return -2;
    default:
      break;
  }
  if (c >= '0' && c <= '7') {
    int value = c - '0';
    for (int i = 1; i < 3 && **p >= '0' && **p <= '7'; ++i) value = value * 8 + (*(*p)++ - '0');
    return value;
  }
  return c;
}

// A quoted argument starting at the quote at *P; false when it cannot be
// parsed.  P ends after the closing quote.
bool read_quoted(const char **p, std::string *out) {
  const char *start = *p + 1;
  const char *q = start;
  // First pass: find the closing quote, checking every escape.
  while (*q != '"') {
    if (*q == '\0') return false;
    if (*q == '\\') {
      ++q;
      if (unescape_char(&q) <= 0) return false;
    } else {
      ++q;
    }
  }
  if (q[1] != '\0' && !is_space(q[1])) return false;
  const char *end = q;
  out->clear();
  out->reserve(static_cast<size_t>(end - start));
  for (q = start; q < end;) {
    if (*q == '\\') {
      ++q;
      out->push_back(static_cast<char>(unescape_char(&q)));
    } else {
      out->push_back(*q++);
    }
  }
  *p = end + 1;
  return true;
}

bool split_arguments(mi_parsed_command *parse, const char *text) {
  const char *p = text;
  for (;;) {
    p = skip_space(p);
    if (*p == '\0') break;
    std::string arg;
    if (*p == '"') {
      if (!read_quoted(&p, &arg)) return false;
    } else {
      const char *start = p;
      while (*p != '\0' && !is_space(*p)) ++p;
      arg.assign(start, p);
    }
    parse->arg_texts.push_back(std::move(arg));
  }
  parse->argv.reserve(parse->arg_texts.size() + 1);
  for (std::string &a : parse->arg_texts) parse->argv.push_back(a.data());
  parse->argv.push_back(nullptr);
  parse->argc = static_cast<int>(parse->arg_texts.size());
  return true;
}

// The decimal number of an option at *P into an int; junk after it, or a
// number past an int, is the option's invalid-value error.
int option_number(const char **p, const char *option) {
  errno = 0;
  char *end = nullptr;
  long value = std::strtol(*p, &end, 10);
  if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
    raise_error("Invalid value for the '%s' option", option);
  *p = end;
  return static_cast<int>(value);
}

void check_option_end(const char *p, const char *option) {
  if (*p != '\0' && !is_space(*p)) raise_error("Invalid value for the '%s' option", option);
}

bool starts_with(const char *p, const char *prefix) {
  return std::strncmp(p, prefix, std::strlen(prefix)) == 0;
}

}  // namespace

std::unique_ptr<mi_parsed_command> mi_parse_command(const char *line, std::string *token) {
  auto parse = std::make_unique<mi_parsed_command>();
  const char *p = skip_space(line);
  const char *digits = p;
  while (*p >= '0' && *p <= '9') ++p;
  *token = std::string(digits, p);
  parse->token = *token;

  if (*p != '-') {
    parse->command_kind = 1;
    parse->command = skip_space(p);
    return parse;
  }
  ++p;
  const char *name = p;
  while (*p != '\0' && !is_space(*p)) ++p;
  parse->command.assign(name, p);
  parse->row = mi_lookup_command(parse->command.c_str());
  if (parse->row == nullptr)
    raise_error_with_code(ERRCODE_UNDEFINED_COMMAND, "Undefined MI command: %s",
                          parse->command.c_str());

  p = skip_space(p);
  for (;;) {
    const char *option = nullptr;
    if (starts_with(p, "--all ")) {
      parse->all = 1;
      p += 6;
    } else if (std::strcmp(p, "--all") == 0) {
      parse->all = 1;
      p += 5;
    }
    if (starts_with(p, "--thread-group ")) {
      option = "--thread-group";
      if (parse->thread_group != -1) raise_error("Duplicate '--thread-group' option");
      p += 15;
      if (*p != 'i') raise_error("Invalid thread group id");
      ++p;
      parse->thread_group = option_number(&p, option);
    } else if (starts_with(p, "--thread ")) {
      option = "--thread";
      if (parse->thread != -1) raise_error("Duplicate '--thread' option");
      p += 9;
      parse->thread = option_number(&p, option);
    } else if (starts_with(p, "--frame ")) {
      option = "--frame";
      if (parse->frame != -1) raise_error("Duplicate '--frame' option");
      p += 8;
      parse->frame = option_number(&p, option);
    } else if (starts_with(p, "--language ")) {
      option = "--language";
      p = skip_space(p + 11);
      const char *word = p;
      while (*p != '\0' && !is_space(*p)) ++p;
      std::string lang(word, p);
      parse->lang = command_language_named(lang.c_str());
      if (!parse->lang) raise_error("Invalid --language argument: %s", lang.c_str());
    } else {
      break;
    }
    check_option_end(p, option);
    p = skip_space(p);
  }

  if (parse->row->handler != nullptr) {
    if (!split_arguments(parse.get(), p))
      raise_error("Problem parsing arguments: %s %s", parse->command.c_str(), p);
  } else if (parse->row->cli_command != nullptr) {
    parse->args = p;
  }
  parse->command_kind = 0;
  return parse;
}

int mi_getopt_long(const char *prefix, int argc, char **argv, const mi_option *opts, int *oind,
                   char **oarg, bool error_on_unknown) {
  int i = *oind;
  if (i < 0 || i > argc)
    raise_internal_error(zek_source_file, __LINE__, "mi_getopt_long: oind out of bounds");
  if (i == argc) return -1;
  const char *arg = argv[i];
  if (std::strcmp(arg, "--") == 0) {
    *oind = i + 1;
    *oarg = nullptr;
    return -1;
  }
  if (arg[0] != '-') {
    *oarg = nullptr;
    return -1;
  }
  for (const mi_option *o = opts; o && o->name; ++o) {
    if (std::strcmp(arg + 1, o->name) != 0) continue;
    if (o->takes_argument) {
      if (i + 1 >= argc) raise_error("%s: Option %s requires an argument", prefix, arg);
      *oarg = argv[i + 1];
      *oind = i + 2;
    } else {
      *oarg = nullptr;
      *oind = i + 1;
    }
    return o->index;
  }
  if (error_on_unknown) raise_error("%s: Unknown option ``%s''", prefix, arg + 1);
  return -1;
}

int mi_getopt_strict(const char *prefix, int argc, char **argv, const mi_option *opts, int *oind,
                     char **oarg) {
  return mi_getopt_long(prefix, argc, argv, opts, oind, oarg, true);
}

int mi_getopt_lenient(const char *prefix, int argc, char **argv, const mi_option *opts, int *oind,
                      char **oarg) {
  return mi_getopt_long(prefix, argc, argv, opts, oind, oarg, false);
}

bool mi_check_no_options(const char *prefix, int argc, char **argv) {
  static const mi_option none[] = {{nullptr, 0, 0}};
  int oind = 0;
  char *oarg = nullptr;
  return mi_getopt_strict(prefix, argc, argv, none, &oind, &oarg) == -1;
}

print_values mi_read_print_values(const char *text) {
  if (std::strcmp(text, "0") == 0 || std::strcmp(text, "--no-values") == 0) return PRINT_NO_VALUES;
  if (std::strcmp(text, "1") == 0 || std::strcmp(text, "--all-values") == 0)
    return PRINT_ALL_VALUES;
  if (std::strcmp(text, "2") == 0 || std::strcmp(text, "--simple-values") == 0)
    return PRINT_SIMPLE_VALUES;
  raise_error("Unknown value for PRINT_VALUES: must be: 0 or \"%s\", 1 or \"%s\", 2 or \"%s\"",
              "--no-values", "--all-values", "--simple-values");
}

frame_values_shown mi_values_shown(print_values values) {
  switch (values) {
    case PRINT_ALL_VALUES:
      return frame_values_shown::all;
    case PRINT_SIMPLE_VALUES:
      return frame_values_shown::simple;
    case PRINT_NO_VALUES:
      break;
  }
  return frame_values_shown::none;
}

size_t mi_read_max_results(const char *text) {
  errno = 0;
  char *end = nullptr;
  long long value = std::strtoll(text, &end, 10);
  if (*text == '\0' || *end != '\0' || errno == ERANGE || value < 0)
    raise_error("invalid value for --max-results argument");
  return static_cast<size_t>(value);
}
