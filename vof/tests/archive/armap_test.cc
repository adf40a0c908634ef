// The symbol index: what the writer puts in it (globals, weak and common
// symbols; not locals or undefined ones), its exact SysV layout, the 64-bit
// and BSD forms, and reading maps that are odd or damaged.
#include <map>
#include <unistd.h>

#include "tests/support/param_name.h"
#include "vof/dispatch.h"
#include "vof/target.h"
#include "vof/tests/archive/archive_fixtures.h"

using archive_test::be32;
using archive_test::header;
using archive_test::member;
using archive_test::scratch_dir;

namespace {

// Its 8 bytes come before the first member header, which is why the file offsets below start from
// 8.
const std::string magic = "!<arch>\n";

// The size field of a member header is ten characters, left-justified. The number must have at
// most ten digits, or the count of blanks would wrap below zero.
std::string pad10(uint64_t size) {
  std::string s = std::to_string(size);
  return s + std::string(10 - s.size(), ' ');
}

// Every (name, defining member) pair of an archive's index.
std::map<std::string, std::string> index_of(vof *archive) {
  std::map<std::string, std::string> found;
  vof_armap_entry *entry = nullptr;
  // VOF_ARMAP_END both starts the walk and ends it, and the value returned by one step is handed
  // back to get the next.
  for (unsigned long i = vof_next_armap_entry(archive, VOF_ARMAP_END, &entry); i != VOF_ARMAP_END;
       i = vof_next_armap_entry(archive, i, &entry)) {
    vof *m = vof_get_elt_at_index(archive, i);
    // A member that cannot be reached is recorded as "(none)", so it shows up as a difference in
    // the comparison. If a name came up twice, the later entry would replace the earlier one.
    found[entry->name] = m ? m->file_name : "(none)";
  }
  return found;
}

// Ten members with 100 globals, one weak and one common symbol each make 1020 names, all
// different, so the map comparison loses none. It is exact both ways: the local label and the
// undefined reference that object_defining adds to each object must not appear.
TEST(ArmapWrite, IndexNamesTheDefiningMemberOfEverySymbol) {
  scratch_dir dir;
  std::vector<std::string> paths;
  std::map<std::string, std::string> expected;
  for (int m = 0; m < 10; ++m) {
    std::vector<std::string> globals;
    for (int s = 0; s < 100; ++s)
      globals.push_back("sym_" + std::to_string(m) + "_" + std::to_string(s));
    std::string name = "member" + std::to_string(m) + ".o";
    std::string weak = "weak_" + std::to_string(m), common = "common_" + std::to_string(m);
    paths.push_back(dir.write(name, archive_test::object_defining(globals, weak, common)));
    for (const std::string &g : globals) expected[g] = name;
    expected[weak] = name;
    expected[common] = name;
  }
  ASSERT_TRUE(archive_test::write_archive_of(dir.file("lib.a"), paths));
  vof *archive = archive_test::open_archive(dir.file("lib.a"));
  ASSERT_NE(archive, nullptr);
  EXPECT_TRUE(archive->has_symbol_map);
  EXPECT_EQ(vof_archive_data_of(archive)->symbol_count, 1020u);
  EXPECT_EQ(index_of(archive), expected);
  EXPECT_TRUE(vof_close_file(archive));
}

// The whole file can be compared byte for byte because write_archive_of sets DETERMINISTIC by
// default, which leaves dates and owners at zero.
TEST(ArmapWrite, ExactSysvLayout) {
  scratch_dir dir;
  std::string a = archive_test::object_defining({"foo"});
  std::string b = archive_test::object_defining({"ba"});
  ASSERT_TRUE(
      archive_test::write_archive_of(dir.file("x.a"), {dir.write("a.o", a), dir.write("b.o", b)}));
  // Names "foo\0ba\0" (7) + count + 2 positions = 19, padded to 20.
  uint64_t first = 8 + 60 + 20;
  // Positions point at member headers, not at their data. The first is 88, and the next follows 60
  // header bytes, the data and one pad byte if the size is odd.
  uint64_t second = first + 60 + a.size() + (a.size() & 1);
  std::string expected = magic;
  expected += "/               0           0     0     0       20        `\n";
  // There is one position for each symbol, in the same order as the names. Here each member
  // defines one symbol, so each position appears once.
  expected += be32(2) + be32(uint32_t(first)) + be32(uint32_t(second));
  // The second nul at the end is the pad byte. Unlike the newline after an odd-sized member, it is
  // counted in the size field, which therefore says 20 and not 19.
  expected += std::string("foo\0ba\0\0", 8);
  expected += "a.o/            0           0     0     644     " + pad10(a.size()) + "`\n" + a;
  if (a.size() & 1) expected += "\n";
  expected += "b.o/            0           0     0     644     " + pad10(b.size()) + "`\n" + b;
  if (b.size() & 1) expected += "\n";
  EXPECT_EQ(dir.read("x.a"), expected);
}

// The writer is asked for an index, but with no object among the members it leaves the index out,
// and the first header follows the magic directly.
TEST(ArmapWrite, NoObjectsNoIndex) {
  scratch_dir dir;
  ASSERT_TRUE(archive_test::write_archive_of(
      dir.file("t.a"), {dir.write("a.txt", "text"), dir.write("b.txt", "more")}));
  std::string bytes = dir.read("t.a");
  EXPECT_EQ(bytes.substr(0, 8 + 16), magic + "a.txt/          ");
  vof *archive = archive_test::open_archive(dir.file("t.a"));
  ASSERT_NE(archive, nullptr);
  vof_armap_entry *entry = nullptr;
  EXPECT_EQ(vof_next_armap_entry(archive, VOF_ARMAP_END, &entry), VOF_ARMAP_END);
  // The value returned is the same as at the end of an index that was read through, so it is the
  // error code that tells that there is no index.
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_EQ(vof_get_elt_at_index(archive, 0), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArmapWrite, OldSymdefMembersAtTheHeadAreDropped) {
  scratch_dir dir;
  dir.write("__.SYMDEF", "old index");
  dir.write("a.o", archive_test::object_defining({"f"}));
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  // Working inside the directory lets the members be opened under bare names, so the old index is
  // called exactly "__.SYMDEF" with no path before it.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  bool written = archive_test::write_archive_of("lib.a", {"__.SYMDEF", "a.o"});
  // The old directory is restored before the result is checked, since a failed ASSERT returns at
  // once and would leave later tests in the scratch directory.
  ASSERT_EQ(chdir(saved), 0);
  ASSERT_TRUE(written);
  vof *archive = archive_test::open_archive(dir.file("lib.a"));
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive_test::member_names(archive), std::vector<std::string>{"a.o"});
  EXPECT_EQ(index_of(archive), (std::map<std::string, std::string>{{"f", "a.o"}}));
  EXPECT_TRUE(vof_close_file(archive));
}

// An index whose members are objects of another vector makes a weak match,
// so identification settles on the members' own vector.
TEST(ArmapRead, IndexOverLittleEndianMembers) {
  scratch_dir dir;
  std::string le = archive_test::object_defining({"f"}, "", "", false);
  archive_test::write_options options;
  options.target = "elf32-little";
  ASSERT_TRUE(archive_test::write_archive_of(dir.file("le.a"), {dir.write("le.o", le)}, options));
  // No target is named here, so the vector checked below is the one that identification chose by
  // itself.
  vof *archive = archive_test::open_archive(dir.file("le.a"));
  ASSERT_NE(archive, nullptr);
  EXPECT_STREQ(archive->vector->format_name, "elf32-little");
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArmapRead, LastNameWithoutNulAndASecondMap) {
  scratch_dir dir;
  // Map at 8 (60 + 19 + pad), second "/" member at 88 (60 + 2), a.o at 150.
  std::string map_data = be32(2) + be32(150) + be32(150) + std::string("one\0two", 7);
  // The map is 19 bytes long, and member() adds a newline after it that its size does not count.
  // The name "two" must therefore end where the map ends, or the newline and the next header would
  // run into it.
  std::string bytes = magic + member("/", map_data) + member("/", "xx") + member("a.o/", "obj");
  vof *archive = archive_test::open_archive(dir.write("m.a", bytes));
  ASSERT_NE(archive, nullptr);
  // The second "/" member at 88 is passed over as well, so the walk over the members begins at
  // 150.
  EXPECT_EQ(vof_archive_data_of(archive)->first_member_position, 150u);
  EXPECT_EQ(index_of(archive),
            (std::map<std::string, std::string>{{"one", "a.o"}, {"two", "a.o"}}));
  EXPECT_EQ(archive_test::member_names(archive), std::vector<std::string>{"a.o"});
  EXPECT_TRUE(vof_close_file(archive));
}

// BSD maps: entry-area size, (name offset, position) pairs, string-area
// size, names; big-endian for the SPARC vectors.
std::string bsd_map(uint32_t entry_bytes, uint32_t second_name_offset, uint32_t position) {
  // The claimed size of the entry area is a parameter, but the real area is two pairs, 16 bytes.
  // The map comes to 4 + 16 + 4 + 8 = 32 bytes, and name offsets count from the start of the
  // names: "foo" at 0, "bar" at 4.
  return be32(entry_bytes) + be32(0) + be32(position) + be32(second_name_offset) + be32(position) +
         be32(8) + std::string("foo\0bar\0", 8);
}

struct bsd_case {
  const char *label;
  std::string bytes;
  bool recognised;
};

class BsdMaps : public testing::TestWithParam<bsd_case> {};

// A damaged index makes the whole archive unrecognised; it is not opened as an archive that merely
// lacks an index.
TEST_P(BsdMaps, ReadOrRefused) {
  const bsd_case &c = GetParam();
  scratch_dir dir;
  vof *archive = archive_test::open_archive(dir.write("b.a", c.bytes));
  if (!c.recognised) {
    EXPECT_EQ(archive, nullptr);
    EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized);
    return;
  }
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(index_of(archive),
            (std::map<std::string, std::string>{{"foo", "a.o"}, {"bar", "a.o"}}));
  EXPECT_TRUE(vof_close_file(archive));
}

