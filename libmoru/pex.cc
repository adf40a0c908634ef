// Process pipelines on POSIX (vfork and exec, pipes, wait) and temporary
// files.  A pipeline removes the intermediate files it created when it is
// released, also when one of its programs failed to start.
#include "libmoru/pex.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "libmoru/alloc.h"
#include "libmoru/pex_start.h"
#include "libmoru/signal_cleanup.h"
#include "libmoru/strutil.h"

// Builds a pipeline step by step: each run picks an input, an output and an error descriptor for
// one program, starts it and leaves the input of the next one in the pex_obj. That input is a
// pipe's read end or the path of an intermediate file, and programs joined by files are waited for
// before the file is read. System work goes through the table of operations, whose start uses
// vfork and a close-on-exec pipe to learn whether exec worked. Statuses are collected in one
// place, once per child, and release ends and reaps what still runs before it removes files.
extern char **environ;

namespace {

// The unnamed int here and in the functions below is the binary flag, which has no effect because
// POSIX does not tell text files from binary ones.
int unix_open_for_read(pex_obj *, const char *name, int) { return open(name, O_RDONLY); }

int unix_open_for_write(pex_obj *, const char *name, int, int append) {
  return open(name, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0666);
}

int unix_close_fd(pex_obj *, int fd) { return close(fd); }

int unix_make_pipe(pex_obj *, int *fds, int) { return pipe(fds); }

FILE *unix_stream_for_read(pex_obj *, int fd, int) { return fdopen(fd, "r"); }

FILE *unix_stream_for_write(pex_obj *, int fd, int) {
  // The program started next must not inherit this write end: holding it open, it would never see
  // the end of its own input. On failure FD stays open and the caller closes it.
  if (fcntl(fd, F_SETFD, FD_CLOEXEC) < 0) return nullptr;
  return fdopen(fd, "w");
}

// Release calls this slot without a test, so it has to be filled even with nothing to do.
void unix_cleanup(pex_obj *) {}

// What the child tells the parent when it could not exec.
struct exec_failure {
  // Always a string literal, so the address the child sends through the pipe is valid in the
  // parent too.
  const char *step;
  int error;
};

// A short write is not continued but counts as a failure. FAILED is only ever set, so one flag can
// gather the outcome of several calls.
void write_all(int fd, const char *text, bool &failed) {
  const size_t length = std::strlen(text);
  if (write(fd, text, length) != static_cast<ssize_t>(length)) failed = true;
}

// Runs in the vforked child: only locals, descriptors and write.
[[noreturn]] void child_report(pex_obj *obj, const char *executable, int report_fd,
                               exec_failure failure) {
  // The record is far smaller than what a pipe takes in one piece, so the parent gets it whole or
  // not at all. Standard error is used only when there is no report pipe or the write fails.
  if (report_fd >= 0 &&
      write(report_fd, &failure, sizeof failure) == static_cast<ssize_t>(sizeof failure))
    _exit(255);
  bool failed = false;
  write_all(2, obj->program_name != nullptr ? obj->program_name : "", failed);
  write_all(2, ": error trying to exec '", failed);
  write_all(2, executable, failed);
  write_all(2, "': ", failed);
  write_all(2, failure.step, failed);
  write_all(2, ": ", failed);
  write_all(2, errno_text(failure.error), failed);
  write_all(2, "\n", failed);
  // Status 254 says that even the message could not be written in full.
  _exit(failed ? 254 : 255);
}

// Moves the descriptors to 0, 1 and 2, then execs. The first failing step is kept in failure.step,
// which skips the later steps and leads to the report.
[[noreturn]] void child_start(pex_obj *obj, int flags, const char *executable, char *const *argv,
                              char *const *env, int in, int out, int errdes, int toclose,
                              int report_read, int report_write) {
  exec_failure failure{nullptr, 0};
  if (report_read >= 0) close(report_read);
  const int moves[3][2] = {{in, 0}, {out, 1}, {errdes, 2}};
  for (const auto &move : moves) {
    // A descriptor already in place must not be closed after the move, or the program would start
    // without it.
    if (move[0] == move[1]) continue;
    if (dup2(move[0], move[1]) < 0) {
      failure = {"dup2", errno};
      break;
    }
    if (close(move[0]) < 0) {
      failure = {"close", errno};
      break;
    }
  }
  // The read end of this program's own output pipe. Kept open here, it would stop the program from
  // getting SIGPIPE once the real reader is gone.
  if (failure.step == nullptr && toclose >= 0 && close(toclose) < 0) failure = {"close", errno};
  // Has to follow the moves, so that 2 becomes a copy of the final standard output and not of the
  // caller's.
  if (failure.step == nullptr && (flags & PEX_MERGE_STDERR) && dup2(1, 2) < 0)
    failure = {"dup2", errno};
  if (failure.step == nullptr) {
    // The memory is shared with the parent after vfork, so this changes the parent's environ as
    // well; unix_start_child puts it back.
    if (env != nullptr) environ = const_cast<char **>(env);
    if (flags & PEX_USE_PATH) {
      execvp(executable, argv);
      // Reached only when exec failed, since a successful exec does not return.
      failure = {"execvp", errno};
    } else {
      execv(executable, argv);
      failure = {"execv", errno};
    }
  }
  child_report(obj, executable, report_write, failure);
}

// What child_start needs, handed through the start as one pointer.
struct child_request {
  pex_obj *obj;
  int flags;
  const char *executable;
  char *const *argv;
  char *const *env;
  // -1 in toclose means nothing to close, and -1 in the report fields means that no report pipe
  // exists.
  int in, out, errdes, toclose, report_read, report_write;
  const sigset_t *mask;  // the signal mask the program starts with, or null
};

void run_child_request(void *data) {
  const auto *r = static_cast<const child_request *>(data);
  // Exec keeps the signal mask, so it has to be restored before child_start, which does not
  // return.
  if (r->mask != nullptr) sigprocmask(SIG_SETMASK, r->mask, nullptr);
  child_start(r->obj, r->flags, r->executable, r->argv, r->env, r->in, r->out, r->errdes,
              r->toclose, r->report_read, r->report_write);
}

// Returns the pid of a child whose exec succeeded, or -1 with *errmsg and *err set. Once it
// succeeds, the pipe and file descriptors passed in are closed in the parent.
pid_t unix_start_child(pex_obj *obj, int flags, const char *executable, char *const *argv,
                       char *const *env, int in, int out, int errdes, int toclose,
                       const char **errmsg, int *err) {
  int report[2] = {-1, -1};
  // Close-on-exec is what signals success: exec closes the write end and the parent reads end of
  // file. Without the pipe the start still goes on, and a failed exec then shows only as exit
  // status 254 or 255.
  if (pipe2(report, O_CLOEXEC) < 0) report[0] = report[1] = -1;
  char **saved_environ = environ;
  // Held from the start until the child is remembered, so that no ending
  // signal finds it running unknown; the program starts without the hold.
  std::optional<ending_signals_held> held;
  if (obj->flags & PEX_ENDS_WITH_CALLER) held.emplace();
  child_request request{obj,     flags,     executable, argv,
                        env,     in,        out,        errdes,
                        toclose, report[0], report[1],  held ? &held->saved() : nullptr};
  // The request can live on this stack because vfork suspends the parent until the child execs or
  // exits.
  const pid_t pid = pex_start_process(run_child_request, &request, *obj->starter);
  if (pid < 0) {
    // Saved first, since the closes below may change errno.
    const int error = errno;
    if (report[0] >= 0) {
      close(report[0]);
      close(report[1]);
    }
    *errmsg = "vfork";
    *err = error;
    return -1;
  }

  environ = saved_environ;
  exec_failure failure{nullptr, 0};
  bool failed = false;
  if (report[0] >= 0) {
    // The parent's own write end must go before the read, which would otherwise wait forever for
    // an end of file.
    close(report[1]);
    ssize_t got;
    do got = read(report[0], &failure, sizeof failure);
    while (got < 0 && errno == EINTR);
    // A full record means exec failed; 0 bytes mean the program is running.
    failed = got == static_cast<ssize_t>(sizeof failure);
    close(report[0]);
  }
  if (failed) {
    // The child has already exited; reap it so no zombie stays behind.
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    *errmsg = failure.step;
    *err = failure.error;
    // The descriptors in, out and errdes are still open here; the caller's failure path closes
    // them.
    return -1;
  }
  // The parent drops its copies, because a pipe's reader sees the end only when every write end is
  // closed. Descriptors 0, 1 and 2 in their own places belong to the caller and stay open.
  const int mine[3][2] = {{in, 0}, {out, 1}, {errdes, 2}};
  for (const auto &fd : mine)
    if (fd[0] >= 0 && fd[0] != fd[1] && close(fd[0]) < 0) {
      *errmsg = "close";
      *err = errno;
      return -1;
    }
  // Must come before HELD is destroyed on return, while the ending signals are still held back.
  if (held) remember_pending_child(pid);
  return pid;
}

// Waits for one child and stores its raw wait status. With a TIME it uses wait4, which also
// delivers the child's resource usage.
int unix_wait_child(pex_obj *obj, pid_t pid, int *status, pex_time *time, int done,
                    const char **errmsg, int *err) {
  // Set only by release, which wants the program to end rather than to wait for it to finish its
  // work.
  if (done) kill(pid, SIGTERM);
  pid_t got;
  if (time != nullptr) {
    struct rusage usage;
    do got = wait4(pid, status, 0, &usage);
    while (got < 0 && errno == EINTR);
    if (got >= 0) {
      time->user_seconds = usage.ru_utime.tv_sec;
      time->user_microseconds = usage.ru_utime.tv_usec;
      time->system_seconds = usage.ru_stime.tv_sec;
      time->system_microseconds = usage.ru_stime.tv_usec;
    }
  } else {
    do got = waitpid(pid, status, 0);
    while (got < 0 && errno == EINTR);
  }
  // Done after the wait, also a failed one, so that no later signal is passed on to a pid the
  // system may have given to another process.
  if (obj->flags & PEX_ENDS_WITH_CALLER) forget_pending_child(pid);
  if (got < 0) {
    *errmsg = "wait";
    *err = errno;
    return -1;
  }
  return 0;
}

}  // namespace

