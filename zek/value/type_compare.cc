// Type comparison, conversion ranking and type copies: see type_compare.h.
// Ranking never fails: every pair of types gets a rank.
#include "zek/value/type_compare.h"

#include <cstring>
#include <unordered_set>
#include <utility>

#include "libmoru/hashtab.h"
#include "libmoru/obstack.h"
#include "zek/arch/arch.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/value/cp_hooks.h"
#include "zek/types/type_objfile.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

namespace {
// Ranks how well call arguments fit a function's parameters, decides whether two types are the
// same, and copies types out of an objfile's storage into their architecture's. rank_function
// ranks each argument that has a parameter through rank_one_type, which leans on types_same,
// distance_to_ancestor and the small integer helpers, and compare_badness then weighs two of the
// resulting vectors. types_deeply_equal walks a worklist of type pairs instead of recursing.
// copy_type_recursive needs a table from new_copied_types_table, shared by the calls of one
// copying job. The overload and type-check settings are the state kept here, and
// init_type_settings hands their addresses to the set and show commands.
constexpr char zek_source_file[] = "zek/lang/types";

struct type_settings {
  unsigned overload_debug = 0;
  bool strict_type_checking = true;
};

// A function-local static is built on first use and keeps one address for the whole run, which
// matters because init_type_settings stores pointers to its members in the commands.
type_settings &settings() {
  static type_settings s;
  return s;
}

const char *name_or_null(const type *t) { return TYPE_NAME(t) ? TYPE_NAME(t) : "(null)"; }

bool is_reference_code(int code) { return code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF; }

// Takes the rank by value, so the shared constants stay unchanged when a subrank is filled in.
conversion_rank with_subrank(conversion_rank r, int subrank) {
  r.subrank = static_cast<short>(subrank);
  return r;
}

// The cv rule: an exact match, or a cv conversion whose subrank says which
// qualifiers differ.
conversion_rank cv_rank(const type *t1, const type *t2) {
  // The two bits are independent: an argument differing in both const and volatile gets both, and
  // so a larger subrank than one differing in const alone. Direction is not looked at, so adding
  // and dropping const rank alike.
  int subrank = 0;
  if (TYPE_CONST(t1) != TYPE_CONST(t2)) subrank |= CV_CONVERSION_CONST;
  if (TYPE_VOLATILE(t1) != TYPE_VOLATILE(t2)) subrank |= CV_CONVERSION_VOLATILE;
  if (subrank != 0) return with_subrank(CV_CONVERSION_BADNESS, subrank);
  return EXACT_MATCH_BADNESS;
}

// Two null names are equal, but a null and a non-null name are not; strcmp is reached with two
// real strings.
bool names_equal(const char *a, const char *b) {
  if (a == nullptr || b == nullptr) return a == b;
  return std::strcmp(a, b) == 0;
}

// Ranks of an integer parameter against an integer argument of the same
// length.
conversion_rank same_length_integers(const type *parm, const type *arg) {
  // A no-sign parameter matches exactly nothing but a no-sign argument; signed and unsigned ones
  // of the same length both count as conversions.
  if (TYPE_NOSIGN(parm)) return TYPE_NOSIGN(arg) ? EXACT_MATCH_BADNESS : INTEGER_CONVERSION_BADNESS;
  bool parm_unsigned = TYPE_UNSIGNED(parm);
  bool arg_plain_signed = !TYPE_NOSIGN(arg) && !TYPE_UNSIGNED(arg);
  // From here the parameter is signed or unsigned, and a signedness mismatch ends the ranking
  // before names are looked at. For an unsigned int parameter, a signed int argument gives
  // INTEGER_CONVERSION_BADNESS.
  if (parm_unsigned && !TYPE_UNSIGNED(arg)) return INTEGER_CONVERSION_BADNESS;
  if (!parm_unsigned && !arg_plain_signed) return INTEGER_CONVERSION_BADNESS;
  // Nameless integers compare as same-named (readers name every base type).
  const char *pn = TYPE_NAME(parm) ? TYPE_NAME(parm) : "";
  // An empty name contains none of the words that integer_types_same_name looks for, so a nameless
  // integer matches "int" or "unsigned int" but not "long".
  const char *an = TYPE_NAME(arg) ? TYPE_NAME(arg) : "";
  if (integer_types_same_name(pn, an)) return EXACT_MATCH_BADNESS;
  // Reached where int and long have the same length but different names: int to long is then still
  // a promotion, while long to int falls through to a conversion.
  if (integer_types_same_name(an, "int") && integer_types_same_name(pn, "long"))
    return INTEGER_PROMOTION_BADNESS;
  return INTEGER_CONVERSION_BADNESS;
}

// A character parameter against an integer or character argument.
conversion_rank char_against_integer(const type *parm, const type *arg) {
  // Length decides first, and signedness matters for equal lengths alone. A 4-byte int passed to a
  // 1-byte char is a conversion whatever its sign.
  if (TYPE_LENGTH(arg) > TYPE_LENGTH(parm)) return INTEGER_CONVERSION_BADNESS;
  if (TYPE_LENGTH(arg) < TYPE_LENGTH(parm)) return INTEGER_PROMOTION_BADNESS;
  if (TYPE_NOSIGN(parm)) return TYPE_NOSIGN(arg) ? EXACT_MATCH_BADNESS : INTEGER_CONVERSION_BADNESS;
  // The equal-length cases are not symmetric: signed to unsigned char ranks as a promotion,
  // unsigned to signed char as a conversion.
  if (TYPE_UNSIGNED(parm))
    return TYPE_UNSIGNED(arg) ? EXACT_MATCH_BADNESS : INTEGER_PROMOTION_BADNESS;
  return !TYPE_NOSIGN(arg) && !TYPE_UNSIGNED(arg) ? EXACT_MATCH_BADNESS
                                                  : INTEGER_CONVERSION_BADNESS;
}

// TYPE_CODE_FLAGS is left out, so a flags argument is accepted by an integer parameter, which
// lists it itself, but not by the enum, range or float parameters that ask this helper.
bool is_integer_like(int code) {
  return code == TYPE_CODE_INT || code == TYPE_CODE_CHAR || code == TYPE_CODE_RANGE ||
         code == TYPE_CODE_BOOL || code == TYPE_CODE_ENUM;
}

}  // namespace

