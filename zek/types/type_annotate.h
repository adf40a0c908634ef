// The annotation markers that end with the value flags of a type; the rest
// of the markers are in zek/support/annotate.h.
#pragma once

#include "zek/support/annotate.h"

struct type;

// The value flags of a type that some markers end with: "*" for a pointer
// to something that is not void, else "-".
const char *annotation_value_flags(type *t);
void annotation_field_begin(type *t);
void annotation_arg_value(type *t);
void annotation_array_section_begin(int first_index, type *element_type);
