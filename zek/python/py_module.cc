// The functions of the built-in module "_zek" that belong to no object
// type: running commands, evaluating expressions, the output streams, the
// value history, charsets and callables posted to the main loop.
#include <cstring>
#include <string>
#include <vector>

#include "zek/api/breakpoints.h"
#include "zek/api/charsets.h"
#include "zek/api/convenience.h"
#include "zek/api/languages.h"
#include "zek/api/scripts.h"
#include "zek/api/source_files.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/threads.h"
#include "zek/api/value_ref.h"
#include "zek/python/python_internal.h"
#include "zek/support/command_line.h"
#include "zek/support/callback_hold.h"
#include "zek/support/exceptions.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/run_on_main_thread.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "libmoru/argv.h"

namespace {

// Runs one or more command lines given as a single string. The whole text is read into a block
// before the first command runs, so a command whose body spans several lines stays together.
// Output is returned only with to_string; otherwise the result is None.
PyObject *zekpy_execute(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"command", "from_tty", "to_string", nullptr};
  const char *command = nullptr;
  PyObject *from_tty_obj = nullptr, *to_string_obj = nullptr;
  // O! with PyBool_Type accepts just True and False; an integer such as 1 raises TypeError.
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s|O!O!", const_cast<char **>(keywords), &command,
                                   &PyBool_Type, &from_tty_obj, &PyBool_Type, &to_string_obj))
    return nullptr;
  int from_tty = 0, to_string = 0;
  if (from_tty_obj && (from_tty = PyObject_IsTrue(from_tty_obj)) < 0) return nullptr;
  if (to_string_obj && (to_string = PyObject_IsTrue(to_string_obj)) < 0) return nullptr;
  std::string captured;
  bool ok = zekpy_catch([&] {
    scoped_suppress_dont_repeat suppress;
    scoped_debugger_language debugger_language;
    zekpy_allow_threads unlocked;
    // Split at new lines (empty ones dropped) and read as a script reads.
    std::string text = command;
    std::vector<std::string> lines;
    size_t start = 0;
    // For "a\n\nb" the ends found are 1, 2 and 4: "a" is stored, the empty piece at 2 is dropped,
    // "b" is stored, and start becomes 5, past the size of 4. Empty text passes through once and
    // stores nothing.
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      if (end > start) lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    size_t next = 0;
    // Hands out one line per call and null at the end. The pointers refer into lines, which must
    // therefore not change while the block is being read.
    auto reader = [&]() -> const char * {
      return next < lines.size() ? lines[next++].c_str() : nullptr;
    };
    command_block cmdlines = read_command_block(reader);
    // The commands run with runs_async off. The scope_exit puts the old value back even when a
    // command throws, and it does so before the objects declared above it are destroyed.
    bool saved_async = current_ui ? current_ui->runs_async : false;
    if (current_ui) current_ui->runs_async = false;
    scope_exit restore_async([&] {
      if (current_ui) current_ui->runs_async = saved_async;
    });
    if (to_string)
      captured = run_command_block_capture(cmdlines, from_tty);
    else
      run_command_block(cmdlines, from_tty);
  });
  if (!ok) return nullptr;
  // The Python string is built here, outside the lambda, because unlocked has ended by now and
  // creating an object needs the interpreter lock.
  if (to_string) return PyUnicode_FromString(captured.c_str());
  Py_RETURN_NONE;
}

PyObject *zekpy_parse_and_eval(PyObject *, PyObject *args) {
  const char *expr = nullptr;
  if (!PyArg_ParseTuple(args, "s", &expr)) return nullptr;
  PyObject *result = nullptr;
  zekpy_catch([&] {
    value_ref v;
    {
      // This inner scope ends before the conversion below: evaluation runs without the interpreter
      // lock, but zekpy_value_to_object makes a Python object and needs it back.
      scoped_debugger_language debugger_language;
      zekpy_allow_threads unlocked;
      v = value_ref::evaluate(expr);
    }
    result = zekpy_value_to_object(v);
  });
  return result;
}

PyObject *zekpy_history(PyObject *, PyObject *args) {
  int number = 0;
  if (!PyArg_ParseTuple(args, "i", &number)) return nullptr;
  PyObject *result = nullptr;
  zekpy_catch([&] { result = zekpy_value_to_object(history_value(number)); });
  return result;
}

