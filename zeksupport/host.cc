// Host services.  Close-on-exec is asked of the open call and, until that
// is known to work, set again on the descriptor.
#include "zeksupport/host.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <glob.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>

#include "libmoru/instrumented.h"
#include "libmoru/strutil.h"

#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

constexpr char zek_source_file[] = "zeksupport/filestuff";

// 0 unknown, 1 the open flag works, -1 it does not.
int trust_close_on_exec = 0;
// Set once fopen has rejected the "e" mode letter.
bool fopen_rejects_e = false;

void maybe_mark(int fd) {
  if (fd >= 0 && trust_close_on_exec != 1) mark_close_on_exec(fd);
}

}  // namespace

void mark_close_on_exec(int fd) {
  int flags = fcntl(fd, F_GETFD, 0);
  if (flags < 0) return;
  if (trust_close_on_exec == 0) trust_close_on_exec = (flags & FD_CLOEXEC) ? 1 : -1;
  fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

int open_close_on_exec(const char *path, int flags, mode_t mode) {
  int fd = open(path, flags | O_CLOEXEC, mode);
  maybe_mark(fd);
  return fd;
}

FILE *fopen_close_on_exec(const char *path, const char *mode) {
  FILE *f = nullptr;
  if (!fopen_rejects_e) {
    std::string with_e = std::string(mode) + "e";
    f = std::fopen(path, with_e.c_str());
    if (!f && errno == EINVAL) {
      f = std::fopen(path, mode);
      if (f) fopen_rejects_e = true;
    }
  } else {
    f = std::fopen(path, mode);
  }
  if (f) maybe_mark(fileno(f));
  return f;
}

int socket_close_on_exec(int family, int type, int protocol) {
  int fd = socket(family, type | SOCK_CLOEXEC, protocol);
  maybe_mark(fd);
  return fd;
}

int socketpair_close_on_exec(int family, int type, int protocol, int fds[2]) {
  int result = socketpair(family, type | SOCK_CLOEXEC, protocol, fds);
  if (result == 0) {
    maybe_mark(fds[0]);
    maybe_mark(fds[1]);
  }
  return result;
}

int pipe_close_on_exec(int fds[2]) {
  int result = pipe2(fds, O_CLOEXEC);
  if (result == 0) {
    maybe_mark(fds[0]);
    maybe_mark(fds[1]);
  }
  return result;
}

const char *safe_errno_text(int errnum) {
  thread_local char buffer[1024];
  // The GNU strerror_r returns its text, which may or may not be in buffer.
  char *text = strerror_r(errnum, buffer, sizeof buffer);
  if (!text || std::strncmp(text, "Unknown error", 13) == 0) {
    std::snprintf(buffer, sizeof buffer, "(undocumented errno %d)", errnum);
    return buffer;
  }
  return text;
}

namespace {

// Host records: descriptors children keep, and the signal state found at
// start-up.
struct host_records {
  std::vector<int> kept_open;
  sigset_t initial_mask;
  struct sigaction initial_actions[65];
  bool signals_saved = false;
};
host_records host;

bool all_digits(const char *s) {
  if (!*s) return false;
  for (; *s; ++s)
    if (*s < '0' || *s > '9') return false;
  return true;
}

}  // namespace

int job_control = 0;

void reset_host_state() {
  host.kept_open.clear();
  host.signals_saved = false;
  job_control = 0;
  trust_close_on_exec = 0;
  fopen_rejects_e = false;
}

int for_each_open_descriptor(const std::function<int(int)> &callback) {
  if (DIR *dir = opendir("/proc/self/fd")) {
    int own = dirfd(dir);
    // Collected first: the callback may close descriptors.
    std::vector<int> fds;
    while (dirent *entry = readdir(dir)) {
      if (!all_digits(entry->d_name)) continue;
      errno = 0;
      char *end;
      long n = std::strtol(entry->d_name, &end, 10);
      if (errno != 0 || *end || n > INT_MAX || n == own) continue;
      fds.push_back(static_cast<int>(n));
    }
    closedir(dir);
    for (int fd : fds)
      if (int r = callback(fd)) return r;
    return 0;
  }
  rlimit limit;
  long max;
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_max != RLIM_INFINITY)
    max = static_cast<long>(limit.rlim_max);
  else
    max = sysconf(_SC_OPEN_MAX);
  for (long fd = 0; fd < max; ++fd) {
    struct stat st;
    if (fstat(static_cast<int>(fd), &st) == 0)
      if (int r = callback(static_cast<int>(fd))) return r;
  }
  return 0;
}

void remember_open_descriptors() {
  for_each_open_descriptor([](int fd) {
    host.kept_open.push_back(fd);
    return 0;
  });
}

void mark_fd_no_cloexec(int fd) { host.kept_open.push_back(fd); }

