// Stop replies: the parser of T, S, W, X, w and N replies, the "Stop"
// notification client with its vStopped drain and queue, and the target's
// wait in all-stop and non-stop mode.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/regcache.h"
#include "zek/infrun/infrun.h"
#include "zek/arch/arch_utils.h"
#include "zek/remote/remote.h"
#include "zek/remote/remote_fileio.h"
#include "zek/support/event_loop.h"
#include "zek/support/pager.h"
#include "zek/support/serial.h"
#include "zek/support/session_flags.h"
#include "zek/target/target.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

void notif_trace(const char *fmt, ...) ZEK_PRINTF(1, 2);
void notif_trace(const char *fmt, ...) {
  // Tracing costs no more than this test when it is switched off.
  if (!remote_config.notif_debug) return;
  va_list ap;
  va_start(ap, fmt);
  vprintf_unpaged(zek_stdlog, fmt, ap);
  va_end(ap);
}

// Numbers from the stub that lie beyond the known signals become ZEK_SIGNAL_UNKNOWN, so no value
// outside the enumeration gets into an event.
zek_signal signal_from_number(ULONGEST n) {
  return n >= ZEK_SIGNAL_LAST ? ZEK_SIGNAL_UNKNOWN : static_cast<zek_signal>(n);
}

// Reads two digits, high one first: "0b" gives 0 * 16 + 11 = 11. Text that ends before the second
// digit raises an error instead of being read past its NUL.
int hex_pair_value(const char *p) {
  if (p[0] == '\0' || p[1] == '\0') raise_error("Reply contains invalid hex digit %d", 0);
  return hex_digit_value(static_cast<unsigned char>(p[0])) * 16 +
         hex_digit_value(static_cast<unsigned char>(p[1]));
}

bool is_hex_digit_pair(const char *p) {
  auto hex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  };
  // At the end of the text the first test fails on the NUL, so p[1] is not read.
  return hex(p[0]) && hex(p[1]);
}

std::string hex_string_of(ULONGEST n) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(n));
  return text;
}

// The key is a slice of the packet with no NUL of its own, hence the length. Comparing lengths
// also keeps "watch" from matching the start of a longer key.
bool key_is(const char *key, size_t len, const char *word) {
  return std::strlen(word) == len && std::strncmp(key, word, len) == 0;
}

}  // namespace

