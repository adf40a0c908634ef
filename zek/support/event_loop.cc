// The event loop: a list of file handlers over a poll array (or select
// sets once a descriptor turns out not to be pollable), async handlers,
// an ordered timer list, and the iteration that gives each source a turn.
#include "zek/support/event_loop.h"

#include <poll.h>
#include <sys/select.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

#include "zek/support/exceptions.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/serial.h"
#include "zek/support/session_reset.h"
#include "zek/support/support_hooks.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// Keeps descriptor handlers, async handlers and timers in one process-wide record and serves them
// from a single thread of control. run_event_loop calls run_one_event until no descriptor is left
// to wait on; each iteration first runs ready signal handlers, then tries timers, descriptors and
// async events from a rotating start, and blocks only when all three had nothing. Marking a signal
// handler ready also sets a wake-up event whose descriptor is watched like the others, which is
// what ends a blocked wait. Callbacks may add or remove handlers, so the code finishes its own
// bookkeeping before calling them.
constexpr char zek_source_file[] = "zek/event-loop";

struct file_handler {
  int fd;
  // Holds POLL* bits while poll is in use and FILE_* bits after the change to select;
  // switch_to_select translates it.
  int mask;
  file_handler_func callback;
  void *client_data;
  int error;
  file_handler *next;
};

struct loop_timer {
  // Steady-clock nanoseconds, comparable only with monotonic_now(), so changes of the wall clock
  // don't move a timer.
  int64_t due;
  int id;
  loop_timer *next;
  timer_handler_func callback;
  void *client_data;
};

struct notifier_record {
  // One entry for each registered descriptor while poll is in use; empty once select has taken
  // over.
  std::vector<pollfd> poll_fds;
  int poll_timeout = 0;
  // Where the next scan of poll_fds starts. It may equal the size of the array, so the reader
  // takes it modulo the count.
  size_t next_poll_index = 0;
  fd_set check_masks[3];
  fd_set ready_masks[3];
  // Two meanings: the number of poll entries under poll, the highest watched descriptor plus one
  // under select. Zero means nothing is watched in either mode.
  int num_fds = 0;
  timeval select_timeout = {};
  bool timeout_valid = false;
  file_handler *first_file_handler = nullptr;
  file_handler *next_file_handler = nullptr;
};

// The loop's process-wide records, reset together.
struct event_loop_record {
  notifier_record zek_notifier;
  bool poll_in_use = true;
  async_signal_handler *first_signal = nullptr, *last_signal = nullptr;
  async_event_handler *first_event = nullptr, *last_event = nullptr;
  // Sorted by due time, earliest first, so looking at the head alone tells how long the loop may
  // sleep.
  loop_timer *first_timer = nullptr;
  int timer_counter = 0;
  int event_source_head = 0;
  serial *wakeup_event = nullptr;

  event_loop_record() {
    for (fd_set &s : zek_notifier.check_masks) FD_ZERO(&s);
    for (fd_set &s : zek_notifier.ready_masks) FD_ZERO(&s);
  }
};

// Allocated once and not deleted, so the record stays usable while static objects are being
// destroyed at exit.
event_loop_record *loop_state() {
  static event_loop_record *record = new event_loop_record;
  return record;
}

}  // namespace

struct async_signal_handler {
  // Volatile because a signal handler may set it while the main thread is reading it.
  volatile int ready;
  async_signal_handler *next;
  async_handler_func callback;
  void *client_data;
};

struct async_event_handler {
  int ready;
  async_event_handler *next;
  async_handler_func callback;
  void *client_data;
};

void (*event_loop_error_recovery)() = nullptr;
void (*after_char_processing_hook)() = nullptr;

