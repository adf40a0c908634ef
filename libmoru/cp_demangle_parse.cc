// Itanium C++ ABI demangler, first half: the recursive-descent reader that
// turns a mangled name into a tree of demangle_component nodes, the fill
// operations for hand-built trees, and the constructor/destructor queries.
#include <climits>
#include <cstdlib>
#include <cstring>

#include "libmoru/cp_demangle.h"

namespace {

using dc_t = demangle_component;

// Plain ASCII range tests: a byte above 127, which may be a negative char, is simply rejected,
// where isdigit and its kin would be undefined for it.
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }

// These kinds wrap a function's name or type, held in u.pair.left, so encoding and has_return_type
// can step through them. The range test relies on the five method kinds keeping their consecutive
// numbers, 28 to 32.
constexpr bool is_function_qualifier(demangle_component_type k) {
  return (k >= DCK_RESTRICT_METHOD && k <= DCK_RVALUE_REF_METHOD) || k == DCK_TRANSACTION_SAFE ||
         k == DCK_NOEXCEPT || k == DCK_THROW_SPEC;
}

// Limits the nesting of the recursive readers; a parse that goes too deep
// fails instead of running out of stack.
struct depth_guard {
  demangle_parser_state *st;
  bool ok;
  // The count goes up even when the limit is passed, and the destructor takes it down again in
  // both cases, so a reader can return at once on !ok and the depth stays balanced.
  explicit depth_guard(demangle_parser_state *s)
      : st(s), ok(++s->depth <= DEMANGLE_MAX_PARSE_DEPTH) {}
  ~depth_guard() { --st->depth; }
};

// Recursive-descent readers over one demangle_parser_state. A reader returns null on failure and
// leaves pos wherever it stopped, so a caller that wants to try another reading has to save and
// restore pos, next_node, next_sub and last_name itself.
class parser {
 public:
  explicit parser(demangle_parser_state *state) : st_(state) {}

  dc_t *top_level();
  dc_t *mangled_name(bool top);
  dc_t *type();

 private:
  demangle_parser_state *st_;

  // The end of the text reads as NUL, so readers can compare characters without a bounds test of
  // their own. A NUL inside the text looks the same as the end.
  char peek() const { return st_->pos < st_->end ? *st_->pos : '\0'; }
  char peek_next() const { return st_->end - st_->pos >= 2 ? st_->pos[1] : '\0'; }
  void advance(int n) { st_->pos += n; }
  bool check(char c) {
    if (peek() != c) return false;
    ++st_->pos;
    return true;
  }
  bool has_options(int bits) const { return (st_->options & bits) != 0; }

  // Takes the next slot of the caller's array, which never moves, so node pointers stay good. The
  // union is left unset for the caller to fill. Lowering next_node gives slots back, which is how
  // a tried reading is undone.
  dc_t *new_node(demangle_component_type kind) {
    if (st_->next_node >= st_->node_capacity) return nullptr;
    dc_t *p = &st_->nodes[st_->next_node++];
    p->kind = kind;
    p->printing = 0;
    return p;
  }
  dc_t *make(demangle_component_type kind, dc_t *left, dc_t *right);
  dc_t *make_name(const char *s, int len);
  dc_t *make_number_node(demangle_component_type kind, int64_t n);
  dc_t *make_node_num(demangle_component_type kind, dc_t *sub, int num);
  bool add_sub(dc_t *dc);

  bool number(int *out);
  int compact_number();
  dc_t *source_name();
  dc_t *encoding(bool top);
  dc_t *special_name();
  bool call_offset(char c);
  dc_t *name();
  dc_t *nested_name();
  dc_t *local_name();
  dc_t *unqualified_name();
  dc_t *ctor_dtor_name();
  dc_t *operator_name();
  dc_t *abi_tags(dc_t *dc);
  dc_t *substitution(bool prefix);
  dc_t **qualifiers(dc_t **slot, bool member);
  dc_t *function_type();
  dc_t *bare_function_type(bool has_return);
  dc_t *parameter_list();
  dc_t *array_type();
  dc_t *pointer_to_member();
  dc_t *template_param();
  dc_t *template_args();
  dc_t *template_args_body();
  dc_t *template_arg();
  dc_t *expression();
  dc_t *expression_inner();
  dc_t *expression_list(char terminator);
  dc_t *expr_primary();
  bool discriminator();
  dc_t *java_resource();
  dc_t *clone_suffix(dc_t *encoding);
  dc_t *lambda();
  dc_t *unnamed_type();
  dc_t *vendor_type_extension();
  dc_t *fixed_point();
  dc_t *vector_type();
};

// Null operands are checked here against demangle_builder_rules, so a reader can pass a
// sub-reader's result straight in. For DCK_POINTER the rule is 'L': make(DCK_POINTER, type(),
// nullptr) yields null when type() fails, and the failure travels up.
dc_t *parser::make(demangle_component_type kind, dc_t *left, dc_t *right) {
  if (kind < 0 || kind > DCK_LAST_KIND) return nullptr;
  switch (demangle_builder_rules[kind]) {
    case 'B':
      if (!left || !right) return nullptr;
      break;
    case 'R':
      if (!right) return nullptr;
      break;
    case 'L':
      if (!left) return nullptr;
      break;
    case 'O':
      break;
    // Kinds marked 'D' keep something other than a left and right pair in the union, so their
    // readers call new_node and fill the fields themselves.
    default:
      return nullptr;
  }
  dc_t *p = new_node(kind);
  if (p) {
    p->u.pair.left = left;
    p->u.pair.right = right;
  }
  return p;
}

// The text is borrowed, not copied: it points into the mangled string or at a literal, so the tree
// is usable only as long as that string. Empty text is refused, which makes "_GLOBAL__I_" with
// nothing after it fail.
dc_t *parser::make_name(const char *s, int len) {
  if (!s || len < 1) return nullptr;
  dc_t *p = new_node(DCK_NAME);
  if (p) {
    p->u.text.s = s;
    p->u.text.len = len;
  }
  return p;
}

dc_t *parser::make_number_node(demangle_component_type kind, int64_t n) {
  dc_t *p = new_node(kind);
  if (p) p->u.number.number = n;
  return p;
}

// The kinds built here are 'D' in the rule table, so make cannot check the operand; a null sub is
// refused before a node is spent.
dc_t *parser::make_node_num(demangle_component_type kind, dc_t *sub, int num) {
  if (!sub) return nullptr;
  dc_t *p = new_node(kind);
  if (p) {
    p->u.node_num.sub = sub;
    p->u.node_num.num = num;
  }
  return p;
}

// The position in this array is the number that later S codes refer to, so the order of add_sub
// calls is part of the format: one call too many, too few or too early shifts all later
// references. Refusing null lets callers use the result as their failure test as well.
bool parser::add_sub(dc_t *dc) {
  if (!dc || st_->next_sub >= st_->sub_capacity) return false;
  st_->subs[st_->next_sub++] = dc;
  return true;
}

// Optional 'n', then decimal digits; false on overflow past INT_MAX.
bool parser::number(int *out) {
  bool negative = false;
  if (peek() == 'n') {
    negative = true;
    advance(1);
  }
  // With no digits at all the value stays 0 and the call succeeds. Callers that need a real count
  // test it themselves, as source_name does with len < 1.
  int value = 0;
  while (is_digit(peek())) {
    int digit = peek() - '0';
    // Tested before multiplying, so the int never overflows. With a 32-bit int and value
    // 214748364, digit 7 passes, since (2147483647 - 7) / 10 is 214748364, while digit 8 gives
    // 214748363 and is refused.
    if ((INT_MAX - digit) / 10 < value) {
      *out = -1;
      return false;
    }
    value = value * 10 + digit;
    advance(1);
  }
  *out = negative ? -value : value;
  return true;
}

// '_' is 0, number '_' is number + 1; -1 on any failure.
int parser::compact_number() {
  if (check('_')) return 0;
  // number would accept the 'n' of a negative value, which has no meaning here.
  if (peek() == 'n') return -1;
  int n;
  // INT_MAX is refused because the + 1 below would overflow. "_" gives 0, "0_" gives 1 and "1_"
  // gives 2.
  if (!number(&n) || n == INT_MAX || !check('_')) return -1;
  return n + 1;
}

