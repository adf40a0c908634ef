// Pulling archive members into a link: archives of plug-in objects (our test
// plug-in claims them), searched through the plug-in vector's generic link
// slots; the member test on its own with objects built in memory; archives
// without an index and with a damaged one.
#include <climits>
#include <string>
#include <vector>

#include <unistd.h>

#include "vof/plugin/libplugin.h"
#include "vof/tests/archive/archive_fixtures.h"
#include "vof/tests/link/link_fixtures.h"

namespace {

using archive_test::scratch_dir;
using link_test::link_world;

// Built beside the test programs: tests-bin/../plugins/libfenwo.so.
std::string test_plugin_path() {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  std::string path(self, size_t(n));
  path.resize(path.rfind('/'));
  return path + "/../plugins/libfenwo.so";
}

class ArchiveSearchTest : public link_world {
 protected:
  void SetUp() override {
    link_world::SetUp();
    _vof_plugin_reset_state();
    std::string plugin = test_plugin_path();
    ASSERT_EQ(access(plugin.c_str(), R_OK), 0) << plugin;
    ASSERT_TRUE(vof_plugin_choose(plugin.c_str()));
  }
  void TearDown() override {
    for (vof *file : open_) vof_close_without_writing(file);
    _vof_plugin_reset_state();
    link_world::TearDown();
  }
  // An archive of plug-in objects, each given as the lines after the marker.
  vof *archive(const std::vector<std::pair<std::string, std::string>> &members,
               bool with_index = true) {
    std::vector<std::string> paths;
    for (const auto &[name, lines] : members)
      paths.push_back(dir_.write(name, "FENWO-IR\n" + lines));
    std::string path = dir_.file("lib" + std::to_string(++archives_) + ".a");
    archive_test::write_options options;
    options.target = "plugin";
    options.map = with_index;
    EXPECT_TRUE(archive_test::write_archive_of(path, paths, options));
    vof *file = archive_test::open_archive(path, "plugin");
    EXPECT_NE(file, nullptr);
    if (file) open_.push_back(file);
    return file;
  }
  // An object of our own that refers to the names.
  vof *referring(const std::vector<const char *> &names, uint32_t flags = 0) {
    vof *f = object("main.o");
    for (const char *n : names) symbol(f, n, vof_und_section_ptr, 0, flags);
    return f;
  }
  std::vector<std::string> pulled() const {
    std::vector<std::string> out;
    for (const std::string &e : events_)
      if (e.rfind("member ", 0) == 0) out.push_back(e);
    return out;
  }

