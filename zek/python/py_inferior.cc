// zek.Inferior, its thread list of zek.InferiorThread objects, and memory
// access from Python: reads into a zek.Membuf, writes and searches, all
// through the current inferior's target stack.
#include <climits>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>
#include <new>
#include <string>

#include "zek/api/execution.h"
#include "zek/api/handles.h"
#include "zek/api/languages.h"
#include "zek/api/target_io.h"
#include "zek/api/threads.h"
#include "zek/api/value_ref.h"
#include "zek/python/python_internal.h"
#include "zek/support/callback_hold.h"
#include "zek/support/observable.h"
#include "zek/support/utils.h"
#include "zeksupport/errors.h"

// Gives Python its view of inferiors, threads and target memory. Two maps in state() hold counted
// references, one to the object of an inferior and one to its thread objects, which in turn refer
// back to the inferior object. Observers attached by zekpy_initialize_inferiors add thread objects
// and empty the handles when a thread or inferior goes away, so a script that kept an object gets
// a Python error from it. Methods that need the handle therefore fetch it through require_inferior
// or require_thread. The memory methods work apart from the maps and ignore the object they are
// called on.
static const char zek_source_file[] = "python/py-inferior";

namespace {

// release_inferior empties inf when the inferior goes away; the Python object itself lives on for
// as long as a script holds it.
struct inferior_object {
  PyObject_HEAD inferior_handle inf;
};

// inf_obj is a counted reference, so an inferior object lives at least as long as its thread
// objects. It stays until dealloc, while thread is emptied when the thread exits or the inferior
// is released.
struct thread_object {
  PyObject_HEAD thread_handle thread;
  PyObject *inf_obj;
};

// A private copy of target memory. buffer belongs to the object and must come from Python's raw
// allocator, because membuf_dealloc frees it there; addr is kept only for the text of str().
struct membuf_object {
  PyObject_HEAD zek_byte *buffer;
  CORE_ADDR addr;
  uint64_t length;
};

// The type pointers must be set before an object is made, since the creating functions allocate
// through them.
struct inferior_state {
  PyTypeObject *inferior_type = nullptr;
  PyTypeObject *thread_type = nullptr;
  PyTypeObject *membuf_type = nullptr;
  // The one object of each inferior (a counted reference).
  std::map<inferior_handle, PyObject *> objects;
  // Each inferior's thread objects, newest first (counted references);
  // kept here, where the leak checker sees them, not in Python's memory.
  std::map<inferior_handle, std::vector<PyObject *>> threads;
};

// A local static is built on the first call, so it does not matter in which order the static
// objects of the program are set up.
inferior_state &state() {
  static inferior_state s;
  return s;
}

// A PyType_Slot holds a void pointer, so functions of different signatures are cast here. The
// compiler can then no longer compare them with the slot: a wrong signature would show only when
// Python calls it.
template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

inferior_object *inf_of(PyObject *o) { return reinterpret_cast<inferior_object *>(o); }
thread_object *thr_of(PyObject *o) { return reinterpret_cast<thread_object *>(o); }

// Gives an empty handle with RuntimeError set when the inferior is gone; callers then return null
// at once so that Python raises it.
inferior_handle require_inferior(PyObject *self) {
  inferior_handle inf = inf_of(self)->inf;
  if (!inf) PyErr_SetString(PyExc_RuntimeError, "Inferior no longer exists.");
  return inf;
}

thread_handle require_thread(PyObject *self) {
  thread_handle t = thr_of(self)->thread;
  if (!t) PyErr_SetString(PyExc_RuntimeError, "Thread no longer exists.");
  return t;
}

// A Python int or a zek.Value as an address; false with a Python error.
bool address_from_python(PyObject *obj, CORE_ADDR *address) {
  if (zekpy_is_value_object(obj))
    return zekpy_catch([&] { *address = zekpy_object_to_value(obj).as_address(); });
  zekpy_ref number(PyNumber_Long(obj));
  if (!number) return false;
  // Numbers from 0 to 2**64 - 1 convert here directly. -4096 overflows, is read again as signed
  // and becomes 0xfffffffffffff000. 2**64 or a number below -2**63 overflows the second time too,
  // and that error is left for the caller.
  unsigned long long v = PyLong_AsUnsignedLongLong(number.get());
  if (PyErr_Occurred()) {
    if (!PyErr_ExceptionMatches(PyExc_OverflowError)) return false;
    // A negative number: its two's complement, as a pointer would hold it.
    PyErr_Clear();
    v = static_cast<unsigned long long>(PyLong_AsLongLong(number.get()));
    if (PyErr_Occurred()) return false;
  }
  *address = v;
  return true;
}

// Unlinks first and drops references last. Py_DECREF may free an object and run other code, which
// must not find a half-removed entry in the maps; the emptied handle also tells infpy_dealloc that
// there is nothing to erase. An inferior without an object has no thread objects either, because
// making one of those makes the inferior's object too.
void release_inferior(inferior_handle inf) {
  auto it = state().objects.find(inf);
  if (it == state().objects.end()) return;
  PyObject *obj = it->second;
  state().objects.erase(it);
  inf_of(obj)->inf = inferior_handle();
  auto list = state().threads.find(inf);
  if (list != state().threads.end()) {
    // Moved out so that the loop does not walk a vector that is still reachable through state()
    // while references are dropped.
    std::vector<PyObject *> objects = std::move(list->second);
    state().threads.erase(list);
    for (PyObject *t : objects) {
      thr_of(t)->thread = thread_handle();
      Py_DECREF(t);
    }
  }
  Py_DECREF(obj);
}

// ---------------------------------------------------------------------------
// zek.Inferior.

PyObject *infpy_is_valid(PyObject *self, PyObject *) {
  return PyBool_FromLong(static_cast<bool>(inf_of(self)->inf));
}

PyObject *infpy_threads(PyObject *self, PyObject *) {
  if (!require_inferior(self)) return nullptr;
  // The update may report new threads and so change the list; the reference to the list is taken
  // only afterwards.
  if (!zekpy_catch([] { update_target_thread_list(); })) return nullptr;
  const std::vector<PyObject *> &list = state().threads[inf_of(self)->inf];
  zekpy_ref tuple(PyTuple_New(static_cast<Py_ssize_t>(list.size())));
  if (!tuple) return nullptr;
  for (size_t i = 0; i < list.size(); ++i) {
    // PyTuple_SET_ITEM takes over a reference and the list keeps its own, so the tuple needs one
    // more.
    Py_INCREF(list[i]);
    PyTuple_SET_ITEM(tuple.get(), static_cast<Py_ssize_t>(i), list[i]);
  }
  return tuple.release();
}

PyObject *infpy_architecture(PyObject *self, PyObject *) {
  inferior_handle inf = require_inferior(self);
  if (!inf) return nullptr;
  // An inferior without an architecture of its own gets the program's.
  return zekarch_to_arch_object(inf.arch() ? inf.arch() : arch_handle::program());
}

PyObject *infpy_get_num(PyObject *self, void *) {
  inferior_handle inf = require_inferior(self);
  return inf ? PyLong_FromLong(inf.number()) : nullptr;
}

PyObject *infpy_get_pid(PyObject *self, void *) {
  inferior_handle inf = require_inferior(self);
  return inf ? PyLong_FromLong(inf.pid()) : nullptr;
}

PyObject *infpy_get_was_attached(PyObject *self, void *) {
  inferior_handle inf = require_inferior(self);
  return inf ? PyBool_FromLong(inf.was_attached()) : nullptr;
}

PyObject *infpy_get_progspace(PyObject *self, void *) {
  inferior_handle inf = require_inferior(self);
  if (!inf) return nullptr;
  zek_assert_as(static_cast<bool>(inf.space()), "pspace != nullptr");
  return pspace_to_pspace_object(inf.space());
}

// Also works on an invalid object, without raising, so that a script can still print one it has
// kept.
PyObject *infpy_repr(PyObject *self) {
  inferior_handle inf = inf_of(self)->inf;
  if (!inf) return PyUnicode_FromString("<zek.Inferior (invalid)>");
  return PyUnicode_FromFormat("<zek.Inferior num=%d, pid=%d>", inf.number(), inf.pid());
}

// Checks the range, copies it from the target into a raw buffer, gives the buffer to a Membuf and
// returns a memoryview of that. Until the Membuf owns the buffer, an error exit has to free it by
// hand.
PyObject *infpy_read_memory(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"address", "length", nullptr};
  PyObject *addr_obj = nullptr, *length_obj = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "OO", const_cast<char **>(keywords), &addr_obj,
                                   &length_obj))
    return nullptr;
  CORE_ADDR addr, length;
  if (!address_from_python(addr_obj, &addr) || !address_from_python(length_obj, &length))
    return nullptr;
  // The target's addresses are 32 bits wide: a longer read can only fail,
  // and it must not be allocated first.
  const uint64_t space = uint64_t{1} << python_arch_or_program().address_bits();
  // The first test keeps space - length from wrapping. With 32-bit addresses space is 0x100000000:
  // address 0xfffffff0 with length 0x10 just fits, and length 0x11 is refused. A negative address
  // has become a huge one and is refused as well.
  if (length > space || addr > space - length) {
    PyErr_SetString(PyExc_ValueError, "The memory range to read is too large.");
    return nullptr;
  }
  // Read piece by piece, growing the copy only as far as the target gives
  // bytes: an unreadable range fails before much is allocated.
  constexpr uint64_t piece = 1 << 20;
  zek_byte *buffer = nullptr;
  uint64_t done = 0;
  // The body runs once even for length 0, which allocates one byte and reads nothing, so the
  // Membuf still gets a buffer that is not null. A read of 2.5 MiB takes three turns, growing the
  // buffer to 1, 2 and then 2.5 MiB.
  do {
    uint64_t n = length - done < piece ? length - done : piece;
    auto *grown = static_cast<zek_byte *>(PyMem_RawRealloc(buffer, (done + n) ? done + n : 1));
    // A failed PyMem_RawRealloc leaves the old block in place, so it still has to be freed.
    if (!grown) {
      PyMem_RawFree(buffer);
      PyErr_SetString(PyExc_ValueError, "The memory range to read is too large.");
      return nullptr;
    }
    buffer = grown;
    if (n && !zekpy_catch([&] { read_target_memory(addr + done, buffer + done, n); })) {
      PyMem_RawFree(buffer);
      return nullptr;
    }
    done += n;
  } while (done < length);
  PyTypeObject *tp = state().membuf_type;
  auto *membuf = reinterpret_cast<membuf_object *>(tp->tp_alloc(tp, 0));
  if (!membuf) {
    PyMem_RawFree(buffer);
    return nullptr;
  }
  // From here on membuf_dealloc frees the buffer.
  membuf->buffer = buffer;
  membuf->addr = addr;
  membuf->length = length;
  zekpy_ref owner(reinterpret_cast<PyObject *>(membuf));
  // The memoryview takes its own reference to the Membuf, so the copy outlives owner for as long
  // as the view is used. If no view can be made, owner holds the last reference and frees both.
  return PyMemoryView_FromObject(owner.get());
}

