// The command table and its hash: 227 buckets, probed linearly from the
// name's hash, built once at start-up.
#include "zek/mi/mi_cmds.h"

#include <array>
#include <cstring>

#include "zek/support/session_reset.h"
#include "zeksupport/errors.h"

// Finds the table row for a machine interface command by its name. Two compile-time helpers shape
// the rows, and the hash holds pointers into that constant table, so a row found stays valid for
// the whole run. find_command_slot serves both sides: the build fills the empty slot it returns,
// and a lookup reads the slot, where null means an unknown name. The first lookup builds the hash
// if no call did so before. The suppression flags are a separate shared record; rows say only
// which flag is theirs, and the event observers read it.
static const char zek_source_file[] = "zek/mi/mi-cmds";

namespace {

using flags = mi_suppress_notification_flags;
// Pointers to members: each picks a flag without binding a record, so the table stays constant
// while the flags themselves live in mi_suppress_notification().
constexpr auto bp = &flags::breakpoint_changes;
constexpr auto param = &flags::param_changes;
constexpr auto frame = &flags::traceframe_changes;
constexpr auto mem = &flags::memory_changes;
constexpr auto sel = &flags::selection_changes;

// A row that hands the command to the console: cli is set and handler stays null, which is how the
// two kinds of row are told apart. The braces fill mi_command by position, so its field order
// matters here.
constexpr mi_command pass(const char *name, const char *cli, int takes_args,
                          int flags::*suppress = nullptr) {
  return {name, cli, takes_args, nullptr, suppress};
}
// A row with its own handler: the console command is null and cli_takes_args stays 0, as there is
// no console command to give arguments to.
constexpr mi_command row(const char *name, mi_cmd_argv_ftype *handler,
                         int flags::*suppress = nullptr) {
  return {name, nullptr, 0, handler, suppress};
}

// Names must be unique, or the hash build raises an internal error. The row with the null name has
// to stay last, since walks over the table stop there. The rows must also stay fewer than the
// buckets: a search for an unknown name ends only at an empty one.
const mi_command command_table[] = {
    row("ada-task-info", mi_ada_task_info_handler),
    row("add-inferior", mi_add_inferior_handler),
    pass("break-after", "ignore", 1, bp),
    pass("break-condition", "cond", 1, bp),
    row("break-commands", mi_break_commands_handler, bp),
    pass("break-delete", "delete breakpoint", 1, bp),
    pass("break-disable", "disable breakpoint", 1, bp),
    pass("break-enable", "enable breakpoint", 1, bp),
    pass("break-info", "info break", 1),
    row("break-insert", mi_break_insert_handler, bp),
    row("dprintf-insert", mi_dprintf_insert_handler, bp),
    pass("break-list", "info break", 0),
    row("break-passcount", mi_break_passcount_handler, bp),
    row("break-watch", mi_break_watch_handler, bp),
    row("catch-assert", mi_catch_assert_handler, bp),
    row("catch-exception", mi_catch_exception_handler, bp),
    row("catch-handlers", mi_catch_handlers_handler, bp),
    row("catch-load", mi_catch_load_handler, bp),
    row("catch-unload", mi_catch_unload_handler, bp),
    row("catch-throw", mi_catch_throw_handler, bp),
    row("catch-rethrow", mi_catch_rethrow_handler, bp),
    row("catch-catch", mi_catch_catch_handler, bp),
    row("complete", mi_complete_handler),
    row("data-disassemble", mi_data_disassemble_handler),
    row("data-evaluate-expression", mi_data_evaluate_expression_handler),
    row("data-list-changed-registers", mi_data_list_changed_registers_handler),
    row("data-list-register-names", mi_data_list_register_names_handler),
    row("data-list-register-values", mi_data_list_register_values_handler),
    row("data-read-memory", mi_data_read_memory_handler),
    row("data-read-memory-bytes", mi_data_read_memory_bytes_handler),
    row("data-write-memory", mi_data_write_memory_handler, mem),
    row("data-write-memory-bytes", mi_data_write_memory_bytes_handler, mem),
    row("data-write-register-values", mi_data_write_register_values_handler),
    row("enable-timings", mi_enable_timings_handler),
    row("enable-pretty-printing", mi_enable_pretty_printing_handler),
    row("enable-frame-filters", mi_enable_frame_filters_handler),
    row("environment-cd", mi_environment_cd_handler),
    row("environment-directory", mi_environment_directory_handler),
    row("environment-path", mi_environment_path_handler),
    row("environment-pwd", mi_environment_pwd_handler),
    pass("exec-arguments", "set args", 1, param),
    row("exec-continue", mi_exec_continue_handler),
    row("exec-finish", mi_exec_finish_handler),
    row("exec-jump", mi_exec_jump_handler),
    row("exec-interrupt", mi_exec_interrupt_handler),
    row("exec-next", mi_exec_next_handler),
    row("exec-next-instruction", mi_exec_next_instruction_handler),
    row("exec-return", mi_exec_return_handler),
    row("exec-run", mi_exec_run_handler),
    row("exec-step", mi_exec_step_handler),
    row("exec-step-instruction", mi_exec_step_instruction_handler),
    row("exec-until", mi_exec_until_handler),
    pass("file-exec-and-symbols", "file", 1),
    pass("file-exec-file", "exec-file", 1),
    row("file-list-exec-source-file", mi_file_list_exec_source_file_handler),
    row("file-list-exec-source-files", mi_file_list_exec_source_files_handler),
    row("file-list-shared-libraries", mi_file_list_shared_libraries_handler),
    pass("file-symbol-file", "symbol-file", 1),
    row("fix-multi-location-breakpoint-output", mi_fix_multi_location_handler),
    row("zek-exit", mi_zek_exit_handler),
    pass("zek-set", "set", 1, param),
    pass("zek-show", "show", 1),
    pass("zek-version", "show version", 0),
    row("inferior-tty-set", mi_inferior_tty_set_handler),
    row("inferior-tty-show", mi_inferior_tty_show_handler),
    row("info-ada-exceptions", mi_info_ada_exceptions_handler),
    row("info-zek-mi-command", mi_info_zek_mi_command_handler),
    row("info-os", mi_info_os_handler),
    row("interpreter-exec", mi_run_interpreter_exec),
    row("list-features", mi_list_features_handler),
    row("list-target-features", mi_list_target_features_handler),
    row("list-thread-groups", mi_list_thread_groups_handler),
    row("remove-inferior", mi_remove_inferior_handler),
    row("stack-info-depth", mi_stack_info_depth_handler),
    row("stack-info-frame", mi_stack_info_frame_handler),
    row("stack-list-arguments", mi_stack_list_arguments_handler),
    row("stack-list-frames", mi_stack_list_frames_handler),
    row("stack-list-locals", mi_stack_list_locals_handler),
    row("stack-list-variables", mi_stack_list_variables_handler),
    row("stack-select-frame", mi_stack_select_frame_handler, sel),
    row("symbol-list-lines", mi_symbol_list_lines_handler),
    row("symbol-info-functions", mi_symbol_info_functions_handler),
    row("symbol-info-variables", mi_symbol_info_variables_handler),
    row("symbol-info-types", mi_symbol_info_types_handler),
    row("symbol-info-modules", mi_symbol_info_modules_handler),
    row("symbol-info-module-functions", mi_symbol_info_module_functions_handler),
    row("symbol-info-module-variables", mi_symbol_info_module_variables_handler),
    pass("target-attach", "attach", 1),
    row("target-detach", mi_target_detach_handler),
    pass("target-disconnect", "disconnect", 0),
    pass("target-download", "load", 1),
    row("target-file-delete", mi_target_file_delete_handler),
    row("target-file-get", mi_target_file_get_handler),
    row("target-file-put", mi_target_file_put_handler),
    row("target-flash-erase", mi_target_flash_erase_handler),
    pass("target-select", "target", 1),
    row("thread-info", mi_thread_info_handler),
    row("thread-list-ids", mi_thread_list_ids_handler),
    row("thread-select", mi_thread_select_handler, sel),
    row("trace-define-variable", mi_trace_define_variable_handler),
    row("trace-find", mi_trace_find_handler, frame),
    row("trace-frame-collected", mi_trace_frame_collected_handler),
    row("trace-list-variables", mi_trace_list_variables_handler),
    row("trace-save", mi_trace_save_handler),
    row("trace-start", mi_trace_start_handler),
    row("trace-status", mi_trace_status_handler),
    row("trace-stop", mi_trace_stop_handler),
    row("var-assign", mi_var_assign_handler),
    row("var-create", mi_var_create_handler),
    row("var-delete", mi_var_delete_handler),
    row("var-evaluate-expression", mi_var_evaluate_expression_handler),
    row("var-info-path-expression", mi_var_info_path_expression_handler),
    row("var-info-expression", mi_var_info_expression_handler),
    row("var-info-num-children", mi_var_info_num_children_handler),
    row("var-info-type", mi_var_info_type_handler),
    row("var-list-children", mi_var_list_children_handler),
    row("var-set-format", mi_var_set_format_handler),
    row("var-set-frozen", mi_var_set_frozen_handler),
    row("var-set-update-range", mi_var_set_update_range_handler),
    row("var-set-visualizer", mi_var_set_visualizer_handler),
    row("var-show-attributes", mi_var_show_attributes_handler),
    row("var-show-format", mi_var_show_format_handler),
    row("var-update", mi_var_update_handler),
    {nullptr, nullptr, 0, nullptr, nullptr},
};

constexpr unsigned bucket_count = 227;

struct command_hash {
  // Null marks an empty bucket; any other value points into command_table and is not owned.
  std::array<const mi_command *, bucket_count> buckets{};
  // Tells an unbuilt hash, where every name would seem unknown, from a ready one.
  bool built = false;
  // Kept by find_command_slot: one found or empty for each search, one collision for each occupied
  // bucket it had to step past.
  int found = 0, empty = 0, collisions = 0;
};

// The local static is made on the first call, so the hash can be used at any point of start-up,
// and each caller shares the same record.
command_hash &hash_record() {
  static command_hash h;
  return h;
}

unsigned name_hash(const char *name) {
  // Unsigned arithmetic wraps at 32 bits, and each step shifts by six bits, so just the last six
  // characters count. "exec-next-instruction" and "exec-step-instruction" therefore start at the
  // same bucket, and probing parts them. For a short name such as "ab", 97 * 64 + 98 = 6306, and
  // 6306 % 227 gives bucket 177.
  uint32_t h = 0;
  for (const char *p = name; *p; ++p)
    h = h * 64 + static_cast<uint32_t>(static_cast<int>(static_cast<signed char>(*p)));
  return h % bucket_count;
}

// Returns the slot that holds NAME or, failing that, the first empty one on its probe path, which
// is where NAME would go; the result itself is never null. Stopping at an empty bucket is right
// because rows are never taken out one by one.
const mi_command **find_command_slot(const char *name) {
  command_hash &h = hash_record();
  unsigned index = name_hash(name);
  while (const mi_command *entry = h.buckets[index]) {
    // Different names can share a bucket, so the full name decides; the match is exact, case
    // included.
    if (std::strcmp(entry->name, name) == 0) {
      ++h.found;
      return &h.buckets[index];
    }
    ++h.collisions;
    // Goes round at the end: after bucket 226 comes bucket 0.
    index = (index + 1) % bucket_count;
  }
  ++h.empty;
  return &h.buckets[index];
}

}  // namespace

