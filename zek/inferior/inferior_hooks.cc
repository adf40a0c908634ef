// The execution records' hooks into the floors above: see inferior_hooks.h.
#include "zek/inferior/inferior_hooks.h"

#include "zek/support/installed_interface.h"

// Supplies the answers used while no floor above has installed its own, and the accessors that
// lead to whichever object is installed. A caller takes a reference from an accessor such as
// frame_cache_hooks() and makes a virtual call on it; an overriding class answers, and where a
// method is not overridden the body here runs. The two thread-breakpoint defaults return quietly,
// and the others raise.
void frame_cache_interface::reinit_frame_cache() { raise_not_supported("The frame cache"); }
void frame_cache_interface::invalidate_all_regcaches() { raise_not_supported("The frame cache"); }
void frame_cache_interface::clear_inline_frame_state(ptid_t) {
  raise_not_supported("The frame cache");
}
frame_cache_interface &frame_cache_hooks() { return *installed_interface<frame_cache_interface>(); }

std::string process_name_interface::pid_to_str(ptid_t) { raise_not_supported("Naming a process"); }
process_name_interface &process_name_hooks() {
  return *installed_interface<process_name_interface>();
}

bool address_space_interface::shared_address_space() {
  raise_not_supported("Address-space sharing");
}
bool address_space_interface::global_solist() { raise_not_supported("Address-space sharing"); }
address_space_interface &address_space_hooks() {
  return *installed_interface<address_space_interface>();
}

void program_space_symbols_interface::forget_shared_libraries() {
  raise_not_supported("Shared libraries");
}
void program_space_symbols_interface::free_all_objfiles() { raise_not_supported("Object files"); }
program_space_symbols_interface &program_space_symbols_hooks() {
  return *installed_interface<program_space_symbols_interface>();
}

// Empty rather than raising, so a thread can exit while no breakpoint code is installed. The chain
// handed to the second method is left exactly as it was.
void thread_breakpoint_interface::release_exited_thread_breakpoints(thread_info *) {}
void thread_breakpoint_interface::free_bpstat_chain(bpstat **) {}
thread_breakpoint_interface &thread_breakpoint_hooks() {
  return *installed_interface<thread_breakpoint_interface>();
}
