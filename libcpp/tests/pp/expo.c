/* Copies multiply: g gives 16, h 2^16, i 2^64, so i(i(1)) asks for 2^128. */
#define f(x) x x
#define g(x) f(f(f(f(x))))
#define h(x) g(g(g(g(x))))
#define i(x) h(h(h(h(x))))
i(i(1))
end
