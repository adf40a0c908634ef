/* The tracing fixture: globals of 1, 2 and 4 bytes, signed and unsigned,
   a structure with bit-fields, a character pointer, and a function with
   arguments and locals that a loop calls. */
struct flags {
  unsigned mode : 3;
  signed level : 4;
  unsigned wide : 12;
};

signed char sc = -3;
unsigned char uc = 200;
short s = -7;
unsigned short us = 60000;
int counter;
unsigned int ui = 4000000000u;
struct flags f = {5, -2, 1000};
char *name = "leon";

int step(int by, int limit)
{
  int next = counter + by;
  short half = (short)(next / 2);
  if (next > limit)
    next = 0;
  counter = next + half - half;
  return counter;
}

int main(void)
{
  int i;
  for (i = 0; i < 5; i++)
    step(i, 100);
  return counter;
}
