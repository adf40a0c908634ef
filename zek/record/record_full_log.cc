// The full record log as a doubly linked list after a permanent first
// entry: appending one instruction's group through the architecture's
// process-record hook, the instruction limit, truncation and freeing.
#include "zek/record/record_full_log.h"

#include "zek/arch/arch.h"
#include "zek/arch/regcache.h"
#include "zek/infrun/infrun.h"
#include "zek/record/record.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/warnings.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Keeps a doubly linked log of old register and memory values, grouped by instruction. An
// architecture hook or a debugger change first collects entries on a separate pending list, and
// the group is spliced in after the current position only once it is complete, so a failure can
// drop it as a unit. Each group has to finish with an end entry, because release, truncation and
// counting recognise an instruction by it. The functions share one state object, whose first entry
// is embedded in it and never deleted.
constexpr char zek_source_file[] = "zek/record-full";

bool tracing_entries() { return record_debug() > 1; }

// The inline room of each kind: larger values get an owned block.
size_t inline_limit(record_full_type type) { return type == record_full_reg ? 16 : 8; }

// Only a length above the inline room allocates: a 16-byte register stays in inline_value, a
// 9-byte memory range gets its own block. record_full_get_loc repeats the same test, so the two
// must change together.
record_full_entry *alloc_with_value(record_full_type type, int len) {
  auto *rec = new record_full_entry;
  rec->type = type;
  rec->len = len;
  if (len > 0 && static_cast<size_t>(len) > inline_limit(type))
    rec->owned_value = std::make_unique<zek_byte[]>(static_cast<size_t>(len));
  return rec;
}

// Appends the pending list after the position, then applies the limit.
void link_pending_group() {
  record_full_log_state &s = record_full_log();
  // The position has to be the last log entry here, as its next link is overwritten; the two
  // change functions below truncate first in replay mode. The pending head must not be null.
  s.list->next = s.arch_list_head;
  s.arch_list_head->prev = s.list;
  s.list = s.arch_list_tail;
  s.arch_list_head = s.arch_list_tail = nullptr;
  // A full log keeps its count: with insn_max_num and insn_num both 200000, one group comes in,
  // the oldest goes out and insn_num stays 200000.
  if (s.insn_num == s.insn_max_num)
    record_full_list_release_first();
  else
    ++s.insn_num;
}

void free_pending() {
  record_full_log_state &s = record_full_log();
  if (s.arch_list_tail != nullptr) record_full_free_list(s.arch_list_tail);
  s.arch_list_head = s.arch_list_tail = nullptr;
}

void empty_pending() {
  record_full_log_state &s = record_full_log();
  s.arch_list_head = s.arch_list_tail = nullptr;
}

}  // namespace

record_full_log_state &record_full_log() {
  static record_full_log_state s;
  return s;
}

zek_byte *record_full_get_loc(record_full_entry *rec) {
  switch (rec->type) {
    case record_full_reg:
    case record_full_mem:
      if (rec->len > 0 && static_cast<size_t>(rec->len) > inline_limit(rec->type))
        return rec->owned_value.get();
      return rec->inline_value;
    default:
      zek_assert_not_reached("unexpected record_full_entry type");
  }
}

record_full_entry *record_full_reg_alloc(int regnum, int len) {
  record_full_entry *rec = alloc_with_value(record_full_reg, len);
  rec->num = static_cast<uint16_t>(regnum);
  return rec;
}

record_full_entry *record_full_mem_alloc(CORE_ADDR addr, int len) {
  record_full_entry *rec = alloc_with_value(record_full_mem, len);
  rec->addr = addr;
  return rec;
}

record_full_entry *record_full_end_alloc() {
  auto *rec = new record_full_entry;
  rec->type = record_full_end;
  return rec;
}

void record_full_entry_free(record_full_entry *rec) { delete rec; }

void record_full_reset_log() {
  record_full_log_state &s = record_full_log();
  if (s.list != nullptr) record_full_free_list(s.list);
  free_pending();
  s.first.next = nullptr;
  s.list = &s.first;
  s.insn_num = 0;
  s.insn_count = 0;
}

void record_full_arch_list_add(record_full_entry *rec) {
  record_full_log_state &s = record_full_log();
  if (tracing_entries())
    printf_unpaged(zek_stdlog, "Process record: record_full_arch_list_add %s.\n",
                   host_pointer_string(rec));
  if (s.arch_list_tail != nullptr) {
    s.arch_list_tail->next = rec;
    rec->prev = s.arch_list_tail;
    s.arch_list_tail = rec;
  } else {
    s.arch_list_head = s.arch_list_tail = rec;
  }
}

