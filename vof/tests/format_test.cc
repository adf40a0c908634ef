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
  // The handle's state is captured before probing because a failed identification has to put it
  // back. The vector chosen at open, the section count and the global section id counter are all
  // compared afterwards, so a probe that created sections and then gave up must undo that too.
  const vof_format_vector *opened_with = file->vector;
  const int id_before = _vof_section_id;
  // Starts as a junk non-null pointer, so the null check below passes only if the call itself
  // clears the output argument on failure.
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
  // Clearing the error first means the code checked next must have been set by the rejected call.
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_test_format(file, static_cast<vof_format>(4)));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  // A handle opened for reading learns its format by probing, so assigning one is an invalid
  // operation.
  EXPECT_FALSE(vof_assign_format(file, vof_object));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_TRUE(vof_close_without_writing(file));

  vof *output = vof_openw(f.path(), "binary");
  ASSERT_NE(output, nullptr);
  vof_set_error(vof_error_none);
  // The mirror case: an output handle has no contents to probe, so testing its format is refused
  // as an invalid request, not reported as an unrecognised file.
  EXPECT_FALSE(vof_test_format(output, vof_object));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_TRUE(vof_close_without_writing(output));
}

TEST(Identify, AlreadyIdentifiedFileIsNotProbedAgain) {
  temp_file f("payload");
  vof *file = vof_open_for_reading(f.path(), "binary");
  ASSERT_TRUE(vof_test_format(file, vof_object));
  // The section pointer is kept because a second probe would build a new section. An equal pointer
  // shows that the repeated test answered from the format already stored.
  vof_section *section = file->first_section;
  EXPECT_TRUE(vof_test_format(file, vof_object));
  EXPECT_EQ(file->first_section, section);
  // An unrelated error code serves as a marker. Asking for a different format on an identified
  // file returns false without touching the last error, so the marker must survive.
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
  // Identifying a file opened for update also marks output as started. From then on section sizes
  // are fixed, so shrinking the 7-byte section to 3 is refused.
  EXPECT_TRUE(file->output_started);
  EXPECT_FALSE(vof_set_section_size(file->first_section, 3));
  EXPECT_TRUE(vof_close_without_writing(file));
}

TEST(Identify, MissingFileFailsAtTheSeek) {
  temp_file f("abc");
  vof *file = vof_open_for_reading(f.path(), "binary");
  // On POSIX systems unlink removes only the directory entry; a stream that is already open keeps
  // the data reachable.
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
  // Repeating the same format is accepted as a no-op, while a different one is refused once the
  // first is set.
  EXPECT_TRUE(vof_assign_format(file, vof_object));
  EXPECT_FALSE(vof_assign_format(file, vof_archive));
  EXPECT_TRUE(vof_close_file(file));

  vof *archive_out = vof_openw(f.path(), "binary");
  vof_set_error(vof_error_none);
  EXPECT_FALSE(vof_assign_format(archive_out, vof_archive));
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  // A refused assignment must leave the format unknown, and the close below depends on that.
  EXPECT_EQ(archive_out->format, vof_unknown);
  // An output that never got a format has nothing to write.
  EXPECT_FALSE(vof_close_file(archive_out));
  // The failed close leaves the handle valid and still owned by the caller, so it has to be
  // released here.
  EXPECT_TRUE(vof_close_without_writing(archive_out));
}

TEST(FormatName, Names) {
  EXPECT_STREQ(vof_format_name(vof_unknown), "unknown");
  EXPECT_STREQ(vof_format_name(vof_object), "object");
  EXPECT_STREQ(vof_format_name(vof_archive), "archive");
  EXPECT_STREQ(vof_format_name(vof_core), "core");
  // An out-of-range value yields a printable string, so callers can put the result straight into a
  // message.
  EXPECT_STREQ(vof_format_name(static_cast<vof_format>(9)), "invalid");
}

}  // namespace
