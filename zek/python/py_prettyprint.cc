// Pretty-printers written in Python: finding the printer of a value in the
// object files', the program space's and the package's lists, printing a
// value through its "to_string", "children" and "display_hint", and the
// printer operations dynamic variable objects use.
#include <cstdint>
#include <cstring>
#include <string>

#include "zek/api/extension_values.h"
#include "zek/api/languages.h"
#include "zek/api/threads.h"
#include "zek/api/styles.h"
#include "zek/api/types.h"
#include "zek/api/value_ref.h"
#include "zek/python/extension_lang.h"
#include "zek/python/python_internal.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// How the "to_string" step went, which steers the children step. With none nothing was printed, so
// the children open with "{"; with ok they follow the text as " = {"; with error the failure is
// already reported and the children are skipped.
enum class string_repr_result { none, error, ok };

// The first printer of LIST for VALUE: a new reference, None, or null
// with the Python error.
PyObject *search_pp_list(PyObject *list, PyObject *value) {
  // The size is read once. If a called entry shortens the list, a later PyList_GetItem fails with
  // an index error, and that ends the search with null.
  Py_ssize_t n = PyList_Size(list);
  for (Py_ssize_t i = 0; i < n; ++i) {
    PyObject *function = PyList_GetItem(list, i);
    if (!function) return nullptr;
    // An entry without an "enabled" attribute counts as enabled. A failure in reading the
    // attribute or its truth value ends the whole search instead of passing on to the next entry.
    if (PyObject_HasAttrString(function, "enabled")) {
      zekpy_ref attr(PyObject_GetAttrString(function, "enabled"));
      if (!attr) return nullptr;
      int enabled = PyObject_IsTrue(attr.get());
      if (enabled < 0) return nullptr;
      if (!enabled) continue;
    }
    zekpy_ref printer(PyObject_CallOneArg(function, value));
    if (!printer) return nullptr;
    // The first answer other than None wins, so list order is priority order and later entries are
    // not called.
    if (printer.get() != Py_None) return printer.release();
  }
  Py_RETURN_NONE;
}

// Searches the "pretty_printers" list of a file or space object.
PyObject *search_object_list(PyObject *owner, PyObject *value) {
  zekpy_ref list(PyObject_GetAttrString(owner, "pretty_printers"));
  if (!list) return nullptr;
  // A "pretty_printers" that is not a list counts as empty, so the caller goes on to its next
  // place.
  if (!PyList_Check(list.get())) Py_RETURN_NONE;
  return search_pp_list(list.get(), value);
}

// The printer's "to_string": a str, lazy string or None as the result
// (new reference), or null with *replacement set to the value it gave.
PyObject *pretty_print_one_value(PyObject *printer, value_ref *replacement) {
  // Cleared first, so that after a null return a set *replacement means a value and an empty one
  // means a pending Python error. Callers tell the two cases apart this way.
  replacement->reset();
  PyObject *result = nullptr;
  try {
    // A printer without "to_string" gives the same result as one whose method returns None.
    if (!PyObject_HasAttrString(printer, "to_string")) Py_RETURN_NONE;
    result = PyObject_CallMethod(printer, "to_string", nullptr);
    // Anything else, such as a number or a zek.Value, is converted. The Python object is then
    // released and the result becomes null, which sends the caller to *replacement. A conversion
    // that fails leaves both empty.
    if (result && !zekpy_is_string(result) && !zekpy_is_lazy_string(result) && result != Py_None) {
      *replacement = convert_value_from_python(result);
      Py_DECREF(result);
      result = nullptr;
    }
  } catch (const zek_exception &ex) {
    zekpy_exception_to_python(ex);
    // The conversion can throw while the method's result is still held, so its reference is
    // dropped here.
    Py_XDECREF(result);
    result = nullptr;
  }
  return result;
}

