// DWARF location lists (the DWARF 2-4 .debug_loc entries, DWARF 5
// .debug_loclists entries and split-unit entries): the expression that
// covers a pc; and the dynamic properties of types built on them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zek/dwarf/unit_services.h"

struct dynamic_prop;
struct frame_info;
struct property_addr_info;
struct type;

enum debug_loc_kind {
  DEBUG_LOC_END_OF_LIST = 0,
  DEBUG_LOC_BASE_ADDRESS = 1,
  DEBUG_LOC_START_END = 2,
  DEBUG_LOC_START_LENGTH = 3,
  DEBUG_LOC_BUFFER_OVERFLOW = -1,
  DEBUG_LOC_INVALID_ENTRY = -2,
};

// One decoded entry: its kind, its addresses (for a base-address entry the
// new base is the end) and where the next field starts.
debug_loc_kind decode_loc_entry_v4(const zek_byte *pos, const zek_byte *end, const zek_byte **next,
                                   CORE_ADDR *low, CORE_ADDR *high, bool big_endian,
                                   unsigned addr_size, bool sign_extend);
debug_loc_kind decode_loc_entry_split(dwarf2_per_cu_data *per_cu, const zek_byte *pos,
                                      const zek_byte *end, const zek_byte **next, CORE_ADDR *low,
                                      CORE_ADDR *high, bool big_endian);

// One walk step over a list in any of the formats, with the expression of
// a range entry: what both the lookup and the description printer read.
struct loclist_entry {
  debug_loc_kind kind = DEBUG_LOC_END_OF_LIST;
  CORE_ADDR low = 0, high = 0;  // relocated; for a base entry the new base in low
  const zek_byte *expr = nullptr;
  size_t expr_length = 0;
  // The entry's bytes, and where a range entry's length field starts.
  const zek_byte *start = nullptr, *end = nullptr, *length_field = nullptr;
};
class loclist_walker {
 public:
  explicit loclist_walker(const dwarf2_loclist_baton *baton);
  // The next entry; raises the corrupted-expression error for a damaged one.
  loclist_entry next(const char *corrupt_message);

 private:
  const dwarf2_loclist_baton *m_baton;
  const zek_byte *m_pos, *m_end;
  CORE_ADDR m_base_offset, m_base;
  bool m_big_endian, m_sign_extend;
  unsigned m_addr_size;
  int m_version;
};

const zek_byte *dwarf2_find_location_expression(const dwarf2_loclist_baton *baton, size_t *length,
                                                CORE_ADDR pc);

// The baton of a computed dynamic property.
struct dwarf2_property_baton {
  type *property_type = nullptr;
  dwarf2_locexpr_baton locexpr;
  dwarf2_loclist_baton loclist;
  struct {
    LONGEST offset = 0;
    type *offset_type = nullptr;
  } offset_info;
};

bool dwarf2_evaluate_property_value(const dynamic_prop *prop, frame_info *frame,
                                    const property_addr_info *addr_stack, uint64_t *value);
