// The record layer's answers for scripts: see recording.h.
#include "zek/api/recording.h"

#include "zek/api/threads.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/installed_interface.h"
#include "zek/target/target.h"

// Gives the default answers of the recording interface and asks the target stack about the
// recording in progress. Starting and stopping raise messages of their own, while the trace
// queries raise through no_record_layer. The functions after recording_hooks do not use the
// installed interface: they go straight to the target stack.
void recording_interface::start(const char *, const char *, int) { raise_error("Invalid method."); }

void recording_interface::stop(int) { raise_error("No recording is currently active."); }

namespace {
// Being noreturn lets the defaults below that promise a value end without a return statement.
[[noreturn]] void no_record_layer() { raise_not_supported("Recording"); }
}  // namespace

const char *recording_interface::format_name(thread_handle) { no_record_layer(); }
void recording_interface::fetch(thread_handle) { no_record_layer(); }
bool recording_interface::bounds(thread_handle, record_script_bounds *) { no_record_layer(); }
bool recording_interface::replay_number(thread_handle, unsigned *) { no_record_layer(); }
bool recording_interface::insn_at(thread_handle, unsigned, record_script_insn *) {
  no_record_layer();
}
bool recording_interface::call_at(thread_handle, unsigned, record_script_call *) {
  no_record_layer();
}
const char *recording_interface::gap_reason(thread_handle, int) { no_record_layer(); }

recording_interface &recording_hooks() { return *installed_interface<recording_interface>(); }

bool recording_on_stack() { return target_at_stratum(record_stratum) != nullptr; }

record_method_kind current_record_method() {
  // The target answers with a plain number for the current thread: 1 gives full, 2 gives btrace,
  // and 0 or a number unknown here gives none.
  switch (top_of_target_stack()->record_method(inferior_ptid)) {
    case static_cast<unsigned>(record_method_kind::full):
      return record_method_kind::full;
    case static_cast<unsigned>(record_method_kind::btrace):
      return record_method_kind::btrace;
    default:
      return record_method_kind::none;
  }
}

void replay_from_trace_end() { top_of_target_stack()->goto_record_end(); }

void replay_from_instruction(uint64_t number) { top_of_target_stack()->goto_record(number); }
