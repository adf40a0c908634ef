// Argument vectors (null-terminated arrays of heap strings): splitting a
// command string with shell-like quoting, copying, counting, writing back,
// and expanding "@file" response-file arguments.
#pragma once

#include <cstdio>

char **build_argument_vector(const char *input);
char **duplicate_argument_vector(char *const *argv);
void free_argument_vector(char **argv);
int countargv(char *const *argv);
// One argument per line, escaped so that build_argument_vector reads it
// back; 0 on success, 1 on a null stream or a failed write.
int write_argument_vector(char *const *argv, FILE *stream);
// Replaces each "@name" of a readable file by the arguments it holds.  The
// caller's array is never changed: the first replacement works on a copy,
// which the caller then owns.
void expand_response_files(int *argcp, char ***argvp);