// 1 and 2 pick the error and log streams; 0 and every other number fall to standard output.
ui_file *stream_for(int stream) {
  switch (stream) {
    case 1:
      return zek_stderr;
    case 2:
      return zek_stdlog;
    default:
      return zek_stdout;
  }
}

PyObject *zekpy_write(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"text", "stream", nullptr};
  const char *text = nullptr;
  int stream = 0;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s|i", const_cast<char **>(keywords), &text, &stream))
    return nullptr;
  // Only stream 0 goes through the pager. The test is on the number and not on the stream it maps
  // to.
  if (!zekpy_catch([&] {
        if (stream == 0)
          puts_paged(text, stream_for(stream));
        else
          puts_unpaged(text, stream_for(stream));
      }))
    return nullptr;
  Py_RETURN_NONE;
}

PyObject *zekpy_flush(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"stream", nullptr};
  int stream = 0;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "|i", const_cast<char **>(keywords), &stream))
    return nullptr;
  if (!zekpy_catch([&] { flush_stream(stream_for(stream)); })) return nullptr;
  Py_RETURN_NONE;
}

// Returns a pair: the text left unparsed, or None, and a tuple of locations, or None when there
// are none. Without an argument the one location is the current listing position, and the first
// element is None.
PyObject *zekpy_decode_line(PyObject *, PyObject *args) {
  const char *text = nullptr;
  if (!PyArg_ParseTuple(args, "|s", &text)) return nullptr;
  std::vector<code_line> sals;
  std::string rest;
  if (!zekpy_catch([&] {
        if (text) {
          const char *p = text;
          // The decoder moves p past what it understood, so whatever p points at afterwards is the
          // unparsed rest. The language set for Python wins over that of the current source when
          // there is one.
          sals = decode_location_text(
              &p, python_language() ? python_language() : current_source_language());
          rest = p;
        } else {
          source_position position;
          default_source_position(&position);
          sals.push_back(listing_position());
        }
      }))
    return nullptr;
  zekpy_ref locations;
  if (sals.empty()) {
    locations = zekpy_ref::new_reference(Py_None);
  } else {
    locations.reset(PyTuple_New(static_cast<Py_ssize_t>(sals.size())));
    if (!locations) return nullptr;
    for (size_t i = 0; i < sals.size(); ++i) {
      PyObject *sal = code_line_to_sal_object(sals[i]);
      if (!sal) return nullptr;
      // PyTuple_SET_ITEM takes over the reference to sal, so it is not dropped here. If a later
      // conversion fails, locations frees the tuple with its remaining slots still null, which
      // tuples allow.
      PyTuple_SET_ITEM(locations.get(), static_cast<Py_ssize_t>(i), sal);
    }
  }
  zekpy_ref unparsed;
  if (text && !rest.empty())
    unparsed.reset(PyUnicode_FromString(rest.c_str()));
  else
    unparsed = zekpy_ref::new_reference(Py_None);
  if (!unparsed) return nullptr;
  // PyTuple_Pack takes references of its own, so both holders can still release theirs on return.
  return PyTuple_Pack(2, unparsed.get(), locations.get());
}

PyObject *zekpy_target_wide_charset(PyObject *, PyObject *) {
  const char *name = nullptr;
  if (!zekpy_catch([&] { name = target_wide_charset_name(python_arch_or_selected()); }))
    return nullptr;
  // The name arrives as bytes in the host charset and is decoded strictly: a null error handler
  // makes a bad byte raise an exception.
  return PyUnicode_Decode(name, static_cast<Py_ssize_t>(std::strlen(name)), host_charset_name(),
                          nullptr);
}

PyObject *zekpy_string_to_argv(PyObject *, PyObject *args) {
  const char *text = nullptr;
  if (!PyArg_ParseTuple(args, "s", &text)) return nullptr;
  zekpy_ref list(PyList_New(0));
  // Empty text gives an empty list without calling the splitter. If the list could not be made,
  // release passes on null with the error already set.
  if (!list || !*text) return list.release();
  char **argv = build_argument_vector(text);
  if (!argv) return PyErr_NoMemory();
  // The vector ends with a null pointer and is owned here, so it has to be freed on the failure
  // path as well as after the loop. PyList_Append adds its own count, and item drops the one it
  // holds.
  for (char **a = argv; *a; ++a) {
    zekpy_ref item(PyUnicode_FromString(*a));
    if (!item || PyList_Append(list.get(), item.get()) < 0) {
      free_argument_vector(argv);
      return nullptr;
    }
  }
  free_argument_vector(argv);
  return list.release();
}