// Turns one reply into an event without touching threads or register caches; process_stop_reply
// does that later. A kind still at TARGET_WAITKIND_IGNORE on return means the text was no stop
// reply, which drain_pending_notifications treats as an error. Malformed text raises an error, so
// the event may be left half filled.
void remote_target::parse_stop_reply(const char *buf, stop_reply *event) {
  event->ptid = null_ptid;
  event->connection = &rs;
  event->ws.kind = TARGET_WAITKIND_IGNORE;
  event->ws.value = 0;
  event->stop_cause = STOP_CAUSE_NONE;
  event->regs.clear();
  event->core = -1;
  event->register_arch = nullptr;

  // The architecture is looked up at the first register and reused for the rest, since the
  // registers of one reply belong to one thread.
  remote_arch_state *arch_state = nullptr;
  bool arch_looked_up = false;
  bool skip_registers = false;

  switch (buf[0]) {
    case 'T': {
      const char *p = buf + 1;
      if (p[0] == '\0' || p[1] == '\0')
        raise_error("Remote register badly formatted: %s\nhere: %s", buf, p);
      // The two signal digits are stepped over here and read in the S case below, if no key names
      // another kind of event.
      p += 2;
      while (*p != '\0') {
        // From here the reply is a run of "key:value;" pairs, as in "T05thread:p1.2;core:0;". Each
        // branch must leave p on the semicolon that closes its value, which is checked after the
        // chain.
        const char *colon = std::strchr(p, ':');
        if (colon == nullptr)
          raise_error("Malformed packet(a) (missing colon): %s\nPacket: '%s'\n", p, buf);
        if (colon == p)
          raise_error("Malformed packet(a) (missing register number): %s\nPacket: '%s'\n", p, buf);
        size_t klen = static_cast<size_t>(colon - p);
        const char *value = colon + 1;
        ULONGEST num;
        if (key_is(p, klen, "thread")) {
          event->ptid = parse_remote_thread_id(value, &p);
        } else if (key_is(p, klen, "syscall_entry") || key_is(p, klen, "syscall_return")) {
          // "syscall_" is eight characters long, so p[8] is the e of entry or the r of return.
          event->ws.kind =
              p[8] == 'e' ? TARGET_WAITKIND_ENTERED_SYSCALL : TARGET_WAITKIND_EXITED_SYSCALL;
          p = parse_hex_number(value, &num);
          event->ws.value = static_cast<int>(num);
        } else if (key_is(p, klen, "watch") || key_is(p, klen, "rwatch") ||
                   key_is(p, klen, "awatch")) {
          // The three watchpoint keys are recorded alike. The event's kind is not set, so the stop
          // still ends as an ordinary one with its signal, and the cause and address go along with
          // it.
          event->stop_cause = STOP_CAUSE_WATCHPOINT;
          p = parse_hex_number(value, &num);
          event->watch_address = static_cast<CORE_ADDR>(num);
        } else if (key_is(p, klen, "swbreak")) {
          // The stub may give this reason only if the feature was agreed on; otherwise the reply
          // is refused with an error. The same holds for hwbreak below.
          event->stop_cause = STOP_CAUSE_SW_BREAKPOINT;
          if (packet_support_for(PACKET_swbreak_feature) != PACKET_ENABLE)
            raise_error("Unexpected swbreak stop reason");
          p = field_end(value);
        } else if (key_is(p, klen, "hwbreak")) {
          event->stop_cause = STOP_CAUSE_HW_BREAKPOINT;
          if (packet_support_for(PACKET_hwbreak_feature) != PACKET_ENABLE)
            raise_error("Unexpected hwbreak stop reason");
          p = field_end(value);
        } else if (key_is(p, klen, "library")) {
          event->ws.kind = TARGET_WAITKIND_LOADED;
          p = field_end(value);
        } else if (key_is(p, klen, "replaylog")) {
          event->ws.kind = TARGET_WAITKIND_NO_HISTORY;
          p = field_end(value);
        } else if (key_is(p, klen, "core")) {
          p = parse_hex_number(value, &num);
          event->core = static_cast<int>(num);
        } else if (key_is(p, klen, "fork") || key_is(p, klen, "vfork")) {
          bool fork = p[0] == 'f';
          // A child nobody asked to hear of has no one to follow it.
          if (packet_support_for(fork ? PACKET_fork_event_feature : PACKET_vfork_event_feature) !=
              PACKET_ENABLE)
            raise_error(fork ? "Unexpected fork stop reason" : "Unexpected vfork stop reason");
          event->ws.kind = fork ? TARGET_WAITKIND_FORKED : TARGET_WAITKIND_VFORKED;
          event->related_ptid = parse_remote_thread_id(value, &p);
        } else if (key_is(p, klen, "vforkdone")) {
          event->ws.kind = TARGET_WAITKIND_VFORK_DONE;
          p = field_end(value);
        } else if (key_is(p, klen, "exec")) {
          event->ws.kind = TARGET_WAITKIND_EXECD;
          const char *end = field_end(value);
          event->exec_path = decode_hex_to_text(std::string(value, end).c_str());
          // The new program may have another architecture than the one recorded for the inferior,
          // so register pairs after this key are passed over rather than decoded with the wrong
          // layout.
          skip_registers = true;
          p = end;
        } else if (key_is(p, klen, "create")) {
          event->ws.kind = TARGET_WAITKIND_THREAD_CREATED;
          p = field_end(value);
        } else if (skip_registers) {
          p = field_end(value);
        } else {
          // A key is a register number only if its hex digits reach the colon: "1f:" is register
          // 31, while "foo:" stops after the f and is skipped as unknown.
          const char *num_end = parse_hex_number(p, &num);
          if (num_end != colon) {
            // Optional information this client does not know.
            p = field_end(value);
          } else {
            // The registers need a thread to find their architecture, but the thread key may come
            // after them. The rest of the packet is searched for it; failing that, the thread last
            // selected on the stub is assumed.
            if (event->ptid == null_ptid) {
              const char *thr = std::strstr(value, ";thread:");
              event->ptid = thr != nullptr ? parse_remote_thread_id(thr + 8, nullptr)
                                           : rs.general_thread_sent;
            }
            if (!arch_looked_up) {
              arch_looked_up = true;
              inferior *inf = event->ptid == null_ptid || event->ptid.pid <= 0
                                  ? nullptr
                                  : find_inferior_pid(event->ptid.pid);
              // magic_null_ptid names no real process, so the current inferior stands in for it.
              // With no inferior at all the registers are skipped without an error.
              if (inf == nullptr && event->ptid == magic_null_ptid) inf = current_inferior();
              if (inf != nullptr) {
                event->register_arch = inf->arch != nullptr ? inf->arch : target_zekarch();
                arch_state = get_remote_arch_state(event->register_arch);
              }
            }
            if (arch_state == nullptr) {
              p = field_end(value);
            } else {
              packet_reg *reg = nullptr;
              // The stub's numbers differ from the client's own, so the map is searched by
              // remote_number and the event stores regnum.
              for (packet_reg &r : arch_state->register_map)
                if (r.remote_number == static_cast<long long>(num)) {
                  reg = &r;
                  break;
                }
              if (reg == nullptr)
                raise_error("Remote sent bad register number %s: %s\nPacket: '%s'\n",
                            hex_string_of(num).c_str(), p, buf);
              int size = register_size(event->register_arch, static_cast<int>(reg->regnum));
              cached_reg cached{static_cast<int>(reg->regnum),
                                std::vector<zek_byte>(static_cast<size_t>(size), 0)};
              int got = 0;
              p = value;
              // Stops at the register's size or at the first character that is no hex digit. A
              // short value leaves zeros in the remaining bytes and gives a warning; digits beyond
              // the size fail the semicolon check below.
              while (got < size && is_hex_digit_pair(p)) {
                cached.data[static_cast<size_t>(got++)] = static_cast<zek_byte>(hex_pair_value(p));
                p += 2;
              }
              if (got < size) report_warning("Remote reply is too short: %s", buf);
              event->regs.push_back(std::move(cached));
            }
          }
        }
        // The last pair needs its semicolon too: "T05thread:1" is refused, "T05thread:1;" is
        // accepted.
        if (*p != ';') raise_error("Remote register badly formatted: %s\nhere: %s", buf, p);
        ++p;
      }
      // A key such as fork or library has settled the kind, and the signal digits are then
      // ignored. Otherwise the reply is a plain stop, and the S case reads its signal from the
      // same two places.
      if (event->ws.kind != TARGET_WAITKIND_IGNORE) break;
      [[fallthrough]];
    }
    case 'S': {
      event->ws.kind = TARGET_WAITKIND_STOPPED;
      if (buf[1] == '\0' || buf[2] == '\0') raise_error("Invalid remote reply: %s", buf);
      event->ws.value = signal_from_number(static_cast<ULONGEST>(hex_pair_value(buf + 1)));
      break;
    }
    // Both forms take a hex number and perhaps a process: "W0;process:1a" is exit status 0 of
    // process 26. Without a process the current inferior's is taken, and a bare ";" at the end is
    // tolerated.
    case 'W':
    case 'X': {
      ULONGEST value;
      const char *p = parse_hex_number(buf + 1, &value);
      // No status or signal: not an ending the program is known to have had.
      if (p == buf + 1) raise_error("unknown stop reply packet: %s", buf);
      if (buf[0] == 'W') {
        event->ws.kind = TARGET_WAITKIND_EXITED;
        event->ws.value = static_cast<int>(value);
      } else {
        event->ws.kind = TARGET_WAITKIND_SIGNALLED;
        event->ws.value = signal_from_number(value);
      }
      int pid = inferior_ptid.pid;
      if (*p == ';') {
        ++p;
        if (*p == '\0') {
        } else if (std::strncmp(p, "process:", 8) == 0) {
          ULONGEST upid;
          const char *q = parse_hex_number(p + 8, &upid);
          if (q == p + 8 || *q != '\0') raise_error("unknown stop reply packet: %s", buf);
          pid = static_cast<int>(upid);
        } else {
          raise_error("unknown stop reply packet: %s", buf);
        }
      } else if (*p != '\0') {
        raise_error("unknown stop reply packet: %s", buf);
      }
      event->ptid = ptid_t{pid, 0, 0};
      break;
    }
    // Unlike W and X, the end of a thread must name its thread, as in "w0;p1.2".
    case 'w': {
      ULONGEST value;
      const char *p = parse_hex_number(buf + 1, &value);
      event->ws.kind = TARGET_WAITKIND_THREAD_EXITED;
      event->ws.value = static_cast<int>(value);
      if (*p != ';') raise_error("stop reply packet badly formatted: %s", buf);
      event->ptid = parse_remote_thread_id(p + 1, nullptr);
      break;
    }
    case 'N':
      // This tells of no thread in particular, hence minus_one_ptid, which also satisfies the
      // non-stop check at the end.
      event->ws.kind = TARGET_WAITKIND_NO_RESUMED;
      event->ptid = minus_one_ptid;
      break;
    default:
      break;
  }

  // In non-stop mode other threads run on, so a stop without a thread, such as "S05", cannot be
  // assigned to one. In all-stop mode process_stop_reply falls back on the current thread.
  if (target_is_non_stop_p() && event->ptid == null_ptid)
    raise_error("No process or thread specified in stop reply: %s", buf);
}

