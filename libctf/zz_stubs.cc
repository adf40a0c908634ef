/*
 * Defines ctf_free_link_state as a function that does nothing.
 */
#include "libctf/ctf_impl.h"
void ctf_free_link_state(ctf_file *) {}
