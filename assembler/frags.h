// Sections, numbered subsections and the fragments assembled bytes go into.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assembler/as.h"

// A section is found by its name and its group (ELF groups hold sections
// of the same name); the first one made with a key is the one found, as a
// walk over the sections would find it.  Sources with tens of thousands of
// sections switch between them on every function.  The keys view the
// section's own name and group, which stay as made.
struct section_key {
  std::string_view name, group;
  bool operator==(const section_key &) const = default;
};
struct section_key_hash {
  size_t operator()(const section_key &k) const {
    size_t h = std::hash<std::string_view>()(k.name);
    return h ^ (std::hash<std::string_view>()(k.group) + 0x9e3779b97f4a7c15u + (h << 6) + (h >> 2));
  }
};

// The largest section contents assembled: bytes are built in memory.
constexpr uint64_t max_section_contents = uint64_t(1) << 30;

// The sections of an assembly and the current location.
struct frags_state {
  section_info *now_section = nullptr;
  int now_subsection = 0;
  section_info *absolute_section = nullptr;
  section_info *undefined_section = nullptr;
  section_info *register_section = nullptr;
  section_info *expression_section = nullptr;
  vof *output_file = nullptr;
  int64_t absolute_offset = 0;
  // The MRI common block being laid out (.space grows it), or null;
  // forgotten at every change of section.
  asm_symbol *open_mri_common = nullptr;
  std::vector<std::unique_ptr<section_info>> storage;
  uint64_t next_fixed_run = 1;
  std::vector<section_info *> sections;  // in the order they were made, for output
  std::unordered_map<std::string_view, section_info *> by_name;
  std::unordered_map<section_key, section_info *, section_key_hash> by_name_and_group;
};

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
// The frags' part of --statistics: every chain of every section.
void subsegs_report_statistics(FILE *stream);
unsigned section_alignment(const section_info *section);
