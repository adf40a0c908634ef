// String hash tables: the table every symbol and section table is built
// on, with entries allocated from the table's own arena.
#pragma once

#include "libmoru/obstack.h"
#include "vof/types.h"

struct vof_hash_entry {
  // The entry's node in its table, kept up to date only in a table that
  // has been asked for chain neighbours (vof_hash_chain_next,
  // vof_hash_insert_after); elsewhere it may be stale.
  uint32_t node;
  const char *string;
  uint64_t hash;
};

// The chains live apart from the entries, in one array of nodes that
// growing lays out bucket by bucket in the order of the chains: a walk over
// the table then reads this dense array from one end to the other, and
// growing reads it in order, rather than following entries spread over the
// arena.  A node repeats its entry's key and hash so that a lookup
// compares without visiting entries that do not match.
struct vof_hash_node {
  vof_hash_entry *entry;
  const char *string;
  uint64_t hash;
  uint32_t next;  // the next node of the chain, 0 at its end
  // While chains are deferred: where the key's probe of the slots starts
  // (vof_hash_probe).
  uint32_t probe;
};

struct vof_hash_table;
using vof_hash_new_entry_fn = vof_hash_entry *(*)(vof_hash_entry *entry, vof_hash_table *table,
                                                  const char *key);

struct vof_hash_table {
  // Each bucket's first node, 0 for an empty one.
  uint32_t *buckets;
  // Nodes 1 to entry_count (heap memory, released with the table).
  vof_hash_node *nodes;
  uint32_t node_capacity;
  vof_hash_new_entry_fn new_entry;
  chunk_arena *arena;
  uint32_t bucket_count;
  uint32_t entry_count;
  uint32_t entry_size;
  unsigned frozen : 1;
  // Set while a saved copy of the table means to put its bucket array back:
  // growing then keeps the old array instead of giving it back to the arena.
  unsigned old_buckets_held : 1;
  // Whether every entry's `node` is kept up to date.
  unsigned entry_nodes_kept : 1;
  // Chains not built yet (vof_hash_defer_chains): nodes are in the order
  // they were made, `bucket_count` follows the growths the chains would
  // have had, and lookups go through `slots` instead of the buckets.
  unsigned chains_deferred : 1;
  // The hash of the key the next lookup is expected to be given, already
  // computed by the caller (vof_hash_hint); the next lookup drops it.
  const char *hinted_key;
  uint64_t hinted_hash;
  // With the hash, when known, the key's vof_hash_probe.
  uint32_t hinted_probe;
  bool hinted_probe_known;
  // While chains are deferred: open addressing over node numbers (0 free),
  // slot_mask + 1 slots, and the bucket count the table started with.
  uint32_t *slots;
  uint32_t slot_mask;
  uint32_t slot_shift;  // 64 less the bits of a slot number
  // A taken slot holds its node number in these bits (as many as a slot
  // number has: the slots are at most half full) and, in the rest, bits of
  // its key's hash, so that a probe passes other keys without their nodes.
  uint32_t slot_node_mask;
  uint32_t first_bucket_count;
  // Once deferred chains are built: every entry in the order it was made,
  // `made_count` of them (heap memory); it no longer holds once an entry
  // comes or is replaced (vof_hash_made_order).
  vof_hash_entry **made_order;
  // With it, when there was memory for it and until an entry is renamed:
  // each of those entries' nodes.
  uint32_t *made_nodes;
  uint32_t made_count;
  // While chains are deferred: an insertion with fewer entries than this
  // needs no room made and counts no growth, so it takes the free slot its
  // lookup ended on (0: work it out again).
  uint32_t quick_insert_below;
};

struct vof_string_table;

[[nodiscard]] bool vof_hash_table_init_sized(vof_hash_table *table, vof_hash_new_entry_fn new_entry,
                                             unsigned entry_size, unsigned bucket_count);
[[nodiscard]] bool vof_hash_table_init(vof_hash_table *table, vof_hash_new_entry_fn new_entry,
                                       unsigned entry_size);
