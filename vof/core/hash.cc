// Chained string hash tables whose entries and keys live in the table's own
// arena, and the string tables built on them that hand out offsets in an
// output string section.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "libmoru/obstack.h"
#include "vof/alloc.h"
#include "vof/core/libvof.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/target.h"

namespace {

unsigned default_bucket_count = 4051;

// Largest primes below 2^k for k = 5 to 32.
constexpr uint32_t growth_primes[] = {
    31,       61,        127,       251,       509,        1021,       2039,
    4093,     8191,      16381,     32749,     65521,      131071,     262139,
    524287,   1048573,   2097143,   4194301,   8388593,    16777213,   33554393,
    67108859, 134217689, 268435399, 536870909, 1073741789, 2147483647, 4294967291u,
};

constexpr unsigned default_sizes[] = {31, 61, 127, 251, 509, 1021, 2039, 4091, 8191, 16381, 32749};

uint64_t hash_step(uint64_t h, unsigned char c) {
  h += static_cast<uint64_t>(c) * 0x20001;
  return h ^ (h >> 2);
}

// The hash of a key and its length; with `Head`, also its first 8 bytes
// (fewer before its end), the first one lowest, for its probe.
template <bool Head>
uint64_t hash_bytes(const char *key, size_t *length, uint64_t *head) {
  uint64_t h = 0, first = 0;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(key);
  size_t n = 0;
  if constexpr (Head)
    for (; n < 8 && p[n]; ++n) {
      first |= static_cast<uint64_t>(p[n]) << (8 * n);
      h = hash_step(h, p[n]);
    }
  for (; p[n]; ++n) h = hash_step(h, p[n]);
  h += static_cast<uint64_t>(n) * 0x20001;
  h ^= h >> 2;
  if (length) *length = n;
  if constexpr (Head) *head = first;
  return h;
}

uint64_t hash_key(const char *key, size_t *length) {
  return hash_bytes<false>(key, length, nullptr);
}

uint64_t hash_key_probe(const char *key, uint32_t *probe) {
  uint64_t head = 0;
  uint64_t h = hash_bytes<true>(key, nullptr, &head);
  *probe = vof_hash_probe_of_head(h, head);
  return h;
}

// The node array made `capacity` nodes long; false (with the error set)
// when there is no memory for it.
bool resize_nodes(vof_hash_table *table, uint32_t capacity) {
  auto *nodes = static_cast<vof_hash_node *>(
      std::realloc(table->nodes, static_cast<size_t>(capacity) * sizeof(vof_hash_node)));
  if (!nodes) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  table->nodes = nodes;
  table->node_capacity = capacity;
  return true;
}

// Room for one more node; false (with the error set) when there is none.
bool reserve_node(vof_hash_table *table) {
  if (table->entry_count + 1 < table->node_capacity) return true;
  if (table->node_capacity > UINT32_MAX / 2) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  return resize_nodes(table, table->node_capacity ? table->node_capacity * 2 : 64);
}

// A new node for `entry` (key and hash set), chained after nothing yet.
uint32_t add_node(vof_hash_table *table, vof_hash_entry *entry) {
  uint32_t n = ++table->entry_count;
  table->nodes[n] = {entry, entry->string, entry->hash, 0, 0};
  entry->node = n;
  return n;
}

// The link that leads to `entry`'s node in its chain, or null.
uint32_t *link_to(vof_hash_table *table, const vof_hash_entry *entry) {
  if (table->bucket_count == 0) return nullptr;
  uint32_t *link = &table->buckets[entry->hash % table->bucket_count];
  while (*link && table->nodes[*link].entry != entry) link = &table->nodes[*link].next;
  return *link ? link : nullptr;
}

void forget_made_order(vof_hash_table *table) {
  std::free(table->made_order);
  table->made_order = nullptr;
  std::free(table->made_nodes);
  table->made_nodes = nullptr;
  table->made_count = 0;
}

void note_entry_nodes(vof_hash_table *table) {
  for (uint32_t n = 1; n <= table->entry_count; ++n) table->nodes[n].entry->node = n;
}

void keep_entry_nodes(vof_hash_table *table) {
  if (table->entry_nodes_kept) return;
  note_entry_nodes(table);
  table->entry_nodes_kept = 1;
}

// Growing moves each run of equal hashes of the old chains, bucket by
// bucket, to the front of its new chain; the node array is laid out anew in
// the order the new chains come out, each chain in one stretch.
void grow(vof_hash_table *table) {
  uint32_t new_count = 0;
  for (uint32_t p : growth_primes)
    if (p > table->bucket_count) {
      new_count = p;
      break;
    }
  if (new_count == 0) {
    table->frozen = 1;
    return;
  }
  auto *buckets = static_cast<uint32_t *>(
      chunk_arena_alloc(table->arena, static_cast<size_t>(new_count) * sizeof(uint32_t)));
  if (!buckets) {
    table->frozen = 1;
    return;
  }
  memset(buckets, 0, static_cast<size_t>(new_count) * sizeof(uint32_t));
  const uint32_t count = table->entry_count;
  const vof_hash_node *old_nodes = table->nodes;
  vof_hash_node *nodes = nullptr;
  if (count) {
    nodes = static_cast<vof_hash_node *>(
        std::malloc(static_cast<size_t>(table->node_capacity) * sizeof(vof_hash_node)));
    if (!nodes) {
      chunk_arena_free_block(table->arena, buckets);
      table->frozen = 1;
      return;
    }
  }
  // Each new chain's length, then the node just past its stretch, marked
  // while no run has gone into it.
  constexpr uint32_t untouched = 0x80000000u;  // counts stay below (reserve_node)
  for (uint32_t n = 1; n <= count; ++n) ++buckets[old_nodes[n].hash % new_count];
  uint32_t end = 1;
  for (uint32_t b = 0; b < new_count; ++b) {
    end += buckets[b];
    buckets[b] = end | untouched;
  }
  // A run moved later goes in front of those moved before it: stretches
  // fill from their ends, each run chained to the one placed before it in
  // its stretch, the first one to nothing.
  for (uint32_t i = 0; i < table->bucket_count; ++i) {
    uint32_t chain = table->buckets[i];
    while (chain) {
      uint32_t length = 1;
      uint32_t run_end = chain;
      while (old_nodes[run_end].next &&
             old_nodes[old_nodes[run_end].next].hash == old_nodes[chain].hash) {
        run_end = old_nodes[run_end].next;
        ++length;
      }
      uint32_t rest = old_nodes[run_end].next;
      uint32_t &at = buckets[old_nodes[chain].hash % new_count];
      uint32_t after = at & untouched ? 0 : at;
      at = (at & ~untouched) - length;
      for (uint32_t m = chain, p = at;; m = old_nodes[m].next, ++p) {
        nodes[p] = old_nodes[m];
        if (m == run_end) {
          nodes[p].next = after;
          break;
        }
        nodes[p].next = p + 1;
      }
      chain = rest;
    }
  }
  // Each bucket now holds its stretch's first node; one no run went into
  // is empty.
  for (uint32_t b = 0; b < new_count; ++b)
    if (buckets[b] & untouched) buckets[b] = 0;
  uint32_t *old = table->buckets;
  table->buckets = buckets;
  table->bucket_count = new_count;
  std::free(table->nodes);
  table->nodes = nodes;
  if (table->entry_nodes_kept) note_entry_nodes(table);
  // Kept, the arrays a large table outgrew were as large as the last one.
  if (!table->old_buckets_held) chunk_arena_free_block(table->arena, old);
}

// The bucket count a table of `buckets` grows to, 0 at the last prime.
uint32_t next_bucket_count(uint32_t buckets) {
  for (uint32_t p : growth_primes)
    if (p > buckets) return p;
  return 0;
}

// ---------------------------------------------------------------------------
// Deferred chains: nodes in the order they were made, found through open
// addressing, and the chains built once, by replaying the growths.
// ---------------------------------------------------------------------------

constexpr uint32_t first_slot_count = 8192;

// What a slot holds for node `n` of probe `probe`.
uint32_t slot_value(const vof_hash_table *table, uint32_t n, uint32_t probe) {
  return n | vof_hash_slot_tag(table, probe);
}

void place_slot(uint32_t *slots, uint32_t mask, uint32_t at, uint32_t value) {
  while (slots[at]) at = (at + 1) & mask;
  slots[at] = value;
}

// The slot numbers' bits of `capacity` slots, for their node numbers.
uint32_t node_mask_for(uint64_t capacity) {
  unsigned bits = static_cast<unsigned>(__builtin_ctzll(capacity));
  return bits >= 32 ? ~uint32_t{0} : (uint32_t{1} << bits) - 1;
}

// The slots made `capacity` long (a power of two above the node count),
// every node placed again; false when there is no memory for them.
bool resize_slots(vof_hash_table *table, uint64_t capacity) {
  auto *slots = static_cast<uint32_t *>(std::calloc(capacity, sizeof(uint32_t)));
  if (!slots) return false;
  std::free(table->slots);
  table->slots = slots;
  table->slot_mask = static_cast<uint32_t>(capacity - 1);
  table->slot_shift = 64 - static_cast<uint32_t>(__builtin_ctzll(capacity));
  table->slot_node_mask = node_mask_for(capacity);
  for (uint32_t n = 1; n <= table->entry_count; ++n) {
    uint32_t probe = table->nodes[n].probe;
    place_slot(slots, table->slot_mask, vof_hash_slot_of(table, probe),
               slot_value(table, n, probe));
  }
  return true;
}

// Room in the slots for one more node, kept at most half full.
bool reserve_slot(vof_hash_table *table) {
  uint64_t capacity = uint64_t{table->slot_mask} + 1;
  if ((uint64_t{table->entry_count} + 1) * 2 <= capacity) return true;
  if (capacity * 2 > (uint64_t{1} << 32) || !resize_slots(table, capacity * 2)) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  return true;
}

// The node of `key`, or 0 with `*free_at` the free slot its probe ended on.
uint32_t find_deferred(const vof_hash_table *table, const char *key, uint64_t hash, uint32_t probe,
                       uint32_t *free_at) {
  const vof_hash_node *nodes = table->nodes;
  const uint32_t mask = table->slot_node_mask;
  const uint32_t tag = vof_hash_slot_tag(table, probe);
  for (uint32_t at = vof_hash_slot_of(table, probe);; at = (at + 1) & table->slot_mask) {
    uint32_t value = table->slots[at];
    if (!value) {
      *free_at = at;
      return 0;
    }
    if ((value & ~mask) != tag) continue;
    uint32_t n = value & mask;
    if (nodes[n].hash == hash && strcmp(nodes[n].string, key) == 0) return n;
  }
}

// The entry count below which an insertion makes no room and counts no
// growth: below all three limits the checks of insert_deferred would pass.
uint32_t quick_insert_limit(const vof_hash_table *table) {
  // reserve_node: entry_count + 1 < node_capacity.
  uint32_t limit = table->node_capacity ? table->node_capacity - 1 : 0;
  // reserve_slot: (entry_count + 1) * 2 <= slots.
  limit = static_cast<uint32_t>(std::min<uint64_t>(limit, (uint64_t{table->slot_mask} + 1) / 2));
  // The counted growth: entry_count + 1 > bucket_count * 3 / 4 grows.
  if (!table->frozen) limit = std::min(limit, table->bucket_count * 3 / 4);
  return limit;
}

// An entry whose key is in no node yet; `free_at` is the free slot the
// failed lookup ended on, in the slots as they are now.
[[gnu::always_inline]] inline vof_hash_entry *insert_deferred(vof_hash_table *table,
                                                              const char *key, uint64_t hash,
                                                              uint32_t probe, uint32_t free_at) {
  const bool quick = table->entry_count < table->quick_insert_below;
  if (!quick && (!reserve_node(table) || !reserve_slot(table))) return nullptr;
  vof_hash_entry *entry = table->new_entry(nullptr, table, key);
  if (!entry) return nullptr;
  entry->string = key;
  entry->hash = hash;
  uint32_t n = add_node(table, entry);
  table->nodes[n].probe = probe;
  if (quick) {
    table->slots[free_at] = slot_value(table, n, probe);
    return entry;
  }
  // The slots may have been made anew.
  place_slot(table->slots, table->slot_mask, vof_hash_slot_of(table, probe),
             slot_value(table, n, probe));
  // The growth the chains would have had here, counted only.
  if (!table->frozen && table->entry_count > table->bucket_count * 3 / 4) {
    if (uint32_t next = next_bucket_count(table->bucket_count))
      table->bucket_count = next;
    else
      table->frozen = 1;
  }
  table->quick_insert_below = quick_insert_limit(table);
  return entry;
}

template <class T>
struct heap_array {
  T *words = nullptr;
  heap_array() = default;
  heap_array(const heap_array &) = delete;
  heap_array &operator=(const heap_array &) = delete;
  ~heap_array() { std::free(words); }
  void release() {
    std::free(words);
    words = nullptr;
  }
  bool allocate(size_t count) {
    words = static_cast<T *>(std::malloc((count ? count : 1) * sizeof(T)));
    return words != nullptr;
  }
};
using heap_words = heap_array<uint32_t>;

// Remainders by one divisor, many times over, by a multiplication in place
// of a division: q, the high half of x * floor((2^64 - 1) / d), is the
// quotient or one less, so one subtraction at most corrects the remainder.
class remainder_by {
 public:
  explicit remainder_by(uint32_t divisor)
      : divisor_(divisor), inverse_(divisor ? ~uint64_t{0} / divisor : 0) {}
  uint32_t of(uint64_t x) const {
    uint64_t q = static_cast<uint64_t>((static_cast<unsigned __int128>(x) * inverse_) >> 64);
    uint64_t r = x - q * divisor_;
    return static_cast<uint32_t>(r >= divisor_ ? r - divisor_ : r);
  }

