// ELF final-link relocation throughput: SPARC objects built in memory whose
// .text is one relocated instruction after another (calls, sethi/or pairs,
// branches and data words against global and local symbols), linked into a
// static executable.  Prints relocations per second of the whole final link
// and of the relocation loop alone, for several sizes, best of a few rounds.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"
#include "vof/elf/link/final_link.h"
#include "vof/sparc/elf_sparc.h"

namespace {

using clock_type = std::chrono::steady_clock;
using testsupport::ElfBuilder;

constexpr int rounds = 5;
// References go to object (index + 1) % objects, so this must equal the number of images linked
// together or some names stay undefined.
constexpr int objects = 8;

// One object: `count` relocated words in .text, a defined global per 64 of
// them, references to the globals of the next object and to local labels.
testsupport::ElfImage make_object(int index, int count) {
  ElfBuilder b;
  // Each row pairs an instruction word with the relocation that patches it. Code and relocations
  // both choose by i % 5 and so stay in step.
  static const uint32_t kinds[][2] = {
      {0x40000000, R_SPARC_WDISP30}, {0x03000000, R_SPARC_HI22}, {0x82106000, R_SPARC_LO10},
      {0x10800000, R_SPARC_WDISP22}, {0x00000000, R_SPARC_32},
  };
  std::vector<uint32_t> code(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) code[size_t(i)] = kinds[i % 5][0];
  int text = b.add_progbits(".text", 0x6, ElfBuilder::words(code));
  // 2000 words give 31 globals; the minimum of one keeps the target list from being empty, which
  // would make the modulo below divide by zero.
  int globals = std::max(1, count / 64);
  // Local labels come first because ELF wants local symbols ahead of global ones. Label g sits at
  // byte g * 256, which is every 64th word.
  for (int g = 0; g < globals; ++g)
    b.add_symbol(
        {".L" + std::to_string(g), uint32_t(g * 256 % (count * 4)), 0, 0, 0, 0, uint16_t(text)});
  for (int g = 0; g < globals; ++g) {
    // Defined in this .text; the symbol added next has section 0 and is left for the following
    // object to define.
    b.add_symbol({"f" + std::to_string(index) + "_" + std::to_string(g),
                  uint32_t(g * 256 % (count * 4)), 0, 1, 2, 0, uint16_t(text)});
    b.add_symbol(
        {"f" + std::to_string((index + 1) % objects) + "_" + std::to_string(g), 0, 0, 1, 2, 0, 0});
  }
  // Local and global targets alternate. 2000 words have 62 targets, and as 62 is not a multiple of
  // 5, each relocation kind meets both sorts.
  std::vector<uint32_t> targets;
  for (int g = 0; g < globals; ++g) {
    targets.push_back(b.symbol_index(".L" + std::to_string(g)));
    targets.push_back(
        b.symbol_index("f" + std::to_string((index + 1) % objects) + "_" + std::to_string(g)));
  }
  for (int i = 0; i < count; ++i)
    b.add_reloc(
        text, {uint32_t(i * 4), targets[size_t(i) % targets.size()], uint8_t(kinds[i % 5][1]), 0});
  return b.build();
}

// A time of zero means failure, which main tests for; the early returns of one_round rely on these
// defaults.
struct timing {
  double link = 0;
  double relocate = 0;
};

// The relocation loop alone: the hook over every input section, with
// relocations and contents already in memory.
double time_relocation_loop(vof *output, vof_link_info *info, const std::vector<vof *> &inputs) {
  struct prepared {
    vof *input;
    vof_section *section;
    std::vector<elf_reloc_record> relocs;
    std::vector<uint8_t> contents;
  };
  // Relocations and contents are read up front so that reading them stays out of the measured
  // time. The relocation works on these copies.
  std::vector<prepared> work;
  for (vof *in : inputs) {
    vof_section *text = vof_section_by_name(in, ".text");
    prepared p{in, text, {}, std::vector<uint8_t>(text->size)};
    if (_vof_elf_link_read_relocs(in, text, &p.relocs, false) == nullptr ||
        !vof_get_section_contents(in, text, p.contents.data(), 0, text->size))
      return 0;
    work.push_back(std::move(p));
  }
  vof_elf_final_link_state state;
  state.info = info;
  state.output = output;
  // Reading each input's local symbols still falls inside the timed span.
  auto start = clock_type::now();
  for (prepared &p : work) {
    vof_elf_file_data *t = elf_data_of(p.input);
    // In an ELF symbol table header sh_info is the index of the first non-local symbol, hence the
    // number of locals, with the null symbol at index 0 included.
    uint64_t locals = t->symtab_header.sh_info;
    std::vector<elf_symbol_record> syms(locals);
    // One section per local symbol. Filling the list with .text is right only because make_object
    // puts its labels there.
    std::vector<vof_section *> sections(locals, p.section);
    if (locals != 0 && vof_elf_get_elf_syms(p.input, &t->symtab_header, locals, 0, syms.data(),
                                            nullptr, nullptr) == nullptr)
      return 0;
    if (_vof_sparc_elf_relocate_section(output, info, p.input, p.section, p.contents.data(),
                                        p.relocs.data(), syms.data(), sections.data()) == 0)
      return 0;
  }
  return std::chrono::duration<double>(clock_type::now() - start).count();
}

timing one_round(int per_object, const std::vector<std::string> &images, const char *path) {
  timing t;
  vof *output = vof_openw(path, "elf32-sparc");
  if (output == nullptr || !vof_assign_format(output, vof_object) ||
      !vof_assign_file_flags(output, EXEC_P | D_PAGED))
    return t;
  vof_link_info info{};
  vof_link_callbacks callbacks{};
  info.callbacks = &callbacks;
  info.output_file = output;
  info.output_kind = output_executable;
  info.hash = vof_create_link_hash_table(output);
  std::vector<vof *> inputs;
  vof_section *text =
      vof_new_section_with_flags(output, ".text", ALLOC | LOAD | CODE | READONLY | HAS_CONTENTS);
  // Addresses must be set before the link, as relocated values are computed from them.
  text->vma = text->lma = 0x40000000;
  for (size_t i = 0; i < images.size(); ++i) {
    std::string name = "in" + std::to_string(i) + ".o";
    vof *in = testsupport::open_bytes(images[i], "elf32-sparc", name.c_str());
    if (in == nullptr || !vof_identify_format(in, vof_object, nullptr) ||
        !vof_elf_add_input_symbols(in, &info))
      return t;
    inputs.push_back(in);
    vof_section *s = vof_section_by_name(in, ".text");
    s->output_section = text;
    // The current size of the output .text is where this input goes: with 8000 bytes each, the
    // second lands at 8000. It must be read before the section is enlarged at the end of the loop.
    s->output_offset = text->size;
    vof_link_order *p = vof_new_link_order(output, text);
    p->kind = link_order_indirect;
    p->offset = text->size;
    p->size = s->size;
    p->u.indirect.section = s;
    if (!vof_set_section_size(text, text->size + s->size)) return t;
  }
  // Runs after the loop, when the output .text has its final size.
  if (!_vof_elf_build_segment_map(output, &info)) return t;
  auto start = clock_type::now();
  bool ok = vof_elf_final_link(output, &info);
  t.link = std::chrono::duration<double>(clock_type::now() - start).count();
  // The loop alone depends on the final link: symbols must be resolved and sections placed before
  // the hook can compute values.
  if (ok) t.relocate = time_relocation_loop(output, &info, inputs);
  // Closing the output may fail as well, and that too makes the round count as failed.
  if (!vof_close_file(output) || !ok) t.link = 0;
  for (vof *in : inputs) (void)!vof_close_file(in);
  (void)per_object;
  return t;
}

}  // namespace

