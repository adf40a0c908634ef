/* Initialised .data must arrive with its values and .bss must be zero at
   main; both are written and read back. */
int putchar(int c);
int puts(const char *s);

int table[4] = {3, 1, 4, 1};
char greeting[] = "data ok";
int zeroes[64];
static int counter;

int main(void) {
  int sum = 0;
  for (int i = 0; i < 4; i++) sum += table[i];
  puts(sum == 9 ? "table 9" : "table wrong");
  puts(greeting);
  int nonzero = 0;
  for (int i = 0; i < 64; i++) nonzero |= zeroes[i];
  puts(nonzero == 0 && counter == 0 ? "bss zero" : "bss dirty");
  counter += 5;
  table[2] = counter;
  zeroes[63] = table[2] * 2;
  puts(zeroes[63] == 10 ? "written 10" : "written wrong");
  return 0;
}
