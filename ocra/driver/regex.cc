// The regular-expression engine: a one-pass compiler from POSIX basic or
// extended syntax to a byte-coded program, and a backtracking matcher that
// reports the leftmost match and, among those starting there, the longest.
// Nothing here recurses on the host stack: groups are kept on an explicit
// stack while compiling, and choices on a bounded failure stack while matching.
#include "ocra/driver/regex.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace {

// Operands follow the opcode byte, low byte first, and every off32 is counted from the end of its
// own instruction. A new op needs its size in op_length and a case in matcher::match_at.
// compute_fastmap treats an op it has no case for as zero-width and walks past it, which is wrong
// for one that consumes a byte.
enum op : uint8_t {
  OP_END,           // the pattern matched
  OP_CHAR,          // c: one (translated) byte
  OP_ANY,           // any byte but NUL
  OP_ANY_NONL,      // any byte but NUL and newline
  OP_SET,           // 32-byte bit map, tested with the translated byte
  OP_WORDCHAR,      // a word byte
  OP_NOTWORDCHAR,   // a byte that is not a word byte
  OP_GSTART,        // g: a group starts here
  OP_GEND,          // g: a group ends here
  OP_BACKREF,       // g: the text the group matched, again
  OP_BOL,           // beginning of a line
  OP_EOL,           // end of a line
  OP_BEGBUF,        // beginning of the subject
  OP_ENDBUF,        // end of the subject
  OP_WORDBEG,       // a word starts here
  OP_WORDEND,       // a word ends here
  OP_WORDBOUND,     // word boundary
  OP_NOTWORDBOUND,  // not a word boundary
  OP_JUMP,          // off32
  OP_SPLIT,         // off32: try what follows, on failure the target
  OP_MARK,          // r16: remember the subject position
  OP_LOOP,          // r16 off32: go back unless the body matched empty
  OP_SETCOUNT,      // r16: counter := 0
  OP_COUNTCHK,      // r16 min16 max16 off32: enter the body or leave
  OP_COUNTLOOP,     // c16 r16 min16 off32: count one turn and go back
};

// The cap is in bytes of program. It also keeps register numbers within their 16-bit operands,
// because a loop that takes registers adds ten bytes or more.
constexpr size_t max_program = 65536;
// A group number has to fit the one-byte operand of OP_GSTART and OP_GEND. Groups past this limit
// still parse and nest but record no positions.
constexpr unsigned max_groups = 255;
constexpr unsigned max_bound = 32767;
// Lies above max_bound, and parse_interval clamps what it reads to 32768, so a written bound can
// never be mistaken for this marker.
constexpr uint16_t unbounded = 0xffff;
// Counts choices and register undo records together. Each turn of a plain "a*" pushes one of each,
// so about 38000 turns fill the stack.
constexpr size_t max_failure_entries = 4000 * 19;
// Work allowed to one search before it gives up as an internal failure: a
// hostile pattern backtracks within the failure stack's bound but could still
// take exponential time.
constexpr uint64_t max_steps = 4'000'000;
// Groups own the first 2 x 256 registers, loop marks and counters follow.
constexpr size_t aux_base = 2 * (max_groups + 1);

// Indexed directly by error code in ocra_regerror, so the order here must follow the OCRA_REG_
// codes.
constexpr const char *error_texts[] = {
    "Success",
    "No match",
    "Invalid regular expression",
    "Invalid collation character",
    "Invalid character class name",
    "Trailing backslash",
    "Invalid back reference",
    "Unmatched [ or [^",
    "Unmatched ( or \\(",
    "Unmatched \\{",
    "Invalid content of \\{\\}",
    "Invalid range end",
    "Memory exhausted",
    "Invalid preceding regular expression",
    "Premature end of regular expression",
    "Regular expression too big",
    "Unmatched ) or \\)",
};

// Word bytes: what the C library calls alphanumeric, and "_".  Built once.
const bool *word_table() {
  // isalnum depends on the C locale, so the table keeps the locale in force at the first call and
  // later locale changes do not alter it.
  static const struct table {
    bool w[256];
    table() {
      for (int c = 0; c < 256; c++) w[c] = std::isalnum(c) || c == '_';
    }
  } t;
  return t.w;
}

