// The markers with a type's value flags: the flags need the type system,
// the printing is the support floor's.
#include "zek/types/type_annotate.h"

#include "zek/types/types.h"

const char *annotation_value_flags(type *t) {
  t = check_typedef(t);
  return TYPE_CODE(t) == TYPE_CODE_PTR &&
                 TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) != TYPE_CODE_VOID
             ? "*"
             : "-";
}

void annotation_field_begin(type *t) {
  print_annotation_marker('2', "field-begin %s", annotation_value_flags(t));
}
void annotation_arg_value(type *t) {
  print_annotation_marker('2', "arg-value %s", annotation_value_flags(t));
}
void annotation_array_section_begin(int first_index, type *element_type) {
  print_annotation_marker('2', "array-section-begin %d %s", first_index,
                          annotation_value_flags(element_type));
}