// Gives a table that holds no entry yet `bucket_count` buckets: it then
// grows as one made with that many.  False (with the
// error set) when out of memory.
[[nodiscard]] bool vof_hash_size_empty(vof_hash_table *table, unsigned bucket_count);
void vof_hash_table_release(vof_hash_table *table);
vof_hash_entry *vof_hash_lookup(vof_hash_table *table, const char *key, bool create, bool copy);
vof_hash_entry *vof_hash_insert(vof_hash_table *table, const char *key, uint64_t hash);
void vof_hash_rename(vof_hash_table *table, const char *new_key, vof_hash_entry *entry);
void vof_hash_replace(vof_hash_table *table, vof_hash_entry *old_entry, vof_hash_entry *new_entry);
// Sets the error for a block the arena had no memory for.
void vof_hash_allocate_failed(size_t size);
// A block of the table's arena; null with the error set when out of memory.
// Entries are made by the hundred thousand: the arena's bump stays inline.
inline void *vof_hash_allocate(vof_hash_table *table, size_t size) {
  void *block = chunk_arena_alloc(table->arena, size);
  if (!block) [[unlikely]]
    vof_hash_allocate_failed(size);
  return block;
}
vof_hash_entry *vof_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table, const char *key);
void vof_hash_for_each(vof_hash_table *table, bool (*function)(vof_hash_entry *, void *),
                       void *data);
void vof_hash_choose_default_size(size_t request);
// Puts `entry` (with its key and hash set) into the chain right after
// `existing`, so that a lookup still finds `existing` first.
[[nodiscard]] bool vof_hash_insert_after(vof_hash_table *table, vof_hash_entry *existing,
                                         vof_hash_entry *entry);
// Room for `entries` entries in all, made now rather than doubling as they
// come; false (with the error set) when out of memory.
[[nodiscard]] bool vof_hash_reserve(vof_hash_table *table, uint32_t entries);
// Makes room for `more` entries beyond those in a table whose chains are
// deferred, when the caller knows they may come (an input's symbol count):
// nothing else changes, and without memory nothing is made.
void vof_hash_expect(vof_hash_table *table, uint64_t more);
// Defers building the chains of a fresh table until something needs their
// order (a walk, a chain neighbour, a rename): a table that takes many
// entries before its first walk then never moves them while it grows.
// Walks, lookups and chains come out as they would have without it.
void vof_hash_defer_chains(vof_hash_table *table);
// Builds deferred chains now; false (with the error set) when out of memory.
[[nodiscard]] bool vof_hash_build_chains(vof_hash_table *table);
// Every entry of a table whose deferred chains were built, in the order the
// entries were made, which is mostly the order of their memory: for a walk
// whose function does the same whatever the order.  Null (walk the chains)
// once an entry has come or been replaced since, or without the chains
// deferred.
vof_hash_entry *const *vof_hash_made_order(const vof_hash_table *table);
// The node of each entry of that order, in the same order, while the nodes
// lie in the walk's order (no entry renamed since): null otherwise, and
// whenever the order is, or when there was no memory for it.
const uint32_t *vof_hash_made_nodes(const vof_hash_table *table);
// Gives back the memory of that order; walks then follow the chains.
void vof_hash_forget_made_order(vof_hash_table *table);
// Turns `places`, a permutation of 1..count (the node at place p + 1 is
// places[p]), into its inverse in place: places[n - 1] becomes node n's
// place.  Without memory for a second array; count below 2^31.
void vof_hash_invert_places(uint32_t *places, uint32_t count);
// The entry after `entry` in its chain, or null.
vof_hash_entry *vof_hash_chain_next(vof_hash_table *table, const vof_hash_entry *entry);
// The hash of a key as the tables compute it (exposed for callers that
// insert with a precomputed hash).
uint64_t vof_hash_string(const char *key);
// The hash and, in the same pass over the key, its vof_hash_probe.
uint64_t vof_hash_string_probe(const char *key, uint32_t *probe);

// Lookups of many keys one after another each wait on memory for the
// bucket, then the node, then the entry and its key.  A caller that knows the keys to
// come fetches these ahead, a step at a time (hints only: nothing changes).

