// The target stack: one slot per stratum, placing and removing layers,
// the walks that look for a layer able to do something, the registry of
// target types behind "target", the commands that show the stack, and
// the bottom and tracing layers' identities.
#include "zek/target/target.h"
#include "zek/support/session_reset.h"
#include "zek/target/target_stack_access.h"
#include "zek/arch/target_descriptions.h"

#include <sys/stat.h>

#include <exception>
#include <map>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/callback_hold.h"
#include "zek/support/exceptions.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/target/dcache.h"
#include "zek/target/target_fileio.h"
#include "zek/symtab/objfiles.h"
#include "zek/support/command_line.h"
#include "zek/support/ui.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Keeps the layers through which the debugger reaches a program, with at most one target per
// stratum. Pushing fills a slot, closing any previous occupant, and the walks start at the top and
// follow target_below until a layer can answer; some requests fall back on the native target. A
// layer whose connection breaks in the middle of a command is only recorded, and is popped when
// the outermost command ends. The target command opens registered types through a map keyed by
// identity, and the debug layer comes and goes with its setting.
static const char zek_source_file[] = "zek/target";

namespace {

target_stack &the_stack() {
  static target_stack stack;
  return stack;
}

dummy_target &the_dummy() {
  static dummy_target dummy;
  return dummy;
}

// Null until the layer is first needed. The reference lets callers store the object they create,
// and that one object is then pushed and removed as the debug level changes.
debug_target *&the_debug_target() {
  static debug_target *layer = nullptr;
  return layer;
}

target_ops *&native_target_slot() {
  static target_ops *native = nullptr;
  return native;
}

}  // namespace

target_settings target_config;

// ---------------------------------------------------------------------------
// The stack object.

target_ops *target_stack::below(const target_ops *t) const {
  // The search starts just under the target's own stratum and skips empty slots. With slots 0 and
  // 3 filled, a target at stratum 3 looks at 2 and 1 and gets slot 0; the bottom layer gets null,
  // which ends the walks.
  for (int s = t->stratum() - 1; s >= 0; --s)
    if (m_slots[s] != nullptr) return m_slots[s];
  return nullptr;
}

// Compares the object itself, so a different target in the same stratum does not count. The target
// is dereferenced for its stratum and must still exist.
bool target_stack::is_pushed(const target_ops *t) const { return m_slots[t->stratum()] == t; }

void target_stack::install(target_ops *t) {
  strata s = t->stratum();
  // A stratum holds one target. The old occupant is closed before the new one is stored, so its
  // shutdown runs while the slot is empty.
  if (m_slots[s] != nullptr) unpush(m_slots[s]);
  m_slots[s] = t;
  if (m_top < s) m_top = s;
}

bool target_stack::unpush(target_ops *t) {
  zek_assert_as(t != nullptr, "t != NULL");
  strata s = t->stratum();
  // The bottom layer has to stay: it gives every walk an end and keeps the top from being null.
  if (s == stub_stratum)
    raise_internal_error(zek_source_file, __LINE__, "Attempt to unpush the dummy target");
  if (m_slots[s] != t) return false;
  m_slots[s] = nullptr;
  // The top moves only when the top layer itself leaves. If stratum 5 goes while 0 and 2 are
  // filled, the search passes 4 and 3 and stops at 2; it never goes under 0.
  if (m_top == s) {
    int below = s - 1;
    while (below > 0 && m_slots[below] == nullptr) --below;
    m_top = static_cast<strata>(below);
  }
  // Closed off the stack, so what its shutdown does reaches the layers left.
  target_close(t);
  return true;
}

target_ops *target_ops::target_below() const { return the_stack().below(this); }

target_ops *target_stack_access::top() {
  target_ops *top = the_stack().top();
  // Before start-up (unit tests) the bottom layer is put in on first use.
  if (top == nullptr) {
    the_stack().install(&the_dummy());
    top = the_stack().top();
  }
  return top;
}

