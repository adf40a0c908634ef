// Ada overload resolution: one bottom-up walk of the parsed expression that
// replaces each placeholder name by the candidate its arguments and context
// fit, asking the user when they do not decide, and turns operators on user
// types into calls of the user's functions.
#include "zek/ada/ada_resolve.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_lookup.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_scalars.h"
#include "zek/cli/cli_utils.h"
#include "zek/lang/ada_operators.h"
#include "zek/lang/language.h"
#include "zek/lang/typeprint.h"
#include "zek/support/command_line.h"
#include "zek/support/deep_stack.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/expression.h"
#include "zek/value/parse.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/symtab/source.h"

namespace {

// Stands in for a name that is not yet bound. The symbol's linkage_name points into the name
// string beside it, so the two must live and die together, and the struct must not be copied or
// moved once filled in.
struct placeholder {
  std::string name;
  symbol sym;
};

// Keyed by encoded name. The map holds owning pointers, so a placeholder keeps its address while
// the table grows, and expressions can hold plain symbol pointers into it.
std::map<std::string, std::unique_ptr<placeholder>> &placeholders() {
  static std::map<std::string, std::unique_ptr<placeholder>> table;
  return table;
}

int &limited_warning_count() {
  static int count = 0;
  return count;
}

// Strips typedefs and passes null through, so callers need just one null test, made on the result.
type *resolved(type *t) { return t ? check_typedef(t) : nullptr; }

// A range is judged by its base type, so a subtype of an enumeration counts as scalar just as the
// enumeration does.
bool is_scalar(type *t) {
  t = ada_range_base_type(t);
  if (!t) return false;
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_INT:
    case TYPE_CODE_RANGE:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_FLT:
    case TYPE_CODE_BOOL:
    case TYPE_CODE_CHAR:
      return true;
    default:
      return false;
  }
}

// Follows pointers and references down to an array: an access to an access to an array is accepted
// on the third turn. The limit of 64 turns ends the walk if a type's targets form a cycle.
bool is_array_or_access(type *t) {
  for (int guard = 0; t && guard < 64; guard++) {
    type *r = resolved(t);
    if (TYPE_CODE(r) == TYPE_CODE_ARRAY || ada_is_array_descriptor(r)) return true;
    if (TYPE_CODE(r) != TYPE_CODE_PTR && TYPE_CODE(r) != TYPE_CODE_REF) return false;
    t = TYPE_TARGET_TYPE(r);
  }
  return false;
}

// Unlike is_array_or_access, this does not look through pointers or references; a formal array
// parameter needs the array itself.
bool is_direct_array(type *t) {
  t = resolved(t);
  return t && (TYPE_CODE(t) == TYPE_CODE_ARRAY || ada_is_array_descriptor(t));
}

// Matches by kind of type rather than by identity, so two unrelated record types fit each other.
// One reference level is dropped from both sides first. The depth limit bounds chains of pointers,
// and a missing target type makes the match fail.
bool formal_accepts_actual(type *f, type *a, bool may_dereference, int depth = 0) {
  if (!f || !a || depth > 32) return false;
  f = resolved(f);
  a = resolved(a);
  if (TYPE_CODE(f) == TYPE_CODE_REF && TYPE_TARGET_TYPE(f)) f = resolved(TYPE_TARGET_TYPE(f));
  if (TYPE_CODE(a) == TYPE_CODE_REF && TYPE_TARGET_TYPE(a)) a = resolved(TYPE_TARGET_TYPE(a));
  switch (TYPE_CODE(f)) {
    case TYPE_CODE_PTR:
      if (TYPE_CODE(a) == TYPE_CODE_PTR)
        return formal_accepts_actual(TYPE_TARGET_TYPE(f), TYPE_TARGET_TYPE(a), false, depth + 1);
      // A formal access type also takes an object of its target type, but just once and only at
      // the outermost level. A formal access to a record accepts a record; a formal access to an
      // access to a record does not, because the recursive call passes false.
      return may_dereference && formal_accepts_actual(TYPE_TARGET_TYPE(f), a, false, depth + 1);
    case TYPE_CODE_INT:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_RANGE:
      // Integers, enumerations and ranges are interchangeable here, so an Integer formal accepts
      // an enumeration actual. Booleans, characters and floats reach the default case and need the
      // same type code.
      return TYPE_CODE(a) == TYPE_CODE_INT || TYPE_CODE(a) == TYPE_CODE_ENUM ||
             TYPE_CODE(a) == TYPE_CODE_RANGE;
    case TYPE_CODE_ARRAY:
      return is_direct_array(a);
    case TYPE_CODE_STRUCT:
      // An array descriptor is itself a struct, so it must be told apart before the struct
      // comparison; otherwise an ordinary record would fit an array formal.
      if (ada_is_array_descriptor(f)) return is_direct_array(a);
      return TYPE_CODE(a) == TYPE_CODE_STRUCT && !ada_is_array_descriptor(a);
    default:
      return TYPE_CODE(f) == TYPE_CODE(a);
  }
}

