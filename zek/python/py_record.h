// The recording objects shared by the method-independent front
// (py_record.cc) and the branch-trace answers (py_record_btrace.cc).
// Objects name their thread by its global number, so that a thread gone
// since leaves them failing cleanly rather than reading freed memory.
#pragma once

#include "zek/api/threads.h"
#include "zek/python/python_internal.h"

// Recording methods as the record targets report them.
enum recpy_method : unsigned {
  RECPY_METHOD_NONE = 0,
  RECPY_METHOD_FULL = 1,
  RECPY_METHOD_BTRACE = 2
};

struct recpy_record_object {
  PyObject_HEAD int thread;
  unsigned method;
};

struct recpy_element_object {
  PyObject_HEAD int thread;
  unsigned method;
  Py_ssize_t number;
};

struct recpy_gap_object {
  PyObject_HEAD int reason_code;
  const char *reason_string;
  Py_ssize_t number;
};

PyTypeObject *py_insn_type();
PyTypeObject *recpy_record_type();
PyTypeObject *recpy_insn_type();
PyTypeObject *recpy_func_type();
PyTypeObject *recpy_gap_type();

PyObject *recpy_insn_new(int thread, unsigned method, Py_ssize_t number);
PyObject *recpy_func_new(int thread, unsigned method, Py_ssize_t number);
PyObject *recpy_gap_new(int reason_code, const char *reason_string, Py_ssize_t number);
// The thread of a global number; none when it is gone.
thread_handle recpy_thread(int number);

// The branch-trace answers; SELF is a zek.Record, a zek.RecordInstruction
// or a zek.RecordFunctionSegment of the branch-trace method.
PyObject *recpy_bt_method(PyObject *self);
PyObject *recpy_bt_format(PyObject *self);
PyObject *recpy_bt_replay_position(PyObject *self);
PyObject *recpy_bt_begin(PyObject *self);
PyObject *recpy_bt_end(PyObject *self);
PyObject *recpy_bt_instruction_history(PyObject *self);
PyObject *recpy_bt_function_call_history(PyObject *self);
PyObject *recpy_bt_goto(PyObject *self, PyObject *args);

PyObject *recpy_bt_insn_sal(PyObject *self);
PyObject *recpy_bt_insn_pc(PyObject *self);
PyObject *recpy_bt_insn_data(PyObject *self);
PyObject *recpy_bt_insn_decoded(PyObject *self);
PyObject *recpy_bt_insn_size(PyObject *self);
PyObject *recpy_bt_insn_is_speculative(PyObject *self);

PyObject *recpy_bt_func_level(PyObject *self);
PyObject *recpy_bt_func_symbol(PyObject *self);
PyObject *recpy_bt_func_instructions(PyObject *self);
PyObject *recpy_bt_func_up(PyObject *self);
PyObject *recpy_bt_func_prev(PyObject *self);
PyObject *recpy_bt_func_next(PyObject *self);

int btpy_ready_list_type();
// The recording types, the lazy list and the module's three functions.
int zekpy_initialize_record(PyObject *module);
