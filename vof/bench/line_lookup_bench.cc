// Source-line lookup throughput: builds a SPARC executable of about 2 MB
// (100 compilation units of 200 functions each, every function with four
// line rows and a symbol), then asks the nearest-line query for 100,000
// pseudo-random code addresses, as lokat or the debugger would.  Prints the
// cost of the first query (which reads the debug information) and lookups
// per second over the rest, best of 5 rounds.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "vof/vof.h"

namespace {

// With 200 functions of 64 bytes in each unit, the counts give 100 * 200 * 64 = 1,280,000 bytes of
// .text.
constexpr int kUnits = 100;
constexpr int kFunctionsPerUnit = 200;
// Four line rows of 16 bytes each. The opcodes in add_line_program have the 16 built in, so a
// change here alone would leave gaps or overlaps in the line table.
constexpr uint32_t kFunctionSize = 64;
constexpr uint32_t kTextAddress = 0x40000000;
constexpr int kLookups = 100000;
constexpr int kRounds = 5;

using clock_type = std::chrono::steady_clock;

class writer {
 public:
  writer &u8(uint64_t v) { return put(v, 1); }
  writer &u16(uint64_t v) { return put(v, 2); }
  writer &u32(uint64_t v) { return put(v, 4); }
  // Seven bits at a time, lowest first, with the top bit set while more follow: 300 becomes 0xac
  // 0x02. The loop tests at the end so that zero still yields one byte.
  writer &uleb(uint64_t v) {
    do {
      uint8_t b = v & 0x7f;
      v >>= 7;
      bytes.push_back(uint8_t(b | (v != 0 ? 0x80 : 0)));
    } while (v != 0);
    return *this;
  }
  writer &str(const std::string &s) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
    return *this;
  }
  // Fills in a length that was appended as zero before its value was known. The four bytes at `at`
  // must already exist.
  void patch32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
  }
  std::vector<uint8_t> bytes;

 private:
  writer &put(uint64_t v, int n) {
    // Most significant byte first, as SPARC expects; bits above the n bytes are dropped.
    for (int i = n - 1; i >= 0; --i) bytes.push_back(uint8_t(v >> (8 * i)));
    return *this;
  }
};

std::string function_name(int unit, int function) {
  return "fn_" + std::to_string(unit) + "_" + std::to_string(function);
}

// One unit's line program: a sequence over its functions, four rows each,
// written with special opcodes as compilers do.
void add_line_program(writer &line, int unit, uint32_t low) {
  size_t start = line.bytes.size();
  // Unit length, left zero until the end of the program is known, then DWARF version 4.
  line.u32(0).u16(4);
  size_t header_length = line.bytes.size();
  line.u32(0);
  // Instruction length 4, one operation per instruction, line base -5, line range 14, first
  // special opcode 13. The special opcodes below are computed from these values and must change
  // with them.
  line.u8(4).u8(1).u8(1).u8(uint8_t(-5)).u8(14).u8(13);
  // Operand counts of standard opcodes 1 to 12, one fewer than the first special opcode.
  for (uint8_t n : {0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1}) line.u8(n);
  line.u8(0);  // no directories
  line.str("unit_" + std::to_string(unit) + ".c").uleb(0).uleb(0).uleb(0).u8(0);
  // A length does not count its own four bytes, hence the 4 taken off here and in the other
  // patches.
  line.patch32(header_length, uint32_t(line.bytes.size() - header_length - 4));
  line.u8(0).uleb(5).u8(2).u32(low);  // set_address
  line.u8(3).uleb(9).u8(1);           // line 10, copy
  for (int f = 0; f < kFunctionsPerUnit; ++f) {
    // Opcode 13 + 8 + 56 = 77. A reader takes off 13 to get 64: 64 / 14 = 4 instructions, or 16
    // bytes, and 64 % 14 - 5 = 3 lines. With the three single-line steps below, each function
    // spans 6 lines.
    if (f != 0) line.u8(13 + (3 + 5) + 14 * 4);  // next function: +16 bytes, +3 lines
    for (int r = 1; r < 4; ++r) line.u8(13 + (1 + 5) + 14 * 4);  // +16 bytes, +1 line
  }
  // The last row starts 16 bytes before the end of the unit, and 4 instructions of 4 bytes close
  // that distance. Without this the final row would cover no addresses.
  line.u8(2).uleb(4);        // to the end of the last function
  line.u8(0).uleb(1).u8(1);  // end_sequence
  line.patch32(start, uint32_t(line.bytes.size() - start - 4));
}

