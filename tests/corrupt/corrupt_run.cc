// corrupt_run: runs one tool, with each of its main option sets, over damaged
// copies of a fixture object and checks that every run ends the way a
// corrupt input must: exit status 0 or 1 (for nm, the count of operands it
// failed on), no signal, no sanitizer report, bounded output, no hang.
//
//   corrupt_run --bin DIR --fixture NAME --tool nm|size|vexil|ld --mode fields|prefixes
//               [--set N] [--part I/N] [--jobs N] [--known FILE]
//
// "fields" sets every field of the file header, the program and section
// headers, of each symbol and relocation entry, and the lengths and tags of
// the object attributes in turn to 0, all ones, 0x7fffffff and the file's
// size (the first offset past its end).
// For the COFF fixture the fields are those of the file and section
// headers, relocations, line numbers, symbol and auxiliary entries and the
// string table's length.
// "prefixes" cuts the fixture, laid out with its headers first, at every
// length that keeps the headers whole.  Copies go to the tool many at a time;
// a failing batch is halved until each culprit is named.
//
// ld links one copy per run (--jobs runs at a time), in an empty directory
// of its own: status 1 must come with a message and leave the directory
// empty, status 0 with exactly one output file that holds every section
// and segment its headers promise.  --set N runs only the Nth option set;
// --part I/N only the Ith of N equal slices of the copies (I from 1), so that
// a long run can be split into tests of its own.
//
// Failures listed in the --known file are tolerated only when the
// environment sets CORRUPT_ALLOW_KNOWN=1: by default every failure counts.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/coff_builder.h"

extern char **environ;

namespace {

using testsupport::ElfImage;

struct Fixture {
  const char *name;
  std::function<ElfImage(bool headers_first)> make;
  bool coff = false;  // a SPARC COFF object rather than ELF
  // For the linker: what the sound second object defines (the first at its
  // start, the others at its return) and the two symbols it calls and
  // points at in the fixture.
  std::vector<std::string> partner_defines = {};
  std::vector<std::string> partner_refs = {};
};

// The COFF tests' sample object: headers first by the format's own layout.
ElfImage coff_object(bool) {
  ElfImage image;
  std::string bytes = coff_test::sample_object().build();
  image.bytes.assign(bytes.begin(), bytes.end());
  return image;
}

const Fixture kFixtures[] = {
    {"debug-object",
     [](bool first) { return testsupport::make_debug_object(true, first); },
     false,
     {"_start", "puts"},
     {"main", "table"}},
    {"coff-object", coff_object, true},
    {"debug-object-le", [](bool first) { return testsupport::make_debug_object(false, first); }},
    {"debug-executable",
     [](bool first) { return testsupport::make_debug_executable(first); },
     false,
     {"partner"},
     {"main", "table"}},
    {"dynamic-object",
     [](bool first) { return testsupport::make_dynamic_object(first); },
     false,
     {"_start", "bar"},
     {"foo", "data"}},
};

struct Tool {
  const char *name;
  std::vector<std::vector<std::string>> option_sets;
  bool linker = false;  // one copy per run, checked for its output file
};

// In the linker's options "%NAME" is a file of the run's shared directory:
// the sound second object or the small script.
const Tool kTools[] = {
    {"nm", {{"-a", "-S", "-l"}, {"-D"}}},
    {"size", {{"-A"}, {}}},
    {"vexil", {{"-x"}, {"-d", "-r"}, {"-s"}, {"-g"}, {"-W"}}},
    {"ld",
     {{"--unresolved-symbols=ignore-all"},
      {"-T", "%tiny.ld", "%partner.o"},
      {"-r", "%partner.o"},
      {"--gc-sections", "%partner.o"},
      {"-shared", "%partner.o"},
      {"-pie", "%partner.o"}},
     true},
};

constexpr const char kTinyScript[] =
    "SECTIONS {\n"
    "  . = 0x40000000;\n"
    "  .text : { *(.text) }\n"
    "  .data : { *(.data) }\n"
    "  .bss : { *(.bss) *(COMMON) }\n"
    "}\n";

constexpr size_t kBatch = 48;                    // copies per tool run
constexpr size_t kLinkChunk = 128;               // links started before their checks
constexpr uint64_t kLinkOutputLimit = 16 << 20;  // bytes of a linked fixture
constexpr size_t kOutputPerFile = 256 * 1024;    // bytes of stdout or stderr
constexpr int kTimeoutSeconds = 120;             // per tool run
constexpr int kSanitizerStatus = 86;             // exit status of a sanitizer report

const char *const kChildEnvironment[] = {
    ("ASAN_OPTIONS=allocator_may_return_null=0:max_allocation_size_mb=512:detect_leaks=1:"
     "exitcode=86"),
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=86",
    "LSAN_OPTIONS=exitcode=86",
    "LC_ALL=C",
};

struct Variant {
  std::string label;
  std::vector<uint8_t> bytes;
};

// ---------------------------------------------------------------------------
// Damaged copies
// ---------------------------------------------------------------------------

class Image {
 public:
  explicit Image(const std::vector<uint8_t> &bytes) : bytes_(bytes), big_(bytes.at(5) == 2) {}
  uint32_t get(size_t at, unsigned width) const {
    uint32_t v = 0;
    for (unsigned i = 0; i < width; ++i) {
      unsigned shift = big_ ? 8 * (width - 1 - i) : 8 * i;
      v |= uint32_t(bytes_.at(at + i)) << shift;
    }
    return v;
  }
  static void put(std::vector<uint8_t> &bytes, size_t at, unsigned width, uint32_t v, bool big) {
    for (unsigned i = 0; i < width; ++i) {
      unsigned shift = big ? 8 * (width - 1 - i) : 8 * i;
      bytes.at(at + i) = uint8_t(v >> shift);
    }
  }
  bool big() const { return big_; }

