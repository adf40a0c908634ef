// The remote targets and one connection's life: opening the line, the
// fixed start-up exchange, the per-architecture register layout and packet
// size, closing and disconnecting; the module's settings and commands.
#include <algorithm>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/support/session_reset.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/arch/target_descriptions.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/arch/arch_utils.h"
#include "zek/remote/remote.h"
#include "zek/support/installed_interface.h"
#include "zek/remote/remote_btrace.h"
#include "zek/remote/remote_fileio.h"
#include "zek/remote/remote_trace.h"
#include "zek/target/inf_child.h"
#include "zek/target/target_hooks.h"
#include "zek/support/event_loop.h"
#include "zek/support/pager.h"
#include "zek/support/serial.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/solib.h"
#include "zek/target/memory_load.h"
#include "zek/target/corefile.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

// The record is a function-local static, so it exists from the first call on, whichever module
// registers commands first. Callers share this one object and hand out the addresses of its lists,
// which therefore must not move.
remote_command_lists &remote_lists() {
  static remote_command_lists record;
  return record;
}

namespace {

constexpr const char *zek_source_file = "zek/remote";

const target_identity remote_identity = {
    "remote", "Remote serial target in zek-specific protocol",
    "Use a remote computer via a serial line, using a zek-specific protocol.\nSpecify the serial "
    "device it is connected to\n(e.g. /dev/ttyS0, /dev/ttya, COM1, etc.)."};
// The documentation pointer is taken from remote_identity, so this definition has to stay below
// it: objects in one source file are initialized in order of definition.
const target_identity extended_remote_identity = {
    "extended-remote", "Extended remote serial target in zek-specific protocol",
    remote_identity.doc};

}  // namespace

// ---------------------------------------------------------------------------
// Settings read by the other remote modules.

const char interrupt_sequence_control_c[] = "Ctrl-C";
// The modes are told apart by address, not by text. Code that sets or tests
// interrupt_sequence_mode must use these arrays; an equal string literal elsewhere would match
// none of them.
static const char interrupt_sequence_break[] = "BREAK";
static const char interrupt_sequence_break_g[] = "BREAK-g";
// The null entry ends the list for the enum setting. The pointers listed here are the ones that
// the address comparisons in show_interrupt_sequence expect.
static const char *const interrupt_sequence_modes[] = {
    interrupt_sequence_control_c, interrupt_sequence_break, interrupt_sequence_break_g, nullptr};
remote_settings remote_config;
// Only the landing place for "set remote exec-file": set_exec_file copies the text into the
// current program space at once, and readers go through remote_exec_file_of.
static char *remote_exec_file_var = nullptr;

// Each program space's remote executable ("set remote exec-file").
static registry_data *remote_exec_file_key() {
  // Registered once, on first use. The callback frees the value as a std::string, so nothing but a
  // string made with new may be stored under this key.
  static registry_data *key = register_program_space_data_key(
      nullptr, [](program_space *, void *value) { delete static_cast<std::string *>(value); });
  return key;
}

// Gives an empty string, not null, when the program space has no setting. The pointer belongs to
// the stored string and is good only until the next set_remote_exec_file_of for the same program
// space.
const char *remote_exec_file_of(program_space *pspace) {
  auto *text = static_cast<std::string *>(fetch_program_space_data(pspace, remote_exec_file_key()));
  return text != nullptr ? text->c_str() : "";
}

// Replaces the program space's string with a fresh copy, which the registry then owns. The old
// string is freed before the copy is made, so text must not be a pointer obtained from
// remote_exec_file_of for the same program space.
void set_remote_exec_file_of(program_space *pspace, const char *text) {
  auto *old = static_cast<std::string *>(fetch_program_space_data(pspace, remote_exec_file_key()));
  delete old;
  store_program_space_data(pspace, remote_exec_file_key(), new std::string(text));
}

// ---------------------------------------------------------------------------
// The connection state.

remote_connection_state::remote_connection_state() : buf(400, '\0') {}

remote_connection_state::~remote_connection_state() = default;

// Creates the record on first request, so callers never get null. The thread keeps ownership; the
// pointer lasts as long as its target_data is not replaced.
remote_thread_info *get_remote_thread_info(thread_info *thread) {
  zek_assert_as(thread != nullptr, "thread != NULL");
  if (thread->target_data == nullptr) thread->target_data = std::make_unique<remote_thread_info>();
  auto *info = dynamic_cast<remote_thread_info *>(thread->target_data.get());
  // The slot can hold another target's kind of data, for which the cast gives null. That data is
  // destroyed and an empty remote record takes its place, so the static cast below is sound.
  if (info == nullptr) {
    thread->target_data = std::make_unique<remote_thread_info>();
    info = static_cast<remote_thread_info *>(thread->target_data.get());
  }
  return info;
}

// Works like get_remote_thread_info, on the inferior's slot: made on demand, replaced when it
// holds another target's data, owned by the inferior. There is no check on inf, which must not be
// null.
remote_inferior *get_remote_inferior(inferior *inf) {
  if (inf->target_data == nullptr) inf->target_data = std::make_unique<remote_inferior>();
  auto *info = dynamic_cast<remote_inferior *>(inf->target_data.get());
  if (info == nullptr) {
    inf->target_data = std::make_unique<remote_inferior>();
    info = static_cast<remote_inferior *>(inf->target_data.get());
  }
  return info;
}

// Null when the target at the process stratum is not a remote one. An extended-remote target is
// found too, since its class derives from remote_target.
remote_target *get_current_remote_target() {
  return dynamic_cast<remote_target *>(target_at_stratum(process_stratum));
}

