// C++ overload resolution: candidate methods and free functions ranked
// against the arguments, the champion chosen and classified; and the
// "overload-resolution" setting.
#pragma once

#include <vector>

#include "zek/value/type_compare.h"
#include "zek/value/exp_opcode.h"
#include "zek/value/value.h"

struct symbol;
struct fn_field;
struct fn_fieldlist;

enum oload_search_type { OLOAD_FUNCTION = 0, OLOAD_METHOD = 1, OLOAD_BOTH = 2 };
enum oload_classification { MATCH_STANDARD = 0, MATCH_NON_STANDARD = 1, MATCH_INCOMPATIBLE = 2 };

// Chooses among the overloads of NAME (or of FSYM's name) for ARGS.
// Returns 0 for a standard match, 10 for a non-standard one; an
// incompatible best match is an error.  *OBJP, when given, may be adjusted
// to the subobject the chosen method belongs to.
int find_overload_match(const std::vector<value *> &args, const char *name,
                        oload_search_type method, value **objp, symbol *fsym, value **valp,
                        symbol **symp, int *staticp, bool no_adl, noside mode);

// The champion among exactly one of the candidate lists; -1 when there
// are no candidates.
int find_oload_champ(const std::vector<value *> &args, size_t num_fns, fn_field *methods,
                     symbol **functions, badness_vector *oload_champ_bv);
oload_classification classify_overload_match(const badness_vector &oload_champ_bv, int nargs,
                                             int static_offset);

// The overloads of the method NAME in the object's class or the nearest
// base declaring it (null when none), with that class and its offset.
void collect_method_list(value **argp, const char *method, LONGEST offset, type *class_type,
                         fn_fieldlist **methods, type **basetype, LONGEST *boffset);

// "set overload-resolution".
bool &overload_resolution();
void valops_settings_init();
