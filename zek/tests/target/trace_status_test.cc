// The text form of a trace run's status, as a stub replies it and a trace
// file stores it.
#include "zek/target/trace_status.h"

#include <gtest/gtest.h>

#include <string>

#include "zeksupport/common_exceptions.h"

namespace {

struct status_row {
  const char *text;
  int running;
  int stop_reason;
  int frames;
  int created;
  int free_bytes;
  int size;
  const char *description;  // null: none
  int stopping;
};

TEST(TraceStatusText, FieldsAndStopReasons) {
  const status_row rows[] = {
      {"1;tframes:a;tfree:100", 1, 0, 10, -1, 256, -1, nullptr, 0},
      {"0;tstop:6869:0", 0, 2, -1, -1, -1, -1, "hi", 0},
      {"0;tstop:0", 0, 2, -1, -1, -1, -1, nullptr, 0},
      {"0;tstop::0", 0, 2, -1, -1, -1, -1, "", 0},
      // A shortened key picks the first name it begins.
      {"0;t:5", 0, 3, -1, -1, -1, -1, nullptr, 0},
      {"0;xyz:1;tframes:2", 0, 0, 2, -1, -1, -1, nullptr, 0},
      {"0;tunknown:0;tcreated:7;tframes:5", 0, 0, 5, 7, -1, -1, nullptr, 0},
      {"0;tpasscount:3;tsize:3e8;tfree:fa", 0, 5, -1, -1, 250, 1000, nullptr, 3},
      {"0;terror:626164:2", 0, 6, -1, -1, -1, -1, "bad", 2},
      {"0;tfull:0;tframes:FF", 0, 3, 255, -1, -1, -1, nullptr, 0},
      // Cut anywhere, the text is never read past its end.
      {"1;tframes:", 1, 0, 0, -1, -1, -1, nullptr, 0},
      {"1;tstop:61", 1, 2, -1, -1, -1, -1, nullptr, 0},
      {"0", 0, 0, -1, -1, -1, -1, nullptr, 0},
  };
  for (const status_row &r : rows) {
    trace_status ts;
    parse_status_reply(r.text, &ts);
    EXPECT_EQ(ts.running_known, 1) << r.text;
    EXPECT_EQ(ts.running, r.running) << r.text;
    EXPECT_EQ(ts.stop_reason, r.stop_reason) << r.text;
    EXPECT_EQ(ts.traceframe_count, r.frames) << r.text;
    EXPECT_EQ(ts.traceframes_created, r.created) << r.text;
    EXPECT_EQ(ts.buffer_free, r.free_bytes) << r.text;
    EXPECT_EQ(ts.buffer_size, r.size) << r.text;
    EXPECT_EQ(ts.has_stop_description, r.description != nullptr) << r.text;
    if (r.description != nullptr) {
      EXPECT_EQ(ts.stop_description, r.description) << r.text;
    }
    EXPECT_EQ(ts.stopping_tracepoint, r.stopping) << r.text;
  }
}

TEST(TraceStatusText, TextsTimesAndFlags) {
  trace_status ts;
  parse_status_reply("0;username:6a6f;notes:;disconn:1;circular:1;starttime:16e360;stoptime:3d0900",
                     &ts);
  EXPECT_EQ(ts.user_name, "jo");
  EXPECT_TRUE(ts.has_notes);
  EXPECT_EQ(ts.notes, "");
  EXPECT_EQ(ts.disconnected_tracing, 1);
  EXPECT_EQ(ts.circular_buffer, 1);
  EXPECT_EQ(ts.start_time, 1500000);
  EXPECT_EQ(ts.stop_time, 4000000);
  // A later reply starts afresh but keeps the stopping tracepoint.
  parse_status_reply("1", &ts);
  EXPECT_FALSE(ts.has_user_name);
  EXPECT_EQ(ts.start_time, 0);
}

TEST(TraceStatusText, MalformedFields) {
  for (const char *text : {"0;tframes", "0;terror:6869", "0;tframes;tfree:1"}) {
    trace_status ts;
    std::string message;
    try {
      parse_status_reply(text, &ts);
    } catch (const zek_exception &e) {
      message = e.what();
    }
    EXPECT_EQ(message.rfind("Malformed trace status, at ", 0), 0u) << text;
    EXPECT_NE(message.find(std::string("Status line: '") + text + "'"), std::string::npos) << text;
  }
}

}  // namespace
