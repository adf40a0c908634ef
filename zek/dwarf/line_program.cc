// Line-number programs run through the object-file library's one walk of
// the opcodes: this visitor keeps the reader's sequence state, marks the
// files rows came from, applies the recording rule (statement rows only,
// no repeats once a discriminator was seen) and feeds the unit's builder.
#include "zek/dwarf/line_program.h"

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstring>
#include <string>

#include "libmoru/dwarf_constants.h"
#include "libmoru/strutil.h"
#include "vof/dwarf/line_machine.h"
#include "zek/arch/arch.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {}

void start_subfile_in_dir(dwarf2_cu *cu, const char *name, const char *dir) {
  buildsym_compunit *builder = cu->get_builder();
  if (!builder) return;
  if (name && name[0] != '/' && dir) {
    std::string joined = std::string(dir) + "/" + name;
    builder->start_subfile(joined.c_str());
  } else {
    builder->start_subfile(name ? name : "");
  }
}

void record_line_row(zekarch *arch, subfile *sf, unsigned line, uint64_t address, dwarf2_cu *cu) {
  uint64_t addr = arch ? zekarch_addr_bits_remove(arch, address) : address;
  if (dwarf_read_config.debug_dwarf_line)
    zek_stdlog->print_formatted("Recording line %u, file %s, address %s\n", line,
                                path_basename(sf->name.c_str()), address_string(address));
  if (cu && cu->get_builder()) cu->get_builder()->record_line(sf, int(line), addr);
}

namespace {

// The reader's view of one run of the program: the sequence state of the
// recording rule on top of the shared machine's registers.
class line_program_state : public dwarf_line_visitor {
 public:
  line_program_state(line_header *lh, dwarf2_cu *cu, bool record_lines, uint64_t base,
                     uint64_t unrelocated_lowpc, dwarf_line_machine &m)
      : lh_(lh),
        cu_(cu),
        arch_(cu->of()->arch),
        record_lines_(record_lines),
        base_(base),
        lowpc_(unrelocated_lowpc),
        m_(m) {
    if (!cu_->producer_checked) check_unit_producer(cu_);
    start_sequence();
  }

  // Fresh registers and recording state for the next sequence.
  void start_sequence() {
    m_.reset();
    m_.regs.address = arch_ ? zekarch_adjust_dwarf2_line(arch_, 0, 0) : 0;
    currently_recording_ = true;
    discriminator_ = 0;
    discriminator_seen_ = false;
    last_subfile_ = nullptr;
    last_line_ = 0;
    line_open_ = false;
    if (record_lines_)
      if (line_file_entry *fe = lh_->file_name_at(m_.regs.file))
        start_subfile_in_dir(cu_, fe->name, lh_->file_dir(*fe));
  }

  void record_row(bool end_of_sequence) {
    const dwarf_line_registers &r = m_.regs;
    if (dwarf_read_config.debug_dwarf_line)
      zek_stdlog->print_formatted(
          "Processing actual line %u: file %u, address %s, is_stmt %u, discrim %u\n", r.line,
          unsigned(r.file), address_string(r.address), r.is_stmt, unsigned(discriminator_));
    line_file_entry *fe = lh_->file_name_at(r.file);
    if (!fe) {
      complaint(".debug_line section has line data without a file");
      return;
    }
    if (r.op_index != 0 && !end_of_sequence) return;
    // Line numbers are positive ints: a register run past that range (a
    // damaged advance) gives no row.
    if (!end_of_sequence && r.line > uint32_t(INT_MAX)) {
      if (record_lines_)
        complaint(".debug_line section has a line number %s out of range [in module %s]",
                  unsigned_decimal_string(r.line), objfile_name(cu_->of()));
      return;
    }
    fe->included = true;
    // The end of a sequence ends a line it holds open even when the rows
    // since were not statements: otherwise that line would reach past the
    // sequence's code.
    bool closing = end_of_sequence && line_open_;
    if (!record_lines_ || !(cu_->producer_codewarrior || r.is_stmt || closing)) return;
    buildsym_compunit *builder = cu_->get_builder();
    subfile *current = builder ? builder->get_current_subfile() : nullptr;
    dwarf2_cu *store = currently_recording_ ? cu_ : nullptr;
    if (last_subfile_ != current || end_of_sequence) {
      if (last_subfile_) {
        if (dwarf_read_config.debug_dwarf_line)
          zek_stdlog->print_formatted("Finishing current line, file %s, address %s\n",
                                      path_basename(last_subfile_->name.c_str()),
                                      address_string(r.address));
        record_line_row(arch_, last_subfile_, 0, r.address, store);
      }
    }
    if (end_of_sequence || !current) return;
    if (current != last_subfile_ || r.line != last_line_ || !discriminator_seen_) {
      record_line_row(arch_, current, r.line, r.address, store);
      line_open_ = true;
    }
    last_subfile_ = current;
    last_line_ = r.line;
  }

