// The remote target's branch-trace packets: buffer sizes (Qbtrace-conf),
// switching tracing on and off per thread (Qbtrace), reading the trace and
// its configuration (qXfer:btrace, qXfer:btrace-conf), and taking over the
// tracing a stub already does when the debugger connects.
#include "zek/remote/remote_btrace.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "zek/inferior/zekthread.h"
#include "zek/infrun/thread.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

// The remote target's per-thread record: the thread and the configuration
// the stub reported for it.
struct btrace_target_info {
  ptid_t ptid = null_ptid;
  btrace_config conf;
};

namespace {

constexpr const char *zek_source_file = "zek/remote";

// Every record handed out is kept here until it is disabled or torn down,
// so that none outlives the debugger unfreed when it ends still tracing.
std::vector<std::unique_ptr<btrace_target_info>> &live_records() {
  static std::vector<std::unique_ptr<btrace_target_info>> records;
  return records;
}

btrace_target_info *keep_record(std::unique_ptr<btrace_target_info> tinfo) {
  live_records().push_back(std::move(tinfo));
  return live_records().back().get();
}

void free_record(btrace_target_info *tinfo) {
  auto &records = live_records();
  for (auto it = records.begin(); it != records.end(); ++it)
    if (it->get() == tinfo) {
      records.erase(it);
      return;
    }
  delete tinfo;
}

// The stub's documents are untrusted: a configuration is a few elements, a
// trace a list of blocks; anything longer is refused before it is parsed.
constexpr ULONGEST btrace_conf_limit = 64 * 1024;
constexpr ULONGEST btrace_limit = 16 * 1024 * 1024;

// The text after "E." of an error reply of that form, else null.
const char *error_detail(const char *reply) {
  return reply[0] == 'E' && reply[1] == '.' ? reply + 2 : nullptr;
}

void send_buffer_size(remote_target &remote, int packet, uint32_t size, uint32_t *sent,
                      const char *with_detail, const char *without_detail) {
  if (remote.packet_support_for(packet) != PACKET_ENABLE || size == *sent) return;
  char text[64];
  std::snprintf(text, sizeof text, "%s=0x%x", remote_packet_settings()[packet].name, size);
  remote.send_and_receive(text);
  const char *reply = remote.rs.buf.data();
  if (remote.packet_ok(reply, packet) == PACKET_ERROR) {
    if (const char *detail = error_detail(reply)) raise_error(with_detail, detail);
    raise_error("%s", without_detail);
  }
  *sent = size;
}

// A thread's text for the messages: the top target's name of its ptid.
std::string thread_text(ptid_t ptid) { return top_target_pid_to_str(ptid); }

}  // namespace

void send_btrace_buffer_sizes(remote_target &remote, const btrace_config &requested) {
  send_buffer_size(remote, PACKET_Qbtrace_conf_bts_size, requested.bts_size,
                   &remote.rs.btrace_bts_size_sent, "Failed to configure the BTS buffer size: %s",
                   "Failed to configure the BTS buffer size.");
  send_buffer_size(remote, PACKET_Qbtrace_conf_pt_size, requested.pt_size,
                   &remote.rs.btrace_pt_size_sent, "Failed to configure the trace buffer size: %s",
                   "Failed to configure the trace buffer size.");
}

void read_btrace_conf(btrace_config *conf) {
  std::optional<std::string> text = target_read_object_text(
      top_of_target_stack(), TARGET_OBJECT_BTRACE_CONF, "", btrace_conf_limit);
  if (text) btrace_conf_read_xml(conf, text->c_str());
}