// ---------------------------------------------------------------------------
// Notifications.

std::unique_ptr<stop_reply> remote_target::parse_notification_text(const char *text) {
  auto event = std::make_unique<stop_reply>();
  notif_trace("notif: parse '%s'\n", "Stop");
  parse_stop_reply(text, event.get());
  return event;
}

// Captures a "Stop:" notification for a later drain. No packet is sent from here, because it may
// arrive while the reply to some other packet is being read.
void remote_target::accept_notification(const char *text) {
  if (std::strncmp(text, "Stop:", 5) != 0) return;
  remote_notif_state *state = rs.notifications.get();
  if (state == nullptr) return;
  // The stub repeats a notification until it is acknowledged, so one that comes while another is
  // pending is taken as a repeat.
  if (state->pending_event != nullptr) {
    notif_trace("notif: ignoring resent notification\n");
    return;
  }
  // Parsed before the state changes: if the text is malformed, the error leaves no half-made event
  // pending.
  std::unique_ptr<stop_reply> event = parse_notification_text(text + 5);
  state->pending_event = std::move(event);
  state->stop_client_queued = true;
  if (target_is_non_stop_p() && state->get_pending_events_token != nullptr)
    set_async_event_handler_ready(state->get_pending_events_token);
  notif_trace("notif: Notification '%s' captured\n", "Stop");
}

