// Writing into executable and core files: the "write" setting.  Files are
// opened read-write when it is on; until the executable target exists no
// file is open, so changing it only records the choice.
#pragma once

extern bool write_files;

void _initialize_exec();
