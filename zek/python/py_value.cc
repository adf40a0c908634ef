// zek.Value: the Python face of the debugger's values, with the
// conversion of Python objects into values, member and element access,
// strings, and the number protocol that works with the program's own
// arithmetic.
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "zek/api/charsets.h"
#include "zek/api/languages.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/threads.h"
#include "zek/api/types.h"
#include "zek/api/value_ref.h"
#include "zek/python/python_internal.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/python/py-value";

namespace {

struct value_object {
  PyObject_HEAD value_object *next;
  value_object *prev;
  value_ref val;
  // Filled on first use, never refreshed.
  PyObject *address;
  PyObject *type;
  PyObject *dynamic_type;
};

struct value_registry {
  PyTypeObject *type = nullptr;
  value_object *values_in_python = nullptr;
};

value_registry &registry() {
  static value_registry r;
  return r;
}

arch_handle arch() { return python_arch_or_selected(); }
const language_defn *python_or_current_language() {
  return python_language() ? python_language() : current_source_language();
}
type_ref builtin(builtin_kind kind) { return arch_builtin_type(arch(), kind); }

void push_object(value_object *obj) {
  value_registry &r = registry();
  obj->prev = nullptr;
  obj->next = r.values_in_python;
  if (r.values_in_python) r.values_in_python->prev = obj;
  r.values_in_python = obj;
}

void valpy_dealloc(PyObject *self) {
  auto *obj = reinterpret_cast<value_object *>(self);
  if (obj->prev) {
    obj->prev->next = obj->next;
  } else {
    zek_assert_as(registry().values_in_python == obj, "values_in_python == self");
    registry().values_in_python = obj->next;
  }
  if (obj->next) obj->next->prev = obj->prev;
  obj->val.reset();
  Py_XDECREF(obj->address);
  Py_XDECREF(obj->type);
  Py_XDECREF(obj->dynamic_type);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// Gives OBJ the count HELD, its cached answers empty.
void attach_ref(value_object *obj, value_ref held) {
  obj->val = std::move(held);
  obj->address = nullptr;
  obj->type = nullptr;
  obj->dynamic_type = nullptr;
  push_object(obj);
}

// A value of type T made from the first bytes of OBJ's buffer.
value_ref value_from_buffer(PyObject *obj, type_ref t) {
  if (!PyObject_CheckBuffer(obj)) {
    PyErr_SetString(PyExc_TypeError, "Object must support the python buffer protocol.");
    return {};
  }
  Py_buffer view;
  if (PyObject_GetBuffer(obj, &view, PyBUF_SIMPLE) < 0) {
    PyErr_Clear();
    PyErr_SetString(PyExc_TypeError, "Object must support the python buffer protocol.");
    return {};
  }
  value_ref result;
  ULONGEST length = 0;
  bool ok = zekpy_catch([&] { length = t.size(); });
  if (ok && length > static_cast<ULONGEST>(view.len)) {
    PyErr_SetString(PyExc_ValueError, "Size of type is larger than that of buffer object.");
    ok = false;
  }
  if (ok)
    zekpy_catch([&] { result = value_of_bytes(t, static_cast<const unsigned char *>(view.buf)); });
  PyBuffer_Release(&view);
  return result;
}

PyObject *valpy_new(PyTypeObject *subtype, PyObject *args, PyObject *kwargs) {
  static const char *keywords[] = {"val", "type", nullptr};
  PyObject *val_obj = nullptr, *type_obj = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|O", const_cast<char **>(keywords), &val_obj,
                                   &type_obj))
    return nullptr;
  type_ref t;
  if (type_obj) {
    t = type_object_to_type(type_obj);
    if (!t) {
      PyErr_SetString(PyExc_TypeError, "type argument must be a zek.Type.");
      return nullptr;
    }
  }
  auto *obj = reinterpret_cast<value_object *>(subtype->tp_alloc(subtype, 0));
  if (!obj) {
    PyErr_SetString(PyExc_MemoryError, "Could not allocate memory to create Value object.");
    return nullptr;
  }
  value_ref v = t ? value_from_buffer(val_obj, t) : convert_value_from_python(val_obj);
  if (!v) {
    obj->prev = obj->next = nullptr;
    obj->address = nullptr;
    obj->type = nullptr;
    obj->dynamic_type = nullptr;
    // Not on the list: unlink nothing.
    PyTypeObject *tp = Py_TYPE(obj);
    tp->tp_free(obj);
    Py_DECREF(tp);
    return nullptr;
  }
  attach_ref(obj, v.detached());
  return reinterpret_cast<PyObject *>(obj);
}

