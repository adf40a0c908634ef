/* An inline helper whose lines belong to a second source file. */
static inline unsigned rotate(unsigned v, unsigned n) { return (v << n) | (v >> (32 - n)); }
