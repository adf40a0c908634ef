// Call-frame information: the directives, the per-procedure records, and
// the CIE/FDE layout of .eh_frame and .debug_frame.
#include "assembler/cfi.h"

#include <cstring>
#include <map>
#include <memory>

#include "assembler/assembly.h"
#include "assembler/config/sparc.h"
#include "assembler/config/sparc_cfi.h"
#include "assembler/expr.h"
#include "assembler/frags.h"
#include "assembler/frame_opt.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"
#include "assembler/read.h"
#include "assembler/symbols.h"
#include "vof/dwarf/cfi.h"

namespace {

// Width of a target address in bytes; it sizes the address and range fields of .debug_frame and
// the absolute pointer encoding.
constexpr unsigned address_size = 4;

// PC-relative signed four-byte form, 0x10 | 0x0b = 0x1b. output_cie announces it under the 'R'
// letter and output_fde writes the start address to match, so the two have to change together.
constexpr uint8_t fde_encoding = DW_EH_PE_pcrel | DW_EH_PE_sdata4;

// One procedure between .cfi_startproc and .cfi_endproc. Instructions are only collected here;
// bytes are made in cfi_write_frames, when the advances can be measured between symbols.
struct fde_record {
  asm_symbol *start = nullptr;
  asm_symbol *end = nullptr;  // none until .cfi_endproc
  std::vector<cfi_instruction> insns;
  // DW_EH_PE_omit means that the procedure has no personality, and the expression below is then
  // not written. The LSDA pair works the same way.
  unsigned per_encoding = DW_EH_PE_omit;
  expression_value personality;
  unsigned lsda_encoding = DW_EH_PE_omit;
  expression_value lsda;
  unsigned return_column = sparc_cfi_default_return_column;
  bool signal_frame = false;
  // cfi_emit_* bits, fixed when the procedure is opened; a later .cfi_sections does not alter
  // them.
  unsigned sections = 0;
};

// Parsing state of a procedure that is still open. It is dropped at .cfi_endproc, while the record
// it points to lives on in cfi_state::fdes.
struct procedure_state {
  fde_record *fde = nullptr;
  // Where the last recorded advance ended; the next advance starts from here.
  asm_symbol *last_address = nullptr;
  // The CFA offset in force at this point of the source. The adjusting and relative directives are
  // turned into absolute ones with it.
  int64_t cfa_offset = 0;
  // CFA offsets saved by .cfi_remember_state, innermost last.
  std::vector<int64_t> remembered;
};

// A CIE already written to the current frame section, kept so that later FDEs can share it. The
// first four properties and the initial instructions must agree for that.
struct cie_record {
  asm_symbol *start = nullptr;
  unsigned return_column = 0;
  bool signal_frame = false;
  unsigned per_encoding = DW_EH_PE_omit, lsda_encoding = DW_EH_PE_omit;
  expression_value personality;
  // Borrowed pointer: the records are held by unique_ptr in cfi_state::fdes, so it stays valid
  // when that vector grows.
  const fde_record *owner = nullptr;  // the CIE carries owner->insns[0, stop)
  size_t stop = 0;
};

}  // namespace

// The directives fill `fdes` through the open procedure of the current subsection, and
// cfi_write_frames later walks them in source order, writing a CIE before the first FDE that needs
// it. The type stands outside the unnamed namespace because assembly.h declares it there.
struct cfi_state {
  std::vector<std::unique_ptr<fde_record>> fdes;
  // Keyed by section and subsection, so procedures in different subsections may be open at the
  // same time while the source switches between them.
  std::map<std::pair<section_info *, int>, procedure_state> open_procedures;
  // Only the CIEs of the frame section being written; cleared before each of the two sections.
  std::vector<cie_record> cies;
  unsigned sections_request = cfi_emit_eh_frame;
  bool sections_seen = false;
  // Union of the requests in force at each .cfi_startproc so far.
  unsigned sections_cumulative = 0;
};

