// A count of the writes to the program's memory (the user's, a load's, a
// breakpoint's written in place): what is learnt from the program's code
// and kept from one stop to the next holds while the count stays.
#pragma once

inline unsigned long &program_memory_writes() {
  static unsigned long count = 0;
  return count;
}