bool is_enumeration_literal(const symbol *sym) {
  type *t = symbol_type(sym);
  return sym->aclass() == LOC_CONST && t && TYPE_CODE(resolved(t)) == TYPE_CODE_ENUM;
}

bool arguments_fit(const symbol *sym, const std::vector<value *> &actuals) {
  // An enumeration literal behaves like a function without parameters, so it competes with such
  // functions when there are no arguments.
  if (is_enumeration_literal(sym) && actuals.empty()) return true;
  type *t = resolved(symbol_type(sym));
  if (!t || TYPE_CODE(t) != TYPE_CODE_FUNC) return false;
  // The number of arguments must be exact; a call that leaves out a parameter matches no candidate
  // here.
  if (TYPE_NFIELDS(t) != static_cast<int>(actuals.size())) return false;
  for (size_t i = 0; i < actuals.size(); i++) {
    // A null actual is an operand whose static value could not be had. With no type to compare, it
    // rules the candidate out.
    if (!actuals[i]) return false;
    if (!formal_accepts_actual(TYPE_FIELD_TYPE(t, static_cast<int>(i)), value_type(actuals[i]),
                               true))
      return false;
  }
  return true;
}

// Compares a candidate's result, or its own type when it is not a function, with the type the
// context wants. A candidate whose type is unknown is accepted rather than lost.
bool result_fits(const symbol *sym, type *context) {
  type *t = symbol_type(sym);
  if (!t) return true;
  type *r = resolved(t);
  if (TYPE_CODE(r) == TYPE_CODE_FUNC) r = TYPE_TARGET_TYPE(r);
  r = ada_range_base_type(r);
  if (!r) return true;
  type *c = ada_range_base_type(context);
  // Enumerations are compared by identity, since overloaded literals differ in nothing else: with
  // Red declared in both Color and Light, a context of Color keeps only Color's Red. Other types
  // need just an equal type code.
  if (TYPE_CODE(r) == TYPE_CODE_ENUM) return !c || c == r;
  // Without a context any result will do except none at all, which puts procedures out of the
  // running on the first pass.
  if (!c) return TYPE_CODE(r) != TYPE_CODE_VOID;
  return TYPE_CODE(r) == TYPE_CODE(c);
}

// "name_12" and "name$3": the head and the number after the separator.
bool split_numbered(const char *name, size_t *head, long *number) {
  // The outputs are set only when the result is true. For "name_12" the digits start at index 5,
  // the head is 4 characters long and the number is 12.
  size_t n = std::strlen(name);
  size_t i = n;
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') i--;
  // Rejects a name with no trailing digits and one made of digits alone, which has no head.
  if (i == n || i == 0) return false;
  if (name[i - 1] == '$') {
    *head = i - 1;
  } else if (name[i - 1] == '_') {
    // A run of underscores counts as one separator, so "put__3" and "put_3" both have the head
    // "put".
    size_t k = i - 1;
    while (k > 0 && name[k - 1] == '_') k--;
    *head = k;
  } else {
    return false;
  }
  *number = std::strtol(name + i, nullptr, 10);
  return true;
}

// Compares numeric suffixes as numbers, so "put_2" comes before "put_10", where plain string order
// would reverse them. If either name has no such suffix, the whole linkage names are compared as
// strings.
bool menu_order_before(const symbol *a, const symbol *b) {
  size_t ha, hb;
  long na, nb;
  if (split_numbered(a->linkage_name, &ha, &na) && split_numbered(b->linkage_name, &hb, &nb)) {
    int c = std::string_view(a->linkage_name, ha).compare(std::string_view(b->linkage_name, hb));
    if (c != 0) return c < 0;
    return na < nb;
  }
  return std::strcmp(a->linkage_name, b->linkage_name) < 0;
}

void print_type_raw_to(type *t, ui_file *stream) {
  print_type_current_language_with(t, "", stream, 0, 0, &type_print_raw_options);
}

