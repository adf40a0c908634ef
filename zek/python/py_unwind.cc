// Frame unwinders written in Python: one unwinder in front of each
// architecture's list hands the frame to "zek._execute_unwinders" as a
// zek.PendingFrame; a zek.UnwindInfo answer (the frame's id and saved
// registers of its caller) is copied into the frame's own cache.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "zek/api/frames.h"
#include "zek/api/handles.h"
#include "zek/api/languages.h"
#include "zek/api/unwinders.h"
#include "zek/api/value_ref.h"
#include "zek/api/commands.h"
#include "zek/python/python_internal.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zeksupport/errors.h"

// Bridges the debugger's frame unwinding to unwinders written in Python. For a frame, pyuw_sniffer
// wraps it in a short-lived pending object, calls the Python dispatcher and turns the answer into
// a plain C++ cache. pyuw_this_id, pyuw_prev_register and pyuw_dealloc_cache then work from that
// cache alone, without entering Python. The pending object is usable only while the sniffer runs,
// and the Python-facing methods that need the frame check for this first. The two Python types and
// the debug level live in one shared state object, which the two initialize functions at the end
// fill in and connect to the architectures.
static const char zek_source_file[] = "python/py-unwind";

namespace {

// An empty frame doubles as the stale mark that the methods test. The architecture is kept beside
// it, so register names and sizes are looked up without going through the frame.
struct pending_frame_object {
  // Made in place at allocation; a frame of none once the sniffer returns.
  PyObject_HEAD frame_handle frame;
  arch_handle arch;
};

struct saved_reg {
  int number;
  // Owned reference, released by info_dealloc or when the same register is saved again.
  PyObject *value;
};

struct unwind_info_object {
  // Owned reference. It keeps the pending object alive as long as this answer exists, so staleness
  // can still be tested after the script has dropped its own reference.
  PyObject_HEAD PyObject *pending_frame;
  frame_key id;
  // Held by pointer because tp_alloc returns zeroed memory and runs no C++ constructor. Register
  // numbers in the list are unique, since info_add_saved_register replaces an existing entry.
  std::vector<saved_reg> *saved_regs;
};

struct cached_reg {
  int num;
  // Owned array from new[], as long as the architecture's size for this register.
  zek_byte *data;
};

// One block of variable length: regs is declared with one element but allocated for as many as
// were saved. It is raw memory whose members get no destructor call, so a new member that needs
// one must be handled in pyuw_dealloc_cache.
struct pyuw_cached_frame {
  frame_key id;
  arch_handle arch;
  int reg_count;
  cached_reg regs[1];
};

struct unwind_state {
  PyTypeObject *pending_type = nullptr;
  PyTypeObject *info_type = nullptr;
  unsigned int debug_level = 0;
};

// Built on first use, so it is ready however early the hooks are set up, and its address stays
// fixed for the setting that points at debug_level.
unwind_state &state() {
  static unwind_state s;
  return s;
}

// PyType_Slot stores every entry as void *, and a function pointer needs an explicit cast to get
// there.
template <typename F>
void *slot(F fn) {
  return reinterpret_cast<void *>(fn);
}

pending_frame_object *pending_of(PyObject *o) {
  return reinterpret_cast<pending_frame_object *>(o);
}
unwind_info_object *info_of(PyObject *o) { return reinterpret_cast<unwind_info_object *>(o); }

// Accepts a register name or an integer. On failure it returns false, leaves *number untouched and
// clears any Python error, so callers set their own message.
bool pyuw_register_number(arch_handle arch, PyObject *obj, int *number) {
  if (!obj) return false;
  if (zekpy_is_string(obj)) {
    std::string name;
    zekpy_ref text(PyObject_Str(obj));
    if (!text || !zekpy_string_to_host(text.get(), &name)) {
      PyErr_Clear();
      return false;
    }
    int n = arch.register_number(name.c_str(), static_cast<int>(name.size()));
    if (n < 0) return false;
    *number = n;
    return true;
  }
  // bool is a subclass of int in Python, so True passes here as register 1.
  if (PyLong_Check(obj)) {
    long n = PyLong_AsLong(obj);
    // An integer too large for long is reported only through the Python error, as -1 is also a
    // legal return value.
    if (PyErr_Occurred()) {
      PyErr_Clear();
      return false;
    }
    // Where long has 64 bits, a number such as 1 << 40 converts without error; it must be refused
    // before the cast to int cuts it down to 0.
    if (n < INT32_MIN || n > INT32_MAX) return false;
    const char *name = nullptr;
    try {
      name = arch.register_or_user_name(static_cast<int>(n));
    } catch (const zek_exception &) {
      return false;
    }
    // A number counts as a register only if the architecture has a non-empty name for it.
    if (!name || !*name) return false;
    *number = static_cast<int>(n);
    return true;
  }
  return false;
}

// The attribute NAME of OBJ as an address; false when absent (a Python
// error set when it was there but not a pointer).
bool pyuw_attribute_as_address(PyObject *obj, const char *name, CORE_ADDR *address) {
  if (!PyObject_HasAttrString(obj, name)) return false;
  zekpy_ref attr(PyObject_GetAttrString(obj, name));
  // None is treated like a missing attribute and sets no error. A getter that raises also gives
  // false, but leaves its own error pending.
  if (!attr || attr.get() == Py_None) return false;
  value_ref v = zekpy_object_to_value(attr.get());
  bool ok = v && zekpy_catch([&] { *address = v.contents_as_pointer(); });
  if (!ok) {
    // Whatever the conversion left behind is dropped in favour of a message that names the
    // attribute.
    PyErr_Clear();
    PyErr_Format(PyExc_ValueError, "The value of the '%s' attribute is not a pointer.", name);
  }
  return ok;
}

// ---------------------------------------------------------------------------
// zek.PendingFrame.

// "0x" and the hex digits, without leading zeros.
std::string hex_string(CORE_ADDR address) {
  // The longest 64-bit result is 2 + 16 characters plus the terminator, 19 bytes. Zero prints as
  // "0x0".
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(address));
  return text;
}

