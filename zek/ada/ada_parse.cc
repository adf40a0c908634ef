// The Ada expression parser: a recursive descent over the Ada grammar with
// its precedence levels, emitting postfix elements through the expression
// builder and classifying names against the symbol tables as it goes.
#include "zek/ada/ada_parse.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zek/ada/ada_components.h"
#include "zek/ada/ada_lex.h"
#include "zek/ada/ada_lookup.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_resolve.h"
#include "zek/arch/arch.h"
#include "zek/lang/grammar_support.h"
#include "zek/lang/language.h"
#include "zek/symtab/block.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/parse.h"
#include "zek/value/value_access.h"
#include "zeksupport/errors.h"

namespace {

// The numbers are the thresholds that parse_simple and parse_binary_rest compare, a higher one
// binding more tightly. They start at 1 because binary_level_of returns 0 for a token that is no
// operator. The prefix operators sit between adding and multiplying, so -A * B negates the product
// while -A + B negates A alone.
enum binary_level {
  LEVEL_REPEAT = 1,
  LEVEL_ADD = 2,
  LEVEL_UNARY = 3,
  LEVEL_MUL = 4,
  LEVEL_EXP = 5
};

// Works with one token of lookahead: tok and val describe the current token, and each parse method
// leaves tok on the first token after what it consumed. Operands are emitted before their
// operator, so the order of calls is the order of evaluation. Methods that return a type have
// emitted nothing for it yet; the caller either uses it or passes it to emit_type_value. Where one
// token is not enough, the lexer is copied and wound back.
class ada_parser {
 public:
  // Reads the first token at once, since the parse methods expect tok to be valid when they start.
  explicit ada_parser(parser_state *state) : ps(state), lex(state) { advance(); }

  void parse_start() {
    parse_exp1();
    // The whole text has to be used up; a valid expression followed by anything else is an error.
    if (tok != ADA_EOF) syntax_error();
  }

 private:
  parser_state *ps;
  ada_lexer lex;
  int tok = ADA_EOF;
  ada_token_value val;
  int depth = 0;
  // The type in front of an open qualification, or null. It applies to character literals anywhere
  // inside the parentheses, and parse_name_primary restores the outer one when they close.
  type *qualifier_type = nullptr;

  // Held by the methods through which the grammar recurses, so that deeply nested input ends in a
  // syntax error and not in an exhausted stack. Copying is ruled out because each guard takes back
  // exactly one level.
  struct depth_guard {
    explicit depth_guard(ada_parser *parser) : p(parser) {
      if (++p->depth > grammar_max_depth) p->syntax_error();
    }
    ~depth_guard() { --p->depth; }
    depth_guard(const depth_guard &) = delete;
    depth_guard &operator=(const depth_guard &) = delete;
    ada_parser *p;
  };

  [[noreturn]] void syntax_error() { raise_error("Error in expression, near `%s'.", ps->lexptr); }

  void advance() {
    // A fresh value first, so that no field of the previous token is left over for a token that
    // does not set it.
    val = ada_token_value();
    tok = lex.next(&val);
  }
  void expect(int t) {
    if (tok != t) syntax_error();
    advance();
  }

  const builtin_types *bt() { return arch_builtin_types(ps->arch()); }

  void emit_integer(uint64_t v, type *t) {
    // Elements with operands carry their opcode at both ends, here and in the helpers below, which
    // lets the postfix form be read from either direction.
    emit_opcode(ps, OP_LONG);
    emit_type(ps, t);
    emit_long_constant(ps, static_cast<int64_t>(v));
    emit_opcode(ps, OP_LONG);
  }
  void emit_op_with_string(exp_opcode op, const std::string &text) {
    emit_opcode(ps, op);
    emit_string(ps, {text.c_str(), static_cast<int>(text.size())});
    emit_opcode(ps, op);
  }
  void emit_op_with_type(exp_opcode op, type *t) {
    emit_opcode(ps, op);
    emit_type(ps, t);
    emit_opcode(ps, op);
  }
  void emit_op_with_count(exp_opcode op, int64_t n) {
    emit_opcode(ps, op);
    emit_long_constant(ps, n);
    emit_opcode(ps, op);
  }
  void emit_variable(const block *blk, symbol *sym) {
    // The block is recorded only for symbols that need a frame, so that an expression made of
    // static data is not tied to one.
    if (symbol_needs_frame_to_read(sym))
      track_innermost_block(ps->block_recorder, blk, TRACK_SYMBOL_BLOCKS);
    emit_opcode(ps, OP_VAR_VALUE);
    emit_block(ps, blk);
    emit_symbol(ps, sym);
    emit_opcode(ps, OP_VAR_VALUE);
  }
  void emit_type_value(type *t) {
    // Accepts null and then does nothing, so the result of parse_primary can be passed straight
    // in.
    if (t) emit_op_with_type(OP_TYPE, t);
  }
  // Component selections: each "." or "__" separated piece of the text.
  void emit_selectors(std::string_view tail) {
    while (!tail.empty()) {
      if (tail[0] == '.')
        tail.remove_prefix(1);
      else if (tail.substr(0, 2) == "__")
        tail.remove_prefix(2);
      // An absent separator is found at npos, the largest value, so the smaller of the two
      // positions is the nearer separator, or npos when the rest is one piece. The tail "__x.y"
      // gives a selection of x and then one of y.
      size_t dot = tail.find('.'), under = tail.find("__");
      size_t end = std::min(dot, under);
      std::string piece(tail.substr(0, end));
      emit_op_with_string(STRUCTOP_STRUCT, piece);
      tail.remove_prefix(end == std::string_view::npos ? tail.size() : end);
    }
  }

  type *system_address_type() {
    // The language's own address type is preferred, and a plain data pointer serves when there is
    // none.
    if (type *t = language_primitive_type_by_name(ps->language(), ps->arch(), "system__address"))
      return t;
    return bt()->bt_data_ptr;
  }

  type *lookup_builtin_type(const char *name) {
    type *t = language_primitive_type_by_name(ps->language(), ps->arch(), name);
    if (!t && std::strcmp(name, "system__address") == 0) t = system_address_type();
    if (!t) return nullptr;
    // A type that the program itself defines under "standard__" takes precedence over the built-in
    // one. The search is made only for names that are known as built-in types.
    std::string standard = std::string("standard__") + name;
    block_symbol found = lookup_symbol_in_language_scope(standard.c_str(), ps->context_block,
                                                         VAR_DOMAIN, language_ada, nullptr);
    if (found.sym && symbol_is_typedef(found.sym)) return symbol_type(found.sym);
    return t;
  }