// Writes the name alone, or with signatures enabled a form such as "f (integer; float) return
// boolean". The return part is left out for a procedure, whose result type is void or absent.
void print_profile(ui_file *stream, symbol *sym) {
  puts_paged(symbol_source_name(sym), stream);
  type *t = symbol_type(sym) ? resolved(symbol_type(sym)) : nullptr;
  if (!ada_print_signatures() || !t || TYPE_CODE(t) != TYPE_CODE_FUNC) return;
  if (TYPE_NFIELDS(t) > 0) {
    puts_paged(" (", stream);
    for (int i = 0; i < TYPE_NFIELDS(t); i++) {
      if (i > 0) puts_paged("; ", stream);
      print_type_raw_to(TYPE_FIELD_TYPE(t, i), stream);
    }
    puts_paged(")", stream);
  }
  type *result = TYPE_TARGET_TYPE(t);
  if (result && TYPE_CODE(resolved(result)) != TYPE_CODE_VOID) {
    puts_paged(" return ", stream);
    print_type_raw_to(result, stream);
  }
}

// The menu: the chosen candidate moved to the front; the count chosen.
int ask_user_choice(std::vector<block_symbol> *candidates) {
  // Sorts the vector in place before numbering it, so the numbers shown refer to the sorted order.
  // The choice is then written over slot 0, which drops the entry that was there; callers should
  // read only slot 0 afterwards. Fewer than two candidates need no question, and their count is
  // returned.
  size_t n = candidates->size();
  if (n < 2) return static_cast<int>(n);
  if (std::strcmp(multiple_symbols_mode(), "cancel") == 0)
    raise_error("canceled because the command is ambiguous\nSee set/show multiple-symbol.");
  ui_file *out = zek_stdout;
  puts_paged("[0] cancel\n", out);
  // The sort is stable, so candidates that compare equal, such as "f_2" and "f$2", keep their
  // lookup order.
  std::stable_sort(
      candidates->begin(), candidates->end(),
      [](const block_symbol &a, const block_symbol &b) { return menu_order_before(a.sym, b.sym); });
  for (size_t k = 0; k < n; k++) {
    symbol *sym = (*candidates)[k].sym;
    int number = static_cast<int>(k + 1);
    // The file stays null when the symbol has no symbol table, and each branch below prints a
    // substitute for it.
    const char *file = sym->sym_symtab ? symtab_display_file_name(sym->sym_symtab) : nullptr;
    if (sym->aclass() == LOC_BLOCK) {
      printf_paged(out, "[%d] ", number);
      print_profile(out, sym);
      if (file)
        printf_paged(out, " at %s:%d\n", file, static_cast<int>(sym->line));
      else
        printf_paged(out, " at <no source file available>:%d\n", static_cast<int>(sym->line));
      continue;
    }
    bool literal = is_enumeration_literal(sym);
    if (sym->line != 0 && file) {
      printf_paged(out, "[%d] ", number);
      print_profile(out, sym);
      printf_paged(out, " at %s:%d\n", file, static_cast<int>(sym->line));
    } else if (literal && TYPE_NAME(symbol_type(sym))) {
      printf_paged(out, "[%d] ", number);
      print_type_raw_to(symbol_type(sym), out);
      printf_paged(out, "'(%s) (enumeral)\n", symbol_source_name(sym));
    } else {
      printf_paged(out, "[%d] ", number);
      print_profile(out, sym);
      if (literal)
        printf_paged(out, " in %s (enumeral)\n", file ? file : "?");
      else if (file)
        printf_paged(out, " at %s:?\n", file);
      else
        puts_paged(" at ?\n", out);
    }
  }
  const char *prompt = std::getenv("PS2");
  const char *answer = read_command_line(prompt ? prompt : "> ", "overload-choice");
  if (!answer) error_argument_required("one or more choice numbers");
  std::vector<size_t> chosen;
  const char *p = answer;
  for (;;) {
    while (*p == ' ' || *p == '\t') p++;
    if (!*p) break;
    const char *start = p;
    while (*p && *p != ' ' && *p != '\t') p++;
    std::string word(start, p);
    // Only plain digits pass, at most nine of them, so the conversion below cannot overflow. Signs
    // and ranges such as "1-3" are refused.
    if (word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos)
      raise_error("Argument must be choice number");
    size_t choice = std::strtoul(word.c_str(), nullptr, 10);
    if (choice > n) raise_error("Argument must be choice number");
    // A zero anywhere cancels, provided no earlier word was invalid.
    if (choice == 0) raise_error("cancelled");
    // Repeats are dropped, so "2 2" counts as the single choice 2, while "1 2" is refused below.
    if (std::find(chosen.begin(), chosen.end(), choice) == chosen.end()) chosen.push_back(choice);
  }
  if (chosen.empty()) error_argument_required("one or more choice numbers");
  if (chosen.size() > 1) raise_error("Select no more than %d of the above", 1);
  (*candidates)[0] = (*candidates)[chosen[0] - 1];
  return 1;
}