namespace {

// The register layout of the remote protocol for an architecture: each raw
// register with a remote number, in remote-number order, sent in `g`.
void lay_out_remote_registers(zekarch *arch, remote_arch_state *state) {
  // A null architecture counts as having no registers: the map stays empty and the packet size
  // falls back to 399.
  int n = arch != nullptr ? zekarch_num_regs(arch) : 0;
  // The map gets its full size before any element's address is taken. The list below points into
  // it, and a later growth would leave those pointers dangling.
  state->register_map.resize(static_cast<size_t>(n));
  std::vector<packet_reg *> sent;
  for (int i = 0; i < n; ++i) {
    packet_reg &r = state->register_map[static_cast<size_t>(i)];
    r.regnum = i;
    // A register of size zero gets no remote number, whatever the architecture says, and -1 keeps
    // it out of the sorted list and the `g` packet.
    r.remote_number = register_size(arch, i) != 0 ? zekarch_remote_register_number(arch, i) : -1;
    if (r.remote_number != -1) sent.push_back(&r);
  }
  // The sort is stable, so registers that share a remote number keep their order by regnum and the
  // layout comes out the same each time.
  std::stable_sort(sent.begin(), sent.end(), [](const packet_reg *a, const packet_reg *b) {
    return a->remote_number < b->remote_number;
  });
  // Offsets count raw bytes, not hex digits, and are packed without gaps. Registers of 4, 4 and 8
  // bytes in remote order get offsets 0, 4 and 8, and g_packet_size becomes 16.
  long long offset = 0;
  for (packet_reg *r : sent) {
    r->sent_in_g = 1;
    r->offset = offset;
    offset += register_size(arch, static_cast<int>(r->regnum));
  }
  state->g_packet_size = offset;
  // Each register byte travels as two hex digits, with 32 characters to spare. 183 bytes or fewer
  // give the floor of 399; 184 give 184 * 2 + 32 = 400, and 600 give 1232.
  state->default_packet_size = offset < 184 ? 399 : offset * 2 + 32;
}

}  // namespace

// The layout is computed once per architecture and connection, then served from the map. The
// record is held by pointer, so the address returned stays good when other architectures are
// added.
remote_arch_state *remote_target::get_remote_arch_state(zekarch *arch) {
  auto &slot = rs.arch_states[arch];
  if (slot == nullptr) {
    slot = std::make_unique<remote_arch_state>();
    lay_out_remote_registers(arch, slot.get());
  }
  // The reply buffer only ever grows here. Starting from 400 bytes, a layout that needs 1232 makes
  // it 2464. Growing may move the storage, so a pointer into rs.buf must not be kept across this
  // call.
  if (static_cast<long long>(rs.buf.size()) < slot->default_packet_size)
    rs.buf.resize(static_cast<size_t>(2 * slot->default_packet_size));
  return slot.get();
}

// Answers from the architecture alone, so it needs no open connection. regnum must lie between 0
// and the register count less one.
bool remote_register_number_and_offset(zekarch *arch, int regnum, int *remote_number,
                                       long long *offset) {
  zek_assert_as(regnum < zekarch_num_regs(arch), "regnum < zekarch_num_regs (zekarch)");
  // A fresh layout: the connection's cached one stays as it is.
  remote_arch_state state;
  lay_out_remote_registers(arch, &state);
  const packet_reg &r = state.register_map[static_cast<size_t>(regnum)];
  *remote_number = static_cast<int>(r.remote_number);
  *offset = r.offset;
  // False means the register has no remote number; *remote_number is then -1 and the offset
  // carries no meaning.
  return r.remote_number != -1;
}

// A size agreed with the stub wins; zero stands for none agreed, which is how open_connection
// starts each connection. The fallback goes through get_remote_arch_state and so may enlarge
// rs.buf as a side effect.
long long remote_target::get_remote_packet_size() {
  if (rs.negotiated_packet_size != 0) return rs.negotiated_packet_size;
  return get_remote_arch_state(target_zekarch())->default_packet_size;
}

// ---------------------------------------------------------------------------
// Identity and simple slots.

remote_target::~remote_target() {
  // Comes before the early return, because a pop scheduled for this target must be dropped even
  // when there is no line to close.
  forget_pop_when_safe(this);
  // A target whose line never opened ends here. open_connection also clears remote_desc after
  // closing the line itself, which keeps it from being closed twice. The event token needs no care
  // then, as it is made only after the line is open.
  if (rs.remote_desc == nullptr) return;
  // The handler is taken off before the line closes, so the event loop cannot call back for a
  // descriptor that is going away.
  if (serial_is_async(rs.remote_desc)) serial_set_async_handler(rs.remote_desc, nullptr, nullptr);
  // The last answer's acknowledgement waits for a next request that will
  // not come: a stub waiting for it must not see the line close first.
  // Best effort: a line already gone has nobody to tell.
  if (rs.ack_owed || rs.dropped_ack_owed) (void)serial_write_bytes(rs.remote_desc, "+", 1);
  close_serial(rs.remote_desc);
  rs.remote_desc = nullptr;
  rs.queued_stop_replies.clear();
  // The token was created with this object as its data; left registered, it could fire on a
  // destroyed target.
  if (rs.async_event_token != nullptr) delete_async_event_handler(&rs.async_event_token);
}

const target_identity &remote_target::identity() const { return remote_identity; }
const target_identity &extended_remote_target::identity() const { return extended_remote_identity; }