  void op_start(size_t) override { ended_ = false; }
  void special(const dwarf_line_machine::special_step &s) override {
    if (s.line_advance != 0) discriminator_seen_ = discriminator_ != 0;
    record_row(false);
    discriminator_ = 0;
  }
  void copy() override {
    record_row(false);
    discriminator_ = 0;
  }
  void advance_line(int64_t delta) override {
    if (delta != 0) discriminator_seen_ = discriminator_ != 0;
  }
  void set_file(uint64_t file) override {
    line_file_entry *fe = lh_->file_name_at(file);
    if (!fe) {
      complaint(".debug_line section has line data without a file");
      return;
    }
    if (!record_lines_) return;
    buildsym_compunit *builder = cu_->get_builder();
    last_subfile_ = builder ? builder->get_current_subfile() : nullptr;
    discriminator_seen_ = discriminator_ != 0;
    start_subfile_in_dir(cu_, fe->name, lh_->file_dir(*fe));
  }
  void unknown_standard(unsigned op, vof_cursor &in) override {
    dwarf_numbers numbers(in, dwarf_reading::strict);
    for (unsigned i = 0; i < lh_->standard_opcode_lengths[op]; ++i) numbers.uleb();
  }
  bool extended(uint64_t length, unsigned, vof_cursor &in) override {
    size_t start = in.pos();
    if (length > in.remaining()) return mangled();
    unsigned sub = length ? in.u8() : 0;
    switch (length ? sub : 0u) {
      case DW_LNE_end_sequence:
        currently_recording_ = true;
        record_row(true);
        ended_ = true;
        start_sequence();
        break;
      case DW_LNE_set_address: {
        comp_unit_head h = cu_->header;
        uint64_t address = read_address(in, h, nullptr);
        if (in.failed()) return mangled();
        if (address == 0 && address < lowpc_) {
          complaint(".debug_line address at offset 0x%lx is 0 [in module %s]",
                    static_cast<unsigned long>(lh_->program_start + in.pos()),
                    objfile_name(cu_->of()));
          currently_recording_ = false;
        }
        uint64_t absolute = address + base_;
        m_.set_address(arch_ ? zekarch_adjust_dwarf2_line(arch_, absolute, 0) : absolute);
        break;
      }
      case DW_LNE_define_file: {
        std::string_view name = in.cstr();
        uint64_t dir = in.uleb(), time = in.uleb(), size = in.uleb();
        if (in.failed()) return mangled();
        lh_->add_file_name(name.empty() ? nullptr : name.data(), dir, time, size);
        break;
      }
      case DW_LNE_set_discriminator: {
        uint64_t value = in.uleb();
        if (in.failed()) return mangled();
        discriminator_ = value;
        discriminator_seen_ = discriminator_seen_ || value != 0;
        break;
      }
      default:
        return mangled();
    }
    if (in.pos() != start + length) return mangled();
    return true;
  }

  // Whether the last opcode ended a sequence.
  bool ended_ = false;

 private:
  bool mangled() {
    complaint("mangled .debug_line section");
    return false;
  }

