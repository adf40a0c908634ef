// The breakpoint services run control uses, for as long as no breakpoint
// can exist: nothing to insert or remove, no stop explained by one, and
// momentary breakpoints refused.
#include "zek/infrun/breakpoint_pending.h"

#include "zeksupport/errors.h"

void insert_all_breakpoints() {}
int remove_all_breakpoints() { return 0; }
bool breakpoints_should_be_inserted_now() { return false; }
breakpoint_presence breakpoint_presence_at(const address_space *, CORE_ADDR) {
  return no_breakpoint_here;
}
int inserted_breakpoint_at(const address_space *, CORE_ADDR) { return 0; }
int software_breakpoint_inserted_at(const address_space *, CORE_ADDR) { return 0; }
int hardware_breakpoint_inserted_at(const address_space *, CORE_ADDR) { return 0; }
int breakpoint_in_address_range(const address_space *, CORE_ADDR, ULONGEST) { return 0; }
int program_has_breakpoint_at(zekarch *, CORE_ADDR) { return 0; }
void mark_locations_not_inserted() {}
int detach_breakpoints_for_ptid(ptid_t) { return 0; }
void retire_moribund_locations() {}
bool moribund_location_at(const address_space *, CORE_ADDR) { return false; }

bpstat *build_stop_bpstat(const address_space *, CORE_ADDR, thread_info *,
                          const target_waitstatus &, bpstat *) {
  return nullptr;
}
bpstat_action bpstat_what(bpstat *) { return {}; }
void bpstat_run_stop_hooks(bpstat *) {}
print_stop_action bpstat_print_reason(bpstat *, target_waitkind) { return PRINT_STOP_UNDECIDED; }
bool bpstat_any_stop(bpstat *) { return false; }
bool bpstat_signal_explained(bpstat *, zek_signal) { return false; }
void bpstat_free_chain(bpstat **chain) { *chain = nullptr; }
void bpstat_drop_actions() {}
void run_breakpoint_command_lists() {}
void auto_delete_breakpoints(bpstat *) {}
bool note_triggered_watchpoints(const target_waitstatus &) { return false; }
bool software_watchpoint_active() { return false; }
void reset_breakpoints_for_new_inferior(int) {}
void update_breakpoints_after_exec() {}

breakpoint *set_momentary_breakpoint(zekarch *, const symtab_and_line &, frame_id, bptype) {
  raise_error("Momentary breakpoints are not supported.");
}
breakpoint *set_momentary_breakpoint_at_address(zekarch *, CORE_ADDR, bptype) {
  raise_error("Momentary breakpoints are not supported.");
}
bptype breakpoint_type_of(const breakpoint *) { return bp_none; }
void new_single_step_breakpoint(int, zekarch *, const address_space *, CORE_ADDR) {
  raise_error("Single-step breakpoints are not supported.");
}
bool plant_software_single_step_breakpoints(zekarch *, frame_info *) { return false; }
bool thread_single_step_breakpoint_at(thread_info *, const address_space *, CORE_ADDR) {
  return false;
}
bool single_step_breakpoint_inserted_at(const address_space *, CORE_ADDR) { return false; }
void set_thread_longjmp_breakpoints(frame_id, int) {}
void delete_thread_longjmp_breakpoints(int) {}
void run_until_location_command(const char *, int, bool) {
  raise_error("Running to a location is not supported.");
}
