/* Strings, a call to an external function and a global counter. */
int puts(const char *);

int greeted;

int main(void) {
  puts("hello, world");
  greeted++;
  return 0;
}