// Smaller is better: rank is compared first and subrank breaks ties, so {0, 1} loses to {0, 0} but
// beats {1, 0}. Constants with equal numbers are indistinguishable to compare_ranks; the names
// tell the reader which conversion was found.
const conversion_rank EXACT_MATCH_BADNESS = {0, 0};
const conversion_rank REFERENCE_SEE_THROUGH_BADNESS = {0, 1};
const conversion_rank INTEGER_PROMOTION_BADNESS = {1, 0};
const conversion_rank FLOAT_PROMOTION_BADNESS = {1, 0};
const conversion_rank BASE_PTR_CONVERSION_BADNESS = {1, 0};
const conversion_rank CV_CONVERSION_BADNESS = {1, 0};
const conversion_rank INTEGER_CONVERSION_BADNESS = {2, 0};
const conversion_rank FLOAT_CONVERSION_BADNESS = {2, 0};
const conversion_rank INT_FLOAT_CONVERSION_BADNESS = {2, 0};
const conversion_rank VOID_PTR_CONVERSION_BADNESS = {2, 0};
const conversion_rank BASE_CONVERSION_BADNESS = {2, 0};
const conversion_rank REFERENCE_CONVERSION_BADNESS = {2, 0};
const conversion_rank NULL_POINTER_CONVERSION_BADNESS = {2, 0};
const conversion_rank BOOL_CONVERSION_BADNESS = {3, 0};
const conversion_rank NS_INTEGER_POINTER_CONVERSION_BADNESS = {3, 0};
// The 10 keeps a pointer passed as an integer behind the conversions ranked 1 to 3, yet still
// ahead of an incompatible type at 100.
const conversion_rank NS_POINTER_CONVERSION_BADNESS = {10, 0};
const conversion_rank INCOMPATIBLE_TYPE_BADNESS = {100, 0};
const conversion_rank TOO_FEW_PARAMS_BADNESS = {100, 0};
const conversion_rank LENGTH_MISMATCH_BADNESS = {100, 0};

// Hands out a reference to the stored setting, so callers can change it as well as read it.
unsigned &overload_debug() { return settings().overload_debug; }
bool &strict_type_checking() { return settings().strict_type_checking; }

// Sameness, classes and ancestors.

bool types_same(type *a, type *b) {
  // Pointers and lvalue references are peeled one level per pass, so "int **" against "int **"
  // takes three passes to reach the int types. Qualifiers are not compared at any level; callers
  // that care call cv_rank afterwards.
  for (;;) {
    if (a == b) return true;
    if (TYPE_CODE(a) == TYPE_CODE_TYPEDEF) a = check_typedef(a);
    if (TYPE_CODE(b) == TYPE_CODE_TYPEDEF) b = check_typedef(b);
    if (TYPE_CODE(a) != TYPE_CODE(b)) return false;
    if (TYPE_CODE(a) == TYPE_CODE_PTR || TYPE_CODE(a) == TYPE_CODE_REF) {
      a = TYPE_TARGET_TYPE(a);
      b = TYPE_TARGET_TYPE(b);
      continue;
    }
    // Two types with the same code and the same name count as one type even when they are separate
    // records, for example when the same struct was read twice. Their fields are not compared.
    if (TYPE_NAME(a) && TYPE_NAME(b) && std::strcmp(TYPE_NAME(a), TYPE_NAME(b)) == 0) return true;
    // Repeats the identity test because stripping typedefs may have brought both sides to the same
    // record.
    if (a == b) return true;
    // Function types may differ in name, or have none, and still match by signature: same
    // parameter count, same return type, same parameter types in order.
    if (TYPE_CODE(a) == TYPE_CODE_FUNC) {
      if (TYPE_NFIELDS(a) != TYPE_NFIELDS(b)) return false;
      if (!types_same(TYPE_TARGET_TYPE(a), TYPE_TARGET_TYPE(b))) return false;
      for (int i = 0; i < TYPE_NFIELDS(a); ++i)
        if (!types_same(TYPE_FIELD_TYPE(a, i), TYPE_FIELD_TYPE(b, i))) return false;
      return true;
    }
    return false;
  }
}

