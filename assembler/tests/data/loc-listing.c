/* Each tick adds one to a global that starts at zero. */
int counter;
void tick(void) { counter++; }
