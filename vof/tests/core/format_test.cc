// Format identification and format assignment: unrecognised files, the
// named vector, files already identified, files opened for update, and the
// state a failed identification leaves behind.
#include <cstdlib>
#include <cstring>

#include "vof/tests/core_fixtures.h"

using vof_test::temp_file;

namespace {

TEST(Identify, TextFileIsNotRecognised) {
  temp_file f("just some text\nthat is not an object file\n");
  vof *file = vof_open_for_reading(f.path(), nullptr);
  ASSERT_NE(file, nullptr);
  // The vector, the section count and the section id counter are what a search changes as it tries
  // one vector after another. The values from before are kept here to check that a failed search
  // puts them back.
  const vof_format_vector *opened_with = file->vector;
  const int id_before = _vof_section_id;
  // A non-null junk pointer, so that finding null afterwards proves the call wrote to it even
  // though it failed.
  char **matching = reinterpret_cast<char **>(1);
  EXPECT_FALSE(vof_identify_format(file, vof_object, &matching));
  EXPECT_EQ(matching, nullptr);
  EXPECT_STREQ(vof_error_text(vof_last_error()), "file format not recognized");
  EXPECT_EQ(file->format, vof_unknown);
  EXPECT_EQ(file->vector, opened_with);
  EXPECT_EQ(file->section_count, 0u);
  EXPECT_EQ(_vof_section_id, id_before);
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(Identify, EmptyFileIsNotRecognised) {
  temp_file f;
  vof *file = vof_open_for_reading(f.path(), nullptr);
  EXPECT_FALSE(vof_test_format(file, vof_object));
  EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized);
  EXPECT_FALSE(vof_test_format(file, vof_core));
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(Identify, RequestsThatCannotBeMade) {
  temp_file f("x");
  vof *file = vof_open_for_reading(f.path(), "binary");
  vof_set_error(vof_error_none);
  // A value that is not one of the formats a file can be identified as is refused as an invalid
  // operation, not reported as an unrecognised file.
  EXPECT_FALSE(vof_test_format(file, static_cast<vof_format>(4)));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  // Assigning a format is for outputs; a file opened for reading has to have its format identified
  // instead.
  EXPECT_FALSE(vof_assign_format(file, vof_object));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_TRUE(vof_close_without_writing(file));

  vof *output = vof_openw(f.path(), "binary");
  ASSERT_NE(output, nullptr);
  vof_set_error(vof_error_none);
  // The reverse of the case above: an output has no contents to identify, so the request is
  // refused.
  EXPECT_FALSE(vof_test_format(output, vof_object));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_TRUE(vof_close_without_writing(output));
}

TEST(Identify, AlreadyIdentifiedFileIsNotProbedAgain) {
  temp_file f("payload");
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_TRUE(vof_test_format(file, vof_object));
  vof_section *section = file->first_section;
  EXPECT_TRUE(vof_test_format(file, vof_object));
  // The same section pointer shows that the second request answered from the stored format and did
  // not build the sections again.
  EXPECT_EQ(file->first_section, section);
  // A marker error: asking an identified file for another format just answers false and leaves the
  // last error as it was, so callers cannot count on a fresh one.
  vof_set_error(vof_error_no_symbols);
  EXPECT_FALSE(vof_test_format(file, vof_archive));
  EXPECT_EQ(vof_last_error(), vof_error_no_symbols);
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(Identify, UpdateFreezesSizes) {
  temp_file f("payload");
  vof *file = vof_open_mode(f.path(), "binary", "r+", -1);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->direction, both_direction);
  ASSERT_TRUE(vof_test_format(file, vof_object));
  // Identifying a file opened for update marks its output as started. From then on section sizes
  // are fixed, which is why the resize below fails although 3 is less than the 7 bytes present.
  EXPECT_TRUE(file->output_started);
  EXPECT_FALSE(vof_set_section_size(file->first_section, 3));
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(Identify, MissingFileFailsAtTheSeek) {
  temp_file f("abc");
  vof *file = vof_open_for_reading(f.path(), "binary");
  unlink(f.path());
  // The probe stats the stream it already holds, so identification works
  // even though the name is gone.
  EXPECT_TRUE(vof_test_format(file, vof_object));
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(AssignFormat, OutputsGetTheirFormatOnce) {
  temp_file f;
  vof *file = vof_openw(f.path(), "binary");
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  // Repeating the format already assigned succeeds and changes nothing, while a different one is
  // refused.
  EXPECT_TRUE(vof_assign_format(file, vof_object));
  EXPECT_FALSE(vof_assign_format(file, vof_archive));
  EXPECT_TRUE(vof_close_file(file));

  vof *archive_out = vof_openw(f.path(), "binary");
  vof_set_error(vof_error_none);
  // The binary vector cannot make archives. The refused assignment must leave the format unknown,
  // not half set to archive.
  EXPECT_FALSE(vof_assign_format(archive_out, vof_archive));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_EQ(archive_out->format, vof_unknown);
  // An output that never got a format has nothing to write.
  EXPECT_FALSE(vof_close_file(archive_out));
  // The failed close above left the object open and still owned by the caller, so it is released
  // here without writing.
  EXPECT_TRUE(vof_close_without_writing(archive_out));
}

TEST(FormatName, Names) {
  EXPECT_STREQ(vof_format_name(vof_unknown), "unknown");
  EXPECT_STREQ(vof_format_name(vof_object), "object");
  EXPECT_STREQ(vof_format_name(vof_archive), "archive");
  EXPECT_STREQ(vof_format_name(vof_core), "core");
  EXPECT_STREQ(vof_format_name(static_cast<vof_format>(9)), "invalid");
}

}  // namespace

// ---------------------------------------------------------------------------
// ELF objects: ranking and the default vector
// ---------------------------------------------------------------------------

#include "tests/support/elf_builder.h"
#include "tests/support/param_name.h"
#include "vof/compress.h"
#include "vof/target.h"

namespace {

// One object file to build and the vector expected to claim it. The byte order and machine go into
// the ELF header, and the target is the name given when opening.
struct elf_case {
  const char *name;
  bool big_endian;
  uint16_t machine;
  const char *target;  // opened with, or null for the default
  const char *identified;
};

class IdentifyElf : public testing::TestWithParam<elf_case> {};

TEST_P(IdentifyElf, BestVectorWins) {
  const elf_case &c = GetParam();
  temp_file f(testsupport::make_call_object(c.big_endian, c.machine).as_string());
  vof *file = vof_open_for_reading(f.path(), c.target);
  ASSERT_NE(file, nullptr);
  char **matching = nullptr;
  ASSERT_TRUE(vof_identify_format(file, vof_object, &matching)) << vof_error_text(vof_last_error());
  // With a single best vector there is no ambiguity to report, so no list of candidate names is
  // handed back and there is nothing to free.
  EXPECT_EQ(matching, nullptr);
  EXPECT_STREQ(file->vector->format_name, c.identified);
  EXPECT_EQ(file->format, vof_object);
  EXPECT_NE(vof_section_by_name(file, ".text"), nullptr);
  EXPECT_NE(vof_section_by_name(file, ".data"), nullptr);
  EXPECT_TRUE(vof_close_without_writing(file));
}

// A named vector that accepts the file keeps it, even where a more specific one exists:
// named_generic stays elf32-big for machine 2. In named_wrong_order the little-endian vector
// rejects the big-endian file, so the whole list is searched, and elf32-sparc wins over elf32-big
// although both accept it. Machine 2 in little-endian order falls to elf32-little, as elf32-sparc
// does not take that byte order.
INSTANTIATE_TEST_SUITE_P(
    Objects, IdentifyElf,
    testing::Values(
        // elf32-big would also take it; the default vector is accepted at once.
        elf_case{"sparc_default", true, 2, nullptr, "elf32-sparc"},
        elf_case{"little_endian", false, 2, nullptr, "elf32-little"},
        // Another machine: only the generic big-endian vector accepts it.
        elf_case{"other_machine", true, 8, nullptr, "elf32-big"},
        elf_case{"named_generic", true, 2, "elf32-big", "elf32-big"},
        // A named vector that rejects the file lets the whole list be tried.
        elf_case{"named_wrong_order", true, 2, "elf32-little", "elf32-sparc"}),
    testsupport::param_names(&elf_case::name));

TEST(IdentifyElfState, FailedSearchLeavesNoSections) {
  // Offset 48 of a 32-bit ELF header holds the number of section headers. At 40 bytes each, 200 of
  // them need 8000 bytes, far more than this small object has after its table offset.
  testsupport::ElfImage image = testsupport::make_call_object(true, 2);
  // A section header table that runs past the end of the file.
  image.set_ehdr16(48, 200);
  temp_file f(image.as_string());
  vof *file = vof_open_for_reading(f.path(), nullptr);
  EXPECT_FALSE(vof_test_format(file, vof_object));
  // Sections made by a vector that later gave up must be gone, or the file would carry leftovers
  // from a format it was never given.
  EXPECT_EQ(file->section_count, 0u);
  EXPECT_EQ(file->first_section, nullptr);
  EXPECT_EQ(file->format, vof_unknown);
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(IdentifyElfState, ArchiveRequestOfAnObjectFails) {
  temp_file f(testsupport::make_call_object(true, 2).as_string());
  vof *file = vof_open_for_reading(f.path(), nullptr);
  EXPECT_FALSE(vof_test_format(file, vof_archive));
  EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized);
  // The same object is still identified afterwards.
  EXPECT_TRUE(vof_test_format(file, vof_object));
  EXPECT_STREQ(file->vector->format_name, "elf32-sparc");
  EXPECT_TRUE(vof_close_without_writing(file));
}

}  // namespace

namespace {

TEST(IdentifyElfState, EveryTruncatedPrefixFailsCleanly) {
  std::string whole = testsupport::make_call_object(true, 2).as_string();
  // Runs from the empty file up to one byte short of the whole, so each possible cut is tried,
  // including those inside the ELF header and the section table.
  for (size_t length = 0; length < whole.size(); ++length) {
    temp_file f(whole.substr(0, length));
    vof *file = vof_open_for_reading(f.path(), nullptr);
    ASSERT_NE(file, nullptr);
    // Damaged input can make the library print diagnostics. They are captured and dropped to keep
    // the test log readable.
    testing::internal::CaptureStderr();
    bool identified = vof_test_format(file, vof_object);
    testing::internal::GetCapturedStderr();
    if (!identified) {
      EXPECT_EQ(file->format, vof_unknown) << length;
      // Opening with a null target selects the default vector, which is this one, and a failed
      // search must return to it.
      EXPECT_EQ(file->vector, &sparc_elf32_vec) << length;
      EXPECT_NE(vof_last_error(), vof_error_none) << length;
    } else {
      // Only a cut inside trailing data the headers never reach can pass.
      for (vof_section *s = file->first_section; s; s = s->next) {
        // Whether the read succeeds does not matter here, since a section may reach past the cut.
        // It must only stay within bounds. The buffer is allocated by the call and belongs to the
        // caller on success.
        uint8_t *buffer = nullptr;
        if (vof_get_full_section_contents(file, s, &buffer)) free(buffer);
      }
    }
    EXPECT_TRUE(vof_close_without_writing(file));
  }
}

}  // namespace
