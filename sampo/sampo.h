// The profile analyser's shared records: the run's settings, the symbol
// table every report reads, the histogram and the arcs.  One sampo_run is
// made by main and handed to every step, so no step keeps state of its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "libtools/text_line.h"
#include "vof/file.h"

namespace sampo {

using address = uint64_t;

enum style_bits : unsigned {
  STYLE_FLAT_PROFILE = 0x01,
  STYLE_CALL_GRAPH = 0x02,
  STYLE_SUMMARY_FILE = 0x04,
  STYLE_EXEC_COUNTS = 0x08,
  STYLE_ANNOTATED_SOURCE = 0x10,
  STYLE_GMON_INFO = 0x20,
  STYLE_FUNCTION_ORDER = 0x40,
  STYLE_FILE_ORDER = 0x80,
};

enum file_format_kind { FF_AUTO = 0, FF_MAGIC = 1, FF_BSD = 2, FF_BSD44 = 3, FF_PROF = 4 };

enum present_bits : unsigned { HIST_PRESENT = 0x1, CG_PRESENT = 0x2, BB_PRESENT = 0x4 };

// Symbol-pattern tables, in the order their options number them.
enum spec_table {
  INCL_GRAPH,
  EXCL_GRAPH,
  INCL_ARCS,
  EXCL_ARCS,
  INCL_FLAT,
  EXCL_FLAT,
  INCL_TIME,
  EXCL_TIME,
  INCL_ANNO,
  EXCL_ANNO,
  INCL_EXEC,
  EXCL_EXEC,
  NUM_TABLES
};

// Debug trace bits.
enum debug_bits : int {
  ANYDEBUG = 0x1,
  DFNDEBUG = 0x2,
  CYCLEDEBUG = 0x4,
  TALLYDEBUG = 0x10,
  TIMEDEBUG = 0x20,
  SAMPLEDEBUG = 0x40,
  AOUTDEBUG = 0x80,
  CALLDEBUG = 0x100,
  LOOKUPDEBUG = 0x200,
  PROPDEBUG = 0x400,
  BBDEBUG = 0x800,
  IDDEBUG = 0x1000,
  SRCDEBUG = 0x2000,
};

inline constexpr int kBlockSlots = 10;

struct profile_symbol;

// A symbol's basic-block counts, kept apart from the symbol records (which
// every walk over the table reads) and made for the few symbols that have
// any.
struct block_counts {
  address addr[kBlockSlots] = {};
  unsigned long calls[kBlockSlots] = {};
};

struct source_file {
  std::string name;
  unsigned long ncalls = 0;
  int num_lines = 0;
  std::vector<profile_symbol *> line;
  source_file *next = nullptr;
};

struct profile_arc {
  profile_symbol *parent = nullptr;
  profile_symbol *child = nullptr;
  unsigned long count = 0;
  double time = 0;
  double child_time = 0;
  profile_arc *next_parent = nullptr;
  profile_arc *next_child = nullptr;
  int has_been_placed = 0;
};

struct profile_symbol {
  address addr = 0;
  address end_addr = 0;
  const char *name = nullptr;
  source_file *file = nullptr;
  int line = 0;
  unsigned is_func : 1 = 0;
  unsigned is_static : 1 = 0;
  unsigned is_bb_head : 1 = 0;
  unsigned mapped : 1 = 0;
  unsigned has_been_placed : 1 = 0;
  unsigned long ncalls = 0;
  int nuses = 0;
  block_counts *blocks = nullptr;  // shared by the record's copies
  profile_symbol *next = nullptr;
  profile_symbol *prev = nullptr;
  double time = 0;
  address scaled_addr = 0;
  unsigned long self_calls = 0;
  double child_time = 0;
  int index = 0;
  int top_order = 0;
  int print_flag = 0;
  double prop_fract = 0;
  double prop_self = 0;
  double prop_child = 0;
  int cycle_num = 0;
  profile_symbol *cycle_head = nullptr;
  profile_symbol *cycle_next = nullptr;
  profile_arc *parents = nullptr;
  profile_arc *children = nullptr;
};

void symbol_clear(profile_symbol *symbol);
// The address of a symbol's block i, 0 for an empty slot.
inline address block_address(const profile_symbol *symbol, int i) {
  return symbol->blocks != nullptr ? symbol->blocks->addr[i] : 0;
}

// The address range of a table's record, packed apart from the records
// (a few hundred bytes each) so that a search touches little memory.
struct symbol_range {
  address low;
  address high;  // inclusive
};

// An address-sorted table; the records never move once finalised, since
// arcs point at them.
struct symbol_table {
  std::vector<profile_symbol> base;
  // base's ranges, made when the table is finalised and made again by a
  // lookup that finds base's storage changed; records changed in place
  // after that must finalise the table again.
  std::vector<symbol_range> ranges;
  // Per record: the nearest function entry at or before it, kNoEntry for
  // none; made with the ranges, so a call's callee needs no visit to the
  // records.
  static constexpr uint32_t kNoEntry = UINT32_MAX;
  std::vector<uint32_t> entries;
  // When the ranges are non-empty and apart, in address order, a lookup
  // starts at buckets[(addr - bucket_low) >> bucket_shift]: the first range
  // that does not end below the bucket.  Empty otherwise.
  std::vector<uint32_t> buckets;
  address bucket_low = 0;
  unsigned bucket_shift = 0;
  const profile_symbol *ranges_of = nullptr;
  bool ranges_current() const { return ranges_of == base.data() && ranges.size() == base.size(); }
  size_t len() const { return base.size(); }
  profile_symbol *begin() { return base.data(); }
  profile_symbol *end() { return base.data() + base.size(); }
};

struct histogram {
  address lowpc = 0;
  address highpc = 0;
  unsigned num_bins = 0;
  std::vector<int32_t> sample;
};

struct function_map_entry {
  std::string function_name;
  std::string file_name;
  bool is_first = false;
};

struct spec_match {
  profile_symbol sym;  // pattern: file, line, name
  profile_symbol *prev_match = nullptr;
  profile_symbol *first_match = nullptr;
  long prev_index = -1;
};

struct symbol_spec {
  std::string text;
  int which_table = 0;
  bool has_right = false;
  spec_match left, right;
};

// An arc named by a "from/to" pattern, as the two address ranges.
struct spec_arc {
  int table;
  address from_lo, from_hi, to_lo, to_hi;
};

struct sampo_run {
  // Settings from the command line.
  std::string whoami;
  std::string executable_name = "a.out";
  std::string profile_name = "gmon.out";
  unsigned output_style = 0;
  unsigned user_specified = 0;
  int file_format = FF_AUTO;
  bool line_granularity = false;
  bool ignore_static_functions = false;
  bool ignore_non_functions = false;
  bool static_call_graph = false;
  bool bsd_style_output = false;
  bool print_descriptions = true;
  bool ignore_zeros = true;
  bool demangle = true;
  bool inline_file_names = false;
  bool print_path = false;
  bool annotate_all_lines = false;
  bool annotation_files = false;
  int block_table_length = 10;
  unsigned long block_min_count = 1;
  int output_width = 80;
  int debug_level = 0;
  std::string function_mapping_file;
  std::string external_symbol_table;
  bool first_output = true;
  long clock_rate = 0;
  std::vector<std::string> source_search_list;