  line_header *lh_;
  dwarf2_cu *cu_;
  zekarch *arch_;
  bool record_lines_;
  uint64_t base_, lowpc_;
  dwarf_line_machine &m_;
  bool currently_recording_ = true;
  uint64_t discriminator_ = 0;
  bool discriminator_seen_ = false;
  subfile *last_subfile_ = nullptr;
  unsigned last_line_ = 0;
  bool line_open_ = false;  // a row was recorded in this sequence
};

// Passes over a LEB128 number; false when it runs past the end or takes
// ten bytes or more (left to the full walk, which reads it strictly).
bool pass_leb(const uint8_t *&p, const uint8_t *end, uint64_t *value = nullptr) {
  uint64_t v = 0;
  for (unsigned shift = 0; p < end && shift < 63; shift += 7) {
    uint8_t b = *p++;
    v |= uint64_t(b & 0x7f) << shift;
    if (!(b & 0x80)) {
      if (value) *value = v;
      return true;
    }
  }
  return false;
}

// The walk that only marks the files rows come from, for a unit not being
// expanded: what a row, a file or an address does to anything else is not
// needed.  False as soon as the program holds anything the full walk would
// complain of, print or change the header for; the full walk then runs
// from the start and marks the same files again, so nothing differs.
bool mark_files_quickly(line_header *lh, dwarf2_cu *cu, const uint8_t *p, const uint8_t *end) {
  if (dwarf_read_config.debug_dwarf_line || lh->maximum_ops_per_instruction > 1 ||
      lh->line_range == 0)
    return false;
  const unsigned opcode_base = lh->opcode_base;
  const unsigned address_size = cu->header.address_size;
  line_file_entry *file = lh->file_name_at(1);
  bool ended = false;
  while (p < end) {
    unsigned op = *p++;
    ended = false;
    if (op >= opcode_base) {
      if (!file) return false;
      file->included = true;
      continue;
    }
    switch (op) {
      case DW_LNS_extended_op: {
        uint64_t length;
        if (!pass_leb(p, end, &length) || length == 0 || length > uint64_t(end - p)) return false;
        const uint8_t *next = p + length;
        switch (*p++) {
          case DW_LNE_end_sequence:
            if (length != 1 || !file) return false;
            file->included = true;
            ended = true;
            file = lh->file_name_at(1);
            break;
          case DW_LNE_set_address:
            if (length != 1 + address_size) return false;
            // An address of 0 may be complained of.
            if (std::all_of(p, next, [](uint8_t b) { return b == 0; })) return false;
            break;
          case DW_LNE_set_discriminator:
            if (!pass_leb(p, next) || p != next) return false;
            break;
          default:
            return false;
        }
        p = next;
        break;
      }
      case DW_LNS_copy:
        if (!file) return false;
        file->included = true;
        break;
      case DW_LNS_set_file: {
        uint64_t n;
        if (!pass_leb(p, end, &n) || !(file = lh->file_name_at(n))) return false;
        break;
      }
      case DW_LNS_advance_pc:
      case DW_LNS_advance_line:
      case DW_LNS_set_column:
        if (!pass_leb(p, end)) return false;
        break;
      case DW_LNS_negate_stmt:
      case DW_LNS_set_basic_block:
      case DW_LNS_const_add_pc:
        break;
      case DW_LNS_fixed_advance_pc:
        if (end - p < 2) return false;
        p += 2;
        break;
      default:
        // Past the first nine: skipped by the header's operand count.
        if (op >= lh->standard_opcode_lengths.size()) return false;
        for (unsigned i = 0; i < lh->standard_opcode_lengths[op]; ++i)
          if (!pass_leb(p, end)) return false;
        break;
    }
  }
  return ended;
}

void run_program(line_header *lh, dwarf2_cu *cu, bool record_lines, uint64_t base,
                 uint64_t unrelocated_lowpc) {
  dwarf_line_header fields;
  fields.version = lh->version;
  fields.min_insn_length = lh->minimum_instruction_length;
  fields.max_ops_per_insn = lh->maximum_ops_per_instruction;
  fields.default_is_stmt = lh->default_is_stmt;
  fields.line_base = lh->line_base;
  fields.line_range = lh->line_range;
  fields.opcode_base = lh->opcode_base;
  dwarf_line_machine machine(fields);
  vof_cursor in =
      section_cursor(lh->section).window(lh->program_start, lh->program_end - lh->program_start);
  if (in.failed() || !in.more()) return;
  if (!cu->producer_checked) check_unit_producer(cu);
  if (!record_lines && mark_files_quickly(lh, cu, in.here(), in.here() + in.remaining())) return;
  line_program_state state(lh, cu, record_lines, base, unrelocated_lowpc, machine);
  dwarf_line_walk how;
  how.operands = dwarf_line_operands::strict;
  // Opcodes past the first nine are skipped by their operand counts.
  how.last_standard_opcode = DW_LNS_fixed_advance_pc;
  bool stopped = !dwarf_walk_line_program(in, machine, state, how);
  if (!stopped && !state.ended_) {
    complaint(".debug_line section has line program sequence without an end");
    state.record_row(true);
  }
}

}  // namespace

