/* 64-bit values in clang's location lists: an argument's first binding
   (low word first as written), its words exchanged with no instruction
   (bound again), a value computed in place (memory order as written),
   pairs spilled whole to the frame (std), a local that copies an
   argument, an argument split between %i5 and the caller's frame, and
   the record a function returns through the struct-return slot; an
   argument's register loaded with the result in a branch's delay slot;
   the arguments of a function inlined twice.
   word_order_O2.s and
   word_order_O0.s are clang's output for it, made with
     clang --target=sparc-unknown-elf -mcpu=v8 -fintegrated-as -fno-addrsig
       -fno-dwarf-directory-asm -gdwarf-4 -fverbose-asm
       -fdebug-prefix-map=$PWD=. -O2 (-O0) -S word_order.c -o word_order_O2.s */
typedef unsigned long long u64;
volatile u64 sink;
__attribute__((noinline)) void ck(void) { __asm__ volatile("" ::: "memory"); }
__attribute__((noinline)) u64 rot(u64 a, int k)
{
  ck();
  sink = a;
  a = a << 32 | a >> 32;
  ck();
  sink = a;
  return a + k;
}
__attribute__((noinline)) u64 made(int x, u64 b)
{
  u64 m = b * 3 + x;
  ck();
  sink = m;
  return m;
}
__attribute__((noinline)) void spilled(u64 *p)
{
  u64 v0 = p[0], v1 = p[1], v2 = p[2], v3 = p[3], v4 = p[4], v5 = p[5], v6 = p[6], v7 = p[7];
  u64 v8 = p[8], v9 = p[9], v10 = p[10], v11 = p[11], v12 = p[12], v13 = p[13];
  ck();
  for (int i = 0; i < 2; i++) {
    v0 += v1 ^ v13; v1 += v2 ^ v12; v2 += v3 ^ v11; v3 += v4 ^ v10; v4 += v5 ^ v9;
    v5 += v6 ^ v8; v6 += v7 ^ v0; v7 += v8 ^ v1; v8 += v9 ^ v2; v9 += v10 ^ v3;
    v10 += v11 ^ v4; v11 += v12 ^ v5; v12 += v13 ^ v6; v13 += v0 ^ v7;
  }
  p[0] = v0 ^ v1 ^ v2 ^ v3 ^ v4 ^ v5 ^ v6 ^ v7 ^ v8 ^ v9 ^ v10 ^ v11 ^ v12 ^ v13;
}
__attribute__((noinline)) u64 copied(u64 v)
{
  u64 c = v;
  ck();
  sink = c;
  return c;
}
__attribute__((noinline)) long long split(int a, int b, int c, int d, int e, long long x)
{
  ck();
  return x * 2 + a + b + c + d + e;
}
struct pair { int i; double d; };
__attribute__((noinline)) struct pair made_pair(int i, double d)
{
  struct pair p = { i * 2, d / 4 };
  ck();
  return p;
}
struct node { int v; };
struct node *build(const char *text);
__attribute__((noinline)) int compile(const char *text, int *error)
{
  struct node *root = build(text);
  if (root->v != 2) {
    if (error) *error = 1;
    return 0;
  }
  ck();
  return root->v + (text != 0);
}
static inline __attribute__((always_inline)) u64 mixed(u64 mp, int r)
{
  u64 t = mp * r;
  ck();
  return t ^ mp;
}
__attribute__((noinline)) u64 uses(u64 up)
{
  u64 t = mixed(up, 3);
  ck();
  return t + mixed(t, 5);
}