// The fitting candidates moved to the front; -1 when none fits.
int resolve_function_overloads(std::vector<block_symbol> *candidates,
                               const std::vector<value *> &actuals, const char *name, type *context,
                               bool completing) {
  // The first pass asks for fitting arguments and a fitting result. The second runs only if the
  // first kept nothing, and drops the demand on the result, so a context can narrow the choice but
  // cannot by itself make a call fail.
  size_t kept = 0;
  for (int pass = 0; pass < 2 && kept == 0; pass++) {
    std::vector<block_symbol> fit;
    for (const block_symbol &c : *candidates)
      if (arguments_fit(c.sym, actuals) && (pass == 1 || result_fits(c.sym, context)))
        fit.push_back(c);
    kept = fit.size();
    if (kept == 0) continue;
    // Candidates that did not fit are kept behind those that did; with three candidates of which
    // the third fits, the order becomes third, first, second.
    std::vector<block_symbol> rest;
    for (const block_symbol &c : *candidates)
      if (std::find_if(fit.begin(), fit.end(),
                       [&](const block_symbol &f) { return f.sym == c.sym; }) == fit.end())
        rest.push_back(c);
    fit.insert(fit.end(), rest.begin(), rest.end());
    *candidates = std::move(fit);
  }
  if (kept == 0) return -1;
  // During completion nobody can be asked, so the first fitting candidate is taken silently.
  if (kept > 1 && !completing) {
    stdout_printf_paged("Multiple matches for %s\n", name);
    // The menu gets a copy of the fitting part alone, so candidates that do not fit are never
    // offered.
    std::vector<block_symbol> fitting(candidates->begin(),
                                      candidates->begin() + static_cast<long>(kept));
    ask_user_choice(&fitting);
    (*candidates)[0] = fitting[0];
  }
  return 0;
}

// True when the built-in operator does not cover the operand types, so a user's function may take
// over. Integer plus float stays built in; a record plus an integer does not. An unknown first
// operand type leaves the operator as it is.
bool user_operator_possible(exp_opcode op, type *t0, type *t1) {
  if (!t0) return false;
  switch (op) {
    case BINOP_ADD:
    case BINOP_SUB:
    case BINOP_MUL:
    case BINOP_DIV:
      return !(ada_is_numeric_type(t0) && ada_is_numeric_type(t1));
    case BINOP_REM:
    case BINOP_MOD:
    case BINOP_BITWISE_AND:
    case BINOP_BITWISE_IOR:
    case BINOP_BITWISE_XOR:
      return !(ada_is_integer_type(t0) && ada_is_integer_type(t1));
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
    case BINOP_LESS:
    case BINOP_GTR:
    case BINOP_LEQ:
    case BINOP_GEQ:
      return !(is_scalar(t0) && is_scalar(t1));
    // Both sides must be arrays, or lead to one, for the built-in form. A string joined to a
    // single character therefore still gives user functions a chance.
    case BINOP_CONCAT:
      return !(is_array_or_access(t0) && is_array_or_access(t1));
    case BINOP_EXP:
      return !(ada_is_numeric_type(t0) && ada_is_integer_type(t1));
    case UNOP_NEG:
    case UNOP_PLUS:
    case UNOP_LOGICAL_NOT:
    case UNOP_ABS:
      return !ada_is_numeric_type(t0);
    default:
      return false;
  }
}

// Tests the opcode alone, before any lookup or evaluation of operands. It must list the same
// opcodes as user_operator_possible, and each needs an entry in ada_opname_table, or
// resolve_user_operator raises an error.
bool may_be_user_operator(exp_opcode op) {
  switch (op) {
    case BINOP_ADD:
    case BINOP_SUB:
    case BINOP_MUL:
    case BINOP_DIV:
    case BINOP_REM:
    case BINOP_MOD:
    case BINOP_CONCAT:
    case BINOP_BITWISE_AND:
    case BINOP_BITWISE_IOR:
    case BINOP_BITWISE_XOR:
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
    case BINOP_LESS:
    case BINOP_GTR:
    case BINOP_LEQ:
    case BINOP_GEQ:
    case BINOP_EXP:
    case UNOP_NEG:
    case UNOP_PLUS:
    case UNOP_LOGICAL_NOT:
    case UNOP_ABS:
      return true;
    default:
      return false;
  }
}

