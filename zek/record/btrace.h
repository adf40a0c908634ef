// A thread's branch trace as an execution history: the raw blocks the
// target sent, turned into function segments in control-flow order, with
// instruction and call iterators over them and the per-thread fetch that
// stitches each new read onto what is held.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "zek/target/btrace_data.h"

struct minimal_symbol;
struct symbol;
struct thread_info;
struct btrace_target_info;

enum btrace_insn_class {
  BTRACE_INSN_OTHER = 0,
  BTRACE_INSN_CALL = 1,
  BTRACE_INSN_RETURN = 2,
  BTRACE_INSN_JUMP = 3,
};

constexpr uint8_t BTRACE_INSN_FLAG_SPECULATIVE = 1;

struct btrace_insn {
  CORE_ADDR pc = 0;
  uint8_t size = 0;  // 0 when the length is unknown
  btrace_insn_class iclass = BTRACE_INSN_OTHER;
  uint8_t flags = 0;
};

enum btrace_function_flag : unsigned {
  BFUN_UP_LINKS_TO_RET = 1,
  BFUN_UP_LINKS_TO_TAILCALL = 2,
};

// Gap codes of the Branch Trace Store format.
enum btrace_bts_error { BDE_BTS_OVERFLOW = 1, BDE_BTS_INSN_SIZE = 2 };

// One stretch of one function; segments link by number (1-based), never by
// pointer, so the vector may grow.
struct btrace_function {
  minimal_symbol *msym = nullptr;
  symbol *sym = nullptr;
  unsigned prev = 0, next = 0, up = 0;
  std::vector<btrace_insn> insn;  // empty exactly for a gap
  int errcode = 0;
  unsigned insn_offset = 0;
  unsigned number = 0;
  int level = 0;
  unsigned flags = 0;
};

struct btrace_thread_info;

struct btrace_insn_iterator {
  const btrace_thread_info *btinfo = nullptr;
  unsigned call_index = 0;
  unsigned insn_index = 0;
};

struct btrace_call_iterator {
  const btrace_thread_info *btinfo = nullptr;
  unsigned index = 0;
};

struct btrace_insn_history {
  btrace_insn_iterator begin, end;
};

struct btrace_call_history {
  btrace_call_iterator begin, end;
};

enum class btrace_replay_stop { none, sw_breakpoint, hw_breakpoint };

struct btrace_thread_info {
  btrace_target_info *target = nullptr;
  btrace_data data;
  std::vector<btrace_function> functions;
  int level = 0;
  unsigned ngaps = 0;
  unsigned flags = 0;
  std::unique_ptr<btrace_insn_history> insn_history;
  std::unique_ptr<btrace_call_history> call_history;
  std::unique_ptr<btrace_insn_iterator> replay;
  btrace_replay_stop replay_stop_reason = btrace_replay_stop::none;
  // The packet-history window of the last raw print.
  unsigned packet_begin = 0, packet_end = 0;
};

// What the computation asks of symbols, the disassembler and the
// architecture at a pc; tests give their own.
struct btrace_code_lookup {
  std::function<minimal_symbol *(CORE_ADDR)> msym_at;
  std::function<symbol *(CORE_ADDR)> function_at;
  std::function<CORE_ADDR(CORE_ADDR)> function_start;    // 0 when unknown
  std::function<int(CORE_ADDR)> insn_length;             // may throw
  std::function<btrace_insn_class(CORE_ADDR)> classify;  // may throw
  // The highest address the program can have; unset: any.
  std::function<CORE_ADDR()> highest_address;
};

// The lookups of the current program and architecture.
const btrace_code_lookup &btrace_default_lookup();
// Tests replace the lookups; null restores the default.
void btrace_set_lookup(const btrace_code_lookup *lookup);

// The thread's record, made on first use.
btrace_thread_info *btrace_info(thread_info *tp);
// The record when there is one, else null.
btrace_thread_info *btrace_info_if_any(thread_info *tp);

// The segment with NUMBER, or null for 0 or past the end.
const btrace_function *btrace_segment(const btrace_thread_info *btinfo, unsigned number);

void btrace_enable(thread_info *tp, const btrace_config *conf);
void btrace_disable(thread_info *tp);
void btrace_teardown(thread_info *tp);
void btrace_fetch(thread_info *tp, const btrace_cpu *cpu);
void btrace_clear(thread_info *tp);
// Clears the history alone, for a thread record not tied to a thread.
void btrace_clear_info(btrace_thread_info *btinfo);
void btrace_forget_objfile();
const btrace_config *btrace_conf(const btrace_thread_info *btinfo);
bool btrace_is_empty(thread_info *tp);
bool btrace_is_replaying(thread_info *tp);
const char *btrace_decode_error(btrace_format format, int errcode);

// Turns DATA (newest block first) into segments after those held.
void btrace_compute_trace(btrace_thread_info *btinfo, const btrace_data *data,
                          const btrace_cpu *cpu);
// Stitches a delta read onto the held trace; false: read all anew.
bool btrace_stitch_trace(btrace_data *data, btrace_thread_info *btinfo);

// The switch test of a segment against the symbols at a new pc.
bool ftrace_function_switched(const btrace_function *bfun, const minimal_symbol *mfun,
                              const symbol *fun);

void btrace_insn_begin(btrace_insn_iterator *it, const btrace_thread_info *btinfo);
void btrace_insn_end(btrace_insn_iterator *it, const btrace_thread_info *btinfo);
const btrace_insn *btrace_insn_get(const btrace_insn_iterator *it);
int btrace_insn_get_error(const btrace_insn_iterator *it);
unsigned btrace_insn_number(const btrace_insn_iterator *it);
unsigned btrace_insn_next(btrace_insn_iterator *it, unsigned stride);
unsigned btrace_insn_prev(btrace_insn_iterator *it, unsigned stride);
int btrace_insn_cmp(const btrace_insn_iterator *lhs, const btrace_insn_iterator *rhs);
bool btrace_find_insn_by_number(btrace_insn_iterator *it, const btrace_thread_info *btinfo,
                                unsigned number);
void btrace_set_insn_history(btrace_thread_info *btinfo, const btrace_insn_iterator *begin,
                             const btrace_insn_iterator *end);

void btrace_call_begin(btrace_call_iterator *it, const btrace_thread_info *btinfo);
void btrace_call_end(btrace_call_iterator *it, const btrace_thread_info *btinfo);
const btrace_function *btrace_call_get(const btrace_call_iterator *it);
unsigned btrace_call_number(const btrace_call_iterator *it);
unsigned btrace_call_next(btrace_call_iterator *it, unsigned stride);
unsigned btrace_call_prev(btrace_call_iterator *it, unsigned stride);
int btrace_call_cmp(const btrace_call_iterator *lhs, const btrace_call_iterator *rhs);
bool btrace_find_call_by_number(btrace_call_iterator *it, const btrace_thread_info *btinfo,
                                unsigned number);
void btrace_set_call_history(btrace_thread_info *btinfo, const btrace_call_iterator *begin,
                             const btrace_call_iterator *end);

void _initialize_btrace();
