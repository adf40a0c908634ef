// DWARF line-number programs: the header with its directory and file
// tables (versions 2 to 5), the state machine that turns the program into
// address sequences, and the lookup of an address by two binary searches.
// Rows that a program emits out of address order are put in order when
// their sequence ends, so that every sequence is searchable.
#include <algorithm>
#include <cstring>

#include "vof/dwarf/dwarf2.h"
#include "vof/dwarf/line_machine.h"
#include "libmoru/dwarf_constants.h"

namespace {

// Stands in for a file name that cannot be resolved, so callers of file_name() always get a
// printable string. Its static storage lets rows keep the pointer.
constexpr const char kUnknownFile[] = "<unknown>";

// Strict order by address, then by operation within the instruction. When it is false both ways,
// the two rows share a position.
bool row_before(const dwarf_line_row &a, const dwarf_line_row &b) {
  return a.address < b.address || (a.address == b.address && a.op_index < b.op_index);
}

// Rows with the same address and operation index keep the one emitted
// last first, as inserting each before its equals would.
bool row_order(const dwarf_line_row &a, const dwarf_line_row &b) {
  // Each row of a table gets its own `order`, so equal positions still sort the same way each
  // time, which std::sort does not promise for ties.
  if (row_before(a, b)) return true;
  if (row_before(b, a)) return false;
  return a.order > b.order;
}

// A NUL-terminated string; null for an empty one, and with `ok` false
// when the terminator is missing (the cursor then stands at the end).
const char *read_string(vof_cursor &in, bool *ok) {
  std::string_view text = in.cstr();
  if (in.failed()) {
    dwarf_cursor_to_end(in);
    *ok = false;
    return nullptr;
  }
  *ok = true;
  // Null also marks the end of the version 2 to 4 directory and file lists, whose loops stop on
  // it. The string_view owns nothing, so the pointer is good only as long as the bytes behind it.
  return text.empty() ? nullptr : text.data();
}

// Reads one version 5 table, directories or files: first a list of (content type, form) pairs,
// then a count of entries, each holding one value per pair in that order. False abandons the whole
// line table.
bool read_entry_table(dwarf_unit *unit, vof_cursor &in, dwarf_line_table *table, bool dirs) {
  unsigned format_count = in.has(1) ? in.u8() : 0;
  struct format {
    uint64_t type;
    uint64_t form;
  };
  std::vector<format> formats;
  for (unsigned i = 0; i < format_count; ++i) {
    uint64_t type = dwarf_read_uleb(in);
    uint64_t form = dwarf_read_uleb(in);
    formats.push_back({type, form});
  }
  uint64_t count = dwarf_read_uleb(in);
  if (format_count == 0 && count != 0) {
    dwarf_error("DWARF error: zero format count");
    return false;
  }
  // Bounds the loop below: a damaged count cannot ask for more entries than there are bytes left.
  if (count > in.remaining()) {
    dwarf_error("DWARF error: data count (%lx) larger than buffer size",
                static_cast<unsigned long>(count));
    return false;
  }
  for (uint64_t n = 0; n < count; ++n) {
    dwarf_line_file entry{nullptr, 0, 0, 0};
    for (const format &f : formats) {
      dwarf_attribute attr;
      // Clamped rather than cut to 32 bits: a form of 0x100000008 would otherwise turn into 8,
      // which is DW_FORM_string.
      uint32_t form = f.form > UINT32_MAX ? UINT32_MAX : uint32_t(f.form);
      if (!dwarf_decode_attribute(&attr, form, 0, unit, in)) return false;
      switch (f.type) {
        case DW_LNCT_path:
          // With a different form the name stays null, and compose_name() later gives the unknown
          // name for that file.
          if (attr.form == DW_FORM_string || attr.form == DW_FORM_line_strp) entry.name = attr.str;
          break;
        case DW_LNCT_directory_index:
        case DW_LNCT_timestamp:
        case DW_LNCT_size:
          if (attr.form == DW_FORM_data1 || attr.form == DW_FORM_data2 ||
              attr.form == DW_FORM_data4 || attr.form == DW_FORM_data8 ||
              attr.form == DW_FORM_udata) {
            if (f.type == DW_LNCT_directory_index) entry.directory = attr.u;
            if (f.type == DW_LNCT_timestamp) entry.time = attr.u;
            if (f.type == DW_LNCT_size) entry.size = attr.u;
          }
          break;
        case DW_LNCT_MD5:
          // Nothing to keep; decoding the attribute has already moved the cursor past the digest.
          break;
        default:
          dwarf_error("DWARF error: unknown format content type %lu",
                      static_cast<unsigned long>(f.type));
          return false;
      }
    }
    if (dirs)
      table->add_dir(entry.name);
    else
      table->add_file(entry);
  }
  return true;
}

// Builds the table from the shared walk: rows on special opcodes, copies
// and sequence ends, file names resolved when a file is set.
class table_builder : public dwarf_line_visitor {
 public:
  // The machine and the opcode lengths are held by reference and must outlive the builder. The
  // machine must be the one the walk drives, since rows are taken from its registers.
  table_builder(dwarf_unit *unit, dwarf_line_machine &m, const std::vector<uint8_t> &lengths,
                dwarf_line_table *table)
      : unit_(unit), m_(m), lengths_(lengths), table_(table) {}

