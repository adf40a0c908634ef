// The breakpoint model: breakpoints and their locations, the kinds and
// their operation tables, the global sorted location list, insertion into
// the target, the stop status chain, momentary breakpoints, creation and
// the user commands that edit, list and save breakpoints.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/frame.h"
#include "zek/breakpoint/line_location.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_script.h"
#include "zek/symtab/symtab.h"
#include "zek/arch/bp_target_info.h"
#include "zek/target/target.h"
#include "zek/value/expression.h"
#include "zek/value/value.h"
#include "zeksupport/common_types.h"
#include "zeksupport/language_code.h"
#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

class zekarch;
class ui_file;
class ui_out;
struct address_space;
struct agent_expr;
struct block;
class string_file;
struct breakpoint;
struct bp_location;
struct bpstat;
struct cmd_list;
struct expression;
struct inferior;
struct minimal_symbol;
struct obj_section;
struct objfile;
class probe;
struct program_space;
struct symbol;
struct symtab;
struct thread_info;
struct value;
class number_or_range_parser;

// ---- Classification ----

enum bptype : int32_t {
  bp_none = 0,
  bp_breakpoint,
  bp_hardware_breakpoint,
  bp_single_step,
  bp_until,
  bp_finish,
  bp_watchpoint,
  bp_hardware_watchpoint,
  bp_read_watchpoint,
  bp_access_watchpoint,
  bp_longjmp,
  bp_longjmp_resume,
  bp_longjmp_call_dummy,
  bp_exception,
  bp_exception_resume,
  bp_step_resume,
  bp_hp_step_resume,
  bp_watchpoint_scope,
  bp_call_dummy,
  bp_std_terminate,
  bp_shlib_event,
  bp_thread_event,
  bp_overlay_event,
  bp_longjmp_master,
  bp_std_terminate_master,
  bp_exception_master,
  bp_catchpoint,
  bp_tracepoint,
  bp_fast_tracepoint,
  bp_static_tracepoint,
  bp_dprintf,
  bp_jit_event,
  bp_gnu_ifunc_resolver,
  bp_gnu_ifunc_resolver_return,
};
constexpr int bptype_count = 34;

enum bpdisp : int32_t { disp_del = 0, disp_del_at_stop = 1, disp_disable = 2, disp_keep = 3 };

enum enable_state : int32_t { bp_disabled = 0, bp_enabled = 1, bp_disabled_for_call = 2 };

enum bp_loc_type : int32_t {
  bp_loc_software_breakpoint = 0,
  bp_loc_hardware_breakpoint = 1,
  bp_loc_hardware_watchpoint = 2,
  bp_loc_other = 3,
};

enum condition_status : int32_t {
  condition_unchanged = 0,
  condition_modified = 1,
  condition_updated = 2,
};

enum ugll_insert_mode : int32_t {
  ugll_no_insertion = 0,
  ugll_insert_if_wanted = 1,
  ugll_insert_now = 2,
};

enum breakpoint_presence : int32_t {
  no_breakpoint_present = 0,
  ordinary_breakpoint_present = 1,
  permanent_breakpoint_present = 2,
};

enum bpstat_print_how : int32_t { PRINT_HOW_NORMAL = 0, PRINT_HOW_NOTHING, PRINT_HOW_DONE };

enum print_stop_action : int32_t {
  PRINT_STOP_UNDECIDED = -1,
  PRINT_STOP_SOURCE_AND_LOCATION = 0,
  PRINT_STOP_SOURCE_ONLY = 1,
  PRINT_STOP_NOTHING = 2,
};

enum bpstat_what_main_action : int32_t {
  BPSTAT_WHAT_NOTHING = 0,
  BPSTAT_WHAT_SINGLE,
  BPSTAT_WHAT_SET_LONGJMP_RESUME,
  BPSTAT_WHAT_CLEAR_LONGJMP_RESUME,
  BPSTAT_WHAT_STEP_RESUME,
  BPSTAT_WHAT_STOP_SILENT,
  BPSTAT_WHAT_STOP_NOISY,
  BPSTAT_WHAT_HP_STEP_RESUME,
};

enum dummy_stop_kind : int32_t {
  DUMMY_STOP_NONE = 0,
  DUMMY_STOP_CALL = 1,
  DUMMY_STOP_STD_TERMINATE = 2,
};

struct bpstat_action {
  bpstat_what_main_action main_action = BPSTAT_WHAT_NOTHING;
  dummy_stop_kind dummy_stop = DUMMY_STOP_NONE;
  bool is_longjmp = false;
};

struct breakpoint_create_options;

// What create_breakpoint read from the text after a location: the
// condition, the thread and task, and what the kind keeps of the rest.
struct breakpoint_trailing_parts {
  std::string cond_string;
  std::string extra_string;
  int thread = -1;
  int task = 0;
};

// ---- Kinds ----

