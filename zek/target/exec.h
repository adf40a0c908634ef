// Writing into executable and core files: the "write" setting, and opening
// the executable and core files.  Files are
// opened read-write when it is on; until the executable target exists no
// file is open, so changing it only records the choice.
#pragma once

extern bool write_files;

// Opening the executable and a core file.  A file that cannot be found is
// the system's error for its name; one that can cannot be read yet, since
// the executable and core targets do not exist.
void exec_file_attach(const char *name, int from_tty);
void core_file_command(const char *name, int from_tty);

void _initialize_exec();
