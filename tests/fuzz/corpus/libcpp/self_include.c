/*
 * Recurses without a guard if this text is itself read as f.c.
 */
#include "f.c"
x
