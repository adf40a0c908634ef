// Host services: close-on-exec descriptors, paths, dynamic loading, the
// signal state found at start-up, error text and CPU clocks.
#pragma once

#include <signal.h>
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

// Calls callback with every open descriptor; stops at, and returns, the
// first non-zero result.
int for_each_open_descriptor(const std::function<int(int)> &callback);
// Start-up: every descriptor open now is kept open in children.
void remember_open_descriptors();
void mark_fd_no_cloexec(int fd);
void unmark_fd_no_cloexec(int fd);
const std::vector<int> &kept_open_descriptors();
// Children close every descriptor but the kept ones before exec.  The list
// is collected in the parent, before fork: a child between fork and exec
// may only make async-signal-safe calls, so it neither reads /proc nor
// allocates.  close_most_descriptors only calls close.
std::vector<int> collect_descriptors_to_close();
void close_most_descriptors(const std::vector<int> &fds);

bool check_regular_file(const char *path, int *errnum);
bool make_directory_path(const char *path);

// A read-only private mapping of a whole file, unmapped on destruction.
class mapped_file {
 public:
  mapped_file(void *addr, size_t length) : m_addr(addr), m_length(length) {}
  ~mapped_file();
  mapped_file(mapped_file &&other) noexcept;
  mapped_file(const mapped_file &) = delete;
  mapped_file &operator=(const mapped_file &) = delete;
  mapped_file &operator=(mapped_file &&) = delete;
  const void *data() const { return m_addr; }
  size_t size() const { return m_length; }

 private:
  void *m_addr;
  size_t m_length;
};
mapped_file map_file_read_only(const char *path);

// Paths.
char *resolve_real_path(const char *path);
char *resolve_real_path_keep_name(const char *path);
std::string zek_abspath(const char *path);
std::string zek_tilde_expand(const char *path);
char *zek_tilde_expand_up(const char *path);
const char *path_below(const char *parent, const char *path);
bool has_directory_separator(const char *text);
std::string standard_cache_dir();
std::string standard_temp_dir();
std::vector<char> temp_file_template(const char *name);
const char *user_shell();

// Dynamic loading.
struct shared_library_closer {
  void operator()(void *handle) const;
};
using shared_library_up = std::unique_ptr<void, shared_library_closer>;
shared_library_up open_shared_library(const char *path);
void close_shared_library(void *handle);
void *shared_library_symbol(void *handle, const char *name);
bool shared_libraries_supported();

// Signals and job control.
extern int job_control;
void save_initial_signal_state(bool quiet);
void restore_initial_signal_state();
// The same for a child between fork and exec: only async-signal-safe calls,
// and a disposition that cannot be set is left as inherited.
void restore_initial_signal_state_in_child() noexcept;

// An alternate signal stack for the calling thread while the object lives,
// so that a fault caused by a stack overflow can still be handled; the
// previous setting comes back, and the stack is freed, on destruction.
class scoped_alternate_signal_stack {
 public:
  explicit scoped_alternate_signal_stack(size_t size = 8192);
  ~scoped_alternate_signal_stack();
  scoped_alternate_signal_stack(const scoped_alternate_signal_stack &) = delete;
  scoped_alternate_signal_stack &operator=(const scoped_alternate_signal_stack &) = delete;
  bool installed() const { return m_installed; }

 private:
  std::unique_ptr<char[]> m_stack;
  stack_t m_previous{};
  bool m_installed = false;
};
void enable_job_control();
int set_own_process_group();

// Clocks, in microseconds.
void process_cpu_times(int64_t *user, int64_t *system);
int64_t user_cpu_clock_now();

// Puts this module's records back to their start-up state (tests).
void reset_host_state();
