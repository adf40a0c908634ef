// What frames, values, calls, detaching and the remote client ask of the
// tracing layer on the roof: its trace state variables, the selected trace
// frame, the question before detaching while a trace runs, and the merge
// of the definitions a target uploads when it is connected.  The layer
// installs its hooks at start-up; until then each falls back on the plain
// behaviour its comment gives.
#pragma once

#include <cstdint>
#include <string>

// A trace state variable ("tvariable $NAME"), numbered for the target.
struct trace_state_variable {
  std::string name;  // without the "$"
  int number = 0;
  int64_t initial_value = 0;
  bool value_known = false;
  int64_t value = 0;
  bool builtin = false;
};

struct uploaded_tp;
struct uploaded_tsv;

struct trace_upcalls {
  // The variable of that name (without "$"); none.
  trace_state_variable *(*lookup_tsv_by_name)(const char *name) = nullptr;
  // The target's current value of variable NUMBER; unknown.
  bool (*target_tsv_value)(int number, int64_t *value) = nullptr;
  // The selected trace frame's number; -1 (none).
  int (*current_traceframe_number)() = nullptr;
  // Asks before a detach leaves a trace running (may refuse); nothing.
  void (*confirm_detach_while_tracing)(int from_tty) = nullptr;
  // Leaves trace-frame mode without touching frames; nothing.
  void (*forget_trace_selection)() = nullptr;
  // Take over a target's uploaded variables / tracepoints, emptying the
  // list; nothing (the caller frees what is left).
  void (*merge_uploaded_state_variables)(uploaded_tsv **list) = nullptr;
  void (*merge_uploaded_tracepoints)(uploaded_tp **list) = nullptr;
};

// The installed hooks (one record for the process; main thread only).
trace_upcalls &trace_upcall_hooks();

trace_state_variable *lookup_tsv_by_name(const char *name);
bool target_trace_state_variable_value(int number, int64_t *value);
int current_traceframe_number();
void confirm_detach_while_tracing(int from_tty);
void forget_trace_selection();
void merge_uploaded_state_variables(uploaded_tsv **list);
void merge_uploaded_tracepoints(uploaded_tp **list);
