// Call-frame information of .debug_frame and .eh_frame: the raw listing of
// CIEs, FDEs and their instructions, or the interpreted register-rule table.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/elf_support.h"
#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "vof/dwarf/cfi.h"

namespace {

// A CIE or FDE as the display walks it: the CIE's fields (an FDE's copied
// from its CIE) and the current row of the rule table.  A rule left `unset`
// is a register no instruction named: it gets no column.
struct frame_record {
  dwarf_cie_fields cie;
  // An FDE whose CIE is not found keeps these zeros, so the distances and factored offsets listed
  // for it come out as 0.
  uint32_t code_alignment = 0;
  int32_t data_alignment = 0;
  unsigned return_column = 0;
  uint64_t address_range = 0;
  // The rules are indexed by register number. The constructor gives the row one column, so that it
  // does not start out empty.
  dwarf_cfa_row row;
  frame_record() { row.rules.resize(1); }
};

// The record the display keeps of a CIE, with the row its FDEs start from.
frame_record record_of(const dwarf_cie_record &c) {
  frame_record f;
  f.cie = c.fields;
  f.code_alignment = static_cast<uint32_t>(c.fields.code_align);
  f.data_alignment = static_cast<int32_t>(c.fields.data_align);
  f.return_column = static_cast<unsigned>(c.fields.ra_column);
  // For a CIE read in its place this is the row after its initial instructions; for one read ahead
  // it has the columns only.
  f.row = c.row;
  f.row.cfa_is_expression = false;  // an FDE starts from the CIE's register and offset
  return f;
}

// Makes sure `reg` has a column: 0 when it had one, 1 when the row grew, -1 when it is refused.
// Callers test for a negative result before they index the row.
int ensure_frame_columns(dwarf_cfa_row &row, uint64_t reg) {
  if (reg < row.rules.size()) return 0;
  if (dwarf_register_count != 0 && reg > dwarf_register_count) return -1;
  // Register 1023 needs 1024 columns and is the last one accepted. The largest 64-bit number wraps
  // `n` to 0 and is refused without a message.
  uint64_t n = reg + 1;
  if (n == 0 || n > 1024) {
    if (n != 0) error("Unfeasibly large register number: %u\n", static_cast<unsigned>(reg));
    // Dropping the columns makes later registers fail the column test in second_pass until a call
    // here grows the row again.
    row.rules.clear();
    return -1;
  }
  row.rules.resize(size_t(n));
  return 1;
}

const char *hexa(uint64_t v, unsigned bytes) { return dwarf_value_text('x', v, bytes); }

// Reads a CIE body; false after a warning.
bool read_cie_header(vof_cursor &r, frame_record *cie) {
  // A truncated CIE is accepted with the fields as the lenient reader left them; the three
  // statuses that warn are the ones that reject it.
  switch (dwarf_read_cie(r, dwarf_options.eh_address_size, dwarf_reading::lenient, &cie->cie)) {
    case dwarf_cie_status::ok:
    case dwarf_cie_status::truncated:
      break;
    case dwarf_cie_status::no_terminator:
      warn("No terminator for augmentation name\n");
      return false;
    case dwarf_cie_status::bad_address_size:
      warn("Invalid pointer size (%d) in CIE data\n", cie->cie.address_size);
      return false;
    case dwarf_cie_status::bad_segment_size:
      warn("Invalid segment size (%d) in CIE data\n", cie->cie.segment_selector_size);
      return false;
  }
  // From version 4 on the CIE states its own address size, which becomes the current size for the
  // displays; older ones take the current size. This must be settled before the augmentation is
  // read, which needs it. show_frame_section restores the old size before it goes on to the next
  // entry.
  if (cie->cie.version >= 4)
    dwarf_options.eh_address_size = cie->cie.address_size;
  else
    cie->cie.address_size = dwarf_options.eh_address_size;
  cie->code_alignment = static_cast<uint32_t>(cie->cie.code_align);
  cie->data_alignment = static_cast<int32_t>(cie->cie.data_align);
  cie->return_column = static_cast<unsigned>(cie->cie.ra_column);
  std::string_view aug = cie->cie.augmentation;
  uint64_t len = 0;
  // A leading 'z' means that length-prefixed augmentation data follows the header. Without it
  // nothing is read and the instructions start right here.
  if (!aug.empty() && aug[0] == 'z' &&
      !dwarf_read_cie_augmentation(r, cie->cie.address_size, &len, &cie->cie)) {
    warn("Augmentation data too long: 0x%" PRIx64 "\n", len);
    return false;
  }
  return true;
}

// Prints one row of the interpreted table, preceded by the column titles when `heading` is still
// set; it clears the flag, so the titles appear once for each entry.
void print_frame_row(const dwarf_cfa_row &row, unsigned return_column, bool &heading,
                     unsigned &widest) {
  const unsigned count = static_cast<unsigned>(row.rules.size());
  // This maximum lives for the whole section: CIEs and FDEs that come later are given at least as
  // many columns.
  if (count > widest) widest = count;
  std::string line;
  char buf[64];
  if (heading) {
    heading = false;
    std::snprintf(buf, sizeof buf, "%-*s CFA      ", 2 * dwarf_options.eh_address_size, "   LOC");
    line = buf;
    for (unsigned r = 0; r < widest && r < count; ++r) {
      // Unset registers are left out here and in the cells below alike. Both loops must skip the
      // same ones, or titles and cells no longer line up.
      if (row.rules[r].kind == dwarf_cfa_rule::unset) continue;
      if (r == return_column)
        line += "ra      ";
      else {
        std::snprintf(buf, sizeof buf, "%-5s ", dwarf_register_name(r, true));
        line += buf;
      }
    }
    line += "\n";
  }
  line += dwarf_value_text('x', row.location, dwarf_options.eh_address_size);
  line += ' ';
  std::string cfa;
  if (row.cfa_is_expression)
    cfa = "exp";
  else {
    // Register and signed offset are joined, so offset 8 shows as the register's name followed by
    // "+8".
    std::snprintf(buf, sizeof buf, "%s%+d",
                  dwarf_register_name(static_cast<int>(row.cfa_register), true),
                  static_cast<int>(row.cfa_offset));
    cfa = buf;
  }
  std::snprintf(buf, sizeof buf, "%-8s ", cfa.c_str());
  line += buf;
  for (unsigned r = 0; r < count; ++r) {
    const dwarf_cfa_rule &rule = row.rules[r];
    std::string cell;
    switch (rule.kind) {
      // This continues the loop over the registers, so not even padding is added for the column.
      case dwarf_cfa_rule::unset:
        continue;
      case dwarf_cfa_rule::undefined:
        cell = "u";
        break;
      case dwarf_cfa_rule::same_value:
        cell = "s";
        break;
      case dwarf_cfa_rule::offset:
        // The rule's value is printed as it stands, without factoring: -16 shows as "c-16".
        std::snprintf(buf, sizeof buf, "c%+d", static_cast<int32_t>(rule.value));
        cell = buf;
        break;
      case dwarf_cfa_rule::val_offset:
        std::snprintf(buf, sizeof buf, "v%+d", static_cast<int32_t>(rule.value));
        cell = buf;
        break;
      case dwarf_cfa_rule::reg:
        cell = dwarf_register_name(static_cast<uint32_t>(rule.value), false);
        break;
      case dwarf_cfa_rule::expression:
        cell = "exp";
        break;
      case dwarf_cfa_rule::val_expression:
        cell = "vexp";
        break;
    }
    std::snprintf(buf, sizeof buf, "%-5s ", cell.c_str());
    line += buf;
  }
  line += "\n";
  std::fputs(line.c_str(), stdout);
}

// Sizes the columns before the rules are shown: every register an
// instruction names gets one (shown undefined until a rule comes).
void first_pass(vof_cursor r, frame_record &fc, unsigned encoded_size) {
  // The cursor is a copy, so second_pass can decode the same instructions again from the start.
  while (r.more()) {
    dwarf_cfa_insn in;
    switch (dwarf_decode_cfa(r, 0, dwarf_reading::lenient, &in)) {
      case dwarf_cfa_status::no_address:
        // The address of DW_CFA_set_loc is encoded as the CIE says and the decoder leaves it
        // unread; its bytes must be stepped over, or they would be taken for instructions.
        r.step(encoded_size);
        continue;
      case dwarf_cfa_status::bad_block:
        if (in.opcode == DW_CFA_def_cfa_expression)
          warn("Corrupt CFA_def expression value: %" PRIu64 "\n", in.block_length);
        else
          warn("Corrupt CFA expression value: %" PRIu64 "\n", in.block_length);
        // The next instruction cannot be found after a corrupt block, so the pass ends; columns
        // made so far stay.
        return;
      default:
        break;
    }
    // Instructions that name no register change nothing here. When a column is refused the
    // instruction is passed over, and second_pass then reports it as a bad register.
    uint64_t reg;
    if (dwarf_cfa_rule_register(in, &reg) && ensure_frame_columns(fc.row, reg) >= 0)
      fc.row.rules[size_t(reg)].kind = dwarf_cfa_rule::undefined;
  }
}

// Holds what the passes share during one call of show_frame_section. The pointers refer to that
// function's locals and own nothing.
struct frame_context {
  const dwarf_loaded_section *sec;
  vof_cursor whole;
  bool interp;
  unsigned *max_columns;
  dwarf_cfi_section *section;
  // Must be pushed and popped together with the section's remembered rows, so that both stacks
  // keep the same height.
  std::vector<unsigned> *remembered_ra;  // beside the section's remembered rows
};

void show_expression(const frame_context &cx, size_t at, uint64_t length) {
  // Version -1 says that the expression comes from frame info, with no unit behind it, hence the
  // zero offset size and unit offset. The DW_OP_fbreg result has no use here.
  show_location_expression(cx.whole, at, dwarf_options.eh_address_size, 0, -1, length, 0, cx.sec);
}

// The rules of one entry through the row machine `m`, listed raw or as the
// table.  A register past the columns is a bad one; a restore goes back to
// the machine's initial row (the CIE's); the remember_state stack is the
// section's and carries the return column along.
void second_pass(frame_context &cx, vof_cursor r, frame_record &fc, dwarf_cfa_machine &m) {
  bool heading = true;
  bool raw = !cx.interp;
  unsigned asz = fc.cie.address_size ? fc.cie.address_size : dwarf_options.eh_address_size;
  dwarf_cfa_row &row = m.row;
  // Looks at the row as it is at the moment of the call, so columns added during the pass count.
  auto reg_ok = [&](uint64_t reg) { return reg < row.rules.size(); };
  auto prefix = [&](bool ok) { return ok ? "" : "bad register: "; };
  auto show_row = [&] {
    if (cx.interp) print_frame_row(row, fc.return_column, heading, *cx.max_columns);
  };
  auto factored = [&](uint64_t n) {
    // Multiplies as unsigned numbers, which wrap, where a signed overflow would be undefined: 2
    // times -8 still comes out as -16.
    return static_cast<int64_t>(n * static_cast<uint64_t>(int64_t{fc.data_alignment}));
  };
  while (r.more()) {
    // Kept for DW_CFA_advance_loc1, which reads its operand again from the byte after the opcode.
    size_t op_at = r.pos();
    dwarf_cfa_insn in;
    dwarf_cfa_status status = dwarf_decode_cfa(r, 0, dwarf_reading::lenient, &in);
    const unsigned op = in.opcode;
    if (status == dwarf_cfa_status::unknown_opcode) {
      if (op >= 0x1c && op <= 0x3f)
        std::printf("  DW_CFA_??? (User defined call frame op: %#x)\n", op);
      else
        warn("Unsupported or unknown Dwarf Call Frame Instruction number: %#x\n", op);
      // The operand length of an unknown instruction cannot be told, so the rest of the entry is
      // skipped; in the table the row reached so far is still printed after the loop.
      r.set_pos(r.size());
      continue;
    }
    const char *name = dwarf_cfa_name(op);
    switch (op) {
      case DW_CFA_advance_loc: {
        uint64_t delta = in.low * uint64_t{fc.code_alignment};
        // The row must be printed before the machine moves on, since it describes the code up to
        // the new location: with code alignment 1 and an advance of 4, the row for 0x1000 is
        // printed and the location then becomes 0x1004.
        show_row();
        static_cast<void>(m.apply(in));
        if (raw)
          std::printf("  DW_CFA_advance_loc: %d to %s\n", static_cast<int>(delta),
                      hexa(row.location, asz));
        break;
      }
      case DW_CFA_offset: {
        // The operand counts units of the data alignment: 2 with alignment -8 is shown as cfa-16.
        int64_t off = factored(in.operand[0]);
        bool ok = reg_ok(in.low);
        // A bad register is reported in the table listing too, where a valid instruction prints
        // nothing; the rule itself is then not applied.
        if (!ok || raw)
          std::printf("  DW_CFA_offset: %s%s at cfa%+ld\n", prefix(ok),
                      dwarf_register_name(in.low, false), static_cast<long>(off));
        if (ok) static_cast<void>(m.apply(in));
        break;
      }
      case DW_CFA_restore: {
        unsigned reg = in.low;
        // The register needs a column in the initial row as well, because that is where its rule
        // is taken from.
        bool ok = reg_ok(reg) && reg < m.initial().rules.size();
        if (!ok || raw)
          std::printf("  DW_CFA_restore: %s%s\n", prefix(ok), dwarf_register_name(reg, false));
        if (ok) {
          static_cast<void>(m.apply(in));
          // If the initial row had no rule, the restore leaves the register unset, and its cell
          // would vanish from the following rows and shift the others. Marking it undefined keeps
          // the column under its title.
          if (cx.interp && row.rules[reg].kind == dwarf_cfa_rule::unset)
            row.rules[reg].kind = dwarf_cfa_rule::undefined;
        }
        break;
      }
      case DW_CFA_nop:
        if (raw) std::printf("  DW_CFA_nop\n");
        break;
      case DW_CFA_set_loc: {
        vof_cursor e = r;
        // The decoder left the address unread, so it is decoded here and stored as the operand
        // before the machine applies the instruction.
        in.operand[0] = read_encoded_value(e, fc.cie.fde_encoding, cx.sec);
        r.set_pos(e.pos());
        show_row();
        static_cast<void>(m.apply(in));
        if (raw) std::printf("  DW_CFA_set_loc: %s\n", hexa(in.operand[0], asz));
        break;
      }
      case DW_CFA_advance_loc1:
      case DW_CFA_advance_loc2:
      case DW_CFA_advance_loc4:
      case DW_CFA_MIPS_advance_loc8: {
        // A one-byte advance cut off at the entry's end takes the next byte.
        if (op == DW_CFA_advance_loc1) in.operand[0] = r.at(op_at + 1, r.whole()).peek_field(1);
        uint64_t delta = in.operand[0] * fc.code_alignment;
        show_row();
        static_cast<void>(m.apply(in));
        if (raw)
          std::printf("  %s: %ld to %s\n", name, static_cast<long>(delta), hexa(row.location, asz));
        break;
      }
      case DW_CFA_offset_extended:
      case DW_CFA_val_offset:
      case DW_CFA_offset_extended_sf:
      case DW_CFA_val_offset_sf:
      case DW_CFA_GNU_negative_offset_extended: {
        uint64_t reg = in.operand[0];
        bool negative = op == DW_CFA_GNU_negative_offset_extended;
        // The negative form subtracts: its operand is negated before factoring, so 2 with data
        // alignment -8 gives +16.
        int64_t off = factored(negative ? 0 - in.operand[1] : in.operand[1]);
        // The signed and negative forms may add a column here; the other two accept only registers
        // that already have one.
        bool ok = (op == DW_CFA_offset_extended_sf || op == DW_CFA_val_offset_sf || negative)
                      ? ensure_frame_columns(row, reg) >= 0
                      : reg_ok(reg);
        if (!ok || raw)
          std::printf("  %s: %s%s at cfa%+ld\n", name, prefix(ok), dwarf_register_name(reg, false),
                      static_cast<long>(off));
        if (ok) static_cast<void>(m.apply(in));
        break;
      }
      case DW_CFA_restore_extended:
      case DW_CFA_undefined:
      case DW_CFA_same_value: {
        uint64_t reg = in.operand[0];
        // Only the restore looks at the initial row, so the other two need just a column in the
        // current one.
        bool ok = reg_ok(reg) && (op != DW_CFA_restore_extended || reg < m.initial().rules.size());
        if (!ok || raw)
          std::printf("  %s: %s%s\n", name, prefix(ok), dwarf_register_name(reg, false));
        if (ok) static_cast<void>(m.apply(in));
        break;
      }
      case DW_CFA_register: {
        uint64_t reg = in.operand[0];
        bool ok = reg_ok(reg);
        if (!ok || raw) {
          std::printf("  DW_CFA_register: %s%s in ", prefix(ok), dwarf_register_name(reg, false));
          // The second register is only named as the place where the first is kept, so it needs no
          // column of its own.
          std::printf("%s\n", dwarf_register_name(in.operand[1], false));
        }
        if (ok) static_cast<void>(m.apply(in));
        break;
      }
      case DW_CFA_remember_state:
        if (raw) std::printf("  DW_CFA_remember_state\n");
        // Each push is paid for by a byte of the entry, so the stack is bounded.
        static_cast<void>(m.apply(in));
        // Saved next to the row that the machine has just pushed, because the return column is not
        // part of that row.
        cx.remembered_ra->push_back(fc.return_column);
        break;
      case DW_CFA_restore_state:
        if (raw) std::printf("  DW_CFA_restore_state\n");
        // Without a remembered row there is nothing to go back to, and back() on the empty vector
        // below would be undefined. The stack belongs to the section, so a state pushed in an
        // earlier entry can still be found here.
        if (!m.remembered()) {
          if (cx.interp) std::printf("Mismatched DW_CFA_restore_state\n");
        } else {
          static_cast<void>(m.apply(in));
          fc.return_column = cx.remembered_ra->back();
          cx.remembered_ra->pop_back();
        }
        break;
      case DW_CFA_def_cfa:
      case DW_CFA_def_cfa_sf: {
        // Only the signed form is scaled by the data alignment: offset 8 stays 8 in the plain
        // form, while -2 with alignment -8 gives 16 in the signed one. No row is printed for the
        // change; it shows at the next advance or at the end.
        int64_t n =
            op == DW_CFA_def_cfa ? static_cast<int64_t>(in.operand[1]) : factored(in.operand[1]);
        static_cast<void>(m.apply(in));
        if (raw)
          std::printf("  %s: %s ofs %d\n", name, dwarf_register_name(in.operand[0], false),
                      static_cast<int>(n));
        break;
      }
      case DW_CFA_def_cfa_register:
        static_cast<void>(m.apply(in));
        if (raw)
          std::printf("  DW_CFA_def_cfa_register: %s\n", dwarf_register_name(in.operand[0], false));
        break;
      case DW_CFA_def_cfa_offset:
      case DW_CFA_def_cfa_offset_sf: {
        int64_t n = op == DW_CFA_def_cfa_offset ? static_cast<int64_t>(in.operand[0])
                                                : factored(in.operand[0]);
        static_cast<void>(m.apply(in));
        if (raw) std::printf("  %s: %d\n", name, static_cast<int>(n));
        break;
      }
      case DW_CFA_def_cfa_expression:
      case DW_CFA_expression:
      case DW_CFA_val_expression: {
        // An empty expression at the entry's end counts as cut off too.
        if (status == dwarf_cfa_status::bad_block || (in.block_length == 0 && !r.more())) {
          std::printf("  %s: <corrupt len %" PRIu64 ">\n", name, in.block_length);
          break;
        }
        // The decoder has already passed the block, so its start lies `block_length` bytes back:
        // position 0x50 after a block of 6 gives 0x4a.
        size_t at = r.pos() - size_t(in.block_length);
        // This one sets the CFA and names no register, so there is no column to check.
        if (op == DW_CFA_def_cfa_expression) {
          if (raw) {
            std::printf("  DW_CFA_def_cfa_expression (");
            show_expression(cx, at, in.block_length);
            std::printf(")\n");
          }
          static_cast<void>(m.apply(in));
          break;
        }
        uint64_t reg = in.operand[0];
        bool ok = reg_ok(reg);
        if (!ok || raw) {
          std::printf("  %s: %s%s (", name, prefix(ok), dwarf_register_name(reg, false));
          show_expression(cx, at, in.block_length);
          std::printf(")\n");
        }
        if (ok) static_cast<void>(m.apply(in));
        break;
      }
      case DW_CFA_GNU_window_save:
        // Listed only; the row is not changed by it.
        if (raw) std::printf("  DW_CFA_GNU_window_save\n");
        break;
      case DW_CFA_GNU_args_size:
        if (raw) std::printf("  DW_CFA_GNU_args_size: %ld\n", static_cast<long>(in.operand[0]));
        break;
      default:
        break;
    }
  }
  // The last row has no advance after it to print it. For an entry without any advance it is the
  // whole table.
  show_row();
}

void print_aug_data(std::span<const uint8_t> data) {
  std::string line = "  Augmentation data:    ";
  char buf[8];
  for (uint8_t b : data) {
    std::snprintf(buf, sizeof buf, " %02x", b);
    line += buf;
  }
  line += "\n";
  std::fputs(line.c_str(), stdout);
}

// Reads a CIE's body into a record; null after a warning, or when its
// columns, which cover the widest row shown so far and its return column,
// cannot be had.
std::unique_ptr<frame_record> read_cie(const frame_context &cx, vof_cursor &body) {
  auto cie = std::make_unique<frame_record>();
  if (!read_cie_header(body, cie.get())) return nullptr;
  // `max_columns` is a count and the function takes a register number, hence the minus one: 17
  // columns ask for register 16. A count of 0 must not wrap.
  unsigned want = *cx.max_columns ? *cx.max_columns - 1 : 0;
  if (ensure_frame_columns(cie->row, std::max(want, cie->return_column)) < 0) return nullptr;
  return cie;
}

// Copies the record into the form the section stores, so that FDEs can use it after the entry's
// own record is gone. `offset` is the CIE's position in the section, which FDEs refer to.
dwarf_cie_record keep(const frame_record &f, size_t offset) {
  dwarf_cie_record c;
  c.offset = offset;
  c.fields = f.cie;
  c.fields.ra_column = f.return_column;  // as a restore_state may have left it
  c.row = f.row;
  return c;
}

// The CIE at `cie_pos` that an FDE points to past itself, read ahead of its
// place.  False when the walk must stop (after a warning).
bool read_forward_cie(frame_context &cx, vof_cursor &r, uint64_t cie_pos) {
  vof_cursor f = cx.whole.at(size_t(cie_pos), r.whole());
  dwarf_cfi_entry_head h = cx.section->read_head(f);
  // Not an error for the walk: nothing is added, the caller's second lookup decides, and an FDE
  // left without a CIE gets its warning there.
  if (h.terminator || h.length == 0 || !h.is_cie) return true;
  // The length counts from just after the length field, and the cursor is already past the id, so
  // the id's size is taken off: position 0x108, id size 4 and length 0x14 give end 0x118. A length
  // beyond the section is cut to its end.
  size_t fend = h.length > f.whole() - std::min(f.pos(), f.whole())
                    ? f.whole()
                    : f.pos() - h.offset_size + size_t(h.length);
  vof_cursor fb = cx.whole.at(f.pos(), fend);
  auto fc = std::make_unique<frame_record>();
  if (!read_cie_header(fb, fc.get())) {
    warn("Failed to read CIE information\n");
    return false;
  }
  unsigned want = *cx.max_columns ? *cx.max_columns - 1 : 0;
  if (ensure_frame_columns(fc->row, std::max(want, fc->return_column)) < 0) {
    warn("Invalid max register\n");
    return false;
  }
  // Only the header and the columns are kept, as the CIE's instructions are not run here. The walk
  // reads the same CIE again when it arrives there.
  cx.section->forward_cies.push_back(keep(*fc, size_t(cie_pos)));
  return true;
}

}  // namespace