  void op_start(size_t) override {
    // A sequence starts at the first opcode after the previous end, so a program that stops right
    // after an end_sequence starts no further one.
    if (!in_sequence_) start_sequence();
  }
  void special(const dwarf_line_machine::special_step &) override { emit_row(false); }
  void copy() override { emit_row(false); }
  void set_file(uint64_t n) override { file_name_ = table_->file_name(n); }
  void unknown_standard(unsigned op, vof_cursor &in) override {
    // The index is in range because the walk sends only opcodes below the opcode base here, and
    // `lengths_` has a slot for each. If the header declares one operand for opcode 12, one LEB128
    // number is read and dropped.
    for (unsigned i = 0; i < lengths_[op]; ++i) static_cast<void>(dwarf_read_uleb(in));
  }
  bool zero_line_range() override {
    dwarf_error("DWARF error: line info has a line range of 0");
    return false;
  }
  bool extended(uint64_t length, unsigned, vof_cursor &in) override {
    if (in.at_end()) {
      dwarf_error("DWARF error: mangled line number section");
      return false;
    }
    switch (in.u8()) {
      case DW_LNE_end_sequence:
        // The order matters: emit_row() reads the registers and brings `low_` and `high_` up to
        // date, the range is then recorded from them, and only then may the registers be reset.
        emit_row(true);
        if (!address_range_add(unit_, &unit_->ranges, low_, high_)) return false;
        m_.reset();
        in_sequence_ = false;
        break;
      case DW_LNE_set_address:
        m_.set_address(read_address(unit_, in));
        break;
      case DW_LNE_define_file: {
        bool ok = false;
        dwarf_line_file file{read_string(in, &ok), 0, 0, 0};
        file.directory = dwarf_read_uleb(in);
        file.time = dwarf_read_uleb(in);
        file.size = dwarf_read_uleb(in);
        // Appended after the header's files, so it takes the next number: after three files in
        // version 4, a later set_file of 4 names this one.
        table_->add_file(file);
        break;
      }
      case DW_LNE_set_discriminator:
        m_.regs.discriminator = uint32_t(dwarf_read_uleb(in));
        break;
      case DW_LNE_HP_source_file_correlation:
        // The length counts the sub-opcode, which is already read: a length of 5 skips 4 more
        // bytes. The test for 0 comes first because 0 - 1 would wrap.
        if (length == 0 || length - 1 > in.remaining())
          dwarf_cursor_to_end(in);
        else
          static_cast<void>(in.skip(size_t(length - 1)));
        break;
      default:
        dwarf_error("DWARF error: mangled line number section");
        return false;
    }
    return true;
  }

 private:
  void start_sequence() {
    in_sequence_ = true;
    // The file register starts at 1, so rows before any set_file take that file's name. The count
    // is tested so that an empty table reports no bad file number.
    file_name_ = table_->file_count() != 0 ? table_->file_name(1) : nullptr;
    low_ = ~vof_vma{0};
    high_ = 0;
  }
  void emit_row(bool end) {
    const dwarf_line_registers &r = m_.regs;
    // The 0 is `order`, which add_row() fills in. The operation index fits 8 bits, being a
    // remainder of a division by a one-byte header field.
    table_->add_row({r.address, file_name_, r.line, uint32_t(r.column), uint32_t(r.discriminator),
                     0, uint8_t(r.op_index), end});
    // Must follow add_row(), since it clears the discriminator the row has just copied.
    m_.row_done();
    low_ = std::min(low_, vof_vma(r.address));
    high_ = std::max(high_, vof_vma(r.address));
  }