  // The type a name denotes (nothing emitted), or null after emitting the
  // value it names.
  type *emit_name_or_type(const block *blk, const std::string &name) {
    // The block of an explicit scope replaces the context. blk itself is kept apart, because the
    // messages below depend on whether a scope was written.
    const block *scope = blk ? blk : ps->context_block;
    // A name in angle brackets is the linkage name itself, looked up as
    // written.
    if (name.size() > 2 && name.front() == '<' && name.back() == '>') {
      std::string verbatim = name.substr(1, name.size() - 2);
      block_symbol found = lookup_symbol_in_language_scope(verbatim.c_str(), scope, VAR_DOMAIN,
                                                           language_ada, nullptr);
      if (found.sym && symbol_is_typedef(found.sym)) return symbol_type(found.sym);
      if (found.sym) {
        emit_variable(found.blk, found.sym);
        return nullptr;
      }
      // Minimal symbols come second, so that a symbol with full type information wins when both
      // exist.
      bound_minimal_symbol msym = lookup_minimal_symbol_by_name(verbatim.c_str());
      if (msym.minsym) {
        emit_minimal_symbol(ps, msym);
        return nullptr;
      }
      if (!blk) raise_error("No definition of \"%s\" in current context.", name.c_str());
      raise_error("No definition of \"%s\" in specified context.", name.c_str());
    }
    std::string encoded = ada_encode_strict(name.c_str());
    size_t prefix = encoded.size();
    int renamings = 0;
    // A prefix longer than every symbol's name (with room for a
    // "standard__" qualifier) matches nothing: those are passed over
    // unlooked, which keeps a long chain of selections linear.
    const size_t longest = std::max<size_t>(ada_longest_symbol_name(scope), 64) + 16;
    // Tries the longest prefix first and then drops one selector at a time; whatever was cut off
    // becomes component selections. For pck__rec__field that is the whole name, then pck__rec with
    // the tail __field, then pck. The first prefix that names something decides, so an entity in a
    // package is preferred to a component of the same spelling.
    for (;;) {
      if (prefix > longest) {
        prefix = last_selection_cut(encoded, prefix);
        if (prefix == std::string::npos || prefix == 0) break;
        continue;
      }
      std::string head = encoded.substr(0, prefix);
      std::string_view tail = std::string_view(encoded).substr(prefix);
      // An unqualified name matches any entity whose name ends with it.
      symbol_name_match_type match =
          head.find("__") != std::string::npos ? symbol_name_match_full : symbol_name_match_wild;
      // The candidates are judged in this order: a preferred type, a single match, then several
      // matches left unresolved. A type is picked even among several matches, so it has to be
      // tested before the count.
      std::vector<block_symbol> all = ada_lookup_symbol_candidates(head.c_str(), scope, VAR_DOMAIN);
      block_symbol found;
      // A second search made only for qualified names that have no candidates; an unqualified name
      // goes on to the built-in types and minimal symbols.
      if (all.empty() && match == symbol_name_match_full)
        found = lookup_symbol_aux(head.c_str(), match, scope, VAR_DOMAIN, language_ada, nullptr);
      else if (prefers_type(all))
        found = preferred_type_symbol(all);
      else if (all.size() == 1)
        found = all[0];
      // Several entities of this name (overloads, literals of several
      // types): the resolution after the parse chooses among them.
      if (all.size() > 1 && !found.sym) {
        emit_unresolved_name(scope, head);
        emit_selectors(tail);
        return nullptr;
      }
      if (found.sym && symbol_is_typedef(found.sym)) {
        if (tail.empty()) return symbol_type(found.sym);
        // A selection from a type stands for the type of that component. Since a type has no
        // components with values, a path that does not lead to one is an error and shorter
        // prefixes are not tried.
        if (type *component = component_type_of_path(symbol_type(found.sym), tail))
          return component;
        raise_error("Invalid attempt to select from type: \"%s\".", name.c_str());
      }
      if (found.sym) {
        const char *entity = nullptr, *expression = nullptr;
        int entity_length = 0;
        switch (renaming_of(found.sym, &entity, &entity_length, &expression)) {
          case ADA_OBJECT_RENAMING:
            emit_object_renaming(scope, std::string(entity, static_cast<size_t>(entity_length)),
                                 expression, 10);
            emit_selectors(tail);
            return nullptr;
          case ADA_EXCEPTION_RENAMING:
          case ADA_PACKAGE_RENAMING:
          case ADA_SUBPROGRAM_RENAMING:
            // The renamed entity's name takes the prefix's place.
            if (++renamings > 10) raise_error("Could not find renamed symbol \"%s\"", name.c_str());
            // The new string is built completely before encoded is replaced, because tail is a
            // view of the old characters. The loop then starts again with the longest prefix of
            // the new name.
            encoded = std::string(entity, static_cast<size_t>(entity_length)) + std::string(tail);
            prefix = encoded.size();
            continue;
          default:
            break;
        }
        emit_variable(found.blk, found.sym);
        emit_selectors(tail);
        return nullptr;
      }
      // Built-in types are consulted only for the complete name and only after the symbols, so
      // that a program's own entity hides them.
      if (tail.empty())
        if (type *t = lookup_builtin_type(head.c_str())) return t;
      bound_minimal_symbol msym = ada_lookup_minimal_symbol(head.c_str());
      if (msym.minsym) {
        emit_minimal_symbol(ps, msym);
        emit_selectors(tail);
        return nullptr;
      }
      // A name that is explicitly in the standard package and was not found there is not split
      // further.
      if (tail.empty() && head.rfind("standard__", 0) == 0)
        raise_error("No definition of \"%s\" found.", name.c_str());
      // Nothing matched, so the last selector moves to the tail. Position 0 also ends the search,
      // because an empty prefix names nothing.
      prefix = last_selection_cut(encoded, prefix);
      if (prefix == std::string::npos || prefix == 0) break;
    }
    if (!any_objfile_has_full_symbols() && !any_objfile_has_partial_symbols() && !scope)
      raise_error("No symbol table is loaded.  Use the \"file\" command.");
    if (!blk) raise_error("No definition of \"%s\" in current context.", name.c_str());
    raise_error("No definition of \"%s\" in specified context.", name.c_str());
  }