// The pending error on STREAM: a memory error in the value's place, any
// other through "print-stack".
void print_stack_unless_memory_error(ui_file *stream) {
  if (!PyErr_ExceptionMatches(zekpy_globals().zek_memory_error)) {
    zekpy_print_stack();
    return;
  }
  // Takes the error out of Python, so nothing stays pending when the text goes into the output. If
  // even the message can't be made into text, that second error is cleared and the form without a
  // message is printed.
  zekpy_err_fetch fetched;
  std::string message;
  if (!fetched.to_string(&message)) {
    PyErr_Clear();
    message.clear();
  }
  if (message.empty())
    puts_styled_paged("<error reading variable>", style_of(text_style::metadata), stream);
  else
    printf_styled_paged(stream, style_of(text_style::metadata), "<error reading variable: %s>",
                        message.c_str());
}

// A missing method, a result that is not a string and a failing call all give an empty hint.
// Failures are printed here, so no Python error is left pending and the value still prints, only
// without special layout.
std::string display_hint_of(PyObject *printer) {
  if (!PyObject_HasAttrString(printer, "display_hint")) return {};
  zekpy_ref hint(PyObject_CallMethod(printer, "display_hint", nullptr));
  std::string text;
  if (hint && zekpy_is_string(hint.get())) {
    if (!zekpy_string_to_host(hint.get(), &text)) {
      zekpy_print_stack();
      text.clear();
    }
  } else if (!hint) {
    zekpy_print_stack();
  }
  return text;
}

// Prints the string from target memory without making a Python str of it. The caller's options are
// copied because address printing is turned off for the string alone, and an empty encoding is
// passed on as null.
void print_lazy_string(PyObject *lazy, ui_file *stream, const print_settings &options) {
  uint64_t address;
  type_ref elt;
  long long length;
  std::string encoding;
  zekpy_extract_lazy_string(lazy, &address, &elt, &length, &encoding);
  print_settings local = options;
  local.set(print_flag::addresses, false);
  print_target_string(elt, encoding.empty() ? nullptr : encoding.c_str(), address,
                      static_cast<int>(length), stream, local);
}

// A replacement value is printed at its printer's own depth, so a printer
// whose to_string gives back its value would nest without end.
constexpr int max_replacement_nesting = 64;
// Counts the replacement values being printed right now, across nested calls on the stack. It is a
// function static, so recursion through value_ref::print sees the same counter.
int &replacement_nesting() {
  static int depth = 0;
  return depth;
}

// Prints what "to_string" gave in one of three ways: a lazy string from target memory, a str as
// text, or a replacement value through the ordinary value printer, which may find a printer again
// and come back here.
string_repr_result print_string_repr(PyObject *printer, const std::string &hint, ui_file *stream,
                                     int recurse, const print_settings &options,
                                     const language_defn *language, arch_handle arch) {
  value_ref replacement;
  zekpy_ref result(pretty_print_one_value(printer, &replacement));
  if (result) {
    if (result.get() == Py_None) return string_repr_result::none;
    if (zekpy_is_lazy_string(result.get())) {
      print_lazy_string(result.get(), stream, options);
      return string_repr_result::ok;
    }
    std::string bytes;
    if (!zekpy_string_to_target(result.get(), &bytes)) {
      print_stack_unless_memory_error(stream);
      return string_repr_result::error;
    }
    // The "string" hint sends the bytes, with their count, through the language's own string
    // printer as an array of characters. Without it the text goes out as it stands.
    if (hint == "string")
      print_language_string(language, stream, arch_builtin_type(arch, builtin_kind::character),
                            reinterpret_cast<const uint8_t *>(bytes.data()),
                            static_cast<unsigned>(bytes.size()), options);
    else
      puts_paged(bytes.c_str(), stream);
    return string_repr_result::ok;
  }
  // The check comes before the increment, so depths 0 to 63 pass and 64 replacements can be
  // nested; the 65th becomes a RuntimeError. Dropping the replacement makes the code fall through
  // to the error report at the end.
  if (replacement && replacement_nesting() >= max_replacement_nesting) {
    PyErr_Format(PyExc_RuntimeError, "Pretty-printer replacement values nest more than %d deep.",
                 max_replacement_nesting);
    replacement.reset();
  }
  if (replacement) {
    print_settings local = options;
    local.set(print_flag::addresses, false);
    ++replacement_nesting();
    // Undoes the increment on an exception as well; otherwise one failed print would use up part
    // of the limit for later ones.
    scope_exit unnest([] { --replacement_nesting(); });
    // The same recurse is passed on, not recurse + 1, because the replacement stands in for the
    // value itself and should be indented like it.
    replacement.print(stream, local, language, recurse);
    return string_repr_result::ok;
  }
  print_stack_unless_memory_error(stream);
  return string_repr_result::error;
}

