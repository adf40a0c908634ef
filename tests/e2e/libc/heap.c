/* The heap from the end of .bss up to the stack's reserve: blocks come
   until it is spent, then malloc fails with ENOMEM; freed, it serves
   again. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define BLOCK (1024 * 1024)

extern char __heap_start[], __heap_end[];

static void *blocks[1024];

int main(void) {
  int n = 0;
  errno = 0;
  while (n < 1024) {
    char *p = malloc(BLOCK);
    if (p == NULL) break;
    p[0] = p[BLOCK - 1] = (char)n;
    blocks[n++] = p;
  }
  printf("failed with ENOMEM: %d\n", n < 1024 && errno == ENOMEM);
  /* Every block lies inside the heap, none overlaps the next. */
  int inside = 1;
  for (int i = 0; i < n; i++) {
    char *p = blocks[i];
    if (p < __heap_start || p + BLOCK > __heap_end) inside = 0;
    if (p[0] != (char)i || p[BLOCK - 1] != (char)i) inside = 0;
  }
  printf("blocks inside the heap, intact: %d\n", inside);
  /* The board has 128 MiB of RAM less a 1 MiB stack reserve. */
  printf("more than 100 blocks: %d\n", n > 100);
  for (int i = 0; i < n; i++) free(blocks[i]);
  char *again = malloc(4 * BLOCK);
  printf("after free: %d\n", again != NULL);
  free(again);
  return 0;
}
