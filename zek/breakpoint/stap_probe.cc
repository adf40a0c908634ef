// SystemTap probes: reading "stapsdt" note descriptors into probes (every
// offset checked through the byte cursor), the semaphores a breakpoint on
// a probe counts up and down, and the argument-text parser driven by the
// architecture's prefix and suffix lists.
#include "zek/breakpoint/stap_probe.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vof/elf_info.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/arch/ax.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/user_regs.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/session_reset.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/target/target.h"
#include "zek/support/ui.h"
#include "zek/value/eval.h"
#include "zek/value/expprint.h"
#include "zek/value/value.h"
#include "zeksupport/errors.h"
#include "zek/support/utils.h"

// Raised by "set debug stap-expression". Nonzero makes parse_arguments print each argument's
// expression twice, before and after its conversion to prefix form.
unsigned int stap_expression_debug = 0;

namespace {

constexpr char zek_source_file[] = "zek/stap-probe";

// Binding strength, weakest first; the parser compares these values with < and <=, so the order of
// the enumerators is the grammar. Bitwise operators bind tighter than addition and comparison, as
// in GNU assembler expressions and unlike C: 1+1|1 groups as 1+(1|1), which is 2, where C would
// give 3. NONE is the starting threshold, below that of the binary operators, so a fresh parse
// accepts them.
enum stap_operand_prec {
  STAP_OPERAND_PREC_NONE = 0,
  STAP_OPERAND_PREC_LOGICAL_OR,
  STAP_OPERAND_PREC_LOGICAL_AND,
  STAP_OPERAND_PREC_ADD_CMP,
  STAP_OPERAND_PREC_BITWISE,
  STAP_OPERAND_PREC_MUL,
};

// Ties the stap kind into the generic probe code: the location keywords that select it, the reader
// that fills the probe list, and the extra column of its info table. The header list here and
// info_column_values must keep the same length and order.
class stap_ops final : public static_probe_ops {
 public:
  bool matches_location_keyword(const char **text) const override {
    static const char *const keywords[] = {"-pstap", "-probe-stap", nullptr};
    return probe_keyword_matches(text, keywords);
  }
  void read_probes(probe_vector *probes, objfile *of) const override;
  const char *kind_name() const override { return "stap"; }
  std::vector<probe_column> info_column_headers() const override {
    return {{"semaphore", "Semaphore"}};
  }
};

const stap_ops stap_kind;

// Stops at the terminating NUL, which is not a space. The cast keeps isspace defined for bytes
// above 127 where char is signed.
const char *skip_spaces(const char *p) {
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// Whether TEXT starts with one of LIST (case-insensitively), the match in
// *FOUND.  Without a list every text starts with the empty string.
bool starts_with_one_of(const char *text, const char *const *list, const char **found) {
  if (list == nullptr) {
    if (found) *found = "";
    return true;
  }
  // The first match wins, not the longest, so where one entry begins another, the longer must come
  // first in the architecture's list. An empty entry matches whatever follows it in the text.
  for (const char *const *p = list; *p; ++p)
    if (strncasecmp(text, *p, std::strlen(*p)) == 0) {
      if (found) *found = *p;
      return true;
    }
  return false;
}

// Integers are the exception: without a list, or with an empty entry, the
// text must start with a digit.
bool check_integer_prefix(zekarch *arch, const char *text, const char **found) {
  const char *const *list = zekarch_stap_integer_prefixes(arch);
  bool digit = std::isdigit(static_cast<unsigned char>(*text)) != 0;
  if (list == nullptr) {
    if (found) *found = "";
    return digit;
  }
  // With a list holding only "$", "$5" matches and a bare "5" does not; an empty entry in the list
  // is what admits bare digits. An empty match requires a digit because it would otherwise claim
  // register names and parentheses as integers.
  for (const char *const *p = list; *p; ++p) {
    if (**p == '\0') {
      if (digit) {
        if (found) *found = *p;
        return true;
      }
    } else if (strncasecmp(text, *p, std::strlen(*p)) == 0) {
      if (found) *found = *p;
      return true;
    }
  }
  return false;
}

bool check_integer_suffix(zekarch *a, const char *t, const char **f) {
  return starts_with_one_of(t, zekarch_stap_integer_suffixes(a), f);
}
bool check_register_prefix(zekarch *a, const char *t, const char **f) {
  return starts_with_one_of(t, zekarch_stap_register_prefixes(a), f);
}
bool check_register_suffix(zekarch *a, const char *t, const char **f) {
  return starts_with_one_of(t, zekarch_stap_register_suffixes(a), f);
}
bool check_indirection_prefix(zekarch *a, const char *t, const char **f) {
  return starts_with_one_of(t, zekarch_stap_register_indirection_prefixes(a), f);
}
bool check_indirection_suffix(zekarch *a, const char *t, const char **f) {
  return starts_with_one_of(t, zekarch_stap_register_indirection_suffixes(a), f);
}

// An argument with no size given is taken as unsigned and as wide as an address. The switch has no
// default, so a compiler can point out an enumerator that is added without a case.
type *argument_type_for(zekarch *arch, stap_arg_bitness b) {
  const builtin_types *bt = arch_builtin_types(arch);
  switch (b) {
    case BITNESS_UNSPECIFIED:
      return zekarch_addr_bit(arch) == 32 ? bt->bt_uint32 : bt->bt_uint64;
    case BITNESS_U8:
      return bt->bt_uint8;
    case BITNESS_S8:
      return bt->bt_int8;
    case BITNESS_U16:
      return bt->bt_uint16;
    case BITNESS_S16:
      return bt->bt_int16;
    case BITNESS_U32:
      return bt->bt_uint32;
    case BITNESS_S32:
      return bt->bt_int32;
    case BITNESS_U64:
      return bt->bt_uint64;
    case BITNESS_S64:
      return bt->bt_int64;
  }
  zek_assert_not_reached("unknown bitness");
}

// Constants go in with the architecture's long type, whatever the argument's size; the cast that
// parse_arguments adds around the whole expression settles the final type. The opcode is written
// on both sides of the operands, as for casts and registers.
void emit_long(stap_parse_info *p, LONGEST n) {
  emit_opcode(&p->pstate, OP_LONG);
  emit_type(&p->pstate, arch_builtin_types(p->zekarch_of)->bt_long);
  emit_long_constant(&p->pstate, n);
  emit_opcode(&p->pstate, OP_LONG);
}

void emit_cast(expr_builder *b, type *t) {
  emit_opcode(b, UNOP_CAST);
  emit_type(b, t);
  emit_opcode(b, UNOP_CAST);
}

// Only peeks at the text. A single "=" is no operator, which is what lets read_operator take two
// characters for "=" without checking the second; callers must therefore ask here first.
bool is_operator(const char *op) {
  switch (*op) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '^':
    case '!':
    case '&':
    case '|':
    case '<':
    case '>':
      return true;
    case '=':
      return op[1] == '=';
    default:
      return false;
  }
}

// Reads the operator at *S, moving past it; two-character operators first.
exp_opcode read_operator(const char **s) {
  const char *c = *s;
  int len = 1;
  exp_opcode op;
  switch (*c) {
    case '|':
      if (c[1] == '|') {
        op = BINOP_LOGICAL_OR;
        len = 2;
      } else {
        op = BINOP_BITWISE_IOR;
      }
      break;
    case '&':
      if (c[1] == '&') {
        op = BINOP_LOGICAL_AND;
        len = 2;
      } else {
        op = BINOP_BITWISE_AND;
      }
      break;
    case '=':
      op = BINOP_EQUAL;
      len = 2;
      break;
    case '<':
      // Not-equal is spelt "<>", as in assembler expressions, so it has to be tested before a
      // plain "<" is accepted.
      if (c[1] == '>') {
        op = BINOP_NOTEQUAL;
        len = 2;
      } else if (c[1] == '=') {
        op = BINOP_LEQ;
        len = 2;
      } else if (c[1] == '<') {
        op = BINOP_LSH;
        len = 2;
      } else {
        op = BINOP_LESS;
      }
      break;
    case '>':
      if (c[1] == '=') {
        op = BINOP_GEQ;
        len = 2;
      } else if (c[1] == '>') {
        op = BINOP_RSH;
        len = 2;
      } else {
        op = BINOP_GTR;
      }
      break;
    case '+':
      op = BINOP_ADD;
      break;
    case '-':
      op = BINOP_SUB;
      break;
    case '*':
      op = BINOP_MUL;
      break;
    case '/':
      op = BINOP_DIV;
      break;
    case '%':
      op = BINOP_REM;
      break;
    case '^':
      op = BINOP_BITWISE_XOR;
      break;
    case '!':
      op = UNOP_LOGICAL_NOT;
      break;
    default:
      // Raised before the caller's pointer moves, so the message shows the text from the bad
      // character on.
      raise_error("Invalid opcode in expression `%s' for SystemTap probe", c);
  }
  *s += len;
  return op;
}

// Shifts rank with multiplication, so 1+2<<3 groups as 1+(2<<3), which is 17. Comparisons share a
// level with addition and group from the left with it: 1+2==3 is (1+2)==3, but 3==1+2 is (3==1)+2.
stap_operand_prec precedence_of(exp_opcode op) {
  switch (op) {
    case BINOP_LOGICAL_OR:
      return STAP_OPERAND_PREC_LOGICAL_OR;
    case BINOP_LOGICAL_AND:
      return STAP_OPERAND_PREC_LOGICAL_AND;
    case BINOP_ADD:
    case BINOP_SUB:
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
    case BINOP_LESS:
    case BINOP_LEQ:
    case BINOP_GTR:
    case BINOP_GEQ:
      return STAP_OPERAND_PREC_ADD_CMP;
    case BINOP_BITWISE_AND:
    case BINOP_BITWISE_IOR:
    case BINOP_BITWISE_XOR:
    case UNOP_LOGICAL_NOT:
      return STAP_OPERAND_PREC_BITWISE;
    case BINOP_MUL:
    case BINOP_DIV:
    case BINOP_REM:
    case BINOP_LSH:
    case BINOP_RSH:
      return STAP_OPERAND_PREC_MUL;
    default:
      return STAP_OPERAND_PREC_NONE;
  }
}

// strtol also takes a leading sign, so the text after an integer prefix may be "-8". With no
// digits it returns 0 and leaves the pointer where it was; a number too large for long is clamped
// to the limit.
LONGEST read_decimal(const char **p) {
  char *end = nullptr;
  long n = std::strtol(*p, &end, 10);
  *p = end;
  return n;
}

void parse_argument_1(stap_parse_info *p, bool has_lhs, stap_operand_prec prec);
void parse_single_operand(stap_parse_info *p);

// Reads a register, optionally with a displacement and an indirection, and emits it in postfix
// order. With "(" and "%" as prefixes and ")" closing the indirection, "-8(%rbp)" becomes 8,
// negate, rbp, add, cast to pointer, dereference. The displacement goes first because it comes
// first in the text, and the addition follows once both operands are out.
void parse_register_operand(stap_parse_info *p) {
  zekarch *arch = p->zekarch_of;
  bool got_minus = false, disp_p = false, indirect_p = false;
  if (*p->arg == '-' || *p->arg == '+') {
    got_minus = *p->arg == '-';
    ++p->arg;
  }
  if (std::isdigit(static_cast<unsigned char>(*p->arg))) {
    disp_p = true;
    emit_long(p, read_decimal(&p->arg));
    if (got_minus) emit_opcode(&p->pstate, UNOP_NEG);
  }
  const char *found = nullptr;
  if (check_indirection_prefix(arch, p->arg, &found)) {
    indirect_p = true;
    p->arg += std::strlen(found);
  }
  // A number directly before a register means nothing without an indirection, and the register
  // alone would leave the constant in the expression without an operator to use it.
  if (disp_p && !indirect_p)
    raise_error("Invalid register displacement syntax on expression `%s'.", p->saved_arg);
  if (check_register_prefix(arch, p->arg, &found)) p->arg += std::strlen(found);

  const char *start = p->arg;
  while (std::isalnum(static_cast<unsigned char>(*p->arg))) ++p->arg;
  std::string regname;
  // Some assemblers write registers as bare numbers. Those get the debugger's own prefix and
  // suffix so that the lookup can find them: with prefix "r", register 3 is looked up as "r3". A
  // name that starts with a letter is used unchanged.
  bool numeric = std::isdigit(static_cast<unsigned char>(*start)) != 0;
  if (numeric && zekarch_stap_zek_register_prefix(arch))
    regname += zekarch_stap_zek_register_prefix(arch);
  regname.append(start, static_cast<size_t>(p->arg - start));
  if (numeric && zekarch_stap_zek_register_suffix(arch))
    regname += zekarch_stap_zek_register_suffix(arch);

  int regnum = register_number_by_name(arch, regname.c_str(), static_cast<int>(regname.size()));
  if (regnum == -1)
    raise_error("Invalid register name `%s' on expression `%s'.", regname.c_str(), p->saved_arg);
  // The architecture may substitute another register, for instance to suit the argument's size.
  // The new name is checked too, and a bad one is an internal error, because it came from the
  // architecture's code and not from the probe text.
  if (zekarch_stap_adjust_register_p(arch)) {
    std::string adjusted = zekarch_stap_adjust_register(arch, p, regname, regnum);
    if (adjusted != regname) {
      if (register_number_by_name(arch, adjusted.c_str(), static_cast<int>(adjusted.size())) == -1)
        raise_internal_error(zek_source_file, __LINE__,
                             "Invalid register name '%s' after replacing it (previous name was "
                             "'%s')",
                             adjusted.c_str(), regname.c_str());
      regname = adjusted;
    }
  }

  emit_opcode(&p->pstate, OP_REGISTER);
  emit_string(&p->pstate, {regname.c_str(), static_cast<int>(regname.size())});
  emit_opcode(&p->pstate, OP_REGISTER);
  if (indirect_p) {
    if (disp_p) emit_opcode(&p->pstate, BINOP_ADD);
    // The cast must precede the dereference: the argument's type decides how many bytes are read
    // and with which sign. For a signed 4-byte argument the address is read as a pointer to int32.
    emit_cast(&p->pstate, pointer_type_of(p->arg_type));
    emit_opcode(&p->pstate, UNOP_IND);
  }

  // Suffixes are consumed in the reverse of the prefix order, the register's before the
  // indirection's. Both checks succeed with an empty match on an architecture that has no such
  // list.
  if (check_register_suffix(arch, p->arg, &found))
    p->arg += std::strlen(found);
  else
    raise_error("Missing register name suffix on expression `%s'.", p->saved_arg);
  if (indirect_p) {
    if (check_indirection_suffix(arch, p->arg, &found))
      p->arg += std::strlen(found);
    else
      raise_error("Missing indirection suffix on expression `%s'.", p->saved_arg);
  }
}

// A suffix is demanded only where the architecture lists some; without a list the empty string
// matches and nothing is consumed.
void require_integer_suffix(stap_parse_info *p) {
  const char *found = nullptr;
  if (check_integer_suffix(p->zekarch_of, p->arg, &found))
    p->arg += std::strlen(found);
  else
    raise_error("Invalid constant suffix on expression `%s'.", p->saved_arg);
}

// Parses one operand with its unary signs, choosing between constant and register by looking
// ahead. With "$" as the only integer prefix, "$8" is a constant, "8(%rsp)" is a displacement, and
// a bare "8" raises an error.
void parse_single_operand(stap_parse_info *p) {
  zekarch *arch = p->zekarch_of;
  // The architecture's own syntax gets the first try. A nonzero result means the operand is done,
  // so nothing more may be emitted for it.
  if (zekarch_stap_parse_special_token_p(arch) && zekarch_stap_parse_special_token(arch, p) != 0)
    return;

  const char *found = nullptr;
  char c = *p->arg;
  if (c == '-' || c == '~' || c == '+') {
    const char *tmp = p->arg + 1;
    if (p->inside_paren_p) tmp = skip_spaces(tmp);
    // A sign before digits may belong to a displacement. In "-8(%rbp)" it negates only the 8, so
    // the text goes whole to parse_register_operand; treating it as a unary minus here would
    // negate the value loaded from memory instead.
    if (std::isdigit(static_cast<unsigned char>(*tmp))) {
      while (std::isdigit(static_cast<unsigned char>(*tmp))) ++tmp;
      if (check_indirection_prefix(arch, tmp, nullptr)) {
        if (c == '~')
          raise_error("Invalid operator `%c' for register displacement on expression `%s'.", c,
                      p->saved_arg);
        parse_register_operand(p);
        return;
      }
    }
    // Here the sign applies to a full operand, which is parsed first because the output is
    // postfix: "-%eax" emits the register and then the negation. A plus emits nothing.
    ++p->arg;
    parse_single_operand(p);
    if (c == '-')
      emit_opcode(&p->pstate, UNOP_NEG);
    else if (c == '~')
      emit_opcode(&p->pstate, UNOP_COMPLEMENT);
  } else if (std::isdigit(static_cast<unsigned char>(c))) {
    // The number is read through a copy of the pointer, since what follows it decides its role. If
    // it proves to be a displacement, p->arg must still stand at its first digit for
    // parse_register_operand to read it again.
    const char *start = p->arg;
    const char *tmp = start;
    LONGEST number = read_decimal(&tmp);
    if (p->inside_paren_p) tmp = skip_spaces(tmp);
    if (check_integer_prefix(arch, start, nullptr) &&
        !check_indirection_prefix(arch, tmp, nullptr)) {
      emit_long(p, number);
      p->arg = tmp;
      require_integer_suffix(p);
    } else if (check_indirection_prefix(arch, tmp, nullptr)) {
      parse_register_operand(p);
    } else {
      raise_error("Unknown numeric token on expression `%s'.", p->saved_arg);
    }
  } else if (check_integer_prefix(arch, p->arg, &found)) {
    p->arg += std::strlen(found);
    emit_long(p, read_decimal(&p->arg));
    require_integer_suffix(p);
  } else if (check_register_prefix(arch, p->arg, nullptr) ||
             check_indirection_prefix(arch, p->arg, nullptr)) {
    parse_register_operand(p);
  } else {
    raise_error("Operator `%c' not recognized on expression `%s'.", *p->arg, p->saved_arg);
  }
}

// Parses either one operand or a parenthesized subexpression. It needs the architecture's
// single-operand hook, which arguments_evaluable tests for.
void parse_argument_conditionally(stap_parse_info *p) {
  zekarch *arch = p->zekarch_of;
  zek_assert(zekarch_stap_is_single_operand_p(arch));
  char c = *p->arg;
  // The hook is asked before "(" is taken as grouping, because on some architectures a parenthesis
  // also opens an indirection: "(%rax)" is then one operand that reads memory, while "(1+2)" is a
  // subexpression.
  if (c == '-' || c == '~' || c == '+' || std::isdigit(static_cast<unsigned char>(c)) ||
      zekarch_stap_is_single_operand(arch, p->arg)) {
    parse_single_operand(p);
  } else if (c == '(') {
    ++p->arg;
    p->arg = skip_spaces(p->arg);
    // This is a depth, not a flag. Spaces may be skipped while it is above zero; at depth zero a
    // space ends the argument, so skipping one there would run two arguments together.
    ++p->inside_paren_p;
    parse_argument_1(p, false, STAP_OPERAND_PREC_NONE);
    --p->inside_paren_p;
    if (*p->arg != ')') raise_error("Missign close-paren on expression `%s'.", p->saved_arg);
    ++p->arg;
    // The depth has already dropped, so spaces after ")" are skipped only inside an outer pair.
    // After the outermost one they must stay, to end the argument.
    if (p->inside_paren_p) p->arg = skip_spaces(p->arg);
  } else {
    raise_error("Cannot parse expression `%s'.", p->saved_arg);
  }
}

// Operator-precedence parser that emits postfix. With HAS_LHS the left operand is already emitted
// and parsing starts at an operator; operators weaker than PREC are left to the caller. For 1+2*3
// it emits 1 and 2, sees that "*" binds tighter than "+", and recurses to emit 3 and multiply
// before it adds.
void parse_argument_1(stap_parse_info *p, bool has_lhs, stap_operand_prec prec) {
  zek_assert(p->arg != nullptr);
  if (p->inside_paren_p) p->arg = skip_spaces(p->arg);
  if (!has_lhs) parse_argument_conditionally(p);

  while (*p->arg != '\0' && *p->arg != ')' && !std::isspace(static_cast<unsigned char>(*p->arg))) {
    if (!is_operator(p->arg))
      raise_error("Invalid operator `%c' on expression `%s'.", *p->arg, p->saved_arg);
    // Read through a copy, so that an operator too weak for this level stays unread. In 1+2*3-4
    // the inner call stops at "-" without consuming it, and the outer loop takes it up after
    // emitting the addition.
    const char *tmp = p->arg;
    exp_opcode opcode = read_operator(&tmp);
    // A unary operator between two operands would leave one of them
    // without a parent in the expression.
    if (opcode == UNOP_LOGICAL_NOT)
      raise_error("Invalid operator `%c' on expression `%s'.", *p->arg, p->saved_arg);
    stap_operand_prec cur_prec = precedence_of(opcode);
    if (cur_prec < prec) break;
    p->arg = tmp;
    if (p->inside_paren_p) p->arg = skip_spaces(p->arg);
    parse_argument_conditionally(p);
    // Operators that bind tighter than this one take the right operand
    // first; an equal one waits, so that chains group from the left.
    while (*p->arg != '\0' && is_operator(p->arg)) {
      const char *look = p->arg;
      stap_operand_prec lookahead_prec = precedence_of(read_operator(&look));
      // For 5-2-1 the second "-" is equal to the first, so the loop stops, 5-2 is emitted, and the
      // outer loop subtracts 1 to give 2. Recursing on equal strength would compute 5-(2-1), which
      // is 4.
      if (lookahead_prec <= cur_prec) break;
      parse_argument_1(p, true, lookahead_prec);
    }
    emit_opcode(&p->pstate, opcode);
  }
}

}  // namespace

