// The dynamic section's symbol hash tables: reading the ELF hash and
// .gnu.hash tables, listing the dynamic symbols through them (-D -s) and the
// bucket-list-length histograms (-I).
#include <cinttypes>
#include <cstdio>

#include "quarn/quarn.h"

// Loads the dynamic section's two kinds of symbol hash table into a hash_tables and prints from
// it. read_hash_tables has to run first; list_symbols_through_hash and display_histograms then
// walk the filled vectors. In both kinds a bucket holds the index of a chain's first symbol, or
// zero for none. The ELF hash links each symbol to the next, while .gnu.hash keeps a chain's
// symbols side by side and marks the last with a low bit. The arrays are loaded by
// read_dynamic_words, which bounds the count by the file size before it allocates.
bool read_dynamic_words(uint64_t offset, uint64_t count, unsigned size,
                        std::vector<uint64_t> &out) {
  out.clear();
  if (count > fs.file_size / size) {
    quarn_error("Invalid number of dynamic entries: %llu\n",
                static_cast<unsigned long long>(count));
    return false;
  }
  if (count == 0) return true;
  std::span<const uint8_t> raw;
  if (!read_file_data(offset, size, count, nullptr, raw)) {
    quarn_error("Unable to read in %llu bytes of dynamic data\n",
                static_cast<unsigned long long>(count * size));
    return false;
  }
  vof_cursor c = cursor_of(raw);
  out.resize(count);
  for (uint64_t &v : out) v = c.uval(size);
  return true;
}