target_ops *target_at_stratum(strata s) { return the_stack().at(s); }
bool target_is_pushed(const target_ops *t) { return the_stack().is_pushed(t); }

void push_target_onto_stack(target_ops *t) {
  // Called for its side effect: it puts in the bottom layer if the stack is still empty, so no
  // other target can be pushed without one beneath.
  top_of_target_stack();
  the_stack().install(t);
}

void push_owned_target_onto_stack(std::unique_ptr<target_ops> t) {
  push_target_onto_stack(t.get());
  // Ownership is given up only after the push has returned. If closing the previous occupant
  // throws, the unique_ptr still owns the new target and deletes it.
  t.release();
}

bool remove_target_from_stack(target_ops *t) { return the_stack().unpush(t); }

// The target must already be off the stack. Its file handles are dropped before shutdown, because
// shutdown may delete the object; nothing after that call may touch it, and the debug line names
// no target.
void target_close(target_ops *t) {
  zek_assert_as(!target_is_pushed(t), "!target_is_pushed (targ)");
  fileio_handles_forget_target(t);
  t->shutdown();
  if (target_config.target_debug_level) puts_unpaged("target_close ()\n", target_debug_stream());
}

// For callers that cannot go on with the target still in place: a false result from the removal
// becomes an internal error.
void unpush_target_or_fail(target_ops *t) {
  if (!remove_target_from_stack(t)) {
    std::string line =
        std::string("pop_all_targets couldn't find target ") + t->identity().short_name + "\n";
    puts_unpaged(line.c_str(), zek_stderr);
    raise_internal_error(zek_source_file, __LINE__, "failed internal consistency check");
  }
}

// The top is read again on every round, because closing one layer may change what is on the stack.
void pop_targets_above_stratum(strata s) {
  while (top_of_target_stack()->stratum() > s) unpush_target_or_fail(top_of_target_stack());
}

// Also removes the layer at the given stratum. That stratum must be above the bottom one, since
// trying to unpush the bottom layer is an internal error.
void pop_targets_from_stratum(strata s) {
  while (top_of_target_stack()->stratum() >= s) unpush_target_or_fail(top_of_target_stack());
}

void pop_all_targets() { pop_targets_above_stratum(stub_stratum); }

// The caches are dropped before observers are told, so an observer that reads memory, registers or
// frames does not see values from before the change.
void target_state_changed() {
  invalidate_target_memory_cache();
  invalidate_all_regcaches();
  reinit_frame_cache();
  zek::observers::events.target_changed.notify(top_of_target_stack());
}

namespace {

// The layer whose line broke, and why.
struct layer_for_pop {
  target_ops *layer = nullptr;
  std::string reason;
};

layer_for_pop &layer_left_for_pop() {
  static layer_for_pop left;
  return left;
}

}  // namespace

// Only makes a note, as the caller may still be working inside the layer. There is a single
// record, so a later call replaces an earlier one.
void pop_target_when_safe(target_ops *t, const std::string &reason) {
  layer_left_for_pop() = {t, reason};
}

// The pointer is compared so that a record about another layer survives. A layer about to be
// destroyed must be forgotten here, because the later pop dereferences the recorded pointer.
void forget_pop_when_safe(target_ops *t) {
  if (layer_left_for_pop().layer == t) layer_left_for_pop() = {};
}

void pop_targets_left_for_safety(bool tell_reason) {
  // The record is taken and cleared before anything is popped. A nested call, or an error while
  // closing, then finds nothing left and cannot pop the same layer twice.
  layer_for_pop left = std::move(layer_left_for_pop());
  layer_left_for_pop() = {};
  if (left.layer == nullptr || !target_is_pushed(left.layer)) return;
  if (tell_reason && !left.reason.empty()) {
    // Pending output is written first so that the reason appears after the text it follows.
    flush_stream(zek_stdout);
    printf_unpaged(zek_stderr, "%s\n", left.reason.c_str());
  }
  // Layers above the broken one depend on it and go too.
  pop_targets_from_stratum(left.layer->stratum());
}

