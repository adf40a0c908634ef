// Symbol-table maintenance commands: the option parsing the dump commands
// share (the partial-symtab dumps use it too), and the per-objfile
// statistics that "maintenance print statistics" reports.
#pragma once

#include <memory>

#include "zek/support/ui_file.h"

struct objfile;
class zek_argv;

// "-pc ADDRESS", "-source SOURCE" (those two only for symbol dumps),
// "-objfile OBJFILE", "--", then an optional OUTFILE opened for writing.
struct maint_dump_options {
  const char *pc = nullptr;
  const char *source = nullptr;
  const char *objfile = nullptr;
  std::unique_ptr<stdio_file> file;
  ui_file *out = nullptr;
};
void parse_maint_dump_options(const char *args, bool symbols, maint_dump_options *opts,
                              zek_argv &argv);
bool maint_objfile_passes(objfile *of, const char *filter);

// An optional REGEXP, compiled with the single-pattern interface (kept
// between calls); false when there is none.
bool maint_compile_regexp(const char *regexp);
bool maint_regexp_matches(const char *text);

void print_objfile_statistics();
void print_symbol_bcache_statistics();

void _initialize_maint_symtab();