namespace {

cfi_state &run_state() { return *as_run().cfi; }

// Null when no procedure is open in the current subsection. Switching subsections therefore
// changes the answer without closing anything.
procedure_state *current_procedure() {
  auto it = run_state().open_procedures.find(
      {as_run().frags->now_section, as_run().frags->now_subsection});
  return it == run_state().open_procedures.end() ? nullptr : &it->second;
}

void out_byte(unsigned v) { *frag_more(1) = uint8_t(v); }
void out_number(uint64_t v, unsigned n) { sparc_number_to_chars(frag_more(n), v, n); }
// Ten bytes hold any 64-bit value, since LEB128 carries seven bits a byte: 64 / 7 rounded up is
// 10. The value is encoded aside first because its length must be known before space is taken from
// the frag.
void out_leb(int64_t v, bool is_signed) {
  uint8_t buf[10];
  size_t n = write_leb128(buf, v, is_signed);
  std::memcpy(frag_more(n), buf, n);
}

expression_value symbol_value(asm_symbol *s) {
  expression_value e;
  e.op = expr_op::symbol;
  e.add_symbol = s;
  return e;
}

expression_value difference(asm_symbol *to, asm_symbol *from) {
  expression_value e;
  e.op = expr_op::subtract;
  e.add_symbol = to;
  e.right_symbol = from;
  return e;
}

// Tells whether the symbol still marks the place where output would go next. The absolute section
// is compared by its running offset, elsewhere the test is made on the symbol's frag.
bool at_current_location(const asm_symbol *s) {
  if (s->section != as_run().frags->now_section) return false;
  if (as_run().frags->now_section == as_run().frags->absolute_section)
    return s->value == as_run().frags->absolute_offset;
  return frag_offset_is_now(s->at_frag, s->value);
}

// Needs an open procedure; directive handlers make sure of it with require_procedure, and other
// callers must do so themselves.
void add_instruction(const cfi_instruction &insn) {
  procedure_state *p = current_procedure();
  as_assert(p != nullptr);
  p->fde->insns.push_back(insn);
}

// Records that the code has moved on since the last instruction. Nothing is added when it has not,
// so several directives at one address share a single advance. The distance is kept as two symbols
// because the code between them may still change size.
void advance_to_here(procedure_state *p) {
  if (at_current_location(p->last_address)) return;
  cfi_instruction insn;
  insn.kind = cfi_kind::advance_loc;
  insn.from = p->last_address;
  insn.to = symbol_temp_new_now();
  p->last_address = insn.to;
  p->fde->insns.push_back(insn);
}

void add_plain_insn(cfi_kind kind) {
  cfi_instruction insn;
  insn.kind = kind;
  add_instruction(insn);
}

void add_register_insn(cfi_kind kind, unsigned reg) {
  cfi_instruction insn;
  insn.kind = kind;
  insn.reg = reg;
  add_instruction(insn);
}

// The instruction is recorded even when the offset is misaligned; the error is reported beside it.
// Offsets are stored divided by the data alignment, so with an alignment of -4 an offset of -6
// would lose its remainder.
void add_offset_insn(unsigned reg, int64_t offset) {
  cfi_instruction insn;
  insn.kind = cfi_kind::offset;
  insn.reg = reg;
  insn.offset = offset;
  add_instruction(insn);
  unsigned abs_align = unsigned(-sparc_cfi_data_alignment);
  if (offset % int64_t(abs_align) != 0)
    as_error("register save offset not a multiple of %u", abs_align);
}

// Also updates the tracked offset, which later .cfi_adjust_cfa_offset and .cfi_rel_offset lines
// build on.
void add_def_cfa_offset(int64_t offset) {
  cfi_instruction insn;
  insn.kind = cfi_kind::def_cfa_offset;
  insn.offset = offset;
  add_instruction(insn);
  current_procedure()->cfa_offset = offset;
}

// Accepts a register name, with or without '%', or an expression giving a number. After an error
// it returns 0, so that callers can go on parsing the rest of the line.
unsigned parse_register() {
  char *&line_cursor = as_run().reader->line_cursor;
  skip_space();
  int reg = -1;
  char *start = line_cursor;
  if (*line_cursor == '%') ++line_cursor;
  if (is_name_begin(*line_cursor)) {
    std::string name = read_name();
    reg = sparc_register_to_dwarf(name);
  } else {
    // Back to before a '%' that was skipped, so that the expression parser sees the whole operand.
    line_cursor = start;
    expression_value e;
    expr(0, &e);
    // The upper bound keeps the number within int; negative and larger values become -1 and are
    // reported below.
    if (e.op == expr_op::constant || e.op == expr_op::register_)
      reg = e.add_number < 0 || e.add_number > 0x7fffffff ? -1 : int(e.add_number);
  }
  if (reg < 0) {
    as_error("bad register expression");
    reg = 0;
  }
  return unsigned(reg);
}

// A missing comma is reported but nothing is skipped, and the caller goes on to read the next
// operand.
void parse_separator() {
  char *&line_cursor = as_run().reader->line_cursor;
  skip_space();
  if (*line_cursor == ',')
    ++line_cursor;
  else
    as_error("missing separator");
}

int64_t parse_constant() { return read_absolute_expression(); }

// The open procedure, or an error (line discarded) and null.
procedure_state *require_procedure() {
  procedure_state *p = current_procedure();
  if (p == nullptr) {
    as_error("CFI instruction used without previous .cfi_startproc");
    ignore_rest_of_line();
  }
  return p;
}

// Handles the directives that differ only in kind and operands; `argument` is the cfi_kind placed
// in cfi_pseudo_table.
void dot_cfi(int argument) {
  char *&line_cursor = as_run().reader->line_cursor;
  procedure_state *p = require_procedure();
  if (p == nullptr) return;
  // The advance must come before the new instruction, since an unwinder applies an instruction
  // from the address reached so far.
  advance_to_here(p);
  cfi_kind kind = cfi_kind(argument);
  switch (kind) {
    case cfi_kind::def_cfa: {
      unsigned reg = parse_register();
      parse_separator();
      cfi_add_def_cfa(reg, parse_constant());
      break;
    }
    case cfi_kind::def_cfa_register:
      add_register_insn(kind, parse_register());
      break;
    case cfi_kind::def_cfa_offset:
      add_def_cfa_offset(parse_constant());
      break;
    // Stored as an absolute def_cfa_offset: with the CFA offset at 96, an adjustment of 8 records
    // 104 and makes that the tracked value.
    case cfi_kind::adjust_cfa_offset:
      add_def_cfa_offset(p->cfa_offset + parse_constant());
      break;
    case cfi_kind::offset: {
      unsigned reg = parse_register();
      parse_separator();
      add_offset_insn(reg, parse_constant());
      break;
    }
    // The operand is relative to the CFA register, the stored offset to the CFA itself. With a CFA
    // offset of 96, an operand of 64 becomes 64 - 96 = -32.
    case cfi_kind::rel_offset: {
      unsigned reg = parse_register();
      parse_separator();
      add_offset_insn(reg, parse_constant() - p->cfa_offset);
      break;
    }
    case cfi_kind::register_: {
      cfi_instruction insn;
      insn.kind = kind;
      insn.reg = parse_register();
      parse_separator();
      insn.reg2 = parse_register();
      add_instruction(insn);
      break;
    }
    case cfi_kind::restore:
    case cfi_kind::undefined:
      // Both directives take a comma-separated list, and each register becomes an instruction of
      // its own.
      for (;;) {
        add_register_insn(kind, parse_register());
        skip_space();
        if (*line_cursor != ',') break;
        ++line_cursor;
      }
      break;
    case cfi_kind::same_value:
      add_register_insn(kind, parse_register());
      break;
    // A property of the whole procedure, not an instruction: it ends up in the CIE and keeps FDEs
    // with different columns from sharing one.
    case cfi_kind::return_column:
      p->fde->return_column = parse_register();
      break;
    // The unwinder's own stack restores the rules at run time; this parallel stack keeps the
    // tracked offset in step for the directives that follow a restore.
    case cfi_kind::remember_state:
      p->remembered.push_back(p->cfa_offset);
      add_plain_insn(cfi_kind::remember_state);
      break;
    case cfi_kind::restore_state:
      if (p->remembered.empty()) {
        as_error("CFI state restore without previous remember");
      } else {
        p->cfa_offset = p->remembered.back();
        p->remembered.pop_back();
      }
      add_plain_insn(cfi_kind::restore_state);
      break;
    case cfi_kind::window_save:
      add_plain_insn(cfi_kind::window_save);
      break;
    case cfi_kind::signal_frame:
      p->fde->signal_frame = true;
      break;
    default:
      as_assertion_failed(__FILE__, __LINE__, __func__);
  }
  demand_empty_rest_of_line();
}

// The list may be empty, which requests no frame section at all. Once a .cfi_sections has been
// seen, a later one must name the same set.
void dot_cfi_sections(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  unsigned sections = 0;
  skip_space();
  for (;;) {
    char *start = line_cursor;
    std::string name = read_name();
    if (name == ".eh_frame") {
      sections |= cfi_emit_eh_frame;
    } else if (name == ".debug_frame") {
      sections |= cfi_emit_debug_frame;
    } else {
      // A name that is not one of the two is put back, for the end-of-line check to deal with.
      line_cursor = start;
      break;
    }
    skip_space();
    if (*line_cursor != ',') break;
    ++line_cursor;
    skip_space();
  }
  if (run_state().sections_seen && sections != run_state().sections_request)
    as_error("inconsistent uses of .cfi_sections");
  run_state().sections_request = sections;
  run_state().sections_seen = true;
  demand_empty_rest_of_line();
}

// Opens a procedure in the current subsection. One that is still open there is an error, and the
// old one stays open.
void dot_cfi_startproc(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  if (current_procedure() != nullptr) {
    as_error("previous CFI entry not closed (missing .cfi_endproc)");
    ignore_rest_of_line();
    return;
  }
  auto fde = std::make_unique<fde_record>();
  fde->start = symbol_temp_new_now();
  procedure_state &p =
      run_state().open_procedures[{as_run().frags->now_section, as_run().frags->now_subsection}];
  p = procedure_state{};
  p.fde = fde.get();
  p.last_address = fde->start;
  skip_space();
  bool simple = false;
  // "simple" leaves out the target's initial instructions. Another word is put back and left to
  // the end-of-line check.
  char *start = line_cursor;
  if (is_name_begin(*line_cursor)) {
    if (read_name() == "simple")
      simple = true;
    else
      line_cursor = start;
  }
  // Requests add up over procedures. If one is opened under the default .eh_frame and
  // .cfi_sections then asks for .debug_frame, the next procedure goes to both. Given before the
  // first procedure, the directive replaces the default instead.
  run_state().sections_cumulative |= run_state().sections_request;
  fde->sections = run_state().sections_cumulative;
  // Moving the owner into the vector leaves p.fde valid, as the record itself does not move.
  run_state().fdes.push_back(std::move(fde));
  // Must follow the setup above: instructions can only be added once the open procedure and its
  // record are in place.
  if (!simple) sparc_cfi_initial_instructions();
  demand_empty_rest_of_line();
}

void dot_cfi_endproc(int) {
  procedure_state *p = current_procedure();
  if (p == nullptr) {
    as_error(".cfi_endproc without corresponding .cfi_startproc");
    ignore_rest_of_line();
    return;
  }
  // The end has to be set before the erase, which destroys the state that p points to.
  p->fde->end = symbol_temp_new_now();
  run_state().open_procedures.erase({as_run().frags->now_section, as_run().frags->now_subsection});
  demand_empty_rest_of_line();
}

// `which` indexes the name table and matches the arguments in the last column of cfi_pseudo_table.
void dot_cfi_unsupported(int which) {
  static const char *const names[] = {".cfi_fde_data", ".cfi_personality_id", ".cfi_inline_lsda"};
  as_error("%s is not supported for this target", names[which]);
  ignore_rest_of_line();
}

// .cfi_personality (0) and .cfi_lsda (1).
void dot_cfi_personality_or_lsda(int lsda) {
  char *&line_cursor = as_run().reader->line_cursor;
  const char *directive = lsda ? ".cfi_lsda" : ".cfi_personality";
  procedure_state *p = require_procedure();
  if (p == nullptr) return;
  int64_t encoding = parse_constant();
  unsigned &slot = lsda ? p->fde->lsda_encoding : p->fde->per_encoding;
  // Tested before the support check, which would refuse 0xff: its bits under 0x70 are neither zero
  // nor PC-relative. An explicit omit takes no second operand and cancels an earlier setting.
  if (encoding == DW_EH_PE_omit) {
    slot = DW_EH_PE_omit;
    demand_empty_rest_of_line();
    return;
  }
  // The range is tested on the 64-bit value because the cast keeps only the low 32 bits:
  // 0x100000000 would otherwise pass as 0.
  if (!cfi_encoding_supported(unsigned(encoding)) || encoding < 0 || encoding > 0xff) {
    as_error("invalid or unsupported encoding in %s", directive);
    ignore_rest_of_line();
    return;
  }
  skip_space();
  if (*line_cursor != ',') {
    as_error("%s requires encoding and symbol arguments", directive);
    ignore_rest_of_line();
    return;
  }
  ++line_cursor;
  expression_value e;
  expr(0, &e);
  unsigned chosen = unsigned(encoding);
  // A constant has no place in the output to be relative to, so PC-relative forms require a
  // symbol. Other kinds of expression are refused with either form.
  if (e.op == expr_op::constant) {
    if ((chosen & 0x70) == DW_EH_PE_pcrel) chosen = DW_EH_PE_omit;
  } else if (e.op != expr_op::symbol) {
    chosen = DW_EH_PE_omit;
  }
  // After a bad operand the slot holds omit, so the expression stored beside it is never written.
  slot = chosen;
  (lsda ? p->fde->lsda : p->fde->personality) = e;
  if (chosen == DW_EH_PE_omit) {
    as_error("wrong second argument to %s", directive);
    ignore_rest_of_line();
    return;
  }
  demand_empty_rest_of_line();
}

// Unlike the personality directive, a bad encoding is not reported at once: it turns into omit,
// the last operand is still parsed, and one error covers both. The instruction is recorded even
// so, and output_cfi_insn writes nothing for it.
void dot_cfi_val_encoded_addr(int) {
  procedure_state *p = require_procedure();
  if (p == nullptr) return;
  advance_to_here(p);
  cfi_instruction insn;
  insn.kind = cfi_kind::val_encoded_addr;
  insn.reg = parse_register();
  parse_separator();
  int64_t encoding = parse_constant();
  unsigned chosen = encoding >= 0 && encoding <= 0xff && encoding != DW_EH_PE_omit &&
                            cfi_encoding_supported(unsigned(encoding))
                        ? unsigned(encoding)
                        : DW_EH_PE_omit;
  parse_separator();
  expr(0, &insn.value);
  if (insn.value.op == expr_op::constant) {
    if ((chosen & 0x70) == DW_EH_PE_pcrel) chosen = DW_EH_PE_omit;
  } else if (insn.value.op != expr_op::symbol) {
    chosen = DW_EH_PE_omit;
  }
  insn.encoding = chosen;
  add_instruction(insn);
  if (chosen == DW_EH_PE_omit) {
    as_error("wrong third argument to .cfi_val_encoded_addr");
    ignore_rest_of_line();
    return;
  }
  demand_empty_rest_of_line();
}

// Each list element becomes one byte of the frame section. The kind returned by the parser is kept
// with the expression, as emit_expr needs it when the byte is written.
void dot_cfi_escape(int) {
  char *&line_cursor = as_run().reader->line_cursor;
  procedure_state *p = require_procedure();
  if (p == nullptr) return;
  advance_to_here(p);
  cfi_instruction insn;
  insn.kind = cfi_kind::escape;
  do {
    expression_value e;
    int kind = sparc_parse_cons_expression(&e, 1);
    insn.escapes.emplace_back(e, kind);
    skip_space();
  } while (*line_cursor == ',' && ++line_cursor);
  add_instruction(insn);
  demand_empty_rest_of_line();
}

void dot_cfi_label(int) {
  procedure_state *p = require_procedure();
  if (p == nullptr) return;
  skip_space();
  std::string name = read_name();
  if (name.empty()) {
    as_error("expected symbol name");
    ignore_rest_of_line();
    return;
  }
  // Only after the name has been checked, so a faulty line leaves no advance behind.
  advance_to_here(p);
  cfi_instruction insn;
  insn.kind = cfi_kind::label;
  insn.name = name;
  add_instruction(insn);
  demand_empty_rest_of_line();
}

// Kinds that end the part of an instruction list a CIE may carry. Initial instructions apply to a
// whole procedure, so nothing from the first advance on can belong to them; the other kinds are
// not compared between procedures and stay in the FDE.
bool is_stop_kind(cfi_kind k) {
  return k == cfi_kind::advance_loc || k == cfi_kind::remember_state || k == cfi_kind::escape ||
         k == cfi_kind::val_encoded_addr || k == cfi_kind::label;
}

// Compares just the operands that the kind uses. Advances belong to one procedure and must not
// match.
bool same_instruction(const cfi_instruction &a, const cfi_instruction &b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case cfi_kind::def_cfa:
    case cfi_kind::offset:
      return a.reg == b.reg && a.offset == b.offset;
    case cfi_kind::register_:
      return a.reg == b.reg && a.reg2 == b.reg2;
    case cfi_kind::def_cfa_register:
    case cfi_kind::restore:
    case cfi_kind::undefined:
    case cfi_kind::same_value:
      return a.reg == b.reg;
    case cfi_kind::def_cfa_offset:
      return a.offset == b.offset;
    case cfi_kind::restore_state:
    case cfi_kind::window_save:
      return true;  // no operands to differ in
    default:
      return false;  // advances, escapes and the like never match
  }
}