// Variants of one class that share a main_type match without a name. Typedefs are not resolved
// here, so callers pass types that have been through check_typedef.
bool class_types_same(type *a, type *b) {
  return a->main_type == b->main_type ||
         (TYPE_NAME(a) && TYPE_NAME(b) && std::strcmp(TYPE_NAME(a), TYPE_NAME(b)) == 0);
}

// Counts inheritance steps depth first and returns -1 when BASE is not reached. With C derived
// from B and B from A, A is at distance 2 from C. Bases are tried in order and the first one that
// leads to BASE decides, so the result need not be the shortest path.
int distance_to_ancestor(type *base, type *dclass, bool public_only) {
  base = check_typedef(base);
  dclass = check_typedef(dclass);
  if (class_types_same(base, dclass)) return 0;
  for (int i = 0; i < type_n_baseclasses(dclass); ++i) {
    // Skipping a non-public base drops its whole subtree, so every step of an accepted path is
    // public.
    if (public_only && !BASETYPE_VIA_PUBLIC(dclass, i)) continue;
    int d = distance_to_ancestor(base, TYPE_BASECLASS(dclass, i), public_only);
    if (d >= 0) return d + 1;
  }
  return -1;
}

bool is_ancestor(type *base, type *dclass) {
  return distance_to_ancestor(base, dclass, false) >= 0;
}

bool is_public_ancestor(type *base, type *dclass) {
  return distance_to_ancestor(base, dclass, true) >= 0;
}

namespace {
// State of one search, passed by reference through the recursion. offset holds where the first
// match was found, with -1 meaning none yet; valaddr, address and val are passed on to locate base
// classes.
struct unique_ancestor_search {
  type *base;
  const unsigned char *valaddr;
  uint64_t address;
  const value *val;
  int64_t offset = -1;
};

// Counts distinct places where the base class occurs inside the object, and need not go past two.
// Offsets are accumulated from the start of the value's contents, so matches found on different
// branches can be compared with each other.
int count_base_subobjects(unique_ancestor_search &s, type *dclass, int64_t embedded_offset) {
  int count = 0;
  dclass = check_typedef(dclass);
  for (int i = 0; i < type_n_baseclasses(dclass) && count < 2; ++i) {
    type *iter = check_typedef(TYPE_BASECLASS(dclass, i));
    int this_offset = cp_baseclass_offset(dclass, i, s.valaddr, embedded_offset, s.address, s.val);
    if (class_types_same(iter, s.base)) {
      // A virtual base reached by two paths has one offset and is counted once. Two separate
      // copies, say at offsets 0 and 8, give 1 from the first branch and 1 from the second, hence
      // 2.
      if (s.offset == -1) {
        s.offset = embedded_offset + this_offset;
        count = 1;
      } else if (s.offset != embedded_offset + this_offset) {
        ++count;
      }
    } else {
      count += count_base_subobjects(s, iter, embedded_offset + this_offset);
    }
  }
  return count;
}
}  // namespace

bool is_unique_ancestor(type *base, value *val) {
  unique_ancestor_search s{check_typedef(base), value_get_printing_contents(val),
                           value_address(val), val};
  // Zero fails as well as two: a class that is not a base of the value, or is the value's own
  // class, is not reported as a unique ancestor.
  return count_base_subobjects(s, value_type(val), value_get_embedded_offset(val)) == 1;
}

// Compares names by the size words in them, so "long" matches "unsigned long int" and "int"
// matches "unsigned int". The first word found in either name decides, and names with none of the
// words match. Signedness is ignored and is left to the caller. Neither pointer may be null.
bool integer_types_same_name(const char *first, const char *second) {
  for (const char *word : {"short", "long", "char"}) {
    bool in_first = std::strstr(first, word) != nullptr;
    bool in_second = std::strstr(second, word) != nullptr;
    if (in_first && in_second) return true;
    if (in_first != in_second) return false;
  }
  return true;
}

// Ranks.

conversion_rank sum_ranks(conversion_rank a, conversion_rank b) {
  return {static_cast<short>(a.rank + b.rank), static_cast<short>(a.subrank + b.subrank)};
}

// Returns 1 when A is the better rank, -1 when B is, and 0 when they tie.
int compare_ranks(conversion_rank a, conversion_rank b) {
  if (a.rank == b.rank && a.subrank == b.subrank) return 0;
  if (a.rank < b.rank || (a.rank == b.rank && a.subrank < b.subrank)) return 1;
  return -1;
}

// Returns 0 for equal, 1 when neither can be called better, 2 when A is better and 3 when B is. A
// must win somewhere and lose nowhere: {0, 1} against {0, 2} by rank gives 2, while {1, 2} against
// {2, 1} gives 1. Vectors of different sizes also give 1.
int compare_badness(const badness_vector &a, const badness_vector &b) {
  if (a.size() != b.size()) return 1;
  bool a_better = false, b_better = false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The arguments are swapped, so a positive result means that B is better at this position.
    int r = compare_ranks(b[i], a[i]);
    if (r > 0) b_better = true;
    if (r < 0) a_better = true;
  }
  if (a_better && b_better) return 1;
  if (a_better) return 2;
  if (b_better) return 3;
  return 0;
}

