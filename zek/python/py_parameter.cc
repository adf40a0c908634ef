// zek.Parameter: a setting a script adds.  The value lives in the Python
// object, which the set and show commands point at; the object may give
// the texts those commands print.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "libmoru/strutil.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/lang/language.h"
#include "zek/python/py_parameter.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"

namespace {

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

constexpr const char *undocumented = "This command is not documented.";

// The kind decides which union member is live. The string kinds own stringval on the heap; for
// var_enum, cstringval points into enumeration and is not freed by itself. The set and show
// commands work directly on value, so the object must not move or die while they exist.
struct parmpy_object {
  PyObject_HEAD int kind;
  union {
    bool boolval;
    auto_boolean autoboolval;
    int intval;
    unsigned uintval;
    char *stringval;
    const char *cstringval;
  } value;
  // Heap, null-terminated; PARAM_ENUM only.
  char **enumeration;
};

parmpy_object *parm_of(PyObject *o) { return reinterpret_cast<parmpy_object *>(o); }

// Says whether stringval is live and owned. var_enum is left out because its text is freed with
// the enumeration.
bool string_kind(int kind) {
  return kind == var_string || kind == var_string_noescape || kind == var_optional_filename ||
         kind == var_filename;
}

// Frees the strings up to the first null, then the array. The strings come from checked_strdup and
// the array from new[], so each needs its own way of freeing. Null is accepted, which lets dealloc
// call this for any kind.
void free_enumeration(char **e) {
  if (!e) return;
  for (char **p = e; *p; ++p) std::free(*p);
  delete[] e;
}

// The Python value of a setting's storage.
PyObject *parameter_value(int kind, const parmpy_object *p) {
  switch (kind) {
    case var_boolean:
      return PyBool_FromLong(p->value.boolval);
    case var_auto_boolean:
      // With auto sorted out first, what remains is true or false, and one comparison decides it.
      if (p->value.autoboolval == AUTO_BOOLEAN_AUTO) Py_RETURN_NONE;
      return PyBool_FromLong(p->value.autoboolval == AUTO_BOOLEAN_TRUE);
    case var_uinteger:
      // An assigned 0 is stored as UINT_MAX here and as INT_MAX for var_integer, and both come
      // back as None. The kinds below return the raw number, so an unlimited setting holding -1
      // gives -1.
      if (p->value.uintval == UINT_MAX) Py_RETURN_NONE;
      return PyLong_FromUnsignedLong(p->value.uintval);
    case var_integer:
      if (p->value.intval == INT_MAX) Py_RETURN_NONE;
      return PyLong_FromLong(p->value.intval);
    case var_zinteger:
    case var_zuinteger_unlimited:
      return PyLong_FromLong(p->value.intval);
    case var_zuinteger:
      return PyLong_FromUnsignedLong(p->value.uintval);
    case var_enum:
      return zekpy_host_to_string(p->value.cstringval ? p->value.cstringval : "");
    default:
      // The four string kinds share this branch. A null pointer, the state after None is assigned
      // to a plain string or before any assignment, reads as an empty string.
      if (string_kind(kind))
        return zekpy_host_to_string(p->value.stringval ? p->value.stringval : "");
      PyErr_SetString(PyExc_RuntimeError, "Programmer error: unhandled type.");
      return nullptr;
  }
}

// Follows the kind to the right member and writes it only once the value has passed its checks, so
// a failed assignment changes nothing. Returns 0, or -1 with a Python error set, which
// parmpy_setattro passes on.
int set_parameter_value(parmpy_object *self, PyObject *value) {
  int kind = self->kind;
  if (string_kind(kind)) {
    // None is accepted for the string kinds other than var_filename, which must be given a text.
    if (!zekpy_is_string(value) && (kind == var_filename || value != Py_None)) {
      PyErr_SetString(PyExc_RuntimeError, "String required for filename.");
      return -1;
    }
    if (value == Py_None) {
      std::free(self->value.stringval);
      // An optional filename holds an empty string rather than null, so whoever reads the storage
      // directly finds a valid text.
      self->value.stringval = kind == var_optional_filename ? checked_strdup("") : nullptr;
      return 0;
    }
    std::string text;
    if (!zekpy_string_to_host(value, &text)) return -1;
    std::free(self->value.stringval);
    self->value.stringval = checked_strdup(text.c_str());
    return 0;
  }
  switch (kind) {
    case var_enum: {
      if (!zekpy_is_string(value)) {
        PyErr_SetString(PyExc_RuntimeError, "ENUM arguments must be a string.");
        return -1;
      }
      std::string text;
      if (!zekpy_string_to_host(value, &text)) return -1;
      // Stores the array's pointer, not the caller's text, which ends with this block. The
      // comparison is by content and respects case: "Red" does not match "red".
      for (char **e = self->enumeration; e && *e; ++e)
        if (text == *e) {
          self->value.cstringval = *e;
          return 0;
        }
      PyErr_SetString(PyExc_RuntimeError, "The value must be member of an enumeration.");
      return -1;
    }
    case var_boolean:
      if (!PyBool_Check(value)) {
        PyErr_SetString(PyExc_RuntimeError, "A boolean argument is required.");
        return -1;
      }
      self->value.boolval = value == Py_True;
      return 0;
    case var_auto_boolean:
      if (!PyBool_Check(value) && value != Py_None) {
        PyErr_SetString(PyExc_RuntimeError, "A boolean or None is required");
        return -1;
      }
      // Only True, False and None get this far, so comparing with the singletons is enough and the
      // last branch means False.
      self->value.autoboolval = value == Py_None   ? AUTO_BOOLEAN_AUTO
                                : value == Py_True ? AUTO_BOOLEAN_TRUE
                                                   : AUTO_BOOLEAN_FALSE;
      return 0;
    case var_integer:
    case var_zinteger:
    case var_uinteger:
    case var_zuinteger:
    case var_zuinteger_unlimited: {
      // True and False pass as well, since bool derives from int; they count as 1 and 0.
      if (!PyLong_Check(value)) {
        PyErr_SetString(PyExc_RuntimeError, "The value must be integer.");
        return -1;
      }
      long long l = PyLong_AsLongLong(value);
      if (l == -1 && PyErr_Occurred()) {
        // Past a long long is past every range below.
        if (!PyErr_ExceptionMatches(PyExc_OverflowError)) return -1;
        PyErr_Clear();
        PyErr_SetString(PyExc_RuntimeError, "Range exceeded.");
        return -1;
      }
      // The int range is the starting point and each kind narrows or moves it: var_uinteger and
      // var_zuinteger take 0 to UINT_MAX, var_zuinteger_unlimited takes -1 to INT_MAX. Both bounds
      // are long long so that UINT_MAX fits.
      long long low = INT_MIN, high = INT_MAX;
      if (kind == var_uinteger) {
        // 0 becomes UINT_MAX, which is still inside the range tested below; -5 stays negative and
        // is refused.
        if (l == 0) l = UINT_MAX;
        low = 0;
        high = UINT_MAX;
      } else if (kind == var_zuinteger) {
        low = 0;
        high = UINT_MAX;
      } else if (kind == var_zuinteger_unlimited) {
        low = -1;
      }
      if (l < low || l > high) {
        PyErr_SetString(PyExc_RuntimeError, "Range exceeded.");
        return -1;
      }
      if (kind == var_integer && l == 0) l = INT_MAX;
      // parameter_value reads uintval for these two kinds and intval for the others, so the write
      // has to split the same way.
      if (kind == var_uinteger || kind == var_zuinteger)
        self->value.uintval = static_cast<unsigned>(l);
      else
        self->value.intval = static_cast<int>(l);
      return 0;
    }
    default:
      PyErr_SetString(PyExc_RuntimeError, "Unhandled type in parameter value.");
      return -1;
  }
}

// Catches the name value ahead of the normal lookup and converts the storage afresh, so Python
// sees what the set command last wrote. A name that is not a str is left to the generic function
// to refuse.
PyObject *parmpy_getattro(PyObject *self, PyObject *name) {
  if (PyUnicode_Check(name) && PyUnicode_CompareWithASCIIString(name, "value") == 0)
    return parameter_value(parm_of(self)->kind, parm_of(self));
  return PyObject_GenericGetAttr(self, name);
}

int parmpy_setattro(PyObject *self, PyObject *name, PyObject *value) {
  if (PyUnicode_Check(name) && PyUnicode_CompareWithASCIIString(name, "value") == 0) {
    // A null value means the script used del; the setting needs a value, so that is an error.
    if (!value) {
      PyErr_SetString(PyExc_RuntimeError, "Cannot delete a parameter's value.");
      return -1;
    }
    return set_parameter_value(parm_of(self), value);
  }
  return PyObject_GenericSetAttr(self, name, value);
}

// A documentation attribute as a host string; missing or unreadable gives
// the default.
std::string doc_string(PyObject *self, const char *attribute) {
  if (PyObject_HasAttrString(self, attribute)) {
    zekpy_ref doc(PyObject_GetAttrString(self, attribute));
    // A value that is not a string falls through to the default without a message; a lookup or
    // conversion that fails has its error printed first.
    if (doc && zekpy_is_string(doc.get())) {
      std::string text;
      if (zekpy_string_to_host(doc.get(), &text)) return text;
      zekpy_print_stack();
    } else if (!doc) {
      zekpy_print_stack();
    }
  }
  return undocumented;
}

// Calls METHOD of the object with ARG (or none); its str result as a host
// string.  False with a Python error set.
bool call_text_method(PyObject *obj, const char *method, PyObject *arg, std::string *out) {
  // The reference holds the result until its text has been copied into out.
  zekpy_ref result(arg ? PyObject_CallMethod(obj, method, "O", arg)
                       : PyObject_CallMethod(obj, method, nullptr));
  if (!result) return false;
  if (!zekpy_is_string(result.get())) {
    PyErr_SetString(PyExc_RuntimeError, "Parameter must return a string value.");
    return false;
  }
  return zekpy_string_to_host(result.get(), out);
}

// The text is gathered as a host string inside the inner block and printed after it, so the paging
// runs once the guard and the Python references are gone. Without get_set_string, or with an empty
// result, nothing is printed.
void parmpy_set(const char *, int, cmd_list_element *c) {
  PyObject *obj = static_cast<PyObject *>(get_command_context(c));
  std::string text;
  {
    zekpy_enter guard(current_architecture(), current_language());
    if (!PyObject_HasAttrString(obj, "get_set_string")) return;
    if (!call_text_method(obj, "get_set_string", nullptr, &text)) zekpy_raise_python_error();
  }
  if (!text.empty()) puts_paged((text + "\n").c_str(), zek_stdout);
}

// Builds the line inside the guard and prints it after, like parmpy_set. A Python error here is
// printed and ends the output, where parmpy_set hands it to zekpy_raise_python_error.
void parmpy_show(ui_file *file, int, cmd_list_element *c, const char *value) {
  PyObject *obj = static_cast<PyObject *>(get_command_context(c));
  std::string text;
  {
    zekpy_enter guard(current_architecture(), current_language());
    if (PyObject_HasAttrString(obj, "get_show_string")) {
      // Null for the error mode means strict decoding: bytes that are not UTF-8 give a null
      // reference, caught in the test below.
      zekpy_ref value_text(
          PyUnicode_DecodeUTF8(value, static_cast<Py_ssize_t>(std::strlen(value)), nullptr));
      if (!value_text || !call_text_method(obj, "get_show_string", value_text.get(), &text)) {
        zekpy_print_stack();
        return;
      }
      text += "\n";
    } else {
      // With show_doc "Depth is" and value "5" the line is "Depth is 5". If show_doc is missing,
      // the default sentence takes its place before the value.
      text = doc_string(obj, "show_doc") + " " + value + "\n";
    }
  }
  puts_paged(text.c_str(), file);
}

bool valid_command_class(int c) { return c == -1 || (c >= 0 && c <= 7) || c == 10 || c == 11; }

// The enumeration's strings, heap copies; null with the Python error set.
char **read_enumeration(PyObject *seq) {
  if (!PySequence_Check(seq)) {
    PyErr_SetString(PyExc_RuntimeError, "The enumeration is not a sequence.");
    return nullptr;
  }
  Py_ssize_t size = PySequence_Size(seq);
  if (size < 0) return nullptr;
  if (size == 0) {
    PyErr_SetString(PyExc_RuntimeError, "The enumeration is empty.");
    return nullptr;
  }
  // The trailing () sets every slot to null, so the array is properly ended at each point of the
  // loop. If the third of three items fails, two strings and a null are there, and
  // free_enumeration releases just those two.
  char **e = new char *[static_cast<size_t>(size) + 1]();
  for (Py_ssize_t i = 0; i < size; ++i) {
    zekpy_ref item(PySequence_GetItem(seq, i));
    std::string text;
    if (!item) {
      free_enumeration(e);
      return nullptr;
    }
    if (!zekpy_is_string(item.get())) {
      free_enumeration(e);
      PyErr_SetString(PyExc_RuntimeError, "The enumeration item not a string.");
      return nullptr;
    }
    if (!zekpy_string_to_host(item.get(), &text)) {
      free_enumeration(e);
      return nullptr;
    }
    e[i] = checked_strdup(text.c_str());
  }
  return e;
}

// Checks the arguments, sets up the storage, then adds the commands over it. The enumeration is
// read into a local first, so a bad sequence fails before the object is touched. Returns 0, or -1
// with a Python error set.
int parmpy_init(PyObject *self, PyObject *args, PyObject *) {
  parmpy_object *obj = parm_of(self);
  const char *name = nullptr;
  int cmdclass = 0, parmclass = 0;
  PyObject *enum_values = nullptr;
  if (!PyArg_ParseTuple(args, "sii|O", &name, &cmdclass, &parmclass, &enum_values)) return -1;
  if (!valid_command_class(cmdclass)) {
    PyErr_SetString(PyExc_RuntimeError, "Invalid command class argument.");
    return -1;
  }
  // Relies on var_boolean being the first kind and var_enum the last; the number is later cast
  // straight to var_types.
  if (parmclass < var_boolean || parmclass > var_enum) {
    PyErr_SetString(PyExc_RuntimeError, "Invalid parameter class argument.");
    return -1;
  }
  if (enum_values && parmclass != var_enum) {
    PyErr_SetString(PyExc_RuntimeError, "Only PARAM_ENUM accepts a fourth argument.");
    return -1;
  }
  char **enumeration = nullptr;
  if (parmclass == var_enum) {
    if (!enum_values) {
      PyErr_SetString(PyExc_RuntimeError, "An enumeration is required for PARAM_ENUM.");
      return -1;
    }
    enumeration = read_enumeration(enum_values);
    if (!enumeration) return -1;
  }
  // A second initialisation leaves what the first commands point at
  // alone: they keep working over the old storage.
  obj->kind = parmclass;
  std::memset(&obj->value, 0, sizeof obj->value);
  obj->enumeration = enumeration;
  if (parmclass == var_enum) obj->value.cstringval = enumeration[0];

  cmd_list *set_list = nullptr, *show_list = nullptr;
  std::string cmd_name;
  // One name is resolved against both the set and the show lists, since each command goes into its
  // own tree. If this fails, the enumeration already belongs to the object and is freed with it.
  if (!zekpy_parse_command_name(name, &set_list, &setlist, &cmd_name) ||
      !zekpy_parse_command_name(name, &show_list, &showlist, &cmd_name))
    return -1;
  std::string set_doc = doc_string(self, "set_doc");
  std::string show_doc = doc_string(self, "show_doc");
  std::string help_doc = doc_string(self, "__doc__");
  // Taken before the commands exist, because they hold plain pointers to the object and its
  // storage. On success it is kept; on failure it is dropped below.
  Py_INCREF(self);
  // An error thrown while adding the commands must not cross the interpreter's C frames, so it is
  // caught here and turned into a -1 return.
  if (!zekpy_catch([&] {
        cmd_list_element *set = nullptr, *show = nullptr;
        add_setshow_command_pair(checked_strdup(cmd_name.c_str()), cmdclass,
                                 static_cast<var_types>(parmclass), &obj->value, set_doc.c_str(),
                                 show_doc.c_str(), help_doc.c_str(), parmpy_set, parmpy_show,
                                 set_list, show_list, &set, &show);
        if (parmclass == var_enum) {
          // Both commands borrow the object's array rather than copy it, so it must live as long
          // as they do.
          set->enums = obj->enumeration;
          show->enums = obj->enumeration;
        }
        // parmpy_set and parmpy_show get back to the Python object through this context.
        set_command_context(set, self);
        set_command_context(show, self);
      })) {
    Py_DECREF(self);
    return -1;
  }
  return 0;
}

void parmpy_dealloc(PyObject *self) {
  parmpy_object *obj = parm_of(self);
  // Objects start zero-filled, so one that failed early in parmpy_init has null here and in
  // enumeration, and both calls do nothing.
  if (string_kind(obj->kind)) std::free(obj->value.stringval);
  free_enumeration(obj->enumeration);
  // Fetched first, as self is gone after tp_free; the instance's own reference to its heap type
  // goes last.
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

}  // namespace

int zekpy_initialize_parameters(PyObject *module) {
  PyType_Slot slots[] = {
      {Py_tp_init, slot(parmpy_init)},
      {Py_tp_new, slot(PyType_GenericNew)},
      {Py_tp_dealloc, slot(parmpy_dealloc)},
      {Py_tp_getattro, slot(parmpy_getattro)},
      {Py_tp_setattro, slot(parmpy_setattro)},
      {Py_tp_doc, const_cast<char *>("ZEK parameter object")},
      {0, nullptr},
  };
  PyType_Spec spec = {"zek.Parameter", sizeof(parmpy_object), 0,
                      Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, slots};
  PyObject *tp = PyType_FromSpec(&spec);
  if (!tp || zekpy_module_add_object(module, "Parameter", tp) < 0) return -1;
  // The module now holds the type, so the reference from PyType_FromSpec is dropped.
  Py_DECREF(tp);
  static const char *const names[] = {
      "PARAM_BOOLEAN",
      "PARAM_AUTO_BOOLEAN",
      "PARAM_UINTEGER",
      "PARAM_INTEGER",
      "PARAM_STRING",
      "PARAM_STRING_NOESCAPE",
      "PARAM_OPTIONAL_FILENAME",
      "PARAM_FILENAME",
      "PARAM_ZINTEGER",
      "PARAM_ZUINTEGER",
      "PARAM_ZUINTEGER_UNLIMITED",
      "PARAM_ENUM",
  };
  // A name's position in the table is its value, so PARAM_BOOLEAN is 0 and PARAM_ENUM is 11.
  // parmpy_init casts these numbers to var_types, so the table must keep that enum's order, and a
  // new name also means raising the 12.
  for (int i = 0; i < 12; ++i)
    if (PyModule_AddIntConstant(module, names[i], i) < 0) return -1;
  return 0;
}
