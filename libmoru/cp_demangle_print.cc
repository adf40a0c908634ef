// Itanium C++ ABI demangler, second half: the printer that turns a component
// tree into C++ declarator text through a chunked callback, and the entry
// points that parse and print in one call (C++ and its Java flavour).
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"
#include "libmoru/cp_demangle.h"

namespace {

using dc_t = demangle_component;

// Bounds nested comp calls, since a comp level uses machine stack; going past it fails the print.
constexpr int kMaxRecursion = 1024;
// count_walk quietly stops descending past this depth, while find_pack treats the same depth as a
// failure.
constexpr int kMaxCountDepth = 2048;
// Both Java entry points share this set, so the string and callback forms print the same text.
constexpr int kJavaOptions = DEMANGLE_PARAMS | DEMANGLE_JAVA | DEMANGLE_RET_POSTFIX;
// Substitutions let a short name stand for an exponentially large tree; these
// bounds make such a name fail instead of printing (or walking) without end.
constexpr long kMaxPrintSteps = 1L << 21;
// Counted in characters: 1UL << 22 is 4194304, and output of exactly that length still passes
// because the tests use > rather than >=.
constexpr unsigned long kMaxOutput = 1UL << 22;
// Upper bounds of the two scope arrays, far above what real names use.
constexpr long kMaxSavedScopes = 4096;
constexpr long kMaxCopiedScopes = 65536;

// The range test relies on the enumerators from DCK_RESTRICT_METHOD to DCK_RVALUE_REF_METHOD being
// adjacent, so a kind inserted between them becomes a function qualifier too. mod_list holds these
// kinds back until the parameter list is out.
constexpr bool is_function_qualifier(demangle_component_type k) {
  return (k >= DCK_RESTRICT_METHOD && k <= DCK_RVALUE_REF_METHOD) || k == DCK_TRANSACTION_SAFE ||
         k == DCK_NOEXCEPT || k == DCK_THROW_SPEC;
}

// Tells which pending modifiers array_type_node may move onto the element type and which
// duplicates comp_inner may drop. Vendor qualifiers are left out on purpose of neither rule: they
// print through modifier_rule like a pointer does.
constexpr bool is_cv(demangle_component_type k) {
  return k == DCK_RESTRICT || k == DCK_VOLATILE || k == DCK_CONST;
}

// Reads the pair member of the union, so the node's kind must be one that stores a pair; kinds
// holding text, numbers or constructor data need their own member.
dc_t *left_of(const dc_t *dc) { return dc->u.pair.left; }
dc_t *right_of(const dc_t *dc) { return dc->u.pair.right; }

// Accepts a null node and nodes of other kinds, answering false, so callers can test an operator
// slot before knowing what it holds.
bool code_is(const dc_t *op, const char *code) {
  return op && op->kind == DCK_OPERATOR && op->u.oper.op->code[0] == code[0] &&
         op->u.oper.op->code[1] == code[1];
}

// One link in the chain of templates whose arguments are in force, innermost first. Links are
// usually locals of the function that pushed them, so a chain is valid only while those calls are
// active; save_scope copies it when it must last longer.
struct print_template_scope {
  print_template_scope *next;
  const dc_t *template_node;
};

// A declarator piece waiting for its place in the text. The pushing function keeps the entry on
// its own stack, prints the inner type, and then looks at printed: if a nested function or array
// type has already placed the piece, it must not be printed again.
struct print_modifier {
  print_modifier *next;
  dc_t *mod;
  int printed;
  // Template scopes in force when the piece was queued; mod_list switches back to them, because by
  // then the printer may be inside a different template.
  print_template_scope *templates;
};

// Links the nodes now being printed, from the current one outwards, so that reference can tell
// whether it was reached from beneath a given node.
struct component_stack_entry {
  const dc_t *dc;
  const component_stack_entry *parent;
};

// Remembers which template scopes applied when a reference to this template parameter was first
// printed, keyed by the parameter node's address.
struct saved_template_scope {
  const dc_t *container;
  print_template_scope *templates;
};

// Everything one print run shares between the printer's methods. A method that changes templates,
// modifiers, current_template or lambda_depth puts the old value back before it returns, so its
// caller can go on as if nothing had happened.
struct demangle_print_state {
  char buf[256];
  // At most 255, which leaves the last byte of buf for the terminator written by a flush.
  size_t len;
  // Kept apart from buf because spacing decisions such as "> >" must still work right after a
  // flush has emptied the buffer.
  char last_char;
  demangle_callback callback;
  void *opaque;
  print_template_scope *templates;
  print_modifier *modifiers;
  int failure;
  int recursion;
  int lambda_depth;
  // Which element a template parameter bound to a pack stands for. A negative value selects the
  // whole pack, which fold relies on.
  int pack_index;
  // Lets list_node notice that text left the buffer, in which case comparing len alone would prove
  // nothing.
  unsigned long flush_count;
  const component_stack_entry *component_stack;
  saved_template_scope *saved_scopes;
  // Grows through the run and is not rewound, so an entry stays findable after the reference that
  // created it has finished.
  int next_saved_scope;
  int num_saved_scopes;
  print_template_scope *copy_templates;
  int next_copy_template;
  int num_copy_templates;
  const dc_t *current_template;
  // Work done so far, against the bounds above.
  long steps;
  unsigned long output;
};

class printer {
 public:
  explicit printer(demangle_print_state *st) : st_(st) {}

  void comp(int options, dc_t *dc);
  void count_walk(const dc_t *dc, int depth, long *templates, long *refs);
  // Hands over what is left, even when that is zero characters, so the callback runs at least once
  // and a growable string gets its terminator.
  void final_flush() {
    st_->buf[st_->len] = '\0';
    st_->callback(st_->buf, st_->len, st_->opaque);
    st_->len = 0;
  }

 private:
  demangle_print_state *st_;

  // Failure is sticky: the printer has no way to clear it, appends become no-ops and comp returns
  // at once, so most callers need not test after each step.
  void fail() { st_->failure = 1; }
  bool failed() const { return st_->failure != 0; }

