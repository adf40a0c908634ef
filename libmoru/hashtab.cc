// Open-addressing hash table: creation, probing, rehashing, walking and the
// ready-made hash callbacks.  Remainders use the size table's multipliers so
// the probe path never divides.
#include "libmoru/hashtab.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "libmoru/alloc.h"

namespace {

// Each step changes one word using only the other two, so every step can be undone and distinct
// (a, b, c) triples stay distinct after mixing. Changing any shift or the order of steps changes
// the results of pointer_hash and jenkins_hash.
inline void lookup2_mix(uint32_t &a, uint32_t &b, uint32_t &c) {
  a -= b;
  a -= c;
  a ^= (c >> 13);
  b -= c;
  b -= a;
  b ^= (a << 8);
  c -= a;
  c -= b;
  c ^= (b >> 13);
  a -= b;
  a -= c;
  a ^= (c >> 12);
  b -= c;
  b -= a;
  b ^= (a << 16);
  c -= a;
  c -= b;
  c ^= (b >> 5);
  a -= b;
  a -= c;
  a ^= (c >> 3);
  b -= c;
  b -= a;
  b ^= (a << 10);
  c -= a;
  c -= b;
  c ^= (b >> 15);
}

inline hashval_t first_probe(hashval_t hash, const htab_prime_row &row) {
  return htab_mod_by(hash, row.prime, row.inverse, row.shift);
}

// The result lies between 1 and prime - 2. It is never zero, and because the slot count is prime,
// repeated steps reach every slot before returning to the first.
inline hashval_t probe_step(hashval_t hash, const htab_prime_row &row) {
  return 1 + htab_mod_by(hash, row.prime - 2, row.inverse_m2, row.shift);
}

// Empty and deleted markers are the pointer values 0 and 1, so neither value can be stored as an
// element.
inline bool live(void *slot) { return reinterpret_cast<uintptr_t>(slot) > 1; }

// Returns null when no allocator is set, which callers handle like a failed allocation.
void *table_alloc(htab_t t, size_t count, size_t size) {
  if (t->context_alloc_fn != nullptr) return t->context_alloc_fn(t->alloc_context, count, size);
  if (t->alloc_fn != nullptr) return t->alloc_fn(count, size);
  return nullptr;
}

void table_release(htab_t t, void *block) {
  if (t->free_fn != nullptr)
    t->free_fn(block);
  else if (t->context_free_fn != nullptr)
    t->context_free_fn(t->alloc_context, block);
}

// First empty slot on the probe sequence; used when moving elements into a
// fresh array, where no deleted markers exist and no key can match.
void **find_empty_slot(htab_t t, hashval_t hash) {
  // The row is read through t, so rehash must install the new array, slot count and prime index
  // before calling here.
  const htab_prime_row &row = htab_prime_table[t->prime_index];
  size_t index = first_probe(hash, row);
  void **slot = &t->slots[index];
  if (*slot == HTAB_EMPTY_SLOT) return slot;
  const size_t step = probe_step(hash, row);
  for (;;) {
    index += step;
    // Index and step are both below the slot count, so one subtraction is enough to wrap around.
    if (index >= t->slot_count) index -= t->slot_count;
    slot = &t->slots[index];
    if (*slot == HTAB_EMPTY_SLOT) return slot;
  }
}

// Moves the live elements into a fresh array, dropping deleted markers, and returns false with the
// table unchanged if allocation fails. Slot pointers obtained earlier are invalid after success.
bool rehash(htab_t t) {
  void **old_slots = t->slots;
  const size_t old_count = t->slot_count;
  const size_t elements = t->used_count - t->deleted_count;
  size_t new_count = old_count;
  unsigned new_index = t->prime_index;
  // Grows when more than half full of live elements, shrinks when under one eighth, and otherwise
  // keeps the size just to purge markers. With 251 slots, 189 live elements ask for at least 378
  // slots, 89 keep 251 (178 and 712 miss both tests), and 20 ask for at least 40.
  if (elements * 2 > old_count || (old_count > 32 && elements * 8 < old_count)) {
    new_index = higher_prime_index(elements * 2);
    new_count = htab_prime_table[new_index].prime;
  }
  void **fresh = static_cast<void **>(table_alloc(t, new_count, sizeof(void *)));
  if (fresh == nullptr) return false;
  t->slots = fresh;
  t->slot_count = new_count;
  t->prime_index = new_index;
  t->used_count = elements;
  t->deleted_count = 0;
  for (size_t i = 0; i < old_count; ++i) {
    void *element = old_slots[i];
    // The hash is recomputed from the stored element, so hash_fn must give an element the same
    // value that callers used when inserting it.
    if (live(element)) *find_empty_slot(t, t->hash_fn(element)) = element;
  }
  table_release(t, old_slots);
  return true;
}

void delete_all_live(htab_t t) {
  if (t->delete_fn == nullptr) return;
  for (size_t i = t->slot_count; i-- > 0;)
    if (live(t->slots[i])) t->delete_fn(t->slots[i]);
}

}  // namespace

