// Fuzz entry point for the driver's option decoding: the input's lines are
// command-line words, decoded as the driver does and as the compiler
// proper's classes would, with cancellation and canonical forms.
#include <cstdint>
#include <string>
#include <vector>

#include "ocra/driver/opts.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string text(reinterpret_cast<const char *>(data), size);
  std::vector<std::string> words = {"ocra"};
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); i++) {
    if (i == text.size() || text[i] == '\n' || text[i] == '\0') {
      words.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  std::vector<const char *> argv;
  for (const std::string &w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);
  for (unsigned mask : {unsigned(CL_DRIVER), unsigned(CL_COMMON | CL_TARGET), unsigned(1u << 3)}) {
    std::vector<decoded_option> decoded =
        decode_command_line(static_cast<int>(argv.size() - 1), argv.data(), mask);
    for (const decoded_option &d : decoded)
      if (d.opt_index < OPTION_COUNT && !(d.errors & ~OPT_ERR_WRONG_LANG)) {
        decoded_option again;
        generate_option(d.opt_index, d.arg, d.value, mask, &again);
      }
  }
  // The decoded texts live as long as a driver run; here that is one input.
  options_store_clear();
  return 0;
}
