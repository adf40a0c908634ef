/* Includes itself without a guard, so the nesting needs a limit. */
x
#include "self.c"
