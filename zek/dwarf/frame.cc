// The CIEs and FDEs of an objfile's .eh_frame and .debug_frame, decoded
// once on the first lookup into a sorted table, and the interpreter of
// their CFA programs with the CFA-rule queries built on it.  The fields
// and the instructions are read by the shared CFI reader of vof/dwarf.
#include "zek/dwarf/frame.h"
#include "zek/dwarf/loc.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>

#include "libmoru/dwarf_constants.h"
#include "libmoru/obstack.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/producers.h"
#include "zek/inferior/progspace.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/zek_vof.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Register numbers a row can hold.  Far above any DWARF register
// numbering in use, and low enough that a hostile number cannot make a
// row's rules a huge allocation.
constexpr uint64_t max_cfi_register = 0xffff;
// The rules all remembered rows may hold together, so that a long run of
// DW_CFA_remember_state cannot copy a wide row without end.
constexpr size_t max_remembered_rules = size_t{1} << 20;

template <typename T>
T *obstack_make(obstack *storage) {
  return new (obstack_alloc(storage, sizeof(T))) T();
}

registry_data *fde_table_objfile_key() {
  static registry_data *key = registry_register_data(&objfile_data_registry(), nullptr, nullptr);
  return key;
}
// Made before any objfile, so that every objfile has the slot.
[[maybe_unused]] registry_data *const fde_table_key_made = fde_table_objfile_key();

bool section_big_endian(const comp_unit *unit) {
  return unit->object_file == nullptr || vof_big_endian(unit->object_file);
}

vof_cursor section_cursor(const comp_unit *unit) {
  return vof_cursor(unit->frame_buffer, size_t(unit->frame_size), section_big_endian(unit));
}

const char *unit_file_name(const comp_unit *unit) {
  return unit->objfile_of != nullptr ? objfile_name(unit->objfile_of) : "<unknown>";
}

CORE_ADDR objfile_text_offset(objfile *of) {
  // An objfile without a text section is taken as unrelocated.
  if (of == nullptr || of->sect_index_text < 0) return 0;
  return objfile_section_offset(of, of->sect_index_text);
}

zekarch *unit_arch(const comp_unit *unit) {
  return unit->objfile_of != nullptr ? objfile_architecture(unit->objfile_of) : nullptr;
}

using cie_table = std::unordered_map<uint64_t, dwarf2_cie *>;

// Thrown out of an entry's decoding when its bytes make no sense; the
// caller retries at an aligned place or skips the rest of the section.
struct invalid_entry {};

uint64_t bounded_uleb(vof_cursor &c) {
  uint64_t v = c.uleb();
  if (c.failed()) throw invalid_entry{};
  return v;
}

