/* A program over the C library: readings kept in heap blocks, formatted
   with printf and snprintf, and a little mathematics.  make demo builds it
   with one driver command, runs it on qemu and debugs it with zek. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct reading {
  int id;
  double value;
  char label[16];
  struct reading *next;
};

static struct reading *make(int id, double value, const char *label) {
  struct reading *r = malloc(sizeof *r);
  if (r == NULL) exit(1);
  r->id = id;
  r->value = value;
  strcpy(r->label, label);
  r->next = NULL;
  return r;
}

static void show(const struct reading *r) {
  printf("%-8s #%d %8.3f\n", r->label, r->id, r->value);
}

int main(void) {
  struct reading *head = NULL;
  for (int i = 1; i <= 3; i++) {
    char name[16];
    snprintf(name, sizeof name, "probe-%d", i);
    struct reading *r = make(i, sqrt(i * 2.0) * sin(i), name);
    r->next = head;
    head = r;
  }
  size_t total = 0;
  for (struct reading *r = head; r != NULL; r = r->next) {
    show(r);
    total += strlen(r->label);
  }
  printf("labels: %zu characters, exp(1) = %.6f\n", total, exp(1.0));
  while (head != NULL) {
    struct reading *next = head->next;
    free(head);
    head = next;
  }
  return 0;
}
