/*
 * Division by zero in #if, first evaluated, then short-circuited by || and &&.
 */
#if 1/0
yes
#endif
#if 1 || (1/0)
ok
#endif
#if 0 && (1/0)
no
#endif