// Called only when both encodings are equal and not omit, so the operands are constants or
// symbols; dot_cfi_personality_or_lsda lets no others through.
bool same_personality(const expression_value &a, const expression_value &b) {
  if (a.op != b.op || a.add_number != b.add_number) return false;
  if (a.op == expr_op::constant) return a.is_unsigned == b.is_unsigned;
  if (a.op == expr_op::symbol) return a.add_symbol == b.add_symbol;
  as_assertion_failed(__FILE__, __LINE__, __func__);
}

// Smallest power whose alignment covers `bytes`: 4 gives 2, 1 gives 0.
unsigned alignment_power(unsigned bytes) {
  unsigned power = 0;
  while ((1u << power) < bytes) ++power;
  return power;
}

// Writes nothing for omit, so callers need not test for it. The encoding byte is wanted in a CIE
// but not in an FDE, which relies on the one its CIE announced.
void emit_encoded(const expression_value &e, unsigned encoding, bool with_encoding) {
  if (encoding == DW_EH_PE_omit) return;
  if (with_encoding) out_byte(encoding);
  unsigned size = encoded_value_size(encoding);
  if ((encoding & 0x70) == DW_EH_PE_pcrel)
    sparc_cfi_pcrel_value(e, size);
  else
    emit_expr(e, size, 0);
}

