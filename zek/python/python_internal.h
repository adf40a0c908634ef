// What the units of the Python layer share: the interpreter's entry guard,
// owning references, the error crossing in both directions, the string
// conversions and the wrappers of debugger values.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>
#include <structmember.h>

#include <memory>
#include <string>
#include <vector>

#include "zek/api/breakpoints.h"
#include "zek/api/frame_filters.h"
#include "zek/api/handles.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/types.h"
#include "zek/api/value_ref.h"
#include "zek/support/callback_hold.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_types.h"

class zekarch;
struct language_defn;
struct active_ext_lang_state;
struct type;
class block_ref;
class symbol_ref;
struct htab;

// One owning reference; null means none.
class zekpy_ref {
 public:
  zekpy_ref() = default;
  explicit zekpy_ref(PyObject *o) : m_obj(o) {}
  zekpy_ref(const zekpy_ref &) = delete;
  zekpy_ref &operator=(const zekpy_ref &) = delete;
  zekpy_ref(zekpy_ref &&other) noexcept : m_obj(other.release()) {}
  zekpy_ref &operator=(zekpy_ref &&other) noexcept {
    reset(other.release());
    return *this;
  }
  ~zekpy_ref() { Py_XDECREF(m_obj); }
  static zekpy_ref new_reference(PyObject *o) {
    Py_XINCREF(o);
    return zekpy_ref(o);
  }
  PyObject *get() const { return m_obj; }
  PyObject *release() {
    PyObject *o = m_obj;
    m_obj = nullptr;
    return o;
  }
  void reset(PyObject *o) {
    Py_XDECREF(m_obj);
    m_obj = o;
  }
  explicit operator bool() const { return m_obj != nullptr; }

 private:
  PyObject *m_obj = nullptr;
};

// A Python error set aside, handed back with restore().
class zekpy_err_fetch {
 public:
  zekpy_err_fetch() { PyErr_Fetch(&m_type, &m_value, &m_traceback); }
  ~zekpy_err_fetch() {
    Py_XDECREF(m_type);
    Py_XDECREF(m_value);
    Py_XDECREF(m_traceback);
  }
  zekpy_err_fetch(const zekpy_err_fetch &) = delete;
  zekpy_err_fetch &operator=(const zekpy_err_fetch &) = delete;
  void restore() {
    PyErr_Restore(m_type, m_value, m_traceback);
    m_type = m_value = m_traceback = nullptr;
  }
  // The text of the value (of the type when there is no value); empty
  // with a new Python error set on failure.
  bool to_string(std::string *out) const;
  bool type_to_string(std::string *out) const;
  bool type_matches(PyObject *cls) const {
    return m_type && PyErr_GivenExceptionMatches(m_type, cls);
  }

 private:
  PyObject *m_type = nullptr, *m_value = nullptr, *m_traceback = nullptr;
};

// Takes the interpreter lock and makes Python the active language for the
// scope; an error left pending at the end is reported, never lost.
// Breakpoints the scope deletes stay allocated until it ends.
class zekpy_enter {
 public:
  zekpy_enter(arch_handle arch, const language_defn *language);
  ~zekpy_enter();
  zekpy_enter(const zekpy_enter &) = delete;
  zekpy_enter &operator=(const zekpy_enter &) = delete;

 private:
  arch_handle m_arch;
  const language_defn *m_language;
  active_ext_lang_state *m_active;
  PyGILState_STATE m_state;
  PyObject *m_err_type = nullptr, *m_err_value = nullptr, *m_err_traceback = nullptr;
  // Declared last: its releases run after the lock is given back.
  scoped_deferred_release m_keep_deleted;
};

// Releases the lock while a long debugger operation runs under Python.
class zekpy_allow_threads {
 public:
  zekpy_allow_threads() : m_save(PyEval_SaveThread()) {}
  ~zekpy_allow_threads() { PyEval_RestoreThread(m_save); }
  zekpy_allow_threads(const zekpy_allow_threads &) = delete;
  zekpy_allow_threads &operator=(const zekpy_allow_threads &) = delete;

 private:
  PyThreadState *m_save;
};

// The debugger's own language active for a scope of debugger work called
// from Python, so that an interrupt then stops that work.
class scoped_debugger_language {
 public:
  scoped_debugger_language();
  ~scoped_debugger_language();
  scoped_debugger_language(const scoped_debugger_language &) = delete;
  scoped_debugger_language &operator=(const scoped_debugger_language &) = delete;

 private:
  active_ext_lang_state *m_saved;
};

