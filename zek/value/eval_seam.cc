// The evaluator seam: a small evaluator over values (integer literals,
// $variables, unary - ! ~ +, * / % + - << >> < <= > >= == != & ^ | && ||,
// parentheses and assignment to a $variable), computing through the value
// layer's arithmetic in the target's types.
#include "zek/value/eval_seam.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/lang/builtin_types.h"
#include "zek/lang/types.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {

struct binary_operator {
  const char *text;
  int precedence;
  bool right_assoc;
};

// Longest spellings first, so that "<=" is not read as "<".
constexpr binary_operator binary_operators[] = {
    {"||", 2, false}, {"&&", 3, false}, {"==", 7, false}, {"!=", 7, false}, {"<=", 8, false},
    {">=", 8, false}, {"<<", 9, false}, {">>", 9, false}, {"=", 1, true},   {"|", 4, false},
    {"^", 5, false},  {"&", 6, false},  {"<", 8, false},  {">", 8, false},  {"+", 10, false},
    {"-", 10, false}, {"*", 11, false}, {"/", 11, false}, {"%", 11, false},
};

constexpr int unary_precedence = 12;

// An operator waiting on the stack: a binary one, a unary one (its
// spelling's first character) or an open parenthesis.
struct pending {
  enum { binary, unary, paren } kind;
  const binary_operator *op;
  char unary_op;
};

// Operator precedence with explicit stacks: nesting costs heap, never
// host stack.
class evaluator {
 public:
  explicit evaluator(const char *text)
      : m_p(text), m_types(arch_builtin_types(current_architecture())) {}

  value *run() {
    bool expect_operand = true;
    for (;;) {
      skip();
      if (expect_operand) {
        if (*m_p == '(') {
          ++m_p;
          m_ops.push_back({pending::paren, nullptr, 0});
        } else if (*m_p && std::strchr("-+!~", *m_p)) {
          m_ops.push_back({pending::unary, nullptr, *m_p++});
        } else {
          m_values.push_back(operand());
          expect_operand = false;
        }
        continue;
      }
      if (!*m_p) break;
      if (*m_p == ')') {
        const char *at = m_p;
        while (!m_ops.empty() && m_ops.back().kind != pending::paren) apply_top();
        if (m_ops.empty()) raise_error("A syntax error in expression, near `%s'.", at);
        m_ops.pop_back();
        ++m_p;
        continue;
      }
      const binary_operator *op = binary_at();
      if (!op) raise_error("A syntax error in expression, near `%s'.", m_p);
      m_p += std::strlen(op->text);
      while (!m_ops.empty() && m_ops.back().kind != pending::paren) {
        int top =
            m_ops.back().kind == pending::unary ? unary_precedence : m_ops.back().op->precedence;
        if (top > op->precedence || (top == op->precedence && !op->right_assoc))
          apply_top();
        else
          break;
      }
      m_ops.push_back({pending::binary, op, 0});
      expect_operand = true;
    }
    while (!m_ops.empty()) {
      if (m_ops.back().kind == pending::paren)
        raise_error("A syntax error in expression, near `'.");
      apply_top();
    }
    value *result = m_values.back();
    if (is_void(result)) {
      if (m_void_ok && m_lone_variable) {
        lone_void = true;
        return result;
      }
      void_error();
    }
    return result;
  }

  // Set when the whole expression was one void variable.
  bool lone_void = false;
  bool m_void_ok = false;

 private:
  void skip() {
    while (*m_p == ' ' || *m_p == '\t') ++m_p;
  }

  const binary_operator *binary_at() const {
    for (const binary_operator &op : binary_operators)
      if (std::strncmp(m_p, op.text, std::strlen(op.text)) == 0) return &op;
    return nullptr;
  }

  static bool is_void(value *v) {
    return TYPE_CODE(check_typedef(value_type(v))) == TYPE_CODE_VOID;
  }
  [[noreturn]] static void void_error() {
    raise_error("Attempt to take contents of a non-pointer value.");
  }
  value *checked(value *v) {
    if (is_void(v)) void_error();
    return v;
  }

  value *truth(bool b) { return value_from_integer(m_types->bt_int, b ? 1 : 0); }

  void apply_top() {
    pending p = m_ops.back();
    m_ops.pop_back();
    m_lone_variable = false;
    if (p.kind == pending::unary) {
      value *v = checked(m_values.back());
      value *r;
      switch (p.unary_op) {
        case '-':
          r = value_negate(v);
          break;
        case '+':
          r = value_unary_plus(v);
          break;
        case '!':
          r = truth(value_is_false(v));
          break;
        default:
          r = value_bitwise_complement(v);
          break;
      }
      m_values.back() = r;
      return;
    }
    value *rhs = checked(m_values.back());
    m_values.pop_back();
    value *lhs = m_values.back();
    const char *t = p.op->text;
    value *r;
    if (t[0] == '=' && !t[1]) {
      r = value_assign(lhs, rhs);
    } else {
      checked(lhs);
      r = binary(t, lhs, rhs);
    }
    m_values.back() = r;
  }

