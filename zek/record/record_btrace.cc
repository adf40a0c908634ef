// The branch-trace record target: passes everything to the live target
// while no thread replays; a replaying thread moves through its trace in
// place of running, shows only its pc, reads read-only memory from the
// live target beneath, and gets frames from the trace's function segments.
#include "zek/record/record_btrace.h"

#include <algorithm>
#include <cstdarg>
#include <climits>
#include <memory>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/disasm.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/unwind_values.h"
#include "zek/arch/regcache.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_utils.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/infrun.h"
#include "zek/infrun/thread.h"
#include "zek/record/btrace.h"
#include "zek/record/btrace_maint.h"
#include "zek/record/record.h"
#include "zek/record/record_script.h"
#include "zek/remote/remote_btrace.h"
#include "zek/support/command_line.h"
#include "zek/support/event_loop.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_out.h"
#include "zek/support/ui.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab.h"
#include "zek/target/exec.h"
#include "zek/target/target.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"
#include "zek/symtab/source_listing.h"

namespace {

constexpr char zek_source_file[] = "zek/record/record_btrace.cc";

// xfer_partial compares the setting with this array by address, not by text. Whoever changes the
// setting has to store one of these two pointers; an equal string from elsewhere would not count
// as read-only.
const char replay_memory_access_read_only[] = "read-only";
const char replay_memory_access_read_write[] = "read-write";
const char *const replay_memory_access_types[] = {replay_memory_access_read_only,
                                                  replay_memory_access_read_write, nullptr};

// What a thread was asked to do, kept in its flags until wait carries it out. The four moves are
// single bits and BTHR_MOVE is their mask, 1 + 2 + 4 + 8 = 15; BTHR_STOP stays outside it so that
// a stop can be told from a move.
enum btrace_thread_flag : unsigned {
  BTHR_STEP = 1,
  BTHR_RSTEP = 2,
  BTHR_CONT = 4,
  BTHR_RCONT = 8,
  BTHR_MOVE = 15,
  BTHR_STOP = 16,
};

// Names a single flag for debug output. Two bits at once, or none, give "<invalid>".
const char *flag_name(unsigned flags) {
  switch (flags) {
    case BTHR_STEP:
      return "step";
    case BTHR_RSTEP:
      return "reverse-step";
    case BTHR_CONT:
      return "cont";
    case BTHR_RCONT:
      return "reverse-cont";
    case BTHR_STOP:
      return "stop";
    default:
      return "<invalid>";
  }
}

struct btrace_module_state {
  btrace_config conf;
  const char *replay_memory_access = replay_memory_access_read_only;
  // The direction of the last resume. wait, commit_resume and stop are not told a direction and
  // read it here to decide whether a request belongs to the live target.
  exec_direction_kind direction = EXEC_FORWARD;
  // While set, registers and memory come from the live target even for a replaying thread, since a
  // core file has to show the process as it is now and not a past position.
  bool generating_core = false;
  // Identifies the observer of new threads, so that the very same one can be removed later.
  const zek::observers::token new_thread_token{};
  // Whether that observer is attached; it makes attaching and detaching harmless to repeat.
  bool observing = false;
  cmd_list record_btrace_list, set_list, show_list;
  cmd_list set_bts_list, show_bts_list, set_pt_list, show_pt_list, set_cpu_list;
  // The cpu used for decoding: auto, none, or the one given.
  enum { cpu_auto = 0, cpu_none = 1, cpu_given = 2 } cpu_state = cpu_auto;
  btrace_cpu cpu;
  // Marked while replaying threads have moves left for the event loop.
  async_event_handler *event_handler = nullptr;
};

btrace_module_state &state() {
  static btrace_module_state s;
  return s;
}

// Asks for 65536 for one format and 16384 for the other, which size_suffix turns into 64kB and
// 16kB. The fresh btrace_config puts all other members back to their defaults, the format among
// them.
void reset_conf(btrace_config &conf) {
  conf = btrace_config{};
  conf.bts_size = 64 * 1024;
  conf.pt_size = 16 * 1024;
}

// Declared apart from its definition to carry the attribute, which lets the compiler check the
// arguments against the format.
void dprintf1(const char *fmt, ...) ZEK_PRINTF(1, 2);
void dprintf1(const char *fmt, ...) {
  // Returns before any formatting, but the caller has evaluated the arguments by then, so these
  // should be cheap and free of side effects.
  if (record_debug() == 0) return;
  va_list args;
  va_start(args, fmt);
  std::string text = vprintf_to_string(fmt, args);
  va_end(args);
  printf_unpaged(zek_stdlog, "[record-btrace] %s", text.c_str());
}

// The cpu the decoder is told about: none for auto, the given one (its
// vendor forgotten for "none") otherwise.
const btrace_cpu *record_btrace_get_cpu() {
  btrace_module_state &s = state();
  switch (s.cpu_state) {
    case btrace_module_state::cpu_auto:
      return nullptr;
    case btrace_module_state::cpu_none:
      // Written on each request, as s.cpu may still hold a cpu given earlier. Family and model may
      // stay behind; set_cpu_command fills in all members anew.
      s.cpu.vendor = CV_UNKNOWN;
      return &s.cpu;
    case btrace_module_state::cpu_given:
      return &s.cpu;
  }
  raise_error("Internal error: bad record btrace cpu state.");
}

// The event loop calls the inferior event handler, which waits again.
void record_btrace_handle_async_inferior_event(void *) {
  dispatch_inferior_event(INF_EVENT_PENDING, nullptr);
}

// Does nothing while there is no handler, as before the first push.
void mark_event_handler() {
  if (state().event_handler != nullptr) set_async_event_handler_ready(state().event_handler);
}

const char doc[] = "Collect control-flow trace and provide the execution history.";
const target_identity btrace_identity{"record-btrace", "Branch tracing target", doc};

// Returns a copy of the matching threads, so callers can enable, disable or change threads without
// walking the global list meanwhile. Exited threads are left out. minus_one_ptid matches every
// thread, and the id of a process matches all its threads.
std::vector<thread_info *> live_threads(ptid_t ptid) {
  std::vector<thread_info *> out;
  for (thread_info *tp : all_threads_list())
    if (tp->state != THREAD_EXITED && tp->ptid.matches(ptid)) out.push_back(tp);
  return out;
}

bool any_replaying(ptid_t ptid = minus_one_ptid) {
  for (thread_info *tp : live_threads(ptid))
    if (btrace_is_replaying(tp)) return true;
  return false;
}

// Tells whether a request can go to the live target untouched. Both parts are needed: a reverse
// move of a thread that is not replaying yet has to be handled here too.
bool replaying_forward_free() { return state().direction == EXEC_FORWARD && !any_replaying(); }

// Registers and frames computed from the old position go.
void forget_registers(thread_info *tp) {
  invalidate_regcaches_of_ptid(tp->ptid);
  reinit_frame_cache();
}

// Dropping the position ends the replay. The register cache and the frames have to go with it, as
// they describe the old position and the next reads should come from the live target.
void stop_replaying(thread_info *tp) {
  btrace_thread_info *bt = btrace_info(tp);
  bt->replay.reset();
  forget_registers(tp);
}

// The id of the thread's current frame, with the thread current and not
// executing for the while.
frame_id current_frame_id_of(thread_info *tp) {
  // Its destructor brings back the selected thread on a normal return and on an exception.
  saved_thread_selection restore;
  switch_to_thread(tp);
  // Put back on both ways out; if it stayed cleared, a running thread would look stopped to the
  // rest of the debugger.
  int executing = tp->executing;
  tp->executing = 0;
  try {
    frame_id id = get_frame_id(get_current_frame());
    tp->executing = executing;
    return id;
  } catch (...) {
    tp->executing = executing;
    throw;
  }
}

// Enters replay at the end of the trace, which is the current instruction, so the thread does not
// seem to move. With no function segments it returns without a position, which is why
// single_step_backward tests for one again. The thread must not be replaying already.
void start_replaying(thread_info *tp) {
  btrace_thread_info *bt = btrace_info(tp);
  zek_assert_as(bt->replay == nullptr, "btinfo->replay == NULL");
  if (bt->functions.empty()) return;
  try {
    // The stepping frame ids were taken with the live unwinders; the ones
    // that named the current frame must name it as the trace shows it.
    frame_id live = current_frame_id_of(tp);
    // Compared before the position is installed: from then on the trace unwinders build the frames
    // and the same frame gets another id. A stepping id that named some other frame is left alone.
    bool step_ids = frame_id_eq(tp->control.step_origin_frame_id, live);
    bool stack_ids = frame_id_eq(tp->control.step_origin_stack_frame_id, live);
    auto it = std::make_unique<btrace_insn_iterator>();
    btrace_insn_end(it.get(), bt);
    // Back over gaps at the end.
    while (btrace_insn_get(it.get()) == nullptr)
      if (btrace_insn_prev(it.get(), 1) == 0) raise_error("No trace.");
    // Installed only once the iterator rests on an instruction. The caches are dropped next, so
    // that the frame id taken below is computed from the trace.
    bt->replay = std::move(it);
    forget_registers(tp);
    if (step_ids || stack_ids) {
      frame_id replayed = current_frame_id_of(tp);
      if (step_ids) tp->control.step_origin_frame_id = replayed;
      if (stack_ids) tp->control.step_origin_stack_frame_id = replayed;
    }
  } catch (...) {
    // Returns the thread to its live state before the error goes on; otherwise it would stay in
    // replay with stepping ids from the live frames.
    bt->replay.reset();
    forget_registers(tp);
    throw;
  }
}

// The gate for the history and goto commands. The trace is fetched before the test for emptiness,
// because a trace not read yet would look empty. The result is not null, and its trace is not
// empty.
thread_info *require_btrace_thread() {
  dprintf1("require\n");
  if (inferior_ptid == null_ptid) raise_error("No thread.");
  thread_info *tp = inferior_thread();
  validate_registers_access();
  btrace_fetch(tp, nullptr);
  if (btrace_is_empty(tp)) raise_error("No trace.");
  return tp;
}

// Moves the replay position for the goto commands; a null iterator means going back to the live
// end.
void set_replay_position(thread_info *tp, const btrace_insn_iterator *it) {
  btrace_thread_info *bt = btrace_info(tp);
  if (it == nullptr) {
    if (bt->replay) stop_replaying(tp);
  } else {
    if (!bt->replay) start_replaying(tp);
    if (bt->replay && btrace_insn_cmp(bt->replay.get(), it) == 0) return;
    *bt->replay = *it;
    forget_registers(tp);
  }
  // The remembered windows belong to the old position. Without them the next history command
  // starts around the new one.
  bt->insn_history.reset();
  bt->call_history.reset();
  reinit_frame_cache();
  // Has to come after the caches were dropped, as the pc read here should be that of the new
  // position.
  tp->suspend.stop_pc = regcache_read_pc(current_thread_regcache());
  print_stack_frame_safe(get_selected_frame(), true, SRC_AND_LOC, true);
}

target_waitstatus status_of(target_waitkind kind, int value = 0) {
  return target_waitstatus(kind, value);
}

// Stores the reason on a miss as well, so that the stopped_by methods do not report a breakpoint
// from an earlier step.
bool at_breakpoint(thread_info *tp, CORE_ADDR pc) {
  record_stop_reason reason = record_stop_reason::none;
  bool hit = record_breakpoint_stop_reason(tp->inf->aspace, pc, &reason);
  btrace_thread_info *bt = btrace_info(tp);
  bt->replay_stop_reason =
      reason == record_stop_reason::sw_breakpoint   ? btrace_replay_stop::sw_breakpoint
      : reason == record_stop_reason::hw_breakpoint ? btrace_replay_stop::hw_breakpoint
                                                    : btrace_replay_stop::none;
  return hit;
}

// Makes one step towards the end. TARGET_WAITKIND_SPURIOUS means that the step was made and
// nothing happened; step_thread decides whether that is worth reporting. A thread that is not
// replaying is at the end already and has no history ahead.
target_waitstatus single_step_forward(thread_info *tp) {
  btrace_thread_info *bt = btrace_info(tp);
  if (!bt->replay) return status_of(TARGET_WAITKIND_NO_HISTORY);
  const btrace_insn *insn = btrace_insn_get(bt->replay.get());
  // Tested before moving, while the backward step tests after it: either way the thread stops with
  // the breakpoint's instruction as its position.
  if (insn != nullptr && at_breakpoint(tp, insn->pc))
    return status_of(TARGET_WAITKIND_STOPPED, ZEK_SIGNAL_TRAP);
  // Kept for the case that only gaps follow. The position then returns to this instruction,
  // because fetch_registers asserts that a replay position has one.
  btrace_insn_iterator start = *bt->replay;
  do {
    if (btrace_insn_next(bt->replay.get(), 1) == 0) {
      *bt->replay = start;
      return status_of(TARGET_WAITKIND_NO_HISTORY);
    }
  } while (btrace_insn_get(bt->replay.get()) == nullptr);
  btrace_insn_iterator end;
  btrace_insn_end(&end, bt);
  // The last instruction is the current one and has not been executed, so arriving there uses up
  // the history. In a trace of instructions 1 to 5, a step from 3 to 4 is an ordinary step, while
  // one from 4 to 5 reports no history. The position stays on 5, where replay_at_end finds it.
  if (btrace_insn_cmp(bt->replay.get(), &end) == 0) return status_of(TARGET_WAITKIND_NO_HISTORY);
  return status_of(TARGET_WAITKIND_SPURIOUS);
}

target_waitstatus single_step_backward(thread_info *tp) {
  btrace_thread_info *bt = btrace_info(tp);
  // The first reverse step of a live thread is what brings it into replay.
  if (!bt->replay) start_replaying(tp);
  if (!bt->replay) return status_of(TARGET_WAITKIND_NO_HISTORY);
  btrace_insn_iterator start = *bt->replay;
  do {
    if (btrace_insn_prev(bt->replay.get(), 1) == 0) {
      *bt->replay = start;
      return status_of(TARGET_WAITKIND_NO_HISTORY);
    }
  } while (btrace_insn_get(bt->replay.get()) == nullptr);
  // Not null, since the loop ends only on an instruction or returns.
  const btrace_insn *insn = btrace_insn_get(bt->replay.get());
  if (at_breakpoint(tp, insn->pc)) return status_of(TARGET_WAITKIND_STOPPED, ZEK_SIGNAL_TRAP);
  return status_of(TARGET_WAITKIND_SPURIOUS);
}

// Carries out one step of what the thread was asked to do. The request is taken out of the flags
// first and put back only if the thread has to go on, so a finished step leaves nothing behind for
// the next wait.
target_waitstatus step_thread(thread_info *tp) {
  btrace_thread_info *bt = btrace_info(tp);
  unsigned flags = bt->flags & (BTHR_MOVE | BTHR_STOP);
  bt->flags &= ~(BTHR_MOVE | BTHR_STOP);
  dprintf1("stepping thread %s (%s): %x (%s)\n", thread_id_text(tp),
           top_target_pid_to_str(tp->ptid).c_str(), flags, flag_name(flags));
  // A stop request is let through, as it needs no trace.
  if (flags != 0 && (flags & BTHR_STOP) == 0 && btrace_is_empty(tp))
    return status_of(TARGET_WAITKIND_NO_HISTORY);
  target_waitstatus st;
  switch (flags) {
    case BTHR_STOP:
      return status_of(TARGET_WAITKIND_STOPPED, ZEK_SIGNAL_0);
    case BTHR_STEP:
      st = single_step_forward(tp);
      // For a single step, an uneventful step is the whole job and is reported as a trap, like a
      // finished step of a live thread.
      if (st.kind == TARGET_WAITKIND_SPURIOUS)
        return status_of(TARGET_WAITKIND_STOPPED, ZEK_SIGNAL_TRAP);
      break;
    case BTHR_RSTEP:
      st = single_step_backward(tp);
      if (st.kind == TARGET_WAITKIND_SPURIOUS)
        return status_of(TARGET_WAITKIND_STOPPED, ZEK_SIGNAL_TRAP);
      break;
    case BTHR_CONT:
    case BTHR_RCONT:
      st = flags == BTHR_CONT ? single_step_forward(tp) : single_step_backward(tp);
      // For a continue, an uneventful step means going on: the request is put back, and the result
      // tells wait to call again.
      if (st.kind == TARGET_WAITKIND_SPURIOUS) {
        bt->flags |= flags;
        return status_of(TARGET_WAITKIND_IGNORE);  // step again
      }
      break;
    default:
      raise_internal_error(zek_source_file, __LINE__, "invalid stepping type.");
  }
  // The thread stays marked as moving, so a later wait can still report that its history ended.
  // wait clears the mark of the thread that it reports.
  if (st.kind == TARGET_WAITKIND_NO_HISTORY) bt->flags |= flags;
  return st;
}

bool replay_at_end(thread_info *tp) {
  btrace_thread_info *bt = btrace_info(tp);
  if (!bt->replay) return false;
  btrace_insn_iterator end;
  btrace_insn_end(&end, bt);
  return btrace_insn_cmp(bt->replay.get(), &end) == 0;
}

// Divides *size only where nothing is lost, trying the largest unit first: 65536 becomes 64 with
// "kB", while 1536 stays as it is without a suffix. Zero would pass the first test, so info_record
// calls this for nonzero sizes only.
const char *size_suffix(unsigned *size) {
  unsigned s = *size;
  if ((s & ((1u << 30) - 1)) == 0) {
    *size = s >> 30;
    return "GB";
  }
  if ((s & ((1u << 20) - 1)) == 0) {
    *size = s >> 20;
    return "MB";
  }
  if ((s & ((1u << 10) - 1)) == 0) {
    *size = s >> 10;
    return "kB";
  }
  return "";
}

// ---------------------------------------------------------------------------
// Instruction and function-call histories.

enum call_history_flag : unsigned {
  RECORD_PRINT_SRC_LINE = 1,
  RECORD_PRINT_INSN_RANGE = 2,
  RECORD_PRINT_INDENT_CALLS = 4,
};

// Positive codes of the PT format are not failures, so only their text is shown, as "[text]". Any
// other code prints as "[decode error (5): text]".
void print_decode_error(ui_out *uiout, const btrace_config *conf, int errcode) {
  zek_assert_as(conf != nullptr, "conf != NULL");
  uiout->output_text("[");
  if (!(conf->format == BTRACE_FORMAT_PT && errcode > 0)) {
    uiout->output_text("decode error (");
    uiout->signed_field("errcode", errcode);
    uiout->output_text("): ");
  }
  uiout->output_text(btrace_decode_error(conf->format, errcode));
  uiout->output_text("]\n");
}

// The lines whose line-table rows start at PC, in one symtab; empty
// without rows there.
struct insn_lines {
  symtab *st = nullptr;
  int begin = 0, end = 0;
  // The range is half-open, begin to end - 1, so the initial 0 and 0 hold no line.
  bool empty() const { return begin >= end; }
  // Ranges of different symtabs do not contain each other, so equal line numbers in another file
  // count as new lines.
  bool contains(const insn_lines &r) const {
    return st == r.st && begin <= r.begin && r.end <= end;
  }
};

insn_lines lines_of_insn(CORE_ADDR pc) {
  insn_lines range;
  symtab *st = source_line_at_pc(pc, 0).st;
  if (st == nullptr) return range;
  const linetable *lt = symtab_linetable(st);
  if (lt == nullptr || lt->nitems == 0) return range;
  range.st = st;
  // The last row only ends a sequence.
  for (int i = 0; i + 1 < lt->nitems; ++i) {
    const linetable_entry &e = lt->item[i];
    if (e.pc != pc || e.line == 0) continue;
    if (range.empty()) {
      range.begin = e.line;
      range.end = e.line + 1;
    } else if (e.line < range.begin) {
      range.begin = e.line;
    } else if (e.line > range.end) {
      range.end = e.line;
    }
  }
  return range;
}

// Prints the instructions from begin up to but not including end. A gap in the trace gets its
// number and the decoder's message in place of an instruction, and does not disturb the source
// lines in progress.
void print_insns(thread_info *tp, const btrace_insn_iterator &begin,
                 const btrace_insn_iterator &end, zek_disassembly_flags flags) {
  dprintf1("itrace (0x%x): [%u; %u)\n", flags, btrace_insn_number(&begin),
           btrace_insn_number(&end));
  flags |= DIS_SPECULATIVE;
  ui_out *uiout = current_uiout;
  const btrace_config *conf = ::btrace_conf(btrace_info(tp));
  ui_out_emit_list list(uiout, "asm_insns");
  zek_pretty_print_disassembler printer(target_zekarch(), uiout);
  const int psl_flags = (flags & DIS_FILENAME) != 0 ? PRINT_SOURCE_LINES_FILENAME : 0;
  insn_lines last_lines;
  std::unique_ptr<ui_out_emit_tuple> src_and_asm;
  std::unique_ptr<ui_out_emit_list> asm_list;
  // The list lies inside the tuple and each closes its output when destroyed, so the list has to
  // go first.
  auto close_source = [&] {
    asm_list.reset();
    src_and_asm.reset();
  };
  // Compares for inequality, so end must be reachable from begin by single steps.
  for (btrace_insn_iterator it = begin; btrace_insn_cmp(&it, &end) != 0; btrace_insn_next(&it, 1)) {
    const btrace_insn *insn = btrace_insn_get(&it);
    if (insn == nullptr) {
      uiout->formatted_field("insn-number", "%u", btrace_insn_number(&it));
      uiout->output_text("\t");
      print_decode_error(uiout, conf, btrace_insn_get_error(&it));
      continue;
    }
    if ((flags & DIS_SOURCE) != 0) {
      insn_lines lines = lines_of_insn(insn->pc);
      if (!lines.empty() && !last_lines.contains(lines)) {
        // Each line gets a tuple and a list of its own, closing the one before. The last one stays
        // open and takes the instructions that follow.
        for (int line = lines.begin; line < lines.end; ++line) {
          close_source();
          src_and_asm = std::make_unique<ui_out_emit_tuple>(uiout, "src_and_asm_line");
          print_source_lines(lines.st, line, line + 1, psl_flags);
          asm_list = std::make_unique<ui_out_emit_list>(uiout, "line_asm_insn");
        }
        last_lines = lines;
      }
      // With no source lines so far, the instruction still needs an enclosing tuple, so that the
      // output keeps its structure.
      if (src_and_asm == nullptr) {
        src_and_asm = std::make_unique<ui_out_emit_tuple>(uiout, "src_and_asm_line");
        asm_list = std::make_unique<ui_out_emit_list>(uiout, "line_asm_insn");
      }
    }
    disasm_insn d;
    d.addr = insn->pc;
    d.number = btrace_insn_number(&it);
    d.is_speculative = (insn->flags & BTRACE_INSN_FLAG_SPECULATIVE) != 0;
    printer.pretty_print_insn(d, flags);
  }
  close_source();
}

// Prints one line for each function segment from begin up to end. A segment with an error code
// stands for a gap and gets the decoder's message instead.
void print_calls(thread_info *tp, const btrace_call_iterator &begin,
                 const btrace_call_iterator &end, unsigned flags) {
  btrace_thread_info *bt = btrace_info(tp);
  dprintf1("ftrace (0x%x): [%u; %u)\n", flags, btrace_call_number(&begin),
           btrace_call_number(&end));
  ui_out *uiout = current_uiout;
  const btrace_config *conf = ::btrace_conf(bt);
  for (btrace_call_iterator it = begin; btrace_call_cmp(&it, &end) < 0; btrace_call_next(&it, 1)) {
    const btrace_function *f = btrace_call_get(&it);
    if (f == nullptr) break;
    uiout->unsigned_field("index", f->number);
    uiout->output_text("\t");
    if (f->errcode != 0) {
      print_decode_error(uiout, conf, f->errcode);
      continue;
    }
    if ((flags & RECORD_PRINT_INDENT_CALLS) != 0) {
      // The thread's level is added to the segment's own: -2 with a thread level of 3 gives one
      // step of two spaces. A sum of zero or less gives no indentation.
      int level = f->level + bt->level;
      for (int i = 0; i < level; ++i) uiout->output_text("  ");
    }
    const char *name = f->sym != nullptr       ? symbol_source_name(f->sym)
                       : f->msym != nullptr    ? msymbol_print_name(f->msym)
                       : uiout->is_mi_like_p() ? ""
                                               : "??";
    uiout->string_field("function", name, function_name_style().style());
    if ((flags & RECORD_PRINT_INSN_RANGE) != 0) {
      // The range below is inclusive, so 5 instructions from number 10 print as 10,14. An empty
      // segment would give an end below its beginning.
      zek_assert_as(!f->insn.empty(), "size > 0");
      uiout->output_text("\tinst ");
      uiout->unsigned_field("insn begin", f->insn_offset);
      uiout->output_text(",");
      uiout->unsigned_field("insn end", f->insn_offset + f->insn.size() - 1);
    }
    if ((flags & RECORD_PRINT_SRC_LINE) != 0 && f->sym != nullptr &&
        f->sym->sym_symtab != nullptr) {
      symtab *st = f->sym->sym_symtab;
      uiout->output_text("\tat ");
      uiout->string_field("file", symtab_display_file_name(st), file_name_style().style());
      // The segment's lines in the function's own file.
      int low = INT_MAX, high = INT_MIN;
      // Instructions whose line lies in another file, such as code inlined from a header, do not
      // widen the range. If none counts, low stays above high and only the file name is printed. A
      // single line prints as "file:12", several as "file:12,20".
      for (const btrace_insn &insn : f->insn) {
        symtab_and_line sal = source_line_at_pc(insn.pc, 0);
        if (sal.st != st || sal.line == 0) continue;
        low = std::min(low, sal.line);
        high = std::max(high, sal.line);
      }
      if (low <= high) {
        uiout->output_text(":");
        uiout->signed_field("min line", low);
        if (high != low) {
          uiout->output_text(",");
          uiout->signed_field("max line", high);
        }
      }
    }
    uiout->output_text("\n");
  }
}

// Lets history_window serve instructions and function segments with one body. The general template
// has no definition, so using another iterator type does not compile.
template <typename It>
struct history_ops;

template <>
struct history_ops<btrace_insn_iterator> {
  static unsigned next(btrace_insn_iterator *it, unsigned n) { return btrace_insn_next(it, n); }
  static unsigned prev(btrace_insn_iterator *it, unsigned n) { return btrace_insn_prev(it, n); }
};

template <>
struct history_ops<btrace_call_iterator> {
  static unsigned next(btrace_call_iterator *it, unsigned n) { return btrace_call_next(it, n); }
  static unsigned prev(btrace_call_iterator *it, unsigned n) { return btrace_call_prev(it, n); }
};

// The window after or before the one shown last, or around the position.
template <typename It>
bool history_window(It *begin, It *end, bool had_range, int size) {
  using ops = history_ops<It>;
  // Converted to unsigned before the negation, which is well defined even for the smallest int.
  unsigned count = size < 0 ? -static_cast<unsigned>(size) : static_cast<unsigned>(size);
  unsigned covered = 0;
  if (!had_range) {
    if (size < 0) {
      // Without a window yet, the current position is covered first. At instruction 100 with size
      // -10, end moves to 101 and begin back by nine to 91. Near the start, at 3, only two lie
      // before it, so the last step moves end on until ten are covered, to 11.
      covered = ops::next(end, 1);
      covered += ops::prev(begin, count - covered);
      covered += ops::next(end, count - covered);
    } else {
      // Forward from the position; whatever is lacking at the end of the trace is filled up with
      // what came before.
      covered = ops::next(end, count);
      covered += ops::prev(begin, count - covered);
    }
  } else if (size < 0) {
    *end = *begin;
    // Pages backwards: after the window [91; 101) the new one is [81; 91), without overlap.
    covered = ops::prev(begin, count);
  } else {
    *begin = *end;
    covered = ops::next(end, count);
  }
  // The iterators have been moved together at the edge by now, and the caller stores them like
  // that.
  if (covered == 0) {
    printf_unpaged(zek_stdout, size < 0 ? "At the start of the branch trace record.\n"
                                        : "At the end of the branch trace record.\n");
    return false;
  }
  return true;
}

void insn_history_window(int size, zek_disassembly_flags flags) {
  thread_info *tp = require_btrace_thread();
  btrace_thread_info *bt = btrace_info(tp);
  ui_out_emit_tuple tuple(current_uiout, "insn history");
  btrace_insn_iterator begin, end;
  // Tells history_window whether to continue from a stored window or to build the first one around
  // the position.
  bool had = bt->insn_history != nullptr;
  if (!had) {
    dprintf1("insn-history (0x%x): %d\n", flags, size);
    // The first window grows from the replay position, or from the end of the trace for a live
    // thread.
    if (bt->replay)
      begin = *bt->replay;
    else
      btrace_insn_end(&begin, bt);
    end = begin;
  } else {
    begin = bt->insn_history->begin;
    end = bt->insn_history->end;
    dprintf1("insn-history (0x%x): %d, prev: [%u; %u)\n", flags, size, btrace_insn_number(&begin),
             btrace_insn_number(&end));
  }
  if (history_window(&begin, &end, had, size)) print_insns(tp, begin, end, flags);
  // Stored even if nothing was printed. After running into the end, both iterators rest there, so
  // a following "-" shows the last instructions of the trace.
  btrace_set_insn_history(bt, &begin, &end);
}

void call_history_window(int size, unsigned flags) {
  thread_info *tp = require_btrace_thread();
  btrace_thread_info *bt = btrace_info(tp);
  ui_out_emit_tuple tuple(current_uiout, "func history");
  btrace_call_iterator begin, end;
  bool had = bt->call_history != nullptr;
  if (!had) {
    dprintf1("call-history (0x%x): %d\n", flags, size);
    if (bt->replay) {
      // The replay position is an instruction iterator. Its segment index is what a call iterator
      // needs to point to the segment holding that instruction.
      begin.btinfo = bt;
      begin.index = bt->replay->call_index;
    } else {
      btrace_call_end(&begin, bt);
    }
    end = begin;
  } else {
    begin = bt->call_history->begin;
    end = bt->call_history->end;
    dprintf1("call-history (0x%x): %d, prev: [%u; %u)\n", flags, size, btrace_call_number(&begin),
             btrace_call_number(&end));
  }
  if (history_window(&begin, &end, had, size)) print_calls(tp, begin, end, flags);
  btrace_set_call_history(bt, &begin, &end);
}

// Prints from one number to another, both included, and remembers the result as the window from
// which "+" and "-" go on.
void insn_history_between(ULONGEST from, ULONGEST to, zek_disassembly_flags flags) {
  thread_info *tp = require_btrace_thread();
  btrace_thread_info *bt = btrace_info(tp);
  ui_out_emit_tuple tuple(current_uiout, "insn history");
  dprintf1("insn-history (0x%x): [%u; %u)\n", flags, static_cast<unsigned>(from),
           static_cast<unsigned>(to));
  // Has to come before the numbers are narrowed for the lookups: 4294967301 would otherwise pass
  // as 5. The casts in the debug message above affect only its text.
  if (from > 0xffffffffull || to > 0xffffffffull || to < from) raise_error("Bad range.");
  btrace_insn_iterator begin, end;
  if (!btrace_find_insn_by_number(&begin, bt, static_cast<unsigned>(from)))
    raise_error("Range out of bounds.");
  // An upper end past the trace is cut off without an error, while an unknown lower end is
  // refused. If the number is found, end moves one further, because print_insns leaves out its
  // end.
  if (!btrace_find_insn_by_number(&end, bt, static_cast<unsigned>(to)))
    btrace_insn_end(&end, bt);
  else
    btrace_insn_next(&end, 1);
  print_insns(tp, begin, end, flags);
  btrace_set_insn_history(bt, &begin, &end);
}

// The same for function segments, with the same limits, inclusive upper end and clipping.
void call_history_between(ULONGEST from, ULONGEST to, unsigned flags) {
  thread_info *tp = require_btrace_thread();
  btrace_thread_info *bt = btrace_info(tp);
  ui_out_emit_tuple tuple(current_uiout, "func history");
  dprintf1("call-history (0x%x): [%u; %u)\n", flags, static_cast<unsigned>(from),
           static_cast<unsigned>(to));
  if (from > 0xffffffffull || to > 0xffffffffull || to < from) raise_error("Bad range.");
  btrace_call_iterator begin, end;
  if (!btrace_find_call_by_number(&begin, bt, static_cast<unsigned>(from)))
    raise_error("Range out of bounds.");
  if (!btrace_find_call_by_number(&end, bt, static_cast<unsigned>(to)))
    btrace_call_end(&end, bt);
  else
    btrace_call_next(&end, 1);
  print_calls(tp, begin, end, flags);
  btrace_set_call_history(bt, &begin, &end);
}

// [from, from + size - 1] or [from - |size| + 1, from], clipped to 64 bits.
void history_from(ULONGEST from, int size, const char *zero_error, ULONGEST *low, ULONGEST *high) {
  // From 20, a size of 5 gives 20 to 24 and a size of -5 gives 16 to 20: the starting number
  // itself counts in both directions.
  if (size == 0) raise_error("%s", zero_error);
  if (size > 0) {
    *low = from;
    *high = from + static_cast<ULONGEST>(size) - 1;
    // A sum that wrapped around comes out below from and is replaced by the largest value.
    if (*high < from) *high = ~ULONGEST{0};
  } else {
    // Widened before the negation, as the negative of the smallest int does not fit an int.
    ULONGEST count = static_cast<ULONGEST>(-static_cast<long long>(size));
    *high = from;
    *low = from < count ? 0 : from - count + 1;
  }
}

// ---------------------------------------------------------------------------
// Frame unwinders.

// The segment by number: the thread's vector may move.
struct btrace_frame_cache {
  thread_info *tp;
  frame_info *frame;
  unsigned bfun;
};

// Links each frame built from the trace to its segment. The sniffers look up the next inner frame
// here to find the caller, so an entry has to live as long as its frame.
std::vector<btrace_frame_cache *> &bfcache() {
  static std::vector<btrace_frame_cache *> table;
  return table;
}

// Returns null for a frame that the trace unwinders did not build, which is how the sniffers know
// to leave its callers to others. The pointer leads into the thread's segments and should not be
// kept once the trace may grow.
const btrace_function *frame_function(frame_info *frame) {
  for (btrace_frame_cache *c : bfcache())
    if (c->frame == frame) return btrace_segment(btrace_info(c->tp), c->bfun);
  return nullptr;
}

const char *bfun_name(const btrace_function *f) {
  if (f->sym != nullptr) return symbol_source_name(f->sym);
  if (f->msym != nullptr) return msymbol_print_name(f->msym);
  return "??";
}

void create_cache(frame_info *frame, void **this_cache, thread_info *tp,
                  const btrace_function *bfun) {
  // A frame may have one entry only; frame_dealloc_cache removes a single one, and a second would
  // be left pointing to a dead frame.
  for (btrace_frame_cache *c : bfcache()) zek_assert_as(c->frame != frame, "*slot == NULL");
  // Memory of the frame obstack goes away with the frames, so nothing here frees it. The table has
  // to drop its pointer in time.
  auto *cache = frame_obstack_zalloc<btrace_frame_cache>();
  cache->tp = tp;
  cache->frame = frame;
  cache->bfun = bfun->number;
  bfcache().push_back(cache);
  *this_cache = cache;
}

// Looks the segment up anew by its number each time. The assertion fails if the trace was cleared
// while frames made from it are still in use.
const btrace_function *cache_bfun(void **this_cache) {
  auto *cache = static_cast<btrace_frame_cache *>(*this_cache);
  const btrace_function *bfun = btrace_segment(btrace_info(cache->tp), cache->bfun);
  zek_assert_as(bfun != nullptr, "bfun != NULL");
  return bfun;
}

const btrace_thread_info *cache_btinfo(void **this_cache) {
  return btrace_info(static_cast<btrace_frame_cache *>(*this_cache)->tp);
}

unwind_stop_reason frame_stop_reason(frame_info *, void **this_cache) {
  const btrace_function *bfun = cache_bfun(this_cache);
  // The caller may well exist, but the trace does not show it, so the unwinding ends as
  // unavailable and not as at an outermost frame.
  if (btrace_segment(cache_btinfo(this_cache), bfun->up) == nullptr) return UNWIND_UNAVAILABLE;
  return UNWIND_NO_REASON;
}

// A function that calls others is split into several segments. Walking back to the first one gives
// all of them the same id, so a step over a call still recognizes its frame. The trace has no
// stack addresses, so the number of that segment takes their place in the id.
void frame_this_id(frame_info *frame, void **this_cache, frame_id *this_id) {
  const btrace_thread_info *bt = cache_btinfo(this_cache);
  const btrace_function *bfun = cache_bfun(this_cache);
  while (const btrace_function *p = btrace_segment(bt, bfun->prev)) bfun = p;
  CORE_ADDR code = get_frame_func(frame);
  *this_id = make_frame_id_unavailable_stack_special(code, bfun->number);
  dprintf1("[frame] %s id: (!stack, pc=%s, special=%s)\n", bfun_name(cache_bfun(this_cache)),
           prefixed_hex_string(code), prefixed_hex_string(bfun->number));
}

// The error code lets callers tell a value that was not recorded from a real failure.
[[noreturn]] void throw_unavailable(const char *text) {
  throw zek_exception_error(zek_exception(RETURN_ERROR, ERRCODE_UNAVAILABLE, "%s", text));
}

value *frame_prev_register(frame_info *frame, void **this_cache, int regnum) {
  zekarch *arch = get_frame_arch(frame);
  int pcreg = zekarch_pc_regnum(arch);
  // Control flow is all that the trace holds, so no register but the pc can be worked out.
  if (pcreg < 0 || regnum != pcreg)
    throw_unavailable("Registers are not available in btrace record history");
  const btrace_thread_info *bt = cache_btinfo(this_cache);
  const btrace_function *bfun = cache_bfun(this_cache);
  const btrace_function *caller = btrace_segment(bt, bfun->up);
  if (caller == nullptr || caller->insn.empty())
    throw_unavailable("No caller in btrace record history");
  CORE_ADDR pc;
  // With this flag the upper segment is the part of the caller that ran after the return, so its
  // first instruction is the return address. Otherwise the segment ends with the call, and the
  // address is the one after it: a 5-byte call at 0x1000 gives 0x1005.
  if ((bfun->flags & BFUN_UP_LINKS_TO_RET) != 0) {
    pc = caller->insn.front().pc;
  } else {
    const btrace_insn &call = caller->insn.back();
    pc = call.pc + call.size;
  }
  dprintf1("[frame] unwound PC in %s on level %d: %s\n", bfun_name(bfun), bfun->level,
           prefixed_hex_string(pc));
  return unwind_value_address(frame, regnum, pc);
}

// Claims the innermost frame while the thread replays, and after it each frame whose inner
// neighbour came from the trace. Everything else is left to the live unwinders.
bool frame_sniffer(const frame_unwind *, frame_info *frame, void **this_cache) {
  if (inferior_ptid == null_ptid) return false;
  thread_info *tp = inferior_thread();
  btrace_thread_info *bt = btrace_info_if_any(tp);
  if (bt == nullptr) return false;
  const btrace_function *bfun = nullptr;
  frame_info *next = get_next_frame(frame);
  if (next == nullptr) {
    if (!bt->replay) return false;
    // The index counts from zero and segment numbers from one, so index 0 is segment 1.
    bfun = btrace_segment(bt, bt->replay->call_index + 1);
  } else {
    const btrace_function *callee = frame_function(next);
    // A callee entered by a tail call is turned down here, for tailcall_frame_sniffer to take.
    if (callee == nullptr || (callee->flags & BFUN_UP_LINKS_TO_TAILCALL) != 0) return false;
    bfun = btrace_segment(bt, callee->up);
  }
  if (bfun == nullptr) return false;
  dprintf1("[frame] sniffed frame for %s on level %d\n", bfun_name(bfun), bfun->level);
  create_cache(frame, this_cache, tp, bfun);
  return true;
}

// Takes the frames that frame_sniffer turns down: those whose callee was entered by a tail call.
// The innermost frame has no callee and so cannot be one.
bool tailcall_frame_sniffer(const frame_unwind *, frame_info *frame, void **this_cache) {
  frame_info *next = get_next_frame(frame);
  if (next == nullptr || inferior_ptid == null_ptid) return false;
  const btrace_function *callee = frame_function(next);
  if (callee == nullptr || (callee->flags & BFUN_UP_LINKS_TO_TAILCALL) == 0) return false;
  thread_info *tp = inferior_thread();
  const btrace_function *bfun = btrace_segment(btrace_info(tp), callee->up);
  if (bfun == nullptr) return false;
  dprintf1("[frame] sniffed tailcall frame for %s on level %d\n", bfun_name(bfun), bfun->level);
  create_cache(frame, this_cache, tp, bfun);
  return true;
}

// Removes the frame's table entry and nothing else. A missing entry would mean that the frame was
// not built by create_cache, hence the assertion.
void frame_dealloc_cache(frame_info *frame, void *) {
  auto &table = bfcache();
  auto it = std::find_if(table.begin(), table.end(),
                         [frame](btrace_frame_cache *c) { return c->frame == frame; });
  zek_assert_as(it != table.end(), "slot != NULL");
  table.erase(it);
}

// The two unwinders differ in their frame type and sniffer only. As both fill the same cache, the
// other functions serve either kind.
const frame_unwind record_btrace_frame_unwind = {
    NORMAL_FRAME, frame_stop_reason, frame_this_id,       frame_prev_register,
    nullptr,      frame_sniffer,     frame_dealloc_cache, nullptr};

const frame_unwind record_btrace_tailcall_frame_unwind = {
    TAILCALL_FRAME, frame_stop_reason,      frame_this_id,       frame_prev_register,
    nullptr,        tailcall_frame_sniffer, frame_dealloc_cache, nullptr};

// ---------------------------------------------------------------------------
// The target.

class record_btrace_target final : public target_ops {
 public:
  strata stratum() const override { return record_stratum; }
  const target_identity &identity() const override { return btrace_identity; }

