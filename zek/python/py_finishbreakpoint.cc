// zek.FinishBreakpoint: a temporary breakpoint at a frame's return address
// that captures the function's return value, and the check that reports
// and deletes the finish breakpoints whose frame went another way.
#include "zek/api/frames.h"
#include "zek/api/handles.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/languages.h"
#include "zek/api/breakpoints.h"
#include "zek/api/execution.h"
#include "zek/api/target_io.h"
#include "zek/api/threads.h"
#include "zek/python/python_internal.h"
#include "zek/support/observable.h"
#include "zeksupport/errors.h"

// Builds a Python breakpoint type on top of the ordinary one and keeps it in step with the
// debugger's stop and exit events. The constructor works out the function's return type and a
// value for the function itself, then places the breakpoint at the caller's resume address. The
// pre-stop hook later turns those two into return_value, and the post-stop hook disables the
// breakpoint. Two observers run a sweep over the breakpoint list, which uses that disabled state
// to decide which objects still get an out_of_scope call.
static const char zek_source_file[] = "python/py-finishbreakpoint";

namespace {

struct finish_breakpoint_object {
  breakpoint_object base;
  // Set together with function_value or not at all. Null means that no return value will be read,
  // as for a void function or one without a symbol.
  PyObject *return_type;
  PyObject *function_value;
  PyObject *return_value;
};

finish_breakpoint_object *self_of(PyObject *o) {
  return reinterpret_cast<finish_breakpoint_object *>(o);
}

PyTypeObject *&finish_type() {
  static PyTypeObject *tp = nullptr;
  return tp;
}

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

PyObject *get_return_value_attr(PyObject *self, void *) {
  PyObject *v = self_of(self)->return_value;
  if (!v) Py_RETURN_NONE;
  Py_INCREF(v);
  return v;
}

void finish_dealloc(PyObject *self) {
  finish_breakpoint_object *f = self_of(self);
  Py_CLEAR(f->function_value);
  Py_CLEAR(f->return_type);
  Py_CLEAR(f->return_value);
  Py_CLEAR(f->base.dict);
  // Instances of a heap type hold a reference to it, so the type is read before the memory goes
  // and released last.
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

int bpfinishpy_init(PyObject *self, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"frame", "internal", nullptr};
  PyObject *frame_obj = nullptr, *internal = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "|OO", const_cast<char **>(keywords), &frame_obj,
                                   &internal))
    return -1;
  frame_handle frame, prev;
  frame_key caller_id;
  zekpy_catch([&] {
    if (frame_obj) {
      frame = zekpy_is_frame_object(frame_obj) ? frame_object_to_frame(frame_obj) : frame_handle();
      if (!frame) {
        PyErr_SetString(PyExc_ValueError, "Invalid ID for the `frame' object.");
        return;
      }
    } else {
      frame = frame_handle::innermost();
    }
    prev = frame.caller();
    if (!prev) {
      PyErr_SetString(PyExc_ValueError,
                      "\"FinishBreakpoint\" not meaningful in the outermost frame.");
    } else if (prev.kind() == frame_kind::dummy) {
      PyErr_SetString(PyExc_ValueError, "\"FinishBreakpoint\" cannot be set on a dummy frame.");
    } else {
      caller_id = prev.key();
      if (caller_id == frame_key())
        PyErr_SetString(PyExc_ValueError, "Invalid ID for the `frame' object.");
    }
  });
  // Covers both the Python errors set in the lambda and a debugger error that zekpy_catch turned
  // into one.
  if (PyErr_Occurred()) return -1;
  if (!thread_handle::any_selected()) {
    PyErr_SetString(PyExc_ValueError, "No thread currently selected.");
    return -1;
  }
  int thread = thread_handle::selected().global_number();
  int internal_bp = 0;
  // PyObject_IsTrue gives 1, 0 or -1: an empty list counts as 0, while an object whose __bool__
  // raises gives -1 and ends here with ValueError.
  if (internal && (internal_bp = PyObject_IsTrue(internal)) < 0) {
    PyErr_Clear();
    PyErr_SetString(PyExc_ValueError, "The value of `internal' must be a boolean.");
    return -1;
  }
  finish_breakpoint_object *f = self_of(self);
  Py_CLEAR(f->return_type);
  Py_CLEAR(f->function_value);
  // Finding the return type is optional. A debugger or Python error here leaves a field null, and
  // the breakpoint is still made, with return_value staying None.
  try {
    CORE_ADDR pc;
    if (frame.pc_if_known(&pc)) {
      if (symbol_ref function = symbol_ref::function_at(pc)) {
        // Typedefs are stripped twice, first to reach the function type and then on its target, so
        // a function returning a typedef of void is recognised as void.
        type_ref ret = function.type().strip_typedefs().target().strip_typedefs();
        if (ret && ret.kind() != type_kind::void_) {
          f->return_type = type_to_type_object(ret);
          PyErr_Clear();
          f->function_value = zekpy_value_to_object(function.value_in(frame, block_ref()));
          PyErr_Clear();
        }
      }
    }
  } catch (const zek_exception_error &) {
  }
  // Half a result is of no use to the pre-stop hook, which tests only return_type before it uses
  // both.
  if (!f->return_type || !f->function_value) {
    Py_CLEAR(f->return_type);
    Py_CLEAR(f->function_value);
  }
  f->base.number = -1;
  f->base.bp = breakpoint_handle();
  // The create call hands nothing back here; the breakpoint reaches this object through the
  // pending slot, so base.bp is emptied first and tested afterwards. The slot is reset before the
  // result is examined, so a failed creation does not leave it pointing here.
  zekpy_set_pending_breakpoint(self);
  bool ok = zekpy_catch([&] {
    CORE_ADDR address = prev.pc();
    create_address_breakpoint(python_arch_or_selected(), address, thread, internal_bp != 0);
  });
  zekpy_set_pending_breakpoint(nullptr);
  if (!ok) return -1;
  if (!f->base.bp) {
    PyErr_Format(PyExc_RuntimeError, "Breakpoint %d is invalid.", f->base.number);
    return -1;
  }
  f->base.bp.tie_to_frame(caller_id, program_space_handle::selected());
  f->base.is_finish_bp = 1;
  return 0;
}

