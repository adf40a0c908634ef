// A minimal C++ program: main sums a zero-initialised global and returns 0.
struct point { int x, y; };
point origin;
extern "C" int main() { return origin.x + origin.y; }