const value_ref &self_ref(PyObject *self) { return reinterpret_cast<value_object *>(self)->val; }

// Runs BODY (which yields a value) under a value-chain mark and wraps the
// result; null with the Python error on a debugger error.
template <typename F>
PyObject *value_result(F &&body) {
  PyObject *result = nullptr;
  zekpy_catch([&] {
    value_scope mark;
    result = zekpy_value_to_object(body());
  });
  return result;
}

std::string value_text(const value_ref &v, const print_settings &settings) {
  return v.text(settings, python_or_current_language());
}

PyObject *valpy_str(PyObject *self) {
  std::string text;
  if (!zekpy_catch([&] {
        print_settings settings;
        settings.set(print_flag::deref_refs, false);
        text = value_text(self_ref(self), settings);
      }))
    return nullptr;
  return zekpy_host_to_string(text.c_str());
}

PyObject *valpy_get_address(PyObject *self, void *) {
  auto *obj = reinterpret_cast<value_object *>(self);
  if (!obj->address) {
    try {
      value_scope mark;
      obj->address = zekpy_value_to_object(obj->val.address_value());
    } catch (const zek_exception &) {
      obj->address = nullptr;
    }
    if (!obj->address) {
      PyErr_Clear();
      Py_INCREF(Py_None);
      obj->address = Py_None;
    }
  }
  Py_INCREF(obj->address);
  return obj->address;
}

PyObject *valpy_get_is_optimized_out(PyObject *self, void *) {
  int opt = 0;
  if (!zekpy_catch([&] { opt = self_ref(self).optimized_out(); })) return nullptr;
  return PyBool_FromLong(opt);
}

PyObject *valpy_get_type(PyObject *self, void *) {
  auto *obj = reinterpret_cast<value_object *>(self);
  if (!obj->type) {
    obj->type = type_to_type_object(obj->val.type());
    if (!obj->type) return nullptr;
  }
  Py_INCREF(obj->type);
  return obj->type;
}

// The run-time class of a C++ object (through a pointer or a reference to
// it), else the static type.
PyObject *valpy_get_dynamic_type(PyObject *self, void *) {
  auto *obj = reinterpret_cast<value_object *>(self);
  if (obj->dynamic_type) {
    Py_INCREF(obj->dynamic_type);
    return obj->dynamic_type;
  }
  type_ref result;
  if (!zekpy_catch([&] { result = self_ref(self).dynamic_type(); })) return nullptr;
  obj->dynamic_type = type_to_type_object(result);
  if (!obj->dynamic_type) return nullptr;
  Py_INCREF(obj->dynamic_type);
  return obj->dynamic_type;
}

enum class cast_kind { plain, dynamic, reinterpret };

PyObject *valpy_do_cast(PyObject *self, PyObject *args, cast_kind kind) {
  PyObject *type_obj = nullptr;
  if (!PyArg_ParseTuple(args, "O", &type_obj)) return nullptr;
  type_ref t = type_object_to_type(type_obj);
  if (!t) {
    PyErr_SetString(PyExc_RuntimeError, "Argument must be a type.");
    return nullptr;
  }
  return value_result([&] {
    const value_ref &v = self_ref(self);
    if (kind == cast_kind::dynamic) return v.dynamic_cast_to(t);
    if (kind == cast_kind::reinterpret) return v.reinterpret_cast_to(t);
    return v.cast(t);
  });
}

