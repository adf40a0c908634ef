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
  struct entry {
    entry *next;
    uint16_t length;
    uint16_t half_hash;
    // The hash's low half, in what would be padding: growing the table
    // rehashes from it while every hash has fit it.
    uint32_t low_hash;
    // The data follows the header.
    unsigned char *data() { return reinterpret_cast<unsigned char *>(this + 1); }
  };
  static_assert(sizeof(entry) == 16, "entry header is two words");

  void grow_bucket_array();

  obstack m_storage{};
  uint32_t m_bucket_count = 0;
  entry **m_buckets = nullptr;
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
