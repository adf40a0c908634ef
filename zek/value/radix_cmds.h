// "set radix" and "show radix": both radixes at once.
#pragma once

// Registers the two commands; the print commands' initialiser runs it.
void _initialize_radix_commands();