 private:
  const std::vector<uint8_t> &bytes_;
  bool big_;
};

struct Field {
  std::string label;
  size_t offset;
  unsigned width;
};

void add_fields(std::vector<Field> &out, const std::string &prefix, size_t base,
                std::initializer_list<std::pair<const char *, unsigned>> layout) {
  size_t at = base;
  for (const auto &[name, width] : layout) {
    out.push_back({prefix + name, at, width});
    at += width;
  }
}

std::string section_name(const std::vector<uint8_t> &bytes, const Image &img, uint32_t shoff,
                         uint32_t shstrndx, uint32_t name) {
  uint32_t strtab = img.get(shoff + shstrndx * 40 + 16, 4);
  std::string s;
  for (size_t at = size_t(strtab) + name; at < bytes.size() && bytes[at] != 0; ++at)
    s += char(bytes[at]);
  return s;
}

// The length and tag fields of an object attributes section: a format byte,
// then vendor sub-sections (length, name) holding tagged sub-sections
// (tag, length).
void add_attribute_fields(std::vector<Field> &out, const std::vector<uint8_t> &bytes,
                          const Image &img, const std::string &name, size_t offset, size_t size) {
  out.push_back({name + ".format", offset, 1});
  size_t at = offset + 1, end = offset + size;
  for (int vendor = 0; at + 4 <= end; ++vendor) {
    std::string prefix = name + ".vendor[" + std::to_string(vendor) + "].";
    out.push_back({prefix + "length", at, 4});
    size_t vendor_end = at + img.get(at, 4);
    if (vendor_end <= at + 4 || vendor_end > end) break;
    size_t p = at + 4;
    while (p < vendor_end && bytes[p] != 0) ++p;
    ++p;
    for (int sub = 0; p + 5 <= vendor_end; ++sub) {
      std::string sub_prefix = prefix + "sub[" + std::to_string(sub) + "].";
      out.push_back({sub_prefix + "tag", p, 1});
      out.push_back({sub_prefix + "length", p + 1, 4});
      size_t length = img.get(p + 1, 4);
      if (length < 5 || p + length > vendor_end) break;
      p += length;
    }
    at = vendor_end;
  }
}

// Every field the readers take from the file, found through the (intact)
// headers of our own fixture.
std::vector<Field> fields_of(const std::vector<uint8_t> &bytes) {
  Image img(bytes);
  std::vector<Field> out;
  add_fields(out, "e_ident.", 4, {{"class", 1}, {"data", 1}, {"version", 1}, {"osabi", 1}});
  add_fields(out, "ehdr.", 16,
             {{"e_type", 2},
              {"e_machine", 2},
              {"e_version", 4},
              {"e_entry", 4},
              {"e_phoff", 4},
              {"e_shoff", 4},
              {"e_flags", 4},
              {"e_ehsize", 2},
              {"e_phentsize", 2},
              {"e_phnum", 2},
              {"e_shentsize", 2},
              {"e_shnum", 2},
              {"e_shstrndx", 2}});
  uint32_t phoff = img.get(28, 4), shoff = img.get(32, 4);
  uint32_t phnum = img.get(44, 2), shnum = img.get(48, 2), shstrndx = img.get(50, 2);
  for (uint32_t i = 0; i < phnum; ++i)
    add_fields(out, "phdr[" + std::to_string(i) + "].", phoff + 32 * i,
               {{"p_type", 4},
                {"p_offset", 4},
                {"p_vaddr", 4},
                {"p_paddr", 4},
                {"p_filesz", 4},
                {"p_memsz", 4},
                {"p_flags", 4},
                {"p_align", 4}});
  for (uint32_t i = 0; i < shnum; ++i) {
    size_t sh = shoff + 40 * i;
    std::string name = section_name(bytes, img, shoff, shstrndx, img.get(sh, 4));
    std::string prefix = "shdr[" + std::to_string(i) + ":" + name + "].";
    add_fields(out, prefix, sh,
               {{"sh_name", 4},
                {"sh_type", 4},
                {"sh_flags", 4},
                {"sh_addr", 4},
                {"sh_offset", 4},
                {"sh_size", 4},
                {"sh_link", 4},
                {"sh_info", 4},
                {"sh_addralign", 4},
                {"sh_entsize", 4}});
    uint32_t type = img.get(sh + 4, 4), offset = img.get(sh + 16, 4), size = img.get(sh + 20, 4);
    if (type == 0x6ffffff5) add_attribute_fields(out, bytes, img, name, offset, size);
    uint32_t entsize = type == 2 || type == 11 ? 16 : type == 9 ? 8 : type == 4 ? 12 : 0;
    for (uint32_t e = 0; entsize != 0 && (e + 1) * entsize <= size; ++e) {
      std::string entry = name + "[" + std::to_string(e) + "].";
      size_t at = offset + size_t(e) * entsize;
      if (entsize == 16)
        add_fields(out, entry, at,
                   {{"st_name", 4},
                    {"st_value", 4},
                    {"st_size", 4},
                    {"st_info", 1},
                    {"st_other", 1},
                    {"st_shndx", 2}});
      else if (entsize == 8)
        add_fields(out, entry, at, {{"r_offset", 4}, {"r_info", 4}});
      else
        add_fields(out, entry, at, {{"r_offset", 4}, {"r_info", 4}, {"r_addend", 4}});
    }
  }
  return out;
}

std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%#x", v);
  return text;
}