// What a kind of breakpoint does.  Each kind is a class derived from this
// one, overriding what it does its own way, with one constant instance that
// its breakpoints point at; the operations a kind must supply and does not
// are internal errors.
struct breakpoint_ops {
  // The type its breakpoints are made with, given the one asked for: a
  // kind of one type answers with it.
  virtual bptype type_made(bptype wanted) const { return wanted; }
  virtual bp_location *make_location(breakpoint *b) const;
  virtual void re_set(breakpoint *) const {}
  virtual int insert_location(bp_location *bl) const;
  virtual int remove_location(bp_location *bl, remove_bp_reason reason) const;
  virtual int breakpoint_hit(const bp_location *bl, const address_space *aspace, CORE_ADDR bp_addr,
                             const target_waitstatus &ws) const;
  virtual void check_stop_status(bpstat *) const {}
  virtual int resources_needed(const bp_location *bl) const;
  virtual int works_in_software_mode(const breakpoint *b) const;
  virtual print_stop_action print_it(bpstat *bs) const;
  // Whether the kind fills the listing's address and "What" columns itself
  // (print_one); else the listing writes those of a code breakpoint.
  virtual bool lists_own_columns() const { return false; }
  virtual bool print_one(breakpoint *, bp_location **) const { return false; }
  virtual void print_one_detail(const breakpoint *, ui_out *) const {}
  virtual void print_mention(breakpoint *b) const;
  virtual void print_recreate(breakpoint *b, ui_file *fp) const;
  virtual void create_sals_from_location(const event_location *location, linespec_result *canonical,
                                         bptype type_wanted) const;
  // Makes the breakpoints of CANONICAL's groups as OPTIONS and PARTS say.
  virtual void create_breakpoints_sal(zekarch *arch, linespec_result *canonical,
                                      const breakpoint_create_options &options,
                                      const breakpoint_trailing_parts &parts) const;
  virtual std::vector<symtab_and_line> decode_location(breakpoint *b,
                                                       const event_location *location,
                                                       program_space *search_pspace) const;
  virtual int accounts_for_signal(breakpoint *, zek_signal) const { return 1; }
  virtual void after_condition_holds(bpstat *) const {}

  // Whether the text after the location is the kind's own (a format
  // written after a comma), not a condition or junk.
  virtual bool keeps_trailing_text() const { return false; }
  // Checks what is left of B's trailing text once it has its locations:
  // only a kind that keeps it may have any.
  virtual void take_trailing_text(breakpoint *b) const;
  // Whether it stops at a process event rather than at code.
  virtual bool is_catchpoint() const { return false; }
  // Whether the listing shows it in the columns of a code breakpoint
  // although it is a catchpoint (those at a language run time's functions).
  virtual bool listed_as_code() const { return false; }
  // Whether B, a catchpoint of system calls, catches NUMBER.
  virtual bool catches_syscall(const breakpoint *, int) const { return false; }
  // Called with the first position of B as it is made.
  virtual void note_first_position(breakpoint *, const event_location *,
                                   const symtab_and_line &) const {}
  // What a stop at BS asks of the stepping; notes in WHAT a longjmp's or a
  // dummy frame's part in it.
  virtual bpstat_what_main_action stop_action(const bpstat *bs, bpstat_action *what) const;
};

// Kinds whose breakpoints are made from, and found again by, the location
// the user wrote.
struct located_kind : breakpoint_ops {
  void create_sals_from_location(const event_location *location, linespec_result *canonical,
                                 bptype type_wanted) const override;
  void create_breakpoints_sal(zekarch *arch, linespec_result *canonical,
                              const breakpoint_create_options &options,
                              const breakpoint_trailing_parts &parts) const override;
  std::vector<symtab_and_line> decode_location(breakpoint *b, const event_location *location,
                                               program_space *search_pspace) const override;
};

// Breakpoints at code addresses: their locations are inserted as
// breakpoint instructions (or hardware breakpoints) and found again from
// their location text when the symbols change.
struct code_breakpoint_kind : located_kind {
  void re_set(breakpoint *b) const override;
  int insert_location(bp_location *bl) const override;
  int remove_location(bp_location *bl, remove_bp_reason reason) const override;
  int breakpoint_hit(const bp_location *bl, const address_space *aspace, CORE_ADDR bp_addr,
                     const target_waitstatus &ws) const override;
};

// The user's "break", "tbreak", "hbreak" and "thbreak" breakpoints.
struct ordinary_breakpoint_kind : code_breakpoint_kind {
  int resources_needed(const bp_location *bl) const override;
  print_stop_action print_it(bpstat *bs) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
};

// Breakpoints of the debugger's own (shared-library events, longjmp and
// exception masters, ...), and momentary ones of stepping and "until".
struct internal_breakpoint_kind final : code_breakpoint_kind {
  void re_set(breakpoint *b) const override;
  void check_stop_status(bpstat *bs) const override;
  print_stop_action print_it(bpstat *bs) const override;
  void print_mention(breakpoint *) const override {}
};
struct momentary_breakpoint_kind final : code_breakpoint_kind {
  void re_set(breakpoint *) const override {}
  void check_stop_status(bpstat *) const override {}
  print_stop_action print_it(bpstat *) const override { return PRINT_STOP_UNDECIDED; }
  void print_mention(breakpoint *) const override {}
};

struct probe_breakpoint_kind final : ordinary_breakpoint_kind {
  int insert_location(bp_location *bl) const override;
  int remove_location(bp_location *bl, remove_bp_reason reason) const override;
  void create_sals_from_location(const event_location *location, linespec_result *canonical,
                                 bptype type_wanted) const override;
  std::vector<symtab_and_line> decode_location(breakpoint *b, const event_location *location,
                                               program_space *search_pspace) const override;
};

