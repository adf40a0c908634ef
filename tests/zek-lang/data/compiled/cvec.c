/* Vector types passed to and returned from functions, as our compiler
   passes them: each element in its own register. */
typedef int v2si __attribute__((vector_size(8)));
typedef int v4si __attribute__((vector_size(16)));
typedef float v2sf __attribute__((vector_size(8)));
typedef float v4sf __attribute__((vector_size(16)));

v2si gi2 = {3, 4};
v4si gi4 = {1, 2, 3, 4};
v2sf gf2 = {1.5f, 2.5f};
v4sf gf = {0.5f, 1.5f, 2.5f, 3.5f};

__attribute__((noinline)) int sum2(v2si v) { return v[0] + v[1]; }
__attribute__((noinline)) int sum4(v4si v) { return v[0] + v[1] + v[2] + v[3]; }
__attribute__((noinline)) v2si dbl2(v2si v) { return v + v; }
__attribute__((noinline)) v4si twice(v4si v) { return v * 2; }
__attribute__((noinline)) v2sf dblf2(v2sf v) { return v + v; }
__attribute__((noinline)) float first(v4sf v) { return v[0]; }

int main(void) {
  v2si d = dbl2(gi2);
  v4si t = twice(gi4);
  v2sf f = dblf2(gf2);
  return sum2(d) + sum4(t) + (int)f[1] + (int)first(gf);
}
