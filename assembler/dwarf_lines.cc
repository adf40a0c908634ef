// DWARF line information.  Rows are recorded per section and subsection as
// instructions are assembled; at the end they become one .debug_line unit
// whose address steps are exact within a frag and relaxable frags across
// frags, since distances between frags are only known after relaxation.
#include "assembler/dwarf_lines.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <toolchain_config.h>
#include <vector>

#include "assembler/assembly.h"
#include "assembler/config/sparc.h"
#include "assembler/config/elf_directives.h"
#include "assembler/depend.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/listing.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "libmoru/dwarf_constants.h"

namespace {

// Line program constants (version 2).
constexpr unsigned min_insn_length = 4;
// A special opcode covers line steps from line_base to line_base + line_range - 1, here -5 to 8.
// The header written by dwarf2_finish carries these same constants, so a reader decodes with the
// values encode_advance used.
constexpr int line_base = -5;
constexpr int line_range = 14;
constexpr int opcode_base = 13;
// The address step that DW_LNS_const_add_pc stands for, counted in instructions: that of special
// opcode 255, (255 - 13) / 14 = 17 after rounding down, or 68 bytes.
constexpr int64_t max_special_addr_delta = (255 - opcode_base) / line_range;  // 17
constexpr unsigned address_size = 4;

// The opcodes this writer emits, by the shared DWARF constants.
enum : uint8_t {
  dw_lns_copy = DW_LNS_copy,
  dw_lns_advance_pc = DW_LNS_advance_pc,
  dw_lns_advance_line = DW_LNS_advance_line,
  dw_lns_set_file = DW_LNS_set_file,
  dw_lns_set_column = DW_LNS_set_column,
  dw_lns_negate_stmt = DW_LNS_negate_stmt,
  dw_lns_set_basic_block = DW_LNS_set_basic_block,
  dw_lns_const_add_pc = DW_LNS_const_add_pc,
  dw_lns_set_prologue_end = DW_LNS_set_prologue_end,
  dw_lns_set_epilogue_begin = DW_LNS_set_epilogue_begin,
  dw_lns_set_isa = DW_LNS_set_isa,
  dw_lne_end_sequence = DW_LNE_end_sequence,
  dw_lne_set_address = DW_LNE_set_address,
  dw_lne_set_discriminator = DW_LNE_set_discriminator,
};

// One slot per file number. Slots below files_in_use may be gaps left by explicit numbers;
// assigned tells them from real entries, whatever the name holds.
struct file_entry {
  std::string name;
  unsigned dir = 0;
  bool assigned = false;
};

// The address of a row is kept as a symbol rather than a number, because the frag holding it may
// still move during relaxation.
struct line_entry {
  asm_symbol *label = nullptr;  // null: recorded in the absolute section
  line_location loc;
};

// The map is ordered by subsection number, so dwarf2_finish can join the rows in that order
// however the source switched between subsections.
struct line_section {
  section_info *section = nullptr;
  std::map<int, std::vector<line_entry>> subsections;
};

}  // namespace

struct dwarf_lines_state {
  std::vector<file_entry> files = std::vector<file_entry>(1);          // index 0 unused
  std::vector<std::string> directories = std::vector<std::string>(1);  // index 0: no directory
  // One past the highest file number assigned, or 0 when there is none; files itself may be longer
  // because it grows in steps.
  unsigned files_in_use = 0;
  unsigned last_file = 0;  // 0: none remembered
  // The location set by .loc. File, line, column, isa and the is_stmt flag carry over to later
  // rows; the one-shot flags and the discriminator are cleared by clear_per_instruction_state.
  line_location current{1, 1, 0, 0, line_flag_is_stmt, 0};
  bool loc_pending = false;
  bool loc_mark_labels = false;

  std::vector<line_section> line_sections;
  // The last row made under -g, to drop repeats of one source line.
  unsigned last_generated_file = 0, last_generated_line = 0;

  bool unaligned_reported = false;
  // The name of the last .file/.appfile without a number.
  std::string last_logical_file;
};