// Gives other files access to the object in the unnamed namespace. It is the same object that
// kind_ops returns, so the two can be compared by address.
const static_probe_ops &stap_static_probe_ops = stap_kind;

stap_parse_info::stap_parse_info(const char *text, type *type_of_arg, zekarch *arch)
    : arg(text),
      pstate(&c_language_defn, arch),
      saved_arg(text),
      arg_type(type_of_arg),
      zekarch_of(arch) {}

// Splits the text at spaces into arguments of the form N@OP, where N is a size in bytes and a
// minus marks it signed. "-4@%eax 8@$5" yields a signed 32-bit register and an unsigned 64-bit
// constant. Each gets its own parser state, and the next one starts where the last stopped.
void stap_probe::parse_arguments(zekarch *for_arch) {
  zek_assert(!m_have_parsed_args);
  // Set before any parsing, so the text is read at most once: if it raises an error or has an
  // unknown size, later calls see only the arguments stored up to then.
  m_have_parsed_args = true;
  if (m_args_text.empty() || m_args_text[0] == ':') return;
  // The text ends at its NUL inside the note, which the reader checked.
  std::string text(m_args_text);
  const char *cur = text.c_str();
  while (*cur != '\0') {
    stap_arg_bitness bitness = BITNESS_UNSPECIFIED;
    bool got_minus = false;
    // The tests run left to right and stop at the NUL, so a short text is not read past its end.
    // Without the "@" a leading digit or minus belongs to the operand itself, as in "-8(%rbp)".
    if ((std::isdigit(static_cast<unsigned char>(cur[0])) && cur[1] == '@') ||
        (cur[0] == '-' && std::isdigit(static_cast<unsigned char>(cur[1])) && cur[2] == '@')) {
      if (*cur == '-') {
        got_minus = true;
        ++cur;
      }
      switch (*cur) {
        case '1':
          bitness = got_minus ? BITNESS_S8 : BITNESS_U8;
          break;
        case '2':
          bitness = got_minus ? BITNESS_S16 : BITNESS_U16;
          break;
        case '4':
          bitness = got_minus ? BITNESS_S32 : BITNESS_U32;
          break;
        case '8':
          bitness = got_minus ? BITNESS_S64 : BITNESS_U64;
          break;
        default:
          report_warning("unrecognized bitness %s%c' for probe `%s'", got_minus ? "`-" : "`", *cur,
                         name.c_str());
          return;
      }
      cur += 2;
    }
    type *arg_type = argument_type_for(for_arch, bitness);
    stap_parse_info p(cur, arg_type, for_arch);
    parse_argument_1(&p, false, STAP_OPERAND_PREC_NONE);
    zek_assert(p.inside_paren_p == 0);
    // Added last in postfix order, the cast becomes the outermost operation and brings the whole
    // result to the declared size and sign.
    emit_cast(&p.pstate, arg_type);
    cur = skip_spaces(p.arg);
    expression_up expr = p.pstate.release();
    if (stap_expression_debug)
      dump_raw_expression(expr.get(), zek_stdlog, "before conversion to prefix form");
    // The parser emits operands before operators, while evaluation and compilation work on the
    // prefix form, so this must run before the expression is stored.
    prefixify_expression(expr.get());
    if (stap_expression_debug) dump_prefix_expression(expr.get(), zek_stdlog);
    m_args.push_back({bitness, arg_type, std::move(expr)});
    cur = skip_spaces(cur);
  }
}

