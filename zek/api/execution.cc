// The program under the debugger as the front ends name it: see
// execution.h.
#include "zek/api/execution.h"

#include "zek/api/types.h"
#include "zek/api/value_ref.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/remote/remote.h"
#include "zek/target/target.h"
#include "zek/value/value_ref_record.h"
#include "zek/types/type_handles.h"

std::string current_process_label() {
  if (inferior_ptid == null_ptid) return "No process";
  return top_target_pid_to_str(inferior_ptid);
}

std::string top_target_short_name() {
  target_ops *top = top_of_target_stack();
  return top ? top->identity().short_name : "";
}

void update_target_thread_list() { top_target_update_thread_list(); }

value_ref returned_value(const value_ref &function, type_ref value_type) {
  return ref_of(get_return_value(record_of(function), record_of(value_type)));
}

bool search_target_memory(uint64_t start, uint64_t length, const uint8_t *pattern,
                          size_t pattern_length, uint64_t *found) {
  CORE_ADDR at = 0;
  int result = top_of_target_stack()->search_memory(start, length, pattern, pattern_length, &at);
  if (result != 1) return false;
  *found = at;
  return true;
}

void copy_file_from_target(const char *remote_name, const char *local_name) {
  remote_copy_file_from_target(remote_name, local_name, 0);
}

void copy_file_to_target(const char *local_name, const char *remote_name) {
  remote_copy_file_to_target(local_name, remote_name, 0);
}

void delete_file_on_target(const char *remote_name) { remote_unlink_file(remote_name, 0); }