// Writes one CIE and sets cie.start, which the FDEs refer to. The length field counts from just
// behind itself to `end`, padding included; both symbols are made early and moved into place once
// the bytes before them exist.
void output_cie(cie_record &cie, bool eh_frame, unsigned align_bytes) {
  cie.start = symbol_temp_new_now();
  asm_symbol *after_size = symbol_temp_new_now();
  asm_symbol *end = symbol_temp_new_now();
  emit_expr(difference(end, after_size), 4, 0);
  symbol_set_at_now(after_size);
  // The id that tells a CIE from an FDE: zero in .eh_frame, all ones in .debug_frame.
  out_number(eh_frame ? 0 : 0xffffffffu, 4);
  out_byte(1);
  if (eh_frame) {
    // The letters after 'z' give the order of the augmentation data below: personality, LSDA
    // encoding, FDE encoding. A change to one sequence must be made in the other too.
    out_byte('z');
    if (cie.per_encoding != DW_EH_PE_omit) out_byte('P');
    if (cie.lsda_encoding != DW_EH_PE_omit) out_byte('L');
    out_byte('R');
  }
  if (cie.signal_frame) out_byte('S');
  out_byte(0);
  out_leb(sparc_cfi_code_alignment, false);
  out_leb(sparc_cfi_data_alignment, true);
  out_byte(cie.return_column);
  if (eh_frame) {
    // One byte for the FDE encoding, one for an LSDA encoding, and for a personality its encoding
    // byte plus the pointer. With a four-byte personality and an LSDA this gives 1 + 1 + 5 = 7.
    int64_t augmentation_size = 1 + (cie.lsda_encoding != DW_EH_PE_omit ? 1 : 0);
    if (cie.per_encoding != DW_EH_PE_omit)
      augmentation_size += 1 + encoded_value_size(cie.per_encoding);
    out_leb(augmentation_size, false);
    emit_encoded(cie.personality, cie.per_encoding, true);
    if (cie.lsda_encoding != DW_EH_PE_omit) out_byte(cie.lsda_encoding);
    out_byte(fde_encoding);
  }
  for (size_t i = 0; i < cie.stop; ++i) output_cfi_insn(cie.owner->insns[i]);
  // Zero is DW_CFA_nop, so the padding reads as instructions without effect.
  uint8_t nop = 0;
  align_current_section(alignment_power(align_bytes), &nop, 1, 0);
  symbol_set_at_now(end);
}

