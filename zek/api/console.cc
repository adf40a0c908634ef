// The console's answers for the front ends: see console.h.
#include "zek/api/console.h"

#include "zek/support/installed_interface.h"

void console_interface::attach_input(bool) { raise_not_supported("Reading the console's input"); }

void console_interface::detach_input() { raise_not_supported("Reading the console's input"); }

void console_interface::show_prompt() { raise_not_supported("The console's prompt"); }

void console_interface::quit(int *, int) { raise_not_supported("Quitting"); }

console_interface &console_hooks() { return *installed_interface<console_interface>(); }
