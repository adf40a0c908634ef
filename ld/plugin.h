// Linker plug-ins (--plugin): shared libraries that claim input files of
// intermediate code, describe their symbols, learn how each was resolved
// and hand back real objects.  The interface is binary; its records and
// numbers are fixed.
#pragma once

#include "ld/lang/statements.h"

void register_plugin(const char *name);
// -1 when no plug-in was named yet.
int add_plugin_option(const char *option);
void load_plugins();
bool plugins_active();
// The layout pass's step once every input is read: the plug-ins learn that,
// and the files they add are opened.
void splice_plugin_inputs();
// 0, or -1 when a plug-in reported an error (its name: plugin_error_name).
int plugin_all_symbols_read();
void plugin_cleanup_all();
const char *plugin_error_name();

// Forgets every plug-in record (tests); loaded libraries stay loaded.
void plugin_reset();