  // The callback gets a terminated chunk plus its length; the terminator is not part of the
  // length. Bumping the counter tells list_node that its remembered buffer position is out of
  // date.
  void flush() {
    st_->buf[st_->len] = '\0';
    st_->callback(st_->buf, st_->len, st_->opaque);
    st_->len = 0;
    ++st_->flush_count;
  }
  void append(char c) {
    if (st_->failure) return;
    // Flushing happens before the store, not after it, so a buffer filled to 255 characters stays
    // in place until more text arrives.
    if (st_->len == sizeof st_->buf - 1) flush();
    if (++st_->output > kMaxOutput) {
      fail();
      return;
    }
    st_->buf[st_->len++] = c;
    st_->last_char = c;
  }
  // Splits long text over several chunks: 300 characters into an empty buffer go out as 255, a
  // flush, and 45 left waiting. A zero length does nothing and leaves last_char alone.
  void append(const char *s, size_t n) {
    while (n > 0 && !st_->failure) {
      if (st_->len == sizeof st_->buf - 1) flush();
      size_t k = sizeof st_->buf - 1 - st_->len;
      if (k > n) k = n;
      st_->output += k;
      // The piece that would cross the bound is dropped whole, so the output can stop short of the
      // limit but not pass it.
      if (st_->output > kMaxOutput) {
        fail();
        return;
      }
      std::memcpy(st_->buf + st_->len, s, k);
      st_->len += k;
      st_->last_char = s[k - 1];
      s += k;
      n -= k;
    }
  }
  void append(const char *s) { append(s, std::strlen(s)); }
  // Narrows to 32 bits first, so ten digits at most go into tmp; the sign is appended directly.
  void append_num(int64_t n) {
    char tmp[16];
    int32_t v = static_cast<int32_t>(n);
    // Negating in unsigned arithmetic keeps the smallest value defined: -2147483648 becomes
    // 2147483648u, whereas negating it as a signed number would overflow.
    uint32_t u = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    int i = 0;
    do {
      // Digits come out lowest first and are appended from the back: 42 stores '2', '4' and prints
      // "42". The do loop makes zero print one digit.
      tmp[i++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    if (v < 0) append('-');
    while (i) append(tmp[--i]);
  }
  char last() const { return st_->last_char; }
  const char *scope_sep(int options) const { return (options & DEMANGLE_JAVA) ? "." : "::"; }

  void comp_inner(int options, dc_t *dc);
  void java_identifier(const char *name, int len);
  void typed_name(int options, dc_t *dc);
  void template_node(int options, dc_t *dc);
  void modifier_rule(int options, dc_t *mod, dc_t *inner);
  void reference(int options, dc_t *dc);
  void function_type_node(int options, dc_t *dc);
  void array_type_node(int options, dc_t *dc);
  void list_node(int options, dc_t *dc);
  void conversion(int options, dc_t *dc);
  void function_type_text(int options, dc_t *dc, print_modifier *mods);
  void array_text(int options, dc_t *dc, print_modifier *mods);
  void mod_list(int options, print_modifier *mods, bool suffix);
  void mod(int options, dc_t *mod);
  void expr_op(int options, dc_t *op);
  void subexpr(int options, dc_t *dc);
  void unary(int options, dc_t *dc);
  void binary(int options, dc_t *dc);
  void ternary(int options, dc_t *dc);
  bool fold(int options, dc_t *dc);
  void literal(int options, dc_t *dc);
  void pack_expansion(int options, dc_t *dc);

  dc_t *lookup_argument(const dc_t *param);
  dc_t *find_pack(const dc_t *dc, int depth);
  int args_length(const dc_t *dc);
  saved_template_scope *saved_scope_for(const dc_t *param);
  void save_scope(const dc_t *param);
};

// Picks the zero-based i-th entry of an argument list. With [int, char] and i = 1, the first pass
// lowers i to 0 and moves on, the second stops, and char is returned. A negative i returns the
// list itself; running off the end or meeting a node of another kind gives null.
dc_t *index_argument(dc_t *args, int64_t i) {
  if (i < 0) return args;
  dc_t *a = args;
  for (; a; a = right_of(a)) {
    if (a->kind != DCK_TEMPLATE_ARG_LIST) return nullptr;
    if (i <= 0) break;
    --i;
  }
  if (i != 0 || !a) return nullptr;
  return left_of(a);
}

// A list node with an empty left side ends the count, so an empty pack, represented by such a
// node, has length 0. Null and non-list nodes also count as 0.
int pack_length(const dc_t *dc) {
  int count = 0;
  while (dc && dc->kind == DCK_TEMPLATE_ARG_LIST && left_of(dc)) {
    ++count;
    dc = right_of(dc);
  }
  return count;
}

// Resolves a parameter against the innermost template scope. Having no scope at all is a failure,
// but an index beyond the arguments just returns null, and the caller decides what that means.
dc_t *printer::lookup_argument(const dc_t *param) {
  if (!st_->templates) {
    fail();
    return nullptr;
  }
  return index_argument(right_of(st_->templates->template_node), param->u.number.number);
}

// Searches an expansion's pattern, left side first, for a template parameter bound to an argument
// list, and returns that list. Null can mean either no pack or a failure, so pack_expansion checks
// failed() before acting on it.
dc_t *printer::find_pack(const dc_t *dc, int depth) {
  if (!dc) return nullptr;
  // Shared subtrees are searched again whenever they are reached, so this work counts against the
  // same step budget as printing.
  if (depth > kMaxCountDepth || ++st_->steps > kMaxPrintSteps) {
    fail();
    return nullptr;
  }
  switch (dc->kind) {
    case DCK_TEMPLATE_PARAM: {
      dc_t *a = lookup_argument(dc);
      return a && a->kind == DCK_TEMPLATE_ARG_LIST ? a : nullptr;
    }
    case DCK_NAME:
    case DCK_FUNCTION_PARAM:
    case DCK_STD_ABBREVIATION:
    case DCK_BUILTIN_TYPE:
    case DCK_FIXED_POINT:
    case DCK_OPERATOR:
    case DCK_CHARACTER:
    case DCK_NUMBER:
    case DCK_LAMBDA:
    case DCK_DEFAULT_ARG_SCOPE:
    case DCK_UNNAMED_TYPE:
    // A nested expansion handles its own packs when it is printed, so the search for the outer one
    // does not look inside it.
    case DCK_PACK_EXPANSION:
    case DCK_ABI_TAG:
      return nullptr;
    // Constructors, destructors and vendor operators do not keep their name in the pair member, so
    // falling into the default case would read the wrong union member.
    case DCK_CTOR:
      return find_pack(dc->u.ctor.name, depth + 1);
    case DCK_DTOR:
      return find_pack(dc->u.dtor.name, depth + 1);
    case DCK_VENDOR_OPERATOR:
      return find_pack(dc->u.vendor_op.name, depth + 1);
    default:
      if (dc_t *a = find_pack(left_of(dc), depth + 1)) return a;
      return find_pack(right_of(dc), depth + 1);
  }
}

// Counts the arguments after expansion: for a list of int and an expansion over a three-element
// pack the result is 1 + 3 = 4. An expansion with no pack found adds 0.
int printer::args_length(const dc_t *dc) {
  int count = 0;
  for (; dc && dc->kind == DCK_TEMPLATE_ARG_LIST; dc = right_of(dc)) {
    const dc_t *elt = left_of(dc);
    if (!elt) break;
    if (elt->kind == DCK_PACK_EXPANSION)
      count += pack_length(find_pack(left_of(elt), 0));
    else
      ++count;
  }
  return count;
}

// Sizing pass run before printing: it counts template nodes and references applied directly to a
// template parameter, the two figures that bound how many scopes reference can save and copy. A
// subtree shared through substitutions is counted again each time it is reached, so steps limits
// the walk.
void printer::count_walk(const dc_t *dc, int depth, long *templates, long *refs) {
  if (!dc || depth > kMaxCountDepth || failed()) return;
  if (++st_->steps > kMaxPrintSteps) {
    fail();
    return;
  }
  switch (dc->kind) {
    case DCK_NAME:
    case DCK_TEMPLATE_PARAM:
    case DCK_FUNCTION_PARAM:
    case DCK_STD_ABBREVIATION:
    case DCK_BUILTIN_TYPE:
    case DCK_OPERATOR:
    case DCK_CHARACTER:
    case DCK_NUMBER:
    case DCK_UNNAMED_TYPE:
      return;
    case DCK_CTOR:
      count_walk(dc->u.ctor.name, depth + 1, templates, refs);
      return;
    case DCK_DTOR:
      count_walk(dc->u.dtor.name, depth + 1, templates, refs);
      return;
    case DCK_VENDOR_OPERATOR:
      count_walk(dc->u.vendor_op.name, depth + 1, templates, refs);
      return;
    case DCK_FIXED_POINT:
      count_walk(dc->u.fixed.length, depth + 1, templates, refs);
      return;
    case DCK_LAMBDA:
    case DCK_DEFAULT_ARG_SCOPE:
      count_walk(dc->u.node_num.sub, depth + 1, templates, refs);
      return;
    case DCK_TEMPLATE:
      ++*templates;
      break;
    case DCK_LVALUE_REFERENCE:
    case DCK_RVALUE_REFERENCE:
      // Matches the test in reference that leads to save_scope; if one changes, the other must
      // follow, or the saved-scope array may be too small.
      if (left_of(dc) && left_of(dc)->kind == DCK_TEMPLATE_PARAM) ++*refs;
      break;
    default:
      break;
  }
  count_walk(left_of(dc), depth + 1, templates, refs);
  count_walk(right_of(dc), depth + 1, templates, refs);
}

// Entry point for printing a node. It guards against runaway trees, records the node on
// component_stack for the duration of comp_inner, and undoes its bookkeeping afterwards even if
// the inner print failed.
void printer::comp(int options, dc_t *dc) {
  if (failed()) return;
  // A node may be open twice at once, because a reference can legitimately come back to it through
  // a substitution; a third nested visit is taken as a cycle and fails. A missing child also fails
  // here, so cases in comp_inner can pass operands on unchecked.
  if (!dc || dc->printing >= 2 || st_->recursion > kMaxRecursion || ++st_->steps > kMaxPrintSteps) {
    fail();
    return;
  }
  ++dc->printing;
  ++st_->recursion;
  // The entry lives on this call's stack and must be unlinked before returning, or later walks of
  // the chain would read a dead frame.
  component_stack_entry self{dc, st_->component_stack};
  st_->component_stack = &self;
  comp_inner(options, dc);
  st_->component_stack = self.parent;
  --st_->recursion;
  --dc->printing;
}

// Turns the Java escape __U<hex digits>_ back into one character. For "__U24_" the digits give 2,
// then 2 * 16 + 4 = 36, and '$' is printed. Text that does not fit the pattern is copied as it
// stands.
void printer::java_identifier(const char *name, int len) {
  const char *end = name + len;
  for (const char *p = name; p < end; ++p) {
    if (end - p > 3 && p[0] == '_' && p[1] == '_' && p[2] == 'U') {
      unsigned value = 0;
      const char *q = p + 3;
      for (; q < end; ++q) {
        unsigned dig;
        if (*q >= '0' && *q <= '9')
          dig = static_cast<unsigned>(*q - '0');
        else if (*q >= 'A' && *q <= 'F')
          dig = static_cast<unsigned>(*q - 'A' + 10);
        else if (*q >= 'a' && *q <= 'f')
          dig = static_cast<unsigned>(*q - 'a' + 10);
        else
          break;
        if (value < 256) value = value * 16 + dig;  // saturates past 255
      }
      // Needs at least one digit, a closing underscore and a value that fits one byte; otherwise
      // the leading underscore is printed and scanning resumes at the next character.
      if (q > p + 3 && q < end && *q == '_' && value < 256) {
        append(static_cast<char>(value));
        // Leaves p on the closing underscore, which the loop's own increment then skips.
        p = q;
        continue;
      }
    }
    append(*p);
  }
}

// Dispatches on the node kind. Cases that return have printed the whole node; the prefix names
// such as "vtable for " use break instead, to reach the shared operand print after the switch.
void printer::comp_inner(int options, dc_t *dc) {
  switch (dc->kind) {
    case DCK_NAME:
      if (options & DEMANGLE_JAVA)
        java_identifier(dc->u.text.s, dc->u.text.len);
      else
        append(dc->u.text.s, static_cast<size_t>(dc->u.text.len));
      return;

    case DCK_QUAL_NAME:
    case DCK_LOCAL_NAME: {
      comp(options, left_of(dc));
      append(scope_sep(options));
      dc_t *entity = right_of(dc);
      // Default-argument numbers are stored from zero and shown from one, so a stored 0 prints as
      // "{default arg#1}::" before the entity.
      if (entity && entity->kind == DCK_DEFAULT_ARG_SCOPE) {
        append("{default arg#");
        append_num(int64_t{entity->u.node_num.num} + 1);
        append("}::");
        entity = entity->u.node_num.sub;
      }
      comp(options, entity);
      return;
    }

    case DCK_TYPED_NAME:
      typed_name(options, dc);
      return;

    case DCK_TEMPLATE:
      template_node(options, dc);
      return;

    case DCK_TEMPLATE_PARAM: {
      // Inside a lambda's parameter list a template parameter stands for a generic auto parameter,
      // with no argument to look up, so index 0 prints as "auto:1".
      if (st_->lambda_depth > 0) {
        append("auto:");
        append_num(dc->u.number.number + 1);
        return;
      }
      dc_t *a = lookup_argument(dc);
      // The parameter names a whole pack; during an expansion pick the current element, or keep
      // the full list when pack_index is negative.
      if (a && a->kind == DCK_TEMPLATE_ARG_LIST) a = index_argument(a, st_->pack_index);
      if (!a) {
        fail();
        return;
      }
      // An argument was written outside the template it is passed to, so parameters inside it
      // belong to the next outer scope. Without popping here, an argument that mentions T could
      // resolve to itself. A non-null argument implies that templates is not null.
      print_template_scope *hold = st_->templates;
      st_->templates = hold->next;
      comp(options, a);
      st_->templates = hold;
      return;
    }

    case DCK_FUNCTION_PARAM:
      if (dc->u.number.number == 0) {
        append("this");
      } else {
        append("{parm#");
        append_num(dc->u.number.number);
        append('}');
      }
      return;

    case DCK_CTOR:
      comp(options, dc->u.ctor.name);
      return;
    case DCK_DTOR:
      append('~');
      comp(options, dc->u.dtor.name);
      return;

    case DCK_VTABLE:
      append("vtable for ");
      break;
    case DCK_VTT:
      append("VTT for ");
      break;
    case DCK_TYPEINFO:
      append("typeinfo for ");
      break;
    case DCK_TYPEINFO_NAME:
      append("typeinfo name for ");
      break;
    case DCK_TYPEINFO_FN:
      append("typeinfo fn for ");
      break;
    case DCK_NONVIRTUAL_THUNK:
      append("non-virtual thunk to ");
      break;
    case DCK_VIRTUAL_THUNK:
      append("virtual thunk to ");
      break;
    case DCK_COVARIANT_THUNK:
      append("covariant return thunk to ");
      break;
    case DCK_JAVA_CLASS:
      append("java Class for ");
      break;
    case DCK_GUARD_VARIABLE:
      append("guard variable for ");
      break;
    case DCK_TLS_INIT:
      append("TLS init function for ");
      break;
    case DCK_TLS_WRAPPER:
      append("TLS wrapper function for ");
      break;
    case DCK_HIDDEN_ALIAS:
      append("hidden alias for ");
      break;
    case DCK_TEMPLATE_PARAM_OBJECT:
      append("template parameter object for ");
      break;
    case DCK_JAVA_RESOURCE:
      append("java resource ");
      break;
    case DCK_GLOBAL_CTORS_KEYED:
      append("global constructors keyed to ");
      break;
    case DCK_GLOBAL_DTORS_KEYED:
      append("global destructors keyed to ");
      break;
    case DCK_TRANSACTION_CLONE:
      append("transaction clone for ");
      break;
    case DCK_NONTRANSACTION_CLONE:
      append("non-transaction clone for ");
      break;

    case DCK_CONSTRUCTION_VTABLE:
      append("construction vtable for ");
      comp(options, left_of(dc));
      append("-in-");
      comp(options, right_of(dc));
      return;

    case DCK_REFERENCE_TEMPORARY:
      append("reference temporary #");
      comp(options, right_of(dc));
      append(" for ");
      comp(options, left_of(dc));
      return;

    case DCK_STD_ABBREVIATION:
      append(dc->u.text.s, static_cast<size_t>(dc->u.text.len));
      return;

    case DCK_RESTRICT:
    case DCK_VOLATILE:
    case DCK_CONST:
      // Drops a qualifier that is already pending, so const applied to a substituted type that is
      // itself const prints one " const". The scan skips printed entries and stops at the first
      // pending piece that is not const, volatile or restrict, because a qualifier beyond a
      // pointer applies to something else.
      for (print_modifier *p = st_->modifiers; p; p = p->next) {
        if (p->printed) continue;
        if (!is_cv(p->mod->kind)) break;
        if (p->mod->kind == dc->kind) {
          comp(options, left_of(dc));
          return;
        }
      }
      modifier_rule(options, dc, left_of(dc));
      return;

    case DCK_LVALUE_REFERENCE:
    case DCK_RVALUE_REFERENCE:
      reference(options, dc);
      return;

    case DCK_RESTRICT_METHOD:
    case DCK_VOLATILE_METHOD:
    case DCK_CONST_METHOD:
    case DCK_LVALUE_REF_METHOD:
    case DCK_RVALUE_REF_METHOD:
    case DCK_TRANSACTION_SAFE:
    case DCK_NOEXCEPT:
    case DCK_THROW_SPEC:
    case DCK_VENDOR_QUALIFIER:
    case DCK_POINTER:
    case DCK_COMPLEX:
    case DCK_IMAGINARY:
      modifier_rule(options, dc, left_of(dc));
      return;

    case DCK_BUILTIN_TYPE: {
      const demangle_builtin_type_info *t = dc->u.builtin.type;
      if (!t->name) {
        fail();
      } else if (options & DEMANGLE_JAVA) {
        append(t->java_name, static_cast<size_t>(t->java_len));
      } else {
        append(t->name, static_cast<size_t>(t->len));
      }
      return;
    }

    case DCK_VENDOR_TYPE:
      comp(options, left_of(dc));
      return;

    case DCK_FUNCTION_TYPE:
      function_type_node(options, dc);
      return;

    case DCK_ARRAY_TYPE:
      array_type_node(options, dc);
      return;

    case DCK_MEMBER_POINTER:
    case DCK_VECTOR_TYPE: {
      // The operand is on the right here, while the class or vector size is on the left, so
      // modifier_rule, called elsewhere with the left child, does not fit. A function type among
      // the operands may place the class and star itself, as in "int (C::*)(char)".
      print_modifier self{st_->modifiers, dc, 0, st_->templates};
      st_->modifiers = &self;
      comp(options, right_of(dc));
      if (!self.printed) mod(options, dc);
      st_->modifiers = self.next;
      return;
    }

    case DCK_FIXED_POINT: {
      if (dc->u.fixed.sat) append("_Sat ");
      const dc_t *len = dc->u.fixed.length;
      // A length of plain int is left out, so it prints "_Accum" instead of "int _Accum". The
      // builtin table is indexed by type letter, and the comparison is by entry address.
      if (!(len && len->kind == DCK_BUILTIN_TYPE &&
            len->u.builtin.type == &cplus_demangle_builtin_types['i' - 'a'])) {
        comp(options, dc->u.fixed.length);
        append(' ');
      }
      append(dc->u.fixed.accum ? "_Accum" : "_Fract");
      return;
    }

    case DCK_PARAM_LIST:
    case DCK_TEMPLATE_ARG_LIST:
      list_node(options, dc);
      return;

    case DCK_INIT_LIST:
      if (left_of(dc)) comp(options, left_of(dc));
      append('{');
      comp(options, right_of(dc));
      append('}');
      return;

    case DCK_OPERATOR: {
      const demangle_operator_info *op = dc->u.oper.op;
      int len = op->len;
      append("operator");
      // Names that start with a letter need the blank, giving "operator new" but "operator+".
      if (op->name[0] >= 'a' && op->name[0] <= 'z') append(' ');
      // A trailing blank in the table serves expressions, where an operand follows; in a function
      // name it would be stray, so it is trimmed.
      if (len > 0 && op->name[len - 1] == ' ') --len;
      append(op->name, static_cast<size_t>(len));
      return;
    }

    case DCK_VENDOR_OPERATOR:
      append("operator ");
      comp(options, dc->u.vendor_op.name);
      return;

    case DCK_CONVERSION:
      append("operator ");
      conversion(options, dc);
      return;

    case DCK_NULLARY_EXPR:
      expr_op(options, left_of(dc));
      return;
    case DCK_UNARY_EXPR:
      unary(options, dc);
      return;
    case DCK_BINARY_EXPR:
      binary(options, dc);
      return;
    case DCK_TERNARY_EXPR:
      ternary(options, dc);
      return;
    case DCK_LITERAL:
    case DCK_NEGATIVE_LITERAL:
      literal(options, dc);
      return;
    case DCK_PACK_EXPANSION:
      pack_expansion(options, dc);
      return;

    case DCK_NAME_PIECES:
      comp(options, left_of(dc));
      comp(options, right_of(dc));
      return;
    case DCK_CHARACTER:
      append(static_cast<char>(dc->u.character.character));
      return;
    case DCK_NUMBER:
      append_num(dc->u.number.number);
      return;

    case DCK_DECLTYPE:
      append("decltype (");
      comp(options, left_of(dc));
      append(')');
      return;

    case DCK_LAMBDA:
      append("{lambda(");
      // The depth must cover the parameter list and no more, since it switches off template
      // parameter lookup for what is printed inside.
      ++st_->lambda_depth;
      comp(options, dc->u.node_num.sub);
      --st_->lambda_depth;
      append(")#");
      append_num(int64_t{dc->u.node_num.num} + 1);
      append('}');
      return;

    case DCK_UNNAMED_TYPE:
      append("{unnamed type#");
      append_num(dc->u.number.number + 1);
      append('}');
      return;

    case DCK_ABI_TAG:
      comp(options, left_of(dc));
      append("[abi:");
      comp(options, right_of(dc));
      append(']');
      return;

    case DCK_CLONE_SUFFIX:
      comp(options, left_of(dc));
      append(" [clone ");
      comp(options, right_of(dc));
      append(']');
      return;

    default:
      fail();
      return;
  }
  // The one-operand special names: their text is out, the operand follows.
  comp(options, left_of(dc));
}

// Queues the name, with its qualifiers, as modifiers and then prints the type. The function type
// finds them and puts the name between return type and parameters, with qualifiers such as const
// after the closing parenthesis. Four slots allow a name and three qualifiers; more fails.
void printer::typed_name(int options, dc_t *dc) {
  print_modifier *hold_modifiers = st_->modifiers;
  st_->modifiers = nullptr;
  print_modifier adpm[4];
  int i = 0;
  dc_t *name = left_of(dc);
  for (;;) {
    if (!name || i >= 4) {
      st_->modifiers = hold_modifiers;
      fail();
      return;
    }
    // Pushing outside-in leaves the name at the head of the list, where mod_list meets it first.
    adpm[i] = {st_->modifiers, name, 0, st_->templates};
    st_->modifiers = &adpm[i];
    ++i;
    if (!is_function_qualifier(name->kind)) break;
    name = left_of(name);
  }
  // For a member of a local class, qualifiers sit on the entity inside the local name. They are
  // lifted out here to print after the parameters, and mod_list skips them when it prints the
  // entity.
  if (name->kind == DCK_LOCAL_NAME) {
    name = right_of(name);
    if (name && name->kind == DCK_DEFAULT_ARG_SCOPE) name = name->u.node_num.sub;
    while (name && is_function_qualifier(name->kind)) {
      if (i >= 4) {
        st_->modifiers = hold_modifiers;
        fail();
        return;
      }
      // Keep the name innermost: the qualifier goes just below it.
      adpm[i] = adpm[i - 1];
      // Before: name at the head in slot i - 1. After: name at the head in slot i, with the
      // qualifier in slot i - 1 behind it. The older entries still follow, since slot i - 1 keeps
      // its next pointer.
      adpm[i].next = &adpm[i - 1];
      st_->modifiers = &adpm[i];
      adpm[i - 1].mod = name;
      adpm[i - 1].printed = 0;
      adpm[i - 1].templates = st_->templates;
      ++i;
      name = left_of(name);
    }
    if (!name) {
      st_->modifiers = hold_modifiers;
      fail();
      return;
    }
  }
  print_template_scope scope;
  bool pushed = false;
  // Parameters in the function type refer to this template's arguments, so its scope is opened
  // around the type. The name was queued earlier with the outer scopes and is not affected.
  if (name->kind == DCK_TEMPLATE) {
    scope = {st_->templates, name};
    st_->templates = &scope;
    pushed = true;
  }
  comp(options, right_of(dc));
  if (pushed) st_->templates = scope.next;
  // A type that is not a function, such as that of a variable template, places nothing, so what is
  // still pending follows it after a blank. Entries go from the head of the list, the name,
  // towards its qualifiers.
  while (i > 0) {
    --i;
    if (!adpm[i].printed) {
      append(' ');
      mod(options, adpm[i].mod);
    }
  }
  st_->modifiers = hold_modifiers;
}

// Pending modifiers are hidden while the name and arguments print; otherwise a function type among
// the arguments would take a pointer or name meant for the whole template. current_template is set
// for conversion, which may be printed as the template's name.
void printer::template_node(int options, dc_t *dc) {
  print_modifier *hold_modifiers = st_->modifiers;
  const dc_t *hold_current = st_->current_template;
  st_->modifiers = nullptr;
  st_->current_template = dc;
  dc_t *name = left_of(dc);
  // The Java array template prints as its element type plus brackets, so JArray<int> comes out as
  // "int[]".
  if ((options & DEMANGLE_JAVA) && name && name->kind == DCK_NAME && name->u.text.len == 6 &&
      std::memcmp(name->u.text.s, "JArray", 6) == 0) {
    comp(options, right_of(dc));
    append("[]");
  } else {
    comp(options, name);
    // Keeps a name ending in '<', such as operator<, from running into the argument bracket and
    // reading as "<<".
    if (last() == '<') append(' ');
    append('<');
    comp(options, right_of(dc));
    // Nested arguments close as "A<B<int> >", so the two brackets do not form ">>".
    if (last() == '>') append(' ');
    append('>');
  }
  st_->current_template = hold_current;
  st_->modifiers = hold_modifiers;
}

// Queues m while the inner type prints, then adds its suffix if it was not used. For a pointer to
// int, "int" leaves the entry pending and '*' follows; for a pointer to a function,
// function_type_text has already written "(*)" and marked it.
void printer::modifier_rule(int options, dc_t *m, dc_t *inner) {
  print_modifier self{st_->modifiers, m, 0, st_->templates};
  st_->modifiers = &self;
  comp(options, inner);
  if (!self.printed) mod(options, m);
  st_->modifiers = self.next;
}

// Compares node addresses, not contents, so two separate but equal parameters keep separate
// scopes.
saved_template_scope *printer::saved_scope_for(const dc_t *param) {
  for (int i = 0; i < st_->next_saved_scope; ++i)
    if (st_->saved_scopes[i].container == param) return &st_->saved_scopes[i];
  return nullptr;
}

// Copies the current scope chain into copy_templates. A copy is needed because the links are
// locals of active calls and will be gone when a substitution brings the printer back to this
// parameter.
void printer::save_scope(const dc_t *param) {
  if (st_->next_saved_scope >= st_->num_saved_scopes) {
    fail();
    return;
  }
  saved_template_scope *scope = &st_->saved_scopes[st_->next_saved_scope++];
  scope->container = param;
  // link points at the place where the next copy must be attached, which preserves the order from
  // innermost to outermost without a special case for the first entry.
  print_template_scope **link = &scope->templates;
  for (const print_template_scope *src = st_->templates; src; src = src->next) {
    // The pool size is clamped, so it can run out; the partial chain is terminated before failing,
    // and no entry beyond the pool is written.
    if (st_->next_copy_template >= st_->num_copy_templates) {
      *link = nullptr;
      fail();
      return;
    }
    print_template_scope *dst = &st_->copy_templates[st_->next_copy_template++];
    dst->template_node = src->template_node;
    *link = dst;
    link = &dst->next;
  }
  *link = nullptr;
}

// Prints a reference after resolving a template parameter beneath it and collapsing references.
// The first visit saves the scopes in force for the parameter; a later visit through a
// substitution may need to bring them back, since the current scopes can belong to another
// template.
void printer::reference(int options, dc_t *dc) {
  dc_t *sub = left_of(dc);
  dc_t *inner = nullptr;
  print_template_scope *saved_templates = nullptr;
  bool restore = false;
  if (!sub) {
    fail();
    return;
  }
  if (st_->lambda_depth == 0 && sub->kind == DCK_TEMPLATE_PARAM) {
    saved_template_scope *scope = saved_scope_for(sub);
    if (!scope) {
      save_scope(sub);
      if (failed()) return;
    } else {
      // Re-entered through a substitution: unless we are beneath the
      // parameter or this reference, its own template scopes apply.
      bool beneath = false;
      // The head of the stack is this very call, so it is left out when looking for the reference
      // itself; a further entry for it means a nested visit, whose current scopes are already
      // right.
      for (const component_stack_entry *e = st_->component_stack; e; e = e->parent) {
        if (e->dc == sub || (e->dc == dc && e != st_->component_stack)) {
          beneath = true;
          break;
        }
      }
      if (!beneath) {
        saved_templates = st_->templates;
        st_->templates = scope->templates;
        restore = true;
      }
    }
    dc_t *a = lookup_argument(sub);
    // Makes the choice that comp_inner makes for a parameter, but without printing, since the kind
    // of the argument has to be known first.
    if (a && a->kind == DCK_TEMPLATE_ARG_LIST) a = index_argument(a, st_->pack_index);
    if (!a) {
      if (restore) st_->templates = saved_templates;
      fail();
      return;
    }
    sub = a;
  }
  dc_t *m = dc;
  // Reference collapsing: an lvalue reference on either side wins. With && applied to int&, the
  // inner node becomes the modifier and "int&" prints; with & applied to int&&, this node stays
  // and the inner reference is skipped, again giving "int&". Two && print as one.
  if (sub->kind == DCK_LVALUE_REFERENCE || sub->kind == dc->kind)
    m = sub;
  else if (sub->kind == DCK_RVALUE_REFERENCE)
    inner = left_of(sub);
  modifier_rule(options, m, inner ? inner : left_of(m));
  // The scopes must stay switched until the operand has printed, because it may contain further
  // parameters.
  if (restore) st_->templates = saved_templates;
}

// Prints a function type with the return type in front, behind or left out, according to options.
void printer::function_type_node(int options, dc_t *dc) {
  // The two return options apply to the outermost function type; leaving them set would also strip
  // or move the return types of function pointers among the parameters.
  int inner = options & ~(DEMANGLE_RET_POSTFIX | DEMANGLE_RET_DROP);
  dc_t *ret = left_of(dc);
  // The return type follows the closing parenthesis directly, with no separator.
  if (options & DEMANGLE_RET_POSTFIX) {
    function_type_text(inner, dc, st_->modifiers);
    if (ret) comp(inner, ret);
    return;
  }
  if (ret && !(options & DEMANGLE_RET_DROP)) {
    // Queuing the function itself while its return type prints handles functions that return
    // function pointers: the inner function type then wraps this one, as in "int
    // (*f(char))(long)", and marks it printed.
    print_modifier self{st_->modifiers, dc, 0, st_->templates};
    st_->modifiers = &self;
    comp(inner, ret);
    st_->modifiers = self.next;
    if (self.printed) return;
    append(' ');
  }
  function_type_text(inner, dc, st_->modifiers);
}

// Qualifiers on an array apply to its elements, so those pending are moved inside: a const array
// of three int prints as "int const [3]". Slot 0 holds the array, leaving room for three
// qualifiers.
void printer::array_type_node(int options, dc_t *dc) {
  print_modifier *hold_modifiers = st_->modifiers;
  print_modifier adpm[4];
  adpm[0] = {hold_modifiers, dc, 0, st_->templates};
  st_->modifiers = &adpm[0];
  int i = 1;
  for (print_modifier *p = hold_modifiers; p && is_cv(p->mod->kind); p = p->next) {
    if (p->printed) continue;
    if (i >= 4) {
      st_->modifiers = hold_modifiers;
      fail();
      return;
    }
    adpm[i] = *p;
    adpm[i].next = st_->modifiers;
    st_->modifiers = &adpm[i];
    // The original is marked as done because the copy now stands for it; otherwise array_text
    // would take it for a pending piece and open a parenthesis.
    p->printed = 1;
    ++i;
  }
  comp(options, right_of(dc));
  st_->modifiers = hold_modifiers;
  // An element type that is itself an array or function has already written these dimensions in
  // their proper place.
  if (adpm[0].printed) return;
  while (i > 1) {
    --i;
    mod(options, adpm[i].mod);
  }
  array_text(options, dc, st_->modifiers);
}

// Prints a list as head, separator, tail, and withdraws the separator if the tail turns out to be
// empty.
void printer::list_node(int options, dc_t *dc) {
  if (left_of(dc)) comp(options, left_of(dc));
  if (!right_of(dc) || failed()) return;
  // Makes room for the separator first: with at most 253 characters waiting, both characters fit
  // within 255 and no flush can split them, so taking them back is just a matter of resetting len.
  if (st_->len >= sizeof st_->buf - 2) flush();
  char before = st_->last_char;
  size_t start = st_->len;
  append(", ");
  if (st_->len != start + 2) return;  // the output bound was reached
  unsigned long flushes = st_->flush_count;
  comp(options, right_of(dc));
  // Both tests are needed: after a flush, len could match by chance although text was printed.
  if (flushes == st_->flush_count && st_->len == start + 2) {
    // The rest printed nothing (an empty pack): take the separator back.
    st_->len = start;
    // The withdrawn characters are refunded, and last_char must go back too, because the closing
    // bracket's spacing depends on it.
    st_->output -= 2;
    st_->last_char = before;
  }
}

// The target type of a conversion operator may use parameters of the template that the operator
// names, so that template's scope is opened around it.
void printer::conversion(int options, dc_t *dc) {
  dc_t *type = left_of(dc);
  if (!type) {
    fail();
    return;
  }
  print_template_scope scope;
  bool pushed = false;
  if (st_->current_template) {
    scope = {st_->templates, st_->current_template};
    st_->templates = &scope;
    pushed = true;
  }
  if (type->kind != DCK_TEMPLATE) {
    comp(options, type);
    if (pushed) st_->templates = scope.next;
    return;
  }
  // For a template target, the name prints inside the opened scope but the arguments print after
  // it is closed, which is why this case does not go through template_node.
  comp(options, left_of(type));
  if (pushed) st_->templates = scope.next;
  if (last() == '<') append(' ');
  append('<');
  comp(options, right_of(type));
  if (last() == '>') append(' ');
  append('>');
}

// Writes the pending declarator, the parameters and then the trailing qualifiers. For a pointer to
// a function returning int, with "int" already out, this adds " (", "*", ")" and "(char)", giving
// "int (*)(char)".
void printer::function_type_text(int options, dc_t *dc, print_modifier *mods) {
  bool need_paren = false, need_space = false;
  // Looks for a pending piece that binds looser than the parameter list and so needs parentheses;
  // the scan ends at the first printed entry or the first such piece.
  for (print_modifier *p = mods; p && !p->printed; p = p->next) {
    switch (p->mod->kind) {
      case DCK_POINTER:
      case DCK_LVALUE_REFERENCE:
      case DCK_RVALUE_REFERENCE:
        need_paren = true;
        break;
      case DCK_RESTRICT:
      case DCK_VOLATILE:
      case DCK_CONST:
      case DCK_VENDOR_QUALIFIER:
      case DCK_COMPLEX:
      case DCK_IMAGINARY:
      case DCK_MEMBER_POINTER:
        need_paren = true;
        need_space = true;
        break;
      default:
        break;
    }
    if (need_paren) break;
  }
  if (need_paren) {
    // After '(' or '*' a pointer or reference needs no blank; the kinds that set need_space get
    // one there as well, unless a blank is already the last character.
    if (!need_space && last() != '(' && last() != '*') need_space = true;
    if (need_space && last() != ' ') append(' ');
    append('(');
  }
  print_modifier *hold_modifiers = st_->modifiers;
  // Parameter types must not see the outer modifiers, which are handed to mod_list through mods
  // instead.
  st_->modifiers = nullptr;
  // The first pass leaves out function qualifiers and the second, after the parameters, prints
  // them, so the result is "f() const".
  mod_list(options, mods, false);
  if (need_paren) append(')');
  append('(');
  if (right_of(dc)) comp(options, right_of(dc));
  append(')');
  mod_list(options, mods, true);
  st_->modifiers = hold_modifiers;
}

// Writes the pending declarator and one dimension. A pointer to an array of three int adds " (",
// "*", ")", " " and "[3]" to give "int (*) [3]".
void printer::array_text(int options, dc_t *dc, print_modifier *mods) {
  bool need_space = true;
  if (mods) {
    bool need_paren = false;
    for (print_modifier *p = mods; p; p = p->next) {
      if (p->printed) continue;
      // The first pending entry decides: another array dimension follows without a blank, as in
      // "[2][3]", while other pieces need parentheses.
      if (p->mod->kind == DCK_ARRAY_TYPE) {
        need_space = false;
      } else {
        need_paren = true;
        need_space = true;
      }
      break;
    }
    if (need_paren) append(" (");
    mod_list(options, mods, false);
    if (need_paren) append(')');
  }
  if (need_space) append(' ');
  append('[');
  if (left_of(dc)) comp(options, left_of(dc));
  append(']');
}

// Prints pending modifiers from the head of the list, each in the template scopes it was queued
// with. With suffix false, function qualifiers are passed over and stay pending for a later call.
void printer::mod_list(int options, print_modifier *mods, bool suffix) {
  for (; mods && !failed(); mods = mods->next) {
    if (mods->printed || (!suffix && is_function_qualifier(mods->mod->kind))) continue;
    // Marked before printing, so neither nested prints nor the function that queued it will write
    // it a second time.
    mods->printed = 1;
    print_template_scope *hold = st_->templates;
    st_->templates = mods->templates;
    dc_t *m = mods->mod;
    // A function or array type has to wrap the pieces after it, so it takes over the rest of the
    // list and this loop ends.
    if (m->kind == DCK_FUNCTION_TYPE) {
      function_type_text(options, m, mods->next);
      st_->templates = hold;
      return;
    }
    if (m->kind == DCK_ARRAY_TYPE) {
      array_text(options, m, mods->next);
      st_->templates = hold;
      return;
    }
    if (m->kind == DCK_LOCAL_NAME) {
      // The enclosing function of a local name is a complete declarator of its own and must not
      // pick up the modifiers waiting for the local entity.
      print_modifier *hold_modifiers = st_->modifiers;
      st_->modifiers = nullptr;
      comp(options, left_of(m));
      st_->modifiers = hold_modifiers;
      append(scope_sep(options));
      dc_t *entity = right_of(m);
      if (entity && entity->kind == DCK_DEFAULT_ARG_SCOPE) {
        append("{default arg#");
        append_num(int64_t{entity->u.node_num.num} + 1);
        append("}::");
        entity = entity->u.node_num.sub;
      }
      while (entity && is_function_qualifier(entity->kind)) entity = left_of(entity);
      comp(options, entity);
      st_->templates = hold;
      return;
    }
    mod(options, m);
    st_->templates = hold;
  }
}

// The suffix of a modifier node.
void printer::mod(int options, dc_t *m) {
  switch (m->kind) {
    case DCK_RESTRICT:
    case DCK_RESTRICT_METHOD:
      append(" restrict");
      return;
    case DCK_VOLATILE:
    case DCK_VOLATILE_METHOD:
      append(" volatile");
      return;
    case DCK_CONST:
    case DCK_CONST_METHOD:
      append(" const");
      return;
    case DCK_TRANSACTION_SAFE:
      append(" transaction_safe");
      return;
    case DCK_NOEXCEPT:
      append(" noexcept");
      if (right_of(m)) {
        append('(');
        comp(options, right_of(m));
        append(')');
      }
      return;
    case DCK_THROW_SPEC:
      append(" throw");
      if (right_of(m)) {
        append('(');
        comp(options, right_of(m));
        append(')');
      }
      return;
    case DCK_VENDOR_QUALIFIER:
      append(' ');
      comp(options, right_of(m));
      return;
    case DCK_POINTER:
      // Java text shows object pointers as plain class names, so the star is left out.
      if (!(options & DEMANGLE_JAVA)) append('*');
      return;
    case DCK_LVALUE_REF_METHOD:
      append(' ');
      [[fallthrough]];
    case DCK_LVALUE_REFERENCE:
      append('&');
      return;
    case DCK_RVALUE_REF_METHOD:
      append(' ');
      [[fallthrough]];
    case DCK_RVALUE_REFERENCE:
      append("&&");
      return;
    case DCK_COMPLEX:
      append(" complex");
      return;
    case DCK_IMAGINARY:
      append(" imaginary");
      return;
    case DCK_MEMBER_POINTER:
      // Directly after an opening parenthesis no blank is wanted: "int (C::*)(char)", but "int
      // C::*" for a data member.
      if (last() != '(') append(' ');
      comp(options, left_of(m));
      append("::*");
      return;
    case DCK_TYPED_NAME:
      // A name queued with its own type contributes the name alone here.
      comp(options, left_of(m));
      return;
    case DCK_VECTOR_TYPE:
      append(" __vector(");
      comp(options, left_of(m));
      append(')');
      return;
    default:
      // Names queued by typed_name usually arrive here and print as ordinary components.
      comp(options, m);
      return;
  }
}

// In an expression the bare symbol is wanted, so this bypasses comp, which would print "operator+"
// for "+".
void printer::expr_op(int options, dc_t *op) {
  if (op && op->kind == DCK_OPERATOR)
    append(op->u.oper.op->name, static_cast<size_t>(op->u.oper.op->len));
  else
    comp(options, op);
}

// Adds parentheses unless the operand is a plain name, a function parameter or a braced list. No
// precedence is worked out, so a nested operation is bracketed even where C++ would not need it.
void printer::subexpr(int options, dc_t *dc) {
  if (!dc) {
    fail();
    return;
  }
  bool simple = dc->kind == DCK_NAME || dc->kind == DCK_QUAL_NAME ||
                dc->kind == DCK_FUNCTION_PARAM || dc->kind == DCK_INIT_LIST;
  if (!simple) append('(');
  comp(options, dc);
  if (!simple) append(')');
}

void printer::unary(int options, dc_t *dc) {
  dc_t *op = left_of(dc);
  dc_t *operand = right_of(dc);
  if (!op || !operand) {
    fail();
    return;
  }
  if (op->kind == DCK_OPERATOR) {
    // The address of a qualified function prints as its name alone, so "&A::f" appears without the
    // parameter types.
    if (code_is(op, "ad") && operand->kind == DCK_TYPED_NAME && left_of(operand) &&
        left_of(operand)->kind == DCK_QUAL_NAME && right_of(operand) &&
        right_of(operand)->kind == DCK_FUNCTION_TYPE)
      operand = left_of(operand);
    // A pair of operands under a unary operator marks the postfix form, so the operand goes first,
    // as in "x++".
    if (operand->kind == DCK_BINARY_OPERANDS) {
      subexpr(options, left_of(operand));
      expr_op(options, op);
      return;
    }
    // The two sizeof... forms print the resulting number and not the expression: this one counts a
    // pack, the next one an argument list that may itself contain expansions.
    if (code_is(op, "sZ")) {
      append_num(pack_length(find_pack(operand, 0)));
      return;
    }
    if (code_is(op, "sP")) {
      append_num(args_length(operand));
      return;
    }
  }
  if (op->kind == DCK_CAST) {
    append('(');
    comp(options, left_of(op));
    append(')');
  } else {
    expr_op(options, op);
  }
  // Global scope "::" must touch the name that follows, so no parentheses are added.
  if (code_is(op, "gs")) {
    // Bypasses subexpr, which would bracket operands that are not plain names.
    comp(options, operand);
  } else if (code_is(op, "st")) {
    // sizeof on a type needs its parentheses even around a simple name, where subexpr would leave
    // them out.
    append('(');
    comp(options, operand);
    append(')');
  } else {
    subexpr(options, operand);
  }
}

// Handles fold expressions for both binary and ternary, which have already checked that the right
// child exists. Returning false means nothing was printed and the caller should go on; true means
// the node was taken, even if printing failed.
bool printer::fold(int options, dc_t *dc) {
  dc_t *op = left_of(dc);
  if (!op || op->kind != DCK_OPERATOR || op->u.oper.op->code[0] != 'f') return false;
  dc_t *ops = right_of(dc);
  dc_t *inner_op = left_of(ops);
  dc_t *op1 = right_of(ops);
  dc_t *op2 = nullptr;
  // Folds with an initial value come as ternary nodes, whose two operands sit one level deeper
  // than the single operand of the others.
  if (op1 && op1->kind == DCK_TERNARY_REST) {
    op2 = right_of(op1);
    op1 = left_of(op1);
  }
  int save = st_->pack_index;
  // A fold shows its pack whole, so element selection is turned off: a left fold of + over the
  // pack 1, 2 prints as "(...+(1, 2))". The old index is put back because the fold can sit inside
  // an expansion.
  st_->pack_index = -1;
  switch (op->u.oper.op->code[1]) {
    case 'l':
      append("(...");
      expr_op(options, inner_op);
      subexpr(options, op1);
      append(')');
      break;
    case 'r':
      append('(');
      subexpr(options, op1);
      expr_op(options, inner_op);
      append("...)");
      break;
    case 'L':
    case 'R':
      append('(');
      subexpr(options, op1);
      expr_op(options, inner_op);
      append("...");
      expr_op(options, inner_op);
      subexpr(options, op2);
      append(')');
      break;
    default:
      fail();
      break;
  }
  st_->pack_index = save;
  return true;
}

// Prints casts, folds, calls, subscripts and ordinary infix operators; the special forms are
// tested first because their layout differs from left, operator, right.
void printer::binary(int options, dc_t *dc) {
  dc_t *op = left_of(dc);
  dc_t *operands = right_of(dc);
  if (!op || !operands || operands->kind != DCK_BINARY_OPERANDS) {
    fail();
    return;
  }
  // The four named casts take a type as left operand, so it goes between angle brackets:
  // "static_cast<int>(x)".
  if (code_is(op, "cc") || code_is(op, "dc") || code_is(op, "rc") || code_is(op, "sc")) {
    expr_op(options, op);
    append('<');
    comp(options, left_of(operands));
    append(">(");
    comp(options, right_of(operands));
    append(')');
    return;
  }
  if (fold(options, dc)) return;
  // A bare '>' within template arguments would read as the closing bracket, so the whole
  // comparison is wrapped: "(a>b)".
  bool greater =
      op->kind == DCK_OPERATOR && op->u.oper.op->len == 1 && op->u.oper.op->name[0] == '>';
  if (greater) append('(');
  dc_t *first = left_of(operands);
  if (code_is(op, "cl") && first && first->kind == DCK_TYPED_NAME) {
    // A call prints its callee's name, not its parameter types.
    if (!right_of(first) || right_of(first)->kind != DCK_FUNCTION_TYPE) fail();
    subexpr(options, left_of(first));
  } else {
    subexpr(options, first);
  }
  if (code_is(op, "ix")) {
    append('[');
    comp(options, right_of(operands));
    append(']');
  } else {
    // For a call, the parentheses that subexpr puts around the argument list are the call's own,
    // so no operator symbol is written.
    if (!code_is(op, "cl")) expr_op(options, op);
    subexpr(options, right_of(operands));
  }
  if (greater) append(')');
}

// Prints a conditional, a fold or a new expression; the nested first and rest nodes are checked
// before the operands are taken from them.
void printer::ternary(int options, dc_t *dc) {
  dc_t *op = left_of(dc);
  dc_t *first_node = right_of(dc);
  if (!op || !first_node || first_node->kind != DCK_TERNARY_FIRST || !right_of(first_node) ||
      right_of(first_node)->kind != DCK_TERNARY_REST) {
    fail();
    return;
  }
  if (fold(options, dc)) return;
  dc_t *first = left_of(first_node);
  dc_t *second = left_of(right_of(first_node));
  dc_t *third = right_of(right_of(first_node));
  if (code_is(op, "qu")) {
    subexpr(options, first);
    expr_op(options, op);
    subexpr(options, second);
    append(" : ");
    subexpr(options, third);
    return;
  }
  append("new ");
  // The placement list is printed only if it has an entry, so an ordinary new does not show "()".
  if (first && first->kind == DCK_PARAM_LIST && left_of(first)) {
    subexpr(options, first);
    append(' ');
  }
  comp(options, second);
  // The initializer is optional, and null here is normal, whereas a null second operand fails in
  // comp.
  if (third) subexpr(options, third);
}

// Chooses the shortest familiar spelling for integer and bool constants and falls back to
// "(type)value" for the rest. An unsigned long 5 prints as "5ul", and a bool whose digit is
// neither 0 nor 1 uses the fallback.
void printer::literal(int options, dc_t *dc) {
  dc_t *type = left_of(dc);
  dc_t *value = right_of(dc);
  if (!type || !value) {
    fail();
    return;
  }
  bool negative = dc->kind == DCK_NEGATIVE_LITERAL;
  builtin_print_kind kind = BPK_DEFAULT;
  if (type->kind == DCK_BUILTIN_TYPE) {
    kind = type->u.builtin.type->print;
    // Depends on the integer print kinds being adjacent in the enum; the suffix table below is
    // indexed by the same values and must keep their order.
    if (kind >= BPK_INT && kind <= BPK_UNSIGNED_LONG_LONG && value->kind == DCK_NAME) {
      if (negative) append('-');
      comp(options, value);
      static constexpr const char *suffixes[] = {"", "", "u", "l", "ul", "ll", "ull"};
      append(suffixes[kind]);
      return;
    }
    if (kind == BPK_BOOL && !negative && value->kind == DCK_NAME && value->u.text.len == 1) {
      if (value->u.text.s[0] == '0') {
        append("false");
        return;
      }
      if (value->u.text.s[0] == '1') {
        append("true");
        return;
      }
    }
  }
  append('(');
  comp(options, type);
  append(')');
  if (negative) append('-');
  // Floating values are left in their encoded form, and the brackets show that the text is not a
  // decimal number.
  if (kind == BPK_FLOAT) append('[');
  comp(options, value);
  if (kind == BPK_FLOAT) append(']');
}

// Prints the pattern once per pack element, with pack_index telling comp_inner and reference which
// one to use. An empty pack prints nothing, and list_node then removes the separator before it.
void printer::pack_expansion(int options, dc_t *dc) {
  dc_t *pattern = left_of(dc);
  dc_t *pack = find_pack(pattern, 0);
  if (failed()) return;
  if (!pack) {
    // With no bound pack to walk, as when the pattern has no template parameter, the expansion is
    // shown unexpanded.
    subexpr(options, pattern);
    append("...");
    return;
  }
  int len = pack_length(pack);
  for (int i = 0; i < len && !failed(); ++i) {
    st_->pack_index = i;
    comp(options, pattern);
    if (i < len - 1) append(", ");
  }
}

// Passes the buffer to the caller, who must release it with free. A null result has two meanings,
// told apart by the size: 0 for a name that could not be demangled, 1 for memory that ran out.
char *finish_string(int ok, growable_string *gs, size_t *allocated_size) {
  if (!ok) {
    free(gs->text);
    if (allocated_size) *allocated_size = 0;
    return nullptr;
  }
  if (allocated_size) *allocated_size = gs->allocation_failed ? 1 : gs->allocated;
  return gs->text;
}

}  // namespace

// Print callback that collects chunks in the growable_string behind opaque, keeping the text
// terminated after each successful call.
void growable_string_append(const char *chunk, size_t length, void *opaque) {
  growable_string *gs = static_cast<growable_string *>(opaque);
  // The extra byte is for the terminator, so even an empty chunk gets storage.
  size_t need = gs->length + length + 1;
  if (gs->allocated < need) {
    if (gs->allocation_failed) return;
    // Capacity doubles until it fits: starting from nothing with 10 bytes needed it goes 2, 4, 8,
    // 16. Doubling keeps the number of reallocations small for long names.
    size_t size = gs->allocated ? gs->allocated : 2;
    while (size < need) size *= 2;
    void *p = realloc(gs->text, size);
    if (!p) {
      // A failed realloc leaves the old block allocated, so it is released here.
      free(gs->text);
      gs->text = nullptr;
      gs->length = 0;
      // With zero capacity, later chunks must enter the growth branch, where allocation_failed
      // makes them return before the copy.
      gs->allocated = 0;
      gs->allocation_failed = 1;
      return;
    }
    gs->text = static_cast<char *>(p);
    gs->allocated = size;
  }
  std::memcpy(gs->text + gs->length, chunk, length);
  gs->length += length;
  gs->text[gs->length] = '\0';
}

// Sizes the scope arrays with a dry walk, prints the tree through the callback and returns nonzero
// on success. On failure the callback may already have received part of the text, so callers must
// look at the result before using it.
int print_demangle_tree_callback(int options, demangle_component *tree, demangle_callback callback,
                                 void *opaque) {
  demangle_print_state st{};
  st.callback = callback;
  st.opaque = opaque;
  printer p(&st);

  long templates = 0, refs = 0;
  p.count_walk(tree, 0, &templates, &refs);
  // The walk and the print have separate budgets; without this reset, a large name would start
  // printing with part of its steps used up.
  st.steps = 0;
  long saved = refs < 1 ? 1 : (refs > kMaxSavedScopes ? kMaxSavedScopes : refs);
  // A saved chain can be as long as the number of templates, so the estimate is one full chain per
  // reference.
  long copies = templates * refs;
  // Testing by division compares against the limit without using the product. With 100 references
  // the quotient is 655, so 700 templates select 65536 and not 70000.
  if (refs > 0 && templates > kMaxCopiedScopes / refs) copies = kMaxCopiedScopes;
  // Keeps the size positive when the name has no references to parameters. If a clamped array
  // still fills up, save_scope fails the print.
  if (copies < 1) copies = 1;
  st.num_saved_scopes = static_cast<int>(saved);
  st.num_copy_templates = static_cast<int>(copies);

  if (!st.failure) {
    // Most names need a handful of scopes: keep those off the heap.
    saved_template_scope saved_inline[16];
    print_template_scope copies_inline[64];
    st.saved_scopes = saved <= 16 ? saved_inline
                                  : static_cast<saved_template_scope *>(
                                        checked_malloc(saved * sizeof(saved_template_scope)));
    st.copy_templates = copies <= 64 ? copies_inline
                                     : static_cast<print_template_scope *>(
                                           checked_malloc(copies * sizeof(print_template_scope)));
    p.comp(options, tree);
    // Comparing with the inline array tells whether the storage came from the heap; freeing the
    // local one would be an error.
    if (st.saved_scopes != saved_inline) free(st.saved_scopes);
    if (st.copy_templates != copies_inline) free(st.copy_templates);
  }
  // Runs on failure too, when it passes on what was buffered before printing stopped.
  p.final_flush();
  return !st.failure;
}

// Prints into a fresh string. The estimate just sets the first buffer size, rounded up to a power
// of two, so 20 starts with 32 bytes; a wrong guess costs time or space, not correctness.
char *print_demangle_tree(int options, demangle_component *tree, int estimated_length,
                          size_t *allocated_size) {
  growable_string gs{};
  if (estimated_length > 0) {
    size_t size = 2;
    while (size < static_cast<size_t>(estimated_length)) size *= 2;
    gs.text = static_cast<char *>(malloc(size));
    if (gs.text) {
      gs.text[0] = '\0';
      gs.allocated = size;
    } else {
      // With this flag set, growable_string_append discards its chunks, and a completed print then
      // reports null with size 1.
      gs.allocation_failed = 1;
    }
  }
  int ok = print_demangle_tree_callback(options, tree, growable_string_append, &gs);
  return finish_string(ok, &gs, allocated_size);
}

// Parses and prints in one call, returning 0 for null arguments, an overlong name, a parse failure
// or a print failure.
int demangle_itanium_callback(const char *mangled, int options, demangle_callback callback,
                              void *opaque) {
  if (!mangled || !callback) return 0;
  size_t len = std::strlen(mangled);
  // Node capacity is twice the length; beyond 2048 nodes only on request.
  if (len > 1024 && !(options & DEMANGLE_NO_RECURSE_LIMIT)) return 0;
  // Twice the length has to fit in an int, even when the caller has lifted the smaller limit.
  if (len > INT_MAX / 2) return 0;
  // Declared at function scope because the tree is built from these arrays and must still be there
  // while it is printed.
  demangle_parse_arrays arrays(len);
  demangle_parser_state st;
  demangle_parser_init(mangled, options, len, &st);
  st.nodes = arrays.nodes;
  st.subs = arrays.subs;
  demangle_component *dc = demangle_parse_top_level(&st);
  if (!dc) return 0;
  return print_demangle_tree_callback(options, dc, callback, opaque);
}

// Collects the callback output in a string that starts empty. A null name leaves it unallocated,
// and finish_string then returns null with size 0.
char *demangle_itanium_sized(const char *mangled, int options, size_t *allocated_size) {
  growable_string gs{};
  int ok = demangle_itanium_callback(mangled, options, growable_string_append, &gs);
  return finish_string(ok, &gs, allocated_size);
}

// The caller owns the result and releases it with free; without the size, out of memory cannot be
// told from a bad name.
char *demangle_itanium_name(const char *mangled, int options) {
  return demangle_itanium_sized(mangled, options, nullptr);
}

char *demangle_java_name(const char *mangled) {
  return demangle_itanium_name(mangled, kJavaOptions);
}

// Delivers the text in chunks without building a string, so the caller has nothing to free.
int demangle_java_callback(const char *mangled, demangle_callback callback, void *opaque) {
  return demangle_itanium_callback(mangled, kJavaOptions, callback, opaque);
}
