// The full-record targets: opening, the live resume and wait that log each
// instruction before it runs, the replay wait that swaps logged values in
// place of running, jumps inside the log, breakpoints while recording, and
// the "record full" commands and settings.
#include "zek/record/record_full.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/arch/regcache.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/breakpoint/breakpoint_record.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/completer.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/infrun.h"
#include "zek/infrun/thread.h"
#include "zek/support/command_line.h"
#include "zek/support/exceptions.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/signal_flags.h"
#include "zek/support/ui.h"
#include "zek/arch/bp_target_info.h"
#include "zek/target/corefile.h"
#include "zek/target/target_terminal.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Supplies the file name for assertion and error reporting in this file.
constexpr char zek_source_file[] = "zek/record-full";
// The wait option of a call that must not block.
constexpr int target_wnohang = 1;

// Both identities share this text, and both are registered with record_full_open, so "target
// record-full" and "target record-core" run the same opener. Whether a core file is loaded decides
// which target results.
const char full_doc[] = "Log program while executing and replay execution from log.";
const target_identity full_identity{"record-full", "Process record and replay target", full_doc};
const target_identity core_identity{"record-core", "Process record and replay target", full_doc};

// Carries the messages shown at any nonzero debug level. Messages printed per log entry test for a
// level above 1 themselves, because a long replay would flood the log with them.
void trace1(const char *text) {
  if (record_debug() != 0) puts_unpaged(text, zek_stdlog);
}

record_full_log_state &log_state() { return record_full_log(); }

// Subcommand lists for the "full" prefixes. The command tables keep pointers to them, so they live
// in a function-local static and never move.
struct full_cmd_lists {
  cmd_list record_full, set_full, show_full;
};

full_cmd_lists &lists() {
  static full_cmd_lists l;
  return l;
}

// Moves the position one entry in the direction of travel.
void step_position(bool backward) {
  // At either end of the log the position stays where it is, so callers must test for the end
  // themselves or they would loop on the same entry.
  record_full_log_state &s = log_state();
  if (backward) {
    if (s.list->prev != nullptr) s.list = s.list->prev;
  } else if (s.list->next != nullptr) {
    s.list = s.list->next;
  }
}

// Whether a replay stops at the end entry at the position.
bool end_of_replay_step(regcache *regs, const address_space *aspace) {
  record_full_run_state &r = record_full_run();
  // An interrupt is turned into a step request, so the replay stops here, on an instruction
  // boundary, and not between the register and memory entries of one instruction. got_interrupt
  // then makes wait_replay report ZEK_SIGNAL_INT.
  if (check_quit_flag()) r.got_interrupt = r.resume_step = 1;
  if (r.resume_step) {
    if (record_debug() > 1) puts_unpaged("Process record: step.\n", zek_stdlog);
    return true;
  }
  // The program counter is read only at an end entry, once the entries of the instruction have
  // been swapped in, so the breakpoint test sees a consistent state.
  CORE_ADDR pc = regcache_read_pc(regs);
  if (record_breakpoint_stop_reason(aspace, pc, &r.last_stop_reason)) {
    if (record_debug() != 0)
      printf_unpaged(zek_stdlog, "Process record: break at %s.\n", prefixed_hex_string(pc));
    return true;
  }
  if (r.last_stop_reason == record_stop_reason::watchpoint) {
    if (record_debug() > 1) puts_unpaged("Process record: hit hw watchpoint.\n", zek_stdlog);
    return true;
  }
  // A signal logged with this instruction also ends the replay, and wait_replay reports that
  // signal as the reason for the stop.
  return log_state().list->sigval != ZEK_SIGNAL_0;
}

void after_jump() {
  // The replay changed registers and memory behind the caches, so they are dropped before the stop
  // address is refreshed and the new frame is printed. In another order the user would see the
  // frame from before the jump.
  invalidate_all_regcaches();
  reinit_frame_cache();
  if (inferior_ptid != null_ptid) {
    thread_info *tp = inferior_thread();
    tp->suspend.stop_pc = regcache_read_pc(current_thread_regcache());
  }
  print_stack_frame_safe(get_selected_frame(nullptr), true, SRC_AND_LOC, true);
}