PyObject *zekpy_convenience_variable(PyObject *, PyObject *args) {
  const char *name = nullptr;
  if (!PyArg_ParseTuple(args, "s", &name)) return nullptr;
  value_ref v;
  if (!zekpy_catch([&] { v = convenience_variable(python_arch_or_selected(), name); }))
    return nullptr;
  // An empty value_ref means that the variable has no value, which is reported as None and not as
  // an error.
  if (!v) Py_RETURN_NONE;
  return zekpy_value_to_object(v);
}

PyObject *zekpy_set_convenience_variable(PyObject *, PyObject *args) {
  const char *name = nullptr;
  PyObject *obj = nullptr;
  if (!PyArg_ParseTuple(args, "sO", &name, &obj)) return nullptr;
  value_ref v;
  // None leaves v empty, and that empty value is what gets passed on. For other objects, a failed
  // conversion returns before the variable is touched.
  if (obj != Py_None && !(v = convert_value_from_python(obj))) return nullptr;
  if (!zekpy_catch([&] { set_convenience_variable(name, v); })) return nullptr;
  Py_RETURN_NONE;
}

PyObject *zekpy_target_charset(PyObject *, PyObject *) {
  const char *name = nullptr;
  if (!zekpy_catch([&] { name = target_charset_name(python_arch_or_selected()); })) return nullptr;
  return PyUnicode_Decode(name, static_cast<Py_ssize_t>(std::strlen(name)), host_charset_name(),
                          nullptr);
}

// A posted callable: one count of it, taken and dropped under the lock,
// since the main loop's queue copies and destroys it outside any guard.
class zekpy_event {
 public:
  // Takes its count without asking for the lock, so it must be called with the lock held, as
  // zekpy_post_event does.
  explicit zekpy_event(PyObject *callable) : m_callable(callable) { Py_INCREF(callable); }
  zekpy_event(const zekpy_event &other) : m_callable(other.m_callable) {
    PyGILState_STATE state = PyGILState_Ensure();
    Py_INCREF(m_callable);
    PyGILState_Release(state);
  }
  zekpy_event &operator=(const zekpy_event &) = delete;
  ~zekpy_event() {
    // The static list of deferred events is destroyed at process exit, when the interpreter may be
    // gone. Asking for the lock is not allowed then, so the count is simply left.
    if (!zekpy_globals().initialized) return;
    PyGILState_STATE state = PyGILState_Ensure();
    Py_DECREF(m_callable);
    PyGILState_Release(state);
  }
  void operator()() const;
  void run() const;

 private:
  PyObject *m_callable;
};

// Events that came due while the program ran: they run once it stops, so
// that none reads the target (and takes the place of the stop's reply)
// while it runs.
std::vector<zekpy_event> &deferred_events() {
  static std::vector<zekpy_event> events;
  return events;
}

// Sends the waiting events back through the main loop, where operator() checks again whether the
// program runs. One that finds it running is deferred once more.
void queue_deferred_events() {
  std::vector<zekpy_event> due;
  due.swap(deferred_events());
  for (zekpy_event &event : due) queue_on_main_thread(zekpy_event(event));
}

// At the stop, like the stop's own handlers: what they may not do (resume
// the program) is refused to these as well.
void run_deferred_events() {
  std::vector<zekpy_event> due;
  // Swapping first leaves the shared list empty, so an event deferred while these run goes into
  // the new list and does not disturb the vector being walked.
  due.swap(deferred_events());
  scoped_callback_hold hold("a Python posted event");
  // Calls run and not operator(), which could put the event back on the list instead of running
  // it.
  for (zekpy_event &event : due) event.run();
}

