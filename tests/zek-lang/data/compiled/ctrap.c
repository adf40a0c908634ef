/* A C function that traps when called on a misaligned pointer. */
int peek(int *p) { return *p; }
int cell = 7;
int main(void) { return peek(&cell) - 7; }