// Binary search for the first row whose prime is at least n; an exact match counts, so 251 yields
// the row of 251 itself. Aborts when n exceeds the largest prime in the table.
unsigned higher_prime_index(unsigned long n) {
  unsigned low = 0;
  unsigned high = htab_prime_table.size();
  while (low != high) {
    const unsigned mid = low + (high - low) / 2;
    if (n > htab_prime_table[mid].prime)
      low = mid + 1;
    else
      high = mid;
  }
  if (low == htab_prime_table.size()) {
    std::fprintf(stderr, "Cannot find prime bigger than %lu\n", n);
    std::abort();
  }
  return low;
}

// The header and the slot array come from separate allocators but share one release function. Both
// allocators must return zeroed memory: the counters and context fields are not set here, and a
// zero slot means empty.
htab_t htab_create_with_table_allocator(size_t size, htab_hash_fn hash, htab_eq_fn equal,
                                        htab_del_fn del, htab_alloc_fn table_alloc_fn,
                                        htab_alloc_fn slot_alloc, htab_free_fn release) {
  const unsigned index = higher_prime_index(size);
  const size_t count = htab_prime_table[index].prime;
  htab_t t = static_cast<htab_t>(table_alloc_fn(1, sizeof(htab)));
  if (t == nullptr) return nullptr;
  t->slots = static_cast<void **>(slot_alloc(count, sizeof(void *)));
  if (t->slots == nullptr) {
    // Without a release function the header stays with whoever owns the allocator's memory.
    if (release != nullptr) release(t);
    return nullptr;
  }
  t->slot_count = count;
  t->prime_index = index;
  t->hash_fn = hash;
  t->equal_fn = equal;
  t->delete_fn = del;
  t->alloc_fn = slot_alloc;
  t->free_fn = release;
  return t;
}

htab_t htab_create_with_allocator(size_t size, htab_hash_fn hash, htab_eq_fn equal, htab_del_fn del,
                                  htab_alloc_fn alloc, htab_free_fn release) {
  return htab_create_with_table_allocator(size, hash, equal, del, alloc, alloc, release);
}

htab_t htab_new(size_t size, htab_hash_fn hash, htab_eq_fn equal, htab_del_fn del) {
  return htab_create_with_allocator(size, hash, equal, del, checked_calloc, std::free);
}

// Allocates with plain calloc, so callers must be ready for a null result.
htab_t htab_new_unchecked(size_t size, htab_hash_fn hash, htab_eq_fn equal, htab_del_fn del) {
  return htab_create_with_allocator(size, hash, equal, del, std::calloc, std::free);
}

htab_t htab_create_with_arg(size_t size, htab_hash_fn hash, htab_eq_fn equal, htab_del_fn del,
                            void *context, htab_alloc_with_arg_fn alloc,
                            htab_free_with_arg_fn release) {
  const unsigned index = higher_prime_index(size);
  const size_t count = htab_prime_table[index].prime;
  htab_t t = static_cast<htab_t>(alloc(context, 1, sizeof(htab)));
  if (t == nullptr) return nullptr;
  t->slots = static_cast<void **>(alloc(context, count, sizeof(void *)));
  if (t->slots == nullptr) {
    if (release != nullptr) release(context, t);
    return nullptr;
  }
  t->slot_count = count;
  t->prime_index = index;
  t->hash_fn = hash;
  t->equal_fn = equal;
  t->delete_fn = del;
  t->alloc_context = context;
  t->context_alloc_fn = alloc;
  t->context_free_fn = release;
  return t;
}

// Stored elements are not rehashed, so on a filled table the new hash and equality functions must
// agree with the old ones.
void htab_set_functions_with_arg(htab_t t, htab_hash_fn hash, htab_eq_fn equal, htab_del_fn del,
                                 void *context, htab_alloc_with_arg_fn alloc,
                                 htab_free_with_arg_fn release) {
  t->hash_fn = hash;
  t->equal_fn = equal;
  t->delete_fn = del;
  t->alloc_context = context;
  t->context_alloc_fn = alloc;
  t->context_free_fn = release;
}

size_t htab_capacity(htab_t t) { return t->slot_count; }

// used_count includes deleted markers, because they lengthen probes just as elements do.
size_t htab_element_count(htab_t t) { return t->used_count - t->deleted_count; }

