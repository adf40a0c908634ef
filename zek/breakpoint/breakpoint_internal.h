// What the breakpoint sources share beside the records and the kinds: the
// session's chain and settings, the location list, insertion, creation,
// re-setting, watchpoints, the commands that edit, list and save
// breakpoints, and the front end's calls into them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zek/arch/frame.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_kinds.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/breakpoint/line_location.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_script.h"
#include "zek/support/auto_boolean.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/value/expression.h"
#include "zek/value/value.h"
#include "zeksupport/common_types.h"

class ui_file;
class ui_out;
struct cmd_list;
struct so_list;

// ---- The chain ----

std::unique_ptr<breakpoint> allocate_breakpoint_of_type(bptype type);
void set_user_breakpoint_count(int n);
void begin_rbreak_numbering();
void end_rbreak_numbering();
const char *bptype_description(bptype type);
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
bool location_needs_moribund_period(const bp_location *loc);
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

// ---- Insertion and removal ----

// The insertion passes of the list update (all wanted locations; inserted
// ones whose conditions must be re-sent).
void insert_pending_locations();
void resend_inserted_locations();
int insert_bp_location(bp_location *bl, std::string *errors, int *disabled_breaks, int *hw_error,
                       int *hw_explained);
int remove_breakpoint(bp_location *bl);
int remove_breakpoint_1(bp_location *bl, remove_bp_reason reason);
int location_inserted_at(const bp_location *bl, const address_space *aspace, CORE_ADDR pc);
int breakpoint_kind_for_location(bp_location *bl, CORE_ADDR *addr);

// ---- Stop status ----

// Breakpoint commands being run, and whether one resumed the program.  A
// fresh session runs none.
struct breakpoint_command_state {
  bool running_breakpoint_commands = false;
  bool breakpoint_commands_resumed = false;
};
extern breakpoint_command_state breakpoint_commands_run;

bpstat *bpstat_entry_for(bpstat *bs, breakpoint *b);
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
void delete_shlib_event_breakpoints();
void delete_jit_event_breakpoints();
void delete_shlib_event_breakpoints_at_stop();
void enable_overlay_event_breakpoints();
void disable_overlay_event_breakpoints();
void make_overlay_event_breakpoints();
void make_longjmp_masters();
void make_std_terminate_masters();
void make_exception_masters();
breakpoint *momentary_copy_of_master(breakpoint *master, bptype type, const breakpoint_ops *ops,
                                     bool loc_enabled);
void delete_thread_longjmp_breakpoints_at_stop(int thread);
void drop_stale_call_dummy_longjmp_breakpoints(thread_info *thread);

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
  // A location that finds nothing: an error (false), a pending breakpoint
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
const breakpoint_ops *kind_ops_for_location(const event_location *location, bool is_tracepoint);
int hardware_breakpoints_in_use();
void print_breakpoint_place(breakpoint *b);

// ---- Re-setting locations ----

// The positions of LOCATION for B in FILTER; *FOUND is 0 when a failure
// to find any was expected (pending, disabled, library gone).
std::vector<symtab_and_line> location_to_sals(breakpoint *b, const event_location *location,
                                              program_space *filter, int *found);
void replace_breakpoint_locations(breakpoint *b, program_space *filter,
                                  const std::vector<symtab_and_line> &sals,
                                  const std::vector<symtab_and_line> &sals_end);
// An object file the user loaded as a shared object goes: its locations
// are marked shlib-disabled.
void shlib_disable_on_objfile_free(objfile *objf);
void shlib_disable_on_library_unload(so_list *solib);
// Every location in a shared library of the current program space.
void shlib_disable_all_in_libraries();
// Around program start-up: no location is inserted while the section
// addresses are not final; then every breakpoint is re-set.
void suspend_insertion_for_startup();
void resume_after_startup();
void hide_breakpoints_of_exited_thread(thread_info *tp, int silent);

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

void print_watchpoint_value(value *val, ui_file *stream);
void mention_breakpoint(breakpoint *b);
void invalidate_watched_values(inferior *inf, CORE_ADDR addr, ssize_t len, const zek_byte *data);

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
command_line *breakpoint_command_list(breakpoint *b);
void validate_commands_for_breakpoint(breakpoint *b, command_line *commands);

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

void list_tracepoints_command(const char *arg, int from_tty);
void delete_tracepoints_command(const char *arg, int from_tty);
void save_tracepoints_handler(const char *arg, int from_tty);

// ---- Ranged breakpoints ----

void break_range_command(const char *arg, int from_tty);

void _initialize_breakpoint();