namespace {

int64_t monotonic_now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The select mask that a poll registration stands for.
int select_mask_of(int poll_mask) {
  int mask = 0;
  // Readable input also asks for exceptional conditions: POLLIN becomes 2 | 8 = 10, the same mask
  // register_file_handler passes when select is already in use.
  if (poll_mask & POLLIN) mask |= FILE_READABLE | FILE_EXCEPTION;
  if (poll_mask & POLLOUT) mask |= FILE_WRITABLE;
  if (poll_mask & POLLPRI) mask |= FILE_EXCEPTION;
  return mask;
}

[[noreturn]] void refuse_for_select() {
  errno = EINVAL;
  raise_errno_error("select");
}

void add_to_select_sets(notifier_record &n, int fd, int mask) {
  // An fd_set has room for descriptors 0 to FD_SETSIZE - 1 only; FD_SET outside that range would
  // write past the set.
  if (fd < 0 || fd >= FD_SETSIZE) refuse_for_select();
  const int bits[3] = {FILE_READABLE, FILE_WRITABLE, FILE_EXCEPTION};
  for (int i = 0; i < 3; ++i) {
    if (mask & bits[i])
      FD_SET(fd, &n.check_masks[i]);
    else
      FD_CLR(fd, &n.check_masks[i]);
  }
  if (fd + 1 > n.num_fds) n.num_fds = fd + 1;
}

// The loop leaves poll for good: every handler registered so far moves into
// the select sets with the mask select understands, and num_fds takes its
// select meaning.  A descriptor select cannot hold is refused before
// anything changes.
void switch_to_select() {
  event_loop_record &s = *loop_state();
  notifier_record &n = s.zek_notifier;
  for (file_handler *h = n.first_file_handler; h; h = h->next)
    if (h->fd >= FD_SETSIZE) refuse_for_select();
  s.poll_in_use = false;
  n.poll_fds.clear();
  n.next_poll_index = 0;
  n.num_fds = 0;
  for (fd_set &set : n.check_masks) FD_ZERO(&set);
  for (file_handler *h = n.first_file_handler; h; h = h->next) {
    h->mask = select_mask_of(h->mask);
    add_to_select_sets(n, h->fd, h->mask);
  }
}

}  // namespace

void register_file_handler(int fd, file_handler_func callback, void *client_data) {
  event_loop_record &s = *loop_state();
  if (s.poll_in_use) {
    // A poll with zero timeout asks whether the descriptor can be polled at all. POLLNVAL is
    // reported even though it wasn't requested, and a single such descriptor moves the whole loop
    // to select.
    pollfd probe = {fd, POLLIN, 0};
    if (poll(&probe, 1, 0) == 1 && (probe.revents & POLLNVAL)) switch_to_select();
  }
  // Tested again because the probe may just have changed the mode, and the mask has to be in the
  // bits of the mode now in use.
  if (s.poll_in_use)
    create_or_update_file_handler(fd, POLLIN, callback, client_data);
  else
    create_or_update_file_handler(fd, FILE_READABLE | FILE_EXCEPTION, callback, client_data);
}

void create_or_update_file_handler(int fd, int mask, file_handler_func callback,
                                   void *client_data) {
  event_loop_record &s = *loop_state();
  notifier_record &n = s.zek_notifier;
  file_handler *h = n.first_file_handler;
  while (h && h->fd != fd) h = h->next;
  // The descriptor is entered in the poll array or select sets before its node exists, so one
  // refused by add_to_select_sets leaves the handler list as it was. A descriptor already
  // registered keeps its node and gets the new callback and data.
  if (!h) {
    if (s.poll_in_use)
      n.poll_fds.push_back({fd, static_cast<short>(mask), 0});
    else
      add_to_select_sets(n, fd, mask);
    if (s.poll_in_use) n.num_fds = static_cast<int>(n.poll_fds.size());
    h = new file_handler{fd, mask, callback, client_data, 0, n.first_file_handler};
    n.first_file_handler = h;
  }
  h->callback = callback;
  h->client_data = client_data;
  h->mask = mask;
}

void unregister_file_handler(int fd) {
  event_loop_record &s = *loop_state();
  notifier_record &n = s.zek_notifier;
  file_handler *h = n.first_file_handler;
  while (h && h->fd != fd) h = h->next;
  // Unregistering a descriptor that isn't watched does nothing.
  if (!h) return;
  if (s.poll_in_use) {
    std::erase_if(n.poll_fds, [fd](const pollfd &p) { return p.fd == fd; });
    n.num_fds = static_cast<int>(n.poll_fds.size());
    if (n.next_poll_index > n.poll_fds.size()) n.next_poll_index = 0;
  } else {
    const int bits[3] = {FILE_READABLE, FILE_WRITABLE, FILE_EXCEPTION};
    for (int i = 0; i < 3; ++i)
      if (h->mask & bits[i]) FD_CLR(fd, &n.check_masks[i]);
    // Only removing the highest descriptor can lower num_fds. With 5 and 9 watched, removing 9
    // scans down to 5 and leaves 6; with none left the scan ends at -1 and gives 0.
    if (fd + 1 == n.num_fds) {
      int highest = fd - 1;
      while (highest >= 0 && !FD_ISSET(highest, &n.check_masks[0]) &&
             !FD_ISSET(highest, &n.check_masks[1]) && !FD_ISSET(highest, &n.check_masks[2]))
        --highest;
      n.num_fds = highest + 1;
    }
  }
  h->mask = 0;
  // The round-robin cursor must leave the node before it is freed. It moves on to the next
  // handler, wrapping to the first; if that is again this node, it was the only one and the cursor
  // becomes null.
  if (n.next_file_handler == h) {
    n.next_file_handler = h->next ? h->next : n.first_file_handler;
    if (n.next_file_handler == h) n.next_file_handler = nullptr;
  }
  if (n.first_file_handler == h) {
    n.first_file_handler = h->next;
  } else {
    file_handler *prev = n.first_file_handler;
    while (prev->next != h) prev = prev->next;
    prev->next = h->next;
  }
  delete h;
}

