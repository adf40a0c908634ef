// How the front ends show values in their listings: see value_display.h.
#include "zek/api/value_display.h"

#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/valprint.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"

bool simple_listing_shows(type *t) {
  t = check_typedef(t);
  return TYPE_CODE(t) != TYPE_CODE_ARRAY && TYPE_CODE(t) != TYPE_CODE_STRUCT &&
         TYPE_CODE(t) != TYPE_CODE_UNION;
}

bool listing_skips_unavailable(value *v) {
  if (value_fully_unavailable(v)) return true;
  return scalar_type_for_print(value_type(v)) &&
         !value_bytes_available(v, 0, static_cast<LONGEST>(TYPE_LENGTH(value_type(v))));
}

type *signed_integer_type(zekarch *arch, int bytes) {
  const builtin_types *b = arch_builtin_types(arch);
  switch (bytes) {
    case 2:
      return b->bt_int16;
    case 4:
      return b->bt_int32;
    case 8:
      return b->bt_int64;
    default:
      return b->bt_int8;
  }
}
