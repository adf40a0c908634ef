// zek.Record and the recorded elements: starting, stopping and finding the
// current recording, and the method dispatch of every query.  The full
// method names itself and nothing more; the branch-trace answers are in
// py_record_btrace.cc.
#include "zek/python/py_record.h"

#include "zek/api/recording.h"
#include "zek/api/threads.h"
#include "zeksupport/errors.h"

namespace {

template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

// The pointers are null until ready_types fills them. Nothing here releases the types again, so a
// type once made stays for the life of the process.
struct record_types {
  PyTypeObject *insn = nullptr, *record = nullptr, *record_insn = nullptr, *func = nullptr,
               *gap = nullptr;
};
record_types &types() {
  static record_types t;
  return t;
}

PyObject *not_implemented() {
  PyErr_SetString(PyExc_NotImplementedError, "Not implemented.");
  return nullptr;
}

// Reads the method from the layout that fits the object. Comparing exact types is enough, because
// zek.Record is made without Py_TPFLAGS_BASETYPE and cannot be subclassed from Python. Other
// objects are read as a recpy_element_object, so callers must pass a zek.Record, a recorded
// instruction or a function segment; a gap has no method field.
unsigned method_of(PyObject *self) {
  if (Py_TYPE(self) == types().record) return reinterpret_cast<recpy_record_object *>(self)->method;
  return reinterpret_cast<recpy_element_object *>(self)->method;
}

// One query: its branch-trace answer, and whether the full method answers
// it with its own name.
struct record_query {
  PyObject *(*btrace)(PyObject *);
  bool full_names_itself;
};

// The getter behind the attributes that depend on the recording method; CLOSURE is the
// record_query named in the getset table. A btrace recording goes to q->btrace. For a full
// recording "method" and "format" give "full" while "begin" raises NotImplementedError, as each of
// these queries does when the method is RECPY_METHOD_NONE.
PyObject *dispatch(PyObject *self, void *closure) {
  const auto *q = static_cast<const record_query *>(closure);
  unsigned method = method_of(self);
  if (method == RECPY_METHOD_BTRACE) return q->btrace(self);
  if (method == RECPY_METHOD_FULL && q->full_names_itself) return PyUnicode_FromString("full");
  return not_implemented();
}

// The const is cast away because a getset closure is a plain void pointer; dispatch casts it back
// and never writes through it. Q must have static storage, since the type keeps the pointer.
void *query(const record_query &q) { return const_cast<record_query *>(&q); }

PyObject *recpy_goto(PyObject *self, PyObject *args) {
  if (method_of(self) == RECPY_METHOD_BTRACE) return recpy_bt_goto(self, args);
  return not_implemented();
}

PyObject *element_number(PyObject *self, void *) {
  return PyLong_FromSsize_t(reinterpret_cast<recpy_element_object *>(self)->number);
}

// Python reserves -1 as the error return of a hash function, so number -1 hashes to -2. Hashing
// the number alone agrees with element_richcompare, as equal elements have equal numbers. Number 5
// of threads 1 and 2 share a hash and are told apart by the comparison.
Py_hash_t element_hash(PyObject *self) {
  Py_hash_t h = static_cast<Py_hash_t>(reinterpret_cast<recpy_element_object *>(self)->number);
  return h == -1 ? -2 : h;
}

// Other types and orderings give NotImplemented, after which Python falls back: == between
// instruction 5 and segment 5 is False, and < raises TypeError.
PyObject *element_richcompare(PyObject *self, PyObject *other, int op) {
  if (Py_TYPE(self) != Py_TYPE(other) || (op != Py_EQ && op != Py_NE)) Py_RETURN_NOTIMPLEMENTED;
  const auto *a = reinterpret_cast<recpy_element_object *>(self);
  const auto *b = reinterpret_cast<recpy_element_object *>(other);
  bool same = a->thread == b->thread && a->method == b->method && a->number == b->number;
  // Covers both operators: for Py_EQ the result is SAME, for Py_NE its opposite.
  return PyBool_FromLong((op == Py_EQ) == same);
}

PyObject *gap_number(PyObject *self, void *) {
  return PyLong_FromSsize_t(reinterpret_cast<recpy_gap_object *>(self)->number);
}
PyObject *gap_reason_code(PyObject *self, void *) {
  return PyLong_FromLong(reinterpret_cast<recpy_gap_object *>(self)->reason_code);
}
PyObject *gap_reason_string(PyObject *self, void *) {
  const char *text = reinterpret_cast<recpy_gap_object *>(self)->reason_string;
  return PyUnicode_FromString(text ? text : "unknown");
}

// zek.Instruction alone has no data, so its attributes raise NotImplementedError.
// zek.RecordInstruction defines the same four names in its own table, and Python finds those
// first.
PyObject *bare_insn_attribute(PyObject *, void *) { return not_implemented(); }

// TP must have the recpy_element_object layout. NUMBER is not checked: whether the trace has such
// an element comes out when an attribute that reads the trace is used.
PyObject *element_new(PyTypeObject *tp, int thread, unsigned method, Py_ssize_t number) {
  auto *e = reinterpret_cast<recpy_element_object *>(tp->tp_alloc(tp, 0));
  if (!e) return nullptr;
  e->thread = thread;
  e->method = method;
  e->number = number;
  return reinterpret_cast<PyObject *>(e);
}

// Gives None when nothing records. The new object is a snapshot: it stores the selected thread's
// global number and the method of this moment, so selecting another thread later does not alter
// it.
PyObject *current_recording_object() {
  if (!recording_on_stack()) Py_RETURN_NONE;
  thread_handle tp = thread_handle::selected();
  unsigned method = 0;
  // zekpy_catch turns a debugger exception into a Python error, so that no C++ exception unwinds
  // through the interpreter's C frames.
  if (!zekpy_catch([&] { method = static_cast<unsigned>(current_record_method()); }))
    return nullptr;
  PyTypeObject *type = types().record;
  auto *r = reinterpret_cast<recpy_record_object *>(type->tp_alloc(type, 0));
  if (!r) return nullptr;
  // Zero stands for no thread; recpy_thread turns it back into an empty handle.
  r->thread = tp ? tp.global_number() : 0;
  r->method = method;
  return reinterpret_cast<PyObject *>(r);
}

// The "z" format accepts None as well as a string, so a missing argument and None both reach the
// start hook as a null pointer. The result is a fresh zek.Record for whatever is then current.
PyObject *zekpy_start_recording(PyObject *, PyObject *args) {
  const char *method = nullptr, *format = nullptr;
  if (!PyArg_ParseTuple(args, "|zz", &method, &format)) return nullptr;
  if (!zekpy_catch([&] { recording_hooks().start(method, format, 0); })) return nullptr;
  return current_recording_object();
}

PyObject *zekpy_current_recording(PyObject *, PyObject *) { return current_recording_object(); }

PyObject *zekpy_stop_recording(PyObject *, PyObject *) {
  if (!zekpy_catch([&] { recording_hooks().stop(0); })) return nullptr;
  Py_RETURN_NONE;
}

// GETSET and METHODS must be static tables, because the type goes on pointing into them; the slot
// arrays and the spec may be local, since they are read only while the type is made. ELEMENT adds
// the hash and the comparison, which have to come together.
PyTypeObject *make_type(const char *name, const char *doc, int size, PyGetSetDef *getset,
                        PyMethodDef *methods, bool element, PyObject *bases,
                        unsigned long flags = Py_TPFLAGS_DEFAULT) {
  PyType_Slot slots[] = {
      {Py_tp_doc, const_cast<char *>(doc)},
      {Py_tp_new, slot(PyType_GenericNew)},
      {Py_tp_getset, getset},
      {methods ? Py_tp_methods : 0, methods},
      {element ? Py_tp_hash : 0, element ? slot(element_hash) : nullptr},
      {element ? Py_tp_richcompare : 0, element ? slot(element_richcompare) : nullptr},
      {0, nullptr},
  };
  // Slots a type leaves out end the table early: pack what is there.
  PyType_Slot packed[sizeof slots / sizeof slots[0]];
  size_t n = 0;
  // zek.Record has no hash or comparison, so four slots are kept and the terminator goes to index
  // 4. zek.RecordInstruction has no methods and keeps five; unpacked, the 0 in the methods place
  // would end the table before its hash. PACKED has room for all six slots and the terminator.
  for (const PyType_Slot &s : slots)
    if (s.slot != 0) packed[n++] = s;
  packed[n] = {0, nullptr};
  PyType_Spec spec = {name, size, 0, static_cast<unsigned>(flags), packed};
  return reinterpret_cast<PyTypeObject *>(PyType_FromSpecWithBases(&spec, bases));
}

// The getset tables hold the addresses of these constants, which last as long as the program
// because they stand at namespace scope.
constexpr record_query q_method{recpy_bt_method, true};
constexpr record_query q_format{recpy_bt_format, true};
constexpr record_query q_replay{recpy_bt_replay_position, false};
constexpr record_query q_insn_history{recpy_bt_instruction_history, false};
constexpr record_query q_call_history{recpy_bt_function_call_history, false};
constexpr record_query q_begin{recpy_bt_begin, false};
constexpr record_query q_end{recpy_bt_end, false};
constexpr record_query q_sal{recpy_bt_insn_sal, false};
constexpr record_query q_pc{recpy_bt_insn_pc, false};
constexpr record_query q_data{recpy_bt_insn_data, false};
constexpr record_query q_decoded{recpy_bt_insn_decoded, false};
constexpr record_query q_size{recpy_bt_insn_size, false};
constexpr record_query q_speculative{recpy_bt_insn_is_speculative, false};
constexpr record_query q_level{recpy_bt_func_level, false};
constexpr record_query q_symbol{recpy_bt_func_symbol, false};
constexpr record_query q_instructions{recpy_bt_func_instructions, false};
constexpr record_query q_up{recpy_bt_func_up, false};
constexpr record_query q_prev{recpy_bt_func_prev, false};
constexpr record_query q_next{recpy_bt_func_next, false};

// zek.Instruction comes first because zek.RecordInstruction needs the finished type as its base.
// The first failure returns -1 with the Python error set and leaves the types made so far in
// place.
int ready_types() {
  static PyGetSetDef insn_getset[] = {
      {"pc", bare_insn_attribute, nullptr, "instruction address", nullptr},
      {"data", bare_insn_attribute, nullptr, "instruction memory", nullptr},
      {"decoded", bare_insn_attribute, nullptr, "decoded instruction", nullptr},
      {"size", bare_insn_attribute, nullptr, "instruction size in bytes", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyGetSetDef record_getset[] = {
      {"method", dispatch, nullptr, "Current recording method.", query(q_method)},
      {"format", dispatch, nullptr, "Current recording format.", query(q_format)},
      {"replay_position", dispatch, nullptr, "Current replay position.", query(q_replay)},
      {"instruction_history", dispatch, nullptr, "List of instructions in current recording.",
       query(q_insn_history)},
      {"function_call_history", dispatch, nullptr, "List of function calls in current recording.",
       query(q_call_history)},
      {"begin", dispatch, nullptr, "First instruction in current recording.", query(q_begin)},
      {"end", dispatch, nullptr,
       "One past the last instruction in current recording.  This is typically the current "
       "instruction and is used for e.g. record.goto (record.end).",
       query(q_end)},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyMethodDef record_methods[] = {
      {"goto", recpy_goto, METH_VARARGS,
       "goto (instruction|function_call) -> None.\nRewind to given location."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef record_insn_getset[] = {
      {"number", element_number, nullptr, "instruction number", nullptr},
      {"sal", dispatch, nullptr, "associated symbol and line", query(q_sal)},
      {"pc", dispatch, nullptr, "instruction address", query(q_pc)},
      {"data", dispatch, nullptr, "raw instruction data", query(q_data)},
      {"decoded", dispatch, nullptr, "decoded instruction", query(q_decoded)},
      {"size", dispatch, nullptr, "instruction size in byte", query(q_size)},
      {"is_speculative", dispatch, nullptr, "if the instruction was   executed speculatively",
       query(q_speculative)},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyGetSetDef func_getset[] = {
      {"number", element_number, nullptr, "function segment number", nullptr},
      {"level", dispatch, nullptr, "call stack level", query(q_level)},
      {"symbol", dispatch, nullptr, "associated line and symbol", query(q_symbol)},
      {"instructions", dispatch, nullptr, "list of instructions in this function segment",
       query(q_instructions)},
      {"up", dispatch, nullptr, "caller or returned-to function segment", query(q_up)},
      {"prev", dispatch, nullptr, "previous segment of this function", query(q_prev)},
      {"next", dispatch, nullptr, "next segment of this function", query(q_next)},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  static PyGetSetDef gap_getset[] = {
      {"number", gap_number, nullptr, "element number", nullptr},
      {"reason_code", gap_reason_code, nullptr, "reason code", nullptr},
      {"reason_string", gap_reason_string, nullptr, "reason string", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  record_types &t = types();
  // The recorded instruction derives from it, which Python allows only
  // of a base type.
  t.insn = make_type("zek.Instruction", "ZEK instruction object", sizeof(PyObject), insn_getset,
                     nullptr, false, nullptr, Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE);
  if (!t.insn) return -1;
  t.record = make_type("zek.Record", "ZEK record object", sizeof(recpy_record_object),
                       record_getset, record_methods, false, nullptr);
  if (!t.record) return -1;
  zekpy_ref bases(PyTuple_Pack(1, reinterpret_cast<PyObject *>(t.insn)));
  if (!bases) return -1;
  t.record_insn =
      make_type("zek.RecordInstruction", "ZEK recorded instruction object",
                sizeof(recpy_element_object), record_insn_getset, nullptr, true, bases.get());
  if (!t.record_insn) return -1;
  t.func = make_type("zek.RecordFunctionSegment", "ZEK record function segment object",
                     sizeof(recpy_element_object), func_getset, nullptr, true, nullptr);
  if (!t.func) return -1;
  t.gap = make_type("zek.RecordGap", "ZEK recorded gap object", sizeof(recpy_gap_object),
                    gap_getset, nullptr, false, nullptr);
  return t.gap ? 0 : -1;
}

}  // namespace

PyTypeObject *py_insn_type() { return types().insn; }
PyTypeObject *recpy_record_type() { return types().record; }
PyTypeObject *recpy_insn_type() { return types().record_insn; }
PyTypeObject *recpy_func_type() { return types().func; }
PyTypeObject *recpy_gap_type() { return types().gap; }

PyObject *recpy_insn_new(int thread, unsigned method, Py_ssize_t number) {
  return element_new(types().record_insn, thread, method, number);
}

PyObject *recpy_func_new(int thread, unsigned method, Py_ssize_t number) {
  return element_new(types().func, thread, method, number);
}

// REASON_STRING is kept as a pointer, not copied, so the text must outlive the gap object.
PyObject *recpy_gap_new(int reason_code, const char *reason_string, Py_ssize_t number) {
  PyTypeObject *tp = types().gap;
  auto *g = reinterpret_cast<recpy_gap_object *>(tp->tp_alloc(tp, 0));
  if (!g) return nullptr;
  g->reason_code = reason_code;
  g->reason_string = reason_string;
  g->number = number;
  return reinterpret_cast<PyObject *>(g);
}

// Numbers of 0 and below give the empty handle without a lookup. That covers records made with no
// thread selected and the zeroed objects that calling one of the types from Python yields.
thread_handle recpy_thread(int number) {
  return number > 0 ? thread_handle::numbered(number) : thread_handle();
}

// The type accessors return null until this has run, so it must come before a recording object is
// made. METHODS is static because the module's functions keep pointing at its entries.
int zekpy_initialize_record(PyObject *module) {
  static PyMethodDef methods[] = {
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
  if (ready_types() < 0 || btpy_ready_list_type() < 0) return -1;
  return PyModule_AddFunctions(module, methods);
}