// Reads a decimal length and that many characters: "3foo" yields foo. The node is also remembered
// as last_name, from which a following C1 or D1 takes its name, since constructors and destructors
// are not spelled out in the mangling.
dc_t *parser::source_name() {
  int len;
  if (!number(&len) || len < 1) return nullptr;
  // Compared as a distance before pos moves, so an oversized length cannot carry the cursor beyond
  // the end.
  if (st_->end - st_->pos < len) {
    st_->last_name = nullptr;
    return nullptr;
  }
  const char *name = st_->pos;
  advance(len);
  if (has_options(DEMANGLE_JAVA) && peek() == '$') advance(1);
  dc_t *ret;
  // A name such as "_GLOBAL__N_1" stands for an anonymous namespace and is replaced by readable
  // text. The test for 10 characters is what allows name[8] and name[9] to be read.
  if (len >= 10 && std::memcmp(name, "_GLOBAL_", 8) == 0 &&
      (name[8] == '.' || name[8] == '_' || name[8] == '$') && name[9] == 'N')
    ret = make_name("(anonymous namespace)", 21);
  else
    ret = make_name(name, len);
  st_->last_name = ret;
  return ret;
}

// Accepts "_Z" names, the "_GLOBAL_" keyed forms and, with DEMANGLE_TYPES, a bare type. The two
// prefixes are tried first, so the option does not change how they are read.
dc_t *parser::top_level() {
  size_t len = static_cast<size_t>(st_->end - st_->start);
  const char *s = st_->start;
  dc_t *dc;
  if (len >= 2 && s[0] == '_' && s[1] == 'Z') {
    dc = mangled_name(true);
  } else if (len >= 11 && std::memcmp(s, "_GLOBAL_", 8) == 0 &&
             (s[8] == '.' || s[8] == '_' || s[8] == '$') && (s[9] == 'I' || s[9] == 'D') &&
             s[10] == '_') {
    demangle_component_type kind = s[9] == 'I' ? DCK_GLOBAL_CTORS_KEYED : DCK_GLOBAL_DTORS_KEYED;
    // Eleven characters: "_GLOBAL_", the separator, 'I' or 'D', and '_'. What follows is either a
    // mangled name or plain text taken whole.
    advance(11);
    dc_t *inner;
    if (peek() == '_' && peek_next() == 'Z') {
      advance(2);
      inner = encoding(false);
    } else {
      inner = make_name(st_->pos, static_cast<int>(st_->end - st_->pos));
    }
    dc = make(kind, inner, nullptr);
    // Whatever the inner encoding left unread is dropped, so the end-of-text test below accepts
    // it.
    st_->pos = st_->end;
  } else if (has_options(DEMANGLE_TYPES)) {
    dc = type();
  } else {
    return nullptr;
  }
  // Leftover text is a failure only with DEMANGLE_PARAMS. Without it encoding stops after the name
  // and leaves the parameter types unread, so text remaining is normal.
  if (dc && has_options(DEMANGLE_PARAMS) && st_->pos != st_->end) return nullptr;
  return dc;
}

dc_t *parser::mangled_name(bool top) {
  // The underscore is required at the top level but optional inside a literal, where both "L_Z"
  // and "LZ" introduce a mangled name.
  if (!check('_') && top) return nullptr;
  if (!check('Z')) return nullptr;
  dc_t *p = encoding(top);
  if (p && top && has_options(DEMANGLE_PARAMS)) {
    // parameter_list stops at '.', which leaves suffixes for this loop. The test of the next
    // character matches what clone_suffix can consume, so each round moves forward and the loop
    // ends.
    while (p && peek() == '.') {
      char c = peek_next();
      if (!(is_lower(c) || c == '_' || is_digit(c))) break;
      p = clone_suffix(p);
    }
  }
  return p;
}

dc_t *parser::clone_suffix(dc_t *encoding) {
  const char *suffix = st_->pos;
  const char *end = st_->end;
  const char *pend = suffix;
  // One suffix is an optional word and then any number of numeric parts. ".part.0.constprop.1"
  // therefore takes two calls: the first reads ".part.0", the second ".constprop.1", each wrapping
  // the result so far.
  if (pend + 1 < end && (is_lower(pend[1]) || pend[1] == '_')) {
    pend += 2;
    while (pend < end && (is_lower(*pend) || *pend == '_')) ++pend;
  }
  while (pend + 1 < end && pend[0] == '.' && is_digit(pend[1])) {
    pend += 2;
    while (pend < end && is_digit(*pend)) ++pend;
  }
  st_->pos = pend;
  return make(DCK_CLONE_SUFFIX, encoding, make_name(suffix, static_cast<int>(pend - suffix)));
}

// Whether an encoding's name carries a return type in its function type.
bool has_return_type(const dc_t *dc) {
  // Only a name that ends in template arguments carries a return type. In "_Z1fIiEvT_" the 'v' is
  // the return type and T_ the parameter; in "_Z1fi" the 'i' is already the first parameter. A
  // wrong answer here shifts the whole parameter list by one type.
  while (dc) {
    if (dc->kind == DCK_LOCAL_NAME) {
      dc = dc->u.pair.right;
    } else if (is_function_qualifier(dc->kind)) {
      dc = dc->u.pair.left;
    } else if (dc->kind == DCK_TEMPLATE) {
      // Looks through the qualifying scopes to the last part of the name: templated constructors,
      // destructors and conversion operators have no encoded return type.
      const dc_t *n = dc->u.pair.left;
      while (n && (n->kind == DCK_QUAL_NAME || n->kind == DCK_LOCAL_NAME)) n = n->u.pair.right;
      return !(n && (n->kind == DCK_CTOR || n->kind == DCK_DTOR || n->kind == DCK_CONVERSION));
    } else {
      // A qualified name whose last part has no template arguments lands here even if its class is
      // a template, as in A<int>::f.
      return false;
    }
  }
  return false;
}

dc_t *parser::encoding(bool top) {
  depth_guard guard(st_);
  if (!guard.ok) return nullptr;
  char c = peek();
  // No ordinary name starts with 'G' or 'T', so one character is enough to choose.
  if (c == 'G' || c == 'T') return special_name();
  dc_t *dc = name();
  if (!dc) return nullptr;
  // Without DEMANGLE_PARAMS the caller wants the bare name, so const, & and similar wrappers are
  // peeled off and the parameter types stay unread. For a local name the wrappers sit on the inner
  // entity and are removed there too.
  if (top && !has_options(DEMANGLE_PARAMS)) {
    while (is_function_qualifier(dc->kind)) {
      dc = dc->u.pair.left;
      if (!dc) return nullptr;
    }
    if (dc->kind == DCK_LOCAL_NAME) {
      dc_t *r = dc->u.pair.right;
      while (r && is_function_qualifier(r->kind)) r = r->u.pair.left;
      dc->u.pair.right = r;
      if (!r) return nullptr;
    }
    return dc;
  }
  c = peek();
  // Nothing more, or the 'E' closing an outer construct, means a variable or other name without a
  // function type.
  if (c == '\0' || c == 'E') return dc;
  dc_t *ftype = bare_function_type(has_return_type(dc));
  if (!ftype) return nullptr;
  // For a function local to another, inside a larger name, the return type is dropped; left is the
  // return type slot of DCK_FUNCTION_TYPE.
  if (!top && dc->kind == DCK_LOCAL_NAME) ftype->u.pair.left = nullptr;
  return make(DCK_TYPED_NAME, dc, ftype);
}

// Steps over a thunk offset without keeping the numbers. With c as NUL the letter is read from the
// text, since a covariant thunk has two offsets, each with its own letter. "v0_n24_" is read as v,
// 0, '_', -24, '_'.
bool parser::call_offset(char c) {
  if (c == '\0') {
    c = peek();
    advance(1);
  }
  int n;
  if (c == 'h') {
    if (!number(&n)) return false;
  } else if (c == 'v') {
    if (!number(&n) || !check('_') || !number(&n)) return false;
  } else {
    return false;
  }
  return check('_');
}

