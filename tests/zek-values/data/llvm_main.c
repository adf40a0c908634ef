/* The C side of the oracle's D and Rust programs: main runs the program's
   values_main and ends the run; ck() is the call a marked line stops at,
   and the p* helpers print marks and values for a language without a C
   library of its own. */
#include <stdio.h>

void values_main(void);

__attribute__((noinline)) void ck(void) { __asm__ volatile("" ::: "memory"); }
void pmark(int line) { printf("M %d\n", line); }
void pint(const char *name, long long v) { printf("V %s=%lld\n", name, v); }
void puint(const char *name, unsigned long long v) { printf("V %s=%llu\n", name, v); }

int main(void)
{
  values_main();
  printf("END\n");
  return 0;
}
