// Events for scripts: the event object types, the registries of the module
// "zek.events" that listeners connect to, the one delivery routine, and
// the handlers that turn the debugger's notifications into events.
#include <array>
#include <cstddef>
#include <string>

#include "zek/api/languages.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/breakpoints.h"
#include "zek/api/threads.h"
#include "zek/python/python_internal.h"
#include "zek/support/observable.h"
#include "zeksupport/errors.h"
#include "zeksupport/signals.h"

namespace {

struct event_object {
  PyObject_HEAD PyObject *dict;
};

struct eventregistry_object {
  PyObject_HEAD PyObject *callbacks;
};

constexpr const char *registry_names[] = {
    "stop",
    "cont",
    "exited",
    "new_objfile",
    "clear_objfiles",
    "new_inferior",
    "inferior_deleted",
    "new_thread",
    "inferior_call",
    "memory_changed",
    "register_changed",
    "breakpoint_created",
    "breakpoint_deleted",
    "breakpoint_modified",
    "before_prompt",
};
constexpr size_t registry_count = sizeof(registry_names) / sizeof(registry_names[0]);

struct event_type_row {
  zekpy_event_kind kind;
  const char *short_name;
  zekpy_event_kind base;  // the kind itself for zek.Event
  const char *doc;
};

// In the order the types are readied; bases come before the types built
// on them.
constexpr event_type_row event_types[] = {
    {EV_EVENT, "Event", EV_EVENT, "ZEK event object"},
    {EV_THREAD, "ThreadEvent", EV_EVENT, "ZEK thread event object"},
    {EV_STOP, "StopEvent", EV_THREAD, "ZEK stop event object"},
    {EV_BREAKPOINT, "BreakpointEvent", EV_STOP, "ZEK breakpoint stop event object"},
    {EV_CONTINUE, "ContinueEvent", EV_THREAD, "ZEK continue event object"},
    {EV_EXITED, "ExitedEvent", EV_EVENT, "ZEK exited event object"},
    {EV_NEW_THREAD, "NewThreadEvent", EV_THREAD, "ZEK new thread event object"},
    {EV_NEW_INFERIOR, "NewInferiorEvent", EV_EVENT, "ZEK new inferior event object"},
    {EV_INFERIOR_DELETED, "InferiorDeletedEvent", EV_EVENT, "ZEK inferior deleted event object"},
    {EV_INFERIOR_CALL_PRE, "InferiorCallPreEvent", EV_EVENT,
     "ZEK inferior function pre-call event object"},
    {EV_INFERIOR_CALL_POST, "InferiorCallPostEvent", EV_EVENT,
     "ZEK inferior function post-call event object"},
    {EV_REGISTER_CHANGED, "RegisterChangedEvent", EV_EVENT, "ZEK register change event object"},
    {EV_MEMORY_CHANGED, "MemoryChangedEvent", EV_EVENT, "ZEK memory change event object"},
    {EV_NEW_OBJFILE, "NewObjFileEvent", EV_EVENT, "ZEK new object file event object"},
    {EV_CLEAR_OBJFILES, "ClearObjFilesEvent", EV_EVENT, "ZEK clear object files event object"},
    {EV_SIGNAL, "SignalEvent", EV_STOP, "ZEK signal event object"},
};

struct events_state {
  PyTypeObject *registry_type = nullptr;
  std::array<PyObject *, registry_count> registries{};
  PyObject *module = nullptr;
  std::array<PyTypeObject *, EV_KIND_COUNT> types{};
  std::string names[EV_KIND_COUNT];
};

events_state &state() {
  static events_state s;
  return s;
}

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

void event_dealloc(PyObject *self) {
  Py_CLEAR(reinterpret_cast<event_object *>(self)->dict);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

PyObject *event_get_dict(PyObject *self, void *) {
  PyObject *dict = reinterpret_cast<event_object *>(self)->dict;
  Py_INCREF(dict);
  return dict;
}

void registry_dealloc(PyObject *self) {
  Py_CLEAR(reinterpret_cast<eventregistry_object *>(self)->callbacks);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

PyObject *evregpy_connect(PyObject *self, PyObject *args) {
  PyObject *function = nullptr;
  if (!PyArg_ParseTuple(args, "O", &function)) return nullptr;
  if (!PyCallable_Check(function)) {
    PyErr_SetString(PyExc_RuntimeError, "Function is not callable");
    return nullptr;
  }
  if (PyList_Append(reinterpret_cast<eventregistry_object *>(self)->callbacks, function) < 0)
    return nullptr;
  Py_RETURN_NONE;
}

PyObject *evregpy_disconnect(PyObject *self, PyObject *args) {
  PyObject *function = nullptr;
  if (!PyArg_ParseTuple(args, "O", &function)) return nullptr;
  PyObject *list = reinterpret_cast<eventregistry_object *>(self)->callbacks;
  Py_ssize_t n = PyList_Size(list);
  for (Py_ssize_t i = 0; i < n; ++i) {
    int same = PyObject_RichCompareBool(PyList_GET_ITEM(list, i), function, Py_EQ);
    if (same < 0) return nullptr;
    if (same) {
      if (PySequence_DelItem(list, i) < 0) return nullptr;
      break;
    }
  }
  Py_RETURN_NONE;
}

int ready_registry_type(PyObject *module) {
  static PyMethodDef methods[] = {
      {"connect", evregpy_connect, METH_VARARGS, "Add function"},
      {"disconnect", evregpy_disconnect, METH_VARARGS, "Remove function"},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot slots[] = {
      {Py_tp_dealloc, slot(registry_dealloc)},
      {Py_tp_methods, methods},
      {Py_tp_doc, const_cast<char *>("ZEK event registry object")},
      {0, nullptr},
  };
  PyType_Spec spec = {"zek.EventRegistry", sizeof(eventregistry_object), 0, Py_TPFLAGS_DEFAULT,
                      slots};
  auto *tp = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&spec));
  if (!tp) return -1;
  tp->tp_new = nullptr;
  state().registry_type = tp;
  return zekpy_module_add_object(module, "EventRegistry", reinterpret_cast<PyObject *>(tp));
}

PyObject *new_registry() {
  PyTypeObject *tp = state().registry_type;
  auto *r = reinterpret_cast<eventregistry_object *>(tp->tp_alloc(tp, 0));
  if (!r) return nullptr;
  r->callbacks = PyList_New(0);
  if (!r->callbacks) {
    Py_DECREF(r);
    return nullptr;
  }
  return reinterpret_cast<PyObject *>(r);
}

int create_events_module(PyObject *module) {
  static PyModuleDef def = {
      PyModuleDef_HEAD_INIT, "zek.events", nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
  };
  PyObject *events = PyModule_Create(&def);
  if (!events) return -1;
  state().module = events;
  for (size_t i = 0; i < registry_count; ++i) {
    PyObject *r = new_registry();
    if (!r) return -1;
    state().registries[i] = r;
    if (zekpy_module_add_object(events, registry_names[i], r) < 0) return -1;
  }
  if (zekpy_module_add_object(module, "events", events) < 0) return -1;
  // "import zek.events" finds the module the package's "zek" re-exports.
  return PyDict_SetItemString(PyImport_GetModuleDict(), "zek.events", events);
}

int ready_event_types(PyObject *module) {
  static PyGetSetDef getset[] = {
      {"__dict__", event_get_dict, nullptr, "The __dict__ for this event.", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyMemberDef members[] = {
      {"__dictoffset__", T_PYSSIZET, offsetof(event_object, dict), READONLY, nullptr},
      {nullptr, 0, 0, 0, nullptr},
  };
  for (const event_type_row &row : event_types) {
    std::string &name = state().names[row.kind];
    name = std::string("zek.") + row.short_name;
    PyType_Slot slots[] = {
        {Py_tp_dealloc, slot(event_dealloc)},     {Py_tp_getset, getset}, {Py_tp_members, members},
        {Py_tp_doc, const_cast<char *>(row.doc)}, {0, nullptr},
    };
    PyType_Spec spec = {name.c_str(), sizeof(event_object), 0,
                        Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, slots};
    PyObject *base =
        row.kind == EV_EVENT ? nullptr : reinterpret_cast<PyObject *>(state().types[row.base]);
    auto *tp = reinterpret_cast<PyTypeObject *>(base ? PyType_FromSpecWithBases(&spec, base)
                                                     : PyType_FromSpec(&spec));
    if (!tp) return -1;
    tp->tp_new = nullptr;
    state().types[row.kind] = tp;
    if (zekpy_module_add_object(module, row.short_name, reinterpret_cast<PyObject *>(tp)) < 0)
      return -1;
  }
  return 0;
}

}  // namespace

int zekpy_initialize_events(PyObject *module) {
  if (ready_registry_type(module) < 0 || create_events_module(module) < 0 ||
      ready_event_types(module) < 0)
    return -1;
  return 0;
}

PyObject *zekpy_event_registry(const char *name) {
  for (size_t i = 0; i < registry_count; ++i)
    if (std::string(registry_names[i]) == name) return state().registries[i];
  return nullptr;
}

bool evregpy_is_empty(PyObject *registry) {
  return !registry ||
         PyList_Size(reinterpret_cast<eventregistry_object *>(registry)->callbacks) == 0;
}

PyObject *evpy_new_event(zekpy_event_kind kind) {
  PyTypeObject *tp = state().types[kind];
  auto *e = reinterpret_cast<event_object *>(tp->tp_alloc(tp, 0));
  if (!e) return nullptr;
  e->dict = PyDict_New();
  if (!e->dict) {
    Py_DECREF(e);
    return nullptr;
  }
  return reinterpret_cast<PyObject *>(e);
}

int evpy_set_attribute(PyObject *event, const char *name, PyObject *value) {
  if (!value) return -1;
  return PyObject_SetAttrString(event, name, value);
}

int evregpy_emit(PyObject *event, PyObject *registry) {
  zekpy_ref copy(PySequence_List(reinterpret_cast<eventregistry_object *>(registry)->callbacks));
  if (!copy) return -1;
  Py_ssize_t n = PyList_Size(copy.get());
  for (Py_ssize_t i = 0; i < n; ++i) {
    PyObject *function = PyList_GET_ITEM(copy.get(), i);
    zekpy_ref result(event ? PyObject_CallOneArg(function, event) : PyObject_CallNoArgs(function));
    if (!result) zekpy_print_stack();
  }
  return 0;
}

PyObject *evpy_event_thread() {
  // In all-stop mode every thread stops together: no one thread is named.
  Py_RETURN_NONE;
}

// ---------------------------------------------------------------------------
// Producers.

namespace {

// Builds an event of KIND, lets FILL set its attributes, and delivers it
// on the registry NAME; nothing is built without listeners.
template <typename F>
int emit_event(const char *name, zekpy_event_kind kind, F &&fill) {
  PyObject *registry = zekpy_event_registry(name);
  if (evregpy_is_empty(registry)) return 0;
  zekpy_ref event(evpy_new_event(kind));
  if (!event || fill(event.get()) < 0) return -1;
  return evregpy_emit(event.get(), registry);
}

int set_owned(PyObject *event, const char *name, PyObject *value) {
  zekpy_ref owned(value);
  return evpy_set_attribute(event, name, owned.get());
}

int set_thread(PyObject *event) { return set_owned(event, "inferior_thread", evpy_event_thread()); }

int evpy_emit_stop(bpstat *chain, zek_signal sig) {
  PyObject *registry = zekpy_event_registry("stop");
  if (evregpy_is_empty(registry)) return 0;
  zekpy_ref list;
  PyObject *first = nullptr;
  for (breakpoint_handle b : stop_chain_breakpoints(chain)) {
    auto *object = static_cast<PyObject *>(b.script_object());
    if (!object) continue;
    if (!list) {
      list.reset(PyList_New(0));
      if (!list) return -1;
    }
    if (PyList_Append(list.get(), object) < 0) return -1;
    if (!first) first = object;
  }
  zekpy_ref event;
  bool is_signal = sig != ZEK_SIGNAL_0 && sig != ZEK_SIGNAL_TRAP;
  if (list && !is_signal) {
    event.reset(evpy_new_event(EV_BREAKPOINT));
    if (!event || set_thread(event.get()) < 0 ||
        evpy_set_attribute(event.get(), "breakpoint", first) < 0 ||
        evpy_set_attribute(event.get(), "breakpoints", list.get()) < 0)
      return -1;
  } else if (is_signal) {
    event.reset(evpy_new_event(EV_SIGNAL));
    if (!event || set_thread(event.get()) < 0 ||
        set_owned(event.get(), "stop_signal", PyUnicode_FromString(zek_signal_name(sig))) < 0)
      return -1;
  } else {
    event.reset(evpy_new_event(EV_STOP));
    if (!event || set_thread(event.get()) < 0) return -1;
  }
  return evregpy_emit(event.get(), registry);
}

// The common frame of a handler: nothing without Python, the entry guard,
// and the producer's error reported.
template <typename F>
void handle(arch_handle arch, const language_defn *language, F &&producer) {
  if (!zekpy_globals().initialized) return;
  try {
    zekpy_enter guard(arch ? arch : arch_handle::selected(), language);
    scoped_callback_hold hold("a Python event handler");
    if (producer() < 0) zekpy_print_stack();
  } catch (const zek_exception &) {
    // A notification never fails because of a script.
  }
}

arch_handle target_arch() { return arch_handle::program(); }

}  // namespace

void zekpy_attach_event_observers() {
  namespace obs = zek::observers;
  static const obs::token stop_token, cont_token, call_pre_token, call_post_token, memory_token,
      register_token, exit_token, objfile_token;
  obs::events.normal_stop.remove_observer(stop_token);
  obs::events.normal_stop.add_observer(
      [](bpstat *chain, int) {
        if (!thread_handle::any_selected()) return;
        thread_handle tp = thread_handle::selected();
        auto sig = tp ? tp.stop_signal() : static_cast<zek_signal>(0);
        handle(arch_handle::selected(), current_source_language(),
               [&] { return evpy_emit_stop(chain, sig); });
      },
      &stop_token);
  obs::events.target_resumed.remove_observer(cont_token);
  obs::events.target_resumed.add_observer(
      [](const ptid_t &) {
        handle(target_arch(), current_source_language(), [] {
          return emit_event("cont", EV_CONTINUE, [](PyObject *e) { return set_thread(e); });
        });
      },
      &cont_token);
  auto call_event = [](zekpy_event_kind kind, const ptid_t &ptid, CORE_ADDR address) {
    handle(target_arch(), current_source_language(), [&] {
      return emit_event("inferior_call", kind, [&](PyObject *e) {
        if (set_owned(e, "ptid", zekpy_create_ptid_object(ptid)) < 0) return -1;
        return set_owned(e, "address", PyLong_FromUnsignedLongLong(address));
      });
    });
  };
  obs::events.inferior_call_pre.remove_observer(call_pre_token);
  obs::events.inferior_call_pre.add_observer(
      [call_event](const ptid_t &ptid, CORE_ADDR address) {
        call_event(EV_INFERIOR_CALL_PRE, ptid, address);
      },
      &call_pre_token);
  obs::events.inferior_call_post.remove_observer(call_post_token);
  obs::events.inferior_call_post.add_observer(
      [call_event](const ptid_t &ptid, CORE_ADDR address) {
        call_event(EV_INFERIOR_CALL_POST, ptid, address);
      },
      &call_post_token);
  obs::events.memory_changed.remove_observer(memory_token);
  observe_memory_writes(
      [](inferior_handle, uint64_t address, int64_t length, const uint8_t *) {
        handle(target_arch(), current_source_language(), [&] {
          return emit_event("memory_changed", EV_MEMORY_CHANGED, [&](PyObject *e) {
            if (set_owned(e, "address", PyLong_FromUnsignedLongLong(address)) < 0) return -1;
            return set_owned(e, "length", PyLong_FromSsize_t(length));
          });
        });
      },
      &memory_token);
  obs::events.register_changed.remove_observer(register_token);
  observe_register_writes(
      [](frame_handle frame, int regnum) {
        handle(target_arch(), current_source_language(), [&] {
          return emit_event("register_changed", EV_REGISTER_CHANGED, [&](PyObject *e) {
            if (set_owned(e, "frame", zekpy_frame_object(frame)) < 0) return -1;
            return set_owned(e, "regnum", PyLong_FromLong(regnum));
          });
        });
      },
      &register_token);
  obs::events.inferior_exit.remove_observer(exit_token);
  observe_inferiors(
      inferior_change::exited,
      [](inferior_handle inf) {
        handle(target_arch(), current_source_language(), [&] {
          return emit_event("exited", EV_EXITED, [&](PyObject *e) {
            std::optional<int64_t> code = inf.exit_code();
            if (code && set_owned(e, "exit_code", PyLong_FromLongLong(*code)) < 0) return -1;
            return zekpy_set_inferior_attribute(e, inf);
          });
        });
      },
      &exit_token);
  obs::events.new_objfile.remove_observer(objfile_token);
  observe_object_files(
      object_file_change::added,
      [](object_file of) {
        handle(of ? of.arch() : target_arch(), current_source_language(), [&] {
          if (!of)
            return emit_event("clear_objfiles", EV_CLEAR_OBJFILES, [](PyObject *e) {
              return set_owned(e, "progspace",
                               pspace_to_pspace_object(program_space_handle::selected()));
            });
          return emit_event("new_objfile", EV_NEW_OBJFILE, [&](PyObject *e) {
            return set_owned(e, "new_objfile", objfile_to_objfile_object(of));
          });
        });
      },
      &objfile_token);
}
