// What a kind of breakpoint does: the rows of the breakpoint types, the
// kinds' operation tables, their classes and their constant instances.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zek/breakpoint/breakpoint_record.h"
#include "zek/breakpoint/line_location.h"
#include "zek/target/target.h"

class ui_file;
class ui_out;
struct breakpoint_create_options;

// What a stop at a breakpoint of a type asks of the stepping.
enum class bp_stop_rule : int8_t {
  nothing,                 // passed by
  stop_or_single,          // stops, else it is stepped over
  stop_or_nothing,         // stops, else nothing
  set_longjmp_resume,      // a longjmp's target is known: stop there
  set_exception_resume,    // an exception's handler is known: stop there
  clear_longjmp_resume,    // the longjmp arrived
  clear_exception_resume,  // the exception arrived
  step_resume,
  hp_step_resume,
  single,            // stepped over, never a stop
  call_dummy,        // a called function returned: a silent stop
  std_terminate,     // a called function ended in std::terminate: a silent stop
  catchpoint,        // stops, else it is stepped over where it is code
  never_hit,         // tracepoints: the target collects them
  silent_or_single,  // dprintf: prints and goes on
};

// The record a breakpoint of a type is made as.
enum class bp_record : int8_t { plain, longjmp, tracepoint, watchpoint };

enum bptype_flag : unsigned {
  bpf_code = 1u << 0,  // a code breakpoint of the user's
  bpf_spans_program_spaces = 1u << 1,
  bpf_hardware_watchpoint = 1u << 2,
  bpf_exec_deletes = 1u << 3,
  bpf_new_inferior_deletes = 1u << 4,
  bpf_re_set_deletes = 1u << 5,  // internal ones made again after new symbols
};

// What a breakpoint type is: one row of breakpoint_types.def.
struct bptype_row {
  bptype type;
  const char *description;
  std::optional<bp_loc_type> location;
  bp_record record;
  bp_stop_rule stop;
  int script_number;
  unsigned flags;
  const char *stray_stop_text;

  constexpr bool has(bptype_flag flag) const { return (flags & flag) != 0; }
};

// The row of TYPE, or null for a number no row has; and the row, a number
// without one being an internal error.
const bptype_row *find_bptype_row(bptype type);
const bptype_row &bptype_row_of(bptype type);

// What create_breakpoint read from the text after a location: the
// condition, the thread and task, and what the kind keeps of the rest.
struct breakpoint_trailing_parts {
  std::string cond_string;
  std::string extra_string;
  int thread = -1;
  int task = 0;
};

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
  // Whether it is the tracepoints' kind, the watchpoints' or the C++
  // exception catchpoints' (a kind derived from one answers as it does):
  // only then is it taken as that class.
  virtual bool is_tracepoint_kind() const { return false; }
  virtual bool is_watchpoint_kind() const { return false; }
  virtual bool is_exception_catchpoint_kind() const { return false; }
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
  bool is_tracepoint_kind() const final { return true; }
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
  bool is_watchpoint_kind() const final { return true; }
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
