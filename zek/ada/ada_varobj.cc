// Ada variable objects over (value, type) pairs: the pair is first made
// printable (descriptors and packed arrays as plain arrays, records fixed
// for their object), accesses to records are followed and tagged objects
// seen as their actual type; then arrays have one child per index, records
// one per shown component (wrappers inline, variant parts left out) and
// accesses one designated child.
#include "zek/ada/ada_varobj.h"

#include <climits>
#include <cstring>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_components.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_names.h"
#include "zek/ada/ada_packed.h"
#include "zek/ada/ada_scalars.h"
#include "zek/ada/ada_tags.h"
#include "zek/support/ui_file.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

// Describes the children of an Ada value for the variable objects, working them out anew on every
// request and keeping no state. The slots in ada_varobj_ops unpack a varobj and mostly go through
// ada_varobj_child_count and ada_varobj_describe_child. Both decode the pair and then prepare it
// in the same way, which is why a child index below the count finds its child. A null value means
// that just the type is known; a failed read usually drops the value and keeps the type, so
// children can still be named and typed.
constexpr char zek_source_file[] = "zek/ada-varobj";

bool is_record(type *t) {
  return t && (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION);
}

// A name cut at its first "___" (alignment and other encoding suffixes).
std::string cut_name(const char *name) {
  return name ? std::string(name, ada_name_prefix_length(name)) : std::string();
}

// An access to an unconstrained array, or a thin pointer to one: shown as
// an access with the array as its one child.
bool is_array_access(type *t) {
  // A thin pointer has a pointer as its resolved type, which tells it from the other descriptors.
  return t && ada_is_array_descriptor(t) &&
         (ada_is_unconstrained_array_access(t) || TYPE_CODE(check_typedef(t)) == TYPE_CODE_PTR);
}

// The printable form of a type without a value.  A descriptor that is no
// access stands for its array (its fields are no components to show).
type *decoded_type(type *t) {
  if (t && ada_is_array_descriptor(t) && !is_array_access(t))
    if (type *array = ada_simple_array_type_of(t)) return array;
  return ada_decoded_type(t);
}

// The pair in its printable form; a value that cannot be had is dropped.
void decode(value **v, type **t) {
  if (*v == nullptr) {
    *t = decoded_type(*t);
    return;
  }
  // The value's own type replaces the one passed in, which matters just when there is no value.
  type *vt = value_type(*v);
  try {
    value *x = *v;
    if (is_array_access(vt)) {
      x = ada_array_to_simple_pointer(x);
      if (x == nullptr) {
        // A null access: its designated array is known by type only.
        *v = nullptr;
        *t = vt;
        // The type stays the access type, so the pair still counts as an array access with one
        // child, and dereference takes the child's type from it.
        return;
      }
    } else {
      x = ada_decoded_value(x);
    }
    *v = x;
    *t = check_typedef(value_type(x));
  } catch (const zek_exception_error &) {
    *v = nullptr;
    *t = decoded_type(vt);
  }
}

// The designated child of an access.
void dereference(value *v, type *t, value **child_value, type **child_type) {
  // Only a pair without a value is still a descriptor here.
  if (ada_is_array_descriptor(t)) {
    *child_value = nullptr;
    *child_type = ada_simple_array_type_of(t);
    return;
  }
  // The type may be a typedef, and the target type is read from the pointer below it.
  type *pointer = check_typedef(t);
  // A null pointer and a failed dereference end the same way: the child has no value, and its type
  // is the pointer's declared target.
  if (v) {
    try {
      if (value_to_address(v) != 0) {
        *child_value = ada_dereference_pointer(v);
        *child_type = value_type(*child_value);
        return;
      }
    } catch (const zek_exception_error &) {
    }
  }
  *child_value = nullptr;
  *child_type = TYPE_TARGET_TYPE(pointer);
}

