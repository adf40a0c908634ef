// The record layer's answers for scripts: see recording.h.
#include "zek/api/recording.h"

#include "zek/support/installed_interface.h"

void recording_interface::start(const char *, const char *, int) { raise_error("Invalid method."); }

void recording_interface::stop(int) { raise_error("No recording is currently active."); }

// Without the record layer no thread has a branch trace: each is empty.
const char *recording_interface::format_name(thread_info *) { return nullptr; }
void recording_interface::fetch(thread_info *) {}
bool recording_interface::bounds(thread_info *, record_script_bounds *) { return false; }
bool recording_interface::replay_number(thread_info *, unsigned *) { return false; }
bool recording_interface::insn_at(thread_info *, unsigned, record_script_insn *) { return false; }
bool recording_interface::call_at(thread_info *, unsigned, record_script_call *) { return false; }
const char *recording_interface::gap_reason(thread_info *, int) { return "unknown"; }

recording_interface &recording_api() { return *installed_interface<recording_interface>(); }

void install_recording_api(recording_interface *impl) {
  installed_interface<recording_interface>() = impl;
}
