// The environment and terminal commands: the working directory, the source
// and program search paths, the program's terminal.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_interp.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"

namespace {

// PATH as the debugger found it at start-up.
std::string &startup_path() {
  static std::string path;
  return path;
}

}  // namespace

void mi_environment_initialize() {
  const char *path = std::getenv("PATH");
  startup_path() = path ? path : "";
}

void mi_environment_pwd_handler(const char *, char **, int argc) {
  if (argc > 0) raise_error("-environment-pwd: No arguments allowed");
  std::string buf(4096, '\0');
  if (getcwd(buf.data(), buf.size()) == nullptr)
    raise_error("-environment-pwd: error finding name of working directory: %s",
                std::strerror(errno));
  current_uiout->string_field("cwd", buf.c_str());
}
