// Uploaded tracepoint and state variable definitions, markers and the
// source-string encoding.
#include "zek/target/trace_definitions.h"

#include <gtest/gtest.h>

#include <string>

#include "zek/target/target.h"
#include "zek/tests/zek_test_env.h"

namespace {

class TraceDefinitionsTest : public zektest::UiTest {};

TEST_F(TraceDefinitionsTest, PiecesOfOneTracepointMakeOneNode) {
  uploaded_tp *list = nullptr;
  for (const char *piece :
       {"T1:1000:E:0:0", "A1:1000:R01", "V1:1000:5:100", "V1:1000:2:10", "S1:1000:R02",
        "Z1:1000:at:0:4:6d61696e", "Z1:1000:cmd:0:2:6162", "Z1:1000:cmd:0:2:6364"})
    parse_tracepoint_line(piece, &list);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->next, nullptr);
  EXPECT_EQ(list->number, 1);
  EXPECT_EQ(list->addr, 0x1000u);
  EXPECT_EQ(list->enabled, 1);
  EXPECT_EQ(list->type, uploaded_tracepoint);
  EXPECT_EQ(list->actions, (std::vector<std::string>{"R01"}));
  EXPECT_EQ(list->step_actions, (std::vector<std::string>{"R02"}));
  EXPECT_EQ(list->hit_count, 7);
  EXPECT_EQ(list->traceframe_usage, 0x110u);
  ASSERT_NE(list->at_string, nullptr);
  EXPECT_EQ(*list->at_string, "main");
  EXPECT_EQ(list->cmd_strings, (std::vector<std::string>{"ab", "cd"}));
  free_uploaded_tp_list(&list);
  EXPECT_EQ(list, nullptr);
}

TEST_F(TraceDefinitionsTest, OptionsConditionsAndCutPieces) {
  struct row {
    const char *piece;
    int type, enabled, step, pass;
    const char *cond;  // null: none
  } rows[] = {
      {"T2:40001000:D:5:3:X2,2201", uploaded_tracepoint, 0, 5, 3, "2201"},
      {"T2:40001000:E:0:0:F5", uploaded_fast_tracepoint, 1, 0, 0, nullptr},
      {"T2:40001000:E:0:0:S", uploaded_static_tracepoint, 1, 0, 0, nullptr},
      // A condition longer than what remains takes what remains.
      {"T2:40001000:E:0:0:X9,22", uploaded_tracepoint, 1, 0, 0, "22"},
      {"T2:40001000:E:1:0:Q:S", uploaded_tracepoint, 1, 1, 0, nullptr},
      {"T2:40001000", uploaded_tracepoint, 0, 0, 0, nullptr},
      {"T", uploaded_tracepoint, 0, 0, 0, nullptr},
  };
  for (const row &r : rows) {
    uploaded_tp *list = nullptr;
    parse_tracepoint_line(r.piece, &list);
    ASSERT_NE(list, nullptr) << r.piece;
    EXPECT_EQ(list->type, r.type) << r.piece;
    EXPECT_EQ(list->enabled, r.enabled) << r.piece;
    EXPECT_EQ(list->step, r.step) << r.piece;
    EXPECT_EQ(list->pass, r.pass) << r.piece;
    EXPECT_EQ(list->cond != nullptr, r.cond != nullptr) << r.piece;
    if (list->cond != nullptr && r.cond != nullptr) {
      EXPECT_EQ(*list->cond, r.cond) << r.piece;
    }
    free_uploaded_tp_list(&list);
  }
  EXPECT_NE(err_.string().find("Unrecognized char 'Q' in tracepoint definition, skipping rest"),
            std::string::npos);
  uploaded_tp *list = nullptr;
  parse_tracepoint_line("Y1:1000", &list);
  parse_tracepoint_line("Z1:1000:cmd", &list);
  EXPECT_NE(err_.string().find("Unrecognized tracepoint piece 'Y', ignoring"), std::string::npos);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->cmd_strings.empty());
  free_uploaded_tp_list(&list);
}

TEST_F(TraceDefinitionsTest, StateVariablesAndMarkers) {
  uploaded_tsv *list = nullptr;
  parse_state_variable_line("3:ffffffffffffffff:1:7631", &list);
  parse_state_variable_line("5:a:0:", &list);
  parse_state_variable_line("3:2:0:7632", &list);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->number, 5);
  EXPECT_EQ(list->name, "");
  EXPECT_EQ(list->initial_value, 10);
  ASSERT_NE(list->next, nullptr);
  EXPECT_EQ(list->next->name, "v2");
  EXPECT_EQ(list->next->initial_value, 2);
  EXPECT_EQ(list->next->next, nullptr);
  free_uploaded_state_variable_list(&list);

  static_tracepoint_marker marker;
  std::string extra;
  const char *text = "40001000:6d31:6869,40002000:6d32:";
  const char *end = nullptr;
  parse_marker_definition(text, &end, &marker, &extra);
  EXPECT_EQ(marker.address, 0x40001000u);
  EXPECT_EQ(marker.str_id, "m1");
  EXPECT_EQ(extra, "hi");
  EXPECT_EQ(*end, ',');
  EXPECT_EQ(error_of([&] { parse_marker_definition("40001000:6d31", &end, &marker, &extra); }),
            "bad marker definition: 40001000:6d31");
}

TEST_F(TraceDefinitionsTest, SourceStrings) {
  char buf[200];
  encode_source_text(2, 0x1000, "cmd", "ab", buf, sizeof buf);
  EXPECT_STREQ(buf, "2:1000:cmd:0:2:6162");
  EXPECT_EQ(error_of([&] { encode_source_text(2, 0x1000, "cmd", "ab", buf, 82); }),
            "Buffer too small for source encoding");
  std::string long_text(60, 'x');
  EXPECT_EQ(error_of([&] { encode_source_text(2, 0x1000, "cmd", long_text.c_str(), buf, 100); }),
            "Source string too long for buffer");
}

}  // namespace
