// The front ends through which the debugger asks the top target: the
// permission checks, cache resets and register traces around the calls,
// the six permissions and the two execution-control settings, "monitor",
// and the text of a wait status.
#include "zek/arch/arch.h"
#include "zek/support/session_reset.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/inline_frame.h"
#include "zek/arch/regcache.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/inferior_hooks.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/target/dcache.h"
#include "zek/target/target.h"
#include "zek/target/target_stack_access.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/target";

target_permissions target_permission;

namespace {

// The copies the settings edit (the checks read the effective values), and
// whether the target may run asynchronously or in non-stop mode, with the
// copies their settings edit.
struct permission_copies {
  bool write_registers = true;
  bool write_memory = true;
  bool insert_breakpoints = true;
  bool insert_tracepoints = true;
  bool insert_fast_tracepoints = true;
  bool stop = true;
  bool target_async_permitted = true;
  bool target_async_permitted_copy = true;
  auto_boolean target_non_stop_enabled = AUTO_BOOLEAN_AUTO;
  auto_boolean target_non_stop_enabled_copy = AUTO_BOOLEAN_AUTO;
};

permission_copies &copies() {
  static permission_copies c;
  return c;
}

}  // namespace

bool target_async_is_permitted() { return copies().target_async_permitted; }

void sync_target_permission_settings() {
  permission_copies &c = copies();
  c.write_registers = target_permission.may_write_registers;
  c.write_memory = target_permission.may_write_memory;
  c.insert_breakpoints = target_permission.may_insert_breakpoints;
  c.insert_tracepoints = target_permission.may_insert_tracepoints;
  c.insert_fast_tracepoints = target_permission.may_insert_fast_tracepoints;
  c.stop = target_permission.may_stop;
}

namespace {

void apply_permission_settings(const char *, int, cmd_list_element *) {
  if (target_supplies_execution_current()) {
    sync_target_permission_settings();
    raise_error("Cannot change this setting while the inferior is running.");
  }
  permission_copies &c = copies();
  target_permission.may_write_registers = c.write_registers;
  target_permission.may_insert_breakpoints = c.insert_breakpoints;
  target_permission.may_insert_tracepoints = c.insert_tracepoints;
  target_permission.may_insert_fast_tracepoints = c.insert_fast_tracepoints;
  target_permission.may_stop = c.stop;
}

void apply_write_memory_setting(const char *, int, cmd_list_element *) {
  target_permission.may_write_memory = copies().write_memory;
}

void apply_target_async_setting(const char *, int, cmd_list_element *) {
  if (target_supplies_execution_current()) {
    copies().target_async_permitted_copy = copies().target_async_permitted;
    raise_error("Cannot change this setting while the inferior is running.");
  }
  copies().target_async_permitted = copies().target_async_permitted_copy;
}

void apply_target_non_stop_setting(const char *, int, cmd_list_element *) {
  if (target_supplies_execution_current()) {
    copies().target_non_stop_enabled_copy = copies().target_non_stop_enabled;
    raise_error("Cannot change this setting while the inferior is running.");
  }
  copies().target_non_stop_enabled = copies().target_non_stop_enabled_copy;
}

void show_target_async(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Controlling the inferior in asynchronous mode is %s.\n", value);
}

void show_target_non_stop(ui_file *file, int, cmd_list_element *, const char *value) {
  if (copies().target_non_stop_enabled == AUTO_BOOLEAN_AUTO)
    printf_paged(file, "Whether the target is always in non-stop mode is %s (currently %s).\n",
                 value, top_of_target_stack()->always_non_stop_p() ? "on" : "off");
  else
    printf_paged(file, "Whether the target is always in non-stop mode is %s.\n", value);
}

void monitor_command_handler(const char *args, int) {
  top_of_target_stack()->rcmd(args, zek_stdout);
}

}  // namespace

// ---------------------------------------------------------------------------
// Front ends.

void target_stack_access::load(const char *args, int from_tty) {
  invalidate_target_memory_cache();
  top_of_target_stack()->load(args, from_tty);
}

void top_target_resume(ptid_t ptid, int step, zek_signal signal) {
  invalidate_target_memory_cache();
  top_of_target_stack()->resume(ptid, step, signal);
  invalidate_regcaches_of_ptid(ptid);
  // Until their stop is reported they have no registers or frames to read.
  mark_threads_executing(ptid, true);
  // A stop at the same pc later (an inferior call hitting the breakpoint
  // it was made from) must not find the last stop's inline-frame state.
  clear_inline_frame_state(ptid);
}