  void shutdown() override {
    if (state().event_handler != nullptr) delete_async_event_handler(&state().event_handler);
    // Recording may not have been stopped before, as record_kill and record_mourn_inferior do not
    // do so. Without this the observer would go on enabling tracing for new threads.
    detach_thread_observer();
    for (thread_info *tp : live_threads(minus_one_ptid)) btrace_teardown(tp);
  }
  void detach(inferior *inf, int from_tty) override { record_detach(this, inf, from_tty); }
  void disconnect(const char *args, int from_tty) override {
    // Fetched first, since this target has no place in the stack after it is removed. Recording is
    // not stopped on this path.
    target_ops *beneath = target_below();
    unpush_target_or_fail(this);
    beneath->disconnect(args, from_tty);
  }

  // In replay this notes on each thread what it should do and returns; no thread moves before
  // wait. Going forward with no thread replaying, it is an ordinary resume of the live target.
  void resume(ptid_t ptid, int step, zek_signal signal) override {
    exec_direction_kind dir = static_cast<exec_direction_kind>(::run_control.execution_direction);
    dprintf1("resume %s: %s%s\n", top_target_pid_to_str(ptid).c_str(),
             dir == EXEC_REVERSE ? "reverse-" : "", step ? "step" : "cont");
    // Stored on both paths, since the next wait has to come to the same decision about the live
    // target.
    state().direction = dir;
    if (dir == EXEC_FORWARD && !any_replaying()) {
      target_below()->resume(ptid, step, signal);
      return;
    }
    unsigned move =
        dir == EXEC_REVERSE ? (step ? BTHR_RSTEP : BTHR_RCONT) : (step ? BTHR_STEP : BTHR_CONT);
    // The other threads do not step: they continue in the same direction.
    unsigned cont = dir == EXEC_REVERSE ? BTHR_RCONT : BTHR_CONT;
    bool all_threads = target_is_non_stop_p();
    if (!all_threads) zek_assert_as(inferior_ptid.matches(ptid), "inferior_ptid.matches (ptid)");
    for (thread_info *tp : live_threads(ptid)) {
      // In all-stop mode only the current thread makes the requested move. In non-stop mode each
      // thread resumed here makes it.
      unsigned flag = all_threads || tp->ptid == inferior_ptid ? move : cont;
      dprintf1("resuming thread %s (%s): %x (%s)\n", thread_id_text(tp),
               top_target_pid_to_str(tp->ptid).c_str(), flag, flag_name(flag));
      // Brings in the newest trace before any move, so a reverse step from the live position
      // starts at the latest instruction.
      btrace_fetch(tp, record_btrace_get_cpu());
      btrace_thread_info *bt = btrace_info(tp);
      // A new request replaces an unfinished one; two moves at once would match no case in
      // step_thread.
      bt->flags &= ~(BTHR_MOVE | BTHR_STOP);
      bt->flags |= flag;
    }
    // Nothing runs here: the moves are made in wait, which the event loop
    // calls once the handler is marked.
    if (top_of_target_stack()->can_async_p()) {
      top_of_target_stack()->async(1);
      mark_event_handler();
    }
  }

