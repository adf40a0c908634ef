// Threads: the thread record and lists, the two numberings, the current
// thread, run-state setters, the step-over chain's storage, stack
// temporaries and thread-id texts.  What a thread's exit or a switch must
// tell the floors above goes through inferior_hooks.h.
#include "zek/inferior/zekthread.h"

#include <algorithm>
#include <cstdio>

#include "zek/inferior/inferior_hooks.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/thread_fsm.h"
#include "zek/support/annotate.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/identity_index.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Keeps the thread records of the inferiors, finds them by ptid, number or identity, and tracks
// which thread is current and which ones run. Records hang on their inferior's list, beside a ptid
// index that is rebuilt at the next lookup once marked invalid. The current thread is just
// inferior_ptid resolved in the current inferior, so a switch sets program space, inferior and
// ptid together. Deleting marks a thread exited first and frees it only when nothing references it
// and it is not current. The run-state setters walk a copied list of matching threads, so the
// lists may change meanwhile.
constexpr const char *zek_source_file = "zek/thread";

struct thread_list_state {
  // Incremented before use, so the first thread gets 1; a deleted thread's number is not handed
  // out again until reset_thread_list sets this back to 0.
  int highest_thread_num = 0;
  // A summary that may stay true too long: stopping the threads of a narrower filter leaves it
  // set, and update_threads_executing recounts it from the records.
  bool any_thread_executing = false;
  // Threads taken off the lists by a reset while still referenced: freed
  // at a later reset once nothing holds them.
  std::vector<thread_info *> orphans;
};

thread_list_state &threads_state() {
  static thread_list_state s;
  return s;
}

// Never freed, as thread records may outlive static destruction.
identity_index<thread_info> &identities() {
  static auto *index = new identity_index<thread_info>;
  return *index;
}

bool is_current(const thread_info *tp) { return tp->ptid == inferior_ptid; }

// The current thread is kept even with no references, because inferior_ptid still names it and
// lookups of the current thread must find a record.
bool deletable(const thread_info *tp) { return tp->refcount() == 0 && !is_current(tp); }

// Marks the thread exited in any case, but unlinks and frees it only if deletable. Otherwise the
// exited record stays on its inferior's list, and a later delete call can free it.
void delete_thread_1(thread_info *thr, bool silent) {
  zek_assert_as(thr != nullptr, "thr != nullptr");
  std::vector<thread_info *> &list = thr->inf->threads;
  // From the end: a list emptied from its end costs no walk per thread.
  auto rit = std::find(list.rbegin(), list.rend(), thr);
  // A thread no longer on the list, such as one a reset moved to the orphans, is left alone.
  if (rit == list.rend()) return;
  // A reverse iterator's base lies one element past the one it denotes. In the list A, B, C with
  // rit at B, rit.base() is at C and std::next(rit).base() is at B, the element to erase.
  auto it = std::next(rit).base();
  mark_thread_exited(thr, silent);
  if (!deletable(thr)) return;
  list.erase(it);
  // The index still maps the ptid to this record, so it must be invalidated or the next lookup
  // would return a freed pointer.
  thr->inf->thread_index_valid = false;
  delete thr;
}

}  // namespace

ptid_t inferior_ptid = null_ptid;
thread_info *step_over_queue_head = nullptr;

private_thread_info::~private_thread_info() = default;

// ---------------------------------------------------------------------------
// The record.

thread_info::thread_info(inferior *inf_, ptid_t ptid_)
    : ptid(ptid_), identity(identities().enter(this)), inf(inf_) {
  zek_assert_as(inf_ != nullptr, "inf_ != NULL");
  // Two numberings advance side by side. If the first inferior made two threads, the first thread
  // of a second inferior gets global number 3 but per-inferior number 1.
  global_num = ++threads_state().highest_thread_num;
  per_inferior_num = ++inf_->last_thread_number;
  pending_follow.kind = TARGET_WAITKIND_SPURIOUS;
  suspend.pending_waitstatus.kind = TARGET_WAITKIND_IGNORE;
}