// The hash must equal what hash_fn gives for a matching element. The stored element is passed to
// equal_fn first and the key second.
void *htab_lookup_with_hash(htab_t t, const void *key, hashval_t hash) {
  const htab_prime_row &row = htab_prime_table[t->prime_index];
  t->search_count++;
  size_t index = first_probe(hash, row);
  void *element = t->slots[index];
  if (element == HTAB_EMPTY_SLOT) return nullptr;
  if (element != HTAB_DELETED_SLOT && t->equal_fn(element, key)) return element;
  const size_t step = probe_step(hash, row);
  for (;;) {
    t->collision_count++;
    index += step;
    if (index >= t->slot_count) index -= t->slot_count;
    element = t->slots[index];
    // An empty slot ends the search, as insertion would have used it; a deleted marker does not,
    // since the element may lie further along.
    if (element == HTAB_EMPTY_SLOT) return nullptr;
    if (element != HTAB_DELETED_SLOT && t->equal_fn(element, key)) return element;
  }
}

void *htab_lookup(htab_t t, const void *key) {
  return htab_lookup_with_hash(t, key, t->hash_fn(key));
}

// Returns the matching slot, or for INSERT an empty one that is already counted, so the caller
// must store an element there. Null means not found under NO_INSERT, or a failed rehash under
// INSERT. A later insertion may move the array and invalidate the slot.
void **htab_slot_for_hash(htab_t t, const void *key, hashval_t hash, htab_insert_option insert) {
  // Rehashes once three quarters of the slots are used, markers included: with 251 slots that
  // begins at 189, as 756 >= 753. This keeps empty slots available to end probes, and it must
  // precede reading the row, which rehash may change.
  if (insert == INSERT && t->slot_count * 3 <= t->used_count * 4 && !rehash(t)) return nullptr;
  const htab_prime_row &row = htab_prime_table[t->prime_index];
  t->search_count++;
  void **first_deleted = nullptr;
  size_t index = first_probe(hash, row);
  const size_t step = probe_step(hash, row);
  for (;;) {
    void **slot = &t->slots[index];
    void *element = *slot;
    if (element == HTAB_EMPTY_SLOT) {
      if (insert == NO_INSERT) return nullptr;
      if (first_deleted != nullptr) {
        *first_deleted = HTAB_EMPTY_SLOT;
        // A reused marker was already in used_count, so only deleted_count changes.
        t->deleted_count--;
        return first_deleted;
      }
      t->used_count++;
      return slot;
    }
    if (element == HTAB_DELETED_SLOT) {
      // The first marker is only remembered: a matching element may still follow, and taking the
      // marker at once could store a duplicate.
      if (first_deleted == nullptr) first_deleted = slot;
    } else if (t->equal_fn(element, key)) {
      return slot;
    }
    t->collision_count++;
    index += step;
    if (index >= t->slot_count) index -= t->slot_count;
  }
}

void **htab_find_slot(htab_t t, const void *key, htab_insert_option insert) {
  return htab_slot_for_hash(t, key, t->hash_fn(key), insert);
}

// Does nothing if the key is absent. The slot becomes a marker rather than empty, so probes for
// elements stored past it still get through.
void htab_remove_with_hash(htab_t t, const void *key, hashval_t hash) {
  void **slot = htab_slot_for_hash(t, key, hash, NO_INSERT);
  if (slot == nullptr) return;
  if (t->delete_fn != nullptr) t->delete_fn(*slot);
  *slot = HTAB_DELETED_SLOT;
  t->deleted_count++;
}

void htab_remove(htab_t t, const void *key) { htab_remove_with_hash(t, key, t->hash_fn(key)); }

// Removes by slot without a search, aborting if the slot is outside the array or holds no element.
// The array does not move, so a walk callback can call this on its current slot.
void htab_free_slot(htab_t t, void **slot) {
  if (slot < t->slots || slot >= t->slots + t->slot_count || !live(*slot)) std::abort();
  if (t->delete_fn != nullptr) t->delete_fn(*slot);
  *slot = HTAB_DELETED_SLOT;
  t->deleted_count++;
}

void htab_walk(htab_t t, htab_trav_fn callback, void *info) {
  // The callback may not insert, so the array stays put during the walk.
  void **slot = t->slots;
  void **const end = slot + t->slot_count;
  // A zero return from the callback ends the walk early.
  for (; slot < end; ++slot)
    if (live(*slot) && !callback(slot, info)) break;
}

void htab_walk_compacting(htab_t t, htab_trav_fn callback, void *info) {
  const size_t elements = htab_element_count(t);
  // Same test as the shrink rule in rehash: with 251 slots, 31 elements shrink the table (248 <
  // 251) and 32 do not.
  if (t->slot_count > 32 && t->slot_count > elements * 8)
    rehash(t);  // a failed shrink only costs walking time
  htab_walk(t, callback, info);
}