// The stored address is the one computed from the file; the offset at which the objfile is loaded
// is added at each use, so a relocation needs no change to the probe.
CORE_ADDR stap_probe::address_in_objfile(objfile *of) { return address + probe_data_offset(of); }

bool stap_probe::arguments_evaluable() { return zekarch_stap_is_single_operand_p(arch); }

unsigned stap_probe::get_argument_count(zekarch *for_arch) {
  if (!m_have_parsed_args) {
    if (arguments_evaluable()) {
      parse_arguments(for_arch);
    } else {
      static bool warned = false;
      // The flag is static, so the warning appears once for all probes together. The probe is then
      // marked as parsed with an empty list and reports zero arguments.
      if (!warned) {
        warned = true;
        report_warning(
            "The SystemTap SDT probe support is not fully implemented on this target;\n"
            "you will not be able to inspect the arguments of the probes.\n"
            "Please report a bug against ZEK requesting a port to this target.");
      }
      m_have_parsed_args = true;
    }
  }
  return static_cast<unsigned>(m_args.size());
}

// Parses on first use. N counts from zero and must be below get_argument_count; a larger one is an
// internal error, since callers are expected to have checked it. The reference points into the
// probe's own list.
const stap_probe_arg &stap_probe::argument(unsigned n, zekarch *for_arch) {
  if (!m_have_parsed_args) parse_arguments(for_arch);
  zek_assert(m_have_parsed_args);
  if (m_args.empty())
    raise_internal_error(zek_source_file, __LINE__,
                         "Probe '%s' apparently does not have arguments, but \n"
                         "ZEK is requesting its argument number %u anyway.  This should not "
                         "happen.  Please report this bug.",
                         name.c_str(), n);
  if (n >= m_args.size())
    raise_internal_error(zek_source_file, __LINE__,
                         "Probe '%s' has %d arguments, but ZEK is requesting\n"
                         "argument %u.  This should not happen.  Please\n"
                         "report this bug.",
                         name.c_str(), static_cast<int>(m_args.size()), n);
  return m_args[n];
}

