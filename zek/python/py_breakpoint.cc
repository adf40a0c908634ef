// zek.Breakpoint: one object per user breakpoint and watchpoint, bound
// through the breakpoint observers; breakpoints created from Python; and
// the "stop" method the extension dispatch consults at a hit.
#include <cstring>
#include <string>
#include <vector>

#include "zek/api/breakpoints.h"
#include "zek/api/languages.h"
#include "zek/api/threads.h"
#include "zek/python/extension_lang.h"
#include "zek/python/python_internal.h"
#include "zek/support/observable.h"
#include "zeksupport/errors.h"

namespace {

// Shared by creation, the observers and the stop dispatch. type is the heap type made by
// zekpy_initialize_breakpoints. pending is a borrowed pointer to the Python object that waits for
// its breakpoint; on_created takes it and adds the reference that the breakpoint then holds.
// live_count is the number of objects now bound: on_created raises it, on_deleted and
// zekpy_release_breakpoint_object lower it, so each binding must be undone through one of those
// two.
struct bp_state {
  PyTypeObject *type = nullptr;
  PyObject *pending = nullptr;
  int live_count = 0;
};

bp_state &state() {
  static bp_state s;
  return s;
}

// PyType_Slot stores its values as void *, and a function pointer does not convert to that
// implicitly.
template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

breakpoint_object *self_of(PyObject *o) { return reinterpret_cast<breakpoint_object *>(o); }

// Decides which kinds on_created binds. A breakpoint of kind none or other keeps a null script
// object, which the later notices and the stop dispatch test for and skip.
bool gets_object(breakpoint_handle b) {
  switch (b.kind()) {
    case breakpoint_kind::breakpoint:
    case breakpoint_kind::watchpoint:
    case breakpoint_kind::hardware_watchpoint:
    case breakpoint_kind::read_watchpoint:
    case breakpoint_kind::access_watchpoint:
      return true;
    case breakpoint_kind::none:
    case breakpoint_kind::other:
      return false;
  }
  return false;
}

// Gives a borrowed pointer, null when nothing is bound. The reference belongs to the breakpoint,
// so code that may run Python able to delete it needs a reference of its own.
PyObject *script_object(breakpoint_handle b) { return static_cast<PyObject *>(b.script_object()); }

// The bound breakpoint of SELF, or null with "Breakpoint %d is invalid.".
breakpoint_handle require(PyObject *self) {
  // number outlives the binding, because unbinding resets bp alone. After breakpoint 3 is deleted,
  // a kept object still reports "Breakpoint 3 is invalid."
  breakpoint_handle b = self_of(self)->bp;
  if (!b) PyErr_Format(PyExc_RuntimeError, "Breakpoint %d is invalid.", self_of(self)->number);
  return b;
}

// Python calls a setter with a null value for "del obj.attr". This has to run before type checks
// such as PyBool_Check, which read through the pointer. Returns 0 when there is a value and -1
// with TypeError set when there is none.
int refuse_delete(PyObject *value, const char *name) {
  if (value) return 0;
  PyErr_Format(PyExc_TypeError, "Cannot delete `%s' attribute.", name);
  return -1;
}

// Does not go through require, so an unbound object yields False here instead of raising
// RuntimeError.
PyObject *bppy_is_valid(PyObject *self, PyObject *) {
  return PyBool_FromLong(static_cast<bool>(self_of(self)->bp));
}

PyObject *bppy_delete(PyObject *self, PyObject *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  // An error raised by the removal becomes a Python exception. The object itself outlives the
  // call, since the caller still holds a reference to it, and it turns invalid once on_deleted has
  // unbound it.
  if (!zekpy_catch([&] { b.remove(); })) return nullptr;
  Py_RETURN_NONE;
}

PyObject *get_enabled(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  return PyBool_FromLong(b.enabled());
}

int set_enabled(PyObject *self, PyObject *value, void *) {
  breakpoint_handle b = require(self);
  if (!b || refuse_delete(value, "enabled") < 0) return -1;
  // Strict check: 1 and 0 are refused, and so are other truthy values. True and False are
  // singletons, so comparing with Py_True is then enough.
  if (!PyBool_Check(value)) {
    PyErr_SetString(PyExc_TypeError, "The value of `enabled' must be a boolean.");
    return -1;
  }
  bool on = value == Py_True;
  return zekpy_catch([&] { b.set_enabled(on); }) ? 0 : -1;
}

PyObject *get_silent(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  return PyBool_FromLong(b.silent());
}

int set_silent(PyObject *self, PyObject *value, void *) {
  breakpoint_handle b = require(self);
  if (!b || refuse_delete(value, "silent") < 0) return -1;
  if (!PyBool_Check(value)) {
    PyErr_SetString(PyExc_TypeError, "The value of `silent' must be a boolean.");
    return -1;
  }
  bool silent = value == Py_True;
  zekpy_catch([&] { b.set_silent(silent); });
  // The result of zekpy_catch is dropped above, so failure is read from the Python error indicator
  // instead.
  return PyErr_Occurred() ? -1 : 0;
}

PyObject *get_thread(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  // -1 stands for "not tied to a thread" and is shown to Python as None; set_thread maps None back
  // to -1.
  if (b.thread() == -1) Py_RETURN_NONE;
  return PyLong_FromLong(b.thread());
}

int set_thread(PyObject *self, PyObject *value, void *) {
  breakpoint_handle b = require(self);
  if (!b || refuse_delete(value, "thread") < 0) return -1;
  // Stays -1 when value is None, which removes the thread restriction.
  int id = -1;
  if (PyLong_Check(value)) {
    long n = PyLong_AsLong(value);
    // An integer too large for long leaves with Python's own OverflowError, before the thread
    // lookup.
    if (PyErr_Occurred()) return -1;
    thread_handle tp;
    zekpy_catch([&] {
      // The range test comes before the cast to int, so 0, negative numbers and 4294967297 leave
      // tp null rather than being cut down to some other thread's number.
      if (n > 0 && n <= INT32_MAX) tp = thread_handle::numbered(static_cast<int>(n));
    });
    // Discards whatever the lookup raised, so a failed lookup and an unknown number both end in
    // the same "Invalid thread ID." error.
    PyErr_Clear();
    if (!tp) {
      PyErr_SetString(PyExc_RuntimeError, "Invalid thread ID.");
      return -1;
    }
    id = static_cast<int>(n);
  } else if (value != Py_None) {
    PyErr_SetString(PyExc_TypeError, "The value of `thread' must be an integer or None.");
    return -1;
  }
  zekpy_catch([&] { b.set_thread(id); });
  return PyErr_Occurred() ? -1 : 0;
}

PyObject *get_task(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  // 0 stands for "no task" and is shown as None.
  if (b.task() == 0) Py_RETURN_NONE;
  return PyLong_FromLong(b.task());
}

// None is the one value accepted, and it clears the task. Integers give RuntimeError and other
// types TypeError.
int set_task(PyObject *self, PyObject *value, void *) {
  breakpoint_handle b = require(self);
  if (!b || refuse_delete(value, "task") < 0) return -1;
  if (PyLong_Check(value)) {
    // No Ada task exists in this debugger's programs.
    PyErr_SetString(PyExc_RuntimeError, "Invalid task ID.");
    return -1;
  }
  if (value != Py_None) {
    PyErr_SetString(PyExc_TypeError, "The value of `task' must be an integer or None.");
    return -1;
  }
  zekpy_catch([&] { b.clear_task(); });
  return PyErr_Occurred() ? -1 : 0;
}

PyObject *get_ignore_count(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  return PyLong_FromLong(b.ignore_count());
}

int set_ignore_count(PyObject *self, PyObject *value, void *) {
  breakpoint_handle b = require(self);
  if (!b || refuse_delete(value, "ignore_count") < 0) return -1;
  if (!PyLong_Check(value)) {
    PyErr_SetString(PyExc_TypeError, "The value of `ignore_count' must be an integer.");
    return -1;
  }
  long n = PyLong_AsLong(value);
  if (PyErr_Occurred()) return -1;
  // Out-of-range counts are clamped, not refused: -5 becomes 0 and 3000000000 becomes 2147483647
  // where long has 64 bits. The upper limit keeps the cast to int below from changing the value.
  if (n < 0) n = 0;
  if (n > INT32_MAX) n = INT32_MAX;
  return zekpy_catch([&] { b.set_ignore_count(static_cast<int>(n)); }) ? 0 : -1;
}

PyObject *get_number(PyObject *self, void *) {
  // The number is stored in the object and would still be readable, but an unbound object raises
  // here like the other getters.
  if (!require(self)) return nullptr;
  return PyLong_FromLong(self_of(self)->number);
}

PyObject *get_hit_count(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  return PyLong_FromLong(b.hit_count());
}

int set_hit_count(PyObject *self, PyObject *value, void *) {
  breakpoint_handle b = require(self);
  if (!b || refuse_delete(value, "hit_count") < 0) return -1;
  // A value that is not an integer maps to -1, and PyLong_AsLong also returns -1 on overflow. Both
  // are therefore nonzero and fall into the refusal below.
  long n = PyLong_Check(value) ? PyLong_AsLong(value) : -1;
  // Drops a possible OverflowError, so that every refused value reports the same AttributeError.
  PyErr_Clear();
  if (n != 0) {
    PyErr_SetString(PyExc_AttributeError, "The value of `hit_count' must be zero.");
    return -1;
  }
  b.clear_hit_count();
  return 0;
}

PyObject *get_location(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  // Watchpoints have an expression instead of a location, so they give None here; get_expression
  // is the counterpart.
  if (b.kind() != breakpoint_kind::breakpoint) Py_RETURN_NONE;
  return zekpy_host_to_string(b.location_text().c_str());
}

PyObject *get_expression(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  if (!b.is_watchpoint()) Py_RETURN_NONE;
  return zekpy_host_to_string(b.expression_text().c_str());
}

PyObject *get_condition(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  std::string condition = b.condition();
  // An empty condition means that none is set. set_condition relies on the same rule when it turns
  // None into empty text.
  if (condition.empty()) Py_RETURN_NONE;
  return zekpy_host_to_string(condition.c_str());
}

int set_condition(PyObject *self, PyObject *value, void *) {
  breakpoint_handle b = require(self);
  if (!b || refuse_delete(value, "condition") < 0) return -1;
  std::string text;
  // None skips the conversion and leaves text empty, which clears the condition. A value that
  // fails to convert returns before the breakpoint is touched.
  if (value != Py_None && !zekpy_string_to_host(value, &text)) return -1;
  return zekpy_catch([&] { b.set_condition(text); }) ? 0 : -1;
}

PyObject *get_commands(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  if (!b.has_commands()) Py_RETURN_NONE;
  std::string text;
  // Building the text may raise a debugger error, which must become a Python exception instead of
  // unwinding through the interpreter's C frames.
  if (!zekpy_catch([&] { text = b.commands_text(); })) return nullptr;
  return zekpy_host_to_string(text.c_str());
}

int set_commands(PyObject *self, PyObject *value, void *) {
  breakpoint_handle b = require(self);
  if (!b) return -1;
  if (!value) {
    PyErr_SetString(PyExc_TypeError, "Cannot delete `commands' attribute.");
    return -1;
  }
  std::string text;
  if (!zekpy_string_to_host(value, &text)) return -1;
  return zekpy_catch([&] { b.set_commands_text(text); }) ? 0 : -1;
}

PyObject *get_type(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  // The raw enum value, comparable with the BP_ constants that zekpy_initialize_breakpoints adds
  // to the module from the same enum.
  return PyLong_FromLong(static_cast<int>(b.kind()));
}

PyObject *get_visible(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  return PyBool_FromLong(b.user());
}

PyObject *get_temporary(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  return PyBool_FromLong(b.temporary());
}

PyObject *get_pending(PyObject *self, void *) {
  breakpoint_handle b = require(self);
  if (!b) return nullptr;
  if (b.is_watchpoint()) Py_RETURN_FALSE;
  return PyBool_FromLong(b.pending());
}

// ---------------------------------------------------------------------------
// Creation from Python.

int bppy_init(PyObject *self, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"spec",      "type",      "wp_class", "internal",
                                   "temporary", "source",    "function", "label",
                                   "line",      "qualified", nullptr};
  const char *spec = nullptr, *source = nullptr, *function = nullptr, *label = nullptr;
  const int breakpoint_code = static_cast<int>(breakpoint_kind::breakpoint);
  const int watchpoint_code = static_cast<int>(breakpoint_kind::watchpoint);
  int type = breakpoint_code, access = static_cast<int>(watch_access::write);
  PyObject *internal = nullptr, *temporary = nullptr, *line = nullptr, *qualified = nullptr;
  // Everything after the bar is optional, so the pointers keep their null defaults and the
  // combinations are checked by hand below. The format letters, the keyword list and the output
  // pointers must stay in the same order.
  if (!PyArg_ParseTupleAndKeywords(args, kw, "|siiOOsssOO", const_cast<char **>(keywords), &spec,
                                   &type, &access, &internal, &temporary, &source, &function,
                                   &label, &line, &qualified))
    return -1;
  std::string line_text;
  // line may be an integer or a string, and both end up as text: 12 becomes "12". A string is
  // passed on as written, so it can hold forms that a plain integer cannot.
  if (line) {
    if (PyLong_Check(line)) {
      long n = PyLong_AsLong(line);
      if (PyErr_Occurred()) return -1;
      line_text = std::to_string(n);
    } else if (zekpy_is_string(line)) {
      if (!zekpy_string_to_host(line, &line_text)) return -1;
    } else {
      PyErr_SetString(PyExc_RuntimeError, "Line keyword should be an integer or a string. ");
      return -1;
    }
  }
  int internal_bp = 0, temporary_bp = 0;
  // PyObject_IsTrue returns -1 when the object's truth test raises. That exception is left set for
  // the caller.
  if (internal && (internal_bp = PyObject_IsTrue(internal)) < 0) return -1;
  if (temporary && (temporary_bp = PyObject_IsTrue(temporary)) < 0) return -1;
  // A location comes either from spec or from the separate keywords, not from both.
  if (spec && (source || function || label || line)) {
    PyErr_SetString(PyExc_RuntimeError,
                    "Breakpoints specified with spec cannot have source, function, label or line "
                    "defined.");
    return -1;
  }
  // A watchpoint takes its expression from spec, so the explicit keywords cannot stand in for it.
  // This check also guarantees a non-null spec for create_script_watchpoint below.
  if (!spec && type == watchpoint_code) {
    PyErr_SetString(PyExc_RuntimeError,
                    "Watchpoints cannot be set by explicit location parameters.");
    return -1;
  }
  if (!spec && !function && !source && !line && !label) {
    PyErr_SetString(PyExc_RuntimeError, "Neither spec nor explicit location set.");
    return -1;
  }
  // A source file alone names no place in it: source="a.c" is refused, while source="a.c", line=12
  // passes.
  if (source && !function && !line && !label) {
    PyErr_SetString(PyExc_RuntimeError,
                    "Specifying a source must also include a line, label or function.");
    return -1;
  }
  int qualified_match = 0;
  if (type == breakpoint_code && qualified && (qualified_match = PyObject_IsTrue(qualified)) < 0)
    return -1;
  breakpoint_object *obj = self_of(self);
  // Placeholder until on_created stores the real number. If creation ends without a binding, the
  // message at the end shows -1.
  obj->number = -1;
  obj->bp = breakpoint_handle();
  // Must be set before the create calls, because on_created runs during them and would otherwise
  // allocate a second object for a user breakpoint, or skip an internal one.
  state().pending = self;
  bool ok = zekpy_catch([&] {
    if (type == breakpoint_code) {
      script_breakpoint_spec made;
      made.spec = spec;
      made.source = source;
      made.function = function;
      made.label = label;
      // line_text is declared outside the lambda, so this pointer stays valid for the whole create
      // call.
      made.line = line ? line_text.c_str() : nullptr;
      made.qualified = qualified_match != 0;
      made.internal = internal_bp != 0;
      made.temporary = temporary_bp != 0;
      create_script_breakpoint(python_arch_or_selected(), made);
    } else if (type == watchpoint_code) {
      watch_access how;
      if (access == static_cast<int>(watch_access::write))
        how = watch_access::write;
      else if (access == static_cast<int>(watch_access::access))
        how = watch_access::access;
      else if (access == static_cast<int>(watch_access::read))
        how = watch_access::read;
      else
        raise_error("Cannot understand watchpoint access type.");
      create_script_watchpoint(spec, how, internal_bp != 0);
    } else {
      raise_error("Do not understand breakpoint type to set.");
    }
  });
  // on_created clears this when it takes the object, but a failed creation may not get that far. A
  // pointer left here would be bound to the next breakpoint created, perhaps after the object is
  // gone.
  state().pending = nullptr;
  if (!ok) return -1;
  // Creation can finish without an error and still leave the object unbound, for example when a
  // "breakpoint_created" handler deletes the breakpoint at once.
  if (obj->bp) return 0;
  PyErr_Format(PyExc_RuntimeError, "Breakpoint %d is invalid.", obj->number);
  return -1;
}