// One entry at `start`; returns the position after it.
size_t decode_frame_entry_1(comp_unit *unit, size_t start, bool eh_frame_p, cie_table &cies,
                            std::vector<dwarf2_fde *> &fdes, eh_frame_type entry_type) {
  zekarch *arch = unit_arch(unit);
  vof_cursor sect = section_cursor(unit);
  dwarf_cfi_section shape(eh_frame_p);
  vof_cursor head = sect.at(start, sect.size());
  dwarf_cfi_entry_head h = shape.read_head(head);
  if (h.terminator) {
    if (start + 4 > sect.size()) throw invalid_entry{};
    return start + 4;
  }
  size_t after_length = start + (h.offset_size == 8 ? 12 : 4);
  if (after_length > sect.size() || h.length > sect.size() - after_length || h.length == 0)
    throw invalid_entry{};
  size_t end = after_length + size_t(h.length);
  vof_cursor c = sect.at(h.id_at, end);
  c.skip(h.offset_size);
  if (c.failed()) throw invalid_entry{};
  obstack *storage = &unit->objfile_of->objfile_obstack;

  if (h.is_cie) {
    if (!(entry_type & FRAME_ENTRY_CIE)) raise_error("Found a CIE when not expecting it.");
    if (cies.count(start)) return end;
    int ptr_size = zekarch_ptr_bit(arch) / 8;
    dwarf_cie_fields f;
    if (!dwarf_read_cie_fields(c, unsigned(ptr_size), &f)) throw invalid_entry{};
    if (f.version != 1 && f.version != 3 && f.version != 4) throw invalid_entry{};
    auto *cie = obstack_make<dwarf2_cie>(storage);
    cie->unit = unit;
    cie->section_offset = start;
    cie->version = zek_byte(f.version);
    cie->augmentation = f.augmentation.data();
    if (f.version >= 4) {
      cie->address_size = int(f.address_size);
      cie->segment_size = zek_byte(f.segment_selector_size);
    } else {
      cie->address_size = zekarch_dwarf2_addr_size(arch);
      cie->segment_size = 0;
    }
    cie->pointer_size = eh_frame_p ? ptr_size : cie->address_size;
    cie->code_alignment_factor = f.code_align;
    cie->data_alignment_factor = f.data_align;
    cie->return_address_register =
        uint64_t(dwarf2_frame_renumber_register(arch, f.ra_column, eh_frame_p));
    std::string_view aug = f.augmentation;
    if (aug.starts_with("armcc"))
      aug = {};
    else if (aug.starts_with("eh"))
      aug.remove_prefix(2);
    size_t insns_at = 0;
    bool have_z_start = false;
    if (!aug.empty() && aug[0] == 'z') {
      uint64_t length = bounded_uleb(c);
      if (length > c.remaining()) throw invalid_entry{};
      insns_at = c.pos() + size_t(length);
      have_z_start = true;
      cie->has_z_augmentation = 1;
      aug.remove_prefix(1);
    }
    for (char letter : aug) {
      if (letter == 'L') {
        c.u8();
      } else if (letter == 'R') {
        cie->fde_encoding = c.u8();
      } else if (letter == 'P') {
        zek_byte encoding = zek_byte(c.u8() & ~DW_EH_PE_indirect);
        if (c.failed()) throw invalid_entry{};
        unsigned n;
        read_encoded_pointer(unit, encoding, ptr_size, c, &n, 0);
      } else if (letter == 'S') {
        cie->is_signal_frame = 1;
      } else {
        break;
      }
      if (c.failed()) throw invalid_entry{};
    }
    size_t at = have_z_start ? insns_at : c.pos();
    if (at > end) throw invalid_entry{};
    cie->initial_instructions = unit->frame_buffer + at;
    cie->entry_end = unit->frame_buffer + end;
    cies[start] = cie;
    return end;
  }

  if (!(entry_type & FRAME_ENTRY_FDE)) raise_error("Found an FDE when not expecting it.");
  uint64_t cie_offset = eh_frame_p ? uint64_t(h.id_at) - h.id : h.id;
  if (cie_offset >= sect.size()) throw invalid_entry{};
  auto found = cies.find(cie_offset);
  if (found == cies.end()) {
    decode_frame_entry_1(unit, size_t(cie_offset), eh_frame_p, cies, fdes, FRAME_ENTRY_CIE);
    found = cies.find(cie_offset);
    if (found == cies.end()) throw invalid_entry{};
  }
  dwarf2_cie *cie = found->second;
  unsigned n;
  CORE_ADDR start_addr = read_encoded_pointer(unit, cie->fde_encoding, cie->pointer_size, c, &n, 0);
  CORE_ADDR range =
      read_encoded_pointer(unit, zek_byte(cie->fde_encoding & 0x0f), cie->pointer_size, c, &n, 0);
  if (c.failed()) throw invalid_entry{};
  CORE_ADDR adjusted_start = zekarch_adjust_dwarf2_addr(arch, start_addr);
  CORE_ADDR adjusted_end = zekarch_adjust_dwarf2_addr(arch, start_addr + range);
  if (cie->has_z_augmentation) {
    uint64_t length = bounded_uleb(c);
    if (length > c.remaining()) throw invalid_entry{};
    c.skip(size_t(length));
  }
  auto *fde = obstack_make<dwarf2_fde>(storage);
  fde->cie = cie;
  fde->initial_location = adjusted_start;
  fde->address_range = adjusted_end - adjusted_start;
  fde->instructions = unit->frame_buffer + c.pos();
  fde->entry_end = unit->frame_buffer + end;
  fde->from_eh_frame = eh_frame_p;
  if (fde->address_range != 0) fdes.push_back(fde);
  return end;
}

