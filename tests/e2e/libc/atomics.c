/* C11 atomics on objects of 1, 2, 4 and 8 bytes and on a structure: each
   operation's result and the object after it.  <stdatomic.h> comes first
   on purpose: standard headers may come in any order. */
#include <stdatomic.h>
#include <stdio.h>

/* Runs one fixed chain of atomic operations on an integer of each width, then a compare-and-swap
   on a whole structure and a test-and-set flag. Each step works on the value the step before left,
   so one wrong operation also upsets the figures printed after it. Nothing runs concurrently: the
   printed values show the results, not the atomicity. */
struct pair {
  int a, b, c;
};

/* From 10 the object goes 13, 17, 15, 79, 79, 78. The first exchange expects 0, fails and writes
   78 into expected; that is why the identical second call succeeds and stores 9. The swap then
   returns 9 and leaves 5, which doubles to 10. START must not bring the object to 0 by then, or
   the first exchange would succeed. */
#define CHECK_SIZE(T, NAME, START)                                                  \
  do {                                                                              \
    _Atomic T v = START;                                                            \
    v += 3;                                                                         \
    T old = atomic_fetch_add(&v, 4);                                                \
    T before_sub = atomic_fetch_sub(&v, 2);                                         \
    T before_or = atomic_fetch_or(&v, 0x40);                                        \
    T before_and = atomic_fetch_and(&v, 0x7f);                                      \
    T before_xor = atomic_fetch_xor(&v, 1);                                         \
    T seen = atomic_load(&v);                                                       \
    T expected = 0;                                                                 \
    _Bool first = atomic_compare_exchange_strong(&v, &expected, (T)9);              \
    _Bool second = atomic_compare_exchange_strong(&v, &expected, (T)9);             \
    T swapped = atomic_exchange(&v, (T)5);                                          \
    atomic_store(&v, (T)(atomic_load(&v) * 2));                                     \
    printf("%s: %llu %llu %llu %llu %llu %llu cas %d/%d (saw %llu) xchg %llu end %llu\n", \
           NAME, (unsigned long long)old, (unsigned long long)before_sub,          \
           (unsigned long long)before_or, (unsigned long long)before_and,          \
           (unsigned long long)before_xor, (unsigned long long)seen, first, second, \
           (unsigned long long)seen, (unsigned long long)swapped,                  \
           (unsigned long long)atomic_load(&v));                                    \
  } while (0)

int main(void) {
  CHECK_SIZE(unsigned char, "1 byte", 10);
  CHECK_SIZE(unsigned short, "2 bytes", 1000);
  CHECK_SIZE(unsigned int, "4 bytes", 100000);
  /* Bit 32 stays set through the additions, the subtraction and the or, until the mask 0x7f clears
     it, leaving 0x45 and then 0x44. */
  CHECK_SIZE(unsigned long long, "8 bytes", 0x100000000ULL);

  _Atomic struct pair p;
  struct pair start = {1, 2, 3};
  atomic_init(&p, start);
  struct pair now = atomic_load(&p);
  /* Equal to the stored value, so the exchange succeeds and 4 5 6 is read back. */
  struct pair want = {1, 2, 3};
  struct pair next = {4, 5, 6};
  _Bool swapped = atomic_compare_exchange_strong(&p, &want, next);
  struct pair after = atomic_load(&p);
  printf("struct: %d %d %d cas %d now %d %d %d\n", now.a, now.b, now.c, swapped, after.a,
         after.b, after.c);

  atomic_flag flag = ATOMIC_FLAG_INIT;
  _Bool was = atomic_flag_test_and_set(&flag);
  _Bool again = atomic_flag_test_and_set(&flag);
  atomic_flag_clear(&flag);
  /* Prints 0 1 0: clear on the first set, already set on the second, clear again after the clear. */
  printf("flag: %d %d %d\n", was, again, atomic_flag_test_and_set(&flag));
  return 0;
}
