// The C and C++ variable-object operations: children of arrays, structures,
// unions and pointers (through pointers to aggregates), their names, values,
// types and path expressions; C++ adds base classes and the "public",
// "private" and "protected" pseudo-children of classes.
#include <string>

#include "zek/types/types.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/varobj.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zek/c-varobj";

const char anonymous_struct_name[] = "<anonymous struct>";
const char anonymous_union_name[] = "<anonymous union>";

// Follows a pointer to a structure or union (dereferencing the value) and,
// when asked, moves to the value's run-time type.
void adjust_value_for_child_access(value **v, type **t, bool *was_ptr, bool lookup_actual_type) {
  zek_assert_as(t && *t, "type && *type");
  if (was_ptr) *was_ptr = false;
  *t = check_typedef(*t);
  zek_assert_as(TYPE_CODE(*t) != TYPE_CODE_REF && TYPE_CODE(*t) != TYPE_CODE_RVALUE_REF,
                "!TYPE_IS_REFERENCE (*type)");
  // One pointer level at most is followed. An `S *` is replaced by `S`, so its fields become
  // direct children, while an `S **` stays a pointer and gets a single child, the `S *`.
  if (TYPE_CODE(*t) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(*t)) {
    type *target = check_typedef(TYPE_TARGET_TYPE(*t));
    if (TYPE_CODE(target) == TYPE_CODE_STRUCT || TYPE_CODE(target) == TYPE_CODE_UNION) {
      // The value is optional: callers that only need the type pass a null `v`, and a variable
      // object may hold no value at all.
      if (v && *v) {
        try {
          *v = value_dereference(*v);
        } catch (const zek_exception_error &ex) {
          // When the dereference fails, only the value is dropped. The type still moves on to the
          // target, so the children of a bad pointer can still be counted and named, just without
          // values.
          pass_on_target_closed(ex);
          *v = nullptr;
        }
      }
      *t = target;
      // Set from the type alone, even if the dereference failed, so paths still use "->".
      if (was_ptr) *was_ptr = true;
    }
  }
  // This runs after the pointer step, so the run-time type is that of the object pointed to.
  // Without a value there is nothing to inspect and the declared type stays.
  if (lookup_actual_type && v && *v) {
    bool found = false;
    type *real = value_display_type(*v, true, &found);
    if (found && real) {
      *t = real;
      *v = value_cast(real, *v);
    }
  }
}

// `index` is a field number of the type itself, not a child position. A static field is read
// through the type, since it is not stored inside `v`. An error gives null, so one unreadable
// member does not stop its siblings from being described.
value *value_struct_element_index(value *v, int index) {
  type *t = check_typedef(value_type(v));
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION,
                "type->code () == TYPE_CODE_STRUCT || type->code () == TYPE_CODE_UNION");
  try {
    if (field_is_static(&TYPE_FIELD(t, index))) return value_static_field(t, index);
    return value_primitive_field(v, 0, index, t);
  } catch (const zek_exception_error &ex) {
    pass_on_target_closed(ex);
    return nullptr;
  }
}

// The answers a caller wants from a describe function; a null slot means not asked for. The child
// templates fill this by position, so the order name, value, type, path must not change.
struct child_description {
  std::string *name = nullptr;
  struct value **value = nullptr;
  struct type **type = nullptr;
  std::string *path = nullptr;
};

// Pseudo-children such as "public" exist only in the tree, so they are stepped over to reach the
// object that really holds the member. The result is null for a root.
const varobj *nearest_real_parent(const varobj *var) {
  const varobj *parent = var->parent;
  while (parent && varobj_is_cplus_fake_child(parent)) parent = parent->parent;
  return parent;
}

