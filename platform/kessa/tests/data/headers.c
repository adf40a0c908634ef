/* Every freestanding header, read by the preprocessor library and by clang:
   the values the C standard and the target's ABI give. */
#include <float.h>
#include <iso646.h>
#include <limits.h>
#include <stdalign.h>
#include <stdarg.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <stdnoreturn.h>

#if CHAR_BIT != 8 || SCHAR_MIN != -128 || UCHAR_MAX != 255 || CHAR_MIN != -128
#error "char limits"
#endif
#if SHRT_MIN != -32768 || USHRT_MAX != 65535 || INT_MIN != -2147483647 - 1
#error "short and int limits"
#endif
#if UINT_MAX != 4294967295U || LONG_MAX != 2147483647L || ULONG_MAX != 4294967295UL
#error "int and long limits"
#endif
#if LLONG_MIN != -9223372036854775807LL - 1 || ULLONG_MAX != 18446744073709551615ULL
#error "long long limits"
#endif
#if INT8_MIN != -128 || INT16_MAX != 32767 || UINT32_MAX != 4294967295U || INT64_MAX != 9223372036854775807LL
#error "exact-width limits"
#endif
#if SIZE_MAX != 4294967295U || PTRDIFF_MIN != -2147483647 - 1 || INTPTR_MAX != 2147483647
#error "size and pointer limits"
#endif
#if FLT_RADIX != 2 || FLT_MANT_DIG != 24 || DBL_MANT_DIG != 53 || DBL_MAX_EXP != 1024
#error "float characteristics"
#endif
#if !__bool_true_false_are_defined || true != 1 || false != 0
#error "stdbool"
#endif

/* An #if cannot evaluate sizeof, so the types are checked from here on by the compiler, which
   stops at a false assertion. */
_Static_assert(sizeof(int8_t) == 1 && sizeof(int16_t) == 2 && sizeof(int32_t) == 4 &&
               sizeof(int64_t) == 8, "exact widths");
_Static_assert(sizeof(size_t) == sizeof(void *) && sizeof(ptrdiff_t) == 4, "size_t");
/* The shift needs a 64-bit operand: 1 moved up 63 places is 9223372036854775808, which 32 bits
   cannot hold. */
_Static_assert(sizeof(INT64_C(1)) == 8 && UINT64_C(1) << 63 == 9223372036854775808ULL, "constants");
/* The constant macros give the promoted type, and uint8_t promotes to int, so the size is int's
   and not 1. */
_Static_assert(sizeof(UINT8_C(1)) == sizeof(int), "promoted constants");
_Static_assert(alignof(max_align_t) == 8, "max_align_t");
double epsilon = DBL_EPSILON, largest = FLT_MAX;

/* The tag takes byte 0 and the alignment moves value from offset 4 to offset 8. */
struct record { char tag; alignas(8) int value; };
_Static_assert(offsetof(struct record, value) == 8, "offsetof");

/* The arguments are read through the copy, so va_copy must yield a usable list; each list needs
   its own va_end. The count must match the int arguments passed, as nothing else ends the loop. */
static int sum(int count, ...) {
  va_list ap, copy;
  va_start(ap, count);
  va_copy(copy, ap);
  int total = 0;
  for (int i = 0; i < count; i++) total += va_arg(copy, int);
  va_end(copy);
  va_end(ap);
  return total;
}

noreturn void stop(void);
/* The operators are iso646.h macros: 1 && !0 gives 1. */
bool flag = true and not false;
wchar_t wide = L'x';
void *nothing = NULL;
/* The call adds 3 and 4 to give 7, which is then combined by | with the size of wide. */
int use(void) { return sum(2, 3, 4) bitor (int)sizeof(wide); }
