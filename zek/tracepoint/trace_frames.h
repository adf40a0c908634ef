// Selecting trace frames, and the trace state variables.
#pragma once

#include <functional>

#include "zek/arch/trace_hooks.h"
#include "zeksupport/common_types.h"

class regcache;
class string_file;

// How the target searches for a frame.
enum {
  tfind_by_number = 0,
  tfind_by_pc = 1,
  tfind_by_tracepoint = 2,
  tfind_in_range = 3,
  tfind_outside_range = 4
};

void select_traceframe(int kind, int number, CORE_ADDR addr1, CORE_ADDR addr2, int from_tty);
void select_traceframe_number(int number);

trace_state_variable *find_trace_state_variable(const char *name);
void for_each_tsv(const std::function<void(const trace_state_variable &)> &f);
trace_state_variable *new_trace_state_variable(const char *name);
void check_tsv_name(const char *name);
// The variables with their values asked of the target, as the table
// "trace-variables" of the output builder.
void list_trace_state_variables();
// "tvariable $NAME[ = INITIAL]" for each variable, as a script re-creates them.
void save_tsv_definitions(string_file *out);

// Supplies REGNO (-1: all) of a trace file's frame from BLOCK, its register
// block of BLOCK_SIZE bytes in the remote layout; without a block (null) every
// register is unavailable and the tracepoint's address may still be the pc.
void supply_traceframe_registers(regcache *regs, int regno, const zek_byte *block,
                                 long long block_size);

// Whether a trace file's FRAME (recording tracepoint NUMBER on the target)
// answers a search of TYPE with NUM, ADDR1 and ADDR2; ADDRESS gives the
// frame's tracepoint address, read only for the searches that need it.
// Frames up to the selected one count only for a search by number.
bool trace_file_frame_matches(unsigned type, int num, CORE_ADDR addr1, CORE_ADDR addr2, int frame,
                              int number, const std::function<CORE_ADDR()> &address);

void register_trace_frame_commands();
