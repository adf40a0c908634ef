// The printed forms of target-operation arguments and results in the
// debug layer's trace, and the two trace lines around each call.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "zek/target/target.h"

void target_trace_enter(const char *name);
// Ends the call's trace: the arguments, then the result when there is one.
void target_trace_leave(const char *name, const std::vector<std::string> &args,
                        const std::string *result);

std::string tp(int value);
std::string tp(unsigned value);
std::string tp(long value);
std::string tp(bool value);
std::string tp(const char *text);
std::string tp(const std::string &text);
std::string tp(ptid_t ptid);
std::string tp(zek_signal signal);
std::string tp(target_object object);
std::string tp(target_xfer_status status);
std::string tp(exec_direction_kind direction);
std::string tp(CORE_ADDR addr);
std::string tp(const target_waitstatus &status);
std::string tp(zekarch *arch);
std::string tp(bp_target_info *bp);
std::string tp(address_space *aspace);
std::string tp(const void *pointer);
std::string tp(std::span<const int> counts);
template <typename T>
std::string tp(const std::vector<T> &v) {
  return tp(static_cast<const void *>(v.data()));
}
template <typename T>
std::string tp(const std::unique_ptr<T> &p) {
  return tp(static_cast<const void *>(p.get()));
}
std::string tp(const std::unique_ptr<char[]> &text);

std::string tp_step(int step);
std::string tp_wait_options(int options);
std::string tp_signals(std::span<const unsigned char> flags);
std::string tp_ulongest(ULONGEST value);
std::string tp_longest(LONGEST value);