std::string build_object() {
  writer abbrev, info, line;
  abbrev.uleb(1).uleb(0x11).u8(1);  // compile unit
  // Name, line-table offset, language, directory, low address and size. The unit entry below
  // writes its values in just this order, since .debug_info carries no tags of its own to check
  // against.
  for (auto [name, form] : {std::pair{0x03, 0x08},
                            {0x10, 0x06},
                            {0x13, 0x0b},
                            {0x1b, 0x08},
                            {0x11, 0x01},
                            {0x12, 0x06}})
    abbrev.uleb(uint64_t(name)).uleb(uint64_t(form));
  abbrev.uleb(0).uleb(0);
  abbrev.uleb(2).uleb(0x2e).u8(0);  // subprogram
  for (auto [name, form] :
       {std::pair{0x03, 0x08}, {0x11, 0x01}, {0x12, 0x06}, {0x3a, 0x0b}, {0x3b, 0x05}})
    abbrev.uleb(uint64_t(name)).uleb(uint64_t(form));
  // Two zeros end the attribute list and the third ends the whole abbreviation table.
  abbrev.uleb(0).uleb(0).uleb(0);

  testsupport::ElfBuilder b(true, 2, 2);
  const uint32_t text_size = kUnits * kFunctionsPerUnit * kFunctionSize;
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;
  text.addr = kTextAddress;
  text.data.assign(text_size, 0);
  b.add_section(text);

  for (int u = 0; u < kUnits; ++u) {
    uint32_t low = kTextAddress + uint32_t(u) * kFunctionsPerUnit * kFunctionSize;
    // Taken before the program is appended, so it is where this unit's line program starts within
    // .debug_line.
    uint32_t line_offset = uint32_t(line.bytes.size());
    add_line_program(line, u, low);
    size_t start = info.bytes.size();
    // The abbreviation offset is 0 for each unit because they share one table.
    info.u32(0).u16(4).u32(0).u8(4);
    info.uleb(1).str("unit_" + std::to_string(u) + ".c").u32(line_offset).u8(0x0c).str("/bench");
    info.u32(low).u32(kFunctionsPerUnit * kFunctionSize);
    for (int f = 0; f < kFunctionsPerUnit; ++f) {
      uint32_t address = low + uint32_t(f) * kFunctionSize;
      info.uleb(2).str(function_name(u, f)).u32(address).u32(kFunctionSize).u8(1);
      info.u16(uint64_t(10 + 6 * f));
      b.add_symbol({function_name(u, f), address, kFunctionSize, 1, 2, 0, 1});
    }
    // A null entry closes the list of children that the compile unit's abbreviation announces.
    info.u8(0);
    info.patch32(start, uint32_t(info.bytes.size() - start - 4));
  }
  b.add_progbits(".debug_info", 0, info.bytes, 1);
  b.add_progbits(".debug_abbrev", 0, abbrev.bytes, 1);
  b.add_progbits(".debug_line", 0, line.bytes, 1);
  return b.build().as_string();
}

struct opened {
  vof *file = nullptr;
  std::vector<asymbol *> symbols;
};

bool open_object(const char *path, opened *out) {
  out->file = vof_open_for_reading(path, nullptr);
  if (out->file == nullptr || !vof_test_format(out->file, vof_object)) return false;
  int64_t bytes = vof_symtab_size(out->file);
  if (bytes < 0) return false;
  // The size is in bytes, so it is divided into pointers; one extra null slot is added. A file
  // without symbols fails at the read below, which must return more than zero.
  out->symbols.assign(size_t(bytes) / sizeof(asymbol *) + 1, nullptr);
  return vof_read_symtab(out->file, out->symbols.data()) > 0;
}

// Asks for `count` addresses; returns how many had a line.
int look_up(opened &o, vof_section *text, uint32_t *seed, int count) {
  int found = 0;
  for (int i = 0; i < count; ++i) {
    *seed = *seed * 1103515245u + 12345u;
    vof_vma offset = (*seed >> 4) % text->size;
    const char *file = nullptr, *function = nullptr;
    unsigned line = 0, discriminator = 0;
    if (vof_nearest_line(o.file, o.symbols.data(), text, offset, &file, &function, &line,
                         &discriminator) &&
        line != 0)
      ++found;
  }
  return found;
}

}  // namespace

int main() {
  vof_library_init();
  std::string bytes = build_object();
  char path[] = "/tmp/line_lookup_bench-XXXXXX";
  int fd = mkstemp(path);
  if (fd < 0 || write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
    std::fprintf(stderr, "cannot write %s\n", path);
    return 1;
  }
  close(fd);
  std::printf("object: %zu bytes, %d units, %d functions\n", bytes.size(), kUnits,
              kUnits * kFunctionsPerUnit);

  double best_first = 1e9, best_rate = 0;
  int status = 0;
  for (int round = 0; round < kRounds && status == 0; ++round) {
    opened o;
    // Opening the file anew each round makes the next first query read the debug information
    // again.
    if (!open_object(path, &o)) {
      std::fprintf(stderr, "cannot open %s\n", path);
      status = 1;
      break;
    }
    vof_section *text = vof_section_by_name(o.file, ".text");
    // The same seed each round gives the same addresses, so rounds are comparable.
    uint32_t seed = 1;
    auto t0 = clock_type::now();
    look_up(o, text, &seed, 1);
    auto t1 = clock_type::now();
    int found = look_up(o, text, &seed, kLookups);
    auto t2 = clock_type::now();
    // The rows cover .text without gaps, so a single miss means a wrong lookup and spoils the
    // measurement.
    if (found != kLookups) {
      std::fprintf(stderr, "only %d of %d addresses had a line\n", found, kLookups);
      status = 1;
    }
    best_first = std::min(best_first, std::chrono::duration<double>(t1 - t0).count());
    best_rate = std::max(best_rate, kLookups / std::chrono::duration<double>(t2 - t1).count());
    static_cast<void>(vof_close_file(o.file));
  }
  unlink(path);
  std::printf("first lookup (reads the debug information): %.1f ms\n", best_first * 1e3);
  std::printf("lookups: %.0f per second (best of %d rounds of %d)\n", best_rate, kRounds, kLookups);
  return status;
}
