// zek.Command, a debugger command implemented by a Python object's
// "invoke" (and "complete"), and zek.Function, a convenience function of
// the expression language implemented by "invoke".
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "zek/api/breakpoints.h"
#include "zek/api/languages.h"
#include "zek/api/commands.h"
#include "zek/api/convenience.h"
#include "zek/python/python_internal.h"
#include "zek/support/command_line.h"
#include "zeksupport/errors.h"

namespace {

struct cmdpy_object {
  PyObject_HEAD command_ref command;
  cmd_list *sub_list;
};

// Whether KIND is one of the completers a script may choose.
bool builtin_completer(long kind) { return kind >= 0 && kind <= last_completer_kind; }

PyObject *cmdpy_dont_repeat(PyObject *, PyObject *) {
  dont_repeat_command();
  Py_RETURN_NONE;
}

cmdpy_object *command_object(command_ref c) {
  auto *obj = static_cast<cmdpy_object *>(c.context());
  if (!obj) raise_error("Invalid invocation of Python command object.");
  return obj;
}

void cmdpy_function(const char *args, int from_tty, command_ref c) {
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  cmdpy_object *obj = command_object(c);
  PyObject *self = reinterpret_cast<PyObject *>(obj);
  if (!PyObject_HasAttrString(self, "invoke")) {
    if (obj->command && obj->command.subcommands()) return;
    raise_error("Python command object missing 'invoke' method.");
  }
  zekpy_ref argument(zekpy_host_to_string(args ? args : ""));
  if (!argument) {
    zekpy_print_stack();
    raise_error("Could not convert arguments to Python string.");
  }
  zekpy_ref result(
      PyObject_CallMethod(self, "invoke", "OO", argument.get(), from_tty ? Py_True : Py_False));
  if (!result) zekpy_raise_python_error();
}

// The "complete" method's answer; null when there is none.
PyObject *call_complete(PyObject *self, const char *text, const char *word) {
  if (!PyObject_HasAttrString(self, "complete")) return nullptr;
  zekpy_ref text_obj(zekpy_host_to_string(text));
  if (!text_obj) raise_error("Could not convert argument to Python string.");
  zekpy_ref word_obj;
  if (word) {
    word_obj.reset(zekpy_host_to_string(word));
    if (!word_obj) raise_error("Could not convert argument to Python string.");
  } else {
    word_obj = zekpy_ref::new_reference(Py_None);
  }
  PyObject *result = PyObject_CallMethod(self, "complete", "OO", text_obj.get(), word_obj.get());
  if (!result) PyErr_Clear();
  return result;
}

void cmdpy_completer(command_ref c, completion_tracker &tracker, const char *text,
                     const char *word) {
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  PyObject *self = reinterpret_cast<PyObject *>(command_object(c));
  zekpy_ref result(call_complete(self, text, word));
  if (!result) return;
  if (PyLong_Check(result.get())) {
    long kind = PyLong_AsLong(result.get());
    if (kind == -1 && PyErr_Occurred()) {
      PyErr_Clear();
      return;
    }
    if (builtin_completer(kind))
      complete_as(static_cast<completer_kind>(kind), c, tracker, text, word);
    return;
  }
  zekpy_ref iter(PyObject_GetIter(result.get()));
  if (!iter) return;
  bool added = false;
  for (;;) {
    zekpy_ref item(PyIter_Next(iter.get()));
    if (!item) break;
    if (!zekpy_is_string(item.get())) continue;
    std::string s;
    if (!zekpy_string_to_host(item.get(), &s)) {
      PyErr_Clear();
      continue;
    }
    offer_completion(tracker, s.c_str());
    added = true;
  }
  if (added) PyErr_Clear();
}

void cmdpy_completer_brkchars(command_ref c, completion_tracker &tracker, const char *text,
                              const char *word) {
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  PyObject *self = reinterpret_cast<PyObject *>(command_object(c));
  zekpy_ref result(call_complete(self, text, word));
  if (!result || !PyLong_Check(result.get())) {
    PyErr_Clear();
    return;
  }
  long kind = PyLong_AsLong(result.get());
  if (kind == -1 && PyErr_Occurred()) {
    PyErr_Clear();
    return;
  }
  if (builtin_completer(kind))
    find_word_as(static_cast<completer_kind>(kind), c, tracker, text, word);
}

void cmdpy_destroyer(command_ref c, void *context) {
  auto *obj = static_cast<cmdpy_object *>(context);
  if (!obj) return;
  PyGILState_STATE state = PyGILState_Ensure();
  obj->command = command_ref();
  release_script_prefix_text(c);
  delete_command_list(obj->sub_list);
  obj->sub_list = nullptr;
  Py_DECREF(reinterpret_cast<PyObject *>(obj));
  PyGILState_Release(state);
}

bool command_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
}

