// Type handles of the front ends: see types.h.
#include "zek/api/types.h"

#include "zek/api/value_display.h"
#include "zek/types/types.h"

const char *type_ref::name() const { return TYPE_NAME(type_); }

uint64_t type_ref::size() const { return TYPE_LENGTH(check_typedef(type_)); }

type_ref type_ref::strip_typedefs() const { return type_ref(check_typedef(type_)); }

std::string type_ref::text() const { return type_text(type_); }