  // One selector less: where the last "." or "__" of the first PREFIX
  // characters starts, or npos.  The walk stops at the first one found,
  // so cutting a whole chain reads each character once.
  static size_t last_selection_cut(const std::string &text, size_t prefix) {
    for (size_t i = prefix; i-- > 0;) {
      if (text[i] == '.') return i;
      // Both underscores have to lie inside the prefix, so that one already cut off is not
      // counted. In a__b__c a prefix of 7 characters is cut at 4, leaving a__b, and that one at 1,
      // leaving a.
      if (text[i] == '_' && i + 1 < prefix && text[i + 1] == '_') return i;
    }
    return std::string::npos;
  }

  // A type among several matches is taken unless a match is an object of
  // the frame (a local or an argument hides the type).
  static bool prefers_type(const std::vector<block_symbol> &all) {
    bool has_type = false;
    for (const block_symbol &c : all) {
      switch (c.sym->aclass()) {
        case LOC_REGISTER:
        case LOC_ARG:
        case LOC_REF_ARG:
        case LOC_REGPARM_ADDR:
        case LOC_LOCAL:
        case LOC_COMPUTED:
          // One object of the frame settles the matter, even when a type came earlier in the list.
          return false;
        default:
          break;
      }
      if (symbol_is_typedef(c.sym)) has_type = true;
    }
    return has_type;
  }

  // Of several type symbols, the one Ada prefers.
  static block_symbol preferred_type_symbol(const std::vector<block_symbol> &all) {
    // Called once prefers_type has found a type among the matches, so the result is then never
    // empty. The first type stays unless a later one is preferred to it.
    block_symbol best;
    for (const block_symbol &c : all) {
      if (!symbol_is_typedef(c.sym)) continue;
      if (!best.sym || ada_prefer_type_over(symbol_type(c.sym), symbol_type(best.sym))) best = c;
    }
    return best;
  }

  // A separator between selections: "." or "__".
  static size_t separator_length(std::string_view text) {
    if (!text.empty() && text[0] == '.') return 1;
    return text.substr(0, 2) == "__" ? 2 : 0;
  }

  // The type of the component a path of selections names in type T, or
  // null.  Each step tries the rest of the path as one component name
  // first: component names may themselves hold "__".
  static type *component_type_of_path(type *t, std::string_view path) {
    // The number of steps is bounded, and running out of them gives null like any other failure.
    for (int depth = 0; t && depth < 64; depth++) {
      t = check_typedef(t);
      path.remove_prefix(separator_length(path));
      if (path.empty() || (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION))
        return nullptr;
      // For the path a__b a component called a__b is taken if there is one; only then is a looked
      // up, with b searched in its type.
      int whole = ada_field_index_by_name(t, std::string(path).c_str(), true);
      if (whole >= 0) return TYPE_FIELD_TYPE(t, whole);
      size_t end = std::min(path.find('.'), path.find("__"));
      if (end == std::string_view::npos) return nullptr;
      int part = ada_field_index_by_name(t, std::string(path.substr(0, end)).c_str(), true);
      if (part < 0) return nullptr;
      t = TYPE_FIELD_TYPE(t, part);
      path.remove_prefix(end);
    }
    return nullptr;
  }

  // A placeholder the resolution after the parse replaces.
  void emit_unresolved_name(const block *blk, const std::string &name) {
    emit_opcode(ps, OP_VAR_VALUE);
    emit_block(ps, blk);
    emit_symbol(ps, ada_make_unresolved_symbol(name.c_str()));
    emit_opcode(ps, OP_VAR_VALUE);
  }

  // Only data symbols are renamings.
  static ada_renaming_kind renaming_of(symbol *sym, const char **entity, int *entity_length,
                                       const char **expression) {
    switch (sym->aclass()) {
      case LOC_STATIC:
      case LOC_LOCAL:
      case LOC_OPTIMIZED_OUT:
      case LOC_COMPUTED:
        return ada_parse_renaming_name(sym->linkage_name, entity, entity_length, expression);
      default:
        return ADA_NOT_RENAMING;
    }
  }

  // The object a renaming names, then the selections, dereferences,
  // indexes and slices its encoded expression lists.
  void emit_object_renaming(const block *blk, const std::string &entity, const char *expression,
                            int steps) {
    // The count goes down with each nested renaming, so renamings that refer to one another in a
    // circle end in an error.
    if (steps <= 0) raise_error("Could not find renamed symbol");
    // Matched in full, not verbatim: a renamed entity that is itself a
    // renaming carries its "___XR" suffix.
    block_symbol found = ada_lookup_first_symbol(entity.c_str(), blk, VAR_DOMAIN);
    if (!found.sym)
      raise_error("Could not find renamed variable: %s", ada_decode_name(entity.c_str()).c_str());
    if (symbol_is_typedef(found.sym)) found.blk = blk;
    const char *inner = nullptr, *inner_expression = nullptr;
    int inner_length = 0;
    switch (renaming_of(found.sym, &inner, &inner_length, &inner_expression)) {
      case ADA_OBJECT_RENAMING:
        // The inner renaming emits its object together with its own selections. The expression of
        // this one is then applied on top of that result.
        emit_object_renaming(blk, std::string(inner, static_cast<size_t>(inner_length)),
                             inner_expression, steps - 1);
        break;
      case ADA_NOT_RENAMING:
        emit_variable(found.blk, found.sym);
        break;
      default:
        raise_error("Internal error in encoding of renaming declaration");
    }
    // Set between the lower bound of a slice and its upper bound. Only an S may follow while it is
    // set.
    bool in_slice = false;
    const char *p = expression;
    // Reads the steps one by one, each an X and a kind letter. XA dereferences, XS3 indexes with
    // 3, XL1XS5 emits 1, 5 and then the slice, and XR followed by a name selects that component.
    while (*p) {
      if (*p != 'X') raise_error("Internal error in encoding of renaming declaration");
      // If the text ends after the X, the kind is the terminating zero; the default case then
      // raises an error before p is read again.
      char kind = p[1];
      p += 2;
      switch (kind) {
        case 'A':
          if (in_slice) raise_error("Internal error in encoding of renaming declaration");
          emit_opcode(ps, UNOP_IND);
          break;
        case 'L':
          if (in_slice) raise_error("Internal error in encoding of renaming declaration");
          // Emits the lower bound and moves p past it; the slice operator has to wait until the
          // upper bound has been emitted as well.
          emit_renaming_index(blk, &p);
          in_slice = true;
          break;
        case 'S':
          emit_renaming_index(blk, &p);
          if (in_slice) {
            emit_opcode(ps, TERNOP_SLICE);
            in_slice = false;
          } else {
            // An index is emitted as a call with one argument, the same form that the parser gives
            // to a parenthesised index.
            emit_op_with_count(OP_FUNCALL, 1);
          }
          break;
        case 'R': {
          if (in_slice) raise_error("Internal error in encoding of renaming declaration");
          const char *end = std::strchr(p, 'X');
          size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
          if (n == 0) raise_error("Internal error in encoding of renaming declaration");
          emit_op_with_string(STRUCTOP_STRUCT, std::string(p, n));
          p += n;
          break;
        }
        default:
          raise_error("Internal error in encoding of renaming declaration");
      }
    }
    // A lower bound without its upper bound would leave a stray operand in the expression.
    if (in_slice) raise_error("Internal error in encoding of renaming declaration");
  }

