// The memory-writing load that targets reached over a connection use: each
// loadable section of the file written through the target stack, with its
// progress lines and transfer rate.
#pragma once

#include <cstdint>

struct load_progress_totals {
  uint64_t writes_done = 0;
  uint64_t bytes_written = 0;
  uint64_t all_sections_size = 0;
};

// A hook an interface may install: it cancels the download when it
// returns non-zero.  The progress report is load_progress_report
// (zek/support/ui.h).
extern int (*deprecated_ui_load_progress_hook)(const char *section, unsigned long bytes);

void load_by_memory_writes(const char *args, int from_tty);
// "Transfer rate: ..." for BYTES written in ELAPSED_MS (-1: under a
// millisecond) by WRITES calls.
void print_transfer_performance(uint64_t bytes, uint64_t writes, int64_t elapsed_ms);
