// Starting and stopping trace runs, and the selection they reset.
#pragma once

#include <vector>

#include "zek/target/memattr.h"

struct traceframe_contents;

void start_tracing(const char *notes);
void end_trace_run(const char *notes);
// The debugger's number of the selected trace frame's tracepoint; -1 none.
int &current_tracepoint_number();
// The selected trace frame's number; -1 when none is selected.
int &selected_traceframe_number();
void reset_trace_selection();
// The selected frame's contents as the target describes them (cached until
// the selection changes; null when the target says nothing).
traceframe_contents *current_traceframe_info();
void discard_traceframe_info();
// RESULT gets the collected parts of [ADDRESS, ADDRESS + LENGTH); false
// when the frame's contents are not known.
bool traceframe_memory_ranges(std::vector<mem_range> *result, CORE_ADDR address, ULONGEST length);
// The status as machine-interface fields (after a stop: ON_STOP 1).
void trace_status_mi(int on_stop);
// Asks, when a run would be left behind by a detach; refusal is an error.
void confirm_detach_while_tracing_now(int from_tty);
void register_trace_run_commands();
