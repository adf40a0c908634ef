// The coverage-guided fuzzing loop of the fuzz build (make fuzz).  The fuzz
// targets and the libraries are compiled with clang's inline 8-bit coverage
// counters; this loop mutates inputs from the corpus, keeps those that reach
// a counter bucket no input reached before, and leaves a crashing input in
// crash-HASH for the sanitizer report that ends the run.  Options follow the
// usual fuzzer conventions:
//   TARGET [-runs=N] [-max_total_time=S] [-max_len=N] [-seed=N] [-timeout=S]
//          [-malloc_limit_mb=M] [-rss_limit_mb=M] CORPUS_DIR... | INPUT...
// New inputs go into the first folder; files named alone are run once each.
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

namespace {

// The counters of every instrumented module, as the compiler hands them over.
struct counter_range {
  uint8_t *start;
  uint8_t *stop;
};
counter_range counter_ranges[64];
size_t counter_range_count;

// The input being run, for the crash and time-out files.
const std::vector<uint8_t> *running_input;

struct options {
  long runs = -1;  // -1: no end
  long max_total_time = 0;
  size_t max_len = 4096;
  unsigned seed = 0;
  unsigned timeout = 1200;
  long malloc_limit_mb = 0;
  long rss_limit_mb = 0;
  std::vector<std::filesystem::path> folders;
  std::vector<std::filesystem::path> files;
};

[[noreturn]] void usage(const char *program, const char *why) {
  std::fprintf(stderr,
               "%s: %s\nusage: %s [-runs=N] [-max_total_time=S] [-max_len=N] [-seed=N] "
               "[-timeout=S] [-malloc_limit_mb=M] [-rss_limit_mb=M] CORPUS_DIR... | INPUT...\n",
               program, why, program);
  std::exit(2);
}

bool number_option(std::string_view arg, std::string_view name, long *value) {
  if (arg.size() <= name.size() + 2 || arg.substr(1, name.size()) != name ||
      arg[name.size() + 1] != '=')
    return false;
  std::string_view digits = arg.substr(name.size() + 2);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), *value);
  if (ec != std::errc() || end != digits.data() + digits.size() || *value < 0) {
    std::fprintf(stderr, "fuzz: bad value in %.*s\n", int(arg.size()), arg.data());
    std::exit(2);
  }
  return true;
}

options parse(int argc, char **argv) {
  options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    long v = 0;
    if (arg.size() > 1 && arg[0] == '-') {
      if (number_option(arg, "runs", &v))
        o.runs = v;
      else if (number_option(arg, "max_total_time", &v))
        o.max_total_time = v;
      else if (number_option(arg, "max_len", &v))
        o.max_len = std::max<size_t>(1, size_t(v));
      else if (number_option(arg, "seed", &v))
        o.seed = unsigned(v);
      else if (number_option(arg, "timeout", &v))
        o.timeout = unsigned(v);
      else if (number_option(arg, "malloc_limit_mb", &v))
        o.malloc_limit_mb = v;
      else if (number_option(arg, "rss_limit_mb", &v))
        o.rss_limit_mb = v;
      else
        usage(argv[0], ("unknown option " + std::string(arg)).c_str());
    } else if (std::filesystem::is_directory(arg)) {
      o.folders.emplace_back(arg);
    } else if (std::filesystem::is_regular_file(arg)) {
      o.files.emplace_back(arg);
    } else {
      usage(argv[0], ("no such file or folder: " + std::string(arg)).c_str());
    }
  }
  return o;
}

// The sanitizer run time reads its limits when the process starts: the
// memory limits become its options, and the program runs itself again.
void apply_memory_limits(const options &o, char **argv) {
  if (!o.malloc_limit_mb && !o.rss_limit_mb) return;
  if (std::getenv("TOOLCHAIN_FUZZ_LIMITS_SET")) return;
  std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
  if (o.malloc_limit_mb)
    asan +=
        ":allocator_may_return_null=0:max_allocation_size_mb=" + std::to_string(o.malloc_limit_mb);
  if (o.rss_limit_mb) asan += ":hard_rss_limit_mb=" + std::to_string(o.rss_limit_mb);
  setenv("ASAN_OPTIONS", asan.c_str() + (asan[0] == ':'), 1);
  setenv("TOOLCHAIN_FUZZ_LIMITS_SET", "1", 1);
  execv("/proc/self/exe", argv);
  std::perror("fuzz: execv");
  std::exit(2);
}