// Two letters select the kind, and the operand is read inside the call to make; the 'L' rule of
// these kinds turns a failed operand into a failed name.
dc_t *parser::special_name() {
  char c = peek();
  if (c == '\0') return nullptr;
  advance(1);
  char d = peek();
  if (d == '\0') return nullptr;
  advance(1);
  if (c == 'T') {
    switch (d) {
      case 'V':
        return make(DCK_VTABLE, type(), nullptr);
      case 'T':
        return make(DCK_VTT, type(), nullptr);
      case 'I':
        return make(DCK_TYPEINFO, type(), nullptr);
      case 'S':
        return make(DCK_TYPEINFO_NAME, type(), nullptr);
      case 'F':
        return make(DCK_TYPEINFO_FN, type(), nullptr);
      case 'J':
        return make(DCK_JAVA_CLASS, type(), nullptr);
      case 'h':
        if (!call_offset('h')) return nullptr;
        return make(DCK_NONVIRTUAL_THUNK, encoding(false), nullptr);
      case 'v':
        if (!call_offset('v')) return nullptr;
        return make(DCK_VIRTUAL_THUNK, encoding(false), nullptr);
      case 'c':
        if (!call_offset('\0') || !call_offset('\0')) return nullptr;
        return make(DCK_COVARIANT_THUNK, encoding(false), nullptr);
      case 'C': {
        dc_t *derived = type();
        int offset;
        if (!number(&offset) || offset < 0 || !check('_')) return nullptr;
        dc_t *base = type();
        // The derived type comes first in the text but is stored on the right. A failed derived
        // type is not tested earlier because make requires both operands.
        return make(DCK_CONSTRUCTION_VTABLE, base, derived);
      }
      case 'H':
        return make(DCK_TLS_INIT, name(), nullptr);
      case 'W':
        return make(DCK_TLS_WRAPPER, name(), nullptr);
      case 'A':
        return make(DCK_TEMPLATE_PARAM_OBJECT, template_arg(), nullptr);
      default:
        return nullptr;
    }
  }
  if (c == 'G') {
    switch (d) {
      case 'V':
        return make(DCK_GUARD_VARIABLE, name(), nullptr);
      case 'R': {
        dc_t *n = name();
        int num;
        // The number may be missing, which counts as 0.
        if (!n || !number(&num)) return nullptr;
        return make(DCK_REFERENCE_TEMPORARY, n, make_number_node(DCK_NUMBER, num));
      }
      case 'A':
        return make(DCK_HIDDEN_ALIAS, encoding(false), nullptr);
      case 'T': {
        demangle_component_type kind = DCK_TRANSACTION_CLONE;
        if (peek() != '\0') {
          // 'n' marks the non-transaction clone; any other letter is consumed and taken as the
          // transaction clone.
          if (peek() == 'n') kind = DCK_NONTRANSACTION_CLONE;
          advance(1);
        }
        return make(kind, encoding(false), nullptr);
      }
      case 'r':
        return java_resource();
      default:
        return nullptr;
    }
  }
  return nullptr;
}

dc_t *parser::name() {
  depth_guard guard(st_);
  if (!guard.ok) return nullptr;
  char c = peek();
  dc_t *dc;
  bool subst = false;
  switch (c) {
    case 'N':
      return nested_name();
    case 'Z':
      return local_name();
    case 'U':
      return unqualified_name();
    case 'S':
      // "St" is only a prefix here and needs a name after it: "St6vector" becomes std::vector. The
      // other S codes are complete names.
      if (peek_next() == 't') {
        advance(2);
        dc = make(DCK_QUAL_NAME, make_name("std", 3), unqualified_name());
      } else {
        dc = substitution(false);
        subst = true;
      }
      break;
    default:
      dc = unqualified_name();
      break;
  }
  if (dc && peek() == 'I') {
    // A template's name becomes a substitution candidate before its arguments are read, because
    // the arguments may refer to it. A name that came from an S code is not entered again, as that
    // would shift the numbering.
    if (!subst && !add_sub(dc)) return nullptr;
    dc = make(DCK_TEMPLATE, dc, template_args());
  }
  return dc;
}

dc_t *parser::nested_name() {
  if (!check('N')) return nullptr;
  dc_t *head = nullptr;
  // Qualifiers come before the name they apply to, so the chain is built with an empty operand and
  // slot points at the gap. For "NK1A3getE" head is the const node and A::get is put into slot at
  // the end.
  dc_t **slot = qualifiers(&head, true);
  if (!slot) return nullptr;
  dc_t *ref = nullptr;
  if (peek() == 'R' || peek() == 'O') {
    // Built without an operand, which the 'O' rule allows, and wrapped around the finished name
    // below, outside the other qualifiers.
    ref = make(peek() == 'R' ? DCK_LVALUE_REF_METHOD : DCK_RVALUE_REF_METHOD, nullptr, nullptr);
    if (!ref) return nullptr;
    advance(1);
  }
  dc_t *prefix = nullptr;
  // Each round extends the prefix on its right, so A::B::c becomes ((A::B)::c). The loop has to
  // meet 'E'; running out of text is a failure.
  for (;;) {
    char c = peek();
    if (c == '\0') return nullptr;
    if (c == 'E') break;
    dc_t *comp;
    demangle_component_type join = DCK_QUAL_NAME;
    // Tested before the general 'D' case, which would take decltype for a destructor.
    if (c == 'D' && (peek_next() == 'T' || peek_next() == 't')) {
      comp = type();
    } else if (c == 'D' || is_digit(c) || is_lower(c) || c == 'C' || c == 'L' || c == 'U') {
      comp = unqualified_name();
    } else if (c == 'T') {
      comp = template_param();
    } else if (c == 'S') {
      comp = substitution(true);
    } else if (c == 'I') {
      if (!prefix) return nullptr;
      comp = template_args();
      join = DCK_TEMPLATE;
    } else if (c == 'M') {
      if (!prefix) return nullptr;
      // The marker adds neither a component nor a substitution candidate, so the rest of the round
      // is skipped.
      advance(1);
      continue;
    } else {
      return nullptr;
    }
    if (!comp) return nullptr;
    prefix = prefix ? make(join, prefix, comp) : comp;
    if (!prefix) return nullptr;
    // Every shorter prefix is a candidate, but not one just taken from an S code, nor the complete
    // name: type adds that one if the name is used as a type. In "N1A1B1cE", A becomes S_ and A::B
    // becomes S0_, while A::B::c is left out here.
    if (c != 'S' && peek() != 'E' && !add_sub(prefix)) return nullptr;
  }
  if (!prefix) return nullptr;
  *slot = prefix;
  if (ref) {
    ref->u.pair.left = head;
    head = ref;
  }
  advance(1);  // the 'E'
  return head;
}

bool parser::discriminator() {
  // A discriminator is optional, so its absence is success. "_3" and "__12_" are the two forms;
  // the value is checked and dropped.
  if (peek() != '_') return true;
  advance(1);
  bool two = false;
  if (peek() == '_') {
    advance(1);
    two = true;
  }
  int num;
  if (!number(&num) || num < 0) return false;
  if (two && num >= 10 && !check('_')) return false;
  return true;
}

dc_t *parser::local_name() {
  if (!check('Z')) return nullptr;
  dc_t *function = encoding(false);
  if (!function || !check('E')) return nullptr;
  dc_t *entity;
  if (peek() == 's') {
    advance(1);
    if (!discriminator()) return nullptr;
    entity = make_name("string literal", 14);
  } else {
    // -1 means the entity is not in a default argument, since compact_number gives 0 or more on
    // success.
    int num = -1;
    if (peek() == 'd') {
      advance(1);
      num = compact_number();
      if (num < 0) return nullptr;
    }
    entity = name();
    if (!entity) return nullptr;
    // Lambdas and unnamed types already carry their own number, so no discriminator is looked for
    // after them.
    if (entity->kind != DCK_LAMBDA && entity->kind != DCK_UNNAMED_TYPE && !discriminator())
      return nullptr;
    if (num >= 0) entity = make_node_num(DCK_DEFAULT_ARG_SCOPE, entity, num);
  }
  if (!entity) return nullptr;
  // The enclosing function serves as a scope here, so its return type is removed from the function
  // type.
  if (function->kind == DCK_TYPED_NAME && function->u.pair.right &&
      function->u.pair.right->kind == DCK_FUNCTION_TYPE)
    function->u.pair.right->u.pair.left = nullptr;
  return make(DCK_LOCAL_NAME, function, entity);
}

dc_t *parser::abi_tags(dc_t *dc) {
  // source_name records each tag as last_name. Without putting the old one back, the constructor
  // in "N1AB5cxx11C1E" would be called cxx11 instead of A.
  dc_t *hold = st_->last_name;
  while (dc && peek() == 'B') {
    advance(1);
    dc = make(DCK_ABI_TAG, dc, source_name());
  }
  st_->last_name = hold;
  return dc;
}

dc_t *parser::unqualified_name() {
  char c = peek();
  dc_t *ret;
  if (is_digit(c)) {
    ret = source_name();
  } else if (is_lower(c)) {
    if (c == 'o' && peek_next() == 'n') advance(2);
    ret = operator_name();
    // A literal operator is followed by its suffix name, so the two are joined into one unary
    // expression node.
    if (ret && ret->kind == DCK_OPERATOR && std::strcmp(ret->u.oper.op->code, "li") == 0)
      ret = make(DCK_UNARY_EXPR, ret, source_name());
  } else if (c == 'C' || c == 'D') {
    ret = ctor_dtor_name();
  } else if (c == 'L') {
    // The 'L' prefix is skipped and leaves no trace in the tree; a discriminator may follow the
    // name.
    advance(1);
    ret = source_name();
    if (ret && !discriminator()) return nullptr;
  } else if (c == 'U') {
    char d = peek_next();
    if (d == 'l')
      ret = lambda();
    else if (d == 't')
      ret = unnamed_type();
    else
      return nullptr;
  } else {
    return nullptr;
  }
  if (ret && peek() == 'B') ret = abi_tags(ret);
  return ret;
}