value *stap_probe::argument_value(unsigned n, frame_info *frame) {
  const stap_probe_arg &a = argument(n, get_frame_arch(frame));
  int pos = 0;
  return evaluate_subexpression(a.arg_type, a.arg_expr.get(), &pos, NOSIDE_NORMAL);
}

// Counterpart of argument_value for agent code: it compiles the same stored expression to bytecode
// where argument_value evaluates it in a frame.
void stap_probe::argument_to_agent(agent_expr *expr, axs_value *value, unsigned n) {
  const stap_probe_arg &a = argument(n, expr->arch);
  compile_probe_argument(a.arg_expr.get(), expr, value);
  // The argument's own type, whatever the expression computed.
  if (a.arg_type != nullptr) value->type = a.arg_type;
}

// The semaphore is a 16-bit counter in the program's memory that its code can test before
// preparing probe arguments. It is adjusted by read, add and write, so each semaphore_up needs a
// matching semaphore_down. A failed read or write gives a warning and does not reach the caller as
// an error.
void stap_probe::change_semaphore(objfile *of, zekarch *for_arch, int delta) {
  if (m_semaphore_address == 0) return;
  CORE_ADDR where = m_semaphore_address + probe_data_offset(of);
  int order = zekarch_byte_order(for_arch);
  ULONGEST count = 0;
  if (!try_read_memory_unsigned(where, 2, order, &count)) {
    report_warning("Could not read the value of a SystemTap semaphore.");
    return;
  }
  // Converting -1 to unsigned gives all ones, and the mask brings the sum back to 16 bits: 5 with
  // delta -1 becomes 4.
  count = (count + static_cast<ULONGEST>(delta)) & 0xffff;
  try {
    write_memory_unsigned(where, 2, order, count);
  } catch (const zek_exception_error &) {
    report_warning("Could not write the value of a SystemTap semaphore.");
  }
}

