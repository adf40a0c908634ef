/* A misaligned load on the board: the run time reports the trap, naming
   the trapped pc and npc, and stops; a debugger unwinds from the trap into
   read_word and main. */
extern int puts(const char *);

static char buffer[8] = "abcdefg";

int read_word(const char *p) { return *(volatile int *)(p + 1); }

int main(void) {
  puts("reading");
  return read_word(buffer);
}