// Walks a prefix-form expression and rewrites it in place. A rewrite may replace the whole
// expression object, so positions are kept as element indexes, and pointers into the elements must
// not be held across a call to resolve.
class resolver {
 public:
  resolver(expression **holder, bool completing, innermost_block_recorder *tracker)
      : holder_(holder), completing_(completing), tracker_(tracker) {}

  void resolve(int *pos, bool deprocedure, type *context, int depth);

 private:
  expression **holder_;
  bool completing_;
  innermost_block_recorder *tracker_;
  // Whether any operator function of that encoded name exists.
  std::map<std::string, std::vector<block_symbol>> operators_;

  // Read anew through the holder at each use, because replace_with_call stores a new expression
  // there and frees the old one.
  expression *exp() { return *holder_; }

  // The static value of the subexpression at POS, null when it cannot be
  // had without running the program.
  value *static_value(int pos) {
    try {
      // Evaluation advances the position it is given, so it works on a copy. The subexpression
      // must already be resolved, since placeholders have no type to evaluate.
      int p = pos;
      return evaluate_subexpression(nullptr, exp(), &p, NOSIDE_AVOID_SIDE_EFFECTS);
    } catch (const zek_exception_error &) {
      return nullptr;
    }
  }

  // NODE is the index of the OP_VAR_VALUE element, with the block and symbol in the two after it.
  // The size does not change, so no positions shift. A symbol that needs a frame also has its
  // block recorded with the tracker.
  void choose(int node, const block_symbol &chosen) {
    exp()->elts[node + 1].block = chosen.blk;
    exp()->elts[node + 2].symbol = chosen.sym;
    if (symbol_needs_frame_to_read(chosen.sym))
      track_innermost_block(tracker_, chosen.blk, TRACK_SYMBOL_BLOCKS);
  }

  void replace_with_call(int pc, int nargs, int oplen, symbol *sym, const block *blk) {
    // Replaces OPLEN elements at PC by the seven that open a call and name its function; whatever
    // follows becomes the arguments. For x + y the operator takes element 0 and the variables 1 to
    // 4 and 5 to 8. With OPLEN 1 the count goes from 9 to 15, and the operands move to 7 and 11.
    expression *old = exp();
    int count = old->nelts + 7 - oplen;
    expression *fresh = allocate_expression(old->language, old->arch, count);
    std::memcpy(fresh->elts, old->elts, sizeof(expression_element) * static_cast<size_t>(pc));
    fresh->elts[pc].opcode = OP_FUNCALL;
    fresh->elts[pc + 1].longconst = nargs;
    fresh->elts[pc + 2].opcode = OP_FUNCALL;
    fresh->elts[pc + 3].opcode = OP_VAR_VALUE;
    fresh->elts[pc + 4].block = blk;
    fresh->elts[pc + 5].symbol = sym;
    fresh->elts[pc + 6].opcode = OP_VAR_VALUE;
    std::memcpy(fresh->elts + pc + 7, old->elts + pc + oplen,
                sizeof(expression_element) * static_cast<size_t>(old->nelts - pc - oplen));
    *holder_ = fresh;
    // Freed only after both parts are copied and the holder points at the new expression.
    free_expression(old);
  }

  void resolve_variable(int pc, int *pos, bool deprocedure, type *context);
  void resolve_user_operator(int pc, exp_opcode op, const std::vector<int> &operands);
};