// Ends the session from the target's side. The terminal is taken back first and the current thread
// cleared, then the inferiors go while this object still exists, and the object itself goes last.
void remote_target::shutdown() {
  terminal_ours();
  inferior_ptid = null_ptid;
  // The breakpoints left with the board: what the exit observers delete
  // must not be taken out of a target that is gone.
  breakpoint_shadow_hooks().mark_locations_not_inserted();
  discard_all_inferiors();
  // Requires that the target was allocated with new, as open_connection does through make_unique.
  // Neither this method nor its caller may touch the object afterwards.
  delete this;
}

void remote_target::files_info() {
  puts_unpaged("Debugging a target over a serial line.\n", zek_stdout);
}

void remote_target::log_command(const char *command) { log_serial_command(command); }

void remote_target::load(const char *args, int from_tty) { load_by_memory_writes(args, from_tty); }

// Like the other queries that compare with PACKET_ENABLE, this takes a feature whose support is
// still unknown as absent.
bool remote_target::supports_stopped_by_sw_breakpoint() {
  return packet_support_for(PACKET_swbreak_feature) == PACKET_ENABLE;
}
bool remote_target::supports_stopped_by_hw_breakpoint() {
  return packet_support_for(PACKET_hwbreak_feature) == PACKET_ENABLE;
}

// Answers 1 when the request fits, 0 when the kind is not available at all, and -1 when there are
// too many. A limit of 0 means none and a negative one means no limit. With a limit of 4, a count
// of 4 gives 1 and a count of 5 gives -1.
int remote_target::can_use_hw_breakpoint(int type, int count, int other_type) {
  // Breakpoint types below the watchpoint kinds ask for hardware breakpoints.
  constexpr int hardware_breakpoint_type = 2;
  if (type == hardware_breakpoint_type) {
    if (remote_config.remote_hw_breakpoint_limit == 0) return 0;
    if (remote_config.remote_hw_breakpoint_limit < 0) return 1;
    if (count <= remote_config.remote_hw_breakpoint_limit) return 1;
  } else {
    if (remote_config.remote_hw_watchpoint_limit == 0) return 0;
    if (remote_config.remote_hw_watchpoint_limit < 0) return 1;
    // Under a finite watchpoint limit, a nonzero other_type is refused even if the count alone
    // would fit. The check comes after the unlimited case, which accepts any mix.
    if (other_type) return -1;
    if (count <= remote_config.remote_hw_watchpoint_limit) return 1;
  }
  return -1;
}

// One unsigned comparison covers both ends. With start 0x1000 and length 4, address 0x1003 gives 3
// and is inside, 0x1004 gives 4 and is outside, and 0xfff wraps round to a huge value and is
// outside as well.
bool remote_target::watchpoint_addr_within_range(CORE_ADDR addr, CORE_ADDR start, int length) {
  return mask_remote_address(addr - start) < static_cast<CORE_ADDR>(length);
}

// Only the length matters, not the address. Zero forbids watchpoints and a negative limit allows
// any size; with a limit of 8, a length of 8 is accepted and 9 is not.
int remote_target::region_ok_for_hw_watchpoint(CORE_ADDR, int len) {
  if (remote_config.remote_hw_watchpoint_length_limit == 0) return 0;
  if (remote_config.remote_hw_watchpoint_length_limit < 0) return 1;
  return len <= remote_config.remote_hw_watchpoint_length_limit;
}

// The vContSupported check comes first, so a stub without that feature is never probed from here.
// The answer is yes only if the stub offers stepping both without a signal (s) and with one (S).
int remote_target::can_do_single_step() {
  if (packet_support_for(PACKET_vContSupported) != PACKET_ENABLE) return 0;
  // The actions are known only after a probe, so an unknown state costs one exchange with the
  // stub, which overwrites rs.buf.
  if (packet_support_for(PACKET_vCont) == PACKET_SUPPORT_UNKNOWN) probe_vcont();
  return rs.vcont_actions.s && rs.vcont_actions.S;
}

bool remote_target::keeps_breakpoints_unseen() {
  // A stub that plants them (Z0) hides them from memory reads; leaving them
  // in spares a removal and an insertion at every step.
  return packet_support_for(PACKET_Z0) == PACKET_ENABLE;
}

ULONGEST remote_target::get_memory_xfer_limit() {
  return static_cast<ULONGEST>(memory_write_packet_size());
}

// The process part comes from inferior_ptid, so the result is right only while a thread of the
// task's own process is current. The second argument is not used.
ptid_t remote_target::get_ada_task_ptid(long lwp, long) {
  return ptid_t{inferior_ptid.pid, lwp, 0};
}

// Either reverse step (bs) or reverse continue (bc) is enough, so a yes does not promise that both
// work.
bool remote_target::can_execute_reverse() {
  return packet_support_for(PACKET_bs) == PACKET_ENABLE ||
         packet_support_for(PACKET_bc) == PACKET_ENABLE;
}

exec_direction_kind remote_target::execution_direction() { return rs.last_resume_direction; }

bool remote_target::supports_multi_process() {
  return packet_support_for(PACKET_multiprocess_feature) == PACKET_ENABLE;
}
bool remote_target::supports_enable_disable_tracepoint() {
  return packet_support_for(PACKET_EnableDisableTracepoints_feature) == PACKET_ENABLE;
}
bool remote_target::supports_string_tracing() {
  return packet_support_for(PACKET_tracenz_feature) == PACKET_ENABLE;
}
bool remote_target::supports_evaluation_of_breakpoint_conditions() {
  return packet_support_for(PACKET_ConditionalBreakpoints) == PACKET_ENABLE;
}
bool remote_target::can_run_breakpoint_commands() {
  return packet_support_for(PACKET_BreakpointCommands) == PACKET_ENABLE;
}
// Unlike its neighbours, this counts unknown support as yes; only a packet known or set to be
// disabled gives no.
bool remote_target::can_use_agent() { return packet_support_for(PACKET_QAgent) != PACKET_DISABLE; }
bool remote_target::augmented_libraries_svr4_read() {
  return packet_support_for(PACKET_augmented_libraries_svr4_read_feature) == PACKET_ENABLE;
}
bool extended_remote_target::supports_disable_randomization() {
  return packet_support_for(PACKET_QDisableRandomization) == PACKET_ENABLE;
}

