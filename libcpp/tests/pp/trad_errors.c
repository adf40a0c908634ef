#define A  x   +   "a  b"
#define A x + "a  b"
#define A x + "a b"
#define r(x) r(x)
r(1)
#define self self + 1
self
#define p(a,a) a
#define q(a b) a
#define two(a,b) a b
two(1)
two(1,
2)
#define f(x) x
f(
