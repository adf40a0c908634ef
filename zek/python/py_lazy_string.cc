// zek.LazyString: a string of the program's memory named by address,
// length, type and encoding, read only when its value is asked for.
#include <string>

#include "zek/python/python_internal.h"
#include "zek/api/types.h"
#include "zek/api/value_ref.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/python/py-lazy-string";

namespace {

// Holds where and how to find the string, never its bytes. Once zekpy_create_lazy_string_object
// has succeeded, type is an owned reference that is not null, and length is either -1, for not
// known, or a count of elements. encoding is owned too, and null when no encoding was given.
struct lazy_string_object {
  PyObject_HEAD uint64_t address;
  std::string *encoding;
  long long length;
  PyObject *type;
};

// Null until zekpy_initialize_lazy_string assigns the finished type through the returned
// reference.
PyTypeObject *&lazy_string_type() {
  static PyTypeObject *tp = nullptr;
  return tp;
}

lazy_string_object *self_of(PyObject *self) { return reinterpret_cast<lazy_string_object *>(self); }

// Also runs on an object whose creation stopped half way, so encoding and type may be null here.
// An instance of a heap type holds a count on that type, so tp is read before the memory goes and
// is dropped last.
void stpy_dealloc(PyObject *self) {
  delete self_of(self)->encoding;
  Py_XDECREF(self_of(self)->type);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

PyObject *stpy_address(PyObject *self, void *) {
  return PyLong_FromUnsignedLongLong(self_of(self)->address);
}
PyObject *stpy_length(PyObject *self, void *) { return PyLong_FromLongLong(self_of(self)->length); }
PyObject *stpy_encoding(PyObject *self, void *) {
  if (!self_of(self)->encoding) Py_RETURN_NONE;
  return PyUnicode_FromString(self_of(self)->encoding->c_str());
}
PyObject *stpy_type(PyObject *self, void *) {
  Py_INCREF(self_of(self)->type);
  return self_of(self)->type;
}

// The type decides the result. A char * with length 5 gives an array with bounds 0 to 4 at
// address; with length -1 it gives a plain pointer value. Any other type is placed at address as
// it stands. If the lambda fails, result is still null.
PyObject *stpy_convert_to_value(PyObject *self, PyObject *) {
  lazy_string_object *s = self_of(self);
  // A null address is legal in the object when length is 0, so it has to be refused here and not
  // only at creation.
  if (s->address == 0) {
    PyErr_SetString(zekpy_globals().zek_memory_error, "Cannot create a value from NULL.");
    return nullptr;
  }
  PyObject *result = nullptr;
  zekpy_catch([&] {
    type_ref t(type_object_to_type(s->type));
    zek_assert_as(bool(t), "type != NULL");
    // The stripped type picks the case and supplies the element type; the other two branches pass
    // on t with its typedefs intact.
    type_ref real = t.strip_typedefs();
    value_ref v;
    if (real.kind() == type_kind::pointer) {
      if (s->length == -1)
        v = pointer_value(t, s->address);
      else
        v = value_at(real.target().array(0, s->length - 1, false), s->address);
    } else {
      v = value_at(t, s->address);
    }
    result = zekpy_value_to_object(v);
  });
  return result;
}

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

}  // namespace

PyObject *zekpy_create_lazy_string_object(uint64_t address, long long length, const char *encoding,
                                          type_ref t) {
  if (length < -1) {
    PyErr_SetString(PyExc_ValueError, "Invalid length.");
    return nullptr;
  }
  // With a null address even -1 is refused, as it is not zero.
  if (address == 0 && length != 0) {
    PyErr_SetString(zekpy_globals().zek_memory_error,
                    "Cannot create a lazy string with address 0x0, and a non-zero length.");
    return nullptr;
  }
  if (!t) {
    PyErr_SetString(PyExc_RuntimeError, "A lazy string's type cannot be NULL.");
    return nullptr;
  }
  // Reconciles length with the bounds of an array type. For bounds 0 to 9 the array length is 10:
  // -1 becomes 10, 10 is kept, and 4 becomes -2. That mark cannot come from a caller, since values
  // below -1 were refused above. An array without bounds accepts only -1.
  bool ok = zekpy_catch([&] {
    type_ref real = t.strip_typedefs();
    if (real.kind() == type_kind::array) {
      int64_t low = 0, high = -1;
      if (real.array_bounds(&low, &high)) {
        long long array_length = high - low + 1;
        if (length == -1)
          length = array_length;
        else if (length != array_length)
          length = -2;
      } else if (length != -1) {
        length = -2;
      }
    }
  });
  if (!ok) return nullptr;
  if (length == -2) {
    PyErr_SetString(PyExc_ValueError, "Invalid length.");
    return nullptr;
  }
  PyTypeObject *tp = lazy_string_type();
  // tp_alloc returns zeroed memory, so if type_to_type_object fails below, dropping the object
  // runs the deallocator over a null type without harm.
  auto *s = reinterpret_cast<lazy_string_object *>(tp->tp_alloc(tp, 0));
  if (!s) return nullptr;
  s->address = address;
  s->length = length;
  s->encoding = encoding && *encoding ? new std::string(encoding) : nullptr;
  s->type = type_to_type_object(t);
  if (!s->type) {
    Py_DECREF(reinterpret_cast<PyObject *>(s));
    return nullptr;
  }
  return reinterpret_cast<PyObject *>(s);
}

bool zekpy_is_lazy_string(PyObject *obj) {
  return lazy_string_type() && PyObject_TypeCheck(obj, lazy_string_type());
}

// obj must already be a lazy string, which is asserted. The element type is derived: char * and
// char[10] both give char, while a type that is neither pointer nor array is returned itself,
// typedefs kept. A missing encoding comes out as an empty string.
void zekpy_extract_lazy_string(PyObject *obj, uint64_t *address, type_ref *elt_type,
                               long long *length, std::string *encoding) {
  zek_assert_as(zekpy_is_lazy_string(obj), "zekpy_is_lazy_string (string)");
  lazy_string_object *s = self_of(obj);
  *address = s->address;
  *length = s->length;
  *encoding = s->encoding ? *s->encoding : std::string();
  type_ref t(type_object_to_type(s->type));
  zek_assert_as(bool(t), "type != NULL");
  type_ref real = t.strip_typedefs();
  if (real.kind() == type_kind::pointer || real.kind() == type_kind::array)
    *elt_type = real.target();
  else
    *elt_type = t;
}

int zekpy_initialize_lazy_string() {
  // The type keeps pointers into the getset and method tables, so they are static; the slots and
  // the spec are read only during PyType_FromSpec.
  static PyGetSetDef getset[] = {
      {"address", stpy_address, nullptr, "Address of the string.", nullptr},
      {"encoding", stpy_encoding, nullptr, "Encoding of the string.", nullptr},
      {"length", stpy_length, nullptr, "Length of the string.", nullptr},
      {"type", stpy_type, nullptr, "Type associated with the string.", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyMethodDef methods[] = {
      {"value", stpy_convert_to_value, METH_NOARGS,
       "Create a (lazy) value that contains a pointer to the string."},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot slots[] = {
      {Py_tp_dealloc, slot(stpy_dealloc)},
      {Py_tp_getset, getset},
      {Py_tp_methods, methods},
      {Py_tp_doc, const_cast<char *>("ZEK lazy string object")},
      {0, nullptr},
  };
  PyType_Spec spec = {"zek.LazyString", sizeof(lazy_string_object), 0, Py_TPFLAGS_DEFAULT, slots};
  auto *tp = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&spec));
  if (!tp) return -1;
  // With tp_new cleared, calling the type from Python raises TypeError, so scripts cannot build an
  // object that skipped the checks made at creation.
  tp->tp_new = nullptr;
  lazy_string_type() = tp;
  return 0;
}