// Replays to ENTRY without checking breakpoints or signals.
void record_full_replay_to(record_full_entry *entry, bool backward) {
  // The swaps below write through the target, and without the guard store_registers and
  // xfer_partial would log them as new changes.
  record_full_suspend_logging_guard guard;
  record_full_log_state &s = log_state();
  regcache *regs = current_thread_regcache();
  zekarch *arch = regs->arch();
  // The position rests on the end entry of the last instruction done, so going forward begins one
  // entry later. From the end of 1 to the end of 2, the register and memory entries of 2 are
  // swapped and the loop stops on reaching its end entry. Going back from 2 to 1, the end entry of
  // 2 comes first, does nothing, and the same changes are then undone in opposite order.
  if (!backward && s.list->next != nullptr) s.list = s.list->next;
  while (s.list != entry) {
    record_full_exec_entry(regs, arch, s.list);
    // Leaves the loop at the edge of the log, where step_position would no longer move and an
    // entry that was never met would keep it running forever.
    if (backward ? s.list->prev == nullptr : s.list->next == nullptr) break;
    step_position(backward);
  }
}

// Common end of all the goto methods. They pass null when their search fails, which becomes the
// first error here. Direction comes from the instruction numbers, so the entry must be an end
// entry, the kind that carries one.
void record_full_jump_to_entry(record_full_entry *entry) {
  record_full_log_state &s = log_state();
  if (entry == nullptr) raise_error("Target insn not found.");
  if (entry == s.list) raise_error("Already at target insn.");
  if (entry->insn_num > s.list->insn_num) {
    printf_unpaged(zek_stdout, "Go forward to insn number %s\n",
                   unsigned_decimal_string(entry->insn_num));
    record_full_replay_to(entry, false);
  } else {
    printf_unpaged(zek_stdout, "Go backward to insn number %s\n",
                   unsigned_decimal_string(entry->insn_num));
    record_full_replay_to(entry, true);
  }
  after_jump();
}

bool is_full_target(target_ops *t) {
  return t == &the_record_full_target() || t == &the_record_full_core_target();
}

// ---------------------------------------------------------------------------
// Open.

}  // namespace

// Opens either target. The log is emptied first, then the core or live variant is set up, and the
// run state is reset last. For a live program all checks come before the push, so a refusal leaves
// the target stack as it was.
void record_full_open(const char *, int) {
  trace1("Process record: record_full_open\n");
  record_check_not_recording();
  record_full_reset_log();
  if (core_vof != nullptr) {
    record_full_core_open_1();
  } else {
    trace1("Process record: record_full_open_1\n");
    if (!target_supplies_execution_current())
      raise_error("Process record: the program is not being run.");
    if (run_control.non_stop)
      raise_error("Process record target can't debug inferior in non-stop mode (non-stop).");
    zekarch *arch = target_zekarch();
    if (arch == nullptr || !zekarch_process_record_p(arch))
      raise_error("Process record: the current architecture doesn't support record function.");
    push_target_onto_stack(&the_record_full_target());
  }
  record_full_run_state &r = record_full_run();
  r.resume_step = r.resumed = r.got_interrupt = 0;
  r.direction = EXEC_FORWARD;
  r.last_stop_reason = record_stop_reason::none;
  r.breakpoints.clear();
  // Software breakpoints already in the program were inserted before this target was on the stack,
  // so they are listed as present in the target beneath. Without these entries remove_breakpoint
  // would not find them and would hit its assertion.
  for_each_location([&r](bp_location *loc) {
    if (loc->loc_type == bp_loc_software_breakpoint && loc->inserted)
      r.breakpoints.push_back(
          {loc->target_info.placed_space, loc->target_info.placed_address, true});
  });
  zek::observers::events.record_changed.notify(current_inferior(), 1, "full", nullptr);
}

namespace {

// Goes through the "target" command, so "record full" gets the same checks and setup as opening
// the target by name.
void record_full_command(const char *, int from_tty) {
  execute_command("target record-full", from_tty);
}

void set_record_full_command(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"set record full\" must be followed by an appropriate subcommand.\n");
  print_help_list(&lists().set_full, "set record full ", class_none, zek_stdout);
}

void show_record_full_command(const char *, int from_tty) {
  show_settings_list(&lists().show_full, from_tty, "");
}