struct dprintf_breakpoint_kind final : ordinary_breakpoint_kind {
  bptype type_made(bptype) const override { return bp_dprintf; }
  bool keeps_trailing_text() const override { return true; }
  void take_trailing_text(breakpoint *b) const override;
  void re_set(breakpoint *b) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
  void after_condition_holds(bpstat *bs) const override;
};

// Tracepoints are never hit: the target collects their data.  Each of
// the three types (plain, fast, static) has kinds of its own.
struct tracepoint_kind : located_kind {
  constexpr explicit tracepoint_kind(bptype type = bp_tracepoint) : type_(type) {}
  bptype type_made(bptype) const override { return type_; }
  // Fast tracepoints jump to the target's collector instead of trapping.
  bool is_fast() const { return type_ == bp_fast_tracepoint; }
  // Static ones probe one of the program's markers.
  bool probes_marker() const { return type_ == bp_static_tracepoint; }
  // The command that makes one ("trace", "ftrace", "strace") and what the
  // mention calls it.
  const char *command_name() const;
  const char *title() const;
  void note_first_position(breakpoint *b, const event_location *location,
                           const symtab_and_line &sal) const override;
  void re_set(breakpoint *b) const override;
  int breakpoint_hit(const bp_location *, const address_space *, CORE_ADDR,
                     const target_waitstatus &) const override {
    return 0;
  }
  void print_one_detail(const breakpoint *b, ui_out *uiout) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;

 protected:
  // The location text its saved line gives.
  virtual const char *recreate_location_text(breakpoint *b) const;

 private:
  bptype type_;
};

struct probe_tracepoint_kind final : tracepoint_kind {
  void create_sals_from_location(const event_location *location, linespec_result *canonical,
                                 bptype type_wanted) const override;
  std::vector<symtab_and_line> decode_location(breakpoint *b, const event_location *location,
                                               program_space *search_pspace) const override;
};

// Watchpoints: their locations are the watched memory, their hits the
// target's reports or a changed value.
struct watchpoint_kind : breakpoint_ops {
  // Whether a hit is a change of the value, which it keeps to compare.
  virtual bool compares_values() const { return true; }
  // Whether the target's report of a data access at ADDR is a hit of LOC.
  virtual bool reported_access_hits(const bp_location *loc, CORE_ADDR addr) const;
  void re_set(breakpoint *b) const override;
  int insert_location(bp_location *bl) const override;
  int remove_location(bp_location *bl, remove_bp_reason reason) const override;
  int breakpoint_hit(const bp_location *bl, const address_space *aspace, CORE_ADDR bp_addr,
                     const target_waitstatus &ws) const override;
  void check_stop_status(bpstat *bs) const override;
  int resources_needed(const bp_location *bl) const override;
  int works_in_software_mode(const breakpoint *b) const override;
  print_stop_action print_it(bpstat *bs) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
  int accounts_for_signal(breakpoint *b, zek_signal sig) const override;
};

// Hardware watchpoints of an address under a mask.
struct masked_watchpoint_kind final : watchpoint_kind {
  bool compares_values() const override { return false; }
  bool reported_access_hits(const bp_location *loc, CORE_ADDR addr) const override;
  int insert_location(bp_location *bl) const override;
  int remove_location(bp_location *bl, remove_bp_reason reason) const override;
  int resources_needed(const bp_location *bl) const override;
  int works_in_software_mode(const breakpoint *b) const override;
  print_stop_action print_it(bpstat *bs) const override;
  void print_one_detail(const breakpoint *b, ui_out *uiout) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
};

// The kinds' instances, constant from the start.
extern const ordinary_breakpoint_kind ordinary_breakpoint_ops;
extern const probe_breakpoint_kind probe_breakpoint_ops;
extern const dprintf_breakpoint_kind dprintf_breakpoint_ops;
extern const internal_breakpoint_kind internal_breakpoint_ops;
extern const momentary_breakpoint_kind momentary_breakpoint_ops;
extern const tracepoint_kind tracepoint_ops;
extern const tracepoint_kind fast_tracepoint_ops;
extern const tracepoint_kind static_tracepoint_ops;
extern const probe_tracepoint_kind probe_tracepoint_ops;
extern const watchpoint_kind watchpoint_ops;
extern const masked_watchpoint_kind masked_watchpoint_ops;

// The kind of tracepoint B and of watchpoint W.
const tracepoint_kind &tracepoint_kind_of(const breakpoint *b);
const watchpoint_kind &watchpoint_kind_of(const breakpoint *w);

// ---- Locations and breakpoints ----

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

// The chain of every breakpoint, in creation order; it owns them.
breakpoint *all_breakpoints();

