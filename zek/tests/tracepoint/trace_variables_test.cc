// The trace state variables' table as the output builder sees it: its
// columns and rows, and a value the target does not know left out for a
// machine reader.
#include <gtest/gtest.h>

#include <string>

#include "zek/support/session_reset.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_out.h"
#include "zek/tests/zek_test_env.h"
#include "zek/target/trace_status.h"
#include "zek/tracepoint/trace_frames.h"
#include "zek/tracepoint/trace_run.h"

namespace {

// Records the builder's calls; machine-like on request.
class table_recorder : public ui_out {
 public:
  explicit table_recorder(bool mi) : m_mi(mi) {}
  std::string log;
  bool supports_style_escapes() const override { return false; }

 protected:
  // Each call adds one entry ended by a semicolon, so comparing the log checks the order and
  // number of calls as well as their contents.
  void add(const std::string &s) { log += s + ";"; }
  bool do_is_mi_like_p() const override { return m_mi; }
  void do_table_begin(int c, int r, const char *id) override {
    add("table(" + std::to_string(c) + "," + std::to_string(r) + "," + id + ")");
  }
  void do_table_body() override { add("body"); }
  void do_table_end() override { add("end"); }
  // The alignment is dropped, so a change of alignment alone goes unnoticed.
  void do_table_header(int w, ui_alignment, const std::string &n, const std::string &h) override {
    add("hdr(" + std::to_string(w) + "," + n + "," + h + ")");
  }
  // The level's type and name are not logged: a list and a tuple look the same here.
  void do_open_level(ui_out_type, const char *) override { add("open"); }
  void do_close_level(ui_out_type) override { add("close"); }
  void do_signed_field(int, int, ui_alignment, const char *n, int64_t v) override {
    add(std::string(n) + "=" + std::to_string(v));
  }
  void do_unsigned_field(int, int, ui_alignment, const char *n, uint64_t v) override {
    add(std::string(n) + "=" + std::to_string(v));
  }
  // A skipped field has its own form, which keeps it apart from a field written with an empty
  // value.
  void do_skipped_field(int, int, ui_alignment, const char *n) override {
    add(std::string(n) + " skipped");
  }
  void do_string_field(int, int, ui_alignment, const char *n, const char *s,
                       const ui_file_style &) override {
    add(std::string(n) + "=" + s);
  }
  void do_formatted_field(int, int, ui_alignment, const char *n, const ui_file_style &,
                          const char *fmt, va_list args) override {
    // The arguments are valid only during this call, so the text is formatted at once and the log
    // holds the result, not the format.
    add(std::string(n) + "=" + vprintf_to_string(fmt, args));
  }
  // Spaces, messages, wrap hints, flushes and redirections leave no entry, so the tests below
  // cannot tell whether they took place.
  void do_output_spaces(int) override {}
  void do_output_text(const char *t) override { add(std::string("text:") + t); }
  void do_print_message(const ui_file_style &, const char *, va_list) override {}
  void do_wrap_point_hint(const char *) override {}
  void do_flush_output() override {}
  void do_redirect_output(ui_file *) override {}

 private:
  bool m_mi;
};

// Trace variables and the trace status belong to the session, so it is reset on both sides of each
// test. The empty-table test depends on this: a variable left by another test would give it a row.
class TraceVariablesTable : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    zek_session_reset();
  }
  void TearDown() override {
    // The recorders are locals of the tests; if one is left early by an exception, the global must
    // not go on pointing at it.
    current_uiout = nullptr;
    zek_session_reset();
    UiTest::TearDown();
  }
  // Lists the variables into a fresh recorder and returns its log. The global output builder is
  // set only for the call and cleared before the recorder goes out of scope.
  std::string list(bool mi) {
    table_recorder out(mi);
    current_uiout = &out;
    list_trace_state_variables();
    current_uiout = nullptr;
    return out.log;
  }
};

const char kHeaders[] = "hdr(15,name,Name);hdr(11,initial,Initial);hdr(11,current,Current);body;";

TEST_F(TraceVariablesTable, RowsAndTheUnknownValue) {
  // Only v gets an initial value; w keeps its default, which is the initial=0 in its row.
  new_trace_state_variable("v")->initial_value = 5;
  new_trace_state_variable("w");
  struct {
    bool mi;
    const char *current;
  } cases[] = {{false, "current=<undefined>;"}, {true, "current skipped;"}};
  // Both passes list the same two variables, so the first listing must not change them. Only the
  // current field differs between the two readers, and each name is shown with a $ in front, v as
  // $v.
  for (const auto &c : cases) {
    std::string want = std::string("table(3,2,trace-variables);") + kHeaders +
                       "open;name=$v;initial=5;" + c.current + "text:\n;close;" +
                       "open;name=$w;initial=0;" + c.current + "text:\n;close;end;";
    EXPECT_EQ(list(c.mi), want) << c.mi;
  }
}

TEST_F(TraceVariablesTable, EmptyTableThenItsText) {
  // With no rows the headers and the body are still sent, and the message comes after the table's
  // end, not inside it.
  EXPECT_EQ(list(false), std::string("table(3,0,trace-variables);") + kHeaders +
                             "end;text:No trace state variables.\n;");
}

// A trace file that recorded no status leaves the run state unknown: the
// machine-interface status gives what it has instead of failing.
TEST_F(TraceVariablesTable, StatusOfAFileWithoutRunState) {
  // The record is shared, so it is set to defaults before the two fields are filled in and again
  // after the call.
  trace_status *ts = trace_status_record();
  *ts = trace_status();
  ts->trace_file = "saved.tf";
  ts->traceframe_count = 2;
  table_recorder out(true);
  current_uiout = &out;
  trace_status_mi(0);
  current_uiout = nullptr;
  *ts = trace_status();
  // There is no entry for a running state. The file name makes the support "file", the count gives
  // the 2 frames, and the other fields show their defaults.
  EXPECT_EQ(out.log,
            "supported=file;trace-file=saved.tf;frames=2;disconnected=0;circular=0;"
            "user-name=;notes=;start-time=0.000000;stop-time=0.000000;");
}

}  // namespace