void stap_probe::semaphore_up(objfile *of, zekarch *for_arch) { change_semaphore(of, for_arch, 1); }
void stap_probe::semaphore_down(objfile *of, zekarch *for_arch) {
  change_semaphore(of, for_arch, -1);
}

const static_probe_ops *stap_probe::kind_ops() const { return &stap_kind; }

std::vector<std::optional<std::string>> stap_probe::info_column_values(zekarch *) {
  // An empty optional marks a probe without a semaphore. Otherwise the address shown is the stored
  // one, without the objfile's load offset.
  if (m_semaphore_address == 0) return {std::nullopt};
  return {std::string(padded_target_address_string(zekarch_addr_bit(arch), m_semaphore_address))};
}

// Each descriptor holds three addresses (the probe, the base section as linked, the semaphore) and
// then three NUL-terminated strings (provider, name, arguments). A malformed one is reported and
// skipped, and the rest are still read.
void stap_probes_from_notes(probe_vector *probes,
                            const std::vector<std::span<const uint8_t>> &notes, unsigned addr_size,
                            bool big_endian, CORE_ADDR base, zekarch *arch, const char *objname) {
  size_t before = probes->size();
  // Cuts results to the target's address width. Size 8 is handled apart because shifting a 64-bit
  // value by 64 is undefined.
  uint64_t mask = addr_size >= 8 ? ~uint64_t{0} : (uint64_t{1} << (addr_size * 8)) - 1;
  for (std::span<const uint8_t> desc : notes) {
    vof_cursor c(desc, big_endian);
    uint64_t pc = c.uval(addr_size);
    uint64_t base_ref = c.uval(addr_size);
    uint64_t semaphore = c.uval(addr_size);
    std::string_view provider = c.cstr();
    // One check is enough for all four reads before it, because the cursor remembers a failure.
    if (c.failed()) {
      complaint("corrupt probe name when reading `%s'", objname);
      continue;
    }
    std::string_view probe_name = c.cstr();
    std::string_view args = c.cstr();
    // The argument text's NUL must be the descriptor's last byte.
    if (c.failed() || !c.at_end()) {
      complaint("corrupt probe argument when reading `%s'", objname);
      continue;
    }
    // If the file was adjusted after linking, the base section's address no longer equals the one
    // in the note, and the difference applies to the other addresses too. With base 0x403010,
    // recorded base 0x402010 and pc 0x401136, the slide is 0x1000 and the probe is at 0x402136. A
    // downward move wraps around, and the mask then yields the right address.
    uint64_t slide = base - base_ref;
    CORE_ADDR address = (pc + slide) & mask;
    // Zero means no semaphore and must stay zero; adding the slide would turn it into an address
    // that change_semaphore would write to.
    CORE_ADDR sem = semaphore == 0 ? 0 : (semaphore + slide) & mask;
    probes->push_back(std::make_unique<stap_probe>(std::string(probe_name), std::string(provider),
                                                   address, arch, sem, args));
  }
  if (probes->size() == before) complaint("could not parse SystemTap probe(s) from inferior");
}

