// Host services: close-on-exec descriptors, paths, dynamic loading, the
// signal state found at start-up, error text and CPU clocks.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every descriptor the debugger opens is close-on-exec.
int open_close_on_exec(const char *path, int flags, mode_t mode = 0);
FILE *fopen_close_on_exec(const char *path, const char *mode);
int socket_close_on_exec(int family, int type, int protocol);
int socketpair_close_on_exec(int family, int type, int protocol, int fds[2]);
int pipe_close_on_exec(int fds[2]);
void mark_close_on_exec(int fd);

// The system's text for an error number, in a per-thread buffer.
const char *safe_errno_text(int errnum);
