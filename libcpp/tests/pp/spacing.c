/* Expansions that would join the next operator if printed without a space. */
#define p +
p+= p-
#define q -
-q