void resolver::resolve_variable(int pc, int *pos, bool deprocedure, type *context) {
  symbol *sym = exp()->elts[pc + 2].symbol;
  if (ada_is_unresolved_symbol(sym)) {
    const char *name = symbol_source_name(sym);
    std::vector<block_symbol> candidates =
        ada_lookup_symbol_candidates(sym->linkage_name, exp()->elts[pc + 1].block, VAR_DOMAIN);
    if (candidates.size() > 1) {
      // If a register, parameter, local or computed object bears the name, types of the same name
      // are dropped, so that the user is not asked about them.
      bool frame_object = false;
      for (const block_symbol &c : candidates) switch (c.sym->aclass()) {
          case LOC_REGISTER:
          case LOC_ARG:
          case LOC_REF_ARG:
          case LOC_REGPARM_ADDR:
          case LOC_LOCAL:
          case LOC_COMPUTED:
            frame_object = true;
            break;
          default:
            break;
        }
      if (frame_object)
        candidates.erase(
            std::remove_if(candidates.begin(), candidates.end(),
                           [](const block_symbol &c) { return symbol_is_typedef(c.sym); }),
            candidates.end());
    }
    if (candidates.empty()) raise_error("No definition found for %s", name);
    if (candidates.size() > 1) {
      // When a value is wanted and all candidates are functions or the like, they are matched
      // against an empty argument list. Otherwise the user chooses, or during completion the first
      // candidate stands.
      if (deprocedure && !ada_has_nonfunction_candidate(candidates)) {
        if (resolve_function_overloads(&candidates, {}, name, context, completing_) < 0)
          raise_error("Could not find a match for %s", name);
      } else if (!completing_) {
        stdout_printf_paged("Multiple matches for %s\n", name);
        ask_user_choice(&candidates);
      }
    }
    choose(pc, candidates[0]);
    sym = candidates[0].sym;
  }
  *pos = pc + 4;
  // Naming a parameterless function calls it; a procedure, which gives
  // no value, stays what it names.
  type *t = symbol_type(sym) ? resolved(symbol_type(sym)) : nullptr;
  // With deprocedure false the name is left alone, which lets an address operand or a callee refer
  // to the function itself. The replacement turns 4 elements into 7, and the position is set past
  // the longer form.
  if (deprocedure && t && TYPE_CODE(t) == TYPE_CODE_FUNC && TYPE_NFIELDS(t) == 0 &&
      TYPE_TARGET_TYPE(t) && TYPE_CODE(resolved(TYPE_TARGET_TYPE(t))) != TYPE_CODE_VOID) {
    replace_with_call(pc, 0, 4, sym, exp()->elts[pc + 1].block);
    *pos = pc + 7;
  }
}

void resolver::resolve_user_operator(int pc, exp_opcode op, const std::vector<int> &operands) {
  const char *decoded = nullptr;
  for (const ada_opname_entry *e = ada_opname_table; e->encoded; e++)
    if (e->op == op) {
      decoded = e->decoded;
      break;
    }
  if (!decoded) raise_error("Could not find operator name for opcode");
  const char *encoded = ada_encode_name(decoded, false);
  if (!encoded) return;
  std::string key = encoded;
  auto found = operators_.find(key);
  // Lookups are remembered by encoded name, empty results included, so an expression with many
  // additions searches for "+" functions once.
  if (found == operators_.end())
    found = operators_.emplace(key, ada_lookup_symbol_candidates(key.c_str(), nullptr, VAR_DOMAIN))
                .first;
  // With no user function of that name the built-in operator stays, and the operands need not be
  // evaluated.
  if (found->second.empty()) return;
  std::vector<value *> actuals;
  for (int start : operands) actuals.push_back(static_value(start));
  type *t0 = !actuals.empty() && actuals[0] ? value_type(actuals[0]) : nullptr;
  type *t1 = actuals.size() > 1 && actuals[1] ? value_type(actuals[1]) : nullptr;
  if (!user_operator_possible(op, t0, t1)) return;
  // Works on a copy, because overload resolution reorders its list and the remembered one serves
  // later operators.
  std::vector<block_symbol> candidates = found->second;
  // No fitting function is not an error here, unlike for a named call: the built-in operator is
  // kept.
  if (resolve_function_overloads(&candidates, actuals, decoded, nullptr, completing_) < 0) return;
  replace_with_call(pc, static_cast<int>(operands.size()), 1, candidates[0].sym, candidates[0].blk);
}

