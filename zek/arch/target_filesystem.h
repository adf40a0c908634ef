// How file names the target reports are read: Unix style, or DOS style
// with drive letters and backslashes, chosen by a setting or, left to
// "auto", by the target architecture.
#pragma once

extern const char file_system_kind_auto[];
extern const char file_system_kind_unix[];
extern const char file_system_kind_dos_based[];

// file_system_kind_unix or file_system_kind_dos_based.
const char *effective_target_file_system_kind();
// The last component of NAME under KIND's rules.
const char *target_path_basename(const char *kind, const char *name);

void _initialize_target_file_system_kind();
