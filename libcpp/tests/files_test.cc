// Include files: remap files of include directories, the date comparison
// of #pragma OCRA dependency, the lookups a client can ask about, the
// precompiled-header hooks and file table, and files seen twice.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "libcpp/internal.h"
#include "libcpp/pp_output.h"
#include "libcpp/tests/message_text.h"
#include "libmoru/digest.h"
#include "tests/support/scratch_dir.h"

namespace {

// Where capture appends. The hook gets no user pointer, so the run that preprocesses at the moment
// publishes its own diagnostics string here; with two runs in one scope, the one built last owns
// it.
std::string *current_diagnostics = nullptr;

// Formats a diagnostic as "LINE: warning: text", or "LINE: text" for any level other than
// LEVEL_WARNING, so errors and notes look alike in the expectations. message_text works on a copy
// of the arguments, which leaves args usable for the caller.
bool capture(cpp_preprocessor *pfile, int level, int, source_loc location, unsigned,
             const char *format, va_list *args) {
  std::string message = message_text(format, args);
  // The line number counts within the file that holds the location. No file name is recorded, so a
  // message from a header shows the header's own line.
  unsigned line = location_source_line(cpp_line_table(pfile), location);
  *current_diagnostics +=
      std::to_string(line) + (level == LEVEL_WARNING ? ": warning: " : ": ") + message + "\n";
  return true;
}

// Creates the file or truncates an existing one. A failed ASSERT here returns from write and not
// from the calling test, which then goes on with the failure recorded. Rewriting also renews the
// modification time, so tests that set times do it after writing.
void write(const std::string &path, const std::string &text) {
  FILE *f = fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs(text.c_str(), f);
  fclose(f);
}

// Preprocesses main with the directory as quote and bracket chain (unless
// the setup installs others).
struct run {
  line_maps table;
  cpp_preprocessor *pfile;
  std::string output, diagnostics;
  // A member and not a local, because the search chains receive its address and tests go on using
  // pfile after the constructor has returned.
  cpp_search_dir dir{};
  std::string main_name;  // what cpp_open_main_file returned

  // The whole preprocessing happens in the constructor. Afterwards output and diagnostics can be
  // compared, while pfile stays alive until the destructor for lookups such as cpp_was_included.
  run(const std::string &main, const std::string &include_dir, bool remap,
      const std::function<void(cpp_preprocessor *)> &setup = nullptr) {
    line_maps_init(&table);
    pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
    cpp_settings_of(pfile)->remap = remap;
    current_diagnostics = &diagnostics;
    // open_memstream fills in buffer and size when the stream is flushed or closed. The memory
    // comes from malloc and belongs to this function, which frees it after copying it to output.
    char *buffer = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&buffer, &size);
    pp_output_options po;
    po.line_markers = false;
    pp_output writer(pfile, out, po);
    pp_output_install(&writer);
    // Set before setup is called, so that a test's setup may put its own hook in place of this
    // one. The same holds for remap and for the search chains.
    cpp_hooks_of(pfile)->diagnostic = capture;
    dir.name = const_cast<char *>(include_dir.c_str());
    cpp_set_search_chains(pfile, &dir, &dir, 0);
    // Settings, hooks or other chains.
    if (setup) setup(pfile);
    // Comes after setup, so the settings a test changes are in place when they are applied, and
    // before the main file is opened.
    cpp_apply_settings(pfile);
    // If the main file can't be opened, nothing is scanned, and output and main_name stay empty.
    if (const char *opened = cpp_open_main_file(pfile, main.c_str())) {
      main_name = opened;
      pp_output_scan(&writer);
      pp_output_finish(&writer);
    }
    // Must come before buffer and size are read: until the stream is closed or flushed they need
    // not hold what was written.
    fclose(out);
    output.assign(buffer, size);
    free(buffer);
  }
  // The null stream means no dependency output. current_diagnostics is cleared last, so that a
  // message given while the run finishes still has a string to go to.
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
  // A line maps a name to a path. The absolute path for a.h is taken as it stands, while d.h is
  // looked for in inc itself; words after the path are ignored, an empty line is skipped, and a
  // tab separates as well as a space.
  write(inc + "/header.ocra", "a.h " + other + "/b.h trailing words\n\nc.h\td.h\n");
  write(dir.file("m.c"), "#include <a.h>\n#include <c.h>\n");
  run with(dir.file("m.c"), inc, true);
  EXPECT_EQ(with.output, "from_b\nfrom_d\n");
  EXPECT_EQ(with.diagnostics, "");
  // The record goes by the name the #include used, not by the file that was read: a.h counts as
  // included although the text came from b.h, and b.h does not.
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
  // The remap file that counts is the one in inc/sys, next to where sys/alias.h would be. Its
  // entries are matched without the "sys/" part, and real.h is again relative to inc/sys.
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
  // The words after the file name come as a second warning on the same line. A file that can't be
  // found gives a warning of its own and no date comparison.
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
  // The values are copied into strings because they are compared after the preprocessor that owns
  // the originals has been deleted.
  struct seen {
    std::string file, name, dir, includer;
    long size;
  };
  // Static, so that the hook, a plain function pointer made from a lambda without captures, can
  // reach it. The assignment below clears what an earlier repetition of the test left behind.
  static seen at_warning;
  at_warning = {};
  {
    // No search chain is set here; sub/inner.h is found through the directory of the file that
    // includes it.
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
      at_warning.size = long(_cpp_file_status(file)->st_size);
      at_warning.includer = cpp_file_path(cpp_buffer_file(cpp_buffer_prev(buffer)));
      return true;
    };
    cpp_apply_settings(pfile);
    ASSERT_NE(cpp_open_main_file(pfile, dir.file("m.c").c_str()), nullptr);
    // The tokens themselves are dropped. Asking for them is what makes the preprocessor run the
    // directives, and with them the hook.
    while (cpp_next_token(pfile)->kind != CPP_EOF) {
    }
    cpp_finish_run(pfile, nullptr);
    cpp_delete_preprocessor(pfile);
  }
  EXPECT_EQ(at_warning.file, dir.path() + "/sub/inner.h");
  // The name is the one written in the #include, whereas the path above has the includer's
  // directory in front. The directory below keeps its final slash.
  EXPECT_EQ(at_warning.name, "sub/inner.h");
  EXPECT_EQ(at_warning.dir, dir.path() + "/sub/");
  EXPECT_EQ(at_warning.includer, dir.file("m.c"));
  EXPECT_EQ(at_warning.size, 30);  // the bytes of inner.h
}