  // An index of a renaming expression: digits, or a variable's encoded
  // name up to the next "X".
  void emit_renaming_index(const block *blk, const char **p) {
    // The caller's position is moved past the index in both cases, so that its loop continues at
    // the next X.
    const char *start = *p;
    if (*start >= '0' && *start <= '9') {
      uint64_t v = 0;
      while (**p >= '0' && **p <= '9') {
        v = v * 10 + static_cast<uint64_t>(**p - '0');
        // Tested after each digit, so the sum stays far from overflowing however long the number
        // is.
        if (v > INT32_MAX) raise_error("Internal error in encoding of renaming declaration");
        (*p)++;
      }
      emit_integer(v, bt()->bt_int);
      return;
    }
    const char *end = std::strchr(start, 'X');
    size_t n = end ? static_cast<size_t>(end - start) : std::strlen(start);
    if (n == 0) raise_error("Internal error in encoding of renaming declaration");
    std::string index(start, n);
    *p += n;
    block_symbol found = ada_lookup_encoded_symbol(index.c_str(), blk, VAR_DOMAIN);
    if (!found.sym) raise_error("Could not find %s", index.c_str());
    if (symbol_is_typedef(found.sym)) found.blk = blk;
    emit_variable(found.blk, found.sym);
  }

  // A character literal's value: under a qualification by an enumeration
  // type, the enumerator that stands for it.
  uint64_t char_literal_value(type *qual, uint64_t code) {
    if (!qual) return code;
    type *t = check_typedef(qual);
    if (TYPE_CODE(t) != TYPE_CODE_ENUM) return code;
    char text[8];
    // Lower-case letters and digits stand for themselves after a Q; other characters are written
    // as QU and two hexadecimal digits. The literal 'a' is searched as Qa and 'A', code 41 in
    // hexadecimal, as QU41.
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'))
      std::snprintf(text, sizeof text, "Q%c", static_cast<char>(code));
    else
      std::snprintf(text, sizeof text, "QU%02x", static_cast<unsigned>(code & 0xff));
    // Only the end of the enumerator's name is compared, which allows for a qualifying prefix.
    // Without a match the character's own code is kept.
    for (int i = 0; i < TYPE_NFIELDS(t); i++)
      if (ada_name_ends_with(TYPE_FIELD_NAME(t, i), text))
        return static_cast<uint64_t>(TYPE_FIELD(t, i).loc.enumval);
    return code;
  }

  // exp1: exp {";" exp}, the first of which may be an assignment.
  void parse_exp1() {
    // Stays true only while nothing but a bare primary has been parsed. The left side of an
    // assignment has to be one, so A + 1 := 2 is rejected here.
    bool primary_only = true;
    parse_exp(&primary_only);
    if (tok == ADA_ASSIGN) {
      if (!primary_only) syntax_error();
      advance();
      parse_exp(nullptr);
      emit_opcode(ps, BINOP_ASSIGN);
    }
    while (tok == ';') {
      advance();
      parse_exp(nullptr);
      emit_opcode(ps, BINOP_COMMA);
    }
  }

  // A chain of relations joined by one kind of logical operator only.
  void parse_exp(bool *primary_only) {
    depth_guard guard(this);
    parse_relation(primary_only);
    // A single relation ends here with the flag as parse_relation left it; a logical operator
    // makes the expression more than a primary.
    if (tok != ADA_AND && tok != ADA_OR && tok != ADA_XOR) return;
    if (primary_only) *primary_only = false;
    auto kind_here = [&]() -> exp_opcode {
      if (tok == ADA_XOR) return BINOP_BITWISE_XOR;
      if (tok == ADA_AND) return BINOP_BITWISE_AND;
      if (tok == ADA_OR) return BINOP_BITWISE_IOR;
      return OP_NULL;
    };
    exp_opcode kind = kind_here();
    bool two_words = false;
    advance();
    // The second word turns the bitwise operator into its short-circuit form, and two_words then
    // fixes the form for the rest of the chain.
    if (kind == BINOP_BITWISE_AND && tok == ADA_THEN) {
      kind = BINOP_LOGICAL_AND;
      two_words = true;
    } else if (kind == BINOP_BITWISE_IOR && tok == ADA_ELSE) {
      kind = BINOP_LOGICAL_OR;
      two_words = true;
    }
    if (two_words) advance();
    for (;;) {
      parse_relation(nullptr);
      emit_opcode(ps, kind);
      exp_opcode next = kind_here();
      if (next == OP_NULL) return;
      // The next token shows just the first word of an operator, so the current kind is mapped
      // back to its first word for the comparison. A and B or C is rejected by this test, and A
      // and B and then C by the one on the second word.
      exp_opcode first_word = kind == BINOP_LOGICAL_AND  ? BINOP_BITWISE_AND
                              : kind == BINOP_LOGICAL_OR ? BINOP_BITWISE_IOR
                                                         : kind;
      if (next != first_word) syntax_error();
      advance();
      bool second_word = (next == BINOP_BITWISE_AND && tok == ADA_THEN) ||
                         (next == BINOP_BITWISE_IOR && tok == ADA_ELSE);
      if (second_word != two_words) syntax_error();
      if (two_words) advance();
    }
  }

