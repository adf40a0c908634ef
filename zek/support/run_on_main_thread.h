// The way back to the main thread: any thread queues a callback, the event
// loop runs the queued callbacks in order when the queue's event wakes it.
#pragma once

#include <functional>

void queue_on_main_thread(std::function<void()> &&callback);
// The event loop's callback for the queue's descriptor.
void run_main_thread_queue(int error, void *client_data);
// Start-up: creates the queue's event and watches it, once.
void init_main_thread_queue();
// Drops what is queued and the event (tests).
void reset_main_thread_queue();

// How the queue's callables run (top/event_top): their output may come
// while the prompt is up, and the console then shows the prompt and the
// line being typed again below it.
class main_thread_queue_interface {
 public:
  virtual ~main_thread_queue_interface() = default;
  virtual void run_beside_prompt(const std::function<void()> &work);
};
main_thread_queue_interface &main_thread_queue_hooks();
