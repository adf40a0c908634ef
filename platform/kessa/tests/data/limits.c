/*
 * Text for the preprocessor alone, not C that compiles: each line after the includes is a label
 * followed by header macros to expand.
 */
#include <limits.h>
#include <stdint.h>
#include <float.h>
#include <stddef.h>
char_bit CHAR_BIT
int INT_MIN INT_MAX UINT_MAX
long LONG_MIN ULONG_MAX
long-long LLONG_MAX ULLONG_MAX
int64 INT64_MIN INT64_C(7) UINT64_C(7) UINT32_C(7) INT8_C(7)
size SIZE_MAX PTRDIFF_MAX
double DBL_DIG DBL_MAX_10_EXP FLT_ROUNDS
offset offsetof(struct s, m) NULL
