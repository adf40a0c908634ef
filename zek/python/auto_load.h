// Scripts the debugger runs by itself: the safe-path check every such file
// must pass, the companion scripts and ".debug_zek_scripts" sections of
// object files, and the auto-load settings, commands and listings.
#pragma once

#include <string>
#include <vector>

#include "zek/api/symbol_handles.h"
#include "zeksupport/attributes.h"

struct extension_language_defn;

// "set auto-load" master switch: scripts named by object files.
// Auto-loading, and the local init file's loading.  A fresh session has
// those start-up left.
struct auto_load_settings {
  bool global_auto_load = true;
  bool auto_load_local_zekinit = true;
  std::string auto_load_local_zekinit_pathname;
  bool auto_load_local_zekinit_loaded = false;
};
extern auto_load_settings auto_load_config;
// "set auto-load local-zekinit".
// The local init file's real path and whether it was read.

// "set auto-load zek-scripts" and "set auto-load python-scripts".
bool &auto_load_zek_scripts();
bool &auto_load_python_scripts();

// The Python scripts' auto-load settings and listings.
void auto_load_python_initialize();
// The auto-load commands, settings and observers.
void auto_load_initialize();

// "$datadir" and "$debugdir" substituted, the list split at ':'.
std::vector<std::string> expand_auto_load_dir_variables(const char *text);
// Whether FILE lies under PATTERN or is matched by it (globbing per
// component).
int file_matches_safe_pattern(const char *file, const char *pattern);
// Nonzero when FILE may be loaded; zero after the warning (and, the first
// time in a run, the advice on how to allow it).  The format is the debug
// trace of the caller.
int auto_load_file_allowed(const char *file, const char *debug_fmt, ...) ZEK_PRINTF(2, 3);

// Everything auto-loaded for one object file.
void load_objfile_auto_scripts(object_file of);
void auto_load_companion_script(object_file of, const extension_language_defn *lang);
// The entries of a ".debug_zek_scripts" section's contents.
void auto_load_section_scripts(object_file of, const char *section_name, const unsigned char *data,
                               size_t size);
