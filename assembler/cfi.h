// Call-frame information: the .cfi_* directives record, per procedure, how
// to find the caller's frame; at the end of assembly the records are
// written as .eh_frame and/or .debug_frame, FDEs sharing CIEs whose fixed
// parts and leading instructions agree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assembler/as.h"
#include "assembler/read.h"
#include "libmoru/dwarf_constants.h"

enum class cfi_kind : uint8_t {
  advance_loc,
  def_cfa,
  def_cfa_register,
  def_cfa_offset,
  offset,
  register_,
  restore,
  undefined,
  same_value,
  remember_state,
  restore_state,
  window_save,
  escape,
  val_encoded_addr,
  label,
  // Directive arguments only: never recorded.
  adjust_cfa_offset,
  rel_offset,
  return_column,
  signal_frame,
};

struct cfi_instruction {
  cfi_kind kind = cfi_kind::advance_loc;
  unsigned reg = 0, reg2 = 0;
  int64_t offset = 0;
  asm_symbol *from = nullptr, *to = nullptr;              // advance_loc
  std::vector<std::pair<expression_value, int>> escapes;  // value, data kind
  unsigned encoding = 0xff;                               // val_encoded_addr
  expression_value value;
  std::string name;  // label
};

constexpr unsigned cfi_emit_eh_frame = 1, cfi_emit_debug_frame = 2;

extern const pseudo_op_entry cfi_pseudo_table[];

// Writes the frame sections; called once after the last statement.
void cfi_write_frames();

// One instruction's bytes at the current position (advances across frags
// become frame-advance frags).
void output_cfi_insn(const cfi_instruction &insn);

// The size of a value in an encoding (DW_EH_PE format bits).
unsigned encoded_value_size(unsigned encoding);
// Whether an encoding is one the directives accept.
bool cfi_encoding_supported(unsigned encoding);

// Instruction-adding operations of the open procedure (the target's
// initial rule uses the first).
void cfi_add_def_cfa(unsigned reg, int64_t offset);