  // The executable.
  vof *exe = nullptr;
  vof_section *text = nullptr;
  std::vector<asymbol *> core_syms;
  std::unique_ptr<asymbol, void (*)(void *)> synthetic{nullptr, nullptr};
  std::vector<uint8_t> text_bytes;
  bool have_text_bytes = false;
  bool text_big_endian = true;  // the executable's data byte order
  // Where calls through registers or memory lead (-c), made on first use.
  std::unique_ptr<profile_symbol> indirect_child;
  int min_insn_size = 1;
  int offset_to_code = 0;
  std::vector<function_map_entry> function_map;

  // Symbols and source files.
  symbol_table symtab;
  std::deque<std::string> names;  // owned copies of names the records point at
  std::deque<source_file> files_store;
  source_file *first_src_file = nullptr;
  source_file non_existent_file;

  // Symbol patterns of the report options.
  std::deque<symbol_spec> specs;  // front is the newest
  symbol_table syms[NUM_TABLES];
  symbol_table right_ids;
  std::vector<spec_arc> spec_arcs;

  // Profile data.
  std::vector<histogram> histograms;
  double hist_scale = 0;
  char hist_dimension[16] = "seconds";
  char hist_dimension_abbrev = 's';
  int profile_version = 0;
  unsigned data_present = 0;
  bool bb_warning_given = false;

