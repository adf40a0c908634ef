// Argument parsing for command handlers.  Numbers may be value-history
// references or convenience variables holding integers.
#include "zek/cli/cli_utils.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "libmoru/strutil.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/cli/cli_hooks.h"
#include "zeksupport/errors.h"

// Turns the text of a command's arguments into numbers, ranges, keywords and words, mostly by
// moving a caller's cursor past what was read. The int parser answers bad input with 0, in some
// cases after printing a message, while the 64-bit parser raises an error and leaves the cursor
// where it was. number_or_range_parser builds on the int parser and keeps its place between calls,
// so a list such as "1 3-5" is read by asking finished_p before each next_number. number_in_list
// is that loop in full.
static const char zek_source_file[] = "zek/cli/cli-utils";

static bool is_white(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

static const char *skip_white(const char *p) {
  while (*p && is_white(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// A value-history reference: '$' alone, "$$", "$$N" or "$N".
static bool history_reference_at(const char *p) {
  if (*p != '$') return false;
  ++p;
  if (*p == '$') ++p;
  while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
  // A letter or underscore right after the digits makes this a variable name instead: "$12" and
  // "$$3" pass, "$1x" and "$foo" do not.
  return !(std::isalnum(static_cast<unsigned char>(*p)) || *p == '_');
}

static const char *variable_name_end(const char *p) {
  while (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_') ++p;
  return p;
}

// TRAILER is one extra character that may end the number; it is left unread, and '\0' adds nothing
// because the end of the string is accepted anyway. With '-', "5-7" gives 5 and the cursor stops
// on the '-'. Since 0 is also the failure value, a caller cannot tell a typed 0 from bad input.
int parse_number_with_trailer(const char **pp, int trailer) {
  const char *p = *pp;
  bool negative = false;
  int retval = 0;
  if (*p == '-') {
    ++p;
    negative = true;
  }
  if (*p == '$') {
    if (history_reference_at(p)) {
      LONGEST v = 0;
      // The hook is handed the address of p and has to move it past the reference, as nothing here
      // does so. If it reports failure, retval stays 0.
      if (convenience_variable_hooks().history_integer(p, &p, &v))
        retval = static_cast<int>(v);
      else
        stdout_puts_paged("History value must have integer type.\n");
    } else {
      const char *start = p + 1;
      const char *end = variable_name_end(start);
      std::string name(start, static_cast<size_t>(end - start));
      // Moved before the lookup, so a variable without an integer value is still consumed.
      p = end;
      int64_t v = 0;
      if (convenience_variable_hooks().internalvar_integer(name.c_str(), &v)) {
        retval = static_cast<int>(v);
      } else {
        stdout_puts_paged("Convenience variable must have integer value.\n");
        retval = 0;
      }
    }
  } else {
    const char *start = p;
    while (*p >= '0' && *p <= '9') ++p;
    // With no digit at all the whole word is skipped, so the cursor still moves on, and the result
    // is 0.
    if (p == start) {
      while (*p && !is_white(static_cast<unsigned char>(*p))) ++p;
      retval = 0;
    } else {
      // The base is fixed at 10, so "010" is 10 here but 8 in parse_ulongest_argument.
      retval = static_cast<int>(std::strtol(start, nullptr, 10));
    }
  }
  // Something is glued to the number: "12abc" gives 0, not 12, and the rest of the word is dropped
  // up to a blank or TRAILER.
  if (!(is_white(static_cast<unsigned char>(*p)) || *p == '\0' || *p == trailer)) {
    while (*p && !is_white(static_cast<unsigned char>(*p)) && *p != trailer) ++p;
    retval = 0;
  }
  p = skip_white(p);
  *pp = p;
  // Negated as 32-bit words: "-2147483648" stays the least int.
  return negative ? static_cast<int>(0u - static_cast<unsigned>(retval)) : retval;
}

int parse_number_argument(const char **pp) { return parse_number_with_trailer(pp, '\0'); }

int parse_number_argument(char **pp) {
  // A char ** does not convert to const char **, so the cursor goes through a const copy and is
  // written back.
  const char *p = *pp;
  int r = parse_number_with_trailer(&p, '\0');
  *pp = const_cast<char *>(p);
  return r;
}

// *PP is written after the last check, so any error raised here leaves the caller's cursor
// unmoved.
uint64_t parse_ulongest_argument(const char **pp, int trailer) {
  const char *p = *pp;
  uint64_t retval;
  if (*p == '$') {
    LONGEST v = 0;
    if (history_reference_at(p)) {
      if (!convenience_variable_hooks().history_integer(p, &p, &v))
        raise_error("History value must have integer type.");
    } else {
      const char *start = p + 1;
      const char *end = variable_name_end(start);
      std::string name(start, static_cast<size_t>(end - start));
      if (!convenience_variable_hooks().internalvar_integer(name.c_str(), &v))
        raise_error("Convenience variable $%s does not have integer value.", name.c_str());
      p = end;
    }
    // A negative value wraps around: -1 becomes 18446744073709551615.
    retval = static_cast<uint64_t>(v);
  } else {
    char *end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would be
    // taken for a failure of this call.
    errno = 0;
    // strtoull accepts a sign and leading blanks; a setting value does not.
    if (!std::isdigit(static_cast<unsigned char>(*p))) raise_error("Expected integer at: %s", p);
    // Base 0 goes by the prefix: "0x10" is 16 and "010" is 8.
    retval = std::strtoull(p, &end, 0);
    if (end == p) raise_error("Expected integer at: %s", p);
    if (errno == ERANGE) raise_error("Numeric constant too large.");
    p = end;
  }
  if (!(is_white(static_cast<unsigned char>(*p)) || *p == '\0' || *p == trailer))
    raise_error("Trailing junk at: %s", p);
  p = skip_white(p);
  *pp = p;
  return retval;
}

// The parser keeps a pointer to TEXT, not a copy, so the text must outlive it.
void number_or_range_parser::init(const char *text) {
  m_cur_tok = text;
  m_last_retval = 0;
  m_end_value = 0;
  m_end_ptr = nullptr;
  m_in_range = false;
}

// For "3-5" the first call parses both ends, stores 5 as the end value and returns 3; the next two
// calls parse nothing and count up to 4 and 5.
int number_or_range_parser::next_number() {
  if (m_in_range) {
    // A range may span all of int: the user can stop a long walk.
    check_quit();
    ++m_last_retval;
    if (m_last_retval == m_end_value) {
      // During a range the cursor rests on the '-'. It jumps behind the end value together with
      // the last number, so the next call parses fresh text.
      m_cur_tok = m_end_ptr;
      m_in_range = false;
    }
    return m_last_retval;
  }
  if (*m_cur_tok == '-') {
    if (std::isdigit(static_cast<unsigned char>(m_cur_tok[1]))) raise_error("negative value");
    if (m_cur_tok[1] == '$') {
      m_last_retval = parse_number_argument(&m_cur_tok);
      // The sign applies to the variable's value: with $x holding -4, "-$x" gives 4 and passes.
      if (m_last_retval < 0) raise_error("negative value");
      return m_last_retval;
    }
    // A '-' that begins neither a number nor a variable is not consumed. finished_p returns true
    // for it, so a loop that asks first stops before coming here.
    return m_last_retval;
  }
  m_last_retval = parse_number_with_trailer(&m_cur_tok, '-');
  if (*m_cur_tok == '-') {
    // "-x" after a blank is an option, not the end of a range.  Something
    // was consumed before the '-', so the character before it exists.
    bool option = is_white(static_cast<unsigned char>(m_cur_tok[-1])) &&
                  (std::isalpha(static_cast<unsigned char>(m_cur_tok[1])) || m_cur_tok[1] == '-' ||
                   m_cur_tok[1] == '\0');
    // "1-5", "1 -5" and "1 - 5" are ranges; "1 -x" leaves the cursor on the '-' for the caller's
    // option parsing.
    if (!option) {
      const char *p = skip_white(m_cur_tok + 1);
      m_end_value = parse_number_argument(&p);
      m_end_ptr = p;
      if (m_end_value < m_last_retval) raise_error("inverted range");
      // "4-4" yields 4 once. Range state would be wrong here, since the next call adds one before
      // comparing and would step past the end.
      if (m_end_value == m_last_retval) {
        m_cur_tok = m_end_ptr;
      } else {
        m_in_range = true;
      }
    }
  }
  return m_last_retval;
}

// END_VALUE must not be below START_VALUE, as the walk ends on equality. The cursor is not set
// here, and finished_p returns true at once if it is null or at the end of its text.
void number_or_range_parser::setup_range(int start_value, int end_value, const char *end_ptr) {
  zek_assert(start_value > 0);
  m_in_range = true;
  m_end_ptr = end_ptr;
  // next_number increments first, so starting one lower makes START_VALUE the first number
  // returned.
  m_last_retval = start_value - 1;
  m_end_value = end_value;
}

bool number_or_range_parser::finished_p() const {
  if (!m_cur_tok || *m_cur_tok == '\0') return true;
  if (m_in_range) return false;
  const char *p = m_cur_tok;
  if (std::isdigit(static_cast<unsigned char>(*p)) || *p == '$') return false;
  if (*p == '-' && (std::isdigit(static_cast<unsigned char>(p[1])) || p[1] == '$')) return false;
  return true;
}

// A null or empty LIST matches every number. The walk stops at the first match, so text after it
// is not checked.
bool number_in_list(const char *list, int number) {
  if (!list || !*list) return true;
  number_or_range_parser parser(list);
  if (parser.finished_p()) raise_error("Arguments must be numbers or '$' variables.");
  while (!parser.finished_p()) {
    int got = parser.next_number();
    // 0 is what the int parser returns for bad input, so it cannot be a list element.
    if (got == 0) raise_error("Arguments must be numbers or '$' variables.");
    if (got == number) return true;
  }
  return false;
}

bool consume_argument_keyword(const char **pp, const char *keyword, int len) {
  const char *p = *pp;
  if (std::strncmp(p, keyword, static_cast<size_t>(len)) != 0) return false;
  // The LEN equal characters before this index show that p[len] is still within the string. The
  // test keeps "-force" from matching "-forceful".
  if (p[len] != '\0' && !is_white(static_cast<unsigned char>(p[len]))) return false;
  *pp = skip_white(p + len);
  return true;
}

const char *strip_trailing_blanks(const char *start, const char *end) {
  while (end > start && is_white(static_cast<unsigned char>(end[-1]))) --end;
  return end;
}

// The cursor is left on the blank after the word, not past it. A null cursor or nothing but blanks
// gives an empty string.
std::string extract_argument_word(const char **pp) {
  if (!*pp) return std::string();
  const char *p = skip_white(*pp);
  if (!*p) {
    *pp = p;
    return std::string();
  }
  const char *start = p;
  while (*p && !is_white(static_cast<unsigned char>(*p))) ++p;
  *pp = p;
  return std::string(start, static_cast<size_t>(p - start));
}

std::string extract_argument_word(char **pp) {
  const char *p = *pp;
  std::string word = extract_argument_word(&p);
  *pp = const_cast<char *>(p);
  return word;
}

void error_unrecognized_option(const char *command, const char *args) {
  const char *p = args;
  // Just the first word of ARGS is quoted in the message.
  std::string word = extract_argument_word(&p);
  raise_error("Unrecognized option '%s' to %s command.  Try \"help %s\".", word.c_str(), command,
              command);
}

void check_qcs_flags(const char *which_command, const qcs_flags *flags) {
  if (flags->cont && flags->silent)
    raise_error("%s: -c and -s are mutually exclusive", which_command);
}

char *info_print_args_help_text(const char *prefix, const char *entity_kind, bool document_n_flag) {
  std::string text =
      std::string(prefix) + "If NAMEREGEXP is provided, only prints the " + entity_kind +
      " whose name\nmatches NAMEREGEXP.\nIf -t TYPEREGEXP is provided, only prints the " +
      entity_kind +
      " whose type\nmatches TYPEREGEXP.  Note that the matching is done with the type\n"
      "printed by the 'whatis' command.\nBy default, the command might produce headers "
      "and/or messages indicating\nwhy no " +
      entity_kind +
      " can be printed.\nThe flag -q disables the production of these headers and "
      "messages.";
  if (document_n_flag)
    text +=
        "\nBy default, the command will include non-debug symbols in the output;\n"
        "these can be excluded using the -n flag.";
  return checked_strdup(text.c_str());
}

void error_argument_required(const char *why) { raise_error("Argument required (%s).", why); }
