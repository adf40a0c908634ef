// Call-frame information of .debug_frame and .eh_frame: the raw listing of
// CIEs, FDEs and their instructions, or the interpreted register-rule table.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/elf_support.h"
#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "vof/dwarf/cfi.h"

namespace {

constexpr int16_t rule_unreferenced = -1, rule_undefined = 7, rule_same = 8, rule_register = 9,
                  rule_expression = 0x10, rule_val_offset = 0x14, rule_val_expression = 0x16,
                  rule_offset = 0x80;

struct frame_record {
  size_t entry_start = 0;
  std::vector<int16_t> rules{rule_unreferenced};
  std::vector<int32_t> values{0};
  std::string_view augmentation;
  uint32_t code_alignment = 0;
  int32_t data_alignment = 0;
  uint64_t location = 0;
  uint64_t address_range = 0;
  int cfa_register = 0;
  int64_t cfa_offset = 0;
  unsigned return_column = 0;
  unsigned pointer_encoding = 0;
  bool cfa_is_expression = false;
  unsigned address_size = 0;
  unsigned segment_size = 0;
  int version = 0;
  std::vector<uint8_t> aug_data;
  size_t instructions = 0;
  unsigned count() const { return static_cast<unsigned>(rules.size()); }
};

struct saved_row {
  int cfa_register;
  int64_t cfa_offset;
  unsigned return_column;
  bool cfa_is_expression;
  std::vector<int16_t> rules;
  std::vector<int32_t> values;
};

int ensure_frame_columns(frame_record &f, uint64_t reg) {
  if (reg < f.count()) return 0;
  if (dwarf_register_count != 0 && reg > dwarf_register_count) return -1;
  uint64_t n = reg + 1;
  if (n == 0 || n > 1024) {
    if (n != 0) error("Unfeasibly large register number: %u\n", static_cast<unsigned>(reg));
    f.rules.clear();
    f.values.clear();
    return -1;
  }
  f.rules.resize(size_t(n), rule_unreferenced);
  f.values.resize(size_t(n), 0);
  return 1;
}

// Factored offsets from the file may overflow; they wrap as the machine would.
int64_t times(uint64_t n, int64_t factor) {
  return static_cast<int64_t>(n * static_cast<uint64_t>(factor));
}

const char *hexa(uint64_t v, unsigned bytes) { return dwarf_value_text('x', v, bytes); }

// Reads a CIE body; null after a warning.
std::unique_ptr<frame_record> read_cie_header(vof_cursor &r) {
  auto cie = std::make_unique<frame_record>();
  cie->version = r.field_u8();
  std::string_view aug = r.string_field();
  if (r.pos() + aug.size() >= r.size()) {
    warn("No terminator for augmentation name\n");
    return nullptr;
  }
  cie->augmentation = aug;
  r.step(aug.size() + 1);
  if (aug == "eh") r.step(eh_address_size);
  if (cie->version >= 4) {
    cie->address_size = r.field_u8();
    if (cie->address_size == 0 || cie->address_size > 8) {
      warn("Invalid pointer size (%d) in CIE data\n", cie->address_size);
      return nullptr;
    }
    cie->segment_size = r.field_u8();
    if (cie->segment_size > 8 || cie->segment_size + cie->address_size > 8) {
      warn("Invalid segment size (%d) in CIE data\n", cie->segment_size);
      return nullptr;
    }
    eh_address_size = cie->address_size;
  } else {
    cie->address_size = eh_address_size;
    cie->segment_size = 0;
  }
  cie->code_alignment = static_cast<uint32_t>(r.uleb_field());
  cie->data_alignment = static_cast<int32_t>(r.sleb_field());
  cie->return_column = static_cast<unsigned>(cie->version == 1 ? r.field_u8() : r.uleb_field());
  if (!aug.empty() && aug[0] == 'z') {
    uint64_t len = r.uleb_field();
    if (r.pos() > r.size() || len > r.size() - r.pos()) {
      warn("Augmentation data too long: 0x%" PRIx64 "\n", len);
      return nullptr;
    }
    vof_cursor data = r.at(r.pos(), r.pos() + size_t(len));
    for (size_t i = 0; i < len; ++i)
      cie->aug_data.push_back(static_cast<uint8_t>(r.at(r.pos() + i, r.size()).peek_field(1)));
    for (size_t i = 1; i < aug.size() && data.more(); ++i) {
      char c = aug[i];
      if (c == 'L') {
        data.step(1);
      } else if (c == 'P') {
        unsigned enc = data.field_u8();
        data.step(encoded_value_size(enc));
      } else if (c == 'R') {
        cie->pointer_encoding = data.field_u8();
      } else if (c != 'S') {
        break;
      }
    }
    r.step(len);
  }
  cie->instructions = r.pos();
  return cie;
}

void print_frame_row(const frame_record &f, bool &heading, unsigned &widest) {
  if (f.count() > widest) widest = f.count();
  std::string line;
  char buf[64];
  if (heading) {
    heading = false;
    std::snprintf(buf, sizeof buf, "%-*s CFA      ", 2 * eh_address_size, "   LOC");
    line = buf;
    for (unsigned r = 0; r < widest && r < f.count(); ++r) {
      if (f.rules[r] == rule_unreferenced) continue;
      if (r == f.return_column)
        line += "ra      ";
      else {
        std::snprintf(buf, sizeof buf, "%-5s ", dwarf_register_name(r, true));
        line += buf;
      }
    }
    line += "\n";
  }
  line += dwarf_value_text('x', f.location, eh_address_size);
  line += ' ';
  std::string cfa;
  if (f.cfa_is_expression)
    cfa = "exp";
  else {
    std::snprintf(buf, sizeof buf, "%s%+d", dwarf_register_name(f.cfa_register, true),
                  static_cast<int>(f.cfa_offset));
    cfa = buf;
  }
  std::snprintf(buf, sizeof buf, "%-8s ", cfa.c_str());
  line += buf;
  for (unsigned r = 0; r < f.count(); ++r) {
    std::string cell;
    switch (f.rules[r]) {
      case rule_unreferenced:
        continue;
      case rule_undefined:
        cell = "u";
        break;
      case rule_same:
        cell = "s";
        break;
      case rule_offset:
        std::snprintf(buf, sizeof buf, "c%+d", f.values[r]);
        cell = buf;
        break;
      case rule_val_offset:
        std::snprintf(buf, sizeof buf, "v%+d", f.values[r]);
        cell = buf;
        break;
      case rule_register:
        cell = dwarf_register_name(static_cast<uint32_t>(f.values[r]), false);
        break;
      case rule_expression:
        cell = "exp";
        break;
      case rule_val_expression:
        cell = "vexp";
        break;
      default:
        cell = "n/a";
        break;
    }
    std::snprintf(buf, sizeof buf, "%-5s ", cell.c_str());
    line += buf;
  }
  line += "\n";
  std::fputs(line.c_str(), stdout);
}

bool names_register(unsigned op) {
  switch (op) {
    case DW_CFA_offset_extended:
    case DW_CFA_val_offset:
    case DW_CFA_restore_extended:
    case DW_CFA_undefined:
    case DW_CFA_same_value:
    case DW_CFA_register:
    case DW_CFA_expression:
    case DW_CFA_val_expression:
    case DW_CFA_offset_extended_sf:
    case DW_CFA_val_offset_sf:
    case DW_CFA_GNU_negative_offset_extended:
      return true;
    default:
      return false;
  }
}

// Sizes the columns before the rules are shown: every register an
// instruction names gets one, operands are stepped over by their shapes.
void first_pass(vof_cursor r, frame_record &fc, unsigned encoded_size) {
  while (r.more()) {
    unsigned op = r.field_u8();
    if ((op & DW_CFA_high_mask) == DW_CFA_advance_loc) continue;
    bool packed = (op & DW_CFA_high_mask) != 0;
    bool named = packed || names_register(op);
    uint64_t reg = packed ? op & DW_CFA_low_operand_mask : 0;
    dwarf_cfa_shape shape = dwarf_cfa_shape_of(static_cast<uint8_t>(op));
    const dwarf_cfa_operand operands[2] = {shape.first, shape.second};
    for (unsigned i = 0; i < 2; ++i) {
      switch (operands[i]) {
        case dwarf_cfa_operand::none:
          break;
        case dwarf_cfa_operand::uleb:
        case dwarf_cfa_operand::sleb: {
          uint64_t v = r.uleb_field();
          if (i == 0 && named && !packed) reg = v;
          break;
        }
        case dwarf_cfa_operand::u8:
          r.step(1);
          break;
        case dwarf_cfa_operand::u16:
          r.step(2);
          break;
        case dwarf_cfa_operand::u32:
          r.step(4);
          break;
        case dwarf_cfa_operand::u64:
          r.step(8);
          break;
        case dwarf_cfa_operand::address:
          r.step(encoded_size);
          break;
        case dwarf_cfa_operand::block: {
          uint64_t len = r.uleb_field();
          if (len > r.left()) {
            if (op == DW_CFA_def_cfa_expression)
              warn("Corrupt CFA_def expression value: %" PRIu64 "\n", len);
            else
              warn("Corrupt CFA expression value: %" PRIu64 "\n", len);
            return;
          }
          r.step(len);
          break;
        }
      }
    }
    if (named && ensure_frame_columns(fc, reg) >= 0) fc.rules[size_t(reg)] = rule_undefined;
  }
}

struct frame_context {
  const dwarf_loaded_section *sec;
  vof_cursor whole;
  bool interp;
  unsigned encoded_size;
  unsigned *max_columns;
  std::vector<saved_row> *remembered;
};

void second_pass(frame_context &cx, vof_cursor r, frame_record &fc, const frame_record &cie) {
  bool heading = true;
  bool raw = !cx.interp;
  unsigned asz = fc.address_size ? fc.address_size : eh_address_size;
  auto reg_ok = [&](uint64_t reg) { return reg < fc.count(); };
  auto prefix = [&](bool ok) { return ok ? "" : "bad register: "; };
  auto set_rule = [&](uint64_t reg, int16_t rule, int64_t value) {
    fc.rules[size_t(reg)] = rule;
    fc.values[size_t(reg)] = static_cast<int32_t>(value);
  };
  while (r.more()) {
    unsigned op = r.field_u8();
    if ((op & DW_CFA_high_mask) == DW_CFA_advance_loc) {
      uint64_t delta = (op & 0x3f) * uint64_t{fc.code_alignment};
      if (cx.interp) print_frame_row(fc, heading, *cx.max_columns);
      fc.location += delta;
      if (raw)
        std::printf("  DW_CFA_advance_loc: %d to %s\n", static_cast<int>(delta),
                    hexa(fc.location, asz));
      continue;
    }
    if ((op & DW_CFA_high_mask) == DW_CFA_offset) {
      unsigned reg = op & 0x3f;
      int64_t off = times(r.uleb_field(), fc.data_alignment);
      bool ok = reg_ok(reg);
      if (!ok || raw)
        std::printf("  DW_CFA_offset: %s%s at cfa%+ld\n", prefix(ok),
                    dwarf_register_name(reg, false), static_cast<long>(off));
      if (ok) set_rule(reg, rule_offset, off);
      continue;
    }
    if ((op & DW_CFA_high_mask) == DW_CFA_restore) {
      unsigned reg = op & 0x3f;
      bool ok = reg_ok(reg) && reg < cie.count();
      if (!ok || raw)
        std::printf("  DW_CFA_restore: %s%s\n", prefix(ok), dwarf_register_name(reg, false));
      if (ok) {
        int16_t rule = cie.rules[reg];
        if (cx.interp && rule == rule_unreferenced) rule = rule_undefined;
        set_rule(reg, rule, cie.values[reg]);
      }
      continue;
    }
    switch (op) {
      case DW_CFA_nop:
        if (raw) std::printf("  DW_CFA_nop\n");
        break;
      case DW_CFA_set_loc: {
        vof_cursor e = r;
        uint64_t v = read_encoded_value(e, fc.pointer_encoding, cx.sec);
        r.set_pos(e.pos());
        if (cx.interp) print_frame_row(fc, heading, *cx.max_columns);
        fc.location = v;
        if (raw) std::printf("  DW_CFA_set_loc: %s\n", hexa(v, asz));
        break;
      }
      case DW_CFA_advance_loc1:
      case DW_CFA_advance_loc2:
      case DW_CFA_advance_loc4:
      case DW_CFA_MIPS_advance_loc8: {
        unsigned n = op == DW_CFA_advance_loc1   ? 1
                     : op == DW_CFA_advance_loc2 ? 2
                     : op == DW_CFA_advance_loc4 ? 4
                                                 : 8;
        uint64_t v = (op == DW_CFA_advance_loc1 ? r.at(r.pos(), r.whole()) : r).peek_field(n);
        r.step(n);
        uint64_t delta = v * fc.code_alignment;
        if (cx.interp) print_frame_row(fc, heading, *cx.max_columns);
        fc.location += delta;
        const char *name = dwarf_cfa_name(op);
        if (raw)
          std::printf("  %s: %ld to %s\n", name, static_cast<long>(delta), hexa(fc.location, asz));
        break;
      }
      case DW_CFA_offset_extended:
      case DW_CFA_val_offset:
      case DW_CFA_offset_extended_sf:
      case DW_CFA_val_offset_sf:
      case DW_CFA_GNU_negative_offset_extended: {
        uint64_t reg = r.uleb_field();
        bool sf = op == DW_CFA_offset_extended_sf || op == DW_CFA_val_offset_sf;
        int64_t n = sf ? r.sleb_field() : static_cast<int64_t>(r.uleb_field());
        int64_t off = times(op == DW_CFA_GNU_negative_offset_extended ? 0 - static_cast<uint64_t>(n)
                                                                      : static_cast<uint64_t>(n),
                            fc.data_alignment);
        bool ok = (sf || op == DW_CFA_GNU_negative_offset_extended)
                      ? ensure_frame_columns(fc, reg) >= 0
                      : reg_ok(reg);
        const char *name = dwarf_cfa_name(op);
        if (!ok || raw)
          std::printf("  %s: %s%s at cfa%+ld\n", name, prefix(ok), dwarf_register_name(reg, false),
                      static_cast<long>(off));
        if (ok)
          set_rule(reg,
                   (op == DW_CFA_val_offset || op == DW_CFA_val_offset_sf) ? rule_val_offset
                                                                           : rule_offset,
                   off);
        break;
      }
      case DW_CFA_restore_extended:
      case DW_CFA_undefined:
      case DW_CFA_same_value: {
        uint64_t reg = r.uleb_field();
        bool ok = reg_ok(reg) && (op != DW_CFA_restore_extended || reg < cie.count());
        const char *name = dwarf_cfa_name(op);
        if (!ok || raw)
          std::printf("  %s: %s%s\n", name, prefix(ok), dwarf_register_name(reg, false));
        if (ok) {
          if (op == DW_CFA_restore_extended)
            set_rule(reg, cie.rules[size_t(reg)], cie.values[size_t(reg)]);
          else
            set_rule(reg, op == DW_CFA_undefined ? rule_undefined : rule_same, 0);
        }
        break;
      }
      case DW_CFA_register: {
        uint64_t reg = r.uleb_field();
        uint64_t reg2 = r.uleb_field();
        bool ok = reg_ok(reg);
        if (!ok || raw) {
          std::printf("  DW_CFA_register: %s%s in ", prefix(ok), dwarf_register_name(reg, false));
          std::printf("%s\n", dwarf_register_name(reg2, false));
        }
        if (ok) set_rule(reg, rule_register, static_cast<int64_t>(reg2));
        break;
      }
      case DW_CFA_remember_state:
        if (raw) std::printf("  DW_CFA_remember_state\n");
        // Each push is paid for by a byte of the entry, so the stack is bounded.
        cx.remembered->push_back({fc.cfa_register, fc.cfa_offset, fc.return_column,
                                  fc.cfa_is_expression, fc.rules, fc.values});
        break;
      case DW_CFA_restore_state:
        if (raw) std::printf("  DW_CFA_restore_state\n");
        if (cx.remembered->empty()) {
          if (cx.interp) std::printf("Mismatched DW_CFA_restore_state\n");
        } else {
          saved_row &s = cx.remembered->back();
          fc.cfa_register = s.cfa_register;
          fc.cfa_offset = s.cfa_offset;
          fc.return_column = s.return_column;
          fc.cfa_is_expression = s.cfa_is_expression;
          fc.rules = std::move(s.rules);
          fc.values = std::move(s.values);
          cx.remembered->pop_back();
        }
        break;
      case DW_CFA_def_cfa:
      case DW_CFA_def_cfa_sf: {
        uint64_t reg = r.uleb_field();
        int64_t n = op == DW_CFA_def_cfa
                        ? static_cast<int64_t>(r.uleb_field())
                        : times(static_cast<uint64_t>(r.sleb_field()), fc.data_alignment);
        fc.cfa_register = static_cast<int>(reg);
        fc.cfa_offset = n;
        fc.cfa_is_expression = false;
        if (raw)
          std::printf("  %s: %s ofs %d\n", dwarf_cfa_name(op), dwarf_register_name(reg, false),
                      static_cast<int>(n));
        break;
      }
      case DW_CFA_def_cfa_register: {
        uint64_t reg = r.uleb_field();
        fc.cfa_register = static_cast<int>(reg);
        fc.cfa_is_expression = false;
        if (raw) std::printf("  DW_CFA_def_cfa_register: %s\n", dwarf_register_name(reg, false));
        break;
      }
      case DW_CFA_def_cfa_offset:
      case DW_CFA_def_cfa_offset_sf: {
        int64_t n = op == DW_CFA_def_cfa_offset
                        ? static_cast<int64_t>(r.uleb_field())
                        : times(static_cast<uint64_t>(r.sleb_field()), fc.data_alignment);
        fc.cfa_offset = n;
        if (raw) std::printf("  %s: %d\n", dwarf_cfa_name(op), static_cast<int>(n));
        break;
      }
      case DW_CFA_def_cfa_expression: {
        uint64_t len = r.uleb_field();
        if (!r.more() || len > r.left()) {
          std::printf("  DW_CFA_def_cfa_expression: <corrupt len %" PRIu64 ">\n", len);
          break;
        }
        if (raw) {
          std::printf("  DW_CFA_def_cfa_expression (");
          show_location_expression(cx.whole, r.pos(), eh_address_size, 0, -1, len, 0, cx.sec);
          std::printf(")\n");
        }
        fc.cfa_is_expression = true;
        r.step(len);
        break;
      }
      case DW_CFA_expression:
      case DW_CFA_val_expression: {
        uint64_t reg = r.uleb_field();
        uint64_t len = r.uleb_field();
        const char *name = dwarf_cfa_name(op);
        if (!r.more() || len > r.left()) {
          std::printf("  %s: <corrupt len %" PRIu64 ">\n", name, len);
          break;
        }
        bool ok = reg_ok(reg);
        if (!ok || raw) {
          std::printf("  %s: %s%s (", name, prefix(ok), dwarf_register_name(reg, false));
          show_location_expression(cx.whole, r.pos(), eh_address_size, 0, -1, len, 0, cx.sec);
          std::printf(")\n");
        }
        if (ok) set_rule(reg, op == DW_CFA_expression ? rule_expression : rule_val_expression, 0);
        r.step(len);
        break;
      }
      case DW_CFA_GNU_window_save:
        if (raw) std::printf("  DW_CFA_GNU_window_save\n");
        break;
      case DW_CFA_GNU_args_size: {
        uint64_t n = r.uleb_field();
        if (raw) std::printf("  DW_CFA_GNU_args_size: %ld\n", static_cast<long>(n));
        break;
      }
      default:
        if (op >= 0x1c && op <= 0x3f)
          std::printf("  DW_CFA_??? (User defined call frame op: %#x)\n", op);
        else
          warn("Unsupported or unknown Dwarf Call Frame Instruction number: %#x\n", op);
        r.set_pos(r.size());
        break;
    }
  }
  if (cx.interp) print_frame_row(fc, heading, *cx.max_columns);
}

void print_aug_data(const std::vector<uint8_t> &data) {
  std::string line = "  Augmentation data:    ";
  char buf[8];
  for (uint8_t b : data) {
    std::snprintf(buf, sizeof buf, " %02x", b);
    line += buf;
  }
  line += "\n";
  std::fputs(line.c_str(), stdout);
}

}  // namespace

