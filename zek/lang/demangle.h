// The demangling settings ("print demangle", "print asm-demangle",
// "demangle-style") and the "demangle" command.
#pragma once

#include "zek/value/demangle_flags.h"

const char *demangling_style_name();
bool is_cxx_marker_char(int c);

void demangle_command(const char *args, int from_tty);
void _initialize_zek_demangle();
