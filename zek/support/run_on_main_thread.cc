// The main-thread queue: a vector of callbacks under a mutex and a serial
// event that the event loop watches.  The event is set with the mutex held,
// so no wake-up is lost between a clear and a later post.
#include "zek/support/run_on_main_thread.h"

#include <mutex>
#include <vector>

#include "zek/support/event_loop.h"
#include "zek/support/installed_interface.h"
#include "zek/support/serial.h"

namespace {

struct main_thread_queue {
  std::mutex mutex;
  std::vector<std::function<void()>> callbacks;
  serial *event = nullptr;
};

main_thread_queue &queue() {
  static main_thread_queue *record = new main_thread_queue;
  return *record;
}

}  // namespace

void main_thread_queue_interface::run_beside_prompt(const std::function<void()> &work) { work(); }

main_thread_queue_interface &main_thread_queue_hooks() {
  return *installed_interface<main_thread_queue_interface>();
}

void queue_on_main_thread(std::function<void()> &&callback) {
  main_thread_queue &q = queue();
  std::lock_guard<std::mutex> guard(q.mutex);
  q.callbacks.push_back(std::move(callback));
  if (q.event) set_serial_event(q.event);
}

void run_main_thread_queue(int, void *) {
  main_thread_queue &q = queue();
  std::vector<std::function<void()>> copy;
  {
    std::lock_guard<std::mutex> guard(q.mutex);
    if (q.event) clear_serial_event(q.event);
    std::swap(copy, q.callbacks);
  }
  main_thread_queue_hooks().run_beside_prompt([&copy] {
    for (auto &callback : copy) {
      try {
        callback();
      } catch (...) {
        // A failing callback does not stop the ones after it.
      }
    }
  });
}

void init_main_thread_queue() {
  main_thread_queue &q = queue();
  if (q.event) return;
  q.event = new_serial_event();
  register_file_handler(serial_event_descriptor(q.event), run_main_thread_queue, nullptr);
}

void reset_main_thread_queue() {
  main_thread_queue &q = queue();
  std::lock_guard<std::mutex> guard(q.mutex);
  q.callbacks.clear();
  if (q.event) {
    unregister_file_handler(serial_event_descriptor(q.event));
    close_serial(q.event);
    q.event = nullptr;
  }
}