// One entry with the alignment retries; the section's end when nothing
// decodes.
size_t decode_frame_entry(comp_unit *unit, size_t start, bool eh_frame_p, cie_table &cies,
                          std::vector<dwarf2_fde *> &fdes) {
  const char *section_name = eh_frame_p ? ".eh_frame" : ".debug_frame";
  try {
    return decode_frame_entry_1(unit, start, eh_frame_p, cies, fdes, FRAME_ENTRY_ANY);
  } catch (const invalid_entry &) {
  }
  for (size_t align : {size_t(4), size_t(8)}) {
    if (start % align == 0) continue;
    size_t retry = (start + align - 1) / align * align;
    try {
      size_t next = decode_frame_entry_1(unit, retry, eh_frame_p, cies, fdes, FRAME_ENTRY_ANY);
      if (stop_whining() > 0)
        report_symbol_reading_complaint(
            "Corrupt data in %s:%s; align %u workaround apparently succeeded", unit_file_name(unit),
            section_name, unsigned(align));
      return next;
    } catch (const invalid_entry &) {
    }
  }
  if (stop_whining() > 0)
    report_symbol_reading_complaint("Corrupt data in %s:%s", unit_file_name(unit), section_name);
  return size_t(unit->frame_size);
}

// Decodes a whole section; an error drops what this section gave.
void decode_section(comp_unit *unit, bool eh_frame_p, std::vector<dwarf2_fde *> &fdes) {
  cie_table cies;
  size_t kept = fdes.size();
  try {
    size_t pos = 0;
    while (pos < unit->frame_size) pos = decode_frame_entry(unit, pos, eh_frame_p, cies, fdes);
  } catch (const zek_exception &ex) {
    report_warning(
        eh_frame_p ? "skipping .eh_frame info of %s: %s" : "skipping .debug_frame info of %s: %s",
        unit_file_name(unit), ex.what());
    fdes.resize(kept);
  }
}

// A frame section of the objfile with its contents, or false when it is
// absent or empty.
bool frame_section_info(objfile *of, const char *name, comp_unit *unit) {
  if (of->ovof == nullptr) return false;
  vof_section *s = vof_section_by_name(of->ovof, name);
  if (s == nullptr) return false;
  vof_size_type size = 0;
  const uint8_t *contents = zek_vof_map_section(s, &size);
  if (contents == nullptr || size == 0) return false;
  unit->frame_section = s;
  unit->frame_buffer = contents;
  unit->frame_size = size;
  return true;
}

CORE_ADDR section_address(objfile *of, const char *name) {
  vof_section *s = vof_section_by_name(of->ovof, name);
  return s != nullptr ? s->vma : 0;
}

bool fde_order_less(const dwarf2_fde *a, const dwarf2_fde *b) {
  if (a->initial_location != b->initial_location) return a->initial_location < b->initial_location;
  if (a->address_range != b->address_range && !a->from_eh_frame && !b->from_eh_frame) return a < b;
  return !a->from_eh_frame && b->from_eh_frame;
}

int fde_compare_to_pc(const dwarf2_fde *fde, CORE_ADDR pc) {
  if (fde->initial_location + fde->address_range <= pc) return -1;
  if (fde->initial_location > pc) return 1;
  return 0;
}

}  // namespace

