// The environment and terminal commands: the working directory, the source
// and program search paths, the program's terminal.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

#include "zek/api/threads.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_interp.h"
#include "zek/mi/mi_out.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/command_line.h"
#include "zeksupport/environ.h"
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

// Has to run before -environment-path is used with -r: until then the saved path is empty, and a
// reset would keep nothing but the arguments. An unset PATH is saved as empty too.
void mi_environment_initialize() {
  const char *path = std::getenv("PATH");
  startup_path() = path ? path : "";
}

void mi_environment_pwd_handler(const char *, char **, int argc) {
  if (argc > 0) raise_error("-environment-pwd: No arguments allowed");
  if (mi_output_version(current_uiout) == 1) {
    execute_command("pwd", 0);
    return;
  }
  // A directory name that does not fit with its closing null makes getcwd fail, and that ends in
  // the error below.
  std::string buf(4096, '\0');
  if (getcwd(buf.data(), buf.size()) == nullptr)
    raise_error("-environment-pwd: error finding name of working directory: %s",
                std::strerror(errno));
  // Passed as a C string because buf keeps its full 4096 characters, nulls included.
  current_uiout->string_field("cwd", buf.c_str());
}

void mi_environment_path_handler(const char *, char **argv, int argc) {
  dont_repeat_command();
  if (mi_output_version(current_uiout) == 1) {
    for (int i = argc - 1; i >= 0; --i)
      execute_command((std::string("path ") + argv[i]).c_str(), 0);
    return;
  }
  static const mi_option opts[] = {{"r", 0, 0}, {nullptr, 0, 0}};
  int oind = 0;
  char *oarg = nullptr;
  bool reset = false;
  while (mi_getopt_strict("-environment-path", argc, argv, opts, &oind, &oarg) == 0) reset = true;
  // The path changed is the one in the selected inferior's environment, not the debugger's own.
  inferior_environment &env = inferior_handle::selected().environment();
  std::string path;
  if (reset) {
    path = startup_path();
  } else if (const char *now = env.lookup("PATH")) {
    path = now;
  }
  // Each directory goes to the front once, so the arguments end up in
  // their order before the old value.
  std::vector<std::string> entries;
  // Empty entries are kept: "/a:" gives "/a" and "", since start equals the size after the colon
  // and the loop runs once more. An empty path gives no entry.
  for (size_t start = 0; !path.empty() && start <= path.size();) {
    size_t colon = std::min(path.find(':', start), path.size());
    entries.push_back(path.substr(start, colon - start));
    start = colon + 1;
  }
  // Starts at oind to skip the options. With "/a:/b" and the arguments "/b /c", "/c" goes in front
  // first, then "/b" is removed and put before it: "/b:/c:/a".
  for (int i = argc - 1; i >= oind; --i) {
    if (*argv[i] == '\0') continue;
    std::erase(entries, std::string(argv[i]));
    entries.insert(entries.begin(), argv[i]);
  }
  path.clear();
  for (size_t i = 0; i < entries.size(); ++i) path += (i ? ":" : "") + entries[i];
  env.set_variable("PATH", path.c_str());
  current_uiout->string_field("path", path.c_str());
}
