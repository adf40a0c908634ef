// Profile data files: the tagged layout ("gmon" magic, histogram, arc and
// block-count records) and the BSD layouts, read whole into memory and
// walked with the bounded cursor, summed into the run, and the summary
// file written back through a temporary beside it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "libmoru/signal_cleanup.h"
#include "libtools/tool_base.h"
#include "libtools/tool_report.h"
#include "sampo/sampo.h"
#include "vof/arch.h"
#include "vof/support/bytes.h"

namespace sampo {

namespace {

// The word after the sample size that marks the longer BSD header, the one with a clock rate;
// write_bsd puts out the same value.
constexpr uint32_t kBsd44Version = 0x51879;
// Four bytes of magic, four of version and twelve of filler. It also serves as the least size of
// any profile file, whatever its layout.
constexpr size_t kTaggedHeader = 20;

int profile_pointer_size(sampo_run &run) {
  int bits = vof_arch_size(run.exe);
  // The architecture's size comes first and the address width is used only when that gives
  // nothing. Results other than 32 or 64 bits end the program, since addresses in these files take
  // 4 or 8 bytes.
  if (bits <= 0) bits = int(vof_address_bits(run.exe));
  if (bits == 32) return 4;
  if (bits == 64) return 8;
  fatal("%s: address size has unexpected value of %u\n", program_name, unsigned(bits / 8));
}

// Reads one address of the executable's size; false when the bytes ran out.
bool profile_read_address(sampo_run &run, vof_cursor &in, address *out) {
  int size = profile_pointer_size(run);
  // Tested before reading, so a failure consumes nothing and leaves *out alone.
  if (!in.has(size_t(size))) return false;
  if (size == 4) {
    // On targets that sign-extend addresses, 0x80001000 becomes 0xffffffff80001000 in a 64-bit
    // address, so that it can match the executable's own symbol addresses; elsewhere the upper
    // bits stay zero.
    uint32_t v = in.u32();
    *out = vof_sign_extends_vma(run.exe) ? address(int64_t(int32_t(v))) : address(v);
  } else {
    *out = in.u64();
  }
  return true;
}

bool profile_read_u32(vof_cursor &in, uint32_t *out) {
  if (!in.has(4)) return false;
  *out = in.u32();
  return true;
}

// A device or pipe has no size to trust and may never end (/dev/zero):
// what is read from one stops here.
constexpr size_t kMaxUnsizedInput = size_t(1) << 26;

std::vector<uint8_t> read_whole_file(const char *name) {
  int fd = std::strcmp(name, "-") == 0 ? 0 : open(name, O_RDONLY);
  if (fd < 0) fatal("%s: %s\n", name, std::strerror(errno));
  struct stat st;
  // A failed fstat counts as not regular, so the size limit then applies as well.
  bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  std::vector<uint8_t> bytes;
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0) {
      // A read broken off by a signal has lost nothing and is simply repeated.
      if (errno == EINTR) continue;
      fatal("%s: %s\n", name, std::strerror(errno));
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), buf, buf + n);
    // Checked after each chunk is added, so the buffer may pass the limit by up to one 64 KiB
    // chunk before the program stops. Regular files have no limit here.
    if (!regular && bytes.size() > kMaxUnsizedInput)
      fatal("%s: %s: too large (more than %zu bytes from a device or pipe)\n", program_name, name,
            kMaxUnsizedInput);
  }
  // Descriptor 0 is standard input, which was not opened here and stays open.
  if (fd != 0) close(fd);
  return bytes;
}

[[noreturn]] void unexpected_end(const char *name) {
  fatal("%s: %s: unexpected end of file\n", program_name, name);
}

