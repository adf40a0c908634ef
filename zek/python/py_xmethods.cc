// Method workers written in Python: the matchers of the object files', the
// program space's and the package's "xmethods" lists give workers for a
// class's method, which overload resolution ranks and calls.
#include <memory>
#include <string>
#include <vector>

#include "zek/api/extension_values.h"
#include "zek/api/languages.h"
#include "zek/api/threads.h"
#include "zek/api/types.h"
#include "zek/api/value_ref.h"
#include "zek/python/extension_lang.h"
#include "zek/python/python_internal.h"
#include "zeksupport/errors.h"

// Feeds overload resolution with method candidates that Python code supplies.
// zekpy_get_matching_xmethod_workers joins the registered matchers into one list, asks the enabled
// ones about a class and method name, and wraps what they return as python_xmethod_worker objects.
// Such a worker then answers in three steps: its argument types for ranking, its result type, and
// the call itself. Workers keep strong references to the Python worker and the matched class type,
// so they may outlive the matching pass. Entry points that touch Python build an enter_current()
// guard first, because the guard holds the interpreter lock.
static const char zek_source_file[] = "python/py-xmethods";

namespace {

// The guard is built directly in the caller's variable, so the lock, architecture and language
// last until the caller's scope ends.
zekpy_enter enter_current() {
  return zekpy_enter(arch_handle::selected(), current_source_language());
}

// Owns one reference to the Python worker and one to the type object of the matched class. Copying
// is deleted because a copy would drop those references twice.
class python_xmethod_worker : public script_method {
 public:
  python_xmethod_worker(PyObject *worker, PyObject *this_type)
      : m_py_worker(worker), m_this_type(this_type) {
    zek_assert_as(m_py_worker != nullptr && m_this_type != nullptr,
                  "m_py_worker != NULL && m_this_type != NULL");
    // The caller passes borrowed pointers whose own references end with its loop iteration, so the
    // worker takes its own.
    Py_INCREF(m_py_worker);
    Py_INCREF(m_this_type);
  }
  ~python_xmethod_worker() override {
    // After the interpreter has ended the objects are gone, and building the guard would raise
    // from inside a destructor, so the references are simply left.
    if (!zekpy_globals().initialized) return;
    zekpy_enter guard = enter_current();
    Py_DECREF(m_py_worker);
    Py_DECREF(m_this_type);
  }
  python_xmethod_worker(const python_xmethod_worker &) = delete;
  python_xmethod_worker &operator=(const python_xmethod_worker &) = delete;

  // Slot 0 is for the object itself and the declared arguments follow. A get_arg_types result of
  // [int, char] gives three entries, a single type object gives two, and None gives one.
  std::vector<type_ref> argument_types() override {
    zekpy_enter guard = enter_current();
    std::vector<type_ref> types;
    // Callers go on to use the checked value right after calling this, so it has to leave by
    // raising.
    auto fail = [] {
      if (PyErr_Occurred()) zekpy_print_stack();
      raise_error("Error while looking for matching xmethod workers defined in Python.");
    };
    zekpy_ref result(PyObject_CallMethod(m_py_worker, "get_arg_types", nullptr));
    if (!result) fail();
    // Reserves slot 0 now, so the push_back calls below land from index 1; the slot is filled at
    // the end.
    types.emplace_back();
    if (result.get() != Py_None) {
      // Strings also pass PySequence_Check; excluding them sends a string to the single-type
      // branch, where it gets the type error instead of being split into characters.
      if (PySequence_Check(result.get()) && !zekpy_is_string(result.get())) {
        zekpy_ref iter(PyObject_GetIter(result.get()));
        if (!iter) fail();
        for (;;) {
          zekpy_ref item(PyIter_Next(iter.get()));
          // PyIter_Next returns null both at the end and on an error, so only a pending error
          // tells them apart.
          if (!item) {
            if (PyErr_Occurred()) fail();
            break;
          }
          type_ref t(type_object_to_type(item.get()));
          if (!t) {
            PyErr_SetString(PyExc_TypeError,
                            "Arg type returned by the get_arg_types method of a debug method "
                            "worker object is not a zek.Type object.");
            fail();
          }
          types.push_back(t);
        }
      } else {
        type_ref t(type_object_to_type(result.get()));
        if (!t) {
          PyErr_SetString(PyExc_TypeError,
                          "Arg type returned by the get_arg_types method of an xmethod worker "
                          "object is not a zek.Type object.");
          fail();
        }
        types.push_back(t);
      }
    }
    // The object is ranked as a qualified pointer to the matched class, whatever the object's own
    // form; make_arguments does the real adjustment at call time.
    type_ref this_type(type_object_to_type(m_this_type));
    types[0] = this_type.pointer().with_qualifiers(true, false);
    return types;
  }