// Each vStopped acknowledges one stop and asks for the next; the stub answers with another stop
// reply, or with OK when it has none left. The events go to the queue in the order they came, for
// take_queued_stop_reply to pick from.
void remote_target::drain_pending_notifications() {
  remote_notif_state *state = rs.notifications.get();
  if (state == nullptr || state->pending_event == nullptr) {
    notif_trace("notif: process: '%s' no pending reply\n", "Stop");
    return;
  }
  notif_trace("notif: process: '%s' ack pending event\n", "Stop");
  auto ack = [this](std::unique_ptr<stop_reply> event) {
    putpkt("vStopped");
    if (event->ws.kind == TARGET_WAITKIND_IGNORE) raise_error("Unknown stop reply");
    queue_stop_reply(std::move(event));
  };
  // The move leaves pending_event null, which lets accept_notification capture the next
  // notification.
  ack(std::move(state->pending_event));
  for (int replies = 0;; ++replies) {
    // A stub that has a stop for every request has more than it can hold.
    if (replies == max_interim_replies)
      raise_error("Remote target reports more stops than it can have.");
    receive_packet(false);
    if (std::strcmp(rs.buf.data(), "OK") == 0) break;
    notif_trace("notif: ack '%s'\n", "vStopped");
    ack(parse_notification_text(rs.buf.data()));
  }
}