std::vector<Variant> field_variants(const std::vector<uint8_t> &bytes) {
  Image img(bytes);
  std::vector<Variant> out;
  std::unordered_set<std::string> seen{std::string(bytes.begin(), bytes.end())};
  for (const Field &f : fields_of(bytes)) {
    uint32_t mask = f.width == 4 ? 0xffffffff : (uint32_t(1) << (8 * f.width)) - 1;
    for (uint32_t value :
         {uint32_t(0), ~uint32_t(0), uint32_t(0x7fffffff), uint32_t(bytes.size())}) {
      std::vector<uint8_t> copy = bytes;
      Image::put(copy, f.offset, f.width, value & mask, img.big());
      if (seen.insert(std::string(copy.begin(), copy.end())).second)
        out.push_back({f.label + "=" + hex(value & mask), copy});
    }
  }
  return out;
}

// Every field of a COFF object (big-endian throughout): the file header,
// each section header with its relocations and line numbers, each symbol
// and auxiliary entry, and the string table's length.
std::vector<Field> coff_fields_of(const std::vector<uint8_t> &bytes) {
  auto get = [&](size_t at, unsigned width) {
    uint32_t v = 0;
    for (unsigned i = 0; i < width; ++i) v = (v << 8) | bytes.at(at + i);
    return v;
  };
  std::vector<Field> out;
  add_fields(out, "filehdr.", 0,
             {{"f_magic", 2},
              {"f_nscns", 2},
              {"f_timdat", 4},
              {"f_symptr", 4},
              {"f_nsyms", 4},
              {"f_opthdr", 2},
              {"f_flags", 2}});
  size_t headers = 20 + get(16, 2);
  for (uint32_t i = 0; i < get(2, 2); ++i) {
    size_t at = headers + 40 * i;
    std::string prefix = "scnhdr[" + std::to_string(i) + "].";
    add_fields(out, prefix, at + 8,
               {{"s_paddr", 4},
                {"s_vaddr", 4},
                {"s_size", 4},
                {"s_scnptr", 4},
                {"s_relptr", 4},
                {"s_lnnoptr", 4},
                {"s_nreloc", 2},
                {"s_nlnno", 2},
                {"s_flags", 4}});
    for (uint32_t r = 0; r < get(at + 32, 2); ++r)
      add_fields(out, prefix + "reloc[" + std::to_string(r) + "].", get(at + 24, 4) + 16 * r,
                 {{"r_vaddr", 4}, {"r_symndx", 4}, {"r_type", 2}, {"r_spare", 2}, {"r_offset", 4}});
    for (uint32_t l = 0; l < get(at + 34, 2); ++l)
      add_fields(out, prefix + "lnno[" + std::to_string(l) + "].", get(at + 28, 4) + 6 * l,
                 {{"l_addr", 4}, {"l_lnno", 2}});
  }
  size_t symtab = get(8, 4);
  uint32_t count = get(12, 4);
  for (uint32_t i = 0; i < count; ++i) {
    size_t at = symtab + 20 * i;
    add_fields(out, "syment[" + std::to_string(i) + "].", at,
               {{"n_zeroes", 4},
                {"n_offset", 4},
                {"n_value", 4},
                {"n_scnum", 2},
                {"n_type", 2},
                {"n_sclass", 1},
                {"n_numaux", 1}});
    uint32_t aux = bytes.at(at + 17);
    for (uint32_t j = 1; j <= aux; ++j)
      add_fields(out, "auxent[" + std::to_string(i + j) + "].", at + 20 * j,
                 {{"w0", 4}, {"w1", 4}, {"w2", 4}, {"w3", 4}, {"w4", 2}});
    i += aux;
  }
  out.push_back({"strings.length", symtab + 20 * size_t(count), 4});
  return out;
}

