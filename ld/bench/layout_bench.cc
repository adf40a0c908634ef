// Layout throughput: input files made in memory (each with the sections a
// compiled C file has, functions in their own sections), mapped by the
// built-in default script, orphans placed, sized and assigned.  Mapping is
// the inner loop (every wild statement against every input section), so
// the figure is input sections per second at several link sizes; a flat
// figure means no pass grows faster than the input.  Best of a few rounds.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ld/emul/builtin_scripts.h"
#include "ld/lang/layout.h"
#include "ld/lang/mapping.h"
#include "ld/lang/orphans.h"
#include "ld/lang/sizing.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/lexer.h"
#include "vof/arch.h"
#include "vof/dispatch.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/section.h"

namespace {

// Builds a link in memory, runs the layout phases over it with a clock reading after each one, and
// prints the fastest round for each link size. make_link fills the state behind the_link(),
// lay_out runs and times the phases, and drop_link takes the state down again. The phases hand
// nothing to one another directly: they work on that shared state, so make_link must come first
// and the order inside lay_out is fixed. Making and dropping the files stays outside the timed
// part.
constexpr int functions_per_file = 16;
constexpr int rounds = 3;

using clock_type = std::chrono::steady_clock;

struct section_kind {
  const char *name;
  uint32_t flags;
};

constexpr uint32_t text = ALLOC | LOAD | HAS_CONTENTS | READONLY | CODE;
// Eight fixed sections and sixteen function sections make 24 per file, so 50 files give 1200 input
// sections and 3200 files give 76800.
constexpr section_kind fixed_sections[] = {
    {".text", text},
    {".data", ALLOC | LOAD | HAS_CONTENTS | DATA},
    {".rodata", ALLOC | LOAD | HAS_CONTENTS | READONLY | DATA},
    {".rodata.str1.1", ALLOC | LOAD | HAS_CONTENTS | READONLY | DATA},
    {".bss", ALLOC},
    {".comment", HAS_CONTENTS},
    {".debug_info", HAS_CONTENTS | DEBUGGING},
    {".debug_line", HAS_CONTENTS | DEBUGGING},
};

// Owns what a round needs beyond the link itself. One object serves the whole run: drop_link
// empties the files, while function_names keeps its strings until the next make_link, so the names
// outlive the sections made with them.
struct link_inputs {
  std::string directory;
  vof_file_ptr output;
  std::vector<vof_file_ptr> files;
  std::vector<std::string> function_names;
  size_t section_count = 0;
};

vof_file_ptr open_writable(const std::string &path) {
  vof_file_ptr f(vof_openw(path.c_str(), "elf32-sparc"));
  if (f == nullptr || !vof_assign_format(f.get(), vof_object)) {
    std::fprintf(stderr, "layout_bench: cannot create %s\n", path.c_str());
    std::exit(1);
  }
  return f;
}

void make_link(link_inputs &in, int file_count) {
  link_run &link = the_link();
  layout_init();
  in.output = open_writable(in.directory + "/out");
  if (!vof_set_arch_mach(in.output.get(), vof_arch_sparc, 0)) std::exit(1);
  // The output must exist and have its architecture before this point, because the hash table is
  // created from it.
  link.link_info.output_file = in.output.get();
  link.link_info.hash = vof_create_link_hash_table(in.output.get());
  parse_script_text(builtin_script_text(builtin_script::base), "built in", script_input_script);
  in.function_names.clear();
  // Reserving the full count keeps the vector from reallocating. A reallocation would move the
  // strings, and short ones hold their characters inside the object, so pointers from c_str()
  // taken in the loop below would dangle.
  in.function_names.reserve(size_t(file_count) * functions_per_file);
  in.section_count = 0;
  for (int i = 0; i < file_count; ++i) {
    std::string name = in.directory + "/f" + std::to_string(i) + ".o";
    in.files.push_back(open_writable(name));
    vof *f = in.files.back().get();
    for (const section_kind &k : fixed_sections) {
      vof_section *s = vof_new_section_always_with_flags(f, k.name, k.flags);
      s->size = 64;
      s->alignment_power = 2;
      ++in.section_count;
    }
    for (int j = 0; j < functions_per_file; ++j) {
      in.function_names.push_back(".text.fn" + std::to_string(j));
      vof_section *s = vof_new_section_always_with_flags(f, in.function_names.back().c_str(), text);
      s->size = 32;
      s->alignment_power = 2;
      ++in.section_count;
    }
    auto *input = statement_alloc<input_statement>();
    input->filename = statement_strdup(name);
    input->local_name = input->filename;
    // The statement is filled in by hand with its file already attached, and client_data leads
    // back from the file to the statement.
    input->the_file = f;
    input->flags = input_flag_real | input_flag_loaded;
    f->client_data = input;
    *link.statements->loaded_file_chain.tail = input;
    // The tail holds the address of the link to fill next, so appending needs no walk and no
    // special case for an empty chain.
    link.statements->loaded_file_chain.tail = &input->next_loaded;
  }
}

// Takes the link down in dependency order. The hash table goes first because its free function is
// given the output file, which must still be open then; the pointers in link_info are cleared so
// that nothing refers to the freed objects.
void drop_link(link_inputs &in) {
  link_run &link = the_link();
  if (link.link_info.hash != nullptr) link.link_info.hash->free_function(in.output.get());
  link.link_info.hash = nullptr;
  in.files.clear();
  in.output.reset();
  link.link_info.output_file = nullptr;
  layout_finish();
  expression_finish();
}

// Seconds of each phase, summed over a run.
struct phase_times {
  double map = 0, orphans = 0, strip = 0, size = 0, assign = 0;
  double total() const { return map + orphans + strip + size + assign; }
};

// Stores the same reading it measured with, so successive calls cover adjoining intervals and no
// time falls between two phases.
double since(clock_type::time_point *start) {
  clock_type::time_point now = clock_type::now();
  double seconds = std::chrono::duration<double>(now - *start).count();
  *start = now;
  return seconds;
}

phase_times lay_out() {
  phase_times t;
  clock_type::time_point start = clock_type::now();
  // These two preparations run after the clock has started, so their cost counts towards the map
  // phase.
  compute_octets_per_byte();
  advance_layout_pass();
  map_inputs_to_outputs(the_link().statements->statement_list_main.head, nullptr, nullptr);
  t.map = since(&start);
  place_orphans();
  t.orphans = since(&start);
  strip_empty_output_sections();
  t.strip = since(&start);
  size_sections(nullptr, true);
  t.size = since(&start);
  run_assignments(phase_final);
  t.assign = since(&start);
  return t;
}

}  // namespace