// Checks the whole record header against the run and against the bytes left before it allocates or
// adds anything; then the samples go into a matching histogram or a new one.
void hist_read_rec(sampo_run &run, vof_cursor &in, const char *name) {
  address low = 0, high = 0;
  uint32_t n = 0, rate = 0;
  // The operands of || run from left to right, which is the order of the fields in the file. The
  // last test covers the 15 bytes of the dimension and the one of its abbreviation.
  if (!profile_read_address(run, in, &low) || !profile_read_address(run, in, &high) ||
      !profile_read_u32(in, &n) || !profile_read_u32(in, &rate) || !in.has(16))
    unexpected_end(name);
  // One byte more than is read, so a name that fills its field still ends in a NUL.
  char dimension[16] = {};
  in.copy(dimension, 15);
  char abbrev = char(in.u8());
  if (high < low)
    fatal("%s: file '%s' does not appear to be in gmon.out format\n", program_name, name);
  // The number of two-byte units per bin: a range of 0x100 bytes with 64 bins gives 128 / 64, or
  // 2. An empty histogram gets 0 rather than a division by zero.
  double scale = n == 0 ? 0.0 : double((high - low) / 2) / double(n);
  if (run.debugging(SAMPLEDEBUG))
    std::printf("[hist_read_rec] n_lowpc 0x%lx n_highpc 0x%lx ncnt %u\n", (unsigned long)low,
                (unsigned long)high, n);
  // The first record, of whichever file, sets the units and scale for the run, and later ones must
  // agree with them.
  if (run.histograms.empty()) {
    run.hist_scale = scale;
    run.clock_rate = long(rate);
    std::memcpy(run.hist_dimension, dimension, sizeof dimension);
    run.hist_dimension_abbrev = abbrev;
  } else {
    if (std::strncmp(run.hist_dimension, dimension, 15) != 0)
      fatal("%s: dimension unit changed between histogram records\n%s: from '%s'\n%s: to '%s'\n",
            program_name, program_name, run.hist_dimension, program_name, dimension);
    if (run.hist_dimension_abbrev != abbrev)
      fatal(
          "%s: dimension abbreviation changed between histogram records\n%s: from '%c'\n"
          "%s: to '%c'\n",
          program_name, program_name, run.hist_dimension_abbrev, program_name, abbrev);
    // Scales are quotients of doubles, so they are compared with a small tolerance and not for
    // equality.
    if (std::fabs(run.hist_scale - scale) > 0.000001)
      fatal("%s: different scales in histogram records", program_name);
  }
  histogram *record = nullptr;
  for (histogram &h : run.histograms) {
    if (h.lowpc == low && h.highpc == high) {
      // Same range, other bin count: the scales differ.
      if (h.num_bins != n) fatal("%s: different scales in histogram records", program_name);
      // A record with the same range is added to, not duplicated; this is how several files of the
      // same program are summed.
      record = &h;
    }
  }
  // The counts are bounded by the bytes left before anything is allocated.
  if (size_t(n) > in.remaining() / 2)
    fatal("%s: %s: unexpected EOF after reading %u of %u samples\n", program_name, name,
          unsigned(in.remaining() / 2), n);
  // Other ranges may touch but not overlap: 0x1000 to 0x2000 and 0x2000 to 0x3000 pass, as the
  // larger start is not below the smaller end. The bounds check above has already limited the size
  // allocated here.
  if (record == nullptr) {
    for (const histogram &h : run.histograms)
      if (std::max(h.lowpc, low) < std::min(h.highpc, high))
        fatal("%s: overlapping histogram records\n", program_name);
    run.histograms.push_back({low, high, n, std::vector<int32_t>(n, 0)});
    record = &run.histograms.back();
  }
  for (uint32_t i = 0; i < n; ++i) {
    uint16_t count = in.u16();
    // The file holds 16-bit counts but the sums are kept in 32 bits, so adding up files can pass
    // 65535; clipping happens only on writing.
    record->sample[i] += count;
    if (run.debugging(SAMPLEDEBUG))
      std::printf("[hist_read_rec] 0x%lx: %u\n",
                  (unsigned long)(low + address(double(i) * double(high - low) / n)), count);
  }
}

// The count takes four bytes here even when addresses take eight, unlike in the BSD layout. Calls
// are only tallied; the arcs are made after the whole file has been read.
void cg_read_rec(sampo_run &run, vof_cursor &in, const char *name) {
  address from = 0, self = 0;
  uint32_t count = 0;
  if (!profile_read_address(run, in, &from) || !profile_read_address(run, in, &self) ||
      !profile_read_u32(in, &count))
    unexpected_end(name);
  if (run.debugging(SAMPLEDEBUG))
    std::printf("[cg_read_rec] frompc 0x%lx selfpc 0x%lx count %lu\n", (unsigned long)from,
                (unsigned long)self, (unsigned long)count);
  cg_tally(run, from, self, count);
}