  void parse_relation(bool *primary_only) {
    // Takes at most one relational operator. In A = B = C the second one is left in tok, and the
    // caller rejects it as unexpected.
    parse_simple(0, primary_only);
    exp_opcode op = OP_NULL;
    switch (tok) {
      case '=':
        op = BINOP_EQUAL;
        break;
      case ADA_NOTEQUAL:
        op = BINOP_NOTEQUAL;
        break;
      case '<':
        op = BINOP_LESS;
        break;
      case '>':
        op = BINOP_GTR;
        break;
      case ADA_LEQ:
        op = BINOP_LEQ;
        break;
      case ADA_GEQ:
        op = BINOP_GEQ;
        break;
      case ADA_IN:
        if (primary_only) *primary_only = false;
        advance();
        parse_membership(false);
        return;
      // After an operand, "not" can only begin "not in". A prefix "not" is consumed by
      // parse_simple and never gets here.
      case ADA_NOT:
        if (primary_only) *primary_only = false;
        advance();
        expect(ADA_IN);
        parse_membership(true);
        return;
      default:
        return;
    }
    if (primary_only) *primary_only = false;
    advance();
    parse_simple(0, nullptr);
    emit_opcode(ps, op);
  }

  // After "in": a range, an array's range or a type.
  void parse_membership(bool negate) {
    // Tells a lone primary, whose value or type may still turn out to be the whole operand, from
    // an expression that must be the lower bound of a range.
    bool primary_only = true;
    type *t = nullptr;
    bool started_with_unary = tok == '-' || tok == '+' || tok == ADA_NOT || tok == ADA_ABS;
    if (started_with_unary) {
      // parse_primary does not accept a prefix operator, so a bound such as -5 has to go through
      // parse_simple.
      parse_simple(0, nullptr);
      primary_only = false;
    } else {
      t = parse_primary(true);
    }
    // The dimension follows the array's range attribute in optional parentheses; the array, or its
    // type, is emitted before the operator that uses it.
    if (primary_only && tok == ADA_TICK_RANGE) {
      emit_type_value(t);
      advance();
      int64_t dim = parse_tick_arglist();
      // A type with neither a range nor an operator after it is the operand itself, and is stored
      // in the operator without an OP_TYPE of its own.
      emit_op_with_count(BINOP_IN_BOUNDS, dim);
    } else if (primary_only && t && tok != ADA_DOTDOT && binary_level_of(tok) == 0) {
      emit_op_with_type(UNOP_IN_RANGE, t);
    } else {
      emit_type_value(t);
      // The first primary is already emitted, so only the operators after it remain: in X in A + 1
      // .. B this call consumes + 1.
      if (primary_only) parse_binary_rest(0);
      if (tok != ADA_DOTDOT) {
        if (primary_only && t == nullptr && binary_level_of(tok) == 0)
          raise_error("Right operand of 'in' must be type");
        syntax_error();
      }
      advance();
      parse_simple(0, nullptr);
      emit_opcode(ps, TERNOP_IN_RANGE);
    }
    // The test is emitted as usual and its result inverted, so "not in" needs no operators of its
    // own.
    if (negate) emit_opcode(ps, UNOP_LOGICAL_NOT);
  }

  static int binary_level_of(int t) {
    switch (t) {
      case '@':
        return LEVEL_REPEAT;
      case '+':
      case '-':
      case '&':
        return LEVEL_ADD;
      case '*':
      case '/':
      case ADA_MOD:
      case ADA_REM:
        return LEVEL_MUL;
      case ADA_STARSTAR:
        return LEVEL_EXP;
      default:
        return 0;
    }
  }
  // Meant for tokens to which binary_level_of gives a level. Among those only "**" reaches the
  // default case.
  static exp_opcode binary_opcode(int t) {
    switch (t) {
      case '@':
        return BINOP_REPEAT;
      case '+':
        return BINOP_ADD;
      case '-':
        return BINOP_SUB;
      case '&':
        return BINOP_CONCAT;
      case '*':
        return BINOP_MUL;
      case '/':
        return BINOP_DIV;
      case ADA_MOD:
        return BINOP_MOD;
      case ADA_REM:
        return BINOP_REM;
      default:
        return BINOP_EXP;
    }
  }

  // Operators binding at least as tightly as the level, the left operand
  // already emitted.
  void parse_binary_rest(int min_level) {
    for (;;) {
      int level = binary_level_of(tok);
      if (level == 0 || level < min_level) return;
      exp_opcode op = binary_opcode(tok);
      advance();
      // The right operand takes just the operators that bind more tightly, which groups equal ones
      // to the left: A - B - C is (A - B) - C. "**" passes its own level instead and groups to the
      // right, so 2 ** 3 ** 2 is 2 ** (3 ** 2).
      parse_simple(level == LEVEL_EXP ? LEVEL_EXP : level + 1, nullptr);
      emit_opcode(ps, op);
    }
  }

  void parse_simple(int min_level, bool *primary_only) {
    depth_guard guard(this);
    exp_opcode unary = OP_NULL;
    switch (tok) {
      case '-':
        unary = UNOP_NEG;
        break;
      case '+':
        unary = UNOP_PLUS;
        break;
      case ADA_NOT:
        unary = UNOP_LOGICAL_NOT;
        break;
      case ADA_ABS:
        unary = UNOP_ABS;
        break;
      default:
        break;
    }
    if (unary != OP_NULL) {
      if (primary_only) *primary_only = false;
      // The operand follows at the multiplying level, so -A ** 2 negates the square, and the
      // operator is emitted once that operand is complete.
      advance();
      // The prefix operators take the terms that bind more tightly.
      parse_simple(LEVEL_UNARY + 1, nullptr);
      emit_opcode(ps, unary);
    } else {
      emit_type_value(parse_primary(false));
    }
    // Has to be tested before parse_binary_rest moves past the operator. The level is raised to at
    // least 1, so that a token with level 0 does not count as one.
    if (binary_level_of(tok) >= std::max(min_level, 1) && primary_only) *primary_only = false;
    parse_binary_rest(std::max(min_level, 1));
  }

  int64_t parse_tick_arglist() {
    // Without parentheses the attribute refers to the first dimension. Within them only an integer
    // literal is accepted.
    if (tok != '(') return 1;
    advance();
    if (tok != ADA_INT) syntax_error();
    int64_t n = static_cast<int64_t>(val.integer);
    advance();
    expect(')');
    return n;
  }

