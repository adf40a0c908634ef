// zek.Type and zek.Field: the debugger's types seen from Python, the
// name lookup "lookup_type" and the type-code constants.  A wrapped type
// outlives its object file: it is copied before the file goes.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "zek/api/cxx_names.h"
#include "zek/api/languages.h"
#include "zek/api/type_printing.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/types.h"
#include "zek/python/python_internal.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"
#include "zeksupport/symbol_compare.h"
#include "libmoru/cp_demangle.h"

namespace {

// PREV and NEXT chain the wrappers of types that an object file owns; other wrappers stay off the
// chain with both null. The links hold no references, so typy_dealloc has to take a dying wrapper
// out.
struct type_object {
  PyObject_HEAD type_ref t;
  type_object *prev;
  type_object *next;
};

// The attributes of a zek.Field live in DICT, which Python finds through the __dictoffset__ member
// declared in zekpy_initialize_types. It is null until the dictionary is first asked for.
struct field_object {
  PyObject_HEAD PyObject *dict;
};

// The type is read before the object's memory is freed and released last, since an instance of a
// heap type owns a reference to it. The other deallocators here keep the same order.
void field_dealloc(PyObject *self) {
  Py_CLEAR(reinterpret_cast<field_object *>(self)->dict);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// Walks a type's own fields: kind 0 names, 1 fields, 2 (name, field).
struct type_iterator_object {
  PyObject_HEAD int field;
  int kind;
  PyObject *source;
};

void typy_iterator_dealloc(PyObject *self) {
  Py_CLEAR(reinterpret_cast<type_iterator_object *>(self)->source);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// The type pointers are null until zekpy_initialize_types sets them; type_object_to_type and
// zekpy_is_field test for that and answer no.
struct type_registry {
  PyTypeObject *type_type = nullptr;
  PyTypeObject *field_type = nullptr;
  PyTypeObject *iterator_type = nullptr;
  // Every live wrapper of an objfile-owned type.
  type_object *owned = nullptr;
};

type_registry &registry() {
  static type_registry r;
  return r;
}

type_ref self_type(PyObject *self) { return reinterpret_cast<type_object *>(self)->t; }
type_ref self_ref(PyObject *self) { return self_type(self); }

void typy_dealloc(PyObject *self) {
  auto *obj = reinterpret_cast<type_object *>(self);
  // A null PREV fits both the head of the chain and a wrapper that is not on it, so the head is
  // compared as well. For an unchained wrapper none of the branches applies and the list stays as
  // it is.
  if (obj->prev)
    obj->prev->next = obj->next;
  else if (registry().owned == obj)
    registry().owned = obj->next;
  if (obj->next) obj->next->prev = obj->prev;
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// Runs BODY (which yields a type) and wraps the result.
template <typename F>
PyObject *type_result(F &&body) {
  type_ref result;
  if (!zekpy_catch([&] { result = body(); })) return nullptr;
  return type_to_type_object(result);
}

// The struct, union, enum or function type behind typedefs, pointers and
// references; null with the TypeError otherwise.
type_ref composite_of(type_ref t) {
  // Typedefs and pointers may alternate, so each turn strips typedefs before it looks at the kind:
  // a typedef for a pointer to a typedef of a struct ends at the struct. A pointer to int ends at
  // int and gets the TypeError below.
  bool ok = zekpy_catch([&] {
    for (;;) {
      t = t.strip_typedefs();
      type_kind kind = t.kind();
      if (kind != type_kind::pointer && kind != type_kind::reference &&
          kind != type_kind::rvalue_reference)
        break;
      t = t.target();
    }
  });
  if (!ok) return type_ref();
  type_kind kind = t.kind();
  if (kind != type_kind::structure && kind != type_kind::union_ && kind != type_kind::enumeration &&
      kind != type_kind::function) {
    PyErr_SetString(PyExc_TypeError, "Type is not a structure, union, enum, or function type.");
    return type_ref();
  }
  return t;
}

// Takes over the caller's reference to VALUE whether or not the insertion works, and treats a null
// VALUE as a failure whose error is already set. Callers can therefore nest the constructor in the
// call, but must take a reference to Py_None before passing it.
bool set_item(PyObject *dict, const char *key, PyObject *value) {
  if (!value) return false;
  int rc = PyDict_SetItemString(dict, key, value);
  Py_DECREF(value);
  return rc == 0;
}

// Makes a zek.Field by calling its type and then fills its dictionary. The attributes are worked
// out now, not when read, and "parent_type" and "type" are new wrappers for each field. A failure
// half way drops the partly filled field.
PyObject *convert_field(type_ref t, int i) {
  zekpy_ref field(PyObject_CallNoArgs(reinterpret_cast<PyObject *>(registry().field_type)));
  if (!field) return nullptr;
  // Creates the dictionary on first access and returns a new reference to it. The field keeps its
  // own reference, so what is put into D shows up as attributes.
  zekpy_ref dict(PyObject_GenericGetDict(field.get(), nullptr));
  if (!dict) return nullptr;
  PyObject *d = dict.get();
  if (!set_item(d, "parent_type", type_to_type_object(t))) return nullptr;
  type_member f = t.field(i);
  // A static member has no position within an object, so it gets neither attribute, and a script
  // can tell it by the missing "bitpos". For an enumerator the position carries its value, which
  // goes under "enumval".
  if (!f.is_static) {
    if (t.kind() == type_kind::enumeration) {
      if (!set_item(d, "enumval", PyLong_FromLongLong(f.position))) return nullptr;
    } else if (!set_item(d, "bitpos", PyLong_FromLongLong(f.position))) {
      return nullptr;
    }
  }
  const char *name = f.name;
  // An empty name is given as None, the same as a null one.
  if (name && *name) {
    if (!set_item(d, "name", PyUnicode_FromString(name))) return nullptr;
  } else {
    Py_INCREF(Py_None);
    if (!set_item(d, "name", Py_None)) return nullptr;
  }
  if (!set_item(d, "artificial", PyBool_FromLong(f.artificial))) return nullptr;
  if (!set_item(d, "is_base_class", PyBool_FromLong(f.is_base_class))) return nullptr;
  if (!set_item(d, "bitsize", PyLong_FromLong(f.bit_size))) return nullptr;
  if (type_ref field_type = t.field_type(i)) {
    if (!set_item(d, "type", type_to_type_object(field_type))) return nullptr;
  } else {
    Py_INCREF(Py_None);
    if (!set_item(d, "type", Py_None)) return nullptr;
  }
  return field.release();
}

// The item at index I of T's own fields for an iterator of KIND.
PyObject *make_fielditem(type_ref t, int i, int kind) {
  zekpy_ref name;
  // Makes just the parts that KIND asks for, so a walk over names builds no field objects.
  if (kind != 1) {
    const char *n = t.field(i).name;
    name.reset(n ? PyUnicode_FromString(n) : zekpy_ref::new_reference(Py_None).release());
    if (!name) return nullptr;
  }
  zekpy_ref field;
  if (kind != 0) {
    field.reset(convert_field(t, i));
    if (!field) return nullptr;
  }
  switch (kind) {
    case 0:
      return name.release();
    case 1:
      return field.release();
    case 2:
      // PyTuple_Pack takes its own references, so NAME and FIELD can drop theirs on return.
      return PyTuple_Pack(2, name.get(), field.get());
  }
  PyErr_SetString(PyExc_RuntimeError, "invalid zekpy_iter_kind");
  return nullptr;
}

PyObject *typy_iterator_iter(PyObject *self) {
  Py_INCREF(self);
  return self;
}

PyObject *typy_iterator_iternext(PyObject *self) {
  auto *it = reinterpret_cast<type_iterator_object *>(self);
  // The type is read from the wrapper at each step, so when zekpy_preserve_types has replaced it
  // in between, the walk goes on over the copy.
  type_ref t = self_ref(it->source);
  // Null without an exception set is how an iterator tells Python that it has ended.
  if (it->field >= t.field_count()) return nullptr;
  PyObject *item = make_fielditem(t, it->field, it->kind);
  // On failure the index stays where it is, so the next call tries the same field again.
  if (item) ++it->field;
  return item;
}

// An iterator over SELF's own fields, once SELF proved composite.
PyObject *typy_make_iter(PyObject *self, int kind) {
  if (!composite_of(self_ref(self))) return nullptr;
  PyTypeObject *tp = registry().iterator_type;
  auto *it = reinterpret_cast<type_iterator_object *>(tp->tp_alloc(tp, 0));
  if (!it) return nullptr;
  it->field = 0;
  it->kind = kind;
  // The iterator owns a reference to SELF, so the wrapper lives on even if the caller drops it
  // during the walk. The iterator's deallocator gives it back.
  Py_INCREF(self);
  it->source = self;
  return reinterpret_cast<PyObject *>(it);
}

PyObject *typy_iterkeys(PyObject *self, PyObject *) { return typy_make_iter(self, 0); }
PyObject *typy_itervalues(PyObject *self, PyObject *) { return typy_make_iter(self, 1); }
PyObject *typy_iteritems(PyObject *self, PyObject *) { return typy_make_iter(self, 2); }
PyObject *typy_iter(PyObject *self) { return typy_make_iter(self, 0); }

// The list of the resolved type's fields: an iterator over it, drained.
PyObject *typy_list(PyObject *self, int kind) {
  type_ref t = self_ref(self);
  if (!zekpy_catch([&] { t = t.strip_typedefs(); })) return nullptr;
  zekpy_ref source;
  // A typedef is replaced by a wrapper of the type behind it, because the iterator reads the
  // fields of exactly the object it is given. A type that is no typedef is used as it stands, with
  // one more reference to balance the release of SOURCE.
  if (t != self_ref(self)) {
    source.reset(type_to_type_object(t));
    if (!source) return nullptr;
  } else {
    source = zekpy_ref::new_reference(self);
  }
  zekpy_ref iter(typy_make_iter(source.get(), kind));
  if (!iter) return nullptr;
  return PySequence_List(iter.get());
}

PyObject *typy_keys(PyObject *self, PyObject *) { return typy_list(self, 0); }
PyObject *typy_values(PyObject *self, PyObject *) { return typy_list(self, 1); }
PyObject *typy_items(PyObject *self, PyObject *) { return typy_list(self, 2); }

// An array is not among the kinds composite_of accepts, so typy_values would raise TypeError for
// it. Its field 0 is converted directly and returned as a list of one.
PyObject *typy_fields(PyObject *self, PyObject *) {
  type_ref t = self_ref(self);
  if (t.kind() == type_kind::array) {
    zekpy_ref field(convert_field(t, 0));
    if (!field) return nullptr;
    PyObject *list = PyList_New(1);
    // PyList_SET_ITEM takes over the reference, hence the release. If the list could not be made,
    // FIELD still owns the object and frees it.
    if (list) PyList_SET_ITEM(list, 0, field.release());
    return list;
  }
  return typy_values(self, nullptr);
}

// Returns the index of the first match, -1 when no field matches, and -2 with the Python error set
// when KEY cannot be turned into a string. Callers must test for -2 first, since a bare i < 0
// covers both. Fields with a null name are passed over.
int find_field(type_ref t, PyObject *key, std::string *name) {
  if (!zekpy_string_to_host(key, name)) return -2;
  for (int i = 0; i < t.field_count(); ++i) {
    const char *n = t.field(i).name;
    if (n && compare_ignoring_whitespace(n, name->c_str()) == 0) return i;
  }
  return -1;
}

// The search runs on the type that composite_of finds, so a pointer to a struct can be indexed
// with the names of the struct's fields.
PyObject *typy_getitem(PyObject *self, PyObject *key) {
  type_ref t = composite_of(self_ref(self));
  if (!t) return nullptr;
  std::string name;
  int i = find_field(t, key, &name);
  if (i == -2) return nullptr;
  if (i < 0) {
    PyErr_SetObject(PyExc_KeyError, key);
    return nullptr;
  }
  return convert_field(t, i);
}

PyObject *typy_get(PyObject *self, PyObject *args) {
  PyObject *key = nullptr, *fallback = Py_None;
  if (!PyArg_ParseTuple(args, "O|O", &key, &fallback)) return nullptr;
  type_ref t = composite_of(self_ref(self));
  if (!t) return nullptr;
  std::string name;
  int i = find_field(t, key, &name);
  if (i == -2) return nullptr;
  if (i < 0) {
    // FALLBACK is borrowed, be it from the arguments or the default Py_None, so it needs a
    // reference of its own before it is returned.
    Py_INCREF(fallback);
    return fallback;
  }
  return convert_field(t, i);
}

PyObject *typy_has_key(PyObject *self, PyObject *args) {
  PyObject *key = nullptr;
  if (!PyArg_ParseTuple(args, "O", &key)) return nullptr;
  type_ref t = composite_of(self_ref(self));
  if (!t) return nullptr;
  std::string name;
  int i = find_field(t, key, &name);
  if (i == -2) return nullptr;
  return PyBool_FromLong(i >= 0);
}

// This slot must return 1, 0 or, with an error set, -1. So find_field's -2 becomes -1, while its
// -1 for not found becomes 0.
int typy_contains(PyObject *self, PyObject *key) {
  type_ref t = composite_of(self_ref(self));
  if (!t) return -1;
  std::string name;
  int i = find_field(t, key, &name);
  return i == -2 ? -1 : i >= 0;
}

Py_ssize_t typy_length(PyObject *self) {
  type_ref t = composite_of(self_ref(self));
  return t ? t.field_count() : -1;
}

// Without this slot Python would take the truth of a type from typy_length: a struct with no
// fields would be false, and testing an integer type would raise TypeError.
int typy_nonzero(PyObject *) { return 1; }

// One number is the high bound with a low bound of 0; two numbers are low and high. Both bounds
// are inclusive, so 9 gives 10 elements, and 1 with 4 gives 4.
PyObject *typy_array_1(PyObject *self, PyObject *args, bool vector) {
  long n1 = 0;
  PyObject *n2_obj = nullptr;
  if (!PyArg_ParseTuple(args, "l|O", &n1, &n2_obj)) return nullptr;
  long low = 0, high = n1;
  if (n2_obj) {
    if (!PyLong_Check(n2_obj)) {
      PyErr_SetString(PyExc_RuntimeError, "Array bound must be an integer");
      return nullptr;
    }
    long n2 = PyLong_AsLong(n2_obj);
    if (n2 == -1 && PyErr_Occurred()) return nullptr;
    low = n1;
    high = n2;
  }
  // In 128 bits: the bounds may span all of 64.
  if (static_cast<__int128>(high) - low + 1 < 0) {
    PyErr_SetString(PyExc_ValueError, "Array length must not be negative");
    return nullptr;
  }
  return type_result([&] {
    self_ref(self).check_array_size(low, high);
    return self_ref(self).array(low, high, vector);
  });
}

PyObject *typy_array(PyObject *self, PyObject *args) { return typy_array_1(self, args, false); }
PyObject *typy_vector(PyObject *self, PyObject *args) { return typy_array_1(self, args, true); }

// Sets one qualifier and carries the other over, so a volatile type becomes const volatile.
// typy_volatile does the same the other way round.
PyObject *typy_const(PyObject *self, PyObject *) {
  return type_result(
      [&] { return self_ref(self).with_qualifiers(true, self_ref(self).is_volatile()); });
}
PyObject *typy_volatile(PyObject *self, PyObject *) {
  return type_result(
      [&] { return self_ref(self).with_qualifiers(self_ref(self).is_const(), true); });
}
PyObject *typy_unqualified(PyObject *self, PyObject *) {
  return type_result([&] { return self_ref(self).with_qualifiers(false, false); });
}
PyObject *typy_pointer(PyObject *self, PyObject *) {
  return type_result([&] { return self_ref(self).pointer(); });
}
PyObject *typy_reference(PyObject *self, PyObject *) {
  return type_result([&] { return self_ref(self).reference(); });
}
PyObject *typy_strip_typedefs(PyObject *self, PyObject *) {
  return type_result([&] { return self_ref(self).strip_typedefs(); });
}

PyObject *typy_target(PyObject *self, PyObject *) {
  type_ref target = self_ref(self).target();
  if (!target) {
    PyErr_SetString(PyExc_RuntimeError, "Type does not have a target.");
    return nullptr;
  }
  return type_to_type_object(target);
}

PyObject *typy_range(PyObject *self, PyObject *) {
  int64_t low = 0, high = 0;
  if (!self_ref(self).range_bounds(&low, &high)) {
    PyErr_SetString(PyExc_RuntimeError, "This type does not have a range.");
    return nullptr;
  }
  return Py_BuildValue("(LL)", static_cast<long long>(low), static_cast<long long>(high));
}

PyObject *typy_optimized_out(PyObject *self, PyObject *) {
  PyObject *result = nullptr;
  zekpy_catch([&] { result = zekpy_value_to_object(self_ref(self).optimized_out_value()); });
  return result;
}

PyObject *typy_str(PyObject *self) {
  std::string text;
  if (!zekpy_catch([&] { text = self_type(self).raw_text(); })) return nullptr;
  return zekpy_host_to_string(text.c_str());
}

// Wrappers are made anew each time, so scripts must compare types with == and not by object
// identity. The direct comparison comes first and spares the deep one when both wrap the same
// type. An operand that is no zek.Type gives NotImplemented.
PyObject *typy_richcompare(PyObject *self, PyObject *other, int op) {
  type_ref t2 = type_object_to_type(other);
  if (!t2 || (op != Py_EQ && op != Py_NE)) Py_RETURN_NOTIMPLEMENTED;
  bool equal = false;
  if (!zekpy_catch([&] { equal = self_type(self) == t2 || self_type(self).equals_deeply(t2); }))
    return nullptr;
  return PyBool_FromLong(op == Py_EQ ? equal : !equal);
}

PyObject *typy_get_code(PyObject *self, void *) {
  return PyLong_FromLong(static_cast<signed char>(self_ref(self).kind()));
}

PyObject *typy_get_name(PyObject *self, void *) {
  const char *name = self_ref(self).name();
  if (!name) Py_RETURN_NONE;
  return PyUnicode_FromString(name);
}

// Typedefs are not followed here: a typedef of a struct is of kind typedef, so it has a name but
// its tag is None.
PyObject *typy_get_tag(PyObject *self, void *) {
  type_ref t = self_ref(self);
  type_kind kind = t.kind();
  if ((kind == type_kind::structure || kind == type_kind::union_ ||
       kind == type_kind::enumeration) &&
      t.name())
    return PyUnicode_FromString(t.name());
  Py_RETURN_NONE;
}

PyObject *typy_get_sizeof(PyObject *self, void *) {
  type_ref t = self_ref(self);
  // An error from resolving typedefs is swallowed, and the length that the type itself reports is
  // returned all the same. The stripped type is not used.
  try {
    t.strip_typedefs();
  } catch (const zek_exception &) {
  }
  return PyLong_FromLongLong(static_cast<long long>(t.length()));
}

PyObject *typy_get_alignof(PyObject *self, void *) {
  unsigned align = 0;
  // An alignment that cannot be worked out reads as 0 and raises nothing.
  try {
    align = self_ref(self).alignment();
  } catch (const zek_exception &) {
    align = 0;
  }
  return PyLong_FromUnsignedLong(align);
}

PyObject *typy_get_objfile(PyObject *self, void *) {
  object_file of = self_ref(self).owner();
  if (!of) Py_RETURN_NONE;
  return objfile_to_objfile_object(of);
}

// A template argument component turned back into a type: qualifiers and
// derived types are rebuilt, anything else is printed and looked up.
type_ref type_of_component(demangle_component *comp, block_ref b) {
  // The recursion builds from the inside out. For "char const *" the tree is a pointer over a
  // const over a name: the name is looked up, the result made const, and then a pointer to it is
  // made. Failures are thrown, so the call has to run under zekpy_catch, as it does within
  // type_result.
  switch (comp->kind) {
    case DCK_CONST:
      return type_of_component(comp->u.pair.left, b).with_qualifiers(true, false);
    case DCK_VOLATILE:
      return type_of_component(comp->u.pair.left, b).with_qualifiers(false, true);
    case DCK_POINTER:
      return type_of_component(comp->u.pair.left, b).pointer();
    case DCK_LVALUE_REFERENCE:
      return type_of_component(comp->u.pair.left, b).reference();
    case DCK_RVALUE_REFERENCE:
      return type_of_component(comp->u.pair.left, b).rvalue_reference();
    default:
      break;
  }
  std::string name;
  if (!cxx_components_text(comp, &name)) raise_error("Could not print template argument.");
  return zekpy_lookup_type_name(name.c_str(), b);
}

// Template argument ARGNO read from the type's name.
PyObject *template_argument_from_name(type_ref t, int argno, block_ref b) {
  const char *name = t.name();
  if (!name) {
    PyErr_SetString(PyExc_RuntimeError, "Null type name.");
    return nullptr;
  }
  std::string err;
  // NODE and ARGS below point into the tree that INFO owns, so INFO has to stay until type_result
  // is done.
  std::unique_ptr<cxx_name_tree> info = cxx_name_tree::parse(name, &err);
  if (!info) {
    PyErr_SetString(PyExc_RuntimeError, err.c_str());
    return nullptr;
  }
  demangle_component *node = info->root();
  // A qualified name keeps its last part on the right, so for ns::Map<int, char> one step leads
  // from the qualified name to the template.
  while (node && (node->kind == DCK_QUAL_NAME || node->kind == DCK_LOCAL_NAME))
    node = node->u.pair.right;
  if (!node || node->kind != DCK_TEMPLATE) {
    PyErr_SetString(PyExc_RuntimeError, "Type is not a template.");
    return nullptr;
  }
  demangle_component *args = node->u.pair.right;
  // The arguments form a linked list in which the left side is an argument and the right side the
  // rest. For Map<int, char>, number 0 stays at int, 1 steps once to char, and 2 runs off the end
  // and gets the error below.
  for (int i = argno; args && i > 0; --i) args = args->u.pair.right;
  if (!args || !args->u.pair.left) {
    PyErr_Format(PyExc_RuntimeError, "No argument %d in template.", argno);
    return nullptr;
  }
  return type_result([&] { return type_of_component(args->u.pair.left, b); });
}

// Answers from the type's own argument list when it has one and otherwise from the type's name. An
// argument that is a type comes back as a zek.Type; another is evaluated with the given block and
// comes back as a value object.
PyObject *typy_template_argument(PyObject *self, PyObject *args) {
  int argno = 0;
  PyObject *block_obj = nullptr;
  if (!PyArg_ParseTuple(args, "i|O", &argno, &block_obj)) return nullptr;
  if (argno < 0) {
    PyErr_SetString(PyExc_RuntimeError, "Template argument number must be non-negative");
    return nullptr;
  }
  block_ref b;
  if (block_obj) {
    b = zekpy_block_of(block_obj);
    if (!b) {
      PyErr_SetString(PyExc_RuntimeError, "Second argument must be block.");
      return nullptr;
    }
  }
  type_ref t = self_ref(self);
  if (!zekpy_catch([&] {
        t = t.strip_typedefs();
        // The arguments belong to the type behind a reference. That type may be a typedef in turn,
        // so it is stripped a second time.
        if (t.kind() == type_kind::reference || t.kind() == type_kind::rvalue_reference)
          t = t.target().strip_typedefs();
      }))
    return nullptr;
  if (t.template_argument_count() == 0) return template_argument_from_name(t, argno, b);
  if (argno >= t.template_argument_count()) {
    PyErr_Format(PyExc_RuntimeError, "No argument %d in template.", argno);
    return nullptr;
  }
  symbol_ref sym = t.template_argument(argno);
  if (sym.is_typedef()) return type_to_type_object(sym.type());
  if (sym.is_optimized_out()) {
    PyErr_SetString(PyExc_RuntimeError, "Template argument is optimized out");
    return nullptr;
  }
  PyObject *result = nullptr;
  zekpy_catch([&] { result = zekpy_value_to_object(sym.value_in_block(b)); });
  return result;
}

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

}  // namespace

PyObject *zekpy_lookup_type(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"name", "block", nullptr};
  const char *name = nullptr;
  PyObject *block_obj = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s|O", const_cast<char **>(keywords), &name,
                                   &block_obj))
    return nullptr;
  block_ref b;
  // None counts as no block, the same as leaving the argument out.
  if (block_obj && block_obj != Py_None) {
    b = zekpy_block_of(block_obj);
    if (!b) {
      PyErr_SetString(PyExc_RuntimeError, "'block' argument must be a Block.");
      return nullptr;
    }
  }
  return type_result([&] { return zekpy_lookup_type_name(name, b); });
}