dc_t *parser::ctor_dtor_name() {
  if (check('C')) {
    bool inheriting = check('I');
    char c = peek();
    // The digits 1 to 5 equal the values of tolk_v3_ctor_kinds, so they convert directly.
    if (c < '1' || c > '5') return nullptr;
    advance(1);
    if (inheriting && !type()) return nullptr;
    if (!st_->last_name) return nullptr;
    dc_t *p = new_node(DCK_CTOR);
    if (p) {
      p->u.ctor.kind = static_cast<tolk_v3_ctor_kinds>(c - '0');
      p->u.ctor.name = st_->last_name;
    }
    return p;
  }
  if (check('D')) {
    // Unlike constructors, the digits do not equal the enum values: 0, 1 and 2 become 1, 2 and 3,
    // while 4 and 5 stay as they are and 3 is refused.
    int kind;
    switch (peek()) {
      case '0':
        kind = DTOR_DELETING;
        break;
      case '1':
        kind = DTOR_COMPLETE;
        break;
      case '2':
        kind = DTOR_BASE;
        break;
      case '4':
        kind = DTOR_UNIFIED;
        break;
      case '5':
        kind = DTOR_GROUP;
        break;
      default:
        return nullptr;
    }
    advance(1);
    if (!st_->last_name) return nullptr;
    dc_t *p = new_node(DCK_DTOR);
    if (p) {
      p->u.dtor.kind = static_cast<tolk_v3_dtor_kinds>(kind);
      p->u.dtor.name = st_->last_name;
    }
    return p;
  }
  return nullptr;
}

dc_t *parser::lambda() {
  advance(2);  // "Ul"
  // The parameters run up to 'E' and are followed by the lambda's number: "UlvE_" has number 0 and
  // "UlvE0_" has number 1. Both letters were checked by unqualified_name.
  dc_t *params = parameter_list();
  if (!params || !check('E')) return nullptr;
  int num = compact_number();
  if (num < 0) return nullptr;
  // Not a substitution candidate by itself: the name that holds it is.
  return make_node_num(DCK_LAMBDA, params, num);
}

dc_t *parser::unnamed_type() {
  advance(2);  // "Ut"
  int num = compact_number();
  if (num < 0) return nullptr;
  // As for a lambda, only the enclosing name is a candidate.
  return make_number_node(DCK_UNNAMED_TYPE, num);
}

const demangle_operator_info *find_operator(char c1, char c2) {
  // Binary search, so the table has to stay sorted by unsigned byte, capitals before small letters
  // ("aN" before "aa"). The count of 67 keeps the closing row of nulls, whose code cannot be read,
  // out of the search.
  int lo = 0, hi = DEMANGLE_OPERATOR_COUNT;
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    const demangle_operator_info *p = &cplus_demangle_operators[mid];
    unsigned char a = static_cast<unsigned char>(p->code[0]);
    unsigned char b = static_cast<unsigned char>(p->code[1]);
    unsigned char x = static_cast<unsigned char>(c1), y = static_cast<unsigned char>(c2);
    if (a == x && b == y) return p;
    if (x < a || (x == a && y < b))
      hi = mid;
    else
      lo = mid + 1;
  }
  return nullptr;
}

dc_t *parser::operator_name() {
  if (st_->end - st_->pos < 2) return nullptr;
  char c1 = st_->pos[0], c2 = st_->pos[1];
  advance(2);
  // The digit after 'v' is the operand count and a source name follows: "v23foo" is the operator
  // foo with two operands.
  if (c1 == 'v' && is_digit(c2)) {
    dc_t *n = source_name();
    if (!n) return nullptr;
    dc_t *p = new_node(DCK_VENDOR_OPERATOR);
    if (p) {
      p->u.vendor_op.args = c2 - '0';
      p->u.vendor_op.name = n;
    }
    return p;
  }
  if (c1 == 'c' && c2 == 'v') {
    int was = st_->in_conversion;
    // Outside an expression "cv" names a conversion operator, and template arguments after its
    // type may belong to the operator instead. The flag makes type treat them as provisional; it
    // is restored because these readers nest.
    st_->in_conversion = !st_->in_expression;
    dc_t *t = type();
    st_->in_conversion = was;
    return make(st_->in_expression ? DCK_CAST : DCK_CONVERSION, t, nullptr);
  }
  const demangle_operator_info *op = find_operator(c1, c2);
  if (!op) return nullptr;
  dc_t *p = new_node(DCK_OPERATOR);
  if (p) p->u.oper.op = op;
  return p;
}

dc_t *parser::substitution(bool prefix) {
  if (!check('S')) return nullptr;
  char c = peek();
  // The number is in base 36 and offset by one: "S_" is entry 0, "S0_" 1, "SA_" 11, "SZ_" 36 and
  // "S10_" 37.
  if (c == '_' || is_digit(c) || is_upper(c)) {
    unsigned id = 0;
    if (c != '_') {
      for (;;) {
        unsigned digit;
        if (is_digit(c))
          digit = static_cast<unsigned>(c - '0');
        else if (is_upper(c))
          digit = static_cast<unsigned>(c - 'A' + 10);
        else
          return nullptr;
        // Keeps id at or below INT_MAX, so neither the multiplication nor the ++id below can wrap
        // round.
        if (id > (static_cast<unsigned>(INT_MAX) - digit) / 36) return nullptr;
        id = id * 36 + digit;
        advance(1);
        c = peek();
        if (c == '_') break;
      }
      ++id;
    }
    advance(1);  // the '_'
    // A reference can name only entries already recorded; anything later fails the parse.
    if (id >= static_cast<unsigned>(st_->next_sub)) return nullptr;
    // The recorded node itself is returned, so one node can have several parents and the result is
    // not a strict tree. Changing a node in place shows up at each place that shares it.
    return st_->subs[id];
  }
  bool verbose = has_options(DEMANGLE_VERBOSE);
  // Before a constructor or destructor the full text is used, so that the class and member names
  // agree: "SsC1" shows basic_string on both sides. pos is still on the abbreviation letter, so
  // peek_next sees what follows it.
  if (!verbose && prefix) {
    char after = peek_next();
    if (after == 'C' || after == 'D') verbose = true;
  }
  for (const demangle_std_abbreviation &row : std_abbreviations) {
    if (row.code != c) continue;
    advance(1);
    // A following constructor or destructor takes the short class name, for example basic_string
    // for 's'. "St" has none and leaves last_name as it was.
    if (row.last_name) {
      dc_t *ln = new_node(DCK_STD_ABBREVIATION);
      if (!ln) return nullptr;
      ln->u.text.s = row.last_name;
      ln->u.text.len = row.last_name_len;
      st_->last_name = ln;
    }
    dc_t *dc = new_node(DCK_STD_ABBREVIATION);
    if (!dc) return nullptr;
    dc->u.text.s = verbose ? row.full_text : row.short_text;
    dc->u.text.len = verbose ? row.full_len : row.short_len;
    // A plain abbreviation is not a substitution candidate, but one with ABI tags is a new entity
    // and is entered.
    if (peek() == 'B') {
      dc = abi_tags(dc);
      if (!add_sub(dc)) return nullptr;
    }
    return dc;
  }
  return nullptr;
}

// Of the two-letter 'D' codes only these four are qualifiers; others are types, or a destructor's
// 'D', and must be left to their own readers.
bool starts_qualifier(char c, char d) {
  return c == 'r' || c == 'V' || c == 'K' ||
         (c == 'D' && (d == 'x' || d == 'o' || d == 'O' || d == 'w'));
}

