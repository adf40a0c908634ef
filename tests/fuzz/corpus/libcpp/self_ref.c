/* A macro's name is not expanded again inside its own expansion, so g gives g + 1 once. */
#define m m
m
#define g g + 1
g
