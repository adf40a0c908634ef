// What run control asks of the breakpoint layer: inserting and removing
// locations, the stop status of a stop and its action, momentary and
// single-step breakpoints.  Until that layer exists there are no
// breakpoints: nothing is inserted, no stop is explained by one, and
// planting a momentary breakpoint fails as unsupported.
#pragma once

#include "zek/arch/frame.h"
#include "zek/breakpoint/breakpoint_seam.h"
#include "zek/target/target.h"

struct address_space;
struct symtab_and_line;
struct thread_info;

enum bptype : int {
  bp_none = 0,
  bp_breakpoint = 1,
  bp_hardware_breakpoint = 2,
  bp_single_step = 3,
  bp_until = 4,
  bp_finish = 5,
  bp_watchpoint = 6,
  bp_hardware_watchpoint = 7,
  bp_read_watchpoint = 8,
  bp_access_watchpoint = 9,
  bp_longjmp = 10,
  bp_longjmp_resume = 11,
  bp_longjmp_call_dummy = 12,
  bp_exception = 13,
  bp_exception_resume = 14,
  bp_step_resume = 15,
  bp_hp_step_resume = 16,
  bp_watchpoint_scope = 17,
  bp_call_dummy = 18,
  bp_std_terminate = 19,
  bp_shlib_event = 20,
};

enum breakpoint_presence { no_breakpoint_here = 0, ordinary_breakpoint_here = 1,
                           permanent_breakpoint_here = 2 };

enum bpstat_what_main_action : int {
  BPSTAT_WHAT_NOTHING = 0,
  BPSTAT_WHAT_SINGLE = 1,
  BPSTAT_WHAT_SET_LONGJMP_RESUME = 2,
  BPSTAT_WHAT_CLEAR_LONGJMP_RESUME = 3,
  BPSTAT_WHAT_STEP_RESUME = 4,
  BPSTAT_WHAT_STOP_SILENT = 5,
  BPSTAT_WHAT_STOP_NOISY = 6,
  BPSTAT_WHAT_HP_STEP_RESUME = 7,
};

enum dummy_stop_kind : int { DUMMY_STOP_NONE = 0, DUMMY_STOP_CALL = 1, DUMMY_STOP_STD_TERMINATE = 2 };

struct bpstat_action {
  bpstat_what_main_action main_action = BPSTAT_WHAT_NOTHING;
  dummy_stop_kind dummy_stop = DUMMY_STOP_NONE;
  int is_longjmp = 0;
};

enum print_stop_action : int {
  PRINT_STOP_UNDECIDED = -1,
  PRINT_STOP_SOURCE_AND_LOCATION = 0,
  PRINT_STOP_SOURCE_ONLY = 1,
  PRINT_STOP_NOTHING = 2,
};

// Insertion and presence.
void insert_all_breakpoints();
int remove_all_breakpoints();
bool breakpoints_should_be_inserted_now();
breakpoint_presence breakpoint_presence_at(const address_space *aspace, CORE_ADDR pc);
int inserted_breakpoint_at(const address_space *aspace, CORE_ADDR pc);
int software_breakpoint_inserted_at(const address_space *aspace, CORE_ADDR pc);
int hardware_breakpoint_inserted_at(const address_space *aspace, CORE_ADDR pc);
int breakpoint_in_address_range(const address_space *aspace, CORE_ADDR addr, ULONGEST len);
int program_has_breakpoint_at(zekarch *arch, CORE_ADDR address);
void mark_locations_not_inserted();
int detach_breakpoints_for_ptid(ptid_t ptid);
void retire_moribund_locations();
bool moribund_location_at(const address_space *aspace, CORE_ADDR pc);

// The stop status.
bpstat *build_stop_bpstat(const address_space *aspace, CORE_ADDR pc, thread_info *thread,
                          const target_waitstatus &ws, bpstat *chain);
bpstat_action bpstat_what(bpstat *chain);
void bpstat_run_stop_hooks(bpstat *chain);
print_stop_action bpstat_print_reason(bpstat *chain, target_waitkind kind);
bool bpstat_any_stop(bpstat *chain);
bool bpstat_signal_explained(bpstat *chain, zek_signal sig);
void bpstat_free_chain(bpstat **chain);
void bpstat_drop_actions();
void run_breakpoint_command_lists();
void auto_delete_breakpoints(bpstat *chain);
bool note_triggered_watchpoints(const target_waitstatus &ws);
bool software_watchpoint_active();
void reset_breakpoints_for_new_inferior(int reason);
void update_breakpoints_after_exec();

// Momentary and single-step breakpoints.
breakpoint *set_momentary_breakpoint(zekarch *arch, const symtab_and_line &sal, frame_id id,
                                     bptype type);
breakpoint *set_momentary_breakpoint_at_address(zekarch *arch, CORE_ADDR pc, bptype type);
bptype breakpoint_type_of(const breakpoint *b);
void new_single_step_breakpoint(int thread, zekarch *arch, const address_space *aspace,
                                CORE_ADDR pc);
// Plants one at each next pc of the architecture's hook; false when none.
bool plant_software_single_step_breakpoints(zekarch *arch, frame_info *frame);
bool thread_single_step_breakpoint_at(thread_info *tp, const address_space *aspace, CORE_ADDR pc);
bool single_step_breakpoint_inserted_at(const address_space *aspace, CORE_ADDR pc);
void set_thread_longjmp_breakpoints(frame_id id, int thread);
void delete_thread_longjmp_breakpoints(int thread);
void run_until_location_command(const char *arg, int from_tty, bool anywhere);
