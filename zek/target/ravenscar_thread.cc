// The Ravenscar thread target: recognising the run-time by its symbols,
// the task running on each processor, register access for tasks that are
// not running, and the "set/show ravenscar task-switching" setting.
#include "zek/support/session_reset.h"
#include "zek/target/ravenscar_thread.h"

#include <cstdio>
#include <functional>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/ravenscar_arch_ops.h"
#include "zek/arch/regcache.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/zekthread.h"
#include "zek/lang/ada_tasks_hooks.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zek/symtab/symtab.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

// Shows the tasks of a Ravenscar run-time as threads, above a target whose own threads stand for
// processors. ravenscar_inferior_created pushes the layer once the run-time's symbols and task
// types are found. From then on requests go beneath under a processor's ptid, and after a stop
// wait refreshes the thread list and makes the task read from the run-time's table the current
// one. m_base_ptid remembers the processor thread of the last stop, and registers of a task that
// is not running come from the architecture's Ravenscar operations.
static const char zek_source_file[] = "zek/ravenscar-thread";

bool ravenscar_task_support = true;

namespace {

const char running_thread_name[] = "__vaza_running_thread_table";
const char running_thread_old_name[] = "running_thread";
const char known_tasks_name[] = "system__tasking__debug__known_tasks";
const char first_task_name[] = "system__tasking__debug__first_task";
const char initialize_name[] = "system__bb__threads__initialize";

bool have_minsym(const char *name) {
  return lookup_minimal_symbol(name, nullptr).minsym != nullptr;
}

// Tries one table name and then the older one. The minsym is null when neither symbol exists, and
// callers test for that.
bound_minimal_symbol running_task_table_symbol() {
  bound_minimal_symbol sym = lookup_minimal_symbol(running_thread_name, nullptr);
  if (sym.minsym == nullptr) sym = lookup_minimal_symbol(running_thread_old_name, nullptr);
  return sym;
}

// A task's ptid becomes its processor's thread; others stay as they are.
ptid_t base_thread_of(ptid_t ptid) {
  if (!is_ravenscar_task(ptid)) return ptid;
  return ptid_t{ptid.pid, ravenscar_get_thread_base_cpu(ptid), 0};
}

// Runs a call beneath with the current ptid swapped for its base thread,
// put back however the call ends.
template <typename F>
auto with_base_thread(F call) {
  scoped_restore_value restore_ptid(inferior_ptid, base_thread_of(inferior_ptid));
  return call();
}

const ptid_t all_threads_ptid = minus_one_ptid;

}  // namespace

// The two kinds of thread are told apart by the ptid's shape alone. With pid 1, {1, 0, 0x2000} is
// a task and {1, 2, 0} is processor 2; null_ptid is not a task, as its tid is 0.
bool is_ravenscar_task(ptid_t ptid) { return ptid.lwp == 0 && ptid.tid != 0; }

// A processor thread carries its number in lwp. A task's number comes from its Ada task record, so
// a task ptid missing from the task list trips the assertion.
int ravenscar_get_thread_base_cpu(ptid_t ptid) {
  if (!is_ravenscar_task(ptid)) return static_cast<int>(ptid.lwp);
  ada_task_info *task_info = ada_task_info_by_ptid(ptid);
  zek_assert_as(task_info != nullptr, "task_info != NULL");
  return task_info->base_cpu;
}

// The table is an array of pointers, one per processor, and cpu must be at least 1. With 4-byte
// pointers, cpu 1 reads the first 4 bytes of the table and cpu 2 reads the 4 bytes at offset 4. A
// failed memory read raises an error and does not return 0.
uint64_t running_task_id(int cpu) {
  bound_minimal_symbol table = running_task_table_symbol();
  if (table.minsym == nullptr) return 0;
  type *data_ptr = arch_builtin_types(target_zekarch())->bt_data_ptr;
  size_t size = TYPE_LENGTH(data_ptr);
  zek_byte buf[8] = {};
  if (size > sizeof buf) size = sizeof buf;
  uint64_t addr = get_msymbol_address(table.of, table.minsym) +
                  static_cast<uint64_t>(cpu - 1) * static_cast<uint64_t>(size);
  read_memory_or_error(addr, buf, size);
  return extract_typed_address(buf, data_ptr);
}

// The initialize symbol and a running-task table are both required, while either of the two task
// list symbols is enough.
bool has_ravenscar_runtime() {
  return have_minsym(initialize_name) &&
         (have_minsym(known_tasks_name) || have_minsym(first_task_name)) &&
         running_task_table_symbol().minsym != nullptr;
}

// ---------------------------------------------------------------------------
// The target.

ravenscar_thread_target::ravenscar_thread_target() { update_inferior_ptid(); }

const target_identity &ravenscar_thread_target::identity() const {
  static const target_identity info{"ravenscar", "Ravenscar tasks.", "Ravenscar tasks support."};
  return info;
}