  // Passed on under the same condition as in resume, so the live target is not told to commit what
  // it was not asked to resume.
  void commit_resume() override {
    if (state().direction == EXEC_FORWARD && !any_replaying()) target_below()->commit_resume();
  }

  // Performs the moves noted by resume and returns the thread with the first event. In all-stop
  // mode one event ends every move; in non-stop mode the rest stay pending for later calls.
  ptid_t wait(ptid_t ptid, target_waitstatus *status, int options) override {
    dprintf1("wait %s (0x%x)\n", top_target_pid_to_str(ptid).c_str(), options);
    if (replaying_forward_free()) return target_below()->wait(ptid, status, options);
    std::vector<thread_info *> moving, no_history;
    for (thread_info *tp : live_threads(ptid))
      if ((btrace_info(tp)->flags & (BTHR_MOVE | BTHR_STOP)) != 0) moving.push_back(tp);
    if (moving.empty()) {
      *status = status_of(TARGET_WAITKIND_NO_RESUMED);
      dprintf1("wait ended by %s: %s\n", top_target_pid_to_str(null_ptid).c_str(),
               describe_target_waitstatus(*status).c_str());
      return null_ptid;
    }
    thread_info *eventing = nullptr;
    // Each pass gives every moving thread one step, so that they advance side by side and none
    // runs far ahead. The loop ends at the first event, or when all threads have run out of
    // history.
    while (eventing == nullptr && !moving.empty()) {
      for (size_t i = 0; i < moving.size();) {
        thread_info *tp = moving[i];
        target_waitstatus st = step_thread(tp);
        if (st.kind == TARGET_WAITKIND_IGNORE) {
          ++i;
        } else if (st.kind == TARGET_WAITKIND_NO_HISTORY) {
          // A thread out of history is set aside, as another may still have a real event. After
          // the erase the next thread has moved to index i, so i is not advanced.
          no_history.push_back(tp);
          moving.erase(moving.begin() + static_cast<long>(i));
        } else {
          eventing = tp;
          *status = st;
          // The order of the remaining threads does not matter here, so the gap is filled from the
          // back.
          moving[i] = moving.back();
          moving.pop_back();
          break;
        }
      }
    }
    // Only now, with no thread able to move, is the end of the history reported, for the thread
    // that reached it first.
    if (eventing == nullptr) {
      zek_assert_as(!no_history.empty(), "!no_history.empty ()");
      eventing = no_history.front();
      no_history.front() = no_history.back();
      no_history.pop_back();
      // step_thread had put the move back; it has to go now that the event is reported, or the
      // thread would report it again.
      btrace_info(eventing)->flags &= ~BTHR_MOVE;
      *status = status_of(TARGET_WAITKIND_NO_HISTORY);
    }
    // A thread at the end of its trace stays in replay until its stop is reported. From here on it
    // is an ordinary live thread again.
    if (replay_at_end(eventing)) stop_replaying(eventing);
    // One reported event stops all threads in this mode, so moves and stops still pending are
    // dropped. Left in place, they would be carried out by the next wait without having been asked
    // for again.
    if (!target_is_non_stop_p())
      for (thread_info *tp : live_threads(minus_one_ptid)) {
        btrace_thread_info *bt = btrace_info(tp);
        unsigned flags = bt->flags & (BTHR_MOVE | BTHR_STOP);
        if (flags == 0) continue;
        dprintf1("cancel resume thread %s (%s): %x (%s)\n", thread_id_text(tp),
                 top_target_pid_to_str(tp->ptid).c_str(), flags, flag_name(flags));
        bt->flags &= ~(BTHR_MOVE | BTHR_STOP);
        if (replay_at_end(tp)) stop_replaying(tp);
      }
    // Threads still moving (non-stop) report later: the event loop comes
    // back for them.
    if (top_of_target_stack()->is_async_p()) {
      if (!moving.empty()) dprintf1("movers pending\n");
      if (!no_history.empty()) dprintf1("no-history pending\n");
      if (!moving.empty() || !no_history.empty()) mark_event_handler();
    }
    btrace_thread_info *bt = btrace_info(eventing);
    // The thread has moved, so its history windows start over around the new position.
    bt->insn_history.reset();
    bt->call_history.reset();
    forget_registers(eventing);
    dprintf1("wait ended by thread %s (%s): %s\n", thread_id_text(eventing),
             top_target_pid_to_str(eventing->ptid).c_str(),
             describe_target_waitstatus(*status).c_str());
    return eventing->ptid;
  }