// Sends the permission flags as one packet, each as a hex number. With everything allowed it reads
// "QAllow:WriteReg:1;WriteMem:1;" and so on to "Stop:1", 81 characters, well within the array.
void remote_target::set_permissions() {
  char text[128];
  std::snprintf(text, sizeof text,
                "QAllow:WriteReg:%x;WriteMem:%x;InsertBreak:%x;InsertTrace:%x;InsertFastTrace:%x;"
                "Stop:%x",
                target_permission.may_write_registers, target_permission.may_write_memory,
                target_permission.may_insert_breakpoints, target_permission.may_insert_tracepoints,
                target_permission.may_insert_fast_tracepoints, target_permission.may_stop);
  // The answer lands in rs.buf and stays there until the next request. Anything but "OK", an empty
  // answer included, brings a warning only, so a connection in progress goes on.
  send_and_receive(text);
  if (std::strcmp(rs.buf.data(), "OK") != 0)
    report_warning("Remote refused setting permissions with: %s", rs.buf.data());
}

// Unknown support still sends the request, and the reply settles it. A stub that does not know the
// packet is passed over in silence, an error reply warns, and an accepted packet with a text other
// than "OK" raises an error.
void remote_target::thread_events(int enable) {
  if (packet_support_for(PACKET_QThreadEvents) == PACKET_DISABLE) return;
  char text[32];
  std::snprintf(text, sizeof text, "QThreadEvents:%x", enable ? 1 : 0);
  send_and_receive(text);
  switch (packet_ok(rs.buf.data(), PACKET_QThreadEvents)) {
    case PACKET_OK:
      if (std::strcmp(rs.buf.data(), "OK") != 0)
        raise_error("Remote refused setting thread events: %s", rs.buf.data());
      break;
    case PACKET_ERROR:
      report_warning("Remote failure reply: %s", rs.buf.data());
      break;
    case PACKET_UNKNOWN:
      break;
  }
}

// ---------------------------------------------------------------------------
// Opening.

void remote_target::open_connection(const char *name, int from_tty, bool extended) {
  if (name == nullptr || *name == '\0')
    raise_error(
        "To open a remote debug connection, you need to specify what\nserial device is attached "
        "to the remote system\n(e.g. /dev/ttyS0, /dev/ttya, COM1, etc.).");
  // The question is put only when the old connection has no live process and the command came from
  // a user; a script goes straight on to prepare_to_open_target.
  if (get_current_remote_target() != nullptr && !any_inferior_has_process() && from_tty) {
    if (!ask_yes_no("Already connected to a remote target.  Disconnect? "))
      raise_error("Still connected.");
  }
  prepare_to_open_target(from_tty);
  reset_fileio_state();
  reopen_exec_file_if_changed();

  // Until the push below, this pointer owns the target, so an error on the way destroys it and the
  // destructor closes the line.
  std::unique_ptr<remote_target> owned =
      extended ? std::make_unique<extended_remote_target>() : std::make_unique<remote_target>();
  // The plain pointer is still good after owned is moved from, because the object itself does not
  // move.
  remote_target *remote = owned.get();
  remote_connection_state &rs = remote->rs;

  // Four characters are compared, so only names that begin with "udp:" count. The flag lives in
  // the settings, not the connection, so later connections do not repeat the warning until
  // reset_remote_module_state clears it.
  if (std::strncmp(name, "udp:", 4) == 0 && !remote_config.udp_warning_given) {
    remote_config.udp_warning_given = true;
    report_warning(
        "The remote protocol may be unreliable over UDP.\nSome events may be lost, rendering "
        "further debugging impossible.");
  }
  rs.remote_desc = open_serial(name);
  if (rs.remote_desc == nullptr) raise_errno_error(name);
  // A rate of -1 leaves the line's speed as it is.
  if (serial_baud_rate_setting() != -1 &&
      serial_set_baud_rate(rs.remote_desc, serial_baud_rate_setting()) != 0) {
    // Closing the line may change errno, and the message must tell why setting the speed failed,
    // so the value is kept and put back.
    int saved = errno;
    close_serial(rs.remote_desc);
    rs.remote_desc = nullptr;
    errno = saved;
    raise_errno_error(name);
  }
  serial_set_parity(rs.remote_desc, serial_parity_value());
  serial_enter_raw_mode(rs.remote_desc);
  // Bytes left over from before this connection would otherwise be read as answers to the first
  // requests.
  serial_discard_input(rs.remote_desc);

  if (from_tty) printf_unpaged(zek_stdout, "Remote debugging using %s\n", name);

  // From here the target stack owns the target. The push must come before the exchange, which
  // makes calls through the stack, such as target_find_description and the thread list functions.
  push_owned_target_onto_stack(std::move(owned));
  rs.async_event_token = new_async_event_handler(remote_async_event_ready, remote);
  rs.notifications = std::make_unique<remote_notif_state>();
  rs.notifications->remote = remote;

  // The connection starts from known values: acknowledgements are on and no packet size is agreed.
  // These lines must run before the exchange, which changes several of them.
  rs.stop_reply_in_buf = 0;
  rs.negotiated_packet_size = 0;
  rs.ack_disabled = false;
  rs.is_extended = extended;
  rs.awaiting_stop_reply = false;
  rs.ctrlc_pending = rs.ctrlc_during_io = false;
  // not_sent_ptid says that the stub has been told of no thread yet, so the first selection is
  // really sent and not skipped as already in force.
  rs.general_thread_sent = rs.continue_thread_sent = not_sent_ptid;
  rs.remote_traceframe = -1;
  rs.last_resume_direction = EXEC_FORWARD;
  rs.try_threadinfo_query = rs.try_threadextra_query = true;

  forget_shared_libraries();

  try {
    remote->start_remote_exchange(from_tty);
  } catch (const zek_exception_error &) {
    // The exchange has unwound: the half-made target goes now, also when its
    // line broke.
    if (target_is_pushed(remote)) {
      forget_pop_when_safe(remote);
      pop_targets_from_stratum(process_stratum);
    }
    throw;
  }
}

