/* The __atomic_* functions compilers call for atomic operations the
   processor cannot do in one instruction, for objects of 1, 2, 4 and 8
   bytes and of any other size.  The board has one processor, so an
   operation is atomic when no interrupt can come in the middle: each masks
   interrupts (the processor interrupt level at 15) around its accesses and
   puts the old level back.  Every directory's start-up code runs the
   program in supervisor mode, and V7 has no compare-and-swap, so the one
   method serves every multilib directory. */
#include <stddef.h>
#include <stdint.h>

/* Each reads and writes %psr in one piece of assembly: the write sets the
   condition codes too, so they must be the ones just read (the compiler
   does not know the write changes them).  The write takes effect after
   three instructions. */
static inline unsigned mask_interrupts(void) {
  unsigned psr, masked;
  __asm__ volatile(
      "rd %%psr, %0\n\t"
      "or %0, 0xf00, %1\n\t"
      "wr %1, 0, %%psr\n\tnop\n\tnop\n\tnop"
      : "=&r"(psr), "=&r"(masked)
      :
      : "memory");
  return psr;
}

/* Only the interrupt level goes back: the window pointer and the
   condition codes stay what the code between made them. */
static inline void restore_interrupts(unsigned old) {
  unsigned psr, level;
  __asm__ volatile(
      "rd %%psr, %0\n\t"
      "andn %0, 0xf00, %0\n\t"
      "and %2, 0xf00, %1\n\t"
      "or %0, %1, %0\n\t"
      "wr %0, 0, %%psr\n\tnop\n\tnop\n\tnop"
      : "=&r"(psr), "=&r"(level)
      : "r"(old)
      : "memory");
}

/* The names are the compiler's own built-ins: defined under other names
   and given the run time's symbol. */
#define ATOMIC_SIZED(N, T)                                                                 \
  T atomic_load_##N(const volatile T *p, int order) __asm__("__atomic_load_" #N);          \
  T atomic_load_##N(const volatile T *p, int order) {                                      \
    (void)order;                                                                           \
    unsigned s = mask_interrupts();                                                        \
    T v = *p;                                                                              \
    restore_interrupts(s);                                                                 \
    return v;                                                                              \
  }                                                                                        \
  void atomic_store_##N(volatile T *p, T v, int order) __asm__("__atomic_store_" #N);      \
  void atomic_store_##N(volatile T *p, T v, int order) {                                   \
    (void)order;                                                                           \
    unsigned s = mask_interrupts();                                                        \
    *p = v;                                                                                \
    restore_interrupts(s);                                                                 \
  }                                                                                        \
  T atomic_exchange_##N(volatile T *p, T v, int order) __asm__("__atomic_exchange_" #N);   \
  T atomic_exchange_##N(volatile T *p, T v, int order) {                                   \
    (void)order;                                                                           \
    unsigned s = mask_interrupts();                                                        \
    T old = *p;                                                                            \
    *p = v;                                                                                \
    restore_interrupts(s);                                                                 \
    return old;                                                                            \
  }                                                                                        \
  _Bool atomic_compare_exchange_##N(volatile T *p, T *expected, T desired, _Bool weak,     \
                                    int success,                                           \
                                    int failure) __asm__("__atomic_compare_exchange_" #N); \
  _Bool atomic_compare_exchange_##N(volatile T *p, T *expected, T desired, _Bool weak,     \
                                    int success, int failure) {                            \
    (void)weak;                                                                            \
    (void)success;                                                                         \
    (void)failure;                                                                         \
    unsigned s = mask_interrupts();                                                        \
    T old = *p;                                                                            \
    _Bool same = old == *expected;                                                         \
    if (same)                                                                              \
      *p = desired;                                                                        \
    else                                                                                   \
      *expected = old;                                                                     \
    restore_interrupts(s);                                                                 \
    return same;                                                                           \
  }                                                                                        \
  ATOMIC_ARITH(N, T, add, old + v)                                                         \
  ATOMIC_ARITH(N, T, sub, old - v)                                                         \
  ATOMIC_ARITH(N, T, and, old &v)                                                          \
  ATOMIC_ARITH(N, T, or, old | v)                                                          \
  ATOMIC_ARITH(N, T, xor, old ^ v)                                                         \
  ATOMIC_ARITH(N, T, nand, ~(old & v))

