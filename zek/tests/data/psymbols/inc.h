/* A header whose function gives line rows to the unit including it. */
static int twice(int v) { return v * 2; }