// Runs the requests in a fixed order: features first, then acknowledgements, extended mode, the
// target description, the stop mode, and last the question why the program is stopped. Steps rely
// on what earlier ones learned. An error leaves through the catch in open_connection.
void remote_target::start_remote_exchange(int from_tty) {
  // An error ends the exchange with this target popped, so only the normal
  // ends clear the flag.
  rs.setting_up = true;
  check_quit();

  if (remote_config.interrupt_on_connect) transmit_interrupt_sequence();
  // Acknowledges a packet that the stub may have sent before the connection and still be waiting
  // on.
  write_to_remote("+", 1);

  // Has to come before the packet_support_for tests below, which go by what the stub announces
  // here.
  query_supported_features();

  if (packet_support_for(PACKET_QAllow) != PACKET_DISABLE) set_permissions();

  // No stub should know this packet, and the right answer to an unknown one is empty. A stub that
  // says "OK" anyway would seem to support vFile:setfs too, so that packet is turned off; any
  // other text ends the connection.
  send_and_receive("vMustReplyEmpty");
  if (std::strcmp(rs.buf.data(), "OK") == 0) {
    rs.detected_support[PACKET_vFile_setfs] = PACKET_DISABLE;
  } else if (rs.buf[0] != '\0') {
    raise_error("Remote replied unexpectedly to '%s': %s", "vMustReplyEmpty", rs.buf.data());
  }

  if (packet_support_for(PACKET_QStartNoAckMode) != PACKET_DISABLE) {
    // Sent and received in two steps, not through send_and_receive, so that a timeout can be told
    // from an answer.
    putpkt("QStartNoAckMode");
    // Unanswered, the stub may or may not have left acknowledgements
    // behind: neither way of reading the line would be sound.
    if (receive_packet(false) < 0 && rs.reply_timed_out)
      lose_connection(
          "The remote stub did not answer \"QStartNoAckMode\" in time: whether it still "
          "acknowledges packets is not known.  Target disconnected.  (A slow remote target may "
          "need a longer \"set remotetimeout\".)");
    // The flag changes only after the answer is in, so this request and its reply still follow the
    // rules with acknowledgements.
    if (packet_ok(rs.buf.data(), PACKET_QStartNoAckMode) == PACKET_OK) rs.ack_disabled = true;
  }

  if (extended()) send_and_receive("!");

  send_program_signals_to_target();

  // The description can change the architecture, and with it the register layout and the default
  // packet size, so it is fetched before the program's state is looked at.
  target_find_description();

  // Non-stop mode must be supported and accepted, or connecting fails. For all-stop the request
  // goes only to a stub that knows the packet, since it may still be in non-stop mode; other stubs
  // are left alone.
  if (target_is_non_stop_p()) {
    if (packet_support_for(PACKET_QNonStop) != PACKET_ENABLE)
      raise_error("Non-stop mode requested, but remote does not support non-stop");
    send_and_receive("QNonStop:1");
    if (std::strcmp(rs.buf.data(), "OK") != 0)
      raise_error("Remote refused setting non-stop mode with: %s", rs.buf.data());
    update_thread_list();
  } else if (packet_support_for(PACKET_QNonStop) == PACKET_ENABLE) {
    send_and_receive("QNonStop:0");
    if (std::strcmp(rs.buf.data(), "OK") != 0)
      raise_error("Remote refused setting all-stop mode with: %s", rs.buf.data());
  }

  merge_remote_variables_at_connection(*this);

  // Asks why the program is stopped. In all-stop mode the answer is a single stop reply; in
  // non-stop mode it is "OK" or the first of several events.
  send_and_receive("?");

  if (!target_is_non_stop_p()) {
    // W and X report a program that has ended. Plain remote has nothing to debug then and fails;
    // extended-remote keeps the connection without a program, and clears setting_up itself because
    // it leaves early.
    if (rs.buf[0] == 'W' || rs.buf[0] == 'X') {
      if (!extended()) raise_error("The target is not running (try extended-remote?)");
      rs.setting_up = false;
      return;
    }
    // The reply is copied because the requests that follow overwrite rs.buf; the copy goes back
    // into the buffer further down.
    std::string wait_status = rs.buf.data();
    // The program is set up from a stop reply only; a malformed one fails
    // in the parser.
    if (wait_status[0] != 'T' && wait_status[0] != 'S')
      raise_error("Remote replied unexpectedly to '%s': %s", "?", wait_status.c_str());
    {
      // Parsed only to raise an error on malformed text before any thread is created; the result
      // is thrown away.
      stop_reply initial;
      parse_stop_reply(wait_status.c_str(), &initial);
    }
    update_thread_list();
    select_continue_thread(minus_one_ptid);
    // If the stub listed no threads, the first inferior and thread are built from the stop reply.
    // Otherwise the reply names the current thread, and the first thread in the list stands in
    // when that one is not found.
    if (!any_thread_exists()) {
      set_up_first_inferior_and_thread(wait_status.c_str());
    } else {
      ptid_t ptid = current_thread_from_stop_reply(wait_status.c_str());
      thread_info *tp = thread_by_ptid(ptid);
      if (tp == nullptr) {
        if (zek_session.remote_debug)
          puts_unpaged(
              "warning: couldn't determine remote current thread; picking first in list.\n",
              zek_stdlog);
        for (inferior *inf : all_inferiors()) {
          if ((tp = first_thread_of_inferior(inf)) != nullptr) break;
        }
      }
      if (tp != nullptr) switch_to_thread_without_registers(tp);
    }
    fetch_section_offsets();
    // The reply goes back into the buffer and the flag says so, which lets the wait below take it
    // as the program's stop instead of reading the line for one that will not come.
    std::snprintf(rs.buf.data(), rs.buf.size(), "%s", wait_status.c_str());
    rs.stop_reply_in_buf = 1;
    // The thread found here is the current one: no switch to report.
    reset_wait_state();
    wait_for_remote_start(from_tty);
  } else {
    // "OK" means that no stop is waiting. Any other text is the first stop event: it is stored as
    // pending, and draining then collects the rest from the stub.
    if (std::strcmp(rs.buf.data(), "OK") != 0) {
      std::unique_ptr<stop_reply> event = parse_notification_text(rs.buf.data());
      rs.notifications->pending_event = std::move(event);
      rs.notifications->stop_client_queued = true;
      drain_pending_notifications();
    }
    // Without threads there is no program, and the same rule holds as for an ended one in all-stop
    // mode: an error for plain remote, an idle connection for extended-remote.
    if (!any_thread_exists()) {
      if (!extended()) raise_error("The target is not running (try extended-remote?)");
      rs.setting_up = false;
      return;
    }
    wait_for_remote_start(from_tty);
  }

  if (target_supplies_execution_current() && current_program_space()->symfile_objfile != nullptr)
    check_stub_symbols();
  merge_remote_tracepoints_at_connection(*this);
  // A stub may already trace threads: the branch-trace record target takes
  // them over.
  if (target_supplies_execution_current()) reopen_btrace_for_record(*this);

  // The flag is cleared before breakpoints go in, so that insertion runs as on a finished
  // connection.
  rs.setting_up = false;
  if (breakpoints_wanted_in_target_now()) insert_all_breakpoints();
}