// The CIE an FDE uses (made and written when none fits), and the index of
// the FDE's first instruction that the CIE does not carry.
cie_record &select_cie_for_fde(const fde_record &fde, bool eh_frame, size_t *first,
                               unsigned align_bytes) {
  // Newest first. The reference returned points into the vector and lasts only until the next CIE
  // is added.
  for (auto it = run_state().cies.rbegin(); it != run_state().cies.rend(); ++it) {
    cie_record &cie = *it;
    if (cie.return_column != fde.return_column || cie.signal_frame != fde.signal_frame ||
        cie.per_encoding != fde.per_encoding || cie.lsda_encoding != fde.lsda_encoding)
      continue;
    if (cie.per_encoding != DW_EH_PE_omit && !same_personality(cie.personality, fde.personality))
      continue;
    // The CIE's instructions must equal the start of the FDE's list one by one.
    size_t i = 0;
    bool match = true;
    for (; i < cie.stop; ++i) {
      if (i >= fde.insns.size() || is_stop_kind(fde.insns[i].kind) ||
          !same_instruction(cie.owner->insns[i], fde.insns[i])) {
        match = false;
        break;
      }
    }
    if (!match) continue;
    // The FDE's own initial part must end here as well. If a CIE carries only def_cfa and the FDE
    // goes on with an offset before its first advance, a new CIE is made that carries both.
    if (i == fde.insns.size() || is_stop_kind(fde.insns[i].kind)) {
      *first = i;
      return cie;
    }
  }
  cie_record cie;
  cie.return_column = fde.return_column;
  cie.signal_frame = fde.signal_frame;
  cie.per_encoding = fde.per_encoding;
  cie.lsda_encoding = fde.lsda_encoding;
  cie.personality = fde.personality;
  cie.owner = &fde;
  // For the list def_cfa, advance, window_save, stop is 1: the CIE takes the def_cfa and the FDE
  // is written from index 1.
  size_t stop = 0;
  while (stop < fde.insns.size() && !is_stop_kind(fde.insns[stop].kind)) ++stop;
  cie.stop = stop;
  *first = stop;
  run_state().cies.push_back(cie);
  output_cie(run_state().cies.back(), eh_frame, align_bytes);
  return run_state().cies.back();
}

