/* Aggregates for the DWARF reader's structure tests: a plain structure, a
   union, bit fields (one after a zero-width field, one wider than a word),
   a structure holding a nested structure definition, an array of
   structures and an anonymous union, and a structure only declared. */
struct point {
  int x, y;
};

union value {
  int i;
  float f;
  unsigned char bytes[4];
};

struct flags {
  unsigned ready : 1;
  signed level : 4;
  unsigned : 0;
  unsigned code : 12;
  unsigned long long wide : 40;
};

struct outer {
  char tag;
  struct inner {
    short a;
    short b;
  } in;
  struct point at[2];
  union {
    int n;
    char c;
  };
};

struct opaque;

struct opaque *g_opaque;
struct point g_point = {1, 2};
union value g_value = {.i = 7};
struct flags g_flags = {1, -3, 100, 5};
struct outer g_outer;

int main(void) { return g_point.y + g_flags.level + g_outer.in.b; }
