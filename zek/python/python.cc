// The embedded interpreter: its two start-up phases, the entry guard, the
// "python" and "python-interactive" commands, the print-stack setting, the
// error crossing between the debugger and Python, and Python's entries in
// the extension-language dispatch.
#include "zek/api/charsets.h"
#include "zek/api/languages.h"
#include "zek/api/symbol_handles.h"
#include "zek/python/python.h"

#include <sys/stat.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolchain_config.h"
#include "zek/api/commands.h"
#include "zek/api/scripts.h"
#include "libmoru/hashtab.h"
#include "zek/support/observable.h"
#include "zek/python/auto_load.h"
#include "zek/python/extension_lang.h"
#include "zek/python/py_record.h"
#include "zek/python/python_internal.h"
#include "zek/support/command_line.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/session_flags.h"
#include "zek/support/signal_flags.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

// Keeps the interpreter's shared state in one object and carries control and errors between the
// debugger and Python. Registration merely marks the interpreter as deferred; zekpy_ensure_started
// brings it up when a guard or script entry first needs it, and the package is loaded once
// debugger start-up has finished. Code entering Python builds a zekpy_enter guard, which takes the
// lock, records architecture and language and sets aside a pending Python error, then undoes this
// in its destructor. Between guards the lock is free, because start-up saves the thread state
// after initializing. Failures inside Python are printed, raised as debugger errors, or returned
// as status codes.
python_globals &zekpy_globals() {
  static python_globals g;
  return g;
}

arch_handle python_zekarch() { return zekpy_globals().arch; }

// The architecture recorded by the innermost entry guard wins; the selected one serves when none
// is recorded.
arch_handle python_arch_or_selected() {
  arch_handle arch = python_zekarch();
  return arch ? arch : arch_handle::selected();
}

// Differs from python_arch_or_selected in its fallback alone: the program's architecture, not the
// selected one.
arch_handle python_arch_or_program() {
  arch_handle arch = python_zekarch();
  return arch ? arch : arch_handle::program();
}
const language_defn *python_language() { return zekpy_globals().language; }

namespace {

// The modes are compared by address, not by text, so the print-stack setting must hold one of
// these very pointers and not a copy of the word.
constexpr char print_stack_none[] = "none";
constexpr char print_stack_full[] = "full";
constexpr char print_stack_message[] = "message";
const char *const print_stack_enums[] = {print_stack_none, print_stack_full, print_stack_message,
                                         nullptr};

// The command lists and the setting's storage live for the whole process, since add_setting keeps
// working on the address of print_stack.
struct python_commands {
  cmd_list *set_python_list = new_command_list();
  cmd_list *show_python_list = new_command_list();
  const char *print_stack = print_stack_message;
};

python_commands &commands() {
  static python_commands c;
  return c;
}

// str() of OBJ as host text.
bool object_text(PyObject *obj, std::string *out) {
  zekpy_ref text(PyObject_Str(obj));
  return text && zekpy_string_to_host(text.get(), out);
}

}  // namespace

// An error may carry a type and no value; the type's text then stands in for the message. False
// means there was neither, or that str() itself failed and left a new Python error.
bool zekpy_err_fetch::to_string(std::string *out) const {
  if (m_value && m_value != Py_None) return object_text(m_value, out);
  return m_type && object_text(m_type, out);
}

bool zekpy_err_fetch::type_to_string(std::string *out) const {
  return m_type && object_text(m_type, out);
}

// ---------------------------------------------------------------------------
// Strings.

bool zekpy_is_string(PyObject *obj) { return PyUnicode_Check(obj); }

namespace {

// Encoding is strict: one character the charset lacks fails the whole conversion with a Python
// error pending, and OUT is left unchanged.
bool encode_string(PyObject *obj, const char *charset, std::string *out) {
  if (!PyUnicode_Check(obj)) {
    PyErr_SetString(PyExc_TypeError, "Expected a string or unicode object.");
    return false;
  }
  zekpy_ref bytes(PyUnicode_AsEncodedString(obj, charset, "strict"));
  if (!bytes) return false;
  // The length is passed explicitly, so a string with an embedded NUL is kept whole.
  out->assign(PyBytes_AS_STRING(bytes.get()), static_cast<size_t>(PyBytes_GET_SIZE(bytes.get())));
  return true;
}

}  // namespace

bool zekpy_string_to_host(PyObject *obj, std::string *out) {
  return encode_string(obj, host_charset_name(), out);
}

bool zekpy_string_to_target(PyObject *obj, std::string *out) {
  // The target charset can depend on the architecture, so the one recorded by the entry guard is
  // preferred.
  arch_handle arch = python_arch_or_selected();
  return encode_string(obj, target_charset_name(arch), out);
}

// Gives a new reference, or null with a decoding error pending when TEXT is not valid in the host
// charset.
PyObject *zekpy_host_to_string(const char *text) {
  return PyUnicode_Decode(text, static_cast<Py_ssize_t>(std::strlen(text)), host_charset_name(),
                          "strict");
}

int zekpy_module_add_object(PyObject *module, const char *name, PyObject *object) {
  // PyModule_AddObject takes over a reference only when it succeeds. The extra one taken here is
  // what it consumes, so the caller keeps its own either way, and on failure the extra one is
  // given back.
  Py_INCREF(object);
  int rc = PyModule_AddObject(module, name, object);
  if (rc < 0) Py_DECREF(object);
  return rc;
}

