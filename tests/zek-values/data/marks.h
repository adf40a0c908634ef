/* Marks for the value oracle: a marked line calls ck() first, where the
   debugger stops, then prints "M LINE" and one "V name=value" line per value
   the runner asks there.  Nothing between the stop and the prints changes a
   value, so what the program prints is what the debugger must show. */
#ifndef MARKS_H
#define MARKS_H
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif
/* A call the optimiser cannot drop or move memory across. */
__attribute__((noinline)) static void ck(void) { __asm__ volatile("" ::: "memory"); }
#ifdef __cplusplus
}
#endif

#define MARK() printf("M %d\n", __LINE__)
#define PI(x) printf("V " #x "=%lld\n", (long long)(x))
#define PU(x) printf("V " #x "=%llu\n", (unsigned long long)(x))
#define PD(x) printf("V " #x "=%.17g\n", (double)(x))
#define PF(x) printf("V " #x "=%.9g\n", (double)(x))
#define PP(x) printf("V " #x "=%p\n", (const void *)(x))
#define PZ(x) printf("V " #x "=%.17g + %.17gi\n", (double)__real__(x), (double)__imag__(x))
/* The value the caller's frame holds, asked at the next mark with `up:`. */
#define PUP(x) printf("V up:" #x "=%lld\n", (long long)(x))
#define PUPD(x) printf("V up:" #x "=%.17g\n", (double)(x))
#endif
