// zek.Value: the Python face of the debugger's values, with the
// conversion of Python objects into values, member and element access,
// strings, and the number protocol that works with the program's own
// arithmetic.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "zek/api/architectures.h"
#include "zek/api/charsets.h"
#include "zek/api/languages.h"
#include "zek/api/type_queries.h"
#include "zek/api/target_io.h"
#include "zek/api/threads.h"
#include "zek/python/python_internal.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/exp_opcode.h"
#include "zek/value/target_float.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/value_hooks.h"
#include "zek/value/valprint_string.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/python/py-value";

namespace {

struct value_object {
  PyObject_HEAD value_object *next;
  value_object *prev;
  value *val;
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

zekarch *arch() { return python_zekarch() ? python_zekarch() : selected_architecture(); }
const language_defn *python_or_current_language() {
  return python_language() ? python_language() : current_source_language();
}
const builtin_types *builtins() { return arch_builtin_types(arch()); }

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
  if (obj->val) value_decref(obj->val);
  Py_XDECREF(obj->address);
  Py_XDECREF(obj->type);
  Py_XDECREF(obj->dynamic_type);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// Takes a count of V for OBJ, off the temporary chain.
void attach_value(value_object *obj, value *v) {
  obj->val = value_detach_from_chain(v).release();
  obj->address = nullptr;
  obj->type = nullptr;
  obj->dynamic_type = nullptr;
  push_object(obj);
}

// A value of type T made from the first bytes of OBJ's buffer.
value *value_from_buffer(PyObject *obj, type *t) {
  if (!PyObject_CheckBuffer(obj)) {
    PyErr_SetString(PyExc_TypeError, "Object must support the python buffer protocol.");
    return nullptr;
  }
  Py_buffer view;
  if (PyObject_GetBuffer(obj, &view, PyBUF_SIMPLE) < 0) {
    PyErr_Clear();
    PyErr_SetString(PyExc_TypeError, "Object must support the python buffer protocol.");
    return nullptr;
  }
  value *result = nullptr;
  ULONGEST length = 0;
  bool ok = zekpy_catch([&] { length = TYPE_LENGTH(check_typedef(t)); });
  if (ok && length > static_cast<ULONGEST>(view.len)) {
    PyErr_SetString(PyExc_ValueError, "Size of type is larger than that of buffer object.");
    ok = false;
  }
  if (ok)
    zekpy_catch([&] { result = value_from_bytes(t, static_cast<const zek_byte *>(view.buf)); });
  PyBuffer_Release(&view);
  return result;
}

PyObject *valpy_new(PyTypeObject *subtype, PyObject *args, PyObject *kwargs) {
  static const char *keywords[] = {"val", "type", nullptr};
  PyObject *val_obj = nullptr, *type_obj = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|O", const_cast<char **>(keywords), &val_obj,
                                   &type_obj))
    return nullptr;
  type *t = nullptr;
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
  value *v = t ? value_from_buffer(val_obj, t) : convert_value_from_python(val_obj);
  if (!v) {
    obj->val = nullptr;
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
  attach_value(obj, v);
  return reinterpret_cast<PyObject *>(obj);
}

value *self_value(PyObject *self) { return reinterpret_cast<value_object *>(self)->val; }

// Runs BODY (which yields a value) under a value-chain mark and wraps the
// result; null with the Python error on a debugger error.
template <typename F>
PyObject *value_result(F &&body) {
  PyObject *result = nullptr;
  zekpy_catch([&] {
    scoped_value_mark mark;
    value *v = body();
    result = zekpy_value_to_object(v);
  });
  return result;
}

std::string value_text(value *v, const value_print_options &opts) {
  string_file stream;
  value_print_common(v, &stream, 0, &opts, python_or_current_language());
  return stream.release();
}

PyObject *valpy_str(PyObject *self) {
  std::string text;
  if (!zekpy_catch([&] {
        value_print_options opts;
        copy_user_print_options(&opts);
        opts.deref_refs = false;
        text = value_text(self_value(self), opts);
      }))
    return nullptr;
  return zekpy_host_to_string(text.c_str());
}

PyObject *valpy_get_address(PyObject *self, void *) {
  auto *obj = reinterpret_cast<value_object *>(self);
  if (!obj->address) {
    try {
      scoped_value_mark mark;
      obj->address = zekpy_value_to_object(value_take_address(obj->val));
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
  if (!zekpy_catch([&] { opt = value_is_optimized_out(self_value(self)); })) return nullptr;
  return PyBool_FromLong(opt);
}

PyObject *valpy_get_type(PyObject *self, void *) {
  auto *obj = reinterpret_cast<value_object *>(self);
  if (!obj->type) {
    obj->type = type_to_type_object(value_type(obj->val));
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
  type *result = nullptr;
  if (!zekpy_catch([&] {
        scoped_value_mark mark;
        value *v = self_value(self);
        result = object_runtime_type(v);
        if (!result) result = value_type(v);
      }))
    return nullptr;
  obj->dynamic_type = type_to_type_object(result);
  if (!obj->dynamic_type) return nullptr;
  Py_INCREF(obj->dynamic_type);
  return obj->dynamic_type;
}

PyObject *valpy_do_cast(PyObject *self, PyObject *args, exp_opcode op) {
  PyObject *type_obj = nullptr;
  if (!PyArg_ParseTuple(args, "O", &type_obj)) return nullptr;
  type *t = type_object_to_type(type_obj);
  if (!t) {
    PyErr_SetString(PyExc_RuntimeError, "Argument must be a type.");
    return nullptr;
  }
  return value_result([&] {
    value *v = self_value(self);
    if (op == UNOP_DYNAMIC_CAST) return value_cast_dynamic(t, v);
    if (op == UNOP_REINTERPRET_CAST) return value_cast_reinterpret(t, v);
    zek_assert_as(op == UNOP_CAST, "op == UNOP_CAST");
    return value_cast(t, v);
  });
}

PyObject *valpy_cast(PyObject *self, PyObject *args) {
  return valpy_do_cast(self, args, UNOP_CAST);
}
PyObject *valpy_dynamic_cast(PyObject *self, PyObject *args) {
  return valpy_do_cast(self, args, UNOP_DYNAMIC_CAST);
}
PyObject *valpy_reinterpret_cast(PyObject *self, PyObject *args) {
  return valpy_do_cast(self, args, UNOP_REINTERPRET_CAST);
}

PyObject *valpy_get_is_lazy(PyObject *self, void *) {
  return PyBool_FromLong(value_lazy(self_value(self)));
}

PyObject *valpy_fetch_lazy(PyObject *self, PyObject *) {
  if (!zekpy_catch([&] {
        if (value_lazy(self_value(self))) value_fetch_lazy(self_value(self));
      }))
    return nullptr;
  Py_RETURN_NONE;
}

PyObject *valpy_dereference(PyObject *self, PyObject *) {
  return value_result([&] { return value_dereference(self_value(self)); });
}

PyObject *valpy_referenced_value(PyObject *self, PyObject *) {
  return value_result([&] {
    value *v = self_value(self);
    type *t = check_typedef(value_type(v));
    switch (TYPE_CODE(t)) {
      case TYPE_CODE_PTR:
        return value_dereference(v);
      case TYPE_CODE_REF:
      case TYPE_CODE_RVALUE_REF:
        return value_strip_reference(v);
      default:
        raise_error(
            "Trying to get the referenced value from a value which is neither a pointer nor a "
            "reference.");
    }
  });
}

PyObject *valpy_reference_value(PyObject *self, PyObject *) {
  return value_result([&] { return value_ref(self_value(self), TYPE_CODE_REF); });
}

PyObject *valpy_rvalue_reference_value(PyObject *self, PyObject *) {
  return value_result([&] { return value_ref(self_value(self), TYPE_CODE_RVALUE_REF); });
}

PyObject *valpy_const_value(PyObject *self, PyObject *) {
  return value_result([&] { return value_with_qualifiers(1, 0, self_value(self)); });
}

// Reads the string at V: an array's own elements or the characters a
// pointer points at, LENGTH of them or up to the first zero one.  The
// memory is read in pieces so a hostile length never sizes one allocation.
void read_value_string(value *v, LONGEST length, std::string *bytes, type **char_type) {
  type *t = check_typedef(value_type(v));
  type *elt = nullptr;
  if (TYPE_CODE(t) == TYPE_CODE_ARRAY || TYPE_CODE(t) == TYPE_CODE_PTR) elt = TYPE_TARGET_TYPE(t);
  if (!elt) raise_error("Trying to read string with inappropriate type `%s'.", "value");
  type *real_elt = check_typedef(elt);
  ULONGEST width = TYPE_LENGTH(real_elt);
  if (width == 0 || width > 8) raise_error("Invalid string element size.");
  *char_type = elt;
  auto element_is_zero = [&](const char *p) {
    for (ULONGEST i = 0; i < width; ++i)
      if (p[i] != 0) return false;
    return true;
  };
  if (TYPE_CODE(t) == TYPE_CODE_ARRAY && TYPE_LENGTH(t) > 0) {
    const char *contents = reinterpret_cast<const char *>(value_get_contents(v));
    ULONGEST count = TYPE_LENGTH(t) / width;
    if (length >= 0 && static_cast<ULONGEST>(length) < count) count = static_cast<ULONGEST>(length);
    ULONGEST n = 0;
    if (length < 0) {
      while (n < count && !element_is_zero(contents + n * width)) ++n;
    } else {
      n = count;
    }
    bytes->assign(contents, n * width);
    return;
  }
  CORE_ADDR addr = TYPE_CODE(t) == TYPE_CODE_PTR ? value_to_address(v) : value_address(v);
  const ULONGEST max_count = ULONGEST(-1) / width;
  if (length >= 0 && static_cast<ULONGEST>(length) > max_count)
    raise_error("Length is larger than the address space.");
  const size_t chunk = 4096;
  std::vector<char> piece(chunk * width);
  ULONGEST done = 0;
  for (;;) {
    ULONGEST want = chunk;
    if (length >= 0) {
      if (done >= static_cast<ULONGEST>(length)) break;
      want = std::min<ULONGEST>(want, static_cast<ULONGEST>(length) - done);
    }
    int err = 0;
    size_t got = read_memory_partially(
        addr + done * width, reinterpret_cast<zek_byte *>(piece.data()), want * width, &err);
    ULONGEST whole = got / width;
    ULONGEST n = 0;
    for (; n < whole; ++n) {
      if (length < 0 && element_is_zero(piece.data() + n * width)) break;
    }
    bytes->append(piece.data(), n * width);
    done += n;
    if (n < whole) break;
    if (whole < want) {
      // The element that could not be read raises its own memory error.
      read_target_memory(addr + done * width, reinterpret_cast<zek_byte *>(piece.data()), width);
      raise_unreadable_memory(addr + done * width);
    }
  }
}

PyObject *valpy_string(PyObject *self, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"encoding", "errors", "length", nullptr};
  const char *encoding = nullptr, *errors = nullptr;
  Py_ssize_t length = -1;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "|ssn", const_cast<char **>(keywords), &encoding,
                                   &errors, &length))
    return nullptr;
  std::string bytes;
  type *char_type = nullptr;
  if (!zekpy_catch([&] { read_value_string(self_value(self), length, &bytes, &char_type); }))
    return nullptr;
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
  type *t = nullptr;
  if (!zekpy_catch([&] {
        scoped_value_mark mark;
        value *v = self_value(self);
        t = value_type(v);
        type *real = check_typedef(t);
        if (TYPE_CODE(real) == TYPE_CODE_ARRAY) {
          int64_t low = 0, high = -1;
          long long array_length = -1;
          if (array_type_bounds(real, &low, &high)) array_length = high - low + 1;
          if (length == -1) {
            length = array_length;
          } else if (array_length == -1) {
            t = array_type_for_range(TYPE_TARGET_TYPE(real), 0, length - 1);
          } else if (length != array_length) {
            if (length > array_length) raise_error("Length is larger than array size.");
            t = array_type_for_range(TYPE_TARGET_TYPE(real), low, low + length - 1);
          }
          addr = value_address(v);
        } else if (TYPE_CODE(real) == TYPE_CODE_PTR) {
          addr = value_to_address(v);
        } else {
          addr = value_address(v);
        }
      }))
    return nullptr;
  return zekpy_create_lazy_string_object(addr, length, encoding, t);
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
  value_print_options opts;
  copy_user_print_options(&opts);
  opts.deref_refs = false;
  bool raw = opts.raw;
  if (!bool_keyword(flags[0], "raw", &raw) ||
      !bool_keyword(flags[1], "pretty_arrays", &opts.pretty_arrays) ||
      !bool_keyword(flags[3], "array_indexes", &opts.array_indexes) ||
      !bool_keyword(flags[4], "symbols", &opts.symbols) ||
      !bool_keyword(flags[5], "unions", &opts.unions) ||
      !bool_keyword(flags[6], "deref_refs", &opts.deref_refs) ||
      !bool_keyword(flags[7], "actual_objects", &opts.actual_objects) ||
      !bool_keyword(flags[8], "static_members", &opts.static_members))
    return nullptr;
  opts.raw = raw;
  if (flags[2]) {
    if (!bool_keyword(flags[2], "pretty_structs", &opts.pretty_structs)) return nullptr;
  }
  if (kw && PyDict_GetItemString(kw, "max_elements"))
    opts.max_elements = max_elements == 0 ? UINT_MAX : max_elements;
  if (kw && PyDict_GetItemString(kw, "repeat_threshold"))
    opts.repeat_threshold = repeat_threshold == 0 ? UINT_MAX : repeat_threshold;
  if (max_depth != INT_MIN) opts.max_depth = max_depth;
  if (format) {
    if (std::strlen(format) != 1) {
      PyErr_SetString(PyExc_ValueError, "a single character is required");
      return nullptr;
    }
    opts.format = format[0];
  }
  std::string text;
  if (!zekpy_catch([&] { text = value_text(self_value(self), opts); })) return nullptr;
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
bool field_key(PyObject *self, PyObject *key, std::string *name, LONGEST *bitpos, type **field_type,
               type **base_type) {
  zekpy_ref parent_obj(PyObject_GetAttrString(key, "parent_type"));
  if (!parent_obj) return false;
  type *parent = type_object_to_type(parent_obj.get());
  if (!parent) {
    PyErr_SetString(PyExc_TypeError,
                    "'parent_type' attribute of zek.Field object is not azek.Type object.");
    return false;
  }
  bool contained = false;
  if (!zekpy_catch([&] {
        type *t = check_typedef(value_type(self_value(self)));
        int code = TYPE_CODE(t);
        if (code == TYPE_CODE_PTR || code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF)
          t = check_typedef(TYPE_TARGET_TYPE(t));
        contained = (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION) &&
                    types_equal_deeply(t, check_typedef(parent));
      }))
    return false;
  if (!contained) {
    PyErr_SetString(PyExc_TypeError, "Invalid lookup for a field not contained in the value.");
    return false;
  }
  zekpy_ref base_obj(PyObject_GetAttrString(key, "is_base_class"));
  if (!base_obj) return false;
  int is_base = PyObject_IsTrue(base_obj.get());
  if (is_base < 0) return false;
  auto field_type_of = [&](type **out) {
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
  type *field_type = nullptr, *base_type = nullptr;
  bool by_name = zekpy_is_string(key);
  if (by_name && !zekpy_string_to_host(key, &field)) return nullptr;
  bool by_field = !by_name && zekpy_is_field(key);
  if (by_field) {
    if (!field_key(self, key, &field, &bitpos, &field_type, &base_type)) return nullptr;
    by_name = !field.empty();
  }
  value *index = nullptr;
  if (!by_name && !by_field) {
    index = convert_value_from_python(key);
    if (!index) return nullptr;
  }
  return value_result([&] {
    value *v = self_value(self);
    if (by_name)
      return value_struct_member(&v, nullptr, field.c_str(), nullptr, "struct/class/union");
    if (base_type) {
      type *t = check_typedef(value_type(v));
      if (TYPE_CODE(t) == TYPE_CODE_PTR) return value_cast(pointer_type_of(base_type), v);
      if (TYPE_CODE(t) == TYPE_CODE_REF) return value_cast(lvalue_reference_type_of(base_type), v);
      if (TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
        return value_cast(rvalue_reference_type_of(base_type), v);
      return value_cast(base_type, v);
    }
    if (by_field)
      return value_struct_member_at_bitpos(&v, bitpos, field_type, "struct/class/union");
    v = value_strip_reference(v);
    type *t = check_typedef(value_type(v));
    if (TYPE_CODE(t) != TYPE_CODE_ARRAY && TYPE_CODE(t) != TYPE_CODE_PTR)
      raise_error("Cannot subscript requested type.");
    LONGEST i = value_to_longest(index);
    if (TYPE_CODE(t) == TYPE_CODE_PTR) return value_dereference(value_pointer_add(v, i));
    return value_index_array(v, i);
  });
}

// ---------------------------------------------------------------------------
// Numbers.

enum valpy_opcode {
  VALPY_ADD,
  VALPY_SUB,
  VALPY_MUL,
  VALPY_DIV,
  VALPY_REM,
  VALPY_POW,
  VALPY_LSH,
  VALPY_RSH,
  VALPY_BITAND,
  VALPY_BITOR,
  VALPY_BITXOR,
};

value *binop_general(value *l, value *r, exp_opcode op) {
  if (binop_operands_are_user_defined(op, l, r))
    return value_x_binop(l, r, op, OP_NULL, NOSIDE_NORMAL);
  return value_binary_op(l, r, op);
}

PyObject *valpy_binop(valpy_opcode opcode, PyObject *self, PyObject *other) {
  value *l = convert_value_from_python(self);
  if (!l) return nullptr;
  value *r = convert_value_from_python(other);
  if (!r) return nullptr;
  return value_result([&]() -> value * {
    type *lt = check_typedef(value_type(l)), *rt = check_typedef(value_type(r));
    switch (opcode) {
      case VALPY_ADD:
        if (TYPE_CODE(lt) == TYPE_CODE_PTR && is_integral_type(rt))
          return value_pointer_add(l, value_to_longest(r));
        if (TYPE_CODE(rt) == TYPE_CODE_PTR && is_integral_type(lt))
          return value_pointer_add(r, value_to_longest(l));
        return binop_general(l, r, BINOP_ADD);
      case VALPY_SUB:
        if (TYPE_CODE(lt) == TYPE_CODE_PTR && TYPE_CODE(rt) == TYPE_CODE_PTR)
          return value_from_integer(builtins()->bt_long, value_ptrdiff(l, r));
        if (TYPE_CODE(lt) == TYPE_CODE_PTR && is_integral_type(rt))
          return value_pointer_add(l, -value_to_longest(r));
        return binop_general(l, r, BINOP_SUB);
      case VALPY_MUL:
        return binop_general(l, r, BINOP_MUL);
      case VALPY_DIV:
        return binop_general(l, r, BINOP_DIV);
      case VALPY_REM:
        return binop_general(l, r, BINOP_REM);
      case VALPY_POW:
        return binop_general(l, r, BINOP_EXP);
      case VALPY_LSH:
        return binop_general(l, r, BINOP_LSH);
      case VALPY_RSH:
        return binop_general(l, r, BINOP_RSH);
      case VALPY_BITAND:
        return binop_general(l, r, BINOP_BITWISE_AND);
      case VALPY_BITOR:
        return binop_general(l, r, BINOP_BITWISE_IOR);
      case VALPY_BITXOR:
        return binop_general(l, r, BINOP_BITWISE_XOR);
    }
    raise_error("Invalid operation on zek.Value.");
  });
}

PyObject *valpy_add(PyObject *a, PyObject *b) { return valpy_binop(VALPY_ADD, a, b); }
PyObject *valpy_subtract(PyObject *a, PyObject *b) { return valpy_binop(VALPY_SUB, a, b); }
PyObject *valpy_multiply(PyObject *a, PyObject *b) { return valpy_binop(VALPY_MUL, a, b); }
PyObject *valpy_divide(PyObject *a, PyObject *b) { return valpy_binop(VALPY_DIV, a, b); }
PyObject *valpy_remainder(PyObject *a, PyObject *b) { return valpy_binop(VALPY_REM, a, b); }
PyObject *valpy_lsh(PyObject *a, PyObject *b) { return valpy_binop(VALPY_LSH, a, b); }
PyObject *valpy_rsh(PyObject *a, PyObject *b) { return valpy_binop(VALPY_RSH, a, b); }
PyObject *valpy_and(PyObject *a, PyObject *b) { return valpy_binop(VALPY_BITAND, a, b); }
PyObject *valpy_or(PyObject *a, PyObject *b) { return valpy_binop(VALPY_BITOR, a, b); }
PyObject *valpy_xor(PyObject *a, PyObject *b) { return valpy_binop(VALPY_BITXOR, a, b); }

PyObject *valpy_power(PyObject *a, PyObject *b, PyObject *m) {
  if (m != Py_None) {
    PyErr_SetString(PyExc_NotImplementedError, "Invalid operation on zek.Value.");
    return nullptr;
  }
  return valpy_binop(VALPY_POW, a, b);
}

PyObject *valpy_negative(PyObject *self) {
  return value_result([&] { return value_negate(self_value(self)); });
}

PyObject *valpy_positive(PyObject *self) { return zekpy_value_to_object(self_value(self)); }

PyObject *valpy_absolute(PyObject *self) {
  bool negative = false;
  if (!zekpy_catch([&] {
        scoped_value_mark mark;
        value *v = self_value(self);
        negative = value_less_than(v, value_zeroed(value_type(v), not_lval)) != 0;
      }))
    return nullptr;
  return negative ? valpy_negative(self) : valpy_positive(self);
}

PyObject *valpy_invert(PyObject *self) {
  return value_result([&] { return value_bitwise_complement(self_value(self)); });
}

int valpy_nonzero(PyObject *self) {
  int nonzero = 0;
  if (!zekpy_catch([&] {
        value *v = self_value(self);
        type *t = check_typedef(value_type(v));
        if (is_integral_type(t) || TYPE_CODE(t) == TYPE_CODE_PTR)
          nonzero = value_to_longest(v) != 0;
        else if (TYPE_CODE(t) == TYPE_CODE_FLT)
          nonzero = !target_float_is_zero(value_get_contents(v), t);
        else
          nonzero = 1;
      }))
    return -1;
  return nonzero;
}

PyObject *valpy_long(PyObject *self) {
  LONGEST l = 0;
  bool is_unsigned = false;
  if (!zekpy_catch([&] {
        scoped_value_mark mark;
        value *v = self_value(self);
        type *t = check_typedef(value_type(v));
        if (TYPE_CODE(t) == TYPE_CODE_FLT) {
          v = value_cast(builtins()->bt_long_long, v);
          t = check_typedef(value_type(v));
        }
        if (!is_integral_type(t) && TYPE_CODE(t) != TYPE_CODE_PTR)
          raise_error("Cannot convert value to long.");
        l = value_to_longest(v);
        is_unsigned = TYPE_UNSIGNED(t);
      }))
    return nullptr;
  if (is_unsigned) return PyLong_FromUnsignedLongLong(static_cast<unsigned long long>(l));
  return PyLong_FromLongLong(l);
}

PyObject *valpy_float(PyObject *self) {
  double d = 0;
  if (!zekpy_catch([&] {
        value *v = self_value(self);
        type *t = check_typedef(value_type(v));
        if (TYPE_CODE(t) == TYPE_CODE_FLT && target_float_is_valid(value_get_contents(v), t))
          d = target_float_as_host_double(value_get_contents(v), t);
        else if (TYPE_CODE(t) == TYPE_CODE_INT)
          d = static_cast<double>(value_to_longest(v));
        else
          raise_error("Cannot convert value to float.");
      }))
    return nullptr;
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
  value *r = convert_value_from_python(other);
  if (!r) return nullptr;
  int result = 0;
  if (!zekpy_catch([&] {
        scoped_value_mark mark;
        value *l = self_value(self);
        switch (op) {
          case Py_LT:
            result = value_less_than(l, r);
            break;
          case Py_LE:
            result = value_less_than(l, r) || values_compare_equal(l, r);
            break;
          case Py_EQ:
            result = values_compare_equal(l, r);
            break;
          case Py_NE:
            result = !values_compare_equal(l, r);
            break;
          case Py_GT:
            result = value_less_than(r, l);
            break;
          case Py_GE:
            result = value_less_than(r, l) || values_compare_equal(l, r);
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
  if (!zekpy_catch([&] {
        callable = TYPE_CODE(check_typedef(value_type(self_value(self)))) == TYPE_CODE_FUNC;
      }))
    return nullptr;
  if (!callable) {
    PyErr_SetString(PyExc_RuntimeError, "Value is not callable (not TYPE_CODE_FUNC).");
    return nullptr;
  }
  if (!PyTuple_Check(args)) {
    PyErr_SetString(PyExc_TypeError, "Inferior arguments must be provided in a tuple.");
    return nullptr;
  }
  std::vector<value *> argv;
  for (Py_ssize_t i = 0; i < PyTuple_Size(args); ++i) {
    value *arg = convert_value_from_python(PyTuple_GET_ITEM(args, i));
    if (!arg) return nullptr;
    argv.push_back(arg);
  }
  return value_result([&] { return call_function_in_inferior(self_value(self), nullptr, argv); });
}

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared functions.

PyObject *zekpy_value_to_object(value *v) {
  PyTypeObject *tp = registry().type;
  auto *obj = reinterpret_cast<value_object *>(tp->tp_alloc(tp, 0));
  if (!obj) return nullptr;
  attach_value(obj, v);
  return reinterpret_cast<PyObject *>(obj);
}

void zekpy_release_values() {
  for (value_object *obj = registry().values_in_python; obj; obj = obj->next) {
    if (obj->val) value_decref(obj->val);
    obj->val = nullptr;
  }
  registry().values_in_python = nullptr;
}

bool zekpy_is_value_object(PyObject *obj) {
  return registry().type && PyObject_TypeCheck(obj, registry().type);
}

value *zekpy_object_to_value(PyObject *obj) {
  return zekpy_is_value_object(obj) ? self_value(obj) : nullptr;
}

value *convert_value_from_python(PyObject *obj) {
  zek_assert_as(obj != nullptr, "obj != NULL");
  value *result = nullptr;
  zekpy_catch([&] {
    if (PyBool_Check(obj)) {
      result = value_from_integer(language_bool_type(python_or_current_language(), arch()),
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
            result = value_from_unsigned_integer(builtins()->bt_unsigned_long_long, ul);
        } else {
          PyErr_Clear();
          overflow.restore();
        }
        return;
      }
      result = value_from_integer(builtins()->bt_long_long, l);
    } else if (PyFloat_Check(obj)) {
      double d = PyFloat_AsDouble(obj);
      if (!PyErr_Occurred()) result = value_from_host_double(builtins()->bt_double, d);
    } else if (zekpy_is_string(obj)) {
      std::string bytes;
      if (zekpy_string_to_target(obj, &bytes)) {
        if (bytes.size() > static_cast<size_t>(INT_MAX)) {
          PyErr_SetString(PyExc_ValueError, "String is too long.");
          return;
        }
        result =
            value_from_char_array(bytes.data(), static_cast<int>(bytes.size()),
                                  language_string_char_type(python_or_current_language(), arch()));
      }
    } else if (zekpy_is_value_object(obj)) {
      result = value_duplicate(self_value(obj));
    } else if (zekpy_is_lazy_string(obj)) {
      zekpy_ref v(PyObject_CallMethod(obj, "value", nullptr));
      if (v) result = value_duplicate(self_value(v.get()));
    } else {
      PyErr_Format(PyExc_TypeError, "Could not convert Python object: %S.", obj);
    }
  });
  return result;
}

void zekpy_preserve_values(objfile *of, htab *copied_types) {
  zekpy_preserve_types(of, copied_types);
  for (value_object *obj = registry().values_in_python; obj; obj = obj->next) {
    value *v = obj->val;
    if (TYPE_OBJFILE_OWNED(v->type) && TYPE_OBJFILE(v->type) == of)
      v->type = copy_type_out_of(of, v->type, copied_types);
    if (TYPE_OBJFILE_OWNED(v->enclosing_type) && TYPE_OBJFILE(v->enclosing_type) == of)
      v->enclosing_type = copy_type_out_of(of, v->enclosing_type, copied_types);
  }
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
      {Py_nb_add, slot(valpy_add)},
      {Py_nb_subtract, slot(valpy_subtract)},
      {Py_nb_multiply, slot(valpy_multiply)},
      {Py_nb_remainder, slot(valpy_remainder)},
      {Py_nb_power, slot(valpy_power)},
      {Py_nb_negative, slot(valpy_negative)},
      {Py_nb_positive, slot(valpy_positive)},
      {Py_nb_absolute, slot(valpy_absolute)},
      {Py_nb_bool, slot(valpy_nonzero)},
      {Py_nb_invert, slot(valpy_invert)},
      {Py_nb_lshift, slot(valpy_lsh)},
      {Py_nb_rshift, slot(valpy_rsh)},
      {Py_nb_and, slot(valpy_and)},
      {Py_nb_xor, slot(valpy_xor)},
      {Py_nb_or, slot(valpy_or)},
      {Py_nb_int, slot(valpy_long)},
      {Py_nb_float, slot(valpy_float)},
      {Py_nb_true_divide, slot(valpy_divide)},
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