// Entry point for the main loop. With the program stopped the callable runs at once; otherwise a
// copy is stored, as the queue's own object does not outlive its turn, and one of two observers
// picks it up later.
void zekpy_event::operator()() const {
  // The observers are attached on the first deferral only, by way of a static initializer. Their
  // tokens are static as well, because the observers are registered by the tokens' addresses.
  if (program_executing()) {
    // The stop, or the prompt when the program went away otherwise.
    static const bool watching = [] {
      static const zek::observers::token stop_token, prompt_token;
      zek::observers::events.normal_stop.add_observer([](bpstat *, int) { run_deferred_events(); },
                                                      &stop_token);
      zek::observers::events.before_prompt.add_observer(
          [](const char *) {
            // A prompt can also appear while the program is still running; the list is then left
            // for a later stop or prompt. After an ordinary stop has emptied it, this finds
            // nothing to queue.
            if (!program_executing()) queue_deferred_events();
          },
          &prompt_token);
      return true;
    }();
    (void)watching;
    deferred_events().push_back(*this);
    return;
  }
  run();
}

// Errors end here, so one failing event does not keep the next from running. A Python exception is
// printed and a zek_exception is reported. The guard is built inside the try, which covers
// failures in choosing the architecture or language, and it is already released when the handler
// runs.
void zekpy_event::run() const {
  try {
    zekpy_enter guard(arch_handle::selected(), current_source_language());
    zekpy_ref result(PyObject_CallNoArgs(m_callable));
    if (!result) zekpy_print_stack();
  } catch (const zek_exception &ex) {
    report_exception(zek_stderr, ex);
  }
}

PyObject *zekpy_post_event(PyObject *, PyObject *args) {
  PyObject *callable = nullptr;
  if (!PyArg_ParseTuple(args, "O", &callable)) return nullptr;
  // Checked now, so that the error reaches the code that posted the object and not the main loop
  // later.
  if (!PyCallable_Check(callable)) {
    PyErr_SetString(PyExc_RuntimeError, "Posted event is not callable");
    return nullptr;
  }
  queue_on_main_thread(zekpy_event(callable));
  Py_RETURN_NONE;
}

// Breakpoints at every function whose name matches, made as zek.Breakpoint
// makes them; one that fails is reported and left out.
PyObject *zekpy_rbreak(PyObject *, PyObject *args, PyObject *kw) {
  static const char *keywords[] = {"regex", "minsyms", "throttle", "symtabs", nullptr};
  const char *regex = nullptr;
  PyObject *minsyms_obj = nullptr, *symtabs = nullptr;
  unsigned int throttle = 0;
  if (!PyArg_ParseTupleAndKeywords(args, kw, "s|O!IO", const_cast<char **>(keywords), &regex,
                                   &PyBool_Type, &minsyms_obj, &throttle, &symtabs))
    return nullptr;
  int minsyms = 0;
  if (minsyms_obj && (minsyms = PyObject_IsTrue(minsyms_obj)) < 0) return nullptr;

  std::vector<std::string> files;
  if (symtabs && symtabs != Py_None) {
    PyObject *iter = PyObject_GetIter(symtabs);
    if (!iter) return nullptr;
    // PyIter_Next returns null both at the end and on an error, which is why PyErr_Occurred is
    // asked after the loop. Each early return inside must drop iter and whatever else is held at
    // that point.
    while (PyObject *item = PyIter_Next(iter)) {
      PyObject *name = PyObject_GetAttrString(item, "filename");
      Py_DECREF(item);
      if (!name) {
        Py_DECREF(iter);
        return nullptr;
      }
      // A symtab whose filename is None adds nothing to the filter.
      if (name != Py_None) {
        std::string file;
        bool ok = zekpy_string_to_target(name, &file);
        if (!ok) {
          Py_DECREF(name);
          Py_DECREF(iter);
          return nullptr;
        }
        files.push_back(std::move(file));
      }
      Py_DECREF(name);
    }
    Py_DECREF(iter);
    if (PyErr_Occurred()) return nullptr;
  }

  std::vector<std::string> locations;
  if (!zekpy_catch([&] { locations = function_locations_matching(regex, files, minsyms != 0); }))
    return nullptr;
  // Every debug symbol counts; a minimal symbol only when asked for.
  if (throttle != 0 && locations.size() > throttle) {
    PyErr_SetString(PyExc_RuntimeError, "Number of breakpoints exceeds throttled maximum.");
    return nullptr;
  }

  PyObject *list = PyList_New(0);
  if (!list) return nullptr;
  for (const std::string &location : locations) {
    PyObject *bp = PyObject_CallFunction(reinterpret_cast<PyObject *>(zekpy_breakpoint_type()),
                                         "(s)", location.c_str());
    // Printing the error also clears it, so the loop can go on with no exception pending. The
    // returned list may thus be shorter than the list of locations.
    if (!bp) {
      zekpy_print_stack();
      continue;
    }
    int appended = PyList_Append(list, bp);
    // The list holds its own count after the append, so this one is dropped whether or not the
    // append worked.
    Py_DECREF(bp);
    if (appended < 0) {
      Py_DECREF(list);
      return nullptr;
    }
  }
  return list;
}

}  // namespace

