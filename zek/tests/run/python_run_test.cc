// Scripts against the scripted process target: a thread's own breakpoint
// outlives neither its thread nor its object's binding, and a stop builds
// no event object for a registry without listeners.
#include <Python.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "zek/support/session_reset.h"
#include "zek/tests/run/run_fixture.h"

namespace zektest {
namespace {

// Hidden when its thread ends and deleted at the next stop, with no
// deletion notice: its object must not stay bound to the freed breakpoint.
TEST_F(RunControl, AScriptsThreadBreakpointDeletedAfterItsThreadEndsLeavesItsObjectInvalid) {
  fake_.start(row_of(28));
  thread_info *other = add_thread_silent(ptid_t{42, 43, 0});
  run("python import _zek");
  run(("python bp = _zek.Breakpoint('add'); bp.thread = " + std::to_string(other->global_num))
          .c_str());
  ASSERT_EQ(run("python _zek.write('%s %d\\n' % (bp.is_valid(), bp.number))"), "True 1\n");
  debugger &d = debugger::get();
  d.out.clear();
  mark_thread_exited(other, false);
  EXPECT_EQ(d.out.string(), std::string("Thread-specific breakpoint 1 deleted - thread ") +
                                thread_id_text(other) + " no longer in the thread list.\n");
  // Hidden, not yet deleted.
  EXPECT_EQ(run("python _zek.write('%s\\n' % bp.is_valid())"), "True\n");
  fake_.events = {stop_at(row_of(30), ZEK_SIGNAL_SEGV)};
  resume_all();
  EXPECT_EQ(all_breakpoints(), nullptr);
  EXPECT_EQ(run("python _zek.write('%s %s\\n' % (bp.is_valid(), _zek.breakpoints()))"),
            "False ()\n");
  EXPECT_EQ(
      run("python exec(\"try:\\n bp.location\\nexcept RuntimeError as e:\\n _zek.write(str(e))\")"),
      "Breakpoint 1 is invalid.");
  run("python del bp");
}

// The session reset frees every breakpoint with no deletion notice.
TEST_F(RunControl, TheSessionResetLeavesAScriptsBreakpointObjectsInvalid) {
  run("python import _zek");
  run("python made = _zek.Breakpoint('add')");
  run("break main");
  run("python found = _zek.breakpoints()[1]");
  ASSERT_EQ(run("python _zek.write('%s %s' % (made.is_valid(), found.is_valid()))"), "True True");
  zek_session_reset();
  EXPECT_EQ(run("python _zek.write('%s %s' % (made.is_valid(), found.is_valid()))"), "False False");
  run("python del made, found");
}

int &event_allocations() {
  static int count = 0;
  return count;
}

PyObject *counting_alloc(PyTypeObject *type, Py_ssize_t items) {
  ++event_allocations();
  return PyType_GenericAlloc(type, items);
}

// Every event type of the module allocates through the counter while it
// lives.
class counted_event_types {
 public:
  counted_event_types() {
    PyGILState_STATE state = PyGILState_Ensure();
    PyObject *module = PyImport_ImportModule("_zek");
    PyObject *event = module ? PyObject_GetAttrString(module, "Event") : nullptr;
    PyObject *names = module ? PyObject_Dir(module) : nullptr;
    for (Py_ssize_t i = 0; names && event && i < PyList_Size(names); ++i) {
      PyObject *obj = PyObject_GetAttr(module, PyList_GetItem(names, i));
      if (obj && PyType_Check(obj) &&
          PyType_IsSubtype(reinterpret_cast<PyTypeObject *>(obj),
                           reinterpret_cast<PyTypeObject *>(event))) {
        auto *type = reinterpret_cast<PyTypeObject *>(obj);
        m_saved.emplace_back(type, type->tp_alloc);
        type->tp_alloc = counting_alloc;
      }
      Py_XDECREF(obj);
    }
    PyErr_Clear();
    Py_XDECREF(names);
    Py_XDECREF(event);
    Py_XDECREF(module);
    PyGILState_Release(state);
  }
  ~counted_event_types() {
    for (auto &[type, alloc] : m_saved) type->tp_alloc = alloc;
  }
  size_t size() const { return m_saved.size(); }

 private:
  std::vector<std::pair<PyTypeObject *, allocfunc>> m_saved;
};

TEST_F(RunControl, AStopBuildsNoEventObjectForRegistriesWithoutListeners) {
  fake_.start(row_of(28));
  run("break main");
  CORE_ADDR at = breakpoint_address(1);
  run("python import _zek");
  counted_event_types counted;
  ASSERT_GT(counted.size(), 10u);
  event_allocations() = 0;
  fake_.events = {stop_at(at)};
  EXPECT_NE(resume_all().find("Breakpoint 1, main ()"), std::string::npos);
  EXPECT_EQ(event_allocations(), 0);
  // One listener: the one stop event it receives, no other.
  run("python seen = []; listener = lambda e: seen.append(type(e).__name__); "
      "_zek.events.stop.connect(listener)");
  fake_.events = {stop_at(at + 4), stop_at(at)};
  resume_all();
  EXPECT_EQ(event_allocations(), 1);
  EXPECT_EQ(run("python _zek.write(str(seen))"), "['BreakpointEvent']");
  run("python _zek.events.stop.disconnect(listener); del seen, listener");
}

}  // namespace
}  // namespace zektest