// python_language() wins where it is not null, and otherwise the current source language decides
// how NAME is read. There is no catch here, so callers run it under zekpy_catch, as
// zekpy_lookup_type does through type_result.
type_ref zekpy_lookup_type_name(const char *name, block_ref b) {
  const language_defn *lang = python_language() ? python_language() : current_source_language();
  return type_named(name, b, lang);
}

// Returns a new wrapper on each call, even for a type that is already wrapped. It allocates from
// the registry's type, so zekpy_initialize_types must have run.
PyObject *type_to_type_object(type_ref t) {
  if (t.is_stub()) {
    // If the stub cannot be resolved, the stub itself is wrapped and the failure is not reported.
    try {
      t = t.strip_typedefs();
    } catch (const zek_exception &) {
    }
  }
  PyTypeObject *tp = registry().type_type;
  auto *obj = reinterpret_cast<type_object *>(tp->tp_alloc(tp, 0));
  if (!obj) return nullptr;
  obj->t = t;
  obj->prev = nullptr;
  obj->next = nullptr;
  // A type owned by an object file goes to the head of the chain, where zekpy_preserve_types will
  // find it. Other types need no copy when a file goes and stay off the chain.
  if (t.owned_by_object_file()) {
    obj->next = registry().owned;
    if (obj->next) obj->next->prev = obj;
    registry().owned = obj;
  }
  return reinterpret_cast<PyObject *>(obj);
}