// Does not touch the inferior's list or index: whoever deletes a record must also take it off the
// list and invalidate the index.
thread_info::~thread_info() {
  // A thread freed while queued for a step-over must not stay the chain's
  // head or a neighbour's link.
  remove_from_step_over_chain_if_queued(this);
  thread_breakpoint_hooks().free_bpstat_chain(&control.stop_bpstat);
  identities().leave(identity);
}

void thread_info::set_run_state(bool running) {
  if (running) {
    bool was_stopped = state == THREAD_STOPPED;
    state = THREAD_RUNNING;
    if (was_stopped) zek::observers::events.target_resumed.notify(ptid);
    return;
  }
  state = THREAD_STOPPED;
  remove_from_step_over_chain_if_queued(this);
}

// ---------------------------------------------------------------------------
// Creating, deleting and looking up.

thread_info *new_thread_object(inferior *inf, ptid_t ptid) {
  auto *tp = new thread_info(inf, ptid);
  inf->threads.push_back(tp);
  // A valid index is extended in place instead of rebuilt. try_emplace leaves an existing entry
  // for the ptid alone, which matches the rebuild in indexed_thread, where the first thread in
  // list order wins.
  if (inf->thread_index_valid) inf->thread_index.try_emplace(ptid, tp);
  return tp;
}

thread_info *add_thread_silent(ptid_t ptid) {
  inferior *inf = find_inferior_of_ptid(ptid);
  zek_assert_as(inf != nullptr, "inf != NULL");
  if (thread_info *old = thread_by_ptid(ptid)) {
    // The target reused the id of a dead thread.
    if (inferior_ptid == ptid) {
      // The old record is current and so not deletable yet. The replacement starts with a null
      // ptid and as exited, so that neither ptid lookups nor walks over live threads take it for
      // the real thread while the old one is taken down.
      thread_info *tp = new_thread_object(inf, null_ptid);
      tp->state = THREAD_EXITED;
      // Must come before the delete: with no thread selected the old record stops being current
      // and can be freed if nothing references it.
      switch_to_no_thread();
      delete_thread(old);
      tp->ptid = ptid;
      // The ptid was changed behind the index's back, so the index must be rebuilt before
      // switching and notifying lead to lookups.
      inf->thread_index_valid = false;
      tp->state = THREAD_STOPPED;
      switch_to_thread(tp);
      zek::observers::events.new_thread.notify(tp);
      return tp;
    }
    delete_thread(old);
  }
  thread_info *tp = new_thread_object(inf, ptid);
  zek::observers::events.new_thread.notify(tp);
  return tp;
}

thread_info *add_thread_announced_with_data(ptid_t ptid,
                                            std::unique_ptr<private_thread_info> data) {
  thread_info *tp = add_thread_silent(ptid);
  // The new_thread observers have already run inside add_thread_silent, so they see the thread
  // without this data.
  tp->target_data = std::move(data);
  if (event_printing.print_thread_events)
    stdout_printf_unpaged("[New %s]\n", process_name_hooks().pid_to_str(ptid).c_str());
  annotation_new_thread();
  return tp;
}

thread_info *add_thread_announced(ptid_t ptid) { return add_thread_announced_with_data(ptid, {}); }

void delete_thread(thread_info *thread) { delete_thread_1(thread, false); }
void delete_thread_silent(thread_info *thread) { delete_thread_1(thread, true); }

// Safe to repeat: the state check lets the observers and the cleanup run once per thread. The
// record itself is not freed, so holders of a reference can still read it and see THREAD_EXITED.
void mark_thread_exited(thread_info *tp, bool silent) {
  remove_from_step_over_chain_if_queued(tp);
  if (tp->state == THREAD_EXITED) return;
  // Observers are told before the state changes and before breakpoints, stop status and command
  // machine are released, so they still see the thread as it was.
  zek::observers::events.thread_exit.notify(tp, silent ? 1 : 0);
  tp->state = THREAD_EXITED;
  thread_breakpoint_hooks().release_exited_thread_breakpoints(tp);
  thread_breakpoint_hooks().free_bpstat_chain(&tp->control.stop_bpstat);
  cancel_thread_execution_command(tp);
  frame_cache_hooks().clear_inline_frame_state(tp->ptid);
}

