// strings: prints every run of printable characters found in files or on
// standard input.  Characters are bytes or 16- or 32-bit units of either
// byte order; whole files are read in chunks, or with --data only the
// loaded sections of object files, found through the object-file library.
#include <getopt.h>
#include <sys/stat.h>
#include <toolchain_config.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "libtools/text_line.h"
#include "libtools/tool_report.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/section.h"

namespace {

// Bytes asked of a file or a section at a time.
constexpr size_t kChunk = 64 * 1024;
// Output is written when this much has gathered, and at the end of each
// input: whole lines, except that a longer run goes out in pieces so that
// one long string does not hold its whole text in memory.
constexpr size_t kLinePiece = 64 * 1024;

struct finder_options {
  int minimum = 4;
  char encoding = 's';
  int unit_size = 1;
  bool data_only = false;
  bool print_names = false;
  char radix = 0;  // 'o', 'd' or 'x' when offsets are printed
  bool all_whitespace = false;
  const char *separator = nullptr;
  const char *target = nullptr;
};

constexpr option long_options[] = {
    {"all", no_argument, nullptr, 'a'},
    {"data", no_argument, nullptr, 'd'},
    {"print-file-name", no_argument, nullptr, 'f'},
    {"bytes", required_argument, nullptr, 'n'},
    {"radix", required_argument, nullptr, 't'},
    {"include-all-whitespace", no_argument, nullptr, 'w'},
    {"encoding", required_argument, nullptr, 'e'},
    {"target", required_argument, nullptr, 'T'},
    {"output-separator", required_argument, nullptr, 's'},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'v'},
    {nullptr, 0, nullptr, 0},
};

[[noreturn]] void usage(FILE *stream, int status) {
  std::fprintf(stream, "Usage: %s [option(s)] [file(s)]\n", program_name);
  std::fprintf(stream, " Display printable strings in [file(s)] (stdin by default)\n");
  std::fprintf(stream, " The options are:\n");
  std::fprintf(stream,
               "  -a - --all                Scan the entire file, not just the data section "
               "[default]\n"
               "  -d --data                 Only scan the data sections in the file\n");
  std::fprintf(stream,
               "  -f --print-file-name      Print the name of the file before each string\n"
               "  -n --bytes=[number]       Locate & print any NUL-terminated sequence of at\n"
               "  -<number>                   least [number] characters (default 4).\n"
               "  -t --radix={o,d,x}        Print the location of the string in base 8, 10 or 16\n"
               "  -w --include-all-whitespace Include all whitespace as valid string characters\n"
               "  -o                        An alias for --radix=o\n"
               "  -T --target=<VOFNAME>     Specify the binary file format\n"
               "  -e --encoding={s,S,b,l,B,L} Select character size and endianness:\n"
               "                            s = 7-bit, S = 8-bit, {b,l} = 16-bit, {B,L} = 32-bit\n"
               "  -s --output-separator=<string> String used to separate strings in output.\n"
               "  @<file>                   Read options from <file>\n"
               "  -h --help                 Display this information\n"
               "  -v -V --version           Print the program's version number\n");
  print_supported_targets(program_name, stream);
  if (status == 0) std::fprintf(stream, "Report bugs to %s\n", TOOLCHAIN_BUG_URL);
  std::exit(status);
}

