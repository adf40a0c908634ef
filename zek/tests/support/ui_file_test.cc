// Output streams: escape stripping, styling decisions, tee order and
// ownership, flushing of standard output before errors.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/scratch_dir.h"
#include "zek/support/ui_file.h"
#include "zek/tests/zek_test_env.h"

namespace {

using zektest::UiTest;

// Returns an empty string when the file cannot be opened, so a missing file compares equal to an
// empty one.
std::string file_text(const std::string &path) {
  std::string text;
  if (FILE *f = std::fopen(path.c_str(), "rb")) {
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    std::fclose(f);
  }
  return text;
}

struct EscapeCase {
  const char *name;
  const char *in;
  const char *out;
};

TEST(NoTerminalEscapeFile, StripsOnlyStyleSequences) {
  // Only a sequence ending in "m" is dropped. The erase sequence ending in "J" and an escape with
  // nothing after it pass through unchanged.
  const EscapeCase cases[] = {
      {"styles", "a\033[1;31mb\033[mc", "abc"},
      {"other control", "x\033[2Jy", "x\033[2Jy"},
      {"lone escape at end", "z\033", "z\033"},
      {"plain", "plain", "plain"},
  };
  testsupport::scratch_dir dir;
  for (const auto &c : cases) {
    std::string path = dir.file(c.name);
    {
      // The stream lives in an inner block, so it is destroyed and its buffered text written out
      // before file_text opens the same path.
      no_terminal_escape_file f;
      ASSERT_TRUE(f.open_path(path.c_str(), "w"));
      f.write_string(c.in);
    }
    EXPECT_EQ(file_text(path), c.out) << c.name;
    {
      // Mode "w" empties the file left by the string pass, so the second comparison sees only what
      // write_bytes produced.
      no_terminal_escape_file f;
      ASSERT_TRUE(f.open_path(path.c_str(), "w"));
      f.write_bytes(c.in, static_cast<long>(std::strlen(c.in)));
    }
    EXPECT_EQ(file_text(path), c.out) << c.name << " (bytes)";
  }
}

struct TermCase {
  const char *name;
  const char *term;  // null: unset
  bool allows;
};

TEST(TermAllowsStyling, ByTermValue) {
  // Only an unset TERM and exactly "dumb" refuse styling. An empty value counts as set, and
  // "dumber" shows that the whole word is compared, not a prefix.
  const TermCase cases[] = {
      {"unset", nullptr, false},  {"dumb", "dumb", false},  {"empty", "", true},
      {"dumber", "dumber", true}, {"xterm", "xterm", true},
  };
  const char *saved = std::getenv("TERM");
  // The value is copied because the pointer from getenv may go stale once setenv or unsetenv
  // changes the variable.
  std::string keep = saved ? saved : "";
  for (const auto &c : cases) {
    if (c.term)
      setenv("TERM", c.term, 1);
    else
      unsetenv("TERM");
    EXPECT_EQ(term_allows_styling(), c.allows) << c.name;
  }
  // The environment belongs to the whole process, so later tests would otherwise run with the last
  // case's TERM.
  if (saved)
    setenv("TERM", keep.c_str(), 1);
  else
    unsetenv("TERM");
}

// Records the order of operations on it.
class recording_file : public ui_file {
 public:
  recording_file(std::string *log, const char *name, bool *deleted = nullptr)
      : m_log(log), m_name(name), m_deleted(deleted) {}
  // Reports destruction through a flag that belongs to the test, which can still be read once the
  // object is gone.
  ~recording_file() override {
    if (m_deleted) *m_deleted = true;
  }
  void write_bytes(const char *buf, long length) override {
    *m_log += m_name + ":" + std::string(buf, static_cast<size_t>(length)) + ";";
  }
  void flush_output() override { *m_log += m_name + ":flush;"; }

