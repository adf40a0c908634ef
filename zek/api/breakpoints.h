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

// ---------------------------------------------------------------------------
// Breakpoints as scripts hold them: each is read and changed here, and the
// chain is walked with first_breakpoint() and breakpoint_after().

struct zekarch;
struct bpstat;
struct program_space;
class frame_key;
struct code_line;
struct language_defn;
struct cmd_list_element;
class completion_tracker;

// The kinds a script sees, numbered as scripts see them.
enum class breakpoint_kind : int {
  none = 0,
  breakpoint = 1,
  watchpoint = 6,
  hardware_watchpoint = 7,
  read_watchpoint = 8,
  access_watchpoint = 9,
  other = -1,  // internal kinds scripts never hold
};

// What a watchpoint made by a script watches for, numbered as scripts see.
enum class watch_access : int { write = 0, read = 1, access = 2 };

// The first breakpoint of the chain, and the one after B; null at the end.
breakpoint *first_breakpoint();
breakpoint *breakpoint_after(const breakpoint *b);
// The breakpoint the user knows by NUMBER, or null.
breakpoint *breakpoint_numbered(int number);

breakpoint_kind breakpoint_kind_of(const breakpoint *b);
bool breakpoint_is_watchpoint(const breakpoint *b);
// The object a script language bound to B, null when none.
void *breakpoint_script_object(const breakpoint *b);
void bind_breakpoint_script_object(breakpoint *b, void *object);
// B's architecture, or null when it has none of its own.
zekarch *breakpoint_arch(const breakpoint *b);
program_space *breakpoint_program_space(const breakpoint *b);
// The frame a finish breakpoint waits for.
frame_key breakpoint_frame(const breakpoint *b);
// Ties B to the frame FRAME of the program space SPACE.
void tie_breakpoint_to_frame(breakpoint *b, const frame_key &frame, program_space *space);

bool breakpoint_enabled(const breakpoint *b);
void set_breakpoint_enabled(breakpoint *b, bool enabled);
// Deleted at its next hit.
bool breakpoint_temporary(const breakpoint *b);
// Whether B waits for a place to plant it (a watchpoint never does).
bool breakpoint_pending(const breakpoint *b);
bool breakpoint_silent(const breakpoint *b);
// The setters of silent, thread and task tell the breakpoint's observers
// when the setting changes.
void set_breakpoint_silent(breakpoint *b, bool silent);
// The thread B is for, -1 for every thread.
int breakpoint_thread(const breakpoint *b);
void set_breakpoint_thread(breakpoint *b, int thread);
// The Ada task B is for, 0 for every task.
int breakpoint_task(const breakpoint *b);
void clear_breakpoint_task(breakpoint *b);
int breakpoint_ignore_count(const breakpoint *b);
// As the "ignore" command sets it, without its message.
void set_breakpoint_ignore_count(breakpoint *b, int count);
int breakpoint_hit_count(const breakpoint *b);
void clear_breakpoint_hit_count(breakpoint *b);
// The location as the user wrote it; empty when it has none.
std::string breakpoint_location_text(const breakpoint *b);
// The expression a watchpoint watches.
std::string watchpoint_expression_text(const breakpoint *b);
// The condition, empty when unconditional.
std::string breakpoint_condition_text(const breakpoint *b);
// Replaces the condition (empty: none); refused beside a script's stop
// method.
void set_breakpoint_condition_text(breakpoint *b, const std::string &text);
bool breakpoint_has_commands(const breakpoint *b);
// The command list as "info breakpoints" shows it.
std::string breakpoint_commands_text(const breakpoint *b);
// Replaces the command list by the commands of TEXT's lines.
void set_breakpoint_commands_text(breakpoint *b, const std::string &text);
void delete_breakpoint_now(breakpoint *b);

// What a script gives to make a breakpoint: a location as "break" reads it
// (SPEC), or the explicit parts.
struct script_breakpoint_spec {
  const char *spec = nullptr;
  const char *source = nullptr;
  const char *function = nullptr;
  const char *label = nullptr;
  const char *line = nullptr;  // a line number or offset, as text
  bool qualified = false;      // the function's name is fully qualified
  bool internal = false;
  bool temporary = false;
};
void create_script_breakpoint(zekarch *arch, const script_breakpoint_spec &spec);
void create_script_watchpoint(const char *expression, watch_access access, bool internal);
// A temporary breakpoint at ADDRESS for THREAD.
void create_address_breakpoint(zekarch *arch, uint64_t address, int thread, bool internal);

// The breakpoints a stop's chain names, in its order (null entries left
// out), and the breakpoint of its first entry (null when none).
std::vector<breakpoint *> stop_chain_breakpoints(const bpstat *chain);
breakpoint *stop_chain_first_breakpoint(const bpstat *chain);

// Hooks a script language installs once: its verdict at a hit whose
// condition holds (false lets the program go on), the title of the
// language holding a stop method (null for none), and the release of its
// object when B is freed without a deletion notice.
void install_breakpoint_script_hooks(int (*stop_verdict)(breakpoint *b),
                                     const char *(*stop_method_title)(breakpoint *b));
void install_breakpoint_release_hook(void (*release)(breakpoint *b));

// The places the location at the head of *TEXT names, as "break" reads it
// in LANGUAGE; *TEXT is left past the location.  None when *TEXT holds no
// location.
std::vector<code_line> decode_location_text(const char **text, const language_defn *language);
// The completer of locations, as "break" completes them (the command
// tables know its word breaks by this function).
using location_completer_fn = void (*)(cmd_list_element *c, completion_tracker &tracker,
                                       const char *text, const char *word);
location_completer_fn location_completer();
// ---- Creation, as the machine interface asks for it ----

// What to create; a watchpoint's access is watch_access above.
enum class breakpoint_request_kind { software, hardware, dprintf, tracepoint, fast_tracepoint };
enum class exception_event { thrown, rethrown, caught };
enum class library_event { load, unload };

// A breakpoint to create at a linespec or at explicit parts.
struct breakpoint_request {
  breakpoint_request_kind kind = breakpoint_request_kind::software;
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
void create_watchpoint(const char *expression, watch_access access);
void create_library_event_catchpoint(const char *library, library_event event, bool temporary,
                                     bool enabled);
void create_exception_catchpoint(exception_event event, const char *regex, bool temporary);

// Replaces B's command list with the lines READ yields until it answers
// null.
void set_breakpoint_commands(breakpoint *b, const std::function<const char *()> &read);
// Sets the pass count of tracepoint NUMBER; false when there is none.
bool set_tracepoint_pass_count(int number, int count);
