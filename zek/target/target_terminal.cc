// Terminal hand-over between the debugger and the inferior, through the
// top target's terminal operations; only the main interface's terminal is
// ever given away.
#include "zek/target/target_terminal.h"

#include "zek/support/session_reset.h"
#include "zek/target/target.h"
#include "zek/support/signal_flags.h"
#include "zek/support/ui.h"

target_terminal_state target_terminal::m_terminal_state = ours;
target_terminal_state target_terminal::m_inferior_state = ours;

namespace {

bool main_ui_current() { return current_ui == main_ui; }
// A command runs in the foreground: its prompt is blocked.
bool foreground_command() { return main_ui_current() && current_ui->prompt_status == 0; }

// A Ctrl-C typed while the debugger held the terminal goes to the program.
void pass_pending_quit() {
  if (check_quit_flag()) top_target_pass_ctrlc();
}

}  // namespace

void target_terminal::set_up() {
  top_of_target_stack()->terminal_init();
  m_terminal_state = ours;
}

void target_terminal::give_to_inferior() {
  if (!foreground_command()) return;
  if (m_inferior_state != held_by_inferior) {
    top_of_target_stack()->terminal_inferior();
    m_inferior_state = held_by_inferior;
  }
  m_terminal_state = held_by_inferior;
  pass_pending_quit();
}

void target_terminal::return_to_inferiors() {
  if (!foreground_command()) return;
  if (m_inferior_state == ours_for_output) {
    top_of_target_stack()->terminal_inferior();
    m_inferior_state = held_by_inferior;
  }
  m_terminal_state = held_by_inferior;
  pass_pending_quit();
}

void target_terminal::switch_inferiors_terminal_state(target_terminal_state desired) {
  // Every holder's settings are saved before any of ours go in.
  if (m_inferior_state == held_by_inferior) top_of_target_stack()->terminal_save_inferior();
  if (m_inferior_state != ours && m_inferior_state != desired) {
    if (desired == ours)
      top_of_target_stack()->terminal_ours();
    else
      top_of_target_stack()->terminal_ours_for_output();
    m_inferior_state = desired;
  }
}

void target_terminal::take_back() {
  if (!main_ui_current() || m_terminal_state == ours) return;
  switch_inferiors_terminal_state(ours);
  m_terminal_state = ours;
}

void target_terminal::take_for_output() {
  if (!main_ui_current() || m_terminal_state != held_by_inferior) return;
  switch_inferiors_terminal_state(ours_for_output);
  m_terminal_state = ours_for_output;
}

void target_terminal::describe(const char *args, int from_tty) {
  top_of_target_stack()->terminal_info(args, from_tty);
}

void target_terminal::reset() {
  m_terminal_state = ours;
  m_inferior_state = ours;
}

bool top_target_supports_terminal_ours() { return top_of_target_stack()->supports_terminal_ours(); }

void _install_target_terminal() {
  // A fresh session holds its terminal.
  register_session_reset(target_terminal::reset);
}