PyObject *valpy_cast(PyObject *self, PyObject *args) {
  return valpy_do_cast(self, args, cast_kind::plain);
}
PyObject *valpy_dynamic_cast(PyObject *self, PyObject *args) {
  return valpy_do_cast(self, args, cast_kind::dynamic);
}
PyObject *valpy_reinterpret_cast(PyObject *self, PyObject *args) {
  return valpy_do_cast(self, args, cast_kind::reinterpret);
}

PyObject *valpy_get_is_lazy(PyObject *self, void *) {
  return PyBool_FromLong(self_ref(self).lazy());
}

PyObject *valpy_fetch_lazy(PyObject *self, PyObject *) {
  if (!zekpy_catch([&] { self_ref(self).fetch(); })) return nullptr;
  Py_RETURN_NONE;
}

PyObject *valpy_dereference(PyObject *self, PyObject *) {
  return value_result([&] { return self_ref(self).dereference(); });
}

PyObject *valpy_referenced_value(PyObject *self, PyObject *) {
  return value_result([&] { return self_ref(self).referenced(); });
}

PyObject *valpy_reference_value(PyObject *self, PyObject *) {
  return value_result([&] { return self_ref(self).reference_to(false); });
}

PyObject *valpy_rvalue_reference_value(PyObject *self, PyObject *) {
  return value_result([&] { return self_ref(self).reference_to(true); });
}

PyObject *valpy_const_value(PyObject *self, PyObject *) {
  return value_result([&] { return self_ref(self).as_const(); });
}

PyObject *valpy_string(PyObject *self, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"encoding", "errors", "length", nullptr};
  const char *encoding = nullptr, *errors = nullptr;
  Py_ssize_t length = -1;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "|ssn", const_cast<char **>(keywords), &encoding,
                                   &errors, &length))
    return nullptr;
  std::string bytes;
  type_ref char_type;
  if (!zekpy_catch([&] { self_ref(self).read_string(length, &bytes, &char_type); })) return nullptr;
  const char *charset = encoding && *encoding ? encoding : target_charset_name(arch());
  return PyUnicode_Decode(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), charset, errors);
}

PyObject *valpy_lazy_string(PyObject *self, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"encoding", "length", nullptr};
  const char *encoding = nullptr;
  long long length = -1;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "|sL", const_cast<char **>(keywords), &encoding,
                                   &length))
    return nullptr;
  if (length < -1) {
    PyErr_SetString(PyExc_ValueError, "Invalid length.");
    return nullptr;
  }
  CORE_ADDR addr = 0;
  type_ref t;
  int64_t extent = length;
  if (!zekpy_catch([&] { addr = self_ref(self).string_start(&extent, &t); })) return nullptr;
  return zekpy_create_lazy_string_object(addr, extent, encoding, t);
}

bool bool_keyword(PyObject *obj, const char *name, bool *out) {
  if (!obj) return true;
  if (!PyBool_Check(obj)) {
    PyErr_Format(PyExc_TypeError, "argument '%s' must be bool", name);
    return false;
  }
  *out = obj == Py_True;
  return true;
}