// Walks the (name, value) pairs of "children" and lays them out by hint. A map takes its children
// in twos, key then value: k1, v1, k2, v2 print as "{[k1] = v1, [k2] = v2}". An array leaves out
// the names, and other hints print "name = value".
void print_children(PyObject *printer, const std::string &hint, ui_file *stream, int recurse,
                    const print_settings &options, const language_defn *language, bool is_py_none) {
  if (!PyObject_HasAttrString(printer, "children")) return;
  bool is_map = hint == "map";
  bool is_array = hint == "array";
  zekpy_ref children(PyObject_CallMethod(printer, "children", nullptr));
  if (!children) {
    print_stack_unless_memory_error(stream);
    return;
  }
  zekpy_ref iter(PyObject_GetIter(children.get()));
  if (!iter) {
    print_stack_unless_memory_error(stream);
    return;
  }
  bool pretty = options.pretty(is_array);
  // Children sit one level deeper than the closing brace. At recurse 1 they are indented by four
  // spaces and the brace by two.
  std::string indent(2 + 2 * recurse, ' ');
  bool done = false;
  unsigned i = 0;
  // The limit counts children, not map entries, so a limit of 4 shows two key and value pairs.
  for (; i < options.max_elements(); ++i) {
    zekpy_ref item(PyIter_Next(iter.get()));
    if (!item) {
      // PyIter_Next returns null both at the end and on failure; only a pending error tells them
      // apart. Just the clean end sets done, so an error or a reached limit gives the closing
      // "...".
      if (PyErr_Occurred())
        print_stack_unless_memory_error(stream);
      else
        done = true;
      break;
    }
    if (!PyTuple_Check(item.get()) || PyTuple_Size(item.get()) != 2) {
      PyErr_SetString(PyExc_TypeError, "Result of children iterator not a tuple of two elements.");
      zekpy_print_stack();
      continue;
    }
    // Both pointers are borrowed from the tuple, so they may be used only while item is alive,
    // that is, within this pass of the loop.
    const char *name = nullptr;
    PyObject *child = nullptr;
    if (!PyArg_ParseTuple(item.get(), "sO", &name, &child)) {
      if (zekpy_print_errors_p()) puts_unpaged("Bad result from children iterator.\n", zek_stderr);
      zekpy_print_stack();
      continue;
    }
    // In a map the odd positions are values. They follow "] = " on the same line, so they get no
    // comma, line break or name of their own.
    bool map_value = is_map && i % 2 == 1;
    if (i == 0)
      puts_paged(is_py_none ? "{" : " = {", stream);
    else if (!map_value)
      puts_paged(pretty ? "," : ", ", stream);
    // Summary mode stops at the first child, so a container with children shows only "{...}" after
    // its text, and an empty one shows no braces.
    if (options.flag(print_flag::summary)) {
      puts_paged("...", stream);
      puts_paged("}", stream);
      return;
    }
    if (!map_value) {
      if (pretty) {
        puts_paged("\n", stream);
        puts_paged(indent.c_str(), stream);
      } else {
        mark_wrap_point(indent.c_str());
      }
      if (is_map)
        puts_paged("[", stream);
      else if (is_array) {
        if (options.flag(print_flag::array_indexes)) printf_paged(stream, "[%u] = ", i);
      } else {
        puts_paged(name, stream);
        puts_paged(" = ", stream);
      }
    }
    if (zekpy_is_lazy_string(child)) {
      print_lazy_string(child, stream, options);
    } else if (zekpy_is_string(child)) {
      std::string text;
      if (zekpy_string_to_host(child, &text))
        puts_paged(text.c_str(), stream);
      else
        zekpy_print_stack();
    } else {
      value_ref v = convert_value_from_python(child);
      if (!v) {
        zekpy_print_stack();
        // The Python error is printed first, since raise_error leaves this function and the
        // printing of the whole value with its own message.
        raise_error("Error while executing Python code.");
      }
      print_settings local = options;
      // A key is printed one level deeper but should not use up the depth limit, so its limit is
      // raised by one. The value -1 is left alone because adding one would make it 0, and
      // INT32_MAX because the sum would overflow.
      if (is_map && i % 2 == 0 && local.max_depth() != -1 && local.max_depth() != INT32_MAX)
        local.set_max_depth(local.max_depth() + 1);
      v.print(stream, local, language, recurse + 1);
    }
    if (is_map && i % 2 == 0) puts_paged("] = ", stream);
  }
  // The opening brace is printed with child 0, so a container without children has nothing to
  // close and shows only its "to_string" text.
  if (i > 0) {
    if (!done) {
      if (pretty) {
        puts_paged("\n", stream);
        puts_paged(indent.c_str(), stream);
      }
      puts_paged("...", stream);
    }
    if (pretty) {
      puts_paged("\n", stream);
      std::string closing(2 * recurse, ' ');
      puts_paged(closing.c_str(), stream);
    }
    puts_paged("}", stream);
  }
}