TEST(include_files, missing_default_include_is_silent) {
  testsupport::scratch_dir dir("libcpp-files");
  write(dir.file("m.c"), "x\n");
  run r(dir.file("m.c"), dir.path(), false);
  // Called after the run, on the preprocessor that is still alive. A missing default include is
  // told by the return value alone, and the failed lookup does not make the name count as
  // included.
  EXPECT_FALSE(cpp_push_default_include(r.pfile, "no-such-preinclude.h"));
  EXPECT_EQ(r.diagnostics, "");
  EXPECT_FALSE(cpp_was_included(r.pfile, "no-such-preinclude.h"));
}

// What the precompiled-header hooks saw.
struct pch_record {
  std::string accept;  // the candidate name the check hook accepts
  std::vector<std::string> offered;
  std::string read_pch, read_path;
};
// The record the hooks write to, set by a test before its run starts. It must stay set while a run
// with these hooks is reading, since they use it without a null check.
pch_record *current_pch = nullptr;

// Installs two hooks that stand in for a real reader of precompiled headers. The check hook notes
// each candidate and accepts the one whose path ends in accept; the read hook notes what it was
// given and loads nothing.
void install_pch_hooks(cpp_preprocessor *pfile) {
  cpp_hooks_of(pfile)->pch_check = [](cpp_preprocessor *, const char *path, int fd) -> int {
    EXPECT_GE(fd, 0);
    std::string p = path;
    // Keeps the part after the last slash, so expectations need not name the scratch directory.
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    current_pch->offered.push_back(p.substr(p.rfind('/') + 1));
    // An empty accept is tested first because each path ends in the empty string, and it has to
    // mean "accept none". The length test keeps the subtraction below from wrapping. With accept
    // "b.pch", a path ending in "/b.pch" gives 1 and one ending in "/a.pch" gives 0.
    return !current_pch->accept.empty() && p.size() >= current_pch->accept.size() &&
           p.compare(p.size() - current_pch->accept.size(), std::string::npos,
                     current_pch->accept) == 0;
  };
  // The read hook owns the descriptor and closes it. The check hook above leaves its descriptor
  // open.
  cpp_hooks_of(pfile)->pch_read = [](cpp_preprocessor *, const char *pch, int fd,
                                     const char *path) {
    current_pch->read_pch = pch;
    current_pch->read_path = path;
    close(fd);
  };
}

