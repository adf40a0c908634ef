// What call-frame information needs of the SPARC target: DWARF register
// numbers, the initial rule of every procedure, and pc-relative values.
#pragma once

#include <string>

#include "assembler/as.h"

constexpr int sparc_cfi_code_alignment = 4;
constexpr int sparc_cfi_data_alignment = -4;
constexpr unsigned sparc_cfi_default_return_column = 15;  // %o7

// The DWARF number of a register named without its "%"; -1 when none.
int sparc_register_to_dwarf(const std::string &name);
// CFA = %sp + 0, recorded at the start of every procedure not `simple`.
void sparc_cfi_initial_instructions();
// A pc-relative value of SIZE bytes in frame data.
void sparc_cfi_pcrel_value(const expression_value &e, unsigned size);
