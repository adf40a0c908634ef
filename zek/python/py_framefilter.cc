// Frame filters: the package's "zek.frames.execute_frame_filters" gives
// frame decorators, printed here through the caller's output builder so
// that the backtrace and the machine interface make their usual records
// from what the decorators say.
#include <string>
#include <unordered_set>

#include "zek/api/frames.h"
#include "zek/api/languages.h"
#include "zek/api/symbols.h"
#include "zek/api/styles.h"
#include "zek/api/symbol_handles.h"
#include "zek/api/types.h"
#include "zek/api/value_ref.h"
#include "zek/python/extension_lang.h"
#include "zek/python/python_internal.h"
#include "zek/support/annotate.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "vof/arch.h"
#include "zeksupport/errors.h"

// Turns the frame decorators that Python frame filters hand back into printed backtrace records.
// zekpy_apply_frame_filter gets an iterator from the Python side and passes the items to
// print_one, which guards py_print_frame; that function writes level, address, function,
// arguments, source position and locals in this order, then calls itself for elided frames. Inside
// the namespace a failure travels as a bt_failure exception with the Python error still pending,
// and print_one turns it into a status. One levels_printed set is shared by the whole run, so a
// frame level already shown is not numbered again.
static const char zek_source_file[] = "python/py-framefilter";

