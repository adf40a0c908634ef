// The auxiliary vector over a fake target that serves it: parsing, lookup,
// the printed lines of each value format, and "info auxv" with its
// errors, including a failed read that is remembered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/target/auxv.h"
#include "zek/tests/cfi_bytes.h"
#include "zek/tests/test_target.h"
#include "zek/tests/type_test_env.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/session_reset.h"

namespace zektest {
namespace {

// Serves the vector (or fails to) and a little memory for string values.
class auxv_target : public test_layer_with_registers {
 public:
  // A test clears the flag to look like a target with no running program behind it.
  bool supplies_stack() override { return stack; }
  target_xfer_status xfer_partial(target_object object, const char *, zek_byte *readbuf,
                                  const zek_byte *, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override {
    // Only reads are served; a write request arrives with no read buffer.
    if (readbuf == nullptr) return TARGET_XFER_E_IO;
    const std::vector<uint8_t> *bytes = nullptr;
    ULONGEST base = 0;
    if (object == TARGET_OBJECT_AUXV) {
      // Counts readings of the whole vector, not calls: a reader that fetches it in pieces passes
      // offset 0 once. Counting before the fail check makes failed attempts show up too.
      if (offset == 0) ++reads;
      if (fail) return TARGET_XFER_E_IO;
      bytes = &vector;
    } else if (object == TARGET_OBJECT_MEMORY || object == TARGET_OBJECT_STACK_MEMORY) {
      bytes = &memory;
      base = memory_at;
      // Offsets are unsigned, so an address below the base would wrap to a huge number in the
      // subtraction below.
      if (offset < base) return TARGET_XFER_E_IO;
    } else {
      return TARGET_XFER_E_IO;
    }
    ULONGEST at = offset - base;
    if (at >= bytes->size())
      return object == TARGET_OBJECT_AUXV ? TARGET_XFER_END : TARGET_XFER_E_IO;
    // Serves what is left when less than len remains. With the six bytes of leon3 and its end
    // byte, a request for 8 bytes at 0x50000004 gives at = 4 and moves 2.
    ULONGEST n = std::min<ULONGEST>(len, bytes->size() - at);
    std::copy(bytes->begin() + long(at), bytes->begin() + long(at + n), readbuf);
    *xfered_len = n;
    return TARGET_XFER_MOVED;
  }
  std::vector<uint8_t> vector, memory;
  // The same address as the value in the string case of print_cases, so that the string is found
  // there.
  ULONGEST memory_at = 0x50000000;
  bool stack = true, fail = false;
  int reads = 0;
};

// Each pair becomes eight bytes, the type word followed by the value word.
cfi_bytes entries(std::initializer_list<std::pair<uint32_t, uint32_t>> pairs) {
  cfi_bytes b;
  for (auto [type, value] : pairs) {
    put_u32(b, type);
    put_u32(b, value);
  }
  return b;
}

class AuxvTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    // Registered again when another suite has cleared the info list since.
    const char *line = "auxv";
    if (lookup_command_1(&line, &cli_lists.infolist, nullptr, 1) == nullptr)
      initialize_auxv_module();
    set_target_zekarch(arch_.get());
    top_ = std::make_unique<scoped_top_target>(&target_);
    // The cache may hold a vector read for an earlier test, so it is dropped once the new target
    // is in place.
    drop_current_auxv_cache();
  }
  void TearDown() override {
    drop_current_auxv_cache();
    // Takes the target off the stack while target_ still exists.
    top_.reset();
    zek_session_reset();
    TypeTest::TearDown();
  }
  std::string printed(int *count) {
    string_file out;
    *count = print_all_auxv_entries(&out, &target_);
    return out.string();
  }
  // Runs the command's handler directly and returns its output followed by any error text, so one
  // comparison covers both. The lambda is needed for ASSERT_NE, which can be used just in a
  // function returning void.
  std::string info_auxv() {
    out_.clear();
    std::string error = error_of([] {
      const char *line = "auxv";
      cmd_list_element *c = lookup_command_1(&line, &cli_lists.infolist, nullptr, 1);
      ASSERT_NE(c, nullptr);
      c->simple_handler("", 0);
    });
    return out_.string() + error;
  }