PyObject *valpy_format_string(PyObject *self, PyObject *args, PyObject *kw) {
  if (args && PyTuple_Size(args) > 0) {
    PyErr_Format(PyExc_TypeError, "format_string() takes 0 positional arguments but %zu were given",
                 static_cast<size_t>(PyTuple_Size(args)));
    return nullptr;
  }
  static const char *keywords[] = {
      "raw",       "pretty_arrays",    "pretty_structs", "array_indexes",  "symbols",
      "unions",    "deref_refs",       "actual_objects", "static_members", "max_elements",
      "max_depth", "repeat_threshold", "format",         nullptr};
  PyObject *flags[9] = {};
  unsigned int max_elements = UINT_MAX, repeat_threshold = UINT_MAX;
  int max_depth = INT_MIN;
  const char *format = nullptr;
  PyObject *empty = PyTuple_New(0);
  if (!empty) return nullptr;
  zekpy_ref empty_ref(empty);
  if (!PyArg_ParseTupleAndKeywords(empty, kw, "|OOOOOOOOOIIis", const_cast<char **>(keywords),
                                   &flags[0], &flags[1], &flags[2], &flags[3], &flags[4], &flags[5],
                                   &flags[6], &flags[7], &flags[8], &max_elements, &max_depth,
                                   &repeat_threshold, &format))
    return nullptr;
  print_settings settings;
  settings.set(print_flag::deref_refs, false);
  // Each keyword given replaces its setting, in keyword order.
  static const struct {
    int index;
    print_flag flag;
  } switches[] = {
      {0, print_flag::raw},
      {1, print_flag::pretty_arrays},
      {3, print_flag::array_indexes},
      {4, print_flag::symbols},
      {5, print_flag::unions},
      {6, print_flag::deref_refs},
      {7, print_flag::actual_objects},
      {8, print_flag::static_members},
      {2, print_flag::pretty_structs},
  };
  static const char *const switch_names[] = {"raw",           "pretty_arrays",  "pretty_structs",
                                             "array_indexes", "symbols",        "unions",
                                             "deref_refs",    "actual_objects", "static_members"};
  for (const auto &sw : switches) {
    bool on = settings.flag(sw.flag);
    if (!bool_keyword(flags[sw.index], switch_names[sw.index], &on)) return nullptr;
    settings.set(sw.flag, on);
  }
  if (kw && PyDict_GetItemString(kw, "max_elements"))
    settings.set_max_elements(max_elements == 0 ? UINT_MAX : max_elements);
  if (kw && PyDict_GetItemString(kw, "repeat_threshold"))
    settings.set_repeat_threshold(repeat_threshold == 0 ? UINT_MAX : repeat_threshold);
  if (max_depth != INT_MIN) settings.set_max_depth(max_depth);
  if (format) {
    if (std::strlen(format) != 1) {
      PyErr_SetString(PyExc_ValueError, "a single character is required");
      return nullptr;
    }
    settings.set_format(format[0]);
  }
  std::string text;
  if (!zekpy_catch([&] { text = value_text(self_ref(self), settings); })) return nullptr;
  return zekpy_host_to_string(text.c_str());
}

// ---------------------------------------------------------------------------
// Mapping protocol.

Py_ssize_t valpy_length(PyObject *) {
  PyErr_SetString(PyExc_NotImplementedError, "Invalid operation on zek.Value.");
  return -1;
}

int valpy_ass_subscript(PyObject *, PyObject *, PyObject *) {
  PyErr_SetString(PyExc_NotImplementedError,
                  "Setting of struct elements is not currently supported.");
  return -1;
}

