// The evaluator seam: a small integer evaluator
// (literals, $variables, unary - ! ~, * / % + - << >> < <= > >= == != & ^ |
// && ||, parentheses and assignment to a $variable).
#include "zek/value/eval_seam.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "zeksupport/errors.h"

namespace {

class evaluator {
 public:
  explicit evaluator(const char *text) : m_p(text) {
    while (*text == ' ' || *text == '\t') ++text;
    m_begin = text;
  }

  int64_t run() {
    int64_t v = assignment();
    skip();
    if (*m_p) raise_error("A syntax error in expression, near `%s'.", m_p);
    return v;
  }

  // Set when the whole expression was one void variable.
  bool lone_void = false;

 private:
  void skip() {
    while (*m_p == ' ' || *m_p == '\t') ++m_p;
  }
  bool accept(const char *op) {
    skip();
    size_t n = std::strlen(op);
    if (std::strncmp(m_p, op, n) != 0) return false;
    // Keep "<" from eating "<<" and "&" from eating "&&", and so on.
    if (n == 1 && (m_p[1] == op[0] || m_p[1] == '=') && std::strchr("<>&|=!", op[0])) return false;
    m_p += n;
    return true;
  }

  int64_t assignment() {
    skip();
    const char *start = m_p;
    if (*m_p == '$') {
      std::string name = variable_name();
      skip();
      if (*m_p == '=' && m_p[1] != '=') {
        ++m_p;
        int64_t v = assignment();
        set_internalvar_integer(lookup_internalvar(name.c_str()), v);
        return v;
      }
      m_p = start;
    }
    return logical_or();
  }
  int64_t logical_or() {
    int64_t v = logical_and();
    while (accept("||")) {
      int64_t r = logical_and();
      v = (v || r) ? 1 : 0;
    }
    return v;
  }
  int64_t logical_and() {
    int64_t v = bit_or();
    while (accept("&&")) {
      int64_t r = bit_or();
      v = (v && r) ? 1 : 0;
    }
    return v;
  }
  int64_t bit_or() {
    int64_t v = bit_xor();
    while (accept("|")) v |= bit_xor();
    return v;
  }
  int64_t bit_xor() {
    int64_t v = bit_and();
    while (accept("^")) v ^= bit_and();
    return v;
  }
  int64_t bit_and() {
    int64_t v = equality();
    while (accept("&")) v &= equality();
    return v;
  }
  int64_t equality() {
    int64_t v = relational();
    for (;;) {
      if (accept("=="))
        v = v == relational();
      else if (accept("!="))
        v = v != relational();
      else
        return v;
    }
  }
  int64_t relational() {
    int64_t v = shift();
    for (;;) {
      if (accept("<="))
        v = v <= shift();
      else if (accept(">="))
        v = v >= shift();
      else if (accept("<"))
        v = v < shift();
      else if (accept(">"))
        v = v > shift();
      else
        return v;
    }
  }
  int64_t shift() {
    int64_t v = additive();
    for (;;) {
      if (accept("<<"))
        v = static_cast<int64_t>(static_cast<uint64_t>(v) << (additive() & 63));
      else if (accept(">>"))
        v >>= (additive() & 63);
      else
        return v;
    }
  }
  int64_t additive() {
    int64_t v = multiplicative();
    for (;;) {
      if (accept("+"))
        v = static_cast<int64_t>(static_cast<uint64_t>(v) +
                                 static_cast<uint64_t>(multiplicative()));
      else if (accept("-"))
        v = static_cast<int64_t>(static_cast<uint64_t>(v) -
                                 static_cast<uint64_t>(multiplicative()));
      else
        return v;
    }
  }
  int64_t multiplicative() {
    int64_t v = unary();
    for (;;) {
      if (accept("*")) {
        v = static_cast<int64_t>(static_cast<uint64_t>(v) * static_cast<uint64_t>(unary()));
      } else if (accept("/") || accept("%")) {
        bool div = m_p[-1] == '/';
        int64_t r = unary();
        if (r == 0) raise_error("Division by zero");
        if (r == -1) {
          v = div ? static_cast<int64_t>(0 - static_cast<uint64_t>(v)) : 0;
        } else {
          v = div ? v / r : v % r;
        }
      } else {
        return v;
      }
    }
  }
  int64_t unary() {
    skip();
    if (accept("-")) return static_cast<int64_t>(0 - static_cast<uint64_t>(unary()));
    if (accept("+")) return unary();
    if (accept("!")) return !unary();
    if (accept("~")) return ~unary();
    return primary();
  }
  std::string variable_name() {
    ++m_p;  // '$'
    const char *start = m_p;
    while (std::isalnum(static_cast<unsigned char>(*m_p)) || *m_p == '_') ++m_p;
    return std::string(start, static_cast<size_t>(m_p - start));
  }
  int64_t primary() {
    skip();
    if (*m_p == '(') {
      ++m_p;
      int64_t v = assignment();
      skip();
      if (*m_p != ')') raise_error("A syntax error in expression, near `%s'.", m_p);
      ++m_p;
      return v;
    }
    if (*m_p == '$') {
      bool first = m_p == m_begin;
      std::string name = variable_name();
      int64_t v = 0;
      if (!get_internalvar_integer(lookup_internalvar(name.c_str()), &v)) {
        skip();
        if (!*m_p && m_void_ok && first) {
          lone_void = true;
          return 0;
        }
        raise_error("Attempt to take contents of a non-pointer value.");
      }
      return v;
    }
    if (std::isdigit(static_cast<unsigned char>(*m_p))) {
      const char *start = m_p;
      errno = 0;
      char *end = nullptr;
      unsigned long long v = std::strtoull(start, &end, 0);
      if (errno == ERANGE) raise_error("Numeric constant too large.");
      m_p = end;
      while (*m_p == 'u' || *m_p == 'U' || *m_p == 'l' || *m_p == 'L') ++m_p;
      if (std::isalnum(static_cast<unsigned char>(*m_p)) || *m_p == '_')
        raise_error("Invalid number \"%.*s\".", static_cast<int>(m_p - start + 1), start);
      return static_cast<int64_t>(v);
    }
    if (std::isalpha(static_cast<unsigned char>(*m_p)) || *m_p == '_')
      raise_error("No symbol table is loaded.  Use the \"file\" command.");
    if (!*m_p) raise_error("A syntax error in expression, near `'.");
    raise_error("A syntax error in expression, near `%s'.", m_p);
  }

