// The extension language's answers for values and dynamic variable
// objects: the defaults until an extension language (or a test's fake)
// installs its own.
#include "zek/value/extension.h"

#include "zek/support/installed_interface.h"

namespace {
[[noreturn]] void no_printers() { raise_not_supported("Pretty-printing by an extension language"); }
}  // namespace

bool extension_language_interface::initialized() { return false; }
bool extension_language_interface::start() { return initialized(); }
ext_object *extension_language_interface::none() { return nullptr; }
ext_object *extension_language_interface::evaluate_in_main(const char *) { no_printers(); }
ext_object *extension_language_interface::call_constructor(ext_object *, value *) { no_printers(); }
ext_object *extension_language_interface::default_varobj_printer(value *) { no_printers(); }
bool extension_language_interface::has_method(ext_object *, const char *) { no_printers(); }
bool extension_language_interface::apply_varobj_printer(ext_object *, std::string *, bool *,
                                                        value_counted_ref *) {
  no_printers();
}
std::string extension_language_interface::printer_display_hint(ext_object *) { no_printers(); }
std::unique_ptr<ext_child_iterator> extension_language_interface::child_iterator(varobj *,
                                                                                 ext_object *) {
  no_printers();
}
// Objects and errors exist only where a language made them.
void extension_language_interface::incref(ext_object *) {}
void extension_language_interface::decref(ext_object *) {}
void extension_language_interface::print_error() {}
bool extension_language_interface::apply_val_pretty_printer(type *, long, uint64_t, ui_file *, int,
                                                            value *, const value_print_options *,
                                                            const language_defn *) {
  return false;
}
void extension_language_interface::preserve_values(objfile *, htab *) {}
void extension_language_interface::matching_xmethod_workers(
    type *, const char *, std::vector<std::unique_ptr<xmethod_worker>> *) {}

extension_language_interface &extension_language_hooks() {
  return *installed_interface<extension_language_interface>();
}

void install_extension_language_api(extension_language_interface *impl) {
  install_hooks<extension_language_interface>(*impl);
}

bool zek_python_initialized() { return extension_language_hooks().initialized(); }

bool zek_python_start() { return extension_language_hooks().start(); }

bool apply_ext_lang_val_pretty_printer(type *t, long embedded_offset, uint64_t address,
                                       ui_file *stream, int recurse, value *val,
                                       const value_print_options *options,
                                       const language_defn *language) {
  return extension_language_hooks().apply_val_pretty_printer(t, embedded_offset, address, stream,
                                                             recurse, val, options, language);
}

void keep_extension_values_past_objfile(objfile *of, htab *copied_types) {
  extension_language_hooks().preserve_values(of, copied_types);
}

void get_matching_xmethod_workers(type *obj_type, const char *name,
                                  std::vector<std::unique_ptr<xmethod_worker>> *workers) {
  extension_language_hooks().matching_xmethod_workers(obj_type, name, workers);
}