// Intercepts assignments to "stop" on an instance, so that a breakpoint does not get a Python stop
// method beside a condition or another language's stop method. Other names go straight to the
// generic setter. A stop method defined in a subclass body is not an instance assignment and does
// not pass through here.
int bppy_setattro(PyObject *self, PyObject *name, PyObject *value) {
  std::string text;
  if (!zekpy_string_to_host(name, &text)) return -1;
  if (text == "stop") {
    breakpoint_handle b = self_of(self)->bp;
    if (b) {
      const extension_language_defn *other = nullptr;
      // A condition set on the breakpoint itself counts as ZEK's own stop condition and is looked
      // at first; other extension languages are asked when it is empty.
      if (!b.condition().empty())
        other = get_ext_lang_defn(EXT_LANG_ZEK);
      else
        other = find_breakpoint_stop_method_lang(b, EXT_LANG_PYTHON);
      if (other) {
        PyErr_Format(PyExc_RuntimeError,
                     "Only one stop condition allowed.  There is currently a %s stop condition "
                     "defined for this breakpoint.",
                     ext_lang_title(other));
        return -1;
      }
    }
  }
  return PyObject_GenericSetAttr(self, name, value);
}

void bppy_dealloc(PyObject *self) {
  Py_CLEAR(self_of(self)->dict);
  // The type is read before tp_free, since self may not be touched afterwards. Instances of a heap
  // type hold a reference to it, which is released last.
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

PyObject *zekpy_breakpoints(PyObject *, PyObject *) {
  // With no object bound, the walk over the breakpoint list can be skipped.
  if (state().live_count == 0) return PyTuple_New(0);
  zekpy_ref list(PyList_New(0));
  if (!list) return nullptr;
  for (breakpoint_handle b = breakpoint_handle::first(); b; b = b.next()) {
    PyObject *o = script_object(b);
    // Breakpoints without an object, such as internal ones not made from Python, are left out.
    // PyList_Append adds its own reference, so the borrowed pointer is enough.
    if (o && PyList_Append(list.get(), o) < 0) return nullptr;
  }
  return PyList_AsTuple(list.get());
}

// A breakpoint may have no architecture of its own; the selected one is used then.
arch_handle arch_of(breakpoint_handle b) { return b.arch() ? b.arch() : arch_handle::selected(); }

// Emits object to the handlers of one event registry. A handler's exception is printed here,
// because the observers that call this have no Python caller to pass it to.
void deliver(const char *registry_name, PyObject *object) {
  PyObject *registry = zekpy_event_registry(registry_name);
  scoped_callback_hold hold("a Python event handler");
  if (!evregpy_is_empty(registry) && evregpy_emit(object, registry) < 0) zekpy_print_stack();
}

// Binds a Python object to a new breakpoint: the parked one if Python started the creation,
// otherwise a fresh one. Internal breakpoints get an object just when one is parked. Also called
// by zekpy_adopt_breakpoints for breakpoints that already exist.
void on_created(breakpoint_handle b) {
  if (!zekpy_globals().initialized) return;
  if (!b.user() && !state().pending) return;
  if (!gets_object(b)) return;
  zekpy_enter guard(arch_of(b), current_source_language());
  PyObject *obj;
  if (state().pending) {
    obj = state().pending;
    // The parked pointer is borrowed, so the breakpoint's own reference is added here. In the
    // other branch tp_alloc already returns a new reference, which the breakpoint takes over.
    Py_INCREF(obj);
    // Cleared before the handlers run, so a breakpoint created inside a "breakpoint_created"
    // handler gets its own object and not this one.
    state().pending = nullptr;
  } else {
    // Allocates directly, so bppy_init does not run; it would try to create another breakpoint.
    obj = state().type->tp_alloc(state().type, 0);
    if (!obj) {
      PyErr_SetString(PyExc_RuntimeError, "Error while creating breakpoint from ZEK.");
      zekpy_print_stack();
      return;
    }
  }
  ++state().live_count;
  self_of(obj)->bp = b;
  self_of(obj)->number = b.number();
  // Reset at each binding, so a finish breakpoint has to set its flag after this point.
  self_of(obj)->is_finish_bp = 0;
  b.bind_script_object(obj);
  // Comes last, so handlers see a valid object with its number filled in.
  deliver("breakpoint_created", obj);
}

void on_deleted(breakpoint_handle b) {
  if (!zekpy_globals().initialized || !b.script_object()) return;
  zekpy_enter guard(arch_of(b), current_source_language());
  PyObject *obj = script_object(b);
  // Handlers run while the object is still bound and can read its attributes; the unbinding
  // follows.
  deliver("breakpoint_deleted", obj);
  --state().live_count;
  self_of(obj)->bp = breakpoint_handle();
  b.bind_script_object(nullptr);
  // Gives up the breakpoint's reference. The object lives on, invalid, if Python code still holds
  // it; otherwise it is freed here, while guard is still active.
  Py_DECREF(obj);
}

void on_modified(breakpoint_handle modified) {
  if (!zekpy_globals().initialized) return;
  // Looks the breakpoint up again by number and uses that handle instead of the one passed in. A
  // number that no longer resolves ends the notice quietly.
  breakpoint_handle b = breakpoint_handle::numbered(modified.number());
  if (!b || !b.script_object()) return;
  zekpy_enter guard(arch_of(b), current_source_language());
  deliver("breakpoint_modified", script_object(b));
}

}  // namespace

