// What the unwind displays (-u) share: the function table that names each
// range, the segment base of a table, and the decoders of each machine.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "quarn/quarn.h"

// The object's function symbols by value, and the strings that name them;
// strings keep a NUL after them so that every name ends inside the copy.
struct function_table {
  std::vector<symbol_record> functions;
  std::vector<uint8_t> strings;
  std::span<const uint8_t> string_view() const {
    return {strings.data(), strings.empty() ? 0 : strings.size() - 1};
  }
};
// Reads the SHT_SYMTAB sections; a second one reports `multiple`.
void read_function_table(function_table &t, const char *multiple);
// The address of the first loadable segment that holds the whole section.
bool segment_base(const section_header &sec, uint64_t &base);

struct unwind_address {
  uint16_t section = 0;  // none: any section
  uint64_t offset = 0;
};

// "\n<name+off>: [" for the function that covers an address.
void print_function(const function_table &t, const unwind_address &a);

void display_arm_unwind_tables();
void ia64_process_unwind();

// One IA-64 unwind descriptor at the cursor (which ends with the area);
// returns the body flag for the next one.
bool decode_ia64_unwind_descriptor(vof_cursor &c, bool body);
// Resets the region length that the spill-mask descriptor uses.
void reset_ia64_region_length();
