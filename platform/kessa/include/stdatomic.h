/* Atomic types and operations of C11 (<stdatomic.h>), over the compiler
   proper's atomic built-ins.  Freestanding: it brings the integer types it
   names itself, so it may come first among a program's headers.  Operations
   the board cannot do in one instruction become calls of the run time's
   __atomic_* functions (libocra.a). */
#ifndef _KESSA_STDATOMIC_H
#define _KESSA_STDATOMIC_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The enumerators take the built-ins' own values, so the macros below can hand an order straight
   through without translating it. */
typedef enum memory_order {
  memory_order_relaxed = __ATOMIC_RELAXED,
  memory_order_consume = __ATOMIC_CONSUME,
  memory_order_acquire = __ATOMIC_ACQUIRE,
  memory_order_release = __ATOMIC_RELEASE,
  memory_order_acq_rel = __ATOMIC_ACQ_REL,
  memory_order_seq_cst = __ATOMIC_SEQ_CST
} memory_order;

/* Each is 0 for never lock-free, 1 for sometimes and 2 for always, and can be tested in #if. */
#define ATOMIC_BOOL_LOCK_FREE __CLANG_ATOMIC_BOOL_LOCK_FREE
#define ATOMIC_CHAR_LOCK_FREE __CLANG_ATOMIC_CHAR_LOCK_FREE
#define ATOMIC_CHAR16_T_LOCK_FREE __CLANG_ATOMIC_CHAR16_T_LOCK_FREE
#define ATOMIC_CHAR32_T_LOCK_FREE __CLANG_ATOMIC_CHAR32_T_LOCK_FREE
#define ATOMIC_WCHAR_T_LOCK_FREE __CLANG_ATOMIC_WCHAR_T_LOCK_FREE
#define ATOMIC_SHORT_LOCK_FREE __CLANG_ATOMIC_SHORT_LOCK_FREE
#define ATOMIC_INT_LOCK_FREE __CLANG_ATOMIC_INT_LOCK_FREE
#define ATOMIC_LONG_LOCK_FREE __CLANG_ATOMIC_LONG_LOCK_FREE
#define ATOMIC_LLONG_LOCK_FREE __CLANG_ATOMIC_LLONG_LOCK_FREE
#define ATOMIC_POINTER_LOCK_FREE __CLANG_ATOMIC_POINTER_LOCK_FREE

/* Expands to the bare value, so it serves only to initialize a declaration; atomic_init does the
   same for an object that already exists, and is not itself an atomic access, so no other thread
   may touch the object meanwhile. */
#define ATOMIC_VAR_INIT(value) (value)
#define atomic_init(object, value) __c11_atomic_init(object, value)
#define kill_dependency(y) (y)

#define atomic_thread_fence(order) __c11_atomic_thread_fence(order)
/* Orders accesses only against a signal handler in the same thread: it restrains the compiler but
   emits no barrier for other processors. */
#define atomic_signal_fence(order) __c11_atomic_signal_fence(order)
/* Only the object's size reaches the built-in. The operand stands inside sizeof, so the pointer is
   not read and a side effect in the argument does not happen. */
#define atomic_is_lock_free(object) __c11_atomic_is_lock_free(sizeof(*(object)))

/* The qualified type may need more size or alignment than the plain one, so don't overlay the two.
   Plain operators on these types, such as ++ or +=, are atomic too, with sequentially consistent
   order. */
typedef _Atomic(_Bool) atomic_bool;
typedef _Atomic(char) atomic_char;
typedef _Atomic(signed char) atomic_schar;
typedef _Atomic(unsigned char) atomic_uchar;
typedef _Atomic(short) atomic_short;
typedef _Atomic(unsigned short) atomic_ushort;
typedef _Atomic(int) atomic_int;
typedef _Atomic(unsigned int) atomic_uint;
typedef _Atomic(long) atomic_long;
typedef _Atomic(unsigned long) atomic_ulong;
typedef _Atomic(long long) atomic_llong;
typedef _Atomic(unsigned long long) atomic_ullong;
typedef _Atomic(__CHAR16_TYPE__) atomic_char16_t;
typedef _Atomic(__CHAR32_TYPE__) atomic_char32_t;
typedef _Atomic(__WCHAR_TYPE__) atomic_wchar_t;
typedef _Atomic(int_least8_t) atomic_int_least8_t;
typedef _Atomic(uint_least8_t) atomic_uint_least8_t;
typedef _Atomic(int_least16_t) atomic_int_least16_t;
typedef _Atomic(uint_least16_t) atomic_uint_least16_t;
typedef _Atomic(int_least32_t) atomic_int_least32_t;
typedef _Atomic(uint_least32_t) atomic_uint_least32_t;
typedef _Atomic(int_least64_t) atomic_int_least64_t;
typedef _Atomic(uint_least64_t) atomic_uint_least64_t;
typedef _Atomic(int_fast8_t) atomic_int_fast8_t;
typedef _Atomic(uint_fast8_t) atomic_uint_fast8_t;
typedef _Atomic(int_fast16_t) atomic_int_fast16_t;
typedef _Atomic(uint_fast16_t) atomic_uint_fast16_t;
typedef _Atomic(int_fast32_t) atomic_int_fast32_t;
typedef _Atomic(uint_fast32_t) atomic_uint_fast32_t;
typedef _Atomic(int_fast64_t) atomic_int_fast64_t;
typedef _Atomic(uint_fast64_t) atomic_uint_fast64_t;
typedef _Atomic(intptr_t) atomic_intptr_t;
typedef _Atomic(uintptr_t) atomic_uintptr_t;
typedef _Atomic(size_t) atomic_size_t;
typedef _Atomic(ptrdiff_t) atomic_ptrdiff_t;
typedef _Atomic(intmax_t) atomic_intmax_t;
typedef _Atomic(uintmax_t) atomic_uintmax_t;

