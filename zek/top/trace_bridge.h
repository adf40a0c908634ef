// What the front ends on the roof ask of the tracing layer: runs, their
// status, saves, frame selection, trace state variables and what a trace
// frame collected.  The tracing layer is a roof library too; its peers reach
// it only through the top floor, here.
#pragma once

#include <string>
#include <vector>

#include "zeksupport/common_types.h"

struct bp_location;
struct trace_state_variable;
struct traceframe_contents;

// Starts a run without notes; stops the run without notes.
void trace_bridge_start();
void trace_bridge_stop();
// The status as builder fields (just stopped: ON_STOP 1).
void trace_bridge_status_fields(int on_stop);
// Saves the run to FILE, a CTF folder with CTF; the target itself with
// TARGET_SAVES.
void trace_bridge_save(const char *file, bool target_saves, bool ctf);
// Refuses while a run is active.
void trace_bridge_check_not_running();
// Selects a trace frame (KIND as the target's search kinds: 0 number,
// 1 pc, 2 tracepoint, 3 inside, 4 outside); with REPORT writes "found"
// and, when a frame is found, "tracepoint" and "traceframe".
void trace_bridge_select(int kind, int number, CORE_ADDR addr1, CORE_ADDR addr2, bool report);
// The selected trace frame's number; -1 none.
int trace_bridge_frame_number();

// Trace state variables by name without the "$".
void trace_bridge_check_variable_name(const char *name);
trace_state_variable *trace_bridge_find_variable(const char *name);
trace_state_variable *trace_bridge_create_variable(const char *name);
trace_state_variable *trace_bridge_find_variable_by_number(int number);
// The variable table on the current builder.
void trace_bridge_list_variables();

// The location of the current trace frame; *STEPPING is set for a frame
// that a while-stepping action collected.
bp_location *trace_bridge_frame_location(bool *stepping);
// The names of the variables LOC's actions collect whole and the texts of
// the expressions they compute, from the stepping actions with STEPPING.
void trace_bridge_collected(bp_location *loc, bool stepping, std::vector<std::string> *variables,
                            std::vector<std::string> *expressions);
// What the selected trace frame holds, as the target describes it; null.
traceframe_contents *trace_bridge_frame_contents();
