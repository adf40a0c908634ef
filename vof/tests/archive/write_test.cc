// Writing archives: where names go (plainly, the "//" table, BSD 4.4 inline
// names), header fields with and without deterministic output, contents and
// padding, members copied from another archive, and refused members.
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/param_name.h"
#include "vof/target.h"
#include "vof/tests/archive/archive_fixtures.h"

using archive_test::scratch_dir;

namespace {

// Most tests write an archive into a scratch directory, check its raw bytes at computed offsets
// and then open it again to compare names, contents or status. Where the shared helper is not
// enough, inputs are opened one by one, chained through next_member and attached with
// vof_set_archive_first_member after the output's format has been set to archive. The archive is
// written when the output is closed, so write errors appear at that call, and the inputs must stay
// open until it returns. Two tests call the size and name field functions directly.
const std::string magic = "!<arch>\n";

// Gives the size field's form, digits on the left and blanks up to ten characters: 18 becomes "18"
// and eight blanks. The number must have at most ten digits, or the blank count would wrap around.
std::string pad10(uint64_t size) {
  std::string s = std::to_string(size);
  return s + std::string(10 - s.size(), ' ');
}

// A member name of a given length, and where the writer puts it.
struct name_length_case {
  const char *label;
  std::string name;
  std::string field;  // the header's name field
  // Empty also means that the first member's header directly follows the magic.
  std::string table;  // the "//" member's data, padding included; empty: none
};

class NameLengths : public testing::TestWithParam<name_length_case> {};

TEST_P(NameLengths, StoredAndReadBack) {
  const name_length_case &c = GetParam();
  scratch_dir dir;
  ASSERT_TRUE(
      archive_test::write_archive_of(dir.file("n.a"), {dir.write(c.name, "data")}, {false, false}));
  std::string bytes = dir.read("n.a");
  // The position moves from the magic to the member's own header. For a 16-character name the
  // table holds 18 bytes, so the header is expected at 8 + 60 + 18 = 86.
  size_t at = 8;
  if (!c.table.empty()) {
    EXPECT_EQ(bytes.substr(at, 16), "//              ");
    // The table's size field counts its padding byte, unlike that of an ordinary member: a
    // 17-character name needs 17 + 2 = 19 bytes, and the field says 20.
    EXPECT_EQ(bytes.substr(at + 48, 10), pad10(c.table.size()));
    EXPECT_EQ(bytes.substr(at + 60, c.table.size()), c.table);
    at += 60 + c.table.size();
  }
  EXPECT_EQ(bytes.substr(at, 16), c.field);
  vof *archive = archive_test::open_archive(dir.file("n.a"));
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive_test::member_names(archive), std::vector<std::string>{c.name});
  EXPECT_TRUE(vof_close_file(archive));
}

// Fifteen characters and the closing slash just fill the 16-byte field, so sixteen is the shortest
// length that moves to the table.
INSTANTIATE_TEST_SUITE_P(
    Archive, NameLengths,
    testing::Values(name_length_case{"Fourteen", "abcdefghij.o.o", "abcdefghij.o.o/ ", ""},
                    name_length_case{"Fifteen", "abcdefghijkl.oo", "abcdefghijkl.oo/", ""},
                    name_length_case{"Sixteen", "abcdefghijklm.oo", "/0              ",
                                     "abcdefghijklm.oo/\n"},
                    name_length_case{"SeventeenOddTable", "abcdefghijklmn.oo", "/0              ",
                                     "abcdefghijklmn.oo/\n\n"}),
    testsupport::param_names(&name_length_case::label));