int show_frame_section(dwarf_loaded_section *sec, void *) {
  const bool is_eh = sec->name != nullptr && std::strcmp(sec->name, ".eh_frame") == 0;
  const unsigned saved_size = eh_address_size;
  std::printf("Contents of the %s section:\n", sec->name);
  vof_cursor whole = dwarf_cursor(*sec);
  std::vector<std::unique_ptr<frame_record>> cies, forward_cies;
  std::vector<saved_row> remembered;
  unsigned max_columns = 0;
  frame_context cx{sec, whole, dwarf_show_frames_interpreted != 0, 0, &max_columns, &remembered};
  vof_cursor r = whole;
  while (r.more()) {
    size_t start = r.pos();
    uint64_t length = r.field(4);
    if (length == 0) {
      std::printf("\n%08zx ZERO terminator\n\n", start);
      while (r.more() && r.peek_field(1) == 0) r.step(1);
      continue;
    }
    unsigned offset_size = 4, initial = 4;
    if (length == 0xffffffff) {
      length = r.field(8);
      offset_size = 8;
      initial = 12;
    }
    size_t entry_end;
    uint64_t room = r.whole() - start;
    if (length > room || initial > room - length || r.pos() > r.whole()) {
      warn("Invalid length 0x%s in FDE at %#08zx\n", hexa(length, offset_size), start);
      entry_end = r.whole();
    } else {
      entry_end = start + initial + size_t(length);
    }
    size_t id_pos = r.pos();
    uint64_t id = r.field(offset_size);
    uint64_t cie_mark = offset_size == 8 ? ~uint64_t{0} : 0xffffffff;
    bool is_cie = is_eh ? id == 0 : id == cie_mark;
    vof_cursor body = r.at(r.pos(), entry_end);
    if (is_cie) {
      if (!body.more()) break;
      auto cie = read_cie_header(body);
      if (!cie) break;
      cie->entry_start = start;
      unsigned want = max_columns ? max_columns - 1 : 0;
      if (ensure_frame_columns(*cie, std::max(want, cie->return_column)) < 0) break;
      frame_record &c = *cie;
      cx.encoded_size = c.pointer_encoding ? encoded_value_size(c.pointer_encoding) : saved_size;
      std::printf("\n%08zx ", start);
      print_dwarf_value(length, c.address_size);
      print_dwarf_value(id, offset_size);
      if (cx.interp) {
        std::printf("CIE \"%.*s\" cf=%d df=%d ra=%d\n", static_cast<int>(c.augmentation.size()),
                    c.augmentation.data(), static_cast<int>(c.code_alignment), c.data_alignment,
                    static_cast<int>(c.return_column));
      } else {
        std::printf("CIE\n");
        std::printf("  Version:               %d\n", c.version);
        std::printf("  Augmentation:          \"%.*s\"\n", static_cast<int>(c.augmentation.size()),
                    c.augmentation.data());
        if (c.version >= 4) {
          std::printf("  Pointer Size:          %u\n", c.address_size);
          std::printf("  Segment Size:          %u\n", c.segment_size);
        }
        std::printf("  Code alignment factor: %u\n", c.code_alignment);
        std::printf("  Data alignment factor: %d\n", c.data_alignment);
        std::printf("  Return address column: %d\n", static_cast<int>(c.return_column));
        if (!c.aug_data.empty()) print_aug_data(c.aug_data);
        std::printf("\n");
      }
      vof_cursor ins = whole.at(body.pos(), entry_end);
      // The initial instructions shape the CIE that its FDEs copy.
      first_pass(ins, c, cx.encoded_size);
      frame_record initial_rules = c;
      second_pass(cx, ins, c, initial_rules);
      cies.push_back(std::move(cie));
    } else {
      uint64_t cie_pos = is_eh ? uint64_t(id_pos + offset_size) - 4 -
                                     uint64_t(r.at(id_pos, r.whole()).sfield(offset_size))
                               : id;
      const frame_record *cie = nullptr;
      if (cie_pos <= start) {
        for (const auto &c : cies)
          if (c->entry_start == cie_pos) cie = c.get();
      } else {
        for (const auto &c : forward_cies)
          if (c->entry_start == cie_pos) cie = c.get();
        if (cie == nullptr && cie_pos < r.whole()) {
          vof_cursor f = whole.at(size_t(cie_pos), r.whole());
          uint64_t flen = f.field(4);
          unsigned fsize = 4;
          if (flen == 0xffffffff) {
            flen = f.field(8);
            fsize = 8;
          }
          uint64_t fid = f.field(fsize);
          bool f_is_cie = is_eh ? fid == 0 : fid == (fsize == 8 ? ~uint64_t{0} : 0xffffffff);
          if (flen != 0 && f_is_cie) {
            size_t fend = flen > f.whole() - std::min(f.pos(), f.whole())
                              ? f.whole()
                              : f.pos() - fsize + size_t(flen);
            vof_cursor fb = whole.at(f.pos(), fend);
            auto fc = read_cie_header(fb);
            if (!fc) {
              warn("Failed to read CIE information\n");
              break;
            }
            fc->entry_start = size_t(cie_pos);
            unsigned want = max_columns ? max_columns - 1 : 0;
            if (ensure_frame_columns(*fc, std::max(want, fc->return_column)) < 0) {
              warn("Invalid max register\n");
              break;
            }
            cie = fc.get();
            forward_cies.push_back(std::move(fc));
          }
        }
      }
      frame_record fde;
      frame_record self;
      if (cie == nullptr) {
        warn("Invalid CIE pointer 0x%s in FDE at %#08zx\n", hexa(id, offset_size), start);
        self.address_size = eh_address_size;
        cie = &self;
      } else {
        fde.rules = cie->rules;
        fde.values = cie->values;
        fde.augmentation = cie->augmentation;
        fde.address_size = cie->address_size;
        eh_address_size = cie->address_size;
        fde.segment_size = cie->segment_size;
        fde.code_alignment = cie->code_alignment;
        fde.data_alignment = cie->data_alignment;
        fde.cfa_register = cie->cfa_register;
        fde.cfa_offset = cie->cfa_offset;
        fde.return_column = cie->return_column;
        fde.pointer_encoding = cie->pointer_encoding;
      }
      if (max_columns > 0 && ensure_frame_columns(fde, max_columns - 1) < 0) {
        warn("Invalid max register\n");
        break;
      }
      if (fde.address_size == 0) fde.address_size = eh_address_size;
      cx.encoded_size =
          fde.pointer_encoding ? encoded_value_size(fde.pointer_encoding) : saved_size;
      uint64_t selector = 0;
      if (fde.segment_size != 0) {
        if (fde.segment_size > 8) {
          warn("Probably corrupt segment size: %d - using 4 instead\n", fde.segment_size);
          fde.segment_size = 4;
        }
        selector = body.field(fde.segment_size);
      }
      vof_cursor enc = whole.at(body.pos(), r.whole());
      fde.location = read_encoded_value(enc, fde.pointer_encoding, sec);
      body.set_pos(enc.pos());
      fde.address_range = body.field(cx.encoded_size);
      std::vector<uint8_t> aug;
      if (!cie->augmentation.empty() && cie->augmentation[0] == 'z') {
        uint64_t len = body.uleb_field();
        if (body.pos() >= r.whole() || len >= r.whole() - body.pos() ||
            static_cast<int64_t>(len) < 0) {
          warn("Corrupt augmentation data length: %" PRIx64 "\n", len);
          body.set_pos(r.whole());
        } else {
          for (uint64_t i = 0; i < len; ++i)
            aug.push_back(
                static_cast<uint8_t>(whole.at(body.pos() + size_t(i), r.whole()).peek_field(1)));
          body.step(len);
        }
      }
      unsigned asz = fde.address_size;
      std::printf("\n%08zx %s %s FDE cie=%08zx pc=", start, hexa(length, asz),
                  hexa(id, offset_size), cie == &self ? size_t(0) : cie->entry_start);
      if (fde.segment_size != 0) std::printf("%04" PRIx64 ":", selector);
      std::printf("%s..%s\n", hexa(fde.location, asz), hexa(fde.location + fde.address_range, asz));
      if (!cx.interp && !aug.empty()) {
        print_aug_data(aug);
        std::printf("\n");
      }
      size_t ins_start = body.pos() < entry_end ? body.pos() : entry_end;
      vof_cursor ins = whole.at(ins_start, entry_end);
      first_pass(ins, fde, cx.encoded_size);
      second_pass(cx, ins, fde, *cie);
    }
    eh_address_size = saved_size;
    r.set_pos(entry_end);
  }
  std::printf("\n");
  return 1;
}