// The documentation of OBJ's "__doc__", or the fallback; false on a
// conversion failure.
bool object_doc(PyObject *obj, const char *fallback, std::string *doc) {
  *doc = fallback;
  if (!PyObject_HasAttrString(obj, "__doc__")) return true;
  zekpy_ref text(PyObject_GetAttrString(obj, "__doc__"));
  if (!text) {
    PyErr_Clear();
    return true;
  }
  if (!zekpy_is_string(text.get())) return true;
  return zekpy_string_to_host(text.get(), doc);
}

int cmdpy_init(PyObject *self, PyObject *args, PyObject *kw) {
  auto *obj = reinterpret_cast<cmdpy_object *>(self);
  static const char *keywords[] = {"name", "command_class", "completer_class", "prefix", nullptr};
  const char *name = nullptr;
  int cmdtype = 0, completetype = -1;
  PyObject *is_prefix = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "si|iO", const_cast<char **>(keywords), &name,
                                   &cmdtype, &completetype, &is_prefix))
    return -1;
  if (obj->command) {
    PyErr_SetString(PyExc_RuntimeError, "Command object already initialized.");
    return -1;
  }
  if (!valid_command_category(cmdtype)) {
    PyErr_SetString(PyExc_RuntimeError, "Invalid command class argument.");
    return -1;
  }
  if (completetype < -1 || completetype > 5) {
    PyErr_SetString(PyExc_RuntimeError, "Invalid completion type argument.");
    return -1;
  }
  int prefix = 0;
  if (is_prefix && (prefix = PyObject_IsTrue(is_prefix)) < 0) return -1;
  cmd_list *list = nullptr;
  std::string cmd_name;
  if (!zekpy_parse_command_name(name, &list, command_list_of(command_list_kind::top), &cmd_name))
    return -1;
  std::string doc;
  if (!object_doc(self, "This command is not documented.", &doc)) return -1;
  Py_INCREF(self);
  command_ref c;
  script_command spec;
  spec.name = cmd_name.c_str();
  spec.category = static_cast<command_category>(cmdtype);
  spec.doc = doc.c_str();
  spec.handler = cmdpy_function;
  spec.context = obj;
  spec.forget = cmdpy_destroyer;
  std::string prefix_name;
  bool ok = zekpy_catch([&] {
    if (prefix) {
      // The words of the full name, one blank apart, and one after.
      for (const char *p = name; *p;) {
        while (*p == ' ' || *p == '\t') ++p;
        const char *start = p;
        while (*p && *p != ' ' && *p != '\t') ++p;
        if (p > start) prefix_name.append(start, static_cast<size_t>(p - start)).push_back(' ');
      }
      spec.subcommands = obj->sub_list = new_command_list();
      spec.prefix_text = prefix_name.c_str();
      spec.runs_alone = PyObject_HasAttrString(self, "invoke");
    }
    c = add_script_command(list, spec);
  });
  if (!ok) {
    Py_DECREF(self);
    return -1;
  }
  obj->command = c;
  if (completetype == -1)
    set_command_completion(c, cmdpy_completer, cmdpy_completer_brkchars);
  else
    set_command_completion(c, static_cast<completer_kind>(completetype));
  return 0;
}

// ---------------------------------------------------------------------------
// Functions.

value_ref fnpy_call(arch_handle arch, const language_defn *lang, void *cookie,
                    const std::vector<value_ref> &argv) {
  zekpy_enter guard(arch, lang);
  auto *self = static_cast<PyObject *>(cookie);
  scoped_callback_hold hold("a Python convenience function");
  zekpy_ref args(PyTuple_New(static_cast<Py_ssize_t>(argv.size())));
  if (!args) zekpy_raise_python_error();
  for (size_t i = 0; i < argv.size(); ++i) {
    PyObject *v = zekpy_value_to_object(argv[i]);
    if (!v) zekpy_raise_python_error();
    PyTuple_SET_ITEM(args.get(), static_cast<Py_ssize_t>(i), v);
  }
  if (!PyObject_HasAttrString(self, "invoke")) raise_error("No method named 'invoke' in object.");
  zekpy_ref invoke(PyObject_GetAttrString(self, "invoke"));
  if (!invoke) zekpy_raise_python_error();
  zekpy_ref result(PyObject_Call(invoke.get(), args.get(), nullptr));
  if (!result) zekpy_raise_python_error();
  value_ref v = convert_value_from_python(result.get());
  if (!v) {
    zekpy_print_stack();
    raise_error("Error while executing Python code.");
  }
  return v;
}

