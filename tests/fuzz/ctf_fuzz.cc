// Fuzz target for the CTF opener: opens arbitrary bytes as a container and
// runs every query on every type it holds.
#include <vector>

#include "libctf/ctf.h"
#include "tests/fuzz/ctf_walk.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // An exact-size copy, so that a read past the end is a sanitizer report.
  std::vector<uint8_t> bytes(data, data + size);
  ctf_section_ref sect{".ctf", bytes.data(), bytes.size(), 1};
  int err = 0;
  ctf_file *fp = ctf_bufopen(&sect, nullptr, nullptr, &err);
  if (fp) {
    ctffuzz::walk(fp);
    ctf_file_close(fp);
  }
  return 0;
}
