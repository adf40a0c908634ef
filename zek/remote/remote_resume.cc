// Resumption and interruption: vCont with its actions when the stub has
// it, the c, C, s and S packets with a selected thread otherwise, reverse
// execution, stopping and interrupting, and the signal lists passed on.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "zek/infrun/infrun.h"
#include "zek/inferior/zekthread.h"
#include "zek/arch/arch_utils.h"
#include "zek/remote/remote.h"
#include "zek/support/event_loop.h"
#include "zek/support/pager.h"
#include "zek/support/warnings.h"
#include "zek/target/target_terminal.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

constexpr const char *zek_source_file = "zek/remote";

}  // namespace

// Records the stub's vCont actions in rs.vcont_actions, where append_resumption looks for r and
// stop looks for t. From "vCont;c;C;s;S;t" it sets s, S and t; c and C are noted locally, since
// they decide whether vCont is used at all.
void remote_target::probe_vcont() {
  send_and_receive("vCont?");
  char *reply = rs.buf.data();
  if (std::strncmp(reply, "vCont", 5) == 0) {
    rs.vcont_actions = {};
    bool has_c = false, has_C = false;
    const char *p = reply + 5;
    while (*p == ';') {
      ++p;
      char action = *p;
      // An action counts when it is one letter followed by ";" or the end: in "vCont;c;stop" the c
      // is taken and "stop" is passed over.
      if (action != '\0' && (p[1] == ';' || p[1] == '\0')) {
        switch (action) {
          case 's':
            rs.vcont_actions.s = true;
            break;
          case 'S':
            rs.vcont_actions.S = true;
            break;
          case 't':
            rs.vcont_actions.t = true;
            break;
          case 'r':
            rs.vcont_actions.r = true;
            break;
          case 'c':
            has_c = true;
            break;
          case 'C':
            has_C = true;
            break;
          default:
            break;
        }
      }
      p = field_end(p);
    }
    // Without both c and C a plain resumption, or one with a signal, could not be expressed. The
    // emptied reply then reads as the protocol's answer for an unsupported packet.
    if (!has_c || !has_C) reply[0] = '\0';
  }
  packet_ok(rs.buf.data(), PACKET_vCont);
}

// Appends one ";action[:thread]" at p and returns the new end, where the NUL stands, so that calls
// can be chained. A step with a signal gives S, a step alone r or s, a signal alone C, neither c.
// For minus_one_ptid no thread is written, which makes the action the default for threads not
// matched earlier.
char *remote_target::append_resumption(char *p, char *endp, ptid_t ptid, int step,
                                       zek_signal signal) {
  // One action is rendered apart first: it goes in only when it fits whole.
  char action[201];
  char *a = action;
  char *aend = action + sizeof action;
  auto room = [&]() { return static_cast<size_t>(aend - a); };
  int n;
  if (step && signal != ZEK_SIGNAL_0) {
    n = std::snprintf(a, room(), ";S%02x", signal);
  } else if (step) {
    // tp stays null, which leads to a plain s, when range stepping is off, the stub lacks r or a
    // whole process is meant: a range belongs to one thread.
    thread_info *tp = nullptr;
    if (remote_config.use_range_stepping && rs.vcont_actions.r &&
        !(multiprocess_on() && ptid.is_pid())) {
      tp = thread_by_ptid(ptid == minus_one_ptid ? magic_null_ptid : ptid);
      if (tp == nullptr) tp = thread_by_ptid(inferior_ptid);
      zek_assert_as(tp != nullptr, "tp != NULL");
    }
    if (tp != nullptr && tp->control.range_step_allowed && tp->control.step_range_low != 0)
      n = std::snprintf(a, room(), ";r%llx,%llx",
                        static_cast<unsigned long long>(tp->control.step_range_low),
                        static_cast<unsigned long long>(tp->control.step_range_high));
    else
      n = std::snprintf(a, room(), ";s");
  } else if (signal != ZEK_SIGNAL_0) {
    n = std::snprintf(a, room(), ";C%02x", signal);
  } else {
    n = std::snprintf(a, room(), ";c");
  }
  a += n;
  // A whole process is written with -1 as its thread, so process 42 becomes ":p2a.-1".
  if (multiprocess_on() && ptid.is_pid()) {
    *a++ = ':';
    a = write_remote_ptid(a, aend, ptid_t{ptid.pid, -1, 0});
  } else if (ptid != minus_one_ptid) {
    *a++ = ':';
    a = write_remote_ptid(a, aend, ptid);
  }
  size_t length = static_cast<size_t>(a - action);
  // The action and the NUL after it.
  if (endp - p < static_cast<ptrdiff_t>(length) + 1) raise_error("Packet too long for target.");
  std::memcpy(p, action, length);
  p += length;
  *p = '\0';
  return p;
}

