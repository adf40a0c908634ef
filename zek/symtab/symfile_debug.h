// Call tracing of both readers of an objfile ("set debug symfile"): a
// tracer stands in for each reader while the setting is on.
#pragma once

#include "zeksupport/attributes.h"

struct objfile;
class debug_info_reader;

// Call tracing of both readers of an objfile ("set debug symfile").
extern bool debug_symfile;
bool symfile_debug_installed(objfile *of);
// While "set debug symfile" traces OF, the line on the debug log: what a
// reader does inside one of its calls.
void log_reader_step(objfile *of, const char *fmt, ...) ZEK_PRINTF(2, 3);
void install_symfile_debug_logging(objfile *of);
void uninstall_symfile_debug_logging(objfile *of);
void _initialize_symfile_debug();