// Works from the type alone, so the count does not depend on whether the value can be read.
int c_child_count(const varobj *var) {
  type *t = varobj_value_type(var);
  if (t == nullptr) return 0;
  adjust_value_for_child_access(nullptr, &t, nullptr, false);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ARRAY: {
      type *element = check_typedef(TYPE_TARGET_TYPE(t));
      const range_bounds_record *bounds = TYPE_RANGE_DATA(TYPE_INDEX_TYPE(t));
      // The count is total size over element size: with 4-byte elements, a 20-byte array gives 20
      // / 4 = 5. The tests also prevent a division by zero and give no children to an array whose
      // upper bound is undefined.
      if (TYPE_LENGTH(t) > 0 && TYPE_LENGTH(element) > 0 && bounds->high.kind != PROP_UNDEFINED)
        return static_cast<int>(TYPE_LENGTH(t) / TYPE_LENGTH(element));
      return 0;
    }
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
      return TYPE_NFIELDS(t);
    // Pointers to structures and unions were already replaced above, so what arrives here is, for
    // example, `int *`, with one child for the pointed-to object. `void *` and function pointers
    // have none.
    case TYPE_CODE_PTR: {
      type *target = check_typedef(TYPE_TARGET_TYPE(t));
      return TYPE_CODE(target) == TYPE_CODE_FUNC || TYPE_CODE(target) == TYPE_CODE_VOID ? 0 : 1;
    }
    default:
      return 0;
  }
}

std::string parent_path(const varobj *parent) {
  return varobj_get_path_expr(path_expr_parent_of(parent));
}

// Fills only the requested slots. They are cleared first, so an early return leaves empty strings
// and null pointers rather than stale data. `index` must be below what c_child_count gives for the
// parent.
void c_describe_child(const varobj *parent, int index, child_description out) {
  if (out.name) out.name->clear();
  if (out.value) *out.value = nullptr;
  if (out.type) *out.type = nullptr;
  if (out.path) out.path->clear();
  value *v = parent->value.get();
  type *t = varobj_value_type(parent);
  if (t == nullptr) return;
  // The parent's path is worked out only when a path is wanted, which spares the name, value and
  // type queries that work.
  std::string ppath = out.path ? parent_path(parent) : "";
  bool was_ptr = false;
  adjust_value_for_child_access(&v, &t, &was_ptr, false);

  switch (TYPE_CODE(t)) {
    case TYPE_CODE_ARRAY: {
      int64_t low = 0, high = 0;
      array_type_bounds(t, &low, &high);
      // Child indexes start at 0 but array bounds need not. With bounds 1 to 3, child 0 is named
      // "1" and has the path "(a)[1]".
      std::string number = std::to_string(index + low);
      if (out.name) *out.name = number;
      if (out.value && v) {
        try {
          *out.value = value_index_array(v, index + low);
        } catch (const zek_exception_error &ex) {
          pass_on_target_closed(ex);
          *out.value = nullptr;
        }
      }
      if (out.type) *out.type = check_typedef(TYPE_TARGET_TYPE(t));
      if (out.path) *out.path = "(" + ppath + ")[" + number + "]";
      break;
    }
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION: {
      const char *field_name = TYPE_FIELD_NAME(t, index);
      if (field_name == nullptr || field_name[0] == '\0') {
        if (out.name)
          *out.name = TYPE_CODE(TYPE_FIELD_TYPE(t, index)) == TYPE_CODE_STRUCT
                          ? anonymous_struct_name
                          : anonymous_union_name;
      } else {
        if (out.name) *out.name = field_name;
        // The parentheses keep the parent's path together as one operand: "p + 1" gives "(p +
        // 1)->x", whereas without them "->" would bind to the 1.
        if (out.path) *out.path = "(" + ppath + ")" + (was_ptr ? "->" : ".") + field_name;
      }
      if (out.value && v) *out.value = value_struct_element_index(v, index);
      if (out.type) *out.type = TYPE_FIELD_TYPE(t, index);
      break;
    }
    case TYPE_CODE_PTR:
      if (out.name) *out.name = "*" + parent->name;
      if (out.value && v) {
        try {
          *out.value = value_dereference(v);
        } catch (const zek_exception_error &ex) {
          pass_on_target_closed(ex);
          *out.value = nullptr;
        }
      }
      if (out.type) *out.type = TYPE_TARGET_TYPE(t);
      if (out.path) *out.path = "*(" + ppath + ")";
      break;
    default:
      if (out.name) *out.name = "???";
      if (out.path) *out.path = "???";
      break;
  }
}