int main() {
  const char *dir = std::getenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp, and the process id keeps simultaneous runs from
  // sharing an output file.
  std::string path = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") +
                     "/relocate_bench_" + std::to_string(getpid());
  std::printf("%8s %12s %18s %18s\n", "objects", "relocations", "final link", "relocation loop");
  for (int per_object : {2000, 20000, 100000}) {
    // Images are built once per size and reused by the rounds, so building them is not timed.
    std::vector<std::string> images;
    for (int i = 0; i < objects; ++i) images.push_back(make_object(i, per_object).as_string());
    double best_link = 1e30, best_loop = 1e30;
    for (int r = 0; r < rounds; ++r) {
      timing t = one_round(per_object, images, path.c_str());
      if (t.link <= 0 || t.relocate <= 0) {
        std::fprintf(stderr, "link failed\n");
        unlink(path.c_str());
        return 1;
      }
      best_link = std::min(best_link, t.link);
      best_loop = std::min(best_loop, t.relocate);
    }
    // Relocations over the whole link: 2000 in each of 8 objects make 16,000.
    double total = double(per_object) * objects;
    std::printf("%8d %12.0f %14.1f M/s %14.1f M/s\n", objects, total, total / best_link / 1e6,
                total / best_loop / 1e6);
  }
  unlink(path.c_str());
  return 0;
}