namespace {
// A single word at a file offset, with the caller's message when it is not there.
bool read_word(uint64_t offset, unsigned size, const char *message, uint64_t &value) {
  std::span<const uint8_t> raw;
  // The null reason keeps read_file_data quiet, so the caller's message is the one printed.
  if (!read_file_data(offset, size, 1, nullptr, raw)) {
    quarn_error("%s", message);
    return false;
  }
  value = cursor_of(raw).uval(size);
  return true;
}

// The table is two counts followed by the buckets and then the chains, all of one word size. With
// 4-byte words at 0x100 and 3 buckets, the buckets start at 0x108 and the chains at 0x114. A
// failure can leave the buckets filled, which is why read_hash_tables clears both vectors.
bool read_elf_hash(hash_tables &h) {
  unsigned m = fs.file_header.e_machine;
  // Three 64-bit machines use 8-byte words in this table; the others, and all 32-bit objects, use
  // 4.
  unsigned size = !fs.is_32bit && (m == 0x9026 || m == 22 || m == 0xa390) ? 8 : 4;
  uint64_t at = file_offset_of_address(fs.dynamic_info[4], 16);
  uint64_t nbuckets = 0, nchains = 0;
  if (!read_word(at, size, "Failed to read in number of buckets\n", nbuckets)) return false;
  if (!read_word(at + size, size, "Failed to read in number of chains\n", nchains)) return false;
  if (!read_dynamic_words(at + 2 * size, nbuckets, size, h.buckets)) return false;
  if (!read_dynamic_words(at + 2 * size + nbuckets * size, nchains, size, h.chains)) return false;
  return true;
}

// failed stops read_hash_tables only when the symbols are to be listed through the tables
// (use_dynamic); end_step stops it in every case.
enum class gnu_result { ok, failed, end_step };

gnu_result read_gnu_hash(hash_tables &h) {
  uint64_t address = fs.dynamic_info_gnu_hash;
  uint64_t at = file_offset_of_address(address, 16);
  std::span<const uint8_t> head;
  if (!read_file_data(at, 16, 1, nullptr, head)) {
    quarn_error("Failed to read in number of buckets\n");
    return gnu_result::failed;
  }
  vof_cursor c = cursor_of(head);
  uint64_t nbuckets = c.u32(), symidx = c.u32(), bloom = c.u32();
  h.gnu_symidx = symidx;
  // The buckets follow the 16-byte head and the bloom words, whose size depends on the class: two
  // bloom words in a 64-bit object put the buckets 32 bytes past the start.
  uint64_t buckets_address = address + 16 + bloom * (fs.is_32bit ? 4 : 8);
  uint64_t buckets_at = file_offset_of_address(buckets_address, 4);
  if (!read_dynamic_words(buckets_at, nbuckets, 4, h.gnu_buckets)) return gnu_result::failed;
  uint64_t highest = 0;
  for (uint64_t b : h.gnu_buckets) {
    // A bucket below symidx has no chain word. Refusing it here also ensures that highest - symidx
    // cannot wrap further down.
    if (b != 0 && b < symidx) return gnu_result::end_step;
    if (b > highest) highest = b;
  }
  // No bucket holds a symbol, so there is no chain to measure; with the buckets cleared no
  // histogram is printed for them.
  if (highest == 0) {
    h.gnu_buckets.clear();
    return gnu_result::failed;
  }
  // The table does not store its chain count, so it is found from the last chain. With symidx 8
  // and highest 20, count starts at 12, the index of that chain's first word; if that word is odd,
  // the loop leaves count at 13. The offset moves forward with each pass, so a chain without an
  // end mark runs into the end of the file and fails there.
  uint64_t count = highest - symidx;
  // The last chain runs until a word with its low bit set.
  for (uint64_t word = 0;;) {
    uint64_t offset = buckets_at + 4 * (nbuckets + count);
    if (!read_word(offset, 4, "Failed to determine last chain length\n", word)) {
      h.gnu_buckets.clear();
      return gnu_result::failed;
    }
    ++count;
    if (word & 1) break;
  }
  if (!read_dynamic_words(buckets_at + 4 * nbuckets, count, 4, h.gnu_chains) ||
      h.gnu_chains.empty()) {
    h.gnu_buckets.clear();
    return gnu_result::failed;
  }
  return gnu_result::ok;
}

// An index outside the loaded symbol table gets a placeholder line, so a damaged chain can still
// be listed.
void dynamic_symbol_line(uint64_t index, uint64_t bucket) {
  print_value(index, value_dec5);
  outf(" %3lu: ", static_cast<unsigned long>(bucket));
  if (index >= fs.dynamic_symbols.size()) {
    outf("<No info available for dynamic symbol number %lu>\n", static_cast<unsigned long>(index));
    return;
  }
  const symbol_record &s = fs.dynamic_symbols[index];
  print_value(s.st_value, value_long_hex);
  outf(" ");
  print_value(s.st_size, value_dec5);
  // st_info packs two fields: 0x12 gives type 2 and binding 1. In st_other the low two bits are
  // the visibility, and the rest is shown in brackets if any of it is set.
  outf(" %-7s", symbol_type_name(s.st_info & 0xf));
  outf(" %-6s", symbol_binding_name(s.st_info >> 4));
  outf(" %-7s", symbol_visibility_name(s.st_other & 3));
  if (s.st_other & ~3u) outf(" [%s] ", symbol_other_text(s.st_other & ~3u));
  outf(" %3.3s ", section_index_text(s.st_shndx));
  if (!fs.dynamic_strings.empty() && s.st_name < fs.dynamic_strings_length)
    print_symbol(25, reinterpret_cast<const char *>(fs.dynamic_strings.data()) + s.st_name);
  else
    outf(" <corrupt: %14ld>", static_cast<long>(s.st_name));
  outf("\n");
}

// The Value column is 8 or 16 digits wide, to match what value_long_hex prints for the class.
const char *heading() {
  return fs.is_32bit ? "  Num Buc:    Value  Size   Type   Bind Vis      Ndx Name\n"
                     : "  Num Buc:    Value          Size   Type   Bind Vis      Ndx Name\n";
}

// Rows of a histogram from the length of every bucket.
void histogram_rows(const std::vector<uint64_t> &lengths, uint64_t max_length, uint64_t total,
                    const char *counts_message) {
  std::vector<uint64_t> counts;
  if (max_length >= SIZE_MAX / sizeof(uint64_t)) {
    quarn_error("%s", counts_message);
    return;
  }
  // One slot for each length from 0 to max_length, so max_length must be at least the largest
  // entry of lengths.
  counts.assign(max_length + 1, 0);
  for (uint64_t len : lengths) ++counts[len];
  double buckets = static_cast<double>(lengths.size());
  if (lengths.empty()) return;
  outf("      0  %-10lu (%5.1f%%)\n", static_cast<unsigned long>(counts[0]),
       100.0 * counts[0] / buckets);
  // Coverage is the share of symbols in chains up to this length. For lengths 0, 1, 1, 3 the total
  // is 5: length 1 covers 2 of 5, or 40%, and length 3 reaches 100%. When total is 0 so is
  // max_length, and the division is not reached.
  uint64_t running = 0;
  for (uint64_t len = 1; len <= max_length; ++len) {
    running += len * counts[len];
    outf("%7lu  %-10lu (%5.1f%%)    %5.1f%%\n", static_cast<unsigned long>(len),
         static_cast<unsigned long>(counts[len]), 100.0 * counts[len] / buckets,
         100.0 * running / static_cast<double>(total));
  }
}
}  // namespace

