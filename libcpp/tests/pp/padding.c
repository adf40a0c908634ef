/* Nested, doubled and empty expansions, whose spacing shows in the output. */
#define f(x) x
#define h(x) (x)
#define two(x) x x
#define fn(x) f x
#define e()
#define s(x) #x
#define str(x) s(x)
h(two(fn(())))
h(f(f(f(e()))))
h(two(e()) two( e() ))
-f(f(f(-)))-
str(f(f( two(fn(())) )))
f(f(h)(two(fn(()))))
