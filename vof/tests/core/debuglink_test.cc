// Separate debug files: the CRC of debug links, reading the three kinds of
// link, the search through the fixed directories, candidates that are not
// regular files or carry a path in their name, the lookups answered from a
// debug file found by its link, and writing a link.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/elf/elf_vof.h"
#include "vof/tests/dwarf/dwarf_fixtures.h"
#include "vof/tests/elf/write_fixtures.h"

namespace fs = std::filesystem;
using namespace dwarftest;

namespace {

// A link records the CRC of the debug file's complete bytes, started from 0, so tests build the
// debug file first and hand its whole image to this before they build the file that links to it.
uint32_t crc_of(const std::string &bytes) {
  return vof_debuglink_crc32(0, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

// A ".gnu_debuglink" body: the name, NULs to a multiple of 4, the CRC.
std::vector<uint8_t> debuglink(const std::string &name, uint32_t crc) {
  // Adding 4 before rounding down leaves room for at least one NUL even when the name's length is
  // already a multiple of 4. "prog.debug" has 10 characters: 14 rounds down to 12, so two NULs
  // follow, and the CRC makes 16 bytes. An 8-character name gets four NULs.
  std::vector<uint8_t> body(name.begin(), name.end());
  body.resize((name.size() + 4) & ~size_t{3}, 0);
  // The most significant byte goes first: 0x11223344 is stored as 11 22 33 44.
  for (int i = 0; i < 4; ++i) body.push_back(uint8_t(crc >> (24 - 8 * i)));
  return body;
}

testsupport::ElfSectionDesc plain_section(const std::string &name, std::vector<uint8_t> data) {
  testsupport::ElfSectionDesc s;
  s.name = name;
  s.data = std::move(data);
  s.addralign = 1;
  return s;
}

// A build-id note in a section padded to at least 36 bytes.
testsupport::ElfSectionDesc build_id_section(const std::vector<uint8_t> &id) {
  std::vector<uint8_t> note = testsupport::make_note("GNU", 3, id);
  if (note.size() < 36) note.resize(36, 0);
  testsupport::ElfSectionDesc s = plain_section(".note.gnu.build-id", note);
  s.type = 7;
  s.flags = 2;
  return s;
}

// An executable without debugging information, with `extra` sections.
std::string stripped(const std::vector<testsupport::ElfSectionDesc> &extra) {
  Executable exe;
  exe.extra = extra;
  // The symbol covers the same 0x40 bytes as the function in debug_file(), so a lookup can still
  // name f when no debug file is accepted, but has no line to give.
  exe.symbols = {function_symbol("f", kTextAddress, 0x40)};
  return exe.build().as_string();
}

// The debug file: one unit with function f over [T, T + 0x40) on line 30.
std::string debug_file(const std::vector<testsupport::ElfSectionDesc> &extra = {}) {
  Executable exe;
  exe.extra = extra;
  // Entries in the info section carry no field names, so the values written below must follow the
  // order and forms of this table exactly. Abbreviation 1 is flagged as having children, which is
  // why the list needs a closing zero.
  exe.debug.abbrev = abbrev_table(
      {{1, TAG_compile_unit, true, {{AT_stmt_list, FORM_data4}, {AT_language, FORM_data1}}},
       {2,
        TAG_subprogram,
        false,
        {{AT_name, FORM_string}, {AT_low_pc, FORM_addr}, {AT_high_pc, FORM_data4}}}});
  Bytes info;
  Unit u(&info);
  // The 0 is the offset of this unit's line program, which is the first one in the line section.
  info.uleb(1).u32(0).u8(LANG_C99);
  // With a constant form the high address is a length, so 0x40 here means the function ends at
  // kTextAddress + 0x40. The last zero byte ends the unit's children.
  info.uleb(2).str("f").u32(kTextAddress).u32(0x40).u8(0);
  u.end();
  exe.debug.info = info.bytes;
  LineHeader h;
  h.files = {{"/src/f.c", 0}};
  LineProgram p;
  p.row(kTextAddress, 30).set_address(kTextAddress + 0x40).end_sequence();
  exe.debug.line = line_unit(h, p);
  exe.symbols = {function_symbol("f", kTextAddress, 0x40)};
  return exe.build().as_string();
}

// A fresh directory under TMPDIR, removed with everything in it.
class temp_dir {
 public:
  temp_dir() {
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base ? base : "/tmp") + "/dlink-XXXXXX";
    // mkdtemp replaces the X's in the string's own buffer, so the pattern is the real directory
    // name only after the call succeeds. On failure the path stays empty.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~temp_dir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // Each object owns its directory; a copy would remove it while the other object still uses it.
  temp_dir(const temp_dir &) = delete;
  temp_dir &operator=(const temp_dir &) = delete;
  fs::path operator/(const std::string &name) const { return path_ / name; }
  const fs::path &path() const { return path_; }

 private:
  fs::path path_;
};

// Missing parent directories are created, so a name such as "prog.debug/x" also turns "prog.debug"
// into a directory. The temporary stream is closed at the end of its statement, so the bytes are
// in the file on return, and an existing regular file is replaced.
void write_file(const fs::path &path, const std::string &bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The assertion needs a function returning void, and on failure it leaves just this helper; the
// calling test carries on with the failure recorded.
void make_fifo(const fs::path &path) {
  fs::create_directories(path.parent_path());
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

// Opens the file, checks that it is an object and runs one of the follow functions on it with
// `dir` as the debug directory. The path returned is heap memory owned by the caller, copied and
// freed here. An empty result stands for "nothing found"; a failed open gives one too, but also
// records a test failure.
std::string follow(vof *(*open)(const char *), const fs::path &file,
                   char *(*follow_fn)(vof *, const char *), const char *dir) {
  vof *f = open(file.c_str());
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return "";
  EXPECT_TRUE(vof_test_format(f, vof_object));
  char *path = follow_fn(f, dir);
  std::string result = path != nullptr ? path : "";
  std::free(path);
  EXPECT_TRUE(vof_close_file(f));
  return result;
}

// Drops the target argument so that the function fits the pointer type follow() takes.
vof *open_path(const char *path) { return vof_open_for_reading(path, nullptr); }

TEST(DebuglinkCrc, KnownValueAndChaining) {
  const uint8_t abc[] = {'a', 'b', 'c'};
  EXPECT_EQ(vof_debuglink_crc32(0, abc, 3), 0x352441C2u);
  // Passing the CRC of "a" as the start for "bc" must equal one pass over "abc", which lets a file
  // be summed block by block.
  EXPECT_EQ(vof_debuglink_crc32(vof_debuglink_crc32(0, abc, 1), abc + 1, 2), 0x352441C2u);
}

// When `read` is false the link must be rejected, and `link` and `crc` are not compared.
struct LinkCase {
  const char *name;
  std::vector<uint8_t> body;
  bool read;
  const char *link;
  uint32_t crc;
};

class DebuglinkSection : public testing::TestWithParam<LinkCase> {};

TEST_P(DebuglinkSection, Read) {
  const LinkCase &c = GetParam();
  Opened f(stripped({plain_section(".gnu_debuglink", c.body)}));
  uint32_t crc = 0;
  char *name = vof_get_debuglink_info(f.file, &crc);
  EXPECT_EQ(name != nullptr, c.read);
  if (name != nullptr) {
    EXPECT_STREQ(name, c.link);
    EXPECT_EQ(crc, c.crc);
  }
  std::free(name);
}

// Each rejected body breaks a different bound. In seven_bytes the name and its NUL take 4 bytes,
// leaving 3 for a 4-byte CRC. In crc_missing they take all 8, so the CRC would start at the
// section's end. In name_fills_section no NUL ends the name within its 10 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DebuglinkSection,
    testing::Values(LinkCase{"sixteen_bytes", debuglink("prog.debug", 0x11223344), true,
                             "prog.debug", 0x11223344},
                    LinkCase{"seven_bytes", {'a', 'b', 'c', 0, 0, 0, 0}, false, "", 0},
                    LinkCase{"crc_missing", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 0}, false, "", 0},
                    LinkCase{"name_fills_section",
                             {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'},
                             false,
                             "",
                             0}),
    testsupport::param_names(&LinkCase::name));

TEST(DebuglinkSection, LinkAsLargeAsItsFileIsIgnored) {
  testsupport::ElfSectionDesc huge = plain_section(".gnu_debuglink", {});
  huge.type = 8;  // no bytes in the file, but a size
  // The section header claims 1 MiB that the file does not hold, so the size has to be checked
  // against the file before it is relied on.
  huge.nobits_size = 1u << 20;
  Opened f(stripped({huge}));
  uint32_t crc = 0;
  EXPECT_EQ(vof_get_debuglink_info(f.file, &crc), nullptr);
}

TEST(AltDebuglink, NameAndIdentifier) {
  // Unlike the CRC link, this one has no padding: the identifier starts right after the name's NUL
  // and runs to the section's end, here 8 - 4 = 4 bytes. Name and identifier are separate
  // allocations, each freed by the caller.
  std::vector<uint8_t> body = {'d', 'w', 'z', 0, 0xde, 0xad, 0xbe, 0xef};
  Opened f(stripped({plain_section(".gnu_debugaltlink", body)}));
  vof_size_type length = 0;
  uint8_t *id = nullptr;
  char *name = vof_get_alt_debuglink_info(f.file, &length, &id);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, "dwz");
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(id[0], 0xde);
  EXPECT_EQ(id[3], 0xef);
  std::free(name);
  std::free(id);
}

TEST(BuildId, ReadAndCached) {
  Opened f(stripped({build_id_section({0xab, 0xcd, 0xef})}));
  const vof_build_id *id = vof_read_build_id(f.file);
  ASSERT_NE(id, nullptr);
  ASSERT_EQ(id->size, 3u);
  EXPECT_EQ(id->data[0], 0xab);
  // The second call must return the very same pointer: the identifier is kept with the open file,
  // so callers do not free it.
  EXPECT_EQ(vof_read_build_id(f.file), id);
}

TEST(BuildId, MissingOrMalformed) {
  Opened none(stripped({}));
  EXPECT_EQ(vof_read_build_id(none.file), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_no_debug_section);
  // This note differs from a good one in its type, 4 instead of 3. Its 20-byte identifier makes it
  // large enough without padding, so the type is what gets it refused, with a different error from
  // that of a missing section.
  std::vector<uint8_t> note = testsupport::make_note("GNU", 4, std::vector<uint8_t>(20, 1));
  testsupport::ElfSectionDesc wrong = plain_section(".note.gnu.build-id", note);
  wrong.type = 7;
  Opened bad(stripped({wrong}));
  EXPECT_EQ(vof_read_build_id(bad.file), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
}

// ---------------------------------------------------------------------------
// The search
// ---------------------------------------------------------------------------

struct SearchCase {
  const char *name;
  std::string link;  // name stored in the link
  // What lies where: "good" a debug file with the right CRC, "bad" one
  // with another CRC, "fifo" a named pipe.
  std::vector<std::pair<std::string, std::string>> files;
  std::string found;  // relative to the directory; empty: none
};

class DebuglinkSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(DebuglinkSearch, FindsTheRightCandidate) {
  const SearchCase &c = GetParam();
  temp_dir dir;
  std::string good = debug_file();
  write_file(dir / "prog",
             stripped({plain_section(".gnu_debuglink", debuglink(c.link, crc_of(good)))}));
  for (const auto &[where, what] : c.files) {
    // A "bad" candidate is a proper debug file with one extra section, so the CRC alone tells it
    // from the good one.
    if (what == "fifo")
      make_fifo(dir / where);
    else
      write_file(dir / where, what == "good" ? good : debug_file({plain_section(".pad", {1})}));
  }
  std::string found = follow(open_path, dir / "prog", vof_follow_debuglink, dir.path().c_str());
  EXPECT_EQ(found, c.found.empty() ? "" : (dir / c.found).string());
}

// In the skipped cases an unusable candidate sits beside the file and the good one in .debug, so
// the search has to pass over the first and go on. The two names with a slash point at files that
// exist and have the right CRC: "../prog.debug" taken from .debug is the good file itself. Finding
// nothing there shows that the name was refused, not that the file was missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DebuglinkSearch,
    testing::Values(
        SearchCase{"beside_the_file", "prog.debug", {{"prog.debug", "good"}}, "prog.debug"},
        SearchCase{
            "in_dot_debug", "prog.debug", {{".debug/prog.debug", "good"}}, ".debug/prog.debug"},
        SearchCase{"wrong_crc_skipped",
                   "prog.debug",
                   {{"prog.debug", "bad"}, {".debug/prog.debug", "good"}},
                   ".debug/prog.debug"},
        SearchCase{"fifo_skipped",
                   "prog.debug",
                   {{"prog.debug", "fifo"}, {".debug/prog.debug", "good"}},
                   ".debug/prog.debug"},
        SearchCase{"directory_skipped",
                   "prog.debug",
                   {{"prog.debug/x", "good"}, {".debug/prog.debug", "good"}},
                   ".debug/prog.debug"},
        SearchCase{"name_with_a_path", "sub/prog.debug", {{"sub/prog.debug", "good"}}, ""},
        SearchCase{"name_reaching_up", "../prog.debug", {{"prog.debug", "good"}}, ""},
        SearchCase{"nothing_there", "prog.debug", {}, ""}),
    testsupport::param_names(&SearchCase::name));

// A device is never read for its CRC, even through a name the link could
// give if it allowed directories.
TEST(DebuglinkSearchPaths, DeviceNameIsRefused) {
  temp_dir dir;
  write_file(dir / "prog",
             stripped({plain_section(".gnu_debuglink", debuglink("../../../../dev/zero", 0))}));
  // With "/" as the debug directory the joined name resolves to /dev/zero, because ".." at the
  // root stays at the root. Reading that device never reaches an end, so accepting the name would
  // hang the test.
  EXPECT_EQ(follow(open_path, dir / "prog", vof_follow_debuglink, "/"), "");
}

TEST(BuildIdSearch, OnlyARegularObjectWithTheSameIdentifier) {
  temp_dir dir;
  std::vector<uint8_t> id = {0xab, 0xcd, 0xef};
  write_file(dir / "prog", stripped({build_id_section(id)}));
  // The first identifier byte names the subdirectory and the rest the file: ab cd ef becomes
  // ab/cdef.debug.
  const fs::path candidate = dir / ".build-id/ab/cdef.debug";
  make_fifo(candidate);
  EXPECT_EQ(follow(open_path, dir / "prog", vof_follow_build_id_debuglink, dir.path().c_str()), "");
  // The pipe must go first, since opening it for writing would wait for a reader.
  fs::remove(candidate);
  // The path is the right one for ...ef, but the identifier inside ends in ee, so the candidate's
  // own note has to be compared as well.
  write_file(candidate, debug_file({build_id_section({0xab, 0xcd, 0xee})}));
  EXPECT_EQ(follow(open_path, dir / "prog", vof_follow_build_id_debuglink, dir.path().c_str()), "");
  write_file(candidate, debug_file({build_id_section(id)}));
  EXPECT_EQ(follow(open_path, dir / "prog", vof_follow_build_id_debuglink, dir.path().c_str()),
            candidate.string());
}

TEST(AltDebuglinkSearch, OnlyARegularFile) {
  temp_dir dir;
  write_file(dir / "prog",
             stripped({plain_section(".gnu_debugaltlink", {'d', 'w', 'z', 0, 1, 2, 3, 4})}));
  make_fifo(dir / "dwz");
  EXPECT_EQ(follow(open_path, dir / "prog", vof_follow_alt_debuglink, dir.path().c_str()), "");
  fs::remove(dir / "dwz");
  // The contents are not an object and hold no identifier, yet the path is returned: this lookup
  // checks the kind of file, not what is in it.
  write_file(dir / "dwz", "anything");
  EXPECT_EQ(follow(open_path, dir / "prog", vof_follow_alt_debuglink, dir.path().c_str()),
            (dir / "dwz").string());
}

// ---------------------------------------------------------------------------
// Lookups through the debug file
// ---------------------------------------------------------------------------

TEST(SeparateDebugFile, UsedWhenItsCrcMatches) {
  temp_dir dir;
  std::string debug = debug_file();
  write_file(dir / "prog",
             stripped({plain_section(".gnu_debuglink", debuglink("prog.debug", crc_of(debug)))}));
  write_file(dir / "prog.debug", debug);
  Opened f(dir / "prog");
  Answer a = f.at(kTextAddress + 8);
  EXPECT_EQ(a.file, "/src/f.c");
  EXPECT_EQ(a.line, 30u);
  EXPECT_EQ(a.function, "f");
}

TEST(SeparateDebugFile, NotUsedWithAnotherCrc) {
  temp_dir dir;
  std::string debug = debug_file();
  // Flipping one bit of the stored CRC leaves the debug file itself intact and in the right place,
  // so the mismatch is the sole reason to ignore it.
  write_file(
      dir / "prog",
      stripped({plain_section(".gnu_debuglink", debuglink("prog.debug", crc_of(debug) ^ 1))}));
  write_file(dir / "prog.debug", debug);
  Opened f(dir / "prog");
  Answer a = f.at(kTextAddress + 8);
  EXPECT_EQ(a.line, 0u);
  EXPECT_EQ(a.file, "");
  EXPECT_EQ(a.function, "f");  // from the file's own symbols
}

// ---------------------------------------------------------------------------
// Writing a link
// ---------------------------------------------------------------------------

TEST(DebuglinkWrite, AddFillAndReadBack) {
  temp_dir dir;
  std::string debug = debug_file();
  write_file(dir / "lib" / "prog.debug", debug);
  elfwrite_test::output_path out("dlink-out");
  vof *file = elfwrite_test::new_output(out.c_str(), 0);
  ASSERT_NE(file, nullptr);
  const std::string debug_path = (dir / "lib" / "prog.debug").string();
  vof_section *link = vof_add_debuglink_section(file, debug_path.c_str());
  ASSERT_NE(link, nullptr);
  // Just the last path component is stored, without "lib/": 10 characters and NULs to 12, plus 4
  // for the CRC. The size is settled when the section is added, before the contents are filled in.
  EXPECT_EQ(link->size, 16u);
  // A file takes one link section; a second request fails and leaves the first usable, as the fill
  // below shows.
  EXPECT_EQ(vof_add_debuglink_section(file, debug_path.c_str()), nullptr);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
  ASSERT_TRUE(vof_fill_debuglink_section(file, link, debug_path.c_str()));
  // The output has to be closed before it is opened again for reading, so that the section's
  // contents are in the file.
  ASSERT_TRUE(vof_close_file(file));

  vof *back = vof_open_for_reading(out.c_str(), nullptr);
  ASSERT_TRUE(vof_test_format(back, vof_object));
  uint32_t crc = 0;
  char *name = vof_get_debuglink_info(back, &crc);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, "prog.debug");
  EXPECT_EQ(crc, crc_of(debug));
  std::free(name);
  EXPECT_TRUE(vof_close_file(back));
}

TEST(DebuglinkWrite, FifoIsNotReadForItsCrc) {
  temp_dir dir;
  make_fifo(dir / "pipe.debug");
  elfwrite_test::output_path out("dlink-out");
  vof *file = elfwrite_test::new_output(out.c_str(), 0);
  ASSERT_NE(file, nullptr);
  const std::string pipe = (dir / "pipe.debug").string();
  // Adding the section succeeds for a pipe because it needs the name alone; the file is examined
  // when the section is filled. Opening the pipe to read it would wait for a writer that never
  // comes.
  vof_section *link = vof_add_debuglink_section(file, pipe.c_str());
  ASSERT_NE(link, nullptr);
  EXPECT_FALSE(vof_fill_debuglink_section(file, link, pipe.c_str()));
  EXPECT_EQ(vof_last_error(), vof_error_system_call);
  static_cast<void>(vof_close_without_writing(file));
}

}  // namespace
