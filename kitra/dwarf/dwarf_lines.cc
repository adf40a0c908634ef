// Line-number programs: the raw dump of headers, tables and opcodes, and the
// decoded table of file, line and address that the state machine yields.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kitra/dwarf/dwarf_units.h"
#include "kitra/dwarf/elf_support.h"
#include "vof/dwarf/units.h"
#include "libmoru/dwarf_constants.h"
#include "vof/dwarf/line_machine.h"

namespace {

using line_program_header = dwarf_line_header;

line_program_header saved_raw_header, saved_decoded_header;

const char *u(uint64_t v) { return dwarf_value_text('u', v, 0); }
const char *x(uint64_t v) { return dwarf_value_text('x', v, 0); }
const char *d(int64_t v) { return dwarf_value_text('d', static_cast<uint64_t>(v), 0); }

bool is_fragment(const dwarf_loaded_section *sec) {
  const char *n = sec->name ? sec->name : "";
  return std::strncmp(n, ".debug_line.", 12) == 0 && std::strcmp(n, ".debug_line.dwo") != 0;
}

// Returns the position of the opcode-length table, or SIZE_MAX.
size_t read_line_program_header(const dwarf_loaded_section *sec, vof_cursor &r,
                                line_program_header &h, size_t *unit_end) {
  size_t start = r.pos();
  dwarf_initial_length l = dwarf_read_initial_length(r);
  unsigned offset_size = l.offset_size, initial = l.size;
  h.unit_length = l.length;
  uint64_t room = r.whole() - start;
  if (h.unit_length > room || initial > room - h.unit_length) {
    if (dwarf_has_reloc_at(sec, r.pos() - offset_size) && room >= initial) {
      h.unit_length = room - initial;
    } else {
      warn("The length field (0x%" PRIx64
           ") in the debug_line header is wrong - the section is too small\n",
           h.unit_length);
      return SIZE_MAX;
    }
  }
  h.offset_size = offset_size;
  h.version = static_cast<unsigned>(r.field(2));
  if (h.version < 2 || h.version > 4) {
    warn("Only DWARF version 2, 3 and 4 line info is currently supported.\n");
    return SIZE_MAX;
  }
  dwarf_read_line_header_fields(r, h);
  if (h.max_ops_per_insn == 0) {
    warn("Invalid maximum operations per insn.\n");
    return SIZE_MAX;
  }
  *unit_end = start + initial + size_t(h.unit_length);
  if (r.pos() > r.size()) {
    warn("Line length %s extends beyond end of section\n", u(h.unit_length));
    *unit_end = r.size();
    return SIZE_MAX;
  }
  return r.pos();
}

// The advance the raw form shows for a number of operations: bytes with
// one operation per instruction, operations otherwise.
uint64_t shown_advance(const line_program_header &h, uint64_t operations) {
  return h.max_ops_per_insn <= 1 ? operations * h.min_insn_length : operations;
}

void show_unknown_standard(vof_cursor &r, unsigned op, size_t table, bool fragment, bool print) {
  if (print) std::printf("  Unknown opcode %d with operands: ", op);
  if (!fragment && table != SIZE_MAX) {
    unsigned k = static_cast<unsigned>(r.at(table + op - 1, r.whole()).peek_field(1));
    for (unsigned i = 0; i < k; ++i) {
      uint64_t v = r.uleb_field();
      if (print) std::printf("0x%s%s", x(v), i + 1 < k ? ", " : "");
    }
  }
  if (print) std::printf("\n");
}

void raw_extended(vof_cursor &r, uint64_t len, dwarf_line_machine &m, int &last_file_entry) {
  size_t after_len = r.pos();
  if (len == 0 || after_len >= r.whole() || len > r.whole() - after_len) {
    warn("Badly formed extended line op encountered!\n");
    return;
  }
  vof_cursor op = r.at(after_len, after_len + size_t(len));
  unsigned sub = op.field_u8();
  std::printf("  Extended opcode %d: ", sub);
  switch (sub) {
    case DW_LNE_end_sequence:
      std::printf("End of Sequence\n\n");
      m.reset();
      last_file_entry = 0;
      break;
    case DW_LNE_set_address: {
      uint64_t size = len - 1, v = 0;
      if (size > 8)
        warn("Length (%d) of DW_LNE_set_address op is too long\n", static_cast<int>(size));
      else if (size > 0)
        v = op.field(static_cast<unsigned>(size));
      std::printf("set Address to 0x%s\n", x(v));
      m.set_address(v);
      break;
    }
    case DW_LNE_define_file: {
      std::printf("define new File Table entry\n");
      std::printf("  Entry\tDir\tTime\tSize\tName\n");
      vof_cursor f = r.at(op.pos(), r.whole());
      std::string_view name = f.skip_string_field();
      uint64_t dir = f.uleb_field(), time = f.uleb_field(), size = f.uleb_field();
      std::printf("   %d\t", ++last_file_entry);
      std::printf("%s\t", u(dir));
      std::printf("%s\t", u(time));
      std::printf("%s\t", u(size));
      std::printf("%.*s\n\n", static_cast<int>(name.size()), name.data());
      if (f.pos() != after_len + len || f.pos() >= r.whole())
        warn("DW_LNE_define_file: Bad opcode length\n");
      break;
    }
    case DW_LNE_set_discriminator:
      std::printf("set Discriminator to %s\n", u(op.uleb_field()));
      break;
    case DW_LNE_HP_negate_is_UV_update:
    case DW_LNE_HP_push_context:
    case DW_LNE_HP_pop_context:
    case DW_LNE_HP_set_file_line_column:
    case DW_LNE_HP_set_routine_name:
    case DW_LNE_HP_set_sequence:
    case DW_LNE_HP_negate_post_semantics:
    case DW_LNE_HP_negate_function_exit:
    case DW_LNE_HP_negate_front_end_logical:
    case DW_LNE_HP_define_proc: {
      static const char *const names[] = {"DW_LNE_HP_negate_is_UV_update",
                                          "DW_LNE_HP_push_context",
                                          "DW_LNE_HP_pop_context",
                                          "DW_LNE_HP_set_file_line_column",
                                          "DW_LNE_HP_set_routine_name",
                                          "DW_LNE_HP_set_sequence",
                                          "DW_LNE_HP_negate_post_semantics",
                                          "DW_LNE_HP_negate_function_exit",
                                          "DW_LNE_HP_negate_front_end_logical",
                                          "DW_LNE_HP_define_proc"};
      std::printf("%s\n",
                  names[sub == DW_LNE_HP_define_proc ? 9 : sub - DW_LNE_HP_negate_is_UV_update]);
      break;
    }
    case DW_LNE_HP_source_file_correlation:
      std::printf("DW_LNE_HP_source_file_correlation\n");
      while (op.more()) {
        uint64_t code = op.uleb_field();
        if (code == 1) {
          std::printf("    DW_LNE_HP_SFC_formfeed\n");
        } else if (code == 2) {
          std::printf("    DW_LNE_HP_SFC_set_listing_line (%s)\n", u(op.uleb_field()));
        } else if (code == 3) {
          uint64_t a = op.uleb_field(), b2 = op.uleb_field(), c = op.uleb_field();
          std::printf("    DW_LNE_HP_SFC_associate (%s,%s,%s)\n", u(a), u(b2), u(c));
        } else {
          std::printf("    UNKNOWN DW_LNE_HP_SFC opcode (%u)\n", static_cast<unsigned>(code));
          break;
        }
      }
      break;
    default: {
      std::string line = sub >= 0x80 ? "user defined: " : "UNKNOWN: ";
      char buf[32];
      std::snprintf(buf, sizeof buf, "length %d [", static_cast<int>(len - 1));
      line += buf;
      while (op.more()) {
        std::snprintf(buf, sizeof buf, " %02x", op.field_u8());
        line += buf;
      }
      line += "]\n";
      std::fputs(line.c_str(), stdout);
      break;
    }
  }
  r.set_pos(after_len + size_t(len));
}

// The raw form: one line per opcode, with the registers it changed.
class raw_printer : public dwarf_line_visitor {
 public:
  raw_printer(dwarf_line_machine &m, size_t table, bool fragment, int &last_file_entry)
      : m_(m),
        h_(m.header()),
        table_(table),
        fragment_(fragment),
        last_file_entry_(last_file_entry) {}