 private:
  uint64_t divisor_;
  uint64_t inverse_;
};

// A place in a replayed walk: the node, its hash, and its bucket under the
// count the next replay grows to.  One line written a node, not three:
// the places of a walk are written all over it.
struct walk_place {
  uint64_t hash;
  uint32_t node;
  uint32_t bucket;
};

// Places past the end of a walk, so that the fetches ahead need no test;
// the first with a hash unequal to the last, so that a run's end needs
// none.
constexpr uint32_t walk_pad = 16;

// The walk of the nodes 1..made under the bucket count before a growth
// (`order`), turned into the walk after growing to `buckets` and making
// nodes made+1..limit, as grow() and insertion build the chains: every
// run of equal hashes moved, in the old walk's order, to the front of its
// new chain, then each newer node put in front.  Each pass reads the walk
// in the order it goes, not the nodes all over, and a node's bucket is
// worked out once a growth (the new nodes' held in `order` past its end,
// node n's at n - 1).  The last replay (`Last`) writes only the nodes, to
// `last_walk`; its chains follow from `ends`, left holding where each
// bucket's stretch starts.
template <bool Last>
void replay_growth(const vof_hash_node *nodes, uint32_t buckets, uint32_t next_buckets,
                   uint32_t made, uint32_t limit, walk_place *order, walk_place *walk,
                   uint32_t *last_walk, uint32_t *ends) {
  memset(ends, 0, static_cast<size_t>(buckets) * sizeof(uint32_t));
  const remainder_by by_buckets(buckets);
  const remainder_by by_next(Last ? 1 : next_buckets);
  for (uint32_t k = made; k < made + walk_pad; ++k) order[k].bucket = 0;
  if (made) order[made].hash = ~order[made - 1].hash;
  auto place = [&](uint32_t at, uint32_t node, uint64_t hash, uint32_t next) {
    if constexpr (Last)
      last_walk[at] = node;
    else
      walk[at] = {hash, node, next};
  };
  // The counts of a large table lie all over it: each one is fetched some
  // nodes ahead, a new node's bucket kept from there for its placing.
  constexpr uint32_t count_ahead = 16;
  static_assert(count_ahead <= walk_pad);
  for (uint32_t i = 0; i < made; ++i) {
    __builtin_prefetch(&ends[order[i + count_ahead].bucket], 1);
    ++ends[order[i].bucket];
  }
  const uint32_t lead = std::min(limit, made + count_ahead);
  for (uint32_t n = made + 1; n <= lead; ++n) order[n - 1].bucket = by_buckets.of(nodes[n].hash);
  for (uint32_t n = made + 1; n <= limit; ++n) {
    if (n + count_ahead <= limit) {
      uint32_t later = by_buckets.of(nodes[n + count_ahead].hash);
      order[n + count_ahead - 1].bucket = later;
      __builtin_prefetch(&ends[later], 1);
    }
    ++ends[order[n - 1].bucket];
  }
  uint32_t end = 0;
  for (uint32_t b = 0; b < buckets; ++b) {
    end += ends[b];
    ends[b] = end;
  }
  // The old walk is read in order, each run taking the stretch end of its
  // bucket, fetched some way ahead (past the old walk's end, the new
  // nodes' buckets or none).  Most runs are one node, moved on their own;
  // a loop made for long copies costs more to enter than the others copy.
  constexpr uint32_t near = 8;
  static_assert(near <= walk_pad);
  for (uint32_t i = 0; i < made;) {
    __builtin_prefetch(&ends[order[i + near].bucket], 1);
    uint64_t hash = order[i].hash;
    if (order[i + 1].hash != hash) [[likely]] {
      place(--ends[order[i].bucket], order[i].node, hash, Last ? 0 : by_next.of(hash));
      ++i;
      continue;
    }
    uint32_t j = i + 2;
    while (order[j].hash == hash) ++j;
    uint32_t at = ends[order[i].bucket] -= j - i;
    uint32_t next = Last ? 0 : by_next.of(hash);
#pragma clang loop vectorize(disable) unroll(disable)
    for (; i < j; ++i, ++at) place(at, order[i].node, hash, next);
  }
  for (uint32_t n = made + 1; n <= limit; ++n) {
    uint64_t hash = nodes[n].hash;
    place(--ends[order[n - 1].bucket], n, hash, Last ? 0 : by_next.of(hash));
  }
}

// Without memory for the replay: the nodes chained where they are, in the
// buckets the table started with.  The walk's order then differs from a
// table that grew, but every entry is in it.
void chain_in_place(vof_hash_table *table) {
  uint32_t buckets = table->first_bucket_count;
  memset(table->buckets, 0, static_cast<size_t>(buckets) * sizeof(uint32_t));
  for (uint32_t n = 1; n <= table->entry_count; ++n) {
    uint32_t b = static_cast<uint32_t>(table->nodes[n].hash % buckets);
    table->nodes[n].next = table->buckets[b];
    table->buckets[b] = n;
  }
  table->bucket_count = buckets;
  std::free(table->slots);
  table->slots = nullptr;
  table->slot_mask = 0;
  table->slot_node_mask = 0;
  table->chains_deferred = 0;
  if (table->entry_nodes_kept) note_entry_nodes(table);
}

bool build_chains(vof_hash_table *table) {
  const uint32_t count = table->entry_count;
  const uint32_t final_count = table->bucket_count;
  heap_words last_walk, ends;
  heap_array<walk_place> order, walk;
  vof_hash_node *nodes = nullptr;
  uint32_t *buckets = table->buckets;
  // The doubled array's empty half is not carried over: a table whose
  // chains are first needed has mostly stopped growing.
  uint32_t capacity = table->node_capacity;
  if (capacity - count > count / 16 + 2) capacity = count + count / 16 + 2;
  if (final_count != table->first_bucket_count)
    buckets = static_cast<uint32_t *>(
        chunk_arena_alloc(table->arena, static_cast<size_t>(final_count) * sizeof(uint32_t)));
  vof_hash_entry **made_order = nullptr;
  // A table grows right after the node that takes it past three quarters
  // full, so the bucket counts and the nodes made under each follow from
  // the count it started with: one replay per count.
  unsigned replays = 0;
  for (uint32_t size = table->first_bucket_count; size != 0; size = next_bucket_count(size)) {
    ++replays;
    if (uint64_t{size} * 3 / 4 + 1 > count) break;
  }
  // The buckets' stretches and the walk the replays end with are taken
  // first and the walks only the replays read after, so that those go back
  // to the top of the heap, where the new nodes are then taken.
  bool ok = buckets && (!count || (ends.allocate(final_count) && last_walk.allocate(count) &&
                                   order.allocate(size_t{count} + walk_pad) &&
                                   walk.allocate(size_t{count} + walk_pad)));
  if (!ok) {
    if (buckets && buckets != table->buckets) chunk_arena_free_block(table->arena, buckets);
    chain_in_place(table);
    return true;
  }
  // The lookups' slots are done with, whatever comes: their memory goes to
  // the new nodes.
  std::free(table->slots);
  table->slots = nullptr;
  table->slot_mask = 0;
  table->slot_node_mask = 0;
  const vof_hash_node *old_nodes = table->nodes;
  uint32_t *made_nodes = nullptr;
  if (count) {
    uint32_t size = table->first_bucket_count;
    uint32_t made = 0;
    unsigned replayed = 0;
    for (;;) {
      uint64_t grows_after = uint64_t{size} * 3 / 4 + 1;
      uint32_t limit = grows_after < count ? static_cast<uint32_t>(grows_after) : count;
      uint32_t next = next_bucket_count(size);
      bool last = limit < grows_after || next == 0;
      if (last)
        replay_growth<true>(old_nodes, size, 0, made, limit, order.words, nullptr, last_walk.words,
                            ends.words);
      else
        replay_growth<false>(old_nodes, size, next, made, limit, order.words, walk.words, nullptr,
                             ends.words);
      std::swap(order.words, walk.words);
      ++replayed;
      made = limit;
      if (last) break;
      size = next;
    }
    if (size != final_count || replayed != replays) VOF_ABORT("build_chains");
    // Only the walk and the stretches are read from here on: the rest goes
    // before the new nodes are taken.
    walk.release();
    order.release();
    nodes = static_cast<vof_hash_node *>(
        std::malloc(static_cast<size_t>(capacity) * sizeof(vof_hash_node)));
    if (nodes == nullptr) {
      if (buckets != table->buckets) chunk_arena_free_block(table->arena, buckets);
      chain_in_place(table);
      return true;
    }
    made_nodes = static_cast<uint32_t *>(std::malloc(size_t{count} * sizeof(uint32_t)));
    // The entries in the order made are kept only when there is memory for
    // them (walks then follow the chains), and with them where each one's
    // node went.
    made_order =
        static_cast<vof_hash_entry **>(std::malloc(size_t{count} * sizeof(vof_hash_entry *)));
    // The walk inverted (where it lies when there is no memory for the made
    // order's places: the chains come out the same), then the old nodes
    // read in order, each written to its place in the walk and chained to
    // the next; the ends of the chains are cut below.  The places lie all
    // over the new array, each on one or two lines (the array is not
    // aligned to them): both are fetched, far enough ahead to keep many in
    // flight.
    uint32_t *places = made_nodes;
    if (places != nullptr) {
      for (uint32_t p = 0; p < count; ++p) places[last_walk.words[p] - 1] = p + 1;
      last_walk.release();
    } else {
      vof_hash_invert_places(last_walk.words, count);
      places = last_walk.words;
    }
    constexpr uint32_t ahead = 32;
    for (uint32_t n = 0; n < count; ++n) {
      if (n + ahead < count) {
        char *later = reinterpret_cast<char *>(&nodes[places[n + ahead]]);
        __builtin_prefetch(later, 1);
        __builtin_prefetch(later + sizeof(vof_hash_node) - 1, 1);
      }
      uint32_t at = places[n];
      nodes[at] = old_nodes[n + 1];
      nodes[at].next = at + 1;
      if (made_order) made_order[n] = old_nodes[n + 1].entry;
    }
    last_walk.release();
    if (!made_order) {
      std::free(made_nodes);
      made_nodes = nullptr;
    }
    // Bucket b's chain is nodes starts[b] + 1 to starts[b + 1].  The cut
    // at an empty bucket's end falls on the end of the chain before it,
    // or on node 0, which no chain holds; the buckets are then worked out
    // apart, in a loop without stores all over.
    const uint32_t *starts = ends.words;
    const uint32_t last = final_count - 1;
    for (uint32_t b = 0; b < last; ++b) nodes[starts[b + 1]].next = 0;
    nodes[count].next = 0;
    for (uint32_t b = 0; b < last; ++b) buckets[b] = starts[b + 1] != starts[b] ? starts[b] + 1 : 0;
    buckets[last] = count != starts[last] ? starts[last] + 1 : 0;
    ends.release();
    std::free(table->nodes);
    table->nodes = nodes;
    table->node_capacity = capacity;
  }
  if (buckets != table->buckets) chunk_arena_free_block(table->arena, table->buckets);
  table->buckets = buckets;
  table->chains_deferred = 0;
  forget_made_order(table);
  table->made_order = made_order;
  table->made_nodes = made_nodes;
  table->made_count = made_order ? count : 0;
  if (table->entry_nodes_kept) note_entry_nodes(table);
  return true;
}

}  // namespace