int fnpy_init(PyObject *self, PyObject *args, PyObject *) {
  const char *name = nullptr;
  if (!PyArg_ParseTuple(args, "s", &name)) return -1;
  std::string doc;
  if (!object_doc(self, "This function is not documented.", &doc)) return -1;
  Py_INCREF(self);
  if (!zekpy_catch([&] { define_convenience_function(name, doc.c_str(), fnpy_call, self); })) {
    Py_DECREF(self);
    return -1;
  }
  return 0;
}

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

}  // namespace

bool zekpy_parse_command_name(const char *name, cmd_list **list, cmd_list *start,
                              std::string *last) {
  std::string text = name;
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  if (text.find_first_not_of(" \t") == std::string::npos) {
    PyErr_SetString(PyExc_RuntimeError, "No command name found.");
    return false;
  }
  size_t i = text.size();
  while (i > 0 && command_name_char(text[i - 1])) --i;
  *last = text.substr(i);
  std::string prefix = text.substr(0, i);
  while (!prefix.empty() && (prefix.back() == ' ' || prefix.back() == '\t')) prefix.pop_back();
  if (prefix.find_first_not_of(" \t") == std::string::npos) {
    *list = start;
    return true;
  }
  size_t lead = prefix.find_first_not_of(" \t");
  prefix = prefix.substr(lead);
  const char *p = prefix.c_str();
  command_ref elt = find_command(&p, start);
  if (!elt || *p) {
    PyErr_Format(PyExc_RuntimeError, "Could not find command prefix %s.", prefix.c_str());
    return false;
  }
  if (!elt.subcommands()) {
    PyErr_Format(PyExc_RuntimeError, "'%s' is not a prefix command.", prefix.c_str());
    return false;
  }
  *list = elt.subcommands();
  return true;
}

int zekpy_initialize_commands(PyObject *module) {
  static PyMethodDef cmd_methods[] = {
      {"dont_repeat", cmdpy_dont_repeat, METH_NOARGS,
       "Prevent command repetition when user enters empty line."},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot cmd_slots[] = {
      {Py_tp_init, slot(cmdpy_init)},
      {Py_tp_new, slot(PyType_GenericNew)},
      {Py_tp_methods, cmd_methods},
      {Py_tp_doc, const_cast<char *>("ZEK command object")},
      {0, nullptr},
  };
  PyType_Spec cmd_spec = {"zek.Command", sizeof(cmdpy_object), 0,
                          Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, cmd_slots};
  PyObject *ct = PyType_FromSpec(&cmd_spec);
  if (!ct || zekpy_module_add_object(module, "Command", ct) < 0) return -1;
  Py_DECREF(ct);
  static const struct {
    const char *name;
    int value;
  } constants[] = {
      {"COMMAND_NONE", -1},    {"COMMAND_RUNNING", 0},      {"COMMAND_DATA", 1},
      {"COMMAND_STACK", 2},    {"COMMAND_FILES", 3},        {"COMMAND_SUPPORT", 4},
      {"COMMAND_STATUS", 5},   {"COMMAND_BREAKPOINTS", 6},  {"COMMAND_TRACEPOINTS", 7},
      {"COMMAND_OBSCURE", 10}, {"COMMAND_MAINTENANCE", 11}, {"COMMAND_USER", 14},
      {"COMPLETE_NONE", 0},    {"COMPLETE_FILENAME", 1},    {"COMPLETE_LOCATION", 2},
      {"COMPLETE_COMMAND", 3}, {"COMPLETE_SYMBOL", 4},      {"COMPLETE_EXPRESSION", 5},
  };
  for (const auto &c : constants)
    if (PyModule_AddIntConstant(module, c.name, c.value) < 0) return -1;

  PyType_Slot fn_slots[] = {
      {Py_tp_init, slot(fnpy_init)},
      {Py_tp_new, slot(PyType_GenericNew)},
      {Py_tp_doc, const_cast<char *>("ZEK function object")},
      {0, nullptr},
  };
  PyType_Spec fn_spec = {"zek.Function", sizeof(PyObject), 0,
                         Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, fn_slots};
  PyObject *ft = PyType_FromSpec(&fn_spec);
  if (!ft || zekpy_module_add_object(module, "Function", ft) < 0) return -1;
  Py_DECREF(ft);
  return 0;
}
