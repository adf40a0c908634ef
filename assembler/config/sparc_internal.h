// What the SPARC encoder shares with the synthetic set expansion.
#pragma once

#include "assembler/as.h"
#include "assembler/config/sparc.h"
#include "opcodes/sparc_opcodes.h"

void sparc_output_insn(const sparc_opcode_entry *row, const pending_insn &insn);
void sparc_expand_set(const sparc_opcode_entry *row, pending_insn insn);
void sparc_expand_setsw(const sparc_opcode_entry *row, pending_insn insn);
void sparc_expand_setx(const sparc_opcode_entry *row, pending_insn insn);
void sparc_clear_last_instruction();