// Initialized by position, so the order has to match the fields of pex_ops.
const pex_ops funcs = {
    unix_open_for_read, unix_open_for_write,  unix_start_child,      unix_close_fd, unix_wait_child,
    unix_make_pipe,     unix_stream_for_read, unix_stream_for_write, unix_cleanup,
};

// Temporary files.

namespace {

// Returns DIR itself when it can be read, written and searched, else null. The null test comes
// first because an unset environment variable arrives here as null.
const char *usable_directory(const char *dir) {
  return dir != nullptr && access(dir, R_OK | W_OK | X_OK) == 0 ? dir : nullptr;
}

// Creates the file; null (nothing left behind) on failure, with errno set.
char *try_create_temp_file(const char *prefix, const char *suffix, const char **dir_out) {
  const char *dir = temp_directory();
  // Set before the creation is tried, so that the caller can name the directory in its error
  // message.
  if (dir_out != nullptr) *dir_out = dir;
  if (prefix == nullptr) prefix = "cc";
  if (suffix == nullptr) suffix = "";
  // With suffix ".s" and directory "/tmp/" this gives "/tmp/ccXXXXXX.s"; mkstemps is told to skip
  // the last 2 characters and fills in the six X.
  char *name = concat_strings(dir, prefix, "XXXXXX", suffix, nullptr);
  const int fd = mkstemps(name, static_cast<int>(std::strlen(suffix)));
  if (fd < 0) {
    const int error = errno;
    std::free(name);
    errno = error;
    return nullptr;
  }
  if (close(fd) < 0) {
    const int error = errno;
    unlink(name);
    std::free(name);
    errno = error;
    return nullptr;
  }
  return name;
}

// The length test keeps the comparison from starting before the string. "outXXXXXX" matches, "XXX"
// does not.
bool ends_with_template(const char *s) {
  const size_t length = std::strlen(s);
  return length >= 6 && std::strcmp(s + length - 6, "XXXXXX") == 0;
}

// Takes over NAME, which must come from malloc: release removes the file and frees the string.
void add_to_removal_list(pex_obj *obj, char *name) {
  obj->removal_list = static_cast<char **>(
      checked_realloc(obj->removal_list, (size_t(obj->removal_count) + 1) * sizeof(char *)));
  obj->removal_list[obj->removal_count++] = name;
}

// Waits for the children started since the last call and returns 1, or 0 if any wait failed, with
// the text and error of the last failure. Statuses keep the order in which the programs were
// started.
int collect_statuses(pex_obj *obj, int done, const char **errmsg, int *err) {
  // Nothing new to wait for, which makes repeated calls cheap and also covers a pipeline without
  // children.
  if (obj->waited_count >= obj->child_count) return 1;
  obj->statuses =
      static_cast<int *>(checked_realloc(obj->statuses, size_t(obj->child_count) * sizeof(int)));
  pex_time *times = nullptr;
  if (obj->flags & PEX_TIMES) {
    obj->times = static_cast<pex_time *>(
        checked_realloc(obj->times, size_t(obj->child_count) * sizeof(pex_time)));
    times = obj->times;
  }
  int ok = 1;
  for (int i = obj->waited_count; i < obj->child_count; ++i) {
    obj->statuses[i] = 0;
    if (times != nullptr) times[i] = pex_time{};
    if (obj->ops->wait_child(obj, obj->child_pids[i], &obj->statuses[i],
                             times != nullptr ? &times[i] : nullptr, done, errmsg, err) < 0)
      ok = 0;
  }
  // Moves past failed waits too, so that no pid is ever waited for twice.
  obj->waited_count = obj->child_count;
  return ok;
}

}  // namespace