namespace {

file_handler *get_next_file_handler_to_handle_and_advance() {
  notifier_record &n = loop_state()->zek_notifier;
  // A null cursor starts at the head of the list. The list must not be empty, which the assertion
  // checks.
  if (!n.next_file_handler) n.next_file_handler = n.first_file_handler;
  file_handler *curr_next = n.next_file_handler;
  zek_assert(curr_next != NULL);
  n.next_file_handler = curr_next->next ? curr_next->next : n.first_file_handler;
  return curr_next;
}

void dispatch_file_event(file_handler *h, int ready_mask) {
  if (loop_state()->poll_in_use) {
    // Hang-up, error and invalid-descriptor bits count even when the handler didn't ask for them,
    // since poll reports them regardless. A hang-up alone reaches the callback as an ordinary
    // event with error 0, letting it read the end of file.
    int relevant = ready_mask & (h->mask | POLLHUP | POLLERR | POLLNVAL);
    if (relevant & (POLLERR | POLLNVAL)) {
      if (relevant & POLLERR) printf_unpaged(zek_stdout, "Error detected on fd %d\n", h->fd);
      if (relevant & POLLNVAL)
        printf_unpaged(zek_stdout, "Invalid or non-`poll'able fd %d\n", h->fd);
      // Stored before the call: the callback may unregister its own descriptor, which frees h, so
      // h isn't touched afterwards.
      h->error = 1;
      h->callback(1, h->client_data);
      return;
    }
    h->error = 0;
    if (relevant) h->callback(0, h->client_data);
    return;
  }
  if (ready_mask & FILE_EXCEPTION) {
    printf_unpaged(zek_stdout, "Exception condition detected on fd %d\n", h->fd);
    h->error = 1;
  } else {
    h->error = 0;
  }
  if (ready_mask & h->mask) h->callback(h->error, h->client_data);
}

// Whether the first timer is already due; fills in the wait timeouts.
bool compute_wait_timeout() {
  event_loop_record &s = *loop_state();
  notifier_record &n = s.zek_notifier;
  // Needs a first timer; callers test for one. An overdue timer counts as zero, as a negative poll
  // timeout would mean waiting forever.
  int64_t remaining = s.first_timer->due - monotonic_now();
  if (remaining < 0) remaining = 0;
  // Rounded up: a timer never fires early.
  int64_t ms = (remaining + 999999) / 1000000;
  // With 1,500,000 ns left the rounding gives 2 ms; truncating to 1 would wake the loop before the
  // timer is due. Waits too long for an int are capped.
  n.poll_timeout = ms > INT32_MAX ? INT32_MAX : static_cast<int>(ms);
  n.select_timeout.tv_sec = remaining / 1000000000;
  n.select_timeout.tv_usec = (remaining % 1000000000 + 999) / 1000;
  n.timeout_valid = true;
  return remaining == 0;
}

bool poll_timers() {
  event_loop_record &s = *loop_state();
  if (!s.first_timer) {
    s.zek_notifier.timeout_valid = false;
    return false;
  }
  compute_wait_timeout();
  loop_timer *t = s.first_timer;
  if (t->due < monotonic_now()) {
    // The timer is unlinked and freed before its callback runs, so the callback may add timers or
    // remove others, and an exception from it leaves the list whole. At most one timer fires per
    // call, so a burst of due timers can't starve the other sources.
    s.first_timer = t->next;
    timer_handler_func callback = t->callback;
    void *data = t->client_data;
    delete t;
    callback(data);
    return true;
  }
  return false;
}

bool check_async_event_handlers() {
  for (async_event_handler *h = loop_state()->first_event; h; h = h->next)
    if (h->ready) {
      // Cleared before the call so that the callback can mark itself ready again. Returning right
      // after it means h isn't read again, and the callback may delete its own handler.
      h->ready = 0;
      h->callback(h->client_data);
      return true;
    }
  return false;
}

// The wake-up descriptor exists only to end a wait; the event is cleared, and the handlers run, by
// invoke_ready_async_signal_handlers at the start of the next iteration.
void ignore_wakeup_event(int, void *) {}

}  // namespace

