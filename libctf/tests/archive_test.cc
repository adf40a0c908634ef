// Archives and opening from files: written archives list and open their
// members by name, the compression threshold, empty archives, hostile
// archives (every field pointing outside, every truncation), a writer that
// runs out of file size, and CTF found in an object file's ".ctf" section.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "libctf/tests/ctf_test_support.h"
#include "tests/support/param_name.h"
#include "tests/support/device_nodes.h"

using namespace ctftest;

namespace {

// Releases the handle on every way out of a test, a failed ASSERT included. Tests declare the
// handle before the containers opened from it, so those are closed first.
struct handle_closer {
  void operator()(ctf_archive_handle *h) const { ctf_arc_release(h); }
};
using handle_ptr = std::unique_ptr<ctf_archive_handle, handle_closer>;

// Builds a container with an integer and one struct whose name tells it apart from others. Despite
// its name, extra_types counts further members of that struct, not types; their long names make
// the container grow.
ctf_ptr writable_with(const char *struct_name, int extra_types = 0) {
  int err;
  ctf_ptr fp(ctf_new_writable(&err));
  ctf_encoding_info e{1, 0, 32};
  ctf_type_id i = ctf_define_integer(fp.get(), 1, "int", &e);
  ctf_type_id s = ctf_define_struct(fp.get(), 1, struct_name);
  ctf_add_member(fp.get(), s, "x", i);
  for (int n = 0; n < extra_types; ++n) {
    std::string name = "a_rather_long_member_name_to_fill_the_string_table_" + std::to_string(n);
    ctf_add_member(fp.get(), s, name.c_str(), i);
  }
  return fp;
}

// Keeps the order of the walk, so that callers can check sorting as well as content. The vector
// travels through arg because a callback passed as a plain function pointer cannot capture it.
std::vector<std::string> member_names(ctf_archive_handle *h) {
  std::vector<std::string> names;
  ctf_archive_each(
      h,
      [](ctf_file *, const char *name, void *arg) {
        static_cast<std::vector<std::string> *>(arg)->push_back(name);
        return 0;
      },
      &names);
  return names;
}

// Files go in as b, a, c and must be listed as a, b, c. Finding struct bee under "b" shows that
// sorting the names did not part them from their containers.
TEST(CtfArchive, NamesSortedMembersByName) {
  testsupport::scratch_dir dir("ctf-arc");
  ctf_ptr b = writable_with("bee"), a = writable_with("ay"), c = writable_with("sea");
  ctf_file *files[] = {b.get(), a.get(), c.get()};
  const char *names[] = {"b", "a", "c"};
  std::string path = dir.file("x.ctfa");
  ASSERT_EQ(ctf_arc_write(path.c_str(), files, 3, names, 4096), 0);
  int err;
  handle_ptr h(ctf_open_path(path.c_str(), nullptr, &err));
  ASSERT_TRUE(h) << err;
  EXPECT_TRUE(ctf_archive_is_archive(h.get()));
  EXPECT_EQ(member_names(h.get()), (std::vector<std::string>{"a", "b", "c"}));
  ctf_ptr got(ctf_arc_open_by_name(h.get(), "b", &err));
  ASSERT_TRUE(got) << err;
  EXPECT_GT(ctf_find_by_name(got.get(), "struct bee"), 0);
  EXPECT_EQ(ctf_archive_of(got.get()), h.get());
  EXPECT_FALSE(ctf_arc_open_by_name(h.get(), "d", &err));
  EXPECT_EQ(err, ECTF_ARNNAME);
  // The same from the hand-made archive of b, a, c.
  handle_ptr m(ctf_open_path((fixture_dir() + "/archive.ctf").c_str(), nullptr, &err));
  ASSERT_TRUE(m) << err;
  EXPECT_EQ(member_names(m.get()), (std::vector<std::string>{"a", "b", "c"}));
  ctf_ptr mb(ctf_arc_open_by_name(m.get(), "b", &err));
  ASSERT_TRUE(mb);
  EXPECT_EQ(ctf_find_by_name(mb.get(), "char"), 2);
}

TEST(CtfArchive, Empty) {
  testsupport::scratch_dir dir("ctf-arc");
  std::string path = dir.file("empty.ctfa");
  ASSERT_EQ(ctf_arc_write(path.c_str(), nullptr, 0, nullptr, 0), 0);
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  // With no members the file is the 40-byte header alone, and the name table's offset points to
  // its end.
  ASSERT_EQ(bytes.size(), 40u);
  EXPECT_EQ(bytes[24], 40);  // the name table's offset
  for (const std::string &p : {path, fixture_dir() + "/archive-empty.ctf"}) {
    int err;
    handle_ptr h(ctf_open_path(p.c_str(), nullptr, &err));
    ASSERT_TRUE(h) << err;
    // A null name asks for the default member, which an empty archive does not have either, so the
    // error is the same as for an unknown name.
    EXPECT_FALSE(ctf_arc_open_by_name(h.get(), nullptr, &err));
    EXPECT_EQ(err, ECTF_ARNNAME);
    EXPECT_FALSE(ctf_arc_open_by_name(h.get(), "x", &err));
    EXPECT_EQ(err, ECTF_ARNNAME);
  }
  EXPECT_STREQ(ctf_error_text(ECTF_ARNNAME), "Name not found in CTF archive");
}

TEST(CtfArchive, ThresholdChoosesCompression) {
  testsupport::scratch_dir dir("ctf-arc");
  // Each extra name has 51 letters and underscores plus its number and terminator, so 40 of them
  // need 2150 bytes, well above the threshold of 500 used below.
  ctf_ptr small = writable_with("s"), big = writable_with("b", 40);
  ASSERT_EQ(ctf_update(small.get()), 0);
  ASSERT_EQ(ctf_update(big.get()), 0);
  ctf_file *files[] = {small.get(), big.get()};
  const char *names[] = {"small", "big"};
  std::string path = dir.file("t.ctfa");
  ASSERT_EQ(ctf_arc_write(path.c_str(), files, 2, names, 500), 0);
  int err;
  handle_ptr h(ctf_open_path(path.c_str(), nullptr, &err));
  ASSERT_TRUE(h);
  std::vector<std::string> flags;
  ctf_archive_each_raw(
      h.get(),
      [](const char *name, const void *data, size_t, void *arg) {
        auto *out = static_cast<std::vector<std::string> *>(arg);
        // Bit 0 of the fourth byte is the container's compression flag. It has to be read from the
        // raw bytes, as an opened container no longer shows how it was stored.
        out->push_back(std::string(name) + "=" +
                       std::to_string(static_cast<const uint8_t *>(data)[3] & 1));
        return 0;
      },
      &flags);
  // The walk follows the sorted names, so big comes first although small was written first.
  EXPECT_EQ(flags, (std::vector<std::string>{"big=1", "small=0"}));
  ctf_ptr b(ctf_arc_open_by_name(h.get(), "big", &err)),
      s(ctf_arc_open_by_name(h.get(), "small", &err));
  ASSERT_TRUE(b && s);
  // Both ways of storing must give back the same types as the containers written.
  EXPECT_EQ(describe(b.get()), describe(big.get()));
  EXPECT_EQ(describe(s.get()), describe(small.get()));
}

// A lone container behaves as an archive with one member called ".ctf", which a null name opens
// too. Only the raw walk refuses it, with a negative errno value rather than an ECTF code.
TEST(CtfArchive, SingleContainerHandle) {
  int err;
  std::vector<uint8_t> bytes = fixture("v4-le-raw.ctf");
  handle_ptr h(ctf_open_memory(bytes.data(), bytes.size(), &err));
  ASSERT_TRUE(h);
  EXPECT_EQ(ctf_archive_each_raw(
                h.get(), [](const char *, const void *, size_t, void *) { return 0; }, nullptr),
            -EINVAL);
  EXPECT_EQ(member_names(h.get()), (std::vector<std::string>{".ctf"}));
  EXPECT_FALSE(ctf_arc_open_by_name(h.get(), "other", &err));
  EXPECT_EQ(err, ECTF_ARNNAME);
  ctf_ptr fp(ctf_arc_open_by_name(h.get(), nullptr, &err));
  ASSERT_TRUE(fp);
  EXPECT_EQ(ctf_find_by_name(fp.get(), "struct foo"), 10);
}

TEST(CtfArchive, ShortAndForeignFiles) {
  testsupport::scratch_dir dir("ctf-arc");
  std::string path = dir.file("three");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before it is opened below.
  std::ofstream(path, std::ios::binary) << "abc";
  int err;
  EXPECT_FALSE(ctf_open_path(path.c_str(), nullptr, &err));
  EXPECT_EQ(err, ECTF_FMT);
  std::ofstream(path, std::ios::binary) << "this is not an object file at all";
  EXPECT_FALSE(ctf_open_path(path.c_str(), nullptr, &err));
  EXPECT_EQ(err, ECTF_FMT);
  EXPECT_FALSE(ctf_open_path(dir.file("missing").c_str(), nullptr, &err));
  // Failures of the system keep their errno value, while unrecognised content gives ECTF_FMT.
  EXPECT_EQ(err, ENOENT);
  // A raw container file is mapped; closing its container unmaps it.
  handle_ptr h(ctf_open_path((fixture_dir() + "/v4-be-z.ctf").c_str(), nullptr, &err));
  ASSERT_TRUE(h) << err;
  EXPECT_FALSE(ctf_archive_is_archive(h.get()));
}

// Each name becomes a test of its own, so a new damaged file needs only an entry here, provided
// that it must fail with ECTF_CORRUPT.
const char *const hostile_archives[] = {
    "bad-arc_count_huge.ctf",        "bad-arc_name_outside.ctf", "bad-arc_name_unterminated.ctf",
    "bad-arc_size_past_file.ctf",    "bad-arc_size_small.ctf",   "bad-arc_member_outside.ctf",
    "bad-arc_containers_offset.ctf", "bad-arc_names_offset.ctf"};

class HostileArchive : public ::testing::TestWithParam<const char *> {};

// The damage must be found when the archive is opened, not later when a member is asked for.
// Memory and file are tried separately because each has its own way in.
TEST_P(HostileArchive, RefusedWhole) {
  std::vector<uint8_t> bytes = fixture(GetParam());
  int err = 0;
  EXPECT_FALSE(ctf_open_memory(bytes.data(), bytes.size(), &err));
  EXPECT_EQ(err, ECTF_CORRUPT);
  // Cleared so that the code left by the first attempt cannot satisfy the second check.
  err = 0;
  EXPECT_FALSE(ctf_open_path((fixture_dir() + "/" + GetParam()).c_str(), nullptr, &err));
  EXPECT_EQ(err, ECTF_CORRUPT);
}

// Test names may hold only letters, digits and underscores, so the file names, with their dashes
// and dots, are converted first.
INSTANTIATE_TEST_SUITE_P(Ctf, HostileArchive, ::testing::ValuesIn(hostile_archives),
                         [](const auto &p) { return testsupport::param_name(p.param); });

// A shortened archive may be refused or may still open; both are accepted. A refusal must set an
// error code, and whatever opens must survive a full walk over its members.
TEST(CtfArchive, EveryTruncation) {
  for (const char *name : {"archive.ctf", "archive-main.ctf", "archive-empty.ctf"}) {
    std::vector<uint8_t> whole = fixture(name);
    for (size_t len = 0; len < whole.size(); ++len) {
      // The copy holds exactly len bytes, so a read past the cut leaves the allocation, where a
      // memory checker can notice it, instead of finding the rest of the archive.
      std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(len));
      int err = 0;
      handle_ptr h(ctf_open_memory(cut.data(), cut.size(), &err));
      if (!h) {
        EXPECT_NE(err, 0) << name << " " << len;
        continue;
      }
      ctf_archive_each(
          h.get(),
          [](ctf_file *fp, const char *, void *) {
            (void)describe(fp);
            return 0;
          },
          nullptr);
    }
  }
}