// A zek.Field key: the member it names, the member at its bit position,
// or the base class it stands for; false with the Python error.
bool field_key(PyObject *self, PyObject *key, std::string *name, LONGEST *bitpos,
               type_ref *field_type, type_ref *base_type) {
  zekpy_ref parent_obj(PyObject_GetAttrString(key, "parent_type"));
  if (!parent_obj) return false;
  type_ref parent = type_object_to_type(parent_obj.get());
  if (!parent) {
    PyErr_SetString(PyExc_TypeError,
                    "'parent_type' attribute of zek.Field object is not azek.Type object.");
    return false;
  }
  bool contained = false;
  if (!zekpy_catch([&] { contained = self_ref(self).holds_fields_of(parent); })) return false;
  if (!contained) {
    PyErr_SetString(PyExc_TypeError, "Invalid lookup for a field not contained in the value.");
    return false;
  }
  zekpy_ref base_obj(PyObject_GetAttrString(key, "is_base_class"));
  if (!base_obj) return false;
  int is_base = PyObject_IsTrue(base_obj.get());
  if (is_base < 0) return false;
  auto field_type_of = [&](type_ref *out) {
    zekpy_ref type_obj(PyObject_GetAttrString(key, "type"));
    if (!type_obj) return false;
    *out = type_object_to_type(type_obj.get());
    if (!*out) {
      PyErr_SetString(PyExc_TypeError,
                      "'type' attribute of zek.Field object is not a zek.Type object.");
      return false;
    }
    return true;
  };
  if (is_base) return field_type_of(base_type);
  zekpy_ref name_obj(PyObject_GetAttrString(key, "name"));
  if (!name_obj) return false;
  if (name_obj.get() != Py_None) return zekpy_string_to_host(name_obj.get(), name);
  if (!PyObject_HasAttrString(key, "bitpos")) {
    PyErr_SetString(PyExc_AttributeError,
                    "zek.Field object has no name and no 'bitpos' attribute.");
    return false;
  }
  zekpy_ref pos(PyObject_GetAttrString(key, "bitpos"));
  if (!pos) return false;
  *bitpos = PyLong_AsLongLong(pos.get());
  if (*bitpos == -1 && PyErr_Occurred()) return false;
  return field_type_of(field_type);
}

PyObject *valpy_getitem(PyObject *self, PyObject *key) {
  std::string field;
  LONGEST bitpos = -1;
  type_ref field_type, base_type;
  bool by_name = zekpy_is_string(key);
  if (by_name && !zekpy_string_to_host(key, &field)) return nullptr;
  bool by_field = !by_name && zekpy_is_field(key);
  if (by_field) {
    if (!field_key(self, key, &field, &bitpos, &field_type, &base_type)) return nullptr;
    by_name = !field.empty();
  }
  value_ref index;
  if (!by_name && !by_field) {
    index = convert_value_from_python(key);
    if (!index) return nullptr;
  }
  return value_result([&] {
    const value_ref &v = self_ref(self);
    if (by_name) return v.member(field.c_str());
    if (base_type) return v.base_class(base_type);
    if (by_field) return v.member_at(bitpos, field_type);
    return v.element(index);
  });
}

// ---------------------------------------------------------------------------
// Numbers.

PyObject *valpy_binop(value_operation op, PyObject *self, PyObject *other) {
  value_ref l = convert_value_from_python(self);
  if (!l) return nullptr;
  value_ref r = convert_value_from_python(other);
  if (!r) return nullptr;
  return value_result([&] { return binary_operation(op, l, r, arch()); });
}

// One number slot per operation.
template <value_operation op>
PyObject *valpy_binop_slot(PyObject *a, PyObject *b) {
  return valpy_binop(op, a, b);
}

PyObject *valpy_power(PyObject *a, PyObject *b, PyObject *m) {
  if (m != Py_None) {
    PyErr_SetString(PyExc_NotImplementedError, "Invalid operation on zek.Value.");
    return nullptr;
  }
  return valpy_binop(value_operation::power, a, b);
}

PyObject *valpy_negative(PyObject *self) {
  return value_result([&] { return negated(self_ref(self)); });
}

PyObject *valpy_positive(PyObject *self) { return zekpy_value_to_object(self_ref(self)); }

PyObject *valpy_absolute(PyObject *self) {
  bool negative = false;
  if (!zekpy_catch([&] { negative = self_ref(self).is_negative(); })) return nullptr;
  return negative ? valpy_negative(self) : valpy_positive(self);
}

PyObject *valpy_invert(PyObject *self) {
  return value_result([&] { return complemented(self_ref(self)); });
}

int valpy_nonzero(PyObject *self) {
  int nonzero = 0;
  if (!zekpy_catch([&] { nonzero = self_ref(self).is_true(); })) return -1;
  return nonzero;
}