/* A macro, so one name serves each atomic type; the built-in takes its type from the pointer. A
   store may be relaxed, release or seq_cst, not an acquiring order. */
#define atomic_store_explicit(object, desired, order) __c11_atomic_store(object, desired, order)
#define atomic_store(object, desired) atomic_store_explicit(object, desired, memory_order_seq_cst)
/* The mirror of the store: a load may not take release or acq_rel. */
#define atomic_load_explicit(object, order) __c11_atomic_load(object, order)
#define atomic_load(object) atomic_load_explicit(object, memory_order_seq_cst)
#define atomic_exchange_explicit(object, desired, order) \
  __c11_atomic_exchange(object, desired, order)
#define atomic_exchange(object, desired) \
  atomic_exchange_explicit(object, desired, memory_order_seq_cst)
/* On a mismatch it writes the value found into *expected and yields false. With the object at 5,
   *expected at 4 and desired 9, the object stays 5 and *expected becomes 5; a second call then
   stores 9. The failure order covers a load alone, so it may not be release or acq_rel. */
#define atomic_compare_exchange_strong_explicit(object, expected, desired, success, failure) \
  __c11_atomic_compare_exchange_strong(object, expected, desired, success, failure)
#define atomic_compare_exchange_strong(object, expected, desired)                          \
  atomic_compare_exchange_strong_explicit(object, expected, desired, memory_order_seq_cst, \
                                          memory_order_seq_cst)
/* May fail even when the values match, so it belongs in a loop that tries again; *expected is
   refreshed on each failure. */
#define atomic_compare_exchange_weak_explicit(object, expected, desired, success, failure) \
  __c11_atomic_compare_exchange_weak(object, expected, desired, success, failure)
#define atomic_compare_exchange_weak(object, expected, desired)                          \
  atomic_compare_exchange_weak_explicit(object, expected, desired, memory_order_seq_cst, \
                                        memory_order_seq_cst)

/* Yields the value from before the addition: an object at 7 with operand 3 gives 7 and holds 10.
   Signed integers wrap silently here. For an atomic pointer the operand counts elements, not
   bytes. */
#define atomic_fetch_add_explicit(object, operand, order) \
  __c11_atomic_fetch_add(object, operand, order)
#define atomic_fetch_add(object, operand) \
  atomic_fetch_add_explicit(object, operand, memory_order_seq_cst)
#define atomic_fetch_sub_explicit(object, operand, order) \
  __c11_atomic_fetch_sub(object, operand, order)
#define atomic_fetch_sub(object, operand) \
  atomic_fetch_sub_explicit(object, operand, memory_order_seq_cst)
/* Like the other fetch operations, yields the old value: 12 with operand 10 gives 12 and leaves
   14; xor would leave 6 and and would leave 8. */
#define atomic_fetch_or_explicit(object, operand, order) \
  __c11_atomic_fetch_or(object, operand, order)
#define atomic_fetch_or(object, operand) \
  atomic_fetch_or_explicit(object, operand, memory_order_seq_cst)
#define atomic_fetch_xor_explicit(object, operand, order) \
  __c11_atomic_fetch_xor(object, operand, order)
#define atomic_fetch_xor(object, operand) \
  atomic_fetch_xor_explicit(object, operand, memory_order_seq_cst)
#define atomic_fetch_and_explicit(object, operand, order) \
  __c11_atomic_fetch_and(object, operand, order)
#define atomic_fetch_and(object, operand) \
  atomic_fetch_and_explicit(object, operand, memory_order_seq_cst)

/* A struct of its own, so the generic macros above do not accept a pointer to it; the flag macros
   reach through to _value. */
typedef struct atomic_flag {
  atomic_bool _value;
} atomic_flag;

#define ATOMIC_FLAG_INIT \
  { 0 }

/* Yields the earlier state: false tells the caller that it was the one to set the flag, true that
   it was already set. A lock spins while this is true. */
#define atomic_flag_test_and_set_explicit(object, order) \
  __c11_atomic_exchange(&(object)->_value, 1, order)
#define atomic_flag_test_and_set(object) \
  atomic_flag_test_and_set_explicit(object, memory_order_seq_cst)
/* A plain atomic store, so acquiring orders are not allowed. Release here pairs with acquire in
   the test-and-set, which lets the next holder see what the last one wrote. */
#define atomic_flag_clear_explicit(object, order) __c11_atomic_store(&(object)->_value, 0, order)
#define atomic_flag_clear(object) atomic_flag_clear_explicit(object, memory_order_seq_cst)

#ifdef __cplusplus
}
#endif

#endif
