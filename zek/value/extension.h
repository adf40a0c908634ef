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
// language; tests install a fake language.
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

// The extension language's answers for values, installed once at load.
// Unset, it is not running, prints nothing, keeps no values and has no
// method workers; what only a running language can answer says that it is
// missing.
class extension_language_interface {
 public:
  virtual ~extension_language_interface() = default;
  virtual bool initialized();
  // Brings the language up when it starts on first use; true when it runs.
  virtual bool start();
  // The language's None.
  virtual ext_object *none();
  // The value of an expression in the "__main__" module; null on failure.
  virtual ext_object *evaluate_in_main(const char *text);
  // A printer made by calling a constructor with the value; null on failure.
  virtual ext_object *call_constructor(ext_object *constructor, value *v);
  // The registered printer of the value, None when there is none, null on
  // failure.
  virtual ext_object *default_varobj_printer(value *v);
  virtual bool has_method(ext_object *printer, const char *name);
  // Applies "to_string": false on failure; *text is set when it gave one,
  // *replacement when it gave a value instead, with a count of its own:
  // the printer's value may be gone once it returns.
  virtual bool apply_varobj_printer(ext_object *printer, std::string *text, bool *has_text,
                                    value_counted_ref *replacement);
  // The "display_hint" text, empty when there is none.
  virtual std::string printer_display_hint(ext_object *printer);
  // An iterator over "children", or null when there are none.
  virtual std::unique_ptr<ext_child_iterator> child_iterator(varobj *var, ext_object *printer);
  virtual void incref(ext_object *object);
  virtual void decref(ext_object *object);
  // Prints and clears the pending extension-language error.
  virtual void print_error();
  // The pretty-printers' offer (see apply_ext_lang_val_pretty_printer).
  virtual bool apply_val_pretty_printer(type *t, long embedded_offset, uint64_t address,
                                        ui_file *stream, int recurse, value *val,
                                        const value_print_options *options,
                                        const language_defn *language);
  // Copies the types of the object file that the language's values use.
  virtual void preserve_values(objfile *of, htab *copied_types);
  // The method workers of the languages (see get_matching_xmethod_workers).
  virtual void matching_xmethod_workers(type *obj_type, const char *name,
                                        std::vector<std::unique_ptr<xmethod_worker>> *workers);
};

// The installed answers, or the defaults.
extension_language_interface &extension_language_hooks();
// IMPL lives as long as the process (a test puts back the one it replaced).
void install_extension_language_api(extension_language_interface *impl);

bool zek_python_initialized();
// Starts the language when it waits for its first use; then as above.
bool zek_python_start();

// Lets each extension language give the values it holds copies of the
// object file's types (from the table) before the file goes; nothing to do
// while none is installed.
void keep_extension_values_past_objfile(objfile *of, htab *copied_types);
