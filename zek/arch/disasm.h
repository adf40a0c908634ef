// The debugger's side of the instruction printer: instructions read from
// the target and printed with symbolic addresses, laid out as listings
// through the output builder, and the "disassembler-options" setting.
#pragma once

#include <cstdint>
#include <string>

#include "opcodes/dis_asm.h"
#include "zek/support/ui_file.h"

class zekarch;
class ui_out;
struct block;

// "=> " at the selected frame's pc, three spaces elsewhere.
const char *pc_prefix(uint64_t addr);

enum zek_disassembly_flag : unsigned {
  DIS_SOURCE_DEPRECATED = 1,
  DIS_RAW_INSN = 2,
  DIS_OMIT_FNAME = 4,
  DIS_FILENAME = 8,
  DIS_OMIT_PC = 16,
  DIS_SOURCE = 32,
  DIS_SPECULATIVE = 64,
};
using zek_disassembly_flags = unsigned;

// A printer's table of valid options: each option's name, its description
// (the list may be absent) and the argument it takes (null for none); the
// argument kinds are listed apart, ending with a null name.
struct disasm_option_arg_t {
  const char *name;
  const char *const *values;  // null-terminated
};
struct disasm_options_t {
  const char *const *name;  // null-terminated
  const char *const *description;
  const disasm_option_arg_t *const *arg;
};
struct disasm_options_and_args_t {
  disasm_options_t options;
  const disasm_option_arg_t *args;
};

// One disassembly run on an architecture: the printer's record, whose text
// goes to a caller's stream and whose bytes come from the target (or from
// the caller's reader).
class zek_disassembler {
 public:
  zek_disassembler(zekarch *arch, ui_file *stream,
                   disasm_read_memory_fn read_memory = read_code_memory);
  zek_disassembler(const zek_disassembler &) = delete;
  zek_disassembler &operator=(const zek_disassembler &) = delete;

  zekarch *arch() const { return m_arch; }
  ui_file *stream() const { return static_cast<ui_file *>(m_info.stream); }
  disassemble_info *info() { return &m_info; }
  // The instruction at ADDR printed; its length.  An unreadable byte is a
  // memory error at the first address the printer could not read.
  int print_insn(uint64_t addr, int *delay_slots = nullptr);

  static int read_code_memory(uint64_t addr, uint8_t *dest, uint32_t len, disassemble_info *info);

 private:
  static void memory_error(int status, uint64_t addr, disassemble_info *info);
  static void print_address(uint64_t addr, disassemble_info *info);

  zekarch *m_arch;
  disassemble_info m_info;
  uint64_t m_error_address = 0;
  std::string m_options;
};

// One instruction of a listing: its address, its number in the listing
// (0 for none) and whether it ran speculatively.
struct disasm_insn {
  uint64_t addr = 0;
  unsigned number = 0;
  bool is_speculative = false;
};

// Prints one listing line per instruction as output-builder fields.
class zek_pretty_print_disassembler {
 public:
  zek_pretty_print_disassembler(zekarch *arch, ui_out *uiout);
  int pretty_print_insn(const disasm_insn &insn, zek_disassembly_flags flags);

 private:
  ui_out *m_uiout;
  string_file m_insn_stream;
  zek_disassembler m_di;
  string_file m_opcode_stream;
};

int print_one_instruction(zekarch *arch, uint64_t addr, ui_file *stream, int *branch_delay);
int instruction_length(zekarch *arch, uint64_t addr);
// The length of an instruction held in the caller's buffer at ADDR; the
// printer's result as it is (negative when the buffer runs short).
int buffered_instruction_length(zekarch *arch, const uint8_t *insn, int max_len, uint64_t addr);

// The user's options of the architecture, or null when it keeps none.
const char *current_disassembler_options(zekarch *arch);
// The options the printer sees: the implicit ones, then the user's.
std::string effective_disassembler_options(zekarch *arch);
void set_disassembler_options(const char *text);

// Instructions from LOW while below HIGH, at most COUNT when it is not
// negative; the number printed, the address reached in *END.
int dump_instructions(zekarch *arch, ui_out *uiout, uint64_t low, uint64_t high, int count,
                      zek_disassembly_flags flags, uint64_t *end);
// The listing of [LOW, HIGH) with source lines when the flags ask for them
// and a line table covers LOW.
void disassemble_range(zekarch *arch, ui_out *uiout, zek_disassembly_flags flags, int count,
                       uint64_t low, uint64_t high);

void _initialize_disasm();
