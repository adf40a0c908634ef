// What the record layer answers for scripts that start, stop and walk a
// recording: it installs these when it initialises.  Unset, starting and
// stopping fail and every branch trace reads as empty.
#pragma once

#include "zek/api/symbol_handles.h"
#include "zeksupport/common_types.h"

struct symbol;
class thread_handle;

// One recorded instruction, or the gap at its number.
struct record_script_insn {
  CORE_ADDR pc = 0;
  int size = 0;
  unsigned flags = 0;
  int errcode = 0;  // not 0 for a gap
};

// One function segment; numbers are 0 where there is no such link.
struct record_script_call {
  int level = 0;  // with the trace's level offset
  symbol_ref sym;
  unsigned first_insn = 0;
  unsigned insn_count = 0;
  unsigned up = 0, prev = 0, next = 0;
};

// The instruction and segment numbers of a whole trace, ends one past.
struct record_script_bounds {
  unsigned insn_begin = 0, insn_end = 0;
  unsigned call_begin = 0, call_end = 0;
};

class recording_interface {
 public:
  virtual ~recording_interface() = default;
  // Unset: "Invalid method." and "No recording is currently active.".
  virtual void start(const char *method, const char *format, int from_tty);
  virtual void stop(int from_tty);
  // The branch trace of a thread.
  virtual const char *format_name(thread_handle tp);  // null: no configuration
  virtual void fetch(thread_handle tp);
  virtual bool bounds(thread_handle tp, record_script_bounds *out);  // false: empty
  virtual bool replay_number(thread_handle tp, unsigned *number);    // false: not replaying
  virtual bool insn_at(thread_handle tp, unsigned number, record_script_insn *out);
  virtual bool call_at(thread_handle tp, unsigned number, record_script_call *out);
  virtual const char *gap_reason(thread_handle tp, int errcode);
};

// The installed answers, or the defaults (installed with install_hooks).
recording_interface &recording_hooks();

// ---------------------------------------------------------------------------
// The recording on the target stack, as scripts reach it.

// The method of a recording, numbered as the record targets report it.
enum class record_method_kind : unsigned { none = 0, full = 1, btrace = 2 };

// Whether a record target is on the stack.
bool recording_on_stack();
// The method recording the current thread.
record_method_kind current_record_method();
// Replays from the end of the trace, or from instruction NUMBER.
void replay_from_trace_end();
void replay_from_instruction(uint64_t number);
