/* A record passed by value to a static function, which clang then passes
   as its members (at -O3): its 64-bit members' first bindings come low
   word first, as an argument's do; a record of two ints passed so is
   left as written.  record_members_O3.s is clang's output for it, made
   with
     clang --target=sparc-unknown-elf -mcpu=v8 -fintegrated-as -fno-addrsig
       -fno-dwarf-directory-asm -gdwarf-4 -fverbose-asm
       -fdebug-prefix-map=$PWD=. -O3 -S record_members.c -o record_members_O3.s */
void ck(void);
struct vec { int x; double w; long long id; };
struct two { int a, b; };
volatile double vd;
volatile int vi;
__attribute__((noinline)) static double by_value(struct vec v, int *ref)
{
  *ref += v.x;
  ck();
  vd = v.w;
  return v.w + (double)v.id;
}
__attribute__((noinline)) static int by_pair(struct two t, int k)
{
  ck();
  vi = t.a;
  return t.b + k;
}
double call_it(int *r)
{
  struct vec v = { *r, 2.5, -77777777777LL };
  struct two t = { *r, 3 };
  return by_value(v, r) + by_pair(t, *r);
}
