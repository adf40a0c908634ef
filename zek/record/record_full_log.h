// The full record log: for every recorded instruction the values its
// registers and memory held before it ran, grouped and ended by one end
// entry numbering the instruction; the position, the instruction limit and
// the freeing of its parts.  One log exists at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "zek/target/target.h"
#include "zeksupport/signals.h"

class regcache;

enum record_full_type : uint8_t { record_full_end = 0, record_full_reg = 1, record_full_mem = 2 };

struct record_full_entry {
  record_full_entry *prev = nullptr;
  record_full_entry *next = nullptr;
  record_full_type type = record_full_end;
  // Register entries: number and size; memory entries: address and size.
  uint16_t num = 0;
  int32_t len = 0;
  CORE_ADDR addr = 0;
  int mem_entry_not_accessible = 0;
  // End entries.
  zek_signal sigval = ZEK_SIGNAL_0;
  uint64_t insn_num = 0;
  // Values up to 16 bytes (registers) or 8 (memory) live here.
  zek_byte inline_value[16] = {};
  std::unique_ptr<zek_byte[]> owned_value;
};

// The address of an entry's value.
zek_byte *record_full_get_loc(record_full_entry *rec);

// New entries, zero-filled, with room for their values.
record_full_entry *record_full_reg_alloc(int regnum, int len);
record_full_entry *record_full_mem_alloc(CORE_ADDR addr, int len);
record_full_entry *record_full_end_alloc();
void record_full_entry_free(record_full_entry *rec);

// The module state of the log.
struct record_full_log_state {
  record_full_entry first;
  record_full_entry *list = &first;
  record_full_entry *arch_list_head = nullptr;
  record_full_entry *arch_list_tail = nullptr;
  uint32_t insn_num = 0;
  uint64_t insn_count = 0;
  uint32_t insn_max_num = 200000;
  bool stop_at_limit = true;
  bool memory_query = false;
  bool operation_disabled = false;
};
record_full_log_state &record_full_log();

// Empties the log (the position back at the permanent first entry).
void record_full_reset_log();

// For an architecture's process-record hooks: each adds one pending entry.
int record_full_log_register(regcache *regs, int regnum);
int record_full_log_memory(CORE_ADDR addr, int len);
int record_full_log_end();
void record_full_arch_list_add(record_full_entry *rec);

void record_full_message(regcache *regs, zek_signal signal);
void record_full_check_limit();
void record_full_list_release_first();
void record_full_truncate_after(record_full_entry *rec);
void record_full_free_list(record_full_entry *rec);

// Whether the log is being replayed: the position has a successor, or the
// direction of execution is reverse.
bool record_full_replay_mode();

// A debugger change while recording (register store, memory write): asks
// in replay mode, logs the old values as one instruction group.  The
// memory form returns false when the range could not be logged.
void record_full_log_register_change(regcache *regs, int regnum);
bool record_full_log_memory_change(CORE_ADDR addr, int len);

// Keeps the debugger's own register and memory writes out of the log
// while it lives.
class record_full_suspend_logging_guard {
 public:
  record_full_suspend_logging_guard();
  ~record_full_suspend_logging_guard();
  record_full_suspend_logging_guard(const record_full_suspend_logging_guard &) = delete;
  record_full_suspend_logging_guard &operator=(const record_full_suspend_logging_guard &) = delete;

 private:
  bool m_saved;
};