// Reads a chain of qualifiers into *slot, each one's operand left empty;
// returns the innermost empty slot.
dc_t **parser::qualifiers(dc_t **slot, bool member) {
  dc_t **first = slot;
  while (starts_qualifier(peek(), peek_next())) {
    char c = peek();
    advance(1);
    demangle_component_type kind;
    dc_t *right = nullptr;
    if (c == 'r') {
      kind = member ? DCK_RESTRICT_METHOD : DCK_RESTRICT;
    } else if (c == 'V') {
      kind = member ? DCK_VOLATILE_METHOD : DCK_VOLATILE;
    } else if (c == 'K') {
      kind = member ? DCK_CONST_METHOD : DCK_CONST;
    } else {
      char d = peek();
      advance(1);
      if (d == 'x') {
        kind = DCK_TRANSACTION_SAFE;
      } else if (d == 'o') {
        kind = DCK_NOEXCEPT;
      } else if (d == 'O') {
        kind = DCK_NOEXCEPT;
        right = expression();
        if (!right || !check('E')) return nullptr;
      } else {
        kind = DCK_THROW_SPEC;
        right = parameter_list();
        if (!right || !check('E')) return nullptr;
      }
    }
    // All kinds made here have the 'O' rule, so the empty left operand is accepted until the
    // caller fills the returned slot.
    dc_t *node = make(kind, nullptr, right);
    if (!node) return nullptr;
    *slot = node;
    slot = &node->u.pair.left;
  }
  // Qualifiers in front of 'F' belong to the function, not to an object. That is known only after
  // the whole chain has been read, so the nodes are switched to their method kinds afterwards. The
  // walk ends at slot, the still empty operand.
  if (!member && peek() == 'F') {
    for (dc_t **p = first; p != slot; p = &(*p)->u.pair.left) {
      switch ((*p)->kind) {
        case DCK_RESTRICT:
          (*p)->kind = DCK_RESTRICT_METHOD;
          break;
        case DCK_VOLATILE:
          (*p)->kind = DCK_VOLATILE_METHOD;
          break;
        case DCK_CONST:
          (*p)->kind = DCK_CONST_METHOD;
          break;
        default:
          break;
      }
    }
  }
  return slot;
}

dc_t *parser::type() {
  depth_guard guard(st_);
  if (!guard.ok) return nullptr;
  char c = peek();
  if (starts_qualifier(c, peek_next())) {
    dc_t *head = nullptr;
    dc_t **slot = qualifiers(&head, false);
    if (!slot) return nullptr;
    *slot = peek() == 'F' ? function_type() : type();
    if (!*slot) return nullptr;
    // A function type with & or && comes back wrapped in the reference node. It is moved outside
    // the qualifiers, so const(ref(F)) becomes ref(const(F)), the same shape nested_name builds.
    if ((*slot)->kind == DCK_LVALUE_REF_METHOD || (*slot)->kind == DCK_RVALUE_REF_METHOD) {
      dc_t *ref = *slot;
      *slot = ref->u.pair.left;
      ref->u.pair.left = head;
      head = ref;
    }
    // The whole chain counts as one candidate, not one per qualifier. An unqualified type below it
    // was entered by the inner call to type, but a function type was not, since function_type was
    // called directly.
    if (!add_sub(head)) return nullptr;
    return head;
  }
  dc_t *ret;
  switch (c) {
    case 'a':
    case 'b':
    case 'c':
    case 'd':
    case 'e':
    case 'f':
    case 'g':
    case 'h':
    case 'i':
    case 'j':
    case 'l':
    case 'm':
    case 'n':
    case 'o':
    case 's':
    case 't':
    case 'v':
    case 'w':
    case 'x':
    case 'y':
    case 'z':
      // Builtin types return here, before the add_sub at the end, because they are not
      // substitution candidates. Letters with a null row in the table have no case in this group.
      ret = new_node(DCK_BUILTIN_TYPE);
      if (ret) ret->u.builtin.type = &cplus_demangle_builtin_types[c - 'a'];
      advance(1);
      return ret;
    case 'u':
      advance(1);
      ret = make(DCK_VENDOR_TYPE, source_name(), nullptr);
      break;
    case 'F':
      ret = function_type();
      break;
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
    case 'N':
    case 'Z':
      ret = name();
      break;
    case 'A':
      ret = array_type();
      break;
    case 'M':
      ret = pointer_to_member();
      break;
    case 'T':
      ret = template_param();
      if (ret && peek() == 'I') {
        if (!st_->in_conversion) {
          // The parameter becomes a candidate on its own before the template formed from it.
          if (!add_sub(ret)) return nullptr;
          ret = make(DCK_TEMPLATE, ret, template_args());
        } else {
          // In a conversion the arguments may belong to the enclosing
          // name; try them and undo unless another argument list follows.
          const char *pos = st_->pos;
          int next_node = st_->next_node, next_sub = st_->next_sub;
          dc_t *last_name = st_->last_name;
          dc_t *args = template_args();
          if (args && peek() == 'I') {
            if (!add_sub(ret)) return nullptr;
            ret = make(DCK_TEMPLATE, ret, args);
          } else {
            // Putting back all four values discards the nodes and candidates made by the attempt.
            // In "cvT_IiE" the arguments are left for the operator's own name; in "cvT_IiEIcE" the
            // first list is kept for the type.
            st_->pos = pos;
            st_->next_node = next_node;
            st_->next_sub = next_sub;
            st_->last_name = last_name;
          }
        }
      }
      break;
    case 'S': {
      char d = peek_next();
      if (d == '_' || is_digit(d) || is_upper(d)) {
        ret = substitution(false);
        if (ret && peek() == 'I') {
          // Applying arguments makes a new type, which goes on to be entered below. A bare
          // reference is already in the table and returns at once.
          ret = make(DCK_TEMPLATE, ret, template_args());
        } else {
          return ret;
        }
      } else {
        ret = name();
        // A bare abbreviation such as "Ss" is not a candidate, whereas "SaIcE" or "St6vector" is.
        if (ret && ret->kind == DCK_STD_ABBREVIATION) return ret;
      }
      break;
    }
    case 'P':
      advance(1);
      ret = make(DCK_POINTER, type(), nullptr);
      break;
    case 'R':
      advance(1);
      ret = make(DCK_LVALUE_REFERENCE, type(), nullptr);
      break;
    case 'O':
      advance(1);
      ret = make(DCK_RVALUE_REFERENCE, type(), nullptr);
      break;
    case 'C':
      advance(1);
      ret = make(DCK_COMPLEX, type(), nullptr);
      break;
    case 'G':
      advance(1);
      ret = make(DCK_IMAGINARY, type(), nullptr);
      break;
    case 'U':
      ret = vendor_type_extension();
      break;
    case 'D': {
      if (st_->end - st_->pos < 2) return nullptr;
      char d = peek_next();
      advance(2);
      switch (d) {
        case 'T':
        case 't':
          ret = make(DCK_DECLTYPE, expression(), nullptr);
          if (ret && !check('E')) return nullptr;
          break;
        case 'p':
          ret = make(DCK_PACK_EXPANSION, type(), nullptr);
          break;
        case 'a':
          return make_name("auto", 4);
        case 'c':
          return make_name("decltype(auto)", 14);
        case 'f':
        case 'd':
        case 'e':
        case 'h':
        case 'u':
        case 's':
        case 'i':
        case 'n': {
          // The position in this string plus 26 is the table row, so both must keep the same
          // order: 'n' is at 7 and gives row 33, decltype(nullptr).
          static constexpr char codes[] = "fdehusin";
          ret = new_node(DCK_BUILTIN_TYPE);
          if (ret)
            ret->u.builtin.type = &cplus_demangle_builtin_types[DEMANGLE_BUILTIN_D_FIRST +
                                                                (std::strchr(codes, d) - codes)];
          return ret;
        }
        case 'F':
          return fixed_point();
        case 'v':
          ret = vector_type();
          break;
        default:
          return nullptr;
      }
      break;
    }
    default:
      return nullptr;
  }
  // Types that leave the switch by break are entered here once complete, so their parts have lower
  // numbers. This is also the null test for those branches.
  if (!add_sub(ret)) return nullptr;
  return ret;
}

dc_t *parser::vendor_type_extension() {
  advance(1);  // 'U'
  dc_t *qual = source_name();
  if (qual && peek() == 'I') qual = make(DCK_TEMPLATE, qual, template_args());
  if (!qual) return nullptr;
  // The qualifier comes first in the text but is stored on the right, with the type on the left.
  return make(DCK_VENDOR_QUALIFIER, type(), qual);
}

dc_t *parser::fixed_point() {
  int dropped;
  // Leading digits mark the accum form; both numbers are read and dropped. "7s8s" after "DF" gives
  // length short with accum and sat set.
  bool accum = is_digit(peek());
  if (accum && !number(&dropped)) return nullptr;
  dc_t *length = type();
  if (!length) return nullptr;
  if (!number(&dropped)) return nullptr;
  bool sat = false;
  if (peek() != '\0') {
    sat = peek() == 's';
    advance(1);
  }
  dc_t *p = new_node(DCK_FIXED_POINT);
  if (p) {
    p->u.fixed.length = length;
    p->u.fixed.accum = accum;
    p->u.fixed.sat = sat;
  }
  return p;
}

