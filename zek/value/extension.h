// What values need of the extension languages: the method workers that an
// extension language offers for a class ("xmethods"), pretty-printers, and
// the printer objects of dynamic variable objects.  The extension language
// lives above and installs its operations here; until one does, nothing
// makes a worker and no printer answers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zek/value/value.h"

struct type;
struct value;

class xmethod_worker {
 public:
  virtual ~xmethod_worker() = default;
  // The result type of calling the method on the object with the arguments,
  // or null when the method does not say.
  virtual type *get_result_type(value *object, const std::vector<value *> &args) = 0;
  virtual value *invoke(value *object, const std::vector<value *> &args) = 0;
  // The parameter types overload resolution ranks the call by: the
  // object's pointer first, then the arguments.  Raises on failure.
  virtual std::vector<type *> argument_types() = 0;
};

// Every extension language's workers for the method NAME of the class
// OBJ_TYPE, appended to WORKERS; none while no language is installed.
void get_matching_xmethod_workers(type *obj_type, const char *name,
                                  std::vector<std::unique_ptr<xmethod_worker>> *workers);

struct value_print_options;
struct language_defn;
class ui_file;
struct objfile;
struct htab;

// Offers a value to the extension languages' pretty-printers; true when
// one printed it.  False while none is installed.
bool apply_ext_lang_val_pretty_printer(type *t, long embedded_offset, uint64_t address,
                                       ui_file *stream, int recurse, value *val,
                                       const value_print_options *options,
                                       const language_defn *language);

// What dynamic variable objects need of the extension language: printer
// objects built for values, their "to_string" text and display hint, and
// iterators over their children.  Objects are counted by the extension
// language.  Until one installs its operations `zek_python_initialized' is
// false and nothing else is called; tests install a fake language.
struct ext_object;
struct varobj;

// One child a printer yields; its value is detached from the value chain.
struct varobj_child_item {
  std::string name;
  value_counted_ref value;
};

class ext_child_iterator {
 public:
  virtual ~ext_child_iterator() = default;
  // The next child, or null at the end.
  virtual std::unique_ptr<varobj_child_item> next() = 0;
};

struct ext_varobj_ops {
  bool (*initialized)() = nullptr;
  // Brings the language up when it starts on first use; true when it runs.
  bool (*start)() = nullptr;
  // The language's None.
  ext_object *none = nullptr;
  // The value of an expression in the "__main__" module; null on failure.
  ext_object *(*evaluate_in_main)(const char *text) = nullptr;
  // A printer made by calling a constructor with the value; null on failure.
  ext_object *(*call_constructor)(ext_object *constructor, value *v) = nullptr;
  // The registered printer of the value, None when there is none, null on
  // failure.
  ext_object *(*default_varobj_printer)(value *v) = nullptr;
  bool (*has_method)(ext_object *printer, const char *name) = nullptr;
  // Applies "to_string": false on failure; *text is set when it gave one,
  // *replacement when it gave a value instead.
  bool (*apply_varobj_printer)(ext_object *printer, std::string *text, bool *has_text,
                               value **replacement) = nullptr;
  // The "display_hint" text, empty when there is none.
  std::string (*printer_display_hint)(ext_object *printer) = nullptr;
  // An iterator over "children", or null when there are none.
  std::unique_ptr<ext_child_iterator> (*child_iterator)(varobj *var, ext_object *printer) = nullptr;
  void (*incref)(ext_object *object) = nullptr;
  void (*decref)(ext_object *object) = nullptr;
  // Prints and clears the pending extension-language error.
  void (*print_error)() = nullptr;
  // The pretty-printers' offer (see apply_ext_lang_val_pretty_printer).
  bool (*apply_val_pretty_printer)(type *t, long embedded_offset, uint64_t address, ui_file *stream,
                                   int recurse, value *val, const value_print_options *options,
                                   const language_defn *language) = nullptr;
  // Copies the types of the object file that the language's values use.
  void (*preserve_values)(objfile *of, htab *copied_types) = nullptr;
  // The method workers of the languages (see get_matching_xmethod_workers).
  void (*matching_xmethod_workers)(type *obj_type, const char *name,
                                   std::vector<std::unique_ptr<xmethod_worker>> *workers) = nullptr;
};

// Installs the operations and returns the previous ones.
ext_varobj_ops set_ext_varobj_ops(const ext_varobj_ops &ops);
const ext_varobj_ops &current_ext_varobj_ops();
bool zek_python_initialized();
// Starts the language when it waits for its first use; then as above.
bool zek_python_start();

// Lets each extension language give the values it holds copies of the
// object file's types (from the table) before the file goes; nothing to do
// while none is installed.
void keep_extension_values_past_objfile(objfile *of, htab *copied_types);