// Makes an access to a record stand for the record, so that its components are its children
// without a step in between; other accesses keep their single child. The pointer is followed
// before the tag is looked at, because the tag belongs to the designated object.
void prepare_for_children(value **v, type **t) {
  type *real = check_typedef(*t);
  if (TYPE_CODE(real) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(real)) {
    type *target = check_typedef(TYPE_TARGET_TYPE(real));
    if (is_record(target) && !ada_is_array_descriptor(real) &&
        !ada_is_constrained_packed_array(target)) {
      value *cv = nullptr;
      type *ct = nullptr;
      dereference(*v, *t, &cv, &ct);
      *v = cv;
      *t = ct;
    }
  }
  // The tag is read from the object, so a value is needed. If that fails, the pair keeps its
  // declared type and shows that type's components.
  if (*v && ada_has_tag_field(*t, true) && is_record(check_typedef(value_type(*v)))) {
    try {
      *v = ada_tagged_value_of(ada_value_at_base_address(*v));
      *t = value_type(*v);
    } catch (const zek_exception_error &) {
    }
  }
}

bool has_dynamic_index(type *array) {
  type *index = TYPE_INDEX_TYPE(array);
  // An index that is not a range has no stored bounds to look at and counts as fixed.
  if (!index || TYPE_CODE(index) != TYPE_CODE_RANGE) return false;
  return TYPE_RANGE_DATA(index)->low.kind != PROP_CONST ||
         TYPE_RANGE_DATA(index)->high.kind != PROP_CONST;
}