  auxv_target target_;
  std::unique_ptr<scoped_top_target> top_;
};

struct print_case {
  const char *name;
  cfi_bytes vector;
  const char *lines;
  int count;
};

// The count includes the end entry when it is printed. The partial case has 14 bytes: one whole
// entry of 8 and 6 left over, which print nothing.
const print_case print_cases[] = {
    {"page size then the end", entries({{6, 4096}, {0, 0}}),
     "6    AT_PAGESZ            System page size               4096\n"
     "0    AT_NULL              End of vector                  0x0\n",
     2},
    {"only the end", entries({{0, 0}}),
     "0    AT_NULL              End of vector                  0x0\n", 1},
    {"no end entry", entries({{9, 0x40001000}}),
     "9    AT_ENTRY             Entry point of program         0x40001000\n", 1},
    {"entries after the end are not printed", entries({{0, 0}, {6, 4096}}),
     "0    AT_NULL              End of vector                  0x0\n", 1},
    {"an unknown type", entries({{27, 5}}),
     "27   ???                                                 0x5\n", 1},
    {"a partial entry ends the list", cat({entries({{11, 1000}}), {0, 0, 0, 6, 0, 0}}),
     "11   AT_UID               Real user ID                   1000\n", 1},
    {"a string value", entries({{15, 0x50000000}}),
     "15   AT_PLATFORM          String identifying platform    0x50000000 \"leon3\"\n", 1},
};

class AuxvPrintTest : public AuxvTest, public ::testing::WithParamInterface<print_case> {};

TEST_P(AuxvPrintTest, Lines) {
  target_.vector = GetParam().vector;
  target_.memory = {'l', 'e', 'o', 'n', '3', 0};
  int count = 0;
  EXPECT_EQ(printed(&count), GetParam().lines);
  EXPECT_EQ(count, GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Vectors, AuxvPrintTest, ::testing::ValuesIn(print_cases),
                         [](const ::testing::TestParamInfo<print_case> &param) {
                           std::string n;
                           // Test names can't contain spaces, so "only the end" becomes
                           // only_the_end. The cast is there because isalnum is undefined for
                           // negative values.
                           for (const char *p = param.param.name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

TEST_F(AuxvTest, FindsTheFirstEntryOfAType) {
  target_.vector = entries({{6, 4096}, {16, 0x1f}, {16, 0x2f}, {0, 0}});
  CORE_ADDR value = 0;
  // Type 16 occurs twice and the first value, 0x1f, is returned.
  EXPECT_EQ(find_auxv_entry(&target_, 16, &value), 1);
  EXPECT_EQ(value, 0x1fu);
  // The result is 0 because the vector ends properly without type 25. Below, 3 stray bytes follow
  // the last whole entry and there is no end entry, so the result is -1.
  EXPECT_EQ(find_auxv_entry(&target_, 25, &value), 0);
  drop_current_auxv_cache();
  target_.vector = cat({entries({{6, 4096}}), {1, 2, 3}});
  EXPECT_EQ(find_auxv_entry(&target_, 25, &value), -1);
  // The first two searches share one cached reading; the drop forces the second.
  EXPECT_EQ(target_.reads, 2);
}

TEST_F(AuxvTest, InfoAuxvAndItsErrors) {
  target_.vector = entries({{6, 4096}, {0, 0}});
  EXPECT_EQ(info_auxv(),
            "6    AT_PAGESZ            System page size               4096\n"
            "0    AT_NULL              End of vector                  0x0\n");
  drop_current_auxv_cache();
  // Four bytes are half an entry, so the read succeeds but yields nothing to print.
  target_.vector = {0, 0, 0, 6};
  EXPECT_EQ(info_auxv(), "Auxiliary vector is empty.");
  drop_current_auxv_cache();
  target_.fail = true;
  // The count is saved because the earlier parts of this test have already read the vector.
  int reads = target_.reads;
  EXPECT_EQ(info_auxv(), "No auxiliary vector found, or failed reading it.");
  // The failure is remembered: no second read.
  EXPECT_EQ(info_auxv(), "No auxiliary vector found, or failed reading it.");
  EXPECT_EQ(target_.reads, reads + 1);
  // The failed read is still remembered at this point, yet the message changes, so the check for a
  // running program comes before the cached result.
  target_.stack = false;
  EXPECT_EQ(info_auxv(), "The program has no auxiliary information now.");
}

}  // namespace
}  // namespace zektest