// What the breakpoints ask the extension languages' scripts, installed by
// the extension dispatch above.
class breakpoint_script_interface {
 public:
  virtual ~breakpoint_script_interface() = default;
  // The say of a script's "stop" method when B is hit and its own
  // condition holds: false lets the program go on.  The default: it stops.
  virtual bool stops(breakpoint *b);
  // The title of the extension language that attached a stop method to B,
  // or null (the default); a condition and a stop method exclude each other.
  virtual const char *stop_method_title(breakpoint *b);
};
breakpoint_script_interface &breakpoint_script_hooks();
// Raises "Only one stop condition allowed. ..." when B has a stop method.
void refuse_condition_beside_stop_method(breakpoint *b);
// The extension languages' release of the objects still bound to B as it
// is freed: a breakpoint hidden at its thread's end is deleted without a
// deletion notice, and the session reset frees every breakpoint without
// one.  Installed by the Python layer; the default: none is bound.
class breakpoint_release_interface {
 public:
  virtual ~breakpoint_release_interface() = default;
  virtual void release(breakpoint *b);
};
breakpoint_release_interface &breakpoint_release_hooks();
// The JIT interface's handling of a hit of its event breakpoint, and its
// planting of that breakpoint again after every re-set; the defaults do
// nothing.
class breakpoint_jit_interface {
 public:
  virtual ~breakpoint_jit_interface() = default;
  virtual void event_hit(zekarch *arch);
  virtual void reset();
};
breakpoint_jit_interface &breakpoint_jit_hooks();
std::unique_ptr<breakpoint> allocate_breakpoint_of_type(bptype type);
void incref_bp_location(bp_location *bl);
void decref_bp_location(bp_location **blp);

bool is_watchpoint(const breakpoint *b);
bool is_hardware_watchpoint(const breakpoint *b);
bool breakpoint_is_tracepoint_kind(const breakpoint *b);
bool is_code_breakpoint_kind(const breakpoint *b);
bool breakpoint_is_catchpoint(const breakpoint *b);
// The flavours of a watchpoint: software (it single-steps and compares),
// of writes (software or hardware), of reads, of any access; and the
// target's access code of a watchpoint type (0 write, 1 read, 2 access).
bool is_software_watchpoint(const breakpoint *b);
bool is_write_watchpoint(const breakpoint *b);
bool is_read_watchpoint(const breakpoint *b);
bool is_access_watchpoint(const breakpoint *b);
int watchpoint_access_of(bptype type);
// Deleted, but still reachable from a stop or a walk in progress.
bool breakpoint_is_deleted(const breakpoint *b);
// A code breakpoint the target plants in its debug registers.
bool is_hardware_breakpoint(const breakpoint *b);
// A thread's breakpoint at its next pc while it steps by software.
bool is_single_step_breakpoint(const breakpoint *b);
// A user's breakpoint of the plain software flavour ("break", "tbreak").
bool is_plain_breakpoint(const breakpoint *b);
// The momentary breakpoint at the return of the frame "finish" leaves.
bool is_finish_breakpoint(const breakpoint *b);
// Whether an exec in its program space deletes B (the debugger's own and
// momentary breakpoints, and those at the default location), and whether
// a new inferior in it does (its stepping's and dummy frames' breakpoints,
// the shared-library events').
bool exec_deletes(const breakpoint *b);
bool new_inferior_deletes(const breakpoint *b);
// The breakpoint at the end of the frame of a watched local.
bool is_watchpoint_scope(const breakpoint *b);
// The debugger's own breakpoints at the run time's event functions.
bool is_shlib_event_breakpoint(const breakpoint *b);
bool is_jit_event_breakpoint(const breakpoint *b);
bool is_overlay_event_breakpoint(const breakpoint *b);
// An indirect function's resolver, and the momentary one at its return.
bool is_ifunc_resolver_breakpoint(const breakpoint *b);
bool is_ifunc_resolver_return_breakpoint(const breakpoint *b);
// The masters at longjmp's and the unwinder's targets, whose momentary
// copies (of UNWIND_COPY_TYPE) a thread's step plants; the longjmp
// copies of a call dummy and the dummy's own breakpoint.
bool is_longjmp_master(const breakpoint *b);
bool is_unwind_master(const breakpoint *b);
bptype unwind_copy_type(const breakpoint *master);
bool is_unwind_copy(const breakpoint *b);
bool is_call_dummy_longjmp(const breakpoint *b);
bool is_call_dummy_breakpoint(const breakpoint *b);
// The master at std::terminate and its momentary copies.
bool is_std_terminate_master(const breakpoint *b);
bool is_std_terminate_copy(const breakpoint *b);
// The step-resume breakpoint of a signal handler's return.
bool is_hp_step_resume(const breakpoint *b);
// Whether a hardware or software flavour was asked for (TYPE, of a breakpoint
// being made) and whether its breakpoints belong to no one program space.
bool asks_hardware_breakpoint(bptype type);
bool spans_program_spaces(bptype type);
inline bool breakpoint_is_user_visible(const breakpoint *b) { return b->number > 0; }
bool breakpoint_is_pending(const breakpoint *b);

breakpoint *breakpoint_by_number(int num);
// The breakpoint with IDENTITY while it is in the chain (from its making
// until its deletion); null after.
breakpoint *breakpoint_with_identity(unsigned long identity);
breakpoint *first_breakpoint_matching_arg(bool (*callback)(breakpoint *, int), int arg);
// The walk reads each successor first: the predicate may delete what it is given.
breakpoint *first_breakpoint_matching(const std::function<bool(breakpoint *)> &predicate);
void set_user_breakpoint_count(int n);
void begin_rbreak_numbering();
void end_rbreak_numbering();
void reset_breakpoint_hit_counts();
void set_breakpoint_silent(breakpoint *b, bool silent);
void set_breakpoint_thread(breakpoint *b, int thread);
void set_breakpoint_task(breakpoint *b, int task);
const char *bptype_description(bptype type);
const char *disposition_label(bpdisp disp);
void delete_breakpoint(breakpoint *b);
// The same, freed at once: for a breakpoint that no walk, stop chain or
// callback can reach (a thread's single-step breakpoint, deleted before
// the stop's chain is built), so that a command of many steps does not
// keep each step's breakpoint until it ends.
void delete_unreached_breakpoint(breakpoint *b);
// A user number (one more than the last), or the next internal one.
void number_breakpoint(breakpoint *b, int internal);
// Appends at the tail of the chain, taking ownership.
void append_breakpoint_to_chain(std::unique_ptr<breakpoint> b);
// Empties the chain and the location lists, and numbers from 1 again:
// start-up and every session reset.
void clear_breakpoint_state();

