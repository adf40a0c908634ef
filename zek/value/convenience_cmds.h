// The commands over the convenience variables and the value history.
#pragma once

// Registers "show convenience", "show values", "init-if-undefined", the
// "function" prefix and the built-in convenience functions.
void init_values_module();
// The value module's start-up: the value object's and value operations'
// settings, then the above.
void _initialize_values();
