// Remote process control: detaching (D), killing (vKill, k), mourning,
// running a program (vRun) and attaching (vAttach) in extended mode, and
// following an exec.
#include <cstdio>
#include <cstring>

#include "zek/infrun/infrun.h"
#include "zek/inferior/progspace.h"
#include "zek/arch/arch_utils.h"
#include "zek/remote/remote.h"
#include "zek/remote/remote_fileio.h"
#include "zek/target/inf_child.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// Ends, starts and adopts remote programs by sending a request packet and judging the reply left
// in rs.buf. A successful detach or kill ends by mourning the inferior, which either takes the
// target off the stack or resets the thread state kept in rs. In extended mode, attach and
// create_inferior send their request before they set up the inferior and thread. They then put the
// saved stop reply back into rs.buf and set rs.stop_reply_in_buf, since packets exchanged in
// between can overwrite that buffer.
constexpr const char *zek_source_file = "zek/remote";

}  // namespace

// With multiprocess on the pid goes out in hex, so pid 26 gives "D;1a"; otherwise a bare "D" is
// sent and pid is not used. It returns only when the reply starts with OK. An empty reply means
// the stub does not know the packet, and that case and any other reply raise, so detach does not
// mourn a process the stub refused to let go.
void remote_target::send_detach_packet(int pid) {
  if (multiprocess_on()) select_general_process();
  char text[32];
  if (multiprocess_on())
    std::snprintf(text, sizeof text, "D;%x", static_cast<unsigned>(pid));
  else
    std::snprintf(text, sizeof text, "D");
  send_and_receive(text);
  const char *reply = rs.buf.data();
  if (reply[0] == 'O' && reply[1] == 'K') return;
  if (reply[0] == '\0') raise_error("Remote doesn't know how to detach");
  raise_error("Can't detach process.");
}

void remote_target::detach(inferior *inf, int from_tty) {
  if (inf == nullptr) inf = current_inferior();
  if (inf->pid == 0 || !target_supplies_execution_current())
    raise_error("No process to detach from.");
  announce_detach(from_tty);
  int pid = inferior_ptid.pid;
  send_detach_packet(pid);
  // The same condition, not extended and no other live inferior, makes mourn_inferior take the
  // target off the stack. The message is decided while this inferior still counts as live.
  if (from_tty && !extended() && count_live_inferiors() == 1)
    puts_unpaged("Ending remote debugging.\n", zek_stdout);
  // The pid text and the number are saved before mourning, so the message below does not depend on
  // state that mourning may clear.
  std::string text = pid_to_str(ptid_t{pid, 0, 0});
  int number = inf->number;
  target_mourn_inferior(inferior_ptid);
  if (event_printing.print_inferior_events)
    printf_unpaged(zek_stdout, "[Inferior %d (%s) detached]\n", number, text.c_str());
}

// Returns 0 when the stub confirms the kill, 1 when it refuses, -1 when vKill is disabled or
// unknown, and 2 when the line closed after the request went out. Other exceptions pass through.
// kill() treats each result differently, and only -1 lets it go on to the k packet.
int remote_target::send_vkill(int pid) {
  if (packet_support_for(PACKET_vKill) == PACKET_DISABLE) return -1;
  char text[32];
  std::snprintf(text, sizeof text, "vKill;%x", static_cast<unsigned>(pid));
  int length;
  try {
    putpkt(text);
    length = receive_packet(false);
  } catch (const zek_exception_error &ex) {
    // A stub that took the request may close the line once the program
    // is gone (qemu's does), before the exchange is over.
    if (ex.error != ERRCODE_TARGET_CLOSED || !rs.request_out) throw;
    // Kept apart from 0 because kill() must then leave with the line: mourning could send another
    // packet to a stub that is gone.
    return 2;
  }
  // No answer is no kill, nor proof that the program lives: the request
  // may have been lost, or reach the stub late.
  if (length < 0) write_not_answered();
  switch (packet_ok(rs.buf.data(), PACKET_vKill)) {
    case PACKET_OK:
      return 0;
    case PACKET_ERROR:
      return 1;
    case PACKET_UNKNOWN:
      return -1;
  }
  raise_internal_error(zek_source_file, __LINE__, "Bad result from packet_ok");
}