// Handles the subexpression at *pos and leaves *pos just past it, also when it grew. DEPROCEDURE
// asks for a name to be turned into a call where possible, and CONTEXT is the wanted type or null.
void resolver::resolve(int *pos, bool deprocedure, type *context, int depth) {
  if (depth > 20000) raise_error("Expression too complex for name resolution");
  int pc = *pos;
  exp_opcode op = exp()->elts[pc].opcode;
  int nargs = 0;
  bool unresolved_callee = false;
  switch (op) {
    case OP_FUNCALL:
      nargs = static_cast<int>(exp()->elts[pc + 1].longconst);
      // An unresolved callee needs its argument types, so its 7 opening elements are skipped and
      // the choice waits until the arguments are resolved. Any other callee is resolved at once,
      // without being turned into a call of its own.
      if (exp()->elts[pc + 3].opcode == OP_VAR_VALUE &&
          ada_is_unresolved_symbol(exp()->elts[pc + 5].symbol)) {
        *pos += 7;
        unresolved_callee = true;
      } else {
        *pos += 3;
        resolve(pos, false, nullptr, depth + 1);
      }
      break;
    case UNOP_ADDR:
      *pos += 1;
      resolve(pos, false, nullptr, depth + 1);
      return;
    case UNOP_QUAL:
      *pos += 3;
      // The qualifying type becomes the context, which settles overloaded enumeration literals.
      resolve(pos, true, check_typedef(exp()->elts[pc + 1].type), depth + 1);
      return;
    case BINOP_ASSIGN: {
      *pos += 1;
      // The left side comes first because its type is the context for the right. Its index stays
      // valid, since rewriting the right side moves only later elements. If the left has no static
      // value, the right is resolved without a context.
      int left = *pos;
      resolve(pos, false, nullptr, depth + 1);
      value *l = static_value(left);
      resolve(pos, true, l ? value_type(l) : nullptr, depth + 1);
      return;
    }
    case OP_NAME:
    case BINOP_IN_BOUNDS:
    case TERNOP_IN_RANGE:
    case OP_ATR_FIRST:
    case OP_ATR_LAST:
    case OP_ATR_LENGTH:
    case OP_ATR_MAX:
    case OP_ATR_MIN:
    case OP_ATR_MODULUS:
    case OP_ATR_POS:
    case OP_ATR_SIZE:
    case OP_ATR_TAG:
    case OP_ATR_VAL:
    case UNOP_IN_RANGE:
    case OP_AGGREGATE:
    case OP_OTHERS:
    case OP_CHOICES:
    case OP_POSITIONAL:
    case OP_DISCRETE_RANGE: {
      int oplen = 0;
      // These operators vary in length and operand count, so both are taken from the operator
      // tables.
      ada_operator_length_forward(exp(), pc, &oplen, &nargs);
      *pos += oplen;
      break;
    }
    case UNOP_CAST:
    case UNOP_MEMVAL:
      *pos += 3;
      nargs = 1;
      break;
    case BINOP_ADD:
    case BINOP_SUB:
    case BINOP_MUL:
    case BINOP_DIV:
    case BINOP_REM:
    case BINOP_MOD:
    case BINOP_EXP:
    case BINOP_CONCAT:
    case BINOP_LOGICAL_AND:
    case BINOP_LOGICAL_OR:
    case BINOP_BITWISE_AND:
    case BINOP_BITWISE_IOR:
    case BINOP_BITWISE_XOR:
    case BINOP_EQUAL:
    case BINOP_NOTEQUAL:
    case BINOP_LESS:
    case BINOP_GTR:
    case BINOP_LEQ:
    case BINOP_GEQ:
    case BINOP_REPEAT:
    case BINOP_SUBSCRIPT:
    case BINOP_COMMA:
      *pos += 1;
      nargs = 2;
      break;
    case UNOP_NEG:
    case UNOP_PLUS:
    case UNOP_LOGICAL_NOT:
    case UNOP_ABS:
    case UNOP_IND:
      *pos += 1;
      nargs = 1;
      break;
    case TERNOP_SLICE:
      *pos += 1;
      nargs = 3;
      break;
    case OP_VAR_VALUE:
      resolve_variable(pc, pos, deprocedure, context);
      return;
    case OP_LONG:
    case OP_FLOAT:
    case OP_VAR_MSYM_VALUE:
      *pos += 4;
      return;
    case OP_TYPE:
    case OP_BOOL:
    case OP_LAST:
    case OP_INTERNALVAR:
      *pos += 3;
      return;
    case OP_REGISTER:
    case STRUCTOP_STRUCT: {
      // The name is stored inside the expression, one byte longer than its length, so the elements
      // to skip depend on it. A register ends there, while a structure selection still has its
      // operand to resolve.
      int length = static_cast<int>(exp()->elts[pc + 1].longconst);
      *pos += 4 + bytes_to_exp_elem(length + 1);
      if (op == OP_REGISTER) return;
      nargs = 1;
      break;
    }
    case OP_STRING: {
      int length = static_cast<int>(exp()->elts[pc + 1].longconst);
      *pos += 4 + bytes_to_exp_elem(length + 1);
      return;
    }
    default:
      raise_error("Unexpected operator during name resolution");
  }
  // Operand starts are noted before each is resolved. Growth of a later operand leaves earlier
  // starts correct, so the indexes can be used to evaluate the operands afterwards.
  std::vector<int> operands;
  for (int i = 0; i < nargs; i++) {
    operands.push_back(*pos);
    resolve(pos, true, nullptr, depth + 1);
  }
  if (unresolved_callee) {
    symbol *sym = exp()->elts[pc + 5].symbol;
    const char *name = symbol_source_name(sym);
    std::vector<block_symbol> candidates =
        ada_lookup_symbol_candidates(sym->linkage_name, exp()->elts[pc + 4].block, VAR_DOMAIN);
    if (candidates.empty()) raise_error("No definition found for %s", name);
    // A single candidate is taken without checking its arguments; any mismatch is left for
    // evaluation to deal with.
    if (candidates.size() > 1) {
      std::vector<value *> actuals;
      for (int start : operands) actuals.push_back(static_value(start));
      if (resolve_function_overloads(&candidates, actuals, name, context, completing_) < 0)
        raise_error("Could not find a match for %s", name);
    }
    // The callee's variable node begins 3 elements into the call.
    choose(pc + 3, candidates[0]);
    return;
  }
  if (may_be_user_operator(op)) {
    // The operands are already walked, so if the operator becomes a call the end moves by the
    // growth, which is 6 elements; if it does not, the difference is zero.
    int end = *pos;
    int before = exp()->nelts;
    resolve_user_operator(pc, op, operands);
    *pos = end + exp()->nelts - before;
  }
}

}  // namespace

