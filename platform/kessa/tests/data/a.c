/*
 * Main returns the X that h.h defines, so the quoted include must be found for this to compile.
 */
#include "h.h"
int main(void) { return X; }
