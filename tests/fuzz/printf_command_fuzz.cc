// Fuzz entry point for the printf command's engine: format and argument
// expressions over a small memory; only internal errors, crashes, hangs
// and sanitizer reports are findings.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/fuzz_target.h"
#include "zek/lang/language.h"
#include "zek/support/ui_file.h"
#include "zek/target/target.h"
#include "zek/tests/test_target.h"
#include "zek/support/ui.h"
#include "zek/value/internalvar.h"
#include "zek/value/printf_cmd.h"
#include "zek/value/value.h"
#include "zeksupport/common_exceptions.h"

namespace {

// 4 KiB at 0x1000: printable bytes with a zero every 64; nothing else.
class small_memory : public zektest::test_layer {
 public:
  target_xfer_status xfer_partial(target_object, const char *, uint8_t *readbuf,
                                  const uint8_t *writebuf, uint64_t offset, uint64_t len,
                                  uint64_t *xfered_len) override {
    if (offset < base || offset >= base + size) return TARGET_XFER_E_IO;
    uint64_t n = len < base + size - offset ? len : base + size - offset;
    for (uint64_t i = 0; i < n; ++i) {
      uint64_t a = offset + i;
      if (readbuf) readbuf[i] = a % 64 == 63 ? 0 : static_cast<uint8_t>('a' + a % 26);
    }
    (void)writebuf;
    *xfered_len = n;
    return TARGET_XFER_OK;
  }
  static constexpr uint64_t base = 0x1000, size = 0x1000;
};

struct fuzz_state {
  string_file out, err;
  ui console{stdin, stdout, stderr};
  small_memory memory;
  scoped_top_target top{&memory};
  fuzz_state() {
    console.m_zek_stdout = &out;
    console.m_zek_stderr = &err;
    console.m_zek_stdlog = &err;
    set_current_ui(&console);
    main_ui = &console;
    select_language(language_c);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static fuzz_state *state = new fuzz_state;
  std::string text(reinterpret_cast<const char *>(data), size);
  {
    scoped_value_mark mark;
    string_file printed;
    try {
      format_and_print(text.c_str(), &printed);
    } catch (const zek_exception_error &) {
    }
  }
  clear_all_internalvars();
  state->out.clear();
  state->err.clear();
  return 0;
}