void add_block_count(sampo_run &run, address addr, unsigned long count) {
  profile_symbol *sym = sym_lookup(run, run.symtab, addr);
  // Printed before the null test, so addresses without a symbol show up in the trace too.
  if (run.debugging(BBDEBUG))
    std::printf("[bb_read_rec] 0x%lx->0x%lx (%s:%d) cnt=%lu\n", (unsigned long)addr,
                (unsigned long)(sym ? sym->addr : 0),
                sym && sym->file ? sym->file->name.c_str() : "<unknown>", sym ? sym->line : 0,
                count);
  if (sym == nullptr) return;
  // Only symbols that receive a count get a block record; for the others the pointer stays null.
  if (sym->blocks == nullptr) sym->blocks = &run.block_store.emplace_back();
  block_counts &b = *sym->blocks;
  for (int i = 0; i < kBlockSlots; ++i) {
    // Address 0 marks a free slot. Slots fill from the front without gaps, which lets write_tagged
    // stop at the first empty one. A known address adds to its slot, and one that finds all slots
    // taken by others is not counted.
    if (b.addr[i] == 0 || b.addr[i] == addr) {
      b.addr[i] = addr;
      b.calls[i] += count;
      return;
    }
  }
}

// Handles two layouts: version 0 has a string before its entries and puts names and a line number
// in each, while version 1 has plain pairs of address and count.
void bb_read_rec(sampo_run &run, vof_cursor &in, const char *name) {
  uint32_t count = 0;
  if (!profile_read_u32(in, &count)) unexpected_end(name);
  bool v0 = run.profile_version == 0;
  if (v0) {
    in.cstr();
    if (in.failed()) unexpected_end(name);
  }
  size_t asize = size_t(profile_pointer_size(run));
  // The least an entry can take. In version 0 that is 22 bytes: two 8-byte numbers, two empty
  // strings of one NUL each and a 4-byte line. In version 1 it is two addresses' worth.
  size_t min_entry = v0 ? 8 + 8 + 1 + 1 + 4 : 2 * asize;
  // Rejects an impossible count before the loop: with 100 bytes left and 8-byte entries, at most
  // 12 fit, so a count of 20 stops here.
  if (size_t(count) > in.remaining() / min_entry) unexpected_end(name);
  // Warns once per run. The entries are still read afterwards, because the cursor has to reach the
  // next tag.
  if (!run.line_granularity && !run.bb_warning_given) {
    run.bb_warning_given = true;
    warn("%s: warning: ignoring basic-block exec counts (use -l or --line)\n", program_name);
  }
  bool host_big = std::endian::native == std::endian::big;
  for (uint32_t i = 0; i < count; ++i) {
    address addr = 0;
    uint64_t n = 0;
    if (v0) {
      // Version 0 entries are read in the byte order of the host, not of the executable. The old
      // order is put back after each entry, as the records that follow depend on it.
      bool file_big = in.big_endian();
      in.set_big_endian(host_big);
      // Version 0 stores the count before the address; version 1 has them the other way round.
      n = in.u64();
      addr = in.u64();
      // Both strings and the line number are passed over, since the symbol is found by address.
      in.cstr();
      in.cstr();
      in.u32();
      in.set_big_endian(file_big);
    } else {
      if (!profile_read_address(run, in, &addr)) unexpected_end(name);
      n = asize == 4 ? in.u32() : in.u64();
    }
    // One test covers all the reads of the entry, before its values are used.
    if (in.failed()) unexpected_end(name);
    if (run.line_granularity) add_block_count(run, addr, (unsigned long)n);
  }
}

void print_file_info(sampo_run &run, const char *name, int version, int hist, int cg, int bb) {
  std::printf("File `%s' (version %d) contains:\n", name, version);
  std::printf(hist == 1 ? "\t%d histogram record\n" : "\t%d histogram records\n", hist);
  std::printf(cg == 1 ? "\t%d call-graph record\n" : "\t%d call-graph records\n", cg);
  std::printf(bb == 1 ? "\t%d basic-block count record\n" : "\t%d basic-block count records\n", bb);
  run.first_output = false;
}

