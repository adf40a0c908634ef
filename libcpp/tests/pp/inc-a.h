/*
 * Includes inc-b.h first, so "b" comes before "a".
 */
#include "inc-b.h"
a