// Returns false to have the caller print the value in the ordinary way, and true once the output
// is taken care of here, even if the printer failed partway. The value to print is the part of
// whole that has type t and starts at embedded_offset.
bool python_apply_val_pretty_printer(type_ref t, long embedded_offset, uint64_t, ui_file *stream,
                                     int recurse, const value_ref &whole,
                                     const print_settings &options, const language_defn *language) {
  if (!whole || !zekpy_globals().initialized) return false;
  whole.fetch();
  // A printer would have to read the contents, so a value whose bytes are not all available is
  // left to the ordinary printing.
  if (!whole.bytes_available(embedded_offset, static_cast<int64_t>(t.size()))) return false;
  arch_handle arch = t.arch();
  zekpy_enter guard(arch, language);
  value_ref component;
  scoped_callback_hold hold("a Python pretty-printer");
  try {
    component = whole.component_at(t, embedded_offset);
  } catch (const zek_exception &ex) {
    // The failure becomes a pending Python error and component stays empty, so the check on
    // value_object below reports it like a failed conversion.
    zekpy_exception_to_python(ex);
  }
  zekpy_ref value_object(component ? zekpy_value_to_object(component) : nullptr);
  // A failure is reported here and the value printed as if no printer
  // applied.
  if (!value_object) {
    print_stack_unless_memory_error(stream);
    return false;
  }
  zekpy_ref printer(zekpy_find_pretty_printer(value_object.get()));
  if (!printer) {
    print_stack_unless_memory_error(stream);
    return false;
  }
  if (printer.get() == Py_None) return false;
  // Tested only after a printer was found, so values without one leave the depth limit to the
  // caller. Returning true keeps the caller from printing the value a second time.
  if (print_depth_exceeded(stream, recurse, options, language)) return true;
  std::string hint = display_hint_of(printer.get());
  string_repr_result outcome =
      print_string_repr(printer.get(), hint, stream, recurse, options, language, arch);
  if (outcome != string_repr_result::error)
    print_children(printer.get(), hint, stream, recurse, options, language,
                   outcome == string_repr_result::none);
  // Picks up an error that the steps above left pending, while the guard is still in place.
  if (PyErr_Occurred()) print_stack_unless_memory_error(stream);
  return true;
}

// ---------------------------------------------------------------------------
// Dynamic variable objects.

PyObject *as_py(ext_object *o) { return reinterpret_cast<PyObject *>(o); }
// Both casts only change the pointer type. No reference is taken or dropped, so ownership stays as
// the surrounding code has it.
ext_object *as_ext(PyObject *o) { return reinterpret_cast<ext_object *>(o); }

// Enters Python with the variable object's own language and architecture. A null var, or one
// without an architecture, falls back to the selected architecture.
zekpy_enter enter_for_varobj(varobj *var) {
  const language_defn *language = var ? variable_object_language(var) : current_source_language();
  arch_handle arch = var ? variable_object_arch(var) : arch_handle();
  return zekpy_enter(arch ? arch : arch_handle::selected(), language);
}

