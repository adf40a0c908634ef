// The ECOFF reader's module-level state, shared by its passes over one
// symbol file (partial symbols, types, symbols and expansion).
#include "zek/readers/mdebugread.h"

ecoff_reader_state &ecoff_state() {
  static ecoff_reader_state state;
  return state;
}
