// zek.Frame and zek.Architecture: a frame object holds its frame's id and
// finds the frame again on every use; an architecture object is made once
// per architecture and disassembles.
#include <cstring>
#include <new>
#include <string>

#include "zek/api/frames.h"
#include "zek/api/symbol_handles.h"
#include "zek/python/python_internal.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"
#include "vof/arch.h"

namespace {

// Exposes stack frames and architectures to Python. A method that needs the live frame turns the
// stored key into one through find_of, usually by way of require, which raises a debugger error
// when the frame is gone; zekpy_catch turns such errors into Python exceptions and the method
// returns null. Results become Python objects at the end, through zekpy_frame_object for frames
// and a per-architecture slot for architectures. The types live in one static record, which
// zekpy_initialize_frames must fill before objects can be made. Disassembly works from the
// architecture alone and needs no frame.
struct frame_object {
  PyObject_HEAD frame_key id;
  arch_handle arch;
  int frame_id_is_next;
};

struct arch_object {
  PyObject_HEAD arch_handle arch;
};

// The pointers stay null until initialisation, which zekpy_is_frame_object and
// archpy_make_arch_object test for.
struct frame_types {
  PyTypeObject *frame = nullptr;
  PyTypeObject *arch = nullptr;
  registry_data *arch_slot = nullptr;
};

frame_types &types() {
  static frame_types t;
  return t;
}

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

frame_object *self_of(PyObject *self) { return reinterpret_cast<frame_object *>(self); }

// Looks the frame up afresh, so no frame_handle is kept across a change in the stack. When the
// object stores its callee's key, the lookup lands one frame too far in and caller() steps back
// out: with the key of frame 2 and the flag set, the result is frame 3. An unknown key gives an
// empty handle. A debugger error can come out of this, so run it inside zekpy_catch.
frame_handle find_of(PyObject *self) {
  frame_object *f = self_of(self);
  frame_handle fi = frame_handle::of_key(f->id);
  if (fi && f->frame_id_is_next) fi = fi.caller();
  return fi;
}

// The frame of SELF, or the debugger error "Frame is invalid.".
frame_handle require(PyObject *self) {
  frame_handle fi = find_of(self);
  if (!fi) raise_error("Frame is invalid.");
  return fi;
}

// Serves both types. It frees the memory without running destructors for the C++ fields, so those
// must not own anything that needs one. The instance's reference to its heap type is dropped last.
void plain_dealloc(PyObject *self) {
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// Uses find_of and not require, so a vanished frame gives False; an exception comes only from a
// debugger error during the lookup.
PyObject *frapy_is_valid(PyObject *self, PyObject *) {
  frame_handle fi;
  if (!zekpy_catch([&] { fi = find_of(self); })) return nullptr;
  return PyBool_FromLong(static_cast<bool>(fi));
}

PyObject *frapy_name(PyObject *self, PyObject *) {
  std::string name;
  if (!zekpy_catch([&] { name = require(self).function_name(); })) return nullptr;
  if (name.empty()) Py_RETURN_NONE;
  return zekpy_host_to_string(name.c_str());
}

PyObject *frapy_type(PyObject *self, PyObject *) {
  int t = 0;
  if (!zekpy_catch([&] { t = static_cast<int>(require(self).kind()); })) return nullptr;
  return PyLong_FromLong(t);
}

PyObject *frapy_architecture(PyObject *self, PyObject *) {
  // Called only for its check: the architecture was stored when the object was made, but a stale
  // frame must still raise.
  if (!zekpy_catch([&] { require(self); })) return nullptr;
  return zekarch_to_arch_object(self_of(self)->arch);
}

PyObject *frapy_unwind_stop_reason(PyObject *self, PyObject *) {
  int reason = 0;
  if (!zekpy_catch([&] { reason = static_cast<int>(require(self).stop_reason()); })) return nullptr;
  return PyLong_FromLong(reason);
}

PyObject *frapy_pc(PyObject *self, PyObject *) {
  CORE_ADDR pc = 0;
  if (!zekpy_catch([&] { pc = require(self).pc(); })) return nullptr;
  return PyLong_FromUnsignedLongLong(pc);
}

PyObject *frapy_read_register(PyObject *self, PyObject *args) {
  const char *name = nullptr;
  if (!PyArg_ParseTuple(args, "s", &name)) return nullptr;
  PyObject *result = nullptr;
  zekpy_catch([&] {
    frame_handle fi = require(self);
    int regnum = fi.arch().register_number(name, static_cast<int>(std::strlen(name)));
    // A negative number, for a name the architecture does not know, becomes an empty value, so
    // both cases end in the same ValueError.
    value_ref v = regnum < 0 ? value_ref() : fi.register_value(regnum);
    if (!v) {
      PyErr_SetString(PyExc_ValueError, "Unknown register.");
      return;
    }
    result = zekpy_value_to_object(v);
  });
  return result;
}

PyObject *frapy_block(PyObject *self, PyObject *) {
  block_ref innermost;
  block_ref fn_block;
  if (!zekpy_catch([&] {
        innermost = require(self).block();
        // Climbs from the innermost block to one that belongs to a function. From a loop body
        // inside main it goes outwards until it meets main's own block. If the blocks run out
        // first, the method raises. The climb is only a test: on success the innermost block is
        // what gets returned.
        for (fn_block = innermost; fn_block && !fn_block.function();
             fn_block = fn_block.superblock()) {
        }
      }))
    return nullptr;
  if (!innermost || !fn_block) {
    PyErr_SetString(PyExc_RuntimeError, "Cannot locate block for frame.");
    return nullptr;
  }
  return block_to_block_object(innermost);
}

PyObject *frapy_function(PyObject *self, PyObject *) {
  symbol_ref fn;
  if (!zekpy_catch([&] { fn = require(self).function(); })) return nullptr;
  if (!fn) Py_RETURN_NONE;
  return symbol_to_symbol_object(fn);
}

PyObject *frapy_older(PyObject *self, PyObject *) {
  frame_handle prev;
  if (!zekpy_catch([&] { prev = require(self).caller(); })) return nullptr;
  if (!prev) Py_RETURN_NONE;
  return zekpy_frame_object(prev);
}

PyObject *frapy_newer(PyObject *self, PyObject *) {
  frame_handle next;
  if (!zekpy_catch([&] { next = require(self).callee(); })) return nullptr;
  if (!next) Py_RETURN_NONE;
  return zekpy_frame_object(next);
}

PyObject *frapy_find_sal(PyObject *self, PyObject *) {
  PyObject *result = nullptr;
  zekpy_catch([&] { result = code_line_to_sal_object(require(self).position()); });
  return result;
}

// Accepts a symbol or a name. A symbol goes straight to the read, and the block argument is then
// ignored. A name is looked up from the given block, or from the frame's own block when none is
// given. Either way the value is read in this frame, which is found again for that step.
PyObject *frapy_read_var(PyObject *self, PyObject *args) {
  PyObject *variable = nullptr;
  PyObject *block_arg = nullptr;
  if (!PyArg_ParseTuple(args, "O|O", &variable, &block_arg)) return nullptr;
  symbol_ref var;
  block_ref b;
  if (zekpy_is_symbol_object(variable)) {
    // A symbol of an object file since unloaded wraps nothing.
    var = zekpy_symbol_of(variable);
    if (!var) {
      PyErr_SetString(PyExc_RuntimeError, "Symbol is invalid.");
      return nullptr;
    }
  } else if (zekpy_is_string(variable)) {
    std::string name;
    if (!zekpy_string_to_host(variable, &name)) return nullptr;
    if (block_arg) {
      b = zekpy_block_of(block_arg);
      if (!b) {
        PyErr_SetString(PyExc_RuntimeError, "Second argument must be block.");
        return nullptr;
      }
    }
    if (!zekpy_catch([&] {
          block_ref scope = b;
          // The lookup does not need the frame when a block was given, yet the frame is still
          // required, so that a stale one is reported before a missing variable.
          if (!scope)
            scope = require(self).block();
          else
            require(self);
          block_ref found_in;
          var = scope.lookup_variable(name.c_str(), &found_in);
          b = found_in;
        }))
      return nullptr;
    if (!var) {
      PyErr_Format(PyExc_ValueError, "Variable '%s' not found.", name.c_str());
      return nullptr;
    }
  } else {
    PyErr_SetString(PyExc_TypeError, "Argument must be a symbol or string.");
    return nullptr;
  }
  PyObject *result = nullptr;
  zekpy_catch([&] { result = zekpy_value_to_object(var.value_in(require(self), b)); });
  return result;
}

PyObject *frapy_select(PyObject *self, PyObject *) {
  if (!zekpy_catch([&] { require(self).select(); })) return nullptr;
  Py_RETURN_NONE;
}

// Prints the stored key without a lookup, so it also works once the frame is gone.
PyObject *frapy_str(PyObject *self) {
  return PyUnicode_FromString(self_of(self)->id.text().c_str());
}

// Answers only == and !=, from the stored keys and without a lookup. For other operators or a
// non-frame operand, NotImplemented hands the decision back to Python, so frame < frame ends in a
// TypeError.
PyObject *frapy_richcompare(PyObject *self, PyObject *other, int op) {
  if (!zekpy_is_frame_object(other) || (op != Py_EQ && op != Py_NE)) Py_RETURN_NOTIMPLEMENTED;
  bool equal = self_of(self)->id == self_of(other)->id;
  return PyBool_FromLong(op == Py_EQ ? equal : !equal);
}

// ---------------------------------------------------------------------------
// zek.Architecture.

arch_handle arch_of(PyObject *self) {
  arch_handle a = reinterpret_cast<arch_object *>(self)->arch;
  // Can be reached by an object made by calling the type from Python, since only
  // archpy_make_arch_object fills in arch.
  if (!a) PyErr_SetString(PyExc_RuntimeError, "Architecture is invalid.");
  return a;
}

PyObject *archpy_name(PyObject *self, PyObject *) {
  arch_handle a = arch_of(self);
  if (!a) return nullptr;
  return PyUnicode_FromString(a.name());
}

// Returns a list of dicts, one for each instruction. An instruction that starts exactly at end_pc
// is included: with 4-byte instructions, start 0x1000 and end 0x1004 give two entries, and adding
// count=1 gives one. With neither limit a single instruction is decoded. A failure part of the way
// drops the whole list.
PyObject *archpy_disassemble(PyObject *self, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"start_pc", "end_pc", "count", nullptr};
  unsigned long long start = 0;
  PyObject *end_obj = nullptr, *count_obj = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "K|OO", const_cast<char **>(keywords), &start,
                                   &end_obj, &count_obj))
    return nullptr;
  arch_handle a = arch_of(self);
  if (!a) return nullptr;
  unsigned long long end = 0;
  if (end_obj) {
    if (!PyLong_Check(end_obj)) {
      PyErr_SetString(PyExc_TypeError, "Argument 'end_pc' should be a (long) integer.");
      return nullptr;
    }
    // A negative or too large integer raises OverflowError here. Zero is a legal value, which is
    // why the loop tests end_obj and not end.
    end = PyLong_AsUnsignedLongLong(end_obj);
    if (PyErr_Occurred()) return nullptr;
    if (end < start) {
      PyErr_SetString(PyExc_ValueError,
                      "Argument 'end_pc' should be greater than or equal to the argument "
                      "'start_pc'.");
      return nullptr;
    }
  }
  long count = 0;
  if (count_obj) {
    // A value that is not an integer, does not fit a long or is negative gets the same TypeError.
    // Zero is accepted and, as i >= count holds at once, gives an empty list.
    count = PyLong_AsLong(count_obj);
    if (PyErr_Occurred() || count < 0) {
      PyErr_Clear();
      PyErr_SetString(PyExc_TypeError, "Argument 'count' should be an non-negative integer.");
      return nullptr;
    }
  }
  zekpy_ref list(PyList_New(0));
  if (!list) return nullptr;
  unsigned long long pc = start;
  for (long i = 0;; ++i) {
    if (end_obj && count_obj) {
      if (pc > end || i >= count) break;
    } else if (end_obj) {
      if (pc > end) break;
    } else if (count_obj) {
      if (i >= count) break;
    } else if (pc != start || i > 0) {
      // Neither limit was given: the first pass has i at 0 and pc at start and goes on, the second
      // stops here.
      break;
    }
    zekpy_ref dict(PyDict_New());
    if (!dict || PyList_Append(list.get(), dict.get()) < 0) return nullptr;
    string_file text;
    int length = 0;
    if (!zekpy_catch([&] { length = a.print_instruction(pc, &text); })) return nullptr;
    const std::string &asm_text = text.string();
    zekpy_ref addr(PyLong_FromUnsignedLongLong(pc));
    zekpy_ref insn(PyUnicode_FromString(asm_text.empty() ? "<unknown>" : asm_text.c_str()));
    zekpy_ref len(PyLong_FromLong(length));
    if (!addr || !insn || !len || PyDict_SetItemString(dict.get(), "addr", addr.get()) < 0 ||
        PyDict_SetItemString(dict.get(), "asm", insn.get()) < 0 ||
        PyDict_SetItemString(dict.get(), "length", len.get()) < 0)
      return nullptr;
    // Each step uses the length just decoded, so instructions of mixed sizes are followed: from
    // 0x1000, lengths 1 and 3 lead to 0x1001 and then 0x1004.
    pc += static_cast<unsigned long long>(length);
  }
  return list.release();
}