// A writer that hits the file-size limit fails and leaves no file behind.
TEST(CtfArchive, WriterFailureLeavesNoFile) {
  testsupport::scratch_dir dir("ctf-arc");
  std::string path = dir.file("big.ctfa");
  // The size limit and the ignored signal apply to a whole process, so they are confined to a
  // child and the parent can go on writing files.
  pid_t pid = fork();
  if (pid == 0) {
    // The 800 extra names alone need 43890 bytes, over ten times the limit of 4096.
    ctf_ptr fp = writable_with("big", 800);
    if (ctf_update(fp.get()) != 0) _exit(2);
    ctf_file *files[] = {fp.get()};
    const char *names[] = {"big"};
    struct rlimit rl {
      4096, 4096
    };
    setrlimit(RLIMIT_FSIZE, &rl);
    // By default SIGXFSZ kills the process at the limit. Ignored, it lets the write fail with
    // EFBIG, so the writer gets the chance to clean up.
    signal(SIGXFSZ, SIG_IGN);
    // No container reaches the largest size_t as threshold, so compression cannot shrink the
    // archive below the limit.
    int rc = ctf_arc_write(path.c_str(), files, 1, names, size_t(-1));
    // The sense is turned round: a failed write is the expected result and exits with 0, an
    // unexpected success with 1, and a failed ctf_update above with 2. _exit skips the exit
    // handlers and stdio buffers inherited from the parent.
    _exit(rc != 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  int entries = 0;
  // Looks at the whole directory rather than for big.ctfa, so a leftover under a temporary name is
  // caught as well.
  for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
    ADD_FAILURE() << "left behind: " << e.path();
    ++entries;
  }
  EXPECT_EQ(entries, 0);
}

// An archive written to a FIFO or a device keeps the node: the bytes go
// into it, and no temporary is left beside it.
TEST(CtfArchive, FifoOrDeviceTargetWrittenInPlace) {
  testsupport::scratch_dir dir("ctf-arc");
  ctf_ptr a = writable_with("ay");
  ctf_file *files[] = {a.get()};
  const char *names[] = {"a"};
  // An ordinary file with the same content supplies the bytes that the FIFO must deliver.
  std::string reference = dir.file("ref.ctfa");
  ASSERT_EQ(ctf_arc_write(reference.c_str(), files, 1, names, 4096), 0);
  std::string fifo_path = dir.file("fifo");
  // The reader has to be there before the write, since opening a FIFO for writing normally waits
  // for one.
  testsupport::fifo_reader fifo(fifo_path);
  ASSERT_TRUE(fifo.ok());
  ASSERT_EQ(ctf_arc_write(fifo_path.c_str(), files, 1, names, 4096), 0);
  EXPECT_TRUE(testsupport::is_fifo(fifo_path));
  EXPECT_EQ(fifo.drain(), dir.read("ref.ctfa"));
  std::string null = dir.file("null");
  // Creating a device node usually takes privileges, so this part is left out where that fails.
  if (testsupport::make_null_device(null)) {
    ASSERT_EQ(ctf_arc_write(null.c_str(), files, 1, names, 4096), 0);
    EXPECT_TRUE(testsupport::is_char_device(null));
  }
  size_t entries = 0;
  for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
    static_cast<void>(e);
    ++entries;
  }
  // Expected are ref.ctfa and the FIFO, plus the null device where it could be made; one more
  // entry would be a leftover temporary.
  EXPECT_EQ(entries, testsupport::is_char_device(null) ? 3u : 2u);
}