  // An empty type means the worker does not state a result type, which is not an error. A
  // get_result_type that exists but fails, or returns something other than a type, raises.
  type_ref result_type(const value_ref &object, const std::vector<value_ref> &args) override {
    zekpy_enter guard = enter_current();
    if (!PyObject_HasAttrString(m_py_worker, "get_result_type")) {
      PyErr_Clear();
      return type_ref();
    }
    zekpy_ref arguments(make_arguments(object, args));
    // Each step runs only if the one before succeeded, so the first Python error is still the
    // pending one when it is printed below.
    zekpy_ref method(arguments ? PyObject_GetAttrString(m_py_worker, "get_result_type") : nullptr);
    zekpy_ref result(method ? PyObject_Call(method.get(), arguments.get(), nullptr) : nullptr);
    if (!result) {
      zekpy_print_stack();
      raise_error("Error while fetching result type of an xmethod worker defined in Python.");
    }
    type_ref t(type_object_to_type(result.get()));
    if (!t) {
      PyErr_SetString(PyExc_TypeError,
                      "Type returned by the get_result_type method of an xmethod worker object "
                      "is not a zek.Type object.");
      zekpy_print_stack();
      raise_error("Error while fetching result type of an xmethod worker defined in Python.");
    }
    return t;
  }

  // Calls the worker object itself with the same argument tuple that result_type uses. A null
  // value after this point means either the call or the conversion failed, and both end in the
  // same error.
  value_ref invoke(const value_ref &object, const std::vector<value_ref> &args) override {
    zekpy_enter guard = enter_current();
    zekpy_ref arguments(make_arguments(object, args));
    zekpy_ref result(arguments ? PyObject_Call(m_py_worker, arguments.get(), nullptr) : nullptr);
    value_ref v;
    if (result) {
      // A method that returns None stands for a void function, so the caller gets a void value
      // rather than a failure.
      if (result.get() == Py_None) {
        type_ref void_type = language_primitive_type(
            python_language() ? python_language() : current_source_language(), python_zekarch(),
            "void");
        if (void_type) v = void_type.new_value();
      } else {
        v = convert_value_from_python(result.get());
      }
    }
    if (!v) {
      zekpy_print_stack();
      raise_error("Error while executing Python code.");
    }
    return v;
  }

 private:
  // The object adjusted to the matched class, then the arguments, as
  // zek.Value objects; null with a Python error on failure.
  PyObject *make_arguments(const value_ref &object, const std::vector<value_ref> &args) {
    // Typedefs are stripped on both sides, so an object declared through a typedef still compares
    // with the class it names.
    type_ref this_type = type_ref(type_object_to_type(m_this_type)).strip_typedefs();
    value_ref adjusted = object;
    if (!zekpy_catch([&] {
          // The class takes on the object's own form: a Derived * object matched for Base is cast
          // to Base *, and a plain Derived to Base. An object already of the wanted type is passed
          // through without a cast.
          type_ref obj_type = object.type().strip_typedefs();
          type_ref wanted;
          if (obj_type.kind() == type_kind::pointer)
            wanted = this_type.pointer();
          else if (obj_type.kind() == type_kind::reference)
            wanted = this_type.reference();
          else if (obj_type.kind() == type_kind::rvalue_reference)
            wanted = this_type.rvalue_reference();
          else
            wanted = this_type;
          if (!obj_type.alike(wanted)) adjusted = object.cast(wanted);
        }))
      return nullptr;
    zekpy_ref tuple(PyTuple_New(static_cast<Py_ssize_t>(args.size() + 1)));
    if (!tuple) return nullptr;
    PyObject *first = zekpy_value_to_object(adjusted);
    if (!first) return nullptr;
    // PyTuple_SET_ITEM takes over the reference, so the item is not released here. If a later item
    // fails, dropping the tuple releases those already stored; unset slots are null, which tuple
    // destruction accepts.
    PyTuple_SET_ITEM(tuple.get(), 0, first);
    for (size_t i = 0; i < args.size(); ++i) {
      PyObject *item = zekpy_value_to_object(args[i]);
      if (!item) return nullptr;
      PyTuple_SET_ITEM(tuple.get(), static_cast<Py_ssize_t>(i + 1), item);
    }
    return tuple.release();
  }

