// The annotations' listeners: the breakpoint-table and thread-exit markers
// follow the events of the floors below, attached at start-up.
#pragma once

// Gives the terminal back to the inferiors, takes it for output or takes it
// back, as STATE (a target_terminal_state) says.
void restore_terminal_state(int state);
// Attaches the breakpoints-invalid observer to the breakpoint created,
// deleted and modified events, then the thread-exited one to thread exits.
void _initialize_annotate();