  // In replay only the pc is known, and it is taken from the instruction at the replay position. A
  // negative regno asks for all registers and gets the pc as well; asking for any other register
  // supplies nothing.
  void fetch_registers(regcache *regs, int regno) override {
    thread_info *tp = thread_by_ptid(regs->ptid());
    zek_assert_as(tp != nullptr, "tp != NULL");
    btrace_thread_info *bt = btrace_info_if_any(tp);
    if (bt == nullptr || !bt->replay || state().generating_core) {
      target_below()->fetch_registers(regs, regno);
      return;
    }
    int pcreg = zekarch_pc_regnum(regs->arch());
    if (pcreg < 0 || (regno >= 0 && regno != pcreg)) return;
    const btrace_insn *insn = btrace_insn_get(bt->replay.get());
    zek_assert_as(insn != nullptr, "insn != NULL");
    int size = register_size(regs->arch(), pcreg);
    std::vector<zek_byte> buf(static_cast<size_t>(size));
    bool big = zekarch_byte_order(regs->arch()) == ENDIAN_BIG;
    // Writes the pc in the target's byte order. With four bytes, 0x1234 becomes 34 12 00 00 on a
    // little-endian target and 00 00 12 34 on a big-endian one.
    for (int i = 0; i < size; ++i)
      buf[static_cast<size_t>(big ? size - 1 - i : i)] =
          static_cast<zek_byte>((insn->pc >> (8 * i)) & 0xff);
    regs->supply_raw_register(pcreg, buf.data());
  }