// The interpreter's state the layer keeps for the process.
struct python_globals {
  bool initialized = false;
  // The interpreter starts on first use: until then, whether it may, the
  // observer place it reserved, and whether start-up's second phase is due.
  bool start_deferred = false;
  uint64_t attach_place = 0;
  bool startup_finished = false;
  PyObject *zek_module = nullptr;
  PyObject *zek_python_module = nullptr;
  arch_handle arch;
  const language_defn *language = nullptr;
  PyObject *zek_error = nullptr;
  PyObject *zek_memory_error = nullptr;
  PyObject *zekerror_exc = nullptr;
  PyThreadState *saved_thread_state = nullptr;
  // The object file whose script runs now.
  object_file current_objfile;
};
python_globals &zekpy_globals();
// Brings the interpreter up unless it runs already; true when it runs.
bool zekpy_ensure_started();
// The architecture the running Python code was entered with (none
// outside it), and that one or else the selected or the program's.
arch_handle python_zekarch();
arch_handle python_arch_or_selected();
arch_handle python_arch_or_program();
const language_defn *python_language();

// Error crossing.
void zekpy_exception_to_python(const zek_exception &ex);
[[noreturn]] void zekpy_raise_python_error();
void zekpy_print_stack();
bool zekpy_print_errors_p();
void zekpy_handle_quit_or_print();

// Runs BODY, turning a debugger exception into the Python error; false then.
template <typename F>
bool zekpy_catch(F &&body) {
  try {
    body();
    return true;
  } catch (const zek_exception &ex) {
    zekpy_exception_to_python(ex);
    return false;
  }
}

// Strings.
bool zekpy_is_string(PyObject *obj);
bool zekpy_string_to_host(PyObject *obj, std::string *out);
bool zekpy_string_to_target(PyObject *obj, std::string *out);
PyObject *zekpy_host_to_string(const char *text);
int zekpy_module_add_object(PyObject *module, const char *name, PyObject *object);
// The C-API's variadic function type for a method table.
template <typename F>
PyCFunction zekpy_method(F fn) {
  return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(fn));
}

// Values (py_value.cc).
// A new zek.Value keeping V past the command.
PyObject *zekpy_value_to_object(const value_ref &v);
// The value of a zek.Value; empty for any other object.
value_ref zekpy_object_to_value(PyObject *obj);
bool zekpy_is_value_object(PyObject *obj);
// OBJ converted to a value (a temporary of the command); empty with the
// Python error when it cannot be.
value_ref convert_value_from_python(PyObject *obj);
int zekpy_initialize_values(PyObject *module);
void zekpy_preserve_values(object_file of, htab *copied_types);
// At the interpreter's end: the debugger values of the objects that
// outlive it (held by variable objects, say) go.
void zekpy_release_values();

// Types (py_type.cc).
struct block;
PyObject *type_to_type_object(type_ref t);
type_ref type_object_to_type(PyObject *obj);
bool zekpy_is_field(PyObject *obj);
type_ref zekpy_lookup_type_name(const char *name, block_ref b);
int zekpy_initialize_types(PyObject *module);
void zekpy_preserve_types(object_file of, htab *copied_types);
PyObject *zekpy_lookup_type(PyObject *self, PyObject *args, PyObject *kw);
// The ptype and whatis commands ask the recognizers of "zek.types".
void zekpy_install_type_printers();

// Lazy strings (py_lazy_string.cc).
PyObject *zekpy_create_lazy_string_object(uint64_t address, long long length, const char *encoding,
                                          type_ref t);
bool zekpy_is_lazy_string(PyObject *obj);
// The address, element type, length and encoding (empty: none) of a lazy
// string.
void zekpy_extract_lazy_string(PyObject *obj, uint64_t *address, type_ref *elt_type,
                               long long *length, std::string *encoding);
int zekpy_initialize_lazy_string();

// Commands and convenience functions (py_cmd.cc).
struct cmd_list;
bool zekpy_parse_command_name(const char *name, cmd_list **list, cmd_list *start,
                              std::string *last);
int zekpy_initialize_commands(PyObject *module);
// Recordings (py_record.cc).
// Parameters (py_param.cc).
int zekpy_initialize_parameters(PyObject *module);

// Symbols, symbol tables, blocks, object files and program spaces
// (py_block.cc).
struct symbol;
struct symtab;
struct code_line;
// The block or symbol of a zek.Block or zek.Symbol object; none for
// another object or an invalid one.
block_ref zekpy_block_of(PyObject *obj);
symbol_ref zekpy_symbol_of(PyObject *obj);
bool zekpy_is_block_object(PyObject *obj);
bool zekpy_is_symbol_object(PyObject *obj);
PyObject *symbol_to_symbol_object(symbol_ref sym);
PyObject *symtab_to_symtab_object(source_file st);
PyObject *block_to_block_object(block_ref b);
PyObject *code_line_to_sal_object(const code_line &sal);
void zekpy_invalidate_objfile(object_file of);
PyObject *objfile_to_objfile_object(object_file of);
class program_space_handle;
PyObject *pspace_to_pspace_object(program_space_handle ps);
PyMethodDef *zekpy_symtab_module_methods();
int zekpy_initialize_symtabs(PyObject *module);

