/* A linked list whose node points to its own type, a global the file
   scope completes, and a constant in a section with a long name.  Built
   twice (SECOND defined once) so that two units carry the same file
   name. */
struct node {
  int v;
  struct node *next;
};

#ifndef SECOND
struct node n2 = {2, 0};
struct node n1 = {1, &n2};
struct node *head = &n1;
int global_counter = 3;
__attribute__((section(".rodata.a_section_name_longer_than_any_print_cell_holds")))
const int tagged_constant = 42;

int other(struct node *p);

int main(void) { return other(head) + global_counter + tagged_constant; }
#else
int other(struct node *p) { return p->next->v; }
#endif
