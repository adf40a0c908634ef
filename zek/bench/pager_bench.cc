// Throughput of the pager: lines of text through emit_through_pager into a
// stream that only counts bytes, with wrapping at 80 columns (every line
// held back and counted character by character) and with the screen
// unlimited (the direct path).
#include <benchmark/benchmark.h>

#include <cstdio>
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

void run(benchmark::State &state, unsigned width) {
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
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      stdout_puts_paged(name.c_str());
      mark_wrap_point("  ");
      stdout_puts_paged(summary.c_str());
    }
  }
  flush_stream(zek_stdout);
  state.SetBytesProcessed(static_cast<int64_t>(out.bytes));
  current_uiout = nullptr;
  set_current_ui(nullptr);
}

void BM_PagerWrapped(benchmark::State &state) { run(state, 80); }
void BM_PagerUnlimited(benchmark::State &state) { run(state, UNLIMITED_SIZE); }

BENCHMARK(BM_PagerWrapped);
BENCHMARK(BM_PagerUnlimited);

}  // namespace

BENCHMARK_MAIN();
