// Shared by the layout tests: a linker state with an open SPARC ELF output
// and hand-made input files whose sections carry chosen names, flags,
// sizes and alignments, so that mapping, orphans and sizing run on them
// without assembling anything.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ld/emul/sparc_layout.h"
#include "ld/lang/layout.h"
#include "ld/lang/mapping.h"
#include "ld/lang/orphans.h"
#include "ld/lang/sizing.h"
#include "ld/link_run.h"
#include "ld/tests/script/script_test_support.h"
#include "vof/arch.h"
#include "vof/dispatch.h"
#include "vof/file.h"
#include "vof/section.h"

namespace ldtest {

// A section to be made by add_input. alignment_power is an exponent, so 2 asks for a 4-byte
// boundary and 3 for an 8-byte one.
struct section_spec {
  const char *name;
  uint32_t flags;
  uint64_t size;
  unsigned alignment_power;
};

class layout_test : public ::testing::Test {
 protected:
  // The order matters. start_link comes before the first use of the_link(), and the output file
  // must be open before its architecture is set and the symbol hash table is made from it. A
  // failed ASSERT leaves only this method; gtest then skips the test body but still runs TearDown.
  void SetUp() override {
    (void)vof_library_init();
    start_link();
    // mkdtemp overwrites the six X characters in place, so from then on directory_ holds the real
    // path.
    directory_ = testing::TempDir() + "ldlayoutXXXXXX";
    ASSERT_NE(mkdtemp(directory_.data()), nullptr);
    output_ = open_writable("out");
    ASSERT_NE(output_, nullptr);
    ASSERT_TRUE(vof_set_arch_mach(output_, vof_arch_sparc, 0));
    the_link().link_info.output_file = output_;
    the_link().link_info.hash = vof_create_link_hash_table(output_);
    ASSERT_NE(the_link().link_info.hash, nullptr);
  }

  void TearDown() override {
    // The hash table is freed through the output file, so this must come before the loop that
    // closes that file. The null test covers a SetUp that stopped early.
    if (output_ != nullptr && output_->link_slot != nullptr)
      the_link().link_info.hash->free_function(output_);
    // The output file is in this list too, because open_writable records each file it returns.
    for (vof *f : files_) (void)vof_close_without_writing(f);
    std::string command = "rm -rf '" + directory_ + "'";
    (void)std::system(command.c_str());
  }

  vof *open_writable(const char *name) {
    std::string path = directory_ + "/" + name;
    vof *f = vof_openw(path.c_str(), "elf32-sparc");
    if (f == nullptr || !vof_assign_format(f, vof_object)) return nullptr;
    files_.push_back(f);
    return f;
  }

  // An input file with SECTIONS, loaded into the link under NAME.
  input_statement *add_input(const char *name, const std::vector<section_spec> &sections) {
    vof *f = open_writable(name);
    // EXPECT is used because gtest's ASSERT macros need a function that returns void.
    EXPECT_NE(f, nullptr);
    for (const section_spec &s : sections) {
      // A new section is made even when the name is already taken, so one input can hold two
      // sections called .text.
      vof_section *section = vof_new_section_always_with_flags(f, s.name, s.flags);
      section->size = s.size;
      section->alignment_power = s.alignment_power;
    }
    auto *input = statement_alloc<input_statement>();
    input->filename = statement_strdup(name);
    input->local_name = input->filename;
    input->the_file = f;
    input->flags = input_flag_real | input_flag_loaded;
    f->client_data = input;
    *the_link().statements->input_statement_chain.tail = input;
    // The tail holds the address of the link to fill next. The new statement is stored through it,
    // then the tail moves on, so files are chained in the order of the add_input calls.
    the_link().statements->input_statement_chain.tail = &input->next_input;
    *the_link().statements->loaded_file_chain.tail = input;
    the_link().statements->loaded_file_chain.tail = &input->next_loaded;
    return input;
  }

  static vof_section *section_of(input_statement *input, const char *name) {
    return vof_section_by_name(input->the_file, name);
  }

  // "file:section" of every input section statement in an output section.
  static std::string inputs_of(const char *output_name) {
    // The false argument looks up without creating, so a misspelt name gives "(no statement)" and
    // not a new empty statement.
    output_section_statement *os = output_section_get(output_name, 0, false);
    if (os == nullptr) return "(no statement)";
    std::string out;
    collect(os->children.head, out);
    return out;
  }

  // The output file's sections in order.
  std::string output_sections() const {
    std::string out;
    // This reads the sections of the file itself. A statement that never got a section is missing
    // here, though it still stands in the script.
    for (vof_section *s = output_->first_section; s != nullptr; s = s->next) {
      if (!out.empty()) out += ' ';
      out += s->name;
    }
    return out;
  }

  void parse(const std::string &script) {
    run_result r = parse_script_string(script);
    ASSERT_FALSE(r.fatal) << r.err;
  }

  void map() {
    map_inputs_to_outputs(the_link().statements->statement_list_main.head, nullptr, nullptr);
  }

  // One allocation pass, as the layout pass runs it.
  void size() {
    compute_octets_per_byte();
    // The phase is set before the sizing pass, since expressions are evaluated according to it.
    the_link().expressions->expression_state.phase = phase_allocating;
    reset_regions_and_sizes();
    size_sections_pass(nullptr, true);
  }

  vof *output_ = nullptr;

 private:
  // Mapped inputs hang below the wild statement that matched them, hence the recursion. Other
  // kinds, such as assignments and data statements, are passed over.
  static void collect(link_statement *s, std::string &out) {
    for (; s != nullptr; s = s->next) {
      if (s->kind == statement_kind::wild) {
        collect(static_cast<wild_statement *>(s)->children.head, out);
      } else if (s->kind == statement_kind::input_section) {
        vof_section *section = static_cast<input_section_statement *>(s)->section;
        if (!out.empty()) out += ' ';
        // Only the part after the last slash is kept, so "/tmp/x/a.o" gives "a.o". Without a
        // slash, rfind returns npos, npos + 1 wraps to 0 and the whole name stays.
        out += std::string(vof_file_name(section->owner))
                   .substr(std::string(vof_file_name(section->owner)).rfind('/') + 1) +
               ":" + section->name;
      }
    }
  }

  std::string directory_;
  std::vector<vof *> files_;
};

}  // namespace ldtest
