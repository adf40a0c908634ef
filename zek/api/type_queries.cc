// What the front ends ask of types: see type_queries.h.
#include "zek/api/type_queries.h"

#include "zek/lang/cp_abi.h"
#include "zek/value/type_compare.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_ops.h"

// Passes the front ends' questions about types on to the type and value layers; only
// object_runtime_type() decides anything itself.
bool types_alike(type *a, type *b) { return types_same(a, b); }

bool types_equal_deeply(type *a, type *b) { return types_deeply_equal(a, b); }

type *object_runtime_type(value *v) {
  type *t = check_typedef(value_type(v));
  int full = 0, using_enc = 0;
  int code = TYPE_CODE(t);
  // A pointer or reference counts only if its target, typedefs stripped, is a struct. A struct
  // value takes the branch below, and anything else, such as an int or a pointer to int, gives
  // null.
  if ((code == TYPE_CODE_PTR || code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF) &&
      TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) == TYPE_CODE_STRUCT) {
    LONGEST top = 0;
    return value_rtti_pointer_type(v, &full, &top, &using_enc);
  }
  if (code == TYPE_CODE_STRUCT) {
    int64_t offset = 0;
    return value_runtime_class_type(v, &full, &offset, &using_enc);
  }
  return nullptr;
}

htab *new_type_copy_table(objfile *of) { return new_copied_types_table(of); }

type *copy_type_out_of(objfile *of, type *t, htab *copied) {
  return copy_type_recursive(of, t, copied);
}
