// zek.Parameter: settings written in Python, a set and a show command over
// a value the object stores; and the conversion of any setting's value to
// Python that "parameter" and the value attribute share.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "zek/api/languages.h"
#include "zek/api/commands.h"
#include "zek/python/python_internal.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"

namespace {

constexpr char undocumented[] = "This command is not documented.";

// Every member starts at the same address, so one pointer to the union serves as storage for any
// kind, and the kind alone tells which member is live. stringval is a heap copy the object frees;
// cstringval only points at an entry of the enumeration.
union parm_storage {
  bool boolval;
  auto_boolean autoboolval;
  unsigned int uintval;
  int intval;
  char *stringval;
  const char *cstringval;
};

// The object is itself the setting's storage: add_setting gets the address of value, so the object
// must outlive the commands. dict holds attributes set on an instance. enumeration is a
// null-terminated array the object owns, filled in for the enumeration kind only.
struct parmpy_object {
  PyObject_HEAD PyObject *dict;
  setting_kind kind;
  parm_storage value;
  const char **enumeration;
};

parmpy_object *self_of(PyObject *o) { return reinterpret_cast<parmpy_object *>(o); }

PyTypeObject *&parm_type() {
  static PyTypeObject *tp = nullptr;
  return tp;
}

// PyType_Slot holds its entries as void pointers whatever the function's signature, hence the
// cast.
template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

// The kinds whose value is an owned heap string. Assignment and dealloc free stringval on this
// answer, so enumeration must stay out: its text belongs to the array and would be freed twice.
bool is_string_kind(setting_kind kind) {
  return kind == setting_kind::string || kind == setting_kind::string_noescape ||
         kind == setting_kind::optional_filename || kind == setting_kind::filename;
}

// var must point at the C type that kind implies, since the switch casts it unchecked. Both
// callers take the kind and the address from the same setting. Gives a new reference, or null with
// a Python error set.
PyObject *value_of(setting_kind kind, const void *var) {
  switch (kind) {
    case setting_kind::boolean:
      return PyBool_FromLong(*static_cast<const bool *>(var));
    case setting_kind::auto_boolean: {
      auto_boolean v = *static_cast<const auto_boolean *>(var);
      if (v == AUTO_BOOLEAN_TRUE) Py_RETURN_TRUE;
      if (v == AUTO_BOOLEAN_FALSE) Py_RETURN_FALSE;
      Py_RETURN_NONE;
    }
    case setting_kind::uinteger: {
      unsigned v = *static_cast<const unsigned *>(var);
      // UINT_MAX is how set_parameter_value stores an assigned 0, so 0 reads back as None while 5
      // reads back as 5. integer does the same with INT_MAX.
      if (v == UINT_MAX) Py_RETURN_NONE;
      return PyLong_FromUnsignedLong(v);
    }
    case setting_kind::integer: {
      int v = *static_cast<const int *>(var);
      if (v == INT_MAX) Py_RETURN_NONE;
      return PyLong_FromLong(v);
    }
    case setting_kind::zinteger:
    case setting_kind::zuinteger_unlimited:
      // These kinds give the stored number as it is: 0 stays 0, and an unlimited setting at -1
      // reads as -1, not None.
      return PyLong_FromLong(*static_cast<const int *>(var));
    case setting_kind::zuinteger:
      return PyLong_FromUnsignedLong(*static_cast<const unsigned *>(var));
    case setting_kind::string:
    case setting_kind::string_noescape:
    case setting_kind::optional_filename:
    case setting_kind::filename:
    case setting_kind::enumeration: {
      const char *text = *static_cast<const char *const *>(var);
      return zekpy_host_to_string(text ? text : "");
    }
    default:
      PyErr_SetString(PyExc_RuntimeError, "Programmer error: unhandled type.");
      return nullptr;
  }
}

// Checks and converts first and writes the storage last, so a rejected value leaves the old one in
// place. Returns 0, or -1 with a Python error set. No command handler runs, so assigning from
// Python prints nothing.
int set_parameter_value(parmpy_object *self, PyObject *value) {
  setting_kind kind = self->kind;
  if (is_string_kind(kind)) {
    if (!zekpy_is_string(value) && !(value == Py_None && kind != setting_kind::filename)) {
      PyErr_SetString(PyExc_RuntimeError, "String required for filename.");
      return -1;
    }
    // None becomes an allocated empty string for optional_filename and a null pointer for the
    // other kinds that take it. Both read back as an empty string, and both can go to free later.
    if (value == Py_None) {
      std::free(self->value.stringval);
      self->value.stringval =
          kind == setting_kind::optional_filename ? checked_strdup("") : nullptr;
      return 0;
    }
    std::string text;
    if (!zekpy_string_to_host(value, &text)) return -1;
    // The old text is freed only now, after the conversion that could fail has succeeded.
    std::free(self->value.stringval);
    self->value.stringval = checked_strdup(text.c_str());
    return 0;
  }
  switch (kind) {
    case setting_kind::enumeration: {
      if (!zekpy_is_string(value)) {
        PyErr_SetString(PyExc_RuntimeError, "ENUM arguments must be a string.");
        return -1;
      }
      std::string text;
      if (!zekpy_string_to_host(value, &text)) return -1;
      // The match is exact and by content, but what gets stored is the array's own pointer, which
      // stays good as long as the enumeration does. With "on" and "off" listed, "of" matches
      // nothing and ends in the error below.
      for (const char **e = self->enumeration; *e; ++e)
        if (text == *e) {
          self->value.cstringval = *e;
          return 0;
        }
      PyErr_SetString(PyExc_RuntimeError, "The value must be member of an enumeration.");
      return -1;
    }
    case setting_kind::boolean:
      if (!PyBool_Check(value)) {
        PyErr_SetString(PyExc_RuntimeError, "A boolean argument is required.");
        return -1;
      }
      self->value.boolval = value == Py_True;
      return 0;
    case setting_kind::auto_boolean:
      if (!PyBool_Check(value) && value != Py_None) {
        PyErr_SetString(PyExc_RuntimeError, "A boolean or None is required");
        return -1;
      }
      self->value.autoboolval = value == Py_None   ? AUTO_BOOLEAN_AUTO
                                : value == Py_True ? AUTO_BOOLEAN_TRUE
                                                   : AUTO_BOOLEAN_FALSE;
      return 0;
    case setting_kind::integer:
    case setting_kind::zinteger:
    case setting_kind::uinteger:
    case setting_kind::zuinteger:
    case setting_kind::zuinteger_unlimited: {
      // Python's bool is a subclass of int and passes this check, so True is stored as 1.
      if (!PyLong_Check(value)) {
        PyErr_SetString(PyExc_RuntimeError, "The value must be integer.");
        return -1;
      }
      long long l = PyLong_AsLongLong(value);
      // -1 is also a legal result, so only a pending exception tells a failure. A number too large
      // for long long gets the same message as one outside the ranges below.
      if (l == -1 && PyErr_Occurred()) {
        PyErr_Clear();
        PyErr_SetString(PyExc_RuntimeError, "Range exceeded.");
        return -1;
      }
      bool ok;
      // For uinteger, 0 turns into UINT_MAX before the test and passes it, while -1 fails as
      // negative. zuinteger keeps 0 as 0. The comparison needs the wide l, which holds UINT_MAX
      // without wrapping.
      if (kind == setting_kind::uinteger) {
        if (l == 0) l = UINT_MAX;
        ok = l >= 0 && l <= UINT_MAX;
      } else if (kind == setting_kind::zuinteger) {
        ok = l >= 0 && l <= UINT_MAX;
      } else if (kind == setting_kind::zuinteger_unlimited) {
        ok = l >= -1 && l <= INT_MAX;
      } else {
        // integer and zinteger share the int range; only integer then maps 0 to INT_MAX. So -1 is
        // stored as -1 for both.
        ok = l >= INT_MIN && l <= INT_MAX;
        if (ok && kind == setting_kind::integer && l == 0) l = INT_MAX;
      }
      if (!ok) {
        PyErr_SetString(PyExc_RuntimeError, "Range exceeded.");
        return -1;
      }
      if (kind == setting_kind::uinteger || kind == setting_kind::zuinteger)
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

// value is worked out from the storage on each read, so a change made by the set command shows at
// once. Other names take the normal lookup.
PyObject *get_attr(PyObject *self, PyObject *name) {
  if (PyUnicode_Check(name) && PyUnicode_CompareWithASCIIString(name, "value") == 0)
    return value_of(self_of(self)->kind, &self_of(self)->value);
  return PyObject_GenericGetAttr(self, name);
}

int set_attr(PyObject *self, PyObject *name, PyObject *value) {
  if (PyUnicode_Check(name) && PyUnicode_CompareWithASCIIString(name, "value") == 0) {
    // Python reports del as an assignment of null, which must be caught before set_parameter_value
    // inspects the object.
    if (!value) {
      PyErr_SetString(PyExc_RuntimeError, "Cannot delete a parameter's value.");
      return -1;
    }
    return set_parameter_value(self_of(self), value);
  }
  return PyObject_GenericSetAttr(self, name, value);
}

std::string doc_of(PyObject *self, const char *attr) {
  if (!PyObject_HasAttrString(self, attr)) return undocumented;
  zekpy_ref text(PyObject_GetAttrString(self, attr));
  std::string out;
  if (!text || !zekpy_is_string(text.get())) {
    // Only a failed lookup has an error to clear. A value that is not a string, such as the None
    // of a subclass without a docstring, gives the default quietly.
    PyErr_Clear();
    return undocumented;
  }
  if (!zekpy_string_to_host(text.get(), &out)) {
    zekpy_print_stack();
    return undocumented;
  }
  return out;
}

// The text a method gave, as a host string; false with a Python error.
bool string_result(PyObject *result, std::string *out) {
  if (!result) return false;
  if (!zekpy_is_string(result)) {
    PyErr_SetString(PyExc_RuntimeError, "Parameter must return a string value.");
    return false;
  }
  return zekpy_string_to_host(result, out);
}

// The object comes from the context parmpy_init put on the command. Nothing is printed if it has
// no get_set_string or the method gives an empty string. An exception, or a result that is not a
// string, goes to zekpy_raise_python_error.
void set_handler(const char *, int, command_ref c) {
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  auto *obj = static_cast<PyObject *>(c.context());
  if (!obj || !PyObject_HasAttrString(obj, "get_set_string")) return;
  zekpy_ref result(PyObject_CallMethod(obj, "get_set_string", nullptr));
  std::string text;
  if (!string_result(result.get(), &text)) zekpy_raise_python_error();
  if (!text.empty()) printf_paged(zek_stdout, "%s\n", text.c_str());
}

// The text of get_show_string replaces the whole line. Without that method the line is show_doc, a
// space and the value: "Depth is" and "5" give "Depth is 5". Python errors are printed here and
// the handler returns, unlike in set_handler.
void show_handler(ui_file *file, int, command_ref c, const char *value) {
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  auto *obj = static_cast<PyObject *>(c.context());
  if (!obj) return;
  if (PyObject_HasAttrString(obj, "get_show_string")) {
    zekpy_ref text(PyUnicode_FromString(value));
    if (!text) {
      zekpy_print_stack();
      return;
    }
    zekpy_ref result(PyObject_CallMethod(obj, "get_show_string", "O", text.get()));
    std::string out;
    if (!string_result(result.get(), &out)) {
      zekpy_print_stack();
      return;
    }
    file->print_formatted("%s\n", out.c_str());
    return;
  }
  file->print_formatted("%s %s\n", doc_of(obj, "show_doc").c_str(), value);
}

// The arguments are checked and the command name parsed for both lists before the object's fields
// change, so a failure up to there leaves it as it was. After that the storage must be ready
// before the commands that point at it are added.
int parmpy_init(PyObject *self, PyObject *args, PyObject *) {
  const char *name = nullptr;
  int cmdclass = 0, kind = 0;
  PyObject *enum_values = nullptr;
  if (!PyArg_ParseTuple(args, "sii|O", &name, &cmdclass, &kind, &enum_values)) return -1;
  static const int classes[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 10, 11};
  bool class_ok = false;
  // The accepted classes are not one range: -1 is allowed, 8 and 9 are refused.
  for (int c : classes) class_ok |= c == cmdclass;
  if (!class_ok) {
    PyErr_SetString(PyExc_RuntimeError, "Invalid command class argument.");
    return -1;
  }
  if (kind < 0 || kind > last_setting_kind) {
    PyErr_SetString(PyExc_RuntimeError, "Invalid parameter class argument.");
    return -1;
  }
  if (enum_values && kind != static_cast<int>(setting_kind::enumeration)) {
    PyErr_SetString(PyExc_RuntimeError, "Only PARAM_ENUM accepts a fourth argument.");
    return -1;
  }
  parmpy_object *p = self_of(self);
  // Collected in a vector first, so an item that fails half way leaves nothing to free by hand.
  std::vector<std::string> items;
  if (kind == static_cast<int>(setting_kind::enumeration)) {
    if (!enum_values) {
      PyErr_SetString(PyExc_RuntimeError, "An enumeration is required for PARAM_ENUM.");
      return -1;
    }
    if (!PySequence_Check(enum_values)) {
      PyErr_SetString(PyExc_RuntimeError, "The enumeration is not a sequence.");
      return -1;
    }
    Py_ssize_t n = PySequence_Size(enum_values);
    if (n < 0) return -1;
    // The first item becomes the starting value below, so there has to be one.
    if (n == 0) {
      PyErr_SetString(PyExc_RuntimeError, "The enumeration is empty.");
      return -1;
    }
    for (Py_ssize_t i = 0; i < n; ++i) {
      zekpy_ref item(PySequence_GetItem(enum_values, i));
      if (!item) return -1;
      if (!zekpy_is_string(item.get())) {
        PyErr_SetString(PyExc_RuntimeError, "The enumeration item not a string.");
        return -1;
      }
      std::string text;
      if (!zekpy_string_to_host(item.get(), &text)) return -1;
      items.push_back(text);
    }
  }
  cmd_list *set_list = nullptr, *show_list = nullptr;
  std::string cmd_name;
  if (!zekpy_parse_command_name(name, &set_list, command_list_of(command_list_kind::set),
                                &cmd_name) ||
      !zekpy_parse_command_name(name, &show_list, command_list_of(command_list_kind::show),
                                &cmd_name))
    return -1;
  p->kind = static_cast<setting_kind>(kind);
  std::memset(&p->value, 0, sizeof p->value);
  if (p->kind == setting_kind::enumeration) {
    // The extra slot holds the null that ends the loops in set_parameter_value and parmpy_dealloc.
    // For "red" and "green" the array is "red", "green", null, and value starts as "red".
    p->enumeration = new const char *[items.size() + 1];
    for (size_t i = 0; i < items.size(); ++i) p->enumeration[i] = checked_strdup(items[i].c_str());
    p->enumeration[items.size()] = nullptr;
    p->value.cstringval = p->enumeration[0];
  }
  // Read through the object, so a subclass can give these as class attributes, or a script can set
  // them on the instance before this runs.
  std::string set_doc = doc_of(self, "set_doc"), show_doc = doc_of(self, "show_doc"),
              doc = doc_of(self, "__doc__");
  // The commands keep a bare pointer to self and to its storage. This reference keeps both alive
  // and is given back only if adding the commands fails.
  Py_INCREF(self);
  bool ok = zekpy_catch([&] {
    // The command tables keep these texts for the debugger's life.
    const char *n = checked_strdup(cmd_name.c_str());
    const char *sd = checked_strdup(set_doc.c_str()), *hd = checked_strdup(show_doc.c_str()),
               *d = checked_strdup(doc.c_str());
    void *storage = &p->value;
    setting_commands made =
        add_setting(n, static_cast<command_category>(cmdclass), p->kind, storage, {sd, hd, d},
                    set_handler, show_handler, set_list, show_list, p->enumeration);
    for (command_ref c : {made.show, made.set})
      if (c) c.set_context(self);
  });
  if (!ok) {
    Py_DECREF(self);
    return -1;
  }
  return 0;
}

void parmpy_dealloc(PyObject *self) {
  // PyType_GenericNew zero-fills the object, so one whose init failed early arrives with null
  // pointers, and freeing null does nothing.
  parmpy_object *p = self_of(self);
  if (is_string_kind(p->kind)) std::free(p->value.stringval);
  if (p->enumeration) {
    for (const char **e = p->enumeration; *e; ++e) std::free(const_cast<char *>(*e));
    delete[] p->enumeration;
  }
  Py_CLEAR(p->dict);
  // The type is read before tp_free, since self cannot be touched afterwards. An instance of a
  // heap type holds a reference to its type, dropped last.
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

PyObject *zekpy_parameter(PyObject *, PyObject *args) {
  const char *name = nullptr;
  if (!PyArg_ParseTuple(args, "s", &name)) return nullptr;
  // The words of NAME through the show command's prefixes.
  command_ref cmd;
  // Each pass takes one word off p and searches the subcommands of the command found before. For
  // "print depth", "print" is found in the show list and "depth" in the list under it. An unknown
  // word, or one left over after a command without subcommands, resets cmd, so a partial match is
  // never taken for the result.
  if (!zekpy_catch([&] {
        const char *p = name;
        cmd_list *list = command_list_of(command_list_kind::show);
        for (;;) {
          while (*p == ' ' || *p == '\t') ++p;
          if (!*p) break;
          command_ref elt = find_command(&p, list);
          if (!elt) {
            cmd = command_ref();
            return;
          }
          cmd = elt;
          while (*p == ' ' || *p == '\t') ++p;
          if (!*p) break;
          list = elt.subcommands();
          if (!list) {
            cmd = command_ref();
            return;
          }
        }
      }))
    return nullptr;
  if (!cmd) {
    PyErr_Format(PyExc_RuntimeError, "Could not find parameter `%s'.", name);
    return nullptr;
  }
  command_ref setting = cmd;
  // A name can lead to a command that holds no value, such as a bare prefix; it has no storage for
  // value_of to read.
  if (!setting.is_setting()) {
    PyErr_Format(PyExc_RuntimeError, "`%s' is not a parameter.", name);
    return nullptr;
  }
  return value_of(setting.kind(), setting.storage());
}

}  // namespace

int zekpy_initialize_parameters(PyObject *module) {
  // __dictoffset__ tells the interpreter where the instance dictionary sits; without it, instances
  // of the plain type could not take attributes of their own.
  static PyMemberDef members[] = {
      {"__dictoffset__", T_PYSSIZET, offsetof(parmpy_object, dict), READONLY, nullptr},
      {nullptr, 0, 0, 0, nullptr},
  };
  PyType_Slot slots[] = {
      {Py_tp_dealloc, slot(parmpy_dealloc)},
      {Py_tp_getattro, slot(get_attr)},
      {Py_tp_setattro, slot(set_attr)},
      {Py_tp_init, slot(parmpy_init)},
      {Py_tp_new, slot(PyType_GenericNew)},
      {Py_tp_members, members},
      {Py_tp_doc, const_cast<char *>("ZEK parameter object")},
      {0, nullptr},
  };
  PyType_Spec spec = {"zek.Parameter", sizeof(parmpy_object), 0,
                      Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, slots};
  parm_type() = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&spec));
  if (!parm_type()) return -1;
  static const struct {
    const char *name;
    int kind;
  } constants[] = {
      // CONSTTABLE
      {"PARAM_BOOLEAN", static_cast<int>(setting_kind::boolean)},
      {"PARAM_AUTO_BOOLEAN", static_cast<int>(setting_kind::auto_boolean)},
      {"PARAM_UINTEGER", static_cast<int>(setting_kind::uinteger)},
      {"PARAM_INTEGER", static_cast<int>(setting_kind::integer)},
      {"PARAM_STRING", static_cast<int>(setting_kind::string)},
      {"PARAM_STRING_NOESCAPE", static_cast<int>(setting_kind::string_noescape)},
      {"PARAM_OPTIONAL_FILENAME", static_cast<int>(setting_kind::optional_filename)},
      {"PARAM_FILENAME", static_cast<int>(setting_kind::filename)},
      {"PARAM_ZINTEGER", static_cast<int>(setting_kind::zinteger)},
      {"PARAM_ZUINTEGER", static_cast<int>(setting_kind::zuinteger)},
      {"PARAM_ZUINTEGER_UNLIMITED", static_cast<int>(setting_kind::zuinteger_unlimited)},
      {"PARAM_ENUM", static_cast<int>(setting_kind::enumeration)},
  };
  for (const auto &c : constants)
    if (PyModule_AddIntConstant(module, c.name, c.kind) < 0) return -1;
  if (zekpy_module_add_object(module, "Parameter", reinterpret_cast<PyObject *>(parm_type())) < 0)
    return -1;
  // Static because the function objects made from this table keep pointing at its entries.
  static PyMethodDef functions[] = {
      {"parameter", zekpy_parameter, METH_VARARGS, "Return a zek parameter's value"},
      {nullptr, nullptr, 0, nullptr},
  };
  return PyModule_AddFunctions(module, functions);
}