// Trims the log from its oldest end when the limit is lowered. With 10 instructions held and a new
// limit of 4, six are released and insn_num ends at 4. The count is lowered here, once per
// released instruction.
void set_insn_number_max(const char *, int, cmd_list_element *) {
  record_full_log_state &s = log_state();
  while (s.insn_num > s.insn_max_num) {
    record_full_list_release_first();
    --s.insn_num;
  }
}

}  // namespace

// One run state serves both the live and the core target. resume fills it, wait consumes it, and
// the stopped_by methods read the reason left by the last wait.
record_full_run_state &record_full_run() {
  static record_full_run_state r;
  return r;
}

record_full_target &the_record_full_target() {
  static record_full_target t;
  return t;
}

bool record_full_in_use() { return is_full_target(active_record_target()); }

record_full_suspend_logging_guard record_full_suspend_logging() { return {}; }

// ---------------------------------------------------------------------------
// The base target.

void record_full_base_target::shutdown() {
  // Drops the log and the core data, so nothing recorded outlives the target.
  trace1("Process record: record_full_close\n");
  record_full_reset_log();
  record_full_core_release();
  record_full_run().async_marked = false;
}

bool record_full_base_target::stopped_by_sw_breakpoint() {
  return record_full_run().last_stop_reason == record_stop_reason::sw_breakpoint;
}

bool record_full_base_target::stopped_by_hw_breakpoint() {
  return record_full_run().last_stop_reason == record_stop_reason::hw_breakpoint;
}

bool record_full_base_target::stopped_by_watchpoint() {
  // In replay nothing runs beneath, so the answer is the reason noted while memory entries were
  // swapped in. When recording, the target beneath saw the real stop and is asked instead.
  if (record_full_replay_mode())
    return record_full_run().last_stop_reason == record_stop_reason::watchpoint;
  return target_below()->stopped_by_watchpoint();
}

bool record_full_base_target::stopped_data_address(CORE_ADDR *addr) {
  // The replay notes that a watchpoint was hit but not the address, so no address is offered.
  if (record_full_replay_mode()) return false;
  return target_below()->stopped_data_address(addr);
}

void record_full_base_target::async(int enable) {
  record_full_run().async_marked = enable != 0;
  target_below()->async(enable);
}