PyObject *pending_str(PyObject *self) {
  const frame_handle &frame = pending_of(self)->frame;
  if (!frame) return PyUnicode_FromString("Stale PendingFrame instance");
  std::string text;
  // Reading the registers can throw, and a C++ exception must not travel through the Python
  // interpreter's C frames.
  if (!zekpy_catch([&] {
        text = std::string("SP=") + hex_string(frame.stack_pointer()) +
               ",PC=" + hex_string(frame.pc());
      }))
    return nullptr;
  return PyUnicode_FromString(text.c_str());
}

PyObject *pending_read_register(PyObject *self, PyObject *args) {
  pending_frame_object *p = pending_of(self);
  if (!p->frame) {
    PyErr_SetString(PyExc_ValueError, "Attempting to read register from stale PendingFrame");
    return nullptr;
  }
  PyObject *reg = nullptr;
  if (!PyArg_UnpackTuple(args, "read_register", 1, 1, &reg)) return nullptr;
  int regnum;
  if (!pyuw_register_number(p->arch, reg, &regnum)) {
    PyErr_SetString(PyExc_ValueError, "Bad register");
    return nullptr;
  }
  PyObject *result = nullptr;
  // The outcome of the catch can be ignored: result stays null both when the read throws and when
  // the lambda sets its own error, and null is what tells Python of the failure.
  zekpy_catch([&] {
    value_ref v = p->frame.register_value(regnum);
    if (!v)
      PyErr_Format(PyExc_ValueError, "Cannot read register %d from frame.", regnum);
    else
      result = zekpy_value_to_object(v);
  });
  return result;
}

