/* Calls into another file: each undefined symbol takes the line of the
   first instruction that refers to it.  */
extern int limit;
int helper(int);

int first(int v) {
  int w = v + 1;
  return helper(w);
}

int second(void) {
  return limit + helper(2);
}
