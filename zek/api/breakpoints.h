// What the front ends see of breakpoints.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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

// ---- Creation, as the machine interface asks for it ----

enum class breakpoint_kind { software, hardware, dprintf, tracepoint, fast_tracepoint };
enum class watchpoint_kind { write, read, access };
enum class exception_event { thrown, rethrown, caught };
enum class library_event { load, unload };

// A breakpoint to create at a linespec or at explicit parts.
struct breakpoint_request {
  breakpoint_kind kind = breakpoint_kind::software;
  bool temporary = false;
  bool keep_unresolved = false;  // keep it where the location resolves to nothing
  bool enabled = true;
  std::optional<std::string> condition;
  int ignore_count = 0;
  int thread = -1;    // -1: every thread
  std::string extra;  // what follows the location, as a dprintf's format
  std::optional<std::string> linespec;
  // The explicit parts, used when LINESPEC is absent.
  std::optional<std::string> source;
  std::optional<std::string> function;
  std::optional<std::string> label;
  std::optional<std::string> line;
};

// Raises the error a malformed explicit line offset gets, so that it comes
// when the option is read.
void check_breakpoint_line(const char *text);
// Creates what REQUEST asks for; WORD names the command in the error an
// explicit source without a function, label or line gets.
void create_requested_breakpoint(const breakpoint_request &request, const char *word);
void create_watchpoint(const char *expression, watchpoint_kind kind);
void create_library_event_catchpoint(const char *library, library_event event, bool temporary,
                                     bool enabled);
void create_exception_catchpoint(exception_event event, const char *regex, bool temporary);

// The breakpoint the user knows by NUMBER, or null.
breakpoint *find_breakpoint(int number);
// Replaces B's command list with the lines READ yields until it answers
// null.
void set_breakpoint_commands(breakpoint *b, const std::function<const char *()> &read);
// Sets the pass count of tracepoint NUMBER; false when there is none.
bool set_tracepoint_pass_count(int number, int count);
