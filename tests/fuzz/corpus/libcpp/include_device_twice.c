/*
 * Reads an empty device twice, leaving the declaration as the only output.
 */
#include "/dev/null"
#include "/dev/null"
int x;
