// The byte cache: buckets of entries carved from one obstack, a 16-bit half
// hash in each entry to skip most unequal blocks, and the statistics
// report of the maintenance commands.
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

constexpr char zek_source_file[] = "zek/bcache";

uint64_t default_hash(const void *bytes, size_t length) {
  return jenkins_hash(bytes, static_cast<uint32_t>(length), 0);
}

int default_equal(const void *a, const void *b, size_t length) {
  return std::memcmp(a, b, length) == 0;
}

constexpr uint32_t bucket_sizes[] = {
    1021,     2053,      4099,      8191,      16381,      32771,      65537,    131071,
    262144,   524287,    1048573,   2097143,   4194301,    8388617,    16777213, 33554467,
    67108859, 134217757, 268435459, 536870923, 1073741827, 2147483659u};

void print_percentage(int portion, int total) {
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
  if (m_insert_count > 0) obstack_free(&m_storage, nullptr);
  std::free(m_buckets);
}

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
  auto **buckets = static_cast<entry **>(checked_calloc(new_size, sizeof(entry *)));
  m_footprint_bytes += (static_cast<uint64_t>(new_size) - m_bucket_count) * sizeof(entry *);
  for (uint32_t i = 0; i < m_bucket_count; ++i) {
    entry *e = m_buckets[i];
    while (e) {
      entry *next = e->next;
      uint64_t hash = m_hashes_fit_low ? e->low_hash : m_hash_fn(e->data(), e->length);
      size_t b = hash % new_size;
      e->next = buckets[b];
      buckets[b] = e;
      e = next;
    }
  }
  std::free(m_buckets);
  m_buckets = buckets;
  m_bucket_count = new_size;
}

const void *bcache::insert(const void *bytes, size_t length, bool *added) {
  if (added) *added = false;
  if (m_insert_count == 0) obstack_init(&m_storage);
  if (m_unique_count >= static_cast<uint32_t>(m_bucket_count * 5u)) grow_bucket_array();
  ++m_insert_count;
  m_insert_bytes += length;

  uint64_t full_hash = m_hash_fn(bytes, length);
  size_t index = full_hash % m_bucket_count;
  auto half_hash = static_cast<uint16_t>(full_hash >> 16);
  auto low_hash = static_cast<uint32_t>(full_hash);
  if (low_hash != full_hash) m_hashes_fit_low = false;
  for (entry *e = m_buckets[index]; e; e = e->next) {
    if (e->half_hash != half_hash) continue;
    // Another hash is another block: a miss without the comparison.
    if (e->low_hash == low_hash && e->length == length && m_equal_fn(e->data(), bytes, length))
      return e->data();
    ++m_half_hash_misses;
  }

  auto *e = static_cast<entry *>(obstack_alloc(&m_storage, sizeof(entry) + length));
  if (length) std::memcpy(e->data(), bytes, length);
  e->length = static_cast<uint16_t>(length);
  e->half_hash = half_hash;
  e->low_hash = low_hash;
  e->next = m_buckets[index];
  m_buckets[index] = e;
  ++m_unique_count;
  m_unique_bytes += length;
  m_footprint_bytes += length + sizeof(entry);
  if (added) *added = true;
  return e->data();
}

size_t bcache::storage_bytes_used() {
  return m_insert_count == 0 ? 0 : obstack_memory_used(&m_storage);
}

void bcache::print_statistics(const char *type_name) {
  std::vector<int> chains(m_bucket_count);
  std::vector<int> sizes;
  sizes.reserve(m_unique_count);
  int occupied = 0;
  for (uint32_t b = 0; b < m_bucket_count; ++b) {
    int length = 0;
    for (entry *e = m_buckets[b]; e; e = e->next) {
      zek_assert_as(sizes.size() < m_unique_count, "stringi < m_unique_count");
      sizes.push_back(e->length);
      ++length;
    }
    chains[b] = length;
    if (length) ++occupied;
  }
  std::sort(chains.begin(), chains.end());
  std::sort(sizes.begin(), sizes.end());
  int max_chain = chains.empty() ? 0 : chains.back();
  int median_chain = chains.empty() ? 0 : chains[m_bucket_count / 2];
  int max_size = sizes.empty() ? 0 : sizes.back();
  int median_size = sizes.empty() ? 0 : sizes[m_unique_count / 2];
  auto i32 = [](uint64_t v) { return static_cast<int>(v); };

  stdout_printf_paged("  M_Cached '%s' statistics:\n", type_name);
  stdout_printf_paged("    Total object count:  %ld\n", static_cast<long>(m_insert_count));
  stdout_printf_paged("    Unique object count: %lu\n", static_cast<unsigned long>(m_unique_count));
  stdout_printf_paged("    Percentage of duplicates, by count: ");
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