void read_bsd(sampo_run &run, vof_cursor &in, const char *name, int *hist_records,
              int *cg_records) {
  // This layout has no tags to say what it holds, so both parts are marked present even if they
  // turn out empty.
  run.data_present = HIST_PRESENT | CG_PRESENT;
  int asize = profile_pointer_size(run);
  address low = 0, high = 0;
  uint32_t ncnt = 0, version = 0;
  in.seek(0);
  if (!profile_read_address(run, in, &low) || !profile_read_address(run, in, &high) ||
      !profile_read_u32(in, &ncnt) || !profile_read_u32(in, &version))
    fatal("%s: file too short to be a gmon file\n", name);
  // The short header is two addresses and the sample size: 4 + 4 + 4, or 8 + 8 + 4. The version
  // word read above is then already part of the samples, and the seek to the header's end below
  // takes the cursor back to it.
  size_t header = asize == 4 ? 12 : 20;
  if (version == kBsd44Version) {
    uint32_t rate = 0;
    if (!profile_read_u32(in, &rate)) fatal("%s: file too short to be a gmon file\n", name);
    // Only the first file sets the rate. Samples taken at different rates cannot be added up, so a
    // different one is fatal.
    if (run.histograms.empty())
      run.clock_rate = long(rate);
    else if (long(rate) != run.clock_rate)
      fatal("%s: profiling rate incompatible with first gmon file\n", program_name);
    // Adds the version, the rate and twelve bytes of filler to the short header: 12 + 20 is 32,
    // and 20 + 20 is 40.
    header = asize == 4 ? 32 : 40;
  } else if (run.file_format == FF_BSD44) {
    fatal("%s: file `%s' has bad magic cookie\n", program_name, name);
  }
  if (run.debugging(SAMPLEDEBUG))
    std::printf("[gmon_out_read] lowpc 0x%lx highpc 0x%lx ncnt %d\n", (unsigned long)low,
                (unsigned long)high, int(ncnt));
  // The size field counts the header as well, so a smaller value would make the subtraction below
  // wrap.
  if (ncnt < header || high < low)
    fatal("%s: file '%s' does not appear to be in gmon.out format\n", program_name, name);
  // Two bytes per bin: a size of 1056 with a 32-byte header gives 512 bins.
  unsigned bins = unsigned((ncnt - header) / 2);
  if (run.debugging(SAMPLEDEBUG))
    std::printf("[gmon_out_read] samp_bytes %d hist_num_bins %d\n", int(ncnt - header), int(bins));
  in.seek(header);
  // A BSD file holds a single histogram, so the first file creates it and each later one must have
  // the same range and number of bins.
  if (run.histograms.empty()) {
    if (size_t(bins) > in.remaining() / 2)
      fatal("%s: unexpected EOF after reading %d/%d bins\n", name, int(in.remaining() / 2),
            int(bins));
    run.histograms.push_back({low, high, bins, std::vector<int32_t>(bins, 0)});
    run.hist_scale = bins == 0 ? 0.0 : double((high - low) / 2) / double(bins);
  } else {
    const histogram &h = run.histograms.front();
    if (h.lowpc != low || h.highpc != high || h.num_bins != bins)
      fatal("%s: incompatible with first gmon file\n", name);
    if (size_t(bins) > in.remaining() / 2)
      fatal("%s: unexpected EOF after reading %d/%d bins\n", name, int(in.remaining() / 2),
            int(bins));
  }
  histogram &h = run.histograms.front();
  // Both branches above have made sure that all the samples are there.
  for (unsigned i = 0; i < bins; ++i) h.sample[i] += in.u16();
  *hist_records = bins != 0 ? 1 : 0;
  size_t count_size = asize == 4 ? 4 : 8;
  // No arc count is stored, so arcs are read while a full entry is left, 12 bytes or 24; a shorter
  // tail is ignored. The test also means the address reads below cannot fail, hence their dropped
  // results.
  while (in.remaining() >= 2 * size_t(asize) + count_size) {
    address from = 0, self = 0;
    (void)profile_read_address(run, in, &from);
    (void)profile_read_address(run, in, &self);
    unsigned long count = count_size == 4 ? in.u32() : (unsigned long)in.u64();
    if (run.debugging(SAMPLEDEBUG))
      std::printf("[gmon_out_read] frompc 0x%lx selfpc 0x%lx count %lu\n", (unsigned long)from,
                  (unsigned long)self, count);
    cg_tally(run, from, self, count);
    ++*cg_records;
  }
  // The short header has no rate, so the system's is used. If that is unknown too, a rate of 1
  // makes each tick count as one second, and the warning tells the user so.
  if (run.clock_rate == 0) {
    run.clock_rate = profiling_clock_rate();
    if (run.clock_rate == 0) {
      run.clock_rate = 1;
      warn("time is in ticks, not seconds\n");
    }
  }
}

}  // namespace