void reset_thread_list() {
  thread_list_state &s = threads_state();
  s.highest_thread_num = 0;
  // Orphans of earlier resets are freed here once their reference count has dropped to zero; the
  // rest wait for another reset.
  std::erase_if(s.orphans, [](thread_info *tp) {
    if (tp->refcount() != 0) return false;
    delete tp;
    return true;
  });
  for (inferior *inf : all_inferiors()) {
    for (thread_info *tp : inf->threads) {
      if (deletable(tp)) {
        delete tp;
      } else {
        // A referenced or current thread cannot be freed now. It is marked exited without
        // announcement and moved to the orphans, as its inferior's list is about to be emptied.
        mark_thread_exited(tp, true);
        s.orphans.push_back(tp);
      }
    }
    inf->threads.clear();
    inf->thread_index_valid = false;
  }
}

void thread_change_ptid(ptid_t old_ptid, ptid_t new_ptid) {
  // Both lookups go by the old ptid, so they come before the inferior's pid and the thread's ptid
  // are overwritten.
  inferior *inf = find_inferior_of_ptid(old_ptid);
  thread_info *tp = thread_by_ptid(old_ptid);
  inf->pid = new_ptid.pid;
  if (tp != nullptr) {
    tp->ptid = new_ptid;
    tp->inf->thread_index_valid = false;
  }
  // The current thread is known only by its ptid, so the selection has to follow the rename or it
  // would point at no thread.
  if (inferior_ptid == old_ptid) inferior_ptid = new_ptid;
  zek::observers::events.thread_ptid_changed.notify(old_ptid, new_ptid);
}

namespace {

// The first of INF's threads with PTID, through the inferior's index.
thread_info *indexed_thread(inferior *inf, ptid_t ptid) {
  // The index is rebuilt lazily, so several changes in a row cost one walk. Code that changes a
  // ptid or removes a thread must clear thread_index_valid. With two records of one ptid, the
  // earlier in the list is kept.
  if (!inf->thread_index_valid) {
    inf->thread_index.clear();
    for (thread_info *tp : inf->threads) inf->thread_index.try_emplace(tp->ptid, tp);
    inf->thread_index_valid = true;
  }
  auto found = inf->thread_index.find(ptid);
  return found != inf->thread_index.end() ? found->second : nullptr;
}

}  // namespace

thread_info *thread_by_ptid(ptid_t ptid) {
  inferior *inf = find_inferior_of_ptid(ptid);
  if (inf == nullptr) return nullptr;
  return indexed_thread(inf, ptid);
}

thread_info *thread_by_global_number(int number) {
  for (inferior *inf : all_inferiors())
    for (thread_info *tp : inf->threads)
      if (tp->global_num == number) return tp;
  return nullptr;
}

thread_info *thread_with_identity(unsigned long identity) { return identities().find(identity); }

thread_info *current_thread_or_null() {
  if (inferior_ptid == null_ptid) return nullptr;
  // Searches the current inferior only, so inferior_ptid and the current inferior must be changed
  // together; if they disagree the result is null.
  return indexed_thread(current_inferior(), inferior_ptid);
}

thread_info *inferior_thread() {
  thread_info *tp = current_thread_or_null();
  zek_assert(tp);
  return tp;
}

thread_info *first_thread_of_inferior(inferior *inf) {
  return inf->threads.empty() ? nullptr : inf->threads.front();
}

// Prefers the current thread, whatever its state, then takes the first thread that has not exited.
// The inferior must have a process.
thread_info *any_thread_of_inferior(inferior *inf) {
  zek_assert_as(inf->pid != 0, "inf->pid != 0");
  if (inf == current_inferior())
    if (thread_info *tp = current_thread_or_null()) return tp;
  for (thread_info *tp : inf->threads)
    if (tp->state != THREAD_EXITED) return tp;
  return nullptr;
}