void top_target_kill() { top_of_target_stack()->kill(); }

ptid_t target_wait(ptid_t ptid, target_waitstatus *status, int options) {
  return top_of_target_stack()->wait(ptid, status, options);
}

std::string top_target_pid_to_str(ptid_t ptid) { return top_of_target_stack()->pid_to_str(ptid); }

void top_target_disconnect(const char *args, int from_tty) {
  top_of_target_stack()->disconnect(args, from_tty);
}

void target_mourn_inferior(ptid_t ptid) {
  zek_assert_as(ptid == inferior_ptid, "ptid == inferior_ptid");
  top_of_target_stack()->mourn_inferior();
}

int top_target_insert_breakpoint(zekarch *arch, bp_target_info *bp) {
  if (!target_permission.may_insert_breakpoints) {
    report_warning("May not insert breakpoints");
    return 1;
  }
  return top_of_target_stack()->insert_breakpoint(arch, bp);
}

int top_target_remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason) {
  if (!target_permission.may_insert_breakpoints) {
    report_warning("May not remove breakpoints");
    return 1;
  }
  return top_of_target_stack()->remove_breakpoint(arch, bp, reason);
}

void top_target_stop(ptid_t ptid) {
  if (!target_permission.may_stop) {
    report_warning("May not interrupt or stop the target, ignoring attempt");
    return;
  }
  top_of_target_stack()->stop(ptid);
}

void top_target_interrupt() {
  if (!target_permission.may_stop) {
    report_warning("May not interrupt or stop the target, ignoring attempt");
    return;
  }
  top_of_target_stack()->interrupt();
}

void top_target_pass_ctrlc() { top_of_target_stack()->pass_ctrlc(); }

void target_stack_access::fetch_registers(regcache *regs, int regno) {
  top_of_target_stack()->fetch_registers(regs, regno);
}

void target_store_registers(regcache *regs, int regno) {
  if (!target_permission.may_write_registers)
    raise_error("Writing to registers is not allowed (regno %d)", regno);
  top_of_target_stack()->store_registers(regs, regno);
}

bool top_target_thread_alive(ptid_t ptid) { return top_of_target_stack()->thread_alive(ptid); }
void top_target_update_thread_list() { top_of_target_stack()->update_thread_list(); }
int top_target_core_of_thread(ptid_t ptid) { return top_of_target_stack()->core_of_thread(ptid); }

address_space *target_thread_address_space(ptid_t ptid) {
  address_space *aspace = top_of_target_stack()->thread_address_space(ptid);
  zek_assert_as(aspace != nullptr, "aspace != NULL");
  return aspace;
}

const target_desc *read_target_description_from(target_ops *ops) { return ops->read_description(); }

std::string describe_target_waitstatus(const target_waitstatus &status) {
  static const char *const formats[] = {
      "%sexited, status = %d",
      "%sstopped, signal = %s",
      "%ssignalled, signal = %s",
      "%sloaded",
      "%sforked",
      "%svforked",
      "%sexecd",
      "%svfork-done",
      "%sentered syscall",
      "%sexited syscall",
      "%sspurious",
      "%signore",
      "%sno-history",
      "%sno-resumed",
      "%sthread created",
      "%sthread exited, status = %d",
  };
  const char *kind = "status->kind = ";
  int k = static_cast<int>(status.kind);
  if (k < 0 || k >= static_cast<int>(std::size(formats)))
    return printf_to_string("%sunknown???", kind);
  switch (status.kind) {
    case TARGET_WAITKIND_EXITED:
    case TARGET_WAITKIND_THREAD_EXITED:
      return printf_to_string(formats[k], kind, status.value);
    case TARGET_WAITKIND_STOPPED:
    case TARGET_WAITKIND_SIGNALLED:
      return printf_to_string(formats[k], kind,
                              zek_signal_to_symbol_string(static_cast<zek_signal>(status.value)));
    default:
      return printf_to_string(formats[k], kind);
  }
}

