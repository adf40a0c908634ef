// Replays a fuzz corpus without the fuzzing loop: every file named on the command
// line, or found in a directory named there, is fed to the fuzz entry point
// in name order.  Each name is printed before its run, so that a sanitizer
// report or a crash in the log follows the input that caused it.  Built as
// the debugger's shared replay program, it holds many targets' entry points
// and its first argument names the one to run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

using fuzz_entry = int (*)(const uint8_t *data, size_t size);

#ifdef TOOLCHAIN_SHARED_FUZZ_REPLAY
struct fuzz_entry_row {
  const char *name;
  fuzz_entry entry;
};
// Written by the build: one row per target of the shared replay program.
extern const fuzz_entry_row fuzz_entry_rows[];
extern const size_t fuzz_entry_count;
#endif

namespace {

void replay(fuzz_entry entry, const std::filesystem::path &path) {
  std::printf("%s\n", path.c_str());
  std::fflush(stdout);
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  entry(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char **argv) {
  int first = 1;
#ifdef TOOLCHAIN_SHARED_FUZZ_REPLAY
  fuzz_entry target = nullptr;
  for (size_t i = 0; argc > 1 && i < fuzz_entry_count; ++i)
    if (std::strcmp(fuzz_entry_rows[i].name, argv[1]) == 0) target = fuzz_entry_rows[i].entry;
  if (target == nullptr) {
    std::fprintf(stderr, "usage: %s TARGET [INPUT|FOLDER]...: no such target\n", argv[0]);
    return 2;
  }
  first = 2;
#else
  fuzz_entry target = LLVMFuzzerTestOneInput;
#endif
  std::vector<std::filesystem::path> inputs;
  for (int i = first; i < argc; i++) {
    std::filesystem::path arg(argv[i]);
    if (std::filesystem::is_directory(arg)) {
      for (const auto &entry : std::filesystem::recursive_directory_iterator(arg))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.push_back(arg);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  for (const auto &path : inputs) replay(target, path);
  std::printf("replayed %zu inputs\n", inputs.size());
  return inputs.empty() ? 1 : 0;
}