// Picks in this order: the current thread if it is not executing, the first thread that is not
// executing, the current thread though executing, and last any executing one. With threads 1 to 3
// all executing and 2 current the answer is 2; for an inferior that is not current it is 3, the
// last one seen.
thread_info *any_live_thread_of_inferior(inferior *inf) {
  zek_assert_as(inf != nullptr && inf->pid != 0, "inf != NULL && inf->pid != 0");
  thread_info *curr_tp = nullptr;
  if (inf == current_inferior()) {
    if (thread_info *tp = current_thread_or_null()) {
      if (tp->state != THREAD_EXITED) {
        if (!tp->executing) return tp;
        curr_tp = tp;
      }
    }
  }
  thread_info *tp_executing = nullptr;
  for (thread_info *tp : inf->threads) {
    if (tp->state == THREAD_EXITED) continue;
    if (!tp->executing) return tp;
    tp_executing = tp;
  }
  if (curr_tp != nullptr) return curr_tp;
  return tp_executing;
}

thread_info *first_thread_matching(int (*predicate)(thread_info *, void *), void *data) {
  for (thread_info *tp : all_threads_list())
    if (predicate(tp, data) != 0) return tp;
  return nullptr;
}

bool any_thread_exists() {
  for (inferior *inf : all_inferiors())
    if (!inf->threads.empty()) return true;
  return false;
}

int count_all_threads() {
  int count = 0;
  for (inferior *inf : all_inferiors()) count += static_cast<int>(inf->threads.size());
  return count;
}

// An exited thread that is still on its list keeps its number valid.
bool global_thread_number_valid(int number) { return thread_by_global_number(number) != nullptr; }

bool ptid_has_thread(ptid_t ptid) { return thread_by_ptid(ptid) != nullptr; }

std::vector<thread_info *> all_threads_list() {
  std::vector<thread_info *> out;
  for (inferior *inf : all_inferiors())
    out.insert(out.end(), inf->threads.begin(), inf->threads.end());
  return out;
}

std::vector<thread_info *> matching_non_exited_threads(ptid_t filter) {
  std::vector<thread_info *> out;
  for (inferior *inf : all_inferiors()) {
    // Inferiors of another process are skipped whole; minus_one_ptid lets all of them through to
    // the per-thread match.
    if (!(filter == minus_one_ptid) && filter.pid != inf->pid) continue;
    for (thread_info *tp : inf->threads)
      if (tp->state != THREAD_EXITED && tp->ptid.matches(filter)) out.push_back(tp);
  }
  return out;
}

// ---------------------------------------------------------------------------
// The current thread.

void switch_to_thread(thread_info *thr) {
  zek_assert_as(thr != nullptr, "thr != NULL");
  // The inferior is compared as well as the ptid, and a switch to the thread already selected
  // keeps the frame cache.
  if (thr->ptid == inferior_ptid && thr->inf == current_inferior()) return;
  switch_to_thread_without_registers(thr);
  frame_cache_hooks().reinit_frame_cache();
}

// Leaves the frame cache as it is, so cached frames may still belong to the previous thread;
// switch_to_thread adds the reset.
void switch_to_thread_without_registers(thread_info *thr) {
  set_current_program_space(thr->inf->pspace);
  set_current_inferior(thr->inf);
  inferior_ptid = thr->ptid;
}

// Clears the ptid alone: the current inferior and program space stay selected.
void switch_to_no_thread() {
  if (inferior_ptid == null_ptid) return;
  inferior_ptid = null_ptid;
  frame_cache_hooks().reinit_frame_cache();
}

// Raises an error where can_access_registers_thread answers false, applying the same tests to the
// current thread.
void validate_registers_access() {
  thread_info *tp = current_thread_or_null();
  if (tp == nullptr) raise_error("No thread selected.");
  if (tp->state == THREAD_EXITED) raise_error("The current thread has terminated");
  if (tp->executing) raise_error("Selected thread is running.");
}

bool can_access_registers_thread(thread_info *thread) {
  return thread != nullptr && thread->state != THREAD_EXITED && !thread->executing;
}

bool pc_in_thread_step_range(CORE_ADDR pc, thread_info *thread) {
  // The range is half open: with low 0x1000 and high 0x1008, 0x1007 is inside and 0x1008 is not.
  // With both ends 0, as in a new record, no pc is inside.
  return pc >= thread->control.step_range_low && pc < thread->control.step_range_high;
}

// ---------------------------------------------------------------------------
// Run-state flags.