  // Call graph.
  void find_calls_in_range(sampo_run &run, profile_symbol *parent, address low, address high);
  // Calls read from a profile file and not yet made arcs: symbol indexes
  // in symtab and the count.
  struct tally {
    uint32_t parent;
    uint32_t child;
    unsigned long count;
  };
  std::vector<tally> tallies;
  // Calls read and not yet looked up, oldest first from pending_first: each
  // call's lookups are asked for a few calls before they are made, since
  // the calls meet the table in no order.
  struct pending_call {
    address from, self;
    unsigned long count;
  };
  static constexpr size_t kPendingCalls = 8;
  pending_call pending[kPendingCalls] = {};
  size_t pending_first = 0, pending_count = 0;
  // The arcs, which never move; made in blocks, so that the arcs made one
  // after another (a caller's, from the first profile file) lie together.
  class arc_pool {
   public:
    profile_arc *make() {
      if (blocks_.empty() || used_ == block_size(blocks_.size() - 1)) {
        blocks_.push_back(std::make_unique<profile_arc[]>(block_size(blocks_.size())));
        used_ = 0;
      }
      ++count_;
      return &blocks_.back()[used_++];
    }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

   private:
    // Small for a small profile, up to 4096 arcs (256 KiB) a block.
    static size_t block_size(size_t block) { return size_t(64) << std::min<size_t>(block, 6); }
    std::vector<std::unique_ptr<profile_arc[]>> blocks_;
    size_t used_ = 0;
    size_t count_ = 0;
  };
  arc_pool arc_store;
  std::vector<profile_arc *> arcs;
  // Each symtab record's arcs from its callers side by side, in the order
  // of its list of parents, so that walks over them need not chase the
  // list: record i's are callers[caller_start[i]] up to
  // callers[caller_start[i + 1]].  Made with the arcs of the first profile
  // file, emptied when an arc is added, made again from the lists.
  std::vector<profile_arc *> callers;
  std::vector<uint32_t> caller_start;
  const profile_symbol *callers_of_table = nullptr;
  // Beside callers, slot by slot, while caller_sides_current: the caller's
  // index in symtab (symbol_table::kNoEntry for a record outside it) and the
  // arc's count, so that walks over a symbol's callers need not visit the
  // arcs.  A count added to an arc, or a list of parents sorted in place,
  // leaves them behind.
  std::vector<uint32_t> caller_from;
  std::vector<unsigned long> caller_count;
  bool caller_sides_current = false;
  std::vector<profile_symbol> cycle_headers;
  int num_cycles = 0;
  double print_time = 0;
  double total_time = 0;

  // Annotation: the count carried from line to line, the file's counters,
  // and the private records of lines holding several symbols.
  unsigned long last_count = 0;
  long executable_lines = 0;
  long executed_lines = 0;
  std::deque<profile_symbol> line_copies;
  std::deque<block_counts> block_store;

  // The names the reports print for symtab's records, each demangled once
  // on its first print into one block: record i's is shown_names[at] for
  // length characters, made from the name `from` (an entry whose `from`
  // is not the record's name is made again).
  struct shown_name {
    const char *from = nullptr;
    uint32_t at = 0;
    uint32_t length = 0;
  };
  std::vector<shown_name> shown;
  std::string shown_names;
  const profile_symbol *shown_of = nullptr;

  sampo_run() = default;
  sampo_run(const sampo_run &) = delete;
  sampo_run &operator=(const sampo_run &) = delete;
  ~sampo_run() {
    synthetic.reset();
    if (exe != nullptr) (void)vof_close_file(exe);
  }

