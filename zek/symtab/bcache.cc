// The byte cache: entries carved from one obstack, chains of their hashes
// in buckets of one cache line each, the 16-bit half hash to skip most
// unequal blocks, and the statistics report of the maintenance commands.
#include "zek/symtab/bcache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "libmoru/alloc.h"
#include "libmoru/hashtab.h"
#include "zek/support/pager.h"
#include "zeksupport/errors.h"

namespace zek {

namespace {

// Stores each distinct block once and returns the stored copy for every equal block inserted
// later. insert hashes the bytes and insert_hashed walks one bucket's chain; on a miss it copies
// the block to the obstack, records it in m_entries and adds a slot holding its index. Growing the
// table rebuilds buckets and slots but leaves the entries where they are, so returned addresses
// hold for the life of the cache. Counters kept along the way feed print_statistics.
constexpr char zek_source_file[] = "zek/bcache";

uint64_t default_hash(const void *bytes, size_t length) {
  return jenkins_hash(bytes, static_cast<uint32_t>(length), 0);
}

// Returns non-zero for equal blocks, the opposite sense of memcmp; a caller's own function must
// follow the same convention.
int default_equal(const void *a, const void *b, size_t length) {
  return std::memcmp(a, b, length) == 0;
}

constexpr uint32_t bucket_sizes[] = {
    1021,     2053,      4099,      8191,      16381,      32771,      65537,    131071,
    262144,   524287,    1048573,   2097143,   4194301,    8388617,    16777213, 33554467,
    67108859, 134217757, 268435459, 536870923, 1073741827, 2147483659u};

void print_percentage(int portion, int total) {
  // The double product keeps portion * 100 from overflowing an int, and the cast truncates: 2 of 3
  // prints 66%.
  if (total == 0)
    stdout_printf_paged("(not applicable)\n");
  else
    stdout_printf_paged("%3d%%\n", static_cast<int>(portion * 100.0 / total));
}

void print_average(const char *text, uint64_t portion, uint64_t total, const char *format) {
  stdout_printf_paged("%s", text);
  if (total == 0)
    stdout_printf_paged("(not applicable)\n");
  else
    stdout_printf_paged(format, static_cast<unsigned long>(portion / total));
}

}  // namespace

bcache::bcache(hash_fn hash, equal_fn equal)
    : m_hash_fn(hash ? hash : default_hash), m_equal_fn(equal ? equal : default_equal) {}

bcache::~bcache() {
  // The obstack is set up by the first insertion, so without one there is nothing valid to free.
  if (m_insert_count > 0) obstack_free(&m_storage, nullptr);
  for (size_t i = 0; i < m_slot_chunk_count; ++i) std::free(m_slot_chunks[i]);
  std::free(m_slot_chunks);
  std::free(m_entries);
  // The block as allocated is freed, not m_buckets, which may point past its start because of the
  // alignment.
  std::free(m_bucket_block);
}

// Hands out consecutive slots from the current chunk. If too few are left, the rest of that chunk
// goes unused and a new one is started; every chunk stays listed in m_slot_chunks so that it can
// be freed later.
bcache::slot *bcache::allocate_slots(size_t count) {
  if (m_slot_left < count) {
    // A chunk of at least a sixteenth of the table's slots, so a table's
    // generation makes few chunks.
    size_t size = std::max<size_t>({count, 1024, static_cast<size_t>(m_unique_count / 16)});
    m_slot_chunks = static_cast<slot **>(
        checked_realloc(m_slot_chunks, (m_slot_chunk_count + 1) * sizeof(slot *)));
    m_slot_free = static_cast<slot *>(checked_malloc(size * sizeof(slot)));
    m_slot_chunks[m_slot_chunk_count++] = m_slot_free;
    m_slot_left = size;
  }
  slot *slots = m_slot_free;
  m_slot_free += count;
  m_slot_left -= count;
  return slots;
}

// The new slot becomes the chain's head.
void bcache::add_slot(bucket &chain, slot s) {
  if (chain.count >= inline_slots) {
    uint32_t used = chain.count - inline_slots;
    // Overflow arrays grow by doubling: the seventh slot of a chain allocates 4, the eleventh
    // moves them to an array of 8. The outgrown array is not freed singly but stays in its chunk
    // until the table grows or is destroyed.
    if (used == chain.overflow_capacity) {
      uint32_t capacity = std::max(4u, chain.overflow_capacity * 2);
      slot *slots = allocate_slots(capacity);
      if (used) std::memcpy(slots, chain.overflow, used * sizeof(slot));
      chain.overflow = slots;
      chain.overflow_capacity = capacity;
    }
  }
  chain.at(chain.count++) = s;
}

// Moves every chain to a larger table, using the next listed size or doubling once the list is
// exhausted. The first call goes from no buckets to 1021.
void bcache::grow_bucket_array() {
  ++m_growth_count;
  m_rehash_count += m_unique_count;
  uint32_t new_size = 0;
  for (uint32_t size : bucket_sizes)
    if (size > m_bucket_count) {
      new_size = size;
      break;
    }
  if (new_size == 0) new_size = m_bucket_count * 2;
  // The zeroed memory is what makes each bucket an empty chain with no overflow array. The extra
  // bucket leaves room to round the start up to a multiple of 64: a block at 0x1010 gives buckets
  // at 0x1040.
  void *block = checked_calloc(size_t(new_size) + 1, sizeof(bucket));
  auto *buckets = reinterpret_cast<bucket *>(
      (reinterpret_cast<uintptr_t>(block) + alignof(bucket) - 1) & ~uintptr_t(alignof(bucket) - 1));
  // Counted as the bucket array of one pointer a bucket it stands for.
  m_footprint_bytes += (static_cast<uint64_t>(new_size) - m_bucket_count) * sizeof(entry *);
  // The old chains' chunks are freed once their slots have moved.
  slot **old_chunks = m_slot_chunks;
  size_t old_chunk_count = m_slot_chunk_count;
  // The slot state is reset before the move, so add_slot builds the new chains in fresh chunks
  // while the old ones are still being read.
  m_slot_chunks = nullptr;
  m_slot_chunk_count = 0;
  m_slot_free = nullptr;
  m_slot_left = 0;
  // Each old chain, newest first, goes to the head of its new chain: the
  // order a walk meets the entries in is that of relinking them one by one.
  for (uint32_t i = 0; i < m_bucket_count; ++i) {
    bucket &old = m_buckets[i];
    for (uint32_t k = old.count; k-- > 0;) {
      const slot &s = old.at(k);
      // The low half can stand for the hash only if no hash was wider. For 0x100000005 it is 5,
      // which is bucket 5 of 1021, while the whole hash belongs in bucket 113. Using it where
      // possible avoids touching the entries.
      uint64_t hash = m_hashes_fit_low ? s.low_hash : m_entries[s.index]->hash;
      add_slot(buckets[hash % new_size], s);
    }
  }
  for (size_t i = 0; i < old_chunk_count; ++i) std::free(old_chunks[i]);
  std::free(old_chunks);
  std::free(m_bucket_block);
  m_bucket_block = block;
  m_buckets = buckets;
  m_bucket_count = new_size;
}

const void *bcache::insert(const void *bytes, size_t length, bool *added) {
  return insert_hashed(bytes, length, m_hash_fn(bytes, length), added);
}

// The hash must be the one m_hash_fn gives for these bytes; with another, an equal block already
// stored could be missed and kept twice.
const void *bcache::insert_hashed(const void *bytes, size_t length, uint64_t full_hash,
                                  bool *added) {
  if (added) *added = false;
  if (m_insert_count == 0) obstack_init(&m_storage);
  // Growth starts at five entries a bucket: with 1021 buckets, the first call after 5105 unique
  // blocks grows the table, even if it brings a duplicate. With no buckets yet the test is 0 >= 0,
  // so the table exists before the modulo below. It must also precede taking the chain reference,
  // which growth would leave dangling.
  if (m_unique_count >= static_cast<uint32_t>(m_bucket_count * 5u)) grow_bucket_array();
  ++m_insert_count;
  m_insert_bytes += length;

  bucket &chain = m_buckets[full_hash % m_bucket_count];
  auto half_hash = static_cast<uint16_t>(full_hash >> 16);
  auto low_hash = static_cast<uint32_t>(full_hash);
  // One wide hash clears this for good, since later growth must place that entry by its whole
  // hash.
  if (low_hash != full_hash) m_hashes_fit_low = false;
  for (uint32_t k = chain.count; k-- > 0;) {
    const slot &s = chain.at(k);
    // Bits 16 to 31 are compared first, so 0x00020007 and 0x00030007 part here without counting as
    // a half hash miss. The counter below takes only slots that pass this test and still turn out
    // to be another block.
    if (static_cast<uint16_t>(s.low_hash >> 16) != half_hash) continue;
    // Another hash is another block: a miss without the comparison.
    if (s.low_hash == low_hash) {
      entry *e = m_entries[s.index];
      if (e->length == length && m_equal_fn(e->data(), bytes, length)) return e->data();
    }
    ++m_half_hash_misses;
  }

  auto *e = static_cast<entry *>(obstack_alloc(&m_storage, sizeof(entry) + length));
  if (length) std::memcpy(e->data(), bytes, length);
  e->hash = full_hash;
  e->length = static_cast<uint16_t>(length);
  e->half_hash = half_hash;
  e->unused = 0;
  // Enlarging this array moves only the pointers; the entries and the addresses already handed out
  // stay put.
  if (m_unique_count == m_entries_capacity) {
    m_entries_capacity = m_entries_capacity ? m_entries_capacity * 2 : 1024;
    m_entries =
        static_cast<entry **>(checked_realloc(m_entries, m_entries_capacity * sizeof(entry *)));
  }
  m_entries[m_unique_count] = e;
  // The slot's index must be the position just written in m_entries, so the count is raised only
  // afterwards.
  add_slot(chain, slot{low_hash, static_cast<uint32_t>(m_unique_count)});
  ++m_unique_count;
  m_unique_bytes += length;
  m_footprint_bytes += length + sizeof(entry);
  if (added) *added = true;
  return e->data();
}

size_t bcache::storage_bytes_used() {
  // Before the first insertion the obstack is not initialized and must not be queried.
  return m_insert_count == 0 ? 0 : obstack_memory_used(&m_storage);
}

// Walks every chain to collect chain lengths and entry sizes, then sorts both for medians and
// maxima. It works on an unused cache too: the vectors are empty, and the zero totals print as not
// applicable.
void bcache::print_statistics(const char *type_name) {
  std::vector<int> chains(m_bucket_count);
  std::vector<int> sizes;
  sizes.reserve(m_unique_count);
  int occupied = 0;
  for (uint32_t b = 0; b < m_bucket_count; ++b) {
    int length = 0;
    for (uint32_t k = 0; k < m_buckets[b].count; ++k) {
      zek_assert_as(sizes.size() < m_unique_count, "stringi < m_unique_count");
      sizes.push_back(m_entries[m_buckets[b].at(k).index]->length);
      ++length;
    }
    chains[b] = length;
    if (length) ++occupied;
  }
  std::sort(chains.begin(), chains.end());
  std::sort(sizes.begin(), sizes.end());
  int max_chain = chains.empty() ? 0 : chains.back();
  // Takes the element at half the count: the exact middle for 1021 buckets, the upper of the two
  // middle ones for an even count.
  int median_chain = chains.empty() ? 0 : chains[m_bucket_count / 2];
  int max_size = sizes.empty() ? 0 : sizes.back();
  int median_size = sizes.empty() ? 0 : sizes[m_unique_count / 2];
  auto i32 = [](uint64_t v) { return static_cast<int>(v); };

  stdout_printf_paged("  M_Cached '%s' statistics:\n", type_name);
  stdout_printf_paged("    Total object count:  %ld\n", static_cast<long>(m_insert_count));
  stdout_printf_paged("    Unique object count: %lu\n", static_cast<unsigned long>(m_unique_count));
  stdout_printf_paged("    Percentage of duplicates, by count: ");
  // Duplicates are the insertions that added nothing: 100 insertions with 40 unique blocks print
  // 60%.
  print_percentage(i32(m_insert_count - m_unique_count), i32(m_insert_count));
  stdout_printf_paged("\n");
  stdout_printf_paged("    Total object size:   %ld\n", static_cast<long>(m_insert_bytes));
  stdout_printf_paged("    Unique object size:  %ld\n", static_cast<long>(m_unique_bytes));
  stdout_printf_paged("    Percentage of duplicates, by size:  ");
  print_percentage(i32(m_insert_bytes - m_unique_bytes), i32(m_insert_bytes));
  stdout_printf_paged("\n");
  stdout_printf_paged("    Max entry size:     %d\n", max_size);
  print_average("    Average entry size: ", m_unique_bytes, m_unique_count, "%ld\n");
  stdout_printf_paged("    Median entry size:  %d\n", median_size);
  stdout_printf_paged("\n");
  stdout_printf_paged("    Total memory used by bcache, including overhead: %ld\n",
                      static_cast<long>(m_footprint_bytes));
  stdout_printf_paged("    Percentage memory overhead: ");
  print_percentage(i32(m_footprint_bytes - m_unique_bytes), i32(m_unique_bytes));
  stdout_printf_paged("    Net memory savings:         ");
  print_percentage(i32(m_insert_bytes - m_footprint_bytes), i32(m_insert_bytes));
  stdout_printf_paged("\n");
  stdout_printf_paged("    Hash table size:           %3d\n", static_cast<int>(m_bucket_count));
  stdout_printf_paged("    Hash table expands:        %lu\n",
                      static_cast<unsigned long>(m_growth_count));
  // Entries placed again by growth count as hashed once more, although their stored hashes are
  // reused.
  stdout_printf_paged("    Hash table hashes:         %lu\n",
                      static_cast<unsigned long>(m_insert_count + m_rehash_count));
  stdout_printf_paged("    Half hash misses:          %lu\n",
                      static_cast<unsigned long>(m_half_hash_misses));
  stdout_printf_paged("    Hash table population:     ");
  print_percentage(occupied, static_cast<int>(m_bucket_count));
  stdout_printf_paged("    Median hash chain length:  %3d\n", median_chain);
  print_average("    Average hash chain length: ", m_unique_count, m_bucket_count, "%3lu\n");
  stdout_printf_paged("    Maximum hash chain length: %3d\n", max_chain);
  stdout_printf_paged("\n");
}

}  // namespace zek
