// Type comparison (same type, deep structural equality, class distance),
// the conversion ranks overload resolution sorts candidates by, and the
// type copies: a shallow one for dynamic resolution, a deep one into
// architecture storage for values that outlive their object file.
#pragma once

#include <cstdint>
#include <vector>

struct type;
struct value;
struct objfile;
struct htab;

// Lower is better; `rank` decides and `subrank` breaks ties.
struct conversion_rank {
  short rank;
  short subrank;
};
using badness_vector = std::vector<conversion_rank>;

extern const conversion_rank EXACT_MATCH_BADNESS;
extern const conversion_rank REFERENCE_SEE_THROUGH_BADNESS;
extern const conversion_rank INTEGER_PROMOTION_BADNESS;
extern const conversion_rank FLOAT_PROMOTION_BADNESS;
extern const conversion_rank BASE_PTR_CONVERSION_BADNESS;
extern const conversion_rank CV_CONVERSION_BADNESS;
extern const conversion_rank INTEGER_CONVERSION_BADNESS;
extern const conversion_rank FLOAT_CONVERSION_BADNESS;
extern const conversion_rank INT_FLOAT_CONVERSION_BADNESS;
extern const conversion_rank VOID_PTR_CONVERSION_BADNESS;
extern const conversion_rank BASE_CONVERSION_BADNESS;
extern const conversion_rank REFERENCE_CONVERSION_BADNESS;
extern const conversion_rank NULL_POINTER_CONVERSION_BADNESS;
extern const conversion_rank BOOL_CONVERSION_BADNESS;
extern const conversion_rank NS_INTEGER_POINTER_CONVERSION_BADNESS;
extern const conversion_rank NS_POINTER_CONVERSION_BADNESS;
extern const conversion_rank INCOMPATIBLE_TYPE_BADNESS;
extern const conversion_rank TOO_FEW_PARAMS_BADNESS;
extern const conversion_rank LENGTH_MISMATCH_BADNESS;

enum : short {
  CV_CONVERSION_CONST = 1,
  CV_CONVERSION_VOLATILE = 2,
  REFERENCE_CONVERSION_RVALUE = 1,
  REFERENCE_CONVERSION_CONST_LVALUE = 2,
};

bool types_same(type *a, type *b);
bool types_deeply_equal(type *a, type *b);
bool class_types_same(type *a, type *b);
int distance_to_ancestor(type *base, type *dclass, bool public_only);
bool is_ancestor(type *base, type *dclass);
bool is_public_ancestor(type *base, type *dclass);
bool is_unique_ancestor(type *base, value *val);
bool integer_types_same_name(const char *first, const char *second);

conversion_rank sum_ranks(conversion_rank a, conversion_rank b);
int compare_ranks(conversion_rank a, conversion_rank b);
int compare_badness(const badness_vector &a, const badness_vector &b);
conversion_rank rank_one_type(type *parm, type *arg, value *val);
badness_vector rank_function(const std::vector<type *> &parms, const std::vector<value *> &args);

htab *new_copied_types_table(objfile *of);
type *copy_type_recursive(objfile *of, type *t, htab *copied_types);

// "set debug overload" and "set check type".
unsigned &overload_debug();
bool &strict_type_checking();
// Registers those two and "opaque-type-resolution".
void init_type_settings();