// ---------------------------------------------------------------------------
// Errors between the two sides.

void zekpy_exception_to_python(const zek_exception &ex) {
  PyObject *cls;
  if (ex.reason == RETURN_QUIT)
    cls = PyExc_KeyboardInterrupt;
  else if (ex.error == ERRCODE_MEMORY)
    cls = zekpy_globals().zek_memory_error;
  else
    cls = zekpy_globals().zek_error;
  // The message goes through "%s" so that a percent sign in it is not read as a format.
  PyErr_Format(cls, "%s", ex.what());
}

bool zekpy_print_errors_p() { return commands().print_stack != print_stack_none; }

// Uses up the pending Python error in every mode, so the caller is left without one. Exceptions
// thrown by the output calls are swallowed, because the entry guard's destructor calls this too.
void zekpy_print_stack() {
  const char *mode = commands().print_stack;
  if (mode == print_stack_none) {
    PyErr_Clear();
    return;
  }
  if (mode == print_stack_full) {
    PyErr_Print();
    try {
      ensure_line_start();
    } catch (const zek_exception &) {
    }
    return;
  }
  // Fetching clears the pending error, so one found afterwards comes from computing the texts.
  zekpy_err_fetch fetched;
  std::string message, type_text;
  bool ok = fetched.to_string(&message) && fetched.type_to_string(&type_text);
  try {
    if (!ok) {
      PyErr_Clear();
      printf_unpaged(zek_stderr, "Error occurred computing Python errormessage.\n");
    } else {
      printf_unpaged(zek_stderr, "Python Exception %s %s: \n", type_text.c_str(), message.c_str());
    }
  } catch (const zek_exception &) {
  }
}

// Turns the pending Python error into a debugger exception and does not return. KeyboardInterrupt
// becomes a quit; a ZekError with a message becomes a plain error without a stack; others are
// printed first and then raised. A message "bad" gives "Error occurred in Python: bad", and an
// empty one drops the colon and text.
void zekpy_raise_python_error() {
  zekpy_err_fetch fetched;
  std::string message;
  bool have_message = fetched.to_string(&message);
  if (!have_message) {
    printf_unpaged(zek_stdout,
                   "An error occurred in Python and then another occurred computing the error "
                   "message.\n");
    // What gets printed here is the second error, the one raised while the message was being
    // computed.
    zekpy_print_stack();
  }
  if (fetched.type_matches(PyExc_KeyboardInterrupt)) raise_quit("Quit");
  if (have_message && !message.empty() && fetched.type_matches(zekpy_globals().zekerror_exc))
    raise_error("%s", message.c_str());
  if (have_message) {
    // zekpy_print_stack works on the pending error, which the fetch above took away, so it is put
    // back first.
    fetched.restore();
    zekpy_print_stack();
  }
  if (!have_message || message.empty()) raise_error("Error occurred in Python.");
  raise_error("Error occurred in Python: %s", message.c_str());
}

// An error must be pending. An interrupt leaves by an exception, while other errors are just
// printed and control returns to the caller.
void zekpy_handle_quit_or_print() {
  if (PyErr_ExceptionMatches(PyExc_KeyboardInterrupt)) {
    PyErr_Clear();
    raise_quit("Quit");
  }
  zekpy_print_stack();
}

// ---------------------------------------------------------------------------
// The entry guard.

zekpy_enter::zekpy_enter(arch_handle arch, const language_defn *language)
    : m_arch(zekpy_globals().arch), m_language(zekpy_globals().language) {
  // A failed start raises before anything has been changed; a constructor that throws gets no
  // destructor call, so there must be nothing to undo yet.
  if (!zekpy_ensure_started()) raise_error("Python not initialized");
  m_active = activate_ext_lang(&extension_language_python);
  m_state = PyGILState_Ensure();
  zekpy_globals().arch = arch;
  zekpy_globals().language = language;
  // Sets aside an error that outer Python code left pending, so the code under this guard starts
  // without one and the destructor's check sees only new errors.
  PyErr_Fetch(&m_err_type, &m_err_value, &m_err_traceback);
}

// An error still pending here was left unhandled under the guard, and it is reported while the
// lock and the recorded architecture are still in place. The warning may throw, which must not
// leave a destructor.
zekpy_enter::~zekpy_enter() {
  if (PyErr_Occurred()) {
    zekpy_print_stack();
    try {
      report_warning("internal error: Unhandled Python exception");
    } catch (const zek_exception &) {
    }
  }
  // Puts back the error set aside on entry, or clears the state when there was none. This needs
  // the lock, so the release comes last.
  PyErr_Restore(m_err_type, m_err_value, m_err_traceback);
  zekpy_globals().arch = m_arch;
  zekpy_globals().language = m_language;
  restore_ext_lang(m_active);
  PyGILState_Release(m_state);
}

// Makes the debugger's own language the active one for a scope and then restores the previous one,
// which lets such scopes nest.
scoped_debugger_language::scoped_debugger_language()
    : m_saved(activate_ext_lang(&extension_language_zek)) {}
scoped_debugger_language::~scoped_debugger_language() { restore_ext_lang(m_saved); }

// ---------------------------------------------------------------------------
// Running Python text.