  void op_start(size_t at) override { std::printf("  [0x%08zx]", at); }
  void special(const dwarf_line_machine::special_step &s) override {
    std::printf("  Special opcode %d: advance Address by %s to 0x%s", s.adjusted,
                u(shown_advance(h_, s.operations)), x(m_.regs.address));
    if (h_.max_ops_per_insn > 1) std::printf("[%d]", m_.regs.op_index);
    std::printf(" and Line by %s to %d\n", d(s.line_advance), line());
  }
  void copy() override { std::printf("  Copy\n"); }
  void advance_pc(uint64_t n) override {
    uint64_t advance = shown_advance(h_, n);
    if (h_.max_ops_per_insn > 1)
      std::printf("  Advance PC by %s to 0x%s[%d]\n", u(advance), x(m_.regs.address),
                  m_.regs.op_index);
    else
      std::printf("  Advance PC by %s to 0x%s\n", u(advance), x(m_.regs.address));
  }
  void advance_line(int64_t n) override {
    std::printf("  Advance Line by %s to %d\n", d(n), line());
  }
  void set_file(uint64_t n) override {
    std::printf("  Set File Name to entry %s in the File Name Table\n", d(static_cast<int64_t>(n)));
  }
  void set_column(uint64_t n) override { std::printf("  Set column to %s\n", u(n)); }
  void negate_stmt() override { std::printf("  Set is_stmt to %s\n", d(m_.regs.is_stmt)); }
  void set_basic_block() override { std::printf("  Set basic block\n"); }
  void const_add_pc(uint64_t n) override {
    std::printf("  Advance PC by constant %s to 0x%s\n", u(shown_advance(h_, n)),
                x(m_.regs.address));
  }
  void fixed_advance_pc(uint64_t n) override {
    std::printf("  Advance PC by fixed size amount %s to 0x%s\n", u(n), x(m_.regs.address));
  }
  void set_prologue_end() override { std::printf("  Set prologue_end to true\n"); }
  void set_epilogue_begin() override { std::printf("  Set epilogue_begin to true\n"); }
  void set_isa(uint64_t n) override { std::printf("  Set ISA to %s\n", u(n)); }
  void unknown_standard(unsigned op, vof_cursor &r) override {
    show_unknown_standard(r, op, table_, fragment_, true);
  }
  bool extended(uint64_t length, unsigned, vof_cursor &r) override {
    raw_extended(r, length, m_, last_file_entry_);
    return true;
  }

