/*
 * Has a second #else after the branch that is taken.
 */
#if 0
a
#else
b
#else
c
#endif
