// Code as the front ends show it: see disassembly.h.
#include "zek/api/disassembly.h"

#include "zek/api/handles.h"
#include "zek/arch/disasm.h"
#include "zek/arch/arch_handles.h"

int print_instruction(arch_handle arch, uint64_t addr, ui_file *stream) {
  return print_one_instruction(record_of(arch), addr, stream, nullptr);
}
