// Reading archives: recognition, the member name forms, padding, the member
// cache, member status, damaged headers and sizes, and archives read through
// caller callbacks.
#include <sys/stat.h>

#include "tests/support/param_name.h"
#include "tests/support/vof_memory.h"
#include "vof/tests/archive/archive_fixtures.h"

using archive_test::header;
using archive_test::member;
using archive_test::scratch_dir;

namespace {

// Archive images are built here as strings of magic, headers and data, then opened from a scratch
// file or, in the last two tests, through in-memory callbacks. A walk starts by passing null to
// vof_next_archive_member and goes on by passing the member just returned. Null comes back both at
// the end and on damage, so the tests read vof_last_error to tell the two apart. Members are
// cached in their archive by header position: closing a member removes it from the cache, and
// closing the archive comes last because its members depend on it.
const std::string magic = "!<arch>\n";

TEST(ArchiveRead, MagicAloneIsAnEmptyArchive) {
  scratch_dir dir;
  vof *archive = archive_test::open_archive(dir.write("empty.a", magic));
  ASSERT_NE(archive, nullptr);
  const vof_archive_data *data = vof_archive_data_of(archive);
  EXPECT_FALSE(archive->has_symbol_map);
  EXPECT_FALSE(archive->thin_archive);
  EXPECT_EQ(data->long_names, nullptr);
  // With no symbol map and no name table to step over, the first member is expected straight after
  // the 8-byte magic, even though the file ends there.
  EXPECT_EQ(data->first_member_position, 8u);
  EXPECT_EQ(vof_next_archive_member(archive, nullptr), nullptr);
  // Reaching the end is reported as an error code of its own, which lets a caller tell a finished
  // walk from a damaged archive.
  EXPECT_EQ(vof_last_error(), vof_error_no_more_archived_files);
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArchiveRead, ShortOrWrongMagicIsNotAnArchive) {
  scratch_dir dir;
  // The three inputs are a magic one byte short, one of the full 8 bytes whose last byte is wrong,
  // and an empty file. A short read must give the same error as a mismatch.
  for (const std::string &bytes :
       {std::string("!<arch>"), std::string("!<arch>x"), std::string()}) {
    EXPECT_EQ(archive_test::open_archive(dir.write("x.a", bytes)), nullptr) << bytes;
    EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized) << bytes;
  }
}

TEST(ArchiveRead, OddSizedMemberIsFollowedByPadding) {
  scratch_dir dir;
  std::string bytes = magic + member("a.txt/", "abc") + member("b.txt/", "hello!");
  // The total counts 8 for the magic, 60 for each header, 3 data bytes plus 1 of padding for
  // a.txt, and 6 data bytes for b.txt, which is even and needs no padding.
  ASSERT_EQ(bytes.size(), 8u + 60 + 4 + 60 + 6);
  vof *archive = archive_test::open_archive(dir.write("pad.a", bytes));
  ASSERT_NE(archive, nullptr);
  vof *first = vof_next_archive_member(archive, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->file_name, "a.txt");
  // The origin is where the data starts, past the header: 8 + 60 = 68.
  EXPECT_EQ(first->origin, 68u);
  EXPECT_EQ(archive_test::member_contents(first), "abc");
  vof *second = vof_next_archive_member(archive, first);
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second->file_name, "b.txt");
  // The second header lies at 72, because the 3 data bytes ending at 71 are rounded up to an even
  // position, and its data follows at 132. A reader that skipped the rounding would look for the
  // header at 71 and find the padding byte.
  EXPECT_EQ(second->archive_entry_origin, 8u + 60 + 4 + 60);
  EXPECT_EQ(archive_test::member_contents(second), "hello!");
  EXPECT_EQ(vof_next_archive_member(archive, second), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_no_more_archived_files);
  EXPECT_TRUE(vof_close_file(archive));
}

// One member whose name field is given; the "//" table, when present, holds
// "first.o/\n" (offset 0) and "second_long_name.o/\n" (offset 9).
struct name_case {
  const char *label;
  bool table;
  std::string field;
  // This is all that follows the header, so for a BSD 4.4 name it starts with the inline name, and
  // the header's size field counts that name too.
  std::string data;
  std::string name;
  std::string contents;
};