// A number with base prefixes (0x, leading 0); anything after it is fatal.
int parse_count(const char *text) {
  errno = 0;
  char *end = nullptr;
  long long value = std::strtoll(text, &end, 0);
  if (*end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
    tool_fatal("invalid integer argument %s", text);
  return static_cast<int>(value);
}

// Where the bytes of one scan come from, a chunk at a time: a stream, or a
// section's contents read through the object-file library.
class byte_source {
 public:
  virtual ~byte_source() = default;
  // Fills BUFFER with up to its size; 0 at the end or on failure.
  virtual size_t fill(uint8_t *buffer, size_t size) = 0;
};

class stream_source : public byte_source {
 public:
  explicit stream_source(FILE *stream) : stream_(stream) {}
  size_t fill(uint8_t *buffer, size_t size) override {
    return std::fread(buffer, 1, size, stream_);
  }

 private:
  FILE *stream_;
};

class section_source : public byte_source {
 public:
  section_source(vof *file, vof_section *section) : file_(file), section_(section) {}
  size_t fill(uint8_t *buffer, size_t size) override {
    vof_size_type left = section_->size - offset_;
    size_t count = left < size ? static_cast<size_t>(left) : size;
    if (count == 0 ||
        !vof_get_section_contents(file_, section_, buffer, static_cast<file_ptr>(offset_), count))
      return 0;
    offset_ += count;
    return count;
  }

 private:
  vof *file_;
  vof_section *section_;
  vof_size_type offset_ = 0;
};

// Finds the runs a buffer at a time: each unit becomes one byte (its
// character, or 0 when it cannot be printed, as 0 never can), and a tight
// loop over a table of printable bytes finds where runs start and end.  A
// run may cross buffers; one shorter than the minimum so far is held back.
class string_finder {
 public:
  explicit string_finder(const finder_options &options);

  // Prints the runs of one input; the position counts from START.
  void print_printable_runs(const char *name, byte_source &source, uint64_t start);

 private:
  size_t units_of(const uint8_t *bytes, size_t count);
  void scan(uint8_t *chars, size_t count);
  void add_text(const uint8_t *text, size_t length);
  void end_line();
  void begin_line(const char *name, uint64_t start);
  void flush_piece();

  const finder_options &options_;
  std::string_view separator_;
  bool printable_[256] = {};
  uint8_t kept_[256] = {};  // a printable byte itself, any other 0
  const char *name_ = "";
  // Each holds a byte more than is read into it, for the 0 that ends scans.
  std::vector<uint8_t> chunk_;
  std::vector<uint8_t> units_;  // the chunk as one byte per unit
  uint64_t position_ = 0;       // of the first byte of the chunk being scanned
  bool in_run_ = false;
  bool printing_ = false;  // the run is long enough and its line begun
  uint64_t run_start_ = 0;
  text_line pending_;  // the start of a run not yet known to be long enough
  text_line line_;
};

string_finder::string_finder(const finder_options &options)
    : options_(options),
      separator_(options.separator != nullptr ? options.separator : "\n"),
      chunk_(kChunk + 1),
      units_(options.unit_size > 1 ? kChunk + 1 : 0) {
  for (int c = 0; c < 256; ++c) {
    bool yes = c == '\t' || (c >= ' ' && c <= '~');
    if (options_.encoding == 'S' && c > 127) yes = true;
    if (options_.all_whitespace && (c == '\n' || c == '\v' || c == '\f' || c == '\r')) yes = true;
    printable_[c] = yes;
    kept_[c] = yes ? static_cast<uint8_t>(c) : 0;
  }
}

// Characters of COUNT bytes of whole units into units_: a unit above 255
// or not printable becomes 0.  Returns the number of units.
size_t string_finder::units_of(const uint8_t *b, size_t count) {
  const size_t n = count / static_cast<size_t>(options_.unit_size);
  uint8_t *out = units_.data();
  // The low byte through a table, kept only where the unit's other bytes
  // are 0: no comparison of the whole unit against 255.
  switch (options_.encoding) {
    case 'b':
      for (size_t i = 0; i < n; ++i, b += 2) out[i] = b[0] == 0 ? kept_[b[1]] : 0;
      break;
    case 'l':
      for (size_t i = 0; i < n; ++i, b += 2) out[i] = b[1] == 0 ? kept_[b[0]] : 0;
      break;
    case 'B':
      for (size_t i = 0; i < n; ++i, b += 4) out[i] = (b[0] | b[1] | b[2]) == 0 ? kept_[b[3]] : 0;
      break;
    default:  // 'L'
      for (size_t i = 0; i < n; ++i, b += 4) out[i] = (b[1] | b[2] | b[3]) == 0 ? kept_[b[0]] : 0;
      break;
  }
  return n;
}

void string_finder::add_text(const uint8_t *text, size_t length) {
  line_.add(std::string_view(reinterpret_cast<const char *>(text), length));
  if (line_.size() >= kLinePiece) flush_piece();
}

void string_finder::end_line() {
  // Most often the one newline: no copy of a length known only at run time.
  if (separator_.size() == 1)
    line_.add(separator_[0]);
  else
    line_.add(separator_);
  if (line_.size() >= kLinePiece) flush_piece();
}

// COUNT units, one byte each, whose first lies at position_, with room for
// one more: that byte stops both loops at the end without a test of their
// own, printable while the gaps between runs are skipped and 0 otherwise.
void string_finder::scan(uint8_t *chars, size_t count) {
  const uint8_t *p = chars;
  uint8_t *const end = chars + count;
  *end = 0;
  const size_t minimum = static_cast<size_t>(options_.minimum);
  const uint64_t unit = static_cast<uint64_t>(options_.unit_size);
  // The state lives in locals while scanning: every character stored into
  // the line might alias the members, which would be read again each run.
  const uint64_t position = position_;
  bool in_run = in_run_;
  bool printing = printing_;
  uint64_t run_start = run_start_;
  while (p < end) {
    if (!in_run) {
      *end = 'A';
      while (!printable_[*p]) ++p;
      *end = 0;
      if (p == end) break;
      in_run = true;
      run_start = position + static_cast<uint64_t>(p - chars) * unit;
    }
    // Four at a time while they last; the 0 at the end stops the first test
    // before the bytes after it are read.
    const uint8_t *q = p;
    while (printable_[q[0]] && printable_[q[1]] && printable_[q[2]] && printable_[q[3]]) q += 4;
    while (printable_[*q]) ++q;
    const size_t length = static_cast<size_t>(q - p);
    if (!printing && pending_.size() + length >= minimum) {
      begin_line(name_, run_start);
      line_.add(pending_.str());
      pending_.clear();
      printing = true;
    }
    if (printing) {
      add_text(p, length);
    } else if (q == end) {
      // Only a run that goes on into the next buffer is kept.
      pending_.add(std::string_view(reinterpret_cast<const char *>(p), length));
    }
    if (q == end) break;
    if (printing) end_line();
    if (!pending_.empty()) pending_.clear();
    in_run = printing = false;
    p = q + 1;
  }
  in_run_ = in_run;
  printing_ = printing;
  run_start_ = run_start;
}

void string_finder::begin_line(const char *name, uint64_t start) {
  if (options_.print_names) {
    line_.add(name);
    line_.add(": ");
  }
  if (options_.radix != 0) {
    // As "%7lo ", "%7ld " or "%7lx ", without a printf call per string.
    // Digits are written backwards from the end of the field, which is
    // then appended at once; a constant base each, so that no digit costs
    // a division.
    char field[32];
    char *at = field + sizeof field;
    *--at = ' ';
    auto convert = [&](auto base) {
      do {
        *--at = "0123456789abcdef"[start % base];
        start /= base;
      } while (start != 0);
    };
    if (options_.radix == 'o')
      convert(std::integral_constant<unsigned, 8>{});
    else if (options_.radix == 'd')
      convert(std::integral_constant<unsigned, 10>{});
    else
      convert(std::integral_constant<unsigned, 16>{});
    while (field + sizeof field - at < 8) *--at = ' ';
    line_.add(std::string_view(at, static_cast<size_t>(field + sizeof field - at)));
  }
}

void string_finder::flush_piece() { line_.write(stdout); }

void string_finder::print_printable_runs(const char *name, byte_source &source, uint64_t start) {
  name_ = name;
  position_ = start;
  in_run_ = printing_ = false;
  pending_.clear();
  const size_t unit = static_cast<size_t>(options_.unit_size);
  // Bytes of a unit cut by the end of a chunk move to the next one.
  size_t carried = 0;
  for (;;) {
    size_t got = source.fill(chunk_.data() + carried, kChunk - carried);
    if (got == 0) break;
    size_t have = carried + got;
    if (unit == 1) {
      scan(chunk_.data(), have);
      carried = 0;
    } else {
      size_t n = units_of(chunk_.data(), have);
      scan(units_.data(), n);
      carried = have - n * unit;
      std::memmove(chunk_.data(), chunk_.data() + n * unit, carried);
      position_ += n * unit;
      continue;
    }
    position_ += have;
  }
  // A run that reaches the end of the input (or a cut unit) ends there.
  if (printing_) end_line();
  in_run_ = printing_ = false;
  pending_.clear();
  flush_piece();
}

void report_system_error(const char *name) {
  int saved = errno;
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s: %s\n", program_name, name, std::strerror(saved));
}

// The loaded sections of an object, each from its position in the file.
// False when the file is no object or no section could be scanned, so that
// the caller scans the whole file.
bool scan_object_sections(const char *name, const finder_options &options, string_finder &finder) {
  vof_file_ptr held(vof_open_for_reading(name, options.target));
  vof *file = held.get();
  if (file == nullptr || !vof_test_format(file, vof_object)) return false;

  bool scanned = false;
  struct stat status;
  bool have_size = vof_stat(file, &status) == 0;
  constexpr uint32_t wanted = ALLOC | LOAD | HAS_CONTENTS;
  for (vof_section *section = vof_first_section(file); have_size && section != nullptr;
       section = section->next) {
    if ((section->flags & wanted) != wanted || section->size == 0) continue;
    // A section as large as the file cannot be right.
    if (section->size >= static_cast<vof_size_type>(status.st_size)) continue;
    // The contents are read in chunks; the last byte first, so that a
    // section the file cannot hold is skipped before any of it is printed.
    uint8_t last;
    if (!vof_get_section_contents(file, section, &last, static_cast<file_ptr>(section->size - 1),
                                  1))
      continue;
    section_source source(file, section);
    finder.print_printable_runs(name, source, static_cast<uint64_t>(section->file_offset));
    scanned = true;
  }
  if (!vof_close_checked(std::move(held))) {
    vof_error_report(name);
    return false;
  }
  return scanned;
}

bool scan_whole_file(const char *name, string_finder &finder) {
  FILE *stream = std::fopen(name, "rb");
  if (stream == nullptr) {
    report_system_error(name);
    return false;
  }
  stream_source source(stream);
  finder.print_printable_runs(name, source, 0);
  bool ok = !std::ferror(stream);
  if (!ok) report_system_error(name);
  if (std::fclose(stream) != 0 && ok) {
    report_system_error(name);
    ok = false;
  }
  return ok;
}

bool scan_file(const char *name, const finder_options &options, string_finder &finder) {
  struct stat status;
  if (stat(name, &status) < 0) {
    if (errno == ENOENT)
      tool_error("'%s': No such file", name);
    else
      tool_error("Warning: could not locate '%s'.  reason: %s", name, std::strerror(errno));
    return false;
  }
  if (options.data_only && scan_object_sections(name, options, finder)) return true;
  return scan_whole_file(name, finder);
}

}  // namespace

