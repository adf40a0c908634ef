// The console's reports on every UI it is the top-level interpreter of,
// and the start-up's choice of the top-level interpreter.
#pragma once

#include "zek/api/console_interp.h"
#include "zek/support/command_line.h"

// The start-up's name for the top-level interpreter: the text-window one
// stands in for the console while it is registered.
void set_top_level_interpreter(const char *name);

void _initialize_cli_interp();