std::vector<Variant> coff_variants(const std::vector<uint8_t> &bytes, bool prefixes) {
  std::vector<Variant> out;
  if (prefixes) {
    size_t headers_end = 20 + (size_t(bytes.at(16)) << 8 | bytes.at(17)) +
                         40 * (size_t(bytes.at(2)) << 8 | bytes.at(3));
    for (size_t length = headers_end; length < bytes.size(); ++length)
      out.push_back({"prefix=" + std::to_string(length),
                     std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(length))});
    return out;
  }
  std::unordered_set<std::string> seen{std::string(bytes.begin(), bytes.end())};
  for (const Field &f : coff_fields_of(bytes)) {
    uint32_t mask = f.width == 4 ? 0xffffffff : (uint32_t(1) << (8 * f.width)) - 1;
    for (uint32_t value :
         {uint32_t(0), ~uint32_t(0), uint32_t(0x7fffffff), uint32_t(bytes.size())}) {
      std::vector<uint8_t> copy = bytes;
      Image::put(copy, f.offset, f.width, value & mask, true);
      if (seen.insert(std::string(copy.begin(), copy.end())).second)
        out.push_back({f.label + "=" + hex(value & mask), copy});
    }
  }
  return out;
}

std::vector<Variant> prefix_variants(const std::vector<uint8_t> &bytes) {
  Image img(bytes);
  size_t headers_end = size_t(img.get(32, 4)) + 40 * size_t(img.get(48, 2));
  std::vector<Variant> out;
  for (size_t length = headers_end; length < bytes.size(); ++length)
    out.push_back({"prefix=" + std::to_string(length),
                   std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(length))});
  return out;
}

// ---------------------------------------------------------------------------
// Running the tool
// ---------------------------------------------------------------------------

struct Outcome {
  bool ok = true;
  std::string what;    // why not, with the first line of a report
  std::string output;  // standard output and error together
  std::string err;     // standard error alone
  int status = 0;
};

Outcome failure(const std::string &what) { return {false, what, {}, {}, 0}; }

std::string first_report_line(const std::string &err) {
  for (const char *marker : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                             "runtime error:", "ERROR: UndefinedBehaviorSanitizer", "SUMMARY: "}) {
    size_t at = err.find(marker);
    if (at == std::string::npos) continue;
    size_t start = err.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    size_t end = err.find('\n', at);
    return err.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  return "";
}

std::vector<char *> child_environment(std::vector<std::string> &storage) {
  for (char **e = environ; *e != nullptr; ++e) {
    std::string entry = *e;
    bool replaced = false;
    for (const char *ours : kChildEnvironment) {
      std::string key = std::string(ours).substr(0, std::string(ours).find('=') + 1);
      if (entry.compare(0, key.size(), key) == 0) replaced = true;
    }
    if (!replaced) storage.push_back(entry);
  }
  for (const char *ours : kChildEnvironment) storage.emplace_back(ours);
  std::vector<char *> env;
  for (std::string &s : storage) env.push_back(s.data());
  env.push_back(nullptr);
  return env;
}