// The member is at 8 + 60 + 32 = 100, or at 120 when a 20-byte name is stored before the map and
// counted in its size of 52. The refused rows put a name at 50 in 8 bytes of strings, claim 800
// entry bytes in a 32-byte map, or end the map right after the entries, with no string size.
INSTANTIATE_TEST_SUITE_P(
    Archive, BsdMaps,
    testing::Values(
        bsd_case{"Plain", magic + member("__.SYMDEF", bsd_map(16, 4, 100)) + member("a.o/", "o"),
                 true},
        bsd_case{"SlashName",
                 magic + member("__.SYMDEF/", bsd_map(16, 4, 100)) + member("a.o/", "o"), true},
        bsd_case{"Sorted44Name",
                 magic + header("#1/20", "52") + std::string("__.SYMDEF SORTED\0\0\0\0", 20) +
                     bsd_map(16, 4, 120) + member("a.o/", "o"),
                 true},
        bsd_case{"NameOffsetOutsideStrings",
                 magic + member("__.SYMDEF", bsd_map(16, 50, 100)) + member("a.o/", "o"), false},
        bsd_case{"EntriesPastTheMap",
                 magic + member("__.SYMDEF", bsd_map(800, 4, 100)) + member("a.o/", "o"), false},
        bsd_case{
            "NoRoomForStringSize",
            magic + member("__.SYMDEF", be32(16) + std::string(16, '\0')) + member("a.o/", "o"),
            false}),
    testsupport::param_names(&bsd_case::label));

