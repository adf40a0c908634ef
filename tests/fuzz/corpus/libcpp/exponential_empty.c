/*
 * Doubling macros over an empty a0: b0 uses a0 1024 times and b9 524288 times, yet none yields a
 * token.
 */
#define a0
#define a1 a0 a0
#define a2 a1 a1
#define a3 a2 a2
#define a4 a3 a3
#define a5 a4 a4
#define a6 a5 a5
#define a7 a6 a6
#define a8 a7 a7
#define a9 a8 a8
#define b0 a9 a9
#define b1 b0 b0
#define b2 b1 b1
#define b3 b2 b2
#define b4 b3 b3
#define b5 b4 b4
#define b6 b5 b5
#define b7 b6 b6
#define b8 b7 b7
#define b9 b8 b8
#if b9 1
#endif
b9