// The choice is made once and kept for the whole process; later changes to the environment have no
// effect. The result ends in "/", so a file name can follow directly, and callers must not free
// it.
const char *temp_directory() {
  static char *cached = nullptr;
  if (cached != nullptr) return cached;
  const char *candidates[] = {std::getenv("TMPDIR"),
                              std::getenv("TMP"),
                              std::getenv("TEMP"),
                              "/tmp",
                              "/var/tmp",
                              "/usr/tmp",
                              "/tmp"};
  // Used when no candidate is usable, giving "./".
  const char *chosen = ".";
  for (const char *dir : candidates)
    if (usable_directory(dir) != nullptr) {
      chosen = dir;
      break;
    }
  cached = concat_strings(chosen, "/", nullptr);
  return cached;
}

// Never returns null: failure prints the directory and the reason, then aborts. The caller owns
// both the string and the file.
char *create_temp_file_with_prefix(const char *prefix, const char *suffix) {
  const char *dir = nullptr;
  char *name = try_create_temp_file(prefix, suffix, &dir);
  if (name == nullptr) {
    std::fprintf(stderr, "Cannot create temporary file in %s: %s\n", dir, std::strerror(errno));
    std::abort();
  }
  return name;
}

char *create_temp_file(const char *suffix) { return create_temp_file_with_prefix(nullptr, suffix); }

