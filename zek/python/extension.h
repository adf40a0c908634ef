// What values need of the extension languages: the method workers that an
// extension language offers for a class ("xmethods").  No extension language
// runs yet, so nothing makes a worker; the extension layer defines them.
#pragma once

#include <cstdint>
#include <vector>

struct type;
struct value;

class xmethod_worker {
 public:
  virtual ~xmethod_worker() = default;
  // The result type of calling the method on the object with the arguments,
  // or null when the method does not say.
  virtual type *get_result_type(value *object, const std::vector<value *> &args) = 0;
  virtual value *invoke(value *object, const std::vector<value *> &args) = 0;
};

struct value_print_options;
struct language_defn;
class ui_file;

// Offers a value to the extension languages' pretty-printers; true when
// one printed it.  No extension language runs, so none does.
inline bool apply_ext_lang_val_pretty_printer(type *, long, uint64_t, ui_file *, int, value *,
                                              const value_print_options *, const language_defn *) {
  return false;
}

struct objfile;
struct htab;
// Lets each extension language give the values it holds copies of the
// object file's types (from the table) before the file goes; with no
// extension language running there is nothing to do.
inline void keep_extension_values_past_objfile(objfile *, htab *) {}
