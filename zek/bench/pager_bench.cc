// Throughput of the pager: lines of text through emit_through_pager into a
// stream that only counts bytes, with wrapping at 80 columns (every line
// held back and counted character by character) and with the screen
// unlimited (the direct path).  Prints MB/s for each.  Argument: rounds of
// 1,000 lines (default 2,000).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "zek/support/cli_out.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"

namespace {

class counting_file : public ui_file {
 public:
  void write_bytes(const char *, long length) override { bytes += static_cast<size_t>(length); }
  size_t bytes = 0;
};

double megabytes_per_second(unsigned width, long rounds) {
  ui console(stdin, stdout, stderr);
  counting_file out;
  console.m_zek_stdout = &out;
  set_current_ui(&console);
  cli_ui_out builder(&out);
  current_uiout = &builder;
  init_screen_size();
  set_screen_dimensions(UNLIMITED_SIZE, width);
  // A help-like line: a name, a wrap point, then its summary.
  const std::string name = "set print sevenbit-strings -- ";
  const std::string summary = "Set printing of 8-bit characters in strings as \\nnn.\n";
  auto start = std::chrono::steady_clock::now();
  for (long r = 0; r < rounds; ++r) {
    for (int i = 0; i < 1000; ++i) {
      stdout_puts_paged(name.c_str());
      mark_wrap_point("  ");
      stdout_puts_paged(summary.c_str());
    }
  }
  flush_stream(zek_stdout);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  current_uiout = nullptr;
  set_current_ui(nullptr);
  return double(out.bytes) / took.count() / 1e6;
}

}  // namespace

int main(int argc, char **argv) {
  long rounds = argc > 1 ? std::atol(argv[1]) : 2000;
  if (rounds <= 0) {
    std::fprintf(stderr, "usage: pager_bench [ROUNDS]\n");
    return 2;
  }
  std::printf("width 80:        %.0f MB/s\n", megabytes_per_second(80, rounds));
  std::printf("width unlimited: %.0f MB/s\n", megabytes_per_second(UNLIMITED_SIZE, rounds));
  return 0;
}
