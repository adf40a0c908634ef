// Auto-displays: expressions shown each time the program stops, as values
// or as memory examines, with the commands that make, list, enable,
// disable and delete them.
#pragma once

struct objfile;

// Shows every enabled display, in the order they were made.
void do_displays();
void clear_displays();
// Disables the display being shown (a stop on a signal during it).
void disable_current_display();
void clear_dangling_display_expressions(objfile *of);
// No displays and numbering from 1 again (tests run several scenarios).
void reset_display_state();

void _initialize_display();
