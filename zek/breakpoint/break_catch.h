// Catchpoints: breakpoints that stop at process events (fork, vfork,
// exec, library loads, signals, system calls, C++ exceptions) instead of
// code addresses; their classes, their kind tables and the "catch" and
// "tcatch" command lists they register under.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zek/breakpoint/breakpoint_kinds.h"
#include "zek/cli/cli_decode.h"
#include "zeksupport/common_utils.h"

struct fork_catchpoint : breakpoint {
  ptid_t child_ptid = null_ptid;  // the new process of the last hit
};

struct exec_catchpoint : breakpoint {
  std::unique_ptr<std::string> new_program_path;  // the last hit's program
};

struct solib_catchpoint : breakpoint {
  bool catches_load = true;
  std::unique_ptr<std::string> pattern;
  std::unique_ptr<regex_matcher> compiled_pattern;
};

struct signal_catchpoint : breakpoint {
  std::vector<zek_signal> signals_to_catch;  // empty: no list given
  bool catch_all = false;
};

struct syscall_catchpoint : breakpoint {
  std::vector<int> syscalls_to_catch;  // empty: any system call
};

enum exception_catch_kind : int { EX_EVENT_THROW = 0, EX_EVENT_RETHROW = 1, EX_EVENT_CATCH = 2 };

struct exception_catchpoint : breakpoint {
  exception_catch_kind kind = EX_EVENT_THROW;
  std::string type_regexp_text;  // empty: no filter
  std::unique_ptr<regex_matcher> type_pattern;
};

// The kind of C++ exception catchpoints: at the runtime's probes, else
// at its functions, which they find through decode_location.
struct exception_catchpoint_kind : ordinary_breakpoint_kind {
  bool is_catchpoint() const override { return true; }
  bool is_exception_catchpoint_kind() const final { return true; }
  bp_location *make_location(breakpoint *b) const override;
  void re_set(breakpoint *b) const override;
  void check_stop_status(bpstat *bs) const override;
  print_stop_action print_it(bpstat *bs) const override;
  bool lists_own_columns() const override { return true; }
  bool print_one(breakpoint *b, bp_location **last_loc) const override;
  void print_one_detail(const breakpoint *b, ui_out *uiout) const override;
  void print_mention(breakpoint *b) const override;
  void print_recreate(breakpoint *b, ui_file *fp) const override;
};
extern const exception_catchpoint_kind exception_catchpoint_ops;

bool breakpoint_is_exception_catchpoint(const breakpoint *b);
// A C++ exception catchpoint: KIND 0 throw, 1 rethrow, 2 catch; REGEX (or
// null) filters the exception types.
void catch_cxx_exception_event(int kind, const char *regex, bool temp, int from_tty);

// The subcommand lists of "catch" and "tcatch".
// The prefix lists of "catch" and "tcatch", filled at start-up: a command
// table, not session state.
struct catch_command_lists {
  cmd_list catch_cmdlist;
  cmd_list tcatch_cmdlist;
};
catch_command_lists &catch_lists();

// Registers NAME under "catch" with CATCH_DATA and under "tcatch" with
// TCATCH_DATA as the handler's context; BRKCHARS, when given, finds the
// word COMPLETER completes.
void register_catch_subcommand(const char *name, const char *doc, cmd_setting_func handler,
                               completer_func completer, void *catch_data, void *tcatch_data,
                               completer_brkchars_func brkchars = nullptr);
// The context a catch handler was registered with, and the data that
// registers KIND.
int catch_command_kind(cmd_list_element *c);
void *catch_kind_data(int kind);

// A leading "if" followed by white space: the rest is the condition, and
// the cursor moves to the end.  Null when there is none.
const char *parse_catch_if_clause(const char **arg);

void create_fork_catchpoint(zekarch *arch, bool temp, const char *cond_string,
                            const breakpoint_ops *ops);
void create_library_catchpoint(const char *arg, bool is_load, bool temp, bool enabled);
// The shared-library stop message for the current program space's last
// library event; IS_CATCHPOINT leaves out the heading line.
void print_shlib_event_stop(bool is_catchpoint);

// The signal counts the inserted signal catchpoints hold.
const std::vector<unsigned> &signal_catch_counts();

// Whether the current inferior has inserted system-call catchpoints, and
// whether some enabled one catches NUMBER.
bool syscall_catching_active();
bool syscall_number_caught(int number);

// The catch subcommands registered with the breakpoint commands.
void register_fork_catch_commands();
void register_exec_catch_commands();
void register_load_catch_commands();

void _initialize_break_catch_sig();
void _initialize_break_catch_syscall();
void _initialize_break_catch_throw();