CORE_ADDR read_encoded_pointer(comp_unit *unit, zek_byte encoding, int ptr_len, vof_cursor &c,
                               unsigned *bytes_read, CORE_ADDR func_base) {
  size_t start = c.pos();
  if (encoding & DW_EH_PE_indirect) raise_error("Unsupported encoding: DW_EH_PE_indirect");
  CORE_ADDR base;
  switch (encoding & 0x70) {
    case DW_EH_PE_absptr:
      base = 0;
      break;
    case DW_EH_PE_pcrel:
      base = (unit->frame_section != nullptr ? unit->frame_section->vma : 0) + c.pos();
      break;
    case DW_EH_PE_datarel:
      base = unit->data_base;
      break;
    case DW_EH_PE_textrel:
      base = unit->text_base;
      break;
    case DW_EH_PE_funcrel:
      base = func_base;
      break;
    case DW_EH_PE_aligned: {
      base = 0;
      if (ptr_len <= 0) raise_error("Invalid pointer size %d in call-frame information", ptr_len);
      size_t align = size_t(ptr_len);
      size_t aligned = (c.pos() + align - 1) / align * align;
      if (!c.seek(aligned)) raise_error("Corrupted call-frame information: pointer past its entry");
      break;
    }
    default:
      raise_error("Invalid or unsupported encoding 0x%x in call-frame information",
                  unsigned(encoding));
  }
  if ((encoding & 0x07) == 0) {
    switch (ptr_len) {
      case 2:
        encoding |= DW_EH_PE_udata2;
        break;
      case 4:
        encoding |= DW_EH_PE_udata4;
        break;
      case 8:
        encoding |= DW_EH_PE_udata8;
        break;
      default:
        raise_error("Invalid pointer size %d in call-frame information", ptr_len);
    }
    if (unit->object_file != nullptr && vof_sign_extends_vma(unit->object_file))
      encoding |= DW_EH_PE_signed;
  }
  uint64_t value;
  switch (encoding & 0x0f) {
    case DW_EH_PE_uleb128:
    case DW_EH_PE_sleb128: {
      vof_leb128 r = c.leb128((encoding & 0x0f) == DW_EH_PE_sleb128);
      if (r.length == 0 || !r.complete || r.length > 10)
        raise_error((encoding & 0x0f) == DW_EH_PE_sleb128
                        ? "DWARF expression error: ran off end of buffer reading sleb128 value"
                        : "DWARF expression error: ran off end of buffer reading uleb128 value");
      value = r.value;
      break;
    }
    case DW_EH_PE_udata2:
      value = c.u16();
      break;
    case DW_EH_PE_udata4:
      value = c.u32();
      break;
    case DW_EH_PE_udata8:
      value = c.u64();
      break;
    case DW_EH_PE_sdata2:
      value = uint64_t(int64_t(c.s16()));
      break;
    case DW_EH_PE_sdata4:
      value = uint64_t(int64_t(c.s32()));
      break;
    case DW_EH_PE_sdata8:
      value = c.u64();
      break;
    default:
      raise_error("Invalid or unsupported encoding 0x%x in call-frame information",
                  unsigned(encoding));
  }
  if (c.failed()) raise_error("Corrupted call-frame information: pointer past its entry");
  *bytes_read = unsigned(c.pos() - start);
  return base + value;
}

dwarf2_fde_table *build_fde_table(objfile *of) {
  auto *table = obstack_make<dwarf2_fde_table>(&of->objfile_obstack);
  std::vector<dwarf2_fde *> fdes;
  if (of->ovof != nullptr && objfile_architecture(of) != nullptr) {
    // One record per section, so that a program's pc-relative set_loc
    // resolves against the section its FDE came from.
    if (of->separate_debug_objfile_backlink == nullptr) {
      auto *eh = obstack_make<comp_unit>(&of->objfile_obstack);
      eh->object_file = of->ovof;
      eh->objfile_of = of;
      if (frame_section_info(of, ".eh_frame", eh)) {
        eh->data_base = section_address(of, ".got");
        eh->text_base = section_address(of, ".text");
        decode_section(eh, true, fdes);
      }
    }
    auto *debug = obstack_make<comp_unit>(&of->objfile_obstack);
    debug->object_file = of->ovof;
    debug->objfile_of = of;
    if (frame_section_info(of, ".debug_frame", debug)) decode_section(debug, false, fdes);
  }
  std::stable_sort(fdes.begin(), fdes.end(), fde_order_less);
  CORE_ADDR first_non_zero = 0;
  for (dwarf2_fde *fde : fdes)
    if (fde->initial_location != 0) {
      first_non_zero = fde->initial_location;
      break;
    }
  std::vector<dwarf2_fde *> kept;
  for (dwarf2_fde *fde : fdes) {
    // Leftovers of discarded sections sit at 0 over real functions.
    if (fde->initial_location == 0 && first_non_zero != 0 && first_non_zero < fde->address_range)
      continue;
    if (!kept.empty() && kept.back()->initial_location == fde->initial_location) continue;
    kept.push_back(fde);
  }
  table->num_entries = int(kept.size());
  if (!kept.empty()) {
    table->entries = static_cast<dwarf2_fde **>(
        obstack_alloc(&of->objfile_obstack, kept.size() * sizeof(dwarf2_fde *)));
    std::copy(kept.begin(), kept.end(), table->entries);
  }
  registry_set_data(&of->data, fde_table_objfile_key(), table);
  return table;
}

