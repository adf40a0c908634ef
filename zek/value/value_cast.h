// Casts between types (C++ class casts through the bases included) and
// assignment through every kind of lvalue.
#pragma once

#include "zek/value/value.h"

// Casts.
value *value_cast(type *t, value *v);
value *value_cast_pointers(type *pointer_type, value *v, int subclass_check);
value *value_cast_reinterpret(type *t, value *v);
value *value_cast_dynamic(type *t, value *v);
value *value_complex_literal(value *real, value *imag, type *complex_type);

// Assignment.
value *value_assign(value *toval, value *fromval);
