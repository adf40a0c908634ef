// The ELF answers to the core's questions: alternative machine codes written
// into the ELF header, and a section's group shown by %pA in diagnostics.
#include "tests/support/elf_builder.h"
#include "vof/elf/elf_vof.h"
#include "vof/tests/core_fixtures.h"

using vof_test::temp_file;

namespace {

// An identified SPARC ELF object.
struct sparc_object {
  explicit sparc_object(bool big_endian = true)
      : f(testsupport::make_call_object(big_endian, 2).as_string()) {
    // The destructor body closes this handle before f is destroyed, so the file on disk outlasts
    // its reader.
    file = vof_open_for_reading(f.path(), nullptr);
    EXPECT_TRUE(vof_test_format(file, vof_object));
  }
  ~sparc_object() { vof_close_without_writing(file); }
  temp_file f;
  vof *file = nullptr;
};

TEST(Queries, AlternativeMachineCodes) {
  sparc_object elf;
  auto *data = static_cast<vof_elf_file_data *>(elf.file->format_data);
  // Index 0 stands for the machine's own code, 2, and index 1 for its alternative, 18. A refused
  // index, here 2, leaves e_machine as the last accepted call set it.
  EXPECT_TRUE(vof_use_alternative_machine_code(elf.file, 1));
  EXPECT_EQ(data->header.e_machine, 18);
  EXPECT_FALSE(vof_use_alternative_machine_code(elf.file, 2));
  EXPECT_EQ(data->header.e_machine, 18);
  EXPECT_TRUE(vof_use_alternative_machine_code(elf.file, 0));
  EXPECT_EQ(data->header.e_machine, 2);
  EXPECT_FALSE(vof_use_alternative_machine_code(elf.file, 3));
  // A non-ELF object has no codes to choose from, so even index 0 is refused, while recording a
  // program header on it still reports success.
  vof *plain = vof_test::new_object(&binary_vec);
  EXPECT_FALSE(vof_use_alternative_machine_code(plain, 0));
  EXPECT_TRUE(vof_record_phdr(plain, 1, false, 0, false, 0, false, false, 0, nullptr));
  _vof_delete_file_object(plain);
}

TEST(Queries, SectionNameCarriesItsGroup) {
  sparc_object elf;
  vof_section *text = vof_section_by_name(elf.file, ".text");
  ASSERT_NE(text, nullptr);
  auto *data = static_cast<vof_elf_section_data *>(text->format_data);
  ASSERT_NE(data, nullptr);
  // Linking the section to itself is enough to make it a group member, and the name in brackets
  // then comes from group.name.
  data->next_in_group = text;
  data->group.name = "grp";
  // Static, so that the lambdas below can use it without a capture.
  static vof_section *shown;
  shown = text;
  EXPECT_EQ(vof_test::captured_report([] { _vof_report_error("%pA", shown); }),
            "VOF: .text[grp]\n");
  // With GROUP set the section counts as a group itself, and the suffix goes although the group
  // fields are still filled in.
  text->flags |= GROUP;
  EXPECT_EQ(vof_test::captured_report([] { _vof_report_error("%pA", shown); }), "VOF: .text\n");
  text->flags &= ~GROUP;
  data->next_in_group = nullptr;
  data->group.name = nullptr;
  EXPECT_EQ(vof_test::captured_report([] { _vof_report_error("%pA", shown); }), "VOF: .text\n");
}

}  // namespace
