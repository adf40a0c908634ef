// The event locations breakpoints keep until the location module lands:
// an address location is the text after "*" evaluated as an address; a
// linespec keeps its text.  Decoding resolves addresses only.
#include "zek/breakpoint/location_pending.h"

#include <cstring>

#include "zek/infrun/progspace.h"
#include "zek/symtab/overlay.h"
#include "zek/value/eval.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

// Holds a breakpoint's location, either an address or a linespec, in one record whose kind says
// which fields count. parse_event_location chooses the kind by a leading star and hands over to
// one of the two make functions, which fill the record and its text. Parsing moves the caller's
// cursor to the first character not used, so a condition or thread clause can be read from there.
// decode_line_full later turns an address location into a code position and gives the result its
// own copy of the location.
struct event_location {
  event_location_type kind = LINESPEC_LOCATION;
  symbol_name_match_type match_type = symbol_name_match_wild;
  CORE_ADDR address = 0;
  // Tells a missing text from an empty one; while it is false, event_location_to_string returns
  // null for a linespec.
  bool has_text = false;
  std::string text;
};

// Defined where the struct is complete, since delete needs the full type to run the destructor of
// the text.
void event_location_deleter::operator()(event_location *location) const { delete location; }

event_location_type event_location_kind(const event_location *location) { return location->kind; }

event_location_up copy_event_location(const event_location *location) {
  return event_location_up(new event_location(*location));
}

const char *event_location_to_string(event_location *location) {
  // An address made without text gets its display text on the first request and keeps it. The
  // pointer returned belongs to the location and lasts no longer than it does.
  if (location->kind == ADDRESS_LOCATION && !location->has_text) {
    location->text = std::string("*") + hex_string_custom(location->address, 16);
    location->has_text = true;
  }
  return location->has_text ? location->text.c_str() : nullptr;
}

event_location_up make_address_location(CORE_ADDR addr, const char *text, int len) {
  event_location_up location(new event_location);
  location->kind = ADDRESS_LOCATION;
  location->address = addr;
  // The length counts only when a text is given, and the text need not end at that length.
  if (text != nullptr) {
    location->text.assign(text, static_cast<size_t>(len));
    location->has_text = true;
  }
  return location;
}

namespace {

bool keyword_at(const char *p) {
  static const char *const keywords[] = {"if", "thread", "task"};
  for (const char *k : keywords) {
    size_t n = std::strlen(k);
    // The character after the keyword must be a blank or the end, so "if x" is a keyword but
    // "iffy" and "if(x" are not.
    if (std::strncmp(p, k, n) == 0 && (p[n] == ' ' || p[n] == '\t' || p[n] == '\0')) return true;
  }
  return false;
}

}  // namespace

event_location_up make_linespec_location(const char **cursor, symbol_name_match_type match_type) {
  event_location_up location(new event_location);
  location->kind = LINESPEC_LOCATION;
  location->match_type = match_type;
  if (cursor == nullptr || *cursor == nullptr) return location;
  const char *start = *cursor;
  while (*start == ' ' || *start == '\t') ++start;
  const char *p = start;
  while (*p != '\0' && *p != ',') {
    // A keyword counts only at the start or after a blank, so "notif x" stays whole. For "main if
    // x" the scan stops at index 5, the text becomes "main" and the cursor is left on "if".
    if ((p == start || p[-1] == ' ' || p[-1] == '\t') && keyword_at(p)) break;
    ++p;
  }
  const char *end = p;
  while (end > start && (end[-1] == ' ' || end[-1] == '\t')) --end;
  // When a keyword or comma comes first, as in "if x", the location is returned without text.
  if (end > start) {
    location->text.assign(start, static_cast<size_t>(end - start));
    location->has_text = true;
  }
  *cursor = p;
  return location;
}

CORE_ADDR get_address_location(const event_location *location) {
  if (location->kind != ADDRESS_LOCATION)
    raise_error("%s: Assertion `%s' failed.", "get_address_location",
                "EL_TYPE (location) == ADDRESS_LOCATION");
  return location->address;
}

int event_location_empty_p(const event_location *) { return 0; }

event_location_up parse_event_location(const char **cursor, const language_defn *,
                                       symbol_name_match_type match_type) {
  // A null text is read as an empty one and ends as a linespec without text.
  const char *p = *cursor != nullptr ? *cursor : "";
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '*') {
    const char *start = p;
    // The evaluator moves expr, while start keeps the star, so if expr stops after "*main " the
    // stored text is "*main".
    const char *expr = p + 1;
    CORE_ADDR addr = value_to_address(parse_eval_up_to_comma(&expr));
    // The expression ends where a keyword starts.
    const char *end = expr;
    while (end > start + 1 && (end[-1] == ' ' || end[-1] == '\t')) --end;
    *cursor = expr;
    return make_address_location(addr, start, static_cast<int>(end - start));
  }
  *cursor = p;
  return make_linespec_location(cursor, match_type);
}

void decode_line_full(event_location *location, int, program_space *, symtab *, int,
                      linespec_result *canonical, const char *, const char *) {
  if (location->kind != ADDRESS_LOCATION) raise_error("not supported");
  symtab_and_line sal =
      find_line_at_pc_in_section(location->address, overlay_section_at_pc(location->address), 0);
  // The lookup serves for the line information; its pc is replaced so that the position is exactly
  // the address asked for.
  sal.pc = location->address;
  sal.section = overlay_section_at_pc(location->address);
  sal.pc_is_explicit = true;
  sal.pspace = current_program_space();
  canonical->location = copy_event_location(location);
  linespec_sal_group group;
  group.sals.push_back(sal);
  canonical->lsals.push_back(std::move(group));
}
