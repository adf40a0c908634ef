/* Integer types (ISO C 7.20), from the compiler's predefined types, maxima
   and constant suffixes. */
#ifndef __stdint_h
#define __stdint_h

/* Takes every width, limit and literal suffix from macros the compiler predefines, so the header
   holds no number of its own and follows whatever target options are in force. A type and its
   limits come from matching macros, and the two must stay paired when one is edited. Nothing is
   included and no cast is used, which keeps the limits usable in #if. */
typedef __INT8_TYPE__ int8_t;
typedef __UINT8_TYPE__ uint8_t;
typedef __INT16_TYPE__ int16_t;
typedef __UINT16_TYPE__ uint16_t;
typedef __INT32_TYPE__ int32_t;
typedef __UINT32_TYPE__ uint32_t;
typedef __INT64_TYPE__ int64_t;
typedef __UINT64_TYPE__ uint64_t;
typedef __INT_LEAST8_TYPE__ int_least8_t;
typedef __UINT_LEAST8_TYPE__ uint_least8_t;
/* The fast types may be wider than their names say, so they have their own macros here and in the
   limits below. */
typedef __INT_FAST8_TYPE__ int_fast8_t;
typedef __UINT_FAST8_TYPE__ uint_fast8_t;
typedef __INT_LEAST16_TYPE__ int_least16_t;
typedef __UINT_LEAST16_TYPE__ uint_least16_t;
typedef __INT_FAST16_TYPE__ int_fast16_t;
typedef __UINT_FAST16_TYPE__ uint_fast16_t;
typedef __INT_LEAST32_TYPE__ int_least32_t;
typedef __UINT_LEAST32_TYPE__ uint_least32_t;
typedef __INT_FAST32_TYPE__ int_fast32_t;
typedef __UINT_FAST32_TYPE__ uint_fast32_t;
typedef __INT_LEAST64_TYPE__ int_least64_t;
typedef __UINT_LEAST64_TYPE__ uint_least64_t;
typedef __INT_FAST64_TYPE__ int_fast64_t;
typedef __UINT_FAST64_TYPE__ uint_fast64_t;
typedef __INTPTR_TYPE__ intptr_t;
typedef __UINTPTR_TYPE__ uintptr_t;
typedef __INTMAX_TYPE__ intmax_t;
typedef __UINTMAX_TYPE__ uintmax_t;

/* Defined for C++ as well, without asking for __STDC_LIMIT_MACROS. */
#define INT8_MAX __INT8_MAX__
#define INT8_MIN (-__INT8_MAX__ - 1)
#define UINT8_MAX __UINT8_MAX__
#define INT16_MAX __INT16_MAX__
#define INT16_MIN (-__INT16_MAX__ - 1)
#define UINT16_MAX __UINT16_MAX__
#define INT32_MAX __INT32_MAX__
/* Written as -MAX - 1 because the magnitude does not fit the type: with a maximum of 2147483647,
   the literal 2147483648 would already be wider than a 32-bit int. The parentheses keep the value
   whole inside a larger expression. */
