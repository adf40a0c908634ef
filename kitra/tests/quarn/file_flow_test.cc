// The checked file reader, the inflater and the dynamic tag names, run on
// images held in memory.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "libtools/tool_base.h"
#include "quarn/quarn.h"
#include "tests/support/param_name.h"

namespace {

class QuarnState : public ::testing::Test {
 protected:
  void SetUp() override {
    program_name = "quarn";
    discard_output = true;
    fs = file_state{};
    fs.image = image;
    fs.file_size = image.size();
  }
  void TearDown() override {
    fs = file_state{};
    discard_output = false;
  }
  std::vector<uint8_t> image = std::vector<uint8_t>(64, 0xab);
};

struct ReadCase {
  const char *name;
  uint64_t offset, size, count;
  bool ok;
};

class ReadFileData : public QuarnState, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadFileData, ChecksBeforeReading) {
  const ReadCase &c = GetParam();
  std::span<const uint8_t> out;
  EXPECT_EQ(read_file_data(c.offset, c.size, c.count, "test", out), c.ok);
  if (c.ok) {
    EXPECT_EQ(out.size(), c.size * c.count);
  } else {
    EXPECT_TRUE(out.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFileData,
    ::testing::Values(ReadCase{"whole", 0, 1, 64, true}, ReadCase{"tail", 60, 4, 1, true},
                      ReadCase{"one_past", 61, 4, 1, false}, ReadCase{"count_zero", 0, 4, 0, false},
                      // 2^33 x 2^31 wraps to 0 in 64 bits: the product must not be trusted.
                      ReadCase{"product_wraps", 0, uint64_t{1} << 33, uint64_t{1} << 31, false},
                      ReadCase{"product_wraps_small", 0, 0x100000001, 0xffffffff00000001, false},
                      ReadCase{"offset_wraps", UINT64_MAX - 1, 4, 1, false}),
    [](const ::testing::TestParamInfo<ReadCase> &param) { return std::string(param.param.name); });

std::vector<uint8_t> deflated(const std::string &text) {
  uLongf size = compressBound(text.size());
  std::vector<uint8_t> out(size);
  compress(out.data(), &size, reinterpret_cast<const Bytef *>(text.data()), text.size());
  out.resize(size);
  return out;
}

TEST(Decompress, TwoStreamsFillOneOutput) {
  std::vector<uint8_t> stream = deflated("first half, ");
  std::vector<uint8_t> second = deflated("second half");
  stream.insert(stream.end(), second.begin(), second.end());
  std::vector<uint8_t> out;
  ASSERT_TRUE(decompress_section_data(stream, 23, out));
  EXPECT_EQ(std::string(out.begin(), out.end()), "first half, second half");
}

TEST(Decompress, ShortOrLongOutputFails) {
  std::vector<uint8_t> stream = deflated("twelve bytes");
  std::vector<uint8_t> out;
  EXPECT_FALSE(decompress_section_data(stream, 13, out));
  EXPECT_FALSE(decompress_section_data(stream, 11, out));
  EXPECT_TRUE(out.empty());
}

TEST(Decompress, HugeClaimedSizeIsRefusedWithoutAllocating) {
  std::vector<uint8_t> stream = deflated("x");
  std::vector<uint8_t> out;
  EXPECT_FALSE(decompress_section_data(stream, uint64_t{1} << 40, out));
}

TEST(Decompress, GarbageFails) {
  std::vector<uint8_t> stream(16, 0x55);
  std::vector<uint8_t> out;
  EXPECT_FALSE(decompress_section_data(stream, 16, out));
}

struct TagCase {
  unsigned machine;
  uint64_t tag;
  const char *name;
};

class DynamicTagName : public ::testing::TestWithParam<TagCase> {};

TEST_P(DynamicTagName, ByMachine) {
  const TagCase &c = GetParam();
  fs = file_state{};
  fs.file_header.e_machine = static_cast<uint16_t>(c.machine);
  EXPECT_STREQ(dynamic_tag_name(c.tag), c.name);
  fs = file_state{};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DynamicTagName,
    ::testing::Values(TagCase{2, 1, "NEEDED"}, TagCase{2, 31, "<unknown>: 1f"},
                      TagCase{2, 0x70000001, "Processor Specific: 70000001"},
                      TagCase{43, 0x70000001, "SPARC_REGISTER"},
                      TagCase{50, 0x6000000e, "Operating System specific: 6000000e"},
                      TagCase{50, 0x70000000, "IA_64_PLT_RESERVE"}, TagCase{15, 0x60000014, "PLT"},
                      TagCase{20, 0x70000000, "PPC_GOT"}, TagCase{21, 0x70000000, "PPC64_GLINK"},
                      TagCase{140, 0x70000000, "C6000_DSBT_BASE"},
                      TagCase{0x9026, 0x70000000, "ALPHA_PLTRO"},
                      TagCase{8, 0x70000005, "MIPS_FLAGS"},
                      TagCase{2, 0xffffffff80000000, "<unknown>: ffffffff80000000"}),
    [](const ::testing::TestParamInfo<TagCase> &param) {
      return "m" + std::to_string(param.param.machine) + "_" + std::to_string(param.param.tag);
    });

TEST(DynamicTagNames, GenericTableSortedAndUnique) {
  std::span<const tag_name_entry> tags = generic_dynamic_tags();
  for (size_t i = 1; i < tags.size(); ++i) EXPECT_LT(tags[i - 1].tag, tags[i].tag) << tags[i].name;
}

}  // namespace