PyObject *valpy_long(PyObject *self) {
  LONGEST l = 0;
  bool is_unsigned = false;
  if (!zekpy_catch([&] { l = self_ref(self).to_integer(arch(), &is_unsigned); })) return nullptr;
  if (is_unsigned) return PyLong_FromUnsignedLongLong(static_cast<unsigned long long>(l));
  return PyLong_FromLongLong(l);
}

PyObject *valpy_float(PyObject *self) {
  double d = 0;
  if (!zekpy_catch([&] { d = self_ref(self).to_double(); })) return nullptr;
  return PyFloat_FromDouble(d);
}

PyObject *valpy_richcompare(PyObject *self, PyObject *other, int op) {
  if (other == Py_None) {
    switch (op) {
      case Py_LT:
      case Py_LE:
      case Py_EQ:
        Py_RETURN_FALSE;
      case Py_NE:
      case Py_GT:
      case Py_GE:
        Py_RETURN_TRUE;
      default:
        PyErr_SetString(PyExc_NotImplementedError, "Invalid operation on zek.Value.");
        return nullptr;
    }
  }
  value_ref r = convert_value_from_python(other);
  if (!r) return nullptr;
  int result = 0;
  if (!zekpy_catch([&] {
        value_scope mark;
        const value_ref &l = self_ref(self);
        switch (op) {
          case Py_LT:
            result = value_less(l, r);
            break;
          case Py_LE:
            result = value_less(l, r) || value_equal(l, r);
            break;
          case Py_EQ:
            result = value_equal(l, r);
            break;
          case Py_NE:
            result = !value_equal(l, r);
            break;
          case Py_GT:
            result = value_less(r, l);
            break;
          case Py_GE:
            result = value_less(r, l) || value_equal(l, r);
            break;
          default:
            raise_error("Invalid operation on zek.Value.");
        }
      }))
    return nullptr;
  return PyBool_FromLong(result);
}

Py_hash_t valpy_hash(PyObject *self) { return reinterpret_cast<Py_hash_t>(self); }

PyObject *valpy_call(PyObject *self, PyObject *args, PyObject *) {
  bool callable = false;
  if (!zekpy_catch(
          [&] { callable = self_ref(self).type().strip_typedefs().kind() == type_kind::function; }))
    return nullptr;
  if (!callable) {
    PyErr_SetString(PyExc_RuntimeError, "Value is not callable (not TYPE_CODE_FUNC).");
    return nullptr;
  }
  if (!PyTuple_Check(args)) {
    PyErr_SetString(PyExc_TypeError, "Inferior arguments must be provided in a tuple.");
    return nullptr;
  }
  std::vector<value_ref> argv;
  for (Py_ssize_t i = 0; i < PyTuple_Size(args); ++i) {
    value_ref arg = convert_value_from_python(PyTuple_GET_ITEM(args, i));
    if (!arg) return nullptr;
    argv.push_back(std::move(arg));
  }
  return value_result([&] { return self_ref(self).call(argv); });
}

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared functions.

PyObject *zekpy_value_to_object(const value_ref &v) {
  PyTypeObject *tp = registry().type;
  auto *obj = reinterpret_cast<value_object *>(tp->tp_alloc(tp, 0));
  if (!obj) return nullptr;
  attach_ref(obj, v.detached());
  return reinterpret_cast<PyObject *>(obj);
}

void zekpy_release_values() {
  for (value_object *obj = registry().values_in_python; obj; obj = obj->next) {
    obj->val.reset();
  }
  registry().values_in_python = nullptr;
}

bool zekpy_is_value_object(PyObject *obj) {
  return registry().type && PyObject_TypeCheck(obj, registry().type);
}

value_ref zekpy_object_to_value(PyObject *obj) {
  return zekpy_is_value_object(obj) ? self_ref(obj) : value_ref();
}

