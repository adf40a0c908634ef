// Chained string hash with move-to-front buckets.  Entries are bump
// allocated on the table's obstack and never freed one by one, so lookups
// of frequent names (mnemonics, loop labels) stay at the bucket head.
#include "assembler/hash.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "assembler/messages.h"
#include "vof/hash.h"

namespace {

// Maps strings to pointers through an array of bucket chunks, each made when a bucket in it first
// receives an entry. Adding, changing, reading and deleting all begin with lookup, whose result
// carries the slot, hash and bucket index, so the step after it needs no second search. Keys are
// stored as pointers to the caller's characters, which must outlive the entry. The bucket count is
// fixed when the table is made.
unsigned default_size = 65537;

// Rounds up, so that a size that is no multiple of the chunk still has a chunk for its last
// buckets.
uint32_t chunk_count(uint32_t size) { return (size + hash_chunk_buckets - 1) >> hash_chunk_bits; }

// Every entry in bucket order, skipping the chunks never made.
template <typename F>
void for_each_entry(const hash_table *table, F f) {
  for (uint32_t c = 0; c < chunk_count(table->size); ++c) {
    hash_entry **chunk = table->chunks[c];
    if (chunk == nullptr) continue;
    // The last chunk may extend past the table size, so the scan stops at the last real bucket.
    uint32_t end = std::min(hash_chunk_buckets, table->size - (c << hash_chunk_bits));
    for (uint32_t i = 0; i < end; ++i)
      for (const hash_entry *e = chunk[i]; e != nullptr; e = e->next) f(e);
  }
}

struct lookup_result {
  // Where the entry is linked (after move-to-front); null while the
  // bucket's chunk is not made.
  hash_entry **slot;
  hash_entry *entry;  // null when absent
  uint64_t hash;
  uint32_t index;  // the bucket
};

// Even a plain search changes the table: it counts itself and may reorder the bucket. A result is
// therefore good only until the next operation on the table.
lookup_result lookup(hash_table *table, std::string_view key) {
  uint64_t h = hash_string(key);
  uint32_t index = uint32_t(h % table->size);
  ++table->lookups;
  hash_entry **chunk = table->chunks[index >> hash_chunk_bits];
  if (chunk == nullptr) return {nullptr, nullptr, h, index};
  hash_entry **bucket = &chunk[index & (hash_chunk_buckets - 1)];
  hash_entry **link = bucket;
  for (hash_entry *e = *link; e != nullptr; link = &e->next, e = *link) {
    ++table->hash_compares;
    // Comparing the full hash first avoids most string comparisons among entries that merely share
    // a bucket.
    if (e->hash != h) continue;
    ++table->string_compares;
    if (e->length != key.size() || std::memcmp(e->key, key.data(), key.size()) != 0) continue;
    // In a chain A, B, C, finding C relinks it as C, A, B.
    if (link != bucket) {
      *link = e->next;
      e->next = *bucket;
      *bucket = e;
    }
    return {bucket, e, h, index};
  }
  return {bucket, nullptr, h, index};
}

// The lookup result must be for this key, with no entry found and no change to the table since.
void insert(hash_table *table, lookup_result where, std::string_view key, void *value) {
  if (where.slot == nullptr) {
    // A reference is taken so that the new chunk is stored in the table itself; calloc makes its
    // buckets empty.
    hash_entry **&chunk = table->chunks[where.index >> hash_chunk_bits];
    chunk = static_cast<hash_entry **>(std::calloc(hash_chunk_buckets, sizeof(hash_entry *)));
    if (chunk == nullptr) as_fatal_error("out of memory");
    where.slot = &chunk[where.index & (hash_chunk_buckets - 1)];
  }
  auto *e = static_cast<hash_entry *>(obstack_alloc(&table->storage, sizeof(hash_entry)));
  e->key = key.data();
  e->length = uint32_t(key.size());
  e->hash = where.hash;
  e->value = value;
  e->next = *where.slot;
  *where.slot = e;
  ++table->insertions;
}

}  // namespace