void set_threads_running(ptid_t ptid, bool running) {
  bool any_started = false;
  for (thread_info *tp : matching_non_exited_threads(ptid)) {
    if (running && tp->state == THREAD_STOPPED) any_started = true;
    // The state is set directly, as set_run_state(true) would notify for each thread; here
    // observers get one notification carrying the whole filter. Stopping goes through
    // set_run_state because the thread must also leave the step-over chain.
    if (running)
      tp->state = THREAD_RUNNING;
    else
      tp->set_run_state(false);
  }
  if (any_started) zek::observers::events.target_resumed.notify(ptid);
}

// Brings the state the user sees in line with the executing flag, thread by thread, and announces
// a resume once if at least one thread went from stopped to running.
void commit_thread_run_state(ptid_t ptid) {
  bool any_started = false;
  for (thread_info *tp : matching_non_exited_threads(ptid)) {
    if (tp->executing) {
      if (tp->state == THREAD_STOPPED) any_started = true;
      tp->state = THREAD_RUNNING;
    } else {
      tp->set_run_state(false);
    }
  }
  if (any_started) zek::observers::events.target_resumed.notify(ptid);
}

void mark_threads_executing(ptid_t ptid, bool executing) {
  for (thread_info *tp : matching_non_exited_threads(ptid)) {
    tp->executing = executing ? 1 : 0;
    // The pc of the last stop no longer holds once the thread executes, so it is overwritten with
    // all ones.
    if (executing) tp->suspend.stop_pc = ~CORE_ADDR{0};
  }
  // One matching stop proves nothing about the other threads, so the summary is cleared only when
  // the filter covers them all.
  if (executing)
    threads_state().any_thread_executing = true;
  else if (ptid == minus_one_ptid)
    threads_state().any_thread_executing = false;
}

bool threads_are_executing() { return threads_state().any_thread_executing; }

bool any_thread_running() {
  for (thread_info *tp : matching_non_exited_threads(minus_one_ptid))
    if (tp->state == THREAD_RUNNING || tp->executing) return true;
  return false;
}

void update_threads_executing() {
  threads_state().any_thread_executing = false;
  for (thread_info *tp : matching_non_exited_threads(minus_one_ptid))
    if (tp->executing) {
      threads_state().any_thread_executing = true;
      return;
    }
}

void set_threads_resumed(ptid_t ptid, bool resumed) {
  for (thread_info *tp : matching_non_exited_threads(ptid)) tp->resumed = resumed ? 1 : 0;
}

void set_threads_stop_requested(ptid_t ptid, bool stop) {
  for (thread_info *tp : matching_non_exited_threads(ptid)) tp->stop_requested = stop ? 1 : 0;
  // Withdrawing a request is not announced.
  if (stop) zek::observers::events.thread_stop_requested.notify(ptid);
}

// ---------------------------------------------------------------------------
// The step-over chain.

void step_over_chain_enqueue(thread_info *tp) {
  zek_assert_as(tp->step_over_next == nullptr, "tp->step_over_next == NULL");
  zek_assert_as(tp->step_over_prev == nullptr, "tp->step_over_prev == NULL");
  if (step_over_queue_head == nullptr) {
    step_over_queue_head = tp;
    // The chain is circular, and a lone thread links to itself. A non-null step_over_next
    // therefore means queued, which thread_is_in_step_over_chain relies on.
    tp->step_over_prev = tp->step_over_next = tp;
    return;
  }
  thread_info *head = step_over_queue_head;
  // The head's prev link is the tail, so appending needs no walk. After A, B and C are queued, A
  // is the head, A's prev is C and C's next is A.
  thread_info *tail = head->step_over_prev;
  tp->step_over_prev = tail;
  tp->step_over_next = head;
  tail->step_over_next = tp;
  head->step_over_prev = tp;
}

void step_over_chain_remove(thread_info *tp) {
  zek_assert_as(tp->step_over_next != nullptr, "tp->step_over_next != NULL");
  zek_assert_as(tp->step_over_prev != nullptr, "tp->step_over_prev != NULL");
  // If the head leaves, its successor takes over, or the queue becomes empty when the thread was
  // alone. This must be decided before the links are cleared.
  if (step_over_queue_head == tp)
    step_over_queue_head = tp->step_over_next == tp ? nullptr : tp->step_over_next;
  tp->step_over_prev->step_over_next = tp->step_over_next;
  tp->step_over_next->step_over_prev = tp->step_over_prev;
  tp->step_over_prev = tp->step_over_next = nullptr;
}

