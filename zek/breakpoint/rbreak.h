// "rbreak": a breakpoint on every function whose name matches a regular
// expression, found by the symbol searcher.
#pragma once

// Sets the breakpoints of ARG ("[FILE:]REGEXP"), printing each function.
void rbreak_command(const char *arg, int from_tty);
// Registers "rbreak".
void _initialize_rbreak();