  // The arguments of a call or index, or a slice; the count, or -1 for a
  // slice.
  int parse_arglist_or_slice(bool allow_slice) {
    // Starts after the opening parenthesis, which the caller has consumed, and consumes the
    // closing one on every successful return.
    int count = 0;
    if (tok == ')') {
      advance();
      return 0;
    }
    for (;;) {
      if (tok == ADA_NAME) {
        // A name may be a formal parameter's name, and only the token after it can tell. The
        // reading position is spread over the lexer, the text pointer and the current token, so
        // all of them are saved here and put back together.
        ada_lexer saved_lex = lex;
        const char *saved_ptr = ps->lexptr;
        ada_token_value saved_val = val;
        advance();
        if (tok == ADA_ARROW) {
          // The name before the arrow is consumed and not emitted; the value counts as the next
          // argument in order.
          advance();
          parse_exp(nullptr);
          count++;
          if (tok == ',') {
            advance();
            continue;
          }
          expect(')');
          return count;
        }
        lex = saved_lex;
        ps->lexptr = saved_ptr;
        val = saved_val;
        tok = ADA_NAME;
      }
      // Only the first argument can turn out to be a range. A simple expression is parsed first,
      // because a bound ends before "..".
      if (count == 0 && allow_slice) {
        bool primary_only = false;
        parse_simple(0, &primary_only);
        if (tok == ADA_DOTDOT) {
          advance();
          parse_simple(0, nullptr);
          expect(')');
          // Both bounds are on the expression at this point, and the caller adds the slice
          // operator.
          return -1;
        }
        parse_relation_rest_after_simple();
      } else {
        parse_exp(nullptr);
      }
      count++;
      if (tok == ',') {
        advance();
        continue;
      }
      expect(')');
      return count;
    }
  }

  // The rest of an expression whose first simple expression is emitted.
  void parse_relation_rest_after_simple() {
    exp_opcode op = OP_NULL;
    switch (tok) {
      case '=':
        op = BINOP_EQUAL;
        break;
      case ADA_NOTEQUAL:
        op = BINOP_NOTEQUAL;
        break;
      case '<':
        op = BINOP_LESS;
        break;
      case '>':
        op = BINOP_GTR;
        break;
      case ADA_LEQ:
        op = BINOP_LEQ;
        break;
      case ADA_GEQ:
        op = BINOP_GEQ;
        break;
      default:
        break;
    }
    if (op != OP_NULL) {
      advance();
      parse_simple(0, nullptr);
      emit_opcode(ps, op);
    } else if (tok == ADA_IN) {
      advance();
      parse_membership(false);
    }
    if (tok == ADA_AND || tok == ADA_OR || tok == ADA_XOR) syntax_error();
  }

  // "(" after it: an aggregate or a parenthesised expression.
  void parse_parenthesised() {
    advance();
    int count = 0;
    // Tried first, because a component name before "=>" must not be looked up as an ordinary
    // value. If it returns false nothing has been consumed, and the text is parsed as an
    // expression.
    if (!parse_component_group_start(&count)) {
      parse_exp1();
      // Plain parentheses emit nothing, since the postfix order already expresses the grouping.
      if (tok == ')') {
        advance();
        return;
      }
      // The expression just emitted was in fact the first choice of a component, so the rest of
      // its choices and the value follow.
      if (tok == ADA_ARROW || tok == '|' || tok == ADA_DOTDOT) {
        parse_choices_rest();
      } else if (tok == ',') {
        emit_op_with_count(OP_POSITIONAL, 0);
      } else {
        syntax_error();
      }
      count = 1;
    }
    // For (1, 2, others => 0) the elements are 1 with position 0, 2 with position 1, the others
    // element and an aggregate of 3. parse_component_group_start grows the count itself, which is
    // why the loop continues at once after it.
    while (tok == ',') {
      advance();
      if (parse_component_group_start(&count)) continue;
      parse_exp(nullptr);
      if (tok == ADA_ARROW || tok == '|' || tok == ADA_DOTDOT) {
        parse_choices_rest();
      } else {
        emit_op_with_count(OP_POSITIONAL, count);
      }
      count++;
    }
    expect(')');
    emit_op_with_count(OP_AGGREGATE, count);
  }

  // After a choice's first expression: a range's upper bound, more choices
  // after "|", then "=>" and the value.
  void parse_choices_rest() {
    // Starts at 1 for the choice that is already emitted. In (1 .. 3 | 5 => 0) the range and the 5
    // make two choices, and the count follows the value 0.
    int choices = 1;
    for (;;) {
      if (tok == ADA_DOTDOT) {
        advance();
        parse_simple(0, nullptr);
        emit_opcode(ps, OP_DISCRETE_RANGE);
      }
      if (tok != '|') break;
      advance();
      parse_exp(nullptr);
      choices++;
    }
    expect(ADA_ARROW);
    parse_exp(nullptr);
    emit_op_with_count(OP_CHOICES, choices);
  }

  // "others => e" or "name => e"; true (with the count grown) when one was
  // parsed.
  bool parse_component_group_start(int *count) {
    if (tok == ADA_OTHERS) {
      advance();
      expect(ADA_ARROW);
      parse_exp(nullptr);
      emit_opcode(ps, OP_OTHERS);
      (*count)++;
      return true;
    }
    if (tok != ADA_NAME) return false;
    ada_lexer saved_lex = lex;
    const char *saved_ptr = ps->lexptr;
    // Besides allowing the way back, the saved value keeps the first name, which is needed once
    // the next token has replaced val.
    ada_token_value saved_val = val;
    advance();
    if (tok != ADA_ARROW && tok != '|') {
      lex = saved_lex;
      ps->lexptr = saved_ptr;
      val = saved_val;
      tok = ADA_NAME;
      return false;
    }
    int choices = 1;
    // Emitted only now that an arrow or a bar has shown the name to be a choice; nothing emitted
    // could be taken back by winding the lexer back.
    emit_choice_name(saved_val.text);
    while (tok == '|') {
      advance();
      if (tok != ADA_NAME) syntax_error();
      emit_choice_name(val.text);
      advance();
      choices++;
    }
    expect(ADA_ARROW);
    parse_exp(nullptr);
    emit_op_with_count(OP_CHOICES, choices);
    (*count)++;
    return true;
  }

