// The terminal the debugger shares with the program, as the front ends
// that draw on it see it.
#pragma once

// Holds the terminal for the debugger's output while it lives, then gives
// it back as it was: to the debugger, or to the program that held it.
class scoped_terminal_for_output {
 public:
  scoped_terminal_for_output();
  ~scoped_terminal_for_output();
  scoped_terminal_for_output(const scoped_terminal_for_output &) = delete;
  scoped_terminal_for_output &operator=(const scoped_terminal_for_output &) = delete;

 private:
  int m_was;
};

// Keeps the terminal's present modes as the debugger's own, for a front end
// that has just changed them (a screen mode entered or left).
void keep_terminal_modes_as_debuggers();