void remote_target::remote_notif_process(bool except_stop) {
  remote_notif_state *state = rs.notifications.get();
  if (state == nullptr || !state->stop_client_queued) return;
  // The queued flag stays set on this path, so the wake-up below is still due at a later call
  // without the exception.
  if (except_stop) {
    // The Stop client's events are drained by wait.
    return;
  }
  state->stop_client_queued = false;
  if (rs.async_event_token != nullptr) set_async_event_handler_ready(rs.async_event_token);
}

void remote_target::queue_stop_reply(std::unique_ptr<stop_reply> reply) {
  // The thread's name is taken before the move, after which reply is null.
  std::string text = pid_to_str(reply->ptid);
  rs.queued_stop_replies.push_back(std::move(reply));
  notif_trace("notif: push 'Stop' %s to queue %d\n", text.c_str(),
              static_cast<int>(rs.queued_stop_replies.size()));
  if (rs.async_event_token != nullptr) set_async_event_handler_ready(rs.async_event_token);
}

// Returns the oldest queued reply that ptid matches, or null. Replies for other threads stay in
// their order.
std::unique_ptr<stop_reply> remote_target::take_queued_stop_reply(ptid_t ptid) {
  auto &queue = rs.queued_stop_replies;
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (!(*it)->ptid.matches(ptid)) continue;
    std::unique_ptr<stop_reply> reply = std::move(*it);
    queue.erase(it);
    notif_trace("notif: discard queued event: 'Stop' in %s\n", pid_to_str(reply->ptid).c_str());
    // One wake-up may have served for several replies, so the handler is made ready again while
    // some remain.
    if (!queue.empty() && rs.async_event_token != nullptr)
      set_async_event_handler_ready(rs.async_event_token);
    return reply;
  }
  return nullptr;
}

// Asks for this exact thread and an ordinary stop: a queued fork or thread exit does not count,
// and stop then still sends its request.
bool remote_target::has_queued_stop(ptid_t ptid) {
  for (const auto &reply : rs.queued_stop_replies)
    if (reply->ptid == ptid && reply->ws.kind == TARGET_WAITKIND_STOPPED) return true;
  return false;
}

// Removes this process's events from both places they can wait in, so that no later wait reports a
// stop for an inferior that is being dropped. The pid alone is compared, which covers all its
// threads.
void remote_target::drop_inferior_stop_replies(inferior *inf) {
  if (rs.notifications != nullptr && rs.notifications->pending_event != nullptr &&
      rs.notifications->pending_event->ptid.pid == inf->pid)
    rs.notifications->pending_event.reset();
  auto &queue = rs.queued_stop_replies;
  std::erase_if(queue,
                [inf](const std::unique_ptr<stop_reply> &r) { return r->ptid.pid == inf->pid; });
}

// ---------------------------------------------------------------------------
// Waiting.

ptid_t remote_target::process_stop_reply(std::unique_ptr<stop_reply> reply,
                                         target_waitstatus *status) {
  *status = reply->ws;
  // The relation is copied for forks alone, as they are the kinds whose parsing fills
  // related_ptid.
  if (status->kind == TARGET_WAITKIND_FORKED || status->kind == TARGET_WAITKIND_VFORKED)
    status->related_pid = reply->related_ptid;
  ptid_t ptid = reply->ptid;
  // Must be worked out before notice_remote_thread below, which may make the thread known and so
  // hide that it was new.
  rs.stop_named_known_thread = !(ptid == null_ptid) && status->kind == TARGET_WAITKIND_STOPPED &&
                               thread_by_ptid(ptid) != nullptr;
  if (ptid == null_ptid) ptid = inferior_ptid;
  // After an exit, or when nothing is resumed, there is no thread whose registers or stop cause
  // could be updated.
  if (status->kind != TARGET_WAITKIND_EXITED && status->kind != TARGET_WAITKIND_SIGNALLED &&
      status->kind != TARGET_WAITKIND_NO_RESUMED) {
    notice_remote_thread(ptid, false);
    if (!reply->regs.empty() && reply->register_arch != nullptr) {
      regcache *regs = find_or_create_regcache_for_target(ptid, reply->register_arch);
      // Registers that came with the stop go straight into the cache, which saves asking the stub
      // for them.
      for (const cached_reg &r : reply->regs) regs->supply_raw_register(r.num, r.data.data());
    }
    if (thread_info *tp = thread_by_ptid(ptid)) {
      remote_thread_info *info = get_remote_thread_info(tp);
      info->core = reply->core;
      info->stop_cause = reply->stop_cause;
      info->watch_address = reply->watch_address;
      info->resumed_by_vcont = 0;
    }
  }
  return ptid;
}