// One run of the tool: its arguments, the directory it runs in (empty: ours)
// and how many copies it reads (nm's exit status counts them).
struct Invocation {
  std::vector<std::string> args;
  std::string dir;
  size_t files = 1;
};

// A running tool and what it has written so far.
struct Child {
  size_t job = 0;
  pid_t pid = -1;
  int fds[2] = {-1, -1};  // its standard output and error
  std::string out, err;
  std::chrono::steady_clock::time_point deadline;
  size_t cap = 0;
  bool killed = false;
  Outcome verdict;  // why it was killed
};

Child spawn(const std::string &exe, const Invocation &job) {
  std::vector<std::string> argv_storage{exe};
  argv_storage.insert(argv_storage.end(), job.args.begin(), job.args.end());
  std::vector<char *> argv;
  for (std::string &a : argv_storage) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_storage;
  std::vector<char *> env = child_environment(env_storage);

  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
    std::perror("corrupt_run: pipe");
    std::exit(2);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  if (!job.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, job.dir.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  Child child;
  int spawned = posix_spawn(&child.pid, exe.c_str(), &actions, &attr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (spawned != 0) {
    std::fprintf(stderr, "corrupt_run: cannot run %s: %s\n", exe.c_str(), std::strerror(spawned));
    std::exit(2);
  }
  child.fds[0] = out_pipe[0];
  child.fds[1] = err_pipe[0];
  child.cap = kOutputPerFile * job.files;
  child.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTimeoutSeconds);
  return child;
}

bool pipes_open(const Child &c) { return c.fds[0] >= 0 || c.fds[1] >= 0; }

void kill_child(Child &c, const std::string &what) {
  c.verdict = failure(what);
  c.killed = true;
  kill(-c.pid, SIGKILL);
}

Outcome reap(Child &c, size_t files) {
  for (int &fd : c.fds) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  int status = 0;
  while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (c.killed) return c.verdict;
  std::string report = first_report_line(c.err);
  if (WIFSIGNALED(status))
    return failure("killed by signal " + std::to_string(WTERMSIG(status)) +
                   (report.empty() ? "" : ": " + report));
  int code = WEXITSTATUS(status);
  if (!report.empty() || code == kSanitizerStatus)
    return failure("sanitizer report: " + (report.empty() ? "status 86" : report));
  // nm counts the operands it failed on; one copy, one count.
  if (code < 0 || size_t(code) > std::max<size_t>(files, 1))
    return failure("exit status " + std::to_string(code));
  return {true, {}, c.out + c.err, c.err, code};
}

// Runs the invocations, at most `parallel` at a time; the outcomes come
// back in the order of the invocations.
std::vector<Outcome> run_all(const std::string &exe, const std::vector<Invocation> &jobs,
                             unsigned parallel) {
  std::vector<Outcome> results(jobs.size());
  std::vector<Child> running;
  size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    while (running.size() < std::max(parallel, 1u) && next < jobs.size()) {
      running.push_back(spawn(exe, jobs[next]));
      running.back().job = next++;
    }
    std::vector<pollfd> fds;
    std::vector<std::pair<size_t, int>> owners;  // child, which pipe
    auto soonest = running.front().deadline;
    for (size_t i = 0; i < running.size(); ++i) {
      soonest = std::min(soonest, running[i].deadline);
      for (int k = 0; k < 2; ++k)
        if (running[i].fds[k] >= 0) {
          fds.push_back({running[i].fds[k], POLLIN, 0});
          owners.push_back({i, k});
        }
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        soonest - std::chrono::steady_clock::now());
    if (poll(fds.data(), fds.size(), int(std::max<int64_t>(left.count(), 0))) < 0 &&
        errno != EINTR) {
      std::perror("corrupt_run: poll");
      std::exit(2);
    }
    for (size_t f = 0; f < fds.size(); ++f) {
      if ((fds[f].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      Child &c = running[owners[f].first];
      int &fd = c.fds[owners[f].second];
      char buffer[65536];
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fd);
        fd = -1;
        continue;
      }
      (owners[f].second == 0 ? c.out : c.err).append(buffer, size_t(n));
    }
    auto now = std::chrono::steady_clock::now();
    for (size_t i = 0; i < running.size();) {
      Child &c = running[i];
      if (!c.killed && (c.out.size() > c.cap || c.err.size() > c.cap))
        kill_child(c, "more than " + std::to_string(c.cap) + " bytes of output");
      else if (!c.killed && pipes_open(c) && now >= c.deadline)
        kill_child(c, "no end after " + std::to_string(kTimeoutSeconds) + " s");
      if (c.killed || !pipes_open(c)) {
        results[c.job] = reap(c, jobs[c.job].files);
        running.erase(running.begin() + long(i));
      } else {
        ++i;
      }
    }
  }
  return results;
}