 private:
  int line() const { return static_cast<int32_t>(m_.regs.line); }
  dwarf_line_machine &m_;
  const line_program_header &h_;
  size_t table_;
  bool fragment_;
  int &last_file_entry_;
};

void raw_opcodes(vof_cursor &r, const line_program_header &h, size_t table, bool fragment,
                 int &last_file_entry) {
  if (!r.more()) {
    std::printf(" No Line Number Statements.\n");
    return;
  }
  std::printf(" Line Number Statements:\n");
  dwarf_line_machine m(h);
  raw_printer printer(m, table, fragment, last_file_entry);
  static_cast<void>(dwarf_walk_line_program(r, m, printer, dwarf_line_walk{}));
  std::printf("\n");
}

// A fragment of a line section goes on with the header of the last whole
// section shown; false (after a warning) when there was none.
bool fragment_header(const line_program_header &saved, line_program_header &h) {
  h = saved;
  if (h.line_range != 0) return true;
  warn("Partial .debug_line. section encountered without a prior full .debug_line section\n");
  return false;
}

// Returns 0 when a header could not be read.
int raw_form(dwarf_loaded_section *sec) {
  vof_cursor whole = dwarf_cursor(*sec);
  bool fragment = is_fragment(sec);
  while (whole.more()) {
    line_program_header h;
    size_t unit_end;
    size_t table = SIZE_MAX;
    if (fragment) {
      if (!fragment_header(saved_raw_header, h)) return 0;
      int last_file_entry = 0;
      unit_end = whole.whole();
      vof_cursor ops = whole.at(whole.pos(), unit_end);
      raw_opcodes(ops, h, table, true, last_file_entry);
      whole.set_pos(unit_end);
      continue;
    }
    size_t unit_offset = whole.pos();
    table = read_line_program_header(sec, whole, h, &unit_end);
    if (table == SIZE_MAX) return 0;
    std::printf("  Offset:                      0x%zx\n", unit_offset);
    std::printf("  Length:                      %" PRId64 "\n",
                static_cast<int64_t>(h.unit_length));
    std::printf("  DWARF Version:               %d\n", h.version);
    std::printf("  Prologue Length:             %d\n", static_cast<int>(h.header_length));
    std::printf("  Minimum Instruction Length:  %d\n", h.min_insn_length);
    if (h.version >= 4) std::printf("  Maximum Ops per Instruction: %d\n", h.max_ops_per_insn);
    std::printf("  Initial value of 'is_stmt':  %d\n", h.default_is_stmt);
    std::printf("  Line Base:                   %d\n", h.line_base);
    std::printf("  Line Range:                  %d\n", h.line_range);
    std::printf("  Opcode Base:                 %d\n", h.opcode_base);
    if (h.line_range == 0) {
      warn("Line range of 0 is invalid, using 1 instead\n");
      h.line_range = 1;
    }
    int last_file_entry = 0;
    if (h.opcode_base >= whole.whole() - table) {
      warn("Line Base extends beyond end of section\n");
      return 0;
    }
    std::printf("\n Opcodes:\n");
    for (unsigned i = 1; i < h.opcode_base; ++i)
      std::printf("  Opcode %d has %d args\n", i,
                  static_cast<int>(whole.at(table + i - 1, whole.whole()).peek_field(1)));
    vof_cursor t = whole.at(table + h.opcode_base - (h.opcode_base ? 1 : 0), whole.whole());
    if (t.peek_field(1) == 0) {
      std::printf("\n The Directory Table is empty.\n");
    } else {
      std::printf("\n The Directory Table (offset 0x%zx):\n", t.pos());
      int n = 0;
      while (t.more() && t.peek_field(1) != 0) {
        std::string_view name = t.skip_string_field();
        std::printf("  %d\t%.*s\n", ++n, static_cast<int>(name.size()), name.data());
      }
      if (t.pos() + 1 >= t.whole()) return 1;
    }
    t.step(1);
    if (t.peek_field(1) == 0) {
      std::printf("\n The File Name Table is empty.\n");
    } else {
      std::printf("\n The File Name Table (offset 0x%zx):\n", t.pos());
      std::printf("  Entry\tDir\tTime\tSize\tName\n");
      while (t.more() && t.peek_field(1) != 0) {
        std::string_view name = t.skip_string_field();
        uint64_t dir = t.uleb_field(), time = t.uleb_field(), size = t.uleb_field();
        std::printf("  %d\t%s\t%s\t%s\t%.*s\n", ++last_file_entry, u(dir), u(time), u(size),
                    static_cast<int>(name.size()), name.data());
        if (t.pos() >= t.whole()) {
          warn("Corrupt file name table entry\n");
          break;
        }
      }
    }
    t.step(1);
    std::printf("\n");
    saved_raw_header = h;
    if (t.pos() > unit_end) t.set_pos(unit_end);
    vof_cursor ops = whole.at(t.pos(), unit_end);
    raw_opcodes(ops, h, table, false, last_file_entry);
    whole.set_pos(unit_end);
  }
  return 1;
}

struct line_file_entry {
  std::string_view name;
  uint64_t directory;
};

void print_row(const std::vector<line_file_entry> &files, const dwarf_line_machine &m) {
  const dwarf_line_registers &state = m.regs;
  // The file register is kept to 32 bits, as the table's entry numbers are.
  uint32_t file = static_cast<uint32_t>(state.file);
  int line = static_cast<int32_t>(state.line);
  std::string name = "<unknown>";
  if (!files.empty())
    name = file >= 1 && file <= files.size() ? std::string(files[file - 1].name)
                                             : std::string("<unknown>");
  bool wide_long = dwarf_options.wide_output && name.size() > 35;
  if (!dwarf_options.wide_output && name.size() > 35) name = name.substr(name.size() - 35);
  if (wide_long)
    std::printf("%s  %11d  %#18" PRIx64, name.c_str(), line, state.address);
  else
    std::printf("%-35s  %11d  %#18" PRIx64, name.c_str(), line, state.address);
  if (m.header().max_ops_per_insn > 1) std::printf("[%d]", state.op_index);
  std::printf("\n");
}

// The decoded form: a row per special opcode and copy, the file heading when
// the file changes.
class row_printer : public dwarf_line_visitor {
 public:
  row_printer(dwarf_line_machine &m, size_t table, bool fragment,
              std::vector<std::string_view> &dirs, std::vector<line_file_entry> &files)
      : m_(m), table_(table), fragment_(fragment), dirs_(dirs), files_(files) {}

