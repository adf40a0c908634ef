// Terminal records: the debugger's own, and one per inferior under a
// per-inferior data key, created, copied, swapped and freed as processes
// move between inferiors; "info terminal" asks the top target.
#include "zek/infrun/inflow.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/inferior/inferior.h"
#include "zek/support/observable.h"
#include "zek/support/serial.h"
#include "zek/target/target_terminal.h"
#include "zeksupport/host.h"

namespace {

struct inflow_state {
  serial *stdin_serial = nullptr;
  void *initial_tty_state = nullptr;
  inferior_terminal_info debugger_terminal;
};

inflow_state &state() {
  static inflow_state s;
  return s;
}

void free_terminal_info(inferior_terminal_info *info) {
  std::free(info->run_terminal);
  std::free(info->tty_state);
  delete info;
}

void free_terminal_info_of(inferior *, void *data) {
  free_terminal_info(static_cast<inferior_terminal_info *>(data));
}

registry_data *terminal_info_key() {
  static registry_data *key = register_inferior_data_key(nullptr, free_terminal_info_of);
  return key;
}

void *duplicate_settings(void *settings) {
  if (settings == nullptr || state().stdin_serial == nullptr) return nullptr;
  return serial_duplicate_tty_state(state().stdin_serial, settings);
}

void info_terminal_command(const char *args, int from_tty) {
  target_terminal::describe(args, from_tty);
}

}  // namespace

inferior_terminal_info *get_inferior_terminal_info(inferior *inf) {
  auto *info = static_cast<inferior_terminal_info *>(fetch_inferior_data(inf, terminal_info_key()));
  if (info == nullptr) {
    info = new inferior_terminal_info;
    store_inferior_data(inf, terminal_info_key(), info);
  }
  return info;
}

void copy_inferior_terminal_info(inferior *to, inferior *from) {
  inferior_terminal_info *dest = get_inferior_terminal_info(to);
  inferior_terminal_info *src = get_inferior_terminal_info(from);
  std::free(dest->run_terminal);
  std::free(dest->tty_state);
  *dest = *src;
  if (src->run_terminal != nullptr) dest->run_terminal = checked_strdup(src->run_terminal);
  dest->tty_state = duplicate_settings(src->tty_state);
  to->terminal_state = from->terminal_state;
}

void swap_inferior_terminal_info(inferior *a, inferior *b) {
  void *info_a = fetch_inferior_data(a, terminal_info_key());
  void *info_b = fetch_inferior_data(b, terminal_info_key());
  store_inferior_data(a, terminal_info_key(), info_b);
  store_inferior_data(b, terminal_info_key(), info_a);
  std::swap(a->terminal_state, b->terminal_state);
}

void forget_inferior_terminal(inferior *inf) {
  inf->terminal_state = TERMINAL_OURS;
  auto *info = static_cast<inferior_terminal_info *>(fetch_inferior_data(inf, terminal_info_key()));
  if (info == nullptr) return;
  free_terminal_info(info);
  store_inferior_data(inf, terminal_info_key(), nullptr);
}

void open_stdin_serial() { state().stdin_serial = open_serial_on_descriptor(0); }

void record_initial_terminal_state() {
  inflow_state &s = state();
  if (s.stdin_serial == nullptr) return;
  s.initial_tty_state = serial_get_tty_state(s.stdin_serial);
  if (s.initial_tty_state == nullptr) return;
  s.debugger_terminal.tty_state = serial_duplicate_tty_state(s.stdin_serial, s.initial_tty_state);
  s.debugger_terminal.status_flags = fcntl(0, F_GETFL, 0);
  s.debugger_terminal.process_group = tcgetpgrp(0);
}

void save_debugger_terminal_state() {
  inflow_state &s = state();
  if (s.initial_tty_state == nullptr) return;
  std::free(s.debugger_terminal.tty_state);
  s.debugger_terminal.tty_state = serial_get_tty_state(s.stdin_serial);
}

serial *stdin_serial_device() { return state().stdin_serial; }

bool debugger_has_terminal() { return state().initial_tty_state != nullptr; }

void _initialize_inflow() {
  add_info_command("terminal", info_terminal_command, "Print inferior's saved terminal status.");
  enable_job_control();
  zek::observers::events.inferior_exit.add_observer(forget_inferior_terminal);
}