// Writes one FDE for a CIE that is already in the section; `first` is the index that
// select_cie_for_fde returned, so that the shared instructions are not repeated.
void output_fde(const fde_record &fde, const cie_record &cie, bool eh_frame, size_t first,
                unsigned align_bytes) {
  asm_symbol *after_size = symbol_temp_new_now();
  asm_symbol *end = symbol_temp_new_now();
  emit_expr(difference(end, after_size), 4, 0);
  symbol_set_at_now(after_size);
  if (eh_frame) {
    // In .eh_frame the CIE pointer is the distance from this field back to the CIE, and after_size
    // marks exactly this field. The other branch refers to the CIE's start symbol instead.
    emit_expr(difference(after_size, cie.start), 4, 0);
    sparc_cfi_pcrel_value(symbol_value(fde.start), 4);
    emit_expr(difference(fde.end, fde.start), 4, 0);
    // The 'z' in the CIE promises an augmentation length, so it is written even when there is no
    // LSDA.
    if (fde.lsda_encoding == DW_EH_PE_omit) {
      out_leb(0, false);
    } else {
      out_leb(encoded_value_size(fde.lsda_encoding), false);
      emit_encoded(fde.lsda, fde.lsda_encoding, false);
    }
  } else {
    emit_expr(symbol_value(cie.start), 4, 0);
    emit_expr(symbol_value(fde.start), address_size, 0);
    emit_expr(difference(fde.end, fde.start), address_size, 0);
  }
  for (size_t i = first; i < fde.insns.size(); ++i) output_cfi_insn(fde.insns[i]);
  uint8_t nop = 0;
  align_current_section(alignment_power(align_bytes), &nop, 1, 0);
  symbol_set_at_now(end);
}

// Gives an unfinished procedure an empty range so that output can go on. As the end is then set, a
// second pass for .debug_frame does not repeat the error.
void close_open_fde(fde_record &fde) {
  if (fde.end != nullptr) return;
  as_error("open CFI at the end of file; missing .cfi_endproc directive");
  fde.end = fde.start;
}

}  // namespace

