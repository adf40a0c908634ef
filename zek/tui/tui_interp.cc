// The text-window interpreter: the console, whose output goes to the
// windows while they are on, and which switches them on at activation
// when they were asked for.
#include <unistd.h>

#include <cstdlib>

#include "zek/api/console_interp.h"
#include "zek/tui/tui.h"

namespace {

class tui_interp final : public cli_interp {
 public:
  using cli_interp::cli_interp;

  void init(bool top_level) override {
    if (!top_level) return;
    std::atexit(tui_leave_if_active);
    tui_initialize_io();
    tui_initialize_resizing();
    if (isatty(STDOUT_FILENO)) tui_install_keymaps();
  }
  void activate() override {
    cli_interp::activate();
    if (tui_start_enabled() && !tui_active()) tui_switch_on();
  }
  void deactivate() override {
    tui_start_enabled() = tui_active();
    tui_leave_if_active();
    cli_interp::deactivate();
  }
  ui_out *output_builder() override {
    ui_out *windows = tui_output_builder();
    return windows ? windows : cli_interp::output_builder();
  }
};

interp *make_tui_interp(const char *name) { return new tui_interp(name); }

class top_level_interpreter final : public tui_interpreter_interface {
  const char *top_level_interpreter_name() override {
    interp *i = ui_top_level_interpreter();
    return i ? i->name() : nullptr;
  }
};

}  // namespace

void _initialize_tui_interp() {
  register_interpreter_factory("tui", make_tui_interp);
  static top_level_interpreter answers;
  install_hooks<tui_interpreter_interface>(answers);
}
