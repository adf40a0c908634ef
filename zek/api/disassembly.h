// Code as the front ends show it, one instruction at a time.
#pragma once

#include <cstdint>

class arch_handle;
class ui_file;

// Writes ARCH's instruction at ADDR to STREAM as the disassembler writes
// it, and returns its length in bytes.
int print_instruction(arch_handle arch, uint64_t addr, ui_file *stream);
