// Standard streams and new streams with caller-managed locking: the
// single-threaded tools skip stdio's per-call locks.
#pragma once

#include <cstdio>

void unlock_standard_streams();
FILE *fdopen_nolock(int fd, const char *mode);
FILE *fopen_nolock(const char *path, const char *mode);