TEST(include_files, precompiled_candidate_replaces_the_header) {
  testsupport::scratch_dir dir("libcpp-files");
  // The precompiled form of x.h is a directory here, and the files in it are candidates one by
  // one: a.pch is rejected, then b.pch is accepted.
  std::string pchdir = dir.make_dir("x.h.ocrh");
  write(pchdir + "/a.pch", "A");
  write(pchdir + "/b.pch", "B");
  write(dir.file("x.h"), "from_x\n");
  write(dir.file("m.c"), "#include \"x.h\"\nafter\n");
  pch_record pch;
  pch.accept = "b.pch";
  current_pch = &pch;
  // The include names go to stderr. The run sits in a block of its own, so it has finished and
  // been destroyed before the captured text is fetched.
  testing::internal::CaptureStderr();
  {
    run r(dir.file("m.c"), dir.path(), false, [](cpp_preprocessor *pfile) {
      install_pch_hooks(pfile);
      cpp_settings_of(pfile)->print_include_names = 1;
    });
    // The text "from_x" is absent: once a candidate is accepted, x.h itself is not read, and
    // scanning goes on with the next line of m.c.
    EXPECT_EQ(r.output, "after\n");
    EXPECT_EQ(r.diagnostics, "");
  }
  // A rejected candidate is listed with "x" and the accepted one with "!".
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "x " + pchdir + "/a.pch\n! " + pchdir + "/b.pch\n");
  EXPECT_EQ(pch.offered, (std::vector<std::string>{"a.pch", "b.pch"}));
  EXPECT_EQ(pch.read_pch, pchdir + "/b.pch");
  // The hook gets the path of the header that was replaced besides the path of the precompiled
  // file.
  EXPECT_EQ(pch.read_path, dir.path() + "/x.h");
  current_pch = nullptr;
}

TEST(include_files, rejected_precompiled_headers_are_reported) {
  testsupport::scratch_dir dir("libcpp-files");
  // There is no x.h, just its precompiled form. accept stays empty in the loop, so the hook turns
  // the candidate down and the include has nothing left to use.
  write(dir.file("x.h.ocrh"), "stale");
  write(dir.file("m.c"), "#include \"x.h\"\n");
  for (int warn : {0, 1}) {
    pch_record pch;
    current_pch = &pch;
    run r(dir.file("m.c"), dir.path(), false, [warn](cpp_preprocessor *pfile) {
      install_pch_hooks(pfile);
      cpp_settings_of(pfile)->warn_invalid_pch = uint8_t(warn);
    });
    std::string expected =
        "1: x.h: No such file or directory\n"
        "1: one or more PCH files were found, but they were invalid\n";
    // The hint to use the option makes sense just when the option is off; with warn_invalid_pch
    // set, the two messages above are all there is.
    if (!warn) expected += "1: use -Winvalid-pch for more information\n";
    EXPECT_EQ(r.diagnostics, expected) << "warn_invalid_pch " << warn;
    EXPECT_EQ(pch.offered, std::vector<std::string>{"x.h.ocrh"});
    EXPECT_EQ(pch.read_pch, "");
  }
  current_pch = nullptr;
}

// Only the first file the main file includes is looked for in precompiled
// form.
TEST(include_files, precompiled_probe_only_for_the_first_include) {
  testsupport::scratch_dir dir("libcpp-files");
  write(dir.file("x.h.ocrh"), "P");
  write(dir.file("x.h"), "from_x\n");
  write(dir.file("y.h"), "#include \"x.h\"\n");
  write(dir.file("first.c"), "#include \"y.h\"\n");
  write(dir.file("second.c"), "#include \"other.h\"\n#include \"x.h\"\n");
  write(dir.file("other.h"), "other\n");
  // In first.c, x.h is the first include of y.h but not of the main file; in second.c it is the
  // main file's second include. Neither y.h nor other.h has a precompiled form, so no candidate
  // may be offered in either case.
  for (const char *main : {"first.c", "second.c"}) {
    pch_record pch;
    // Accepting x.h.ocrh makes a wrong probe visible twice: offered would not be empty, and
    // "from_x" would be missing from the output.
    pch.accept = "x.h.ocrh";
    current_pch = &pch;
    run r(dir.file(main), dir.path(), false, install_pch_hooks);
    EXPECT_NE(r.output.find("from_x\n"), std::string::npos) << main;
    EXPECT_TRUE(pch.offered.empty()) << main;
  }
  current_pch = nullptr;
}