uint64_t vof_hash_string(const char *key) {
  if (!key) {
    VOF_FAIL();
    return 0;
  }
  return hash_key(key, nullptr);
}

uint64_t vof_hash_string_probe(const char *key, uint32_t *probe) {
  if (!key) {
    VOF_FAIL();
    *probe = 0;
    return 0;
  }
  return hash_key_probe(key, probe);
}

bool vof_hash_table_init_sized(vof_hash_table *table, vof_hash_new_entry_fn new_entry,
                               unsigned entry_size, unsigned bucket_count) {
  table->arena = chunk_arena_create();
  if (!table->arena) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  size_t bytes = static_cast<size_t>(bucket_count) * sizeof(uint32_t);
  table->buckets = static_cast<uint32_t *>(chunk_arena_alloc(table->arena, bytes));
  if (!table->buckets) {
    chunk_arena_free(table->arena);
    table->arena = nullptr;
    vof_set_error(vof_error_no_memory);
    return false;
  }
  memset(table->buckets, 0, bytes);
  table->nodes = nullptr;
  table->node_capacity = 0;
  table->new_entry = new_entry;
  table->bucket_count = bucket_count;
  table->entry_count = 0;
  table->entry_size = entry_size;
  table->frozen = 0;
  table->old_buckets_held = 0;
  table->entry_nodes_kept = 0;
  table->hinted_key = nullptr;
  table->hinted_probe_known = false;
  table->chains_deferred = 0;
  table->slots = nullptr;
  table->slot_mask = 0;
  table->slot_node_mask = 0;
  table->first_bucket_count = bucket_count;
  table->made_order = nullptr;
  table->made_nodes = nullptr;
  table->made_count = 0;
  table->quick_insert_below = 0;
  return true;
}