// The module's functions (py_module.cc).
PyMethodDef *zekpy_module_methods();

// Pretty-printers (py_prettyprint.cc).
PyObject *zekpy_find_pretty_printer(PyObject *value);
PyObject *zekpy_default_visualizer(PyObject *self, PyObject *args);
// Installs Python's answers for values and variable objects, once.
void zekpy_install_extension_language();

// Events (py_events.cc).
enum zekpy_event_kind {
  EV_EVENT,
  EV_THREAD,
  EV_STOP,
  EV_SIGNAL,
  EV_BREAKPOINT,
  EV_CONTINUE,
  EV_NEW_THREAD,
  EV_EXITED,
  EV_NEW_OBJFILE,
  EV_CLEAR_OBJFILES,
  EV_INFERIOR_CALL_PRE,
  EV_INFERIOR_CALL_POST,
  EV_MEMORY_CHANGED,
  EV_REGISTER_CHANGED,
  EV_NEW_INFERIOR,
  EV_INFERIOR_DELETED,
  EV_KIND_COUNT
};
int zekpy_initialize_events(PyObject *module);
// The registry of "zek.events" of that name (borrowed).
PyObject *zekpy_event_registry(const char *name);
bool evregpy_is_empty(PyObject *registry);
PyObject *evpy_new_event(zekpy_event_kind kind);
int evpy_set_attribute(PyObject *event, const char *name, PyObject *value);
// Calls each listener with EVENT (none when null); 0, or -1 with the
// Python error set.
int evregpy_emit(PyObject *event, PyObject *registry);
PyObject *evpy_event_thread();
void zekpy_attach_event_observers();

// Frames and architectures (py_frame.cc).
PyObject *zekpy_frame_object(frame_handle frame);
bool zekpy_is_frame_object(PyObject *obj);
frame_handle frame_object_to_frame(PyObject *obj);
PyObject *zekarch_to_arch_object(arch_handle arch);
int zekpy_initialize_frames(PyObject *module);
PyMethodDef *zekpy_frame_module_methods();

// Unwinders (py_unwind.cc).
int zekpy_initialize_unwind(PyObject *module);
void zekpy_initialize_unwind_hooks();

// Frame filters (py_framefilter.cc).
struct extension_language_defn;
class ui_out;
frame_filter_answer zekpy_apply_frame_filter(const extension_language_defn *lang,
                                             frame_handle frame,
                                             const frame_filter_request &request, ui_out *out,
                                             int frame_low, int frame_high);

// Method workers (py_xmethods.cc).
class script_method;
enum ext_lang_rc : int;
ext_lang_rc zekpy_get_matching_xmethod_workers(
    const extension_language_defn *lang, type_ref obj_type, const char *method_name,
    std::vector<std::unique_ptr<script_method>> *workers);

// Breakpoints (py_breakpoint.cc, py_finishbreakpoint.cc).
enum ext_lang_bp_stop : int;
// Allocated zeroed by Python, which makes BP none.
struct breakpoint_object {
  PyObject_HEAD int number;
  breakpoint_handle bp;
  int is_finish_bp;
  PyObject *dict;
};
int zekpy_initialize_breakpoints(PyObject *module);
// Objects for the breakpoints made before the interpreter started.
void zekpy_adopt_breakpoints();
PyTypeObject *zekpy_breakpoint_type();
// The object whose creation from Python the next new breakpoint binds.
void zekpy_set_pending_breakpoint(PyObject *obj);
int zekpy_breakpoint_has_stop_method(const extension_language_defn *lang, breakpoint_handle b);
ext_lang_bp_stop zekpy_breakpoint_stop_verdict(const extension_language_defn *lang,
                                               breakpoint_handle b);
// A breakpoint freed with its object still bound went without a deletion
// notice: the object becomes invalid.
void zekpy_release_breakpoint_object(breakpoint_handle b);
int zekpy_initialize_finish_breakpoints(PyObject *module);
void zekpy_finish_breakpoint_pre_stop(PyObject *obj);
void zekpy_finish_breakpoint_post_stop(PyObject *obj);

// Inferiors, threads and memory (py_inferior.cc).
class inferior_handle;
class thread_handle;
struct ptid_t;
int zekpy_initialize_inferiors(PyObject *module);
// Objects for the threads that appeared before the interpreter started.
void zekpy_adopt_threads();
// Before the interpreter ends: every inferior object lets go of its
// threads.
void zekpy_release_inferiors();
PyObject *inferior_to_inferior_object(inferior_handle inf);
PyObject *thread_to_thread_object(thread_handle t);
PyObject *zekpy_create_ptid_object(const ptid_t &ptid);
// Sets "inferior" of EVENT to the inferior's object; -1 on failure.
int zekpy_set_inferior_attribute(PyObject *event, inferior_handle inf);

// Script files and blocks (python.cc).
void zekpy_run_file(FILE *stream, const char *file);
