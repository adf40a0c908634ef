// What location code asks of the reader by unit and DIE offset: unit
// sizes (from the loaded unit or its header), DIE types, constant bytes
// and locations, and call sites by return address.
#include "zek/dwarf/die_services.h"

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/dwo.h"
#include "zek/dwarf/loclist.h"
#include "zek/dwarf/ranges.h"
#include "zek/dwarf/read_type.h"
#include "zek/dwarf/units.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

const char zek_source_file[] = "zek/dwarf2/read";

// The unit's header: the loaded unit's, else read again from the section.
comp_unit_head unit_header(dwarf2_per_cu_data *per_cu) {
  if (per_cu->cu) return per_cu->cu->header;
  comp_unit_head header;
  dwarf2_read_section(per_cu->per_objfile->of, per_cu->section);
  vof_cursor in = section_cursor(per_cu->section);
  if (!in.seek(size_t(per_cu->sect_off))) section_overflow_error(per_cu->section);
  read_comp_unit_head(&header, in, per_cu->section,
                      per_cu->is_debug_types ? rcuh_kind::TYPE : rcuh_kind::COMPILE);
  return header;
}

const char *module_of(dwarf2_per_cu_data *per_cu) { return objfile_name(per_cu->per_objfile->of); }

// The unit loaded again when it was evicted; null for a placeholder.
dwarf2_cu *loaded_unit(dwarf2_per_cu_data *per_cu) {
  if (!per_cu->cu) load_unit(per_cu, false);
  return per_cu->cu;
}

// The DIE at a section offset of a loaded unit, or null; *cu follows it.
die_info *die_at(uint64_t offset, dwarf2_per_cu_data *per_cu, dwarf2_cu **cu) {
  *cu = loaded_unit(per_cu);
  if (!*cu) return nullptr;
  return follow_die_offset(offset, per_cu->in_supplementary, cu);
}

// The DIE, or the error that ends the evaluation.
die_info *required_die(uint64_t offset, dwarf2_per_cu_data *per_cu, dwarf2_cu **cu) {
  *cu = loaded_unit(per_cu);
  if (!*cu)
    raise_error("Dwarf Error: Dummy CU at %s referenced in module %s",
                prefixed_hex_string(per_cu->sect_off), module_of(per_cu));
  die_info *die = follow_die_offset(offset, per_cu->in_supplementary, cu);
  if (!die)
    raise_error("Dwarf Error: Cannot find DIE at %s referenced in module %s",
                prefixed_hex_string(offset), module_of(per_cu));
  return die;
}

// The low `length` bytes of value in the unit's byte order.
void store_constant(uint64_t value, size_t length, bool big_endian, std::vector<zek_byte> *bytes) {
  bytes->assign(length, 0);
  for (size_t i = 0; i < length && i < 8; ++i)
    (*bytes)[big_endian ? length - 1 - i : i] = zek_byte(value >> (8 * i));
}

size_t die_type_length(die_info *die, dwarf2_cu *cu) {
  type *t = dwarf_die_type(die, cu);
  return t ? size_t(TYPE_LENGTH(t)) : 0;
}

// The attribute found for an abstract variable in the concrete instance
// whose function holds the frame's pc; *die and *cu follow it.
attribute *concrete_location(die_info **die, dwarf2_cu **cu, dwarf_get_pc_fn get_pc, void *baton) {
  dwarf2_per_objfile *state = (*cu)->per_cu->per_objfile;
  auto found = state->concrete_instances.find((*die)->sect_off);
  if (found == state->concrete_instances.end() || found->second.empty()) return nullptr;
  CORE_ADDR pc = get_pc ? get_pc(baton) : 0;
  uint64_t text = dwarf_unit_text_offset((*cu)->per_cu);
  for (uint64_t offset : found->second) {
    dwarf2_cu *at = *cu;
    die_info *instance = follow_die_offset(offset, (*cu)->per_cu->in_supplementary, &at);
    if (!instance || !instance->parent || instance->parent->tag != DW_TAG_subprogram) continue;
    uint64_t low, high;
    dwarf_scope_pc_bounds(instance->parent, &low, &high, at);
    if (low == ~uint64_t(0)) continue;
    if (low + text <= pc && pc < high + text) {
      *die = instance;
      *cu = at;
      return die_attr(instance, DW_AT_location, at);
    }
  }
  return nullptr;
}

}  // namespace

int dwarf_unit_addr_size(dwarf2_per_cu_data *per_cu) { return unit_header(per_cu).address_size; }

int dwarf_unit_offset_size(dwarf2_per_cu_data *per_cu) { return unit_header(per_cu).offset_size; }

int dwarf_unit_ref_addr_size(dwarf2_per_cu_data *per_cu) {
  comp_unit_head header = unit_header(per_cu);
  return header.version == 2 ? header.address_size : header.offset_size;
}

