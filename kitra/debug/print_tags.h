// The tags printer of the debugging model (vexil -e): the same type stack
// as the C-like printer, but each enum, struct, member, typedef, variable
// and function becomes one line of an extended ctags file.
#pragma once

#include <cstdio>

#include "kitra/debug/print_c.h"
#include "kitra/debug/write_walk.h"

extern const debug_writer_ops tags_printer_ops;

// The four header lines of a tags file.
void print_tags_header(FILE *stream);