TEST(ArchiveWrite, SecondLongNameRefersToItsOffset) {
  scratch_dir dir;
  ASSERT_TRUE(
      archive_test::write_archive_of(dir.file("l.a"),
                                     {dir.write("first_long_name.o", "1"), dir.write("s.o", "2"),
                                      dir.write("second_long_name.o", "3")},
                                     {false, false}));
  std::string bytes = dir.read("l.a");
  // 39 bytes of names and one byte of padding.
  std::string table = "first_long_name.o/\nsecond_long_name.o/\n\n";
  EXPECT_EQ(bytes.substr(8 + 48, 10), "40        ");
  EXPECT_EQ(bytes.substr(8 + 60, table.size()), table);
  // Each member takes 62 bytes from here on, a 60-byte header, one data byte and one of padding,
  // so the headers lie at 0, 62 and 124 from this point.
  size_t member1 = 8 + 60 + table.size();
  EXPECT_EQ(bytes.substr(member1, 16), "/0              ");
  EXPECT_EQ(bytes.substr(member1 + 62, 16), "s.o/            ");
  // The first entry has 17 characters plus a slash and a newline, which puts the second name at
  // offset 19. The short name between them stays in its header and does not shift the offsets.
  EXPECT_EQ(bytes.substr(member1 + 124, 16), "/19             ");
  vof *archive = archive_test::open_archive(dir.file("l.a"));
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive_test::member_names(archive),
            (std::vector<std::string>{"first_long_name.o", "s.o", "second_long_name.o"}));
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArchiveWrite, DeterministicHeader) {
  scratch_dir dir;
  ASSERT_TRUE(
      archive_test::write_archive_of(dir.file("d.a"), {dir.write("x.txt", "odd")}, {false, false}));
  // Date, owner and group are zero and the mode is a plain 644, whatever the file on disk says, so
  // equal inputs give equal archives. The size field says 3 although a newline pads the data to 4.
  EXPECT_EQ(dir.read("d.a"),
            magic + "x.txt/          0           0     0     644     3         `\nodd\n");
}

TEST(ArchiveWrite, HeaderFromTheFileSystem) {
  scratch_dir dir;
  std::string path = dir.write("p.txt", "hello");
  // Setting the mode explicitly keeps the expected field independent of the umask in force.
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The third option replaces the default flags with 0, which turns deterministic output off, so
  // the header takes its values from the file.
  ASSERT_TRUE(archive_test::write_archive_of(dir.file("p.a"), {path}, {false, false, 0}));
  std::string bytes = dir.read("p.a");
  std::string date = std::to_string(st.st_mtime);
  EXPECT_EQ(bytes.substr(8 + 16, date.size()), date);
  std::string uid = std::to_string(st.st_uid);
  EXPECT_EQ(bytes.substr(8 + 28, uid.size()), uid);
  // The mode is written in octal with the file type bits included, giving 100600 for a regular
  // file, whereas deterministic output has just the permission bits.
  EXPECT_EQ(bytes.substr(8 + 40, 8), "100600  ");
  vof *archive = archive_test::open_archive(dir.file("p.a"));
  vof *m = vof_next_archive_member(archive, nullptr);
  ASSERT_NE(m, nullptr);
  struct stat member_st;
  ASSERT_EQ(vof_stat_member(m, &member_st), 0);
  EXPECT_EQ(member_st.st_mtime, st.st_mtime);
  EXPECT_EQ(member_st.st_mode, st.st_mode);
  EXPECT_EQ(member_st.st_size, 5);
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArchiveWrite, ContentsSurviveARoundTrip) {
  scratch_dir dir;
  std::string object = archive_test::object_defining({"f", "g"});
  // The sizes cover an object file, a single byte, nothing at all, and 10001 bytes. The one-byte
  // and the 10001-byte members need padding; the empty one has no data, so the next header follows
  // its own at once.
  std::vector<std::string> contents = {object, "a", "", std::string(10000, 'z') + "!"};
  std::vector<std::string> paths;
  for (size_t i = 0; i < contents.size(); ++i)
    paths.push_back(dir.write("m" + std::to_string(i), contents[i]));
  ASSERT_TRUE(archive_test::write_archive_of(dir.file("c.a"), paths));
  vof *archive = archive_test::open_archive(dir.file("c.a"));
  ASSERT_NE(archive, nullptr);
  size_t i = 0;
  for (vof *m = vof_next_archive_member(archive, nullptr); m;
       m = vof_next_archive_member(archive, m), ++i) {
    // Stops the test before the vector is indexed out of range if the walk returns too many
    // members; the count after the loop catches too few.
    ASSERT_LT(i, contents.size());
    EXPECT_EQ(archive_test::member_contents(m), contents[i]) << i;
  }
  EXPECT_EQ(i, contents.size());
  EXPECT_TRUE(vof_close_file(archive));
}

