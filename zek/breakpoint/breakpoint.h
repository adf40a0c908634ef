// The breakpoints as the rest of the debugger asks them: their types, the
// stop status's answers, the questions a breakpoint answers, and what
// execution control, the targets, recording and tracing call.  The records
// are in breakpoint_record.h, the kinds in breakpoint_kinds.h, and what only
// the breakpoint sources and their front end share in breakpoint_internal.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "zek/cli/cli_script.h"
#include "zek/inferior/waitstatus.h"
#include "zeksupport/common_types.h"
#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

class zekarch;
class string_file;
struct address_space;
struct breakpoint;
struct bp_location;
struct bpstat;
struct frame_id;
struct inferior;
struct symtab_and_line;
struct thread_info;
struct tracepoint;
class number_or_range_parser;

// ---- Classification ----

// The types are the rows of breakpoint_types.def, numbered in its order.
enum bptype : int32_t {
#define BREAKPOINT_TYPE(tag, ...) tag,
#include "zek/breakpoint/breakpoint_types.def"
#undef BREAKPOINT_TYPE
};
constexpr int bptype_count = 0
#define BREAKPOINT_TYPE(...) +1
#include "zek/breakpoint/breakpoint_types.def"
#undef BREAKPOINT_TYPE
    ;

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

// ---- Finding breakpoints ----

// The chain of every breakpoint, in creation order; it owns them.
breakpoint *all_breakpoints();
breakpoint *breakpoint_by_number(int num);
// The breakpoint with IDENTITY while it is in the chain (from its making
// until its deletion); null after.
breakpoint *breakpoint_with_identity(unsigned long identity);
breakpoint *first_breakpoint_matching_arg(bool (*callback)(breakpoint *, int), int arg);
// The walk reads each successor first: the predicate may delete what it is given.
breakpoint *first_breakpoint_matching(const std::function<bool(breakpoint *)> &predicate);
void reset_breakpoint_hit_counts();
void set_breakpoint_silent(breakpoint *b, bool silent);
void set_breakpoint_thread(breakpoint *b, int thread);
void set_breakpoint_task(breakpoint *b, int task);
const char *disposition_label(bpdisp disp);
void delete_breakpoint(breakpoint *b);
// The same, freed at once: for a breakpoint that no walk, stop chain or
// callback can reach (a thread's single-step breakpoint, deleted before
// the stop's chain is built), so that a command of many steps does not
// keep each step's breakpoint until it ends.
void delete_unreached_breakpoint(breakpoint *b);
tracepoint *tracepoint_by_number(int num);
tracepoint *get_tracepoint_by_number(const char **arg, number_or_range_parser *parser);
// An address as "0x..." cut to the architecture's width (32 bits without one).
const char *bp_paddress(zekarch *arch, CORE_ADDR addr);

// ---- Questions ----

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
bool is_call_fault_breakpoint(const breakpoint *b);
// The step-resume breakpoint of a signal handler's return.
bool is_hp_step_resume(const breakpoint *b);
// Whether a hardware or software flavour was asked for (TYPE, of a breakpoint
// being made) and whether its breakpoints belong to no one program space.
bool asks_hardware_breakpoint(bptype type);
bool spans_program_spaces(bptype type);
// A breakpoint of the user's (numbered above 0), not one of the debugger's own.
bool breakpoint_is_user_visible(const breakpoint *b);
bool breakpoint_is_pending(const breakpoint *b);

// ---- Insertion and removal ----

void insert_all_breakpoints();
int remove_all_breakpoints();
int remove_breakpoints_of_inferior(inferior *inf);
int detach_breakpoints_for_ptid(ptid_t ptid);
void mark_locations_not_inserted();
breakpoint_presence breakpoint_presence_at(const address_space *aspace, CORE_ADDR pc);
int breakpoint_in_address_range(const address_space *aspace, CORE_ADDR addr, uint64_t len);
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
void for_each_location(const std::function<void(bp_location *)> &fn);
int breakpoints_wanted_in_target_now();
int moribund_location_here(const address_space *s, CORE_ADDR addr);
void retire_moribund_locations();

