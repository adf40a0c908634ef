// Include files: remap files of include directories, the date comparison
// of #pragma OCRA dependency, and the lookups a client can ask about.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <utime.h>

#include "libcpp/internal.h"
#include "libcpp/pp_output.h"
#include "libcpp/tests/message_text.h"
#include "tests/support/scratch_dir.h"

namespace {

std::string *current_diagnostics = nullptr;

bool capture(cpp_preprocessor *pfile, int level, int, source_loc location, unsigned,
             const char *format, va_list *args) {
  std::string message = message_text(format, args);
  unsigned line = location_source_line(cpp_line_table(pfile), location);
  *current_diagnostics +=
      std::to_string(line) + (level == LEVEL_WARNING ? ": warning: " : ": ") + message + "\n";
  return true;
}

void write(const std::string &path, const std::string &text) {
  FILE *f = fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs(text.c_str(), f);
  fclose(f);
}

// Preprocesses main with the directory as quote and bracket chain.
struct run {
  line_maps table;
  cpp_preprocessor *pfile;
  std::string output, diagnostics;
  cpp_search_dir dir{};

  run(const std::string &main, const std::string &include_dir, bool remap) {
    line_maps_init(&table);
    pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
    cpp_settings_of(pfile)->remap = remap;
    current_diagnostics = &diagnostics;
    char *buffer = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&buffer, &size);
    pp_output_options po;
    po.line_markers = false;
    pp_output writer(pfile, out, po);
    pp_output_install(&writer);
    cpp_hooks_of(pfile)->diagnostic = capture;
    cpp_apply_settings(pfile);
    dir.name = const_cast<char *>(include_dir.c_str());
    cpp_set_search_chains(pfile, &dir, &dir, 0);
    if (cpp_open_main_file(pfile, main.c_str())) {
      pp_output_scan(&writer);
      pp_output_finish(&writer);
    }
    fclose(out);
    output.assign(buffer, size);
    free(buffer);
  }
  ~run() {
    cpp_finish_run(pfile, nullptr);
    cpp_delete_preprocessor(pfile);
    current_diagnostics = nullptr;
  }
};

TEST(include_files, remap_file_names_the_path) {
  testsupport::scratch_dir dir("libcpp-files");
  std::string inc = dir.make_dir("inc");
  std::string other = dir.make_dir("other");
  write(other + "/b.h", "from_b\n");
  write(inc + "/d.h", "from_d\n");
  write(inc + "/header.ocra", "a.h " + other + "/b.h trailing words\n\nc.h\td.h\n");
  write(dir.file("m.c"), "#include <a.h>\n#include <c.h>\n");
  run with(dir.file("m.c"), inc, true);
  EXPECT_EQ(with.output, "from_b\nfrom_d\n");
  EXPECT_EQ(with.diagnostics, "");
  EXPECT_TRUE(cpp_was_included(with.pfile, "a.h"));
  EXPECT_FALSE(cpp_was_included(with.pfile, "b.h"));
  // Without the setting the remap file means nothing.
  run without(dir.file("m.c"), inc, false);
  EXPECT_NE(without.diagnostics.find("a.h: No such file or directory"), std::string::npos);
}

TEST(include_files, remap_in_a_subdirectory) {
  testsupport::scratch_dir dir("libcpp-files");
  std::string inc = dir.make_dir("inc");
  dir.make_dir("inc/sys");
  write(inc + "/sys/real.h", "real\n");
  write(inc + "/sys/header.ocra", "alias.h real.h\n");
  write(dir.file("m.c"), "#include <sys/alias.h>\n");
  run r(dir.file("m.c"), inc, true);
  EXPECT_EQ(r.output, "real\n");
  EXPECT_EQ(r.diagnostics, "");
}

TEST(include_files, pragma_dependency_compares_dates) {
  testsupport::scratch_dir dir("libcpp-files");
  write(dir.file("newer.h"), "");
  write(dir.file("m.c"),
        "#pragma OCRA dependency \"newer.h\" rebuild me\n"
        "#pragma OCRA dependency \"nothere.h\"\n"
        "#pragma OCRA dependency \"m.c\"\n");
  struct utimbuf old = {1000000, 1000000};
  ASSERT_EQ(utime(dir.file("m.c").c_str(), &old), 0);
  run r(dir.file("m.c"), dir.path(), false);
  EXPECT_EQ(r.diagnostics,
            "1: warning: current file is older than newer.h\n"
            "1: warning: rebuild me\n"
            "2: warning: cannot find source file nothere.h\n");
}

// While an included file is read, the buffer stack names it and its includer.
TEST(include_files, buffer_accessors) {
  testsupport::scratch_dir dir("libcpp-files");
  dir.make_dir("sub");
  write(dir.file("sub/inner.h"), "#pragma OCRA warning \"inside\"\n");
  write(dir.file("m.c"), "#include \"sub/inner.h\"\n");
  struct seen {
    std::string file, name, dir, includer;
  };
  static seen at_warning;
  at_warning = {};
  {
    line_maps table;
    line_maps_init(&table);
    cpp_preprocessor *pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
    cpp_hooks_of(pfile)->diagnostic = [](cpp_preprocessor *p, int, int, source_loc, unsigned,
                                         const char *, va_list *) {
      cpp_input_buffer *buffer = cpp_current_buffer(p);
      cpp_include_file *file = cpp_buffer_file(buffer);
      at_warning.file = cpp_file_path(file);
      at_warning.name = _cpp_file_name(file);
      at_warning.dir = cpp_file_dir(file);
      at_warning.includer = cpp_file_path(cpp_buffer_file(cpp_buffer_prev(buffer)));
      return true;
    };
    cpp_apply_settings(pfile);
    ASSERT_NE(cpp_open_main_file(pfile, dir.file("m.c").c_str()), nullptr);
    while (cpp_next_token(pfile)->kind != CPP_EOF) {
    }
    cpp_finish_run(pfile, nullptr);
    cpp_delete_preprocessor(pfile);
  }
  EXPECT_EQ(at_warning.file, dir.path() + "/sub/inner.h");
  EXPECT_EQ(at_warning.name, "sub/inner.h");
  EXPECT_EQ(at_warning.dir, dir.path() + "/sub/");
  EXPECT_EQ(at_warning.includer, dir.file("m.c"));
}

TEST(include_files, missing_default_include_is_silent) {
  testsupport::scratch_dir dir("libcpp-files");
  write(dir.file("m.c"), "x\n");
  run r(dir.file("m.c"), dir.path(), false);
  EXPECT_FALSE(cpp_push_default_include(r.pfile, "no-such-preinclude.h"));
  EXPECT_EQ(r.diagnostics, "");
  EXPECT_FALSE(cpp_was_included(r.pfile, "no-such-preinclude.h"));
}

}  // namespace