// A breakpoint freed with its object still bound went without a deletion
// notice (hidden at its thread's end, or the session reset): the object
// becomes invalid.
void zekpy_release_breakpoint_object(breakpoint_handle b) {
  if (!zekpy_globals().initialized || !b.script_object()) return;
  zekpy_enter guard(arch_of(b), current_source_language());
  PyObject *obj = script_object(b);
  --state().live_count;
  self_of(obj)->bp = breakpoint_handle();
  b.bind_script_object(nullptr);
  Py_DECREF(obj);
}

// Gives objects to breakpoints that have none yet. on_created applies its usual filters and also
// emits "breakpoint_created" for each one it binds.
void zekpy_adopt_breakpoints() {
  for (breakpoint_handle b = breakpoint_handle::first(); b; b = b.next())
    if (!b.script_object()) on_created(b);
}

// Tells the dispatch whether a stop method exists, without calling it. The lookup covers instance
// attributes as well as methods of a subclass.
int zekpy_breakpoint_has_stop_method(const extension_language_defn *, breakpoint_handle b) {
  if (!b || !zekpy_globals().initialized) return 0;
  PyObject *obj = script_object(b);
  if (!obj) return 0;
  zekpy_enter guard(arch_of(b), current_source_language());
  return PyObject_HasAttrString(obj, "stop");
}