// The session's breakpoints: the chain (with its last, so that appending
// does not walk it), every location in address order, those lately
// deleted that a stop may still report, the widest shadow a location keeps
// either side of its address, and the numbers given so far.
struct breakpoint_chain {
  breakpoint *all_breakpoints_head = nullptr;
  breakpoint *all_breakpoints_tail = nullptr;
  std::vector<bp_location *> global_locations;
  std::vector<bp_location *> moribund_locations;
  CORE_ADDR max_shadow_lead = 0;
  CORE_ADDR max_shadow_tail = 0;
  int last_breakpoint_number = 0;
  int previous_breakpoint_number = 0;
  int last_tracepoint_number = 0;
  int rbreak_first_number = 0;
  int next_internal_number = -1;
};
extern const char condition_evaluation_auto[];
extern const char condition_evaluation_host[];
extern const char condition_evaluation_target[];
extern breakpoint_chain bp_chain;

// ---- The global location list ----

// Whether breakpoints stay inserted, where conditions are evaluated,
// overlay event breakpoints, hardware watchpoints, hardware breakpoints for
// read-only memory (and whether that was noted).  A fresh session has those
// start-up left.
struct location_settings {
  bool keep_breakpoints_inserted = false;
  const char *condition_evaluation_choice = condition_evaluation_auto;
  const char *condition_evaluation_in_force = condition_evaluation_auto;
  bool overlay_event_breakpoints_enabled = false;
  int can_use_hw_watchpoints = 1;
  bool auto_hw_for_read_only = true;
  bool auto_hw_note_printed = false;
};
extern location_settings location_config;

void update_global_location_list(ugll_insert_mode mode);
void update_global_location_list_quietly(ugll_insert_mode mode);
bool location_order_less(const bp_location *a, const bp_location *b);
int breakpoint_locations_match(const bp_location *loc1, const bp_location *loc2);
int watchpoint_locations_match(const bp_location *loc1, const bp_location *loc2);
int addresses_match_in_space(const address_space *s1, CORE_ADDR a1, const address_space *s2,
                             CORE_ADDR a2);
int location_covers_address(const bp_location *loc, const address_space *s, CORE_ADDR a);
int location_wants_insertion(bp_location *loc);
bp_location **first_location_at_address(CORE_ADDR addr);
void for_each_location(const std::function<void(bp_location *)> &fn);
int breakpoints_wanted_in_target_now();
int moribund_location_here(const address_space *s, CORE_ADDR addr);
bool location_needs_moribund_period(const bp_location *loc);
void retire_moribund_locations();
void flag_location_condition_changed(bp_location *loc);
void mark_breakpoint_conditions_modified(breakpoint *b);
void force_target_condition_resend(program_space *pspace, CORE_ADDR addr);
void apply_condition_evaluation_choice();
const char *effective_condition_evaluation_mode(const char *mode);
void locations_forget_objfile(objfile *objf);
void forget_program_space_breakpoints(program_space *pspace);
bp_location *detach_locations_of_program_space(breakpoint *b, program_space *pspace);
// Unlinks a watchpoint's locations, releasing those the global list never held.
void drop_watch_locations(watchpoint *w);
address_space *location_address_space(const bp_location *loc);
// An address as "0x..." cut to the architecture's width (32 bits without one).
const char *bp_paddress(zekarch *arch, CORE_ADDR addr);

// ---- Insertion and removal ----

// The insertion passes of the list update (all wanted locations; inserted
// ones whose conditions must be re-sent).
void insert_pending_locations();
void resend_inserted_locations();
int insert_bp_location(bp_location *bl, std::string *errors, int *disabled_breaks, int *hw_error,
                       int *hw_explained);
int remove_breakpoint(bp_location *bl);
int remove_breakpoint_1(bp_location *bl, remove_bp_reason reason);
void insert_all_breakpoints();
int remove_all_breakpoints();
int remove_breakpoints_of_inferior(inferior *inf);
int detach_breakpoints_for_ptid(ptid_t ptid);
void mark_locations_not_inserted();
breakpoint_presence breakpoint_presence_at(const address_space *aspace, CORE_ADDR pc);
int breakpoint_in_address_range(const address_space *aspace, CORE_ADDR addr, uint64_t len);
int location_inserted_at(const bp_location *bl, const address_space *aspace, CORE_ADDR pc);
int inserted_breakpoint_at(const address_space *aspace, CORE_ADDR pc);
int software_breakpoint_inserted_at(const address_space *aspace, CORE_ADDR pc);
int hardware_breakpoint_inserted_at(const address_space *aspace, CORE_ADDR pc);
int breakpoint_has_location_inserted_at(breakpoint *b, const address_space *aspace, CORE_ADDR pc);
int single_step_breakpoint_inserted_at(const address_space *aspace, CORE_ADDR pc);
int program_has_breakpoint_at(zekarch *arch, CORE_ADDR address);
// Called by every memory transfer: reads see the program's bytes under
// inserted breakpoints, writes under them go to the shadows.
void overlay_breakpoint_shadows(zek_byte *readbuf, zek_byte *writebuf, const zek_byte *writebuf_org,
                                CORE_ADDR memaddr, uint64_t len);