// Members taken from one archive keep their headers in the next; long names
// are put in the new table.
TEST(ArchiveWrite, MembersCopiedFromAnotherArchive) {
  scratch_dir dir;
  std::string long_object = archive_test::object_defining({"from_long"});
  ASSERT_TRUE(archive_test::write_archive_of(
      dir.file("src.a"), {dir.write("s.o", archive_test::object_defining({"from_short"})),
                          dir.write("a_rather_long_member.o", long_object)}));
  vof *source = archive_test::open_archive(dir.file("src.a"));
  ASSERT_NE(source, nullptr);
  vof *first = vof_next_archive_member(source, nullptr);
  vof *second = vof_next_archive_member(source, first);
  ASSERT_NE(second, nullptr);
  vof *extra = vof_open_for_reading(dir.write("new.o", "new").c_str(), nullptr);
  // Reversed, with a new member between them.
  second->next_member = extra;
  extra->next_member = first;
  // The members still carry their links from use in the source archive's objects, so the last one
  // is ended explicitly; the writer follows this chain to its null.
  first->next_member = nullptr;
  vof *out = vof_openw(dir.file("dst.a").c_str(), "elf32-sparc");
  out->flags |= DETERMINISTIC;
  // Requests a symbol index. The member "new.o" holds three bytes of text and adds no symbols, so
  // the index must list the names from the two objects alone.
  out->has_symbol_map = 1;
  ASSERT_TRUE(vof_assign_format(out, vof_archive));
  ASSERT_TRUE(vof_set_archive_first_member(out, second));
  ASSERT_TRUE(vof_close_file(out));
  // The added file and the source archive are closed after the output, because the writer takes
  // the members' contents from them.
  vof_close_without_writing(extra);
  EXPECT_TRUE(vof_close_file(source));

  vof *archive = archive_test::open_archive(dir.file("dst.a"));
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive_test::member_names(archive),
            (std::vector<std::string>{"a_rather_long_member.o", "new.o", "s.o"}));
  vof *m = vof_next_archive_member(archive, nullptr);
  EXPECT_EQ(archive_test::member_contents(m), long_object);
  vof_armap_entry *entry = nullptr;
  std::vector<std::string> names;
  // VOF_ARMAP_END serves both as the value that starts the iteration and as the one that ends it.
  for (unsigned long i = vof_next_armap_entry(archive, VOF_ARMAP_END, &entry); i != VOF_ARMAP_END;
       i = vof_next_armap_entry(archive, i, &entry))
    names.push_back(entry->name);
  // The index follows the order of members in the new archive, so the symbol of the long-named
  // object, now first, comes before the other.
  EXPECT_EQ(names, (std::vector<std::string>{"from_long", "from_short"}));
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArchiveWrite, TraditionalFormatCutsNames) {
  scratch_dir dir;
  ASSERT_TRUE(archive_test::write_archive_of(dir.file("t.a"),
                                             {dir.write("a_very_long_member_name.o", "x")},
                                             {false, false, DETERMINISTIC | TRADITIONAL}));
  std::string bytes = dir.read("t.a");
  // The name is cut to 15 characters and closed with a slash. The header starts right at 8, so no
  // name table was written, and the rest of the name, with its ".o", cannot be recovered on
  // reading.
  EXPECT_EQ(bytes.substr(8, 16), "a_very_long_mem/");
  vof *archive = archive_test::open_archive(dir.file("t.a"));
  EXPECT_EQ(archive_test::member_names(archive), std::vector<std::string>{"a_very_long_mem"});
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArchiveWrite, FullMemberPaths) {
  scratch_dir dir;
  dir.make_dir("sub");
  std::string path = dir.write("sub/m.o", "x");
  ASSERT_TRUE(archive_test::write_archive_of(dir.file("f.a"), {path},
                                             {false, false, DETERMINISTIC | FULL_MEMBER_PATHS}));
  vof *archive = archive_test::open_archive(dir.file("f.a"));
  ASSERT_NE(archive, nullptr);
  // The directories are kept, and the slashes inside the path do not end the name when it is read
  // back.
  EXPECT_EQ(archive_test::member_names(archive), std::vector<std::string>{path});
  EXPECT_TRUE(vof_close_file(archive));
}

TEST(ArchiveWrite, MemberOpenForWritingIsRefused) {
  scratch_dir dir;
  vof *writing = vof_openw(dir.file("w.o").c_str(), "elf32-sparc");
  ASSERT_NE(writing, nullptr);
  vof *out = vof_openw(dir.file("r.a").c_str(), "elf32-sparc");
  ASSERT_TRUE(vof_assign_format(out, vof_archive));
  // Attaching the member succeeds; its direction is checked when the archive is written, so the
  // refusal comes from the close below.
  ASSERT_TRUE(vof_set_archive_first_member(out, writing));
  EXPECT_FALSE(vof_close_file(out));
  EXPECT_EQ(vof_last_error(), vof_error_on_input);
  std::string text = vof_error_text(vof_last_error());
  // The input error carries the member's file name and the underlying error, so the message tells
  // which of several inputs failed.
  EXPECT_NE(text.find("w.o: invalid operation"), std::string::npos) << text;
  // The failed close leaves the output open, and it still has to be released, this time without
  // another attempt at writing.
  EXPECT_TRUE(vof_close_without_writing(out));
  EXPECT_TRUE(vof_close_without_writing(writing));
}

