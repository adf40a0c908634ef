/* The board fixture for a store made before the save (regenerate.sh puts
   "st %o0, [%sp+68]" before early's save, as hand-written code might):
   stopped on that store, early's frame is not made yet and its arguments
   are still in the caller's %o registers. */
__attribute__((noinline)) int early(int a, int b)
{
  return a * 100 + b;
}

int main(void)
{
  return early(11, 22) == 1122 ? 0 : 1;
}
