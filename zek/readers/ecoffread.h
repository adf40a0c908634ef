// The symbol-file reader of ECOFF object files: the file's back end locates
// its symbolic information and the ECOFF reader's first pass reads it.
#pragma once

struct objfile;

void ecoff_symfile_read(objfile *of, unsigned symfile_flags);
void _initialize_ecoffread();