// The reset goes in with the installers, which the unit tests run too.
void _install_mi_cmds() {
  // The callback assigns a fresh record over the old one, so each flag returns to 0 while
  // references to the record stay good.
  register_session_reset([] { mi_suppress_notification() = mi_suppress_notification_flags{}; });
}

// One record for the whole program, returned by reference: a flag set through it is what the
// observers see.
mi_suppress_notification_flags &mi_suppress_notification() {
  static mi_suppress_notification_flags flags;
  return flags;
}

// Can be called again. The buckets are cleared first, since otherwise each name would be found
// from the previous build and reported as a duplicate.
void mi_build_command_hash() {
  command_hash &h = hash_record();
  h.buckets.fill(nullptr);
  for (const mi_command *c = command_table; c->name; ++c) {
    const mi_command **slot = find_command_slot(c->name);
    // The search yields either a match or an empty slot, so a filled slot here means that an
    // earlier row has the same name.
    if (*slot)
      raise_internal_error(zek_source_file, __LINE__, "command `%s' appears to be duplicated",
                           c->name);
    *slot = c;
  }
  // Set after the last row is in, so a build that was cut short is not taken for a finished one.
  h.built = true;
  // The build searches once for each row; dropping those counts leaves the figures to real
  // lookups.
  h.found = h.empty = h.collisions = 0;
}

// Gives null for an unknown name. NAME itself must not be null, as it is hashed character by
// character.
const mi_command *mi_lookup_command(const char *name) {
  if (!hash_record().built) mi_build_command_hash();
  return *find_command_slot(name);
}

// Rows come in table order, not in bucket order, so a listing made from them does not change with
// the hash.
const mi_command *mi_command_rows() { return command_table; }
