// Fragments and subsections: each section keeps a chain of frags per
// subsection number; the current position is the end of the current frag.
#include "assembler/frags.h"

#include <string_view>
#include <unordered_map>

#include "assembler/input.h"
#include "assembler/messages.h"
#include "assembler/symbols.h"
#include "assembler/reset.h"

section_info *now_section = nullptr;
int now_subsection = 0;
section_info *absolute_section = nullptr;
section_info *undefined_section = nullptr;
section_info *register_section = nullptr;
section_info *expression_section = nullptr;
vof *output_file = nullptr;
int64_t absolute_offset = 0;

namespace {
std::vector<std::unique_ptr<section_info>> storage;
uint64_t next_fixed_run = 1;
std::vector<section_info *> sections;  // in the order they were made, for output

// A section is found by its name and its group (ELF groups hold sections
// of the same name); the first one made with a key is the one found, as a
// walk over `sections` would find it.  Sources with tens of thousands of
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
std::unordered_map<std::string_view, section_info *> by_name;
std::unordered_map<section_key, section_info *, section_key_hash> by_name_and_group;

section_info *pseudo(const char *name) {
  storage.push_back(std::make_unique<section_info>());
  section_info *s = storage.back().get();
  s->name = name;
  s->pseudo = true;
  return s;
}
}  // namespace

std::vector<section_info *> &all_sections() { return sections; }

void subsegs_init() {
  absolute_section = pseudo("*ABS*");
  undefined_section = pseudo("*UND*");
  register_section = pseudo("*FENNA `reg' section*");
  expression_section = pseudo("*FENNA `expr' section*");
}

section_info *find_section(const std::string &name) {
  auto it = by_name.find(name);
  return it == by_name.end() ? nullptr : it->second;
}

section_info *find_section_in_group(const std::string &name, const std::string &group) {
  auto it = by_name_and_group.find(section_key{name, group});
  return it == by_name_and_group.end() ? nullptr : it->second;
}

section_info *make_section(const std::string &name, uint32_t flags) {
  if (section_info *s = find_section(name)) return s;
  return make_new_section(name, flags);
}

section_info *make_new_section(const std::string &name, uint32_t flags, const std::string &group) {
  storage.push_back(std::make_unique<section_info>());
  section_info *s = storage.back().get();
  s->name = name;
  s->group_name = group;
  s->flags = flags;
  s->vsec = vof_new_section_always_with_flags(output_file, s->name.c_str(), flags);
  if (s->vsec == nullptr) as_fatal_error("can't create section %s", name.c_str());
  sections.push_back(s);
  by_name.try_emplace(s->name, s);
  by_name_and_group.try_emplace(section_key{s->name, s->group_name}, s);
  return s;
}

void subseg_set(section_info *section, int subsection) {
  now_section = section;
  now_subsection = subsection;
  subsection_chain &chain = section->subsections[subsection];
  if (chain.frags.empty()) {
    chain.frags.push_back(std::make_unique<frag>());
    chain.frags.back()->fixed_run = next_fixed_run++;
  }
}

frag *frag_now() {
  if (now_section == absolute_section) return nullptr;
  return now_section->subsections[now_subsection].frags.back().get();
}

uint64_t frag_now_fix() {
  frag *f = frag_now();
  return f == nullptr ? 0 : f->bytes.size();
}

bool frag_offset_is_now(const frag *f, int64_t offset) {
  frag *now = frag_now();
  if (f == nullptr || now == nullptr || f->fixed_run != now->fixed_run) return false;
  return f->run_offset + offset == now->run_offset + int64_t(now->bytes.size());
}

bool frag_fixed_distance(const frag *from, const frag *to, int64_t *delta) {
  if (from != to && (from == nullptr || to == nullptr || from->fixed_run != to->fixed_run))
    return false;
  *delta = from == to ? 0 : to->run_offset - from->run_offset;
  return true;
}

namespace {
// The absolute section has no frags: data there is an error, and assembly
// goes on in .text.
void leave_absolute_section() {
  if (now_section != absolute_section) return;
  as_error("attempt to allocate data in absolute section");
  subseg_set(find_section(".text"), 0);
}
}  // namespace

uint8_t *frag_more(size_t n) {
  leave_absolute_section();
  frag *f = frag_now();
  size_t at = f->bytes.size();
  f->bytes.resize(at + n);
  return f->bytes.data() + at;
}

frag *frag_var(frag_state state, int64_t offset, std::vector<uint8_t> pattern, asm_symbol *symbol,
               int64_t max_skip) {
  leave_absolute_section();
  frag *f = frag_now();
  f->state = state;
  f->offset = offset;
  f->pattern = std::move(pattern);
  f->symbol = symbol;
  f->max_skip = max_skip;
  source_location here = current_source_location();
  f->file = here.file;
  f->line = here.line;
  auto next = std::make_unique<frag>();
  if (state == frag_state::fill) {
    next->fixed_run = f->fixed_run;
    next->run_offset =
        f->run_offset + int64_t(f->bytes.size()) + f->offset * int64_t(f->pattern.size());
  } else {
    next->fixed_run = next_fixed_run++;
  }
  now_section->subsections[now_subsection].frags.push_back(std::move(next));
  return f;
}

void raise_section_alignment(section_info *section, unsigned power) {
  if (section == absolute_section || section->vsec == nullptr) return;
  if (section->vsec->alignment_power < power) section->vsec->alignment_power = power;
}

unsigned section_alignment(const section_info *section) {
  if (section->vsec == nullptr) return 0;
  return section->vsec->alignment_power;
}

void frags_reset_state() {
  now_section = nullptr;
  now_subsection = 0;
  absolute_section = undefined_section = register_section = expression_section = nullptr;
  output_file = nullptr;
  absolute_offset = 0;
  sections.clear();
  by_name.clear();
  by_name_and_group.clear();
  storage.clear();
  next_fixed_run = 1;
}