int main(int argc, char **argv) {
  start_tool(&argc, &argv);
  std::setlocale(LC_ALL, "");

  finder_options options;
  // The last "-<number>" word: digits come as options one at a time, and
  // the one that ends the word leaves it just before optind.
  const char *number_word = nullptr;

  opterr = 0;
  int c;
  while ((c = getopt_long(argc, argv, "adfhHn:wot:e:T:s:Vv0123456789", long_options, nullptr)) !=
         -1) {
    switch (c) {
      case 'a':
        options.data_only = false;
        break;
      case 'd':
        options.data_only = true;
        break;
      case 'f':
        options.print_names = true;
        break;
      case 'n':
        options.minimum = parse_count(optarg);
        break;
      case 'w':
        options.all_whitespace = true;
        break;
      case 'o':
        options.radix = 'o';
        break;
      case 't':
        if (optarg[0] == '\0' || optarg[1] != '\0' || std::strchr("odx", optarg[0]) == nullptr)
          usage(stderr, 1);
        options.radix = optarg[0];
        break;
      case 'e':
        // Only the length is checked here; the letter is checked with the
        // other settings once every option has been read.
        if (optarg[0] != '\0' && optarg[1] != '\0') usage(stderr, 1);
        options.encoding = optarg[0];
        break;
      case 'T':
        options.target = optarg;
        break;
      case 's':
        options.separator = optarg;
        break;
      case 'h':
      case 'H':
        usage(stdout, 0);
      case 'v':
      case 'V':
        print_tool_version("strings");
      default:
        if (c >= '0' && c <= '9') {
          const char *word = optind > 1 ? argv[optind - 1] : nullptr;
          size_t length = word != nullptr ? std::strlen(word) : 0;
          if (length > 1 && word[0] == '-' && word[length - 1] == c) number_word = word;
          break;
        }
        usage(stderr, 1);
    }
  }

  if (number_word != nullptr) options.minimum = parse_count(number_word + 1);
  if (options.minimum < 1) tool_fatal("invalid minimum string length %d", options.minimum);
  switch (options.encoding) {
    case 'b':
    case 'l':
      options.unit_size = 2;
      break;
    case 'B':
    case 'L':
      options.unit_size = 4;
      break;
    case 's':
    case 'S':
      options.unit_size = 1;
      break;
    default:
      usage(stderr, 1);
  }

  string_finder finder(options);
  if (optind >= argc) {
    stream_source source(stdin);
    finder.print_printable_runs("{standard input}", source, 0);
    if (std::ferror(stdin)) {
      report_system_error("{standard input}");
      return 1;
    }
    return 0;
  }

  int status = 0;
  bool scanned_any = false;
  for (int i = optind; i < argc; ++i) {
    if (std::strcmp(argv[i], "-") == 0) {
      options.data_only = false;
      continue;
    }
    scanned_any = true;
    if (!scan_file(argv[i], options, finder)) status = 1;
  }
  if (!scanned_any) usage(stderr, 1);
  return status;
}