bool vof_hash_size_empty(vof_hash_table *table, unsigned bucket_count) {
  if (table->entry_count != 0 || table->chains_deferred || bucket_count == table->bucket_count ||
      bucket_count == 0)
    return true;
  size_t bytes = static_cast<size_t>(bucket_count) * sizeof(uint32_t);
  auto *buckets = static_cast<uint32_t *>(chunk_arena_alloc(table->arena, bytes));
  if (!buckets) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  memset(buckets, 0, bytes);
  table->buckets = buckets;
  table->bucket_count = bucket_count;
  table->first_bucket_count = bucket_count;
  return true;
}

bool vof_hash_table_init(vof_hash_table *table, vof_hash_new_entry_fn new_entry,
                         unsigned entry_size) {
  return vof_hash_table_init_sized(table, new_entry, entry_size, default_bucket_count);
}

void vof_hash_table_release(vof_hash_table *table) {
  if (table->arena) chunk_arena_free(table->arena);
  table->arena = nullptr;
  std::free(table->nodes);
  table->nodes = nullptr;
  table->node_capacity = 0;
  std::free(table->slots);
  table->slots = nullptr;
  table->chains_deferred = 0;
  forget_made_order(table);
}

bool vof_hash_reserve(vof_hash_table *table, uint32_t entries) {
  if (entries >= UINT32_MAX / 2) {
    vof_set_error(vof_error_no_memory);
    return false;
  }
  // Nodes 1 to entry_count, and one more free (reserve_node).
  uint32_t capacity = entries + 2;
  return capacity <= table->node_capacity || resize_nodes(table, capacity);
}