// Writes length bytes from the start of the buffer, or the whole buffer when length is left out.
PyObject *infpy_write_memory(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"address", "buffer", "length", nullptr};
  PyObject *addr_obj = nullptr, *length_obj = nullptr;
  Py_buffer view;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "Os*|O", const_cast<char **>(keywords), &addr_obj,
                                   &view, &length_obj))
    return nullptr;
  // Declared after the parse has succeeded, when view is filled. The destructor gives the buffer
  // back on the returns below; until then a bytearray passed in cannot be resized.
  struct release {
    Py_buffer *v;
    ~release() { PyBuffer_Release(v); }
  } released{&view};
  CORE_ADDR addr, length = static_cast<CORE_ADDR>(view.len);
  if (!address_from_python(addr_obj, &addr)) return nullptr;
  if (length_obj && !address_from_python(length_obj, &length)) return nullptr;
  // Refused before the target is touched. This also catches a negative length: -1 arrives as
  // 0xffffffffffffffff, which is more than a buffer can hold.
  if (length > static_cast<CORE_ADDR>(view.len)) {
    PyErr_SetString(PyExc_ValueError, "The length is larger than the buffer.");
    return nullptr;
  }
  if (!zekpy_catch(
          [&] { write_target_memory(addr, static_cast<const zek_byte *>(view.buf), length); }))
    return nullptr;
  Py_RETURN_NONE;
}