conversion_rank rank_one_type(type *parm, type *arg, value *val) {
  // Element, set and pointed-to-function ranking loop here instead of
  // recursing.
  for (;;) {
    // Stays inside the loop because a pass may have moved on to a target or element type that is
    // itself a typedef.
    if (TYPE_CODE(parm) == TYPE_CODE_TYPEDEF) parm = check_typedef(parm);
    if (TYPE_CODE(arg) == TYPE_CODE_TYPEDEF) arg = check_typedef(arg);

    // Binding a reference depends on whether the argument is an lvalue, which only the value can
    // tell. Without a value this step is skipped and the types alone decide.
    if (is_reference_code(TYPE_CODE(parm)) && val != nullptr) {
      if (value_lval_const(val) == not_lval) {
        if (TYPE_CODE(parm) == TYPE_CODE_RVALUE_REF)
          return with_subrank(REFERENCE_CONVERSION_BADNESS, REFERENCE_CONVERSION_RVALUE);
        // A temporary may bind to a const lvalue reference or an rvalue reference; the two share a
        // rank and differ in subrank. A non-const lvalue reference cannot take it.
        if (TYPE_CONST(TYPE_TARGET_TYPE(parm)))
          return with_subrank(REFERENCE_CONVERSION_BADNESS, REFERENCE_CONVERSION_CONST_LVALUE);
        return INCOMPATIBLE_TYPE_BADNESS;
      }
      if (TYPE_CODE(parm) == TYPE_CODE_RVALUE_REF) return INCOMPATIBLE_TYPE_BADNESS;
    }

    if (types_same(parm, arg)) {
      const type *t1 = parm, *t2 = arg;
      // For pointers and references the qualifiers that matter are those of the target. Passing
      // "char *" to "const char *" gives CV_CONVERSION_BADNESS with the const bit as subrank.
      if (TYPE_CODE(parm) == TYPE_CODE_PTR || is_reference_code(TYPE_CODE(parm))) {
        t1 = TYPE_TARGET_TYPE(parm);
        t2 = TYPE_TARGET_TYPE(arg);
      }
      return cv_rank(t1, t2);
    }

    // Looking through a reference adds a subrank of 1, which separates overloads that otherwise
    // tie. The value is dropped because it belongs to the type before this step.
    if (is_reference_code(TYPE_CODE(arg)))
      return sum_ranks(rank_one_type(parm, TYPE_TARGET_TYPE(arg), nullptr),
                       REFERENCE_SEE_THROUGH_BADNESS);
    if (is_reference_code(TYPE_CODE(parm)))
      return sum_ranks(rank_one_type(TYPE_TARGET_TYPE(parm), arg, nullptr),
                       REFERENCE_SEE_THROUGH_BADNESS);

    if (overload_debug())
      printf_unpaged(zek_stderr, "------ Arg is %s [%d], parm is %s [%d]\n", name_or_null(arg),
                     TYPE_CODE(arg), name_or_null(parm), TYPE_CODE(parm));

    int acode = TYPE_CODE(arg);
    switch (TYPE_CODE(parm)) {
      case TYPE_CODE_PTR:
        switch (acode) {
          case TYPE_CODE_PTR: {
            // Comes before the ancestor search, so that search never sees a void target on the
            // parameter side.
            if (TYPE_CODE(TYPE_TARGET_TYPE(parm)) == TYPE_CODE_VOID)
              return VOID_PTR_CONVERSION_BADNESS;
            int d = distance_to_ancestor(TYPE_TARGET_TYPE(parm), TYPE_TARGET_TYPE(arg), false);
            // The distance becomes the subrank, so the nearer base wins. With C derived from B and
            // B from A, a "C *" argument ranks {1, 1} for "B *" and {1, 2} for "A *".
            if (d >= 0) return with_subrank(BASE_PTR_CONVERSION_BADNESS, d);
            return INCOMPATIBLE_TYPE_BADNESS;
          }
          case TYPE_CODE_ARRAY: {
            type *t1 = TYPE_TARGET_TYPE(parm), *t2 = TYPE_TARGET_TYPE(arg);
            if (types_same(t1, t2)) return cv_rank(t1, t2);
            return INCOMPATIBLE_TYPE_BADNESS;
          }
          // A function passed to a pointer parameter is ranked against what the pointer points to.
          // The value is cleared because it describes the function, not the pair the next pass
          // compares.
          case TYPE_CODE_FUNC:
            parm = TYPE_TARGET_TYPE(parm);
            val = nullptr;
            continue;
          case TYPE_CODE_INT:
            // The value is needed to recognize a literal-like zero as a null pointer; with no
            // value, an integer never fits a pointer. A nonzero integer fits only when strict
            // checking is off.
            if (val != nullptr && TYPE_CODE(check_typedef(value_type(val))) == TYPE_CODE_INT) {
              if (value_to_longest(val) == 0) return NULL_POINTER_CONVERSION_BADNESS;
              if (!strict_type_checking()) return NS_INTEGER_POINTER_CONVERSION_BADNESS;
            }
            return INCOMPATIBLE_TYPE_BADNESS;
          default:
            return INCOMPATIBLE_TYPE_BADNESS;
        }
      case TYPE_CODE_ARRAY:
        // An array parameter takes a pointer or an array and is ranked by element type; array
        // lengths are not compared.
        if (acode == TYPE_CODE_PTR || acode == TYPE_CODE_ARRAY) {
          parm = TYPE_TARGET_TYPE(parm);
          arg = TYPE_TARGET_TYPE(arg);
          val = nullptr;
          continue;
        }
        return INCOMPATIBLE_TYPE_BADNESS;
      case TYPE_CODE_FUNC:
        if (acode == TYPE_CODE_PTR) {
          arg = TYPE_TARGET_TYPE(arg);
          val = nullptr;
          continue;
        }
        return INCOMPATIBLE_TYPE_BADNESS;
      case TYPE_CODE_INT:
        switch (acode) {
          case TYPE_CODE_INT:
            if (TYPE_LENGTH(arg) == TYPE_LENGTH(parm)) return same_length_integers(parm, arg);
            return TYPE_LENGTH(arg) < TYPE_LENGTH(parm) ? INTEGER_PROMOTION_BADNESS
                                                        : INTEGER_CONVERSION_BADNESS;
          case TYPE_CODE_ENUM:
          case TYPE_CODE_FLAGS:
          case TYPE_CODE_CHAR:
          case TYPE_CODE_RANGE:
          case TYPE_CODE_BOOL:
            // A scoped enumeration (enum class) has no implicit conversion to an integer, so it is
            // incompatible where a plain enum is promoted.
            return TYPE_DECLARED_CLASS(arg) ? INCOMPATIBLE_TYPE_BADNESS : INTEGER_PROMOTION_BADNESS;
          case TYPE_CODE_FLT:
            return INT_FLOAT_CONVERSION_BADNESS;
          case TYPE_CODE_PTR:
            return NS_POINTER_CONVERSION_BADNESS;
          default:
            return INCOMPATIBLE_TYPE_BADNESS;
        }
      case TYPE_CODE_ENUM:
        // Checks both sides, so two different scoped enumerations are incompatible too. The same
        // enumeration never gets here, since types_same has already accepted it.
        if (is_integer_like(acode))
          return TYPE_DECLARED_CLASS(parm) || TYPE_DECLARED_CLASS(arg) ? INCOMPATIBLE_TYPE_BADNESS
                                                                       : INTEGER_CONVERSION_BADNESS;
        if (acode == TYPE_CODE_FLT) return INT_FLOAT_CONVERSION_BADNESS;
        return INCOMPATIBLE_TYPE_BADNESS;
      case TYPE_CODE_CHAR:
        switch (acode) {
          case TYPE_CODE_RANGE:
          case TYPE_CODE_BOOL:
          case TYPE_CODE_ENUM:
            return TYPE_DECLARED_CLASS(arg) ? INCOMPATIBLE_TYPE_BADNESS
                                            : INTEGER_CONVERSION_BADNESS;
          case TYPE_CODE_FLT:
            return INT_FLOAT_CONVERSION_BADNESS;
          case TYPE_CODE_INT:
          case TYPE_CODE_CHAR:
            return char_against_integer(parm, arg);
          default:
            return INCOMPATIBLE_TYPE_BADNESS;
        }
      case TYPE_CODE_RANGE:
        if (is_integer_like(acode)) return INTEGER_CONVERSION_BADNESS;
        if (acode == TYPE_CODE_FLT) return INT_FLOAT_CONVERSION_BADNESS;
        return INCOMPATIBLE_TYPE_BADNESS;
      // A conversion to bool ranks 3, behind the numeric conversions at 2, so an overload taking
      // another arithmetic type is preferred over one taking bool.
      case TYPE_CODE_BOOL:
        switch (acode) {
          case TYPE_CODE_INT:
          case TYPE_CODE_CHAR:
          case TYPE_CODE_ENUM:
          case TYPE_CODE_FLT:
          case TYPE_CODE_MEMBERPTR:
          case TYPE_CODE_PTR:
            return BOOL_CONVERSION_BADNESS;
          case TYPE_CODE_BOOL:
            return EXACT_MATCH_BADNESS;
          default:
            return INCOMPATIBLE_TYPE_BADNESS;
        }
      case TYPE_CODE_FLT:
        // Length alone decides: with a 4-byte float and an 8-byte double, float to double is a
        // promotion and double to float a conversion.
        if (acode == TYPE_CODE_FLT) {
          if (TYPE_LENGTH(arg) < TYPE_LENGTH(parm)) return FLOAT_PROMOTION_BADNESS;
          if (TYPE_LENGTH(arg) == TYPE_LENGTH(parm)) return EXACT_MATCH_BADNESS;
          return FLOAT_CONVERSION_BADNESS;
        }
        if (is_integer_like(acode)) return INT_FLOAT_CONVERSION_BADNESS;
        return INCOMPATIBLE_TYPE_BADNESS;
      case TYPE_CODE_COMPLEX:
        if (acode == TYPE_CODE_FLT) return FLOAT_PROMOTION_BADNESS;
        if (acode == TYPE_CODE_COMPLEX) return EXACT_MATCH_BADNESS;
        return INCOMPATIBLE_TYPE_BADNESS;
      case TYPE_CODE_STRUCT:
        if (acode == TYPE_CODE_STRUCT) {
          // Works one way: the argument may be derived from the parameter's class, not the
          // reverse. The distance is the subrank, as for pointers.
          int d = distance_to_ancestor(parm, arg, false);
          if (d >= 0) return with_subrank(BASE_CONVERSION_BADNESS, d);
        }
        return INCOMPATIBLE_TYPE_BADNESS;
      case TYPE_CODE_SET:
        // Field 0 of a set type holds its element type, and the sets rank as their elements do.
        if (acode == TYPE_CODE_SET) {
          parm = TYPE_FIELD_TYPE(parm, 0);
          arg = TYPE_FIELD_TYPE(arg, 0);
          val = nullptr;
          continue;
        }
        return INCOMPATIBLE_TYPE_BADNESS;
      default:
        return INCOMPATIBLE_TYPE_BADNESS;
    }
  }
}