value_ref convert_value_from_python(PyObject *obj) {
  zek_assert_as(obj != nullptr, "obj != NULL");
  value_ref result;
  zekpy_catch([&] {
    if (PyBool_Check(obj)) {
      result = value_of_integer(language_bool_type(python_or_current_language(), arch()),
                                obj == Py_True);
    } else if (PyLong_Check(obj)) {
      long long l = PyLong_AsLongLong(obj);
      if (l == -1 && PyErr_Occurred()) {
        if (!PyErr_ExceptionMatches(PyExc_OverflowError)) return;
        zekpy_err_fetch overflow;
        zekpy_ref zero(PyLong_FromLong(0));
        if (zero && PyObject_RichCompareBool(obj, zero.get(), Py_GT) > 0) {
          unsigned long long ul = PyLong_AsUnsignedLongLong(obj);
          if (!PyErr_Occurred())
            result = value_of_unsigned(builtin(builtin_kind::unsigned_long_long), ul);
        } else {
          PyErr_Clear();
          overflow.restore();
        }
        return;
      }
      result = value_of_integer(builtin(builtin_kind::long_long), l);
    } else if (PyFloat_Check(obj)) {
      double d = PyFloat_AsDouble(obj);
      if (!PyErr_Occurred()) result = value_of_double(builtin(builtin_kind::double_), d);
    } else if (zekpy_is_string(obj)) {
      std::string bytes;
      if (zekpy_string_to_target(obj, &bytes)) {
        if (bytes.size() > static_cast<size_t>(INT_MAX)) {
          PyErr_SetString(PyExc_ValueError, "String is too long.");
          return;
        }
        result = value_of_chars(bytes.data(), static_cast<int>(bytes.size()),
                                language_string_char_type(python_or_current_language(), arch()));
      }
    } else if (zekpy_is_value_object(obj)) {
      result = self_ref(obj).duplicate();
    } else if (zekpy_is_lazy_string(obj)) {
      zekpy_ref v(PyObject_CallMethod(obj, "value", nullptr));
      if (v) result = self_ref(v.get()).duplicate();
    } else {
      PyErr_Format(PyExc_TypeError, "Could not convert Python object: %S.", obj);
    }
  });
  return result;
}

void zekpy_preserve_values(object_file of, htab *copied_types) {
  zekpy_preserve_types(of, copied_types);
  for (value_object *obj = registry().values_in_python; obj; obj = obj->next)
    obj->val.keep_types_past(of, copied_types);
}