uint64_t hash_of(const std::vector<uint8_t> &data) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint8_t b : data) h = (h ^ b) * 0x100000001b3ull;
  return h;
}

std::string hex_name(const char *prefix, const std::vector<uint8_t> &data) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s%016llx", prefix,
                static_cast<unsigned long long>(hash_of(data)));
  return buf;
}

void write_file(const std::filesystem::path &path, const std::vector<uint8_t> &data) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(data.data()), std::streamsize(data.size()));
}

// Only async-signal-safe calls: the process is dying.
void save_running_input(const char *prefix) {
  if (!running_input) return;
  std::string name = hex_name(prefix, *running_input);
  int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  const uint8_t *p = running_input->data();
  size_t left = running_input->size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n <= 0) break;
    p += n;
    left -= size_t(n);
  }
  close(fd);
  const char said[] = "fuzz: the input is saved in ";
  (void)!write(2, said, sizeof said - 1);
  (void)!write(2, name.c_str(), name.size());
  (void)!write(2, "\n", 1);
}

void on_death() { save_running_input("crash-"); }

void on_alarm(int) {
  const char said[] = "fuzz: an input ran past its time-out\n";
  (void)!write(2, said, sizeof said - 1);
  save_running_input("timeout-");
  _exit(70);
}

std::vector<uint8_t> read_file(const std::filesystem::path &path, size_t max_len) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (max_len && bytes.size() > max_len) bytes.resize(max_len);
  return bytes;
}

void clear_counters() {
  for (size_t i = 0; i < counter_range_count; ++i)
    std::memset(counter_ranges[i].start, 0,
                size_t(counter_ranges[i].stop - counter_ranges[i].start));
}

// A counter's value counts by its bucket (1, 2, 3, 4-7, 8-15, ...), so that
// a loop that runs more often is new coverage too.
unsigned bucket(uint8_t count) {
  if (count < 4) return count;
  unsigned b = 3;
  while (count >>= 1) ++b;
  return b;
}

class fuzzer {
 public:
  explicit fuzzer(const options &o)
      : m_options(o), m_random(o.seed ? o.seed : std::random_device{}()) {}

  // Runs DATA; true when it reached a bucket no earlier input did.
  bool run(const std::vector<uint8_t> &data) {
    clear_counters();
    running_input = &data;
    alarm(m_options.timeout);
    LLVMFuzzerTestOneInput(data.data(), data.size());
    alarm(0);
    running_input = nullptr;
    ++m_runs;
    bool fresh = false;
    size_t index = 0;
    for (size_t r = 0; r < counter_range_count; ++r)
      for (uint8_t *c = counter_ranges[r].start; c < counter_ranges[r].stop; ++c, ++index)
        if (*c) fresh |= m_seen.insert(index * 16 + bucket(*c)).second;
    return fresh;
  }

  void add(std::vector<uint8_t> data) { m_corpus.push_back(std::move(data)); }
  size_t corpus_size() const { return m_corpus.size(); }
  size_t features() const { return m_seen.size(); }
  long runs() const { return m_runs; }

  std::vector<uint8_t> mutant() {
    std::vector<uint8_t> data =
        m_corpus.empty() ? std::vector<uint8_t>{} : m_corpus[pick(m_corpus.size())];
    unsigned steps = 1 + unsigned(pick(4));
    for (unsigned i = 0; i < steps; ++i) mutate(data);
    if (data.size() > m_options.max_len) data.resize(m_options.max_len);
    return data;
  }

 private:
  size_t pick(size_t n) {
    return n ? std::uniform_int_distribution<size_t>(0, n - 1)(m_random) : 0;
  }