// Entry 0 tells whether the counts agree, and entry i + 1 ranks argument i. The size is one more
// than the argument count whatever the parameter count, so vectors for the same call can be
// compared. One parameter and three arguments give 100, the first argument's rank, 100, 100.
badness_vector rank_function(const std::vector<type *> &parms, const std::vector<value *> &args) {
  badness_vector bv;
  bv.reserve(args.size() + 1);
  bv.push_back(parms.size() != args.size() ? LENGTH_MISMATCH_BADNESS : EXACT_MATCH_BADNESS);
  size_t common = std::min(parms.size(), args.size());
  for (size_t i = 0; i < common; ++i) {
    bv.push_back(rank_one_type(parms[i], value_type(args[i]), args[i]));
  }
  for (size_t i = common; i < args.size(); ++i) bv.push_back(TOO_FEW_PARAMS_BADNESS);
  return bv;
}

// Deep structural equality.

namespace {
// Multiplying one half by 31 makes the hash depend on order, so (a, b) and (b, a) usually land
// apart.
struct type_pair_hash {
  size_t operator()(const std::pair<const type *, const type *> &p) const {
    return std::hash<const void *>()(p.first) * 31 + std::hash<const void *>()(p.second);
  }
};

using type_pair = std::pair<type *, type *>;

// Compares a field's own data but not its type; check_types_equal queues the field types. The
// location kinds must match before the union is read, since the kind tells which member is in use.
bool fields_equal(const type_field &f1, const type_field &f2) {
  if (f1.artificial != f2.artificial || f1.bitsize != f2.bitsize || f1.loc_kind != f2.loc_kind)
    return false;
  if (!names_equal(f1.name, f2.name)) return false;
  switch (f1.loc_kind) {
    case FIELD_LOC_KIND_BITPOS:
      return f1.loc.bitpos == f2.loc.bitpos;
    case FIELD_LOC_KIND_ENUMVAL:
      return f1.loc.enumval == f2.loc.enumval;
    case FIELD_LOC_KIND_PHYSADDR:
      return f1.loc.physaddr == f2.loc.physaddr;
    case FIELD_LOC_KIND_PHYSNAME:
      return names_equal(f1.loc.physname, f2.loc.physname);
    case FIELD_LOC_KIND_DWARF_BLOCK:
      // The block record belongs to the DWARF reader; one record is one block.
      return f1.loc.dwarf_block == f2.loc.dwarf_block;
    default:
      raise_internal_error(zek_source_file, __LINE__,
                           "Unsupported field kind %d by check_types_equal",
                           static_cast<int>(f1.loc_kind));
  }
}

// Compares one pair, pushing the pairs of their parts.
bool check_types_equal(type *a, type *b, std::vector<type_pair> &worklist) {
  // Typedefs are stripped first, so a typedef equals the type it names. Unlike types_same, this
  // comparison includes the instance flags and goes on into the parts even when the names agree.
  a = check_typedef(a);
  b = check_typedef(b);
  if (a == b) return true;
  // The field counts must be found equal here, because the loop below indexes both types by A's
  // count.
  if (TYPE_CODE(a) != TYPE_CODE(b) || TYPE_LENGTH(a) != TYPE_LENGTH(b) ||
      TYPE_UNSIGNED(a) != TYPE_UNSIGNED(b) || TYPE_NOSIGN(a) != TYPE_NOSIGN(b) ||
      TYPE_ENDIANITY_NOT_DEFAULT(a) != TYPE_ENDIANITY_NOT_DEFAULT(b) ||
      TYPE_VARARGS(a) != TYPE_VARARGS(b) || TYPE_VECTOR(a) != TYPE_VECTOR(b) ||
      TYPE_NOTTEXT(a) != TYPE_NOTTEXT(b) || TYPE_INSTANCE_FLAGS(a) != TYPE_INSTANCE_FLAGS(b) ||
      TYPE_NFIELDS(a) != TYPE_NFIELDS(b))
    return false;
  if (!names_equal(TYPE_NAME(a), TYPE_NAME(b))) return false;
  // A range keeps bounds rather than ordinary fields, so its bounds are compared and no field
  // pairs are queued.
  if (TYPE_CODE(a) == TYPE_CODE_RANGE) {
    if (!range_bounds_equal(*TYPE_RANGE_DATA(a), *TYPE_RANGE_DATA(b))) return false;
  } else {
    for (int i = 0; i < TYPE_NFIELDS(a); ++i) {
      if (!fields_equal(TYPE_FIELD(a, i), TYPE_FIELD(b, i))) return false;
      // A true result means equal so far: the queued pairs must still pass before the two types
      // are known to be equal.
      worklist.emplace_back(TYPE_FIELD_TYPE(a, i), TYPE_FIELD_TYPE(b, i));
    }
  }
  // A missing target matches only another missing target, and the queue never receives a null
  // target.
  if (TYPE_TARGET_TYPE(a) != nullptr || TYPE_TARGET_TYPE(b) != nullptr) {
    if (TYPE_TARGET_TYPE(a) == nullptr || TYPE_TARGET_TYPE(b) == nullptr) return false;
    worklist.emplace_back(TYPE_TARGET_TYPE(a), TYPE_TARGET_TYPE(b));
  }
  return true;
}
}  // namespace

