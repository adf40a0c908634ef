// Thin archives: members kept in their own files under paths relative to
// the archive, members that lie inside another archive, missing files, and
// archives that name each other or themselves.
#include <unistd.h>

#include "tests/support/param_name.h"
#include "vof/dispatch.h"
#include "vof/tests/archive/archive_fixtures.h"

using archive_test::header;
using archive_test::member;
using archive_test::scratch_dir;

namespace {

const std::string thin_magic = "!<thin>\n";

// Runs the body with the scratch directory as the working directory.
class in_dir {
 public:
  explicit in_dir(const std::string &dir) {
    ok_ = getcwd(saved_, sizeof saved_) != nullptr && chdir(dir.c_str()) == 0;
  }
  ~in_dir() {
    if (ok_) {
      EXPECT_EQ(chdir(saved_), 0);
    }
  }
  bool ok() const { return ok_; }

 private:
  char saved_[4096];
  bool ok_ = false;
};

TEST(ThinArchive, RelativePathsAndNoData) {
  scratch_dir dir;
  in_dir here(dir.path());
  ASSERT_TRUE(here.ok());
  dir.make_dir("src");
  dir.make_dir("lib");
  std::string object = archive_test::object_defining({"thin_symbol"});
  dir.write("src/a.o", object);
  dir.write("src/b.txt", "text");
  archive_test::write_options options;
  options.thin = true;
  ASSERT_TRUE(archive_test::write_archive_of("lib/t.a", {"src/a.o", "src/b.txt"}, options));

  std::string bytes = dir.read("lib/t.a");
  ASSERT_EQ(bytes.substr(0, 8), thin_magic);
  EXPECT_EQ(bytes.substr(8, 1), "/");  // the index comes first
  std::string table = "../src/a.o/\n../src/b.txt/\n";
  EXPECT_NE(bytes.find("//              "), std::string::npos);
  EXPECT_NE(bytes.find(table), std::string::npos);
  EXPECT_EQ(bytes.find("text"), std::string::npos);  // contents stay outside

  vof *archive = archive_test::open_archive("lib/t.a");
  ASSERT_NE(archive, nullptr);
  EXPECT_TRUE(archive->thin_archive);
  EXPECT_EQ(archive_test::member_names(archive),
            (std::vector<std::string>{"lib/../src/a.o", "lib/../src/b.txt"}));
  vof *first = vof_next_archive_member(archive, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->origin, 0u);
  EXPECT_EQ(archive_test::member_contents(first), object);
  vof_armap_entry *entry = nullptr;
  ASSERT_NE(vof_next_armap_entry(archive, VOF_ARMAP_END, &entry), VOF_ARMAP_END);
  EXPECT_STREQ(entry->name, "thin_symbol");
  EXPECT_EQ(vof_get_elt_at_index(archive, 0), first);
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ThinArchive, MissingMemberFileIsMalformed) {
  scratch_dir dir;
  std::string bytes = thin_magic + member("//", "nothere.o/\n") + header("/0", "4");
  vof *archive = archive_test::open_archive(dir.write("m.a", bytes));
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(vof_next_archive_member(archive, nullptr), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_malformed_archive);
  EXPECT_TRUE(vof_close_file(archive));
}

// Members taken from an ordinary archive into a thin one are recorded as
// the ordinary archive's path and their header position inside it.
TEST(ThinArchive, MembersInsideANestedArchive) {
  scratch_dir dir;
  ASSERT_TRUE(archive_test::write_archive_of(
      dir.file("inner.a"), {dir.write("x.o", "xxx"), dir.write("y.o", "yyyy")}, {false, false}));
  vof *inner = archive_test::open_archive(dir.file("inner.a"));
  ASSERT_NE(inner, nullptr);
  vof *x = vof_next_archive_member(inner, nullptr);
  vof *y = vof_next_archive_member(inner, x);
  ASSERT_NE(y, nullptr);
  y->next_member = nullptr;
  x->next_member = y;
  vof *out = vof_openw(dir.file("outer.a").c_str(), "elf32-sparc");
  out->thin_archive = 1;
  out->flags |= DETERMINISTIC;
  ASSERT_TRUE(vof_assign_format(out, vof_archive));
  ASSERT_TRUE(vof_set_archive_first_member(out, x));
  ASSERT_TRUE(vof_close_file(out));
  EXPECT_TRUE(vof_close_file(inner));

  std::string bytes = dir.read("outer.a");
  std::string table = dir.file("inner.a") + "/\n";
  size_t table_size = table.size() + (table.size() & 1);
  size_t first = 8 + 60 + table_size;
  // x's header lies at 8 in inner.a, y's at 8 + 60 + 4.
  EXPECT_EQ(bytes.substr(first, 16), "/0:8            ");
  EXPECT_EQ(bytes.substr(first + 60, 16), "/0:72           ");
  EXPECT_EQ(bytes.size(), first + 120);

  vof *archive = archive_test::open_archive(dir.file("outer.a"));
  ASSERT_NE(archive, nullptr);
  vof *mx = vof_next_archive_member(archive, nullptr);
  ASSERT_NE(mx, nullptr);
  EXPECT_EQ(archive_test::member_contents(mx), "xxx");
  vof *my = vof_next_archive_member(archive, mx);
  ASSERT_NE(my, nullptr);
  EXPECT_EQ(archive_test::member_contents(my), "yyyy");
  EXPECT_EQ(vof_next_archive_member(archive, my), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_no_more_archived_files);
  ASSERT_NE(archive->nested_archive_list, nullptr);
  EXPECT_EQ(archive->nested_archive_list->next_member, nullptr);  // opened once
  EXPECT_TRUE(vof_close_file(archive));
}

// A thin archive whose one member lies in the archive named in its table,
// at header position 74 there (just after an 8-byte magic and a 6-byte
// table).
std::string thin_naming(const std::string &other) {
  return thin_magic + member("//", other + "/\n") + header("/0:74", "0");
}

TEST(ThinArchive, ArchivesNamingEachOtherAreMalformed) {
  scratch_dir dir;
  dir.write("a.a", thin_naming("b.a"));
  dir.write("b.a", thin_naming("a.a"));
  vof *archive = archive_test::open_archive(dir.file("a.a"));
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(vof_next_archive_member(archive, nullptr), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_malformed_archive);
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ThinArchive, ArchiveNamingItselfIsMalformed) {
  scratch_dir dir;
  vof *archive = archive_test::open_archive(dir.write("s.a", thin_naming("s.a")));
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(vof_next_archive_member(archive, nullptr), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_malformed_archive);
  EXPECT_TRUE(vof_close_file(archive));
}

// A thin archive listing itself as a plain member: a reader that descends
// into archive members meets the archive again and again, until the depth
// bound stops it.
TEST(ThinArchive, SelfListingStopsAtTheDepthBound) {
  scratch_dir dir;
  // 8 + 60 + 8 + 60 bytes: the header gives the member file's own size.
  std::string path =
      dir.write("loop.a", thin_magic + member("//", "loop.a/\n") + header("/0", "136"));
  vof *archive = archive_test::open_archive(path);
  ASSERT_NE(archive, nullptr);
  vof *level = archive;
  unsigned depth = 0;
  for (; depth < 100; ++depth) {
    vof *next = vof_next_archive_member(level, nullptr);
    if (!next) break;
    ASSERT_TRUE(vof_test_format(next, vof_archive));
    level = next;
  }
  EXPECT_LT(depth, THIN_NESTING_LIMIT);
  EXPECT_EQ(vof_last_error(), vof_error_malformed_archive);
  EXPECT_TRUE(vof_close_file(archive));
}

struct relative_case {
  const char *label;
  const char *path;
  const char *reference;
  const char *expected;
};

class RelativePaths : public testing::TestWithParam<relative_case> {};

TEST_P(RelativePaths, FromTheArchiveDirectory) {
  const relative_case &c = GetParam();
  EXPECT_STREQ(_vof_relative_member_path(c.path, c.reference), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Archive, RelativePaths,
    testing::Values(relative_case{"SameDirectory", "/nx/y/a.o", "/nx/y/t.a", "a.o"},
                    relative_case{"Sibling", "/nx/y/src/a.o", "/nx/y/lib/t.a", "../src/a.o"},
                    relative_case{"TwoUp", "/nx/a.o", "/nx/y/z/t.a", "../../a.o"},
                    relative_case{"Below", "/nx/y/d/a.o", "/nx/t.a", "y/d/a.o"},
                    relative_case{"ComponentPrefixIsNotShared", "/nx/yy/a.o", "/nx/y/t.a",
                                  "../yy/a.o"}),
    testsupport::param_names(&relative_case::label));

}  // namespace
