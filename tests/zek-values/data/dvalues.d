/* D built by LDC (-betterC): arguments and locals of 64 and 32 bits, in
   register pairs from -O1 on, printed at marks as marks.h prints C's. */
extern (C) void ck();
extern (C) void pmark(int line);
extern (C) void pint(const(char)* name, long v);
extern (C) void puint(const(char)* name, ulong v);

__gshared long sink;

pragma(inline, false) extern (C) int dnarrow(int a, uint b, short c)
{
  int sum = a + cast(int) b + c;
  ck(); pmark(__LINE__); pint("a", a); puint("b", b); pint("c", c); pint("sum", sum); /*BP args:a,b,c sum a entry:dnarrow:a,b,c*/
  sink = sum;
  return sum;
}

pragma(inline, false) extern (C) long dwide(int a, long b, ulong c, long d)
{
  long m = b * 3 + a;
  ulong x = c ^ cast(ulong) m;
  long y = d - m;
  ck(); pmark(__LINE__); pint("a", a); pint("b", b); puint("c", c); pint("d", d); pint("m", m); puint("x", x); pint("y", y); /*BP args:a,b,c,d locals:m,x,y b m x entry:dwide:a,b,c,d*/
  sink = m + cast(long) x + y;
  return m + cast(long) x + y;
}

pragma(inline, false) extern (C) long dkeep(long v, int k)
{
  long t = dwide(k, v, cast(ulong) v, -v);
  ck(); pmark(__LINE__); pint("v", v); pint("k", k); pint("t", t); /*BP v k t args:v,k*/
  return v + t;
}

extern (C) void values_main()
{
  long r = dnarrow(-2000000000, 4000000000u, -30000);
  r += dwide(-7, -9000000000000000000, 0xfedcba9876543210UL, 0x1122334455667788);
  r += dkeep(0x1122334455667788, 5);
  sink = r;
}
