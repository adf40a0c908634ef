// What the front ends see of breakpoints: see breakpoints.h.
#include "zek/api/breakpoints.h"

#include "zek/breakpoint/breakpoint.h"

std::vector<breakpoint_place> breakpoint_places(const breakpoint *skip) {
  std::vector<breakpoint_place> places;
  for (breakpoint *b = all_breakpoints(); b; b = b->next) {
    if (b == skip) continue;
    for (bp_location *loc = b->loc; loc; loc = loc->next) {
      breakpoint_place p;
      p.state =
          b->enable_state == bp_disabled ? breakpoint_state::disabled : breakpoint_state::enabled;
      p.hit = b->hit_count != 0;
      p.conditional = !b->cond_string.empty();
      p.hardware = b->type == bp_hardware_breakpoint;
      p.file = loc->symtab;
      p.line = loc->line_number;
      p.address = loc->address;
      places.push_back(p);
    }
  }
  return places;
}

bool user_breakpoint(const breakpoint *b) { return b->number > 0; }

int breakpoint_number(const breakpoint *b) { return b->number; }

void print_breakpoint(breakpoint *b) { print_breakpoint_record(b); }

void run_hit_breakpoint_commands() { run_breakpoint_command_lists(); }

void set_uniform_breakpoint_places(bool uniform) {
  fix_multi_location_breakpoint_output_globally() = uniform;
}