void vof_hash_expect(vof_hash_table *table, uint64_t more) {
  if (!table->chains_deferred) return;
  uint64_t entries = uint64_t{table->entry_count} + more;
  if (entries >= UINT32_MAX / 4) return;
  // Doubling still, so that many small inputs do not resize at each one.
  // A sixty-fourth more takes the few symbols the link itself defines
  // after its inputs: a large table doubled for them would be copied once
  // more and leave as many pages untouched behind.
  if (entries + 1 >= table->node_capacity) {
    vof_error_code before = vof_last_error();
    uint64_t capacity =
        std::max<uint64_t>(uint64_t{table->node_capacity} * 2, entries + 2 + entries / 64);
    if (capacity > UINT32_MAX / 2 || !resize_nodes(table, static_cast<uint32_t>(capacity))) {
      vof_set_error(before);
      return;
    }
  }
  uint64_t slots = uint64_t{table->slot_mask} + 1;
  if (entries * 2 <= slots) return;
  while (entries * 2 > slots) slots *= 2;
  (void)resize_slots(table, slots);
}

void vof_hash_defer_chains(vof_hash_table *table) {
  if (table->chains_deferred || table->entry_count || table->bucket_count == 0) return;
  table->slots = static_cast<uint32_t *>(std::calloc(first_slot_count, sizeof(uint32_t)));
  if (!table->slots) return;  // the chains are built as entries come, as before
  table->slot_mask = first_slot_count - 1;
  table->slot_shift = 64 - static_cast<uint32_t>(__builtin_ctz(first_slot_count));
  table->slot_node_mask = node_mask_for(first_slot_count);
  table->first_bucket_count = table->bucket_count;
  table->quick_insert_below = 0;
  table->chains_deferred = 1;
}