// An argument is refused before anything has changed, so the connection survives the error.
void remote_target::disconnect(const char *args, int from_tty) {
  if (args != nullptr && *args != '\0')
    raise_error("Argument given to \"disconnect\" when remotely debugging.");
  remove_target_from_stack(this);
  // This target is gone now; only the generic mourning remains.
  standard_mourn_inferior();
  // Uses only the parameter and the global stream, as no member may be read once the target has
  // left the stack.
  if (from_tty) puts_unpaged("Ending remote debugging.\n", zek_stdout);
}

// ---------------------------------------------------------------------------
// Settings and commands.

namespace {

void open_remote(const char *name, int from_tty) {
  remote_target::open_connection(name, from_tty, false);
}
void open_extended_remote(const char *name, int from_tty) {
  remote_target::open_connection(name, from_tty, true);
}

void set_remote_command(const char *, int) {
  print_help_list(&remote_lists().remote_set_cmdlist, "set remote ", all_classes, zek_stdout);
}

void show_remote_command(const char *, int from_tty) {
  show_settings_list(&remote_lists().remote_show_cmdlist, from_tty, "show remote ");
}

// Carries the older on/off setting over to the newer one: on selects BREAK, off selects Ctrl-C.
// Either way a BREAK-g chosen earlier is lost. Setting interrupt-sequence does not change
// remote_break in return.
void set_remotebreak(const char *, int, cmd_list_element *) {
  remote_config.interrupt_sequence_mode =
      remote_config.remote_break ? interrupt_sequence_break : interrupt_sequence_control_c;
}
void show_remotebreak(ui_file *, int, cmd_list_element *, const char *) {}

// Compares addresses, in line with the mode arrays above. A pointer from anywhere else ends in the
// internal error, even if its text is a valid mode.
void show_interrupt_sequence(ui_file *file, int, cmd_list_element *, const char *) {
  if (remote_config.interrupt_sequence_mode == interrupt_sequence_control_c)
    printf_unpaged(file,
                   "Send the ASCII ETX character (Ctrl-c) to the remote target to interrupt the "
                   "execution of the program.\n");
  else if (remote_config.interrupt_sequence_mode == interrupt_sequence_break)
    printf_unpaged(file,
                   "send a break signal to the remote target to interrupt the execution of the "
                   "program.\n");
  else if (remote_config.interrupt_sequence_mode == interrupt_sequence_break_g)
    printf_unpaged(file,
                   "Send a break signal and 'g' a.k.a. Magic SysRq g to the remote target to "
                   "interrupt the execution of Linux kernel.\n");
  else
    raise_internal_error(zek_source_file, __LINE__,
                         "Invalid value for interrupt_sequence_mode: %s.",
                         remote_config.interrupt_sequence_mode);
}

// Serves both "remotewritesize" and "memory-write-packet-size", so the two names change one and
// the same configuration.
void set_memory_write_size(const char *args, int) {
  apply_memory_packet_size(args, packet_sizes.memory_write_packet_config);
}
void show_memory_write_size(const char *, int) {
  describe_memory_packet_size(packet_sizes.memory_write_packet_config);
}
void set_memory_read_size(const char *args, int) {
  apply_memory_packet_size(args, packet_sizes.memory_read_packet_config);
}
void show_memory_read_size(const char *, int) {
  describe_memory_packet_size(packet_sizes.memory_read_packet_config);
}

void show_hw_breakpoint_limit(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_unpaged(file, "The maximum number of target hardware breakpoints is %s.\n", value);
}
void show_hw_watchpoint_length_limit(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_unpaged(file, "The maximum length (in bytes) of a target hardware watchpoint is %s.\n",
                 value);
}
void show_hw_watchpoint_limit(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_unpaged(file, "The maximum number of target hardware watchpoints is %s.\n", value);
}
void show_range_stepping(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_unpaged(file, "Debugger's willingness to use range stepping is %s.\n", value);
}
// Turning the setting on is never undone here: without support there is just a warning, and the
// value stays on for a later target. Without a connection the warning appears as well.
void set_range_stepping(const char *, int, cmd_list_element *) {
  if (!remote_config.use_range_stepping) return;
  remote_target *remote = get_current_remote_target();
  bool supported = false;
  if (remote != nullptr) {
    // Unknown vCont support is settled by a probe first, because the r action can be trusted only
    // after the stub has listed its actions.
    if (remote->packet_support_for(PACKET_vCont) == PACKET_SUPPORT_UNKNOWN) remote->probe_vcont();
    supported =
        remote->packet_support_for(PACKET_vCont) == PACKET_ENABLE && remote->rs.vcont_actions.r;
  }
  if (!supported) report_warning("Range stepping is not supported by the current target");
}
void show_watchdog(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_unpaged(file, "Watchdog timer is %s.\n", value);
}
void show_packet_max_chars(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_unpaged(file, "Number of remote packet characters to display is %s.\n", value);
}
// The value passed in is ignored: it mirrors the shared variable, which may hold the text last set
// for a different program space.
void show_exec_file(ui_file *file, int, cmd_list_element *, const char *) {
  printf_unpaged(file, "%s\n", remote_exec_file_of(current_program_space()));
}
void set_exec_file(const char *, int, cmd_list_element *) {
  zek_assert_as(remote_exec_file_var != nullptr, "remote_exec_file_var != NULL");
  set_remote_exec_file_of(current_program_space(), remote_exec_file_var);
}

// The register packet's layout, for the register dumps.
class remote_register_layout final : public remote_register_map {
 public:
  bool number_and_offset(zekarch *arch, int regnum, int *remote_number,
                         long long *offset) override {
    return remote_register_number_and_offset(arch, regnum, remote_number, offset);
  }
};

}  // namespace

