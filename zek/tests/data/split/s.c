/* main returns add(1, 2) * 3 + 1, which is 10. */
#define SCALE 3
struct point { int x, y; };
struct point origin = { 1, 2 };
static const char *label = "split";
int add(int a, int b) { return a + b; }
int main(void) { return add(origin.x, origin.y) * SCALE + (label[0] == 's'); }
