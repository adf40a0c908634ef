// Putting a finished temporary output in the place of its destination, so
// that the destination keeps its hard links, a symbolic link to it, and
// where the rights allow its owner, group and mode; and the check that an
// output about to be written is none of the files the run reads.
#pragma once

#include <sys/stat.h>

#include <vector>

// Replaces DESTINATION by TEMPORARY; 0 on success.  The temporary is gone
// afterwards, except when copying into the destination failed after the
// destination was truncated: the temporary then holds the only good copy
// and is kept (the message says where).  Either way TEMPORARY is no longer
// among what an ending signal removes.
[[nodiscard]] int replace_output_file(const char *temporary, const char *destination,
                                      bool preserve_dates);

// Copies SOURCE's bytes into DESTINATION (created, or truncated keeping its
// mode and owner); 0, or -1 with errno of the failing call.
[[nodiscard]] int copy_file_bytes(const char *source, const char *destination);

// Gives PATH the access and modification times of STATUS; reports failure.
void copy_file_times(const char *path, const struct stat *status);
