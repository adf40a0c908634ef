// What the last print or examine leaves for the next: the format letter
// and where "x" goes on.  Printing in a format moves the position; print
// and x keep the letter.
#pragma once

#include "zeksupport/common_types.h"

class zekarch;

// The last format letter used by print or examine (0: none yet).
extern char last_format;

// Where the next examine starts and its architecture (null until some
// command set it); the delay-slot count of the last instruction printed.
// A session reset clears them.
struct examine_position {
  CORE_ADDR next_address = 0;
  zekarch *next_address_arch = nullptr;
  int branch_delay_insns = 0;
};
extern examine_position examine_at;
