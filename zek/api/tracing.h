// What the front ends ask of the tracing layer: runs, their status, saves,
// frame selection, trace state variables and what a trace frame collected.
// The tracing layer installs its answers at load; unset, each says that it
// is missing.
#pragma once

#include <string>
#include <vector>

#include "zek/api/handle_records.h"
#include "zeksupport/common_types.h"

struct trace_state_variable;
struct traceframe_contents;

// How a trace frame is searched for.
enum class trace_find_kind { number, pc, tracepoint, inside, outside };

// The format a run is saved in.
enum class trace_save_format { tfile, ctf };

// A location of a tracepoint, as the tracing layer hands it from one of its
// answers to the next; the layer's record stays opaque here.
class trace_location {
 public:
  trace_location() = default;
  explicit operator bool() const { return entry_ != nullptr; }

 private:
  friend struct handle_records;
  void *entry_ = nullptr;
};

class tracing_interface {
 public:
  virtual ~tracing_interface() = default;
  // Starts a run without notes; stops the run without notes.
  virtual void start();
  virtual void stop();
  // The status as builder fields, JUST_STOPPED after a stop.
  virtual void status_fields(bool just_stopped);
  // Saves the run to FILE (a folder for CTF); the target itself with
  // TARGET_SAVES.
  virtual void save(const char *file, bool target_saves, trace_save_format format);
  // Refuses while a run is active.
  virtual void check_not_running();
  // Selects a trace frame; with REPORT writes "found" and, when a frame is
  // found, "tracepoint" and "traceframe".
  virtual void select(trace_find_kind kind, int number, CORE_ADDR addr1, CORE_ADDR addr2,
                      bool report);
  // The selected trace frame's number; -1 none.
  virtual int frame_number();

  // Trace state variables by name without the "$".
  virtual void check_variable_name(const char *name);
  virtual trace_state_variable *find_variable(const char *name);
  virtual trace_state_variable *create_variable(const char *name);
  virtual trace_state_variable *find_variable_by_number(int number);
  // The variable table on the current builder.
  virtual void list_variables();

  // The location of the current trace frame; *STEPPING is set for a frame
  // that a while-stepping action collected.
  virtual trace_location frame_location(bool *stepping);
  // The names of the variables LOC's actions collect whole and the texts of
  // the expressions they compute, from the stepping actions with STEPPING.
  virtual void collected(trace_location loc, bool stepping, std::vector<std::string> *variables,
                         std::vector<std::string> *expressions);
  // What the selected trace frame holds, as the target describes it; null.
  virtual traceframe_contents *frame_contents();
};

// A trace state variable as the front ends read it; good while the
// variable lives.
class trace_variable {
 public:
  trace_variable() = default;
  explicit trace_variable(const trace_state_variable *tsv) : tsv_(tsv) {}

  explicit operator bool() const { return tsv_ != nullptr; }
  // The name without the "$".
  const std::string &name() const;
  int64_t initial_value() const;
  // Whether the last read gave a value, and the last value read.
  bool value_known() const;
  int64_t value() const;

 private:
  const trace_state_variable *tsv_ = nullptr;
};

// Defines the variable NAME (without the "$") with the initial value
// INITIAL, or gives the one of that name that initial value.
void define_trace_variable(const char *name, int64_t initial);
// Reads the target's value of variable NUMBER into its record; none when
// no variable has that number.
trace_variable refresh_trace_variable(int number);

// The installed answers, or the defaults (installed with install_hooks).
tracing_interface &tracing_hooks();
