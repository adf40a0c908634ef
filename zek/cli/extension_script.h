// What the command language asks of the extension languages: running a
// script block and a script file.  Apart from the other hooks of this
// floor, so that a front end can answer it through the api alone.
#pragma once

#include <cstdio>

struct command_line;

// The extension languages' scripts (the extension dispatch).
class extension_script_interface {
 public:
  virtual ~extension_script_interface() = default;
  // Runs a script block of an extension language; "Python scripting is not
  // supported in this copy of ZEK." is raised.
  virtual void eval_extension_block(command_line *block);
  // Runs the open script FILE by its name's suffix, true when a language
  // other than the command language took it (false: the file is read as
  // commands); without the languages the same is raised.
  virtual bool source_extension_script(FILE *stream, const char *file);
};
extension_script_interface &extension_script_hooks();
