/* Common definitions (ISO C 7.19), over the compiler's predefined types.
   A header that wants one type only defines __need_size_t, __need_ptrdiff_t,
   __need_wchar_t, __need_wint_t or __need_NULL first and gets that alone. */
#if !defined(__need_size_t) && !defined(__need_ptrdiff_t) && !defined(__need_wchar_t) && \
    !defined(__need_wint_t) && !defined(__need_NULL)
#define __stddef_all
#endif

#if (defined(__stddef_all) || defined(__need_size_t)) && !defined(__stddef_size_t)
#define __stddef_size_t
typedef __SIZE_TYPE__ size_t;
#endif
#undef __need_size_t

#if (defined(__stddef_all) || defined(__need_ptrdiff_t)) && !defined(__stddef_ptrdiff_t)
#define __stddef_ptrdiff_t
typedef __PTRDIFF_TYPE__ ptrdiff_t;
#endif
#undef __need_ptrdiff_t

/* wchar_t is a keyword of C++. */
#if (defined(__stddef_all) || defined(__need_wchar_t)) && !defined(__stddef_wchar_t) && \
    !defined(__cplusplus)
#define __stddef_wchar_t
typedef __WCHAR_TYPE__ wchar_t;
#endif
#undef __need_wchar_t

/* Not of this header in ISO C; the wide-character headers ask for it. */
#if defined(__need_wint_t) && !defined(__stddef_wint_t)
#define __stddef_wint_t
typedef __WINT_TYPE__ wint_t;
#endif
#undef __need_wint_t

#if defined(__stddef_all) || defined(__need_NULL)
#undef NULL
#ifdef __cplusplus
#define NULL __null
#else
#define NULL ((void *)0)
#endif
#endif
#undef __need_NULL

#if defined(__stddef_all) && !defined(__stddef_rest)
#define __stddef_rest
#define offsetof(type, member) __builtin_offsetof(type, member)
#if (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L) || \
    (defined(__cplusplus) && __cplusplus >= 201103L)
/* The type of the strictest alignment of a scalar. */
typedef struct {
  long long __max_align_ll __attribute__((__aligned__(__alignof__(long long))));
  long double __max_align_ld __attribute__((__aligned__(__alignof__(long double))));
} max_align_t;
#endif
#endif
#undef __stddef_all
