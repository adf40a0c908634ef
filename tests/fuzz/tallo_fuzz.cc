// Fuzz target for the coverage reporter's readers and flow-graph solver:
// the first byte picks the report options, then a 16-bit big-endian length
// and the notes file's bytes, then the counts file's bytes (the rest).  The
// functions are solved and the results produced without writing files.
#include <cstdio>
#include <vector>

#include "ocra/tallo/tallo.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Reports go nowhere; messages stay on standard error with the fuzzer's.
  static bool quiet = (std::freopen("/dev/null", "w", stdout), true);
  (void)quiet;
  if (size < 3) return 0;
  tallo::tallo_run run;
  uint8_t mode = data[0];
  run.all_blocks = (mode & 1) != 0;
  run.branch_probabilities = (mode & 2) != 0;
  run.branch_counts = (mode & 4) != 0;
  run.unconditional_branches = (mode & 8) != 0;
  run.function_summaries = (mode & 16) != 0;
  run.intermediate_format = (mode & 32) != 0;
  run.write_output_files = false;
  size_t notes_size = size_t(data[1]) << 8 | data[2];
  if (notes_size > size - 3) notes_size = size - 3;
  std::vector<uint8_t> notes(data + 3, data + 3 + notes_size);
  std::vector<uint8_t> counts(data + 3 + notes_size, data + size);
  run.notes_bytes = &notes;
  run.counts_bytes = &counts;
  run.notes_name = "fuzz.tlnt";
  run.counts_name = "fuzz.tlct";
  std::vector<tallo::cov_function *> functions = tallo::read_notes_file(run);
  if (!functions.empty()) {
    tallo::load_coverage_counts(run, functions);
    tallo::process_functions(run, functions);
  }
  tallo::produce_results(run, "fuzz.c");
  return 0;
}