// Lays the raw field over the start of a header made with an empty name. The replaced span has the
// length of its replacement, so the header keeps its 60 bytes as long as the field has at most 16.
// An odd amount of data gets a padding byte that the size field does not count.
std::string with_name_field(const name_case &c) {
  std::string bytes = magic;
  if (c.table) bytes += member("//", "first.o/\nsecond_long_name.o/\n");
  std::string h = header("", std::to_string(c.data.size()));
  h.replace(0, c.field.size(), c.field);
  bytes += h + c.data;
  if (c.data.size() & 1) bytes += '\n';
  return bytes;
}

class NameForms : public testing::TestWithParam<name_case> {};

TEST_P(NameForms, NameAndContents) {
  const name_case &c = GetParam();
  scratch_dir dir;
  vof *archive = archive_test::open_archive(dir.write("n.a", with_name_field(c)));
  ASSERT_NE(archive, nullptr);
  vof *m = vof_next_archive_member(archive, nullptr);
  ASSERT_NE(m, nullptr) << vof_error_text(vof_last_error());
  EXPECT_EQ(std::string(m->file_name), c.name);
  EXPECT_EQ(archive_test::member_contents(m), c.contents);
  // The walk must end after one member, which also checks the step to the next header. In the
  // Bsd44 case that step covers 12 name bytes, 7 payload bytes and 1 of padding.
  EXPECT_EQ(vof_next_archive_member(archive, m), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_no_more_archived_files);
  EXPECT_TRUE(vof_close_file(archive));
}

// Without a table, "/9" is read as a plain name that ends at its first slash, so the name is
// empty; with one, 9 is an offset into the table. The explicit lengths 6 and 12 keep the NUL bytes
// in the strings, where a bare literal would stop at the first. In Bsd44 the 12 name bytes are
// "bsd_name.o" and two NULs, which are dropped from the name, and the contents begin after them.
INSTANTIATE_TEST_SUITE_P(
    Archive, NameForms,
    testing::Values(
        name_case{"Plain", false, "a.o/", "xy", "a.o", "xy"},
        name_case{"FifteenCharacters", false, "abcdefghijklm.o/", "x", "abcdefghijklm.o", "x"},
        name_case{"EndsAtBlank", false, "with space", "x", "with", "x"},
        name_case{"EndsAtNul", false, std::string("nul\0zz", 6), "x", "nul", "x"},
        name_case{"SlashDigitsWithoutTable", false, "/9", "x", "", "x"},
        name_case{"TableIndex", true, "/9", "x", "second_long_name.o", "x"},
        name_case{"TableIndexZero", true, "/0", "x", "first.o", "x"},
        name_case{"BlankThenIndex", true, " 9", "x", "second_long_name.o", "x"},
        name_case{"Bsd44", false, "#1/12", std::string("bsd_name.o\0\0", 12) + "payload",
                  "bsd_name.o", "payload"}),
    testsupport::param_names(&name_case::label));

// Damaged archives: still recognised (the damage is past the special
// members), but fetching the first member fails with the code given.
struct damage_case {
  const char *label;
  // The whole file, magic included.
  std::string bytes;
  vof_error_code error;
};

class DamagedMembers : public testing::TestWithParam<damage_case> {};

TEST_P(DamagedMembers, FirstMemberFails) {
  const damage_case &c = GetParam();
  scratch_dir dir;
  vof *archive = archive_test::open_archive(dir.write("d.a", c.bytes));
  // The archive has to open first; otherwise the error checked below could come from recognition
  // instead of from fetching the member.
  ASSERT_NE(archive, nullptr) << vof_error_text(vof_last_error());
  EXPECT_EQ(vof_next_archive_member(archive, nullptr), nullptr);
  EXPECT_EQ(vof_last_error(), c.error) << vof_error_text(vof_last_error());
  EXPECT_TRUE(vof_close_file(archive));
}

// The table's 9 bytes take offsets 0 to 8 and are followed by one padding byte, so the header
// given here starts at 8 + 60 + 10 = 78.
std::string table_then(const std::string &h, const std::string &data) {
  return magic + member("//", "first.o/\n") + h + data;
}

