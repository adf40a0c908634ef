/* setjmp/longjmp across many frames: the library's setjmp flushes the
   register windows with "ta 3", and longjmp returns into a frame whose
   window was spilled to the stack; locals kept in registers survive. */
#include <setjmp.h>
#include <stdio.h>

static jmp_buf env;
static volatile int depth_reached;

/* Forty frames, each its own register window: no loop can replace them. */
__attribute__((noinline)) static int descend(int n, int acc) {
  depth_reached = n;
  if (n == 40) longjmp(env, acc);
  return descend(n + 1, acc + n) * 3 - n;
}

static int twice(void) {
  volatile int jumps = 0;
  int local = 1234;
  int r = setjmp(env);
  if (r == 0) descend(0, 0);
  jumps++;
  printf("jump %d: setjmp returned %d, depth %d, local %d\n", jumps, r, depth_reached, local);
  if (jumps < 2) longjmp(env, -1);
  return local;
}

/* The trap itself, from deep in the stack: the board goes on. */
__attribute__((noinline)) static int flush_at(int n) {
  if (n == 0) {
    __asm__ volatile("ta 3" ::: "memory");
    return 0;
  }
  return flush_at(n - 1) * 2 + n;
}

int main(void) {
  printf("twice: %d\n", twice());
  printf("after ta 3: %d\n", flush_at(12));
  return 0;
}