void remote_target::kill() {
  int pid = inferior_ptid.pid;
  if (packet_support_for(PACKET_vKill) != PACKET_DISABLE) {
    int result = send_vkill(pid);
    if (result == 0) {
      target_mourn_inferior(inferior_ptid);
      return;
    }
    if (result == 2) {
      leave_with_the_line();
      return;
    }
    if (result == 1) raise_error("Can't kill process");
  }
  // The k packet names no process, so it is used only when it can mean just one: multiprocess off
  // and exactly one live inferior.
  if (multiprocess_on() || count_live_inferiors() != 1) raise_error("Can't kill process");
  try {
    // No reply is read for k, so once the packet is sent the program is taken as dead.
    putpkt("k");
  } catch (const zek_exception_error &ex) {
    // The stub may drop the line at once.
    if (ex.error != ERRCODE_TARGET_CLOSED) throw;
    leave_with_the_line();
    return;
  }
  target_mourn_inferior(inferior_ptid);
}

// Stop replies held for this inferior are dropped first, so that none is reported for a process
// that is gone. Outside extended mode the last inferior takes the target off the stack; otherwise
// the target stays for further use and only its state is reset.
void remote_target::mourn_inferior() {
  drop_inferior_stop_replies(current_inferior());
  if (!extended() && count_live_inferiors() <= 1) {
    remove_target_from_stack(this);
    standard_mourn_inferior();
    return;
  }
  rs.awaiting_stop_reply = false;
  // The record of the thread last sent to the stub may name a thread of the dead process, so it is
  // set back to no particular thread.
  rs.general_thread_sent = minus_one_ptid;
  standard_mourn_inferior();
  // With no process left here and multiprocess off, the stub is asked whether it still holds a
  // program. A reply starting with S or T is a stop report, and as it is not matched to a known
  // process, magic_null_ptid is used as the current thread.
  if (!any_inferior_has_process() && !multiprocess_on()) {
    send_and_receive("?");
    if (rs.buf[0] == 'S' || rs.buf[0] == 'T') inferior_ptid = magic_null_ptid;
  }
}

// Sends a packet in one case only: the stub reports this kind of fork, the parent is followed and
// detach_fork is set. The child is then let go by its own pid. In the other cases nothing is sent,
// and the result is 0 each time.
int remote_target::follow_fork(int follow_child, int detach_fork) {
  thread_info *tp = inferior_thread();
  target_waitkind kind = tp->pending_follow.kind;
  bool reported = (kind == TARGET_WAITKIND_FORKED &&
                   packet_support_for(PACKET_fork_event_feature) == PACKET_ENABLE) ||
                  (kind == TARGET_WAITKIND_VFORKED &&
                   packet_support_for(PACKET_vfork_event_feature) == PACKET_ENABLE);
  if (reported && detach_fork && !follow_child)
    send_detach_packet(tp->pending_follow.related_pid.pid);
  return 0;
}

void remote_target::follow_exec(inferior *inf, const char *path) {
  // The prefix is cut off because the name is kept as a path on the remote side: "target:/bin/ls"
  // is stored as "/bin/ls".
  const char *name = std::strncmp(path, "target:", 7) == 0 ? path + 7 : path;
  set_remote_exec_file_of(inf->pspace != nullptr ? inf->pspace : current_program_space(), name);
}