void gmon_out_read(sampo_run &run, const char *name) {
  gmon_bytes_read(run, name, read_whole_file(name));
}

void gmon_bytes_read(sampo_run &run, const char *name, const std::vector<uint8_t> &bytes) {
  // Must come first: it keeps the comparison with the magic and the reading of the version within
  // the buffer.
  if (bytes.size() < kTaggedHeader) fatal("%s: file too short to be a gmon file\n", name);
  vof_cursor in(bytes.data(), bytes.size(), vof_big_endian(run.exe));
  bool tagged = std::memcmp(bytes.data(), "gmon", 4) == 0;
  // A format chosen by the user overrides what the magic suggests: the tagged format insists on
  // it, the BSD formats ignore it, and only the automatic choice goes by it.
  switch (run.file_format) {
    case FF_MAGIC:
      if (!tagged) fatal("%s: file `%s' has bad magic cookie\n", program_name, name);
      break;
    case FF_AUTO:
      break;
    case FF_BSD:
    case FF_BSD44:
      tagged = false;
      break;
    default:
      fatal("%s: don't know how to deal with file format %d\n", program_name, run.file_format);
  }
  int hist = 0, cg = 0, bb = 0, version = 0;
  // A call record takes 12 bytes or more: room for all of them at once,
  // rather than copies of the list as it grows (pages never reached are
  // never touched).
  run.tallies.reserve(run.tallies.size() + bytes.size() / 12);
  if (tagged) {
    in.skip(4);
    uint32_t v = in.u32();
    if (v > 1) fatal("%s: file `%s' has unsupported version %d\n", program_name, name, int(v));
    version = int(v);
    // Set before the loop, because bb_read_rec picks its layout by it.
    run.profile_version = version;
    // Steps over the filler to the first tag.
    in.seek(kTaggedHeader);
    // Records carry no length, so each reader must consume exactly its own bytes or the next tag
    // is read from the wrong place. For the same reason an unknown tag cannot be skipped and is
    // fatal.
    while (!in.at_end()) {
      uint8_t tag = in.u8();
      switch (tag) {
        case 0:
          // Bits are added, not assigned, so kinds of data seen in earlier records or files stay
          // marked.
          run.data_present |= HIST_PRESENT;
          hist_read_rec(run, in, name);
          ++hist;
          break;
        case 1:
          run.data_present |= CG_PRESENT;
          cg_read_rec(run, in, name);
          ++cg;
          break;
        case 2:
          run.data_present |= BB_PRESENT;
          bb_read_rec(run, in, name);
          ++bb;
          break;
        default:
          fatal("%s: %s: found bad tag %d (file corrupted?)\n", program_name, name, int(tag));
      }
    }
  } else {
    read_bsd(run, in, name, &hist, &cg);
  }
  // Turns the tallies into arcs once per file, after its last call record.
  add_tallied_arcs(run);
  if (run.output_style & STYLE_GMON_INFO) print_file_info(run, name, version, hist, cg, bb);
}

