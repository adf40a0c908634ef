// The assembler's name tables (pseudo-ops, macros and their formals): a
// chained string hash whose entries live on the table's own obstack.
// Keys are not copied; callers keep each key alive with its entry.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "libmoru/obstack.h"

struct hash_entry {
  hash_entry *next;
  const char *key;
  uint32_t length;
  uint64_t hash;
  void *value;
};

// Buckets come in small chunks, each made at its first entry and packed on
// the heap: a table of 65,537 buckets holding a few hundred names touches a
// few pages, where one array would have a page for nearly every name (and
// fault twice on each: read as the zero page, then written).
inline constexpr uint32_t hash_chunk_bits = 5;
inline constexpr uint32_t hash_chunk_buckets = 1u << hash_chunk_bits;

struct hash_table {
  hash_entry ***chunks = nullptr;  // size / hash_chunk_buckets rounded up
  uint32_t size = 0;
  obstack storage{};
  // Counts for --statistics.
  unsigned long lookups = 0, hash_compares = 0, string_compares = 0, insertions = 0;
  hash_table() = default;
  hash_table(const hash_table &) = delete;
  hash_table &operator=(const hash_table &) = delete;
  ~hash_table();
  // The chain of bucket I (null when empty).
  hash_entry *head(uint32_t i) const {
    hash_entry **chunk = chunks[i >> hash_chunk_bits];
    return chunk == nullptr ? nullptr : chunk[i & (hash_chunk_buckets - 1)];
  }
};
using hash_table_ptr = std::unique_ptr<hash_table>;

// Sets the size of tables made afterwards (--hash-size): the object-file
// library's rounding of REQUEST.
void hash_set_default_size(unsigned long request);
unsigned hash_default_size();

hash_table_ptr hash_make();
hash_table_ptr hash_make_sized(unsigned size);
void hash_destroy(hash_table_ptr &table);

// Null, or "exists" when the key is present (the table is unchanged).
const char *hash_add(hash_table *table, std::string_view key, void *value);
void hash_put(hash_table *table, std::string_view key, void *value);
// The previous value after replacing it, or null when absent (nothing added).
void *hash_change(hash_table *table, std::string_view key, void *value);
void *hash_get(hash_table *table, std::string_view key);
inline void *hash_get_n(hash_table *table, const char *key, size_t length) {
  return hash_get(table, std::string_view(key, length));
}
// Removes the key and returns its value (null when absent).  FREE_ENTRY
// releases the table's storage back to this entry, and so every entry made
// after it: only for the oldest of a group of entries all deleted.
void *hash_delete(hash_table *table, std::string_view key, bool free_entry);
void hash_walk(hash_table *table,
               void (*callback)(const char *key, size_t length, void *value, void *data),
               void *data);
// The bucket hash of a key, exposed for the tests.
uint64_t hash_string(std::string_view key);
// The "%s: ..." lines of --statistics for one table.
void hash_print_statistics(FILE *stream, const char *name, const hash_table *table);