// Returns the address of a match or None. found_it is kept apart from found because 0 is a
// possible address.
PyObject *infpy_search_memory(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"address", "length", "pattern", nullptr};
  PyObject *start_obj = nullptr, *length_obj = nullptr;
  Py_buffer pattern;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "OOs*", const_cast<char **>(keywords), &start_obj,
                                   &length_obj, &pattern))
    return nullptr;
  struct release {
    Py_buffer *v;
    ~release() { PyBuffer_Release(v); }
  } released{&pattern};
  CORE_ADDR start, length;
  if (!address_from_python(start_obj, &start) || !address_from_python(length_obj, &length))
    return nullptr;
  // Tested before the range check, which counts on at least one byte when it takes length - 1.
  if (length == 0) {
    PyErr_SetString(PyExc_ValueError, "Search range is empty.");
    return nullptr;
  }
  // Looks at the last byte and not at the end, so a range may reach the top of the address space:
  // 0xfffffffffffffff0 with length 0x10 ends at 0xffffffffffffffff and passes, while length 0x11
  // wraps to 0 and is refused.
  if (start + length - 1 < start) {
    PyErr_SetString(PyExc_ValueError, "The search range is too large.");
    return nullptr;
  }
  uint64_t found = 0;
  bool found_it = false;
  if (!zekpy_catch([&] {
        found_it = search_target_memory(start, length, static_cast<const uint8_t *>(pattern.buf),
                                        static_cast<size_t>(pattern.len), &found);
      }))
    return nullptr;
  if (found_it) return PyLong_FromUnsignedLongLong(found);
  Py_RETURN_NONE;
}

