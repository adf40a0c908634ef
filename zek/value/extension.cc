// The extension-language operations values and dynamic variable objects
// call: none until an extension language (or a test's fake) installs its
// own.
#include "zek/value/extension.h"
#include "zek/support/session_reset.h"

namespace {
ext_varobj_ops &ops() {
  static ext_varobj_ops record;
  return record;
}

const session_snapshot_registration ops_reset(ops());
}  // namespace

ext_varobj_ops set_ext_varobj_ops(const ext_varobj_ops &new_ops) {
  ext_varobj_ops old = ops();
  ops() = new_ops;
  return old;
}

const ext_varobj_ops &current_ext_varobj_ops() { return ops(); }

bool zek_python_initialized() { return ops().initialized != nullptr && ops().initialized(); }

bool zek_python_start() {
  if (ops().start != nullptr) ops().start();
  return zek_python_initialized();
}

bool apply_ext_lang_val_pretty_printer(type *t, long embedded_offset, uint64_t address,
                                       ui_file *stream, int recurse, value *val,
                                       const value_print_options *options,
                                       const language_defn *language) {
  return ops().apply_val_pretty_printer != nullptr &&
         ops().apply_val_pretty_printer(t, embedded_offset, address, stream, recurse, val, options,
                                        language);
}

void keep_extension_values_past_objfile(objfile *of, htab *copied_types) {
  if (ops().preserve_values != nullptr) ops().preserve_values(of, copied_types);
}

void get_matching_xmethod_workers(type *obj_type, const char *name,
                                  std::vector<std::unique_ptr<xmethod_worker>> *workers) {
  if (ops().matching_xmethod_workers != nullptr)
    ops().matching_xmethod_workers(obj_type, name, workers);
}
