// The SPARC target: instruction encoding, fixups and relocations, the
// synthetic set forms, options, directives and end-of-assembly hooks.
#pragma once

#include <getopt.h>

#include <cstdio>
#include <string>

#include "assembler/as.h"

void md_init_target();
void md_assemble(std::string text);
void md_finish_target();
bool md_handle_option(int code, const char *argument);

extern bool unaligned_data_mode;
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

// Architecture state read by the option and finish hooks.
extern int arch_ceiling, arch_current;
extern bool arch_requested;
// -bump: warn when an instruction raises the level above arch_warn_after.
extern bool bump_warnings;
extern int arch_warn_after;
extern uint64_t hwcaps_allowed, hwcaps_seen;

// Settings of the SPARC options.
extern bool sparc_pic, relax_calls, aligned_data_check;
extern int arch_size;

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
};
extern const option sparc_long_options[];
void md_print_target_usage(FILE *stream);
const char *md_target_format();
void sparc_init_default_arch();
uint32_t sparc_elf_header_flags();
