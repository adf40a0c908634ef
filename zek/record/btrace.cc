// The branch-trace history: segments computed from Branch Trace Store
// blocks, gaps bridged where the call stacks on both sides agree, the
// iterators, and the fetch that reads only the delta when it can.
#include "zek/record/btrace.h"

#include <algorithm>
#include <cstdarg>
#include <climits>
#include <cstring>
#include <map>
#include <string>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/disasm.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/record/record.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/warnings.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Keeps a branch-trace history per thread and turns recorded address blocks into a flat list of
// function segments. A fetch reads blocks from the target, stitches a delta onto the last known
// instruction, then walks the blocks instruction by instruction, and the class of the previous
// instruction decides whether the next one opens a call, return, tail call or switch. Segments
// refer to each other by 1-based number, with 0 for none, because the vector holding them moves as
// it grows. Unreadable stretches become gap segments, which are bridged afterwards by comparing
// the call stacks on both sides. Instruction and call iterators then step over the finished list
// by index.
constexpr char zek_source_file[] = "zek/record/btrace.cc";

// A block is walked instruction by instruction; one that would take more
// than this many is cut as an overflow gap rather than grow the history
// without bound on a stub's word.
constexpr unsigned long max_block_insns = 1ul << 20;
// The whole trace is bounded too, so that many long blocks cannot add up
// to more history than the program could have recorded.
constexpr unsigned long max_trace_insns = 1ul << 22;

struct btrace_module {
  // Keyed by raw thread pointer, so an entry has to go when its thread exits. The unique_ptr keeps
  // each record at a fixed address while the map changes.
  std::map<thread_info *, std::unique_ptr<btrace_thread_info>> threads;
  // Not owned. Null selects the default lookup, which asks the symbol tables and the target
  // architecture.
  const btrace_code_lookup *lookup = nullptr;
};

// A function-local static, so the record is built on first use and does not depend on the order in
// which other globals are initialized.
btrace_module &module() {
  static btrace_module m;
  return m;
}

const btrace_code_lookup &lookup() {
  const btrace_code_lookup *l = module().lookup;
  return l != nullptr ? *l : btrace_default_lookup();
}

// Declared apart from its definition so that the format attribute applies and the compiler checks
// the arguments. The text is built only when record debugging is on, though callers still evaluate
// their arguments.
void dprintf1(const char *fmt, ...) ZEK_PRINTF(1, 2);
void dprintf1(const char *fmt, ...) {
  if (record_debug() == 0) return;
  va_list args;
  va_start(args, fmt);
  std::string text = vprintf_to_string(fmt, args);
  va_end(args);
  printf_unpaged(zek_stdlog, "[btrace] %s", text.c_str());
}

// The returned pointer is into BUF, so the caller's string must outlive its use and must not be
// changed meanwhile.
const char *thread_text(thread_info *tp, std::string *buf) {
  *buf = printf_to_string("%s (%s)", thread_id_text(tp), top_target_pid_to_str(tp->ptid).c_str());
  return buf->c_str();
}

const char *paddr(CORE_ADDR a) { return prefixed_hex_string(a); }

// Segments are numbered from 1.
btrace_function *segment(btrace_thread_info *bt, unsigned number) {
  // Number 0 is the "no segment" link, so walks along up, prev or next end here with null. The
  // pointer returned is into the vector and is invalid once another segment is appended.
  if (number == 0 || number > bt->functions.size()) return nullptr;
  return &bt->functions[number - 1];
}

// A gap holds no instructions but takes up one instruction number, so it can be listed and stepped
// onto. A gap at number 11 makes the next segment start at 12.
unsigned insn_count(const btrace_function &f) {
  return f.errcode != 0 ? 1u : static_cast<unsigned>(f.insn.size());
}

const char *fun_name(const btrace_function *f) {
  if (f->sym != nullptr) return symbol_source_name(f->sym);
  if (f->msym != nullptr) return msymbol_print_name(f->msym);
  return "<unknown>";
}

const char *fun_file(const btrace_function *f) {
  if (f->sym != nullptr && f->sym->sym_symtab != nullptr) return f->sym->sym_symtab->filename;
  return "<unknown>";
}

void ftrace_debug(const btrace_function *f, const char *prefix) {
  if (record_debug() == 0) return;
  // The range is half open, and a gap prints as an empty one, since this uses the stored
  // instructions and not the one number the gap occupies.
  unsigned begin = f->insn_offset, end = begin + static_cast<unsigned>(f->insn.size());
  dprintf1("[ftrace] %s: fun = %s, file = %s, level = %d, insn = [%u; %u)\n", prefix, fun_name(f),
           fun_file(f), f->level, begin, end);
}

// ---------------------------------------------------------------------------
// Building segments.

struct ftrace {
  btrace_thread_info *bt;
  // Receives the segment number of each gap made, in trace order. The caller owns the vector and
  // reads it even when the walk is cut short by an exception.
  std::vector<unsigned> *gaps;
};

// Appends a segment that follows the last one at the same level, with no caller set. Offsets
// continue from the previous segment: one at offset 5 with 3 instructions puts the next at 8.
// Appending may move the vector, so segment pointers obtained before this call must be looked up
// again by number.
btrace_function *ftrace_new_function(btrace_thread_info *bt, minimal_symbol *mfun, symbol *fun) {
  btrace_function f;
  f.msym = mfun;
  f.sym = fun;
  if (bt->functions.empty()) {
    f.number = 1;
    f.insn_offset = 1;
    f.level = 0;
  } else {
    // This reference into the vector is used up before the push_back below, which could invalidate
    // it.
    const btrace_function &prev = bt->functions.back();
    f.number = prev.number + 1;
    f.level = prev.level;
    f.insn_offset = prev.insn_offset + insn_count(prev);
  }
  bt->functions.push_back(std::move(f));
  return &bt->functions.back();
}

void ftrace_update_caller(btrace_function *bfun, btrace_function *caller, unsigned flags) {
  bfun->up = caller != nullptr ? caller->number : 0;
  bfun->flags = flags;
}

// One call of a function may be split into several segments, linked by prev and next. They must
// agree on caller and flags, so the change is carried along the chain in both directions from
// BFUN.
void ftrace_fixup_caller(btrace_thread_info *bt, btrace_function *bfun, btrace_function *caller,
                         unsigned flags) {
  unsigned prev = bfun->prev, next = bfun->next;
  ftrace_update_caller(bfun, caller, flags);
  for (btrace_function *p = segment(bt, prev); p != nullptr; p = segment(bt, p->prev))
    ftrace_update_caller(p, caller, flags);
  for (btrace_function *n = segment(bt, next); n != nullptr; n = segment(bt, n->next))
    ftrace_update_caller(n, caller, flags);
}

