// The fixup store: records stay where they were made while more are added,
// the bound on their bytes is kept, and each fixup names the file and line
// it was made at, also across an included file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "assembler/assembly.h"
#include "assembler/fixups.h"
#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/run.h"
#include "assembler/statements.h"

namespace {

// The bound is given in bytes: room for five and a half records counts as 5, because a part of a
// record is no use. The sixth make() returns null and leaves the count at 5, and clear() gives the
// full room back.
TEST(FixupStore, RefusesPastItsBytes) {
  fixup_store store(5 * sizeof(fixup) + sizeof(fixup) / 2);
  EXPECT_EQ(store.left(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_NE(store.make(), nullptr) << i;
  EXPECT_EQ(store.make(), nullptr);
  EXPECT_EQ(store.count(), 5);
  EXPECT_EQ(store.left(), 0);
  store.clear();
  EXPECT_EQ(store.left(), 5);
  EXPECT_NE(store.make(), nullptr);
}

// Callers hold plain pointers to records, so growth must not move them. Each record gets its own
// index, and all are read back only after the last one is made, which would reveal a moved or
// overlapping record.
TEST(FixupStore, RecordsStayWhereMade) {
  fixup_store store;
  std::vector<fixup *> made;
  for (int i = 0; i < 50000; ++i) {
    fixup *fx = store.make();
    ASSERT_NE(fx, nullptr);
    // A new record arrives with its fields cleared.
    EXPECT_EQ(fx->where, 0);
    EXPECT_EQ(fx->add_symbol, nullptr);
    fx->where = i;
    fx->offset = -i;
    made.push_back(fx);
  }
  for (int i = 0; i < 50000; ++i) {
    ASSERT_EQ(made[size_t(i)]->where, i);
    ASSERT_EQ(made[size_t(i)]->offset, -i);
  }
  EXPECT_EQ(store.count(), 50000);
}

// The run's bound is the store's default one: 1 GiB of records.
TEST(FixupStore, RunBoundIsOneGibOfRecords) {
  EXPECT_EQ(max_fixups(), int64_t(max_fixup_bytes / sizeof(fixup)));
  // 1 GiB divided by 2^21 is 512, so this fails once a record grows to 512 bytes or more.
  EXPECT_GT(max_fixups(), int64_t(1) << 21);
}

class FixupFiles : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() replaces the X characters in place, so it needs a writable string, and dir_ is
    // taken only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "fixups_test.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    assembler_finish(false);
    new_assembly();
    std::filesystem::remove_all(dir_);
  }

  // Uses EXPECT and a null check because ASSERT cannot be used in a function that returns a value.
  std::string write(const std::string &name, const std::string &text) {
    std::string path = dir_ + "/" + name;
    FILE *f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr);
    if (f != nullptr) {
      std::fputs(text.c_str(), f);
      std::fclose(f);
    }
    return path;
  }

  std::string dir_;
};

TEST_F(FixupFiles, NameTheirFileAndLine) {
  std::string inc = write("inc.s", "\n\t.word h\n");
  std::string main =
      write("main.s", "\tcall f\n\t nop\n\t.include \"" + inc + "\"\n\t.word g\n\tset x, %g1\n");
  ASSERT_TRUE(assembler_begin(dir_ + "/out.o"));
  assemble_source_file(main);
  EXPECT_EQ(as_error_count(), 0);
  section_info *text = find_section(".text");
  ASSERT_NE(text, nullptr);
  const fixup_list &fixups = text->subsections[0].fixups;
  ASSERT_EQ(fixups.size(), 5u);
  struct want {
    // A reference is enough here, as main and inc outlive the table.
    const std::string &file;
    unsigned line;
  };
  const want wanted[] = {{main, 1}, {inc, 2}, {main, 4}, {main, 5}, {main, 5}};
  for (size_t i = 0; i < fixups.size(); ++i) {
    EXPECT_EQ(fixup_file(fixups[i]), wanted[i].file) << i;
    EXPECT_EQ(fixups[i]->line, wanted[i].line) << i;
  }
  // One name, one number.
  EXPECT_EQ(fixups[0]->file, fixups[2]->file);
  // Without this, a store that gave one number to every file would pass the check before it.
  EXPECT_NE(fixups[0]->file, fixups[1]->file);
  EXPECT_EQ(fixups_made(), 5);
}

}  // namespace
