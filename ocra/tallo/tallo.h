// The coverage reporter's records: settings, the source table, and the
// flow graphs built from the notes files with the counts attached.  One
// tallo_run is made by main and handed to every step.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tallo {

// The version word of the notes and counts files this build reads and the
// compiler and run-time library write: "TK10", most significant byte first.
inline constexpr uint32_t kVersion = 0x544b3130;      // 'T' 'K' '1' '0'
inline constexpr uint32_t kNotesMagic = 0x746c6e74;   // "tlnt"
inline constexpr uint32_t kCountsMagic = 0x746c6374;  // "tlct"

inline constexpr uint32_t TAG_FUNCTION = 0x01000000;
inline constexpr uint32_t TAG_BLOCKS = 0x01410000;
inline constexpr uint32_t TAG_ARCS = 0x01430000;
inline constexpr uint32_t TAG_LINES = 0x01450000;
inline constexpr uint32_t TAG_COUNTER_ARCS = 0x01a10000;
inline constexpr uint32_t TAG_PROGRAM_SUMMARY = 0xa3000000;

inline constexpr uint32_t ARC_ON_TREE = 0x1;
inline constexpr uint32_t ARC_FAKE = 0x2;
inline constexpr uint32_t ARC_FALLTHROUGH = 0x4;

// Counts come from files: sums wrap around instead of overflowing.
inline int64_t count_add(int64_t a, int64_t b) { return int64_t(uint64_t(a) + uint64_t(b)); }
inline int64_t count_sub(int64_t a, int64_t b) { return int64_t(uint64_t(a) - uint64_t(b)); }

struct cov_block;

struct cov_arc {
  cov_block *src = nullptr;
  cov_block *dst = nullptr;
  int64_t count = 0;
  int64_t cs_count = 0;
  bool count_valid = false, on_tree = false, fake = false, fall_through = false;
  bool is_throw = false, is_call_non_return = false, is_nonlocal_return = false;
  bool is_unconditional = false, in_cycle = false, used = false;
  cov_arc *line_next = nullptr;
  cov_arc *succ_next = nullptr;
  cov_arc *pred_next = nullptr;
};

struct cov_block {
  cov_arc *succ = nullptr;
  cov_arc *pred = nullptr;
  int64_t num_succ = 0, num_pred = 0;
  int64_t count = 0;
  unsigned flags = 0;
  bool count_valid = false, on_valid_chain = false, on_invalid_chain = false;
  bool exceptional = false, is_call_site = false, is_call_return = false;
  bool is_nonlocal_return = false;
  std::vector<unsigned> encoding;  // line numbers; (0, source) switches the source
  cov_block *chain = nullptr;
  unsigned id = 0;
  // Line-cycle search: the line the block is tagged with, and the next
  // block of the same line.
  long line_tag = 0;
  cov_block *line_next = nullptr;
};

struct cov_function {
  std::string name, demangled;
  unsigned ident = 0, lineno_checksum = 0, cfg_checksum = 0;
  bool has_catch = false;
  std::vector<cov_block> blocks;
  unsigned blocks_executed = 0;
  std::vector<int64_t> counts;
  bool has_counts = false;
  unsigned num_counts = 0;
  unsigned line = 0;
  unsigned src = 0;
  cov_function *line_next = nullptr;
};

struct cov_summary {
  int lines = 0, lines_executed = 0;
  int branches = 0, branches_executed = 0, branches_taken = 0;
  int calls = 0, calls_executed = 0;
  std::string name;
};

struct cov_line {
  int64_t count = 0;
  cov_arc *branches = nullptr;
  cov_block *blocks = nullptr;
  bool exists = false, unexceptional = false;
};

struct cov_source {
  std::string name;  // canonical
  long long file_time = 0;
  std::vector<cov_line> lines;
  unsigned num_lines = 0;
  cov_summary coverage;
  cov_function *functions = nullptr;
};

struct name_map_entry {
  std::string name;
  unsigned src;
};

// The words of one notes or counts file, read whole into memory.
class word_reader {
 public:
  [[nodiscard]] bool open(const char *name);
  [[nodiscard]] bool open_bytes(const std::vector<uint8_t> &bytes);
  bool is_open() const { return open_; }
  uint32_t word();
  uint64_t counter();
  std::optional<std::string> string();
  // The next n words, or none after recording the shortfall.
  const uint8_t *words(size_t n);
  size_t position() const { return pos_; }
  void sync(size_t base, size_t length);
  size_t remaining() const { return pos_ < total_ ? total_ - pos_ : 0; }
  int close();
  int error() const { return error_; }
  long long mtime() const { return mtime_; }
  void set_swap(bool swap) { swap_ = swap; }

 private:
  std::vector<uint8_t> data_;
  size_t pos_ = 0, total_ = 0;
  bool swap_ = false, open_ = false;
  int error_ = 0;
  long long mtime_ = 0;
};

struct tallo_run {
  // Settings.
  bool all_blocks = false, branch_probabilities = false, branch_counts = false;
  bool display_progress = false, function_summaries = false, intermediate_format = false;
  bool long_file_names = false, demangled_names = false, write_output_files = true;
  bool preserve_paths = false, relative_only = false, unconditional_branches = false;
  bool multiple_files = false;
  std::string object_directory;
  std::string source_prefix;

  // The object being read.
  std::string notes_name, counts_name;
  long long notes_time = 0;
  uint32_t notes_stamp = 0;
  bool no_data_file = false;

  std::deque<cov_source> sources;
  std::vector<name_map_entry> names;
  bool newer_note_given = false;

  std::deque<cov_function> function_store;
  std::vector<cov_function *> functions;  // with counters, in processing order
  std::deque<cov_arc> arc_store;
  unsigned object_runs = 0, program_count = 0;
  int total_lines = 0, total_executed = 0;
  word_reader reader;
  const std::vector<uint8_t> *notes_bytes = nullptr;
  const std::vector<uint8_t> *counts_bytes = nullptr;
};

// Sources and names.
unsigned find_source_entry(tallo_run &run, const char *name);
std::string canonicalize_path(const std::string &path);
std::string make_output_name(const tallo_run &run, const char *input, const std::string &display);
std::string display_name(const tallo_run &run, const cov_source &src);

// Notes and counts.  The bytes of a file may be given instead of its name
// (fuzzing).
void process_functions(tallo_run &run, std::vector<cov_function *> &functions);
std::vector<cov_function *> read_notes_file(tallo_run &run);
void load_coverage_counts(tallo_run &run, std::vector<cov_function *> &functions);

// Solving and line counts.
void solve_flow_graph(tallo_run &run, cov_function *fn);
void mark_exception_blocks(cov_function *fn);
void add_line_counts(tallo_run &run, cov_summary *summary, cov_function *fn);
void accumulate_line_counts(tallo_run &run, cov_source &src);

// Results.
void produce_results(tallo_run &run, const char *input);
const char *format_count_percent(int64_t top, int64_t bottom, int decimals);
void count_branch_in_summary(cov_summary *summary, const cov_arc *arc);

}  // namespace tallo
