// The terminal the program being debugged will run on: the current
// inferior's terminal name and the "inferior-tty" setting (alias "tty");
// its arguments; attaching.
#pragma once

// Stores a copy of NAME as the current inferior's terminal; null or empty
// clears it.
void set_inferior_terminal(const char *name);
// The current inferior's terminal, or null when none is set.
const char *get_inferior_terminal();
// The arguments the program will be started with.
void set_inferior_argument_vector(int argc, char **argv);
const char *get_inferior_arguments();
// The "attach" command: no target layer can attach yet.
void attach_command(const char *args, int from_tty);

void _initialize_infcmd();
