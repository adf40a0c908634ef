// The SPARC target: instruction encoding, fixups and relocations, the
// synthetic set forms, options, directives and end-of-assembly hooks.
#pragma once

#include <getopt.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>

#include "assembler/as.h"
#include "opcodes/sparc_opcodes.h"

// The instruction being encoded.
struct pending_insn {
  uint32_t opcode = 0;
  expression_value exp;
  bool pcrel = false;
  int reloc = VOF_RELOC_NONE;
  int synth = 0;  // 1 set/setuw, 2 setsw, 3 setx
};

// The SPARC target's part of an assembly.
struct sparc_state {
  // Architecture state read by the option and finish hooks.
  int arch_ceiling = sparc_arch_sparclite;
  int arch_current = sparc_arch_v6;
  bool arch_requested = false;
  // -bump: warn when an instruction raises the level above arch_warn_after.
  bool bump_warnings = false;
  int arch_warn_after = sparc_arch_v6;
  uint64_t hwcaps_allowed = 0, hwcaps_seen = 0;
  pending_insn the_insn;
  // First row of each mnemonic; the keys are the opcode table's own names.
  std::unordered_map<std::string_view, int> mnemonic_hash;
  const sparc_opcode_entry *last_row = nullptr;
  uint32_t last_word = 0;
  bool last_valid = false;
  std::string error_detail;
  // Settings of the SPARC options.
  bool unaligned_data_mode = false;
  bool sparc_pic = false;
  bool relax_calls = false;
  int arch_size = 32;
  bool aligned_data_check = false;
  // -msoft-float: the object says that its code passes floats in integer
  // registers, so that a link can tell the two float conventions apart.
  bool soft_float = false;
  // The default architecture's kind, found once.
  std::string default_kind;
  bool default_done = false;
};

void md_init_target();
void md_assemble(std::string text);
void md_finish_target();
bool md_handle_option(int code, const char *argument);

void sparc_number_to_chars(uint8_t *bytes, uint64_t value, unsigned n);
int sparc_parse_cons_expression(expression_value *e, unsigned size);
void cons_fix_new_sparc(frag *f, int64_t where, unsigned size, const expression_value &e,
                        int special);
// --enforce-aligned-data: a data value of SIZE bytes must fall on its size.
void sparc_cons_align(unsigned size);
void md_apply_fix(fixup *fx, int64_t value, section_info *section);
// Up to two relocations for a fixup; returns how many were filled.
int tc_gen_reloc(section_info *section, fixup *fx, vof_reloc_entry *out);
int64_t sparc_pcrel_base(const fixup *fx);
bool fixup_forces_reloc(const fixup *fx);
void sparc_fill_alignment(frag *f, uint64_t gap);

void remember_previous_section();

// Codes of the target's long options (after the driver's).
enum sparc_option_code : int {
  option_bump = 190,
  option_sparc,
  option_xarch,
  option_32,
  option_64,
  option_tso,
  option_pso,
  option_rmo,
  option_el,
  option_eb,
  option_enforce_aligned_data,
  option_little_endian_data,
  option_no_undeclared_regs,
  option_undeclared_regs,
  option_relax,
  option_no_relax,
  option_soft_float,
  option_hard_float,
};
extern const option sparc_long_options[];
void md_print_target_usage(FILE *stream);
const char *md_target_format();
void sparc_init_default_arch();
uint32_t sparc_elf_header_flags();
