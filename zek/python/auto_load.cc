// The auto-load safe-path check as it stands before the auto-load module:
// the default safe path, which no directory of this build's data lies
// under, so every file is declined with the warning and the advice.
#include "zek/python/auto_load.h"

#include <cstdlib>
#include <string>

#include "zek/support/pager.h"
#include "zeksupport/errors.h"
#include "zek/support/ui.h"

bool global_auto_load = true;
bool auto_load_local_zekinit = true;
std::string auto_load_local_zekinit_pathname;
bool auto_load_local_zekinit_loaded = false;

bool &auto_load_zek_scripts() {
  static bool setting = true;
  return setting;
}

bool &auto_load_python_scripts() {
  static bool setting = true;
  return setting;
}

void auto_load_python_initialize() {}

namespace {

constexpr char default_safe_path[] = "$debugdir:$datadir/auto-load";

}  // namespace

int auto_load_safe_check(const char *file, const char *, ...) {
  report_warning(
      "File \"%s\" auto-loading has been declined by your `auto-load safe-path' set "
      "to \"%s\".",
      file, default_safe_path);
  static bool advice_printed = false;
  if (!advice_printed) {
    const char *home = std::getenv("HOME");
    std::string init = std::string(home ? home : "$HOME") + "/.zekinit";
    printf_paged(zek_stdout,
                 "To enable execution of this file add\n\tadd-auto-load-safe-path %s\nline to "
                 "your configuration file \"%s\".\nTo completely disable this security "
                 "protection add\n\tset auto-load safe-path /\nline to your configuration file "
                 "\"%s\".\nFor more information about this security protection see the\n"
                 "\"Auto-loading safe path\" section in the ZEK manual.  E.g., run from the "
                 "shell:\n\tinfo \"(zek)Auto-loading safe path\"\n",
                 file, init.c_str(), init.c_str());
    advice_printed = true;
  }
  return 0;
}