// Returns -1 when no descriptor is watched, 0 when the wait timed out or was interrupted, and 1
// after dispatching exactly one descriptor. With block zero it only looks and doesn't wait.
int zek_wait_for_event(int block) {
  event_loop_record &s = *loop_state();
  notifier_record &n = s.zek_notifier;
  if (current_ui) {
    flush_stream(zek_stdout);
    flush_stream(zek_stderr);
  }
  // Pending timers don't count here: without a descriptor the result is -1 even if a timer is
  // still queued, and run_event_loop then ends.
  if (n.num_fds == 0) return -1;

  int result;
  if (s.poll_in_use) {
    int timeout = 0;
    if (block) {
      if (s.first_timer) {
        compute_wait_timeout();
        timeout = n.timeout_valid ? n.poll_timeout : -1;
      } else {
        n.timeout_valid = false;
        timeout = -1;
      }
    }
    result = poll(n.poll_fds.data(), n.poll_fds.size(), timeout);
  } else {
    timeval zero = {0, 0};
    timeval *timeout = &zero;
    if (block) {
      if (s.first_timer) {
        compute_wait_timeout();
        timeout = &n.select_timeout;
      } else {
        n.timeout_valid = false;
        timeout = nullptr;
      }
    }
    // select overwrites the sets it is given, so it works on copies and check_masks keeps the
    // registrations.
    for (int i = 0; i < 3; ++i) n.ready_masks[i] = n.check_masks[i];
    result =
        host_select(n.num_fds, &n.ready_masks[0], &n.ready_masks[1], &n.ready_masks[2], timeout);
    if (result < 0)
      for (fd_set &set : n.ready_masks) FD_ZERO(&set);
  }
  if (result < 0) {
    // A signal ended the wait. Returning normally lets the next iteration run the handler that
    // signal may have marked ready.
    if (errno == EINTR) return 0;
    raise_errno_error(s.poll_in_use ? "poll" : "select");
  }
  if (result == 0) return 0;

  if (s.poll_in_use) {
    size_t count = n.poll_fds.size();
    zek_assert_as(count > 0, "i < zek_notifier.num_fds");
    // Scanning starts after the descriptor served last, so a busy one can't shut out the rest.
    // With three entries, a start of 2 and entries 0 and 1 ready, entry 0 is served and the next
    // scan starts at 1.
    size_t i = n.next_poll_index % count;
    size_t tried = 0;
    while (n.poll_fds[i].revents == 0 && tried < count) {
      i = (i + 1) % count;
      ++tried;
    }
    zek_assert_as(tried < count, "i < zek_notifier.num_fds");
    n.next_poll_index = i + 1;
    // Copied out before dispatch, because the callback may register or unregister descriptors and
    // so move the array's elements.
    int fd = n.poll_fds[i].fd;
    int ready = n.poll_fds[i].revents;
    n.poll_fds[i].revents = 0;
    file_handler *file_ptr = n.first_file_handler;
    while (file_ptr && file_ptr->fd != fd) file_ptr = file_ptr->next;
    zek_assert(file_ptr != NULL);
    dispatch_file_event(file_ptr, ready);
    return 1;
  }
  // Ends because select reported at least one ready descriptor; handlers are visited in turn from
  // the cursor until one with a bit set is found.
  for (;;) {
    file_handler *h = get_next_file_handler_to_handle_and_advance();
    int mask = 0;
    if (FD_ISSET(h->fd, &n.ready_masks[0])) mask |= FILE_READABLE;
    if (FD_ISSET(h->fd, &n.ready_masks[1])) mask |= FILE_WRITABLE;
    if (FD_ISSET(h->fd, &n.ready_masks[2])) mask |= FILE_EXCEPTION;
    if (mask) {
      for (fd_set &set : n.ready_masks) FD_CLR(h->fd, &set);
      dispatch_file_event(h, mask);
      return 1;
    }
  }
}

