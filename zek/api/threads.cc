// The front ends' inferiors, threads and program spaces over the inferior
// floor's records.
#include "zek/api/threads.h"

#include <array>
#include <utility>

#include "zek/api/symbol_handles.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/infrun/thread_fsm.h"
#include "zek/support/observable.h"
#include "zek/target/target.h"
#include "zek/arch/arch_handles.h"
#include "zek/symtab/symtab_handles.h"
#include "zeksupport/errors.h"

// Gives the front ends handles in place of pointers to inferior, thread and program space records.
// A handle carries just an identity number: rec() looks the record up again on each use and raises
// an error when it is gone, while handle_of() turns a record into a handle and null into identity
// 0. The observe functions wrap a front end's callback so that it is told with handles as well.
// Program space slots work through a fixed table of forget functions, which new_slot() fills and
// the trampolines read.
bool process_running() { return any_live_inferior(); }
bool program_executing() { return any_thread_running(); }

namespace {

// The handles of records (none for null), and the records of handles,
// which must be there still.
inferior_handle handle_of(const inferior *inf) {
  return inferior_handle::identified(inf ? inf->identity : 0);
}
thread_handle handle_of(const thread_info *thread) {
  return thread_handle::identified(thread ? thread->identity : 0);
}
program_space_handle handle_of(const program_space *space) {
  return program_space_handle::identified(space ? space->identity : 0);
}

// The methods below dereference the result without a test, so a missing record has to leave
// through the error and never as null.
inferior *rec(const inferior_handle &handle) {
  inferior *inf = inferior_with_identity(handle.identity());
  if (!inf) raise_error("Inferior no longer exists.");
  return inf;
}
thread_info *rec(const thread_handle &handle) {
  thread_info *thread = thread_with_identity(handle.identity());
  if (!thread) raise_error("Thread no longer exists.");
  return thread;
}
program_space *rec(const program_space_handle &handle) {
  program_space *space = program_space_with_identity(handle.identity());
  if (!space) raise_error("Program space no longer exists.");
  return space;
}

}  // namespace

// The list is a snapshot: an inferior removed later stays in it as a handle that tests false, so
// test an element before use if anything ran in between.
std::vector<inferior_handle> inferior_handle::all() {
  std::vector<inferior_handle> list;
  for (inferior *inf : all_inferiors()) list.push_back(handle_of(inf));
  return list;
}
inferior_handle inferior_handle::selected() { return handle_of(current_inferior()); }
inferior_handle inferior_handle::numbered(int number) {
  return handle_of(find_inferior_by_number(number));
}
inferior_handle inferior_handle::add_with_own_spaces() {
  return handle_of(add_inferior_with_spaces());
}
// No lookup is made here, so any number gives a handle; whether a record stands behind it shows
// when the handle is tested or used.
inferior_handle inferior_handle::identified(unsigned long identity) {
  inferior_handle inf;
  inf.identity_ = identity;
  return inf;
}
// Looks the record up at each test, so the same handle can be true now and false after the
// inferior is freed.
inferior_handle::operator bool() const { return inferior_with_identity(identity_) != nullptr; }

int inferior_handle::number() const { return rec(*this)->number; }
int inferior_handle::pid() const { return rec(*this)->pid; }
bool inferior_handle::was_attached() const { return rec(*this)->was_attached; }
program_space_handle inferior_handle::space() const { return handle_of(rec(*this)->pspace); }
arch_handle inferior_handle::arch() const { return handle_of(rec(*this)->arch); }
// The flag decides, not the number: a process that exited with status 0 gives 0, and one that told
// no status gives no value.
std::optional<int64_t> inferior_handle::exit_code() const {
  inferior *inf = rec(*this);
  if (!inf->exit_code_valid) return std::nullopt;
  return inf->exit_code;
}
// This refers to the inferior's own environment, so changes made through it take effect there; do
// not keep the reference past the inferior's removal.
inferior_environment &inferior_handle::environment() const { return rec(*this)->environment; }
thread_handle inferior_handle::any_thread() const {
  return handle_of(any_thread_of_inferior(rec(*this)));
}
thread_handle inferior_handle::any_live_thread() const {
  return handle_of(any_live_thread_of_inferior(rec(*this)));
}
thread_handle inferior_handle::thread_with_target_handle(const uint8_t *handle, int length) const {
  return handle_of(thread_from_handle(handle, length, rec(*this)));
}
void inferior_handle::select() const { set_current_inferior(rec(*this)); }
// A thread handle whose record is gone tests false, so it selects no thread, just as an empty
// handle does, and raises no error. A missing inferior does raise one, before any selection has
// changed.
void inferior_handle::select_with_thread(thread_handle thread) const {
  inferior *inf = rec(*this);
  set_current_inferior(inf);
  if (thread)
    switch_to_thread(rec(thread));
  else
    switch_to_no_thread();
  // Done last, so that the inferior's own space ends up selected whatever the thread switch did to
  // the selection.
  set_current_program_space(inf->pspace);
}
void inferior_handle::remove() const { delete_inferior(rec(*this)); }

