// Terminal bookkeeping: the debugger's own terminal as found at start-up,
// one terminal record per inferior that moves with its process between
// inferiors (forks, execs into a new inferior), and "info terminal".
#pragma once

struct inferior;
struct serial;

// What is known of one terminal; nothing here interprets it.
struct inferior_terminal_info {
  char *run_terminal = nullptr;  // owned
  void *tty_state = nullptr;     // owned settings of the serial layer
  int process_group = 0;
  int status_flags = 0;
};

// The inferior's record, made empty on first access.
inferior_terminal_info *get_inferior_terminal_info(inferior *inf);
void copy_inferior_terminal_info(inferior *to, inferior *from);
void swap_inferior_terminal_info(inferior *a, inferior *b);
// The inferior's process is gone: the terminal is ours, its record freed.
void forget_inferior_terminal(inferior *inf);

// Start-up: the serial device over descriptor 0, then its settings.
void open_stdin_serial();
void record_initial_terminal_state();
void save_debugger_terminal_state();
serial *stdin_serial_device();
// Whether the debugger started on a terminal.
bool debugger_has_terminal();

void _initialize_inflow();