int breakpoint_kind_for_location(bp_location *bl, CORE_ADDR *addr);

// ---- Stop status ----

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

// Breakpoint commands being run, and whether one resumed the program.  A
// fresh session runs none.
struct breakpoint_command_state {
  bool running_breakpoint_commands = false;
  bool breakpoint_commands_resumed = false;
};
extern breakpoint_command_state breakpoint_commands_run;

bpstat *bpstat_build_chain(const address_space *aspace, CORE_ADDR bp_addr,
                           const target_waitstatus &ws);
bpstat *build_stop_bpstat(const address_space *aspace, CORE_ADDR bp_addr, thread_info *thread,
                          const target_waitstatus &ws, bpstat *stop_chain = nullptr);
bpstat_action bpstat_what(bpstat *bs);
void bpstat_run_stop_hooks(bpstat *bs);
print_stop_action bpstat_print_reason(bpstat *bs, target_waitkind kind);
bool bpstat_any_stop(bpstat *bs);
bool bpstat_signal_explained(bpstat *bs, zek_signal sig);
int bpstat_next_number(bpstat **bsp, int *num);
bpstat *bpstat_entry_for(bpstat *bs, breakpoint *b);
bpstat *bpstat_duplicate(bpstat *bs);
void bpstat_free_chain(bpstat **bsp);
void bpstat_drop_actions();
void run_breakpoint_command_lists();
void auto_delete_breakpoints(bpstat *bs);
bool shlib_event_breakpoint_hit(const address_space *aspace, CORE_ADDR addr,
                                const target_waitstatus &ws);
int forget_deleted_breakpoint(thread_info *thread, breakpoint *b);
void note_breakpoint_commands_resumed();
// The stop line's lead for a code breakpoint: WHAT (its kind), its number
// and ", ", with the machine-interface fields.
print_stop_action announce_breakpoint_hit(breakpoint *b, const char *what);
void print_thread_hit_prefix(ui_out *uiout);

// ---- Internal and momentary breakpoints ----

breakpoint *make_internal_breakpoint(zekarch *arch, CORE_ADDR address, bptype type,
                                     const breakpoint_ops *ops);
breakpoint *make_shlib_event_breakpoint(zekarch *arch, CORE_ADDR address);
breakpoint *make_and_insert_shlib_event_breakpoint(zekarch *arch, CORE_ADDR address);
breakpoint *make_thread_event_breakpoint(zekarch *arch, CORE_ADDR address);
breakpoint *make_jit_event_breakpoint(zekarch *arch, CORE_ADDR address);
void delete_shlib_event_breakpoints();
void delete_jit_event_breakpoints();
void delete_shlib_event_breakpoints_at_stop();
void enable_overlay_event_breakpoints();
void disable_overlay_event_breakpoints();
void make_overlay_event_breakpoints();
void make_longjmp_masters();
void make_std_terminate_masters();
void make_exception_masters();

// A momentary breakpoint belongs to its caller, who deletes it with
// delete_breakpoint (the deleter below).
struct breakpoint_deleter {
  void operator()(breakpoint *b) const { delete_breakpoint(b); }
};
using momentary_breakpoint_up = std::unique_ptr<breakpoint, breakpoint_deleter>;

momentary_breakpoint_up set_momentary_breakpoint(zekarch *arch, symtab_and_line sal,
                                                 struct frame_id frame_id, bptype type);
momentary_breakpoint_up set_momentary_breakpoint_at_address(zekarch *arch, CORE_ADDR pc,
                                                            bptype type);
breakpoint *momentary_copy_of_master(breakpoint *master, bptype type, const breakpoint_ops *ops,
                                     bool loc_enabled);
breakpoint *copy_momentary_breakpoint(breakpoint *orig);
// A momentary breakpoint bound to one thread moves to the followed fork child.
void rebind_breakpoint_to_fork_child(breakpoint *b, thread_info *child);
void set_thread_longjmp_breakpoints(thread_info *thread, struct frame_id frame_id);
void delete_thread_longjmp_breakpoints(int thread);
void delete_thread_longjmp_breakpoints_at_stop(int thread);
breakpoint *set_longjmp_breakpoint_for_call_dummy();
void drop_stale_call_dummy_longjmp_breakpoints(thread_info *thread);
void set_std_terminate_copies();
void delete_std_terminate_copies();
int plant_software_single_step_breakpoints(zekarch *arch);
void add_single_step_location(zekarch *arch, const address_space *aspace, CORE_ADDR pc);
void run_until_location_command(const char *arg, int from_tty, int anywhere);

// ---- Creation ----