void vof_hash_forget_made_order(vof_hash_table *table) { forget_made_order(table); }

void vof_hash_invert_places(uint32_t *places, uint32_t count) {
  // Each cycle is followed once, each value written marked as done.
  constexpr uint32_t done = 0x80000000u;
  for (uint32_t start = 0; start < count; ++start) {
    if (places[start] & done) continue;
    uint32_t at = start, next = places[start] - 1;
    for (;;) {
      uint32_t after = places[next] & ~done;
      places[next] = (at + 1) | done;
      if (next == start) break;
      at = next;
      next = after - 1;
    }
  }
  for (uint32_t p = 0; p < count; ++p) places[p] &= ~done;
}

bool vof_hash_build_chains(vof_hash_table *table) {
  return !table->chains_deferred || build_chains(table);
}

vof_hash_entry *vof_hash_lookup(vof_hash_table *table, const char *key, bool create, bool copy) {
  if (!key) {
    VOF_FAIL();
    return nullptr;
  }
  size_t length = 0;
  bool hinted = key == table->hinted_key;
  table->hinted_key = nullptr;
  uint64_t hash = hinted ? table->hinted_hash : hash_key(key, &length);
  uint32_t free_at = 0;
  uint32_t probe = 0;
  if (table->chains_deferred) {
    probe = hinted && table->hinted_probe_known ? table->hinted_probe : vof_hash_probe(key, hash);
    if (uint32_t n = find_deferred(table, key, hash, probe, &free_at)) return table->nodes[n].entry;
  } else if (table->bucket_count) {
    const vof_hash_node *nodes = table->nodes;
    for (uint32_t n = table->buckets[hash % table->bucket_count]; n; n = nodes[n].next)
      if (nodes[n].hash == hash && strcmp(nodes[n].string, key) == 0) return nodes[n].entry;
  }
  if (!create) return nullptr;
  if (copy) {
    if (hinted) length = strlen(key);
    char *key_copy = static_cast<char *>(vof_hash_allocate(table, length + 1));
    if (!key_copy) return nullptr;
    memcpy(key_copy, key, length + 1);
    key = key_copy;
  }
  if (table->chains_deferred) return insert_deferred(table, key, hash, probe, free_at);
  return vof_hash_insert(table, key, hash);
}

