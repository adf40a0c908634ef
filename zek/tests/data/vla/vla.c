/* A variable-length array: its element count is held by a variable the
   compiler adds, which the array's debug information refers to. */
int sink;

int fill(int n)
{
  int a[n];
  for (int i = 0; i < n; i++)
    a[i] = 3 * i;
  sink = a[n - 1];
  return sink;
}

int main(void)
{
  return fill(5) == 12 ? 0 : 1;
}
