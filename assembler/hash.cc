// Chained string hash with move-to-front buckets.  Entries are bump
// allocated on the table's obstack and never freed one by one, so lookups
// of frequent names (mnemonics, loop labels) stay at the bucket head.
#include "assembler/hash.h"

#include <cstdlib>
#include <cstring>

#include "assembler/messages.h"
#include "vof/hash.h"

namespace {

unsigned default_size = 65537;

struct lookup_result {
  hash_entry **slot;  // where the entry is linked (after move-to-front)
  hash_entry *entry;  // null when absent
  uint64_t hash;
};

lookup_result lookup(hash_table *table, std::string_view key) {
  uint64_t h = hash_string(key);
  hash_entry **bucket = &table->buckets[h % table->size];
  ++table->lookups;
  hash_entry **link = bucket;
  for (hash_entry *e = *link; e != nullptr; link = &e->next, e = *link) {
    ++table->hash_compares;
    if (e->hash != h) continue;
    ++table->string_compares;
    if (e->length != key.size() || std::memcmp(e->key, key.data(), key.size()) != 0) continue;
    if (link != bucket) {
      *link = e->next;
      e->next = *bucket;
      *bucket = e;
    }
    return {bucket, e, h};
  }
  return {bucket, nullptr, h};
}

void insert(hash_table *table, const lookup_result &where, std::string_view key, void *value) {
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
  if (buckets == nullptr) return;
  obstack_free(&storage, nullptr);
  std::free(buckets);
}

uint64_t hash_string(std::string_view key) {
  uint64_t h = 0;
  for (char ch : key) {
    // Each character as a signed byte widened to 32 bits.
    uint32_t c = uint32_t(int32_t(static_cast<signed char>(ch)));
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
  if (vof_hash_table_init(&probe, vof_hash_new_entry, sizeof(vof_hash_entry))) {
    default_size = probe.bucket_count;
    vof_hash_table_release(&probe);
  }
}

unsigned hash_default_size() { return default_size; }

hash_table_ptr hash_make() { return hash_make_sized(default_size); }

hash_table_ptr hash_make_sized(unsigned size) {
  auto table = std::make_unique<hash_table>();
  if (size == 0) size = 1;
  obstack_init(&table->storage);
  table->size = size;
  // Zeroed pages from the system: a large table that holds a few names
  // touches a few of them, where clearing it would touch every one.
  table->buckets = static_cast<hash_entry **>(std::calloc(size, sizeof(hash_entry *)));
  if (table->buckets == nullptr) as_fatal_error("out of memory");
  return table;
}

void hash_destroy(hash_table_ptr &table) { table.reset(); }

const char *hash_add(hash_table *table, std::string_view key, void *value) {
  lookup_result r = lookup(table, key);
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
  as_assert(*r.slot == r.entry);
  *r.slot = r.entry->next;
  void *value = r.entry->value;
  if (free_entry) obstack_free(&table->storage, r.entry);
  return value;
}

void hash_walk(hash_table *table,
               void (*callback)(const char *key, size_t length, void *value, void *data),
               void *data) {
  for (uint32_t i = 0; i < table->size; ++i)
    for (hash_entry *e = table->buckets[i]; e != nullptr; e = e->next)
      callback(e->key, e->length, e->value, data);
}

void hash_print_statistics(FILE *stream, const char *name, const hash_table *table) {
  unsigned long entries = 0;
  for (uint32_t i = 0; i < table->size; ++i)
    for (const hash_entry *e = table->buckets[i]; e != nullptr; e = e->next) ++entries;
  std::fprintf(stream, "%s hash statistics:\n\t%lu searches\n\t%lu elements\n\t%u table size\n",
               name, table->lookups, entries, table->size);
}
