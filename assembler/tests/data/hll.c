/* A zero-initialised global beside a main that never touches it. */
int x;
int main(void) { return 0; }