bool is_finish_object(PyObject *o) {
  return o && finish_type() && PyObject_TypeCheck(o, finish_type());
}

// Removes the finish breakpoints of the current program space whose frame can no longer be found,
// first calling out_of_scope on those still enabled. The breakpoint in hit is spared; an empty
// handle spares none.
void detect_out_of_scope(breakpoint_handle hit) {
  breakpoint_handle next;
  for (breakpoint_handle b = breakpoint_handle::first(); b; b = next) {
    // Taken before the body, since b may be removed there.
    next = b.next();
    auto *obj = static_cast<PyObject *>(b.script_object());
    if (!is_finish_object(obj) || b == hit) continue;
    if (b.space() != inferior_handle::selected().space()) continue;
    // Keeps the object alive through its own callback and through the removal of its breakpoint.
    Py_INCREF(obj);
    zekpy_catch([&] {
      if (target_has_registers() && frame_handle::of_key(b.frame())) return;
      if (b.enabled() && PyObject_HasAttrString(obj, "out_of_scope")) {
        zekpy_ref r(PyObject_CallMethod(obj, "out_of_scope", nullptr));
        if (!r) zekpy_print_stack();
      }
      b.remove();
    });
    if (PyErr_Occurred()) zekpy_print_stack();
    Py_DECREF(obj);
  }
}

}  // namespace

void zekpy_finish_breakpoint_pre_stop(PyObject *obj) {
  finish_breakpoint_object *f = self_of(obj);
  zek_assert_as(!f->return_value, "!self_finishbp->return_value");
  if (!f->return_type) return;
  if (!zekpy_catch([&] {
        value_ref function = zekpy_object_to_value(f->function_value);
        value_ref ret = returned_value(function, type_object_to_type(f->return_type));
        if (!ret) {
          Py_INCREF(Py_None);
          f->return_value = Py_None;
        } else {
          f->return_value = zekpy_value_to_object(ret);
          if (!f->return_value) zekpy_print_stack();
        }
      }))
    zekpy_print_stack();
}

void zekpy_finish_breakpoint_post_stop(PyObject *obj) {
  breakpoint_handle b = self_of(obj)->base.bp;
  if (!b) return;
  if (!zekpy_catch([&] {
        // Once disabled, the breakpoint gets no out_of_scope call if the sweep meets it later: it
        // was reached, so its frame did not go another way.
        b.set_enabled(false);
        zek_assert_as(b.temporary(), "bp_obj->bp->disposition == disp_del");
      }))
    zekpy_print_stack();
}

int zekpy_initialize_finish_breakpoints(PyObject *module) {
  static PyGetSetDef getset[] = {
      {"return_value", get_return_value_attr, nullptr,
       "zek.Value object representing the return value, if any. None otherwise.", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  PyType_Slot slots[] = {
      {Py_tp_dealloc, slot(finish_dealloc)},
      {Py_tp_getset, getset},
      {Py_tp_init, slot(bpfinishpy_init)},
      {Py_tp_doc, const_cast<char *>("ZEK finish breakpoint object")},
      {0, nullptr},
  };
  PyType_Spec spec = {"zek.FinishBreakpoint", sizeof(finish_breakpoint_object), 0,
                      Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, slots};
  auto *tp = reinterpret_cast<PyTypeObject *>(
      PyType_FromSpecWithBases(&spec, reinterpret_cast<PyObject *>(zekpy_breakpoint_type())));
  if (!tp) return -1;
  finish_type() = tp;
  if (zekpy_module_add_object(module, "FinishBreakpoint", reinterpret_cast<PyObject *>(tp)) < 0)
    return -1;
  namespace obs = zek::observers;
  static const obs::token stop_token, exit_token;
  // Dropping the static token first keeps a second initialisation in one process from registering
  // the observer twice.
  obs::events.normal_stop.remove_observer(stop_token);
  obs::events.normal_stop.add_observer(
      [](bpstat *chain, int) {
        if (!zekpy_globals().initialized) return;
        zekpy_enter guard(arch_handle::selected(), current_source_language());
        scoped_callback_hold hold("a Python finish breakpoint's out_of_scope method");
        detect_out_of_scope(stop_chain_first_breakpoint(chain));
      },
      &stop_token);
  obs::events.inferior_exit.remove_observer(exit_token);
  observe_inferiors(
      inferior_change::exited,
      [](inferior_handle) {
        if (!zekpy_globals().initialized) return;
        zekpy_enter guard(arch_handle::program(), current_source_language());
        scoped_callback_hold hold("a Python finish breakpoint's out_of_scope method");
        detect_out_of_scope(breakpoint_handle());
      },
      &exit_token);
  return 0;
}
