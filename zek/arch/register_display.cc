// The register display's answers to the architecture: see
// register_display.h.
#include "zek/arch/register_display.h"

#include "zek/arch/arch_defaults.h"
#include "zek/support/installed_interface.h"

// Forwards register and float printing from the default functions to one installed
// register_display object. The base class's methods raise a not-supported error, so a display that
// overrides only one of them still reports the other as unsupported.
constexpr char no_register_display[] = "Printing registers";

void register_display::print_registers(zekarch *, ui_file *, frame_info *, int, int) {
  raise_not_supported(no_register_display);
}
void register_display::print_float_info(zekarch *, ui_file *, frame_info *, const char *) {
  raise_not_supported(no_register_display);
}

void install_register_display(register_display &display) {
  install_hooks<register_display>(display);
}
register_display &register_display_hooks() { return *installed_interface<register_display>(); }

// Looks the hook object up on each call, so no reference is held here between calls.
void print_registers_default(zekarch *arch, ui_file *file, frame_info *frame, int regnum, int all) {
  register_display_hooks().print_registers(arch, file, frame, regnum, all);
}
void print_float_info_default(zekarch *arch, ui_file *file, frame_info *frame, const char *args) {
  register_display_hooks().print_float_info(arch, file, frame, args);
}