// Feeds a printer's children to a variable object one at a time. It takes over the iterator
// reference it is given, but only points to var, which must therefore outlive it.
class py_varobj_iter : public script_children {
 public:
  py_varobj_iter(varobj *var, PyObject *iter) : m_var(var), m_iter(iter) {}
  ~py_varobj_iter() override {
    if (!zekpy_globals().initialized) {
      // Once Python is shut down the reference can't be dropped any more, so it is let go without
      // touching the object.
      m_iter.release();
      return;
    }
    zekpy_enter guard = enter_for_varobj(m_var);
    // Dropped by hand because members are destroyed after the body, when guard is already gone and
    // Python may no longer be touched.
    m_iter.reset(nullptr);
  }

  // Returns false at the end of the children, after an error that was printed, or when Python is
  // shut down. The guard is declared before the references so that they are released while it
  // still holds.
  bool next(std::string *child_name, value_ref *child_value) override {
    if (!zekpy_globals().initialized) return false;
    zekpy_enter guard = enter_for_varobj(m_var);
    zekpy_ref item(PyIter_Next(m_iter.get()));
    if (!item) {
      if (!PyErr_Occurred()) return false;
      if (!PyErr_ExceptionMatches(zekpy_globals().zek_memory_error)) {
        zekpy_print_stack();
        return false;
      }
      zekpy_err_fetch fetched;
      std::string message;
      if (!fetched.to_string(&message)) {
        zekpy_print_stack();
        return false;
      }
      std::string name = "<error at " + std::to_string(m_next_raw_index++) + ">";
      // Unreadable memory doesn't end the list silently: the failure becomes a child of its own,
      // with the error message as its string value, and goes through the same unpacking as a real
      // one.
      item.reset(Py_BuildValue("(ss)", name.c_str(), message.c_str()));
      if (!item) {
        zekpy_print_stack();
        return false;
      }
    }
    const char *name = nullptr;
    PyObject *child = nullptr;
    if (!PyArg_ParseTuple(item.get(), "sO", &name, &child)) {
      zekpy_print_stack();
      raise_error("Invalid item from the child list");
    }
    *child_name = name;
    value_ref v = convert_value_from_python(child);
    if (!v)
      zekpy_print_stack();
    else
      *child_value = v.detached();
    ++m_next_raw_index;
    return true;
  }

 private:
  varobj *m_var;
  zekpy_ref m_iter;
  int m_next_raw_index = 0;
};

bool varobj_initialized() { return zekpy_globals().initialized; }

// A failed operation's Python error, kept past its entry guard (which would
// report it as unhandled) until the variable objects ask for it.
struct carried_error {
  // Owned references, all null when nothing is stored.
  PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
};
carried_error &carried() {
  static carried_error c;
  return c;
}
// Must run while the caller's entry guard is alive, as it does inside their return expressions.
// Only one error is kept: a new failure releases the stored one and takes its place. A result that
// is not null passes through with its reference.
ext_object *carry_failure(PyObject *result) {
  if (!result && PyErr_Occurred()) {
    carried_error &c = carried();
    Py_XDECREF(c.type);
    Py_XDECREF(c.value);
    Py_XDECREF(c.traceback);
    PyErr_Fetch(&c.type, &c.value, &c.traceback);
  }
  return as_ext(result);
}

ext_object *varobj_evaluate_in_main(const char *text) {
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  // The module and its dictionary are both borrowed references, which is why neither is wrapped in
  // a zekpy_ref.
  PyObject *main_module = PyImport_AddModule("__main__");
  if (!main_module) return carry_failure(nullptr);
  PyObject *globals = PyModule_GetDict(main_module);
  // Py_eval_input accepts a single expression, so a statement such as "x = 1" fails with a syntax
  // error. The main module's dictionary serves as globals and locals, so names defined by scripts
  // are visible.
  return carry_failure(PyRun_String(text, Py_eval_input, globals, globals));
}

ext_object *varobj_call_constructor(ext_object *constructor, const value_ref &v) {
  zekpy_enter guard(v.arch(), current_source_language());
  zekpy_ref object(zekpy_value_to_object(v.duplicate()));
  if (!object) return carry_failure(nullptr);
  return carry_failure(PyObject_CallOneArg(as_py(constructor), object.get()));
}