// Inside a pipeline a failed creation returns null instead of aborting, so
// the pipeline reports it and its release removes the files made so far.
char *pex_temp_file_name(pex_obj *obj, int flags, const char *name) {
  if (name == nullptr) {
    // No base to build on, so the name comes from the temporary directory.
    if (obj->temp_base == nullptr) return try_create_temp_file(nullptr, nullptr, nullptr);
    // A base "out" becomes "outXXXXXX", while one already ending in the six X is used as it is. It
    // is copied because mkstemps writes into its argument and the base belongs to the caller.
    char *pattern = ends_with_template(obj->temp_base)
                        ? checked_strdup(obj->temp_base)
                        : concat_strings(obj->temp_base, "XXXXXX", nullptr);
    const int fd = mkstemps(pattern, 0);
    if (fd < 0) {
      std::free(pattern);
      return nullptr;
    }
    // The empty file stays behind and keeps the name reserved.
    close(fd);
    return pattern;
  }
  if (flags & PEX_TEMP_SUFFIX) {
    if (obj->temp_base == nullptr) return try_create_temp_file(nullptr, name, nullptr);
    // Only builds the name, for example "prog" and ".s" to "prog.s"; no file is created.
    return concat_strings(obj->temp_base, name, nullptr);
  }
  // The caller's own pointer comes back, so callers compare it with their argument to learn
  // whether the result was allocated.
  return const_cast<char *>(name);
}

pex_obj *pex_create(int flags, const char *program_name, const char *temp_base) {
  auto *obj = static_cast<pex_obj *>(checked_malloc(sizeof(pex_obj)));
  *obj = pex_obj{};
  obj->flags = flags;
  obj->program_name = program_name;
  obj->temp_base = temp_base;
  // The first program reads the caller's standard input by default. Later values are a pipe's read
  // end, or -1 once a final program has run; only values above 0 are closed by the pipeline.
  obj->next_input_fd = 0;
  obj->stderr_pipe_fd = -1;
  obj->ops = &funcs;
  obj->starter = &pex_system_starter();
  return obj;
}