int record_full_log_register(regcache *regs, int regnum) {
  if (tracing_entries())
    printf_unpaged(zek_stdlog, "Process record: add register num = %d to record list.\n", regnum);
  record_full_entry *rec = record_full_reg_alloc(regnum, register_size(regs->arch(), regnum));
  regs->raw_read(regnum, record_full_get_loc(rec));
  record_full_arch_list_add(rec);
  return 0;
}

int record_full_log_memory(CORE_ADDR addr, int len) {
  if (tracing_entries())
    printf_unpaged(zek_stdlog, "Process record: add mem addr = %s len = %d to record list.\n",
                   prefixed_hex_string(addr), len);
  // Address zero counts as success with nothing logged, so a group may hold just its end entry.
  if (addr == 0) return 0;
  if (len < 0) return -1;
  record_full_entry *rec = record_full_mem_alloc(addr, len);
  // The entry joins the pending list only after the read has succeeded; until then it belongs to
  // this function, which frees it on failure.
  if (record_memory_read(nullptr, addr, record_full_get_loc(rec), len) != 0) {
    record_full_entry_free(rec);
    return -1;
  }
  record_full_arch_list_add(rec);
  return 0;
}

int record_full_log_end() {
  if (tracing_entries()) printf_unpaged(zek_stdlog, "Process record: add end to arch list.\n");
  record_full_log_state &s = record_full_log();
  record_full_entry *rec = record_full_end_alloc();
  rec->sigval = ZEK_SIGNAL_0;
  // With insn_count 7 the new end entry gets 8. A caller that gives up the group after this has to
  // put the count back, as record_full_message does.
  rec->insn_num = ++s.insn_count;
  record_full_arch_list_add(rec);
  return 0;
}

// Does nothing unless the log is full and stop_at_limit is set. A yes clears stop_at_limit, so
// later groups push out the oldest ones without a question; a no raises an error.
void record_full_check_limit() {
  record_full_log_state &s = record_full_log();
  if (s.insn_num != s.insn_max_num || !s.stop_at_limit) return;
  if (!ask_default_yes(
          "Do you want to auto delete previous execution log entries when record/replay buffer "
          "becomes full (record full stop-at-limit)?"))
    raise_error("Process record: stopped by user.");
  s.stop_at_limit = false;
}

// Records one instruction before it runs. The group is linked only if the hook returns 0 and has
// left at least one entry; any exception frees it and restores insn_count, so the numbering gets
// no gap.
void record_full_message(regcache *regs, zek_signal signal) {
  record_full_log_state &s = record_full_log();
  empty_pending();
  const uint64_t count = s.insn_count;
  try {
    record_full_check_limit();
    // The signal is stored in the end entry of the previous group, the point between that
    // instruction and this one. The permanent first entry takes none.
    if (s.list != &s.first) {
      zek_assert_as(s.list->type == record_full_end, "record_full_list->type == record_full_end");
      s.list->sigval = signal;
    }
    zekarch *arch = regs->arch();
    int ret;
    if (signal != ZEK_SIGNAL_0 && zekarch_process_record_signal_p(arch))
      ret = zekarch_process_record_signal(arch, regs, signal);
    else if (zekarch_process_record_p(arch))
      ret = zekarch_process_record(arch, regs, regcache_read_pc(regs));
    else
      ret = -1;
    if (ret > 0) raise_error("Process record: inferior program stopped.");
    if (ret < 0) raise_error("Process record: failed to record execution log.");
    if (s.arch_list_head == nullptr) raise_error("Process record: failed to record execution log.");
  } catch (...) {
    free_pending();
    s.insn_count = count;
    throw;
  }
  link_pending_group();
}

// Frees from the front up to and including the first end entry. With reg, mem, end 1, reg, end 2
// the first three go. insn_num is left alone, because link_pending_group has just added a group in
// exchange.
void record_full_list_release_first() {
  record_full_log_state &s = record_full_log();
  while (s.first.next != nullptr) {
    record_full_entry *tmp = s.first.next;
    s.first.next = tmp->next;
    if (tmp->next != nullptr) tmp->next->prev = &s.first;
    bool was_end = tmp->type == record_full_end;
    if (s.list == tmp) s.list = &s.first;
    record_full_entry_free(tmp);
    if (was_end) return;
    if (s.first.next == nullptr) {
      zek_assert_as(s.insn_num == 1, "record_full_insn_num == 1");
      return;
    }
  }
}