std::string c_name_of_variable(const varobj *var) { return var->name; }

using describe_fn = void (*)(const varobj *parent, int index, child_description out);

// The four child slots of a table, each a thin form of its describe.
template <describe_fn describe>
std::string name_of_child(const varobj *parent, int index) {
  std::string name;
  describe(parent, index, {&name});
  return name;
}

// Unlike the other three, this takes the child and goes back through its parent and index, so it
// must not be called on a root, which has no parent.
template <describe_fn describe>
std::string path_expr_of_child(const varobj *child) {
  std::string path;
  describe(child->parent, child->index, {nullptr, nullptr, nullptr, &path});
  return path;
}

template <describe_fn describe>
value *value_of_child(const varobj *parent, int index) {
  value *v = nullptr;
  describe(parent, index, {nullptr, &v});
  return v;
}

template <describe_fn describe>
type *type_of_child(const varobj *parent, int index) {
  type *t = nullptr;
  describe(parent, index, {nullptr, nullptr, &t});
  return t;
}

// Aggregates and arrays get a fixed summary before the value is looked at, so they have a text
// even with no value. The text of a scalar comes from the cache or is formatted on the spot.
std::string c_value_of_variable(const varobj *var, varobj_display_formats format) {
  type *t = var->type ? check_typedef(var->type) : nullptr;
  // References are followed to the referred type, so a reference to a structure also shows
  // "{...}". The guard ends the walk after 100 steps should the types form a cycle.
  for (int guard = 0;
       t && (TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF) &&
       TYPE_TARGET_TYPE(t) && guard < 100;
       ++guard)
    t = check_typedef(TYPE_TARGET_TYPE(t));
  if (t && (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION)) return "{...}";
  // Uses the stored count, so an array with five children shows "[5]". The count must be set
  // beforehand, since the field starts at -1.
  if (t && TYPE_CODE(t) == TYPE_CODE_ARRAY) return "[" + std::to_string(var->num_children) + "]";
  if (!var->value) return "";
  // A value left unread is shown as empty instead of being read here. This must come before the
  // assertion below, which rejects lazy values.
  if (var->not_fetched && value_lazy(var->value.get())) return "";
  zek_assert_as(varobj_value_is_changeable_p(var), "varobj_value_is_changeable_p (var)");
  zek_assert_as(!value_lazy(var->value.get()), "!value_lazy (var->value.get ())");
  // `print_value` holds the text for the object's own format only. Another format is rendered
  // afresh and the cache is left alone.
  if (format == var->format) return var->print_value;
  return varobj_value_text(var->value.get(), format, var);
}

// Tells whether children may build their paths on this object's path. Pseudo-children and unnamed
// members cannot serve, as their own paths are empty.
bool c_is_path_expr_parent(const varobj *var) {
  if (varobj_is_cplus_fake_child(var)) return false;
  type *t = var->type ? check_typedef(var->type) : nullptr;
  // An unnamed type does not prove an unnamed member: in `struct { int x; } u;` the type has no
  // name but the field is "u". The parent's field name decides.
  if (t && (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION) &&
      TYPE_NAME(t) == nullptr) {
    const varobj *parent = nearest_real_parent(var);
    if (parent == nullptr) return false;
    type *parent_type = varobj_value_type(parent);
    if (parent_type == nullptr) return false;
    adjust_value_for_child_access(nullptr, &parent_type, nullptr, false);
    if (TYPE_CODE(parent_type) != TYPE_CODE_STRUCT && TYPE_CODE(parent_type) != TYPE_CODE_UNION)
      return false;
    if (var->index < 0 || var->index >= TYPE_NFIELDS(parent_type)) return false;
    const char *field_name = TYPE_FIELD_NAME(parent_type, var->index);
    return field_name != nullptr && field_name[0] != '\0';
  }
  return true;
}

// --- C++ ---------------------------------------------------------------------------

enum access_kind { access_public, access_private, access_protected };

// Indexed by access_kind, so the array needs one slot for each enumerator.
struct access_counts {
  int counts[3] = {0, 0, 0};
};

