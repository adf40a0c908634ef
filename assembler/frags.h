// Sections, numbered subsections and the fragments assembled bytes go into.
#pragma once

#include "assembler/as.h"

extern section_info *now_section;
extern int now_subsection;
extern section_info *absolute_section;
extern section_info *undefined_section;
extern section_info *register_section;
extern section_info *expression_section;
extern vof *output_file;
extern int64_t absolute_offset;

void subsegs_init();
std::vector<section_info *> &all_sections();
// The first section made with NAME, in any group, or null.
section_info *find_section(const std::string &name);
// The first section made with NAME in GROUP ("" for none), or null.
section_info *find_section_in_group(const std::string &name, const std::string &group);
section_info *make_section(const std::string &name, uint32_t flags);
// A further section even when one of that name exists (ELF groups); a
// section's name and group stay as made.
section_info *make_new_section(const std::string &name, uint32_t flags,
                               const std::string &group = std::string());
void subseg_set(section_info *section, int subsection);
frag *frag_now();
uint64_t frag_now_fix();
uint8_t *frag_more(size_t n);
// True when offset OFFSET of frag F is the current location, also across
// the empty frags a listing closes at every line (so that what is measured
// from there does not depend on -a).
bool frag_offset_is_now(const frag *f, int64_t offset);
// The distance from the start of FROM to the start of TO when only frags of
// fixed size lie between them.
bool frag_fixed_distance(const frag *from, const frag *to, int64_t *delta);
// Ends the current frag with a variable part and starts a new one.
frag *frag_var(frag_state state, int64_t offset, std::vector<uint8_t> pattern, asm_symbol *symbol,
               int64_t max_skip = 0);
void raise_section_alignment(section_info *section, unsigned power);
unsigned section_alignment(const section_info *section);
