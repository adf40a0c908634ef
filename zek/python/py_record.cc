// Recording from Python: starting and stopping it, and zek.Record for the
// current thread's recording.  The full method answers its method and
// format; branch-trace recordings are asked through their own objects.
#include <string>

#include "zek/inferior/zekthread.h"
#include "zek/python/python_internal.h"
#include "zek/support/command_line.h"
#include "zek/target/target.h"
#include "zeksupport/errors.h"

namespace {

constexpr int RECORD_METHOD_FULL = 1;

struct recpy_record_object {
  PyObject_HEAD thread_info *thread;
  int method;
};

struct record_types {
  PyTypeObject *record = nullptr;
  PyTypeObject *instruction = nullptr;
};

record_types &types() {
  static record_types t;
  return t;
}

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

PyObject *not_implemented() {
  PyErr_SetString(PyExc_NotImplementedError, "Not implemented.");
  return nullptr;
}

recpy_record_object *self_of(PyObject *o) { return reinterpret_cast<recpy_record_object *>(o); }

PyObject *recpy_method(PyObject *self, void *) {
  if (self_of(self)->method == RECORD_METHOD_FULL) return PyUnicode_FromString("full");
  return not_implemented();
}

PyObject *recpy_format(PyObject *self, void *) {
  if (self_of(self)->method == RECORD_METHOD_FULL) return PyUnicode_FromString("full");
  return not_implemented();
}

PyObject *recpy_unsupported(PyObject *, void *) { return not_implemented(); }

PyObject *recpy_goto(PyObject *, PyObject *) { return not_implemented(); }

void plain_dealloc(PyObject *self) {
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

PyObject *insn_unsupported(PyObject *, void *) { return not_implemented(); }

PyObject *zekpy_current_recording(PyObject *, PyObject *) {
  target_ops *t = nullptr;
  int method = 0;
  thread_info *tp = nullptr;
  if (!zekpy_catch([&] {
        t = target_at_stratum(record_stratum);
        if (!t) return;
        tp = inferior_ptid == null_ptid ? nullptr : inferior_thread();
        method = static_cast<int>(t->record_method(inferior_ptid));
      }))
    return nullptr;
  if (!t) Py_RETURN_NONE;
  PyTypeObject *type = types().record;
  auto *r = reinterpret_cast<recpy_record_object *>(type->tp_alloc(type, 0));
  if (!r) return nullptr;
  r->thread = tp;
  r->method = method;
  return reinterpret_cast<PyObject *>(r);
}

PyObject *zekpy_start_recording(PyObject *self, PyObject *args) {
  const char *method = nullptr, *format = nullptr;
  if (!PyArg_ParseTuple(args, "|ss", &method, &format)) return nullptr;
  std::string command = "record";
  const char *refusal = nullptr;
  if (method) {
    std::string m = method;
    if (m == "full") {
      command += " full";
      // The full method has one format, its own.
      if (format) refusal = "Invalid format.";
    } else if (m == "btrace") {
      command += " btrace";
      if (format) command += std::string(" ") + format;
    } else {
      refusal = "Invalid method.";
    }
  }
  if (!zekpy_catch([&] {
        if (refusal) raise_error("%s", refusal);
        scoped_debugger_language debugger_language;
        execute_command(command.c_str(), 0);
      }))
    return nullptr;
  return zekpy_current_recording(self, nullptr);
}

PyObject *zekpy_stop_recording(PyObject *, PyObject *) {
  if (!zekpy_catch([] {
        scoped_debugger_language debugger_language;
        execute_command("record stop", 0);
      }))
    return nullptr;
  Py_RETURN_NONE;
}

}  // namespace

int zekpy_initialize_records(PyObject *module) {
  static PyGetSetDef insn_getset[] = {
      {"pc", insn_unsupported, nullptr, "instruction address", nullptr},
      {"data", insn_unsupported, nullptr, "instruction memory", nullptr},
      {"decoded", insn_unsupported, nullptr, "decoded instruction", nullptr},
      {"size", insn_unsupported, nullptr, "instruction size in bytes", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  PyType_Slot insn_slots[] = {
      {Py_tp_dealloc, slot(plain_dealloc)},
      {Py_tp_getset, insn_getset},
      {Py_tp_new, slot(PyType_GenericNew)},
      {Py_tp_doc, const_cast<char *>("ZEK instruction object")},
      {0, nullptr},
  };
  PyType_Spec insn_spec = {"zek.Instruction", sizeof(PyObject), 0, Py_TPFLAGS_DEFAULT, insn_slots};
  types().instruction = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&insn_spec));
  if (!types().instruction) return -1;

  static PyMethodDef record_methods[] = {
      {"goto", recpy_goto, METH_VARARGS,
       "goto (instruction|function_call) -> None.\nRewind to given location."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef record_getset[] = {
      {"method", recpy_method, nullptr, "Current recording method.", nullptr},
      {"format", recpy_format, nullptr, "Current recording format.", nullptr},
      {"replay_position", recpy_unsupported, nullptr, "Current replay position.", nullptr},
      {"instruction_history", recpy_unsupported, nullptr,
       "List of instructions in current recording.", nullptr},
      {"function_call_history", recpy_unsupported, nullptr,
       "List of function calls in current recording.", nullptr},
      {"begin", recpy_unsupported, nullptr, "First instruction in current recording.", nullptr},
      {"end", recpy_unsupported, nullptr,
       "One past the last instruction in current recording.  This is typically the current "
       "instruction and is used for e.g. record.goto (record.end).",
       nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  PyType_Slot record_slots[] = {
      {Py_tp_dealloc, slot(plain_dealloc)},
      {Py_tp_methods, record_methods},
      {Py_tp_getset, record_getset},
      {Py_tp_new, slot(PyType_GenericNew)},
      {Py_tp_doc, const_cast<char *>("ZEK record object")},
      {0, nullptr},
  };
  PyType_Spec record_spec = {"zek.Record", sizeof(recpy_record_object), 0, Py_TPFLAGS_DEFAULT,
                             record_slots};
  types().record = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&record_spec));
  if (!types().record) return -1;
  static PyMethodDef functions[] = {
      {"start_recording", zekpy_start_recording, METH_VARARGS,
       "start_recording ([method] [, format]) -> zek.Record.\nStart recording with the given "
       "method.  If no method is given, will fall back\nto the system default method.  If no "
       "format is given, will fall back to the\ndefault format for the given method."},
      {"current_recording", zekpy_current_recording, METH_NOARGS,
       "current_recording () -> zek.Record.\nReturn current recording object."},
      {"stop_recording", zekpy_stop_recording, METH_NOARGS,
       "stop_recording () -> None.\nStop current recording."},
      {nullptr, nullptr, 0, nullptr},
  };
  return PyModule_AddFunctions(module, functions);
}