// Serves two method names. The handle may be a bytes-like object or a zek.Value whose contents are
// the handle; one that matches no thread of this inferior gives None, and another type raises
// TypeError.
PyObject *infpy_thread_from_handle(PyObject *self, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"handle", nullptr};
  inferior_handle inf = require_inferior(self);
  if (!inf) return nullptr;
  PyObject *handle = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "O", const_cast<char **>(keywords), &handle))
    return nullptr;
  thread_handle found;
  if (PyObject_CheckBuffer(handle)) {
    Py_buffer view;
    if (PyObject_GetBuffer(handle, &view, PyBUF_SIMPLE) < 0) return nullptr;
    // No handle is that long: none matches.
    bool ok = view.len > INT_MAX || zekpy_catch([&] {
                found = inf.thread_with_target_handle(static_cast<const zek_byte *>(view.buf),
                                                      static_cast<int>(view.len));
              });
    // The buffer is given back before the result is looked at, so the failing path releases it
    // too; zekpy_catch keeps a debugger error from jumping past this line.
    PyBuffer_Release(&view);
    if (!ok) return nullptr;
  } else if (zekpy_is_value_object(handle)) {
    if (!zekpy_catch([&] {
          value_ref v = zekpy_object_to_value(handle);
          ULONGEST length = v.type().size();
          // Leaving the lambda here is not a failure: found stays empty and the script gets None,
          // as for a buffer that is too long.
          if (length > INT_MAX) return;
          found = inf.thread_with_target_handle(v.contents(), static_cast<int>(length));
        }))
      return nullptr;
  } else {
    PyErr_SetString(PyExc_TypeError, "Argument 'handle' must be a thread handle object.");
    return nullptr;
  }
  if (!found) Py_RETURN_NONE;
  return thread_to_thread_object(found);
}

