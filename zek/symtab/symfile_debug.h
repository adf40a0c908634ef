// Call tracing of both readers of an objfile ("set debug symfile"): a
// tracer stands in for each reader while the setting is on.
#pragma once

struct objfile;
class debug_info_reader;

// Call tracing of both readers of an objfile ("set debug symfile").
extern bool debug_symfile;
bool symfile_debug_installed(objfile *of);
// The reader to ask for building or expanding OF's tables: READER, or while
// "set debug symfile" traces OF, a tracer of it.
const debug_info_reader *traced_table_reader(objfile *of, const debug_info_reader *reader);
void install_symfile_debug_logging(objfile *of);
void uninstall_symfile_debug_logging(objfile *of);
void _initialize_symfile_debug();
