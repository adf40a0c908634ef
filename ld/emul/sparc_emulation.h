// The SPARC emulation's own hooks; its table is elf32_sparc_emulation
// (emulation.h), which names them.
#pragma once

#include "ld/emul/builtin_scripts.h"

struct input_statement;

void sparc_init_defaults();
void sparc_scripts_parsed();
const char *sparc_script_text(bool *is_file);
// The built-in script the current settings choose.
builtin_script choose_builtin_script();
bool sparc_known_input(input_statement *input);