  dwarf_unit *unit_;
  dwarf_line_machine &m_;
  const std::vector<uint8_t> &lengths_;
  dwarf_line_table *table_;
  bool in_sequence_ = false;
  const char *file_name_ = nullptr;
  vof_vma low_ = ~vof_vma{0};
  vof_vma high_ = 0;
};

}  // namespace

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

const char *dwarf_line_table::file_name(uint64_t index) {
  // Files count from 1 before version 5 and from 0 in version 5: number 1 is files_[0] in version
  // 4 and files_[1] in version 5.
  uint64_t entry = index;
  if (version_ < 5) {
    if (index == 0) return kUnknownFile;
    entry = index - 1;
  }
  if (entry >= files_.size()) {
    _vof_report_error("DWARF error: mangled line number section (bad file number)");
    return kUnknownFile;
  }
  auto cached = names_.find(entry);
  if (cached != names_.end()) return cached->second.c_str();
  // compose_name() may return a buffer that its next call overwrites, so the text is kept in
  // `names_`. Rows store the returned pointer, so cached strings must neither move nor be erased
  // while the table lives.
  return names_.emplace(entry, compose_name(files_[size_t(entry)])).first->second.c_str();
}

// Joins compilation directory, directory entry and name, leaving out the first when the entry is
// absolute. "/src", "lib" and "a.c" give "/src/lib/a.c"; with "/inc" as the entry the result is
// "/inc/a.c".
const char *dwarf_line_table::compose_name(const dwarf_line_file &file) const {
  static thread_local std::string text;
  if (file.name == nullptr) return kUnknownFile;
  if (file.name[0] == '/') return file.name;
  // Before version 5, directory 0 means the compilation directory. 0 - 1 wraps to the largest
  // value, fails the bounds test below and leaves `subdir` null, so `comp_dir_` is used alone.
  uint64_t dir = version_ < 5 ? file.directory - 1 : file.directory;
  const char *subdir = dir < dirs_.size() ? dirs_[size_t(dir)] : nullptr;
  const char *dir_name = nullptr;
  if (subdir == nullptr || subdir[0] != '/') dir_name = comp_dir_;
  if (dir_name == nullptr) {
    dir_name = subdir;
    subdir = nullptr;
  }
  if (dir_name == nullptr) return file.name;
  text = dir_name;
  text += '/';
  if (subdir != nullptr) {
    text += subdir;
    text += '/';
  }
  text += file.name;
  return text.c_str();
}

void dwarf_line_table::add_row(const dwarf_line_row &given) {
  dwarf_line_row row = given;
  row.order = next_order_++;
  if (!open_sequence_) {
    // The first row's address is a provisional low end, which finish_sequence() lowers if a later
    // row lies below it. `position` records the order of arrival for ties in sort_sequences().
    sequences_.push_back({row.address, {row}, uint32_t(sequences_.size())});
    max_row_ = 0;
    out_of_order_ = false;
    open_sequence_ = !row.end_sequence;
    if (row.end_sequence) finish_sequence();
    return;
  }
  dwarf_line_sequence &seq = sequences_.back();
  // Compares with the highest row so far, not the newest. After 0x10, 0x20, 0x18, `max_row_` still
  // points at 0x20, so a following 0x1c also counts as out of order.
  dwarf_line_row &last = seq.rows[max_row_];
  if (last.address == row.address && last.op_index == row.op_index &&
      last.end_sequence == row.end_sequence) {
    last = row;
  } else if (row.end_sequence || row_before(last, row)) {
    seq.rows.push_back(row);
    max_row_ = seq.rows.size() - 1;
  } else {
    seq.rows.push_back(row);
    out_of_order_ = true;
  }
  if (row.end_sequence) {
    open_sequence_ = false;
    finish_sequence();
  }
}

void dwarf_line_table::finish_sequence() {
  dwarf_line_sequence &seq = sequences_.back();
  if (out_of_order_) {
    auto stop = seq.rows.end();
    // The end row stays out of the sort, because lookup() and sort_sequences() take the last row
    // as the sequence's end.
    if (seq.rows.back().end_sequence) --stop;
    std::sort(seq.rows.begin(), stop, row_order);
    seq.low = std::min(seq.low, seq.rows.front().address);
  }
  out_of_order_ = false;
}

