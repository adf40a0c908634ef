// Fuzz entry point for the remote client's reply parsers: the input, up to
// its first NUL, is parsed as a stop reply (with registers of the SPARC
// layout), as a 'g' reply supplied to a register cache, and as a thread id.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/remote/remote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  session.out.clear();
  session.err.clear();
  std::string text(reinterpret_cast<const char *>(data), size);
  text = text.c_str();

  remote_target remote;
  // Registers in a reply without a thread belong to the stub's current one.
  remote.rs.general_thread_sent = magic_null_ptid;
  remote.rs.notifications = std::make_unique<remote_notif_state>();
  stop_reply event;
  try {
    remote.parse_stop_reply(text.c_str(), &event);
  } catch (const zek_exception &) {
  }
  try {
    remote.accept_notification(("Stop:" + text).c_str());
  } catch (const zek_exception &) {
  }

  zekarch *arch = target_zekarch();
  if (arch != nullptr) {
    regcache regs(arch, nullptr);
    if (remote.rs.buf.size() < text.size() + 1) remote.rs.buf.resize(text.size() + 1);
    std::copy(text.begin(), text.end(), remote.rs.buf.begin());
    remote.rs.buf[text.size()] = '\0';
    try {
      remote.process_g_packet(&regs);
    } catch (const zek_exception &) {
    }
  }
  try {
    parse_remote_thread_id(text.c_str(), nullptr);
  } catch (const zek_exception &) {
  }
  return 0;
}