// SysV maps whose counts or sizes disagree with the bytes are refused
// before anything of their claimed size is allocated.
struct sysv_damage {
  const char *label;
  std::string bytes;
};

class DamagedSysvMaps : public testing::TestWithParam<sysv_damage> {};

TEST_P(DamagedSysvMaps, NotRecognised) {
  scratch_dir dir;
  EXPECT_EQ(archive_test::open_archive(dir.write("s.a", GetParam().bytes)), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized);
}

// Each row claims more than it holds: 1000 positions need 4000 bytes but the map has 8, and 100
// 64-bit positions need 800 but 8 are there. For 0xffffffff the sum 4 + 4 * count comes to 0 in 32
// bits, so a check done in that width would let it pass.
INSTANTIATE_TEST_SUITE_P(
    Archive, DamagedSysvMaps,
    testing::Values(
        sysv_damage{"CountPastMap", magic + member("/", be32(1000) + be32(8)) + member("a/", "x")},
        sysv_damage{"CountOverflows", magic + member("/", be32(0xffffffff)) + member("a/", "x")},
        sysv_damage{"SizePastFile", magic + header("/", "4000000000") + be32(1) + be32(8)},
        sysv_damage{"CountCutShort", magic + header("/", "8") + std::string("\0\0", 2)},
        sysv_damage{"Sym64CountPastMap",
                    magic + member("/SYM64/", be32(0) + be32(100) + std::string(8, '\0'))}),
    testsupport::param_names(&sysv_damage::label));