// Looks first without blocking, drains what was captured, then tries the queue. If nothing fits
// ptid, it returns an ignored event for a caller that must not hang, or blocks for more input and
// goes round again.
ptid_t remote_target::wait_non_stop(ptid_t ptid, target_waitstatus *status, int options) {
  constexpr int no_hang = 1;
  int is_notif = 0;
  int length = receive_packet_or_notification(false, &is_notif);
  for (;;) {
    // Stops arrive as notifications in this mode, so an ordinary packet here is console output, a
    // failure or something unexpected. None of them ends the wait.
    if (length != -1 && !is_notif) {
      const char *reply = rs.buf.data();
      if (reply[0] == 'E')
        report_warning("Remote failure reply: %s", reply);
      else if (reply[0] == 'O')
        print_console_output(reply + 1);
      else
        report_warning("Invalid remote reply: %s", reply);
    }
    if (rs.notifications != nullptr && rs.notifications->pending_event != nullptr)
      drain_pending_notifications();
    if (std::unique_ptr<stop_reply> reply = take_queued_stop_reply(ptid))
      return process_stop_reply(std::move(reply), status);
    if (options & no_hang) {
      status->kind = TARGET_WAITKIND_IGNORE;
      return minus_one_ptid;
    }
    length = receive_packet_or_notification(true, &is_notif);
  }
}