// Settles input, output and error descriptor in that order, then starts the child. From the output
// step on, errors leave through the failure label, which closes what was opened.
const char *pex_run_program_in_environment(pex_obj *obj, int flags, const char *executable,
                                           char *const *argv, char *const *env, const char *outname,
                                           const char *errname, int *err) {
  const char *errmsg = nullptr;
  int in = -1, out = -1, errdes = -1;
  char *final_name = nullptr;  // built for PEX_FINAL with PEX_TEMP_SUFFIX

  // Closing flushes the buffered data, so the program finds the complete input file.
  if (obj->input_stream != nullptr) {
    const int closed = std::fclose(obj->input_stream);
    obj->input_stream = nullptr;
    if (closed != 0) {
      *err = errno;
      return "closing pipeline input file";
    }
  }

  if (obj->next_input_path != nullptr) {
    // The intermediate file is complete only when the programs before have ended.
    if (!collect_statuses(obj, 0, &errmsg, err)) return errmsg;
    in = obj->ops->open_for_read(obj, obj->next_input_path, flags & PEX_BINARY_IN);
    if (in < 0) {
      *err = errno;
      return "open temporary file";
    }
    // A path that is not owned is either on the removal list or the caller's own string, so it
    // must not be freed here.
    if (obj->next_input_path_owned) std::free(obj->next_input_path);
    obj->next_input_path = nullptr;
    obj->next_input_path_owned = 0;
  } else {
    in = obj->next_input_fd;
    if (in < 0) {
      *err = 0;
      return "pipeline already complete";
    }
  }

  // A final program writes to standard output without a name, to base plus name with
  // PEX_TEMP_SUFFIX, and otherwise to the named file. OUT stays -1 for the two file cases.
  if (flags & PEX_FINAL) {
    if (outname == nullptr) {
      out = 1;
    } else if (flags & PEX_TEMP_SUFFIX) {
      final_name =
          concat_strings(obj->temp_base != nullptr ? obj->temp_base : "", outname, nullptr);
      outname = final_name;
    }
    // Marks the pipeline as complete, so that a further run is refused.
    obj->next_input_fd = -1;
  } else if (!(obj->flags & PEX_PIPES)) {
    char *name = pex_temp_file_name(obj, flags, outname);
    if (name == nullptr) {
      *err = 0;
      errmsg = "could not create temporary file";
      goto failure;
    }
    const bool allocated = name != outname;
    if (!(obj->flags & PEX_KEEP_TEMPS)) {
      // The removal list frees its entries, so a name belonging to the caller has to be copied
      // first.
      if (!allocated) name = checked_strdup(name);
      add_to_removal_list(obj, name);
      obj->next_input_path = name;
      obj->next_input_path_owned = 0;
    } else {
      obj->next_input_path = name;
      obj->next_input_path_owned = allocated;
    }
    outname = name;
  } else {
    int fds[2];
    if (obj->ops->make_pipe(obj, fds, flags & PEX_BINARY_OUT) < 0) {
      *err = errno;
      errmsg = "pipe";
      goto failure;
    }
    out = fds[1];
    // The next program reads here; this program's own input was already taken into IN above.
    obj->next_input_fd = fds[0];
  }

  // Still negative only when a file has to be opened; standard output and pipes are settled by
  // now.
  if (out < 0) {
    out = obj->ops->open_for_write(obj, outname, flags & PEX_BINARY_OUT, flags & PEX_APPEND_OUT);
    const int error = errno;
    std::free(final_name);
    final_name = nullptr;
    if (out < 0) {
      *err = error;
      errmsg = "open temporary output file";
      goto failure;
    }
  }

  if (errname != nullptr && (flags & PEX_STDERR_TO_PIPE)) {
    *err = 0;
    errmsg = "both ERRNAME and PEX_STDERR_TO_PIPE specified.";
    goto failure;
  }
  // An earlier program's error pipe is still waiting to be read, so the program given
  // PEX_STDERR_TO_PIPE has to be the last one.
  if (obj->stderr_pipe_fd != -1) {
    *err = 0;
    errmsg = "PEX_STDERR_TO_PIPE used in the middle of pipeline";
    goto failure;
  }
  if (errname == nullptr) {
    if (flags & PEX_STDERR_TO_PIPE) {
      int fds[2];
      if (obj->ops->make_pipe(obj, fds, flags & PEX_BINARY_ERR) < 0) {
        *err = errno;
        errmsg = "pipe";
        goto failure;
      }
      errdes = fds[1];
      obj->stderr_pipe_fd = fds[0];
    } else {
      errdes = 2;
    }
  } else {
    errdes = obj->ops->open_for_write(obj, errname, flags & PEX_BINARY_ERR, flags & PEX_APPEND_ERR);
    if (errdes < 0) {
      *err = errno;
      errmsg = "open error file";
      goto failure;
    }
  }

  {
    const int toclose = (obj->flags & PEX_PIPES) ? obj->next_input_fd : -1;
    const pid_t pid = obj->ops->start_child(obj, flags, executable, argv, env, in, out, errdes,
                                            toclose, &errmsg, err);
    if (pid < 0) goto failure;
    obj->child_pids = static_cast<pid_t *>(
        checked_realloc(obj->child_pids, (size_t(obj->child_count) + 1) * sizeof(pid_t)));
    obj->child_pids[obj->child_count++] = pid;
  }
  // Nothing to close here: start_child has already closed the parent's copies.
  return nullptr;

failure:
  // 0 is the caller's standard input, and likewise 1 and 2 below are its own, so they stay open.
  if (in > 0) obj->ops->close_fd(obj, in);
  // A consumed input descriptor must not be closed a second time at release.
  if (in > 0 && obj->next_input_fd == in) obj->next_input_fd = -1;
  if (out >= 0 && out != 1) obj->ops->close_fd(obj, out);
  if (errdes >= 0 && errdes != 2) obj->ops->close_fd(obj, errdes);
  std::free(final_name);
  return errmsg;
}