// Threads come grouped by inferior, and none is left out for its state, so a caller that wants
// live ones has to check state().
std::vector<thread_handle> thread_handle::all() {
  std::vector<thread_handle> list;
  for (inferior *inf : all_inferiors())
    for (thread_info *tp : inf->threads) list.push_back(handle_of(tp));
  return list;
}
bool thread_handle::any() { return any_thread_exists(); }
// Compares the selected ptid alone and looks up no thread record, unlike selected().
bool thread_handle::any_selected() { return inferior_ptid != null_ptid; }
ptid_t thread_handle::selected_ptid() { return inferior_ptid; }
thread_handle thread_handle::selected() { return handle_of(current_thread_or_null()); }
void thread_handle::select_none() { switch_to_no_thread(); }
thread_handle thread_handle::of_ptid(ptid_t ptid) { return handle_of(thread_by_ptid(ptid)); }
// Expects what global_number() returns, not number(): two inferiors can both have a thread 1 by
// number(), but the lookup here goes by global number.
thread_handle thread_handle::numbered(int number) {
  return handle_of(thread_by_global_number(number));
}
thread_handle thread_handle::identified(unsigned long identity) {
  thread_handle thread;
  thread.identity_ = identity;
  return thread;
}
thread_handle::operator bool() const { return thread_with_identity(identity_) != nullptr; }

// THREAD_EXITED breaks out to the final return, which would also answer for a value outside the
// three cases.
thread_run_state thread_handle::state() const {
  switch (rec(*this)->state) {
    case THREAD_STOPPED:
      return thread_run_state::stopped;
    case THREAD_RUNNING:
      return thread_run_state::running;
    case THREAD_EXITED:
      break;
  }
  return thread_run_state::exited;
}

int thread_handle::number() const { return rec(*this)->per_inferior_num; }
int thread_handle::global_number() const { return rec(*this)->global_num; }
ptid_t thread_handle::ptid() const { return rec(*this)->ptid; }
inferior_handle thread_handle::owner() const { return handle_of(rec(*this)->inf); }
// A plain cast with no translation, so the stored number must already follow the numbering of
// zek_signal.
zek_signal thread_handle::stop_signal() const {
  return static_cast<zek_signal>(rec(*this)->suspend.stop_signal);
}
bool thread_handle::in_inferior_call() const { return rec(*this)->control.in_inferior_call != 0; }
// The reference leads into the thread's record: a later set_user_name() changes what it shows, and
// it dangles once the thread is freed.
const std::optional<std::string> &thread_handle::user_name() const { return rec(*this)->name; }
void thread_handle::set_user_name(std::optional<std::string> name) const {
  rec(*this)->name = std::move(name);
}
void thread_handle::select() const { switch_to_thread(rec(*this)); }

// Asks the target about the ptid, where state() reads the debugger's record, so the two can
// disagree until the record catches up.
bool thread_handle::alive() const { return top_target_thread_alive(rec(*this)->ptid); }
int thread_handle::core() const { return top_target_core_of_thread(rec(*this)->ptid); }
std::vector<uint8_t> thread_handle::target_handle() const {
  return top_of_target_stack()->thread_info_to_thread_handle(rec(*this));
}
const char *thread_handle::target_name() const {
  return top_of_target_stack()->thread_name(rec(*this));
}
// The pointer is tested first since a thread may have no command at all. A command still under way
// also gives null, so the reason is looked up for finished ones alone.
const char *thread_handle::finished_command_reason() const {
  thread_info *thread = rec(*this);
  if (thread->fsm == nullptr || !thread->fsm->is_finished()) return nullptr;
  return async_reason_lookup(thread->fsm->async_reply_reason_of());
}

// The callback moves into the wrapper, and the wrapper into the one list that CHANGE picks. Each
// case returns at once, so the moved-from wrapper is not touched again.
void observe_inferiors(inferior_change change, std::function<void(inferior_handle)> f,
                       const zek::observers::token *token) {
  auto told = [f = std::move(f)](inferior *inf) { f(handle_of(inf)); };
  auto &events = zek::observers::events;
  switch (change) {
    case inferior_change::added:
      events.inferior_added.add_observer(std::move(told), token);
      return;
    case inferior_change::appeared:
      events.inferior_appeared.add_observer(std::move(told), token);
      return;
    case inferior_change::exited:
      events.inferior_exit.add_observer(std::move(told), token);
      return;
    case inferior_change::removed:
      events.inferior_removed.add_observer(std::move(told), token);
      return;
  }
}