int array_child_count(value *v, type *array) {
  array = check_typedef(array);
  // Bounds that depend on data are unknown without a value, so no children are promised.
  if (!v && has_dynamic_index(array)) return 0;
  int64_t low = 0, high = 0;
  if (!array_type_bounds(array, &low, &high)) {
    report_warning("unable to get bounds of array, assuming null array");
    return 0;
  }
  if (high < low) return 0;
  // Subtracted as unsigned numbers, since a wide range would overflow the signed type: 3 .. 7
  // gives 5. The count is capped because child numbers are ints.
  uint64_t count = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
  return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

// A component of a record pair: its value when the record has one, and
// its type.
void field_pair(value *v, type *t, int n, value **fv, type **ft) {
  *fv = nullptr;
  *ft = TYPE_FIELD_TYPE(t, n);
  // Without a value the component's declared type, set above, is the answer.
  if (!v) return;
  try {
    *fv = value_primitive_field(v, 0, n, t);
    *ft = value_type(*fv);
  } catch (const zek_exception_error &) {
    *fv = nullptr;
  }
}

bool is_tagged(type *t) { return ada_has_tag_field(t, false); }

// Declared ahead because the two counting functions call each other: a record counts its untagged
// wrappers through child_count.
int struct_child_count(value *v, type *t);

int child_count(value *v, type *t) {
  // V and T are this function's own copies, so the caller's pair stays unchanged.
  decode(&v, &t);
  prepare_for_children(&v, &t);
  // Tested before the type code, since an access to an array may resolve to several kinds of type.
  // A null access has its one child too.
  if (is_array_access(t)) return 1;
  type *real = check_typedef(t);
  switch (TYPE_CODE(real)) {
    case TYPE_CODE_ARRAY:
      return array_child_count(v, real);
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
      return struct_child_count(v, real);
    case TYPE_CODE_PTR: {
      type *target = TYPE_TARGET_TYPE(real) ? check_typedef(TYPE_TARGET_TYPE(real)) : nullptr;
      // Nothing can be shown behind a pointer to a function, to void or to an unknown type.
      return !target || TYPE_CODE(target) == TYPE_CODE_FUNC || TYPE_CODE(target) == TYPE_CODE_VOID
                 ? 0
                 : 1;
    }
    default:
      return 0;
  }
}

int struct_child_count(value *v, type *t) {
  t = check_typedef(t);
  zek_assert_as(is_record(t),
                "type->code () == TYPE_CODE_STRUCT || type->code () == TYPE_CODE_UNION");
  int n = 0;
  for (int i = 0; i < TYPE_NFIELDS(t); i++) {
    if (ada_field_is_hidden(t, i)) continue;
    // A wrapper is no child itself but adds its own: a record with a, a wrapper holding b and c,
    // and d has four children.
    if (ada_field_is_wrapper(t, i)) {
      value *fv = nullptr;
      type *ft = nullptr;
      field_pair(v, t, i, &fv, &ft);
      // A tagged wrapper is counted as it stands: fixing would turn it
      // back into the parent's own type.
      n += is_tagged(ft) ? struct_child_count(fv, ft) : child_count(fv, ft);
      continue;
    }
    if (ada_field_is_variant_part(t, i)) continue;
    n++;
  }
  return n;
}

// Where the answers about a child go. Any of the pointers may be null, which means that the caller
// does not want that answer and the work for it can be left out.
struct child_out {
  std::string *name;
  struct value **value;
  struct type **type;
  std::string *path;
};

void describe_child(value *v, type *t, const char *parent_name, const char *parent_path, int n,
                    child_out out);

// Child N of a record pair: false when the record has fewer children.
bool describe_struct_child(value *v, type *t, const char *parent_name, const char *parent_path,
                           int n, child_out out) {
  t = check_typedef(t);
  zek_assert_as(is_record(t),
                "type->code () == TYPE_CODE_STRUCT || type->code () == TYPE_CODE_UNION");
  // AT is the number of the next child to be met. The fields skipped must be the ones
  // struct_child_count skips, or the numbers would name different components.
  int at = 0;
  for (int i = 0; i < TYPE_NFIELDS(t); i++) {
    if (ada_field_is_hidden(t, i)) continue;
    value *fv = nullptr;
    type *ft = nullptr;
    if (ada_field_is_wrapper(t, i)) {
      field_pair(v, t, i, &fv, &ft);
      bool tagged = is_tagged(ft);
      int block = tagged ? struct_child_count(fv, ft) : child_count(fv, ft);
      // For a, a wrapper holding b and c, and d, child 2 meets the wrapper with AT at 1 and
      // becomes its child 1, which is c. For child 3, 3 - 1 is not below 2, so AT moves on to 3
      // and d matches. The wrapper passes the parent's path on unchanged, as it does not show in
      // Ada source.
      if (n - at < block) {
        if (tagged) return describe_struct_child(fv, ft, parent_name, parent_path, n - at, out);
        describe_child(fv, ft, parent_name, parent_path, n - at, out);
        return true;
      }
      at += block;
      continue;
    }
    if (ada_field_is_variant_part(t, i)) continue;
    if (at == n) {
      std::string name = cut_name(TYPE_FIELD_NAME(t, i));
      if (out.name) *out.name = name;
      // For a name or a path alone, the matching component is not read.
      if (out.value || out.type) field_pair(v, t, i, &fv, &ft);
      if (out.value) *out.value = fv;
      if (out.type) *out.type = ft;
      // The parent's path is put in parentheses, so that it stays one operand whatever expression
      // it is: (p).count.
      if (out.path) *out.path = std::string("(") + parent_path + ")." + name;
      return true;
    }
    at++;
  }
  return false;
}

void describe_array_child(value *v, type *array, const char *parent_path, int n, child_out out) {
  array = check_typedef(array);
  type *index_type = TYPE_INDEX_TYPE(array);
  // Children count from 0 and indexes from the lower bound: with bounds 3 .. 7, child 2 is index 5
  // and is named "5".
  int64_t index = ada_discrete_type_low_bound(index_type) + n;
  string_file image;
  ada_print_scalar(index_type, index, &image);
  if (out.name) *out.name = image.string();
  value *element = nullptr;
  if (v && (out.value || out.type)) {
    // An element that cannot be had leaves its value null, and the type then comes from the
    // array's declaration.
    try {
      value *index_value = value_from_integer(index_type, index);
      element = ada_subscript_value(v, 1, &index_value);
    } catch (const zek_exception_error &) {
      element = nullptr;
    }
  }
  if (out.value) *out.value = element;
  if (out.type) *out.type = element ? value_type(element) : TYPE_TARGET_TYPE(array);
  if (out.path) {
    type *base = ada_range_base_type(index_type);
    // Ada lets several enumerations share a literal name, so the path qualifies it with its type,
    // as in (a)(color'(red)). Without a type name the plain index must do.
    if ((TYPE_CODE(base) == TYPE_CODE_ENUM || TYPE_CODE(base) == TYPE_CODE_BOOL) &&
        TYPE_NAME(base)) {
      std::string type_name = cut_name(ada_decode_name(TYPE_NAME(base)).c_str());
      *out.path = std::string("(") + parent_path + ")(" + type_name + "'(" + image.string() + "))";
    } else {
      *out.path = std::string("(") + parent_path + ")(" + image.string() + ")";
    }
  }
}

void describe_pointer_child(value *v, type *t, const char *parent_name, const char *parent_path,
                            child_out out) {
  if (out.name) *out.name = std::string(parent_name ? parent_name : "") + ".all";
  if (out.value || out.type) {
    value *cv = nullptr;
    type *ct = nullptr;
    dereference(v, t, &cv, &ct);
    if (out.value) *out.value = cv;
    if (out.type) *out.type = ct;
  }
  if (out.path) *out.path = std::string("(") + parent_path + ").all";
}

void describe_child(value *v, type *t, const char *parent_name, const char *parent_path, int n,
                    child_out out) {
  // A path is built on the parent's, so asking for one without giving the parent's path is an
  // error in the caller.
  zek_assert_as(out.path == nullptr || parent_path != nullptr,
                "child_path_expr == NULL || parent_path_expr != NULL");
  decode(&v, &t);
  prepare_for_children(&v, &t);
  // The outputs are emptied first, so whatever is not filled in below does not keep an earlier
  // answer.
  if (out.name) out.name->clear();
  if (out.value) *out.value = nullptr;
  if (out.type) *out.type = nullptr;
  if (out.path) out.path->clear();
  type *real = check_typedef(t);
  // Array accesses are sorted out before arrays and records, because a descriptor's resolved type
  // may look like one of those.
  if (is_array_access(t) || TYPE_CODE(real) == TYPE_CODE_PTR) {
    describe_pointer_child(v, t, parent_name, parent_path, out);
  } else if (TYPE_CODE(real) == TYPE_CODE_ARRAY) {
    describe_array_child(v, real, parent_path, n, out);
  } else if (is_record(real)) {
    // The record has no child N. The caller must keep N below the count, so this is reported as an
    // internal error.
    if (!describe_struct_child(v, real, parent_name, parent_path, n, out))
      raise_internal_error(zek_source_file, __LINE__, "unexpected code path");
  } else if (out.name) {
    *out.name = "???";
  }
}

// --- the table's slots ---------------------------------------------------------------

int number_of_children_op(const varobj *var) {
  return ada_varobj_child_count(var->value.get(), var->type);
}

std::string variable_name_op(const varobj *var) { return var->name; }

std::string child_name_op(const varobj *parent, int index) {
  std::string name;
  // The null parent path is allowed because no path is asked for.
  ada_varobj_describe_child(parent->value.get(), parent->type, parent->name.c_str(), nullptr, index,
                            &name, nullptr, nullptr, nullptr);
  return name;
}

std::string child_path_expr_op(const varobj *child) {
  const varobj *parent = child->parent;
  // The parent's path is obtained first, as the child's is an extension of it.
  std::string parent_path = varobj_get_path_expr(parent);
  std::string path;
  ada_varobj_describe_child(parent->value.get(), parent->type, parent->name.c_str(),
                            parent_path.c_str(), child->index, nullptr, nullptr, nullptr, &path);
  return path;
}

value *child_value_op(const varobj *parent, int index) {
  value *v = nullptr;
  ada_varobj_describe_child(parent->value.get(), parent->type, parent->name.c_str(), nullptr, index,
                            nullptr, &v, nullptr, nullptr);
  return v;
}

type *child_type_op(const varobj *parent, int index) {
  type *t = nullptr;
  ada_varobj_describe_child(parent->value.get(), parent->type, parent->name.c_str(), nullptr, index,
                            nullptr, nullptr, &t, nullptr);
  return t;
}

std::string value_text_op(const varobj *var, varobj_display_formats format) {
  value *v = var->value.get();
  type *t = var->type;
  if (!t && !v) return "";
  // The pair is decoded but not prepared, so an access to a record shows its own text here
  // although its children are the record's components.
  decode(&v, &t);
  type *real = check_typedef(t);
  if (is_record(real)) return "{...}";
  if (TYPE_CODE(real) == TYPE_CODE_ARRAY) {
    std::string count = "[" + std::to_string(array_child_count(v, real)) + "]";
    // A string in the natural format shows its text after the count, as in [3] "abc"; in other
    // formats the count stands alone.
    if (v && ada_is_string(real) && format == FORMAT_NATURAL)
      return count + " " + varobj_value_text(v, format, nullptr);
    return count;
  }
  if (!v) return "";
  return varobj_value_text(v, format, nullptr);
}

bool value_is_changeable_op(const varobj *var) {
  // A value's own type is preferred to the recorded one.
  type *t = var->value ? value_type(var->value.get()) : var->type;
  if (t) {
    type *real = check_typedef(t);
    // A reference is looked through, so a reference to a string is judged like the string.
    if ((TYPE_CODE(real) == TYPE_CODE_REF || TYPE_CODE(real) == TYPE_CODE_RVALUE_REF) &&
        TYPE_TARGET_TYPE(real))
      t = TYPE_TARGET_TYPE(real);
    // These show a value of their own besides having children, so an update has to compare them.
    if (is_array_access(t) || ada_is_string(t)) return true;
  }
  return default_value_is_changeable(var);
}

bool value_has_mutated_op(const varobj *var, value *new_value, type *new_type) {
  // Comparing the counts first is cheaper than comparing names and settles most changes of shape.
  if (ada_varobj_child_count(new_value, new_type) != var->num_children) return true;
  size_t size = var->children.size();
  // A negative bound stands for no selected range, and all the children are then compared. The end
  // is cut to the number of children there are.
  size_t from = var->from < 0 || var->to < 0 ? 0 : static_cast<size_t>(var->from);
  size_t to = var->from < 0 || var->to < 0 ? size : static_cast<size_t>(var->to);
  if (to > size) to = size;
  for (size_t i = from; i < to; i++) {
    const varobj *child = var->children[i];
    // Places without a child object have no name to compare.
    if (child == nullptr) continue;
    std::string name;
    ada_varobj_describe_child(new_value, new_type, var->name.c_str(), nullptr, static_cast<int>(i),
                              &name, nullptr, nullptr, nullptr);
    // The count can stay the same while the children change: bounds moving from 1 .. 3 to 2 .. 4
    // keep three children but rename them.
    if (name != child->name) return true;
  }
  return false;
}

bool is_path_expr_parent_op(const varobj *var) { return c_varobj_ops.is_path_expr_parent(var); }

}  // namespace

int ada_varobj_child_count(value *parent_value, type *parent_type) {
  if (!parent_value && !parent_type) return 0;
  return child_count(parent_value, parent_type);
}

void ada_varobj_describe_child(value *parent_value, type *parent_type, const char *parent_name,
                               const char *parent_path_expr, int child_index,
                               std::string *child_name, value **child_value, type **child_type,
                               std::string *child_path_expr) {
  child_out out{child_name, child_value, child_type, child_path_expr};
  // With neither value nor type there is nothing to describe, and each requested output is emptied
  // so that the caller reads no old contents.
  if (!parent_value && !parent_type) {
    if (child_name) child_name->clear();
    if (child_value) *child_value = nullptr;
    if (child_type) *child_type = nullptr;
    if (child_path_expr) child_path_expr->clear();
    return;
  }
  describe_child(parent_value, parent_type, parent_name, parent_path_expr, child_index, out);
}

// The slots are filled by position, so their order must match the members of varobj_lang_ops.
const varobj_lang_ops ada_varobj_ops = {
    number_of_children_op, variable_name_op,       child_name_op, child_path_expr_op,
    child_value_op,        child_type_op,          value_text_op, value_is_changeable_op,
    value_has_mutated_op,  is_path_expr_parent_op,
};