dc_t *parser::vector_type() {
  dc_t *dim;
  // '_' introduces a dimension given as an expression, otherwise it is a number: "Dv4_f" is a
  // vector of 4 floats.
  if (check('_')) {
    dim = expression();
  } else {
    int n;
    if (!number(&n)) return nullptr;
    dim = make_number_node(DCK_NUMBER, n);
  }
  if (!dim || !check('_')) return nullptr;
  return make(DCK_VECTOR_TYPE, dim, type());
}

dc_t *parser::array_type() {
  advance(1);  // 'A'
  dc_t *dim;
  if (peek() == '_') {
    // "A_i" has no bound. The rule for arrays requires just the element type, so the null
    // dimension passes; a numeric bound is kept as text and not converted.
    dim = nullptr;
  } else if (is_digit(peek())) {
    const char *s = st_->pos;
    while (is_digit(peek())) advance(1);
    dim = make_name(s, static_cast<int>(st_->pos - s));
    if (!dim) return nullptr;
  } else {
    dim = expression();
    if (!dim) return nullptr;
  }
  if (!check('_')) return nullptr;
  return make(DCK_ARRAY_TYPE, dim, type());
}

dc_t *parser::pointer_to_member() {
  advance(1);  // 'M'
  dc_t *cls = type();
  if (!cls) return nullptr;
  dc_t *mem = type();
  return make(DCK_MEMBER_POINTER, cls, mem);
}

dc_t *parser::function_type() {
  bool limited = !has_options(DEMANGLE_NO_RECURSE_LIMIT);
  if (limited) {
    // A second limit, for nested function types, which DEMANGLE_NO_RECURSE_LIMIT turns off; the
    // depth limit in type still applies.
    if (st_->function_depth > 2048) return nullptr;
    ++st_->function_depth;
  }
  dc_t *ret = nullptr;
  if (check('F')) {
    if (peek() == 'Y') advance(1);
    ret = bare_function_type(true);
    if (ret && (peek() == 'R' || peek() == 'O')) {
      demangle_component_type k = peek() == 'R' ? DCK_LVALUE_REF_METHOD : DCK_RVALUE_REF_METHOD;
      advance(1);
      ret = make(k, ret, nullptr);
    }
    // Failures set ret to null instead of returning, so that function_depth below is lowered on
    // this path as well.
    if (ret && !check('E')) ret = nullptr;
  }
  if (limited) --st_->function_depth;
  return ret;
}

dc_t *parser::bare_function_type(bool has_return) {
  // A 'J' says that a return type is present even where the name did not call for one.
  if (peek() == 'J') {
    advance(1);
    has_return = true;
  }
  dc_t *rt = nullptr;
  if (has_return) {
    rt = type();
    if (!rt) return nullptr;
  }
  dc_t *params = parameter_list();
  if (!params) return nullptr;
  return make(DCK_FUNCTION_TYPE, rt, params);
}

dc_t *parser::parameter_list() {
  dc_t *list = nullptr;
  dc_t **tail = &list;
  for (;;) {
    char c = peek();
    // The stopping character is left for the caller: 'E' closes an outer construct and '.' starts
    // a clone suffix.
    if (c == '\0' || c == 'E' || c == '.') break;
    // "RE" and "OE" are a function's ref-qualifier and the closing 'E', not a reference type, as
    // no type starts with 'E'.
    if ((c == 'R' || c == 'O') && peek_next() == 'E') break;
    dc_t *t = type();
    if (!t) return nullptr;
    *tail = make(DCK_PARAM_LIST, t, nullptr);
    if (!*tail) return nullptr;
    tail = &(*tail)->u.pair.right;
  }
  // A function without parameters is written with a single 'v', so an empty list is an error.
  if (!list) return nullptr;
  dc_t *only = list->u.pair.left;
  // A lone void means no parameters: the list node stays, with an empty operand. The list node is
  // new, so the change touches nothing shared.
  if (!list->u.pair.right && only->kind == DCK_BUILTIN_TYPE &&
      only->u.builtin.type->print == BPK_VOID)
    list->u.pair.left = nullptr;
  return list;
}

dc_t *parser::template_param() {
  if (!check('T')) return nullptr;
  int n = compact_number();
  if (n < 0) return nullptr;
  return make_number_node(DCK_TEMPLATE_PARAM, n);
}

dc_t *parser::template_args() {
  if (peek() != 'I' && peek() != 'J') return nullptr;
  advance(1);
  return template_args_body();
}

// The arguments after the opening letter, up to and including the 'E'.
dc_t *parser::template_args_body() {
  depth_guard guard(st_);
  if (!guard.ok) return nullptr;
  // Names inside the arguments overwrite last_name. It is restored so that the constructor of
  // Foo<Bar> is called Foo and not Bar.
  dc_t *hold = st_->last_name;
  if (check('E')) return make(DCK_TEMPLATE_ARG_LIST, nullptr, nullptr);
  dc_t *list = nullptr;
  dc_t **tail = &list;
  for (;;) {
    dc_t *a = template_arg();
    if (!a) return nullptr;
    *tail = make(DCK_TEMPLATE_ARG_LIST, a, nullptr);
    if (!*tail) return nullptr;
    tail = &(*tail)->u.pair.right;
    if (check('E')) break;
  }
  st_->last_name = hold;
  return list;
}

dc_t *parser::template_arg() {
  switch (peek()) {
    case 'X': {
      advance(1);
      dc_t *ret = expression();
      if (!ret || !check('E')) return nullptr;
      return ret;
    }
    case 'L':
      return expr_primary();
    case 'I':
    case 'J':
      return template_args();
    default:
      return type();
  }
}

dc_t *parser::expression() {
  // The flag makes operator_name read "cv" as a cast. It is saved and restored because expressions
  // occur inside types and types inside expressions.
  int was = st_->in_expression;
  st_->in_expression = 1;
  dc_t *ret = expression_inner();
  st_->in_expression = was;
  return ret;
}

dc_t *parser::expression_list(char terminator) {
  // An empty list is a node with no operand, so that null can keep meaning failure.
  if (check(terminator)) return make(DCK_PARAM_LIST, nullptr, nullptr);
  dc_t *list = nullptr;
  dc_t **tail = &list;
  for (;;) {
    dc_t *arg = expression();
    if (!arg) return nullptr;
    *tail = make(DCK_PARAM_LIST, arg, nullptr);
    if (!*tail) return nullptr;
    tail = &(*tail)->u.pair.right;
    if (check(terminator)) break;
  }
  return list;
}

bool code_is(const dc_t *op, const char *code) {
  // The kind is tested first, so this can be asked of a cast or vendor operator too; the answer is
  // then false without touching the wrong union member.
  return op->kind == DCK_OPERATOR && op->u.oper.op->code[0] == code[0] &&
         op->u.oper.op->code[1] == code[1];
}