namespace {

// Integers in the executable's byte order, appended to one buffer.
struct profile_writer {
  // The whole file is put together in memory, so nothing is opened until the contents are
  // complete.
  std::string bytes;
  bool big = true;
  int asize = 4;
  void u8(unsigned v) { bytes.push_back(char(v)); }
  void u16(unsigned v) { uint(v, 2); }
  void u32(uint64_t v) { uint(v, 4); }
  void u64(uint64_t v) { uint(v, 8); }
  void addr(uint64_t v) { uint(v, asize); }
  // Writes the low WIDTH bytes of V and drops any above. For 0x1234 and width 2 the shifts are 8
  // and 0 when big-endian, giving 12 34, and 0 and 8 otherwise, giving 34 12.
  void uint(uint64_t v, int width) {
    for (int i = 0; i < width; ++i) {
      int shift = big ? 8 * (width - 1 - i) : 8 * i;
      bytes.push_back(char((v >> shift) & 0xff));
    }
  }
};

// The file has 16 bits per bin, so 70000 is written as 65535; a negative sum is treated as too
// large as well. Each clipped bin is counted, so that the caller can give one warning with the
// total.
unsigned clipped_bin(int32_t sum, unsigned *clipped) {
  if (sum > 65535 || sum < 0) {
    ++*clipped;
    return 65535;
  }
  return unsigned(sum);
}

void write_tagged(sampo_run &run, profile_writer &w, unsigned *clipped) {
  w.bytes.append("gmon", 4);
  // Version 1 makes bb_read_rec expect plain pairs of address and count, which is how they are
  // written below.
  w.u32(1);
  w.bytes.append(12, '\0');
  if (run.data_present & HIST_PRESENT) {
    for (const histogram &h : run.histograms) {
      w.u8(0);
      w.addr(h.lowpc);
      w.addr(h.highpc);
      w.u32(h.num_bins);
      w.u32(uint64_t(run.clock_rate));
      char dimension[15] = {};
      // A fixed field: the name padded with NULs, unterminated when it fills it.
      std::memcpy(dimension, run.hist_dimension, strnlen(run.hist_dimension, sizeof dimension));
      w.bytes.append(dimension, sizeof dimension);
      w.u8(uint8_t(run.hist_dimension_abbrev));
      for (int32_t s : h.sample) w.u16(clipped_bin(s, clipped));
    }
  }
  if (run.data_present & CG_PRESENT) {
    // Arcs are reached through their parent's list of children.
    for (profile_symbol &sym : run.symtab.base) {
      for (profile_arc *a = sym.children; a != nullptr; a = a->next_child) {
        if (run.debugging(SAMPLEDEBUG))
          std::printf("[cg_write_arcs] frompc 0x%lx selfpc 0x%lx count %lu\n",
                      (unsigned long)a->parent->addr, (unsigned long)a->child->addr, a->count);
        w.u8(1);
        w.addr(a->parent->addr);
        w.addr(a->child->addr);
        w.u32(a->count);
      }
    }
  }
  if (run.data_present & BB_PRESENT) {
    // The number of entries comes before them in the record, so they are counted in a pass of
    // their own. Both passes must use the same condition, or the number would not match what
    // follows.
    uint32_t occupied = 0;
    for (const profile_symbol &sym : run.symtab.base)
      for (int i = 0; i < kBlockSlots && block_address(&sym, i) != 0; ++i) ++occupied;
    w.u8(2);
    w.u32(occupied);
    for (const profile_symbol &sym : run.symtab.base)
      for (int i = 0; i < kBlockSlots && block_address(&sym, i) != 0; ++i) {
        w.addr(sym.blocks->addr[i]);
        // The count is as wide as an address, as bb_read_rec expects for version 1.
        w.addr(sym.blocks->calls[i]);
      }
  }
}

void write_bsd(sampo_run &run, profile_writer &w, unsigned *clipped) {
  // The short header has no place for a rate, and a reader would assume the system's. Any other
  // rate therefore forces the long header, even if the format did not ask for it.
  bool extended = run.file_format == FF_BSD44 || run.clock_rate != profiling_clock_rate();
  size_t header = extended ? (w.asize == 4 ? 32 : 40) : (w.asize == 4 ? 12 : 20);
  const histogram *h = run.histograms.empty() ? nullptr : &run.histograms.front();
  unsigned bins = h ? h->num_bins : 0;
  w.addr(h ? h->lowpc : 0);
  w.addr(h ? h->highpc : 0);
  // The reverse of the calculation in read_bsd: a 32-byte header and 512 bins give 1056.
  w.u32(header + 2 * uint64_t(bins));
  if (extended) {
    w.u32(kBsd44Version);
    w.u32(uint64_t(run.clock_rate));
    w.bytes.append(12, '\0');
  }
  // Makes the samples start exactly at the header size counted in the field above. The fields
  // already add up to it: 12 + 8 + 12 is 32 with 4-byte addresses.
  w.bytes.resize(header, '\0');
  for (unsigned i = 0; i < bins; ++i) w.u16(clipped_bin(h->sample[i], clipped));
  for (profile_symbol &sym : run.symtab.base) {
    for (profile_arc *a = sym.children; a != nullptr; a = a->next_child) {
      if (run.debugging(SAMPLEDEBUG))
        std::printf("[dumpsum] frompc 0x%lx selfpc 0x%lx count %lu\n",
                    (unsigned long)a->parent->addr, (unsigned long)a->child->addr, a->count);
      w.addr(a->parent->addr);
      w.addr(a->child->addr);
      // With 8-byte addresses the count takes 8 bytes too, whereas a tagged file has 4.
      w.uint(a->count, w.asize == 4 ? 4 : 8);
    }
  }
}

}  // namespace