ext_object *varobj_default_printer(const value_ref &v) {
  zekpy_enter guard(v.arch(), current_source_language());
  value_ref copy;
  // Copying the value can raise the debugger's own exception; caught here, it ends up as a carried
  // error and a null result like the other failures.
  if (!zekpy_catch([&] { copy = v.duplicate(); })) return carry_failure(nullptr);
  zekpy_ref object(zekpy_value_to_object(copy));
  if (!object) return carry_failure(nullptr);
  return carry_failure(zekpy_find_pretty_printer(object.get()));
}

bool varobj_has_method(ext_object *printer, const char *name) {
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  return PyObject_HasAttrString(as_py(printer), name);
}

// True with *has_text set means text; true with *replacement set means a value to show instead;
// true with neither means "to_string" is missing or gave None. False means the error has been
// printed.
bool varobj_apply_printer(ext_object *printer, std::string *text, bool *has_text,
                          value_ref *replacement) {
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  *has_text = false;
  zekpy_ref result(pretty_print_one_value(as_py(printer), replacement));
  if (!result) {
    if (*replacement) return true;
    print_stack_unless_memory_error(zek_stdout);
    return false;
  }
  if (result.get() == Py_None) return true;
  if (zekpy_is_lazy_string(result.get())) {
    // A lazy string is turned into the value it stands for, so the variable object gets a
    // replacement value and no text.
    zekpy_ref v(PyObject_CallMethod(result.get(), "value", nullptr));
    value_ref lazy = v ? zekpy_object_to_value(v.get()) : value_ref();
    if (!lazy) {
      zekpy_print_stack();
      return false;
    }
    *replacement = lazy;
    return true;
  }
  if (!zekpy_string_to_host(result.get(), text)) {
    zekpy_print_stack();
    return false;
  }
  *has_text = true;
  return true;
}

std::string varobj_display_hint(ext_object *printer) {
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  return display_hint_of(as_py(printer));
}

// Returns null for a printer without "children". A method that fails, or a result that can't be
// iterated, prints the Python error and then raises, so null is not mistaken for failure.
std::unique_ptr<script_children> varobj_child_iterator(varobj *var, ext_object *printer) {
  zekpy_enter guard = enter_for_varobj(var);
  if (!PyObject_HasAttrString(as_py(printer), "children")) return nullptr;
  zekpy_ref children(PyObject_CallMethod(as_py(printer), "children", nullptr));
  if (!children) {
    zekpy_print_stack();
    raise_error("Null value returned for children");
  }
  zekpy_ref iter(PyObject_GetIter(children.get()));
  if (!iter) {
    zekpy_print_stack();
    raise_error("Could not get children iterator");
  }
  return std::make_unique<py_varobj_iter>(var, iter.release());
}

void varobj_incref(ext_object *o) {
  // Callers hold no entry guard here, and a reference count may be changed only with the
  // interpreter lock held.
  PyGILState_STATE state = PyGILState_Ensure();
  Py_INCREF(as_py(o));
  PyGILState_Release(state);
}

void varobj_decref(ext_object *o) {
  // After Python is shut down there is no interpreter to release the object in, so the reference
  // is simply abandoned.
  if (!zekpy_globals().initialized) return;
  PyGILState_STATE state = PyGILState_Ensure();
  Py_DECREF(as_py(o));
  PyGILState_Release(state);
}

void varobj_print_error() {
  zekpy_enter guard(arch_handle::selected(), current_source_language());
  carried_error &c = carried();
  if (!c.type) return;
  // PyErr_Restore takes over the three references, so the stored pointers are cleared without
  // releasing them; a later call then finds nothing to print.
  PyErr_Restore(c.type, c.value, c.traceback);
  c = carried_error();
  zekpy_print_stack();
}

}  // namespace