// A bookmark is the decimal instruction number as text, 12 becoming "12" with its terminating
// zero. It exists only when the position is on an end entry, since other entries have no number.
// The caller receives a malloc'd copy that this target does not keep.
zek_byte *record_full_base_target::get_bookmark(const char *, int) {
  record_full_log_state &s = log_state();
  if (s.list == nullptr || s.list->type != record_full_end) {
    trace1("record_full_get_bookmark returns NULL\n");
    return nullptr;
  }
  std::string text = unsigned_decimal_string(s.list->insn_num);
  if (record_debug() != 0)
    printf_unpaged(zek_stdlog, "record_full_get_bookmark returns %s\n", text.c_str());
  auto *copy = static_cast<zek_byte *>(std::malloc(text.size() + 1));
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

void record_full_base_target::goto_bookmark(const zek_byte *bookmark, int) {
  std::string text = reinterpret_cast<const char *>(bookmark);
  if (record_debug() != 0)
    printf_unpaged(zek_stdlog, "record_full_goto_bookmark receives %s\n", text.c_str());
  // Quotes around the number are optional but must match: '12' in single quotes is cut to 12,
  // while a lone quote or a different closing one is an error. The size test keeps a single quote
  // character from matching itself.
  if (!text.empty() && (text[0] == '\'' || text[0] == '"')) {
    if (text.size() < 2 || text.back() != text[0])
      raise_error("Unbalanced quotes: %s", text.c_str());
    text = text.substr(1, text.size() - 2);
  }
  record_goto_instruction(text.c_str());
}

exec_direction_kind record_full_base_target::execution_direction() {
  return record_full_run().direction;
}

unsigned record_full_base_target::record_method(ptid_t) { return 1; }

void record_full_base_target::info_record() {
  record_full_log_state &s = log_state();
  bool replaying = record_full_replay_mode();
  printf_unpaged(zek_stdout, replaying ? "Replay mode:\n" : "Record mode:\n");
  // The search starts after the fixed head entry, so the head is not taken for a logged
  // instruction. The first end entry found belongs to the oldest instruction still held.
  record_full_entry *p = s.first.next;
  while (p != nullptr && p->type != record_full_end) p = p->next;
  if (p != nullptr) {
    printf_unpaged(zek_stdout, "Lowest recorded instruction number is %s.\n",
                   unsigned_decimal_string(p->insn_num));
    if (replaying)
      printf_unpaged(zek_stdout, "Current instruction number is %s.\n",
                     unsigned_decimal_string(s.list->insn_num));
    printf_unpaged(zek_stdout, "Highest recorded instruction number is %s.\n",
                   unsigned_decimal_string(s.insn_count));
    printf_unpaged(zek_stdout, "Log contains %u instructions.\n", s.insn_num);
  } else {
    printf_unpaged(zek_stdout, "No instructions have been logged.\n");
  }
  printf_unpaged(zek_stdout, "Max logged instructions is %u.\n", s.insn_max_num);
}

void record_full_base_target::save_record(const char *filename) {
  record_full_save(this, filename);
}

// Keeps everything up to the current position and discards what follows it.
void record_full_base_target::delete_record() { record_full_truncate_after(log_state().list); }

bool record_full_base_target::record_is_replaying(ptid_t) { return record_full_replay_mode(); }

bool record_full_base_target::record_will_replay(ptid_t, int dir) {
  // Reverse execution can only come from the log, so it counts as replay even when the position is
  // still at the live end.
  return record_full_replay_mode() || dir == EXEC_REVERSE;
}

void record_full_base_target::record_stop_replaying() { goto_record_end(); }

void record_full_base_target::goto_record_begin() {
  record_full_entry *p = &log_state().first;
  while (p != nullptr && p->type != record_full_end) p = p->next;
  record_full_jump_to_entry(p);
}

void record_full_base_target::goto_record_end() {
  // Runs to the last entry first and then back to the nearest end entry, since only an end entry
  // is a valid place to stop.
  record_full_entry *p = log_state().list;
  while (p->next != nullptr) p = p->next;
  while (p != nullptr && p->type != record_full_end) p = p->prev;
  record_full_jump_to_entry(p);
}

void record_full_base_target::goto_record(ULONGEST insn) {
  // The number is compared on end entries only. If no instruction matches, perhaps because it was
  // trimmed from the log, the walk ends at null and the jump raises the error.
  record_full_entry *p = &log_state().first;
  while (p != nullptr && !(p->type == record_full_end && p->insn_num == insn)) p = p->next;
  record_full_jump_to_entry(p);
}

// Answers for the last resume. While recording, wait_live lets the target beneath run one
// instruction at a time and logs each. In replay, wait_replay walks the log and the program itself
// does not run. Logging is suspended throughout, so the debugger's own writes do not enter the
// log.
ptid_t record_full_base_target::wait(ptid_t ptid, target_waitstatus *status, int options) {
  record_full_suspend_logging_guard guard;
  record_full_run_state &r = record_full_run();
  if (record_debug() != 0)
    printf_unpaged(zek_stdlog,
                   "Process record: record_full_wait record_full_resume_step = %d, "
                   "record_full_resumed = %d, direction=%s\n",
                   r.resume_step, r.resumed, r.direction == EXEC_FORWARD ? "forward" : "reverse");
  // With no resume pending there is no event to wait for, so only a polling caller may arrive
  // here. A blocking wait would never end, hence the assertion.
  if (!r.resumed) {
    zek_assert_as((options & target_wnohang) != 0, "(options & TARGET_WNOHANG) != 0");
    status->kind = TARGET_WAITKIND_IGNORE;
    return minus_one_ptid;
  }
  r.got_interrupt = 0;
  r.last_stop_reason = record_stop_reason::none;
  ptid_t result;
  if (!record_full_replay_mode() && !replays_only()) {
    result = wait_live(ptid, status, options);
  } else {
    wait_replay(status);
    result = inferior_ptid;
  }
  // A poll that found nothing leaves the resume pending, so the next wait picks it up again. Any
  // real event finishes it.
  if (status->kind != TARGET_WAITKIND_IGNORE) r.resumed = 0;
  return result;
}

ptid_t record_full_base_target::wait_live(ptid_t ptid, target_waitstatus *status, int options) {
  record_full_run_state &r = record_full_run();
  // For a single step, resume has already logged the instruction, and the first stop from beneath
  // is the answer.
  if (r.resume_step) return target_below()->wait(ptid, status, options);
  // Each pass handles one stop. If it is just the trap of an internal step, the next instruction
  // is logged and stepped, and the caller never hears of it. Every other outcome returns.
  for (;;) {
    ptid_t ret = target_below()->wait(ptid, status, options);
    if (status->kind == TARGET_WAITKIND_IGNORE) {
      trace1("Process record: record_full_wait target beneath not done yet\n");
      return ret;
    }
    // The temporary step breakpoints go before the stop is examined, so that the breakpoint test
    // further down does not take one of them for a breakpoint of the user.
    for (thread_info *tp : matching_non_exited_threads(minus_one_ptid))
      delete_single_step_breakpoints(tp);
    if (r.resume_step) return ret;
    // Exits, signals and other events are not products of the internal stepping, so they go to the
    // caller unchanged.
    if (status->kind != TARGET_WAITKIND_STOPPED || status->value != ZEK_SIGNAL_TRAP) return ret;
    // The thread has moved by an instruction, so cached registers are stale and must go before the
    // program counter is read and the next instruction is logged.
    invalidate_all_regcaches();
    regcache *regs = regcache_for_ptid(ret);
    zekarch *arch = regs->arch();
    CORE_ADDR pc = regcache_read_pc(regs);
    if (top_of_target_stack()->stopped_by_watchpoint() ||
        record_breakpoint_stop_reason(regs->aspace(), pc, &r.last_stop_reason))
      return ret;
    // The instruction at the new address is logged before it runs. If that fails, the error is
    // shown and the program stays stopped in front of it, reported with ZEK_SIGNAL_0. Running on
    // would leave a hole in the log.
    try {
      record_full_message(regs, ZEK_SIGNAL_0);
    } catch (const zek_exception &ex) {
      report_exception(zek_stderr, ex);
      status->kind = TARGET_WAITKIND_STOPPED;
      status->value = ZEK_SIGNAL_0;
      return ret;
    }
    int step = 1;
    // Software stepping has to inspect the stopped thread to place its breakpoints, so the thread
    // is marked as not executing for that time and marked back before the resume. If breakpoints
    // were planted, step becomes 0 and the thread runs into them; otherwise the target beneath is
    // asked for a hardware step.
    if (zekarch_software_single_step_p(arch)) {
      mark_threads_executing(ret, false);
      reinit_frame_cache();
      step = plant_software_single_step_breakpoints(arch) ? 0 : 1;
      mark_threads_executing(ret, true);
    }
    trace1("Process record: record_full_wait issuing one more step in the target beneath\n");
    target_below()->resume(ptid, step, ZEK_SIGNAL_0);
    target_below()->commit_resume();
  }
}

// Walks the log from the current position, swapping each entry into the program, and tests for a
// stop only at end entries. Running out of log is reported as no history; other stops get a
// signal.
void record_full_base_target::wait_replay(target_waitstatus *status) {
  record_full_run_state &r = record_full_run();
  record_full_log_state &s = log_state();
  regcache *regs = current_thread_regcache();
  zekarch *arch = regs->arch();
  const address_space *aspace = regs->aspace();
  const bool backward = r.direction == EXEC_REVERSE;
  status->kind = TARGET_WAITKIND_STOPPED;
  r.last_stop_reason = record_stop_reason::none;
  try {
    CORE_ADDR pc = regcache_read_pc(regs);
    // Going forward, a breakpoint at the current address stops the replay before the position
    // moves.
    if (!backward && record_breakpoint_stop_reason(aspace, pc, &r.last_stop_reason)) {
      if (record_debug() != 0)
        printf_unpaged(zek_stdlog, "Process record: break at %s.\n", prefixed_hex_string(pc));
    } else {
      target_terminal::take_back();
      // The position is on the end entry of the instruction already done, so a forward replay
      // starts with the entry after it.
      if (!backward && s.list->next != nullptr) s.list = s.list->next;
      bool first_end = true;
      for (;;) {
        // Backward, reaching the head means every logged change has been undone. Forward, the last
        // entry is the end of the newest instruction and holds no data, so it can be left
        // unexecuted.
        if (backward ? s.list == &s.first : s.list->next == nullptr) {
          status->kind = TARGET_WAITKIND_NO_HISTORY;
          break;
        }
        record_full_exec_entry(regs, arch, s.list);
        if (s.list->type == record_full_end) {
          if (record_debug() > 1)
            printf_unpaged(zek_stdlog, "Process record: record_full_end %s to inferior.\n",
                           host_pointer_string(s.list));
          // When going backward, the first end entry belongs to the instruction about to be
          // undone, so it is no stopping point. A reverse step from the end of 5 passes that
          // entry, undoes the changes of 5 and stops at the end of 4.
          if (backward && first_end) {
            first_end = false;
          } else if (end_of_replay_step(regs, aspace)) {
            break;
          }
        }
        step_position(backward);
      }
    }
  } catch (...) {
    // Steps back over the entry that threw. A later forward replay moves ahead by one before it
    // starts, so it meets that entry again and does not skip its change.
    step_position(!backward);
    throw;
  }
  if (status->kind == TARGET_WAITKIND_STOPPED) {
    // An interrupt outranks a logged signal, and a plain trap stands for steps, breakpoints and
    // watchpoints.
    if (r.got_interrupt)
      status->value = ZEK_SIGNAL_INT;
    else if (s.list->sigval != ZEK_SIGNAL_0)
      status->value = s.list->sigval;
    else
      status->value = ZEK_SIGNAL_TRAP;
  }
}

// Exchanges the value in the entry with the one in the program, so the same code serves both
// directions. If a register went from 5 to 7, the entry holds 5; going back writes 5 and keeps 7,
// and going forward writes 7 and keeps 5. Each pass must therefore visit an entry exactly once.
// Callers suspend logging around it.
void record_full_exec_entry(regcache *regs, zekarch *arch, record_full_entry *entry) {
  switch (entry->type) {
    case record_full_reg: {
      if (record_debug() > 1)
        printf_unpaged(zek_stdlog, "Process record: record_full_reg %s to inferior num = %d.\n",
                       host_pointer_string(entry), entry->num);
      std::vector<zek_byte> current(static_cast<size_t>(entry->len));
      regs->cooked_read(entry->num, current.data());
      regs->cooked_write(entry->num, record_full_get_loc(entry));
      std::memcpy(record_full_get_loc(entry), current.data(), current.size());
      break;
    }
    case record_full_mem: {
      // Once a read or write has failed the entry stays marked and is passed over in both
      // directions. Its stored value is then left alone, because the exchange was never completed.
      if (entry->mem_entry_not_accessible) break;
      if (record_debug() > 1)
        printf_unpaged(zek_stdlog,
                       "Process record: record_full_mem %s to inferior addr = %s len = %d.\n",
                       host_pointer_string(entry), prefixed_hex_string(entry->addr), entry->len);
      std::vector<zek_byte> current(static_cast<size_t>(entry->len));
      if (record_memory_read(arch, entry->addr, current.data(), entry->len) != 0) {
        entry->mem_entry_not_accessible = 1;
        break;
      }
      if (target_write_memory_exact(entry->addr, record_full_get_loc(entry), entry->len) != 0) {
        entry->mem_entry_not_accessible = 1;
        if (record_debug() != 0)
          report_warning("Process record: error writing memory at addr = %s len = %d.",
                         prefixed_hex_string(entry->addr), entry->len);
        break;
      }
      std::memcpy(record_full_get_loc(entry), current.data(), current.size());
      // Checked only after the write succeeded. The reason is merely noted here, and the replay
      // carries on to the next end entry before it can stop.
      if (hw_watchpoint_inserted_in_range(regs->aspace(), entry->addr,
                                          static_cast<ULONGEST>(entry->len)))
        record_full_run().last_stop_reason = record_stop_reason::watchpoint;
      break;
    }
    case record_full_end:
      break;
  }
}

// ---------------------------------------------------------------------------
// The live target.

const target_identity &record_full_target::identity() const { return full_identity; }

void record_full_target::detach(inferior *inf, int from_tty) { record_detach(this, inf, from_tty); }

void record_full_target::disconnect(const char *args, int from_tty) {
  record_disconnect(this, args, from_tty);
}

void record_full_target::kill() { record_kill(this); }

void record_full_target::mourn_inferior() { record_mourn_inferior(this); }

// Prepares the run that wait then carries out. In replay it only records step and direction,
// leaving the target beneath untouched. When recording, it logs the first instruction before
// anything runs, since the old values are gone afterwards.
void record_full_target::resume(ptid_t ptid, int step, zek_signal signal) {
  record_full_run_state &r = record_full_run();
  r.resume_step = step;
  r.resumed = 1;
  r.direction = static_cast<exec_direction_kind>(::run_control.execution_direction);
  if (!record_full_replay_mode()) {
    regcache *regs = current_thread_regcache();
    zekarch *arch = regs->arch();
    record_full_message(regs, signal);
    // A continue also becomes a step, so that each instruction returns to wait_live for logging.
    // resume_step keeps the caller's wish: for a continue it stays 0 while step is 1, and
    // wait_live loops. If the caller has already planted step breakpoints, this is really a
    // software step, so resume_step is set to 1 and the first stop is reported.
    if (!step) {
      if (!zekarch_software_single_step_p(arch)) {
        step = 1;
      } else if (thread_has_single_step_breakpoints_set(inferior_thread())) {
        r.resume_step = 1;
      } else {
        step = plant_software_single_step_breakpoints(arch) ? 0 : 1;
      }
    }
    // Passing an empty set asks for every signal to be reported, so that wait_live sees them.
    top_of_target_stack()->pass_signals({});
    target_below()->resume(ptid, step, signal);
  }
}

void record_full_target::commit_resume() {
  // In replay, resume started nothing beneath, so there is nothing to commit.
  if (!record_full_replay_mode()) target_below()->commit_resume();
}

void record_full_target::store_registers(regcache *regs, int regno) {
  // Logged before the write, while the old value can still be read. During replay and inside wait
  // the guard turns this off.
  if (!log_state().operation_disabled) record_full_log_register_change(regs, regno);
  target_below()->store_registers(regs, regno);
}

target_xfer_status record_full_target::xfer_partial(target_object object, const char *annex,
                                                    zek_byte *readbuf, const zek_byte *writebuf,
                                                    ULONGEST offset, ULONGEST len,
                                                    ULONGEST *xfered_len) {
  // Only memory writes are logged, again ahead of the write. If logging fails the transfer is
  // refused, so memory never changes without an entry to undo it.
  if (!log_state().operation_disabled && writebuf != nullptr && object == TARGET_OBJECT_MEMORY) {
    if (!record_full_log_memory_change(offset, static_cast<int>(len))) return TARGET_XFER_E_IO;
  }
  return target_below()->xfer_partial(object, annex, readbuf, writebuf, offset, len, xfered_len);
}

// While recording, the breakpoint also goes into the target beneath; in replay it exists only in
// this list. The guard keeps the inserted breakpoint bytes out of the log.
int record_full_target::insert_breakpoint(zekarch *arch, bp_target_info *bp) {
  bool in_target_beneath = false;
  if (!record_full_replay_mode()) {
    record_full_suspend_logging_guard guard;
    int ret = target_below()->insert_breakpoint(arch, bp);
    if (ret != 0) return ret;
    in_target_beneath = true;
  }
  for (const record_full_breakpoint &b : record_full_run().breakpoints) {
    // Inserting at the same place twice keeps a single entry. The assertion demands that it was
    // made in the same mode, so a breakpoint has to be removed before it is inserted again after a
    // switch between recording and replay.
    if (b.space == bp->placed_space && b.address == bp->placed_address) {
      zek_assert_as(b.in_target_beneath == in_target_beneath,
                    "bp.in_target_beneath == in_target_beneath");
      return 0;
    }
  }
  record_full_run().breakpoints.push_back(
      {bp->placed_space, bp->placed_address, in_target_beneath});
  return 0;
}

int record_full_target::remove_breakpoint(zekarch *arch, bp_target_info *bp,
                                          remove_bp_reason reason) {
  std::vector<record_full_breakpoint> &list = record_full_run().breakpoints;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].space != bp->placed_space || list[i].address != bp->placed_address) continue;
    // The flag tells where the breakpoint was put. The current mode would not do, since a
    // breakpoint inserted while recording may be removed during replay.
    if (list[i].in_target_beneath) {
      record_full_suspend_logging_guard guard;
      int ret = target_below()->remove_breakpoint(arch, bp, reason);
      if (ret != 0) return ret;
    }
    // For any other reason the entry stays listed. Removal moves the last entry into the gap, so
    // the list has no fixed order; the loop returns right after, so the moved entry need not be
    // looked at.
    if (reason == remove_bp_reason::REMOVE_BREAKPOINT) {
      list[i] = list.back();
      list.pop_back();
    }
    return 0;
  }
  zek_assert_not_reached("removing unknown breakpoint");
}