void infpy_dealloc(PyObject *self) {
  // The map holds a reference, so an object normally dies only after release_inferior has emptied
  // its handle. If the handle is still set, the entry has to go, or it would point at freed
  // memory.
  if (inferior_handle inf = inf_of(self)->inf) state().objects.erase(inf);
  // An instance of a type made with PyType_FromSpec holds a reference to that type. The type is
  // read while self still exists, and its reference is dropped after the instance is freed.
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// ---------------------------------------------------------------------------
// zek.InferiorThread.

PyObject *thpy_is_valid(PyObject *self, PyObject *) {
  return PyBool_FromLong(static_cast<bool>(thr_of(self)->thread));
}

PyObject *thpy_switch(PyObject *self, PyObject *) {
  thread_handle t = require_thread(self);
  // A thread that is gone and an error in select() both leave a Python error set, so one null
  // return serves both.
  if (!t || !zekpy_catch([&] { t.select(); })) return nullptr;
  Py_RETURN_NONE;
}

// Shared by the three predicates below. Once on_thread_exit has emptied the handle they raise
// RuntimeError, is_exited included; is_valid still answers then.
PyObject *thpy_state_is(PyObject *self, thread_run_state wanted) {
  thread_handle t = require_thread(self);
  return t ? PyBool_FromLong(t.state() == wanted) : nullptr;
}
PyObject *thpy_is_stopped(PyObject *self, PyObject *) {
  return thpy_state_is(self, thread_run_state::stopped);
}
PyObject *thpy_is_running(PyObject *self, PyObject *) {
  return thpy_state_is(self, thread_run_state::running);
}
PyObject *thpy_is_exited(PyObject *self, PyObject *) {
  return thpy_state_is(self, thread_run_state::exited);
}

PyObject *thpy_handle(PyObject *self, PyObject *) {
  thread_handle t = require_thread(self);
  if (!t) return nullptr;
  std::vector<uint8_t> handle;
  if (!zekpy_catch([&] { handle = t.target_handle(); })) return nullptr;
  // A missing handle is an error for the script and not an empty bytes object.
  if (handle.empty()) {
    PyErr_SetString(PyExc_RuntimeError, "Thread handle not found.");
    return nullptr;
  }
  return PyBytes_FromStringAndSize(reinterpret_cast<const char *>(handle.data()),
                                   static_cast<Py_ssize_t>(handle.size()));
}

// A name set by the user hides the target's; None comes back only when there is neither.
PyObject *thpy_get_name(PyObject *self, void *) {
  thread_handle t = require_thread(self);
  if (!t) return nullptr;
  if (t.user_name()) return zekpy_host_to_string(t.user_name()->c_str());
  const char *name = nullptr;
  if (!zekpy_catch([&] { name = t.target_name(); })) return nullptr;
  if (!name) Py_RETURN_NONE;
  return zekpy_host_to_string(name);
}

// None removes the user's name, after which thpy_get_name falls back to the target's. value is
// null when a script uses del on the attribute, which is refused. Returns 0, or -1 with a Python
// error set, as Python expects of a setter.
int thpy_set_name(PyObject *self, PyObject *value, void *) {
  thread_handle t = require_thread(self);
  if (!t) return -1;
  if (!value) {
    PyErr_SetString(PyExc_TypeError, "Cannot delete `name' attribute.");
    return -1;
  }
  if (value == Py_None) {
    t.set_user_name(std::nullopt);
    return 0;
  }
  if (!zekpy_is_string(value)) {
    PyErr_SetString(PyExc_TypeError, "The value of `name' must be a string.");
    return -1;
  }
  std::string text;
  if (!zekpy_string_to_host(value, &text)) return -1;
  t.set_user_name(text);
  return 0;
}

PyObject *thpy_get_num(PyObject *self, void *) {
  thread_handle t = require_thread(self);
  return t ? PyLong_FromLong(t.number()) : nullptr;
}

PyObject *thpy_get_global_num(PyObject *self, void *) {
  thread_handle t = require_thread(self);
  return t ? PyLong_FromLong(t.global_number()) : nullptr;
}

PyObject *thpy_get_ptid(PyObject *self, void *) {
  thread_handle t = require_thread(self);
  return t ? zekpy_create_ptid_object(t.ptid()) : nullptr;
}

PyObject *thpy_get_inferior(PyObject *self, void *) {
  if (!require_thread(self)) return nullptr;
  // The caller gets a reference of its own; the one in the thread object stays until thpy_dealloc.
  Py_INCREF(thr_of(self)->inf_obj);
  return thr_of(self)->inf_obj;
}

// The lists in state() hold references, so this runs only for an object that is on no list, and
// nothing has to be unlinked here.
void thpy_dealloc(PyObject *self) {
  Py_CLEAR(thr_of(self)->inf_obj);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// ---------------------------------------------------------------------------
// zek.Membuf.

int membuf_getbuffer(PyObject *self, Py_buffer *view, int flags) {
  auto *m = reinterpret_cast<membuf_object *>(self);
  // The 0 makes the view writable, but writes change only this copy; write_memory is what reaches
  // the target. The view also holds a reference to self, which keeps buffer allocated while the
  // view is in use.
  if (PyBuffer_FillInfo(view, self, m->buffer, static_cast<Py_ssize_t>(m->length), 0, flags) < 0)
    return -1;
  // PyBuffer_FillInfo sets the format for unsigned bytes. With c in its place, indexing a
  // memoryview gives a bytes object of length one, such as b'A', and not the number 65.
  if (flags & PyBUF_FORMAT) view->format = const_cast<char *>("c");
  return 0;
}

PyObject *membuf_str(PyObject *self) {
  auto *m = reinterpret_cast<membuf_object *>(self);
  arch_handle arch = python_arch_or_program();
  // The length is a uint64_t and goes in as text, which needs no conversion that fits its width;
  // the temporary string lives until the call has returned.
  return PyUnicode_FromFormat("Memory buffer for address %s, which is %s bytes long.",
                              target_address_string(arch_handle(arch).address_bits(), m->addr),
                              std::to_string(m->length).c_str());
}

void membuf_dealloc(PyObject *self) {
  // buffer is null in a Membuf that a script made by calling the type, and PyMem_RawFree ignores
  // null.
  PyMem_RawFree(reinterpret_cast<membuf_object *>(self)->buffer);
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// Builds an object that is on no list yet; on_new_thread puts it there. The inferior object is
// fetched first, and made if need be, so a failure there leaves no thread object to undo. Its
// reference then passes to inf_obj.
PyObject *create_thread_object(thread_handle t) {
  zekpy_ref inf_obj(inferior_to_inferior_object(t.owner()));
  if (!inf_obj) return nullptr;
  PyTypeObject *tp = state().thread_type;
  PyObject *obj = tp->tp_alloc(tp, 0);
  if (!obj) return nullptr;
  thr_of(obj)->thread = t;
  thr_of(obj)->inf_obj = inf_obj.release();
  return obj;
}

// Runs as an observer and also from zekpy_adopt_threads. The object is listed before the event
// goes out, so a handler that looks up the thread finds it. Python errors are printed and a
// zek_exception is dropped, so neither reaches the code that reported the thread.
void on_new_thread(thread_handle t) {
  if (!zekpy_globals().initialized) return;
  try {
    zekpy_enter guard(python_arch_or_selected(),
                      python_language() ? python_language() : current_source_language());
    zekpy_ref thread_obj(create_thread_object(t));
    if (!thread_obj) {
      zekpy_print_stack();
      return;
    }
    std::vector<PyObject *> &list = state().threads[t.owner()];
    // This reference is the list's; thread_obj keeps the other one until the event has been sent.
    Py_INCREF(thread_obj.get());
    list.insert(list.begin(), thread_obj.get());
    PyObject *registry = zekpy_event_registry("new_thread");
    if (!evregpy_is_empty(registry)) {
      zekpy_ref event(evpy_new_event(EV_NEW_THREAD));
      if (!event || evpy_set_attribute(event.get(), "inferior_thread", thread_obj.get()) < 0 ||
          evregpy_emit(event.get(), registry) < 0)
        zekpy_print_stack();
    }
  } catch (const zek_exception &) {
  }
}

// Empties the handle and takes the object off its list, so that a script's later use of it raises
// and thread_to_thread_object no longer finds it. Without an inferior object there can be no
// thread objects, hence the early return.
void on_thread_exit(thread_handle t) {
  if (!zekpy_globals().initialized) return;
  auto it = state().objects.find(t.owner());
  if (it == state().objects.end()) return;
  try {
    zekpy_enter guard(python_arch_or_selected(),
                      python_language() ? python_language() : current_source_language());
    std::vector<PyObject *> &list = state().threads[t.owner()];
    for (auto e = list.begin(); e != list.end(); ++e) {
      if (thr_of(*e)->thread != t) continue;
      PyObject *obj = *e;
      thr_of(obj)->thread = thread_handle();
      // erase() makes the iterator invalid, so the object was copied out before, and the loop is
      // left right after.
      list.erase(e);
      Py_DECREF(obj);
      break;
    }
  } catch (const zek_exception &) {
  }
}

// Shared by the observers for added and removed inferiors. With no handler connected it returns
// before an inferior object is made, so that object comes into being only when something needs it.
void inferior_event(const char *registry_name, zekpy_event_kind kind, inferior_handle inf) {
  if (!zekpy_globals().initialized) return;
  try {
    zekpy_enter guard(python_arch_or_selected(),
                      python_language() ? python_language() : current_source_language());
    PyObject *registry = zekpy_event_registry(registry_name);
    if (evregpy_is_empty(registry)) return;
    // The inferior announced is being made or removed.
    scoped_callback_hold hold("a Python event handler");
    zekpy_ref inf_obj(inferior_to_inferior_object(inf));
    zekpy_ref event(inf_obj ? evpy_new_event(kind) : nullptr);
    if (!event || evpy_set_attribute(event.get(), "inferior", inf_obj.get()) < 0 ||
        evregpy_emit(event.get(), registry) < 0)
      zekpy_print_stack();
  } catch (const zek_exception &) {
  }
}

// PyList_Append takes a reference of its own, so the one in o can go at the end of each turn; if
// an object cannot be made, the unfinished list is dropped with its contents.
PyObject *zekpy_inferiors(PyObject *, PyObject *) {
  zekpy_ref list(PyList_New(0));
  if (!list) return nullptr;
  for (inferior_handle inf : inferior_handle::all()) {
    zekpy_ref o(inferior_to_inferior_object(inf));
    if (!o || PyList_Append(list.get(), o.get()) < 0) return nullptr;
  }
  return PyList_AsTuple(list.get());
}

PyObject *zekpy_selected_inferior(PyObject *, PyObject *) {
  return inferior_to_inferior_object(inferior_handle::selected());
}

// Having no selected thread is a normal state and gives None; a selected thread that has no Python
// object raises SystemError.
PyObject *zekpy_selected_thread(PyObject *, PyObject *) {
  if (!thread_handle::any_selected()) Py_RETURN_NONE;
  return thread_to_thread_object(thread_handle::selected());
}

// Adds the doc string and the end marker to the caller's slots. The array holds 12, so extra may
// have at most 10 entries before its own end marker. PyType_FromSpec reads the array during the
// call, so it can be local, but the method and getset tables it names must outlive the type.
PyTypeObject *make_type(const char *name, const char *doc, PyType_Slot *extra, size_t basicsize) {
  PyType_Slot slots[12];
  int n = 0;
  for (PyType_Slot *s = extra; s->slot; ++s) slots[n++] = *s;
  slots[n++] = {Py_tp_doc, const_cast<char *>(doc)};
  slots[n] = {0, nullptr};
  PyType_Spec spec = {name, static_cast<int>(basicsize), 0, Py_TPFLAGS_DEFAULT, slots};
  auto *tp = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&spec));
  // Without tp_new a script cannot make an instance by calling the type, so inferior and thread
  // objects come only from the functions here, which set their handles.
  if (tp) tp->tp_new = nullptr;
  return tp;
}

}  // namespace