// Calls the object's stop method and turns its result into a verdict. UNSET means that Python has
// no opinion, because there is no object or no stop method. Otherwise the truth of the result
// decides: a method that returns None or 0 gives NO, and True gives YES.
ext_lang_bp_stop zekpy_breakpoint_stop_verdict(const extension_language_defn *,
                                               breakpoint_handle b) {
  if (!b || !zekpy_globals().initialized) return EXT_LANG_BP_STOP_UNSET;
  PyObject *obj = script_object(b);
  if (!obj) return EXT_LANG_BP_STOP_UNSET;
  zekpy_enter guard(arch_of(b), current_source_language());
  scoped_callback_hold hold("a Python breakpoint stop method");
  // The method may delete the breakpoint, which drops its reference.
  zekpy_ref keep(obj);
  // keep gives back one reference on scope exit, and this is the one it gives back. It is declared
  // after guard, so it is released while guard is still active.
  Py_INCREF(obj);
  // Read once before the method runs, so the pre and post calls stay paired on both ways out.
  bool finish = self_of(obj)->is_finish_bp;
  if (finish) zekpy_finish_breakpoint_pre_stop(obj);
  if (!PyObject_HasAttrString(obj, "stop")) {
    if (finish) zekpy_finish_breakpoint_post_stop(obj);
    return EXT_LANG_BP_STOP_UNSET;
  }
  // A stop method that raises, or whose result cannot be tested for truth, has its error printed
  // and the program stops.
  bool stop = true;
  zekpy_ref result(PyObject_CallMethod(obj, "stop", nullptr));
  if (!result) {
    zekpy_print_stack();
  } else {
    int truth = PyObject_IsTrue(result.get());
    if (truth < 0)
      zekpy_print_stack();
    else
      stop = truth != 0;
  }
  if (finish) zekpy_finish_breakpoint_post_stop(obj);
  return stop ? EXT_LANG_BP_STOP_YES : EXT_LANG_BP_STOP_NO;
}