// Walks the section entry by entry and always returns 1. A CIE is read, its instructions run, and
// the finished row is kept in the section; an FDE looks up its CIE, copies fields and row from it,
// and runs its own instructions on top. In both cases first_pass must make the columns before
// second_pass prints. An unusable CIE or column count ends the walk, while a bad length or an
// unknown CIE is only warned about.
int show_frame_section(dwarf_loaded_section *sec, void *) {
  // The name alone decides how the section is read: any name other than .eh_frame is handled as
  // .debug_frame.
  const bool is_eh = sec->name != nullptr && std::strcmp(sec->name, ".eh_frame") == 0;
  // Entries change the size in the options as their CIE demands; this is the value to go back to
  // for the next one.
  const unsigned saved_size = dwarf_options.eh_address_size;
  std::printf("Contents of the %s section:\n", sec->name);
  vof_cursor whole = dwarf_cursor(*sec);
  dwarf_cfi_section section(is_eh);
  std::vector<unsigned> remembered_ra;
  unsigned max_columns = 0;
  frame_context cx{sec,          whole,    dwarf_options.show_frames_interpreted != 0,
                   &max_columns, &section, &remembered_ra};
  vof_cursor r = whole;
  while (r.more()) {
    dwarf_cfi_entry_head h = section.read_head(r);
    size_t start = h.start;
    uint64_t length = h.length;
    if (h.terminator) {
      // Zero bytes that follow are skipped as well, so a run of zero padding gives one terminator
      // line.
      std::printf("\n%08zx ZERO terminator\n\n", start);
      while (r.more() && r.peek_field(1) == 0) r.step(1);
      continue;
    }
    // The size of the length field itself: 4 bytes, or 12 in the 64-bit format, where a 4-byte
    // escape comes before an 8-byte length.
    unsigned offset_size = h.offset_size, initial = offset_size == 8 ? 12 : 4;
    size_t entry_end;
    uint64_t room = r.whole() - start;
    // Subtracts instead of adding, so a huge length cannot wrap: with 100 bytes of room, length 98
    // passes the first test, but a field of 4 does not fit in the remaining 2.
    if (length > room || initial > room - length || h.id_at > r.whole()) {
      warn("Invalid length 0x%s in FDE at %#08zx\n", hexa(length, offset_size), start);
      // The rest of the section is then treated as this entry, which makes it the last one.
      entry_end = r.whole();
    } else {
      // The length does not count its own field: start 0x40, field 4 and length 0x1c end the entry
      // at 0x60.
      entry_end = start + initial + size_t(length);
    }
    uint64_t id = h.id;
    vof_cursor body = r.at(r.pos(), entry_end);
    if (h.is_cie) {
      if (!body.more()) break;
      auto cie = read_cie(cx, body);
      if (!cie) break;
      frame_record &c = *cie;
      // Encoding 0 is the plain pointer, whose width is the address size from before this entry;
      // other encodings state their own width.
      unsigned encoded_size =
          c.cie.fde_encoding ? encoded_value_size(c.cie.fde_encoding) : saved_size;
      std::printf("\n%08zx ", start);
      print_dwarf_value(length, c.cie.address_size);
      print_dwarf_value(id, offset_size);
      if (cx.interp) {
        // The augmentation is printed with an explicit length because it is a view into a buffer,
        // not a terminated string.
        std::printf("CIE \"%.*s\" cf=%d df=%d ra=%d\n", static_cast<int>(c.cie.augmentation.size()),
                    c.cie.augmentation.data(), static_cast<int>(c.code_alignment), c.data_alignment,
                    static_cast<int>(c.return_column));
      } else {
        std::printf("CIE\n");
        std::printf("  Version:               %d\n", static_cast<int>(c.cie.version));
        std::printf("  Augmentation:          \"%.*s\"\n",
                    static_cast<int>(c.cie.augmentation.size()), c.cie.augmentation.data());
        if (c.cie.version >= 4) {
          std::printf("  Pointer Size:          %u\n", c.cie.address_size);
          std::printf("  Segment Size:          %u\n", c.cie.segment_selector_size);
        }
        std::printf("  Code alignment factor: %u\n", c.code_alignment);
        std::printf("  Data alignment factor: %d\n", c.data_alignment);
        std::printf("  Return address column: %d\n", static_cast<int>(c.return_column));
        if (!c.cie.augmentation_data.empty()) print_aug_data(c.cie.augmentation_data);
        std::printf("\n");
      }
      // read_cie left `body` behind the header and the augmentation data, which is where the
      // initial instructions begin.
      vof_cursor ins = whole.at(body.pos(), entry_end);
      // The initial instructions shape the CIE that its FDEs copy; a
      // restore among them goes back to the row before them.
      first_pass(ins, c, encoded_size);
      dwarf_cfa_machine m(c.code_alignment, c.data_alignment, ~uint64_t{0}, &section.remembered);
      // Has to follow first_pass, so that both the current and the initial row have a column for
      // every register it accepted.
      m.row = c.row;
      m.set_initial();
      second_pass(cx, ins, c, m);
      // The row after the last instruction goes back into the record, because that is what keep
      // stores for the FDEs.
      c.row = std::move(m.row);
      section.cies.push_back(keep(c, start));
    } else {
      // In .eh_frame the field is a distance back from itself: a field at 0x24 holding 0x24 points
      // to the CIE at 0. In .debug_frame the id is the CIE's section offset.
      uint64_t cie_pos = is_eh ? uint64_t(h.id_at + offset_size) - 4 -
                                     uint64_t(r.at(h.id_at, r.whole()).sfield(offset_size))
                               : id;
      const dwarf_cie_record *cie = section.find(cie_pos, start);
      // Only a position behind this entry and inside the section is worth reading ahead; an
      // earlier CIE has already been passed by the walk.
      if (cie == nullptr && cie_pos > start && cie_pos < r.whole()) {
        if (!read_forward_cie(cx, r, cie_pos)) break;
        cie = section.find(cie_pos, start);
      }
      frame_record fde;
      // The FDE is still listed without its CIE, with default fields and "cie=00000000".
      if (cie == nullptr) {
        warn("Invalid CIE pointer 0x%s in FDE at %#08zx\n", hexa(id, offset_size), start);
      } else {
        fde = record_of(*cie);
        dwarf_options.eh_address_size = fde.cie.address_size;
      }
      // Brings the row up to the widest one shown so far in the section; the added columns stay
      // unset and thus invisible until an instruction names them.
      if (max_columns > 0 && ensure_frame_columns(fde.row, max_columns - 1) < 0) {
        warn("Invalid max register\n");
        break;
      }
      if (fde.cie.address_size == 0) fde.cie.address_size = dwarf_options.eh_address_size;
      unsigned encoded_size =
          fde.cie.fde_encoding ? encoded_value_size(fde.cie.fde_encoding) : saved_size;
      uint64_t selector = 0;
      unsigned segment_size = fde.cie.segment_selector_size;
      if (segment_size != 0) {
        if (segment_size > 8) {
          warn("Probably corrupt segment size: %d - using 4 instead\n", segment_size);
          segment_size = 4;
        }
        // The selector comes before the start address, so it must be read first even though it is
        // printed later.
        selector = body.field(segment_size);
      }
      // The address is read with the section's end as its limit, not the entry's, and `body` then
      // takes over the position reached.
      vof_cursor enc = whole.at(body.pos(), r.whole());
      fde.row.location = read_encoded_value(enc, fde.cie.fde_encoding, sec);
      body.set_pos(enc.pos());
      // The range is as wide as the encoded start address but is a plain count, so no base is
      // added even when the address is pc-relative.
      fde.address_range = body.field(encoded_size);
      std::span<const uint8_t> aug;
      if (cie != nullptr && !cie->fields.augmentation.empty() &&
          cie->fields.augmentation[0] == 'z') {
        uint64_t len = body.uleb_field();
        // The length is compared with what is left of the section, not of the entry; one that
        // would take all the rest is refused too.
        if (body.pos() >= r.whole() || len >= r.whole() - body.pos() ||
            static_cast<int64_t>(len) < 0) {
          warn("Corrupt augmentation data length: %" PRIx64 "\n", len);
          // Puts the position past the entry, so the instruction range below becomes empty and the
          // listing resumes at the next entry.
          body.set_pos(r.whole());
        } else {
          // Refers to the section's own bytes without copying them, so it is usable only while the
          // section stays loaded.
          aug = {whole.data() + body.pos(), size_t(len)};
          body.step(len);
        }
      }
      unsigned asz = fde.cie.address_size;
      std::printf("\n%08zx %s %s FDE cie=%08zx pc=", start, hexa(length, asz),
                  hexa(id, offset_size), cie == nullptr ? size_t(0) : cie->offset);
      if (segment_size != 0) std::printf("%04" PRIx64 ":", selector);
      // The second address is the first one past the code: start 0x1000 with range 0x40 shows
      // 1000..1040.
      std::printf("%s..%s\n", hexa(fde.row.location, asz),
                  hexa(fde.row.location + fde.address_range, asz));
      if (!cx.interp && !aug.empty()) {
        print_aug_data(aug);
        std::printf("\n");
      }
      // Reading the header fields may have run past a short entry; the instructions then start at
      // its end and there are none.
      size_t ins_start = body.pos() < entry_end ? body.pos() : entry_end;
      vof_cursor ins = whole.at(ins_start, entry_end);
      dwarf_cfa_machine m(fde.code_alignment, fde.data_alignment, ~uint64_t{0},
                          &section.remembered);
      // The initial row is taken from the CIE before first_pass marks the registers this FDE names
      // as undefined in `fde`; otherwise a restore would bring back "undefined" instead of the
      // CIE's rule.
      if (cie != nullptr) m.row = cie->row;
      m.row.rules.resize(std::max<size_t>(m.row.rules.size(), 1));
      m.set_initial();
      first_pass(ins, fde, encoded_size);
      // The working row replaces the CIE's only after set_initial; it carries the start address
      // and all the columns.
      m.row = std::move(fde.row);
      second_pass(cx, ins, fde, m);
    }
    dwarf_options.eh_address_size = saved_size;
    // Goes on at the computed end whatever the passes consumed. That end always lies after the
    // entry's start, so the walk makes progress.
    r.set_pos(entry_end);
  }
  std::printf("\n");
  return 1;
}
