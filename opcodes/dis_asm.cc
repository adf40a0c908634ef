// Default callbacks of the disassembler record: set-up, the buffer reader,
// the error and address reporters, and the option-string helpers used by
// the debugger's disassembler-options setting.
#include "opcodes/dis_asm.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

void setup_disassemble_info(disassemble_info *info, void *stream, disasm_print_fn print_fn) {
  *info = disassemble_info{};
  info->flavour = 0;
  info->arch = 0;
  info->endian = disasm_endian_unknown;
  info->code_byte_order = disasm_endian_unknown;
  info->bytes_per_unit = 1;
  info->shown_byte_order = disasm_endian_unknown;
  info->print_fn = print_fn;
  info->stream = stream;
  info->read_memory = read_insn_from_buffer;
  info->memory_error = report_memory_error;
  info->print_address = print_address_hex;
  info->symbol_at_address = symbol_at_address_default;
  info->symbol_shown = symbol_valid_default;
}

disassembler_ftype select_disassembler(int arch, bool, uint64_t, const void *) {
  return arch == disasm_arch_sparc ? sparc_disassemble_one : nullptr;
}

void prepare_disassembler_for_target(disassemble_info *) {}

int read_insn_from_buffer(uint64_t address, uint8_t *destination, uint32_t length,
                          disassemble_info *info) {
  uint64_t opb = info->bytes_per_unit ? info->bytes_per_unit : 1;
  uint64_t end = length / opb;
  uint64_t max = info->buffer_byte_count / opb;
  uint64_t off = address - info->buffer_address;
  if (off > max || address < info->buffer_address || off + end > max) return disasm_out_of_bounds;
  if (info->stop_address != 0 &&
      (address >= info->stop_address || address + end > info->stop_address))
    return disasm_out_of_bounds;
  std::memcpy(destination, info->buffer + off * opb, length);
  return 0;
}

void report_memory_error(int status, uint64_t address, disassemble_info *info) {
  if (status != disasm_out_of_bounds) {
    info->print_fn(info->stream, "Unknown error %d\n", status);
    return;
  }
  char text[30];
  std::snprintf(text, sizeof text, "%016" PRIx64, address);
  info->print_fn(info->stream, "Address 0x%s is out of bounds.\n", text);
}

void print_address_hex(uint64_t address, disassemble_info *info) {
  char text[30];
  std::snprintf(text, sizeof text, "%016" PRIx64, address);
  info->print_fn(info->stream, "0x%s", text);
}

int symbol_at_address_default(uint64_t, disassemble_info *) { return 1; }

bool symbol_valid_default(void *, disassemble_info *) { return true; }

static bool option_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char *normalize_disassembler_options(char *text) {
  if (text == nullptr) return nullptr;
  size_t len = std::strlen(text);
  while (len > 0 && (option_space(text[len - 1]) || text[len - 1] == ',')) {
    text[--len] = '\0';
  }
  for (size_t i = 0; i < len; ++i)
    if (option_space(text[i])) text[i] = ',';
  // Squeeze leading commas and runs of commas down to single separators.
  char *p = text;
  while (*p != '\0') {
    if (*p == ',' && (p == text || p[1] == ',')) {
      char *q = p;
      while (*q == ',') ++q;
      char *dest = p == text ? p : p + 1;
      std::memmove(dest, q, std::strlen(q) + 1);
      p = dest;
      continue;
    }
    ++p;
  }
  return *text == '\0' ? nullptr : text;
}

int compare_disassembler_option(const char *a, const char *b) {
  for (;; ++a, ++b) {
    int ca = static_cast<unsigned char>(*a);
    int cb = static_cast<unsigned char>(*b);
    if (ca == ',') ca = 0;
    if (cb == ',') cb = 0;
    if (ca == 0 || ca != cb) return ca - cb;
  }
}
