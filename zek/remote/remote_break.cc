// Breakpoints and watchpoints over the remote protocol: the Z and z
// packets of the five kinds, the fallback to memory breakpoints, and the
// stop questions answered from the last stop reply.
#include <cstdio>
#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/arch/bp_target_info.h"
#include "zek/remote/remote.h"
#include "zek/target/mem_break.h"
#include "zeksupport/errors.h"

namespace {

// Each insert or remove call builds one short request, sends it through send_and_receive and turns
// the reply left in rs.buf into a small integer result. packet_support_for decides beforehand
// whether the request may be sent, and packet_ok records what the reply teaches, so a packet the
// stub does not know changes the path of later calls. Software insertion and removal also share
// rs.plants_in_doubt, keyed by the request text. The stopped_by queries send nothing and read the
// current thread's remote record; the catchpoint calls only look at support found earlier.
constexpr const char *zek_source_file = "zek/remote";

// A breakpoint request nobody answered may or may not have been done: the
// program cannot be run on with breakpoints no one knows.
constexpr const char *breakpoints_unknown_text =
    "Remote target did not answer a breakpoint request in time: the breakpoints it holds are "
    "unknown.  Target disconnected.";

// The result is both the digit in the packet text and the offset from PACKET_Z0, so the five Z
// entries must stay consecutive in the enumeration. Type 1 gives 3, hence "Z3" and PACKET_Z0 + 3.
// A type above 2 is an internal error.
int watch_kind_packet(unsigned type) {
  switch (type) {
    case 0:
      return 2;
    case 1:
      return 3;
    case 2:
      return 4;
    default:
      raise_internal_error(zek_source_file, __LINE__, "hw_bp_to_z: bad watchpoint type %d",
                           static_cast<int>(type));
  }
}

// Null means the thread has no target data yet; the callers take that as "not stopped for this
// cause".
remote_thread_info *stopped_thread_info() {
  thread_info *tp = inferior_thread();
  if (tp->target_data == nullptr) return nullptr;
  return get_remote_thread_info(tp);
}

}  // namespace

// Returns 0 when planted and -1 when the stub refuses; otherwise the result is that of the memory
// fallback. If the request went out three times, two further plants are noted under
// "address,kind", and the removal later sends its request once plus twice more.
int remote_target::insert_breakpoint(zekarch *arch, bp_target_info *bp) {
  if (packet_support_for(PACKET_Z0) != PACKET_DISABLE) {
    // Unless breakpoints are shared by all processes, the stub must first be pointed at the right
    // one, or the request would apply to whichever it had selected before.
    if (!zekarch_has_global_breakpoints(arch)) select_general_process();
    char text[64];
    std::snprintf(text, sizeof text, "Z0,%llx,%d",
                  static_cast<unsigned long long>(mask_remote_address(bp->reqstd_address)),
                  bp->kind);
    if (!send_and_receive(text)) lose_connection(breakpoints_unknown_text);
    switch (packet_ok(rs.buf.data(), PACKET_Z0)) {
      case PACKET_ERROR:
        return -1;
      case PACKET_OK:
        // The removal builds its text from placed_address, so this must equal the requested
        // address for the plants_in_doubt key to match.
        bp->placed_address = bp->reqstd_address;
        // Each copy taken planted one: the removal takes them all.
        if (rs.request_copies > 1) rs.plants_in_doubt[text + 3] += rs.request_copies - 1;
        return 0;
      // packet_ok has just marked Z0 as disabled, so this breakpoint's removal will also take the
      // memory path.
      case PACKET_UNKNOWN:
        break;
    }
  }
  return target_memory_insert_breakpoint(this, arch, bp);
}

int remote_target::remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason) {
  if (packet_support_for(PACKET_Z0) != PACKET_DISABLE) {
    if (!zekarch_has_global_breakpoints(arch)) select_general_process();
    char text[64];
    // The text after "z0," must be formatted exactly as on insertion, since it is looked up as the
    // plants_in_doubt key.
    std::snprintf(text, sizeof text, "z0,%llx,%d",
                  static_cast<unsigned long long>(mask_remote_address(bp->placed_address)),
                  bp->kind);
    // The stub planted it on Z0: a removal it does not answer leaves the
    // trap in the program, so only OK counts as removed.
    if (!send_and_receive(text)) lose_connection(breakpoints_unknown_text);
    // Sent more than once, an error is a later copy's: nothing was left.
    bool removed = classify_reply(rs.buf.data()) == PACKET_OK ||
                   (rs.request_copies > 1 && classify_reply(rs.buf.data()) == PACKET_ERROR);
    // Copies the stub may have planted besides: one removal each, an
    // error telling that copy was never planted.
    if (auto extra = rs.plants_in_doubt.find(text + 3); extra != rs.plants_in_doubt.end()) {
      // The count is copied out before the erase, which invalidates the iterator. The result was
      // settled above because these further requests overwrite rs.buf and its reply.
      int left = extra->second;
      rs.plants_in_doubt.erase(extra);
      for (; left > 0; --left)
        if (!send_and_receive(text)) lose_connection(breakpoints_unknown_text);
    }
    return removed ? 0 : 1;
  }
  return target_memory_remove_breakpoint(this, arch, bp, reason);
}

