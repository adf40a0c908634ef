// Process pipelines: programs run one after another, connected by pipes or
// by temporary files, with their exit statuses collected; plus the choice
// of temporary directory and the creation of unique temporary files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <sys/types.h>

// Object flags given to pex_create.
enum : int {
  PEX_TIMES = 1,       // record CPU times of the programs
  PEX_PIPES = 2,       // connect programs by pipes, not temporary files
  PEX_KEEP_TEMPS = 4,  // leave intermediate files behind
  // A signal that ends the caller (signal_cleanup.h) is passed on to the
  // programs, which are waited for before the caller's files go.
  PEX_ENDS_WITH_CALLER = 8,
};

// Run flags, per program.
enum : int {
  PEX_FINAL = 0x1,
  PEX_USE_PATH = 0x2,
  PEX_TEMP_SUFFIX = 0x4,
  PEX_MERGE_STDERR = 0x8,
  PEX_BINARY_IN = 0x10,
  PEX_BINARY_OUT = 0x20,
  PEX_STDERR_TO_PIPE = 0x40,
  PEX_BINARY_ERR = 0x80,
  PEX_APPEND_OUT = 0x100,
  PEX_APPEND_ERR = 0x200,
};

struct pex_time {
  int64_t user_seconds;
  int64_t user_microseconds;
  int64_t system_seconds;
  int64_t system_microseconds;
};

struct pex_obj;
class pex_starter;

// The operating-system work of a pipeline.
struct pex_ops {
  int (*open_for_read)(pex_obj *obj, const char *name, int binary);
  int (*open_for_write)(pex_obj *obj, const char *name, int binary, int append);
  pid_t (*start_child)(pex_obj *obj, int flags, const char *executable, char *const *argv,
                       char *const *env, int in, int out, int errdes, int toclose,
                       const char **errmsg, int *err);
  int (*close_fd)(pex_obj *obj, int fd);
  int (*wait_child)(pex_obj *obj, pid_t pid, int *status, pex_time *time, int done,
                    const char **errmsg, int *err);
  int (*make_pipe)(pex_obj *obj, int *fds, int binary);
  FILE *(*stream_for_read)(pex_obj *obj, int fd, int binary);
  FILE *(*stream_for_write)(pex_obj *obj, int fd, int binary);
  void (*cleanup)(pex_obj *obj);
};

// The POSIX operations.
extern const pex_ops funcs;

struct pex_obj {
  int flags;
  const char *program_name;  // the caller's string, kept alive by it
  const char *temp_base;     // likewise
  int next_input_fd;
  char *next_input_path;
  int next_input_path_owned;
  int stderr_pipe_fd;
  int child_count;
  pid_t *child_pids;
  int *statuses;
  pex_time *times;
  int waited_count;
  FILE *input_stream;
  FILE *output_stream;
  FILE *error_stream;
  int removal_count;
  char **removal_list;
  const pex_ops *ops;
  void *backend_data;
  pex_starter *starter;  // how children start (pex_start.h)
};

pex_obj *pex_create(int flags, const char *program_name, const char *temp_base);

// Null on success, else one of the fixed error texts with *err set to the
// error number (0 for a misuse of the interface).
const char *pex_run_program_in_environment(pex_obj *obj, int flags, const char *executable,
                                           char *const *argv, char *const *env, const char *outname,
                                           const char *errname, int *err);
const char *pex_run_program(pex_obj *obj, int flags, const char *executable, char *const *argv,
                            const char *outname, const char *errname, int *err);

// A stream to write the first program's input into; the next run closes it.
FILE *pex_open_input_file(pex_obj *obj, int flags, const char *name);
// A stream whose data the first program reads (pipe mode); the caller
// closes it once the data is written.
FILE *pex_open_input_pipe(pex_obj *obj, int binary);
// Streams on the last program's output and on the standard-error pipe;
// the pipeline closes them at release.
FILE *pex_output_stream(pex_obj *obj, int binary);
FILE *pex_error_stream(pex_obj *obj, int binary);

int pex_get_status(pex_obj *obj, int count, int *vector);
int pex_get_run_times(pex_obj *obj, int count, pex_time *vector);
void pex_release(pex_obj *obj);

// Name for an intermediate file: a new temporary file, the temporary base
// made unique, the base plus a suffix, or the given name itself.
char *pex_temp_file_name(pex_obj *obj, int flags, const char *name);

const char *temp_directory();
char *create_temp_file_with_prefix(const char *prefix, const char *suffix);
char *create_temp_file(const char *suffix);
