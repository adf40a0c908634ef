// Open-addressing hash table of caller-owned element pointers, with double
// hashing over a fixed list of prime sizes; plus the string, pointer and
// byte-block hashes that tables throughout the system use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using hashval_t = uint32_t;

using htab_hash_fn = hashval_t (*)(const void *element);
using htab_eq_fn = int (*)(const void *table_element, const void *key);
using htab_del_fn = void (*)(void *element);
using htab_trav_fn = int (*)(void **slot, void *info);
using htab_alloc_fn = void *(*)(size_t count, size_t size);
using htab_free_fn = void (*)(void *block);
using htab_alloc_with_arg_fn = void *(*)(void *context, size_t count, size_t size);
using htab_free_with_arg_fn = void (*)(void *context, void *block);

// A null element cannot be stored: its slot would read as empty.
#define HTAB_EMPTY_SLOT (static_cast<void *>(nullptr))
// Address 1 marks a slot whose element was removed, so it cannot be stored as an element either.
// It has to be a macro, because a reinterpret_cast is not allowed in a constant expression.
#define HTAB_DELETED_SLOT (reinterpret_cast<void *>(1))

enum htab_insert_option : int { NO_INSERT = 0, INSERT = 1 };

struct htab {
  htab_hash_fn hash_fn;
  htab_eq_fn equal_fn;
  htab_del_fn delete_fn;
  void **slots;
  size_t slot_count;
  size_t used_count;
  size_t deleted_count;
  // Both counters are 32-bit and unsigned, so after 4294967295 they wrap to zero without error.
  uint32_t search_count;
  uint32_t collision_count;
  htab_alloc_fn alloc_fn;
  htab_free_fn free_fn;
  // Handed as the first argument to the two functions below; the plain pair above has no parameter
  // for it.
  void *alloc_context;
  htab_alloc_with_arg_fn context_alloc_fn;
  htab_free_with_arg_fn context_free_fn;
  uint32_t prime_index;
};
using htab_t = htab *;

// One row of the size table: a prime and the values that compute remainders
// by it (and by prime - 2) without dividing.
struct htab_prime_row {
  uint32_t prime;
  // The low 32 bits of a 33-bit multiplier: 2^32 plus this value is 2^(33 + shift) / prime rounded
  // up. For 7 with shift 2, 2^35 / 7 is about 4908534052.6, and 4908534053 - 2^32 is 0x24924925.
  uint32_t inverse;
  uint32_t inverse_m2;
  // One less than the bit width of the prime. It serves both divisors because prime and prime - 2
  // have the same width: 7 and 5 both take 3 bits, so the shift is 2.
  uint32_t shift;
};

// Rows ascend, and each prime lies just below a power of two, so one row up roughly doubles the
// size. A changed prime needs both multipliers and the shift worked out again.
inline constexpr std::array<htab_prime_row, 30> htab_prime_table = {{
    {7, 0x24924925, 0x9999999b, 2},           {13, 0x3b13b13c, 0x745d1747, 3},
    {31, 0x08421085, 0x1a7b9612, 4},          {61, 0x0c9714fc, 0x15b1e5f8, 5},
    {127, 0x02040811, 0x0624dd30, 6},         {251, 0x05197f7e, 0x073260a5, 7},
    {509, 0x01824366, 0x02864fc8, 8},         {1021, 0x00c0906d, 0x014191f7, 9},
    {2039, 0x0121456f, 0x0161e69e, 10},       {4093, 0x00300902, 0x00501908, 11},
    {8191, 0x00080041, 0x00180241, 12},       {16381, 0x000c0091, 0x00140191, 13},
    {32749, 0x002605a5, 0x002a06e6, 14},      {65521, 0x000f00e2, 0x00110122, 15},
    {131071, 0x00008001, 0x00018003, 16},     {262139, 0x00014002, 0x0001c004, 17},
    {524287, 0x00002001, 0x00006001, 18},     {1048573, 0x00003001, 0x00005001, 19},
    {2097143, 0x00004801, 0x00005801, 20},    {4194301, 0x00000c01, 0x00001401, 21},
    {8388593, 0x00001e01, 0x00002201, 22},    {16777213, 0x00000301, 0x00000501, 23},
    {33554393, 0x00001381, 0x00001481, 24},   {67108859, 0x00000141, 0x000001c1, 25},
    {134217689, 0x000004e1, 0x00000521, 26},  {268435399, 0x00000391, 0x000003b1, 27},
    {536870909, 0x00000019, 0x00000029, 28},  {1073741789, 0x0000008d, 0x00000095, 29},
    {2147483647, 0x00000003, 0x00000007, 30}, {4294967291u, 0x00000006, 0x00000008, 31},
}};