namespace {

int &command_depth() {
  static int depth = 0;
  return depth;
}

}  // namespace

scoped_command_nesting::scoped_command_nesting() { ++command_depth(); }

scoped_command_nesting::~scoped_command_nesting() {
  // Only the outermost command pops. A command that runs a second, which runs a third, brings the
  // depth to 3; the inner two leave it at 2 and 1, and the pop happens when it returns to 0.
  if (--command_depth() != 0) return;
  // Nothing of the command holds the layer's threads or frames now.  A
  // command that ends without an error caught the line's on the way: its
  // reason is told here, or the target would vanish unexplained.
  try {
    pop_targets_left_for_safety(std::uncaught_exceptions() == 0);
  } catch (const zek_exception &ex) {
    // An exception must not leave a destructor, as that would end the program, so an error from
    // closing is reported here.
    report_exception(zek_stderr, ex);
  }
}

scoped_restore_target_stack::scoped_restore_target_stack() {
  top_of_target_stack();
  // Copies the slots, not the targets. Restoring puts the same pointers back without closing
  // anything, so a layer in the saved stack must not be destroyed within the scope. The call
  // before it makes sure the copy has a bottom layer.
  m_saved = the_stack();
}

scoped_restore_target_stack::~scoped_restore_target_stack() { the_stack() = m_saved; }

scoped_top_target::scoped_top_target(target_ops *t) {
  target_stack &stack = the_stack();
  strata s = t->stratum();
  // Slots are cleared directly and not through unpush, because the hidden layers are to stay open.
  // With slots 0, 2 and 5 filled and a target of stratum 2, what remains is slot 0 and the new
  // target on top.
  for (int i = s; i < target_stratum_count; ++i) stack.m_slots[i] = nullptr;
  stack.m_slots[s] = t;
  stack.m_top = s;
}

scoped_top_target::~scoped_top_target() = default;

// ---------------------------------------------------------------------------
// Opening a new target.

void prepare_to_open_target(int from_tty) {
  dont_repeat_command();
  // A pid of 0 means there is no process to give up. Refusing the question raises an error before
  // anything has been killed or popped.
  if (inferior_ptid.pid != 0) {
    if (from_tty && target_supplies_execution_current() &&
        !ask_yes_no("A program is being debugged already.  Kill it? "))
      raise_error("Program not killed.");
    // Something that runs is killed; something that only shows state, without execution, is
    // detached.
    if (target_supplies_execution_current())
      top_target_kill();
    else
      top_of_target_stack()->detach(nullptr, 0);
  }
  // The executable's layer and those under it stay, so the program file remains loaded under the
  // new target.
  pop_targets_above_stratum(executable_stratum);
  target_reset_before_new_inferior(from_tty);
}

void target_reset_before_new_inferior(int) {
  // One process at a time and no shared libraries of our own: what is
  // kept per process is the fetched memory map.
  invalidate_target_regions();
}

// ---------------------------------------------------------------------------
// Walks.

namespace {

// Asks from the top down and stops at the first yes. A no from an upper layer does not hide a yes
// further down.
template <typename F>
bool any_layer(F &&ask) {
  for (target_ops *t = top_of_target_stack(); t != nullptr; t = t->target_below())
    if (ask(t)) return true;
  return false;
}

// The last resort when no layer offers the operation. It returns the native target or raises an
// error, never null, and the text completes the message, as in "Don't know how to attach."
target_ops *default_run_target(const char *what) {
  if (target_config.auto_connect_native_target && native_target_slot() != nullptr)
    return native_target_slot();
  raise_error("Don't know how to %s.  Try \"help target\".", what);
}

}  // namespace