// Repeated requests for a name return the same symbol. It belongs to the table and must not be
// freed by the caller.
symbol *ada_make_unresolved_symbol(const char *encoded_name) {
  auto &table = placeholders();
  auto found = table.find(encoded_name);
  if (found != table.end()) return &found->second->sym;
  auto entry = std::make_unique<placeholder>();
  entry->name = encoded_name;
  entry->sym.linkage_name = entry->name.c_str();
  entry->sym.domain = UNDEF_DOMAIN;
  entry->sym.lang = language_ada;
  // Taken before the entry is moved into the table, which leaves the local pointer null; the
  // symbol itself stays where it is.
  symbol *sym = &entry->sym;
  table.emplace(entry->name, std::move(entry));
  return sym;
}

// The undefined domain is the sole mark of a placeholder, so no real symbol may carry it.
bool ada_is_unresolved_symbol(const symbol *sym) { return sym && sym->domain == UNDEF_DOMAIN; }

// May free and replace *exp, so callers must read the pointer again afterwards. The root is
// resolved as a value without context, so an expression that is just a parameterless function's
// name becomes a call. VOID_CONTEXT has no effect.
void ada_resolve_expression(expression **exp, int void_context, int completing,
                            innermost_block_recorder *tracker) {
  if (!exp || !*exp || (*exp)->nelts == 0) return;
  (void)void_context;
  resolver r(exp, completing != 0, tracker);
  // Recursion can go as deep as the expression is long, so the stack is arranged from the element
  // count.
  run_with_deep_stack(static_cast<size_t>((*exp)->nelts), [&] {
    int pos = 0;
    r.resolve(&pos, true, nullptr, 0);
  });
}

// Looks through ranges to the base type. Enumerations, Booleans and characters are not numeric
// here.
bool ada_is_numeric_type(type *t) {
  t = ada_range_base_type(t);
  return t && (TYPE_CODE(t) == TYPE_CODE_INT || TYPE_CODE(t) == TYPE_CODE_FLT);
}

bool ada_is_integer_type(type *t) {
  t = ada_range_base_type(t);
  return t && TYPE_CODE(t) == TYPE_CODE_INT;
}

void ada_limited_warning(const char *format, ...) {
  // The first two warnings are reported and later ones are dropped until the count is reset. All
  // callers share the one count, whatever their message.
  int &count = limited_warning_count();
  if (count >= 2) return;
  count++;
  va_list args;
  va_start(args, format);
  report_warning_va(format, args);
  va_end(args);
}

void ada_reset_limited_warnings() { limited_warning_count() = 0; }

void _install_ada_resolve() {
  // Clearing destroys the placeholder symbols, so an expression that still names one must not be
  // used after a session reset.
  register_session_reset([] { placeholders().clear(); });
  register_session_reset([] { limited_warning_count() = 0; });
}