  scratch_dir dir_;
  std::vector<vof *> open_;
  int archives_ = 0;
};

TEST_F(ArchiveSearchTest, OnlyMembersThatDefineWhatIsMissingArePulled) {
  vof *lib = archive(
      {{"alpha.fen", "D alpha\nU beta\n"}, {"beta.fen", "D beta\n"}, {"gamma.fen", "D gamma\n"}});
  ASSERT_NE(lib, nullptr);
  ASSERT_TRUE(add(referring({"alpha"})));
  ASSERT_TRUE(add(lib));
  EXPECT_EQ(pulled(),
            (std::vector<std::string>{"member alpha.fen for alpha", "member beta.fen for beta"}));
  EXPECT_EQ(entry("alpha")->type, link_hash_defined);
  EXPECT_EQ(entry("beta")->type, link_hash_defined);
  EXPECT_EQ(entry("gamma"), nullptr);
}

// beta is asked for only once alpha's member is in: a later pass finds it.
TEST_F(ArchiveSearchTest, MemberNeededByAnotherMemberIsFoundInALaterPass) {
  vof *lib = archive({{"beta.fen", "D beta\n"}, {"alpha.fen", "D alpha\nU beta\n"}});
  ASSERT_NE(lib, nullptr);
  ASSERT_TRUE(add(referring({"alpha"})));
  ASSERT_TRUE(add(lib));
  EXPECT_EQ(pulled(),
            (std::vector<std::string>{"member alpha.fen for alpha", "member beta.fen for beta"}));
}

TEST_F(ArchiveSearchTest, MemberIsPulledOnceForAllItDefines) {
  vof *lib = archive({{"both.fen", "D one\nD two\nD three\n"}});
  ASSERT_NE(lib, nullptr);
  ASSERT_TRUE(add(referring({"three", "two", "one"})));
  ASSERT_TRUE(add(lib));
  EXPECT_EQ(pulled(), (std::vector<std::string>{"member both.fen for one"}));
  EXPECT_EQ(events_.size(), 1u) << "no multiple definitions from a second inclusion";
}

TEST_F(ArchiveSearchTest, WeakReferenceDoesNotPullAMember) {
  vof *lib = archive({{"alpha.fen", "D alpha\n"}});
  ASSERT_NE(lib, nullptr);
  ASSERT_TRUE(add(referring({"alpha"}, SYM_WEAK)));
  ASSERT_TRUE(add(lib));
  EXPECT_TRUE(pulled().empty());
  EXPECT_EQ(entry("alpha")->type, link_hash_undefweak);
}

TEST_F(ArchiveSearchTest, CommonInMemberOnlyAnswersTheFrontEndsOwnNames) {
  vof *lib = archive({{"buf.fen", "C buffer\nD unrelated\n"}});
  ASSERT_NE(lib, nullptr);
  // Referred to by an input: the name becomes common, the member stays out.
  vof *main_o = referring({"buffer"});
  ASSERT_TRUE(add(main_o));
  ASSERT_TRUE(add(lib));
  EXPECT_TRUE(pulled().empty());
  vof_link_hash_entry *h = entry("buffer");
  ASSERT_EQ(h->type, link_hash_common);
  EXPECT_EQ(h->u.common.info->section->owner, main_o);
  EXPECT_STREQ(h->u.common.info->section->name, "plug");
}

TEST_F(ArchiveSearchTest, CommonInMemberSatisfiesANameTheFrontEndAskedFor) {
  vof *lib = archive({{"buf.fen", "C buffer\n"}});
  ASSERT_NE(lib, nullptr);
  // As the linker's --undefined option does: undefined, but by no file.
  vof_link_hash_entry *h = vof_link_hash_lookup(table_, "buffer", true, true, false);
  h->type = link_hash_undefined;
  vof_link_append_undefined(table_, h);
  ASSERT_TRUE(add(lib));
  EXPECT_EQ(pulled(), (std::vector<std::string>{"member buf.fen for buffer"}));
}

TEST_F(ArchiveSearchTest, ArchiveWithoutIndexIsRefusedUnlessEmpty) {
  vof *lib = archive({{"alpha.fen", "D alpha\n"}}, false);
  ASSERT_NE(lib, nullptr);
  ASSERT_TRUE(add(referring({"alpha"})));
  EXPECT_FALSE(add(lib));
  EXPECT_EQ(vof_last_error(), vof_error_no_armap);
  EXPECT_STREQ(vof_error_text(vof_last_error()), "archive has no index; run ranlib to add one");

  std::string empty = dir_.write("empty.a", "!<arch>\n");
  vof *none = archive_test::open_archive(empty, "plugin");
  ASSERT_NE(none, nullptr);
  open_.push_back(none);
  EXPECT_TRUE(add(none));
}

struct damaged_case {
  const char *name;
  uint32_t position;  // where the index says alpha's member is
  std::string member;
  vof_error_code error;
};

class DamagedIndexTest : public ArchiveSearchTest,
                         public testing::WithParamInterface<damaged_case> {};

TEST_P(DamagedIndexTest, FailsWithAnError) {
  const damaged_case &c = GetParam();
  std::string index =
      archive_test::be32(1) + archive_test::be32(c.position) + "alpha" + std::string(1, '\0');
  std::string bytes = "!<arch>\n" + archive_test::member("/", index) + c.member;
  std::string path = dir_.write("damaged.a", bytes);
  vof *lib = archive_test::open_archive(path, "plugin");
  ASSERT_NE(lib, nullptr);
  open_.push_back(lib);
  ASSERT_TRUE(add(referring({"alpha"})));
  EXPECT_FALSE(add(lib));
  EXPECT_EQ(vof_last_error(), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedIndexTest,
    testing::Values(damaged_case{"position_inside_the_magic", 2,
                                 archive_test::member("a.fen/", "FENWO-IR\nD alpha\n"),
                                 vof_error_malformed_archive},
                    damaged_case{"position_past_the_end", 4000,
                                 archive_test::member("a.fen/", "FENWO-IR\nD alpha\n"),
                                 vof_error_malformed_archive},
                    damaged_case{"member_is_not_an_object", 8 + 60 + 14,
                                 archive_test::member("notes/", "just some text\n"),
                                 vof_error_file_not_recognized}),
    [](const testing::TestParamInfo<damaged_case> &p) { return std::string(p.param.name); });

// The member test on its own, with members built in memory.
class MemberCheckTest : public link_world {
 protected:
  bool check(vof *member, const char *name, bool *needed) {
    return _vof_generic_link_check_member(member, &info_, entry(name), name, needed);
  }
};

TEST_F(MemberCheckTest, CommonMeetingAReferenceBecomesCommonInTheReferringFile) {
  vof *a = object("a");
  symbol(a, "buf", vof_und_section_ptr, 0, 0);
  ASSERT_TRUE(add(a));
  vof *m = object("m");
  symbol(m, "buf", vof_com_section_ptr, 24, SYM_GLOBAL);
  bool needed = true;
  ASSERT_TRUE(check(m, "buf", &needed));
  EXPECT_FALSE(needed);
  vof_link_hash_entry *h = entry("buf");
  ASSERT_EQ(h->type, link_hash_common);
  EXPECT_EQ(h->u.common.size, 24u);
  EXPECT_EQ(h->u.common.info->alignment_power, 4u);
  EXPECT_EQ(h->u.common.info->section, vof_section_by_name(a, "COMMON"));
}

TEST_F(MemberCheckTest, LargerCommonGrowsTheEntry) {
  vof *a = object("a");
  symbol(a, "buf", vof_com_section_ptr, 8, SYM_GLOBAL);
  ASSERT_TRUE(add(a));
  vof *m = object("m");
  symbol(m, "buf", vof_com_section_ptr, 16, SYM_GLOBAL);
  bool needed = true;
  ASSERT_TRUE(check(m, "buf", &needed));
  EXPECT_FALSE(needed);
  EXPECT_EQ(entry("buf")->u.common.size, 16u);
  vof *n = object("n");
  symbol(n, "buf", vof_com_section_ptr, 4, SYM_GLOBAL);
  ASSERT_TRUE(check(n, "buf", &needed));
  EXPECT_EQ(entry("buf")->u.common.size, 16u);
}

// A member whose only tie to a missing name is that it refers to it too
// does not define it; pulling it in would be wrong.
TEST_F(MemberCheckTest, ReferenceInAMemberDoesNotPullIt) {
  vof *a = object("a");
  symbol(a, "y", vof_und_section_ptr, 0, 0);
  symbol(a, "x", vof_com_section_ptr, 4, SYM_GLOBAL);
  ASSERT_TRUE(add(a));
  vof *m = object("m");
  symbol(m, "y", vof_und_section_ptr, 0, SYM_GLOBAL);
  symbol(m, "x", vof_com_section_ptr, 4, SYM_GLOBAL);
  bool needed = true;
  ASSERT_TRUE(check(m, "x", &needed));
  EXPECT_FALSE(needed);
  EXPECT_TRUE(events_.empty());
}

TEST_F(MemberCheckTest, FrontEndMaySubstituteTheMember) {
  vof *a = object("a");
  symbol(a, "f", vof_und_section_ptr, 0, 0);
  ASSERT_TRUE(add(a));
  vof *m = object("m");
  symbol(m, "f", section(m, ".text", "1234"), 0, SYM_GLOBAL);
  static vof *replacement;
  replacement = object("replacement");
  symbol(replacement, "f", section(replacement, ".text", "5678"), 0, SYM_GLOBAL);
  callbacks_.on_archive_member = [](vof_link_info *, vof *, const char *, vof **added) {
    *added = replacement;
    return true;
  };
  bool needed = false;
  ASSERT_TRUE(check(m, "f", &needed));
  EXPECT_TRUE(needed);
  EXPECT_EQ(entry("f")->u.def.section->owner, replacement);
}

TEST_F(MemberCheckTest, RefusalByTheFrontEndFails) {
  vof *a = object("a");
  symbol(a, "f", vof_und_section_ptr, 0, 0);
  ASSERT_TRUE(add(a));
  vof *m = object("m");
  symbol(m, "f", section(m, ".text", "1234"), 0, SYM_GLOBAL);
  callbacks_.on_archive_member = [](vof_link_info *, vof *, const char *, vof **) { return false; };
  bool needed = false;
  EXPECT_FALSE(check(m, "f", &needed));
  EXPECT_EQ(entry("f")->type, link_hash_undefined);
}

}  // namespace
