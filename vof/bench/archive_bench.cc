// Archive throughput: writes an archive of 1,000 small SPARC objects with
// its symbol index, then re-reads it (recognise, walk every member and
// identify it as an object), and prints members per second for each half.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "vof/vof.h"

namespace {

// Measures how fast the library writes and re-reads an archive of generated objects. main creates
// the object files once, outside the timed part, then runs write_archive and read_archive in turn
// on the same path and keeps the best rate of each. The member count returned by the reader
// doubles as a check on the writer. The files live in a temporary directory that is removed at the
// end.
constexpr int member_count = 1000;
constexpr int symbols_per_member = 8;
constexpr int rounds = 5;

using clock_type = std::chrono::steady_clock;

std::string object_bytes(int index) {
  testsupport::ElfBuilder b;
  // One 4-byte word per symbol keeps every symbol inside the section: the eighth sits at offset 28
  // of 32.
  std::vector<uint32_t> words(symbols_per_member, 0x01000000);
  int text = b.add_progbits(".text", 0x6, testsupport::ElfBuilder::words(words));
  for (int s = 0; s < symbols_per_member; ++s)
    b.add_symbol({"function_" + std::to_string(index) + "_" + std::to_string(s), uint32_t(4 * s), 4,
                  1, 2, 0, uint16_t(text)});
  return b.build().as_string();
}

bool write_archive(const std::string &path, const std::vector<std::string> &members) {
  std::vector<vof *> opened;
  for (const std::string &m : members) {
    vof *file = vof_open_for_reading(m.c_str(), nullptr);
    if (!file) return false;
    // The archive writer follows next_member, so the members are chained in opening order. The
    // list must not be empty, because its front is used below.
    if (!opened.empty()) opened.back()->next_member = file;
    opened.push_back(file);
  }
  vof *out = vof_openw(path.c_str(), "elf32-sparc");
  bool ok = out && vof_assign_format(out, vof_archive) &&
            vof_set_archive_first_member(out, opened.front());
  if (out) {
    // Set before the close, which is when the archive gets written. Deterministic output also
    // skips the index date check, so no round pays for retries.
    out->flags |= DETERMINISTIC;
    out->has_symbol_map = 1;
    ok = ok && vof_close_file(out);
  }
  // Members are closed only after the output, since their contents are copied while it closes.
  for (vof *file : opened) vof_close_without_writing(file);
  return ok;
}

// Members seen, or -1 on failure.
int read_archive(const std::string &path) {
  vof *archive = vof_open_for_reading(path.c_str(), nullptr);
  if (!archive || !vof_test_format(archive, vof_archive)) return -1;
  int seen = 0;
  vof *previous = nullptr;
  for (vof *m = vof_next_archive_member(archive, nullptr); m;
       m = vof_next_archive_member(archive, m)) {
    if (!vof_test_format(m, vof_object)) return -1;
    // The current member is needed to find the next one, so closing lags one step behind and at
    // most two members are open.
    if (previous) vof_close_without_writing(previous);
    previous = m;
    ++seen;
  }
  if (previous) vof_close_without_writing(previous);
  vof_close_without_writing(archive);
  return seen;
}

// For example, 1,000 members in 0.25 seconds give 4,000.
double rate(int members, clock_type::duration elapsed) {
  return members / std::chrono::duration<double>(elapsed).count();
}

}  // namespace

int main() {
  std::string dir = "/tmp/vof-archive-bench-XXXXXX";
  // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
  if (!mkdtemp(dir.data())) {
    perror("mkdtemp");
    return 1;
  }
  std::vector<std::string> members;
  for (int i = 0; i < member_count; ++i) {
    std::string path = dir + "/member_" + std::to_string(i) + ".o";
    std::string bytes = object_bytes(i);
    FILE *f = fopen(path.c_str(), "wb");
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) return 1;
    fclose(f);
    members.push_back(path);
  }
  std::string archive = dir + "/bench.a";

  double best_write = 0, best_read = 0;
  for (int round = 0; round < rounds; ++round) {
    auto start = clock_type::now();
    if (!write_archive(archive, members)) {
      fprintf(stderr, "writing failed: %s\n", vof_error_text(vof_last_error()));
      return 1;
    }
    auto written = clock_type::now();
    // Catches both the -1 of a failure and a walk that ended early.
    if (read_archive(archive) != member_count) {
      fprintf(stderr, "reading failed: %s\n", vof_error_text(vof_last_error()));
      return 1;
    }
    auto read = clock_type::now();
    // Taking the fastest round reduces the effect of other load on the machine.
    best_write = std::max(best_write, rate(member_count, written - start));
    best_read = std::max(best_read, rate(member_count, read - written));
  }
  struct stat st;
  stat(archive.c_str(), &st);
  printf("archive of %d members, %d symbols each, %lld bytes\n", member_count, symbols_per_member,
         static_cast<long long>(st.st_size));
  printf("write with index: %.0f members per second\n", best_write);
  printf("re-read and identify: %.0f members per second\n", best_read);

  // FTW_DEPTH visits a directory after its contents, so it is empty when remove reaches it;
  // FTW_PHYS keeps the walk from following symbolic links.
  nftw(
      dir.c_str(), [](const char *p, const struct stat *, int, struct FTW *) { return remove(p); },
      16, FTW_DEPTH | FTW_PHYS);
  return 0;
}
