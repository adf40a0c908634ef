// The load command over a fake process target: each loadable section's
// line as it starts, the bytes written at the load address (plus an
// offset), the entry address in the pc, the argument errors, and the
// transfer-rate line for the console and the machine interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "zek/arch/regcache.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/symfile_load.h"
#include "zek/target/memory_load.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/top/top.h"

namespace zektest {
namespace {

// Each test writes an ELF image into a scratch directory, types a load command through
// execute_command and compares three results: the text in out_, the map of written bytes and the
// pc. The command reaches the target's load, which hands over to load_by_memory_writes, and that
// comes back to the same target through xfer_partial. Output travels through the global
// current_uiout, which the fixture points at its own builder and must detach again before the
// builder dies. The last test skips the command and calls the rate printer with fixed byte counts
// and times.
constexpr int sparc_pc_regnum = 68;

// A process target that loads by memory writes and keeps every byte
// written, taking at most three bytes a call.
class loading_target : public register_target {
 public:
  target_xfer_status xfer_partial(target_object object, const char *annex, uint8_t *readbuf,
                                  const uint8_t *writebuf, uint64_t offset, uint64_t len,
                                  uint64_t *xfered_len) override {
    // Reads fall through to the base class, so the map holds writes alone and an empty map means
    // that nothing was written.
    if (!writebuf)
      return register_target::xfer_partial(object, annex, readbuf, writebuf, offset, len,
                                           xfered_len);
    // The short count goes back through xfered_len, so the caller has to loop and advance: eight
    // bytes arrive as 3, 3 and 2. A loader that took one successful call as the whole section
    // would leave gaps in the map.
    uint64_t n = std::min<uint64_t>(len, 3);
    // Keys are target addresses, and a second write to an address replaces the first, so the map
    // shows final contents and not how often a byte was sent.
    for (uint64_t i = 0; i < n; ++i) written[offset + i] = writebuf[i];
    *xfered_len = n;
    return TARGET_XFER_OK;
  }
  void load(const char *args, int from_tty) override { load_by_memory_writes(args, from_tty); }
  // The ordering by address matters: the offset test reads the lowest and highest written address
  // from the two ends.
  std::map<uint64_t, uint8_t> written;
};

// An executable: .text (8 bytes at 0x40000000), .data (4 bytes at
// 0x40001000), an empty loadable section and .bss; entry 0x40000004.
std::string program_image() {
  testsupport::ElfBuilder b(true, 2, 2);
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;
  text.addr = 0x40000000;
  text.data = {1, 2, 3, 4, 5, 6, 7, 8};
  b.add_section(text);
  testsupport::ElfSectionDesc data;
  data.name = ".data";
  data.flags = 3;
  data.addr = 0x40001000;
  data.data = {0xa, 0xb, 0xc, 0xd};
  b.add_section(data);
  // No data is set, so this section has size zero. The expected output has no line for it.
  testsupport::ElfSectionDesc empty;
  empty.name = ".empty";
  empty.flags = 3;
  empty.addr = 0x40001004;
  b.add_section(empty);
  testsupport::ElfSectionDesc bss;
  bss.name = ".bss";
  bss.type = 8;
  bss.flags = 3;
  bss.addr = 0x40001008;
  // The section has a size but no bytes in the image, so there is nothing to send. The expected
  // load size is therefore 8 + 4 = 12, without these 0x100.
  bss.nobits_size = 0x100;
  b.add_section(bss);
  // The entry lies four bytes into .text, so a pc taken from the start of the first section would
  // fail the checks.
  b.set_entry(0x40000004);
  return b.build().as_string();
}

// Prints exactly as the console builder does and differs in one answer, so a change in the rate
// line can come only from the machine-interface branch.
class mi_like_out : public cli_ui_out {
 public:
  using cli_ui_out::cli_ui_out;

 protected:
  bool do_is_mi_like_p() const override { return true; }
};

class LoadTest : public TypeTest {
 protected:
  // The base fixture goes first because the frames need arch_. The pc is zeroed before each test,
  // so a correct value afterwards must come from the load.
  void SetUp() override {
    TypeTest::SetUp();
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    _initialize_load();
    frames_ = std::make_unique<scoped_fake_frames>(arch_.get(), &target_, &no_levels_);
    target_.set(sparc_pc_regnum, 0);
    prog_ = dir_.write("prog", program_image());
  }
  void TearDown() override {
    // The frames hold pointers to arch_ and target_, so they go before the base class tears down.
    frames_.reset();
    clear_command_list(&cli_lists.cmdlist);
    // The program space outlives the test, and a name left here would turn the expected "No
    // executable file specified" into a real load.
    current_program_space()->exec_filename.clear();
    // builder_ is destroyed after this method, so the global must let go of it now or it would
    // dangle.
    current_uiout = nullptr;
    TypeTest::TearDown();
  }

  // What the command printed up to the transfer rate, whose time varies,
  // or "error: " and the message.
  std::string run(const std::string &line) {
    out_.clear();
    try {
      execute_command(line.c_str(), 0);
    } catch (const zek_exception &ex) {
      // Text printed before the error stays in front of it, so an expected string that starts with
      // "error: " also shows that nothing was printed first.
      return out_.string() + "error: " + ex.what();
    }
    std::string text = out_.string();
    size_t rate = text.find("Transfer rate: ");
    // Only the returned copy is cut; out_ keeps the whole text for tests that look at the rate.
    // The "(no rate)" suffix makes a missing rate line fail the comparison.
    return rate == std::string::npos ? text + "(no rate)" : text.substr(0, rate);
  }
  // Puts the raw register together with the most significant byte first: 40 00 00 04 becomes
  // 0x40000004.
  uint32_t pc() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | target_.raw[sparc_pc_regnum][i];
    return v;
  }

