// A plain new that cannot allocate: the support library reports it and
// aborts, so the line after it never prints.
#include <cstddef>
#include <cstdio>
#include <new>

int main() {
  std::printf("asking\n");
  void *p = operator new(std::size_t(-1) / 2);
  std::printf("got %p\n", p);
  return 0;
}
