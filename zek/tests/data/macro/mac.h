/* Picks the larger operand but evaluates it twice, so arguments must have no side effects. */
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define LIMIT 10