  void store_registers(regcache *regs, int regno) override {
    thread_info *tp = thread_by_ptid(regs->ptid());
    // The live target would take the value into its present state, while the user is looking at a
    // past one.
    if (!state().generating_core && tp != nullptr && btrace_is_replaying(tp))
      raise_error("Cannot write registers while replaying.");
    target_below()->store_registers(regs, regno);
  }
  void prepare_to_store(regcache *regs) override {
    thread_info *tp = thread_by_ptid(regs->ptid());
    // Nothing to prepare, as store_registers refuses the write that would follow.
    if (!state().generating_core && tp != nullptr && btrace_is_replaying(tp)) return;
    target_below()->prepare_to_store(regs);
  }

  int insert_breakpoint(zekarch *arch, bp_target_info *bp) override {
    const char *saved = state().replay_memory_access;
    // Inserting a breakpoint may write to the live code, which xfer_partial refuses during
    // read-only replay. The setting is opened for this one call and put back on both ways out, so
    // the user's choice survives an error.
    state().replay_memory_access = replay_memory_access_read_write;
    try {
      int r = target_below()->insert_breakpoint(arch, bp);
      state().replay_memory_access = saved;
      return r;
    } catch (...) {
      state().replay_memory_access = saved;
      throw;
    }
  }
  int remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason) override {
    const char *saved = state().replay_memory_access;
    // Taking a breakpoint out may need the same write access.
    state().replay_memory_access = replay_memory_access_read_write;
    try {
      int r = target_below()->remove_breakpoint(arch, bp, reason);
      state().replay_memory_access = saved;
      return r;
    } catch (...) {
      state().replay_memory_access = saved;
      throw;
    }
  }

