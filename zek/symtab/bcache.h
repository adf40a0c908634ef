// The byte cache: a hash-consing store of immutable byte strings.  Equal
// blocks are kept once and handed back at the same address, so interned
// names and file names compare by pointer; nothing is removed singly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "libmoru/obstack.h"

namespace zek {

class bcache {
 public:
  using hash_fn = uint64_t (*)(const void *bytes, size_t length);
  using equal_fn = int (*)(const void *a, const void *b, size_t length);

  explicit bcache(hash_fn hash = nullptr, equal_fn equal = nullptr);
  ~bcache();
  bcache(const bcache &) = delete;
  bcache &operator=(const bcache &) = delete;

  // The cached copy of the bytes; *added says whether it was new.
  const void *insert(const void *bytes, size_t length, bool *added = nullptr);
  // The same with the hash the cache's function gives the bytes, taken
  // beforehand (hash_of) so that its chain could be fetched (prefetch)
  // while other work went on.
  const void *insert_hashed(const void *bytes, size_t length, uint64_t hash, bool *added = nullptr);
  uint64_t hash_of(const void *bytes, size_t length) const { return m_hash_fn(bytes, length); }
  void prefetch(uint64_t hash) const {
    if (m_bucket_count) __builtin_prefetch(&m_buckets[hash % m_bucket_count]);
  }
  const char *insert_string(const char *text, size_t length) {
    return static_cast<const char *>(insert(text, length));
  }
  size_t storage_bytes_used();
  void print_statistics(const char *type_name);

  uint64_t unique_count() const { return m_unique_count; }
  uint64_t insert_count() const { return m_insert_count; }
  uint32_t bucket_count() const { return m_bucket_count; }
  uint64_t half_hash_misses() const { return m_half_hash_misses; }

 private:
  // The header keeps its two words, so the storage the statistics report
  // is what it was.
  struct entry {
    // The block's whole hash: growing a table of hashes wider than the
    // slots' places the entry from it.
    uint64_t hash;
    uint16_t length;
    uint16_t half_hash;
    uint32_t unused;
    // The data follows the header.
    unsigned char *data() { return reinterpret_cast<unsigned char *>(this + 1); }
  };
  static_assert(sizeof(entry) == 16, "entry header is two words");

  // A chain is an array of slots, oldest first, walked from its end: the
  // walk reads the hashes side by side and touches an entry only when its
  // hash is the one sought.  A bucket is one cache line holding the first
  // slots of its chain; longer chains go on in an array of their own.
  struct slot {
    uint32_t low_hash;
    uint32_t index;  // into m_entries
  };
  static constexpr uint32_t inline_slots = 6;
  struct alignas(64) bucket {
    uint32_t count;
    uint32_t overflow_capacity;
    slot *overflow;
    slot slots[inline_slots];
    slot &at(uint32_t k) { return k < inline_slots ? slots[k] : overflow[k - inline_slots]; }
  };
  static_assert(sizeof(bucket) == 64, "a bucket is one cache line");

  void grow_bucket_array();
  slot *allocate_slots(size_t count);
  void add_slot(bucket &chain, slot s);

  obstack m_storage{};
  uint32_t m_bucket_count = 0;
  bucket *m_buckets = nullptr;
  void *m_bucket_block = nullptr;  // m_buckets before its alignment
  entry **m_entries = nullptr;
  uint64_t m_entries_capacity = 0;
  // The chains' slots: chunks freed together when the table grows.
  slot **m_slot_chunks = nullptr;
  size_t m_slot_chunk_count = 0;
  slot *m_slot_free = nullptr;
  size_t m_slot_left = 0;
  uint64_t m_unique_count = 0;
  uint64_t m_insert_count = 0;
  uint64_t m_unique_bytes = 0;
  uint64_t m_insert_bytes = 0;
  uint64_t m_footprint_bytes = 0;
  uint64_t m_growth_count = 0;
  uint64_t m_rehash_count = 0;
  uint64_t m_half_hash_misses = 0;
  bool m_hashes_fit_low = true;
  hash_fn m_hash_fn;
  equal_fn m_equal_fn;
};

}  // namespace zek
