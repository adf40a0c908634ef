// The Ada support's answers for the front ends: see ada.h.
#include "zek/api/ada.h"

#include "zek/api/threads.h"
#include "zek/support/installed_interface.h"

// Default answers that hold until the Ada support installs its own: every operation ends in the
// same not-supported error, and ada_hooks picks the object in force.
constexpr char no_ada[] = "Ada support";

void ada_interface::new_exception_catchpoint(arch_handle, ada_catch_kind, const std::string &,
                                             const std::string &, bool, bool) {
  raise_not_supported(no_ada);
}

std::vector<ada_exception_entry> ada_interface::exceptions_matching(const char *) {
  // Needs no return value, as the raise leaves by an error.
  raise_not_supported(no_ada);
}

void ada_interface::print_task_info(ui_out *, const char *, inferior_handle) {
  raise_not_supported(no_ada);
}

ada_interface &ada_hooks() { return *installed_interface<ada_interface>(); }
