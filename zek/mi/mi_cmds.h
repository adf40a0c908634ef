// The machine interface's command table: one row per command, a handler or
// the console command it passes through to, and the notification it
// silences while it runs; found by name through a fixed hash.
#pragma once

#include "zek/api/handles.h"

using mi_cmd_argv_ftype = void(const char *command, char **argv, int argc);

// Set to 1 while a command that makes the change itself runs.
struct mi_suppress_notification_flags {
  // While set, no breakpoint-created, breakpoint-modified or breakpoint-deleted record is written.
  // The catch rows and the break rows that change something name it.
  int breakpoint_changes = 0;
  // Silences cmd-param-changed; named by exec-arguments and zek-set, which both pass to a form of
  // the console's "set".
  int param_changes = 0;
  // Silences traceframe-changed; trace-find is the one row that names it.
  int traceframe_changes = 0;
  // Silences memory-changed; named by the two data-write-memory rows but not by
  // data-write-register-values.
  int memory_changes = 0;
  // Silences the thread-selected record and also the console announcement that goes with it,
  // because the observer returns before both. Named by stack-select-frame and thread-select.
  int selection_changes = 0;
};
// Returns the same record on each call. A row's flag is reached by applying its member pointer to
// this record, after checking that pointer for null.
mi_suppress_notification_flags &mi_suppress_notification();

// A row with a name has exactly one of cli_command and handler set. The table's helpers fill the
// fields by position, so a field added or moved here must be matched there.
struct mi_command {
  // Written without the leading dash that error texts show: "environment-pwd", not
  // "-environment-pwd". Null just in the closing row.
  const char *name;
  // May be several words, such as "info break"; null when the row has a handler.
  const char *cli_command;
  // 1 when the console command takes the arguments, else 0. It is the one difference in behaviour
  // between break-info and break-list: both pass to "info break", the first with 1 and the second
  // with 0. A row with a handler has 0 here, which says nothing about the handler's own arguments.
  int cli_takes_args;
  // Null for a row that passes to the console, so test it before calling through it.
  mi_cmd_argv_ftype *handler;
  // The flag of mi_suppress_notification the command sets, or null.
  int mi_suppress_notification_flags::*suppress_notification;
};

// Not required before a lookup, since the first one builds the hash on demand; calling it early
// moves that work, and the check for duplicate names, to a chosen moment.
void mi_build_command_hash();
// Null when no row has exactly this name. The row belongs to the constant table: don't free it,
// and keep the pointer as long as needed.
const mi_command *mi_lookup_command(const char *name);
// Every row, ending with a row whose name is null.
const mi_command *mi_command_rows();

// One register of FRAME as a tuple of "number" and "value" in FORMAT;
// nothing for an unavailable one with SKIP_UNAVAILABLE.
void mi_write_register(frame_handle frame, int regnum, int format, bool skip_unavailable);

// A shared library's fields: its names, the thread group and, when
// LOADED, whether its symbols are read and its address range.
struct shared_library;
// Declared but not defined, as a pointer is all that is needed here; the same holds for
// shared_library, which is passed by reference.
class ui_out;
// Writes the fields alone: the caller writes the record's name and decides where OUT goes. The
// thread group is that of the inferior selected at the time of the call, not something kept in
// LIB.
void mi_write_library(ui_out *out, const shared_library &lib, bool loaded);

