// Object files named "target:..." read through the target's file I/O:
// the callbacks the shared handles open such files with.
#pragma once

#include <sys/stat.h>

#include <cstdint>

struct vof;

// Opens the file's name without its "target:" on the inferior ARG (an
// `inferior *`); null with the library's system-call error on failure.
void *zek_vof_iovec_fileio_open(vof *file, void *inferior_arg);

// The host error number of a File-I/O one; unknown numbers give -1.
int fileio_errno_to_host(int fileio_errno);

// Points the symbol tables' "target:" opens at the target stack.
void install_target_vof_io();