// Searches from the most specific place to the most general: each object file, the program space,
// then the package. The first printer found ends the search, and so does a Python error from a
// list. The result is a new reference, None when nothing applies, or null with the error set.
PyObject *zekpy_find_pretty_printer(PyObject *value) {
  for (object_file of : program_space_handle::selected().objfiles()) {
    zekpy_ref owner(objfile_to_objfile_object(of));
    if (!owner) {
      // An object file that can't be given its Python object is passed over, so it doesn't hide
      // printers registered elsewhere.
      PyErr_Clear();
      continue;
    }
    zekpy_ref printer(search_object_list(owner.get(), value));
    if (!printer || printer.get() != Py_None) return printer.release();
  }
  zekpy_ref space(pspace_to_pspace_object(program_space_handle::selected()));
  if (!space) return nullptr;
  zekpy_ref printer(search_object_list(space.get(), value));
  if (!printer || printer.get() != Py_None) return printer.release();
  PyObject *package = zekpy_globals().zek_python_module;
  if (!package || !PyObject_HasAttrString(package, "pretty_printers")) Py_RETURN_NONE;
  zekpy_ref list(PyObject_GetAttrString(package, "pretty_printers"));
  if (!list) {
    PyErr_Clear();
    Py_RETURN_NONE;
  }
  if (!PyList_Check(list.get())) Py_RETURN_NONE;
  return search_pp_list(list.get(), value);
}

PyObject *zekpy_default_visualizer(PyObject *, PyObject *args) {
  PyObject *object = nullptr;
  if (!PyArg_ParseTuple(args, "O", &object)) return nullptr;
  if (!zekpy_is_value_object(object)) {
    PyErr_SetString(PyExc_TypeError, "Argument must be a zek.Value.");
    return nullptr;
  }
  return zekpy_find_pretty_printer(object);
}

namespace {

// Python's answers for values: its printers, printer objects, method
// workers and the values it keeps past their object files.
class python_extension_language final : public value_extension {
 public:
  bool initialized() override { return varobj_initialized(); }
  bool start() override { return zekpy_ensure_started(); }
  // Gives out None without adding a reference; a caller that keeps it must take one through
  // incref.
  ext_object *none() override { return as_ext(Py_None); }
  ext_object *evaluate_in_main(const char *text) override { return varobj_evaluate_in_main(text); }
  ext_object *call_constructor(ext_object *constructor, const value_ref &v) override {
    return varobj_call_constructor(constructor, v);
  }
  ext_object *default_varobj_printer(const value_ref &v) override {
    return varobj_default_printer(v);
  }
  bool has_method(ext_object *printer, const char *name) override {
    return varobj_has_method(printer, name);
  }
  bool apply_varobj_printer(ext_object *printer, std::string *text, bool *has_text,
                            value_ref *replacement) override {
    return varobj_apply_printer(printer, text, has_text, replacement);
  }
  std::string printer_display_hint(ext_object *printer) override {
    return varobj_display_hint(printer);
  }
  std::unique_ptr<script_children> children(varobj *var, ext_object *printer) override {
    return varobj_child_iterator(var, printer);
  }
  void incref(ext_object *object) override { varobj_incref(object); }
  void decref(ext_object *object) override { varobj_decref(object); }
  void print_error() override { varobj_print_error(); }
  bool apply_val_pretty_printer(type_ref t, long embedded_offset, uint64_t address, ui_file *stream,
                                int recurse, const value_ref &val, const print_settings &options,
                                const language_defn *language) override {
    return python_apply_val_pretty_printer(t, embedded_offset, address, stream, recurse, val,
                                           options, language);
  }
  void preserve_values(object_file of, htab *copied_types) override {
    zekpy_preserve_values(of, copied_types);
  }
  void matching_methods(type_ref obj_type, const char *name,
                        std::vector<std::unique_ptr<script_method>> *methods) override {
    collect_xmethod_workers(obj_type, name, methods);
  }
};

}  // namespace

void zekpy_install_extension_language() {
  // Static because its address is handed to install_value_extension and must stay valid after this
  // function returns.
  static python_extension_language answers;
  install_value_extension(&answers);
}

void _install_py_prettyprint() {
  // A session reset starts the nesting count at zero again, so a count left over from interrupted
  // printing can't eat into the limit.
  register_session_reset([] { replacement_nesting() = 0; });
}