  void special(const dwarf_line_machine::special_step &s) override {
    print_row(files_, m_);
    if (s.adjusted == 1) std::printf("\n");
  }
  void copy() override {
    print_row(files_, m_);
    std::printf("\n");
  }
  void set_file(uint64_t n) override {
    if (files_.empty()) {
      std::printf("\n [Use file table entry %d]\n", static_cast<int>(n - 1));
    } else if (n >= 1 && n <= files_.size()) {
      const line_file_entry &f = files_[n - 1];
      if (f.directory == 0)
        std::printf("\n./%.*s:[++]\n", static_cast<int>(f.name.size()), f.name.data());
      else if (dirs_.empty())
        std::printf("\n [Use directory table entry %d]\n", static_cast<int>(f.directory - 1));
      else if (f.directory <= dirs_.size())
        std::printf("\n%.*s/%.*s:\n", static_cast<int>(dirs_[f.directory - 1].size()),
                    dirs_[f.directory - 1].data(), static_cast<int>(f.name.size()), f.name.data());
      else
        std::printf("\n [Use directory table entry %d]\n", static_cast<int>(f.directory - 1));
    } else {
      std::printf("\n [Use file table entry %d]\n", static_cast<int>(n - 1));
    }
  }
  void set_isa(uint64_t n) override { std::printf("  Set ISA to %" PRIu64 "\n", n); }
  void unknown_standard(unsigned op, vof_cursor &r) override {
    show_unknown_standard(r, op, table_, fragment_, true);
  }
  bool extended(uint64_t len, unsigned, vof_cursor &r) override {
    if (len == 0) {
      warn("Badly formed extended line op encountered!\n");
      return true;
    }
    size_t after = r.pos();
    vof_cursor e =
        r.at(after, len > r.size() - std::min(after, r.size()) ? r.size() : after + size_t(len));
    unsigned sub = e.field_u8();
    if (sub == DW_LNE_end_sequence) {
      m_.reset();
    } else if (sub == DW_LNE_set_address) {
      uint64_t size = len - 1;
      m_.set_address(size >= 1 && size <= 8 ? e.field(static_cast<unsigned>(size)) : 0);
    } else if (sub == DW_LNE_define_file) {
      vof_cursor f = r.at(e.pos(), r.size());
      std::string_view name = f.skip_string_field();
      uint64_t dir = f.uleb_field();
      files_.push_back({name, dir});
    } else if (sub != DW_LNE_set_discriminator && sub != DW_LNE_HP_set_sequence) {
      std::printf("UNKNOWN (%u): length %d\n", sub, static_cast<int>(len));
    }
    r.step(len);
    return true;
  }