namespace {

dwarf_lines_state &run_state() { return *as_run().dwarf_lines; }
// The largest file number .file accepts: every number up to the largest
// has an entry (the header lists them all), so the table stays small.
constexpr int64_t max_file_number = (int64_t(1) << 20) - 1;

std::vector<std::pair<std::string, std::string>> &prefix_mappings() {
  return as_run().settings->prefix_mappings;
}

size_t uleb_size(uint64_t v) {
  uint8_t buf[10];
  return write_leb128(buf, int64_t(v), false);
}

void out_byte(unsigned v) { *frag_more(1) = uint8_t(v); }

void out_bytes(const std::string &s) {
  uint8_t *p = frag_more(s.size() + 1);
  std::memcpy(p, s.data(), s.size());
  p[s.size()] = 0;
}

void out_leb(int64_t v, bool is_signed) {
  uint8_t buf[10];
  size_t n = write_leb128(buf, v, is_signed);
  std::memcpy(frag_more(n), buf, n);
}

void out_number(uint64_t v, unsigned n) { sparc_number_to_chars(frag_more(n), v, n); }

expression_value symbol_value(asm_symbol *s) {
  expression_value e;
  e.op = expr_op::symbol;
  e.add_symbol = s;
  return e;
}

// Builds TO - FROM + ADD as an unevaluated expression, so it may name symbols whose addresses are
// not final yet, or an end symbol that is placed later.
expression_value difference(asm_symbol *to, asm_symbol *from, int64_t add) {
  expression_value e;
  e.op = expr_op::subtract;
  e.add_symbol = to;
  e.right_symbol = from;
  e.add_number = add;
  return e;
}

// A temporary symbol at OFFSET in frag F of SECTION.
asm_symbol *temp_symbol_at(section_info *section, frag *f, int64_t offset) {
  asm_symbol *s = symbol_temp_new_now();
  s->section = section;
  s->at_frag = f;
  s->value = offset;
  return s;
}

// A frag counts as content when it has bytes, when its state is not fill, or when it is a fill
// with a nonzero offset and a pattern. Merely having been switched to does not make a section
// non-empty.
bool section_is_empty(section_info *s) {
  for (auto &[number, chain] : s->subsections)
    for (auto &f : chain.frags)
      if (!f->bytes.empty() || f->state != frag_state::fill ||
          (f->offset != 0 && !f->pattern.empty()))
        return false;
  return true;
}

// Files the row under the current section and subsection. line_sections grows in order of first
// use, which is also the order in which dwarf2_finish writes sequences and address ranges.
void append_entry(const line_entry &entry) {
  line_section *ls = nullptr;
  for (line_section &candidate : run_state().line_sections)
    if (candidate.section == as_run().frags->now_section) ls = &candidate;
  if (ls == nullptr) {
    run_state().line_sections.push_back(line_section{as_run().frags->now_section, {}});
    ls = &run_state().line_sections.back();
  }
  ls->subsections[as_run().frags->now_subsection].push_back(entry);
}

// OFFSET is a position in the current frag, pinned by a temporary symbol there. A location without
// a file or line makes no row; under -g neither does a repeat of the last file and line, so ten
// instructions in a row from one source line share one row.
void record_entry(int64_t offset, const line_location &loc) {
  if (loc.file == 0 || loc.line == 0) return;
  if (as_run().settings->debug_format == as_settings::debug_kind::dwarf2) {
    if (loc.file == run_state().last_generated_file && loc.line == run_state().last_generated_line)
      return;
    run_state().last_generated_file = loc.file;
    run_state().last_generated_line = loc.line;
  }
  line_entry entry;
  entry.loc = loc;
  frag *f = frag_now();
  if (f != nullptr) entry.label = temp_symbol_at(as_run().frags->now_section, f, offset);
  append_entry(entry);
}

void clear_per_instruction_state() {
  run_state().loc_pending = false;
  run_state().current.flags &=
      ~(line_flag_basic_block | line_flag_prologue_end | line_flag_epilogue_begin);
  run_state().current.discriminator = 0;
}

// Size and bytes of one advance share one walk so that they cannot differ.
size_t encode_advance(int64_t line_delta, uint64_t scaled, uint8_t *out) {
  size_t n = 0;
  // With a null OUT the bytes are only counted, which is how callers learn the size to reserve.
  auto put = [&](uint8_t b) {
    if (out != nullptr) out[n] = b;
    ++n;
  };
  auto put_leb = [&](int64_t v, bool is_signed) {
    uint8_t buf[10];
    size_t k = write_leb128(buf, v, is_signed);
    for (size_t i = 0; i < k; ++i) put(buf[i]);
  };
  if (line_delta == line_end_sequence) {
    // For a step of 17 instructions the one-byte DW_LNS_const_add_pc replaces DW_LNS_advance_pc
    // and its operand. A special opcode can't be used here, as it would also append a row.
    if (scaled == uint64_t(max_special_addr_delta)) {
      put(dw_lns_const_add_pc);
    } else {
      put(dw_lns_advance_pc);
      put_leb(int64_t(scaled), false);
    }
    put(0);
    put(1);
    put(dw_lne_end_sequence);
    return n;
  }
  bool need_copy = false;
  // Unsigned arithmetic folds both range checks into one: a delta of -6 gives -1, which wraps to a
  // huge value and fails the test just like a delta of 9, which gives 14.
  uint64_t tmp = uint64_t(line_delta - line_base);
  if (tmp >= uint64_t(line_range)) {
    put(dw_lns_advance_line);
    put_leb(line_delta, true);
    // The line step is now spent, but a row must still be appended: by DW_LNS_copy, or by a
    // special opcode with line step 0.
    line_delta = 0;
    tmp = uint64_t(-line_base);
    need_copy = true;
  }
  if (line_delta == 0 && scaled == 0) {
    put(dw_lns_copy);
    return n;
  }
  tmp += opcode_base;
  // The bound keeps the product below from overflowing for the huge step relax_inc_line_addr
  // passes. Steps of 273 or more would not fit the two-byte form anyway.
  if (scaled < uint64_t(256 + max_special_addr_delta)) {
    // A line step of 2 and an address step of 1 give 7 + 13 + 14 = 34, a single byte.
    uint64_t opcode = tmp + scaled * line_range;
    if (opcode <= 255) {
      put(uint8_t(opcode));
      return n;
    }
    // Lets DW_LNS_const_add_pc take 17 of the steps: for line step 3 and address step 20 the
    // opcode 21 + 280 = 301 is too large, but 301 - 238 = 63 fits. The value was above 255, so the
    // subtraction can't wrap.
    opcode -= uint64_t(max_special_addr_delta * line_range);
    if (opcode <= 255) {
      put(dw_lns_const_add_pc);
      put(uint8_t(opcode));
      return n;
    }
  }
  put(dw_lns_advance_pc);
  put_leb(int64_t(scaled), false);
  // The address is already advanced, so the special opcode here has address step 0 and carries
  // just the line step; after DW_LNS_advance_line a plain copy does.
  put(need_copy ? uint8_t(dw_lns_copy) : uint8_t(tmp));
  return n;
}

// Turns bytes into instructions, the unit of the address operands: 12 becomes 3. A remainder is
// dropped after an error that is given once per run, since sizing and emitting both come through
// here.
uint64_t scale_address_delta(int64_t addr_delta) {
  as_assert(addr_delta >= 0);
  if (addr_delta % min_insn_length != 0 && !run_state().unaligned_reported) {
    run_state().unaligned_reported = true;
    as_error("unaligned opcodes detected in executable segment");
  }
  return uint64_t(addr_delta) / min_insn_length;
}

void emit_advance_now(int64_t line_delta, int64_t addr_delta) {
  size_t n = line_advance_size(line_delta, addr_delta);
  emit_inc_line_addr(line_delta, addr_delta, frag_more(n), n);
}

// An advance whose address step is only known after relaxation.
void relax_inc_line_addr(int64_t line_delta, asm_symbol *to, asm_symbol *from) {
  // The largest form: any step, as if the delta were a huge unsigned value.
  size_t max_chars = encode_advance(line_delta, ~uint64_t(0) / min_insn_length, nullptr);
  frag *f =
      frag_var(frag_state::dwarf2dbg, line_delta, {}, make_expr_symbol(difference(to, from, 0)));
  // var_size is the upper bound that dwarf2dbg_convert_frag checks against, and line_size_estimate
  // falls back to it. The line step travels in offset and the distance in symbol until the frag is
  // converted.
  f->var_size = int64_t(max_chars);
  f->subtype = 1;
}

void emit_file_and_directory_tables() {
  for (size_t i = 1; i < run_state().directories.size(); ++i)
    out_bytes(map_debug_file_name(run_state().directories[i]));
  out_byte(0);
  // Entries go out in number order without skipping, because a reader numbers files by position; a
  // gap is therefore reported as an error. Each directory likewise gets its number from its place
  // in the list above.
  for (unsigned i = 1; i < run_state().files_in_use; ++i) {
    const file_entry &f = run_state().files[i];
    if (!f.assigned) {
      as_error("unassigned file number %ld", long(i));
      out_bytes("");
    } else {
      out_bytes(f.name);
    }
    out_leb(f.assigned ? f.dir : 0, false);
    out_leb(0, false);
    out_leb(0, false);
  }
  out_byte(0);
}

void process_entries(section_info *section, const std::vector<line_entry> &entries) {
  // These mirror the registers a reader starts each sequence with; is_stmt starts true because the
  // header says so. Changing one without the other would desynchronise the opcodes written on
  // change below.
  unsigned file = 1, line = 1, column = 0, isa = 0, flags = line_flag_is_stmt;
  frag *last_frag = nullptr;
  asm_symbol *last_label = nullptr;
  for (const line_entry &e : entries) {
    if (e.loc.file != file) {
      file = e.loc.file;
      out_byte(dw_lns_set_file);
      out_leb(file, false);
    }
    if (e.loc.column != column) {
      column = e.loc.column;
      out_byte(dw_lns_set_column);
      out_leb(column, false);
    }
    // Not compared with a previous value: the reader's discriminator goes back to 0 after each
    // row. The length counts the opcode byte and the operand, so a value of 5 gives 2.
    if (e.loc.discriminator != 0) {
      out_byte(0);
      out_leb(int64_t(1 + uleb_size(e.loc.discriminator)), false);
      out_byte(dw_lne_set_discriminator);
      out_leb(e.loc.discriminator, false);
    }
    if (e.loc.isa != isa) {
      isa = e.loc.isa;
      out_byte(dw_lns_set_isa);
      out_leb(isa, false);
    }
    if ((e.loc.flags ^ flags) & line_flag_is_stmt) {
      flags = e.loc.flags;
      out_byte(dw_lns_negate_stmt);
    }
    if (e.loc.flags & line_flag_basic_block) out_byte(dw_lns_set_basic_block);
    if (e.loc.flags & line_flag_prologue_end) out_byte(dw_lns_set_prologue_end);
    if (e.loc.flags & line_flag_epilogue_begin) out_byte(dw_lns_set_epilogue_begin);
    int64_t line_delta = int64_t(e.loc.line) - int64_t(line);
    // The label must be non-null here; dwarf2_finish keeps the absolute section, whose rows have
    // none, away from this function.
    frag *f = e.label->at_frag;
    if (last_label == nullptr) {
      out_byte(0);
      out_leb(address_size + 1, false);
      out_byte(dw_lne_set_address);
      emit_expr(symbol_value(e.label), address_size, 0);
      emit_advance_now(line_delta, 0);
    } else if (f == last_frag) {
      // Within one frag the distance is fixed now, so the bytes can be written directly; across
      // frags it has to wait for relaxation.
      emit_advance_now(line_delta, e.label->value - last_label->value);
    } else {
      relax_inc_line_addr(line_delta, e.label, last_label);
    }
    line = e.loc.line;
    last_frag = f;
    last_label = e.label;
  }
  if (last_label == nullptr) return;
  // The sequence ends after the last byte of the highest subsection, not at the last row, so that
  // the code after that row is covered too.
  frag *end_frag = section->subsections.rbegin()->second.frags.back().get();
  int64_t end_offset = int64_t(end_frag->bytes.size());
  if (end_frag == last_frag) {
    emit_advance_now(line_end_sequence, end_offset - last_label->value);
  } else {
    asm_symbol *end = temp_symbol_at(section, end_frag, end_offset);
    relax_inc_line_addr(line_end_sequence, end, last_label);
  }
}

// The start (first frag, offset 0) and end (last frag, used size) of the
// code of a section.
struct code_range {
  asm_symbol *start, *end;
};
// The section needs at least one subsection, and the lowest and highest ones at least one frag
// each; the lowest gives the start and the highest the end.
code_range section_code_range(section_info *s) {
  frag *first = s->subsections.begin()->second.frags.front().get();
  frag *last = s->subsections.rbegin()->second.frags.back().get();
  return {temp_symbol_at(s, first, 0), temp_symbol_at(s, last, int64_t(last->bytes.size()))};
}

section_info *debug_section(const char *name) {
  section_info *s = make_section(name, READONLY | DEBUGGING);
  subseg_set(s, 0);
  return s;
}

// The unit length of a header: END − START − 4, START placed here.
asm_symbol *out_unit_length() {
  asm_symbol *start = symbol_temp_new_now();
  // END sits here only for now; the caller must move it with symbol_set_at_now after the last byte
  // of the unit, or the length comes out wrong.
  asm_symbol *end = symbol_temp_new_now();
  emit_expr(difference(end, start, -4), 4, 0);
  return end;
}

std::string working_directory() {
  std::vector<char> buf(4096);
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    // The buffer doubles from 4096 bytes while the path is too long, and the last size tried is 2
    // MiB. An error other than ERANGE gives up at once with ".".
    if (errno != ERANGE || buf.size() > (1u << 20)) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

std::string producer_version() {
  std::string release = TOOLCHAIN_RELEASE_TEXT;
  size_t blank = release.rfind(' ');
  return blank == std::string::npos ? release : release.substr(blank + 1);
}

void out_other_sections(const std::vector<code_range> &ranges, section_info *line_sec) {
  section_info *info = debug_section(".debug_info");
  section_info *abbrev = debug_section(".debug_abbrev");
  section_info *aranges = debug_section(".debug_aranges");
  raise_section_alignment(aranges, 3);
  asm_symbol *ranges_start = nullptr;
  if (ranges.size() > 1) {
    section_info *r = debug_section(".debug_ranges");
    raise_section_alignment(r, 3);
    ranges_start = symbol_temp_new_now();
    // A base address selection entry with base 0, so the pairs that follow are read as absolute
    // addresses. The pair of zeros at the end closes the list.
    out_number(0xffffffffu, address_size);
    out_number(0, address_size);
    for (const code_range &range : ranges) {
      emit_expr(symbol_value(range.start), address_size, 0);
      emit_expr(symbol_value(range.end), address_size, 0);
    }
    out_number(0, address_size);
    out_number(0, address_size);
  }

  subseg_set(aranges, 0);
  asm_symbol *end = out_unit_length();
  out_number(2, 2);
  emit_expr(symbol_value(section_symbol(info)), 4, 0);
  out_byte(address_size);
  out_byte(0);
  // The header so far is 12 bytes; pad to twice the address size.
  for (unsigned i = 12; i % (2 * address_size) != 0; ++i) out_byte(0);
  for (const code_range &range : ranges) {
    emit_expr(symbol_value(range.start), address_size, 0);
    emit_expr(difference(range.end, range.start, 0), address_size, 0);
  }
  out_number(0, address_size);
  out_number(0, address_size);
  symbol_set_at_now(end);

  subseg_set(abbrev, 0);
  asm_symbol *abbrev_start = symbol_temp_new_now();
  // The forms listed from here on must match, in order and size, the values written to .debug_info
  // below; the choice by ranges.size() is made the same way in both places.
  const uint8_t header[] = {1, DW_TAG_compile_unit, DW_CHILDREN_no, DW_AT_stmt_list, DW_FORM_data4};
  std::memcpy(frag_more(sizeof header), header, sizeof header);
  if (ranges.size() == 1) {
    const uint8_t pcs[] = {DW_AT_low_pc, DW_FORM_addr, DW_AT_high_pc, DW_FORM_addr};
    std::memcpy(frag_more(sizeof pcs), pcs, sizeof pcs);
  } else {
    const uint8_t r[] = {DW_AT_ranges, DW_FORM_data4};
    std::memcpy(frag_more(sizeof r), r, sizeof r);
  }
  const uint8_t tail[] = {DW_AT_name,
                          DW_FORM_string,
                          DW_AT_comp_dir,
                          DW_FORM_string,
                          DW_AT_producer,
                          DW_FORM_string,
                          DW_AT_language,
                          DW_FORM_data2,
                          0,
                          0,
                          0};
  std::memcpy(frag_more(sizeof tail), tail, sizeof tail);

  subseg_set(info, 0);
  end = out_unit_length();
  out_number(2, 2);
  emit_expr(symbol_value(abbrev_start), 4, 0);
  out_byte(address_size);
  out_leb(1, false);
  emit_expr(symbol_value(section_symbol(line_sec)), 4, 0);
  if (ranges.size() == 1) {
    emit_expr(symbol_value(ranges.front().start), address_size, 0);
    emit_expr(symbol_value(ranges.front().end), address_size, 0);
  } else {
    emit_expr(symbol_value(ranges_start), 4, 0);
  }
  if (run_state().files_in_use < 2) as_assertion_failed(__FILE__, __LINE__, __func__);
  // An unassigned file 1 has been reported with the file table; its name
  // is then empty here too.
  std::string name;
  if (run_state().files[1].assigned && run_state().files[1].dir != 0)
    name = map_debug_file_name(run_state().directories[run_state().files[1].dir]) + "/";
  name += run_state().files[1].name;
  out_bytes(name);
  out_bytes(map_debug_file_name(working_directory()));
  out_bytes("TOLK AS " + producer_version());
  out_number(0x8001, 2);
  symbol_set_at_now(end);
}

}  // namespace

// Splits at the first '=', so "a=b=c" maps "a" to "b=c". New mappings go in front, which lets a
// later option win over an earlier one that also matches.
void add_prefix_mapping(const char *text) {
  const char *eq = std::strchr(text, '=');
  if (eq == nullptr) as_fatal_error("invalid argument '%s' to -fdebug-prefix-map", text);
  prefix_mappings().insert(prefix_mappings().begin(), {std::string(text, eq), std::string(eq + 1)});
}

// The first matching mapping is applied, once. The match is by characters, not path components:
// with "/src" mapped to "/s", "/src2/a.c" becomes "/s2/a.c".
std::string map_debug_file_name(const std::string &name) {
  for (const auto &[old_prefix, new_prefix] : prefix_mappings())
    if (name.compare(0, old_prefix.size(), old_prefix) == 0)
      return new_prefix + name.substr(old_prefix.size());
  return name;
}

// The tables start empty; nothing else needs preparing.
void line_tables_init() {}

// NUMBER 0 asks for the existing number of NAME or a new one; another value fills that slot
// without a search, so callers must have checked it first. For "src/a.c" the directory "src" and
// the file "a.c" are stored apart.
unsigned line_file_number(const std::string &name, unsigned number) {
  // The last file is tried first, comparing in place, which spares the split and the table search
  // when the same name comes again.
  if (number == 0 && run_state().last_file != 0) {
    const file_entry &f = run_state().files[run_state().last_file];
    if (f.dir == 0) {
      if (name == f.name) return run_state().last_file;
    } else {
      const std::string &dir = run_state().directories[f.dir];
      if (name.size() > dir.size() && name.compare(0, dir.size(), dir) == 0 &&
          name[dir.size()] == '/' && name.compare(dir.size() + 1, std::string::npos, f.name) == 0)
        return run_state().last_file;
    }
  }
  std::string file = name, dir_text;
  size_t slash = name.rfind('/');
  unsigned dir = 0;
  if (slash != std::string::npos && slash > 0) {
    dir_text = name.substr(0, slash);
    file = name.substr(slash + 1);
    for (size_t i = 1; i < run_state().directories.size(); ++i)
      if (run_state().directories[i] == dir_text) dir = unsigned(i);
    if (dir == 0) {
      run_state().directories.push_back(dir_text);
      dir = unsigned(run_state().directories.size() - 1);
    }
  }
  unsigned i = number;
  if (number == 0) {
    for (unsigned k = 1; k < run_state().files_in_use; ++k)
      if (run_state().files[k].assigned && run_state().files[k].dir == dir &&
          run_state().files[k].name == file) {
        run_state().last_file = k;
        return k;
      }
    // Numbers start at 1, so an empty table gives 1, not 0; otherwise the new number follows the
    // highest in use, leaving gaps unfilled.
    i = run_state().files_in_use == 0 ? 1 : run_state().files_in_use;
  }
  if (i >= run_state().files.size()) run_state().files.resize(size_t(i) + 32);
  run_state().files[i] = file_entry{file, dir, true};
  if (run_state().files_in_use <= i) run_state().files_in_use = i + 1;
  run_state().last_file = i;
  return i;
}

void s_logical_file(int appfile) {
  std::string name;
  if (!read_quoted_string(&name)) return;
  demand_empty_rest_of_line();
  // .appfile repeating the current name changes nothing.
  if (appfile != 0 &&
      (name == run_state().last_logical_file || name == current_source_location().file))
    return;
  run_state().last_logical_file = name;
  add_dependency(name);
  elf_make_file_symbol(name, appfile != 0);
}

void s_dwarf_file(int) {
  skip_space();
  if (*as_run().reader->line_cursor == '"') {
    s_logical_file(0);
    return;
  }
  int64_t number = read_absolute_expression();
  if (number < 1) {
    as_error("file number less than one");
    ignore_rest_of_line();
    return;
  }
  skip_space();
  std::string name;
  if (!read_quoted_string(&name)) return;
  if (name.find('\0') != std::string::npos) {
    as_error("this string may not contain '\\0'");
    ignore_rest_of_line();
    return;
  }
  demand_empty_rest_of_line();
  // Explicit file numbers mean the source brings its own line information, so rows are no longer
  // generated from the assembler source.
  as_run().settings->debug_format = as_settings::debug_kind::none;
  if (number > max_file_number) {
    as_error("file number %ld is too large (limit %ld)", long(number), long(max_file_number));
    return;
  }
  if (uint64_t(number) < run_state().files_in_use && run_state().files[size_t(number)].assigned) {
    as_error("file number %ld already allocated", long(number));
    return;
  }
  line_file_number(name, unsigned(number));
}

void s_dwarf_loc(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  // A previous .loc that no instruction followed still gets its row, at the current address,
  // before its location is overwritten.
  if (run_state().loc_pending) line_note_instruction(0);
  int64_t file = read_absolute_expression();
  skip_space();
  int64_t line = read_absolute_expression();
  if (file < 1) {
    as_error("file number less than one");
    ignore_rest_of_line();
    return;
  }
  if (uint64_t(file) >= run_state().files_in_use || !run_state().files[size_t(file)].assigned) {
    as_error("unassigned file number %ld", long(file));
    ignore_rest_of_line();
    return;
  }
  run_state().current.file = unsigned(file);
  run_state().current.line = unsigned(line);
  run_state().current.discriminator = 0;
  if (as_run().listing->flags != 0) {
    // -ah interleaves the source line the compiler names.
    const file_entry &entry = run_state().files[size_t(file)];
    listing_set_source_file(entry.dir == 0 ? entry.name
                                           : run_state().directories[entry.dir] + "/" + entry.name);
    listing_set_source_line(run_state().current.line);
  }
  skip_space();
  if (*line_cursor >= '0' && *line_cursor <= '9')
    run_state().current.column = unsigned(read_absolute_expression());
  for (;;) {
    skip_space();
    if (is_end_of_statement(*line_cursor)) break;
    std::string word = read_name();
    if (word == "basic_block") {
      run_state().current.flags |= line_flag_basic_block;
    } else if (word == "prologue_end") {
      run_state().current.flags |= line_flag_prologue_end;
    } else if (word == "epilogue_begin") {
      run_state().current.flags |= line_flag_epilogue_begin;
    } else if (word == "is_stmt") {
      int64_t v = read_absolute_expression();
      if (v == 0) {
        run_state().current.flags &= ~line_flag_is_stmt;
      } else if (v == 1) {
        run_state().current.flags |= line_flag_is_stmt;
      } else {
        as_error("is_stmt value not 0 or 1");
        ignore_rest_of_line();
        return;
      }
    } else if (word == "isa") {
      int64_t v = read_absolute_expression();
      if (v < 0) {
        as_error("isa number less than zero");
        ignore_rest_of_line();
        return;
      }
      run_state().current.isa = unsigned(v);
    } else if (word == "discriminator") {
      int64_t v = read_absolute_expression();
      if (v < 0) {
        as_error("discriminator less than zero");
        ignore_rest_of_line();
        return;
      }
      run_state().current.discriminator = unsigned(v);
    } else {
      if (word.empty()) break;  // left for the end-of-line check
      as_error("unknown .loc sub-directive `%s'", word.c_str());
      ignore_rest_of_line();
      return;
    }
    if (*line_cursor == '"') ++line_cursor;
  }
  demand_empty_rest_of_line();
  // Set last, so a .loc rejected above leaves no row pending.
  run_state().loc_pending = true;
  as_run().settings->debug_format = as_settings::debug_kind::none;
}

void s_loc_mark_labels(int) {
  int64_t v = read_absolute_expression();
  if (v != 0 && v != 1) {
    as_error("expected 0 or 1");
    ignore_rest_of_line();
    return;
  }
  run_state().loc_mark_labels = v == 1;
  // Labels are noted only from here on: the symbol table asks through
  // its hook, not knowing the line tables.
  if (v == 1) as_run().symbols->label_defined = line_note_label;
  demand_empty_rest_of_line();
}

void line_note_instruction(unsigned size) {
  bool generated = as_run().settings->debug_format == as_settings::debug_kind::dwarf2;
  if (!run_state().loc_pending && !generated) return;
  line_location loc = run_state().current;
  if (generated) {
    source_location here = current_source_location();
    loc.file = line_file_number(here.file, 0);
    loc.line = here.line;
    loc.column = 0;
    loc.flags = line_flag_is_stmt;
  }
  // The instruction's SIZE bytes are already in the frag, so going back by SIZE gives its start:
  // at offset 12 after a 4-byte instruction the row is for 8.
  record_entry(int64_t(frag_now_fix()) - int64_t(size), loc);
  clear_per_instruction_state();
}

void line_note_label(asm_symbol *label) {
  if (!run_state().loc_mark_labels || label->section != as_run().frags->now_section ||
      as_run().frags->now_section == as_run().frags->absolute_section)
    return;
  if ((as_run().frags->now_section->flags & CODE) == 0) return;
  if (run_state().files_in_use == 0 &&
      as_run().settings->debug_format != as_settings::debug_kind::dwarf2)
    return;
  line_location loc = run_state().current;
  loc.flags |= line_flag_basic_block;
  // The label itself marks the address, so no temporary symbol is needed. Clearing the state
  // afterwards uses up a pending .loc, and the next instruction does not repeat it.
  if (loc.file != 0 && loc.line != 0) append_entry(line_entry{label, loc});
  clear_per_instruction_state();
}

void line_current_location(line_location *out) { *out = run_state().current; }
void line_set_isa(unsigned isa) { run_state().current.isa = isa; }
void line_clear_pending() { run_state().loc_pending = false; }

size_t line_advance_size(int64_t line_delta, int64_t addr_delta) {
  return encode_advance(line_delta, scale_address_delta(addr_delta), nullptr);
}

void emit_inc_line_addr(int64_t line_delta, int64_t addr_delta, uint8_t *out, size_t n) {
  uint64_t scaled = scale_address_delta(addr_delta);
  size_t written = encode_advance(line_delta, scaled, nullptr);
  if (written != n) as_assertion_failed(__FILE__, __LINE__, "emit_inc_line_addr");
  encode_advance(line_delta, scaled, out);
}

int64_t frag_distance_value(asm_symbol *s) {
  if (s->section == as_run().frags->expression_section && s->expr.op == expr_op::subtract &&
      s->expr.add_symbol != nullptr && s->expr.right_symbol != nullptr) {
    int64_t to = resolve_symbol_value(s->expr.add_symbol).value;
    int64_t from = resolve_symbol_value(s->expr.right_symbol).value;
    return to - from + s->expr.add_number;
  }
  return resolve_symbol_value(s).value;
}

int64_t line_size_estimate(frag *f) {
  int64_t delta = frag_distance_value(f->symbol);
  // Before the frags settle a step may look negative; size it as the
  // largest form until the addresses are real.
  int64_t size = delta < 0 ? f->var_size : int64_t(line_advance_size(f->offset, delta));
  // The size is kept in subtype, where line_relax_frag finds it as the old size on the next pass.
  f->subtype = size;
  return size;
}

int64_t line_relax_frag(frag *f) {
  // Read before the estimate overwrites it. The result is the growth in bytes, negative when the
  // step now fits a shorter form.
  int64_t old = f->subtype;
  return line_size_estimate(f) - old;
}

void dwarf2dbg_convert_frag(frag *f) {
  int64_t delta = frag_distance_value(f->symbol);
  if (delta < 0) as_assertion_failed(__FILE__, __LINE__, "dwarf2dbg_convert_frag");
  size_t n = line_advance_size(f->offset, delta);
  if (int64_t(n) > f->var_size) as_assertion_failed(__FILE__, __LINE__, "dwarf2dbg_convert_frag");
  size_t at = f->bytes.size();
  f->bytes.resize(at + n);
  emit_inc_line_addr(f->offset, delta, f->bytes.data() + at, n);
  f->state = frag_state::fill;
  // offset held the line step until now, so it may be reset only after the encoding above has used
  // it.
  f->offset = 0;
  f->pattern.clear();
  f->symbol = nullptr;
}

void dwarf2_finish() {
  section_info *info = find_section(".debug_info");
  // Debug information written in the source itself takes precedence: the other sections are
  // generated only if .debug_info has no content.
  bool emit_other = info == nullptr || section_is_empty(info);
  section_info *existing = find_section(".debug_line");
  bool have_entries = !run_state().line_sections.empty();
  if (existing != nullptr && !section_is_empty(existing)) {
    if (have_entries) as_fatal_error("duplicate .debug_line sections");
    return;
  }
  // With source-written .debug_info but no rows, a line table without sequences is still made for
  // it to refer to.
  if (!have_entries && emit_other) return;

  section_info *line_sec = debug_section(".debug_line");
  asm_symbol *start, *end;
  // Code sections other than .text then get line sections of their own, and the end lies in a
  // different section from the start; both marks have fixed names rather than temporary ones.
  if (as_run().settings->dwarf_sections) {
    start = symbol_find_or_make(".Ldebug_line_start");
    symbol_set_at_now(start);
    start->is_label = true;
    end = symbol_find_or_make(".Ldebug_line_end");
  } else {
    start = symbol_temp_new_now();
    end = symbol_temp_new_now();
  }
  emit_expr(difference(end, start, -4), 4, 0);
  out_number(2, 2);
  asm_symbol *header_start = symbol_temp_new_now();
  asm_symbol *header_end = symbol_temp_new_now();
  emit_expr(difference(header_end, header_start, 0), 4, 0);
  symbol_set_at_now(header_start);
  // The second byte makes is_stmt true by default, which process_entries assumes. line_base goes
  // out as one signed byte, 0xfb for -5.
  const uint8_t fixed[] = {min_insn_length, 1, uint8_t(line_base), line_range, opcode_base};
  std::memcpy(frag_more(sizeof fixed), fixed, sizeof fixed);
  // Operand counts of the standard opcodes 1 to 12.
  const uint8_t operands[] = {0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1};
  std::memcpy(frag_more(sizeof operands), operands, sizeof operands);
  emit_file_and_directory_tables();
  symbol_set_at_now(header_end);

  std::vector<code_range> ranges;
  for (line_section &ls : run_state().line_sections) {
    section_info *s = ls.section;
    // Rows in these special sections, including those with null labels, are dropped with a warning
    // and add no address range.
    if (s == as_run().frags->absolute_section || s == as_run().frags->undefined_section ||
        s == as_run().frags->expression_section || s == as_run().frags->register_section) {
      as_warning("dwarf line number information for %s ignored", s->name.c_str());
      continue;
    }
    // Rows for ".text.f" go to ".debug_line.text.f", while those of ".text" stay with the header.
    if (as_run().settings->dwarf_sections && s->name != ".text")
      subseg_set(make_section(".debug_line" + s->name, READONLY | DEBUGGING), 0);
    else
      subseg_set(line_sec, 0);
    std::vector<line_entry> joined;
    for (auto &[number, entries] : ls.subsections)
      joined.insert(joined.end(), entries.begin(), entries.end());
    ls.subsections.clear();
    process_entries(s, joined);
    ranges.push_back(section_code_range(s));
  }
  run_state().line_sections.clear();
  if (as_run().settings->dwarf_sections)
    subseg_set(make_section(".debug_line_end", READONLY | DEBUGGING), 0);
  else
    subseg_set(line_sec, 0);
  // Placed after the last sequence, so that the unit length written at the top covers them all.
  symbol_set_at_now(end);
  end->is_label = true;

  if (emit_other && !ranges.empty()) out_other_sections(ranges, line_sec);
}

template struct state_deleter<dwarf_lines_state>;
template owned_state<dwarf_lines_state> make_state<dwarf_lines_state>();
