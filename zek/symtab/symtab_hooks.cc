// The symbol tables' hooks into the floors above: see symtab_hooks.h.
#include "zek/symtab/symtab_hooks.h"

#include "zek/support/installed_interface.h"

// Supplies the default bodies of three hook interfaces and the accessors that fetch the installed
// object. Each default raises a not-supported error rather than returning an empty answer, so a
// caller that reaches one gets an error. The non-void bodies have no return statement, so they
// rely on raise_not_supported not returning.
std::vector<std::unique_ptr<probe>> *probe_reader_interface::read_probes(objfile *) {
  raise_not_supported("Reading probes");
}
void probe_reader_interface::free_probes(std::vector<std::unique_ptr<probe>> *) {
  raise_not_supported("Reading probes");
}
probe_reader_interface &probe_reader_hooks() {
  return *installed_interface<probe_reader_interface>();
}

void breakpoint_reset_interface::reset_breakpoint_locations() {
  raise_not_supported("Re-setting breakpoints");
}
breakpoint_reset_interface &breakpoint_reset_hooks() {
  return *installed_interface<breakpoint_reset_interface>();
}

bool target_file_interface::filesystem_is_local() {
  raise_not_supported("Opening the target's files");
}
vof *target_file_interface::open_target_file(const char *, const char *) {
  raise_not_supported("Opening the target's files");
}
target_file_interface &target_file_hooks() { return *installed_interface<target_file_interface>(); }

void reset_all_breakpoint_locations() { breakpoint_reset_hooks().reset_breakpoint_locations(); }