// Makes objects for threads that were reported while Python was not yet initialized, when
// on_new_thread returned early. No check is made for an existing object: a thread that already has
// one would be listed twice, so this has to run before there are such objects.
void zekpy_adopt_threads() {
  for (thread_handle t : thread_handle::all())
    if (t.state() != thread_run_state::exited) on_new_thread(t);
}

// Takes the first entry anew each turn, because release_inferior erases it and an iterator kept by
// the loop would be invalid. The handle is passed by value, so erasing the key does not harm it.
void zekpy_release_inferiors() {
  while (!state().objects.empty()) release_inferior(state().objects.begin()->first);
}

// Returns a new reference, to the same object for as long as the inferior has its entry, so
// scripts can compare inferiors with the is operator.
PyObject *inferior_to_inferior_object(inferior_handle inf) {
  auto it = state().objects.find(inf);
  if (it != state().objects.end()) {
    Py_INCREF(it->second);
    return it->second;
  }
  PyTypeObject *tp = state().inferior_type;
  PyObject *obj = tp->tp_alloc(tp, 0);
  if (!obj) return nullptr;
  inf_of(obj)->inf = inf;
  state().objects[inf] = obj;
  // The reference from tp_alloc now belongs to the map, and this second one goes to the caller.
  Py_INCREF(obj);
  return obj;
}

