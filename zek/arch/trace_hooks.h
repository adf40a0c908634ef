// What frames, values, calls, detaching and the remote client ask of the
// tracing layer on the roof: its trace state variables, the selected trace
// frame, the question before detaching while a trace runs, and the merge
// of the definitions a target uploads when it is connected.  The layer
// installs its interface once at start-up; until then each default gives
// the plain behaviour its comment names.
#pragma once

#include <cstdint>
#include <string>

#include "zek/support/installed_interface.h"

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

// The tracing layer's answers; each default answers as its comment says.
class trace_state_interface {
 public:
  virtual ~trace_state_interface() = default;
  // The variable of that name (without "$"); none.
  virtual trace_state_variable *lookup_tsv_by_name(const char *name);
  // The target's current value of variable NUMBER; unknown.
  virtual bool target_tsv_value(int number, int64_t *value);
  // The selected trace frame's number; -1 (none).
  virtual int current_traceframe_number();
  // Asks before a detach leaves a trace running (may refuse); nothing.
  virtual void confirm_detach_while_tracing(int from_tty);
  // Leaves trace-frame mode without touching frames; nothing.
  virtual void forget_trace_selection();
  // Take over a target's uploaded variables / tracepoints, emptying the
  // list; nothing (the caller frees what is left).
  virtual void merge_uploaded_state_variables(uploaded_tsv **list);
  virtual void merge_uploaded_tracepoints(uploaded_tp **list);
};
trace_state_interface &trace_state_hooks();

// The asks.
trace_state_variable *lookup_tsv_by_name(const char *name);
bool target_trace_state_variable_value(int number, int64_t *value);
int current_traceframe_number();
void confirm_detach_while_tracing(int from_tty);
void forget_trace_selection();
void merge_uploaded_state_variables(uploaded_tsv **list);
void merge_uploaded_tracepoints(uploaded_tp **list);
