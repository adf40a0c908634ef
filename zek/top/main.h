// Start-up of the debugger from its argument vector; returns the exit status.
#pragma once

int zek_main(int argc, char **argv);
// Every module's initialiser in their fixed order: commands, settings and
// their lists.  Start-up runs it once; tools that drive commands without
// the command line (fuzzing) call it themselves.
void zek_initialize_modules();
// "_zek_major" and "_zek_minor" from a "MAJOR.MINOR.PATCH" version (missing
// parts 0); a patch above 0 counts as the next minor version.
void set_version_convenience_variables(const char *version);
