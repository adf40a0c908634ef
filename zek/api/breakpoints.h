// What the front ends see of breakpoints.
#pragma once

#include <cstdint>
#include <vector>

struct breakpoint;
struct symtab;

enum class breakpoint_state { enabled, disabled };

// One place a breakpoint is planted, as a window marks it beside a line.
struct breakpoint_place {
  breakpoint_state state = breakpoint_state::enabled;
  bool hit = false;  // hit at least once
  bool conditional = false;
  bool hardware = false;
  symtab *file = nullptr;  // null when the place has no source line
  int line = 0;
  uint64_t address = 0;
};

// The places of every breakpoint but SKIP (one being deleted, or null), in
// the order of the breakpoint chain.
std::vector<breakpoint_place> breakpoint_places(const breakpoint *skip);

// The number the user knows B by; internal breakpoints, which the user
// never sees, have none.
bool user_breakpoint(const breakpoint *b);
int breakpoint_number(const breakpoint *b);
// B's "bkpt" tuple, with its places, through the current output builder.
void print_breakpoint(breakpoint *b);
// Runs the command lists of the breakpoints the last stop hit.
void run_hit_breakpoint_commands();
// Whether every output builder lists a breakpoint's places inside its
// tuple, as the machine interface may ask.
void set_uniform_breakpoint_places(bool uniform);
