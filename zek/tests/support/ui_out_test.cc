// The builder's bookkeeping: table protocol, field slots, levels and the
// vmessage extensions, seen through a builder that records its calls.
#include <gtest/gtest.h>

#include <string>

#include "zek/support/cli_out.h"
#include "zek/support/ui_out.h"
#include "zek/tests/zek_test_env.h"

namespace {

using zektest::UiTest;

// Records every do_ call as "name(args)".
class recording_out : public ui_out {
 public:
  // The flags go straight to the base class. With the default of 0 fields inside messages are
  // accepted, which the flag test below turns off.
  explicit recording_out(int flags = 0) : ui_out(flags) {}
  std::string log;
  bool supports_style_escapes() const override { return false; }

 protected:
  // The semicolon closes each entry, so an expected log is simply the entries joined in call
  // order.
  void add(const std::string &s) { log += s + ";"; }
  void do_table_begin(int c, int r, const char *id) override {
    add("tbegin(" + std::to_string(c) + "," + std::to_string(r) + "," + id + ")");
  }
  void do_table_body() override { add("tbody"); }
  void do_table_end() override { add("tend"); }
  // Alignments are logged as their enum values. The expected logs below show -1 for left, 1 for
  // right and 2 for a field that has no column.
  void do_table_header(int w, ui_alignment a, const std::string &n, const std::string &h) override {
    add("hdr(" + std::to_string(w) + "," + std::to_string(a) + "," + n + "," + h + ")");
  }
  void do_open_level(ui_out_type t, const char *) override { add("open" + std::to_string(t)); }
  void do_close_level(ui_out_type t) override { add("close" + std::to_string(t)); }
  // Common form of the field records: kind, then slot number, width, alignment, name and value. A
  // null name is logged as empty, since building a std::string from null is undefined.
  void field(const char *kind, int f, int w, ui_alignment a, const char *n, const std::string &v) {
    add(std::string(kind) + "(" + std::to_string(f) + "," + std::to_string(w) + "," +
        std::to_string(a) + "," + (n ? n : "") + "," + v + ")");
  }
  void do_signed_field(int f, int w, ui_alignment a, const char *n, int64_t v) override {
    field("int", f, w, a, n, std::to_string(v));
  }
  void do_unsigned_field(int f, int w, ui_alignment a, const char *n, uint64_t v) override {
    field("uint", f, w, a, n, std::to_string(v));
  }
  // The value stays empty, so a skipped field ends in a bare comma, as in "skip(1,0,2,e,)".
  void do_skipped_field(int f, int w, ui_alignment a, const char *n) override {
    field("skip", f, w, a, n, "");
  }
  void do_string_field(int f, int w, ui_alignment a, const char *n, const char *s,
                       const ui_file_style &) override {
    field("str", f, w, a, n, s);
  }
  void do_formatted_field(int f, int w, ui_alignment a, const char *n, const ui_file_style &,
                          const char *fmt, va_list args) override {
    // The argument list is consumed by this one formatting call and cannot be read again
    // afterwards.
    field("fmt", f, w, a, n, vprintf_to_string(fmt, args));
  }
  void do_output_spaces(int n) override { add("spaces" + std::to_string(n)); }
  void do_output_text(const char *t) override { add(std::string("text:") + t); }
  void do_print_message(const ui_file_style &style, const char *fmt, va_list args) override {
    // "msg:" marks a piece in the default style and "smsg:" a piece in some other style. The log
    // shows that a style was in force but not which one.
    add((style.is_default() ? "msg:" : "smsg:") + vprintf_to_string(fmt, args));
  }
  // Wrap hints, flushes and redirections leave no entry, so the expected logs need not account for
  // them.
  void do_wrap_point_hint(const char *) override {}
  void do_flush_output() override {}
  void do_redirect_output(ui_file *) override {}
};

// Returns the quit's text, or an empty string when the call came back normally. Exceptions of
// other types pass through and fail the test.
std::string quit_text(const std::function<void()> &f) {
  try {
    f();
  } catch (const zek_exception_quit &e) {
    return e.what();
  }
  return "";
}

TEST_F(UiTest, HeadersMustMatchColumns) {
  recording_out out;
  out.table_begin(2, 1, "t");
  out.table_header(1, align_left, "a", "A");
  out.table_header(1, align_left, "b", "B");
  // A header beyond the declared two is accepted here. The count is compared only when the body
  // starts, so the quit is expected from table_body alone.
  out.table_header(1, align_left, "c", "C");
  EXPECT_EQ(quit_text([&] { out.table_body(); }), "Command aborted.");
  EXPECT_NE(err_.string().find("number of headers differ from number of table columns."),
            std::string::npos);
}

struct ProtocolCase {
  const char *name;
  // A plain function pointer is enough because the lambdas below capture nothing.
  void (*run)(ui_out &);
  const char *message;
};

TEST_F(UiTest, ProtocolErrors) {
  // Each case runs a short sequence of calls whose last one breaks the protocol. The final case
  // closes a list where none was opened, and its message is the text of the failed condition.
  const ProtocolCase cases[] = {
      {"field before body",
       [](ui_out &o) {
         o.table_begin(1, 1, "t");
         o.signed_field("x", 1);
       },
       "table_body missing; table fields must be specified after table_body and inside a list."},
      {"nested",
       [](ui_out &o) {
         o.table_begin(1, 1, "t");
         o.table_begin(1, 1, "u");
       },
       "tables cannot be nested; table_begin found before previous table_end."},
      {"header outside", [](ui_out &o) { o.table_header(1, align_left, "a", "A"); },
       "table_header outside a table is not valid; it must be after a table_begin and before a "
       "table_body."},
      {"header after body",
       [](ui_out &o) {
         // Zero columns let table_body succeed without headers, so the error can only come from
         // the late header.
         o.table_begin(0, 1, "t");
         o.table_body();
         o.table_header(1, align_left, "a", "A");
       },
       "table header must be specified after table_begin and before table_body."},
      {"body outside", [](ui_out &o) { o.table_body(); },
       "table_body outside a table is not valid; it must be after a table_begin and before a "
       "table_end."},
      {"body twice",
       [](ui_out &o) {
         o.table_begin(0, 1, "t");
         // The first body call is valid, and the repeated one is what gets refused.
         o.table_body();
         o.table_body();
       },
       "extra table_body call not allowed; there must be only one table_body after a "
       "table_begin and before a table_end."},
      {"end without begin", [](ui_out &o) { o.table_end(); },
       "misplaced table_end or missing table_begin."},
      {"close wrong type", [](ui_out &o) { o.close_level(ui_out_type_list); },
       "current_level ()->type () == type"},
  };
  for (const auto &c : cases) {
    // Messages pile up in this stream. Without clearing it, a case could pass on the text of an
    // earlier one.
    err_.clear();
    // A new builder for each case, because a refused call can leave a table open and would then
    // upset the next sequence.
    recording_out out;
    EXPECT_EQ(quit_text([&] { c.run(out); }), "Command aborted.") << c.name;
    EXPECT_NE(err_.string().find(c.message), std::string::npos) << c.name << ": " << err_.string();
  }
}

TEST_F(UiTest, RowFieldsTakeColumns) {
  recording_out out;
  out.table_begin(2, 1, "t");
  out.table_header(5, align_right, "a", "A");
  out.table_header(7, align_left, "b", "B");
  out.table_body();
  out.signed_field("direct", 0);  // at the parent's depth: no column
  {
    // The constructor opens the level and the destructor closes it, giving "open0" and "close0"
    // around the fields. The block has to end before table_end so that the row is closed inside
    // the table.
    ui_out_emit_tuple row(&out, "row");
    // Slots count from 1 again in the new level. This field takes column 1 with width 5, aligned
    // right, and the next takes column 2 with width 7, aligned left.
    out.signed_field("a", 1);
    out.string_field("b", "x");
    // The third field of a two-column table finds no column. It is still written, with width 0 and
    // alignment 2, like the field outside the row.
    out.unsigned_field("c", 3);
  }
  out.table_end();
  EXPECT_EQ(out.log,
            "tbegin(2,1,t);hdr(5,1,a,A);hdr(7,-1,b,B);tbody;int(1,0,2,direct,0);open0;"
            "int(1,5,1,a,1);str(2,7,-1,b,x);uint(3,0,2,c,3);close0;tend;");
  int w;
  ui_alignment a;
  const char *n;
  EXPECT_FALSE(out.table_column_info(1, &w, &a, &n));  // table ended
}

TEST_F(UiTest, ColumnInfo) {
  recording_out out;
  out.table_begin(1, 1, "t");
  out.table_header(4, align_center, "only", "O");
  int w;
  ui_alignment a;
  const char *n;
  // Columns are numbered from 1, so with a single column both 0 and 2 are out of range.
  EXPECT_FALSE(out.table_column_info(0, &w, &a, &n));
  EXPECT_FALSE(out.table_column_info(2, &w, &a, &n));
  // An ASSERT, because the three variables have no value unless the lookup succeeds.
  ASSERT_TRUE(out.table_column_info(1, &w, &a, &n));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(a, align_center);
  EXPECT_STREQ(n, "only");
}

TEST_F(UiTest, StreamFieldEmptiesTheStream) {
  recording_out out;
  string_file s;
  // An empty stream gives a skipped field instead of an empty string, yet it still uses up slot 1,
  // so "f" lands in slot 2.
  out.stream_field("e", s);
  s.write_string("hi");
  out.stream_field("f", s);
  // The field takes the text out of the stream, which can then be filled again for the next field.
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(out.log, "skip(1,0,2,e,);str(2,0,2,f,hi);");
}

TEST_F(UiTest, VmessageStylesAndFields) {
  ui_file_style red(ui_file_style::RED, ui_file_style::NONE);
  ui_file_style green(ui_file_style::GREEN, ui_file_style::NONE);
  ui_out_styled_string styled{green, "g"};
  ui_out_field_arg field{"n", ui_out_field_arg::SIGNED, {}};
  // The kind was given as SIGNED above, so the value has to go in the signed member.
  field.val_int = 42;
  recording_out out2;
  // Arguments are taken strictly in format order. "%p[" takes the red style and "%p]" the null
  // that ends it, "%ps" takes the styled string, "%pF" the field, "%*d" both 3 and 7, and "%5s"
  // the last string. The text is cut at every directive, so each piece is logged on its own, such
  // as "  7" for the width of 3.
  out2.print_message("a%p[b%p]c%ps%pF|%*d|%5s", &red, nullptr, &styled, &field, 3, 7, "s");
  EXPECT_EQ(out2.log, "msg:a;smsg:b;msg:c;smsg:g;int(1,0,2,n,42);msg:|;msg:  7;msg:|;msg:    s;");
}

TEST_F(UiTest, VmessageStyleEndsAtPlain) {
  recording_out out;
  ui_file_style red(ui_file_style::RED, ui_file_style::NONE);
  // vmessage wants a va_list, which only a variadic function can make, hence this small wrapper.
  struct caller {
    static void call(ui_out &o, const ui_file_style &s, const char *fmt, ...) {
      va_list args;
      va_start(args, fmt);
      o.vmessage(s, fmt, args);
      va_end(args);
    }
  };
  // The message starts in red, and "%p]" goes back to the plain style, not to the one passed in.
  // So "a" is logged as styled and "b" as plain. The null is the argument that "%p]" consumes.
  caller::call(out, red, "a%p]b", nullptr);
  EXPECT_EQ(out.log, "smsg:a;msg:b;");
}

TEST_F(UiTest, VmessageFieldRefusedWithFlag) {
  // The same directive that works in the earlier message test is an internal error under this
  // flag, and the message names the failed condition.
  recording_out out(ui_out::disallow_ui_out_field);
  ui_out_field_arg field{"n", ui_out_field_arg::SIGNED, {}};
  field.val_int = 1;
  EXPECT_EQ(quit_text([&] { out.print_message("%pF", &field); }), "Command aborted.");
  EXPECT_NE(err_.string().find("!test_flags (disallow_ui_out_field)"), std::string::npos);
}

TEST_F(UiTest, ConsoleBuilderPrintsBareNumberForField) {
  init_screen_size();
  cli_ui_out cli(&out_);
  ui_out_field_arg field{"n", ui_out_field_arg::SIGNED, {}};
  field.val_int = -5;
  // Outside a table the field has no column, so the number is printed without its name and without
  // padding.
  cli.print_message("v=%pF.\n", &field);
  EXPECT_EQ(out_.string(), "v=-5.\n");
}

TEST_F(UiTest, ConsoleBuilderPadsColumns) {
  init_screen_size();
  cli_ui_out cli(&out_);
  cli.table_begin(3, 1, "t");
  cli.table_header(4, align_left, "a", "A");
  cli.table_header(4, align_right, "b", "B");
  cli.table_header(5, align_center, "c", "C");
  cli.table_body();
  {
    ui_out_emit_tuple row(&cli, nullptr);
    cli.string_field("a", "x");
    cli.string_field("b", "y");
    cli.string_field("c", "z");
  }
  cli.table_end();
  // Each cell is padded to its width and followed by one blank, the last cell too. "A" has 3
  // blanks of padding, 1 separator and the 3 blanks before the right-aligned "B", which makes 7.
  // The centred "C" has 2 blanks on each side plus the separator. The header line ends in a
  // newline, but the row does not get one from the tuple or from table_end.
  EXPECT_EQ(out_.string(), "A       B   C   \nx       y   z   ");
}

}  // namespace