// The pid comes from m_base_ptid, so that field must be set before this is called. The result is
// null_ptid when the processor's slot holds no task.
ptid_t ravenscar_thread_target::active_task(int cpu) {
  uint64_t tid = running_task_id(cpu);
  if (tid == 0) return null_ptid;
  return ptid_t{m_base_ptid.pid, 0, static_cast<long>(tid)};
}

// Takes processor 1's slot as the sign: until a task is recorded there, the program is handled as
// plain processor threads. The table is read again on each call, since the program may have
// started the run-time since the last stop.
bool ravenscar_thread_target::runtime_initialized() { return !(active_task(1) == null_ptid); }

bool ravenscar_thread_target::task_is_currently_active(ptid_t ptid) {
  return ptid == active_task(ravenscar_get_thread_base_cpu(ptid));
}

// On entry inferior_ptid must name a processor thread, not a task; on return it names the task
// running there, if the run-time is up. m_base_ptid is saved first because active_task builds the
// new ptid from its pid.
void ravenscar_thread_target::update_inferior_ptid() {
  m_base_ptid = inferior_ptid;
  zek_assert_as(!is_ravenscar_task(inferior_ptid), "!is_ravenscar_task (inferior_ptid)");
  int base_cpu = ravenscar_get_thread_base_cpu(m_base_ptid);
  // Before the run-time starts there is no task to switch to, so the processor thread stays
  // current.
  if (!runtime_initialized()) return;
  inferior_ptid = active_task(base_cpu);
  zek_assert_as(!(inferior_ptid == null_ptid), "inferior_ptid != null_ptid");
  // The running task may not be in the run-time's list yet.
  if (thread_by_ptid(inferior_ptid) == nullptr) add_thread_announced(inferior_ptid);
}

target_xfer_status ravenscar_thread_target::xfer_partial(target_object object, const char *annex,
                                                         uint8_t *readbuf, const uint8_t *writebuf,
                                                         uint64_t offset, uint64_t len,
                                                         uint64_t *xfered_len) {
  return target_below()->xfer_partial(object, annex, readbuf, writebuf, offset, len, xfered_len);
}

// True only for a task that is not on its processor. If processor 1's slot holds 0x3000, a task of
// that processor with tid 0x2000 is read from its saved context, while the task 0x3000 and the
// processor thread itself go to the live registers beneath.
bool ravenscar_thread_target::saved_context_p(regcache *regs) {
  ptid_t ptid = regs->ptid();
  return runtime_initialized() && is_ravenscar_task(ptid) && !task_is_currently_active(ptid);
}

void ravenscar_thread_target::fetch_registers(regcache *regs, int regnum) {
  if (saved_context_p(regs))
    zekarch_ravenscar_ops(regs->arch())->fetch_registers(regs, regnum);
  else
    target_below()->fetch_registers(regs, regnum);
}

void ravenscar_thread_target::store_registers(regcache *regs, int regnum) {
  if (saved_context_p(regs))
    zekarch_ravenscar_ops(regs->arch())->store_registers(regs, regnum);
  else
    target_below()->store_registers(regs, regnum);
}

// A store to a saved context never reaches the layer beneath, so that layer has nothing to
// prepare.
void ravenscar_thread_target::prepare_to_store(regcache *regs) {
  if (!saved_context_p(regs)) target_below()->prepare_to_store(regs);
}

// The layer beneath works with processor threads, so a request for one task becomes a request for
// the base thread of the last stop. The wildcard for all threads is passed on as it is.
void ravenscar_thread_target::resume(ptid_t ptid, int step, zek_signal signal) {
  inferior_ptid = m_base_ptid;
  if (!(ptid == all_threads_ptid)) ptid = m_base_ptid;
  target_below()->resume(ptid, step, signal);
}

ptid_t ravenscar_thread_target::wait(ptid_t ptid, target_waitstatus *status, int) {
  inferior_ptid = m_base_ptid;
  if (!(ptid == all_threads_ptid)) ptid = m_base_ptid;
  ptid_t event_ptid = target_below()->wait(ptid, status, 0);
  // After an exit or a fatal signal there is no program memory from which to read tasks, so only
  // the base thread is restored.
  if (status->kind != TARGET_WAITKIND_EXITED && status->kind != TARGET_WAITKIND_SIGNALLED) {
    // The order matters. The event's processor thread must be current before update_inferior_ptid,
    // which asserts that it is no task and takes the new base from it. Listing the tasks first
    // means the running one is normally known already, and is added separately only when the
    // run-time does not list it yet.
    inferior_ptid = event_ptid;
    update_thread_list();
    update_inferior_ptid();
  } else {
    inferior_ptid = m_base_ptid;
  }
  return inferior_ptid;
}

bool ravenscar_thread_target::stopped_by_sw_breakpoint() {
  return with_base_thread([&] { return target_below()->stopped_by_sw_breakpoint(); });
}

bool ravenscar_thread_target::stopped_by_hw_breakpoint() {
  return with_base_thread([&] { return target_below()->stopped_by_hw_breakpoint(); });
}

bool ravenscar_thread_target::stopped_by_watchpoint() {
  return with_base_thread([&] { return target_below()->stopped_by_watchpoint(); });
}

