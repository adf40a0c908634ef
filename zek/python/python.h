// What the top level calls of the Python layer: its start-up, run by the
// module initialisers, and the prompt setter the before-prompt hook uses.
#pragma once

#include "zek/support/installed_interface.h"

// First phase: the commands and settings, the interpreter and "_zek".
void _initialize_python();
// The top level's replacement of the prompt text, which it installs as it
// starts the Python layer.
class python_prompt_interface {
 public:
  virtual ~python_prompt_interface() = default;
  virtual void set_prompt(const char *text);
};
python_prompt_interface &python_prompt_hooks();
