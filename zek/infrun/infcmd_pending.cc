// A stand-in for the target layer's "startup-with-shell" setting, until
// that layer provides it.
#include "zek/infrun/infcmd_pending.h"

bool startup_with_shell = true;