bool ravenscar_thread_target::stopped_data_address(uint64_t *addr) {
  return with_base_thread([&] { return target_below()->stopped_data_address(addr); });
}

int ravenscar_thread_target::core_of_thread(ptid_t ptid) {
  return target_below()->core_of_thread(base_thread_of(ptid));
}

void ravenscar_thread_target::update_thread_list() {
  // Threads are only added: the processor thread and a running task the
  // run-time is still to list must stay.
  iterate_over_live_ada_tasks([](ada_task_info *task) {
    if (thread_by_ptid(task->ptid) == nullptr) add_thread_announced(task->ptid);
  });
}

// The longest text, "Thread 0x" with eight hex digits, takes 17 characters and fits the buffer. A
// tid of 0x2000 gives "Thread 0x2000".
std::string ravenscar_thread_target::pid_to_str(ptid_t ptid) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Thread %#x", static_cast<unsigned>(ptid.tid));
  return buf;
}

// The first argument is ignored: a task's ptid has lwp 0, which is_ravenscar_task depends on.
ptid_t ravenscar_thread_target::get_ada_task_ptid(long, long thread) {
  return ptid_t{m_base_ptid.pid, 0, thread};
}

// Removal comes last because taking the layer off the stack closes it, and shutdown deletes this
// object. No member may be used after that call, and target_below is needed before it.
void ravenscar_thread_target::mourn_inferior() {
  m_base_ptid = null_ptid;
  target_below()->mourn_inferior();
  remove_target_from_stack(this);
}

// ---------------------------------------------------------------------------
// Start-up and commands.

void ravenscar_inferior_created(target_ops *, int) {
  // The setting is looked at when an inferior is created. It has no set hook, so switching it off
  // later leaves a layer that is already pushed in place.
  if (!ravenscar_task_support) return;
  zekarch *arch = target_zekarch();
  // fetch_registers and store_registers use the architecture's operations without a null test;
  // this check is what lets them.
  if (arch == nullptr || zekarch_ravenscar_ops(arch) == nullptr || !has_ravenscar_runtime()) return;
  // A non-null result is the reason the task types cannot be used. It is told as a warning and the
  // program is debugged without task threads.
  if (const char *err = ada_task_control_block_check()) {
    report_warning("%s. Task/thread support disabled.", err);
    return;
  }
  // The constructor already switches inferior_ptid to the running task, before the layer is on the
  // stack. Its memory reads are therefore answered by the layers below.
  push_owned_target_onto_stack(std::make_unique<ravenscar_thread_target>());
}

namespace {

// The prefix commands' lists, filled at start-up: a command table, not
// session state.
struct ravenscar_thread_command_lists {
  cmd_list set_ravenscar_list;
  cmd_list show_ravenscar_list;
};
// A function-local static is built on first use, so the list addresses handed out at start-up do
// not depend on initialization order.
static ravenscar_thread_command_lists &ravenscar_thread_lists() {
  static ravenscar_thread_command_lists record;
  return record;
}

void set_ravenscar_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"set ravenscar\" must be followed by the name of a setting.\n");
  print_help_list(&ravenscar_thread_lists().set_ravenscar_list, "set ravenscar ", class_none,
                  zek_stdout);
}

void show_ravenscar_command(const char *, int from_tty) {
  show_settings_list(&ravenscar_thread_lists().show_ravenscar_list, from_tty, "");
}

void show_ravenscar_task_switching(ui_file *file, int, cmd_list_element *, const char *) {
  puts_paged(ravenscar_task_support ? "Support for Ravenscar task/thread switching is enabled\n"
                                    : "Support for Ravenscar task/thread switching is disabled\n",
             file);
}

}  // namespace

void _initialize_ravenscar() {
  zek::observers::events.inferior_created.add_observer(ravenscar_inferior_created);
  add_prefix_command("ravenscar", class_none, set_ravenscar_command,
                     "Prefix command for changing Ravenscar-specific settings.",
                     &ravenscar_thread_lists().set_ravenscar_list, "set ravenscar ", 0,
                     &cli_lists.setlist);
  add_prefix_command("ravenscar", class_none, show_ravenscar_command,
                     "Prefix command for showing Ravenscar-specific settings.",
                     &ravenscar_thread_lists().show_ravenscar_list, "show ravenscar ", 0,
                     &cli_lists.showlist);
  add_setshow_boolean_setting("task-switching", class_obscure, &ravenscar_task_support,
                              "Enable or disable support for VAZA Ravenscar tasks.",
                              "Show whether support for VAZA Ravenscar tasks is enabled.",
                              "Enable or disable support for task/thread switching with the VAZA\n"
                              "Ravenscar run-time library for bareboard configuration.",
                              nullptr, show_ravenscar_task_switching,
                              &ravenscar_thread_lists().set_ravenscar_list,
                              &ravenscar_thread_lists().show_ravenscar_list);
}

void _install_ravenscar_thread() { register_session_snapshot(ravenscar_task_support); }
