// Start-up of the debugger from its argument vector; returns the exit status.
#pragma once

#include <string>
#include <vector>

#include "zek/support/session_flags.h"

int zek_main(int argc, char **argv);
// Every module's initialiser in their fixed order: commands, settings and
// their lists.  Start-up runs it once; tools that drive commands without
// the command line (fuzzing) call it themselves.
void zek_initialize_modules();
// "_zek_major" and "_zek_minor" from a "MAJOR.MINOR.PATCH" version (missing
// parts 0); a patch above 0 counts as the next minor version.
void set_version_convenience_variables(const char *version);

// The program name as invoked.
const char *get_zek_program_name();

// A compiled-in directory as this installation has it: moved with the
// installation when RELOCATABLE and the moved one exists, else as compiled
// in; made canonical when it can be.
std::string relocate_configured_path(const char *initial, bool relocatable);
// Makes DIR the data directory (canonical and absolute); a directory that
// is missing or is not one only warns.
void set_data_directory(const char *dir);
// The system-wide, home and local init files (empty: none), found once.
void find_init_files(std::vector<std::string> &system_files, std::string &home_file,
                     std::string &local_file);