namespace {

zekpy_enter enter_current() {
  return zekpy_enter(arch_handle::selected(), current_source_language());
}

// Runs TEXT as the interpreter's simple string: its own traceback is
// printed; false on failure.
bool run_simple_string(const char *text) {
  // PyImport_AddModule returns a borrowed reference, hence the new one taken here. It keeps the
  // module, and the dictionary borrowed from it below, alive while the text runs.
  zekpy_ref main_module = zekpy_ref::new_reference(PyImport_AddModule("__main__"));
  if (!main_module) return false;
  PyObject *globals = PyModule_GetDict(main_module.get());
  // Globals and locals are both the dictionary of __main__, so names set by one command are there
  // for the next.
  zekpy_ref result(PyRun_StringFlags(text, Py_file_input, globals, globals, nullptr));
  if (!result) {
    if (PyErr_ExceptionMatches(PyExc_SystemExit)) {
      // A script's exit is an error here, not the end of the debugger.
      PyErr_Clear();
      return false;
    }
    PyErr_Print();
    return false;
  }
  return true;
}

// The async flag of the current UI, cleared while a command runs.
class scoped_async_off {
 public:
  // There may be no current UI; the flag then counts as off and nothing is changed.
  scoped_async_off() : m_saved(current_ui ? current_ui->runs_async : false) {
    if (current_ui) current_ui->runs_async = false;
  }
  ~scoped_async_off() {
    if (current_ui) current_ui->runs_async = m_saved;
  }
  scoped_async_off(const scoped_async_off &) = delete;
  scoped_async_off &operator=(const scoped_async_off &) = delete;

