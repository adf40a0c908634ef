// The machine interface's output syntax: fields, tuples, lists and tables
// as the builder writes them, the c-string escapes, and stream records.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zek/mi/mi_out.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"

namespace zektest {
namespace {

struct builder_case {
  const char *name;
  std::function<void(ui_out *)> write;
  const char *expected;
};

class MiOutput : public ::testing::TestWithParam<builder_case> {};

TEST_P(MiOutput, WritesTheSyntax) {
  bool saved = sevenbit_strings;
  sevenbit_strings = true;
  std::unique_ptr<mi_ui_out> out = mi_make_output_builder("mi3");
  GetParam().write(out.get());
  string_file sink;
  mi_write_output(out.get(), &sink);
  sevenbit_strings = saved;
  EXPECT_EQ(sink.string(), GetParam().expected);
}

const builder_case builder_cases[] = {
    {"nothing", [](ui_out *) {}, ""},
    {"first_field_has_comma", [](ui_out *o) { o->string_field("value", "3"); }, ",value=\"3\""},
    {"numbers_are_strings",
     [](ui_out *o) {
       o->signed_field("a", -5);
       o->unsigned_field("b", 18446744073709551615ull);
     },
     ",a=\"-5\",b=\"18446744073709551615\""},
    {"escapes", [](ui_out *o) { o->string_field("s", "q\"b\\t\tx\351v\013e\033n\n"); },
     ",s=\"q\\\"b\\\\t\\tx\\351v\\013e\\en\\n\""},
    {"null_text", [](ui_out *o) { o->string_field("s", nullptr); }, ",s=\"\""},
    {"empty_list", [](ui_out *o) { ui_out_emit_list l(o, "x"); }, ",x=[]"},
    {"list_of_empty_tuple",
     [](ui_out *o) {
       ui_out_emit_list l(o, "x");
       ui_out_emit_tuple t(o, nullptr);
     },
     ",x=[{}]"},
    {"nested",
     [](ui_out *o) {
       ui_out_emit_tuple a(o, "a");
       ui_out_emit_list b(o, "b");
       for (const char *v : {"1", "2"}) {
         ui_out_emit_tuple t(o, nullptr);
         o->string_field("c", v);
       }
     },
     ",a={b=[{c=\"1\"},{c=\"2\"}]}"},
    {"unnamed_values",
     [](ui_out *o) {
       ui_out_emit_list l(o, "ids");
       o->signed_field(nullptr, 1);
       o->signed_field(nullptr, 2);
     },
     ",ids=[\"1\",\"2\"]"},
    {"fields_after_level",
     [](ui_out *o) {
       { ui_out_emit_tuple t(o, "t"); }
       o->string_field("z", "1");
     },
     ",t={},z=\"1\""},
    {"formatted_unescaped", [](ui_out *o) { o->formatted_field("id", "i%d\"", 4); },
     ",id=\"i4\"\""},
    {"text_is_dropped",
     [](ui_out *o) {
       o->output_text("free text");
       o->output_spaces(3);
       o->print_message("message %d", 1);
       o->string_field("k", "v");
     },
     ",k=\"v\""},
    {"table",
     [](ui_out *o) {
       o->table_begin(2, 1, "tbl");
       o->table_header(3, align_left, "n", "Num");
       o->table_header(5, align_right, "w", "What");
       o->table_body();
       {
         ui_out_emit_tuple row(o, "row");
         o->signed_field("n", 1);
         o->string_field("w", "x");
       }
       o->table_end();
     },
     ",tbl={nr_rows=\"1\",nr_cols=\"2\",hdr=[{width=\"3\",alignment=\"-1\",col_name=\"n\","
     "colhdr=\"Num\"},{width=\"5\",alignment=\"1\",col_name=\"w\",colhdr=\"What\"}],"
     "body=[row={n=\"1\",w=\"x\"}]}"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MiOutput, ::testing::ValuesIn(builder_cases),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(MiOutputBuilder, VersionsByName) {
  EXPECT_EQ(mi_make_output_builder("mi")->version(), 3);
  EXPECT_EQ(mi_make_output_builder("mi3")->version(), 3);
  EXPECT_EQ(mi_make_output_builder("mi2")->version(), 2);
  EXPECT_EQ(mi_make_output_builder("mi1")->version(), 1);
  EXPECT_EQ(mi_make_output_builder("mi4"), nullptr);
  EXPECT_EQ(mi_make_output_builder("console"), nullptr);
  EXPECT_TRUE(
      mi_make_output_builder("mi3")->test_flags(ui_out::fix_multi_location_breakpoint_output));
  EXPECT_FALSE(
      mi_make_output_builder("mi2")->test_flags(ui_out::fix_multi_location_breakpoint_output));
}

TEST(MiOutputBuilder, RedirectionSendsFieldsElsewhere) {
  std::unique_ptr<mi_ui_out> out = mi_make_output_builder("mi2");
  string_file other;
  out->redirect_output(&other);
  out->string_field("a", "1");
  out->redirect_output(nullptr);
  out->string_field("b", "2");
  string_file main;
  mi_write_output(out.get(), &main);
  EXPECT_EQ(other.string(), ",a=\"1\"");
  EXPECT_EQ(main.string(), ",b=\"2\"");
}

TEST(MiConsoleFile, OneRecordPerLine) {
  string_file sink;
  mi_console_file console(&sink, "~", '"');
  console.write_string("two ");
  console.write_string("pieces\n");
  console.write_string("a\"b\\c");
  EXPECT_EQ(sink.string(), "~\"two pieces\\n\"\n");
  console.flush_output();
  EXPECT_EQ(sink.string(), "~\"two pieces\\n\"\n~\"a\\\"b\\\\c\"\n");
  console.flush_output();
  EXPECT_EQ(sink.string(), "~\"two pieces\\n\"\n~\"a\\\"b\\\\c\"\n");
}

TEST(MiConsoleFile, NotifyChannelEscapesOnlyControls) {
  string_file sink;
  mi_console_file notify(&sink, "=", 0);
  notify.write_string("tsv-created,name=\"v\",initial=\"1\"\n");
  EXPECT_EQ(sink.string(), "=tsv-created,name=\"v\",initial=\"1\"\\n\n");
}

TEST(MiConsoleFile, NulByteIsEscaped) {
  string_file sink;
  mi_console_file log(&sink, "&", '"');
  log.write_bytes("a\0b\n", 4);
  EXPECT_EQ(sink.string(), "&\"a\\000b\\n\"\n");
}

}  // namespace
}  // namespace zektest
