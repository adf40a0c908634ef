// The extension-language operations dynamic variable objects call: none
// until an extension language (or a test's fake) installs its own.
#include "zek/python/extension.h"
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
