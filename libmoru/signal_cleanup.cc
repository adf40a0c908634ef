// The temporaries removed when a signal ends a tool from outside: a list the
// handler only reads, changed by single pointer stores on the thread the
// handler runs on, so that it never sees a node half linked or freed.
#include "libmoru/signal_cleanup.h"

#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <atomic>
#include <cstring>
#include <new>

namespace {

// What a file was when it was remembered, for one removed only if it
// changed since.
struct file_state {
  bool existed;
  dev_t device;
  ino_t inode;
  off_t size;
  timespec modified;
};

struct pending_node {
  std::atomic<pending_node *> next;
  char *path;
  bool only_if_changed;
  file_state before;
  // A directory a child fills with files of its own choosing: they go
  // with it.
  bool with_contents = false;
};

file_state state_of(const char *path) {
  struct stat status;
  if (stat(path, &status) != 0) return {};
  return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

// Async-signal-safe (only stat): a file remembered as it was is removed
// only when it is a regular file that is no longer what it was.
bool to_be_removed(const pending_node &node) {
  if (!node.only_if_changed) return true;
  struct stat status;
  if (stat(node.path, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  const file_state &b = node.before;
  return !b.existed || b.device != status.st_dev || b.inode != status.st_ino ||
         b.size != status.st_size || b.modified.tv_sec != status.st_mtim.tv_sec ||
         b.modified.tv_nsec != status.st_mtim.tv_nsec;
}

// The children whose files are remembered: an ending signal is passed on
// to each and waited out before their files go, so that none writes one
// after it was removed.  Fixed slots: the handler may not allocate.
constexpr int child_slots = 64;
std::atomic<pid_t> pending_children[child_slots];
static_assert(std::atomic<pid_t>::is_always_lock_free,
              "the handler reads the slots without a lock");

// Newest first: files made in a temporary directory go before it.
std::atomic<pending_node *> pending_head{nullptr};
static_assert(std::atomic<pending_node *>::is_always_lock_free,
              "the handler reads the list without a lock");

constexpr int ending_signal_numbers[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

sigset_t ending_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : ending_signal_numbers) sigaddset(&set, sig);
  return set;
}

// Async-signal-safe (open, getdents64, unlinkat, close): removes the
// files directly in the directory at PATH; what is not a file stays.
void remove_directory_files(const char *path) {
  int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  alignas(8) char buffer[4096];
  long got;
  while ((got = syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0) {
    for (long at = 0; at < got;) {
      // struct linux_dirent64: inode (8), offset (8), length (2), type (1), name.
      unsigned short length;
      std::memcpy(&length, buffer + at + 16, sizeof length);
      if (length == 0 || at + length > got) break;
      const char *name = buffer + at + 19;
      if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) unlinkat(fd, name, 0);
      at += length;
    }
  }
  close(fd);
}

// Async-signal-safe: only stat, unlink and rmdir, and the above.
void remove_node(const pending_node &node) {
  if (!to_be_removed(node)) return;
  if (node.with_contents) remove_directory_files(node.path);
  if (unlink(node.path) != 0) rmdir(node.path);
}

void remove_listed() {
  for (pending_node *node = pending_head.load(std::memory_order_acquire); node != nullptr;
       node = node->next.load(std::memory_order_acquire))
    remove_node(*node);
}

// Async-signal-safe: only kill and waitpid.
void end_children(int sig) {
  for (std::atomic<pid_t> &slot : pending_children) {
    pid_t child = slot.load(std::memory_order_acquire);
    if (child <= 0) continue;
    kill(child, sig);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
}

extern "C" void remove_pending_and_end(int sig) {
  int saved = errno;
  end_children(sig);
  errno = saved;
  remove_listed();
  signal(sig, SIG_DFL);
  raise(sig);
}

// A Ctrl-C, a hang-up or a kill stops the run as the user asked, and its
// temporaries go with it.  A signal already ignored, or already handled by
// the program, is left as it is.
void install_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int sig : ending_signal_numbers) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) != 0 ||
        old.sa_handler != SIG_DFL)
      continue;
    struct sigaction action {};
    action.sa_handler = remove_pending_and_end;
    action.sa_mask = ending_signals();
    sigaction(sig, &action, nullptr);
  }
}

}  // namespace

