// What the architecture's default register printers ask of the register
// display, which prints values and so sits above the architecture: a
// frame's registers of a group (or one register), and its floating-point
// registers.  The display installs its answers once at load (zek/lang);
// until then each ask says what is missing.
#pragma once

class ui_file;
class zekarch;
struct frame_info;

class register_display {
 public:
  virtual ~register_display() = default;
  // REGNUM, or with -1 every register of the general group (all groups
  // when ALL).
  virtual void print_registers(zekarch *arch, ui_file *file, frame_info *frame, int regnum,
                               int all);
  virtual void print_float_info(zekarch *arch, ui_file *file, frame_info *frame, const char *args);
};

// The register display's answers, installed once at load; not session
// state.
void install_register_display(register_display &display);
register_display &register_display_hooks();