dwarf2_fde *dwarf2_frame_find_fde(CORE_ADDR *pc, CORE_ADDR *out_offset) {
  for (objfile *of : current_program_space()->objfiles) {
    auto *table =
        static_cast<dwarf2_fde_table *>(registry_data_get(&of->data, fde_table_objfile_key()));
    if (table == nullptr) table = build_fde_table(of);
    if (table->num_entries == 0) continue;
    CORE_ADDR offset = objfile_text_offset(of);
    if (*pc < table->entries[0]->initial_location + offset) continue;
    CORE_ADDR seek = *pc - offset;
    dwarf2_fde **end = table->entries + table->num_entries;
    dwarf2_fde **it = std::partition_point(table->entries, end, [seek](const dwarf2_fde *f) {
      return fde_compare_to_pc(f, seek) < 0;
    });
    if (it != end && fde_compare_to_pc(*it, seek) == 0) {
      *pc = (*it)->initial_location + offset;
      if (out_offset != nullptr) *out_offset = offset;
      return *it;
    }
  }
  return nullptr;
}

// The CFA program interpreter.

namespace {

dwarf2_rule_kind rule_kind_of(dwarf_cfa_rule::kind_t k) {
  switch (k) {
    case dwarf_cfa_rule::unset:
      return RULE_UNSPECIFIED;
    case dwarf_cfa_rule::undefined:
      return RULE_UNDEFINED;
    case dwarf_cfa_rule::same_value:
      return RULE_SAME_VALUE;
    case dwarf_cfa_rule::offset:
      return RULE_SAVED_OFFSET;
    case dwarf_cfa_rule::val_offset:
      return RULE_SAVED_VAL_OFFSET;
    case dwarf_cfa_rule::reg:
      return RULE_SAVED_REG;
    case dwarf_cfa_rule::expression:
      return RULE_SAVED_EXP;
    case dwarf_cfa_rule::val_expression:
      return RULE_SAVED_VAL_EXP;
  }
  return RULE_UNSPECIFIED;
}

dwarf_cfa_rule::kind_t machine_kind_of(dwarf2_rule_kind k) {
  switch (k) {
    case RULE_UNDEFINED:
      return dwarf_cfa_rule::undefined;
    case RULE_SAME_VALUE:
      return dwarf_cfa_rule::same_value;
    case RULE_SAVED_OFFSET:
      return dwarf_cfa_rule::offset;
    case RULE_SAVED_VAL_OFFSET:
      return dwarf_cfa_rule::val_offset;
    case RULE_SAVED_REG:
      return dwarf_cfa_rule::reg;
    case RULE_SAVED_EXP:
      return dwarf_cfa_rule::expression;
    case RULE_SAVED_VAL_EXP:
      return dwarf_cfa_rule::val_expression;
    default:
      return dwarf_cfa_rule::unset;
  }
}

[[noreturn]] void corrupt_cfi(const char *what) {
  raise_error("Corrupted call-frame information: %s", what);
}

uint64_t renumbered(zekarch *arch, uint64_t reg, bool eh_frame_p) {
  if (reg > max_cfi_register) corrupt_cfi("register number out of range");
  int r = dwarf2_frame_renumber_register(arch, reg, eh_frame_p);
  if (r < 0) corrupt_cfi("register number out of range");
  return uint64_t(r);
}

const char *register_name_or_number(zekarch *arch, int regnum, char *buf, size_t size) {
  const char *name =
      regnum >= 0 && regnum < zekarch_num_cooked_regs(arch) && arch->register_name != nullptr
          ? zekarch_register_name(arch, regnum)
          : nullptr;
  if (name != nullptr && *name != '\0') return name;
  snprintf(buf, size, "%d", regnum);
  return buf;
}

}  // namespace