TEST(include_files, missing_header_hook_supplies_a_path) {
  testsupport::scratch_dir dir("libcpp-files");
  std::string elsewhere = dir.make_dir("elsewhere");
  write(elsewhere + "/found.h", "found\n");
  write(dir.file("m.c"), "#include <gone.h>\n#include <gone.h>\n#include <really_gone.h>\n");
  // Static, because the hook below is a function pointer and can't capture. The path it returns
  // also has to stay valid after the hook has returned.
  static std::string path;
  static std::vector<std::string> asked;
  path = elsewhere + "/found.h";
  asked.clear();
  // The chain is a new, empty directory, so neither name can be found there and each lookup ends
  // at the hook.
  run r(dir.file("m.c"), dir.make_dir("inc"), false, [](cpp_preprocessor *pfile) {
    cpp_hooks_of(pfile)->missing_header = [](cpp_preprocessor *, const char *name,
                                             cpp_search_dir **) -> const char * {
      asked.push_back(name);
      return strcmp(name, "gone.h") == 0 ? path.c_str() : nullptr;
    };
  });
  EXPECT_EQ(r.output, "found\nfound\n");
  EXPECT_EQ(r.diagnostics, "3: really_gone.h: No such file or directory\n");
  // The client's answers are not cached: it is asked each time.
  EXPECT_EQ(asked, (std::vector<std::string>{"gone.h", "gone.h", "really_gone.h"}));
  // A file supplied by the hook does not count as included under the name that was asked for.
  EXPECT_FALSE(cpp_was_included(r.pfile, "gone.h"));
}