// Operands are assembled byte by byte because they sit at unaligned offsets in the program. The
// bytes 34 12 (hex) read as 0x1234 on any host.
uint16_t get16(const uint8_t *p) { return uint16_t(p[0] | p[1] << 8); }
int32_t get32(const uint8_t *p) {
  return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                 uint32_t(p[3]) << 24);
}
// Keeps the low 16 bits only, so callers must pass values that fit.
void put16(uint8_t *p, unsigned v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
void put32(uint8_t *p, int32_t v) {
  uint32_t u = uint32_t(v);
  for (int i = 0; i < 4; i++) p[i] = uint8_t(u >> (8 * i));
}

// Instruction lengths, for the walks over a finished program.
size_t op_length(const uint8_t *p) {
  // Each length must equal the number of bytes the compiler emits for that op, since the fastmap
  // walk and the matcher both step by it and both measure jump offsets from the resulting end.
  switch (op(*p)) {
    case OP_CHAR:
    case OP_GSTART:
    case OP_GEND:
    case OP_BACKREF:
      return 2;
    case OP_SET:
      return 33;
    case OP_JUMP:
    case OP_SPLIT:
      return 5;
    case OP_MARK:
    case OP_SETCOUNT:
      return 3;
    case OP_LOOP:
      return 7;
    case OP_COUNTCHK:
    case OP_COUNTLOOP:
      return 11;
    default:
      return 1;
  }
}

struct class_entry {
  const char *name;
  int (*test)(int);
};
constexpr class_entry char_classes[] = {
    {"alnum", isalnum}, {"alpha", isalpha}, {"blank", isblank}, {"cntrl", iscntrl},
    {"digit", isdigit}, {"graph", isgraph}, {"lower", islower}, {"print", isprint},
    {"punct", ispunct}, {"space", isspace}, {"upper", isupper}, {"xdigit", isxdigit},
};

// Translates in a single pass over the pattern, appending to code_. Earlier code is changed in
// three ways: a repeat moves the last atom into a loop, an alternative inserts a split before
// itself, and pending jumps are patched once their target is known. An object serves one call of
// run().
class compiler {
 public:
  // The pattern and the translation table are borrowed and must outlive the compiler. A null table
  // means bytes are compared as they are.
  compiler(std::string_view pattern, int cflags, const uint8_t *translate)
      : p_(pattern.data()),
        end_(pattern.data() + pattern.size()),
        ext_(cflags & OCRA_REG_EXTENDED),
        newline_(cflags & OCRA_REG_NEWLINE),
        tr_(translate) {
    code_.reserve(32);
    stack_.reserve(32);
  }

  int run();
  std::vector<uint8_t> &code() { return code_; }
  size_t groups() const { return regnum_; }
  size_t aux_registers() const { return nregs_; }

 private:
  // What handle_close needs to resume the enclosing level: that level's begalt_ and fixup_alt_,
  // the group's number, and the offset where the group's code begins.
  struct open_group {
    size_t begalt;
    long fixup_alt;
    unsigned regnum;
    size_t start;
  };

  uint8_t tr(uint8_t c) const { return tr_ ? tr_[c] : c; }
  bool at_end() const { return p_ == end_; }
  uint8_t next() { return uint8_t(*p_++); }

  size_t emit(std::initializer_list<uint8_t> bytes) {
    size_t at = code_.size();
    code_.insert(code_.end(), bytes);
    return at;
  }
  // The target is an absolute program offset and is stored relative to the end of the five-byte
  // instruction.
  size_t emit_jump(op o, size_t target) {
    size_t at = emit({o, 0, 0, 0, 0});
    put32(&code_[at + 1], int32_t(long(target) - long(at + 5)));
    return at;
  }
  // Works on OP_JUMP and OP_SPLIT alone, whose offset directly follows the opcode; the loop ops
  // keep theirs further in and are patched by hand.
  void fix_jump(size_t at, size_t target) {
    put32(&code_[at + 1], int32_t(long(target) - long(at + 5)));
  }
  // Must run before the atom's code is emitted, because it records the current end of the program
  // as the place a following repeat will wrap from.
  void atom_start() {
    laststart_ = long(code_.size());
    context_start_ = false;
  }
  // Numbers start at 0 here; the matcher adds aux_base to step over the group registers.
  unsigned new_register() { return unsigned(nregs_++); }

  int handle_repeat(unsigned min, unsigned max);
  int handle_alternative();
  int handle_open();
  int handle_close();
  int handle_bracket();
  int parse_interval(unsigned *min, unsigned *max);
  int handle_escape();
  void literal(uint8_t c) {
    atom_start();
    // The pattern byte is translated now and the subject byte while matching, so both sides are
    // compared in folded form.
    emit({OP_CHAR, tr(c)});
  }

  const char *p_;
  const char *end_;
  bool ext_, newline_;
  const uint8_t *tr_;
  std::vector<uint8_t> code_;
  std::vector<open_group> stack_;
  // Start of the current alternative's code, where a following "|" inserts its split.
  size_t begalt_ = 0;
  // Offset of the jump that ends the previous alternative and still lacks a target, or -1 if there
  // is none at this level.
  long fixup_alt_ = -1;
  // Start of the atom a repeat would apply to, or -1 when there is nothing to repeat, as after an
  // anchor, an opening group or "|".
  long laststart_ = -1;
  // True where a basic-syntax "^" is an anchor: at the start of the pattern, of a group or of an
  // alternative.
  bool context_start_ = true;
  unsigned regnum_ = 0;
  // Set when a group's closing parenthesis has been read; a back-reference is accepted only to
  // such a group.
  bool closed_[max_groups + 1] = {};
  size_t nregs_ = 0;
};

// Wraps the last atom, code_[laststart_..], in a loop.
int compiler::handle_repeat(unsigned min, unsigned max) {
  size_t at = size_t(laststart_);
  // The body can be cut out and put back further along because its jumps are relative and stay
  // inside it. Any jump still waiting for a target lies before laststart_, so it does not move.
  std::vector<uint8_t> body(code_.begin() + long(at), code_.end());
  code_.resize(at);
  // "?" never goes back, so it needs no register to detect an empty turn.
  unsigned mark = min == 0 && max == 1 ? 0 : new_register();
  if (min == 0 && max == unbounded) {  // *
    // For "a*" this gives the split at 0, the mark at 5, the byte at 8 and the loop at 10, with
    // the program continuing at 17. The split stores 17 - 5 = 12 and the loop 5 - 17 = -12.
    size_t split = emit({OP_SPLIT, 0, 0, 0, 0});
    size_t loop = emit({OP_MARK, 0, 0});
    put16(&code_[loop + 1], mark);
    code_.insert(code_.end(), body.begin(), body.end());
    size_t back = emit({OP_LOOP, 0, 0, 0, 0, 0, 0});
    put16(&code_[back + 1], mark);
    put32(&code_[back + 3], int32_t(long(loop) - long(back + 7)));
    fix_jump(split, code_.size());
  } else if (min == 1 && max == unbounded) {  // +
    // No split comes first, so the body has to match once before OP_LOOP offers a way out.
    size_t loop = emit({OP_MARK, 0, 0});
    put16(&code_[loop + 1], mark);
    code_.insert(code_.end(), body.begin(), body.end());
    size_t back = emit({OP_LOOP, 0, 0, 0, 0, 0, 0});
    put16(&code_[back + 1], mark);
    put32(&code_[back + 3], int32_t(long(loop) - long(back + 7)));
  } else if (min == 0 && max == 1) {  // ?
    size_t split = emit({OP_SPLIT, 0, 0, 0, 0});
    code_.insert(code_.end(), body.begin(), body.end());
    fix_jump(split, code_.size());
  } else {
    // For "a{2,3}" the layout is set at 0, check at 3, mark at 14, byte at 17, count loop at 19,
    // end at 30. The loop stores 3 - 30 = -27 and the check's exit 30 - 14 = 16. The body appears
    // once whatever the bounds are, so large counts do not enlarge the program.
    unsigned counter = new_register();
    size_t set = emit({OP_SETCOUNT, 0, 0});
    put16(&code_[set + 1], counter);
    size_t check = emit({OP_COUNTCHK, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    put16(&code_[check + 1], counter);
    put16(&code_[check + 3], min);
    put16(&code_[check + 5], max);
    size_t m = emit({OP_MARK, 0, 0});
    put16(&code_[m + 1], mark);
    code_.insert(code_.end(), body.begin(), body.end());
    size_t back = emit({OP_COUNTLOOP, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    put16(&code_[back + 1], counter);
    put16(&code_[back + 3], mark);
    put16(&code_[back + 5], min);
    put32(&code_[back + 7], int32_t(long(check) - long(back + 11)));
    put32(&code_[check + 7], int32_t(long(code_.size()) - long(check + 11)));
  }
  context_start_ = false;
  return 0;
}

// "|": the alternative so far becomes the first choice of a split.
int compiler::handle_alternative() {
  // The insertion shifts the current alternative by five bytes. Its internal jumps are relative
  // and move along with it, while the previous alternative's split already points at begalt_ and
  // so lands on the new split.
  code_.insert(code_.begin() + long(begalt_), {OP_SPLIT, 0, 0, 0, 0});
  // The previous alternative's jump is aimed at the jump emitted next, so the exits form a chain.
  // In "a|b|c" the first jump goes to 19, where the second one leads on to 26, the common end.
  if (fixup_alt_ >= 0) fix_jump(size_t(fixup_alt_), code_.size());
  size_t jump = emit({OP_JUMP, 0, 0, 0, 0});
  fix_jump(begalt_, code_.size());
  fixup_alt_ = long(jump);
  begalt_ = code_.size();
  laststart_ = -1;
  context_start_ = true;
  return 0;
}

// Groups are numbered by their opening parenthesis, so in "((a)b)" the outer one is 1 and the
// inner one 2. The enclosing level's alternative state is saved before it is reset for the group.
int compiler::handle_open() {
  regnum_++;
  stack_.push_back({begalt_, fixup_alt_, regnum_, code_.size()});
  if (regnum_ <= max_groups) emit({OP_GSTART, uint8_t(regnum_)});
  begalt_ = code_.size();
  fixup_alt_ = -1;
  laststart_ = -1;
  context_start_ = true;
  return 0;
}

// The caller must have checked that a group is open. The pending jump is patched before OP_GEND is
// emitted, so that every alternative passes through it and records the group's end.
int compiler::handle_close() {
  if (fixup_alt_ >= 0) fix_jump(size_t(fixup_alt_), code_.size());
  open_group g = stack_.back();
  stack_.pop_back();
  if (g.regnum <= max_groups) {
    emit({OP_GEND, uint8_t(g.regnum)});
    closed_[g.regnum] = true;
  }
  begalt_ = g.begalt;
  fixup_alt_ = g.fixup_alt;
  // A repeat after the group wraps it whole, including OP_GSTART, so each turn overwrites the
  // registers and the last turn is the one reported.
  laststart_ = long(g.start);
  context_start_ = false;
  return 0;
}

// Reads "{min}", "{min,}" or "{min,max}" after the opening brace.
int compiler::parse_interval(unsigned *min, unsigned *max) {
  auto number = [&](bool *seen) {
    unsigned long v = 0;
    *seen = false;
    while (!at_end() && *p_ >= '0' && *p_ <= '9') {
      v = v * 10 + unsigned(*p_++ - '0');
      // Clamping to 32768 prevents overflow on long digit strings and still leaves a value that
      // the range checks below reject.
      if (v > max_bound + 1) v = max_bound + 1;
      *seen = true;
    }
    return unsigned(v);
  };
  bool has_min = false, has_max = false;
  *min = number(&has_min);
  *max = *min;
  if (at_end()) return OCRA_REG_EBRACE;
  if (*p_ == ',') {
    p_++;
    *max = number(&has_max);
    // "{2,}" has no upper digits and becomes unbounded, whereas "{2}" keeps the maximum equal to
    // the minimum.
    if (!has_max) *max = unbounded;
  }
  if (at_end()) return OCRA_REG_EBRACE;
  if (!ext_) {
    // Basic syntax closes the interval with a backslash and a brace, extended syntax with the
    // brace alone.
    if (*p_ != '\\') return OCRA_REG_BADBR;
    p_++;
    if (at_end()) return OCRA_REG_EBRACE;
  }
  if (*p_ != '}') return OCRA_REG_BADBR;
  p_++;
  // A missing minimum, as in "{,5}", is an error and does not count as zero.
  if (!has_min || *min > max_bound) return OCRA_REG_BADBR;
  if (*max != unbounded && (*max > max_bound || *max < *min)) return OCRA_REG_BADBR;
  return 0;
}

// Reads a bracket expression after its "[" into a 256-bit map. Members are entered in translated
// form because OP_SET tests the translated subject byte.
int compiler::handle_bracket() {
  uint8_t set[32] = {};
  auto add = [&](unsigned c) {
    uint8_t t = tr(uint8_t(c));
    set[t / 8] |= uint8_t(1u << (t % 8));
  };
  bool negate = false;
  if (!at_end() && *p_ == '^') {
    negate = true;
    p_++;
  }
  bool first = true;
  for (;;) {
    if (at_end()) return OCRA_REG_EBRACK;
    uint8_t c = next();
    // A "]" in first place is a member, so "[]a]" matches either "]" or "a". The same holds
    // directly after "^".
    if (c == ']' && !first) break;
    first = false;
    int start = c;  // -1: the item was a class, no range may start there
    if (c == '[' && !at_end() && (*p_ == ':' || *p_ == '.' || *p_ == '=')) {
      char kind = *p_++;
      const char *name = p_;
      // Looks for the two-byte terminator, such as ":]", so that a lone "]" inside the name does
      // not end the item.
      while (!(end_ - p_ >= 2 && p_[0] == kind && p_[1] == ']')) {
        if (at_end()) return OCRA_REG_EBRACK;
        p_++;
      }
      std::string_view word(name, size_t(p_ - name));
      p_ += 2;
      if (kind == ':') {
        const class_entry *found = nullptr;
        // The longest name in char_classes has six letters.
        if (word.size() <= 6)
          for (const class_entry &e : char_classes)
            if (word == e.name) found = &e;
        if (!found) return OCRA_REG_ECTYPE;
        // Under case folding both of these classes take in letters of either case.
        bool letters = tr_ && (word == "lower" || word == "upper");
        for (int b = 0; b < 256; b++)
          if (found->test(b) || (letters && (islower(b) || isupper(b)))) add(unsigned(b));
        start = -1;
      } else {
        // Collating symbols and equivalence classes are accepted for a single byte and then stand
        // for just that byte.
        if (word.size() != 1) return OCRA_REG_ECOLLATE;
        start = uint8_t(word[0]);
      }
    }
    // A "-" right before the closing "]" is not a range operator, so "[a-]" holds "a" and "-".
    // After a class such as "[:digit:]" a range has no defined start and is refused.
    if (end_ - p_ >= 2 && p_[0] == '-' && p_[1] != ']') {
      p_++;
      if (start < 0) return OCRA_REG_ERANGE;
      int stop = next();
      if (stop == '[' && !at_end() && (*p_ == '.' || *p_ == '=')) {
        char kind = *p_++;
        const char *name = p_;
        while (!(end_ - p_ >= 2 && p_[0] == kind && p_[1] == ']')) {
          if (at_end()) return OCRA_REG_EBRACK;
          p_++;
        }
        if (p_ - name != 1) return OCRA_REG_ECOLLATE;
        stop = uint8_t(*name);
        p_ += 2;
      } else if (stop == '[' && !at_end() && *p_ == ':') {
        return OCRA_REG_ERANGE;
      }
      // Ranges are ordered by byte value, before translation. Equal ends are fine and give one
      // byte.
      if (stop < start) return OCRA_REG_ERANGE;
      for (int b = start; b <= stop; b++) add(unsigned(b));
    } else if (start >= 0) {
      add(unsigned(start));
    }
  }
  if (negate) {
    // Complementing has to wait until all members are in their translated form; otherwise "[^A]"
    // under case folding would still accept "a".
    for (uint8_t &b : set) b = uint8_t(~b);
    // With OCRA_REG_NEWLINE a negated set must not cross a line end, even though "\n" was not
    // listed.
    if (newline_) set['\n' / 8] &= uint8_t(~(1u << ('\n' % 8)));
  }
  atom_start();
  code_.push_back(OP_SET);
  code_.insert(code_.end(), set, set + 32);
  return 0;
}

// A backslash and what follows it.
int compiler::handle_escape() {
  if (at_end()) return OCRA_REG_EESCAPE;
  uint8_t c = next();
  // In basic syntax the backslash turns these bytes into operators; in extended syntax they skip
  // this switch and end up as literals below.
  if (!ext_) {
    switch (c) {
      case '(':
        return handle_open();
      case ')':
        if (stack_.empty()) return OCRA_REG_ERPAREN;
        return handle_close();
      case '|':
        return handle_alternative();
      case '{': {
        // With no atom to repeat, the brace stands for itself.
        if (laststart_ < 0) {
          literal(c);
          return 0;
        }
        unsigned min, max;
        if (int err = parse_interval(&min, &max)) return err;
        return handle_repeat(min, max);
      }
      case '+':
      case '?':
        if (laststart_ < 0) {
          literal(c);
          return 0;
        }
        return handle_repeat(c == '+' ? 1 : 0, c == '+' ? unbounded : 1);
      default:
        break;
    }
  }
  if (c >= '1' && c <= '9') {
    unsigned g = c - '0';
    // The group has to be complete: "(a)\1" is accepted, while "(a\1)" refers to a group that is
    // still open and fails.
    if (g > regnum_ || !closed_[g]) return OCRA_REG_ESUBREG;
    atom_start();
    emit({OP_BACKREF, uint8_t(g)});
    return 0;
  }
  op zero_width = OP_END;
  switch (c) {
    case 'w':
      atom_start();
      emit({OP_WORDCHAR});
      return 0;
    case 'W':
      atom_start();
      emit({OP_NOTWORDCHAR});
      return 0;
    case '<':
      zero_width = OP_WORDBEG;
      break;
    case '>':
      zero_width = OP_WORDEND;
      break;
    case 'b':
      zero_width = OP_WORDBOUND;
      break;
    case 'B':
      zero_width = OP_NOTWORDBOUND;
      break;
    case '`':
      zero_width = OP_BEGBUF;
      break;
    case '\'':
      zero_width = OP_ENDBUF;
      break;
    default:
      literal(c);
      return 0;
  }
  // These ops consume nothing and are not atoms. Clearing laststart_ makes a following "*" a
  // literal in basic syntax and an error in extended syntax.
  emit({zero_width});
  laststart_ = -1;
  context_start_ = false;
  return 0;
}

// Compiles the whole pattern, one item per turn, and returns 0 or an OCRA_REG_ code. After an
// error the contents of code_ are incomplete and must not be run.
int compiler::run() {
  while (!at_end()) {
    // Checked before each item, so a long pattern stops early; the check after the loop catches
    // growth from the last item.
    if (code_.size() > max_program) return OCRA_REG_ESIZE;
    uint8_t c = next();
    int err = 0;
    switch (c) {
      case '^':
        if (ext_ || context_start_) {
          emit({OP_BOL});
          laststart_ = -1;
          context_start_ = false;
        } else {
          literal(c);
        }
        break;
      case '$': {
        // In basic syntax "$" is an anchor only at the end of the pattern or right before "\)" or
        // "\|", so in "a$b" it is a literal.
        bool anchor =
            ext_ || at_end() || (end_ - p_ >= 2 && p_[0] == '\\' && (p_[1] == ')' || p_[1] == '|'));
        if (anchor) {
          emit({OP_EOL});
          laststart_ = -1;
          context_start_ = false;
        } else {
          literal(c);
        }
        break;
      }
      case '*':
      case '+':
      case '?':
      case '{':
        if (!ext_ && c != '*') {
          literal(c);
          break;
        }
        // A repeat with nothing before it is an error in extended syntax, while a leading "*" in
        // basic syntax matches a star.
        if (laststart_ < 0) {
          if (ext_) return OCRA_REG_BADRPT;
          literal(c);
          break;
        }
        if (c == '{') {
          unsigned min, max;
          err = parse_interval(&min, &max);
          if (!err) err = handle_repeat(min, max);
        } else {
          err = handle_repeat(c == '+' ? 1 : 0, c == '?' ? 1 : unbounded);
        }
        break;
      case '.':
        atom_start();
        emit({newline_ ? OP_ANY_NONL : OP_ANY});
        break;
      case '[':
        err = handle_bracket();
        break;
      case '\\':
        err = handle_escape();
        break;
      case '(':
        if (ext_)
          err = handle_open();
        else
          literal(c);
        break;
      case ')':
        // An extended ")" with no open group is an ordinary byte; the basic "\)" in the same place
        // is an error.
        if (ext_ && !stack_.empty())
          err = handle_close();
        else
          literal(c);
        break;
      case '|':
        if (ext_)
          err = handle_alternative();
        else
          literal(c);
        break;
      default:
        literal(c);
        break;
    }
    if (err) return err;
  }
  if (!stack_.empty()) return OCRA_REG_EPAREN;
  // Gives the last top-level "|" its target, the OP_END emitted next.
  if (fixup_alt_ >= 0) fix_jump(size_t(fixup_alt_), code_.size());
  emit({OP_END});
  if (code_.size() > max_program) return OCRA_REG_ESIZE;
  return 0;
}

// Marks every (translated) byte that can start a match and notes whether the
// pattern can match the empty string.  Conservative: a back-reference or a
// counted loop lets both ways through.
bool compute_fastmap(const uint8_t *prog, size_t size, char *map) {
  std::memset(map, 0, 256);
  // The walk visits each offset at most once, which makes it finish on loops. A path stops at the
  // first op that consumes a byte, as later bytes cannot start a match.
  std::vector<size_t> work;
  std::vector<bool> seen(size, false);
  bool can_be_null = false;
  work.push_back(0);
  auto follow = [&](size_t pc) {
    if (pc < size && !seen[pc]) work.push_back(pc);
  };
  while (!work.empty()) {
    size_t pc = work.back();
    work.pop_back();
    if (pc >= size || seen[pc]) continue;
    seen[pc] = true;
    const uint8_t *p = prog + pc;
    size_t next = pc + op_length(p);
    switch (op(*p)) {
      case OP_END:
        can_be_null = true;
        break;
      case OP_CHAR:
        map[p[1]] = 1;
        break;
      case OP_ANY:
      case OP_ANY_NONL:
        for (int b = 1; b < 256; b++)
          if (b != '\n' || *p == OP_ANY) map[b] = 1;
        break;
      case OP_SET:
        for (int b = 0; b < 256; b++)
          if (p[1 + b / 8] & (1u << (b % 8))) map[b] = 1;
        break;
      case OP_WORDCHAR:
      case OP_NOTWORDCHAR:
      case OP_BACKREF:
        // Every byte is marked rather than consulting the word table. A back-reference may also
        // match empty text, so the code after it is followed as well.
        std::memset(map, 1, 256);
        if (*p == OP_BACKREF) follow(next);
        break;
      case OP_JUMP:
        follow(size_t(long(next) + get32(p + 1)));
        break;
      case OP_SPLIT:
        follow(next);
        follow(size_t(long(next) + get32(p + 1)));
        break;
      case OP_LOOP:
        follow(next);
        follow(size_t(long(next) + get32(p + 3)));
        break;
      case OP_COUNTCHK:
      case OP_COUNTLOOP:
        // The counter is unknown here, so both ways are taken. "a{2}" is thus reported as able to
        // match empty, which costs extra start positions but loses no match.
        follow(next);
        follow(size_t(long(next) + get32(p + 7)));
        break;
      default:  // zero-width
        follow(next);
        break;
    }
  }
  return can_be_null;
}

// One search: the pattern's program against a subject.
class matcher {
 public:
  // Borrows the program, the translation table and the subject for its lifetime. One object serves
  // all start positions of a search.
  matcher(const ocra_regex_t &re, const char *s, size_t len, bool not_bol, bool not_eol)
      : prog_(re.buffer),
        tr_(re.translate),
        s_(reinterpret_cast<const uint8_t *>(s)),
        len_(len),
        not_bol_(not_bol),
        not_eol_(not_eol),
        newline_anchor_(re.flags & OCRA_RE_NEWLINE_ANCHOR),
        regs_(aux_base + re.nregs, -1) {}

  // Tries one start position: 1 matched, 0 not, -1 internal failure.
  int match_at(size_t start);
  // Meaningful only after match_at returned 1, as is best_end().
  const std::vector<long> &best_registers() const { return best_; }
  long best_end() const { return best_end_; }

 private:
  // Choices and register undo records share one stack, so popping back to a choice restores the
  // registers exactly as they were when it was pushed.
  struct entry {
    long a;  // >= 0: program position of a choice; else -1 - register index
    long b;  // subject position, or the register's old value
  };
  uint8_t tr(uint8_t c) const { return tr_ ? tr_[c] : c; }
  bool is_word(size_t at) const { return at < len_ && word_table()[s_[at]]; }
  bool word_before(size_t at) const { return at > 0 && word_table()[s_[at - 1]]; }
  bool set_reg(size_t r, long v) {
    // The old value goes on the stack first. Register 0 is encoded as -1 and register 512 as -513,
    // which keeps undo records apart from program positions, since those are never negative.
    if (!push(-1 - long(r), regs_[r])) return false;
    regs_[r] = v;
    return true;
  }
  bool push(long a, long b) {
    if (stack_.size() >= max_failure_entries) return false;
    stack_.push_back({a, b});
    return true;
  }

  const uint8_t *prog_;
  const uint8_t *tr_;
  const uint8_t *s_;
  size_t len_;
  bool not_bol_, not_eol_, newline_anchor_;
  std::vector<long> regs_;
  std::vector<entry> stack_;
  std::vector<long> best_;
  long best_end_ = -1;
  // Not reset by match_at, so the work limit covers all start positions of one search together.
  uint64_t steps_ = 0;
};

// Runs the program from one position, taking the preferred way at each choice and pushing the
// other. Reaching OP_END does not stop the run unless the subject is used up: the end is noted and
// the remaining choices are tried for a longer one.
int matcher::match_at(size_t start) {
  std::fill(regs_.begin(), regs_.end(), -1);
  stack_.clear();
  best_end_ = -1;
  if (stack_.capacity() < 5) stack_.reserve(5);
  size_t pc = 0, sp = start;
  for (;;) {
    if (++steps_ > max_steps) return -1;
    const uint8_t *p = prog_ + pc;
    size_t next = pc + op_length(p);
    bool ok = true;
    switch (op(*p)) {
      case OP_END:
        // Strictly greater, so among equally long matches the first one found keeps its registers.
        // The initial -1 lets an empty match at position 0 count.
        if (long(sp) > best_end_) {
          best_end_ = long(sp);
          best_ = regs_;
        }
        // Nothing can be longer than a match that reaches the end of the subject, so the remaining
        // choices are skipped.
        if (sp == len_) return 1;
        ok = false;
        break;
      case OP_CHAR:
        ok = sp < len_ && tr(s_[sp]) == p[1];
        sp += ok;
        break;
      case OP_ANY:
      case OP_ANY_NONL:
        ok = sp < len_ && s_[sp] != 0 && (*p == OP_ANY || s_[sp] != '\n');
        sp += ok;
        break;
      case OP_SET:
        if (sp < len_) {
          uint8_t c = tr(s_[sp]);
          ok = p[1 + c / 8] & (1u << (c % 8));
        } else {
          ok = false;
        }
        sp += ok;
        break;
      case OP_WORDCHAR:
        // Word tests look at the untranslated byte, unlike OP_CHAR and OP_SET.
        ok = is_word(sp);
        sp += ok;
        break;
      case OP_NOTWORDCHAR:
        ok = sp < len_ && !is_word(sp);
        sp += ok;
        break;
      case OP_GSTART:
        ok = set_reg(2u * p[1], long(sp));
        if (!ok) return -1;
        break;
      case OP_GEND:
        ok = set_reg(2u * p[1] + 1, long(sp));
        if (!ok) return -1;
        break;
      case OP_BACKREF: {
        long so = regs_[2u * p[1]], eo = regs_[2u * p[1] + 1];
        // The group may have taken no part, or may have been entered again so that its new start
        // lies past its old end. Either way there is no text to compare and this path fails.
        if (so < 0 || eo < so) {
          ok = false;
          break;
        }
        size_t n = size_t(eo - so);
        // Checking the length first keeps the comparison inside the subject. A group that matched
        // empty text succeeds here without advancing.
        ok = n <= len_ - sp;
        for (size_t i = 0; ok && i < n; i++) ok = tr(s_[size_t(so) + i]) == tr(s_[sp + i]);
        if (ok) sp += n;
        break;
      }
      case OP_BOL:
        // not_bol_ affects position 0 only. With newline anchors, in "a\nb" the position 2 also
        // begins a line.
        ok = (sp == 0 && !not_bol_) || (sp > 0 && newline_anchor_ && s_[sp - 1] == '\n');
        break;
      case OP_EOL:
        ok = (sp == len_ && !not_eol_) || (sp < len_ && newline_anchor_ && s_[sp] == '\n');
        break;
      case OP_BEGBUF:
        ok = sp == 0;
        break;
      case OP_ENDBUF:
        ok = sp == len_;
        break;
      case OP_WORDBEG:
        ok = is_word(sp) && !word_before(sp);
        break;
      case OP_WORDEND:
        ok = word_before(sp) && !is_word(sp);
        break;
      case OP_WORDBOUND:
        ok = word_before(sp) != is_word(sp);
        break;
      case OP_NOTWORDBOUND:
        ok = word_before(sp) == is_word(sp);
        break;
      case OP_JUMP:
        next = size_t(long(next) + get32(p + 1));
        break;
      case OP_SPLIT:
        // The push holds the target and the current position, and execution falls into the code
        // after the split, which makes "*" and "?" greedy and tries alternatives from left to
        // right.
        if (!push(long(size_t(long(next) + get32(p + 1))), long(sp))) return -1;
        break;
      case OP_MARK:
        if (!set_reg(aux_base + get16(p + 1), long(sp))) return -1;
        break;
      case OP_LOOP:
        // If the position still equals the mark, the turn consumed nothing and another would do
        // the same forever, as with "(a*)*" on "b". The loop is then left without pushing a
        // choice.
        if (regs_[aux_base + get16(p + 1)] != long(sp)) {
          if (!push(long(next), long(sp))) return -1;
          next = size_t(long(next) + get32(p + 3));
        }
        break;
      case OP_SETCOUNT:
        if (!set_reg(aux_base + get16(p + 1), 0)) return -1;
        break;
      case OP_COUNTCHK: {
        long n = regs_[aux_base + get16(p + 1)];
        unsigned min = get16(p + 3), max = get16(p + 5);
        size_t exit = size_t(long(next) + get32(p + 7));
        // Below the minimum there is no choice to save. For "a{2,3}" on "aaaa" the counts 0 and 1
        // enter directly, 2 pushes the exit and enters, and 3 leaves at position 3. The saved exit
        // at position 2 gives a shorter match and is dropped.
        if (n < long(min)) break;
        if (max != unbounded && n >= long(max)) {
          next = exit;
          break;
        }
        if (!push(long(exit), long(sp))) return -1;
        break;
      }
      case OP_COUNTLOOP: {
        size_t c = aux_base + get16(p + 1);
        long n = regs_[c] + 1;
        if (!set_reg(c, n)) return -1;
        bool empty = regs_[aux_base + get16(p + 3)] == long(sp);
        // Empty turns still count towards the minimum. "(a*){3,}" on an empty subject goes round
        // three times and then leaves, where going back would never end.
        if (!(empty && n >= long(get16(p + 5)))) next = size_t(long(next) + get32(p + 7));
        break;
      }
    }
    if (ok) {
      pc = next;
      continue;
    }
    // Back to the last choice, undoing register writes made since.
    for (;;) {
      // No choices are left, so the longest end noted so far is the answer for this start
      // position.
      if (stack_.empty()) return best_end_ >= 0 ? 1 : 0;
      entry e = stack_.back();
      stack_.pop_back();
      if (e.a < 0) {
        regs_[size_t(-1 - e.a)] = e.b;
        continue;
      }
      pc = size_t(e.a);
      sp = size_t(e.b);
      break;
    }
  }
}

}  // namespace

// Compiles a NUL-terminated pattern into *preg and returns 0 or an error code. The old contents of
// *preg are overwritten without a call to ocra_regfree, so a compiled pattern must be freed before
// its record is reused. After an error everything allocated here has been released.
int ocra_regcomp(ocra_regex_t *preg, const char *pattern, int cflags) {
  *preg = ocra_regex_t();
  // A failed allocation is tolerated here, since the map merely speeds up the search. The
  // translation table and the program are essential, and their failure ends in OCRA_REG_ESPACE.
  preg->fastmap = new (std::nothrow) char[256];
  if (cflags & OCRA_REG_ICASE) {
    preg->translate = new (std::nothrow) unsigned char[256];
    if (!preg->translate) {
      ocra_regfree(preg);
      return OCRA_REG_ESPACE;
    }
    for (int c = 0; c < 256; c++)
      preg->translate[c] = std::isupper(c) ? uint8_t(std::tolower(c)) : uint8_t(c);
  }
  if (cflags & OCRA_REG_NEWLINE) preg->flags |= OCRA_RE_NEWLINE_ANCHOR;
  if (cflags & OCRA_REG_NOSUB) preg->flags |= OCRA_RE_NO_SUB;
  preg->syntax = unsigned(cflags & (OCRA_REG_EXTENDED | OCRA_REG_NEWLINE));
  (void)word_table();

  int err;
  std::vector<uint8_t> program;
  size_t groups = 0, aux = 0;
  try {
    compiler c(pattern, cflags, preg->translate);
    err = c.run();
    program.swap(c.code());
    groups = c.groups();
    aux = c.aux_registers();
  } catch (const std::bad_alloc &) {
    err = OCRA_REG_ESPACE;
  }
  // Callers get one code for unbalanced parentheses, whichever side is missing.
  if (err == OCRA_REG_ERPAREN) err = OCRA_REG_EPAREN;
  if (!err) {
    preg->buffer = new (std::nothrow) unsigned char[program.size()];
    if (!preg->buffer) err = OCRA_REG_ESPACE;
  }
  if (err) {
    ocra_regfree(preg);
    return err;
  }
  std::memcpy(preg->buffer, program.data(), program.size());
  preg->allocated = preg->used = program.size();
  preg->re_nsub = groups;
  preg->nregs = aux;
  if (preg->fastmap) {
    try {
      if (compute_fastmap(preg->buffer, preg->used, preg->fastmap))
        preg->flags |= OCRA_RE_CAN_BE_NULL;
      preg->flags |= OCRA_RE_FASTMAP_ACCURATE;
    } catch (const std::bad_alloc &) {
      // A partly filled map would make the search skip valid starting bytes, so it is dropped
      // altogether.
      delete[] preg->fastmap;
      preg->fastmap = nullptr;
    }
  }
  // Without a map nothing is known about empty matches, so the search has to try every position,
  // including the end of the subject.
  if (!preg->fastmap) preg->flags |= OCRA_RE_CAN_BE_NULL;
  return 0;
}

// Tries start positions from left to right and stops at the first that matches, which makes the
// match leftmost; match_at makes it the longest there. pmatch is written only on success, and not
// at all for a pattern compiled with OCRA_REG_NOSUB.
int ocra_regexec(const ocra_regex_t *preg, const char *string, size_t nmatch,
                 ocra_regmatch_t pmatch[], int eflags) {
  if (!preg->buffer) return OCRA_REG_NOMATCH;
  bool nosub = (preg->flags & OCRA_RE_NO_SUB) || nmatch == 0 || !pmatch;
  size_t len = std::strlen(string);
  try {
    matcher m(*preg, string, len, eflags & OCRA_REG_NOTBOL, eflags & OCRA_REG_NOTEOL);
    op first = op(preg->buffer[0]);
    // When the program opens with such an anchor, no position but 0 can match. A leading split or
    // group start hides the anchor from this test, and the search then simply tries more
    // positions.
    bool only_at_start =
        first == OP_BEGBUF || (first == OP_BOL && !(preg->flags & OCRA_RE_NEWLINE_ANCHOR));
    bool can_be_null = preg->flags & OCRA_RE_CAN_BE_NULL;
    const char *map = (preg->flags & OCRA_RE_FASTMAP_ACCURATE) ? preg->fastmap : nullptr;
    for (size_t start = 0; start <= len; start++) {
      if (only_at_start && start > 0) break;
      if (map && !can_be_null) {
        if (start == len) break;
        uint8_t c = uint8_t(string[start]);
        // The map is indexed by translated bytes, so the subject byte must be folded first.
        if (preg->translate) c = preg->translate[c];
        if (!map[c]) continue;
      }
      if (start == len && !can_be_null) break;
      int r = m.match_at(start);
      // Running out of steps or failure entries ends the whole search, and the caller sees it as
      // no match.
      if (r < 0) return OCRA_REG_NOMATCH;
      if (r == 0) continue;
      if (!nosub) {
        const std::vector<long> &regs = m.best_registers();
        pmatch[0].rm_so = ocra_regoff_t(start);
        pmatch[0].rm_eo = ocra_regoff_t(m.best_end());
        for (size_t g = 1; g < nmatch; g++) {
          // Groups that took no part, and entries beyond the pattern's groups, are reported as -1.
          // The max_groups test comes before the register access because re_nsub also counts
          // groups that have no registers.
          bool known = g <= preg->re_nsub && g <= max_groups && regs[2 * g] >= 0 &&
                       regs[2 * g + 1] >= regs[2 * g];
          pmatch[g].rm_so = known ? ocra_regoff_t(regs[2 * g]) : -1;
          pmatch[g].rm_eo = known ? ocra_regoff_t(regs[2 * g + 1]) : -1;
        }
      }
      return OCRA_REG_NOERROR;
    }
  } catch (const std::bad_alloc &) {
  }
  return OCRA_REG_NOMATCH;
}

// Returns the size the full text needs, including its NUL, even when the copy is cut short. "No
// match" with a buffer of 4 stores "No " and a NUL and returns 9. A size of 0 writes nothing, so
// the needed length can be asked for first.
size_t ocra_regerror(int errcode, const ocra_regex_t *, char *errbuf, size_t errbuf_size) {
  if (errcode < 0 || errcode > OCRA_REG_ERPAREN) abort();
  const char *msg = error_texts[errcode];
  size_t size = std::strlen(msg) + 1;
  if (errbuf_size != 0) {
    size_t n = size <= errbuf_size ? size - 1 : errbuf_size - 1;
    std::memcpy(errbuf, msg, n);
    errbuf[n] = '\0';
  }
  return size;
}

// Clearing the pointers makes a second call harmless and lets ocra_regexec answer no match on a
// freed pattern. The record itself belongs to the caller and is not freed.
void ocra_regfree(ocra_regex_t *preg) {
  delete[] preg->buffer;
  preg->buffer = nullptr;
  preg->allocated = preg->used = 0;
  delete[] preg->fastmap;
  preg->fastmap = nullptr;
  preg->flags &= uint8_t(~OCRA_RE_FASTMAP_ACCURATE);
  delete[] preg->translate;
  preg->translate = nullptr;
}