hash_table::~hash_table() {
  if (chunks == nullptr) return;
  // With a null object, obstack_free releases the whole obstack and so every entry; the chunks
  // come from calloc and are freed separately.
  obstack_free(&storage, nullptr);
  for (uint32_t i = 0; i < chunk_count(size); ++i) std::free(chunks[i]);
  std::free(chunks);
}

uint64_t hash_string(std::string_view key) {
  uint64_t h = 0;
  for (char ch : key) {
    // Each character as a signed byte widened to 32 bits.
    uint32_t c = uint32_t(int32_t(static_cast<signed char>(ch)));
    // The sum wraps at 32 bits before it joins the 64-bit hash. A byte 0xff is widened to
    // 0xffffffff and gives 0xfffdffff.
    uint32_t t = c + (c << 17);
    h += t;
    h ^= h >> 2;
  }
  uint64_t n = key.size();
  h += n + (n << 17);
  h ^= h >> 2;
  return h;
}

void hash_set_default_size(unsigned long request) {
  // The library keeps its rounded choice to itself; a scratch table shows it.
  vof_hash_choose_default_size(request);
  vof_hash_table probe{};
  // If the scratch table cannot be made, the previous default remains.
  if (vof_hash_table_init(&probe, vof_hash_new_entry, sizeof(vof_hash_entry))) {
    default_size = probe.bucket_count;
    vof_hash_table_release(&probe);
  }
}

unsigned hash_default_size() { return default_size; }

hash_table_ptr hash_make() { return hash_make_sized(default_size); }

hash_table_ptr hash_make_sized(unsigned size) {
  auto table = std::make_unique<hash_table>();
  // lookup takes the hash modulo the size, so zero buckets would divide by zero.
  if (size == 0) size = 1;
  obstack_init(&table->storage);
  table->size = size;
  table->chunks =
      static_cast<hash_entry ***>(std::calloc(chunk_count(size), sizeof(hash_entry **)));
  if (table->chunks == nullptr) as_fatal_error("out of memory");
  return table;
}

void hash_destroy(hash_table_ptr &table) { table.reset(); }

const char *hash_add(hash_table *table, std::string_view key, void *value) {
  lookup_result r = lookup(table, key);
  // The value already stored is kept; success is reported as null.
  if (r.entry != nullptr) return "exists";
  insert(table, r, key, value);
  return nullptr;
}

void hash_put(hash_table *table, std::string_view key, void *value) {
  lookup_result r = lookup(table, key);
  if (r.entry != nullptr)
    r.entry->value = value;
  else
    insert(table, r, key, value);
}

void *hash_change(hash_table *table, std::string_view key, void *value) {
  lookup_result r = lookup(table, key);
  // Unlike hash_put, this adds nothing for an absent key. Null may also mean that the old value
  // was null.
  if (r.entry == nullptr) return nullptr;
  void *old = r.entry->value;
  r.entry->value = value;
  return old;
}

void *hash_get(hash_table *table, std::string_view key) {
  lookup_result r = lookup(table, key);
  return r.entry == nullptr ? nullptr : r.entry->value;
}

void *hash_delete(hash_table *table, std::string_view key, bool free_entry) {
  lookup_result r = lookup(table, key);
  if (r.entry == nullptr) return nullptr;
  // lookup has just moved the entry to the head of its bucket, so unlinking it means changing the
  // slot alone.
  as_assert(*r.slot == r.entry);
  *r.slot = r.entry->next;
  void *value = r.entry->value;
  if (free_entry) obstack_free(&table->storage, r.entry);
  return value;
}

void hash_walk(hash_table *table,
               void (*callback)(const char *key, size_t length, void *value, void *data),
               void *data) {
  // The callback must not search this table, because move-to-front would relink the chain being
  // walked.
  for_each_entry(table, [&](const hash_entry *e) { callback(e->key, e->length, e->value, data); });
}

void hash_print_statistics(FILE *stream, const char *name, const hash_table *table) {
  unsigned long entries = 0;
  // Entries are counted afresh, since insertions is not lowered when one is deleted.
  for_each_entry(table, [&](const hash_entry *) { ++entries; });
  std::fprintf(stream, "%s hash statistics:\n\t%lu searches\n\t%lu elements\n\t%u table size\n",
               name, table->lookups, entries, table->size);
}
