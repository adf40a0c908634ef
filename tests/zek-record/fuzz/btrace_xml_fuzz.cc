// Fuzz entry point for the branch-trace documents a stub sends: the input,
// up to its first NUL, is read as a trace and as a configuration document,
// and a trace read is appended to data held before.
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_fuzz_session.h"
#include "zek/target/btrace_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static zek_fuzz_session session;
  session.out.clear();
  session.err.clear();
  std::string text(reinterpret_cast<const char *>(data), size);
  text = text.c_str();
  btrace_data held;
  held.format = BTRACE_FORMAT_BTS;
  held.blocks = {{0x40000000, 0x40000010}};
  btrace_data read;
  try {
    btrace_read_xml(&read, text.c_str());
    (void)btrace_data_append(&held, &read);
    (void)btrace_data_empty(&held);
  } catch (const zek_exception &) {
  }
  btrace_config conf;
  try {
    btrace_conf_read_xml(&conf, text.c_str());
  } catch (const zek_exception &) {
  }
  return 0;
}