// Prepares the table for lookup(), which needs sequences in ascending order without overlaps. It
// also closes a sequence that the program left without an end row.
void dwarf_line_table::sort_sequences() {
  if (open_sequence_) {
    open_sequence_ = false;
    finish_sequence();
  }
  std::sort(sequences_.begin(), sequences_.end(),
            [](const dwarf_line_sequence &a, const dwarf_line_sequence &b) {
              if (a.low != b.low) return a.low < b.low;
              const dwarf_line_row &la = a.rows.back(), &lb = b.rows.back();
              // For equal starts the longer sequence comes first, so that the pass below drops the
              // shorter ones it covers.
              if (la.address != lb.address) return la.address > lb.address;
              if (la.op_index != lb.op_index) return la.op_index > lb.op_index;
              return a.position < b.position;
            });
  if (sequences_.empty()) return;
  size_t kept = 1;
  vof_vma last_end = sequences_[0].last_address();
  for (size_t n = 1; n < sequences_.size(); ++n) {
    dwarf_line_sequence &seq = sequences_[n];
    // With 0x100-0x200 kept, 0x100-0x180 is dropped as covered, while 0x180-0x280 is trimmed to
    // start at 0x200. Its rows stay as they are; only `low` moves.
    if (seq.low < last_end) {
      if (seq.last_address() <= last_end) continue;
      seq.low = last_end;
    }
    last_end = seq.last_address();
    if (kept != n) sequences_[kept] = std::move(seq);
    ++kept;
  }
  sequences_.resize(kept);
}

dwarf_line_result dwarf_line_table::lookup(vof_vma address) const {
  dwarf_line_result result;
  // The last sequence starting at or below the address.
  auto after = std::upper_bound(sequences_.begin(), sequences_.end(), address,
                                [](vof_vma a, const dwarf_line_sequence &s) { return a < s.low; });
  if (after == sequences_.begin()) return result;
  const dwarf_line_sequence &seq = *(after - 1);
  // The end address is exclusive. Having no overlaps, the sequences offer just this one candidate,
  // so a miss here is final.
  if (!(seq.low <= address && address < seq.last_address())) return result;
  const std::vector<dwarf_line_row> &rows = seq.rows;
  // Rows before the last are in address order; find the last one at or
  // below the address.
  size_t lo = 0, hi = rows.size() - 1;
  // Finds the first row above the address, or the last row. For rows 0x10, 0x14, 0x20, 0x30 and
  // address 0x18, `lo` ends at 2, so the match is row 1, at 0x14.
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    if (rows[mid].address <= address)
      lo = mid + 1;
    else
      hi = mid;
  }
  if (lo == 0) return result;
  size_t i = lo - 1;
  const dwarf_line_row &row = rows[i];
  if (!(row.address <= address && address < rows[i + 1].address) || row.end_sequence ||
      i + 1 >= rows.size())
    return result;
  result.file_name = row.file_name;
  result.line = row.line;
  result.discriminator = row.discriminator;
  result.sequence_size = seq.last_address() - seq.low;
  return result;
}

// ---------------------------------------------------------------------------
// Decoding
// ---------------------------------------------------------------------------

