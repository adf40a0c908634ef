// What the SPARC encoder shares with the synthetic set expansion.
#pragma once

#include "assembler/as.h"
#include "opcodes/sparc_opcodes.h"

struct pending_insn {
  uint32_t opcode = 0;
  expression_value exp;
  bool pcrel = false;
  int reloc = VOF_RELOC_NONE;
  int synth = 0;  // 1 set/setuw, 2 setsw, 3 setx
};

void sparc_output_insn(const sparc_opcode_entry *row, const pending_insn &insn);
void sparc_expand_set(const sparc_opcode_entry *row, pending_insn insn);
void sparc_expand_setsw(const sparc_opcode_entry *row, pending_insn insn);
void sparc_expand_setx(const sparc_opcode_entry *row, pending_insn insn);
void sparc_clear_last_instruction();
