// The SPARC target: instruction encoding, fixups and relocations, the
// synthetic set forms, options, directives and end-of-assembly hooks.
#pragma once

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
extern uint64_t hwcaps_allowed, hwcaps_seen;
