// What the record layer answers for scripts that start, stop and walk a
// recording: it installs these at load.  Unset, starting and stopping
// fail and every branch trace reads as empty.
#pragma once

#include "zeksupport/common_types.h"

struct symbol;
struct thread_info;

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
  symbol *sym = nullptr;
  unsigned first_insn = 0;
  unsigned insn_count = 0;
  unsigned up = 0, prev = 0, next = 0;
};

// The instruction and segment numbers of a whole trace, ends one past.
struct record_script_bounds {
  unsigned insn_begin = 0, insn_end = 0;
  unsigned call_begin = 0, call_end = 0;
};

struct record_script_hooks {
  void (*start)(const char *method, const char *format, int from_tty) = nullptr;
  void (*stop)(int from_tty) = nullptr;
  // The branch trace of a thread.
  const char *(*format_name)(thread_info *tp) = nullptr;  // null: no configuration
  void (*fetch)(thread_info *tp) = nullptr;
  bool (*bounds)(thread_info *tp, record_script_bounds *out) = nullptr;  // false: empty
  bool (*replay_number)(thread_info *tp, unsigned *number) = nullptr;    // false: not replaying
  bool (*insn_at)(thread_info *tp, unsigned number, record_script_insn *out) = nullptr;
  bool (*call_at)(thread_info *tp, unsigned number, record_script_call *out) = nullptr;
  const char *(*gap_reason)(thread_info *tp, int errcode) = nullptr;
};

// The installed hooks (one record for the process; main thread only).
record_script_hooks &record_script_hook_table();