dc_t *parser::expression_inner() {
  depth_guard guard(st_);
  if (!guard.ok) return nullptr;
  char c = peek();
  char d = peek_next();
  if (c == 'L') return expr_primary();
  if (c == 'T') return template_param();
  if (c == 'f' && d == 'p') {
    advance(2);
    int index;
    // "fpT" is parameter 0, "fp_" is 1 and "fp0_" is 2.
    if (check('T')) {
      index = 0;
    } else {
      index = compact_number();
      if (index < 0 || index == INT_MAX) return nullptr;
      ++index;
    }
    return make_number_node(DCK_FUNCTION_PARAM, index);
  }
  if ((c == 'i' || c == 't') && d == 'l') {
    advance(2);
    dc_t *t = nullptr;
    if (c == 't') {
      t = type();
      if (!t) return nullptr;
    }
    if (st_->end - st_->pos < 2) return nullptr;
    return make(DCK_INIT_LIST, t, expression_list('E'));
  }
  if (is_digit(c) || (c == 'o' && d == 'n')) {
    if (c == 'o') advance(2);
    dc_t *n = unqualified_name();
    if (n && peek() == 'I') n = make(DCK_TEMPLATE, n, template_args());
    return n;
  }
  if (c == 's' && d == 'r') {
    advance(2);
    if (is_digit(peek())) {
      // sr <qualifier-level>+ E <name>: each level a source name with
      // optional template arguments (A<T>::B::x).  An older form puts a
      // class name where the levels are; that is tried when no E follows.
      const char *pos = st_->pos;
      int next_node = st_->next_node, next_sub = st_->next_sub;
      dc_t *last_name = st_->last_name;
      dc_t *scope = nullptr;
      while (scope == nullptr || is_digit(peek())) {
        dc_t *level = unqualified_name();
        if (level && peek() == 'I') level = make(DCK_TEMPLATE, level, template_args());
        if (!level) break;
        scope = scope ? make(DCK_QUAL_NAME, scope, level) : level;
        if (!scope) break;
      }
      if (scope && check('E')) {
        dc_t *n = unqualified_name();
        if (n && peek() == 'I') n = make(DCK_TEMPLATE, n, template_args());
        if (n) return make(DCK_QUAL_NAME, scope, n);
      }
      // The loop may have taken too much. In "sr1A1x" it reads both A and x as levels and finds no
      // 'E', so everything is put back and the older form reads A as the type and x as the name.
      st_->pos = pos;
      st_->next_node = next_node;
      st_->next_sub = next_sub;
      st_->last_name = last_name;
    }
    dc_t *t = type();
    if (!t) return nullptr;
    dc_t *n = unqualified_name();
    if (n && peek() == 'I') n = make(DCK_TEMPLATE, n, template_args());
    return make(DCK_QUAL_NAME, t, n);
  }
  if (c == 's' && d == 'p') {
    advance(2);
    return make(DCK_PACK_EXPANSION, expression(), nullptr);
  }

  dc_t *op = operator_name();
  if (!op) return nullptr;
  // The operand of "st" is a type; "sz" falls through and reads an expression.
  if (code_is(op, "st")) return make(DCK_UNARY_EXPR, op, type());
  int args;
  switch (op->kind) {
    case DCK_OPERATOR:
      args = op->u.oper.op->args;
      break;
    case DCK_VENDOR_OPERATOR:
      args = op->u.vendor_op.args;
      // Refused because the cases for two and three operands read u.oper, which a vendor operator
      // does not have.
      if (args > 1) return nullptr;
      break;
    case DCK_CAST:
      args = 1;
      break;
    default:
      return nullptr;
  }
  switch (args) {
    case 0:
      return make(DCK_NULLARY_EXPR, op, nullptr);
    case 1: {
      bool postfix = false;
      // An underscore after "pp" or "mm" means the prefix form.
      if (code_is(op, "pp") || code_is(op, "mm")) {
        if (!check('_')) postfix = true;
      }
      dc_t *operand;
      if (op->kind == DCK_CAST && check('_'))
        operand = expression_list('E');
      else if (code_is(op, "sP"))
        operand = template_args_body();
      else
        operand = expression();
      // The postfix form is marked by giving the operand twice in a DCK_BINARY_OPERANDS node, so
      // the shape of the tree tells the two apart.
      if (postfix) operand = make(DCK_BINARY_OPERANDS, operand, operand);
      return make(DCK_UNARY_EXPR, op, operand);
    }
    case 2: {
      const char *code = op->u.oper.op->code;
      dc_t *left;
      // The named casts have a type on the left, folds have the operator they repeat, and the rest
      // an ordinary expression.
      if (code_is(op, "cc") || code_is(op, "dc") || code_is(op, "rc") || code_is(op, "sc"))
        left = type();
      else if (code[0] == 'f')
        left = operator_name();
      else
        left = expression();
      if (!left) return nullptr;
      dc_t *right;
      if (code_is(op, "cl")) {
        right = expression_list('E');
      } else if (code_is(op, "dt") || code_is(op, "pt")) {
        // The right side of "." and "->" is a member name, which the expression reader could take
        // for something else.
        right = unqualified_name();
        if (right && peek() == 'I') right = make(DCK_TEMPLATE, right, template_args());
      } else {
        right = expression();
      }
      // A node has two operands, so operator and both sides take two nodes. A failed right side is
      // refused by the inner make, and its null by the outer one.
      return make(DCK_BINARY_EXPR, op, make(DCK_BINARY_OPERANDS, left, right));
    }
    case 3: {
      const char *code = op->u.oper.op->code;
      dc_t *first, *second, *third;
      if (code_is(op, "qu")) {
        first = expression();
        second = expression();
        third = expression();
        // Tested separately because DCK_TERNARY_REST allows a missing third operand, which a
        // new-expression without initializer needs. Null first and second operands are caught by
        // the rules at the end.
        if (!third) return nullptr;
      } else if (code[0] == 'f') {
        first = operator_name();
        second = expression();
        third = expression();
        if (!third) return nullptr;
      } else if (code_is(op, "nw") || code_is(op, "na")) {
        // The placement arguments end at '_' and the type follows. Then comes 'E' for no
        // initializer, "pi" with a list in parentheses, or "il" with a braced list.
        first = expression_list('_');
        second = type();
        if (check('E')) {
          third = nullptr;
        } else if (peek() == 'p' && peek_next() == 'i') {
          advance(2);
          third = expression_list('E');
          if (!third) return nullptr;
        } else if (peek() == 'i' && peek_next() == 'l') {
          third = expression();
          if (!third) return nullptr;
        } else {
          return nullptr;
        }
      } else {
        return nullptr;
      }
      return make(DCK_TERNARY_EXPR, op,
                  make(DCK_TERNARY_FIRST, first, make(DCK_TERNARY_REST, second, third)));
    }
    default:
      return nullptr;
  }
}

dc_t *parser::expr_primary() {
  if (!check('L')) return nullptr;
  dc_t *ret;
  if (peek() == '_' || peek() == 'Z') {
    ret = mangled_name(false);
  } else {
    dc_t *t = type();
    if (!t) return nullptr;
    demangle_component_type kind = DCK_LITERAL;
    if (check('n')) kind = DCK_NEGATIVE_LITERAL;
    const char *s = st_->pos;
    // The value is kept as raw text up to 'E', without conversion: "Lin5E" becomes a negative int
    // literal with text 5.
    while (peek() != 'E') {
      if (peek() == '\0') return nullptr;
      advance(1);
    }
    ret = make(kind, t, make_name(s, static_cast<int>(st_->pos - s)));
  }
  if (!ret || !check('E')) return nullptr;
  return ret;
}

dc_t *parser::java_resource() {
  int len;
  if (!number(&len) || len <= 1 || !check('_')) return nullptr;
  // The length counts the underscore just consumed, so at least 2 is needed for any content.
  len -= 1;
  dc_t *pieces = nullptr;
  while (len > 0) {
    if (st_->pos >= st_->end) return nullptr;
    dc_t *next;
    // '$' starts a two-character escape, which uses up 2 of the length. "Gr9_java$Sio" gives java,
    // '/' and io: 4 + 2 + 2 makes 8, and the underscore the ninth.
    if (peek() == '$') {
      int ch;
      switch (peek_next()) {
        case 'S':
          ch = '/';
          break;
        case '_':
          ch = '.';
          break;
        case '$':
          ch = '$';
          break;
        default:
          return nullptr;
      }
      advance(2);
      len -= 2;
      next = new_node(DCK_CHARACTER);
      if (next) next->u.character.character = ch;
    } else {
      const char *s = st_->pos;
      int i = 0;
      while (i < len && s + i < st_->end && s[i] != '$') ++i;
      next = make_name(s, i);
      advance(i);
      len -= i;
    }
    if (!next) return nullptr;
    pieces = pieces ? make(DCK_NAME_PIECES, pieces, next) : next;
    if (!pieces) return nullptr;
  }
  return make(DCK_JAVA_RESOURCE, pieces, nullptr);
}

}  // namespace

// Leaves both array pointers null: the caller has to set nodes and subs, with at least these
// capacities, before parsing. A text that needs more makes new_node or add_sub fail and so refuses
// the parse.
void demangle_parser_init(const char *text, int options, size_t length,
                          demangle_parser_state *state) {
  state->start = text;
  state->end = text + length;
  state->options = options;
  state->pos = text;
  state->nodes = nullptr;
  state->next_node = 0;
  state->node_capacity = static_cast<int>(length > INT_MAX / 2 ? INT_MAX : 2 * length);
  state->subs = nullptr;
  state->next_sub = 0;
  state->sub_capacity = static_cast<int>(length > INT_MAX ? INT_MAX : length);
  state->last_name = nullptr;
  state->in_expression = 0;
  state->in_conversion = 0;
  state->function_depth = 0;
  state->depth = 0;
}

demangle_component *demangle_parse_top_level(demangle_parser_state *state) {
  parser p(state);
  return p.top_level();
}