// Gives a null type and sets no Python error when OBJ is not a zek.Type, so each caller chooses
// its own answer; typy_richcompare returns NotImplemented.
type_ref type_object_to_type(PyObject *obj) {
  if (!registry().type_type || !PyObject_TypeCheck(obj, registry().type_type)) return type_ref();
  return self_type(obj);
}

bool zekpy_is_field(PyObject *obj) {
  return registry().field_type && PyObject_TypeCheck(obj, registry().field_type);
}

// Must run while the types of OF can still be read, since it copies from them. The same
// COPIED_TYPES table is passed for each wrapper. A copied wrapper leaves the chain, and its
// cleared links let typy_dealloc later treat it as one that was never on it.
void zekpy_preserve_types(object_file of, htab *copied_types) {
  type_object *obj = registry().owned;
  while (obj) {
    // Saved first because unlinking clears obj->next.
    type_object *next = obj->next;
    if (obj->t.owner() == of) {
      obj->t = obj->t.copied_out_of(of, copied_types);
      if (obj->prev)
        obj->prev->next = obj->next;
      else
        registry().owned = obj->next;
      if (obj->next) obj->next->prev = obj->prev;
      obj->prev = obj->next = nullptr;
    }
    obj = next;
  }
}

// The method, getset and member tables are static because the types keep pointing into them, while
// the slot arrays are needed only during PyType_FromSpec. The first failure returns -1 with the
// Python error set.
int zekpy_initialize_types(PyObject *module) {
  static PyMethodDef methods[] = {
      {"array", typy_array, METH_VARARGS,
       "array ([LOW_BOUND,] HIGH_BOUND) -> Type\nReturn a type which represents an array of "
       "objects of this type.\nThe bounds of the array are [LOW_BOUND, HIGH_BOUND] "
       "inclusive.\nIf LOW_BOUND is omitted, a value of zero is used."},
      {"vector", typy_vector, METH_VARARGS,
       "vector ([LOW_BOUND,] HIGH_BOUND) -> Type\nReturn a type which represents a vector of "
       "objects of this type.\nThe bounds of the array are [LOW_BOUND, HIGH_BOUND] "
       "inclusive.\nIf LOW_BOUND is omitted, a value of zero is used.\nVectors differ from "
       "arrays in that if the current language has C-style\narrays, vectors don't decay to a "
       "pointer to the first element.\nThey are first class values."},
      {"has_key", typy_has_key, METH_VARARGS,
       "T.has_key(k) -> True if T has a field named k, else False"},
      {"const", typy_const, METH_NOARGS, "const () -> Type\nReturn a const variant of this type."},
      {"volatile", typy_volatile, METH_NOARGS,
       "volatile () -> Type\nReturn a volatile variant of this type"},
      {"unqualified", typy_unqualified, METH_NOARGS,
       "unqualified () -> Type\nReturn a variant of this type without const or volatile "
       "attributes."},
      {"optimized_out", typy_optimized_out, METH_NOARGS,
       "optimized_out() -> Value\nReturn optimized out value of this type."},
      {"fields", typy_fields, METH_NOARGS,
       "fields () -> list\nReturn a list holding all the fields of this type.\nEach field is a "
       "zek.Field object."},
      {"keys", typy_keys, METH_NOARGS,
       "keys () -> list\nReturn a list holding all the fields names of this type."},
      {"values", typy_values, METH_NOARGS,
       "values () -> list\nReturn a list holding all the fields of this type.\nEach field is a "
       "zek.Field object."},
      {"items", typy_items, METH_NOARGS,
       "items () -> list\nReturn a list of (name, field) pairs of this type.\nEach field is a "
       "zek.Field object."},
      {"get", typy_get, METH_VARARGS,
       "T.get(k[,default]) -> returns field named k in T, if it exists;\notherwise returns "
       "default, if supplied, or None if not."},
      {"pointer", typy_pointer, METH_NOARGS,
       "pointer () -> Type\nReturn a type of pointer to this type."},
      {"reference", typy_reference, METH_NOARGS,
       "reference () -> Type\nReturn a type of reference to this type."},
      {"range", typy_range, METH_NOARGS,
       "range () -> tuple\nReturn a tuple containing the lower and upper range for this type."},
      {"strip_typedefs", typy_strip_typedefs, METH_NOARGS,
       "strip_typedefs () -> Type\nReturn a type formed by stripping this type of all typedefs."},
      {"iterkeys", typy_iterkeys, METH_NOARGS,
       "iterkeys () -> an iterator over the field names of this type."},
      {"itervalues", typy_itervalues, METH_NOARGS,
       "itervalues () -> an iterator over the fields of this type.\nEach field is a zek.Field "
       "object."},
      {"iteritems", typy_iteritems, METH_NOARGS,
       "iteritems () -> an iterator over the (name, field)\npairs of this type.  Each field is a "
       "zek.Field object."},
      {"template_argument", typy_template_argument, METH_VARARGS,
       "template_argument (arg, [block]) -> Type\nReturn the type of a template argument."},
      {"target", typy_target, METH_NOARGS,
       "target () -> Type\nReturn the target type of this type."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef getset[] = {
      {"alignof", typy_get_alignof, nullptr, "The alignment of this type, in bytes.", nullptr},
      {"code", typy_get_code, nullptr, "The code for this type.", nullptr},
      {"name", typy_get_name, nullptr, "The name for this type, or None.", nullptr},
      {"sizeof", typy_get_sizeof, nullptr, "The size of this type, in bytes.", nullptr},
      {"tag", typy_get_tag, nullptr, "The tag name for this type, or None.", nullptr},
      {"objfile", typy_get_objfile, nullptr, "The objfile this type was defined in, or None.",
       nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  PyType_Slot type_slots[] = {
      {Py_tp_dealloc, slot(typy_dealloc)},
      {Py_tp_str, slot(typy_str)},
      {Py_tp_richcompare, slot(typy_richcompare)},
      {Py_tp_iter, slot(typy_iter)},
      {Py_tp_methods, methods},
      {Py_tp_getset, getset},
      {Py_tp_doc, const_cast<char *>("ZEK type object")},
      {Py_mp_length, slot(typy_length)},
      {Py_mp_subscript, slot(typy_getitem)},
      {Py_sq_contains, slot(typy_contains)},
      {Py_nb_bool, slot(typy_nonzero)},
      {0, nullptr},
  };
  PyType_Spec type_spec = {"zek.Type", sizeof(type_object), 0, Py_TPFLAGS_DEFAULT, type_slots};
  // The new type inherits a constructor from object, so tp_new is cleared right after. Calling
  // zek.Type from Python then raises TypeError instead of making a wrapper that holds no type.
  PyObject *tp = PyType_FromSpec(&type_spec);
  if (!tp) return -1;
  // Only this layer makes them.
  reinterpret_cast<PyTypeObject *>(tp)->tp_new = nullptr;
  registry().type_type = reinterpret_cast<PyTypeObject *>(tp);
  if (zekpy_module_add_object(module, "Type", tp) < 0) return -1;

  static PyGetSetDef field_getset[] = {
      {"__dict__", PyObject_GenericGetDict, nullptr, "The __dict__ for this field.", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  // Python looks for a member of this name when it makes a type, and takes from it the place of
  // the pointer to an instance's attribute dictionary.
  static PyMemberDef field_members[] = {
      {"__dictoffset__", T_PYSSIZET, offsetof(field_object, dict), READONLY, nullptr},
      {nullptr, 0, 0, 0, nullptr},
  };
  PyType_Slot field_slots[] = {
      {Py_tp_dealloc, slot(field_dealloc)},
      {Py_tp_getset, field_getset},
      {Py_tp_members, field_members},
      {Py_tp_doc, const_cast<char *>("ZEK field object")},
      {0, nullptr},
  };
  PyType_Spec field_spec = {"zek.Field", sizeof(field_object), 0, Py_TPFLAGS_DEFAULT, field_slots};
  // Unlike zek.Type and zek.TypeIterator, this type keeps its constructor, because convert_field
  // makes fields by calling it.
  PyObject *ft = PyType_FromSpec(&field_spec);
  if (!ft) return -1;
  registry().field_type = reinterpret_cast<PyTypeObject *>(ft);
  if (zekpy_module_add_object(module, "Field", ft) < 0) return -1;

  PyType_Slot iterator_slots[] = {
      {Py_tp_dealloc, slot(typy_iterator_dealloc)},
      {Py_tp_iter, slot(typy_iterator_iter)},
      {Py_tp_iternext, slot(typy_iterator_iternext)},
      {Py_tp_doc, const_cast<char *>("ZEK type iterator object")},
      {0, nullptr},
  };
  PyType_Spec iterator_spec = {"zek.TypeIterator", sizeof(type_iterator_object), 0,
                               Py_TPFLAGS_DEFAULT, iterator_slots};
  PyObject *it = PyType_FromSpec(&iterator_spec);
  if (!it) return -1;
  reinterpret_cast<PyTypeObject *>(it)->tp_new = nullptr;
  registry().iterator_type = reinterpret_cast<PyTypeObject *>(it);
  if (zekpy_module_add_object(module, "TypeIterator", it) < 0) return -1;

  if (PyModule_AddIntConstant(module, "TYPE_CODE_BITSTRING",
                              static_cast<int>(type_kind::bitstring)) < 0)
    return -1;
  // The numbers come from the same enumeration that typy_get_code reads, so that scripts can
  // compare a type's code with these names.
  static const struct {
    type_kind code;
    const char *name;
  } codes[] = {
      {type_kind::pointer, "TYPE_CODE_PTR"},
      {type_kind::array, "TYPE_CODE_ARRAY"},
      {type_kind::structure, "TYPE_CODE_STRUCT"},
      {type_kind::union_, "TYPE_CODE_UNION"},
      {type_kind::enumeration, "TYPE_CODE_ENUM"},
      {type_kind::flags, "TYPE_CODE_FLAGS"},
      {type_kind::function, "TYPE_CODE_FUNC"},
      {type_kind::integer, "TYPE_CODE_INT"},
      {type_kind::floating, "TYPE_CODE_FLT"},
      {type_kind::void_, "TYPE_CODE_VOID"},
      {type_kind::set, "TYPE_CODE_SET"},
      {type_kind::range, "TYPE_CODE_RANGE"},
      {type_kind::string, "TYPE_CODE_STRING"},
      {type_kind::error, "TYPE_CODE_ERROR"},
      {type_kind::method, "TYPE_CODE_METHOD"},
      {type_kind::method_pointer, "TYPE_CODE_METHODPTR"},
      {type_kind::member_pointer, "TYPE_CODE_MEMBERPTR"},
      {type_kind::reference, "TYPE_CODE_REF"},
      {type_kind::rvalue_reference, "TYPE_CODE_RVALUE_REF"},
      {type_kind::character, "TYPE_CODE_CHAR"},
      {type_kind::boolean, "TYPE_CODE_BOOL"},
      {type_kind::complex, "TYPE_CODE_COMPLEX"},
      {type_kind::typedef_, "TYPE_CODE_TYPEDEF"},
      {type_kind::namespace_, "TYPE_CODE_NAMESPACE"},
      {type_kind::decimal_float, "TYPE_CODE_DECFLOAT"},
      {type_kind::internal_function, "TYPE_CODE_INTERNAL_FUNCTION"},
      {type_kind::undefined, nullptr},
  };
  // The entry with the null name ends the table, so type_kind::undefined gets no constant.
  for (const auto *c = codes; c->name; ++c)
    if (PyModule_AddIntConstant(module, c->name, static_cast<int>(c->code)) < 0) return -1;
  return 0;
}

// ---------------------------------------------------------------------------
// Type printers: the recognizers of "zek.types", asked for each type's
// name while one ptype or whatis prints.

namespace {

// RECOGNIZERS is an owned reference to what get_type_recognizers returned, or null if that failed.
// LAST_NAME holds the text that name_of returns a pointer to, so a returned name is good only
// until the next call.
struct python_type_printers : type_name_printers {
  PyObject *recognizers = nullptr;
  std::string last_name;
  const char *name_of(type_ref t) override;
  ~python_type_printers() override;
};

const char *python_type_printers::name_of(type_ref t) {
  if (!recognizers || !zekpy_globals().initialized) return nullptr;
  // GUARD is declared ahead of the Python references, so they are released while it is still in
  // force. begin_type_printers relies on the same order.
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  zekpy_ref type_obj(type_to_type_object(t));
  scoped_callback_hold hold("a Python type printer");
  // Each step runs only if the one before gave an object. A failure at any of them leaves RESULT
  // null with the error pending, and the single test below reports it.
  zekpy_ref module(type_obj ? PyImport_ImportModule("zek.types") : nullptr);
  zekpy_ref apply(module ? PyObject_GetAttrString(module.get(), "apply_type_recognizers")
                         : nullptr);
  zekpy_ref result(
      apply ? PyObject_CallFunctionObjArgs(apply.get(), recognizers, type_obj.get(), nullptr)
            : nullptr);
  if (!result) {
    zekpy_print_stack();
    return nullptr;
  }
  // None means that the recognizers have no name for this type, which is not an error, so nothing
  // is printed.
  if (result.get() == Py_None) return nullptr;
  if (!zekpy_string_to_host(result.get(), &last_name)) {
    zekpy_print_stack();
    return nullptr;
  }
  return last_name.c_str();
}

// Without the package there is no "zek.types" to ask, and no error to
// report on every command: no printers then.
std::unique_ptr<type_name_printers> begin_type_printers() {
  if (!zekpy_globals().initialized || !zekpy_globals().zek_python_module) return nullptr;
  auto printers = std::make_unique<python_type_printers>();
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  zekpy_ref module(PyImport_ImportModule("zek.types"));
  zekpy_ref get(module ? PyObject_GetAttrString(module.get(), "get_type_recognizers") : nullptr);
  printers->recognizers = get ? PyObject_CallNoArgs(get.get()) : nullptr;
  // The error is printed once here. The printers are returned all the same, and their null
  // RECOGNIZERS makes name_of give up at once, so the failure is not repeated for each type.
  if (!printers->recognizers) zekpy_print_stack();
  return printers;
}

// Dropping the reference can run Python code, so it needs the guard. Once Python is no longer
// initialized the reference is left alone.
python_type_printers::~python_type_printers() {
  if (recognizers && zekpy_globals().initialized) {
    zekpy_enter guard(arch_handle::selected(), current_source_language());
    Py_CLEAR(recognizers);
  }
}

struct python_type_printer_source : type_printer_source {
  std::unique_ptr<type_name_printers> begin() override { return begin_type_printers(); }
};

}  // namespace

void zekpy_install_type_printers() {
  // Static because the installer is given its address, and begin is called through it after this
  // function has returned.
  static python_type_printer_source source;
  install_type_printer_source(&source);
}
