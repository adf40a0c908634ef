/* The smallest program: one line through the runtime's puts. */
int puts(const char *s);

int main(void) {
  puts("Hello from LEON3");
  return 0;
}
