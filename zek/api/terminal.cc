// The shared terminal for the front ends: see terminal.h.
#include "zek/api/terminal.h"

#include "zek/inferior/inferior_terminal.h"
#include "zek/target/target_terminal.h"

// Remembers who held the terminal before taking it for output, because the destructor picks from
// that saved state whom to hand it back to; any other state gets no call.
scoped_terminal_for_output::scoped_terminal_for_output() : m_was(target_terminal::state()) {
  target_terminal::take_for_output();
}

scoped_terminal_for_output::~scoped_terminal_for_output() {
  if (m_was == ours)
    target_terminal::take_back();
  else if (m_was == held_by_inferior)
    target_terminal::return_to_inferiors();
}

void keep_terminal_modes_as_debuggers() { save_terminal_state(); }