// Registered as the maker for the architecture slot, from which zekarch_to_arch_object reads the
// object back. Returns null while the type or the interpreter is not ready.
void *archpy_make_arch_object(arch_handle a) {
  PyTypeObject *tp = types().arch;
  if (!tp || !zekpy_globals().initialized) return nullptr;
  auto *o = reinterpret_cast<arch_object *>(tp->tp_alloc(tp, 0));
  if (!o) return nullptr;
  o->arch = a;
  return o;
}

// ---------------------------------------------------------------------------
// Module functions.

PyObject *zekpy_newest_frame(PyObject *, PyObject *) {
  frame_handle fi;
  if (!zekpy_catch([&] { fi = frame_handle::innermost(); })) return nullptr;
  return zekpy_frame_object(fi);
}

PyObject *zekpy_selected_frame(PyObject *, PyObject *) {
  frame_handle fi;
  if (!zekpy_catch(
          [&] { fi = frame_handle::selected_or_raise("No frame is currently selected."); }))
    return nullptr;
  return zekpy_frame_object(fi);
}

PyObject *zekpy_frame_stop_reason_string(PyObject *, PyObject *args) {
  int reason = 0;
  if (!PyArg_ParseTuple(args, "i", &reason)) return nullptr;
  // The unsigned cast covers both ends in one test: -1 becomes 4294967295 and is refused. An
  // enumerator added above memory_error would be refused too unless this bound moves with it.
  if (static_cast<unsigned>(reason) > static_cast<unsigned>(frame_stop::memory_error)) {
    PyErr_SetString(PyExc_ValueError, "Invalid frame stop reason.");
    return nullptr;
  }
  return zekpy_host_to_string(frame_stop_text(static_cast<frame_stop>(reason)));
}