// A lookup that reaches the head of the quote chain takes the file found
// from there before: one record, stacked twice, so no guard advice for it.
TEST(include_files, chain_head_lookups_share_the_file) {
  testsupport::scratch_dir dir("libcpp-files");
  std::string q = dir.make_dir("q");
  dir.make_dir("sub");
  write(q + "/x.h", "x\n");
  // y.h carries a guard of its own, so it gives no cause for advice either. Its "x.h" is not in
  // sub, so the lookup moves on to the head of the chain, q, just as the one from m.c did.
  write(dir.file("sub/y.h"), "#ifndef Y\n#define Y\n#include \"x.h\"\n#endif\n");
  write(dir.file("m.c"), "#include \"x.h\"\n#include \"sub/y.h\"\n");
  run r(dir.file("m.c"), q, false);
  EXPECT_EQ(r.output, "x\nx\n");
  // Captured around the report alone, so nothing printed during the run can get into the
  // comparison.
  testing::internal::CaptureStderr();
  _cpp_report_missing_guards(r.pfile);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// An imported file is stacked once; a once-only file (any file, for
// #import) met again under another name with the same time, size and bytes
// is not read twice.
TEST(include_files, same_file_under_another_name) {
  // The text of m.c, then the output and diagnostics expected from it.
  struct once_case {
    const char *main;
    const char *output;
    const char *diagnostics;
  };
  const once_case cases[] = {
      {"#include \"a.h\"\n#include \"b.h\"\n", "A\n", ""},
      {"#include \"a.h\"\n#include \"newer.h\"\n", "A\nA\n", ""},
      {"#include \"a.h\"\n#include \"other.h\"\n", "A\nB\n", ""},
      {"#include \"x.h\"\n#import \"y.h\"\n", "X\n",
       "2: warning: #import is a deprecated OCRA extension\n"},
      {"#include \"x.h\"\n#include \"y.h\"\n", "X\nX\n", ""},
      {"#import \"x.h\"\n#import \"x.h\"\n", "X\n",
       "1: warning: #import is a deprecated OCRA extension\n"
       "2: warning: #import is a deprecated OCRA extension\n"},
      {"#include \"x.h\"\n#import \"x.h\"\n", "X\n",
       "2: warning: #import is a deprecated OCRA extension\n"},
  };
  testsupport::scratch_dir dir("libcpp-files");
  // One time for all files but newer.h, so that a difference in time shows up in that case alone.
  // Times are set after the last write to these files, since a write would renew them.
  struct utimbuf when = {1000000, 1000000}, later = {2000000, 2000000};
  for (const char *name : {"a.h", "b.h", "newer.h"}) write(dir.file(name), "#pragma once\nA\n");
  write(dir.file("other.h"), "#pragma once\nB\n");
  for (const char *name : {"x.h", "y.h"}) write(dir.file(name), "X\n");
  for (const char *name : {"a.h", "b.h", "other.h", "x.h", "y.h"})
    ASSERT_EQ(utime(dir.file(name).c_str(), &when), 0);
  ASSERT_EQ(utime(dir.file("newer.h").c_str(), &later), 0);
  for (const once_case &c : cases) {
    write(dir.file("m.c"), c.main);
    run r(dir.file("m.c"), dir.path(), false);
    EXPECT_EQ(r.output, c.output) << c.main;
    EXPECT_EQ(r.diagnostics, c.diagnostics) << c.main;
  }
}

// Reads the file byte by byte, zero bytes included. A file that can't be opened gives an empty
// string, the same as an empty file.
std::string file_bytes(const std::string &path) {
  std::string bytes;
  FILE *f = fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  int c;
  while ((c = fgetc(f)) != EOF) bytes += char(c);
  fclose(f);
  return bytes;
}

// Drops the process-wide table a test loaded.
void forget_file_entries(cpp_preprocessor *pfile) {
  // An empty stream is too short to hold a table header. The read fails, and a failed read leaves
  // no table in use, which is the effect wanted here.
  FILE *empty = tmpfile();
  std::string *saved = current_diagnostics;
  std::string ignored;
  // The failed read reports a damaged table. That message is expected and goes to a string of its
  // own, so it doesn't end up in the diagnostics of the test's run.
  current_diagnostics = &ignored;
  EXPECT_FALSE(_cpp_read_file_entries(pfile, empty));
  current_diagnostics = saved;
  fclose(empty);
}

TEST(include_files, file_table_saved_and_used) {
  testsupport::scratch_dir dir("libcpp-files");
  const std::string guarded = "#pragma once\nG\n";
  write(dir.file("g.h"), guarded);
  write(dir.file("p.h"), "P\n");
  write(dir.file("m.c"), "#include \"g.h\"\n#include \"p.h\"\n#include \"p.h\"\n");
  std::string table = dir.file("table");
  {
    run r(dir.file("m.c"), dir.path(), false);
    ASSERT_EQ(r.output, "G\nP\nP\n");
    FILE *out = fopen(table.c_str(), "wb");
    // The entries come from the files this preprocessor has read, so they are saved while r is
    // still alive.
    ASSERT_TRUE(_cpp_save_file_entries(r.pfile, out));
    fclose(out);
  }
  // Header: count, any-once-only byte, padding; then the three files read
  // (m.c, g.h, p.h) as size, digest, once-only byte, padding, sorted.
  std::string bytes = file_bytes(table);
  // A header of 16 bytes and three entries of 32 make 112. p.h was included twice but has one
  // entry.
  ASSERT_EQ(bytes.size(), 16u + 3 * 32);
  uint64_t count;
  memcpy(&count, bytes.data(), 8);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(bytes.substr(8, 8), std::string("\1\0\0\0\0\0\0\0", 8));
  // Compares entry 0 with 1 and 1 with 2, at offsets 16, 48 and 80. Strictly less means that there
  // are no equal entries.
  for (size_t i = 1; i < 3; i++)
    EXPECT_LT(bytes.compare(16 + (i - 1) * 32, 32, bytes, 16 + i * 32, 32), 0);
  // Builds the entry g.h should have: its size in bytes 0 to 7, the MD5 digest in 8 to 23, the
  // once-only byte at 24 and zeros up to 31. Where it stands depends on the sorting, so it is
  // searched for and not compared at a fixed offset.
  std::string g_entry(32, '\0');
  uint64_t g_size = guarded.size();
  memcpy(&g_entry[0], &g_size, 8);
  md5_digest_buffer(guarded.data(), guarded.size(), reinterpret_cast<uint8_t *>(&g_entry[8]));
  g_entry[24] = 1;
  EXPECT_NE(bytes.find(g_entry), std::string::npos);

  // Loaded again: a once-only file of the table is not read under any
  // name, any file of it not for #import; other files are.
  write(dir.file("copy.h"), guarded);
  write(dir.file("p2.h"), "P\n");
  write(dir.file("p3.h"), "P\n");
  // p3.h is once-only through #import and has the same bytes as p2.h. The different time keeps
  // p2.h from being taken for the same file, so that its text does appear.
  struct utimbuf when = {1000000, 1000000};
  ASSERT_EQ(utime(dir.file("p2.h").c_str(), &when), 0);
  write(dir.file("n.c"), "#include \"copy.h\"\n#import \"p3.h\"\n#include \"p2.h\"\n");
  // This run is there for its preprocessor, through which the table is loaded. The table belongs
  // to the process, so the next run sees it, provided it is loaded before that run is constructed.
  run again(dir.file("m.c"), dir.path(), false);
  FILE *in = fopen(table.c_str(), "rb");
  ASSERT_TRUE(_cpp_read_file_entries(again.pfile, in));
  fclose(in);
  run used(dir.file("n.c"), dir.path(), false);
  // The one "P" is from p2.h. copy.h matches the once-only entry of g.h by size and digest, and
  // p3.h matches the entry of p.h, which is enough for #import.
  EXPECT_EQ(used.output, "P\n");
  EXPECT_EQ(used.diagnostics, "2: warning: #import is a deprecated OCRA extension\n");
  // Without this the table would stay in use for tests that run later in the same process.
  forget_file_entries(used.pfile);
}

// A damaged table is refused with a message and none is in use after it.
TEST(include_files, damaged_file_table_is_refused) {
  struct damaged_case {
    const char *name;
    std::string bytes;
  };
  // Builds a table header of 16 bytes: the count in bytes 0 to 7, the once-only byte at 8, and
  // zeros after it.
  auto header = [](uint64_t count, char once) {
    std::string h(16, '\0');
    memcpy(&h[0], &count, 8);
    h[8] = once;
    return h;
  };
  std::string entry(32, '\0');
  // Two entries that differ in their first byte, 9 and 1. Placed high before low they break the
  // ascending order.
  std::string high = entry, low = entry;
  high[0] = 9;
  low[0] = 1;
  std::string bad_once = entry;
  // Neither 0 nor 1, the two values the byte has in a good table.
  bad_once[24] = 7;
  // A short header has 10 of 16 bytes and a short entry 31 of 32. The huge count of 2^60 entries
  // would need 2^65 bytes, which wraps to 0 in 64 bits, so a size computed by plain multiplication
  // would not show that entries are lacking.
  const damaged_case cases[] = {
      {"empty", ""},
      {"short_header", header(0, 0).substr(0, 10)},
      {"missing_entry", header(1, 0)},
      {"short_entry", header(1, 0) + entry.substr(0, 31)},
      {"once_only_header_byte", header(0, 2)},
      {"once_only_entry_byte", header(1, 1) + bad_once},
      {"unsorted", header(2, 0) + high + low},
      {"huge_count", header(uint64_t(1) << 60, 0) + entry},
  };
  testsupport::scratch_dir dir("libcpp-files");
  write(dir.file("m.c"), "");
  write(dir.file("p.h"), "P\n");
  write(dir.file("n.c"), "#import \"p.h\"\n");
  // The good table holds p.h. While it is in use, #import "p.h" is skipped, which makes the output
  // of n.c tell whether a table is loaded.
  std::string good = dir.file("good");
  {
    run r(dir.file("n.c"), dir.path(), false);
    FILE *out = fopen(good.c_str(), "wb");
    ASSERT_TRUE(_cpp_save_file_entries(r.pfile, out));
    fclose(out);
  }
  for (const damaged_case &c : cases) {
    run r(dir.file("m.c"), dir.path(), false);
    // Loaded anew in each round, since the damaged table before it has left none in use. Without
    // it the last check of the round would prove nothing.
    FILE *in = fopen(good.c_str(), "rb");
    ASSERT_TRUE(_cpp_read_file_entries(r.pfile, in));
    fclose(in);
    std::string path = dir.file(c.name);
    write(path, "");
    FILE *out = fopen(path.c_str(), "wb");
    // Written by length, because the bytes contain zeros and the fputs in write would stop at the
    // first one.
    fwrite(c.bytes.data(), 1, c.bytes.size(), out);
    fclose(out);
    in = fopen(path.c_str(), "rb");
    EXPECT_FALSE(_cpp_read_file_entries(r.pfile, in)) << c.name;
    fclose(in);
    EXPECT_EQ(r.diagnostics, "1: the file table of the precompiled header is damaged\n") << c.name;
    // The good table is gone too: p.h is read.
    run after(dir.file("n.c"), dir.path(), false);
    EXPECT_EQ(after.output, "P\n") << c.name;
  }
}

// Preprocessed input may name, after its first line marker, the directory
// it was made in ("# N "dir//"").
TEST(include_files, build_directory_of_preprocessed_input) {
  struct build_dir_case {
    const char *text;
    const char *directory;  // what the hook got, or null
    const char *main_name;  // null: the file's own path
  };
  // The name has to end in two slashes to count as a directory, and these are removed:
  // "/build/here//" gives "/build/here". With one slash it is an ordinary file name, and "//"
  // alone leaves nothing to report, so the hook isn't called.
  const build_dir_case cases[] = {
      {"# 1 \"src.c\"\n# 1 \"/build/here//\"\nx\n", "/build/here", "src.c"},
      {"# 1 \"src.c\"\n# 1 \"/build/here/\"\nx\n", nullptr, "src.c"},
      {"# 1 \"src.c\"\n# 1 \"//\"\nx\n", nullptr, "src.c"},
      {"# 1 \"src.c\"\nx\n", nullptr, "src.c"},
      {"x\n", nullptr, nullptr},
  };
  testsupport::scratch_dir dir("libcpp-files");
  // Static for the sake of the hook, which can't capture, and cleared for each case.
  static std::vector<std::string> seen;
  for (const build_dir_case &c : cases) {
    seen.clear();
    write(dir.file("m.i"), c.text);
    run r(dir.file("m.i"), dir.path(), false, [](cpp_preprocessor *pfile) {
      // Marks the input as already preprocessed; the cases rely on this for their leading line
      // markers.
      cpp_settings_of(pfile)->preprocessed = 1;
      cpp_hooks_of(pfile)->dir_change = [](cpp_preprocessor *, const char *name) {
        seen.push_back(name);
      };
    });
    EXPECT_EQ(r.output, "x\n") << c.text;
    EXPECT_EQ(r.diagnostics, "") << c.text;
    EXPECT_EQ(seen,
              c.directory ? std::vector<std::string>{c.directory} : std::vector<std::string>{})
        << c.text;
    // The name from the first marker replaces the file's own path. Without a marker the path that
    // was passed in comes back.
    EXPECT_EQ(r.main_name, c.main_name ? c.main_name : dir.file("m.i")) << c.text;
  }
}

// Quoted includes search the includer's directory, then the quote chain,
// then the bracket chain; the angle form starts at the bracket chain; and
// #include_next goes on after the directory the current file came from.
TEST(include_files, search_order_of_the_chains) {
  testsupport::scratch_dir dir("libcpp-files");
  std::string names[] = {"q", "b1", "b2", "b3"};
  for (const std::string &name : names) dir.make_dir(name);
  dir.make_dir("sub");
  write(dir.file("sub/a.h"), "sub_a\n");
  write(dir.file("q/a.h"), "q_a\n");
  write(dir.file("b1/a.h"), "b1_a\n");
  write(dir.file("q/c.h"), "q_c\n");
  write(dir.file("b1/c.h"), "b1_c\n");
  write(dir.file("b1/d.h"), "b1_d\n");
  write(dir.file("b2/n.h"), "b2_n\n#include_next <n.h>\n");
  write(dir.file("b3/n.h"), "b3_n\n");
  write(dir.file("sub/x.h"),
        "#include \"a.h\"\n#include <a.h>\n#include \"c.h\"\n#include \"d.h\"\n");
  write(dir.file("m.c"), "#include \"sub/x.h\"\n#include <n.h>\n");
  // The chain entries point into these strings and at each other, so both arrays have to stay in
  // place while the preprocessor uses them.
  static std::string paths[4];
  static cpp_search_dir chain[4];
  for (int i = 0; i < 4; i++) {
    paths[i] = dir.file(names[i]);
    chain[i] = cpp_search_dir{};
    chain[i].name = const_cast<char *>(paths[i].c_str());
    // One linked list, q to b1 to b2 to b3. The bracket chain is its tail from b1, which is why a
    // quoted lookup that misses in q runs on into the bracket directories.
    chain[i].next = i < 3 ? &chain[i + 1] : nullptr;
  }
  run r(dir.file("m.c"), dir.path(), false,
        [](cpp_preprocessor *pfile) { cpp_set_search_chains(pfile, &chain[0], &chain[1], 0); });
  // From sub/x.h, "a.h" is found beside it, <a.h> in b1, "c.h" in q before b1, and "d.h" in b1
  // after q has missed. Then <n.h> comes from b2, and its #include_next goes on to b3.
  EXPECT_EQ(r.output, "sub_a\nb1_a\nq_c\nb1_d\nb2_n\nb3_n\n");
  EXPECT_EQ(r.diagnostics, "");
}

// A file whose whole text is guarded is not entered again while its guard
// macro is defined; after #undef it is.
TEST(include_files, guarded_file_entered_again_only_after_undef) {
  testsupport::scratch_dir dir("libcpp-files");
  write(dir.file("g.h"), "#ifndef G\n#define G\ng\n#endif\n");
  write(dir.file("m.c"), "#include \"g.h\"\n#include \"g.h\"\n#undef G\n#include \"g.h\"\n");
  // Counts how often g.h is entered. The output can't tell, because reading the file again while G
  // is defined would add no text.
  static int entries;
  entries = 0;
  run r(dir.file("m.c"), dir.path(), false, [](cpp_preprocessor *pfile) {
    cpp_hooks_of(pfile)->file_change = [](cpp_preprocessor *, const line_map *map) {
      // The map may be null, so it is tested before use. Counting LC_ENTER alone leaves out the
      // other changes, such as the return to m.c.
      if (map && map->reason == LC_ENTER && strstr(map->file, "g.h")) entries++;
    };
  });
  EXPECT_EQ(r.output, "g\ng\n");
  // One for the first include and one after the #undef; the second include is skipped without
  // entering the file.
  EXPECT_EQ(entries, 2);
}

// Whether a missing header is fatal or a warning depends on the dependency
// settings: headers that only dependency output of system headers reaches
// are warned about, unless preprocessed output is also wanted.
TEST(include_files, missing_header_and_dependencies) {
  struct deps_case {
    int style;
    bool missing_files, need_output;
    const char *diagnostics;
    bool listed;  // the missing header is a dependency
  };
  // Style 1 leaves a bracket header out of the rule, so its absence is a mere warning until
  // need_output makes it an error. Style 2 wants it in the rule, so it is an error, unless
  // missing_files lists it as it is; with need_output it is both listed and an error.
  const deps_case cases[] = {
      {0, false, false, "1: nothere.h: No such file or directory\n", false},
      {1, false, false, "1: warning: nothere.h: No such file or directory\n", false},
      {1, false, true, "1: nothere.h: No such file or directory\n", false},
      {2, false, false, "1: nothere.h: No such file or directory\n", false},
      {2, true, false, "", true},
      {2, true, true, "1: nothere.h: No such file or directory\n", true},
  };
  testsupport::scratch_dir dir("libcpp-files");
  write(dir.file("m.c"), "#include <nothere.h>\n");
  // Hands the case to the setup lambda, which captures nothing.
  static const deps_case *current;
  for (const deps_case &c : cases) {
    current = &c;
    run r(dir.file("m.c"), dir.path(), false, [](cpp_preprocessor *pfile) {
      cpp_settings *s = cpp_settings_of(pfile);
      s->deps_style = current->style;
      s->deps_missing_files = current->missing_files;
      s->deps_need_preprocessor_output = current->need_output;
    });
    std::string where = "style " + std::to_string(c.style) + (c.missing_files ? " missing" : "") +
                        (c.need_output ? " output" : "");
    EXPECT_EQ(r.diagnostics, c.diagnostics) << where;
    std::string rule;
    // With style 0 no rule is printed. The string stays empty, and the search below then finds
    // nothing, as the case expects.
    if (c.style) {
      char *text = nullptr;
      size_t size = 0;
      FILE *f = open_memstream(&text, &size);
      deps_print_rule(cpp_dependencies_of(r.pfile), f, 72);
      // Closed before text and size are used, since they are settled only then; text is freed
      // after the copy.
      fclose(f);
      rule.assign(text, size);
      free(text);
    }
    EXPECT_EQ(rule.find("nothere.h") != std::string::npos, c.listed) << where << ": " << rule;
  }
}

// A file that is not regular (a pipe) is read in growing pieces: all of it
// arrives, far past the first 8192 bytes.
TEST(include_files, pipe_read_in_full) {
  testsupport::scratch_dir dir("libcpp-files");
  std::string fifo = dir.file("p.h");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  write(dir.file("m.c"), "#include \"p.h\"\nend\n");
  std::string text;
  // Comes to 43890 bytes, more than five times 8192, and each line is different, so a lost or
  // repeated piece would show.
  for (int i = 0; i < 5000; i++) text += "line" + std::to_string(i) + "\n";
  // Needs a thread of its own: opening a pipe for writing blocks until someone opens it for
  // reading, which is what the run below does.
  std::thread writer([&] {
    FILE *f = fopen(fifo.c_str(), "w");
    if (f == nullptr) return;
    fputs(text.c_str(), f);
    fclose(f);
  });
  run r(dir.file("m.c"), dir.path(), false);
  // Should the run not have opened the pipe, this lets the writer finish.
  int unblock = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  // The thread uses text and fifo by reference, so it has to end before they go out of scope.
  writer.join();
  // Closed after the join, because a writer whose pipe has lost its last reader would get SIGPIPE.
  if (unblock >= 0) close(unblock);
  EXPECT_EQ(r.output, text + "end\n");
  EXPECT_EQ(r.diagnostics, "");
}

// A device that never ends (/dev/zero) is read only up to a bound: an
// error naming it, not memory without end.
TEST(include_files, endless_device_is_bounded) {
  testsupport::scratch_dir dir("libcpp-files");
  // The absolute path leads straight to the device. The bound in the message, 67108864 bytes, is
  // 64 times 1024 times 1024.
  write(dir.file("m.c"), "#include \"/dev/zero\"\nend\n");
  run r(dir.file("m.c"), dir.path(), false);
  // Looks for the message within the diagnostics and does not compare all of them, so other
  // messages beside it do no harm.
  EXPECT_NE(
      r.diagnostics.find("/dev/zero is too large (more than 67108864 bytes from a device or pipe)"),
      std::string::npos)
      << r.diagnostics;
}

}  // namespace