  // A choice of an aggregate: a component name, unless the name is one
  // object (an index's value) or a qualified name.
  void emit_choice_name(const std::string &name) {
    if (name.find('.') == std::string::npos) {
      std::string encoded = ada_encode_strict(name.c_str());
      std::vector<block_symbol> found =
          ada_lookup_symbol_candidates(encoded.c_str(), ps->context_block, VAR_DOMAIN);
      // Exactly one object of that name is emitted as a variable. No match, several matches or a
      // type leave the name as text, to be taken as a component name.
      if (found.size() == 1 && !symbol_is_typedef(found[0].sym))
        emit_variable(found[0].blk, found[0].sym);
      else
        emit_op_with_string(OP_NAME, name);
      return;
    }
    if (emit_name_or_type(nullptr, name)) raise_error("Invalid use of type.");
  }

  // A primary; a name that denotes a type returns it with nothing emitted
  // (only where the caller accepts a type: elsewhere it becomes OP_TYPE).
  type *parse_primary(bool type_allowed) {
    depth_guard guard(this);
    type *result = nullptr;
    switch (tok) {
      case ADA_INT:
        emit_integer(val.integer, val.value_type);
        advance();
        break;
      case ADA_CHARLIT: {
        // Under a qualification the literal takes the qualifying type, and its value becomes that
        // of the matching enumerator.
        type *t = qualifier_type ? qualifier_type : val.value_type;
        emit_integer(char_literal_value(qualifier_type, val.integer), t);
        advance();
        break;
      }
      case ADA_FLOAT:
        emit_opcode(ps, OP_FLOAT);
        emit_type(ps, val.value_type);
        emit_float_constant(ps, val.float_bytes);
        emit_opcode(ps, OP_FLOAT);
        advance();
        break;
      case ADA_NULL_PTR:
        emit_integer(0, bt()->bt_int);
        advance();
        break;
      case ADA_STRING:
        emit_op_with_string(OP_STRING, val.text);
        advance();
        break;
      case ADA_TRUEKEYWORD:
      case ADA_FALSEKEYWORD:
        emit_integer(tok == ADA_TRUEKEYWORD ? 1 : 0, bt()->bt_bool);
        advance();
        break;
      case ADA_DOLLAR_VARIABLE: {
        std::string text = val.text;
        emit_dollar_variable(ps, {text.c_str(), static_cast<int>(text.size())});
        advance();
        break;
      }
      case ADA_NEW:
        advance();
        if (tok != ADA_NAME) syntax_error();
        raise_error("NEW not implemented.");
      case '(':
        parse_parenthesised();
        break;
      case '*':
      case '&': {
        exp_opcode op = tok == '*' ? UNOP_IND : UNOP_ADDR;
        advance();
        // The operand includes its selections and no attributes, so *A.B selects B before the
        // dereference. Attributes that follow are applied by parse_postfix to the result of the
        // operator.
        emit_type_value(parse_primary_core());
        emit_opcode(ps, op);
        break;
      }
      case '{': {
        advance();
        if (tok != ADA_NAME) syntax_error();
        std::string name;
        const block *scope = parse_scoped_name(&name);
        // Only a type is acceptable here. A name that denotes a value has been emitted by then,
        // but the error ends the parse.
        type *t = emit_name_or_type(scope, name);
        if (!t) raise_error("Type required within braces in coercion");
        expect('}');
        emit_type_value(parse_primary(false));
        emit_op_with_type(UNOP_MEMVAL, t);
        break;
      }
      case ADA_TICK_MIN:
      case ADA_TICK_MAX:
      case ADA_TICK_POS:
        // Without a type in front, the attribute gets a void type as its operand, so the operator
        // finds the same number of operands in both forms.
        emit_op_with_type(OP_TYPE, bt()->bt_void);
        parse_type_attribute();
        break;
      case ADA_NAME:
        result = parse_name_primary();
        if (result) {
          // A type goes back to the caller only if nothing is to be applied to it. With T'First
          // the type is emitted and parse_postfix handles the attribute. A range attribute is not
          // in that list, so T'Range returns the type and parse_membership sees the attribute.
          if (type_allowed && !is_postfix_token(tok)) return result;
          emit_type_value(result);
        }
        break;
      default:
        syntax_error();
    }
    parse_postfix();
    return nullptr;
  }

  // A primary without its attributes, for the operand of "*" and "&".
  type *parse_primary_core() {
    if (tok == ADA_NAME) {
      type *t = parse_name_primary();
      if (t) return t;
      // Selections are consumed here and attributes are left in tok for the caller.
      parse_selections();
      return nullptr;
    }
    depth_guard guard(this);
    emit_type_value(parse_primary(false));
    return nullptr;
  }

  // A name, with what may follow a type name (a conversion, a
  // qualification, a type attribute, 'access).
  type *parse_name_primary() {
    std::string name;
    const block *scope = parse_scoped_name(&name);
    type *t = emit_name_or_type(scope, name);
    if (tok == ADA_TICK_ACCESS) {
      advance();
      // On a type the attribute yields another type, a pointer to it, so there is nothing to emit.
      if (t) return pointer_type_of(t);
      emit_opcode(ps, UNOP_ADDR);
      return nullptr;
    }
    if (!t) {
      // These forms make sense only after a type. Reporting them here gives a clearer message than
      // the syntax error that would follow.
      if (tok == '\'') raise_error("Type required for qualification");
      if (tok == ADA_TICK_VAL || tok == ADA_TICK_MODULUS || tok == ADA_TICK_MIN ||
          tok == ADA_TICK_MAX || tok == ADA_TICK_POS)
        raise_error("Prefix must be type");
      return nullptr;
    }
    if (tok == '(') {
      advance();
      // A conversion looks like a call, so the argument parser is shared and its count tells the
      // cases apart: -1 is a slice, and anything but 1 is no conversion.
      int n = parse_arglist_or_slice(true);
      if (n < 0) raise_error("Cannot slice a type");
      if (n != 1) raise_error("Invalid conversion");
      emit_op_with_type(UNOP_CAST, t);
      return nullptr;
    }
    if (tok == '\'') {
      advance();
      // Saved because a qualification may contain another one. The new type has to be in force
      // before the operand is parsed, since the literals in it read it while they are emitted.
      type *saved = qualifier_type;
      qualifier_type = t;
      expect('(');
      parse_exp(nullptr);
      expect(')');
      qualifier_type = saved;
      emit_op_with_type(UNOP_QUAL, t);
      return nullptr;
    }
    if (tok == ADA_TICK_VAL || tok == ADA_TICK_MODULUS || tok == ADA_TICK_MIN ||
        tok == ADA_TICK_MAX || tok == ADA_TICK_POS) {
      emit_op_with_type(OP_TYPE, t);
      parse_type_attribute();
      return nullptr;
    }
    return t;
  }