void stap_ops::read_probes(probe_vector *probes, objfile *of) const {
  // A separate debug file describes another objfile, so it contributes no probes of its own.
  if (of->separate_debug_objfile_backlink != nullptr) return;
  vof *handle = of->ovof;
  if (handle == nullptr) return;
  std::vector<std::span<const uint8_t>> notes = elf_sdt_notes(handle);
  if (notes.empty()) return;
  vof_section *base_section = vof_section_by_name(handle, ".stapsdt.base");
  // Without a usable base section the slide cannot be computed, so all the notes are given up
  // rather than placed at doubtful addresses.
  if (base_section == nullptr || !(base_section->flags & HAS_CONTENTS) ||
      !(base_section->flags & (ALLOC | DATA))) {
    complaint("could not obtain base address for SystemTap section on objfile `%s'.",
              objfile_name(of));
    return;
  }
  unsigned addr_size = static_cast<unsigned>(vof_arch_size(handle) / 8);
  // The architecture's byte order takes precedence; the file's own is used only when the objfile
  // has no architecture set.
  bool big = of->arch ? zekarch_byte_order(of->arch) == ZEKARCH_BIG : vof_big_endian(handle);
  stap_probes_from_notes(probes, notes, addr_size, big, base_section->vma, of->arch,
                         objfile_name(of));
}

namespace {

void info_probes_stap_command(const char *args, int) { show_probes_table(args, &stap_kind); }

void show_stap_expression_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  file->print_formatted("SystemTap Probe expression debugging is %s.\n", value);
}

}  // namespace

// Registering the kind makes its keywords and reader known to the generic probe code; the command
// is added to the "info probes" list, which gives "info probes stap".
void _initialize_stap_probe() {
  register_static_probe_ops(&stap_kind);
  add_command("stap", class_status, info_probes_stap_command,
              "Show information about SystemTap static probes.\n"
              "Usage: info probes stap [PROVIDER [NAME [OBJECT]]]\n" PROBE_PATTERN_HELP,
              info_probes_cmdlist_get());
  add_setshow_zuinteger_setting(
      "stap-expression", class_internals, &stap_expression_debug,
      "Set SystemTap expression debugging.", "Show SystemTap expression debugging.",
      "When non-zero, the internal representation of SystemTap expressions will be printed.",
      nullptr, show_stap_expression_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

void _install_stap_probe() { register_session_snapshot(stap_expression_debug); }
