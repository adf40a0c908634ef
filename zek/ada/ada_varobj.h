// Ada variable objects: how many children an Ada value has and what each
// child is (name, value, type, path expression), so that arrays with any
// index type, records with wrapper components and variant parts, tagged
// records and accesses show as the Ada programmer sees them.  Every
// operation works on a (value, type) pair whose value may be absent.
#pragma once

#include <string>

#include "zek/value/varobj.h"

struct type;
struct value;

extern const varobj_lang_ops ada_varobj_ops;

int ada_varobj_child_count(value *parent_value, type *parent_type);

// Fills the outputs asked for (any may be null); a path expression needs
// the parent's.
void ada_varobj_describe_child(value *parent_value, type *parent_type, const char *parent_name,
                               const char *parent_path_expr, int child_index,
                               std::string *child_name, value **child_value, type **child_type,
                               std::string *child_path_expr);
