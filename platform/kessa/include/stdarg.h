/* Variable arguments (ISO C 7.16), over the compiler's builtins.  A header
   that wants only the type defines __need___va_list first and gets
   __gnuc_va_list, the name C libraries declare their v* functions with. */
#ifndef __stdarg_va_list
#define __stdarg_va_list
typedef __builtin_va_list __gnuc_va_list;
#endif

#ifdef __need___va_list
#undef __need___va_list
#elif !defined(__stdarg_h)
#define __stdarg_h
typedef __gnuc_va_list va_list;
#define va_start(ap, last) __builtin_va_start(ap, last)
#define va_arg(ap, type) __builtin_va_arg(ap, type)
#define va_end(ap) __builtin_va_end(ap)
#if !defined(__STRICT_ANSI__) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L) || \
    (defined(__cplusplus) && __cplusplus >= 201103L)
#define va_copy(dest, src) __builtin_va_copy(dest, src)
#endif
#endif