int zekpy_initialize_values(PyObject *module) {
  static PyGetSetDef value_getset[] = {
      {"address", valpy_get_address, nullptr, "The address of the value.", nullptr},
      {"is_optimized_out", valpy_get_is_optimized_out, nullptr,
       "Boolean telling whether the value is optimized out (i.e., not available).", nullptr},
      {"type", valpy_get_type, nullptr, "Type of the value.", nullptr},
      {"dynamic_type", valpy_get_dynamic_type, nullptr, "Dynamic type of the value.", nullptr},
      {"is_lazy", valpy_get_is_lazy, nullptr,
       "Boolean telling whether the value is lazy (not fetched yet\nfrom the inferior).  A lazy "
       "value is fetched when needed, or when\nthe \"fetch_lazy()\" method is called.",
       nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyMethodDef value_methods[] = {
      {"cast", valpy_cast, METH_VARARGS, "Cast the value to the supplied type."},
      {"dynamic_cast", valpy_dynamic_cast, METH_VARARGS,
       "dynamic_cast (zek.Type) -> zek.Value\nCast the value to the supplied type, as if by the "
       "C++ dynamic_cast operator."},
      {"reinterpret_cast", valpy_reinterpret_cast, METH_VARARGS,
       "reinterpret_cast (zek.Type) -> zek.Value\nCast the value to the supplied type, as if by "
       "the C++\nreinterpret_cast operator."},
      {"dereference", valpy_dereference, METH_NOARGS, "Dereferences the value."},
      {"referenced_value", valpy_referenced_value, METH_NOARGS,
       "Return the value referenced by a TYPE_CODE_REF or TYPE_CODE_PTR value."},
      {"reference_value", valpy_reference_value, METH_NOARGS,
       "Return a value of type TYPE_CODE_REF referencing this value."},
      {"rvalue_reference_value", valpy_rvalue_reference_value, METH_NOARGS,
       "Return a value of type TYPE_CODE_RVALUE_REF referencing this value."},
      {"const_value", valpy_const_value, METH_NOARGS,
       "Return a 'const' qualied version of the same value."},
      {"lazy_string", zekpy_method(valpy_lazy_string), METH_VARARGS | METH_KEYWORDS,
       "lazy_string ([encoding]  [, length]) -> lazy_string\nReturn a lazy string representation "
       "of the value."},
      {"string", zekpy_method(valpy_string), METH_VARARGS | METH_KEYWORDS,
       "string ([encoding] [, errors] [, length]) -> string\nReturn Unicode string representation "
       "of the value."},
      {"fetch_lazy", valpy_fetch_lazy, METH_NOARGS,
       "Fetches the value from the inferior, if it was lazy."},
      {"format_string", zekpy_method(valpy_format_string), METH_VARARGS | METH_KEYWORDS,
       "format_string (...) -> string\nReturn a string representation of the value using the "
       "specified\nformatting options"},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot slots[] = {
      {Py_tp_dealloc, slot(valpy_dealloc)},
      {Py_tp_new, slot(valpy_new)},
      {Py_tp_str, slot(valpy_str)},
      {Py_tp_hash, slot(valpy_hash)},
      {Py_tp_call, slot(valpy_call)},
      {Py_tp_richcompare, slot(valpy_richcompare)},
      {Py_tp_methods, value_methods},
      {Py_tp_getset, value_getset},
      {Py_tp_doc, const_cast<char *>("ZEK value object")},
      {Py_mp_length, slot(valpy_length)},
      {Py_mp_subscript, slot(valpy_getitem)},
      {Py_mp_ass_subscript, slot(valpy_ass_subscript)},
      {Py_nb_add, slot(valpy_binop_slot<value_operation::add>)},
      {Py_nb_subtract, slot(valpy_binop_slot<value_operation::subtract>)},
      {Py_nb_multiply, slot(valpy_binop_slot<value_operation::multiply>)},
      {Py_nb_remainder, slot(valpy_binop_slot<value_operation::remainder>)},
      {Py_nb_power, slot(valpy_power)},
      {Py_nb_negative, slot(valpy_negative)},
      {Py_nb_positive, slot(valpy_positive)},
      {Py_nb_absolute, slot(valpy_absolute)},
      {Py_nb_bool, slot(valpy_nonzero)},
      {Py_nb_invert, slot(valpy_invert)},
      {Py_nb_lshift, slot(valpy_binop_slot<value_operation::left_shift>)},
      {Py_nb_rshift, slot(valpy_binop_slot<value_operation::right_shift>)},
      {Py_nb_and, slot(valpy_binop_slot<value_operation::bit_and>)},
      {Py_nb_xor, slot(valpy_binop_slot<value_operation::bit_xor>)},
      {Py_nb_or, slot(valpy_binop_slot<value_operation::bit_or>)},
      {Py_nb_int, slot(valpy_long)},
      {Py_nb_float, slot(valpy_float)},
      {Py_nb_true_divide, slot(valpy_binop_slot<value_operation::divide>)},
      {Py_nb_index, slot(valpy_long)},
      {0, nullptr},
  };
  PyType_Spec spec = {"zek.Value", sizeof(value_object), 0,
                      Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, slots};
  PyObject *tp = PyType_FromSpec(&spec);
  if (!tp) return -1;
  registry().type = reinterpret_cast<PyTypeObject *>(tp);
  return PyModule_AddObject(module, "Value", tp) < 0 ? -1 : 0;
}
