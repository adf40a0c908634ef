// Members of structure, union and class values found by name: data
// members (also in anonymous members and base classes), methods matched
// against arguments, Class::name references, class casts, scoped enum
// constants and destructor names.
#pragma once

#include <vector>

#include "zek/value/exp_opcode.h"
#include "zek/value/value.h"

struct fn_fieldlist;
struct language_defn;

void search_struct_field_in(const char *name, value *object, LONGEST offset, type *class_type,
                            int looking_for_baseclass, value **result, LONGEST *last_boffset,
                            type *outermost_type);
// The method of that name fitting the arguments, null when no method has
// the name, or method_mismatch_marker() when one does but none fits.
value *search_struct_method_in(const char *name, value **object, std::vector<value *> *args,
                               LONGEST offset, int *static_memfuncp, type *class_type);
value *method_mismatch_marker();
value *value_struct_member(value **object, std::vector<value *> *args, const char *name,
                           int *static_memfuncp, const char *kind);
value *value_struct_member_at_bitpos(value **object, LONGEST bitpos, type *field_type,
                                     const char *kind);
value *value_aggregate_elt(type *curtype, const char *name, type *expected_type, int want_address,
                           noside mode);
value *value_struct_elt_for_reference(type *domain, LONGEST offset, type *curtype, const char *name,
                                      type *intype, int want_address, noside mode);
value *namespace_member_value(type *curtype, const char *name, int want_address, noside mode);
bool base_class_offset_search(type *class_type, type *base_type, value *v, LONGEST *boffset,
                              bool *isvirt);
value *value_method_field(value **objp, fn_fieldlist *list, int index, type *class_type,
                          LONGEST offset);
value *value_cast_structs(type *t, value *v);
value *enum_constant_from_type(type *enum_type, const char *name);
bool destructor_name_matches(const char *name, type *class_type);

// The language's `this' (or `self') in the selected frame; the quiet form
// gives null instead of an error.
value *value_this_in_frame(const language_defn *lang);
value *value_this_in_frame_quiet(const language_defn *lang);