  const char *m_p;
  const char *m_begin;

 public:
  bool m_void_ok = false;
};

}  // namespace

int64_t parse_and_eval_long(const char *text) {
  evaluator e(text ? text : "");
  return e.run();
}

int64_t parse_and_eval_integer(const char *text, bool *is_void) {
  evaluator e(text ? text : "");
  e.m_void_ok = true;
  int64_t v = e.run();
  *is_void = e.lone_void;
  return v;
}

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"

static void set_command(const char *exp, int) {
  if (!exp || !*exp) {
    raise_error("Argument required (expression to compute).");
  }
  parse_and_eval_long(exp);
}

void _initialize_values() {
  _initialize_value_object();
  add_prefix_command("set", class_data, set_command,
                     "Evaluate expression EXP and assign result to variable VAR.\nUsage: set VAR = "
                     "EXP\nThis uses assignment syntax appropriate for the current language\n(VAR "
                     "= EXP or VAR := EXP for example).\nVAR may be a debugger \"convenience\" "
                     "variable (names starting\nwith $), a register (a few standard names "
                     "starting with $), or an actual\nvariable in the program being debugged.  "
                     "EXP is any valid expression.\nUse \"set variable\" for variables with "
                     "names identical to set subcommands.\n\nWith a subcommand, this command "
                     "modifies parts of the zek environment.\nYou can see these environment "
                     "settings with the \"show\" command.",
                     &setlist, "set ", 1, &cmdlist);
}