Outcome run(const std::string &exe, const std::vector<std::string> &args, size_t files) {
  return run_all(exe, {{args, {}, files}}, 1).front();
}

// ---------------------------------------------------------------------------
// The linker
// ---------------------------------------------------------------------------

// The sound object linked beside a damaged copy: a call to the fixture's
// first symbol and a word holding the address of its second.
ElfImage make_partner(const Fixture &fixture) {
  using testsupport::ElfBuilder;
  ElfBuilder b(true);
  // call REF0; nop; retl; nop
  int text = b.add_progbits(".text", 6,
                            ElfBuilder::words({0x40000000, 0x01000000, 0x81c3e008, 0x01000000}));
  int data = b.add_progbits(".data", 3, std::vector<uint8_t>(4, 0));
  constexpr uint8_t kGlobal = 1, kFunc = 2;
  for (size_t i = 0; i < fixture.partner_defines.size(); ++i)
    b.add_symbol(
        {fixture.partner_defines[i], i == 0 ? 0u : 8u, 8, kGlobal, kFunc, 0, uint16_t(text)});
  for (const std::string &name : fixture.partner_refs) b.add_symbol({name, 0, 0, kGlobal, 0, 0, 0});
  constexpr uint8_t kWdisp30 = 7, kWord32 = 3;
  b.add_reloc(text, {0, b.symbol_index(fixture.partner_refs.at(0)), kWdisp30, 0});
  b.add_reloc(data, {0, b.symbol_index(fixture.partner_refs.at(1)), kWord32, 0});
  return b.build();
}

void write_file(const std::string &path, const void *data, size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(static_cast<const char *>(data), std::streamsize(size));
  if (!out) {
    std::fprintf(stderr, "corrupt_run: cannot write %s\n", path.c_str());
    std::exit(2);
  }
}

// Why a linked file is not whole (empty when it is): every header table and
// every section and segment with file contents must lie inside it (one
// without, such as a segment of .bss alone, may start past the end).
std::string incomplete(const std::vector<uint8_t> &b) {
  if (b.size() < 52 || std::memcmp(b.data(), "\177ELF", 4) != 0 || b[4] != 1)
    return "the output is not an ELF32 file";
  Image img(b);
  uint64_t size = b.size();
  uint64_t phoff = img.get(28, 4), shoff = img.get(32, 4);
  uint64_t phentsize = img.get(42, 2), phnum = img.get(44, 2);
  uint64_t shentsize = img.get(46, 2), shnum = img.get(48, 2);
  if (phnum != 0 && (phentsize != 32 || phoff + phnum * 32 > size))
    return "the output's program headers pass its end";
  if (shnum != 0 && (shentsize != 40 || shoff + shnum * 40 > size))
    return "the output's section headers pass its end";
  for (uint64_t i = 0; i < shnum; ++i) {
    size_t at = size_t(shoff + 40 * i);
    uint32_t type = img.get(at + 4, 4), length = img.get(at + 20, 4);
    if (type != 0 && type != 8 && length != 0 && uint64_t(img.get(at + 16, 4)) + length > size)
      return "section " + std::to_string(i) + " of the output passes its end";
  }
  for (uint64_t i = 0; i < phnum; ++i) {
    size_t at = size_t(phoff + 32 * i);
    uint32_t filesz = img.get(at + 16, 4);
    if (filesz != 0 && uint64_t(img.get(at + 4, 4)) + filesz > size)
      return "segment " + std::to_string(i) + " of the output passes its end";
  }
  return "";
}