// Picks the kind of frame id from the attributes present. sp alone gives of_stack, sp and pc give
// of_code, and all three give of_special. Without pc, special is not looked at.
PyObject *pending_create_unwind_info(PyObject *self, PyObject *args) {
  PyObject *id_obj = nullptr;
  if (!PyArg_ParseTuple(args, "O:create_unwind_info", &id_obj)) return nullptr;
  CORE_ADDR sp = 0, pc = 0, special = 0;
  // sp is the one required part. A missing, None or unreadable sp ends in the same message, so any
  // more specific error is cleared first.
  if (!pyuw_attribute_as_address(id_obj, "sp", &sp)) {
    PyErr_Clear();
    PyErr_SetString(PyExc_ValueError, "frame_id should have 'sp' attribute.");
    return nullptr;
  }
  frame_key id;
  if (pyuw_attribute_as_address(id_obj, "pc", &pc)) {
    if (pyuw_attribute_as_address(id_obj, "special", &special))
      id = frame_key::of_special(sp, pc, special);
    else
      id = frame_key::of_code(sp, pc);
  } else {
    id = frame_key::of_stack(sp);
  }
  // An attribute that was there but unreadable leaves its part out.
  PyErr_Clear();
  if (!pending_of(self)->frame) {
    PyErr_SetString(PyExc_ValueError, "Attempting to use stale PendingFrame");
    return nullptr;
  }
  PyTypeObject *tp = state().info_type;
  auto *info = reinterpret_cast<unwind_info_object *>(tp->tp_alloc(tp, 0));
  if (!info) return nullptr;
  // This reference belongs to the new object and is given back in info_dealloc.
  Py_INCREF(self);
  info->pending_frame = self;
  info->id = id;
  info->saved_regs = new std::vector<saved_reg>();
  return reinterpret_cast<PyObject *>(info);
}

