/* Values kept in frame slots at -O1 and above: 64-bit locals loaded with
   ldd and spilled whole with std (clang names each word at the other's
   slot), a pointer argument reloaded from its slot in the delay slot of
   the branch on setjmp's result, and arguments whose register a delay
   slot overwrites on the way to a return the function shares. */
#include "marks.h"
#include <setjmp.h>
#include <stdint.h>

typedef uint64_t u64;

static u64 rotr64(u64 x, unsigned n) { return (x >> n) ^ (x << (64 - n)); }
static const u64 iv[8] = {
  0x6a09e667f3bcc908ULL, 0xbb67ae8584caa73bULL, 0x3c6ef372fe94f82bULL, 0xa54ff53a5f1d36f1ULL,
  0x510e527fade682d1ULL, 0x9b05688c2b3e6c1fULL, 0x1f83d9abfb41bd6bULL, 0x5be0cd19137e2179ULL};
/* Mixes four words with two inputs: the sixteen locals below need more
   registers than there are, so some stay in frame slots. */
#define MIX(a, b, c, d, x, y)                                                             \
  a += b + (x); d = rotr64(d ^ a, 32); c += d; b = rotr64(b ^ c, 24);                     \
  a += b + (y); d = rotr64(d ^ a, 16); c += d; b = rotr64(b ^ c, 63)

struct hash { u64 h[8]; u64 in[16]; u64 count[2]; };

__attribute__((noinline)) void compress(struct hash *s, int last)
{
  u64 v0 = s->h[0], v8 = iv[0];
  u64 v1 = s->h[1], v9 = iv[1];
  u64 v2 = s->h[2], v10 = iv[2];
  u64 v3 = s->h[3], v11 = iv[3];
  u64 v4 = s->h[4], v12 = iv[4] ^ s->count[0];
  u64 v5 = s->h[5], v13 = iv[5] ^ s->count[1];
  u64 v6 = s->h[6], v14 = iv[6] ^ (u64) ~(last - 1);
  u64 v7 = s->h[7], v15 = iv[7];
  const u64 *in = s->in;
  ck(); MARK(); PU(v0); PU(v1); PU(v5); PU(v6); PU(v7); /*BP v0 v1 v5 v6 v7*/
  for (int i = 0; i < 4; i++) {
    MIX(v0, v4, v8, v12, in[0], in[1]); MIX(v1, v5, v9, v13, in[2], in[3]);
    MIX(v2, v6, v10, v14, in[4], in[5]); MIX(v3, v7, v11, v15, in[6], in[7]);
    MIX(v0, v5, v10, v15, in[8], in[9]); MIX(v1, v6, v11, v12, in[10], in[11]);
    MIX(v2, v7, v8, v13, in[12], in[13]); MIX(v3, v4, v9, v14, in[14], in[15]);
  }
  s->h[0] ^= v0 ^ v8; s->h[1] ^= v1 ^ v9; s->h[2] ^= v2 ^ v10; s->h[3] ^= v3 ^ v11;
  s->h[4] ^= v4 ^ v12; s->h[5] ^= v5 ^ v13; s->h[6] ^= v6 ^ v14; s->h[7] ^= v7 ^ v15;
}

struct state { int status; jmp_buf *errj; int depth; };
typedef void (*pfunc)(struct state *, void *);

__attribute__((noinline)) int run_protected(struct state *L, pfunc f, void *ud)
{
  jmp_buf here;
  jmp_buf *previous = L->errj;
  L->errj = &here;
  printf("V up:L=%p\n", (void *)L); /* asked with up from body */
  if (setjmp(here) == 0)
    f(L, ud);
  ck(); MARK(); PP(L); /*BP L*/
  L->errj = previous;
  return L->status;
}

__attribute__((noinline)) void body(struct state *L, void *ud)
{
  L->depth += *(int *)ud;
  ck(); MARK(); PI(L->depth); /*BP L->depth up:L*/
  L->status = L->depth * 2;
}

struct stream {
  const unsigned char *next_in; unsigned avail_in; unsigned long total_in;
  unsigned char *next_out; unsigned avail_out; unsigned long total_out; void *a, *b, *c;
};
volatile int rounds, last_code = 1;
__attribute__((noinline)) int begin(struct stream *z) { z->total_out = 0; return rounds - 2; }
/* The caller's arguments are asked from here, the first time. */
__attribute__((noinline)) int step(struct stream *z, int flush)
{
  if (rounds == 2) {
    ck(); MARK(); PI(rounds); /*BP rounds up:dest up:destLen*/
  }
  z->total_out += z->avail_out + (unsigned)flush;
  z->avail_out = 0;
  z->avail_in = 0;
  return ++rounds == 4 ? last_code : 0;
}
__attribute__((noinline)) int end_stream(struct stream *z) { z->a = 0; return rounds; }

/* Gives up early through the return it shares with the end, placed
   before the loop; the end loads a later value into the argument's
   register in a delay slot. */
__attribute__((noinline)) int unpack(unsigned char *dest, unsigned long *destLen,
                                     const unsigned char *source, unsigned long *sourceLen)
{
  struct stream stream;
  int err;
  const unsigned max = (unsigned)-1;
  unsigned long len, left;
  unsigned char buf[1];
  len = *sourceLen;
  if (*destLen) {
    left = *destLen;
    *destLen = 0;
  } else {
    left = 1;
    dest = buf;
  }
  stream.next_in = source;
  stream.avail_in = 0;
  stream.a = 0;
  stream.b = 0;
  stream.c = 0;
  err = begin(&stream);
  if (err != 0) return err;
  stream.next_out = dest;
  stream.avail_out = 0;
  do {
    if (stream.avail_out == 0) {
      stream.avail_out = left > (unsigned long)max ? max : (unsigned)left;
      left -= stream.avail_out;
    }
    if (stream.avail_in == 0) {
      stream.avail_in = len > (unsigned long)max ? max : (unsigned)len;
      len -= stream.avail_in;
    }
    err = step(&stream, 0);
  } while (err == 0);
  *sourceLen -= len + stream.avail_in;
  if (dest != buf)
    *destLen = stream.total_out;
  else if (stream.total_out && err == -5)
    left = 1;
  end_stream(&stream);
  return err == 1 ? 0 : err == 2 ? -3 : err == -5 && left + stream.avail_out ? -3 : err;
}

int main(void)
{
  static struct hash s;
  for (int i = 0; i < 8; i++) {
    s.h[i] = 0x0101010101010101ULL * (u64)(i + 1) ^ 0x1122334455667788ULL;
  }
  for (int i = 0; i < 16; i++) s.in[i] = 0x0f1e2d3c4b5a6978ULL * (u64)(i + 3);
  s.count[0] = 128;
  compress(&s, 1);
  static struct state st;
  int k = 21;
  int r = run_protected(&st, body, &k);
  static unsigned char out[8] = {0x55};
  unsigned long n = sizeof out, in_len = 5;
  rounds = 2;
  printf("V up:dest=%p\nV up:destLen=%p\n", (void *)out, (void *)&n);
  int e = unpack(out, &n, out, &in_len);
  printf("END %llx %d %d %lu\n", (unsigned long long)s.h[0], r, e, n);
  return 0;
}