bool target_supplies_all_memory() {
  return any_layer([](target_ops *t) { return t->supplies_all_memory(); });
}
bool target_stack_access::supplies_memory() {
  return any_layer([](target_ops *t) { return t->supplies_memory(); });
}
bool target_stack_access::supplies_stack() {
  return any_layer([](target_ops *t) { return t->supplies_stack(); });
}
void print_current_thread() {
  // Both checks come before inferior_thread, so a missing thread or stack gives a plain message. A
  // thread that has exited is still printed, with a mark.
  if (inferior_ptid == null_ptid) raise_error("No thread selected");
  if (!target_supplies_stack()) raise_error("No stack.");
  thread_info *tp = inferior_thread();
  const char *fmt = tp->state == THREAD_EXITED ? "[Current thread is %s (%s) (exited)]\n"
                                               : "[Current thread is %s (%s)]\n";
  printf_paged(zek_stdout, fmt, thread_id_text(tp), top_target_pid_to_str(inferior_ptid).c_str());
}

bool target_stack_access::supplies_registers() {
  return any_layer([](target_ops *t) { return t->supplies_registers(); });
}
bool target_supplies_execution(ptid_t ptid) {
  return any_layer([ptid](target_ops *t) { return t->supplies_execution(ptid); });
}
bool target_stack_access::supplies_execution_current() {
  return target_supplies_execution(inferior_ptid);
}
bool target_supports_run() {
  return any_layer([](target_ops *t) { return t->supports_run(); });
}

// May be called once per process; a second call is an internal error, even with the same target.
void set_native_target(target_ops *t) {
  if (native_target_slot() != nullptr)
    raise_internal_error(zek_source_file, __LINE__, "native target already set (\"%s\").",
                         native_target_slot()->identity().short_name);
  native_target_slot() = t;
}

target_ops *get_native_target() { return native_target_slot(); }

// Searches the whole stack, so layers on top that cannot attach, such as one showing tasks as
// threads, do not get in the way.
target_ops *target_for_attach() {
  for (target_ops *t = top_of_target_stack(); t != nullptr; t = t->target_below())
    if (t->supports_attach()) return t;
  return default_run_target("attach");
}

target_ops *target_for_run() {
  for (target_ops *t = top_of_target_stack(); t != nullptr; t = t->target_below())
    if (t->supports_create_inferior()) return t;
  return default_run_target("run");
}

// Looks at the process slot alone and does not ask whether that layer supports files; a layer that
// does not answers through the defaults below.
target_ops *target_for_file_io() {
  if (target_ops *t = target_at_stratum(process_stratum)) return t;
  return default_run_target("file I/O");
}

std::optional<std::string> target_get_os_data(const char *type) {
  target_ops *t = target_at_stratum(process_stratum);
  if (t == nullptr) t = default_run_target("get OS data");
  return target_read_object_text(t, TARGET_OBJECT_OSDATA, type);
}

// Starts at the process stratum, so layers above it are not asked. Without a process layer or a
// usable native target the result is false and not an error, leaving the message to the caller.
bool target_info_proc(const char *args, int what) {
  target_ops *t = target_at_stratum(process_stratum);
  if (t == nullptr && target_config.auto_connect_native_target) t = native_target_slot();
  for (; t != nullptr; t = t->target_below()) {
    if (t->show_process_info(args, what)) {
      if (target_config.target_debug_level)
        printf_unpaged(target_debug_stream(), "target_info_proc (\"%s\", %d)\n", args ? args : "",
                       what);
      return true;
    }
  }
  return false;
}

void target_check_can_run() {
  for (target_ops *t = top_of_target_stack(); t != nullptr; t = t->target_below()) {
    if (t->supports_create_inferior()) return;
    // Layers above the process stratum are passed over, so the error names the target the user
    // connected to. With a thread layer above a process layer that cannot run, the message carries
    // the process layer's name.
    if (t->stratum() > process_stratum) continue;
    raise_error("The \"%s\" target does not support \"run\".  Try \"help target\" or \"continue\".",
                t->identity().short_name);
  }
  raise_internal_error(zek_source_file, __LINE__, "No targets found");
}

// ---------------------------------------------------------------------------
// Per-layer defaults, the bottom layer and the tracing layer.

