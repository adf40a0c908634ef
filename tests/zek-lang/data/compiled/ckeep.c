/* The C unit of the Rust fixture: a function and a variable of C's. */
int keep_count = 3;

int keep_add(int x) { return x + keep_count; }