// The third column is handed to the handler: a cfi_kind for dot_cfi, a selector or index for the
// others. The null row ends the table.
const pseudo_op_entry cfi_pseudo_table[] = {
    {"cfi_sections", dot_cfi_sections, 0},
    {"cfi_startproc", dot_cfi_startproc, 0},
    {"cfi_endproc", dot_cfi_endproc, 0},
    {"cfi_fde_data", dot_cfi_unsupported, 0},
    {"cfi_personality_id", dot_cfi_unsupported, 1},
    {"cfi_inline_lsda", dot_cfi_unsupported, 2},
    {"cfi_def_cfa", dot_cfi, int(cfi_kind::def_cfa)},
    {"cfi_def_cfa_register", dot_cfi, int(cfi_kind::def_cfa_register)},
    {"cfi_def_cfa_offset", dot_cfi, int(cfi_kind::def_cfa_offset)},
    {"cfi_adjust_cfa_offset", dot_cfi, int(cfi_kind::adjust_cfa_offset)},
    {"cfi_offset", dot_cfi, int(cfi_kind::offset)},
    {"cfi_rel_offset", dot_cfi, int(cfi_kind::rel_offset)},
    {"cfi_register", dot_cfi, int(cfi_kind::register_)},
    {"cfi_return_column", dot_cfi, int(cfi_kind::return_column)},
    {"cfi_restore", dot_cfi, int(cfi_kind::restore)},
    {"cfi_undefined", dot_cfi, int(cfi_kind::undefined)},
    {"cfi_same_value", dot_cfi, int(cfi_kind::same_value)},
    {"cfi_remember_state", dot_cfi, int(cfi_kind::remember_state)},
    {"cfi_restore_state", dot_cfi, int(cfi_kind::restore_state)},
    {"cfi_window_save", dot_cfi, int(cfi_kind::window_save)},
    {"cfi_escape", dot_cfi_escape, 0},
    {"cfi_signal_frame", dot_cfi, int(cfi_kind::signal_frame)},
    {"cfi_personality", dot_cfi_personality_or_lsda, 0},
    {"cfi_lsda", dot_cfi_personality_or_lsda, 1},
    {"cfi_val_encoded_addr", dot_cfi_val_encoded_addr, 0},
    {"cfi_label", dot_cfi_label, 0},
    {nullptr, nullptr, 0},
};

// Usable outside the directives too, but only while a procedure is open in the current subsection.
// It records no advance, so the caller decides at which address the rule applies.
void cfi_add_def_cfa(unsigned reg, int64_t offset) {
  cfi_instruction insn;
  insn.kind = cfi_kind::def_cfa;
  insn.reg = reg;
  insn.offset = offset;
  add_instruction(insn);
  current_procedure()->cfa_offset = offset;
}

// For encodings already known to be supported; one without a size is an internal error here,
// whereas cfi_encoding_supported merely answers false.
unsigned encoded_value_size(unsigned encoding) {
  unsigned size = dwarf_eh_pe_size(encoding, address_size);
  if (size == 0) as_assertion_failed(__FILE__, __LINE__, __func__);
  return size;
}

// Accepts absolute and PC-relative forms with a known size. The mask 0x70 leaves out the indirect
// bit 0x80, so that bit is not what this comparison refuses.
bool cfi_encoding_supported(unsigned encoding) {
  if (encoding > 0xff) return false;
  unsigned application = encoding & 0x70;
  if (application != 0 && application != DW_EH_PE_pcrel) return false;
  return dwarf_eh_pe_size(encoding, address_size) != 0;
}