void target_ops::attach(const char *, int) {
  // target_for_attach picks a layer that claims support, or the native target. Arriving here means
  // the chosen one did not override the method.
  raise_internal_error(zek_source_file, __LINE__, "%s: %s",
                       "virtual void target_ops::attach(const char*, int)",
                       "target_ops::attach called");
}

void target_ops::create_inferior(const char *, const std::string &, char **, int) {
  raise_internal_error(zek_source_file, __LINE__, "%s: %s",
                       "virtual void target_ops::create_inferior(const char*, const string&, "
                       "char**, int)",
                       "target_ops::create_inferior called");
}

// The file operations share one default: they store FILEIO_ENOSYS and return a failure value, -1
// or nullopt, without raising an error. The errno pointer is written unconditionally and must not
// be null.
int target_ops::open_file(inferior *, const char *, int, int, bool, int *target_errno) {
  *target_errno = FILEIO_ENOSYS;
  return -1;
}
int target_ops::pwrite_file(int, const zek_byte *, int, ULONGEST, int *target_errno) {
  *target_errno = FILEIO_ENOSYS;
  return -1;
}
int target_ops::pread_file(int, zek_byte *, int, ULONGEST, int *target_errno) {
  *target_errno = FILEIO_ENOSYS;
  return -1;
}
int target_ops::fstat_file(int, struct stat *, int *target_errno) {
  *target_errno = FILEIO_ENOSYS;
  return -1;
}
int target_ops::close_file(int, int *target_errno) {
  *target_errno = FILEIO_ENOSYS;
  return -1;
}
int target_ops::unlink_file(inferior *, const char *, int *target_errno) {
  *target_errno = FILEIO_ENOSYS;
  return -1;
}
std::optional<std::string> target_ops::readlink_file(inferior *, const char *, int *target_errno) {
  *target_errno = FILEIO_ENOSYS;
  return std::nullopt;
}

const target_identity &dummy_target::identity() const {
  static const target_identity none{"None", "None", ""};
  return none;
}

// Answers with the identity of the layer beneath, so messages that name the top target still name
// the real one while debugging is on.
const target_identity &debug_target::identity() const { return target_below()->identity(); }

void error_wrong_target() {
  raise_error("You can't do that when your target is `%s'",
              top_of_target_stack()->identity().short_name);
}

void error_no_process() { raise_error("You can't do that without a process to debug."); }

std::string plain_pid_text(ptid_t ptid) { return "process " + std::to_string(ptid.pid); }

// The end is exclusive: for start 0x1000 and length 4, address 0x1003 is inside and 0x1004 is not.
bool default_watchpoint_addr_within_range(CORE_ADDR addr, CORE_ADDR start, int length) {
  return addr >= start && addr < start + static_cast<CORE_ADDR>(static_cast<LONGEST>(length));
}

// Accepts up to one pointer's width, whatever the address: 8 bytes with 64-bit pointers and 4 with
// 32-bit ones.
int default_region_ok_for_hw_watchpoint(CORE_ADDR, int len) {
  return len <= zekarch_ptr_bit(target_zekarch()) / 8;
}

void default_terminal_info() { stdout_puts_unpaged("No saved terminal information.\n"); }

exec_direction_kind default_execution_direction() {
  target_ops *top = top_of_target_stack();
  // Forward is a valid answer only for a target that cannot do both reverse and async execution.
  // One that can must give its own direction.
  if (top->can_execute_reverse() && top->can_async_p())
    raise_internal_error(zek_source_file, __LINE__, "%s: %s",
                         "exec_direction_kind default_execution_direction(target_ops*)",
                         "to_execution_direction must be implemented for reverse async");
  return EXEC_FORWARD;
}

bool default_supports_disable_randomization() {
  // The native target answers here because it is the one "run" would fall back on.
  if (target_config.auto_connect_native_target && native_target_slot() != nullptr)
    return native_target_slot()->supports_disable_randomization();
  return false;
}

// ---------------------------------------------------------------------------
// Target types and the "target" command.