// Instances of heap types hold a reference to their type, so the type is released after the
// memory. The frame member gets no destructor call here; stale_on_exit has already emptied it.
void plain_dealloc(PyObject *self) {
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// ---------------------------------------------------------------------------
// zek.UnwindInfo.

void info_dealloc(PyObject *self) {
  unwind_info_object *info = info_of(self);
  Py_CLEAR(info->pending_frame);
  // Null if the object is destroyed before create_unwind_info has attached the list.
  if (info->saved_regs) {
    for (saved_reg &r : *info->saved_regs) Py_XDECREF(r.value);
    delete info->saved_regs;
    info->saved_regs = nullptr;
  }
  PyTypeObject *tp = Py_TYPE(self);
  tp->tp_free(self);
  Py_DECREF(tp);
}

// Checks and records one register of the calling frame. The value is kept as a Python object here;
// its bytes are copied only when the sniffer builds the cache.
PyObject *info_add_saved_register(PyObject *self, PyObject *args) {
  unwind_info_object *info = info_of(self);
  PyObject *reg = nullptr, *val = nullptr;
  if (!PyArg_UnpackTuple(args, "previous_frame_register", 2, 2, &reg, &val)) return nullptr;
  // An answer has no frame of its own, so it becomes stale together with the pending frame it was
  // made from.
  pending_frame_object *p = pending_of(info->pending_frame);
  if (!p->frame) {
    PyErr_SetString(PyExc_ValueError, "UnwindInfo instance refers to a stale PendingFrame");
    return nullptr;
  }
  int regnum;
  if (!pyuw_register_number(p->arch, reg, &regnum)) {
    PyErr_SetString(PyExc_ValueError, "Bad register");
    return nullptr;
  }
  value_ref v = zekpy_object_to_value(val);
  if (!v) {
    PyErr_SetString(PyExc_ValueError, "Bad register value");
    return nullptr;
  }
  unsigned size = 0, length = 0;
  if (!zekpy_catch([&] {
        size = static_cast<unsigned>(p->arch.register_size(regnum));
        length = static_cast<unsigned>(v.type().size());
      }))
    return nullptr;
  // The sniffer later copies exactly the register's size from this value, so the sizes must match.
  // A 4-byte value for an 8-byte register is refused with "4 instead of 8".
  if (length != size) {
    PyErr_Format(PyExc_ValueError,
                 "The value of the register returned by the Python sniffer has unexpected size: "
                 "%u instead of %u.",
                 length, size);
    return nullptr;
  }
  // One reference is taken up front, and either path below hands it to the list.
  Py_INCREF(val);
  for (saved_reg &r : *info->saved_regs) {
    if (r.number == regnum) {
      // Saving a register again keeps its place in the list and replaces the value; the old value
      // is released only after the new one is stored.
      Py_SETREF(r.value, val);
      Py_RETURN_NONE;
    }
  }
  info->saved_regs->push_back({regnum, val});
  Py_RETURN_NONE;
}

// Two saved registers print as "((6, V), (7, V))" and none as "()". The pending frame is not
// consulted, so this also works once it is stale.
PyObject *info_str(PyObject *self) {
  unwind_info_object *info = info_of(self);
  std::string text;
  if (!zekpy_catch([&] {
        string_file stb;
        stb.write_string("Frame ID: ");
        stb.write_string(info->id.text().c_str());
        stb.write_string("\nSaved registers: (");
        const char *sep = "";
        for (const saved_reg &r : *info->saved_regs) {
          stb.print_formatted("%s(%d, ", sep, r.number);
          value_ref v = zekpy_object_to_value(r.value);
          if (v) {
            v.print_top_level(&stb, print_settings());
            stb.write_string(")");
          } else {
            stb.write_string("<BAD>)");
          }
          sep = ", ";
        }
        stb.write_string(")");
        text = stb.string();
      }))
    return nullptr;
  return PyUnicode_FromString(text.c_str());
}

// ---------------------------------------------------------------------------
// The frame machinery's side.

void debug_printf(const char *fmt, ...) ZEK_PRINTF(1, 2);
void debug_printf(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  vprintf_unpaged(zek_stdlog, fmt, args);
  va_end(args);
}

void pyuw_this_id(void *cache, frame_key *id) {
  *id = static_cast<pyuw_cached_frame *>(cache)->id;
  if (state().debug_level >= 1)
    debug_printf("%s: frame_id: %s\n", "pyuw_this_id", id->text().c_str());
}

value_ref pyuw_prev_register(frame_handle frame, void *cache, int regnum) {
  auto *c = static_cast<pyuw_cached_frame *>(cache);
  if (state().debug_level >= 1)
    // The frame shows as the address of this unwinder's record of it.
    debug_printf("%s (frame=%p,...,reg=%d)\n", "pyuw_prev_register", cache, regnum);
  // Numbers are unique in the cache, so the first match is the only one. A register the script did
  // not save is reported as lost rather than guessed.
  for (int i = 0; i < c->reg_count; ++i)
    if (c->regs[i].num == regnum) return frame.saved_caller_register(regnum, c->regs[i].data);
  return frame.lost_caller_register(regnum);
}

void pyuw_dealloc_cache(void *cache) {
  if (state().debug_level > 2) debug_printf("%s: enter", "pyuw_dealloc_cache");
  auto *c = static_cast<pyuw_cached_frame *>(cache);
  // Only the first reg_count entries have been filled in, which lets this also free a cache whose
  // construction stopped halfway.
  for (int i = 0; i < c->reg_count; ++i) delete[] c->regs[i].data;
  ::operator delete(c);
}

// Clears the pending frame's frame when the sniffer returns.
class stale_on_exit {
 public:
  explicit stale_on_exit(PyObject *pending) : m_pending(pending) {}
  // The frame is emptied before the reference is dropped, because that drop may free the object. A
  // script that kept its own reference is left with a stale one.
  ~stale_on_exit() {
    pending_of(m_pending)->frame = frame_handle();
    Py_DECREF(m_pending);
  }
  // A copy would drop the same reference twice.
  stale_on_exit(const stale_on_exit &) = delete;
  stale_on_exit &operator=(const stale_on_exit &) = delete;

 private:
  PyObject *m_pending;
};

// Returns true and sets *cache only when a script claims the frame. On false *cache is untouched.
bool pyuw_sniffer(arch_handle arch, frame_handle this_frame, void **cache) {
  if (!zekpy_globals().initialized) return false;
  // Declared first and so destroyed last: the Python references released by the later locals are
  // dropped while Python is still entered.
  zekpy_enter guard(arch, current_source_language());
  scoped_callback_hold hold("a Python unwinder", true);
  if (state().debug_level > 2)
    debug_printf("%s (SP=%s, PC=%s)\n", "pyuw_sniffer",
                 target_address_string(arch.address_bits(), this_frame.stack_pointer()),
                 target_address_string(arch.address_bits(), this_frame.pc()));
  PyTypeObject *tp = state().pending_type;
  PyObject *pending = tp->tp_alloc(tp, 0);
  if (!pending) {
    zekpy_print_stack();
    return false;
  }
  // tp_alloc gives zeroed memory, so the handle is constructed in place. This has to come before
  // stale_on_exit, whose destructor assigns to it.
  new (&pending_of(pending)->frame) frame_handle(this_frame);
  pending_of(pending)->arch = arch;
  stale_on_exit stale(pending);

  PyObject *package = zekpy_globals().zek_python_module;
  // Without the package (no data directory) nothing can be registered.
  if (!package) return false;
  if (!PyObject_HasAttrString(package, "_execute_unwinders")) {
    PyErr_SetString(PyExc_NameError,
                    "Installation error: zek._execute_unwinders function is missing");
    zekpy_print_stack();
    return false;
  }
  zekpy_ref function(PyObject_GetAttrString(package, "_execute_unwinders"));
  if (!function) {
    zekpy_print_stack();
    return false;
  }
  zekpy_ref result(PyObject_CallOneArg(function.get(), pending));
  // An exception from a script only makes this unwinder decline the frame.
  if (!result) {
    zekpy_handle_quit_or_print();
    return false;
  }
  // None means that no script recognized the frame.
  if (result.get() == Py_None) return false;
  // Subclasses of zek.UnwindInfo pass too. Any other type throws out of the sniffer instead of
  // declining, and the locals still unwind, so the pending frame turns stale here as well.
  if (!PyObject_TypeCheck(result.get(), state().info_type))
    raise_error("A Unwinder should return zek.UnwindInfo instance.");
  unwind_info_object *info = info_of(result.get());
  size_t count = info->saved_regs->size();
  // The struct already contains one entry: 3 registers need room for 2 more, and 1 needs none. The
  // test for zero keeps count - 1 from wrapping around.
  size_t bytes = sizeof(pyuw_cached_frame) + (count ? count - 1 : 0) * sizeof(cached_reg);
  auto *c = static_cast<pyuw_cached_frame *>(::operator new(bytes));
  c->id = info->id;
  c->arch = arch;
  c->reg_count = 0;
  try {
    for (const saved_reg &r : *info->saved_regs) {
      value_ref held = zekpy_object_to_value(r.value);
      zek_assert_as(static_cast<bool>(held), "value != NULL");
      int size = arch.register_size(r.number);
      // memcpy below reads size bytes from the value, so the size is checked again right before
      // the copy.
      zek_assert_as(size == static_cast<int>(held.type().length()),
                    "data_size == TYPE_LENGTH (value_type (value))");
      auto *data = new zek_byte[size];
      std::memcpy(data, held.contents(), static_cast<size_t>(size));
      // An entry is counted only once its bytes are in place, so the handler below never frees an
      // unset pointer.
      c->regs[c->reg_count++] = {r.number, data};
    }
  } catch (...) {
    pyuw_dealloc_cache(c);
    throw;
  }
  *cache = c;
  return true;
}

// Adapter from the frame machinery's interface to the functions above. It has no fields; what
// belongs to one frame travels in the cache pointer.
struct python_unwinder final : front_end_unwinder {
  bool claim(arch_handle arch, frame_handle this_frame, void **cache) override {
    return pyuw_sniffer(arch, this_frame, cache);
  }
  void frame_id_of(void *cache, frame_key *id) override { pyuw_this_id(cache, id); }
  value_ref caller_register(frame_handle frame, void *cache, int regnum) override {
    return pyuw_prev_register(frame, cache, regnum);
  }
  void release_cache(void *cache) override { pyuw_dealloc_cache(cache); }
};

void pyuw_attach_to_architecture(arch_handle arch) {
  // One static object serves every architecture. It must outlive them, since the list receives its
  // address.
  static python_unwinder unwinder;
  prepend_front_end_unwinder(arch, &unwinder);
}

}  // namespace

