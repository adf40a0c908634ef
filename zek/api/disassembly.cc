// Code as the front ends show it: see disassembly.h.
#include "zek/api/disassembly.h"

#include "zek/arch/disasm.h"

int print_instruction(zekarch *arch, uint64_t addr, ui_file *stream) {
  return print_one_instruction(arch, addr, stream, nullptr);
}
