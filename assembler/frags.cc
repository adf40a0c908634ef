// Fragments and subsections: each section keeps a chain of frags per
// subsection number; the current position is the end of the current frag.
#include "assembler/frags.h"

#include "assembler/assembly.h"
#include "assembler/messages.h"
#include "assembler/module_state.h"

namespace {
// Assembled bytes collect in the last frag of the chain chosen by the current section and
// subsection number. subsegs_init makes the four pseudo sections, and subseg_set must select a
// place before bytes are added. frag_more extends the last frag with fixed bytes, while frag_var
// closes it with a variable part and opens an empty successor. Frags whose distance is already
// known share a fixed_run number and hold their position in run_offset, so distances between them
// need no relaxation.
frags_state &run_state() { return *as_run().frags; }

// Storage owns the section, but it enters neither the sections list nor the name maps, so
// find_section does not return it.
section_info *pseudo(const char *name) {
  run_state().storage.push_back(std::make_unique<section_info>());
  section_info *s = run_state().storage.back().get();
  s->name = name;
  s->pseudo = true;
  return s;
}
}  // namespace

std::vector<section_info *> &all_sections() { return run_state().sections; }

void subsegs_init() {
  run_state().absolute_section = pseudo("*ABS*");
  run_state().undefined_section = pseudo("*UND*");
  run_state().register_section = pseudo("*FENNA `reg' section*");
  run_state().expression_section = pseudo("*FENNA `expr' section*");
}

section_info *find_section(const std::string &name) {
  auto it = run_state().by_name.find(name);
  return it == run_state().by_name.end() ? nullptr : it->second;
}

section_info *find_section_in_group(const std::string &name, const std::string &group) {
  auto it = run_state().by_name_and_group.find(section_key{name, group});
  return it == run_state().by_name_and_group.end() ? nullptr : it->second;
}

section_info *make_section(const std::string &name, uint32_t flags) {
  // An existing section comes back unchanged; flags count only when one has to be made.
  if (section_info *s = find_section(name)) return s;
  return make_new_section(name, flags);
}

section_info *make_new_section(const std::string &name, uint32_t flags, const std::string &group) {
  run_state().storage.push_back(std::make_unique<section_info>());
  section_info *s = run_state().storage.back().get();
  s->name = name;
  s->group_name = group;
  s->flags = flags;
  s->vsec = vof_new_section_always_with_flags(run_state().output_file, s->name.c_str(), flags);
  if (s->vsec == nullptr) as_fatal_error("can't create section %s", name.c_str());
  run_state().sections.push_back(s);
  // try_emplace leaves an earlier entry in place, which keeps the first section of a name the one
  // found. The key must come from s->name, because the map holds only a view and the parameter may
  // not outlive the call.
  run_state().by_name.try_emplace(s->name, s);
  run_state().by_name_and_group.try_emplace(section_key{s->name, s->group_name}, s);
  return s;
}

void subseg_set(section_info *section, int subsection) {
  run_state().open_mri_common = nullptr;
  run_state().now_section = section;
  run_state().now_subsection = subsection;
  subsection_chain &chain = section->subsections[subsection];
  // A chain entered for the first time gets an empty frag, so that back() in frag_now has
  // something to return. Its new fixed_run marks its distance to other chains as unknown.
  if (chain.frags.empty()) {
    chain.frags.push_back(std::make_unique<frag>());
    chain.frags.back()->fixed_run = run_state().next_fixed_run++;
  }
}

frag *frag_now() {
  if (run_state().now_section == run_state().absolute_section) return nullptr;
  return run_state().now_section->subsections[run_state().now_subsection].frags.back().get();
}

uint64_t frag_now_fix() {
  frag *f = frag_now();
  return f == nullptr ? 0 : f->bytes.size();
}

bool frag_offset_is_now(const frag *f, int64_t offset) {
  frag *now = frag_now();
  if (f == nullptr || now == nullptr || f->fixed_run != now->fixed_run) return false;
  // With F at run_offset 0 holding 8 bytes and an empty successor at run_offset 8, offset 8 of F
  // matches the current location.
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
void leave_absolute_section(bool allocates = true) {
  // A frag closed empty (the listing's line marks) places nothing.
  if (allocates && run_state().open_mri_common != nullptr) {
    as_error("attempt to allocate data in common section");
    run_state().open_mri_common = nullptr;
  }
  // The section is tested after the common block, so both errors can be reported. .text must
  // already exist, since subseg_set dereferences the result.
  if (run_state().now_section != run_state().absolute_section) return;
  as_error("attempt to allocate data in absolute section");
  subseg_set(find_section(".text"), 0);
}
}  // namespace

uint8_t *frag_more(size_t n) {
  leave_absolute_section();
  frag *f = frag_now();
  size_t at = f->bytes.size();
  f->bytes.resize(at + n);
  // The pointer leads into the frag's vector, so it must be used before that frag grows again.
  return f->bytes.data() + at;
}

frag *frag_var(frag_state state, int64_t offset, std::vector<uint8_t> pattern, asm_symbol *symbol,
               int64_t max_skip) {
  // This runs before pattern is moved from and before frag_now, since it may switch the section to
  // .text.
  leave_absolute_section(state != frag_state::fill || (offset != 0 && !pattern.empty()));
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
  // Only a fill has a size known now. At run_offset 16 with 4 bytes and 3 repeats of a 2-byte
  // pattern, the next frag starts at 16 + 4 + 6 = 26. Other states end the run.
  if (state == frag_state::fill) {
    next->fixed_run = f->fixed_run;
    next->run_offset =
        f->run_offset + int64_t(f->bytes.size()) + f->offset * int64_t(f->pattern.size());
  } else {
    next->fixed_run = run_state().next_fixed_run++;
  }
  // The chain holds pointers to frags, so f stays valid when the vector grows; the caller gets the
  // closed frag, not the new one.
  run_state().now_section->subsections[run_state().now_subsection].frags.push_back(std::move(next));
  return f;
}

void subsegs_report_statistics(FILE *stream) {
  std::fputs("frag chains:\n", stream);
  for (const section_info *section : run_state().sections) {
    if (section->name.empty() || section->name[0] == '*') continue;
    for (const auto &[number, chain] : section->subsections)
      std::fprintf(stream, "\n\t%p %-10s\t%10d frags\n", static_cast<const void *>(&chain),
                   section->name.c_str(), int(chain.frags.size()));
  }
}

void raise_section_alignment(section_info *section, unsigned power) {
  if (section == run_state().absolute_section || section->vsec == nullptr) return;
  // Alignment only rises here: a request for 2 after 4 leaves 4.
  if (section->vsec->alignment_power < power) section->vsec->alignment_power = power;
}

unsigned section_alignment(const section_info *section) {
  if (section->vsec == nullptr) return 0;
  return section->vsec->alignment_power;
}

template struct state_deleter<frags_state>;
template owned_state<frags_state> make_state<frags_state>();