  // A stop inside the trace is unknown to the live target, so the reason that at_breakpoint stored
  // for the current thread answers instead.
  bool stopped_by_sw_breakpoint() override {
    if (!any_replaying()) return target_below()->stopped_by_sw_breakpoint();
    return btrace_info(inferior_thread())->replay_stop_reason == btrace_replay_stop::sw_breakpoint;
  }
  bool supports_stopped_by_sw_breakpoint() override {
    return any_replaying() || target_below()->supports_stopped_by_sw_breakpoint();
  }
  bool stopped_by_hw_breakpoint() override {
    if (!any_replaying()) return target_below()->stopped_by_hw_breakpoint();
    return btrace_info(inferior_thread())->replay_stop_reason == btrace_replay_stop::hw_breakpoint;
  }
  bool supports_stopped_by_hw_breakpoint() override {
    return any_replaying() || target_below()->supports_stopped_by_hw_breakpoint();
  }

  void kill() override { record_kill(this); }
  void mourn_inferior() override { record_mourn_inferior(this); }
  // During replay every thread counts as alive and the live target is not asked, so a thread's
  // trace stays usable.
  bool thread_alive(ptid_t ptid) override {
    return any_replaying() || target_below()->thread_alive(ptid);
  }
  void update_thread_list() override {
    // The list stays as it is during replay, so that threads with a position in their trace are
    // not dropped.
    if (!any_replaying()) target_below()->update_thread_list();
  }
  void stop(ptid_t ptid) override {
    dprintf1("stop %s\n", top_target_pid_to_str(ptid).c_str());
    if (replaying_forward_free()) {
      target_below()->stop(ptid);
      return;
    }
    // Just exchanges the pending move for a stop. The next wait reports it through step_thread as
    // a stop without a signal.
    for (thread_info *tp : live_threads(ptid)) {
      btrace_thread_info *bt = btrace_info(tp);
      bt->flags &= ~BTHR_MOVE;
      bt->flags |= BTHR_STOP;
    }
  }