namespace {

// The key is the address of the identity, not its name. An identity must therefore outlive the map
// and be registered as the very object its command holds; an equal copy would not be found.
std::map<const target_identity *, target_open_function> &open_functions() {
  static std::map<const target_identity *, target_open_function> map;
  return map;
}

// A prefix command's list, filled at start-up: a command table, not
// session state.
static cmd_list &targetlist() {
  static cmd_list list;
  return list;
}
cmd_list_element *target_prefix = nullptr;

void target_prefix_command(const char *, int) {
  printf_paged(zek_stdout, "Argument required (target name).  Try `help target'\n");
}

void open_target_command(const char *args, int from_tty, cmd_list_element *c) {
  refuse_while_callback_runs("target");
  auto *id = static_cast<const target_identity *>(get_command_context(c));
  target_open_function open = open_functions().at(id);
  if (target_config.target_debug_level)
    printf_unpaged(target_debug_stream(), "-> %s->open (...)\n", id->short_name);
  // If opening throws, the closing debug line is not printed, so an arrow without its partner in
  // the log marks a failed open.
  open(args, from_tty);
  if (target_config.target_debug_level)
    printf_unpaged(target_debug_stream(), "<- %s->open (%s, %d)\n", id->short_name,
                   args ? args : "(null)", from_tty);
}

cmd_list_element *add_target_subcommand(const char *name, const target_identity &id) {
  cmd_list_element *c = add_command(name, class_none, nullptr, id.doc, &targetlist());
  set_command_handler(c, open_target_command);
  // The context is an untyped, non-const pointer. open_target_command casts it back to const, so
  // the identity is not modified.
  set_command_context(c, const_cast<target_identity *>(&id));
  return c;
}

}  // namespace

void register_target_type(const target_identity &id, target_open_function open,
                          target_open_completer completer) {
  if (open_functions().count(&id))
    raise_internal_error(zek_source_file, __LINE__, "target already added (\"%s\").",
                         id.short_name);
  open_functions()[&id] = open;
  // The prefix command is made with the first registered type. It is given the same list that
  // add_target_subcommand fills, which is how the types become its subcommands.
  if (target_prefix == nullptr)
    target_prefix = add_prefix_command(
        "target", class_running, target_prefix_command,
        "Connect to a target machine or process.\nThe first argument is the type or protocol of "
        "the target machine.\nRemaining arguments are interpreted by the target protocol.  For "
        "more\ninformation on the arguments for a particular protocol, type\n`help target ' "
        "followed by the protocol name.",
        &targetlist(), "target ", 0, &cli_lists.cmdlist);
  cmd_list_element *c = add_target_subcommand(id.short_name, id);
  if (completer != nullptr) set_command_completer(c, completer);
}

void register_target_type_alias(const target_identity &id, const char *alias) {
  // The alias shares the identity, so opening it finds the type's own function. The type must have
  // been registered before the alias is used, or the lookup throws.
  cmd_list_element *c = add_target_subcommand(alias, id);
  // The command keeps the replacement text for as long as it lives.
  static std::vector<std::unique_ptr<std::string>> replacements;
  // Each string has its own allocation, so its text stays at the same address when the vector
  // grows. Strings stored directly in the vector could move and leave the command with a dangling
  // pointer.
  replacements.push_back(std::make_unique<std::string>(std::string("target ") + id.short_name));
  deprecate_command(c, replacements.back()->c_str());
}

// ---------------------------------------------------------------------------
// The debug layer and the stack listings.

void sync_debug_target_layer() {
  if (the_debug_target() == nullptr) the_debug_target() = new debug_target();
  // Removing a layer that is not pushed only returns false, so setting the level to 0 twice does
  // no harm.
  if (target_config.target_debug_level != 0)
    push_target_onto_stack(the_debug_target());
  else
    remove_target_from_stack(the_debug_target());
}

namespace {

void set_target_debug(const char *, int, cmd_list_element *) { sync_debug_target_layer(); }

void show_target_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Target debugging is %s.\n", value);
}

void show_auto_connect_native_target(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Whether ZEK may automatically connect to the native target is %s.\n", value);
}

