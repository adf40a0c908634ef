// Program exit with one clean-up hook, so fatal paths in the libraries and
// tools remove temporary files before the process ends.
#pragma once

extern "C" {
// Run by exit_with_cleanup before the process exits; null by default.
extern void (*_xexit_cleanup)(void);
}

[[noreturn]] void exit_with_cleanup(int status);