  value *binary(const char *t, value *a, value *b) {
    if (!std::strcmp(t, "||")) return truth(!value_is_false(a) || !value_is_false(b));
    if (!std::strcmp(t, "&&")) return truth(!value_is_false(a) && !value_is_false(b));
    if (!std::strcmp(t, "==")) return truth(values_compare_equal(a, b));
    if (!std::strcmp(t, "!=")) return truth(!values_compare_equal(a, b));
    if (!std::strcmp(t, "<")) return truth(value_less_than(a, b));
    if (!std::strcmp(t, ">")) return truth(value_less_than(b, a));
    if (!std::strcmp(t, "<=")) return truth(!value_less_than(b, a));
    if (!std::strcmp(t, ">=")) return truth(!value_less_than(a, b));
    static const struct {
      const char *text;
      exp_opcode op;
    } arithmetic[] = {{"|", BINOP_BITWISE_IOR}, {"^", BINOP_BITWISE_XOR}, {"&", BINOP_BITWISE_AND},
                      {"<<", BINOP_LSH},        {">>", BINOP_RSH},        {"+", BINOP_ADD},
                      {"-", BINOP_SUB},         {"*", BINOP_MUL},         {"/", BINOP_DIV},
                      {"%", BINOP_REM}};
    for (const auto &entry : arithmetic)
      if (!std::strcmp(t, entry.text)) return value_binary_op(a, b, entry.op);
    raise_error("Invalid binary operation on numbers.");
  }

  // C's choice of type for an integer literal: the first of int, long,
  // long long (and their unsigned forms for hexadecimal and octal, or
  // with a u suffix) that holds it.
  value *literal(unsigned long long n, bool decimal, bool is_unsigned, int longs) {
    struct candidate {
      type *signed_type, *unsigned_type;
    };
    const candidate order[] = {{m_types->bt_int, m_types->bt_unsigned_int},
                               {m_types->bt_long, m_types->bt_unsigned_long},
                               {m_types->bt_long_long, m_types->bt_unsigned_long_long}};
    for (int i = longs; i < 3; ++i) {
      unsigned bits = static_cast<unsigned>(TYPE_LENGTH(order[i].signed_type) * 8);
      unsigned long long smax = bits >= 64 ? LLONG_MAX : (1ull << (bits - 1)) - 1;
      unsigned long long umax = bits >= 64 ? ULLONG_MAX : (1ull << bits) - 1;
      if (!is_unsigned && n <= smax)
        return value_from_integer(order[i].signed_type, static_cast<LONGEST>(n));
      if ((is_unsigned || !decimal) && n <= umax)
        return value_from_unsigned_integer(order[i].unsigned_type, n);
    }
    return value_from_unsigned_integer(m_types->bt_unsigned_long_long, n);
  }

  value *operand() {
    if (*m_p == '$') {
      m_lone_variable = m_values.empty() && m_ops.empty();
      ++m_p;
      const char *start = m_p;
      while (std::isalnum(static_cast<unsigned char>(*m_p)) || *m_p == '_') ++m_p;
      std::string name(start, static_cast<size_t>(m_p - start));
      return internalvar_value(current_architecture(), lookup_internalvar(name.c_str()));
    }
    if (std::isdigit(static_cast<unsigned char>(*m_p))) {
      const char *start = m_p;
      errno = 0;
      char *end = nullptr;
      unsigned long long n = std::strtoull(start, &end, 0);
      if (errno == ERANGE) raise_error("Numeric constant too large.");
      bool decimal = !(start[0] == '0' && end - start > 1);
      m_p = end;
      bool is_unsigned = false;
      int longs = 0;
      while (*m_p == 'u' || *m_p == 'U' || *m_p == 'l' || *m_p == 'L') {
        if (*m_p == 'u' || *m_p == 'U')
          is_unsigned = true;
        else if (longs < 2)
          ++longs;
        ++m_p;
      }
      if (std::isalnum(static_cast<unsigned char>(*m_p)) || *m_p == '_')
        raise_error("Invalid number \"%.*s\".", static_cast<int>(m_p - start + 1), start);
      return literal(n, decimal, is_unsigned, longs);
    }
    if (std::isalpha(static_cast<unsigned char>(*m_p)) || *m_p == '_')
      raise_error("No symbol table is loaded.  Use the \"file\" command.");
    if (!*m_p) raise_error("A syntax error in expression, near `'.");
    raise_error("A syntax error in expression, near `%s'.", m_p);
  }

  const char *m_p;
  const builtin_types *m_types;
  std::vector<value *> m_values;
  std::vector<pending> m_ops;
  bool m_lone_variable = false;
};

}  // namespace

int64_t parse_and_eval_long(const char *text) {
  // The intermediate values go when the number is out.
  scoped_value_mark mark;
  evaluator e(text ? text : "");
  return value_to_longest(e.run());
}

int64_t parse_and_eval_integer(const char *text, bool *is_void) {
  scoped_value_mark mark;
  evaluator e(text ? text : "");
  e.m_void_ok = true;
  value *v = e.run();
  *is_void = e.lone_void;
  return e.lone_void ? 0 : value_to_longest(v);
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
  init_values_module();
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