// The setting and the unwinder on every architecture come before the
// interpreter does: the unwinder declines until it runs.
void zekpy_initialize_unwind_hooks() {
  static unsigned int *debug_level = &state().debug_level;
  // Keeps the setting from being added a second time if this function runs again.
  static bool registered = false;
  if (!registered) {
    registered = true;
    add_setting("py-unwind", command_category::maintenance, setting_kind::zuinteger, debug_level,
                {"Set Python unwinder debugging.", "Show Python unwinder debugging.",
                 "When non-zero, Python unwinder debugging is enabled."},
                nullptr, nullptr, command_list_of(command_list_kind::set_debug),
                command_list_of(command_list_kind::show_debug));
  }
  static const zek::observers::token arch_token;
  // Dropping the earlier observer first means that a repeated call leaves one attached, not two.
  zek::observers::events.architecture_changed.remove_observer(arch_token);
  observe_architecture_changes([](arch_handle arch) { pyuw_attach_to_architecture(arch); },
                               &arch_token);
  // The architecture already in use gets its unwinder now.
  try {
    // The observer covers only later changes. If this throws, the error is swallowed and start-up
    // continues.
    pyuw_attach_to_architecture(arch_handle::program());
  } catch (const zek_exception &) {
  }
}

// Creates both Python types and adds them to the module; -1 reports failure. The types are also
// kept in the shared state, since the sniffer and create_unwind_info allocate from them.
int zekpy_initialize_unwind(PyObject *module) {
  // Static because the type's method descriptors keep pointing into this table; the slot array and
  // spec are read only during PyType_FromSpec and can be locals.
  static PyMethodDef pending_methods[] = {
      {"read_register", pending_read_register, METH_VARARGS,
       "read_register (REG) -> zek.Value\nReturn the value of the REG in the frame."},
      {"create_unwind_info", pending_create_unwind_info, METH_VARARGS,
       "create_unwind_info (FRAME_ID) -> zek.UnwindInfo\nConstruct UnwindInfo for this "
       "PendingFrame, using FRAME_ID\nto identify it."},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot pending_slots[] = {
      {Py_tp_dealloc, slot(plain_dealloc)},
      {Py_tp_methods, pending_methods},
      {Py_tp_str, slot(pending_str)},
      {Py_tp_doc, const_cast<char *>("ZEK PendingFrame object")},
      {0, nullptr},
  };
  PyType_Spec pending_spec = {"zek.PendingFrame", sizeof(pending_frame_object), 0,
                              Py_TPFLAGS_DEFAULT, pending_slots};
  auto *pending = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&pending_spec));
  if (!pending) return -1;
  // Without tp_new, calling the type from Python raises TypeError, so scripts get a PendingFrame
  // only from the sniffer.
  pending->tp_new = nullptr;
  state().pending_type = pending;
  if (zekpy_module_add_object(module, "PendingFrame", reinterpret_cast<PyObject *>(pending)) < 0)
    return -1;

  static PyMethodDef info_methods[] = {
      {"add_saved_register", info_add_saved_register, METH_VARARGS,
       "add_saved_register (REG, VALUE) -> None\nSet the value of the REG in the previous frame "
       "to VALUE."},
      {nullptr, nullptr, 0, nullptr},
  };
  PyType_Slot info_slots[] = {
      {Py_tp_dealloc, slot(info_dealloc)},
      {Py_tp_methods, info_methods},
      {Py_tp_str, slot(info_str)},
      {Py_tp_doc, const_cast<char *>("ZEK UnwindInfo object")},
      {0, nullptr},
  };
  PyType_Spec info_spec = {"zek.UnwindInfo", sizeof(unwind_info_object), 0,
                           Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE, info_slots};
  auto *info = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&info_spec));
  if (!info) return -1;
  // Instances come from create_unwind_info, which fills in the pending frame and the list that the
  // other methods dereference without a check.
  info->tp_new = nullptr;
  state().info_type = info;
  if (zekpy_module_add_object(module, "UnwindInfo", reinterpret_cast<PyObject *>(info)) < 0)
    return -1;
  return 0;
}