PyObject *zekpy_invalidate_cached_frames(PyObject *, PyObject *) {
  if (!zekpy_catch([] { forget_frames(); })) return nullptr;
  Py_RETURN_NONE;
}

PyTypeObject *make_type(PyType_Spec *spec) {
  auto *tp = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(spec));
  if (tp) tp->tp_new = PyType_GenericNew;
  return tp;
}

}  // namespace

bool zekpy_is_frame_object(PyObject *obj) {
  return types().frame && PyObject_TypeCheck(obj, types().frame);
}

// The cast is unchecked, so test OBJ with zekpy_is_frame_object first. A frame that is gone gives
// an empty handle with no Python error set, and a debugger error passes through to the caller.
frame_handle frame_object_to_frame(PyObject *obj) { return find_of(obj); }

// Returns a new reference. The frame's own key is normally stored. When the frame has no caller
// because unwinding stopped for a reason, and it has a callee, the callee's key is stored instead
// with the flag set, and find_of makes up for it with one caller() step. In a chain of frames 0, 1
// and 2 where unwinding stops at 2 with same_id, the object for 2 holds the key of 1.
PyObject *zekpy_frame_object(frame_handle frame) {
  PyTypeObject *tp = types().frame;
  zekpy_ref o(tp->tp_alloc(tp, 0));
  if (!o) return nullptr;
  frame_object *f = self_of(o.get());
  if (!zekpy_catch([&] {
        frame_handle next = frame.callee();
        if (!frame.caller() && frame.stop_reason() != frame_stop::none && next) {
          // tp_alloc hands over zeroed bytes in which no C++ object was constructed, so the key is
          // built in place and not assigned.
          new (&f->id) frame_key(next.key());
          f->frame_id_is_next = 1;
        } else {
          new (&f->id) frame_key(frame.key());
          f->frame_id_is_next = 0;
        }
        f->arch = frame.arch();
      }))
    return nullptr;
  return o.release();
}