bool read_hash_tables(hash_tables &h) {
  // Nothing is read unless a histogram or a listing by hash needs it, and that counts as success.
  bool wanted = opts.show_histogram ||
                (opts.use_dynamic && !opts.show_dyn_syms && !fs.dynamic_strings.empty());
  if (!wanted) return true;
  if (fs.dynamic_info[4] && !read_elf_hash(h)) {
    if (opts.use_dynamic) return false;
    // For a histogram alone a bad ELF hash is dropped, so that .gnu.hash still gets its turn.
    h.buckets.clear(), h.chains.clear();
  }
  if (fs.dynamic_info_gnu_hash) {
    gnu_result r = read_gnu_hash(h);
    if (r == gnu_result::end_step) return false;
    if (r == gnu_result::failed && opts.use_dynamic) return false;
  }
  return true;
}

void list_symbols_through_hash(const hash_tables &h) {
  if (fs.dynamic_info[4]) {
    outf("\nSymbol table for image:\n%s", heading());
    uint64_t nchains = h.chains.size();
    for (size_t b = 0; b < h.buckets.size(); ++b) {
      // Each step moves along the chain; a loop is cut after every link was used once.
      uint64_t steps = 0;
      for (uint64_t s = h.buckets[b]; s > 0 && s < nchains && steps < nchains;
           s = h.chains[s], ++steps)
        dynamic_symbol_line(s, b);
    }
  }
  if (fs.dynamic_info_gnu_hash) {
    outf("\nSymbol table of `.gnu.hash' for image:\n%s", heading());
    uint64_t nchains = h.gnu_chains.size();
    for (size_t b = 0; b < h.gnu_buckets.size(); ++b) {
      uint64_t s = h.gnu_buckets[b];
      if (s == 0) continue;
      // Chain words start at symbol symidx: with symidx 8, bucket value 10 begins at word 2. If
      // that word is even symbol 11 is listed too, and an odd word 3 then ends the chain.
      uint64_t o = s - h.gnu_symidx;
      dynamic_symbol_line(s, b);
      for (; o < nchains && (h.gnu_chains[o] & 1) == 0; ++o) dynamic_symbol_line(++s, b);
    }
  }
}

void display_histograms(const hash_tables &h) {
  if (!h.buckets.empty()) {
    outf("\nHistogram for bucket list length (total of %lu buckets):\n",
         static_cast<unsigned long>(h.buckets.size()));
    std::vector<uint64_t> lengths(h.buckets.size(), 0);
    outf(" Length  Number     %% of total  Coverage\n");
    uint64_t nchains = h.chains.size(), total = 0, max_length = 0;
    bool corrupt = false;
    for (size_t b = 0; b < h.buckets.size() && !corrupt; ++b) {
      uint64_t steps = 0;
      for (uint64_t s = h.buckets[b]; s > 0 && s < nchains; s = h.chains[s]) {
        // A chain cannot have more links than there are chain words, so going past nchains means a
        // loop. The rows below are still printed from what was counted so far.
        if (++steps > nchains) {
          quarn_error("histogram chain is corrupt\n");
          corrupt = true;
          break;
        }
        ++total;
        if (++lengths[b] > max_length) max_length = lengths[b];
      }
    }
    histogram_rows(lengths, max_length, total,
                   "Out of memory allocating space for histogram counts\n");
  }
  if (!h.gnu_buckets.empty()) {
    outf("\nHistogram for `.gnu.hash' bucket list length (total of %lu buckets):\n",
         static_cast<unsigned long>(h.gnu_buckets.size()));
    std::vector<uint64_t> lengths(h.gnu_buckets.size(), 0);
    outf(" Length  Number     %% of total  Coverage\n");
    uint64_t nchains = h.gnu_chains.size(), total = 0, max_length = 0;
    for (size_t b = 0; b < h.gnu_buckets.size(); ++b) {
      if (h.gnu_buckets[b] == 0) continue;
      // The bucket's own symbol counts as one, and each word with a clear low bit adds the next:
      // words 2, 4, 7 make a length of 3.
      uint64_t length = 1;
      for (uint64_t o = h.gnu_buckets[b] - h.gnu_symidx; o < nchains && (h.gnu_chains[o] & 1) == 0;
           ++o)
        ++length;
      lengths[b] = length;
      total += length;
      if (length > max_length) max_length = length;
    }
    histogram_rows(lengths, max_length, total,
                   "Out of memory allocating space for gnu histogram counts\n");
  }
}
