// What values ask of an extension language, in the interface's terms: its
// pretty-printers, the printer objects of dynamic variable objects, the
// values it keeps past their object files and the methods it offers for a
// class.  The language implements value_extension and installs it once at
// load; the interface hands it on to the value layer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zek/api/symbol_handles.h"
#include "zek/api/value_ref.h"

struct ext_object;
struct htab;
struct language_defn;
struct varobj;
class ui_file;
class arch_handle;

// A method an extension language offers for a class.
class script_method {
 public:
  virtual ~script_method() = default;
  // The parameter types overload resolution ranks the call by: the
  // object's pointer first, then the arguments.  Raises on failure.
  virtual std::vector<type_ref> argument_types() = 0;
  // The type of the result of calling it so; none when the method does
  // not say.
  virtual type_ref result_type(const value_ref &object, const std::vector<value_ref> &args) = 0;
  virtual value_ref invoke(const value_ref &object, const std::vector<value_ref> &args) = 0;
};

// The children a printer of a variable object yields, one at a time.
class script_children {
 public:
  virtual ~script_children() = default;
  // The next child's name and value (empty when it could not be made);
  // false at the end.
  virtual bool next(std::string *name, value_ref *child) = 0;
};

class value_extension {
 public:
  virtual ~value_extension() = default;
  virtual bool initialized() = 0;
  // Brings the language up when it starts on first use; true when it runs.
  virtual bool start() = 0;
  // The language's None.
  virtual ext_object *none() = 0;
  // The value of an expression in the language's main module; null on
  // failure.
  virtual ext_object *evaluate_in_main(const char *text) = 0;
  // A printer made by calling CONSTRUCTOR with V; null on failure.
  virtual ext_object *call_constructor(ext_object *constructor, const value_ref &v) = 0;
  // The registered printer of V, None when there is none, null on failure.
  virtual ext_object *default_varobj_printer(const value_ref &v) = 0;
  virtual bool has_method(ext_object *printer, const char *name) = 0;
  // Applies "to_string": false on failure; *TEXT is set when it gave one,
  // *REPLACEMENT when it gave a value instead.
  virtual bool apply_varobj_printer(ext_object *printer, std::string *text, bool *has_text,
                                    value_ref *replacement) = 0;
  // The "display_hint" text, empty when there is none.
  virtual std::string printer_display_hint(ext_object *printer) = 0;
  // The children of VAR's PRINTER; null when it has none.
  virtual std::unique_ptr<script_children> children(varobj *var, ext_object *printer) = 0;
  virtual void incref(ext_object *object) = 0;
  virtual void decref(ext_object *object) = 0;
  // Prints and clears the pending error of the language.
  virtual void print_error() = 0;
  // Offers the part of type T at EMBEDDED_OFFSET in VAL to the printers;
  // true when one printed it.
  virtual bool apply_val_pretty_printer(type_ref t, long embedded_offset, uint64_t address,
                                        ui_file *stream, int recurse, const value_ref &val,
                                        const print_settings &settings,
                                        const language_defn *language) = 0;
  // Copies the types of OF that the language's values use (through COPIED).
  virtual void preserve_values(object_file of, htab *copied) = 0;
  // The methods NAME of the class OBJ_TYPE the language offers.
  virtual void matching_methods(type_ref obj_type, const char *name,
                                std::vector<std::unique_ptr<script_method>> *methods) = 0;
};
// EXTENSION lives as long as the process.
void install_value_extension(value_extension *extension);

// What the printers read of a value's surroundings.
// The language and architecture of VAR's root.
const language_defn *variable_object_language(const varobj *var);
arch_handle variable_object_arch(const varobj *var);
// Whether printing RECURSE levels deep passes the depth limit of SETTINGS;
// then the marker that stands for the value is printed.
bool print_depth_exceeded(ui_file *stream, int recurse, const print_settings &settings,
                          const language_defn *language);
// Prints the LENGTH (-1: up to a zero) ELEMENT characters at ADDRESS of
// the program's memory in ENCODING (null: the target's).
void print_target_string(type_ref element, const char *encoding, uint64_t address, int length,
                         ui_file *stream, const print_settings &settings);