PyObject *zekarch_to_arch_object(arch_handle a) {
  auto *o = static_cast<PyObject *>(a.slot_value(types().arch_slot));
  // The slot keeps its own reference to the shared object, so the caller is given a new one.
  Py_XINCREF(o);
  return o;
}

int zekpy_initialize_frames(PyObject *module) {
  // Static because the type goes on pointing to this table, while the slot array and the spec are
  // needed only while the type is made.
  static PyMethodDef frame_methods[] = {
      {"is_valid", frapy_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn true if this frame is valid, false if not."},
      {"name", frapy_name, METH_NOARGS,
       "name () -> String.\nReturn the function name of the frame, or None if it can't be "
       "determined."},
      {"type", frapy_type, METH_NOARGS, "type () -> Integer.\nReturn the type of the frame."},
      {"architecture", frapy_architecture, METH_NOARGS,
       "architecture () -> zek.Architecture.\nReturn the architecture of the frame."},
      {"unwind_stop_reason", frapy_unwind_stop_reason, METH_NOARGS,
       "unwind_stop_reason () -> Integer.\nReturn the reason why it's not possible to find "
       "frames older than this."},
      {"pc", frapy_pc, METH_NOARGS, "pc () -> Long.\nReturn the frame's resume address."},
      {"read_register", frapy_read_register, METH_VARARGS,
       "read_register (register_name) -> zek.Value\nReturn the value of the register in the "
       "frame."},
      {"block", frapy_block, METH_NOARGS, "block () -> zek.Block.\nReturn the frame's code block."},
      {"function", frapy_function, METH_NOARGS,
       "function () -> zek.Symbol.\nReturns the symbol for the function corresponding to this "
       "frame."},
      {"older", frapy_older, METH_NOARGS,
       "older () -> zek.Frame.\nReturn the frame that called this frame."},
      {"newer", frapy_newer, METH_NOARGS,
       "newer () -> zek.Frame.\nReturn the frame called by this frame."},
      {"find_sal", frapy_find_sal, METH_NOARGS,
       "find_sal () -> zek.Symtab_and_line.\nReturn the frame's symtab and line."},
      {"read_var", frapy_read_var, METH_VARARGS,
       "read_var (variable) -> zek.Value.\nReturn the value of the variable in this frame."},
      {"select", frapy_select, METH_NOARGS, "Select this frame as the user's current frame."},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot frame_slots[] = {
      {Py_tp_dealloc, slot(plain_dealloc)},
      {Py_tp_methods, frame_methods},
      {Py_tp_str, slot(frapy_str)},
      {Py_tp_richcompare, slot(frapy_richcompare)},
      {Py_tp_doc, const_cast<char *>("ZEK frame object")},
      {0, nullptr},
  };
  PyType_Spec frame_spec = {"zek.Frame", sizeof(frame_object), 0, Py_TPFLAGS_DEFAULT, frame_slots};
  types().frame = make_type(&frame_spec);
  if (!types().frame) return -1;

  static PyMethodDef arch_methods[] = {
      {"name", archpy_name, METH_NOARGS,
       "name () -> String.\nReturn the name of the architecture as a string value."},
      {"disassemble", zekpy_method(archpy_disassemble), METH_VARARGS | METH_KEYWORDS,
       "disassemble (start_pc [, end_pc [, count]]) -> List.\nReturn a list of at most COUNT "
       "disassembled instructions from START_PC to\nEND_PC."},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot arch_slots[] = {
      {Py_tp_dealloc, slot(plain_dealloc)},
      {Py_tp_methods, arch_methods},
      {Py_tp_doc, const_cast<char *>("ZEK architecture object")},
      {0, nullptr},
  };
  PyType_Spec arch_spec = {"zek.Architecture", sizeof(arch_object), 0, Py_TPFLAGS_DEFAULT,
                           arch_slots};
  types().arch = make_type(&arch_spec);
  if (!types().arch) return -1;
  // The slot outlives interpreter restarts in one process: register once.
  static registry_data *arch_slot = arch_handle::new_slot(archpy_make_arch_object);
  types().arch_slot = arch_slot;

  // The values come straight from the enums, so they match what type() and unwind_stop_reason()
  // return.
  static const struct {
    const char *name;
    int value;
  } constants[] = {
      {"NORMAL_FRAME", static_cast<int>(frame_kind::normal)},
      {"DUMMY_FRAME", static_cast<int>(frame_kind::dummy)},
      {"INLINE_FRAME", static_cast<int>(frame_kind::inline_call)},
      {"TAILCALL_FRAME", static_cast<int>(frame_kind::tailcall)},
      {"SIGTRAMP_FRAME", static_cast<int>(frame_kind::sigtramp)},
      {"ARCH_FRAME", static_cast<int>(frame_kind::arch)},
      {"SENTINEL_FRAME", static_cast<int>(frame_kind::sentinel)},
      {"FRAME_UNWIND_NO_REASON", static_cast<int>(frame_stop::none)},
      {"FRAME_UNWIND_NULL_ID", static_cast<int>(frame_stop::null_id)},
      {"FRAME_UNWIND_OUTERMOST", static_cast<int>(frame_stop::outermost)},
      {"FRAME_UNWIND_UNAVAILABLE", static_cast<int>(frame_stop::unavailable)},
      {"FRAME_UNWIND_INNER_ID", static_cast<int>(frame_stop::inner_id)},
      {"FRAME_UNWIND_SAME_ID", static_cast<int>(frame_stop::same_id)},
      {"FRAME_UNWIND_NO_SAVED_PC", static_cast<int>(frame_stop::no_saved_pc)},
      {"FRAME_UNWIND_MEMORY_ERROR", static_cast<int>(frame_stop::memory_error)},
  };
  for (const auto &c : constants)
    if (PyModule_AddIntConstant(module, c.name, c.value) < 0) return -1;
  if (zekpy_module_add_object(module, "Frame", reinterpret_cast<PyObject *>(types().frame)) < 0 ||
      zekpy_module_add_object(module, "Architecture", reinterpret_cast<PyObject *>(types().arch)) <
          0)
    return -1;
  return 0;
}

// The table is static because functions created from it keep pointing to their entries; the null
// entry marks its end.
PyMethodDef *zekpy_frame_module_methods() {
  static PyMethodDef methods[] = {
      {"newest_frame", zekpy_newest_frame, METH_NOARGS,
       "newest_frame () -> zek.Frame.\nReturn the newest frame object."},
      {"selected_frame", zekpy_selected_frame, METH_NOARGS,
       "selected_frame () -> zek.Frame.\nReturn the selected frame object."},
      {"invalidate_cached_frames", zekpy_invalidate_cached_frames, METH_NOARGS,
       "invalidate_cached_frames () -> None.\nInvalidate any cached frame objects in "
       "zek.\nIntended "
       "for internal use only."},
      {"frame_stop_reason_string", zekpy_frame_stop_reason_string, METH_VARARGS,
       "stop_reason_string (Integer) -> String.\nReturn a string explaining unwind stop reason."},
      {nullptr, nullptr, 0, nullptr},
  };
  return methods;
}
