// The plug-in target: objects that hold only a compiler's intermediate code
// are recognised by an outside plug-in library, loaded on demand, which
// reports their symbols.  What the programs set and ask about it.
#pragma once

#include "vof/format_facts.h"
#include "vof/types.h"

// The running program's path; the installation's plug-in directories are
// found from it.  Without it only a chosen plug-in is ever loaded.
void vof_plugin_program_name(const char *name);

// Names the one plug-in library to use (a tool's --plugin); null turns
// plug-ins off.  True for a name.
bool vof_plugin_choose(const char *file_name);

// True once a plug-in has been chosen or loaded successfully.
bool vof_plugin_specified();

// The linker front end's own recognition of plug-in objects; when set it
// decides alone whether the plug-in target accepts a file.
using vof_plugin_object_probe_fn = bool (*)(vof *file);
void vof_plugin_set_object_probe(vof_plugin_object_probe_fn probe);
bool vof_link_plugin_object_probe(vof *file);

bool vof_is_plugin_vector(const vof_format_vector *vector);

// For a linker front end that talks to plug-ins itself.  Where FILE's bytes
// lie: the outermost real file's name, a fresh read-only descriptor on it
// (the caller closes it), and the object's offset and size in it.
[[nodiscard]] bool vof_plugin_locate_input(vof *file, const char **name, int *descriptor,
                                           int64_t *offset, int64_t *size);
// Gives a claimed FILE the COUNT symbol records (48 bytes each, the plug-in
// interface's layout) a plug-in reported; they must outlive the file.  False
// for records the target cannot trust (no name, unknown kind).
[[nodiscard]] bool vof_plugin_set_symbols(vof *file, int count, const void *symbols);
