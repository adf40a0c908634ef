// What breakpoints need of event locations and their decoding
// until the location and linespec modules land: the event location with
// its address and linespec kinds, and decode_line_full, which resolves
// address locations and reports linespecs as not supported.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zek/symtab/symtab.h"
#include "zeksupport/common_types.h"

struct language_defn;
struct program_space;

enum event_location_type {
  LINESPEC_LOCATION = 0,
  ADDRESS_LOCATION = 1,
  EXPLICIT_LOCATION = 2,
  PROBE_LOCATION = 3,
};

struct event_location;
struct event_location_deleter {
  void operator()(event_location *location) const;
};
using event_location_up = std::unique_ptr<event_location, event_location_deleter>;

event_location_type event_location_kind(const event_location *location);
event_location_up copy_event_location(const event_location *location);
const char *event_location_to_string(event_location *location);
event_location_up make_address_location(CORE_ADDR addr, const char *text, int len);
event_location_up make_linespec_location(const char **cursor, symbol_name_match_type match_type);
CORE_ADDR get_address_location(const event_location *location);
int event_location_empty_p(const event_location *location);
event_location_up parse_event_location(const char **cursor, const language_defn *language,
                                       symbol_name_match_type match_type = symbol_name_match_wild);

struct linespec_sal_group {
  std::string canonical;  // empty when none
  std::vector<symtab_and_line> sals;
};

struct linespec_result {
  bool special_display = false;
  bool pre_expanded = false;
  event_location_up location;
  std::vector<linespec_sal_group> lsals;
};

constexpr int DECODE_LINE_FUNFIRSTLINE = 1;
constexpr int DECODE_LINE_LIST_MODE = 2;

void decode_line_full(event_location *location, int flags, program_space *search_pspace,
                      symtab *default_symtab, int default_line, linespec_result *canonical,
                      const char *select_mode, const char *filter);