descriptor_wake wait_for_descriptor_or_loop_input(int fd, int timeout_ms) {
  notifier_record &n = loop_state()->zek_notifier;
  // The caller's descriptor goes first so that fds[0] answers for it, and it wins when loop input
  // is ready too. The loop's own entry for the same descriptor is skipped. No handler is called
  // here; loop_input only tells the caller to let the loop run.
  std::vector<pollfd> fds{{fd, POLLIN, 0}};
  for (file_handler *h = n.first_file_handler; h; h = h->next)
    if (h->fd != fd) fds.push_back({h->fd, POLLIN, 0});
  int ready = quit_hooks().poll_interruptible(fds.data(), fds.size(), timeout_ms);
  if (ready < 0) return descriptor_wake::interrupted;
  if (ready == 0) return descriptor_wake::timed_out;
  return fds[0].revents != 0 ? descriptor_wake::ready : descriptor_wake::loop_input;
}

int run_one_event() {
  event_loop_record &s = *loop_state();
  if (invoke_ready_async_signal_handlers()) return 1;
  for (int examined = 0; examined < 3; ++examined) {
    int source = s.event_source_head;
    // Advanced before the source runs, so a source whose callback throws still gives up its turn.
    // Starting at 1, the order is descriptors, async events, timers.
    s.event_source_head = (source + 1) % 3;
    bool handled;
    switch (source) {
      case 0:
        handled = poll_timers();
        break;
      case 1:
        handled = zek_wait_for_event(0) > 0;
        break;
      case 2:
        handled = check_async_event_handlers();
        break;
      default:
        raise_internal_error(zek_source_file, __LINE__, "unexpected event_source_head %d", source);
    }
    if (handled) return 1;
  }
  // Nothing was pending, so block. A timeout or interruption still counts as progress; only the
  // lack of descriptors gives -1.
  return zek_wait_for_event(1) < 0 ? -1 : 1;
}

void run_event_loop() {
  for (;;) {
    int result;
    try {
      // An exception of another type than zek_exception isn't caught here and leaves the loop.
      result = run_one_event();
    } catch (const zek_exception &ex) {
      report_exception(zek_stderr, ex);
      // An error of the recovery itself is told too: thrown from here it
      // would leave the loop.
      try {
        if (event_loop_error_recovery) event_loop_error_recovery();
        zek::observers::events.command_error.notify();
        if (after_char_processing_hook) after_char_processing_hook();
      } catch (const zek_exception &again) {
        report_exception(zek_stderr, again);
      }
      continue;
    }
    if (result < 0) break;
  }
}

async_signal_handler *new_async_signal_handler(async_handler_func callback, void *client_data) {
  event_loop_record &s = *loop_state();
  auto *h = new async_signal_handler{0, nullptr, callback, client_data};
  // Appended at the tail: scans start at the head, so among ready handlers the one created first
  // runs first.
  if (s.last_signal)
    s.last_signal->next = h;
  else
    s.first_signal = h;
  s.last_signal = h;
  return h;
}

void set_async_signal_handler_ready(async_signal_handler *handler) {
  // The flag goes up before the event is set, so a loop woken by the event finds the handler
  // ready.
  handler->ready = 1;
  if (serial *event = loop_state()->wakeup_event) set_serial_event(event);
}

void clear_async_signal_handler_ready(async_signal_handler *handler) { handler->ready = 0; }
bool async_signal_handler_is_ready(async_signal_handler *handler) { return handler->ready != 0; }

namespace {

template <typename Handler>
void unlink_handler(Handler **first, Handler **last, Handler **handler) {
  Handler *h = *handler;
  Handler *prev = nullptr;
  Handler *p = *first;
  while (p && p != h) {
    prev = p;
    p = p->next;
  }
  // The handler must be on the list given. Removing the tail moves last back to its predecessor,
  // or to null when the list becomes empty, and the caller's pointer is nulled as well.
  zek_assert_as(p != nullptr, "prev_ptr");
  if (prev)
    prev->next = h->next;
  else
    *first = h->next;
  if (*last == h) *last = prev;
  delete h;
  *handler = nullptr;
}

}  // namespace

void delete_async_signal_handler(async_signal_handler **handler) {
  event_loop_record &s = *loop_state();
  unlink_handler(&s.first_signal, &s.last_signal, handler);
}

void init_async_signal_handlers() {
  event_loop_record &s = *loop_state();
  s.wakeup_event = new_serial_event();
  register_file_handler(serial_event_descriptor(s.wakeup_event), ignore_wakeup_event, nullptr);
}