// Two null names count as equal, while one null name against a real one counts as different.
bool names_differ(const char *a, const char *b) {
  return a != nullptr && b != nullptr ? std::strcmp(a, b) != 0 : a != b;
}

const char *symbol_file(const symbol *s) {
  return s->sym_symtab != nullptr ? symtab_fullname(s->sym_symtab) : nullptr;
}

// The search starts with BFUN itself and follows the up links, tail-call links included, so the
// innermost matching segment wins.
btrace_function *ftrace_find_caller(btrace_thread_info *bt, btrace_function *bfun,
                                    minimal_symbol *mfun, symbol *fun) {
  for (; bfun != nullptr; bfun = segment(bt, bfun->up))
    if (!ftrace_function_switched(bfun, mfun, fun)) return bfun;
  return nullptr;
}

// The real caller, past tail calls.
btrace_function *ftrace_get_caller(btrace_thread_info *bt, btrace_function *bfun) {
  // Tail-call links are stepped over until a segment is reached whose up link is of another kind,
  // and that link's target is the answer. If f tail-called g, and main called f, the caller of g
  // is main.
  for (; bfun != nullptr; bfun = segment(bt, bfun->up))
    if ((bfun->flags & BFUN_UP_LINKS_TO_TAILCALL) == 0) return segment(bt, bfun->up);
  return nullptr;
}

btrace_function *ftrace_new_call(btrace_thread_info *bt, minimal_symbol *mfun, symbol *fun) {
  // The number is taken, not a pointer, because appending the new segment may move the one that
  // made the call.
  unsigned caller = bt->functions.back().number;
  btrace_function *f = ftrace_new_function(bt, mfun, fun);
  f->up = caller;
  f->level += 1;
  ftrace_debug(f, "new call");
  return f;
}

// Built like a call, one level deeper, but the flag marks the link so that ftrace_get_caller
// passes over it and a later return can skip straight to the real caller.
btrace_function *ftrace_new_tailcall(btrace_thread_info *bt, minimal_symbol *mfun, symbol *fun) {
  unsigned caller = bt->functions.back().number;
  btrace_function *f = ftrace_new_function(bt, mfun, fun);
  f->up = caller;
  f->level += 1;
  f->flags |= BFUN_UP_LINKS_TO_TAILCALL;
  ftrace_debug(f, "new tail call");
  return f;
}

// Control reached another function without a call, return or recognized jump. The new segment
// keeps the caller, flags and level of the one before, so the call stack is left as it was.
btrace_function *ftrace_new_switch(btrace_thread_info *bt, minimal_symbol *mfun, symbol *fun) {
  unsigned up = bt->functions.back().up, flags = bt->functions.back().flags;
  btrace_function *f = ftrace_new_function(bt, mfun, fun);
  f->up = up;
  f->flags = flags;
  ftrace_debug(f, "new switch");
  return f;
}

btrace_function *ftrace_new_return(btrace_thread_info *bt, minimal_symbol *mfun, symbol *fun) {
  // Only the number survives the append. The previous segment is looked up again afterwards, and
  // both pointers then stay valid because nothing more is appended here.
  unsigned prev_number = bt->functions.back().number;
  btrace_function *bfun = ftrace_new_function(bt, mfun, fun);
  btrace_function *prev = segment(bt, prev_number);
  btrace_function *caller = ftrace_find_caller(bt, segment(bt, prev->up), mfun, fun);
  // The function returned to is already on the call stack, so the new segment continues it: they
  // are linked as parts of one call and share level, caller and flags. The up links of the segment
  // just left stay unchanged.
  if (caller != nullptr) {
    zek_assert_as(caller->next == 0, "caller->next == 0");
    caller->next = bfun->number;
    bfun->prev = caller->number;
    bfun->level = caller->level;
    bfun->up = caller->up;
    bfun->flags = caller->flags;
    ftrace_debug(bfun, "new return");
    return bfun;
  }
  // A caller whose last instruction is a call means the return went
  // somewhere we did not see called from.
  btrace_function *c = segment(bt, prev->up);
  for (; c != nullptr; c = segment(bt, c->up))
    if (c->errcode == 0 && !c->insn.empty() && c->insn.back().iclass == BTRACE_INSN_CALL) break;
  if (c == nullptr) {
    // Nobody up the chain made a recorded call, so the trace began inside these functions and the
    // return leaves them all. The new segment goes one level below the outermost one and becomes
    // its caller. If tracing starts in foo at level 0 and returns to main, main gets level -1 and
    // foo's up link names main.
    btrace_function *top = prev;
    while (segment(bt, top->up) != nullptr) top = segment(bt, top->up);
    bfun->level = top->level - 1;
    ftrace_fixup_caller(bt, top, bfun, BFUN_UP_LINKS_TO_RET);
    ftrace_debug(bfun, "new return - no caller");
  } else {
    // The chain does hold a recorded call, but not from this function. Only the segment just left
    // is attached to the new one. The other recorded callers keep their links.
    bfun->level = prev->level - 1;
    ftrace_update_caller(prev, bfun, BFUN_UP_LINKS_TO_RET);
    ftrace_debug(bfun, "new return - unknown caller");
  }
  return bfun;
}

btrace_function *ftrace_new_gap(ftrace &ft, int errcode) {
  btrace_thread_info *bt = ft.bt;
  btrace_function *f;
  // Stitching can leave the last segment without instructions. It is turned into the gap instead
  // of appending after it, as a segment that is neither a gap nor filled would trip the iterators'
  // assertions.
  if (!bt->functions.empty() && bt->functions.back().insn.empty() &&
      bt->functions.back().errcode == 0)
    f = &bt->functions.back();
  else
    f = ftrace_new_function(bt, nullptr, nullptr);
  f->errcode = errcode;
  ft.gaps->push_back(f->number);
  ftrace_debug(f, "new gap");
  return f;
}