 private:
  dwarf_line_machine &m_;
  size_t table_;
  bool fragment_;
  std::vector<std::string_view> &dirs_;
  std::vector<line_file_entry> &files_;
};

void decoded_opcodes(vof_cursor &r, const line_program_header &h, size_t table, bool fragment,
                     std::vector<std::string_view> &dirs, std::vector<line_file_entry> &files) {
  dwarf_line_machine m(h);
  row_printer printer(m, table, fragment, dirs, files);
  static_cast<void>(dwarf_walk_line_program(r, m, printer, dwarf_line_walk{}));
}

int decoded_form(dwarf_loaded_section *sec) {
  vof_cursor whole = dwarf_cursor(*sec);
  bool fragment = is_fragment(sec);
  while (whole.more()) {
    line_program_header h;
    size_t unit_end;
    std::vector<std::string_view> dirs;
    std::vector<line_file_entry> files;
    if (fragment) {
      if (!fragment_header(saved_decoded_header, h)) return 0;
      vof_cursor ops = whole.at(whole.pos(), whole.whole());
      if (!ops.more()) {
        std::printf("\n");
        return 1;
      }
      decoded_opcodes(ops, h, SIZE_MAX, true, dirs, files);
      std::printf("\n");
      return 1;
    }
    size_t table = read_line_program_header(sec, whole, h, &unit_end);
    if (table == SIZE_MAX) return 0;
    if (h.line_range == 0) {
      warn("Line range of 0 is invalid, using 1 instead\n");
      h.line_range = 1;
    }
    vof_cursor t = whole.at(table + (h.opcode_base ? h.opcode_base - 1 : 0), whole.whole());
    while (t.more() && t.peek_field(1) != 0) dirs.push_back(t.skip_string_field());
    t.step(1);
    while (t.more() && t.peek_field(1) != 0) {
      std::string_view name = t.skip_string_field();
      uint64_t dir = t.uleb_field();
      t.uleb_field();
      t.uleb_field();
      files.push_back({name, dir});
    }
    t.step(1);
    if (!files.empty()) {
      const line_file_entry &f = files[0];
      if (dirs.empty()) {
        std::printf("CU: %.*s:\n", static_cast<int>(f.name.size()), f.name.data());
      } else if (f.directory == 0) {
        std::printf("CU: ./%.*s:\n", static_cast<int>(f.name.size()), f.name.data());
      } else {
        std::string_view dir =
            f.directory <= dirs.size() ? dirs[f.directory - 1] : std::string_view();
        if (!dwarf_options.wide_output && dir.size() > 75)
          std::printf("%.*s:\n", static_cast<int>(f.name.size()), f.name.data());
        else
          std::printf("CU: %.*s/%.*s:\n", static_cast<int>(dir.size()), dir.data(),
                      static_cast<int>(f.name.size()), f.name.data());
      }
      std::printf("File name                            Line number    Starting address\n");
    }
    saved_decoded_header = h;
    if (t.pos() > unit_end) t.set_pos(unit_end);
    vof_cursor ops = whole.at(t.pos(), unit_end);
    decoded_opcodes(ops, h, table, false, dirs, files);
    std::printf("\n");
    whole.set_pos(unit_end);
  }
  return 1;
}

}  // namespace

int show_line_section(dwarf_loaded_section *sec, void *) {
  if (dwarf_options.show_debug_lines == 0) dwarf_options.show_debug_lines = 1;
  int result = 1;
  if (dwarf_options.show_debug_lines & 1) {
    std::printf("Raw dump of debug contents of section %s:\n\n", sec->name);
    if (!raw_form(sec)) result = 0;
  }
  if (dwarf_options.show_debug_lines & 2) {
    std::printf("Decoded dump of debug contents of section %s:\n\n", sec->name);
    if (!decoded_form(sec)) result = 0;
  }
  return result;
}

void reset_line_headers() {
  saved_raw_header = {};
  saved_decoded_header = {};
}
