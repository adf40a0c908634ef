// The examine command "x": target memory as units of a size in a format,
// several to a line led by the address, forwards or backwards, with the
// position and format kept between uses and "$_" / "$__" set afterwards.
#pragma once

#include "zek/value/format_state.h"
#include "zek/value/value.h"

class ui_file;

void examine_memory_units(int count, int format, int size, zekarch *arch, CORE_ADDR addr);
// Makes "x" continue at the address, and stores it in "$_".
void set_next_address(zekarch *arch, CORE_ADDR addr);

// Releases the last examined value (program exit, tests).
void clear_examine_state();

void _initialize_examine();