int main() {
  (void)vof_library_init();
  // mkdtemp replaces the six X characters in place, so this has to be a writable array and not a
  // pointer to a literal.
  char directory[] = "/tmp/layout_benchXXXXXX";
  if (mkdtemp(directory) == nullptr) return 1;
  link_inputs in;
  in.directory = directory;
  std::printf("%8s %10s %10s %14s   %s\n", "files", "sections", "best s", "sections/s",
              "map orphans strip size assign (ms)");
  for (int file_count : {50, 200, 800, 3200}) {
    phase_times best;
    // A huge starting total lets the first round win the comparison; the other phases are zero, so
    // one field is enough.
    best.map = 1e30;
    size_t sections = 0;
    for (int r = 0; r < rounds; ++r) {
      // A new link_run for each round keeps statements and sections of one round out of the next.
      // It is destroyed at the end of the loop body, after drop_link.
      link_run link;
      make_link(in, file_count);
      sections = in.section_count;
      phase_times t = lay_out();
      // The whole round is kept, so the printed phase times belong together and add up to the
      // printed total; they are not the minimum of each phase.
      if (t.total() < best.total()) best = t;
      drop_link(in);
    }
    std::printf("%8d %10zu %10.4f %14.0f   %.1f %.1f %.1f %.1f %.1f\n", file_count, sections,
                best.total(), double(sections) / best.total(), best.map * 1e3, best.orphans * 1e3,
                best.strip * 1e3, best.size * 1e3, best.assign * 1e3);
  }
  std::string command = std::string("rm -rf '") + directory + "'";
  return std::system(command.c_str()) == 0 ? 0 : 1;
}
