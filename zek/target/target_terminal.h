// Who holds the terminal: the debugger, fully or for output, or the
// inferior; the top target saves and installs settings at each hand-over.
#pragma once

enum target_terminal_state { held_by_inferior = 0, ours_for_output = 1, ours = 2 };

class target_terminal {
 public:
  static void set_up();
  static void give_to_inferior();
  static void return_to_inferiors();
  static void take_back();
  static void take_for_output();
  static void describe(const char *args, int from_tty);
  static target_terminal_state state() { return m_terminal_state; }
  // The one inferior's own state (this debugger runs one program).
  static target_terminal_state inferior_state() { return m_inferior_state; }
  static void reset();

 private:
  static void switch_inferiors_terminal_state(target_terminal_state desired);
  static target_terminal_state m_terminal_state;
  static target_terminal_state m_inferior_state;
};

bool top_target_supports_terminal_ours();
