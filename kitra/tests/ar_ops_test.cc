// Tests of the archiver's chain operations that need no files: the name a
// file is stored and matched under (P and f), and the slot where a new or
// moved member is linked in (a, b, the defaults, a missing position).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitra/ar.h"
#include "tests/support/param_name.h"
#include "vof/file.h"
#include "vof/target.h"

namespace {

// The two flags are copied into the global settings before the call; stored is the exact name
// expected back.
struct name_case {
  const char *label;
  const char *name;
  bool full_paths;
  bool truncate;
  const char *stored;
};

class MemberName : public testing::TestWithParam<name_case> {
 protected:
  // ar_settings is global, so a flag set by one case would leak into the next test unless it is
  // reset on both sides.
  void SetUp() override { ar_settings = archiver_settings{}; }
  void TearDown() override { ar_settings = archiver_settings{}; }
};

TEST_P(MemberName, StoredAs) {
  const name_case &c = GetParam();
  ar_settings.full_paths = c.full_paths;
  ar_settings.truncate_names = c.truncate;
  vof archive{};
  archive.vector = &sparc_elf32_vec;
  // The truncated names below are cut for this limit, so a different limit fails here first and
  // not as a puzzling name mismatch.
  ASSERT_EQ(archive.vector->member_name_max, 15);
  EXPECT_EQ(member_name_for_archive(c.name, &archive), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Archiver, MemberName,
    testing::Values(
        name_case{"base_name", "dir/sub/a_long_member_name.o", false, false,
                  "a_long_member_name.o"},
        name_case{"full_path", "dir/sub/x.o", true, false, "dir/sub/x.o"},
        name_case{"truncated", "dir/a_long_member_name.o", false, true, "a_long_member_n"},
        name_case{"short_not_truncated", "dir/x.o", false, true, "x.o"},
        name_case{"fifteen_kept", "member15chars.o", false, true, "member15chars.o"},
        name_case{"full_path_truncated", "dir/sub/x_long.o", true, true, "dir/sub/x_long."}),
    testsupport::param_names(&name_case::label));

// TEST does not use the fixture above, so the settings are reset by hand. Without an archive there
// is no target to give a limit, and the 20-character name comes back whole although truncation is
// on.
TEST(MemberName, NoArchiveNoTruncation) {
  ar_settings = archiver_settings{};
  ar_settings.truncate_names = true;
  EXPECT_EQ(member_name_for_archive("a_long_member_name.o", nullptr), "a_long_member_name.o");
  ar_settings = archiver_settings{};
}

// A chain a -> b -> c of bare records: only names and links matter here.
class InsertPosition : public testing::Test {
 protected:
  void SetUp() override {
    ar_settings = archiver_settings{};
    for (size_t i = 0; i < 3; ++i) {
      members_[i] = vof{};
      // The record borrows the string's buffer, so names_ must stay unchanged while the chain is
      // in use.
      members_[i].file_name = names_[i].data();
      members_[i].next_member = i + 1 < 3 ? &members_[i + 1] : nullptr;
    }
    head_ = &members_[0];
  }
  void TearDown() override { ar_settings = archiver_settings{}; }

  // Which link a slot is: "head", "after a", "after b", "after c".
  std::string where(vof **slot) {
    // Slots are compared by address, not by the member they point to: a slot is the link a new
    // member is written into, and the last one holds null.
    if (slot == &head_) return "head";
    for (size_t i = 0; i < 3; ++i)
      if (slot == &members_[i].next_member) return "after " + names_[i];
    return "elsewhere";
  }
  std::string order() {
    std::string text;
    for (vof *m = head_; m != nullptr; m = m->next_member) text += m->file_name;
    return text;
  }

  std::string names_[3] = {"a", "b", "c"};
  vof members_[3];
  vof *head_ = nullptr;
};

TEST_F(InsertPosition, EndIsTheLastLink) {
  EXPECT_EQ(where(find_insert_position(&head_, insert_position::end, nullptr)), "after c");
}

TEST_F(InsertPosition, DefaultsApplyWithoutUserPosition) {
  EXPECT_EQ(where(find_insert_position(&head_, insert_position::after, "a")), "after a");
  EXPECT_EQ(where(find_insert_position(&head_, insert_position::before, "a")), "head");
}

TEST_F(InsertPosition, UserPositionWins) {
  ar_settings.position = insert_position::after;
  ar_settings.position_name = "b";
  EXPECT_EQ(where(find_insert_position(&head_, insert_position::end, nullptr)), "after b");
  // position_name is still b here. The slot before b is the link held by a, and the call's own
  // request, after c, is ignored.
  ar_settings.position = insert_position::before;
  EXPECT_EQ(where(find_insert_position(&head_, insert_position::after, "c")), "after a");
}

TEST_F(InsertPosition, MissingPositionMemberAppends) {
  ar_settings.position = insert_position::before;
  ar_settings.position_name = "zz";
  EXPECT_EQ(where(find_insert_position(&head_, insert_position::end, nullptr)), "after c");
}

TEST_F(InsertPosition, LinkAndUnlink) {
  vof extra{};
  std::string name = "x";
  extra.file_name = name.data();
  link_member_at(find_insert_position(&head_, insert_position::before, "b"), &extra);
  EXPECT_EQ(order(), "axbc");
  // Removing the first member has to rewrite head_, hence its address is passed. A second removal
  // of a finds nothing and reports false.
  EXPECT_TRUE(unlink_member(&head_, &members_[0]));
  EXPECT_EQ(order(), "xbc");
  EXPECT_FALSE(unlink_member(&head_, &members_[0]));
  EXPECT_TRUE(unlink_member(&head_, &members_[2]));
  EXPECT_EQ(order(), "xb");
}

}  // namespace