// The same archive written through a vector whose index is the 64-bit or
// the BSD map, then read back through the ordinary vector.
struct map_form {
  const char *label;
  bool (*writer)(vof *, unsigned, vof_map_symbol *, unsigned, int);
  // The whole 16-byte name field, blanks included, as it stands in the file.
  std::string map_name;
};

class MapForms : public testing::TestWithParam<map_form> {};

TEST_P(MapForms, WrittenAndReadBack) {
  const map_form &form = GetParam();
  scratch_dir dir;
  // A copy is changed so that the shared vector keeps its own index writer. It has to live until
  // the output is closed, because the handle points to it.
  vof_format_vector vector = sparc_elf32_vec;
  vector.op_write_armap = form.writer;
  std::string a = archive_test::object_defining({"alpha", "beta"});
  std::string b = archive_test::object_defining({"gamma"});
  // The second name has 18 characters and does not fit the 16-byte field, so the positions in the
  // index must also allow for wherever the long name is kept.
  std::string a_path = dir.write("a.o", a), b_path = dir.write("long_member_name.o", b);
  vof *ma = vof_open_for_reading(a_path.c_str(), nullptr);
  vof *mb = vof_open_for_reading(b_path.c_str(), nullptr);
  ma->next_member = mb;
  vof *out = vof_openw(dir.file("f.a").c_str(), "elf32-sparc");
  ASSERT_NE(out, nullptr);
  out->vector = &vector;
  out->flags |= DETERMINISTIC;
  out->has_symbol_map = 1;
  ASSERT_TRUE(vof_assign_format(out, vof_archive));
  ASSERT_TRUE(vof_set_archive_first_member(out, ma));
  // Closing the output writes the archive from the chained members, so they stay open until this
  // is done.
  ASSERT_TRUE(vof_close_file(out));
  vof_close_without_writing(ma);
  vof_close_without_writing(mb);

  std::string bytes = dir.read("f.a");
  EXPECT_EQ(bytes.substr(8, 16), form.map_name);
  vof *archive = archive_test::open_archive(dir.file("f.a"));
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(index_of(archive),
            (std::map<std::string, std::string>{
                {"alpha", "a.o"}, {"beta", "a.o"}, {"gamma", "long_member_name.o"}}));
  EXPECT_EQ(archive_test::member_names(archive),
            (std::vector<std::string>{"a.o", "long_member_name.o"}));
  EXPECT_TRUE(vof_close_file(archive));
}

