// The Ada support's answers for the front ends: see ada.h.
#include "zek/api/ada.h"

#include "zeksupport/errors.h"

namespace {

ada_interface *&installed() {
  static ada_interface defaults;
  static ada_interface *impl = &defaults;
  return impl;
}

[[noreturn]] void missing() { raise_error("Ada support is not supported by this build."); }

}  // namespace

void ada_interface::new_exception_catchpoint(zekarch *, ada_catch_kind, const std::string &,
                                             const std::string &, bool, bool) {
  missing();
}

std::vector<ada_exception_entry> ada_interface::exceptions_matching(const char *) { missing(); }

void ada_interface::print_task_info(ui_out *, const char *, inferior *) { missing(); }

ada_interface &ada_api() { return *installed(); }

void install_ada_api(ada_interface *impl) { installed() = impl; }