// Fields that contradict each other or cannot be parsed give the malformed error, while a file
// that stops too early counts as the end of the archive. Thus a 50-byte inline name in a 10-byte
// member is malformed, but a 30-byte name in a 30-byte member with 5 bytes present is an end. "/9"
// is the first index outside the 9-byte table. The truncated header keeps 30 of its 60 bytes.
INSTANTIATE_TEST_SUITE_P(
    Archive, DamagedMembers,
    testing::Values(damage_case{"BadTrailer", magic + header("a.o/", "2", "xx") + "ab",
                                vof_error_malformed_archive},
                    damage_case{"SizeNotANumber", magic + header("a.o/", "abc") + "ab",
                                vof_error_malformed_archive},
                    damage_case{"NegativeSize", magic + header("a.o/", "-2") + "ab",
                                vof_error_malformed_archive},
                    damage_case{"TruncatedHeader", magic + header("a.o/", "2").substr(0, 30),
                                vof_error_no_more_archived_files},
                    damage_case{"NameIndexPastTable", table_then(header("/9", "2"), "ab"),
                                vof_error_malformed_archive},
                    damage_case{"NameIndexNotANumber", table_then(header("/x", "2"), "ab"),
                                vof_error_malformed_archive},
                    damage_case{"Bsd44NameLongerThanMember",
                                magic + header("#1/50", "10") + "0123456789",
                                vof_error_malformed_archive},
                    damage_case{"Bsd44NameCutByEndOfFile", magic + header("#1/30", "30") + "short",
                                vof_error_no_more_archived_files}),
    testsupport::param_names(&damage_case::label));

// The size field is filled with ten nines while 2 data bytes follow. The member is still listed,
// since its size is not held against the file's length at that point; the next header would lie
// far past the end, so the walk stops there as it would in a sound archive.
TEST(ArchiveRead, HugeSizeFieldEndsTheWalkWithoutAllocating) {
  scratch_dir dir;
  vof *archive =
      archive_test::open_archive(dir.write("h.a", magic + header("a.o/", "9999999999") + "ab"));
  ASSERT_NE(archive, nullptr);
  vof_error_code end = vof_error_none;
  EXPECT_EQ(archive_test::member_names(archive, &end), std::vector<std::string>{"a.o"});
  EXPECT_EQ(end, vof_error_no_more_archived_files);
  EXPECT_TRUE(vof_close_file(archive));
}

// The name table is read while the archive is being recognised, so damage in it makes opening
// fail, unlike damage in an ordinary member, which shows up when that member is fetched.
TEST(ArchiveRead, DamagedLongNameTableIsNotRecognised) {
  scratch_dir dir;
  // The table claims more bytes than the file holds.
  std::string bytes = magic + header("//", "4000000000") + "a.o/\n";
  EXPECT_EQ(archive_test::open_archive(dir.write("t.a", bytes)), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_file_not_recognized);
}

