/* The execution fixture: calls three deep below main, a loop over a global
   that watchpoints watch, and a structure, an array and a pointer to print. */
struct pair { int first; int second; };

int counter;
int limit = 3;
int arr[4] = {1, 2, 3, 4};
struct pair s = {7, 8};
int *p = &arr[2];

int add(int a, int b)
{
  int sum = a + b;
  return sum;
}

int twice(int v)
{
  return add(v, v);
}

int chain(int v)
{
  return twice(v) + 1;
}

int main(void)
{
  int i;
  int total = add(2, 3);
  for (i = 0; i < limit; i++)
    counter = counter + 1;
  total += chain(counter);
  return total == 0;
}
