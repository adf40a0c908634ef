// Stand-ins for the run-control, breakpoint and location calls of the
// execution commands, until their modules provide them.
#include "zek/infrun/infcmd_pending.h"

#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zeksupport/errors.h"

namespace {

[[noreturn]] void not_supported() { raise_error("not supported"); }

}  // namespace

void clear_proceed_status(int) { not_supported(); }
void proceed(CORE_ADDR, zek_signal) { not_supported(); }
void reset_wait_state() {}
void get_last_wait_status(ptid_t *ptid, target_waitstatus *status) {
  *ptid = null_ptid;
  *status = target_waitstatus{};
}
int normal_stop() { not_supported(); }
void all_uis_start_sync_execution() { not_supported(); }
void stop_all_threads() { not_supported(); }
void mark_infrun_event_source() { not_supported(); }
ptid_t user_resume_ptid(int) { not_supported(); }
void queue_inferior_continuation(void (*)(void *, int), void *, void (*)(void *)) {
  not_supported();
}

bool startup_with_shell = true;

void reset_breakpoint_hit_counts() {}
void reset_breakpoints_for_new_inferior(int) {}
int bpstat_next_number(bpstat **cursor, int *) {
  if (*cursor == nullptr) return 0;
  not_supported();
}
void apply_ignore_count(int, int, int) { not_supported(); }

std::vector<symtab_and_line> decode_spec_at_last_displayed(const char *, int) { not_supported(); }
void resolve_position_pc(symtab_and_line *) { not_supported(); }
