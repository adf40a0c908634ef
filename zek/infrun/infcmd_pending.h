// What the execution commands call of run control, breakpoints and
// location decoding before those modules provide it.  Resetting state that
// cannot exist yet (no wait was ever seen, no breakpoint exists) does
// nothing; everything that would resume or stop a program is "not
// supported".  The owners' definitions replace infcmd_pending.cc.
#pragma once

#include <vector>

#include "zeksupport/common_types.h"
#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

struct bpstat;
struct symtab_and_line;
struct target_waitstatus;

// Run control.
void clear_proceed_status(int step);
void proceed(CORE_ADDR addr, zek_signal siggnal);
void reset_wait_state();
void get_last_wait_status(ptid_t *ptid, target_waitstatus *status);
int normal_stop();
void all_uis_start_sync_execution();
void stop_all_threads();
void mark_infrun_event_source();
ptid_t user_resume_ptid(int step);
void queue_inferior_continuation(void (*function)(void *arg, int err), void *arg,
                                 void (*free_function)(void *arg));

// The target layer's "startup-with-shell" setting: programs start
// through a shell, so arguments are quoted for one.
extern bool startup_with_shell;

// Breakpoints.
void reset_breakpoint_hit_counts();
void reset_breakpoints_for_new_inferior(int context);
// 0 at the end of the chain, -1 for a deleted breakpoint, 1 with *NUMBER set.
int bpstat_next_number(bpstat **cursor, int *number);
void apply_ignore_count(int number, int count, int from_tty);

// Location decoding; function names stand for their first line.
constexpr int DECODE_LINE_FUNFIRSTLINE = 1;
std::vector<symtab_and_line> decode_spec_at_last_displayed(const char *text, int flags);
void resolve_position_pc(symtab_and_line *position);