namespace {

using levels_printed = std::unordered_set<int>;

// A failure of the decorator being printed; its Python error is pending.
struct bt_failure {};

// Ends the decorator being printed when ok is false. The Python error has to be set before the
// call, because bt_failure carries no message of its own.
void check(bool ok) {
  if (!ok) throw bt_failure{};
}

// Passes a new reference through, or throws when a Python call gave null. It leaves the count
// alone, so the result still has to go into a zekpy_ref.
PyObject *checked(PyObject *o) {
  check(o != nullptr);
  return o;
}

// Takes a zek.Value by its address and other objects through Python's int conversion, masked to 64
// bits: -1 becomes 0xffffffffffffffff and 2**64 + 5 becomes 5, with no overflow error.
bool address_from_python(PyObject *obj, CORE_ADDR *address) {
  if (zekpy_is_value_object(obj)) {
    return zekpy_catch([&] { *address = zekpy_object_to_value(obj).as_address(); });
  }
  zekpy_ref number(PyNumber_Long(obj));
  if (!number) return false;
  *address = PyLong_AsUnsignedLongLongMask(number.get());
  return !PyErr_Occurred();
}

// The iterator of a decorator method's result: None when the method is
// missing or gave None, null on failure.
PyObject *get_py_iter_from_func(PyObject *filter, const char *name) {
  // None is a real object here, so callers must compare the result with Py_None before they
  // iterate over it.
  if (!PyObject_HasAttrString(filter, name)) Py_RETURN_NONE;
  zekpy_ref result(PyObject_CallMethod(filter, name, nullptr));
  if (!result || result.get() == Py_None) return result.release();
  return PyObject_GetIter(result.get());
}

// One argument or local as the decorator describes it. sym stays empty when symbol() gave a plain
// string, and val stays empty when value() is missing or gave None; an item with both empty cannot
// be printed.
struct sym_item {
  std::string name;
  symbol_ref sym;
  const language_defn *language = nullptr;
  value_ref val;
};

// A string gives just a name and the language from python_language(). A zek.Symbol also fills sym,
// from which the frame can later supply a value when the item brings none.
void extract_sym(PyObject *item, sym_item *out) {
  zekpy_ref result(checked(PyObject_CallMethod(item, "symbol", nullptr)));
  if (zekpy_is_string(result.get())) {
    check(zekpy_string_to_host(result.get(), &out->name));
    out->language = python_language();
  } else if (zekpy_is_symbol_object(result.get())) {
    symbol_ref sym = zekpy_symbol_of(result.get());
    if (!sym) {
      PyErr_SetString(PyExc_RuntimeError, "Symbol is invalid.");
      throw bt_failure{};
    }
    out->sym = sym;
    // The linkage name is used only when demangled printing is off and the symbol has one.
    out->name = print_demangled_names() || !sym.linkage_name() ? sym.name() : sym.linkage_name();
    out->language = sym.listing_language();
  } else {
    PyErr_SetString(PyExc_RuntimeError,
                    "Unexpected value.  Expecting a zek.Symbol or a Python string.");
    throw bt_failure{};
  }
}

void extract_value(PyObject *item, sym_item *out) {
  if (!PyObject_HasAttrString(item, "value")) return;
  zekpy_ref v(checked(PyObject_CallMethod(item, "value", nullptr)));
  // None counts as no value, just like a missing method, and the callers then read the symbol in
  // the frame.
  if (v.get() == Py_None) return;
  out->val = convert_value_from_python(v.get());
  check(static_cast<bool>(out->val));
}

// Under the machine interface only arguments (or only locals) of the
// classes that have values are listed.
bool mi_should_skip(ui_out *out, const sym_item &item, bool want_args) {
  // Items named by a plain string have no class to test, so they are never skipped, and the
  // command line lists whatever the decorator gives.
  if (!out->is_mi_like_p() || !item.sym) return false;
  return !item.sym.listed_by_frames() || item.sym.is_argument() != want_args;
}

void print_type_field(ui_out *out, const value_ref &v) {
  string_file stb;
  stb.write_string(v.type().text().c_str());
  out->stream_field("type", stb);
}

// Writes the value field or nothing: none asks for no values, and mi_simple leaves out a value
// whose simple_listed() is false. In that last case the type field written by the caller still
// tells the reader what the variable is.
void py_print_value(ui_out *out, const value_ref &shown, const print_settings &settings, int indent,
                    frame_values args_type, const language_defn *language) {
  if (args_type == frame_values::none) return;
  if (args_type == frame_values::mi_simple && !shown.simple_listed()) return;
  string_file stb;
  shown.print(&stb, settings, language, indent);
  out->stream_field("value", stb);
}

// Prints one argument from one of two sources. With fa null, it is described by name, fv and
// language; with fa set these three are ignored, and name, value and language come from the
// listed_argument.
void py_print_single_arg(ui_out *out, const std::string &name, const listed_argument *fa,
                         const value_ref &fv, const print_settings &opts, frame_values args_type,
                         bool print_args_field, const language_defn *language) {
  value_ref v = fv;
  if (fa) {
    // Neither a value nor an error means there is nothing to show, and returning here keeps an
    // empty tuple out of the output.
    if (!fa->val && !fa->has_error) return;
    language = fa->sym.language();
    v = fa->val;
  }
  bool open_tuple = out->is_mi_like_p() && (args_type != frame_values::none || print_args_field);
  if (open_tuple) out->open_level(ui_out_type_tuple, nullptr);
  annotation_arg_begin();
  if (fa) {
    string_file stb;
    stb.write_string(fa->sym.print_name());
    // The compact form shows two names for one value: for x it writes x=x@entry, and with the =
    // below and a value of 5 the line reads x=x@entry=5. The entry_only form reads x@entry=5.
    if (fa->form == entry_value_form::compact) {
      stb.write_string("=");
      stb.write_string(fa->sym.print_name());
    }
    if (fa->form == entry_value_form::entry_only || fa->form == entry_value_form::compact)
      stb.write_string("@entry");
    out->stream_field("name", stb, style_of(text_style::variable_name));
  } else {
    out->string_field("name", name.c_str());
  }
  annotation_arg_name_end();
  out->output_text("=");
  if (print_args_field) out->signed_field("arg", 1);
  if (args_type == frame_values::mi_simple && v) print_type_field(out, v);
  if (v) v.type().annotate_argument_value();
  // With values off, the command line shows dots in their place, while the machine interface gets
  // no value field.
  if (!out->is_mi_like_p() && args_type == frame_values::none) {
    out->string_field("value", "...");
  } else if (args_type != frame_values::none) {
    if (v) {
      py_print_value(out, v, opts, 0, args_type, language);
    } else {
      // With fa set, the test at the top lets an argument without a value through only if reading
      // it failed; enumerate_args passes a null fa only together with a value.
      zek_assert_as(fa != nullptr && fa->has_error, "fa != NULL && fa->error != NULL");
      out->formatted_field_styled("value", style_of(text_style::metadata),
                                  "<error reading variable: %s>", fa->error.c_str());
    }
  }
  if (open_tuple) out->close_level(ui_out_type_tuple);
}

// Walks the iterator one item ahead, so that the comma is written only when another item follows.
// The decorator's own value wins; without one the symbol is read in the frame, which can give the
// plain argument, its value at entry, or both.
void enumerate_args(PyObject *iter, ui_out *out, frame_values args_type, bool print_args_field,
                    frame_handle frame) {
  print_settings opts;
  opts.set(print_flag::deref_refs, true);
  if (args_type == frame_values::cli_scalars) opts.set(print_flag::summary, true);
  annotation_frame_args();
  zekpy_ref item(PyIter_Next(iter));
  // PyIter_Next returns null both at the end and on failure, and only the error indicator tells
  // them apart. The loops below test it the same way.
  check(item || !PyErr_Occurred());
  while (item) {
    sym_item s;
    extract_sym(item.get(), &s);
    extract_value(item.get(), &s);
    if (!mi_should_skip(out, s, true)) {
      if (s.val) {
        py_print_single_arg(out, s.name, nullptr, s.val, opts, args_type, print_args_field,
                            s.language);
      } else if (!s.sym) {
        PyErr_SetString(PyExc_RuntimeError, "No symbol or value provided.");
        throw bt_failure{};
      } else {
        listed_argument arg, entry;
        check(zekpy_catch([&] {
          frame.read_argument(s.sym, &arg, &entry);
          bool printed = false;
          // The two forms decide what comes out. An arg that is not entry_only and an entry that
          // is not plain give two items, as in x=1, x@entry=5; an entry_only arg leaves just the
          // second, and printed then keeps the comma away.
          if (arg.form != entry_value_form::entry_only) {
            py_print_single_arg(out, "", &arg, value_ref(), opts, args_type, print_args_field,
                                nullptr);
            printed = true;
          }
          if (entry.form != entry_value_form::plain) {
            if (printed) {
              out->output_text(", ");
              out->wrap_point_hint("    ");
            }
            py_print_single_arg(out, "", &entry, value_ref(), opts, args_type, print_args_field,
                                nullptr);
          }
        }));
      }
    }
    item.reset(PyIter_Next(iter));
    if (item)
      out->output_text(", ");
    else
      check(!PyErr_Occurred());
    annotation_arg_end();
  }
}

// Prints one local a line. A symbol without a value is read before anything of its line is
// written. Indentation follows the nesting: at indent 0 the name comes after 8 spaces and the
// value prints with indent 4, at indent 1 these are 16 and 8.
void enumerate_locals(PyObject *iter, ui_out *out, int indent, frame_values args_type,
                      bool print_args_field, frame_handle frame) {
  print_settings opts;
  opts.set(print_flag::deref_refs, true);
  for (;;) {
    zekpy_ref item(PyIter_Next(iter));
    if (!item) break;
    sym_item s;
    extract_sym(item.get(), &s);
    extract_value(item.get(), &s);
    if (mi_should_skip(out, s, false)) continue;
    if (!s.val) {
      if (!s.sym) {
        PyErr_SetString(PyExc_RuntimeError, "No symbol or value provided.");
        throw bt_failure{};
      }
      check(zekpy_catch([&] { s.val = s.sym.value_in(frame, block_ref()); }));
    }
    bool open_tuple = out->is_mi_like_p() && (args_type != frame_values::none || print_args_field);
    if (open_tuple) out->open_level(ui_out_type_tuple, nullptr);
    check(zekpy_catch([&] {
      out->output_spaces(8 + 8 * indent);
      out->string_field("name", s.name.c_str());
      out->output_text(" = ");
      if (args_type == frame_values::mi_simple) print_type_field(out, s.val);
      if (!out->is_mi_like_p())
        py_print_value(out, s.val, opts, (indent + 1) * 4, args_type, s.language);
      else if (args_type != frame_values::none)
        py_print_value(out, s.val, opts, 0, args_type, s.language);
      out->output_text("\n");
    }));
    if (open_tuple) out->close_level(ui_out_type_tuple);
  }
  check(!PyErr_Occurred());
}

// Closes the level it opened, whatever happens.
class scoped_level {
 public:
  // With open false no builder is kept and both ends do nothing, so a caller can make the level
  // conditional and still have a single scope.
  scoped_level(ui_out *out, ui_out_type type, const char *id, bool open = true)
      : m_out(open ? out : nullptr), m_type(type) {
    if (m_out) m_out->open_level(type, id);
  }
  ~scoped_level() {
    if (m_out) m_out->close_level(m_type);
  }
  scoped_level(const scoped_level &) = delete;
  scoped_level &operator=(const scoped_level &) = delete;

