// The commands that evaluate expressions for their effect: "set" with an
// assignment.
#pragma once

// Registers the "set" prefix: with an expression it assigns
// ("set $x = 3"), its subcommands are the settings; and the value
// object's settings.
void _initialize_values();
