// The debug layer's trace lines and the printed forms of what target
// operations take and return.
#include "zek/target/target_trace.h"

#include "vof/arch.h"
#include "zek/arch/arch.h"
#include "zek/inferior/progspace.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/arch/bp_target_info.h"
#include "zeksupport/print_utils.h"
#include "zeksupport/signals.h"

// Turns a target call into a pair of log lines, one on entry and one on return, and renders its
// arguments and result as text. The tp family yields plain strings, which target_trace_leave joins
// into its line. Both trace functions build the whole line first and write it to the log stream in
// one call, past the pager.
ui_file *target_debug_stream() { return zek_stdlog; }

void target_trace_enter(const char *name) {
  target_ops *beneath = top_of_target_stack();
  // The debug layer itself is stepped over, so the line names the target beneath it.
  if (beneath->stratum() == debug_target_stratum) beneath = beneath->target_below();
  std::string line = std::string("-> ") + beneath->identity().short_name + "->" + name + " (...)\n";
  puts_unpaged(line.c_str(), target_debug_stream());
}

void target_trace_leave(const char *name, const std::vector<std::string> &args,
                        const std::string *result) {
  target_ops *beneath = top_of_target_stack();
  if (beneath->stratum() == debug_target_stratum) beneath = beneath->target_below();
  // The target is looked up afresh, so a call that changed the stack may name another one than its
  // entry line did. Arguments "1" and "step" with the result "true" make the line end in "(1,
  // step) = true".
  std::string line = std::string("<- ") + beneath->identity().short_name + "->" + name + " (";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) line += ", ";
    line += args[i];
  }
  line += ")";
  // A null result leaves out the " = " part altogether.
  if (result != nullptr) line += " = " + *result;
  line += "\n";
  puts_unpaged(line.c_str(), target_debug_stream());
}

std::string tp(int value) { return signed_decimal_string(value); }
std::string tp(unsigned value) { return signed_decimal_string(value); }
std::string tp(long value) { return signed_decimal_string(value); }
std::string tp(bool value) { return value ? "true" : "false"; }
std::string tp(const char *text) { return text != nullptr ? text : "(null)"; }
std::string tp(const std::string &text) { return text; }
std::string tp(ptid_t ptid) { return signed_decimal_string(ptid.pid); }
std::string tp(zek_signal signal) { return zek_signal_name(signal); }
std::string tp(target_object object) { return signed_decimal_string(object); }
std::string tp(target_xfer_status status) { return signed_decimal_string(status); }
std::string tp(exec_direction_kind direction) { return signed_decimal_string(direction); }
std::string tp(CORE_ADDR addr) { return padded_address_string(addr); }
std::string tp(const target_waitstatus &status) { return describe_target_waitstatus(status); }

std::string tp(zekarch *arch) {
  // A thread's architecture may be missing at the bottom of the stack.
  if (arch == nullptr) return "(null)";
  return zekarch_vof_arch_info(arch)->printable_name;
}

// Reads through bp with no null test, unlike the overloads for architectures and address spaces,
// so bp must point to a breakpoint record.
std::string tp(bp_target_info *bp) { return padded_address_string(bp->placed_address); }
std::string tp(address_space *aspace) {
  return aspace != nullptr ? signed_decimal_string(aspace->num) : "(null)";
}
std::string tp(const void *pointer) { return host_pointer_string(pointer); }
std::string tp(std::span<const int> counts) { return tp(static_cast<const void *>(counts.data())); }
// Prints the characters, or "(null)". As a non-template it is preferred to the generic unique_ptr
// overload, which would print the address.
std::string tp(const std::unique_ptr<char[]> &text) { return tp(text.get()); }

std::string tp_step(int step) { return step ? "step" : "continue"; }

std::string tp_wait_options(int options) {
  std::string text;
  if (options & 1) text = "TARGET_WNOHANG";
  if (options & ~1) {
    if (!text.empty()) text += ", ";
    text += "unknown???";
  }
  return text;
}

std::string tp_signals(std::span<const unsigned char> flags) {
  std::string text = "{";
  // The index into flags is taken as the signal number; with no flag set the result is "{ }".
  for (size_t i = 0; i < flags.size(); ++i)
    if (flags[i]) text += std::string(" ") + zek_signal_name(static_cast<zek_signal>(i));
  return text + " }";
}

std::string tp_ulongest(ULONGEST value) { return prefixed_hex_string(value); }
// The cast shows a negative value in 64-bit two's complement, so -1 is formatted with all 64 bits
// set.
std::string tp_longest(LONGEST value) { return padded_hex_string(static_cast<uint64_t>(value), 8); }