INSTANTIATE_TEST_SUITE_P(Archive, MapForms,
                         testing::Values(map_form{"Sysv", _vof_write_sysv_armap,
                                                  "/               "},
                                         map_form{"Sym64", _vof_write_armap64, "/SYM64/         "},
                                         map_form{"Bsd", _vof_write_bsd_armap, "__.SYMDEF       "}),
                         testsupport::param_names(&map_form::label));

// The BSD map's date must be later than the archive's modification time;
// an older one is rewritten, and the next check finds it settled.
TEST(ArmapWrite, BsdMapTimeIsRewrittenWhenStale) {
  scratch_dir dir;
  // An index with no entries: both the entry area and the string area have size 0.
  std::string path = dir.write("t.a", magic + header("__.SYMDEF", "8") + be32(0) + be32(0));
  vof *archive = vof_open_mode(path.c_str(), "elf32-sparc", "r+", -1);
  ASSERT_NE(archive, nullptr);
  // The handle was never recognised as an archive, so the data that the time check works on is set
  // up by hand. The date field is 16 bytes into the header, hence 8 + 16 = 24.
  auto *data = static_cast<vof_archive_data *>(vof_arena_zalloc(archive, sizeof(vof_archive_data)));
  archive->format_data = data;
  data->map_date_position = 24;
  data->map_time = 0;
  // A map time of 0 is older than the file, so the first check rewrites the date and returns false
  // to ask for another check.
  EXPECT_FALSE(_vof_update_bsd_armap_time(archive));
  bool settled = false;
  // Rewriting the date touches the file and can move its modification time, so several rounds may
  // be needed; the limit keeps a failure from looping forever.
  for (int i = 0; i < 5 && !settled; ++i) settled = _vof_update_bsd_armap_time(archive);
  EXPECT_TRUE(settled);
  int64_t written = data->map_time;
  archive->flags |= DETERMINISTIC;
  data->map_time = 0;
  // With DETERMINISTIC set, a map time of 0 counts as settled and the date is left alone. The last
  // check in this test relies on that, as it expects the date written earlier.
  EXPECT_TRUE(_vof_update_bsd_armap_time(archive));
  // The file is closed first so that its time and bytes are read in their final state.
  EXPECT_TRUE(vof_close_without_writing(archive));
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_GE(written, int64_t(st.st_mtime));
  std::string date = std::to_string(written);
  EXPECT_EQ(dir.read("t.a").substr(24, 12), date + std::string(12 - date.size(), ' '));
}

TEST(ArmapWrite, Sym64IsPaddedToEightAndDated) {
  scratch_dir dir;
  vof_format_vector vector = sparc_elf32_vec;
  vector.op_write_armap = _vof_write_armap64;
  vof *m = vof_open_for_reading(dir.write("a.o", archive_test::object_defining({"ab"})).c_str(),
                                nullptr);
  vof *out = vof_openw(dir.file("s.a").c_str(), "elf32-sparc");
  out->vector = &vector;
  out->flags |= DETERMINISTIC;
  out->has_symbol_map = 1;
  ASSERT_TRUE(vof_assign_format(out, vof_archive));
  ASSERT_TRUE(vof_set_archive_first_member(out, m));
  ASSERT_TRUE(vof_close_file(out));
  vof_close_without_writing(m);
  std::string bytes = dir.read("s.a");
  // 8 (count) + 8 (one position) + 3 ("ab\0") = 19, padded to 24.
  EXPECT_EQ(bytes.substr(8 + 48, 10), "24        ");
  // The date is filled in although DETERMINISTIC is set, unlike in the SysV map, whose date is 0
  // in ExactSysvLayout.
  EXPECT_NE(bytes.substr(8 + 16, 2), "0 ");
  // The names start 16 bytes into the map, after the count and one position. "ab" with its nul
  // takes 3 bytes and five more nuls fill the map up to 24.
  EXPECT_EQ(bytes.substr(8 + 60 + 16, 8), std::string("ab\0\0\0\0\0\0", 8));
}

}  // namespace