 private:
  ui_out *m_out;
  ui_out_type m_type;
};

// Counted in indent, which is 0 for a frame straight from the filters: frames down to indent 64
// are printed, and an elided frame below that raises RuntimeError.
constexpr int max_elided_nesting = 64;

// Prints one decorator and, by recursion, the frames it elides. A failure can leave at any step,
// so fields already written stay in the output while the scoped levels close on the way out.
void py_print_frame(PyObject *filter, const frame_filter_request &flags, frame_values args_type,
                    ui_out *out, int indent, levels_printed &levels) {
  bool mi = out->is_mi_like_p();
  // The machine interface works with location_and_address whatever the user chose; the user's
  // choice of parts is asked for only when a command-line location is printed.
  frame_line_parts what = mi ? frame_line_parts::location_and_address : frame_line_parts::location;
  if (flags.location && !mi) {
    frame_line_parts user_what;
    if (user_frame_line_parts(&user_what)) what = user_what;
  }
  print_settings opts;

  zekpy_ref py_frame(checked(PyObject_CallMethod(filter, "inferior_frame", nullptr)));
  frame_handle frame;
  code_line sal;
  arch_handle arch;
  check(zekpy_catch([&] {
    // An object that is not a zek.Frame becomes an empty handle, so that it meets the same error
    // as a frame that is gone.
    frame = zekpy_is_frame_object(py_frame.get()) ? frame_object_to_frame(py_frame.get())
                                                  : frame_handle();
    if (!frame) raise_error("FrameDecorator.inferior_frame: frame is invalid.");
    sal = frame.position();
    arch = frame.arch();
  }));

  // Arguments and locals without a location form one list named variables, in which an extra arg
  // field of 1 marks the arguments. Both iterators are fetched before the list opens, and the
  // return leaves elided frames out.
  if (flags.locals && flags.args && !flags.location) {
    zekpy_ref args(checked(get_py_iter_from_func(filter, "frame_args")));
    zekpy_ref locals(checked(get_py_iter_from_func(filter, "frame_locals")));
    scoped_level variables(out, ui_out_type_list, "variables");
    if (args.get() != Py_None) enumerate_args(args.get(), out, args_type, true, frame);
    if (locals.get() != Py_None) enumerate_locals(locals.get(), out, 1, args_type, true, frame);
    return;
  }

  // Locals asked for on their own get no frame tuple; their list goes into whatever level is
  // already open.
  scoped_level tuple(out, ui_out_type_tuple, "frame",
                     flags.location || (flags.args && !flags.locals));
  // 0 is a possible address, so a flag records whether the decorator gave one.
  bool has_addr = false;
  CORE_ADDR address = 0;
  if (flags.location) {
    if (indent > 0) out->output_spaces(indent * 4);
    if (PyObject_HasAttrString(filter, "address")) {
      zekpy_ref a(checked(PyObject_CallMethod(filter, "address", nullptr)));
      if (a.get() != Py_None) {
        check(address_from_python(a.get(), &address));
        has_addr = true;
      }
    }
  }
  bool location = flags.location && !mi && what != frame_line_parts::source_line;
  check(zekpy_catch([&] {
    if (flags.level && (location || (mi && (flags.location || flags.args)))) {
      // insert() tells whether the level is new. When a second decorator stands for the same
      // frame, say level 3, the number 3 is not printed again and the field is marked as skipped.
      if (!levels.insert(frame.level()).second) {
        out->skipped_field("level");
      } else {
        annotation_frame_begin(frame.level(), target_address_string(arch.address_bits(), address));
        out->output_text("#");
        out->signed_field_aligned(2, align_left, "level", frame.level());
      }
    }
  }));

  if (location || (mi && flags.location)) {
    check(zekpy_catch([&] {
      // An address from the decorator is still held back when the frame has a source file,
      // shows_address() says no and addresses were not asked for in the location. Under the
      // machine interface the last test is true, so only the addresses setting can hold it back.
      if (opts.flag(print_flag::addresses) && has_addr &&
          (!sal.file || frame.shows_address(sal) ||
           what == frame_line_parts::location_and_address)) {
        annotation_frame_address();
        out->address_field("addr", arch.address_bits(), address);
        if (frame.pc_is_masked()) out->string_field("pac", " [PAC]");
        annotation_frame_address_end();
        out->output_text(" in ");
      }
    }));
    std::string function;
    bool has_function = false;
    if (PyObject_HasAttrString(filter, "function")) {
      zekpy_ref f(checked(PyObject_CallMethod(filter, "function", nullptr)));
      if (zekpy_is_string(f.get())) {
        check(zekpy_string_to_host(f.get(), &function));
        has_function = true;
      } else if (PyLong_Check(f.get())) {
        CORE_ADDR pc;
        check(address_from_python(f.get(), &pc));
        has_function = code_symbol_name_at(pc, &function);
      } else if (f.get() != Py_None) {
        PyErr_SetString(PyExc_RuntimeError,
                        "FrameDecorator.function: expecting a String, integer or None.");
        throw bt_failure{};
      }
    }
    check(zekpy_catch([&] {
      annotation_frame_function_name();
      if (!has_function)
        out->skipped_field("func");
      else
        out->string_field("func", function.c_str(), style_of(text_style::function_name));
    }));
  }

  if (flags.args && (location || mi)) {
    zekpy_ref args(checked(get_py_iter_from_func(filter, "frame_args")));
    scoped_level list(out, ui_out_type_list, "args");
    check(zekpy_catch([&] {
      out->wrap_point_hint("   ");
      annotation_frame_args();
      out->output_text(" (");
    }));
    // cli_presence tells only whether there are arguments: the first item is taken and dropped,
    // and dots are written if there was one.
    if (args_type == frame_values::cli_presence) {
      if (args.get() != Py_None) {
        zekpy_ref first(PyIter_Next(args.get()));
        if (first)
          out->output_text("...");
        else
          check(!PyErr_Occurred());
      }
    } else if (args.get() != Py_None) {
      enumerate_args(args.get(), out, args_type, false, frame);
    }
    out->output_text(")");
  }

  bool source_printed = false;
  // With short_location the command line stops before the source position; the machine interface
  // gets it whenever a location is asked for.
  if ((location && what != frame_line_parts::short_location) || (mi && flags.location)) {
    source_printed = true;
    annotation_frame_source_begin();
    if (PyObject_HasAttrString(filter, "filename")) {
      zekpy_ref name(checked(PyObject_CallMethod(filter, "filename", nullptr)));
      if (name.get() != Py_None) {
        std::string file;
        check(zekpy_string_to_host(name.get(), &file));
        check(zekpy_catch([&] {
          out->wrap_point_hint("   ");
          out->output_text(" at ");
          annotation_frame_source_file();
          out->string_field("file", file.c_str(), style_of(text_style::file_name));
          // A front end opens the source by its full path, as for frames
          // printed without filters; only the frame's own file has one.
          if (mi && sal.file && sal.file.recorded_name() && file == sal.file.recorded_name())
            out->string_field("fullname", sal.file.full_path());
          annotation_frame_source_file_end();
        }));
      }
    }
    if (PyObject_HasAttrString(filter, "line")) {
      zekpy_ref line(checked(PyObject_CallMethod(filter, "line", nullptr)));
      if (line.get() != Py_None) {
        long n = PyLong_AsLong(line.get());
        // A result of -1 may be a real number or a failure, so the error indicator decides.
        check(!PyErr_Occurred());
        check(zekpy_catch([&] {
          out->output_text(":");
          annotation_frame_source_line();
          out->signed_field("line", n);
        }));
      }
    }
    if (mi) out->string_field("arch", arch.name());
  }

  check(zekpy_catch([&] {
    // The source text comes from the frame's own position, not from the decorator's filename() and
    // line(). For source_and_location the location line is still open and has to be ended first;
    // for source_line no location was written.
    if (!mi &&
        (what == frame_line_parts::source_line || what == frame_line_parts::source_and_location)) {
      if (source_printed) out->output_text("\n");
      if (sal.file) sal.file.print_lines(sal.line, sal.line + 1);
      annotation_frame_end();
    } else if (!mi) {
      annotation_frame_end();
      out->output_text("\n");
    }
  }));

  if (flags.locals) {
    zekpy_ref locals(checked(get_py_iter_from_func(filter, "frame_locals")));
    scoped_level list(out, ui_out_type_list, "locals");
    if (locals.get() != Py_None)
      enumerate_locals(locals.get(), out, indent, args_type, false, frame);
  }

  if (!flags.hide_elided) {
    zekpy_ref elided(checked(get_py_iter_from_func(filter, "elided")));
    if (elided.get() != Py_None) {
      scoped_level list(out, ui_out_type_list, "children");
      for (;;) {
        zekpy_ref item(PyIter_Next(elided.get()));
        if (!item) {
          check(!PyErr_Occurred());
          break;
        }
        // A decorator that elides itself would nest without end.
        if (indent + 1 > max_elided_nesting) {
          PyErr_Format(PyExc_RuntimeError, "Elided frames nest more than %d deep.",
                       max_elided_nesting);
          throw bt_failure{};
        }
        // Elided frames get the same flags and the same levels set, one indent deeper, which moves
        // their location 4 more spaces to the right.
        py_print_frame(item.get(), flags, args_type, out, indent + 1, levels);
      }
    }
  }
}

// The border between exceptions and statuses: an error answer leaves a Python error pending for
// the caller to deal with.
frame_filter_answer print_one(PyObject *filter, const frame_filter_request &flags,
                              frame_values args_type, ui_out *out, levels_printed &levels) {
  try {
    py_print_frame(filter, flags, args_type, out, 0, levels);
    return frame_filter_answer::printed;
  } catch (const bt_failure &) {
    return frame_filter_answer::error;
  } catch (const zek_exception &ex) {
    // A quit is thrown on, so that it ends the whole backtrace and not just this frame.
    if (ex.reason == RETURN_QUIT) throw;
    zekpy_exception_to_python(ex);
    return frame_filter_answer::error;
  }
}

}  // namespace

