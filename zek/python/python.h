// What the top level calls of the Python layer: its start-up, run by the
// module initialisers, and the prompt setter the before-prompt hook uses.
#pragma once

// First phase: the commands and settings, the interpreter and "_zek".
void _initialize_python();
// The top level's replacement of the prompt text.
void python_set_prompt_setter(void (*fn)(const char *text));