  void mutate(std::vector<uint8_t> &data) {
    static const uint8_t interesting[] = {0, 1, 0x7f, 0x80, 0xff, 0x10, 0x20, 0x40, 0xfe};
    switch (data.empty() ? 2 : pick(7)) {
      case 0:  // flip a bit
        data[pick(data.size())] ^= uint8_t(1u << pick(8));
        break;
      case 1:  // an interesting byte
        data[pick(data.size())] = interesting[pick(sizeof interesting)];
        break;
      case 2:  // insert random bytes
        data.insert(data.begin() + std::ptrdiff_t(pick(data.size() + 1)), 1 + pick(8),
                    uint8_t(pick(256)));
        break;
      case 3: {  // erase a run
        size_t at = pick(data.size());
        size_t n = 1 + pick(std::min<size_t>(16, data.size() - at));
        data.erase(data.begin() + std::ptrdiff_t(at), data.begin() + std::ptrdiff_t(at + n));
        break;
      }
      case 4: {  // copy a run elsewhere
        size_t from = pick(data.size());
        size_t n = 1 + pick(std::min<size_t>(32, data.size() - from));
        std::vector<uint8_t> run(data.begin() + std::ptrdiff_t(from),
                                 data.begin() + std::ptrdiff_t(from + n));
        data.insert(data.begin() + std::ptrdiff_t(pick(data.size() + 1)), run.begin(), run.end());
        break;
      }
      case 5: {  // a random little-endian or big-endian word
        if (data.size() < 4) break;
        size_t at = pick(data.size() - 3);
        uint32_t word = pick(2) ? uint32_t(pick(1u << 16)) : uint32_t(m_random());
        for (int b = 0; b < 4; ++b) data[at + size_t(b)] = uint8_t(word >> (8 * b));
        if (pick(2))
          std::reverse(data.begin() + std::ptrdiff_t(at), data.begin() + std::ptrdiff_t(at + 4));
        break;
      }
      default: {  // splice with another input of the corpus
        if (m_corpus.empty()) break;
        const std::vector<uint8_t> &other = m_corpus[pick(m_corpus.size())];
        if (other.empty()) break;
        size_t cut = pick(data.size() + 1), from = pick(other.size());
        data.resize(cut);
        data.insert(data.end(), other.begin() + std::ptrdiff_t(from), other.end());
        break;
      }
    }
  }

  const options &m_options;
  std::mt19937 m_random;
  std::vector<std::vector<uint8_t>> m_corpus;
  std::set<size_t> m_seen;
  long m_runs = 0;
};

}  // namespace

extern "C" void __sanitizer_cov_8bit_counters_init(uint8_t *start, uint8_t *stop) {
  if (start == stop || counter_range_count == std::size(counter_ranges)) return;
  if (counter_range_count && counter_ranges[counter_range_count - 1].start == start) return;
  counter_ranges[counter_range_count++] = {start, stop};
}

int main(int argc, char **argv) {
  options o = parse(argc, argv);
  apply_memory_limits(o, argv);
  if (o.folders.empty() && o.files.empty()) usage(argv[0], "no corpus folder and no input");
  __sanitizer_set_death_callback(on_death);
  signal(SIGALRM, on_alarm);
  fuzzer f(o);
  for (const auto &file : o.files) {
    std::printf("%s\n", file.c_str());
    std::fflush(stdout);
    f.run(read_file(file, 0));
  }
  if (o.folders.empty()) {
    std::printf("ran %zu inputs\n", o.files.size());
    return 0;
  }
  std::vector<std::filesystem::path> seeds;
  for (const auto &folder : o.folders)
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder))
      if (entry.is_regular_file()) seeds.push_back(entry.path());
  std::sort(seeds.begin(), seeds.end());
  for (const auto &seed : seeds) {
    std::vector<uint8_t> data = read_file(seed, o.max_len);
    if (f.run(data) || f.corpus_size() == 0) f.add(std::move(data));
  }
  std::printf("replayed %zu inputs: %zu kept, %zu features\n", seeds.size(), f.corpus_size(),
              f.features());
  std::fflush(stdout);
  auto start = std::chrono::steady_clock::now();
  long report_at = 1;
  for (long n = 0; o.runs < 0 || n < o.runs; ++n) {
    if (o.max_total_time &&
        std::chrono::steady_clock::now() - start >= std::chrono::seconds(o.max_total_time))
      break;
    std::vector<uint8_t> data = f.mutant();
    if (f.run(data)) {
      write_file(o.folders.front() / hex_name("", data), data);
      f.add(std::move(data));
    }
    if (f.runs() >= report_at) {
      std::printf("#%ld corpus %zu features %zu\n", f.runs(), f.corpus_size(), f.features());
      std::fflush(stdout);
      report_at *= 2;
    }
  }
  std::printf("done: %ld runs, corpus %zu, features %zu\n", f.runs(), f.corpus_size(),
              f.features());
  return 0;
}
