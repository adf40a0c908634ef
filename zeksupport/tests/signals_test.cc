// Signal table look-ups, the host mapping and File-I/O conversions.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "tests/support/scratch_dir.h"
#include "zeksupport/fileio.h"
#include "zeksupport/signals.h"
#include "zeksupport/signals_table.h"
#include "zeksupport/tests/test_handlers.h"

namespace {

using zekstest::ProblemTest;
using zekstest::raised;

// Pins down the signal numbering and the conversions built on it. A signal's number is its row in
// the table, so rows are checked by index and the name and host look-ups are checked against the
// same numbers. The File-I/O tests convert host errno values, open flags, modes and stat records.
// Tests that can raise an internal error or a warning use ProblemTest, which throws the first and
// records the second.
TEST(SignalTable, RuleRowsAndSingles) {
  EXPECT_STREQ(zek_signal_table[45].name, "SIG33");
  // Real-time signals 33 to 63 run from row 45, so 63 is at 45 + 30 = 75. Signals 32 and 64 sit
  // apart at 77 and 78, and 127 follows at 78 + 63 = 141.
  EXPECT_STREQ(zek_signal_table[75].description, "Real-time event 63");
  EXPECT_STREQ(zek_signal_table[77].symbol, "ZEK_SIGNAL_REALTIME_32");
  EXPECT_STREQ(zek_signal_table[78].name, "SIG64");
  EXPECT_STREQ(zek_signal_table[141].name, "SIG127");
  EXPECT_STREQ(zek_signal_table[142].name, "SIGINFO");
  EXPECT_STREQ(zek_signal_table[150].name, "EXC_BREAKPOINT");
  EXPECT_STREQ(zek_signal_table[152].description, "ZEK_SIGNAL_LAST");
}

struct ByNameCase {
  const char *name;
  int number;
};

TEST(SignalByName, Table) {
  // A name that matches no row gives 143. The match is case-sensitive, so "sigtrap" misses.
  const ByNameCase cases[] = {{"SIGTRAP", 5},   {"SIGLIBRT", 151}, {"sigtrap", 143},
                              {"SIGNOPE", 143}, {"0", 143},        {"SIG33", 45}};
  for (const auto &c : cases) EXPECT_EQ(zek_signal_by_name(c.name), c.number) << c.name;
}

TEST_F(ProblemTest, NamesDescriptionsAndSymbols) {
  EXPECT_STREQ(zek_signal_name(ZEK_SIGNAL_UNKNOWN), "?");
  EXPECT_STREQ(zek_signal_name(static_cast<zek_signal>(200)), "?");
  EXPECT_STREQ(zek_signal_description(static_cast<zek_signal>(200)), "Unknown signal");
  EXPECT_STREQ(zek_signal_to_symbol_string(ZEK_SIGNAL_SEGV), "ZEK_SIGNAL_SEGV");
  // 153 is one past the last row. The symbol look-up raises an internal error here, where the name
  // and description look-ups return a fallback text.
  EXPECT_NE(raised([] {
              zek_signal_to_symbol_string(static_cast<zek_signal>(153));
            }).find("(int) sig >= ZEK_SIGNAL_FIRST && (int) sig <= ZEK_SIGNAL_LAST"),
            std::string::npos);
}

TEST_F(ProblemTest, HostMapping) {
  EXPECT_EQ(zek_signal_from_host(SIGUSR1), ZEK_SIGNAL_USR1);
  EXPECT_EQ(zek_signal_to_host(ZEK_SIGNAL_USR1), SIGUSR1);
  EXPECT_EQ(zek_signal_from_host(SIGIO), ZEK_SIGNAL_IO);
  // SIGIO and SIGPOLL are one number on Linux, so two table signals lead to SIGIO, which comes
  // back as ZEK_SIGNAL_IO.
  EXPECT_EQ(zek_signal_to_host(ZEK_SIGNAL_POLL), SIGIO);
  EXPECT_EQ(zek_signal_from_host(32), ZEK_SIGNAL_REALTIME_32);
  // Host signal 40 is seven past 33, so it lands on 45 + 7 = 52.
  EXPECT_EQ(zek_signal_from_host(40), 52);
  EXPECT_EQ(zek_signal_from_host(64), ZEK_SIGNAL_REALTIME_64);
  EXPECT_EQ(zek_signal_from_host(SIGSTKFLT), ZEK_SIGNAL_UNKNOWN);
  EXPECT_EQ(zek_signal_to_host(static_cast<zek_signal>(52)), 40);
  EXPECT_TRUE(zek_signal_has_host_equivalent(ZEK_SIGNAL_0));
  EXPECT_FALSE(zek_signal_has_host_equivalent(static_cast<zek_signal>(79)));
  EXPECT_EQ(zek_signal_to_host(ZEK_SIGNAL_EMT), 0);
  EXPECT_EQ(zekstest::warnings_seen(), "Signal SIGEMT does not exist on this system.\n");
  // The recorder appends, so the first warning must go before the next one is compared as the
  // whole text.
  zekstest::warnings_seen().clear();
  zek_signal_to_host(ZEK_SIGNAL_UNKNOWN);
  EXPECT_EQ(zekstest::warnings_seen(), "Signal ? does not exist on this system.\n");
}

TEST(FileIo, ErrnoTable) {
  EXPECT_EQ(host_errno_to_fileio(ENAMETOOLONG), 91);
  EXPECT_EQ(host_errno_to_fileio(ENOSYS), 88);
  // An errno with no File-I/O counterpart becomes 9999, and so does the unknown number 1000 below.
  EXPECT_EQ(host_errno_to_fileio(EAGAIN), 9999);
  EXPECT_EQ(host_errno_to_fileio(ENOENT), 2);
  EXPECT_EQ(host_errno_to_fileio(1000), 9999);
}

TEST(FileIo, OpenFlagsAndModes) {
  int flags = -1;
  EXPECT_EQ(fileio_open_flags_to_host(FILEIO_O_CREAT | FILEIO_O_WRONLY, &flags), 0);
  EXPECT_EQ(flags, O_CREAT | O_WRONLY);
  EXPECT_EQ(fileio_open_flags_to_host(0x10, &flags), -1);
  EXPECT_EQ(fileio_open_flags_to_host(0, &flags), 0);
  EXPECT_EQ(flags, O_RDONLY);
  mode_t mode = 0;
  EXPECT_EQ(fileio_mode_to_host(FILEIO_S_IFREG | 0644, &mode), 0);
  EXPECT_EQ(mode, S_IFREG | 0644);
  EXPECT_EQ(fileio_mode_to_host(FILEIO_S_IFCHR | 0644, &mode), -1);
}

// Reads n bytes, most significant first: 01 02 gives 0x0102. With n above 8 the leading bytes
// would be shifted out.
uint64_t be(const uint8_t *p, int n) {
  uint64_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | p[i];
  return v;
}

TEST(FileIo, StatRecord) {
  testsupport::scratch_dir dir;
  std::string target = dir.file("t");
  std::string link = dir.file("l");
  FILE *f = std::fopen(target.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  struct stat st;
  // lstat describes the link itself; stat would follow it to the regular file.
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  fileio_stat fst;
  host_stat_to_fileio(&st, &fst);
  EXPECT_EQ(be(fst.fst_mode, 4), st.st_mode & 0777u);  // a link: type bits 0

  struct stat big = {};
  big.st_mode = S_IFREG | 0600;
  big.st_size = 5LL << 30;
  // This needs 33 bits but the record's field has four bytes, so the leading 1 is dropped. The
  // size above also exceeds 32 bits, but its field has eight bytes.
  big.st_ino = 0x123456789ULL;
  host_stat_to_fileio(&big, &fst);
  EXPECT_EQ(be(fst.fst_size, 8), 5ULL << 30);
  EXPECT_EQ(be(fst.fst_mode, 4), 0100600u);
  EXPECT_EQ(be(fst.fst_ino, 4), 0x23456789u);
}

}  // namespace