vof_hash_entry *vof_hash_insert(vof_hash_table *table, const char *key, uint64_t hash) {
  if (table->chains_deferred) {
    // A second entry of one key: which one a lookup finds depends on the
    // chains, so they are built first.
    uint32_t free_at = 0;
    uint32_t probe = vof_hash_probe(key, hash);
    if (!find_deferred(table, key, hash, probe, &free_at))
      return insert_deferred(table, key, hash, probe, free_at);
    if (!build_chains(table)) return nullptr;
  }
  if (table->bucket_count == 0) {
    // A table made with no buckets still takes entries once it can grow.
    grow(table);
    if (table->bucket_count == 0) return nullptr;
  }
  if (!reserve_node(table)) return nullptr;
  vof_hash_entry *entry = table->new_entry(nullptr, table, key);
  if (!entry) return nullptr;
  entry->string = key;
  entry->hash = hash;
  uint32_t index = static_cast<uint32_t>(hash % table->bucket_count);
  uint32_t n = add_node(table, entry);
  table->nodes[n].next = table->buckets[index];
  table->buckets[index] = n;
  if (!table->frozen && table->entry_count > table->bucket_count * 3 / 4) grow(table);
  return entry;
}

bool vof_hash_insert_after(vof_hash_table *table, vof_hash_entry *existing, vof_hash_entry *entry) {
  if (!vof_hash_build_chains(table)) return false;
  uint32_t *link = link_to(table, existing);
  if (!link) VOF_ABORT("vof_hash_insert_after");
  uint32_t at = *link;
  keep_entry_nodes(table);
  if (!reserve_node(table)) return false;
  uint32_t n = add_node(table, entry);
  table->nodes[n].next = table->nodes[at].next;
  table->nodes[at].next = n;
  return true;
}

vof_hash_entry *vof_hash_chain_next(vof_hash_table *table, const vof_hash_entry *entry) {
  if (!vof_hash_build_chains(table)) return nullptr;
  keep_entry_nodes(table);
  uint32_t n = entry->node;
  if (n == 0 || n > table->entry_count || table->nodes[n].entry != entry) return nullptr;
  uint32_t next = table->nodes[n].next;
  return next ? table->nodes[next].entry : nullptr;
}

void vof_hash_rename(vof_hash_table *table, const char *new_key, vof_hash_entry *entry) {
  if (!vof_hash_build_chains(table)) return;  // out of memory, the error set
  uint32_t *link = link_to(table, entry);
  if (!link) VOF_ABORT("vof_hash_rename");
  uint32_t n = *link;
  vof_hash_node &node = table->nodes[n];
  *link = node.next;
  // The node moves to another chain: the nodes no longer lie in the walk's
  // order, which is what the made order's nodes stand for.
  std::free(table->made_nodes);
  table->made_nodes = nullptr;
  entry->string = new_key;
  entry->hash = hash_key(new_key, nullptr);
  node.string = entry->string;
  node.hash = entry->hash;
  uint32_t index = static_cast<uint32_t>(entry->hash % table->bucket_count);
  node.next = table->buckets[index];
  table->buckets[index] = n;
}

void vof_hash_replace(vof_hash_table *table, vof_hash_entry *old_entry, vof_hash_entry *new_entry) {
  if (!vof_hash_build_chains(table)) return;
  uint32_t *link = link_to(table, old_entry);
  if (!link) VOF_ABORT("vof_hash_replace");
  uint32_t n = *link;
  table->nodes[n] = {new_entry, new_entry->string, new_entry->hash, table->nodes[n].next,
                     table->nodes[n].probe};
  new_entry->node = n;
  forget_made_order(table);
}