// Turns one recorded instruction into bytes at the current position, for CIEs and FDEs alike,
// choosing the shortest opcode that the operands allow.
void output_cfi_insn(const cfi_instruction &insn) {
  switch (insn.kind) {
    case cfi_kind::advance_loc:
      // Within one frag the distance is final, and the form can be picked now. With a code
      // alignment of 4, a step of 12 bytes is a delta of 3 and fits in the six low bits of the
      // opcode.
      if (insn.from->at_frag == insn.to->at_frag) {
        uint64_t delta = uint64_t(insn.to->value - insn.from->value) / sparc_cfi_code_alignment;
        if (delta <= 0x3f) {
          out_byte(DW_CFA_advance_loc | unsigned(delta));
        } else if (delta <= 0xff) {
          out_byte(DW_CFA_advance_loc1);
          out_byte(unsigned(delta));
        } else if (delta <= 0xffff) {
          out_byte(DW_CFA_advance_loc2);
          out_number(delta, 2);
        } else {
          out_byte(DW_CFA_advance_loc4);
          out_number(delta, 4);
        }
      } else {
        // Across frags the distance is not settled yet. The longest opcode is written as a
        // placeholder, and its position, one byte back from the current end, is passed on so that
        // it can be patched when the size is chosen.
        out_byte(DW_CFA_advance_loc4);
        frame_advance_frag(make_expr_symbol(difference(insn.to, insn.from)),
                           sparc_cfi_code_alignment, frag_now(), int64_t(frag_now_fix()) - 1);
      }
      break;
    case cfi_kind::def_cfa:
      // Only the signed form is factored: it stores the offset divided by the data alignment, the
      // unsigned form the plain byte offset.
      if (insn.offset < 0) {
        out_byte(DW_CFA_def_cfa_sf);
        out_leb(insn.reg, false);
        out_leb(insn.offset / sparc_cfi_data_alignment, true);
      } else {
        out_byte(DW_CFA_def_cfa);
        out_leb(insn.reg, false);
        out_leb(insn.offset, false);
      }
      break;
    case cfi_kind::def_cfa_register:
      out_byte(DW_CFA_def_cfa_register);
      out_leb(insn.reg, false);
      break;
    case cfi_kind::def_cfa_offset:
      if (insn.offset < 0) {
        out_byte(DW_CFA_def_cfa_offset_sf);
        out_leb(insn.offset / sparc_cfi_data_alignment, true);
      } else {
        out_byte(DW_CFA_def_cfa_offset);
        out_leb(insn.offset, false);
      }
      break;
    case cfi_kind::restore:
      if (insn.reg <= 0x3f) {
        out_byte(DW_CFA_restore | insn.reg);
      } else {
        out_byte(DW_CFA_restore_extended);
        out_leb(insn.reg, false);
      }
      break;
    case cfi_kind::undefined:
      out_byte(DW_CFA_undefined);
      out_leb(insn.reg, false);
      break;
    case cfi_kind::same_value:
      out_byte(DW_CFA_same_value);
      out_leb(insn.reg, false);
      break;
    case cfi_kind::offset: {
      // The data alignment is negative, so saves below the CFA give positive factors: at -4,
      // offset -8 is 2 and takes a short form, while +8 is -2 and needs the signed one.
      int64_t factored = insn.offset / sparc_cfi_data_alignment;
      if (factored < 0) {
        out_byte(DW_CFA_offset_extended_sf);
        out_leb(insn.reg, false);
        out_leb(factored, true);
      } else if (insn.reg > 0x3f) {
        out_byte(DW_CFA_offset_extended);
        out_leb(insn.reg, false);
        out_leb(factored, false);
      } else {
        out_byte(DW_CFA_offset | insn.reg);
        out_leb(factored, false);
      }
      break;
    }
    case cfi_kind::register_:
      out_byte(DW_CFA_register);
      out_leb(insn.reg, false);
      out_leb(insn.reg2, false);
      break;
    case cfi_kind::remember_state:
      out_byte(DW_CFA_remember_state);
      break;
    case cfi_kind::restore_state:
      out_byte(DW_CFA_restore_state);
      break;
    case cfi_kind::window_save:
      out_byte(DW_CFA_GNU_window_save);
      break;
    case cfi_kind::escape:
      for (const auto &[value, kind] : insn.escapes) emit_expr(value, 1, kind);
      break;
    case cfi_kind::val_encoded_addr: {
      // The directive was refused and the error already given.
      if (insn.encoding == DW_EH_PE_omit) break;
      unsigned size = encoded_value_size(insn.encoding);
      out_byte(DW_CFA_val_expression);
      out_leb(insn.reg, false);
      // The block length counts the operator, the encoding byte if there is one, and the value: 1
      // + 4 = 5 for a plain address, 2 + 4 = 6 for a four-byte encoded one.
      if (insn.encoding == 0) {
        out_leb(1 + size, false);
        out_byte(DW_OP_addr);
      } else {
        out_leb(2 + size, false);
        out_byte(DW_OP_GNU_encoded_addr);
        out_byte(insn.encoding);
      }
      emit_encoded(insn.value, insn.encoding, false);
      break;
    }
    case cfi_kind::label:
      // The label is defined in the frame section being written, at the place of the next
      // instruction, not in the code.
      define_label(insn.name);
      break;
    // Kinds such as adjust_cfa_offset, rel_offset and signal_frame do not get here: dot_cfi
    // rewrites them or stores them in the record.
    default:
      as_assertion_failed(__FILE__, __LINE__, __func__);
  }
}

// Meant to run once the source has been read, since a procedure without an end is reported here. A
// section is made only if some procedure asked for it.
void cfi_write_frames() {
  if (run_state().fdes.empty()) return;
  bool any_eh = false, any_debug = false;
  for (const auto &fde : run_state().fdes) {
    any_eh |= (fde->sections & cfi_emit_eh_frame) != 0;
    any_debug |= (fde->sections & cfi_emit_debug_frame) != 0;
  }
  if (any_eh) {
    // The setting belongs to the user, so it is put back after the section is done.
    bool saved = as_run().settings->traditional_format;
    as_run().settings->traditional_format = true;
    section_info *s = make_section(".eh_frame", ALLOC | LOAD | READONLY | DATA);
    subseg_set(s, 0);
    // A power of two: 2 stands for the same 4 bytes that the entries are padded to below.
    raise_section_alignment(s, 2);
    run_state().cies.clear();
    for (const auto &fde : run_state().fdes) {
      if ((fde->sections & cfi_emit_eh_frame) == 0) continue;
      close_open_fde(*fde);
      size_t first = 0;
      const cie_record &cie = select_cie_for_fde(*fde, true, &first, 4);
      output_fde(*fde, cie, true, first, 4);
    }
    as_run().settings->traditional_format = saved;
  }
  if (any_debug) {
    section_info *s = make_section(".debug_frame", READONLY | DEBUGGING);
    subseg_set(s, 0);
    raise_section_alignment(s, alignment_power(address_size));
    // CIEs of .eh_frame have another layout and lie in another section, so none can be reused.
    run_state().cies.clear();
    for (const auto &fde : run_state().fdes) {
      if ((fde->sections & cfi_emit_debug_frame) == 0) continue;
      close_open_fde(*fde);
      // .debug_frame has no place for personality or LSDA, and clearing them lets procedures that
      // differ only there share a CIE. This overwrites the records, so .eh_frame has to be written
      // first.
      fde->per_encoding = fde->lsda_encoding = DW_EH_PE_omit;
      size_t first = 0;
      const cie_record &cie = select_cie_for_fde(*fde, false, &first, address_size);
      output_fde(*fde, cie, false, first, address_size);
    }
  }
}

// Instantiated here, where cfi_state is complete; assembly.h only declares these two as extern.
template struct state_deleter<cfi_state>;
template owned_state<cfi_state> make_state<cfi_state>();