  // A name after the scopes "NAME ::" before it; the block of the last
  // scope, or null without one.
  const block *parse_scoped_name(std::string *name) {
    *name = val.text;
    advance();
    const block *scope = nullptr;
    while (tok == ADA_COLONCOLON) {
      // Each name followed by "::" is looked up inside the block found so far, so in F::G::X the
      // function G is searched within F and X is the name returned.
      scope = find_scope_block(scope, *name);
      advance();
      if (tok != ADA_NAME) syntax_error();
      *name = val.text;
      advance();
    }
    return scope;
  }

  // The block a scope name denotes: a function's, or (for the outermost
  // scope) a source file's static block.
  const block *find_scope_block(const block *within, const std::string &name) {
    // A name in quotes loses them and is used as written; a missing closing quote is tolerated.
    // Other names are encoded first.
    std::string key = name.size() > 1 && name.front() == '\''
                          ? name.substr(1, name.size() - (name.back() == '\'' ? 2 : 1))
                          : ada_encode_strict(name.c_str());
    std::vector<block_symbol> found = ada_lookup_symbol_candidates(key.c_str(), within, VAR_DOMAIN);
    bool function = !found.empty() && found[0].sym->aclass() == LOC_BLOCK;
    // A source file can only be the outermost scope, and a function of the same name is preferred
    // to it.
    if (!within && !function)
      if (symtab *file = find_symtab_by_file_name(key.c_str()))
        return blockvector_block(file->compunit->bv, STATIC_BLOCK);
    const char *shown = name.front() == '\'' ? key.c_str() : name.c_str();
    if (!function) {
      if (!within) raise_error("No file or function \"%s\".", shown);
      raise_error("No function \"%s\" in specified context.", shown);
    }
    // Several functions of that name do not stop the parse: the first is used after a warning.
    if (found.size() > 1) report_warning("Function name \"%s\" ambiguous here", shown);
    return found[0].sym->value.blk;
  }

  // The tokens that make a type name the start of a longer primary. An opening parenthesis is not
  // among them, because parse_name_primary has already taken it as a conversion.
  static bool is_postfix_token(int t) {
    switch (t) {
      case ADA_DOT_ALL:
      case ADA_DOT_ID:
      case '[':
      case ADA_TICK_ADDRESS:
      case ADA_TICK_FIRST:
      case ADA_TICK_LAST:
      case ADA_TICK_LENGTH:
      case ADA_TICK_SIZE:
      case ADA_TICK_TAG:
        return true;
      default:
        return false;
    }
  }

  void parse_type_attribute() {
    // Kept because the next advance replaces tok, and the attribute still decides the number of
    // arguments and the opcode at the end.
    int attr = tok;
    advance();
    if (attr == ADA_TICK_MODULUS) {
      emit_opcode(ps, OP_ATR_MODULUS);
      return;
    }
    expect('(');
    parse_exp(nullptr);
    // Min and Max compare two values, while Pos and Val take one.
    if (attr == ADA_TICK_MIN || attr == ADA_TICK_MAX) {
      expect(',');
      parse_exp(nullptr);
    }
    expect(')');
    emit_opcode(ps, attr == ADA_TICK_MIN   ? OP_ATR_MIN
                    : attr == ADA_TICK_MAX ? OP_ATR_MAX
                    : attr == ADA_TICK_POS ? OP_ATR_POS
                                           : OP_ATR_VAL);
  }

  // Calls, indexes, slices and selections after a value.
  void parse_selections() {
    for (;;) {
      // Selections apply from left to right: each case emits its operator at once, on top of
      // everything before it, and goes round again.
      switch (tok) {
        case ADA_DOT_ALL:
          advance();
          emit_opcode(ps, UNOP_IND);
          continue;
        case ADA_DOT_ID: {
          std::string name = val.text;
          advance();
          emit_op_with_string(STRUCTOP_STRUCT, name);
          continue;
        }
        case '(': {
          advance();
          // A call and an array index look the same at this stage, so both become OP_FUNCALL with
          // their argument count. A result of -1 means two bounds were emitted, and the slice
          // operator takes them.
          int n = parse_arglist_or_slice(true);
          if (n < 0)
            emit_opcode(ps, TERNOP_SLICE);
          else
            emit_op_with_count(OP_FUNCALL, n);
          continue;
        }
        case '[':
          advance();
          parse_exp(nullptr);
          expect(']');
          emit_opcode(ps, BINOP_SUBSCRIPT);
          continue;
        default:
          return;
      }
    }
  }

  void parse_postfix() {
    // Alternates between selections and attributes until neither applies, so an attribute's result
    // can itself be indexed or selected from.
    for (;;) {
      parse_selections();
      switch (tok) {
        case ADA_TICK_ACCESS:
          advance();
          emit_opcode(ps, UNOP_ADDR);
          continue;
        case ADA_TICK_ADDRESS:
          advance();
          emit_opcode(ps, UNOP_ADDR);
          // The plain address is converted, so that the result has the Ada address type and not
          // that of a pointer to the object.
          emit_op_with_type(UNOP_CAST, system_address_type());
          continue;
        case ADA_TICK_FIRST:
        case ADA_TICK_LAST:
        case ADA_TICK_LENGTH: {
          exp_opcode op = tok == ADA_TICK_FIRST  ? OP_ATR_FIRST
                          : tok == ADA_TICK_LAST ? OP_ATR_LAST
                                                 : OP_ATR_LENGTH;
          advance();
          // The dimension is emitted after the prefix as an ordinary integer operand, with 1
          // standing in when none is written.
          int64_t dim = parse_tick_arglist();
          emit_integer(static_cast<uint64_t>(dim), bt()->bt_int);
          emit_opcode(ps, op);
          continue;
        }
        case ADA_TICK_SIZE:
          advance();
          emit_opcode(ps, OP_ATR_SIZE);
          continue;
        case ADA_TICK_TAG:
          advance();
          emit_opcode(ps, OP_ATR_TAG);
          continue;
        default:
          return;
      }
    }
  }
};

}  // namespace

int ada_parse(parser_state *ps) {
  // The parser is created inside the callback because its constructor already reads a token, so
  // errors from the lexer are raised while run_grammar is in charge. A new parser for each call
  // also starts with no leftover depth or qualifying type.
  return run_grammar(ps, [ps] {
    ada_parser parser(ps);
    parser.parse_start();
    return 0;
  });
}