ptid_t remote_target::wait_all_stop(ptid_t ptid, target_waitstatus *status, int options) {
  constexpr int no_hang = 1;
  for (;;) {
    // Reset on each round, so that a round that merely handled output or a file request ends as
    // ignored and not with an older result.
    status->kind = TARGET_WAITKIND_IGNORE;
    status->value = 0;
    if (std::unique_ptr<stop_reply> reply = take_queued_stop_reply(ptid))
      return process_stop_reply(std::move(reply), status);

    // resume already took the stop into rs.buf. Reading again would overwrite it and wait for a
    // reply that has been used up.
    if (rs.stop_reply_in_buf) {
      rs.stop_reply_in_buf = 0;
    } else {
      // Nothing was resumed, so no stop is due and a read could block for good.
      if (!rs.awaiting_stop_reply) {
        status->kind = TARGET_WAITKIND_NO_RESUMED;
        return minus_one_ptid;
      }
      int is_notif = 0;
      bool forever = !(options & no_hang) && rs.wait_forever_enabled;
      // Without the line in the event loop (synchronous mode) a wait that
      // must not hang is asked again at once after each empty one: it waits
      // for the reply, the line and the interrupt pipe, up to the remote
      // timeout, before the loop gets its turn; a look without waiting spins.
      int first_wait =
          (options & no_hang) && !is_async_p() ? std::max(zek_session.remote_timeout, 1) : 0;
      // That wait also ends for the UIs' input, so that commands sent while
      // the program runs are answered at once.  An interrupt is the line's
      // to act on, as while it reads.
      // The stub may hold what it sends next until its last packet is
      // acknowledged.
      flush_owed_ack();
      // Bytes already read into the serial buffer would not wake a wait on the descriptor, so that
      // wait is skipped when there are some.
      if (first_wait > 0 && rs.remote_desc->bufcnt <= 0) {
        descriptor_wake woken =
            wait_for_descriptor_or_loop_input(rs.remote_desc->fd, first_wait * 1000);
        if (woken == descriptor_wake::loop_input || woken == descriptor_wake::timed_out)
          return minus_one_ptid;
      }
      // If the wait above found the line ready, first_wait still bounds this read, so a packet
      // that comes in pieces has time to arrive.
      int length = receive_packet_or_notification(forever, &is_notif, first_wait);
      if (length != -1 && is_notif) return minus_one_ptid;
      if (length == -1 && (options & no_hang)) return minus_one_ptid;
    }

    const char *reply = rs.buf.data();
    // Remembered before the flag is cleared, as the stop handling below needs to know. A file
    // request or console output is no answer to the interrupt, so the flag survives them.
    const bool interrupt_sent = rs.ctrlc_pending;
    if (reply[0] != 'F' && reply[0] != 'O') rs.ctrlc_pending = false;

    ptid_t event_ptid = null_ptid;
    bool named = false;
    switch (reply[0]) {
      case 'E':
        rs.awaiting_stop_reply = false;
        report_warning("Remote failure reply: %s", reply);
        status->kind = TARGET_WAITKIND_STOPPED;
        status->value = ZEK_SIGNAL_0;
        break;
      case 'F': {
        // The program runs on once its request is answered.
        rs.awaiting_stop_reply = false;
        // The request gets a copy of its own, because reply points into rs.buf, which packets
        // exchanged while answering it would overwrite.
        std::string request = reply;
        handle_fileio_request(this, request.c_str(), rs.ctrlc_pending);
        rs.ctrlc_pending = false;
        rs.awaiting_stop_reply = true;
        break;
      }
      case 'N':
      case 'T':
      case 'S':
      case 'X':
      case 'W': {
        rs.awaiting_stop_reply = false;
        auto event = std::make_unique<stop_reply>();
        try {
          parse_stop_reply(reply, event.get());
        } catch (const zek_exception_error &ex) {
          // With the connection closed there is no program to report as stopped, so this error
          // goes on to the caller.
          if (ex.error == ERRCODE_TARGET_CLOSED) throw;
          // The program did stop: a reply that cannot be read must not
          // leave it running for good.  Its stop is taken as a failure
          // reply's.
          report_warning("%s", ex.what());
          status->kind = TARGET_WAITKIND_STOPPED;
          status->value = ZEK_SIGNAL_0;
          break;
        }
        // A stub stopped by the end of a step before the interrupt reached
        // it drops the interrupt: the stop it reports is the interrupt's,
        // or a step that goes on would lose the user's Ctrl-C.  A trap
        // after a continuation is a breakpoint's, its condition still to
        // be evaluated.
        if (interrupt_sent && rs.last_resume_step && event->ws.kind == TARGET_WAITKIND_STOPPED &&
            event->ws.value == ZEK_SIGNAL_TRAP && event->stop_cause == STOP_CAUSE_NONE)
          event->ws.value = ZEK_SIGNAL_INT;
        // Any other stop may have met the interrupt too: run control must
        // not step over it and resume as if none had been asked for.
        else if (interrupt_sent && event->ws.kind == TARGET_WAITKIND_STOPPED &&
                 event->ws.value != ZEK_SIGNAL_INT)
          note_unanswered_interrupt();
        // Read before the move, which leaves event null. It later decides between the thread the
        // stub named and the current one.
        named = event->ptid != null_ptid;
        event_ptid = process_stop_reply(std::move(event), status);
        break;
      }
      case 'O':
        // Console output is O followed by hex digits. K is none, so "OK" cannot be output and is
        // handled as an invalid reply.
        if (std::strcmp(reply, "OK") != 0) {
          print_console_output(reply + 1);
          break;
        }
        [[fallthrough]];
      case '\0':
        // An empty reply means the stub does not know the C or S packet. The same resumption goes
        // out again without the signal; legacy_signal is cleared, so a second empty reply falls
        // through to the invalid case instead of looping.
        if (reply[0] == '\0' && rs.legacy_signal != ZEK_SIGNAL_0) {
          printf_unpaged(zek_stdout, "Can't send signals to this remote system.  %s not sent.\n",
                         zek_signal_name(rs.legacy_signal));
          rs.legacy_signal = ZEK_SIGNAL_0;
          putpkt(rs.legacy_step ? "s" : "c");
          break;
        }
        [[fallthrough]];
      default:
        // Not a stop reply where one is due: the stub does not run the
        // program as it was asked (or the reply is lost), and waiting on
        // would never end.  The program is taken as stopped.
        rs.awaiting_stop_reply = false;
        report_warning("Invalid remote reply: %s", reply);
        status->kind = TARGET_WAITKIND_STOPPED;
        status->value = ZEK_SIGNAL_0;
        break;
    }

    if (status->kind == TARGET_WAITKIND_NO_RESUMED) return minus_one_ptid;
    // Output was printed, a file request answered or the resumption sent again, and the program
    // still runs. A caller that must not hang gets control back; otherwise the next packet is
    // awaited.
    if (status->kind == TARGET_WAITKIND_IGNORE) {
      if (options & no_hang) return minus_one_ptid;
      continue;
    }
    if (status->kind == TARGET_WAITKIND_EXITED || status->kind == TARGET_WAITKIND_SIGNALLED) {
      // The selected thread may be gone with the process, so the record of what the stub has
      // selected no longer names it.
      rs.general_thread_sent = minus_one_ptid;
      return event_ptid;
    }
    if (named) {
      // The stub's current thread is now the reporting one.
      rs.general_thread_sent = event_ptid;
      return event_ptid;
    }
    // The stub named no thread, so the stop is credited to the current one, and the record of its
    // selected thread is left alone.
    return inferior_ptid;
  }
}