void thread_step_over_chain_remove(thread_info *thread) { step_over_chain_remove(thread); }

void remove_from_step_over_chain_if_queued(thread_info *thread) {
  if (thread_is_in_step_over_chain(thread)) step_over_chain_remove(thread);
}

thread_info *thread_step_over_chain_next(thread_info *thread) {
  thread_info *next = thread->step_over_next;
  // Reaching the head again means the circle is complete, so callers can walk until null.
  return next == step_over_queue_head ? nullptr : next;
}

bool thread_is_in_step_over_chain(thread_info *thread) { return thread->step_over_next != nullptr; }

bool thread_has_single_step_breakpoints_set(thread_info *thread) {
  return thread->control.single_step_breakpoints != nullptr;
}

void cancel_thread_execution_command(thread_info *thread) {
  if (thread->fsm == nullptr) return;
  // The machine gets to release what the command set up before it is destroyed; a second call
  // finds no machine and does nothing.
  thread->fsm->tear_down(thread);
  thread->fsm.reset();
}

// ---------------------------------------------------------------------------
// Stack temporaries.

bool thread_stack_temporaries_enabled(thread_info *thread) {
  return thread != nullptr && thread->stack_temporaries_enabled;
}

void push_thread_stack_temporary(thread_info *tp, value *v) {
  zek_assert_as(tp != nullptr && tp->stack_temporaries_enabled,
                "tp != NULL && tp->stack_temporaries_enabled");
  tp->stack_temporaries.push_back(v);
}

bool value_in_thread_stack_temporaries(value *v, thread_info *tp) {
  zek_assert_as(tp != nullptr && tp->stack_temporaries_enabled,
                "tp != NULL && tp->stack_temporaries_enabled");
  // Compares pointers, so another value with equal contents is not found.
  return std::find(tp->stack_temporaries.begin(), tp->stack_temporaries.end(), v) !=
         tp->stack_temporaries.end();
}

enable_thread_stack_temporaries::enable_thread_stack_temporaries(thread_info *thread)
    : m_thread(thread) {
  // The reference keeps the record from being freed if the thread exits during the evaluation,
  // since the destructor still writes to it. Use one scope per thread at a time: entering empties
  // the list, and leaving also turns collecting off.
  m_thread->incref();
  m_thread->stack_temporaries_enabled = true;
  m_thread->stack_temporaries.clear();
}

enable_thread_stack_temporaries::~enable_thread_stack_temporaries() {
  m_thread->stack_temporaries_enabled = false;
  m_thread->stack_temporaries.clear();
  // Comes last, because the record may be freed once this reference is gone.
  m_thread->decref();
}

value *get_last_thread_stack_temporary(thread_info *tp) {
  zek_assert_as(tp != nullptr, "tp != NULL");
  return tp->stack_temporaries.empty() ? nullptr : tp->stack_temporaries.back();
}

// ---------------------------------------------------------------------------
// Thread ids and texts.

bool inferior_qualified_thread_ids() {
  const std::vector<inferior *> &list = all_inferiors();
  // Needs at least one inferior in the list. A sole inferior numbered 1 gives plain ids such as
  // "3"; a sole inferior numbered 2 already gives "2.3".
  return list.size() > 1 || list.front()->number != 1;
}

const char *thread_id_text(thread_info *thread) {
  char *cell = next_print_cell();
  if (inferior_qualified_thread_ids())
    std::snprintf(cell, PRINT_CELL_SIZE, "%d.%d", thread->inf->number, thread->per_inferior_num);
  else
    std::snprintf(cell, PRINT_CELL_SIZE, "%d", thread->per_inferior_num);
  return cell;
}

// Goes by numbers handed out, not by living threads: after two were created and one exited it
// stays true until reset_thread_list.
bool several_threads_seen() { return threads_state().highest_thread_num > 1; }

// Registers the selection alone; the thread counter is set back by reset_thread_list.
void _install_thread() { register_session_snapshot(inferior_ptid); }