// What a key's probe of the slots of a table whose chains are deferred
// starts from: its hash, which names that differ in a digit or two often
// share (the hash sums the bytes' shifted values), mixed with the key's
// first bytes.
// `head` is the key's first 8 bytes (fewer before its end), the first one
// lowest.
inline uint32_t vof_hash_probe_of_head(uint64_t hash, uint64_t head) {
  uint64_t x = hash ^ (head * 0x9e3779b97f4a7c15ull);
  x ^= x >> 32;
  x *= 0xd6e8feb86659fd93ull;
  x ^= x >> 32;
  return static_cast<uint32_t>(x);
}
inline uint32_t vof_hash_probe(const char *key, uint64_t hash) {
  uint64_t head = 0;
  for (unsigned i = 0; i < 8 && key[i] != '\0'; ++i)
    head |= static_cast<uint64_t>(static_cast<unsigned char>(key[i])) << (8 * i);
  return vof_hash_probe_of_head(hash, head);
}
inline uint32_t vof_hash_slot_of(const vof_hash_table *table, uint32_t probe) {
  // The top bits of the product: they spread probes that differ little.
  return static_cast<uint32_t>((probe * 0x9e3779b97f4a7c15ull) >> table->slot_shift);
}
// The probe's bits a taken slot keeps beside its node number.
inline uint32_t vof_hash_slot_tag(const vof_hash_table *table, uint32_t probe) {
  // The low half of the product: the slot number is its top bits.
  return static_cast<uint32_t>(probe * 0x9e3779b97f4a7c15ull) & ~table->slot_node_mask;
}
// `probe` is the key's vof_hash_probe, read only while chains are deferred.
inline const uint32_t *vof_hash_bucket_of(const vof_hash_table *table, uint64_t hash,
                                          uint32_t probe) {
  if (table->chains_deferred) return &table->slots[vof_hash_slot_of(table, probe)];
  return table->bucket_count ? &table->buckets[hash % table->bucket_count] : nullptr;
}
// The next lookup of `table`, if its key is this very string, may take
// `hash` as the key's hash: a caller that hashed the key ahead to fetch its
// bucket need not hash it twice.  The key's bytes must not change between.
inline void vof_hash_hint(vof_hash_table *table, const char *key, uint64_t hash) {
  table->hinted_key = key;
  table->hinted_hash = hash;
  table->hinted_probe_known = false;
}
// The same with the key's probe (vof_hash_probe of the key and `hash`).
inline void vof_hash_hint_probe(vof_hash_table *table, const char *key, uint64_t hash,
                                uint32_t probe) {
  table->hinted_key = key;
  table->hinted_hash = hash;
  table->hinted_probe = probe;
  table->hinted_probe_known = true;
}
// While chains are deferred: the node of the first of the probe's slots
// tagged as its key's, looking at a few only, or 0 (no node is read).  A key
// found is often past the probe's first slot at a third full: a fetch ahead
// that looked at that slot alone would miss it, and its lookup would wait
// on the node, the key and the entry one after another.
inline uint32_t vof_hash_first_tagged(const vof_hash_table *table, uint32_t probe) {
  constexpr unsigned looked_at = 4;
  const uint32_t tag = vof_hash_slot_tag(table, probe);
  uint32_t at = vof_hash_slot_of(table, probe);
  for (unsigned k = 0; k < looked_at; ++k, at = (at + 1) & table->slot_mask) {
    uint32_t value = table->slots[at];
    if (!value) return 0;
    if ((value & ~table->slot_node_mask) == tag) return value & table->slot_node_mask;
  }
  return 0;
}
// Every cache line of the SIZE bytes at P, the last one too when P starts
// past a line's start (a hint only).
inline void vof_prefetch_lines(const void *p, size_t size) {
  constexpr uintptr_t line = 64;
  const char *from = static_cast<const char *>(p);
  const char *first = from - (reinterpret_cast<uintptr_t>(from) & (line - 1));
  for (const char *at = first; at < from + size; at += line) __builtin_prefetch(at);
}
inline void vof_hash_prefetch_bucket(const vof_hash_table *table, uint64_t hash, uint32_t probe) {
  if (auto *bucket = vof_hash_bucket_of(table, hash, probe)) __builtin_prefetch(bucket);
}
inline void vof_hash_prefetch_entry(const vof_hash_table *table, uint64_t hash, uint32_t probe) {
  uint32_t n;
  if (table->chains_deferred) {
    // Another key's node is not read.
    n = vof_hash_first_tagged(table, probe);
  } else {
    auto *bucket = vof_hash_bucket_of(table, hash, probe);
    n = bucket ? *bucket : 0;
  }
  if (n) __builtin_prefetch(&table->nodes[n]);
}
// The key of the first entry with this hash and the whole of that entry:
// the caller goes on to read the entry's fields, which lie on further
// cache lines of a large entry.
inline void vof_hash_prefetch_key(const vof_hash_table *table, uint64_t hash, uint32_t probe) {
  uint32_t n;
  if (table->chains_deferred) {
    // The first node tagged as the key's; another with its tag is rare.
    n = vof_hash_first_tagged(table, probe);
    if (!n || table->nodes[n].hash != hash) return;
  } else {
    auto *bucket = vof_hash_bucket_of(table, hash, probe);
    if (!bucket) return;
    n = *bucket;
    while (n && table->nodes[n].hash != hash) n = table->nodes[n].next;
    if (!n) return;
  }
  __builtin_prefetch(table->nodes[n].string);
  vof_prefetch_lines(table->nodes[n].entry, table->entry_size);
}