TEST(ArchiveRead, LongNameTableEndings) {
  scratch_dir dir;
  // Backslashes read as slashes; a name ends at "/\n" or at a bare "\n".
  std::string bytes = magic + member("//", "dir\\x.o/\nplain_ending_name\n") + member("/0", "1") +
                      member("/9", "2");
  vof *archive = archive_test::open_archive(dir.write("e.a", bytes));
  ASSERT_NE(archive, nullptr);
  // The first entry, "dir\x.o/" and its newline, takes 9 bytes, which is why the second member
  // refers to offset 9.
  EXPECT_EQ(archive_test::member_names(archive),
            (std::vector<std::string>{"dir/x.o", "plain_ending_name"}));
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArchiveRead, BsdLongNameTable) {
  scratch_dir dir;
  // "ARFILENAMES/" names end in a bare "\n"; members refer to them by a
  // blank and the offset.
  std::string bytes = magic + member("ARFILENAMES/", "first_bsd_long.o\nsecond_bsd_long.o\n") +
                      member(" 0", "1") + member(" 17", "2");
  vof *archive = archive_test::open_archive(dir.write("b.a", bytes));
  ASSERT_NE(archive, nullptr);
  // "first_bsd_long.o" has 16 characters and its newline makes 17, the offset that the second
  // member gives.
  EXPECT_EQ(archive_test::member_names(archive),
            (std::vector<std::string>{"first_bsd_long.o", "second_bsd_long.o"}));
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArchiveRead, SameMemberUntilClosed) {
  scratch_dir dir;
  vof *archive = archive_test::open_archive(
      dir.write("c.a", magic + member("a.o/", "aa") + member("b.o/", "bb")));
  ASSERT_NE(archive, nullptr);
  // Members are looked up by the position of their header, and the first one follows the 8-byte
  // magic.
  vof *first = _vof_get_member_at(archive, 8);
  ASSERT_NE(first, nullptr);
  // Fetching by position and walking must both hand out the same object while it is open. A second
  // object for the same member would make pointer comparison and closing unreliable.
  EXPECT_EQ(_vof_get_member_at(archive, 8), first);
  EXPECT_EQ(vof_next_archive_member(archive, nullptr), first);
  EXPECT_EQ(_vof_find_cached_member(archive, 8), first);
  EXPECT_TRUE(vof_close_file(first));
  EXPECT_EQ(_vof_find_cached_member(archive, 8), nullptr);
  vof *again = _vof_get_member_at(archive, 8);
  // The new object is not compared with the closed one, because the allocator may reuse the
  // address and either outcome would be valid.
  ASSERT_NE(again, nullptr);
  EXPECT_STREQ(again->file_name, "a.o");
  EXPECT_EQ(_vof_find_cached_member(archive, 8), again);
  // Members still cached are closed with the archive.
  ASSERT_NE(vof_next_archive_member(archive, again), nullptr);
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArchiveRead, MemberStatusFromHeader) {
  scratch_dir dir;
  std::string h = header("a.o/", "3");
  // The date, owner, group and mode fields start at 16, 28, 34 and 40. Each replacement is padded
  // with blanks to its field's full width, so the fields after it stay in place.
  h.replace(16, 12, "1234567890  ");
  h.replace(28, 6, "1000  ");
  h.replace(34, 6, "100   ");
  h.replace(40, 8, "100640  ");
  // A blank mode field holds no number, so asking for this member's status must fail even though
  // the member itself can be fetched.
  std::string blank_mode = header("b.o/", "1");
  blank_mode.replace(40, 8, "        ");
  vof *archive =
      archive_test::open_archive(dir.write("s.a", magic + h + "abc\n" + blank_mode + "x\n"));
  ASSERT_NE(archive, nullptr);
  vof *m = vof_next_archive_member(archive, nullptr);
  ASSERT_NE(m, nullptr);
  struct stat st;
  ASSERT_EQ(vof_stat_member(m, &st), 0);
  EXPECT_EQ(st.st_mtime, 1234567890);
  EXPECT_EQ(st.st_uid, 1000u);
  EXPECT_EQ(st.st_gid, 100u);
  // The mode field is octal text, hence the leading zero in the expected value; the date, the ids
  // and the size are decimal.
  EXPECT_EQ(st.st_mode, 0100640u);
  EXPECT_EQ(st.st_size, 3);
  vof *second = vof_next_archive_member(archive, m);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(vof_stat_member(second, &st), -1);
  // The archive was not itself read out of an archive and has no member header to take a status
  // from.
  EXPECT_EQ(vof_stat_member(archive, &st), -1);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_TRUE(vof_close_file(archive));
}