#define INT32_MIN (-__INT32_MAX__ - 1)
#define UINT32_MAX __UINT32_MAX__
#define INT64_MAX __INT64_MAX__
#define INT64_MIN (-__INT64_MAX__ - 1)
#define UINT64_MAX __UINT64_MAX__
#define INT_LEAST8_MAX __INT_LEAST8_MAX__
#define INT_LEAST8_MIN (-__INT_LEAST8_MAX__ - 1)
#define UINT_LEAST8_MAX __UINT_LEAST8_MAX__
#define INT_LEAST16_MAX __INT_LEAST16_MAX__
#define INT_LEAST16_MIN (-__INT_LEAST16_MAX__ - 1)
#define UINT_LEAST16_MAX __UINT_LEAST16_MAX__
#define INT_LEAST32_MAX __INT_LEAST32_MAX__
#define INT_LEAST32_MIN (-__INT_LEAST32_MAX__ - 1)
#define UINT_LEAST32_MAX __UINT_LEAST32_MAX__
#define INT_LEAST64_MAX __INT_LEAST64_MAX__
#define INT_LEAST64_MIN (-__INT_LEAST64_MAX__ - 1)
#define UINT_LEAST64_MAX __UINT_LEAST64_MAX__
#define INT_FAST8_MAX __INT_FAST8_MAX__
#define INT_FAST8_MIN (-__INT_FAST8_MAX__ - 1)
#define UINT_FAST8_MAX __UINT_FAST8_MAX__
#define INT_FAST16_MAX __INT_FAST16_MAX__
#define INT_FAST16_MIN (-__INT_FAST16_MAX__ - 1)
#define UINT_FAST16_MAX __UINT_FAST16_MAX__
#define INT_FAST32_MAX __INT_FAST32_MAX__
#define INT_FAST32_MIN (-__INT_FAST32_MAX__ - 1)
#define UINT_FAST32_MAX __UINT_FAST32_MAX__
#define INT_FAST64_MAX __INT_FAST64_MAX__
#define INT_FAST64_MIN (-__INT_FAST64_MAX__ - 1)
#define UINT_FAST64_MAX __UINT_FAST64_MAX__
#define INTPTR_MAX __INTPTR_MAX__
#define INTPTR_MIN (-__INTPTR_MAX__ - 1)
#define UINTPTR_MAX __UINTPTR_MAX__
#define INTMAX_MAX __INTMAX_MAX__
#define INTMAX_MIN (-__INTMAX_MAX__ - 1)
#define UINTMAX_MAX __UINTMAX_MAX__

#define PTRDIFF_MAX __PTRDIFF_MAX__
#define PTRDIFF_MIN (-__PTRDIFF_MAX__ - 1)
#define SIG_ATOMIC_MAX __SIG_ATOMIC_MAX__
#define SIG_ATOMIC_MIN (-__SIG_ATOMIC_MAX__ - 1)
#define SIZE_MAX __SIZE_MAX__
#define WCHAR_MAX __WCHAR_MAX__
#define WCHAR_MIN (-__WCHAR_MAX__ - 1)
#define WINT_MAX __WINT_MAX__
/* The formula also suits an unsigned type at least as wide as int: for 4294967295U the negation
   wraps to 1, and subtracting 1 gives 0. */
#define WINT_MIN (-__WINT_MAX__ - 1)

/* The constant macros paste the type's suffix on after expanding it. */
#define __stdint_paste(c, suffix) c##suffix
/* This extra level is needed because ## does not expand its operands: pasting directly would give
   5__INT64_C_SUFFIX__, while through here a suffix of LL gives 5LL. The argument must be a plain
   integer constant without a suffix or parentheses. */
#define __stdint_suffixed(c, suffix) __stdint_paste(c, suffix)
/* An empty suffix leaves the constant as it was; nothing is narrowed or range-checked, so 300
   would stay 300. */
#define INT8_C(c) __stdint_suffixed(c, __INT8_C_SUFFIX__)
#define INT16_C(c) __stdint_suffixed(c, __INT16_C_SUFFIX__)
#define INT32_C(c) __stdint_suffixed(c, __INT32_C_SUFFIX__)
#define INT64_C(c) __stdint_suffixed(c, __INT64_C_SUFFIX__)
#define UINT8_C(c) __stdint_suffixed(c, __UINT8_C_SUFFIX__)
#define UINT16_C(c) __stdint_suffixed(c, __UINT16_C_SUFFIX__)
#define UINT32_C(c) __stdint_suffixed(c, __UINT32_C_SUFFIX__)
#define UINT64_C(c) __stdint_suffixed(c, __UINT64_C_SUFFIX__)
#define INTMAX_C(c) __stdint_suffixed(c, __INTMAX_C_SUFFIX__)
#define UINTMAX_C(c) __stdint_suffixed(c, __UINTMAX_C_SUFFIX__)

#endif
