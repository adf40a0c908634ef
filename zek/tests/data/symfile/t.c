/* The symbol-file fixture: a global and a static function, initialised
   and uninitialised data, and main. */
int g = 3;
int counter;
static int scale(int v) { return v * 2; }
int add(int a, int b) { return scale(a) + b; }
int main(void) {
  counter = add(g, 4);
  return counter;
}