dwarf2_frame_state::dwarf2_frame_state(CORE_ADDR pc, const dwarf2_cie *cie)
    : location(pc),
      data_alignment(cie->data_alignment_factor),
      code_alignment(cie->code_alignment_factor),
      return_address_column(cie->return_address_register),
      m_machine(cie->code_alignment_factor, cie->data_alignment_factor, max_cfi_register,
                &m_remembered) {}

dwarf2_register_rule dwarf2_frame_state::rule(uint64_t column) const {
  dwarf2_register_rule r;
  const auto &rules = m_machine.row.rules;
  if (column >= rules.size()) return r;
  const dwarf_cfa_rule &m = rules[size_t(column)];
  r.kind = rule_kind_of(m.kind);
  switch (r.kind) {
    case RULE_SAVED_REG:
      r.reg = uint64_t(m.value);
      break;
    case RULE_SAVED_OFFSET:
    case RULE_SAVED_VAL_OFFSET:
      r.offset = m.value;
      break;
    case RULE_SAVED_EXP:
    case RULE_SAVED_VAL_EXP:
      r.exp_start = m.expr.data();
      r.exp_len = m.expr.size();
      break;
    default:
      break;
  }
  return r;
}

void dwarf2_frame_state::alloc_regs(uint64_t count) {
  if (count == 0 || count > max_cfi_register + 1) corrupt_cfi("register number out of range");
  if (m_machine.row.rules.size() < count) m_machine.row.rules.resize(size_t(count));
}

void dwarf2_frame_state::set_rule(uint64_t column, dwarf2_rule_kind kind, int64_t offset_or_reg) {
  alloc_regs(column + 1);
  m_machine.row.rules[size_t(column)] = {machine_kind_of(kind), offset_or_reg, {}};
}

uint64_t dwarf2_frame_state::cfa_register() const {
  const dwarf_cfa_row &row = m_machine.row;
  return m_cfa_kind == CFA_RULE_EXPRESSION ? row.cfa_expression.size() : row.cfa_register;
}

const uint8_t *dwarf2_frame_state::cfa_expression() const {
  return m_cfa_kind == CFA_RULE_EXPRESSION ? m_machine.row.cfa_expression.data() : nullptr;
}

void dwarf2_restore_register_rule(zekarch *arch, uint64_t reg, dwarf2_frame_state *fs,
                                  bool eh_frame_p) {
  reg = renumbered(arch, reg, eh_frame_p);
  dwarf_cfa_insn insn;
  insn.opcode = DW_CFA_restore_extended;
  insn.operand[0] = reg;
  fs->m_machine.apply(insn);
  if (fs->rule(reg).kind == RULE_UNSPECIFIED && stop_whining() > 0) {
    int regnum = dwarf_register_to_regnum(arch, static_cast<int>(reg));
    char buf[32];
    report_symbol_reading_complaint(
        "incomplete CFI data; DW_CFA_restore unspecified\nregister %s (#%d) at %s",
        register_name_or_number(arch, regnum, buf, sizeof buf), regnum,
        prefixed_hex_string(fs->location));
  }
}

