// Members of structure, union and class values found by name: data
// members (also in anonymous members and base classes), class casts, and
// enumerators of scoped enums.
#pragma once

#include <vector>

#include "zek/value/value.h"

void search_struct_field_in(const char *name, value *object, LONGEST offset, type *class_type,
                            int looking_for_baseclass, value **result, LONGEST *last_boffset,
                            type *outermost_type);
value *value_struct_member(value **object, std::vector<value *> *args, const char *name,
                           int *static_memfuncp, const char *kind);
value *value_cast_structs(type *t, value *v);
value *enum_constant_from_type(type *enum_type, const char *name);