void extended_remote_target::attach(const char *args, int from_tty) {
  if (args == nullptr || *args == '\0')
    raise_error("Argument required (%s).", "process-id to attach");
  char *end = nullptr;
  // Base 0 takes decimal, hex with 0x and octal with a leading 0, so "0x10" is 16 and "010" is 8.
  // The whole text must be used up, so "12a" is rejected.
  long pid = std::strtol(args, &end, 0);
  if (end == args || *end != '\0') raise_error("Illegal process-id: %s.", args);
  if (packet_support_for(PACKET_vAttach) == PACKET_DISABLE)
    raise_error("This target does not support attaching to a process");
  std::string pid_text = pid_to_str(ptid_t{static_cast<int>(pid), 0, 0});
  if (from_tty) {
    const std::string &exec = current_program_space()->exec_filename;
    if (!exec.empty())
      printf_unpaged(zek_stdout, "Attaching to program: %s, %s\n", exec.c_str(), pid_text.c_str());
    else
      printf_unpaged(zek_stdout, "Attaching to %s\n", pid_text.c_str());
  }
  char text[32];
  std::snprintf(text, sizeof text, "vAttach;%x", static_cast<unsigned>(pid));
  send_and_receive(text);
  std::string wait_status;
  switch (packet_ok(rs.buf.data(), PACKET_vAttach)) {
    case PACKET_OK:
      // In all-stop mode the reply is itself the stop report and is saved for the end of this
      // method. In non-stop mode only a plain OK is accepted, and wait_status stays empty.
      if (!target_is_non_stop_p())
        wait_status = rs.buf.data();
      else if (std::strcmp(rs.buf.data(), "OK") != 0)
        raise_error("Attaching to %s failed with: %s", pid_text.c_str(), rs.buf.data());
      break;
    case PACKET_UNKNOWN:
      raise_error("This target does not support attaching to a process");
    case PACKET_ERROR:
      raise_error("Attaching to %s failed", pid_text.c_str());
  }
  bind_remote_inferior(false, static_cast<int>(pid), 1, false);
  inferior_ptid = ptid_t{static_cast<int>(pid), 0, 0};
  // The thread is marked as executing because its stop has not been reported yet; the saved reply
  // is still to be handed out.
  if (!target_is_non_stop_p()) {
    inferior_ptid = query_current_thread(inferior_ptid);
    thread_info *tp = add_thread_silent(inferior_ptid);
    switch_to_thread_without_registers(tp);
    mark_threads_executing(inferior_ptid, true);
  }
  std::snprintf(rs.buf.data(), rs.buf.size(), "%s", wait_status.c_str());
  rs.stop_reply_in_buf = 1;
}

// The offsets come first because they relocate the objfile, and check_stub_symbols then sends the
// stub addresses taken from its symbols.
void extended_remote_target::post_attach(int) {
  fetch_section_offsets();
  if (current_program_space()->symfile_objfile != nullptr) check_stub_symbols();
}

void extended_remote_target::create_inferior(const char *, const std::string &args, char **, int) {
  const char *exec = remote_exec_file_of(current_program_space());
  std::string reply;
  bool ran = false;
  if (packet_support_for(PACKET_vRun) != PACKET_DISABLE) {
    long long size = get_remote_packet_size();
    std::string text = "vRun;";
    // Each byte of the name takes two hex digits. With a packet size of 100 and the 5 characters
    // of "vRun;", a 47-byte name gives 99 and passes, while 48 bytes give 101 and raise.
    if (static_cast<long long>(std::strlen(exec) * 2 + text.size()) >= size)
      raise_error("Remote file name too long for run packet");
    text += encode_hex_to_text(exec);
    zek_argv argv(args.c_str());
    for (int i = 0; i < argv.count(); ++i) {
      const char *arg = argv.get()[i];
      // The extra 1 is for the semicolon that separates this argument from what is already in the
      // text.
      if (static_cast<long long>(std::strlen(arg) * 2 + 1 + text.size()) >= size)
        raise_error("Argument list too long for run packet");
      text += ';';
      text += encode_hex_to_text(arg);
    }
    send_and_receive(text.c_str());
    switch (packet_ok(rs.buf.data(), PACKET_vRun)) {
      case PACKET_OK:
        ran = true;
        reply = rs.buf.data();
        break;
      case PACKET_UNKNOWN:
        // An unknown vRun is no failure yet: ran stays false and the R0 path below is tried.
        break;
      case PACKET_ERROR:
        if (*exec == '\0')
          raise_error(
              "Running the default executable on the remote target failed; try \"set remote "
              "exec-file\"?");
        raise_error("Running \"%s\" on the remote target failed", exec);
    }
  }
  if (!ran) {
    // R0 can carry neither a file name nor arguments, so a setting of either raises instead of
    // being dropped silently.
    if (*exec != '\0') raise_error("Remote target does not support \"set remote exec-file\"");
    if (!args.empty()) raise_error("Remote target does not support \"set args\" or run ARGS");
    // R0 has no reply in the protocol, so it is sent with putpkt; waiting for an answer here would
    // only run into a timeout.
    putpkt("R0");
    reset_fileio_state();
  }
  set_up_first_inferior_and_thread(ran ? reply.c_str() : nullptr);
  fetch_section_offsets();
  if (ran) {
    // fetch_section_offsets may have overwritten the buffer with its qOffsets reply, so the stop
    // reply to vRun is restored after it.
    std::snprintf(rs.buf.data(), rs.buf.size(), "%s", reply.c_str());
    rs.stop_reply_in_buf = 1;
  }
}