// Counts drop once per end entry. With ends 1 to 5 and rec at end 3, instructions 4 and 5 are
// freed, insn_num and insn_count go from 5 to 3 and the next end gets 4. The position is not
// moved, so it must not lie after rec.
void record_full_truncate_after(record_full_entry *rec) {
  record_full_log_state &s = record_full_log();
  record_full_entry *p = rec->next;
  rec->next = nullptr;
  while (p != nullptr) {
    record_full_entry *next = p->next;
    if (p->type == record_full_end) {
      --s.insn_num;
      --s.insn_count;
    }
    record_full_entry_free(p);
    p = next;
  }
}

// Accepts any entry of a list: it runs to the tail, then frees backwards. The log's front is the
// embedded entry and is only cleared; the pending list's front is an ordinary entry and is
// deleted.
void record_full_free_list(record_full_entry *rec) {
  record_full_log_state &s = record_full_log();
  while (rec->next != nullptr) rec = rec->next;
  while (rec->prev != nullptr) {
    record_full_entry *prev = rec->prev;
    record_full_entry_free(rec);
    rec = prev;
  }
  if (rec == &s.first) {
    s.insn_num = 0;
    s.first.next = nullptr;
  } else {
    record_full_entry_free(rec);
  }
}

bool record_full_replay_mode() {
  const record_full_log_state &s = record_full_log();
  return s.list->next != nullptr || run_control.execution_direction == EXEC_REVERSE;
}

void record_full_log_register_change(regcache *regs, int regnum) {
  record_full_log_state &s = record_full_log();
  zekarch *arch = regs->arch();
  if (record_full_replay_mode()) {
    const char *warning =
        "Because ZEK is in replay mode, changing the value of a register will make the execution "
        "log unusable from this point onward.";
    bool yes = regnum < 0 ? ask_yes_no("%s  Change all registers?", warning)
                          : ask_yes_no("%s  Change register %s?", warning,
                                       zekarch_register_name(arch, regnum));
    if (!yes) {
      if (regnum < 0) {
        for (int i = 0; i < zekarch_num_regs(arch); ++i) regs->invalidate(i);
      } else {
        regs->invalidate(regnum);
      }
      raise_error("Process record canceled the operation.");
    }
    record_full_truncate_after(s.list);
  }
  record_full_check_limit();
  empty_pending();
  int ret = 0;
  if (regnum < 0) {
    // A negative regnum logs every register into one group with a single end entry, so the whole
    // change counts as one instruction. The first failure ends the loop.
    for (int i = 0; i < zekarch_num_regs(arch) && ret == 0; ++i)
      ret = record_full_log_register(regs, i);
  } else {
    ret = record_full_log_register(regs, regnum);
  }
  if (ret == 0) ret = record_full_log_end();
  if (ret != 0) {
    free_pending();
    raise_error("Process record: failed to record execution log.");
  }
  link_pending_group();
}

bool record_full_log_memory_change(CORE_ADDR addr, int len) {
  record_full_log_state &s = record_full_log();
  if (record_full_replay_mode()) {
    if (!ask_yes_no("Because ZEK is in replay mode, writing to memory will make the execution log "
                    "unusable from this point onward.  Write memory at address %s?",
                    prefixed_hex_string(addr)))
      raise_error("Process record canceled the operation.");
    record_full_truncate_after(s.list);
  }
  record_full_check_limit();
  empty_pending();
  if (record_full_log_memory(addr, len) != 0 || record_full_log_end() != 0) {
    free_pending();
    if (record_debug() != 0)
      printf_unpaged(zek_stdlog, "Process record: failed to record execution log.");
    return false;
  }
  link_pending_group();
  return true;
}

// Saving the earlier flag lets guards nest: an inner one restores true, and only the outermost
// brings back the original value.
record_full_suspend_logging_guard::record_full_suspend_logging_guard()
    : m_saved(record_full_log().operation_disabled) {
  record_full_log().operation_disabled = true;
}

record_full_suspend_logging_guard::~record_full_suspend_logging_guard() {
  record_full_log().operation_disabled = m_saved;
}

void _install_record_full_log() {
  register_session_reset([] {
    // Emptying the log does not touch the limit or the flags, so they are set back separately.
    record_full_reset_log();
    record_full_log_state &s = record_full_log();
    s.insn_max_num = 200000;
    s.stop_at_limit = true;
    s.memory_query = false;
    s.operation_disabled = false;
  });
}
