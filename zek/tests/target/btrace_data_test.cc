// Raw branch-trace data: the trace and configuration documents a stub
// sends (blocks, processor-trace data, hostile texts), appending reads to
// a thread's data, and the format names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "zek/target/btrace_data.h"
#include "zek/tests/zek_test_env.h"
#include "zeksupport/errors.h"

namespace {

// Feeds branch-trace documents to the parser and checks both the parsed result and the state left
// behind after a failure. The table rows all run through one parameterized test, which fills the
// output with a known trace before each read, so it shows whether old content was replaced or
// kept. Separate tests cover the processor fields, the configuration parser, and appending and
// clearing traces, where the order of blocks matters. Parse errors arrive in two places: a general
// exception text, and a detailed warning in the fixture's captured error output.
struct document_case {
  const char *name;
  const char *text;
  const char *warning;  // in the parser's warning; null: the read succeeds
  btrace_format format;
  // The expected blocks flattened to begin, end, begin, end in stored order, so two blocks give
  // four entries.
  std::vector<CORE_ADDR> bounds;
  std::vector<uint8_t> raw;
};

class BtraceDocument : public zektest::UiTest,
                       public ::testing::WithParamInterface<document_case> {};

TEST_P(BtraceDocument, Reads) {
  const document_case &c = GetParam();
  btrace_data data;
  // The output starts with a trace in it. A failed read must leave this trace alone and a
  // successful one must remove it: the "empty" row expects no format and no blocks although one
  // block was here before.
  data.format = BTRACE_FORMAT_BTS;
  data.blocks = {{1, 2}};
  std::string error;
  try {
    btrace_read_xml(&data, c.text);
  } catch (const zek_exception &ex) {
    error = ex.what();
  }
  // The exception carries just the general text, so the cause has to be looked up in the captured
  // warnings. The format, bounds and raw columns of a failing row are fillers, and the return
  // below keeps them from being compared.
  if (c.warning != nullptr) {
    EXPECT_EQ(error, "Error parsing branch trace.");
    EXPECT_NE(err_.string().find(c.warning), std::string::npos) << err_.string();
    EXPECT_NE(err_.string().find("while parsing btrace"), std::string::npos) << err_.string();
    // What the output held stays.
    EXPECT_EQ(data.format, BTRACE_FORMAT_BTS);
    // Fatal on a mismatch, because the next line indexes the first block.
    ASSERT_EQ(data.blocks.size(), 1u);
    EXPECT_EQ(data.blocks[0].end, 2u);
    return;
  }
  EXPECT_EQ(error, "");
  EXPECT_EQ(data.format, c.format);
  std::vector<CORE_ADDR> bounds;
  // Numbers follow C prefixes: in the "blocks" row "0x40" is hexadecimal, "16" decimal and "010"
  // octal, which gives 0x40, 0x48, 16, 8.
  for (const btrace_block &b : data.blocks) {
    bounds.push_back(b.begin);
    bounds.push_back(b.end);
  }
  EXPECT_EQ(bounds, c.bounds);
  EXPECT_EQ(data.pt.data, c.raw);
  // The size is a field of its own beside the bytes and must agree with them: "0aB1" gives 0x0a,
  // 0xb1 and a size of 2.
  EXPECT_EQ(data.pt.size, c.raw.size());
}

// The order of elements matters: a pt element after blocks discards them and sets the format,
// while a block after pt is an error. A block whose end lies below its begin is accepted as it
// stands. The 122 in the "bad_digit" row is the character code of 'z'.
INSTANTIATE_TEST_SUITE_P(
    Table, BtraceDocument,
    ::testing::Values(
        document_case{"empty", "<btrace version=\"1.0\"/>", nullptr, BTRACE_FORMAT_NONE, {}, {}},
        document_case{"blocks",
                      "<btrace version=\"1.0\"><block begin=\"0x40\" end=\"0x48\"/>"
                      "<block begin=\"16\" end=\"010\"/></btrace>",
                      nullptr,
                      BTRACE_FORMAT_BTS,
                      {0x40, 0x48, 16, 8},
                      {}},
        document_case{"end_below_begin",
                      "<btrace version=\"1.0\"><block begin=\"0x48\" end=\"0x40\"/></btrace>",
                      nullptr,
                      BTRACE_FORMAT_BTS,
                      {0x48, 0x40},
                      {}},
        document_case{"pt_raw",
                      "<btrace version=\"1.0\"><pt><pt-config><cpu vendor=\"GenuineIntel\" "
                      "family=\"6\" model=\"62\" stepping=\"4\"/></pt-config><raw>0aB1</raw></pt>"
                      "</btrace>",
                      nullptr,
                      BTRACE_FORMAT_PT,
                      {},
                      {0x0a, 0xb1}},
        document_case{"blocks_then_pt",
                      "<btrace version=\"1.0\"><block begin=\"1\" end=\"2\"/><pt/></btrace>",
                      nullptr,
                      BTRACE_FORMAT_PT,
                      {},
                      {}},
        document_case{"pt_then_block",
                      "<btrace version=\"1.0\"><pt/><block begin=\"1\" end=\"2\"/></btrace>",
                      "Btrace format error.",
                      BTRACE_FORMAT_NONE,
                      {},
                      {}},
        document_case{"version",
                      "<btrace version=\"2.0\"/>",
                      "Unsupported btrace version: \"2.0\"",
                      BTRACE_FORMAT_NONE,
                      {},
                      {}},
        document_case{"odd_raw",
                      "<btrace version=\"1.0\"><pt><raw>abc</raw></pt></btrace>",
                      "Bad raw data size.",
                      BTRACE_FORMAT_NONE,
                      {},
                      {}},
        document_case{"bad_digit",
                      "<btrace version=\"1.0\"><pt><raw>0z</raw></pt></btrace>",
                      "Reply contains invalid hex digit 122",
                      BTRACE_FORMAT_NONE,
                      {},
                      {}},
        document_case{"bad_number",
                      "<btrace version=\"1.0\"><block begin=\"x\" end=\"2\"/></btrace>",
                      "Can't convert begin=\"x\" to an integer",
                      BTRACE_FORMAT_NONE,
                      {},
                      {}},
        document_case{"missing_end",
                      "<btrace version=\"1.0\"><block begin=\"1\"/></btrace>",
                      "end",
                      BTRACE_FORMAT_NONE,
                      {},
                      {}},
        document_case{"not_xml", "<btrace version=\"1.0\"><block", "", BTRACE_FORMAT_NONE, {}, {}}),
    [](const ::testing::TestParamInfo<document_case> &info_of) {
      // The row name becomes part of the test name, where googletest accepts just letters, digits
      // and underscores, and it must be unique in the table.
      return std::string(info_of.param.name);
    });

class BtraceData : public zektest::UiTest {};

TEST_F(BtraceData, CpuVendorOtherThanIntelIsUnknown) {
  btrace_data data;
  btrace_read_xml(&data,
                  "<btrace version=\"1.0\"><pt><pt-config><cpu vendor=\"AuthenticAMD\" "
                  "family=\"0x119\" model=\"1\" stepping=\"2\"/></pt-config></pt></btrace>");
  EXPECT_EQ(data.pt.config.cpu.vendor, CV_UNKNOWN);
  // 0x119 needs more than eight bits, so the family has to be held in a wider field than the model
  // below.
  EXPECT_EQ(data.pt.config.cpu.family, 0x119);
  // Reads into the same object again, so the vendor must change from unknown to Intel rather than
  // keep the earlier answer.
  btrace_read_xml(&data,
                  "<btrace version=\"1.0\"><pt><pt-config><cpu vendor=\"GenuineIntel\" "
                  "family=\"6\" model=\"0x13e\" stepping=\"2\"/></pt-config></pt></btrace>");
  EXPECT_EQ(data.pt.config.cpu.vendor, CV_INTEL);
  // Stored in its eight bits.
  EXPECT_EQ(data.pt.config.cpu.model, 0x3e);
}

TEST_F(BtraceData, ConfigurationDocuments) {
  struct row {
    const char *text;
    btrace_format format;
    // Expected sizes, 0 where the document gives none.
    uint32_t bts, pt;
  };
  // In the last row both sizes are kept, 8 and 16, while the format follows the later element, pt.
  const row rows[] = {
      {"<btrace-conf version=\"1.0\"><pt/></btrace-conf>", BTRACE_FORMAT_PT, 0, 0},
      {"<btrace-conf version=\"1.0\"><bts size=\"0x10000\"/></btrace-conf>", BTRACE_FORMAT_BTS,
       0x10000, 0},
      // Truncated to 32 bits.
      {"<btrace-conf version=\"1.0\"><bts size=\"0x100000001\"/></btrace-conf>", BTRACE_FORMAT_BTS,
       1, 0},
      {"<btrace-conf version=\"1.0\"><bts size=\"8\"/><pt size=\"16\"/></btrace-conf>",
       BTRACE_FORMAT_PT, 8, 16},
  };
  for (const row &r : rows) {
    // A new object for each row, so that a size from one document cannot show up in the next.
    btrace_config conf;
    btrace_conf_read_xml(&conf, r.text);
    EXPECT_EQ(conf.format, r.format) << r.text;
    EXPECT_EQ(conf.bts_size, r.bts) << r.text;
    EXPECT_EQ(conf.pt_size, r.pt) << r.text;
  }
  btrace_config conf;
  std::string error;
  try {
    // The bts element is recognized before its size turns out not to be a number, yet the format
    // must still be BTRACE_FORMAT_NONE afterwards.
    btrace_conf_read_xml(&conf, "<btrace-conf version=\"1.0\"><bts size=\"q\"/></btrace-conf>");
  } catch (const zek_exception &ex) {
    error = ex.what();
  }
  EXPECT_EQ(error, "Error parsing branch trace configuration.");
  EXPECT_EQ(conf.format, BTRACE_FORMAT_NONE);
}

TEST_F(BtraceData, AppendKeepsTheOldestBlockFirst) {
  btrace_data held, read;
  read.format = BTRACE_FORMAT_BTS;
  read.blocks = {{0x10, 0x10}};
  // The target has no format yet and takes over that of the data read.
  ASSERT_EQ(btrace_data_append(&held, &read), 0);
  // A read lists its newest block first, so appending has to reverse it: c, b, a goes in behind
  // 0x10 as a, b, c.
  read.blocks = {{0xc, 0xc}, {0xb, 0xb}, {0xa, 0xa}};
  ASSERT_EQ(btrace_data_append(&held, &read), 0);
  std::vector<CORE_ADDR> begins;
  for (const btrace_block &b : held.blocks) begins.push_back(b.begin);
  EXPECT_EQ(begins, (std::vector<CORE_ADDR>{0x10, 0xa, 0xb, 0xc}));

  btrace_data pt;
  pt.format = BTRACE_FORMAT_PT;
  pt.pt.data = {1, 2};
  pt.pt.size = 2;
  // Traces of different formats cannot be joined; the mismatch is reported as -1 rather than
  // thrown.
  EXPECT_EQ(btrace_data_append(&held, &pt), -1);
  btrace_data pts;
  ASSERT_EQ(btrace_data_append(&pts, &pt), 0);
  // The same source is appended twice, which works because appending leaves it unchanged. Raw
  // bytes are joined in their own order, without the reversal that blocks get.
  ASSERT_EQ(btrace_data_append(&pts, &pt), 0);
  EXPECT_EQ(pts.pt.data, (std::vector<uint8_t>{1, 2, 1, 2}));
  EXPECT_EQ(pts.pt.size, 4u);

  btrace_data none;
  // Data without a format counts as empty, and appending it succeeds whatever format the target
  // holds.
  EXPECT_EQ(btrace_data_append(&held, &none), 0);
  EXPECT_TRUE(btrace_data_empty(&none));
  EXPECT_FALSE(btrace_data_empty(&held));
  // Clearing resets the format too, so the object could next take a trace of another format.
  btrace_data_clear(&held);
  EXPECT_EQ(held.format, BTRACE_FORMAT_NONE);
  EXPECT_TRUE(btrace_data_empty(&held));
}

TEST(BtraceFormat, Names) {
  // These are C strings, so the text is compared and not the pointers.
  EXPECT_STREQ(btrace_format_string(BTRACE_FORMAT_NONE), "No or unknown format");
  EXPECT_STREQ(btrace_format_string(BTRACE_FORMAT_BTS), "Branch Trace Store");
  EXPECT_STREQ(btrace_format_string(BTRACE_FORMAT_PT), "Intel Processor Trace");
  EXPECT_STREQ(btrace_format_short_string(BTRACE_FORMAT_NONE), "unknown");
  EXPECT_STREQ(btrace_format_short_string(BTRACE_FORMAT_BTS), "bts");
  EXPECT_STREQ(btrace_format_short_string(BTRACE_FORMAT_PT), "pt");
}

}  // namespace
