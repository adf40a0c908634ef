/* 64-bit arguments in %i0:%i1: keep's high word is bound after the body
   began; rot binds its registers anew to the argument's words exchanged. */
volatile long long sink;
__attribute__((noinline)) void ck(void) { __asm__ volatile("" ::: "memory"); }
__attribute__((noinline)) void keep(long long v) { sink = v; }
__attribute__((noinline)) long long rot(long long ra)
{
  sink = ra;
  ra = (long long)(((unsigned long long)ra << 32) | ((unsigned long long)ra >> 32));
  ck();
  sink = ra;
  return ra + 1;
}
