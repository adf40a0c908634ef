// What a selected trace frame holds: the document's blocks and variables,
// refused documents, the collected parts of a range, and the record asked
// of the target once per selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "zek/support/session_reset.h"
#include "zek/target/target.h"
#include "zek/target/traceframe_info.h"
#include "zek/tests/test_target.h"
#include "zek/tests/zek_test_env.h"
#include "zek/tracepoint/trace_run.h"

namespace {

using zektest::UiTest;

TEST(TraceframeInfoDocument, BlocksAndVariables) {
  std::unique_ptr<traceframe_contents> info = parse_traceframe_info_xml(
      "<traceframe-info><memory start=\"0x1000\" length=\"16\"/><tvar id=\"3\"/>"
      "<memory start=\"0x2000\" length=\"0x4\"/></traceframe-info>");
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->memory.size(), 2u);
  EXPECT_EQ(info->memory[0].start, 0x1000u);
  EXPECT_EQ(info->memory[0].length, 16u);
  EXPECT_EQ(info->memory[1].start, 0x2000u);
  EXPECT_EQ(info->tvars, std::vector<int>{3});
  info = parse_traceframe_info_xml("<traceframe-info/>");
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->memory.empty());
}

class TraceframeInfoRefused : public UiTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(TraceframeInfoRefused, GivesNone) {
  EXPECT_EQ(parse_traceframe_info_xml(GetParam()), nullptr);
}

std::string refused_name(const ::testing::TestParamInfo<const char *> &info) {
  static const char *const names[] = {"NoLength",   "BadStart",   "LengthPastSpace",
                                      "HugeTvarId", "Unfinished", "Empty"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(
    Documents, TraceframeInfoRefused,
    ::testing::Values("<traceframe-info><memory start=\"1\"/></traceframe-info>",
                      "<traceframe-info><memory start=\"x\" length=\"1\"/></traceframe-info>",
                      "<traceframe-info><memory start=\"1\" length=\"0x100000000\"/>"
                      "</traceframe-info>",
                      "<traceframe-info><tvar id=\"99999999999\"/></traceframe-info>",
                      "<traceframe-info><memory start=\"1\" length=\"2\">", ""),
    refused_name);

TEST(TraceframeInfoRanges, OverlapsSortedAndMerged) {
  traceframe_contents info;
  info.memory = {{0x1010, 8}, {0x1000, 8}, {0x2000, 4}, {0x1008, 4}};
  struct {
    CORE_ADDR address;
    ULONGEST length;
    std::vector<mem_range> want;
  } cases[] = {
      {0x1004, 0x10, {{0x1004, 8}, {0x1010, 4}}},
      {0x0, 0x3000, {{0x1000, 0xc}, {0x1010, 8}, {0x2000, 4}}},
      {0x1ffe, 4, {{0x2000, 2}}},
      {0x3000, 4, {}},
  };
  for (const auto &c : cases) {
    std::vector<mem_range> got{{1, 1}};
    traceframe_contents_ranges(info, c.address, c.length, &got);
    EXPECT_EQ(got, c.want) << std::hex << c.address;
  }
}

// A process layer that describes its frame and counts the questions.
class described_layer : public target_ops {
 public:
  strata stratum() const override { return process_stratum; }
  const target_identity &identity() const override { return m_id; }
  std::unique_ptr<traceframe_contents> traceframe_info() override {
    ++asked;
    auto info = std::make_unique<traceframe_contents>();
    info->memory = {{0x100, 4}};
    return info;
  }
  int asked = 0;

 private:
  target_identity m_id{"described", "described", ""};
};

class TraceframeInfoCache : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    zek_session_reset();
  }
  void TearDown() override {
    zek_session_reset();
    UiTest::TearDown();
  }
  scoped_restore_target_stack restore_;
};

TEST_F(TraceframeInfoCache, AskedOncePerSelection) {
  described_layer layer;
  push_target_onto_stack(&layer);
  std::vector<mem_range> ranges;
  ASSERT_TRUE(traceframe_memory_ranges(&ranges, 0x102, 8));
  EXPECT_EQ(ranges, (std::vector<mem_range>{{0x102, 2}}));
  ASSERT_NE(current_traceframe_info(), nullptr);
  EXPECT_EQ(layer.asked, 1);
  reset_trace_selection();
  current_traceframe_info();
  EXPECT_EQ(layer.asked, 2);
}

// A target that cannot describe frames says so, and nothing is cached.
TEST_F(TraceframeInfoCache, ATargetWithoutDescriptionsRefuses) {
  std::vector<mem_range> ranges;
  EXPECT_NE(error_of([&] { traceframe_memory_ranges(&ranges, 0, 4); }), "");
  described_layer layer;
  push_target_onto_stack(&layer);
  EXPECT_NE(current_traceframe_info(), nullptr);
}

}  // namespace