PyTypeObject *zekpy_breakpoint_type() { return state().type; }

// For code that creates a breakpoint for an object without going through bppy_init. The pointer is
// borrowed, so obj must stay alive until on_created takes it. If no breakpoint results, the caller
// has to reset it with null, or the next one created would claim the object.
void zekpy_set_pending_breakpoint(PyObject *obj) { state().pending = obj; }

// Builds the type, hooks up the observers, and adds the constants and the breakpoints function to
// the module. Returns -1 with a Python exception set on failure.
int zekpy_initialize_breakpoints(PyObject *module) {
  // Static because the type's descriptors keep pointing into this table and the getset table after
  // PyType_FromSpec returns; slots and spec are read during that call and can be locals.
  static PyMethodDef methods[] = {
      {"is_valid", bppy_is_valid, METH_NOARGS,
       "Return true if this breakpoint is valid, false if not."},
      {"delete", bppy_delete, METH_NOARGS, "Delete the underlying ZEK breakpoint."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef getset[] = {
      {"enabled", get_enabled, set_enabled, "Boolean telling whether the breakpoint is enabled.",
       nullptr},
      {"silent", get_silent, set_silent, "Boolean telling whether the breakpoint is silent.",
       nullptr},
      {"thread", get_thread, set_thread,
       "Thread ID for the breakpoint.\nIf the value is a thread ID (integer), then this is a "
       "thread-specific breakpoint.\nIf the value is None, then this breakpoint is not "
       "thread-specific.\nNo other type of value can be used.",
       nullptr},
      {"task", get_task, set_task,
       "Thread ID for the breakpoint.\nIf the value is a task ID (integer), then this is an Ada "
       "task-specific breakpoint.\nIf the value is None, then this breakpoint is not "
       "task-specific.\nNo other type of value can be used.",
       nullptr},
      {"ignore_count", get_ignore_count, set_ignore_count,
       "Number of times this breakpoint should be automatically continued.", nullptr},
      {"number", get_number, nullptr, "Breakpoint's number assigned by ZEK.", nullptr},
      {"hit_count", get_hit_count, set_hit_count,
       "Number of times the breakpoint has been hit.\nCan be set to zero to clear the count. No "
       "other value is valid\nwhen setting this property.",
       nullptr},
      {"location", get_location, nullptr, "Location of the breakpoint, as specified by the user.",
       nullptr},
      {"expression", get_expression, nullptr,
       "Expression of the breakpoint, as specified by the user.", nullptr},
      {"condition", get_condition, set_condition,
       "Condition of the breakpoint, as specified by the user,or None if no condition set.",
       nullptr},
      {"commands", get_commands, set_commands,
       "Commands of the breakpoint, as specified by the user.", nullptr},
      {"type", get_type, nullptr, "Type of breakpoint.", nullptr},
      {"visible", get_visible, nullptr, "Whether the breakpoint is visible to the user.", nullptr},
      {"temporary", get_temporary, nullptr, "Whether this breakpoint is a temporary breakpoint.",
       nullptr},
      {"pending", get_pending, nullptr, "Whether this breakpoint is a pending breakpoint.",
       nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  // PyType_FromSpec reads this specially named member as the offset of the instance dictionary. It
  // gives plain instances room for extra attributes, including a "stop" function assigned to a
  // single breakpoint.
  static PyMemberDef members[] = {
      {"__dictoffset__", T_PYSSIZET, offsetof(breakpoint_object, dict), READONLY, nullptr},
      {nullptr, 0, 0, 0, nullptr},
  };
  PyType_Slot slots[] = {
      {Py_tp_dealloc, slot(bppy_dealloc)},
      {Py_tp_methods, methods},
      {Py_tp_getset, getset},
      {Py_tp_members, members},
      {Py_tp_init, slot(bppy_init)},
      {Py_tp_new, slot(PyType_GenericNew)},
      {Py_tp_setattro, slot(bppy_setattro)},
      {Py_tp_doc, const_cast<char *>("ZEK breakpoint object")},
      {0, nullptr},
  };
  PyType_Spec spec = {"zek.Breakpoint", sizeof(breakpoint_object), 0,
                      Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, slots};
  auto *tp = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&spec));
  if (!tp) return -1;
  // Stored before the observers are attached, since on_created allocates from it.
  state().type = tp;
  if (zekpy_module_add_object(module, "Breakpoint", reinterpret_cast<PyObject *>(tp)) < 0)
    return -1;
  namespace obs = zek::observers;
  // Static, so each token keeps the same address and identity across calls. Removing the observer
  // before attaching it keeps a repeated initialization from delivering each notice twice.
  static const obs::token created_token, deleted_token, modified_token;
  obs::events.breakpoint_created.remove_observer(created_token);
  observe_breakpoints(breakpoint_change::created, on_created, &created_token);
  obs::events.breakpoint_deleted.remove_observer(deleted_token);
  observe_breakpoints(breakpoint_change::deleted, on_deleted, &deleted_token);
  obs::events.breakpoint_modified.remove_observer(modified_token);
  observe_breakpoints(breakpoint_change::modified, on_modified, &modified_token);
  // Values are taken from the enums themselves, so bppy_init can compare its type and wp_class
  // arguments directly with the enum values.
  static const struct {
    const char *name;
    int value;
  } constants[] = {
      {"BP_NONE", static_cast<int>(breakpoint_kind::none)},
      {"BP_BREAKPOINT", static_cast<int>(breakpoint_kind::breakpoint)},
      {"BP_WATCHPOINT", static_cast<int>(breakpoint_kind::watchpoint)},
      {"BP_HARDWARE_WATCHPOINT", static_cast<int>(breakpoint_kind::hardware_watchpoint)},
      {"BP_READ_WATCHPOINT", static_cast<int>(breakpoint_kind::read_watchpoint)},
      {"BP_ACCESS_WATCHPOINT", static_cast<int>(breakpoint_kind::access_watchpoint)},
      {"WP_READ", static_cast<int>(watch_access::read)},
      {"WP_WRITE", static_cast<int>(watch_access::write)},
      {"WP_ACCESS", static_cast<int>(watch_access::access)},
  };
  for (const auto &c : constants)
    if (PyModule_AddIntConstant(module, c.name, c.value) < 0) return -1;
  // Static because the function objects made from this table keep pointing at its entries.
  static PyMethodDef functions[] = {
      {"breakpoints", zekpy_breakpoints, METH_NOARGS, "Return a tuple of all breakpoint objects"},
      {nullptr, nullptr, 0, nullptr},
  };
  return PyModule_AddFunctions(module, functions);
}