// Returns 1 once the resumption went out as vCont, and 0 when resume must fall back on the older
// packets: in reverse execution or when the stub has no vCont.
int remote_target::remote_resume_with_vcont(ptid_t ptid, int step, zek_signal signal) {
  if (::run_control.execution_direction == EXEC_REVERSE) return 0;
  if (packet_support_for(PACKET_vCont) == PACKET_SUPPORT_UNKNOWN) probe_vcont();
  if (packet_support_for(PACKET_vCont) == PACKET_DISABLE) return 0;

  // The packet stays below the packet size, its NUL included.
  long long size = get_remote_packet_size();
  // Six bytes hold "vCont" and its NUL even if the packet size is smaller; endp keeps to the real
  // size, so append_resumption then raises its error.
  std::vector<char> text(static_cast<size_t>(std::max<long long>(size, 6)));
  std::memcpy(text.data(), "vCont", 6);
  char *p = text.data() + 5;
  char *endp = text.data() + size;
  if (ptid == magic_null_ptid) {
    p = append_resumption(p, endp, minus_one_ptid, step, signal);
  } else if (ptid == minus_one_ptid || ptid.is_pid()) {
    // The stub obeys the leftmost action that matches a thread, so the order runs from special to
    // general: the current thread, threads with a signal of their own, then c for the rest.
    // Stepping thread 1 while thread 2 holds signal 11 gives "vCont;s:1;C0b:2;c".
    if (step || signal != ZEK_SIGNAL_0) p = append_resumption(p, endp, inferior_ptid, step, signal);
    for (inferior *inf : all_inferiors())
      for (thread_info *tp : inf->threads) {
        if (tp->state == THREAD_EXITED || !tp->ptid.matches(ptid) || tp->ptid == inferior_ptid)
          continue;
        zek_signal sig = static_cast<zek_signal>(tp->suspend.stop_signal);
        if (sig == ZEK_SIGNAL_0) continue;
        p = append_resumption(p, endp, tp->ptid, 0, sig);
        // The signal is in the packet now; left set, it would be delivered again by the next
        // resumption.
        tp->suspend.stop_signal = ZEK_SIGNAL_0;
        remote_thread_info *info = get_remote_thread_info(tp);
        info->stop_cause = STOP_CAUSE_NONE;
        info->watch_address = 0;
      }
    p = append_resumption(p, endp, ptid, 0, ZEK_SIGNAL_0);
  } else {
    p = append_resumption(p, endp, ptid, step, signal);
  }
  putpkt(text.data());
  // In non-stop mode the stub answers at once with OK and reports stops later as notifications. In
  // all-stop mode the next reply is the stop itself, which is left for wait to read.
  if (target_is_non_stop_p()) {
    receive_packet(false);
    if (std::strcmp(rs.buf.data(), "OK") != 0)
      raise_error("Unexpected vCont reply in non-stop mode: %s", rs.buf.data());
  }
  return 1;
}