// What is wrong with a link that ended by itself with status 0 or 1 in a
// directory that was empty: a failure leaves it empty and says why on
// standard error, without an internal error; a success leaves exactly the
// whole output file.
std::string link_verdict(const Outcome &outcome, const std::string &dir) {
  // Damaged input is the file's fault, never a broken invariant of ours.
  for (const char *internal : {"assertion fail", "internal error", "please report this bug"})
    if (outcome.err.find(internal) != std::string::npos)
      return std::string("reports \"") + internal + "\"";
  std::vector<std::string> left;
  for (const auto &entry : std::filesystem::directory_iterator(dir))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  std::string names;
  for (const std::string &n : left) names += (names.empty() ? "" : " ") + n;
  if (outcome.status != 0) {
    if (outcome.err.empty()) return "status 1 without a message";
    if (!left.empty()) return "status 1 but left " + names + " behind";
    return "";
  }
  if (left.empty()) return "status 0 without an output file";
  if (left.size() != 1 || left[0] != "out") return "status 0 and stray files: " + names;
  // Our fixtures link to a few kilobytes; far more comes of a damaged size
  // or alignment taken at its word.
  uint64_t size = std::filesystem::file_size(dir + "/out");
  if (size > kLinkOutputLimit) return "an output of " + std::to_string(size) + " bytes";
  std::ifstream in(dir + "/out", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  return incomplete(bytes);
}

// ---------------------------------------------------------------------------

std::set<std::string> read_known(const char *path) {
  std::set<std::string> known;
  if (path == nullptr) return known;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') known.insert(line);
  return known;
}

int usage() {
  std::fprintf(stderr,
               "usage: corrupt_run --bin DIR --fixture NAME --tool nm|size|vexil|ld "
               "--mode fields|prefixes [--set N] [--part I/N] [--jobs N] [--known FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  const char *bin = nullptr, *fixture_name = nullptr, *tool_name = nullptr, *mode = nullptr,
             *known_path = nullptr, *set_text = nullptr, *part_text = nullptr;
  unsigned jobs = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string opt = argv[i];
    const char *value = argv[i + 1];
    if (opt == "--bin")
      bin = value;
    else if (opt == "--fixture")
      fixture_name = value;
    else if (opt == "--tool")
      tool_name = value;
    else if (opt == "--mode")
      mode = value;
    else if (opt == "--known")
      known_path = value;
    else if (opt == "--set")
      set_text = value;
    else if (opt == "--part")
      part_text = value;
    else if (opt == "--jobs")
      jobs = unsigned(std::clamp(std::atoi(value), 1, 64));
    else
      return usage();
  }
  if (argc % 2 == 0 || !bin || !fixture_name || !tool_name || !mode) return usage();
  const Fixture *fixture = nullptr;
  for (const Fixture &f : kFixtures)
    if (std::strcmp(f.name, fixture_name) == 0) fixture = &f;
  const Tool *tool = nullptr;
  for (const Tool &t : kTools)
    if (std::strcmp(t.name, tool_name) == 0) tool = &t;
  bool prefixes = std::strcmp(mode, "prefixes") == 0;
  if (!fixture || !tool || (!prefixes && std::strcmp(mode, "fields") != 0)) return usage();
  if (tool->linker && fixture->partner_refs.size() != 2) return usage();
  // --set N runs only the tool's Nth option set.
  std::vector<std::vector<std::string>> option_sets = tool->option_sets;
  if (set_text != nullptr) {
    size_t n = size_t(std::atoi(set_text));
    if (n >= option_sets.size()) return usage();
    option_sets = {option_sets[n]};
  }
  // Absolute: the linker runs in a directory of its own.
  std::string exe = (std::filesystem::absolute(bin) / tool->name).string();
  if (access(exe.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "corrupt_run: %s is not built\n", exe.c_str());
    return 2;
  }
  const char *allow = std::getenv("CORRUPT_ALLOW_KNOWN");
  bool allow_known = allow != nullptr && std::strcmp(allow, "1") == 0;
  std::set<std::string> known = read_known(known_path);

  ElfImage image = fixture->make(prefixes);
  std::vector<Variant> variants = fixture->coff ? coff_variants(image.bytes, prefixes)
                                  : prefixes    ? prefix_variants(image.bytes)
                                                : field_variants(image.bytes);
  if (part_text != nullptr) {
    unsigned part = 0, parts = 0;
    if (std::sscanf(part_text, "%u/%u", &part, &parts) != 2 || parts == 0 || part == 0 ||
        part > parts)
      return usage();
    size_t first = variants.size() * (part - 1) / parts, last = variants.size() * part / parts;
    variants = std::vector<Variant>(variants.begin() + long(first), variants.begin() + long(last));
  }

  char dir_template[] = "/tmp/corrupt_run-XXXXXX";
  if (mkdtemp(dir_template) == nullptr) {
    std::perror("corrupt_run: mkdtemp");
    return 2;
  }
  const std::string dir = dir_template;
  std::vector<std::string> paths;
  for (size_t i = 0; i < variants.size(); ++i) {
    paths.push_back(dir + "/v" + std::to_string(i) + ".o");
    std::ofstream(paths.back(), std::ios::binary)
        .write(reinterpret_cast<const char *>(variants[i].bytes.data()),
               std::streamsize(variants[i].bytes.size()));
  }

  if (tool->linker) {
    ElfImage partner = make_partner(*fixture);
    write_file(dir + "/partner.o", partner.bytes.data(), partner.bytes.size());
    write_file(dir + "/tiny.ld", kTinyScript, sizeof kTinyScript - 1);
  }

  auto started = std::chrono::steady_clock::now();
  size_t runs = 0, failures = 0, tolerated = 0;
  for (auto options : option_sets) {
    std::string command;
    for (std::string &word : options) {
      bool shared_file = word[0] == '%';
      if (shared_file) word = word.substr(1);
      command += " " + word;
      if (shared_file) word = dir + "/" + word;
    }
    command = tool->name + command;
    auto report = [&](const std::string &label, const std::string &what) {
      std::string key = std::string(fixture->name) + " | " + command + " | " + label;
      bool is_known = known.count(key) != 0;
      std::printf("%s %s | %s\n", is_known && allow_known ? "KNOWN" : "FAIL", key.c_str(),
                  what.c_str());
      (is_known && allow_known ? tolerated : failures)++;
    };
    // Runs copies [first, last) together; on failure halves the range until
    // each culprit stands alone.  A tool may end early on a fatal error and
    // leave later copies unread: those after the last copy it names in its
    // output go round again.  Returns whether the range passed.
    std::function<bool(size_t, size_t)> check = [&](size_t first, size_t last) {
      std::vector<std::string> args = options;
      args.insert(args.end(), paths.begin() + long(first), paths.begin() + long(last));
      ++runs;
      Outcome outcome = run(exe, args, last - first);
      if (outcome.ok) {
        if (last - first == 1) return true;
        size_t next = last;
        while (next > first && outcome.output.find(paths[next - 1]) == std::string::npos) --next;
        if (next == last) return true;
        if (next > first) return check(next, last);
        size_t middle = first + (last - first) / 2;  // names none: read in halves
        bool left = check(first, middle);
        return check(middle, last) && left;
      }
      if (last - first == 1) {
        report(variants[first].label, outcome.what);
        return false;
      }
      size_t middle = first + (last - first) / 2;
      bool left = check(first, middle);
      bool right = check(middle, last);
      if (left && right)
        report(variants[first].label + " .. " + variants[last - 1].label,
               "fails only when these copies go to one run together: " + outcome.what);
      return false;
    };
    if (!tool->linker) {
      for (size_t first = 0; first < variants.size(); first += kBatch)
        check(first, std::min(variants.size(), first + kBatch));
      continue;
    }
    // The linker: one copy per run, each writing "out" in an empty
    // directory of its own, several runs at a time.
    for (size_t first = 0; first < variants.size(); first += kLinkChunk) {
      size_t last = std::min(variants.size(), first + kLinkChunk);
      std::vector<Invocation> links;
      for (size_t i = first; i < last; ++i) {
        std::string run_dir = dir + "/run" + std::to_string(i - first);
        std::filesystem::create_directory(run_dir);
        std::vector<std::string> args{"-o", "out", paths[i]};
        args.insert(args.end(), options.begin(), options.end());
        links.push_back({args, run_dir, 1});
      }
      runs += links.size();
      std::vector<Outcome> outcomes = run_all(exe, links, jobs);
      for (size_t i = first; i < last; ++i) {
        const Outcome &outcome = outcomes[i - first];
        std::string what = outcome.ok ? link_verdict(outcome, links[i - first].dir) : outcome.what;
        if (!what.empty()) report(variants[i].label, what);
        std::filesystem::remove_all(links[i - first].dir);
      }
    }
  }
  std::filesystem::remove_all(dir);
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::string also = tolerated != 0 ? ", " + std::to_string(tolerated) + " known" : "";
  std::printf("%s %s %s: %zu copies, %zu option sets, %zu runs in %.1f s: %zu failures%s\n",
              fixture->name, tool->name, mode, variants.size(), option_sets.size(), runs, seconds,
              failures, also.c_str());
  return failures == 0 ? 0 : 1;
}