 private:
  // Borrowed, and shared by both recorders so that one string shows their relative order. It must
  // outlive them.
  std::string *m_log;
  std::string m_name;
  bool *m_deleted;
};

TEST(TeeFile, FirstThenSecondAndOwnsOnlySecond) {
  std::string log;
  bool first_deleted = false, second_deleted = false;
  {
    recording_file first(&log, "1", &first_deleted);
    {
      // The tee takes the first stream as a plain pointer and the second as a unique_ptr. Leaving
      // this block destroys the tee while the first stream is still in scope, so the two flags
      // tell borrowing from owning.
      tee_file tee(&first, std::make_unique<recording_file>(&log, "2", &second_deleted));
      tee.write_string("x");
      tee.flush_output();
    }
    EXPECT_TRUE(second_deleted);
    EXPECT_FALSE(first_deleted);
  }
  // Each operation reaches both streams before the next one starts: the write goes to 1 and then
  // 2, and so does the flush.
  EXPECT_EQ(log, "1:x;2:x;1:flush;2:flush;");
}

TEST(StringFile, NotReadableAndStylesOnlyAsTerminal) {
  string_file plain;
  EXPECT_FALSE(plain.acts_as_terminal());
  EXPECT_FALSE(plain.supports_style_escapes());
  plain.write_string("ab");
  EXPECT_EQ(plain.string(), "ab");
  plain.clear();
  EXPECT_TRUE(plain.empty());
}

TEST_F(UiTest, StringFileReadIsInternalError) {
  string_file s;
  char buf[4];
  // An internal error reaches the caller as a quit exception with a general text. The detail goes
  // to the error stream, which is why both are checked.
  try {
    s.read(buf, 4);
    FAIL();
  } catch (const zek_exception_quit &e) {
    EXPECT_STREQ(e.what(), "Command aborted.");
  }
  // The expected text holds the whole signature, so changing the parameter or return types of
  // string_file::read changes this message.
  EXPECT_NE(err_.string().find("virtual long int string_file::read(char*, long int): a "
                               "string_file is not readable"),
            std::string::npos);
}

TEST_F(UiTest, StdioStylesOnlyForCurrentStdout) {
  // A terminal stream that is not the current standard output never styles.
  testsupport::scratch_dir dir;
  stdio_file f;
  ASSERT_TRUE(f.open_path(dir.file("x").c_str(), "w"));
  EXPECT_FALSE(f.supports_style_escapes());
}

TEST_F(UiTest, StderrFileFlushesStdoutFirst) {
  testsupport::scratch_dir dir;
  std::string path = dir.file("both");
  FILE *shared = std::fopen(path.c_str(), "w");
  ASSERT_NE(shared, nullptr);
  stdio_file out(shared);
  // The error stream finds the stream to flush through the console, so the local one has to be
  // installed there first.
  console_->m_zek_stdout = &out;
  // Separate FILE on the same file: only a flush makes "out" land first.
  FILE *second = std::fopen(path.c_str(), "a");
  stderr_file err(second);
  out.write_string("out ");
  // "out " is still in the buffer of the shared FILE at this point. Writing to err pushes it to
  // the file, and the second FILE, opened for appending, then adds "err" behind it. Without that
  // flush the file would hold only "err" when it is read.
  err.write_string("err");
  std::fflush(second);
  EXPECT_EQ(file_text(path), "out err");
  std::fclose(second);
  std::fclose(shared);
  // The local stream dies with this test, so the console must stop pointing at it.
  console_->m_zek_stdout = &out_;
}

}  // namespace

namespace {

TEST(StdioFile, ReadWaitsThenReads) {
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  FILE *in = fdopen(p[0], "r");
  ASSERT_NE(in, nullptr);
  stdio_file f(in, true);
  ASSERT_EQ(write(p[1], "xy", 2), 2);
  char buf[8];
  // The buffer has room for eight bytes but the pipe holds two and its write end is still open.
  // The read has to return what is there instead of waiting for more.
  EXPECT_EQ(f.read(buf, sizeof buf), 2);
  // With the last write end closed an empty pipe reads as end of file. Left open, the next read
  // would block.
  close(p[1]);
  EXPECT_EQ(f.read(buf, sizeof buf), 0);  // end of file
}

}  // namespace

namespace {

// The stream keeps its "is this a terminal?" answer, but a stream pointed
// at another file, even one on the same descriptor number, is asked again.
TEST(StdioFile, TerminalAnswerFollowsTheStream) {
  // A pseudo-terminal gives a real terminal device even when the tests run without one. O_NOCTTY
  // keeps it from becoming the controlling terminal of the process.
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  // The other side can be opened by name only after both grantpt and unlockpt have succeeded on
  // the master.
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  testsupport::scratch_dir dir;
  stdio_file f;
  ASSERT_TRUE(f.open_path(dir.file("plain").c_str(), "w"));
  // Used only in the failure message below. The test does not demand that the number is reused.
  int plain_fd = f.fd();
  EXPECT_FALSE(f.is_terminal());
  EXPECT_FALSE(f.is_terminal());
  // Reopening closes the plain file first, so the terminal usually gets
  // the same descriptor number.
  ASSERT_TRUE(f.open_path(ptsname(master), "w"));
  EXPECT_TRUE(f.is_terminal()) << "descriptor " << f.fd() << " after " << plain_fd;
  // Both streams stay open together here, so their descriptors differ and set_stream alone has to
  // drop the earlier answer.
  FILE *tty = std::fopen(ptsname(master), "w");
  FILE *plain = std::fopen(dir.file("plain").c_str(), "r");
  ASSERT_NE(tty, nullptr);
  ASSERT_NE(plain, nullptr);
  stdio_file g;
  g.set_stream(tty);
  EXPECT_TRUE(g.is_terminal());
  g.set_stream(plain);
  EXPECT_FALSE(g.is_terminal());
  // Without a stream the answer is false. It also leaves g with no pointer to the two streams
  // closed next.
  g.set_stream(nullptr);
  EXPECT_FALSE(g.is_terminal());
  std::fclose(plain);
  std::fclose(tty);
  close(master);
}

}  // namespace