// ---- Stop status ----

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
bpstat *bpstat_duplicate(bpstat *bs);
void bpstat_free_chain(bpstat **bsp);
void bpstat_drop_actions();
void run_breakpoint_command_lists();
void auto_delete_breakpoints(bpstat *bs);
bool shlib_event_breakpoint_hit(const address_space *aspace, CORE_ADDR addr,
                                const target_waitstatus &ws);

// ---- Momentary breakpoints ----

breakpoint *make_jit_event_breakpoint(zekarch *arch, CORE_ADDR address);

// delete_breakpoint for owners that are destroyed (destructors, unique
// pointers): an error taking it out of the target is told as a warning.
void delete_breakpoint_in_cleanup(breakpoint *b) noexcept;

// A momentary breakpoint belongs to its caller, who deletes it with
// delete_breakpoint (the deleter below).
struct breakpoint_deleter {
  void operator()(breakpoint *b) const { delete_breakpoint_in_cleanup(b); }
};
using momentary_breakpoint_up = std::unique_ptr<breakpoint, breakpoint_deleter>;

momentary_breakpoint_up set_momentary_breakpoint(zekarch *arch, symtab_and_line sal,
                                                 struct frame_id frame_id, bptype type);
momentary_breakpoint_up set_momentary_breakpoint_at_address(zekarch *arch, CORE_ADDR pc,
                                                            bptype type);
breakpoint *copy_momentary_breakpoint(breakpoint *orig);
// A momentary breakpoint bound to one thread moves to the followed fork child.
void rebind_breakpoint_to_fork_child(breakpoint *b, thread_info *child);
void set_thread_longjmp_breakpoints(thread_info *thread, struct frame_id frame_id);
void delete_thread_longjmp_breakpoints(int thread);
breakpoint *set_longjmp_breakpoint_for_call_dummy();
void set_std_terminate_copies();
void delete_std_terminate_copies();
// Momentary breakpoints at ENTRIES for the length of a call; false, making
// none, where an outer call's are in place.
bool set_call_fault_breakpoints(zekarch *arch, const std::vector<CORE_ADDR> &entries);
void delete_call_fault_breakpoints();
int plant_software_single_step_breakpoints(zekarch *arch);
void add_single_step_location(zekarch *arch, const address_space *aspace, CORE_ADDR pc);
void run_until_location_command(const char *arg, int from_tty, int anywhere);

// ---- Re-setting locations ----

// Every breakpoint resolves its location again (the symbols
// changed); errors of one are printed and the others go on.
void reset_all_breakpoint_locations();
void update_breakpoints_after_exec();
// After following a fork: a thread-specific breakpoint moves to the child.
void rebind_breakpoint_to_fork_child(breakpoint *b);
// CONTEXT: 0 a new run starts, 2 after kill or mourn, 3 after an exec.
void reset_breakpoints_for_new_inferior(int context);
void resolve_position_pc(symtab_and_line *sal);

// ---- Watchpoints seen by execution control ----

bool note_triggered_watchpoints(const target_waitstatus &ws);
void disable_watchpoints_for_call();
void enable_watchpoints_after_call();
bool software_watchpoint_active();
bool hw_watchpoint_inserted_in_range(const address_space *aspace, CORE_ADDR addr, ULONGEST len);

// ---- Commands and hooks others call ----

void apply_ignore_count(int bptnum, int count, int from_tty);
void set_breakpoint_command_list(breakpoint *b, counted_command_line commands);
void trace_command(const char *arg, int from_tty);
void ftrace_command(const char *arg, int from_tty);
void strace_command(const char *arg, int from_tty);
void passcount_command(const char *arg, int from_tty);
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