// Counting and describing must both use this test. If they disagreed on which fields to skip, a
// child index would lead to the wrong member.
bool skipped_member(type *t, int i, int vptr_fieldno) {
  return i == vptr_fieldno || TYPE_FIELD_ARTIFICIAL(t, i);
}

access_kind access_of(type *t, int i) {
  if (TYPE_FIELD_PROTECTED(t, i)) return access_protected;
  if (TYPE_FIELD_PRIVATE(t, i)) return access_private;
  return access_public;
}

// Base classes occupy the first fields, so the loop starts after them. The type must already be
// free of typedefs, because `basetype` is compared with it by pointer.
access_counts cplus_count_by_access(type *t) {
  access_counts c;
  type *basetype = nullptr;
  int vptr_fieldno = find_vptr_fieldno(t, &basetype);
  // A field number found in a base class belongs to that base's own field list. Used on this type
  // it could hide an unrelated member.
  if (basetype != t) vptr_fieldno = -1;  // only the type's own pointer field
  for (int i = type_n_baseclasses(t); i < TYPE_NFIELDS(t); ++i) {
    if (skipped_member(t, i, vptr_fieldno)) continue;
    ++c.counts[access_of(t, i)];
  }
  return c;
}

// The section is recognised by its name, so these strings must match those given out at the end of
// cplus_describe_child. Any other name counts as public.
access_kind kind_of_pseudo_child(const varobj *var) {
  if (var->name == "private") return access_private;
  if (var->name == "protected") return access_protected;
  return access_public;
}

// The run-time type is looked up only through pointers and references, where it can differ from
// the declared type, and only when the user's print option asks for it.
bool lookup_actual_type_for(const varobj *var) {
  if (!user_print_options.actual_objects || var->type == nullptr) return false;
  int code = TYPE_CODE(var->type);
  return code == TYPE_CODE_PTR || code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF;
}

// A class shows each base class plus one pseudo-child per non-empty access section. With one base,
// two public and one protected member that is 1 + 2 = 3 children, and the "public" child then
// reports 2.
int cplus_child_count(const varobj *var) {
  const varobj *described = varobj_is_cplus_fake_child(var) ? var->parent : var;
  if (described == nullptr) return 0;
  value *v = described->value.get();
  type *t = varobj_value_type(described);
  if (t == nullptr) return 0;
  adjust_value_for_child_access(&v, &t, nullptr, lookup_actual_type_for(described));
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION)
    return varobj_is_cplus_fake_child(var) ? 0 : c_child_count(var);
  access_counts c = cplus_count_by_access(t);
  if (varobj_is_cplus_fake_child(var)) return c.counts[kind_of_pseudo_child(var)];
  int children = type_n_baseclasses(t);
  for (int n : c.counts)
    if (n > 0) ++children;
  return children;
}

