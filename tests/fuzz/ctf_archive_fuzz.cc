// Fuzz target for the CTF archive openers on a buffer: opens arbitrary
// bytes as an archive (or a single container), lists the members raw and
// opens each one, running every query on its types.
#include <vector>

#include "libctf/ctf.h"
#include "tests/fuzz/ctf_walk.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  int err = 0;
  ctf_archive_handle *h = ctf_open_memory(bytes.data(), bytes.size(), &err);
  if (!h) return 0;
  ctf_archive_each_raw(
      h, [](const char *, const void *, size_t, void *) { return 0; }, nullptr);
  ctf_archive_each(
      h,
      [](ctf_file *fp, const char *, void *) {
        ctffuzz::walk(fp);
        return 0;
      },
      nullptr);
  ctf_file *main = ctf_arc_open_by_name(h, nullptr, &err);
  ctf_file_close(main);
  ctf_arc_release(h);
  return 0;
}