ending_signals_held::ending_signals_held() {
  const sigset_t held = ending_signals();
  pthread_sigmask(SIG_BLOCK, &held, &saved_);
}

ending_signals_held::~ending_signals_held() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

namespace {

void remember(const char *path, bool only_if_changed, bool with_contents = false) {
  install_handlers();
  // Short of memory, the run still removes it on its usual paths.
  auto *node = new (std::nothrow) pending_node{{pending_head.load(std::memory_order_relaxed)},
                                               strdup(path),
                                               only_if_changed,
                                               only_if_changed ? state_of(path) : file_state{},
                                               with_contents};
  if (node == nullptr) return;
  if (node->path == nullptr) {
    delete node;
    return;
  }
  pending_head.store(node, std::memory_order_release);
}

}  // namespace

void remember_pending_path(const char *path) { remember(path, false); }

void remember_pending_output(const char *path) { remember(path, true); }

bool pending_output_changed(const char *path) {
  for (pending_node *node = pending_head.load(std::memory_order_relaxed); node != nullptr;
       node = node->next.load(std::memory_order_relaxed))
    if (node->only_if_changed && std::strcmp(node->path, path) == 0) return to_be_removed(*node);
  return true;
}

bool remember_pending_child(pid_t child) {
  install_handlers();
  for (std::atomic<pid_t> &slot : pending_children) {
    pid_t empty = 0;
    if (slot.compare_exchange_strong(empty, child, std::memory_order_acq_rel)) return true;
  }
  return false;
}

void forget_pending_child(pid_t child) {
  for (std::atomic<pid_t> &slot : pending_children) {
    pid_t expected = child;
    if (slot.compare_exchange_strong(expected, 0, std::memory_order_acq_rel)) return;
  }
}

void forget_pending_path(const char *path) {
  std::atomic<pending_node *> *link = &pending_head;
  for (pending_node *node = link->load(std::memory_order_relaxed); node != nullptr;
       node = link->load(std::memory_order_relaxed)) {
    if (std::strcmp(node->path, path) == 0) {
      link->store(node->next.load(std::memory_order_relaxed), std::memory_order_release);
      free(node->path);
      delete node;
      return;
    }
    link = &node->next;
  }
}

void remove_pending_path(const char *path) {
  bool with_contents = false;
  for (pending_node *node = pending_head.load(std::memory_order_relaxed); node != nullptr;
       node = node->next.load(std::memory_order_relaxed))
    if (std::strcmp(node->path, path) == 0) {
      with_contents = node->with_contents;
      break;
    }
  if (with_contents) {
    remove_directory_files(path);
    rmdir(path);
  } else {
    unlink(path);
  }
  forget_pending_path(path);
}

void end_removing_pending_paths(int status) {
  ending_signals_held held;
  remove_listed();
  _exit(status);
}

void remove_pending_paths() {
  ending_signals_held held;
  remove_listed();
  pending_node *node = pending_head.exchange(nullptr, std::memory_order_acq_rel);
  while (node != nullptr) {
    pending_node *next = node->next.load(std::memory_order_relaxed);
    free(node->path);
    delete node;
    node = next;
  }
}

int make_pending_temporary(char *name_template) {
  ending_signals_held held;
  int fd = mkstemp(name_template);
  if (fd >= 0) remember_pending_path(name_template);
  return fd;
}

char *make_pending_directory(char *name_template) {
  ending_signals_held held;
  char *made = mkdtemp(name_template);
  if (made != nullptr) remember_pending_path(made);
  return made;
}

char *make_pending_scratch_directory(char *name_template) {
  ending_signals_held held;
  char *made = mkdtemp(name_template);
  if (made != nullptr) remember(made, false, true);
  return made;
}