// x mod prime (or mod prime - 2 with the second multiplier), by
// multiplication and shifts only.
constexpr hashval_t htab_mod_by(hashval_t x, uint32_t divisor, uint32_t inverse, uint32_t shift) {
  // The product needs 64 bits before its high half is taken. For x = 100 and the row of 7, t is
  // 14.
  const uint32_t t = static_cast<uint32_t>((static_cast<uint64_t>(x) * inverse) >> 32);
  // Stands for (x + t) / 2, whose sum could overflow 32 bits. As t never exceeds x, the
  // subtraction cannot wrap. With x = 100 and t = 14 this is (14 + 43) >> 2 = 14, and the
  // remainder is 100 - 14 * 7 = 2.
  const uint32_t q = (t + ((x - t) >> 1)) >> shift;
  return x - q * divisor;
}

// Row of the smallest listed prime >= n; aborts when n is beyond the list.
unsigned higher_prime_index(unsigned long n);

// Two allocators but a single release function, which therefore has to accept blocks from either
// of them.
htab_t htab_create_with_table_allocator(size_t size, htab_hash_fn hash, htab_eq_fn equal,
                                        htab_del_fn del, htab_alloc_fn table_alloc,
                                        htab_alloc_fn slot_alloc, htab_free_fn release);
htab_t htab_create_with_allocator(size_t size, htab_hash_fn hash, htab_eq_fn equal, htab_del_fn del,
                                  htab_alloc_fn alloc, htab_free_fn release);
htab_t htab_new(size_t size, htab_hash_fn hash, htab_eq_fn equal, htab_del_fn del);
htab_t htab_new_unchecked(size_t size, htab_hash_fn hash, htab_eq_fn equal, htab_del_fn del);
htab_t htab_create_with_arg(size_t size, htab_hash_fn hash, htab_eq_fn equal, htab_del_fn del,
                            void *context, htab_alloc_with_arg_fn alloc,
                            htab_free_with_arg_fn release);
void htab_set_functions_with_arg(htab_t table, htab_hash_fn hash, htab_eq_fn equal, htab_del_fn del,
                                 void *context, htab_alloc_with_arg_fn alloc,
                                 htab_free_with_arg_fn release);

size_t htab_capacity(htab_t table);
size_t htab_element_count(htab_t table);

// The caller vouches for the hash: it must be the value the table's hash function gives for the
// element sought, or the probe starts in the wrong place.
void *htab_lookup_with_hash(htab_t table, const void *key, hashval_t hash);
// No hash is passed, so the key itself must be something the table's hash function can read.
void *htab_lookup(htab_t table, const void *key);
// The result points into the slot array, so it is good only while that array stays in place.
void **htab_slot_for_hash(htab_t table, const void *key, hashval_t hash, htab_insert_option insert);
void **htab_find_slot(htab_t table, const void *key, htab_insert_option insert);
void htab_remove_with_hash(htab_t table, const void *key, hashval_t hash);
void htab_remove(htab_t table, const void *key);
void htab_free_slot(htab_t table, void **slot);

void htab_walk(htab_t table, htab_trav_fn callback, void *info);
void htab_walk_compacting(htab_t table, htab_trav_fn callback, void *info);
void htab_clear(htab_t table);
void htab_destroy(htab_t table);
double htab_collision_ratio(htab_t table);

hashval_t pointer_hash(const void *p);
int pointer_equal(const void *a, const void *b);
extern const htab_hash_fn htab_hash_pointer;
extern const htab_eq_fn htab_eq_pointer;

hashval_t htab_string_hash(const void *string);
// The length is 32-bit, so a larger size_t is silently cut down in the call. A previous result can
// be passed as initial to hash several blocks in sequence.
hashval_t jenkins_hash(const void *data, uint32_t length, hashval_t initial);
