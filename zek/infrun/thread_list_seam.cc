// The stand-in thread list: threads in the order they were added.
#include "zek/infrun/thread_list_seam.h"

#include <utility>

ptid_t inferior_ptid = null_ptid;

namespace {

std::vector<std::unique_ptr<thread_info>> &thread_list() {
  static std::vector<std::unique_ptr<thread_info>> threads;
  return threads;
}

}  // namespace

thread_info *find_thread_ptid(ptid_t ptid) {
  for (const auto &t : thread_list())
    if (t->ptid == ptid) return t.get();
  return nullptr;
}

thread_info *add_thread(ptid_t ptid) {
  auto thread = std::make_unique<thread_info>();
  thread->ptid = ptid;
  thread_list().push_back(std::move(thread));
  return thread_list().back().get();
}

const std::vector<std::unique_ptr<thread_info>> &all_threads() { return thread_list(); }

void init_thread_list() {
  thread_list().clear();
  inferior_ptid = null_ptid;
}
