// The remote target's branch-trace packets beyond the target operations:
// the buffer sizes, the configuration read, and taking over at connection
// time the tracing the stub already does.
#pragma once

#include <functional>

#include "zek/support/installed_interface.h"
#include "zek/target/btrace_data.h"
#include "zek/remote/remote.h"

struct thread_info;

void send_btrace_buffer_sizes(remote_target &remote, const btrace_config &requested);
void read_btrace_conf(btrace_config *conf);
// For every live thread the stub records in BTS: PUSH_RECORDER the first
// time, then ADOPT hands the thread its new record.
void reopen_btrace_at_connection(
    remote_target &remote, const std::function<void()> &push_recorder,
    const std::function<void(thread_info *, btrace_target_info *)> &adopt);

// What the branch-trace record layer installs at initialisation: taking
// over a stub's tracing at connection time (its target pushed, each
// thread handed its record).
class btrace_recorder_interface {
 public:
  virtual ~btrace_recorder_interface() = default;
  virtual void reopen_at_connection(remote_target &remote);
};
btrace_recorder_interface &btrace_recorder_hooks();
// The connection-time take-over through the installed answers.
void reopen_btrace_for_record(remote_target &remote);