void _initialize_remote() {
  // Static because the installed hook refers to this object long after the function returns.
  static remote_register_layout layout;
  install_hooks<remote_register_map>(layout);
  register_target_type(remote_identity, open_remote);
  register_target_type(extended_remote_identity, open_extended_remote);

  const char *prefix_doc =
      "Remote protocol specific variables.\nConfigure various remote-protocol specific variables "
      "such as\nthe packets being used.";
  add_prefix_command("remote", class_internals, set_remote_command, prefix_doc,
                     &remote_lists().remote_set_cmdlist, "set remote ", 0, &cli_lists.setlist);
  add_prefix_command("remote", class_internals, show_remote_command, prefix_doc,
                     &remote_lists().remote_show_cmdlist, "show remote ", 0, &cli_lists.showlist);

  init_compare_sections_command();
  init_remote_query_commands();

  cmd_list_element *brk = add_setshow_boolean_setting(
      "remotebreak", class_none, &remote_config.remote_break,
      "Set whether to send break if interrupted.", "Show whether to send break if interrupted.",
      "If set, a break, instead of a cntrl-c, is sent to the remote target.", set_remotebreak,
      show_remotebreak, &cli_lists.setlist, &cli_lists.showlist);
  // Only the "set" command is returned by the call above, so its "show" twin has to be looked up
  // by name before it can be deprecated too.
  deprecate_command(brk, "set remote interrupt-sequence");
  {
    const char *text = "remotebreak";
    if (cmd_list_element *show_brk = lookup_command_1(&text, &cli_lists.showlist, nullptr, 1))
      deprecate_command(show_brk, "show remote interrupt-sequence");
  }

  add_setshow_enum_setting(
      "interrupt-sequence", class_support, interrupt_sequence_modes,
      &remote_config.interrupt_sequence_mode, "Set interrupt sequence to remote target.",
      "Show interrupt sequence to remote target.",
      "Valid value is \"Ctrl-C\", \"BREAK\" or \"BREAK-g\". The default is \"Ctrl-C\".", nullptr,
      show_interrupt_sequence, &remote_lists().remote_set_cmdlist,
      &remote_lists().remote_show_cmdlist);
  add_setshow_boolean_setting(
      "interrupt-on-connect", class_support, &remote_config.interrupt_on_connect,
      "Set whether interrupt-sequence is sent to remote target when zek connects to.",
      "Show whether interrupt-sequence is sent to remote target when zek connects to.",
      "If set, interrupt sequence is sent to remote target.", nullptr, nullptr,
      &remote_lists().remote_set_cmdlist, &remote_lists().remote_show_cmdlist);

  add_command("remotewritesize", class_none, set_memory_write_size,
              "Set the maximum number of bytes per memory write packet (deprecated).",
              &cli_lists.setlist);
  add_command("remotewritesize", class_none, show_memory_write_size,
              "Show the maximum number of bytes per memory write packet (deprecated).",
              &cli_lists.showlist);
  const char *size_doc_tail =
      "Specify the number of bytes in a packet or 0 (zero) for the\ndefault packet size.  The "
      "actual limit is further reduced\ndependent on the target.  Specify ``fixed'' to disable "
      "the\nfurther restriction and ``limit'' to enable that restriction.";
  // The command list is given a bare pointer to this text, so the string is static and outlives
  // the call. The same goes for the read variant below.
  static std::string write_doc =
      std::string("Set the maximum number of bytes per memory-write packet.\n") + size_doc_tail;
  static std::string read_doc =
      std::string("Set the maximum number of bytes per memory-read packet.\n") + size_doc_tail;
  add_command("memory-write-packet-size", class_none, set_memory_write_size, write_doc.c_str(),
              &remote_lists().remote_set_cmdlist);
  add_command("memory-write-packet-size", class_none, show_memory_write_size,
              "Show the maximum number of bytes per memory-write packet.",
              &remote_lists().remote_show_cmdlist);
  add_command("memory-read-packet-size", class_none, set_memory_read_size, read_doc.c_str(),
              &remote_lists().remote_set_cmdlist);
  add_command("memory-read-packet-size", class_none, show_memory_read_size,
              "Show the maximum number of bytes per memory-read packet.",
              &remote_lists().remote_show_cmdlist);

  // For the three hardware limits a negative value is what the checks in can_use_hw_breakpoint and
  // region_ok_for_hw_watchpoint take as no limit, while 0 switches the feature off.
  add_setshow_zuinteger_unlimited_setting(
      "hardware-watchpoint-limit", class_none, &remote_config.remote_hw_watchpoint_limit,
      "Set the maximum number of target hardware watchpoints.",
      "Show the maximum number of target hardware watchpoints.",
      "Specify \"unlimited\" for unlimited hardware watchpoints.", nullptr,
      show_hw_watchpoint_limit, &remote_lists().remote_set_cmdlist,
      &remote_lists().remote_show_cmdlist);
  add_setshow_zuinteger_unlimited_setting(
      "hardware-watchpoint-length-limit", class_none,
      &remote_config.remote_hw_watchpoint_length_limit,
      "Set the maximum length (in bytes) of a target hardware watchpoint.",
      "Show the maximum length (in bytes) of a target hardware watchpoint.",
      "Specify \"unlimited\" to allow watchpoints of unlimited size.", nullptr,
      show_hw_watchpoint_length_limit, &remote_lists().remote_set_cmdlist,
      &remote_lists().remote_show_cmdlist);
  add_setshow_zuinteger_unlimited_setting(
      "hardware-breakpoint-limit", class_none, &remote_config.remote_hw_breakpoint_limit,
      "Set the maximum number of target hardware breakpoints.",
      "Show the maximum number of target hardware breakpoints.",
      "Specify \"unlimited\" for unlimited hardware breakpoints.", nullptr,
      show_hw_breakpoint_limit, &remote_lists().remote_set_cmdlist,
      &remote_lists().remote_show_cmdlist);
  add_setshow_zuinteger_setting(
      "remoteaddresssize", class_obscure, &remote_config.remote_address_size,
      "Set the maximum size of the address (in bits) in a memory packet.",
      "Show the maximum size of the address (in bits) in a memory packet.", nullptr, nullptr,
      nullptr, &cli_lists.setlist, &cli_lists.showlist);

  init_packet_table();
  init_remote_file_commands();

  // The variable given here is shared by all program spaces; the set and show functions move the
  // text to and from the current one.
  add_setshow_string_noescape_setting(
      "exec-file", class_files, &remote_exec_file_var, "Set the remote pathname for \"run\".",
      "Show the remote pathname for \"run\".", nullptr, set_exec_file, show_exec_file,
      &remote_lists().remote_set_cmdlist, &remote_lists().remote_show_cmdlist);
  add_setshow_boolean_setting(
      "range-stepping", class_running, &remote_config.use_range_stepping,
      "Enable or disable range stepping.",
      "Show whether target-assisted range stepping is enabled.",
      "If on, and the target supports it, when stepping a source line, ZEK\ntells the target to "
      "step the corresponding range of addresses itself instead\nof issuing multiple "
      "single-steps.  This speeds up source level\nstepping.  If off, ZEK always issues "
      "single-steps, even if range\nstepping is supported by the target.  The default is on.",
      set_range_stepping, show_range_stepping, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_zinteger_setting(
      "watchdog", class_internals, &remote_config.watchdog, "Set watchdog timer.",
      "Show watchdog timer.",
      "When non-zero, this timeout is used instead of waiting forever for a target\nto finish a "
      "low-level step or continue operation.  If the specified amount\nof time passes without a "
      "response from the target, an error occurs.",
      nullptr, show_watchdog, &cli_lists.setlist, &cli_lists.showlist);
  add_setshow_zuinteger_unlimited_setting(
      "remote-packet-max-chars", class_none, &remote_config.remote_packet_max_chars,
      "Set the maximum number of characters to display for each remote packet.",
      "Show the maximum number of characters to display for each remote packet.",
      "Specify \"unlimited\" to display all the characters.", nullptr, show_packet_max_chars,
      &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_boolean_setting(
      "notification", class_none, &remote_config.notif_debug,
      "Set debugging of async remote notification.", "Show debugging of async remote notification.",
      "When non-zero, debugging output about async remote notifications is enabled.", nullptr,
      nullptr, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  init_remote_fileio_commands();
}

// Puts packet choices back to automatic and lets the UDP warning appear again. What a stub was
// found to support is kept with its connection and is not touched. The loop takes references, so
// the real settings change and not copies.
void reset_remote_module_state() {
  remote_config.udp_warning_given = false;
  for (packet_config &config : remote_packet_settings()) config.user_choice = AUTO_BOOLEAN_AUTO;
}

void _install_remote() { register_session_snapshot(remote_config); }
