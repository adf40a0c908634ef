// What the front ends see of breakpoints.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zek/api/handles.h"
#include "zek/api/threads.h"

struct bpstat;
struct code_line;
struct language_defn;
namespace zek::observers {
struct token;
}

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

// A breakpoint of the chain (watchpoints, catchpoints and internal ones
// among them).  It keeps the breakpoint's identity and finds the breakpoint
// by it on each use: none (false) once the breakpoint is deleted.
class breakpoint_handle {
 public:
  breakpoint_handle() = default;
  // The first breakpoint of the chain, and the one the user knows by
  // NUMBER; none when there is none.
  static breakpoint_handle first();
  static breakpoint_handle numbered(int number);
  // The breakpoint whose identity() is IDENTITY; none when it is gone.
  static breakpoint_handle identified(unsigned long identity);

  explicit operator bool() const;
  // The same breakpoint, whether or not it is still there.
  bool operator==(const breakpoint_handle &) const = default;
  // What tells it apart from every other breakpoint of the process (its
  // number changes when it is hidden, and starts again with a session);
  // 0 for none.
  unsigned long identity() const { return identity_; }
  // The one after it in the chain; none at the end.
  breakpoint_handle next() const;

  // The number the user knows it by, and whether the user sees it at all
  // (internal and momentary ones are numbered apart, at zero or below).
  int number() const;
  bool user() const;
  breakpoint_kind kind() const;
  bool is_watchpoint() const;
  // Its "bkpt" tuple, with its places, through the current output builder.
  void print() const;

  // The object a script language bound to it, null when none.
  void *script_object() const;
  void bind_script_object(void *object) const;
  // Its architecture; none when it has none of its own.
  arch_handle arch() const;
  program_space_handle space() const;
  // The frame a finish breakpoint waits for, and its tie to FRAME of the
  // program space SPACE.
  frame_key frame() const;
  void tie_to_frame(const frame_key &frame, program_space_handle space) const;

  bool enabled() const;
  void set_enabled(bool enabled) const;
  // Deleted at its next hit.
  bool temporary() const;
  // Whether it waits for a place to plant it (a watchpoint never does).
  bool pending() const;
  // The setters of silent, thread and task tell the breakpoint's observers
  // when the setting changes.
  bool silent() const;
  void set_silent(bool silent) const;
  // The thread it is for, -1 for every thread.
  int thread() const;
  void set_thread(int thread) const;
  // The Ada task it is for, 0 for every task.
  int task() const;
  void clear_task() const;
  int ignore_count() const;
  // As the "ignore" command sets it, without its message.
  void set_ignore_count(int count) const;
  int hit_count() const;
  void clear_hit_count() const;
  // The location as the user wrote it; empty when it has none.
  std::string location_text() const;
  // The expression a watchpoint watches.
  std::string expression_text() const;
  // The condition, empty when unconditional.
  std::string condition() const;
  // Replaces the condition (empty: none); refused beside a script's stop
  // method.
  void set_condition(const std::string &text) const;
  bool has_commands() const;
  // The command list as "info breakpoints" shows it.
  std::string commands_text() const;
  // Replaces the command list by the commands of TEXT's lines, or by the
  // lines READ yields until it answers null.
  void set_commands_text(const std::string &text) const;
  void set_commands(const std::function<const char *()> &read) const;
  // Deletes it now, with the deletion notice.
  void remove() const;

 private:
  unsigned long identity_ = 0;
};

enum class breakpoint_state { enabled, disabled };

// One place a breakpoint is planted, as a window marks it beside a line.
struct breakpoint_place {
  breakpoint_state state = breakpoint_state::enabled;
  bool hit = false;  // hit at least once
  bool conditional = false;
  bool hardware = false;
  source_file file;  // none when the place has no source line
  int line = 0;
  uint64_t address = 0;
};

// The places of every breakpoint but SKIP (one being deleted, or none), in
// the order of the breakpoint chain.
std::vector<breakpoint_place> breakpoint_places(breakpoint_handle skip);

// Runs the command lists of the breakpoints the last stop hit.
void run_hit_breakpoint_commands();
// Whether every output builder lists a breakpoint's places inside its
// tuple, as the machine interface may ask.
void set_uniform_breakpoint_places(bool uniform);

// The breakpoint observers' events, told with the breakpoint's handle: F
// is attached as the observer of CHANGE under TOKEN (support/observable.h
// detaches it).  A deleted breakpoint is still there while it is told.
enum class breakpoint_change { created, deleted, modified };
void observe_breakpoints(breakpoint_change change, std::function<void(breakpoint_handle)> f,
                         const zek::observers::token *token = nullptr);

// What the breakpoints ask the extension languages, which install their
// answers with install_hooks.  The defaults answer as a build without
// them: a hit stops, no script holds a stop method, no object is bound.
class breakpoint_script_answers {
 public:
  virtual ~breakpoint_script_answers() = default;
  // The say of the scripts at a hit of B whose own condition holds: false
  // lets the program go on.
  virtual bool stops(breakpoint_handle b);
  // The title of the extension language holding a stop method for B, or
  // null; a condition and a stop method exclude each other.
  virtual const char *stop_method_title(breakpoint_handle b);
  // Lets go of the objects still bound to B as it is freed without a
  // deletion notice (hidden at its thread's end, or the session reset).
  virtual void release(breakpoint_handle b);
};
breakpoint_script_answers &breakpoint_script_answer_hooks();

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
void create_script_breakpoint(arch_handle arch, const script_breakpoint_spec &spec);
void create_script_watchpoint(const char *expression, watch_access access, bool internal);
// A temporary breakpoint at ADDRESS for THREAD.
void create_address_breakpoint(arch_handle arch, uint64_t address, int thread, bool internal);

// The breakpoints a stop's chain names, in its order (null entries left
// out), and the breakpoint of its first entry (none when none).
std::vector<breakpoint_handle> stop_chain_breakpoints(const bpstat *chain);
breakpoint_handle stop_chain_first_breakpoint(const bpstat *chain);

// The places the location at the head of *TEXT names, as "break" reads it
// in LANGUAGE; *TEXT is left past the location.  None when *TEXT holds no
// location.
std::vector<code_line> decode_location_text(const char **text, const language_defn *language);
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

// Sets the pass count of tracepoint NUMBER; false when there is none.
bool set_tracepoint_pass_count(int number, int count);