TEST(ArchiveWrite, VanishedMemberFileIsAnInputError) {
  scratch_dir dir;
  std::string path = dir.write("gone.o", "x");
  vof *m = vof_open_for_reading(path.c_str(), nullptr);
  ASSERT_NE(m, nullptr);
  // The file disappears after the member was opened, so opening succeeds and the loss comes to
  // light when the archive is written.
  unlink(path.c_str());
  vof *out = vof_openw(dir.file("v.a").c_str(), "elf32-sparc");
  ASSERT_TRUE(vof_assign_format(out, vof_archive));
  ASSERT_TRUE(vof_set_archive_first_member(out, m));
  EXPECT_FALSE(vof_close_file(out));
  EXPECT_EQ(vof_last_error(), vof_error_on_input);
  EXPECT_TRUE(vof_close_without_writing(out));
  EXPECT_TRUE(vof_close_without_writing(m));
}

TEST(ArchiveWrite, InMemoryMember) {
  scratch_dir dir;
  // The file object is put together by hand, with no file behind it. Its name needs 6 bytes for
  // "mem.o" and the terminator, while the contents are counted by the stream's size and need none.
  vof *m = _vof_new_file_object();
  m->file_name = static_cast<char *>(malloc(6));
  memcpy(m->file_name, "mem.o", 6);
  m->vector = &sparc_elf32_vec;
  // Allocating with calloc leaves the stream fields that are not set below at zero.
  auto *stream = static_cast<vof_memory_stream *>(calloc(1, sizeof(vof_memory_stream)));
  stream->data = static_cast<uint8_t *>(malloc(5));
  memcpy(stream->data, "bytes", 5);
  stream->size = 5;
  m->stream = stream;
  m->io_ops = &_vof_memory_iovec;
  m->flags |= IN_MEMORY;
  // The member must count as open for reading, since the writer refuses one that is open for
  // writing.
  m->direction = read_direction;
  vof *out = vof_openw(dir.file("m.a").c_str(), "elf32-sparc");
  out->flags |= DETERMINISTIC;
  ASSERT_TRUE(vof_assign_format(out, vof_archive));
  ASSERT_TRUE(vof_set_archive_first_member(out, m));
  ASSERT_TRUE(vof_close_file(out));
  EXPECT_TRUE(vof_close_without_writing(m));
  EXPECT_EQ(dir.read("m.a"),
            magic + "mem.o/          0           0     0     644     5         `\nbytes\n");
}

TEST(ArchiveWrite, SizeFieldLimit) {
  // The function fills the field to its last byte without a terminator, so the string below is
  // built with an explicit length.
  char field[10];
  EXPECT_TRUE(_vof_ar_fill_size(field, 10, 9999999999ull));
  EXPECT_EQ(std::string(field, 10), "9999999999");
  // Clearing the error first makes sure that the code checked below was set by the failing call.
  vof_set_error(vof_error_none);
  // Ten decimal digits reach 9999999999; one more needs eleven and does not fit, so the call must
  // fail instead of writing a cut number.
  EXPECT_FALSE(_vof_ar_fill_size(field, 10, 10000000000ull));
  EXPECT_EQ(vof_last_error(), vof_error_file_too_big);
}

// The three ways of fitting a name into a header, under the ELF vector
// (at most 15 characters, pad "/") and the binary one (16, blank).
struct fit_case {
  const char *label;
  // Takes the archive, whose vector sets the length limit and the pad character, then the member's
  // path and the header to fill.
  void (*fit)(vof *, const char *, char *);
  const vof_format_vector *vector;
  const char *path;
  std::string field;
};

class NameFitters : public testing::TestWithParam<fit_case> {};

TEST_P(NameFitters, Field) {
  const fit_case &c = GetParam();
  vof *archive = _vof_new_file_object();
  archive->vector = c.vector;
  char header[60];
  // The fitters may leave bytes of the name field untouched, so the header starts out blank, and a
  // name that is not stored shows as 16 blanks.
  memset(header, ' ', sizeof header);
  c.fit(archive, c.path, header);
  EXPECT_EQ(std::string(header, 16), c.field);
  vof_close_without_writing(archive);
}