/* Both forms of each operation: the one that returns the old value and the
   one that returns the new. */
#define ATOMIC_ARITH(N, T, OP, NEW)                                                               \
  T atomic_fetch_##OP##_##N(volatile T *p, T v, int order) __asm__("__atomic_fetch_" #OP "_" #N); \
  T atomic_fetch_##OP##_##N(volatile T *p, T v, int order) {                                      \
    (void)order;                                                                                  \
    unsigned s = mask_interrupts();                                                               \
    T old = *p;                                                                                   \
    *p = (T)(NEW);                                                                                \
    restore_interrupts(s);                                                                        \
    return old;                                                                                   \
  }                                                                                               \
  T atomic_##OP##_fetch_##N(volatile T *p, T v, int order) __asm__("__atomic_" #OP "_fetch_" #N); \
  T atomic_##OP##_fetch_##N(volatile T *p, T v, int order) {                                      \
    (void)order;                                                                                  \
    unsigned s = mask_interrupts();                                                               \
    T old = *p;                                                                                   \
    T now = (T)(NEW);                                                                             \
    *p = now;                                                                                     \
    restore_interrupts(s);                                                                        \
    return now;                                                                                   \
  }

ATOMIC_SIZED(1, uint8_t)
ATOMIC_SIZED(2, uint16_t)
ATOMIC_SIZED(4, uint32_t)
ATOMIC_SIZED(8, uint64_t)

/* Objects of other sizes (structures) are copied byte by byte: the
   library's memcpy is not ours to call from here. */
static void copy_bytes(volatile unsigned char *to, const volatile unsigned char *from,
                       size_t size) {
  for (size_t i = 0; i < size; ++i) to[i] = from[i];
}

void atomic_load_any(size_t size, const volatile void *from, void *to,
                     int order) __asm__("__atomic_load");
void atomic_load_any(size_t size, const volatile void *from, void *to, int order) {
  (void)order;
  unsigned s = mask_interrupts();
  copy_bytes(to, from, size);
  restore_interrupts(s);
}

void atomic_store_any(size_t size, volatile void *to, const void *from,
                      int order) __asm__("__atomic_store");
void atomic_store_any(size_t size, volatile void *to, const void *from, int order) {
  (void)order;
  unsigned s = mask_interrupts();
  copy_bytes(to, from, size);
  restore_interrupts(s);
}

void atomic_exchange_any(size_t size, volatile void *object, const void *desired, void *old,
                         int order) __asm__("__atomic_exchange");
void atomic_exchange_any(size_t size, volatile void *object, const void *desired, void *old,
                         int order) {
  (void)order;
  unsigned s = mask_interrupts();
  copy_bytes(old, object, size);
  copy_bytes(object, desired, size);
  restore_interrupts(s);
}

_Bool atomic_compare_exchange_any(size_t size, volatile void *object, void *expected,
                                  const void *desired, int success,
                                  int failure) __asm__("__atomic_compare_exchange");
_Bool atomic_compare_exchange_any(size_t size, volatile void *object, void *expected,
                                  const void *desired, int success, int failure) {
  (void)success;
  (void)failure;
  volatile unsigned char *o = object;
  unsigned char *e = expected;
  unsigned s = mask_interrupts();
  _Bool same = 1;
  for (size_t i = 0; i < size && same; ++i) same = o[i] == e[i];
  if (same)
    copy_bytes(object, desired, size);
  else
    copy_bytes(expected, object, size);
  restore_interrupts(s);
  return same;
}

/* The sizes the functions above serve by name. */
_Bool atomic_is_lock_free_any(size_t size,
                              const volatile void *object) __asm__("__atomic_is_lock_free");
_Bool atomic_is_lock_free_any(size_t size, const volatile void *object) {
  (void)object;
  return size == 1 || size == 2 || size == 4 || size == 8;
}
