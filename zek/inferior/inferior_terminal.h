// The terminal of programs run on the debugger's own host: the debugger's
// settings, saved when a program is first set up, and each inferior's,
// saved when the debugger takes the terminal and put back when the
// inferior gets it again.  Every operation does nothing when the
// debugger's terminal is not a terminal.
#pragma once

void native_terminal_init();
void native_terminal_inferior();
void native_terminal_save_inferior();
void native_terminal_ours_for_output();
void native_terminal_ours();
// Takes the debugger's settings afresh from the terminal, after a mode
// change of its own (the text windows) made the saved ones stale.
void save_terminal_state();
void native_terminal_info(const char *args, int from_tty);
// SIGINT to the current inferior's process group (to its process alone
// when that group is the debugger's own).
void native_interrupt_process_group();
// A Ctrl-C typed while an inferior holds the terminal goes to it.
void child_pass_ctrlc();

// The descriptor of the debugger's terminal: standard input, unless a test
// hands over one of its own.
void set_native_terminal_descriptor(int fd);