void print_target_stack_command(const char *, int) {
  printf_paged(zek_stdout, "The current target stack is:\n");
  for (target_ops *t = top_of_target_stack(); t != nullptr; t = t->target_below()) {
    // The debug layer reports the identity of the layer beneath, so listing it would show that
    // target twice.
    if (t->stratum() == debug_target_stratum) continue;
    printf_paged(zek_stdout, "  - %s (%s)\n", t->identity().short_name, t->identity().long_name);
  }
}

void info_targets_command(const char *, int) {
  program_space *ps = current_program_space();
  if (ps->symfile_objfile != nullptr)
    printf_unpaged(zek_stdout, "Symbols from \"%s\".\n", objfile_name(ps->symfile_objfile));
  bool previous_all_memory = false;
  for (target_ops *t = top_of_target_stack(); t != nullptr; t = t->target_below()) {
    if (!t->supplies_memory() || t->stratum() == stub_stratum) continue;
    // Set by the last layer printed: if it supplies all memory, lookups stop there and the layers
    // listed next are shadowed. With such a process above an executable, the note appears just
    // before the executable's heading.
    if (previous_all_memory)
      printf_unpaged(zek_stdout, "\tWhile running this, ZEK does not access memory from...\n");
    printf_unpaged(zek_stdout, "%s:\n", t->identity().long_name);
    t->files_info();
    previous_all_memory = t->supplies_all_memory();
  }
}

}  // namespace

namespace {
// The top target's documents and description, for finding a description.
class top_target_descriptions final : public tdesc_target_interface {
  std::optional<std::vector<char>> read_features(const char *annex) override {
    // A peer's document is bounded: a description runs to some kilobytes.
    constexpr ULONGEST features_limit = 1024 * 1024;
    std::optional<std::string> text = target_read_object_text(
        top_of_target_stack(), TARGET_OBJECT_FEATURES, annex, features_limit);
    if (!text) return std::nullopt;
    // The extra element is the string's null terminator, so the document can be read as C text. A
    // 4-character document gives a vector of 5.
    return std::vector<char>(text->c_str(), text->c_str() + text->size() + 1);
  }
  const target_desc *read_description() override {
    return top_of_target_stack()->read_description();
  }
};
}  // namespace

void init_target_layer() {
  top_of_target_stack();
  // Static because the installed hook refers to this object after the function has returned.
  static top_target_descriptions descriptions;
  install_hooks<tdesc_target_interface>(descriptions);
  if (the_debug_target() == nullptr) the_debug_target() = new debug_target();
  const char *info_doc =
      "Names of targets and files being debugged.\nShows the entire stack of targets currently "
      "in use (including the exec-file,\ncore-file, and process, if any), as well as the symbol "
      "file name.";
  add_info_command("target", info_targets_command, info_doc);
  add_info_command("files", info_targets_command, info_doc);
  add_command("target-stack", class_internals, print_target_stack_command,
              "Print the name of each layer of the internal target stack.",
              &cli_lists.maintenanceprintlist);
  // The set hook ignores the value passed to it and reads target_debug_level, then pushes or
  // removes the debug layer to match.
  add_setshow_zuinteger_setting(
      "target", class_internals, &target_config.target_debug_level, "Set target debugging.",
      "Show target debugging.",
      "When non-zero, target debugging is enabled.  Higher numbers are more\nverbose.",
      set_target_debug, show_target_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_boolean_setting(
      "auto-connect-native-target", class_support, &target_config.auto_connect_native_target,
      "Set whether ZEK may automatically connect to the native target.",
      "Show whether ZEK may automatically connect to the native target.",
      "When on, and ZEK is not connected to a target yet, ZEK\nattempts \"run\" and other "
      "commands with the native target.",
      nullptr, show_auto_connect_native_target, &cli_lists.setlist, &cli_lists.showlist);
  init_target_transfer_settings();
  init_target_frontend_commands();
  init_flash_erase_command();
}

void _install_target() { register_session_snapshot(target_config); }