// Answers no_filters when filters cannot be run or gave None; no frame has been printed by then,
// so the caller can still print them itself. Otherwise the answer is the status of the last
// decorator handled.
frame_filter_answer zekpy_apply_frame_filter(const extension_language_defn *, frame_handle frame,
                                             const frame_filter_request &flags, ui_out *out,
                                             int frame_low, int frame_high) {
  frame_values args_type = flags.values;
  // Without the package (no data directory) no filter can be registered.
  if (!zekpy_globals().initialized || !zekpy_globals().zek_python_module)
    return frame_filter_answer::no_filters;
  arch_handle arch;
  try {
    arch = frame.arch();
  } catch (const zek_exception_error &) {
    return frame_filter_answer::no_filters;
  }
  zekpy_enter guard(arch, current_source_language());
  int countdown = -1;
  scoped_callback_hold hold("a Python frame filter");
  // One frame more than wanted is requested, to learn whether more exist. For frames 0 to 2,
  // frame_high becomes 3 and countdown 4: three items are printed, and a fourth brings the count
  // to 0 and only causes the message. A countdown of -1 stands for no limit.
  if (flags.more_frames && frame_low >= 0 && frame_high >= 0) {
    ++frame_high;
    countdown = frame_high - frame_low + 1;
  }
  zekpy_ref iterable;
  {
    // Each step runs only if the one before it gave an object, so the first failure leaves its
    // Python error pending and iterable stays null.
    zekpy_ref py_frame(zekpy_frame_object(frame));
    zekpy_ref module(py_frame ? PyImport_ImportModule("zek.frames") : nullptr);
    zekpy_ref function(module ? PyObject_GetAttrString(module.get(), "execute_frame_filters")
                              : nullptr);
    zekpy_ref low(function ? PyLong_FromLong(frame_low) : nullptr);
    zekpy_ref high(low ? PyLong_FromLong(frame_high) : nullptr);
    if (high)
      iterable.reset(PyObject_CallFunctionObjArgs(function.get(), py_frame.get(), low.get(),
                                                  high.get(), nullptr));
    // Has to be tested before PyObject_GetIter, which raises TypeError for None and would turn a
    // plain answer into a printed error.
    if (iterable && iterable.get() == Py_None) return frame_filter_answer::no_filters;
    if (iterable) iterable.reset(PyObject_GetIter(iterable.get()));
    if (!iterable) {
      zekpy_handle_quit_or_print();
      return frame_filter_answer::no_filters;
    }
  }
  levels_printed levels;
  // This value stands if the iterator ends without giving an item.
  frame_filter_answer status = frame_filter_answer::error;
  for (;;) {
    zekpy_ref item(PyIter_Next(iterable.get()));
    if (!item) {
      if (PyErr_Occurred()) {
        zekpy_handle_quit_or_print();
        status = frame_filter_answer::error;
      }
      break;
    }
    if (countdown != -1) {
      zek_assert_as(flags.more_frames, "(flags & PRINT_MORE_FRAMES) != 0");
      --countdown;
      if (countdown == 0) {
        printf_paged(zek_stdout, "(More stack frames follow...)\n");
        break;
      }
    }
    // A decorator that fails is reported and the loop goes on with the next one, whose result
    // replaces this status.
    status = print_one(item.get(), flags, args_type, out, levels);
    if (status == frame_filter_answer::error) zekpy_handle_quit_or_print();
  }
  return status;
}