// A null environment leaves the program with the caller's.
const char *pex_run_program(pex_obj *obj, int flags, const char *executable, char *const *argv,
                            const char *outname, const char *errname, int *err) {
  return pex_run_program_in_environment(obj, flags, executable, argv, nullptr, outname, errname,
                                        err);
}

FILE *pex_open_input_file(pex_obj *obj, int flags, const char *in_name) {
  // Input can be supplied only once and before the first run; anything else is EINVAL.
  if (obj->child_count != 0 || obj->next_input_fd != 0 || obj->next_input_path != nullptr ||
      obj->input_stream != nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  char *name = pex_temp_file_name(obj, flags, in_name);
  if (name == nullptr) return nullptr;
  const bool generated = name != in_name;
  FILE *f = std::fopen(name, (flags & PEX_BINARY_OUT) ? "wb" : "w");
  if (f == nullptr) {
    if (generated) {
      const int error = errno;
      unlink(name);  // naming may already have created it
      std::free(name);
      errno = error;
    }
    return nullptr;
  }
  obj->input_stream = f;
  obj->next_input_path = name;
  // A generated name is freed by whoever uses up the path, unless the removal list takes it over
  // below.
  obj->next_input_path_owned = generated;
  // A generated input file is an intermediate file like the others.
  if (generated && !(obj->flags & PEX_KEEP_TEMPS)) {
    add_to_removal_list(obj, name);
    obj->next_input_path_owned = 0;
  }
  return f;
}

FILE *pex_open_input_pipe(pex_obj *obj, int binary) {
  if (!(obj->flags & PEX_PIPES) || obj->child_count != 0 || obj->next_input_fd != 0 ||
      obj->next_input_path != nullptr || obj->input_stream != nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  int fds[2];
  if (obj->ops->make_pipe(obj, fds, binary) < 0) return nullptr;
  FILE *f = obj->ops->stream_for_write(obj, fds[1], binary);
  if (f == nullptr) {
    const int error = errno;
    obj->ops->close_fd(obj, fds[0]);
    obj->ops->close_fd(obj, fds[1]);
    errno = error;
    return nullptr;
  }
  // The stream is not recorded in OBJ, so neither the next run nor release closes it; the first
  // program sees the end of its input only when the caller does.
  obj->next_input_fd = fds[0];
  return f;
}

FILE *pex_output_stream(pex_obj *obj, int binary) {
  if (obj->next_input_path != nullptr) {
    const char *errmsg;
    int err;
    // File mode has to wait for the writers first. Pipe mode below must not: a program blocked on
    // a full pipe would never end before someone reads.
    if (!collect_statuses(obj, 0, &errmsg, &err)) {
      errno = err;
      return nullptr;
    }
    FILE *f = std::fopen(obj->next_input_path, binary ? "rb" : "r");
    const int error = errno;
    if (obj->next_input_path_owned) std::free(obj->next_input_path);
    obj->next_input_path = nullptr;
    obj->next_input_path_owned = 0;
    obj->output_stream = f;
    errno = error;
    return f;
  }
  if (!(obj->flags & PEX_PIPES) || obj->next_input_fd <= 0) return nullptr;
  FILE *f = obj->ops->stream_for_read(obj, obj->next_input_fd, binary);
  if (f == nullptr) return nullptr;
  // The stream owns the descriptor now; left here, release would close it a second time.
  obj->next_input_fd = -1;
  obj->output_stream = f;
  return f;
}

FILE *pex_error_stream(pex_obj *obj, int binary) {
  if (obj->stderr_pipe_fd <= 0) return nullptr;
  FILE *f = obj->ops->stream_for_read(obj, obj->stderr_pipe_fd, binary);
  if (f == nullptr) return nullptr;
  obj->stderr_pipe_fd = -1;
  obj->error_stream = f;
  return f;
}

// Waits for all programs, then copies their raw wait statuses. With COUNT 3 and 2 programs,
// vector[2] becomes 0.
int pex_get_status(pex_obj *obj, int count, int *vector) {
  const char *errmsg;
  int err;
  if (!collect_statuses(obj, 0, &errmsg, &err)) return 0;
  if (count > obj->child_count) {
    std::memset(vector + obj->child_count, 0, size_t(count - obj->child_count) * sizeof(int));
    count = obj->child_count;
  }
  // Without children the statuses array is null, and COUNT is then 0 here.
  if (count > 0) std::memcpy(vector, obj->statuses, size_t(count) * sizeof(int));
  return 1;
}

int pex_get_run_times(pex_obj *obj, int count, pex_time *vector) {
  // Without the flag no times are ever recorded, so there is nothing to copy.
  if (!(obj->flags & PEX_TIMES)) {
    errno = EINVAL;
    return 0;
  }
  const char *errmsg;
  int err;
  if (!collect_statuses(obj, 0, &errmsg, &err)) return 0;
  if (count > obj->child_count) {
    for (int i = obj->child_count; i < count; ++i) vector[i] = pex_time{};
    count = obj->child_count;
  }
  for (int i = 0; i < count; ++i) vector[i] = obj->times[i];
  return 1;
}

// Descriptors and streams go first, then programs still running are ended and reaped, and files
// are removed only after that, so that no program is still writing them.
void pex_release(pex_obj *obj) {
  if (obj == nullptr) return;
  if (obj->next_input_fd > 0) obj->ops->close_fd(obj, obj->next_input_fd);
  if (obj->stderr_pipe_fd > 0) obj->ops->close_fd(obj, obj->stderr_pipe_fd);
  if (obj->input_stream != nullptr) std::fclose(obj->input_stream);  // no program ever read it
  if (obj->output_stream != nullptr) std::fclose(obj->output_stream);
  if (obj->error_stream != nullptr) std::fclose(obj->error_stream);
  if (obj->waited_count < obj->child_count) {
    // Nobody can ask for the times any more, so the wait skips them.
    obj->flags &= ~PEX_TIMES;
    const char *errmsg;
    int err;
    collect_statuses(obj, 1, &errmsg, &err);
  }
  if (obj->next_input_path_owned) std::free(obj->next_input_path);
  std::free(obj->child_pids);
  std::free(obj->statuses);
  std::free(obj->times);
  for (int i = 0; i < obj->removal_count; ++i) {
    // The result is ignored, as a file may never have been created.
    std::remove(obj->removal_list[i]);
    std::free(obj->removal_list[i]);
  }
  std::free(obj->removal_list);
  obj->ops->cleanup(obj);
  std::free(obj);
}
