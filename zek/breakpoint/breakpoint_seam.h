// What the frame layer needs of breakpoints: the stop chain of a thread's
// last stop, and the breakpoints an inferior call leaves behind.  Until
// the breakpoint layer exists there are no breakpoints; tests build stop
// chains by hand.  The breakpoint layer replaces this file.
#pragma once

#include "zek/arch/frame.h"

enum bp_loc_type { bp_loc_software_breakpoint = 0, bp_loc_hardware_breakpoint = 1, bp_loc_other };

struct bp_location {
  bp_loc_type loc_type = bp_loc_software_breakpoint;
  symbol *function_symbol = nullptr;
};

// The target's record of one inserted breakpoint: where it went, how
// big an instruction it is, and the memory it covers.
struct bp_target_info {
  CORE_ADDR placed_address = 0;
  CORE_ADDR reqstd_address = 0;
  int kind = 0;
  zek_byte shadow_contents[16] = {};
  int shadow_len = 0;
};

// Disposition 0 deletes the breakpoint when it is hit.
enum bpdisp { disp_del = 0, disp_donttouch = 1 };

struct breakpoint {
  int number = 0;  // above 0 for user breakpoints
  int thread = -1;
  bpdisp disposition = disp_donttouch;
  frame_id frame_id_of = null_frame_id;
  breakpoint *related_breakpoint = this;
};

// One entry of a stop chain.
struct bpstat {
  bpstat *next = nullptr;
  breakpoint *breakpoint_at = nullptr;
  bp_location *bp_location_at = nullptr;
};

inline bool breakpoint_is_user_visible(const breakpoint *b) { return b->number > 0; }
// The first breakpoint the predicate accepts, in list order (none yet).
breakpoint *first_breakpoint_matching(bool (*predicate)(breakpoint *b, void *data), void *data);
void delete_breakpoint(breakpoint *b);

// The "save" prefix and its list; its breakpoint and tracepoint commands
// come with the breakpoint layer, other modules add theirs.
struct cmd_list;
extern cmd_list save_cmdlist;
void _initialize_breakpoint();