void htab_clear(htab_t t) {
  // Must run first, while the old array still leads to the elements.
  delete_all_live(t);
  constexpr unsigned small_row = 5;  // 251 slots, the smallest prime >= 128
  bool zero_in_place = true;
  // Beyond this size the array is swapped for a small one, sparing later walks and clears the cost
  // of a mostly empty array.
  if (t->slot_count > 131072) {
    const size_t count = htab_prime_table[small_row].prime;
    void **fresh = static_cast<void **>(table_alloc(t, count, sizeof(void *)));
    // Without a replacement array the big one is kept and zeroed, so the
    // table stays usable.
    if (fresh != nullptr) {
      table_release(t, t->slots);
      t->slots = fresh;
      t->slot_count = count;
      t->prime_index = small_row;
      zero_in_place = false;
    }
  }
  if (zero_in_place) std::memset(t->slots, 0, t->slot_count * sizeof(void *));
  t->used_count = 0;
  t->deleted_count = 0;
}

void htab_destroy(htab_t t) {
  if (t == nullptr) return;
  delete_all_live(t);
  // The array goes before the header, because the header holds both the array pointer and the
  // release functions.
  table_release(t, t->slots);
  table_release(t, t);
}

// Average extra probes per search, counting lookups, insertions and removals: 3 collisions over 2
// searches give 1.5.
double htab_collision_ratio(htab_t t) {
  if (t->search_count == 0) return 0.0;
  return static_cast<double>(t->collision_count) / t->search_count;
}

// Hashes the address, not what it points to, and feeds in both 32-bit halves so that high address
// bits count too.
hashval_t pointer_hash(const void *p) {
  const uint64_t v = reinterpret_cast<uintptr_t>(p);
  uint32_t a = 0x9e3779b9u + static_cast<uint32_t>(v >> 32);
  uint32_t b = 0x9e3779b9u + static_cast<uint32_t>(v);
  uint32_t c = 0x42135234u;
  lookup2_mix(a, b, c);
  return c;
}

int pointer_equal(const void *a, const void *b) { return a == b; }

const htab_hash_fn htab_hash_pointer = pointer_hash;
const htab_eq_fn htab_eq_pointer = pointer_equal;

hashval_t htab_string_hash(const void *string) {
  const unsigned char *s = static_cast<const unsigned char *>(string);
  hashval_t h = 0;
  // Arithmetic wraps as unsigned: "a" (97) gives -16 and "ab" gives -16 * 67 + 98 - 113 = -1087,
  // both modulo the type's range. Reading unsigned bytes makes the result independent of the
  // signedness of char.
  for (; *s != 0; ++s) h = h * 67 + *s - 113;
  return h;
}

// Passing one call's result as the next call's initial value chains several blocks into one hash.
hashval_t jenkins_hash(const void *data, uint32_t length, hashval_t initial) {
  const unsigned char *k = static_cast<const unsigned char *>(data);
  auto word = [](const unsigned char *p) {
    // Assembling words byte by byte needs no alignment and gives the same hash on hosts of either
    // byte order.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
  };
  uint32_t a = 0x9e3779b9u;
  uint32_t b = 0x9e3779b9u;
  uint32_t c = initial;
  uint32_t left = length;
  for (; left >= 12; left -= 12, k += 12) {
    a += word(k);
    b += word(k + 4);
    c += word(k + 8);
    lookup2_mix(a, b, c);
  }
  // The tail bytes added to c start at bit 8, leaving its low byte to the length. For 14 bytes,
  // one round takes 12, c gains 14, and the last two bytes go into a.
  c += length;
  switch (left) {
    case 11:
      c += uint32_t(k[10]) << 24;
      [[fallthrough]];
    case 10:
      c += uint32_t(k[9]) << 16;
      [[fallthrough]];
    case 9:
      c += uint32_t(k[8]) << 8;
      [[fallthrough]];
    case 8:
      b += uint32_t(k[7]) << 24;
      [[fallthrough]];
    case 7:
      b += uint32_t(k[6]) << 16;
      [[fallthrough]];
    case 6:
      b += uint32_t(k[5]) << 8;
      [[fallthrough]];
    case 5:
      b += k[4];
      [[fallthrough]];
    case 4:
      a += uint32_t(k[3]) << 24;
      [[fallthrough]];
    case 3:
      a += uint32_t(k[2]) << 16;
      [[fallthrough]];
    case 2:
      a += uint32_t(k[1]) << 8;
      [[fallthrough]];
    case 1:
      a += k[0];
      break;
    default:
      break;
  }
  // Runs even when no tail is left, so the length is mixed in for empty input and multiples of 12
  // too.
  lookup2_mix(a, b, c);
  return c;
}