namespace {

bool is_absolute(const std::string &name) { return !name.empty() && name[0] == '/'; }

}  // namespace

// One include psymtab per file that gave rows, other than the unit's own.
void add_include_psymtabs(line_header *lh, const char *comp_dir, partial_symtab *pst, objfile *of) {
  std::string own = pst->filename;
  if (!is_absolute(own) && pst->dirname) own = std::string(pst->dirname) + "/" + own;
  for (line_file_entry &fe : lh->file_names) {
    if (!fe.included || !fe.name) continue;
    std::string include = fe.name;
    std::string compared = include;
    const char *dir = lh->file_dir(fe);
    if (!is_absolute(include) && (dir || comp_dir)) {
      if (dir) compared = include = std::string(dir) + "/" + include;
      if (!is_absolute(compared) && comp_dir) compared = std::string(comp_dir) + "/" + compared;
    }
    if (file_name_compare(compared.c_str(), own.c_str()) == 0) continue;
    partial_symtab *sub = new_psymtab_record(include.c_str(), of);
    if (!is_absolute(include)) sub->dirname = pst->dirname;
    psymtab_storage &s = objfile_psymtabs(of);
    sub->dependencies =
        static_cast<partial_symtab **>(obstack_alloc(s.get_obstack(), sizeof(partial_symtab *)));
    sub->dependencies[0] = pst;
    sub->dependency_count = 1;
    sub->global_start = static_cast<int>(s.global_psymbol_list.size());
    sub->static_start = static_cast<int>(s.static_psymbol_list.size());
    // The parent's reader with no unit of its own is what marks an include.
    sub->reader = pst->reader;
    sub->read_in_data = nullptr;
  }
}

void mark_line_program_files(line_header *lh, dwarf2_cu *cu, uint64_t lowpc) {
  uint64_t base = dwarf_unit_text_offset(cu->per_cu);
  run_program(lh, cu, false, base, lowpc - base);
}

void decode_line_program(line_header *lh, const char *comp_dir, dwarf2_cu *cu, bool record_lines,
                         uint64_t lowpc, bool decode_mapping, partial_symtab *pst) {
  if (decode_mapping) {
    uint64_t base = dwarf_unit_text_offset(cu->per_cu);
    run_program(lh, cu, record_lines, base, lowpc - base);
  }
  if (!record_lines) {
    if (pst && decode_mapping) add_include_psymtabs(lh, comp_dir, pst, cu->of());
    return;
  }
  buildsym_compunit *builder = cu->get_builder();
  if (!builder) return;
  for (line_file_entry &fe : lh->file_names) {
    start_subfile_in_dir(cu, fe.name, lh->file_dir(fe));
    subfile *sf = builder->get_current_subfile();
    if (!sf->st) sf->st = add_symtab_to_compunit(builder->get_compunit_symtab(), sf->name.c_str());
    fe.st = sf->st;
  }
}