const uint8_t *run_cfa_program(const dwarf2_fde *fde, const uint8_t *insn_ptr,
                               const uint8_t *insn_end, zekarch *arch, CORE_ADDR pc,
                               dwarf2_frame_state *fs, CORE_ADDR text_offset) {
  const bool eh_frame_p = fde->from_eh_frame != 0;
  const comp_unit *unit = fde->cie->unit;
  const bool big = zekarch_byte_order(arch) == ZEKARCH_BIG;
  // Positions are offsets into the section, for pc-relative set_loc.
  vof_cursor whole(unit->frame_buffer, size_t(unit->frame_size), big);
  vof_cursor c =
      whole.at(size_t(insn_ptr - unit->frame_buffer), size_t(insn_end - unit->frame_buffer));
  dwarf_cfa_machine &m = fs->m_machine;
  while (c.pos() < c.size() && fs->location <= pc) {
    zek_byte op = c.data()[c.pos()];
    if (op >= DW_CFA_lo_user && op <= DW_CFA_hi_user && op != DW_CFA_GNU_args_size &&
        op != DW_CFA_GNU_negative_offset_extended) {
      c.skip(1);
      if (!zekarch_execute_dwarf_cfa_vendor_op(arch, op, fs))
        raise_error(
            "Call Frame Instruction op %d in vendor extension space is not handled on this "
            "architecture.",
            op);
      continue;
    }
    dwarf_cfa_insn insn;
    dwarf_cfa_status status = dwarf_decode_cfa(c, 0, dwarf_reading::strict, &insn);
    if (status == dwarf_cfa_status::no_address) {
      unsigned n;
      CORE_ADDR loc = read_encoded_pointer(const_cast<comp_unit *>(unit), fde->cie->fde_encoding,
                                           fde->cie->pointer_size, c, &n, fde->initial_location);
      fs->location = loc + text_offset;
      continue;
    }
    if (status == dwarf_cfa_status::unknown_opcode) corrupt_cfi("unknown instruction");
    if (status == dwarf_cfa_status::bad_block) corrupt_cfi("block past its entry");
    if (status != dwarf_cfa_status::ok) {
      dwarf_cfa_shape shape = dwarf_cfa_shape_of(op);
      auto leb = [](dwarf_cfa_operand o) {
        return o == dwarf_cfa_operand::uleb || o == dwarf_cfa_operand::sleb ||
               o == dwarf_cfa_operand::block;
      };
      if (leb(shape.first) || leb(shape.second))
        raise_error("DWARF expression error: ran off end of buffer reading leb128 value");
      corrupt_cfi("instruction past its entry");
    }
    switch (insn.opcode) {
      case DW_CFA_advance_loc:
        fs->location += insn.low * fs->code_alignment;
        continue;
      case DW_CFA_advance_loc1:
      case DW_CFA_advance_loc2:
      case DW_CFA_advance_loc4:
        fs->location += insn.operand[0] * fs->code_alignment;
        continue;
      case DW_CFA_offset:
        insn.opcode = DW_CFA_offset_extended;
        insn.operand[1] = insn.operand[0];
        insn.operand[0] = renumbered(arch, insn.low, eh_frame_p);
        break;
      case DW_CFA_restore:
        dwarf2_restore_register_rule(arch, insn.low, fs, eh_frame_p);
        continue;
      case DW_CFA_restore_extended:
        dwarf2_restore_register_rule(arch, insn.operand[0], fs, eh_frame_p);
        continue;
      case DW_CFA_offset_extended:
      case DW_CFA_undefined:
      case DW_CFA_same_value:
      case DW_CFA_expression:
      case DW_CFA_offset_extended_sf:
      case DW_CFA_def_cfa_register:
      case DW_CFA_def_cfa_sf:
      case DW_CFA_GNU_negative_offset_extended:
        insn.operand[0] = renumbered(arch, insn.operand[0], eh_frame_p);
        break;
      case DW_CFA_register:
        insn.operand[0] = renumbered(arch, insn.operand[0], eh_frame_p);
        insn.operand[1] = renumbered(arch, insn.operand[1], eh_frame_p);
        break;
      case DW_CFA_def_cfa:
      case DW_CFA_def_cfa_offset:
        if (fs->armcc_scaled_cfa_offsets) {
          size_t i = insn.opcode == DW_CFA_def_cfa ? 1 : 0;
          insn.operand[i] = insn.operand[i] * uint64_t(fs->data_alignment);
        }
        break;
      case DW_CFA_remember_state:
        fs->m_remembered_rules += m.row.rules.size() + 1;
        if (fs->m_remembered_rules > max_remembered_rules) corrupt_cfi("too many remembered rows");
        fs->m_remembered_kinds.push_back(fs->m_cfa_kind);
        break;
      case DW_CFA_restore_state:
        if (!m.remembered()) {
          if (stop_whining() > 0)
            report_symbol_reading_complaint("bad CFI data; mismatched DW_CFA_restore_state at %s",
                                            prefixed_hex_string(fs->location));
          continue;
        }
        fs->m_cfa_kind = fs->m_remembered_kinds.back();
        fs->m_remembered_kinds.pop_back();
        fs->m_remembered_rules -=
            std::min(fs->m_remembered_rules, fs->m_remembered.back().rules.size() + 1);
        break;
      default:
        break;
    }
    if (!m.apply(insn)) corrupt_cfi("register number out of range");
    switch (insn.opcode) {
      case DW_CFA_def_cfa:
      case DW_CFA_def_cfa_sf:
      case DW_CFA_def_cfa_register:
        fs->m_cfa_kind = CFA_RULE_REG_OFFSET;
        break;
      case DW_CFA_def_cfa_expression:
        fs->m_cfa_kind = CFA_RULE_EXPRESSION;
        break;
      default:
        break;
    }
  }
  if (fs->initial_empty()) {
    // Remember/restore pairs never reach from a CIE's program into an FDE's.
    fs->m_remembered.clear();
    fs->m_remembered_kinds.clear();
    fs->m_remembered_rules = 0;
  }
  return unit->frame_buffer + std::min(c.pos(), c.size());
}