// An object assembled by our assembler, with a ".ctf" section added by
// our object copier: a container whose data objects and functions follow
// the object's symbol table, or an archive.
TEST(CtfArchive, ObjectFileSection) {
  testsupport::scratch_dir dir("ctf-obj");
  // The object defines one data symbol and one function. The .type lines matter, because they tell
  // the two kinds apart in the symbol table.
  std::ofstream(dir.file("t.s")) << "\t.data\n\t.globl counter\n\t.type counter,#object\n"
                                    "counter:\n\t.word 0\n\t.text\n\t.globl main\n"
                                    "\t.type main,#function\nmain:\n\tretl\n\tnop\n";
  std::string bin = CTF_TEST_BIN;
  auto run = [](const std::string &cmd) { return std::system(cmd.c_str()); };
  ASSERT_EQ(run(bin + "/as -o " + dir.file("t.o") + " " + dir.file("t.s")), 0);
  ASSERT_EQ(run(bin + "/trasp --add-section .ctf=" + fixture_dir() + "/v4-sym.ctf " +
                dir.file("t.o") + " " + dir.file("c.o")),
            0);
  ASSERT_EQ(run(bin + "/trasp --add-section .ctf=" + fixture_dir() + "/archive-main.ctf " +
                dir.file("t.o") + " " + dir.file("a.o")),
            0);
  int err = 0;
  // A valid object without the section gives ECTF_NOCTFDATA, not the ECTF_FMT of a foreign file.
  EXPECT_FALSE(ctf_open_path(dir.file("t.o").c_str(), nullptr, &err));
  EXPECT_EQ(err, ECTF_NOCTFDATA);
  handle_ptr h(ctf_open_path(dir.file("c.o").c_str(), nullptr, &err));
  ASSERT_TRUE(h) << err;
  EXPECT_FALSE(ctf_archive_is_archive(h.get()));
  ctf_ptr fp(ctf_arc_open_by_name(h.get(), nullptr, &err));
  ASSERT_TRUE(fp);
  EXPECT_EQ(ctf_model_of(fp.get()), CTF_MODEL_ILP32);
  std::string found;
  // The symbols are searched for by name, so the test does not depend on the exact indexes the
  // assembler gives them.
  for (unsigned long i = 0; i < 16; ++i) {
    std::string name = ctf_symbol_name_of(fp.get(), i);
    if (name == "counter") {
      EXPECT_EQ(ctf_find_by_symbol(fp.get(), i), 1);
      found += "counter ";
    }
    if (name == "main") {
      ctf_function_info fi;
      ASSERT_EQ(ctf_symbol_function_info(fp.get(), i, &fi), 0);
      EXPECT_EQ(fi.return_type, 1);
      EXPECT_EQ(fi.argc, 0u);
      found += "main ";
    }
  }
  // Shows that both symbols turned up, once each and with counter first; without it the checks
  // inside the loop could be skipped unnoticed.
  EXPECT_EQ(found, "counter main ");
  handle_ptr a(ctf_open_path(dir.file("a.o").c_str(), nullptr, &err));
  ASSERT_TRUE(a) << err;
  EXPECT_TRUE(ctf_archive_is_archive(a.get()));
  // The section may hold a whole archive as well, and its members are listed in byte order, where
  // "." comes before "u".
  EXPECT_EQ(member_names(a.get()), (std::vector<std::string>{".ctf", "unit.c"}));
}

}  // namespace