void observe_new_threads(std::function<void(thread_handle)> f, const zek::observers::token *token) {
  zek::observers::events.new_thread.add_observer(
      [f = std::move(f)](thread_info *thread) { f(handle_of(thread)); }, token);
}

// The event carries SILENT as an int; any non-zero value reaches the callback as true.
void observe_thread_exits(std::function<void(thread_handle, bool)> f,
                          const zek::observers::token *token) {
  zek::observers::events.thread_exit.add_observer(
      [f = std::move(f)](thread_info *thread, int silent) { f(handle_of(thread), silent != 0); },
      token);
}

// The bytes are handed on by pointer without a copy, so a callback that wants them later should
// make its own.
void observe_memory_writes(
    std::function<void(inferior_handle, uint64_t, int64_t, const uint8_t *)> f,
    const zek::observers::token *token) {
  zek::observers::events.memory_changed.add_observer(
      [f = std::move(f)](inferior *inf, CORE_ADDR address, ssize_t length, const zek_byte *bytes) {
        f(handle_of(inf), address, length, bytes);
      },
      token);
}

// Both strings pass through as raw pointers and null stays null, so a callback must test them
// before building a std::string.
void observe_recordings(std::function<void(inferior_handle, bool, const char *, const char *)> f,
                        const zek::observers::token *token) {
  zek::observers::events.record_changed.add_observer(
      [f = std::move(f)](inferior *inf, int started, const char *method, const char *format) {
        f(handle_of(inf), started != 0, method, format);
      },
      token);
}

std::vector<program_space_handle> program_space_handle::all() {
  std::vector<program_space_handle> list;
  for (program_space *space : all_program_spaces()) list.push_back(handle_of(space));
  return list;
}
program_space_handle program_space_handle::selected() { return handle_of(current_program_space()); }
// An empty object file is answered with identity 0 before its space is asked for.
program_space_handle program_space_handle::of_object_file(object_file of) {
  return of ? of.space() : program_space_handle::identified(0);
}
program_space_handle program_space_handle::identified(unsigned long identity) {
  program_space_handle space;
  space.identity_ = identity;
  return space;
}
program_space_handle::operator bool() const {
  return program_space_with_identity(identity_) != nullptr;
}

// This overload of handle_of() comes from the included headers; those defined above serve
// inferiors, threads and spaces.
object_file program_space_handle::main_objfile() const {
  return handle_of(rec(*this)->symfile_objfile);
}
std::vector<object_file> program_space_handle::objfiles() const {
  std::vector<object_file> list;
  for (objfile *of : rec(*this)->objfiles) list.push_back(handle_of(of));
  return list;
}
const std::string &program_space_handle::exec_name() const { return rec(*this)->exec_filename; }
void program_space_handle::select() const { set_current_program_space(rec(*this)); }

namespace {

// The registry tells a slot's end with a plain function: one of a few,
// each passing the space on as a handle to the forget function of its
// slot.
constexpr size_t max_space_slots = 8;
void (*space_slot_forgets[max_space_slots])(program_space_handle, void *);

// The registry's callback has no room for a slot number, so the number is built into the function:
// forget_in_slot<2> calls entry 2 of the table.
template <size_t I>
void forget_in_slot(program_space *space, void *datum) {
  space_slot_forgets[I](handle_of(space), datum);
}

// Makes one function pointer per index: for 0 to 7 the array has eight entries, and entry 3 is
// forget_in_slot<3>.
template <size_t... I>
constexpr auto slot_trampolines(std::index_sequence<I...>) {
  return std::array<void (*)(program_space *, void *), sizeof...(I)>{&forget_in_slot<I>...};
}

}  // namespace

// Slots are not given back: the count only grows, so the eighth call takes entry 7 and a ninth
// raises the error.
registry_data *program_space_handle::new_slot(void (*forget)(program_space_handle, void *)) {
  static constexpr auto trampolines = slot_trampolines(std::make_index_sequence<max_space_slots>());
  static size_t used = 0;
  if (used == max_space_slots) raise_error("Too many program space slots.");
  // The forget function goes in before the trampoline is registered, and both must use the same
  // index: the first call writes entry 0, registers trampoline 0, and only then moves the count to
  // 1.
  space_slot_forgets[used] = forget;
  return register_program_space_data_key(nullptr, trampolines[used++]);
}
void *program_space_handle::slot(registry_data *slot) const {
  return fetch_program_space_data(rec(*this), slot);
}
// This does not itself tell the forget function about a datum being replaced, so a caller that
// owns the old one should fetch it with slot() first.
void program_space_handle::set_slot(registry_data *slot, void *datum) const {
  store_program_space_data(rec(*this), slot, datum);
}