btrace_target_info *remote_target::enable_btrace(ptid_t ptid, const btrace_config *conf) {
  int packet = -1;
  if (conf->format == BTRACE_FORMAT_BTS)
    packet = PACKET_Qbtrace_bts;
  else if (conf->format == BTRACE_FORMAT_PT)
    packet = PACKET_Qbtrace_pt;
  if (packet < 0 || packet_support_for(packet) != PACKET_ENABLE)
    raise_error("Target does not support branch tracing.");
  send_btrace_buffer_sizes(*this, *conf);
  select_general_thread(ptid);
  send_and_receive(remote_packet_settings()[packet].name);
  const char *reply = rs.buf.data();
  if (packet_ok(reply, packet) == PACKET_ERROR) {
    std::string who = thread_text(ptid);
    if (const char *detail = error_detail(reply))
      raise_error("Could not enable branch tracing for %s: %s", who.c_str(), detail);
    raise_error("Could not enable branch tracing for %s.", who.c_str());
  }
  auto tinfo = std::make_unique<btrace_target_info>();
  tinfo->ptid = ptid;
  // The record stands even when its configuration cannot be read.
  try {
    read_btrace_conf(&tinfo->conf);
  } catch (const zek_exception_error &ex) {
    report_warning("%s", ex.what());
  }
  return keep_record(std::move(tinfo));
}

void remote_target::disable_btrace(btrace_target_info *tinfo) {
  if (packet_support_for(PACKET_Qbtrace_off) != PACKET_ENABLE)
    raise_error("Target does not support branch tracing.");
  select_general_thread(tinfo->ptid);
  send_and_receive(remote_packet_settings()[PACKET_Qbtrace_off].name);
  const char *reply = rs.buf.data();
  if (packet_ok(reply, PACKET_Qbtrace_off) == PACKET_ERROR) {
    std::string who = thread_text(tinfo->ptid);
    if (const char *detail = error_detail(reply))
      raise_error("Could not disable branch tracing for %s: %s", who.c_str(), detail);
    raise_error("Could not disable branch tracing for %s.", who.c_str());
  }
  free_record(tinfo);
}

void remote_target::teardown_btrace(btrace_target_info *tinfo) { free_record(tinfo); }

unsigned remote_target::read_btrace(btrace_data *data, btrace_target_info *, unsigned type) {
  if (packet_support_for(PACKET_qXfer_btrace) != PACKET_ENABLE)
    raise_error("Target does not support branch tracing.");
  static const char *const annexes[] = {"all", "new", "delta"};
  if (type >= sizeof annexes / sizeof annexes[0])
    raise_internal_error(zek_source_file, __LINE__, "Bad branch tracing read type: %u.", type);
  std::optional<std::string> text = target_read_object_text(
      top_of_target_stack(), TARGET_OBJECT_BTRACE, annexes[type], btrace_limit);
  if (!text) return 1;
  btrace_read_xml(data, text->c_str());
  return 0;
}

const btrace_config *remote_target::btrace_conf(const btrace_target_info *tinfo) {
  return &tinfo->conf;
}

void reopen_btrace_at_connection(
    remote_target &remote, const std::function<void()> &push_recorder,
    const std::function<void(thread_info *, btrace_target_info *)> &adopt) {
  if (remote.packet_support_for(PACKET_qXfer_btrace_conf) != PACKET_ENABLE) return;
  // Each thread's configuration is read with that thread current, so that
  // the object read selects it on the stub.
  saved_thread_selection restore;
  bool pushed = false, warned = false;
  for (thread_info *tp : all_threads_list()) {
    if (tp->state == THREAD_EXITED) continue;
    switch_to_thread_without_registers(tp);
    remote.select_general_thread(tp->ptid);
    btrace_config conf;
    read_btrace_conf(&conf);
    if (conf.format == BTRACE_FORMAT_NONE) continue;
    if (conf.format == BTRACE_FORMAT_PT) {
      if (!warned)
        report_warning(
            "Target is recording using Intel Processor Trace but support was disabled at "
            "compile time.");
      warned = true;
      continue;
    }
    if (!pushed) {
      push_recorder();
      printf_unpaged(zek_stdout, "Target is recording using %s.\n",
                     btrace_format_string(conf.format));
      pushed = true;
    }
    auto tinfo = std::make_unique<btrace_target_info>();
    tinfo->ptid = tp->ptid;
    tinfo->conf = conf;
    adopt(tp, keep_record(std::move(tinfo)));
  }
}

void btrace_recorder_interface::reopen_at_connection(remote_target &) {
  raise_not_supported("Recording branch traces");
}

btrace_recorder_interface &btrace_recorder_hooks() {
  return *installed_interface<btrace_recorder_interface>();
}

void reopen_btrace_for_record(remote_target &remote) {
  btrace_recorder_hooks().reopen_at_connection(remote);
}