type *dwarf2_per_cu_int_type(dwarf2_per_cu_data *per_cu, int size, bool unsigned_p) {
  const objfile_builtin_type_table *bt = objfile_builtin_types(per_cu->per_objfile->of);
  type *const signed_types[] = {bt->ot_char, bt->ot_short, bt->ot_int, bt->ot_long,
                                bt->ot_long_long};
  type *const unsigned_types[] = {bt->ot_unsigned_char, bt->ot_unsigned_short, bt->ot_unsigned_int,
                                  bt->ot_unsigned_long, bt->ot_unsigned_long_long};
  for (type *t : unsigned_p ? unsigned_types : signed_types)
    if (t && TYPE_LENGTH(t) == uint64_t(size)) return t;
  raise_internal_error(zek_source_file, __LINE__, "unable to find suitable integer type");
}

type *dwarf_unit_addr_sized_int_type(dwarf2_per_cu_data *per_cu, bool unsigned_p) {
  return dwarf2_per_cu_int_type(per_cu, dwarf_unit_addr_size(per_cu), unsigned_p);
}

type *dwarf_unit_addr_type(dwarf2_per_cu_data *per_cu) {
  type *void_ptr = pointer_type_of(objfile_builtin_types(per_cu->per_objfile->of)->ot_void);
  int size = dwarf_unit_addr_size(per_cu);
  if (TYPE_LENGTH(void_ptr) == uint64_t(size)) return void_ptr;
  return dwarf_unit_addr_sized_int_type(per_cu, TYPE_UNSIGNED(void_ptr));
}

type *dwarf_cached_type_at_cu_offset(uint32_t offset, dwarf2_per_cu_data *per_cu) {
  auto &table = per_cu->per_objfile->types_by_die;
  auto found = table.find({per_cu, per_cu->sect_off + offset});
  return found == table.end() ? nullptr : found->second;
}

type *dwarf_die_type_at(uint64_t offset, dwarf2_per_cu_data *per_cu) {
  dwarf2_cu *cu;
  die_info *die = die_at(offset, per_cu, &cu);
  type *t = die ? dwarf_die_type(die, cu) : nullptr;
  age_cached_units(per_cu->per_objfile);
  return t;
}

bool dwarf_die_constant_bytes(uint64_t offset, dwarf2_per_cu_data *per_cu,
                              std::vector<zek_byte> *bytes) {
  dwarf2_cu *cu;
  die_info *die = required_die(offset, per_cu, &cu);
  attribute *attr = die_attr(die, DW_AT_const_value, cu);
  if (!attr) return false;
  bool big = section_cursor(cu->per_cu->section).big_endian();
  bool found = true;
  switch (attr->form) {
    case DW_FORM_addr:
    case DW_FORM_addrx:
    case DW_FORM_addrx1:
    case DW_FORM_addrx2:
    case DW_FORM_addrx3:
    case DW_FORM_addrx4:
    case DW_FORM_GNU_addr_index:
      store_constant(attr->u.addr, cu->header.address_size, big, bytes);
      break;
    case DW_FORM_block1:
    case DW_FORM_block2:
    case DW_FORM_block4:
    case DW_FORM_block:
    case DW_FORM_exprloc:
    case DW_FORM_data16:
      bytes->assign(attr->u.blk->data, attr->u.blk->data + attr->u.blk->size);
      break;
    case DW_FORM_data1:
      store_constant(attr->u.unsnd & 0xff, die_type_length(die, cu), big, bytes);
      break;
    case DW_FORM_data2:
      store_constant(attr->u.unsnd & 0xffff, die_type_length(die, cu), big, bytes);
      break;
    case DW_FORM_data4:
      store_constant(attr->u.unsnd & 0xffffffffu, die_type_length(die, cu), big, bytes);
      break;
    case DW_FORM_data8:
    case DW_FORM_sdata:
    case DW_FORM_udata:
    case DW_FORM_implicit_const:
      store_constant(attr->u.unsnd, die_type_length(die, cu), big, bytes);
      break;
    case DW_FORM_string:
    case DW_FORM_strp:
    case DW_FORM_line_strp:
    case DW_FORM_strx:
    case DW_FORM_strx1:
    case DW_FORM_strx2:
    case DW_FORM_strx3:
    case DW_FORM_strx4:
    case DW_FORM_GNU_str_index:
    case DW_FORM_GNU_strp_alt: {
      const char *s = attr->u.str ? attr->u.str : "";
      bytes->assign(s, s + std::char_traits<char>::length(s));
      break;
    }
    default:
      complaint("unsupported const value attribute form: '%s'", form_name(attr->form));
      found = false;
      break;
  }
  age_cached_units(per_cu->per_objfile);
  return found;
}