  target_xfer_status xfer_partial(target_object object, const char *annex, zek_byte *readbuf,
                                  const zek_byte *writebuf, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override {
    // The restriction covers memory objects only and depends on the current thread: if that one is
    // live, nothing is refused even while others replay.
    if (state().replay_memory_access == replay_memory_access_read_only &&
        !state().generating_core && inferior_ptid != null_ptid &&
        btrace_is_replaying(inferior_thread()) &&
        (object == TARGET_OBJECT_MEMORY || object == TARGET_OBJECT_STACK_MEMORY ||
         object == TARGET_OBJECT_CODE_MEMORY)) {
      if (writebuf != nullptr) {
        *xfered_len = len;
        // Tells the caller that all len bytes are unavailable, which is different from a failed
        // access.
        return TARGET_XFER_UNAVAILABLE;
      }
      // Memory in a read-only section is taken to be the same now as at the replayed moment, so
      // the live contents can be shown. For other addresses the trace knows no past value.
      const target_section *hit = nullptr;
      if (target_section_array *table = get_section_table())
        for (const target_section &s : table->sections)
          if (s.addr <= offset && offset < s.endaddr && (s.the_section->flags & READONLY) != 0) {
            hit = &s;
            break;
          }
      if (hit == nullptr) {
        *xfered_len = len;
        return TARGET_XFER_UNAVAILABLE;
      }
      // Cuts the request at the end of the section, and the caller can ask for the rest. With a
      // section ending at 0x1100, 0x40 bytes from 0x10f0 become 0x10.
      len = std::min<ULONGEST>(len, hit->endaddr - offset);
    }
    return target_below()->xfer_partial(object, annex, readbuf, writebuf, offset, len, xfered_len);
  }

  void async(int enable) override {
    // Keeps this target's own event source in step with the live target's; both are switched
    // together.
    if (state().event_handler != nullptr) {
      if (enable)
        set_async_event_handler_ready(state().event_handler);
      else
        clear_async_event_handler_ready(state().event_handler);
    }
    target_below()->async(enable);
  }

  bool can_execute_reverse() override { return true; }
  exec_direction_kind execution_direction() override { return state().direction; }

  unsigned record_method(ptid_t ptid) override {
    thread_info *tp = thread_by_ptid(ptid);
    if (tp == nullptr) raise_error("No thread.");
    btrace_thread_info *bt = btrace_info_if_any(tp);
    return bt != nullptr && bt->target != nullptr ? 2 : 0;
  }

  // The observer goes first, so that no new thread is enabled while the others are being disabled.
  // Threads without tracing are skipped, as recording may have been started for a few listed
  // threads only.
  void stop_recording() override {
    dprintf1("stop recording\n");
    detach_thread_observer();
    for (thread_info *tp : live_threads(minus_one_ptid)) {
      btrace_thread_info *bt = btrace_info_if_any(tp);
      if (bt != nullptr && bt->target != nullptr) btrace_disable(tp);
    }
  }

  void info_record() override {
    dprintf1("info\n");
    if (inferior_ptid == null_ptid) raise_error("No thread.");
    thread_info *tp = inferior_thread();
    validate_registers_access();
    btrace_thread_info *bt = btrace_info(tp);
    // Without a configuration these lines are left out, and the counts below still print.
    if (const btrace_config *conf = ::btrace_conf(bt)) {
      printf_unpaged(zek_stdout, "Recording format: %s.\n", btrace_format_string(conf->format));
      unsigned size = conf->format == BTRACE_FORMAT_BTS  ? conf->bts_size
                      : conf->format == BTRACE_FORMAT_PT ? conf->pt_size
                                                         : 0;
      if (size != 0) {
        // Called before the print, as it changes size; inside the argument list the order of the
        // two would not be fixed.
        const char *suffix = size_suffix(&size);
        printf_unpaged(zek_stdout, "Buffer size: %u%s.\n", size, suffix);
      }
    }
    btrace_fetch(tp, nullptr);
    unsigned insns = 0, calls = 0, gaps = 0;
    if (!btrace_is_empty(tp)) {
      btrace_call_iterator call;
      btrace_call_end(&call, bt);
      // The end iterator lies one past the last segment. One step back gives the highest number,
      // which serves as the count.
      btrace_call_prev(&call, 1);
      calls = btrace_call_number(&call);
      btrace_insn_iterator insn;
      btrace_insn_end(&insn, bt);
      insns = btrace_insn_number(&insn);
      // The last instruction is the current one and has not run, so it is not counted: an end
      // number of 51 prints as 50. If the trace ends in a gap, there is no such instruction to
      // take off.
      if (btrace_insn_get_error(&insn) == 0) --insns;
      gaps = bt->ngaps;
    }
    printf_unpaged(zek_stdout,
                   "Recorded %u instructions in %u functions (%u gaps) for thread %s (%s).\n",
                   insns, calls, gaps, thread_id_text(tp), top_target_pid_to_str(tp->ptid).c_str());
    if (bt->replay)
      printf_unpaged(zek_stdout, "Replay in progress.  At instruction %u.\n",
                     btrace_insn_number(bt->replay.get()));
  }

  bool record_is_replaying(ptid_t ptid) override { return any_replaying(ptid); }
  // Going backwards means replay even for a thread that is live now.
  bool record_will_replay(ptid_t ptid, int dir) override {
    return dir == EXEC_REVERSE || record_is_replaying(ptid);
  }
  void record_stop_replaying() override {
    for (thread_info *tp : live_threads(minus_one_ptid))
      if (btrace_is_replaying(tp)) stop_replaying(tp);
  }

  void goto_record_begin() override {
    thread_info *tp = require_btrace_thread();
    btrace_insn_iterator it;
    btrace_insn_begin(&it, btrace_info(tp));
    // The trace may begin with gaps, and a replay position has to be an instruction.
    while (btrace_insn_get(&it) == nullptr)
      if (btrace_insn_next(&it, 1) == 0) raise_error("No trace.");
    set_replay_position(tp, &it);
  }
  void goto_record_end() override {
    thread_info *tp = require_btrace_thread();
    // The end of the record is the live position, so this leaves replay altogether.
    set_replay_position(tp, nullptr);
  }
  void goto_record(ULONGEST insn) override {
    thread_info *tp = require_btrace_thread();
    // Tested before the cast below would cut the number to 32 bits and find some other
    // instruction.
    if (insn > 0xffffffffull) raise_error("Instruction number out of range.");
    btrace_insn_iterator it;
    // Gaps have numbers too, so a number that is found may still have no instruction behind it.
    if (!btrace_find_insn_by_number(&it, btrace_info(tp), static_cast<unsigned>(insn)) ||
        btrace_insn_get(&it) == nullptr)
      raise_error("No such instruction.");
    set_replay_position(tp, &it);
  }

  void insn_history(int size, zek_disassembly_flags flags) override {
    insn_history_window(size, flags);
  }
  void insn_history_from(ULONGEST from, int size, zek_disassembly_flags flags) override {
    ULONGEST low = 0, high = 0;
    history_from(from, size, "Bad record instruction-history-size.", &low, &high);
    insn_history_between(low, high, flags);
  }
  void insn_history_range(ULONGEST from, ULONGEST to, zek_disassembly_flags flags) override {
    insn_history_between(from, to, flags);
  }
  void call_history(int size, unsigned flags) override { call_history_window(size, flags); }
  void call_history_from(ULONGEST from, int size, unsigned flags) override {
    ULONGEST low = 0, high = 0;
    history_from(from, size, "Bad record function-call-history-size.", &low, &high);
    call_history_between(low, high, flags);
  }
  void call_history_range(ULONGEST from, ULONGEST to, unsigned flags) override {
    call_history_between(from, to, flags);
  }

  const frame_unwind *get_unwinder() override { return &record_btrace_frame_unwind; }
  const frame_unwind *get_tailcall_unwinder() override {
    return &record_btrace_tailcall_frame_unwind;
  }
  void prepare_to_generate_core() override { state().generating_core = true; }
  void done_generating_core() override { state().generating_core = false; }

  // May be called from both stop_recording and shutdown; the second call finds the flag cleared
  // and does nothing.
  static void detach_thread_observer() {
    if (!state().observing) return;
    dprintf1("detach thread observer\n");
    zek::observers::events.new_thread.remove_observer(state().new_thread_token);
    state().observing = false;
  }
};

// One object for the whole run, as the target stack holds a pointer to it.
record_btrace_target &the_target() {
  static record_btrace_target t;
  return t;
}

void attach_thread_observer() {
  if (state().observing) return;
  dprintf1("attach thread observer\n");
  zek::observers::events.new_thread.add_observer(
      [](thread_info *tp) {
        // A thread that cannot be traced costs a warning only. The error must not leave the
        // notification, where it would disturb the creation of the thread.
        try {
          btrace_enable(tp, &state().conf);
        } catch (const zek_exception_error &ex) {
          report_warning("%s", ex.what());
        }
      },
      &state().new_thread_token);
  state().observing = true;
}

// Enables tracing thread by thread and pushes the target only when all have succeeded, so a failed
// start leaves no record target behind.
void record_btrace_open(const char *args, int) {
  dprintf1("open\n");
  record_check_not_recording();
  if (!target_supplies_execution_current()) raise_error("The program is not being run.");
  bool listed = args != nullptr && *args != '\0';
  std::vector<thread_info *> enabled;
  try {
    for (thread_info *tp : live_threads(minus_one_ptid)) {
      // The argument lists global thread numbers; without one, all live threads are taken.
      if (listed && !number_in_list(args, tp->global_num)) continue;
      btrace_enable(tp, &state().conf);
      enabled.push_back(tp);
    }
  } catch (...) {
    // Undoes what was done so far. A failure to disable one thread is swallowed so that the others
    // still get their turn, and the rethrow below passes on the original error.
    for (thread_info *tp : enabled) {
      try {
        btrace_disable(tp);
      } catch (const zek_exception_error &) {
      }
    }
    throw;
  }
  record_btrace_push_target();
}

void start_with_format(btrace_format format, const char *args, int from_tty) {
  if (args != nullptr && *args != '\0') raise_error("Invalid argument.");
  // Set before the command runs, as record_btrace_open takes the format from here. After a failure
  // it returns to none, so that no format seems chosen.
  state().conf.format = format;
  try {
    execute_command("target record-btrace", from_tty);
  } catch (...) {
    state().conf.format = BTRACE_FORMAT_NONE;
    throw;
  }
}

void record_btrace_bts_command(const char *args, int from_tty) {
  start_with_format(BTRACE_FORMAT_BTS, args, from_tty);
}

void record_btrace_pt_command(const char *args, int from_tty) {
  start_with_format(BTRACE_FORMAT_PT, args, from_tty);
}

void record_btrace_command(const char *args, int from_tty) {
  if (args != nullptr && *args != '\0') raise_error("Invalid argument.");
  // Tries the PT format first and falls back to BTS on an error. The first error is not shown; if
  // the second attempt fails as well, that error reaches the user.
  try {
    start_with_format(BTRACE_FORMAT_PT, args, from_tty);
  } catch (const zek_exception_error &) {
    start_with_format(BTRACE_FORMAT_BTS, args, from_tty);
  }
}

void show_replay_memory_access(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_unpaged(file, "Replay memory access is %s.\n", value);
}

void set_record_btrace_command(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"set record btrace\" must be followed by an appropriate subcommand.\n");
  print_help_list(&state().set_list, "set record btrace ", class_none, zek_stdout);
}

void show_record_btrace_command(const char *, int from_tty) {
  show_settings_list(&state().show_list, from_tty, "");
}

void set_bts_command(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"set record btrace bts\" must be followed by an appropriate subcommand.\n");
  print_help_list(&state().set_bts_list, "set record btrace bts ", class_none, zek_stdout);
}

void show_bts_command(const char *, int from_tty) {
  show_settings_list(&state().show_bts_list, from_tty, "");
}

void set_pt_command(const char *, int) {
  printf_unpaged(zek_stdout,
                 "\"set record btrace pt\" must be followed by an appropriate subcommand.\n");
  print_help_list(&state().set_pt_list, "set record btrace pt ", class_none, zek_stdout);
}

void show_pt_command(const char *, int from_tty) {
  show_settings_list(&state().show_pt_list, from_tty, "");
}

void show_bts_buffer_size(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_unpaged(file, "The record/replay bts buffer size is %s.\n", value);
}

void show_pt_buffer_size(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_unpaged(file, "The record/replay pt buffer size is %s.\n", value);
}

void no_trailing(const char *args) {
  if (args != nullptr && *args != '\0') raise_error("Trailing junk: '%s'.", args);
}

void set_cpu_auto_command(const char *args, int) {
  // The argument is checked first, so a mistyped command leaves the setting unchanged.
  no_trailing(args);
  state().cpu_state = btrace_module_state::cpu_auto;
}

void set_cpu_none_command(const char *args, int) {
  no_trailing(args);
  state().cpu_state = btrace_module_state::cpu_none;
}

