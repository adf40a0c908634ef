// What start-up needs of script auto-loading: the master switch, the local
// init file's setting and record, and the safe-path check.  Until the
// auto-load module exists the safe path keeps its default and declines
// every file, as that default does for a working directory's init file.
#pragma once

#include <string>

#include "zeksupport/attributes.h"

// "set auto-load" master switch: scripts named by object files.
extern bool global_auto_load;
// "set auto-load local-zekinit".
extern bool auto_load_local_zekinit;
// The local init file's real path and whether it was read.
extern std::string auto_load_local_zekinit_pathname;
extern bool auto_load_local_zekinit_loaded;

// "set auto-load zek-scripts".
bool &auto_load_zek_scripts();

// "set auto-load python-scripts".
bool &auto_load_python_scripts();
// The Python scripts' auto-load settings and listings.
void auto_load_python_initialize();

// Nonzero when FILE may be loaded; zero after the warning (and, the first
// time in a run, the advice on how to allow it).  The format is the debug
// trace of the caller.
int auto_load_safe_check(const char *file, const char *debug_fmt, ...) ZEK_PRINTF(2, 3);