  PyObject *m_py_worker;
  PyObject *m_this_type;
};

// Appends LIST's "xmethods" of OWNER to ALL; false with a Python error.
bool append_list(PyObject *all, PyObject *owner) {
  zekpy_ref list(PyObject_GetAttrString(owner, "xmethods"));
  if (!list) return false;
  // ALL is a list, so the concatenation extends it in place and returns the same object; the extra
  // reference is dropped here and only success matters.
  zekpy_ref joined(PySequence_InPlaceConcat(all, list.get()));
  return static_cast<bool>(joined);
}

}  // namespace

// Workers are appended to the caller's vector in matcher order: object files first, then the
// program space, then the package. Those added before a failure stay in the vector.
ext_lang_rc zekpy_get_matching_xmethod_workers(
    const extension_language_defn *, type_ref obj_type, const char *method_name,
    std::vector<std::unique_ptr<script_method>> *workers) {
  // Tested before the guard, because the guard would start a deferred interpreter just to find no
  // matchers.
  if (!zekpy_globals().initialized) return EXT_LANG_RC_DONE;
  zek_assert_as(obj_type && method_name != nullptr, "obj_type != NULL && method_name != NULL");
  zekpy_enter guard = enter_current();
  auto fail = [] {
    zekpy_print_stack();
    return EXT_LANG_RC_FAIL;
  };
  zekpy_ref type_object(type_to_type_object(obj_type));
  if (!type_object) return fail();
  zekpy_ref all(PyList_New(0));
  if (!all) return fail();
  for (object_file of : program_space_handle::selected().objfiles()) {
    zekpy_ref owner(objfile_to_objfile_object(of));
    if (!owner || !append_list(all.get(), owner.get())) return fail();
  }
  zekpy_ref space(pspace_to_pspace_object(program_space_handle::selected()));
  if (!space || !append_list(all.get(), space.get())) return fail();
  // The package pointer stays null until the package has been loaded, and a package without an
  // "xmethods" list is simply passed over.
  PyObject *package = zekpy_globals().zek_python_module;
  if (package && PyObject_HasAttrString(package, "xmethods") && !append_list(all.get(), package))
    return fail();
  zekpy_ref name(PyUnicode_FromString(method_name));
  if (!name) return fail();
  zekpy_ref iter(PyObject_GetIter(all.get()));
  if (!iter) return fail();
  for (;;) {
    zekpy_ref matcher(PyIter_Next(iter.get()));
    if (!matcher) {
      if (PyErr_Occurred()) return fail();
      break;
    }
    zekpy_ref enabled(PyObject_GetAttrString(matcher.get(), "enabled"));
    if (!enabled) return fail();
    // The truth test can itself run Python code and fail, which gives -1; that must not count as
    // enabled.
    int on = PyObject_IsTrue(enabled.get());
    if (on < 0) return fail();
    if (!on) continue;
    zekpy_ref match(PyObject_GetAttrString(matcher.get(), "match"));
    zekpy_ref result(
        match ? PyObject_CallFunctionObjArgs(match.get(), type_object.get(), name.get(), nullptr)
              : nullptr);
    if (!result) return fail();
    // None means this matcher has nothing for the method; the search goes on, since every enabled
    // matcher may contribute workers.
    if (result.get() == Py_None) continue;
    if (PySequence_Check(result.get())) {
      zekpy_ref items(PyObject_GetIter(result.get()));
      if (!items) return fail();
      for (;;) {
        zekpy_ref item(PyIter_Next(items.get()));
        if (!item) {
          if (PyErr_Occurred()) return fail();
          break;
        }
        workers->push_back(std::make_unique<python_xmethod_worker>(item.get(), type_object.get()));
      }
    } else {
      workers->push_back(std::make_unique<python_xmethod_worker>(result.get(), type_object.get()));
    }
  }
  return EXT_LANG_RC_DONE;
}