int invoke_ready_async_signal_handlers() {
  event_loop_record &s = *loop_state();
  // Cleared before the flags are scanned: a handler marked ready during the scan sets the event
  // again, and the next wait returns at once. Clearing it afterwards could lose that wake-up.
  if (s.wakeup_event) clear_serial_event(s.wakeup_event);
  int any = 0;
  for (;;) {
    // The scan restarts from the head after each callback, since a callback may delete handlers or
    // mark earlier ones ready. It goes on until none is ready.
    async_signal_handler *h = s.first_signal;
    while (h && !h->ready) h = h->next;
    if (!h) break;
    any = 1;
    h->ready = 0;
    if (main_ui) set_current_ui(main_ui);
    h->callback(h->client_data);
  }
  return any;
}

async_event_handler *new_async_event_handler(async_handler_func callback, void *client_data) {
  event_loop_record &s = *loop_state();
  auto *h = new async_event_handler{0, nullptr, callback, client_data};
  if (s.last_event)
    s.last_event->next = h;
  else
    s.first_event = h;
  s.last_event = h;
  return h;
}

// Sets only the flag and not the wake-up event, so unlike its signal counterpart it doesn't end a
// wait that is already blocking.
void set_async_event_handler_ready(async_event_handler *handler) { handler->ready = 1; }
void clear_async_event_handler_ready(async_event_handler *handler) { handler->ready = 0; }

void delete_async_event_handler(async_event_handler **handler) {
  event_loop_record &s = *loop_state();
  unlink_handler(&s.first_event, &s.last_event, handler);
}

int add_timer(int milliseconds, timer_handler_func callback, void *client_data) {
  event_loop_record &s = *loop_state();
  // Widened before multiplying: 3000 ms is 3,000,000,000 ns, more than a 32-bit int holds.
  auto *t = new loop_timer{monotonic_now() + int64_t{milliseconds} * 1000000, ++s.timer_counter,
                           nullptr, callback, client_data};
  // Inserted after timers with the same or an earlier due time, so timers due at the same moment
  // fire in the order they were added.
  loop_timer **link = &s.first_timer;
  while (*link && (*link)->due <= t->due) link = &(*link)->next;
  t->next = *link;
  *link = t;
  s.zek_notifier.timeout_valid = false;
  return t->id;
}

// An id that isn't queued is ignored. That includes a timer removing itself from its own callback,
// as poll_timers has already taken it off the list.
void remove_timer(int id) {
  event_loop_record &s = *loop_state();
  for (loop_timer **link = &s.first_timer; *link; link = &(*link)->next)
    if ((*link)->id == id) {
      loop_timer *t = *link;
      *link = t->next;
      delete t;
      s.zek_notifier.timeout_valid = false;
      return;
    }
}

int host_select(int count, fd_set *readfds, fd_set *writefds, fd_set *exceptfds,
                struct timeval *timeout) {
  return select(count, readfds, writefds, exceptfds, timeout);
}

int host_console_puts(const char *, ui_file *) { return 0; }

bool event_loop_uses_poll() { return loop_state()->poll_in_use; }
int event_loop_num_fds() { return loop_state()->zek_notifier.num_fds; }

void reset_event_loop_state() {
  event_loop_record &s = *loop_state();
  while (s.zek_notifier.first_file_handler) {
    file_handler *h = s.zek_notifier.first_file_handler;
    s.zek_notifier.first_file_handler = h->next;
    delete h;
  }
  while (s.first_signal) {
    async_signal_handler *h = s.first_signal;
    s.first_signal = h->next;
    delete h;
  }
  while (s.first_event) {
    async_event_handler *h = s.first_event;
    s.first_event = h->next;
    delete h;
  }
  while (s.first_timer) {
    loop_timer *t = s.first_timer;
    s.first_timer = t->next;
    delete t;
  }
  if (s.wakeup_event) close_serial(s.wakeup_event);
  s.~event_loop_record();
  // Rebuilt at the same address, because loop_state() goes on returning the same pointer. Poll is
  // in use again and timer ids restart at 1; handler pointers held by callers are dangling after
  // this.
  new (&s) event_loop_record;
}

void _install_event_loop() {
  // The front end installs these at start-up; a fresh session has them so.
  register_session_snapshot(event_loop_error_recovery);
  register_session_snapshot(after_char_processing_hook);
}
