// The branch-trace answers of zek.Record and its elements, read by number
// from the record layer, and zek.BtraceObjectList: a lazy arithmetic range
// of element numbers that makes element objects only when indexed, so a
// history of millions of instructions costs a constant amount.
#include <string>

#include "zek/api/handles.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/target_io.h"
#include "zek/api/threads.h"
#include "zek/python/py_record.h"
#include "zek/support/ui_file.h"
#include "zek/api/recording.h"
#include "zeksupport/errors.h"

namespace {

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

// A range from FIRST up to but excluding LAST by STEP, which may be negative, and the thread that
// the numbers belong to. ELEMENT_TYPE is an owned reference and decides which kind of object an
// index makes. A list made by calling the type from Python is all zero: its step is 0, its element
// type null, and it counts as empty.
struct btpy_list_object {
  PyObject_HEAD int thread;
  Py_ssize_t first;
  Py_ssize_t last;
  Py_ssize_t step;
  PyTypeObject *element_type;
};

PyTypeObject *&list_type() {
  static PyTypeObject *tp = nullptr;
  return tp;
}

btpy_list_object *list_of(PyObject *o) { return reinterpret_cast<btpy_list_object *>(o); }

PyObject *zek_error(const char *text) {
  PyErr_SetString(zekpy_globals().zek_error, text);
  return nullptr;
}

int record_thread(PyObject *self) { return reinterpret_cast<recpy_record_object *>(self)->thread; }

// The trace's numbers; false when there is no thread or no trace.
bool trace_bounds(thread_handle tp, record_script_bounds *b) {
  return tp && recording_hooks().bounds(tp, b);
}

// New trace data first; false with the Python error set when that fails.
bool fetch(thread_handle tp) {
  if (!tp) return true;
  return zekpy_catch([&] { recording_hooks().fetch(tp); });
}

// The element at an instruction number: a gap where the decoder failed.
PyObject *insn_or_gap(int thread, thread_handle tp, Py_ssize_t number) {
  recording_interface &h = recording_hooks();
  record_script_insn insn;
  if (!tp || !h.insn_at(tp, static_cast<unsigned>(number), &insn))
    return zek_error("No such instruction.");
  // Gaps are made only here. List elements are built without reading the trace, so a gap inside a
  // history is a zek.RecordInstruction whose trace-reading attributes raise "Not a valid
  // instruction."
  if (insn.errcode != 0) return recpy_gap_new(insn.errcode, h.gap_reason(tp, insn.errcode), number);
  return recpy_insn_new(thread, RECPY_METHOD_BTRACE, number);
}

// Takes a reference to ELEMENT_TYPE, which btpy_list_dealloc drops. The range is not checked
// against the trace.
PyObject *list_new(int thread, Py_ssize_t first, Py_ssize_t last, Py_ssize_t step,
                   PyTypeObject *element_type) {
  PyTypeObject *tp = list_type();
  auto *l = reinterpret_cast<btpy_list_object *>(tp->tp_alloc(tp, 0));
  if (!l) return nullptr;
  l->thread = thread;
  l->first = first;
  l->last = last;
  l->step = step;
  Py_INCREF(element_type);
  l->element_type = element_type;
  return reinterpret_cast<PyObject *>(l);
}

// The instruction a RecordInstruction names; false with zek.error set.
bool lookup_insn(PyObject *self, thread_handle *tp_out, record_script_insn *insn) {
  if (Py_TYPE(self) != recpy_insn_type()) {
    zek_error("Must be zek.RecordInstruction");
    return false;
  }
  const auto *e = reinterpret_cast<recpy_element_object *>(self);
  thread_handle tp = recpy_thread(e->thread);
  record_script_bounds b;
  recording_interface &h = recording_hooks();
  // The sign is tested before the cast: -1 as unsigned would become 4294967295 and ask for a quite
  // different instruction. The bounds themselves go unused; the call shows that the thread still
  // exists and has a trace.
  if (!trace_bounds(tp, &b) || e->number < 0 ||
      !h.insn_at(tp, static_cast<unsigned>(e->number), insn)) {
    zek_error("No such instruction.");
    return false;
  }
  // The callers use pc, size and flags without a further test, so gaps have to be refused here.
  if (insn->errcode != 0) {
    zek_error("Not a valid instruction.");
    return false;
  }
  *tp_out = tp;
  return true;
}

// Works as lookup_insn does, for function segments. Segment number 0 means none in the up, prev
// and next links, so it is refused along with the negatives, whereas lookup_insn lets 0 through to
// the hook.
bool lookup_call(PyObject *self, record_script_call *call) {
  if (Py_TYPE(self) != recpy_func_type()) {
    zek_error("Must be zek.RecordFunctionSegment");
    return false;
  }
  const auto *e = reinterpret_cast<recpy_element_object *>(self);
  thread_handle tp = recpy_thread(e->thread);
  record_script_bounds b;
  recording_interface &h = recording_hooks();
  if (!trace_bounds(tp, &b) || e->number <= 0) {
    zek_error("No such function segment.");
    return false;
  }
  if (!h.call_at(tp, static_cast<unsigned>(e->number), call)) {
    zek_error("No such function segment.");
    return false;
  }
  return true;
}

PyObject *segment_or_none(PyObject *self, unsigned number) {
  if (number == 0) Py_RETURN_NONE;
  return recpy_func_new(reinterpret_cast<recpy_element_object *>(self)->thread, RECPY_METHOD_BTRACE,
                        number);
}

// The list's length: the rounded-up quotient, never below 0.
Py_ssize_t list_length(const btpy_list_object *l) {
  Py_ssize_t d = l->last - l->first;
  // Differing signs of D and the step mean that the range runs the wrong way and is empty.
  // Division truncates toward zero, so the step less one unit is added first: 0 to 10 by 3 gives
  // (10 + 2) / 3 = 4, and 10 to 0 by -3 gives (-10 - 2) / -3 = 4.
  if (d == 0 || l->step == 0 || (d > 0) != (l->step > 0)) return 0;
  return l->step > 0 ? (d + l->step - 1) / l->step : (d + l->step + 1) / l->step;
}

Py_ssize_t btpy_list_length(PyObject *self) { return list_length(list_of(self)); }

// Python iterates the list through this slot, as the type has no iterator of its own: it asks for
// 0, 1, 2 and so on until IndexError is raised, so the exception must stay of that type.
PyObject *btpy_list_item(PyObject *self, Py_ssize_t k) {
  const btpy_list_object *l = list_of(self);
  if (k < 0 || k >= list_length(l)) {
    PyErr_Format(PyExc_IndexError, "Index out of range: %zd.", k);
    return nullptr;
  }
  Py_ssize_t number = l->first + k * l->step;
  if (l->element_type == recpy_insn_type())
    return recpy_insn_new(l->thread, RECPY_METHOD_BTRACE, number);
  return recpy_func_new(l->thread, RECPY_METHOD_BTRACE, number);
}

// A negative index has the length added once, and btpy_list_item refuses what is still negative.
// With 4 elements, -1 gives the last one, and -5 fails with -1 in the message.
PyObject *btpy_list_subscript(PyObject *self, PyObject *key) {
  const btpy_list_object *l = list_of(self);
  if (PyLong_Check(key)) {
    Py_ssize_t k = PyLong_AsSsize_t(key);
    // -1 is also a valid index, so it means a failed conversion only when an error is pending.
    if (k == -1 && PyErr_Occurred()) return nullptr;
    if (k < 0) k += list_length(l);
    return btpy_list_item(self, k);
  }
  if (!PySlice_Check(key)) {
    PyErr_SetString(PyExc_TypeError, "Index must be int or slice.");
    return nullptr;
  }
  Py_ssize_t start = 0, stop = 0, step = 0;
  if (PySlice_Unpack(key, &start, &stop, &step) < 0) return nullptr;
  PySlice_AdjustIndices(list_length(l), &start, &stop, step);
  // Steps of steps can pass the range of a size.
  Py_ssize_t first = 0, last = 0, new_step = 0, off = 0;
  // A list with a null element type is refused here as well, because list_new takes a reference to
  // that type.
  if (l->element_type == nullptr || __builtin_mul_overflow(l->step, step, &new_step) ||
      __builtin_mul_overflow(l->step, start, &off) ||
      __builtin_add_overflow(l->first, off, &first) ||
      __builtin_mul_overflow(l->step, stop, &off) || __builtin_add_overflow(l->first, off, &last)) {
    PyErr_SetString(PyExc_OverflowError, "Index out of range.");
    return nullptr;
  }
  // A slice is again a range and copies no elements. Of instructions 1 to 100, [10:20:2] gives
  // first 11, last 21 and step 2, that is 11, 13, 15, 17 and 19. [::-1] starts at index 99 and
  // stops at -1, which gives first 100, last 0 and step -1.
  return list_new(l->thread, first, last, new_step, l->element_type);
}

// The position of OBJ in the list, or -1.
Py_ssize_t position_of(const btpy_list_object *l, PyObject *obj) {
  // This test also keeps a zeroed list from reaching the division below: its element type is null,
  // which matches no object, and its step is 0.
  if (Py_TYPE(obj) != l->element_type) return -1;
  const auto *e = reinterpret_cast<recpy_element_object *>(obj);
  if (e->thread != l->thread) return -1;
  // The position is computed without walking the list. With first 11 and step 2, number 15 is at 4
  // / 2 = 2, and number 14 is not in the list because 3 % 2 is 1.
  Py_ssize_t d = e->number - l->first;
  if (d % l->step != 0) return -1;
  Py_ssize_t k = d / l->step;
  return k >= 0 && k < list_length(l) ? k : -1;
}

int btpy_list_contains(PyObject *self, PyObject *obj) {
  return position_of(list_of(self), obj) >= 0 ? 1 : 0;
}

// The numbers of a range do not repeat, so the count is 0 or 1.
PyObject *btpy_list_count(PyObject *self, PyObject *obj) {
  return PyLong_FromLong(position_of(list_of(self), obj) >= 0 ? 1 : 0);
}

PyObject *btpy_list_index(PyObject *self, PyObject *obj) {
  Py_ssize_t k = position_of(list_of(self), obj);
  if (k < 0) {
    PyErr_SetString(PyExc_ValueError, "Not in list.");
    return nullptr;
  }
  return PyLong_FromSsize_t(k);
}

// Compares the ranges, not the elements: 0 to 10 by 3 and 0 to 12 by 3 both hold 0, 3, 6 and 9,
// yet they are unequal.
PyObject *btpy_list_richcompare(PyObject *self, PyObject *other, int op) {
  if (Py_TYPE(other) != list_type() || (op != Py_EQ && op != Py_NE)) Py_RETURN_NOTIMPLEMENTED;
  const btpy_list_object *a = list_of(self), *b = list_of(other);
  bool same = a->thread == b->thread && a->element_type == b->element_type &&
              a->first == b->first && a->last == b->last && a->step == b->step;
  return PyBool_FromLong((op == Py_EQ) == same);
}

// The type is read before the memory goes and released last, because an instance of a heap type
// owns a reference to its type.
void btpy_list_dealloc(PyObject *self) {
  Py_XDECREF(list_of(self)->element_type);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// The first or end element after new data is fetched; None when empty.
PyObject *bound_element(PyObject *self, bool at_end) {
  int thread = record_thread(self);
  thread_handle tp = recpy_thread(thread);
  // The fetch comes before the bounds are read, which could otherwise miss the new data.
  if (!fetch(tp)) return nullptr;
  record_script_bounds b;
  if (!trace_bounds(tp, &b)) Py_RETURN_NONE;
  return insn_or_gap(thread, tp, at_end ? b.insn_end : b.insn_begin);
}

// The bounds are fixed when the list is made; instructions recorded later show up only in a list
// asked for afterwards.
PyObject *history(PyObject *self, bool calls) {
  int thread = record_thread(self);
  thread_handle tp = recpy_thread(thread);
  if (!fetch(tp)) return nullptr;
  record_script_bounds b;
  if (!trace_bounds(tp, &b)) Py_RETURN_NONE;
  if (calls) return list_new(thread, b.call_begin, b.call_end, 1, recpy_func_type());
  return list_new(thread, b.insn_begin, b.insn_end, 1, recpy_insn_type());
}

}  // namespace

PyObject *recpy_bt_method(PyObject *) { return PyUnicode_FromString("btrace"); }

PyObject *recpy_bt_format(PyObject *self) {
  thread_handle tp = recpy_thread(record_thread(self));
  const char *name = tp ? recording_hooks().format_name(tp) : nullptr;
  if (name == nullptr) Py_RETURN_NONE;
  return PyUnicode_FromString(name);
}

PyObject *recpy_bt_replay_position(PyObject *self) {
  int thread = record_thread(self);
  thread_handle tp = recpy_thread(thread);
  unsigned number = 0;
  if (!tp || !recording_hooks().replay_number(tp, &number)) Py_RETURN_NONE;
  return insn_or_gap(thread, tp, number);
}

PyObject *recpy_bt_begin(PyObject *self) { return bound_element(self, false); }
PyObject *recpy_bt_end(PyObject *self) { return bound_element(self, true); }
PyObject *recpy_bt_instruction_history(PyObject *self) { return history(self, false); }
PyObject *recpy_bt_function_call_history(PyObject *self) { return history(self, true); }

// An empty trace is reported before the argument is looked at. The exact type test then refuses
// gaps and function segments with TypeError.
PyObject *recpy_bt_goto(PyObject *self, PyObject *args) {
  thread_handle tp = recpy_thread(record_thread(self));
  record_script_bounds b;
  if (!trace_bounds(tp, &b)) return zek_error("Empty branch trace.");
  PyObject *target = nullptr;
  if (!PyArg_ParseTuple(args, "O", &target)) return nullptr;
  if (Py_TYPE(target) != recpy_insn_type()) {
    PyErr_SetString(PyExc_TypeError, "Argument must be instruction.");
    return nullptr;
  }
  Py_ssize_t number = reinterpret_cast<recpy_element_object *>(target)->number;
  if (!zekpy_catch([&] {
        scoped_debugger_language debugger_language;
        // The end lies one past the last instruction, so a target with that number goes to the end
        // of the trace instead of being replayed to as an instruction.
        if (number == static_cast<Py_ssize_t>(b.insn_end))
          replay_from_trace_end();
        else
          replay_from_instruction(static_cast<uint64_t>(number));
      }))
    return nullptr;
  Py_RETURN_NONE;
}

PyObject *recpy_bt_insn_sal(PyObject *self) {
  thread_handle tp;
  record_script_insn insn;
  if (!lookup_insn(self, &tp, &insn)) return nullptr;
  PyObject *result = nullptr;
  // On an exception RESULT stays null with the Python error set, which is what a failing getter
  // must return.
  zekpy_catch([&] { result = code_line_to_sal_object(code_line_at(insn.pc)); });
  return result;
}

PyObject *recpy_bt_insn_pc(PyObject *self) {
  thread_handle tp;
  record_script_insn insn;
  if (!lookup_insn(self, &tp, &insn)) return nullptr;
  return PyLong_FromUnsignedLongLong(insn.pc);
}

PyObject *recpy_bt_insn_size(PyObject *self) {
  thread_handle tp;
  record_script_insn insn;
  if (!lookup_insn(self, &tp, &insn)) return nullptr;
  return PyLong_FromLong(insn.size);
}

PyObject *recpy_bt_insn_is_speculative(PyObject *self) {
  thread_handle tp;
  record_script_insn insn;
  if (!lookup_insn(self, &tp, &insn)) return nullptr;
  return PyBool_FromLong(insn.flags & 1);
}

PyObject *recpy_bt_insn_data(PyObject *self) {
  thread_handle tp;
  record_script_insn insn;
  if (!lookup_insn(self, &tp, &insn)) return nullptr;
  // The bytes object is made uninitialised and filled in place, which Python allows while nobody
  // else holds it. The memoryview takes its own reference, so the buffer lives on after BYTES
  // drops this one.
  zekpy_ref bytes(PyBytes_FromStringAndSize(nullptr, insn.size));
  if (!bytes) return nullptr;
  auto *buf = reinterpret_cast<zek_byte *>(PyBytes_AS_STRING(bytes.get()));
  if (!zekpy_catch([&] { read_target_memory(insn.pc, buf, static_cast<size_t>(insn.size)); }))
    return nullptr;
  return PyMemoryView_FromObject(bytes.get());
}

// The instruction is printed into a string file, and its text is returned as bytes, not as str.
PyObject *recpy_bt_insn_decoded(PyObject *self) {
  thread_handle tp;
  record_script_insn insn;
  if (!lookup_insn(self, &tp, &insn)) return nullptr;
  string_file text;
  if (!zekpy_catch([&] { arch_handle::program().print_instruction(insn.pc, &text); }))
    return nullptr;
  const std::string &s = text.string();
  return PyBytes_FromStringAndSize(s.data(), static_cast<Py_ssize_t>(s.size()));
}

PyObject *recpy_bt_func_level(PyObject *self) {
  record_script_call call;
  if (!lookup_call(self, &call)) return nullptr;
  return PyLong_FromLong(call.level);
}

PyObject *recpy_bt_func_symbol(PyObject *self) {
  record_script_call call;
  if (!lookup_call(self, &call)) return nullptr;
  if (!call.sym) Py_RETURN_NONE;
  return symbol_to_symbol_object(call.sym);
}

PyObject *recpy_bt_func_instructions(PyObject *self) {
  record_script_call call;
  if (!lookup_call(self, &call)) return nullptr;
  // A segment without instructions stands for one gap.
  unsigned count = call.insn_count == 0 ? 1 : call.insn_count;
  // A segment with first instruction 40 and no instructions gives the range 40 to 41, one element
  // that stands for the gap. The end is summed in Py_ssize_t, so that it does not wrap at the
  // width of an unsigned.
  return list_new(reinterpret_cast<recpy_element_object *>(self)->thread, call.first_insn,
                  static_cast<Py_ssize_t>(call.first_insn) + count, 1, recpy_insn_type());
}

PyObject *recpy_bt_func_up(PyObject *self) {
  record_script_call call;
  if (!lookup_call(self, &call)) return nullptr;
  return segment_or_none(self, call.up);
}

PyObject *recpy_bt_func_prev(PyObject *self) {
  record_script_call call;
  if (!lookup_call(self, &call)) return nullptr;
  return segment_or_none(self, call.prev);
}

PyObject *recpy_bt_func_next(PyObject *self) {
  record_script_call call;
  if (!lookup_call(self, &call)) return nullptr;
  return segment_or_none(self, call.next);
}

// Sets the type that list_new allocates from, so it must run before a history is asked for.
// Indexing with brackets goes to btpy_list_subscript, which also takes slices, while iteration
// uses btpy_list_item.
int btpy_ready_list_type() {
  static PyMethodDef methods[] = {
      {"count", btpy_list_count, METH_O, "count number of occurences"},
      {"index", btpy_list_index, METH_O, "index of entry"},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot slots[] = {
      {Py_tp_doc, const_cast<char *>("ZEK btrace list object")},
      {Py_tp_new, slot(PyType_GenericNew)},
      {Py_tp_dealloc, slot(btpy_list_dealloc)},
      {Py_tp_richcompare, slot(btpy_list_richcompare)},
      {Py_tp_methods, methods},
      {Py_sq_length, slot(btpy_list_length)},
      {Py_sq_item, slot(btpy_list_item)},
      {Py_sq_contains, slot(btpy_list_contains)},
      {Py_mp_length, slot(btpy_list_length)},
      {Py_mp_subscript, slot(btpy_list_subscript)},
      {0, nullptr},
  };
  PyType_Spec spec = {"zek.BtraceObjectList", sizeof(btpy_list_object), 0, Py_TPFLAGS_DEFAULT,
                      slots};
  auto *tp = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&spec));
  if (!tp) return -1;
  list_type() = tp;
  return 0;
}