// The table is static because Python's function objects keep pointers to its entries. Functions
// that take keywords have a third parameter, so they need both the zekpy_method wrapper and the
// METH_KEYWORDS flag, and the null row ends the table.
PyMethodDef *zekpy_module_methods() {
  static PyMethodDef methods[] = {
      {"history", zekpy_history, METH_VARARGS, "Get a value from history"},
      {"execute", zekpy_method(zekpy_execute), METH_VARARGS | METH_KEYWORDS,
       "execute (command [, from_tty] [, to_string]) -> [String]\nEvaluate command, a string, as a "
       "zek CLI command.  Optionally returns\na Python String containing the output of the command "
       "if to_string is\nset to True."},
      {"parse_and_eval", zekpy_parse_and_eval, METH_VARARGS,
       "parse_and_eval (String) -> Value.\nParse String as an expression, evaluate it, and return "
       "the result as a Value."},
      {"post_event", zekpy_post_event, METH_VARARGS, "Post an event into zek's event loop."},
      {"target_charset", zekpy_target_charset, METH_NOARGS,
       "target_charset () -> string.\nReturn the name of the current target charset."},
      {"lookup_type", zekpy_method(zekpy_lookup_type), METH_VARARGS | METH_KEYWORDS,
       "lookup_type (name [, block]) -> type\nReturn a Type corresponding to the given name."},
      {"default_visualizer", zekpy_default_visualizer, METH_VARARGS,
       "Find the default visualizer for a Value."},
      {"decode_line", zekpy_decode_line, METH_VARARGS,
       "decode_line (String) -> Tuple.  Decode a string argument the way\nthat 'break' or 'edit' "
       "does.  Return a tuple containing two elements.\nThe first element contains any unparsed "
       "portion of the String parameter\n(or None if the string was fully parsed).  The second "
       "element contains\na tuple that contains all the locations that match, represented "
       "as\nzek.Symtab_and_line objects (or None)."},
      {"target_wide_charset", zekpy_target_wide_charset, METH_NOARGS,
       "target_wide_charset () -> string.\nReturn the name of the current target wide charset."},
      {"rbreak", zekpy_method(zekpy_rbreak), METH_VARARGS | METH_KEYWORDS,
       "rbreak (Regex) -> List.\nReturn a Tuple containing zek.Breakpoint objects that match the "
       "given Regex."},
      {"string_to_argv", zekpy_string_to_argv, METH_VARARGS,
       "string_to_argv (String) -> Array.\nParse String and return an argv-like array.\nArguments "
       "are separate by spaces and may be quoted."},
      {"convenience_variable", zekpy_convenience_variable, METH_VARARGS,
       "convenience_variable (NAME) -> value.\nReturn the value of the convenience variable "
       "$NAME,\nor None if not set."},
      {"set_convenience_variable", zekpy_set_convenience_variable, METH_VARARGS,
       "convenience_variable (NAME, VALUE) -> None.\nSet the value of the convenience variable "
       "$NAME."},
      {"write", zekpy_method(zekpy_write), METH_VARARGS | METH_KEYWORDS,
       "Write a string using zek's filtered stream."},
      {"flush", zekpy_method(zekpy_flush), METH_VARARGS | METH_KEYWORDS,
       "Flush zek's filtered stdout stream."},
      {nullptr, nullptr, 0, nullptr},
  };
  return methods;
}

// Registers a reset hook that empties the deferred list, so that callables waiting for a stop do
// not carry over into the next session. Clearing destroys the events, and each takes the
// interpreter lock to drop its count.
void _install_py_module() {
  // A fresh session has none.
  register_session_reset([] { deferred_events().clear(); });
}
