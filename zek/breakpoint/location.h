// Event locations: the parsed, unresolved form of a LOCATION argument
// (line location, address, explicit options or probe), their copies and display
// texts, and the parser that picks the kind from the text's first characters.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "zek/symtab/symtab.h"
#include "zeksupport/common_types.h"

struct language_defn;

enum event_location_type {
  LINESPEC_LOCATION = 0,
  ADDRESS_LOCATION = 1,
  EXPLICIT_LOCATION = 2,
  PROBE_LOCATION = 3,
};

// A line number (sign none) or an offset from the default line.
struct line_offset {
  enum offset_sign {
    LINE_OFFSET_NONE = 0,
    LINE_OFFSET_PLUS = 1,
    LINE_OFFSET_MINUS = 2,
    LINE_OFFSET_UNKNOWN = 3
  };
  int offset = 0;
  offset_sign sign = LINE_OFFSET_UNKNOWN;
};

// Absent texts are empty optionals; a given but empty text is "".
struct explicit_location {
  std::optional<std::string> source_filename;
  std::optional<std::string> function_name;
  symbol_name_match_type func_name_match_type = symbol_name_match_wild;
  std::optional<std::string> label_name;
  line_offset line;
};

struct linespec_location {
  symbol_name_match_type match_type = symbol_name_match_wild;
  std::optional<std::string> spec_string;
};

struct event_location {
  event_location_type kind = LINESPEC_LOCATION;
  linespec_location linespec;
  CORE_ADDR address = 0;
  explicit_location explicit_loc;
  std::optional<std::string> probe_text;
  // The display text: typed for an address, else computed on first request.
  std::optional<std::string> text_form;
};

using event_location_up = std::unique_ptr<event_location>;

// Filled by the explicit parser when it runs for the completer.
struct explicit_completion_info {
  const char *last_option = nullptr;
  const char *quoted_arg_start = nullptr;
  const char *quoted_arg_end = nullptr;
  bool saw_explicit_location_option = false;
};

void init_explicit_location(explicit_location *explicit_loc);
event_location_up make_linespec_location(const char **text, symbol_name_match_type match_type);
event_location_up make_address_location(CORE_ADDR address, const char *text, size_t length);
event_location_up make_probe_location(const char *text);
event_location_up make_explicit_location(const explicit_location *explicit_loc);
event_location_up copy_event_location(const event_location *location);

event_location_type event_location_kind(const event_location *location);
const linespec_location *get_linespec_location(const event_location *location);
CORE_ADDR get_address_location(const event_location *location);
const char *get_address_string_location(const event_location *location);
const char *get_probe_location(const event_location *location);
explicit_location *get_explicit_location(event_location *location);
const explicit_location *get_explicit_location_const(const event_location *location);

// Null for an empty line location.
const char *event_location_to_string(event_location *location);
void set_event_location_text(event_location *location, const char *text);
std::string explicit_location_to_option_text(const explicit_location *explicit_loc);
std::string explicit_location_to_linespec_text(const explicit_location *explicit_loc);
bool event_location_empty_p(const event_location *location);

// Leaves *TEXT at the first character not used.
event_location_up parse_event_location(const char **text, const language_defn *language,
                                       symbol_name_match_type match_type = symbol_name_match_wild);
event_location_up parse_explicit_location(const char **text, const language_defn *language,
                                          explicit_completion_info *completion_info);
event_location_up parse_event_location_basic(const char **text, const language_defn *language,
                                             symbol_name_match_type match_type);
CORE_ADDR address_expression_value(const char **text);

// The explicit options at the head of *TEXT as completion sees them
// (absent options empty); null when the text holds none.
struct explicit_location_spec {
  std::string source_filename;
  std::string function_name;
  std::string label_name;
  std::string line_offset;
  symbol_name_match_type func_name_match_type = symbol_name_match_wild;
};
std::unique_ptr<explicit_location_spec> parse_explicit_location_for_completion(
    const char **text, explicit_completion_info *info);