bool types_deeply_equal(type *a, type *b) {
  zek_assert_as(a != nullptr && b != nullptr, "type1 != NULL && type2 != NULL");
  if (a == b) return true;
  std::vector<type_pair> worklist{{a, b}};
  std::unordered_set<std::pair<const type *, const type *>, type_pair_hash> seen;
  while (!worklist.empty()) {
    type_pair p = worklist.back();
    worklist.pop_back();
    // A pair already seen is skipped, which is what ends the walk on cyclic types. For a node
    // struct with a "node *" field, the pointer's target brings back the first pair. Skipping
    // loses nothing, since an unequal pair would already have ended the walk.
    if (!seen.emplace(p.first, p.second).second) continue;
    if (!check_types_equal(p.first, p.second, worklist)) return false;
  }
  return true;
}

// Copies.

namespace {
// Maps a type being copied to its copy. The table hashes and compares old_type alone, so a lookup
// key can leave new_type null.
struct type_pair_entry {
  type *old_type;
  type *new_type;
};

hashval_t type_pair_hash_fn(const void *e) {
  return pointer_hash(static_cast<const type_pair_entry *>(e)->old_type);
}

int type_pair_eq_fn(const void *a, const void *b) {
  return static_cast<const type_pair_entry *>(a)->old_type ==
         static_cast<const type_pair_entry *>(b)->old_type;
}

// Must return zeroed memory, since the hash table reads a null slot as empty and obstack_alloc
// does not clear.
void *obstack_table_alloc(void *context, size_t count, size_t size) {
  void *p = obstack_alloc(static_cast<obstack *>(context), count * size);
  std::memset(p, 0, count * size);
  return p;
}

// Single blocks cannot be returned to an obstack out of order, so an array replaced when the table
// grows stays until the obstack is released.
void obstack_table_free(void *, void *) {}

// Names of deep copies live as long as the copy: on the architecture's
// obstack, so that the architecture's end frees them with the types.
const char *name_copy(zekarch *arch, const char *name) {
  return name ? zekarch_obstack_copy_string(arch, name) : nullptr;
}
}  // namespace

