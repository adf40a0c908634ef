/* Debuggee for the data commands: a global of each kind of C type, with
   known values (README.md says what each is for).  main reads them, leaves
   one checksum in g_sum and ends; nothing here uses the FPU, which the
   LEON3 runtime leaves off. */
int puts(const char *s);
/* The built-in macro names the compiler's own wide type, so g_wide's L"wide" initialiser matches
   without including a header. */
typedef __WCHAR_TYPE__ wchar_t;

char g_char = 'A';
signed char g_schar = -5;
unsigned char g_uchar = 200;
short g_short = -1234;
unsigned short g_ushort = 65535;
int g = 42;
unsigned int g_uint = 4000000000u;
long g_long = -100000L;
unsigned long g_ulong = 3000000000ul;
long long g_llong = -9000000000LL;
unsigned long long g_ullong = 18000000000000000000ull;
_Bool g_bool = 1;
float g_float = 1.5f;
double g_double = -2.25;
long double g_ldouble = 3.125L;
double _Complex g_complex = 1.0 + 2.0i;

const int g_const = 7;
volatile int g_volatile = 8;
const volatile unsigned g_cv = 9;

int g_arr[4] = {1, 2, 3, 4};
int g_matrix[2][3] = {{1, 2, 3}, {4, 5, 6}};
char g_string[] = "hello";
const char *g_str_ptr = "world";
/* The null sits at index 2 and 'c' at index 3, so text read as a C string ends at "ab" while main
   still reads 99 from g_embedded[3]. */
char g_embedded[8] = "ab\0cd";
wchar_t g_wide[] = L"wide";
int g_bss[3];
static int s_calls = 1;

enum color { RED, GREEN = 5, BLUE };
enum color g_color = GREEN;
enum flags { FLAG_A = 1, FLAG_B = 2, FLAG_C = 4 };
enum flags g_flags = FLAG_A | FLAG_C;
/* The value is 18: bit 2 is FLAG_B, but 16 matches no enumerator, so names alone cannot spell it. */
enum flags g_flags_unknown = FLAG_B | 16;

struct bits {
  unsigned a : 3;
  signed b : 5;
  unsigned c : 1;
  /* The zero-width field closes the unit in which a, b and c take 9 bits, so d starts in a new
     one. */
  unsigned : 0;
  unsigned d : 12;
};
struct bits g_bits = {5, -3, 1, 1000};

union number {
  int i;
  float f;
  unsigned char bytes[4];
};
union number g_union = {.i = 0x3fc00000};

struct point {
  int x, y;
};
typedef struct point point_t;
point_t g_origin;
struct shape {
  const char *name;
  struct point corners[2];
  union {
    int radius;
    float side;
  };
};
struct shape g_shape = {"box", {{0, 0}, {3, 4}}, {.radius = 7}};

struct node {
  int value;
  struct node *next;
};
/* Defined tail first so that each initialiser can take the address of a node already declared;
   from g_list the values run 1, 2, 3. */
struct node g_list3 = {3, 0};
struct node g_list2 = {2, &g_list3};
struct node g_list = {1, &g_list2};

static int add(int a, int b) { return a + b; }
static int sub(int a, int b) { return a - b; }
int (*g_fn)(int, int) = add;
int (*g_fns[2])(int, int) = {add, sub};
void *g_void_ptr = &g;
int *g_int_ptr = &g_arr[1];
int **g_int_pp = &g_int_ptr;
long long g_sum;

int main(void) {
  long long sum = g_fn(g, g_arr[3]) + g_fns[1](g_matrix[1][2], g_const);
  for (struct node *n = &g_list; n; n = n->next)
    sum += n->value;
  /* Adds 5 - 3 + 1000 + 5 + 5 + 63. The 63 is 0x3f, the first byte of g_union in big-endian order;
     a little-endian target would read 0 and miss the checksum. */
  sum += g_bits.a + g_bits.b + g_bits.d + g_color + g_flags + g_union.bytes[0];
  sum += g_string[1] + g_embedded[3] + g_wide[0] + g_shape.corners[1].y + g_cv;
  sum += g_llong / 1000000000 + s_calls++ + g_bss[2] + *g_int_ptr;
  g_volatile = g_char;
  g_sum = sum;
  /* The running sum is 45 after the two calls, 51 after the list, then 1126, 1458 and 1452.
     Changing an initialiser that main adds in means changing this number too. */
  puts(sum == 1452 ? "types ok" : "types wrong");
  return 0;
}
