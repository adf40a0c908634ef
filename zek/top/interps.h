// Interpreters: the registry of interpreter factories by name and the
// top-level interpreter of the current UI.  The console interpreter is the
// only one so far.
#pragma once

#include <string>

// Installs the named interpreter as the top-level one; raises
// "Interpreter `%s' unrecognized" for a name not registered.
void set_top_level_interpreter(const char *name);
const char *top_level_interpreter_name();
bool interpreter_registered(const char *name);