 private:
  bool m_saved;
};

// Accepts null and returns it, so callers test for a missing argument and a blank one together.
const char *skip_blanks(const char *p) {
  while (p && (*p == ' ' || *p == '\t')) ++p;
  return p;
}

// An argument of blanks alone counts as none, and the command then reads a block of lines.
void python_command(const char *arg, int) {
  zekpy_enter guard = enter_current();
  scoped_async_off async_off;
  arg = skip_blanks(arg);
  if (arg && *arg) {
    if (!run_simple_string(arg)) raise_error("Error while executing Python code.");
    return;
  }
  read_and_run_script_block(script_block_kind::python);
}

void python_interactive_command(const char *arg, int) {
  scoped_async_off async_off;
  arg = skip_blanks(arg);
  zekpy_enter guard = enter_current();
  bool ok;
  if (arg && *arg) {
    // Single-input mode expects a complete line, hence the added newline. It also prints the value
    // of an expression: "2 + 3" becomes "2 + 3\n" and shows 5.
    std::string text = std::string(arg) + "\n";
    zekpy_ref main_module = zekpy_ref::new_reference(PyImport_AddModule("__main__"));
    ok = false;
    if (main_module) {
      PyObject *globals = PyModule_GetDict(main_module.get());
      // Unlike run_simple_string, this leaves the error pending for the shared failure branch at
      // the end to print.
      zekpy_ref result(PyRun_StringFlags(text.c_str(), Py_single_input, globals, globals, nullptr));
      ok = static_cast<bool>(result);
    }
  } else {
    // Reads from the current UI's stream when it has one, so the prompt appears where the command
    // was typed.
    FILE *in = current_ui && current_ui->instream ? current_ui->instream : stdin;
    ok = PyRun_InteractiveLoopFlags(in, "<stdin>", nullptr) == 0;
    dont_repeat_command();
  }
  if (!ok) {
    zekpy_print_stack();
    raise_error("Error while executing Python code.");
  }
}

void set_python_command(const char *, int) {
  print_command_list_help(commands().set_python_list, "set python ", zek_stdout);
}

void show_python_command(const char *, int from_tty) {
  show_settings_in(commands().show_python_list, from_tty, "");
}

// The interpreter's line reader: the debugger's own, with its annotation.
char *zekpy_readline_wrapper(FILE *, FILE *, const char *prompt) {
  // Python calls its line reader with the lock released, so no Python object may be touched here
  // until the thread state is restored.
  const char *line = nullptr;
  try {
    line = read_command_line(prompt, "python");
  } catch (const zek_exception &ex) {
    // Null with no error set tells Python that the read was interrupted, and it raises
    // KeyboardInterrupt itself.
    if (ex.reason == RETURN_QUIT) return nullptr;
    // Setting a Python error needs the lock, so it is taken back for that one call and released
    // again, as the caller expects.
    PyEval_RestoreThread(zekpy_globals().saved_thread_state);
    zekpy_exception_to_python(ex);
    zekpy_globals().saved_thread_state = PyEval_SaveThread();
    return nullptr;
  }
  size_t n = line ? std::strlen(line) : 0;
  // Python frees the returned line with the raw allocator, and raw allocation is the kind allowed
  // without the lock. Two extra bytes hold the newline and the terminator: "x=1" has n = 3 and
  // takes 5 bytes.
  auto *copy = static_cast<char *>(PyMem_RawMalloc(n + 2));
  if (!copy) return nullptr;
  // End of input is reported as an empty string, distinct from an empty line, which comes back as
  // a lone newline.
  if (!line) {
    copy[0] = '\0';
    return copy;
  }
  std::memcpy(copy, line, n);
  copy[n] = '\n';
  copy[n + 1] = '\0';
  return copy;
}

// Placed first on the import path: "import readline" would take the
// terminal from the debugger.
constexpr char readline_blocker[] =
    "import sys\n"
    "class ZekRemoveReadlineFinder:\n"
    "  def find_spec(self, fullname, path=None, target=None):\n"
    "    if fullname == 'readline' and path is None:\n"
    "      raise ImportError('readline module disabled under ZEK')\n"
    "    return None\n"
    "  def find_module(self, fullname, path=None):\n"
    "    if fullname == 'readline' and path is None:\n"
    "      return self\n"
    "    return None\n"
    "  def load_module(self, fullname):\n"
    "    raise ImportError('readline module disabled under ZEK')\n"
    "sys.meta_path.insert(0, ZekRemoveReadlineFinder())\n";

// ---------------------------------------------------------------------------
// The extension language's entries.

int python_initialized(const extension_language_defn *) { return zekpy_globals().initialized; }

void python_eval_from_control_command(const extension_language_defn *, command_line *cmd) {
  std::string text;
  // The block is checked before the guard is built, so a malformed one is refused without starting
  // the interpreter.
  if (!script_block_text(cmd, &text)) raise_error("Invalid \"python\" block structure.");
  zekpy_enter guard = enter_current();
  if (!run_simple_string(text.c_str())) raise_error("Error while executing Python code.");
}

// Acts as if SIGINT had arrived and needs no lock. The KeyboardInterrupt comes from the handler
// that init_module_contents records with Python's signal module.
void python_post_quit_request(const extension_language_defn *) { PyErr_SetInterrupt(); }

// Taking the request also clears it, so a second call reports nothing until another interrupt is
// posted. The bare lock is enough here, since no code runs that needs an architecture or language.
int python_take_quit_request(const extension_language_defn *) {
  if (!zekpy_globals().initialized) return 0;
  PyGILState_STATE state = PyGILState_Ensure();
  int pending = PyOS_InterruptOccurred();
  PyGILState_Release(state);
  return pending;
}

// The before_prompt event is emitted first, whether or not a prompt hook exists. PASS leaves the
// prompt as it is, DONE means the hook replaced it, and FAIL means an error that has already been
// printed.
ext_lang_rc python_before_prompt(const extension_language_defn *, const char *prompt) {
  // Showing a prompt is no reason to start a deferred interpreter, which the guard below would do.
  if (!zekpy_globals().initialized) return EXT_LANG_RC_PASS;
  zekpy_enter guard = enter_current();
  PyObject *listeners = zekpy_event_registry("before_prompt");
  if (!evregpy_is_empty(listeners) && evregpy_emit(nullptr, listeners) < 0) {
    zekpy_print_stack();
    return EXT_LANG_RC_FAIL;
  }
  PyObject *package = zekpy_globals().zek_python_module;
  if (!package || !PyObject_HasAttrString(package, "prompt_hook")) return EXT_LANG_RC_PASS;
  zekpy_ref hook(PyObject_GetAttrString(package, "prompt_hook"));
  if (!hook) {
    zekpy_print_stack();
    return EXT_LANG_RC_FAIL;
  }
  // A hook that cannot be called, such as None, counts as no hook at all.
  if (!PyCallable_Check(hook.get())) return EXT_LANG_RC_PASS;
  zekpy_ref text(zekpy_host_to_string(prompt));
  zekpy_ref result(text ? PyObject_CallOneArg(hook.get(), text.get()) : nullptr);
  if (!result) {
    zekpy_print_stack();
    return EXT_LANG_RC_FAIL;
  }
  // A hook may return None to keep the current prompt; only a string replaces it.
  if (result.get() == Py_None) return EXT_LANG_RC_PASS;
  if (!PyUnicode_Check(result.get())) {
    PyErr_SetString(PyExc_RuntimeError,
                    "Return from prompt_hook must be either a Python string, or None");
    zekpy_print_stack();
    return EXT_LANG_RC_FAIL;
  }
  std::string new_prompt;
  if (!zekpy_string_to_host(result.get(), &new_prompt)) {
    zekpy_print_stack();
    return EXT_LANG_RC_FAIL;
  }
  python_prompt_hooks().set_prompt(new_prompt.c_str());
  return EXT_LANG_RC_DONE;
}

// Second phase: the data directory's package over the built-in module.
void load_zek_package() {
  zekpy_enter guard = enter_current();
  std::string dir = zek_session.zek_datadir + "/python";
  auto fail = [] {
    zekpy_print_stack();
    report_warning("internal error: Unhandled Python exception");
  };
  // PySys_GetObject returns a borrowed reference, so sys_path is not released. If "path" is
  // missing or is not a list, it is replaced with a fresh list and looked up again.
  PyObject *sys_path = PySys_GetObject("path");
  if (!sys_path || !PyList_Check(sys_path)) {
    PySys_SetObject("path", nullptr);
    zekpy_ref fresh(PyList_New(0));
    if (!fresh || PySys_SetObject("path", fresh.get()) < 0) return fail();
    sys_path = PySys_GetObject("path");
    if (!sys_path || !PyList_Check(sys_path)) return fail();
  }
  zekpy_ref dir_text(zekpy_host_to_string(dir.c_str()));
  // Inserted at the front, so that this directory's package is found before another of the same
  // name further along. A data directory of /opt/zek gives /opt/zek/python.
  if (!dir_text || PyList_Insert(sys_path, 0, dir_text.get()) < 0) return fail();
  PyObject *main_module = PyImport_AddModule("__main__");
  if (!main_module) return fail();
  PyObject *package = PyImport_ImportModule("zek");
  if (!package) {
    // Without the configured data directory (an uninstalled build) there
    // is nothing to suggest: "_zek" alone serves, silently.  A directory
    // the user named and that is missing gets the warning.
    struct stat st;
    if (!zek_session.zek_datadir_chosen &&
        (stat(zek_session.zek_datadir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
      PyErr_Clear();
      return;
    }
    zekpy_print_stack();
    report_warning(
        "\nCould not load the Python zek module from `%s'.\nLimited Python support is "
        "available from the _zek module.\nSuggest passing "
        "--data-directory=/path/to/zek/data-directory.",
        dir.c_str());
    return;
  }
  // The reference from the import is kept here; adding the name to __main__ takes a separate one.
  // Until this is set, code looking for the package's hooks sees null and skips them.
  zekpy_globals().zek_python_module = package;
  if (zekpy_module_add_object(main_module, "zek", package) < 0) return fail();
}

// Whether the package would load without a word: its directory is first on
// the import path.  When it would not, the interpreter starts now, so the
// warning comes where it always came.
bool package_loads_quietly() {
  struct stat st;
  if (stat(zek_session.zek_datadir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
  // False comes from one case alone: the data directory exists, but its python/zek/__init__.py is
  // missing or is not a regular file.
  std::string init = zek_session.zek_datadir + "/python/zek/__init__.py";
  return stat(init.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void python_finish_startup(const extension_language_defn *) {
  python_globals &g = zekpy_globals();
  // Set before the branches, because zekpy_ensure_started reads it to decide whether to load the
  // package itself. An interpreter that came up earlier, during start-up, skipped that step and
  // gets its package here.
  g.startup_finished = true;
  if (g.initialized)
    load_zek_package();
  else if (g.start_deferred && !package_loads_quietly())
    zekpy_ensure_started();
}

void python_source_script(const extension_language_defn *, FILE *stream, const char *file) {
  zekpy_enter guard = enter_current();
  zekpy_run_file(stream, file);
}

// The object file whose script runs, for zek.current_objfile().
class scoped_current_objfile {
 public:
  // Saves the previous object file rather than clearing it, so a script that causes another object
  // file's script to run finds its own again afterwards.
  explicit scoped_current_objfile(object_file of) : m_saved(zekpy_globals().current_objfile) {
    zekpy_globals().current_objfile = of;
  }
  ~scoped_current_objfile() { zekpy_globals().current_objfile = m_saved; }
  scoped_current_objfile(const scoped_current_objfile &) = delete;
  scoped_current_objfile &operator=(const scoped_current_objfile &) = delete;

 private:
  object_file m_saved;
};

void python_source_objfile_script(const extension_language_defn *, object_file of, FILE *stream,
                                  const char *file) {
  // Asked before the guard, so an interpreter that cannot start skips the script quietly, where
  // the guard would raise an error.
  if (!zekpy_ensure_started()) return;
  // The object file's own architecture is recorded, not the selected one, since the script belongs
  // to that file.
  zekpy_enter guard(of.arch(), current_source_language());
  scoped_current_objfile current(of);
  zekpy_run_file(stream, file);
}

void python_run_objfile_script(const extension_language_defn *, object_file of, const char *,
                               const char *script) {
  if (!zekpy_ensure_started()) return;
  zekpy_enter guard(of.arch(), current_source_language());
  scoped_current_objfile current(of);
  // The result is ignored: a failure has already been printed, and a faulty embedded script does
  // not stop the loading of its object file.
  run_simple_string(script);
}

int python_auto_load_enabled(const extension_language_defn *) { return auto_load_python_scripts(); }

const extension_language_script_ops python_extension_script_ops = {
    python_source_script,
    python_source_objfile_script,
    python_run_objfile_script,
    python_auto_load_enabled,
};

// Type printers, pretty-printers and kept values reach Python through the
// type printer's and the value floor's own hooks, installed at start-up.
const extension_language_ops python_extension_ops = {
    .finish_startup = python_finish_startup,
    .initialized = python_initialized,
    .eval_from_control_command = python_eval_from_control_command,
    .apply_frame_filter = zekpy_apply_frame_filter,
    .breakpoint_has_stop_method = zekpy_breakpoint_has_stop_method,
    .breakpoint_stop_verdict = zekpy_breakpoint_stop_verdict,
    .post_quit_request = python_post_quit_request,
    .take_quit_request = python_take_quit_request,
    .before_prompt = python_before_prompt,
    .get_matching_xmethod_workers = zekpy_get_matching_xmethod_workers,
};

// The final clean-up: the lock is taken for good and the interpreter ends.
void zekpy_finalize(void *) {
  if (!zekpy_globals().initialized) return;
  active_ext_lang_state *active = activate_ext_lang(&extension_language_python);
  // Retakes the lock through the saved thread state and not through an entry guard, whose
  // destructor would release a lock belonging to an interpreter that has ended.
  PyEval_RestoreThread(zekpy_globals().saved_thread_state);
  zekpy_globals().arch = arch_handle::selected();
  zekpy_globals().language = current_source_language();
  // The order matters: inferiors are released while the interpreter still runs, and values after
  // it has ended.
  zekpy_release_inferiors();
  Py_FinalizeEx();
  zekpy_release_values();
  // From here on, code that tests this flag, such as the method workers' destructor, leaves Python
  // alone. The deferral flag was cleared at start-up, so nothing brings the interpreter up again.
  zekpy_globals().initialized = false;
  restore_ext_lang(active);
}

PyObject *init_zek_module() {
  static PyModuleDef python_zek_module_def = {
      PyModuleDef_HEAD_INIT, "_zek", nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
  };
  // The definition is static because Python keeps a pointer to it for the module's lifetime. Its
  // method table has to be filled in before the module is created.
  python_zek_module_def.m_methods = zekpy_module_methods();
  return PyModule_Create(&python_zek_module_def);
}

// Interpreter start-up proper; false with the error reported.
bool start_interpreter() {
  // The debugger's locale and environment stay its own: no coercion of
  // the C locale (which would reach the program's environment) and no
  // locale set by the interpreter.
  PyPreConfig preconfig;
  // The call fills in the defaults, so the settings below must follow it. Pre-initialization must
  // in turn come before Py_DecodeLocale, which otherwise could not rely on the chosen locale and
  // encoding settings.
  PyPreConfig_InitPythonConfig(&preconfig);
  preconfig.coerce_c_locale = 0;
  preconfig.coerce_c_locale_warn = 0;
  preconfig.configure_locale = 0;
  preconfig.utf8_mode = 0;
  preconfig.parse_argv = 0;
  PyStatus pre = Py_PreInitialize(&preconfig);
  if (PyStatus_Exception(pre)) {
    std::fprintf(stderr, "%s\n", pre.err_msg ? pre.err_msg : "Python start-up failed");
    return false;
  }
  // Python works out its library location from the program name, so one is made up beside the
  // library directory: /opt/py/lib gives /opt/py/bin/python, and a name without a slash gives
  // ./bin/python.
  std::string progname = zek_session.python_libdir;
  size_t slash = progname.rfind('/');
  progname =
      (slash == std::string::npos ? std::string(".") : progname.substr(0, slash)) + "/bin/python";
  // Copied into a string because the pointer setlocale returns may be overwritten by the next
  // call, which follows at once.
  std::string saved_locale = std::setlocale(LC_ALL, nullptr);
  // Py_DecodeLocale decodes by the current locale, so the environment's locale is in force just
  // for that call and the debugger's is put back before the result is even tested.
  std::setlocale(LC_ALL, "");
  wchar_t *wide = Py_DecodeLocale(progname.c_str(), nullptr);
  std::setlocale(LC_ALL, saved_locale.c_str());
  if (!wide) {
    std::fputs("Could not convert python path to string\n", stderr);
    return false;
  }
  // Built-in modules can be registered only before the interpreter is initialized.
  if (PyImport_AppendInittab("_zek", init_zek_module) < 0) {
    PyMem_RawFree(wide);
    return false;
  }
  PyConfig config;
  PyConfig_InitPythonConfig(&config);
  // The debugger owns the signals and the terminal.
  config.install_signal_handlers = 0;
  config.parse_argv = 0;
  // Imports write nothing beside the package or the user's modules.
  config.write_bytecode = 0;
  // The configuration keeps its own copy of the name, so the decoded one is freed right away.
  // Initialization is tried only if this succeeded, and the configuration is cleared on either
  // outcome.
  PyStatus status = PyConfig_SetString(&config, &config.program_name, wide);
  PyMem_RawFree(wide);
  if (!PyStatus_Exception(status)) status = Py_InitializeFromConfig(&config);
  PyConfig_Clear(&config);
  if (PyStatus_Exception(status)) {
    std::fprintf(stderr, "%s\n", status.err_msg ? status.err_msg : "Python start-up failed");
    return false;
  }
  return true;
}

bool init_module_contents() {
  python_globals &g = zekpy_globals();
  // This import runs init_zek_module, which start_interpreter registered under the same name. The
  // reference is kept in the globals.
  g.zek_module = PyImport_ImportModule("_zek");
  if (!g.zek_module) return false;
  PyObject *m = g.zek_module;
  if (PyModule_AddStringConstant(m, "VERSION", "") < 0) return false;
  {
    const char *release = TOOLCHAIN_RELEASE_TEXT;
    // Takes what follows the last space: a text like "Name 1.2" gives "1.2", and a text without a
    // space is used whole.
    const char *space = std::strrchr(release, ' ');
    if (PyModule_AddStringConstant(m, "VERSION", space ? space + 1 : release) < 0) return false;
  }
  if (PyModule_AddStringConstant(m, "HOST_CONFIG", "x86_64-pc-linux-gnu") < 0 ||
      PyModule_AddStringConstant(m, "TARGET_CONFIG", "sparc-rtems4.11") < 0 ||
      PyModule_AddIntConstant(m, "STDOUT", 0) < 0 || PyModule_AddIntConstant(m, "STDERR", 1) < 0 ||
      PyModule_AddIntConstant(m, "STDLOG", 2) < 0)
    return false;
  // The memory error derives from this class, so a script that catches zek.error catches both. The
  // globals keep their own references, which zekpy_exception_to_python relies on.
  g.zek_error = PyErr_NewException("zek.error", PyExc_RuntimeError, nullptr);
  if (!g.zek_error || zekpy_module_add_object(m, "error", g.zek_error) < 0) return false;
  g.zek_memory_error = PyErr_NewException("zek.MemoryError", g.zek_error, nullptr);
  if (!g.zek_memory_error || zekpy_module_add_object(m, "MemoryError", g.zek_memory_error) < 0)
    return false;
  // Stands outside the zek.error family, with Python's Exception as its base. Scripts raise it to
  // report a plain message, which zekpy_raise_python_error passes on without a stack.
  g.zekerror_exc = PyErr_NewException("zek.ZekError", nullptr, nullptr);
  if (!g.zekerror_exc || zekpy_module_add_object(m, "ZekError", g.zekerror_exc) < 0) return false;
  // The debugger's line reader is installed only once the readline blocker is in place.
  if (PyRun_SimpleString(readline_blocker) == 0)
    PyOS_ReadlineFunctionPointer = zekpy_readline_wrapper;
  // Python's record of SIGINT says "raise KeyboardInterrupt", so that an
  // interrupt posted while Python runs reaches it; the process's handler
  // stays the debugger's.
  struct sigaction saved;
  sigaction(SIGINT, nullptr, &saved);
  int rc = PyRun_SimpleString(
      "import signal\nsignal.signal(signal.SIGINT, signal.default_int_handler)\n");
  sigaction(SIGINT, &saved, nullptr);
  // Checked after the process's handler has been put back, so a failure here does not leave
  // Python's handler installed.
  if (rc != 0) return false;
  // The chain stops at the first step that fails. A Python error it leaves pending is printed by
  // zekpy_ensure_started.
  if (zekpy_initialize_values(m) < 0 || zekpy_initialize_commands(m) < 0 ||
      zekpy_initialize_types(m) < 0 || zekpy_initialize_lazy_string() < 0 ||
      zekpy_initialize_symtabs(m) < 0 ||
      PyModule_AddFunctions(m, zekpy_symtab_module_methods()) < 0 ||
      zekpy_initialize_frames(m) < 0 ||
      PyModule_AddFunctions(m, zekpy_frame_module_methods()) < 0 ||
      zekpy_initialize_events(m) < 0 || zekpy_initialize_unwind(m) < 0 ||
      zekpy_initialize_breakpoints(m) < 0 || zekpy_initialize_finish_breakpoints(m) < 0 ||
      zekpy_initialize_inferiors(m) < 0 || zekpy_initialize_parameters(m) < 0 ||
      zekpy_initialize_record(m) < 0)
    return false;
  return true;
}

void register_commands() {
  python_commands &c = commands();
  // The lists outlive a single registration, so they are emptied first and registering again does
  // not add the settings twice.
  clear_commands(c.set_python_list);
  clear_commands(c.show_python_list);
  add_command_to(
      "python-interactive", command_category::obscure, python_interactive_command,
      "Start an interactive Python prompt.\n\nTo return to ZEK, type the EOF character "
      "(e.g., Ctrl-D on an empty\nprompt).\n\nAlternatively, a single-line Python "
      "command can be given as an\nargument, and if the command is an expression, the "
      "result will be\nprinted.  For example:\n\n    (zek) python-interactive 2 + 3\n    5",
      command_list_of(command_list_kind::top));
  add_alias_to("pi", "python-interactive", command_category::obscure, 1,
               command_list_of(command_list_kind::top));
  add_command_to("python", command_category::obscure, python_command,
                 "Evaluate a Python command.\n\nThe command can be given as an argument, for "
                 "instance:\n\n    python print (23)\n\nIf no argument is given, the following "
                 "lines are read and used\nas the Python commands.  Type a line containing \"end\" "
                 "to indicate\nthe end of the command.",
                 command_list_of(command_list_kind::top));
  add_alias_to("py", "python", command_category::obscure, 1,
               command_list_of(command_list_kind::top));
  add_prefix_command_to("python", command_category::none, show_python_command,
                        "Prefix command for python preference settings.", c.show_python_list,
                        "show python ", 0, command_list_of(command_list_kind::show));
  add_prefix_command_to("python", command_category::none, set_python_command,
                        "Prefix command for python preference settings.", c.set_python_list,
                        "set python ", 0, command_list_of(command_list_kind::set));
  // The setting writes through the address of print_stack, and the table of names must end with
  // null.
  add_setting("print-stack", command_category::none, setting_kind::enumeration, &c.print_stack,
              {"Set mode for Python stack dump on error.",
               "Show the mode of Python stack printing on error.",
               "none  == no stack or message will be printed.\nfull == a message "
               "and a stack will be printed.\nmessage == an error message without a "
               "stack will be printed."},
              nullptr, nullptr, c.set_python_list, c.show_python_list, print_stack_enums);
}

}  // namespace

const extension_language_defn extension_language_python = {
    EXT_LANG_PYTHON,
    "python",
    "Python",
    ".py",
    "-zek.py",
    script_block_kind::python,
    &python_extension_script_ops,
    &python_extension_ops,
};

// Needs the lock held by the caller. Failures are printed and not raised, so the caller cannot
// tell them from success.
void zekpy_run_file(FILE *stream, const char *file) {
  // Python reads the file through its own stream: hand it a duplicate.
  zekpy_ref main_module = zekpy_ref::new_reference(PyImport_AddModule("__main__"));
  if (!main_module) {
    PyErr_Print();
    return;
  }
  PyObject *globals = PyModule_GetDict(main_module.get());
  zekpy_ref name(zekpy_host_to_string(file));
  // The script can read its own path from __file__ while it runs; the name is removed afterwards
  // because __main__ is shared with later commands.
  if (!name || PyDict_SetItemString(globals, "__file__", name.get()) < 0) {
    PyErr_Print();
    return;
  }
  // The zero before the last argument tells Python not to close the stream, which remains the
  // caller's.
  zekpy_ref result(PyRun_FileExFlags(stream, file, Py_file_input, globals, globals, 0, nullptr));
  if (!result) {
    if (PyErr_ExceptionMatches(PyExc_SystemExit))
      PyErr_Clear();
    else
      PyErr_Print();
  }
  PyDict_DelItemString(globals, "__file__");
  // A script may have deleted __file__ itself, and the removal above then leaves a KeyError that
  // has to be dropped.
  PyErr_Clear();
}

// The interpreter keeps some of its own allocations until the process
// ends, even past its shut-down; they are not the debugger's leaks.
extern "C" const char *__lsan_default_suppressions();
// The leak checker's runtime looks this function up by name, so it needs C linkage and exactly
// this spelling.
extern "C" const char *__lsan_default_suppressions() { return "leak:libpython3"; }
extern "C" const char *__lsan_default_options();
extern "C" const char *__lsan_default_options() { return "print_suppressions=0"; }

void python_prompt_interface::set_prompt(const char *) {
  // The default for an interface that does not override it: replacing the prompt is refused with
  // an error.
  raise_not_supported("Replacing the prompt");
}

python_prompt_interface &python_prompt_hooks() {
  return *installed_interface<python_prompt_interface>();
}

bool zekpy_ensure_started() {
  python_globals &g = zekpy_globals();
  // Returns at once when the interpreter is already up, when no start was ever deferred, and when
  // an earlier attempt failed.
  if (g.initialized || !g.start_deferred) return g.initialized;
  // Cleared before the attempt, so a failed start is not tried again and a nested call made during
  // the start returns false instead of starting a second one.
  g.start_deferred = false;
  // Observers attached during this late start take the place that _initialize_python reserved,
  // which keeps their order as if they had been attached then.
  zek::observers::scoped_attach_place place(g.attach_place);
  // A Ctrl-C pending now is for the command that needs the interpreter,
  // not for the loading of its package: it waits until the start is over.
  struct held_quit_request {
    bool held = check_quit_flag();
    ~held_quit_request() {
      // Running in a destructor, this gives the request back on every way out, including the
      // failed starts below.
      if (held) set_quit_flag();
    }
  } hold;
  if (!start_interpreter()) return false;
  if (!init_module_contents()) {
    if (PyErr_Occurred()) zekpy_print_stack();
    // Initialization leaves the lock held by this thread, so it is released even though the
    // modules failed. The initialized flag stays false, and later guards raise.
    g.saved_thread_state = PyEval_SaveThread();
    return false;
  }
  // Frees the lock, so that later entries can take it with PyGILState_Ensure; the saved state is
  // what zekpy_finalize uses to take it back for good.
  g.saved_thread_state = PyEval_SaveThread();
  add_final_cleanup(zekpy_finalize, nullptr);
  // Must be set before the package is loaded: its guard calls this function again and would raise
  // if the flag were still false.
  g.initialized = true;
  zekpy_adopt_threads();
  zekpy_adopt_breakpoints();
  // During debugger start-up this is skipped, and python_finish_startup loads the package later.
  if (g.startup_finished) load_zek_package();
  return true;
}

void _initialize_python() {
  zekpy_install_extension_language();
  register_commands();
  auto_load_python_initialize();
  python_globals &g = zekpy_globals();
  // Only the first start of the process brings the interpreter up, and
  // only when something first needs it; its observers take the place they
  // would have taken now.
  if (g.initialized || g.start_deferred || Py_IsInitialized()) return;
  // From here the first caller of zekpy_ensure_started does the real start-up. The attach place is
  // reserved now because the order of observers is settled here, not at that later time.
  g.start_deferred = true;
  g.attach_place = zek::observers::reserve_attach_place();
  // Values and types Python holds outlive the object file they came from.
  static const zek::observers::token free_objfile_token;
  zek::observers::events.free_objfile.remove_observer(free_objfile_token);
  observe_object_files(
      object_file_change::removed,
      [](object_file of) {
        // With no interpreter running, Python holds no values or types that would need preserving.
        if (!zekpy_globals().initialized) return;
        PyGILState_STATE state = PyGILState_Ensure();
        // The table belongs to this callback: it is filled while the held values are preserved and
        // destroyed before the lock is released.
        htab *copied = of.new_type_copy_table();
        zekpy_preserve_values(of, copied);
        htab_destroy(copied);
        PyGILState_Release(state);
      },
      &free_objfile_token);
  // These hooks are installed while the interpreter is still down, as the test above established,
  // so installing them must not depend on Python running.
  zekpy_install_type_printers();
  zekpy_attach_event_observers();
  zekpy_initialize_unwind_hooks();
}

void _install_python() { register_session_snapshot(commands().print_stack); }