const char *compunit_producer_interface::producer_at(CORE_ADDR) { return nullptr; }

compunit_producer_interface &compunit_producer_hooks() {
  return *installed_interface<compunit_producer_interface>();
}

void dwarf2_frame_apply_quirks(dwarf2_frame_state *fs, const dwarf2_fde *fde) {
  const char *producer = compunit_producer_hooks().producer_at(fs->location);
  if (parse_producer(producer).front_end != producer_front_end::arm_realview) return;
  const dwarf2_cie *cie = fde->cie;
  if (cie->version == 1) {
    fs->armcc_scaled_cfa_offsets = true;
    fs->armcc_reversed_cfa_offsets = true;
    return;
  }
  if (cie->version == 3) {
    std::string_view aug = cie->augmentation != nullptr ? cie->augmentation : "";
    bool plus = aug.starts_with("armcc") && aug.substr(5).find('+') != std::string_view::npos;
    if (!plus) fs->armcc_reversed_cfa_offsets = true;
  }
}

bool fetch_cfa_rule_for_pc(zekarch *arch, CORE_ADDR pc, int *regnum_out, LONGEST *offset_out,
                           CORE_ADDR *text_offset_out, const uint8_t **cfa_start_out,
                           const uint8_t **cfa_end_out) {
  CORE_ADDR start = pc, text_offset = 0;
  dwarf2_fde *fde = dwarf2_frame_find_fde(&start, &text_offset);
  if (fde == nullptr) raise_error("Could not compute CFA; needed to translate this expression");
  dwarf2_frame_state fs(start, fde->cie);
  dwarf2_frame_apply_quirks(&fs, fde);
  run_cfa_program(fde, fde->cie->initial_instructions, fde->cie->entry_end, arch, pc, &fs,
                  text_offset);
  fs.set_initial();
  run_cfa_program(fde, fde->instructions, fde->entry_end, arch, pc, &fs, text_offset);
  switch (fs.cfa_kind()) {
    case CFA_RULE_REG_OFFSET:
      *regnum_out = dwarf_register_to_regnum_strict(arch, fs.cfa_register());
      *offset_out = fs.armcc_reversed_cfa_offsets ? -fs.cfa_offset() : fs.cfa_offset();
      return true;
    case CFA_RULE_EXPRESSION:
      *text_offset_out = text_offset;
      *cfa_start_out = fs.cfa_expression();
      *cfa_end_out = fs.cfa_expression() + fs.cfa_register();
      return false;
    default:
      raise_error("Could not compute CFA; the call-frame information never defines it");
  }
}

CORE_ADDR dwarf2_frame_canonical_address(frame_info *frame) {
  // No record target of this build unwinds frames of its own, so the
  // branch-trace frames never reach here.
  while (get_frame_type(frame) == INLINE_FRAME) frame = get_prev_frame_always(frame);
  if (get_frame_unwind_stop_reason(frame) == UNWIND_UNAVAILABLE)
    raise_error_with_code(
        ERRCODE_UNAVAILABLE,
        "can't compute CFA for this frame: required registers or memory are unavailable");
  frame_id id = get_frame_id(frame);
  if (id.stack_status != FID_STACK_VALID)
    raise_error_with_code(ERRCODE_UNAVAILABLE,
                          "can't compute CFA for this frame: frame base not available");
  return id.stack_addr;
}