void remote_target::resume_with_legacy_packets(ptid_t ptid, int step, zek_signal signal) {
  // Kept for wait_all_stop, which sends the resumption again without its signal if the stub
  // answers with an empty packet.
  rs.legacy_signal = signal;
  rs.legacy_step = step != 0;
  select_continue_thread(ptid == minus_one_ptid ? any_thread_ptid : ptid);
  for (inferior *inf : all_inferiors())
    for (thread_info *tp : inf->threads) {
      if (tp->state == THREAD_EXITED || tp->target_data == nullptr) continue;
      remote_thread_info *info = get_remote_thread_info(tp);
      info->stop_cause = STOP_CAUSE_NONE;
      info->watch_address = 0;
    }
  char text[8];
  // The reverse packets have no place for a signal, so this case comes before the signal's. A
  // packet whose support is still unknown is tried; one known to be unsupported raises an error.
  if (::run_control.execution_direction == EXEC_REVERSE) {
    if (step && packet_support_for(PACKET_bs) == PACKET_DISABLE)
      raise_error("Remote reverse-step not supported.");
    if (!step && packet_support_for(PACKET_bc) == PACKET_DISABLE)
      raise_error("Remote reverse-continue not supported.");
    std::snprintf(text, sizeof text, step ? "bs" : "bc");
  } else if (signal != ZEK_SIGNAL_0) {
    std::snprintf(text, sizeof text, "%c%02x", step ? 'S' : 'C', signal);
  } else {
    std::snprintf(text, sizeof text, "%c", step ? 's' : 'c');
  }
  putpkt(text);
}

void remote_target::resume(ptid_t ptid, int step, zek_signal signal) {
  // Going forward in non-stop mode, the request is just noted on the thread and no packet leaves
  // from here. For a process or all threads, the current thread takes the note.
  if (target_is_non_stop_p() && ::run_control.execution_direction == EXEC_FORWARD) {
    thread_info *tp =
        thread_by_ptid(ptid == minus_one_ptid || ptid.is_pid() ? inferior_ptid : ptid);
    if (tp != nullptr) {
      remote_thread_info *info = get_remote_thread_info(tp);
      info->requested_step = step;
      info->requested_signal = signal;
    }
    return;
  }
  remote_notif_process(true);
  rs.last_resume_direction = static_cast<exec_direction_kind>(::run_control.execution_direction);
  // A step of the target's own, or one made of breakpoints at the next
  // instructions.
  thread_info *current = current_thread_or_null();
  // wait_all_stop reads this to decide whether a trap that follows an interrupt was a step's end.
  rs.last_resume_step =
      step != 0 || (current != nullptr && thread_has_single_step_breakpoints_set(current));
  if (!remote_resume_with_vcont(ptid, step, signal)) resume_with_legacy_packets(ptid, step, signal);
  // Set after the packet is out: if sending raises an error, wait_all_stop still sees nothing
  // running and returns instead of waiting for a stop that cannot come.
  if (!target_is_non_stop_p()) rs.awaiting_stop_reply = true;
  // The stop came before the resumption's "+": the wait takes it from the
  // buffer, and nothing on the line will wake the event loop for it.
  if (!target_is_non_stop_p() && take_early_answer() >= 0) {
    rs.stop_reply_in_buf = 1;
    if (rs.async_event_token != nullptr) set_async_event_handler_ready(rs.async_event_token);
  }
}

