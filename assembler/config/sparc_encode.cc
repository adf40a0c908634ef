// SPARC instruction encoder: a statement is matched against the opcode
// table rows of its mnemonic, operand letter by letter, and encoded into one
// word with at most one fixup; the row decides the architecture level.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_map>

#include "assembler/assembly.h"
#include "assembler/config/sparc.h"
#include "assembler/config/sparc_internal.h"
#include "assembler/dwarf_lines.h"
#include "assembler/expr.h"
#include "assembler/fixups.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "opcodes/sparc_opcodes.h"

namespace {

// Rows of the shared opcode table may name levels above this one. check_architecture masks those
// bits off and never raises the current level past it, and md_init_target starts its search for a
// ceiling here.
constexpr int highest_level = sparc_arch_v9b;

// The state is looked up on every call, so a reference taken from it stays tied to the current
// run. The matcher keeps its half-built instruction and its error detail here instead of passing
// them back, so the helpers below share both.
sparc_state &run_state() { return *as_run().sparc; }

// Two levels conflict when neither accept set contains the other. Sets {a,b} and {b,c} conflict,
// because each has a member the other lacks; {a} and {a,b} do not, since the second covers the
// first.
bool levels_conflict(int a, int b) {
  int ma = sparc_opcode_archs[a].accepts, mb = sparc_opcode_archs[b].accepts;
  return (ma & mb) != ma && (ma & mb) != mb;
}

// Reads one integer register and moves *s past it only on success, so a caller can try something
// else at the same place. Numbers run 0-31: %g2 is 2, %o7 is 8+7=15, %l0 is 16 and %i7 is 31. What
// follows the register is not examined; leftover text fails at the row's next letter or at the
// tail check.
bool parse_int_register(const char **s, int *reg) {
  const char *p = *s;
  if (*p != '%') return false;
  ++p;
  int base = -1;
  switch (*p) {
    case 'g':
      base = 0;
      break;
    case 'o':
      base = 8;
      break;
    case 'l':
      base = 16;
      break;
    case 'i':
      base = 24;
      break;
    default:
      break;
  }
  // %g8 fails this test and also the ones below, so a bank letter with a digit above 7 is no
  // register.
  if (base >= 0 && p[1] >= '0' && p[1] <= '7') {
    *reg = base + (p[1] - '0');
    *s = p + 2;
    return true;
  }
  if (p[0] == 's' && p[1] == 'p') {
    *reg = 14;
    *s = p + 2;
    return true;
  }
  if (p[0] == 'f' && p[1] == 'p') {
    *reg = 30;
    *s = p + 2;
    return true;
  }
  // The "r" is optional, so %r17 and %17 both give 17. At most two digits are read, which bounds
  // the number at 99 before the range test.
  if (*p == 'r') ++p;
  if (*p >= '0' && *p <= '9') {
    int n = *p++ - '0';
    if (*p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
    if (n > 31) return false;
    *reg = n;
    *s = p;
    return true;
  }
  return false;
}

// One %name(...) operator with the relocation it selects. The v9 flag makes the whole instruction
// count as needing a v9 level, through v9_operand, even when its row also allows older ones.
struct percent_op {
  const char *name;
  int reloc;
  bool v9;
};
// The search takes the first name that is a prefix of the input, so a longer name must precede a
// shorter one it begins with: "hix" before "hi" and "lox" before "lo". With "hi" first, %hix(x)
// would stop at the "x" and be reported as lacking its parentheses.
constexpr percent_op percent_operators[] = {
    {"hix", VOF_RELOC_SPARC_HIX22, true},
    {"lox", VOF_RELOC_SPARC_LOX10, true},
    {"hi", VOF_RELOC_HI22, false},
    {"lo", VOF_RELOC_LO10, false},
    {"pc22", VOF_RELOC_SPARC_PC22, false},
    {"pc10", VOF_RELOC_SPARC_PC10, false},
    {"hh", VOF_RELOC_SPARC_HH22, true},
    {"hm", VOF_RELOC_SPARC_HM10, true},
    {"lm", VOF_RELOC_SPARC_LM22, true},
    {"h34", VOF_RELOC_SPARC_H34, true},
    {"l34", VOF_RELOC_SPARC_L44, true},
    {"h44", VOF_RELOC_SPARC_H44, true},
    {"m44", VOF_RELOC_SPARC_M44, true},
    {"l44", VOF_RELOC_SPARC_L44, true},
    {"uhi", VOF_RELOC_SPARC_HH22, true},
    {"ulo", VOF_RELOC_SPARC_HM10, true},
    {"tgd_hi22", VOF_RELOC_SPARC_TLS_GD_HI22, false},
    {"tgd_lo10", VOF_RELOC_SPARC_TLS_GD_LO10, false},
    {"tldm_hi22", VOF_RELOC_SPARC_TLS_LDM_HI22, false},
    {"tldm_lo10", VOF_RELOC_SPARC_TLS_LDM_LO10, false},
    {"tldo_hix22", VOF_RELOC_SPARC_TLS_LDO_HIX22, false},
    {"tldo_lox10", VOF_RELOC_SPARC_TLS_LDO_LOX10, false},
    {"tie_hi22", VOF_RELOC_SPARC_TLS_IE_HI22, false},
    {"tie_lo10", VOF_RELOC_SPARC_TLS_IE_LO10, false},
    {"tle_hix22", VOF_RELOC_SPARC_TLS_LE_HIX22, false},
    {"tle_lox10", VOF_RELOC_SPARC_TLS_LE_LOX10, false},
    {"gdop_hix22", VOF_RELOC_SPARC_GOTDATA_OP_HIX22, false},
    {"gdop_lox10", VOF_RELOC_SPARC_GOTDATA_OP_LOX10, false},
};

// Trailing ",%name(sym)" annotations: they mark an instruction of a TLS or
// GOT-data access sequence for the linker without touching its operands.
struct tls_call_op {
  const char *name;
  int reloc;
  // True for the annotations allowed only on a call to __tls_get_addr; the others require an
  // instruction that carries no relocation yet.
  bool call;
};
// This table is also searched by prefix in order, so "tie_ldx" has to stay ahead of "tie_ld".
constexpr tls_call_op tls_call_operators[] = {
    {"tgd_add", VOF_RELOC_SPARC_TLS_GD_ADD, false},
    {"tgd_call", VOF_RELOC_SPARC_TLS_GD_CALL, true},
    {"tldm_add", VOF_RELOC_SPARC_TLS_LDM_ADD, false},
    {"tldm_call", VOF_RELOC_SPARC_TLS_LDM_CALL, true},
    {"tldo_add", VOF_RELOC_SPARC_TLS_LDO_ADD, false},
    {"tie_ldx", VOF_RELOC_SPARC_TLS_IE_LDX, false},
    {"tie_ld", VOF_RELOC_SPARC_TLS_IE_LD, false},
    {"tie_add", VOF_RELOC_SPARC_TLS_IE_ADD, false},
    {"gdop", VOF_RELOC_SPARC_GOTDATA_OP, false},
};

// Computes at assembly time the field that a % operator selects from a constant. The value is
// handled as unsigned so that right shifts bring in zeros. For 0x12345678, HI22 gives 0x48d15 and
// LO10 gives 0x278, and (0x48d15 << 10) | 0x278 is the value again. Relocations not listed return
// the value unchanged.
int64_t fold_percent(int reloc, int64_t v) {
  uint64_t u = uint64_t(v);
  switch (reloc) {
    case VOF_RELOC_HI22:
    case VOF_RELOC_SPARC_LM22:
      return int64_t((u >> 10) & 0x3fffff);
    case VOF_RELOC_SPARC_HH22:
      return int64_t(((u >> 32) >> 10) & 0x3fffff);
    case VOF_RELOC_SPARC_HM10:
      return int64_t((u >> 32) & 0x3ff);
    case VOF_RELOC_LO10:
      return int64_t(u & 0x3ff);
    case VOF_RELOC_SPARC_H34:
      return int64_t((u >> 12) & 0x3fffff);
    // The three 44-bit pieces fit together without overlap: H44 holds bits 22-43, M44 bits 12-21
    // and L44 bits 0-11.
    case VOF_RELOC_SPARC_H44:
      return int64_t((u >> 22) & 0x3fffff);
    case VOF_RELOC_SPARC_M44:
      return int64_t((u >> 12) & 0x3ff);
    case VOF_RELOC_SPARC_L44:
      return int64_t(u & 0xfff);
    // HIX22 and LOX10 work as a pair for negative values: the high part is taken from the
    // complement, and the low part has bits 10-12 set so that it sign-extends as a 13-bit
    // immediate. For -4, HIX22 gives 0 and LOX10 gives 0x1ffc, which is -4 in 13 bits; xor of the
    // two restores -4.
    case VOF_RELOC_SPARC_HIX22:
      return int64_t((~u >> 10) & 0x3fffff);
    case VOF_RELOC_SPARC_LOX10:
      return int64_t((u & 0x3ff) | 0x1c00);
    default:
      return v;
  }
}

// Reads an expression from S (a private copy of the operand text).
const char *parse_expression_at(const char *s, expression_value *e) {
  // The expression reader works on the reader's global cursor, so the cursor is pointed at the
  // copy for the call and put back afterwards. Without the restore it would be left pointing into
  // a string that dies on return.
  char *&line_cursor = as_run().reader->line_cursor;
  std::string copy(s);
  char *saved = line_cursor;
  line_cursor = copy.data();
  expr(0, e);
  // The distance read in the copy is applied to the caller's own pointer, so the result stays
  // valid after the copy is gone.
  const char *end = s + (line_cursor - copy.data());
  line_cursor = saved;
  return end;
}

// A mismatch lets md_assemble go on to the next row of the mnemonic. Fatal means that an error has
// already been printed, so the search stops and no second message follows.
enum class imm_result { ok, mismatch, fatal };

// Step 4 of the matching: an immediate operand with its % operator.
imm_result parse_immediate(const char **sp, int letter_reloc, bool pcrel, bool *v9_operand) {
  // Results go straight into the shared pending instruction: exp, reloc and pcrel. match_row
  // resets it at the start of each row, so what a failed attempt leaves behind does not reach the
  // next row.
  pending_insn &the_insn = run_state().the_insn;
  const char *s = *sp;
  if (*s == ' ') ++s;
  // The row letter's relocation is the default. A % operator replaces it further down, and it
  // comes back when the operator has been folded to a plain constant.
  the_insn.reloc = letter_reloc;
  the_insn.pcrel = pcrel;
  const percent_op *op = nullptr;
  expression_value argument;
  bool have_argument = false, no_addend = false;
  std::string rewritten;
  if (*s == '%') {
    for (const percent_op &o : percent_operators)
      if (std::strncmp(s + 1, o.name, std::strlen(o.name)) == 0) {
        op = &o;
        break;
      }
    // An unknown % name is not an error here: in `add %g1,%g2,%g3` the immediate row sees %g2, and
    // the mismatch lets another row take it as a register.
    if (op == nullptr) return imm_result::mismatch;
    s += 1 + std::strlen(op->name);
    // Once the operator's name is recognised, no other reading of the operand is tried, so
    // malformed parentheses end the whole statement.
    if (*s != '(') {
      as_error("Illegal operands: %%%s requires arguments in ()", op->name);
      return imm_result::fatal;
    }
    // Finds the ")" that closes the operator, counting nested ones. In %lo((a+b)*2) the first ")"
    // only lowers the depth from 2 to 1. A "," or "]" at depth 1 means the operand ended before
    // its parenthesis closed.
    int depth = 1;
    const char *close = s + 1;
    for (; *close != 0; ++close) {
      if (*close == '(')
        ++depth;
      else if (*close == ')' && --depth == 0)
        break;
      else if ((*close == ',' || *close == ']') && depth == 1) {
        close = nullptr;
        break;
      }
    }
    if (close == nullptr || *close != ')') {
      as_error("Illegal operands: %%%s requires arguments in ()", op->name);
      return imm_result::fatal;
    }
    the_insn.reloc = op->reloc;
    // The flag is only raised here, not cleared, so one v9 operator anywhere in the operands is
    // enough to restrict the instruction.
    if (op->v9) *v9_operand = true;
    std::string inner(s + 1, close);
    parse_expression_at(inner.c_str(), &argument);
    have_argument = true;
    const char *after = close + 1;
    // With nothing after the ")", the argument is the whole operand and keeps the operator's
    // relocation. It returns at once, so a constant argument is not folded on this path.
    if (*after == 0 || *after == ',' || *after == ']') {
      the_insn.exp = argument;
      *sp = after;
      return imm_result::ok;
    }
    // In [%lo(x)+%g1] the "+" belongs to the row's operand template, not to the expression, so *sp
    // is left on it and match_row reads the register next.
    if (*after == '+' && after[1] == '%') {
      // A register suffix follows directly: no addend.
      no_addend = true;
      the_insn.exp = argument;
      *sp = after;
      goto checks;
    }
    if (*after != '+' && *after != '-') {
      as_error("Illegal operands: Can't do arithmetics other than + and - involving %%%s()",
               op->name);
      return imm_result::fatal;
    }
    // The leading "0" turns the tail into a complete expression, so that "-8" after the ")" is
    // read as "0-8". The sign must be kept, which is why the text is rebuilt and not skipped over.
    rewritten = "0" + std::string(after);
    s = rewritten.c_str();
  }
  {
    // Register suffix: the expression stops before a trailing "+%reg".
    const char *end = s;
    while (*end != 0 && *end != ',' && *end != ']') ++end;
    // Only the text up to the next "," or "]" belongs to this operand. Cutting it there lets the
    // search for "+%" run from the right without reaching a later operand.
    std::string text(s, end);
    size_t cut = text.size();
    size_t plus = text.rfind("+%");
    // In [8+%g1] the text is "8+%g1"; the cut falls before the "+", the expression reads 8, and
    // the row's "+" and register letters take the rest. The cut is made only when a register fills
    // everything after the "+", so other uses of "%" stay inside the expression.
    if (plus != std::string::npos && !text.empty() && text.back() >= '0' && text.back() <= '9') {
      const char *r = text.c_str() + plus + 1;
      int reg;
      if (parse_int_register(&r, &reg) && *r == 0) cut = plus;
    }
    std::string operand_text = text.substr(0, cut);
    expression_value e;
    const char *stop = parse_expression_at(operand_text.c_str(), &e);
    // The trimmed text is a prefix of the operand, so this offset is equally valid in the longer
    // original.
    size_t used = size_t(stop - operand_text.c_str());
    if (op != nullptr) {
      // Position in the original text: after the ")" plus what was read
      // (less the "0" put in front of the addend).
      size_t orig_used = used - 1;
      const char *orig_after = std::strchr(*sp, ')');
      while (orig_after != nullptr && orig_after[1] != '+' && orig_after[1] != '-')
        orig_after = std::strchr(orig_after + 1, ')');
      *sp = orig_after + 1 + orig_used;
    } else {
      *sp = s + used;
      // A missing operand is no operand: `bne' alone would otherwise
      // branch to address 0.
      if (e.op == expr_op::absent) return imm_result::mismatch;
    }
    the_insn.exp = e;
  }
  // An operator followed by an addend is accepted only when both parts are constants. The result
  // is then an ordinary number, so the row letter's relocation replaces the operator's. A symbol
  // on either side ends the statement with an error.
  if (op != nullptr && !no_addend) {
    expression_value addend = the_insn.exp;
    if (argument.op == expr_op::constant && addend.op == expr_op::constant) {
      the_insn.exp.add_number = fold_percent(op->reloc, argument.add_number + addend.add_number);
      the_insn.reloc = letter_reloc;
    } else if (argument.op == expr_op::constant) {
      as_error("Illegal operands: Can't add non-constant expression to %%%s()", op->name);
      return imm_result::fatal;
    } else if (addend.op == expr_op::constant && argument.op == expr_op::symbol) {
      as_error("Illegal operands: Can't do arithmetics involving %%%s() of a relocatable symbol",
               op->name);
      return imm_result::fatal;
    } else {
      as_error("Illegal operands: Can't add non-constant expression to %%%s()", op->name);
      return imm_result::fatal;
    }
  } else if (op != nullptr && have_argument && argument.op == expr_op::constant) {
    the_insn.exp.add_number = fold_percent(op->reloc, argument.add_number);
    the_insn.reloc = letter_reloc;
  }
checks:
  if (the_insn.exp.op == expr_op::constant) {
    int64_t v = the_insn.exp.add_number;
    // Small constants are refused as call targets. The value is first narrowed to 32 bits with
    // sign, so 0xffffffff counts as -1: both it and 0x100 fall in the refused range -0x4000 to
    // 0x3fff, while 0x10000 passes.
    if (the_insn.reloc == VOF_RELOC_32_PCREL_S2) {
      int64_t sv = int64_t(int32_t(uint32_t(v)));
      if (sv >= -0x4000 && sv <= 0x3fff) {
        run_state().error_detail = ": PC-relative operand can't be a constant";
        return imm_result::mismatch;
      }
    }
    // This test needs the TLS relocation codes to be numbered as one unbroken run between the two
    // ends; a TLS code placed outside that run would escape it.
    if (the_insn.reloc >= VOF_RELOC_SPARC_TLS_GD_HI22 &&
        the_insn.reloc <= VOF_RELOC_SPARC_TLS_TPOFF64) {
      run_state().error_detail = ": TLS operand can't be a constant";
      return imm_result::mismatch;
    }
  }
  return imm_result::ok;
}

// Step 6: what follows the operands, at S, must be empty or one
// ",%name(sym)" annotation of tls_call_operators.
imm_result parse_tls_annotation(const char *s) {
  // Runs after match_row has succeeded, so reloc and exp already describe the operands. They are
  // checked first and then replaced by the annotation's own, because an instruction has room for
  // just one fixup.
  pending_insn &the_insn = run_state().the_insn;
  if (*s == 0) return imm_result::ok;
  // Any other leftover text is a mismatch. This is also how trailing garbage after a complete
  // operand list is rejected, since match_row itself stops when its template runs out.
  if (s[0] != ',' || s[1] != '%') return imm_result::mismatch;
  const tls_call_op *op = nullptr;
  for (const tls_call_op &o : tls_call_operators)
    if (std::strncmp(s + 2, o.name, std::strlen(o.name)) == 0) {
      op = &o;
      break;
    }
  if (op == nullptr) return imm_result::mismatch;
  s += 2 + std::strlen(op->name);
  if (*s != '(') {
    as_error("Illegal operands: %%%s requires arguments in ()", op->name);
    return imm_result::fatal;
  }
  // A call annotation takes over the fixup of the call, so nothing of the old target may be lost:
  // it has to be a call-type relocation to exactly __tls_get_addr with no offset. The linker can
  // then work from the annotated symbol alone.
  if (op->call) {
    const expression_value &e = the_insn.exp;
    if (the_insn.reloc != VOF_RELOC_32_PCREL_S2 || e.add_number != 0 ||
        e.add_symbol != symbol_find_or_make("__tls_get_addr")) {
      as_error("Illegal operands: %%%s can be only used with call __tls_get_addr", op->name);
      return imm_result::fatal;
    }
  } else if (the_insn.reloc != VOF_RELOC_NONE) {
    as_error("Illegal operands: %%%s cannot be used together with other relocs in the insn ()",
             op->name);
    return imm_result::fatal;
  }
  int depth = 1;
  const char *close = s + 1;
  for (; *close != 0; ++close) {
    if (*close == '(')
      ++depth;
    else if (*close == ')' && --depth == 0)
      break;
  }
  if (*close != ')') {
    as_error("Illegal operands: %%%s requires arguments in ()", op->name);
    return imm_result::fatal;
  }
  if (close[1] != 0) return imm_result::mismatch;
  // pcrel is left as the row letter set it: still true for a call, false for a register-only form.
  the_insn.reloc = op->reloc;
  the_insn.exp = expression_value{};
  std::string inner(s + 1, close);
  parse_expression_at(inner.c_str(), &the_insn.exp);
  return imm_result::ok;
}

// Compares by prefix and moves on only after a match. Against "%tick_cmpr" the name "%tick"
// succeeds here, and the remaining "_cmpr" then makes the row fail.
bool parse_special_register(const char **s, const char *name) {
  size_t n = std::strlen(name);
  if (std::strncmp(*s, name, n) != 0) return false;
  *s += n;
  return true;
}

// KIND is the operand's size in registers: 1 single, 2 double, 4 quad. *field receives the
// five-bit encoding, not the register number, and the position moves only on success. A failed
// range test leaves its text in error_detail for the final message.
bool parse_fp_register(const char **sp, int kind, int *field, bool *v9_operand) {
  const char *s = *sp;
  if (s[0] != '%' || s[1] != 'f' || s[2] < '0' || s[2] > '9') return false;
  s += 2;
  int n = 0;
  while (*s >= '0' && *s <= '9' && n < 1000) n = n * 10 + (*s++ - '0');
  // Doubles must start at an even number and quads at a multiple of four: %f6 is good for a double
  // but not for a quad, %f8 for both.
  if (kind == 2 && (n & 1)) return false;
  if (kind == 4 && (n & 3)) return false;
  bool v9 = run_state().arch_ceiling >= sparc_arch_v9;
  if (n > 63) {
    run_state().error_detail =
        v9 ? ": There are only 64 f registers; [0-63]" : ": There are only 32 f registers; [0-31]";
    return false;
  }
  if (n > 31) {
    if (!v9) {
      run_state().error_detail = ": There are only 32 f registers; [0-31]";
      return false;
    }
    // Single-precision instructions have no encoding for the upper half; the five-bit field
    // reaches above 31 only by way of the low bit that an aligned register leaves free.
    if (kind == 1) {
      run_state().error_detail = ": There are only 32 single precision f registers; [0-31]";
      return false;
    }
    *v9_operand = true;
    // The upper registers put their bit 5 into bit 0 of the field, which is free since their
    // number is even. %f32 becomes 1, %f34 becomes 3 and %f62 becomes 31.
    n = (n & 0x1e) | 1;
  }
  *field = n;
  *sp = s;
  return true;
}

// A keyword operand: an optional "#" or "%", then letters, digits and "_";
// LOOKUP gets the whole text with its prefix and returns -1 when unknown.
bool parse_keyword(int (*lookup)(const char *), const char **sp, int *value) {
  const char *q = *sp;
  if (*q == '#' || *q == '%') ++q;
  while ((*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || (*q >= '0' && *q <= '9') ||
         *q == '_')
    ++q;
  // The prefix is passed on with the name, so the lookup tables can tell a "#" name from a "%"
  // one.
  std::string name(*sp, q);
  int v = lookup(name.c_str());
  if (v == -1) return false;
  *value = v;
  *sp = q;
  return true;
}

struct named_reg {
  const char *name;
  int number;
};

// Searched in order; the first name that is a prefix of the input wins, so
// a name comes before any shorter name it starts with.
constexpr named_reg priv_regs[] = {
    {"wstate", 14},  {"ver", 31},      {"tt", 3},          {"tstate", 2},  {"tpc", 0},
    {"tnpc", 1},     {"tl", 7},        {"tick", 4},        {"tba", 5},     {"pstate", 6},
    {"pmcdper", 23}, {"pil", 8},       {"otherwin", 13},   {"gl", 16},     {"fq", 15},
    {"cwp", 9},      {"cleanwin", 12}, {"canrestore", 11}, {"cansave", 10}};
// The same prefix rule applies to this table and the next: in the next one "tick_cmpr",
// "softint_clear" and "softint_set" would lose their tails if a shorter name stood ahead of them.
constexpr named_reg hpriv_regs[] = {
    {"hpstate", 0}, {"htstate", 1},        {"hintp", 3},          {"htba", 5},
    {"hver", 6},    {"hstick_offset", 28}, {"hstick_enable", 29}, {"hstick_cmpr", 31}};
constexpr named_reg asr_regs[] = {{"tick_cmpr", 23},   {"sys_tick_cmpr", 25}, {"sys_tick", 24},
                                  {"stick_cmpr", 25},  {"stick", 24},         {"softint_clear", 21},
                                  {"softint_set", 20}, {"softint", 22},       {"set_softint", 20},
                                  {"pause", 27},       {"pic", 17},           {"pcr", 16},
                                  {"mwait", 28},       {"gsr", 19},           {"dcr", 18},
                                  {"cfr", 26},         {"clear_softint", 21}};

// The table size is a template parameter, so one routine serves all three tables without a count
// to keep in step. On failure the position is unchanged, and the caller supplies the error text.
template <size_t N>
bool parse_named_reg(const named_reg (&table)[N], const char **sp, int *number) {
  const char *s = *sp;
  if (*s != '%') return false;
  ++s;
  for (const named_reg &r : table) {
    size_t n = std::strlen(r.name);
    if (r.name[0] == *s && std::strncmp(s, r.name, n) == 0) {
      *number = r.number;
      *sp = s + n;
      return true;
    }
  }
  return false;
}

// A leading "%" is refused before the expression reader sees it. When the expression turns out not
// to be constant the position has already moved, so a caller must give up the row and not try
// another reading.
bool parse_constant(const char **sp, int64_t *value) {
  if (**sp == '%') return false;
  expression_value e;
  *sp = parse_expression_at(*sp, &e);
  if (e.op != expr_op::constant) return false;
  *value = e.add_number;
  return true;
}

// Tries one row; true when it matched, FATAL set when the statement ended.
bool match_row(const sparc_opcode_entry &row, const char *args, bool *v9_operand, bool *fatal,
               const char **end) {
  // Walks the row's operand template and the statement text together. Punctuation is checked,
  // registers and small constants are put into the opcode word at once, and immediates leave an
  // expression with a relocation. On success *end is set to the first unread character, for
  // parse_tls_annotation.
  pending_insn &the_insn = run_state().the_insn;
  the_insn = pending_insn{};
  // The fixed bits of the row come first and operand fields are ORed in afterwards, so a row must
  // have zeros wherever one of its letters places a value.
  the_insn.opcode = uint32_t(row.match_bits);
  the_insn.reloc = VOF_RELOC_NONE;
  *v9_operand = false;
  const char *s = args;
  for (const char *p = row.operands; *p != 0; ++p) {
    int reg;
    int64_t v;
    switch (*p) {
      // A blank in the template is optional in the text, but something must follow: at the end of
      // the text the row fails instead of matching with operands missing.
      case ' ':
        if (*s == ' ') {
          ++s;
          continue;
        }
        if (*s == 0) return false;
        continue;
      case ',':
      case '[':
      case ']':
        if (*s == ' ') ++s;
        if (*s != *p) return false;
        ++s;
        continue;
      // A "-" is accepted but not consumed, so in [%g1-4] the immediate that follows reads "-4"
      // with its sign.
      case '+':
        if (*s == '+') {
          ++s;
          continue;
        }
        if (*s == '-') continue;
        return false;
      case '#':
        if (*s < '0' || *s > '9') return false;
        while (*s >= '0' && *s <= '9') ++s;
        continue;
      // The letter chooses the field: rs1 at bit 14, rs2 at bit 0, rd at bit 25. 'r' writes one
      // register to both rs1 and rd, and 'O' to both rs2 and rd, for forms where a single operand
      // is source and destination.
      case '1':
      case '2':
      case 'd':
      case 'r':
      case 'O':
        if (!parse_int_register(&s, &reg)) return false;
        if (*p == '1' || *p == 'r') the_insn.opcode |= uint32_t(reg) << 14;
        if (*p == '2' || *p == 'O') the_insn.opcode |= uint32_t(reg);
        if (*p == 'd' || *p == 'r' || *p == 'O') the_insn.opcode |= uint32_t(reg) << 25;
        continue;
      case 'e':
      case 'v':
      case 'V':
      case 'f':
      case 'B':
      case 'R':
      case 'g':
      case 'H':
      case 'J':
      case '4':
      case '5': {
        // The letter gives both size and position. 'v' is a double at bit 14, 'B' a double at bit
        // 0, 'H' a double at bit 25 and '5' a double at bit 9.
        int kind = std::strchr("efg4", *p) ? 1 : std::strchr("vBH5", *p) ? 2 : 4;
        int field;
        if (!parse_fp_register(&s, kind, &field, v9_operand)) return false;
        if (std::strchr("evV", *p))
          the_insn.opcode |= uint32_t(field) << 14;
        else if (std::strchr("fBR", *p))
          the_insn.opcode |= uint32_t(field);
        else if (std::strchr("gHJ", *p))
          the_insn.opcode |= uint32_t(field) << 25;
        else
          the_insn.opcode |= uint32_t(field) << 9;
        continue;
      }
      // Compares against the rs2 field already in the opcode, so the letter that fills rs2 must
      // come earlier in the template. Both sides are encoded numbers, so the comparison also holds
      // for registers above 31.
      case '}': {
        int field;
        if (!parse_fp_register(&s, 1, &field, v9_operand)) return false;
        if (uint32_t(field) != (the_insn.opcode & 0x1f)) {
          run_state().error_detail =
              ": Instruction requires frs2 and frsd must be the same register";
          return false;
        }
        the_insn.opcode |= uint32_t(field) << 25;
        continue;
      }
      case 'b':
      case 'c':
      case 'D': {
        if (s[0] != '%' || s[1] != 'c' || s[2] < '0' || s[2] > '9') return false;
        s += 2;
        int n = *s++ - '0';
        if (*s >= '0' && *s <= '9') n = n * 10 + (*s++ - '0');
        if (n > 31) return false;
        the_insn.opcode |= uint32_t(n) << (*p == 'b' ? 14 : *p == 'c' ? 0 : 25);
        continue;
      }
      // Condition-code names only select the row: '6' to '9' stand for %fcc0 to %fcc3, and the
      // bits for the choice come from the row itself.
      case '6':
      case '7':
      case '8':
      case '9': {
        if (*s == ' ') ++s;
        char want[6] = "%fcc0";
        want[4] = char('0' + (*p - '6'));
        if (!parse_special_register(&s, want)) return false;
        continue;
      }
      case 'z':
        if (*s == ' ') ++s;
        if (parse_special_register(&s, "%icc") || parse_special_register(&s, "%ncc")) continue;
        return false;
      case 'Z':
        if (*s == ' ') ++s;
        if (parse_special_register(&s, "%xcc")) continue;
        return false;
      case 'a':
        if (*s != 'a') return false;
        ++s;
        // Bit 29 is the annul bit of a branch. md_assemble tests the same bit in the previous word
        // when it checks delay slots.
        the_insn.opcode |= 1u << 29;
        continue;
      case 'N':
        if (s[0] != 'p' || s[1] != 'n') return false;
        s += 2;
        continue;
      case 'T':
        if (s[0] != 'p' || s[1] != 't') return false;
        s += 2;
        continue;
      case 'C':
        if (!parse_special_register(&s, "%csr")) return false;
        continue;
      case 'E':
        if (!parse_special_register(&s, "%ccr")) return false;
        continue;
      case 'F':
        if (!parse_special_register(&s, "%fsr")) return false;
        continue;
      case 'P':
        if (!parse_special_register(&s, "%pc")) return false;
        continue;
      case 'Q':
        if (!parse_special_register(&s, "%cq")) return false;
        continue;
      case 'q':
        if (!parse_special_register(&s, "%fq")) return false;
        continue;
      case 'W':
        if (!parse_special_register(&s, "%tick")) return false;
        continue;
      case '(':
        if (!parse_special_register(&s, "%efsr")) return false;
        continue;
      case 'o':
        if (!parse_special_register(&s, "%asi")) return false;
        continue;
      case 'p':
        if (!parse_special_register(&s, "%psr")) return false;
        continue;
      case 's':
        if (!parse_special_register(&s, "%fprs")) return false;
        continue;
      case 't':
        if (!parse_special_register(&s, "%tbr")) return false;
        continue;
      case 'w':
        if (!parse_special_register(&s, "%wim")) return false;
        continue;
      case 'y':
        if (!parse_special_register(&s, "%y")) return false;
        continue;
      case '{':
        if (!parse_special_register(&s, "%mcdper")) return false;
        continue;
      case 'M':
      case 'm': {
        if (std::strncmp(s, "%asr", 4) != 0) return false;
        s += 4;
        if (*s < '0' || *s > '9') {
          run_state().error_detail = ": expecting %asrN";
          return false;
        }
        int n = 0;
        while (*s >= '0' && *s <= '9' && n < 1000) n = n * 10 + (*s++ - '0');
        // The permitted range follows the level reached so far, not the ceiling: 0-31 below v9 and
        // 16-31 from v9 on. The digit loop stops once the number reaches 1000, so a long string of
        // digits cannot overflow.
        if (run_state().arch_current < sparc_arch_v9 ? n > 31 : (n < 16 || n > 31)) {
          run_state().error_detail = run_state().arch_current < sparc_arch_v9
                                         ? ": asr number must be between 0 and 31"
                                         : ": asr number must be between 16 and 31";
          return false;
        }
        the_insn.opcode |= uint32_t(n) << (*p == 'M' ? 14 : 25);
        continue;
      }
      case 'A': {
        // An ASI may be a "#name" from the table or a constant expression. Either way it is
        // limited to eight bits and placed at bit 5.
        if (*s == '#') {
          const char *q = s + 1;
          while (is_name_char(*q)) ++q;
          std::string name(s, q);
          const sparc_asi_entry *a = sparc_asi_by_name(name.c_str());
          if (a == nullptr) {
            run_state().error_detail = ": invalid ASI name";
            return false;
          }
          v = a->value;
          s = q;
        } else {
          if (!parse_constant(&s, &v)) {
            run_state().error_detail = ": invalid ASI expression";
            return false;
          }
          if (v < 0 || v > 255) {
            run_state().error_detail = ": invalid ASI number";
            return false;
          }
        }
        the_insn.opcode |= uint32_t(v) << 5;
        continue;
      }
      case '3':
        if (!parse_constant(&s, &v)) {
          run_state().error_detail = ": invalid siam mode expression";
          return false;
        }
        if (v < 0 || v > 7) {
          run_state().error_detail = ": invalid siam mode number";
          return false;
        }
        the_insn.opcode |= uint32_t(v);
        continue;
      case 'x': {
        // Unlike its neighbours, this letter reports a bad value itself and carries on. The row
        // still matches with the field left zero, so no general operand message is added.
        expression_value e;
        s = parse_expression_at(s, &e);
        if (e.op != expr_op::constant)
          as_error("non-immediate OPF operand, ignored");
        else if (e.add_number < 0 || e.add_number > 0x1ff)
          as_error("OPF immediate operand out of range (0-0x1ff)");
        else
          the_insn.opcode |= uint32_t(e.add_number) << 5;
        continue;
      }
      case '!':
      case '?': {
        if (!parse_named_reg(priv_regs, &s, &reg)) {
          run_state().error_detail = ": unrecognizable privileged register";
          return false;
        }
        // Writes name the register in rd and reads name it in rs1, hence the two shifts. The
        // hyperprivileged and ancillary pairs below follow the same scheme.
        the_insn.opcode |= uint32_t(reg) << (*p == '!' ? 25 : 14);
        continue;
      }
      case '%':
      case '$': {
        if (!parse_named_reg(hpriv_regs, &s, &reg)) {
          run_state().error_detail = ": unrecognizable hyperprivileged register";
          return false;
        }
        the_insn.opcode |= uint32_t(reg) << (*p == '%' ? 25 : 14);
        continue;
      }
      case '_':
      case '/': {
        if (!parse_named_reg(asr_regs, &s, &reg)) {
          run_state().error_detail = ": unrecognizable v9a or v9b ancillary state register";
          return false;
        }
        // Numbers 20 and 21 are the set and clear forms of softint. They can only be written, so
        // the reading letter refuses them.
        if (*p == '/' && (reg == 20 || reg == 21)) {
          run_state().error_detail = ": rd on write only ancillary state register";
          return false;
        }
        if (reg >= 24 && (row.arch_mask & (1 << sparc_arch_v9a)) != 0) {
          run_state().error_detail = ": unrecognizable v9a ancillary state register";
          return false;
        }
        the_insn.opcode |= uint32_t(reg) << (*p == '_' ? 25 : 14);
        continue;
      }
      case '*': {
        int fcn;
        // A named function is tried first and a number second. Text that begins with "#" can only
        // be a name, so it fails here with its own message and is not handed to the expression
        // reader.
        if (parse_keyword(sparc_prefetch_by_name, &s, &fcn)) {
          the_insn.opcode |= uint32_t(fcn) << 25;
          continue;
        }
        if (*s == '#') {
          run_state().error_detail = ": invalid prefetch function name";
          return false;
        }
        if (!parse_constant(&s, &v)) {
          run_state().error_detail = ": invalid prefetch function expression";
          return false;
        }
        if (v < 0 || v > 31) {
          run_state().error_detail = ": invalid prefetch function number";
          return false;
        }
        the_insn.opcode |= uint32_t(v) << 25;
        continue;
      }
      case 'K': {
        if (*s == '#') {
          int mask = 0;
          // Collects names joined by "|" or "+", with blanks allowed around them, ORing one mask
          // together: two names with bits 1 and 8 give 9. The loop ends when the next character is
          // not "#".
          for (;;) {
            int bit;
            if (!parse_keyword(sparc_membar_by_name, &s, &bit)) {
              run_state().error_detail = ": invalid membar mask name";
              return false;
            }
            mask |= bit;
            while (*s == ' ') ++s;
            if (*s == '|' || *s == '+') {
              ++s;
              while (*s == ' ') ++s;
            }
            if (*s != '#') break;
          }
          the_insn.opcode |= uint32_t(mask);
          continue;
        }
        if (!parse_constant(&s, &v)) {
          run_state().error_detail = ": invalid membar mask expression";
          return false;
        }
        if (v < 0 || v > 127) {
          run_state().error_detail = ": invalid membar mask number";
          return false;
        }
        the_insn.opcode |= uint32_t(v);
        continue;
      }
      case ')': {
        if (*s == ' ') ++s;
        // Minus one marks that no digit was seen, which keeps "missing" apart from a written 0.
        // Both loops stop once the value passes 0xff, so a long number cannot overflow and still
        // fails the 31 limit: 0x100 stops at 256.
        int64_t n = -1;
        if (s[0] == '0' && s[1] == 'x' && std::isxdigit(static_cast<unsigned char>(s[2]))) {
          n = 0;
          for (s += 2; std::isxdigit(static_cast<unsigned char>(*s)) && n <= 0xff; ++s)
            n = n * 16 +
                (std::isdigit(static_cast<unsigned char>(*s)) ? *s - '0' : (*s | 0x20) - 'a' + 10);
        } else if (*s >= '0' && *s <= '9') {
          n = 0;
          for (; *s >= '0' && *s <= '9' && n <= 0xff; ++s) n = n * 10 + (*s - '0');
        }
        if (n < 0) {
          run_state().error_detail = ": expecting crypto immediate";
          return false;
        }
        if (n > 31) {
          run_state().error_detail = ": crypto immediate must be between 0 and 31";
          return false;
        }
        the_insn.opcode |= uint32_t(n) << 9;
        continue;
      }
      case 'U':
      case 'u': {
        int cpreg;
        if (!parse_keyword(sparc_sparclet_reg_by_name, &s, &cpreg)) {
          run_state().error_detail = ": invalid cpreg name";
          return false;
        }
        the_insn.opcode |= uint32_t(cpreg) << (*p == 'U' ? 14 : 25);
        continue;
      }
      case '&':
        if (!parse_special_register(&s, "%entropy")) return false;
        continue;
      case '|':
      case '^':
      case '\'':
      case ';':
      case ':':
        // Letters of rows above the highest level this assembler reaches:
        // such a row can never be used, so it never matches.
        return false;
      // The letter consumes no text. It marks the row as synthetic, and md_assemble then hands the
      // instruction to an expander instead of writing the opcode directly.
      case 'S':
        if (row.name == std::string("set") || row.name == std::string("setuw"))
          the_insn.synth = 1;
        else if (row.name == std::string("setsw"))
          the_insn.synth = 2;
        else if (row.name == std::string("setx"))
          the_insn.synth = 3;
        else
          return false;
        continue;
      case 'i':
      case 'j':
      case 'I':
      case 'X':
      case 'Y':
      case 'h':
      case 'n':
      case '0':
      case 'L':
      case 'l':
      case 'G':
      case 'k':
      case '=': {
        int reloc = VOF_RELOC_NONE;
        bool pcrel = false;
        // The ceiling decides which field 'X' and 'Y' stand for: the short 5- or 6-bit immediate
        // when v9 can be reached, the 13-bit one otherwise.
        bool v9c = run_state().arch_ceiling >= sparc_arch_v9;
        switch (*p) {
          case 'i':
            reloc = VOF_RELOC_SPARC13;
            break;
          case 'j':
            reloc = VOF_RELOC_SPARC_10;
            break;
          case 'I':
            reloc = VOF_RELOC_SPARC_11;
            break;
          case 'X':
            reloc = v9c ? VOF_RELOC_SPARC_5 : VOF_RELOC_SPARC13;
            break;
          case 'Y':
            reloc = v9c ? VOF_RELOC_SPARC_6 : VOF_RELOC_SPARC13;
            break;
          case 'h':
          case 'n':
            reloc = VOF_RELOC_SPARC22;
            break;
          // '0' reads an expression without choosing a relocation, which leaves the operand to the
          // code that expands the instruction.
          case '0':
            reloc = VOF_RELOC_NONE;
            break;
          case 'L':
            reloc = VOF_RELOC_32_PCREL_S2;
            pcrel = true;
            break;
          case 'l':
            reloc = VOF_RELOC_SPARC_WDISP22;
            pcrel = true;
            break;
          case 'G':
            reloc = VOF_RELOC_SPARC_WDISP19;
            pcrel = true;
            break;
          case 'k':
            reloc = VOF_RELOC_SPARC_WDISP16;
            pcrel = true;
            break;
          default:
            reloc = VOF_RELOC_SPARC_WDISP10;
            pcrel = true;
            break;
        }
        imm_result r = parse_immediate(&s, reloc, pcrel, v9_operand);
        // FATAL travels out beside a false result, so that md_assemble can tell an already
        // reported error from a row that merely does not fit.
        if (r == imm_result::fatal) {
          *fatal = true;
          return false;
        }
        if (r == imm_result::mismatch) return false;
        // A constant for this field is encoded now and its relocation dropped, so no fixup is
        // made. Signed and unsigned spellings are both accepted, from -16 to 31, and -1 and 31
        // both become 0x1f. A symbolic value keeps its relocation.
        if (the_insn.reloc == VOF_RELOC_SPARC_5 && the_insn.exp.op == expr_op::constant) {
          int64_t c = the_insn.exp.add_number;
          if (c < -16 || c > 31) {
            run_state().error_detail = ": Immediate value in cbcond is out of range.";
            return false;
          }
          the_insn.opcode |= uint32_t(c) & 0x1f;
          the_insn.reloc = VOF_RELOC_NONE;
        }
        continue;
      }
      default:
        // Reaching this means that a row uses a letter the switch does not know. A new letter in
        // the table needs a case here before any statement tries that row.
        as_fatal_error("failed sanity check.");
    }
  }
  *end = s;
  return true;
}

// Lists the levels in a mask for the error notes, lowest first and joined by "|".
std::string level_names(int mask) {
  std::string out;
  for (int i = 0; i < sparc_arch_bad; ++i)
    if (mask & (1 << i)) out += (out.empty() ? "" : "|") + std::string(sparc_opcode_archs[i].name);
  return out;
}

// Names just the lowest missing capability. The index is the bit number in the joined 64-bit set,
// so entries from 32 on belong to the second capability word and the order of the array must not
// change.
const char *capability_name(uint64_t missing) {
  static const char *const names[40] = {
      "mul32",     "div32", "fsmuld", "v8plus", "popc",     "vis",    "vis2",   "ASIBlkInit",
      "fmaf",      nullptr, "vis3",   "hpc",    "random",   "trans",  "fjfmau", "ima",
      "cspare",    "aes",   "des",    "kasumi", "camellia", "md5",    "sha1",   "sha256",
      "sha512",    "mpmul", "mont",   "pause",  "cbcond",   "crc32c", nullptr,  nullptr,
      "fjathplus", "vis3b", "adp",    "sparc5", "mwait",    "xmpmul", "xmont",  "nsec"};
  for (int b = 0; b < 64; ++b) {
    if (missing & (uint64_t(1) << b)) {
      if (b < 40 && names[b] != nullptr) return names[b];
      // Bit 9 has no name of its own, so the search passes over it to a later missing bit;
      // "UNKNOWN" results only if there is none or that one is unnamed too.
      if (b != 9) return "UNKNOWN";
    }
  }
  return "UNKNOWN";
}

// Step 7: architecture levels and hardware capabilities.
void check_architecture(const sparc_opcode_entry &row, bool v9_operand) {
  uint64_t caps = uint64_t(row.hw_caps) | (uint64_t(row.hw_caps2) << 32);
  // Recorded before the checks, so an instruction rejected below is counted as seen as well.
  run_state().hwcaps_seen |= caps;
  int mask = row.arch_mask & ((1 << (highest_level + 1)) - 1);
  if (mask == 0) {
    // A row only of levels above the highest this assembler reaches (the
    // shared table has them for the printer): never usable, whatever the
    // operands.
    as_error("Architecture mismatch on \"%s\".", row.name);
    as_note(" (Requires %s; requested architecture is %s.)", level_names(row.arch_mask).c_str(),
            sparc_opcode_archs[run_state().arch_ceiling].name);
    return;
  }
  // A v9-only operand, such as %f40 or %hh(x), rules out the older levels the row lists. If the
  // row lists no v9 level at all, plain v9 becomes the requirement.
  if (v9_operand) {
    int v9bits = mask & ((1 << sparc_arch_v9) | (1 << sparc_arch_v9a) | (1 << sparc_arch_v9b));
    mask = v9bits != 0 ? v9bits : (1 << sparc_arch_v9);
  }
  // There are three outcomes: the current level already accepts the instruction, even the ceiling
  // does not, or the ceiling does and the current level has to rise. Only the last changes
  // arch_current.
  if (mask & sparc_opcode_archs[run_state().arch_current].accepts) {
    // Without -A the level reached by an earlier bump also enables the
    // capabilities of every instruction valid at that level.
    if (!run_state().arch_requested) run_state().hwcaps_allowed |= caps;
  } else if ((mask & sparc_opcode_archs[run_state().arch_ceiling].accepts) == 0) {
    as_error("Architecture mismatch on \"%s\".", row.name);
    as_note(" (Requires %s; requested architecture is %s.)", level_names(mask).c_str(),
            sparc_opcode_archs[run_state().arch_ceiling].name);
    return;
  } else {
    int needed = -1;
    int usable = mask & sparc_opcode_archs[run_state().arch_ceiling].accepts;
    // Takes the lowest level that suits both the row and the ceiling, so the output asks for no
    // more than it needs. The preceding test has shown that usable is not zero, so the loop finds
    // one.
    for (int i = 0; i <= highest_level; ++i)
      if (usable & (1 << i)) {
        needed = i;
        break;
      }
    as_assert(needed >= 0 && needed <= highest_level);
    // Moving the threshold up with each warning keeps later instructions of the same level quiet;
    // only a further rise warns again.
    if (run_state().bump_warnings && needed > run_state().arch_warn_after) {
      as_warning("architecture bumped from \"%s\" to \"%s\" on \"%s\"",
                 sparc_opcode_archs[run_state().arch_current].name, sparc_opcode_archs[needed].name,
                 row.name);
      run_state().arch_warn_after = needed;
    }
    run_state().arch_current = needed;
    run_state().hwcaps_allowed |= caps;
  }
  // Checked last, because the branches above may just have added this instruction's own
  // capabilities to the allowed set.
  uint64_t missing = caps & ~run_state().hwcaps_allowed;
  if (missing != 0)
    as_error("Hardware capability \"%s\" not enabled for \"%s\".", capability_name(missing),
             row.name);
}

}  // namespace

// Emits one instruction word, plus a fixup when a relocation is set, and remembers both row and
// word. md_assemble reads them back on the next statement for its delay-slot checks, so the calls
// must come in program order.
void sparc_output_insn(const sparc_opcode_entry *row, const pending_insn &insn) {
  // frag_more first: it leaves the absolute section, which has no frag.
  uint8_t *p = frag_more(4);
  // Instructions must sit on word boundaries wherever the linker puts the
  // section, so a section holding one is at least word aligned.
  raise_section_alignment(as_run().frags->now_section, 2);
  frag *f = frag_now();
  // frag_more has already added the four bytes, so the instruction starts four before the present
  // end of the frag.
  int64_t where = int64_t(f->bytes.size()) - 4;
  number_to_chars_bigendian(p, insn.opcode, 4);
  if (insn.reloc != VOF_RELOC_NONE) {
    fixup *fx = fix_new_expression(f, where, 4, insn.exp, insn.pcrel, insn.reloc);
    fx->no_overflow = true;
  }
  line_note_instruction(4);
  run_state().last_row = row;
  run_state().last_word = insn.opcode;
  run_state().last_valid = true;
}

// Makes the next instruction be treated as having no predecessor, which turns off both FP-branch
// checks in md_assemble.
void sparc_clear_last_instruction() { run_state().last_valid = false; }

void md_init_target() {
  // A mnemonic's rows are adjacent in the table, so only each group's first
  // row is entered (a quarter of the rows).
  for (int i = 0; i < sparc_num_opcodes; ++i) {
    // The index stored is that of the group's first row, and md_assemble walks on from there while
    // the name stays the same. Rows of one mnemonic must therefore stay together, in the order
    // they are to be tried.
    const sparc_opcode_entry &row = sparc_opcodes[i];
    if (i == 0 || std::strcmp(row.name, sparc_opcodes[i - 1].name) != 0)
      run_state().mnemonic_hash.try_emplace(row.name, i);
    // A bit that a row requires to be both one and zero makes the table contradict itself. All
    // such rows are listed before the fatal error below stops the run.
    if ((row.match_bits & row.zero_bits) != 0)
      as_error("Internal error: losing opcode: `%s' \"%s\"\n", row.name, row.operands);
  }
  static const char *const aliases[][2] = {
      {"ldn", "ld"},   {"ldna", "lda"}, {"stn", "st"},   {"stna", "sta"},   {"slln", "sll"},
      {"srln", "srl"}, {"sran", "sra"}, {"casn", "cas"}, {"casna", "casa"}, {"clrn", "clr"}};
  // An alias maps to the index of its target, and the row walk compares names within the table, so
  // "ldn" tries exactly the rows of "ld". A mnemonic already entered under the alias name is kept.
  for (const auto &a : aliases) {
    auto it = run_state().mnemonic_hash.find(a[1]);
    if (it != run_state().mnemonic_hash.end())
      run_state().mnemonic_hash.try_emplace(a[0], it->second);
  }
  if (as_error_count() != 0) as_fatal_error("Broken assembler.  No assembly attempted.");
  // With -bump a requested level is where the warnings start, and the
  // ceiling rises as without -A.
  if (run_state().bump_warnings && run_state().arch_requested)
    run_state().arch_warn_after = run_state().arch_ceiling;
  // Raises the ceiling to the highest level that does not conflict with the old one. Only levels
  // above arch_warn_after are tried; if none fits, the ceiling becomes arch_warn_after itself.
  if (run_state().bump_warnings || !run_state().arch_requested) {
    int old = run_state().arch_ceiling;
    int chosen = -1;
    for (int l = highest_level; l > run_state().arch_warn_after; --l)
      if (!levels_conflict(l, old)) {
        chosen = l;
        break;
      }
    run_state().arch_ceiling = chosen >= 0 ? chosen : run_state().arch_warn_after;
  }
}

// Assembles one statement: looks up the mnemonic, tries its rows in table order until one fits
// operands and tail, checks the architecture, looks back at the previous instruction and then
// emits. Unknown mnemonics return early without output.
void md_assemble(std::string text) {
  pending_insn &the_insn = run_state().the_insn;
  size_t i = 0;
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
    while (i < text.size() && ((text[i] >= 'a' && text[i] <= 'z') ||
                               (text[i] >= '0' && text[i] <= '9') || text[i] == '_'))
      ++i;
  }
  std::string mnemonic = text.substr(0, i);
  const char *args = "";
  std::string rest;
  if (i < text.size() && text[i] != ' ' && text[i] != ',') {
    as_error("Unknown opcode: `%s'", text.c_str());
    return;
  }
  // A blank after the mnemonic is dropped but a comma is kept, since it belongs to the operand
  // template: "bne,a foo" splits into "bne" and ",a foo".
  if (i < text.size()) rest = text.substr(text[i] == ' ' ? i + 1 : i);
  args = rest.c_str();
  auto it = run_state().mnemonic_hash.find(mnemonic);
  if (mnemonic.empty() || it == run_state().mnemonic_hash.end()) {
    as_error("Unknown opcode: `%s'", text.c_str());
    return;
  }
  int index = it->second;
  const sparc_opcode_entry *row = &sparc_opcodes[index];
  bool matched = false, fatal = false, v9_operand = false;
  // The first row that matches wins, so table order decides between forms that would accept the
  // same text. Each attempt rewrites the_insn and v9_operand, and after the break both describe
  // the chosen row.
  for (int k = index; k < sparc_num_opcodes && std::strcmp(sparc_opcodes[k].name, row->name) == 0;
       ++k) {
    const char *end = nullptr;
    if (match_row(sparc_opcodes[k], args, &v9_operand, &fatal, &end)) {
      imm_result r = parse_tls_annotation(end);
      if (r == imm_result::ok) {
        row = &sparc_opcodes[k];
        matched = true;
        break;
      }
      if (r == imm_result::fatal) {
        row = &sparc_opcodes[k];
        fatal = true;
      }
    }
    if (fatal) break;
  }
  if (!matched) {
    // The detail is whatever a failed letter stored last, so it may come from a different row than
    // the one the user had in mind. This branch does not return: control goes on to the emission
    // switch with a zero opcode.
    if (!fatal) as_error("Illegal operands%s", run_state().error_detail.c_str());
    the_insn.opcode = 0;
  } else {
    check_architecture(*row, v9_operand);
  }
  // Delay-slot checks before emission.
  bool fp_branch = (row->flags & SPARC_FP_BRANCH) != 0;
  if (run_state().last_valid && fp_branch) {
    // An FP branch draws the warning when the previous instruction has a delay slot that will be
    // executed: either it is no branch, such as a call, or it is a branch without the annul bit.
    bool last_branch = (run_state().last_row->flags &
                        (SPARC_UNCOND_BRANCH | SPARC_COND_BRANCH | SPARC_FP_BRANCH)) != 0;
    if ((run_state().last_row->flags & SPARC_DELAY_SLOT) &&
        (!last_branch || !(run_state().last_word & (1u << 29))))
      as_warning("FP branch in delay slot");
    // Before v9, an FP compare needs another instruction between it and the FP branch that uses
    // its result. A separate pending_insn is used so that the branch waiting in the_insn is not
    // overwritten.
    if (run_state().arch_ceiling < sparc_arch_v9 && (run_state().last_row->flags & SPARC_FP_OP)) {
      pending_insn nop;
      nop.opcode = 0x01000000;
      nop.reloc = VOF_RELOC_NONE;
      sparc_output_insn(row, nop);
      as_warning("FP branch preceded by FP instruction; NOP inserted");
    }
  }
  // Zero is the ordinary case; the other values come from the 'S' letter in match_row, and each
  // has an expander that receives the parsed operands.
  switch (the_insn.synth) {
    case 1:
      sparc_expand_set(row, the_insn);
      break;
    case 2:
      sparc_expand_setsw(row, the_insn);
      break;
    case 3:
      sparc_expand_setx(row, the_insn);
      break;
    default:
      sparc_output_insn(row, the_insn);
      break;
  }
}