// Directories are dropped before fitting, so "dir/a.o" is stored as "a.o". The keeping function
// leaves the field blank for a name that is too long. The plain cut keeps the first 15 characters
// and leaves the last byte blank, while the variant that keeps ".o" shortens the stem: 13
// characters, ".o" and a slash under the ELF vector, 14 characters and ".o" under the binary one.
INSTANTIATE_TEST_SUITE_P(
    Archive, NameFitters,
    testing::Values(fit_case{"KeepShort", vof_dont_truncate_arname, &sparc_elf32_vec, "dir/a.o",
                             "a.o/            "},
                    fit_case{"KeepFifteen", vof_dont_truncate_arname, &sparc_elf32_vec,
                             "abcdefghijklmno", "abcdefghijklmno/"},
                    fit_case{"KeepLongLeavesBlank", vof_dont_truncate_arname, &sparc_elf32_vec,
                             "abcdefghijklmnop", "                "},
                    fit_case{"KeepSixteenBinary", vof_dont_truncate_arname, &binary_vec,
                             "abcdefghijklmnop", "abcdefghijklmnop"},
                    fit_case{"CutLong", vof_cut_member_name, &sparc_elf32_vec,
                             "abcdefghijklmnopq.o", "abcdefghijklmno "},
                    fit_case{"CutShort", vof_cut_member_name, &sparc_elf32_vec, "x/ab.o",
                             "ab.o/           "},
                    fit_case{"KeepOLong", vof_cut_member_name_keep_o, &sparc_elf32_vec,
                             "abcdefghijklmnopq.o", "abcdefghijklm.o/"},
                    fit_case{"KeepOBinary", vof_cut_member_name_keep_o, &binary_vec,
                             "abcdefghijklmnopq.o", "abcdefghijklmn.o"}),
    testsupport::param_names(&fit_case::label));

// A vector of the BSD family: names longer than the header, or holding a
// blank, follow the header inline, padded to a multiple of 4.
TEST(ArchiveWrite, Bsd44InlineNames) {
  scratch_dir dir;
  // The vector is a copy, so replacing two of its operations does not affect other users of the
  // shared ELF vector. Members and output point to this local object, and they are all closed
  // before it goes out of scope.
  vof_format_vector vector = sparc_elf32_vec;
  vector.op_build_long_names = _vof_build_long_names_bsd44;
  vector.op_write_member_header = _vof_write_member_header_bsd44;
  std::vector<std::string> names = {"short.o", "with blank.o", "a_long_member_name.o"};
  std::vector<vof *> members;
  for (const std::string &n : names) {
    vof *m = vof_open_for_reading(dir.write(n, "<" + n + ">").c_str(), nullptr);
    m->vector = &vector;
    // Links each member to the one before it, which gives the writer the order of the names above.
    if (!members.empty()) members.back()->next_member = m;
    members.push_back(m);
  }
  vof *out = vof_openw(dir.file("b.a").c_str(), "elf32-sparc");
  out->vector = &vector;
  out->flags |= DETERMINISTIC;
  ASSERT_TRUE(vof_assign_format(out, vof_archive));
  ASSERT_TRUE(vof_set_archive_first_member(out, members[0]));
  ASSERT_TRUE(vof_close_file(out));
  for (vof *m : members) vof_close_without_writing(m);

  std::string bytes = dir.read("b.a");
  // The first member holds "<short.o>", 9 bytes padded to 10, and its name fits the header, so
  // nothing else comes before the second header.
  size_t second = 8 + 60 + 10;
  EXPECT_EQ(bytes.substr(second, 16), "#1/12           ");
  // The size covers the inline name and the data: 12 bytes for "with blank.o", already a multiple
  // of 4, and 14 for the same text in angle brackets, 26 in all.
  EXPECT_EQ(bytes.substr(second + 48, 10), "26        ");
  EXPECT_EQ(bytes.substr(second + 60, 12), "with blank.o");
  vof *archive = archive_test::open_archive(dir.file("b.a"));
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive_test::member_names(archive), names);
  size_t i = 0;
  // The contents must come back without the inline name, although the size in the header includes
  // it.
  for (vof *m = vof_next_archive_member(archive, nullptr); m;
       m = vof_next_archive_member(archive, m))
    EXPECT_EQ(archive_test::member_contents(m), "<" + names[i++] + ">");
  EXPECT_TRUE(vof_close_file(archive));
}

}  // namespace