void remote_target::stop(ptid_t ptid) {
  remote_trace("remote_stop called\n");
  if (!target_is_non_stop_p()) {
    interrupt_all_stop();
    return;
  }
  if (packet_support_for(PACKET_vCont) == PACKET_SUPPORT_UNKNOWN) probe_vcont();
  if (!rs.vcont_actions.t) raise_error("Remote server does not support stopping threads");
  char text[64];
  if (ptid == minus_one_ptid || (ptid.is_pid() && !multiprocess_on())) {
    std::snprintf(text, sizeof text, "vCont;t");
  } else {
    // A thread whose stop is already queued has nothing left to stop, and its report will reach
    // the caller through wait.
    if (!ptid.is_pid() && has_queued_stop(ptid)) return;
    std::snprintf(text, sizeof text, "vCont;t:");
    ptid_t id = ptid.is_pid() ? ptid_t{ptid.pid, -1, 0} : ptid;
    *write_remote_ptid(text + 8, text + sizeof text, id) = '\0';
  }
  send_and_receive(text);
  if (std::strcmp(rs.buf.data(), "OK") != 0)
    raise_error("Stopping %s failed: %s", pid_to_str(ptid).c_str(), rs.buf.data());
}

void remote_target::interrupt_all_stop() {
  // Set even when the stop has already arrived and nothing is sent, so that wait_all_stop knows of
  // the interrupt when it handles that stop.
  rs.ctrlc_pending = true;
  if (rs.stop_reply_in_buf) return;
  transmit_interrupt_sequence();
}

void remote_target::interrupt() {
  remote_trace("remote_interrupt called\n");
  if (!target_is_non_stop_p()) {
    interrupt_all_stop();
    return;
  }
  send_and_receive("vCtrlC");
  switch (packet_ok(rs.buf.data(), PACKET_vCtrlC)) {
    case PACKET_OK:
      break;
    case PACKET_ERROR:
      raise_error("Interrupting target failed: %s", rs.buf.data());
    case PACKET_UNKNOWN:
      raise_error("No support for interrupting the remote target.");
  }
}

// Two questions: an interrupt already sent and still unanswered offers to drop the connection,
// anything else just to give up waiting.
void remote_target::interrupt_question() {
  if (rs.awaiting_stop_reply && rs.ctrlc_pending) {
    if (ask_yes_no("The target is not responding to interrupt requests.\nStop debugging it? "))
      lose_connection("Disconnected from target.");
    return;
  }
  if (ask_yes_no("Interrupted while waiting for the program.\nGive up waiting? ")) quit_now();
}

// The first Ctrl-C is passed on to the target; another one, while that is still pending, asks the
// user instead. During set-up it quits at once.
void remote_target::pass_ctrlc() {
  remote_trace("remote_pass_ctrlc called\n");
  if (rs.setting_up) quit_now();
  if (rs.ctrlc_pending) {
    interrupt_question();
    return;
  }
  top_target_interrupt();
}

// Sends the indexes of the set flags in hex, so flags 2 and 17 give "QPassSignals:2;11;". The text
// last sent is kept in sent, and an equal list costs no round trip. It is stored after the
// exchange, so a failed one is tried again.
static void send_signal_list(remote_target *remote, int packet, const char *name,
                             std::span<const unsigned char> flags, std::string &sent) {
  if (remote->packet_support_for(packet) == PACKET_DISABLE) return;
  if (flags.size() >= 256)
    raise_internal_error(
        zek_source_file, __LINE__, "%s",
        packet == PACKET_QPassSignals ? "pass_signals.size () < 256" : "signals.size () < 256");
  std::string text = name;
  text += ':';
  for (size_t i = 0; i < flags.size(); ++i) {
    if (!flags[i]) continue;
    char item[8];
    std::snprintf(item, sizeof item, "%x;", static_cast<unsigned>(i));
    text += item;
  }
  if (text == sent) return;
  remote->send_and_receive(text.c_str());
  remote->packet_ok(remote->rs.buf.data(), packet);
  sent = text;
}

void remote_target::pass_signals(std::span<const unsigned char> flags) {
  send_signal_list(this, PACKET_QPassSignals, "QPassSignals", flags, rs.sent_pass_signals);
}

void remote_target::program_signals(std::span<const unsigned char> flags) {
  send_signal_list(this, PACKET_QProgramSignals, "QProgramSignals", flags, rs.sent_program_signals);
}