// What create_breakpoint makes at a location and how; a caller names the
// fields it needs other than these.
struct breakpoint_create_options {
  const char *cond_string = nullptr;   // null: none, or read from EXTRA_STRING
  int thread = -1;                     // -1: any thread
  const char *extra_string = nullptr;  // what follows the location
  // Whether the condition, thread and task are read from EXTRA_STRING.
  bool parse_extra = false;
  bool temporary = false;
  bptype type_wanted = bp_breakpoint;
  int ignore_count = 0;
  // A location not found yet: an error (false), a pending breakpoint
  // (true), or the user's answer (auto).
  auto_boolean pending_break = AUTO_BOOLEAN_FALSE;
  const breakpoint_ops *ops = &ordinary_breakpoint_ops;
  int from_tty = 0;
  bool enabled = true;
  bool internal = false;
  unsigned flags = 0;
};
// Zero when nothing was made (the location resolved to nothing, or the
// user declined a pending breakpoint).
int create_breakpoint(zekarch *arch, const event_location *location,
                      const breakpoint_create_options &options);
// The block a condition of a location at PC is read and tested in: that of
// the frame a stop there reports, FUNCTION's own when the location names one,
// so that functions inlined at its first line do not hide its variables.
const block *condition_scope(CORE_ADDR pc, const symbol *function);
void split_condition_and_thread(const char *tok, CORE_ADDR pc, const symbol *function,
                                std::string *cond_string, int *thread, int *task,
                                std::string *rest);
void init_raw_breakpoint(breakpoint *b, zekarch *arch, const symtab_and_line &sal, bptype type,
                         const breakpoint_ops *ops);
void init_raw_breakpoint_without_location(breakpoint *b, zekarch *arch, bptype type,
                                          const breakpoint_ops *ops);
// A catchpoint's one location of kind other, its condition and disposition.
void prepare_catchpoint(breakpoint *b, zekarch *arch, bool temp, const char *cond_string,
                        const breakpoint_ops *ops);
breakpoint *make_raw_breakpoint(zekarch *arch, const symtab_and_line &sal, bptype type,
                                const breakpoint_ops *ops);
bp_location *add_location_to_breakpoint(breakpoint *b, const symtab_and_line *sal);
breakpoint *enrol_breakpoint(int internal, std::unique_ptr<breakpoint> b, int update);
void resolve_position_pc(symtab_and_line *sal);
const breakpoint_ops *kind_ops_for_location(const event_location *location, bool is_tracepoint);
int hardware_breakpoints_in_use();
void print_breakpoint_place(breakpoint *b);

// ---- Re-setting locations ----

// Every breakpoint resolves its location again (the symbols
// changed); errors of one are printed and the others go on.
void reset_all_breakpoint_locations();
// The positions of LOCATION for B in FILTER; *FOUND is 0 when a failure
// to find any was expected (pending, disabled, library gone).
std::vector<symtab_and_line> location_to_sals(breakpoint *b, const event_location *location,
                                              program_space *filter, int *found);
void replace_breakpoint_locations(breakpoint *b, program_space *filter,
                                  const std::vector<symtab_and_line> &sals,
                                  const std::vector<symtab_and_line> &sals_end);
void update_breakpoints_after_exec();
// An object file the user loaded as a shared object goes: its locations
// are marked shlib-disabled.
void shlib_disable_on_objfile_free(objfile *objf);
struct so_list;
void shlib_disable_on_library_unload(so_list *solib);
// Every location in a shared library of the current program space.
void shlib_disable_all_in_libraries();
// Around program start-up: no location is inserted while the section
// addresses are not final; then every breakpoint is re-set.
void suspend_insertion_for_startup();
void resume_after_startup();
// After following a fork: a thread-specific breakpoint moves to the child.
void rebind_breakpoint_to_fork_child(breakpoint *b);
void hide_breakpoints_of_exited_thread(thread_info *tp, int silent);
// CONTEXT: 0 a new run starts, 2 after kill or mourn, 3 after an exec.
void reset_breakpoints_for_new_inferior(int context);

// ---- Watchpoints ----

// The "can-use-hw-watchpoints" setting.

void register_watchpoint_commands();
void watch_command_body(const char *arg, int accessflag, bool just_location, int internal);
void watch_with_location_option(const char *arg, int accessflag);
void watch_command_entry(const char *arg, int internal);
void rwatch_command_entry(const char *arg, int internal);
void awatch_command_entry(const char *arg, int internal);
void update_watchpoint(watchpoint *w, bool reparse);
int can_use_hardware_watchpoint(const std::vector<value_counted_ref> &vals);
int hw_watchpoint_resource_count(breakpoint *b);
bool watchpoint_thread_in_scope(watchpoint *w);
void watchpoint_del_at_next_stop(watchpoint *w);
value_counted_ref extract_watched_bitfield(watchpoint *w, value *val);
void list_watchpoints_command(const char *arg, int from_tty);
// Refreshes hardware watchpoints before everything is inserted.
void refresh_hardware_watchpoints();
// Re-reads the values of hardware watchpoints whose entries did not stop;
// true when any was re-read.
bool reread_unstopped_watchpoints(bpstat *chain);

// Stops of watchpoints.
bool note_triggered_watchpoints(const target_waitstatus &ws);
void print_watchpoint_value(value *val, ui_file *stream);
void mention_breakpoint(breakpoint *b);
void invalidate_watched_values(inferior *inf, CORE_ADDR addr, ssize_t len, const zek_byte *data);
void disable_watchpoints_for_call();
void enable_watchpoints_after_call();
bool software_watchpoint_active();
bool hw_watchpoint_inserted_in_range(const address_space *aspace, CORE_ADDR addr, ULONGEST len);