dwarf_line_table *dwarf_decode_line_program(dwarf_unit *unit) {
  dwarf_file_record *record = unit->record;
  // Only the table at offset 0 is reused; a call for another offset decodes its program again.
  if (unit->line_offset == 0 && record->line_table_0 != nullptr) return record->line_table_0;
  if (!dwarf_load_section(unit->state, record, dwarf_row_line, unit->line_offset, &record->line))
    return nullptr;
  const size_t size = record->line.size;
  if (size < 16) {
    dwarf_error("DWARF error: line info section is too small (%ld)", long(size));
    return nullptr;
  }
  vof_cursor in(record->line.bytes(), size, unit->big_endian);
  static_cast<void>(in.seek(size_t(unit->line_offset)));
  uint64_t length = in.has(4) ? in.u32() : 0;
  unsigned offset_size = 4;
  // 0xffffffff is the DWARF escape for the 64-bit format: the real length follows in 8 bytes, and
  // the header's offsets are 8 bytes wide too.
  if (length == 0xffffffff) {
    length = in.has(8) ? in.u64() : 0;
    offset_size = 8;
  } else if (length == 0 && unit->address_size == 8) {
    // The zero word is taken as the high half of an 8-byte big-endian length written without the
    // escape, so this word is the low half.
    length = in.has(4) ? in.u32() : 0;
    offset_size = 8;
  }
  if (length > in.remaining()) {
    dwarf_error(
        "DWARF error: line info data is bigger (%#lx) than the space remaining in the "
        "section (%#lx)",
        static_cast<unsigned long>(length), static_cast<unsigned long>(in.remaining()));
    return nullptr;
  }
  if (!dwarf_within_budget(&record->line_bytes_read, length, size)) {
    dwarf_error("DWARF error: line programs are read over and over");
    return nullptr;
  }
  // Ends at this unit's last byte, not the section's, so the table loops and the walk stop there.
  // The length does not count its own field: position 0x24 and length 0x50 end at 0x74.
  vof_cursor prog(record->line.bytes(), in.pos() + size_t(length), unit->big_endian);
  static_cast<void>(prog.seek(in.pos()));

  dwarf_line_header h;
  h.offset_size = offset_size;
  h.version = prog.has(2) ? prog.u16() : 0;
  if (h.version < 2 || h.version > 5) {
    dwarf_error("DWARF error: unhandled .debug_line version %d", int(h.version));
    return nullptr;
  }
  // Header length plus the one-byte fields: 5 before version 4, 6 with the maximum operations, 8
  // with the two sizes of version 5. Tested first because the lenient reads would turn a short
  // header into zeros.
  size_t fixed = offset_size + (h.version >= 5 ? 8 : h.version >= 4 ? 6 : 5);
  if (prog.pos() + fixed >= prog.size()) {
    dwarf_error("DWARF error: ran out of room reading prologue");
    return nullptr;
  }
  dwarf_read_line_header_fields(prog, h);
  if (h.segment_selector_size != 0) {
    dwarf_error("DWARF error: line info unsupported segment selector size %u",
                h.segment_selector_size);
    return nullptr;
  }
  if (h.max_ops_per_insn == 0) {
    dwarf_error("DWARF error: invalid maximum operations per instruction");
    return nullptr;
  }
  if (h.opcode_base > 0 && prog.pos() + h.opcode_base - 1 >= prog.size()) {
    dwarf_error("DWARF error: ran out of room reading opcodes");
    return nullptr;
  }
  // Indexed by opcode, so an opcode base of 10 fills slots 1 to 9. Slot 0 exists even when the
  // base is 0.
  std::vector<uint8_t> opcode_lengths(std::max<size_t>(h.opcode_base, 1), 0);
  opcode_lengths[0] = 1;
  for (unsigned i = 1; i < h.opcode_base; ++i) opcode_lengths[i] = prog.has(1) ? prog.u8() : 0;

  auto table = std::make_unique<dwarf_line_table>(h.version, unit->comp_dir);
  if (h.version >= 5) {
    if (!read_entry_table(unit, prog, table.get(), true) ||
        !read_entry_table(unit, prog, table.get(), false))
      return nullptr;
  } else {
    for (bool ok = true; ok && !prog.at_end();) {
      const char *dir = read_string(prog, &ok);
      if (!ok || dir == nullptr) break;
      table->add_dir(dir);
    }
    for (bool ok = true; ok && !prog.at_end();) {
      const char *name = read_string(prog, &ok);
      if (!ok || name == nullptr) break;
      dwarf_line_file file{name, 0, 0, 0};
      file.directory = dwarf_read_uleb(prog);
      file.time = dwarf_read_uleb(prog);
      file.size = dwarf_read_uleb(prog);
      table->add_file(file);
    }
  }
  dwarf_line_machine machine(h);
  table_builder builder(unit, machine, opcode_lengths, table.get());
  dwarf_line_walk how;
  how.operands = dwarf_line_operands::strict;
  // Opcodes above 9 go to unknown_standard(), which skips their operands; the rows use none of the
  // registers they would set.
  how.last_standard_opcode = DW_LNS_fixed_advance_pc;
  // The program is read from where the table reads left `prog`, so both tables must be consumed
  // completely before this.
  if (!dwarf_walk_line_program(prog, machine, builder, how)) return nullptr;
  table->sort_sequences();
  // Taken before the move: the record owns the table from here on, and callers get a plain pointer
  // that they must not delete.
  dwarf_line_table *result = table.get();
  record->line_tables.push_back(std::move(table));
  if (unit->line_offset == 0) record->line_table_0 = result;
  return result;
}