void init_target_frontend_commands() {
  struct permission {
    const char *name;
    bool *copy;
    const char *set_doc, *show_doc, *help;
    cmd_setting_func apply;
  };
  permission_copies &c = copies();
  const permission permissions[] = {
      {"may-write-registers", &c.write_registers, "Set permission to write into registers.",
       "Show permission to write into registers.",
       "When this permission is on, ZEK may write into the target's registers.\nOtherwise, any "
       "sort of write attempt will result in an error.",
       apply_permission_settings},
      {"may-write-memory", &c.write_memory, "Set permission to write into target memory.",
       "Show permission to write into target memory.",
       "When this permission is on, ZEK may write into the target's memory.\nOtherwise, any sort "
       "of write attempt will result in an error.",
       apply_write_memory_setting},
      {"may-insert-breakpoints", &c.insert_breakpoints,
       "Set permission to insert breakpoints in the target.",
       "Show permission to insert breakpoints in the target.",
       "When this permission is on, ZEK may insert breakpoints in the program.\nOtherwise, any "
       "sort of insertion attempt will result in an error.",
       apply_permission_settings},
      {"may-insert-tracepoints", &c.insert_tracepoints,
       "Set permission to insert tracepoints in the target.",
       "Show permission to insert tracepoints in the target.",
       "When this permission is on, ZEK may insert tracepoints in the program.\nOtherwise, any "
       "sort of insertion attempt will result in an error.",
       apply_permission_settings},
      {"may-insert-fast-tracepoints", &c.insert_fast_tracepoints,
       "Set permission to insert fast tracepoints in the target.",
       "Show permission to insert fast tracepoints in the target.",
       "When this permission is on, ZEK may insert fast tracepoints.\nOtherwise, any sort of "
       "insertion attempt will result in an error.",
       apply_permission_settings},
      {"may-interrupt", &c.stop, "Set permission to interrupt or signal the target.",
       "Show permission to interrupt or signal the target.",
       "When this permission is on, ZEK may interrupt/stop the target's execution.\nOtherwise, "
       "any attempt to interrupt or stop will be ignored.",
       apply_permission_settings},
  };
  for (const permission &p : permissions)
    add_setshow_boolean_setting(p.name, class_support, p.copy, p.set_doc, p.show_doc, p.help,
                                p.apply, nullptr, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_boolean_setting(
      "target-async", class_none, &copies().target_async_permitted_copy,
      "Set whether zek controls the inferior in asynchronous mode.",
      "Show whether zek controls the inferior in asynchronous mode.",
      "Tells zek whether to control the inferior in asynchronous mode.", apply_target_async_setting,
      show_target_async, &cli_lists.maintenance_set_cmdlist, &cli_lists.maintenance_show_cmdlist);
  add_setshow_auto_boolean_setting(
      "target-non-stop", class_none, &copies().target_non_stop_enabled_copy,
      "Set whether zek always controls the inferior in non-stop mode.",
      "Show whether zek always controls the inferior in non-stop mode.",
      "Tells zek whether to control the inferior in non-stop mode.", apply_target_non_stop_setting,
      show_target_non_stop, &cli_lists.maintenance_set_cmdlist,
      &cli_lists.maintenance_show_cmdlist);
  add_command("monitor", class_obscure, monitor_command_handler,
              "Send a command to the remote monitor (remote targets only).", &cli_lists.cmdlist);
}

void target_stack_access::prepare_to_store(regcache *regs) {
  top_of_target_stack()->prepare_to_store(regs);
}

void target_stack_access::store_registers(regcache *regs, int regno) {
  top_of_target_stack()->store_registers(regs, regno);
}

address_space *target_stack_access::thread_address_space(ptid_t ptid) {
  return top_of_target_stack()->thread_address_space(ptid);
}

bool target_stack_access::filesystem_is_local() {
  return top_of_target_stack()->filesystem_is_local();
}

namespace {

// The inferior and thread records name processes as the target does.
class top_target_names final : public process_name_interface {
 public:
  std::string pid_to_str(ptid_t ptid) override { return top_target_pid_to_str(ptid); }
};

}  // namespace

void _install_target_frontend() {
  register_session_snapshot(target_permission);
  register_session_snapshot(copies());
  static top_target_names answers;
  install_hooks<process_name_interface>(answers);
  // The floors beneath ask the target stack through its answers.
  install_target_stack_access();
}

void install_target_stack_access() {
  static target_stack_access answers;
  install_target_access(answers);
}

// The frame code asks the top target first: a record target replaying a
// trace supplies its own unwinders.
const frame_unwind *target_stack_access::unwinder() {
  return top_of_target_stack()->get_unwinder();
}
const frame_unwind *target_stack_access::tailcall_unwinder() {
  return top_of_target_stack()->get_tailcall_unwinder();
}