// ---- Deleting, enabling, disabling ----

void for_each_breakpoint_in_list(const char *args, const std::function<void(breakpoint *)> &fn);
void for_each_breakpoint_in_range(int first, int last, const std::function<void(breakpoint *)> &fn);
void for_each_related_breakpoint(breakpoint *b, const std::function<void(breakpoint *)> &fn);
void enable_breakpoint_with_disposition(breakpoint *b, bpdisp disposition, int count);
void switch_breakpoint_on(breakpoint *b);
void switch_breakpoint_off(breakpoint *b);
void switch_breakpoint_off_now(breakpoint *b);
void delete_breakpoints_command(const char *arg, int from_tty);
// Deletes the listed breakpoints, or every user one FILTER accepts (after
// QUESTION from a terminal).
void delete_user_breakpoints(const char *arg, int from_tty, bool (*filter)(const breakpoint *),
                             const char *question);
void clear_location_command(const char *arg, int from_tty);
void enable_breakpoints_command(const char *arg, int from_tty);
void disable_breakpoints_command(const char *arg, int from_tty);
void enable_for_one_hit_command(const char *arg, int from_tty);
void enable_for_count_command(const char *arg, int from_tty);
void enable_then_delete_command(const char *arg, int from_tty);

// ---- Conditions, command lists, ignore counts ----

void set_condition_command(const char *arg, int from_tty);
void commands_typed_command(const char *arg, int from_tty);
int commands_from_script(const char *arg, command_line *control);
void set_ignore_command(const char *arg, int from_tty);
void replace_breakpoint_condition(breakpoint *b, const char *exp, int from_tty);
void set_breakpoint_command_list(breakpoint *b, counted_command_line commands);
command_line *breakpoint_command_list(breakpoint *b);
void apply_ignore_count(int bptnum, int count, int from_tty);
void validate_commands_for_breakpoint(breakpoint *b, command_line *commands);
// What the breakpoints ask the tracing layer, installed by that layer.
class tracepoint_action_interface {
 public:
  virtual ~tracepoint_action_interface() = default;
  // The check of one action line of a tracepoint.
  virtual void check_action_line(const char *line, breakpoint *b);
  // The lines of a saved script that holds tracepoints: its trace state
  // variables before them (AFTER false) and its default-collect setting
  // after them.
  virtual void write_script_extras(string_file *out, bool after);
};
tracepoint_action_interface &tracepoint_action_hooks();

// ---- Listing and saving ----

int list_breakpoints_table(const char *bp_num_list, bool show_internal,
                           bool (*filter)(const breakpoint *));
void list_breakpoints_command(const char *arg, int from_tty);
void list_all_breakpoints_command(const char *arg, int from_tty);
void print_location_text(breakpoint *b, bp_location *loc);
// The "bkpt" tuple of B (with its locations) through the current builder.
void print_breakpoint_record(breakpoint *b);
// Set by the machine interface: every builder lists the locations of a
// breakpoint inside its tuple.
bool &fix_multi_location_breakpoint_output_globally();
// The text of B's location; empty when it has none.
const char *breakpoint_location_text(breakpoint *b);
void save_breakpoints_to_file(const char *filename, int from_tty,
                              bool (*filter)(const breakpoint *));
void save_breakpoints_handler(const char *arg, int from_tty);
extern const char dprintf_style_zek[];
extern const char dprintf_style_call[];
extern const char dprintf_style_agent[];
void print_recreate_thread_suffix(breakpoint *b, ui_file *fp);

// ---- Commands ----

// "set breakpoint pending", "set dprintf-style" and "set disconnected-dprintf".
// A fresh session has those start-up left.
struct breakpoint_create_settings {
  auto_boolean pending_break_support = AUTO_BOOLEAN_AUTO;
  const char *dprintf_style = dprintf_style_zek;
  bool disconnected_dprintf = true;
};
extern breakpoint_create_settings breakpoint_create_config;

void break_command_body(const char *arg, int flag, int from_tty);
void break_command(const char *arg, int from_tty);
void tbreak_command(const char *arg, int from_tty);
void hbreak_command(const char *arg, int from_tty);
void thbreak_command(const char *arg, int from_tty);
void dprintf_command(const char *arg, int from_tty);
void update_dprintf_command_list(breakpoint *b);
// The dprintf settings; changing one rebuilds every dprintf's commands.
extern char *dprintf_function;  // "printf" once registered
extern char *dprintf_channel;
void rebuild_all_dprintf_commands();

// ---- Tracepoints ----

void trace_command(const char *arg, int from_tty);
void ftrace_command(const char *arg, int from_tty);
void strace_command(const char *arg, int from_tty);
tracepoint *tracepoint_by_number(int num);
tracepoint *get_tracepoint_by_number(const char **arg, number_or_range_parser *parser);
void passcount_command(const char *arg, int from_tty);
void list_tracepoints_command(const char *arg, int from_tty);
void delete_tracepoints_command(const char *arg, int from_tty);
void save_tracepoints_handler(const char *arg, int from_tty);

// ---- Ranged breakpoints ----

void break_range_command(const char *arg, int from_tty);

void _initialize_breakpoint();