demangle_component *demangle_to_components(const char *mangled, int options, void **block) {
  if (!mangled || !block) return nullptr;
  size_t len = std::strlen(mangled);
  // Keeps twice the length, the node capacity, within an int.
  if (len > INT_MAX / 2) return nullptr;
  bool is_mangled = len >= 2 && mangled[0] == '_' && mangled[1] == 'Z';
  if (!is_mangled && !(options & DEMANGLE_TYPES)) return nullptr;
  demangle_parser_state st;
  demangle_parser_init(mangled, options, len, &st);
  // The caller owns the block and a failed allocation is a plain null
  // result here, so the system allocator is used directly.
  size_t n = len ? len : 1;
  st.nodes = static_cast<dc_t *>(malloc(2 * n * sizeof(dc_t)));
  st.subs = static_cast<dc_t **>(malloc(n * sizeof(dc_t *)));
  if (!st.nodes || !st.subs) {
    free(st.nodes);
    free(st.subs);
    return nullptr;
  }
  parser p(&st);
  dc_t *dc = is_mangled ? p.mangled_name(true) : p.type();
  // The table holds pointers to nodes and no node points back into it, so it can go before the
  // tree is used.
  free(st.subs);
  if (dc && (options & DEMANGLE_PARAMS) && st.pos != st.end) dc = nullptr;
  // On failure *block is not written. On success the root may lie anywhere in the block, so *block
  // is what must be freed, not the returned node.
  if (!dc) {
    free(st.nodes);
    return nullptr;
  }
  *block = st.nodes;
  return dc;
}

namespace {

// Clears both results first, so the one that does not apply reads 0. The tree lives in arrays
// released on return; only the kind number leaves.
int classify_ctor_dtor(const char *mangled, int *ctor, int *dtor) {
  *ctor = 0;
  *dtor = 0;
  if (!mangled) return 0;
  size_t len = std::strlen(mangled);
  if (len > INT_MAX / 2) return 0;
  demangle_parse_arrays arrays(len);
  demangle_parser_state st;
  demangle_parser_init(mangled, DEMANGLE_TOLK_V3, len, &st);
  st.nodes = arrays.nodes;
  st.subs = arrays.subs;
  parser p(&st);
  const dc_t *dc = p.mangled_name(true);
  // Follows the path to the last part of the name: left through a typed name or template, right
  // through a scope. "_ZN1AC1Ev" goes from typed name to qualified name to constructor kind 1.
  while (dc) {
    switch (dc->kind) {
      case DCK_TYPED_NAME:
      case DCK_TEMPLATE:
        dc = dc->u.pair.left;
        break;
      case DCK_QUAL_NAME:
      case DCK_LOCAL_NAME:
        dc = dc->u.pair.right;
        break;
      case DCK_CTOR:
        *ctor = dc->u.ctor.kind;
        return 1;
      case DCK_DTOR:
        *dtor = dc->u.dtor.kind;
        return 1;
      default:
        return 0;
    }
  }
  return 0;
}

}  // namespace

// A destructor also counts as classified, but leaves ctor at 0: "_ZN1AC2Ev" gives 2 and
// "_ZN1AD1Ev" gives 0.
int mangled_ctor_kind(const char *mangled) {
  int ctor, dtor;
  return classify_ctor_dtor(mangled, &ctor, &dtor) ? ctor : 0;
}

int mangled_dtor_kind(const char *mangled) {
  int ctor, dtor;
  return classify_ctor_dtor(mangled, &ctor, &dtor) ? dtor : 0;
}

// The node keeps the pointer without copying, so the text has to outlive it.
int demangle_fill_name(demangle_component *node, const char *text, int length) {
  if (!node || !text || length < 1) return 0;
  node->kind = DCK_NAME;
  node->printing = 0;
  node->u.text.s = text;
  node->u.text.len = length;
  return 1;
}

int demangle_fill_extended_operator(demangle_component *node, int args, demangle_component *name) {
  if (!node || !name || args < 0) return 0;
  node->kind = DCK_VENDOR_OPERATOR;
  node->printing = 0;
  node->u.vendor_op.args = args;
  node->u.vendor_op.name = name;
  return 1;
}

int demangle_fill_ctor(demangle_component *node, tolk_v3_ctor_kinds kind,
                       demangle_component *name) {
  if (!node || !name || kind < CTOR_COMPLETE || kind > CTOR_GROUP) return 0;
  node->kind = DCK_CTOR;
  node->printing = 0;
  node->u.ctor.kind = kind;
  node->u.ctor.name = name;
  return 1;
}

int demangle_fill_dtor(demangle_component *node, tolk_v3_dtor_kinds kind,
                       demangle_component *name) {
  if (!node || !name || kind < DTOR_DELETING || kind > DTOR_GROUP) return 0;
  node->kind = DCK_DTOR;
  node->printing = 0;
  node->u.dtor.kind = kind;
  node->u.dtor.name = name;
  return 1;
}

int demangle_fill_component(demangle_component *node, demangle_component_type kind,
                            demangle_component *left, demangle_component *right) {
  if (!node) return 0;
  switch (kind) {
    case DCK_QUAL_NAME:
    case DCK_LOCAL_NAME:
    case DCK_TYPED_NAME:
    case DCK_TEMPLATE:
    case DCK_CONSTRUCTION_VTABLE:
    case DCK_VENDOR_QUALIFIER:
    case DCK_FUNCTION_TYPE:
    case DCK_ARRAY_TYPE:
    case DCK_MEMBER_POINTER:
    case DCK_PARAM_LIST:
    case DCK_TEMPLATE_ARG_LIST:
    case DCK_UNARY_EXPR:
    case DCK_BINARY_EXPR:
    case DCK_BINARY_OPERANDS:
    case DCK_TERNARY_EXPR:
    case DCK_TERNARY_FIRST:
    case DCK_TERNARY_REST:
    case DCK_LITERAL:
    case DCK_NEGATIVE_LITERAL:
      // Two-operand kinds take whatever is given, including null, unlike the parser's make.
      break;
    case DCK_VTABLE:
    case DCK_VTT:
    case DCK_TYPEINFO:
    case DCK_TYPEINFO_NAME:
    case DCK_TYPEINFO_FN:
    case DCK_NONVIRTUAL_THUNK:
    case DCK_VIRTUAL_THUNK:
    case DCK_COVARIANT_THUNK:
    case DCK_JAVA_CLASS:
    case DCK_GUARD_VARIABLE:
    case DCK_REFERENCE_TEMPORARY:
    case DCK_RESTRICT:
    case DCK_VOLATILE:
    case DCK_CONST:
    case DCK_RESTRICT_METHOD:
    case DCK_VOLATILE_METHOD:
    case DCK_CONST_METHOD:
    case DCK_POINTER:
    case DCK_LVALUE_REFERENCE:
    case DCK_RVALUE_REFERENCE:
    case DCK_COMPLEX:
    case DCK_IMAGINARY:
    case DCK_VENDOR_TYPE:
    case DCK_CAST:
    case DCK_CONVERSION:
      // These kinds have one operand; a second is refused, while a null left is accepted.
      if (right) return 0;
      break;
    // All other kinds are refused before the node is written, among them those that store
    // something other than a pair.
    default:
      return 0;
  }
  node->kind = kind;
  node->printing = 0;
  node->u.pair.left = left;
  node->u.pair.right = right;
  return 1;
}

int demangle_fill_builtin_type(demangle_component *node, const char *name) {
  if (!node || !name) return 0;
  size_t len = std::strlen(name);
  for (const demangle_builtin_type_info &row : cplus_demangle_builtin_types) {
    // Only the C++ name is compared, not the Java one. Rows without a name are skipped before
    // memcmp sees them.
    if (row.name && static_cast<size_t>(row.len) == len && std::memcmp(row.name, name, len) == 0) {
      node->kind = DCK_BUILTIN_TYPE;
      node->printing = 0;
      node->u.builtin.type = &row;
      return 1;
    }
  }
  return 0;
}

int demangle_fill_operator(demangle_component *node, const char *name, int args) {
  if (!node || !name) return 0;
  size_t len = std::strlen(name);
  for (int i = 0; i < DEMANGLE_OPERATOR_COUNT; ++i) {
    const demangle_operator_info &row = cplus_demangle_operators[i];
    // The operand count is needed because names repeat: "-" with 2 finds "mi", with 1 "ng". Where
    // both agree the first row wins, and names such as "delete " match only with their trailing
    // blank.
    if (static_cast<size_t>(row.len) == len && row.args == args &&
        std::memcmp(row.name, name, len) == 0) {
      node->kind = DCK_OPERATOR;
      node->printing = 0;
      node->u.oper.op = &row;
      return 1;
    }
  }
  return 0;
}
