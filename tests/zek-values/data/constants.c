/* 64-bit constants at a mark: held in no register there, each variable is
   described as its constant (the whole value, alone or in pieces), as a
   hash's state is at its start from the initial vector. */
#include <stdint.h>
#include "marks.h"

typedef uint64_t u64;

volatile u64 sink;

__attribute__((noinline)) u64 compress(const u64 *in, int n)
{
  u64 v8 = 0x6a09e667f3bcc908ULL, v9 = 0xbb67ae8584caa73bULL;
  u64 v10 = 0x3c6ef372fe94f82bULL, v11 = 0xa54ff53a5f1d36f1ULL;
  long long m1 = -1, two32 = 4294967296LL, neg = -5000000000LL, small = -7;
  u64 top = 0xfffffffffffffff0ULL;
  int i32 = -123456;
  double d = -2.5e-300;
  ck(); MARK(); PU(v8); PU(v9); PU(v10); PU(v11); PI(m1); PI(two32); PI(neg); PI(small); PU(top); PI(i32); PD(d); /*BP v8 v9 v10 v11 m1 two32 neg small top i32 d locals:v8,m1,neg,top*/
  for (int i = 0; i < n; i++) {
    v8 ^= in[i]; v9 += v8; v10 = (v10 >> 7) | (v10 << 57); v11 -= v9;
    m1 = m1 * 3 + (long long)v11; two32 ^= m1; neg -= two32; small += neg;
    top ^= (u64)small; i32 += (int)top; d = d * 2 + (double)i32;
  }
  return v8 + v9 + v10 + v11 + (u64)m1 + (u64)two32 + (u64)neg + (u64)small + top + (u64)i32 + (u64)(long long)d;
}

int main(void)
{
  static const u64 data[4] = { 1, 2, 0xffffffffffffULL, 42 };
  sink = compress(data, 4);
  printf("END\n");
  return 0;
}
