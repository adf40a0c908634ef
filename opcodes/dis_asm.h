// The contract between a program that wants instruction text and the
// instruction printers: the disassemble_info record, its default callbacks
// (buffer reader, error and address reporters) and option-string helpers.
#pragma once

#include <cstddef>
#include <cstdint>

struct disassemble_info;

using disasm_print_fn = int (*)(void *stream, const char *format, ...);
using disasm_read_memory_fn = int (*)(uint64_t address, uint8_t *destination, uint32_t length,
                                      disassemble_info *info);
using disasm_memory_error_fn = void (*)(int status, uint64_t address, disassemble_info *info);
using disasm_print_address_fn = void (*)(uint64_t address, disassemble_info *info);
using disasm_symbol_at_address_fn = int (*)(uint64_t address, disassemble_info *info);
using disasm_symbol_shown_fn = bool (*)(void *symbol, disassemble_info *info);

// An instruction printer: bytes consumed, or -1 after a failed fetch.
using disassembler_ftype = int (*)(uint64_t address, disassemble_info *info);

enum insn_kind : int {
  dis_noninsn = 0,
  dis_nonbranch = 1,
  dis_branch = 2,
  dis_condbranch = 3,
  dis_jsr = 4,
  dis_dref = 6,
};

enum disasm_endian : int {
  disasm_endian_big = 0,
  disasm_endian_little = 1,
  disasm_endian_unknown = 2
};

// Processor family number of SPARC in the object-file library's enumeration.
inline constexpr int disasm_arch_sparc = 5;

// The I/O-error status a buffer fetch out of range reports.
inline constexpr int disasm_out_of_bounds = 5;

struct disassemble_info {
  disasm_print_fn print_fn;
  void *stream;
  void *caller_data;
  int flavour;
  int arch;
  uint64_t mach;
  int endian;
  int code_byte_order;
  // Listing-program fields; cleared by set-up, unused by the SPARC printer.
  void *section;
  void **symbols;
  long num_symbols;
  void **symtab;
  int symtab_pos;
  int symtab_size;
  unsigned long flags;
  void *private_data;
  disasm_read_memory_fn read_memory;
  disasm_memory_error_fn memory_error;
  disasm_print_address_fn print_address;
  disasm_symbol_at_address_fn symbol_at_address;
  disasm_symbol_shown_fn symbol_shown;
  const uint8_t *buffer;
  uint64_t buffer_address;
  uint64_t buffer_byte_count;
  int shown_byte_order;
  uint32_t bytes_per_unit;
  int bytes_per_line;
  int bytes_per_chunk;
  int skip_zeroes;
  int skip_zeroes_at_end;
  bool disassembler_needs_relocs;
  void *second_target;
  uint8_t result_valid;
  uint8_t delay_slot_count;
  uint8_t data_size;
  insn_kind result_kind;
  uint64_t target;
  const char *disassembler_options;
  uint64_t stop_address;
  uint64_t listing_end_offset;
};

void setup_disassemble_info(disassemble_info *info, void *stream, disasm_print_fn print_fn);

// The SPARC printer for family 5, null for every other family.
disassembler_ftype select_disassembler(int arch, bool big_endian, uint64_t mach,
                                       const void *object_file);
void prepare_disassembler_for_target(disassemble_info *info);

int read_insn_from_buffer(uint64_t address, uint8_t *destination, uint32_t length,
                          disassemble_info *info);
void report_memory_error(int status, uint64_t address, disassemble_info *info);
void print_address_hex(uint64_t address, disassemble_info *info);
int symbol_at_address_default(uint64_t address, disassemble_info *info);
bool symbol_valid_default(void *symbol, disassemble_info *info);

// Edits a writable option text in place; null when nothing is left.
char *normalize_disassembler_options(char *text);
// Compares two option texts where a comma ends an option.
int compare_disassembler_option(const char *a, const char *b);

// The SPARC printer (sparc_dis.cc).
int sparc_disassemble_one(uint64_t address, disassemble_info *info);