bool starts_with(const char *s, const char *prefix) {
  return s != nullptr && std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// Unlike fun_name this gives null for an unknown function, so the name tests below simply fail
// instead of comparing placeholder text.
const char *print_name(const btrace_function *f) {
  if (f->sym != nullptr) return symbol_source_name(f->sym);
  if (f->msym != nullptr) return msymbol_print_name(f->msym);
  return nullptr;
}

// Returns the segment the instruction at PC belongs to, appending one if needed. The decision
// rests on the last recorded instruction, so the caller must add each instruction to the returned
// segment before asking about the next. After a gap a fresh segment starts with no caller, and
// bridging may supply one later.
btrace_function *ftrace_update_function(btrace_thread_info *bt, CORE_ADDR pc, minimal_symbol *mfun,
                                        symbol *fun) {
  if (bt->functions.empty() || bt->functions.back().errcode != 0)
    return ftrace_new_function(bt, mfun, fun);
  btrace_function *bfun = &bt->functions.back();
  if (!bfun->insn.empty()) {
    btrace_insn last = bfun->insn.back();
    switch (last.iclass) {
      case BTRACE_INSN_RETURN: {
        const char *name = print_name(bfun);
        // The dynamic linker's resolver uses a return instruction to enter the function it has
        // resolved. Taken as a return, this would unwind the stack wrongly, so it is recorded as a
        // tail call.
        if (name != nullptr && std::strcmp(name, "_dl_runtime_resolve") == 0)
          return ftrace_new_tailcall(bt, mfun, fun);
        return ftrace_new_return(bt, mfun, fun);
      }
      case BTRACE_INSN_JUMP: {
        CORE_ADDR start = lookup().function_start(pc);
        // A jump to the first instruction of a function is a tail call, even when it is the same
        // function, as in a self-recursive tail call.
        if (start == pc) return ftrace_new_tailcall(bt, mfun, fun);
        // The unwinder jumps into the frame that handles an exception. When the target is already
        // among the callers this is a return to it, and the frames between are left behind.
        if (starts_with(print_name(bfun), "_Unwind_") &&
            ftrace_find_caller(bt, segment(bt, bfun->up), mfun, fun) != nullptr)
          return ftrace_new_return(bt, mfun, fun);
        // A start of 0 means the function's bounds are unknown, so the entry test above could not
        // decide. A change of function is then enough to call it a tail call.
        if (start == 0 && ftrace_function_switched(bfun, mfun, fun))
          return ftrace_new_tailcall(bt, mfun, fun);
        break;
      }
      case BTRACE_INSN_CALL:
        // A call to the very next instruction is a common way to read the program counter and
        // opens no function. With a 5-byte call at 0x1000, arriving at 0x1005 makes no new call
        // segment, while any other address does.
        if (pc != last.pc + last.size) return ftrace_new_call(bt, mfun, fun);
        break;
      case BTRACE_INSN_OTHER:
        break;
    }
  }
  if (ftrace_function_switched(bfun, mfun, fun)) {
    if (record_debug() != 0)
      dprintf1("[ftrace] switching from %s in %s at %s\n",
               bfun->insn.empty() ? "<nil>" : paddr(bfun->insn.back().pc), fun_name(bfun),
               fun_file(bfun));
    return ftrace_new_switch(bt, mfun, fun);
  }
  return bfun;
}

// Shifts BFUN and each later segment in trace order, not just those linked to it, so relative
// levels after that point are preserved.
void ftrace_fixup_level(btrace_thread_info *bt, btrace_function *bfun, int adjustment) {
  if (adjustment == 0) return;
  dprintf1("[ftrace] fixup level (%+d)\n", adjustment);
  for (unsigned n = bfun->number; n <= bt->functions.size(); ++n)
    bt->functions[n - 1].level += adjustment;
}

void ftrace_compute_global_level_offset(btrace_thread_info *bt) {
  if (bt->functions.empty()) return;
  size_t count = bt->functions.size();
  const btrace_function &last = bt->functions.back();
  // A lone trailing instruction is where the thread stands now and has not been executed yet, so
  // its segment does not influence the lowest level.
  if (last.errcode == 0 && last.insn.size() == 1) --count;
  int level = INT_MAX;
  for (size_t i = 0; i < count; ++i) level = std::min(level, bt->functions[i].level);
  if (level == INT_MAX) level = 0;
  dprintf1("[ftrace] setting global level offset: %d\n", -level);
  // Stores what must be added to bring the lowest level to 0. Levels 0, 1 and -1 give an offset of
  // 1, and so 1, 2 and 0 once it is added.
  bt->level = -level;
}

// Joins two segments as parts of the same call across a gap. Neither may be joined on this side
// already. Levels are aligned first, because the caller fixes below compare and shift them.
void ftrace_connect_bfun(btrace_thread_info *bt, btrace_function *prev, btrace_function *next) {
  dprintf1("[ftrace] connecting...\n");
  zek_assert_as(prev->next == 0, "prev->next == 0");
  zek_assert_as(next->prev == 0, "next->prev == 0");
  prev->next = next->number;
  next->prev = prev->number;
  if (prev->level != next->level) ftrace_fixup_level(bt, next, prev->level - next->level);
  // When just one side knows its caller, the other side and its linked segments take it over. If
  // neither does, nothing is changed.
  if (prev->up == 0) {
    if (btrace_function *up = segment(bt, next->up)) {
      dprintf1("[ftrace] using next's callers\n");
      ftrace_fixup_caller(bt, prev, up, next->flags);
    }
  } else if (next->up == 0) {
    if (btrace_function *up = segment(bt, prev->up)) {
      dprintf1("[ftrace] using prev's callers\n");
      ftrace_fixup_caller(bt, next, up, prev->flags);
    }
  } else if ((prev->flags & BFUN_UP_LINKS_TO_TAILCALL) != 0) {
    // Saved before the fixup overwrites them: NEXT takes PREV's tail-call chain as its callers,
    // and its own former caller is needed again at the top of that chain.
    unsigned next_up = next->up, next_flags = next->flags;
    dprintf1("[ftrace] adding prev's tail calls to next\n");
    ftrace_fixup_caller(bt, next, segment(bt, prev->up), prev->flags);
    for (btrace_function *p = segment(bt, prev->up); p != nullptr; p = segment(bt, p->up)) {
      // The chain ended without a real call, so no later pair of callers will be joined to restore
      // NEXT's former caller. It is attached here above the last tail caller, with its level moved
      // to one below it.
      if (p->up == 0) {
        dprintf1("[ftrace] fixing up link for tailcall chain\n");
        btrace_function *k = segment(bt, next_up);
        ftrace_fixup_caller(bt, p, k, next_flags);
        if (k != nullptr) ftrace_fixup_level(bt, k, p->level - k->level - 1);
        break;
      }
      // A real caller lies beyond this link. It is the next one ftrace_connect_backtrace visits,
      // so the remaining join is left to that step.
      if ((p->flags & BFUN_UP_LINKS_TO_TAILCALL) == 0) {
        dprintf1("[ftrace] will fix up link in next iteration\n");
        break;
      }
    }
  }
}

void ftrace_connect_backtrace(btrace_thread_info *bt, btrace_function *lhs, btrace_function *rhs) {
  while (lhs != nullptr && rhs != nullptr) {
    zek_assert_as(!ftrace_function_switched(lhs, rhs->msym, rhs->sym),
                  "!ftrace_function_switched (lhs, rhs->msym, rhs->sym)");
    btrace_function *prev = lhs, *next = rhs;
    // Both callers are fetched before joining, since ftrace_connect_bfun rewrites the up links
    // this walk depends on.
    lhs = ftrace_get_caller(bt, lhs);
    rhs = ftrace_get_caller(bt, rhs);
    ftrace_connect_bfun(bt, prev, next);
  }
}

// Counts equal functions going up both stacks, tail callers skipped, until the shorter stack ends.
// One mismatch on the way makes the result 0, so a partial agreement does not count.
int ftrace_match_backtrace(btrace_thread_info *bt, btrace_function *lhs, btrace_function *rhs) {
  int matches = 0;
  for (; lhs != nullptr && rhs != nullptr; ++matches) {
    if (ftrace_function_switched(lhs, rhs->msym, rhs->sym)) return 0;
    lhs = ftrace_get_caller(bt, lhs);
    rhs = ftrace_get_caller(bt, rhs);
  }
  return matches;
}

bool ftrace_bridge_gap(btrace_thread_info *bt, btrace_function *lhs, btrace_function *rhs,
                       int min_matches) {
  dprintf1("[ftrace] checking gap at insn %u (req matches: %d)\n", rhs->insn_offset - 1,
           min_matches);
  // Every caller on the left is tried against every caller on the right. With stacks A, B, main
  // and C, B, main, the pair A and C scores 0, B and B scores 2 and main and main scores 1, so the
  // two B segments are joined. On a tie the pair found first, nearest the gap, is kept.
  int best = 0;
  btrace_function *best_l = nullptr, *best_r = nullptr;
  for (btrace_function *cand_l = lhs; cand_l != nullptr; cand_l = ftrace_get_caller(bt, cand_l))
    for (btrace_function *cand_r = rhs; cand_r != nullptr; cand_r = ftrace_get_caller(bt, cand_r)) {
      int matches = ftrace_match_backtrace(bt, cand_l, cand_r);
      if (best < matches) {
        best = matches;
        best_l = cand_l;
        best_r = cand_r;
      }
    }
  if (best < min_matches) return false;
  dprintf1("[ftrace] ..matches: %d\n", best);
  // Everything after the gap is moved so that the matched pair shares a level before the links are
  // made.
  ftrace_fixup_level(bt, rhs, best_l->level - best_r->level);
  ftrace_connect_backtrace(bt, best_l, best_r);
  return best > 0;
}

void btrace_bridge_gaps(btrace_thread_info *bt, std::vector<unsigned> *gaps) {
  dprintf1("bridge gaps\n");
  // The best evidence is used first: gaps with at least 5 matching frames are closed before 4 are
  // accepted, and so on down to 1. A closed gap lengthens the call stacks, which can give its
  // neighbours more matches, so each threshold repeats until a pass settles nothing.
  for (int min_matches = 5; min_matches > 0; --min_matches) {
    while (!gaps->empty()) {
      std::vector<unsigned> remaining;
      for (unsigned number : *gaps) {
        btrace_function *gap = segment(bt, number);
        btrace_function *lhs = segment(bt, gap->number - 1);
        // Skipped gaps are not put on the remaining list and so are dropped for good: one at the
        // start has nothing on its left, and in a run of gaps only the first is tried, with the
        // search on the right passing over the rest.
        if (lhs == nullptr || lhs->errcode != 0) continue;
        btrace_function *rhs = segment(bt, gap->number + 1);
        while (rhs != nullptr && rhs->errcode != 0) rhs = segment(bt, rhs->number + 1);
        if (rhs == nullptr) continue;
        if (!ftrace_bridge_gap(bt, lhs, rhs, min_matches)) remaining.push_back(number);
      }
      if (remaining.size() == gaps->size()) break;
      gaps->swap(remaining);
    }
    if (gaps->empty()) break;
  }
  // Joining may have shifted levels in the middle of the history, so the offset kept during the
  // walk is no longer reliable and is computed again over all segments.
  ftrace_compute_global_level_offset(bt);
}

void ftrace_warn(const char *what, const btrace_function *gap, CORE_ADDR pc) {
  // The number reported is that of the last instruction before the gap: a gap at number 11 is
  // reported at instruction 10.
  report_warning("Recorded trace may be %s at instruction %u (pc = %s).", what,
                 gap->insn_offset - 1, paddr(pc));
}

void btrace_compute_ftrace_bts(btrace_thread_info *bt, const std::vector<btrace_block> &blocks,
                               std::vector<unsigned> *gaps) {
  const btrace_code_lookup &code = lookup();
  ftrace ft{bt, gaps};
  // Continues from the lowest level of the existing history, recovered from its stored offset.
  // With no history INT_MAX stands for "none seen yet".
  int level = bt->functions.empty() ? INT_MAX : -bt->level;
  CORE_ADDR highest = code.highest_address ? code.highest_address() : ~CORE_ADDR{0};
  // Shared by all blocks of this call. Once it is used up, each block still to come adds an
  // overflow gap instead of being walked.
  unsigned long budget = max_trace_insns;
  // Blocks are stored newest first, so the walk runs from the back to reach them in the order of
  // execution. Index 0 is the block that ends at the current instruction.
  for (size_t blk = blocks.size(); blk-- > 0;) {
    const btrace_block &block = blocks[blk];
    CORE_ADDR pc = block.begin;
    // A block reaching past the address space is corrupt as it stands.
    bool impossible = block.end > highest;
    for (unsigned long walked = 0;; ++walked) {
      // Passing the end without meeting it means the block does not fall on instruction
      // boundaries. For a block from 0x100 to 0x106 with 4-byte instructions, the walk reaches
      // 0x108 and a gap is made. An impossible block yields a gap before any of it is read.
      if (block.end < pc || impossible || walked == max_block_insns || budget == 0) {
        ftrace_warn("corrupted", ftrace_new_gap(ft, BDE_BTS_OVERFLOW), pc);
        break;
      }
      // A long block is walked through target memory: let the user stop it.
      check_quit();
      minimal_symbol *mfun = code.msym_at(pc);
      symbol *fun = code.function_at(pc);
      if (mfun == nullptr && fun == nullptr) dprintf1("[ftrace] no symbol at %s\n", paddr(pc));
      btrace_function *bfun = ftrace_update_function(bt, pc, mfun, fun);
      // The newest block is left out here and handled at the bottom of the loop, so that its final
      // instruction, not yet executed, does not lower the level by itself.
      if (blk != 0) level = std::min(level, bfun->level);
      int size = 0;
      try {
        size = code.insn_length(pc);
      } catch (const zek_exception_error &) {
        // Code that cannot be read is given length 0. The instruction is still recorded and the
        // walk then ends in a gap, instead of the whole trace being lost.
        size = 0;
      }
      btrace_insn_class iclass = BTRACE_INSN_OTHER;
      try {
        iclass = code.classify(pc);
      } catch (const zek_exception_error &) {
        iclass = BTRACE_INSN_OTHER;
      }
      btrace_insn insn;
      insn.pc = pc;
      // Lengths that do not fit the byte-sized field are stored as 0, while the walk itself goes
      // on with the full value.
      insn.size = static_cast<uint8_t>(size > 0 && size < 256 ? size : 0);
      insn.iclass = iclass;
      bfun->insn.push_back(insn);
      --budget;
      // Tested before the length, because the last instruction of a block need not be stepped
      // over: an unknown length there makes no gap.
      if (pc == block.end) break;
      if (size <= 0) {
        ftrace_warn("incomplete", ftrace_new_gap(ft, BDE_BTS_INSN_SIZE), pc);
        break;
      }
      pc += static_cast<CORE_ADDR>(size);
      // Reached only after stepping past an instruction, so in the newest block a segment counts
      // once it holds an instruction other than the block's last.
      if (blk == 0) level = std::min(level, bt->functions.back().level);
    }
  }
  bt->level = level == INT_MAX ? 0 : -level;
}

// Prepares a delta so that it can be appended to the history, changing both. The oldest block of a
// delta is partial: its end is known but its begin is 0, and the last recorded instruction
// supplies it. False means the two do not fit and a full read is needed.
bool btrace_stitch_bts(btrace_data *data, btrace_thread_info *bt) {
  zek_assert_as(!bt->functions.empty(), "!btinfo->functions.empty ()");
  zek_assert_as(!data->blocks.empty(), "!btrace->blocks->empty ()");
  btrace_function &last = bt->functions.back();
  btrace_block &first_new = data->blocks.back();
  // With a gap at the end there is no known address to begin the partial block at, so that block
  // is dropped and the rest follows the gap.
  if (last.errcode != 0) {
    data->blocks.pop_back();
    return true;
  }
  zek_assert(!last.insn.empty());
  CORE_ADDR last_pc = last.insn.back().pc;
  // The only block ends where the history already ends, so the thread has not moved. Dropping it
  // leaves an empty delta and the history stays as it is.
  if (first_new.end == last_pc && data->blocks.size() == 1) {
    data->blocks.pop_back();
    return true;
  }
  dprintf1("stitching %s to %s\n", paddr(first_new.end), paddr(last_pc));
  if (first_new.end < last_pc) {
    report_warning("Error while trying to read delta trace.  Falling back to a full read.");
    return false;
  }
  // A stub's delta must start with the partial block; anything else is
  // not stitched and the trace is read anew.
  if (first_new.begin != 0) return false;
  first_new.begin = last_pc;
  dprintf1("pruning insn at %s for stitching\n", paddr(last_pc));
  // The completed block begins at this very instruction, so walking it records the instruction
  // again, and keeping the old copy would list it twice. Its segment may be empty until that walk
  // refills it.
  last.insn.pop_back();
  // If that was the entire history, it is cleared. Otherwise a failure at the start of the new
  // block would turn the emptied segment into a gap at the very beginning. LAST is no longer valid
  // after this.
  if (last.number == 1 && last.insn.empty()) btrace_clear_info(bt);
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------

const btrace_code_lookup &btrace_default_lookup() {
  static const btrace_code_lookup code{
      [](CORE_ADDR pc) -> minimal_symbol * {
        return minimal_symbol_at_pc_in_section_preferring(pc, nullptr, PREFER_TEXT).minsym;
      },
      [](CORE_ADDR pc) { return find_function_at_pc(pc); },
      [](CORE_ADDR pc) -> CORE_ADDR {
        CORE_ADDR start = 0;
        // 0 reports an unknown start, the value the jump case in ftrace_update_function tests for.
        if (!find_pc_partial_function(pc, nullptr, &start, nullptr)) return 0;
        return start;
      },
      [](CORE_ADDR pc) { return instruction_length(target_zekarch(), pc); },
      [](CORE_ADDR pc) {
        zekarch *arch = target_zekarch();
        // The first test that holds wins, so an instruction an architecture reports as both a call
        // and a jump is treated as a call.
        if (zekarch_insn_is_call(arch, pc)) return BTRACE_INSN_CALL;
        if (zekarch_insn_is_ret(arch, pc)) return BTRACE_INSN_RETURN;
        if (zekarch_insn_is_jump(arch, pc)) return BTRACE_INSN_JUMP;
        return BTRACE_INSN_OTHER;
      },
      [] {
        int bits = zekarch_addr_bit(target_zekarch());
        // A 32-bit architecture gives 0xffffffff. Widths of 64 and above are handled apart,
        // because shifting a 64-bit value by its full width is undefined.
        return bits > 0 && bits < 64 ? (CORE_ADDR{1} << bits) - 1 : ~CORE_ADDR{0};
      }};
  return code;
}

// Only the pointer is kept, so the table must outlive its use. Null goes back to the default
// lookup.
void btrace_set_lookup(const btrace_code_lookup *l) { module().lookup = l; }

// Creates an empty record on first request, so the result is not null. Queries that should leave
// no record behind use btrace_info_if_any.
btrace_thread_info *btrace_info(thread_info *tp) {
  auto &slot = module().threads[tp];
  if (!slot) slot = std::make_unique<btrace_thread_info>();
  return slot.get();
}

btrace_thread_info *btrace_info_if_any(thread_info *tp) {
  auto it = module().threads.find(tp);
  return it == module().threads.end() ? nullptr : it->second.get();
}

const btrace_function *btrace_segment(const btrace_thread_info *bt, unsigned number) {
  // The cast only lets the shared helper be reused. It modifies nothing, and the result is const
  // again.
  return segment(const_cast<btrace_thread_info *>(bt), number);
}

// Compares by name and file, not by pointer, and only what both sides have. A segment known only
// by its minimal symbol against code known only by its full symbol cannot be compared and counts
// as unchanged. Having a symbol on one side and none at all on the other counts as a switch.
bool ftrace_function_switched(const btrace_function *bfun, const minimal_symbol *mfun,
                              const symbol *fun) {
  const minimal_symbol *msym = bfun->msym;
  const symbol *sym = bfun->sym;
  if (mfun != nullptr && msym != nullptr && names_differ(mfun->linkage_name, msym->linkage_name))
    return true;
  if (fun != nullptr && sym != nullptr) {
    if (names_differ(fun->linkage_name, sym->linkage_name)) return true;
    const char *a = symbol_file(fun), *b = symbol_file(sym);
    if (a != nullptr && b != nullptr && std::strcmp(a, b) != 0) return true;
  }
  if ((msym != nullptr || sym != nullptr) && mfun == nullptr && fun == nullptr) return true;
  if (msym == nullptr && sym == nullptr && (mfun != nullptr || fun != nullptr)) return true;
  return false;
}

void btrace_compute_trace(btrace_thread_info *bt, const btrace_data *data, const btrace_cpu *cpu) {
  (void)cpu;
  dprintf1("compute ftrace\n");
  switch (data->format) {
    case BTRACE_FORMAT_NONE:
      return;
    case BTRACE_FORMAT_BTS: {
      std::vector<unsigned> gaps;
      try {
        btrace_compute_ftrace_bts(bt, data->blocks, &gaps);
      } catch (...) {
        // Reading can be interrupted by the user or by an error. The segments built so far stay,
        // so their gaps are counted and bridged before the exception continues, leaving a
        // consistent, shorter history.
        bt->ngaps += static_cast<unsigned>(gaps.size());
        if (!gaps.empty()) btrace_bridge_gaps(bt, &gaps);
        throw;
      }
      bt->ngaps += static_cast<unsigned>(gaps.size());
      if (!gaps.empty()) btrace_bridge_gaps(bt, &gaps);
      return;
    }
    case BTRACE_FORMAT_PT:
      // The data can be read and kept, but no decoder turns it into a
      // history: an ordinary error, not a broken invariant.
      raise_error("Intel Processor Trace support was disabled at compile time.");
  }
  raise_internal_error(zek_source_file, __LINE__, "Unkown branch trace format.");
}

// True means DATA, possibly now empty, can be appended to the history. False tells btrace_fetch to
// discard the history and read everything.
bool btrace_stitch_trace(btrace_data *data, btrace_thread_info *bt) {
  if (btrace_data_empty(data)) return true;
  switch (data->format) {
    case BTRACE_FORMAT_NONE:
      return true;
    case BTRACE_FORMAT_BTS:
      return btrace_stitch_bts(data, bt);
    case BTRACE_FORMAT_PT:
      return false;
  }
  raise_internal_error(zek_source_file, __LINE__, "Unkown branch trace format.");
}

// Drops the history, raw data and saved positions but leaves the target handle alone, so tracing
// stays enabled and the next fetch starts with a full read.
void btrace_clear_info(btrace_thread_info *bt) {
  reinit_frame_cache();
  bt->functions.clear();
  bt->ngaps = 0;
  bt->level = 0;
  bt->packet_begin = bt->packet_end = 0;
  btrace_data_clear(&bt->data);
  bt->insn_history.reset();
  bt->call_history.reset();
  bt->replay.reset();
}

void btrace_clear(thread_info *tp) {
  std::string text;
  dprintf1("clear thread %s\n", thread_text(tp, &text));
  btrace_thread_info *bt = btrace_info(tp);
  // A replaying thread's cached registers are those of its replay
  // position, which goes with the trace.
  bool replaying = bt->replay != nullptr;
  btrace_clear_info(bt);
  if (replaying) invalidate_regcaches_of_ptid(tp->ptid);
}

void btrace_enable(thread_info *tp, const btrace_config *conf) {
  btrace_thread_info *bt = btrace_info(tp);
  if (bt->target != nullptr) return;
  if (conf->format == BTRACE_FORMAT_PT)
    raise_error("Intel Processor Trace support was disabled at compile time.");
  std::string text;
  dprintf1("enable thread %s\n", thread_text(tp, &text));
  bt->target = top_of_target_stack()->enable_btrace(tp->ptid, conf);
  if (bt->target == nullptr) return;
  // Reading the registers needs a stopped, living thread. Otherwise tracing is on but the history
  // starts out empty.
  if (tp->state == THREAD_EXITED || tp->executing) return;
  try {
    btrace_data data;
    data.format = BTRACE_FORMAT_BTS;
    CORE_ADDR pc = regcache_read_pc(thread_regcache(tp));
    // A block of one instruction at the current address seeds the history. The next delta starts
    // with a partial block, and this instruction gives it its begin address.
    data.blocks.push_back({pc, pc});
    btrace_compute_trace(bt, &data, nullptr);
  } catch (...) {
    // The thread must not stay enabled without its seed, so tracing is switched off again before
    // the error is passed on.
    btrace_disable(tp);
    throw;
  }
}

void btrace_disable(thread_info *tp) {
  btrace_thread_info *bt = btrace_info(tp);
  if (bt->target == nullptr) return;
  std::string text;
  dprintf1("disable thread %s\n", thread_text(tp, &text));
  btrace_target_info *handle = bt->target;
  // The handle is taken out first, so the thread already counts as untraced if a later step
  // throws.
  bt->target = nullptr;
  btrace_clear(tp);
  top_of_target_stack()->disable_btrace(handle);
}

void btrace_teardown(thread_info *tp) {
  btrace_thread_info *bt = btrace_info(tp);
  if (bt->target == nullptr) return;
  std::string text;
  dprintf1("teardown thread %s\n", thread_text(tp, &text));
  btrace_target_info *handle = bt->target;
  bt->target = nullptr;
  btrace_clear(tp);
  top_of_target_stack()->teardown_btrace(handle);
}

void btrace_fetch(thread_info *tp, const btrace_cpu *cpu) {
  std::string text;
  dprintf1("fetch thread %s\n", thread_text(tp, &text));
  btrace_thread_info *bt = btrace_info(tp);
  // The history must not change under a replay position, so a replaying thread keeps what it has.
  if (bt->target == nullptr || bt->replay != nullptr) return;
  saved_thread_selection restore;
  switch_to_thread_without_registers(tp);
  zek_assert_as(can_access_registers_thread(tp), "can_access_registers_thread (tp)");
  target_ops *top = top_of_target_stack();
  btrace_data read;
  unsigned errcode = 1;
  auto attempt = [&](unsigned type) {
    // A document the target sends that does not parse is its error.
    btrace_data fresh;
    errcode = top->read_btrace(&fresh, bt->target, type);
    if (errcode == 0) read = std::move(fresh);
  };
  if (!bt->functions.empty()) {
    // The cheapest read comes first. A delta extends the history if it stitches. If the delta read
    // itself fails, the new trace is asked for and replaces the history unless it is empty. If
    // stitching or both reads fail, the history is cleared and everything is read again.
    attempt(BTRACE_READ_DELTA);
    if (errcode == 0) {
      if (!btrace_stitch_trace(&read, bt)) errcode = 1;
    } else {
      attempt(BTRACE_READ_NEW);
      if (errcode == 0 && !btrace_data_empty(&read)) btrace_clear(tp);
    }
    if (errcode != 0) {
      btrace_clear(tp);
      attempt(BTRACE_READ_ALL);
    }
  } else {
    attempt(BTRACE_READ_ALL);
  }
  if (errcode != 0) raise_error("Failed to read branch trace.");
  // Nothing new was recorded, so history and saved positions remain valid and are kept.
  if (btrace_data_empty(&read)) return;
  if (btrace_data_append(&bt->data, &read) < 0) {
    // The formats do not mix: start the raw data anew.
    btrace_data_clear(&bt->data);
    btrace_data_append(&bt->data, &read);
  }
  bt->packet_begin = bt->packet_end = 0;
  // Saved listing ranges describe the history as it was before this fetch, so they are dropped
  // before it grows.
  bt->insn_history.reset();
  bt->call_history.reset();
  bt->replay.reset();
  try {
    btrace_compute_trace(bt, &read, cpu);
  } catch (const zek_exception_error &) {
    // Data no decoder turns into a history is not kept either.
    if (read.format == BTRACE_FORMAT_PT) btrace_clear(tp);
    throw;
  }
}

// Segments hold raw symbol pointers that may belong to the object file being freed. The history of
// each thread that has not exited is cleared, as there is no check here of which segments refer to
// that file.
void btrace_forget_objfile() {
  dprintf1("free objfile\n");
  for (auto &entry : module().threads)
    if (entry.first->state != THREAD_EXITED) btrace_clear(entry.first);
}

const btrace_config *btrace_conf(const btrace_thread_info *bt) {
  if (bt->target == nullptr) return nullptr;
  return top_of_target_stack()->btrace_conf(bt->target);
}

bool btrace_is_empty(thread_info *tp) {
  btrace_thread_info *bt = btrace_info_if_any(tp);
  if (bt == nullptr || bt->functions.empty()) return true;
  // The end iterator stands on the last instruction, not past it, so a history of a single
  // instruction or a single gap counts as empty too. This covers the seed made by btrace_enable.
  btrace_insn_iterator begin, end;
  btrace_insn_begin(&begin, bt);
  btrace_insn_end(&end, bt);
  return btrace_insn_cmp(&begin, &end) == 0;
}

bool btrace_is_replaying(thread_info *tp) {
  btrace_thread_info *bt = btrace_info_if_any(tp);
  return bt != nullptr && bt->replay != nullptr;
}

const char *btrace_decode_error(btrace_format format, int errcode) {
  if (format == BTRACE_FORMAT_BTS) {
    switch (errcode) {
      case BDE_BTS_OVERFLOW:
        return "instruction overflow";
      case BDE_BTS_INSN_SIZE:
        return "unknown instruction";
      default:
        break;
    }
  }
  return "unknown";
}

// ---------------------------------------------------------------------------
// Instruction iterators.

void btrace_insn_begin(btrace_insn_iterator *it, const btrace_thread_info *bt) {
  if (bt->functions.empty()) raise_error("No trace.");
  it->btinfo = bt;
  it->call_index = 0;
  it->insn_index = 0;
}

void btrace_insn_end(btrace_insn_iterator *it, const btrace_thread_info *bt) {
  if (bt->functions.empty()) raise_error("No trace.");
  const btrace_function &last = bt->functions.back();
  it->btinfo = bt;
  it->call_index = static_cast<unsigned>(bt->functions.size() - 1);
  // Points at the last instruction itself. A gap has no instructions and is addressed with index
  // 0.
  it->insn_index = last.insn.empty() ? 0 : static_cast<unsigned>(last.insn.size() - 1);
}

const btrace_insn *btrace_insn_get(const btrace_insn_iterator *it) {
  const btrace_function &f = it->btinfo->functions[it->call_index];
  // Null for a gap, so callers tell the two apart by asking btrace_insn_get_error, which gives 0
  // for an ordinary segment.
  if (f.errcode != 0 || it->insn_index >= f.insn.size()) return nullptr;
  return &f.insn[it->insn_index];
}

int btrace_insn_get_error(const btrace_insn_iterator *it) {
  return it->btinfo->functions[it->call_index].errcode;
}

unsigned btrace_insn_number(const btrace_insn_iterator *it) {
  return it->btinfo->functions[it->call_index].insn_offset + it->insn_index;
}

// Returns the steps really taken, a gap counting as one. With segments of 3 instructions, a gap
// and 2 instructions, asking for 10 from the start moves 5 and stops on the last instruction.
unsigned btrace_insn_next(btrace_insn_iterator *it, unsigned stride) {
  const auto &fns = it->btinfo->functions;
  unsigned steps = 0;
  while (stride != 0) {
    const btrace_function &f = fns[it->call_index];
    if (f.errcode != 0) {
      if (it->call_index + 1 >= fns.size()) break;
      ++it->call_index;
      it->insn_index = 0;
      ++steps;
      --stride;
      continue;
    }
    unsigned end = static_cast<unsigned>(f.insn.size());
    zek_assert_as(0 < end, "0 < end");
    zek_assert_as(it->insn_index < end, "index < end");
    unsigned space = end - it->insn_index;
    unsigned adv = std::min(space, stride);
    stride -= adv;
    steps += adv;
    it->insn_index += adv;
    if (it->insn_index == end) {
      if (it->call_index + 1 >= fns.size()) {
        // Stay on the last instruction.
        it->insn_index = end - 1;
        // The step past the end was counted above but has been taken back, so it is removed from
        // the count as well.
        --steps;
        break;
      }
      ++it->call_index;
      it->insn_index = 0;
    }
  }
  return steps;
}

unsigned btrace_insn_prev(btrace_insn_iterator *it, unsigned stride) {
  const auto &fns = it->btinfo->functions;
  unsigned steps = 0;
  while (stride != 0) {
    if (it->insn_index == 0) {
      if (it->call_index == 0) break;
      --it->call_index;
      const btrace_function &p = fns[it->call_index];
      if (p.errcode != 0) {
        it->insn_index = 0;
        ++steps;
        --stride;
        continue;
      }
      // One past the last instruction of the earlier segment. The stride is not 0 here, so the
      // move below brings the index back into range.
      it->insn_index = static_cast<unsigned>(p.insn.size());
    }
    unsigned adv = std::min(it->insn_index, stride);
    stride -= adv;
    steps += adv;
    it->insn_index -= adv;
  }
  return steps;
}

int btrace_insn_cmp(const btrace_insn_iterator *lhs, const btrace_insn_iterator *rhs) {
  zek_assert_as(lhs->btinfo == rhs->btinfo, "lhs->btinfo == rhs->btinfo");
  if (lhs->call_index != rhs->call_index) return lhs->call_index < rhs->call_index ? -1 : 1;
  if (lhs->insn_index != rhs->insn_index) return lhs->insn_index < rhs->insn_index ? -1 : 1;
  return 0;
}

bool btrace_find_insn_by_number(btrace_insn_iterator *it, const btrace_thread_info *bt,
                                unsigned number) {
  const auto &fns = bt->functions;
  if (fns.empty()) return false;
  // Numbers below the first segment are refused here, which also ensures that the search below has
  // a segment before its result.
  if (number < fns.front().insn_offset) return false;
  const btrace_function &last = fns.back();
  if (number >= last.insn_offset + insn_count(last)) return false;
  // The last segment whose first instruction is at or below the number.
  auto pos =
      std::upper_bound(fns.begin(), fns.end(), number,
                       [](unsigned n, const btrace_function &f) { return n < f.insn_offset; });
  const btrace_function &f = *(pos - 1);
  if (number >= f.insn_offset + insn_count(f)) return false;
  it->btinfo = bt;
  // Relies on a segment's number being its vector position plus one.
  it->call_index = f.number - 1;
  it->insn_index = number - f.insn_offset;
  return true;
}

void btrace_set_insn_history(btrace_thread_info *bt, const btrace_insn_iterator *begin,
                             const btrace_insn_iterator *end) {
  if (!bt->insn_history) bt->insn_history = std::make_unique<btrace_insn_history>();
  bt->insn_history->begin = *begin;
  bt->insn_history->end = *end;
}

// ---------------------------------------------------------------------------
// Call iterators.

namespace {

// A final segment of one instruction is only the current position, so the call iterators treat it
// as part of the end and not as a call of its own.
bool ends_with_single_insn(const btrace_thread_info *bt) {
  if (bt->functions.empty()) return false;
  const btrace_function &last = bt->functions.back();
  return last.errcode == 0 && last.insn.size() == 1;
}

}  // namespace

void btrace_call_begin(btrace_call_iterator *it, const btrace_thread_info *bt) {
  if (bt->functions.empty()) raise_error("No trace.");
  it->btinfo = bt;
  it->index = 0;
}

void btrace_call_end(btrace_call_iterator *it, const btrace_thread_info *bt) {
  if (bt->functions.empty()) raise_error("No trace.");
  it->btinfo = bt;
  // Unlike the instruction end, this is one past the last segment, and btrace_call_get gives null
  // for it.
  it->index = static_cast<unsigned>(bt->functions.size());
}

const btrace_function *btrace_call_get(const btrace_call_iterator *it) {
  if (it->index >= it->btinfo->functions.size()) return nullptr;
  return &it->btinfo->functions[it->index];
}

unsigned btrace_call_number(const btrace_call_iterator *it) {
  unsigned length = static_cast<unsigned>(it->btinfo->functions.size());
  // With 5 segments the end is normally number 6. If the fifth is the lone current instruction,
  // the end takes its number, 5.
  if (it->index == length && ends_with_single_insn(it->btinfo)) return length;
  return it->index + 1;
}

unsigned btrace_call_next(btrace_call_iterator *it, unsigned stride) {
  unsigned length = static_cast<unsigned>(it->btinfo->functions.size());
  bool single = ends_with_single_insn(it->btinfo);
  // Added in a wider type so that a very large stride cannot wrap around and look small.
  if (static_cast<unsigned long long>(it->index) + stride < length - 1ull) {
    it->index += stride;
    return stride;
  }
  if (static_cast<unsigned long long>(it->index) + stride == length - 1ull) {
    // Landing on the trailing single-instruction segment goes on to the end, since the two are one
    // position.
    it->index = single ? length : length - 1;
    return stride;
  }
  // Counts only the steps available. With 5 segments, a stride of 10 from index 2 gives 3, or 2
  // when the last segment is a lone instruction. Starting at the end in that case would give -1,
  // which is returned as 0.
  long steps = static_cast<long>(length) - it->index - (single ? 1 : 0);
  it->index = length;
  return steps < 0 ? 0 : static_cast<unsigned>(steps);
}

unsigned btrace_call_prev(btrace_call_iterator *it, unsigned stride) {
  unsigned length = static_cast<unsigned>(it->btinfo->functions.size());
  zek_assert_as(it->index <= length, "it->index <= length");
  if (stride == 0 || it->index == 0) return 0;
  unsigned steps = 0;
  if (it->index == length && length > 1) {
    // The first step back from the end also passes over a lone trailing instruction: with 5
    // segments it lands on index 3 instead of 4. A history of one segment skips this and goes to
    // index 0 through the general case below.
    it->index = ends_with_single_insn(it->btinfo) ? length - 2 : length - 1;
    steps = 1;
    --stride;
  }
  unsigned back = std::min(stride, it->index);
  it->index -= back;
  return steps + back;
}

int btrace_call_cmp(const btrace_call_iterator *lhs, const btrace_call_iterator *rhs) {
  zek_assert_as(lhs->btinfo == rhs->btinfo, "lhs->btinfo == rhs->btinfo");
  // Only the sign matters to a comparison. The size is the distance in segments.
  return static_cast<int>(lhs->index) - static_cast<int>(rhs->index);
}

bool btrace_find_call_by_number(btrace_call_iterator *it, const btrace_thread_info *bt,
                                unsigned number) {
  if (number == 0 || number > bt->functions.size()) return false;
  it->btinfo = bt;
  it->index = number - 1;
  return true;
}

void btrace_set_call_history(btrace_thread_info *bt, const btrace_call_iterator *begin,
                             const btrace_call_iterator *end) {
  zek_assert_as(begin->btinfo == end->btinfo, "begin->btinfo == end->btinfo");
  if (!bt->call_history) bt->call_history = std::make_unique<btrace_call_history>();
  bt->call_history->begin = *begin;
  bt->call_history->end = *end;
}

void _initialize_btrace() {
  static bool done = false;
  // A second run would register the observers twice.
  if (done) return;
  done = true;
  zek::observers::events.free_objfile.add_observer([](objfile *) { btrace_forget_objfile(); });
  // A later thread could be allocated at the same address, so the record is erased on exit and
  // cannot be taken for that thread's history.
  zek::observers::events.thread_exit.add_observer(
      [](thread_info *tp, int) { module().threads.erase(tp); });
}

void _install_btrace() {
  // Forgets all histories and any replaced lookup between sessions. The observers stay registered,
  // as the guard in _initialize_btrace is not reset.
  register_session_reset([] {
    module().threads.clear();
    module().lookup = nullptr;
  });
}