// Looks up and never creates, since thread objects are made by on_new_thread. Gives a new
// reference, or null with SystemError for a thread without an object, such as one that
// on_thread_exit has taken off.
PyObject *thread_to_thread_object(thread_handle t) {
  auto it = state().threads.find(t.owner());
  if (it != state().threads.end())
    for (PyObject *obj : it->second)
      if (thr_of(obj)->thread == t) {
        Py_INCREF(obj);
        return obj;
      }
  PyErr_SetString(PyExc_SystemError, "could not find zek thread object");
  return nullptr;
}

// Gives a plain tuple of pid, lwp and tid. Py_BuildValue takes its values through an ellipsis,
// where nothing is converted to fit the format, so the two L items must be cast to long long.
PyObject *zekpy_create_ptid_object(const ptid_t &ptid) {
  return Py_BuildValue("(iLL)", ptid.pid, static_cast<long long>(ptid.lwp),
                       static_cast<long long>(ptid.tid));
}

int zekpy_set_inferior_attribute(PyObject *event, inferior_handle inf) {
  zekpy_ref o(inferior_to_inferior_object(inf));
  return evpy_set_attribute(event, "inferior", o.get());
}

// Makes the types, attaches the observers and adds the module functions, returning -1 at the first
// failure. The method and getset tables are static because the types keep pointers into them.
int zekpy_initialize_inferiors(PyObject *module) {
  static PyMethodDef inf_methods[] = {
      {"is_valid", infpy_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn true if this inferior is valid, false if not."},
      {"threads", infpy_threads, METH_NOARGS, "Return all the threads of this inferior."},
      {"read_memory", zekpy_method(infpy_read_memory), METH_VARARGS | METH_KEYWORDS,
       "read_memory (address, length) -> buffer\nReturn a buffer object for reading from the "
       "inferior's memory."},
      {"write_memory", zekpy_method(infpy_write_memory), METH_VARARGS | METH_KEYWORDS,
       "write_memory (address, buffer [, length])\nWrite the given buffer object to the "
       "inferior's memory."},
      {"search_memory", zekpy_method(infpy_search_memory), METH_VARARGS | METH_KEYWORDS,
       "search_memory (address, length, pattern) -> long\nReturn a long with the address of a "
       "match, or None."},
      {"thread_from_thread_handle", zekpy_method(infpy_thread_from_handle),
       METH_VARARGS | METH_KEYWORDS,
       "thread_from_thread_handle (handle) -> zek.InferiorThread.\nReturn thread object "
       "corresponding to thread handle.\nThis method is deprecated - use thread_from_handle "
       "instead."},
      {"thread_from_handle", zekpy_method(infpy_thread_from_handle), METH_VARARGS | METH_KEYWORDS,
       "thread_from_handle (handle) -> zek.InferiorThread.\nReturn thread object corresponding "
       "to thread handle."},
      {"architecture", infpy_architecture, METH_NOARGS,
       "architecture () -> zek.Architecture\nReturn architecture of this inferior."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef inf_getset[] = {
      {"num", infpy_get_num, nullptr, "ID of inferior, as assigned by ZEK.", nullptr},
      {"pid", infpy_get_pid, nullptr, "PID of inferior, as assigned by the OS.", nullptr},
      {"was_attached", infpy_get_was_attached, nullptr,
       "True if the inferior was created using 'attach'.", nullptr},
      {"progspace", infpy_get_progspace, nullptr, "Program space of this inferior", nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  PyType_Slot inf_slots[] = {
      {Py_tp_dealloc, slot(infpy_dealloc)},
      {Py_tp_methods, inf_methods},
      {Py_tp_getset, inf_getset},
      {Py_tp_repr, slot(infpy_repr)},
      {0, nullptr},
  };
  state().inferior_type =
      make_type("zek.Inferior", "ZEK inferior object", inf_slots, sizeof(inferior_object));
  if (!state().inferior_type ||
      zekpy_module_add_object(module, "Inferior",
                              reinterpret_cast<PyObject *>(state().inferior_type)) < 0)
    return -1;

  static PyMethodDef th_methods[] = {
      {"is_valid", thpy_is_valid, METH_NOARGS,
       "is_valid () -> Boolean.\nReturn true if this inferior thread is valid, false if not."},
      {"switch", thpy_switch, METH_NOARGS, "switch ()\nMakes this the ZEK selected thread."},
      {"is_stopped", thpy_is_stopped, METH_NOARGS,
       "is_stopped () -> Boolean\nReturn whether the thread is stopped."},
      {"is_running", thpy_is_running, METH_NOARGS,
       "is_running () -> Boolean\nReturn whether the thread is running."},
      {"is_exited", thpy_is_exited, METH_NOARGS,
       "is_exited () -> Boolean\nReturn whether the thread is exited."},
      {"handle", thpy_handle, METH_NOARGS,
       "handle  () -> handle\nReturn thread library specific handle for thread."},
      {nullptr, nullptr, 0, nullptr},
  };
  static PyGetSetDef th_getset[] = {
      {"name", thpy_get_name, thpy_set_name,
       "The name of the thread, as set by the user or the OS.", nullptr},
      {"num", thpy_get_num, nullptr, "Per-inferior number of the thread, as assigned by ZEK.",
       nullptr},
      {"global_num", thpy_get_global_num, nullptr,
       "Global number of the thread, as assigned by ZEK.", nullptr},
      {"ptid", thpy_get_ptid, nullptr, "ID of the thread, as assigned by the OS.", nullptr},
      {"inferior", thpy_get_inferior, nullptr, "The Inferior object this thread belongs to.",
       nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  PyType_Slot th_slots[] = {
      {Py_tp_dealloc, slot(thpy_dealloc)},
      {Py_tp_methods, th_methods},
      {Py_tp_getset, th_getset},
      {0, nullptr},
  };
  state().thread_type =
      make_type("zek.InferiorThread", "ZEK thread object", th_slots, sizeof(thread_object));
  if (!state().thread_type ||
      zekpy_module_add_object(module, "InferiorThread",
                              reinterpret_cast<PyObject *>(state().thread_type)) < 0)
    return -1;

  namespace obs = zek::observers;
  // The tokens outlive the call, so a second run of this function finds the observers of the first
  // and removes them before attaching new ones; without that, a new thread would be handled twice
  // and get two objects.
  static const obs::token new_thread_token, exit_token, added_token, removed_token;
  obs::events.new_thread.remove_observer(new_thread_token);
  observe_new_threads(on_new_thread, &new_thread_token);
  obs::events.thread_exit.remove_observer(exit_token);
  observe_thread_exits([](thread_handle exited, bool) { on_thread_exit(exited); }, &exit_token);
  obs::events.inferior_added.remove_observer(added_token);
  observe_inferiors(
      inferior_change::added,
      [](inferior_handle added) { inferior_event("new_inferior", EV_NEW_INFERIOR, added); },
      &added_token);
  obs::events.inferior_removed.remove_observer(removed_token);
  observe_inferiors(
      inferior_change::removed,
      [](inferior_handle inf) {
        // The handlers run first, while the object is still valid. After release_inferior a lookup
        // would make a fresh entry for an inferior that is going away.
        inferior_event("inferior_deleted", EV_INFERIOR_DELETED, inf);
        if (!zekpy_globals().initialized) return;
        // Dropping references needs the interpreter lock, and the guard inside inferior_event
        // ended with that call. The test above comes first because the lock can be taken only
        // while an interpreter is running.
        PyGILState_STATE gil = PyGILState_Ensure();
        release_inferior(inf);
        PyGILState_Release(gil);
      },
      &removed_token);

  PyType_Slot mb_slots[] = {
      {Py_tp_dealloc, slot(membuf_dealloc)},
      {Py_tp_str, slot(membuf_str)},
      {Py_bf_getbuffer, slot(membuf_getbuffer)},
      {0, nullptr},
  };
  state().membuf_type =
      make_type("zek.Membuf", "ZEK memory buffer object", mb_slots, sizeof(membuf_object));
  if (!state().membuf_type) return -1;
  // Undoes what make_type did, so scripts can call this type. The result is an empty Membuf with a
  // null buffer and length 0, since allocation fills the object with zeros.
  state().membuf_type->tp_new = PyType_GenericNew;
  if (zekpy_module_add_object(module, "Membuf", reinterpret_cast<PyObject *>(state().membuf_type)) <
      0)
    return -1;
  static PyMethodDef functions[] = {
      {"inferiors", zekpy_inferiors, METH_NOARGS,
       "inferiors () -> (zek.Inferior, ...).\nReturn a tuple containing all inferiors."},
      {"selected_inferior", zekpy_selected_inferior, METH_NOARGS,
       "selected_inferior () -> zek.Inferior.\nReturn the selected inferior object."},
      {"selected_thread", zekpy_selected_thread, METH_NOARGS,
       "selected_thread () -> zek.InferiorThread.\nReturn the selected thread object."},
      {nullptr, nullptr, 0, nullptr},
  };
  return PyModule_AddFunctions(module, functions);
}