  bool debugging(int bits) const { return (debug_level & bits) != 0; }
  const char *keep_name(std::string copy) {
    names.push_back(std::move(copy));
    return names.back().c_str();
  }
};

// Messages: fatal names the program first and ends the run with status 1,
// by throwing run_failed, which main turns into the exit status (and a
// fuzz target into the next input).
struct run_failed {
  int status;
};
[[noreturn]] void fatal(const char *format, ...) __attribute__((format(printf, 1, 2)));
void warn(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Report text gathered in pieces of about 64 KiB and written as they fill,
// to standard output or the stream given.  The fields' helpers print what
// the printf conversions in their comments print.
class report_buffer {
 public:
  explicit report_buffer(FILE *stream = stdout) : stream_(stream) {}
  void add(const char *format, ...) __attribute__((format(printf, 2, 3)));
  void add_text(const char *text) {
    text_.add(text);
    flush_when_full();
  }
  void add_text(const char *text, size_t length) {
    text_.add(std::string_view(text, length));
    flush_when_full();
  }
  // "%W.Ws", or "%-W.Ws" when LEFT.
  void add_field(const char *text, int width, bool left = false);
  void add_spaces(int count) {
    if (count > 0) text_.add_spaces(size_t(count));
  }
  // "%W.Pf".
  void add_fixed(double value, int width, int precision);
  // "%Wlu", or "%-Wlu" when LEFT.
  void add_unsigned(unsigned long value, int width, bool left = false);
  // "%d".
  void add_int(int value);
  // Characters added so far, written or not.
  size_t size() const { return written_ + text_.size(); }
  void flush() { write_to(stream_); }
  ~report_buffer() { flush(); }

 private:
  void write_to(FILE *stream);
  void flush_when_full() {
    if (text_.size() > 65536) flush();
  }
  void add_padded(const char *text, size_t length, int width, bool left);

  // Its own buffer, not a std::string: the library's appends are calls.
  text_line text_;
  size_t written_ = 0;
  FILE *stream_;
};

// Asks the processor for the cache lines of the BYTES at P ahead of their
// reads, for walks that meet records in no order.
inline void prefetch_lines(const void *p, size_t bytes) {
  for (size_t at = 0; at < bytes; at += 64) __builtin_prefetch(static_cast<const char *>(p) + at);
}

// Sorts symbols stably under LESS over KEY(symbol), read once a symbol, so
// that the passes of the sort read the keys side by side rather than the
// records in the order they happen to be in.
template <typename Key, typename Less>
void stable_sort_by_key(std::vector<profile_symbol *> &symbols, Key key, Less less) {
  using key_type = decltype(key(symbols.front()));
  std::vector<std::pair<key_type, profile_symbol *>> keyed;
  keyed.reserve(symbols.size());
  constexpr size_t kAhead = 8;
  for (size_t i = 0; i < symbols.size(); ++i) {
    if (i + kAhead < symbols.size()) prefetch_lines(symbols[i + kAhead], sizeof(profile_symbol));
    keyed.emplace_back(key(symbols[i]), symbols[i]);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [&](const auto &l, const auto &r) { return less(l.first, r.first); });
  for (size_t i = 0; i < keyed.size(); ++i) symbols[i] = keyed[i].second;
}

// The shown name of symtab's record I, made on first use.
const sampo_run::shown_name &table_name(sampo_run &run, size_t i);
// Asks for what printing SYMBOL's shown name reads, for walks that meet the
// names in no order: in step 0 its entry, in step 1 the name it holds.
void prefetch_table_name(const sampo_run &run, const profile_symbol *symbol, int step);
// For a walk printing LIST's symbols in turn, at the Kth: asks for the
// record and name entry FAR symbols on and the name NEAR symbols on.
void prefetch_printed(const sampo_run &run, std::span<profile_symbol *const> list, size_t k,
                      size_t far, size_t near);
// A name's place in strcmp's order, with its first eight bytes packed into
// the key so that most comparisons need not read the names.
struct name_key {
  uint64_t prefix;
  const char *name;
};
inline name_key name_key_of(const char *name) {
  uint64_t prefix = 0;
  for (size_t i = 0; i < 8 && name[i] != '\0'; ++i)
    prefix |= uint64_t(uint8_t(name[i])) << (56 - 8 * i);
  return {prefix, name};
}
inline bool name_before(const name_key &l, const name_key &r) {
  if (l.prefix != r.prefix) return l.prefix < r.prefix;
  // The same first eight bytes; with a NUL among them, the same name.
  if ((l.prefix & 0xff) == 0) return false;
  return std::strcmp(l.name + 8, r.name + 8) < 0;
}

// Names as every report prints them; the number of characters printed.
int print_symbol_name(sampo_run &run, report_buffer &out, const profile_symbol *symbol);
void print_symbol_name_and_index(sampo_run &run, report_buffer &out, const profile_symbol *symbol);
// What print_symbol_name_and_index adds after the name.
void add_cycle_and_index(report_buffer &out, int cycle_num, int index, bool printed);
// Whether print_symbol_name prints the shown name alone.
bool names_plain(const sampo_run &run);
// The form-feed line that separates the reports.
void start_report(sampo_run &run, report_buffer &out);
long profiling_clock_rate();

// Executable symbols.
void open_profiled_executable(sampo_run &run);
// The checks and tables of an executable already open in run.exe.
void use_profiled_executable(sampo_run &run);
void load_text_section(sampo_run &run);
void core_create_function_syms(sampo_run &run);
void core_create_line_syms(sampo_run &run);
void read_symbol_table_file(sampo_run &run, const char *name);
void symtab_finalize(sampo_run &run, symbol_table &table);
profile_symbol *sym_lookup(sampo_run &run, symbol_table &table, address addr);
// Asks for what sym_lookup of ADDR will read: in step 0 where the search
// starts, in step 1 the ranges it meets.
void sym_lookup_ahead(const symbol_table &table, address addr, int step);
source_file *find_source_file(sampo_run &run, const char *path);
source_file *find_source_file_by_name(sampo_run &run, const char *name);

// Symbol patterns of the report options.
void add_symbol_spec(sampo_run &run, const char *text, int table);
void sym_id_parse(sampo_run &run);
bool spec_arc_listed(sampo_run &run, int table, address from, const profile_symbol *callee);
// In INCL, or INCL empty and not in EXCL.
bool spec_selected(sampo_run &run, int incl, int excl, profile_symbol *symbol);

// Profile data files.
void gmon_out_read(sampo_run &run, const char *name);
// The same over the bytes of one profile file.
void gmon_bytes_read(sampo_run &run, const char *name, const std::vector<uint8_t> &bytes);
void write_profile_summary(sampo_run &run, const char *name);

// Histogram and flat profile.
void assign_samples(sampo_run &run);
bool histogram_covers_address(const sampo_run &run, address addr);
void clip_to_histogram(const sampo_run &run, address *low, address *high);
void print_flat_profile(sampo_run &run);

// Call graph.
void find_calls_in_range(sampo_run &run, profile_symbol *parent, address low, address high);
// The static call finder of an architecture (by its name, as "sparc"), or
// none.
using call_finder = void (*)(sampo_run &run, profile_symbol *parent, address low, address high);
call_finder call_finder_for(const char *arch_name);
// A call read from a profile file; untraced, its lookups may wait for a few
// later calls, and add_tallied_arcs makes them first.
void cg_tally(sampo_run &run, address from_pc, address self_pc, unsigned long count);
profile_arc *arc_lookup(sampo_run &run, profile_symbol *parent, profile_symbol *child);
void arc_add(sampo_run &run, profile_symbol *parent, profile_symbol *child, unsigned long count);
// Makes the arcs of the calls tallied so far, as arc_add one call after
// another would have made them.
void add_tallied_arcs(sampo_run &run);
// Makes run.callers from the lists of parents; whether it holds them.
void index_callers(sampo_run &run);
bool callers_indexed(const sampo_run &run);
// Whether run.caller_from and run.caller_count hold the index's callers.
bool caller_sides_current(const sampo_run &run);
// The arcs of symbol's list of parents, in its order: the index's when it
// holds them, else gathered from the list into scratch.
std::span<profile_arc *> callers_of(sampo_run &run, const profile_symbol *symbol,
                                    std::vector<profile_arc *> &scratch);
std::vector<profile_symbol *> cg_assemble(sampo_run &run);
void print_call_graph(sampo_run &run, std::vector<profile_symbol *> &order);
void print_call_graph_index(sampo_run &run);

// Execution counts, annotated sources and the suggested orders.
void print_block_counts(sampo_run &run);
void write_annotated_sources(sampo_run &run);
void print_function_ordering(sampo_run &run);
void print_file_ordering(sampo_run &run);

}  // namespace sampo