// The handlers, by family.
void mi_zek_exit_handler(const char *command, char **argv, int argc);
// The handlers share one signature because a table row stores a plain pointer of type
// mi_cmd_argv_ftype; one that differs no longer fits its row. argv[0] is the first argument, not
// the command's name, and argc counts the arguments alone, as the environment handlers use them.
void mi_enable_timings_handler(const char *command, char **argv, int argc);
// Serves the row "interpreter-exec"; its name lacks the usual ending.
void mi_run_interpreter_exec(const char *command, char **argv, int argc);
// None of the exec rows with a handler names a suppression flag. exec-arguments has no handler,
// since it passes to "set args".
void mi_exec_continue_handler(const char *command, char **argv, int argc);
void mi_exec_finish_handler(const char *command, char **argv, int argc);
void mi_exec_jump_handler(const char *command, char **argv, int argc);
void mi_exec_until_handler(const char *command, char **argv, int argc);
void mi_exec_interrupt_handler(const char *command, char **argv, int argc);
void mi_exec_next_handler(const char *command, char **argv, int argc);
void mi_exec_next_instruction_handler(const char *command, char **argv, int argc);
void mi_exec_return_handler(const char *command, char **argv, int argc);
void mi_exec_run_handler(const char *command, char **argv, int argc);
void mi_exec_step_handler(const char *command, char **argv, int argc);
void mi_exec_step_instruction_handler(const char *command, char **argv, int argc);
void mi_list_features_handler(const char *command, char **argv, int argc);
void mi_list_target_features_handler(const char *command, char **argv, int argc);
void mi_info_zek_mi_command_handler(const char *command, char **argv, int argc);
// Its row has a longer name, "fix-multi-location-breakpoint-output", and that is the one a lookup
// needs.
void mi_fix_multi_location_handler(const char *command, char **argv, int argc);
void mi_complete_handler(const char *command, char **argv, int argc);
void mi_ada_task_info_handler(const char *command, char **argv, int argc);
void mi_info_ada_exceptions_handler(const char *command, char **argv, int argc);
void mi_info_os_handler(const char *command, char **argv, int argc);
void mi_data_evaluate_expression_handler(const char *command, char **argv, int argc);
void mi_data_list_register_names_handler(const char *command, char **argv, int argc);
void mi_data_list_register_values_handler(const char *command, char **argv, int argc);
void mi_data_list_changed_registers_handler(const char *command, char **argv, int argc);
void mi_data_write_register_values_handler(const char *command, char **argv, int argc);
void mi_data_read_memory_handler(const char *command, char **argv, int argc);
void mi_data_read_memory_bytes_handler(const char *command, char **argv, int argc);
// This handler and the next have memory_changes in their rows, so the change they make is not also
// announced as memory-changed.
void mi_data_write_memory_handler(const char *command, char **argv, int argc);
void mi_data_write_memory_bytes_handler(const char *command, char **argv, int argc);
// The break and dprintf handlers here have breakpoint_changes in their rows. Commands such as
// break-delete and break-condition have no handler, as they pass to the console, yet their rows
// name the same flag.
void mi_break_insert_handler(const char *command, char **argv, int argc);
void mi_dprintf_insert_handler(const char *command, char **argv, int argc);
void mi_break_commands_handler(const char *command, char **argv, int argc);
void mi_break_passcount_handler(const char *command, char **argv, int argc);
void mi_break_watch_handler(const char *command, char **argv, int argc);
// Each catch row names breakpoint_changes, so the catchpoint it makes is not announced a second
// time as an event.
void mi_catch_load_handler(const char *command, char **argv, int argc);
void mi_catch_unload_handler(const char *command, char **argv, int argc);
void mi_catch_throw_handler(const char *command, char **argv, int argc);
void mi_catch_rethrow_handler(const char *command, char **argv, int argc);
void mi_catch_catch_handler(const char *command, char **argv, int argc);
void mi_catch_assert_handler(const char *command, char **argv, int argc);
void mi_catch_exception_handler(const char *command, char **argv, int argc);
void mi_catch_handlers_handler(const char *command, char **argv, int argc);
void mi_stack_info_depth_handler(const char *command, char **argv, int argc);
void mi_stack_info_frame_handler(const char *command, char **argv, int argc);
void mi_stack_list_arguments_handler(const char *command, char **argv, int argc);
void mi_stack_list_frames_handler(const char *command, char **argv, int argc);
void mi_stack_list_locals_handler(const char *command, char **argv, int argc);
void mi_stack_list_variables_handler(const char *command, char **argv, int argc);
// Its row names selection_changes, as does that of mi_thread_select_handler; the other stack rows
// name no flag.
void mi_stack_select_frame_handler(const char *command, char **argv, int argc);
void mi_enable_frame_filters_handler(const char *command, char **argv, int argc);
void mi_thread_info_handler(const char *command, char **argv, int argc);
void mi_thread_list_ids_handler(const char *command, char **argv, int argc);
void mi_thread_select_handler(const char *command, char **argv, int argc);
void mi_list_thread_groups_handler(const char *command, char **argv, int argc);
void mi_add_inferior_handler(const char *command, char **argv, int argc);
void mi_remove_inferior_handler(const char *command, char **argv, int argc);
// target-attach, target-disconnect, target-download and target-select are missing among these
// handlers because they pass to console commands.
void mi_target_detach_handler(const char *command, char **argv, int argc);
void mi_target_flash_erase_handler(const char *command, char **argv, int argc);
void mi_trace_define_variable_handler(const char *command, char **argv, int argc);
// The one trace handler whose row names a flag, traceframe_changes.
void mi_trace_find_handler(const char *command, char **argv, int argc);
void mi_trace_frame_collected_handler(const char *command, char **argv, int argc);
void mi_trace_list_variables_handler(const char *command, char **argv, int argc);
void mi_trace_save_handler(const char *command, char **argv, int argc);
void mi_trace_start_handler(const char *command, char **argv, int argc);
void mi_trace_status_handler(const char *command, char **argv, int argc);
void mi_trace_stop_handler(const char *command, char **argv, int argc);
// None of the var rows names a flag, so events raised while these handlers run are announced as
// usual.
void mi_var_create_handler(const char *command, char **argv, int argc);
void mi_var_delete_handler(const char *command, char **argv, int argc);
void mi_var_assign_handler(const char *command, char **argv, int argc);
void mi_var_evaluate_expression_handler(const char *command, char **argv, int argc);
void mi_var_info_path_expression_handler(const char *command, char **argv, int argc);
void mi_var_info_expression_handler(const char *command, char **argv, int argc);
void mi_var_info_num_children_handler(const char *command, char **argv, int argc);
void mi_var_info_type_handler(const char *command, char **argv, int argc);
void mi_var_set_format_handler(const char *command, char **argv, int argc);
void mi_var_set_frozen_handler(const char *command, char **argv, int argc);
void mi_var_set_update_range_handler(const char *command, char **argv, int argc);
void mi_var_set_visualizer_handler(const char *command, char **argv, int argc);
void mi_var_show_attributes_handler(const char *command, char **argv, int argc);
void mi_var_show_format_handler(const char *command, char **argv, int argc);
void mi_var_list_children_handler(const char *command, char **argv, int argc);
void mi_var_update_handler(const char *command, char **argv, int argc);
void mi_enable_pretty_printing_handler(const char *command, char **argv, int argc);
void mi_environment_cd_handler(const char *command, char **argv, int argc);
void mi_environment_directory_handler(const char *command, char **argv, int argc);
void mi_environment_path_handler(const char *command, char **argv, int argc);
void mi_environment_pwd_handler(const char *command, char **argv, int argc);
void mi_inferior_tty_set_handler(const char *command, char **argv, int argc);
void mi_inferior_tty_show_handler(const char *command, char **argv, int argc);
void mi_file_list_exec_source_file_handler(const char *command, char **argv, int argc);
void mi_file_list_exec_source_files_handler(const char *command, char **argv, int argc);
void mi_file_list_shared_libraries_handler(const char *command, char **argv, int argc);
void mi_symbol_list_lines_handler(const char *command, char **argv, int argc);
void mi_symbol_info_functions_handler(const char *command, char **argv, int argc);
void mi_symbol_info_variables_handler(const char *command, char **argv, int argc);
void mi_symbol_info_types_handler(const char *command, char **argv, int argc);
void mi_symbol_info_modules_handler(const char *command, char **argv, int argc);
void mi_symbol_info_module_functions_handler(const char *command, char **argv, int argc);
void mi_symbol_info_module_variables_handler(const char *command, char **argv, int argc);
void mi_data_disassemble_handler(const char *command, char **argv, int argc);
void mi_target_file_put_handler(const char *command, char **argv, int argc);
void mi_target_file_get_handler(const char *command, char **argv, int argc);
void mi_target_file_delete_handler(const char *command, char **argv, int argc);