  loading_target target_;
  fake_stack no_levels_;
  std::unique_ptr<scoped_fake_frames> frames_;
  std::unique_ptr<cli_ui_out> builder_;
  testsupport::scratch_dir dir_{"zek-load"};
  std::string prog_;
};

TEST_F(LoadTest, WritesEveryLoadableSectionAndSetsThePc) {
  EXPECT_EQ(run("load " + prog_),
            "Loading section .text, size 0x8 lma 0x40000000\n"
            "Loading section .data, size 0x4 lma 0x40001000\n"
            "Start address 0x40000004, load size 12\n");
  // Whole maps are compared, so a stray byte, say at the .bss address, fails as surely as a
  // missing one.
  std::map<uint64_t, uint8_t> want;
  for (int i = 0; i < 8; ++i) want[0x40000000 + i] = static_cast<uint8_t>(i + 1);
  for (int i = 0; i < 4; ++i) want[0x40001000 + i] = static_cast<uint8_t>(0xa + i);
  EXPECT_EQ(target_.written, want);
  EXPECT_EQ(pc(), 0x40000004u);
  // Twelve bytes in writes of at most three a section: 3 + 3 + 2 and 3 + 1.
  EXPECT_NE(out_.string().find(", 2 bytes/write.\n"), std::string::npos) << out_.string();
}

TEST_F(LoadTest, AnOffsetMovesTheSectionsButNotTheEntry) {
  EXPECT_EQ(run("load " + prog_ + " 0x1000"),
            "Loading section .text, size 0x8 lma 0x40001000\n"
            "Loading section .data, size 0x4 lma 0x40002000\n"
            "Start address 0x40000004, load size 12\n");
  EXPECT_EQ(target_.written.begin()->first, 0x40001000u);
  // The last .data byte is 0x40001000 + 3, and the offset 0x1000 takes it to 0x40002003.
  EXPECT_EQ(target_.written.rbegin()->first, 0x40002003u);
  EXPECT_EQ(pc(), 0x40000004u);
}

TEST_F(LoadTest, WithoutArgumentsTheExecutableIsLoadedEvenWithASpaceInItsName) {
  // A space separates parameters on a typed line, so this passes only if the default name is used
  // whole and not split like typed text.
  current_program_space()->exec_filename = dir_.write("my prog", program_image());
  EXPECT_EQ(run("load"),
            "Loading section .text, size 0x8 lma 0x40000000\n"
            "Loading section .data, size 0x4 lma 0x40001000\n"
            "Start address 0x40000004, load size 12\n");
}

TEST_F(LoadTest, ArgumentErrors) {
  std::string text = dir_.write("text", "not an object\n");
  const struct {
    std::string line, want;
  } cases[] = {
      {"load " + prog_ + " zz", "error: Invalid download offset:zz."},
      {"load " + prog_ + " 1 2", "error: Too many parameters."},
      {"load " + dir_.path() + "/nosuch",
       "error: " + dir_.path() + "/nosuch: No such file or directory."},
      {"load " + text, "error: \"" + text + "\" is not an object file: file format not recognized"},
      {"load", "error: No executable file specified.\nUse the \"file\" or \"exec-file\" command."},
  };
  for (const auto &c : cases) EXPECT_EQ(run(c.line), c.want) << c.line;
  // Checked after all the cases: each error came before the first write.
  EXPECT_TRUE(target_.written.empty());
  // The direct call bypasses the command's fallback to the executable name and reaches the
  // loader's own check, which has a different message.
  EXPECT_EQ(error_of([] { load_by_memory_writes(nullptr, 0); }),
            "Argument required (file to load).");
}

TEST_F(LoadTest, TransferRates) {
  // Zero writes drops the bytes/write part, and a time of -1 gives the "<1 sec" form in bits: 12 *
  // 8 = 96. The 1023 and 1024 rows sit on either side of the switch to KB. For the machine
  // interface 2048 bytes in one second are 2048 * 8 = 16384 bits.
  const struct {
    uint64_t bytes, writes;
    int64_t ms;
    bool mi;
    const char *want;
  } cases[] = {
      {2048, 0, 1000, false, "Transfer rate: 2 KB/sec.\n"},
      {2048, 0, 1000, true, "Transfer rate: 16384 bits/sec.\n"},
      {1024, 0, 1000, false, "Transfer rate: 1 KB/sec.\n"},
      {1023, 0, 1000, false, "Transfer rate: 1023 bytes/sec.\n"},
      {1023, 3, 1000, false, "Transfer rate: 1023 bytes/sec, 341 bytes/write.\n"},
      {12, 4, -1, false, "Transfer rate: 96 bits in <1 sec, 3 bytes/write.\n"},
  };
  for (const auto &c : cases) {
    out_.clear();
    mi_like_out mi(&out_);
    if (c.mi) current_uiout = &mi;
    print_transfer_performance(c.bytes, c.writes, c.ms);
    // Restored before the check and before mi goes out of scope, so the global does not point at a
    // dead object in the next round.
    current_uiout = builder_.get();
    EXPECT_EQ(out_.string(), c.want) << c.bytes << " " << c.ms;
  }
}

}  // namespace
}  // namespace zektest
