// What location code asks of the DWARF reader: the facts of the unit that
// owns an expression, DIE locations, types and constants, the address
// table, and call sites.  The reader's services are the default; a test
// may install its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zek/types/types.h"
#include "zeksupport/common_types.h"

class zekarch;
struct objfile;
struct type;
struct frame_info;

// The reader's handle of one compilation unit (opaque here).
struct dwarf2_per_cu_data;

// The word order of LLVM's SPARC word pieces a location waits for: it is
// proved when the location is first read (see llvm_sparc_word_order.h).
struct word_order_pending;

struct dwarf2_locexpr_baton {
  const zek_byte *data = nullptr;
  size_t size = 0;
  bool is_reference = false;
  dwarf2_per_cu_data *per_cu = nullptr;
  word_order_pending *word_order = nullptr;
};

struct dwarf2_loclist_baton {
  CORE_ADDR base_address = 0;
  const zek_byte *data = nullptr;
  size_t size = 0;
  dwarf2_per_cu_data *per_cu = nullptr;
  bool from_dwo = false;
  // LLVM's SPARC ranges, read across the code's filled delay slots.
  bool llvm_sparc_slot_ranges = false;
  word_order_pending *word_order = nullptr;
};

// A call site of the caller's unit, as the reader records it; its target
// kind is one of the field location kinds (address, name, DWARF block).

struct call_site_parameter {
  int kind = 0;  // call_site_parameter_kind
  union {
    int dwarf_register;
    CORE_ADDR frame_base_offset;
    uint32_t parameter_offset;
  } u{};
  const zek_byte *value = nullptr;
  size_t value_size = 0;
  const zek_byte *data_value = nullptr;
  size_t data_value_size = 0;
};

struct call_site {
  CORE_ADDR pc = 0;
  call_site *tail_call_next = nullptr;
  int target_kind = FIELD_LOC_KIND_PHYSADDR;
  CORE_ADDR physaddr = 0;
  const char *physname = nullptr;
  const dwarf2_locexpr_baton *dwarf_block = nullptr;
  dwarf2_per_cu_data *per_cu = nullptr;
  std::vector<call_site_parameter> parameters;
};

// The pc a DIE's location list is searched at.
using dwarf_get_pc_fn = CORE_ADDR (*)(void *baton);

// The reader's answers are the defaults (zek/dwarf/die_services.cc); a
// test installs its own units over them.
class dwarf_unit_services {
 public:
  virtual ~dwarf_unit_services() = default;
  virtual objfile *per_cu_objfile(dwarf2_per_cu_data *per_cu);
  virtual int per_cu_addr_size(dwarf2_per_cu_data *per_cu);
  virtual int per_cu_offset_size(dwarf2_per_cu_data *per_cu);
  virtual int per_cu_ref_addr_size(dwarf2_per_cu_data *per_cu);
  virtual CORE_ADDR per_cu_text_offset(dwarf2_per_cu_data *per_cu);
  virtual int per_cu_version(dwarf2_per_cu_data *per_cu);
  virtual CORE_ADDR unit_address_at_index(dwarf2_per_cu_data *per_cu, unsigned index);
  virtual dwarf2_locexpr_baton die_location_at_offset(ULONGEST die, dwarf2_per_cu_data *per_cu,
                                                      dwarf_get_pc_fn get_pc, void *baton,
                                                      bool resolve_abstract);
  virtual dwarf2_locexpr_baton die_location_at_unit_offset(uint32_t die, dwarf2_per_cu_data *per_cu,
                                                           dwarf_get_pc_fn get_pc, void *baton);
  // Null when the DIE has no type or cannot be found.
  virtual type *die_type_at_offset(ULONGEST die, dwarf2_per_cu_data *per_cu);
  virtual type *die_type_at_unit_offset(uint32_t die, dwarf2_per_cu_data *per_cu);
  // The DIE's constant value bytes; false when it has none.
  virtual bool die_constant_bytes(ULONGEST die, dwarf2_per_cu_data *per_cu,
                                  std::vector<zek_byte> *bytes);
  // The call site whose return address is pc, or null.
  virtual call_site *call_site_at_pc(CORE_ADDR pc);
  // A function's list of tail call sites (its type's list), or null.
  virtual call_site *function_tail_calls(type *function_type);
};

objfile *per_cu_objfile(dwarf2_per_cu_data *per_cu);
zekarch *per_cu_arch(dwarf2_per_cu_data *per_cu);
int per_cu_addr_size(dwarf2_per_cu_data *per_cu);
int per_cu_offset_size(dwarf2_per_cu_data *per_cu);
int per_cu_ref_addr_size(dwarf2_per_cu_data *per_cu);
CORE_ADDR per_cu_text_offset(dwarf2_per_cu_data *per_cu);
int per_cu_version(dwarf2_per_cu_data *per_cu);
CORE_ADDR unit_address_at_index(dwarf2_per_cu_data *per_cu, unsigned index);
dwarf2_locexpr_baton die_location_at_offset(ULONGEST die, dwarf2_per_cu_data *per_cu,
                                            dwarf_get_pc_fn get_pc, void *baton,
                                            bool resolve_abstract);
dwarf2_locexpr_baton die_location_at_unit_offset(uint32_t die, dwarf2_per_cu_data *per_cu,
                                                 dwarf_get_pc_fn get_pc, void *baton);
type *die_type_at_offset(ULONGEST die, dwarf2_per_cu_data *per_cu);
type *die_type_at_unit_offset(uint32_t die, dwarf2_per_cu_data *per_cu);
bool die_constant_bytes(ULONGEST die, dwarf2_per_cu_data *per_cu, std::vector<zek_byte> *bytes);
call_site *call_site_at_pc(CORE_ADDR pc);
call_site *function_tail_calls(type *function_type);
