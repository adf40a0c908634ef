/* An ordinary program over the C library: formatted output, the heap,
   strings, conversions, sorting, non-local jumps, mathematics and
   character classes. */
#include <ctype.h>
#include <math.h>
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Exercises the library one group of calls after another and prints what each gives, so a wrong
   result shows only in the output. The node and the integer array are live on the heap together
   while the array is grown and sorted; the jump buffer is the state main and deep share. */
struct node {
  int value;
  char name[12];
};

static jmp_buf jump;

static int compare(const void *a, const void *b) {
  return *(const int *)a - *(const int *)b;
}

/* No call returns normally: the one reaching n == 0 jumps back to main's setjmp, which then yields
   42. */
static void deep(int n) {
  if (n == 0) longjmp(jump, 42);
  deep(n - 1);
}

int main(void) {
  printf("%d %u %x %s\n", -7, 4000000000u, 0xbeefu, "text");
  printf("%f %e %g\n", 3.5, 12345.678, 0.0001);
  printf("%lld %p\n", -1234567890123LL, (void *)0x40001000);
  char buf[32];
  int n = snprintf(buf, sizeof buf, "[%5d|%-5s]", 42, "ab");
  printf("%s %d\n", buf, n);

  struct node *p = malloc(sizeof *p);
  p->value = 7;
  strcpy(p->name, "seven");
  int *v = malloc(4 * sizeof *v);
  /* Stores 40 30 20 10; after 4 5 6 7 are appended, sorting gives 4 5 6 7 10 20 30 40. */
  for (int i = 0; i < 4; i++) v[i] = 40 - i * 10;
  v = realloc(v, 8 * sizeof *v);
  for (int i = 4; i < 8; i++) v[i] = i;
  qsort(v, 8, sizeof *v, compare);
  for (int i = 0; i < 8; i++) printf("%d%c", v[i], i == 7 ? '\n' : ' ');
  printf("%s %d %zu %d\n", p->name, p->value, strlen(p->name), strcmp("abc", "abd") < 0);
  printf("%s\n", strchr("hello world", 'w'));
  free(v);
  free(p);

  char *end;
  printf("%ld %s\n", strtol("-0x1f rest", &end, 16), end);
  printf("%.3f\n", strtod("2.5e2", NULL));

  int r = setjmp(jump);
  if (r == 0) deep(20);
  printf("longjmp %d\n", r);

  printf("%.4f %.4f %.4f %.1f\n", sqrt(2.0), sin(1.0), exp(1.0), pow(2.0, 10.0));
  printf("%d %d %c %c\n", isdigit('7') != 0, isalpha('7') != 0, toupper('q'), tolower('Q'));
  return 0;
}