dwarf2_locexpr_baton dwarf_die_location_at(uint64_t offset, dwarf2_per_cu_data *per_cu,
                                           dwarf_get_pc_fn get_pc, void *baton,
                                           bool resolve_abstract) {
  dwarf2_cu *cu;
  die_info *die = required_die(offset, per_cu, &cu);
  attribute *attr = die_attr(die, DW_AT_location, cu);
  if (!attr && resolve_abstract) attr = concrete_location(&die, &cu, get_pc, baton);
  dwarf2_locexpr_baton result;
  result.per_cu = cu->per_cu;
  if (!attr) {
    // A missing location has no effect: no value.
  } else if (form_is_list_offset(attr->form)) {
    dwarf2_per_objfile *state = cu->per_cu->per_objfile;
    dwarf2_section_info *section = cu->header.version >= 5 ? &state->loclists : &state->loc;
    dwarf2_read_section(cu->of(), section);
    // A list past the section's end has no expression for any pc.
    if (attr->u.unsnd < section->size) {
      dwarf2_loclist_baton list;
      fill_in_loclist_baton(cu, &list, attr);
      CORE_ADDR pc = get_pc ? get_pc(baton) : 0;
      result.data = dwarf2_find_location_expression(&list, &result.size, pc);
      if (!result.data) result.size = 0;
    }
  } else if (attr->form_is_block()) {
    result.data = attr->u.blk->data;
    result.size = attr->u.blk->size;
  } else {
    raise_error(
        "Dwarf Error: DIE at %s referenced in module %s is neither DW_FORM_block* nor "
        "DW_FORM_exprloc",
        prefixed_hex_string(offset), module_of(per_cu));
  }
  age_cached_units(per_cu->per_objfile);
  return result;
}

dwarf2_locexpr_baton dwarf_die_location_in_unit(uint32_t offset, dwarf2_per_cu_data *per_cu,
                                                dwarf_get_pc_fn get_pc, void *baton) {
  return dwarf_die_location_at(per_cu->sect_off + offset, per_cu, get_pc, baton, false);
}

call_site *dwarf_call_site_at_pc(CORE_ADDR pc) {
  compunit_symtab *cust = compunit_at_pc(pc - 1);
  if (!cust || !cust->call_sites) return nullptr;
  auto *table = static_cast<call_site_table *>(cust->call_sites);
  auto found = table->find(pc);
  return found == table->end() ? nullptr : found->second;
}

// The reader's answers, the defaults of location code's unit services.

objfile *dwarf_unit_services::per_cu_objfile(dwarf2_per_cu_data *p) {
  return dwarf_unit_objfile(p);
}

int dwarf_unit_services::per_cu_addr_size(dwarf2_per_cu_data *p) { return dwarf_unit_addr_size(p); }

int dwarf_unit_services::per_cu_offset_size(dwarf2_per_cu_data *p) {
  return dwarf_unit_offset_size(p);
}

int dwarf_unit_services::per_cu_ref_addr_size(dwarf2_per_cu_data *p) {
  return dwarf_unit_ref_addr_size(p);
}

CORE_ADDR dwarf_unit_services::per_cu_text_offset(dwarf2_per_cu_data *p) {
  return dwarf_unit_text_offset(static_cast<const dwarf2_per_cu_data *>(p));
}

int dwarf_unit_services::per_cu_version(dwarf2_per_cu_data *p) { return dwarf_unit_version(p); }

CORE_ADDR dwarf_unit_services::unit_address_at_index(dwarf2_per_cu_data *p, unsigned index) {
  return read_unit_address_index(p, index);
}

dwarf2_locexpr_baton dwarf_unit_services::die_location_at_offset(ULONGEST die,
                                                                 dwarf2_per_cu_data *p,
                                                                 dwarf_get_pc_fn get_pc,
                                                                 void *baton,
                                                                 bool resolve_abstract) {
  return dwarf_die_location_at(die, p, get_pc, baton, resolve_abstract);
}

dwarf2_locexpr_baton dwarf_unit_services::die_location_at_unit_offset(uint32_t die,
                                                                      dwarf2_per_cu_data *p,
                                                                      dwarf_get_pc_fn get_pc,
                                                                      void *baton) {
  return dwarf_die_location_in_unit(die, p, get_pc, baton);
}

type *dwarf_unit_services::die_type_at_offset(ULONGEST die, dwarf2_per_cu_data *p) {
  return dwarf_die_type_at(die, p);
}

type *dwarf_unit_services::die_type_at_unit_offset(uint32_t die, dwarf2_per_cu_data *p) {
  return dwarf_cached_type_at_cu_offset(die, p);
}

bool dwarf_unit_services::die_constant_bytes(ULONGEST die, dwarf2_per_cu_data *p,
                                             std::vector<zek_byte> *bytes) {
  return dwarf_die_constant_bytes(die, p, bytes);
}

call_site *dwarf_unit_services::call_site_at_pc(CORE_ADDR pc) { return dwarf_call_site_at_pc(pc); }

call_site *dwarf_unit_services::function_tail_calls(type *t) {
  if (!t || TYPE_CODE(t) != TYPE_CODE_FUNC || TYPE_SPECIFIC_FIELD(t) != TYPE_SPECIFIC_FUNC ||
      !TYPE_FUNC_SPECIFIC(t))
    return nullptr;
  return static_cast<call_site *>(TYPE_FUNC_SPECIFIC(t)->tail_call_list);
}