// Children come in the order base classes, then sections; a section's children are its members.
// The type adjustment must match the one in cplus_child_count, or indexes would refer to a
// different class than the one counted.
void cplus_describe_child(const varobj *parent, int index, child_description out) {
  if (out.name) out.name->clear();
  if (out.value) *out.value = nullptr;
  if (out.type) *out.type = nullptr;
  if (out.path) out.path->clear();
  // A section has no type or value of its own, so its members are described from the class above
  // it.
  const varobj *described = varobj_is_cplus_fake_child(parent) ? parent->parent : parent;
  if (described == nullptr) return;
  value *v = described->value.get();
  type *t = varobj_value_type(described);
  if (t == nullptr) return;
  std::string ppath = out.path ? parent_path(described) : "";
  bool was_ptr = false;
  adjust_value_for_child_access(&v, &t, &was_ptr, lookup_actual_type_for(described));
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT && TYPE_CODE(t) != TYPE_CODE_UNION) {
    c_describe_child(parent, index, out);
    return;
  }
  const char *join = was_ptr ? "->" : ".";

  if (varobj_is_cplus_fake_child(parent)) {
    access_kind wanted = kind_of_pseudo_child(parent);
    type *basetype = nullptr;
    int vptr_fieldno = find_vptr_fieldno(t, &basetype);
    if (basetype != t) vptr_fieldno = -1;
    int seen = 0;
    for (int i = type_n_baseclasses(t); i < TYPE_NFIELDS(t); ++i) {
      if (skipped_member(t, i, vptr_fieldno) || access_of(t, i) != wanted) continue;
      // `index` counts only the members with the wanted access. For private a, public b, public c,
      // index 1 under "public" skips a, passes b as number 0 and stops at c.
      if (seen++ != index) continue;
      const char *field_name = TYPE_FIELD_NAME(t, i);
      int field_code = TYPE_CODE(TYPE_FIELD_TYPE(t, i));
      if (field_name == nullptr || field_name[0] == '\0') {
        if (out.name && field_code == TYPE_CODE_STRUCT) *out.name = anonymous_struct_name;
        if (out.name && field_code == TYPE_CODE_UNION) *out.name = anonymous_union_name;
      } else {
        if (out.name) *out.name = field_name;
        if (out.path) *out.path = "((" + ppath + ")" + join + field_name + ")";
      }
      if (out.value && v) *out.value = value_struct_element_index(v, i);
      if (out.type) *out.type = TYPE_FIELD_TYPE(t, i);
      return;
    }
    return;
  }

  // Base class children use their index directly as the field number.
  if (index < type_n_baseclasses(t)) {
    const char *base_name = TYPE_FIELD_NAME(t, index) ? TYPE_FIELD_NAME(t, index) : "";
    if (out.name) *out.name = base_name;
    if (out.value && v) {
      try {
        *out.value = value_cast(TYPE_FIELD_TYPE(t, index), v);
      } catch (const zek_exception_error &ex) {
        pass_on_target_closed(ex);
        *out.value = nullptr;
      }
    }
    if (out.type) *out.type = TYPE_FIELD_TYPE(t, index);
    if (out.path) {
      // For a pointer `p` the path casts the pointer and then dereferences it, "(*(class B*) p)";
      // for an object `d` it is "((class B) d)".
      const char *star = was_ptr ? "*" : "";
      *out.path = std::string("(") + star + "(class " + base_name + star + ") " + ppath + ")";
    }
    return;
  }

  // Empty sections take no position, so the index is mapped by the counts. With no public, two
  // private and one protected member, position 0 is "private" and position 1 is "protected". Only
  // the name is filled in: value, type and path stay empty.
  access_counts c = cplus_count_by_access(t);
  int position = index - type_n_baseclasses(t);
  const int pub = c.counts[access_public], priv = c.counts[access_private];
  const char *access = nullptr;
  if (position == 0)
    access = pub > 0 ? "public" : priv > 0 ? "private" : "protected";
  else if (position == 1)
    access = pub > 0 && priv > 0 ? "private" : "protected";
  else if (position == 2)
    access = "protected";
  if (out.name && access) *out.name = access;
}

// A section has no value to show, so it is answered before the C code looks at its type.
std::string cplus_value_of_variable(const varobj *var, varobj_display_formats format) {
  if (varobj_is_cplus_fake_child(var)) return "";
  return c_value_of_variable(var, format);
}

}  // namespace

// Filled by position, so the entries must follow the member order of varobj_lang_ops. The null
// entry is value_has_mutated_test, for which C has no rule.
const varobj_lang_ops c_varobj_ops = {
    c_child_count,
    c_name_of_variable,
    name_of_child<c_describe_child>,
    path_expr_of_child<c_describe_child>,
    value_of_child<c_describe_child>,
    type_of_child<c_describe_child>,
    c_value_of_variable,
    default_value_is_changeable,
    nullptr,
    c_is_path_expr_parent,
};

// C++ has its own child and value functions and shares the naming, changeability and path-parent
// rules with C; the shared path-parent test already handles pseudo-children.
const varobj_lang_ops cplus_varobj_ops = {
    cplus_child_count,
    c_name_of_variable,
    name_of_child<cplus_describe_child>,
    path_expr_of_child<cplus_describe_child>,
    value_of_child<cplus_describe_child>,
    type_of_child<cplus_describe_child>,
    cplus_value_of_variable,
    default_value_is_changeable,
    nullptr,
    c_is_path_expr_parent,
};