// ---------------------------------------------------------------------------
// Start-up.

void _initialize_record_full() {
  register_target_type(full_identity, record_full_open);
  register_target_type_alias(full_identity, "record");
  register_target_type(core_identity, record_full_open);

  full_cmd_lists &l = lists();
  cmd_list_element *c = add_prefix_command("full", class_obscure, record_full_command,
                                           "Start full execution recording.", &l.record_full,
                                           "record full ", 0, record_cmdlist());
  (void)c;
  c = add_command("restore", class_obscure, record_full_restore_command,
                  "Restore the execution log from a file.\nArgument is filename.  File must be "
                  "created with 'record save'.",
                  &l.record_full);
  set_command_completer(c, filename_completer);
  // The short form "record restore" still works but is deprecated in favour of "record full
  // restore". It gets its own file name completer.
  c = add_alias_of("restore", "full restore", class_obscure, 1, record_cmdlist());
  deprecate_command(c, "record full restore");
  set_command_completer(c, filename_completer);
  add_prefix_command("full", class_support, set_record_full_command, "Set record options.",
                     &l.set_full, "set record full ", 0, set_record_cmdlist());
  add_prefix_command("full", class_support, show_record_full_command, "Show record options.",
                     &l.show_full, "show record full ", 0, show_record_cmdlist());

  // The settings below store the addresses of fields in the log state, so that object must stay in
  // place for the whole life of the program.
  record_full_log_state &s = log_state();
  struct alias_row {
    const char *name, *set_text, *show_text;
  };
  add_setshow_boolean_setting(
      "stop-at-limit", class_none, &s.stop_at_limit,
      "Set whether record/replay stops when record/replay buffer becomes full.",
      "Show whether record/replay stops when record/replay buffer becomes full.",
      "Default is ON.\nWhen ON, if the record/replay buffer becomes full, ask user what to do.\n"
      "When OFF, if the record/replay buffer becomes full,\n"
      "delete the oldest recorded instruction to make room for each new one.",
      nullptr, nullptr, &l.set_full, &l.show_full);
  add_setshow_uinteger_setting(
      "insn-number-max", class_none, &s.insn_max_num, "Set record/replay buffer limit.",
      "Show record/replay buffer limit.",
      "Set the maximum number of instructions to be stored in the\n"
      "record/replay buffer.  A value of either \"unlimited\" or zero means no\n"
      "limit.  Default is 200000.",
      set_insn_number_max, nullptr, &l.set_full, &l.show_full);
  add_setshow_boolean_setting(
      "memory-query", class_none, &s.memory_query,
      "Set whether query if PREC cannot record memory change of next instruction.",
      "Show whether query if PREC cannot record memory change of next instruction.",
      "Default is OFF.\nWhen ON, query if PREC cannot record memory change of next instruction.",
      nullptr, nullptr, &l.set_full, &l.show_full);
  static const alias_row aliases[] = {
      {"stop-at-limit", "set record full stop-at-limit", "show record full stop-at-limit"},
      {"insn-number-max", "set record full insn-number-max", "show record full insn-number-max"},
      {"memory-query", "set record full memory-query", "show record full memory-query"},
  };
  for (const alias_row &a : aliases) {
    // The same relative name fits both aliases, because each is looked up in its own list: "full
    // memory-query" is found once under "set record" and once under "show record".
    std::string set_target = std::string("full ") + a.name;
    cmd_list_element *set_alias =
        add_alias_of(a.name, set_target.c_str(), class_none, 1, set_record_cmdlist());
    deprecate_command(set_alias, a.set_text);
    cmd_list_element *show_alias =
        add_alias_of(a.name, set_target.c_str(), class_none, 1, show_record_cmdlist());
    deprecate_command(show_alias, a.show_text);
  }
}

void _install_record_full() {
  // A session reset returns the run state, including the breakpoint list, to its initial values.
  // The log itself is not touched here.
  register_session_reset([] {
    record_full_run_state &r = record_full_run();
    r = record_full_run_state();
  });
}