void unmark_fd_no_cloexec(int fd) {
  auto &v = host.kept_open;
  auto it = std::remove(v.begin(), v.end(), fd);
  if (it == v.end())
    raise_internal_error(zek_source_file, __LINE__, "%s: %s", "void unmark_fd_no_cloexec(int)",
                         "fd not found in open_fds");
  v.erase(it, v.end());
}

const std::vector<int> &kept_open_descriptors() { return host.kept_open; }

std::vector<int> collect_descriptors_to_close() {
  std::vector<int> fds;
  for_each_open_descriptor([&](int fd) {
    if (std::find(host.kept_open.begin(), host.kept_open.end(), fd) == host.kept_open.end())
      fds.push_back(fd);
    return 0;
  });
  return fds;
}

void close_most_descriptors(const std::vector<int> &fds) {
  for (size_t i = 0; i < fds.size(); ++i) close(fds[i]);
}

bool check_regular_file(const char *path, int *errnum) {
  struct stat st;
  if (stat(path, &st) != 0) {
    if (errno == ENOENT) {
      *errnum = ENOENT;
      return false;
    }
    return true;
  }
  if (S_ISREG(st.st_mode)) return true;
  *errnum = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  return false;
}

bool make_directory_path(const char *path) {
  std::string so_far;
  const char *p = path;
  while (*p) {
    while (*p == '/') so_far += *p++;
    if (!*p) break;
    while (*p && *p != '/') so_far += *p++;
    if (mkdir(so_far.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

mapped_file::~mapped_file() {
  if (m_addr) munmap(m_addr, m_length);
}

mapped_file::mapped_file(mapped_file &&other) noexcept
    : m_addr(other.m_addr), m_length(other.m_length) {
  other.m_addr = nullptr;
  other.m_length = 0;
}

namespace {
[[noreturn]] void raise_host_errno(const char *what) {
  std::string text = std::string(what) + ": " + safe_errno_text(errno);
  errno = 0;
  raise_error("%s.", text.c_str());
}
}  // namespace

mapped_file map_file_read_only(const char *path) {
  int fd = open_close_on_exec(path, O_RDONLY);
  if (fd < 0) raise_host_errno("open");
  off_t size = lseek(fd, 0, SEEK_END);
  if (size < 0) {
    int saved = errno;
    close(fd);
    errno = saved;
    raise_host_errno("lseek");
  }
  if (size == 0) {
    close(fd);
    raise_error("file to mmap is empty");
  }
  void *addr = mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
  int saved = errno;
  close(fd);
  if (addr == MAP_FAILED) {
    errno = saved;
    raise_host_errno("mmap");
  }
  return mapped_file(addr, static_cast<size_t>(size));
}

char *resolve_real_path(const char *path) {
  if (char *real = canonicalize_file_name(path)) return real;
  return checked_strdup(path);
}

char *resolve_real_path_keep_name(const char *path) {
  const char *base = path_basename(path);
  if (base == path) return checked_strdup(path);
  std::string dir(path, static_cast<size_t>(base - path));
  char *real_dir = canonicalize_file_name(dir.c_str());
  if (!real_dir) return checked_strdup(path);
  std::string joined = real_dir;
  std::free(real_dir);
  if (joined.empty() || joined.back() != '/') joined += '/';
  joined += base;
  return checked_strdup(joined.c_str());
}

std::string zek_abspath(const char *path) {
  static constexpr char zek_source_file_abspath[] = "zeksupport/pathstuff";
  if (!(path != nullptr && path[0] != '\0'))
    raise_internal_error(zek_source_file_abspath, __LINE__, ZEK_ASSERTION_FORMAT,
                         "std::string zek_abspath(const char*)",
                         "path != NULL && path[0] != '\\0'");
  if (path[0] == '/') return path;
  if (path[0] == '~') {
    char *expanded = zek_tilde_expand_up(path);
    std::string out = expanded;
    std::free(expanded);
    return out;
  }
  char *cwd = getcwd(nullptr, 0);
  std::string out = cwd ? cwd : "";
  std::free(cwd);
  if (out.empty() || out.back() != '/') out += '/';
  return out + path;
}

std::string zek_tilde_expand(const char *path) {
  glob_t g = {};
  int r = glob(path, GLOB_TILDE_CHECK, nullptr, &g);
  if (r == GLOB_NOMATCH) {
    globfree(&g);
    raise_error("Could not find a match for '%s'.", path);
  }
  if (r != 0) {
    globfree(&g);
    raise_error("glob could not process pattern '%s'.", path);
  }
  if (g.gl_pathc == 0) {
    globfree(&g);
    raise_internal_error(zek_source_file, __LINE__, ZEK_ASSERTION_FORMAT,
                         "std::string zek_tilde_expand(const char*)", "glob.pathc () > 0");
  }
  std::string out = g.gl_pathv[0];
  globfree(&g);
  return out;
}

char *zek_tilde_expand_up(const char *path) {
  return checked_strdup(zek_tilde_expand(path).c_str());
}

const char *path_below(const char *parent, const char *path) {
  size_t n = std::strlen(parent);
  if (std::strncmp(parent, path, n) != 0) return nullptr;
  if (!(n == 0 || parent[n - 1] == '/' || path[n] == '/')) return nullptr;
  const char *rest = path + n;
  while (*rest == '/') ++rest;
  return *rest ? rest : nullptr;
}

bool has_directory_separator(const char *text) { return std::strchr(text, '/') != nullptr; }

std::string standard_cache_dir() {
  // A variable set but empty counts as unset.
  const char *xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg) return zek_abspath(xdg) + "/zek";
  const char *home = std::getenv("HOME");
  if (home && *home) return zek_abspath(home) + "/.cache/zek";
  return std::string();
}

std::string standard_temp_dir() {
  const char *tmp = std::getenv("TMPDIR");
  return tmp ? tmp : "/tmp";
}

std::vector<char> temp_file_template(const char *name) {
  std::string text = std::string(name) + "-XXXXXX";
  return std::vector<char>(text.c_str(), text.c_str() + text.size() + 1);
}

const char *user_shell() {
  const char *shell = std::getenv("SHELL");
  return shell ? shell : "/bin/sh";
}

void shared_library_closer::operator()(void *handle) const { close_shared_library(handle); }

shared_library_up open_shared_library(const char *path) {
  void *handle = dlopen(path, RTLD_NOW);
  if (!handle) raise_error("Could not load %s: %s", path, dlerror());
  return shared_library_up(handle);
}

void close_shared_library(void *handle) {
  if (handle) dlclose(handle);
}

void *shared_library_symbol(void *handle, const char *name) { return dlsym(handle, name); }

bool shared_libraries_supported() { return true; }

namespace {

// A sanitizer run time installs its own fault handlers before main: they
// are the program's, not inherited from the environment.
bool handler_of_runtime(int sig) {
  return moru_address_sanitizer && (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE);
}

}  // namespace

void save_initial_signal_state(bool quiet) {
  if (sigprocmask(SIG_SETMASK, nullptr, &host.initial_mask) != 0) raise_host_errno("sigprocmask");
  bool any_custom = false;
  for (int sig = 1; sig <= 64; ++sig) {
    struct sigaction &action = host.initial_actions[sig];
    if (sigaction(sig, nullptr, &action) != 0) {
      if (errno == EINVAL) {
        action.sa_handler = SIG_DFL;
        continue;
      }
      raise_host_errno("sigaction");
    }
    bool custom = (action.sa_flags & SA_SIGINFO)
                      ? true
                      : action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
    if (custom && !quiet && !handler_of_runtime(sig)) {
      std::fprintf(stderr, "warning: Found custom handler for signal %d (%s) preinstalled.\n", sig,
                   strsignal(sig));
      any_custom = true;
    }
  }
  if (any_custom)
    std::fputs(
        "Some signal dispositions inherited from the environment (SIG_DFL/SIG_IGN)\n"
        "won't be propagated to spawned programs.\n",
        stderr);
  host.signals_saved = true;
}

void restore_initial_signal_state() {
  if (!host.signals_saved) return;
  for (int sig = 1; sig <= 64; ++sig)
    if (sigaction(sig, &host.initial_actions[sig], nullptr) != 0 && errno != EINVAL)
      raise_host_errno("sigaction");
  if (sigprocmask(SIG_SETMASK, &host.initial_mask, nullptr) != 0) raise_host_errno("sigprocmask");
}

void restore_initial_signal_state_in_child() noexcept {
  if (!host.signals_saved) return;
  for (int sig = 1; sig <= 64; ++sig) sigaction(sig, &host.initial_actions[sig], nullptr);
  sigprocmask(SIG_SETMASK, &host.initial_mask, nullptr);
}

scoped_alternate_signal_stack::scoped_alternate_signal_stack(size_t size)
    : m_stack(new (std::nothrow) char[size]) {
  if (!m_stack) return;
  stack_t stack = {};
  stack.ss_sp = m_stack.get();
  stack.ss_size = size;
  m_installed = sigaltstack(&stack, &m_previous) == 0;
}

scoped_alternate_signal_stack::~scoped_alternate_signal_stack() {
  if (m_installed) sigaltstack(&m_previous, nullptr);
}

void enable_job_control() { job_control = 1; }

int set_own_process_group() { return job_control ? setpgid(0, 0) : 0; }

void process_cpu_times(int64_t *user, int64_t *system) {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  *user = int64_t(usage.ru_utime.tv_sec) * 1000000 + usage.ru_utime.tv_usec;
  *system = int64_t(usage.ru_stime.tv_sec) * 1000000 + usage.ru_stime.tv_usec;
}

int64_t user_cpu_clock_now() { return process_cpu_time_usec(); }