// ---------------------------------------------------------------------------
// Asynchronous mode: the line's input and the queued replies wake the
// execution layer, which then waits without hanging.

namespace {

void remote_line_ready(serial *, void *) { dispatch_inferior_event(INF_EVENT_PENDING, nullptr); }

}  // namespace

void remote_async_event_ready(void *) { dispatch_inferior_event(INF_EVENT_PENDING, nullptr); }

// Tells whether the line could be driven by the event loop; is_async_p tells whether it is at the
// moment.
bool remote_target::can_async_p() {
  return target_async_is_permitted() && rs.remote_desc != nullptr &&
         serial_can_async(rs.remote_desc);
}

bool remote_target::is_async_p() {
  return target_async_is_permitted() && rs.remote_desc != nullptr &&
         serial_is_async(rs.remote_desc);
}

void remote_target::async(int enable) {
  if (rs.remote_desc == nullptr) return;
  remote_notif_state *notifications = rs.notifications.get();
  if (enable) {
    serial_set_async_handler(rs.remote_desc, remote_line_ready, this);
    // Replies queued earlier produce no new input on the line, so the handlers are made ready by
    // hand, or those stops would sit unnoticed. A captured notification in non-stop mode needs the
    // same.
    if (!rs.queued_stop_replies.empty() && rs.async_event_token != nullptr)
      set_async_event_handler_ready(rs.async_event_token);
    if (target_is_non_stop_p() && notifications != nullptr &&
        notifications->get_pending_events_token != nullptr)
      set_async_event_handler_ready(notifications->get_pending_events_token);
    return;
  }
  serial_set_async_handler(rs.remote_desc, nullptr, nullptr);
  // Wake-ups still outstanding are withdrawn, so none fires once the line has left the event loop.
  // The queued replies stay, and enabling again announces them.
  if (rs.async_event_token != nullptr) clear_async_event_handler_ready(rs.async_event_token);
  if (target_is_non_stop_p() && notifications != nullptr &&
      notifications->get_pending_events_token != nullptr)
    clear_async_event_handler_ready(notifications->get_pending_events_token);
}

bool remote_target::stop_named_known_thread() { return rs.stop_named_known_thread; }

ptid_t remote_target::wait(ptid_t ptid, target_waitstatus *status, int options) {
  // The answer concerns the latest wait alone, and many paths below return without reaching
  // process_stop_reply, which sets it.
  rs.stop_named_known_thread = false;
  ptid_t result = target_is_non_stop_p() ? wait_non_stop(ptid, status, options)
                                         : wait_all_stop(ptid, status, options);
  // Still running, the program's next packet comes through the event loop:
  // the stub may hold it until the last one is acknowledged.
  if (target_is_non_stop_p() || rs.awaiting_stop_reply) flush_owed_ack();
  // One event is returned per call, so while others are queued the event loop is asked to come
  // back for them.
  if (is_async_p() && !rs.queued_stop_replies.empty() && rs.async_event_token != nullptr)
    set_async_event_handler_ready(rs.async_event_token);
  return result;
}
