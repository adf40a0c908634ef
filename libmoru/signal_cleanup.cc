// The temporaries removed when a signal ends a tool from outside: a list the
// handler only reads, changed by single pointer stores on the thread the
// handler runs on, so that it never sees a node half linked or freed.
#include "libmoru/signal_cleanup.h"

#include <pthread.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <new>

namespace {

struct pending_node {
  std::atomic<pending_node *> next;
  char *path;
};

// Newest first: files made in a temporary directory go before it.
std::atomic<pending_node *> pending_head{nullptr};
static_assert(std::atomic<pending_node *>::is_always_lock_free,
              "the handler reads the list without a lock");

constexpr int ending_signal_numbers[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t ending_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : ending_signal_numbers) sigaddset(&set, sig);
  return set;
}

// Async-signal-safe: only unlink and rmdir.
void remove_listed() {
  for (pending_node *node = pending_head.load(std::memory_order_acquire); node != nullptr;
       node = node->next.load(std::memory_order_acquire))
    if (unlink(node->path) != 0) rmdir(node->path);
}

extern "C" void remove_pending_and_end(int sig) {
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

void remember_pending_path(const char *path) {
  install_handlers();
  // Short of memory, the run still removes it on its usual paths.
  auto *node =
      new (std::nothrow) pending_node{{pending_head.load(std::memory_order_relaxed)}, strdup(path)};
  if (node == nullptr) return;
  if (node->path == nullptr) {
    delete node;
    return;
  }
  pending_head.store(node, std::memory_order_release);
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
  unlink(path);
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