// Two handles are refused with the same error: one open for reading but recognised as an object,
// and one set to the archive format but open for writing.
TEST(ArchiveRead, WalkingNeedsAReadableArchive) {
  scratch_dir dir;
  std::string object = archive_test::object_defining({"f"});
  vof *file = vof_open_for_reading(dir.write("o.o", object).c_str(), nullptr);
  ASSERT_TRUE(vof_test_format(file, vof_object));
  EXPECT_EQ(vof_next_archive_member(file, nullptr), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_TRUE(vof_close_file(file));

  vof *output = vof_openw(dir.file("w.a").c_str(), "elf32-sparc");
  ASSERT_TRUE(vof_assign_format(output, vof_archive));
  EXPECT_EQ(vof_next_archive_member(output, nullptr), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  EXPECT_TRUE(vof_close_without_writing(output));
}

TEST(ArchiveRead, MembersAreObjects) {
  scratch_dir dir;
  std::string bytes = magic + member("one.o/", archive_test::object_defining({"alpha"})) +
                      member("two.o/", archive_test::object_defining({"beta", "gamma"}));
  vof *archive = archive_test::open_archive(dir.write("o.a", bytes));
  ASSERT_NE(archive, nullptr);
  std::vector<std::string> globals;
  // Each member stays open while it is used to find the next one, and closing the archive at the
  // end releases them all.
  for (vof *m = vof_next_archive_member(archive, nullptr); m;
       m = vof_next_archive_member(archive, m)) {
    ASSERT_TRUE(vof_test_format(m, vof_object)) << m->file_name;
    // The symbol table size is in bytes for an array of pointers, so it is divided by the pointer
    // size. The extra element keeps the vector from being empty when the quotient is zero.
    std::vector<asymbol *> symbols(size_t(vof_symtab_size(m)) / sizeof(asymbol *) + 1);
    int64_t count = vof_read_symtab(m, symbols.data());
    // A negative count, meaning the symbols could not be read, skips the loop; the names are then
    // missing from the comparison below, and the test fails there.
    for (int64_t i = 0; i < count; ++i)
      if (symbols[i]->flags & SYM_GLOBAL) globals.push_back(symbols[i]->name);
  }
  EXPECT_EQ(globals, (std::vector<std::string>{"alpha", "beta", "gamma"}));
  EXPECT_TRUE(vof_close_file(archive));
}

// Members of an archive read through caller callbacks share its stream;
// closing one must leave the archive readable.
TEST(ArchiveRead, CallerStreamSurvivesClosedMembers) {
  std::string bytes = magic + member("a.o/", "first") + member("b.o/", "second");
  vof *archive = testsupport::open_bytes(bytes, nullptr, "mem.a");
  ASSERT_NE(archive, nullptr);
  ASSERT_TRUE(vof_test_format(archive, vof_archive));
  vof *first = vof_next_archive_member(archive, nullptr);
  ASSERT_NE(first, nullptr);
  // The entry origin lies just past the 60-byte header, so this gives 68 - 60 = 8, the position
  // that lookups use. It has to be taken before the close, after which the member must not be
  // touched.
  uint64_t first_position = first->archive_entry_origin - 60;
  EXPECT_TRUE(vof_close_file(first));
  vof *again = _vof_get_member_at(archive, first_position);
  ASSERT_NE(again, nullptr);
  vof *second = vof_next_archive_member(archive, again);
  ASSERT_NE(second, nullptr);
  // Reading the second member after the first was closed shows that the shared stream is still
  // open.
  EXPECT_EQ(archive_test::member_contents(second), "second");
  EXPECT_TRUE(vof_close_file(second));
  EXPECT_TRUE(vof_close_file(archive));
}

// A member identified under a vector with no archive code of its own still
// leaves the cache when closed, and an archive read through callbacks keeps
// its handle when that member goes.
TEST(ArchiveRead, MemberOfAnotherFormatLeavesTheCache) {
  // The text is 39 bytes long, so the member is padded to 40; the comparison at the end expects
  // the 39 bytes without the padding.
  std::string srec = "S00400007487\nS1051000AABB85\nS9030000FC\n";
  std::string bytes = magic + member("a.srec/", srec) + member("b.o/", "second");
  vof *archive = testsupport::open_bytes(bytes, nullptr, "mem.a");
  ASSERT_NE(archive, nullptr);
  ASSERT_TRUE(vof_test_format(archive, vof_archive));
  vof *first = vof_next_archive_member(archive, nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(vof_test_format(first, vof_object));
  // Recognition has given the member a vector that differs from its archive's, so closing it goes
  // through that vector and must still reach the archive's cache.
  EXPECT_STREQ(first->vector->format_name, "srec");
  uint64_t position = first->archive_entry_origin - 60;
  EXPECT_TRUE(vof_close_file(first));
  EXPECT_EQ(_vof_find_cached_member(archive, position), nullptr);
  vof *again = _vof_get_member_at(archive, position);
  ASSERT_NE(again, nullptr);
  // Fetching the member anew and reading it in full needs both a cleared cache entry and a working
  // archive handle.
  EXPECT_EQ(archive_test::member_contents(again), srec);
  EXPECT_TRUE(vof_close_file(archive));
}

}  // namespace
