/* A unit linked before the include fixture's, so that the include's unit
   is not the first read. */
int first(int v) { return v + 1; }