void vof_hash_allocate_failed(size_t size) {
  if (size != 0) vof_set_error(vof_error_no_memory);
}

vof_hash_entry *vof_hash_new_entry(vof_hash_entry *entry, vof_hash_table *table, const char *) {
  if (!entry)
    entry = static_cast<vof_hash_entry *>(vof_hash_allocate(table, sizeof(vof_hash_entry)));
  if (entry) entry->node = 0;
  return entry;
}

vof_hash_entry *const *vof_hash_made_order(const vof_hash_table *table) {
  if (table->chains_deferred || !table->made_order || table->made_count != table->entry_count)
    return nullptr;
  return table->made_order;
}

const uint32_t *vof_hash_made_nodes(const vof_hash_table *table) {
  return vof_hash_made_order(table) ? table->made_nodes : nullptr;
}

void vof_hash_for_each(vof_hash_table *table, bool (*function)(vof_hash_entry *, void *),
                       void *data) {
  if (!vof_hash_build_chains(table)) return;
  table->frozen = 1;
  for (uint32_t i = 0; i < table->bucket_count; ++i)
    for (uint32_t n = table->buckets[i]; n; n = table->nodes[n].next)
      if (!function(table->nodes[n].entry, data)) goto done;
done:
  table->frozen = 0;
}

void vof_hash_choose_default_size(size_t request) {
  for (unsigned size : default_sizes)
    if (size >= request) {
      default_bucket_count = size;
      return;
    }
  default_bucket_count = 65537;
}

// ---------------------------------------------------------------------------
// String tables
// ---------------------------------------------------------------------------

namespace {

constexpr uint64_t no_offset = ~uint64_t{0};

vof_hash_entry *string_entry_new(vof_hash_entry *entry, vof_hash_table *table, const char *key) {
  if (!entry)
    entry = static_cast<vof_hash_entry *>(vof_hash_allocate(table, sizeof(vof_string_table_entry)));
  if (!entry) return nullptr;
  vof_hash_new_entry(entry, table, key);
  auto *e = reinterpret_cast<vof_string_table_entry *>(entry);
  e->offset = no_offset;
  e->next_in_order = nullptr;
  return entry;
}

vof_string_table *make_string_table(bool prefixed) {
  vof_heap_ptr<vof_string_table> table(
      static_cast<vof_string_table *>(vof_allocate_zeroed(sizeof(vof_string_table))));
  if (!table) return nullptr;
  if (!vof_hash_table_init(&table->table, string_entry_new, sizeof(vof_string_table_entry)))
    return nullptr;
  table->length_prefixed = prefixed;
  return table.release();
}

}  // namespace

vof_string_table *_vof_string_table_create() { return make_string_table(false); }
vof_string_table *_vof_string_table_create_prefixed() { return make_string_table(true); }

void _vof_string_table_release(vof_string_table *table) {
  if (!table) return;
  vof_hash_table_release(&table->table);
  free(table);
}

uint64_t _vof_string_table_add(vof_string_table *table, const char *string, bool share, bool copy) {
  vof_string_table_entry *entry;
  if (share) {
    entry = reinterpret_cast<vof_string_table_entry *>(
        vof_hash_lookup(&table->table, string, true, copy));
    if (!entry) return no_offset;
    if (entry->offset != no_offset) return entry->offset;
  } else {
    entry = static_cast<vof_string_table_entry *>(
        vof_hash_allocate(&table->table, sizeof(vof_string_table_entry)));
    if (!entry) return no_offset;
    if (copy) {
      size_t length = strlen(string) + 1;
      char *key = static_cast<char *>(vof_hash_allocate(&table->table, length));
      if (!key) return no_offset;
      memcpy(key, string, length);
      string = key;
    }
    entry->root.node = 0;
    entry->root.string = string;
    entry->root.hash = 0;
    entry->offset = no_offset;
    entry->next_in_order = nullptr;
  }
  size_t length = strlen(entry->root.string);
  if (table->length_prefixed) {
    entry->offset = table->total_size + 2;
    table->total_size += length + 3;
  } else {
    entry->offset = table->total_size;
    table->total_size += length + 1;
  }
  if (table->last_entry)
    table->last_entry->next_in_order = entry;
  else
    table->first_entry = entry;
  table->last_entry = entry;
  return entry->offset;
}

vof_size_type _vof_string_table_size(const vof_string_table *table) { return table->total_size; }

bool _vof_string_table_write(vof *file, vof_string_table *table) {
  for (vof_string_table_entry *e = table->first_entry; e; e = e->next_in_order) {
    size_t length = strlen(e->root.string) + 1;
    if (table->length_prefixed) {
      uint8_t prefix[2];
      file->vector->data_put16(length, prefix);
      if (vof_write_bytes(prefix, 2, file) != 2) return false;
    }
    if (vof_write_bytes(e->root.string, static_cast<int64_t>(length), file) !=
        static_cast<int64_t>(length))
      return false;
  }
  return true;
}