int remote_target::insert_hw_breakpoint(zekarch *arch, bp_target_info *bp) {
  // Hardware breakpoints have no memory fallback: a disabled or unknown Z1 is reported to the
  // caller as -1.
  if (packet_support_for(PACKET_Z1) == PACKET_DISABLE) return -1;
  if (!zekarch_has_global_breakpoints(arch)) select_general_process();
  char text[64];
  std::snprintf(text, sizeof text, "Z1,%llx,%x",
                static_cast<unsigned long long>(mask_remote_address(bp->reqstd_address)),
                static_cast<unsigned>(bp->kind));
  if (!send_and_receive(text)) lose_connection(breakpoints_unknown_text);
  const char *reply = rs.buf.data();
  switch (packet_ok(reply, PACKET_Z1)) {
    case PACKET_OK:
      bp->placed_address = bp->reqstd_address;
      return 0;
    case PACKET_UNKNOWN:
      return -1;
    case PACKET_ERROR:
      // Only an error with a second dot carries its text to the user: "E.fatal.no slot" raises
      // "Remote failure reply: no slot", while "E01" or "E.busy" just returns -1.
      if (reply[1] == '.') {
        if (const char *msg = std::strchr(reply + 2, '.'))
          raise_error("Remote failure reply: %s", msg + 1);
      }
      return -1;
  }
  raise_internal_error(zek_source_file, __LINE__,
                       "remote_insert_hw_breakpoint: reached end of function");
}

// Anything but OK is a failure here, and an unrecognised reply also disables Z1 through packet_ok.
int remote_target::remove_hw_breakpoint(zekarch *arch, bp_target_info *bp) {
  if (packet_support_for(PACKET_Z1) == PACKET_DISABLE) return -1;
  if (!zekarch_has_global_breakpoints(arch)) select_general_process();
  char text[64];
  std::snprintf(text, sizeof text, "z1,%llx,%x",
                static_cast<unsigned long long>(mask_remote_address(bp->placed_address)),
                static_cast<unsigned>(bp->kind));
  if (!send_and_receive(text)) lose_connection(breakpoints_unknown_text);
  return packet_ok(rs.buf.data(), PACKET_Z1) == PACKET_OK ? 0 : -1;
}

// Returns 1 when the stub lacks this kind of watchpoint, -1 when it knows the packet but refuses
// the request, and 0 on success. Each kind has its own support entry, so losing Z3 leaves Z2
// usable.
int remote_target::insert_watchpoint(CORE_ADDR addr, int len, unsigned kind, expression *) {
  int z = watch_kind_packet(kind);
  int packet = PACKET_Z0 + z;
  if (packet_support_for(packet) == PACKET_DISABLE) return 1;
  if (!zekarch_has_global_breakpoints(target_zekarch())) select_general_process();
  char text[64];
  std::snprintf(text, sizeof text, "Z%d,%llx,%x", z,
                static_cast<unsigned long long>(mask_remote_address(addr)),
                static_cast<unsigned>(len));
  if (!send_and_receive(text)) lose_connection(breakpoints_unknown_text);
  switch (packet_ok(rs.buf.data(), packet)) {
    case PACKET_ERROR:
      return -1;
    case PACKET_UNKNOWN:
      return 1;
    case PACKET_OK:
      return 0;
  }
  raise_internal_error(zek_source_file, __LINE__,
                       "remote_insert_watchpoint: reached end of function");
}

int remote_target::remove_watchpoint(CORE_ADDR addr, int len, unsigned kind, expression *) {
  int z = watch_kind_packet(kind);
  int packet = PACKET_Z0 + z;
  if (packet_support_for(packet) == PACKET_DISABLE) return -1;
  if (!zekarch_has_global_breakpoints(target_zekarch())) select_general_process();
  char text[64];
  std::snprintf(text, sizeof text, "z%d,%llx,%x", z,
                static_cast<unsigned long long>(mask_remote_address(addr)),
                static_cast<unsigned>(len));
  if (!send_and_receive(text)) lose_connection(breakpoints_unknown_text);
  return packet_ok(rs.buf.data(), packet) == PACKET_OK ? 0 : -1;
}

bool remote_target::stopped_by_sw_breakpoint() {
  remote_thread_info *info = stopped_thread_info();
  return info != nullptr && info->stop_cause == STOP_CAUSE_SW_BREAKPOINT;
}

bool remote_target::stopped_by_hw_breakpoint() {
  remote_thread_info *info = stopped_thread_info();
  return info != nullptr && info->stop_cause == STOP_CAUSE_HW_BREAKPOINT;
}

bool remote_target::stopped_by_watchpoint() {
  remote_thread_info *info = stopped_thread_info();
  return info != nullptr && info->stop_cause == STOP_CAUSE_WATCHPOINT;
}

bool remote_target::stopped_data_address(CORE_ADDR *addr) {
  remote_thread_info *info = stopped_thread_info();
  // The address is read only for a watchpoint stop; in other cases the caller's variable is left
  // untouched.
  if (info == nullptr || info->stop_cause != STOP_CAUSE_WATCHPOINT) return false;
  *addr = info->watch_address;
  return true;
}

// No packet is sent: 0 means the stub has the event feature, 1 that it is not known to. Support
// still unknown counts as missing.
int remote_target::insert_fork_catchpoint(int) {
  return packet_support_for(PACKET_fork_event_feature) == PACKET_ENABLE ? 0 : 1;
}
int remote_target::insert_vfork_catchpoint(int) {
  return packet_support_for(PACKET_vfork_event_feature) == PACKET_ENABLE ? 0 : 1;
}
int remote_target::insert_exec_catchpoint(int) {
  return packet_support_for(PACKET_exec_event_feature) == PACKET_ENABLE ? 0 : 1;
}
