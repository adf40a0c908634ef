/* Calls, branches and returns, each with a delay slot clang can fill: the
   last parameter's store, a loop's add, a function's restore. */
int g(int);

unsigned first(const char *s, unsigned len, unsigned seed)
{
  unsigned k = (unsigned)g(1);
  for (unsigned i = 0; i < len; i++) k += (unsigned)s[i] * seed;
  return k;
}