// The table and its entries live in the objfile's storage and no delete function is set. It must
// therefore be used while the objfile is still there. The initial size of 1 is only a starting
// point; the table grows as types are added.
htab *new_copied_types_table(objfile *of) {
  return htab_create_with_arg(1, type_pair_hash_fn, type_pair_eq_fn, nullptr,
                              type_objfile_hooks().storage(of), obstack_table_alloc,
                              obstack_table_free);
}

// Returns T itself when no objfile owns it, and otherwise a copy owned by the architecture. Each
// type is copied once per table, so shared and cyclic references keep their shape in the copy.
type *copy_type_recursive(objfile *of, type *t, htab *copied_types) {
  if (!TYPE_OBJFILE_OWNED(t)) return t;
  zek_assert_as(TYPE_OBJFILE(t) == of, "TYPE_OBJFILE (type) == objfile");

  type_pair_entry key{t, nullptr};
  void **slot = htab_find_slot(copied_types, &key, INSERT);
  if (*slot != nullptr) return static_cast<type_pair_entry *>(*slot)->new_type;

  zekarch *arch = get_type_arch(t);
  type *nt = alloc_type_arch(arch);
  auto *entry = static_cast<type_pair_entry *>(
      obstack_alloc(type_objfile_hooks().storage(of), sizeof(type_pair_entry)));
  // The entry must be in the table before any field or target is copied. A struct that points to
  // itself then finds its unfinished copy instead of recursing forever. The slot also has to be
  // filled first because nested insertions may move the table's array.
  entry->old_type = t;
  entry->new_type = nt;
  *slot = entry;

  *nt->main_type = *t->main_type;
  // The member-wise copy just above brought along the owner and pointers into the objfile's
  // storage. The steps from here on replace them one by one, so a pointer member added to
  // main_type needs its own step too.
  nt->main_type->flag_objfile_owned = 0;
  nt->main_type->owner.arch = arch;
  nt->main_type->name = name_copy(arch, TYPE_NAME(t));
  nt->instance_flags = t->instance_flags;
  nt->length = t->length;

  obstack *arch_ob = zekarch_own_obstack(arch);
  if (TYPE_CODE(t) == TYPE_CODE_RANGE) {
    auto *b =
        static_cast<range_bounds_record *>(obstack_alloc(arch_ob, sizeof(range_bounds_record)));
    *b = *TYPE_RANGE_DATA(t);
    TYPE_RANGE_DATA(nt) = b;
  } else if (TYPE_NFIELDS(t) > 0) {
    int n = TYPE_NFIELDS(t);
    // Zeroed memory leaves the type of a field null when the source field has none.
    TYPE_FIELDS(nt) = static_cast<type_field *>(type_obstack_zalloc(nt, sizeof(type_field) * n));
    for (int i = 0; i < n; ++i) {
      const type_field &from = TYPE_FIELD(t, i);
      type_field &to = TYPE_FIELD(nt, i);
      to.artificial = from.artificial;
      to.bitsize = from.bitsize;
      to.loc_kind = from.loc_kind;
      if (from.field_type) to.field_type = copy_type_recursive(of, from.field_type, copied_types);
      to.name = name_copy(arch, from.name);
      switch (from.loc_kind) {
        case FIELD_LOC_KIND_BITPOS:
        case FIELD_LOC_KIND_ENUMVAL:
        case FIELD_LOC_KIND_PHYSADDR:
          to.loc = from.loc;
          break;
        // The physical name is a string in the objfile's care, so it is duplicated, while the
        // numeric kinds above can be copied as they are.
        case FIELD_LOC_KIND_PHYSNAME:
          to.loc.physname = name_copy(arch, from.loc.physname);
          break;
        // The remaining kinds, DWARF blocks among them, have no copy rule and raise an internal
        // error.
        default:
          raise_internal_error(zek_source_file, __LINE__, "Unexpected type field location kind: %d",
                               static_cast<int>(from.loc_kind));
      }
    }
  }
  nt->main_type->dyn_prop_list = copy_dynamic_prop_list(arch_ob, t->main_type->dyn_prop_list);
  if (TYPE_TARGET_TYPE(t))
    TYPE_TARGET_TYPE(nt) = copy_type_recursive(of, TYPE_TARGET_TYPE(t), copied_types);

  switch (TYPE_SPECIFIC_FIELD(t)) {
    case TYPE_SPECIFIC_NONE:
      break;
    case TYPE_SPECIFIC_FUNC: {
      auto *f = static_cast<func_specific_record *>(
          type_obstack_zalloc(nt, sizeof(func_specific_record)));
      // The copy gets a record even when the source has none, so it then reads as all zeros.
      // Otherwise the calling convention and the noreturn flag are carried over.
      if (TYPE_FUNC_SPECIFIC(t)) {
        f->calling_convention = TYPE_FUNC_SPECIFIC(t)->calling_convention;
        f->is_noreturn = TYPE_FUNC_SPECIFIC(t)->is_noreturn;
      }
      TYPE_FUNC_SPECIFIC(nt) = f;
      break;
    }
    // The float format pointer already came across with the member-wise copy of main_type.
    case TYPE_SPECIFIC_FLOATFORMAT:
      break;
    case TYPE_SPECIFIC_CPLUS_STUFF:
      // The copy points at the shared default record, so the source's C++ details do not carry
      // over. The cast only fits the member's type; nothing may be written through it.
      TYPE_CPLUS_SPECIFIC(nt) = const_cast<cplus_struct_info *>(&cplus_struct_default);
      break;
    case TYPE_SPECIFIC_VAZA_STUFF:
      nt->main_type->type_specific.vaza_stuff = const_cast<vaza_aux_record *>(&vaza_aux_default);
      break;
    case TYPE_SPECIFIC_SELF_TYPE:
      // Goes through the same table, so a method type and its class end up referring to each
      // other's copies.
      nt->main_type->type_specific.self_type =
          copy_type_recursive(of, t->main_type->type_specific.self_type, copied_types);
      break;
    default:
      zek_assert_not_reached("bad type_specific_kind");
  }
  return nt;
}