void write_profile_summary(sampo_run &run, const char *name) {
  profile_writer w;
  w.big = vof_big_endian(run.exe);
  w.asize = profile_pointer_size(run);
  unsigned clipped = 0;
  // With the automatic choice the summary is tagged, even if the files read were in a BSD layout.
  if (run.file_format == FF_AUTO || run.file_format == FF_MAGIC)
    write_tagged(run, w, &clipped);
  else
    write_bsd(run, w, &clipped);
  if (clipped != 0)
    warn("%s: warning: %u histogram bin sums exceed 65535 and were written as 65535\n",
         program_name, clipped);
  // Written beside the summary and renamed, so a failed write leaves no
  // partial file and an older summary untouched; a device or FIFO is
  // written in place.
  std::unique_ptr<char, void (*)(void *)> temp(make_output_target(name), std::free);
  if (temp == nullptr) fatal("%s: %s\n", name, std::strerror(errno));
  // Getting the same name back means there is no temporary, so the steps for mode, rename and
  // removal are left out.
  bool in_place = std::strcmp(temp.get(), name) == 0;
  // The mask can only be read by setting it, so it is set to 0 and put back at once.
  mode_t mask = umask(0);
  umask(mask);
  // Gives the temporary the mode a newly created file would have: with a mask of 022 that is 0644.
  // The rename carries it over to the summary.
  if (!in_place) (void)chmod(temp.get(), 0666 & ~mask);
  FILE *f = std::fopen(temp.get(), "wb");
  int saved = 0;
  bool ok = f != nullptr;
  // Kept right away, since the calls that follow may change errno before the message is printed.
  if (!ok) saved = errno;
  if (ok && std::fwrite(w.bytes.data(), 1, w.bytes.size(), f) != w.bytes.size()) {
    ok = false;
    saved = errno;
  }
  // Buffered data may reach the disk only on closing, so a full disk can show up here for the
  // first time. The file is closed even after a failed write, but then the first error is the one
  // kept.
  if (f != nullptr && std::fclose(f) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  // Only a file that was written and closed without error takes the place of the old summary.
  if (ok && !in_place && std::rename(temp.get(), name) != 0) {
    ok = false;
    saved = errno;
  }
  // Removes the temporary only; a target written in place is never unlinked.
  if (!ok && !in_place) unlink(temp.get());
  // Comes after the rename or removal, when the temporary is no longer pending, and before fatal,
  // which does not return.
  forget_pending_path(temp.get());
  if (!ok) {
    // A short write may leave errno at 0, which would print as success, so an I/O error is
    // reported instead.
    fatal("%s: %s\n", name, std::strerror(saved != 0 ? saved : EIO));
  }
}

}  // namespace sampo
