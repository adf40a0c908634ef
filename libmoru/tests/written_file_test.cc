// Tests of the in-place decision and the output-against-input identity.
#include "libmoru/written_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/support/scratch_dir.h"
#include "tests/support/device_nodes.h"

namespace {

// Creates real nodes in a scratch directory and asks about them by path: first whether each is
// written in place, then which input is the same file as an output. Both tests use names that
// differ while the file does not, a symbolic link in the first and a hard link in the second.
TEST(WrittenFile, OnlyNonRegularNodesAreWrittenInPlace) {
  testsupport::scratch_dir dir;
  std::string regular = dir.write("out", "x");
  EXPECT_FALSE(written_in_place(regular.c_str()));
  EXPECT_FALSE(written_in_place(dir.file("missing").c_str()));
  EXPECT_FALSE(written_in_place(dir.path().c_str()));
  testsupport::fifo_reader fifo(dir.file("fifo"));
  ASSERT_TRUE(fifo.ok());
  EXPECT_TRUE(written_in_place(dir.file("fifo").c_str()));
  ASSERT_EQ(symlink("fifo", dir.file("link").c_str()), 0);
  EXPECT_TRUE(written_in_place(dir.file("link").c_str()));
  // Making a device node takes privilege, so this check comes last and a skip loses none of the
  // others.
  if (!testsupport::make_null_device(dir.file("null"))) GTEST_SKIP() << "mknod needs root";
  EXPECT_TRUE(written_in_place(dir.file("null").c_str()));
}

TEST(WrittenFile, ClashFindsTheSameFileUnderAnotherName) {
  testsupport::scratch_dir dir;
  std::string a = dir.write("a.c", "int a;\n");
  std::string b = dir.write("b.c", "int b;\n");
  ASSERT_EQ(link(a.c_str(), dir.file("hard.c").c_str()), 0);
  // The extra "/./" keeps the text of the names apart, so only device and inode can match.
  std::vector<std::string> inputs = {b, dir.path() + "/./a.c"};
  const std::string *hit = output_clashes_with(dir.file("hard.c").c_str(), inputs);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(*hit, inputs[1]);
  EXPECT_EQ(output_clashes_with(dir.file("new.o").c_str(), inputs), nullptr);
  EXPECT_TRUE(same_file(a.c_str(), dir.file("hard.c").c_str()));
  EXPECT_FALSE(same_file(a.c_str(), b.c_str()));
}

}  // namespace
