/* OpenCL C functions the debugger calls: a float parameter (clang gives
   the subprogram no DW_AT_prototyped) and three-element vectors, which
   clang's code takes in three registers each. */
int scalef(float k, int add) { return (int)(k * 100.0f) + add; }
int dot3(int3 a, int3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
int last3(int3 a, int k) { return a.z * 10 + k; }
int dot4(int4 a, int4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
int cl_entry(void) {
  return scalef(1.5f, 1) + dot3((int3)(1, 2, 3), (int3)(4, 5, 6)) + last3((int3)(7, 8, 9), 1) +
         dot4((int4)(1), (int4)(2));
}