void set_cpu_command(const char *args, int) {
  const char *text = args != nullptr ? args : "";
  unsigned family = 0, model = 0, stepping = 0;
  int l1 = 0, l2 = 0;
  // The %n conversions store how many characters were read and do not count as matches. "intel:
  // 6/62" gives 2 matches with l1 at 11, and "intel: 6/62/4" gives 3 with l2 at 13. A nonzero
  // character at that index is trailing junk, as in "intel: 6/62x".
  int matches = std::sscanf(text, "intel: %u/%u%n/%u%n", &family, &model, &l1, &stepping, &l2);
  if (matches == 3) {
    if (text[l2] != '\0') raise_error("Trailing junk: '%s'.", text + l2);
  } else if (matches == 2) {
    if (text[l1] != '\0') raise_error("Trailing junk: '%s'.", text + l1);
    stepping = 0;
  } else {
    raise_error("Bad format.  See \"help set record btrace cpu\".");
  }
  // The limits are those of the 16-bit and 8-bit fields below, which would cut off larger values.
  // All checks come before the first assignment, so a refused command keeps the cpu set before.
  if (family > 0xffff) raise_error("Cpu family too big.");
  if (model > 0xff) raise_error("Cpu model too big.");
  if (stepping > 0xff) raise_error("Cpu stepping too big.");
  btrace_module_state &s = state();
  s.cpu.vendor = CV_INTEL;
  s.cpu.family = static_cast<uint16_t>(family);
  s.cpu.model = static_cast<uint8_t>(model);
  s.cpu.stepping = static_cast<uint8_t>(stepping);
  s.cpu_state = btrace_module_state::cpu_given;
}

void show_cpu_command(const char *args, int) {
  no_trailing(args);
  btrace_module_state &s = state();
  switch (s.cpu_state) {
    case btrace_module_state::cpu_auto:
      printf_unpaged(zek_stdout, "btrace cpu is 'auto'.\n");
      return;
    case btrace_module_state::cpu_none:
      printf_unpaged(zek_stdout, "btrace cpu is 'none'.\n");
      return;
    case btrace_module_state::cpu_given:
      if (s.cpu.vendor != CV_INTEL) break;
      // A stepping of zero is not shown, so "intel: 6/62/0" reads back as "intel: 6/62".
      if (s.cpu.stepping == 0)
        printf_unpaged(zek_stdout, "btrace cpu is 'intel: %u/%u'.\n", s.cpu.family, s.cpu.model);
      else
        printf_unpaged(zek_stdout, "btrace cpu is 'intel: %u/%u/%u'.\n", s.cpu.family, s.cpu.model,
                       s.cpu.stepping);
      return;
  }
  raise_error("Internal error: bad cpu state.");
}

}  // namespace

// The common end of starting a recording and of taking one up again at a connection. The observer
// is attached before observers are told of the change, so threads created from then on are traced.
// The handler is made once and kept if it exists already.
void record_btrace_push_target() {
  attach_thread_observer();
  push_target_onto_stack(&the_target());
  if (state().event_handler == nullptr)
    state().event_handler =
        new_async_event_handler(record_btrace_handle_async_inferior_event, nullptr);
  state().generating_core = false;
  zek::observers::events.record_changed.notify(current_inferior(), 1, "btrace",
                                               btrace_format_short_string(state().conf.format));
}

// Gives a thread trace data that already exists, without enabling anything; it is used when
// connecting to a remote target that is tracing already.
void record_btrace_adopt_thread(thread_info *tp, btrace_target_info *tinfo) {
  btrace_info(tp)->target = tinfo;
}

const btrace_cpu *record_btrace_cpu() { return record_btrace_get_cpu(); }

const btrace_function *btrace_get_frame_function(frame_info *frame) {
  return frame_function(frame);
}

void _initialize_record_btrace() {
  static bool done = false;
  // A second call would register the target and all commands twice.
  if (done) return;
  done = true;
  reset_conf(state().conf);
  // Static, as the hook goes on using the object after this function has returned.
  static class : public btrace_recorder_interface {
    void reopen_at_connection(remote_target &remote) override {
      reopen_btrace_at_connection(remote, record_btrace_push_target, record_btrace_adopt_thread);
    }
  } recorder;
  install_hooks<btrace_recorder_interface>(recorder);
  _initialize_btrace_maint();
  register_target_type(btrace_identity, record_btrace_open);
  btrace_module_state &s = state();
  cmd_list_element *c = add_prefix_command("btrace", class_obscure, record_btrace_command,
                                           "Start branch trace recording.", &s.record_btrace_list,
                                           "record btrace ", 1, record_cmdlist());
  add_alias_cmd("b", c, class_obscure, 1, record_cmdlist());
  c = add_command("bts", class_obscure, record_btrace_bts_command,
                  "Start branch trace recording in Branch Trace Store (BTS) format.\n\n"
                  "The processor stores a from/to record for each branch into a cyclic buffer.\n"
                  "This format may not be available on all processors.",
                  &s.record_btrace_list);
  // The format commands are also added directly below "record", so "record bts" works like "record
  // btrace bts".
  add_alias_cmd("bts", c, class_obscure, 1, record_cmdlist());
  c = add_command("pt", class_obscure, record_btrace_pt_command,
                  "Start branch trace recording in Intel Processor Trace format.\n\n"
                  "This format may not be available on all processors.",
                  &s.record_btrace_list);
  add_alias_cmd("pt", c, class_obscure, 1, record_cmdlist());
  add_prefix_command("btrace", class_support, set_record_btrace_command, "Set record options.",
                     &s.set_list, "set record btrace ", 0, set_record_cmdlist());
  add_prefix_command("btrace", class_support, show_record_btrace_command, "Show record options.",
                     &s.show_list, "show record btrace ", 0, show_record_cmdlist());
  // Offers exactly the strings whose addresses xfer_partial compares with.
  add_setshow_enum_setting(
      "replay-memory-access", class_support, replay_memory_access_types, &s.replay_memory_access,
      "Set what memory accesses are allowed during replay.",
      "Show what memory accesses are allowed during replay.",
      "Default is READ-ONLY.\n\nThe btrace record target does not trace data.\n"
      "The memory therefore corresponds to the live target and not to the current replay "
      "position.\n\nWhen READ-ONLY, allow accesses to read-only memory during replay.\n"
      "When READ-WRITE, allow accesses to read-only and read-write memory during replay.",
      nullptr, show_replay_memory_access, &s.set_list, &s.show_list);
  add_prefix_command("bts", class_support, set_bts_command, "Set record btrace bts options.",
                     &s.set_bts_list, "set record btrace bts ", 0, &s.set_list);
  add_prefix_command("bts", class_support, show_bts_command, "Show record btrace bts options.",
                     &s.show_bts_list, "show record btrace bts ", 0, &s.show_list);
  // Writes straight into the configuration that record_btrace_open and the observer of new threads
  // pass on, so a new size counts for threads enabled afterwards.
  add_setshow_uinteger_setting(
      "buffer-size", class_support, &s.conf.bts_size, "Set the record/replay bts buffer size.",
      "Show the record/replay bts buffer size.",
      "When starting recording request a trace buffer of this size.  The actual buffer size "
      "may differ from the requested size.  Use \"info record\" to see the actual buffer "
      "size.\n\nBigger buffers allow longer recording but also take more time to process the "
      "recorded execution trace.\n\nThe trace buffer size may not be changed while recording.",
      nullptr, show_bts_buffer_size, &s.set_bts_list, &s.show_bts_list);
  add_prefix_command("pt", class_support, set_pt_command, "Set record btrace pt options.",
                     &s.set_pt_list, "set record btrace pt ", 0, &s.set_list);
  add_prefix_command("pt", class_support, show_pt_command, "Show record btrace pt options.",
                     &s.show_pt_list, "show record btrace pt ", 0, &s.show_list);
  add_setshow_uinteger_setting(
      "buffer-size", class_support, &s.conf.pt_size, "Set the record/replay pt buffer size.",
      "Show the record/replay pt buffer size.",
      "Bigger buffers allow longer recording but also take more time to process the recorded "
      "execution.\nThe actual buffer size may differ from the requested size.  Use \"info "
      "record\" to see the actual buffer size.",
      nullptr, show_pt_buffer_size, &s.set_pt_list, &s.show_pt_list);
  add_prefix_command(
      "cpu", class_support, set_cpu_command,
      "Set the cpu to be used for trace decode.\n\n"
      "The format is \"VENDOR:IDENTIFIER\" or \"none\" or \"auto\" (default).\n"
      "For vendor \"intel\" the format is \"FAMILY/MODEL[/STEPPING]\".\n\n"
      "When decoding branch trace, enable errata workarounds for the specified cpu.\n"
      "The default is \"auto\", which uses the cpu on which the trace was recorded.\n"
      "When ZEK does not support that cpu, this option can be used to enable\n"
      "workarounds for a similar cpu that ZEK supports.\n\n"
      "When set to \"none\", errata workarounds are disabled.",
      &s.set_cpu_list, "set record btrace cpu ", 1, &s.set_list);
  add_command("auto", class_support, set_cpu_auto_command,
              "Automatically determine the cpu to be used for trace decode.", &s.set_cpu_list);
  add_command("none", class_support, set_cpu_none_command,
              "Do not enable errata workarounds for trace decode.", &s.set_cpu_list);
  add_command("cpu", class_support, show_cpu_command, "Show the cpu to be used for trace decode.",
              &s.show_list);
}

void _install_record_btrace() {
  // Returns the settings to their initial values and leaves the command lists alone. The handler
  // is deleted too, and record_btrace_push_target makes a new one when the pointer is null.
  register_session_reset([] {
    btrace_module_state &s = state();
    reset_conf(s.conf);
    s.replay_memory_access = replay_memory_access_read_only;
    s.direction = EXEC_FORWARD;
    s.generating_core = false;
    s.cpu_state = btrace_module_state::cpu_auto;
    s.cpu = btrace_cpu{};
    if (s.event_handler != nullptr) delete_async_event_handler(&s.event_handler);
  });
}
