/* The program `make demo` builds with the installed as and ld and runs on
   qemu's LEON3 board: a greeting, the primes below 60 from a sieve in
   .bss, and a Fibonacci number past 32 bits, whose 64-bit division and
   remainder come from the runtime's archive. */
int putchar(int c);
int puts(const char *s);

static void put_string(const char *s) {
  while (*s) putchar(*s++);
}

static void put_unsigned(unsigned long long value) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = (char)('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (n > 0) putchar(digits[--n]);
}

static char composite[60];

int main(void) {
  puts("Hello from LEON3, built by our own as and ld");
  put_string("primes below 60:");
  for (int i = 2; i < 60; i++) {
    if (composite[i]) continue;
    putchar(' ');
    put_unsigned((unsigned long long)i);
    for (int j = i * i; j < 60; j += i) composite[j] = 1;
  }
  putchar('\n');
  unsigned long long a = 0, b = 1;
  for (int i = 0; i < 90; i++) {
    unsigned long long next = a + b;
    a = b;
    b = next;
  }
  put_string("fib(90) = ");
  put_unsigned(a);
  putchar('\n');
  return 0;
}