// Settings.

namespace {
void show_overload_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Debugging of C++ overloading is %s.\n", value);
}

void show_strict_type_checking(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Strict type checking is %s.\n", value);
}

void show_opaque_type_resolution(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file,
               "Resolution of opaque struct/class/union types (if set before loading symbols) is "
               "%s.\n",
               value);
}
}  // namespace

// Registers the three settings with the addresses of their variables, so a set command takes
// effect on the next read. The overload setting goes on the debug lists, type on the check lists,
// and opaque-type-resolution directly on the main set and show lists.
void init_type_settings() {
  add_setshow_zuinteger_setting(
      "overload", class_support, &settings().overload_debug, "Set debugging of C++ overloading.",
      "Show debugging of C++ overloading.", "When enabled, ranking of the functions is displayed.",
      nullptr, show_overload_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_boolean_setting("type", class_support, &settings().strict_type_checking,
                              "Set strict type checking.", "Show strict type checking.", nullptr,
                              nullptr, show_strict_type_checking, &cli_lists.setchecklist,
                              &cli_lists.showchecklist);
  add_setshow_boolean_setting(
      "opaque-type-resolution", class_support, &opaque_type_resolution(),
      "Set resolution of opaque struct/class/union types (if set before loading symbols).",
      "Show resolution of opaque struct/class/union types (if set before loading symbols).",
      nullptr, nullptr, show_opaque_type_resolution, &cli_lists.setlist, &cli_lists.showlist);
}
