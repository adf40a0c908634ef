// The breakpoint records: a breakpoint, its locations, the tracepoint's
// and the watchpoint's, and one entry of a stop's chain.  Who only passes
// them about needs breakpoint.h alone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zek/arch/bp_target_info.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/location.h"
#include "zek/cli/cli_script.h"
#include "zek/inferior/frame_id.h"
#include "zek/value/expression.h"
#include "zek/value_record/value_counted_ref.h"
#include "zeksupport/language_code.h"

struct agent_expr;
struct block;
struct breakpoint_ops;
struct minimal_symbol;
struct obj_section;
struct objfile;
class probe;
struct program_space;
struct symbol;
struct symtab;

struct bp_location {
  bp_location(breakpoint *owner, bp_loc_type type);
  virtual ~bp_location();
  bp_location(const bp_location &) = delete;
  bp_location &operator=(const bp_location &) = delete;

  bp_location *next = nullptr;
  int refc = 0;
  bp_loc_type loc_type = bp_loc_software_breakpoint;
  breakpoint *owner = nullptr;
  expression_up cond;
  agent_expr *cond_bytecode = nullptr;
  condition_status condition_changed = condition_unchanged;
  agent_expr *cmd_bytecode = nullptr;
  bool needs_update = false;
  bool shlib_disabled = false;
  bool enabled = true;
  bool inserted = false;
  bool permanent = false;
  bool duplicate = false;
  zekarch *arch = nullptr;
  program_space *pspace = nullptr;
  CORE_ADDR address = 0;
  int length = 0;
  int watchpoint_type = 0;
  obj_section *section = nullptr;
  CORE_ADDR requested_address = 0;
  CORE_ADDR related_address = 0;
  class probe *probe = nullptr;
  struct objfile *probe_objfile = nullptr;
  std::string function_name;
  bp_target_info target_info;
  bp_target_info overlay_target_info;
  int events_till_retirement = 0;
  int line_number = 0;
  struct symtab *symtab = nullptr;
  struct symbol *symbol = nullptr;
  struct minimal_symbol *msymbol = nullptr;
  struct objfile *objfile = nullptr;
  // Kept by the location list's update: whether the location is in the
  // sorted list, and the last update that found it in the chain.
  bool in_location_list = false;
  unsigned location_list_mark = 0;
};

struct breakpoint {
  breakpoint();
  virtual ~breakpoint();
  breakpoint(const breakpoint &) = delete;
  breakpoint &operator=(const breakpoint &) = delete;

  const breakpoint_ops *ops = nullptr;
  breakpoint *next = nullptr;
  bptype type = bp_none;
  enum enable_state enable_state = bp_enabled;
  bpdisp disposition = disp_del;
  int number = 0;
  // Tells it apart from every other breakpoint this process has made: the
  // numbers the user sees change (a hidden one's becomes 0) and start again
  // with a new session, this never does.
  const unsigned long identity;
  bp_location *loc = nullptr;
  // Set while its deletion notifies: a handler deleting it again returns.
  bool deleting = false;
  bool silent = false;
  bool display_canonical = false;
  int ignore_count = 0;
  int enable_count = 0;
  counted_command_line commands;
  struct frame_id frame_id = null_frame_id;
  program_space *pspace = nullptr;
  event_location_up location;
  std::string filter;  // empty when none
  event_location_up location_range_end;
  zekarch *arch = nullptr;
  enum language language = language_c;
  int input_radix = 10;
  std::string cond_string;   // empty when unconditional
  std::string extra_string;  // empty when none
  breakpoint *related_breakpoint = this;
  int thread = -1;
  int task = 0;
  int hit_count = 0;
  int condition_not_parsed = 0;
  void *python_object = nullptr;
  void *scheme_object = nullptr;
};

struct longjmp_breakpoint : breakpoint {
  ~longjmp_breakpoint() override;
};

struct tracepoint : breakpoint {
  int64_t step_count = 0;
  int pass_count = 0;
  int number_on_target = 0;
  uint64_t traceframe_usage = 0;
  std::string static_trace_marker_id;
  int static_trace_marker_id_idx = 0;
};

// Whether the target said a hardware watchpoint caused the last stop.
enum watch_triggered : int32_t {
  watch_triggered_no = 0,
  watch_triggered_unknown = 1,
  watch_triggered_yes = 2,
};

// A breakpoint on data: the four watchpoint types.  The condition lives
// here (cond_parsed), not in the locations.
struct watchpoint : breakpoint {
  std::string exp_text;
  std::string exp_text_reparse;  // empty unless a location watchpoint
  expression_up parsed_exp;
  const struct block *exp_block = nullptr;
  expression_up cond_parsed;
  const struct block *cond_block = nullptr;
  value_counted_ref value;  // the last value seen; null when unreadable
  bool value_valid = false;
  int value_bitpos = 0;
  int value_bitsize = 0;
  struct frame_id scope_frame = null_frame_id;
  ptid_t scope_thread = null_ptid;
  watch_triggered watchpoint_triggered = watch_triggered_no;
  CORE_ADDR hw_mask = 0;
};

using breakpoint_up = std::unique_ptr<breakpoint>;

void incref_bp_location(bp_location *bl);
void decref_bp_location(bp_location **blp);

// One entry of a stop's chain; a chain is a pointer to its first entry.
struct bpstat {
  bpstat() = default;
  bpstat(bp_location *bl, bpstat ***bs_link_pointer);
  bpstat(const bpstat &other);
  ~bpstat();
  bpstat &operator=(const bpstat &) = delete;

  bpstat *next = nullptr;
  bp_location *bp_location_at = nullptr;  // counted reference
  breakpoint *breakpoint_at = nullptr;
  counted_command_line commands;
  value_counted_ref old_value;
  bool print = true;
  bool stop = true;
  bpstat_print_how print_how = PRINT_HOW_NORMAL;
};
