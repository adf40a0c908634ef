/* Macro calls nested in arguments, stringified, pasted and formed by rescanning; w also names
   itself in its body. */
#define f(x) x
#define g(x, y) [x|y]
#define s(x) #x
#define str(x) s(x)
#define cat(a, b) a ## b
#define call f
#define pair(x) f(x) f(x)
#define w f(f(1 w) + f(w 2))
f(1)
f(f(2))
f(f(f(f(f(f(f(f(f(f(3))))))))))
g(f(g(1, f(2))), f(f( a  b )))
str(f(f(f( x  +  y ))))
s(f(f( x  y )))
f(cat(p, f(q)))
call(call(call(4)))
f(f(call)(5))
f(pair(f(pair(6))))
f(f(-)-f(-))
w
