/* 64-bit locals spilled whole to the frame (std): l's store sits in the
   delay slot of the call its range begins at, the others' ranges run
   over that slot, which stores a frame word not theirs.
   slot_spill_O2.s is clang's output for it, made with
     clang --target=sparc-unknown-elf -mcpu=leon3 -fintegrated-as
       -fno-addrsig -fno-dwarf-directory-asm -gdwarf-4 -fverbose-asm
       -fdebug-prefix-map=$PWD=. -O2 -S slot_spill.c -o slot_spill_O2.s */
typedef unsigned long long u64;
volatile u64 sink;
__attribute__((noinline)) void ck(void) { __asm__ volatile("" ::: "memory"); }
__attribute__((noinline)) void mix(u64 *p)
{
  u64 a = p[0], b = p[1], c = p[2], d = p[3], e = p[4], f = p[5];
  u64 g = p[6], h = p[7], i = p[8], j = p[9], k = p[10], l = p[11];
  ck();
  sink = a ^ b; ck(); sink = c ^ d; ck(); sink = e ^ f;
  sink = g ^ h; ck(); sink = i ^ j; ck(); sink = k ^ l;
  p[0] = a + b + c + d + e + f; p[1] = g + h + i + j + k + l;
}
